#ifndef OX_DEVICES_CQUARNCONNECTIONDEVICEIMPL_H
#define OX_DEVICES_CQUARNCONNECTIONDEVICEIMPL_H

// Member definitions of cQuarnConnectionDevice, included only by the
// files that instantiate a family template on it.

#include <utility>

#include "base/cOxMutex.h"
#include "devices/quarn/cQuarnConnectionDevice.h"

namespace ox3 {

namespace quarn {

constexpr deviceProperty::property_type kChannelName = deviceProperty::type_channel_name_row;

}  // namespace quarn

template <typename Transport>
cQuarnConnectionDevice<Transport>::cQuarnConnectionDevice(
    const cQuarnConnectionDevice& other) requires std::is_copy_constructible_v<Transport>
    : Transport(other), cOxLoggerCallBack(other) {
  mConnectionData.moduleList = other.mConnectionData.moduleList;
  mConnectionData.actionQueue = other.mConnectionData.actionQueue;
}

template <typename Transport>
cQuarnConnectionDevice<Transport>& cQuarnConnectionDevice<Transport>::operator=(
    const cQuarnConnectionDevice& other) requires std::is_copy_assignable_v<Transport> {
  if (this == &other) return *this;
  Transport::operator=(other);
  cOxLoggerCallBack::operator=(other);
  mConnectionData.moduleList = other.mConnectionData.moduleList;
  mConnectionData.actionQueue = other.mConnectionData.actionQueue;
  return *this;
}

template <typename Transport>
void cQuarnConnectionDevice<Transport>::initDeviceFlags() {
  device::cDeviceFlags& flags = this->mDeviceFlags;
  flags.isCrate = true;
  flags.switchChannelOn = false;
  flags.switchChannelOff = true;
  flags.flag5 = flags.flag6 = flags.flag7 = false;
}

template <typename Transport>
typename cQuarnConnectionDevice<Transport>::device_status_type
cQuarnConnectionDevice<Transport>::displayedStatus() const {
  return this->mFlagConnected ? this->mDeviceStatus : deviceProperty::status_connecting;
}

template <typename Transport>
bool cQuarnConnectionDevice<Transport>::deviceVirtualGenerateDataTree(
    const cDeviceProperty& request, std::vector<cDeviceProperty>& tree,
    const cDataTreeOptions& options) {
  cOxScopedLock lock(this->mMutex);
  tree.clear();
  if (request.type == deviceProperty::type_crate && mConnectionData.moduleList.empty())
    return this->generateMinimumTree(request, tree, options);
  return mConnectionData.generateDataTreeLocked(request, tree, options, this->mFlagConnected,
                                                displayedStatus(), this->getConnectionAsString());
}

template <typename Transport>
bool cQuarnConnectionDevice<Transport>::updateDataImpl(cDeviceProperty& property) {
  property.updateBeforeShow = false;
  if (property.slotIndex < mConnectionData.moduleList.size())
    return mConnectionData.updateDataImpl(property, this->mFlagConnected);
  if (property.type == quarn::kChannelName) {
    property.name = "Channel " + std::to_string(property.channelIndex);
    return true;
  }
  if (property.type == deviceProperty::type_status_453)
    return updateConnectionStatusStringAndType(property);
  if (property.type == deviceProperty::type_crate) {
    property.name = this->getConnectionAsString();
    property.status = displayedStatus();
    return true;
  }
  return false;
}

template <typename Transport>
bool cQuarnConnectionDevice<Transport>::deviceVirtualUpdateData(cDeviceProperty& property) {
  cOxScopedLock lock(this->mMutex);
  const bool result = updateDataImpl(property);
  property.defineUnit();
  return result;
}

template <typename Transport>
bool cQuarnConnectionDevice<Transport>::deviceVirtualUpdateData(
    std::vector<cDeviceProperty>& properties) {
  cOxScopedLock lock(this->mMutex);
  bool all = true;
  for (cDeviceProperty& property : properties) {
    if (!updateDataImpl(property)) all = false;
    property.defineUnit();
  }
  return all;
}

template <typename Transport>
std::string cQuarnConnectionDevice<Transport>::deviceVirtualGenerateToolTip(
    const cDeviceProperty& property, const cDataTreeOptions& options) {
  cOxScopedLock lock(this->mMutex);
  return mConnectionData.generateToolTipLocked(property, options, this->mFlagConnected,
                                               displayedStatus(), this->getConnectionAsString());
}

template <typename Transport>
void cQuarnConnectionDevice<Transport>::deviceVirtualGenerateStatusFlags(
    const cDeviceProperty& property, std::vector<cDeviceProperty>& flags,
    const cDataTreeOptions& options) {
  cOxScopedLock lock(this->mMutex);
  if (property.type == deviceProperty::type_crate) {
    generateCrateStatusFlags(property, flags, options);
    return;
  }
  mConnectionData.generateStatusFlagsLocked(property, flags, options, this->mFlagConnected);
}

template <typename Transport>
void cQuarnConnectionDevice<Transport>::generateCrateStatusFlags(
    const cDeviceProperty&, std::vector<cDeviceProperty>& flags, const cDataTreeOptions&) {
  cDeviceProperty entry;
  entry.clear();
  if (!this->mFlagConnected || this->mDeviceStatus == deviceProperty::status_connecting) {
    entry.status = deviceProperty::status_error_flag;
    entry.text = "Connecting";
  } else if (this->mDeviceStatus == deviceProperty::status_ok) {
    entry.status = deviceProperty::status_ok;
    entry.text = "Connected";
  } else {
    entry.status = deviceProperty::status_flag_inactive;
    entry.text = "---";
  }
  flags.push_back(entry);
}

template <typename Transport>
bool cQuarnConnectionDevice<Transport>::deviceVirtualDefineSpreadsheetRow(
    const cDeviceProperty& property, std::vector<cDeviceProperty>& row) {
  cOxScopedLock lock(this->mMutex);
  return mConnectionData.defineSpreadsheetRowLocked(property, row);
}

template <typename Transport>
bool cQuarnConnectionDevice<Transport>::deviceVirtualWriteData(
    const cDeviceProperty& property, const device::cWriteDataOptions& options) {
  cOxScopedLock lock(this->mMutex);
  return mConnectionData.writeDataLocked(property, options);
}

template <typename Transport>
bool cQuarnConnectionDevice<Transport>::deviceVirtualWriteData(
    const std::vector<cDeviceProperty>& properties, const device::cWriteDataOptions& options) {
  cOxScopedLock lock(this->mMutex);
  return mConnectionData.writeDataLocked(properties, options);
}

template <typename Transport>
bool cQuarnConnectionDevice<Transport>::deviceVirtualWriteDataAllModuleChannels(
    const cDeviceProperty& property, const device::cWriteDataOptions& options) {
  cOxScopedLock lock(this->mMutex);
  return mConnectionData.writeDataEntireSlotLocked(property, options);
}

template <typename Transport>
bool cQuarnConnectionDevice<Transport>::deviceVirtualWriteDataAllModuleChannels(
    const std::vector<cDeviceProperty>& properties, const device::cWriteDataOptions& options) {
  cOxScopedLock lock(this->mMutex);
  return mConnectionData.writeDataEntireSlotLocked(properties, options);
}

template <typename Transport>
bool cQuarnConnectionDevice<Transport>::deviceVirtualWriteDataAllCrateChannels(
    const cDeviceProperty& property, const device::cWriteDataOptions& options) {
  cOxScopedLock lock(this->mMutex);
  return mConnectionData.writeDataEntireCrateLocked(property, options);
}

template <typename Transport>
bool cQuarnConnectionDevice<Transport>::deviceVirtualWriteDataAllCrateChannels(
    const std::vector<cDeviceProperty>& properties, const device::cWriteDataOptions& options) {
  cOxScopedLock lock(this->mMutex);
  return mConnectionData.writeDataEntireCrateLocked(properties, options);
}

template <typename Transport>
bool cQuarnConnectionDevice<Transport>::deviceVirtualWriteDataAllCrateModules(
    const std::vector<cDeviceProperty>& properties, const device::cWriteDataOptions& options) {
  cOxScopedLock lock(this->mMutex);
  return mConnectionData.writeDataAllCrateModulesLocked(properties, options);
}

template <typename Transport>
void cQuarnConnectionDevice<Transport>::deviceVirtualGetEnumValues(const cDeviceProperty& property,
                                                                   std::vector<std::string>& texts,
                                                                   std::vector<bool>&) {
  cOxScopedLock lock(this->mMutex);
  mConnectionData.getEnumValuesLocked(property, texts);
}

template <typename Transport>
bool cQuarnConnectionDevice<Transport>::deviceVirtualGetDeviceFlags(const cDeviceProperty& property,
                                                                    device::cDeviceFlags& flags) {
  cOxScopedLock lock(this->mMutex);
  const bool request = flags.requestChannelValues != 0;
  switch (property.type) {
    case deviceProperty::type_crate:
      flags = this->mDeviceFlags;
      flags.crateRow = true;
      return true;
    case deviceProperty::type_module:
      flags = this->mDeviceFlags;
      flags.switchChannelOn = false;
      flags.switchChannelOff = false;
      flags.flag5 = flags.flag6 = flags.flag7 = true;
      flags.showSettings = true;
      flags.flag11 = flags.flag12 = flags.flag14 = flags.flag15 = true;
      return true;
    case deviceProperty::type_channel: {
      flags = this->mDeviceFlags;
      flags.isCrate = flags.switchChannelOn = flags.switchChannelOff = true;
      flags.flag6 = flags.flag7 = flags.showSettings = true;
      // The neighbours the channel pages step to, in the module's own list.
      if (const cDevicePropertyCollection* module = mConnectionData.findModule(property)) {
        const size_t count = module->channels.size(), channel = property.channelIndex;
        flags.showNextChannel = channel + 1 < count;
        flags.showPreviousChannel = channel > 0 && channel < count;
      }
      if (request) {
        if (const cDevicePropertyCollection* channel = mConnectionData.findChannel(property))
          channel->getChannelDeviceFlags(flags);
      }
      return true;
    }
    default:
      return false;
  }
}

template <typename Transport>
bool cQuarnConnectionDevice<Transport>::deviceVirtualGetDeviceMenu(
    const cDeviceProperty& property, device::cDeviceMenuEntry& menu,
    const device::cDeviceMenuOptions& options) {
  cOxScopedLock lock(this->mMutex);
  return mConnectionData.getDeviceMenuLocked(property, menu, options, this->mFlagConnected);
}

template <typename Transport>
void cQuarnConnectionDevice<Transport>::deviceVirtualGetAssociatedCurves(
    const cDeviceProperty& property, std::vector<zel::cCurveDefinition>& curves) {
  cOxScopedLock lock(this->mMutex);
  mConnectionData.getAssociatedCurvesLocked(property, curves);
}

template <typename Transport>
bool cQuarnConnectionDevice<Transport>::createCurves() {
  cOxScopedLock lock(this->mMutex);
  cZelCurveData* curves = this->mCurveData.load();
  return curves != nullptr && mConnectionData.createCurvesLocked(*curves);
}

template <typename Transport>
bool cQuarnConnectionDevice<Transport>::createCurvesLocked(unsigned slot,
                                                           cDevicePropertyCollection& module) {
  cZelCurveData* curves = this->mCurveData.load();
  return curves != nullptr && mConnectionData.createCurvesLocked(slot, *curves, module);
}

template <typename Transport>
void cQuarnConnectionDevice<Transport>::loggerCallBackVirtualLogMessage(unsigned level,
                                                                        const std::string& text) {
  this->logCrateMessage(level, text);
}

template <typename Transport>
void cQuarnConnectionDevice<Transport>::defineMinimumCrateInformationLocked() {
  std::vector<cDeviceProperty>& information = this->mCrateInformation;
  information.clear();
  if (mConnectionData.moduleList.size() != 1) return;
  const cDevicePropertyCollection& module = mConnectionData.moduleList.front();
  int serial = 0;
  if (module.getPropertyValueAsInteger(deviceProperty::type_serial_number_525, serial) &&
      serial != 0) {
    cDeviceProperty entry;
    entry.clear();
    entry.type = deviceProperty::type_serial_number_525;
    entry.name = "Serial Number";
    entry.dataType = deviceProperty::data_int32;
    entry.integerValue = serial;
    information.push_back(entry);
  }
  const std::pair<property_type, const char*> texts[] = {
      {deviceProperty::type_firmware_528, "Firmware"},
      {deviceProperty::type_description_529, "Description"}};
  for (const auto& [type, name] : texts) {
    std::string text;
    if (!module.getPropertyValueAsString(type, text) || text.empty()) continue;
    cDeviceProperty entry;
    entry.clear();
    entry.type = type;
    entry.name = name;
    entry.dataType = deviceProperty::data_text;
    entry.text = text;
    information.push_back(entry);
  }
}

}  // namespace ox3

#endif  // OX_DEVICES_CQUARNCONNECTIONDEVICEIMPL_H
