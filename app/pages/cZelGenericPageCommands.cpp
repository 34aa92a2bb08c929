// The device commands of a page's side bar and "Actions" menu: each acts on
// the row selected in the page's spreadsheet, else on what the page shows.
#include "app/core/cZelGuiMainData.h"
#include "app/pages/cZelGenericPage.h"
#include "app/pages/cZelGenericPageImpl.h"
#include "app/pages/zelPageButtonIds.h"
#include "app/views/cZelMainSpreadSheet.h"
#include "app/views/zelMainSpreadSheetKinds.h"
#include "base/cOxLogger.h"
#include "devices/model/cDevice.h"

namespace {

using ox3::cDeviceProperty;
using namespace zelMainSpreadSheet;

// The levels a command takes, as cZelVirtual sends it; the user is told to
// select one of them when the target is another. On a crate a switch is
// its main switch, which not every crate has.
struct cLevelCommand {
  long id;
  const char* name;
  bool crate;
  bool module;
  bool channel;
  bool crateMainSwitch = false;
};

constexpr cLevelCommand kLevelCommands[] = {
    {zelPageButton::button_switch_on, "Switch On", true, false, true, true},
    {zelPageButton::button_switch_off, "Switch Off", true, false, true, true},
    {zelPageButton::menu_emergency_off, "Emergency Off", false, false, true},
    {zelPageButton::menu_clear_emergency, "Clear Emergency", false, false, true},
    {zelPageButton::menu_switch_all_channels_on, "Switch All Channels On", true, true, false},
    {zelPageButton::menu_switch_all_channels_off, "Switch All Channels Off", true, true, false},
    {zelPageButton::menu_clear_all_channel_events, "Clear All Channels Events", true, true, false},
    {zelPageButton::menu_emergency_off_all_channels, "Emergency Off For All Channels", true, true, false},
    {zelPageButton::menu_clear_emergency_all_channels, "Clear Emergency For All Channels", true, true, false},
    {zelPageButton::menu_reset_device, "Reset", true, true, false},
    {zelPageButton::button_clear_events, "Clear Events", true, true, true},
};

const cLevelCommand* levelCommand(long id) {
  for (const cLevelCommand& command : kLevelCommands)
    if (command.id == id) return &command;
  return nullptr;
}

bool takes(const cLevelCommand& command, ox3::deviceProperty::property_type level) {
  switch (level) {
    case kCrate: return command.crate;
    case kModule: return command.module;
    case kChannel: return command.channel;
    default: return false;
  }
}

// "a channel or a crate", the levels in the order a user narrows them.
std::string levelsOf(const cLevelCommand& command) {
  std::string levels;
  const auto add = [&levels](bool taken, const char* level) {
    if (!taken) return;
    levels += levels.empty() ? "a " : " or a ";
    levels += level;
  };
  add(command.channel, "channel");
  add(command.module, "module");
  add(command.crate, "crate");
  return levels;
}

// A crate's row offers switching it on, as the device tree's menu reads
// it, only where the crate has a main switch.
bool hasMainSwitch(ox3::cDevice* crate, const cDeviceProperty& row) {
  ox3::device::cDeviceFlags flags;
  flags.clear();
  return crate != nullptr && crate->deviceVirtualGetDeviceFlags(row, flags) && flags.switchChannelOn;
}

}  // namespace

cDeviceProperty cZelGenericPage::commandTarget() const {
  cDeviceProperty target;
  const cZelMainSpreadSheet* sheet =
      mContents != nullptr && mContents->checkSpreadSheetIsShown() ? mContents->getSpreadSheet() : nullptr;
  const int row = sheet != nullptr ? sheet->getSelectedRow() : -1;
  // A selection cleared by the grid itself tells the spreadsheet nothing.
  if (row >= 0 && static_cast<size_t>(row) < sheet->getRows().size() &&
      sheet->getDataRowIsSelected(static_cast<unsigned>(row))) {
    target = sheet->getRows()[static_cast<size_t>(row)].mRow;
    // A serial or CAN connection's row stands for its crate.
    if (checkIsCrateKind(target.type)) target.type = kCrate;
    return target;
  }
  if (const zel::cPageContents* selection = contents()) selection->convert(target);
  return target;
}

bool cZelGenericPage::targetTakes(long id, const cDeviceProperty& target) {
  const cLevelCommand* command = levelCommand(id);
  if (command == nullptr) return true;
  std::string levels;
  if (!takes(*command, target.type)) {
    levels = levelsOf(*command);
  } else if (target.type == kCrate && command->crateMainSwitch &&
             !hasMainSwitch(mMainData->findCrate(target.crateIndex), target)) {
    cLevelCommand withoutCrate = *command;
    withoutCrate.crate = false;
    levels = levelsOf(withoutCrate) + " here";
  } else {
    return true;
  }
  const std::string text =
      "\"" + std::string(command->name) + "\" acts on " + levels + ": select one in the list. Nothing was sent.";
  cZelAction note(zel::act_status_message_request, text, static_cast<long long>(ox3::oxLogLevel::log_error));
  mCallBack->zelVirtualCallBack(note);
  return false;
}

void cZelGenericPage::switchCommand(long id) {
  if (contents() == nullptr) return;
  const cDeviceProperty target = commandTarget();
  if (!targetTakes(id, target)) return;
  switch (id) {
    case zelPageButton::button_switch_on: switchOn(target); break;
    case zelPageButton::button_switch_off: switchOff(target); break;
    case zelPageButton::menu_emergency_off: emergencyOff(target); break;
    case zelPageButton::menu_clear_emergency: clearEmergency(target); break;
    case zelPageButton::menu_switch_all_channels_on: switchChannelsOn(target); break;
    case zelPageButton::menu_switch_all_channels_off: switchChannelsOff(target); break;
    case zelPageButton::menu_clear_all_channel_events: clearChannelEvents(target); break;
    case zelPageButton::menu_emergency_off_all_channels: emergencyOffAllChannels(target); break;
    case zelPageButton::menu_clear_emergency_all_channels: clearEmergencyAllChannels(target); break;
    default: reset(target); break;
  }
}

void cZelGenericPage::clearEvents() {
  if (mMainData->mFlagUsedInQuarnZozZuzControl || mMainData->mFlagUsedInVorlekControl ||
      !mMainData->checkIfOnlyOverviewIsUsed()) {
    if (contents() == nullptr) return;
    const cDeviceProperty target = commandTarget();
    if (targetTakes(zelPageButton::button_clear_events, target)) cZelVirtual::clearEvents(target);
  } else {
    cZelVirtual::clearEvents(cDeviceProperty(mMainData->mMenuActivationDevice));
  }
}

void cZelGenericPage::confirmVoltageChanges() {
  cDeviceProperty property;
  zel::zel_action_type request = 0;
  if (mMainData->mFlagUsedInQuarnZozZuzControl || !mMainData->checkIfOnlyOverviewIsUsed()) {
    if (contents() == nullptr) return;
    property = commandTarget();
    switch (property.type) {
      case kSystem: request = 203; break;
      case kCrate: request = 206; break;
      case kModule: request = 208; break;
      case kChannel: request = 202; break;
      default: request = 0; break;
    }
  } else {
    property = mMainData->mMenuActivationDevice;
    request = zel::cPageContents().getDeviceUpdateTypeFromProperty(property);
  }
  confirmVoltageChanges(property, request);
}
