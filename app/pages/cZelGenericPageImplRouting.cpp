#include "app/connections/cZelAgentCommand.h"
#include "app/connections/cZelDeviceLogger.h"
#include "app/connections/cZelFileLogger.h"
#include "app/core/cZelGuiMainData.h"
#include "app/pages/cZelGenericPageImpl.h"
#include "app/pages/cZelPageHeader.h"
#include "app/views/cZelDeviceConfiguration.h"
#include "app/views/cZelFlagSpreadSheet.h"
#include "app/views/cZelMainSpreadSheet.h"
#include "app/views/cZelMainTreeGrid.h"
#include "app/views/cZelPlotWidgetWrapper.h"
#include "app/views/cZelTextDescription.h"
#include "devices/model/cDevice.h"

namespace {

// The forms answer with a number; the pages only ask whether it was handled.
template <class View>
bool run(View* view, cZelAction& action) {
  return static_cast<bool>(view->executeAction(action));
}

template <class View>
const std::string& titleOf(const View& view, bool second) {
  static const std::string none;
  if constexpr (requires(const View& v) { v.getPageContents(); })
    return second ? view.getPageContents().mText2 : view.getPageContents().mText1;
  else
    return none;
}

// Off by the channel's on/off setting where its device gives one: a channel
// switched off ramps down before its status reads "Switched Off", and one
// that is off may read an event; else off by the status the device read.
bool switchedOff(ox3::cDevice& crate, const ox3::cDeviceProperty& selection) {
  using namespace ox3::deviceProperty;
  if (selection.type == type_channel) {
    ox3::cDeviceProperty onOff = selection;
    onOff.type = type_on_off;
    int value = 0;
    if (crate.deviceVirtualUpdateData(onOff) && onOff.type == type_on_off) {
      // A word of flags holds the setting in its bit `index`.
      if (onOff.dataType >= data_flags_uint32 && onOff.dataType <= data_flags_int64) return !onOff.getBoolValue();
      if (onOff.getValueAsInteger(value)) return value == 0;
    }
  }
  return selection.status == status_switched_off;
}

}  // namespace

template <class F>
void cZelGenericPageImpl::forEachView(F&& f) {
  if (mAgent != nullptr) f(mAgent);
  if (mTree != nullptr) f(mTree);
  if (mSpreadSheet != nullptr) f(mSpreadSheet);
  if (mPlot != nullptr) f(mPlot);
  if (mConfiguration != nullptr) f(mConfiguration);
  if (mFlags != nullptr) f(mFlags);
  if (mLogger != nullptr) f(mLogger);
  if (mFileLogger != nullptr) f(mFileLogger);
  if (mSnmpForm != nullptr) f(mSnmpForm);
  if (mSerialForm != nullptr) f(mSerialForm);
  if (mUsbCanForm != nullptr) f(mUsbCanForm);
  if (mSocketCanForm != nullptr) f(mSocketCanForm);
  if (mNetworkCanForm != nullptr) f(mNetworkCanForm);
  if (mScannerForm != nullptr) f(mScannerForm);
}

bool cZelGenericPageImpl::broadcast(cZelAction& action) {
  const zel::zel_page_type kind = mOwn.mPageType;
  if (kind == zel::page_none || kind == zel::page_unused_8 || kind > zel::page_file_logger) return false;
  bool result = false;
  forEachView([&](auto* view) { result = run(view, action); });
  return result;
}

bool cZelGenericPageImpl::afterBroadcast(cZelAction& action, bool result) {
  switch (action.type) {
    case zel::act_show_system_details:
      updateHeader(true);
      showView(mTextLabel, false);
      generateLayout();
      break;
    case zel::act_show_crate_details:
    case zel::act_crate_shown: showCrate(action); break;
    case zel::act_show_module_details:
    case zel::act_module_shown: showSlot(action); break;
    case zel::act_show_channel_details:
    case zel::act_channel_shown: showChannel(action); break;
    default: break;
  }
  return result;
}

bool cZelGenericPageImpl::executeAction(zel::zel_action_type type) {
  cZelAction action(type);
  return executeAction(action);
}

bool cZelGenericPageImpl::executeAction(cZelAction& action) {
  if (const std::optional<bool> answer = executeConnectionAction(action)) return *answer;
  if (const std::optional<bool> answer = executeViewAction(action)) return *answer;
  return afterBroadcast(action, broadcast(action));
}

