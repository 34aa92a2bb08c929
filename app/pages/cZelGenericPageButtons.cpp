/*
 * Decides which buttons a page has, how they look and what pressing them does. createButtons fills
 * the bar once for the page kind and edition; configureButtons then runs after each relevant
 * change and works in one of two modes. If the contents deliver a device menu, the buttons mirror
 * its entries and carry computed ids; otherwise fixed rules per page kind show, enable and check
 * the buttons by id. A press arrives in on_commandEvent, which runs the command itself, finds it
 * in mDeviceMenu, or leaves it to commandFollowUp, where the meaning depends on whether settings
 * or logger are in front.
 */
#include "app/core/cZelGuiMainData.h"
#include "app/pages/cZelGenericPage.h"
#include "app/pages/cZelGenericPageImpl.h"
#include "devices/model/cDevice.h"
#include "app/pages/zelPageButtonIds.h"

namespace {

using flags_type = ox3::device::cDeviceFlags;

// The roles of the device flags the buttons follow.
bool clearEventsFlag(const flags_type& f) { return f.flag5; }
bool switchAllOnFlag(const flags_type& f) { return f.flag11; }
bool switchAllOffFlag(const flags_type& f) { return f.flag12; }

// Tooltips use this word for the level above the channels, so they read "Crate Settings" or
// "Device Settings" depending on isCrate.
const char* noun(const flags_type& f) { return f.isCrate ? "Crate" : "Device"; }

// The two entries carry the ids of the separate save and restore buttons, so on_commandEvent
// handles menu and buttons alike.
ox3::cOxMenuEntry profileMenu() {
  ox3::cOxMenuEntry menu;
  menu.pushItem(zelPageButton::button_save_profile, "Save Profile");
  menu.pushItem(zelPageButton::button_restore_profile, "Restore Profile");
  return menu;
}

struct cButtonSpec {
  unsigned bitmap;  // 0 with id 0: a separator
  const char* tip;
  long id;
};

void pushSpecs(oxBitmapButtonBar& bar, std::initializer_list<cButtonSpec> specs) {
  for (const cButtonSpec& s : specs) {
    if (s.id == 0) {
      bar.pushSeparator();
      continue;
    }
    bar.pushButton(s.bitmap, s.tip, s.id);
    // The drop-down is attached by id, so the button must already be in the bar; this is why it
    // happens right after the push.
    if (s.id == zelPageButton::button_save_and_restore_profile)
      bar.setMenuEvents(zelPageButton::button_save_and_restore_profile, profileMenu());
  }
}

constexpr cButtonSpec separatorSpec{0, "", 0};

// The editions that control one kind of device.
void pushEditionButtons(oxBitmapButtonBar& bar, zel::zel_page_type kind, bool quarn, bool tuvo) {
  // Called when quarn or vorlek is set, so the order of the tests decides: the connections page
  // comes first for every edition, then quarn wins over tuvo. With vorlek and tuvo both set the
  // tuvo buttons are used, and the high-voltage pair remains for vorlek alone.
  if (kind == zel::page_connections)
    pushSpecs(bar, {{112, "Search For Device", zelPageButton::button_search_for_device},
                    {104, "Add Selected Device", zelPageButton::button_add_found_device},
                    {58, "Close Current Connection", zelPageButton::button_close_connection}});
  else if (quarn)
    pushSpecs(bar, {{69, "Confirm Voltage Settings (Start Ramping)", zelPageButton::button_confirm_voltage_settings},
                    {90, "Reset To Default Values", zelPageButton::button_clear_events},
                    {4, "Save And Restore Profile", zelPageButton::button_save_and_restore_profile}});
  else if (tuvo)
    pushSpecs(bar, {{90, "Clear Events", zelPageButton::button_clear_events},
                    {4, "Save And Restore Profile", zelPageButton::button_save_and_restore_profile}});
  else
    pushSpecs(bar, {{144, "Switch High Voltage On", zelPageButton::button_switch_on},
                    {146, "Switch High Voltage Off", zelPageButton::button_switch_off},
                    {90, "Reset To Default Values", zelPageButton::button_clear_events}});
}

// The generic editions: every button a page kind may show; the
// configuration shows the ones that apply.
void pushCompleteButtons(oxBitmapButtonBar& bar, zel::zel_page_type kind) {
  // The order of the pushes is the order in the bar. The connect dialog skips the page-related
  // groups and ends up with close, the add and search buttons, and the accept, cancel, add and
  // remove group at the end.
  if (kind != zel::page_connect_dialog)
    pushSpecs(bar, {{95, "Exit", zelPageButton::button_exit}, {13, "Attach", zelPageButton::button_attach}});
  if (kind != zel::page_agent && kind != zel::page_connect_dialog)
    pushSpecs(bar, {{105, "Show Overview", zelPageButton::button_show_overview},
                    {89, "Show Correponding Module", zelPageButton::button_show_parent},
                    {86, "Show Channel Details", zelPageButton::button_show_details},
                    {88, "Show Next Channel", zelPageButton::button_show_next},
                    {87, "Show Previous Channel", zelPageButton::button_show_previous},
                    separatorSpec});
  pushSpecs(bar, {{95, "Close", zelPageButton::button_close},
                  {113, "Add USB Or RS232 Device", zelPageButton::button_add_serial_device},
                  {152, "Add SNMP Network Device", zelPageButton::button_add_snmp_device},
                  {112, "Start Search For Devices", zelPageButton::button_start_search}});
  if (kind != zel::page_connect_dialog)
    pushSpecs(bar, {{106, "Show Curves", zelPageButton::button_show_curves},
                    {12, "Show Value Spreadsheet", zelPageButton::button_show_value_spreadsheet},
                    {165, "Show Status Flags", zelPageButton::button_show_status_flags},
                    {140, "Settings", zelPageButton::button_settings},
                    {102, "Show Message Logger", zelPageButton::button_show_message_logger},
                    {39, "Show Configuration", zelPageButton::button_show_configuration},
                    separatorSpec,
                    {144, "Switch On", zelPageButton::button_switch_on},
                    {146, "Switch Off", zelPageButton::button_switch_off},
                    {69, "Confirm Voltage Settings (Start Ramping)", zelPageButton::button_confirm_voltage_settings},
                    {90, "Reset To Default Values", zelPageButton::button_clear_events},
                    {110, "Save Set Values", zelPageButton::button_save_profile},
                    {109, "Restore Set Values", zelPageButton::button_restore_profile},
                    {4, "Save And Restore Profile", zelPageButton::button_save_and_restore_profile},
                    {115, "Actions", zelPageButton::button_actions},
                    separatorSpec,
                    {42, "Message Filter", zelPageButton::button_message_filter},
                    {93, "Remove Messages", zelPageButton::button_remove_messages}});
  pushSpecs(bar, {{69, "Accept Changes", zelPageButton::button_accept_or_start},
                  {58, "Cancel Changes", zelPageButton::button_cancel_or_stop},
                  {104, "Add Selected Device", zelPageButton::button_add_selected_device},
                  {93, "Remove Selected Devices", zelPageButton::button_remove_selected_devices}});
}

}  // namespace

