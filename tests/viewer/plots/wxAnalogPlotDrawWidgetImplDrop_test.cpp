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
  static std::vector<std::string> names(const wxSinglePlotWidgetImpl& plot) {
    std::vector<std::string> result;
    for (const auto& curve : plot.curves) result.push_back(curve.getCurveName(false, false));
    return result;
  }
  // The real pointer to (px, py upward) of the plot.
  void pointerTo(cXTestClient& x, wxSinglePlotWidgetImpl& plot, int px, int py) {
    int sx = 0, sy = 0, w = 0, h = 0;
    plot.getWidgetScreenPosition(sx, sy);
    plot.getWidgetSize(w, h);
    x.moveTo(sx + px, sy + h - py);
    gtkPumpFor(30);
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
  const std::string moved = before[1];
  const std::vector<std::string> lowerBefore = names(*lower);
  EXPECT_TRUE(upper->getFlagAcceptsDrops());

  // Press on v(out) at 0.5 ms (1 - e^-0.5 from numpy), walk into the lower
  // plot and let go there.
  const std::vector<double> v = pythonNumbers("import numpy as np\nprint(repr(1 - np.exp(-0.5)))\n");
  ASSERT_EQ(v.size(), 1u);
  const int px = static_cast<int>(upper->xAxis.valueToPixel(5e-4));
  const int py = static_cast<int>(upper->y1Axis.valueToPixel(v[0]));
  pointerTo(x, *upper, px + 2, py);
  gtkPumpFor(300);
  pointerTo(x, *upper, px, py);
  ASSERT_TRUE(gtkPumpUntil([&] { return upper->mousePosition == singlePlotWidgetImpl::mouse_position_plot; }))
      << int(upper->mousePosition);
  x.button(1, true);
  gtkPumpFor(60);
  for (int step = 1; step <= 12; ++step) pointerTo(x, *upper, px + step * 3, py - step * (py + 150) / 12);
  x.button(1, false);
  ASSERT_TRUE(gtkPumpUntil([&] { return lower->curves.size() == lowerBefore.size() + 1; }, 3000))
      << "upper " << upper->curves.size() << " lower " << lower->curves.size();
  ASSERT_TRUE(gtkPumpUntil([&] { return upper->curves.size() == 1; }, 3000));
  EXPECT_EQ(names(*upper), std::vector<std::string>{before[0]});
  EXPECT_EQ(names(*lower).back(), moved);

  upper->performUndoAction();
  EXPECT_EQ(names(*upper), before);
}

}  // namespace