std::optional<bool> cZelGenericPageImpl::executeConnectionAction(cZelAction& action) {
  const zel::zel_page_type kind = mOwn.mPageType;
  switch (action.type) {
    case zel::act_agent_start:
    case zel::act_agent_start_2:
      if (mAgent != nullptr) return run(mAgent, action);
      break;
    case zel::act_start_search:
      if (mTree != nullptr) mTree->clearDevices();
      // The search starts in the form that an interrupt would reach.
      [[fallthrough]];
    case zel::act_interrupt:
    case zel::act_interrupt_search: return runInShownForm(action);
    case zel::act_add_selected_device:
      if ((kind == zel::page_connect_dialog || kind == zel::page_connections) && mTree != nullptr)
        return run(mTree, action);
      break;
    case zel::act_show_serial_form: switchToForm(mSerialForm); return true;
    case zel::act_show_snmp_form: switchToForm(mSnmpForm); return true;
    case zel::act_show_usb_can_form: switchToForm(mUsbCanForm); return true;
    case zel::act_scan_socket_can: switchToForm(mSocketCanForm); return true;
    case zel::act_scan_serial_can:
    case zel::act_scan_serial_ports:
    case zel::act_scan_network_scpi:
    case zel::act_scan_usb_can:
      if (mScannerForm != nullptr) {
        connectionSwitch(mScannerForm);
        run(mScannerForm, action);
      }
      return true;
    case zel::act_show_network_can_form: switchToForm(mNetworkCanForm); return true;
    default: break;
  }
  return std::nullopt;
}

std::optional<bool> cZelGenericPageImpl::runInShownForm(cZelAction& action) {
  for (gtkOxWidget* form : {static_cast<gtkOxWidget*>(mUsbCanForm), static_cast<gtkOxWidget*>(mSocketCanForm),
                            static_cast<gtkOxWidget*>(mNetworkCanForm), static_cast<gtkOxWidget*>(mScannerForm)}) {
    if (!shown(form)) continue;
    if (form == mUsbCanForm) return run(mUsbCanForm, action);
    if (form == mSocketCanForm) return run(mSocketCanForm, action);
    if (form == mNetworkCanForm) return run(mNetworkCanForm, action);
    return run(mScannerForm, action);
  }
  if (mSnmpForm != nullptr && mSerialForm != nullptr)
    return shown(mSnmpForm) ? run(mSnmpForm, action) : run(mSerialForm, action);
  if (mSerialForm != nullptr) return run(mSerialForm, action);
  return std::nullopt;
}

void cZelGenericPageImpl::switchToForm(gtkOxWidget* form) {
  if (form != nullptr) connectionSwitch(form);
}

std::optional<bool> cZelGenericPageImpl::executeViewAction(cZelAction& action) {
  const zel::zel_page_type kind = mOwn.mPageType;
  switch (action.type) {
    case zel::act_closing: mFlagClosed = true; break;
    case zel::act_configuration_changed: configurationChanged(); break;
    case zel::act_plot_created: return embedPlot(action);
    case zel::act_page_is_empty:
      if (mSpreadSheet != nullptr) return run(mSpreadSheet, action);
      if (kind == zel::page_flag_table && mFlags != nullptr) return run(mFlags, action);
      return false;
    case zel::act_file_logger_define_file:
    case zel::act_file_logger_start:
    case zel::act_file_logger_stop:
      if (mFileLogger != nullptr) return run(mFileLogger, action);
      break;
    case zel::act_toggle_curves: showPlotPage(!checkPlotIsShown()); break;
    case zel::act_toggle_status_flags: showStatusFlags(!checkStatusIsShown()); break;
    case zel::act_show_message_logger: showLogger(); break;
    case zel::act_message_severity_filter:
    case zel::act_clear_message_logger:
    case zel::act_message_stored:
    case zel::act_crate_message_stored:
    case zel::act_slot_message_stored:
    case zel::act_channel_message_stored:
    case zel::act_clear_crate_messages:
    case zel::act_clear_slot_messages:
    case zel::act_clear_channel_messages:
      if (mLogger != nullptr) return run(mLogger, action);
      break;
    case zel::act_show_value_spreadsheet: showValueSpreadsheet(); break;
    case zel::act_which_crate_is_selected:
      if (mTree == nullptr) return false;
      return run(mTree, action);
    case zel::act_update_tick: return updateTick(action);
    case zel::act_show_system_settings:
    case zel::act_show_crate_settings:
    case zel::act_show_module_settings:
    case zel::act_show_channel_settings: showSettings(action); return true;
    case zel::act_system_status:
    case zel::act_crate_status:
    case zel::act_module_status:
    case zel::act_channel_status:
    case zel::act_device_removed:
      if (mFlags != nullptr) return statusRouting(action);
      break;
    case zel::act_plot_system:
    case zel::act_plot_crate:
    case zel::act_plot_module:
    case zel::act_plot_channel:
    case zel::act_plot_measured_value:
    case zel::act_annotate_message:
    case zel::act_annotate_message_anew:
    case zel::act_annotate_other_message:
    case zel::act_annotate_other_message_anew:
      showPlotPage(true);
      return mPlot != nullptr && run(mPlot, action);
    case zel::act_give_title:
      if (!mOwn.mText1.empty()) {
        action.setStringReturnValue(mOwn.mText1, 0);
        return true;
      }
      break;
    case zel::act_close_page: closeConfiguration(); return true;
    case zel::act_apply_settings: return mConfiguration != nullptr && run(mConfiguration, action);
    case zel::act_show_configuration_inside: showConfiguration(); return true;
    case zel::act_selected_row: return mSpreadSheet != nullptr && run(mSpreadSheet, action);
    default: break;
  }
  return std::nullopt;
}

