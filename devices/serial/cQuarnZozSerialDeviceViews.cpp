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
// Reads groupChannels, while channelsBelowHeading above reads showChannels. When following the
// tree code, go by the helper's name and not by the option field behind it.
bool showChannels(const cDataTreeOptions& o) { return o.groupChannels; }
bool showModules(const cDataTreeOptions& o) { return o.showModules; }
bool expandableChannels(const cDataTreeOptions& o) { return o.expandChannels; }
bool expandableModules(const cDataTreeOptions& o) { return o.expandModules; }
bool crateInformation(const cDataTreeOptions& o) { return o.crateInformation; }
bool channelValues(const cDataTreeOptions& o) { return o.option12; }
bool reservedBits(const cDataTreeOptions& o) { return o.showAllBits; }

// Base for the rows below: it takes crate and channel from the parent, leaves the slot open with
// kAllIndices and starts read-only. A caller that wants another channel or a writable row must set
// that afterwards.
cDeviceProperty row(const cDeviceProperty& parent, property_type type) {
  cDeviceProperty r(type);
  r.crateIndex = parent.crateIndex;
  r.slotIndex = serialDevice::kAllIndices;
  r.channelIndex = parent.channelIndex;
  r.writable = false;
  return r;
}

// The row carries the whole register word and, in index, the number of the bit it stands for; the
// bit is not extracted here. With word 0x28 and bit 5, integerValue stays 0x28 and index is 5.
cDeviceProperty flagRow(const cDeviceProperty& parent, property_type type, unsigned word, unsigned bit,
                        deviceProperty::property_data_type dataType) {
  cDeviceProperty r = row(parent, type);
  r.dataType = dataType;
  r.integerValue = word;
  r.index = bit;
  return r;
}

// For states kept as a bool and not as a register bit. The value is 0 or 1 and index is left
// alone, unlike in flagRow, so the data type must be a plain number and not one of the flags
// types.
cDeviceProperty onOffRow(const cDeviceProperty& parent, property_type type, bool value) {
  cDeviceProperty r = row(parent, type);
  r.dataType = deviceProperty::data_uint64;
  r.integerValue = value ? 1 : 0;
  return r;
}

// Builds the row from type and value together, then lets defineUnit choose the unit. Callers that
// need another unit must assign it to the returned row, since a unit set earlier would not pass
// through here.
cDeviceProperty valueRow(const cDeviceProperty& parent, property_type type, double value, bool writable) {
  cDeviceProperty r(type, value);
  r.crateIndex = parent.crateIndex;
  r.slotIndex = serialDevice::kAllIndices;
  r.channelIndex = parent.channelIndex;
  r.defineUnit();
  // Asking for a writable row hands the decision to setReadWriteFromType, which goes by the
  // property type; asking for a read-only row is final.
  if (writable) r.setReadWriteFromType();
  else r.writable = false;
  return r;
}

// A badge has only a type and a severity. No crate, slot or channel index is set, because it
// speaks for the whole module.
cDeviceProperty typeBadge(property_type type, device_status_type status) {
  cDeviceProperty b(type);
  b.status = status;
  return b;
}

// Shared by the read-only flag list and the writable configuration tables, which differ only in
// data type and access. The rows are appended, so rows already in the list stay.
void appendControlFlags(const cDeviceProperty& parent, unsigned word, std::vector<cDeviceProperty>& rows,
                        deviceProperty::property_data_type dataType, bool writable) {
  // The register's bits from the top.
  const property_type types[] = {type_enable_auto_start, type_save_current_to_eeprom,
                                 type_save_voltage_to_eeprom, type_save_ramp_speed_to_eeprom};
  // Pairs with types by position, so both arrays must change together. A register of 0x0A has bits
  // 3 and 1 set, which are auto start and save voltage. The bit number travels in the row's index,
  // and the write to all channels shifts by that same index.
  const unsigned bits[] = {3, 2, 1, 0};
  for (int i = 0; i < 4; ++i) {
    cDeviceProperty r = flagRow(parent, types[i], word, bits[i], dataType);
    r.writable = writable;
    rows.push_back(r);
  }
}

}  // namespace

