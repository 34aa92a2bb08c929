#include "gui/backend/cOxDialogMain.h"

cOxDialogMain::cOxDialogMain(gtkOxWidget* dialog)
    : gtkOxWidget(dialog, 0, 0, 1, 1, 0, oxSystemSettings::border_default, 0) {
  setWidgetLabel("cOxDialogMain");
}

void cOxDialogMain::setFocusToDefaultButton(bool) {
  if (defaultButton_ != nullptr) {
    defaultButton_->setFocusToWidget();
    return;
  }
  for (gtkOxWidget* child : childWidgets()) {
    GtkWidget* native = child->getGtkWidget();
    if (native != nullptr && GTK_IS_BUTTON(native) && GTK_WIDGET_CAN_FOCUS(native)) {
      child->setFocusToWidget();
      return;
    }
  }
}

void cOxDialogMain::closeDialog() {
  GtkWidget* native = getGtkWidget();
  if (native == nullptr) return;
  GtkWidget* window = gtk_widget_get_toplevel(native);
  if (window != nullptr && GTK_IS_WINDOW(window)) gtk_widget_destroy(window);
}
