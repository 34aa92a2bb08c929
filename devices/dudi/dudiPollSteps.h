#ifndef OX_DEVICES_DUDI_DUDIPOLLSTEPS_H
#define OX_DEVICES_DUDI_DUDIPOLLSTEPS_H

namespace ox3::dudi {

// The polling schedule of a DUDI module: one read request per step (the
// object beside each). The first round runs steps 0 to 39 once; the
// repeating round runs 40 to poll_curves; the measurement pair interleaves.
// A step that fails or that the module's firmware lacks is switched off by
// its number, which the module's availability list keeps.
enum poll_step : unsigned {
  // --- the first round: identification, modes and nominal values ---
  poll_firmware_name = 0,         // 0x1203
  poll_firmware_release = 1,      // 0x1201
  poll_description = 2,           // 0x1209, in parts
  poll_serial_number = 3,         // 0x1200
  poll_channel_count = 4,         // DCP 0xE0
  poll_voltage_modes_first = 5,   // 0x6150 + mode
  poll_voltage_modes_last = 20,
  poll_current_modes_first = 21,  // 0x6160 + mode
  poll_current_modes_last = 36,
  poll_nominal_voltages = 37,     // 0x6106
  poll_nominal_currents = 38,     // 0x6107
  // --- the repeating round: module values ---
  poll_module_event_mask = 40,    // 0x1003
  poll_adc_sample_rate = 41,      // 0x1204
  poll_adc_filter_size = 42,      // 0x1205
  poll_module_voltage_ramp_speed = 43,  // 0x1100
  poll_module_current_ramp_speed = 44,  // 0x1101
  poll_hardware_voltage_limit = 45,     // 0x1102
  poll_hardware_current_limit = 46,     // 0x1103
  poll_error_detection_threshold = 47,  // 0x1107
  poll_can_bit_rate = 48,               // 0x1202
  poll_controller_uptime = 49,          // 0x1113: switched off by a short answer, never sent
  // --- channel values ---
  poll_output_polarities = 50,          // 0x6141
  poll_output_modes = 51,               // 0x6140
  poll_channel_event_masks = 52,        // 0x6003
  poll_delayed_trip_times = 53,         // 0x6005
  poll_delayed_trip_actions = 54,       // 0x6006
  poll_external_inhibit_actions = 55,   // 0x6007
  poll_current_measurement_ranges = 56, // 0x6109
  poll_set_voltages = 57,               // 0x6100
  poll_set_currents = 58,               // 0x6101
  poll_voltage_bounds = 59,             // 0x6104
  poll_current_bounds = 60,             // 0x6105
  poll_vct_coefficients = 61,           // 0x6120
  poll_external_resistor_values = 62,   // 0x6122
  poll_group_indices = 63,              // 0x6200
  // --- module status ---
  poll_module_control = 64,                // 0x1001
  poll_module_status = 65,                 // 0x1000
  poll_module_event_status = 66,           // 0x1002
  poll_module_event_channel_status = 67,   // 0x1004
  poll_module_event_channel_mask = 68,     // 0x1005
  poll_module_event_group_status = 69,     // 0x1006
  poll_module_event_group_mask = 70,       // 0x1007
  poll_values_changed_counter = 71,        // 0x1090
  poll_supply_voltage_24v = 72,            // 0x1104
  poll_supply_voltage_5v = 73,             // 0x1105
  poll_module_temperature = 74,            // 0x1106
  poll_temperature_sensors = 75,           // 0x2001
  poll_supply_measurements = 76,           // 0x2002, ten answers
  // --- channel status ---
  poll_channel_switches = 77,              // 0x6001
  poll_channel_status = 78,                // 0x6000
  poll_channel_events = 79,                // 0x6002
  poll_external_temperatures = 80,         // 0x6121
  poll_curves = 81,                        // no request: the live curves once
  poll_end_of_round = 82,
  // --- the measurement pair ---
  poll_measured_voltages = 83,             // 0x6102
  poll_measured_currents = 84,             // 0x6103

  poll_first_round = poll_firmware_name,
  poll_round = poll_module_event_mask,
  poll_module_reads_first = poll_module_event_mask,
  poll_module_reads_last = poll_can_bit_rate,
  poll_channel_reads_first = poll_output_polarities,
  poll_channel_reads_last = poll_group_indices,
  poll_status_reads_first = poll_module_control,
  poll_status_reads_last = poll_temperature_sensors,
};

static_assert(poll_voltage_modes_last - poll_voltage_modes_first + 1 == 16);
static_assert(poll_current_modes_last - poll_current_modes_first + 1 == 16);

}  // namespace ox3::dudi

#endif  // OX_DEVICES_DUDI_DUDIPOLLSTEPS_H
