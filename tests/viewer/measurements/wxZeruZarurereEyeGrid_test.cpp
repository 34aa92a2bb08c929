/*
 * Checks the eye table's 25 value types against numbers worked out by hand and against density
 * statistics recomputed in numpy. The fixture puts one simulated curve into an eye plot, but the
 * value tests overwrite the plot's eye results, so the expected numbers do not depend on the
 * simulation. These tests fill results, row entries and rulers first, call showEyePlotProperties
 * and then ask for cells by type and row, row 0 being the x axis and row 1 the first eye. The
 * calls and actions recorded by the host show what the table passes on to the rest of the viewer.
 */
#include "viewer/measurements/wxZeruZarurereEyeGrid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "tests/viewer/measurements/measurementsTestSupport.h"
#include "viewer/commands/wxZeruZarurereAction.h"

namespace {

const double kEyeTestNaN = std::numeric_limits<double>::quiet_NaN();

// The eye table over an eye plot holding v(out) of the sine run, with eye
// results filled by hand.
class wxZeruZarurereEyeGridGuiTest : public ox3::test::measurementsPlotFixture<wxEyePlot> {
 protected:
  wxZeruZarurereEyeGrid* grid = nullptr;
  // Read through the lambda set in SetUp, so a test places the rulers by assigning these members
  // before it shows the plot. A default ruler counts as not shown: the first test leaves both
  // untouched and expects empty ruler cells.
  wxMeasurementRuler cursor, reference;

