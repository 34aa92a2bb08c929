// Badges, tool tips, device flags and context menus of a crate.
#include "base/cOxMutex.h"
#include "devices/snmp/cSnmpRedaruCrate.h"
#include "devices/snmp/snmpTypeNumbers.h"

namespace ox3 {

using namespace deviceProperty;

using snmp::pt;

namespace {

constexpr int kError = 29;
constexpr int kNotice = 30;
constexpr int kMode = 31;
constexpr int kOff = 32;

void pushBadge(std::vector<cDeviceProperty>& badges, int32_t type, int code) {
  cDeviceProperty row;
  row.type = pt(type);
  row.status = snmp::st(code);
  badges.push_back(std::move(row));
}

}  // namespace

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
  if (!hasModule(row.slotIndex)) return;
  const cModule& module = modules[row.slotIndex];
  if (module.flagIsQuarn) generateModuleBadgesHv(row, badges, options, connected);
  else generateModuleBadgesLv(module, row, badges, options, connected);
}

void cSnmpRedaruCrate::generateCrateBadges(const cDeviceProperty&,
                                           std::vector<cDeviceProperty>& badges,
                                           const cDataTreeOptions&) const {
  if (!mFlagConnected || mDeviceStatus == deviceProperty::status_connecting) {
    cDeviceProperty connecting;
    connecting.text = "Connecting";
    connecting.status = snmp::st(kError);
    badges.push_back(std::move(connecting));
    return;
  }
  cDeviceProperty status;
  if (!snmpTree.find(type_crate_status, status)) return;
  const unsigned v = static_cast<unsigned>(status.integerValue);
  auto bit = [&](unsigned n) { return checkBitIsSet(v, n); };
  const std::pair<unsigned, int32_t> errors[] = {{1, 353}, {2, 354},  {3, 355},  {4, 356},
                                                 {5, 357}, {8, 360},  {10, 362}, {11, 363},
                                                 {12, 364}, {13, 365}};
  for (const auto& [n, type] : errors)
    if (bit(n)) pushBadge(badges, type, kError);
  if (bit(0)) pushBadge(badges, 352, 8);
  else pushBadge(badges, 444, kOff);
  if (bit(9)) pushBadge(badges, 361, kNotice);
}

void cSnmpRedaruCrate::generateModuleBadgesHv(const cDeviceProperty& row,
                                              std::vector<cDeviceProperty>& badges,
                                              const cDataTreeOptions&, bool) const {
  const unsigned slot = hasModule(row.slotIndex)
                            ? static_cast<unsigned>(modules[row.slotIndex].slotNumber)
                            : static_cast<unsigned>(-1);
  cDeviceProperty statusEntry, eventEntry;
  const unsigned s = lookUp(type_module_status, slot, statusEntry)
                         ? static_cast<unsigned>(statusEntry.integerValue) : 0;
  const unsigned e = lookUp(type_event_status, slot, eventEntry)
                         ? static_cast<unsigned>(eventEntry.integerValue) : 0;
  auto sBit = [&](unsigned n) { return checkBitIsSet(s, n); };
  auto eBit = [&](unsigned n) { return checkBitIsSet(e, n); };
  if (eBit(0)) pushBadge(badges, 426, kError);
  if (sBit(4)) pushBadge(badges, 276, kError);
  else if (eBit(4)) pushBadge(badges, 428, kError);
  if (!sBit(14)) pushBadge(badges, 285, kError);
  else if (eBit(14)) pushBadge(badges, 434, kError);
  if (!sBit(13)) pushBadge(badges, 284, kError);
  else if (eBit(13)) pushBadge(badges, 432, kError);
  if (!sBit(12)) pushBadge(badges, 283, kError);
  if (eBit(5)) pushBadge(badges, 429, kError);
  if (!sBit(10)) pushBadge(badges, 281, kError);
  else if (eBit(10)) pushBadge(badges, 431, kError);
  if (sBit(11)) pushBadge(badges, 282, kError);
  if (!sBit(8)) pushBadge(badges, 279, kError);
  if (sBit(3)) pushBadge(badges, 275, 8);
  if (sBit(15)) pushBadge(badges, 286, kMode);
  if (sBit(0)) pushBadge(badges, 273, kMode);
  if (sBit(2)) pushBadge(badges, 274, kNotice);
  if (sBit(6)) pushBadge(badges, 278, kNotice);
  if (!sBit(9)) pushBadge(badges, 280, kNotice);
}

