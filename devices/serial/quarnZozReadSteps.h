#ifndef OX_DEVICES_SERIAL_QUARNZOZREADSTEPS_H
#define OX_DEVICES_SERIAL_QUARNZOZREADSTEPS_H

namespace ox3::quarnZozSerialDevice {

// The read commands of a ZOZ/ZUZ module's cycle, one per pass and channel,
// in the order a full cycle runs them (the module's command letter beside
// each). The reading thread keeps the step between passes; a write moves it
// to the step that reads its value back. A contiguous range: the pass
// starts the cycle over once the step passes read_step_last.
enum read_step : unsigned {
  read_status_byte = 0,        // T
  read_status_text = 1,        // S
  read_voltage_limit = 2,      // M
  read_current_limit = 3,      // N
  read_auto_start = 4,         // A
  read_set_voltage = 5,        // D
  read_current_trip = 6,       // L; LB on a ZUZ
  read_measured_voltage = 7,   // U
  read_measured_current = 8,   // I
  read_ramp_speed = 9,         // V
  read_micro_range_trip = 10,  // LS, a ZUZ only; the last channel's ends a full cycle

  read_step_first = read_status_byte,
  read_step_last = read_micro_range_trip,
};

// The reading thread starts every device at step 0.
static_assert(read_step_first == 0);

}  // namespace ox3::quarnZozSerialDevice

#endif  // OX_DEVICES_SERIAL_QUARNZOZREADSTEPS_H
