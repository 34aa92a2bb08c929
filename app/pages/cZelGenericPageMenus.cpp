#include <memory>

#include "app/core/cZelGuiMainData.h"
#include "app/pages/cZelDeviceSettingsDialog.h"
#include "app/pages/cZelGenericPage.h"
#include "app/pages/cZelGenericPageImpl.h"
#include "devices/model/cDevice.h"
#include "app/pages/zelPageButtonIds.h"

namespace {

constexpr long kMessageFilter = zelPageButton::button_message_filter;
constexpr long kFirstLevel = zelPageButton::menu_first_severity;
constexpr unsigned kLevels = 6;

const char* const kLevelLabels[kLevels] = {
    "Show only Runtime Information Messages",          "Show Information and Fatal Errors",
    "Show Information and all Errors",                 "Show Information, Errors and important Warnings",
    "Show Information, Errors and all Warnings",       "Show all Messages (debug)",
};
// Level 3 keeps the filter's own picture.
constexpr unsigned kLevelBitmaps[kLevels] = {43, 44, 45, 42, 47, 48};

ox3::cDeviceProperty propertyOf(const zel::cPageContents& selection) {
  ox3::cDeviceProperty property;
  selection.convert(property);
  return property;
}

}  // namespace

void cZelGenericPage::createMessageLevelMenu() {
  if (mButtonBar == nullptr) return;
  ox3::cOxMenuEntry menu;
  for (unsigned level = 0; level < kLevels; ++level)
    menu.pushCheckItem(kFirstLevel + level, kLevelLabels[level], false, true);
  mButtonBar->setMenuEvents(kMessageFilter, menu);
  severityLevelChanged(3);
}

void cZelGenericPage::severityLevelChanged(unsigned level) {
  if (mContents != nullptr) {
    cZelAction action(zel::act_message_severity_filter, static_cast<long long>(level));
    mContents->executeAction(action);
  }
  if (mButtonBar == nullptr) return;
  ox3::cOxMenuEntry* menu = mButtonBar->findButtonMenu(kMessageFilter);
  if (menu == nullptr) return;
  menu->uncheckMenuEntries();
  menu->enableMenuAndItems(true);
  menu->checkMenuEntry(kFirstLevel + level, true);
  menu->enableMenuEntry(kFirstLevel + level, false);
  if (level < kLevels) mButtonBar->setItemBitmap(kMessageFilter, kLevelBitmaps[level]);
}

void cZelGenericPage::generateMenu(ox3::cOxMenuEntry& menu) {
  menu.items.clear();
  ox3::device::cDeviceFlags flags;
  fetchDeviceFlags(flags);
  const std::string noun = flags.isCrate ? "Crate" : "Device";
  // Each entry only where the selection's device offers it.
  auto entry = [&menu](bool offered, long id, const std::string& label, bool enabled = true) {
    if (offered) menu.pushItem(id, label, enabled);
  };
  auto channelGroup = [&] {
    entry(flags.flag13, zelPageButton::menu_clear_all_channel_events, "Clear All Channels Events");
    entry(flags.flag6, zelPageButton::menu_emergency_off, "Emergency Off");
    entry(flags.flag7, zelPageButton::menu_clear_emergency, "Clear Emergency");
    entry(flags.flag14, zelPageButton::menu_emergency_off_all_channels,
          "Emergency Off For All Channels");
    entry(flags.flag15, zelPageButton::menu_clear_emergency_all_channels,
          "Clear Emergency For All Channels");
  };
  // By the level the page shows: a crate page moved to one of its channels
  // offers that channel's commands, named as the channel's.
  switch (getPageType()) {
    case zel::page_system:
      entry(flags.confirmVoltageSettings, zelPageButton::button_confirm_voltage_settings,
            "Confirm Voltage Settings For All ZUZ/ZOZ Devices (Start Ramping)");
      break;
    case zel::page_crate:
      entry(flags.flag16, zelPageButton::menu_reset_device, "Reset " + noun);
      entry(flags.switchChannelOn, zelPageButton::button_switch_on, "Switch " + noun + " On",
            buttonEnabled(zelPageButton::button_switch_on));
      entry(flags.switchChannelOff, zelPageButton::button_switch_off, "Switch " + noun + " Off",
            buttonEnabled(zelPageButton::button_switch_off));
      if (!menu.items.empty()) menu.pushSeparator();
      entry(flags.flag11, zelPageButton::menu_switch_all_channels_on, "Switch All Channels On");
      entry(flags.flag12, zelPageButton::menu_switch_all_channels_off, "Switch All Channels Off");
      channelGroup();
      break;
    case zel::page_module:
      entry(flags.flag11, zelPageButton::menu_switch_all_channels_on, "Switch All Channels On",
            buttonEnabled(zelPageButton::button_switch_on));
      entry(flags.flag12, zelPageButton::menu_switch_all_channels_off, "Switch All Channels Off",
            buttonEnabled(zelPageButton::button_switch_off));
      channelGroup();
      break;
    case zel::page_channel:
      entry(flags.switchChannelOn, zelPageButton::button_switch_on, "Switch Channel On",
            buttonEnabled(zelPageButton::button_switch_on));
      entry(flags.switchChannelOff, zelPageButton::button_switch_off, "Switch Channel Off",
            buttonEnabled(zelPageButton::button_switch_off));
      entry(flags.flag6, zelPageButton::menu_emergency_off, "Emergency Off");
      entry(flags.flag7, zelPageButton::menu_clear_emergency, "Clear Emergency");
      break;
    default: break;
  }
}

