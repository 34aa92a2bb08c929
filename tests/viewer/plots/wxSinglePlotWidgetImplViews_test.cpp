#include <gtest/gtest.h>

#include <cmath>
#include <limits>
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

// A shown plot of 500 x 300 pixels in its own top window, on a page that
// records its call-backs.
class singlePlotViewsWallClockTest : public ox3::test::shownSinglePlotFixture<500, 300> {
 protected:
  void SetUp() override {
    ox3::test::plotDrawingFixture::SetUp();
    if (IsSkipped()) return;
    showPlot("Views plot");
    if (HasFatalFailure()) return;
    guiRoot().setLoggerCallBack(&sink);
    page.calls.clear();
  }
  void TearDown() override {
    guiRoot().setLoggerCallBack(nullptr);
    shownSinglePlotFixture::TearDown();
  }
  void view(double& x0, double& x1, double& y0, double& y1) const {
    x0 = plot->xAxis.minValue;
    x1 = plot->xAxis.maxValue;
    y0 = plot->y1Axis.minValue;
    y1 = plot->y1Axis.maxValue;
  }
};

TEST_F(singlePlotViewsWallClockTest, FitRefusesAndReportsAndUnzoomAddsItsMargins) {
  ASSERT_TRUE(plot->fit(0, 10, 0, 5, 0, 1, false));
  EXPECT_DOUBLE_EQ(plot->xAxis.pixelPerValue, (width - left()) / 10.0);
  EXPECT_DOUBLE_EQ(plot->y1Axis.pixelPerValue, (height - bottom()) / 5.0);
  const size_t views = plot->viewPorts.size();

  // Refusals leave the view and say why when asked.
  const std::vector<std::vector<double>> refused = {
      {0, 10, 1, 1 + 1e-41}, {0, 1e100, 0, 5}, {-1e101, 10, 0, 5}, {0, 10, 0, -1e100}};
  for (const auto& v : refused) {
    sink.messages.clear();
    page.calls.clear();
    EXPECT_FALSE(plot->fitPrintMessage(v[0], v[1], v[2], v[3], 0, 1, true, true)) << v[1] << " " << v[3];
    EXPECT_TRUE(sink.has(5, "Maximum zoom range reached.")) << sink.all();
    EXPECT_EQ(page.calls, (std::vector<std::string>{"status 3 Maximum zoom range reached."}));
    EXPECT_DOUBLE_EQ(plot->xAxis.maxValue, 10.0);
    EXPECT_DOUBLE_EQ(plot->y1Axis.maxValue, 5.0);
  }
  // The view shown already: accepted, reported, not recorded.
  sink.messages.clear();
  EXPECT_TRUE(plot->fitPrintMessage(0, 10, 0, 5, 0, 1, true, true));
  EXPECT_TRUE(sink.has(5, "Maximum zoom range reached."));
  EXPECT_EQ(plot->viewPorts.size(), views);
  // A linear x range narrower than 1e-40 keeps x without refusing.
  EXPECT_TRUE(plot->fit(3, 3, 0, 6, 0, 1, true));
  EXPECT_DOUBLE_EQ(plot->xAxis.minValue, 0.0);
  EXPECT_DOUBLE_EQ(plot->y1Axis.maxValue, 6.0);
  EXPECT_EQ(plot->viewPorts.size(), views + 1);

  // Margins of 3 % below, then above the widened range.
  plot->setBoundingBox(0, 100, 0, 10, 0, 1);
  plot->unzoomY(-1, 101.01, true);
  EXPECT_DOUBLE_EQ(plot->xAxis.minValue, -1);
  EXPECT_NEAR(plot->y1Axis.minValue, -0.3, 1e-12);
  EXPECT_NEAR(plot->y1Axis.maxValue, 10.309, 1e-12);
  // unzoomY() turns a flat range at 5 into 4.995 ... 5.005 first, so the
  // curve stands in the middle, and keeps x.
  plot->setBoundingBox(0, 100, 5, 5, 0, 1);
  plot->unzoomY();
  EXPECT_NEAR(plot->y1Axis.minValue, 4.995 - 0.01 * 0.03, 1e-12);
  EXPECT_NEAR(plot->y1Axis.maxValue, 5.005 + (5.005 - 4.9947) * 0.03, 1e-12);
  EXPECT_DOUBLE_EQ(plot->xAxis.minValue, -1);
  // fixBBoxValues widens about the middle, and relatively for large values.
  double a = 5, b = 5;
  plot->fixBBoxValues(a, b);
  EXPECT_DOUBLE_EQ(a, 5 - 1e-10);
  EXPECT_DOUBLE_EQ(b, 5 + 1e-10);
  a = b = 1e20;
  plot->fixBBoxValues(a, b);
  EXPECT_DOUBLE_EQ(a, 1e20 * 0.9999999999);
  EXPECT_DOUBLE_EQ(b, 1e20 * 1.0000000001);

  // Values given as percentages of the data; NaN keeps an axis.
  plot->setBoundingBox(0, 100, 0, 10, 0, 1);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  plot->zoomToBox(std::vector<double>{25, 50, nan, nan, 0, 100}, true, true);
  EXPECT_DOUBLE_EQ(plot->xAxis.minValue, 25);
  EXPECT_DOUBLE_EQ(plot->xAxis.maxValue, 50);
  EXPECT_NEAR(plot->y1Axis.maxValue, 5.005309, 1e-12);  // the y view of the unzoomY() above
  plot->zoomToBox(std::vector<double>{8, 2, 9, 1, 0, 1}, false, false);  // pairs put in order
  EXPECT_DOUBLE_EQ(plot->xAxis.minValue, 2);
  EXPECT_DOUBLE_EQ(plot->y1Axis.maxValue, 9);
  // A flat curve at 1900 stands in the middle of a range its ticks can
  // label; one at 0 gets -1 ... 1.
  struct {
    double value, low, high;
  } flat[] = {{1900, 1898.1, 1901.9}, {-5, -5.005, -4.995}, {0, -1, 1}, {1e-9, 0.999e-9, 1.001e-9}};
  for (const auto& c : flat) {
    double lo = c.value, hi = c.value;
    plot->fixFlatYValues(lo, hi);
    EXPECT_NEAR(lo, c.low, std::fabs(c.low) * 1e-12 + 1e-15) << c.value;
    EXPECT_NEAR(hi, c.high, std::fabs(c.high) * 1e-12 + 1e-15) << c.value;
    plot->setBoundingBox(0, 100, c.value, c.value, 0, 1);
    plot->unzoomY(0, 100, false);
    EXPECT_NEAR((plot->y1Axis.minValue + plot->y1Axis.maxValue) / 2, c.value, (c.high - c.low) * 0.05) << c.value;
    EXPECT_GT(plot->y1Axis.maxValue - plot->y1Axis.minValue, (c.high - c.low)) << c.value;
  }
  double s = 7, e = 7;
  EXPECT_FALSE(plot->defineXIntervalFromBoundingBox(s, e));  // no curves
  EXPECT_EQ(s, 7);
}

