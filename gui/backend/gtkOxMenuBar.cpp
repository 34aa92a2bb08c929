/*
 * Builds a GTK menu bar and turns the activation of an item into a command event carrying the
 * item's id. The push calls fill the current menu or sub-menu, so a menu has to be pushed before
 * its entries. Recorded items are kept three ways: widgetIds_ leads from widget to id for
 * reporting, items_ from id to record for later changes, and menus_ lists the items of a menu in
 * order. Shortcuts live in one accelerator group, which moves with the bar from window to window.
 */
#include "gui/backend/gtkOxMenuBar.h"

#include <gdk/gdkkeysyms.h>

#include <algorithm>

#include "base/text/cOxString.h"
#include "gui/backend/gtkShownText.h"

namespace {

const char* const acceleratorRoot = "<Ox-Window-Menu>/";

// Shared body of the four callbacks below; the data pointer is the menu bar that connected them.
void activated(GtkMenuItem* item, gpointer data) {
  if (data != nullptr) static_cast<gtkOxMenuBar*>(data)->handleActivated(GTK_WIDGET(item));
}

}  // namespace

extern "C" {

// Menu items, sub-menu items, and the plain and check items of a refilled
// menu: all report the same way.
static void gtk_widget_menu_bar_item_activated_callback_1(GtkMenuItem* item, gpointer data) { activated(item, data); }
static void gtk_widget_menu_bar_item_activated_callback_2(GtkMenuItem* item, gpointer data) { activated(item, data); }
static void gtk_widget_menu_bar_item_activated_callback_3(GtkMenuItem* item, gpointer data) { activated(item, data); }
static void gtk_widget_menu_bar_item_activated_callback_4(GtkMenuItem* item, gpointer data) { activated(item, data); }

// The shortcuts follow the bar into the window it now sits in.
static void ox_gtk_menu_bar_hierarchy_changed(GtkWidget*, GtkWidget*, gpointer data) {
  if (data != nullptr) static_cast<gtkOxMenuBar*>(data)->followTopLevelWindow();
}

// The show and hide signals keep hidden_ in step with the native bar, which on_show reads to
// decide whether it may show the bar.
static void ox_gtk_menu_bar_shown(GtkWidget*, gpointer data) {
  if (data != nullptr) static_cast<gtkOxMenuBar*>(data)->setFlagHidden(false);
}

static void ox_gtk_menu_bar_hidden(GtkWidget*, gpointer data) {
  if (data != nullptr) static_cast<gtkOxMenuBar*>(data)->setFlagHidden(true);
}

}  // extern "C"

// --- shortcuts ---

void oxMenuBar::cItem::setShortcut(const std::string& text) {
  // The old key and modifiers are cleared first, so a text without a known key ends with key 0.
  // With "CTRL+SHIFT+DEL" the last word gives GDK_Delete and the two before it give 4 | 1 = 5.
  modifiers = 0;
  key = 0;
  shortcut = text;
  std::vector<ox3::cOxString> words;
  ox3::cOxString(text).splitString(words, '+');
  if (!words.empty()) {
    ox3::cOxString last = words.back();
    last.lowerCase();
    // For a single Latin letter or digit the GDK key value equals the character code, so "O" is
    // lowered to 'o' and stored as 111. Shift is carried by the modifier bits and not by the case
    // of the letter.
    if (last.size() == 1)
      key = static_cast<unsigned char>(last[0]);
    else if (last == "f3")
      key = GDK_F3;
    else if (last == "del")
      key = GDK_Delete;
    // The last word is the key and is left out here. Writing i + 1 < size avoids a subtraction on
    // the unsigned size, and "F3" alone runs the loop zero times.
    for (size_t i = 0; i + 1 < words.size(); ++i) {
      ox3::cOxString word = words[i];
      word.lowerCase();
      if (word == "shift") modifiers |= GDK_SHIFT_MASK;
      if (word == "ctrl") modifiers |= GDK_CONTROL_MASK;
      if (word == "alt") modifiers |= GDK_MOD1_MASK;
    }
  }
  // Runs for an empty text too: a shortcut bound earlier is then overwritten in the accelerator
  // map with key 0.
  enableKeyboardShortcut(true);
}

