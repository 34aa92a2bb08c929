#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "tests/viewer/drawing/drawingTestSupport.h"
#include "waveform/expression/cWaveformExpression.h"
#include "waveform/expression/cWaveformExpressionParser.h"
#include "waveform/model/cCurvePlotDataType.h"

namespace {

using namespace ox3;
using namespace ox3::test;
namespace dft = ox3::derivedCurveFunction;
using kind = curvePlotProperties::data_type;

const double nan = std::numeric_limits<double>::quiet_NaN();

// Curves built in memory over an x sweep: plain, sparse and enumerated.
class curveDrawingTest : public plotDrawingFixture {
 protected:
  cCurvePlotDataSection* section = nullptr;

  void SetUp() override {
    plotDrawingFixture::SetUp();
    if (IsSkipped()) return;
    section = root.addDataSection("mem", "mem.f");
  }
  const cCurvePlotDataType* type(kind k, unsigned vectorSize = 0) {
    return root.addType("t" + std::to_string(int(k)) + "_" + std::to_string(vectorSize), k, curvePlotDataType::volt,
                        vectorSize);
  }
  unsigned sweep(const std::vector<double>& values, kind k = curvePlotProperties::data_double) {
    const unsigned i = section->addSweepVariable(type(k), "x" + std::to_string(section->mSweepVariables.size()), 0);
    cCurvePlotSweepVariable& s = section->mSweepVariables[i];
    s.mayGrow = true;
    for (double v : values) k == curvePlotProperties::data_float ? s.pushBackValue(float(v)) : s.pushBackValue(v);
    return i;
  }
  unsigned curve(const std::vector<double>& values, kind k = curvePlotProperties::data_double) {
    const unsigned i = section->addVariable(type(k), "c" + std::to_string(section->mVariables.size()));
    cCurvePlotVariable& c = section->mVariables[i];
    c.mayGrow = true;
    for (double v : values) k == curvePlotProperties::data_float ? c.pushBackValue(float(v)) : c.pushBackValue(v);
    return i;
  }
  // Change records: x index and value byte.
  unsigned records(kind k, const std::vector<std::pair<unsigned long long, unsigned char>>& changes) {
    const unsigned i = section->addVariable(type(k, k == curvePlotProperties::sparse_discrete ? 0 : 1), "r");
    cCurvePlotVariable& c = section->mVariables[i];
    c.mayGrow = true;
    for (auto [position, value] : changes) c.pushBackSparseValuePair<unsigned char>(position, value);
    return i;
  }
  unsigned bus(const std::vector<std::pair<unsigned long long, std::string>>& changes) {
    const unsigned bits = static_cast<unsigned>(changes.front().second.size());
    const unsigned i = section->addVariable(type(curvePlotProperties::sparse_logic_vector, bits), "bus");
    cCurvePlotVariable& c = section->mVariables[i];
    c.mayGrow = true;
    for (const auto& [position, levels] : changes) c.pushBackSparseValueVectorPair(position, levels.data(), bits);
    return i;
  }
  std::vector<double> range(int from, int to) {
    std::vector<double> v;
    for (int i = from; i <= to; ++i) v.push_back(i);
    return v;
  }
  // The axes of the logic and enumerated tests: x 0 ... 30 at 10 px per
  // unit, y -0.25 ... 1.25 at 100 px per unit (level 0 at row 25, 0.5 at 75,
  // 1 at 125).
  void levelAxes() {
    showLinearAxis(xAxis, 0, 10, 0, 300);
    showLinearAxis(yAxis, -0.25, 100, 0, 200);
  }
  // Rows of the column that are inked.
  std::vector<int> inkedRows(const cPlotImage& image, int column) {
    std::vector<int> rows;
    for (int r = 1; r <= image.height(); ++r)
      if (image.ink(column, r)) rows.push_back(r);
    return rows;
  }
};

TEST_F(curveDrawingTest, ZoomedInCurveStartsAtTheLeftBorderWhateverItsCachedExtent) {
  const unsigned n = 100001;
  std::vector<double> ys;
  for (unsigned i = 0; i < n; ++i) ys.push_back((i * 7919u) % 97);  // rows 0 ... 96, hand-checked below
  sweep(range(0, int(n) - 1));
  const unsigned c = curve(ys);
  // x 50000 ... 50040 at 10 px per unit; y 0 ... 100 at 2 px per unit.
  showLinearAxis(xAxis, 50000, 10, 0, 400);
  showLinearAxis(yAxis, -5, 2, 0, 220);
  wxSinglePlotWidgetData data = plotData(section, c, plainStyle(black));
  auto expectPoints = [&](const cPlotImage& image, int first, int last) {
    for (int i = first; i <= last; ++i) {
      const int column = (i - 50000) * 10, row = int((ys[i] + 5) * 2);
      EXPECT_TRUE(image.inkNear(column, row)) << "point " << i;
    }
  };
  {
    cPlotImage image(guiRoot(), 400, 220);
    drawCurve(image, data);
    expectPoints(image, 50000, 50039);
    // The segment entering from point 49999 reaches column 0.
    EXPECT_TRUE(image.inkNear(0, int((ys[50000] + 5) * 2)));
  }
  // An extent that is not a number in the guess: the search starts in the
  // middle and still finds the border.
  data.setMinX(-std::numeric_limits<double>::infinity());
  {
    cPlotImage image(guiRoot(), 400, 220);
    drawCurve(image, data);
    expectPoints(image, 50000, 50039);
  }
  // A stale extent just left of the window (clip value -10.5) puts the
  // guess on the first point, which lies right of it: the search reads
  // nothing before that point.
  data.setMinX(-10.6);
  showLinearAxis(xAxis, -10, 10, 0, 400);
  {
    cPlotImage image(guiRoot(), 400, 220);
    drawCurve(image, data);
    for (int i = 0; i < 29; ++i) EXPECT_TRUE(image.inkNear((i + 10) * 10, int((ys[i] + 5) * 2))) << i;
  }
}

TEST_F(curveDrawingTest, RangesAreCheckedBeforeAnythingIsRead) {
  sweep(range(0, 9));
  const unsigned c = curve({0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
  showLinearAxis(xAxis, 0, 20, 0, 200);
  showLinearAxis(yAxis, -1, 10, 0, 120);
  wxSinglePlotWidgetData data = plotData(section, c, plainStyle(black));
  cPlotImage whole(guiRoot(), 200, 120);
  drawCurve(whole, data);
  ASSERT_GT(whole.inkCount(), 100);

  // `to` past the values is the whole curve; from >= to draws nothing.
  cPlotImage clamped(guiRoot(), 200, 120);
  clamped.draw([&](gtkOxMemoryDrawContextInverted& dc) { data.drawCurve(dc, 0, 4000000000u, colBuffer); });
  EXPECT_EQ(clamped.inkCount(), whole.inkCount());
  cPlotImage empty(guiRoot(), 200, 120);
  empty.draw([&](gtkOxMemoryDrawContextInverted& dc) {
    data.drawCurve(dc, 5, 5, colBuffer);
    data.drawCurve(dc, 20, 30, colBuffer);
  });
  EXPECT_EQ(empty.inkCount(), 0);

  // A description whose sweep permutation names no sweep variable draws
  // nothing instead of throwing out of the paint.
  wxSinglePlotWidgetData sweepless = plotData(section, c, plainStyle(black));
  sweepless.curveDescription.postProcessDescription.sweepPermutation = {7};
  EXPECT_NO_THROW(empty.draw([&](gtkOxMemoryDrawContextInverted& dc) { sweepless.drawCurve(dc, colBuffer); }));
  EXPECT_EQ(empty.inkCount(), 0);

  // A curve without values over a sweep with values, zoomed in.
  const unsigned none = curve({});
  wxSinglePlotWidgetData valueless = plotData(section, none, plainStyle(black));
  valueless.minMaxValues = {0, 9, 0, 9, 0, 0};
  valueless.minMaxIndices.assign(6, 0);
  showLinearAxis(xAxis, 4, 200, 0, 200);
  empty.draw([&](gtkOxMemoryDrawContextInverted& dc) {
    valueless.drawCurve(dc, colBuffer);
    valueless.drawReal(dc, section->mSweepVariables[0].doubleValues(), section->mVariables[c].doubleValues(),
                       dft::monotony_strictly_increasing, 0, 1, colBuffer);
  });
  EXPECT_EQ(empty.inkCount(), 0);
}

TEST_F(curveDrawingTest, SweepMatrixCutsOverFloatAndDoubleSweeps) {
  for (kind sweepKind : {curvePlotProperties::data_double, curvePlotProperties::data_float}) {
    SCOPED_TRACE(int(sweepKind));
    section = root.addDataSection("matrix" + std::to_string(int(sweepKind)), "m.f");
    sweep({0, 1, 2}, sweepKind);     // fixed
    sweep({0, 1, 2, 3}, sweepKind);  // x, fastest
    std::vector<double> values;
    for (int a = 0; a < 3; ++a)
      for (int b = 0; b < 4; ++b) values.push_back(10 * a + b);
    const unsigned c = curve(values, curvePlotProperties::data_double_sweep_matrix);
    showLinearAxis(xAxis, -1, 20, 0, 100);
    showLinearAxis(yAxis, -1, 4, 0, 140);
    wxCurveDescription description(section, c, plainStyle(black));
    description.postProcessDescription.initForSweepMatrix({0, 1}, {2, 0});
    wxSinglePlotWidgetData data(configuration, description, xAxis, yAxis);
    data.computeDerivedMinMaxValuesIfNecessary(false);
    cPlotImage image(guiRoot(), 100, 140);
    drawCurve(image, data);
    for (int b = 0; b < 4; ++b) EXPECT_TRUE(image.inkNear((b + 1) * 20, (20 + b + 1) * 4)) << b;
    EXPECT_EQ(image.inkCount(0, 100, 1, 80), 0);  // the cuts 0 and 1 lie below row 80
    // A curve stored only up to the second point of the last cut: that cut
    // counts 2 points, and a first index past them draws nothing.
    values.resize(10);
    const unsigned part = curve(values, curvePlotProperties::data_double_sweep_matrix);
    wxCurveDescription partial(section, part, plainStyle(black));
    partial.postProcessDescription.initForSweepMatrix({0, 1}, {2, 0});
    wxSinglePlotWidgetData partData(configuration, partial, xAxis, yAxis);
    partData.computeDerivedMinMaxValuesIfNecessary(false);
    cPlotImage none(guiRoot(), 100, 140);
    none.draw([&](gtkOxMemoryDrawContextInverted& dc) { partData.drawCurve(dc, 3, 4, colBuffer); });
    EXPECT_EQ(none.inkCount(), 0);
    none.draw([&](gtkOxMemoryDrawContextInverted& dc) { partData.drawCurve(dc, colBuffer); });
    EXPECT_TRUE(none.inkNear(20, 84));
    EXPECT_TRUE(none.inkNear(40, 88));
    EXPECT_EQ(none.inkCount(50, 100), 0);
  }
}

TEST_F(curveDrawingTest, FloatSweepAndUnusualMonotonyStillDraw) {
  sweep({0, 1, 2, 3}, curvePlotProperties::data_float);
  const unsigned c = curve({1, 3, 2, 4});
  showLinearAxis(xAxis, 0, 20, 0, 100);
  showLinearAxis(yAxis, 0, 10, 0, 60);
  wxSinglePlotWidgetData data = plotData(section, c, plainStyle(black));
  for (auto monotony : {dft::monotony_strictly_increasing, dft::monotony_both, dft::value_monotony_type(9)}) {
    section->mSweepVariables[0].monotony = monotony;
    cPlotImage image(guiRoot(), 100, 60);
    drawCurve(image, data);
    const int rows[] = {10, 30, 20, 40};
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(image.inkNear(i * 20, rows[i])) << int(monotony) << " point " << i;
  }
}

TEST_F(curveDrawingTest, GapsBreakTheLine) {
  sweep(range(0, 6));
  const unsigned c = curve({1, 1, nan, 1, nan, 1, 1});
  showLinearAxis(xAxis, 0, 20, 0, 140);
  showLinearAxis(yAxis, 0, 10, 0, 40);
  wxSinglePlotWidgetData data = plotData(section, c, plainStyle(black));
  cPlotImage image(guiRoot(), 140, 40);
  drawCurve(image, data);
  EXPECT_TRUE(image.ink(10, 10));         // between points 0 and 1
  EXPECT_FALSE(image.ink(30, 10));        // towards the gap at 2
  EXPECT_FALSE(image.ink(50, 10));        // from the gap to 3
  EXPECT_EQ(image.inkCount(55, 100), 0);  // the lone point 3 draws no line
  EXPECT_TRUE(image.ink(110, 10));        // between 5 and 6
}

// An RC edge zoomed out: many points per column on a slope of tens of rows
// per column. Each column's ink must meet its neighbour's, as a line does.
TEST_F(curveDrawingTest, SteepEdgeStaysOneConnectedLineAtAnyZoom) {
  const int width = 1000, height = 600;
  const unsigned n = 50001;
  std::vector<double> xs, ys;
  for (unsigned i = 0; i < n; ++i) {
    const double x = double(i) / (n - 1);
    xs.push_back(x);
    ys.push_back(x < 0.3 ? 0.0 : 1.0 - std::exp(-(x - 0.3) / 0.01));
  }
  sweep(xs);
  const unsigned c = curve(ys);
  for (const double pixelsPerUnit : {double(width), 4.0 * width}) {
    SCOPED_TRACE(pixelsPerUnit);
    showLinearAxis(xAxis, 0.29, pixelsPerUnit, 0, width);
    showLinearAxis(yAxis, -0.05, height / 1.1, 0, height);
    wxSinglePlotWidgetData data = plotData(section, c, plainStyle(black));
    cPlotImage image(guiRoot(), width, height);
    drawCurve(image, data);
    // The columns up to the one before the curve's last point.
    const int last = std::min(width, int((1.0 - 0.29) * pixelsPerUnit)) - 1;
    int gaps = 0, previousLow = 0, previousHigh = 0;
    ASSERT_TRUE(image.inkRange(0, previousLow, previousHigh));
    for (int column = 1; column < last && gaps < 5; ++column) {
      int low = 0, high = 0;
      if (!image.inkRange(column, low, high)) {
        ADD_FAILURE() << "column " << column << " left empty";
        ++gaps;
      } else if (low > previousHigh + 1 || high + 1 < previousLow) {
        ADD_FAILURE() << "gap between columns " << column - 1 << " (rows " << previousLow << "-" << previousHigh
                      << ") and " << column << " (rows " << low << "-" << high << ")";
        ++gaps;
      }
      previousLow = low, previousHigh = high;
    }
  }
}

TEST_F(curveDrawingTest, SymbolsSitOnTheMappedPointsAndRowsOutsideTheBufferAreDropped) {
  sweep({1, 3, 5});
  const unsigned c = curve({2, 2, 3});
  // 10 px per unit on both axes: the points at (10, 20), (30, 20), (50, 30).
  showLinearAxis(xAxis, 0, 10, 0, 100);
  showLinearAxis(yAxis, 0, 10, 0, 100);
  wxCurveStyle style = plainStyle(black);
  style.realLineStyle = curveStyle::no_line;
  style.realSymbol = curveStyle::crosses;
  wxSinglePlotWidgetData data = plotData(section, c, style);
  cPlotImage crosses(guiRoot(), 100, 100);
  drawCurve(crosses, data);
  for (auto [x, y] : {std::pair{10, 20}, std::pair{30, 20}, std::pair{50, 30}}) {
    EXPECT_TRUE(crosses.inkNear(x + 3, y + 3)) << x;  // on the diagonals of size 5
    EXPECT_TRUE(crosses.inkNear(x - 3, y + 3)) << x;
    EXPECT_TRUE(crosses.inkNear(x + 3, y - 3)) << x;
    EXPECT_FALSE(crosses.ink(x, y + 3)) << x;  // no upright arm
    EXPECT_FALSE(crosses.ink(x + 3, y)) << x;
  }
  EXPECT_EQ(crosses.inkCount(0, 100, 40, 101), 0);

  // Histogram bars rise from the bottom of the update range.
  style.realSymbol = curveStyle::histogram_symbol;
  data.curveDescription.curveStyle = style;
  cPlotImage bars(guiRoot(), 100, 100);
  drawCurve(bars, data);
  ASSERT_FALSE(inkedRows(bars, 50).empty());
  EXPECT_EQ(inkedRows(bars, 50).front(), 1);  // from the bottom edge (row 0 lies below the image)
  EXPECT_NEAR(inkedRows(bars, 50).back(), 30, 1);
  ASSERT_FALSE(inkedRows(bars, 10).empty());
  EXPECT_NEAR(inkedRows(bars, 10).back(), 20, 1);
  EXPECT_EQ(bars.inkCount(11, 30), 0);

  // Symbol size 150 and a point 140 rows above the view: within the
  // symbol margin, but its row 240 lies outside the column buffer (rows
  // -100 ... 199), so it is dropped, not marked beyond the buffer. (The
  // cached minimum keeps the curve from being passed over as above the
  // view.)
  configuration.symbolSize = 150;
  const unsigned high = curve({nan, 24, nan});
  style.realSymbol = curveStyle::crosses;
  wxSinglePlotWidgetData tall = plotData(section, high, style);
  tall.setRealMinY(5);
  cPlotImage dropped(guiRoot(), 100, 100);
  drawCurve(dropped, tall);
  EXPECT_EQ(dropped.inkCount(), 0);

  // A value 0 within the symbol margin of a logarithmic y axis has no
  // finite row: dropped as well.
  configuration.symbolSize = 5;
  const unsigned withZero = curve({1, 0, 10});
  showLogAxis(yAxis, 0.1, 100, 0, 90);  // 30 px per decade, 0.1 at row 0: the margin reaches below 0
  wxSinglePlotWidgetData logData = plotData(section, withZero, style);
  cPlotImage logImage(guiRoot(), 100, 100);
  drawCurve(logImage, logData);
  EXPECT_TRUE(logImage.inkNear(10 + 3, 30 + 3));  // 1 at row 30
  EXPECT_TRUE(logImage.inkNear(50 + 3, 60 + 3));  // 10 at row 60
  EXPECT_EQ(logImage.inkCount(25, 35), 0);
}

TEST_F(curveDrawingTest, LogicLevelsAndEdges) {
  sweep(range(0, 30));
  const unsigned c = records(curvePlotProperties::sparse_logic, {{0, '0'}, {10, '1'}, {20, '0'}});
  levelAxes();
  wxSinglePlotWidgetData data = plotData(section, c, plainStyle(black));
  cPlotImage image(guiRoot(), 300, 200);
  drawCurve(image, data);
  EXPECT_TRUE(image.ink(50, 25));  // 0 level
  EXPECT_FALSE(image.ink(50, 125));
  EXPECT_TRUE(image.ink(150, 125));  // 1 level
  EXPECT_FALSE(image.ink(150, 25));
  EXPECT_TRUE(image.ink(100, 75));         // rising edge
  EXPECT_TRUE(image.ink(200, 75));         // falling edge
  EXPECT_EQ(image.inkCount(202, 300), 0);  // nothing after the last record

  // A record whose index lies past the sweep ends the drawing before it.
  const unsigned past = records(curvePlotProperties::sparse_logic, {{0, '1'}, {10, '0'}, {1000, '1'}, {12, '1'}});
  wxSinglePlotWidgetData beyond = plotData(section, past, plainStyle(black));
  cPlotImage cut(guiRoot(), 300, 200);
  drawCurve(cut, beyond);
  EXPECT_TRUE(cut.ink(50, 125));
  EXPECT_TRUE(cut.ink(100, 75));
  EXPECT_EQ(cut.inkCount(102, 300), 0);

  // 'z' after '1': a dashed edge from 1 down to the middle, then the middle.
  const unsigned z = records(curvePlotProperties::sparse_logic, {{0, '1'}, {10, 'z'}, {30, '0'}});
  wxSinglePlotWidgetData high = plotData(section, z, plainStyle(black));
  cPlotImage dashed(guiRoot(), 300, 200);
  drawCurve(dashed, high);
  const int middle = dashed.inkCount(110, 290, 75, 76);
  EXPECT_GT(middle, 40);
  EXPECT_LT(middle, 170);  // dashes, not a solid line
  EXPECT_EQ(dashed.inkCount(110, 290, 125, 126), 0);

  // A 1e-9 wide view about 0.5: the levels lie far outside the image, the
  // edges cross all of it.
  showLinearAxis(yAxis, 0.5 - 0.5e-9, 2e11, 0, 200);
  cPlotImage zoomed(guiRoot(), 300, 200);
  drawCurve(zoomed, data);
  EXPECT_EQ(inkedRows(zoomed, 100).size(), 200u);
  EXPECT_EQ(zoomed.inkCount(0, 95) + zoomed.inkCount(105, 195), 0);
}

TEST_F(curveDrawingTest, BusShowsItsLevelsChangesAndValue) {
  sweep(range(0, 30));
  // The last record's index lies past the sweep: the drawing ends before it.
  const unsigned c = bus({{0, "0011"}, {10, "0101"}, {20, "0000"}, {1000, "1111"}});
  showLinearAxis(xAxis, 0, 10, 0, 300);
  showLinearAxis(yAxis, -0.25, 100, 0, 200);  // 100 px per unit: room for texts
  wxSinglePlotWidgetData data = plotData(section, c, plainStyle(black));
  cPlotImage image(guiRoot(), 300, 200);
  drawCurve(image, data);
  EXPECT_TRUE(image.ink(50, 25));    // bits at 0
  EXPECT_TRUE(image.ink(50, 125));   // bits at 1
  EXPECT_TRUE(image.ink(100, 100));  // strokes of the change meet at the middle
  EXPECT_TRUE(image.ink(100, 50));
  EXPECT_GT(image.inkCount(2, 90, 28, 120), 0);  // the value written in the span
  EXPECT_EQ(image.inkCount(210, 300), 0);

  // On a logarithmic y axis the 0 level has no finite row: it lies below
  // the view and nothing overflows.
  showLogAxis(yAxis, 0.1, 10, 0, 200);
  cPlotImage logImage(guiRoot(), 300, 200);
  drawCurve(logImage, data);
  EXPECT_TRUE(logImage.ink(50, 100));  // the 1 level: log10(1) = 0 lies mid-way
}

TEST_F(curveDrawingTest, EnumeratedValuesAreSteps) {
  sweep(range(0, 30));
  showLinearAxis(xAxis, 0, 10, 0, 300);
  showLinearAxis(yAxis, 0, 20, 0, 200);  // value v at row 20 v
  const unsigned sparse = records(curvePlotProperties::sparse_discrete, {{0, 2}, {10, 5}, {20, 2}, {1000, 7}});
  const unsigned dense = section->addVariable(type(curvePlotProperties::discrete), "d");
  section->mVariables[dense].mayGrow = true;
  for (int i = 0; i <= 30; ++i) {
    const unsigned char v = i < 10 ? 2 : i < 20 ? 5 : i < 25 ? 255 : 2;
    section->mVariables[dense].pushBackValue(v);
  }
  for (unsigned curve : {sparse, dense}) {
    wxSinglePlotWidgetData data = plotData(section, curve, plainStyle(black));
    cPlotImage image(guiRoot(), 300, 200);
    drawCurve(image, data);
    EXPECT_TRUE(image.ink(50, 40)) << curve;    // 2
    EXPECT_TRUE(image.ink(150, 100)) << curve;  // 5
    EXPECT_TRUE(image.ink(100, 70)) << curve;   // the change at x 10
    EXPECT_FALSE(image.ink(150, 40)) << curve;
    if (curve == sparse) {
      EXPECT_TRUE(image.ink(200, 70));
      EXPECT_EQ(image.inkCount(202, 300), 0);
    } else {
      // No line leaves the value 255, and none leads back to it.
      EXPECT_EQ(image.inkCount(202, 248), 0);
      EXPECT_TRUE(image.ink(270, 40));
    }
  }
  // On a logarithmic y axis the first name (value 0) has no finite row; it
  // lies one row below the view, and the other levels stay where they are.
  showLogAxis(yAxis, 1, 100, 10, 210);  // 100 px per decade from row 10
  const unsigned zero = records(curvePlotProperties::sparse_discrete, {{0, 0}, {10, 10}, {20, 0}});
  wxSinglePlotWidgetData data = plotData(section, zero, plainStyle(black));
  cPlotImage image(guiRoot(), 300, 220);
  drawCurve(image, data);
  EXPECT_TRUE(image.ink(150, 110));  // the value 10
  EXPECT_TRUE(image.ink(100, 50));   // the change from 0 reaches down to row 9
  EXPECT_EQ(image.inkCount(0, 300, 1, 9), 0);
}

TEST_F(curveDrawingTest, ColorizedStretchAndHiddenParts) {
  std::vector<double> xs, ys;
  for (int i = 0; i <= 40; ++i) xs.push_back(i * 0.25), ys.push_back(2);
  sweep(xs);
  const unsigned c = curve(ys);
  showLinearAxis(xAxis, 0, 20, 0, 200);
  showLinearAxis(yAxis, 0, 10, 0, 40);
  wxSinglePlotWidgetData data = plotData(section, c, plainStyle(black));
  section->mVariables[c].colorization = {double(red), 2, 3};
  data.flagDrawColorized = true;
  cPlotImage image(guiRoot(), 200, 40);
  drawCurve(image, data);
  EXPECT_TRUE(image.colourNear(50, 20, red));
  EXPECT_EQ(image.inkCount(0, 39), 0);
  EXPECT_EQ(image.inkCount(62, 200), 0);

  // A complex curve whose real part is hidden draws only the imaginary one.
  const unsigned z = section->addVariable(type(curvePlotProperties::data_double_complex), "z");
  section->mVariables[z].mayGrow = true;
  for (int i = 0; i <= 40; ++i) section->mVariables[z].pushBackValue(1.0), section->mVariables[z].pushBackValue(3.0);
  wxCurveStyle style = plainStyle(red);
  style.imagColour = blue;
  wxSinglePlotWidgetData complex = plotData(section, z, style);
  complex.setRealConversion(dft::conversion_none);
  cPlotImage parts(guiRoot(), 200, 40);
  drawCurve(parts, complex);
  EXPECT_TRUE(parts.colourNear(100, 30, blue));
  EXPECT_EQ(parts.inkCount(0, 200, 1, 25), 0);  // nothing at the real part's row 10
}

TEST_F(curveDrawingTest, ThickDataPointsAreFilledAndLeaveTheBrushTransparent) {
  sweep({1, 3, 5});
  const unsigned c = curve({2, 2, 2});
  showLinearAxis(xAxis, 0, 10, 0, 100);
  showLinearAxis(yAxis, 0, 10, 0, 60);
  wxCurveStyle style = plainStyle(black);
  style.realLineStyle = curveStyle::data_points;
  style.realLineWidth = 3;
  wxSinglePlotWidgetData dots = plotData(section, c, style);
  style.realLineStyle = curveStyle::no_line;
  style.realLineWidth = 1;
  style.realSymbol = curveStyle::circles;
  const unsigned later = curve({4, 4, 4});
  wxSinglePlotWidgetData circles = plotData(section, later, style);
  cPlotImage image(guiRoot(), 100, 60);
  image.draw([&](gtkOxMemoryDrawContextInverted& dc) {
    dots.drawCurve(dc, colBuffer);
    circles.drawCurve(dc, colBuffer);
  });
  for (int x : {10, 30, 50}) {
    EXPECT_TRUE(image.ink(x, 20)) << x;   // the centre of a dot of radius 1
    EXPECT_FALSE(image.ink(x, 40)) << x;  // the centre of an open circle of radius 5
    EXPECT_TRUE(image.inkNear(x + 5, 40)) << x;
  }
}

TEST_F(curveDrawingTest, SparseStartSearchStaysInsideFewRecords) {
  sweep(range(0, 30));
  const unsigned one = records(curvePlotProperties::sparse_logic, {{5, '1'}});
  const unsigned three = records(curvePlotProperties::sparse_logic, {{0, '0'}, {10, '1'}, {20, '0'}});
  wxSinglePlotWidgetData data = plotData(section, one, plainStyle(black));
  const double* x = section->mSweepVariables[0].doubleValues();
  const char* first = section->mVariables[one].data;
  const char* records = first;
  data.skipFirstSparseEntriesMonotoneIncreasing(x, &records, 1, 20, 0, 30, 9);
  EXPECT_EQ(records, first);
  data.skipFirstSparseEntriesMonotoneIncreasing(x, &records, 0, 20, 0, 30, 9);
  EXPECT_EQ(records, first);
  wxSinglePlotWidgetData curve3 = plotData(section, three, plainStyle(black));
  const char* start = section->mVariables[three].data;
  records = start;
  curve3.skipFirstSparseEntriesMonotoneIncreasing(x, &records, 3, 15, 0, 30, 9);
  // At or before the record at x 10, which covers the border.
  EXPECT_TRUE(records == start || records == start + 9);
  // Zoomed into a curve of one record: drawn from the border on.
  showLinearAxis(xAxis, 10, 10, 0, 100);
  showLinearAxis(yAxis, -0.25, 100, 0, 200);
  cPlotImage image(guiRoot(), 100, 200);
  drawCurve(image, data);
  EXPECT_EQ(image.inkCount(), 0);  // one record draws no span
}

TEST_F(curveDrawingTest, AlgebraicCurveIsComputedForTheViewBeforeItIsDrawn) {
  cWaveformExpressionParser parser;
  cWaveformExpression expression;
  ASSERT_TRUE(parser.parseString("2 * x", expression));
  unsigned index = 0;
  ASSERT_TRUE(section->defineOrUpdateAlgebraicCurve(root, "2 * x", "line", expression, index));
  showLinearAxis(xAxis, 0, 20, 0, 200);  // x 0 ... 10
  showLinearAxis(yAxis, 0, 5, 0, 120);   // y at 5 px per unit
  xAxis.setBoundingBox(0, 10);
  yAxis.setBoundingBox(0, 20);
  wxSinglePlotWidgetData data(configuration, wxCurveDescription(section, index, plainStyle(black)), xAxis, yAxis);
  cPlotImage image(guiRoot(), 200, 120);
  drawCurve(image, data);
  ASSERT_EQ(data.minMaxValues.size(), 6u);
  EXPECT_LE(data.getMinX(), 0);
  EXPECT_GE(data.getMaxX(), 10);
  for (int x = 1; x < 10; ++x) EXPECT_TRUE(image.inkNear(20 * x, 10 * x)) << x;  // y = 2x at row 10x
  // The same view again: the values are kept and so are the extrema.
  data.setMaxX(99);
  drawCurve(image, data);
  EXPECT_EQ(data.getMaxX(), 99);
}

}  // namespace
