#ifndef OX_GUI_BACKEND_COXDIALOGMAIN_H
#define OX_GUI_BACKEND_COXDIALOGMAIN_H

#include "gui/backend/gtkOxWidget.h"

// The contents of a modal dialog: the framework widget that holds the
// dialog's controls and buttons, knows the default button and closes the
// dialog. It is a child of the dialog shell (gtkGenericDialog), which lays
// it out at its minimum size.
class cOxDialogMain : public gtkOxWidget {
 public:
  explicit cOxDialogMain(gtkOxWidget* dialog);
  ~cOxDialogMain() override = default;

  // Not owned: a child of these contents, or null.
  gtkOxWidget* getDefaultButton() const { return defaultButton_; }
  void setDefaultButton(gtkOxWidget* button) { defaultButton_ = button; }
  // To the default button, else to the first child that takes the focus.
  void setFocusToDefaultButton(bool);
  // Destroys the dialog window, which ends its modal run. The shell counts
  // the dialog as shown or not; closing does not count again.
  void closeDialog();

 private:
  gtkOxWidget* defaultButton_ = nullptr;
};

#endif  // OX_GUI_BACKEND_COXDIALOGMAIN_H
