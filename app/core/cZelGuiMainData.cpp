#include "app/core/cZelGuiMainData.h"

#include <algorithm>
#include <sstream>

#include "base/files/cOxFilePath.h"
#include "devices/model/cDevice.h"
#include "devices/zel/cCurveDefinition.h"

const char* const cZelGuiMainData::kDefaultWriteProtectionPassword = "tulpex";

namespace {

const char* const kShowSettings = "Show Settings";
const char* const kDefaultClearEventsLabel = "Clear Events";
const char* const kConfirmVoltages = "Confirm Voltage Settings (Start Ramping)";
const char* const kRemoveDevice = "Remove Managed Device";

}  // namespace

cZelGuiMainData::cZelGuiMainData()
    : mShowSettingsLabel(kShowSettings),
      mClearEventsLabel(kDefaultClearEventsLabel),
      mConfirmVoltagesLabel(kConfirmVoltages),
      mRemoveDeviceLabel(kRemoveDevice),
      mWriteProtectionPassword(kDefaultWriteProtectionPassword) {
  bool* treeFlags = &mTreeOptions.showChannels;
  for (int i = 0; i < 17; ++i) treeFlags[i] = true;
  setDefaults();
  updateCurveStoreFileName();
  mFlagDialogConfirmed = false;
}

void cZelGuiMainData::setDefaults() {
  mSavedProfileFileName = ox3::cOxFilePath("~/" + getEditionName() + "_saved_profile_1.db").name();
  mWindowWidth = 1000;
  mWindowHeight = 700;
  mReservedValue = 250;
  mReservedList = {0, 200};
  mScanFirstAddress = "192.168.0.0";
  mScanLastAddress = "192.168.0.200";
  mSnmpPort = 161;
  mSnmpCommunity = "zoth";
  mLogFileName.clear();
  mLogSampleInterval = 10.0;
  mLogResolution = 3;
  mLogMaxFileSize = 100.0;
  mLogFileFormat = 0;
  mLogIntervalType = 0;
  mLogVoltageThreshold = 1.0;
  mLogCurrentThreshold = 1e-6;
  cFlags::setDefaults();
  handOptionsToCurveStore();
}

void cZelGuiMainData::handOptionsToCurveStore() {
  getCurveData().lockAndSetFlagOptionOptimizeForFrequentMeasurements(
      mFlagOptimizeFrequentMeasurements);
  getCurveData().lockAndSetFlagOptionShowIsoftColumns(mFlagShowIsoftColumns);
}

void cZelGuiMainData::updateCurveStoreFileName() {
  getCurveData().setFakeFileName(getEditionName());
}

unsigned int cZelGuiMainData::addMessage(const zelGuiMainData::cMessage& message) {
  mMessages.push_back(message);
  mMessages.back().mId = mNextMessageId++;
  while (mMessages.size() > mMaxMessages) mMessages.pop_front();
  return mMessages.back().mId;
}

bool cZelGuiMainData::findMessage(unsigned int id, zelGuiMainData::cMessage& out) const {
  if (mMessages.empty() || id >= mNextMessageId) return false;
  // Ids only grow along the store, and clearing leaves them in order.
  const auto it = std::lower_bound(mMessages.begin(), mMessages.end(), id,
                                   [](const zelGuiMainData::cMessage& m, unsigned int v) { return m.mId < v; });
  if (it == mMessages.end() || it->mId != id) return false;
  out = *it;
  return true;
}

void cZelGuiMainData::clearCrateMessages(unsigned int crate) {
  std::erase_if(mMessages, [&](const zelGuiMainData::cMessage& m) { return m.mCrate == crate; });
}

void cZelGuiMainData::clearSlotMessages(unsigned int crate, unsigned int slot) {
  std::erase_if(mMessages,
                [&](const zelGuiMainData::cMessage& m) { return m.mCrate == crate && m.mSlot == slot; });
}

void cZelGuiMainData::clearChannelMessages(unsigned int crate, unsigned int slot,
                                           unsigned int channel) {
  std::erase_if(mMessages, [&](const zelGuiMainData::cMessage& m) {
    return m.mCrate == crate && m.mSlot == slot && m.mChannel == channel;
  });
}

void cZelGuiMainData::clearAllMessages() { mMessages.clear(); }

