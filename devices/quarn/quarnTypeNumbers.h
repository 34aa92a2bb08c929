#ifndef OX_DEVICES_QUARN_QUARNTYPENUMBERS_H
#define OX_DEVICES_QUARN_QUARNTYPENUMBERS_H

#include "devices/model/devicePropertyTypes.h"

namespace ox3::quarnTypes {

// The kind at an offset from the first of a run of kinds (the channel modes,
// the bits of a register); the numbers are fixed by saved profiles.
constexpr deviceProperty::property_type typeOf(int number) {
  return static_cast<deviceProperty::property_type>(number);
}

}  // namespace ox3::quarnTypes

#endif
