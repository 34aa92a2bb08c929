/*
 * Checks how a sweep value is turned into text for each kind it can hold, and how it tracks
 * monotony and decides whether a date is needed. The expected texts are literals, except for plain
 * reals, where the system's Python prints the same numbers and the two results are compared. The
 * date checks at the end work from the current clock, so their inputs differ from run to run.
 */
#include "waveform/gridexport/cSweepValue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "base/dateAndTime.h"
#include "tests/waveform/gridexport/gridExportTestSupport.h"
#include "waveform/gridexport/gridNumberText.h"

namespace {

using namespace ox3;
using namespace ox3::derivedCurveFunction;
using exportGridSectionData::cSweepValue;

// The kind is assigned after clear(), so nothing that clear() resets can undo it. Tests then fill
// in just the fields that kind reads.
cSweepValue sweepValueOf(int kind) {
  cSweepValue value;
  value.clear();
  value.kind = kind;
  return value;
}

TEST(cSweepValue, TextsByKind) {
  cSweepValue value;
  value.realValue = 9;
  value.textValue = "kept";
  value.sweepTimeConversion = date_year_month_day;
  value.clear();
  EXPECT_EQ(value.getValueAsString(5, false, true, 0), "");
  EXPECT_EQ(value.textValue, "");
  EXPECT_EQ(value.sweepTimeConversion, date_year_month_day);  // clear keeps it
  EXPECT_EQ(value.unit, 2);
  EXPECT_EQ(value.complexConversion, conversion_real_and_imaginary);
  EXPECT_EQ(value.moduloDivisor, 1u);

  cSweepValue real = sweepValueOf(cSweepValue::kind_real);
  real.realValue = 3.14159265;
  // Without the exponent form the precision counts significant digits, so 5 gives 3.1416. With it,
  // 5 counts the digits after the point and gives 3.14159e+00.
  EXPECT_EQ(real.getValueAsString(5, false, true, 0), "3.1416");
  EXPECT_EQ(real.getValueAsString(5, true, true, 0), "3.14159e+00");
  real.realValue = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(real.getValueAsString(5, false, true, 0), "-");
  cSweepValue integer = sweepValueOf(cSweepValue::kind_integer);
  integer.integerValue = UINT64_MAX;
  // All 20 digits appear although the precision is 2 and the exponent form is asked for: integers
  // follow neither.
  EXPECT_EQ(integer.getValueAsString(2, true, true, 0), "18446744073709551615");
  cSweepValue complex = sweepValueOf(cSweepValue::kind_complex);
  complex.realValue = 1;
  complex.imagValue = -2;
  EXPECT_EQ(complex.getValueAsString(5, false, true, 0), "(1,-2)");
  complex.complexConversion = conversion_magnitude;
  // The magnitude is sqrt(1 + 4) = 2.23607, cut to 4 significant digits.
  EXPECT_EQ(complex.getValueAsString(4, false, true, 0), "2.236");
  cSweepValue text = sweepValueOf(cSweepValue::kind_text);
  text.textValue = "corner ss";
  EXPECT_EQ(text.getValueAsString(5, false, true, 0), "corner ss");
  cSweepValue stamp = sweepValueOf(cSweepValue::kind_time_stamp);
  stamp.realValue = 86400.25;
  stamp.timeConversion = date_year_month_day;
  // 86400.25 s is one day and 250 ms after the epoch.
  EXPECT_EQ(stamp.getValueAsString(5, false, false, 0), "1970-01-02 00:00:00.250");
  stamp.realValue = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(stamp.getValueAsString(5, false, false, 0), "-");
}

// The real texts are those of printf's %g and %e, as Python writes them.
TEST(cSweepValue, RealTextsAgreeWithPrintf) {
  const std::vector<double> values = {0, 1, -1, 0.1, 1e-300, 123456789.125, 9.9999995, 1e21, -2.5e-7, 5e-324, 1e15};
  std::string program = "for v in " + test::pythonList(values) + ":\n  for p in (0, 1, 3, 5, 8, 17):\n" +
                        "    print('%.*g|%.*e' % (p, v, p, v))\n";
  const std::vector<std::string> lines = test::pythonLines(program);
  // This has to be fatal: if Python failed, lines[k++] below would read past the end. 11 values at
  // 6 precisions make 66 lines, in the order of the two loops.
  ASSERT_EQ(lines.size(), values.size() * 6);
  size_t k = 0;
  for (double v : values) {
    for (unsigned p : {0u, 1u, 3u, 5u, 8u, 17u}) {
      EXPECT_EQ(gridNumberText::realText(v, p, false) + "|" + gridNumberText::realText(v, p, true), lines[k++])
          << v << " " << p;
    }
  }
}

TEST(cSweepValue, MonotonyAndDates) {
  cSweepValue value = sweepValueOf(cSweepValue::kind_real);
  value.resetMonotony();
  value.mergeMonotony(monotony_decreasing);
  EXPECT_TRUE(value.checkInverseComparison());
  value.resetMonotony();
  EXPECT_EQ(value.mergeMonotony(monotony_increasing), monotony_increasing);
  EXPECT_FALSE(value.checkInverseComparison());
  // Increasing and strictly decreasing contradict each other, so the merge leaves no order at all.
  EXPECT_EQ(value.mergeMonotony(monotony_strictly_decreasing), monotony_none);

  // A real column always keeps the date; a time-stamp column whose range
  // lies on today's date is written with the time alone.
  value.sweepTimeConversion = date_day_month_year;
  // Starts as time_only so that the switch to the sweep's own date format is visible.
  value.timeConversion = time_only;
  value.checkIfDateIsRequired(0, 1e9, true, 0);
  EXPECT_TRUE(value.flagDateRequired);
  EXPECT_EQ(value.timeConversion, date_day_month_year);
  cSweepValue stamp = sweepValueOf(cSweepValue::kind_time_stamp);
  stamp.sweepTimeConversion = date_day_month_year;
  const double now = static_cast<double>(get_time_stamp_ms_precision()) * 0.001;
  stamp.checkIfDateIsRequired(now, now + 1, true, 0);
  EXPECT_FALSE(stamp.flagDateRequired);
  EXPECT_EQ(stamp.timeConversion, time_only);
  // The same object is asked again: a range that begins five days ago must turn the flag back on.
  stamp.checkIfDateIsRequired(now - 5 * 86400.0, now, true, 0);
  EXPECT_TRUE(stamp.flagDateRequired);
  EXPECT_EQ(stamp.timeConversion, date_day_month_year);
}

}  // namespace