void oxMenuBar::cItem::enableKeyboardShortcut(bool on) {
  // A shortcut emptied after it was bound still has to leave the map.
  if ((shortcut.empty() && !acceleratorRegistered) || item == nullptr || !GTK_IS_MENU_ITEM(item)) return;
  const gchar* path = gtk_menu_item_get_accel_path(GTK_MENU_ITEM(item));
  // Entries made by pushMenuEntryImpl are given an accelerator path; sub-menu entries are not, so
  // for them the call ends here.
  if (path == nullptr) return;
  if (on) {
    if (acceleratorRegistered) {
      // TRUE lets GTK take the key away from another path that already uses it; with FALSE such a
      // conflict would leave this entry unchanged.
      gtk_accel_map_change_entry(path, key, GdkModifierType(modifiers), TRUE);
    } else {
      // A menu item in a menu already holds an entry without key for its
      // path, and adding to it would set the key without telling the
      // accelerator group: change it first.
      gtk_accel_map_change_entry(path, key, GdkModifierType(modifiers), TRUE);
      gtk_accel_map_add_entry(path, key, GdkModifierType(modifiers));
      acceleratorRegistered = true;
    }
  } else if (acceleratorRegistered) {
    // Key 0 silences the entry but the record keeps its key, its modifiers and
    // acceleratorRegistered, so switching on again takes the change branch above and restores the
    // same shortcut.
    gtk_accel_map_change_entry(path, 0, GdkModifierType(0), TRUE);
  }
}

// --- construction ---

gtkOxMenuBar::gtkOxMenuBar(gtkOxWidget* parent) : gtkOxWidget(parent->getRoot()) {
  GtkWidget* bar = gtk_menu_bar_new();
  setParentWidgetPtr(parent, this);
  setGtkWidget(bar);
  setFlagForwardCommandEvents(true);
  setWidgetLabel("gtkOxMenuBar");
  setSizeLimits();
  // The group has to exist before followTopLevelWindow, which adds it to the window the bar may
  // already sit in.
  accelerators_ = gtk_accel_group_new();
  followTopLevelWindow();
  g_signal_connect(bar, "hierarchy-changed", G_CALLBACK(ox_gtk_menu_bar_hierarchy_changed), this);
  g_signal_connect(bar, "show", G_CALLBACK(ox_gtk_menu_bar_shown), this);
  g_signal_connect(bar, "hide", G_CALLBACK(ox_gtk_menu_bar_hidden), this);
  registerPermamentEventHandlers();
}

void gtkOxMenuBar::followTopLevelWindow() {
  GtkWidget* native = getGtkWidget();
  GtkWidget* top = native != nullptr ? gtk_widget_get_toplevel(native) : nullptr;
  // For a widget outside a window gtk_widget_get_toplevel returns the topmost ancestor, possibly
  // the bar itself, so the result counts only if it is a real top-level window.
  if (top == nullptr || !GTK_WIDGET_TOPLEVEL(top) || !GTK_IS_WINDOW(top)) top = nullptr;
  // The signal can arrive without a change of window; leaving here keeps the group from being
  // added twice to the same one.
  if (top == acceleratorWindow_) return;
  if (acceleratorWindow_ != nullptr) {
    g_object_remove_weak_pointer(G_OBJECT(acceleratorWindow_), reinterpret_cast<gpointer*>(&acceleratorWindow_));
    gtk_window_remove_accel_group(GTK_WINDOW(acceleratorWindow_), accelerators_);
  }
  acceleratorWindow_ = top;
  if (top == nullptr) return;
  // The weak pointer sets acceleratorWindow_ to null when the window is destroyed, so neither a
  // later move nor the destructor touches a dead window. It is tied to the address of the member
  // and must be removed before another window is stored there.
  g_object_add_weak_pointer(G_OBJECT(top), reinterpret_cast<gpointer*>(&acceleratorWindow_));
  gtk_window_add_accel_group(GTK_WINDOW(top), accelerators_);
}

