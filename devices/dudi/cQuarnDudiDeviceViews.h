#ifndef OX_DEVICES_CQUARNDUDIDEVICEVIEWS_H
#define OX_DEVICES_CQUARNDUDIDEVICEVIEWS_H

// What cQuarnDudiDevice adds to the shared answers to the GUI, and the
// members that keep the GUI informed: status-change messages,
// firmware-dependent steps.
// Member definitions, included only by the files that instantiate the
// template.

#include <limits>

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
bool cQuarnDudiDevice<Bus>::deviceVirtualUpdateLoggedReadings(std::vector<cDeviceProperty>& readings) {
  cOxScopedLock lock(this->mMutex);
  bool all = true;
  for (cDeviceProperty& reading : readings) {
    if (!this->updateDataImpl(reading)) all = false;
    reading.defineUnit();
    if (!readingCameInItsCycleLocked(reading)) reading.realValue = std::numeric_limits<double>::quiet_NaN();
  }
  return all;
}

template <typename Bus>
bool cQuarnDudiDevice<Bus>::readingCameInItsCycleLocked(const cDeviceProperty& reading) {
  if (!this->mFlagConnected) return false;
  if (reading.slotIndex >= mConnectionData.moduleList.size()) return !this->checkReadingIsStale(reading.slotIndex);
  const cDevicePropertyCollection& module = mConnectionData.moduleList[reading.slotIndex];
  if (!module.moduleResponding) return false;
  using measured = cQuarnDudiMeasurementRounds::reading;
  switch (static_cast<unsigned>(reading.type)) {
    case deviceProperty::type_vmeas: return cameForRowLocked(module, measured::voltage, reading.channelIndex);
    case deviceProperty::type_imeas: return cameForRowLocked(module, measured::current, reading.channelIndex);
    default: return !this->checkReadingIsStale(reading.slotIndex);
  }
}

template <typename Bus>
bool cQuarnDudiDevice<Bus>::cameForRowLocked(const cDevicePropertyCollection& module,
                                             cQuarnDudiMeasurementRounds::reading kind, unsigned channel) {
  const cQuarnDudiMeasurementRounds& rounds = measurementRoundsOf(module);
  return rounds.cameInLastRound(kind, channel) && rounds.cameSinceLastRow(kind, channel);
}

template <typename Bus>
void cQuarnDudiDevice<Bus>::deviceVirtualNoteLoggedRow() {
  cOxScopedLock lock(this->mMutex);
  for (cQuarnDudiMeasurementRounds& rounds : mMeasurementRounds) rounds.rowTaken();
}

template <typename Bus>
void cQuarnDudiDevice<Bus>::generateLogMessageForModuleStatusChange(unsigned slot) {
  sayModuleStatus(slot, true);
}

template <typename Bus>
void cQuarnDudiDevice<Bus>::sayModuleStatus(unsigned slot, bool reading) {
  if (slot >= mConnectionData.moduleList.size()) return;
  std::string said;
  mConnectionData.moduleList[slot].getPropertyValueAsString(deviceProperty::type_module_previous_status,
                                                            said);
  if (said.empty() && !reading) return;
  unsigned severity = 0;
  const std::string text =
      mConnectionData.generateLogMessageForModuleStatusChange(slot, this->mFlagConnected, severity);
  if (!text.empty() && !said.empty()) this->logSlotMessage(slot, severity, text);
}

template <typename Bus>
void cQuarnDudiDevice<Bus>::generateLogMessageForChannelStatusChange(unsigned slot,
                                                                     unsigned channel) {
  std::vector<cDevicePropertyCollection>& list = mConnectionData.moduleList;
  if (slot >= list.size() || channel >= list[slot].channels.size()) return;
  std::string said;
  list[slot].channels[channel].getPropertyValueAsString(deviceProperty::type_previous_status, said);
  unsigned severity = 0;
  const std::string text = mConnectionData.generateLogMessageForChannelStatusChange(
      slot, channel, this->mFlagConnected, severity);
  if (!text.empty() && !said.empty()) this->logChannelMessage(slot, channel, severity, text);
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
  if (!option[1]) off(dudi::poll_description, dudi::poll_description);
  if (!option[2]) {
    off(dudi::poll_voltage_modes_first, dudi::poll_current_modes_last);
    off(dudi::poll_output_polarities, dudi::poll_output_modes);
  }
  if (!option[3]) off(dudi::poll_delayed_trip_times, dudi::poll_delayed_trip_actions);
  if (!option[4]) off(dudi::poll_external_inhibit_actions, dudi::poll_external_inhibit_actions);
  if (!option[5]) {
    off(dudi::poll_vct_coefficients, dudi::poll_external_resistor_values);
    off(dudi::poll_external_temperatures, dudi::poll_external_temperatures);
  }
  if (!option[6]) off(dudi::poll_group_indices, dudi::poll_group_indices);
  if (!option[7]) off(dudi::poll_values_changed_counter, dudi::poll_values_changed_counter);
  if (!option[8]) off(dudi::poll_supply_measurements, dudi::poll_supply_measurements);
  if (!option[9] && !option[10])
    off(dudi::poll_hardware_voltage_limit, dudi::poll_hardware_current_limit);
  if (firmware == "N06C2") module.fastQueryInterval = 250;
  if (firmware == "E08F2" || firmware == "N04C2") module.fastQueryInterval = 150;
}

}  // namespace ox3

#endif  // OX_DEVICES_CQUARNDUDIDEVICEVIEWS_H
