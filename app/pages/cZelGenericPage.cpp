/*
 * Builds a page out of a button bar and its contents, and routes actions and requests between
 * host, contents and buttons. An action from the host enters executeAction, is tried by
 * executeOwnAction and, if that gives no answer, goes to the contents; reconfigureAfter then
 * brings the buttons up to date. Requests from the contents come the other way through
 * zelVirtualCallBack, which answers those about buttons and navigation and hands the rest to the
 * host. Both directions end in configureButtons, which depends on mKind and on the state the
 * contents report at that moment.
 */
#include "app/pages/cZelGenericPage.h"
#include "app/pages/zelPageButtonIds.h"

#include "app/core/cZelGuiMainData.h"
#include "app/core/zelBackgroundDisplay.h"
#include "app/pages/cZelDeviceSettingsDialog.h"
#include "app/pages/cZelGenericPageImpl.h"
#include "devices/model/cDevice.h"

namespace {

// Names the page kinds whose bar ignores the toolbar option: createPage and configurationChanged
// neither show nor hide it there.
bool withoutBarRule(zel::zel_page_type kind) {
  return kind == zel::page_hardware_browser || kind == zel::page_agent ||
         kind == zel::page_connect_dialog || kind == zel::page_connections ||
         kind == zel::page_device_properties;
}

}  // namespace

cZelGenericPage::~cZelGenericPage() = default;

void cZelGenericPage::createPage(zel::zel_page_type kind, uint32_t uniqueId) {
  // The pointers are cleared first because most methods take null as "not built yet", and calls
  // can arrive before this method has finished.
  mButtonBar = nullptr;
  mContents = nullptr;
  mSettingsDialog = nullptr;
  mStructureCounter = mValueCounter = 0;
  mKind = kind;
  setWidgetLabel("cZelGenericPage");

  // The hardware browser is narrow: its buttons go in a row above it.
  const bool horizontal = kind == zel::page_hardware_browser;
  auto* sizer = horizontal ? new cOxBoxSizer(2, 1) : new cOxBoxSizer(1, 2);
  if (horizontal) {
    sizer->setRowIsGrowable(0, false);
  } else {
    sizer->setColIsGrowable(0, false);
    sizer->maxPaddingHor = sizer->maxPaddingVer = 5;
  }
  // The bar has to exist before the contents, which may send button requests as soon as they have
  // their call-back.
  mButtonBar = new buttonBar(this, horizontal, false);
  setBoxSizer(sizer);
  // mContents is assigned after the constructor returns, so a request sent from inside it still
  // finds null here. That is why the query methods below test the pointer.
  mContents = new cZelGenericPageImpl(this, *mMainData, *this, kind, uniqueId);
  // The bar is added first and so takes row 0 or column 0, the one set not to grow; the contents
  // get the remaining space.
  sizer->addManagedWidget(mButtonBar);
  sizer->addManagedWidget(mContents);

  createButtons(kind);
  configureButtons(kind, true);
  createMessageLevelMenu();
  registerEventHandlers(true, false, false, false, false, false);
  if (!withoutBarRule(kind)) {
    if (mMainData->checkToolbarIsShowInDetailsPages())
      mButtonBar->showWidget();
    else
      mButtonBar->hideWidget();
    generateLayout();
  }
}

zel::zel_page_type cZelGenericPage::getPageType() const {
  // Until the contents exist the kind passed to createPage is the answer, while the unique id
  // below reads as 0.
  return mContents != nullptr ? mContents->getPageType() : mKind;
}

uint32_t cZelGenericPage::getGenericPageUniqueId() const {
  return mContents != nullptr ? mContents->getGenericPageUniqueId() : 0;
}

zel::cPageContents* cZelGenericPage::contents() const {
  return mContents != nullptr ? mContents->contents() : nullptr;
}

bool cZelGenericPage::checkLoggerIsShown() const {
  return mContents != nullptr && mContents->checkLoggerIsShown();
}

bool cZelGenericPage::checkConfigurationIsShown() const {
  return mContents != nullptr && mContents->checkConfigurationIsShown();
}

