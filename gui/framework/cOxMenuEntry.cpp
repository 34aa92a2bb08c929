/*
 * Builds and edits a menu as a tree in which an entry holds its sub-entries in items. The push
 * functions and addSubItem append to one level, while lookups and changes by id search the tree
 * depth first, the entry itself before its items. Check changes go through changeItem, because a
 * radio item also affects the entries beside it. A separate function at the end supplies a
 * repeating series of distinct colours.
 */
#include "gui/framework/cOxMenuEntry.h"

#include "gui/framework/cOxGuiBase.h"

namespace ox3 {

using namespace oxMenuEntry;

namespace {

// Splits at the first tab only: "Save\tCtrl+S" gives the label "Save" and the shortcut "CTRL+S".
// Without a tab the shortcut is empty.
void splitAtTab(const cOxString& text, cOxString& label, cOxString& shortcut) {
  const size_t tab = text.find('\t');
  if (tab == std::string::npos) {
    label = text;
    shortcut.clear();
  } else {
    label = cOxString(text.substr(0, tab));
    shortcut = cOxString(text.substr(tab + 1));
    shortcut.trim();
    shortcut.upperCase();
  }
  label.trim();
}

bool takesCheck(menu_entry_type type) { return type == check_item || type == radio_item; }

}  // namespace

cOxMenuEntry::cOxMenuEntry(long entryId, menu_entry_type entryType, const cOxString& entryLabel,
                           const cOxString& entryShortcut, bool isChecked, bool isEnabled, unsigned entryValue)
    : id(entryId),
      type(entryType),
      label(entryLabel),
      shortcut(entryShortcut),
      checked(isChecked),
      enabled(isEnabled),
      value(entryValue) {
  // Shortcuts passed separately are trimmed but keep their case, unlike those split off a text.
  label.trim();
  shortcut.trim();
}

cOxMenuEntry::cOxMenuEntry(long entryId, menu_entry_type entryType, const cOxString& text, bool isChecked,
                           bool isEnabled, unsigned entryValue)
    : id(entryId), type(entryType), checked(isChecked), enabled(isEnabled), value(entryValue) {
  splitAtTab(text, label, shortcut);
}

cOxMenuEntry::cOxMenuEntry(const cOxString& title) {
  items.emplace_back(0, title_item, title, false, true, 0);
  pushSeparator();
}

void cOxMenuEntry::pushItem(long itemId, const cOxString& text, bool isEnabled, unsigned itemValue) {
  items.emplace_back(itemId, plain_item, text, false, isEnabled, itemValue);
}

void cOxMenuEntry::pushCheckItem(long itemId, const cOxString& text, bool isChecked, bool isEnabled) {
  items.emplace_back(itemId, check_item, text, isChecked, isEnabled, 0);
}

void cOxMenuEntry::pushSeparator() {
  // A separator is refused while the menu is empty, so it cannot become the first line. The title
  // constructor therefore adds its title first.
  if (items.empty()) return;
  items.emplace_back(0, separator, cOxString(), cOxString(), false, true, 0);
}

cOxMenuEntry* cOxMenuEntry::addSubItem(const cOxString& text, unsigned itemValue) {
  items.emplace_back(0, sub_menu, text, false, true, itemValue);
  // The pointer refers to the element inside items, so the caller can fill the submenu but does
  // not own it.
  return &items.back();
}

void cOxMenuEntry::defineIncrementalEventIdsOfSubItems(long firstId) {
  // Numbers the direct items only, separators and titles included: entry, separator, entry from
  // 100 get 100, 101 and 102. Deeper levels keep their ids.
  for (auto& item : items) item.id = firstId++;
}

const cOxMenuEntry* cOxMenuEntry::find(long wanted) const {
  // With duplicate ids the first match in menu order wins. Titles, separators and submenus are
  // created with id 0, so 0 does not identify a particular entry.
  if (id == wanted) return this;
  for (const auto& item : items)
    if (const cOxMenuEntry* found = item.find(wanted)) return found;
  return nullptr;
}

cOxMenuEntry* cOxMenuEntry::findMenuEntryForId(long wanted) { return const_cast<cOxMenuEntry*>(find(wanted)); }

bool cOxMenuEntry::checkEventIdMatches(long wanted) const { return find(wanted) != nullptr; }

bool cOxMenuEntry::enableMenuEntry(long wanted, bool enable) {
  cOxMenuEntry* entry = findMenuEntryForId(wanted);
  if (entry == nullptr) return false;
  entry->enabled = enable;
  return true;
}

bool cOxMenuEntry::findOutIsChecked(long wanted, bool& isChecked) const {
  const cOxMenuEntry* entry = find(wanted);
  // isChecked is left untouched when the id is not found.
  if (entry == nullptr) return false;
  isChecked = entry->checked;
  return true;
}

// Entries hold no link to their parent, so the search hands the change both the item and the entry
// whose list contains it. The entry it is called on is not tested, since its parent is unknown
// here; callers handle that case first.
template <typename Change>
bool cOxMenuEntry::changeItem(long wanted, Change change) {
  for (auto& item : items) {
    if (item.id == wanted) {
      change(*this, item);
      return true;
    }
    if (item.changeItem(wanted, change)) return true;
  }
  return false;
}

bool cOxMenuEntry::checkMenuEntry(long wanted, bool check) {
  if (id == wanted) {
    // True means that the id was found, even if the entry's type takes no check and nothing
    // changed.
    if (takesCheck(type)) checked = check;
    return true;
  }
  return changeItem(wanted, [check](cOxMenuEntry& parent, cOxMenuEntry& item) {
    // The parent's whole list counts as one radio group; separators do not divide it. Clearing
    // comes first because the loop also resets the item itself.
    if (item.type == radio_item)
      for (auto& sibling : parent.items) sibling.checked = false;
    if (takesCheck(item.type)) item.checked = check;
  });
}

bool cOxMenuEntry::checkOrUncheckMenuEntry(long wanted) {
  if (id == wanted) {
    if (takesCheck(type)) checked = !checked;
    return true;
  }
  return changeItem(wanted, [](cOxMenuEntry& parent, cOxMenuEntry& item) {
    if (!takesCheck(item.type)) return;
    // The old state is saved because the sibling loop clears this item too. Toggling a radio item
    // that is already checked unchecks it and leaves the others as they are.
    const bool wasChecked = item.checked;
    if (!wasChecked && item.type == radio_item)
      for (auto& sibling : parent.items) sibling.checked = false;
    item.checked = !wasChecked;
  });
}

bool cOxMenuEntry::setMenuShortcut(const cOxString& text, long wanted) {
  cOxMenuEntry* entry = findMenuEntryForId(wanted);
  if (entry == nullptr) return false;
  // Stored as given, without the trimming and upper-casing that splitAtTab does.
  entry->shortcut = text;
  return true;
}

void cOxMenuEntry::uncheckMenuEntries() {
  checked = false;
  for (auto& item : items) item.uncheckMenuEntries();
}

void cOxMenuEntry::enableMenuAndItems(bool enable) {
  enabled = enable;
  for (auto& item : items) item.enableMenuAndItems(enable);
}

}  // namespace ox3