// Dispatches on the parent's type with the mutex held for the whole build, so the rows come from
// one consistent state. The helpers must not lock again, since the mutex is not recursive. Rows
// are cleared first, so a false result leaves the caller an empty list and not an old one.
bool cQuarnZozSerialDevice::deviceVirtualGenerateDataTree(const cDeviceProperty& parent,
                                                          std::vector<cDeviceProperty>& rows,
                                                          const cDataTreeOptions& options) {
  cOxScopedLock lock(mMutex);
  rows.clear();
  // Computed once for the three flag groups below, whose helpers index channels without a check of
  // their own. The channel configuration makes its own check.
  const bool validChannel = parent.channelIndex < channelCountLocked();
  switch (static_cast<int>(parent.type)) {
    case type_crate:
      generateCrateTreeLocked(parent, rows, options);
      return true;
    case type_crate_status_group:
    case type_crate_event_status_group:
      generateCrateStatusLocked(parent, rows);
      return true;
    case type_modules:
      return generateModuleRowLocked(parent, rows, options);
    case type_channels_of_module:
    case type_channels:
      return generateChannelRowsLocked(parent, rows, options);
    case type_control_flags:
      if (!validChannel) return false;
      // Read-only view of the register; the same four flags become writable in the channel
      // configuration.
      appendControlFlags(parent, channels[parent.channelIndex].autoStartRegister, rows,
                         deviceProperty::data_flags_uint64, false);
      return true;
    case type_status_flags:
      if (!validChannel) return false;
      generateChannelStatusFlagsLocked(parent, rows, options);
      return true;
    case type_event_status_flags:
      if (!validChannel) return false;
      generateChannelEventFlagsLocked(parent, rows);
      return true;
    case type_crate_configuration:
      generateCrateConfigurationLocked(parent, rows, options);
      return true;
    case type_channel_configuration:
      // Runs with the mutex already held although its name lacks the Locked ending, so it must not
      // take the lock.
      return generateChannelConfiguration(parent, rows, options);
    default:
      return false;
  }
}

// Three outcomes for the channels: one heading that is expanded by a later request for
// type_channels, the channel rows directly under the crate, or nothing. The last comes from
// generateChannelRowsLocked, which adds no rows when showChannels is off; its result is ignored
// because an empty crate is still a valid answer.
void cQuarnZozSerialDevice::generateCrateTreeLocked(const cDeviceProperty& parent,
                                                    std::vector<cDeviceProperty>& rows,
                                                    const cDataTreeOptions& options) {
  if (crateInformation(options)) addCrateInformation(rows);
  if (channelsBelowHeading(options) && showChannels(options)) {
    cDeviceProperty r(type_channels);
    r.crateIndex = parent.crateIndex;
    // Set to 1 on headings and on rows that can be opened further.
    r.auxIndex1 = 1;
    rows.push_back(r);
  } else {
    generateChannelRowsLocked(parent, rows, options);
  }
}

// One routine serves both groups: four rows for the status group, three for the event group. The
// loop bound must follow the array sizes, since types is a bare pointer and does not know its
// length.
void cQuarnZozSerialDevice::generateCrateStatusLocked(const cDeviceProperty& parent,
                                                      std::vector<cDeviceProperty>& rows) {
  const property_type statusTypes[] = {type_external_inhibit_detected, type_crate_status_output_quality,
                                       type_ilimit_vlimit_exceeded, type_current_limit_exceeded};
  const property_type eventTypes[] = {type_external_inhibit_detected_535, type_crate_event_status_error,
                                      type_current_limit_exceeded_534};
  const bool status = parent.type == type_crate_status_group;
  const property_type* types = status ? statusTypes : eventTypes;
  for (int i = 0; i < (status ? 4 : 3); ++i) {
    cDeviceProperty r = row(parent, types[i]);
    // Replaces the channel index that row copied from the parent, as these values belong to the
    // crate. It has to be set before updateDataImpl, which receives the row to fill in its value.
    r.channelIndex = serialDevice::kAllIndices;
    r.dataType = deviceProperty::data_uint32;
    updateDataImpl(r);
    r.writable = false;
    rows.push_back(r);
  }
}

