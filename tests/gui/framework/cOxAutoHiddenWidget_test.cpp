/*
 * Checks a panel template that slides in from a side of its parent and hides when the mouse stays
 * away, together with the indicator that asks for it. Small derived classes turn the virtual hooks
 * into switches and counters the tests can set or read. The fixture creates the panel, tells it
 * the available space and keeps the pointer away; each panel test then chooses a placement and a
 * state and pumps GTK until the timers have done their work.
 */
#include "gui/framework/cOxAutoHiddenWidget.h"

#include <gtest/gtest.h>

#include "gui/panels/cOxAutoHiddenIndicatorWidget.h"
#include "tests/gui/backend/gtkControlTestSupport.h"

namespace ox3::test {
namespace {

using namespace autoHiddenWidget;

// veto answers the question whether the panel may close, and resizes counts the reports of a
// finished resize.
class cPanel : public cOxAutoHiddenWidget<cRecordingWidget> {
 public:
  explicit cPanel(gtkOxWidget* parent) : cOxAutoHiddenWidget<cRecordingWidget>(parent) {}
  bool autoHiddenWidgetVirtualCheckCanBeClosed() override { return !veto; }
  void autoHiddenWidgetVirtualWidgetResized() override { ++resizes; }

  bool veto = false;
  int resizes = 0;
};

class cIndicator : public cOxAutoHiddenIndicatorWidget<cRecordingWidget> {
 public:
  explicit cIndicator(gtkOxWidget* parent) : cOxAutoHiddenIndicatorWidget<cRecordingWidget>(parent) {}
  // A request to show at once counts as a click, a delayed one as a hover.
  void oxAutoHiddenIndicatorWidgetVirtualShow(bool immediately) override { (immediately ? clicks : hovers)++; }

  int hovers = 0, clicks = 0;
};

class cOxAutoHiddenWidgetWallClockTest : public cControlWindowTest {
 public:
  void SetUp() override {
    cControlWindowTest::SetUp();
    // A skip or a failed ASSERT in the base set-up only ends that function, so it is asked for
    // here before owner is used.
    if (IsSkipped() || HasFatalFailure()) return;
    panel = new cPanel(owner);
    panel->resizeWidget(0, 0, 100, 80);
    // An area of 400 x 290 starting at (0, 10). The expected positions below follow from it, such
    // as x = 400 - 100 = 300 for a panel from the right.
    panel->availableSpaceChanged(0, 10, 400, 290);
    // The pointer starts away from the window.
    x.moveTo(5, 5);
  }
  // Returns false when the time runs out. The tests use that too, with a shorter time, to show
  // that a state is not reached.
  bool reaches(current_position_type state, int ms = kGtkWaitMs) {
    return gtkPumpUntil([&] { return panel->getCurrentPosition() == state; }, ms);
  }
  // Adds the widget's position to the window's screen origin and nothing in between, so it suits
  // widgets placed directly in the window.
  void screenOf(gtkOxWidget* w, int dx, int dy, int& sx, int& sy) {
    int px, py;
    w->getWidgetPosition(px, py);
    sx = screenX + px + dx;
    sy = screenY + py + dy;
  }

