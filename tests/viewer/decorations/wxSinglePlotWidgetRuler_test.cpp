#include "viewer/decorations/wxSinglePlotWidgetRuler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/viewer/decorations/legendAnnotationTestSupport.h"
#include "viewer/decorations/wxSinglePlotWidgetXAxis.h"
#include "viewer/decorations/wxSinglePlotWidgetYAxis.h"

namespace {

using namespace ox3;
using namespace ox3::test;
namespace zc = zeruZarurereConfiguration;

// A 400 x 300 plot: x pixel = 100 × x, y row = 5 × y (the first y axis)
// and 10 × y (the second); the x axis line at row 20.
class wxSinglePlotWidgetRulerTest : public legendAnnotationFixture {
 protected:
  wxSinglePlotWidgetXAxis rulerX{configuration};
  wxSinglePlotWidgetYAxis rulerY1{configuration};
  wxSinglePlotWidgetYAxis rulerY2{configuration};
  std::vector<wxSinglePlotWidgetData> curves;
  std::unique_ptr<wxSinglePlotWidgetLegend> legend;

  void SetUp() override {
    legendAnnotationFixture::SetUp();
    if (IsSkipped()) return;
    setAxis(rulerX, 100, 400);
    setAxis(rulerY1, 5, 300);
    setAxis(rulerY2, 10, 300);
    rulerY2.axisIndex = 1;
    rulerX.axisPosition = 20;
    rulerY1.axisPosition = 30;
    rulerY2.axisPosition = 370;
    configuration.snapToExistingXValues = true;
    configuration.measureDifferences = true;
    configuration.normalizeValues = false;
    configuration.rulerStyle = zc::ruler_no_values;
    sweep({1, 2, 3});
  }
  static void setAxis(wxSinglePlotWidgetAxis& axis, double pixelPerValue, int end) {
    axis.originPixel = 0;
    axis.minValue = 0;
    axis.setPixelPerValue(pixelPerValue);
    axis.computeMinMaxUpdate(0, end);
    axis.precision = 6;
  }
  // A real curve over the sweep, shown against the given y axis.
  void addCurve(const std::string& name, const std::vector<double>& values, bool second = false) {
    curves.push_back(entry(curve(volts, name, values)));
    wxSinglePlotWidgetData& added = curves.back();
    added.xAxis = &rulerX;
    added.realYAxis = added.imagYAxis = second ? &rulerY2 : &rulerY1;
  }
  // One legend entry per curve, in order.
  void makeLegend() {
    legend = std::make_unique<wxSinglePlotWidgetLegend>(widget_.get(), configuration, curves);
    legend->nbEntries = static_cast<unsigned>(curves.size());
    legend->plotDataIndices.clear();
    for (unsigned i = 0; i < curves.size(); ++i) legend->plotDataIndices.push_back(i);
    legend->flagImagPart.assign(curves.size(), false);
  }
};

// The ruler is neither copied nor moved; a helper builds one in place.
#define RULER(name) wxSinglePlotWidgetRuler name(rulerX, rulerY1, rulerY2, *legend)

TEST_F(wxSinglePlotWidgetRulerTest, FreshRulerAndTypesOutsideTheTable) {
  addCurve("a", {10, 20, 30});
  makeLegend();
  RULER(r);
  EXPECT_EQ(r.xValue, -1e300);
  EXPECT_FALSE(r.flagActive);
  EXPECT_EQ(r.rulerType, 1u);
  r.computeIntegerPosition();
  r.computeDoublePosition();
  EXPECT_EQ(r.xPixel, 0);
  EXPECT_TRUE(r.yValues.empty());

  r.rulerType = 6;
  EXPECT_FALSE(r.setPosition(120, 40));
  EXPECT_FALSE(r.flagActive);
  EXPECT_EQ(r.xValue, -1e300);

  // Types 2 to 5 take the mouse position and compute no value per entry.
  r.rulerType = 2;
  EXPECT_TRUE(r.setPosition(120, 40));
  EXPECT_DOUBLE_EQ(r.xValue, 1.2);
  EXPECT_DOUBLE_EQ(r.yValue, 8.0);
  EXPECT_TRUE(r.yValues.empty());
}

TEST_F(wxSinglePlotWidgetRulerTest, SnapsToTheNearestStoredXAndSharesOneSearchPerSweep) {
  addCurve("a", {10, 20, 30});
  addCurve("b", {1, 2, 3});
  makeLegend();
  RULER(r);
  // 2.4 lies nearest to the stored 2: the ruler jumps to pixel 200.
  EXPECT_TRUE(r.setPosition(240, 50));
  EXPECT_DOUBLE_EQ(r.xValue, 2.0);
  EXPECT_EQ(r.xPixel, 200);
  EXPECT_EQ(r.previousXValue, -1e300);
  ASSERT_EQ(r.pointIndices.size(), 2u);
  EXPECT_EQ(r.pointIndices[0], 1u);
  EXPECT_EQ(r.pointIndices[1], 1u);
  ASSERT_EQ(r.yValues.size(), 2u);
  EXPECT_DOUBLE_EQ(r.yValues[0], 20.0);
  EXPECT_DOUBLE_EQ(r.yValues[1], 2.0);
  EXPECT_EQ(r.yPixels[0], 100);
  EXPECT_EQ(r.yPixels[1], 10);

  // Same column again: nothing recomputed.
  r.yValues[0] = 99;
  EXPECT_FALSE(r.setPosition(230, 50));
  EXPECT_EQ(r.yValues[0], 99);

  // The second curve of the sweep takes the first one's index unsearched.
  r.pointIndices[1] = 77;
  r.computeXCoordinateOnGrid(290);
  EXPECT_DOUBLE_EQ(r.xValue, 3.0);
  EXPECT_EQ(r.xPixel, 300);
  EXPECT_EQ(r.pointIndices[0], 1u);  // the point in force at 2.9
  EXPECT_EQ(r.pointIndices[1], 1u);
  EXPECT_DOUBLE_EQ(r.previousXValue, 2.0);

  // Nothing shown: the ruler stays at the mouse column.
  curves[0].realConversion = curves[1].realConversion = ox3::derivedCurveFunction::conversion_none;
  r.computeXCoordinateOnGrid(163);
  EXPECT_EQ(r.xPixel, 163);
  EXPECT_DOUBLE_EQ(r.xValue, 1.63);
}

// Sharing ends where the section or the data type changes: a curve of
// another section, and a curve of the first section after it, each search
// their own sweep from their own point index.
TEST_F(wxSinglePlotWidgetRulerTest, SnappingSearchesAgainAfterAnotherSectionOrType) {
  cCurvePlotDataSection other{"other", nullptr, 100};
  other.addSweepVariable(&seconds, "t", 0);
  other.mSweepVariables[0].mayGrow = true;
  for (double x : {1.0, 2.5, 3.0}) other.mSweepVariables[0].pushBackValue(x);
  const unsigned o = other.addVariable(&volts, "o");
  other.mVariables[o].mayGrow = true;
  for (double y : {7.0, 8.0, 9.0}) other.mVariables[o].pushBackValue(y);
  static const cCurvePlotDataType otherVolts{"w", curvePlotProperties::data_double, curvePlotDataType::volt};

  addCurve("a", {10, 20, 30});
  curves.emplace_back(configuration, wxCurveDescription(&other, o), rulerX, rulerY1);
  curves.back().realYAxis = curves.back().imagYAxis = &rulerY1;
  addCurve("b", {1, 2, 3});
  curves.push_back(entry(curve(otherVolts, "c", {4, 5, 6})));
  curves.back().xAxis = &rulerX;
  curves.back().realYAxis = curves.back().imagYAxis = &rulerY1;
  makeLegend();
  RULER(r);
  r.pointIndices = {2, 2, 2, 2};
  r.computeXCoordinateOnGrid(240);
  // 2.5 of the other section lies nearer to 2.4 than the first's 2.
  EXPECT_DOUBLE_EQ(r.xValue, 2.5);
  EXPECT_EQ(r.xPixel, 250);
  // The point in force at 2.4: index 1 of 1, 2, 3 and index 0 of 1, 2.5, 3.
  EXPECT_EQ(r.pointIndices, (std::vector<unsigned>{1, 0, 1, 1}));

  // An x/y curve on the same section and sweep index searches its own x
  // values (2.42 and 9) instead of taking the sweep's point.
  static const cCurvePlotDataType xyVolts{"xy", curvePlotProperties::parameterized_double, curvePlotDataType::volt};
  curves.push_back(entry(curve(xyVolts, "xy", {2.42, 5, 9, 9})));
  curves.back().xAxis = &rulerX;
  curves.back().realYAxis = curves.back().imagYAxis = &rulerY1;
  std::swap(curves[1], curves.back());  // a, xy, b, c, other
  makeLegend();
  RULER(second);
  second.computeXCoordinateOnGrid(240);
  EXPECT_DOUBLE_EQ(second.xValue, 2.42);
  // The curves refer to the local section.
  legend.reset();
  curves.clear();
}

// Which entries search is worked out once per set of curves; each way the
// curves change must reach the next snap. Curves a and b share the sweep
// 1, 2, 3, so the ruler first snaps 2.4 to 2; then a curve over another
// section's 1, 2.5, 3 takes a place in the plot, and the snap must search
// it and land on 2.5. A plan kept unchanged would still answer 2.
TEST_F(wxSinglePlotWidgetRulerTest, SnapsRightAfterTheCurvesChange) {
  cCurvePlotDataSection other{"other", nullptr, 100};
  other.addSweepVariable(&seconds, "t", 0);
  other.mSweepVariables[0].mayGrow = true;
  for (double x : {1.0, 2.5, 3.0}) other.mSweepVariables[0].pushBackValue(x);
  const unsigned o = other.addVariable(&volts, "o");
  other.mVariables[o].mayGrow = true;
  for (double y : {7.0, 8.0, 9.0}) other.mVariables[o].pushBackValue(y);
  const unsigned a = curve(volts, "a", {10, 20, 30});
  const unsigned b = curve(volts, "b", {1, 2, 3});
  auto otherCurve = [&] {
    wxSinglePlotWidgetData made(configuration, wxCurveDescription(&other, o), rulerX, rulerY1);
    made.realYAxis = made.imagYAxis = &rulerY1;
    return made;
  };

  enum class change { reloadThenLegendUpdate, addThenLegendUpdate, reloadThenRulerRecomputed, reloadThenNoted,
                      searchingCurveReloadedUntold };
  struct {
    change what;
    const char* name;
    std::vector<unsigned> pointIndices;  // the point in force at 2.4 per entry
  } const cases[] = {
      {change::reloadThenLegendUpdate, "second curve reloaded, legend updated", {1, 0}},
      {change::addThenLegendUpdate, "curve added, legend updated", {1, 1, 0}},
      {change::reloadThenRulerRecomputed, "second curve reloaded, ruler recomputed", {1, 0}},
      {change::reloadThenNoted, "second curve reloaded, change noted", {1, 0}},
      {change::searchingCurveReloadedUntold, "searching curve reloaded, nobody told", {0, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    curves.clear();
    for (unsigned index : {a, b}) {
      curves.push_back(entry(index));
      curves.back().xAxis = &rulerX;
      curves.back().realYAxis = curves.back().imagYAxis = &rulerY1;
    }
    makeLegend();
    RULER(r);
    r.computeXCoordinateOnGrid(240);
    ASSERT_DOUBLE_EQ(r.xValue, 2.0);
    switch (c.what) {
      case change::reloadThenLegendUpdate:
        curves[1] = otherCurve();
        legend->update(400, 300);
        break;
      case change::addThenLegendUpdate:
        curves.push_back(otherCurve());
        legend->update(400, 300);
        break;
      case change::reloadThenRulerRecomputed:
        curves[1] = otherCurve();
        r.computeDoublePosition();
        break;
      case change::reloadThenNoted:
        curves[1] = otherCurve();
        legend->noteCurvesChanged();
        break;
      case change::searchingCurveReloadedUntold:
        curves[0] = otherCurve();
        break;
    }
    r.computeXCoordinateOnGrid(240);
    EXPECT_DOUBLE_EQ(r.xValue, 2.5);
    EXPECT_EQ(r.xPixel, 250);
    EXPECT_EQ(r.pointIndices, c.pointIndices);

    // Hidden behind the legend's back, the searching curve gives way to the
    // next one of its sweep.
    curves[0].realConversion = ox3::derivedCurveFunction::conversion_none;
    r.computeXCoordinateOnGrid(240);
    EXPECT_DOUBLE_EQ(r.xValue, c.what == change::searchingCurveReloadedUntold ? 2.0 : 2.5);
  }
  // The curves refer to the local section.
  legend.reset();
  curves.clear();
}

TEST_F(wxSinglePlotWidgetRulerTest, ValuesAndRowsAtAnUnsnappedRuler) {
  configuration.snapToExistingXValues = false;
  addCurve("a", {10, 20, 30});
  addCurve("b", {100, 200, 300});     // row 5 × 250 lies outside the clip range
  addCurve("c", {4, 5, 6}, true);     // second axis: 10 px per unit
  makeLegend();
  RULER(r);
  EXPECT_TRUE(r.setPosition(250, 0));
  EXPECT_DOUBLE_EQ(r.xValue, 2.5);
  ASSERT_EQ(r.yValues.size(), 3u);
  EXPECT_DOUBLE_EQ(r.yValues[0], 25.0);
  EXPECT_DOUBLE_EQ(r.yValues[1], 250.0);
  EXPECT_DOUBLE_EQ(r.yValues[2], 5.5);
  EXPECT_EQ(r.yPixels[0], 125);
  EXPECT_EQ(r.yPixels[1], -100);
  EXPECT_EQ(r.yPixels[2], 55);
  EXPECT_FALSE(r.flagY2Axis[0]);
  EXPECT_TRUE(r.flagY2Axis[2]);

  // A hidden part has no value and so no row; a zoom moves the pixels only.
  curves[0].realConversion = ox3::derivedCurveFunction::conversion_none;
  r.computeDoublePosition();
  EXPECT_TRUE(std::isnan(r.yValues[0]));
  rulerX.setPixelPerValue(50);
  r.computeIntegerPosition();
  EXPECT_EQ(r.xPixel, 125);
  EXPECT_EQ(r.yPixels[0], -100);
  EXPECT_DOUBLE_EQ(r.xValue, 2.5);

  // A value far beyond the view keeps a pixel an int can hold.
  r.xValue = 1e300;
  r.yValue = -1e300;
  r.computeIntegerPosition();
  EXPECT_EQ(r.xPixel, 2000000000);
  EXPECT_EQ(r.yPixel, -2000000000);
  r.xValue = 2.5;

  // "Values In Annotations" keeps the rows as they were.
  configuration.rulerStyle = zc::ruler_values_in_annotations;
  r.yPixels[2] = 7;
  r.computeIntegerYCoordinates();
  EXPECT_EQ(r.yPixels[2], 7);
}

TEST_F(wxSinglePlotWidgetRulerTest, ClosestCurveAndCrossings) {
  addCurve("a", {10, 20, 30});
  addCurve("b", {14, 14, 14});
  makeLegend();
  RULER(r);
  unsigned curve = 0;
  bool imag = true;
  double x = 0, y = 0;
  std::string text = "stale";
  // Mouse on curve a's point (2, 20).
  ASSERT_TRUE(r.findClosestCurveIndex(200, 100, curve, imag, x, y, text));
  EXPECT_EQ(curve, 0u);
  EXPECT_FALSE(imag);
  EXPECT_NEAR(x, 2.0, 1e-9);
  EXPECT_NEAR(y, 20.0, 1e-9);
  EXPECT_EQ(r.closestPointIndex, r.pointIndices[0]);
  // Far from both (more than 6 pixels): nothing.
  EXPECT_FALSE(r.findClosestCurveIndex(100, 250, curve, imag));
  // Near b (row 70), 21 rows above a: b; both lie on axis 0, so
  // excluding that axis leaves nothing.
  ASSERT_TRUE(r.findClosestCurveIndex(100, 71, curve, imag, x, y, text, 0xFFFFFFFFu));
  EXPECT_EQ(curve, 1u);
  EXPECT_FALSE(r.findClosestCurveIndex(100, 71, curve, imag, x, y, text, 0u));

  // Curve a reaches 25 at x = 2.5; b never does.
  ASSERT_TRUE(r.findClosestXValueForGivenYCurveIndex(240, 25.0, curve, imag, x, text, 0xFFFFFFFFu));
  EXPECT_EQ(curve, 0u);
  EXPECT_NEAR(x, 2.5, 1e-9);
  EXPECT_TRUE(r.findClosestXValueForGivenYOnCurve(160, 15.0, 0, false, x, text));
  EXPECT_NEAR(x, 1.5, 1e-9);
  EXPECT_FALSE(r.findClosestXValueForGivenYOnCurve(240, 15.0, 0, false, x, text));  // 0.9 beyond 30 px
  EXPECT_FALSE(r.findClosestXValueForGivenYOnCurve(160, 15.0, 5, false, x, text));  // no such curve
}

TEST_F(wxSinglePlotWidgetRulerTest, SearchesOnALogarithmicXAxisFindTheValuesShown) {
  // x 1 ... 10 on pixels 10 ... 410: one decade, log10(2) at pixel 130.
  rulerX.flagLogarithmic = true;
  rulerX.originPixel = 10;
  ASSERT_TRUE(rulerX.updateScaleForLogAxis(1, 10, 10, 410));
  ASSERT_NEAR(rulerX.pixelToValue(130), std::pow(10.0, 0.3), 1e-9);
  addCurve("a", {10, 20, 30});
  makeLegend();
  RULER(r);
  unsigned curve = 1;
  bool imag = true;
  double x = 0, y = 0;
  std::string text;
  // The mouse within a pixel of (2, 20): the point found on the curve lies
  // within that pixel too.
  ASSERT_TRUE(r.findClosestCurveIndex(130, 100, curve, imag, x, y, text));
  EXPECT_EQ(curve, 0u);
  EXPECT_NEAR(x, 2.0, 0.01);
  EXPECT_NEAR(y, 20.0, 0.2);
  ASSERT_TRUE(r.findClosestPointOnCurve(130, 100, 0, false, x, y, text));
  EXPECT_NEAR(x, 2.0, 0.01);
  // 25 is crossed halfway between 2 and 3 in decades: at sqrt(6).
  ASSERT_TRUE(r.findClosestXValueForGivenYCurveIndex(166, 25.0, curve, imag, x, text, 0xFFFFFFFFu));
  EXPECT_NEAR(x, std::sqrt(6.0), 1e-9);
  ASSERT_TRUE(r.findClosestXValueForGivenYOnCurve(166, 25.0, 0, false, x, text));
  EXPECT_NEAR(x, std::sqrt(6.0), 1e-9);
}

TEST_F(wxSinglePlotWidgetRulerTest, SorterOrdersByRowThenValueThenEntry) {
  const std::vector<int> rows{10, 30, 30, 30, -100};
  const std::vector<double> values{1, 5, 7, 7, NAN};
  std::vector<unsigned> order(5);
  wxSinglePlotWidgetRulerSorter sorter(rows, values, order);
  sorter.initPermutationVector();
  EXPECT_EQ(order, (std::vector<unsigned>{0, 1, 2, 3, 4}));
  // comp(i, j): order[i] before order[j].
  EXPECT_TRUE(sorter.comp(1, 0));   // higher row
  EXPECT_FALSE(sorter.comp(0, 1));
  EXPECT_TRUE(sorter.comp(2, 1));   // same row, higher value
  EXPECT_TRUE(sorter.comp(3, 2));   // same row and value, higher entry
  EXPECT_FALSE(sorter.comp(2, 3));
  EXPECT_FALSE(sorter.comp(2, 2));
  sorter.swap(0, 4);
  EXPECT_EQ(order[0], 4u);
  EXPECT_EQ(order[4], 0u);
}

TEST_F(wxSinglePlotWidgetRulerTest, ValueTextsOfTheAnnotationStyles) {
  configuration.rulerStyle = zc::ruler_values_in_annotations;
  addCurve("a", {0.001, 0.0015, 0});
  makeLegend();
  RULER(first);
  RULER(second);
  first.partner = &second;
  std::vector<double> points{0.0015, 0};
  std::string unit, text;
  first.createAnnotationLabel(curves[0], false, 0.0015, false, points, 1.0, unit, 0, 0, false, 0, 1, text);
  EXPECT_EQ(text, "0.0015");
  EXPECT_DOUBLE_EQ(points[1], 0.0015);

  configuration.normalizeValues = true;
  rulerY1.labelScaleFactor = 1000;
  rulerY1.unitPrefix = "m";
  first.createAnnotationLabel(curves[0], false, 0.0015, false, points, 1.0, unit, 0, 0, false, 0, 1, text);
  EXPECT_EQ(text, "1.5m");
  EXPECT_EQ(unit, "m");
  first.createAnnotationLabel(curves[0], false, 0.0, false, points, 1.0, unit, 0, 0, false, 0, 1, text);
  EXPECT_EQ(text, "0");

  // Differences to the partner's value of the same entry.
  second.yValues = {0.001};
  first.createAnnotationLabel(curves[0], false, 0.0015, false, points, 1.0, unit, 0, 0, true, 0, 1, text);
  EXPECT_EQ(text, "1.5m dy=0.5m");
  second.yValues = {NAN};
  first.createAnnotationLabel(curves[0], false, 0.0015, false, points, 1.0, unit, 0, 0, true, 0, 1, text);
  EXPECT_EQ(text, "1.5m");

  // With simple names: the name, a line break, the value.
  configuration.rulerStyle = zc::ruler_values_and_names_in_annotations;
  first.createAnnotationLabel(curves[0], false, 0.0015, false, points, 1.0, unit, 0, 0, false, 0, 1, text);
  EXPECT_EQ(text, "a\n1.5m");

  // The label of a NaN value empties the slot; otherwise a Point label.
  curves[0].realRulerAnnotations.clear();
  first.createAnnotation(curves[0], false, 0.0015, false, points, 1.0, unit, 0, 1, false, 0, 1);
  ASSERT_EQ(curves[0].realRulerAnnotations.size(), 2u);
  EXPECT_EQ(curves[0].realRulerAnnotations[1].type, singlePlotWidgetAnnotations::annotation_point);
  EXPECT_EQ(std::string(curves[0].realRulerAnnotations[1].text), "a\n1.5m");
  first.createAnnotation(curves[0], false, NAN, false, points, 1.0, unit, 0, 1, false, 0, 1);
  EXPECT_EQ(curves[0].realRulerAnnotations[1].type, singlePlotWidgetAnnotations::annotation_none);

  // The x label: value, normalized with the x axis, and dx to an active partner.
  rulerX.labelScaleFactor = 1000;
  rulerX.unitPrefix = "m";
  second.flagActive = true;
  second.xValue = 0.001;
  first.xValue = 0.0015;
  configuration.axisFontAscent = 12;
  first.computeIntegerYCoordinates();
  EXPECT_EQ(first.xLabel.type, singlePlotWidgetAnnotations::annotation_integer_y_point);
  EXPECT_EQ(std::string(first.xLabel.text), "1.5m dx=0.5m");
  ASSERT_GE(first.xLabel.dataPoints.size(), 2u);
  EXPECT_DOUBLE_EQ(first.xLabel.dataPoints[1], 20.0 - 12.0);

  // A finely labelled x axis leaves the x and dx texts at six digits.
  rulerX.precision = 10;
  first.xValue = 0.00123456789;
  second.xValue = 0.001;
  first.computeIntegerYCoordinates();
  EXPECT_EQ(std::string(first.xLabel.text), "1.23457m dx=0.234568m");
}

TEST_F(wxSinglePlotWidgetRulerTest, OverlappingLabelsAreMovedApart) {
  configuration.rulerStyle = zc::ruler_values_in_non_overlapping_annotations;
  // At x = 2 the rows are 100, 95 and 90.
  addCurve("a", {20, 20, 20});
  addCurve("b", {19, 19, 19});
  addCurve("c", {18, 18, 18});
  makeLegend();
  RULER(r);
  ASSERT_TRUE(r.setPosition(200, 0));
  EXPECT_EQ(r.yPixels, (std::vector<int>{100, 95, 90}));
  cWidgetPlotImage image(*root_, *widget_, 400, 300);
  image.draw([&](gtkOxMemoryDrawContextInverted& dc) { r.repositionAnnotations(dc, 0, 0, 400, 300); });
  ASSERT_TRUE(r.flagLabelsPlaced);
  EXPECT_EQ(r.labelOrder, (std::vector<unsigned>{0, 1, 2}));
  const int h = r.labelHeights[0];
  ASSERT_GT(h, 0);
  ASSERT_EQ(r.labelHeights[1], h);
  ASSERT_EQ(r.labelHeights[2], h);
  // By hand, for three equal heights h (even or odd): the top label makes
  // room for the two below it (2h - 10 above its point), the middle one
  // for the last (h - 5); the last stays.
  const int half = h / 2;
  const int middle = std::min(95 + h - 5, 100 + 2 * h - 10 - half - half) - 95;
  const int last = std::min(90, 95 + middle - half - half) - 90;
  EXPECT_EQ(r.labelShifts[0], 2 * h - 10);
  EXPECT_EQ(r.labelShifts[1], middle);
  EXPECT_EQ(r.labelShifts[2], last);
  for (unsigned i = 0; i < 3; ++i) {
    EXPECT_LE(r.labelShifts[i], 60);
    const auto& label = curves[i].realRulerAnnotations[0];
    ASSERT_GE(label.dataPoints.size(), 4u);
    EXPECT_EQ(label.dataPoints[2], 20);
    EXPECT_EQ(label.dataPoints[3], r.labelShifts[i]);
  }
  // The label boxes do not overlap.
  int l[3], b[3], rt[3], t[3];
  for (unsigned i = 0; i < 3; ++i)
    curves[i].realRulerAnnotations[0].getBBox(l[i], b[i], rt[i], t[i], rulerX, rulerY1);
  EXPECT_GE(b[0], t[1]);
  EXPECT_GE(b[1], t[2]);

  // Placed once per position.
  r.labelShifts[0] = 1234;
  image.draw([&](gtkOxMemoryDrawContextInverted& dc) { r.repositionAnnotations(dc, 0, 0, 400, 300); });
  EXPECT_EQ(r.labelShifts[0], 1234);

  // In the right half, too wide to fit right of the ruler: to its left.
  EXPECT_TRUE(r.setPosition(300, 0));
  EXPECT_FALSE(r.flagLabelsPlaced);
  image.draw([&](gtkOxMemoryDrawContextInverted& dc) { r.repositionAnnotations(dc, 0, 0, 310, 300); });
  const int w = curves[0].realRulerAnnotations[0].textWidth;
  ASSERT_GT(w, 0);
  EXPECT_EQ(curves[0].realRulerAnnotations[0].dataPoints[2], -20 - w);
}

TEST_F(wxSinglePlotWidgetRulerTest, RulerLinesTicksAndTextsAsPixels) {
  configuration.snapToExistingXValues = false;
  configuration.setFlagUseWhiteBackground(true);
  addCurve("a", {10, 20, 30});
  makeLegend();
  RULER(r);
  wxPlotDrawerColBuffer buffer;
  ASSERT_TRUE(r.setPosition(250, 0));  // value 25 at row 125
  cWidgetPlotImage image(*root_, *widget_, 400, 300);
  image.draw([&](gtkOxMemoryDrawContextInverted& dc) { r.draw(dc, 0, 0, 400, 300, buffer); });
  // The line from the x axis (row 20) up to the top, dashed: no ink below
  // the axis, much ink along the column, none beside it away from the tick.
  EXPECT_FALSE(image.ink(250, 10));
  const int onLine = image.inkCount(250, 251, 21, 300);
  EXPECT_GT(onLine, 60);
  EXPECT_LT(onLine, 279);  // dashed: gaps
  EXPECT_EQ(image.inkCount(240, 249, 21, 300), 0);
  EXPECT_EQ(image.inkCount(254, 262, 21, 300), 0);
  // The tick from column 249 to 253 (its end pixel open) on row 125;
  // "No Values" writes no text.
  for (int c = 249; c <= 252; ++c) EXPECT_TRUE(image.ink(c, 125)) << c;
  EXPECT_FALSE(image.ink(248, 125));
  EXPECT_EQ(image.inkCount(255, 400, 0, 300), 0);

  // "Simple Values": texts right of the line (x text above the axis, the
  // value text at its row).
  configuration.rulerStyle = zc::ruler_simple_values;
  cWidgetPlotImage simple(*root_, *widget_, 400, 300);
  simple.draw([&](gtkOxMemoryDrawContextInverted& dc) { r.draw(dc, 0, 0, 400, 300, buffer); });
  EXPECT_GT(simple.inkCount(252, 320, 21, 36), 0);    // "x=2.5" hanging from row 35
  EXPECT_GT(simple.inkCount(252, 320, 115, 133), 0);  // "25" hanging from row 132

  // Type 4: the vertical line only, solid for the first ruler.
  RULER(second);
  r.partner = &second;
  r.rulerType = 4;
  cWidgetPlotImage vertical(*root_, *widget_, 400, 300);
  vertical.draw([&](gtkOxMemoryDrawContextInverted& dc) { r.draw(dc, 0, 0, 400, 300, buffer); });
  EXPECT_EQ(vertical.inkCount(250, 251, 21, 300), 279);
  EXPECT_EQ(vertical.inkCount(0, 249, 0, 300) + vertical.inkCount(252, 400, 0, 300), 0);

  // Type 5 at row 80: the horizontal line from the second y axis (370)
  // to the right edge.
  r.rulerType = 5;
  ASSERT_TRUE(r.setPosition(100, 80));
  cWidgetPlotImage horizontal(*root_, *widget_, 400, 300);
  horizontal.draw([&](gtkOxMemoryDrawContextInverted& dc) { r.draw(dc, 0, 0, 400, 300, buffer); });
  EXPECT_EQ(horizontal.inkCount(371, 399, 80, 81), 28);
  EXPECT_EQ(horizontal.inkCount(0, 369, 0, 300), 0);
}

TEST_F(wxSinglePlotWidgetRulerTest, ClosestCurveTiesGoToTheLaterEntryAndAPixelEndsTheSearch) {
  // 64 pixels per unit on x and on the first y axis: the y scale is 1 and
  // every distance below is exact. The sweep 1, 2, 3 lies at 64, 128, 192
  // and the mouse at x = 2; curve a is flat at 1 (row 64). The entries are
  // tried from the last; one closer than a pixel ends the walk.
  setAxis(rulerX, 64, 400);
  setAxis(rulerY1, 64, 300);
  struct {
    const char* name;
    double b;  // curve b, flat
    int mouseRow;
    unsigned closest;
  } const cases[] = {
      {"both 4 px away: the later entry", 1.125, 68, 1},
      {"b 0.375 px away ends the walk before a, on the mouse", 1.005859375, 64, 1},
      {"b 2 px away: a, on the mouse, is tried too", 1.03125, 64, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    curves.clear();
    addCurve("a", {1, 1, 1});
    addCurve("b", {c.b, c.b, c.b});
    makeLegend();
    RULER(r);
    unsigned curve = 7;
    bool imag = true;
    double x = 0, y = 0;
    std::string text;
    ASSERT_TRUE(r.findClosestCurveIndex(128, c.mouseRow, curve, imag, x, y, text));
    EXPECT_EQ(curve, c.closest);
    EXPECT_FALSE(imag);
    EXPECT_DOUBLE_EQ(x, 2.0);
    EXPECT_DOUBLE_EQ(y, c.closest == 0 ? 1.0 : c.b);
  }
}

TEST_F(wxSinglePlotWidgetRulerTest, DigitalValuesAtTheRulerAndInItsLabels) {
  // Entries: the real and the imaginary part of a complex curve, then an
  // enumerated curve reading low, idle, high (stored as 0, 2, 1) over the
  // sweep 1, 2, 3, then an analogue curve.
  static const cCurvePlotDataType states{"s", curvePlotProperties::discrete, curvePlotDataType::no_unit,
                                         std::vector<std::string>{"low", "high", "idle"}};
  configuration.snapToExistingXValues = false;
  curves.push_back(entry(curve(complexVolts, "z", {1, 0, 2, 0, 3, 0})));
  const unsigned d = section.addVariable(&states, "d");
  section.mVariables[d].mayGrow = true;
  for (unsigned char v : {0, 2, 1}) section.mVariables[d].pushBackValue(v);
  curves.push_back(entry(d));
  addCurve("a", {10, 20, 30});
  for (auto& c : curves) {
    c.xAxis = &rulerX;
    c.realYAxis = c.imagYAxis = &rulerY1;
  }
  legend = std::make_unique<wxSinglePlotWidgetLegend>(widget_.get(), configuration, curves);
  legend->nbEntries = 4;
  legend->plotDataIndices = {0, 0, 1, 2};
  legend->flagImagPart = {false, true, false, false};
  RULER(first);
  RULER(second);
  first.partner = &second;
  ASSERT_TRUE(first.setPosition(240, 0));   // x 2.4: the point at 2 is in force
  ASSERT_TRUE(second.setPosition(120, 0));  // x 1.2: the point at 1
  ASSERT_EQ(first.pointIndices.size(), 4u);

  std::string text = "stale";
  EXPECT_TRUE(first.getDigitalCurveValue(text, 2));
  EXPECT_EQ(text, "idle");
  EXPECT_TRUE(second.getDigitalCurveValue(text, 2));
  EXPECT_EQ(text, "low");
  // The look-up moves from the entry's stored index to the ruler's point.
  first.pointIndices[2] = 0;
  EXPECT_TRUE(first.getDigitalCurveValue(text, 2));
  EXPECT_EQ(text, "idle");
  for (unsigned analogue : {0u, 1u, 3u, 4u}) EXPECT_FALSE(first.getDigitalCurveValue(text, analogue)) << analogue;

  // The label: the digital text, and the partner's at the same entry.
  std::vector<double> points{2.4, 0};
  std::string unit;
  first.createAnnotationLabel(curves[1], false, 2, false, points, 1.0, unit, 0, 0, true, 2, 1, text);
  EXPECT_EQ(text, "idle y[0]=low");
  first.createAnnotationLabel(curves[1], false, 2, false, points, 1.0, unit, 0, 0, false, 2, 1, text);
  EXPECT_EQ(text, "idle");
  configuration.rulerStyle = zc::ruler_values_and_names_in_annotations;
  first.createAnnotationLabel(curves[1], false, 2, false, points, 1.0, unit, 0, 0, true, 2, 1, text);
  EXPECT_EQ(text, "d\nidle y[0]=low");
  // A partner without a value for the entry adds nothing.
  configuration.rulerStyle = zc::ruler_values_in_annotations;
  second.yValues.resize(2);
  first.createAnnotationLabel(curves[1], false, 2, false, points, 1.0, unit, 0, 0, true, 2, 1, text);
  EXPECT_EQ(text, "idle");

  // An entry whose curve left the plot has no text.
  legend->plotDataIndices[2] = 9;
  EXPECT_FALSE(first.getDigitalCurveValue(text, 2));
  legend.reset();
  curves.clear();
}

TEST_F(wxSinglePlotWidgetRulerTest, HorizontalRulerTextsAsPixels) {
  // Rulers of types 2 and 3 at (250, 125): x 2.5, y 25 on the first y axis.
  // "Simple Values" writes "y=25" from column 30 + 5 with its reference row
  // 2 above the line plus its height; with an active partner at y 10
  // "dy=15" takes that place and "y=25" moves up by the height of "dy=15".
  // Type 2 also writes the x texts right of its vertical line.
  configuration.setFlagUseWhiteBackground(true);
  configuration.rulerStyle = zc::ruler_simple_values;
  addCurve("a", {10, 20, 30});
  makeLegend();
  wxPlotDrawerColBuffer buffer;
  struct text {
    const char* content;
    int column;
    // The reference row: base plus `heights` times the height of the dx
    // or dy text, or plus the text's own height when -1.
    int base;
    int heights;
  };
  struct {
    unsigned type;
    bool partnered;
    std::vector<text> texts;
  } const cases[] = {
      {2, false, {{"x=2.5", 252, 35, 0}, {"y=25", 35, 127, -1}}},
      {2, true, {{"x=2.5", 252, 35, 1}, {"dx=1.5", 252, 35, 0}, {"y=25", 35, 127, 2}, {"dy=15", 35, 127, 1}}},
      {3, false, {{"y=25", 35, 127, -1}}},
      {3, true, {{"y=25", 35, 127, 2}, {"dy=15", 35, 127, 1}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + (c.partnered ? " with partner" : ""));
    RULER(r);
    RULER(second);
    r.rulerType = second.rulerType = c.type;
    ASSERT_TRUE(second.setPosition(100, 50));
    if (c.partnered) r.partner = &second;
    ASSERT_TRUE(r.setPosition(250, 125));
    cWidgetPlotImage image(*root_, *widget_, 400, 300), expected(*root_, *widget_, 400, 300);
    image.draw([&](gtkOxMemoryDrawContextInverted& dc) { r.draw(dc, 0, 0, 400, 300, buffer); });
    expected.draw([&](gtkOxMemoryDrawContextInverted& dc) {
      dc.textColour = configuration.getForegroundColor();
      for (const text& t : c.texts) {
        const char* measured = t.heights < 0 ? t.content : t.content[0] == 'x' ? "dx=1.5" : "dy=15";
        int w = 0, h = 0;
        dc.getDcTextExtent(ox3::cOxString(measured), w, h);
        dc.dText(t.content, t.column, t.base + (t.heights < 0 ? 1 : t.heights) * h);
      }
    });
    // The texts match pixel for pixel away from the lines: the y texts
    // left of the vertical line and the x texts right of it, both above
    // the x axis (row 20).
    int differing = 0, inked = 0;
    for (int column = 0; column < 400; ++column) {
      if (column >= 248 && column <= 251) continue;
      for (int row = 21; row <= 300; ++row) {
        if (row == 125 && column >= 369) continue;
        differing += image.pixel(column, row) != expected.pixel(column, row);
        inked += expected.ink(column, row);
      }
    }
    EXPECT_EQ(differing, 0);
    EXPECT_GT(inked, 20);
    // The horizontal line from the second y axis (370) to the right edge,
    // and the vertical line of type 2; both dashed without a partner.
    const int horizontal = image.inkCount(371, 399, 125, 126);
    EXPECT_FALSE(image.ink(369, 125));
    const int vertical = image.inkCount(250, 251, 21, 300);
    if (c.partnered) {
      EXPECT_EQ(horizontal, 28);
      EXPECT_EQ(vertical, c.type == 2 ? 279 : 0);
    } else {
      EXPECT_GT(horizontal, 5);
      EXPECT_LT(horizontal, 28);
      EXPECT_GE(vertical, c.type == 2 ? 60 : 0);
      EXPECT_LT(vertical, c.type == 2 ? 279 : 1);
    }
  }
}

}  // namespace
