/*
 * Tests the state that a curve entry adds to its curve description: conversions, selection flags,
 * axes, pens and cached extremes. Each case builds a small section in memory, wraps one curve of
 * it in an entry and then changes flags or conversions directly. The conversion decides what is
 * shown, so it governs the extremes, the pens and which axis counts towards the visible range.
 * Extremes have to be computed before they can be read or set, and a changed conversion can
 * discard them. The last case saves the whole state, disturbs it and expects it back.
 */
#include "viewer/decorations/wxSinglePlotWidgetAnnotations.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "viewer/configuration/wxZeruZarurereConfiguration.h"
#include "viewer/decorations/cSaveState.h"
#include "viewer/drawing/wxSinglePlotWidgetData.h"
#include "waveform/model/cCurvePlotDataSection.h"
#include "waveform/model/cCurvePlotDataType.h"

namespace {

using namespace ox3;
using singlePlotWidgetAnnotations::annotation_type;
using singlePlotWidgetAnnotations::wxAnnotation;
namespace dft = ox3::derivedCurveFunction;

// A section built in memory: the sweep "t" and curves over it.
struct annotationsFixture : ::testing::Test {
  cCurvePlotDataType seconds{"t", curvePlotProperties::data_double, curvePlotDataType::second};
  cCurvePlotDataType volts{"v", curvePlotProperties::data_double, curvePlotDataType::volt};
  cCurvePlotDataType complexVolts{"c", curvePlotProperties::data_double_complex, curvePlotDataType::volt};
  cCurvePlotDataSection section{"mem", nullptr, 100};
  wxZeruZarurereConfiguration configuration;
  // The axes are built from the configuration, so it has to be declared above them: members are
  // initialised in order of declaration.
  wxSinglePlotWidgetAxis xAxis{configuration}, yAxis{configuration}, secondAxis{configuration};

