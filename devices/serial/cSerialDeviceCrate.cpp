// What every serial device shows as its crate: information rows, tool tip,
// identity properties, and the identity of a simulated module.

#include <limits>

#include "devices/serial/cSerialDevice.h"
#include "devices/serial/quarnZozVariants.h"

namespace ox3 {

using namespace deviceProperty;

namespace {

const char* const kWithoutReadingsBadge = "Without Readings";

cDeviceProperty informationRow(const std::string& label, const std::string& text) {
  cDeviceProperty row;
  row.type = deviceProperty::type_named_text;
  row.dataType = deviceProperty::data_text;
  row.name = label;
  row.text = text;
  return row;
}

}  // namespace

deviceProperty::device_status_type cSerialDevice::getShownStatus() const {
  // A module whose readings stopped coming is not shown as a live one.
  if (mFlagConnected && mDeviceStatus == deviceProperty::status_ok && checkAnyReadingIsStale())
    return deviceProperty::status_connecting;
  if (mFlagConnected) return mDeviceStatus;
  // A module that a scan identified and that nothing reads (the found
  // entry, also once a copy of it is connected) is no connection in the
  // making.
  if (mFlagFoundByScan && !checkReadingThreadIsRunning()) return deviceProperty::status_identified;
  return deviceProperty::status_connecting;
}

std::string cSerialDevice::getSerialStatusText() const {
  return cDeviceProperty::getStatusTypeAsString(getShownStatus());
}

bool cSerialDevice::addLinkDownBadge(std::vector<cDeviceProperty>& badges) const {
  if (mFlagConnected && mDeviceStatus != deviceProperty::status_connecting) {
    if (!checkAnyReadingIsStale()) return false;
    cDeviceProperty stale;
    stale.text = stale.name = kWithoutReadingsBadge;
    stale.status = deviceProperty::status_connecting;
    badges.push_back(stale);
    return true;
  }
  cDeviceProperty badge;
  badge.text = badge.name = cDeviceProperty::getStatusTypeAsString(deviceProperty::status_connecting);
  badge.status = deviceProperty::status_connecting;
  badges.push_back(badge);
  return true;
}

void cSerialDevice::addCrateInformation(std::vector<cDeviceProperty>& rows) const {
  rows.push_back(informationRow("Name", moduleName));
  if (!serialNumber.empty()) rows.push_back(informationRow("Serial Number", serialNumber));
  if (!moduleType.empty()) rows.push_back(informationRow("Type", moduleType));
  if (!firmwareRelease.empty()) rows.push_back(informationRow("Firmware", firmwareRelease));
  rows.push_back(informationRow("Status", getSerialStatusText()));
  rows.push_back(informationRow("Connection", getConnectionAsString()));
}

std::string cSerialDevice::generateCrateToolTip(const cDeviceProperty&,
                                                const cDataTreeOptions& options) const {
  std::string tip;
  if (options.toolTipName) tip += "Name: " + moduleName + "\n";
  if (!serialNumber.empty()) tip += "Serial Number: " + serialNumber + "\n";
  if (!moduleType.empty()) tip += "Type: " + moduleType + "\n";
  if (!firmwareRelease.empty()) tip += "Firmware: " + firmwareRelease + "\n";
  if (options.toolTipStatus) tip += "Status: " + getSerialStatusText() + "\n";
  tip += "Connection: " + getConnectionAsString();
  return tip;
}

bool cSerialDevice::updateDataImpl(cDeviceProperty& property) const {
  const device_status_type status = getShownStatus();
  switch (static_cast<int>(property.type)) {
    case type_crate:
      property.name = getConnectionAsString();
      property.status = status;
      return true;
    case type_module:
    case type_module_row:
    case type_description:
      if (!serialNumber.empty()) property.name = moduleName + " - " + serialNumber;
      else if (!mPortName.empty()) property.name = moduleName + " - " + mPortName;
      else property.name = moduleName;
      property.status = status;
      return true;
    case type_interface_kind:
      property.setIntegerValue(static_cast<int>(mInterfaceType));
      return true;
    case type_serial_number:
      property.text = serialNumber;
      return true;
    default:
      return false;
  }
}

void cSerialDevice::initializeForAgent(zel::device_interface_type kind) {
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  if (kind == zel::interface_diz || kind == zel::interface_diz_avoiding_timeout ||
      kind == zel::interface_do51r) {
    serialNumber = "930020";
    firmwareRelease = "1.11";
    moduleType = "DIZ 30 305";
    nominalVoltage = kNaN;
    nominalCurrent = kNaN;
  } else {
    serialNumber = "484377";
    firmwareRelease = "3.14";
    moduleType.clear();
    nominalVoltage = 2000.0;
    const bool twelveMilliampere = quarnZozVariant::isVariant(kind) && quarnZozVariant::positionInHalf(kind) == 0;
    nominalCurrent = twelveMilliampere ? 0.012 : 0.006;
  }
  mDeviceStatus = deviceProperty::status_ok;
  mInterfaceType = kind;
  moduleName = getInterfaceTypeAsString(kind);
}

}  // namespace ox3
