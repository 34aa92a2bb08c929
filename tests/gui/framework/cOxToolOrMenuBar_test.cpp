/*
 * Fills a bar with four entries inside a host window and checks which entries show, where they
 * stand and which commands reach the host. The layout tests pass sizes on both sides of a limit,
 * so that one pixel decides between two results. They read the outcome back from the entries
 * through shown, in push order, and position, by command id. Without a display the tests skip.
 */
#include "gui/framework/cOxToolOrMenuBar.h"

#include <gtest/gtest.h>

#include "tests/gui/widgets/hostWidgetTestSupport.h"

namespace ox3::test {
namespace {

// Entries of 28 x 28 (the toolkit button height set to 28): block A holds
// 1 and 2 (priority 0), block B holds 3 (priority 1) and 4 (priority 2).
class cOxToolOrMenuBarWallClockTest : public cHostWindowFixture {
 protected:
  void SetUp() override {
    // First, because a skip or a failed assertion in SetUp keeps the test body from running with a
    // null bar.
    OX_REQUIRE_DISPLAY();
    ASSERT_TRUE(x.valid());
    openHost("tool bar host", 60, 60, 300, 300);
    root->setSystemMetric(oxSystemSettings::metric_button_height, 28);
    bar = new cOxToolOrMenuBar(host);
    bar->pushMenuEntry(6u, "One", 1, false, 0);
    bar->pushMenuEntry(6u, "Two", 2, true, 0);
    bar->pushSeparator();
    bar->pushMenuEntry(6u, "Three", 3, false, 1);
    bar->pushMenuEntry(6u, "Four", 4, false, 2);
  }
  // The separator takes no slot, so index 2 is entry 3. Hiding by the owner and hiding for lack of
  // room both read false.
  std::vector<bool> shown() const {
    std::vector<bool> result;
    for (auto* e : bar->entries()) result.push_back(e->checkIsShown());
    return result;
  }
  std::pair<int, int> position(long id) const {
    for (auto* e : bar->entries()) {
      if (e->eventId != id) continue;
      int ex, ey;
      e->getPosXY(ex, ey);
      return {ex, ey};
    }
    return {-1, -1};
  }
  // layoutSizer can change the sizes it is given; here it changes copies, so the tests can pass
  // literals.
  bool layout(int w, int h, bool force = true) { return bar->layoutSizer(w, h, force); }

