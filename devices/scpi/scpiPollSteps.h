#ifndef OX_DEVICES_SCPI_SCPIPOLLSTEPS_H
#define OX_DEVICES_SCPI_SCPIPOLLSTEPS_H

namespace ox3::scpi {

// The steps of a SCPI module's reading cycle, in the order the cycle asks
// them. The number is also the step's place in the module's availability
// record (three failures in a row switch a step off), and a write names the
// step that reads its setting back, so the numbers are positions from
// first to last.
enum poll_step_type : unsigned {
  poll_polarity_list = 0,
  poll_output_mode_list = 1,
  poll_voltage_mode_list = 2,
  poll_current_mode_list = 3,
  poll_nominal_voltage = 4,
  poll_nominal_current = 5,
  poll_nothing = 6,  // nothing is sent
  poll_vbound = 7,
  poll_ibound = 8,
  poll_adc_filter_size = 9,
  poll_ramp_speeds = 10,
  poll_module_supplies = 11,
  poll_channel_control = 12,
  poll_trip_time = 13,
  poll_trip_action = 14,
  poll_inhibit_action = 15,
  poll_module_status = 16,
  poll_measured_values = 17,
  poll_channel_status = 18,
  poll_channel_event_status = 19,
  poll_vset = 20,
  poll_iset = 21,
  poll_vct_coefficient = 22,
  poll_channel_temperatures = 23,
  poll_end_of_pass = 24,  // nothing is sent; the pass ends at once
  poll_hardware_limits = 25,
  poll_output_polarity = 26,
  poll_output_mode = 27,
  poll_channel_event_mask = 28,
  poll_measured_values_again = 29,
  poll_first = poll_polarity_list,
  poll_last = poll_measured_values_again,
};
// Each group is read by one step function that indexes its query list by
// the step's place in the group.
static_assert(poll_current_mode_list - poll_polarity_list == 3, "four mode lists");
static_assert(poll_inhibit_action - poll_trip_time == 2, "three trip settings");
static_assert(poll_channel_event_mask - poll_output_polarity == 2, "three output settings");
static_assert(poll_first == 0 && poll_last == 29, "a cycle of 30 steps");

}  // namespace ox3::scpi

#endif  // OX_DEVICES_SCPI_SCPIPOLLSTEPS_H