bool cZelGenericPageImpl::embedPlot(cZelAction& action) {
  // Only the page that asked embeds the plot; the notebook offers the
  // action to the next page otherwise.
  long long id = 0;
  if (mPlot == nullptr || !action.getIntArgument(id, 0) || id != static_cast<long long>(mUniqueId)) return false;
  run(mPlot, action);
  action.handled = true;
  showPlotPage(mMainData->mFlagShowWaveformsInNewPage);
  zelVirtualCallBack(zel::act_show_curves_button);
  return true;
}

void cZelGenericPageImpl::showValueSpreadsheet() {
  showView(mLogger, false);
  showView(mSpreadSheet, true);
  showView(mFlags, true);
  showView(mStatusLabel, true);
  generateLayout();
}

bool cZelGenericPageImpl::updateTick(cZelAction& action) {
  tickRefresh();
  // A flag table that filled or emptied on this tick asks for its
  // new height.
  int width = 0, before = 0, after = 0;
  if (mFlags != nullptr) mFlags->getWidgetMinimumSize(width, before);
  const bool result = afterBroadcast(action, broadcast(action));
  if (mFlags != nullptr) mFlags->getWidgetMinimumSize(width, after);
  if (after != before) generateLayout();
  return result;
}

void cZelGenericPageImpl::showSettings(cZelAction& action) {
  if (mConfiguration == nullptr) return;
  run(mConfiguration, action);
  const std::string& title = titleOf(*mConfiguration, false);
  showInLabel(mTextLabel, title.empty() ? std::string("Device Settings") : title);
  // The header names what the settings now show, not the selection
  // the page held before.
  updateHeader(true);
}

bool cZelGenericPageImpl::statusRouting(cZelAction& action) {
  const bool result = run(mFlags, action);
  const zel::zel_page_type kind = mOwn.mPageType;
  auto titled = [](const std::string& title) { return title.empty() ? std::string("Status Flags") : title; };
  if (kind == zel::page_flags) {
    updateHeader(true);
    broadcast(action);
    return result;
  }
  if (mPageHeader != nullptr) {
    if (mPageHeader->setHeader(titled(titleOf(*mFlags, true)))) generateLayout();
  } else if (kind == zel::page_flag_table) {
    showInLabel(mTextLabel, titled(titleOf(*mFlags, false)));
  } else if (mStatusLabel != nullptr) {
    const bool plain = mMainData->mFlagUsedInQuarnZozZuzControl || mMainData->mFlagUsedInVorlekControl;
    showInLabel(mStatusLabel, plain ? std::string("Status Flags") : titled(titleOf(*mFlags, false)));
  }
  if (kind == zel::page_flag_table) {
    cZelAction renumbered(action);
    switch (action.type) {
      case zel::act_system_status: renumbered.type = zel::act_show_system_details; break;
      case zel::act_crate_status: renumbered.type = zel::act_show_crate_details; break;
      case zel::act_module_status: renumbered.type = zel::act_show_module_details; break;
      case zel::act_channel_status: renumbered.type = zel::act_show_channel_details; break;
      default: break;
    }
    if (mConfiguration != nullptr) {
      cZelAction copy(renumbered);
      run(mConfiguration, copy);
    }
    if (mLogger != nullptr) {
      cZelAction copy(renumbered);
      run(mLogger, copy);
    }
    return result;
  }
  broadcast(action);
  return result;
}

