#include "viewer/decorations/wxSinglePlotWidgetXAxis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/support/oxTestTimeZone.h"
#include "tests/viewer/decorations/decorationsTestSupport.h"

namespace {

using namespace ox3::test;

// An x axis from pixel 0 with its line 60 rows above the bottom edge.
class wxSinglePlotWidgetXAxisTest : public decorationsFixture {
 protected:
  wxSinglePlotWidgetXAxis axis{configuration};

  void SetUp() override {
    decorationsFixture::SetUp();
    axis.axisPosition = 60;
  }
  void showLinear(double min, double pixelsPerValue) {
    axis.flagLogarithmic = false;
    axis.originPixel = 0;
    axis.minValue = min;
    axis.setPixelPerValue(pixelsPerValue);
  }
  std::vector<double> values() const {
    std::vector<double> v;
    for (const auto& tick : axis.tickLabels) v.push_back(tick.value);
    return v;
  }
};

TEST_F(wxSinglePlotWidgetXAxisTest, LaysOutALinearAxisAndDrawsTicksLabelsAndGrids) {
  showLinear(0, 50);  // 0 ... 10 on 500 pixels
  cDecorationImage image = makeImage(540, 120);
  int labelWidth = 0, limit = 0;
  paint(image, [&](gtkOxMemoryDrawContextInverted& dc) {
    axis.computeAxesTicks(dc, 500, 120);
    labelWidth = textWidth(dc, "2.");
    limit = 500 - textWidth(dc, "x") - 20;
  });
  // Distance 1 (three times into 10), every second tick labelled with no
  // decimals; the zero label lies within 20 pixels of the left edge.
  ASSERT_EQ(axis.tickLabels.size(), 10u);
  for (unsigned i = 0; i < 10; ++i) {
    const auto& tick = axis.tickLabels[i];
    EXPECT_EQ(tick.value, i);
    EXPECT_EQ(tick.pixel, 50.0 * i);
    EXPECT_EQ(tick.kind, i == 0 ? 0u : i % 2 ? 2u : 1u) << i;
    EXPECT_EQ(tick.text, i == 0 ? "0.0" : i % 2 ? "" : std::to_string(i) + ".") << i;
    const bool shown = i != 0 && i % 2 == 0;
    EXPECT_EQ(tick.labelPosition, shown ? 50 * static_cast<int>(i) - labelWidth / 2 : -1) << i;
  }
  EXPECT_EQ(axis.referenceLabelIndex, -1);
  EXPECT_LT(axis.tickLabels[8].labelPosition + labelWidth + 20, limit);
  EXPECT_EQ(axis.cachedTickDistance, 1);
  EXPECT_EQ(axis.cachedTicksPerLabel, 2);

  paint(image, [&](gtkOxMemoryDrawContextInverted& dc) { axis.draw(dc, 500, 120, colourWords::red, false); });
  EXPECT_TRUE(image.ink(25, 60));  // the axis line
  EXPECT_FALSE(image.ink(25, 61));
  EXPECT_FALSE(image.ink(25, 59));
  for (int row = 58; row <= 60; ++row) EXPECT_TRUE(image.ink(50, row)) << row;  // 3 px under no label
  EXPECT_FALSE(image.ink(50, 57));
  for (int row = 56; row <= 60; ++row) EXPECT_TRUE(image.ink(100, row)) << row;  // 5 px under a label
  EXPECT_FALSE(image.ink(100, 61));
  // Label texts hang below row 55 from their left edge; none at 0.
  const int left = axis.tickLabels[4].labelPosition;
  EXPECT_GT(image.inkCount(left, left + labelWidth, 30, 56), 0);
  EXPECT_EQ(image.inkCount(left - 12, left - 1, 30, 56), 0);
  EXPECT_EQ(image.inkCount(0, 20, 30, 56), 0);
  EXPECT_FALSE(image.redNear(200, 45, 10));  // absolute labels in the text colour

  // Grids: every tick in the colour of the most important grid shown.
  cDecorationImage grid = makeImage(540, 120, colourWords::white);
  configuration.mUseWhiteBackground = true;
  const unsigned zero = configuration.getZeroLineColor(), coarse = configuration.getCoarseGridColor(),
                 fine = configuration.getFineGridColor();
  EXPECT_EQ(coarse, 0xBFBFBFu);
  EXPECT_EQ(fine, 0xDFDFDFu);
  paint(grid, [&](gtkOxMemoryDrawContextInverted& dc) {
    axis.drawGridFine(dc, true, true, true, 0, 0, 10, 300, 50);
    axis.drawGridCoarse(dc, true, true, true, 0, 0, 10, 300, 50);
    axis.drawGridZero(dc, true, true, true, 0, 0, 10, 300, 50);
  });
  EXPECT_EQ(grid.pixel(0, 30), zero);
  EXPECT_EQ(grid.pixel(50, 30), fine);
  EXPECT_EQ(grid.pixel(100, 30), coarse);
  EXPECT_EQ(grid.pixel(300, 30), coarse);
  EXPECT_EQ(grid.pixel(350, 30), colourWords::white);  // beyond xMax
  EXPECT_EQ(grid.pixel(100, 60), colourWords::white);  // above yTop
  cDecorationImage fineOnly = makeImage(540, 120, colourWords::white);
  paint(fineOnly, [&](gtkOxMemoryDrawContextInverted& dc) {
    axis.drawGridFine(dc, false, false, true, 3, 0, 10, 300, 50);
    axis.drawGridCoarse(dc, false, false, true, 3, 0, 10, 300, 50);
  });
  EXPECT_EQ(fineOnly.pixel(3, 30), fine);
  EXPECT_EQ(fineOnly.pixel(103, 30), fine);
  EXPECT_EQ(fineOnly.pixel(100, 30), colourWords::white);
}

TEST_F(wxSinglePlotWidgetXAxisTest, ScrollingKeepsTheTickSpacingAndMovesTheTicks) {
  showLinear(0, 50);
  measure([&](gtkOxMemoryDrawContextInverted& dc) { axis.computeAxesTicks(dc, 500, 120); });
  axis.cachedTickDistance = 2;  // a hit takes the cached spacing
  axis.minValue = 0.5;
  measure([&](gtkOxMemoryDrawContextInverted& dc) { axis.computeAxesTicks(dc, 500, 120); });
  ASSERT_FALSE(axis.tickLabels.empty());
  EXPECT_EQ(axis.tickLabels[0].value, 2);
  EXPECT_EQ(axis.tickLabels[0].pixel, 75);
  EXPECT_EQ(axis.tickLabels[1].value, 4);
  axis.setPixelPerValue(25);  // a zoom recomputes it
  measure([&](gtkOxMemoryDrawContextInverted& dc) { axis.computeAxesTicks(dc, 500, 120); });
  EXPECT_EQ(axis.cachedTickDistance, 1);
  EXPECT_EQ(axis.cachedPixelPerValue, 25);
}

TEST_F(wxSinglePlotWidgetXAxisTest, ShowsEqualLabelsAsDistancesToTheClosestOne) {
  // Ticks 1e-5 apart from 1e6 on need 11 decimals; with 10, labelled
  // neighbours read "1.e6" alike. No tick is 0, so the label closest to its
  // value (1e6) stays absolute and the others read as distances, written
  // with the precision of steps of 2e-5.
  showLinear(1e6 - 5e-6, 16e6);  // wide enough for a label every second tick
  measure([&](gtkOxMemoryDrawContextInverted& dc) { axis.computeAxesTicks(dc, 4000, 120); });
  EXPECT_EQ(axis.cachedTicksPerLabel, 2);
  const int reference = axis.referenceLabelIndex;
  ASSERT_EQ(reference, 0);
  ASSERT_GT(axis.tickLabels.size(), 7u);
  EXPECT_NEAR(axis.tickLabels[0].value, 1e6, 1e-9);
  EXPECT_EQ(axis.tickLabels[0].text, "1.e6");
  EXPECT_EQ(axis.tickLabels[1].text, "");
  EXPECT_EQ(axis.tickLabels[2].text, "2.e-5");
  EXPECT_EQ(axis.tickLabels[4].text, "4.e-5");
  EXPECT_EQ(axis.tickLabels[6].text, "6.e-5");
  EXPECT_GE(axis.tickLabels[0].labelPosition, 0);  // the reference is always shown, even at the edge
}

TEST_F(wxSinglePlotWidgetXAxisTest, FallsBackToLabelsCountedFromTheStartInTheDeltaColour) {
  // 1e4 apart near 1e20, where doubles are 16384 apart: two ticks fall on
  // one pixel, so labels count 0, 1e4, 2e4 ... from the left edge, every
  // 19.07 pixels, and none is the reference.
  showLinear(1e20, 500.0 / 262144);
  cDecorationImage image = makeImage(540, 120);
  paint(image, [&](gtkOxMemoryDrawContextInverted& dc) {
    axis.computeAxesTicks(dc, 500, 120);
    axis.draw(dc, 500, 120, colourWords::red, false);
  });
  ASSERT_GE(axis.tickLabels.size(), 20u);
  EXPECT_EQ(axis.referenceLabelIndex, static_cast<int>(axis.tickLabels.size()));
  const int pixels[] = {0, 19, 38, 57};
  const char* texts[] = {"0.0", "1.e4", "2.e4", "3.e4"};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(axis.tickLabels[i].pixel, pixels[i]);
    EXPECT_EQ(axis.tickLabels[i].text, texts[i]);
    EXPECT_EQ(axis.tickLabels[i].kind, 1u);
  }
  int shown = -1;
  for (const auto& tick : axis.tickLabels)
    if (tick.labelPosition >= 0) {
      shown = tick.labelPosition;
      break;
    }
  ASSERT_GE(shown, 0);
  EXPECT_TRUE(image.redNear(shown + 4, 48, 8));
}

