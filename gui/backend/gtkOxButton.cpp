/*
 * Builds push buttons, image buttons and check boxes on native GTK buttons and forwards their
 * clicks to the framework objects. The object travels as signal data, so a native click arrives in
 * on_clicked, which for a push button sends its event id or first opens its popup menu. Creation
 * has to store the native widget before the size limits are set, because these are measured from
 * it. Key presses are offered to the parent first, then the space key acts on the button itself.
 */
#include "gui/backend/gtkOxButton.h"

#include "gui/backend/gtkLeftToRightNumbers.h"
#include "gui/backend/gtkOxBitmap.h"
#include "gui/backend/gtkShownText.h"
#include "gui/framework/cOxSystemSettings.h"

extern "C" {

static void ox_gtk_button_clicked(GtkButton*, gpointer data) {
  if (data != nullptr) static_cast<gtkOxButton*>(data)->on_clicked();
}

// The pointer must be cast back to the very type it was connected with, so image buttons have
// their own callback next to the one for gtkOxButton.
static void ox_gtk_bitmap_button_clicked(GtkButton*, gpointer data) {
  if (data != nullptr) static_cast<gtkOxBitmapMenuButton*>(data)->on_clicked();
}

static gboolean ox_gtk_bitmap_button_mapped(GtkWidget*, GdkEvent*, gpointer data) {
  if (data != nullptr) static_cast<gtkOxBitmapMenuButton*>(data)->insertCommandEvent(gtkOxWidget::toolTipCommandEvent);
  // FALSE lets the map event go on to other handlers.
  return FALSE;
}

static void ox_gtk_check_box_clicked(GtkButton*, gpointer data) {
  if (data != nullptr) static_cast<gtkOxCheckBox*>(data)->on_clicked();
}

}  // extern "C"

namespace oxNativeControl {

// Takes the size GTK asks for as the minimum and as the maximum height. For a request of 80 x 25
// the maximum is 80 x 25 with fixedWidth and 0 x 25 without. Does nothing before a native widget
// is set.
void setSizeLimitsFromRequest(gtkOxWidget& control, bool fixedWidth) {
  GtkWidget* native = control.getGtkWidget();
  if (native == nullptr) return;
  GtkRequisition request;
  gtk_widget_size_request(native, &request);
  control.setWidgetMinimumSize(request.width, request.height);
  control.setWidgetMaximumSize(fixedWidth ? request.width : 0, request.height);
}

}  // namespace oxNativeControl

// --- push button ---

gtkOxButton::gtkOxButton(gtkOxWidget* parent, const ox3::cOxString& label, long eventId)
    : gtkOxWidget(parent->getRoot()) {
  createButton(parent, label, eventId);
}

gtkOxButton::gtkOxButton(gtkOxWidget* parent, unsigned bitmapId, const ox3::cOxString& label, long eventId)
    : gtkOxWidget(parent->getRoot()), bitmapId_(bitmapId) {
  createButton(parent, label, eventId);
}

// The XPM data is not used; this button shows its label only.
gtkOxButton::gtkOxButton(gtkOxWidget* parent, const char* const*, const ox3::cOxString& label, long eventId)
    : gtkOxWidget(parent->getRoot()) {
  createButton(parent, label, eventId);
}

// Makes no native widget, so that a derived class can create its own kind without first building a
// text button.
gtkOxButton::gtkOxButton(gtkOxWidget* parent) : gtkOxWidget(parent->getRoot()) {}

void gtkOxButton::createButton(gtkOxWidget* parent, const ox3::cOxString& label, long id) {
  setWidgetLabel("gtkOxButton");
  GtkWidget* button = gtk_button_new_with_label(oxShownText::text(label).c_str());
  oxLayNumbersLeftToRight(gtk_bin_get_child(GTK_BIN(button)));
  setParentWidgetPtr(parent, this);
  setGtkWidget(button);
  checked_ = default_ = false;
  eventId = id;
  g_signal_connect(button, "clicked", G_CALLBACK(ox_gtk_button_clicked), this);
  gtk_widget_show(button);
  setMinMaxSize();
  registerKeyEventHandlers();
}

void gtkOxButton::setLabel(const ox3::cOxString& text) {
  GtkWidget* native = getGtkWidget();
  // An image button made from XPM data holds a GtkToolButton, which is a tool item and not a
  // GtkButton, so this test skips it.
  if (native == nullptr || !GTK_IS_BUTTON(native)) return;
  // GTK makes a new label for the new text.
  gtk_button_set_label(GTK_BUTTON(native), oxShownText::text(text).c_str());
  oxLayNumbersLeftToRight(gtk_bin_get_child(GTK_BIN(native)));
}

