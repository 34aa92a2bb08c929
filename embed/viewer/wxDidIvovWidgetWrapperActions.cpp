// The viewer actions that become notifications and call-backs to the
// host, and the exit, command and configuration requests of the viewer.
#include "embed/viewer/wxDidIvovCommandLogger.h"
#include "embed/viewer/wxDidIvovControlPanel.h"
#include "embed/viewer/wxDidIvovWidgetWrapper.h"
#include "viewer/commands/wxZeruZarurereActionNumbers.h"
#include "viewer/commands/wxZeruZarurereCommandNumbers.h"
#include "viewer/shell/wxZeruZarurereWidgetImpl.h"

using namespace zeruZarurereActionNumber;
using namespace zeruZarurereCommandNumber;

_ox_didivov_callback_type wxDidIvovWidgetWrapper::copyCallBacks() {
  // A delivery on this thread holds the lock, and the record cannot
  // change meanwhile.
  if (deliveringOnThisThread()) return callBacks_;
  ox3::cOxScopedLock lock(callBackLock_);
  return callBacks_;
}

void wxDidIvovWidgetWrapper::callCurveCallBack(ox_didivov_curve_callback_function _ox_didivov_callback_type::*member,
                                               const wxZeruZarurereAction& action, bool fromBrowser) {
  const _ox_didivov_callback_type record = copyCallBacks();
  ox_didivov_curve_callback_function function = record.*member;
  if (function == nullptr || action.stringArguments.size() != 2) return;
  // Names from a file keep their bytes, which the host names them back by.
  const std::string section = action.getStringArgument(0);
  const std::string curve = action.getStringArgument(1);
  const cGuiThreadInside inside(*this);
  function(record.user_data, section.c_str(), curve.c_str(), static_cast<int>(action.getIntArgument(0)),
           static_cast<int>(action.getIntArgument(1)), action.flagArgument ? 1 : 0, fromBrowser ? 1 : 0);
}

void wxDidIvovWidgetWrapper::handleDrop(wxZeruZarurereAction& action, const std::string& target) {
  const std::string text = action.getStringArgument(0);
  executeXmlCommand(text, target);
  const _ox_didivov_callback_type record = copyCallBacks();
  if (record.drop_received == nullptr) return;
  const cGuiThreadInside inside(*this);
  if (const char* replaced = record.drop_received(record.user_data, target.c_str(), text.c_str()))
    action.setStringArgument(replaced, 0);
}

void wxDidIvovWidgetWrapper::zeruZarurereVirtualCallBackAction(wxZeruZarurereAction& action) {
  switch (action.actionNumber()) {
    case act_exit:
    case act_exit_from_menu:
    case act_close_viewer:
      if (checkIfApplicationCanExit()) userCallBackExitApplication();
      action.handled = true;
      return;
    case act_exit_confirmed:
      // The user has answered the viewer's own question. Whether the viewer
      // ends is its host's choice: a host that only hides it must find it
      // taking commands, and asking again about what is still unsaved.
      userCallBackExitApplication();
      action.handled = true;
      return;
    case act_close_viewer_forced:
      flagExiting_ = true;
      if (explorer_ != nullptr) explorer_->closeStdOutTerminal();
      userCallBackExitApplication();
      action.handled = true;
      return;
    case act_attach_button:
      appendNotification({ox_didivov_notify_attach_button_activated, std::string(), 0});
      return;
    case act_detach_button:
      appendNotification({ox_didivov_notify_detach_button_activated, std::string(), 0});
      return;
    case act_open_file_button: handleOpenFileButton(); return;
    case act_query_open_allowed:
      // The viewer opens a file only with the host's mark; an embedding
      // host allows every open (command line, drop, the viewer's dialog).
      action.flagFound = true;
      return;
    case act_run_command_file: tryLockAndExecuteCommandFile(action.getStringArgument(0)); return;
    case act_execute_command_file_dialog: executeCommandFileDialog(); return;
    case act_configuration_was_changed: saveConfigurationInThread(); return;
    case act_curve_highlighted:
    case act_curve_highlighted_from_browser:
      callCurveCallBack(&_ox_didivov_callback_type::curve_highlighted, action,
                        action.actionNumber() == act_curve_highlighted_from_browser);
      return;
    case act_curve_unhighlighted:
    case act_curve_unhighlighted_from_browser:
      callCurveCallBack(&_ox_didivov_callback_type::curve_un_highlighted, action,
                        action.actionNumber() == act_curve_unhighlighted_from_browser);
      return;
    case act_curve_activated:
    case act_curve_activated_from_browser:
      callCurveCallBack(&_ox_didivov_callback_type::curve_activated, action,
                        action.actionNumber() == act_curve_activated_from_browser);
      return;
    case act_drop_on_notebook: handleDrop(action, std::string()); return;
    case act_drop_on_plot:
    case act_paste_on_plot: handleDrop(action, action.plotName); return;
    case act_plugin_command: runPluginCommand(action); return;
    case act_viewer_busy:
    case act_viewer_idle: enableHostWindows(action.actionNumber() == act_viewer_idle); return;
    case act_log_message:
      handleLogMsg(unsigned(action.getIntArgument(0)), action.getStringArgument(0));
      return;
    case act_browser_link_changed:
      pushNotification({ox_didivov_notify_section_used_for_link_changed, std::string(), 0});
      return;
    case act_file_opened: handleFileOpened(action.getStringArgument(0)); return;
    case act_file_closed:
      pushNotification({ox_didivov_notify_file_closed, action.getStringArgument(0), 0});
      return;
    case act_all_files_closed:
      pushNotification({ox_didivov_notify_all_files_closed, std::string(), 0});
      return;
    case act_notifications_due:
      handleNotifications();
      saveStoredConfigurationLater();
      return;
    case act_define_mapping_to_schematic:
    case act_host_notification_15:
    case act_host_notification_16: pushUnnamedNotification(action); return;
    default: return;
  }
}

void wxDidIvovWidgetWrapper::handleOpenFileButton() {
  if (checkNotificationsCallbackIsEnabled()) {
    appendNotification({ox_didivov_notify_open_file_button_activated, std::string(), 0});
    return;
  }
  wxZeruZarurereAction dialog(true, cmd_show_file_open_dialog);
  executeAction(dialog);
}

void wxDidIvovWidgetWrapper::runPluginCommand(wxZeruZarurereAction& action) {
  // Refused while another job holds the command lock: the result lines
  // then belong to that job's command, not to this one.
  bool busy = false;
  {
    ox3::cOxScopedTryLock probe(commandLock_);
    busy = !probe.acquired();
  }
  const int code = lockAndExecuteCommand(action.getStringArgument(0));
  action.setIntReturnValue(code, 0);
  action.stringArguments = busy ? std::vector<std::string>() : commandResults_;
  action.handled = true;
}

void wxDidIvovWidgetWrapper::enableHostWindows(bool enable) {
  if (commandLogger_ != nullptr) commandLogger_->enableWidget(enable, oxSystemSettings::cursor_watch);
  if (controlPanel_ != nullptr) controlPanel_->enableWidget(enable, oxSystemSettings::cursor_watch);
}

void wxDidIvovWidgetWrapper::pushUnnamedNotification(const wxZeruZarurereAction& action) {
  pushNotification({action.actionNumber() - act_first_host_notification + ox_didivov_notify_first_unnamed,
                    action.getStringArgument(0), static_cast<uint32_t>(action.getIntArgument(0))});
}
