/*
 * Checks which x and y ranges, tick texts and scroll bars plots show after curves are added or
 * cleared, a page is split, or the x axis goes logarithmic and back. One fixture has an analog
 * page with connected plots, the other a bus page with two plots on a shared x axis; both use a
 * transient that starts at t = 0. Each change is followed by settle, because neighbouring plots
 * and layout are brought up to date in the main loop. boundingBoxMin and boundingBoxMax are the
 * range of the data, minValue and maxValue that of the view.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/viewer/plots/plotPagesTestSupport.h"
#include "viewer/measurements/cMeasuredValuesComputationOnDemand.h"
#include "viewer/measurements/wxCursorMeasurements.h"
#include "viewer/plots/wxAnalogPlotDrawWidgetImpl.h"
#include "viewer/plots/wxSinglePlotWidgetImpl.h"

namespace {

using namespace ox3::test;

// An analog page of connected plots showing an ngspice transient of 1 ms,
// whose x axis reads milliseconds.
class analogPageAxesTest : public plotPageFixture<wxAnalogPlotDrawWidgetImpl> {
 protected:
  void SetUp() override {
    plotPageFixture::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    OX_SKIP_WITHOUT_NGSPICE();
    tran = simulate(curvesTransientCircuit, "tran.raw");
    ASSERT_NE(tran, nullptr);
    page->createPlotWidget(800, 600, "plot 1");
    // Set before any split, so that the plots added later by the tests join the connected x axis.
    page->flagConnectPlots = true;
    settle();
    ASSERT_EQ(page->plotWindows.size(), 1u);
    first = page->plotWindows.front();
  }
  unsigned variable(const char* name) { return static_cast<unsigned>(tran->findVariableIndex(name)); }
  // What the x axis reads: its title, its unit prefix and its tick texts.
  static std::vector<std::string> xAxisReading(const wxSinglePlotWidgetImpl& plot) {
    std::vector<std::string> reading{plot.xAxis.label, plot.xAxis.unitPrefix};
    // Ticks without text are left out, so two readings are equal when the same texts appear in the
    // same order.
    for (const auto& tick : plot.xAxis.tickLabels)
      if (!tick.text.empty()) reading.push_back(tick.text);
    return reading;
  }

  ox3::cCurvePlotDataSection* tran = nullptr;
  wxSinglePlotWidgetImpl* first = nullptr;
};

TEST_F(analogPageAxesTest, TheXAxisReadsTheSameAfterAClearAndInAPlotMadeByASplit) {
  plotCurve(*first, tran, variable("v(out)"), red);
  settle();
  const std::vector<std::string> shown = xAxisReading(*first);
  // Title and prefix make two entries, so this asks for at least three tick texts; with fewer, the
  // later comparisons would say little.
  ASSERT_GT(shown.size(), 4u);
  EXPECT_EQ(first->xAxis.unitPrefix, "m");
  // The factor belongs to the prefix: 1e-3 s times 1000 reads as 1 with "m".
  EXPECT_DOUBLE_EQ(first->xAxis.labelScaleFactor, 1000);

  // Clearing must not leave a scale behind that makes the same curve read differently when it is
  // plotted again.
  first->clear();
  settle();
  plotCurve(*first, tran, variable("v(out)"), red);
  settle();
  EXPECT_EQ(xAxisReading(*first), shown);
  EXPECT_DOUBLE_EQ(first->xAxis.labelScaleFactor, 1000);

  std::vector<std::string> names;
  ASSERT_TRUE(page->splitHorizontally("plot 2", false, names));
  settle();
  ASSERT_EQ(page->plotWindows.size(), 2u);
  wxSinglePlotWidgetImpl* second = page->plotWindows.back();
  plotCurve(*second, tran, variable("v(in)"), blue);
  settle();
  EXPECT_EQ(xAxisReading(*second), shown);
  EXPECT_DOUBLE_EQ(second->xAxis.labelScaleFactor, 1000);
  // The first plot is read again, as the split and the neighbour's new curve must not have changed
  // its axis.
  EXPECT_EQ(xAxisReading(*first), shown);
}

TEST_F(analogPageAxesTest, ACurveAddedToAPlotWidensItsYViewAndKeepsTheXView) {
  // With this setting on, adding a curve would unzoom the plot and the x view could not be
  // expected to stay.
  ASSERT_FALSE(configuration.unzoomWhenCurveIsAdded);
  plotCurve(*first, tran, variable("v(out)"), red);
  settle();
  // v(out) charges towards 1 - e^-1 in the 1 ms pulse; v(in) reaches 1 V.
  ASSERT_LT(first->y1Axis.maxValue, 0.9);
  // Only the x view is changed, so it differs from the full range and an unwanted unzoom would
  // show up.
  first->zoomFactor(0.5, 1, 1);
  settle();
  const double xMin = first->xAxis.minValue, xMax = first->xAxis.maxValue;
  const double yMax = first->y1Axis.maxValue;

  plotCurve(*first, tran, variable("v(in)"), blue);
  settle();
  EXPECT_GE(first->y1Axis.maxValue, 1.0);
  EXPECT_LE(first->y1Axis.minValue, 0.0);
  EXPECT_DOUBLE_EQ(first->xAxis.minValue, xMin);
  EXPECT_DOUBLE_EQ(first->xAxis.maxValue, xMax);

  // A curve inside the data already shown leaves the view alone.
  first->zoomFactor(1, 0.5, 0.5);
  settle();
  const double zoomedMin = first->y1Axis.minValue, zoomedMax = first->y1Axis.maxValue;
  ASSERT_NE(zoomedMax, yMax);
  // v(out) ends near 0.63 V, inside the 0 to 1 V that v(in) already covers, so the zoomed y view
  // has no reason to widen.
  plotCurve(*first, tran, variable("v(out)"), blue);
  settle();
  EXPECT_DOUBLE_EQ(first->y1Axis.minValue, zoomedMin);
  EXPECT_DOUBLE_EQ(first->y1Axis.maxValue, zoomedMax);
}

TEST_F(analogPageAxesTest, ALogarithmicXAxisOverATransientFromZeroSaysWhereItStarts) {
  configuration.logger.setLoggerCallBack(&sink);
  plotCurve(*first, tran, variable("v(out)"), red);
  settle();
  // Precondition: the data reach 0, where a logarithm doesn't exist, and that is what calls for
  // the message checked below.
  ASSERT_LE(first->xAxis.boundingBoxMin, 0.0);
  // The action's flag argument says whether the axis is to be logarithmic; true switches it on.
  wxZeruZarurereAction logX(false, 101);
  logX.flagArgument = true;
  first->executeAction(logX);
  settle();
  EXPECT_TRUE(first->xAxis.flagLogarithmic);
  EXPECT_GT(first->xAxis.minValue, 0.0);
  // Only the start of the range is moved; the end of the 1 ms run must still be in view.
  EXPECT_GE(first->xAxis.maxValue, 1e-3);
  EXPECT_TRUE(sink.has(5, "The x values of \"plot 1\" reach down to 0 or below, which a logarithmic axis cannot "
                          "show: it shows the values from 1e-15 on."))
      << sink.all();
}

// ngspice writes a transient from t = 0: the log axis shows it from 1e-15
// on, and the linear axis after it shows the data's own range again, as
// the x row's "Global Min" and "Global Max" read it.
TEST_F(analogPageAxesTest, ALogarithmicXAxisTurnedOffShowsTheDataOwnXRangeAgain) {
  plotCurve(*first, tran, variable("v(out)"), red);
  settle();
  // The range, view and tick texts of the linear axis are noted here, to be compared after
  // switching there and back.
  ASSERT_EQ(first->xAxis.boundingBoxMin, 0.0);
  const double dataMax = first->xAxis.boundingBoxMax;
  const double viewMin = first->xAxis.minValue, viewMax = first->xAxis.maxValue;
  const std::vector<std::string> linearReading = xAxisReading(*first);
  ox3::cMeasuredValuesComputationOnDemand cache;
  wxCursorMeasurements measurements(cache);
  measurements.plot = first;
  auto xRowCell = [&](unsigned col) {
    // Starts at -1, which no cell here is expected to read, so a call that leaves the value
    // unwritten can't pass for the expected 0.
    double value = -1;
    std::string text;
    singlePlotWidgetAnnotations::wxAnnotation annotation;
    int precision = 0;
    EXPECT_TRUE(measurements.computeDoubleValueAndPoints(col, 0, value, text, annotation, precision)) << col;
    return value;
  };
  EXPECT_EQ(xRowCell(4), 0.0);

  // Switches on, then off. The measured x row is read in between to show that the logarithmic
  // start really took effect.
  for (bool logarithmic : {true, false}) {
    wxZeruZarurereAction logX(false, 101);
    logX.flagArgument = logarithmic;
    first->executeAction(logX);
    ASSERT_TRUE(logX.handled) << logarithmic;
    settle();
    if (logarithmic) {
      EXPECT_EQ(xRowCell(4), 1e-15);
    }
  }
  EXPECT_FALSE(first->xAxis.flagLogarithmic);
  // Compared exactly on purpose: a leftover 1e-15 would slip through a tolerance such as 1e-12.
  EXPECT_EQ(first->xAxis.boundingBoxMin, 0.0);
  EXPECT_EQ(first->xAxis.boundingBoxMax, dataMax);
  EXPECT_DOUBLE_EQ(first->xAxis.minValue, viewMin);
  EXPECT_DOUBLE_EQ(first->xAxis.maxValue, viewMax);
  EXPECT_EQ(xAxisReading(*first), linearReading);
  EXPECT_EQ(xRowCell(4), 0.0);
  EXPECT_EQ(xRowCell(5), dataMax);
  EXPECT_EQ(xRowCell(6), dataMax);
}

// A connected plot follows the switch; unzoomed while logarithmic, it took
// 1e-15 as its start too.
TEST_F(analogPageAxesTest, AConnectedPlotSwitchedBackToALinearXAxisShowsItsDataOwnXRange) {
  plotCurve(*first, tran, variable("v(out)"), red);
  std::vector<std::string> names;
  ASSERT_TRUE(page->splitHorizontally("plot 2", false, names));
  settle();
  ASSERT_EQ(page->plotWindows.size(), 2u);
  wxSinglePlotWidgetImpl* second = page->plotWindows.back();
  plotCurve(*second, tran, variable("v(in)"), blue);
  settle();
  ASSERT_EQ(second->xAxis.boundingBoxMin, 0.0);
  const double dataMax = second->xAxis.boundingBoxMax;

  wxZeruZarurereAction logX(false, 101);
  logX.flagArgument = true;
  first->executeAction(logX);
  settle();
  // The action went to the first plot only; the second follows because the page connects them.
  ASSERT_TRUE(second->xAxis.flagLogarithmic);
  // Unzooming during the logarithmic phase makes this plot take 1e-15 as the start of its own data
  // range, the state that switching back has to undo.
  second->unzoom(true);
  settle();
  ASSERT_EQ(second->xAxis.boundingBoxMin, 1e-15);
  // The same action object is sent again with only its flag reversed.
  logX.flagArgument = false;
  first->executeAction(logX);
  settle();
  EXPECT_FALSE(second->xAxis.flagLogarithmic);
  EXPECT_EQ(second->xAxis.boundingBoxMin, 0.0);
  EXPECT_EQ(second->xAxis.boundingBoxMax, dataMax);
  // The linear view has a margin to the left of the data, so with data from 0 it begins below 0.
  EXPECT_LT(second->xAxis.minValue, 0.0);
}

// Cleared ("clear_plot"), the plot of a connected page shows no part of the
// view it had zoomed into: the data of that view are gone.
TEST_F(analogPageAxesTest, AClearedPlotKeepsNoZoomedXViewOfItsCurves) {
  plotCurve(*first, tran, variable("v(out)"), red);
  settle();
  // Zooms to 0.1 ... 0.3 ms of the 1 ms run; the scroll bar checked below confirms that part of
  // the data is out of view.
  ASSERT_TRUE(first->fit(1e-4, 3e-4, first->y1Axis.minValue, first->y1Axis.maxValue, 0, 1, true));
  settle();
  ASSERT_TRUE(first->xAxis.flagScrollBarNeeded);

  wxZeruZarurereAction clear("plot 1", 132);
  first->executeAction(clear);
  EXPECT_TRUE(clear.handled);
  settle();
  ASSERT_TRUE(first->curves.empty());
  // Without curves the axis falls back to a range of 0 ... 1, not to that of the removed data.
  EXPECT_EQ(first->xAxis.boundingBoxMin, 0.0);
  EXPECT_EQ(first->xAxis.boundingBoxMax, 1.0);
  // The margins are 1 % each: 0 - 0.01 below, and above 1 + 0.01 * 1.01 = 1.0101, taken from the
  // span that already includes the lower margin.
  EXPECT_NEAR(first->xAxis.minValue, -0.01, 1e-12);
  EXPECT_NEAR(first->xAxis.maxValue, 1.0101, 1e-12);
  EXPECT_FALSE(first->xAxis.flagScrollBarNeeded);
  // With no curve left on the page, nothing ties the plot to an x axis type any more.
  EXPECT_FALSE(page->checkIfXAxisTypeIsLocked(first));

  // Plotted again, it shows the whole curve.
  plotCurve(*first, tran, variable("v(out)"), red);
  settle();
  EXPECT_LT(first->xAxis.minValue, 0.0);
  EXPECT_GT(first->xAxis.maxValue, 1e-3);
}

// A bus page of two plots sharing one x axis, both showing the same ngspice
// transient of 1 ms.
class busPageClearTest : public plotPageFixture<wxAnalogBusPlotWidgetImpl> {
 protected:
  void SetUp() override {
    plotPageFixture::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    OX_SKIP_WITHOUT_NGSPICE();
    tran = simulate(curvesTransientCircuit, "tran.raw");
    ASSERT_NE(tran, nullptr);
    page->createBusPlot(800, 600, "bus 1");
    std::vector<std::string> names;
    ASSERT_TRUE(page->splitHorizontally("", false, names));
    settle();
    ASSERT_EQ(page->plotWindows.size(), 2u);
    upper = page->plotWindows.front();
    lower = page->plotWindows.back();
    // Each plot gets its own curve, so after one is cleared the page still has data that hold the
    // shared x view.
    plotCurve(*upper, tran, static_cast<unsigned>(tran->findVariableIndex("v(out)")), red);
    plotCurve(*lower, tran, static_cast<unsigned>(tran->findVariableIndex("v(in)")), blue);
    settle();
  }
  // Addresses the plot by its own name and settles, so the neighbours have caught up when it
  // returns.
  void clearPlot(wxSinglePlotWidgetImpl& plot) {
    wxZeruZarurereAction clear(plot.plotName, 132);
    plot.executeAction(clear);
    EXPECT_TRUE(clear.handled);
    settle();
  }

  ox3::cCurvePlotDataSection* tran = nullptr;
  wxSinglePlotWidgetImpl* upper = nullptr;
  wxSinglePlotWidgetImpl* lower = nullptr;
};

// A cleared plot of the bus keeps the x view its neighbour still shows;
// once the page is empty, no plot keeps a zoomed view of the gone data.
TEST_F(busPageClearTest, ClearedPlotsFollowTheBusUntilThePageIsEmpty) {
  // The zoom is made in the upper plot only and read in the lower one, which shows that the x view
  // is shared before anything is cleared.
  ASSERT_TRUE(upper->fit(1e-4, 3e-4, upper->y1Axis.minValue, upper->y1Axis.maxValue, 0, 1, true));
  settle();
  ASSERT_NEAR(lower->xAxis.minValue, 1e-4, 1e-12);
  ASSERT_TRUE(lower->xAxis.flagScrollBarNeeded);

  clearPlot(*lower);
  ASSERT_TRUE(lower->curves.empty());
  EXPECT_NEAR(lower->xAxis.minValue, upper->xAxis.minValue, 1e-12);
  EXPECT_NEAR(lower->xAxis.maxValue, upper->xAxis.maxValue, 1e-12);
  // The cleared plot stays locked, because the upper one still has a curve on the shared axis.
  EXPECT_TRUE(page->checkIfXAxisTypeIsLocked(lower));

  clearPlot(*upper);
  EXPECT_FALSE(page->checkIfXAxisTypeIsLocked(upper));
  // The lower plot is checked too: it was cleared earlier but kept the zoomed view until the last
  // curve went.
  for (wxSinglePlotWidgetImpl* plot : {upper, lower}) {
    SCOPED_TRACE(plot->plotName);
    EXPECT_TRUE(plot->curves.empty());
    // A view reaching beyond the data range on both sides is the unzoomed one with its margins, so
    // no scroll bar is needed.
    EXPECT_LT(plot->xAxis.minValue, plot->xAxis.boundingBoxMin);
    EXPECT_GT(plot->xAxis.maxValue, plot->xAxis.boundingBoxMax);
    EXPECT_FALSE(plot->xAxis.flagScrollBarNeeded);
  }
}

}  // namespace
