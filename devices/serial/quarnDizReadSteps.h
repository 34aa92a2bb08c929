#ifndef OX_DEVICES_SERIAL_QUARNDIZREADSTEPS_H
#define OX_DEVICES_SERIAL_QUARNDIZREADSTEPS_H

namespace ox3::quarnDiz {

// The read cycle of a DIZ module: one SCPI query per pass, in this order
// (the query beside each), then idle passes up to read_step_count. A write
// moves the cycle to the step that reads its value back.
enum read_step : unsigned {
  read_nominal_voltages = 0,   // :READ:VOLT:NOM?
  read_nominal_currents = 1,   // :READ:CURR:NOM?
  read_voltage_bounds = 2,     // :READ:VOLT:BOU?
  read_current_bounds = 3,     // :READ:CURR:BOU?
  read_averaging = 4,          // :CONF:AVER?
  read_ramp_speeds = 5,        // :READ:RAMP:VOLT?;CURR?
  read_module_supplies = 6,    // :READ:MOD:TEMP?;SUP:P24V?;P5V?
  read_event_masks = 7,        // :READ:CHAN:EV:MASK?
  read_control_flags = 8,      // :READ:CHAN:CONT?
  read_trip_times = 9,         // :CONF:TRIP:TIME?
  read_trip_actions = 10,      // :CONF:TRIP:ACT?
  read_inhibit_actions = 11,   // :CONF:INH:ACT?
  read_module_flags = 12,      // :READ:MOD:CONT?;STAT?;EV:STAT?;MASK?
  read_status_flags = 13,      // :READ:CHAN:STAT?
  read_event_status = 14,      // :READ:CHAN:EV:STAT?
  read_set_voltages = 15,      // :READ:VOLT?
  read_set_currents = 16,      // :READ:CURR?
  read_measurements = 17,      // :MEAS:VOLT? then :MEAS:CURR?
  read_vct_coefficients = 18,  // :CONF:VCT:COEF?

  read_step_first = read_nominal_voltages,
  read_step_last_query = read_vct_coefficients,
  read_step_count = 21,
};

static_assert(read_step_first == 0);

}  // namespace ox3::quarnDiz

#endif  // OX_DEVICES_SERIAL_QUARNDIZREADSTEPS_H