// Pixels of a box on the axes as fitted, mapped by numpy.
std::vector<double> singlePlotViewsBoxValues(const std::string& view, int left, int right, int bottom, int top,
                                             const std::string& pixels) {
  return ox3::test::pythonNumbers(
      "import numpy as np\n"
      "x0, x1, y0, y1 = " + view + "\n"
      "L, D, B, H = " + std::to_string(left) + ", " + std::to_string(right) + ", " + std::to_string(bottom) + ", " +
      std::to_string(top) + "\n"
      "px, py = np.array(" + pixels + ", dtype=float)\n"
      "xs = x0 + (np.sort(px) - L) * (x1 - x0) / (D - L)\n"
      "ys = y0 + (np.sort(py) - B) * (y1 - y0) / (H - B)\n"
      "print(xs[0], xs[1], ys[0], ys[1])\n");
}

TEST_F(singlePlotViewsWallClockTest, UnzoomWidensByAHundredthAndZoomKeepsTheMiddleValue) {
  // Linear x: 1 % of the range left, then 1 % of the widened range right.
  plot->setBoundingBox(0, 100, 0, 10, 0, 1);
  plot->unzoom(true);
  EXPECT_NEAR(plot->xAxis.minValue, -1.0, 1e-12);
  EXPECT_NEAR(plot->xAxis.maxValue, 101.01, 1e-12);
  EXPECT_NEAR(plot->y1Axis.minValue, -0.3, 1e-12);
  EXPECT_NEAR(plot->y1Axis.maxValue, 10.309, 1e-12);
  // One point in x: 2e-10 wide about it before the margins.
  plot->setBoundingBox(5, 5, 0, 10, 0, 1);
  plot->unzoom(true);
  EXPECT_NEAR(plot->xAxis.minValue, 5 - 1e-10 - 2e-12, 1e-14);
  EXPECT_NEAR(plot->xAxis.maxValue, 5 + 1e-10 + 2.02e-12, 1e-14);
  // A logarithmic x axis widens in decades; a start at 0 becomes 1e-15.
  plot->xAxis.flagLogarithmic = true;
  plot->setBoundingBox(1, 1000, 0, 10, 0, 1);
  plot->unzoom(true);
  EXPECT_NEAR(std::log10(plot->xAxis.minValue), -0.03, 1e-9);
  EXPECT_NEAR(std::log10(plot->xAxis.maxValue), 3.0303, 1e-9);
  plot->setBoundingBox(0, 1000, 0, 10, 0, 1);
  plot->unzoom(true);
  EXPECT_EQ(plot->xAxis.boundingBoxMin, 1e-15);
  EXPECT_NEAR(std::log10(plot->xAxis.minValue), -15 - 0.18, 1e-9);
  plot->xAxis.flagLogarithmic = false;

  // Zooming in one step about the widget's middle pixel keeps the value
  // under it (numpy maps the pixel).
  ASSERT_TRUE(plot->fit(0, 100, 0, 10, 0, 1, false));
  const double f = configuration.zoomFactor;
  const std::vector<double> expected = ox3::test::pythonNumbers(
      "import numpy as np\n"
      "L, D, f = " + std::to_string(left()) + ", " + std::to_string(width) + ", " + std::to_string(f) + "\n"
      "c = (D // 2 - L) * 100.0 / (D - L)\n"
      "print(c + (0 - c) * f, c + (100 - c) * f)\n");
  ASSERT_EQ(expected.size(), 2u);
  plot->mousePosition = mouse_position_none;
  sink.messages.clear();
  plot->zoomIn(1);
  EXPECT_NEAR(plot->xAxis.minValue, expected[0], 1e-9);
  EXPECT_NEAR(plot->xAxis.maxValue, expected[1], 1e-9);
  EXPECT_TRUE(sink.messages.empty()) << sink.all();

  // A zoom out that every power of the factor would take past 1e100 is
  // not made, and said so.
  ASSERT_TRUE(plot->fit(0, 9.5e99, 0, 10, 0, 1, false));
  page.calls.clear();
  plot->zoomOutX(1);
  EXPECT_EQ(plot->xAxis.maxValue, 9.5e99);
  EXPECT_TRUE(sink.has(5, "Maximum zoom range reached.")) << sink.all();
  sink.messages.clear();

  // A zoom in that even half a step would take below the smallest span is
  // not made, and said so.
  ASSERT_TRUE(plot->fit(0, 1.02e-40, 0, 10, 0, 1, false));
  page.calls.clear();
  plot->zoomX(1);
  EXPECT_EQ(plot->xAxis.maxValue, 1.02e-40);
  EXPECT_TRUE(sink.has(5, "Maximum zoom range reached.")) << sink.all();
  EXPECT_EQ(page.calls, (std::vector<std::string>{"status 3 Maximum zoom range reached."}));
}