void cZelGenericPage::showMenu() {
  ox3::cOxMenuEntry menu;
  generateMenu(menu);
  if (menu.items.empty()) return;
  int chosen = 0;
  if (showPopupMenuDialog(menu, chosen) && chosen != 0) on_commandEvent(chosen);
}

void cZelGenericPage::updateMenuActivation() {
  cZelGuiMainData& data = *mMainData;
  data.clearMenuActivationFlags();
  ox3::cDeviceProperty property = data.mMenuActivationDevice;
  ox3::device::cDeviceFlags flags;
  flags.clear();
  if (ox3::cDevice* crate = data.findCrate(property.crateIndex)) {
    crate->deviceVirtualGetDeviceFlags(property, flags);
    crate->deviceVirtualUpdateData(property);
    if (property.type == ox3::deviceProperty::property_type(20)) {
      data.mFlagRemoveDeviceEnabled = true;
      data.mRemoveDeviceLabel = "Remove " + property.text;
    }
  }
  const std::string& label = property.text;
  if (flags.showSettings) {
    data.mFlagShowSettingsEnabled = true;
    if (!label.empty()) data.mShowSettingsLabel = "Show Settings For " + label;
  }
  if (flags.flag5) {
    data.mFlagClearEventsEnabled = true;
    if (!label.empty()) data.mClearEventsLabel = "Clear Events For " + label;
  }
  if (flags.confirmVoltageSettings) {
    data.mFlagConfirmVoltagesEnabled = true;
    if (!label.empty()) data.mConfirmVoltagesLabel = "Confirm Voltage Settings For " + label;
  }
  if (mKind != zel::page_channel) data.mFlagSaveRestoreProfileEnabled = true;
  if (data.mFlagStarted) mCallBack->zelVirtualCallBack(zel::act_menu_device_changed_request);
  if (data.checkIsSinglePageMode() && data.checkToolbarIsShowInDetailsPages()) {
    enableButton(zelPageButton::button_settings, data.mFlagShowSettingsEnabled);
    setTip(zelPageButton::button_settings, data.mShowSettingsLabel);
    enableButton(zelPageButton::button_clear_events, data.mFlagClearEventsEnabled);
    setTip(zelPageButton::button_clear_events, data.mClearEventsLabel);
    enableButton(zelPageButton::button_confirm_voltage_settings, data.mFlagConfirmVoltagesEnabled);
    setTip(zelPageButton::button_confirm_voltage_settings, data.mConfirmVoltagesLabel);
  }
}

