#ifndef OX_DEVICES_SNMP_SNMPUPDATENUMBERS_H
#define OX_DEVICES_SNMP_SNMPUPDATENUMBERS_H

#include <cstdint>

namespace ox3::snmp {

// States of a crate's update cycle. A requested pass (not started, restart,
// connection error) becomes its full pass at the next call; a full pass
// ends in one of the two normal modes. A mode above the last behaves like
// the normal ones.
enum update_mode_type : uint32_t {
  update_not_started = 0,
  update_first_full_pass = 1,
  update_normal_main_switch_on = 2,
  update_normal_main_switch_off = 3,
  update_restart_requested = 4,
  update_full_pass_after_restart = 5,
  update_connection_error = 6,
  update_full_pass_after_connection_error = 7,
};

// The steps of a crate's update list, in the order a reader walks them; each
// names the column or value it reads. The reader passes the step back, so
// the numbers are the positions in the list, from first to last.
enum update_step_type : unsigned {
  step_system_group = 0,
  step_number_of_outputs = 1,
  step_serial_number = 2,
  step_group_switches = 3,
  step_nominal_fan_speed = 4,
  step_number_of_modules = 5,
  step_module_table = 6,
  step_output_index = 7,
  step_output_group_index = 8,
  step_output_status = 9,
  step_vterm = 10,
  step_vmeas = 11,
  step_imeas = 12,
  step_measured_channel_temperature = 13,
  step_output_switch = 14,
  step_vset = 15,
  step_iset = 16,
  step_supervision_behavior = 17,
  step_configuration_maximum_terminal_voltage = 18,
  step_configuration_maximum_sense_voltage = 19,
  step_configuration_maximum_current = 20,
  step_maximum_terminal_voltage = 21,
  step_maximum_current = 22,
  step_delayed_trip_time = 23,
  step_minimum_sense_voltage = 24,
  step_maximum_sense_voltage = 25,
  step_maximum_load_power = 26,
  step_maximum_temperature = 27,
  step_sense_regulation_mode = 28,
  step_configuration_maximum_temperature = 29,
  step_module_hardware_voltage_limit = 30,
  step_module_hardware_current_limit = 31,
  step_module_voltage_ramp_speed = 32,
  step_module_current_ramp_speed = 33,
  step_voltage_rise_rate = 34,
  step_voltage_fall_rate = 35,
  step_power_supply_operating_time = 36,
  step_user_config = 37,
  step_system_up_time = 38,
  step_auxiliary_measurement_voltage = 39,
  step_auxiliary_measurement_current = 40,
  step_first = step_system_group,
  step_last = step_auxiliary_measurement_current,
};
static_assert(step_first == 0, "a pass starts at index 0");
static_assert(step_last == 40, "the reader's pass ends after index 40");

}  // namespace ox3::snmp

#endif  // OX_DEVICES_SNMP_SNMPUPDATENUMBERS_H
