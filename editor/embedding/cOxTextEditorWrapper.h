#ifndef OX_EDITOR_EMBEDDING_COXTEXTEDITORWRAPPER_H
#define OX_EDITOR_EMBEDDING_COXTEXTEDITORWRAPPER_H

#include <string>
#include <vector>

#include "base/cOxLoggerCallBack.h"
#include "editor/actions/cOxTextEditorCommand.h"
#include "editor/embedding/gtkOxTextEditorInterface.h"
#include "editor/frame/cOxTextEditor.h"
#include "editor/notebook/cOxTextEditorNotebook.h"
#include "editor/view/cOxScintillaConfiguration.h"

namespace ox3 {
class cCommandLineParser;
}

class cOxScintillaDetached;

namespace oxTextEditorWrapper {

// The editor page of an embedded editor: in notebook mode (flag 0x08) it
// makes the notebook of pages inside a holder widget and supplies the
// page's hooks from it, and it receives the log messages of its
// application root, which the notebook shows on its log page (dropped
// without notebook). The notebook goes with the page.
class cOxTextEditorImpl : public cOxTextEditor, public ox3::cOxLoggerCallBack {
 public:
  using notebook_type = cOxTextEditorNotebook<cOxScintillaDetached, cOxScintillaConfiguration>;

  cOxTextEditorImpl(gtkOxWidget* parent, cOxScintillaConfiguration& settings, cOxTextEditorVirtual& owner, int flags);
  ~cOxTextEditorImpl() override;

  void createTextEditorImpl(cOxScintillaConfiguration& settings, int flags);

  // A notebook page with a new view (null without notebook).
  cOxScintillaDetached* oxTextEditorVirtualCreateNotebookPage(const ox3::cOxString& name, bool flag) override;
  cOxScintillaDetached* oxTextEditorVirtualGetCurrentEditorPage() override;
  void oxTextEditorVirtualExecuteAction(cOxTextEditorAction& action) override;
  // The word tree for the page whose view has the id.
  void oxTextEditorVirtualSetCodeCompletionPtr(int viewId, const cOxScintillaCodeCompletion* tree) override;

  // Any thread: to the notebook's log page as req_log_message.
  void loggerCallBackVirtualLogMessage(unsigned severity, const std::string& text) override;
  // To standard output unchanged.
  void loggerCallBackVirtualCout(const std::string& text) override;

  notebook_type* getTextEditorNotebook() const { return notebook_; }

 private:
  cOxScintillaConfiguration& settingsOfImpl_;
  notebook_type* notebook_ = nullptr;
  gtkOxWidget* holder_ = nullptr;
};

}  // namespace oxTextEditorWrapper

// Between the C interface and the editor page: owns the settings and the
// record into which command lines are parsed, keeps the host's call-backs,
// runs command lines and command-line files against the page, loads the
// settings (flag 0x20) when it is built and saves them when it goes, and
// turns the page's close requests (cb_close_editor, cb_quit_key) into the host's notification
// "close" (type 1) and its status messages into "status message" (type 8).
//
// The managed page is attached once and not owned (the widget tree
// destroys it, before the wrapper). No lock of its own: the interface lock
// is held by the callers. GUI thread.
template <class Managed, class Settings>
class cOxTextEditorWrapperCommon : public cOxTextEditorVirtual {
 public:
  using notify_function = int (*)(void*, const ox_vnttext_callback_notification_type*);
  using destroyed_function = void (*)(void*);

  cOxTextEditorWrapperCommon();
  ~cOxTextEditorWrapperCommon();
  cOxTextEditorWrapperCommon(const cOxTextEditorWrapperCommon&) = delete;
  cOxTextEditorWrapperCommon& operator=(const cOxTextEditorWrapperCommon&) = delete;

  // Clears page and call-backs; with 0x20 loads the settings (whatever the
  // load answers, they are saved at the end).
  void createWrapperCommon(int flags);
  // Copies the three words; null clears them.
  void registerCallbackImpl(const ox_vnttext_callback_type* record);
  // 1 for an empty line, a line that does not parse or no page; else the
  // page's answer: 0 gives 0, 27 gives 11, anything else 1. Each 1 leaves
  // an error line in the log and a status message to the host naming the
  // line and why.
  int lockAndExecuteCommand(const std::string& line);
  const std::vector<std::string>& commandResults() const { return command_.stringReturnValues; }
  // Opens every plain argument; 1 when one failed or there is no page.
  int processCommandLineArguments(int argc, const char* const* argv);
  int processCommandLineArguments(ox3::cCommandLineParser& parser);
  // cb_close_editor and cb_quit_key notify "close", cb_status_message the
  // status message; the handled flag is never set.
  void executeCallBackFunctionCommon(cOxTextEditorAction& action);
  // {1, null, 0} to the notify function when one is registered.
  void closeButtonWasHit();
  // {8, the format with its text in place of "%%", the severity} when a
  // notify function is registered.
  void statusMessageWasGiven(const cOxTextEditorAction& action);
  // The host's widget_destroyed, once: the record is cleared first.
  void triggerWidgetDestroyed();
  // True while a call-back of the host runs: the editor may not go then.
  bool checkHostCallRunning() const { return hostCallDepth_ > 0; }
  // Once; the page then makes its file browser.
  void setManagedWidgetPtr(Managed* page);
  Managed* getManagedWidgetPtr() const { return managed_; }
  Settings& confData() { return settings_; }
  bool getFlagSettingsLoaded() const { return settingsLoaded_; }
  notify_function getNotifyFunction() const { return notify_; }

 protected:
  Managed* managed_ = nullptr;
  Settings settings_;
  cOxTextEditorCommand command_;
  void* user_ = nullptr;
  notify_function notify_ = nullptr;
  destroyed_function widgetDestroyed_ = nullptr;
  bool settingsLoaded_ = false;
  int hostCallDepth_ = 0;

 private:
  // The failure's words to the log and to the host (status message); 1.
  int commandFailure(const std::string& line, const std::string& reason);
  void notifyHost(unsigned type, const char* text, unsigned value);
};

class cOxTextEditorWrapper
    : public cOxTextEditorWrapperCommon<oxTextEditorWrapper::cOxTextEditorImpl, cOxScintillaConfiguration> {
 public:
  explicit cOxTextEditorWrapper(int flags);
  int registerCallback(const ox_vnttext_callback_type* record);
  void textEditorVirtualExecuteCallBackAction(cOxTextEditorAction& action) override;
};

#endif  // OX_EDITOR_EMBEDDING_COXTEXTEDITORWRAPPER_H