TEST_F(wxSinglePlotWidgetXAxisTest, LogarithmicSubTicksThinOutWithThePixelGap) {
  struct row {
    double pixelsPerDecade;
    std::vector<double> values;
  };
  std::vector<double> all;
  for (double decade : {1.0, 10.0, 100.0})
    for (int digit = 1; digit <= 9; ++digit) all.push_back(digit * decade);
  all.push_back(1000);
  // log10 2 of a decade: 21, 16, 12 and 9 pixels.
  const std::vector<row> rows = {
      {70, all},
      {55, {1, 3, 5, 7, 9, 10, 30, 50, 70, 90, 100, 300, 500, 700, 900, 1000}},
      {40, {1, 6, 10, 60, 100, 600, 1000}},
      {30, {1, 10, 100, 1000}},
  };
  for (const row& r : rows) {
    // The decade of 1 at pixel 10 (a log offset of 0 breaks the limits).
    axis.flagLogarithmic = true;
    axis.originPixel = 10;
    const int end = 10 + static_cast<int>(3 * r.pixelsPerDecade);
    ASSERT_TRUE(axis.updateScaleForLogAxis(1, 1000, 10, end));
    measure([&](gtkOxMemoryDrawContextInverted& dc) { axis.computeAxesTicks(dc, end + 5, 120); });
    const std::vector<double> got = values();
    ASSERT_EQ(got.size(), r.values.size()) << r.pixelsPerDecade;
    for (size_t i = 0; i < got.size(); ++i) {
      EXPECT_NEAR(got[i], r.values[i], 1e-9 * r.values[i]) << r.pixelsPerDecade;
      const double v = r.values[i];
      const unsigned kind = v == 1 ? 0 : (v == 10 || v == 100 || v == 1000) ? 1 : 2;
      EXPECT_EQ(axis.tickLabels[i].kind, kind) << v;
      EXPECT_NEAR(axis.tickLabels[i].pixel, 10 + std::log10(v) * r.pixelsPerDecade, 1e-9) << v;
    }
    EXPECT_EQ(axis.tickLabels.back().text, "1000.");
    EXPECT_EQ(axis.referenceLabelIndex, -1);
  }
  // Under a tenth of a decade: 900 steps per decade, hundredths of the
  // decade as coarse ticks, and the decade tick counts as a zero tick.
  ASSERT_TRUE(axis.updateScaleForLogAxis(0.945, 1.045, 10, 510));
  measure([&](gtkOxMemoryDrawContextInverted& dc) { axis.computeAxesTicks(dc, 510, 120); });
  const std::vector<double> got = values();
  const std::vector<double> expected = {0.95, 0.96, 0.97, 0.98, 0.99, 1, 1.01, 1.02, 1.03, 1.04};
  ASSERT_EQ(got.size(), expected.size());
  for (size_t i = 0; i < got.size(); ++i) {
    EXPECT_NEAR(got[i], expected[i], 1e-12);
    EXPECT_EQ(axis.tickLabels[i].kind, i < 5 ? 1u : i == 5 ? 0u : 2u) << i;
  }
  EXPECT_EQ(axis.tickLabels[6].text, "1.01");
}

