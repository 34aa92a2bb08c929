#ifndef OX_DEVICES_SERIAL_SERIALDEVICEVALUES_H
#define OX_DEVICES_SERIAL_SERIALDEVICEVALUES_H

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "base/dateAndTime.h"
#include "devices/model/devicePropertyTypes.h"

namespace ox3::serialDevice {

// The channel or slot index that addresses all of them.
constexpr uint32_t kAllIndices = 0xFFFFFFFFu;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The kind at an offset from the first of a run of kinds (the bits of a
// status word); the numbers are fixed by saved profiles.
constexpr deviceProperty::property_type typeNumbered(int number) {
  return static_cast<deviceProperty::property_type>(number);
}

// A stored reading is replaced when it differs or either side is NaN.
inline bool readingDiffers(double stored, double value) {
  return stored != value || std::isnan(stored) || std::isnan(value);
}

// Curve time stamps of the serial devices are whole seconds.
inline double wholeSecondsNow() {
  return static_cast<double>(get_time_stamp_ms_precision() / 1000);
}

}  // namespace ox3::serialDevice

#endif
