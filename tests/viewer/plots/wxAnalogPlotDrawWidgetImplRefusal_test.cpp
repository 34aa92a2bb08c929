/*
 * Hands curves to a page whose only plot already uses both y axes for volts and amperes, and
 * checks how a refusal is reported. SetUp makes the plot read complex data as a phase, so the ac
 * curve brings a third unit while transient curves still fit. drop puts the curves into the
 * configuration and runs the page's action; the tests then read the curve count, the recorded
 * progress and status lines, and two separate log sinks.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/gui/backend/xTestSupport.h"
#include "tests/viewer/plots/plotPagesTestSupport.h"
#include "viewer/configuration/wxZeruZarurereConfiguration.h"
#include "viewer/plots/wxAnalogPlotDrawWidgetImpl.h"
#include "viewer/plots/wxSinglePlotWidgetImpl.h"

namespace {

using namespace ox3::test;

// One plot that may not split, showing a voltage and a current of an
// ngspice transient run: a phase in degrees is a third unit it refuses.
class analogPageThirdUnitTest : public plotPageFixture<wxAnalogPlotDrawWidgetImpl> {
 protected:
  void SetUp() override {
    plotPageFixture::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    OX_SKIP_WITHOUT_NGSPICE();
    // With one plot allowed in each direction the page has no room to give the refused curve a
    // plot of its own.
    configuration.maxPlotsSplitHorizontally = configuration.maxPlotsSplitVertically = 1;
    // The ac curve runs over frequency and the transient over time; without this the x units could
    // cause the refusal instead of the y units.
    configuration.checkXAxisUnit = false;
    page->createPlotWidget(800, 600, "plot 1");
    settle();
    ASSERT_EQ(page->plotWindows.size(), 1u);
    plot = page->plotWindows.front();
    tran = simulate(curvesTransientCircuit, "tran.raw");
    ac = simulate(curvesAcCircuit, "ac.raw");
    ASSERT_NE(tran, nullptr);
    ASSERT_NE(ac, nullptr);
    plotCurve(*plot, tran, tran->findVariableIndex("v(out)"), blue);
    plotCurve(*plot, tran, tran->findVariableIndex("i(v1)"), red);
    // Precondition of both tests: the current has taken the second y axis, so none is left for
    // another unit.
    ASSERT_TRUE(plot->y2Axis.flagUsed);
    plot->complexRepresentation = ox3::derivedCurveFunction::conversion_angle;
    // Plotting the first two curves may have left records; they are dropped so that the tests see
    // only what their own drop causes.
    host.progress.clear();
    host.status.clear();
    sink.messages.clear();
  }
  // Action 9 as the browser's double-click hands the curves over.
  void drop(const std::vector<wxCurveDescription>& curves) {
    // The action carries no curves itself: they travel in the configuration's entries, which are
    // replaced here so that an earlier drop is not repeated.
    configuration.dragAndDropEntries.clear();
    for (const wxCurveDescription& curve : curves) configuration.dragAndDropEntries.emplace_back(curve);
    wxZeruZarurereAction action(false, zeruZarurereAction::act_type(9));
    page->executeAction(action);
    settle();
  }
  // Returns the percentage of the last matching line; 999 can't be mistaken for a percentage and
  // means that no such line was recorded.
  unsigned lastAddProgress() const {
    unsigned percent = 999;
    const std::string prefix = "Adding curves to plot. ";
    for (const std::string& line : host.progress) {
      // rfind from position 0 is a prefix test, and stoul stops at the first character after the
      // digits, so a line ending in "100 %" gives 100.
      if (line.rfind(prefix, 0) == 0) percent = static_cast<unsigned>(std::stoul(line.substr(prefix.size())));
    }
    return percent;
  }

  wxSinglePlotWidgetImpl* plot = nullptr;
  ox3::cCurvePlotDataSection* tran = nullptr;
  ox3::cCurvePlotDataSection* ac = nullptr;
};

TEST_F(analogPageThirdUnitTest, ARefusedCurveEndsTheProgressAndIsReportedInTheViewersLog) {
  ox3::test::oxTestLoggerSink viewerLog;
  configuration.logger.setLoggerCallBack(&viewerLog);
  drop({wxCurveDescription(ac, ac->findVariableIndex("v(out)"))});
  // The sink is a local of this test while the configuration lives on in the fixture, so it is
  // detached before it goes out of scope.
  configuration.logger.setLoggerCallBack(nullptr);

  EXPECT_EQ(plot->curves.size(), 2u);
  EXPECT_TRUE(plot->flagIncompatY);
  EXPECT_TRUE(sink.has(6, "Incompatible Y axis units.")) << sink.all();
  // Percent 100 is what ends the progress display of the status bar.
  EXPECT_EQ(lastAddProgress(), 100u) << ::testing::PrintToString(host.progress);
  EXPECT_TRUE(viewerLog.has(3, "The curves could not be plotted.")) << viewerLog.all();
  EXPECT_NE(std::find(host.status.begin(), host.status.end(), "2 The curves could not be plotted."), host.status.end())
      << ::testing::PrintToString(host.status);
}

TEST_F(analogPageThirdUnitTest, APartlyRefusedDropSaysSoAndAnAcceptedOneSaysNothing) {
  ox3::test::oxTestLoggerSink viewerLog;
  configuration.logger.setLoggerCallBack(&viewerLog);
  // The voltage fits the first axis and the phase fits none: two curves plus one accepted make
  // three.
  drop({wxCurveDescription(tran, tran->findVariableIndex("v(in)")),
        wxCurveDescription(ac, ac->findVariableIndex("v(out)"))});
  EXPECT_EQ(plot->curves.size(), 3u);
  EXPECT_TRUE(viewerLog.has(3, "Only a part of the curves were plotted.")) << viewerLog.all();
  EXPECT_EQ(lastAddProgress(), 100u) << ::testing::PrintToString(host.progress);

  viewerLog.messages.clear();
  host.status.clear();
  // An empty plot has no units to clash with, so the next drop must pass without any message.
  plot->removeAllCurves();
  drop({wxCurveDescription(tran, tran->findVariableIndex("v(in)"))});
  configuration.logger.setLoggerCallBack(nullptr);
  EXPECT_EQ(plot->curves.size(), 1u);
  EXPECT_TRUE(viewerLog.messages.empty()) << viewerLog.all();
  EXPECT_TRUE(host.status.empty()) << ::testing::PrintToString(host.status);
  EXPECT_EQ(lastAddProgress(), 100u);
}

}  // namespace
