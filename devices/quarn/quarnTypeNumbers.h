#ifndef OX_DEVICES_QUARN_QUARNTYPENUMBERS_H
#define OX_DEVICES_QUARN_QUARNTYPENUMBERS_H

#include "devices/model/devicePropertyTypes.h"

namespace ox3::quarnTypes {

// Property types without an enumerator are named by their number, fixed by
// saved profiles.
constexpr deviceProperty::property_type typeOf(int number) {
  return static_cast<deviceProperty::property_type>(number);
}

}  // namespace ox3::quarnTypes

#endif
