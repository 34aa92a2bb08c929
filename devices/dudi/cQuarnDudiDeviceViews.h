#ifndef OX_DEVICES_CQUARNDUDIDEVICEVIEWS_H
#define OX_DEVICES_CQUARNDUDIDEVICEVIEWS_H

// What cQuarnDudiDevice adds to the shared answers to the GUI, and the
// members that keep the GUI informed: status-change messages,
// firmware-dependent steps.
// Member definitions, included only by the files that instantiate the
// template.

#include "devices/dudi/cQuarnDudiDeviceModules.h"
#include "devices/quarn/cQuarnConnectionDeviceImpl.h"

namespace ox3 {

template <typename Bus>
bool cQuarnDudiDevice<Bus>::deviceVirtualWriteData(const cDeviceProperty& property,
                                                   const device::cWriteDataOptions& options) {
  const bool accepted = Base::deviceVirtualWriteData(property, options);
  if (accepted) ++this->mValueUpdateIndex;
  return accepted;
}

template <typename Bus>
bool cQuarnDudiDevice<Bus>::deviceVirtualWriteData(const std::vector<cDeviceProperty>& properties,
                                                   const device::cWriteDataOptions& options) {
  const bool accepted = Base::deviceVirtualWriteData(properties, options);
  if (accepted) ++this->mValueUpdateIndex;
  return accepted;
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

}  // namespace ox3

#endif  // OX_DEVICES_CQUARNDUDIDEVICEVIEWS_H