// The device is a single module, so there is exactly one row, at slot 0. With module rows switched
// off it returns false and adds nothing.
bool cQuarnZozSerialDevice::generateModuleRowLocked(const cDeviceProperty& parent,
                                                    std::vector<cDeviceProperty>& rows,
                                                    const cDataTreeOptions& options) {
  if (!showModules(options)) return false;
  cDeviceProperty r(type_module);
  r.crateIndex = parent.crateIndex;
  r.slotIndex = 0;
  r.channelIndex = serialDevice::kAllIndices;
  if (expandableModules(options)) r.auxIndex1 = 1;
  // Names the base class explicitly, so no override of updateDataImpl in a derived class is used
  // for the module row.
  cSerialDevice::updateDataImpl(r);
  rows.push_back(r);
  return true;
}

// Adds one row per channel, also on behalf of generateCrateTreeLocked. With no channels it still
// returns true with nothing added; false means only that channel rows are switched off.
bool cQuarnZozSerialDevice::generateChannelRowsLocked(const cDeviceProperty& parent,
                                                      std::vector<cDeviceProperty>& rows,
                                                      const cDataTreeOptions& options) {
  if (!showChannels(options)) return false;
  for (unsigned k = 0; k < channelCountLocked(); ++k) {
    cDeviceProperty r = row(parent, type_channel);
    r.channelIndex = k;
    // Undoes the read-only default that row sets.
    r.writable = true;
    updateChannelName(r);
    if (expandableChannels(options)) r.auxIndex1 = 1;
    rows.push_back(r);
  }
  return true;
}

// The caller must hold the mutex and have checked the channel index. Seven rows point at bits 1 to
// 7 of the module's status word; ramping and trip come from separate bools of the channel and are
// therefore 0 or 1 rows. The order here is the display order and not the bit order.
void cQuarnZozSerialDevice::generateChannelStatusFlagsLocked(const cDeviceProperty& parent,
                                                             std::vector<cDeviceProperty>& rows,
                                                             const cDataTreeOptions& options) {
  const cChannel& c = channels[parent.channelIndex];
  const unsigned s = c.moduleStatus;
  const auto flags = deviceProperty::data_flags_uint64;
  rows.push_back(flagRow(parent, type_channel_status_on_236, s, 3, flags));
  rows.push_back(flagRow(parent, type_channel_status_external_inhibit_detected, s, 5, flags));
  rows.push_back(flagRow(parent, type_channel_status_output_quality_not_guaranteed, s, 7, flags));
  rows.push_back(flagRow(parent, type_channel_status_ilimit_vlimit_exceeded, s, 6, flags));
  rows.push_back(onOffRow(parent, type_channel_status_ramping_up, c.rampingUp));
  rows.push_back(onOffRow(parent, type_channel_status_ramping_down, c.rampingDown));
  rows.push_back(onOffRow(parent, type_channel_status_current_trip_occurred_265, c.tripped));
  rows.push_back(flagRow(parent, type_channel_status_kill_enabled, s, 4, flags));
  rows.push_back(flagRow(parent, type_channel_status_positive_polarity, s, 2, flags));
  rows.push_back(flagRow(parent, type_channel_status_manual_mode, s, 1, flags));
  // Ten rows stand above, so six reserved ones fill the list to 16. That count relies on rows
  // being empty on entry, which the dispatcher ensures by clearing it.
  if (reservedBits(options)) {
    while (rows.size() < 16) rows.push_back(flagRow(parent, type_reserved, s, 16, flags));
  }
}