gtkOxMenuBar::~gtkOxMenuBar() {
  // Items hidden by showItem have no parent that would destroy them. Each is destroyed here and
  // the reference taken on hiding is given back.
  for (auto& entry : items_) {
    oxMenuBar::cItem& record = entry.second;
    if (record.hiddenIn == nullptr || record.item == nullptr) continue;
    gtk_widget_destroy(record.item);
    g_object_unref(record.item);
    record.hiddenIn = nullptr;
  }
  if (GtkWidget* native = getGtkWidget())
    g_signal_handlers_disconnect_matched(native, G_SIGNAL_MATCH_DATA, 0, 0, nullptr, nullptr, this);
  if (acceleratorWindow_ != nullptr) {
    g_object_remove_weak_pointer(G_OBJECT(acceleratorWindow_), reinterpret_cast<gpointer*>(&acceleratorWindow_));
    gtk_window_remove_accel_group(GTK_WINDOW(acceleratorWindow_), accelerators_);
  }
  // Gives back the reference from gtk_accel_group_new, after the window has let go of the group.
  g_object_unref(accelerators_);
}

void gtkOxMenuBar::setSizeLimits() {
  GtkWidget* bar = getGtkWidget();
  if (bar == nullptr) return;
  GtkRequisition request;
  gtk_widget_size_request(bar, &request);
  // A request of 24 pixels or less is raised to 25, so 10 by 24 becomes 25 by 25 while 300 by 28
  // stays. The same height serves as minimum and maximum.
  const int width = request.width <= 24 ? 25 : request.width;
  const int height = request.height <= 24 ? 25 : request.height;
  setWidgetMinimumSize(width, height);
  setWidgetMaximumSize(0, height);
}

void gtkOxMenuBar::appendShown(GtkWidget* shell, GtkWidget* item) {
  gtk_menu_shell_append(GTK_MENU_SHELL(shell), item);
  // Before on_show the items stay unshown and are shown together by its gtk_widget_show_all; an
  // item added later has to be shown here.
  if (shown_) gtk_widget_show(item);
}

// --- building ---

void gtkOxMenuBar::pushMenu(const std::string& label, long id) {
  GtkWidget* bar = getGtkWidget();
  if (bar == nullptr) return;
  GtkWidget* header = gtk_menu_item_new_with_label(oxShownText::text(label).c_str());
  appendShown(bar, header);
  // A new menu ends the sub-menu of the one before: sub-menu entries pushed now are dropped until
  // a sub-menu is pushed again.
  currentSubMenu_ = nullptr;
  currentSubMenuId_ = 0;
  currentMenu_ = gtk_menu_new();
  currentMenuId_ = id;
  currentMenuLabel_ = label;
  gtk_menu_set_accel_group(GTK_MENU(currentMenu_), accelerators_);
  gtk_menu_item_set_submenu(GTK_MENU_ITEM(header), currentMenu_);
  oxMenuBar::cMenu record;
  record.label = label;
  record.item = header;
  menus_.emplace(id, record);
  if (shown_) gtk_widget_show(currentMenu_);
}

void gtkOxMenuBar::pushMenuEntry(const char* const*, const std::string& label, const std::string& shortcut,
                                 long id) {
  // The test comes before the widget is created, since without a menu nothing would take ownership
  // of the new item.
  if (currentMenu_ != nullptr) pushMenuEntryImpl(gtk_menu_item_new_with_label(oxShownText::text(label).c_str()), label, shortcut, id);
}

