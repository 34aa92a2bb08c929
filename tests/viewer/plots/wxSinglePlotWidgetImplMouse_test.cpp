#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "gui/backend/gtkOxTopWidget.h"
#include "tests/gui/backend/xTestSupport.h"
#include "tests/viewer/drawing/drawingTestSupport.h"
#include "tests/viewer/plots/plotsTestSupport.h"
#include "tests/viewer/plots/shownPlotTestSupport.h"
#include "viewer/plots/wxSinglePlotWidgetImpl.h"

namespace {

using namespace singlePlotWidgetImpl;

// A shown plot of 500 x 300 pixels showing x 0 ... 10 and y 0 ... 5, on a
// page that records its call-backs.
class singlePlotMouseWallClockTest : public ox3::test::shownSinglePlotFixture<500, 300> {
 protected:
  void SetUp() override {
    ox3::test::plotDrawingFixture::SetUp();
    if (IsSkipped()) return;
    showPlot("Mouse plot");
    if (HasFatalFailure()) return;
    showTenByFive();
    page.calls.clear();
  }
  // Motion without buttons to (x, y upward).
  void moveTo(int x, int y, bool leftHeld = false, bool rightHeld = false) {
    plot->onMotionImpl(x, height - y, leftHeld, rightHeld, true, false);
  }
  std::string lastCursorText() const {
    for (auto it = page.calls.rbegin(); it != page.calls.rend(); ++it) {
      if (it->rfind("cursor ", 0) == 0) return it->substr(7);
    }
    return std::string();
  }
};

TEST_F(singlePlotMouseWallClockTest, RealMotionShowsTheValuesUnderThePointer) {
  ox3::test::cXTestClient x;
  if (!x.valid()) GTEST_SKIP() << "no X display";
  const int px = 237, py = 181;
  ASSERT_TRUE(pointerTo(x, px, py)) << plot->mouseX << "," << plot->mouseY;
  const std::vector<double> v = ox3::test::pythonNumbers(
      "L, W, B, H = " + std::to_string(left()) + ", " + std::to_string(width) + ", " + std::to_string(bottom()) +
      ", " + std::to_string(height) + "\n"
      "print(repr((" + std::to_string(px) + " - L) * 10.0 / (W - L)), repr((" + std::to_string(py) +
      " - B) * 5.0 / (H - B)))\n");
  ASSERT_EQ(v.size(), 2u);
  std::string text = lastCursorText();
  double xv = 0, yv = 0;
  ASSERT_EQ(std::sscanf(text.c_str(), "x = %lf y = %lf", &xv, &yv), 2) << text;
  EXPECT_NEAR(xv, v[0], 1e-5 * 10);
  EXPECT_NEAR(yv, v[1], 1e-5 * 5);
  EXPECT_EQ(plot->mousePosition, mouse_position_plot);
  EXPECT_EQ(plot->plotCursor, plot_cursor_crosshair);

  // The same pixel again does nothing; the second y axis adds its value.
  page.calls.clear();
  plot->on_motion(px, height - py);
  EXPECT_TRUE(page.calls.empty());
  EXPECT_EQ(wxSinglePlotWidgetImpl::cursorPositionText(0.5, 2e-6, -3, false), "x = 0.5 y = 2e-06");
  EXPECT_EQ(wxSinglePlotWidgetImpl::cursorPositionText(1234567, 0.5, -3, true), "x = 1.23457e+06 y1 = 0.5 y2 = -3");

  // Leaving without a button forgets the zone.
  x.moveTo(1270, 1010);
  ASSERT_TRUE(ox3::test::gtkPumpUntil([&] { return plot->mousePosition == mouse_position_none; }));
}

// The framework pointer kind each plot pointer gives the widget; the ruler
// pointer follows the ruler type, the crosshair the white background. A
// kind of 12 or more is recorded but applies no pointer.
TEST_F(singlePlotMouseWallClockTest, EachPointerGivesItsFrameworkPointer) {
  struct pointerCase {
    cursor_type pointer;
    unsigned rulerType;
    bool white;
    unsigned framework;
  };
  const pointerCase cases[] = {
      {plot_cursor_arrow, 1, false, 1},    {plot_cursor_crosshair, 1, false, 9}, {plot_cursor_crosshair, 1, true, 10},
      {plot_cursor_ruler, 2, false, 4},    {plot_cursor_ruler, 3, false, 3},     {plot_cursor_ruler, 5, false, 3},
      {plot_cursor_ruler, 1, false, 2},    {plot_cursor_ruler, 4, false, 2},     {plot_cursor_ruler, 0, false, 2},
      {plot_cursor_ruler_x, 1, false, 2},  {plot_cursor_scroll_x, 1, false, 2},  {plot_cursor_ruler_y, 1, false, 3},
      {plot_cursor_scroll_y, 1, false, 3}, {plot_cursor_hand, 1, false, 7},      {cursor_type(9), 1, false, 5},
      {cursor_type(10), 1, false, 6},      {plot_cursor_pencil, 1, false, 8},
  };
  for (const pointerCase& c : cases) {
    configuration.lastWhiteBackground = c.white;
    plot->plotCursor = cursor_type(0);
    plot->setPlotCursor(plot, c.pointer, c.rulerType);
    EXPECT_EQ(plot->plotCursor, c.pointer);
    EXPECT_EQ(static_cast<unsigned>(plot->getCursor()), c.framework) << c.pointer << " " << c.rulerType;
  }
  configuration.lastWhiteBackground = false;
  plot->setPlotCursor(plot, cursor_type(12), 1);
  EXPECT_EQ(plot->plotCursor, cursor_type(12));
  EXPECT_EQ(static_cast<unsigned>(plot->getCursor()), 8u) << "the pencil stays";
}

TEST_F(singlePlotMouseWallClockTest, ZonesFollowTheAxisLinesAndTheButtonBar) {
  plot->setYAxisPositions(true);
  const int l = left(), b = bottom(), y1 = plot->y1Axis.axisPosition;
  ASSERT_LT(y1, l);
  struct cZone {
    int x, y;
    mouse_position_type zone;
  };
  const std::vector<cZone> cases = {
      {l + 50, b + 50, mouse_position_plot},
      {l - 10, b, mouse_position_x_axis},      // on the line, left of the plot area
      {l - 10, b - 1, mouse_position_corner},  // one lower
      {l + 10, b - 1, mouse_position_x_axis},
      {l, b + 20, mouse_position_y2_axis},  // the plot's left edge belongs to the axis
      {y1 + 1, b + 20, mouse_position_y2_axis},
      {y1, b + 20, mouse_position_y1_axis},
  };
  for (const cZone& c : cases) {
    moveTo(c.x, c.y);
    EXPECT_EQ(plot->mousePosition, c.zone) << c.x << "," << c.y;
  }
  // The unzoom button is the first left of the right margin's 2 columns.
  moveTo(width - 2 - 7, height - 5);
  EXPECT_EQ(plot->mousePosition, mouse_position_button_unzoom);
  EXPECT_EQ(plot->getToolTipText(), std::string("Unzoom"));
  EXPECT_EQ(plot->plotCursor, plot_cursor_arrow);
  plot->flagTrashButton = true;
  configuration.useGraphInsteadOfPlot = true;
  moveTo(width - 2 - 7, height - 6);
  EXPECT_EQ(plot->mousePosition, mouse_position_button_clear);
  EXPECT_EQ(plot->getToolTipText(), std::string("Clear Graph"));
  moveTo(l + 50, b + 50);
  EXPECT_EQ(plot->plotCursor, plot_cursor_crosshair);
  // A tool-tip annotation mode draws with the pencil.
  plot->toolTipAnnotationType = static_cast<tooltip_annotation_type>(1);
  moveTo(l + 51, b + 50);
  EXPECT_EQ(plot->plotCursor, plot_cursor_pencil);
}

TEST_F(singlePlotMouseWallClockTest, CurveDragStartsOnlyBeyondTheDistanceAndOutlinesStayInside) {
  const int l = left(), b = bottom();
  struct cStep {
    int dx, dy;
    bool stillZoomBox;
  };
  for (const cStep& s : std::vector<cStep>{{4, 4, true}, {-4, 0, true}, {5, 0, false}, {0, -5, false}}) {
    moveTo(200, 150);
    plot->zoomBoxX0 = 200, plot->zoomBoxY0 = 150;
    plot->flagCurvePressed = 1;
    plot->flagZoomBoxPending = true;
    moveTo(200 + s.dx, 150 + s.dy, true);
    EXPECT_EQ(plot->flagZoomBoxPending, s.stillZoomBox) << s.dx << "," << s.dy;
    if (s.stillZoomBox) {
      EXPECT_EQ(plot->zoomBoxX1, 200 + s.dx);
    }
  }
  // A right drag past the distance drops the deferred menu.
  moveTo(200, 150);
  plot->zoomBoxX0 = 200, plot->zoomBoxY0 = 150;
  plot->flagCurvePressed = 1;
  plot->scheduledOperation = scheduled_right_button;
  moveTo(200, 156, false, true);
  EXPECT_EQ(plot->scheduledOperation, scheduled_none);
  plot->flagCurvePressed = 0;

  // An annotation outline at the plot's left edge does not go further left,
  // nor a curve annotation below the x axis line.
  plot->flagZoomBoxPending = false;
  moveTo(l + 20, b + 20);
  plot->mousePosition = mouse_position_curve_annotation;
  plot->moveBoxActive = true;
  plot->zoomBoxX0 = l + 2, plot->zoomBoxY0 = b + 1, plot->zoomBoxX1 = l + 60, plot->zoomBoxY1 = b + 40;
  moveTo(l + 10, b + 12, true);
  EXPECT_EQ(plot->zoomBoxX0, l);
  EXPECT_EQ(plot->zoomBoxX1, l + 58);
  EXPECT_EQ(plot->zoomBoxY0, b);
  EXPECT_EQ(plot->zoomBoxY1, b + 39);
  plot->moveBoxActive = false;
}

TEST_F(singlePlotMouseWallClockTest, QueuedMotionIsReplayedOnceByItsCommandEvent) {
  ox3::test::cXTestClient x;
  if (!x.valid()) GTEST_SKIP() << "no X display";
  ASSERT_TRUE(pointerTo(x, 300, 200));
  plot->mousePosition = mouse_position_none;
  page.calls.clear();
  plot->registerOnMotionEvent();
  EXPECT_TRUE(plot->flagMotionEventQueued);
  plot->registerOnMotionEvent();  // one at a time
  ASSERT_TRUE(ox3::test::gtkPumpUntil([&] { return !plot->flagMotionEventQueued; }));
  EXPECT_EQ(plot->mousePosition, mouse_position_plot);
  EXPECT_EQ(std::count_if(page.calls.begin(), page.calls.end(),
                          [](const std::string& c) { return c.rfind("cursor ", 0) == 0; }),
            1);
}

// Expected ruler columns from the pixel mapping, by numpy.
int singlePlotMouseColumn(int left, int width, double x) {
  const std::vector<double> v = ox3::test::pythonNumbers(
      "import numpy as np\nprint(int(np.trunc(" + std::to_string(left) + " + (" + std::to_string(x) + " - 0.0) * (" +
      std::to_string(width - left) + ") / 10.0)))\n");
  return v.empty() ? -1 : static_cast<int>(v[0]);
}

TEST_F(singlePlotMouseWallClockTest, RulersArePlacedGrabbedAndDraggedByTheMouse) {
  plot->setRulerType(4);
  const int l = left();
  // Commands: 50 % then 2.5, in states 0 and 2.
  plot->setRuler(50, true);
  EXPECT_EQ(plot->rulerStatus, ruler_status_fixed);
  EXPECT_EQ(plot->fixedRuler.xPixel, singlePlotMouseColumn(l, width, 5.0));
  plot->setRuler(2.5, false);
  EXPECT_EQ(plot->rulerStatus, ruler_status_both);
  EXPECT_EQ(plot->mouseRuler.xPixel, singlePlotMouseColumn(l, width, 2.5));
  double from = 0, to = 0;
  ASSERT_TRUE(plot->defineXIntervalFromRulers(from, to));
  EXPECT_NEAR(from, plot->xAxis.pixelToValue(plot->mouseRuler.xPixel), 1e-12);
  EXPECT_LT(from, to);

  // Near the fixed ruler (within 2 pixels) the press would grab it; the
  // left button then drags it; motion without a button lets it go.
  const int fx = plot->fixedRuler.xPixel;
  moveTo(fx + 2, 150);
  EXPECT_EQ(plot->rulerStatus, ruler_status_move_fixed);
  EXPECT_EQ(plot->plotCursor, plot_cursor_ruler_x);
  moveTo(fx + 40, 150, true);
  EXPECT_EQ(plot->fixedRuler.xPixel, fx + 40);
  moveTo(fx + 3 + 40 + 10, 150);
  EXPECT_EQ(plot->rulerStatus, ruler_status_both);
  EXPECT_FALSE(plot->flagRulersActive);
  EXPECT_TRUE(plot->flagRulersButton);

  // State 3 and a command: the mouse ruler goes, the fixed one moves.
  plot->setRuler(1.0, false);
  EXPECT_EQ(plot->rulerStatus, ruler_status_fixed);
  EXPECT_FALSE(plot->mouseRuler.flagActive);
  EXPECT_FALSE(plot->defineXIntervalFromRulers(from, to));

  // Rulers mode: the mouse ruler follows the mouse; off again keeps the
  // fixed ruler.
  plot->activateRulersImpl(true);
  EXPECT_TRUE(plot->flagNoRulersButton);
  moveTo(l + 100, 120);
  EXPECT_EQ(plot->mouseRuler.xPixel, l + 100);
  EXPECT_TRUE(plot->mouseRuler.flagActive);
  plot->activateRulersImpl(false);
  EXPECT_FALSE(plot->mouseRuler.flagActive);
  EXPECT_TRUE(plot->fixedRuler.flagActive);
  EXPECT_EQ(plot->rulerStatus, ruler_status_fixed);
  // Clearing: both go, state 0.
  plot->clearRulers();
  EXPECT_FALSE(plot->fixedRuler.flagActive);
  EXPECT_EQ(plot->rulerStatus, ruler_status_none);
  // In rulers mode from state 0 the first motion shows the mouse ruler.
  plot->activateRulersImpl(true);
  plot->rulerStatus = ruler_status_none;
  moveTo(l + 30, 100);
  EXPECT_EQ(plot->rulerStatus, ruler_status_mouse);
}

}  // namespace