// Events are bools kept per channel, apart from the status word, so all three are 0 or 1 rows. The
// caller must already have checked the channel index and hold the mutex.
void cQuarnZozSerialDevice::generateChannelEventFlagsLocked(const cDeviceProperty& parent,
                                                            std::vector<cDeviceProperty>& rows) {
  const cChannel& c = channels[parent.channelIndex];
  rows.push_back(onOffRow(parent, type_channel_event_external_inhibit_detected, c.inhibitEvent));
  rows.push_back(onOffRow(parent, type_channel_event_error, c.errorEvent));
  rows.push_back(onOffRow(parent, type_channel_event_current_trip_occurred, c.tripEvent));
}

// Passes the module's nominal values for a table about one channel. The crate configuration calls
// the Locked form directly, to pass other values.
bool cQuarnZozSerialDevice::generateChannelConfiguration(const cDeviceProperty& parent,
                                                         std::vector<cDeviceProperty>& rows,
                                                         const cDataTreeOptions& options) {
  return generateChannelConfigurationLocked(parent, rows, options, nominalVoltage, nominalCurrent);
}

// Builds the settings of one channel, either alone or as a section of the crate table. It appends
// and never clears, because the crate form calls it once per channel on the same list. An index
// out of range returns false before anything is added.
bool cQuarnZozSerialDevice::generateChannelConfigurationLocked(const cDeviceProperty& parent,
                                                               std::vector<cDeviceProperty>& rows,
                                                               const cDataTreeOptions& options,
                                                               double voltage, double current) {
  if (parent.channelIndex >= channelCountLocked()) return false;
  const cChannel& c = channels[parent.channelIndex];
  if (crateInformation(options)) {
    rows.push_back(valueRow(parent, type_nominal_voltage, voltage, false));
    rows.push_back(valueRow(parent, type_nominal_current, current, false));
  }
  rows.push_back(valueRow(parent, type_hardware_voltage_limit_583, c.voltageLimit, false));
  rows.push_back(valueRow(parent, type_hardware_current_limit_584, c.currentLimit, false));
  if (channelValues(options)) {
    rows.push_back(valueRow(parent, type_voltage_ramp_speed, c.rampSpeed, true));
    // A channel with two measurement ranges has a trip current for each; the others have the
    // single type_iset. Both cases take the first value from currentTrip.
    if (c.hasTwoCurrentRanges) {
      rows.push_back(valueRow(parent, type_trip_current_1st_measurement_range_ma_range, c.currentTrip, true));
      rows.push_back(valueRow(parent, type_trip_current_2nd_measurement_range_ua_range, c.currentTripMicroRange, true));
    } else {
      rows.push_back(valueRow(parent, type_iset, c.currentTrip, true));
    }
  }
  // Only the heading depends on this option; the flag rows after it are added in either case.
  if (expandableChannels(options)) {
    cDeviceProperty heading = row(parent, type_control_flags);
    heading.auxIndex1 = 1;
    rows.push_back(heading);
  }
  appendControlFlags(parent, c.autoStartRegister, rows, deviceProperty::data_flags_int32, true);
  return true;
}

