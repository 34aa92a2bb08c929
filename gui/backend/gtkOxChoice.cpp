/*
 * Wraps a GTK combo box, with or without an edit field, as a framework widget that reports to its
 * owner by event ids. GTK's model holds the texts as drawn, while given_ holds the original bytes
 * at the same index. The changed signals of the combo and of the edit field arrive in on_changed
 * and on_textChanged, which drop those caused by the placeholder and send an id for the rest.
 * Programmatic changes silence an id by holding it at 0 meanwhile. The placeholder is real text
 * inside the GTK entry, so placeholderShown_ has to be right whenever a signal can fire.
 */
#include "gui/backend/gtkOxChoice.h"

#include "gui/backend/gtkLeftToRightNumbers.h"
#include "gui/backend/gtkOxButton.h"
#include "gui/backend/gtkShownText.h"
#include "gui/framework/cOxSystemSettings.h"

extern "C" {

static void ox_gtk_combo_box_changed(GtkComboBox*, gpointer data) {
  if (data != nullptr) static_cast<gtkOxChoice*>(data)->on_changed();
}

static void ox_gtk_choice_line_edit_changed(GtkEditable*, gpointer data) {
  if (data != nullptr) static_cast<gtkOxChoice*>(data)->on_textChanged();
}

}  // extern "C"

namespace {

// Null without a native widget or for one that is no combo box; callers then do nothing or return
// a default.
GtkComboBox* comboOf(const gtkOxWidget& widget) {
  GtkWidget* native = widget.getGtkWidget();
  return native != nullptr && GTK_IS_COMBO_BOX(native) ? GTK_COMBO_BOX(native) : nullptr;
}

// Keeps a text-changed id at 0 for the life of a programmatic change.
class cMutedTextChanges {
 public:
  // Keeps a reference, so the id must outlive this object. An id assigned in the meantime is lost,
  // because the destructor writes the saved one back.
  cMutedTextChanges(long& id) : id_(id), saved_(id) { id_ = 0; }
  ~cMutedTextChanges() { id_ = saved_; }
  cMutedTextChanges(const cMutedTextChanges&) = delete;
  cMutedTextChanges& operator=(const cMutedTextChanges&) = delete;

 private:
  long& id_;
  long saved_;
};

// The text cell of either kind of combo (the editable combo packs its own)
// shows the model's one column.
void showChoicesWithNumbersLeftToRight(GtkWidget* combo) {
  // The list is made for the caller, hence the g_list_free below; the renderers in it still belong
  // to the combo.
  GList* cells = gtk_cell_layout_get_cells(GTK_CELL_LAYOUT(combo));
  for (GList* cell = cells; cell != nullptr; cell = cell->next)
    if (GTK_IS_CELL_RENDERER_TEXT(cell->data))
      oxShowColumnWithNumbersLeftToRight(GTK_CELL_LAYOUT(combo), GTK_CELL_RENDERER(cell->data), 0);
  g_list_free(cells);
}

}  // namespace

// --- choice ---

gtkOxChoice::gtkOxChoice(gtkOxWidget* parent, long eventId, bool editable)
    : gtkOxWidget(parent->getRoot()), changeEventId_(eventId) {
  GtkWidget* combo = nullptr;
  if (editable) {
    combo = gtk_combo_box_entry_new_text();
    setWidgetLabel("gtkOxComboBox");
  } else {
    GtkListStore* store = gtk_list_store_new(1, G_TYPE_STRING);
    combo = gtk_combo_box_new_with_model(GTK_TREE_MODEL(store));
    // The combo has taken its own reference, so dropping this one ties the store's life to the
    // combo.
    g_object_unref(store);
    GtkCellRenderer* renderer = gtk_cell_renderer_text_new();
    gtk_cell_layout_pack_start(GTK_CELL_LAYOUT(combo), renderer, TRUE);
    setWidgetLabel("gtkOxChoice");
  }
  // Has to follow the packing above, since it works on the cells the combo already has.
  showChoicesWithNumbersLeftToRight(combo);
  setParentWidgetPtr(parent, this);
  setGtkWidget(combo);
  if (editable) {
    GtkWidget* entry = gtk_bin_get_child(GTK_BIN(combo));
    if (entry != nullptr && GTK_IS_ENTRY(entry)) {
      oxLayNumbersLeftToRight(entry);
      lineEdit_ = new gtkOxChoiceLineEdit(this, entry);
    }
  }
  // Connected once lineEdit_ is in place: on_changed takes a null lineEdit_ for a read-only
  // choice.
  g_signal_connect(combo, "changed", G_CALLBACK(ox_gtk_combo_box_changed), this);
  gtk_widget_show(combo);
  setMinMaxSize();
  registerKeyEventHandlers();
  // GTK's combo takes the focus into its own button or edit field. A combo
  // that could hold the focus itself would take each Tab that reaches it
  // for a step into itself and grab that child again: the focus would never
  // move on.
  setFlagCanFocus(false);
}

