#ifndef OX_APP_EMBEDDING_CZELVNTTEXTWRAPPER_H
#define OX_APP_EMBEDDING_CZELVNTTEXTWRAPPER_H

#include <string>

#include "app/embedding/cZelExitQuestion.h"
#include "devices/zel/cZelAction.h"
#include "devices/zel/cZelVirtual.h"
#include "embed/client/gtkVntTextWrapper.h"

class cZelGuiMainData;

// The application's client of its embedded text editor. The editor's close,
// attach and detach buttons become act_editor_close_request,
// act_editor_attach_request and act_editor_detach_request to the page, its
// log messages act_log_message_request (text unchanged, integer 0 the
// severity) and its status messages act_status_message_request (text with
// the "Vantor Text" prefix of the severity). The page's actions: act_closing
// closes the editor, act_selection_reset and act_configuration_changed
// register the call-back record once, act_editor_command runs string 0 as an
// editor line, act_editor_open_file opens the file string 0 names, and
// act_close_requested (may the program end) asks the editor as
// its own "Exit" does: a modified text brings up the editor's question, and
// the action is vetoed (handled flag set) unless the editor agrees to close.
// The editor's agreement answers the question and hides no page.
//
// The registered flag counts only registrations through
// registerAllCallbackFunctions. The data and the page outlive the wrapper.
// GUI thread only; no lock.
class cZelVntTextWrapper : public gtkVntTextWrapper {
 public:
  cZelVntTextWrapper(cZelGuiMainData& data, cZelVirtual& page) : mMainData(data), mPage(page) {}

  void registerAllCallbackFunctions();
  void unregisterCallbackFunctions();
  void resizeWidget(int x, int y, int width, int height) { setGeometry(x, y, width, height); }
  // The editor reports no progress.
  void onProgressMessage(const std::string&, int) {}
  // 130: true (and the handled flag set) when the line answered 0; every
  // other action false.
  bool executeAction(cZelAction& action);
  // True when the editor may end: nothing modified, or the user saved or
  // let go of the text when asked; false when the user cancelled.
  bool askToExit();

  bool checkCallbackRegistered() const { return mFlagCallbackRegistered; }
  void setCallbackRegistered(bool registered) { mFlagCallbackRegistered = registered; }

  void onCloseButtonActivated() override;
  void onAttachButtonActivated() override;
  void onDetachButtonActivated() override;
  void onLoggerMessage(int severity, const std::string& text) override;
  void onStatusBarMessage(int severity, const std::string& text) override;

  // The status-bar text of a message: empty for severity 0 and unknown ones.
  static std::string getStatusText(int severity, const std::string& text);

 private:
  void raise(cZelAction& action) { mPage.zelVirtualCallBack(action); }

  // The application's data the wrapper belongs to; nothing here reads it.
  [[maybe_unused]] cZelGuiMainData& mMainData;
  cZelVirtual& mPage;
  bool mFlagCallbackRegistered = false;
  cZelExitQuestion mExitQuestion;
};

#endif  // OX_APP_EMBEDDING_CZELVNTTEXTWRAPPER_H