void gtkOxMenuBar::pushMenuEntryId(unsigned, const std::string& label, const std::string& shortcut, long id) {
  pushMenuEntry(nullptr, label, shortcut, id);
}

void gtkOxMenuBar::pushCheckableMenuEntry(const std::string& label, const std::string& shortcut, long id) {
  if (currentMenu_ != nullptr)
    pushMenuEntryImpl(gtk_check_menu_item_new_with_label(oxShownText::text(label).c_str()), label, shortcut, id);
}

void gtkOxMenuBar::pushCheckableMenuEntry(const char* const*, const std::string& label, const std::string& shortcut,
                                          long id) {
  pushCheckableMenuEntry(label, shortcut, id);
}

void gtkOxMenuBar::pushMenuEntryImpl(GtkWidget* item, const std::string& label, const std::string& shortcut,
                                     long id) {
  appendShown(currentMenu_, item);
  // The path is made of the labels and not of the ids: entry "Open" in menu "File" gets
  // "<Ox-Window-Menu>/File/Open". Entries with the same menu and item label therefore share one
  // place in the accelerator map.
  const std::string path = acceleratorRoot + currentMenuLabel_ + "/" + label;
  gtk_menu_item_set_accel_path(GTK_MENU_ITEM(item), path.c_str());
  // An entry with id 0 appears in the menu but has no record and no handler, so it reports nothing
  // and cannot be reached by id.
  if (id != 0)
    registerEntry(item, label, id, currentMenuId_, G_CALLBACK(gtk_widget_menu_bar_item_activated_callback_1));
  auto found = items_.find(id);
  // With an id used twice the map still holds the earlier item. Comparing the widgets keeps the
  // shortcut of the later entry from overwriting that of the first.
  if (id != 0 && found != items_.end() && found->second.item == item) found->second.setShortcut(shortcut);
}

void gtkOxMenuBar::pushSubMenuImpl(const std::string& label, long id) {
  if (currentMenu_ == nullptr) return;
  GtkWidget* header = gtk_menu_item_new_with_label(oxShownText::text(label).c_str());
  appendShown(currentMenu_, header);
  currentSubMenu_ = gtk_menu_new();
  currentSubMenuId_ = id;
  gtk_menu_set_accel_group(GTK_MENU(currentSubMenu_), accelerators_);
  gtk_menu_item_set_submenu(GTK_MENU_ITEM(header), currentSubMenu_);
  oxMenuBar::cMenu record;
  record.label = label;
  record.item = header;
  // A sub-menu is recorded beside the top menus and not among the items of its parent, so
  // enabling, unchecking or indexing the parent's items passes over its header.
  menus_.emplace(id, record);
}

void gtkOxMenuBar::pushSubMenu(const char* const*, const std::string& label, long id) { pushSubMenuImpl(label, id); }

void gtkOxMenuBar::pushSubMenuId(unsigned, const std::string& label, long id) { pushSubMenuImpl(label, id); }

void gtkOxMenuBar::pushSubMenuEntry(const char* const*, const std::string& label, const std::string&, long id) {
  if (currentSubMenu_ != nullptr) pushSubMenuEntryImpl(gtk_menu_item_new_with_label(oxShownText::text(label).c_str()), label, id);
}

void gtkOxMenuBar::pushCheckableSubMenuEntry(const std::string& label, const std::string&, long id) {
  if (currentSubMenu_ != nullptr) pushSubMenuEntryImpl(gtk_check_menu_item_new_with_label(oxShownText::text(label).c_str()), label, id);
}

void gtkOxMenuBar::pushCheckableSubMenuEntry(const char* const*, const std::string& label, const std::string& s,
                                             long id) {
  pushCheckableSubMenuEntry(label, s, id);
}

