#ifndef OX_EDITOR_PAGES_CGOTOLINEDIALOG_H
#define OX_EDITOR_PAGES_CGOTOLINEDIALOG_H

#include <string>

#include "editor/actions/cOxTextEditorAction.h"
#include "editor/view/cOxScintillaConfiguration.h"
#include "gui/framework/cOxAutoHiddenWidget.h"
#include "gui/widgets/oxWidgetInstances.h"

namespace gotoLineDialog {

// Command events of the bar.
enum command_id : long { cmd_close = 15777, cmd_go = 15778, cmd_line_focused = 15779, cmd_position_focused = 15780 };

// The two labelled number fields: a line number and a character position,
// both counted from 1 by the user and handed out 0-based. Only digits can
// be typed (a pasted "#" and hexadecimal digits are read too).
class cDialogControls : public gtkOxWidget {
 public:
  explicit cDialogControls(gtkOxWidget* parent);
  ~cDialogControls() override = default;

  // The 0-based index of the number in the field. A field without a
  // number, or with 0, is emptied and gives -1; a number too large for a
  // signed index stays in the field and gives a negative index.
  int getLineNumber();
  int getTextPosition();
  // A negative value empties the field; otherwise it shows value + 1.
  void setLineNumber(int line);
  void setTextPosition(int position);

  void on_display() override;
  // Every key goes on to the parent.
  bool on_keyDown(oxSystemSettings::key_code_type, const std::string&) override { return false; }
  bool boxSizerVirtualCheckWidgetOrChildHasFocus() const override;

  oxTextWidget* lineLabel = nullptr;
  oxTextWidget* positionLabel = nullptr;
  gtkOxSingleLineEdit* lineField = nullptr;
  gtkOxSingleLineEdit* positionField = nullptr;
};

// The bar's contents: the close and go buttons, the fields and the label
// with the caret's line and position. Tab and Shift+Tab move between the
// two fields, Return posts the go command.
class cGenericGotoLineDialog : public gtkOxWidget {
 public:
  explicit cGenericGotoLineDialog(gtkOxWidget* parent);
  ~cGenericGotoLineDialog() override = default;

  void createGotoLineDialog();
  // "Line: <line + 1>, Position : <position + 1>  ".
  void setCurrentLineAndPos(int line, int position);
  bool on_keyDown(oxSystemSettings::key_code_type key, const std::string& text) override;

  oxBitmapButtonBar* buttons = nullptr;
  cDialogControls* fields = nullptr;
  oxTextWidget* caretLabel = nullptr;
};

}  // namespace gotoLineDialog

// The goto-line bar: floats in the top right corner of the current view
// like the find/replace bar, shows where the caret is and asks its owner
// to go to a typed line (cb_goto_line) or position (cb_goto_position). The field the
// user entered last decides which; the other field is emptied. Shown and
// hidden it reports cb_goto_line_bar_shown and cb_goto_line_bar_hidden, a
// Ctrl+character cb_control_key, the moving keys cb_key_left to cb_key_down
// and cb_key_page_up to cb_key_document_end.
//
// Made hidden by the editor page on first use and kept until the page
// goes; settings and owner outlive it. GUI thread only.
class cGotoLineDialog : public cOxAutoHiddenWidget<gotoLineDialog::cGenericGotoLineDialog> {
 public:
  cGotoLineDialog(gtkOxWidget* parent, cOxScintillaConfiguration& settings, cOxTextEditorVirtual& owner);
  ~cGotoLineDialog() override;
  cGotoLineDialog(const cGotoLineDialog&) = delete;
  cGotoLineDialog& operator=(const cGotoLineDialog&) = delete;

  // 67 shows the caret at line integer 0 and position integer 1 (each cut
  // to 32 bits), shown or hidden; other numbers nothing. Always true.
  bool executeAction(cOxTextEditorAction& action);
  // True: the go command reads the line field.
  bool getFlagLineMode() const { return lineMode_; }

  void on_show() override;
  void on_hide() override;
  void on_display() override;
  // Acts on the moving keys and Ctrl+character and consumes them, so the
  // page does not run them a second time; every other key goes to the
  // contents (Return, Tab, Shift+Tab) and on up.
  bool on_keyDown(oxSystemSettings::key_code_type key, const std::string& text) override;
  void on_commandEvent(long id) override;

 private:
  void callBack(cOxTextEditorAction& action);

  // Kept for the page that made the bar; the bar itself never reads it.
  [[maybe_unused]] cOxScintillaConfiguration* settings_;
  cOxTextEditorVirtual* owner_;
  bool ready_ = false;
  bool lineMode_ = true;
};

#endif  // OX_EDITOR_PAGES_CGOTOLINEDIALOG_H
