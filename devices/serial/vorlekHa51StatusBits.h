#ifndef OX_DEVICES_SERIAL_VORLEKHA51STATUSBITS_H
#define OX_DEVICES_SERIAL_VORLEKHA51STATUSBITS_H

#include <cstdint>

#include "devices/model/devicePropertyTypes.h"

namespace ox3::vorlekHa51 {

// Bits of the amplifier's status word (RS) that show its switches.
constexpr uint64_t kStatusHvOn = 0x80;             // EN1 / EN0
constexpr uint64_t kStatusAnalogSetpoint = 0x200;  // ES1 / ES0

// The keys under which a switch's read-back is watched (cLateWrites): the
// switch the bit shows, 1 while it is set.
constexpr deviceProperty::property_type kHvOnSetting = deviceProperty::type_switch_channel_on;
constexpr deviceProperty::property_type kSetpointOnSetting = deviceProperty::type_switch_setpoint_on;

}  // namespace ox3::vorlekHa51

#endif  // OX_DEVICES_SERIAL_VORLEKHA51STATUSBITS_H