TEST_F(singlePlotViewsWallClockTest, ZoomBoxTakesItsCornerFromTheRealPointer) {
  ox3::test::cXTestClient x;
  if (!x.valid()) GTEST_SKIP() << "no X display";
  ASSERT_TRUE(plot->fit(0, 10, 0, 5, 0, 1, false));
  int sx = 0, sy = 0;
  plot->getWidgetScreenPosition(sx, sy);
  // Anchor where the mouse was; the moving corner is the pointer, put
  // there by XTEST (widget y downward).
  const int ax = 400, ay = 220, cx = 150, cy = 90;
  x.moveTo(sx + cx, sy + (height - cy));
  ox3::test::gtkPumpUntil([&] {
    int px = 0, py = 0;
    plot->getMousePositionOnWidget(px, py);
    return px == cx && py == height - cy;
  });
  plot->mouseX = ax;
  plot->mouseY = ay;
  const size_t views = plot->viewPorts.size();
  plot->setZoomBoxStyle(zoom_box_in);
  ASSERT_TRUE(plot->flagZoomBoxPending);
  EXPECT_EQ(plot->zoomBoxX1, cx);
  EXPECT_EQ(plot->zoomBoxY1, cy);
  EXPECT_EQ(plot->getZoomBoxStyle(), zoom_box_in);
  const std::vector<double> expected = singlePlotViewsBoxValues(
      "0, 10, 0, 5", left(), width, bottom(), height,
      "[[" + std::to_string(ax) + ", " + std::to_string(cx) + "], [" + std::to_string(ay) + ", " +
          std::to_string(cy) + "]]");
  ASSERT_EQ(expected.size(), 4u);
  EXPECT_TRUE(plot->zoomToBox());
  EXPECT_FALSE(plot->flagZoomBoxPending);
  EXPECT_EQ(plot->zoomBoxStyle, zoom_box_auto);
  double x0, x1, y0, y1;
  view(x0, x1, y0, y1);
  EXPECT_NEAR(x0, expected[0], 1e-9);
  EXPECT_NEAR(x1, expected[1], 1e-9);
  EXPECT_NEAR(y0, expected[2], 1e-9);
  EXPECT_NEAR(y1, expected[3], 1e-9);
  EXPECT_EQ(plot->viewPorts.size(), views + 1);

  // Zooming out puts the present view into the box: the box's pixels then
  // show the former view's ends.
  configuration.zoomOutWithZoomBox = true;
  plot->zoomBoxX0 = 300, plot->zoomBoxY0 = 100, plot->zoomBoxX1 = 200, plot->zoomBoxY1 = 200;
  plot->flagZoomBoxPending = true;
  ASSERT_EQ(plot->getZoomBoxStyle(), zoom_box_out);
  EXPECT_TRUE(plot->zoomToBox());
  EXPECT_NEAR(plot->xAxis.pixelToValue(200), x0, 1e-9 * (x1 - x0));
  EXPECT_NEAR(plot->xAxis.pixelToValue(300), x1, 1e-9 * (x1 - x0));
  EXPECT_NEAR(plot->y1Axis.pixelToValue(100), y0, 1e-9 * (y1 - y0));
  EXPECT_NEAR(plot->y1Axis.pixelToValue(200), y1, 1e-9 * (y1 - y0));
  configuration.zoomOutWithZoomBox = false;

  // A box of at most 6 pixels each way changes nothing.
  plot->zoomBoxX0 = 300, plot->zoomBoxY0 = 100, plot->zoomBoxX1 = 306, plot->zoomBoxY1 = 94;
  plot->flagZoomBoxPending = true;
  const double before = plot->xAxis.minValue;
  EXPECT_FALSE(plot->zoomToBox());
  EXPECT_EQ(plot->xAxis.minValue, before);
}

