/*
 * Wraps a GTK dialog window and runs it modally around contents that another object builds.
 * Creation ties the window's delete-event and destroy signals to this object. setContents then
 * sets title, default button and focus, and showDialogModal blocks in GTK's nested loop until the
 * dialog ends. The destroy signal clears dialog_, so the other methods test that pointer to learn
 * whether the window still exists.
 */
#include "gui/backend/gtkGenericDialog.h"

#include "gui/backend/gtkShownText.h"

namespace {

gboolean gtk_dialog_delete_callback(GtkWidget*, GdkEvent*, gpointer data) {
  static_cast<gtkGenericDialog*>(data)->handleDeleteCallback();
  // TRUE ends the handling of the close here: the call above has already run on_close and
  // destroyed the window.
  return TRUE;
}

}  // namespace

gtkGenericDialog::gtkGenericDialog(gtkOxWidget* parent, const ox3::cOxString& title, cOxDialogMain* contents)
    : gtkOxWidget(parent->getRoot()) {
  createModalDialog(parent);
  setContents(title, contents);
}

gtkGenericDialog::gtkGenericDialog(gtkOxWidget* parent) : gtkOxWidget(parent->getRoot()) {
  createModalDialog(parent);
}

gtkGenericDialog::~gtkGenericDialog() {
  if (counted_) globalTimer().setFlagDialogIsShown(false);
  counted_ = false;
  if (dialog_ != nullptr) {
    // Handlers that carry this object go before the window does, so its destroy signal cannot call
    // onDialogDestroyed on a shell that is half torn down.
    g_signal_handlers_disconnect_matched(dialog_, G_SIGNAL_MATCH_DATA, 0, 0, nullptr, nullptr, this);
    GtkWidget* dialog = dialog_;
    dialog_ = nullptr;
    destroyWidget();
    gtk_widget_destroy(dialog);
  }
}

void gtkGenericDialog::onDialogDestroyed(GtkObject*, gpointer data) {
  static_cast<gtkGenericDialog*>(data)->dialog_ = nullptr;
}

void gtkGenericDialog::createModalDialog(gtkOxWidget* parent) {
  contents_ = nullptr;
  dialog_ = gtk_dialog_new();
  GtkWidget* top = parent != nullptr && parent->getGtkWidget() != nullptr
                       ? gtk_widget_get_toplevel(parent->getGtkWidget())
                       : nullptr;
  gtk_window_set_modal(GTK_WINDOW(dialog_), TRUE);
  // gtk_widget_get_toplevel returns the topmost ancestor even when that is no window, as for a
  // parent not yet placed in one, hence the type check.
  if (top != nullptr && GTK_IS_WINDOW(top)) gtk_window_set_transient_for(GTK_WINDOW(dialog_), GTK_WINDOW(top));
  setGtkWidget(GTK_DIALOG(dialog_)->vbox);
  g_signal_connect(dialog_, "delete-event", G_CALLBACK(gtk_dialog_delete_callback), this);
  g_signal_connect(dialog_, "destroy", G_CALLBACK(onDialogDestroyed), this);
}

void gtkGenericDialog::setWindowTitle(const std::string& title) {
  if (dialog_ != nullptr) gtk_window_set_title(GTK_WINDOW(dialog_), oxShownText::text(title).c_str());
}

void gtkGenericDialog::setContents(const std::string& title, cOxDialogMain* contents) {
  setWindowTitle(title);
  contents_ = contents;
  if (contents == nullptr) return;
  contents->registerSizeAllocationEvent();
  gtkOxWidget* button = contents->getDefaultButton();
  GtkWidget* native = button != nullptr ? button->getGtkWidget() : nullptr;
  if (native != nullptr && GTK_IS_WIDGET(native) && GTK_WIDGET_CAN_DEFAULT(native) && dialog_ != nullptr)
    gtk_window_set_default(GTK_WINDOW(dialog_), native);
  contents->setFocusToDefaultButton(true);
}

bool gtkGenericDialog::showDialogModal() {
  getRoot().releaseMouseCapture();
  if (dialog_ == nullptr) return true;
  if (contents_ != nullptr) {
    contents_->showWidget();
    int width, height;
    contents_->getWidgetMinimumSize(width, height);
    contents_->resizeWidget(0, 0, width, height);
  }
  if (!counted_) {
    counted_ = true;
    globalTimer().setFlagDialogIsShown(true);
  }
  gtk_dialog_run(GTK_DIALOG(dialog_));
  if (counted_) {
    counted_ = false;
    globalTimer().setFlagDialogIsShown(false);
  }
  return true;
}

void gtkGenericDialog::handleDeleteCallback() {
  if (contents_ != nullptr) contents_->on_close();
  // on_close may already have destroyed the window. The destroy signal has then set dialog_ to
  // null, and a second destroy is skipped.
  if (dialog_ != nullptr) gtk_widget_destroy(dialog_);
}