TEST_F(wxSinglePlotWidgetXAxisTest, DateLabelsShowTheDateOncePerDay) {
  oxTestTimeZone zone("UTC");
  configuration.timeZoneType = 0;  // local time, which is UTC here
  configuration.timeZoneName = "UTC";
  axis.dataType = 57;
  axis.setRealTimeStampConversion(ox3::derivedCurveFunction::date_year_month_day);
  axis.flagDateRequired = true;
  const double t0 = 1700000000;  // 2023-11-14 22:13:20 UTC
  auto python = [](const char* format, double stamp) {
    return pythonText(std::string("import os, time\nos.environ['TZ'] = 'UTC'\ntime.tzset()\nprint(time.strftime('") +
                      format + "', time.localtime(" + std::to_string(static_cast<long long>(stamp)) + ")))");
  };
  auto labelled = [&] {
    std::vector<const singlePlotWidgetAxis::cTickLabel*> ticks;
    for (const auto& tick : axis.tickLabels)
      if (!tick.text.empty()) ticks.push_back(&tick);
    return ticks;
  };

  // 2.5 hours on 900 pixels: ticks every 600 s, labels on the hour.
  showLinear(t0, 900 / 9000.0);
  measure([&](gtkOxMemoryDrawContextInverted& dc) { axis.computeAxesTicks(dc, 900, 120); });
  EXPECT_EQ(axis.cachedTickDistance, 600);
  EXPECT_EQ(axis.cachedTicksPerLabel, 6);
  EXPECT_EQ(axis.cachedTimeStampClass, 2);
  ASSERT_EQ(axis.tickLabels.size(), 15u);  // 22:20 ... 00:40
  EXPECT_EQ(axis.tickLabels[0].value, t0 + 400);
  auto hourly = labelled();
  ASSERT_EQ(hourly.size(), 2u);
  EXPECT_EQ(hourly[0]->value, 1700002800);
  EXPECT_EQ(hourly[0]->text, python("%Y-%m-%d %H:%M", 1700002800));
  EXPECT_EQ(hourly[1]->text, python("%H:%M", 1700006400));  // less than a day after a dated label
  EXPECT_EQ(hourly[1]->pixel, 640);

  // Three days: quarter days, labels at midnight, each a day after the
  // last dated one; the first midnight sits too near the left edge.
  showLinear(t0, 900 / 259200.0);
  measure([&](gtkOxMemoryDrawContextInverted& dc) { axis.computeAxesTicks(dc, 900, 120); });
  EXPECT_EQ(axis.cachedTickDistance, 21600);
  auto daily = labelled();
  ASSERT_EQ(daily.size(), 2u);
  EXPECT_EQ(daily[0]->text, python("%Y-%m-%d %H:%M", 1700092800));
  EXPECT_EQ(daily[1]->text, python("%Y-%m-%d %H:%M", 1700179200));
  EXPECT_EQ(axis.getTitle(), "x (UTC)");
}

