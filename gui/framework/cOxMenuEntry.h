#ifndef OX_GUI_FRAMEWORK_COXMENUENTRY_H
#define OX_GUI_FRAMEWORK_COXMENUENTRY_H

#include <vector>

#include "base/text/cOxString.h"

namespace ox3 {

namespace oxMenuEntry {

// 0 the container (not shown itself), 1 title, 2 plain item, 3 check box,
// 4 radio (exclusive among one parent's items), 5 separator, 6 sub-menu.
enum menu_entry_type : unsigned {
  menu = 0,
  title_item = 1,
  plain_item = 2,
  check_item = 3,
  radio_item = 4,
  separator = 5,
  sub_menu = 6,
};

}  // namespace oxMenuEntry

// The toolkit-independent description of a menu: one entry with its
// sub-entries, copied by value (a copy copies the whole tree). Check and
// enable states are changed on the tree by command id; every search visits
// this entry first, then the items depth first, and stops at the first
// entry with the id. Only check and radio entries take a check mark.
//
// Texts given as "label<TAB>shortcut" are split at the first TAB: the label
// trimmed, the shortcut trimmed and upper-cased.
class cOxMenuEntry {
 public:
  cOxMenuEntry() = default;
  cOxMenuEntry(long id, oxMenuEntry::menu_entry_type type, const cOxString& label, const cOxString& shortcut,
               bool checked, bool enabled, unsigned value);
  cOxMenuEntry(long id, oxMenuEntry::menu_entry_type type, const cOxString& text, bool checked, bool enabled,
               unsigned value);
  // A menu headed by a title item and a separator.
  explicit cOxMenuEntry(const cOxString& title);

  // --- building ---
  void pushItem(long id, const cOxString& text, bool enabled = true, unsigned value = 0);
  void pushCheckItem(long id, const cOxString& text, bool checked, bool enabled = true);
  // Only after at least one item.
  void pushSeparator();
  // The new sub-menu, to which the caller adds items; valid until the next
  // push on this entry.
  cOxMenuEntry* addSubItem(const cOxString& text, unsigned value = 0);
  // Direct items get firstId, firstId + 1, ... (separators included).
  void defineIncrementalEventIdsOfSubItems(long firstId);
  cOxMenuEntry& setFlagChecked(bool checked) {
    this->checked = checked;
    return *this;
  }

  // --- by command id ---
  cOxMenuEntry* findMenuEntryForId(long id);
  bool checkEventIdMatches(long id) const;
  bool enableMenuEntry(long id, bool enable);
  // False, output untouched, when no entry has the id.
  bool findOutIsChecked(long id, bool& isChecked) const;
  // A radio item first unchecks every item of its parent.
  bool checkMenuEntry(long id, bool check);
  // Inverts; choosing an unchecked radio item checks it alone.
  bool checkOrUncheckMenuEntry(long id);
  // Stored as given.
  bool setMenuShortcut(const cOxString& text, long id);

  // --- whole tree ---
  void uncheckMenuEntries();
  void enableMenuAndItems(bool enable);

  long id = 0;
  oxMenuEntry::menu_entry_type type = oxMenuEntry::menu;
  cOxString label;
  cOxString shortcut;
  bool checked = false;
  bool enabled = true;
  unsigned value = 0;
  std::vector<cOxMenuEntry> items;

 private:
  const cOxMenuEntry* find(long id) const;
  // Applies `change` to the item found below this entry, with its parent.
  template <typename Change>
  bool changeItem(long id, Change change);
};

}  // namespace ox3

namespace colourList {

// Colour n of eighteen well separated hues, every channel between `low` and
// 255, `alpha` in the top byte; n wraps at 18.
unsigned get_colour_from_list(unsigned n, unsigned char alpha, unsigned char low);

}  // namespace colourList

#endif  // OX_GUI_FRAMEWORK_COXMENUENTRY_H
