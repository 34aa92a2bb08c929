// Context menus of the device tree and the commands they run.
#include <cmath>

#include "app/core/cZelGuiMainData.h"
#include "app/views/cZelMainTreeGrid.h"
#include "devices/livedata/cOxWpDataPlugin.h"
#include "devices/model/cDevice.h"
#include "devices/zel/cCurveDefinition.h"
#include "gui/treegrid/wxTreeGridDataWindowImpl.h"

using ox3::cDevice;
using ox3::cDeviceProperty;
using ox3::cOxMenuEntry;
using zelMainTreeGrid::cTreeRow;

namespace {

enum : long {
  kRemove = 21112,
  kSwitchOffItem = 21113,
  kSwitchOnItem = 21114,
  kDetails = 21115,
  kStatusItem = 21116,
  kAdd = 21117,
  kClearEvents = 21120,
  kSettings = 21121,
  kAllOn = 21122,
  kAllOff = 21123,
  kAllClearEvents = 21124,
  kEmergencyOff = 21125,
  kClearEmergency = 21126,
  kAllEmergencyOff = 21127,
  kAllClearEmergency = 21128,
  kReset = 21129,
  kShowCurve = 21130,
  kClearCurve = 21131,
  kPolarity = 21132,
  kPositive = 21133,
  kNegative = 21134,
  kOutputModes = 22100,
  kFirstOutputMode = 22101,
  kLastOutputMode = 22116,
  kFirstDeviceEntry = 22333,
};

namespace property = ox3::deviceProperty;

void pushCheck(cOxMenuEntry& menu, long id, const std::string& label, bool current) {
  // The current choice is shown checked and cannot be chosen again.
  menu.items.emplace_back(id, ox3::oxMenuEntry::check_item, label, current, !current, 0);
}

// Rows of live values with one curve, and rows of a family of curves.
bool showsOneCurve(int type) {
  return (type >= property::type_module_temperature_live && type <= property::type_module_supply_minus_24v_live) ||
         (type >= property::type_output_voltage_live && type <= property::type_output_power_live_78);
}

bool showsCurves(int type) {
  return type >= property::type_voltage_curves && type <= property::type_temperature_curves;
}

// The crate's own entries, after its details, settings and removal.
void pushCrateItems(cOxMenuEntry& menu, cDevice& device, const ox3::device::cDeviceFlags& flags,
                    const std::string& word) {
  if (flags.flag16) menu.pushItem(kReset, "Reset " + word);
  if (flags.switchChannelOn) {
    cDeviceProperty onOff;
    onOff.type = property::type_crate_main_switch;
    device.deviceVirtualUpdateData(onOff);
    int value = 0;
    onOff.getValueAsInteger(value);
    menu.pushItem(kSwitchOnItem, "Switch " + word + " On", value == 0);
    if (flags.switchChannelOff) menu.pushItem(kSwitchOffItem, "Switch " + word + " Off", value != 0);
  }
  if (flags.flag5) menu.pushItem(kClearEvents, "Clear " + word + " Events");
  menu.pushSeparator();
  if (flags.flag11) menu.pushItem(kAllOn, "Switch All Channels On");
  if (flags.flag12) menu.pushItem(kAllOff, "Switch All Channels Off");
  if (flags.flag13) menu.pushItem(kAllClearEvents, "Clear All Channels Events");
  if (flags.flag14) menu.pushItem(kAllEmergencyOff, "Emergency Off For All Channels");
  if (flags.flag15) menu.pushItem(kAllClearEmergency, "Clear Emergency For All Channels");
}

void pushModuleItems(cOxMenuEntry& menu, const ox3::device::cDeviceFlags& flags, bool inDialog) {
  if (inDialog) menu.pushItem(kSettings, "Show Settings");
  if (flags.flag5) menu.pushItem(kClearEvents, "Clear Events");
  if (flags.flag11) menu.pushItem(kAllOn, "Switch All Channels On");
  if (flags.flag12) menu.pushItem(kAllOff, "Switch All Channels Off");
  if (flags.flag14) menu.pushItem(kAllEmergencyOff, "Emergency Off For All Channels");
  if (flags.flag15) menu.pushItem(kAllClearEmergency, "Clear Emergency For All Channels");
}

void pushChannelItems(cOxMenuEntry& menu, const ox3::device::cDeviceFlags& flags, int status, bool inDialog) {
  if (inDialog) menu.pushItem(kSettings, "Show Channel Settings");
  menu.pushSeparator();
  if (flags.switchChannelOn)
    menu.pushItem(kSwitchOnItem, "Switch Channel On", status != property::status_switched_on);
  if (flags.switchChannelOff)
    menu.pushItem(kSwitchOffItem, "Switch Channel Off", status != property::status_switched_off);
  if (static_cast<uint32_t>(flags.outputPolarity) <= 9) {
    cOxMenuEntry head(kPolarity, ox3::oxMenuEntry::sub_menu, "Polarity", false, true, 0);
    pushCheck(head, kPositive, "Positive", flags.outputPolarity == 1);
    pushCheck(head, kNegative, "Negative", flags.outputPolarity != 1);
    menu.items.push_back(head);
  }
  const auto modes = flags.outputModeNames.size();
  if (static_cast<uint32_t>(flags.outputModeIndex) < modes) {
    cOxMenuEntry head(kOutputModes, ox3::oxMenuEntry::sub_menu, "Output Modes", false, true, 0);
    for (size_t i = 0; i < modes && kFirstOutputMode + static_cast<long>(i) <= kLastOutputMode; ++i)
      pushCheck(head, kFirstOutputMode + static_cast<long>(i), flags.outputModeNames[i],
                static_cast<size_t>(flags.outputModeIndex) == i);
    menu.items.push_back(head);
  }
  if (flags.flag5) menu.pushItem(kClearEvents, "Clear Channel Events");
  if (flags.flag6) menu.pushItem(kEmergencyOff, "Emergency Off");
  if (flags.flag7) menu.pushItem(kClearEmergency, "Clear Emergency");
}

}  // namespace