ox3::cOxString gtkOxButton::label() const {
  GtkWidget* native = getGtkWidget();
  if (native == nullptr || !GTK_IS_BUTTON(native)) return ox3::cOxString();
  const gchar* text = gtk_button_get_label(GTK_BUTTON(native));
  // An image button may have no label, for which GTK returns null; the caller then gets an empty
  // string. Otherwise this is the text as shown, after oxShownText.
  return ox3::cOxString(text != nullptr ? text : "");
}

void gtkOxButton::setFlagEnabled(bool enable) {
  enableWidget(enable);
  checkButtonActivation();
}

void gtkOxButton::checkButtonActivation() {
  // A button disabled or hidden under the mouse might not get a leave event and would stay
  // highlighted, so GTK is told that the pointer has left unless the button is enabled, shown and
  // under the mouse.
  if (checkWidgetIsEnabled() && checkMouseIsOverWidget() && checkWidgetIsShown()) return;
  GtkWidget* native = getGtkWidget();
  if (native != nullptr && GTK_IS_BUTTON(native)) gtk_button_leave(GTK_BUTTON(native));
}

bool gtkOxButton::enableMenuEntry(long id, bool enable) {
  // The button's own event id comes first; any other id is looked up in its popup menu, whose
  // answer is returned.
  if (id == eventId) {
    setFlagEnabled(enable);
    return true;
  }
  return menu.enableMenuEntry(id, enable);
}

void gtkOxButton::setFlagChecked(bool checked) {
  // An unchanged state returns early, so a new button keeps the relief it was created with until
  // it is first checked.
  if (checked == checked_) return;
  checked_ = checked;
  GtkWidget* native = getGtkWidget();
  if (native != nullptr && GTK_IS_BUTTON(native))
    gtk_button_set_relief(GTK_BUTTON(native), checked ? GTK_RELIEF_HALF : GTK_RELIEF_NONE);
}

void gtkOxButton::setMinMaxSize() { oxNativeControl::setSizeLimitsFromRequest(*this, true); }

void gtkOxButton::on_clicked() {
  if (menu.items.empty()) {
    commandEventFromChild(eventId);
    return;
  }
  int chosen = 0;
  // A menu closed without a choice leaves chosen at 0, and no event is sent.
  if (showPopupMenuDialog(menu, chosen) && chosen != 0) commandEventFromChild(chosen);
}

bool gtkOxButton::handleKeyPress(GdkEventKey* event) {
  oxSystemSettings::key_code_type code;
  std::string text;
  computeKeyString(event, code, text);
  const bool handedOn = handleKeyToParent(getParentWidgetPtr(), code, text, false, false, true);
  // Space clicks the button whatever the parent answered; that answer only counts in the return
  // value.
  if (code == oxSystemSettings::key_space) on_clicked();
  return handedOn || !keyLeftToToolkit(code);
}

// --- image button ---

gtkOxBitmapMenuButton::gtkOxBitmapMenuButton(gtkOxWidget* parent, unsigned bitmapId, const ox3::cOxString& label,
                                             long eventId)
    : gtkOxButton(parent) {
  createBitmapMenuButton(parent, nullptr, bitmapId, label, eventId);
}

gtkOxBitmapMenuButton::gtkOxBitmapMenuButton(gtkOxWidget* parent, const char* const* xpm,
                                             const ox3::cOxString& label, long eventId)
    : gtkOxButton(parent) {
  createBitmapMenuButton(parent, xpm, 0, label, eventId);
}

gtkOxBitmapMenuButton::gtkOxBitmapMenuButton(gtkOxWidget* parent, const ox3::cOxString& label, long eventId)
    : gtkOxButton(parent) {
  createButton(parent, label, eventId);
}