void cZelGenericPageImpl::tickRefresh() {
  if (mTextLabel != nullptr && mOwn.mPageType != zel::page_flag_table) {
    if (ox3::cDevice* crate = mMainData->findCrate(static_cast<uint32_t>(mOwn.mCrate))) {
      ox3::cDeviceProperty property;
      mOwn.convert(property);
      if (crate->deviceVirtualUpdateData(property)) {
        mStatusCode = static_cast<int32_t>(property.status);
        mSwitchedOff = switchedOff(*crate, property);
        // A switched-off device offers switching on, any other switching off.
        cZelAction state(mSwitchedOff ? zel::act_offer_show_configuration : zel::act_offer_show_logger, 1LL);
        mCallBack->zelVirtualCallBack(state);
      }
      const std::string tip = crate->deviceVirtualGenerateToolTip(property, mMainData->mTreeOptions);
      if (!tip.empty()) showInLabel(mTextLabel, tip);
    }
  }
  updateHeader(false);
}

void cZelGenericPageImpl::connectionSwitch(gtkOxWidget* form) {
  hideConnections();
  showView(form, true);
  mCallBack->zelVirtualCallBack(zel::act_clear_found_devices);
  generateLayout();
}

void cZelGenericPageImpl::hideConnections() {
  showView(mSnmpForm, false);
  showView(mSerialForm, false);
  showView(mUsbCanForm, false);
  showView(mSocketCanForm, false);
  showView(mNetworkCanForm, false);
  showView(mScannerForm, false);
}

bool cZelGenericPageImpl::zelVirtualCallBack(cZelAction& action) {
  const zel::zel_page_type kind = mOwn.mPageType;
  const bool connections = kind == zel::page_connect_dialog || kind == zel::page_connections;
  const bool views = kind != zel::page_agent && !connections;
  switch (action.type) {
    case zel::act_page_redraw: redrawRequired(true, true); return true;
    case zel::act_refresh_page_header: updateHeader(true); return true;
    case zel::act_found_device:
      if (!connections) break;
      if (mTree != nullptr) mTree->showEmulatedDevices(static_cast<unsigned>(action.getIntArgument(0)));
      return true;
    case zel::act_snmp_read_succeeded:
      if (!connections) break;
      if (mTree != nullptr) {
        cZelAction tick(zel::act_update_tick);
        run(mTree, tick);
      }
      return true;
    case zel::act_agent_emulated_device:
      if (kind != zel::page_agent) break;
      if (mTree != nullptr) mTree->showEmulatedDevices(static_cast<unsigned>(action.getIntArgument(0)));
      break;
    case zel::act_agent_stopped:
      if (kind != zel::page_agent) break;
      if (mTree != nullptr) mTree->clearDevices();
      break;
    case zel::act_plot_system_request:
    case zel::act_plot_crate_request:
    case zel::act_plot_module_request:
    case zel::act_plot_channel_request:
    case zel::act_plot_measured_value_request:
    case zel::act_annotate_message_request:
    case zel::act_annotate_message_anew_request:
    case zel::act_annotate_other_message_request:
    case zel::act_annotate_other_message_anew_request:
      if (!views || mPlot == nullptr) break;
      {
        cZelAction forward(action);
        forward.convertToFwdAction();
        return run(mPlot, forward);
      }
    case zel::act_spreadsheet_row_header_width_request:
    case zel::act_flags_row_header_width_request:
      if (!views) break;
      {
        cZelAction width(action);
        width.convertToFwdAction();
        if (action.type == zel::act_spreadsheet_row_header_width_request && mFlags != nullptr)
          run(mFlags, width);
        // The names line up only under a flag table in view: a hidden one,
        // which a style left behind, measures its own labels on every
        // refresh and would narrow the names and undo the user's drag.
        if (action.type == zel::act_flags_row_header_width_request && mSpreadSheet != nullptr &&
            mFlags != nullptr && mFlags->getFlagShown()) {
          run(mSpreadSheet, width);
          if (mSpreadSheet->rowHeaderWidth > action.getIntArgument(0)) {
            cZelAction names(zel::act_row_header_width, static_cast<long long>(mSpreadSheet->rowHeaderWidth));
            run(mFlags, names);
          }
        }
      }
      return true;
    case zel::act_flag_description_request:
    case zel::act_clear_flag_description_request:
    case zel::act_clear_snmp_flag_description_request:
      if (!views) break;
      if (mHelpText != nullptr) {
        cZelAction help(action);
        help.convertToFwdAction();
        run(mHelpText, help);
      }
      return true;
    default: break;
  }
  return mCallBack->zelVirtualCallBack(action);
}

