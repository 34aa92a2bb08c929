/*
 * Turns a two-level device menu into a popup and checks that the ids given to its leaves lead back
 * to the right action on the device row the menu was opened for.
 */
#include "app/views/cZelDeviceMenu.h"

#include <gtest/gtest.h>

namespace ox3 {
namespace {

deviceProperty::property_type kind(int value) { return static_cast<deviceProperty::property_type>(value); }

TEST(ZelDeviceMenu, NumbersLeavesDepthFirstAndMapsIdsBackToTheirActions) {
  cZelDeviceMenu menu;
  device::cDeviceMenuEntry& first = menu.mRoot.pushSubEntry("First", kind(0));
  first.pushEntry(kind(101), "a", true, false, false);
  first.pushEntry(kind(102), "b", false, false, false);  // disabled, still numbered
  device::cDeviceMenuEntry& second = menu.mRoot.pushSubEntry("Second", kind(0));
  second.pushEntry(kind(103), "c", true, true, true);
  second.pushEntry(kind(104), "d", true, false, false);
  cDeviceProperty row(kind(29));
  row.slotIndex = 3;
  cOxMenuEntry popup;
  menu.createContextMenu(row, popup, 22333);

  ASSERT_EQ(popup.items.size(), 2u);
  for (const cOxMenuEntry& head : popup.items) {
    EXPECT_EQ(head.type, oxMenuEntry::sub_menu);
    // Headings take no number, so the count runs on from the last leaf of one submenu to the first
    // of the next: 22334 is followed by 22335.
    EXPECT_EQ(head.id, 0);
  }
  EXPECT_EQ(popup.items[0].items[1].id, 22334);
  EXPECT_FALSE(popup.items[0].items[1].enabled);
  EXPECT_EQ(popup.items[1].items[0].type, oxMenuEntry::check_item);
  EXPECT_TRUE(popup.items[1].items[0].checked);

  struct {
    long id;
    bool found;
    int type;
  } const cases[] = {{22332, false, 29}, {22333, true, 101}, {22334, true, 102},
                     {22335, true, 103}, {22336, true, 104}, {22337, false, 29}};
  // An id outside 22333 to 22336 returns false but still hands back the menu's row, type 29. A
  // known id replaces only the type, and slot 3 stays.
  for (const auto& c : cases) {
    cDeviceProperty result;
    EXPECT_EQ(menu.getActionForEvent(c.id, result), c.found) << c.id;
    EXPECT_EQ(result.type, c.type) << c.id;
    EXPECT_EQ(result.slotIndex, 3u);
  }
}

}  // namespace
}  // namespace ox3
