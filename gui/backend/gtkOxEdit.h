#ifndef OX_GUI_BACKEND_GTKOXEDIT_H
#define OX_GUI_BACKEND_GTKOXEDIT_H

#include <gtk/gtk.h>

#include "gui/backend/gtkOxWidget.h"
#include "gui/widgets/cOxButtonCommonFunctions.h"

// The one-line text field: a GTK entry with a grey placeholder shown while
// it is empty and unfocused, an optional digits-only filter on typed keys,
// and command events on change, focus-in and focus-lost (0 = none).
//
// While the placeholder is shown the entry holds the placeholder text, no
// change event is sent, and getText returns the placeholder. A non-empty
// setText ends the placeholder state first, so the owner's text is shown
// in the normal colour, reported as a change and kept at the next focus.
//
// The field draws its text as oxShownText draws it and, until the person
// edits it, getText gives back the bytes setText was given: a path that is
// no UTF-8 comes back as the same path, not as its drawing.
class gtkOxSingleLineEdit : public gtkOxWidget, public cOxButtonCommonFunctions {
 public:
  gtkOxSingleLineEdit(gtkOxWidget* parent, long eventId);
  ~gtkOxSingleLineEdit() override = default;

  // Empty without a native widget.
  ox3::cOxString getText() const;
  void setText(const ox3::cOxString& text);
  void setPlaceholderText(const ox3::cOxString& text);
  // A field for a file or folder name draws it as GLib shows a file name,
  // and what the person types comes back in the file names' character set.
  void setFlagHoldsFileName(bool holds);
  bool getFlagPlaceholderShown() const { return placeholderShown_; }
  void limitToIntegerValues(bool only) { integerOnly_ = only; }
  // Stored; no key is filtered by it.
  void limitToRealValues(bool only) { realOnly_ = only; }
  // The id sent at every change of the text (0: none).
  void setEventIdForChange(long id) { changeEventId_ = id; }
  void setEventIdForFocusInEvent(long id);
  void setEventIdForFocusLostEvent(long id);
  void enableFrame(bool frame);
  void setFlagReadOnly(bool readOnly);
  // Off: every typed character shows as the entry's placeholder character.
  void setTextVisible(bool visible);
  // False, output unchanged, for a text that is not such a number.
  bool toDouble(double& value) const { return getText().toDouble(value); }
  bool toUnsignedInt(unsigned& value) const { return getText().toUnsignedInt(value); }
  void setMinMaxSize();
  // The entry's "changed": the change id unless the placeholder is shown.
  void on_changed();

  void on_focusIn() override;
  void on_focusLost() override;
  bool boxSizerVirtualSetFocusForTraversal(int& steps, bool forward, bool& searching, bool consider) override {
    return setFocusForButtonTraversal(this, steps, forward, searching, consider);
  }
  bool handleKeyPress(GdkEventKey* event) override;

 private:
  void setPlaceholderTextImpl(bool focusIn);
  void restoreTextColour();

  long focusInEventId_ = 0;
  long focusLostEventId_ = 0;
  long changeEventId_;
  bool integerOnly_ = false;
  bool realOnly_ = false;
  ox3::cOxString placeholder_;
  bool placeholderShown_ = false;
  bool holdsFileName_ = false;
  std::string given_;  // the bytes of the last setText
  std::string shown_;  // how the entry draws them
};

// The multi-line text area: a GTK text view in a scrolled window. Read-only
// stops the user's typing only; the program may still append.
class gtkOxMultiLineEdit : public gtkOxWidget, public cOxButtonCommonFunctions {
 public:
  // The flag has no effect.
  gtkOxMultiLineEdit(gtkOxWidget* parent, bool);
  ~gtkOxMultiLineEdit() override = default;

  GtkTextView* getTextView() const;
  ox3::cOxString getText() const;
  void setText(const ox3::cOxString& text);
  // Appends at the end.
  void insertText(const ox3::cOxString& text);
  // The least scrolling that shows the end.
  void scrollToEnd();
  void setFlagReadOnly(bool readOnly);
  // Bytes of the UTF-8 text.
  unsigned getTextSize() const { return static_cast<unsigned>(getText().size()); }
  void setMinMaxSize() { setWidgetMinimumSize(100, 100); }

  bool boxSizerVirtualCheckWidgetLayoutHasBeenMessedUp() const override {
    return getFlagShown() && !checkIfAllocationMatchesSize();
  }
  bool boxSizerVirtualSetFocusForTraversal(int& steps, bool forward, bool& searching, bool consider) override {
    return setFocusForButtonTraversal(this, steps, forward, searching, consider);
  }
  bool handleKeyPress(GdkEventKey* event) override;

 private:
  GtkTextBuffer* buffer() const;

  gtkOxWidget* textWidget_;  // a framework child
};

#endif  // OX_GUI_BACKEND_GTKOXEDIT_H