void cSnmpRedaruCrate::generateModuleBadgesLv(const cModule& module, const cDeviceProperty&,
                                              std::vector<cDeviceProperty>& badges,
                                              const cDataTreeOptions&, bool) const {
  const unsigned w = module.statusSummary;
  auto bit = [&](unsigned n) { return checkBitIsSet(w, n); };
  for (unsigned n = 1; n <= 7; ++n)
    if (bit(n)) pushBadge(badges, static_cast<int32_t>(296 + n), kError);
  if (module.flagSoftwareEmergencyOff) pushBadge(badges, 308, kError);
  if (bit(0)) pushBadge(badges, 296, 8);
  else pushBadge(badges, 444, kOff);
  if (bit(9)) pushBadge(badges, 304, kNotice);
  if (bit(11)) pushBadge(badges, 306, kNotice);
  if (bit(12)) pushBadge(badges, 307, kNotice);
  if (bit(10)) pushBadge(badges, 305, kMode);
}

void cSnmpRedaruCrate::generateChannelBadges(const cDeviceProperty& row,
                                             std::vector<cDeviceProperty>& badges,
                                             const cDataTreeOptions&, bool) const {
  const unsigned x = row.channelIndex;
  cDeviceProperty entry;
  const unsigned s = exactLookUp(type_status, x, entry) ? static_cast<unsigned>(entry.integerValue) : 0;
  const cOutput* output = findChannelFromChannelIndex(x);
  const bool q = output != nullptr && output->flagIsQuarn;
  auto bit = [&](unsigned n) { return checkBitIsSet(s, n); };
  if (bit(1)) pushBadge(badges, 243, kError);
  if (bit(2)) pushBadge(badges, 245, kError);
  if (bit(3)) pushBadge(badges, 246, kError);
  if (bit(4)) pushBadge(badges, q ? 272 : 247, kError);
  if (bit(5)) pushBadge(badges, q ? 248 : 249, kError);
  if (bit(6)) pushBadge(badges, 250, kError);
  if (bit(7)) pushBadge(badges, 251, kError);
  if (q ? bit(14) : (output != nullptr && output->flagSoftwareEmergencyOff))
    pushBadge(badges, q ? 260 : 259, kError);
  if (bit(18)) pushBadge(badges, 269, kError);
  if (bit(19)) pushBadge(badges, 271, kError);
  if (bit(0)) pushBadge(badges, 235, 8);
  else pushBadge(badges, 444, kOff);
  if (bit(9)) pushBadge(badges, 252, kNotice);
  if (bit(11)) pushBadge(badges, 256, kNotice);
  if (bit(12)) pushBadge(badges, 257, kNotice);
  if (bit(10)) pushBadge(badges, q ? 254 : 253, kMode);
  if (bit(13)) pushBadge(badges, 258, kMode);
  if (bit(15)) pushBadge(badges, 261, kMode);
  if (bit(16)) pushBadge(badges, 262, kMode);
  if (bit(17)) pushBadge(badges, 263, kMode);
}

// --- tool tips ---

std::string cSnmpRedaruCrate::deviceVirtualGenerateToolTip(const cDeviceProperty& row,
                                                           const cDataTreeOptions& options) {
  cOxScopedLock lock(mMutex);
  switch (static_cast<int>(row.type)) {
    case type_crate: return generateCrateToolTip(row, options);
    case type_module: return generateSlotToolTip(row, options);
    case type_channel: return generateChannelToolTip(row, options);
    default: return {};
  }
}

std::string cSnmpRedaruCrate::generateSlotToolTip(const cDeviceProperty& row,
                                                  const cDataTreeOptions& options) const {
  const unsigned s = row.slotIndex;
  if (!hasModule(s)) return {};
  const cModule& module = modules[s];
  std::string tip;
  if (options.toolTipName) tip += "Name: " + module.moduleType + "\n";
  if (module.slotNumber >= 1 && module.slotNumber <= 999999)
    tip += "Slot: " + std::to_string(module.slotNumber - 1) + "\n";
  if (!module.serialNumber.empty()) tip += "Serial Number: " + module.serialNumber + "\n";
  if (!module.firmwareRelease.empty()) tip += "Firmware: " + module.firmwareRelease + "\n";
  tip += "Status: " + computeModuleStatusAsString(s);
  return tip;
}

std::string cSnmpRedaruCrate::generateChannelToolTip(const cDeviceProperty& row,
                                                     const cDataTreeOptions& options) const {
  const unsigned x = row.channelIndex;
  const int k = findOutputIndexInModule(x);
  const int m = findModuleIndexForOutput(x);
  std::vector<std::string> lines;
  if (options.toolTipName && k >= 0 && k <= 9999) lines.push_back("Name: Channel " + std::to_string(k));
  if (m >= 0) lines.push_back("Module: " + modules[static_cast<size_t>(m)].getModuleName());
  cDeviceProperty status;
  if (lookUp(type_status, x, status)) {
    status.channelIndex = x;
    lines.push_back("Status: " + convertToChannelStatusString(status));
  }
  std::string tip;
  for (size_t i = 0; i < lines.size(); ++i) tip += (i == 0 ? "" : "\n") + lines[i];
  return tip;
}