  void SetUp() override {
    measurementsPlotFixture::SetUp();
    // A skip in the base SetUp returns from that function only, so without this check the rest
    // would run on a fixture that was not built.
    if (IsSkipped()) return;
    // Both flags are cleared because the layout has two sources: the eye flag while an eye plot is
    // shown, the cursor table's flag before that.
    configuration.eyeDiagramMeasurementsInvertGrid = false;
    configuration.measurementsInvertGrid = false;
    grid = new wxZeruZarurereEyeGrid(tableTop, configuration, host);
    tableTop->setContents("Eye", grid);
    grid->setRulerReader([this](const wxSinglePlotWidgetImpl&, wxMeasurementRuler& c, wxMeasurementRuler& r) {
      c = cursor;
      r = reference;
    });
  }
  bool loadEyeCurve() {
    if (!ox3::test::ngspiceAvailable()) return false;
    ox3::cCurvePlotDataSection* section = simulate(ox3::test::measurementsSineCircuit, "sine.raw");
    return section != nullptr && addCurves(section, {"v(out)"});
  }
  // Levels 0 and 1, one crossing at 10 with amplitude 0.5, T = 20,
  // thresholds 20 % and 80 %, rise and fall time 2.
  void handWorkedEye() {
    plot->eyeOptions.setTimeInterval(20);
    plot->eyeOptions.setRiseFallTimeComputationLowerThreshold(20);
    plot->eyeOptions.setRiseFallTimeComputationUpperThreshold(80);
    ox3::cEyeDiagramCurveData& d = plot->eyeResults;
    d.levels = {0, 1};
    // With sigma 0.05 the three-sigma bands end at 0.15 and 0.85, which gives an eye height of 0.7
    // and an SNR of 1 / (0.05 + 0.05) = 10.
    d.levelSigmas = {0.05, 0.05};
    d.crossingTimes = {10};
    d.crossingAmplitudes = {0.5};
    // Deviations from the crossing time: the RMS of 1 and -1 is 1, so that marker runs from 9 to
    // 11. The extremes below also span 2, but their marker runs from 10 - 0.5 to 10 + 1.5, which
    // tells the two sources apart.
    d.crossingJitter = {{1, -1}};
    d.crossingTimeMin = {-0.5};
    d.crossingTimeMax = {1.5};
    d.correctedTimeInterval = 20;
    d.curves.resize(1);
    d.curves[0].averageRiseTime = 2;
    d.curves[0].averageFallTime = 2;
    d.curves[0].minRiseTime = 1.5;
    d.curves[0].maxRiseTime = 2.5;
    // Only the maximum gets points, the x and y of both threshold crossings. Type 19, the minimum,
    // therefore has a value but no marker.
    d.curves[0].maxRiseTimePoints = {9, 0.2, 11.5, 0.8};
    plot->rowEntries = {{0, 0}};
  }
  // The returned marker comes with the success flag in ok and the number in value. A precision of
  // 6 is expected even without a value, since the density test also calls this for empty
  // statistics.
  singlePlotWidgetAnnotations::wxAnnotation marker(unsigned type, unsigned row, bool& ok, double& value) {
    std::string text;
    singlePlotWidgetAnnotations::wxAnnotation annotation;
    int precision = 0;
    ok = grid->computeDoubleValueAndPoints(type, row, value, text, annotation, precision);
    EXPECT_EQ(precision, 6);
    return annotation;
  }
  // Density histogram of 20 x 10 bins, bin (x, y) at x = column and
  // y = row / 10: weight ((7x + 3y) mod 11), zero where that is 0.
  void densityHistogram() {
    plot->eyeOptions.setNumberOfBinsX(20);
    plot->eyeOptions.setNumberOfBinsY(10);
    plot->eyeOptions.setOffsetX(0);
    // A scale counts bins per unit: x = 3.5 falls in column 3, and y = 0.25 in row 2 with the y
    // scale of 10.
    plot->eyeOptions.setScaleX(1);
    plot->eyeOptions.setOffsetY(0);
    plot->eyeOptions.setScaleY(10);
    plot->eyeResults.binningVector.assign(200, 0.0);
    // Row-major with 20 bins per row. Bin (15, 2), for example, is element 55 and holds 111 mod 11
    // = 1.
    for (unsigned y = 0; y < 10; ++y)
      for (unsigned x = 0; x < 20; ++x) plot->eyeResults.binningVector[y * 20 + x] = (7 * x + 3 * y) % 11;
  }
  static wxMeasurementRuler rulerAt(double x, double y) {
    wxMeasurementRuler ruler;
    ruler.flagActive = true;
    ruler.xValue = x;
    ruler.yValue = y;
    return ruler;
  }
};

TEST_F(wxZeruZarurereEyeGridGuiTest, HandWorkedEyeValuesAndMarkers) {
  OX_SKIP_WITHOUT_NGSPICE();
  ASSERT_TRUE(loadEyeCurve()) << sink.all();
  handWorkedEye();
  grid->showEyePlotProperties(plot);
  ASSERT_EQ(grid->treeGridVirtualGetNumberOfRows(), 2u);
  ASSERT_EQ(grid->treeGridVirtualGetNumberOfColumns(), 25u);
  struct cEyeCase {
    unsigned type;
    double value;
    singlePlotWidgetAnnotations::annotation_type markerType;
    std::vector<double> points;
    std::string text;
  };
  using namespace singlePlotWidgetAnnotations;
  // The rise time marker covers the part between the thresholds, (0.8 - 0.2) * 2 = 1.2 centred on
  // the crossing, hence 9.4 to 10.6. The interval marker starts at the crossing and adds T.
  // Difference markers hold one x and two levels.
  const std::vector<cEyeCase> cases = {
      {9, 20, annotation_x_interval, {10, 30, 0.5}, "crossing interval: 20"},
      {10, 0.5, annotation_point, {10, 0.5}, "crossing amplitude: 0.5"},
      {11, 1, annotation_point, {0, 1}, "avg high level: 1"},
      {12, 0, annotation_point, {0, 0}, "avg low level: 0"},
      {14, 0.7, annotation_difference, {0, 0.15, 0.85}, "eye height: 0.7"},
      {15, 1, annotation_difference, {0, 0, 1}, "eye amplitude: 1"},
      {16, 10, annotation_difference, {0, 0.15, 0.85}, "SNR: 10"},
      {17, 2, annotation_rise_time, {9.4, 0.2, 10.6, 0.8}, "avg. rise time: 2"},
      {18, 2, annotation_fall_time, {9.4, 0.8, 10.6, 0.2}, "avg. fall time: 2"},
      {19, 1.5, annotation_none, {}, ""},
      {21, 2.5, annotation_rise_time, {9, 0.2, 11.5, 0.8}, "max. rise time: 2.5"},
      {23, 1, annotation_x_interval, {9, 11, 0.5}, "RMS jitter: 1"},
      {24, 2, annotation_x_interval, {9.5, 11.5, 0.5}, "PP jitter: 2"},
  };
  for (const cEyeCase& c : cases) {
    bool ok = false;
    double value = 0;
    const auto m = marker(c.type, 1, ok, value);
    EXPECT_TRUE(ok) << c.type;
    EXPECT_NEAR(value, c.value, 1e-12) << c.type;
    EXPECT_EQ(m.type, c.markerType) << c.type;
    // An assertion, because the loop below indexes the marker's points by the expected count and
    // would read past the end of a shorter list.
    ASSERT_EQ(m.dataPoints.size(), c.points.size()) << c.type;
    for (size_t i = 0; i < c.points.size(); ++i) EXPECT_NEAR(m.dataPoints[i], c.points[i], 1e-12) << c.type;
    EXPECT_EQ(std::string(m.text.c_str()), c.text) << c.type;
  }
  // No fall extremes recorded: empty; no rulers: ruler values empty.
  for (unsigned type : {0u, 1u, 2u, 3u, 6u, 20u, 22u}) EXPECT_EQ(grid->treeGridVirtualGetValue(type, 1), "") << type;
  EXPECT_EQ(grid->treeGridVirtualGetValue(17, 1), "2");

  // A value without marker, selected exclusively, clears what was shown.
  host.calls.clear();
  grid->treeGridVirtualElementSelected(19, 1, true);
  grid->treeGridVirtualElementSelected(17, 1, false);
  grid->treeGridVirtualRowSelected(0, true);
  const std::string curve = std::to_string(plot->legend.plotDataIndices[0]);
  EXPECT_EQ(host.calls, (std::vector<std::string>{"highlightMarker 1 0 1 type 0",
                                                  "highlightMarker " + curve + " 0 0 type 12", "clearAll"}));
}

TEST_F(wxZeruZarurereEyeGridGuiTest, ThreeLevelEyeRowsShowTheirTypes) {
  OX_SKIP_WITHOUT_NGSPICE();
  ASSERT_TRUE(loadEyeCurve()) << sink.all();
  handWorkedEye();
  ox3::cEyeDiagramCurveData& d = plot->eyeResults;
  // Three levels stack two eyes, 0 to 0.5 and 0.5 to 1, so the crossing lists get two entries
  // while the single curve keeps one set of rise and fall times.
  d.levels = {0, 0.5, 1};
  d.levelSigmas = {0.02, 0.02, 0.02};
  d.crossingAmplitudes = {0.25, 0.75};
  d.crossingJitter = {{1}, {2}};
  d.crossingTimeMin = {-0.5, -1};
  d.crossingTimeMax = {0.5, 1};
  d.curves[0].minFallTime = 1.7;
  d.curves[0].maxFallTime = 2.2;
  plot->rowEntries = {{0, 0}, {0, 1}};
  // Rulers and histogram give the ruler and density types a value, so an empty cell below means
  // that the type does not belong to that eye.
  reference = rulerAt(5, 0.2);
  cursor = rulerAt(15, 0.7);
  densityHistogram();
  grid->showEyePlotProperties(plot);
  for (unsigned type = 0; type < 25; ++type) {
    // The lower eye carries the ruler values, the crossing interval and the low level; rise and
    // fall times, types 17 to 22, appear in the upper eye. With a single eye both sets meet in one
    // row.
    const bool eye1 = type == 10 || type == 11 || type >= 13;
    const bool eye0 = type <= 16 || type >= 23;
    EXPECT_EQ(grid->treeGridVirtualGetValue(type, 2) != "", eye1) << "eye 1, type " << type;
    EXPECT_EQ(grid->treeGridVirtualGetValue(type, 1) != "", eye0) << "eye 0, type " << type;
  }
  EXPECT_EQ(grid->treeGridVirtualGetValue(11, 2), "1");
  EXPECT_EQ(grid->treeGridVirtualGetValue(10, 2), "0.75");
}

TEST_F(wxZeruZarurereEyeGridGuiTest, DensityStatisticsMatchNumpyAndRulersOutsideAreClamped) {
  OX_SKIP_WITHOUT_NGSPICE();
  ASSERT_TRUE(loadEyeCurve()) << sink.all();
  handWorkedEye();
  densityHistogram();
  const double inf = std::numeric_limits<double>::infinity();
  struct cRulerCase {
    double x1, y1, x2, y2;
    int bx1, by1, bx2, by2;  // the bins numpy uses, -1 for NaN statistics
  };
  // Coordinates are scaled and truncated, 0.71 * 10 giving row 7, and those beyond the histogram
  // end at its edge: 1e20 becomes column 19, -inf row 0. Converting a double outside the range of
  // int is undefined in C++, so a clamp after the conversion would come too late.
  const std::vector<cRulerCase> cases = {
      {3.5, 0.25, 15.2, 0.71, 3, 2, 15, 7},
      {3.5, 0.25, 1e20, 0.71, 3, 2, 19, 7},
      {-1e20, 0.25, 15.2, 5e19, 0, 2, 15, 9},
      {2.5, 0.25, 15.2, -inf, 2, 2, 15, 0},
      {kEyeTestNaN, kEyeTestNaN, 15.2, 0.71, -1, -1, 15, 7},
  };
  for (const cRulerCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.x1) + " " + std::to_string(c.y1) + " " + std::to_string(c.x2) + " " +
                 std::to_string(c.y2));
    reference = rulerAt(c.x1, c.y1);
    cursor = rulerAt(c.x2, c.y2);
    grid->showEyePlotProperties(plot);
    ASSERT_TRUE(grid->rulersActive());
    // Horizontal: row by2, columns bx1 ... bx2 - 1; vertical: column bx2,
    // rows by1 ... by2 - 1; x = column, y = row / 10.
    std::vector<double> expected = ox3::test::pythonNumbers(
        "import numpy as np\n"
        "h = np.array([[(7 * x + 3 * y) % 11 for x in range(20)] for y in range(10)], dtype=float)\n"
        "def stats(w, pos):\n"
        "    if w.sum() <= 0: return (float('nan'), float('nan'))\n"
        "    m = np.average(pos, weights=w)\n"
        "    return (m, np.sqrt(np.average((pos - m) ** 2, weights=w)))\n"
        "bx1, by1, bx2, by2 = " +
        std::to_string(c.bx1) + ", " + std::to_string(c.by1) + ", " + std::to_string(c.bx2) + ", " +
        std::to_string(c.by2) +
        "\n"
        "lo, hi = sorted((bx1, bx2))\n"
        "hm = stats(h[by2, lo:hi], np.arange(lo, hi)) if bx1 >= 0 else (float('nan'),) * 2\n"
        "lo, hi = sorted((by1, by2))\n"
        "vm = stats(h[lo:hi, bx2], np.arange(lo, hi) / 10.0) if by1 >= 0 else (float('nan'),) * 2\n"
        "print(*[x if x == x else -999 for x in (hm[0], hm[1], vm[0], vm[1])])\n");
    ASSERT_EQ(expected.size(), 4u);
    // The script prints -999 for NaN to keep the output numeric. No real result can be -999, since
    // positions run from 0 to 19 and deviations are not negative.
    for (double& e : expected)
      if (e == -999) e = kEyeTestNaN;
    // Horizontal mean and deviation, then the vertical pair, as printed. In the first case the
    // vertical band is column 15, rows 2 to 6, with weights 1, 4, 7, 10 and 2: mean 104 / 24 / 10
    // = 0.4333, deviation about 0.0986.
    const unsigned types[] = {3, 4, 6, 7};
    for (unsigned i = 0; i < 4; ++i) {
      bool ok = false;
      double value = 0;
      marker(types[i], 1, ok, value);
      if (std::isnan(expected[i])) {
        EXPECT_FALSE(ok) << types[i];
        EXPECT_EQ(grid->treeGridVirtualGetValue(types[i], 1), "");
      } else {
        ASSERT_TRUE(ok) << types[i];
        EXPECT_NEAR(value, expected[i], 1e-12) << types[i];
      }
    }
    bool ok = false;
    double value = 0;
    marker(5, 1, ok, value);
    if (!std::isnan(expected[1])) {
      EXPECT_NEAR(value, 3 * expected[1], 1e-12);
    }
  }
  // Rulers on one x: the horizontal band is empty, the vertical one not.
  reference = rulerAt(7.5, 0.1);
  cursor = rulerAt(7.5, 0.9);
  grid->showEyePlotProperties(plot);
  // Both rulers fall in column 7, which leaves no column between them, while rows 1 to 8 of that
  // column still carry weight.
  EXPECT_EQ(grid->treeGridVirtualGetValue(3, 1), "");
  EXPECT_NE(grid->treeGridVirtualGetValue(6, 1), "");
  // The x row: rulers and their distance.
  EXPECT_EQ(grid->treeGridVirtualGetValue(0, 0), "7.5");
  EXPECT_EQ(grid->treeGridVirtualGetValue(2, 0), "0");
  EXPECT_EQ(grid->treeGridVirtualGetValue(3, 0), "");
}