void cZelGenericPage::computeMinimumSizeRecursively() {
  // The contents settle their own minimum before the sizer is asked for that of the whole page.
  if (mContents != nullptr) mContents->computeMinimumSizeRecursively();
  if (cOxBoxSizer* sizer = getBoxSizer()) {
    int width = 0, height = 0;
    sizer->computeMinimumSize(width, height, false);
    setWidgetMinimumSize(width, height);
  }
}

void cZelGenericPage::configurationChanged() {
  if (withoutBarRule(mKind) || mButtonBar == nullptr) return;
  if (mMainData->checkToolbarIsShowInDetailsPages())
    mButtonBar->showWidget();
  else
    mButtonBar->hideWidget();
  generateLayout();
}

void cZelGenericPage::handleUpdateTimer() {
  const zel::cPageContents* selection = contents();
  if (selection == nullptr) return;
  ox3::cDevice* crate = mMainData->findCrate(static_cast<unsigned>(selection->mCrate));
  if (crate == nullptr) return;
  unsigned structure = 0, value = 0;
  crate->deviceVirtualCheckForUpdates(structure, value);
  // configureButtons stores the counters it reads, so one device change leads to one refresh and
  // the following ticks stay quiet. The refresh is not a full one: it does not hide all the
  // buttons first.
  if (structure != mStructureCounter || value != mValueCounter) configureButtons(mKind, false);
}

void cZelGenericPage::applyConfiguration() {
  applyAndCloseSettings();
  configureButtons(mKind, true);
}

void cZelGenericPage::closeConfiguration() {
  cZelAction close(zel::act_close_page);
  executeAction(close);
  configureButtons(mKind, true);
}

void cZelGenericPage::applyAndCloseSettings() {
  // Apply has to precede close, since closing takes the page out of the settings whose values are
  // to be applied. Neither type is answered by executeOwnAction, so both reach the contents.
  cZelAction apply(zel::act_apply_settings);
  executeAction(apply);
  cZelAction close(zel::act_close_page);
  executeAction(close);
}

bool cZelGenericPage::executeAction(cZelAction& action) {
  // The test asks whether there is an answer, not whether it is true: an answer of false also ends
  // the routing here, and the contents don't see the action.
  if (const std::optional<bool> answer = executeOwnAction(action)) return *answer;
  if (mContents == nullptr) return false;
  return reconfigureAfter(action, mContents->executeAction(action));
}