TEST_F(singlePlotViewsWallClockTest, ZoomBoxKindFollowsWhereAndHowItIsDragged) {
  const int l = left(), b = bottom();
  struct cCase {
    int ax, ay, cx, cy;
    bool out, second;
    zoom_box_type requested, expected;
  };
  const int y0 = plot->y1Axis.axisPosition;
  const std::vector<cCase> cases = {
      {300, 100, 200, 200, false, false, zoom_box_auto, zoom_box_in},  // backwards still zooms in
      {300, 100, 200, 200, true, false, zoom_box_auto, zoom_box_out},
      {300, 100, 200, 103, true, false, zoom_box_auto, zoom_box_out_x},
      {300, 100, 306, 94, false, false, zoom_box_auto, zoom_box_none},
      {300, 100, 303, 200, false, false, zoom_box_auto, zoom_box_y0},
      {300, 100, 303, 200, false, true, zoom_box_auto, zoom_box_y},
      {300, b - 5, 350, b - 5, false, false, zoom_box_auto, zoom_box_x},
      {y0 - 5, 100, y0 - 5, 200, false, false, zoom_box_auto, zoom_box_y0},
      {l - 5, b - 5, 400, 200, false, false, zoom_box_in, zoom_box_none},  // lower-left corner
      {300, 100, 200, 200, false, false, zoom_box_auto_inverted, zoom_box_out},
      {300, 100, 303, 200, false, false, zoom_box_out_y, zoom_box_out_y},
  };
  for (const cCase& c : cases) {
    configuration.zoomOutWithZoomBox = c.out;
    plot->y2Axis.flagUsed = c.second;
    plot->zoomBoxX0 = c.ax, plot->zoomBoxY0 = c.ay, plot->zoomBoxX1 = c.cx, plot->zoomBoxY1 = c.cy;
    plot->zoomBoxStyle = c.requested;
    EXPECT_EQ(plot->getZoomBoxStyle(), c.expected) << c.ax << "," << c.ay << " -> " << c.cx << "," << c.cy;
  }
  configuration.zoomOutWithZoomBox = false;
  // Between the first y axis and the plot area: the second y axis.
  plot->setYAxisPositions(true);
  ASSERT_LT(plot->y1Axis.axisPosition, plot->y2Axis.axisPosition);
  plot->zoomBoxX0 = plot->zoomBoxX1 = plot->y2Axis.axisPosition - 5;
  plot->zoomBoxY0 = 200, plot->zoomBoxY1 = 100;
  plot->zoomBoxStyle = zoom_box_auto;
  EXPECT_EQ(plot->getZoomBoxStyle(), zoom_box_y1);
  plot->setYAxisPositions(false);
  EXPECT_FALSE(plot->y2Axis.flagUsed);
  // From the plot area the kinds cycle in, x, first y, out ... and back.
  plot->zoomBoxX0 = 300, plot->zoomBoxY0 = 100, plot->zoomBoxX1 = 200, plot->zoomBoxY1 = 200;
  plot->zoomBoxStyle = zoom_box_in;
  plot->flagZoomBoxPending = true;
  std::vector<unsigned> cycle;
  for (int i = 0; i < 7; ++i) {
    plot->incrementZoomBoxStyle();
    cycle.push_back(plot->zoomBoxStyle);
  }
  // Without a second y axis its kinds are skipped.
  EXPECT_EQ(cycle, (std::vector<unsigned>{5, 9, 4, 6, 10, 3, 5}));
  plot->setZoomBoxStyle(zoom_box_auto);
  EXPECT_FALSE(plot->flagZoomBoxPending);
}

