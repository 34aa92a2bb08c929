// Badges, tool tips, device flags and context menus of a crate.
#include "base/cOxMutex.h"
#include "devices/snmp/cSnmpRedaruCrate.h"
#include "devices/snmp/snmpTypeNumbers.h"

namespace ox3 {

using namespace deviceProperty;


namespace {

// How a badge is drawn: an error, a plain "on", or one of the badge codes
// past the status kinds.
constexpr device_status_type kError = status_error_flag;
constexpr device_status_type kOn = status_ok;
// These three codes share the status field with real status values. kNotice marks occurrences such
// as ramping or a timeout, kMode a mode of operation such as constant current, and kOff a cleared
// on bit.
constexpr device_status_type kNotice = snmp::st(30);
constexpr device_status_type kMode = snmp::st(31);
constexpr device_status_type kOff = snmp::st(32);

// A badge is an ordinary property row: type says which condition it shows, status how it is drawn.
// The remaining fields keep their defaults.
void pushBadge(std::vector<cDeviceProperty>& badges, property_type type, device_status_type code) {
  cDeviceProperty row;
  row.type = type;
  row.status = code;
  badges.push_back(std::move(row));
}

}  // namespace

// Sets the base values that deviceVirtualGetDeviceFlags copies for each row. That method then
// overwrites the two switch flags and flags 5 to 7 for crates, modules and channels, so of the
// values set here isCrate is the one it passes on unchanged.
void cSnmpRedaruCrate::defineCrateFlags() {
  mDeviceFlags.isCrate = true;
  mDeviceFlags.switchChannelOn = false;
  mDeviceFlags.switchChannelOff = true;
  mDeviceFlags.flag5 = false;
  mDeviceFlags.flag6 = false;
  mDeviceFlags.flag7 = false;
}

void cSnmpRedaruCrate::deviceVirtualGenerateStatusFlags(const cDeviceProperty& row,
                                                        std::vector<cDeviceProperty>& badges,
                                                        const cDataTreeOptions& options) {
  // The generators called below take no lock themselves and read the tree, the modules and the
  // outputs, so the lock has to span the whole switch. Badges are appended to the caller's list,
  // which is not cleared first; other row types add nothing.
  cOxScopedLock lock(mMutex);
  const bool connected = mFlagConnected;
  switch (static_cast<int>(row.type)) {
    case type_crate: generateCrateBadges(row, badges, options); break;
    case type_module: generateModuleBadges(row, badges, options, connected); break;
    case type_channel: generateChannelBadges(row, badges, options, connected); break;
    default: break;
  }
}

void cSnmpRedaruCrate::generateModuleBadges(const cDeviceProperty& row,
                                            std::vector<cDeviceProperty>& badges,
                                            const cDataTreeOptions& options,
                                            bool connected) const {
  // The check must come before the index into modules, because a row may name a slot that no
  // longer exists. Such a row simply gets no badges.
  if (!hasModule(row.slotIndex)) return;
  const cModule& module = modules[row.slotIndex];
  // The two module families encode their status differently: the first is decoded from two words
  // in the tree, the second from a summary kept in the module.
  if (module.flagIsQuarn) generateModuleBadgesHv(row, badges, options, connected);
  else generateModuleBadgesLv(module, row, badges, options, connected);
}

void cSnmpRedaruCrate::generateCrateBadges(const cDeviceProperty&,
                                           std::vector<cDeviceProperty>& badges,
                                           const cDataTreeOptions&) const {
  // While there is no connection, a single text badge replaces all others, so status bits left in
  // the tree are not shown as current. It carries a text instead of a type, unlike those from
  // pushBadge.
  if (!mFlagConnected || mDeviceStatus == deviceProperty::status_connecting) {
    cDeviceProperty connecting;
    connecting.text = "Connecting";
    connecting.status = kError;
    badges.push_back(std::move(connecting));
    return;
  }
  cDeviceProperty status;
  // Without a status cell nothing is known about the crate, so not even the off badge is shown.
  if (!snmpTree.find(type_crate_status, status)) return;
  const unsigned v = static_cast<unsigned>(status.integerValue);
  auto bit = [&](unsigned n) { return checkBitIsSet(v, n); };
  // Pairs each error bit with its badge; the order here is the order on display. Bits 0 and 9 are
  // left out because they are no errors and are handled below. A status of 33 has bits 0 and 5
  // set, which gives the fan tray error followed by the main-on badge.
  const std::pair<unsigned, property_type> errors[] = {
      {1, type_crate_status_main_inhibit},       {2, type_crate_status_local_control_only},
      {3, type_crate_status_input_failure},      {4, type_crate_status_channel_error},
      {5, type_crate_status_fan_tray_failure},   {8, type_crate_status_plug_and_play_incompatible},
      {10, type_crate_status_supply_derating},   {11, type_crate_status_supply_failure},
      {12, type_crate_status_supply_derating_2}, {13, type_crate_status_supply_failure_2}};
  for (const auto& [n, type] : errors)
    if (bit(n)) pushBadge(badges, type, kError);
  // Exactly one of these two is pushed, so a crate with a known status shows whether it is on.
  if (bit(0)) pushBadge(badges, type_crate_status_main_on, kOn);
  else pushBadge(badges, type_channel_control_off, kOff);
  if (bit(9)) pushBadge(badges, type_crate_status_bus_reset, kNotice);
}

// Combines two words per module: the status word for the present state and the event word for
// reported events. Where both cover a condition, the status word takes precedence and the event
// badge appears only if the status is quiet, so the condition is not shown twice.
void cSnmpRedaruCrate::generateModuleBadgesHv(const cDeviceProperty& row,
                                              std::vector<cDeviceProperty>& badges,
                                              const cDataTreeOptions&, bool) const {
  // The tree is searched by slotNumber, not by the index into modules. If the module is absent,
  // the largest unsigned value serves as a key instead of indexing out of range.
  const unsigned slot = hasModule(row.slotIndex)
                            ? static_cast<unsigned>(modules[row.slotIndex].slotNumber)
                            : static_cast<unsigned>(-1);
  cDeviceProperty statusEntry, eventEntry;
  // A word that cannot be found counts as 0. For the status word this is not neutral: bits 8, 9,
  // 10, 12, 13 and 14 are tested for being clear, so 0 raises the badges for all six.
  const unsigned s = lookUp(type_module_status, slot, statusEntry)
                         ? static_cast<unsigned>(statusEntry.integerValue) : 0;
  const unsigned e = lookUp(type_event_status, slot, eventEntry)
                         ? static_cast<unsigned>(eventEntry.integerValue) : 0;
  auto sBit = [&](unsigned n) { return checkBitIsSet(s, n); };
  auto eBit = [&](unsigned n) { return checkBitIsSet(e, n); };
  if (eBit(0)) pushBadge(badges, type_module_event_power_supply_failure, kError);
  if (sBit(4)) pushBadge(badges, type_module_status_maintenance_required, kError);
  else if (eBit(4)) pushBadge(badges, type_module_event_maintenance_required, kError);
  // The polarity is inverted here: a set status bit means the temperature is good, while a set
  // event bit means trouble was reported. With both bits 14 set the event badge appears; with the
  // status bit clear the status badge does, whatever the event word says.
  if (!sBit(14)) pushBadge(badges, type_module_status_temperature_high, kError);
  else if (eBit(14)) pushBadge(badges, type_module_event_temperature_high, kError);
  if (!sBit(13)) pushBadge(badges, type_module_status_power_supply_failure, kError);
  else if (eBit(13)) pushBadge(badges, type_module_event_power_supply_failure_432, kError);
  if (!sBit(12)) pushBadge(badges, type_module_status_module_error, kError);
  if (eBit(5)) pushBadge(badges, type_module_event_hardware_voltage_limit_exceeded, kError);
  if (!sBit(10)) pushBadge(badges, type_module_status_safety_loop_open, kError);
  else if (eBit(10)) pushBadge(badges, type_module_event_safety_loop_open, kError);
  if (sBit(11)) pushBadge(badges, type_module_status_event_active, kError);
  if (!sBit(8)) pushBadge(badges, type_module_status_sum_error, kError);
  // There is no matching off badge for these modules; the lack of this one is the sign that high
  // voltage is not on.
  if (sBit(3)) pushBadge(badges, type_module_status_high_voltage_on, kOn);
  if (sBit(15)) pushBadge(badges, type_module_status_kill_enabled, kMode);
  if (sBit(0)) pushBadge(badges, type_module_status_fine_adjustment_active, kMode);
  if (sBit(2)) pushBadge(badges, type_module_status_live_insertion, kNotice);
  if (sBit(6)) pushBadge(badges, type_module_status_input_error, kNotice);
  // Inverted as well: the bit is set while no channel is ramping, so the notice appears when it is
  // clear.
  if (!sBit(9)) pushBadge(badges, type_module_status_ramping, kNotice);
}

void cSnmpRedaruCrate::generateModuleBadgesLv(const cModule& module, const cDeviceProperty&,
                                              std::vector<cDeviceProperty>& badges,
                                              const cDataTreeOptions&, bool) const {
  // The summary was stored in the module beforehand, so no tree lookup is needed and a missing
  // cell plays no part here.
  const unsigned w = module.statusSummary;
  auto bit = [&](unsigned n) { return checkBitIsSet(w, n); };
  // The badge type is computed from the bit number: bit 3 gives type_module_status_event_on + 3.
  // The seven enumerators after type_module_status_event_on must therefore stay consecutive and in
  // bit order. Bit 0 is skipped because it is the on state, not an error.
  for (unsigned n = 1; n <= 7; ++n)
    if (bit(n)) pushBadge(badges, static_cast<property_type>(type_module_status_event_on + n), kError);
  // Emergency off comes from a flag kept in the module, not from a bit of the summary word.
  if (module.flagSoftwareEmergencyOff) pushBadge(badges, type_module_status_event_emergency_off, kError);
  if (bit(0)) pushBadge(badges, type_module_status_event_on, kOn);
  else pushBadge(badges, type_channel_control_off, kOff);
  if (bit(9)) pushBadge(badges, type_module_status_event_timeout_occurred, kNotice);
  if (bit(11)) pushBadge(badges, type_module_status_event_ramping_up, kNotice);
  if (bit(12)) pushBadge(badges, type_module_status_event_ramping_down, kNotice);
  if (bit(10)) pushBadge(badges, type_module_status_event_constant_current_mode, kMode);
}

// Decodes one status word for both channel families. Errors are pushed first, then on or off, then
// notices and modes, so the list starts with what needs attention.
void cSnmpRedaruCrate::generateChannelBadges(const cDeviceProperty& row,
                                             std::vector<cDeviceProperty>& badges,
                                             const cDataTreeOptions&, bool) const {
  const unsigned x = row.channelIndex;
  cDeviceProperty entry;
  // A channel without a status cell reads as 0, which clears all bits below and leads to the off
  // badge.
  const unsigned s = exactLookUp(type_status, x, entry) ? static_cast<unsigned>(entry.integerValue) : 0;
  const cOutput* output = findChannelFromChannelIndex(x);
  // An unknown channel is treated as belonging to the other family; the pointer may be null from
  // here on, so it needs a test before each use.
  const bool q = output != nullptr && output->flagIsQuarn;
  auto bit = [&](unsigned n) { return checkBitIsSet(s, n); };
  if (bit(1)) pushBadge(badges, type_channel_status_external_inhibit_detected, kError);
  if (bit(2)) pushBadge(badges, type_channel_status_sense_voltage_below_minimum, kError);
  if (bit(3)) pushBadge(badges, type_channel_status_max_sense_voltage_exceeded, kError);
  // The same bit has a different meaning in each family, so only the label changes: for bit 4, a
  // voltage limit with q set, and the terminal voltage otherwise. Bits 5 and 10 work the same way.
  if (bit(4))
    pushBadge(badges,
              q ? type_channel_status_voltage_limit_exceeded : type_channel_status_max_terminal_voltage_exceeded,
              kError);
  if (bit(5))
    pushBadge(badges, q ? type_channel_status_current_trip_occurred : type_channel_status_max_current_exceeded,
              kError);
  if (bit(6)) pushBadge(badges, type_channel_status_maximum_temperature_exceeded, kError);
  if (bit(7)) pushBadge(badges, type_channel_status_maximum_load_power_exceeded, kError);
  // Here the source differs, not just the label. With q set, bit 14 reports the emergency off;
  // otherwise the flag held in the output does, and bit 14 is ignored. The null test covers
  // channels that have no output entry.
  if (q ? bit(14) : (output != nullptr && output->flagSoftwareEmergencyOff))
    pushBadge(badges, q ? type_channel_status_emergency_off_260 : type_channel_status_emergency_off,
              kError);
  if (bit(18)) pushBadge(badges, type_channel_status_vbound_exceeded, kError);
  if (bit(19)) pushBadge(badges, type_channel_status_current_limit_exceeded_271, kError);
  // One of the two is pushed for each channel, including one whose status is missing.
  if (bit(0)) pushBadge(badges, type_channel_status_on, kOn);
  else pushBadge(badges, type_channel_control_off, kOff);
  if (bit(9)) pushBadge(badges, type_channel_status_timeout_occurred, kNotice);
  if (bit(11)) pushBadge(badges, type_channel_status_ramping_up, kNotice);
  if (bit(12)) pushBadge(badges, type_channel_status_ramping_down, kNotice);
  if (bit(10))
    pushBadge(badges,
              q ? type_channel_status_constant_current_mode_254 : type_channel_status_constant_current_mode,
              kMode);
  if (bit(13)) pushBadge(badges, type_channel_status_kill_enabled, kMode);
  if (bit(15)) pushBadge(badges, type_channel_status_fine_adjustment_active, kMode);
  if (bit(16)) pushBadge(badges, type_channel_status_constant_voltage_mode, kMode);
  if (bit(17)) pushBadge(badges, type_channel_status_low_current_measurement_range, kMode);
}

// --- tool tips ---

std::string cSnmpRedaruCrate::deviceVirtualGenerateToolTip(const cDeviceProperty& row,
                                                           const cDataTreeOptions& options) {
  // Held for the whole call, since the helpers read modules and tree cells without locking. Rows
  // of other types get an empty tip.
  cOxScopedLock lock(mMutex);
  switch (static_cast<int>(row.type)) {
    case type_crate: return generateCrateToolTip(row, options);
    case type_module: return generateSlotToolTip(row, options);
    case type_channel: return generateChannelToolTip(row, options);
    default: return {};
  }
}

// Builds the tip line by line and leaves out whatever the module does not provide. The status
// comes last and has no newline after it, so the tip does not end in an empty line.
std::string cSnmpRedaruCrate::generateSlotToolTip(const cDeviceProperty& row,
                                                  const cDataTreeOptions& options) const {
  const unsigned s = row.slotIndex;
  if (!hasModule(s)) return {};
  const cModule& module = modules[s];
  std::string tip;
  if (options.toolTipName) tip += "Name: " + module.moduleType + "\n";
  // Slot numbers are stored from 1 but shown from 0: a stored 3 reads "Slot: 2". A stored 0 or a
  // value above 999999 drops the line instead of showing a meaningless number.
  if (module.slotNumber >= 1 && module.slotNumber <= 999999)
    tip += "Slot: " + std::to_string(module.slotNumber - 1) + "\n";
  if (!module.serialNumber.empty()) tip += "Serial Number: " + module.serialNumber + "\n";
  if (!module.firmwareRelease.empty()) tip += "Firmware: " + module.firmwareRelease + "\n";
  // Expects the index into modules, not the slotNumber printed above.
  tip += "Status: " + computeModuleStatusAsString(s);
  return tip;
}

// Collects the lines first and joins them afterwards, because any of the three may be missing and
// no stray line break should remain.
std::string cSnmpRedaruCrate::generateChannelToolTip(const cDeviceProperty& row,
                                                     const cDataTreeOptions& options) const {
  const unsigned x = row.channelIndex;
  const int k = findOutputIndexInModule(x);
  const int m = findModuleIndexForOutput(x);
  std::vector<std::string> lines;
  // The name uses the position within the module rather than the crate-wide channel index. A
  // negative position means that the channel was not found, and the line is then left out.
  if (options.toolTipName && k >= 0 && k <= 9999) lines.push_back("Name: Channel " + std::to_string(k));
  if (m >= 0) lines.push_back("Module: " + modules[static_cast<size_t>(m)].getModuleName());
  cDeviceProperty status;
  if (lookUp(type_status, x, status)) {
    // Puts the requested channel into the found row before conversion, so the converter sees which
    // channel the status word belongs to.
    status.channelIndex = x;
    lines.push_back("Status: " + convertToChannelStatusString(status));
  }
  std::string tip;
  // The break goes in front of every line but the first, so a single line has none.
  for (size_t i = 0; i < lines.size(); ++i) tip += (i == 0 ? "" : "\n") + lines[i];
  return tip;
}

// --- flags and menus ---

bool cSnmpRedaruCrate::deviceVirtualGetDeviceFlags(const cDeviceProperty& row,
                                                   device::cDeviceFlags& flags) {
  const int t = static_cast<int>(row.type);
  // Rows of any other type leave flags as the caller passed them.
  if (t != type_crate && t != type_module && t != type_channel) return false;
  flags = mDeviceFlags;
  if (t == type_crate || t == type_module) {
    // The comparison is evaluated first and its result goes to both flags: true for a crate, false
    // for a module.
    flags.switchChannelOn = flags.switchChannelOff = t == type_crate;
    flags.flag5 = flags.flag6 = flags.flag7 = flags.showSettings = true;
    flags.flag11 = flags.flag12 = true;
    return true;
  }
  // A channel starts from the same copy but does not set flags 11 and 12, which keep their values
  // from mDeviceFlags.
  flags.isCrate = flags.switchChannelOn = flags.switchChannelOff = true;
  flags.flag5 = flags.flag6 = flags.flag7 = flags.showSettings = true;
  const unsigned x = row.channelIndex;
  const unsigned n = numberOfOutputs;
  // Takes channels as running from 1 to n. With n = 8, channel 1 gets just next, channel 8 just
  // previous, and channel 5 both. Index 0 gets neither.
  if (x >= 1 && x < n) flags.showNextChannel = true;
  if (x >= 2 && x <= n) flags.showPreviousChannel = true;
  return true;
}

bool cSnmpRedaruCrate::deviceVirtualGetDeviceMenu(const cDeviceProperty& row,
                                                  device::cDeviceMenuEntry& menu,
                                                  const device::cDeviceMenuOptions& options) {
  cOxScopedLock lock(mMutex);
  // Old entries go first, as the builders only append. This happens before the type is checked, so
  // an unsupported row returns false with an emptied menu.
  menu.subEntries.clear();
  switch (static_cast<int>(row.type)) {
    case type_crate: return getCrateDeviceMenu(row, menu, options);
    case type_module: return getModuleDeviceMenu(row, menu, options);
    case type_channel: return getChannelDeviceMenu(row, menu, options);
    default: return false;
  }
}

// Serves two menus: the compact device-action menu when options.forToolBar is set, and the full
// one otherwise. They differ in the switch entries, the all-channels entries and the last block.
bool cSnmpRedaruCrate::getCrateDeviceMenu(const cDeviceProperty&, device::cDeviceMenuEntry& menu,
                                          const device::cDeviceMenuOptions& options) const {
  const bool actions = options.forToolBar;  // the device-action menu
  // Stays 0 if the tree has no main switch cell, so the crate is then offered as one that is off.
  int v = 0;
  cDeviceProperty mainSwitch;
  if (snmpTree.find(type_main_switch, mainSwitch)) v = static_cast<int>(mainSwitch.integerValue);
  // The action menu drops the entry for the state already reached: v = 1 leaves just "Switch Crate
  // Off", v = 0 just "Switch Crate On". A negative v keeps both. The full menu has both entries in
  // any case and expresses the state through their flags.
  if (!(actions && v > 0)) menu.pushEntry(type_switch_crate_on, "Switch Crate On", v <= 0, v > 0, true);
  if (!(actions && v == 0)) menu.pushEntry(type_switch_crate_off, "Switch Crate Off", v != 0, v == 0, true);
  menu.pushEntry(type_clear_events_of_all_modules, "Clear Events", true, false, false);
  if (!actions) {
    menu.pushEntry(type_switch_all_channels_on, "Switch All Channels On", true, false, false);
    menu.pushEntry(type_switch_all_channels_off, "Switch All Channels Off", true, false, false);
  }
  menu.pushEntry(type_emergency_off_of_all_channels, "Emergency Off", true, false, false);
  menu.pushEntry(type_clear_emergency_of_all_channels, "Clear Emergency", true, false, false);
  bool anyQuarn = false;
  // One such module is enough. The submenu below is added even if there is none, and its four
  // entries then receive false.
  for (const cModule& module : modules) anyQuarn = anyQuarn || module.flagIsQuarn;
  // The submenu is filled through this reference before anything else is pushed to menu. Keep that
  // order, so that the code does not depend on the reference outliving a later push.
  device::cDeviceMenuEntry& hv = menu.pushSubEntry("High Voltage Modules", type_high_voltage_modules_submenu);
  hv.pushEntry(type_enable_fine_adjust_of_all_modules, "Enable Fine Adjust", anyQuarn, false, false);
  hv.pushEntry(type_disable_fine_adjust_of_all_modules, "Disable Fine Adjust", anyQuarn, false, false);
  hv.pushEntry(type_enable_kill_of_all_modules, "Enable Kill", anyQuarn, false, false);
  hv.pushEntry(type_disable_kill_of_all_modules, "Disable Kill", anyQuarn, false, false);
  if (actions) {
    device::cDeviceMenuEntry& profile = menu.pushSubEntry("Save And Restore Profile", type_profile_submenu);
    profile.pushEntry(type_save_profile_entry, "Save Profile", true, false, false);
    profile.pushEntry(type_restore_profile_entry, "Restore Profile", true, false, false);
  } else {
    menu.pushEntry(type_snmp_walk, "SNMP Walk (Debug)", true, false, false);
  }
  return true;
}

// The entries for all channels use the same types as in the crate menu, so the type alone does not
// tell whether a crate or a module was meant; the row has to. Clearing events does have a type of
// its own here.
bool cSnmpRedaruCrate::getModuleDeviceMenu(const cDeviceProperty&, device::cDeviceMenuEntry& menu,
                                           const device::cDeviceMenuOptions& options) const {
  menu.pushEntry(type_module_clear_events, "Clear Events", true, false, false);
  if (!options.forToolBar) {
    menu.pushEntry(type_switch_all_channels_on, "Switch All Channels On", true, false, false);
    menu.pushEntry(type_switch_all_channels_off, "Switch All Channels Off", true, false, false);
  }
  menu.pushEntry(type_emergency_off_of_all_channels, "Emergency Off", true, false, false);
  menu.pushEntry(type_clear_emergency_of_all_channels, "Clear Emergency", true, false, false);
  if (options.forToolBar) {
    device::cDeviceMenuEntry& profile = menu.pushSubEntry("Save And Restore Profile", type_profile_submenu);
    profile.pushEntry(type_save_profile_entry, "Save Profile", true, false, false);
    profile.pushEntry(type_restore_profile_entry, "Restore Profile", true, false, false);
  }
  return true;
}

bool cSnmpRedaruCrate::getChannelDeviceMenu(const cDeviceProperty& row,
                                            device::cDeviceMenuEntry& menu,
                                            const device::cDeviceMenuOptions&) const {
  cDeviceProperty status;
  // The two switch entries need a known state, so they are left out when the channel has no status
  // cell. The three entries further down do not depend on it.
  if (exactLookUp(type_status, row.channelIndex, status)) {
    const bool on = checkBitIsSet(static_cast<unsigned>(status.integerValue), 0);
    // Bit 0 is the same on bit that the badges use. It goes to one entry as it is and to the other
    // inverted, so exactly one of them reflects the present state.
    menu.pushEntry(type_switch_channel_on, "Switch Channel On", true, on, true);
    menu.pushEntry(type_switch_channel_off, "Switch Channel Off", true, !on, true);
  }
  menu.pushEntry(type_channel_clear_events, "Clear Events", true, false, false);
  menu.pushEntry(type_channel_emergency_off, "Emergency Off", true, false, false);
  menu.pushEntry(type_channel_clear_emergency, "Clear Emergency", true, false, false);
  return true;
}

}  // namespace ox3