void cZelGenericPage::createButtons(zel::zel_page_type kind) {
  const bool quarn = mMainData->mFlagUsedInQuarnZozZuzControl;
  const bool tuvo = mMainData->mFlagUsedInSingleDeviceTuvoLvHv;
  const bool vorlek = mMainData->mFlagUsedInVorlekControl;
  buttonBar& bar = *mButtonBar;
  // The kinds with a fixed set of their own are tested before the editions, so a file logger or
  // message page has the same buttons everywhere. A device-properties page with tuvo set falls
  // through to the edition branches below.
  if (kind == zel::page_hardware_browser) {
    if (!tuvo)
      pushSpecs(bar, {{142, "Show Overview", zelPageButton::button_show_overview},
                      {157, "Remove Selected Devices", zelPageButton::button_remove_selected_devices}});
  } else if (kind == zel::page_file_logger) {
    pushSpecs(bar, {{69, "Start Data Logger", zelPageButton::button_start_data_logger},
                    {58, "Stop Data Logger", zelPageButton::button_stop_data_logger}});
  } else if (kind == zel::page_device_properties && !tuvo) {
    pushSpecs(bar, {{95, "Close", zelPageButton::button_close},
                    {89, "Show Correponding Module", zelPageButton::button_show_parent},
                    {86, "Show Channel Details", zelPageButton::button_show_details},
                    {88, "Show Next Channel", zelPageButton::button_show_next},
                    {87, "Show Previous Channel", zelPageButton::button_show_previous}});
  } else if (kind == zel::page_messages) {
    pushSpecs(bar, {{42, "Message Filter", zelPageButton::button_message_filter},
                    {93, "Remove Messages", zelPageButton::button_remove_messages}});
  } else if (quarn || vorlek) {
    pushEditionButtons(bar, kind, quarn, tuvo);
  } else if (tuvo) {
    // Other kinds start with an empty bar in this edition; configureDeviceMenuButtons adds buttons
    // once the contents supply a menu.
    if (kind == zel::page_connections)
      pushSpecs(bar, {{112, "Search For Device", zelPageButton::button_search_for_device},
                      {104, "Add Selected Device", zelPageButton::button_add_found_device},
                      {58, "Close Current Connections", zelPageButton::button_close_connection}});
  } else {
    pushCompleteButtons(bar, kind);
  }
}