  void SetUp() override {
    section.addSweepVariable(&seconds, "t", 0);
    section.mSweepVariables[0].mayGrow = true;
  }
  void sweep(const std::vector<double>& values) {
    for (double v : values) section.mSweepVariables[0].pushBackValue(v);
  }
  // Values are pushed as plain doubles. For a complex type two of them make one point, real part
  // first, so {1, 0, 2, 0} is a curve of two points. The returned index identifies the curve in
  // the section.
  unsigned curve(const cCurvePlotDataType& type, const std::string& name, const std::vector<double>& values) {
    const unsigned i = section.addVariable(&type, name);
    section.mVariables[i].mayGrow = true;
    for (double v : values) section.mVariables[i].pushBackValue(v);
    return i;
  }
};

using wxSinglePlotWidgetAnnotationsTest = annotationsFixture;

TEST_F(wxSinglePlotWidgetAnnotationsTest, FreshEntryAndConversionChanges) {
  sweep({0, 1, 2});
  const unsigned c = curve(volts, "v(a)", {1, 2, 3});
  wxSinglePlotWidgetAnnotations entry(configuration, wxCurveDescription(&section, c), xAxis, yAxis);
  EXPECT_FALSE(entry.flagRealSelected || entry.flagRealHighlighted || entry.flagImagSelected ||
               entry.flagImagHighlighted || entry.flagDrawHighlighted || entry.flagDrawColorized);
  EXPECT_EQ(int(entry.realConversion), 3);
  EXPECT_EQ(int(entry.imagConversion), 4);
  // With an empty cache the extremes read as NaN and their indices as 0, and a setter has nothing
  // to write to.
  EXPECT_TRUE(std::isnan(entry.getRealMinY()));
  EXPECT_EQ(entry.getRealMinYIndex(), 0u);
  entry.setRealMinY(5);  // ignored while nothing is cached
  EXPECT_TRUE(std::isnan(entry.getRealMinY()));
  EXPECT_EQ(entry.imagYAxis, &yAxis);

  entry.computeDerivedMinMaxValuesIfNecessary(false);
  // The cache holds minimum and maximum in pairs: x from 0 to 2, the real line from 1 to 3, and
  // zeros for the imaginary line that a real curve lacks.
  EXPECT_EQ(entry.minMaxValues, (std::vector<double>{0, 2, 1, 3, 0, 0}));
  entry.flagRealSelected = entry.flagRealHighlighted = true;
  // Hiding the line keeps its highlight and the cached extremes. After the further change to the
  // magnitude both flags and the cache are gone, since extremes found for one conversion do not
  // hold for another.
  entry.setRealConversion(dft::conversion_none);
  EXPECT_TRUE(entry.flagRealHighlighted);
  EXPECT_EQ(entry.minMaxValues.size(), 6u);
  entry.setRealConversion(dft::conversion_real);
  entry.setRealConversion(dft::conversion_magnitude);
  EXPECT_FALSE(entry.flagRealSelected);
  EXPECT_FALSE(entry.flagRealHighlighted);
  EXPECT_TRUE(entry.minMaxValues.empty());

  // A real curve needs no conversion for the real part or 0, whatever the
  // imaginary conversion says; 6 (dB) does.
  entry.imagConversion = dft::conversion_angle;
  for (auto [conversion, needs] : {std::pair{dft::conversion_real, false}, std::pair{dft::conversion_undefined, false},
                                   std::pair{dft::conversion_magnitude_db, true}}) {
    entry.realConversion = conversion;
    EXPECT_EQ(entry.curveNeedsConversion(), needs) << int(conversion);
  }

  entry.curveDescription.curveStyle.realLineStyle = curveStyle::histogram_line;
  // A histogram is handled as a symbol and not as a line, so the two checks give opposite answers.
  EXPECT_FALSE(entry.checkRealLineIsShown());
  EXPECT_TRUE(entry.checkRealSymbolIsShown());
}

TEST_F(wxSinglePlotWidgetAnnotationsTest, PensOfTheDrawingPasses) {
  sweep({0, 1});
  const unsigned c = curve(complexVolts, "c", {1, 0, 2, 0});
  wxCurveStyle style;
  style.realColour = 0x112233;
  style.imagColour = 0x445566;
  style.realLineWidth = 2;
  style.imagLineStyle = curveStyle::dotted_line;
  wxSinglePlotWidgetAnnotations entry(configuration, wxCurveDescription(&section, c, style), xAxis, yAxis);
  configuration.highlightColor = 0x0000FF;
  configuration.highlightLineWidthIncrease = 3;
  configuration.colorizedLineWidthIncrease = 4;

  oxDrawContext::cOxPen pen = entry.getCurrentRealPen();
  EXPECT_EQ(pen.colour, 0x112233u);
  EXPECT_EQ(pen.width, 2);
  EXPECT_EQ(pen.extraWidth, 0u);
  EXPECT_EQ(int(pen.lineStyle), 1);
  EXPECT_EQ(int(entry.getCurrentImagPen().lineStyle), 5);

  // Highlight pass: the highlighted real line gets the highlight pen, the
  // other line the skip pen.
  entry.flagRealHighlighted = true;
  entry.flagDrawHighlighted = true;
  pen = entry.getCurrentRealPen();
  EXPECT_EQ(pen.colour, 0x0000FFu);
  EXPECT_EQ(pen.extraWidth, 3u);
  // Line style 0 draws nothing; this is how a pass leaves out a line that does not belong to it.
  EXPECT_EQ(int(entry.getCurrentImagPen().lineStyle), 0);
  configuration.useHighlightColor = false;
  // Turning the highlight colour off only returns the pen to the line's own colour. The extra
  // width of 3 stays, so the highlight remains visible.
  EXPECT_EQ(entry.getCurrentRealPen().colour, 0x112233u);
  EXPECT_EQ(entry.getCurrentRealPen().extraWidth, 3u);
  entry.flagDrawHighlighted = false;

  entry.flagDrawColorized = true;
  // The colour of this pass comes from the section's variable and not from the curve style, so it
  // reaches the imaginary line as well; the extra width comes from the configuration.
  section.mVariables[c].colorization = {0x00FF00, 1, 2};
  pen = entry.getCurrentImagPen();
  EXPECT_EQ(pen.colour, 0x00FF00u);
  EXPECT_EQ(pen.extraWidth, 4u);
  entry.flagDrawColorized = false;

  // A hidden line gets the skip pen outside the special passes too. Its white colour and width of
  // 1 are the pen's own, not taken from the style.
  entry.setImagConversion(dft::conversion_none);
  pen = entry.getCurrentImagPen();
  EXPECT_EQ(int(pen.lineStyle), 0);
  EXPECT_EQ(pen.colour, 0xFFFFFFu);
  EXPECT_EQ(pen.width, 1);
}

TEST_F(wxSinglePlotWidgetAnnotationsTest, ExtremaOfTheShownValues) {
  // The sweep has more points than the curve and its extremes lie beyond
  // the curve's last point.
  sweep({0, 1, 2, 3, 10, -5});
  const unsigned c = curve(volts, "v", {4, -1, 7, 2});
  wxSinglePlotWidgetAnnotations entry(configuration, wxCurveDescription(&section, c), xAxis, yAxis);
  entry.computeDerivedMinMaxValuesIfNecessary(false);
  EXPECT_EQ(entry.getMinX(), 0);
  // Only the first four sweep values have a curve point, so x ends at 3, index 3. The 10 and the
  // -5 behind them must not widen the range.
  EXPECT_EQ(entry.getMaxX(), 3);
  EXPECT_EQ(entry.getMaxXIndex(), 3u);
  EXPECT_EQ(entry.getRealMinY(), -1);
  EXPECT_EQ(entry.getRealMaxYIndex(), 2u);

  // A complex curve shown as magnitude and angle.
  const unsigned z = curve(complexVolts, "z", {3, 4, 1, -1, 2, 0, 1, 1});
  wxSinglePlotWidgetAnnotations shown(configuration, wxCurveDescription(&section, z), xAxis, yAxis);
  shown.setRealConversion(dft::conversion_magnitude);
  shown.setImagConversion(dft::conversion_angle);
  shown.computeDerivedMinMaxValuesIfNecessary(false);
  // The points 3+4i, 1-i, 2 and 1+i have magnitudes 5, 1.414, 2 and 1.414, and angles of 53.13,
  // -45, 0 and 45 degrees. The largest magnitude and the largest angle both come from the first
  // point.
  EXPECT_NEAR(shown.getRealMinY(), std::sqrt(2.0), 1e-12);
  EXPECT_EQ(shown.getRealMaxY(), 5);
  EXPECT_EQ(shown.getRealMaxYIndex(), 0u);
  EXPECT_NEAR(shown.getImagMinY(), -45, 1e-9);
  EXPECT_NEAR(shown.getImagMaxY(), std::atan(4.0 / 3.0) * 180 / M_PI, 1e-9);
}

TEST_F(wxSinglePlotWidgetAnnotationsTest, SmallestVisibleRangeAndMandatoryPoints) {
  sweep({0, 1, 2});
  const unsigned z = curve(complexVolts, "z", {0, 0, 1, 1, 2, 2});
  wxSinglePlotWidgetAnnotations entry(configuration, wxCurveDescription(&section, z), xAxis, yAxis);
  yAxis.clipMinValue = 0, yAxis.clipMaxValue = 10;
  secondAxis.clipMinValue = 5, secondAxis.clipMaxValue = 9;
  entry.imagYAxis = &secondAxis;
  // The smaller visible range wins: the real line's axis spans 10 - 0 = 10, the imaginary line's 9
  // - 5 = 4. Once the real line is hidden its axis no longer counts, and the result is 25 - 5 = 20
  // although 10 would be smaller.
  EXPECT_EQ(entry.computeDeltaUpdateDoubleY(), 4);
  entry.realConversion = dft::conversion_none;
  secondAxis.clipMaxValue = 25;
  EXPECT_EQ(entry.computeDeltaUpdateDoubleY(), 20);

  entry.realAnnotations.push_back(wxAnnotation(annotation_type(2), {7, 1}, ""));
  entry.imagAnnotations.push_back(wxAnnotation(annotation_type(4), {3, 0, 9, 0}, ""));
  entry.realRulerAnnotations.push_back(wxAnnotation(annotation_type(14), {0, 0, -1, 5, 1, 3, 1, 3, 2}, ""));
  entry.imagRulerAnnotations.push_back(wxAnnotation(annotation_type(11), {100, 1, 1}, ""));
  std::vector<double> points;
  entry.computeMandatoryPointsFromAnnotations(points, 0, 10);
  // The point record gives 7 and the delta 3 and 9. The record of type 14 gives the elements at
  // positions 3, 5 and 7, which are 5, 3 and 3. The 100 lies outside the range 0 to 10 and is
  // dropped. The result is sorted and keeps duplicates, and records of the real line count even
  // though that line is hidden here.
  EXPECT_EQ(points, (std::vector<double>{3, 3, 3, 5, 7, 9}));
}

TEST_F(wxSinglePlotWidgetAnnotationsTest, SavedStateComesBackAfterAnAssociatedCurve) {
  sweep({0, 1});
  const unsigned z = curve(complexVolts, "z", {1, 0, 2, 0});
  wxSinglePlotWidgetData data(configuration, wxCurveDescription(&section, z), xAxis, yAxis);
  data.flagRealHighlighted = data.flagImagSelected = true;
  data.curveDescription.curveStyle.realColour = 0x123456;
  data.computeDerivedMinMaxValuesIfNecessary(false);
  // This copy is needed for the last check, because the entry's own vector is cleared before the
  // restore.
  const std::vector<double> cached = data.minMaxValues;
  singlePlotWidgetAnnotations::cSaveState state(data);
  state.saveState();

  data.setRealConversion(dft::conversion_magnitude_db);
  data.curveDescription.curveStyle.realColour = 0;
  data.flagImagSelected = false;
  data.realYAxis = &secondAxis;
  data.minMaxValues.clear();
  state.restoreState();
  EXPECT_EQ(int(data.realConversion), 3);
  EXPECT_TRUE(data.flagRealHighlighted);
  EXPECT_TRUE(data.flagImagSelected);
  EXPECT_EQ(data.curveDescription.curveStyle.realColour, 0x123456u);
  // The axis comes back as the same pointer, so the axis object has to outlive the saved state.
  EXPECT_EQ(data.realYAxis, &yAxis);
  // The extremes are restored from the saved state; nothing here computes them again after the
  // clear.
  EXPECT_EQ(data.minMaxValues, cached);
}

}  // namespace