// Crate table in up to three parts: module ratings, one section per channel, and a section that
// sets all channels at once. The order of the push_back calls is the order on screen, as the
// sections are a flat list held together by their headings.
void cQuarnZozSerialDevice::generateCrateConfigurationLocked(const cDeviceProperty& parent,
                                                             std::vector<cDeviceProperty>& rows,
                                                             const cDataTreeOptions& options) {
  cDeviceProperty all = parent;
  all.channelIndex = serialDevice::kAllIndices;
  const double limit = getMaxMeasuredCurrent();
  rows.push_back(valueRow(all, type_nominal_voltage, nominalVoltage, false));
  cDeviceProperty nominal = valueRow(all, type_nominal_current, nominalCurrent, false);
  // Assigned after valueRow, because defineUnit inside it sets a unit too and the later assignment
  // wins. The same holds for the units of the next two rows.
  nominal.unit = deviceProperty::unit_mA;
  rows.push_back(nominal);
  // The lower limit is shown only when the nominal current is at least ten times as large. With a
  // limit of 1e-4 A, a nominal 4e-3 A gives 1e-4 A, while a nominal 5e-4 A is shown itself.
  cDeviceProperty maximum =
      valueRow(all, type_second_measurement_maximum, nominalCurrent >= 10.0 * limit ? limit : nominalCurrent, false);
  maximum.unit = deviceProperty::unit_mA;
  rows.push_back(maximum);
  // One count of the current reading is ten to the power of currentExponent, in amperes: an
  // exponent of -7 gives 1e-7 A, or 0.1 uA.
  cDeviceProperty resolution =
      valueRow(all, type_second_measurement_resolution, std::pow(10.0, currentExponent), false);
  resolution.unit = deviceProperty::unit_uA;
  rows.push_back(resolution);
  if (showChannels(options)) {
    for (unsigned k = 0; k < channelCountLocked(); ++k) {
      cDeviceProperty heading = row(all, type_channel);
      heading.auxIndex1 = 1;
      // Headings count channels from 1, while channelIndex counts from 0.
      heading.index = k + 1;
      rows.push_back(heading);
      cDeviceProperty channelParent = parent;
      channelParent.channelIndex = k;
      // The nominal values already stand at the top of this table, so the channel sections get
      // NaN, meaning no number, in their nominal rows. Those rows appear only when crate
      // information is asked for.
      generateChannelConfigurationLocked(channelParent, rows, options, std::nan(""), std::nan(""));
    }
  }
  // The empty check protects the reference to channels[0], whose values seed every row of this
  // section.
  if (channelsBelowHeading(options) && !channels.empty()) {
    const cChannel& first = channels[0];
    cDeviceProperty heading = row(all, type_all_channels);
    heading.auxIndex1 = 1;
    rows.push_back(heading);
    // The row starts with the first channel's value and is then handed to updateDataImpl with the
    // index for all channels. Unit and read-only state are set again afterwards, so they hold
    // whatever that call does to the row.
    auto allRow = [&](property_type type, double value, deviceProperty::property_unit_type unit, bool writable) {
      cDeviceProperty r = valueRow(all, type, value, writable);
      r.unit = unit;
      updateDataImpl(r);
      r.unit = unit;
      if (!writable) r.writable = false;
      rows.push_back(r);
    };
    allRow(type_hardware_voltage_limit_583, first.voltageLimit, deviceProperty::unit_V, false);
    allRow(type_hardware_current_limit_584, first.currentLimit, deviceProperty::unit_mA, false);
    allRow(type_voltage_ramp_speed, first.rampSpeed, deviceProperty::unit_V_per_s, true);
    if (checkIsZuzInterface()) {
      allRow(type_trip_current_1st_measurement_range_ma_range, first.currentTrip, deviceProperty::unit_mA, true);
      allRow(type_trip_current_2nd_measurement_range_ua_range, first.currentTripMicroRange, deviceProperty::unit_uA, true);
    } else {
      allRow(type_iset, first.currentTrip, deviceProperty::unit_uA, true);
    }
    cDeviceProperty flagsHeading = row(all, type_all_channel_control_flags);
    flagsHeading.auxIndex1 = 1;
    rows.push_back(flagsHeading);
    // Collected in a list of their own so that updateDataImpl runs on these four flags only and
    // not on the rows already in the table.
    std::vector<cDeviceProperty> flags;
    appendControlFlags(all, first.autoStartRegister, flags, deviceProperty::data_flags_int32, true);
    for (cDeviceProperty& flag : flags) updateDataImpl(flag);
    rows.insert(rows.end(), flags.begin(), flags.end());
  }
}

