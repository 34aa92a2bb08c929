/*
 * Drives a live plot widget and checks its state after curve admission, undo, zooming, resizing,
 * painting and changes of the complex representation. One test calls a static conversion function
 * without a window; the others share a fixture that puts the widget into a top window, on a page
 * that logs its call-backs. Tests that need curves simulate a circuit with ngspice, and skip
 * without it, then read the widget's fields directly or the pixels it paints. The fixture sets up
 * the configuration before it constructs the plot, and empties the page's log last.
 */
#include "viewer/plots/wxSinglePlotWidgetImpl.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "gui/backend/gtkOxTopWidget.h"
#include "tests/gui/backend/xTestSupport.h"
#include "tests/viewer/drawing/drawingTestSupport.h"
#include "tests/viewer/plots/plotsTestSupport.h"

namespace {

// Seconds become whole milliseconds by truncation: 0.0125 s is 12.5 ms and gives 12. Negative,
// zero and NaN input gives 0, and anything too large, infinity included, gives the upper bound, so
// no out-of-range double is left to be converted to an integer.
TEST(wxSinglePlotWidgetImplTest, SlidingWindowPauseIsBoundedForEveryTimeout) {
  const double inf = std::numeric_limits<double>::infinity();
  const std::vector<std::pair<double, unsigned long long>> cases = {
      {-5.0, 0},
      {std::numeric_limits<double>::quiet_NaN(), 0},
      {0.0, 0},
      {-inf, 0},
      {10.0, 10000},
      {0.0125, 12},
      {1e12, wxSinglePlotWidgetImpl::maxSlidingWindowPauseMs},
      {inf, wxSinglePlotWidgetImpl::maxSlidingWindowPauseMs},
  };
  // The bound is 2^31 ms, about 24.9 days. That is one more than a signed 32-bit integer holds,
  // hence the unsigned long long in the table.
  EXPECT_EQ(wxSinglePlotWidgetImpl::maxSlidingWindowPauseMs, 2147483648ull);
  for (const auto& [seconds, ms] : cases) {
    EXPECT_EQ(wxSinglePlotWidgetImpl::slidingWindowPauseMilliseconds(seconds), ms) << seconds;
  }
}

// A plot of 500 x 300 pixels in a top window, on a page that records its
// call-backs, without grid lines so that only curves ink the plot area.
class wxSinglePlotWidgetImplTestBase : public ox3::test::plotDrawingFixture {
 protected:
  static constexpr int plotWidth = 500;
  static constexpr int plotHeight = 300;
  // A member, so it is destroyed after TearDown has deleted the top window; the plot receives it
  // by constructor and must not outlive it.
  ox3::test::plotsRecordingPage page{&root};
  // Both pointers stay null when the base fixture skips the test.
  gtkOxTopWidget* top = nullptr;
  wxSinglePlotWidgetImpl* plot = nullptr;