void cZelGenericPage::configureButtons(zel::zel_page_type kind, bool full) {
  if (mButtonBar == nullptr) return;
  // Emptied on each run, because executeDeviceMenuCommand looks ids up in this menu; in fixed mode
  // an old menu would still claim its ids.
  mDeviceMenu = ox3::device::cDeviceMenuEntry();
  flags_type flags;
  flags.clear();
  const zel::cPageContents* selection = contents();
  if (selection != nullptr) {
    if (ox3::cDevice* crate = mMainData->findCrate(static_cast<unsigned>(selection->mCrate))) {
      unsigned structure = 0, value = 0;
      crate->deviceVirtualCheckForUpdates(structure, value);
      // These are the values handleUpdateTimer compares with, so recording them here marks the
      // current device state as already shown on the bar.
      mStructureCounter = structure;
      mValueCounter = value;
    }
  }
  if (mContents != nullptr) {
    // An edition asks for a device menu, the generic program for flags. If an edition's menu comes
    // back empty, flags stays clear and the fixed rules see just what addEditionFlags puts in. The
    // file logger takes the flags in every edition, since its start and stop buttons depend on
    // them.
    const bool edition = mMainData->mFlagUsedInQuarnZozZuzControl || mMainData->mFlagUsedInVorlekControl ||
                         mMainData->mFlagUsedInSingleDeviceTuvoLvHv;
    if (kind != zel::page_file_logger && edition) {
      ox3::device::cDeviceMenuOptions options;
      options.forToolBar = true;
      mContents->getDeviceMenu(mDeviceMenu, options);
    } else {
      mContents->getDeviceFlags(flags);
    }
  }
  // Device-menu mode replaces the whole fixed configuration, including the logger and settings
  // rules at the end, and makes no use of full.
  if (!mDeviceMenu.subEntries.empty()) {
    configureDeviceMenuButtons(kind);
    return;
  }
  // Layout is held back while many buttons change and is allowed again on the last line. A return
  // added in between would leave it switched off.
  mButtonBar->setFlagEnableLayout(false);
  // With everything hidden, the rules below need to show just what applies. Without full, a button
  // that no longer applies stays visible until the next full run.
  if (full) mButtonBar->showAllButtons(false);
  configureKindButtons(kind, full, flags);
  configureCommonButtons(full, flags);
  if (kind == zel::page_device_properties && !mMainData->mFlagUsedInSingleDeviceTuvoLvHv)
    configureNavigationButtons(flags);
  // Has to follow the kind rules, which enable some of the same buttons. The logger is tested
  // first, so its rules win if both checks hold. The button of the view in front is checked and
  // greyed, and buttons that act on a value view are greyed as well.
  if (checkLoggerIsShown()) {
    checkButton(zelPageButton::button_show_message_logger, true);
    enableButton(zelPageButton::button_show_message_logger, false);
    enableButton(zelPageButton::button_show_status_flags, false);
    if (full) {
      showButton(zelPageButton::button_remove_messages, true);
      showButton(zelPageButton::button_message_filter, true);
    }
    // When settings open in a dialog of their own, they are not offered from the logger view.
    if (mMainData->checkIfDeviceSettingsAreShownInDialog())
      enableButton(zelPageButton::button_settings, false);
    enableButton(zelPageButton::button_confirm_voltage_settings, false);
    enableButton(zelPageButton::button_clear_events, false);
  } else if (checkConfigurationIsShown()) {
    checkButton(zelPageButton::button_settings, true);
    enableButton(zelPageButton::button_settings, false);
    enableButton(zelPageButton::button_show_status_flags, false);
  }
  mButtonBar->setFlagEnableLayout(true);
}

// flags is passed by reference on purpose: the crate and channel-list rules add edition flags to
// it, and the common and navigation rules that run afterwards receive the extended set. Only the
// connection, message and file-logger kinds look at full.
void cZelGenericPage::configureKindButtons(zel::zel_page_type kind, bool full, flags_type& flags) {
  switch (kind) {
    case zel::page_hardware_browser:
      showButton(zelPageButton::button_show_overview, true);
      showButton(zelPageButton::button_remove_selected_devices, "Remove Selected Devices");
      // Greyed until the contents report a selection through act_enable_remove_selected_devices.
      enableButton(zelPageButton::button_remove_selected_devices, false);
      break;
    case zel::page_agent:
      // The agent page borrows the accept and cancel buttons as start and stop; commandFollowUp
      // translates them by page kind. Stop is greyed until act_enable_interrupt_search enables it.
      showButton(zelPageButton::button_accept_or_start, "Start Agent");
      showButton(zelPageButton::button_cancel_or_stop, "Stop Agent");
      showButton(zelPageButton::button_clear_events, "Reset To Default Values");
      enableButton(zelPageButton::button_cancel_or_stop, false);
      break;
    case zel::page_connect_dialog:
    case zel::page_connections: configureConnectionButtons(full); break;
    case zel::page_system: configureSystemButtons(flags); break;
    case zel::page_crate: configureCrateButtons(flags); break;
    case zel::page_module: configureModuleButtons(flags); break;
    case zel::page_channel: configureChannelButtons(flags); break;
    case zel::page_device_properties:
      // A close button makes sense where the page sits in a dialog; its press is sent to the host
      // as act_close_connect_dialog.
      if (!mMainData->mFlagUsedInSingleDeviceTuvoLvHv && mMainData->checkIfConnectionPageIsShownInDialog())
        showButton(zelPageButton::button_close, true);
      break;
    case zel::page_messages:
      if (full) {
        showButton(zelPageButton::button_message_filter, true);
        showButton(zelPageButton::button_remove_messages, true);
      }
      break;
    case zel::page_channel_list: configureChannelListButtons(flags); break;
    case zel::page_file_logger:
      if (full) {
        showButton(zelPageButton::button_start_data_logger, true);
        showButton(zelPageButton::button_stop_data_logger, true);
      }
      enableButton(zelPageButton::button_start_data_logger, flags.startDataLogger);
      enableButton(zelPageButton::button_stop_data_logger, flags.stopDataLogger);
      break;
    default: break;
  }
}

void cZelGenericPage::addEditionFlags(flags_type& flags) const {
  // The conditions add up rather than exclude each other, so two edition flags together give the
  // union of their buttons. Flags already set are kept.
  if (mMainData->mFlagUsedInQuarnZozZuzControl) flags.flag5 = flags.confirmVoltageSettings = true;
  if (mMainData->mFlagUsedInSingleDeviceTuvoLvHv) flags.flag5 = true;
  if (mMainData->mFlagUsedInVorlekControl) flags.flag5 = flags.flag11 = flags.flag12 = true;
}

void cZelGenericPage::showLoggerButton() {
  // With the messages in a window of their own, the page has no logger button to offer.
  if (!mMainData->checkIfStatusIsShowInExtraWindow())
    showButton(zelPageButton::button_show_message_logger, "Show Message Logger");
  setTip(zelPageButton::button_show_curves, "Show Curves");
}

