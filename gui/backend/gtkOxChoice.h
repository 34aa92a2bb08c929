#ifndef OX_GUI_BACKEND_GTKOXCHOICE_H
#define OX_GUI_BACKEND_GTKOXCHOICE_H

#include <gtk/gtk.h>

#include <string>
#include <vector>

#include "gui/backend/gtkOxWidget.h"
#include "gui/widgets/cOxButtonCommonFunctions.h"

class gtkOxChoiceLineEdit;

// A drop-down list of texts: read-only, or with an edit field in which the
// user may type a text of their own. The owner hears of a new selection
// (the change id), of typing (the text-changed id) and of finished editing
// (the editing-done id, through on_textEditingDone); an id of 0 sends
// nothing. Selecting by program reports like the user's choice, without a
// text-changed event; selecting the selected entry reports nothing.
//
// Entries and the edit field are drawn as oxShownText draws them, and
// getText gives back the bytes they were given: a path that is no UTF-8,
// chosen from the list or left as set, comes back as the same path.
class gtkOxChoice : public gtkOxWidget, public cOxButtonCommonFunctions {
 public:
  gtkOxChoice(gtkOxWidget* parent, long eventId, bool editable);
  ~gtkOxChoice() override = default;

  // Each widens the choice to its longest entry.
  void pushText(const ox3::cOxString& text);
  // Before index; past the end appends.
  void insertChoice(unsigned index, const ox3::cOxString& text);
  // An index at or past the count removes nothing.
  void removeChoice(unsigned index);
  void clear();
  unsigned getNumberOfChoices() const { return count_; }
  void setChoice(unsigned index);
  // 0xFFFFFFFF with nothing selected.
  unsigned getChoice() const;
  // The edit field's text for an editable choice, else the selection's.
  ox3::cOxString getText() const;
  // Empty for an index past the entries.
  ox3::cOxString getText(unsigned index) const;
  // Editable choices only; sends no event, not even for the selection the
  // edit ends.
  void setText(const ox3::cOxString& text);
  void setPlaceholderText(const ox3::cOxString& text);
  GtkListStore* getModel() const;
  bool checkPopupIsShown() const;
  void setMinMaxSize();
  void setEventIdForChange(long id) { changeEventId_ = id; }
  void setEventIdForTextChanged(long id) { textChangedEventId_ = id; }
  void setEventIdForEditingDone(long id) { editingDoneEventId_ = id; }
  gtkOxChoiceLineEdit* getLineEdit() const { return lineEdit_; }
  // Choices that are file or folder names are drawn as GLib shows a file
  // name, and what the person types comes back in the file names'
  // character set. Set before the texts are given.
  void setFlagHoldsFileName(bool holds) { holdsFileName_ = holds; }
  // How the choice draws a text of its own.
  std::string shownText(const std::string& text) const;
  // The bytes behind what the edit field shows: the selected entry's when
  // it shows that entry, else the typed text.
  std::string bytesOfEntered(const std::string& entered) const;

  // Sends the editing-done id; owners override it to act on the text.
  virtual void on_textEditingDone();
  // GTK sized the combo otherwise than the framework: lay it out again.
  bool boxSizerVirtualCheckWidgetLayoutHasBeenMessedUp() const override {
    return getFlagShown() && !checkIfAllocationMatchesSize();
  }
  bool boxSizerVirtualCheckWidgetHasFocus() override;
  bool boxSizerVirtualSetFocusForTraversal(int& steps, bool forward, bool& searching, bool consider) override {
    return setFocusForButtonTraversal(this, steps, forward, searching, consider);
  }
  bool handleKeyPress(GdkEventKey* event) override;

  // Bodies of the signal call-backs.
  void on_changed();
  void on_textChanged();

 private:
  long changeEventId_;
  long textChangedEventId_ = 0;
  long editingDoneEventId_ = 0;
  unsigned count_ = 0;
  std::vector<std::string> given_;  // the entries' bytes, in the list's order
  bool holdsFileName_ = false;
  gtkOxChoiceLineEdit* lineEdit_ = nullptr;  // a framework child
};

// The editable form of the choice.
class gtkOxComboBox : public gtkOxChoice {
 public:
  gtkOxComboBox(gtkOxWidget* parent, long eventId) : gtkOxChoice(parent, eventId, true) {}
  ~gtkOxComboBox() override = default;
};

// The edit field of an editable choice, inside the combo where GTK put it:
// grey placeholder while empty and unfocused, and the editing-done report
// on Return or when the focus leaves with a text other than the one last
// confirmed.
class gtkOxChoiceLineEdit : public gtkOxWidget, public cOxButtonCommonFunctions {
 public:
  gtkOxChoiceLineEdit(gtkOxChoice* choice, GtkWidget* entry);
  ~gtkOxChoiceLineEdit() override = default;

  ox3::cOxString getText() const;
  // A non-empty text ends the placeholder first.
  void setText(const ox3::cOxString& text);
  void setPlaceholderText(const ox3::cOxString& text);
  // Normal colour again once something other than the placeholder shows.
  void setEnabledTextColor();
  bool getFlagPlaceholderShown() const { return placeholderShown_; }
  const ox3::cOxString& getConfirmedText() const { return confirmed_; }

  void on_focusIn() override;
  void on_focusLost() override;
  bool handleKeyPress(GdkEventKey* event) override;

 private:
  void setPlaceholderTextImpl(bool focusIn);

  gtkOxChoice* choice_;
  ox3::cOxString placeholder_;
  bool placeholderShown_ = false;
  ox3::cOxString confirmed_;
  std::string given_;  // the bytes of the last setText
  std::string shown_;  // how the field draws them
};

#endif  // OX_GUI_BACKEND_GTKOXCHOICE_H
