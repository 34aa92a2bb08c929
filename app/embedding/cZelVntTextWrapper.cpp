#include "app/embedding/cZelVntTextWrapper.h"

#include "app/embedding/zelEmbeddedStatusText.h"

void cZelVntTextWrapper::registerAllCallbackFunctions() {
  if (mFlagCallbackRegistered) return;
  registerCallbackFunctions();
  mFlagCallbackRegistered = true;
}

void cZelVntTextWrapper::unregisterCallbackFunctions() {
  if (!mFlagCallbackRegistered) return;
  gtkVntTextWrapper::unregisterCallbackFunctions();
  mFlagCallbackRegistered = false;
}

bool cZelVntTextWrapper::executeAction(cZelAction& action) {
  switch (action.type) {
    case zel::act_close_requested:
      if (!askToExit()) action.handled = true;
      return false;
    case zel::act_closing:
      unregisterCallbackFunctions();
      cmdClose(true);
      return false;
    case zel::act_selection_reset:
    case zel::act_configuration_changed: registerAllCallbackFunctions(); return true;
    case zel::act_editor_command:
      if (cmdStd(action.getStringArgument(0)) != 0) return false;
      action.handled = true;
      return true;
    case zel::act_editor_open_file: cmdOpenFileStd(action.getStringArgument(0)); return false;
    default:
      return false;
  }
}

std::string cZelVntTextWrapper::getStatusText(int severity, const std::string& text) {
  return zelEmbeddedStatusText("Vantor Text", severity, text);
}

bool cZelVntTextWrapper::askToExit() {
  if (getVnttextWidget() == nullptr) return true;
  // The editor's own close, which keeps the editor, unlike cmdClose.
  return mExitQuestion.ask([this] { return cmdStd("close"); });
}

void cZelVntTextWrapper::onCloseButtonActivated() {
  if (mExitQuestion.takeAgreement()) return;
  cZelAction action(zel::act_editor_close_request);
  raise(action);
}

void cZelVntTextWrapper::onAttachButtonActivated() {
  cZelAction action(zel::act_editor_attach_request);
  raise(action);
}

void cZelVntTextWrapper::onDetachButtonActivated() {
  cZelAction action(zel::act_editor_detach_request);
  raise(action);
}

void cZelVntTextWrapper::onLoggerMessage(int severity, const std::string& text) {
  cZelAction action(zel::act_log_message_request, text, static_cast<long long>(severity));
  raise(action);
}

void cZelVntTextWrapper::onStatusBarMessage(int severity, const std::string& text) {
  cZelAction action(zel::act_status_message_request, getStatusText(severity, text),
                    static_cast<long long>(severity));
  raise(action);
}
