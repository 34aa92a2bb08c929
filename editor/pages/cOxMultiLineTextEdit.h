#ifndef OX_EDITOR_PAGES_COXMULTILINETEXTEDIT_H
#define OX_EDITOR_PAGES_COXMULTILINETEXTEDIT_H

#include <string>

#include "editor/actions/cOxTextEditorAction.h"
#include "editor/view/cOxScintillaConfiguration.h"
#include "gui/backend/gtkOxWidget.h"
#include "gui/widgets/cOxButtonCommonFunctions.h"

class cOxScintilla;

namespace ox3 {

// A box for longer texts in dialogs and pages: one editor view with the
// operations of a plain multi-line text field (text, caret, read-only,
// scrolling to the end, drop formats), the editor's styles and its undo
// history with the change bar. The box is the view's call-back: it passes
// the view's focus and modification reports to its parent as the command
// events set in its three ids (0: none), and Ctrl+A, L, U, Y and Z select
// all, change case, redo and undo.
//
// createTextEdit builds the view once; until then the text operations must
// not be used. The view is a child widget; the settings are the box's own
// and outlive the view. A read-only box ignores setText and insertText.
// GUI thread only.
class cOxMultiLineTextEdit : public gtkOxWidget, public cOxTextEditorVirtual, public cOxButtonCommonFunctions {
 public:
  explicit cOxMultiLineTextEdit(gtkOxWidget* parent);
  ~cOxMultiLineTextEdit() override;
  cOxMultiLineTextEdit(const cOxMultiLineTextEdit&) = delete;
  cOxMultiLineTextEdit& operator=(const cOxMultiLineTextEdit&) = delete;

  // The view in a 1 x 1 grid with 1-pixel padding; at least 200 x 200.
  void createTextEdit();

  void setText(const std::string& text);
  std::string getText();
  // At the caret.
  void insertText(const std::string& text);
  int getTextSize() const;
  int getCursorPosition() const;
  // The caret at the position, nothing selected, searches start there.
  void setCursorPosition(int position);
  // The position at a point of the view.
  void setCursorPosition(int x, int y);
  bool getFlagReadOnly() const;
  void setFlagReadOnly(bool readOnly);
  void scrollToEnd();
  bool executeAction(cOxTextEditorAction& action);
  bool setWidgetAcceptsDrops(const std::string& format, oxSystemSettings::dnd_type kind, bool atFront);
  // The box's and the view's.
  void clearWidgetDropFormats();

  void on_display() override;
  // A Ctrl+character becomes shortcut 92; every key counts as consumed.
  bool on_keyDown(oxSystemSettings::key_code_type key, const std::string& text) override;
  bool on_keyUp(oxSystemSettings::key_code_type, const std::string&, bool) override { return true; }
  void on_commandEvent(long) override {}
  // One traversal step; the view's control takes and gives up the focus.
  bool boxSizerVirtualSetFocusForTraversal(int& steps, bool forward, bool& searching, bool consider) override;
  // The view's cb_focus_in, cb_focus_out, cb_modified and cb_control_key; the box never marks them handled.
  void textEditorVirtualExecuteCallBackAction(cOxTextEditorAction& action) override;

  cOxScintilla* getView() const { return view; }

  cOxScintilla* view = nullptr;
  cOxScintillaConfiguration settings;
  unsigned focusInCommandId = 0;
  unsigned focusOutCommandId = 0;
  unsigned modifiedCommandId = 0;

 private:
  void forwardToParent(unsigned id);
};

}  // namespace ox3

#endif  // OX_EDITOR_PAGES_COXMULTILINETEXTEDIT_H
