/*
 * Wraps GTK's entry and text view as framework widgets. In the single-line field, GTK's "changed"
 * signal and the focus handlers end in command events to the parent, and placeholderShown_ decides
 * whether the entry's content counts as the owner's text or as a hint. Keys are offered to the
 * parent before the field's own filter sees them. The multi-line area is two nested widgets, and
 * its text methods reach the inner one's buffer through buffer() and do nothing when it is
 * missing.
 */
#include "gui/backend/gtkOxEdit.h"

#include "gui/backend/gtkLeftToRightNumbers.h"
#include "gui/backend/gtkOxButton.h"
#include "gui/backend/gtkShownText.h"
#include "gui/framework/cOxSystemSettings.h"

extern "C" {

static void ox_gtk_single_line_edit_changed(GtkEditable*, gpointer data) {
  if (data != nullptr) static_cast<gtkOxSingleLineEdit*>(data)->on_changed();
}

}  // extern "C"

// --- single line ---

gtkOxSingleLineEdit::gtkOxSingleLineEdit(gtkOxWidget* parent, long eventId)
    : gtkOxWidget(parent->getRoot()), changeEventId_(eventId) {
  GtkWidget* entry = gtk_entry_new();
  oxLayNumbersLeftToRight(entry);
  setParentWidgetPtr(parent, this);
  setGtkWidget(entry);
  gtk_widget_show(entry);
  setMinMaxSize();
  registerKeyEventHandlers();
  g_signal_connect(entry, "changed", G_CALLBACK(ox_gtk_single_line_edit_changed), this);
}

// The entry is compared with shown_ by content, so a user who changes the text and then restores
// it also gets given_ back. Only a differing text is converted by typedFileName, and only in a
// file name field.
ox3::cOxString gtkOxSingleLineEdit::getText() const {
  GtkWidget* native = getGtkWidget();
  if (native == nullptr || !GTK_IS_ENTRY(native)) return ox3::cOxString();
  const std::string entered = gtk_entry_get_text(GTK_ENTRY(native));
  // Untouched since setText, the field gives back the bytes it was given.
  if (entered == shown_) return ox3::cOxString(given_);
  return ox3::cOxString(holdsFileName_ ? oxShownText::typedFileName(entered) : entered);
}

void gtkOxSingleLineEdit::setText(const ox3::cOxString& text) {
  GtkWidget* native = getGtkWidget();
  if (native == nullptr || !GTK_IS_ENTRY(native)) return;
  if (placeholderShown_) {
    // An empty field keeps showing its placeholder.
    if (text.empty()) return;
    restoreTextColour();
    placeholderShown_ = false;
  }
  // Both copies are stored before the entry changes, because GTK emits "changed" from within
  // gtk_entry_set_text and a handler that calls getText must already find the new pair.
  given_ = text;
  shown_ = holdsFileName_ ? oxShownText::fileName(text) : oxShownText::text(text);
  gtk_entry_set_text(GTK_ENTRY(native), shown_.c_str());
}

void gtkOxSingleLineEdit::setFlagHoldsFileName(bool holds) {
  // Read before the flag changes, since getText interprets an edited text by the old flag. While
  // the placeholder is shown, kept holds the placeholder, so it is not written back as the owner's
  // text.
  const ox3::cOxString kept = getText();
  holdsFileName_ = holds;
  if (!placeholderShown_) setText(kept);
}

void gtkOxSingleLineEdit::setPlaceholderText(const ox3::cOxString& text) {
  if (placeholderShown_) {
    // The old placeholder goes; the field is empty underneath it.
    GtkWidget* native = getGtkWidget();
    if (native != nullptr && GTK_IS_ENTRY(native)) gtk_entry_set_text(GTK_ENTRY(native), "");
    restoreTextColour();
  }
  // Reset only after the entry was emptied, so that on_changed stays silent, and before the last
  // call, which does nothing while the flag is set.
  placeholderShown_ = false;
  placeholder_ = text;
  // Without the focus handling the placeholder would stay when the user
  // clicks in, and what they type would be appended to it.
  registerFocusEventHandlers();
  setPlaceholderTextImpl(false);
}