void gtkOxChoice::setMinMaxSize() { oxNativeControl::setSizeLimitsFromRequest(*this, false); }

// The drawn text goes to GTK and the bytes to given_, both at the end, so one index means the same
// entry in both. Code that adds or removes entries must keep the two and count_ in step.
void gtkOxChoice::pushText(const ox3::cOxString& text) {
  GtkComboBox* combo = comboOf(*this);
  if (combo == nullptr) return;
  gtk_combo_box_append_text(combo, shownText(text).c_str());
  given_.push_back(text);
  ++count_;
  setMinMaxSize();
}

void gtkOxChoice::insertChoice(unsigned index, const ox3::cOxString& text) {
  GtkComboBox* combo = comboOf(*this);
  if (combo == nullptr) return;
  // Clamped to the end: with 3 entries, index 10 becomes 3 and the text is appended.
  const unsigned at = std::min(index, count_);
  gtk_combo_box_insert_text(combo, static_cast<gint>(at), shownText(text).c_str());
  given_.insert(given_.begin() + std::min<size_t>(at, given_.size()), text);
  ++count_;
  setMinMaxSize();
}

void gtkOxChoice::removeChoice(unsigned index) {
  GtkComboBox* combo = comboOf(*this);
  if (combo == nullptr || index >= count_) return;
  gtk_combo_box_remove_text(combo, static_cast<gint>(index));
  if (index < given_.size()) given_.erase(given_.begin() + index);
  --count_;
}

// Goes from the last entry to the first, so no remaining entry changes its index. The comparison
// with the earlier count ends the loop when removeChoice could remove nothing, as without a native
// combo; otherwise it would never finish.
void gtkOxChoice::clear() {
  while (count_ > 0) {
    const unsigned before = count_;
    removeChoice(count_ - 1);
    if (count_ == before) break;
  }
}

// In an editable choice GTK copies the selected entry into the field, which would look like
// typing; the muted id prevents that event. The change id stays active, so on_changed can still
// report the selection.
void gtkOxChoice::setChoice(unsigned index) {
  GtkComboBox* combo = comboOf(*this);
  if (combo == nullptr) return;
  cMutedTextChanges muted(textChangedEventId_);
  // An index of 0xFFFFFFFF becomes -1 here, which GTK takes as selecting nothing.
  gtk_combo_box_set_active(combo, static_cast<gint>(index));
}

// GTK's -1 for no selection turns into 0xFFFFFFFF, which fails the callers' comparison with
// given_.size() and so needs no test of its own. Without a native combo the result is 0.
unsigned gtkOxChoice::getChoice() const {
  GtkComboBox* combo = comboOf(*this);
  return combo != nullptr ? static_cast<unsigned>(gtk_combo_box_get_active(combo)) : 0;
}

ox3::cOxString gtkOxChoice::getText() const {
  // The field goes before the selection, because a typed text need not match an entry.
  if (lineEdit_ != nullptr) return lineEdit_->getText();
  const unsigned active = getChoice();
  return active < given_.size() ? ox3::cOxString(given_[active]) : ox3::cOxString();
}

ox3::cOxString gtkOxChoice::getText(unsigned index) const {
  return index < given_.size() ? ox3::cOxString(given_[index]) : ox3::cOxString();
}

std::string gtkOxChoice::shownText(const std::string& text) const {
  return holdsFileName_ ? oxShownText::fileName(text) : oxShownText::text(text);
}

// Compares drawings, since the drawing is what the field holds. If two entries are drawn alike,
// the selected one supplies the bytes; with no matching selection, the text counts as typed.
std::string gtkOxChoice::bytesOfEntered(const std::string& entered) const {
  // GTK puts the drawing of a chosen entry into the field.
  const unsigned active = getChoice();
  if (active < given_.size() && shownText(given_[active]) == entered) return given_[active];
  return holdsFileName_ ? oxShownText::typedFileName(entered) : entered;
}

void gtkOxChoice::setText(const ox3::cOxString& text) {
  if (lineEdit_ == nullptr) return;
  // Editing the field deselects the entry: not a choice of the user either.
  cMutedTextChanges muted(textChangedEventId_), mutedSelection(changeEventId_);
  lineEdit_->setText(text);
}

void gtkOxChoice::setPlaceholderText(const ox3::cOxString& text) {
  if (lineEdit_ != nullptr) lineEdit_->setPlaceholderText(text);
}

