/*
 * Runs a real side bar with two pages inside a test window and drives it through its button
 * methods, commands and a simulated pointer. make() builds the bar for a given style; the bar
 * writes style changes back into the fixture's settings, and the host object logs the notices it
 * gets. The tests compare those settings, that log and the bar's geometry. Sliding and dragging
 * take real time, so they pump GTK events until a condition holds instead of checking right after
 * the input.
 */
#include "gui/panels/wxSidebarWidget.h"

#include <gtest/gtest.h>

#include "tests/gui/backend/gtkControlTestSupport.h"
#include "tests/gui/panels/sidebarTestSupport.h"

namespace ox3::test {
namespace {

using sidebarWidgetConfiguration::sidebar_style;

class wxSidebarWidgetWallClockTest : public cControlWindowTest {
 public:
  // Sets the style and the position before the bar is constructed. A second call replaces bar but
  // appends to pages, so a test that calls it again must clear pages first.
  void make(unsigned style, int indicatorPosition = 0) {
    settings.sidebarStyle = sidebar_style(style);
    settings.indicatorPosition = indicatorPosition;
    bar = new wxSidebarWidget(owner, settings, host);
    for (unsigned i = 0; i < 2; ++i) {
      pages.push_back(new cRecordingWidget(bar));
      bar->pushBackManagedWidget(pages.back(), "Page " + std::to_string(i), 0);
    }
    bar->availableSpaceChanged(0, 0, 400, 300, true);
    // Parks the pointer near the screen corner, so that a position left by an earlier test does
    // not count as hovering over the bar.
    x.moveTo(5, 5);
  }