void cZelGenericPage::configureConnectionButtons(bool full) {
  if (mMainData->mFlagUsedInQuarnZozZuzControl || mMainData->mFlagUsedInVorlekControl ||
      mMainData->mFlagUsedInSingleDeviceTuvoLvHv) {
    // Without full nothing changes here, so a refresh by timer leaves the activation the contents
    // have asked for.
    if (full) {
      showButton(zelPageButton::button_close_connection, true);
      showButton(zelPageButton::button_add_found_device, true);
      showButton(zelPageButton::button_search_for_device, true);
      enableButton(zelPageButton::button_add_found_device, false);
      enableButton(zelPageButton::button_search_for_device, true);
      enableButton(zelPageButton::button_close_connection, false);
      // Closing is offered once at least one device is managed. The press of that button runs a
      // full configuration afterwards, which greys it again when the list has become empty.
      if (!mMainData->getManagedDevices().empty()) enableButton(zelPageButton::button_close_connection, true);
    }
    return;
  }
  if (full && mMainData->checkIfConnectionPageIsShownInDialog()) showButton(zelPageButton::button_close, true);
  if (full) {
    showButton(zelPageButton::button_start_search, "Start Search For Devices");
    showButton(zelPageButton::button_cancel_or_stop, "Interrupt Search For Devices");
    showButton(zelPageButton::button_add_selected_device, "Add Selected Device");
    // The kinds of connection the page offers: the one shown is
    // greyed, the other switches the page to its form.
    showButton(zelPageButton::button_add_serial_device, "Add USB Or RS232 Device");
    showButton(zelPageButton::button_add_snmp_device, "Add SNMP Network Device");
  }
  // Set on every run, not just a full one: the bar returns to the state with no search running and
  // nothing selected. The contents change it again with act_enable_start_search,
  // act_enable_interrupt_search and act_enable_add_selected_device.
  enableButton(zelPageButton::button_start_search, true);
  enableButton(zelPageButton::button_cancel_or_stop, false);
  enableButton(zelPageButton::button_add_selected_device, false);
  enableConnectButtons();
}

void cZelGenericPage::configureSystemButtons(const flags_type& flags) {
  const bool flagsInPage = mMainData->checkIfStatusFlagsAreShownInDetailsPage();
  // In single-page mode the system page also carries commands for the whole program, such as exit,
  // configuration and adding a device.
  if (mMainData->checkIsSinglePageMode()) {
    showButton(zelPageButton::button_exit, "Exit");
    showButton(zelPageButton::button_show_configuration, true);
    showButton(zelPageButton::button_settings, true);
    showButton(zelPageButton::button_clear_events, "Clear Events");
    showButton(zelPageButton::button_confirm_voltage_settings, true);
    if (flagsInPage) showButton(zelPageButton::button_show_status_flags, "Show Status Flags");
    showButton(zelPageButton::button_add_serial_device, true);
  }
  showButton(zelPageButton::button_show_value_spreadsheet, true);
  showLoggerButton();
  showButton(zelPageButton::button_save_and_restore_profile, "Save And Restore Profile For All Devices");
  // Outside single-page mode the button depends on the device flag as well; within it, the option
  // alone was enough above.
  if (flags.showStatusFlags && flagsInPage) showButton(zelPageButton::button_show_status_flags, "Show Status Flags");
}

void cZelGenericPage::showLevelButtons(const flags_type& flags, const char* statusFlagsTip,
                                       const std::string& settingsTip) {
  // Clear and confirm follow the flags alone, status flags also need the option to show them
  // within the page, and the spreadsheet button is shown without a condition.
  if (clearEventsFlag(flags)) showButton(zelPageButton::button_clear_events, "Clear Events");
  if (flags.confirmVoltageSettings) showButton(zelPageButton::button_confirm_voltage_settings, true);
  if (flags.showStatusFlags && mMainData->checkIfStatusFlagsAreShownInDetailsPage())
    showButton(zelPageButton::button_show_status_flags, statusFlagsTip);
  showButton(zelPageButton::button_show_value_spreadsheet, true);
  if (flags.showSettings) showButton(zelPageButton::button_settings, settingsTip.c_str());
}

void cZelGenericPage::configureCrateButtons(flags_type& flags) {
  // Must come before showLevelButtons, which reads the flags this call may set.
  addEditionFlags(flags);
  showLevelButtons(flags, "Show Crate Status Flags", std::string(noun(flags)) + " Settings");
  if (switchAllOnFlag(flags)) showButton(zelPageButton::button_switch_on, true);
  if (switchAllOffFlag(flags)) showButton(zelPageButton::button_switch_off, true);
  showButton(zelPageButton::button_save_and_restore_profile, "Save And Restore Profile");
  showLoggerButton();
}

void cZelGenericPage::configureModuleButtons(const flags_type& flags) {
  showLevelButtons(flags, "Show Module Status Flags", "Module Settings");
  // The tooltip names the crate or device instead of the module, for example "Save And Restore
  // Profile For Crate".
  showButton(zelPageButton::button_save_and_restore_profile,
             ("Save And Restore Profile For " + std::string(noun(flags))).c_str());
  showLoggerButton();
}

void cZelGenericPage::configureChannelButtons(const flags_type& flags) {
  showLevelButtons(flags, "Show Channel Status Flags", "Channel Settings");
  // One of the two switch buttons at most is shown, the one that would change the present state. A
  // channel that is off but may not be switched on gets neither. Without contents the state is
  // unknown and the test falls through to the switch-off flag.
  if (mContents != nullptr && mContents->checkSelectionIsSwitchedOff()) {
    if (flags.switchChannelOn) showButton(zelPageButton::button_switch_on, "Switch Channel On");
  } else if (flags.switchChannelOff) {
    showButton(zelPageButton::button_switch_off, "Switch Channel Off");
  }
  showLoggerButton();
}