// The model is borrowed from the combo: callers must not unref it. Its rows hold drawn texts, and
// rows added through it directly would be unknown to given_ and count_.
GtkListStore* gtkOxChoice::getModel() const {
  GtkComboBox* combo = comboOf(*this);
  GtkTreeModel* model = combo != nullptr ? gtk_combo_box_get_model(combo) : nullptr;
  return model != nullptr && GTK_IS_LIST_STORE(model) ? GTK_LIST_STORE(model) : nullptr;
}

bool gtkOxChoice::checkPopupIsShown() const {
  GtkComboBox* combo = comboOf(*this);
  if (combo == nullptr) return false;
  gboolean shown = FALSE;
  g_object_get(G_OBJECT(combo), "popup-shown", &shown, nullptr);
  return shown != FALSE;
}

void gtkOxChoice::on_textEditingDone() {
  if (editingDoneEventId_ != 0) commandEventFromChild(editingDoneEventId_);
}

bool gtkOxChoice::boxSizerVirtualCheckWidgetHasFocus() {
  if (lineEdit_ != nullptr && lineEdit_->checkWidgetHasFocus()) return true;
  // The focus sits on the combo's own button, which no framework widget
  // stands for.
  GtkWidget* combo = getGtkWidget();
  GtkWidget* window = combo != nullptr ? gtk_widget_get_toplevel(combo) : nullptr;
  // This is the focus widget remembered by the window, which it has even while another window is
  // the active one.
  GtkWidget* focus = window != nullptr && GTK_IS_WINDOW(window) ? gtk_window_get_focus(GTK_WINDOW(window)) : nullptr;
  return focus != nullptr && (focus == combo || gtk_widget_is_ancestor(focus, combo));
}

bool gtkOxChoice::handleKeyPress(GdkEventKey* event) {
  oxSystemSettings::key_code_type code;
  std::string text;
  computeKeyString(event, code, text);
  // The parent chain is asked first. The result is false just for a key which nobody there took
  // and which keyLeftToToolkit leaves to GTK.
  const bool handedOn = handleKeyToParent(getParentWidgetPtr(), code, text, lineEdit_ != nullptr, false, true);
  return handedOn || !keyLeftToToolkit(code);
}

void gtkOxChoice::on_changed() {
  if (changeEventId_ == 0) return;
  if (lineEdit_ != nullptr) {
    // Typing makes GTK drop the selected entry and signal a change, so selection changes are not
    // reported while the field has the focus.
    if (lineEdit_->checkWidgetHasFocus()) return;
    // Putting the placeholder into the field deselects the entry, which
    // GTK reports as a change of selection; the owner chose nothing.
    if (lineEdit_->getFlagPlaceholderShown() && getChoice() == 0xFFFFFFFFu) return;
    // A picked entry has replaced the placeholder in the field, so the grey colour and the flag
    // have to go before the owner reads the text.
    lineEdit_->setEnabledTextColor();
  }
  commandEventFromChild(changeEventId_);
}

// Writing or removing the placeholder also changes the entry's text; the flag, set during both,
// keeps that from passing for typing.
void gtkOxChoice::on_textChanged() {
  if (lineEdit_ != nullptr && lineEdit_->getFlagPlaceholderShown()) return;
  if (textChangedEventId_ != 0) commandEventFromChild(textChangedEventId_);
}

// --- edit field ---

gtkOxChoiceLineEdit::gtkOxChoiceLineEdit(gtkOxChoice* choice, GtkWidget* entry)
    : gtkOxWidget(choice->getRoot()), choice_(choice) {
  setWidgetLabel("gtkOxChoiceLineEdit");
  setGtkWidget(entry);
  setParentWidgetPtr(choice, this);
  registerKeyEventHandlers();
  // The data is the choice, not this field, because the call-back casts it to gtkOxChoice.
  g_signal_connect(entry, "changed", G_CALLBACK(ox_gtk_choice_line_edit_changed), choice);
  registerFocusEventHandlers();
}

ox3::cOxString gtkOxChoiceLineEdit::getText() const {
  GtkWidget* native = getGtkWidget();
  if (native == nullptr || !GTK_IS_ENTRY(native)) return ox3::cOxString();
  if (placeholderShown_) return placeholder_;
  const std::string entered = gtk_entry_get_text(GTK_ENTRY(native));
  // Untouched since setText, the field gives back the bytes it was given.
  if (entered == shown_) return ox3::cOxString(given_);
  return ox3::cOxString(choice_->bytesOfEntered(entered));
}