bool cZelGenericPageImpl::showPlotPage(bool visible) {
  if (mPlot == nullptr) return visible;
  showView(mPlot, visible);
  cZelAction shownState(zel::act_check_show_curves, visible ? 1LL : 0LL);
  mCallBack->zelVirtualCallBack(shownState);
  generateLayout();
  return true;
}

void cZelGenericPageImpl::showStatusFlags(bool visible) {
  if (mFlags == nullptr) {
    if (!visible || mSizer == nullptr) return;
    createStatusFlags();
    if (mStatusLabel != nullptr) {
      const unsigned k = mSizer->getNbOfRows();
      mSizer->incrementNbOfRows();
      mSizer->setRowIsGrowable(k, false);
      mSizer->addManagedWidget(mStatusLabel);
    }
    const unsigned k = mSizer->getNbOfRows();
    mSizer->incrementNbOfRows();
    mSizer->setRowIsGrowable(k, false);
    mSizer->addManagedWidget(mFlags);
  }
  if (!visible) {
    showView(mFlags, false);
    mCallBack->zelVirtualCallBack(zel::act_check_show_status_flags, 0);
    showView(mStatusLabel, false);
    generateLayout();
    return;
  }
  showView(mFlags, true);
  mCallBack->zelVirtualCallBack(zel::act_check_show_status_flags, 1);
  if (mOwn.mPageType == zel::page_flag_table) {
    showView(mConfiguration, false);
    showView(mLogger, false);
  }
  showView(mStatusLabel, true);
  generateLayout();
}

void cZelGenericPageImpl::showConfiguration() {
  if (mConfiguration == nullptr) {
    if (mSizer == nullptr) return;
    mConfiguration = new cZelDeviceConfiguration(this, *mMainData, *this);
    mConfiguration->setBackgroundStyleRecursive(oxSystemSettings::bg_style(getBackgroundStyle()));
    mSizer->incrementNbOfRows();
    mSizer->addManagedWidget(mConfiguration);
  }
  showView(mConfiguration, true);
  showView(mSpreadSheet, false);
  showView(mFlags, false);
  showView(mStatusLabel, false);
  generateLayout();
  cZelAction details;
  contents()->convertToShowDetailsAction(details);
  run(mConfiguration, details);
}

void cZelGenericPageImpl::closeConfiguration() {
  if (mConfiguration == nullptr) return;
  showView(mConfiguration, false);
  showView(mSpreadSheet, true);
  showView(mFlags, true);
  showView(mStatusLabel, true);
  generateLayout();
  executeAction(zel::act_update_tick);
}

void cZelGenericPageImpl::showLogger() {
  if (mLogger == nullptr) {
    if (mSizer == nullptr) return;
    mLogger = new cZelDeviceLogger(this, *mMainData, *this, 4);
    mLogger->setBackgroundStyleRecursive(oxSystemSettings::bg_style(getBackgroundStyle()));
    mSizer->incrementNbOfRows();
    mSizer->addManagedWidget(mLogger);
  }
  showView(mLogger, true);
  showView(mSpreadSheet, false);
  showView(mFlags, false);
  generateLayout();
  cZelAction details;
  contents()->convertToShowDetailsAction(details);
  run(mLogger, details);
}

void cZelGenericPageImpl::configurationChanged() {
  if (mMainData->mFlagUsedInQuarnZozZuzControl || mMainData->mFlagUsedInVorlekControl) return;
  cZelAction details;
  mOwn.convertToShowDetailsAction(details);
  executeAction(details);
  generateLayout();
}