TEST_F(singlePlotViewsWallClockTest, WheelBurstsOverZonesAndTheHandedOnView) {
  ASSERT_TRUE(plot->fit(0, 10, 0, 5, 0, 1, false));
  const double f = configuration.zoomFactor;
  plot->mousePosition = mouse_position_plot;
  plot->mouseX = (left() + width) / 2;
  plot->mouseY = (bottom() + height) / 2;
  size_t views = plot->viewPorts.size();
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(plot->handleMouseWheel(120));
  ASSERT_TRUE(ox3::test::gtkPumpUntil([&] { return plot->scheduledOperation == scheduled_none; }));
  EXPECT_EQ(plot->viewPorts.size(), views + 1);
  EXPECT_NEAR(plot->xAxis.maxValue - plot->xAxis.minValue, 10 * std::pow(f, 5), 1e-9);
  EXPECT_NEAR(plot->y1Axis.maxValue - plot->y1Axis.minValue, 5 * std::pow(f, 5), 1e-9);

  // Up then down restarts the count: one step out runs.
  const double span = plot->xAxis.maxValue - plot->xAxis.minValue;
  plot->handleMouseWheel(120);
  plot->handleMouseWheel(-120);
  ASSERT_TRUE(ox3::test::gtkPumpUntil([&] { return plot->scheduledOperation == scheduled_none; }));
  EXPECT_NEAR(plot->xAxis.maxValue - plot->xAxis.minValue, span / f, 1e-9);

  // Down over the x scroll bar: 30 pixels towards larger x.
  ASSERT_TRUE(plot->fit(0, 10, 0, 5, 0, 1, false));
  page.calls.clear();
  plot->mousePosition = mouse_position_x_scroll_bar;
  EXPECT_TRUE(plot->handleMouseWheel(-120));
  ASSERT_TRUE(ox3::test::gtkPumpUntil([&] { return plot->scheduledOperation == scheduled_none; }));
  EXPECT_NEAR(plot->xAxis.minValue, 30 * 10.0 / (width - left()), 1e-9);
  // Up over the first y scroll bar: the first y view 30 pixels up.
  plot->mousePosition = mouse_position_y1_scroll_bar;
  plot->handleMouseWheel(120);
  ASSERT_TRUE(ox3::test::gtkPumpUntil([&] { return plot->scheduledOperation == scheduled_none; }));
  EXPECT_NEAR(plot->y1Axis.minValue, 30 * 5.0 / (height - bottom()), 1e-9);
  plot->mousePosition = mouse_position_none;
  EXPECT_FALSE(plot->handleMouseWheel(120));

  // A received view is installed and not handed on.
  analogPlotVirtual::cScrollInfo info;
  info.flagTakeXView = true;
  info.xView.minValue = 100;
  info.xView.maxValue = 200;
  info.xView.pixelPerValue = 4.4;
  info.xView.valuePerPixel = 1 / 4.4;
  info.xView.originPixel = left();
  info.xView.axisPosition = bottom();
  page.calls.clear();
  plot->sync(info, false);
  EXPECT_EQ(plot->xAxis.minValue, 100);
  EXPECT_EQ(plot->xAxis.maxValue, 200);
  EXPECT_DOUBLE_EQ(plot->y1Axis.maxValue, 5.0 + 30 * 5.0 / (height - bottom()));
  // Step-wise scrolls need a step.
  configuration.scrollStep = 0;
  plot->scrollLeft();
  plot->moveRight();
  EXPECT_EQ(plot->xAxis.minValue, 100);
  configuration.scrollStep = 30;
  plot->scrollY1(30, false);
  EXPECT_FALSE(plot->y2Axis.flagUsed);
}

