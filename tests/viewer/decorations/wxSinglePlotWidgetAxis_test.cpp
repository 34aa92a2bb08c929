/*
 * Checks the scale of a plot axis in both directions, value to pixel and back, and what is built
 * on it: zooming, scrolling, the scroll bar, label precision, date labels, colours and unit
 * prefixes. A test starts from a fresh axis, writes its fields directly and then calls the method
 * whose result or side effect is compared. The axis is tied to the configuration it was built
 * with, so settings written there later still reach it. A logarithmic axis counts its pixels per
 * decade and needs an offset as well.
 */
#include "viewer/decorations/wxSinglePlotWidgetAxis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ctime>
#include <limits>
#include <string>

#include "viewer/configuration/wxZeruZarurereConfiguration.h"
#include "viewer/curves/wxCurveDescription.h"
#include "waveform/model/cCurvePlotDataSection.h"
#include "waveform/model/cCurvePlotDataType.h"
#include "waveform/values/cDerivedCurveFunction.h"

namespace {

// An axis of 500 pixels from pixel 0 showing 0 ... 50: 10 pixels per unit.
struct axisFixture : ::testing::Test {
  wxZeruZarurereConfiguration configuration;
  wxSinglePlotWidgetAxis axis{configuration};

  // Sets up a linear scale. The upper end comes last because it is computed from the other fields:
  // from 0 at 10 pixels per unit, pixel 500 gives 50.
  void showLinear(double min, double pixelsPerUnit, int endPixel = 500) {
    axis.flagLogarithmic = false;
    axis.originPixel = 0;
    axis.minValue = min;
    axis.setPixelPerValue(pixelsPerUnit);
    axis.maxValue = axis.pixelToValue(endPixel);
  }
  struct scale {
    double pixelPerValue, valuePerPixel, minValue, maxValue, logOffset;
  };
  scale current() const {
    return {axis.pixelPerValue, axis.valuePerPixel, axis.minValue, axis.maxValue, axis.logOffset};
  }
  // Exact equality matters here: a refused zoom that applied a factor and then divided it out
  // again could come back off by a rounding error, and a tolerance would hide that.
  void expectUnchanged(const scale& before) const {
    EXPECT_EQ(axis.pixelPerValue, before.pixelPerValue);
    EXPECT_EQ(axis.valuePerPixel, before.valuePerPixel);
    EXPECT_EQ(axis.minValue, before.minValue);
    EXPECT_EQ(axis.maxValue, before.maxValue);
    EXPECT_EQ(axis.logOffset, before.logOffset);
  }
};

using wxSinglePlotWidgetAxisTest = axisFixture;

TEST_F(wxSinglePlotWidgetAxisTest, StartsUnscaledWithItsDefaults) {
  EXPECT_FALSE(axis.flagLogarithmic);
  EXPECT_EQ(axis.pixelPerValue, 1.0);
  EXPECT_EQ(axis.valuePerPixel, 1.0);
  EXPECT_EQ(axis.logOffset, 1.0);
  EXPECT_EQ(axis.boundingBoxMax, 1.0);
  EXPECT_EQ(axis.precision, 6);
  EXPECT_EQ(axis.referenceLabelIndex, -1);
  EXPECT_EQ(axis.cachedTicksPerLabel, 1);
  EXPECT_EQ(axis.cachedTimeStampClass, 0);
  EXPECT_EQ(int(axis.timeStampConversion), 2);
  EXPECT_TRUE(axis.flagDateRequired);
  EXPECT_EQ(axis.getCrossSize(), 5);
  configuration.symbolSize = (1LL << 32) + 7;  // the low 32 bits count
  EXPECT_EQ(axis.getCrossSize(), 7);
  // The exponent is the decimal logarithm of the absolute value, rounded down: 0.004 has -2.4 and
  // gives -3. Zero has no logarithm and gives 1.
  EXPECT_EQ(axis.computeExponent(0), 1);
  EXPECT_EQ(axis.computeExponent(-0.004), -3);
  EXPECT_EQ(axis.computeExponent(1234), 3);
}

TEST_F(wxSinglePlotWidgetAxisTest, MapsLinearlyAndLogarithmically) {
  showLinear(0, 10);
  EXPECT_EQ(axis.valueToPixel(5), 50.0);  // 5 V at 10 px/V
  EXPECT_EQ(axis.pixelToValue(120), 12.0);
  EXPECT_DOUBLE_EQ(axis.getDoubleCrossSize(), 0.5);

  axis.flagLogarithmic = true;
  ASSERT_TRUE(axis.updateScaleForLogAxis(10, 1e5, 0, 400));  // four decades on 400 pixels
  EXPECT_DOUBLE_EQ(axis.pixelPerValue, 100);
  // The offset places the lower bound, with logarithm 1, on pixel 0: 0 - 1 × 100. So 1000 lies at
  // 3 × 100 - 100 = 200, and pixel 300 reads back as 10 to the power (300 + 100) / 100 = 4.
  EXPECT_DOUBLE_EQ(axis.logOffset, -100);
  EXPECT_NEAR(axis.valueToPixel(1000), 200, 1e-9);
  EXPECT_NEAR(axis.pixelToValue(300), 1e4, 1e-6);
  // At pixel 100 (the value 10) a pixel stands for ln 10 × 10 / 100.
  EXPECT_NEAR(axis.toDoubleDistanceLog(100, 1), std::log(10.0) * 100 / 100, 1e-12);
}

TEST_F(wxSinglePlotWidgetAxisTest, RefusedZoomsLeaveTheScaleExactlyAsItWas) {
  showLinear(0, 10);
  // The second argument is a value, not a pixel: the range of 50 shrinks to 25 and is centred on
  // the value 25, which gives 12.5 to 37.5.
  EXPECT_TRUE(axis.zoomFactor(2, 25, 0, 500));
  EXPECT_EQ(axis.pixelPerValue, 20);
  EXPECT_EQ(axis.minValue, 12.5);
  EXPECT_EQ(axis.maxValue, 37.5);

  // A visible range narrower than 1e-40.
  showLinear(0, 1e42);
  scale before = current();
  // The range is 500 / 1e42 = 5e-40 wide, and a zoom by 10 would make it 5e-41. This query must
  // not alter the scale while finding that out.
  EXPECT_TRUE(axis.checkAxisMaxZoomExceeded(10, 0, 0, 500));
  expectUnchanged(before);
  EXPECT_FALSE(axis.zoomFactor(10, 0, 0, 500));
  expectUnchanged(before);
  // A scale field reaching 1e100.
  showLinear(0, 1e99);
  before = current();
  EXPECT_FALSE(axis.zoomFactor(100, 0, 0, 500));
  expectUnchanged(before);
  // A factor that is not a number is refused too.
  showLinear(0, 10);
  before = current();
  // Ordered comparisons with NaN are false, so a plain "larger than the limit" test would let this
  // factor through and spoil the scale fields.
  EXPECT_FALSE(axis.zoomFactor(std::numeric_limits<double>::quiet_NaN(), 25, 0, 500));
  expectUnchanged(before);
  // Zooming by 1 changes nothing and is refused.
  EXPECT_FALSE(axis.zoomFactor(1, 25, 0, 500));
}

TEST_F(wxSinglePlotWidgetAxisTest, LogarithmicScaleRepairsBoundsAndRefusesWhatItCannotShow) {
  axis.flagLogarithmic = true;
  EXPECT_TRUE(axis.updateScaleForLogAxis(0, 100, 0, 340));
  EXPECT_EQ(axis.minValue, 1e-15);
  EXPECT_EQ(axis.maxValue, 100);
  EXPECT_EQ(axis.boundingBoxMin, 1e-15);
  EXPECT_EQ(axis.boundingBoxMax, 100);
  EXPECT_NEAR(axis.pixelPerValue, 20, 1e-9);                     // 17 decades on 340 pixels
  EXPECT_FALSE(axis.updateScaleForLogAxis(1e-15, 100, 0, 340));  // nothing changes

  // Equal logarithms: refused, the scale untouched.
  scale before = current();
  EXPECT_FALSE(axis.updateScaleForLogAxis(3, 3, 0, 340));
  expectUnchanged(before);
  // A range that ends at 1 (log 0) is a range like any other.
  EXPECT_TRUE(axis.updateScaleForLogAxis(0.01, 1, 0, 200));
  // Two decades on 200 pixels give 100 per decade. The lower bound with logarithm -2 needs the
  // offset 2 × 100 to land on pixel 0, and the value 1 then sits at pixel 200.
  EXPECT_NEAR(axis.pixelPerValue, 100, 1e-9);
  EXPECT_NEAR(axis.logOffset, 200, 1e-9);
  EXPECT_TRUE(std::isfinite(axis.valuePerPixel));

  // Scrolling toward values at or below 1e-100.
  ASSERT_TRUE(axis.updateScaleForLogAxis(1e-30, 1e-25, 0, 500));
  axis.originPixel = 0;
  before = current();
  EXPECT_FALSE(axis.scroll(-8000, 500));  // down to 1e-110
  expectUnchanged(before);
  EXPECT_TRUE(axis.scroll(100, 500));  // one decade up
  EXPECT_NEAR(std::log10(axis.minValue), -29, 1e-9);

  axis.flagLogarithmic = false;
  EXPECT_FALSE(axis.updateScaleForLogAxis(1, 10, 0, 100));
}

TEST_F(wxSinglePlotWidgetAxisTest, ScrollBarFollowsTheVisibleRange) {
  showLinear(0, 10);  // shows 0 ... 50
  axis.setBoundingBox(-50, 100);
  EXPECT_TRUE(axis.checkNeedsScrollBar(500, false));
  axis.setBoundingBox(0, 50);
  // Everything now fits the view. With true as second argument the bar stays for the moment and a
  // flag is raised, with false it goes. Reading the flag clears it, so one request leads to one
  // adjustment.
  EXPECT_TRUE(axis.checkNeedsScrollBar(500, true));  // kept, and to be adjusted once
  EXPECT_TRUE(axis.getFlagScrollBarMustBeAdjusted());
  EXPECT_FALSE(axis.getFlagScrollBarMustBeAdjusted());
  EXPECT_FALSE(axis.checkNeedsScrollBar(500, false));

  // A third of the range: track 497, thumb 165 at 2 + 165.
  axis.setBoundingBox(-50, 100);
  int position = 0, size = 0;
  axis.getScrollBarSize(position, size, 500);
  EXPECT_EQ(size, 165);
  EXPECT_EQ(position, 167);
  EXPECT_EQ(axis.clickScrollToPosition(200), 0);    // on the thumb
  EXPECT_EQ(axis.clickScrollToPosition(500), 1.0);  // limited to one width
  EXPECT_EQ(axis.clickScrollToPosition(10), -1.0);

  // A tiny visible part: the thumb is 10 long and ends a pixel before the end.
  axis.setBoundingBox(-1e6, 50);
  // The true share, 497 × 50 / 1000050, is far below one pixel, so the length is raised to 10. The
  // view is at the upper end of the range, so the position moves back to keep the longer thumb
  // inside.
  axis.getScrollBarSize(position, size, 500);
  EXPECT_EQ(size, 10);
  EXPECT_EQ(position, 500 - 1 - 10);
}

TEST_F(wxSinglePlotWidgetAxisTest, UpdateRangeSetsClipValuesAndAtLeastSixDecimals) {
  showLinear(0, 10);
  axis.computeMinMaxUpdate(0, 400);
  EXPECT_EQ(axis.clipStartPixel, 0);
  EXPECT_EQ(axis.clipEndPixel, 400);
  // The clip values reach past pixels 0 and 400 by the symbol size, 5 pixels or 0.5 units, while
  // the clip pixels stay as passed.
  EXPECT_DOUBLE_EQ(axis.clipMinValue, -0.5);
  EXPECT_DOUBLE_EQ(axis.clipMaxValue, 40.5);
  EXPECT_EQ(axis.precision, 6);
  // 1.1e-6 wide around 1e5: exponent 5, a hundredth of the range 1.1e-8.
  showLinear(1e5, 1e8);
  axis.computeMinMaxUpdate(0, 100);
  EXPECT_EQ(axis.precision, 13);
  axis.setPixelPerValue(0);  // no scale: nothing overflows
  axis.computeMinMaxUpdate(0, 100);
  EXPECT_GE(axis.precision, 6);
}

TEST_F(wxSinglePlotWidgetAxisTest, EnumerationNamesOnlyForValuesCloseToAnIndex) {
  axis.enumStrings = {"idle", "run", "stop"};
  std::string text = "2.0000000001";
  axis.replaceByEnumStringValue(text, 2.0000000001);
  EXPECT_EQ(text, "2.0000000001");
  axis.replaceByEnumStringValue(text, 2.0);
  EXPECT_EQ(text, "stop");
  // One past the last index, a negative number, NaN and a huge number. Converting the last two to
  // an integer is undefined in C++, so they have to be sorted out before an index is formed.
  for (double v : {3.0, -1.0, std::numeric_limits<double>::quiet_NaN(), 1e300}) {
    text = "kept";
    axis.replaceByEnumStringValue(text, v);
    EXPECT_EQ(text, "kept") << v;
  }
}

TEST_F(wxSinglePlotWidgetAxisTest, TimeStampLabelsShowTheDateOncePerDay) {
  configuration.timeZoneType = 1;  // universal time, no offset
  configuration.timeZoneName = "UTC";
  axis.dataType = 57;
  axis.setBoundingBox(1.6e9, 1.6e9 + 3 * 86400);  // three days: dates needed
  EXPECT_TRUE(axis.flagDateRequired);
  EXPECT_EQ(int(axis.getRealTimeStampConversion()), 2);
  EXPECT_TRUE(axis.checkIsTimeStampConvertedToDate());

  using ox3::cDerivedCurveFunction;
  // Expected texts come from the library's own conversion, so the test fixes which conversion is
  // chosen and not how a date is written.
  auto text = [](int conversion, double v) {
    return cDerivedCurveFunction::convertValueToString<double>(
        ox3::derivedCurveFunction::double_data_conversion_type(conversion), v, 5, false, false, 0);
  };
  const double first = 1.6e9;
  // The order of these calls matters, because the axis remembers the day of the previous label.
  // The first stamp is 12:26:40 UTC, an hour later is the same day and gets form 13, and a day
  // later form 10 is back.
  EXPECT_EQ(axis.convertTimeStampToStringForAxes(first), text(10, first));
  EXPECT_EQ(axis.convertTimeStampToStringForAxes(first + 3600), text(13, first + 3600));
  EXPECT_EQ(axis.convertTimeStampToStringForAxes(first + 86400), text(10, first + 86400));
  EXPECT_EQ(axis.convertTimeStampToString(first), text(2, first));

  // Within the day of today the date goes and only the time is shown.
  const double now = static_cast<double>(std::time(nullptr));
  axis.setBoundingBox(now, now);
  EXPECT_FALSE(axis.flagDateRequired);
  EXPECT_EQ(int(axis.getRealTimeStampConversion()), 9);
  axis.dataType = 0;
  EXPECT_EQ(int(axis.getRealTimeStampConversion()), 6);
  axis.setBoundingBox(0, 1);
  EXPECT_FALSE(axis.flagDateRequired);
}

TEST_F(wxSinglePlotWidgetAxisTest, ColourRampByTheTable) {
  // The ramp runs downwards, t = (max - value) / (max - min), so 90 in the range 0 to 100 gives
  // 0.1. Its corners lie at multiples of 0.2: 0.1 is halfway from red to yellow, and 255 / 2 is
  // cut to 127. Outside the range the end colours hold.
  struct rampCase {
    double value;
    int red, green, blue;
  } cases[] = {
      {110, 255, 0, 0},    // t below 0
      {100, 255, 0, 0},    // t = 0
      {90, 255, 127, 0},   // t = 0.1
      {70, 127, 255, 0},   // t = 0.3
      {50, 0, 255, 127},   // t = 0.5
      {30, 0, 127, 255},   // t = 0.7
      {10, 127, 0, 255},   // t = 0.9
      {-10, 255, 0, 255},  // t above 1
  };
  for (const rampCase& c : cases) {
    unsigned colour = 0;
    const unsigned got = axis.getCorrespondingColor(c.value, colour, 0, 100);
    EXPECT_EQ(got, colour);
    EXPECT_EQ(colour, unsigned(c.red) | unsigned(c.green) << 8 | unsigned(c.blue) << 16) << c.value;
  }
}

TEST_F(wxSinglePlotWidgetAxisTest, LabelScaleFactorCarriesItsUnitPrefix) {
  axis.setLabelScaleFactor(1000);
  // The prefix belongs to the inverse factor: labels multiplied by 1000 are in thousandths of the
  // unit. Zero has no inverse and yields an empty prefix.
  EXPECT_EQ(axis.unitPrefix, ox3::curvePlotDataType::norm_factor_to_unit(0.001));
  EXPECT_FALSE(axis.unitPrefix.empty());
  axis.setLabelScaleFactor(0);
  EXPECT_EQ(axis.unitPrefix, "");
  axis.resetLabel("x");
  EXPECT_EQ(axis.label, "x");
  EXPECT_EQ(axis.labelScaleFactor, 1);
  axis.enumStrings = {"a"};
  axis.dataType = 5;
  axis.flagLabelFixed = true;
  axis.resetLabelAndScaleFactor();
  EXPECT_TRUE(axis.label.empty());
  EXPECT_TRUE(axis.enumStrings.empty());
  EXPECT_EQ(axis.dataType, 0);
  EXPECT_FALSE(axis.flagLabelFixed);

  wxSinglePlotWidgetAxis other(configuration);
  other.flagLogarithmic = true;
  other.label = "f";
  other.setLabelScaleFactor(1e-3);
  other.dataType = 5;
  axis.synchronizeAxis(other);
  EXPECT_TRUE(axis.flagLogarithmic);
  EXPECT_EQ(axis.label, "f");
  EXPECT_EQ(axis.unitPrefix, other.unitPrefix);
  EXPECT_EQ(axis.dataType, 5);
}

TEST_F(wxSinglePlotWidgetAxisTest, TimeStampTitlesNameTheTimeZone) {
  ox3::cCurvePlotDataType stamps{"ts", ox3::curvePlotProperties::data_double, ox3::curvePlotDataType::dataUnit(57)};
  ox3::cCurvePlotDataSection section{"mem", nullptr, 100};
  section.addSweepVariable(&stamps, "t", 0);
  section.mSweepVariables[0].mayGrow = true;
  section.addVariable(&stamps, "stamp");
  section.mVariables[0].mayGrow = true;
  for (double v : {1.6e9, 1.6e9 + 60}) {
    section.mSweepVariables[0].pushBackValue(v);
    section.mVariables[0].pushBackValue(v);
  }
  const wxCurveDescription curve(&section, 0);
  configuration.timeZoneType = 1;
  configuration.timeZoneName = "UTC";
  axis.setBoundingBox(1.6e9, 1.6e9 + 60);
  axis.adjustScaleFactor(curve, ox3::derivedCurveFunction::conversion_unchanged);
  EXPECT_EQ(axis.dataType, 57);
  // Guards the next statement: size() - 6 is unsigned and would wrap round for a shorter label,
  // and substr would then throw.
  ASSERT_GE(axis.label.size(), 6u);
  EXPECT_EQ(axis.label.substr(axis.label.size() - 6), " (UTC)");
  // A fixed label survives adjustScaleFactor, but init starts over: the label goes although the
  // flag was set, while the data type is still that of the curve.
  axis.flagLabelFixed = true;
  axis.label = "fixed";
  axis.adjustScaleFactor(curve, ox3::derivedCurveFunction::conversion_unchanged);
  EXPECT_EQ(axis.label, "fixed");
  axis.init(curve, ox3::derivedCurveFunction::conversion_unchanged);
  EXPECT_EQ(axis.label, "");
  EXPECT_EQ(axis.dataType, 57);
}

}  // namespace