// --- flags and menus ---

bool cSnmpRedaruCrate::deviceVirtualGetDeviceFlags(const cDeviceProperty& row,
                                                   device::cDeviceFlags& flags) {
  const int t = static_cast<int>(row.type);
  if (t != type_crate && t != type_module && t != type_channel) return false;
  flags = mDeviceFlags;
  if (t == type_crate || t == type_module) {
    flags.switchChannelOn = flags.switchChannelOff = t == type_crate;
    flags.flag5 = flags.flag6 = flags.flag7 = flags.showSettings = true;
    flags.flag11 = flags.flag12 = true;
    return true;
  }
  flags.isCrate = flags.switchChannelOn = flags.switchChannelOff = true;
  flags.flag5 = flags.flag6 = flags.flag7 = flags.showSettings = true;
  const unsigned x = row.channelIndex;
  const unsigned n = numberOfOutputs;
  if (x >= 1 && x < n) flags.showNextChannel = true;
  if (x >= 2 && x <= n) flags.showPreviousChannel = true;
  return true;
}

bool cSnmpRedaruCrate::deviceVirtualGetDeviceMenu(const cDeviceProperty& row,
                                                  device::cDeviceMenuEntry& menu,
                                                  const device::cDeviceMenuOptions& options) {
  cOxScopedLock lock(mMutex);
  menu.subEntries.clear();
  switch (static_cast<int>(row.type)) {
    case type_crate: return getCrateDeviceMenu(row, menu, options);
    case type_module: return getModuleDeviceMenu(row, menu, options);
    case type_channel: return getChannelDeviceMenu(row, menu, options);
    default: return false;
  }
}

bool cSnmpRedaruCrate::getCrateDeviceMenu(const cDeviceProperty&, device::cDeviceMenuEntry& menu,
                                          const device::cDeviceMenuOptions& options) const {
  const bool actions = options.forToolBar;  // the device-action menu
  int v = 0;
  cDeviceProperty mainSwitch;
  if (snmpTree.find(type_main_switch, mainSwitch)) v = static_cast<int>(mainSwitch.integerValue);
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
  for (const cModule& module : modules) anyQuarn = anyQuarn || module.flagIsQuarn;
  device::cDeviceMenuEntry& hv = menu.pushSubEntry("High Voltage Modules", pt(156));
  hv.pushEntry(type_enable_fine_adjust_of_all_modules, "Enable Fine Adjust", anyQuarn, false, false);
  hv.pushEntry(type_disable_fine_adjust_of_all_modules, "Disable Fine Adjust", anyQuarn, false, false);
  hv.pushEntry(type_enable_kill_of_all_modules, "Enable Kill", anyQuarn, false, false);
  hv.pushEntry(type_disable_kill_of_all_modules, "Disable Kill", anyQuarn, false, false);
  if (actions) {
    device::cDeviceMenuEntry& profile = menu.pushSubEntry("Save And Restore Profile", pt(155));
    profile.pushEntry(pt(157), "Save Profile", true, false, false);
    profile.pushEntry(pt(158), "Restore Profile", true, false, false);
  } else {
    menu.pushEntry(pt(130), "SNMP Walk (Debug)", true, false, false);
  }
  return true;
}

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
    device::cDeviceMenuEntry& profile = menu.pushSubEntry("Save And Restore Profile", pt(155));
    profile.pushEntry(pt(157), "Save Profile", true, false, false);
    profile.pushEntry(pt(158), "Restore Profile", true, false, false);
  }
  return true;
}

bool cSnmpRedaruCrate::getChannelDeviceMenu(const cDeviceProperty& row,
                                            device::cDeviceMenuEntry& menu,
                                            const device::cDeviceMenuOptions&) const {
  cDeviceProperty status;
  if (exactLookUp(type_status, row.channelIndex, status)) {
    const bool on = checkBitIsSet(static_cast<unsigned>(status.integerValue), 0);
    menu.pushEntry(type_switch_channel_on, "Switch Channel On", true, on, true);
    menu.pushEntry(type_switch_channel_off, "Switch Channel Off", true, !on, true);
  }
  menu.pushEntry(type_channel_clear_events, "Clear Events", true, false, false);
  menu.pushEntry(type_channel_emergency_off, "Emergency Off", true, false, false);
  menu.pushEntry(type_channel_clear_emergency, "Clear Emergency", true, false, false);
  return true;
}

}  // namespace ox3
