#include <gtest/gtest.h>

#include <X11/keysym.h>

#include <algorithm>
#include <string>
#include <vector>

#include "gui/backend/gtkOxTopWidget.h"
#include "tests/gui/backend/xTestSupport.h"
#include "tests/gui/gtkTestSupport.h"
#include "tests/viewer/drawing/drawingTestSupport.h"
#include "tests/viewer/plots/plotsTestSupport.h"
#include "tests/viewer/plots/shownPlotTestSupport.h"
#include "viewer/commands/wxZeruZarurereAction.h"
#include "viewer/plots/wxSinglePlotWidgetImpl.h"

namespace {

using namespace singlePlotWidgetImpl;

// A shown plot of 500 x 300 pixels showing x 0 ... 10 and y 0 ... 5 in its
// own top window; presses come from XTEST.
class singlePlotButtonsWallClockTest : public ox3::test::shownSinglePlotFixture<500, 300> {
 protected:
  void SetUp() override {
    ox3::test::plotDrawingFixture::SetUp();
    if (IsSkipped()) return;
    showPlot("Buttons plot");
    if (HasFatalFailure()) return;
    showTenByFive();
    page.calls.clear();
  }
  void press(ox3::test::cXTestClient& x, unsigned button, bool down) {
    x.button(button, down);
    ox3::test::gtkPumpFor(60);
  }
};

TEST_F(singlePlotButtonsWallClockTest, DraggedZoomBoxZoomsAndAClickClearsTheHighlighting) {
  ox3::test::cXTestClient x;
  if (!x.valid()) GTEST_SKIP() << "no X display";
  const int ax = 180, ay = 90, cx = 420, cy = 250;
  ASSERT_TRUE(pointerTo(x, ax, ay));
  press(x, 1, true);
  EXPECT_TRUE(plot->flagZoomBoxPending);
  EXPECT_EQ(plot->scheduledOperation, scheduled_clear_highlighting);
  ASSERT_TRUE(pointerTo(x, cx, cy));
  EXPECT_EQ(plot->zoomBoxX1, cx);
  EXPECT_EQ(plot->zoomBoxY1, cy);
  const size_t views = plot->viewPorts.size();
  press(x, 1, false);
  EXPECT_FALSE(plot->flagZoomBoxPending);
  EXPECT_EQ(plot->viewPorts.size(), views + 1);
  const std::vector<double> v = ox3::test::pythonNumbers(
      "import numpy as np\n"
      "L, W, B, H = " + std::to_string(left()) + ", " + std::to_string(width) + ", " + std::to_string(bottom()) +
      ", " + std::to_string(height) + "\n"
      "px = np.array([" + std::to_string(ax) + ", " + std::to_string(cx) + "], dtype=float)\n"
      "py = np.array([" + std::to_string(ay) + ", " + std::to_string(cy) + "], dtype=float)\n"
      "xs = (px - L) * 10.0 / (W - L)\n"
      "ys = (py - B) * 5.0 / (H - B)\n"
      "print(xs[0], xs[1], ys[0], ys[1])\n");
  ASSERT_EQ(v.size(), 4u);
  EXPECT_NEAR(plot->xAxis.minValue, v[0], 1e-9);
  EXPECT_NEAR(plot->xAxis.maxValue, v[1], 1e-9);
  EXPECT_NEAR(plot->y1Axis.minValue, v[2], 1e-9);
  EXPECT_NEAR(plot->y1Axis.maxValue, v[3], 1e-9);
  EXPECT_TRUE(plot->flagActiveWindow);

  // A click without a box: a highlighted plot annotation is cleared and
  // the page hears that nothing is highlighted any more.
  plot->y1Annotations.emplace_back();
  plot->y1Annotations.back().flagHighlighted = true;
  page.calls.clear();
  ASSERT_TRUE(pointerTo(x, 300, 200));
  press(x, 1, true);
  press(x, 1, false);
  EXPECT_FALSE(plot->y1Annotations.back().flagHighlighted);
  EXPECT_EQ(std::count(page.calls.begin(), page.calls.end(), "unhighlighted"), 1);
  EXPECT_NEAR(plot->xAxis.minValue, v[0], 1e-9);
}

TEST_F(singlePlotButtonsWallClockTest, RulersButtonThenTwoClicksPlaceBothRulers) {
  ox3::test::cXTestClient x;
  if (!x.valid()) GTEST_SKIP() << "no X display";
  plot->setRulerType(4);
  plot->flagRulersButton = true;
  plot->flagFitButton = false;
  // The rulers button is the only one: right of the 2-column margin.
  ASSERT_TRUE(pointerTo(x, width - 2 - 7, height - 5));
  EXPECT_EQ(plot->mousePosition, mouse_position_button_rulers_on);
  EXPECT_EQ(plot->getToolTipText(), std::string("Activate Cursor Mode"));
  press(x, 1, true);
  EXPECT_TRUE(plot->flagRulersActive);
  EXPECT_EQ(plot->scheduledOperation, scheduled_button_handled);
  press(x, 1, false);
  EXPECT_TRUE(plot->flagNoRulersButton);

  ASSERT_TRUE(pointerTo(x, 200, 150));
  EXPECT_EQ(plot->rulerStatus, ruler_status_mouse);
  EXPECT_EQ(plot->mouseRuler.xPixel, 200);
  press(x, 1, true);
  press(x, 1, false);
  EXPECT_EQ(plot->rulerStatus, ruler_status_fixed);
  EXPECT_EQ(plot->fixedRuler.xPixel, 200);
  ASSERT_TRUE(pointerTo(x, 320, 150));
  EXPECT_EQ(plot->mouseRuler.xPixel, 320);
  press(x, 1, true);
  press(x, 1, false);
  // Both placed; the pointer still on the mouse ruler's line is ready to
  // grab it.
  EXPECT_EQ(plot->rulerStatus, ruler_status_move_mouse);
  EXPECT_FALSE(plot->flagRulersActive);
  EXPECT_TRUE(plot->flagRulersButton);
  double from = 0, to = 0;
  ASSERT_TRUE(plot->defineXIntervalFromRulers(from, to));
  EXPECT_NEAR(to - from, 120 * 10.0 / (width - left()), 1e-9);

  ASSERT_TRUE(pointerTo(x, 340, 150));
  EXPECT_EQ(plot->rulerStatus, ruler_status_both);
  // Grab the mouse ruler within 2 pixels, drag it, let it go.
  ASSERT_TRUE(pointerTo(x, 322, 150));
  EXPECT_EQ(plot->rulerStatus, ruler_status_move_mouse);
  press(x, 1, true);
  ASSERT_TRUE(pointerTo(x, 400, 150));
  EXPECT_EQ(plot->mouseRuler.xPixel, 400);
  press(x, 1, false);
  ASSERT_TRUE(pointerTo(x, 450, 150));
  EXPECT_EQ(plot->rulerStatus, ruler_status_both);
  EXPECT_EQ(plot->mouseRuler.xPixel, 400);
}

// Cursor mode, two clicks: both cursors are drawn on the screen, each with
// its line through the plot area and its x value at the x axis.
TEST_F(singlePlotButtonsWallClockTest, BothCursorsAreDrawnAfterTwoClicks) {
  ox3::test::cXTestClient x;
  if (!x.valid()) GTEST_SKIP() << "no X display";
  plot->flagRulersButton = true;
  plot->flagFitButton = false;
  ASSERT_TRUE(pointerTo(x, width - 2 - 7, height - 5));
  press(x, 1, true);
  press(x, 1, false);
  ASSERT_TRUE(plot->flagRulersActive);
  for (const int column : {170, 346}) {
    ASSERT_TRUE(pointerTo(x, column, 150));
    press(x, 1, true);
    press(x, 1, false);
  }
  ASSERT_TRUE(pointerTo(x, 450, 150));
  ASSERT_EQ(plot->rulerStatus, ruler_status_both);
  ox3::test::gtkPumpFor(100);

  int sx = 0, sy = 0;
  plot->getWidgetScreenPosition(sx, sy);
  const std::vector<unsigned> screen = x.screenArea(sx, sy, width, height);
  ASSERT_EQ(screen.size(), size_t(width) * height);
  const unsigned background = configuration.getBackgroundColor() & 0xFFFFFF;
  // Inked pixels of the columns x0 ... x1 - 1 and the device rows y0 ... y1 - 1.
  auto ink = [&](int x0, int x1, int y0, int y1) {
    int n = 0;
    for (int row = y0; row < y1; ++row)
      for (int c = x0; c < x1; ++c) n += screen[size_t(row) * width + c] != background;
    return n;
  };
  const int plotRows = height - bottom();
  for (const int column : {170, 346}) {
    SCOPED_TRACE(column);
    // The fixed cursor's line is solid, the second one's dashed: both
    // cover much of the plot's height in their column, and nothing beside.
    EXPECT_GT(ink(column, column + 1, 20, plotRows - 20), (plotRows - 40) / 3);
    EXPECT_LT(ink(column - 5, column - 4, 20, plotRows - 20), (plotRows - 40) / 10);
    // The x value: a label at the x axis beside the line.
    EXPECT_GT(ink(column + 2, column + 40, plotRows - 12, plotRows + 4), 10);
  }
  // The fixed cursor's label measures against where the second one stays.
  const std::string label = plot->fixedRuler.xLabel.text;
  const size_t at = label.find("dx=");
  ASSERT_NE(at, std::string::npos) << label;
  EXPECT_NEAR(std::stod(label.substr(at + 3)), plot->fixedRuler.xValue - plot->mouseRuler.xValue, 1e-3) << label;
}

// A button's tip belongs to the button: once the pointer has left it for
// the plot, the widget holds no tip that could show there.
TEST_F(singlePlotButtonsWallClockTest, ButtonTipGoesWhenThePointerLeavesTheButton) {
  ox3::test::cXTestClient x;
  if (!x.valid()) GTEST_SKIP() << "no X display";
  plot->flagLegendButton = true;
  plot->flagFitButton = false;
  plot->flagRulersButton = false;
  ASSERT_TRUE(pointerTo(x, width - 2 - 7, height - 5));
  ASSERT_EQ(plot->mousePosition, mouse_position_button_legend);
  ox3::test::gtkPumpFor(60);
  gchar* tip = gtk_widget_get_tooltip_text(plot->getGtkWidget());
  EXPECT_STREQ(tip, "Show Legend");
  g_free(tip);
  ASSERT_TRUE(pointerTo(x, 250, 150));
  ASSERT_EQ(plot->mousePosition, mouse_position_plot);
  ox3::test::gtkPumpFor(60);
  tip = gtk_widget_get_tooltip_text(plot->getGtkWidget());
  EXPECT_EQ(tip, nullptr) << tip;
  g_free(tip);
  EXPECT_EQ(plot->getToolTipText(), std::string());
}

// A press acts on what lies under it whatever motion came last: a pointer
// brought onto the plot at once, or a tap, sends no motion inside it first.
TEST_F(singlePlotButtonsWallClockTest, APressActsWhereItIsWithoutAMotionThereBeforeIt) {
  plot->setRulerType(4);
  plot->flagRulersButton = true;
  plot->flagFitButton = false;
  plot->on_motion(200, 150);
  ASSERT_EQ(plot->mousePosition, mouse_position_plot);
  // The rulers button, 5 pixels below the top (these calls take y downward).
  plot->on_leftDown(width - 2 - 7, 5);
  plot->on_leftUp(width - 2 - 7, 5);
  EXPECT_TRUE(plot->flagRulersActive);

  // In cursor mode the click fixes the ruler where it is made.
  plot->on_motion(100, 150);
  plot->on_leftDown(300, 150);
  plot->on_leftUp(300, 150);
  EXPECT_EQ(plot->rulerStatus, ruler_status_fixed);
  EXPECT_EQ(plot->fixedRuler.xPixel, 300);

  // Back from outside straight to a right press: the context menu opens.
  plot->on_leave();
  ox3::test::shownPopupMenu shown;
  ox3::test::answerShownPopupMenu(shown, "");
  plot->on_rightDown(250, 150);
  plot->on_rightUp(250, 150);
  ox3::test::gtkPumpUntil([&] { return !shown.labels.empty(); }, 3000);
  EXPECT_FALSE(shown.labels.empty());
}

TEST_F(singlePlotButtonsWallClockTest, TheFirstCurveOffersTheRulersButton) {
  OX_SKIP_WITHOUT_NGSPICE();
  ox3::test::cXTestClient x;
  if (!x.valid()) GTEST_SKIP() << "no X display";
  EXPECT_FALSE(plot->flagRulersButton);
  ox3::cCurvePlotDataSection* tran = simulate(ox3::test::curvesTransientCircuit, "tran.raw");
  ASSERT_NE(tran, nullptr);
  wxCurveDescription out(tran, 1);
  ASSERT_TRUE(plot->addToPlot(out));
  EXPECT_TRUE(plot->flagRulersButton);
  EXPECT_FALSE(plot->flagNoRulersButton);
  ASSERT_TRUE(plot->flagTrashButton);
  ASSERT_TRUE(plot->flagFitButton);
  // Right to left after the 2-column margin: trash, fit, then rulers over
  // 14 columns each.
  ASSERT_TRUE(pointerTo(x, width - 36, height - 5));
  EXPECT_EQ(plot->mousePosition, mouse_position_button_rulers_on);
  EXPECT_EQ(plot->getToolTipText(), std::string("Activate Cursor Mode"));
  press(x, 1, true);
  press(x, 1, false);
  EXPECT_TRUE(plot->flagRulersActive);
  EXPECT_TRUE(plot->flagNoRulersButton);
  EXPECT_FALSE(plot->flagRulersButton);
}

TEST_F(singlePlotButtonsWallClockTest, CtrlRightDragPansAndRecordsTheViewEscapeEndsModes) {
  ox3::test::cXTestClient x;
  if (!x.valid()) GTEST_SKIP() << "no X display";
  ASSERT_TRUE(pointerTo(x, 300, 150));
  const size_t views = plot->viewPorts.size();
  x.key(XK_Control_L, true);
  press(x, 3, true);
  EXPECT_TRUE(plot->flagRightDragZoom);
  EXPECT_EQ(plot->plotCursor, plot_cursor_hand);
  ASSERT_TRUE(pointerTo(x, 250, 170));
  press(x, 3, false);
  x.key(XK_Control_L, false);
  EXPECT_FALSE(plot->flagRightDragZoom);
  EXPECT_EQ(plot->viewPorts.size(), views + 1);
  // Dragged 50 pixels left and 20 up: the data follow the pointer.
  const double vpp = 10.0 / (width - left());
  EXPECT_NEAR(plot->xAxis.minValue, 50 * vpp, 1e-6);
  EXPECT_NEAR(plot->xAxis.maxValue, 10 + 50 * vpp, 1e-6);
  EXPECT_LT(plot->y1Axis.minValue, 0.0);

  // Middle press starts auto scroll at the pointer; escape ends it with
  // the rulers mode.
  ASSERT_TRUE(pointerTo(x, 260, 160));
  press(x, 2, true);
  press(x, 2, false);
  EXPECT_TRUE(plot->flagMouseAutoScroll);
  EXPECT_EQ(plot->autoScrollAnchorX, 260);
  plot->activateRulersImpl(true);
  plot->escapePressedAction();
  EXPECT_FALSE(plot->flagMouseAutoScroll);
  EXPECT_FALSE(plot->flagRulersActive);
  EXPECT_EQ(plot->plotCursor, plot_cursor_crosshair);
}

TEST_F(singlePlotButtonsWallClockTest, ClearAndCloseClearsFirstThenAsksThePage) {
  ox3::test::cXTestClient x;
  if (!x.valid()) GTEST_SKIP() << "no X display";
  plot->flagCloseButton = true;
  page.plotWindows = 2;
  ASSERT_TRUE(pointerTo(x, width - 8, height - 5));
  EXPECT_EQ(plot->mousePosition, mouse_position_button_close);
  EXPECT_EQ(plot->getToolTipText(), std::string("Clear And Close Plot"));
  press(x, 1, true);
  EXPECT_EQ(plot->scheduledOperation, scheduled_close_plot);
  press(x, 1, false);
  EXPECT_EQ(std::count(page.calls.begin(), page.calls.end(), "close"), 1);
  // A single plot window stays.
  page.calls.clear();
  page.plotWindows = 1;
  plot->closeThisPlotImpl();
  EXPECT_EQ(std::count(page.calls.begin(), page.calls.end(), "close"), 0);
}

TEST_F(singlePlotButtonsWallClockTest, TheTrashButtonClearsAndUndoBringsTheCurvesBack) {
  OX_SKIP_WITHOUT_NGSPICE();
  ox3::test::cXTestClient x;
  if (!x.valid()) GTEST_SKIP() << "no X display";
  ox3::cCurvePlotDataSection* tran = simulate(ox3::test::curvesTransientCircuit, "tran.raw");
  ASSERT_NE(tran, nullptr);
  for (const char* name : {"v(in)", "v(out)"}) {
    wxCurveDescription curve(tran, static_cast<unsigned>(tran->findVariableIndex(name)));
    ASSERT_TRUE(plot->addToPlot(curve));
  }
  ASSERT_TRUE(plot->flagTrashButton);
  // The trash button comes first after the 2-column margin.
  ASSERT_TRUE(pointerTo(x, width - 9, height - 5));
  EXPECT_EQ(plot->mousePosition, mouse_position_button_clear);
  EXPECT_EQ(plot->getToolTipText(), std::string("Clear Plot"));
  press(x, 1, true);
  press(x, 1, false);
  EXPECT_TRUE(plot->curves.empty());

  wxZeruZarurereAction undo(false, 331);
  plot->executeAction(undo);
  ASSERT_EQ(plot->curves.size(), 2u);
  EXPECT_EQ(plot->curves[0].curveDescription.getName(), "v(in)");
  EXPECT_EQ(plot->curves[1].curveDescription.getName(), "v(out)");
  wxZeruZarurereAction redo(false, 332);
  plot->executeAction(redo);
  EXPECT_TRUE(plot->curves.empty());
}

// Nothing is left to scroll to once the curves are gone: the plot shows
// the empty plot's own range, linear, with no scroll bar under the x axis.
TEST_F(singlePlotButtonsWallClockTest, TheTrashButtonLeavesNoScrolledViewOfTheClearedCurves) {
  OX_SKIP_WITHOUT_NGSPICE();
  ox3::test::cXTestClient x;
  if (!x.valid()) GTEST_SKIP() << "no X display";
  ox3::cCurvePlotDataSection* tran = simulate(ox3::test::curvesTransientCircuit, "tran.raw");
  ASSERT_NE(tran, nullptr);
  wxCurveDescription curve(tran, static_cast<unsigned>(tran->findVariableIndex("v(out)")));
  ASSERT_TRUE(plot->addToPlot(curve));
  ASSERT_TRUE(plot->enableLogXAxis(true));
  ASSERT_TRUE(plot->fit(1e-4, 3e-4, plot->y1Axis.minValue, plot->y1Axis.maxValue, 0, 1, true));
  ox3::test::gtkPumpFor(100);
  ASSERT_TRUE(plot->xAxis.flagScrollBarNeeded);

  ASSERT_TRUE(pointerTo(x, width - 9, height - 5));
  ASSERT_EQ(plot->mousePosition, mouse_position_button_clear);
  press(x, 1, true);
  press(x, 1, false);
  ox3::test::gtkPumpFor(100);
  ASSERT_TRUE(plot->curves.empty());
  EXPECT_FALSE(plot->xAxis.flagLogarithmic);
  EXPECT_EQ(plot->xAxis.boundingBoxMin, 0.0);
  EXPECT_EQ(plot->xAxis.boundingBoxMax, 1.0);
  // 1 % of the range on either side.
  EXPECT_NEAR(plot->xAxis.minValue, -0.01, 1e-12);
  EXPECT_NEAR(plot->xAxis.maxValue, 1.0101, 1e-12);
  EXPECT_FALSE(plot->xAxis.flagScrollBarNeeded);
  EXPECT_TRUE(plot->viewPorts.empty());
}

TEST_F(singlePlotButtonsWallClockTest, DispatchedActionsAnswerInTheRecord) {
  plot->setName("plot_12");
  // The target name must match whole.
  wxZeruZarurereAction shorter("plot_1", 13);
  EXPECT_TRUE(plot->executeAction(shorter));
  EXPECT_FALSE(shorter.flagFound || shorter.handled);
  wxZeruZarurereAction exact("plot_12", 13);
  plot->executeAction(exact);
  EXPECT_TRUE(exact.flagFound && exact.handled);
  // Renaming needs a non-empty name in string argument 1.
  wxZeruZarurereAction rename("plot_12", 15);
  plot->executeAction(rename);
  EXPECT_FALSE(rename.flagFound);
  rename.stringArguments = {"", "plot_13"};
  plot->executeAction(rename);
  EXPECT_TRUE(rename.flagFound);
  EXPECT_EQ(plot->plotName, "plot_13");

  // All nine grid lines at once.
  wxZeruZarurereAction grid(false, 108, true);
  plot->executeAction(grid);
  EXPECT_EQ(plot->gridFlags, std::vector<bool>(9, true));
  grid.flagArgument = false;
  plot->executeAction(grid);
  EXPECT_EQ(plot->gridFlags, std::vector<bool>(9, false));

  // A sliding window of width 0 is off and does not zoom.
  const double x0 = plot->xAxis.minValue;
  wxZeruZarurereAction window(false, 426);
  window.doubleArguments = {5.0, 0.0};
  plot->executeAction(window);
  EXPECT_FALSE(plot->flagSlidingWindow);
  EXPECT_EQ(plot->xAxis.minValue, x0);

  // Undo without steps, focus without focus, an unknown number.
  wxZeruZarurereAction undo(false, 331);
  plot->executeAction(undo);
  EXPECT_FALSE(undo.handled);
  wxZeruZarurereAction focus(false, 94);
  plot->executeAction(focus);
  EXPECT_FALSE(focus.handled);
  wxZeruZarurereAction unknown(false, 9999);
  EXPECT_FALSE(plot->executeAction(unknown));

  // Zoom in by one step about the middle, then back with unzoom.
  const double span = plot->xAxis.maxValue - plot->xAxis.minValue;
  wxZeruZarurereAction zoomIn(false, 343);
  plot->executeAction(zoomIn);
  EXPECT_NEAR(plot->xAxis.maxValue - plot->xAxis.minValue, span * configuration.zoomFactor, 1e-9);
  // Rulers on and off by number.
  wxZeruZarurereAction rulers(false, 4);
  plot->executeAction(rulers);
  EXPECT_TRUE(plot->flagRulersActive);
  wxZeruZarurereAction escape(false, 17);
  plot->executeAction(escape);
  EXPECT_FALSE(plot->flagRulersActive);
}

TEST_F(singlePlotButtonsWallClockTest, ShiftRightClickShowsTheMainMenuAndRunsItsCommand) {
  ox3::test::cXTestClient x;
  if (!x.valid()) GTEST_SKIP() << "no X display";
  plot->flagCloseButton = true;
  page.plotWindows = 2;
  ASSERT_TRUE(pointerTo(x, 300, 150));
  ox3::test::shownPopupMenu shown;
  ox3::test::answerShownPopupMenu(shown, "Close Other Plots");
  x.key(XK_Shift_L, true);
  x.button(3, true);
  ox3::test::gtkPumpUntil([&] { return !shown.labels.empty(); }, 3000);
  x.button(3, false);
  x.key(XK_Shift_L, false);
  ox3::test::gtkPumpFor(100);
  ASSERT_GE(shown.labels.size(), 4u);
  EXPECT_EQ(shown.labels[0], "Close Other Plots");
  EXPECT_TRUE(shown.sensitive[0]);
  EXPECT_EQ(shown.labels[2].rfind("Logarithmic X Axis", 0), 0u) << shown.labels[2];
  EXPECT_FALSE(shown.sensitive[2]);  // no curves
  EXPECT_EQ(shown.labels.back(), "Complex Curve Representation");
  EXPECT_EQ(std::count(page.calls.begin(), page.calls.end(), "closeOthers"), 1);
  // Reloading was suspended around the menu and allowed again.
  std::vector<unsigned> reload;
  for (const wxZeruZarurereAction& a : page.actions) {
    if (a.type == 182 || a.type == 183) reload.push_back(a.type);
  }
  // (the motion replay after the command is a command event, which allows
  // reloading once more).
  ASSERT_GE(reload.size(), 2u);
  EXPECT_EQ(reload[0], 182u);
  EXPECT_EQ(reload[1], 183u);
  EXPECT_EQ(std::count(reload.begin(), reload.end(), 182u), 1);
}

using singlePlotSelectionFixture = singlePlotButtonsWallClockTest;

TEST_F(singlePlotSelectionFixture, HighlightingRangesAndStyles) {
  OX_SKIP_WITHOUT_NGSPICE();
  ox3::cCurvePlotDataSection* tran = simulate(ox3::test::curvesTransientCircuit, "tran.raw");
  ASSERT_NE(tran, nullptr);
  std::vector<wxCurveDescription> batch;
  const unsigned n = 3;
  for (unsigned i = 0; i < n; ++i) batch.emplace_back(tran, i, ox3::test::plainStyle(ox3::test::red));
  plot->addToPlot(batch, n);
  ASSERT_GE(plot->getDataSize(), 2u);
  const unsigned count = plot->getDataSize();

  // Nothing marked: no page call.
  page.calls.clear();
  plot->clearHighlightingAll(false, true);
  EXPECT_TRUE(page.calls.empty());
  EXPECT_TRUE(plot->highlightCurve(0, false, true));
  EXPECT_EQ(page.calls, (std::vector<std::string>{"highlighted"}));
  EXPECT_TRUE(plot->curves[0].flagRealSelected);
  page.calls.clear();
  EXPECT_TRUE(plot->highlightCurve(0, false, false));  // already highlighted
  EXPECT_TRUE(page.calls.empty());
  EXPECT_FALSE(plot->highlightCurve(count, false, true));
  EXPECT_EQ(page.calls, (std::vector<std::string>{"unhighlighted"}));
  EXPECT_FALSE(plot->curves[0].flagRealHighlighted);

  // Range from the anchor 0 to the last curve.
  plot->rangeAnchorCurve = 0;
  plot->flagRangeAnchorImaginary = false;
  plot->deselectAllSelectRange(static_cast<int>(count - 1), false);
  for (unsigned i = 0; i < count; ++i) {
    EXPECT_TRUE(plot->curves[i].flagRealSelected) << i;
    EXPECT_EQ(plot->curves[i].flagRealHighlighted, i == 0 || i == count - 1) << i;
  }
  bool selected = false, highlighted = false;
  plot->clearHighlightingAll(false, false);
  plot->checkIfCurvesAreSelectedOrHighlighted(selected, highlighted);
  EXPECT_TRUE(selected);
  EXPECT_FALSE(highlighted);

  // The release on a marked curve keeps only it; with ctrl it unmarks.
  plot->highlightCurve(0, false, false);
  plot->highlightCurve(1, false, false);
  plot->targetCurveIndex = 1;
  plot->flagTargetImaginaryPart = false;
  plot->scheduledOperation = scheduled_select_curve;
  plot->on_leftUp(300, 150);
  EXPECT_FALSE(plot->curves[0].flagRealHighlighted);
  EXPECT_TRUE(plot->curves[1].flagRealHighlighted);

  // Styles: the same symbol tells nobody, an impossible width keeps the
  // width but still reports a change.
  plot->targetCurveIndex = 0;
  page.calls.clear();
  plot->onSymbolImpl(static_cast<unsigned>(plot->curves[0].curveDescription.curveStyle.realSymbol));
  EXPECT_TRUE(page.calls.empty());
  const int width0 = plot->curves[0].curveDescription.curveStyle.realLineWidth;
  plot->onLineWidthImpl(7);
  EXPECT_EQ(plot->curves[0].curveDescription.curveStyle.realLineWidth, width0);
  EXPECT_EQ(page.calls, (std::vector<std::string>{"styleChanged"}));
  plot->onLineStyleImpl(2);
  EXPECT_EQ(static_cast<unsigned>(plot->curves[0].curveDescription.curveStyle.realLineStyle), 2u);
}

}  // namespace