void gtkOxMenuBar::pushSubMenuEntryImpl(GtkWidget* item, const std::string& label, long id) {
  appendShown(currentSubMenu_, item);
  if (id == 0) return;
  registerEntry(item, label, id, currentSubMenuId_, G_CALLBACK(gtk_widget_menu_bar_item_activated_callback_2));
}

void gtkOxMenuBar::registerEntry(GtkWidget* item, const std::string& label, long id, long menuId,
                                 GCallback onActivate) {
  widgetIds_.emplace(item, static_cast<unsigned>(id));
  g_signal_connect(item, "activate", onActivate, this);
  oxMenuBar::cItem record;
  record.label = label;
  record.item = item;
  items_.emplace(id, record);
  auto menu = menus_.find(menuId);
  // The menu gets a copy made before any shortcut is set. Shortcut and hidden state are kept up to
  // date in the items_ record alone; the copies serve for order, id and widget.
  if (menu != menus_.end()) menu->second.items.emplace_back(id, record);
}

void gtkOxMenuBar::pushSeparator() {
  if (currentMenu_ != nullptr) appendShown(currentMenu_, gtk_separator_menu_item_new());
}

void gtkOxMenuBar::pushSubMenuSeparator() {
  if (currentSubMenu_ != nullptr) appendShown(currentSubMenu_, gtk_separator_menu_item_new());
}

void gtkOxMenuBar::releaseHidden(long id, GtkWidget* item) {
  // A hidden item sits in no shell: the bar's own reference goes with it.
  auto record = items_.find(id);
  // The widget is compared as well as the id, because a second item under the same id must not
  // release the first one. Clearing hiddenIn first makes a repeated call harmless.
  if (record == items_.end() || record->second.item != item || record->second.hiddenIn == nullptr) return;
  record->second.hiddenIn = nullptr;
  gtk_widget_destroy(item);
  g_object_unref(item);
}

// Removes every trace of the widget by comparing pointers without calling GTK, so it also works
// after the item was destroyed. A record left behind could match a new item created at the same
// address.
void gtkOxMenuBar::forgetItem(GtkWidget* item) {
  widgetIds_.erase(item);
  for (auto it = items_.begin(); it != items_.end();) {
    if (it->second.item == item)
      it = items_.erase(it);
    else
      ++it;
  }
}

void gtkOxMenuBar::setMenuEvents(long menuId, const ox3::cOxMenuEntry& entries) {
  auto found = menus_.find(menuId);
  if (found == menus_.end()) return;
  oxMenuBar::cMenu& menu = found->second;
  GtkWidget* sub = gtk_menu_item_get_submenu(GTK_MENU_ITEM(menu.item));
  // Hidden items are released before the records are forgotten, because releaseHidden needs the
  // items_ record to know that an item is hidden.
  for (auto& pair : menu.items) releaseHidden(pair.first, pair.second.item);
  for (auto& pair : menu.items) forgetItem(pair.second.item);
  if (sub != nullptr) {
    GList* children = gtk_container_get_children(GTK_CONTAINER(sub));
    // The children list is a copy made by GTK, so removing items from the menu does not disturb
    // the loops; g_list_free then frees the list and not the widgets.
    for (GList* child = children; child != nullptr; child = child->next) forgetItem(GTK_WIDGET(child->data));
    for (GList* child = children; child != nullptr; child = child->next)
      gtk_container_remove(GTK_CONTAINER(sub), GTK_WIDGET(child->data));
    g_list_free(children);
  }
  menu.items.clear();
  if (sub == nullptr) return;
  using namespace ox3::oxMenuEntry;
  for (const ox3::cOxMenuEntry& entry : entries.items) {
    GtkWidget* item = nullptr;
    if (entry.type == title_item || entry.type == plain_item) {
      item = gtk_menu_item_new_with_label(oxShownText::text(entry.label).c_str());
      g_signal_connect(item, "activate", G_CALLBACK(gtk_widget_menu_bar_item_activated_callback_3), this);
    } else if (entry.type == check_item || entry.type == radio_item) {
      item = gtk_check_menu_item_new_with_label(oxShownText::text(entry.label).c_str());
      // The mark is set before the handler is connected and with reporting off, so filling a menu
      // sends no command.
      setCheckedQuietly(item, entry.checked);
      g_signal_connect(item, "activate", G_CALLBACK(gtk_widget_menu_bar_item_activated_callback_4), this);
    } else if (entry.type == separator) {
      appendShown(sub, gtk_separator_menu_item_new());
      continue;
    } else {
      continue;
    }
    gtk_menu_shell_append(GTK_MENU_SHELL(sub), item);
    oxMenuBar::cItem record;
    record.label = entry.label;
    record.item = item;
    // Refilled items enter the menu's list and widgetIds_ but not items_, so activating them is
    // reported although findMenuEntry does not find them.
    menu.items.emplace_back(entry.id, record);
    widgetIds_.emplace(item, static_cast<unsigned>(entry.id));
    gtk_widget_set_sensitive(item, entry.enabled ? TRUE : FALSE);
    if (shown_) gtk_widget_show(item);
  }
}

