#ifndef OX_APP_VIEWS_ZELMAINSPREADSHEETKINDS_H
#define OX_APP_VIEWS_ZELMAINSPREADSHEETKINDS_H

#include <cstdint>

#include "devices/model/devicePropertyTypes.h"

// The property types the channel spreadsheet tells apart: its row kinds,
// the requests it sends to devices and the columns it treats specially.
namespace zelMainSpreadSheet {

using ox3::deviceProperty::property_type;

constexpr auto kind(int value) { return static_cast<property_type>(value); }

constexpr property_type kSystem = kind(19);
constexpr property_type kCrate = kind(20);
constexpr property_type kSerialConnection = kind(26);
constexpr property_type kCanConnection = kind(27);
constexpr property_type kModules = kind(28);
constexpr property_type kModule = kind(29);
constexpr property_type kChannelsOfModule = kind(30);
constexpr property_type kChannel = kind(32);
constexpr property_type kSlotName = kind(88);
constexpr property_type kSwitchOn = kind(94);
constexpr property_type kSwitchOff = kind(95);
constexpr property_type kImeas = kind(184);
constexpr property_type kVset = kind(189);
constexpr property_type kIset = kind(191);
constexpr property_type kStatus = kind(453);
constexpr property_type kOnOff = kind(571);
constexpr property_type kIsoft = kind(572);
constexpr property_type kIlim = kind(584);
constexpr property_type kInom = kind(586);
constexpr property_type kVbound = kind(587);
constexpr property_type kIbound = kind(588);

// Any index above this one means none.
constexpr uint32_t kMaxIndex = 99999;
// Background of the system, crate, connection and module rows.
constexpr unsigned kRowBackground = 0xF4EEE9;

// The columns shown in the configured current units.
constexpr bool checkIsCurrentType(property_type type) {
  return type == kImeas || type == kIset || type == kIlim || type == kInom || type == kIbound;
}

// The set values of a channel's output: its magnitude, never below 0 on a
// channel of one polarity (the polarity is the channel's own setting).
constexpr bool checkIsOutputSetValue(property_type type) {
  return type == kVset || type == kIset || type == kVbound || type == kIbound;
}

constexpr bool checkIsCrateKind(property_type type) {
  return type == kCrate || type == kSerialConnection || type == kCanConnection;
}

}  // namespace zelMainSpreadSheet

#endif  // OX_APP_VIEWS_ZELMAINSPREADSHEETKINDS_H