TEST_F(wxSinglePlotWidgetXAxisTest, DayLabelsFallOnMidnightOfTheShownZone) {
  // Local time in zones west, east and half an hour off UTC, and universal
  // time with a fixed offset; three days from 2023-11-14 22:13:20 UTC.
  const struct {
    const char* zone;
    unsigned timeZoneType;
    double utcOffset;
  } cases[] = {
      {"Europe/Berlin", 0, 0},
      {"America/New_York", 0, 0},
      {"Asia/Kolkata", 0, 0},
      {"UTC", 3, 5.5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.zone + std::string(" ") + std::to_string(c.utcOffset));
    oxTestTimeZone zone(c.zone);
    configuration.timeZoneType = c.timeZoneType;
    configuration.utcOffset = c.utcOffset;
    axis.dataType = 57;
    axis.setRealTimeStampConversion(ox3::derivedCurveFunction::date_year_month_day);
    axis.flagDateRequired = true;
    axis.flagLastTimeStampLabel = false;
    showLinear(1700000000, 900 / 259200.0);
    measure([&](gtkOxMemoryDrawContextInverted& dc) { axis.computeAxesTicks(dc, 900, 120); });
    EXPECT_EQ(axis.cachedTickDistance, 21600);
    std::string script = std::string("import os, time\nos.environ['TZ'] = '") + c.zone + "'\ntime.tzset()\n";
    std::vector<std::string> expected;
    for (const auto& tick : axis.tickLabels) {
      if (tick.text.empty()) continue;
      const std::string stamp = std::to_string(static_cast<long long>(tick.value));
      const std::string when = c.timeZoneType == 0 ? "time.localtime(" + stamp + ")"
                                                   : "time.gmtime(" + stamp + " + " +
                                                         std::to_string(static_cast<int>(c.utcOffset * 3600)) + ")";
      script += "print(time.strftime('%Y-%m-%d %H:%M', " + when + "))\n";
      expected.push_back(tick.text);
    }
    ASSERT_GE(expected.size(), 2u);
    std::string reference = pythonText(script);
    std::vector<std::string> lines;
    for (size_t start = 0; start < reference.size();) {
      const size_t end = reference.find('\n', start);
      lines.push_back(reference.substr(start, end - start));
      if (end == std::string::npos) break;
      start = end + 1;
    }
    ASSERT_EQ(lines.size(), expected.size());
    for (size_t i = 0; i < lines.size(); ++i) {
      EXPECT_EQ(expected[i], lines[i]);
      EXPECT_EQ(lines[i].substr(11), "00:00");
    }
  }
}