// --- by id ---

void gtkOxMenuBar::setCheckedQuietly(GtkWidget* item, bool check) {
  // GTK emits "activate" from within gtk_check_menu_item_set_active when the state changes. The
  // flag makes handleActivated ignore that signal and is set back before control returns.
  handleActivation_ = false;
  if (item != nullptr && GTK_IS_CHECK_MENU_ITEM(item))
    gtk_check_menu_item_set_active(GTK_CHECK_MENU_ITEM(item), check ? TRUE : FALSE);
  handleActivation_ = true;
}

void gtkOxMenuBar::enableMenu(long menuId, bool enable) {
  if (oxMenuBar::cMenu* menu = findMenu(menuId))
    for (auto& pair : menu->items)
      if (pair.second.item != nullptr) gtk_widget_set_sensitive(pair.second.item, enable ? TRUE : FALSE);
}

void gtkOxMenuBar::enableMenuEntry(long id, bool enable) {
  if (oxMenuBar::cItem* item = findMenuEntry(id))
    if (item->item != nullptr) gtk_widget_set_sensitive(item->item, enable ? TRUE : FALSE);
}

void gtkOxMenuBar::checkMenuEntry(long id, bool check) {
  oxMenuBar::cItem* item = findMenuEntry(id);
  setCheckedQuietly(item != nullptr ? item->item : nullptr, check);
}

void gtkOxMenuBar::checkMenuEntryInMenu(long menuId, unsigned index, bool check) {
  oxMenuBar::cMenu* menu = findMenu(menuId);
  // An index past the end, like an unknown menu, gives a null item, which setCheckedQuietly skips.
  GtkWidget* item = menu != nullptr && index < menu->items.size() ? menu->items[index].second.item : nullptr;
  setCheckedQuietly(item, check);
}

void gtkOxMenuBar::uncheckMenuEntries(long menuId) {
  oxMenuBar::cMenu* menu = findMenu(menuId);
  if (menu == nullptr) {
    setCheckedQuietly(nullptr, false);
    return;
  }
  for (auto& pair : menu->items) setCheckedQuietly(pair.second.item, false);
}

void gtkOxMenuBar::showItem(long id, bool show) {
  oxMenuBar::cItem* record = findMenuEntry(id);
  if (record == nullptr || record->item == nullptr) return;
  if (!show) {
    if (record->hiddenIn != nullptr) return;
    GtkWidget* shell = gtk_widget_get_parent(record->item);
    if (shell == nullptr) return;
    // Taking the item out makes the shell drop its reference, which could destroy the item, so the
    // bar takes its own first. Being outside the shell also keeps the item from reappearing
    // through gtk_widget_show_all.
    g_object_ref(record->item);
    gtk_container_remove(GTK_CONTAINER(shell), record->item);
    record->hiddenIn = shell;
    return;
  }
  if (record->hiddenIn != nullptr) {
    // The shell takes its reference on appending, and only then may the one held while hidden be
    // given back.
    gtk_menu_shell_append(GTK_MENU_SHELL(record->hiddenIn), record->item);
    g_object_unref(record->item);
    record->hiddenIn = nullptr;
  }
  gtk_widget_show(record->item);
}

