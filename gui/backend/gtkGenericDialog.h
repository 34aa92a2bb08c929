#ifndef OX_GUI_BACKEND_GTKGENERICDIALOG_H
#define OX_GUI_BACKEND_GTKGENERICDIALOG_H

#include <gtk/gtk.h>

#include <string>

#include "gui/backend/cOxDialogMain.h"
#include "gui/backend/gtkOxWidget.h"

// The window of every modal dialog: a GTK dialog, modal and transient for
// the top-level window of the widget that opens it, whose content box is
// this framework widget. A dialog class builds its cOxDialogMain contents
// as a child of the shell, hands them over with setContents and calls
// showDialogModal, which returns once the dialog window was destroyed (by
// the contents or the window manager); the caller then reads the outcome
// and deletes the shell with its contents.
//
// The dialog counts as shown in the global event timer exactly while
// showDialogModal runs, once per dialog however it is closed, so nested
// dialogs leave the count of the outer one standing.
class gtkGenericDialog : public gtkOxWidget {
 public:
  gtkGenericDialog(gtkOxWidget* parent, const ox3::cOxString& title, cOxDialogMain* contents);
  // The derived dialog calls setContents once it has built them.
  explicit gtkGenericDialog(gtkOxWidget* parent);
  ~gtkGenericDialog() override;

  void createModalDialog(gtkOxWidget* parent);
  // Title, contents, the default button as the window's default widget
  // (Return activates it) and the focus.
  void setContents(const std::string& title, cOxDialogMain* contents);
  void setWindowTitle(const std::string& title);
  // Runs the dialog modally; true when it has been closed.
  bool showDialogModal();
  // What a close from the window manager does: the contents' on_close, then
  // the window is destroyed.
  void handleDeleteCallback();

  bool on_close() override { return true; }
  // Null once the window was destroyed.
  GtkWidget* getDialogWindow() const { return dialog_; }
  cOxDialogMain* getContents() const { return contents_; }

 private:
  static void onDialogDestroyed(GtkObject*, gpointer data);

  GtkWidget* dialog_ = nullptr;
  cOxDialogMain* contents_ = nullptr;
  bool counted_ = false;
};

#endif  // OX_GUI_BACKEND_GTKGENERICDIALOG_H
