#include "gui/backend/gtkOxEditedText.h"

gtkOxEditedText::gtkOxEditedText(gtkOxWidget* parent) : gtkOxSingleLineEdit(parent, 0) { enableFrame(false); }

void gtkOxEditedText::setCommandEventKillFocus(long id) {
  killFocusEventId_ = id;
  registerEventHandlers(false, false, false, true, false, true);
}

void gtkOxEditedText::on_focusLost() {
  if (killFocusEventId_ != 0) commandEventFromChild(killFocusEventId_);
}
