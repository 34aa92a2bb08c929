#include "gui/backend/cOxDialogMain.h"

#include <cstdlib>

#include "gui/widgets/oxWidgetInstances.h"

cOxDialogMain::cOxDialogMain(gtkOxWidget* dialog)
    : gtkOxWidget(dialog, 0, 0, 100, 100, 0, oxSystemSettings::border_default, 0) {
  setWidgetLabel("cOxDialogMain");
  registerEventHandlers(false, false, true, true, false, false);
}

gtkOxButton* cOxDialogMain::getDefaultBarButton() const {
  if (buttonBar == nullptr || defaultButtonId == 0) return nullptr;
  return buttonBar->getDefaultButton(defaultButtonId);
}

gtkOxWidget* cOxDialogMain::getDefaultButton() const {
  if (buttonBar != nullptr) return getDefaultBarButton();
  return defaultWidget_;
}

bool cOxDialogMain::setFocusToDefaultButton(bool focus) {
  if (buttonBar == nullptr) {
    if (!focus) return false;
    if (defaultWidget_ != nullptr) {
      defaultWidget_->setFocusToWidget();
      return false;
    }
    for (gtkOxWidget* child : childWidgets()) {
      GtkWidget* native = child->getGtkWidget();
      if (native != nullptr && GTK_IS_BUTTON(native) && GTK_WIDGET_CAN_FOCUS(native)) {
        child->setFocusToWidget();
        break;
      }
    }
    return false;
  }
  long id = defaultButtonId;
  if (focus && (id == 0 || !buttonBar->setFocusToButton(id))) id = buttonBar->setFocusToAnyButton();
  if (!buttonBar->setDefaultButton(id)) buttonBar->setDefaultToAnyButton();
  return true;
}

void cOxDialogMain::resetTabTraversalIndex(int steps) {
  if (buttonBar != nullptr) {
    setFocusToDefaultButton(true);
    return;
  }
  int count = std::abs(steps);
  bool searching = false;
  boxSizerVirtualSetFocusForTraversal(count, steps >= 0, searching, true);
}

bool cOxDialogMain::traverse(bool forward) {
  int steps = 0;
  bool searching = true;
  bool moved = boxSizerVirtualSetFocusForTraversal(steps, forward, searching, true);
  if (!moved) {
    // Past the last control (or from none): round to the first.
    searching = false;
    steps = 0;
    moved = boxSizerVirtualSetFocusForTraversal(steps, forward, searching, true);
  }
  return buttonBar != nullptr ? reassertDefault() : moved;
}

bool cOxDialogMain::reassertDefault() {
  if (buttonBar->setDefaultButton(defaultButtonId)) return true;
  return buttonBar->setDefaultToAnyButton() != 0;
}

void cOxDialogMain::closeDialog() {
  GtkWidget* native = getGtkWidget();
  if (native == nullptr) return;
  GtkWidget* window = gtk_widget_get_toplevel(native);
  if (window != nullptr && GTK_IS_WINDOW(window)) gtk_widget_destroy(window);
}

bool cOxDialogMain::on_keyDown(oxSystemSettings::key_code_type key, const std::string&) {
  switch (key) {
    case oxSystemSettings::key_return: {
      // Contents without a bar leave Return to the window, which activates
      // the default widget they named. The default follows the focus among
      // the bar's buttons, so this is the focused button's answer. It is
      // given at once, as a click gives it: a queued event would wait for
      // the modal loop the dialog runs in to end.
      if (buttonBar == nullptr) return false;
      const long id = buttonBar->getDefaultButtonEventId();
      if (id != 0) on_commandEvent(id);
      return true;
    }
    case oxSystemSettings::key_tab:
      incrementTabTraversalIndex();
      return true;
    case oxSystemSettings::key_shift_tab:
      decrementTabTraversalIndex();
      return true;
    case oxSystemSettings::key_escape:
      closeDialog();
      return true;
    default:
      return false;
  }
}
