/*
 * Builds menu trees in memory and checks how entries are parsed, found and changed, with no window
 * involved. A menu is itself an entry whose items are further entries, so lookups by id and
 * changes of state run through the nested levels. The tests address entries by index as well as by
 * id, so the order of the push calls matters to the expectations.
 */
#include "gui/framework/cOxMenuEntry.h"

#include <gtest/gtest.h>

namespace {

using ox3::cOxMenuEntry;
using namespace ox3::oxMenuEntry;

TEST(cOxMenuEntryBuilding, TabRuleTitleAndSeparators) {
  cOxMenuEntry menu;
  // A separator is dropped while the menu is still empty, so a menu cannot start with one this
  // way.
  menu.pushSeparator();
  EXPECT_TRUE(menu.items.empty());
  // The tab divides label from shortcut. Both are trimmed, and pushItem also upper-cases the
  // shortcut.
  menu.pushItem(10, "  Save\t ctrl+s ");
  menu.pushItem(11, "Save As", false, 7);
  menu.pushSeparator();
  menu.pushCheckItem(12, "Grid", true);
  EXPECT_EQ(menu.items[0].label, "Save");
  EXPECT_EQ(menu.items[0].shortcut, "CTRL+S");
  EXPECT_EQ(menu.items[1].shortcut, "");
  EXPECT_FALSE(menu.items[1].enabled);
  EXPECT_EQ(menu.items[1].value, 7u);
  EXPECT_EQ(menu.items[2].type, separator);
  EXPECT_EQ(menu.items[3].type, check_item);

  cOxMenuEntry titled(ox3::cOxString("Curves"));
  ASSERT_EQ(titled.items.size(), 2u);
  EXPECT_EQ(titled.items[0].type, title_item);
  EXPECT_EQ(titled.items[0].label, "Curves");
  EXPECT_EQ(titled.items[0].id, 0);
  EXPECT_EQ(titled.items[1].type, separator);

  cOxMenuEntry plain(5, plain_item, " a ", " b ", false, true, 0);
  EXPECT_EQ(plain.label, "a");
  EXPECT_EQ(plain.shortcut, "b");  // trimmed, not upper-cased

  cOxMenuEntry ids;
  ids.pushItem(0, "one");
  ids.pushSeparator();
  ids.pushItem(0, "two");
  // Numbering counts the separator too, so the second real item gets 102, not 101.
  ids.defineIncrementalEventIdsOfSubItems(100);
  EXPECT_EQ(ids.items[0].id, 100);
  EXPECT_EQ(ids.items[1].id, 101);
  EXPECT_EQ(ids.items[2].id, 102);

  // The returned pointer refers to the entry held by the menu: what is pushed through it can be
  // found from the menu's root.
  cOxMenuEntry* sub = menu.addSubItem("More\tF3");
  sub->pushItem(20, "Deep");
  EXPECT_EQ(sub->type, sub_menu);
  // Copying takes the nested entries along, so renaming id 20 in the copy leaves the original's
  // label.
  cOxMenuEntry copy = menu;
  copy.findMenuEntryForId(20)->label = "changed";
  EXPECT_EQ(menu.findMenuEntryForId(20)->label, "Deep");
}

// The tree holds ids 1 to 4 at the top, at indexes 0 to 3, and ids 5 and 6 inside the sub menu at
// index 4.
TEST(cOxMenuEntryStates, RadioCheckAndSearchOrder) {
  cOxMenuEntry menu;
  menu.pushItem(1, "plain");
  menu.pushCheckItem(2, "check", true);
  menu.items.emplace_back(3, radio_item, ox3::cOxString("r1"), true, true, 0);
  menu.items.emplace_back(4, radio_item, ox3::cOxString("r2"), false, true, 0);
  cOxMenuEntry* sub = menu.addSubItem("sub");
  sub->pushCheckItem(5, "inner", false);
  sub->pushCheckItem(6, "inner 2", true);

  EXPECT_TRUE(menu.checkMenuEntry(4, true));
  EXPECT_FALSE(menu.items[1].checked);  // siblings unchecked, radio or not
  EXPECT_FALSE(menu.items[2].checked);
  EXPECT_TRUE(menu.items[3].checked);
  EXPECT_TRUE(menu.checkMenuEntry(5, true));
  EXPECT_TRUE(menu.items[4].items[1].checked);  // a check box leaves siblings alone
  // The return value tells whether the id was found, not whether a mark was set: a plain item
  // gives true and stays unchecked, the unknown id 99 gives false.
  EXPECT_TRUE(menu.checkMenuEntry(1, true));
  EXPECT_FALSE(menu.items[0].checked);  // plain items take no check mark
  EXPECT_FALSE(menu.checkMenuEntry(99, true));

  // The search starts with the entry it is called on, so an item without children finds itself.
  cOxMenuEntry item(7, plain_item, ox3::cOxString("self"), false, true, 0);
  EXPECT_TRUE(item.checkMenuEntry(7, true));
  EXPECT_FALSE(item.checked);

  EXPECT_TRUE(menu.checkOrUncheckMenuEntry(3));  // unchecked radio: alone
  EXPECT_TRUE(menu.items[2].checked);
  EXPECT_FALSE(menu.items[3].checked);
  EXPECT_TRUE(menu.checkOrUncheckMenuEntry(3));  // checked radio: none left
  EXPECT_FALSE(menu.items[2].checked);
  EXPECT_FALSE(menu.items[3].checked);

  // An unknown id leaves the output as it was, hence the preset true.
  bool checked = true;
  EXPECT_FALSE(menu.findOutIsChecked(99, checked));
  EXPECT_TRUE(checked);
  EXPECT_TRUE(menu.findOutIsChecked(6, checked));
  EXPECT_TRUE(checked);
  EXPECT_TRUE(menu.enableMenuEntry(6, false));
  EXPECT_FALSE(menu.items[4].items[1].enabled);
  // This setter stores the text as given, without the trimming and upper-casing of pushItem.
  EXPECT_TRUE(menu.setMenuShortcut(" ctrl+x", 6));
  EXPECT_EQ(menu.items[4].items[1].shortcut, " ctrl+x");
  EXPECT_TRUE(menu.checkEventIdMatches(5));
  EXPECT_FALSE(menu.checkEventIdMatches(42));

  // The first entry in depth-first order wins.
  menu.items[0].items.emplace_back(6, check_item, ox3::cOxString("first"), false, true, 0);
  // Id 6 now occurs twice, under index 0 and in the sub menu at index 4. Ids need not be unique,
  // but later duplicates are out of reach of a lookup by id.
  EXPECT_EQ(menu.findMenuEntryForId(6)->label, "first");

  menu.uncheckMenuEntries();
  EXPECT_FALSE(menu.items[4].items[0].checked);
  menu.enableMenuAndItems(false);
  EXPECT_FALSE(menu.items[4].items[0].enabled);
  EXPECT_FALSE(menu.enabled);
}

TEST(cOxMenuEntryColourList, HuesAroundTheCircle) {
  // The index wraps after 18 hues, so 18 equals 0. The first three are blue, red and green, far
  // apart on the circle. The second argument becomes the alpha byte and the third is a floor for
  // each channel.
  EXPECT_EQ(colourList::get_colour_from_list(0, 255, 0), 0xFFFF0000u);
  EXPECT_EQ(colourList::get_colour_from_list(18, 255, 0), 0xFFFF0000u);
  EXPECT_EQ(colourList::get_colour_from_list(1, 255, 0), 0xFF0000FFu);
  EXPECT_EQ(colourList::get_colour_from_list(2, 255, 0), 0xFF00FF00u);
  for (unsigned n = 0; n < 18; ++n) {
    const unsigned c = colourList::get_colour_from_list(n, 0, 128);
    EXPECT_GE(c & 0xFF, 128u) << n;
    EXPECT_GE((c >> 8) & 0xFF, 128u) << n;
    EXPECT_GE((c >> 16) & 0xFF, 128u) << n;
    EXPECT_EQ(c >> 24, 0u);
  }
}

}  // namespace
