// Tool tips, pop-up menus and standard dialogs of gtkOxWidget.
#include <map>

#include "gui/backend/gtkOxWidget.h"
#include "gui/backend/gtkShownText.h"
#include "gui/widgets/gtkDialogs.h"

// Turns tool tip texts, menu entry trees and dialog requests into GTK objects, and hands the
// user's choice back through reference arguments. A pop-up menu is built recursively around one
// handler on the stack, then a nested main loop runs until the menu hides, and only then is the
// chosen id read. Tool tips are not shown directly: a command event is queued for them. The
// message box and the choosers release the mouse capture before they run. The empty class here
// serves only as the template argument of gtkDialogs.
class gtkLinkedFunctions {};

namespace oxWidget {

// One open pop-up menu: which item carries which command id, and the id
// chosen (0 while none is).
struct cMenuSelectionhandler {
  // Items with id 0 are left out, so activating one leaves chosen at 0.
  std::map<GtkWidget*, long> ids;
  long chosen = 0;
};

}  // namespace oxWidget

namespace {

// The handler comes in as a raw pointer, so it must outlive the menu's signals;
// showPopupMenuDialogImpl keeps it on its stack until the menu is destroyed.
void onMenuItemActivate(GtkMenuItem* item, gpointer data) {
  auto* handler = static_cast<oxWidget::cMenuSelectionhandler*>(data);
  auto found = handler->ids.find(GTK_WIDGET(item));
  if (found != handler->ids.end()) handler->chosen = found->second;
}

// data points to two ints, x then y, which must stay valid while GTK may position the menu.
void placeMenu(GtkMenu*, gint* x, gint* y, gboolean*, gpointer data) {
  const int* position = static_cast<const int*>(data);
  *x = position[0];
  *y = position[1];
}

// Fills menu depth first, passing the same handler to submenus so that an item at any depth
// reports to one place.
void appendToPopupMenu(GtkMenu* menu, const ox3::cOxMenuEntry& entry, oxWidget::cMenuSelectionhandler& handler) {
  using namespace ox3::oxMenuEntry;
  for (const ox3::cOxMenuEntry& item : entry.items) {
    GtkWidget* widget = nullptr;
    switch (item.type) {
      case title_item:
      case plain_item:
        widget = gtk_menu_item_new_with_label(oxShownText::text(item.label).c_str());
        break;
      case check_item:
      case radio_item:
        widget = gtk_check_menu_item_new_with_label(oxShownText::text(item.label).c_str());
        // Must precede the signal connection below: changing the active state emits "activate",
        // which would record a choice while the menu is still being built.
        gtk_check_menu_item_set_active(GTK_CHECK_MENU_ITEM(widget), item.checked ? TRUE : FALSE);
        break;
      case separator:
        widget = gtk_separator_menu_item_new();
        break;
      case sub_menu: {
        GtkWidget* sub = gtk_menu_new();
        appendToPopupMenu(GTK_MENU(sub), item, handler);
        widget = gtk_menu_item_new_with_label(oxShownText::text(item.label).c_str());
        gtk_menu_item_set_submenu(GTK_MENU_ITEM(widget), sub);
        break;
      }
      default:
        // An unknown type has made no widget, so it must not reach the append.
        continue;
    }
    gtk_menu_shell_append(GTK_MENU_SHELL(menu), widget);
    gtk_widget_set_sensitive(widget, item.enabled ? TRUE : FALSE);
    gtk_widget_show(widget);
    // An item that opens a submenu gets neither an id nor a handler, so opening it is not taken as
    // a choice.
    if (item.type == sub_menu) continue;
    if (item.id != 0) handler.ids[widget] = item.id;
    g_signal_connect(widget, "activate", G_CALLBACK(onMenuItemActivate), &handler);
  }
}

}  // namespace

// --- tool tips ---

void gtkOxWidget::setToolTipText(const ox3::cOxString& text) {
  if (text == toolTip_) return;
  // Clears the tip on screen before the new text is stored; the queued event brings up the new
  // one.
  stopToolTip();
  toolTip_ = text;
  // A button press holds the tip back until the pointer enters again; a new text lifts that hold.
  toolTipHeld_ = false;
  if (widget_ != nullptr && checkWidgetIsShown()) insertCommandEvent(toolTipCommandEvent);
}

// Only the displayed tip is emptied. toolTip_ keeps its text, so handleEnterWindow can queue it
// again.
void gtkOxWidget::stopToolTip() {
  if (widget_ != nullptr && checkWidgetIsShown()) root_->setToolTipForWidget(widget_, ox3::cOxString());
}

// --- pop-up menus ---

bool gtkOxWidget::showPopupMenuDialog(ox3::cOxMenuEntry& entry, int x, int y, int& chosen) {
  return showPopupMenuDialogImpl(entry, x, y, chosen, true);
}

// The zeros are placeholders: without a position function GTK opens the menu at the pointer.
bool gtkOxWidget::showPopupMenuDialog(ox3::cOxMenuEntry& entry, int& chosen) {
  return showPopupMenuDialogImpl(entry, 0, 0, chosen, false);
}