void gtkOxBitmapMenuButton::createBitmapMenuButton(gtkOxWidget* parent, const char* const* xpm, unsigned bitmapId,
                                                   const ox3::cOxString& label, long id) {
  setWidgetLabel("gtkOxButton");
  eventId = id;
  setBitmapId(bitmapId);
  GtkWidget* button = nullptr;
  int width = 0, height = 0;
  gtkOxBitmap bitmap;
  if (xpm != nullptr)
    bitmap.createFromXpmData(getRoot(), xpm, false, 0xFFFFFF);
  else if (bitmapId != 0)
    bitmap.createFromBitmapId(getRoot(), bitmapId, false, 0xFFFFFF);
  GdkPixbuf* pixbuf = bitmap.getPixbuf();
  if (pixbuf != nullptr) {
    width = gdk_pixbuf_get_width(pixbuf);
    height = gdk_pixbuf_get_height(pixbuf);
    // The image takes its own reference to the pixbuf, so it outlives the local bitmap, which
    // drops its reference at the end of this method.
    GtkWidget* image = gtk_image_new_from_pixbuf(pixbuf);
    gtk_widget_show(image);
    if (xpm != nullptr) {
      button = GTK_WIDGET(gtk_tool_button_new(image, nullptr));
    } else {
      button = gtk_button_new();
      gtk_button_set_image(GTK_BUTTON(button), image);
      gtk_button_set_relief(GTK_BUTTON(button), GTK_RELIEF_NONE);
      gtk_button_set_focus_on_click(GTK_BUTTON(button), FALSE);
    }
  } else {
    button = gtk_button_new_with_label(oxShownText::text(label).c_str());
  }
  setParentWidgetPtr(parent, this);
  setGtkWidget(button);
  // A tool button is only a container around the real button, so the click is taken from its
  // child. A plain GtkButton is connected directly.
  GtkWidget* clickable = GTK_IS_TOOL_BUTTON(button) ? gtk_bin_get_child(GTK_BIN(button)) : button;
  g_signal_connect(clickable != nullptr ? clickable : button, "clicked", G_CALLBACK(ox_gtk_bitmap_button_clicked),
                   this);
  gtk_widget_show(button);
  if (pixbuf == nullptr) {
    setMinMaxSize();
    // Without a pixbuf the button shows its label and is sized by it; the square size, the tooltip
    // and the loss of keyboard focus below are for image buttons.
    return;
  }
  const int side = systemSettings().getSmallToolbarButtonSize(width, height);
  setWidgetMinimumSize(side, side);
  setWidgetMaximumSize(side, side);
  setToolTipText(label);
  g_signal_connect(button, "map-event", G_CALLBACK(ox_gtk_bitmap_button_mapped), this);
  setFlagCanFocus(false);
  unsetFocus();
}

void gtkOxBitmapMenuButton::initBitmap(const char* const* xpm, unsigned bitmapId) {
  setBitmapId(bitmapId);
  GtkWidget* native = getGtkWidget();
  // Only an id on a plain GtkButton changes the picture; with XPM data or id 0 the image stays,
  // though the new id has been stored above.
  if (xpm != nullptr || bitmapId == 0 || native == nullptr || !GTK_IS_BUTTON(native)) return;
  gtkOxBitmap bitmap;
  bitmap.createFromBitmapId(getRoot(), bitmapId, false, 0xFFFFFF);
  if (bitmap.getPixbuf() != nullptr) gtk_button_set_image(GTK_BUTTON(native), gtk_image_new_from_pixbuf(bitmap.getPixbuf()));
}

// --- check box ---

gtkOxCheckBox::gtkOxCheckBox(gtkOxWidget* parent, const ox3::cOxString& label, bool checked, long eventId)
    : gtkOxWidget(parent->getRoot()), eventId_(eventId) {
  GtkWidget* box = gtk_check_button_new_with_label(oxShownText::text(label).c_str());
  // Set before the handler is connected: in GTK 2 a change of the active state emits "clicked",
  // and the initial state would be reported as a user's click.
  gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(box), checked ? TRUE : FALSE);
  setParentWidgetPtr(parent, this);
  setGtkWidget(box);
  g_signal_connect(box, "clicked", G_CALLBACK(ox_gtk_check_box_clicked), this);
  gtk_widget_show(box);
  setMinMaxSize();
  registerKeyEventHandlers();
}

void gtkOxCheckBox::setChecked(bool checked) {
  GtkWidget* native = getGtkWidget();
  // A real change emits "clicked" and so reaches on_clicked, also when the program makes it;
  // setting the present state again does nothing.
  if (native != nullptr && GTK_IS_TOGGLE_BUTTON(native))
    gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(native), checked ? TRUE : FALSE);
}

bool gtkOxCheckBox::isChecked() const {
  GtkWidget* native = getGtkWidget();
  return native != nullptr && GTK_IS_TOGGLE_BUTTON(native) && gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(native));
}

void gtkOxCheckBox::setMinMaxSize() { oxNativeControl::setSizeLimitsFromRequest(*this, false); }

bool gtkOxCheckBox::handleKeyPress(GdkEventKey* event) {
  oxSystemSettings::key_code_type code;
  std::string text;
  computeKeyString(event, code, text);
  const bool handedOn = handleKeyToParent(getParentWidgetPtr(), code, text, false, false, true);
  // Toggling is enough here, without a call of on_clicked, since the changed state emits "clicked"
  // by itself.
  if (code == oxSystemSettings::key_space) setChecked(!isChecked());
  return handedOn || !keyLeftToToolkit(code);
}
