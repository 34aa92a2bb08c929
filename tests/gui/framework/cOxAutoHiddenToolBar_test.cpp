/*
 * Checks a tool bar that slides in from an edge of its host, hides itself again and can be resized
 * by dragging a border. The style call picks the edge and whether the bar is permanent; show and
 * hide requests then move it between hidden, sliding, shown, permanent and disabled. Sliding and
 * hiding run on timers, so the tests pump GTK until the expected state is reached. The real
 * pointer takes part as well, because a bar under the mouse stays open.
 */
#include "gui/framework/cOxAutoHiddenToolBar.h"

#include <gtest/gtest.h>

#include "tests/gui/widgets/hostWidgetTestSupport.h"

namespace ox3::test {
namespace {

// A 300 x 200 host with a self-hiding bar of two 28 x 28 entries.
class cOxAutoHiddenToolBarWallClockTest : public cHostWindowFixture {
 protected:
  void SetUp() override {
    OX_REQUIRE_DISPLAY();
    ASSERT_TRUE(x.valid());
    openHost("self-hiding host", 500, 500, 300, 200);
    // Set before the bar is built, so that its entries measure 28 and the minimum sizes below can
    // be worked out.
    root->setSystemMetric(oxSystemSettings::metric_button_height, 28);
    bar = new cOxAutoHiddenToolBar(host);
    bar->pushMenuEntry(6u, "One", 1, false, 0);
    bar->pushMenuEntry(6u, "Two", 2, false, 0);
    bar->resizeWidget(0, 0, 300, 40);
    showHost("self-hiding host");
    // Row 400 is below the 200 high host, so the pointer cannot keep the bar open by accident.
    x.moveTo(sx(150), sy(400));
  }
  std::vector<int> geometry() const {
    int gx, gy, gw, gh;
    bar->getWidgetPositionAndSize(gx, gy, gw, gh);
    return {gx, gy, gw, gh};
  }

