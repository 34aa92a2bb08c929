#ifndef OX_TESTS_DEVICES_DEVICEPROPERTYTESTSUPPORT_H
#define OX_TESTS_DEVICES_DEVICEPROPERTYTESTSUPPORT_H

#include <cstdint>

#include "devices/model/cDeviceProperty.h"

namespace ox3::test {

// A property type by its number, as the device tables list them.
inline deviceProperty::property_type propertyType(int number) {
  return static_cast<deviceProperty::property_type>(number);
}

// A property of that type number with no value.
inline cDeviceProperty propertyOf(int type) { return cDeviceProperty(propertyType(type)); }

// The index of a property that belongs to no module or channel.
inline constexpr uint32_t kNoIndex = cDeviceProperty::noIndex;

}  // namespace ox3::test

#endif  // OX_TESTS_DEVICES_DEVICEPROPERTYTESTSUPPORT_H
