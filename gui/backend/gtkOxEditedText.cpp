/*
 * Adds the start and end of in-place editing to the single-line field. selectAllForTyping selects
 * the text and notes the time of the opening press, onButtonPress swallows the one press that
 * would complete a double click, and on_focusLost sends the command that ends the edit.
 */
#include "gui/backend/gtkOxEditedText.h"

gtkOxEditedText::gtkOxEditedText(gtkOxWidget* parent) : gtkOxSingleLineEdit(parent, 0) {
  enableFrame(false);
  if (GtkWidget* native = getGtkWidget())
    g_signal_connect(native, "button-press-event", G_CALLBACK(onButtonPress), this);
}

void gtkOxEditedText::setCommandEventKillFocus(long id) {
  killFocusEventId_ = id;
  registerEventHandlers(false, false, false, true, false, true);
}

void gtkOxEditedText::on_focusLost() {
  if (killFocusEventId_ != 0) commandEventFromChild(killFocusEventId_);
}

void gtkOxEditedText::selectAllForTyping() {
  GtkWidget* native = getGtkWidget();
  if (native == nullptr || !GTK_IS_ENTRY(native)) return;
  gtk_editable_select_region(GTK_EDITABLE(native), 0, -1);
  openedAt_ = GDK_CURRENT_TIME;
  if (GdkEvent* opening = gtk_get_current_event()) {
    if (opening->type == GDK_BUTTON_PRESS) openedAt_ = opening->button.time;
    gdk_event_free(opening);
  }
}

bool gtkOxEditedText::completesOpeningDoubleClick(const GdkEventButton& event) const {
  if (openedAt_ == GDK_CURRENT_TIME || event.type != GDK_BUTTON_PRESS || event.button != 1) return false;
  const auto window = static_cast<uint32_t>(systemSettings().getSystemMetric(oxSystemSettings::metric_double_click_time));
  // The first test keeps the unsigned subtraction from wrapping. Opened at 1000 with a limit of
  // 400, a press at 1300 matches and one at 1500 does not.
  return event.time >= openedAt_ && event.time - openedAt_ <= window;
}

gboolean gtkOxEditedText::onButtonPress(GtkWidget*, GdkEventButton* event, gpointer field) {
  auto* self = static_cast<gtkOxEditedText*>(field);
  if (event == nullptr || !self->completesOpeningDoubleClick(*event)) return FALSE;
  // Forgotten after one match, so the next press reaches the entry normally.
  self->openedAt_ = GDK_CURRENT_TIME;
  return TRUE;
}