bool gtkOxWidget::showPopupMenuDialogImpl(ox3::cOxMenuEntry& entry, int x, int y, int& chosen, bool positioned) {
  GtkWidget* menu = gtk_menu_new();
  // An own reference keeps the pointer valid through the nested loop and gtk_widget_destroy, until
  // the unref.
  g_object_ref_sink(menu);
  oxWidget::cMenuSelectionhandler handler;
  appendToPopupMenu(GTK_MENU(menu), entry, handler);
  onEvtContextMenuShown(true);
  int position[2] = {x, y};
  if (positioned) {
    popupX_ = x;
    popupY_ = y;
  }
  gtk_menu_popup(GTK_MENU(menu), nullptr, nullptr, positioned ? placeMenu : nullptr, positioned ? position : nullptr,
                 static_cast<guint>(root_->getLastMouseButton()), gtk_get_current_event_time());
  while (GTK_WIDGET_VISIBLE(menu)) gtk_main_iteration();
  onEvtContextMenuShown(false);
  gtk_widget_destroy(menu);
  g_object_unref(menu);
  // Stays 0 if the menu was dismissed, and the entry tree is then left as it was. The result is
  // true even so, so callers must test chosen.
  chosen = static_cast<int>(handler.chosen);
  if (chosen != 0) entry.checkOrUncheckMenuEntry(chosen);
  return true;
}

// --- message box ---

bool gtkOxWidget::showModalMessageBoxDialog(oxDialogBoxes::cMessageBoxDialogData& data) {
  const GtkMessageType kind = data.kind == oxDialogBoxes::message_warning ? GTK_MESSAGE_WARNING
                              : data.kind == oxDialogBoxes::message_error ? GTK_MESSAGE_ERROR
                                                                          : GTK_MESSAGE_INFO;
  // Without a second button the box has OK alone, whatever flagFirstButton says; with only the
  // second it has Cancel alone.
  const GtkButtonsType buttons = !data.flagSecondButton ? GTK_BUTTONS_OK
                                 : data.flagFirstButton ? GTK_BUTTONS_OK_CANCEL
                                                        : GTK_BUTTONS_CANCEL;
  GtkWidget* top = widget_ != nullptr ? gtk_widget_get_toplevel(widget_) : nullptr;
  // gtk_widget_get_toplevel returns the topmost ancestor even when that is no window, as in a
  // detached tree, hence the type test.
  GtkWindow* parent = top != nullptr && GTK_IS_WINDOW(top) ? GTK_WINDOW(top) : nullptr;
  // Modal and transient for the parent only: the parent is not kept above
  // other programs' windows.
  GtkWidget* box = gtk_message_dialog_new(parent, GtkDialogFlags(GTK_DIALOG_MODAL | GTK_DIALOG_DESTROY_WITH_PARENT),
                                          kind, buttons, "%s", oxShownText::text(data.text).c_str());
  // Cancel and closing the box both leave this 0; OK makes it 1.
  data.answer = 0;
  gtk_window_set_title(GTK_WINDOW(box), oxShownText::text(data.title).c_str());
  // gtk_dialog_run starts a nested main loop, and a capture still held would keep the pointer from
  // the box.
  root_->releaseMouseCapture();
  const gint response = gtk_dialog_run(GTK_DIALOG(box));
  gtk_widget_destroy(box);
  if (response == GTK_RESPONSE_OK || response == GTK_RESPONSE_YES) data.answer = 1;
  return true;
}

// --- standard choosers ---

namespace {

// Counts the dialog as shown and releases the capture for the duration of
// one chooser run.
template <typename Run>
bool runChooser(gtkOxWidget& widget, Run run) {
  // Paired with the false call below, which comes after the chooser has finished and its result is
  // stored.
  widget.onEvtDialogShown(true);
  widget.getRoot().releaseMouseCapture();
  gtkDialogs<gtkLinkedFunctions> dialogs;
  const bool result = run(dialogs);
  widget.onEvtDialogShown(false);
  return result;
}

}  // namespace

// The lambda captures the arguments by reference, which holds because runChooser calls it before
// returning. The other choosers rely on the same.
bool gtkOxWidget::openColourDialog(unsigned initial, unsigned& colour) {
  return runChooser(*this, [&](gtkDialogs<gtkLinkedFunctions>& d) { return d.openColourDialog(initial, colour); });
}

bool gtkOxWidget::openFontDialog(const std::string& initial, std::string& font) {
  return runChooser(*this, [&](gtkDialogs<gtkLinkedFunctions>& d) { return d.openFontDialog(initial, font); });
}

bool gtkOxWidget::openFileDialog(const std::string& start, std::string& name) {
  return runChooser(*this, [&](gtkDialogs<gtkLinkedFunctions>& d) { return d.openFileDialog(start, name); });
}

bool gtkOxWidget::openMultipleExistingFilesDialog(oxDialogBoxes::cOpenMultipleFilesDialog& request) {
  return runChooser(*this,
                    [&](gtkDialogs<gtkLinkedFunctions>& d) { return d.openMultipleExistingFilesDialog(request); });
}