TEST_F(singlePlotViewsWallClockTest, AutoScrollTicksMoveATenthOfThePointerDistance) {
  ASSERT_TRUE(plot->fit(0, 10, 0, 5, 0, 1, false));
  const double perPixel = 10.0 / (width - left());
  plot->mousePosition = mouse_position_plot;
  plot->enableMouseAutoScroll(true, 300, 150);
  EXPECT_TRUE(plot->flagMouseAutoScroll);
  plot->stopTimer(wxSinglePlotWidgetImpl::timerMouseAutoScroll);  // ticks driven by hand
  const size_t views = plot->viewPorts.size();
  plot->mouseX = 205;  // 95 pixels left: 9 pixels per tick
  plot->mouseY = 150;
  plot->mouseAutoScroll();
  EXPECT_NEAR(plot->xAxis.minValue, 9 * perPixel, 1e-9);
  EXPECT_EQ(plot->autoScrollDirection, 1);
  EXPECT_EQ(plot->viewPorts.size(), views + 1);
  plot->mouseAutoScroll();
  EXPECT_NEAR(plot->xAxis.minValue, 18 * perPixel, 1e-9);
  EXPECT_EQ(plot->viewPorts.size(), views + 1);
  // A tie moves x only; within 9 pixels nothing moves.
  plot->mouseX = 350;
  plot->mouseY = 200;
  const double y0 = plot->y1Axis.minValue;
  plot->mouseAutoScroll();
  EXPECT_EQ(plot->autoScrollDirection, 2);
  EXPECT_NEAR(plot->xAxis.minValue, 13 * perPixel, 1e-9);
  EXPECT_EQ(plot->y1Axis.minValue, y0);
  plot->mouseX = 291;
  plot->mouseY = 159;
  plot->mouseAutoScroll();
  EXPECT_EQ(plot->autoScrollDirection, 0);
  EXPECT_NEAR(plot->xAxis.minValue, 13 * perPixel, 1e-9);
  plot->enableMouseAutoScroll(false, 0, 0);
  EXPECT_FALSE(plot->flagMouseAutoScroll);
}