void gtkOxSingleLineEdit::restoreTextColour() {
  if (GtkWidget* native = getGtkWidget()) gtk_widget_modify_text(native, GTK_STATE_NORMAL, nullptr);
}

// The flag is true during both text changes made here: it is set before the placeholder is written
// and cleared after it is removed. on_changed therefore reports neither to the parent.
void gtkOxSingleLineEdit::setPlaceholderTextImpl(bool focusIn) {
  GtkWidget* native = getGtkWidget();
  if (native == nullptr || !GTK_IS_ENTRY(native)) return;
  if (focusIn) {
    if (!placeholderShown_) return;
    restoreTextColour();
    gtk_entry_set_text(GTK_ENTRY(native), "");
    placeholderShown_ = false;
    return;
  }
  if (placeholderShown_ || gtk_entry_get_text(GTK_ENTRY(native))[0] != '\0') return;
  placeholderShown_ = true;
  GdkColor grey;
  initGtkCol(grey, systemSettings().getSystemColor(oxSystemSettings::col_disabled_text));
  gtk_widget_modify_text(native, GTK_STATE_NORMAL, &grey);
  gtk_entry_set_text(GTK_ENTRY(native), placeholder_.c_str());
}

void gtkOxSingleLineEdit::setEventIdForFocusInEvent(long id) {
  focusInEventId_ = id;
  // Both ids count: clearing this one while focusLostEventId_ is 7 still passes true.
  registerEventHandlers(false, false, false, true, false, focusInEventId_ != 0 || focusLostEventId_ != 0);
}

void gtkOxSingleLineEdit::setEventIdForFocusLostEvent(long id) {
  focusLostEventId_ = id;
  registerEventHandlers(false, false, false, true, false, focusInEventId_ != 0 || focusLostEventId_ != 0);
}

void gtkOxSingleLineEdit::enableFrame(bool frame) {
  GtkWidget* native = getGtkWidget();
  if (native != nullptr && GTK_IS_ENTRY(native)) gtk_entry_set_has_frame(GTK_ENTRY(native), frame ? TRUE : FALSE);
}

void gtkOxSingleLineEdit::setFlagReadOnly(bool readOnly) {
  GtkWidget* native = getGtkWidget();
  if (native != nullptr && GTK_IS_ENTRY(native)) gtk_entry_set_editable(GTK_ENTRY(native), readOnly ? FALSE : TRUE);
}

void gtkOxSingleLineEdit::setTextVisible(bool visible) {
  GtkWidget* native = getGtkWidget();
  if (native != nullptr && GTK_IS_ENTRY(native)) gtk_entry_set_visibility(GTK_ENTRY(native), visible ? TRUE : FALSE);
}

void gtkOxSingleLineEdit::setMinMaxSize() { oxNativeControl::setSizeLimitsFromRequest(*this, false); }

void gtkOxSingleLineEdit::on_changed() {
  if (changeEventId_ != 0 && !placeholderShown_) commandEventFromChild(changeEventId_);
}

void gtkOxSingleLineEdit::on_focusIn() {
  // The placeholder goes before the command is sent, so a handler that reads the field does not
  // get the hint as its text.
  setPlaceholderTextImpl(true);
  if (focusInEventId_ != 0) commandEventFromChild(focusInEventId_);
}

void gtkOxSingleLineEdit::on_focusLost() {
  setPlaceholderTextImpl(false);
  if (focusLostEventId_ != 0) commandEventFromChild(focusLostEventId_);
}

bool gtkOxSingleLineEdit::handleKeyPress(GdkEventKey* event) {
  oxSystemSettings::key_code_type code;
  std::string text;
  computeKeyString(event, code, text);
  if (handleKeyToParent(getParentWidgetPtr(), code, text, true, false, true)) return true;
  // With the filter on, a typed "7" returns false and goes on to the entry, while "a" or "-"
  // returns true and counts as handled. Keys whose text is not exactly one byte pass, and so do
  // keys pressed with Ctrl.
  if (integerOnly_ && text.size() == 1 && code != oxSystemSettings::key_control && !checkCtrlIsDown())
    return text[0] < '0' || text[0] > '9';
  return false;
}