// Does no muting itself: gtkOxChoice::setText does that around the call. Used directly on the
// field, the deletion and the insertion can each send the text-changed id.
void gtkOxChoiceLineEdit::setText(const ox3::cOxString& text) {
  GtkWidget* native = getGtkWidget();
  if (native == nullptr || !GTK_IS_EDITABLE(native)) return;
  if (placeholderShown_) {
    // An empty text leaves a visible placeholder as it is, since the field already counts as
    // empty.
    if (text.empty()) return;
    gtk_widget_modify_text(native, GTK_STATE_NORMAL, nullptr);
    placeholderShown_ = false;
  }
  GtkEditable* editable = GTK_EDITABLE(native);
  gtk_editable_delete_selection(editable);
  gtk_editable_delete_text(editable, 0, -1);
  // Both are stored before the insertion, whose signal may lead an owner to getText; that compares
  // the field with shown_ to find the bytes in given_.
  given_ = text;
  shown_ = choice_->shownText(text);
  gint position = 0;
  // The length is in bytes, as size() gives it, while position counts characters.
  gtk_editable_insert_text(editable, shown_.data(), static_cast<gint>(shown_.size()), &position);
  gtk_editable_select_region(editable, 0, -1);
}

void gtkOxChoiceLineEdit::setPlaceholderText(const ox3::cOxString& text) {
  GtkWidget* native = getGtkWidget();
  if (placeholderShown_ && native != nullptr && GTK_IS_ENTRY(native)) {
    // The old placeholder goes: the field is empty underneath it, and the
    // emptying is no change of the text.
    gtk_entry_set_text(GTK_ENTRY(native), "");
    gtk_widget_modify_text(native, GTK_STATE_NORMAL, nullptr);
  }
  // With the flag still set, setPlaceholderTextImpl would return early and the new text would not
  // appear. A field holding real text keeps it, and the new placeholder waits until the field is
  // empty.
  placeholderShown_ = false;
  placeholder_ = text;
  setPlaceholderTextImpl(false);
}

// Does nothing while the entry still shows the placeholder text, so it may be called after any
// change of the field.
void gtkOxChoiceLineEdit::setEnabledTextColor() {
  GtkWidget* native = getGtkWidget();
  if (!placeholderShown_ || native == nullptr || !GTK_IS_ENTRY(native) ||
      gtk_entry_get_text(GTK_ENTRY(native)) == placeholder_)
    return;
  gtk_widget_modify_text(native, GTK_STATE_NORMAL, nullptr);
  placeholderShown_ = false;
}

void gtkOxChoiceLineEdit::setPlaceholderTextImpl(bool focusIn) {
  GtkWidget* native = getGtkWidget();
  if (native == nullptr || !GTK_IS_ENTRY(native)) return;
  if (focusIn) {
    if (!placeholderShown_) return;
    // Emptied while placeholderShown_ is still true, so on_textChanged ignores the signal;
    // setEnabledTextColor then clears the flag.
    gtk_entry_set_text(GTK_ENTRY(native), "");
    setEnabledTextColor();
    return;
  }
  if (placeholderShown_ || gtk_entry_get_text(GTK_ENTRY(native))[0] != '\0') return;
  // Set before the text is written below, because the entry signals the change at once and
  // on_textChanged looks at this flag.
  placeholderShown_ = true;
  GdkColor grey;
  initGtkCol(grey, systemSettings().getSystemColor(oxSystemSettings::col_disabled_text));
  gtk_widget_modify_text(native, GTK_STATE_NORMAL, &grey);
  gtk_entry_set_text(GTK_ENTRY(native), placeholder_.c_str());
}

void gtkOxChoiceLineEdit::on_focusIn() {
  setPlaceholderTextImpl(true);
  confirmed_ = getText();
}

void gtkOxChoiceLineEdit::on_focusLost() {
  setPlaceholderTextImpl(false);
  if (getText() != confirmed_) choice_->on_textEditingDone();
}

bool gtkOxChoiceLineEdit::handleKeyPress(GdkEventKey* event) {
  if (choice_ == nullptr) return false;
  oxSystemSettings::key_code_type code;
  std::string text;
  computeKeyString(event, code, text);
  if (code == oxSystemSettings::key_return) {
    // Stored before the report, so that a handler which moves the focus away does not cause a
    // second one. After typing abc and pressing Return, confirmed_ is abc, and leaving the field
    // with abc finds no difference.
    confirmed_ = getText();
    choice_->on_textEditingDone();
  }
  // Return is passed on too, after the report. The chain starts at the choice itself, not at its
  // parent.
  return handleKeyToParent(static_cast<gtkOxWidget*>(choice_), code, text, true, false, true);
}