namespace colourList {

unsigned get_colour_from_list(unsigned n, unsigned char alpha, unsigned char low) {
  const unsigned m = n % 18;
  // Spreads neighbouring numbers a third of the colour circle apart: n = 0, 1, 2, 3 give e = 0, 6,
  // 12, 1. The 18 values of m map to 18 different steps, and n = 18 starts over.
  const unsigned e = m / 3 + 6 * (m % 3);
  const double h = e / 6.0;
  const double lo = low;
  const double range = 255.0 - low;
  double red, green, blue;
  // In each third one channel rises, one falls and the remaining one stays at low. With low = 0, n
  // = 0 is blue, 1 is red and 2 is green, while n = 3 gives red 42 and blue 212 after truncation.
  // A higher low makes the colours paler, up to white at 255.
  if (e < 6) {
    red = lo + range * h;
    green = lo;
    blue = lo + range * (1 - h);
  } else if (e < 12) {
    red = lo + range * (2 - h);
    green = lo + range * (h - 1);
    blue = lo;
  } else {
    red = lo;
    green = lo + range * (3 - h);
    blue = lo + range * (h - 2);
  }
  return ox3::cOxGuiBase::colourFromRgb(static_cast<unsigned char>(red), static_cast<unsigned char>(green),
                                        static_cast<unsigned char>(blue), alpha);
}

}  // namespace colourList