void cZelGenericPageImpl::updateButtonActivation() {
  if (mPlot == nullptr) return;
  mCallBack->zelVirtualCallBack(zel::act_show_curves_button, 1);
  if (checkPlotIsShown()) mCallBack->zelVirtualCallBack(zel::act_check_show_curves, 1);
}

bool cZelGenericPageImpl::getDeviceFlags(ox3::device::cDeviceFlags& flags) {
  bool result = false;
  if (mOwn.mPageType == zel::page_system) {
    flags.clear();
    for (const auto& device : mMainData->getManagedDevices()) {
      ox3::device::cDeviceFlags local;
      local.clear();
      ox3::cDeviceProperty crate;
      crate.type = ox3::deviceProperty::property_type(20);
      crate.crateIndex = device->mDeviceId;
      if (device->deviceVirtualGetDeviceFlags(crate, local)) {
        flags.mergeOtherCrate(local);
        result = true;
      }
    }
  } else if (ox3::cDevice* crate =
                 mMainData->findCrate(static_cast<uint32_t>(contents()->mCrate))) {
    ox3::cDeviceProperty property;
    contents()->convert(property);
    result = crate->deviceVirtualGetDeviceFlags(property, flags);
  }
  if (mFileLogger != nullptr) mFileLogger->getDeviceFlags(flags);
  return result;
}

namespace {

bool answersDeviceMenu(zel::zel_page_type kind) {
  return kind == zel::page_crate || kind == zel::page_channel || kind == zel::page_flags ||
         kind == zel::page_device_properties || kind == zel::page_channel_list;
}

}  // namespace

bool cZelGenericPageImpl::getDeviceMenu(ox3::device::cDeviceMenuEntry& menu,
                                        const ox3::device::cDeviceMenuOptions& options) {
  if (!answersDeviceMenu(mOwn.mPageType)) return false;
  const zel::cPageContents& selection = *contents();
  if (ox3::cDevice* crate = mMainData->findCrate(static_cast<uint32_t>(selection.mCrate))) {
    ox3::cDeviceProperty property;
    selection.convert(property);
    return crate->deviceVirtualGetDeviceMenu(property, menu, options);
  }
  if (selection.mPageType == zel::page_system) {
    using ox3::deviceProperty::property_type;
    menu.pushEntry(property_type(159), "Clear Events", true, false, false);
    menu.pushEntry(property_type(160), "Emergency Off", true, false, false);
    menu.pushEntry(property_type(161), "Clear Emergency", true, false, false);
    if (options.forToolBar) {
      ox3::device::cDeviceMenuEntry& profile = menu.pushSubEntry("Save And Restore Profile", property_type(155));
      profile.pushEntry(property_type(157), "Save Profile", true, false, false);
      profile.pushEntry(property_type(158), "Restore Profile", true, false, false);
    }
  }
  return false;
}

bool cZelGenericPageImpl::executeDeviceMenuEntry(const ox3::device::cDeviceMenuEntry& entry, bool checked) {
  if (!answersDeviceMenu(mOwn.mPageType)) return false;
  const zel::cPageContents& selection = *contents();
  cZelAction request;
  if (mMainData->findCrate(static_cast<uint32_t>(selection.mCrate)) != nullptr) {
    ox3::cDeviceProperty property;
    selection.convert(property);
    property.type = entry.action;
    property.integerValue = checked ? 1 : 0;
    request = cZelAction(zel::act_write_device_request, property);
  } else if (selection.mPageType == zel::page_system) {
    ox3::cDeviceProperty property;
    switch (static_cast<unsigned>(entry.action)) {
      case ox3::deviceProperty::type_crate_clear_events:
        property.type = ox3::deviceProperty::property_type(119);
        request = cZelAction(zel::act_write_all_modules, property);
        break;
      case ox3::deviceProperty::type_crate_emergency_off:
        property.type = ox3::deviceProperty::property_type(141);
        request = cZelAction(zel::act_write_all_crates, property);
        break;
      case ox3::deviceProperty::type_crate_clear_emergency:
        property.type = ox3::deviceProperty::property_type(142);
        request = cZelAction(zel::act_write_all_crates, property);
        break;
      default: return false;
    }
  } else {
    return false;
  }
  mCallBack->zelVirtualCallBack(request);
  return true;
}