// Sums up the module in badges for a crate or module row; other rows get none. The errors come
// first, then high voltage, notices and ramping. When the link is down, addLinkDownBadge has the
// last word, because the stored channel states would no longer describe the module.
void cQuarnZozSerialDevice::deviceVirtualGenerateStatusFlags(const cDeviceProperty& parent,
                                                             std::vector<cDeviceProperty>& badges,
                                                             const cDataTreeOptions&) {
  if (parent.type != type_crate && parent.type != type_module) return;
  cOxScopedLock lock(mMutex);
  if (addLinkDownBadge(badges)) return;
  const unsigned count = channelCountLocked();
  unsigned s0 = count > 0 ? channels[0].moduleStatus : 0;
  // For a module with one channel the missing second status is 8. Bit 3 is then set, so the absent
  // channel does not count as switched on, and no other bit is set that could raise a badge.
  unsigned s1 = count > 1 ? channels[1].moduleStatus : 8;
  bool ramping_up = false, ramping_down = false, tripped = false, softTrip = false;
  for (unsigned k = 0; k < count && k < 2; ++k) {
    ramping_up |= channels[k].rampingUp;
    ramping_down |= channels[k].rampingDown;
    tripped |= channels[k].tripped;
    softTrip |= channels[k].softwareTripEvent;
  }
  // A bit set in either channel is enough for a badge. With 0x08 and 0x48 the result is 0x48, so
  // bit 6 raises the limit badge.
  const unsigned either = s0 | s1;
  if (tripped) badges.push_back(typeBadge(type_module_status_current_trip_occurred, status_error_flag));
  if (softTrip) badges.push_back(typeBadge(type_module_status_software_current_trip, status_error_flag));
  if (either & 0x40) badges.push_back(typeBadge(type_module_status_ilimit_vlimit_exceeded, status_error_flag));
  if (either & 0x20) badges.push_back(typeBadge(type_module_status_external_inhibit_detected, status_error_flag));
  if (either & 0x80) badges.push_back(typeBadge(type_module_status_output_quality_not_guaranteed, status_error_flag));
  // High voltage is signalled by a clear bit 3, so it cannot be tested on the combined word: one
  // channel that is off would hide the other that is on. Each status is tested separately.
  if ((s0 & 0x08) == 0 || (s1 & 0x08) == 0) badges.push_back(typeBadge(type_module_status_high_voltage_on, status_ok));
  if (either & 0x10) badges.push_back(typeBadge(type_module_status_kill_enabled, status_flag_notice));
  if (either & 0x02) badges.push_back(typeBadge(type_module_status_manual_mode, status_flag_notice));
  if (ramping_up) badges.push_back(typeBadge(type_module_status_ramping_up, status_flag_warning));
  if (ramping_down) badges.push_back(typeBadge(type_module_status_ramping_down, status_flag_warning));
}