// In this switch a return ends the action with that answer, while a break leads to nullopt and so
// on to the contents. Cases that do some work and then break, such as the update tick, are
// therefore handled twice, first here and then by the contents.
std::optional<bool> cZelGenericPage::executeOwnAction(cZelAction& action) {
  switch (action.type) {
    case zel::act_channel_shown:
      showChannelDetails(static_cast<unsigned>(action.getIntArgument(0)),
                         static_cast<unsigned>(action.getIntArgument(1)),
                         static_cast<unsigned>(action.getIntArgument(2)));
      return true;
    case zel::act_module_shown:
      showModuleDetails(static_cast<unsigned>(action.getIntArgument(0)),
                        static_cast<unsigned>(action.getIntArgument(1)));
      return true;
    case zel::act_crate_shown:
      if (mKind == zel::page_connections) {
        configureButtons(zel::page_connections, true);
        return false;
      }
      // The file logger takes the crate in front as what a start logs; as a
      // selection it would end the log that runs.
      if (mKind == zel::page_file_logger) break;
      showCrateDetails(static_cast<unsigned>(action.getIntArgument(0)));
      return true;
    case zel::act_system_shown: showOverview(); return true;
    // Goes through the command handler, so the action and a press of the button share one path.
    case zel::act_toggle_curves: on_commandEvent(zelPageButton::button_show_curves); return true;
    case zel::act_page_in_front: showCurrentStatus(); return true;
    case zel::act_hide_attach_button:
    case zel::act_show_attach_button:
      showButton(zelPageButton::button_attach, action.type == zel::act_show_attach_button);
      return true;
    case zel::act_confirm_voltage_settings: confirmVoltageChanges(); return true;
    case zel::act_clear_events: clearEvents(); return true;
    case zel::act_save_set_values: on_commandEvent(zelPageButton::button_save_profile); return true;
    case zel::act_restore_set_values:
      on_commandEvent(zelPageButton::button_restore_profile);
      return true;
    case zel::act_show_system_settings:
    case zel::act_show_crate_settings:
    case zel::act_show_module_settings:
    case zel::act_show_channel_settings:
      // On a device-properties page the contents show the settings themselves; other kinds open
      // them through showConfiguration.
      if (mKind != zel::page_device_properties) {
        showConfiguration(action);
        return true;
      }
      break;
    case zel::act_show_configuration_page:
      if (mKind != zel::page_device_properties) {
        showConfiguration();
        return true;
      }
      break;
    case zel::act_device_added:
      // The outcome depends on the kind: a system page shows its overview again, a connections
      // page refreshes its buttons but reports false, the hardware browser and the file logger
      // pass the action on, and the rest ignore it.
      if (mKind == zel::page_system) {
        showOverview();
        return true;
      }
      if (mKind == zel::page_connections) {
        configureButtons(zel::page_connections, true);
        return false;
      }
      // The File Logger names the added device's connection in its field.
      if (mKind != zel::page_hardware_browser && mKind != zel::page_file_logger) return false;
      break;
    case zel::act_configuration_changed:
      configurationChanged();
      configureButtons(mKind, true);
      break;
    case zel::act_update_tick:
      // The page inside the settings dialog gets the tick from here, before this page looks at its
      // own device.
      if (mSettingsDialog != nullptr)
        if (cZelGenericPage* inside = mSettingsDialog->getPage()) inside->executeAction(action);
      handleUpdateTimer();
      break;
    case zel::act_remove_menu_device: removeMenuDevice(); break;
    default: break;
  }
  return std::nullopt;
}

void cZelGenericPage::removeMenuDevice() {
  // The tool bar asks to remove what the menus apply to; nothing to
  // remove unless that crate is still registered.
  const uint32_t crate = mMainData->mMenuActivationDevice.crateIndex;
  // Index 0 counts as no crate. The lookup guards against a menu device that has been removed
  // since it was noted.
  if (crate != 0 && mMainData->findCrate(crate) != nullptr) {
    cZelAction remove(zel::act_remove_device, static_cast<long long>(crate));
    mCallBack->zelVirtualCallBack(remove);
  }
}

// Showing details or settings may change which buttons apply, so the bar is rebuilt and the answer
// is true whatever the contents said. After a removal the bar is rebuilt too, but the contents'
// own answer stands.
bool cZelGenericPage::reconfigureAfter(const cZelAction& action, bool result) {
  switch (action.type) {
    case zel::act_show_system_details:
    case zel::act_show_crate_details:
    case zel::act_show_module_details:
    case zel::act_show_channel_details:
    case zel::act_show_crate_on_fixed_pages: configureButtons(mKind, true); return true;
    // These arrive here on device-properties pages alone, because executeOwnAction answers them
    // for the other kinds; the fixed kind therefore equals mKind.
    case zel::act_show_system_settings:
    case zel::act_show_crate_settings:
    case zel::act_show_module_settings:
    case zel::act_show_channel_settings: configureButtons(zel::page_device_properties, true); return true;
    case zel::act_device_removed: configureButtons(mKind, true); return result;
    default: return result;
  }
}