void cZelGenericPage::configureChannelListButtons(flags_type& flags) {
  addEditionFlags(flags);
  if (clearEventsFlag(flags)) showButton(zelPageButton::button_clear_events, "Clear Events");
  if (switchAllOnFlag(flags)) showButton(zelPageButton::button_switch_on, true);
  if (switchAllOffFlag(flags)) showButton(zelPageButton::button_switch_off, true);
  if (flags.confirmVoltageSettings) showButton(zelPageButton::button_confirm_voltage_settings, true);
  showButton(zelPageButton::button_save_and_restore_profile, "Save And Restore Profile");
  if (mMainData->mFlagUsedInSingleDeviceTuvoLvHv) {
    const zel::cPageContents* selection = contents();
    // The cast folds two cases into one comparison: a negative channel such as -1 becomes
    // 4294967295 and, like any number from 10000 up, means that no single channel is selected.
    // Channel 5 gives false, so the profile and clear buttons are greyed while one channel is
    // selected.
    const bool noChannel = selection == nullptr || static_cast<uint32_t>(selection->mChannel) > 9999;
    enableButton(zelPageButton::button_save_and_restore_profile, noChannel);
    enableButton(zelPageButton::button_clear_events, noChannel);
  }
}

void cZelGenericPage::configureCommonButtons(bool, const flags_type&) {
  if (mContents != nullptr && mContents->checkStatusIsShown())
    checkButton(zelPageButton::button_show_status_flags, true);
  // The normal state is set first and overridden below when the spreadsheet is in front, so
  // leaving the spreadsheet also resets its button.
  checkButton(zelPageButton::button_show_value_spreadsheet, false);
  enableButton(zelPageButton::button_show_value_spreadsheet, true);
  if (mContents != nullptr && mContents->checkSpreadSheetIsShown()) {
    checkButton(zelPageButton::button_show_value_spreadsheet, true);
    enableButton(zelPageButton::button_show_value_spreadsheet, false);
  }
  // Lets the contents correct the activation, and so has to come after the rules of the page kind,
  // which would otherwise overwrite it.
  if (mContents != nullptr) mContents->updateButtonActivation();
  if (mContents != nullptr && mContents->checkPlotIsShown())
    checkButton(zelPageButton::button_show_curves, true);
  ox3::cOxMenuEntry actions;
  // The menu is generated just to learn whether it has entries; without any, the button is not
  // shown.
  generateMenu(actions);
  if (!actions.items.empty()) {
    showButton(zelPageButton::button_actions, true);
    enableButton(zelPageButton::button_actions, true);
  }
}

void cZelGenericPage::configureNavigationButtons(const flags_type& flags) {
  // Navigation starts out disabled, and the cases below and the last line enable what the level
  // permits.
  enableButton(zelPageButton::button_show_details, false);
  enableButton(zelPageButton::button_show_next, false);
  enableButton(zelPageButton::button_show_previous, false);
  const zel::cPageContents* selection = contents();
  // The level comes from the selection, because mKind is page_device_properties here whatever is
  // selected. Without a selection it is 0 and no case applies.
  const zel::zel_page_type level = selection != nullptr ? selection->mPageType : 0;
  switch (level) {
    case zel::page_system: showButton(zelPageButton::button_show_details, "Show Details"); break;
    case zel::page_crate:
      showButton(zelPageButton::button_show_next, "Show Next");
      showButton(zelPageButton::button_show_previous, "Show Previous");
      showButton(zelPageButton::button_show_details, "Show Details");
      showButton(zelPageButton::button_show_parent, "");
      // A crate page keeps the button in place but greyed.
      enableButton(zelPageButton::button_show_parent, false);
      break;
    case zel::page_module:
      showButton(zelPageButton::button_show_parent, "Show Correponding Crate");
      showButton(zelPageButton::button_show_next, "Show Next Module");
      showButton(zelPageButton::button_show_previous, "Show Previous Module");
      showButton(zelPageButton::button_show_details, "Show Channel Details");
      break;
    case zel::page_channel:
      showButton(zelPageButton::button_show_parent,
                 ("Show Correponding " + std::string(noun(flags))).c_str());
      showButton(zelPageButton::button_show_next, "Show Next Channel");
      // The contents tell through these flags whether there is a neighbouring channel to move to.
      enableButton(zelPageButton::button_show_next, flags.showNextChannel);
      showButton(zelPageButton::button_show_previous, "Show Previous Channel");
      enableButton(zelPageButton::button_show_previous, flags.showPreviousChannel);
      showButton(zelPageButton::button_show_details, "");
      break;
    default: break;
  }
  // A channel is the lowest level, so its details button keeps the disabled state from the top of
  // the method.
  if (level != zel::page_channel) enableButton(zelPageButton::button_show_details, true);
}

