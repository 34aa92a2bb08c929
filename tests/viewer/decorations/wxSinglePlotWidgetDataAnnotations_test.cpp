/*
 * Checks annotations attached to a curve: created from command numbers, filled with text, dropped
 * after a reload, and drawn. An annotation holds a type and a flat list of data points whose
 * layout depends on the type. The fixture loads one sweep that the curves of a test share, and
 * numbers missing from a command are read from the curve. A failed command shows in two places, a
 * type reset to 0 and a message caught by the log sink.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/oxTestLoggerSink.h"
#include "tests/viewer/decorations/legendAnnotationTestSupport.h"
#include "viewer/decorations/wxSinglePlotWidgetLegend.h"
#include "viewer/drawing/wxSinglePlotWidgetData.h"

namespace {

using namespace ox3;
using namespace ox3::test;
using singlePlotWidgetAnnotations::annotation_info_type;
using singlePlotWidgetAnnotations::annotation_type;
using singlePlotWidgetAnnotations::wxAnnotation;
namespace dft = ox3::derivedCurveFunction;
using dataVec = std::vector<double>;
using ox3::test::colourWords::green;

// The sweep 0 ... 3 and v = 10 t, on axes of 10 pixels a value.
class wxSinglePlotWidgetDataAnnotationsTest : public legendAnnotationFixture {
 protected:
  oxTestLoggerSink sink;
  cCurvePlotDataType xyVolts{"xy", curvePlotProperties::parameterized_double, curvePlotDataType::volt};
  std::vector<wxSinglePlotWidgetData> curves;

  void SetUp() override {
    legendAnnotationFixture::SetUp();
    // A skip in the base SetUp returns from that function alone, so without this check the code
    // below would run on a fixture that was not set up.
    if (IsSkipped()) return;
    configuration.logger = cOxLogger(7);
    // Set on the new logger, after the assignment above, which would replace a callback set
    // earlier.
    configuration.logger.setLoggerCallBack(&sink);
    // x has 10 pixels a value and y has 1, so the data point (5, 50) lies at column 50, row 50.
    showLinearAxis(xAxis, 0, 10, 0, 199);
    showLinearAxis(yAxis, 0, 1, 0, 199);
    sweep({0, 1, 2, 3});
  }
  void TearDown() override {
    // The sink is a member of this test, so the logger must let go of it before the test object is
    // destroyed.
    configuration.logger.setLoggerCallBack(nullptr);
    legendAnnotationFixture::TearDown();
  }
  wxAnnotation typed(unsigned type, const std::string& text = "a") {
    return wxAnnotation(annotation_type(type), {}, cOxString(text));
  }
};

TEST_F(wxSinglePlotWidgetDataAnnotationsTest, ReloadDropsAnnotationsThatNoLongerFitTheCurve) {
  // The curve before and after the reload: 1e-5 and 2e-5 relative apart
  // at t = 1 and t = 2.
  wxSinglePlotWidgetData reloaded = entry(curve(volts, "v", {0, 10 * (1 + 5e-6), 20 * (1 + 2e-5), 30}));
  // Types 2 and 4 hold x/y pairs, type 16 has three numbers ahead of its pairs. One pair off the
  // curve is enough to drop a record: the curve is now 10.00005 at t = 1, close enough to 10, but
  // 20.0004 at t = 2, too far from 20, and t = 5 lies beyond the sweep. The type 1 text stays
  // wherever it is. The type 8 record goes although its (1, 10) still fits.
  const std::vector<wxAnnotation> before = {
      wxAnnotation(annotation_type(2), {1, 10}, cOxString("kept")),
      wxAnnotation(annotation_type(2), {2, 20}, cOxString("moved")),
      wxAnnotation(annotation_type(2), {5, 50}, cOxString("gone")),
      wxAnnotation(annotation_type(1), {5, 5}, cOxString("text")),
      wxAnnotation(annotation_type(8), {1, 10, 12}, cOxString("difference")),
      wxAnnotation(annotation_type(4), {0, 0, 3, 30}, cOxString("delta")),
      wxAnnotation(annotation_type(4), {0, 0, 2, 20}, cOxString("moved delta")),
      wxAnnotation(annotation_type(16), {0, 0, -1, 0, 0, 3, 30}, cOxString("fit")),
      wxAnnotation(annotation_type(16), {0, 0, -1, 0, 0}, cOxString("fit moved")),
      wxAnnotation(annotation_type(16), {0, 0, -1, 0, 1}, cOxString("fit gone")),
      wxAnnotation(annotation_type(4), {0, 0}, cOxString("short delta")),
  };
  reloaded.realAnnotations = before;
  reloaded.realAnnotations[8].dataPoints = {0, 0, -1, 2, 20};
  EXPECT_TRUE(reloaded.clearAnnotationsAfterReload(false));
  std::vector<std::string> left;
  for (const wxAnnotation& a : reloaded.realAnnotations) left.push_back(a.text);
  EXPECT_EQ(left, (std::vector<std::string>{"kept", "text", "delta", "fit", "short delta"}));
  EXPECT_FALSE(reloaded.clearAnnotationsAfterReload(false));
  // Zero against zero is no change; with y + v = 0 nothing is relative.
  unsigned index = 0;
  EXPECT_FALSE(reloaded.checkAnnotationPointIsObsolete(index, false, false, 0, 0));
  EXPECT_TRUE(reloaded.checkAnnotationPointIsObsolete(index, false, false, 0, 1e-5));
}

TEST_F(wxSinglePlotWidgetDataAnnotationsTest, CommandNumbersBecomeAnnotationsWithTheCurvesValues) {
  curves.push_back(entry(curve(volts, "v", {0, 10, 20, 30})));
  curves.push_back(entry(curve(volts, "w", {0, 10, 20, 10})));
  // Taken after both push_back calls, since a growing vector may move its elements and leave the
  // reference dangling.
  wxSinglePlotWidgetData& c = curves[0];
  wxSinglePlotWidgetLegend legend(widget_.get(), configuration, curves);
  struct actionCase {
    unsigned type;
    dataVec values;
    dataVec expected;  // empty: the action fails
  };
  // One number for type 2 takes y from the curve, 1.5 giving 15 by interpolation, while {7, 8, 9}
  // brings its own y and keeps it, even beyond the sweep. Type 8 adds an offset to the curve, 10 +
  // 3 = 13; type 9 goes both ways, 20 - 3 and 20 + 3; type 10 adds along x, 1 + 0.5. The four
  // numbers for type 12 run from y = 5 down to 4, which is no rise.
  const std::vector<actionCase> cases = {
      {2, {1.5}, {1.5, 15}},
      {2, {7, 8, 9}, {7, 8}},
      {2, {4}, {}},  // no value beyond the sweep
      {4, {1, 2}, {1, 10, 2, 20}},
      {5, {1, 2, 3, 4, 5}, {}},
      {8, {1, 3}, {1, 10, 13}},
      {9, {2, 3}, {2, 17, 23}},
      {9, {2, 20, 3}, {2, 17, 23}},
      {10, {1, 0.5}, {1, 1.5, 10}},
      {11, {1, 2, 3}, {1, 2, 3}},
      {12, {1, 2}, {1, 10, 2, 20}},
      {13, {1, 2}, {}},  // a rising edge is no fall
      {12, {1, 5, 2, 4}, {}},
      {1, {1, 2}, {}},
      {3, {1, 2}, {}},
  };
  for (const actionCase& k : cases) {
    wxAnnotation a = typed(k.type);
    c.realAnnotations.clear();
    sink.messages.clear();
    c.annotationPermanentFromAction(false, false, a, k.values, legend);
    if (k.expected.empty()) {
      EXPECT_EQ(a.type, 0u) << k.type;
      EXPECT_TRUE(c.realAnnotations.empty()) << k.type;
      EXPECT_TRUE(sink.has(6, "Not enough valid points for defining an annotation.")) << k.type;
    } else {
      EXPECT_EQ(a.dataPoints, k.expected) << k.type;
      ASSERT_EQ(c.realAnnotations.size(), 1u) << k.type;
      EXPECT_TRUE(c.realAnnotations[0].flagPermanent);
    }
  }
  // The tangent of one value takes the curve's gradient, 10 V/s.
  wxAnnotation tangent = typed(11);
  // A tangent is stored as x, y and gradient, so with one number both y and the gradient have to
  // come from the curve.
  c.annotationPermanentFromAction(false, false, tangent, {1.5}, legend);
  ASSERT_EQ(tangent.dataPoints.size(), 3u);
  EXPECT_EQ(tangent.dataPoints[1], 15);
  EXPECT_NEAR(tangent.dataPoints[2], 10, 1e-9);
  // A falling edge of w is a fall time.
  wxAnnotation fall = typed(13);
  curves[1].annotationPermanentFromAction(false, false, fall, {2, 3}, legend);
  EXPECT_EQ(fall.dataPoints, (dataVec{2, 20, 3, 10}));

  // Interpolation points: a repeated value is ignored, with a warning.
  wxAnnotation spline = typed(15);
  sink.messages.clear();
  c.annotationPermanentFromAction(false, false, spline, {1, 2, 2, 3}, legend);
  // Three leading numbers, then the pairs. A second pair at t = 2 would leave an interval of zero
  // width between two interpolation points.
  EXPECT_EQ(spline.dataPoints, (dataVec{0, 0, -1, 1, 10, 2, 20, 3, 30}));
  EXPECT_TRUE(sink.has(5, "Creating annotation : 1 of 4 data points were ignored.")) << sink.all();
  wxAnnotation none = typed(15);
  c.annotationPermanentFromAction(false, false, none, {7, 8}, legend);
  EXPECT_EQ(none.type, 0u);
}

TEST_F(wxSinglePlotWidgetDataAnnotationsTest, PlaceholdersAreFilledOnceEachInAnyCase) {
  curves.push_back(entry(curve(volts, "v(out)", {0, 10, 20, 30})));
  wxSinglePlotWidgetData& c = curves[0];
  wxSinglePlotWidgetLegend legend(widget_.get(), configuration, curves);
  wxAnnotation point = typed(2, "x=<X Value>, again <x value>\\n<y value> of <full curve name>");
  c.annotationPermanentFromAction(false, false, point, {0.002, 0.5}, legend);
  xAxis.labelScaleFactor = 1000;
  xAxis.unitPrefix = "m";
  point.text = "x=<X Value>, again <x value>\\n<y value> of <full curve name> <gradient>";
  // 0.002 × 1000 with the prefix gives 2m. The backslash and n in the text become a line break. A
  // placeholder is filled at its first occurrence, so the second x value stays, and so does the
  // gradient, which this type 2 record does not supply.
  c.replaceAnnotationTextPlaceholers(point, false, legend);
  EXPECT_EQ(point.text, "x=2m, again <x value>\n0.5 of " + c.getFullCurveName(false) + " <gradient>");
  EXPECT_EQ(point.textWidth, -1);
  // A hidden curve still has its full name.
  c.setRealConversion(dft::conversion_none);
  wxAnnotation named = typed(2, "<FULL CURVE NAME>");
  std::string name, value;
  EXPECT_TRUE(c.getCurveInformation(annotation_info_type(13), named, name, value, false, legend));
  EXPECT_EQ(name, "Full Curve Name");
  EXPECT_EQ(value, c.getFullCurveName(false));
  c.replaceAnnotationTextPlaceholers(named, false, legend);
  EXPECT_NE(named.text.find("v(out)"), std::string::npos);
  // Without scale factors: the plain numbers.
  configuration.useScaleFactorsInAnnotations = false;
  std::string out;
  EXPECT_TRUE(c.getCurveInformationValue(annotation_info_type(3), point, out, false, legend));
  EXPECT_EQ(out, "0.002");
}

TEST_F(wxSinglePlotWidgetDataAnnotationsTest, PassesDrawEachPartsAnnotationsInItsPen) {
  configuration.highlightColor = green;
  configuration.useHighlightColor = true;
  wxCurveStyle style = plainStyle(red);
  style.imagColour = blue;
  wxSinglePlotWidgetData c = entry(curve(complexVolts, "z", {0, 0, 10, 10, 20, 20, 30, 30}), style);
  // Markers are placed from the stored points, so x = 5 is drawn although the sweep ends at 3.
  c.imagAnnotations.push_back(wxAnnotation(annotation_type(2), {5, 50}, cOxString("")));
  c.realAnnotations.push_back(wxAnnotation(annotation_type(2), {10, 100}, cOxString("")));
  auto paint = [&](bool highlightPass) {
    auto image = std::make_unique<cWidgetPlotImage>(*root_, *widget_, 200, 200);
    image->draw([&](gtkOxMemoryDrawContextInverted& dc) {
      if (highlightPass)
        c.drawHighLightedAnnotations(dc, &section, 1000, colBuffer);
      else
        c.drawAnnotations(dc, &section, 1000, colBuffer);
    });
    return image;
  };
  // The markers round (50, 50) and (100, 100).
  auto image = paint(false);
  EXPECT_EQ(image->pixel(48, 50), blue);
  EXPECT_EQ(image->pixel(98, 100), red);
  EXPECT_FALSE(paint(true)->ink(48, 50));
  // A highlighted part leaves the normal pass and is drawn in the highlight pass in the configured
  // colour, while the other part stays where it was.
  c.flagImagHighlighted = true;
  image = paint(false);
  EXPECT_FALSE(image->ink(48, 50));
  EXPECT_EQ(image->pixel(98, 100), red);
  image = paint(true);
  EXPECT_EQ(image->pixel(48, 50), green);
  EXPECT_FALSE(image->ink(98, 100));
  // A highlighted record of a plain part waits for the highlight pass.
  c.flagImagHighlighted = false;
  c.realAnnotations[0].flagHighlighted = true;
  EXPECT_FALSE(paint(false)->ink(98, 100));
  EXPECT_EQ(paint(true)->pixel(98, 100), green);
}

TEST_F(wxSinglePlotWidgetDataAnnotationsTest, AssociatedCurveIsDrawnInThePartsStyleAndTheStateComesBack) {
  wxCurveStyle style = plainStyle(red);
  // Crosses would leave ink away from the flat line, which is how the test sees that the symbol is
  // left out for the associated curve.
  style.realSymbol = curveStyle::crosses;
  style.realLineWidth = 1;
  wxSinglePlotWidgetData c = entry(curve(volts, "v", {0, 10, 20, 30}), style);
  // An x/y curve (its x values, then its y values) from (0, 150) to
  // (15, 150): a flat line at row 150.
  const unsigned fit = curve(xyVolts, "fit", {0, 15, 150, 150});
  section.computeMinMaxValuesOfLoadedCurves();  // as a loaded or recomputed curve has them
  wxAnnotation linear(annotation_type(14), {0, 0, -1, 5, 50, 10, 100}, cOxString(""));
  c.flagRealSelected = true;
  // Kept for comparison: drawing the associated curve must leave the entry's conversions, axis and
  // limits as they were. The selected flag is set first so that losing it would show.
  const wxSinglePlotWidgetData before = c;
  auto paint = [&](wxAnnotation& a) {
    auto image = std::make_unique<cWidgetPlotImage>(*root_, *widget_, 200, 200);
    image->draw(
        [&](gtkOxMemoryDrawContextInverted& dc) { c.drawAssociatedCurve(dc, a, &section, false, false, colBuffer); });
    return image;
  };
  EXPECT_EQ(paint(linear)->inkCount(0, 200, 1, 201), 0);  // no reference curve
  linear.setCurveIndex(fit);
  auto image = paint(linear);
  for (int column : {10, 75, 140}) EXPECT_EQ(image->pixel(column, 150), red) << column;
  EXPECT_EQ(image->inkCount(0, 200, 152, 201), 0);  // no crosses
  EXPECT_EQ(c.curveDescription.curveStyle.realSymbol, curveStyle::crosses);
  EXPECT_EQ(c.realConversion, before.realConversion);
  EXPECT_EQ(c.imagConversion, before.imagConversion);
  EXPECT_EQ(c.realYAxis, before.realYAxis);
  EXPECT_TRUE(c.flagRealSelected);
  EXPECT_FALSE(c.flagDrawHighlighted);
  EXPECT_EQ(c.minMaxValues, before.minMaxValues);
  // An index with no curve behind it draws nothing, like a record that has no index set.
  linear.setCurveIndex(99);
  EXPECT_EQ(paint(linear)->inkCount(0, 200, 1, 201), 0);
}

}  // namespace