void cZelGenericPage::showByLevel(cZelAction show, unsigned statusRequest, unsigned treeRequest, bool overview) {
  executeAction(show);
  mCallBack->zelVirtualCallBack(zel::act_remove_duplicate_pages);
  configureButtons(mKind, true);
  std::string title = ox3::cDeviceProperty::getTypeAsString(ox3::deviceProperty::property_type(19));
  if (!overview) {
    const zel::cPageContents* selection = contents();
    title = selection != nullptr ? selection->mText1 : std::string();
  }
  cZelAction titled(zel::act_page_title, static_cast<long long>(getGenericPageUniqueId()));
  titled.setStringArgument(title, 0);
  mCallBack->zelVirtualCallBack(titled);
  cZelAction status(show);
  status.type = statusRequest;
  status.handled = false;
  mCallBack->zelVirtualCallBack(status);
  cZelAction tree(show);
  tree.type = treeRequest;
  tree.handled = false;
  mCallBack->zelVirtualCallBack(tree);
}

void cZelGenericPage::showOverview() {
  showByLevel(cZelAction(mKind == zel::page_flags ? 292 : 108), 184, 188, true);
}

void cZelGenericPage::showCrateDetails(unsigned crate) {
  showByLevel(cZelAction(mKind == zel::page_flags ? 294 : 279, static_cast<long long>(crate)), 185,
              189, false);
}

void cZelGenericPage::showModuleDetails(unsigned crate, unsigned slot) {
  showByLevel(cZelAction(mKind == zel::page_flags ? 295 : 280, static_cast<long long>(crate),
                         static_cast<long long>(slot)),
              186, 190, false);
}

void cZelGenericPage::showChannelDetails(unsigned crate, unsigned slot, unsigned channel) {
  showByLevel(cZelAction(mKind == zel::page_flags ? 296 : 281, static_cast<long long>(crate),
                         static_cast<long long>(slot), static_cast<long long>(channel)),
              187, 191, false);
}

void cZelGenericPage::moveLevelDown() {
  const zel::cPageContents* selection = contents();
  if (selection == nullptr) return;
  const long long crate = static_cast<uint32_t>(selection->mCrate);
  const long long slot = static_cast<uint32_t>(selection->mSlot);
  if (mKind == zel::page_device_properties) {
    ox3::device::cDeviceFlags flags;
    fetchDeviceFlags(flags);
    cZelAction down;
    if (selection->mPageType == zel::page_crate)
      down = flags.isCrate ? cZelAction(zel::act_show_module_settings, crate, 0)
                           : cZelAction(zel::act_show_channel_settings, crate, -1, 0);
    else if (selection->mPageType == zel::page_module)
      down = cZelAction(zel::act_show_channel_settings, crate, slot, 0);
    else
      return;
    executeAction(down);
    return;
  }
  if (mContents == nullptr) return;
  cZelAction below(zel::act_selected_row);
  mContents->executeAction(below);
  if (below.mProperties.empty()) return;
  const ox3::cDeviceProperty& first = below.mProperties.front();
  switch (static_cast<unsigned>(first.type)) {
    case ox3::deviceProperty::type_module:
      showModuleDetails(first.crateIndex, first.slotIndex);
      break;
    case ox3::deviceProperty::type_channel:
      showChannelDetails(first.crateIndex, first.slotIndex, first.channelIndex);
      break;
    case ox3::deviceProperty::type_crate: showCrateDetails(first.crateIndex); break;
    default: break;
  }
}

void cZelGenericPage::moveLevelUp() {
  const bool settings = mContents != nullptr && mContents->checkConfigurationIsShown();
  const bool logger = mContents != nullptr && mContents->checkLoggerIsShown();
  ox3::device::cDeviceFlags flags;
  fetchDeviceFlags(flags);
  const zel::cPageContents* selection = contents();
  if (selection == nullptr) return;
  const zel::cPageContents at = *selection;
  const unsigned crate = static_cast<uint32_t>(at.mCrate);
  switch (mKind) {
    case zel::page_crate: showOverview(); break;
    case zel::page_channel:
      if (flags.isCrate) {
        if (ox3::cDevice* device = mMainData->findCrate(crate)) {
          ox3::cDeviceProperty holder = propertyOf(at);
          holder.type = ox3::deviceProperty::property_type(92);
          if (device->deviceVirtualUpdateData(holder))
            showModuleDetails(crate, static_cast<unsigned>(holder.integerValue));
        }
        if (settings) showConfiguration();
        break;
      }
      [[fallthrough]];
    case zel::page_module:
      showCrateDetails(crate);
      if (settings) showConfiguration();
      break;
    case zel::page_device_properties: {
      cZelAction up;
      if (at.mPageType == zel::page_module)
        up = cZelAction(zel::act_show_crate_settings, static_cast<long long>(crate));
      else if (at.mPageType == zel::page_channel)
        up = flags.isCrate
                 ? cZelAction(zel::act_show_module_settings, static_cast<long long>(crate),
                              static_cast<long long>(at.mSlot))
                 : cZelAction(zel::act_show_crate_settings, static_cast<long long>(crate));
      else
        return;
      executeAction(up);
      return;
    }
    default:
      if (settings) showConfiguration();
      break;
  }
  if (logger && mContents != nullptr) {
    mContents->executeAction(zel::act_show_message_logger);
    configureButtons(mKind, true);
  }
}