TEST_F(wxZeruZarurereEyeGridGuiTest, PlotsConfigurationAndActions) {
  EXPECT_EQ(grid->treeGridVirtualGetNumberOfColumns(), 0u);
  // Swapping with no eye plot shown writes the cursor table's flag.
  configuration.setFlagConfigChanged(false);
  grid->inverseRowCol();
  EXPECT_TRUE(configuration.measurementsInvertGrid);
  EXPECT_FALSE(configuration.eyeDiagramMeasurementsInvertGrid);
  EXPECT_TRUE(configuration.getFlagConfigChanged());
  // Without an eye plot the table ignores action 123: it asks for false, yet the layout stays
  // swapped.
  wxZeruZarurereAction ignored(false, 123, false);
  grid->executeAction(ignored);
  EXPECT_TRUE(grid->rowsAndColumnsInverted);

  // Type 3 is hidden in colIsShown but still counts among the 25, so later types keep their
  // numbers.
  configuration.eyeDiagram.enableMeasuredEyeDiagramValues(3, false);
  gtkOxTopWidget otherTop(guiRoot(), nullptr, 100, 100);
  wxEyePlot other(&otherTop, configuration, page, 0, 0, 100, 100);
  other.setName("eye 2");
  plot->setName("eye 1");
  grid->showEyePlotProperties(plot);
  EXPECT_FALSE(grid->rowsAndColumnsInverted) << "the eye table's own flag";
  EXPECT_EQ(grid->treeGridVirtualGetNumberOfColumns(), 25u);
  EXPECT_FALSE(grid->colIsShown[3]);
  EXPECT_EQ(grid->treeGridVirtualGetColHeaderLabel(4), "Local Horiz. Std Dev");
  EXPECT_EQ(grid->treeGridVirtualGetColHeaderLabel(25), "");
  grid->showEyePlotProperties(nullptr);
  EXPECT_EQ(grid->treeGridVirtualGetNumberOfColumns(), 25u);
  EXPECT_EQ(grid->treeGridVirtualGetNumberOfRows(), 0u);
  EXPECT_TRUE(host.actions.empty());
  // The last plot is remembered across nullptr: showing another one reports the name of the first,
  // and showing the same plot again adds nothing.
  grid->showEyePlotProperties(&other);
  grid->showEyePlotProperties(&other);
  ASSERT_EQ(host.actions.size(), 1u);
  EXPECT_EQ(host.actions[0].actionNumber(), 229u);
  EXPECT_EQ(host.actions[0].plotName, "eye 1");
  other.xAxis.dataType = 0;
  EXPECT_EQ(grid->treeGridVirtualGetRowHeaderLabel(0), "X");

  // The action carries the wanted state and is no toggle, so sending it twice leaves the table
  // swapped.
  wxZeruZarurereAction invert(false, 123, true);
  grid->executeAction(invert);
  EXPECT_TRUE(configuration.eyeDiagramMeasurementsInvertGrid);
  grid->executeAction(invert);
  EXPECT_TRUE(grid->rowsAndColumnsInverted);
  // The local plot ends with this test while the grid belongs to the fixture, so it is taken off
  // the table first.
  grid->showEyePlotProperties(nullptr);
}

}  // namespace