bool cQuarnZozSerialDevice::deviceVirtualGetDeviceFlags(const cDeviceProperty& parent,
                                                        device::cDeviceFlags& flags) {
  // The GUI reads the channel count that the reading thread may change.
  cOxScopedLock lock(mMutex);
  if (parent.type == type_crate) {
    flags = mDeviceFlags;
  } else if (parent.type == type_channel) {
    // The caller's structure may hold flags from another row, so it is emptied before the
    // channel's own are set.
    flags.clear();
    const unsigned count = channelCountLocked();
    // The count is unsigned, so count - 1 would wrap to a huge number for an empty module; the
    // first test prevents that. With two channels, channel 0 has a next one and channel 1 has not.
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

// Crate and channel rows have a tip; others get an empty string. For a channel the status line is
// added only if the index exists, so the name line can stand alone.
std::string cQuarnZozSerialDevice::deviceVirtualGenerateToolTip(const cDeviceProperty& parent,
                                                                const cDataTreeOptions& options) {
  cOxScopedLock lock(mMutex);
  if (parent.type == type_crate) return generateCrateToolTip(parent, options);
  if (parent.type != type_channel) return std::string();
  std::string tip;
  const unsigned c = parent.channelIndex;
  // Indices of 10000 and above get no name line, which leaves out values that are no real channel
  // number.
  if (c < 10000) tip += "Name: Channel " + std::to_string(c + 1) + "\n";
  if (c < channelCountLocked())
    tip += "Status: " + channels[c].getChannelStatusAsString(mFlagConnected);
  return tip;
}

// Crate and channel rows offer the same two actions, but with different property types, so that
// the write side can tell one channel from all of them. The types pushed here are the ones it
// compares against.
bool cQuarnZozSerialDevice::deviceVirtualGetDeviceMenu(const cDeviceProperty& parent,
                                                       device::cDeviceMenuEntry& menu,
                                                       const device::cDeviceMenuOptions& options) {
  cOxScopedLock lock(mMutex);
  if (parent.type != type_crate && parent.type != type_channel) return false;
  const bool crate = parent.type == type_crate;
  menu.pushEntry(crate ? type_confirm_all_voltage_settings : type_confirm_channel_voltage_settings, "Confirm Voltage Settings (Start Ramping)",
                 true, false, false);
  menu.pushEntry(crate ? type_module_clear_events : type_channel_clear_events,
                 crate ? "Clear All Channel Events" : "Clear Channel Events", true, false, false);
  if (options.forToolBar) {
    // Held by reference, so the two entries land in the submenu inside menu; with a copy they
    // would be lost.
    device::cDeviceMenuEntry& profile =
        menu.pushSubEntry("Save And Restore Profile", type_profile_submenu);
    profile.pushEntry(type_save_profile_entry, "Save Profile", true, false, false);
    profile.pushEntry(type_restore_profile_entry, "Restore Profile", true, false, false);
  }
  return true;
}

// Only switches cells to writable; cells of other types keep the state they came with. The single
// trip current is for a ZOZ and the two range trips for a ZUZ, matching the commands each module
// is sent.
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

// Sets up a voltage and a current curve per channel, once: a section already claimed, or no curve
// store, ends it early. The definitions are kept in the channels, from where
// deviceVirtualGetAssociatedCurves hands them out.
void cQuarnZozSerialDevice::createCurves() {
  cOxScopedLock lock(mMutex);
  cZelCurveData* store = mCurveData;
  if (curveSection != nullptr || store == nullptr) return;
  const double t = static_cast<double>(get_time_stamp_ms_precision() / 1000);
  cOxWpDataSection* section = claimCurveSectionLocked(*store, moduleName + " - " + serialNumber);
  curveSection = section;
  const unsigned capacity = store->getCurveBufferSize();
  // The loop below appends, so without this step definitions from an earlier run would remain
  // beside the new ones.
  dropCurveDefinitionsLocked();
  for (unsigned k = 0; k < channelCountLocked(); ++k) {
    for (property_type type : {type_vmeas, type_imeas}) {
      const std::string name = cDeviceProperty::getTypeAsShortString(type) + std::to_string(k + 1);
      // Looks the variable up by name before adding it, so a section that already has the curve
      // gets no second one. The channel number in the name counts from 1 and keeps the curves of
      // different channels apart.
      const unsigned variable = section->lockAndFindOrPushTimeVariable(
          name, capacity, type == type_vmeas ? ox_wp_volt : ox_wp_ampere);
      zel::cCurveDefinition curve;
      curve.mPropertyType = type;
      curve.mSection = section;
      curve.mVariableIndex = static_cast<int32_t>(variable);
      channels[k].curves.push_back(curve);
      // Two NaN points one second apart give the variable time stamps before the first reading,
      // without inventing a measured value.
      section->lockAndPushData(variable, t - 1.0, std::nan(""));
      section->lockAndPushData(variable, t, std::nan(""));
    }
  }
}

// Forgets which curves belong to a channel, but leaves the section and its data untouched. The
// caller holds the mutex.
void cQuarnZozSerialDevice::dropCurveDefinitionsLocked() {
  for (cChannel& channel : channels) channel.curves.clear();
}

// Curves are made before the base class starts reading, so that the first values have somewhere to
// go. createCurves releases the mutex before the base class is called.
bool cQuarnZozSerialDevice::deviceVirtualStartReadingOfData() {
  createCurves();
  return cSerialDevice::deviceVirtualStartReadingOfData();
}

}  // namespace ox3
