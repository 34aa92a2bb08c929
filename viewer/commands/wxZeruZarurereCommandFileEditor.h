#ifndef OX_VIEWER_COMMANDS_WXZERUZARURERECOMMANDFILEEDITOR_H
#define OX_VIEWER_COMMANDS_WXZERUZARURERECOMMANDFILEEDITOR_H

#include <string>

#include "editor/actions/cOxTextEditorAction.h"
#include "gui/backend/gtkOxWidget.h"
#include "gui/panels/wxCustomStatusBarVirtual.h"
#include "viewer/commands/wxZeruZarurereAction.h"

class cOxTextEditor;
class wxCustomStatusBarImpl;
class wxZeruZarurereConfiguration;
class wxZeruZarurereWidgetVirtual;

// The viewer's text-editor page: one editor (with its tool bar) in which
// the user edits command files with completion of the command language
// and runs the file shown (the tool bar's "Execute Command File" button,
// the editor's user-defined command 21). It translates both ways: the viewer actions
// that reach it (executeAction) become editor requests, and the editor's
// call-backs become viewer actions to the owner (act_run_command_file,
// act_enable_keyboard_shortcuts and act_disable_keyboard_shortcuts,
// act_attach_text_editor, act_exit, act_disable_file_reloading,
// act_reenable_file_reloading, act_editor_may_be_removed,
// act_editor_may_exit).
//
// The editor is a child widget of the page and goes with it. The
// configuration (whose editor settings the editor uses) and the owner
// outlive the page. GUI thread only.
class wxZeruZarurereCommandFileEditor : public gtkOxWidget,
                                        public cOxTextEditorVirtual,
                                        public wxCustomStatusBarVirtual {
 public:
  // The four integers are not used: the parent lays the page out.
  wxZeruZarurereCommandFileEditor(gtkOxWidget* parent, wxZeruZarurereConfiguration& configuration,
                                  wxZeruZarurereWidgetVirtual& owner, int x, int y, int width, int height);
  // The editor goes first, while the page can still take its call-backs.
  ~wxZeruZarurereCommandFileEditor() override;
  wxZeruZarurereCommandFileEditor(const wxZeruZarurereCommandFileEditor&) = delete;
  wxZeruZarurereCommandFileEditor& operator=(const wxZeruZarurereCommandFileEditor&) = delete;

  void createEditor();
  // The index of the command language's completion tree in the editor;
  // built on first use, then the same index for the page's whole life.
  int createCommandFileCodeCompletion();
  // Opens the file, writable, with completion; the editor's result.
  bool showCommandFile(const std::string& fileName);

  // Empties pendingAction, then: act_query_editor_can_close handled when no
  // file has unsaved changes; act_ask_editor_close_before_exit and
  // act_close_text_editor_asking ask to close the current file (handled
  // when it may close at once, else act_editor_may_exit or
  // act_editor_may_be_removed is held for the editor's close-confirmed
  // call-back); cmd_show_command_file_in_text_editor and
  // cmd_show_file_in_text_editor open string argument 0 with and without
  // completion, handled when it opened; cmd_show_string_in_text_editor
  // shows string argument 0 with the highlighting of extension string
  // argument 1. Other numbers are ignored. 0 when the action came out
  // handled, else 3.
  int executeAction(wxZeruZarurereAction& action);
  // Saves the file shown and asks the owner to run it (act_run_command_file
  // with the name).
  // A text never saved runs nothing and says so on the status bar and in
  // the log; a save that fails runs nothing and the editor says why.
  void executeCurrentCommandFile();
  // act_enable_keyboard_shortcuts (true) or act_disable_keyboard_shortcuts
  // (false) to the owner.
  void enableKeyboardShortcuts(bool enable);
  // Shows the editor's "Attach To Tabs" button while the page floats.
  void setFlagHasBeenDetachedFromNotebook(bool detached);
  // Every status message of the page (its refusals, the editor's own) goes
  // to the owner, whose status bar and log keep it. While the page floats
  // in a window of its own it is also said on a line in that window: the
  // owner's line, and the program's when the viewer is embedded, are in
  // another window than the one the user works in.
  void statusBarMessage(unsigned severity, const std::string& text, const std::string& detail);

  void on_hide() override;
  void on_size(int width, int height) override;
  void textEditorVirtualExecuteCallBackAction(cOxTextEditorAction& action) override;

  cOxTextEditor* getTextEditor() const { return textEditor; }
  int getCodeCompletionId() const { return codeCompletionId; }
  const wxZeruZarurereAction& getPendingAction() const { return pendingAction; }
  // Null until the first message said while the page floats.
  wxCustomStatusBarImpl* getDetachedStatusBar() const { return detachedStatusBar; }

 private:
  void sayInDetachedWindow(unsigned severity, const std::string& text, const std::string& detail);
  void placeDetachedStatusBar();
  void customStatusBarVirtualGetParentWindowDimension(int& width, int& height) override;
  void sendToOwner(wxZeruZarurereAction::act_type number);
  bool askCloseCurrentFile(wxZeruZarurereAction& action, wxZeruZarurereAction::act_type held);

  // Null before createEditor and while the page is destroyed.
  cOxTextEditor* textEditor = nullptr;
  wxZeruZarurereConfiguration& configuration;
  wxZeruZarurereWidgetVirtual& owner;
  int codeCompletionId = -1;
  // Number 0 when nothing waits for the editor's close-confirmed call-back.
  wxZeruZarurereAction pendingAction;
  bool flagDetached = false;
  // The line of the page's own window while it floats; a child of the
  // page, made with the first message said there.
  wxCustomStatusBarImpl* detachedStatusBar = nullptr;
};

#endif  // OX_VIEWER_COMMANDS_WXZERUZARURERECOMMANDFILEEDITOR_H