void cZelMainTreeGrid::buildContextMenu(unsigned row, cOxMenuEntry& menu) {
  menu = cOxMenuEntry();
  deviceMenu_.clear();
  menuDevice_ = nullptr;
  menuRow_ = row;
  menuIdentity_.clear();
  const cTreeRow* r = getBrowserRow(row);
  if (r == nullptr) return;
  menuIdentity_ = *r;
  menuDevice_ = data_.findCrate(r->crateIndex);
  const int type = r->type;

  if (pageType_ == zel::page_connect_dialog || pageType_ == zel::page_connections) {
    if (type == property::type_crate && menuDevice_ != nullptr && r->status == property::status_identified)
      menu.pushItem(kAdd, "Add To Controlled Devices");
    return;
  }
  if (pageType_ != zel::page_hardware_browser) return;
  if (showsOneCurve(type)) {
    menu.pushItem(kShowCurve, "Show Curve");
    return;
  }
  if (showsCurves(type)) {
    menu.pushItem(kShowCurve, "Show Curves");
    return;
  }
  if ((type != property::type_crate && type != property::type_module && type != property::type_channel) ||
      menuDevice_ == nullptr)
    return;
  cDevice& device = *menuDevice_;
  ox3::device::cDeviceFlags flags;
  flags.clear();
  flags.requestChannelValues = 1;
  device.deviceVirtualGetDeviceFlags(*r, flags);
  const bool ownMenu = device.deviceVirtualGetDeviceMenu(*r, deviceMenu_.mRoot, menuOptions_);
  const bool inDialog = data_.checkIfDeviceSettingsAreShownInDialog();

  if (type == property::type_crate) {
    const std::string word = flags.isCrate ? "Crate" : flags.crateRow ? "Connection" : "Device";
    menu.pushItem(kDetails, "Show " + word + " Details");
    if (ownMenu) {
      menu.pushItem(kRemove, "Remove " + word, !device.lockAndGetFlagVetoClosingOfDevice());
      deviceMenu_.createContextMenu(*r, menu, kFirstDeviceEntry);
      return;
    }
    if (inDialog) menu.pushItem(kSettings, "Show " + word + " Settings");
    menu.pushItem(kRemove, "Remove " + word);
    pushCrateItems(menu, device, flags, word);
    return;
  }
  const bool module = type == property::type_module;
  menu.pushItem(kDetails, module ? "Show Module Details" : "Show Channel Details");
  if (ownMenu)
    deviceMenu_.createContextMenu(*r, menu, kFirstDeviceEntry);
  else if (module)
    pushModuleItems(menu, flags, inDialog);
  else
    pushChannelItems(menu, flags, r->status, inDialog);
}

void cZelMainTreeGrid::treeGridVirtualContextMenu(unsigned, unsigned row, unsigned) {
  cOxMenuEntry menu;
  buildContextMenu(row, menu);
  if (menu.items.empty()) return;
  int chosen = 0;
  if (showPopupMenuDialog(menu, chosen) && chosen != 0) on_commandEvent(chosen);
}

