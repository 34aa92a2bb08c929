/*
 * Drags curves with the real X pointer between two stacked plots of one analog page and checks
 * what each plot holds afterwards. The fixture splits the page, the tests fill both plots from a
 * transient run, and dragBetweenPlots turns a data point into pixels and plays press, walk and
 * release on it. The drop is handled in the GTK main loop, so the tests pump until the curve
 * counts change before they compare names, axes and views.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/gui/backend/xTestSupport.h"
#include "tests/viewer/plots/plotPagesTestSupport.h"
#include "viewer/plots/wxAnalogPlotDrawWidgetImpl.h"
#include "viewer/plots/wxSinglePlotWidgetImpl.h"
#include "viewer/shell/wxCurveListDataObject.h"

namespace {

using namespace ox3::test;

// An analog page split in two plots, curves from an ngspice transient run.
class analogPageDropWallClockTest : public plotPageFixture<wxAnalogPlotDrawWidgetImpl> {
 protected:
  void SetUp() override {
    plotPageFixture::SetUp();
    // A skip or fatal failure in the base SetUp only returns from that function, so it is checked
    // here before page is used.
    if (IsSkipped() || HasFatalFailure()) return;
    OX_SKIP_WITHOUT_NGSPICE();
    configuration.internalDndFormatName = wxCurveListDataObject::getInternalDndFormatStr(&configuration);
    page->createPlotWidget(800, 600, "plot 1");
    std::vector<std::string> names;
    ASSERT_TRUE(page->splitHorizontally("plot 2", false, names));
    settle();
    ASSERT_EQ(page->plotWindows.size(), 2u);
    upper = page->plotWindows.front();
    lower = page->plotWindows.back();
  }
  // Names come in the order of the plot's curve list, so back() is the curve added last.
  static std::vector<std::string> names(const wxSinglePlotWidgetImpl& plot) {
    std::vector<std::string> result;
    for (const auto& curve : plot.curves) result.push_back(curve.getCurveName(false, false));
    return result;
  }
  // The real pointer to (px, py upward) of the plot.
  void pointerTo(cXTestClient& x, wxSinglePlotWidgetImpl& plot, int px, int py) {
    // The plot's y counts upward from its bottom edge, the screen's downward: with h = 300 and py
    // = 100 the pointer goes to sy + 200.
    int sx = 0, sy = 0, w = 0, h = 0;
    plot.getWidgetScreenPosition(sx, sy);
    plot.getWidgetSize(w, h);
    x.moveTo(sx + px, sy + h - py);
    gtkPumpFor(30);
  }

  // Presses on the curve at (x, y) of the plot's first axis, walks over to
  // the other plot and lets go there.
  void dragBetweenPlots(cXTestClient& x, wxSinglePlotWidgetImpl& from, double xValue, double yValue, bool down) {
    const int px = static_cast<int>(from.xAxis.valueToPixel(xValue));
    const int py = static_cast<int>(from.y1Axis.valueToPixel(yValue));
    // Coming from two pixels beside the point makes sure that the last move is a real motion, even
    // if the pointer already rested on the curve.
    pointerTo(x, from, px + 2, py);
    gtkPumpFor(300);
    pointerTo(x, from, px, py);
    // The press must wait until the plot has taken notice of the pointer. A failed ASSERT leaves
    // only this helper, which is why the callers test HasFatalFailure.
    ASSERT_TRUE(gtkPumpUntil([&] { return from.mousePosition == singlePlotWidgetImpl::mouse_position_plot; }))
        << int(from.mousePosition);
    x.button(1, true);
    gtkPumpFor(60);
    int w = 0, h = 0;
    from.getWidgetSize(w, h);
    // The walk ends 150 pixels beyond the edge facing the other plot. With h = 300 and py = 200,
    // down gives -350 and ends at y = -150; up gives 250 and ends at y = 450.
    const int distance = down ? -(py + 150) : 150 + (h - py);
    // Multiplying before dividing keeps the whole distance: step 12 lands exactly on py +
    // distance, 36 pixels to the right of the press.
    for (int step = 1; step <= 12; ++step) pointerTo(x, from, px + step * 3, py + step * distance / 12);
    x.button(1, false);
  }

  wxSinglePlotWidgetImpl* upper = nullptr;
  wxSinglePlotWidgetImpl* lower = nullptr;
};

TEST_F(analogPageDropWallClockTest, ACurveDraggedToTheOtherPlotMovesAndUndoBringsItBack) {
  cXTestClient x;
  if (!x.valid()) GTEST_SKIP() << "no X display";
  ox3::cCurvePlotDataSection* tran = simulate(curvesTransientCircuit, "tran.raw");
  ASSERT_NE(tran, nullptr);
  plotCurve(*upper, tran, tran->findVariableIndex("v(in)"), red);
  plotCurve(*upper, tran, tran->findVariableIndex("v(out)"), blue);
  plotCurve(*lower, tran, tran->findVariableIndex("i(v1)"), red);
  settle();
  const std::vector<std::string> before = names(*upper);
  ASSERT_EQ(before.size(), 2u);
  // v(out) was plotted second, so it is entry 1; v(in) stays behind in the upper plot.
  const std::string moved = before[1];
  const std::vector<std::string> lowerBefore = names(*lower);
  EXPECT_TRUE(upper->getFlagAcceptsDrops());

  // Press on v(out) at 0.5 ms (1 - e^-0.5 from numpy), walk into the lower
  // plot and let go there.
  const std::vector<double> v = pythonNumbers("import numpy as np\nprint(repr(1 - np.exp(-0.5)))\n");
  ASSERT_EQ(v.size(), 1u);
  dragBetweenPlots(x, *upper, 5e-4, v[0], true);
  if (HasFatalFailure()) return;
  // Arrival and removal are waited for separately, because the lower plot's count alone would not
  // tell a move from a copy.
  ASSERT_TRUE(gtkPumpUntil([&] { return lower->curves.size() == lowerBefore.size() + 1; }))
      << "upper " << upper->curves.size() << " lower " << lower->curves.size();
  ASSERT_TRUE(gtkPumpUntil([&] { return upper->curves.size() == 1; }));
  EXPECT_EQ(names(*upper), std::vector<std::string>{before[0]});
  EXPECT_EQ(names(*lower).back(), moved);

  upper->performUndoAction();
  // The whole list is compared, so undo has to restore the curve's place as well as its presence.
  EXPECT_EQ(names(*upper), before);
}

TEST_F(analogPageDropWallClockTest, ACurrentDroppedOnAVoltagePlotTakesTheSecondAxisAndShows) {
  cXTestClient x;
  if (!x.valid()) GTEST_SKIP() << "no X display";
  ox3::cCurvePlotDataSection* tran = simulate(curvesTransientCircuit, "tran.raw");
  ASSERT_NE(tran, nullptr);
  plotCurve(*upper, tran, tran->findVariableIndex("v(out)"), blue);
  plotCurve(*lower, tran, tran->findVariableIndex("i(v1)"), red);
  settle();
  // Both ranges are read before the drag, as the drop changes what the plots show.
  const double xMin = upper->xAxis.minValue, xMax = upper->xAxis.maxValue;
  const double iMin = lower->y1Axis.boundingBoxMin, iMax = lower->y1Axis.boundingBoxMax;
  ASSERT_LT(iMin, iMax);

  // Press on i(v1) at 0.5 ms, where the source gives e^-0.5 mA (numpy),
  // walk up into the voltage plot and let go there.
  const std::vector<double> i = pythonNumbers("import numpy as np\nprint(repr(-1e-3 * np.exp(-0.5)))\n");
  ASSERT_EQ(i.size(), 1u);
  dragBetweenPlots(x, *lower, 5e-4, i[0], false);
  if (HasFatalFailure()) return;
  ASSERT_TRUE(gtkPumpUntil([&] { return upper->curves.size() == 2; })) << upper->curves.size();
  settle();
  ASSERT_EQ(names(*upper).back(), "i(v1)");
  const auto& dropped = upper->curves.back();
  EXPECT_EQ(dropped.realYAxis, &upper->y2Axis);
  EXPECT_EQ(upper->curves.front().realYAxis, &upper->y1Axis);
  EXPECT_TRUE(upper->y2Axis.flagUsed);
  // The second axis shows the whole current, the x view stays as it was.
  EXPECT_LE(upper->y2Axis.minValue, iMin);
  EXPECT_GE(upper->y2Axis.maxValue, iMax);
  // The limit rules out a second axis left at some far wider range: for a current spanning 1 mA,
  // the view has to stay below 2 mA.
  EXPECT_LT(upper->y2Axis.maxValue - upper->y2Axis.minValue, 2 * (iMax - iMin));
  EXPECT_DOUBLE_EQ(upper->xAxis.minValue, xMin);
  EXPECT_DOUBLE_EQ(upper->xAxis.maxValue, xMax);
  EXPECT_FALSE(upper->xAxis.flagScrollBarNeeded);
}

}  // namespace