// Maps the menu entries onto the bar by position and reuses the buttons that are there instead of
// building new ones. Since it also runs on timer refreshes, it notes in changed whether anything
// that affects the layout was altered. New labels, enabled states and check marks do not count as
// such.
void cZelGenericPage::configureDeviceMenuButtons(zel::zel_page_type kind) {
  std::vector<oxBitmapButton*>& buttons = mButtonBar->buttons();
  bool changed = false;
  size_t index = 0;
  long id = kFirstDeviceMenuId;
  for (ox3::device::cDeviceMenuEntry& entry : mDeviceMenu.subEntries) {
    const long entryId = id;
    // The id advances before the skip below, so a left-out entry uses up its number too. Entry 2
    // gets 15029 + 2 * 100 = 15229 even if entry 1 is skipped, and executeDeviceMenuCommand can
    // compute the position back from the id.
    id += kDeviceMenuIdStep;
    // The profile submenu has a button on the channel list alone. The skipped entry stays in
    // mDeviceMenu, and index does not move, so no gap appears in the bar.
    if (entry.action == ox3::deviceProperty::type_profile_submenu && kind != zel::page_channel_list) continue;
    entry.commandIndex = static_cast<int32_t>(entryId);
    const unsigned bitmap = getBitmapIndex(entry.action);
    oxBitmapButton* button = nullptr;
    if (index < buttons.size()) {
      button = buttons[index];
      if (!button->getFlagShown()) {
        button->boxSizerVirtualShowWidget();
        changed = true;
      }
      button->setToolTipText(entry.label);
      // The button may have stood for another entry or a fixed command before, so its id is
      // replaced along with its tooltip.
      button->eventId = entryId;
      // The bitmap is loaded again only if it differs, which spares the layout on an ordinary
      // refresh.
      if (button->getBitmapId() != bitmap) {
        button->initBitmap(nullptr, bitmap);
        changed = true;
      }
    } else {
      button = mButtonBar->pushButton(bitmap, entry.label, entryId);
      changed = true;
    }
    ++index;
    button->setFlagEnabled(entry.enabled);
    button->setFlagChecked(entry.checked);
    ox3::cOxMenuEntry menu;
    long subId = entryId;
    for (const ox3::device::cDeviceMenuEntry& sub : entry.subEntries) {
      // Incremented before use, because the plain entry id belongs to the button itself. For entry
      // 1 with id 15129 the first sub-entry is 15130 and the second 15131.
      ++subId;
      if (sub.checkItem)
        menu.pushCheckItem(subId, sub.label, sub.checked, sub.enabled);
      else
        menu.pushItem(subId, sub.label, sub.enabled);
    }
    // Set even when the menu is empty, so that a reused button does not keep the drop-down of its
    // former entry.
    button->setMenuEvents(menu);
  }
  // Buttons beyond the last entry are hidden, not deleted, and serve again when the menu grows.
  for (; index < buttons.size(); ++index) {
    if (buttons[index]->getFlagShown()) {
      buttons[index]->boxSizerVirtualHideWidget();
      changed = true;
    }
  }
  // A hidden bar takes no part in the layout, so the page is laid out anew once it appears. A
  // visible bar is arranged first and then the page around it, and without a change neither is
  // done.
  if (!mButtonBar->getFlagShown()) {
    mButtonBar->showWidget();
    layOutPage();
  } else if (changed) {
    mButtonBar->generateLayout();
    layOutPage();
  }
}

void cZelGenericPage::enableConnectButtons() {
  const bool network = mContents != nullptr && mContents->checkNetworkConnectionIsShown();
  // The button of the connection form on display is greyed and the other one leads to its form, so
  // exactly one is enabled. Without contents that is the SNMP button.
  enableButton(zelPageButton::button_add_serial_device, network);
  enableButton(zelPageButton::button_add_snmp_device, !network);
}

unsigned cZelGenericPage::getBitmapIndex(ox3::deviceProperty::property_type type) {
  // Channel, module and crate variants of one command share a bitmap, and on, off, profile and
  // confirm use the same numbers as the fixed buttons above. A property type without a case of its
  // own gets the bitmap of the default branch.
  switch (static_cast<unsigned>(type)) {
    case ox3::deviceProperty::type_switch_channel_on:
    case ox3::deviceProperty::type_switch_crate_on: return 144;
    case ox3::deviceProperty::type_switch_channel_off:
    case ox3::deviceProperty::type_switch_crate_off: return 146;
    case ox3::deviceProperty::type_channel_emergency_off:
    case ox3::deviceProperty::type_emergency_off_of_all_channels:
    case ox3::deviceProperty::type_crate_emergency_off: return 133;
    case ox3::deviceProperty::type_channel_clear_emergency:
    case ox3::deviceProperty::type_clear_emergency_of_all_channels:
    case ox3::deviceProperty::type_crate_clear_emergency: return 185;
    case ox3::deviceProperty::type_channel_clear_events:
    case ox3::deviceProperty::type_module_clear_events:
    case ox3::deviceProperty::type_clear_events_of_all_modules:
    case ox3::deviceProperty::type_crate_clear_events: return 8;
    case ox3::deviceProperty::type_reconnect: return 113;
    case ox3::deviceProperty::type_profile_submenu: return 4;
    case ox3::deviceProperty::type_high_voltage_modules_submenu: return 190;
    case ox3::deviceProperty::type_confirm_channel_voltage_settings:
    case ox3::deviceProperty::type_confirm_all_voltage_settings: return 69;
    case ox3::deviceProperty::type_output_mode_index: return 186;
    case ox3::deviceProperty::type_output_polarity: return 188;
    case ox3::deviceProperty::type_output_mode: return 124;
    default: return 91;
  }
}