cTreeRow* cZelMainTreeGrid::menuRow() {
  // A tick may have rebuilt the rows while the menu was open: act only on
  // the row the menu was opened for.
  cTreeRow* r = getBrowserRow(menuRow_);
  if (r == nullptr || r->type != menuIdentity_.type || r->crateIndex != menuIdentity_.crateIndex ||
      r->slotIndex != menuIdentity_.slotIndex || r->channelIndex != menuIdentity_.channelIndex)
    return nullptr;
  return r;
}

void cZelMainTreeGrid::on_commandEvent(long id) {
  if (id == kExpandLastEvent) {
    if (dataWindow != nullptr && getNumberOfExpanders() > 0)
      dataWindow->expanderActivatedByUser(getNumberOfExpanders() - 1);
    return;
  }
  if (id == kStructureChangedEvent) {
    treeGridStructureChanged();
    return;
  }
  const bool rowCommand = (id >= kRemove && id <= kNegative) || (id >= kFirstOutputMode && id <= kLastOutputMode) ||
                          id >= kFirstDeviceEntry;
  if (!rowCommand) return;
  cTreeRow* r = menuRow();
  if (r == nullptr || menuDevice_ == nullptr || data_.findCrate(r->crateIndex) != menuDevice_) return;
  const cDeviceProperty row = *r;
  if (id >= kFirstDeviceEntry)
    runDeviceMenuEntry(id);
  else if (id >= kFirstOutputMode)
    owner_.setOutputMode(row, static_cast<unsigned>(id - kFirstOutputMode));
  else
    runRowCommand(id, row);
}

void cZelMainTreeGrid::runDeviceMenuEntry(long id) {
  cDeviceProperty chosen;
  if (!deviceMenu_.getActionForEvent(id, chosen)) return;
  cZelAction request(chosen.type == property::type_snmp_walk ? zel::act_snmp_walk_request
                                                                    : zel::act_write_device_request,
                     chosen);
  owner_.zelVirtualCallBack(request);
}

void cZelMainTreeGrid::runRowCommand(long id, const cDeviceProperty& row) {
  switch (id) {
    case kRemove: send(zel::act_remove_device, {static_cast<int>(row.crateIndex)}); break;
    case kSwitchOffItem: owner_.switchOff(row); break;
    case kSwitchOnItem: owner_.switchOn(row); break;
    case kDetails:
    case kShowCurve: showDetails(menuRow_); break;
    case kStatusItem: showStatus(menuRow_); break;
    case kAdd: addControlledDevice(menuRow_); break;
    case kClearEvents: owner_.clearEvents(row); break;
    case kSettings: showSettings(menuRow_); break;
    case kAllOn: owner_.switchChannelsOn(row); break;
    case kAllOff: owner_.switchChannelsOff(row); break;
    case kAllClearEvents: owner_.clearChannelEvents(row); break;
    case kEmergencyOff: owner_.emergencyOff(row); break;
    case kClearEmergency: owner_.clearEmergency(row); break;
    case kAllEmergencyOff: owner_.emergencyOffAllChannels(row); break;
    case kAllClearEmergency: owner_.clearEmergencyAllChannels(row); break;
    case kReset: owner_.reset(row); break;
    case kClearCurve: clearCurveData(menuRow_); break;
    case kPositive: owner_.setOutputPolarity(row, 1); break;
    case kNegative: owner_.setOutputPolarity(row, 0); break;
    default: break;
  }
}

void cZelMainTreeGrid::clearCurveData(unsigned row) {
  const cTreeRow* r = getBrowserRow(row);
  cDevice* device = deviceOfRow(row);
  if (r == nullptr || device == nullptr) return;
  std::vector<zel::cCurveDefinition> curves;
  device->deviceVirtualGetAssociatedCurves(*r, curves);
  for (zel::cCurveDefinition& curve : curves) {
    if (curve.mSection == nullptr || curve.mVariableIndex < 0) continue;
    const auto variable = static_cast<unsigned>(curve.mVariableIndex);
    double x = 0.0, y = 0.0;
    if (!curve.mSection->lockAndGetLastValue(variable, x, y)) continue;
    curve.mSection->lockAndClearData(variable);
    // The curve starts again now, without a line back to the old samples.
    curve.mSection->lockAndPushData(variable, x, std::nan(""));
  }
}
