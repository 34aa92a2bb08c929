#ifndef OX_DEVICES_CQUARNDUDIDEVICEVIEWS_H
#define OX_DEVICES_CQUARNDUDIDEVICEVIEWS_H

// What cQuarnDudiDevice answers the GUI, and the members that keep the
// GUI informed: curves, status-change messages, firmware-dependent steps.
// Member definitions, included only by the files that instantiate the
// template.

#include "devices/dudi/cQuarnDudiDeviceModules.h"

namespace ox3 {

namespace dudi {

constexpr deviceProperty::property_type kChannelName = static_cast<deviceProperty::property_type>(87);

}  // namespace dudi

template <typename Bus>
typename cQuarnDudiDevice<Bus>::device_status_type cQuarnDudiDevice<Bus>::displayedStatus() const {
  return this->mFlagConnected ? this->mDeviceStatus : deviceProperty::status_connecting;
}

template <typename Bus>
bool cQuarnDudiDevice<Bus>::deviceVirtualGenerateDataTree(const cDeviceProperty& request,
                                                          std::vector<cDeviceProperty>& tree,
                                                          const cDataTreeOptions& options) {
  cOxScopedLock lock(this->mMutex);
  tree.clear();
  if (request.type == deviceProperty::type_crate && mConnectionData.moduleList.empty())
    return this->generateMinimumTree(request, tree, options);
  return mConnectionData.generateDataTreeLocked(request, tree, options, this->mFlagConnected,
                                                displayedStatus(), this->getConnectionAsString());
}

template <typename Bus>
bool cQuarnDudiDevice<Bus>::updateDataImpl(cDeviceProperty& property) {
  property.updateBeforeShow = false;
  if (property.slotIndex < mConnectionData.moduleList.size())
    return mConnectionData.updateDataImpl(property, this->mFlagConnected);
  if (property.type == dudi::kChannelName) {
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

template <typename Bus>
bool cQuarnDudiDevice<Bus>::deviceVirtualUpdateData(cDeviceProperty& property) {
  cOxScopedLock lock(this->mMutex);
  const bool result = updateDataImpl(property);
  property.defineUnit();
  return result;
}

template <typename Bus>
bool cQuarnDudiDevice<Bus>::deviceVirtualUpdateData(std::vector<cDeviceProperty>& properties) {
  cOxScopedLock lock(this->mMutex);
  bool all = true;
  for (cDeviceProperty& property : properties) {
    if (!updateDataImpl(property)) all = false;
    property.defineUnit();
  }
  return all;
}

template <typename Bus>
std::string cQuarnDudiDevice<Bus>::deviceVirtualGenerateToolTip(const cDeviceProperty& property,
                                                                const cDataTreeOptions& options) {
  cOxScopedLock lock(this->mMutex);
  return mConnectionData.generateToolTipLocked(property, options, this->mFlagConnected,
                                               displayedStatus(), this->getConnectionAsString());
}

template <typename Bus>
void cQuarnDudiDevice<Bus>::deviceVirtualGenerateStatusFlags(const cDeviceProperty& property,
                                                             std::vector<cDeviceProperty>& flags,
                                                             const cDataTreeOptions& options) {
  cOxScopedLock lock(this->mMutex);
  if (property.type == deviceProperty::type_crate) {
    generateCrateStatusFlags(property, flags, options);
    return;
  }
  mConnectionData.generateStatusFlagsLocked(property, flags, options, this->mFlagConnected);
}

template <typename Bus>
void cQuarnDudiDevice<Bus>::generateCrateStatusFlags(const cDeviceProperty&,
                                                     std::vector<cDeviceProperty>& flags,
                                                     const cDataTreeOptions&) {
  cDeviceProperty entry;
  entry.clear();
  if (!this->mFlagConnected || this->mDeviceStatus == deviceProperty::status_connecting) {
    entry.status = deviceProperty::status_error_flag;
    entry.text = "Connecting";
  } else if (this->mDeviceStatus == deviceProperty::status_ok) {
    entry.status = deviceProperty::status_ok;
    entry.text = "Connected";
  } else {
    entry.status = static_cast<device_status_type>(32);
    entry.text = "---";
  }
  flags.push_back(entry);
}

template <typename Bus>
bool cQuarnDudiDevice<Bus>::deviceVirtualDefineSpreadsheetRow(const cDeviceProperty& property,
                                                              std::vector<cDeviceProperty>& row) {
  cOxScopedLock lock(this->mMutex);
  return mConnectionData.defineSpreadsheetRowLocked(property, row);
}

template <typename Bus>
bool cQuarnDudiDevice<Bus>::deviceVirtualWriteData(const cDeviceProperty& property,
                                                   const device::cWriteDataOptions& options) {
  cOxScopedLock lock(this->mMutex);
  const bool accepted = mConnectionData.writeDataLocked(property, options);
  if (accepted) ++this->mValueUpdateIndex;
  return accepted;
}

template <typename Bus>
bool cQuarnDudiDevice<Bus>::deviceVirtualWriteData(const std::vector<cDeviceProperty>& properties,
                                                   const device::cWriteDataOptions& options) {
  cOxScopedLock lock(this->mMutex);
  const bool accepted = mConnectionData.writeDataLocked(properties, options);
  if (accepted) ++this->mValueUpdateIndex;
  return accepted;
}

template <typename Bus>
bool cQuarnDudiDevice<Bus>::deviceVirtualWriteDataAllModuleChannels(
    const cDeviceProperty& property, const device::cWriteDataOptions& options) {
  cOxScopedLock lock(this->mMutex);
  return mConnectionData.writeDataEntireSlotLocked(property, options);
}

template <typename Bus>
bool cQuarnDudiDevice<Bus>::deviceVirtualWriteDataAllModuleChannels(
    const std::vector<cDeviceProperty>& properties, const device::cWriteDataOptions& options) {
  cOxScopedLock lock(this->mMutex);
  return mConnectionData.writeDataEntireSlotLocked(properties, options);
}

template <typename Bus>
bool cQuarnDudiDevice<Bus>::deviceVirtualWriteDataAllCrateChannels(
    const cDeviceProperty& property, const device::cWriteDataOptions& options) {
  cOxScopedLock lock(this->mMutex);
  return mConnectionData.writeDataEntireCrateLocked(property, options);
}

template <typename Bus>
bool cQuarnDudiDevice<Bus>::deviceVirtualWriteDataAllCrateChannels(
    const std::vector<cDeviceProperty>& properties, const device::cWriteDataOptions& options) {
  cOxScopedLock lock(this->mMutex);
  return mConnectionData.writeDataEntireCrateLocked(properties, options);
}

template <typename Bus>
bool cQuarnDudiDevice<Bus>::deviceVirtualWriteDataAllCrateModules(
    const std::vector<cDeviceProperty>& properties, const device::cWriteDataOptions& options) {
  cOxScopedLock lock(this->mMutex);
  return mConnectionData.writeDataAllCrateModulesLocked(properties, options);
}

template <typename Bus>
void cQuarnDudiDevice<Bus>::deviceVirtualGetEnumValues(const cDeviceProperty& property,
                                                       std::vector<std::string>& texts,
                                                       std::vector<bool>&) {
  cOxScopedLock lock(this->mMutex);
  mConnectionData.getEnumValuesLocked(property, texts);
}

template <typename Bus>
bool cQuarnDudiDevice<Bus>::deviceVirtualGetDeviceFlags(const cDeviceProperty& property,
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

template <typename Bus>
bool cQuarnDudiDevice<Bus>::deviceVirtualGetDeviceMenu(const cDeviceProperty& property,
                                                       device::cDeviceMenuEntry& menu,
                                                       const device::cDeviceMenuOptions& options) {
  cOxScopedLock lock(this->mMutex);
  return mConnectionData.getDeviceMenuLocked(property, menu, options, this->mFlagConnected);
}

template <typename Bus>
void cQuarnDudiDevice<Bus>::deviceVirtualGetAssociatedCurves(
    const cDeviceProperty& property, std::vector<zel::cCurveDefinition>& curves) {
  cOxScopedLock lock(this->mMutex);
  mConnectionData.getAssociatedCurvesLocked(property, curves);
}

template <typename Bus>
bool cQuarnDudiDevice<Bus>::createCurves() {
  cOxScopedLock lock(this->mMutex);
  cZelCurveData* curves = this->mCurveData.load();
  return curves != nullptr && mConnectionData.createCurvesLocked(*curves);
}

template <typename Bus>
bool cQuarnDudiDevice<Bus>::createCurvesLocked(unsigned slot, cDevicePropertyCollection& module) {
  cZelCurveData* curves = this->mCurveData.load();
  return curves != nullptr && mConnectionData.createCurvesLocked(slot, *curves, module);
}

template <typename Bus>
void cQuarnDudiDevice<Bus>::generateLogMessageForModuleStatusChange(unsigned slot) {
  unsigned severity = 0;
  const std::string text =
      mConnectionData.generateLogMessageForModuleStatusChange(slot, this->mFlagConnected, severity);
  if (!text.empty()) this->logSlotMessage(slot, severity, text);
}

template <typename Bus>
void cQuarnDudiDevice<Bus>::generateLogMessageForChannelStatusChange(unsigned slot,
                                                                     unsigned channel) {
  unsigned severity = 0;
  const std::string text = mConnectionData.generateLogMessageForChannelStatusChange(
      slot, channel, this->mFlagConnected, severity);
  if (!text.empty()) this->logChannelMessage(slot, channel, severity, text);
}

template <typename Bus>
void cQuarnDudiDevice<Bus>::enableOrDisableItemsDependingOnFirmwareVersion(
    cDevicePropertyCollection& module, const std::string& firmware, double release) const {
  bool option[12] = {};
  mConnectionData.checkAvailabilityOfOptions(firmware, release, option[1], option[2], option[3],
                                             option[4], option[5], option[6], option[7], option[8],
                                             option[9], option[10], option[11]);
  auto off = [&module](unsigned first, unsigned last) {
    for (unsigned step = first; step <= last; ++step) module.setPropertyIsAvailable(step, false);
  };
  if (!option[1]) off(2, 2);
  if (!option[2]) {
    off(5, 36);
    off(50, 51);
  }
  if (!option[3]) off(53, 54);
  if (!option[4]) off(55, 55);
  if (!option[5]) {
    off(61, 62);
    off(80, 80);
  }
  if (!option[6]) off(63, 63);
  if (!option[7]) off(71, 71);
  if (!option[8]) off(76, 76);
  if (!option[9] && !option[10]) off(45, 46);
  if (firmware == "N06C2") module.fastQueryInterval = 250;
  if (firmware == "E08F2" || firmware == "N04C2") module.fastQueryInterval = 150;
}

template <typename Bus>
void cQuarnDudiDevice<Bus>::loggerCallBackVirtualLogMessage(unsigned level,
                                                            const std::string& text) {
  this->logCrateMessage(level, text);
}

}  // namespace ox3

#endif  // OX_DEVICES_CQUARNDUDIDEVICEVIEWS_H