  cOxAutoHiddenToolBar* bar = nullptr;
};

TEST_F(cOxAutoHiddenToolBarWallClockTest, ANewBarIsHiddenAndOnlyItsStatesAllowSliding) {
  EXPECT_EQ(bar->getCurrentPosition(), autoHiddenWidget::position_hidden);
  int w, h;
  bar->boxSizerVirtualGetWidgetMinimumSize(w, h);
  // One 28 pixel entry plus 8, although the bar holds two entries: the minimum width does not grow
  // with their number.
  EXPECT_EQ(w, 28 + 8);
  EXPECT_EQ(h, 28 + 8);
  bar->hideHiddenWidget(true, false);
  EXPECT_EQ(bar->getCurrentPosition(), autoHiddenWidget::position_hidden);
  bar->setToolBarStyle(true, autoHiddenWidget::from_top);
  EXPECT_EQ(bar->getCurrentPosition(), autoHiddenWidget::position_permanent);
  EXPECT_EQ(geometry(), std::vector<int>({0, 0, 300, 40}));
  EXPECT_FALSE(bar->checkTimerIsRunning(10128));
  // A permanent bar ignores both requests, and a disabled one ignores the show request further
  // down.
  bar->hideHiddenWidget(true, false);
  bar->showHiddenWidget(true);
  EXPECT_EQ(bar->getCurrentPosition(), autoHiddenWidget::position_permanent);
  bar->disableAndHideToolBar();
  EXPECT_EQ(bar->getCurrentPosition(), autoHiddenWidget::position_disabled);
  bar->showHiddenWidget(true);
  EXPECT_EQ(bar->getCurrentPosition(), autoHiddenWidget::position_disabled);
}

TEST_F(cOxAutoHiddenToolBarWallClockTest, ItSlidesInStepByStepAndOutAgainWhenTheMouseStaysAway) {
  bar->setToolBarStyle(false, autoHiddenWidget::from_bottom);
  bar->showHiddenWidget(false);
  EXPECT_EQ(bar->getCurrentPosition(), autoHiddenWidget::position_sliding_in);
  // The first step is taken inside the show call, before any pumping: 40 / 8 = 5.
  EXPECT_EQ(bar->getSlideExtent(), 40 / 8);
  // The bar keeps its full height while sliding. At y = 195 just 5 of its 40 rows lie inside the
  // host; at the end y is 200 - 40 = 160.
  EXPECT_EQ(geometry(), std::vector<int>({0, 200 - 5, 300, 40}));
  // A second request while sliding in changes nothing.
  bar->showHiddenWidget(false);
  EXPECT_EQ(bar->getSlideExtent(), 5);
  ASSERT_TRUE(gtkPumpUntil([&] { return bar->getCurrentPosition() == autoHiddenWidget::position_shown; }));
  EXPECT_EQ(geometry(), std::vector<int>({0, 160, 300, 40}));
  EXPECT_TRUE(bar->checkTimerIsRunning(10128));
  ASSERT_TRUE(gtkPumpUntil([&] { return bar->getCurrentPosition() == autoHiddenWidget::position_hidden; }));
  EXPECT_FALSE(bar->checkWidgetIsShown());
}

TEST_F(cOxAutoHiddenToolBarWallClockTest, TheMouseOverTheBarKeepsItShown) {
  bar->setToolBarStyle(false, autoHiddenWidget::from_top);
  bar->showHiddenWidget(true);
  EXPECT_EQ(bar->getCurrentPosition(), autoHiddenWidget::position_shown);
  EXPECT_EQ(geometry(), std::vector<int>({0, 0, 300, 40}));
  x.moveTo(sx(150), sy(20));
  gtkPumpFor(1500);
  EXPECT_EQ(bar->getCurrentPosition(), autoHiddenWidget::position_shown);
  EXPECT_LT(bar->getIdleTicks(), 8u);
  // Still inside the host but below the 40 pixel bar: leaving the bar is enough for it to hide.
  x.moveTo(sx(150), sy(150));
  ASSERT_TRUE(gtkPumpUntil([&] { return bar->getCurrentPosition() == autoHiddenWidget::position_hidden; }));
}

TEST_F(cOxAutoHiddenToolBarWallClockTest, TheUserDragsTheBottomBorderWithoutUpperLimit) {
  bar->setToolBarStyle(true, autoHiddenWidget::from_top);
  bar->setResizeBorderIndex(3);
  gtkPumpFor(200);
  // Inside the bar first: entering a window is no motion inside it.
  x.moveTo(sx(150), sy(20));
  gtkPumpFor(50);
  // Row 38 lies 2 pixels above the bottom edge at 40, close enough to take hold of the border.
  x.moveTo(sx(150), sy(38));
  gtkPumpFor(100);
  x.button(1, true);
  ASSERT_TRUE(gtkPumpUntil([&] { return bar->getFlagResizing(); }));
  x.moveTo(sx(150), sy(150));
  // The handler as a motion event runs it; the pointer and the button are
  // the real ones.
  gtkPumpFor(50);
  bar->on_motion(150, 150);
  // The pointer is at row 150; the bound of 145 leaves some pixels for where the border was
  // gripped.
  ASSERT_TRUE(gtkPumpUntil([&] { return geometry()[3] >= 145; }));
  x.button(1, false);
  ASSERT_TRUE(gtkPumpUntil([&] { return !bar->getFlagResizing(); }));
  EXPECT_EQ(bar->getUserResizedHeight(), geometry()[3]);
  int w, h;
  bar->boxSizerVirtualGetWidgetMinimumSize(w, h);
  // The dragged height becomes the new minimum height, while the minimum width stays at 36.
  EXPECT_EQ(h, bar->getUserResizedHeight());
  EXPECT_EQ(w, 28 + 8);
}

TEST_F(cOxAutoHiddenToolBarWallClockTest, ALeftDragNeverExceedsTheAvailableWidth) {
  bar->setToolBarStyle(true, autoHiddenWidget::from_right);
  bar->availableSpaceChanged(0, 0, 120, 200);
  // The bar covers columns 220 to 300, so its left border is at 220 and the press at 221 is just
  // inside it. The available width is 120.
  bar->resizeWidget(220, 0, 80, 200);
  bar->setResizeBorderIndex(2);
  gtkPumpFor(200);
  x.moveTo(sx(250), sy(100));
  gtkPumpFor(50);
  x.moveTo(sx(221), sy(100));
  gtkPumpFor(100);
  x.button(1, true);
  ASSERT_TRUE(gtkPumpUntil([&] { return bar->getFlagResizing(); }));
  x.moveTo(sx(20), sy(100));
  gtkPumpFor(50);
  // Counted from the bar's starting column 220, -200 is host column 20, where the pointer is. That
  // would ask for a width of 280; the limit of 120 wins, and the right edge stays at 300.
  bar->on_motion(-200, 100);
  x.button(1, false);
  ASSERT_TRUE(gtkPumpUntil([&] { return !bar->getFlagResizing(); }));
  EXPECT_EQ(geometry()[2], 120);
  EXPECT_EQ(geometry()[0] + geometry()[2], 300);
  EXPECT_EQ(bar->getUserResizedWidth(), 120);
}

TEST_F(cOxAutoHiddenToolBarWallClockTest, ABarLowerThanEightPixelsStillFinishesItsSlide) {
  bar->resizeWidget(0, 0, 300, 4);
  bar->setToolBarStyle(false, autoHiddenWidget::from_top);
  bar->showHiddenWidget(false);
  // In whole numbers 4 / 8 is 0, and a step of 0 would never reach the end. The step is therefore
  // at least 1.
  EXPECT_EQ(bar->getSlideStep(), 1);
  ASSERT_TRUE(gtkPumpUntil([&] { return bar->getCurrentPosition() == autoHiddenWidget::position_shown; }));
  EXPECT_EQ(bar->getSlideExtent(), 4);
}

}  // namespace
}  // namespace ox3::test
