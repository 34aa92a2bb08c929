/*
 * Tests how a plot widget loses curves and gets them back. The fixture builds a real top window
 * holding one plot, and the tests fill it with three curves of a simulated transient run, then
 * read the widget's curve list and undo entries directly. Curve names taken before a removal are
 * the reference for what must be left afterwards. Both tests are skipped where ngspice is missing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "gui/backend/gtkOxTopWidget.h"
#include "tests/viewer/drawing/drawingTestSupport.h"
#include "tests/viewer/plots/plotsTestSupport.h"
#include "viewer/plots/wxSinglePlotWidgetImpl.h"

namespace {

// A plot of 500 x 300 pixels showing the curves of an ngspice transient
// run, on a page that records its call-backs.
class singlePlotRemovalFixture : public ox3::test::plotDrawingFixture {
 protected:
  // Handed to the plot in SetUp. As a member it is destroyed only after TearDown has deleted the
  // window.
  ox3::test::plotsRecordingPage page{&root};
  gtkOxTopWidget* top = nullptr;
  wxSinglePlotWidgetImpl* plot = nullptr;
  ox3::cCurvePlotDataSection* tran = nullptr;

  void SetUp() override {
    ox3::test::plotDrawingFixture::SetUp();
    // After a skip the pointers stay null, and the delete in TearDown then does nothing.
    if (IsSkipped()) return;
    top = new gtkOxTopWidget(guiRoot(), nullptr, 500, 300);
    plot = new wxSinglePlotWidgetImpl(top, configuration, page, 0, 0, 500, 300);
    top->setContents("Removal plot", plot);
    plot->resizeWidget(0, 0, 500, 300);
  }
  void TearDown() override {
    delete top;
    ox3::test::gtkTestDrain();
  }
  // Names in the order of the plot's curve list, so comparing two results also compares the order.
  std::vector<std::string> names() const {
    std::vector<std::string> out;
    for (const wxSinglePlotWidgetData& curve : plot->curves) out.push_back(curve.getRealCurveName(false));
    return out;
  }
  long removedCalls() const { return std::count(page.calls.begin(), page.calls.end(), "curveRemoved"); }
};

TEST_F(singlePlotRemovalFixture, SelectedCurvesGoAsOneStepThatUndoAndRedoReplay) {
  OX_SKIP_WITHOUT_NGSPICE();
  tran = simulate(ox3::test::curvesTransientCircuit, "tran.raw");
  ASSERT_NE(tran, nullptr);
  for (unsigned i = 0; i < 3; ++i) {
    wxCurveDescription d(tran, i, ox3::test::plainStyle(ox3::test::red));
    plot->addToPlot(d);
  }
  // With fewer than three curves, first and last would leave no middle one to check.
  ASSERT_GE(plot->getDataSize(), 3u);
  const std::vector<std::string> all = names();
  const size_t steps = plot->undoEntries.size();

  // The first and the last selected: one step, the middle one stays.
  plot->curves.front().flagRealSelected = true;
  plot->curves.back().flagRealSelected = true;
  plot->removeSelectedCurves();
  ASSERT_EQ(plot->getDataSize(), all.size() - 2);
  EXPECT_EQ(names().front(), all[1]);
  EXPECT_EQ(plot->undoEntries.size(), steps + 1);

  plot->performUndoAction();
  EXPECT_EQ(plot->getDataSize(), all.size());
  // Sorted copies are compared, so this checks which curves return but not their places.
  std::vector<std::string> back = names(), sorted = all;
  std::sort(back.begin(), back.end());
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(back, sorted);
  plot->performRedoAction();
  // The redone removal has to be undone as well, so more than steps calls are needed; the surplus
  // ones must do nothing.
  EXPECT_EQ(plot->getDataSize(), all.size() - 2);
  // Undo down to the first addition, then nothing more.
  for (size_t i = 0; i < steps + 5; ++i) plot->performUndoAction();
  EXPECT_EQ(plot->getDataSize(), 0u);
  EXPECT_FALSE(plot->checkCanUndo());
  plot->performRedoAction();
  EXPECT_EQ(plot->getDataSize(), 1u);

  // Removing by description and the target part; an invalid target
  // changes nothing.
  wxCurveDescription first(tran, 0, ox3::test::plainStyle(ox3::test::red));
  // Only index 0 exists here, so 7 points past the list.
  plot->targetCurveIndex = 7;
  plot->onRemoveCurveImpl();
  EXPECT_EQ(plot->getDataSize(), 1u);
  ASSERT_EQ(plot->getDataSize(), 1u);
  EXPECT_TRUE(plot->removeFromPlot(plot->curves[0].curveDescription));
  EXPECT_EQ(plot->getDataSize(), 0u);
  EXPECT_FALSE(plot->removeFromPlot(first));
  // The failed removal just before must not have recorded a step, or this undo would not bring the
  // curve back.
  plot->performUndoAction();
  EXPECT_EQ(plot->getDataSize(), 1u);
}

TEST_F(singlePlotRemovalFixture, EraseRunsNeedPairs) {
  OX_SKIP_WITHOUT_NGSPICE();
  tran = simulate(ox3::test::curvesTransientCircuit, "tran.raw");
  ASSERT_NE(tran, nullptr);
  for (unsigned i = 0; i < 3; ++i) {
    wxCurveDescription d(tran, i, ox3::test::plainStyle(ox3::test::red));
    plot->addToPlot(d);
  }
  const std::vector<std::string> all = names();
  ASSERT_GE(all.size(), 3u);
  std::vector<unsigned> odd{0};
  // With false, the start index 0 has no partner and nothing is erased.
  plot->eraseRangeOfCurves(false, odd);
  EXPECT_EQ(names(), all);
  std::vector<unsigned> open{1};
  plot->eraseRangeOfCurves(true, open);  // from 1 to the end
  EXPECT_EQ(names(), std::vector<std::string>{all[0]});
}

}  // namespace