void gtkOxMenuBar::removeMenuItem(long menuId, long id) {
  oxMenuBar::cMenu* menu = findMenu(menuId);
  if (menu == nullptr || menu->item == nullptr) return;
  GtkWidget* sub = gtk_menu_item_get_submenu(GTK_MENU_ITEM(menu->item));
  if (sub == nullptr) return;
  for (auto pair = menu->items.begin(); pair != menu->items.end();) {
    if (pair->first != id || pair->second.item == nullptr) {
      ++pair;
      continue;
    }
    GtkWidget* item = pair->second.item;
    // The parent is read before releaseHidden, which may destroy the item. A hidden item has no
    // parent and must not be removed from the menu a second time.
    const bool inMenu = gtk_widget_get_parent(item) == sub;
    releaseHidden(id, item);
    forgetItem(item);
    if (inMenu) gtk_container_remove(GTK_CONTAINER(sub), item);
    pair = menu->items.erase(pair);
  }
  // A sub-menu is a menu of its own: its header goes, and its entries with it.
  auto nested = menus_.find(id);
  // The parent test confines this to a sub-menu sitting in the given menu; the same id elsewhere
  // is left alone.
  if (nested != menus_.end() && nested->second.item != nullptr && gtk_widget_get_parent(nested->second.item) == sub) {
    for (const auto& entry : nested->second.items) forgetItem(entry.second.item);
    // The header is copied out because erasing the record invalidates nested; the removal from the
    // menu then takes the nested menu along.
    GtkWidget* header = nested->second.item;
    menus_.erase(nested);
    gtk_container_remove(GTK_CONTAINER(sub), header);
  }
}

void gtkOxMenuBar::setMenuShortcut(const std::string& shortcut, long id) {
  if (oxMenuBar::cItem* item = findMenuEntry(id)) item->setShortcut(shortcut);
}

void gtkOxMenuBar::enableKeyboardShortcuts(bool on) {
  gtkOxWidget* parent = getParentWidgetPtr();
  GtkWidget* top = parent != nullptr && parent->getGtkWidget() != nullptr
                       ? gtk_widget_get_toplevel(parent->getGtkWidget())
                       : nullptr;
  if (top == nullptr || !GTK_IS_WINDOW(top) || accelerators_ == nullptr || on == shortcutsEnabled_) return;
  shortcutsEnabled_ = on;
  // Walking items_ is enough, since setShortcut is applied to its records and not to the copies in
  // the menus.
  for (auto& entry : items_) entry.second.enableKeyboardShortcut(on);
}

oxMenuBar::cMenu* gtkOxMenuBar::findMenu(long id) {
  auto found = menus_.find(id);
  return found != menus_.end() ? &found->second : nullptr;
}

oxMenuBar::cItem* gtkOxMenuBar::findMenuEntry(long id) {
  auto found = items_.find(id);
  return found != items_.end() ? &found->second : nullptr;
}

void gtkOxMenuBar::on_show() {
  // A map reported after the bar was hidden must not show it again.
  GtkWidget* native = getGtkWidget();
  if (native != nullptr && !hidden_) gtk_widget_show_all(native);
  shown_ = true;
}

void gtkOxMenuBar::handleActivated(GtkWidget* item) {
  // Commands are held back while a check mark is being set by program, and a widget without an id
  // is ignored.
  if (!handleActivation_) return;
  auto found = widgetIds_.find(item);
  if (found != widgetIds_.end()) commandEventFromChild(static_cast<long>(found->second));
}