// --- multi-line ---

gtkOxMultiLineEdit::gtkOxMultiLineEdit(gtkOxWidget* parent, bool) : gtkOxWidget(parent->getRoot()) {
  GtkWidget* scrolled = gtk_scrolled_window_new(nullptr, nullptr);
  gtk_scrolled_window_set_policy(GTK_SCROLLED_WINDOW(scrolled), GTK_POLICY_AUTOMATIC, GTK_POLICY_AUTOMATIC);
  setParentWidgetPtr(parent, this);
  setGtkWidget(scrolled);
  setWidgetLabel("gtkOxMultiLineEdit");
  gtk_widget_show(scrolled);
  // The text view is a framework widget of its own, so getGtkWidget on this object gives the
  // scrolled window and text access has to go through getTextView.
  textWidget_ = new gtkOxWidget(getRoot());
  textWidget_->setParentWidgetPtr(this, textWidget_);
  textWidget_->setGtkWidget(gtk_text_view_new());
  textWidget_->setWidgetLabel("gtk_text_view");
  textWidget_->showWidget();
  textWidget_->registerPermamentEventHandlers();
  registerPermamentEventHandlers();
  setMinMaxSize();
  registerKeyEventHandlers();
}

GtkTextView* gtkOxMultiLineEdit::getTextView() const {
  GtkWidget* view = textWidget_ != nullptr ? textWidget_->getGtkWidget() : nullptr;
  return view != nullptr && GTK_IS_TEXT_VIEW(view) ? GTK_TEXT_VIEW(view) : nullptr;
}

// The buffer belongs to the text view; callers must not release it.
GtkTextBuffer* gtkOxMultiLineEdit::buffer() const {
  GtkTextView* view = getTextView();
  return view != nullptr ? gtk_text_view_get_buffer(view) : nullptr;
}

ox3::cOxString gtkOxMultiLineEdit::getText() const {
  GtkTextBuffer* text = buffer();
  if (text == nullptr) return ox3::cOxString();
  GtkTextIter start, end;
  gtk_text_buffer_get_bounds(text, &start, &end);
  // TRUE includes text hidden by tags. The result is a newly allocated copy, hence the g_free
  // below.
  gchar* chars = gtk_text_buffer_get_text(text, &start, &end, TRUE);
  ox3::cOxString result(chars != nullptr ? chars : "");
  g_free(chars);
  return result;
}

void gtkOxMultiLineEdit::setText(const ox3::cOxString& text) {
  // The length counts bytes, not characters: "é" is 2 in UTF-8. An empty text clears the buffer.
  if (GtkTextBuffer* target = buffer()) gtk_text_buffer_set_text(target, text.data(), static_cast<gint>(text.size()));
}

void gtkOxMultiLineEdit::insertText(const ox3::cOxString& text) {
  GtkTextBuffer* target = buffer();
  if (target == nullptr) return;
  GtkTextIter end;
  gtk_text_buffer_get_end_iter(target, &end);
  gtk_text_buffer_insert(target, &end, text.data(), static_cast<gint>(text.size()));
}

void gtkOxMultiLineEdit::scrollToEnd() {
  GtkTextBuffer* target = buffer();
  if (target == nullptr) return;
  GtkTextIter end;
  gtk_text_buffer_get_end_iter(target, &end);
  // The alignment values 0.0 and 1.0 have no effect, because FALSE turns alignment off.
  gtk_text_view_scroll_to_iter(getTextView(), &end, 0.0, FALSE, 0.0, 1.0);
}

void gtkOxMultiLineEdit::setFlagReadOnly(bool readOnly) {
  if (GtkTextView* view = getTextView()) gtk_text_view_set_editable(view, readOnly ? FALSE : TRUE);
}

bool gtkOxMultiLineEdit::handleKeyPress(GdkEventKey* event) {
  oxSystemSettings::key_code_type code;
  std::string text;
  computeKeyString(event, code, text);
  // The parent's answer is ignored and false returned in every case, so the text view still
  // receives a key the parent has acted on.
  handleKeyToParent(getParentWidgetPtr(), code, text, false, false, false);
  return false;
}