TEST_F(wxSinglePlotWidgetXAxisTest, ScrollBarLowersTicksAndLabels) {
  showLinear(0, 50);
  axis.setBoundingBox(0, 40);  // a quarter visible
  cDecorationImage image = makeImage(540, 120);
  paint(image, [&](gtkOxMemoryDrawContextInverted& dc) {
    axis.computeAxesTicks(dc, 500, 120);
    axis.draw(dc, 500, 120, colourWords::red, false);
  });
  EXPECT_TRUE(axis.flagScrollBarNeeded);
  // Track at 54, thumb 2 ... 2 + 124 at rows 56 ... 58, end marks 54 ... 60.
  EXPECT_TRUE(image.ink(250, 54));
  EXPECT_TRUE(image.ink(60, 57));
  EXPECT_FALSE(image.ink(200, 57));
  EXPECT_TRUE(image.ink(0, 58));
  EXPECT_TRUE(image.ink(499, 58));
  // Ticks hang from the track: the labelled one at 100 reaches row 50.
  EXPECT_TRUE(image.ink(100, 50));
  EXPECT_FALSE(image.ink(150, 50));  // 3 px, down to row 52
  EXPECT_TRUE(image.ink(150, 52));
  EXPECT_TRUE(axis.checkMouseIsOverScrollBar(100, 56, 500, 120));
  EXPECT_FALSE(axis.checkMouseIsOverScrollBar(100, 53, 500, 120));
}