  wxSidebarWidgetConfiguration settings;
  cSidebarHost host;
  wxSidebarWidget* bar = nullptr;
  std::vector<cRecordingWidget*> pages;
};

TEST_F(wxSidebarWidgetWallClockTest, StyleButtonsRewriteTheHostsConfiguration) {
  make(4);
  EXPECT_EQ(bar->getCurrentPosition(), autoHiddenWidget::position_permanent);
  EXPECT_FALSE(bar->getIndicator()->getFlagShown());
  bar->temporaryButtonHit();
  EXPECT_EQ(settings.sidebarStyle, 2u);
  EXPECT_EQ(host.count("style changed"), 1);
  EXPECT_EQ(bar->getCurrentPosition(), autoHiddenWidget::position_hidden);
  EXPECT_TRUE(bar->getIndicator()->getFlagShown());

  // The strip on the right edge: "Make Permanent" docks on the right.
  settings.indicatorPosition = 6;
  // Moving the strip to position 6 turns temporary style 2 into 3, and the permanent button then
  // turns 3 into 5. With the first switch from 4 to 2 that makes the three notices counted below.
  bar->indicatorMoved();
  EXPECT_EQ(settings.sidebarStyle, 3u);
  bar->permanentButtonHit();
  EXPECT_EQ(settings.sidebarStyle, 5u);
  EXPECT_EQ(host.count("style changed"), 3);

  // Going from permanent style 6 to temporary and back must return to 6, not to the 5 reached from
  // style 3 above.
  bar->setSidebarStyle(sidebar_style(6));
  bar->temporaryButtonHit();
  bar->permanentButtonHit();
  EXPECT_EQ(settings.sidebarStyle, 6u);

  settings.indicatorPosition = 8;
  bar->setSidebarStyle(sidebar_style(8));
  bar->permanentButtonHit();
  EXPECT_EQ(settings.sidebarStyle, 7u);

  // The owner is not one of the bar's pages, so nothing is detached and both page buttons remain.
  EXPECT_FALSE(bar->detachManagedWidget(owner));
  EXPECT_EQ(bar->getIndicator()->pageButtons().size(), 2u);
}

TEST_F(wxSidebarWidgetWallClockTest, ATemporarySideBarStaysWhileTheMouseOrTheHostWantsIt) {
  make(2);
  int px, py, pw, ph;
  bar->layoutSidebar(400, 300, px, py, pw, ph);
  // Hidden on the left, the bar lies just outside the host: its x is minus its own width, which
  // puts its right edge at 0.
  EXPECT_EQ(px, -pw);
  bar->showHiddenWidget(true);
  ASSERT_TRUE(gtkPumpUntil([&] { return bar->checkWidgetIsShown() && host.count("shown") == 1; }));
  int bx, by;
  bar->getWidgetPosition(bx, by);
  EXPECT_EQ(bx, 0);

  // The mouse on the side bar: command 1028 slides it in again.
  x.moveTo(screenX + bx + 20, screenY + by + 20);
  gtkPumpFor(50);
  bar->on_commandEvent(wxSidebarWidget::closeUnlessMouseOverCommand);
  EXPECT_NE(bar->getCurrentPosition(), autoHiddenWidget::position_sliding_out);
  x.moveTo(5, 5);
  host.canBeClosed = false;
  // With the pointer away, the host's refusal alone keeps the bar open. The condition is expected
  // to time out, so this line takes the full second.
  EXPECT_FALSE(gtkPumpUntil([&] { return !bar->getFlagShown(); }, 1000));
  host.canBeClosed = true;
  ASSERT_TRUE(gtkPumpUntil([&] { return bar->getCurrentPosition() == autoHiddenWidget::position_hidden; }));
  ASSERT_TRUE(gtkPumpUntil([&] { return host.log.back() == "hidden"; }));
}

TEST_F(wxSidebarWidgetWallClockTest, SizesAreRememberedPerKindOfStyle) {
  make(4);
  bar->setFlagResizedByUser(true, 200, 150);
  int w = 0, h = 0;
  bar->resizeWidget(0, 0, 120, 300);
  ASSERT_TRUE(gtkPumpUntil([&] { return bar->checkWidgetIsShown(); }));
  // The user drags the inner edge of the permanent side bar.
  int bx, by;
  bar->getWidgetPosition(bx, by);
  // The bar is 120 wide, so 118 is 2 pixels inside its right edge, where a press starts a resize
  // instead of reaching a page.
  x.moveTo(screenX + bx + 118, screenY + by + 100);
  gtkPumpFor(50);
  x.button(1, true);
  ASSERT_TRUE(gtkPumpUntil([&] { return bar->getFlagResizing(); }));
  x.moveTo(screenX + bx + 160, screenY + by + 100);
  gtkPumpFor(50);
  x.moveTo(screenX + bx + 170, screenY + by + 100);
  gtkPumpFor(50);
  x.button(1, false);
  ASSERT_TRUE(gtkPumpUntil([&] { return host.count("resized") == 1; }));
  EXPECT_GE(host.count("resizing"), 1);
  ASSERT_TRUE(bar->getFlagResizedByUser(w, h));
  // The pointer went from 118 to 170, which is 52 pixels, so about 172 is expected; the loose
  // bound allows for rounding and border widths. The height stays the 300 given to resizeWidget().
  EXPECT_GT(w, 150);
  EXPECT_EQ(h, 300);

  // The 200 x 150 set before the drag comes back with the temporary style, so the drag changed the
  // permanent style's size alone.
  bar->temporaryButtonHit();
  ASSERT_TRUE(bar->getFlagResizedByUser(w, h));
  EXPECT_EQ(w, 200);
  EXPECT_EQ(h, 150);
}

// A page far wider than its host: unsized, the side bar takes a third of
// the host's width at most, whether it slides in or is laid out at an edge.
TEST_F(wxSidebarWidgetWallClockTest, AnUnsizedSideBarTakesAtMostAThirdOfItsHost) {
  constexpr int hostWidth = 1200, hostHeight = 600, pageNaturalWidth = 900;
  for (unsigned style : {2u, 3u, 4u}) {
    make(style);
    pages.front()->setWidgetMinimumSize(pageNaturalWidth, 40);
    int px, py, pw, ph;
    bar->layoutSidebar(hostWidth, hostHeight, px, py, pw, ph);
    EXPECT_LE(pw, hostWidth / 3) << style;
    int ow = 0, oh = 0;
    bar->getSidebarOptimumSize(hostWidth, hostHeight, ow, oh);
    EXPECT_LE(ow, hostWidth / 3) << style;
    EXPECT_GT(ow, 0) << style;
    // The next make() appends its pages, and front() must then be a page of the new bar, not of
    // the previous one.
    pages.clear();
  }
}

// A press and release on the border that does not move it leaves the width
// the side bar's own and tells the host nothing to remember.
TEST_F(wxSidebarWidgetWallClockTest, APressOnTheBorderWithoutADragIsNoResize) {
  make(4);
  bar->resizeWidget(0, 0, 120, 300);
  ASSERT_TRUE(gtkPumpUntil([&] { return bar->checkWidgetIsShown(); }));
  int bx, by;
  bar->getWidgetPosition(bx, by);
  x.moveTo(screenX + bx + 118, screenY + by + 100);
  gtkPumpFor(50);
  x.button(1, true);
  ASSERT_TRUE(gtkPumpUntil([&] { return bar->getFlagResizing(); }));
  x.button(1, false);
  ASSERT_TRUE(gtkPumpUntil([&] { return !bar->getFlagResizing(); }));
  // Gives a late notice time to arrive; without the wait, a count of 0 could just mean that it was
  // still queued.
  gtkPumpFor(50);
  EXPECT_EQ(host.count("resized"), 0);
  EXPECT_FALSE(bar->getFlagResizedByUser());
}

}  // namespace
}  // namespace ox3::test