void cZelGenericPage::moveSideways(int step) {
  const bool settings = mContents != nullptr && mContents->checkConfigurationIsShown();
  const bool logger = mContents != nullptr && mContents->checkLoggerIsShown();
  const zel::cPageContents* selection = contents();
  if (selection == nullptr) return;
  const zel::cPageContents at = *selection;
  if (mKind == zel::page_device_properties) {
    if (at.mPageType == zel::page_channel) {
      cZelAction next(zel::act_show_channel_settings,
                      static_cast<long long>(static_cast<uint32_t>(at.mCrate)),
                      static_cast<long long>(at.mSlot), static_cast<long long>(at.mChannel + step));
      executeAction(next);
    }
    return;
  }
  if (mKind == zel::page_channel)
    showChannelDetails(static_cast<uint32_t>(at.mCrate), static_cast<uint32_t>(at.mSlot),
                       static_cast<uint32_t>(at.mChannel + step));
  if (settings) showConfiguration();
  if (logger && mContents != nullptr) {
    mContents->executeAction(zel::act_show_message_logger);
    configureButtons(mKind, true);
  }
}

void cZelGenericPage::moveLevelToNext() { moveSideways(1); }

void cZelGenericPage::moveLevelToPrevious() { moveSideways(-1); }

void cZelGenericPage::showConfiguration() {
  cZelAction action;
  if (mMainData->checkIfOnlyOverviewIsUsed()) {
    action.fromProperty(mMainData->mMenuActivationDevice);
    action.convertToShowSettingsAction();
  } else if (const zel::cPageContents* selection = contents()) {
    selection->convertToShowSettingsAction(action);
  }
  showConfiguration(action);
}

void cZelGenericPage::showConfiguration(cZelAction& action) {
  if (!mMainData->checkIfDeviceSettingsAreShownInDialog()) {
    if (mContents != nullptr) mContents->executeAction(zel::act_show_value_spreadsheet);
    cZelAction inside(zel::act_show_configuration_inside);
    executeAction(inside);
    configureButtons(mKind, true);
    return;
  }
  // The caller of the modal run deletes the dialog; closing only destroys
  // its window.
  auto dialog = std::make_unique<cZelDeviceSettingsDialog>(this);
  dialog->createDialog(*mMainData, *this);
  mSettingsDialog = dialog.get();
  if (cZelGenericPage* page = dialog->getPage()) page->executeAction(action);
  dialog->showDialogModal();
  mSettingsDialog = nullptr;
}

void cZelGenericPage::confirmVoltageChanges(ox3::cDeviceProperty& property, zel::zel_action_type request) {
  property.type = ox3::deviceProperty::property_type(454);
  cZelAction write(request, property);
  mCallBack->zelVirtualCallBack(write);
}

void cZelGenericPage::removeDevice() {
  if (mContents == nullptr) return;
  cZelAction which(zel::act_which_crate_is_selected);
  const bool handled = mContents->executeAction(which) || which.handled;
  long long crate = 0;
  if (handled && which.getIntReturnValue(crate, 0)) {
    cZelAction remove(zel::act_remove_device, crate);
    mCallBack->zelVirtualCallBack(remove);
  }
}

void cZelGenericPage::showCurrentStatus() {
  const zel::cPageContents* selection = contents();
  if (selection == nullptr) return;
  cZelAction status;
  selection->convertToStatusCallbackAction(status);
  mCallBack->zelVirtualCallBack(status);
}