  cOxToolOrMenuBar* bar = nullptr;
};

TEST_F(cOxToolOrMenuBarWallClockTest, EveryCellIsAsLargeAsTheLargestEntry) {
  EXPECT_EQ(bar->getWidgetMinimumWidth(), 28);
  EXPECT_EQ(bar->getWidgetMinimumHeight(), 28);
  const char* const bigXpm[] = {"30 2 1 1", ". c #000000", "..............................",
                                ".............................."};
  bar->pushMenuEntry(bigXpm, "Wide", 5, false, 0);
  EXPECT_EQ(bar->getWidgetMinimumWidth(), 40);
  EXPECT_EQ(bar->getWidgetLabel(), "cOxToolOrMenuBar");
}

TEST_F(cOxToolOrMenuBarWallClockTest, AVerticalBarLosesItsBlockSpacingBeforeAnyEntry) {
  // Needed: 4 + 4 x 32 + 8 = 140, strictly less than the height.
  ASSERT_TRUE(layout(40, 141));
  EXPECT_EQ(shown(), std::vector<bool>({true, true, true, true}));
  EXPECT_EQ(position(3), std::make_pair(4, 4 + 2 * 32 + 8));
  // 140 is not below 140, so the 8 pixels between the blocks go: 4 + 4 x 32 = 132 fits, and entry
  // 3 moves from 76 to 68.
  ASSERT_TRUE(layout(40, 140));
  EXPECT_EQ(shown(), std::vector<bool>({true, true, true, true}));
  EXPECT_EQ(bar->sizer().blockSpacing, 0);
  EXPECT_EQ(position(3), std::make_pair(4, 4 + 2 * 32));
  // With no spacing left to give up, the highest priority number hides first: without entry 4 the
  // bar needs 4 + 3 x 32 = 100.
  ASSERT_TRUE(layout(40, 132));
  EXPECT_EQ(shown(), std::vector<bool>({true, true, true, false}));
  // The lowest priority stays even when it overflows.
  ASSERT_TRUE(layout(40, 60));
  EXPECT_EQ(shown(), std::vector<bool>({true, true, false, false}));
  // The same size again is no layout unless forced.
  EXPECT_FALSE(layout(40, 60, false));
}

TEST_F(cOxToolOrMenuBarWallClockTest, AHorizontalBarHidesByPriorityAndASquareBarIsVertical) {
  ASSERT_TRUE(layout(141, 40));
  EXPECT_EQ(shown(), std::vector<bool>({true, true, true, true}));
  EXPECT_EQ(position(3), std::make_pair(4 + 2 * 32 + 8, 4));
  // A horizontal bar hides entry 4 at once, although all four without block spacing would need
  // 132.
  ASSERT_TRUE(layout(140, 40));
  EXPECT_EQ(shown(), std::vector<bool>({true, true, true, false}));
  ASSERT_TRUE(layout(200, 200));
  EXPECT_GT(position(3).second, position(1).second);
  bar->sizer().flagForceVertical = true;
  // With both flags set the horizontal one wins, even at equal sides.
  bar->sizer().flagForceHorizontal = true;
  ASSERT_TRUE(layout(200, 200));
  EXPECT_EQ(position(3).second, position(1).second);
}

TEST_F(cOxToolOrMenuBarWallClockTest, AFixedHeightGivesOneRowWithThreePixelsPadding) {
  bar->flagFixedHeight = true;
  int w = 400, h = 300;
  // h comes back as 28 + 2 x 3 = 34 although 300 was offered.
  ASSERT_TRUE(bar->layoutSizer(w, h, true));
  EXPECT_EQ(h, 34);
  EXPECT_EQ(bar->sizer().paddingY, 3);
  EXPECT_EQ(bar->sizer().nbOfRows, 1);
  EXPECT_EQ(position(4).second, 3);
}

TEST_F(cOxToolOrMenuBarWallClockTest, PermanentHidingByTheOwnerAndEmptyBlocks) {
  showHost("tool bar host");
  // 200 exceeds the 140 that four entries need, so entries missing below were hidden by showItem,
  // not for lack of room.
  bar->resizeWidget(0, 0, 40, 200);
  bar->showWidget();
  ASSERT_TRUE(layout(40, 200));
  bar->showItem(3, false);
  bar->showItem(4, false);
  EXPECT_EQ(shown(), std::vector<bool>({true, true, false, false}));
  // A block whose entries are all hidden adds neither rows nor spacing.
  EXPECT_EQ(bar->sizer().nbOfRows, 2);
  // showItem has already laid the bar out, so an unforced layout finds nothing to do; hiding entry
  // 3 twice changes nothing either.
  EXPECT_FALSE(bar->layoutSizer(false));
  bar->showItem(3, false);
  EXPECT_FALSE(bar->layoutSizer(false));
  int w, h;
  bar->getWidgetBestSize(w, h, true);
  EXPECT_EQ(h, 4 + 2 * 32);
  bar->clearMenu();
  EXPECT_TRUE(bar->entries().empty());
  EXPECT_TRUE(bar->alienChildren().empty());
  EXPECT_TRUE(layout(40, 100));
}

TEST_F(cOxToolOrMenuBarWallClockTest, AClickOnAnEntryReachesTheBarsParent) {
  bar->resizeWidget(0, 0, 200, 40);
  showHost("tool bar host");
  bar->showWidget();
  ASSERT_TRUE(gtkPumpUntil([&] { return bar->checkWidgetIsShown(); }));
  bar->layoutSizer(true);
  const auto [ex, ey] = position(2);
  // 14 is half of 28, the middle of the cell. The press waits until entry 2 reports the pointer
  // over it.
  x.moveTo(sx(ex + 14), sy(ey + 14));
  ASSERT_TRUE(gtkPumpUntil([&] { return bar->entries()[1]->getFlagMouseOver(); }));
  x.button(1, true);
  x.button(1, false);
  ASSERT_TRUE(gtkPumpUntil([&] { return host->has("command 2"); }));
  EXPECT_TRUE(bar->checkMustCloseSidebar(2));
  EXPECT_FALSE(bar->checkMustCloseSidebar(1));
  // Neither an id without an entry nor 0 is passed on: the log keeps its one line from the click.
  bar->on_commandEvent(77);
  bar->on_commandEvent(0);
  EXPECT_EQ(host->log.size(), 1u);
}

TEST_F(cOxToolOrMenuBarWallClockTest, MenuStatesByCommandId) {
  ox3::cOxMenuEntry menu;
  menu.pushCheckItem(801, "Linear", true);
  menu.pushCheckItem(802, "Logarithmic", false);
  bar->setMenuEvents(3, menu);
  EXPECT_TRUE(bar->checkButtonExists(801));
  EXPECT_TRUE(bar->findOutIsChecked(801));
  EXPECT_FALSE(bar->findOutIsChecked(802));
  // An unknown id reads as checked, so true alone does not prove that the item exists.
  EXPECT_TRUE(bar->findOutIsChecked(999));
  EXPECT_TRUE(bar->checkSubMenuEntry(3, 802, true));
  EXPECT_TRUE(bar->findOutIsChecked(802));
  bar->uncheckMenuEntries(3);
  EXPECT_FALSE(bar->findOutIsChecked(801));
  EXPECT_TRUE(bar->enableMenuEntry(4, false));
  EXPECT_FALSE(bar->entries()[3]->getFlagEnabled());
}

TEST_F(cOxToolOrMenuBarWallClockTest, TheGridForAllEntriesFollowsTheProportions) {
  unsigned rows, cols;
  bar->computeNbOfRowsAndCols(400, 28, rows, cols);
  EXPECT_EQ(rows, 1u);
  EXPECT_EQ(cols, 4u);
  bar->computeNbOfRowsAndCols(28, 400, rows, cols);
  EXPECT_EQ(rows, 4u);
  EXPECT_EQ(cols, 1u);
  // Equal sides give 2 x 2 here, whereas layoutSizer makes a square bar vertical.
  bar->computeNbOfRowsAndCols(100, 100, rows, cols);
  EXPECT_EQ(rows, 2u);
  EXPECT_EQ(cols, 2u);
}

}  // namespace
}  // namespace ox3::test