bool cZelGenericPage::executeDeviceMenuCommand(long id) {
  const long count = static_cast<long>(mDeviceMenu.subEntries.size());
  // With an empty menu both limits are 15029, so every id is refused and fixed commands pass by.
  // With three entries the accepted range is 15029 to 15328.
  if (id < kFirstDeviceMenuId || id >= kFirstDeviceMenuId + kDeviceMenuIdStep * count) return false;
  const long offset = id - kFirstDeviceMenuId;
  const ox3::device::cDeviceMenuEntry* entry = &mDeviceMenu.subEntries[offset / kDeviceMenuIdStep];
  const size_t k = static_cast<size_t>(offset % kDeviceMenuIdStep);
  // Example: id 15131 gives offset 102, hence entry 1 and k = 2, which is its second sub-entry. A
  // k of 0 means the button itself, and a k past the last sub-entry also falls back to the entry.
  if (k > 0 && k <= entry->subEntries.size()) entry = &entry->subEntries[k - 1];
  oxBitmapButton* button = mButtonBar != nullptr ? mButtonBar->findButton(id) : nullptr;
  const bool checked = button != nullptr && button->getFlagChecked();
  // The id belongs to the device menu, so it counts as handled even when there is nothing to carry
  // it out.
  if (mContents == nullptr) return true;
  switch (static_cast<unsigned>(entry->action)) {
    case ox3::deviceProperty::type_save_profile_entry:
      mContents->executeAction(zel::act_save_profile);
      break;
    case ox3::deviceProperty::type_restore_profile_entry:
      mContents->executeAction(zel::act_restore_profile);
      break;
    // The parent of a submenu has no command of its own; its sub-entries carry the actions.
    case ox3::deviceProperty::type_profile_submenu: break;
    default: mContents->executeDeviceMenuEntry(*entry, checked); break;
  }
  return true;
}

void cZelGenericPage::on_commandEvent(long id) {
  // Read before the command runs, since showing the overview may take the logger away and
  // overviewPressed needs the earlier state.
  const bool loggerBefore = checkLoggerIsShown();
  // Commands whose meaning is the same in every view are run here. The others fall through to
  // commandFollowUp, which also sees the ids handled here; the exit button acts in both places.
  switch (id) {
    case zelPageButton::button_exit:
      if (mMainData->checkIsSinglePageMode()) mCallBack->zelVirtualCallBack(zel::act_quit);
      break;
    case zelPageButton::button_clear_events: clearEvents(); break;
    case zelPageButton::button_remove_selected_devices: removeDevice(); break;
    case zelPageButton::button_show_status_flags:
      if (mContents != nullptr) mContents->executeAction(zel::act_toggle_status_flags);
      configureButtons(mKind, true);
      break;
    case zelPageButton::button_show_parent: moveLevelUp(); break;
    case zelPageButton::button_show_overview: overviewPressed(loggerBefore); break;
    case zelPageButton::button_show_next: moveLevelToNext(); break;
    case zelPageButton::button_show_previous: moveLevelToPrevious(); break;
    case zelPageButton::button_start_search:
    case zelPageButton::button_search_for_device:
      // Both search buttons end here, the generic one and that of the editions, and outside the
      // two connection pages a press is ignored.
      if ((mKind == zel::page_connect_dialog || mKind == zel::page_connections) &&
          mContents != nullptr)
        mContents->executeAction(zel::act_start_search);
      break;
    case zelPageButton::button_save_profile:
    case zelPageButton::button_restore_profile:
      if (mContents != nullptr)
        mContents->executeAction(id == zelPageButton::button_save_profile ? zel::act_save_profile
                                                                          : zel::act_restore_profile);
      break;
    case zelPageButton::button_show_curves:
      if (mContents != nullptr) mContents->executeAction(zel::act_toggle_curves);
      break;
    case zelPageButton::button_switch_on:
    case zelPageButton::button_switch_off:
    case zelPageButton::menu_emergency_off:
    case zelPageButton::menu_clear_emergency:
    case zelPageButton::menu_switch_all_channels_on:
    case zelPageButton::menu_switch_all_channels_off:
    case zelPageButton::menu_clear_all_channel_events:
    case zelPageButton::menu_emergency_off_all_channels:
    case zelPageButton::menu_clear_emergency_all_channels:
    case zelPageButton::menu_reset_device: switchCommand(id); break;
    case zelPageButton::button_add_serial_device: addSerialDevicePressed(); break;
    case zelPageButton::button_confirm_voltage_settings: confirmVoltageChanges(); break;
    case zelPageButton::button_show_details: moveLevelDown(); break;
    case zelPageButton::button_close:
      mCallBack->zelVirtualCallBack(zel::act_close_connect_dialog);
      break;
    case zelPageButton::button_show_configuration:
      mCallBack->zelVirtualCallBack(zel::act_show_configuration_request);
      break;
    case zelPageButton::button_attach:
      mCallBack->zelVirtualCallBack(zel::act_attach_page_request);
      break;
    case zelPageButton::button_start_data_logger:
    case zelPageButton::button_stop_data_logger:
      if (mContents != nullptr)
        mContents->executeAction(id == zelPageButton::button_start_data_logger ? zel::act_file_logger_start
                                                                               : zel::act_file_logger_stop);
      // Starting or stopping changes which of the two buttons may be pressed, so the flags are
      // fetched again at once.
      configureButtons(mKind, true);
      break;
    case zelPageButton::button_close_connection:
      mCallBack->zelVirtualCallBack(zel::act_remove_all_devices);
      // The removal has to come first, because the rebuilt bar looks at the list of managed
      // devices.
      configureButtons(mKind, true);
      break;
    case zelPageButton::button_add_found_device:
      if (mContents != nullptr) mContents->executeAction(zel::act_add_selected_device);
      break;
    case zelPageButton::button_actions: showMenu(); break;
    default:
      // A device-menu command is complete at this point, so the return skips the follow-up for
      // fixed ids.
      if (executeDeviceMenuCommand(id)) return;
      break;
  }
  if (mContents != nullptr) commandFollowUp(id);
}

void cZelGenericPage::overviewPressed(bool loggerBefore) {
  // The browser has no overview of its own to show and asks the host for the system details
  // instead.
  if (mKind == zel::page_hardware_browser) {
    mCallBack->zelVirtualCallBack(zel::act_show_system_details_request);
    return;
  }
  showOverview();
  // A user who was reading the messages stays with them: the overview is selected, then the logger
  // is brought to the front again.
  if (loggerBefore && mContents != nullptr) {
    mContents->executeAction(zel::act_show_message_logger);
    configureButtons(mKind, true);
  }
}