TEST_F(singlePlotViewsWallClockTest, SlidingWindowFollowsDataAndItsPauseAlwaysEnds) {
  ASSERT_TRUE(plot->fit(0, 1, 0, 1, 0, 1, false));
  plot->setBoundingBox(0, 100, 0, 1, 0, 1);
  plot->defineSlidingWindow(0, 10);
  EXPECT_TRUE(plot->flagSlidingWindow);
  EXPECT_DOUBLE_EQ(plot->xAxis.minValue, 95);
  EXPECT_DOUBLE_EQ(plot->xAxis.maxValue, 105);
  plot->setBoundingBox(0, 3, 0, 1, 0, 1);
  EXPECT_TRUE(plot->zoomToSlidingWindow(true));
  EXPECT_DOUBLE_EQ(plot->xAxis.minValue, 0);
  EXPECT_DOUBLE_EQ(plot->xAxis.maxValue, 10);
  EXPECT_FALSE(plot->zoomToSlidingWindow(false));  // data inside the window

  // A negative or undefined timeout pauses for no time at all; a huge one
  // stays bounded and keeps the window still.
  for (double timeout : {-5.0, std::numeric_limits<double>::quiet_NaN()}) {
    wxZeruZarurereAction action;
    action.doubleArguments = {timeout, 10.0};
    plot->defineSlidingWindow(action);
    ASSERT_TRUE(plot->flagSlidingWindow);
    plot->zoomUserActionPerformed();
    EXPECT_TRUE(plot->flagSlidingWindowUserZoom);
    EXPECT_TRUE(ox3::test::gtkPumpUntil([&] { return !plot->flagSlidingWindowUserZoom; }, 2000)) << timeout;
    EXPECT_FALSE(plot->flagSlidingWindowSuspended);
  }
  plot->defineSlidingWindow(1e12, 10);
  plot->zoomUserActionPerformed();
  plot->setBoundingBox(0, 500, 0, 1, 0, 1);
  ox3::test::gtkPumpFor(100);
  EXPECT_TRUE(plot->flagSlidingWindowUserZoom);
  EXPECT_FALSE(plot->zoomToSlidingWindow(true));
  EXPECT_DOUBLE_EQ(plot->xAxis.maxValue, 10);
  plot->setFlagSlidingWindowUserZoomAction(false);
  EXPECT_FALSE(plot->flagSlidingWindowSuspended);
  EXPECT_TRUE(plot->zoomToSlidingWindow(false));
  EXPECT_DOUBLE_EQ(plot->xAxis.minValue, 495);
  // The data's end falls left of the window (curves replaced by shorter
  // ones): the window follows it.
  plot->setBoundingBox(0, 200, 0, 1, 0, 1);
  EXPECT_TRUE(plot->zoomToSlidingWindow(false));
  EXPECT_DOUBLE_EQ(plot->xAxis.minValue, 195);
  EXPECT_DOUBLE_EQ(plot->xAxis.maxValue, 205);
  plot->setBoundingBox(0, 500, 0, 1, 0, 1);
  EXPECT_TRUE(plot->zoomToSlidingWindow(false));
  // A width of 0 switches the window off and keeps the view.
  plot->defineSlidingWindow(0, 0);
  EXPECT_FALSE(plot->flagSlidingWindow);
  plot->setBoundingBox(0, 900, 0, 1, 0, 1);
  EXPECT_FALSE(plot->zoomToSlidingWindow(true));
  EXPECT_DOUBLE_EQ(plot->xAxis.minValue, 495);
}