  void SetUp() override {
    ox3::test::plotDrawingFixture::SetUp();
    // A skip inside the base SetUp returns from that function only, so it has to be asked for here
    // before a window is built.
    if (IsSkipped()) return;
    configuration.showXAxisZeroLine = configuration.showCoarseXGrid = configuration.showFineXGrid = false;
    configuration.showYAxisZeroLine = configuration.showCoarseYGrid = configuration.showFineYGrid = false;
    configuration.setFlagUseWhiteBackground(true);
    top = new gtkOxTopWidget(guiRoot(), nullptr, plotWidth, plotHeight);
    plot = new wxSinglePlotWidgetImpl(top, configuration, page, 0, 0, plotWidth, plotHeight);
    top->setContents("Plot", plot);
    plot->resizeWidget(0, 0, plotWidth, plotHeight);
    // Constructing, inserting and resizing the plot may already have reached the page. Clearing
    // last means that a test sees just the calls it causes itself.
    page.calls.clear();
  }
  void TearDown() override {
    // Only the top window is deleted here; the plot was given to it as contents, so a test must
    // not delete the plot. After a skip this deletes a null pointer, which does nothing.
    delete top;
    ox3::test::gtkTestDrain();
  }
  // The plot painted as its display handler paints the complete image.
  void paintInto(ox3::test::cPlotImage& image) {
    image.draw([&](gtkOxMemoryDrawContextInverted& dc) { plot->paint(dc, plotWidth, plotHeight); });
  }
};

using wxSinglePlotWidgetImplGuiTest = wxSinglePlotWidgetImplTestBase;

TEST_F(wxSinglePlotWidgetImplGuiTest, NameActivationAndXAxisBand) {
  plot->setName("plot 7");
  // The widget label carries a class prefix, while the box sizer label is the bare name. The
  // number in the name also counts: after "plot 7" the name counter stands at 7 or more.
  EXPECT_EQ(plot->getWidgetLabel(), "wxSinglePlotWidgetImpl - plot 7");
  EXPECT_EQ(plot->boxSizerVirtualGetLabel(), "plot 7");
  EXPECT_GE(configuration.plotNameCounter, 7u);
  EXPECT_FALSE(plot->flagRulersButton || plot->flagNoRulersButton);
  EXPECT_EQ(plot->xAxis.axisPosition, 30);

  // Clearing the flag tells the page nothing. Activating does, and the vector comparison fixes the
  // order too: setActive first, properties second.
  plot->setFlagActiveWindow(false);
  EXPECT_TRUE(page.calls.empty());
  plot->setActiveWindow();
  EXPECT_EQ(page.calls, (std::vector<std::string>{"setActive", "properties"}));
  EXPECT_TRUE(plot->flagActiveWindow);
  // Set by hand to show that losing the active state also ends automatic scrolling.
  plot->flagMouseAutoScroll = true;
  plot->setFlagActiveWindow(false);
  EXPECT_FALSE(plot->flagActiveWindow || plot->flagMouseAutoScroll);

  // With page call-backs off the plot still becomes active; only the notification is left out.
  plot->flagPageCallBacks = false;
  page.calls.clear();
  plot->setActiveWindow();
  EXPECT_TRUE(page.calls.empty());
  EXPECT_TRUE(plot->flagActiveWindow);

  // The x-axis band: 30 for text height 10 without a label, 40 with one.
  plot->xAxisLabel = ox3::cOxString("time");
  plot->configurationChanged();
  EXPECT_EQ(plot->xAxis.axisPosition, 40);
  // The label adds one text height to the band: 40 - 30 = 10 before, 65 - 35 = 30 here. The rest
  // does not scale with the text, as it goes only from 30 to 35 when the height triples.
  configuration.axisFontHeight = 30;
  plot->configurationChanged();
  EXPECT_EQ(plot->xAxis.axisPosition, 65);
  plot->xAxisLabel = ox3::cOxString("");
  plot->configurationChanged();
  EXPECT_EQ(plot->xAxis.axisPosition, 35);
  configuration.axisFontHeight = 10;
}

TEST_F(wxSinglePlotWidgetImplGuiTest, AddingTheSameCurveTwiceKeepsOneCurveAndAUsableUndo) {
  OX_SKIP_WITHOUT_NGSPICE();
  ox3::cCurvePlotDataSection* tran = simulate(ox3::test::curvesTransientCircuit, "tran.raw");
  ASSERT_NE(tran, nullptr);
  wxCurveDescription out(tran, 1, ox3::test::plainStyle(ox3::test::red));
  wxCurveDescription in(tran, 0, ox3::test::plainStyle(ox3::test::blue));
  ASSERT_TRUE(plot->addToPlot(out)) << sink.all();
  ASSERT_TRUE(plot->addToPlot(in));
  ASSERT_EQ(plot->curves.size(), 2u);
  EXPECT_TRUE(plot->flagTrashButton);
  EXPECT_EQ(plot->undoEntries.size(), 2u);

  // The repeated curve counts as success, yet changes neither the curves nor the undo steps. A
  // leftover empty step, or a position beyond the last entry, would make the next undo return
  // nothing useful.
  ASSERT_TRUE(plot->addToPlot(out));
  EXPECT_EQ(plot->curves.size(), 2u);
  EXPECT_EQ(plot->undoEntries.size(), 2u);
  EXPECT_LE(plot->undoPosition, plot->undoEntries.size());
  EXPECT_FALSE(plot->checkCanRedo());
  ASSERT_TRUE(plot->checkCanUndo());
  // The latest real step is the one that added the second curve. Fetching it moves the undo
  // position but does not take the curve off the plot, which is why the lookups below still find
  // both.
  const auto& undone = plot->getPreviousUndo();
  ASSERT_EQ(undone.data().size(), 1u);
  EXPECT_TRUE(undone.data()[0].checkIfPlotIsIdentical(in));

  // Starts at a value no lookup here returns, so the 0 below must have been written by the call.
  unsigned index = 9;
  EXPECT_TRUE(plot->findCurveIndex(out, index));
  EXPECT_EQ(index, 0u);
  // This lookup counts the section's sweep variables first: dependent variable 0 has the index of
  // the number of sweep variables. Index 0 is then a sweep variable, which is not a plotted curve,
  // so the search fails and leaves the index at the curve count, 2. Passing that index on yields a
  // null pointer.
  EXPECT_TRUE(plot->findCurveIndexByIdAndIndex(tran->mIdentifier, tran->mSweepVariables.size() + 0, index));
  EXPECT_EQ(index, 1u);
  EXPECT_FALSE(plot->findCurveIndexByIdAndIndex(tran->mIdentifier, 0, index));
  EXPECT_EQ(index, 2u);
  EXPECT_EQ(plot->getCurvePtrFromCurveIndex(2), nullptr);
}

TEST_F(wxSinglePlotWidgetImplGuiTest, PageLimitAndRefusalsAreReported) {
  OX_SKIP_WITHOUT_NGSPICE();
  ox3::cCurvePlotDataSection* tran = simulate(ox3::test::curvesTransientCircuit, "tran.raw");
  ox3::cCurvePlotDataSection* ac = simulate(ox3::test::curvesAcCircuit, "ac.raw");
  ASSERT_NE(tran, nullptr);
  ASSERT_NE(ac, nullptr);
  guiRoot().setLoggerCallBack(&sink);
  // Room for two of the three curves in the batch. The call returns false although two were
  // admitted; those leave the batch and the refused one stays in it.
  page.allowedCurves = 2;
  // The message about the page limit is expected even with this flag off.
  plot->flagReportAdmissionFailures = false;
  std::vector<wxCurveDescription> batch{wxCurveDescription(tran, 0), wxCurveDescription(tran, 1),
                                        wxCurveDescription(tran, 2)};
  EXPECT_FALSE(plot->addToPlot(batch, 3));
  EXPECT_EQ(plot->curves.size(), 2u);
  ASSERT_EQ(batch.size(), 1u);
  EXPECT_TRUE(sink.has(6, "The maximum allowed number of curves has been reached.")) << sink.all();
  // One call makes one undo step, so a single undo covers both admitted curves.
  EXPECT_EQ(plot->undoEntries.size(), 1u);
  EXPECT_EQ(plot->undoEntries[0].data().size(), 2u);

  // A frequency curve on a time axis: refused for its x unit.
  page.allowedCurves = -1;
  plot->flagReportAdmissionFailures = true;
  wxCurveDescription frequency(ac, 1);
  EXPECT_FALSE(plot->addToPlot(frequency));
  EXPECT_TRUE(plot->flagIncompatX);
  EXPECT_TRUE(sink.has(6, "Incompatible X axis units.")) << sink.all();
  // The refused curve records no step; the one left is that of the batch.
  EXPECT_EQ(plot->undoEntries.size(), 1u);
  guiRoot().setLoggerCallBack(nullptr);
}

TEST_F(wxSinglePlotWidgetImplGuiTest, WheelBurstsBecomeOneZoom) {
  OX_SKIP_WITHOUT_NGSPICE();
  ox3::cCurvePlotDataSection* tran = simulate(ox3::test::curvesTransientCircuit, "tran.raw");
  ASSERT_NE(tran, nullptr);
  wxCurveDescription out(tran, 1);
  ASSERT_TRUE(plot->addToPlot(out));
  // The view before zooming, the reference for the width and for the tolerances below.
  const double x0 = plot->xAxis.minValue, x1 = plot->xAxis.maxValue;
  const size_t views = plot->viewPorts.size();
  const double f = configuration.zoomFactor;
  // Off the plot, the value under the widget's middle pixel stays.
  int w = 0, h = 0;
  plot->getWidgetSize(w, h);
  const double middle = plot->xAxis.pixelToValue(w / 2);
  // Asking again for the operation already scheduled keeps the count, so ten rounds reach 10 while
  // one operation stays pending.
  for (int i = 0; i < 10; ++i) {
    plot->setScheduledOperation(singlePlotWidgetImpl::scheduled_zoom_in_x);
    ++plot->scheduledCount;
  }
  EXPECT_EQ(plot->scheduledCount, 10);
  // Runs the event loop until the timer has carried out the operation and put it back to none.
  ASSERT_TRUE(
      ox3::test::gtkPumpUntil([&] { return plot->scheduledOperation == singlePlotWidgetImpl::scheduled_none; }));
  // The whole burst adds a single view. Its width is the old one times the zoom factor to the
  // tenth power, not the result of one step.
  EXPECT_EQ(plot->viewPorts.size(), views + 1);
  EXPECT_NEAR(plot->xAxis.maxValue - plot->xAxis.minValue, (x1 - x0) * std::pow(f, 10), (x1 - x0) * 1e-9);
  EXPECT_NEAR(plot->xAxis.pixelToValue(w / 2), middle, (x1 - x0) * 1e-9);

  // A step of another operation restarts the count.
  plot->setScheduledOperation(singlePlotWidgetImpl::scheduled_zoom_in_x);
  plot->scheduledCount += 3;
  plot->setScheduledOperation(singlePlotWidgetImpl::scheduled_zoom_out_x);
  EXPECT_EQ(plot->scheduledCount, 0);
  // Values without an operation and a zero scroll only reset.
  for (unsigned op : {9u, 10u, 15u, 16u}) {
    // Overwrites the zoom out still scheduled above, so that the direct call to the timer handler
    // below sees this value with a count of zero.
    plot->scheduledOperation = singlePlotWidgetImpl::scheduled_operation_type(op);
    plot->scheduledCount = 0;
    const size_t before = plot->viewPorts.size();
    plot->timerEventForScheduledOperation();
    EXPECT_EQ(plot->viewPorts.size(), before) << op;
    EXPECT_EQ(plot->scheduledOperation, singlePlotWidgetImpl::scheduled_none);
  }
  // Steps one view back from the newest, and the axis takes its limits from the stored view.
  plot->switchViewPorts(-1);
  EXPECT_DOUBLE_EQ(plot->xAxis.minValue, plot->viewPorts[plot->currentIndex].values[0]);
  const uint32_t at = plot->currentIndex;
  // Two steps forward would land one past the last view. Such a move is ignored, not shortened to
  // the last view.
  plot->switchViewPorts(2);
  EXPECT_EQ(plot->currentIndex, at);
}

// Two rulers placed as two clicks place them, then the plot narrows (as
// when the side bar beside it widens): each ruler's line stands at the
// column its x value maps to on the new x axis, none at its old column.
TEST_F(wxSinglePlotWidgetImplGuiTest, RulerLinesFollowTheirValuesWhenThePlotIsResized) {
  OX_SKIP_WITHOUT_NGSPICE();
  ox3::cCurvePlotDataSection* tran = simulate(ox3::test::curvesTransientCircuit, "tran.raw");
  ASSERT_NE(tran, nullptr);
  wxCurveDescription in(tran, 0, ox3::test::plainStyle(ox3::test::blue));
  wxCurveDescription out(tran, 1, ox3::test::plainStyle(ox3::test::red));
  ASSERT_TRUE(plot->addToPlot(in));
  ASSERT_TRUE(plot->addToPlot(out));
  const int row = plotHeight / 2;
  plot->setFixedRuler(200, row, false);
  plot->setMouseRuler(420, row, false);
  ASSERT_TRUE(plot->fixedRuler.flagActive && plot->mouseRuler.flagActive);
  // Values and columns are copied before the resize, because the rulers' own pixel positions may
  // change with it.
  const double values[] = {plot->fixedRuler.xValue, plot->mouseRuler.xValue};
  const int oldColumns[] = {plot->fixedRuler.xPixel, plot->mouseRuler.xPixel};

  constexpr int narrowWidth = 330;
  plot->resizeWidget(0, 0, narrowWidth, plotHeight);
  int w = 0, h = 0;
  plot->getWidgetSize(w, h);
  ASSERT_EQ(w, narrowWidth);
  ox3::test::cPlotImage image(guiRoot(), narrowWidth, plotHeight);
  image.draw([&](gtkOxMemoryDrawContextInverted& dc) { plot->paint(dc, narrowWidth, plotHeight); });

  // The x axis maps its view onto the plot area's columns, left ... width.
  const int left = plot->y2Axis.axisPosition, bottom = plot->xAxis.axisPosition;
  const double x0 = plot->xAxis.minValue, x1 = plot->xAxis.maxValue;
  // The curves are red and blue and the fixture switches the grid lines off, so foreground pixels
  // in a column of the plot area point to a ruler.
  const unsigned foreground = configuration.getForegroundColor();
  // The rows of the plot area the column's line covers: the long dashes
  // of the mouse ruler cover more than a quarter of them.
  auto lineRows = [&](int column) {
    int inked = 0;
    // Leaves out two rows at either end, clear of the axis line and the border. With the band at
    // 30 the loop runs from 32 to 297, which is 266 rows, the same as plotRows.
    for (int r = bottom + 2; r < plotHeight - 2; ++r) inked += image.pixel(column, r) == foreground ? 1 : 0;
    return inked;
  };
  const int plotRows = plotHeight - 4 - bottom;
  for (int k = 0; k < 2; ++k) {
    // With the left edge at 50, a value halfway through the view gives 50 + 0.5 * 280 = 190. The
    // cast truncates, so the search below also tries the column on either side.
    const int expected = left + static_cast<int>((values[k] - x0) * (narrowWidth - left) / (x1 - x0));
    int best = expected;
    for (int c = expected - 1; c <= expected + 1; ++c)
      if (lineRows(c) > lineRows(best)) best = c;
    // Of 266 rows at least 67 must be inked here, whereas at most 26 may be at the old column.
    EXPECT_GE(lineRows(best) * 4, plotRows) << "ruler " << k << " has no line near column " << expected;
    // If the line hardly moved, its old column may rightly still hold ink, so the second check
    // applies only beyond two pixels.
    if (std::abs(oldColumns[k] - best) > 2) {
      EXPECT_LT(lineRows(oldColumns[k]) * 10, plotRows) << "ruler " << k << " left its line at " << oldColumns[k];
    }
  }
}

TEST_F(wxSinglePlotWidgetImplGuiTest, PaintedCurveFollowsTheFittedViewOfTheRawFile) {
  OX_SKIP_WITHOUT_NGSPICE();
  ox3::cCurvePlotDataSection* tran = simulate(ox3::test::curvesTransientCircuit, "tran.raw");
  ASSERT_NE(tran, nullptr);
  wxCurveDescription out(tran, 1, ox3::test::plainStyle(ox3::test::red));
  ASSERT_TRUE(plot->addToPlot(out));
  // 30 is the height of the x-axis band without a label; the left edge is read from the widget
  // since it is not fixed.
  const int px = 30, py2 = plot->y2Axis.axisPosition;
  ASSERT_GT(py2, 0);
  // Expected pixels from the raw file: x fitted without margin over
  // py2 ... W, y with 3 % margins (the upper one after the lower) over
  // px ... H; values of variable 2 (v(out)).
  const std::string path = this->path("tran.raw");
  // The script parses the raw file on its own, so the expected pixels do not depend on the
  // viewer's reader. For values from 0 to 1 the lower limit becomes -0.03, and the upper one 1 +
  // 1.03 * 0.03 = 1.0309, because the range has already grown by then. It prints a column and a
  // row for every seventh point.
  const std::vector<double> numbers = ox3::test::pythonNumbers(
      "import struct, numpy as np\n"
      "b = open('" +
      path +
      "', 'rb').read()\n"
      "i = b.index(b'Binary:\\n')\n"
      "h = b[:i].decode('latin-1').splitlines()\n"
      "nv = int([l for l in h if l.startswith('No. Variables:')][0].split(':')[1])\n"
      "n = int([l for l in h if l.startswith('No. Points:')][0].split(':')[1])\n"
      "a = np.frombuffer(b[i + 8:i + 8 + n * nv * 8], dtype='<f8').reshape(n, nv)\n"
      "t, v = a[:, 0], a[:, 2]\n"
      "lo, hi = v.min(), v.max()\n"
      "lo = lo - (hi - lo) * 0.03\n"
      "hi = hi + (hi - lo) * 0.03\n"
      "cols = " +
      std::to_string(py2) + " + (t - t.min()) * (" + std::to_string(plotWidth - py2) +
      ") / (t.max() - t.min())\n"
      "rows = " +
      std::to_string(px) + " + (v - lo) * (" + std::to_string(plotHeight - px) +
      ") / (hi - lo)\n"
      "for k in range(0, n, 7): print(int(cols[k]), int(rows[k]))\n");
  ASSERT_GT(numbers.size(), 20u);
  ox3::test::cPlotImage image(guiRoot(), plotWidth, plotHeight, ox3::test::white);
  paintInto(image);
  int missed = 0, checked = 0;
  for (size_t k = 0; k + 1 < numbers.size(); k += 2) {
    const int column = static_cast<int>(numbers[k]), row = static_cast<int>(numbers[k + 1]);
    if (column <= py2 + 1 || column >= plotWidth - 40) continue;  // clear of the axis and the button bar
    ++checked;
    // Two pixels of tolerance absorb rounding and the width of the line.
    if (!image.colourNear(column, row, ox3::test::red, 2)) ++missed;
  }
  // Without this, a run in which each point was filtered out would pass with nothing missed.
  EXPECT_GT(checked, 10);
  EXPECT_EQ(missed, 0);
  // Nothing red outside the plot area.
  for (int c = 0; c < py2 - 1; c += 3)
    for (int r = 1; r <= plotHeight; r += 3) ASSERT_NE(image.pixel(c, r), ox3::test::red) << c << "," << r;
  EXPECT_EQ(plot->plotBuffer.currentStatus, plotBuffer::status_complete);
  EXPECT_EQ(plot->plotBuffer.numberOfDrawnCurves, 1u);
}

TEST_F(wxSinglePlotWidgetImplGuiTest, MagnitudeAndAngleTakeTheSecondYAxis) {
  OX_SKIP_WITHOUT_NGSPICE();
  ox3::cCurvePlotDataSection* ac = simulate(ox3::test::curvesAcCircuit, "ac.raw");
  ASSERT_NE(ac, nullptr);
  wxCurveDescription out(ac, 2);
  ASSERT_TRUE(plot->addToPlot(out)) << sink.all();
  ASSERT_EQ(plot->curves.size(), 1u);
  // A reference, so that the checks below see the conversions and axes change in place; no curve
  // is added or removed while it is in use.
  const wxSinglePlotWidgetData& curve = plot->curves[0];
  EXPECT_EQ(curve.realConversion, ox3::derivedCurveFunction::conversion_real);
  EXPECT_EQ(curve.imagConversion, ox3::derivedCurveFunction::conversion_imaginary);
  EXPECT_FALSE(plot->y2Axis.flagUsed);

  // The combined representation is split over the curve's two parts: magnitude stays on the first
  // y axis, angle moves to the second.
  plot->changeComplexCurveRepresentation(ox3::derivedCurveFunction::conversion_magnitude_and_angle);
  EXPECT_EQ(plot->complexRepresentation, ox3::derivedCurveFunction::conversion_magnitude_and_angle);
  EXPECT_EQ(curve.realConversion, ox3::derivedCurveFunction::conversion_magnitude);
  EXPECT_EQ(curve.imagConversion, ox3::derivedCurveFunction::conversion_angle);
  EXPECT_TRUE(plot->y2Axis.flagUsed);
  EXPECT_EQ(curve.realYAxis, &plot->y1Axis);
  EXPECT_EQ(curve.imagYAxis, &plot->y2Axis);
  // The second axis only takes room when it is used; its position is also the left edge of the
  // plot area.
  EXPECT_GT(plot->y2Axis.axisPosition, plot->y1Axis.axisPosition);

  // The same representation again changes nothing, not even the view.
  const size_t views = plot->viewPorts.size();
  plot->changeComplexCurveRepresentation(ox3::derivedCurveFunction::conversion_magnitude_and_angle);
  EXPECT_EQ(plot->viewPorts.size(), views);

  // Going back has to release the second axis and return the imaginary part to the first, or the
  // part would stay on an axis that is no longer used.
  plot->changeComplexCurveRepresentation(ox3::derivedCurveFunction::conversion_real_and_imaginary);
  EXPECT_FALSE(plot->y2Axis.flagUsed);
  EXPECT_EQ(curve.imagYAxis, &plot->y1Axis);
}

}  // namespace
