// The viewer actions that become notifications and call-backs to the
// host, and the exit, command and configuration requests of the viewer.
#include "embed/viewer/wxDidIvovCommandLogger.h"
#include "embed/viewer/wxDidIvovControlPanel.h"
#include "embed/viewer/wxDidIvovWidgetWrapper.h"
#include "viewer/shell/wxZeruZarurereWidgetImpl.h"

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
  const std::string section = action.getStringArgument(0);
  const std::string curve = action.getStringArgument(1);
  function(record.user_data, section.c_str(), curve.c_str(), static_cast<int>(action.getIntArgument(0)),
           static_cast<int>(action.getIntArgument(1)), action.flagArgument ? 1 : 0, fromBrowser ? 1 : 0);
}

void wxDidIvovWidgetWrapper::handleDrop(wxZeruZarurereAction& action, const std::string& target) {
  const std::string text = action.getStringArgument(0);
  executeXmlCommand(text, target);
  const _ox_didivov_callback_type record = copyCallBacks();
  if (record.drop_received == nullptr) return;
  if (const char* replaced = record.drop_received(record.user_data, target.c_str(), text.c_str()))
    action.setStringArgument(replaced, 0);
}

void wxDidIvovWidgetWrapper::zeruZarurereVirtualCallBackAction(wxZeruZarurereAction& action) {
  const auto low32 = [](long long value) { return static_cast<uint32_t>(value); };
  switch (action.actionNumber()) {
    case 174:
    case 179:
    case 283:
      if (checkIfApplicationCanExit()) userCallBackExitApplication();
      action.handled = true;
      return;
    case 175:
      // The user has answered the viewer's own question. Whether the viewer
      // ends is its host's choice: a host that only hides it must find it
      // taking commands, and asking again about what is still unsaved.
      userCallBackExitApplication();
      action.handled = true;
      return;
    case 284:
      flagExiting_ = true;
      userCallBackExitApplication();
      action.handled = true;
      return;
    case 176: appendNotification({2, std::string(), 0}); return;
    case 177: appendNotification({3, std::string(), 0}); return;
    case 178:
      if (checkNotificationsCallbackIsEnabled()) {
        appendNotification({4, std::string(), 0});
      } else {
        wxZeruZarurereAction dialog(true, 491);
        executeAction(dialog);
      }
      return;
    case 274:
      // The viewer opens a file only with the host's mark; an embedding
      // host allows every open (command line, drop, the viewer's dialog).
      action.flagFound = true;
      return;
    case 202: tryLockAndExecuteCommandFile(action.getStringArgument(0)); return;
    case 203: executeCommandFileDialog(); return;
    case 209: saveConfigurationInThread(); return;
    case 236:
    case 237:
      callCurveCallBack(&_ox_didivov_callback_type::curve_highlighted, action, action.actionNumber() == 237);
      return;
    case 238:
    case 239:
      callCurveCallBack(&_ox_didivov_callback_type::curve_un_highlighted, action, action.actionNumber() == 239);
      return;
    case 240:
    case 241:
      callCurveCallBack(&_ox_didivov_callback_type::curve_activated, action, action.actionNumber() == 241);
      return;
    case 251: handleDrop(action, std::string()); return;
    case 254:
    case 255: handleDrop(action, action.plotName); return;
    case 258: {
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
      return;
    }
    case 266:
    case 267:
      if (commandLogger_ != nullptr)
        commandLogger_->enableWidget(action.actionNumber() == 267, oxSystemSettings::cursor_watch);
      if (controlPanel_ != nullptr)
        controlPanel_->enableWidget(action.actionNumber() == 267, oxSystemSettings::cursor_watch);
      return;
    case 268: handleLogMsg(unsigned(action.getIntArgument(0)), action.getStringArgument(0)); return;
    case 291: pushNotification({13, std::string(), 0}); return;
    case 298: handleFileOpened(action.getStringArgument(0)); return;
    case 299: pushNotification({11, action.getStringArgument(0), 0}); return;
    case 300: pushNotification({12, std::string(), 0}); return;
    case 303: handleNotifications(); return;
    case 305:
    case 306:
    case 307:
      pushNotification({action.actionNumber() - 305 + 14, action.getStringArgument(0), low32(action.getIntArgument(0))});
      return;
    default: return;
  }
}