  cPanel* panel = nullptr;
};

TEST_F(cOxAutoHiddenWidgetWallClockTest, SlidesInFromTheLeftAndHidesAgainWhenTheMouseStaysAway) {
  panel->setHiddenWidgetPositionInParent(from_left);
  panel->setCurrentPosition(position_hidden);
  EXPECT_EQ(panel->getCurrentPosition(), position_hidden);
  EXPECT_FALSE(panel->getFlagShown());

  panel->showHiddenWidget(false);
  EXPECT_EQ(panel->getCurrentPosition(), position_sliding_in);
  int w, h;
  panel->getWidgetSize(w, h);
  EXPECT_EQ(h, 300);  // a vertical panel takes the parent's height
  const int extent = panel->getSlideExtent();
  // Whole-number division gives 12. Eight such steps make 96, so the slide has to cut its last
  // step to end at exactly 100.
  EXPECT_EQ(extent, 100 / 8);
  panel->showHiddenWidget(false);
  EXPECT_EQ(panel->getSlideExtent(), extent);

  ASSERT_TRUE(reaches(position_shown));
  int px, py;
  panel->getWidgetPosition(px, py);
  EXPECT_EQ(px, 0);
  EXPECT_EQ(py, 10);
  EXPECT_EQ(panel->getSlideExtent(), 100);
  // Eight idle checks of 100 ms, then the slide out.
  ASSERT_TRUE(reaches(position_hidden));
  EXPECT_FALSE(panel->getFlagShown());
}

TEST_F(cOxAutoHiddenWidgetWallClockTest, TheOwnerOrTheMouseKeepsAShownPanel) {
  panel->setHiddenWidgetPositionInParent(from_right);
  panel->setCurrentPosition(position_hidden);
  panel->showHiddenWidget(true);
  EXPECT_EQ(panel->getCurrentPosition(), position_shown);
  int px, py;
  panel->getWidgetPosition(px, py);
  EXPECT_EQ(px, 300);

  panel->veto = true;
  // 1000 ms is longer than the eight idle checks of 100 ms, so without the veto the panel would
  // have begun to leave.
  EXPECT_FALSE(reaches(position_sliding_out, 1000));
  panel->veto = false;
  int sx, sy;
  screenOf(panel, 50, 50, sx, sy);
  x.moveTo(sx, sy);
  EXPECT_FALSE(reaches(position_sliding_out, 1000));
  x.moveTo(5, 5);
  EXPECT_TRUE(reaches(position_hidden));

  // A hide while sliding in reverses the slide.
  panel->showHiddenWidget(false);
  panel->hideHiddenWidget(false);
  EXPECT_EQ(panel->getCurrentPosition(), position_sliding_out);
  EXPECT_TRUE(reaches(position_hidden));
}

TEST_F(cOxAutoHiddenWidgetWallClockTest, PermanentAndAreaPlacements) {
  panel->setHiddenWidgetPositionInParent(from_left);
  panel->setCurrentPosition(position_hidden);
  panel->setCurrentPosition(position_permanent);
  EXPECT_EQ(panel->getCurrentPosition(), position_permanent);
  EXPECT_TRUE(panel->checkIsPermanentlyShown());
  EXPECT_TRUE(panel->getFlagShown());
  EXPECT_FALSE(panel->checkTimerIsRunning(slideTimer));
  EXPECT_FALSE(panel->checkTimerIsRunning(autoHideTimer));
  // Longer than the idle time after which a shown panel would hide.
  gtkPumpFor(1200);
  EXPECT_EQ(panel->getCurrentPosition(), position_permanent);

  // At the right end of the area at once; the steps still run to the width.
  panel->setHiddenWidgetPositionInParent(right_of_available_area);
  panel->availableSpaceChanged(20, 30, 300, 200);
  panel->setCurrentPosition(position_hidden);
  panel->showHiddenWidget(false);
  int px, py, w, h;
  panel->getWidgetPositionAndSize(px, py, w, h);
  // The area starts at 20 and is 300 wide, so the right edge is at 320 from the first step on.
  EXPECT_EQ(px + w, 320);
  EXPECT_EQ(py, 30);
  EXPECT_TRUE(panel->checkTimerIsRunning(slideTimer));
  EXPECT_TRUE(reaches(position_shown));
}

TEST_F(cOxAutoHiddenWidgetWallClockTest, TheUserDragsTheResizeBorder) {
  panel->setHiddenWidgetPositionInParent(from_left);
  panel->setCurrentPosition(position_permanent);
  panel->setWidgetMaximumSize(150, 0);
  panel->setResizeBorderIndex(border_right);
  ASSERT_TRUE(gtkPumpUntil([&] { return panel->checkWidgetIsShown(); }));
  int w, h;
  panel->getWidgetSize(w, h);
  int sx, sy;
  screenOf(panel, w - 1, 40, sx, sy);
  x.moveTo(sx, sy);
  gtkPumpFor(50);
  x.button(1, true);
  ASSERT_TRUE(gtkPumpUntil([&] { return panel->getFlagResizing(); }));
  // The drag asks for about 200 pixels more than the old width; the maximum of 150 stops it.
  x.moveTo(sx + 200, sy);
  gtkPumpFor(50);
  x.moveTo(sx + 210, sy);
  gtkPumpFor(50);
  x.button(1, false);
  // Two motions were made, but the hook has run once when the drag is over.
  ASSERT_TRUE(gtkPumpUntil([&] { return panel->resizes == 1; }));
  EXPECT_EQ(panel->getUserResizedWidth(), 150);
  panel->getWidgetSize(w, h);
  EXPECT_EQ(w, 150);
}

TEST_F(cOxAutoHiddenWidgetWallClockTest, AnIndicatorAsksOnHoverAndAtOnceOnClick) {
  auto* indicator = new cIndicator(owner);
  place(indicator, 300, 100, 40, 40);
  int sx, sy;
  screenOf(indicator, 10, 10, sx, sy);
  x.moveTo(sx, sy);
  ASSERT_TRUE(gtkPumpUntil([&] { return indicator->hovers == 1; }));
  x.click(sx + 2, sy + 2);
  ASSERT_TRUE(gtkPumpUntil([&] { return indicator->clicks == 1; }));
  x.moveTo(5, 5);
  gtkPumpFor(700);
  // Moving to the click position may ask once more. After the pointer has left, the count must not
  // go on rising.
  EXPECT_LE(indicator->hovers, 2);
}

}  // namespace
}  // namespace ox3::test
