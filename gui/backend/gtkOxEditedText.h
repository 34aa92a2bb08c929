#ifndef OX_GUI_BACKEND_GTKOXEDITEDTEXT_H
#define OX_GUI_BACKEND_GTKOXEDITEDTEXT_H

#include <gtk/gtk.h>

#include <cstdint>
#include <string>

#include "gui/backend/gtkOxEdit.h"

// The frameless one-line field a custom widget (the tree grid) shows over a
// cell or label for editing in place. Losing the keyboard focus sends the
// kill-focus command up the parent chain, so the owner ends the edit; the
// field keeps the theme's colours. Owned by its parent; GUI thread only.
class gtkOxEditedText : public gtkOxSingleLineEdit {
 public:
  explicit gtkOxEditedText(gtkOxWidget* parent);
  ~gtkOxEditedText() override = default;

  // 0 sends nothing. Also connects the key and focus handling.
  void setCommandEventKillFocus(long id);
  long getCommandEventKillFocus() const { return killFocusEventId_; }
  // Only the kill-focus command: the single-line edit's own focus-lost
  // handling does not run.
  void on_focusLost() override;

  void init(const std::string& text) { setText(text); }
  std::string text() const { return getText(); }
  void setColours(unsigned, unsigned, unsigned, unsigned) {}
  // The whole text selected, so that what is typed replaces it, as GTK's
  // cell editors start. The field opens under the pointer of the press that
  // opened it: the press that makes that one a double click lands on the
  // field and leaves the selection as it is.
  void selectAllForTyping();

 private:
  static gboolean onButtonPress(GtkWidget*, GdkEventButton* event, gpointer field);
  bool completesOpeningDoubleClick(const GdkEventButton& event) const;

  long killFocusEventId_ = 0;
  // The server time of the press that opened the field, 0 when no press did.
  uint32_t openedAt_ = 0;
};

#endif  // OX_GUI_BACKEND_GTKOXEDITEDTEXT_H