bool cZelGenericPage::zelVirtualCallBack(cZelAction& action) {
  ox3::device::cDeviceFlags flags;
  fetchDeviceFlags(flags);
  const bool on = action.getIntArgumentAsBool(0);
  switch (action.type) {
    case zel::act_enable_add_selected_device:
      // Which of the two add buttons a bar has depends on the edition, so the request is applied
      // to both ids.
      enableButton(zelPageButton::button_add_selected_device, on);
      enableButton(zelPageButton::button_add_found_device, on);
      return true;
    case zel::act_enable_reset_to_defaults:
      enableButton(zelPageButton::button_clear_events, on);
      return true;
    case zel::act_enable_interrupt_search:
      enableButton(zelPageButton::button_cancel_or_stop, on);
      return true;
    case zel::act_enable_add_snmp_device:
      enableButton(zelPageButton::button_add_snmp_device, on);
      return true;
    case zel::act_enable_add_serial_device:
      enableButton(zelPageButton::button_add_serial_device, on);
      return true;
    case zel::act_enable_accept_changes:
      enableButton(zelPageButton::button_accept_or_start, on);
      return true;
    case zel::act_enable_remove_selected_devices:
      enableButton(zelPageButton::button_remove_selected_devices, on);
      return true;
    case zel::act_enable_start_search:
      enableButton(zelPageButton::button_start_search, on);
      return true;
    case zel::act_enable_show_channel_details:
      enableButton(zelPageButton::button_show_details, on);
      return true;
    case zel::act_check_show_curves:
      checkButton(zelPageButton::button_show_curves, on);
      return true;
    case zel::act_check_show_status_flags:
      checkButton(zelPageButton::button_show_status_flags, on);
      return true;
    case zel::act_show_curves_button:
      showButton(zelPageButton::button_show_curves, true);
      checkButton(zelPageButton::button_show_curves,
                  mContents != nullptr && mContents->checkPlotIsShown());
      return true;
    case zel::act_offer_show_configuration:
    case zel::act_offer_show_logger: offerSwitchButton(action.type, flags, on); return true;
    case zel::act_open_channel_details:
      showChannelDetails(static_cast<unsigned>(action.getIntArgument(0)),
                         static_cast<unsigned>(action.getIntArgument(1)),
                         static_cast<unsigned>(action.getIntArgument(2)));
      return true;
    case zel::act_open_module_details:
      showModuleDetails(static_cast<unsigned>(action.getIntArgument(0)),
                        static_cast<unsigned>(action.getIntArgument(1)));
      return true;
    case zel::act_open_crate_details:
      showCrateDetails(static_cast<unsigned>(action.getIntArgument(0)));
      return true;
    case zel::act_menu_device_changed_request: updateMenuActivation(); return true;
    case zel::act_refresh_page_buttons: configureButtons(mKind, true); return true;
    case zel::act_page_tab_text:
      // A request without arguments gets this page's unique id, which tells the host whose tab
      // text is meant.
      if (action.intArguments.empty()) action.setIntArgument(getGenericPageUniqueId(), 0);
      return mCallBack->zelVirtualCallBack(action);
    default: return mCallBack->zelVirtualCallBack(action);
  }
}

void cZelGenericPage::offerSwitchButton(zel::zel_action_type type, const ox3::device::cDeviceFlags& flags, bool on) {
  // While the logger or the settings are in front, the switch buttons are left as they are.
  if (mContents == nullptr || mContents->checkLoggerIsShown() || mContents->checkConfigurationIsShown()) return;
  // act_offer_show_configuration: the device is off, so switching on is
  // what is offered.
  const bool offerOn = type == zel::act_offer_show_configuration;
  const long offer = offerOn ? zelPageButton::button_switch_on : zelPageButton::button_switch_off;
  const long other = offerOn ? zelPageButton::button_switch_off : zelPageButton::button_switch_on;
  const bool allowed = offerOn ? flags.switchChannelOn : flags.switchChannelOff;
  // Example: act_offer_show_configuration with on set and switchChannelOn true shows and enables
  // "on" and hides "off". If the flag is false, "off" is still hidden but "on" is not brought up.
  // With on false the offered button is just greyed, so the bar keeps its layout.
  if (on) {
    if (allowed) {
      showButton(offer, true);
      enableButton(offer, true);
    }
    showButton(other, false);
    enableButton(other, false);
  } else {
    enableButton(offer, false);
  }
}

void cZelGenericPage::on_display() { zelDisplayBackground(*this); }

void cZelGenericPage::fetchDeviceFlags(ox3::device::cDeviceFlags& flags) const {
  // Cleared first, so that a page without contents yields flags that permit nothing.
  flags.clear();
  if (mContents != nullptr) mContents->getDeviceFlags(flags);
}

void cZelGenericPage::layOutPage() { generateLayout(); }