TEST_F(wxSinglePlotWidgetXAxisTest, DenseLogarithmicLabelsKeepTheirDistanceAndDecadesGoFirst) {
  // 100 pixels a decade from 1 at pixel 40: 2 lies 30 pixels after 1, so
  // every sub-tick up to 7000 (pixel 424.5) gets a label, far more than
  // fit.
  axis.flagLogarithmic = true;
  axis.originPixel = 40;
  axis.logOffset = 40;
  axis.setPixelPerValue(100);
  int limit = 0;
  std::vector<int> widths;
  measure([&](gtkOxMemoryDrawContextInverted& dc) {
    axis.computeAxesTicks(dc, 430, 120);
    limit = 430 - textWidth(dc, "x") - 20;
    for (const auto& tick : axis.tickLabels) widths.push_back(textWidth(dc, tick.text));
  });
  ASSERT_EQ(axis.tickLabels.size(), 34u);  // 1 ... 9, 10 ... 90, 100 ... 900, 1000 ... 7000
  EXPECT_EQ(axis.referenceLabelIndex, -1);
  // A label spans x0 = trunc(pixel - w / 2) to x1 = trunc(pixel + w / 2).
  auto x0 = [&](size_t i) { return static_cast<int>(axis.tickLabels[i].pixel - widths[i] / 2); };
  auto x1 = [&](size_t i) { return static_cast<int>(axis.tickLabels[i].pixel + widths[i] / 2); };
  auto index = [&](double value) {
    for (size_t i = 0; i < axis.tickLabels.size(); ++i)
      if (std::abs(axis.tickLabels[i].value - value) < 1e-9 * value) return i;
    ADD_FAILURE() << value;
    return size_t(0);
  };

  // Shown labels keep more than 20 pixels to each other, to the left edge
  // and to the label limit.
  int previousEnd = 0;
  size_t shown = 0;
  for (size_t i = 0; i < axis.tickLabels.size(); ++i) {
    if (axis.tickLabels[i].labelPosition < 0) continue;
    ++shown;
    EXPECT_EQ(axis.tickLabels[i].labelPosition, x0(i)) << axis.tickLabels[i].text;
    EXPECT_GT(x0(i) - 20, previousEnd) << axis.tickLabels[i].text;
    EXPECT_LT(x1(i) + 20, limit) << axis.tickLabels[i].text;
    previousEnd = x1(i);
  }
  EXPECT_GE(shown, 5u);

  // Kind 0 and 1 are placed before the fine labels: the decades 1 ... 1000
  // are all shown, and the fine labels that crowd them are not, though 9
  // comes before 10 and 2 is further than 20 pixels from the left edge.
  for (double decade : {1.0, 10.0, 100.0, 1000.0})
    EXPECT_GE(axis.tickLabels[index(decade)].labelPosition, 0) << decade;
  for (double crowded : {2.0, 9.0, 20.0, 90.0, 200.0, 900.0, 2000.0})
    EXPECT_EQ(axis.tickLabels[index(crowded)].labelPosition, -1) << crowded;
  // Between 1 and 10 there is room for 3 (at 87.7): it is shown, and
  // with it no other label of that decade.
  const size_t one = index(1), three = index(3), ten = index(10);
  ASSERT_GT(x0(three) - 20, x1(one));
  ASSERT_LT(x1(three) + 20, x0(ten));
  for (size_t i = one + 1; i < ten; ++i) EXPECT_EQ(axis.tickLabels[i].labelPosition >= 0, i == three) << i;
}

TEST_F(wxSinglePlotWidgetXAxisTest, LogarithmicLabelsThatPrintAlikeReadAsDistances) {
  // Zoomed into 1 ... 1 + 1.225e-11 (under 1e-11 decades): steps of
  // 1e-12, 40 pixels apart from 1 at pixel 10. With ten decimals every
  // label reads "1."; the decade tick 1 is exact and stays absolute, the
  // others read as distances to it with three decimals.
  axis.flagLogarithmic = true;
  axis.originPixel = 10;
  axis.logOffset = 10;
  axis.setPixelPerValue(40 * std::log(10.0) / 1e-12);
  cDecorationImage image = makeImage(540, 120);
  int oneWidth = 0;
  paint(image, [&](gtkOxMemoryDrawContextInverted& dc) {
    axis.computeAxesTicks(dc, 500, 120);
    axis.draw(dc, 500, 120, colourWords::red, false);
    oneWidth = textWidth(dc, "1.");
  });
  ASSERT_EQ(axis.tickLabels.size(), 13u);
  ASSERT_EQ(axis.referenceLabelIndex, 0);
  const char* texts[] = {"1.",     "1.e-12", "2.e-12", "3.e-12", "4.e-12",  "5.e-12", "6.e-12",
                         "7.e-12", "8.e-12", "9.e-12", "1.e-11", "1.1e-11", "1.2e-11"};
  for (unsigned j = 0; j < 13; ++j) {
    const auto& tick = axis.tickLabels[j];
    EXPECT_EQ(tick.text, texts[j]) << j;
    EXPECT_EQ(tick.kind, j == 0 ? 0u : j == 10 ? 1u : 2u) << j;
    EXPECT_NEAR(tick.pixel, 10.0 + 40 * j, 0.1) << j;
  }
  EXPECT_EQ(axis.tickLabels[0].labelPosition, 10 - oneWidth / 2);
  // The distances are drawn in the delta colour, the reference is not.
  const auto& far = axis.tickLabels[10];
  ASSERT_GE(far.labelPosition, 0);
  EXPECT_TRUE(image.redNear(far.labelPosition + 8, 48, 8));
  EXPECT_FALSE(image.redNear(10, 48, 8));
  EXPECT_GT(image.inkCount(0, 20, 30, 56), 0);
}

}  // namespace
