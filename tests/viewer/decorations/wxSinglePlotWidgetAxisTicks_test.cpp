#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "tests/viewer/decorations/decorationsTestSupport.h"
#include "viewer/decorations/wxSinglePlotWidgetAxis.h"

namespace {

using namespace ox3::test;

struct axisTicksFixture : ::testing::Test {
  wxZeruZarurereConfiguration configuration;
  wxSinglePlotWidgetAxis axis{configuration};
};

using wxSinglePlotWidgetAxisTicksTest = axisTicksFixture;

TEST_F(wxSinglePlotWidgetAxisTicksTest, WritesLabelsInFixedAndExponentForm) {
  struct row {
    int precision;
    double value;
    const char* text;
    double error;
  };
  // Worked by hand from the writing rules: halves round away from zero, a
  // mantissa that rounds up to 10 moves the exponent.
  const row rows[] = {
      {3, 2.0, "2.", 0},
      {3, 15000, "1.5e4", 0},
      {2, 0.125, "0.13", 0.005},
      {2, -0.0000123, "-1.23e-5", 0},
      {1, 996000, "1.e6", 4000},
      {0, 0.2, "0.0", 0.2},
      {3, 0, "0.0", 0},
      {2, 1000, "1000.", 0},
      {4, 0.001, "0.001", 0},
      {2, 0.0009999, "1.e-3", 1e-7},
      {10, 1e-5, "1.e-5", 0},
      {3, 9999.9996, "10000.", 0.0004},
  };
  for (const row& r : rows) {
    double error = -1;
    EXPECT_EQ(axis.doubleToStr(r.precision, r.value, error), r.text) << r.value;
    EXPECT_NEAR(error, r.error, 1e-9) << r.value;
  }
  EXPECT_EQ(axis.doubleToStr(2, std::numeric_limits<double>::quiet_NaN()), "nan");
  EXPECT_EQ(axis.doubleToStr(2, -std::numeric_limits<double>::infinity()), "-inf");
}

TEST_F(wxSinglePlotWidgetAxisTicksTest, ChoosesTheLargestPowerOfTenThatFitsThreeTimes) {
  const double spans[] = {2.5, 5, 29, 30, 0.07}, distances[] = {0.1, 1, 1, 10, 0.01};
  for (int i = 0; i < 5; ++i) {
    double distance = -1;
    axis.computeTickDistance(1, 1 + spans[i], distance);
    EXPECT_NEAR(distance, distances[i], distances[i] * 1e-12) << spans[i];
  }
  double distance = -1;
  axis.computeTickDistance(3, 3, distance);  // divided down to nothing
  EXPECT_EQ(distance, 0);
  axis.computeTickDistance(0, std::numeric_limits<double>::infinity(), distance);
  EXPECT_EQ(distance, 0);
  axis.computeTickDistance(0, std::numeric_limits<double>::quiet_NaN(), distance);
  EXPECT_EQ(distance, 0);
}

TEST_F(wxSinglePlotWidgetAxisTicksTest, RefinesTicksAndDoublesTicksPerLabelUntilLabelsFit) {
  axis.originPixel = 0;
  struct row {
    double span, pitch, endPixel, distance;
    int ticksPerLabel;
  };
  const row rows[] = {
      {4, 50, 500, 0.2, 5},    // four distances: fifths, labels every 5
      {7, 50, 500, 0.5, 2},    // seven: halves, labels every 2
      {20, 50, 500, 1, 2},     // ten or more: every second tick labelled
      {20, 100, 500, 1, 4},    // room for 5 labels, 20 ticks: doubled once
      {20, 600, 500, 1, 32},   // no room at all counts as room for one
      {20, 0, 500, 1, 32},     // nor does a pitch of 0
  };
  for (const row& r : rows) {
    double distance = 1;
    int ticksPerLabel = 1;
    EXPECT_EQ(axis.computeTicksLinearAll(r.pitch, r.endPixel, 0, r.span, distance, ticksPerLabel), r.ticksPerLabel)
        << r.span << " " << r.pitch;
    EXPECT_DOUBLE_EQ(distance, r.distance);
    EXPECT_EQ(ticksPerLabel, r.ticksPerLabel);
  }
}

TEST_F(wxSinglePlotWidgetAxisTicksTest, FindsTheFirstTickAndItsIndex) {
  axis.minValue = 0.37;
  double anchor = 0;
  long long index = 0;
  long double value = 0;
  bool lost = false;
  // distance 0.1: anchor 0.1 × (3 - 5) = -0.2; the first multiple at or
  // above 0.37 is 0.4, index 4 modulo 5.
  axis.computeFirstTick(0.37, 0.1, anchor, index, value, 5, lost);
  EXPECT_NEAR(anchor, -0.2, 1e-15);
  EXPECT_NEAR(static_cast<double>(value), 0.4, 1e-12);
  EXPECT_EQ(index, 4);
  EXPECT_FALSE(lost);

  axis.minValue = -0.73;  // -0.7 is index -7, -2 modulo 5
  axis.computeFirstTick(-0.73, 0.1, anchor, index, value, 5, lost);
  EXPECT_NEAR(static_cast<double>(value), -0.7, 1e-12);
  EXPECT_EQ(index, -2);

  // So far from zero that the count of distances passes 64 bits: the
  // tick is still found next to the visible start, at once.
  axis.minValue = 1e20;
  axis.computeFirstTick(1e20 + 1e5, 1e-3, anchor, index, value, 2, lost);
  EXPECT_NEAR(static_cast<double>(value), 1e20 + 1e5, 1e5);
}

TEST_F(wxSinglePlotWidgetAxisTicksTest, StepsTimeStampsBySecondsToYears) {
  struct row {
    double span;
    int timeClass;
    double distance;
    int ticksPerLabel;
  };
  const row rows[] = {
      {40 * 60, 1, 120, 2},            // 40 minutes: 2 min ticks, labels every 4 min
      {100 * 60, 1, 300, 5},           // 100 minutes: 5 min ticks, labels every 25 min
      {2.5 * 3600, 2, 600, 6},         // 2.5 hours: an hour / 6, hourly labels
      {8 * 3600, 2, 1800, 2},          // 8 hours: half hours
      {20 * 3600, 2, 3600, 6},         // 20 hours: hours
      {4 * 86400, 3, 86400 / 4.0, 4},  // 4 days: quarter days
      {20 * 86400, 4, 86400, 7},       // 20 days: days within a week
      {300 * 86400, 5, 2592000, 6},    // 300 days: 30 days
      {3 * 31536000.0, 6, 2592000, 12},
      {60 * 31536000.0, 7, 157680000, 2},  // 60 years: 5 years within decades
  };
  for (const row& r : rows) {
    double distance = 7;
    int ticksPerLabel = 0;
    EXPECT_EQ(axis.computeTickDistanceTimeStamp(1e9, 1e9 + r.span, distance, ticksPerLabel), r.timeClass) << r.span;
    EXPECT_DOUBLE_EQ(distance, r.distance) << r.span;
    EXPECT_EQ(ticksPerLabel, r.ticksPerLabel) << r.span;
  }
  double distance = 7;
  int ticksPerLabel = 0;
  EXPECT_EQ(axis.computeTickDistanceTimeStamp(0, 120, distance, ticksPerLabel), 0);  // half a span of a minute
  EXPECT_EQ(distance, 7);
  EXPECT_EQ(ticksPerLabel, 1);
  EXPECT_EQ(axis.computeTimeStampPrecision(0, 2.5 * 3600), 2);
}

TEST_F(wxSinglePlotWidgetAxisTicksTest, ChoosesDecimalsFromRangeAndDistance) {
  struct row {
    double a, b, distance, factor;
    int capped, required;
  };
  const row rows[] = {
      {0, 10, 1, 1, 0, 0},           // fixed form, whole numbers
      {0, 1, 0.05, 1, 2, 2},         // -floor(log10 0.05) = 2
      {1e6, 1e6 + 1e-4, 1e-5, 1, 10, 11},  // exponent form: 6 - (-5), capped at 10
      {0, 0.001, 0.0001, 1000, 1, 1},      // the scale factor counts: 0 ... 1 by 0.1
      {0, 0, 0, 1, 0, 0},
  };
  for (const row& r : rows) {
    axis.setLabelScaleFactor(r.factor);
    int capped = -1, required = -1;
    axis.computeLabelPrecision(r.a, r.b, r.distance, capped);
    axis.computeRequiredPrecision(r.a, r.b, r.distance, required);
    EXPECT_EQ(capped, r.capped) << r.b;
    EXPECT_EQ(required, r.required) << r.b;
  }
}

TEST_F(wxSinglePlotWidgetAxisTicksTest, KeepsOneLabelOfEachRunOfEqualTexts) {
  using singlePlotWidgetAxis::cTickLabel;
  auto tick = [](const char* text, double error) {
    cTickLabel t(1, 0, 0, text);
    t.roundingError = error;
    return t;
  };
  axis.tickLabels = {tick("1.e6", 3), tick("", 0), tick("1.e6", 1), tick("1.e6", 2), tick("2.e6", 5),
                     tick("2.e6", 5), tick("0.0", -1000), tick("1.e6", 0)};
  axis.removeDuplicatedLabels();
  const std::vector<std::string> expected = {"", "", "1.e6", "", "2.e6", "", "0.0", "1.e6"};
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(axis.tickLabels[i].text, expected[i]) << i;
  for (auto& t : axis.tickLabels) t.value = 1;
  EXPECT_FALSE(axis.checkLabelsContainZero());
  axis.tickLabels[6].value = 0.0;
  EXPECT_TRUE(axis.checkLabelsContainZero());
}

TEST_F(wxSinglePlotWidgetAxisTicksTest, EstimatesLabelWidthsFromCharacters) {
  EXPECT_EQ(axis.computeLabelTextWidth(0, 1000, 0.5, 1, 0), 0);
  // "1000." is the longest of "0.5", "0.0" and "1000.": 5 characters.
  EXPECT_EQ(axis.computeLabelTextWidth(0, 1000, 0.5, 1, 7), 35);
}

}  // namespace
