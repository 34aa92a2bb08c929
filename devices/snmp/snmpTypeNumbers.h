#ifndef OX_DEVICES_SNMP_SNMPTYPENUMBERS_H
#define OX_DEVICES_SNMP_SNMPTYPENUMBERS_H

#include <cmath>
#include <cstdint>
#include <limits>

#include "devices/model/devicePropertyTypes.h"

namespace ox3::snmp {

// Property types, data types and status kinds are numbers fixed by saved
// profiles. These turn a number without an enumerator of its own (a row
// kind, a badge code, a column of the object tree's tables) into its family.
constexpr deviceProperty::property_type pt(int32_t number) {
  return static_cast<deviceProperty::property_type>(number);
}
constexpr deviceProperty::property_data_type dt(int32_t number) {
  return static_cast<deviceProperty::property_data_type>(number);
}
constexpr deviceProperty::device_status_type st(int32_t number) {
  return static_cast<deviceProperty::device_status_type>(number);
}

constexpr double kNan = std::numeric_limits<double>::quiet_NaN();

// The flag form of an integer or text data type; any other type stays.
constexpr deviceProperty::property_data_type flagForm(deviceProperty::property_data_type type) {
  using namespace deviceProperty;
  switch (type) {
    case data_uint32: return data_flags_uint32;
    case data_uint64: return data_flags_uint64;
    case data_int32: return data_flags_int32;
    case data_int64: return data_flags_int64;
    case data_text: return data_flags_hex_text;
    case data_uint_bits: return data_flags_bits;
    default: return type;
  }
}

// A normal number or zero: neither NaN, infinite nor subnormal.
inline bool isUsable(double value) {
  const int kind = std::fpclassify(value);
  return kind == FP_NORMAL || kind == FP_ZERO;
}

// Row types of the crate views, by the crate's own names.
constexpr deviceProperty::property_type kTypeChannelStatusGroup =
    deviceProperty::type_channel_status_group;
// Named as a channel row.
constexpr deviceProperty::property_type kTypeOutputName = deviceProperty::type_channel_name_row;
// Named as a module row.
constexpr deviceProperty::property_type kTypeModuleName = deviceProperty::type_module_row;
constexpr deviceProperty::property_type kTypeModuleSlotNumber = deviceProperty::type_module_slot_number;
constexpr deviceProperty::property_type kTypeCrateMainSwitch = deviceProperty::type_crate_main_switch;
constexpr deviceProperty::property_type kTypeModulePositionOfOutput =
    deviceProperty::type_module_position_of_channel;
constexpr deviceProperty::property_type kTypeInterfaceKind = deviceProperty::type_interface_kind;
// No kind of its own: the crate serial number and the module's slot.
constexpr deviceProperty::property_type kTypeModuleIdentification = pt(398);

// Values of an output's switch column: what a SET asks the output to do.
constexpr int64_t kOutputSwitchOff = 0;
constexpr int64_t kOutputSwitchOn = 1;
constexpr int64_t kOutputResetEmergencyOff = 2;
constexpr int64_t kOutputSetEmergencyOff = 3;
constexpr int64_t kOutputClearEvents = 10;

// Values of the group switch that reach every high-voltage module.
constexpr int64_t kGroupDisableKill = 4;
constexpr int64_t kGroupEnableKill = 5;
constexpr int64_t kGroupDisableFineAdjust = 6;
constexpr int64_t kGroupEnableFineAdjust = 7;

// A channel index up to this is an output row; above it, a module or crate row.
constexpr uint32_t kLastChannelRow = 9999;
inline bool isChannelRow(uint32_t channelIndex) { return channelIndex <= kLastChannelRow; }
// A slot index up to this is a module's row; above it, the crate's.
constexpr uint32_t kLastSlotRow = 99999;
inline bool isCrateRow(uint32_t slotIndex) { return slotIndex > kLastSlotRow; }
// The slot numbers a module identification names.
constexpr int kLastIdentifiedSlotNumber = 99999;

// Any index above this (so also -1) stands for every module or channel.
constexpr uint32_t kWildcard = 100000;
inline bool isWildcard(uint32_t index) { return index > kWildcard; }

}  // namespace ox3::snmp

#endif  // OX_DEVICES_SNMP_SNMPTYPENUMBERS_H
