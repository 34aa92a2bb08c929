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
    case 72:
      if (!askToExit()) action.handled = true;
      return false;
    case 73:
      unregisterCallbackFunctions();
      cmdClose(true);
      return false;
    case 74:
    case 75:
      registerAllCallbackFunctions();
      return true;
    case 130:
      if (cmdStd(action.getStringArgument(0)) != 0) return false;
      action.handled = true;
      return true;
    case 136:
      cmdOpenFileStd(action.getStringArgument(0));
      return false;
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
  cZelAction action(32);
  raise(action);
}

void cZelVntTextWrapper::onAttachButtonActivated() {
  cZelAction action(33);
  raise(action);
}

void cZelVntTextWrapper::onDetachButtonActivated() {
  cZelAction action(34);
  raise(action);
}

void cZelVntTextWrapper::onLoggerMessage(int severity, const std::string& text) {
  cZelAction action(13, text, static_cast<long long>(severity));
  raise(action);
}

void cZelVntTextWrapper::onStatusBarMessage(int severity, const std::string& text) {
  cZelAction action(14, getStatusText(severity, text), static_cast<long long>(severity));
  raise(action);
}
