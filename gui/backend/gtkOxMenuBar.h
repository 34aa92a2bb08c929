#ifndef OX_GUI_BACKEND_GTKOXMENUBAR_H
#define OX_GUI_BACKEND_GTKOXMENUBAR_H

#include <gtk/gtk.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "gui/backend/gtkOxWidget.h"
#include "gui/framework/cOxMenuEntry.h"

namespace oxMenuBar {

// One item of the bar: a plain value whose copies share the GTK item, which
// its menu owns. Its shortcut lives in the process-wide accelerator map
// under the item's accelerator path.
struct cItem {
  std::string label;
  std::string shortcut;
  GtkWidget* item = nullptr;
  bool acceleratorRegistered = false;
  unsigned modifiers = 0;  // GDK bits: 1 Shift, 4 Control, 8 Alt
  unsigned key = 0;        // GDK key value; 0 = none
  GtkWidget* hiddenIn = nullptr;  // the shell it was taken out of

  // Parses "CTRL+O", "SHIFT+F3", "F3", "CTRL+SHIFT+DEL" ... and switches
  // the accelerator on; words it does not know give no key or modifier.
  void setShortcut(const std::string& text);
  void enableKeyboardShortcut(bool on);
};

// A menu or sub-menu: its header item and its items in order, separators
// not counted.
struct cMenu : cItem {
  std::vector<std::pair<long, cItem>> items;
};

}  // namespace oxMenuBar

// The menu bar of a top-level window, built in one pass by its owner:
// pushMenu, that menu's items, separators and sub-menus (one level), then
// the next menu. Activating an item, by mouse or shortcut, sends its id to
// the first ancestor of the bar that handles command events; the bar
// itself passes commands on. Items are enabled, checked, hidden, shown and
// removed by id afterwards; changing a check mark by program sends
// nothing. An id recorded twice keeps its first record, and no record
// outlives its GTK item.
class gtkOxMenuBar : public gtkOxWidget {
 public:
  // The shortcuts go to the window the bar sits in, and move with it.
  explicit gtkOxMenuBar(gtkOxWidget* parent);
  // Also releases items hidden by showItem.
  ~gtkOxMenuBar() override;

  // --- building ---
  void pushMenu(const std::string& label, long id);
  void pushMenuEntry(const char* const*, const std::string& label, const std::string& shortcut, long id);
  void pushMenuEntryId(unsigned, const std::string& label, const std::string& shortcut, long id);
  void pushCheckableMenuEntry(const std::string& label, const std::string& shortcut, long id);
  void pushCheckableMenuEntry(const char* const*, const std::string& label, const std::string& shortcut, long id);
  void pushSeparator();
  void pushSubMenu(const char* const*, const std::string& label, long id);
  void pushSubMenuId(unsigned, const std::string& label, long id);
  void pushSubMenuEntry(const char* const*, const std::string& label, const std::string&, long id);
  void pushCheckableSubMenuEntry(const std::string& label, const std::string&, long id);
  void pushCheckableSubMenuEntry(const char* const*, const std::string& label, const std::string&, long id);
  void pushSubMenuSeparator();
  // Replaces a menu's items by the plain, check and separator entries of
  // `entries` (sub-menus are left out); addressed by menu and index only.
  void setMenuEvents(long menuId, const ox3::cOxMenuEntry& entries);

  // --- by id ---
  void enableMenu(long menuId, bool enable);
  void enableMenuEntry(long id, bool enable);
  void enableSubMenuEntry(long, long id, bool enable) { enableMenuEntry(id, enable); }
  void checkMenuEntry(long id, bool check);
  void checkSubMenuEntry(long, long id, bool check) { checkMenuEntry(id, check); }
  // The index counts items, not separators.
  void checkMenuEntryInMenu(long menuId, unsigned index, bool check);
  void uncheckMenuEntries(long menuId);
  // A shown-again item comes back at the end of its menu.
  void showItem(long id, bool show);
  // Every item of the menu with that id.
  void removeMenuItem(long menuId, long id);
  void setMenuShortcut(const std::string& shortcut, long id);
  // Nothing for the current state or outside a window.
  void enableKeyboardShortcuts(bool on);
  oxMenuBar::cMenu* findMenu(long id);
  oxMenuBar::cItem* findMenuEntry(long id);
  oxMenuBar::cItem* findMenuEntry(long, long id) { return findMenuEntry(id); }
  GtkAccelGroup* getAcceleratorGroup() const { return accelerators_; }

  void on_create() override { setSizeLimits(); }
  void on_show() override;
  // Body of the items' "activate".
  void handleActivated(GtkWidget* item);
  // The shortcuts leave the window the bar left and join the one it is in.
  void followTopLevelWindow();
  // Set while the bar is hidden on purpose; a new bar is not.
  void setFlagHidden(bool hidden) { hidden_ = hidden; }

 private:
  void setSizeLimits();
  void appendShown(GtkWidget* shell, GtkWidget* item);
  void pushMenuEntryImpl(GtkWidget* item, const std::string& label, const std::string& shortcut, long id);
  void pushSubMenuEntryImpl(GtkWidget* item, const std::string& label, long id);
  void pushSubMenuImpl(const std::string& label, long id);
  // Entry id of menu menuId: found by id and by widget, reported through
  // onActivate.
  void registerEntry(GtkWidget* item, const std::string& label, long id, long menuId, GCallback onActivate);
  void forgetItem(GtkWidget* item);
  void releaseHidden(long id, GtkWidget* item);
  // Check marks changed by program send nothing.
  void setCheckedQuietly(GtkWidget* item, bool check);

  GtkAccelGroup* accelerators_ = nullptr;
  GtkWidget* acceleratorWindow_ = nullptr;  // the window holding the shortcuts; weak
  bool shortcutsEnabled_ = true;
  GtkWidget* currentMenu_ = nullptr;
  long currentMenuId_ = 0;
  std::string currentMenuLabel_;
  GtkWidget* currentSubMenu_ = nullptr;
  long currentSubMenuId_ = 0;
  std::map<GtkWidget*, unsigned> widgetIds_;
  bool handleActivation_ = true;
  std::map<long, oxMenuBar::cMenu> menus_;
  std::map<long, oxMenuBar::cItem> items_;
  bool shown_ = false;
  bool hidden_ = false;
};

#endif  // OX_GUI_BACKEND_GTKOXMENUBAR_H
