#ifndef OX_DEVICES_SNMP_SNMPTYPENUMBERS_H
#define OX_DEVICES_SNMP_SNMPTYPENUMBERS_H

#include <cmath>
#include <cstdint>

#include "devices/model/devicePropertyTypes.h"

namespace ox3::snmp {

// Property types of the REDARU object tree are numbers fixed by saved
// profiles; most have no enumerator, so the crate code names them by number.
constexpr deviceProperty::property_type pt(int32_t number) {
  return static_cast<deviceProperty::property_type>(number);
}
constexpr deviceProperty::property_data_type dt(int32_t number) {
  return static_cast<deviceProperty::property_data_type>(number);
}
constexpr deviceProperty::device_status_type st(int32_t number) {
  return static_cast<deviceProperty::device_status_type>(number);
}

// A normal number or zero: neither NaN, infinite nor subnormal.
inline bool isUsable(double value) {
  const int kind = std::fpclassify(value);
  return kind == FP_NORMAL || kind == FP_ZERO;
}

// Any index above this (so also -1) stands for every module or channel.
constexpr uint32_t kWildcard = 100000;
inline bool isWildcard(uint32_t index) { return index > kWildcard; }

}  // namespace ox3::snmp

#endif  // OX_DEVICES_SNMP_SNMPTYPENUMBERS_H
