#ifndef OX_GUI_BACKEND_COXDIALOGMAIN_H
#define OX_GUI_BACKEND_COXDIALOGMAIN_H

#include <string>

#include "base/text/cOxString.h"
#include "gui/backend/gtkOxWidget.h"

class gtkOxButton;
class gtkOxBufferedDrawContext;
template <typename Widget, typename Parent, typename String, typename DrawContext, typename Button>
class cOxButtonBar;

// The contents of a modal dialog: the framework widget, a child of the
// dialog shell (gtkGenericDialog), that holds the dialog's controls and its
// row of push buttons, and gives every dialog the same keys: Return posts
// the default button's id to the contents (handled in on_commandEvent like
// a click), Escape closes the dialog, Tab and Shift+Tab move the focus
// round the controls while the default follows a focused push button.
//
// The derived class builds its controls and the button bar (a child it
// owns as such), stores the bar in buttonBar and the id of the default
// button in defaultButtonId, and calls setFocusToDefaultButton(true).
// Contents without a bar may name a default widget of their own, which
// the window activates on Return.
//
// The shell counts the dialog as open exactly while it runs, so the
// contents neither count on construction nor when they close.
class cOxDialogMain : public gtkOxWidget {
 public:
  using cButtonBar = cOxButtonBar<gtkOxWidget, gtkOxWidget, ox3::cOxString, gtkOxBufferedDrawContext, gtkOxButton>;

  explicit cOxDialogMain(gtkOxWidget* dialog);
  ~cOxDialogMain() override = default;

  // The bar's button with defaultButtonId; else the widget given to
  // setDefaultButton. Not owned.
  gtkOxWidget* getDefaultButton() const;
  gtkOxButton* getDefaultBarButton() const;
  // For contents without a bar.
  void setDefaultButton(gtkOxWidget* button) { defaultWidget_ = button; }
  // With a bar: the focus (when asked) to the default button, or to the
  // first button that can take it, and the default flag to that one; true.
  // Without: the focus to the named default widget or the first native
  // push button; false.
  bool setFocusToDefaultButton(bool focus);
  // With a bar as setFocusToDefaultButton(true); without, the focus to the
  // control |steps| traversal steps from the start, backward when negative.
  void resetTabTraversalIndex(int steps);
  bool incrementTabTraversalIndex() { return traverse(true); }
  bool decrementTabTraversalIndex() { return traverse(false); }
  // Destroys the dialog window, which ends the shell's modal run.
  void closeDialog();
  void closeDialogImpl() { closeDialog(); }

  void on_enter(int, int) override {}
  bool on_keyDown(oxSystemSettings::key_code_type key, const std::string& text) override;
  bool on_keyUp(oxSystemSettings::key_code_type, const std::string&, bool) override { return false; }

  cButtonBar* buttonBar = nullptr;
  long defaultButtonId = 0;

 private:
  bool traverse(bool forward);
  bool reassertDefault();

  gtkOxWidget* defaultWidget_ = nullptr;
};

#endif  // OX_GUI_BACKEND_COXDIALOGMAIN_H
