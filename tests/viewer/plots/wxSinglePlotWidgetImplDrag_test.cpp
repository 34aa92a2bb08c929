/*
 * Drives a shown plot with synthetic pointer motion to check when a press on a curve turns into a
 * drag. The fixture shows the plot and adds one simulated curve; the test then sets the press
 * state by hand for each case. Results are read from the actions the page recorded and from the
 * drag-and-drop entries in the configuration. All cases share one plot, so both records are
 * cleared at the start of each.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/backend/gtkOxTopWidget.h"
#include "tests/gui/gtkTestSupport.h"
#include "tests/viewer/drawing/drawingTestSupport.h"
#include "tests/viewer/plots/plotsTestSupport.h"
#include "tests/viewer/plots/shownPlotTestSupport.h"
#include "viewer/configuration/wxZeruZarurereConfiguration.h"
#include "viewer/plots/wxSinglePlotWidgetImpl.h"
#include "viewer/shell/wxCurveListDataObject.h"

namespace {

// One shown plot of an ngspice transient run's first curve.
class singlePlotCurveDragWallClockTest : public ox3::test::shownSinglePlotFixture<400, 300> {
 protected:
  void SetUp() override {
    ox3::test::plotDrawingFixture::SetUp();
    if (IsSkipped()) return;
    OX_SKIP_WITHOUT_NGSPICE();
    configuration.internalDndFormatName = wxCurveListDataObject::getInternalDndFormatStr(&configuration);
    showPlot("Drag plot");
    if (HasFatalFailure()) return;
    ox3::cCurvePlotDataSection* tran = simulate(ox3::test::curvesTransientCircuit, "tran.raw");
    ASSERT_NE(tran, nullptr);
    wxCurveDescription curve(tran, 1, ox3::test::plainStyle(ox3::test::red));
    ASSERT_TRUE(plot->addToPlot(curve));
    ox3::test::gtkPumpFor(100);
  }
  size_t count(unsigned number) const {
    size_t n = 0;
    for (const auto& action : page.actions) n += action.actionNumber() == number;
    return n;
  }
};

// After a press on a curve, motion past the drag distance starts a drag
// of the pressed (highlighted) curve: a move by default, a copy with ctrl
// held; a right-button drag needs the schematic-tool arming; motion within
// the distance starts nothing.
TEST_F(singlePlotCurveDragWallClockTest, MotionPastTheDistanceStartsADragOfThePressedCurve) {
  // Distances 4 and 5 pin the threshold: moving from column 200 to 204 starts nothing, while 205
  // starts a drag. The right-button cases both move 9, so only the arming flag decides between
  // them.
  struct {
    bool left, ctrl, armed;
    int distance;
    bool drags, cut;
  } const cases[] = {{true, false, false, 5, true, true},   {true, true, false, 5, true, false},
                     {true, false, false, 4, false, false}, {false, false, false, 9, false, false},
                     {false, false, true, 9, true, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.left ? "left" : "right") + (c.ctrl ? " ctrl" : "") + (c.armed ? " armed" : "") +
                 " " + std::to_string(c.distance));
    configuration.clearDragAndDrop();
    page.actions.clear();
    plot->curves[0].flagRealHighlighted = true;
    // Neither button is down in this motion, so it only places the pointer. The next one passes
    // the same row, which makes the distance purely horizontal.
    plot->onMotionImpl(200, height - 150, false, false, true, false);
    plot->zoomBoxX0 = 200, plot->zoomBoxY0 = 150;
    plot->flagCurvePressed = 1;
    plot->flagDragArmed = c.armed;
    plot->onMotionImpl(200 + c.distance, height - 150, c.left, !c.left, true, c.ctrl);
    ox3::test::gtkPumpFor(50);
    EXPECT_EQ(count(182), c.drags ? 1u : 0u) << "reloading suspended for the drag";
    EXPECT_EQ(configuration.dragAndDropEntries.size(), c.drags ? 1u : 0u);
    if (c.drags) {
      EXPECT_EQ(configuration.flagDragAndDropCut, c.cut);
    }
    // Pending events run before the size is read, so a curve removed late would still be noticed.
    plot->flagDragArmed = false;
    ox3::test::gtkPumpFor(50);
    EXPECT_EQ(plot->getDataSize(), 1u) << "a drag that dropped nowhere removes nothing";
  }
}

}  // namespace
