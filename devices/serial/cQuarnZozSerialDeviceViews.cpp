// How a ZOZ/ZUZ module shows itself: a crate holding one module and its
// channels, with status, event, control and configuration tables, badges,
// flags, tool tips, menus, spreadsheet cells and live curves.

#include <cmath>
#include <string>

#include "base/dateAndTime.h"
#include "devices/livedata/cOxWpDataPlugin.h"
#include "devices/livedata/cZelCurveData.h"
#include "devices/serial/cQuarnZozSerialDevice.h"
#include "devices/serial/serialDeviceValues.h"

namespace ox3 {

using namespace deviceProperty;

namespace {

// Options by their position in the request.
bool channelsBelowHeading(const cDataTreeOptions& o) { return o.showChannels; }
bool showChannels(const cDataTreeOptions& o) { return o.groupChannels; }
bool showModules(const cDataTreeOptions& o) { return o.showModules; }
bool expandableChannels(const cDataTreeOptions& o) { return o.expandChannels; }
bool expandableModules(const cDataTreeOptions& o) { return o.expandModules; }
bool crateInformation(const cDataTreeOptions& o) { return o.crateInformation; }
bool channelValues(const cDataTreeOptions& o) { return o.option12; }
bool reservedBits(const cDataTreeOptions& o) { return o.showAllBits; }

cDeviceProperty row(const cDeviceProperty& parent, int type) {
  cDeviceProperty r(serialDevice::typeNumbered(type));
  r.crateIndex = parent.crateIndex;
  r.slotIndex = serialDevice::kAllIndices;
  r.channelIndex = parent.channelIndex;
  r.writable = false;
  return r;
}

cDeviceProperty flagRow(const cDeviceProperty& parent, int type, unsigned word, unsigned bit,
                        deviceProperty::property_data_type dataType) {
  cDeviceProperty r = row(parent, type);
  r.dataType = dataType;
  r.integerValue = word;
  r.index = bit;
  return r;
}

cDeviceProperty onOffRow(const cDeviceProperty& parent, int type, bool value) {
  cDeviceProperty r = row(parent, type);
  r.dataType = deviceProperty::data_uint64;
  r.integerValue = value ? 1 : 0;
  return r;
}

cDeviceProperty valueRow(const cDeviceProperty& parent, int type, double value, bool writable) {
  cDeviceProperty r(serialDevice::typeNumbered(type), value);
  r.crateIndex = parent.crateIndex;
  r.slotIndex = serialDevice::kAllIndices;
  r.channelIndex = parent.channelIndex;
  r.defineUnit();
  if (writable) r.setReadWriteFromType();
  else r.writable = false;
  return r;
}

cDeviceProperty typeBadge(int type, int status) {
  cDeviceProperty b(serialDevice::typeNumbered(type));
  b.status = static_cast<deviceProperty::device_status_type>(status);
  return b;
}

void appendControlFlags(const cDeviceProperty& parent, unsigned word, std::vector<cDeviceProperty>& rows,
                        deviceProperty::property_data_type dataType, bool writable) {
  const int types[] = {458, 459, 460, 461};
  const unsigned bits[] = {3, 2, 1, 0};
  for (int i = 0; i < 4; ++i) {
    cDeviceProperty r = flagRow(parent, types[i], word, bits[i], dataType);
    r.writable = writable;
    rows.push_back(r);
  }
}

}  // namespace

bool cQuarnZozSerialDevice::deviceVirtualGenerateDataTree(const cDeviceProperty& parent,
                                                          std::vector<cDeviceProperty>& rows,
                                                          const cDataTreeOptions& options) {
  cOxScopedLock lock(mMutex);
  rows.clear();
  const unsigned count = channelCountLocked();
  const bool validChannel = parent.channelIndex < count;
  auto allChannels = [&]() {
    if (!showChannels(options)) return false;
    for (unsigned k = 0; k < count; ++k) {
      cDeviceProperty r = row(parent, 32);
      r.channelIndex = k;
      r.writable = true;
      updateChannelName(r);
      if (expandableChannels(options)) r.auxIndex1 = 1;
      rows.push_back(r);
    }
    return true;
  };
  switch (static_cast<int>(parent.type)) {
    case type_crate:
      if (crateInformation(options)) addCrateInformation(rows);
      if (channelsBelowHeading(options) && showChannels(options)) {
        cDeviceProperty r(serialDevice::typeNumbered(31));
        r.crateIndex = parent.crateIndex;
        r.auxIndex1 = 1;
        rows.push_back(r);
      } else {
        allChannels();
      }
      return true;
    case type_crate_status_group:
    case type_crate_event_status_group: {
      const int statusTypes[] = {462, 463, 464, 465};
      const int eventTypes[] = {535, 536, 534};
      const bool status = parent.type == type_crate_status_group;
      const int* types = status ? statusTypes : eventTypes;
      for (int i = 0; i < (status ? 4 : 3); ++i) {
        cDeviceProperty r = row(parent, types[i]);
        r.channelIndex = serialDevice::kAllIndices;
        r.dataType = deviceProperty::data_uint32;
        updateDataImpl(r);
        r.writable = false;
        rows.push_back(r);
      }
      return true;
    }
    case type_modules: {
      if (!showModules(options)) return false;
      cDeviceProperty r(serialDevice::typeNumbered(29));
      r.crateIndex = parent.crateIndex;
      r.slotIndex = 0;
      r.channelIndex = serialDevice::kAllIndices;
      if (expandableModules(options)) r.auxIndex1 = 1;
      cSerialDevice::updateDataImpl(r);
      rows.push_back(r);
      return true;
    }
    case type_channels_of_module:
    case type_channels:
      return allChannels();
    case type_control_flags:
      if (!validChannel) return false;
      appendControlFlags(parent, channels[parent.channelIndex].autoStartRegister, rows,
                         deviceProperty::data_flags_uint64, false);
      return true;
    case type_status_flags: {
      if (!validChannel) return false;
      cChannel& c = channels[parent.channelIndex];
      const unsigned s = c.moduleStatus;
      const auto flags = deviceProperty::data_flags_uint64;
      rows.push_back(flagRow(parent, 236, s, 3, flags));
      rows.push_back(flagRow(parent, 243, s, 5, flags));
      rows.push_back(flagRow(parent, 237, s, 7, flags));
      rows.push_back(flagRow(parent, 242, s, 6, flags));
      rows.push_back(onOffRow(parent, 256, c.rampingUp));
      rows.push_back(onOffRow(parent, 257, c.rampingDown));
      rows.push_back(onOffRow(parent, 265, c.tripped));
      rows.push_back(flagRow(parent, 258, s, 4, flags));
      rows.push_back(flagRow(parent, 238, s, 2, flags));
      rows.push_back(flagRow(parent, 241, s, 1, flags));
      if (reservedBits(options)) {
        while (rows.size() < 16) rows.push_back(flagRow(parent, 1, s, 16, flags));
      }
      return true;
    }
    case type_event_status_flags: {
      if (!validChannel) return false;
      const cChannel& c = channels[parent.channelIndex];
      rows.push_back(onOffRow(parent, 468, c.inhibitEvent));
      rows.push_back(onOffRow(parent, 469, c.errorEvent));
      rows.push_back(onOffRow(parent, 467, c.tripEvent));
      return true;
    }
    case type_crate_configuration:
      generateCrateConfigurationLocked(parent, rows, options);
      return true;
    case type_channel_configuration:
      return generateChannelConfiguration(parent, rows, options);
    default:
      return false;
  }
}

bool cQuarnZozSerialDevice::generateChannelConfiguration(const cDeviceProperty& parent,
                                                         std::vector<cDeviceProperty>& rows,
                                                         const cDataTreeOptions& options) {
  return generateChannelConfigurationLocked(parent, rows, options, nominalVoltage, nominalCurrent);
}

bool cQuarnZozSerialDevice::generateChannelConfigurationLocked(const cDeviceProperty& parent,
                                                               std::vector<cDeviceProperty>& rows,
                                                               const cDataTreeOptions& options,
                                                               double voltage, double current) {
  if (parent.channelIndex >= channelCountLocked()) return false;
  const cChannel& c = channels[parent.channelIndex];
  if (crateInformation(options)) {
    rows.push_back(valueRow(parent, 585, voltage, false));
    rows.push_back(valueRow(parent, 586, current, false));
  }
  rows.push_back(valueRow(parent, 583, c.voltageLimit, false));
  rows.push_back(valueRow(parent, 584, c.currentLimit, false));
  if (channelValues(options)) {
    rows.push_back(valueRow(parent, 192, c.rampSpeed, true));
    if (c.hasTwoCurrentRanges) {
      rows.push_back(valueRow(parent, 220, c.currentTrip, true));
      rows.push_back(valueRow(parent, 221, c.currentTripMicroRange, true));
    } else {
      rows.push_back(valueRow(parent, 191, c.currentTrip, true));
    }
  }
  if (expandableChannels(options)) {
    cDeviceProperty heading = row(parent, 34);
    heading.auxIndex1 = 1;
    rows.push_back(heading);
  }
  appendControlFlags(parent, c.autoStartRegister, rows, deviceProperty::data_flags_int32, true);
  return true;
}

void cQuarnZozSerialDevice::generateCrateConfigurationLocked(const cDeviceProperty& parent,
                                                             std::vector<cDeviceProperty>& rows,
                                                             const cDataTreeOptions& options) {
  cDeviceProperty all = parent;
  all.channelIndex = serialDevice::kAllIndices;
  const double limit = getMaxMeasuredCurrent();
  rows.push_back(valueRow(all, 585, nominalVoltage, false));
  cDeviceProperty nominal = valueRow(all, 586, nominalCurrent, false);
  nominal.unit = deviceProperty::unit_mA;
  rows.push_back(nominal);
  cDeviceProperty maximum =
      valueRow(all, 457, nominalCurrent >= 10.0 * limit ? limit : nominalCurrent, false);
  maximum.unit = deviceProperty::unit_mA;
  rows.push_back(maximum);
  cDeviceProperty resolution = valueRow(all, 456, std::pow(10.0, currentExponent), false);
  resolution.unit = deviceProperty::unit_uA;
  rows.push_back(resolution);
  if (showChannels(options)) {
    for (unsigned k = 0; k < channelCountLocked(); ++k) {
      cDeviceProperty heading = row(all, 32);
      heading.auxIndex1 = 1;
      heading.index = k + 1;
      rows.push_back(heading);
      cDeviceProperty channelParent = parent;
      channelParent.channelIndex = k;
      generateChannelConfigurationLocked(channelParent, rows, options, std::nan(""), std::nan(""));
    }
  }
  if (channelsBelowHeading(options) && !channels.empty()) {
    const cChannel& first = channels[0];
    cDeviceProperty heading = row(all, 53);
    heading.auxIndex1 = 1;
    rows.push_back(heading);
    auto allRow = [&](int type, double value, deviceProperty::property_unit_type unit, bool writable) {
      cDeviceProperty r = valueRow(all, type, value, writable);
      r.unit = unit;
      updateDataImpl(r);
      r.unit = unit;
      if (!writable) r.writable = false;
      rows.push_back(r);
    };
    allRow(583, first.voltageLimit, deviceProperty::unit_V, false);
    allRow(584, first.currentLimit, deviceProperty::unit_mA, false);
    allRow(192, first.rampSpeed, deviceProperty::unit_V_per_s, true);
    if (checkIsZuzInterface()) {
      allRow(220, first.currentTrip, deviceProperty::unit_mA, true);
      allRow(221, first.currentTripMicroRange, deviceProperty::unit_uA, true);
    } else {
      allRow(191, first.currentTrip, deviceProperty::unit_uA, true);
    }
    cDeviceProperty flagsHeading = row(all, 54);
    flagsHeading.auxIndex1 = 1;
    rows.push_back(flagsHeading);
    std::vector<cDeviceProperty> flags;
    appendControlFlags(all, first.autoStartRegister, flags, deviceProperty::data_flags_int32, true);
    for (cDeviceProperty& flag : flags) updateDataImpl(flag);
    rows.insert(rows.end(), flags.begin(), flags.end());
  }
}

void cQuarnZozSerialDevice::deviceVirtualGenerateStatusFlags(const cDeviceProperty& parent,
                                                             std::vector<cDeviceProperty>& badges,
                                                             const cDataTreeOptions&) {
  if (parent.type != type_crate && parent.type != type_module) return;
  cOxScopedLock lock(mMutex);
  const unsigned count = channelCountLocked();
  unsigned s0 = count > 0 ? channels[0].moduleStatus : 0;
  unsigned s1 = count > 1 ? channels[1].moduleStatus : 8;
  bool ramping_up = false, ramping_down = false, tripped = false, softTrip = false;
  for (unsigned k = 0; k < count && k < 2; ++k) {
    ramping_up |= channels[k].rampingUp;
    ramping_down |= channels[k].rampingDown;
    tripped |= channels[k].tripped;
    softTrip |= channels[k].softwareTripEvent;
  }
  const unsigned either = s0 | s1;
  if (tripped) badges.push_back(typeBadge(291, 29));
  if (softTrip) badges.push_back(typeBadge(294, 29));
  if (either & 0x40) badges.push_back(typeBadge(290, 29));
  if (either & 0x20) badges.push_back(typeBadge(287, 29));
  if (either & 0x80) badges.push_back(typeBadge(293, 29));
  if ((s0 & 0x08) == 0 || (s1 & 0x08) == 0) badges.push_back(typeBadge(275, 8));
  if (either & 0x10) badges.push_back(typeBadge(286, 31));
  if (either & 0x02) badges.push_back(typeBadge(292, 31));
  if (ramping_up) badges.push_back(typeBadge(288, 30));
  if (ramping_down) badges.push_back(typeBadge(289, 30));
}

bool cQuarnZozSerialDevice::deviceVirtualGetDeviceFlags(const cDeviceProperty& parent,
                                                        device::cDeviceFlags& flags) {
  // The GUI reads the channel count that the reading thread may change.
  cOxScopedLock lock(mMutex);
  if (parent.type == type_crate) {
    flags = mDeviceFlags;
  } else if (parent.type == type_channel) {
    flags.clear();
    const unsigned count = channelCountLocked();
    flags.showNextChannel = count > 0 && parent.channelIndex < count - 1;
    flags.showPreviousChannel = parent.channelIndex != 0;
  } else {
    return false;
  }
  flags.flag5 = true;
  flags.showStatusFlags = true;
  flags.showSettings = true;
  flags.confirmVoltageSettings = true;
  return true;
}

std::string cQuarnZozSerialDevice::deviceVirtualGenerateToolTip(const cDeviceProperty& parent,
                                                                const cDataTreeOptions& options) {
  cOxScopedLock lock(mMutex);
  if (parent.type == type_crate) return generateCrateToolTip(parent, options);
  if (parent.type != type_channel) return std::string();
  std::string tip;
  const unsigned c = parent.channelIndex;
  if (c < 10000) tip += "Name: Channel " + std::to_string(c + 1) + "\n";
  if (c < channelCountLocked())
    tip += "Status: " + channels[c].getChannelStatusAsString(mFlagConnected);
  return tip;
}

bool cQuarnZozSerialDevice::deviceVirtualGetDeviceMenu(const cDeviceProperty& parent,
                                                       device::cDeviceMenuEntry& menu,
                                                       const device::cDeviceMenuOptions& options) {
  cOxScopedLock lock(mMutex);
  if (parent.type != type_crate && parent.type != type_channel) return false;
  const bool crate = parent.type == type_crate;
  menu.pushEntry(serialDevice::typeNumbered(crate ? 455 : 454), "Confirm Voltage Settings (Start Ramping)",
                 true, false, false);
  menu.pushEntry(serialDevice::typeNumbered(crate ? 119 : 98),
                 crate ? "Clear All Channel Events" : "Clear Channel Events", true, false, false);
  if (options.forToolBar) {
    device::cDeviceMenuEntry& profile =
        menu.pushSubEntry("Save And Restore Profile", serialDevice::typeNumbered(155));
    profile.pushEntry(serialDevice::typeNumbered(157), "Save Profile", true, false, false);
    profile.pushEntry(serialDevice::typeNumbered(158), "Restore Profile", true, false, false);
  }
  return true;
}

bool cQuarnZozSerialDevice::deviceVirtualDefineSpreadsheetRow(const cDeviceProperty& parent,
                                                              std::vector<cDeviceProperty>& cells) {
  if (parent.type != type_system && parent.type != type_crate && parent.type != type_module) return false;
  cOxScopedLock lock(mMutex);
  for (cDeviceProperty& cell : cells) {
    const int type = cell.type;
    if (type == type_vset || type == type_voltage_ramp_speed || type == type_software_current_trip) cell.writable = true;
    else if (type == type_iset && !isZuz) cell.writable = true;
    else if ((type == type_trip_current_1st_measurement_range_ma_range || type == type_trip_current_2nd_measurement_range_ua_range) && isZuz) cell.writable = true;
  }
  return true;
}

void cQuarnZozSerialDevice::deviceVirtualGetAssociatedCurves(
    const cDeviceProperty& parent, std::vector<zel::cCurveDefinition>& curves) {
  curves.clear();
  cOxScopedLock lock(mMutex);
  addAssociatedCurves(parent, channels, curves);
}

void cQuarnZozSerialDevice::createCurves() {
  cOxScopedLock lock(mMutex);
  cZelCurveData* store = mCurveData;
  if (curveSection != nullptr || store == nullptr) return;
  const double t = static_cast<double>(get_time_stamp_ms_precision() / 1000);
  cOxWpDataSection* section = store->lockAndFindOrPushSection(moduleName + " - " + serialNumber);
  if (section == nullptr) return;
  {
    cOxScopedLock sectionLock(section->mutex());
    section->setSeparateXValuesLocked(true);
  }
  curveSection = section;
  const unsigned capacity = store->getCurveBufferSize();
  for (unsigned k = 0; k < channelCountLocked(); ++k) {
    for (int type : {182, 184}) {
      const std::string name =
          cDeviceProperty::getTypeAsShortString(serialDevice::typeNumbered(type)) + std::to_string(k + 1);
      const unsigned variable = section->lockAndFindOrPushTimeVariable(
          name, capacity, type == type_vmeas ? ox_wp_volt : ox_wp_ampere);
      zel::cCurveDefinition curve;
      curve.mPropertyType = serialDevice::typeNumbered(type);
      curve.mSection = section;
      curve.mVariableIndex = static_cast<int32_t>(variable);
      channels[k].curves.push_back(curve);
      section->lockAndPushData(variable, t - 1.0, std::nan(""));
      section->lockAndPushData(variable, t, std::nan(""));
    }
  }
}

bool cQuarnZozSerialDevice::deviceVirtualStartReadingOfData() {
  createCurves();
  return cSerialDevice::deviceVirtualStartReadingOfData();
}

}  // namespace ox3
