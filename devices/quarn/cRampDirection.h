#ifndef OX_DEVICES_QUARN_CRAMPDIRECTION_H
#define OX_DEVICES_QUARN_CRAMPDIRECTION_H

#include <algorithm>
#include <cmath>

#include "devices/model/devicePropertyTypes.h"

namespace ox3 {

// The direction of a ramping channel. The module's status word only says
// that the channel ramps; the direction follows from its measured voltage
// against its set value. Once the two agree within the module's resolution
// the channel has arrived while the module may still report the ramp, and
// the direction it ramped in holds until the two part again. A plain value,
// copied with its channel; one thread at a time (the device mutex).
class cRampDirection {
 public:
  // Ramping Down while measured lies above set, Ramping Up while below;
  // the direction seen last while they agree or one is unknown (NaN), and
  // Ramping Up before any was seen.
  deviceProperty::device_status_type follow(double measured, double set) {
    if (parted(measured, set)) falling_ = measured > set;
    return falling_ ? deviceProperty::status_ramping_down : deviceProperty::status_ramping_up;
  }

 private:
  // The modules answer with six significant digits: values closer than the
  // last of them are one value.
  static constexpr double kRelativeResolution = 1e-5;

  static bool parted(double measured, double set) {
    const double scale = std::max(std::fabs(measured), std::fabs(set));
    return std::fabs(measured - set) > scale * kRelativeResolution;  // false with a NaN
  }

  bool falling_ = false;
};

}  // namespace ox3

#endif  // OX_DEVICES_QUARN_CRAMPDIRECTION_H