const std::string& cZelGuiMainData::generateDidivovDndBuffer(const ox3::cDeviceProperty& property,
                                                             bool allCurves) {
  if (!mDndBuffer.empty()) return mDndBuffer;
  ox3::cDevice* crate = findCrate(property.crateIndex);
  if (crate == nullptr) return mDndBuffer;
  std::ostringstream text;
  text << "<?xml version=\"1.0\" ?>\n";
  std::vector<zel::cCurveDefinition> curves;
  crate->deviceVirtualGetAssociatedCurves(property, curves);
  for (zel::cCurveDefinition& curve : curves) {
    const uint32_t section = static_cast<uint32_t>(curve.getSectionId());
    if (section == 0) continue;
    const bool wanted = allCurves || (curve.checkIsVoltage() && mFlagPlotVoltages) ||
                        (curve.checkIsCurrent() && mFlagPlotCurrents) ||
                        (curve.checkIsTemperature() && mFlagPlotTemperatures) ||
                        (curve.checkIsPower() && mFlagPlotPowers);
    if (!wanted) continue;
    text << "<ox_didivov_command>\n"
         << "add_curve_to_plot_by_id_and_index \"*\" " << section << ' '
         << static_cast<uint32_t>(curve.mVariableIndex) << " 0\n"
         << "</ox_didivov_command>\n";
  }
  if (!mFlagViewerPageVisible) {
    text << "<ox_didivov_command>\n"
         << "define_sliding_plot_window \"*\" " << mViewerUserZoomTimeout << ' '
         << mViewerAutoZoomInterval << "\n"
         << "</ox_didivov_command>\n";
  }
  mDndBuffer = text.str();
  return mDndBuffer;
}

std::string cZelGuiMainData::getConnectionTypeName(unsigned int kind) {
  switch (kind) {
    case zel::act_scan_socket_can: return "Socket CAN";
    case zel::act_scan_serial_can: return "Serial Port CAN Adapter (125 kb/s)";
    case zel::act_scan_serial_ports: return "Serial Port CAN Adapter (250 kb/s)";
    case zel::act_scan_network_scpi: return "USB CAN Adapter (125 kb/s)";
    case zel::act_scan_usb_can: return "USB CAN Adapter (250 kb/s)";
    case zel::act_scan_kind_167: return "Serial Port SCPI Connection";
    case zel::act_scan_kind_168: return "Network SNMP Connection";
    case zel::act_scan_kind_169: return "Network SCPI Connection";
    default: return std::string();
  }
}

void cZelGuiMainData::clearMenuActivationFlags() {
  mFlagShowSettingsEnabled = false;
  mFlagClearEventsEnabled = false;
  mFlagConfirmVoltagesEnabled = false;
  mFlagSaveRestoreProfileEnabled = false;
  mFlagRemoveDeviceEnabled = false;
  mShowSettingsLabel = kShowSettings;
  mClearEventsLabel = kDefaultClearEventsLabel;
  mConfirmVoltagesLabel = kConfirmVoltages;
  mRemoveDeviceLabel = kRemoveDevice;
}

void cZelGuiMainData::clearDeviceForMenuActivation() { mMenuActivationDevice.clear(); }

cZelGuiMainData& cZelGuiMainData::pushPreviouslyConnectedDevice(const std::string& connection) {
  mPreviouslyConnectedDevices.remove(connection);
  mPreviouslyConnectedDevices.push_front(connection);
  while (mPreviouslyConnectedDevices.size() > kMaxPreviouslyConnectedDevices)
    mPreviouslyConnectedDevices.pop_back();
  mFlagOptionsChanged = true;
  return *this;
}

void cZelGuiMainData::setFlagUsedInMpodDataLogger(bool on) {
  mFlagUsedInMpodDataLogger = on;
  updateCurveStoreFileName();
  if (on) setDefaults();
}

void cZelGuiMainData::setFlagUsedInQuarnZozZuzControl(bool on) {
  mFlagUsedInQuarnZozZuzControl = on;
  updateCurveStoreFileName();
  getCurveData().lockAndSetFlagOptionScpiIsAvailable(!on);
  if (on) setDefaults();
}

void cZelGuiMainData::setFlagUsedInSingleDeviceTuvoLvHv(bool on) {
  mFlagUsedInSingleDeviceTuvoLvHv = on;
  updateCurveStoreFileName();
  if (on) {
    getCurveData().lockAndSetFlagOptionScpiIsAvailable(true);
    setDefaults();
  }
}

void cZelGuiMainData::setFlagUsedInVorlekControl(bool on) {
  mFlagUsedInVorlekControl = on;
  updateCurveStoreFileName();
  if (on) setDefaults();
}