void cZelGenericPage::addSerialDevicePressed() {
  // On the connection pages the button switches to the serial form and swaps the two add buttons.
  // Anywhere else it asks the host for the connections page.
  if (mKind == zel::page_connect_dialog || mKind == zel::page_connections) {
    if (mContents != nullptr) mContents->executeAction(zel::act_show_serial_form);
    enableConnectButtons();
  } else {
    mCallBack->zelVirtualCallBack(zel::act_show_connections_request);
  }
}

// Requires contents, which the caller has checked. The two states are taken after on_commandEvent
// has done its part, and they decide what a button means: in the settings, accept, exit and
// spreadsheet all apply and close them.
void cZelGenericPage::commandFollowUp(long id) {
  const bool settings = mContents->checkConfigurationIsShown();
  const bool logger = mContents->checkLoggerIsShown();
  auto reconfigure = [this] { configureButtons(mKind, true); };
  switch (id) {
    case zelPageButton::button_exit:
      if (settings) {
        applyAndCloseSettings();
        reconfigure();
      } else if (logger) {
        mContents->executeAction(zel::act_show_value_spreadsheet);
        reconfigure();
      }
      break;
    case zelPageButton::button_add_selected_device:
      if (!settings && !logger) {
        mContents->executeAction(zel::act_add_selected_device);
        // With this flag set, adding a device also ends the connect dialog, so the user need not
        // close it.
        if (mMainData->mFlagUsedInMpodDataLogger &&
            (mKind == zel::page_connect_dialog || mKind == zel::page_connections))
          mCallBack->zelVirtualCallBack(zel::act_close_connect_dialog);
      }
      break;
    case zelPageButton::button_cancel_or_stop:
      // Cancel closes the settings without sending the apply action. Outside them it stops
      // whatever the page kind runs, a search on the connection pages and the agent elsewhere, and
      // in the logger it does nothing.
      if (settings) {
        cZelAction close(zel::act_close_page);
        executeAction(close);
        reconfigure();
      } else if (!logger) {
        mContents->executeAction(mKind == zel::page_connect_dialog || mKind == zel::page_connections
                                     ? zel::act_interrupt_search
                                     : zel::act_agent_stop);
      }
      break;
    case zelPageButton::button_accept_or_start:
      if (settings) {
        applyAndCloseSettings();
        reconfigure();
      } else if (!logger) {
        mContents->executeAction(zel::act_agent_start_button);
      }
      break;
    case zelPageButton::button_show_value_spreadsheet:
      if (settings) {
        applyAndCloseSettings();
      } else {
        mContents->executeAction(zel::act_show_value_spreadsheet);
        // Coming from the logger the spreadsheet action is sufficient; from another view the page
        // is sent a close as well.
        if (!logger) {
          cZelAction close(zel::act_close_page);
          executeAction(close);
        }
      }
      reconfigure();
      break;
    case zelPageButton::button_settings:
      if (!settings) showConfiguration();
      break;
    case zelPageButton::button_show_message_logger:
      if (logger) break;
      // Open settings are applied and closed before the logger takes their place, so that edits
      // are not left behind.
      if (settings) {
        applyAndCloseSettings();
        reconfigure();
      }
      mContents->executeAction(zel::act_show_message_logger);
      reconfigure();
      break;
    case zelPageButton::button_add_snmp_device:
      // Ignored while settings or logger are in front; otherwise the form changes first, because
      // enableConnectButtons asks which form is shown.
      if (!settings && !logger) {
        mContents->executeAction(zel::act_show_snmp_form);
        enableConnectButtons();
      }
      break;
    case zelPageButton::menu_show_information:
    case zelPageButton::menu_show_fatal_errors:
    case zelPageButton::menu_show_all_errors:
    case zelPageButton::menu_show_important_warnings:
    case zelPageButton::menu_show_all_warnings:
    case zelPageButton::menu_show_all_messages:
      if (logger)
        severityLevelChanged(static_cast<unsigned>(id - zelPageButton::menu_first_severity));
      break;
    case zelPageButton::button_remove_messages:
      if (logger) mContents->executeAction(zel::act_clear_message_logger);
      break;
    default: break;
  }
}

// The helpers from here on accept a missing bar and then do nothing, so requests that arrive
// before the bar exists have no effect.
void cZelGenericPage::showButton(long id, bool show) {
  if (mButtonBar != nullptr) mButtonBar->showButton(id, show);
}

// A string literal selects this overload, which shows the button as well as setting its tooltip;
// true or false selects the one above. The tip must not be null, because a std::string is built
// from it, but it may be empty.
void cZelGenericPage::showButton(long id, const char* tip) {
  showButton(id, true);
  setTip(id, tip);
}

void cZelGenericPage::setTip(long id, const std::string& tip) {
  if (mButtonBar != nullptr) mButtonBar->setButtonTooltip(id, tip);
}

void cZelGenericPage::enableButton(long id, bool enable) {
  if (mButtonBar != nullptr) mButtonBar->enableButton(id, enable);
}

void cZelGenericPage::checkButton(long id, bool check) {
  if (mButtonBar != nullptr) mButtonBar->setFlagChecked(id, check);
}

bool cZelGenericPage::buttonEnabled(long id) const {
  // Without a bar the answer is false, the same as for a greyed button.
  return mButtonBar != nullptr && mButtonBar->getFlagButtonEnabled(id);
}