TEST_F(singlePlotViewsWallClockTest, AxisTitlesGridsScaleFactorsAndLegendPanels) {
  plot->editAxisLabel(" time\r\n axis ", "", "");
  EXPECT_EQ(static_cast<const std::string&>(plot->xAxisLabel), "time  axis");
  EXPECT_EQ(plot->xAxis.axisPosition, 40);
  EXPECT_EQ(plot->y1Axis.originPixel, 40);
  plot->editAxisLabel("", "", "");
  EXPECT_EQ(plot->xAxis.axisPosition, 30);
  plot->editAxisLabel("", "volts", "");
  EXPECT_GT(plot->y1LabelBitmap.getWidth(), 0);
  unsigned axis = 9;
  int h = plot->y1LabelBitmap.getHeight();
  EXPECT_TRUE(plot->checkAxisLabelWasHit(1, (height - bottom()) / 2, axis));
  EXPECT_EQ(axis, 1u);
  EXPECT_FALSE(plot->checkAxisLabelWasHit(1, (height - bottom() - h) / 2 - 5, axis));

  // The second axis keeps its band when pages align plot areas.
  int position = 10;
  const int own = plot->y2Axis.axisPosition;
  plot->synchronizeY1AxisPosition(position);
  EXPECT_EQ(position, own);
  position = own + 40;
  plot->synchronizeY1AxisPosition(position);
  EXPECT_EQ(plot->y2Axis.axisPosition, own + 40);
  EXPECT_EQ(plot->y1Axis.axisPosition, own + 40);
  EXPECT_EQ(plot->xAxis.originPixel, own + 40);

  plot->gridFlags.assign(9, false);
  plot->setGridFlag(true, 4);
  EXPECT_TRUE(plot->gridFlags[4]);
  plot->y1FineGrid(true);
  EXPECT_TRUE(plot->gridFlags[8]);

  // Unit prefixes go only to axes of a matching unit.
  plot->y1Axis.setDataUnitIdentifier(static_cast<int>(ox3::curvePlotDataType::stringToUnit("V")));
  wxZeruZarurereAction action;
  action.stringArguments = {"V"};
  action.doubleArguments = {0.001};
  plot->setAxisScaleFactor(action);
  EXPECT_DOUBLE_EQ(plot->y1Axis.labelScaleFactor, 1000);
  EXPECT_EQ(plot->y1Axis.label, "mV");
  EXPECT_TRUE(plot->y1Axis.flagLabelFixed);
  EXPECT_DOUBLE_EQ(plot->xAxis.labelScaleFactor, 1);
  action.doubleArguments = {0.0};
  plot->setAxisScaleFactor(action);
  EXPECT_FALSE(plot->y1Axis.flagLabelFixed);

  // Side panels: 30 % of the width, at most 300 pixels.
  plot->legend.legendType = 4;
  plot->defineLegendSize(803, 300);
  EXPECT_EQ(plot->legend.width, 238);
  plot->defineLegendSize(1100, 300);
  EXPECT_EQ(plot->legend.width, 298);
  EXPECT_FALSE(plot->enableLogXAxis(true));  // no curves
  plot->showLegend(true);
  EXPECT_FALSE(plot->flagLegendButton || plot->flagRulersButton || plot->flagNoRulersButton);
}

}  // namespace
