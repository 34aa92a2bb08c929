#include "devices/model/cDeviceValueTypes.h"

namespace ox3::device {

cDeviceFlags& cDeviceFlags::clear() {
  *this = cDeviceFlags();
  return *this;
}

void cDeviceFlags::mergeOtherCrate(const cDeviceFlags& other) {
  switchChannelOn |= other.switchChannelOn;
  switchChannelOff |= other.switchChannelOff;
  flag5 |= other.flag5;
  flag6 |= other.flag6;
  flag7 |= other.flag7;
  showStatusFlags |= other.showStatusFlags;
  confirmVoltageSettings |= other.confirmVoltageSettings;
}

void cDeviceMenuEntry::pushEntry(deviceProperty::property_type action, const std::string& label,
                                 bool enabled, bool checked, bool checkItem) {
  cDeviceMenuEntry entry;
  entry.action = action;
  entry.label = label;
  entry.enabled = enabled;
  entry.checked = checked;
  entry.checkItem = checkItem;
  subEntries.push_back(std::move(entry));
}

cDeviceMenuEntry& cDeviceMenuEntry::pushSubEntry(const std::string& label,
                                                 deviceProperty::property_type action) {
  cDeviceMenuEntry entry;
  entry.label = label;
  entry.action = action;
  subEntries.push_back(std::move(entry));
  return subEntries.back();
}

}  // namespace ox3::device
