#ifndef OX_DEVICES_CQUARNSCPIDEVICEVIEWS_H
#define OX_DEVICES_CQUARNSCPIDEVICEVIEWS_H

// What cQuarnScpiDevice answers the GUI, and its simulated module. Member
// definitions, included only by the files that instantiate the template.

#include <iostream>

#include "devices/scpi/cQuarnScpiDeviceQuery.h"

namespace ox3 {

namespace scpi {

constexpr deviceProperty::property_type kChannelName = static_cast<deviceProperty::property_type>(87);

}  // namespace scpi

template <typename Interface>
typename cQuarnScpiDevice<Interface>::device_status_type
cQuarnScpiDevice<Interface>::displayedStatus() const {
  return this->mFlagConnected ? this->mDeviceStatus : deviceProperty::status_connecting;
}

template <typename Interface>
bool cQuarnScpiDevice<Interface>::deviceVirtualGenerateDataTree(const cDeviceProperty& request,
                                                                std::vector<cDeviceProperty>& tree,
                                                                const cDataTreeOptions& options) {
  cOxScopedLock lock(this->mMutex);
  tree.clear();
  if (request.type == deviceProperty::type_crate && mConnectionData.moduleList.empty())
    return this->generateMinimumTree(request, tree, options);
  return mConnectionData.generateDataTreeLocked(request, tree, options, this->mFlagConnected,
                                                displayedStatus(), this->getConnectionAsString());
}

template <typename Interface>
bool cQuarnScpiDevice<Interface>::updateDataImpl(cDeviceProperty& property) {
  property.updateBeforeShow = false;
  if (property.slotIndex < mConnectionData.moduleList.size())
    return mConnectionData.updateDataImpl(property, this->mFlagConnected);
  if (property.type == scpi::kChannelName) {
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

template <typename Interface>
bool cQuarnScpiDevice<Interface>::deviceVirtualUpdateData(cDeviceProperty& property) {
  cOxScopedLock lock(this->mMutex);
  const bool result = updateDataImpl(property);
  property.defineUnit();
  return result;
}

template <typename Interface>
bool cQuarnScpiDevice<Interface>::deviceVirtualUpdateData(std::vector<cDeviceProperty>& properties) {
  cOxScopedLock lock(this->mMutex);
  bool all = true;
  for (cDeviceProperty& property : properties) {
    if (!updateDataImpl(property)) all = false;
    property.defineUnit();
  }
  return all;
}

template <typename Interface>
std::string cQuarnScpiDevice<Interface>::deviceVirtualGenerateToolTip(
    const cDeviceProperty& property, const cDataTreeOptions& options) {
  cOxScopedLock lock(this->mMutex);
  return mConnectionData.generateToolTipLocked(property, options, this->mFlagConnected,
                                               displayedStatus(), this->getConnectionAsString());
}

template <typename Interface>
void cQuarnScpiDevice<Interface>::deviceVirtualGenerateStatusFlags(
    const cDeviceProperty& property, std::vector<cDeviceProperty>& flags,
    const cDataTreeOptions& options) {
  cOxScopedLock lock(this->mMutex);
  if (property.type == deviceProperty::type_crate) {
    generateCrateStatusFlags(property, flags, options);
    return;
  }
  mConnectionData.generateStatusFlagsLocked(property, flags, options, this->mFlagConnected);
}

template <typename Interface>
void cQuarnScpiDevice<Interface>::generateCrateStatusFlags(const cDeviceProperty&,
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

template <typename Interface>
bool cQuarnScpiDevice<Interface>::deviceVirtualDefineSpreadsheetRow(
    const cDeviceProperty& property, std::vector<cDeviceProperty>& row) {
  cOxScopedLock lock(this->mMutex);
  return mConnectionData.defineSpreadsheetRowLocked(property, row);
}

template <typename Interface>
bool cQuarnScpiDevice<Interface>::deviceVirtualWriteData(const cDeviceProperty& property,
                                                         const device::cWriteDataOptions& options) {
  cOxScopedLock lock(this->mMutex);
  return mConnectionData.writeDataLocked(property, options);
}

template <typename Interface>
bool cQuarnScpiDevice<Interface>::deviceVirtualWriteData(
    const std::vector<cDeviceProperty>& properties, const device::cWriteDataOptions& options) {
  cOxScopedLock lock(this->mMutex);
  return mConnectionData.writeDataLocked(properties, options);
}

template <typename Interface>
bool cQuarnScpiDevice<Interface>::deviceVirtualWriteDataAllModuleChannels(
    const cDeviceProperty& property, const device::cWriteDataOptions& options) {
  cOxScopedLock lock(this->mMutex);
  return mConnectionData.writeDataEntireSlotLocked(property, options);
}

template <typename Interface>
bool cQuarnScpiDevice<Interface>::deviceVirtualWriteDataAllModuleChannels(
    const std::vector<cDeviceProperty>& properties, const device::cWriteDataOptions& options) {
  cOxScopedLock lock(this->mMutex);
  return mConnectionData.writeDataEntireSlotLocked(properties, options);
}

template <typename Interface>
bool cQuarnScpiDevice<Interface>::deviceVirtualWriteDataAllCrateChannels(
    const cDeviceProperty& property, const device::cWriteDataOptions& options) {
  cOxScopedLock lock(this->mMutex);
  return mConnectionData.writeDataEntireCrateLocked(property, options);
}

template <typename Interface>
bool cQuarnScpiDevice<Interface>::deviceVirtualWriteDataAllCrateChannels(
    const std::vector<cDeviceProperty>& properties, const device::cWriteDataOptions& options) {
  cOxScopedLock lock(this->mMutex);
  return mConnectionData.writeDataEntireCrateLocked(properties, options);
}

template <typename Interface>
bool cQuarnScpiDevice<Interface>::deviceVirtualWriteDataAllCrateModules(
    const std::vector<cDeviceProperty>& properties, const device::cWriteDataOptions& options) {
  cOxScopedLock lock(this->mMutex);
  return mConnectionData.writeDataAllCrateModulesLocked(properties, options);
}

template <typename Interface>
void cQuarnScpiDevice<Interface>::deviceVirtualGetEnumValues(const cDeviceProperty& property,
                                                             std::vector<std::string>& texts,
                                                             std::vector<bool>&) {
  cOxScopedLock lock(this->mMutex);
  mConnectionData.getEnumValuesLocked(property, texts);
}

template <typename Interface>
bool cQuarnScpiDevice<Interface>::deviceVirtualGetDeviceFlags(const cDeviceProperty& property,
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
    case deviceProperty::type_channel:
      flags = this->mDeviceFlags;
      flags.isCrate = flags.switchChannelOn = flags.switchChannelOff = true;
      flags.flag6 = flags.flag7 = flags.showSettings = true;
      if (request) {
        if (const cDevicePropertyCollection* channel = mConnectionData.findChannel(property))
          channel->getChannelDeviceFlags(flags);
      }
      return true;
    default:
      return false;
  }
}

template <typename Interface>
bool cQuarnScpiDevice<Interface>::deviceVirtualGetDeviceMenu(
    const cDeviceProperty& property, device::cDeviceMenuEntry& menu,
    const device::cDeviceMenuOptions& options) {
  cOxScopedLock lock(this->mMutex);
  const bool result =
      mConnectionData.getDeviceMenuLocked(property, menu, options, this->mFlagConnected);
  if (result && property.channelIndex > 1000 && property.slotIndex == 0 && !options.forToolBar)
    menu.pushEntry(static_cast<property_type>(128), "Reset", true, false, false);
  return result;
}

template <typename Interface>
void cQuarnScpiDevice<Interface>::deviceVirtualGetAssociatedCurves(
    const cDeviceProperty& property, std::vector<zel::cCurveDefinition>& curves) {
  cOxScopedLock lock(this->mMutex);
  mConnectionData.getAssociatedCurvesLocked(property, curves);
}

template <typename Interface>
bool cQuarnScpiDevice<Interface>::createCurves() {
  cOxScopedLock lock(this->mMutex);
  cZelCurveData* curves = this->mCurveData.load();
  return curves != nullptr && mConnectionData.createCurvesLocked(*curves);
}

template <typename Interface>
bool cQuarnScpiDevice<Interface>::createCurvesLocked(unsigned slot,
                                                     cDevicePropertyCollection& module) {
  cZelCurveData* curves = this->mCurveData.load();
  return curves != nullptr && mConnectionData.createCurvesLocked(slot, *curves, module);
}

template <typename Interface>
void cQuarnScpiDevice<Interface>::loggerCallBackVirtualLogMessage(unsigned level,
                                                                  const std::string& text) {
  this->logCrateMessage(level, text);
}

// --- simulated module ---

template <typename Interface>
bool cQuarnScpiDevice<Interface>::createAgent(zel::zel_agent_device_type kind,
                                              unsigned int count) {
  mConnectionData.createAgent(kind, count, this->mCurveData.load());
  ++this->mStructureUpdateIndex;
  ++this->mValueUpdateIndex;
  return true;
}

template <typename Interface>
void cQuarnScpiDevice<Interface>::serialDeviceVirtualHandleAgentRequest(const cOxString& request,
                                                                        cOxString& reply, bool) {
  reply.clear();
  std::vector<cOxString> parts;
  request.splitString(parts, ';', true);
  std::string path;
  std::string collected;
  bool failed = mConnectionData.moduleList.size() != 1;
  for (const cOxString& part : parts) {
    if (failed || part.empty()) continue;
    cOxString command = part;
    if (part[0] != '*' && part[0] != ':') {
      const size_t colon = path.rfind(':');
      if (colon == std::string::npos) {
        failed = true;
        continue;
      }
      command = path.substr(0, colon + 1) + part;
    }
    path = command;
    cOxString answer;
    bool changed = false;
    if (!mConnectionData.moduleList.front().handleScpiAgendRequestImpl(command, answer, changed)) {
      failed = true;
      continue;
    }
    if (changed) ++this->mValueUpdateIndex;
    if (!answer.empty()) {
      if (!collected.empty()) collected += ";";
      collected += answer;
    }
  }
  if (failed) return;
  reply = collected;
  if (!reply.empty()) reply += "\r\n";
}

}  // namespace ox3

#endif  // OX_DEVICES_CQUARNSCPIDEVICEVIEWS_H
