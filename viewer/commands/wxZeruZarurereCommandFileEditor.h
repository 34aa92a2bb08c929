#ifndef OX_VIEWER_COMMANDS_WXZERUZARURERECOMMANDFILEEDITOR_H
#define OX_VIEWER_COMMANDS_WXZERUZARURERECOMMANDFILEEDITOR_H

#include <string>

#include "editor/actions/cOxTextEditorAction.h"
#include "gui/backend/gtkOxWidget.h"
#include "viewer/commands/wxZeruZarurereAction.h"

class cOxTextEditor;
class wxZeruZarurereConfiguration;
class wxZeruZarurereWidgetVirtual;

// The viewer's text-editor page: one editor (with its tool bar) in which
// the user edits command files with completion of the command language
// and runs the file shown (the tool bar's "Execute Command File" button,
// the editor's user-defined command 21). It translates both ways: the viewer actions
// that reach it (executeAction) become editor requests, and the editor's
// call-backs become viewer actions to the owner (202 runs a command file,
// 205/206 switch the viewer's keyboard shortcuts on and off, 282 attaches
// the page, 174, 182, 183, 162, 163 as their numbers say).
//
// The editor is a child widget of the page and goes with it. The
// configuration (whose editor settings the editor uses) and the owner
// outlive the page. GUI thread only.
class wxZeruZarurereCommandFileEditor : public gtkOxWidget, public cOxTextEditorVirtual {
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

  // Empties pendingAction, then: 160 handled when no file has unsaved
  // changes; 161 and 166 ask to close the current file (handled when it
  // may close at once, else 163 or 162 is held for call-back 108); 479 and
  // 480 open string argument 0 with and without completion, handled when
  // it opened; 481 shows string argument 0 with the highlighting of
  // extension string argument 1. Other numbers are ignored. 0 when the
  // action came out handled, else 3.
  int executeAction(wxZeruZarurereAction& action);
  // Saves the file shown and asks the owner to run it (202 with the name).
  // A text never saved runs nothing and says so on the status bar and in
  // the log; a save that fails runs nothing and the editor says why.
  void executeCurrentCommandFile();
  // 205 (true) or 206 (false) to the owner.
  void enableKeyboardShortcuts(bool enable);
  // Shows the editor's "Attach To Tabs" button while the page floats.
  void setFlagHasBeenDetachedFromNotebook(bool detached);

  void on_hide() override;
  void textEditorVirtualExecuteCallBackAction(cOxTextEditorAction& action) override;

  cOxTextEditor* getTextEditor() const { return textEditor; }
  int getCodeCompletionId() const { return codeCompletionId; }
  const wxZeruZarurereAction& getPendingAction() const { return pendingAction; }

 private:
  void sendToOwner(wxZeruZarurereAction::act_type number);
  bool askCloseCurrentFile(wxZeruZarurereAction& action, wxZeruZarurereAction::act_type held);

  // Null before createEditor and while the page is destroyed.
  cOxTextEditor* textEditor = nullptr;
  wxZeruZarurereConfiguration& configuration;
  wxZeruZarurereWidgetVirtual& owner;
  int codeCompletionId = -1;
  // Number 0 when nothing waits for call-back 108.
  wxZeruZarurereAction pendingAction;
};

#endif  // OX_VIEWER_COMMANDS_WXZERUZARURERECOMMANDFILEEDITOR_H
