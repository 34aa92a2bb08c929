/*
 * Checks the scans over stored values: smallest and largest value with their indices, monotony,
 * and the test for logarithmic spacing. Each test builds a small buffer, runs a scan over a
 * half-open index range, and compares the result with numbers worked out by hand or by a plain
 * loop. Common rules are that invalid values are skipped, that the first of equal extremes gives
 * the index, and that a range without a valid value yields NaN with the range start as index. The
 * last test adds that a range is cut to the values in use.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "waveform/values/cCurvePlotData.h"

namespace {

using namespace ox3;
using namespace ox3::derivedCurveFunction;

constexpr double inf = std::numeric_limits<double>::infinity();
// The smallest positive double, far below the normal range.
constexpr double subnormal = std::numeric_limits<double>::denorm_min();

// mayGrow has to be set before the append, since an empty buffer without it refuses values.
cCurvePlotData doubles(const std::vector<double>& values) {
  cCurvePlotData buffer;
  buffer.mayGrow = true;
  buffer.pushBackValues(values);
  return buffer;
}

TEST(cCurvePlotDataScansTest, PlainExtremesSkipInvalidValues) {
  double min, max;
  unsigned minIndex, maxIndex;
  cCurvePlotData().computeMinMaxValuesForDoubleValues(min, max, minIndex, maxIndex, 0, 0);
  // NaN compares unequal even to itself, so isnan is needed here in place of EXPECT_EQ.
  EXPECT_TRUE(std::isnan(min) && std::isnan(max));
  EXPECT_EQ(minIndex + maxIndex, 0u);

  const cCurvePlotData buffer = doubles({NAN, 2, inf, 2, 1});
  buffer.computeMinMaxValuesForDoubleValues(min, max, minIndex, maxIndex, 0, 5);
  EXPECT_EQ(min, 1.0);
  EXPECT_EQ(minIndex, 4u);
  // Infinity is skipped, and of the two values 2 the first, at index 1, is reported.
  EXPECT_EQ(max, 2.0);
  EXPECT_EQ(maxIndex, 1u);
  // Begin equals end, so the range is empty and both indices fall back to its start, 1.
  buffer.computeMinMaxValuesForDoubleValues(min, max, minIndex, maxIndex, 1, 1);
  EXPECT_TRUE(std::isnan(min));
  EXPECT_EQ(minIndex, 1u);
  EXPECT_EQ(maxIndex, 1u);

  const cCurvePlotData tiny = doubles({subnormal, 1.0, NAN});
  tiny.computeMinMaxValuesForDoubleValues(min, max, minIndex, maxIndex, 0, 3);
  EXPECT_EQ(min, 1.0);
  // The plain scan above skips the subnormal value, but the matrix scan accepts it. The two rules
  // differ, so neither scan can simply stand in for the other.
  tiny.computeMinMaxValuesForDoubleMatrix(min, max, minIndex, maxIndex, 0, 1, 3, 0, 3);
  EXPECT_EQ(min, subnormal);
  EXPECT_EQ(minIndex, 0u);
}

// Long scans take the block path; the answer must be the first valid
// extreme, as a plain loop over the values finds it.
TEST(cCurvePlotDataScansTest, LongScansFindTheFirstExtreme) {
  std::vector<double> values;
  // The fixed seed gives the same values on every run. The shift leaves 12 bits, so values lie
  // between -2048 and 2047, and 5003 draws from 4096 levels must contain duplicates.
  unsigned seed = 12345;
  for (int i = 0; i < 5003; ++i) {
    seed = seed * 1103515245u + 12345u;
    values.push_back(double(seed >> 20) - 2048.0);
  }
  values[17] = -inf;
  values[4000] = NAN;
  values[2500] = -1e308 * 10;  // -inf
  values[3000] = -subnormal;
  const cCurvePlotData buffer = doubles(values);
  // The ranges cover the whole buffer, starts and ends off round numbers, and lengths of one and
  // two values.
  for (auto range : {std::pair<unsigned, unsigned>{0, 5003}, {3, 2049}, {1030, 1031}, {1500, 5003}, {7, 9}}) {
    double wantMin = NAN, wantMax = NAN;
    unsigned wantMinIndex = range.first, wantMaxIndex = range.first;
    for (unsigned i = range.first; i < range.second; ++i) {
      const double v = values[i];
      // 2.2250738585072014e-308 is the smallest normal double. Zero lies below it but is valid,
      // hence the separate test.
      if (std::isnan(v) || std::isinf(v) || (v != 0 && std::fabs(v) < 2.2250738585072014e-308)) continue;
      // A NaN in wantMin means that no valid value has been met yet. The strict comparison keeps
      // the first of equal values, and the comma puts both assignments under the one condition.
      if (std::isnan(wantMin) || v < wantMin) wantMin = v, wantMinIndex = i;
      if (std::isnan(wantMax) || v > wantMax) wantMax = v, wantMaxIndex = i;
    }
    double min, max;
    unsigned minIndex, maxIndex;
    buffer.computeMinMaxValuesForDoubleValues(min, max, minIndex, maxIndex, range.first, range.second);
    EXPECT_EQ(min, wantMin) << range.first;
    EXPECT_EQ(max, wantMax) << range.first;
    EXPECT_EQ(minIndex, wantMinIndex) << range.first;
    EXPECT_EQ(maxIndex, wantMaxIndex) << range.first;
  }
  const cCurvePlotData invalid = doubles(std::vector<double>(3000, NAN));
  double min, max;
  unsigned minIndex, maxIndex;
  invalid.computeMinMaxValuesForDoubleValues(min, max, minIndex, maxIndex, 5, 3000);
  EXPECT_TRUE(std::isnan(min) && std::isnan(max));
  EXPECT_EQ(minIndex, 5u);
}

TEST(cCurvePlotDataScansTest, PairAndComplexExtremes) {
  cCurvePlotData pairs;
  pairs.elementSize = 16;
  pairs.mayGrow = true;
  for (double x : {0.0, 1.0, 2.0, 3.0}) pairs.pushBackValuePair(x, 10.0 - x);
  // This moves the y values directly behind the four x values. The scan below covers only two
  // pairs, yet must still find y behind all four: taken from behind the second x, yMin would be 2
  // and not 9.
  pairs.balanceParameterizedValues(0.0, 0.0);
  double xMin, xMax, yMin, yMax;
  unsigned i0, i1, i2, i3;
  pairs.computeMinMaxValuesForParametrizedDoubleValues(xMin, xMax, yMin, yMax, i0, i1, i2, i3, 0, 2);
  EXPECT_EQ(xMax, 1.0);
  EXPECT_EQ(i1, 1u);
  EXPECT_EQ(yMin, 9.0);
  EXPECT_EQ(i2, 1u);

  cCurvePlotData complex;
  complex.elementSize = 16;
  complex.mayGrow = true;
  // Real and imaginary parts are scanned separately, so the extremes of one element may belong to
  // different results: element 0 has the smallest imaginary part, element 1 the smallest real
  // part.
  complex.pushBackValue(double_complex{1, -5});
  complex.pushBackValue(double_complex{-3, 7});
  complex.pushBackValue(double_complex{NAN, 0});
  double reMin, reMax, imMin, imMax;
  complex.computeMinMaxValuesForDoubleComplexValues(reMin, reMax, imMin, imMax, i0, i1, i2, i3, 0, 3);
  EXPECT_EQ(reMin, -3.0);
  EXPECT_EQ(i0, 1u);
  EXPECT_EQ(imMin, -5.0);
  EXPECT_EQ(i2, 0u);
  EXPECT_EQ(imMax, 7.0);
  EXPECT_EQ(i3, 1u);

  // The vectors arrive filled to show what is replaced: the first two entries receive the new
  // minimum and maximum, and entry 2 keeps its 3.
  std::vector<double> minMax{1, 2, 3, 4};
  std::vector<unsigned> indices{1, 2, 3, 4};
  complex.computeDerivedMinMaxValuesImpl(complex.values<double_complex>(), minMax, indices, 0, 3,
                                         conversion_magnitude, true);
  ASSERT_EQ(minMax.size(), 4u);
  EXPECT_NEAR(minMax[0], 5.0990195135927845, 1e-14);  // |1 - 5i|
  EXPECT_NEAR(minMax[1], 7.615773105863909, 1e-14);   // |-3 + 7i|
  EXPECT_EQ(minMax[2], 3.0);
  EXPECT_EQ(indices[1], 1u);
}

TEST(cCurvePlotDataScansTest, MatrixCutsAndSweepMatrix) {
  // A 3 × 2 matrix stored row by row; the cut takes column 1.
  const cCurvePlotData matrix = doubles({0, NAN, 0, NAN, 0, 4, 0, -1});
  double min, max;
  unsigned minIndex, maxIndex;
  // The cut starts at column 1 of 2 and covers rows 0 to 3, so row r reads value 2r + 1: NAN, NAN,
  // 4, -1. The indices returned are rows, so -1 is reported at 3, not at 7.
  matrix.computeMinMaxValuesForDoubleMatrix(min, max, minIndex, maxIndex, 1, 2, 4, 0, 4);
  EXPECT_EQ(min, -1.0);
  EXPECT_EQ(minIndex, 3u);
  EXPECT_EQ(max, 4.0);
  EXPECT_EQ(maxIndex, 2u);

  std::vector<double> minMax(5, 0);
  std::vector<unsigned> rows(5, 0);
  // Each row is one complex number, with magnitudes 5, NaN, 1 and 10. The result vectors shrink
  // from five entries to one minimum and maximum pair.
  const double values[] = {3, 4, NAN, 0, 0, 1, 6, 8};
  matrix.computeMinMaxValuesSweepMatrix(values, 2, minMax, rows, 0, 4, conversion_magnitude);
  ASSERT_EQ(minMax.size(), 2u);
  EXPECT_EQ(minMax[0], 1.0);
  EXPECT_EQ(rows[0], 2u);
  EXPECT_EQ(minMax[1], 10.0);
  EXPECT_EQ(rows[1], 3u);
}

// The scan stops at the first NaN: {1, 2, NAN, 0} counts as strictly increasing although 0
// follows, and {1, NAN, 0} is left with one value, which counts as constant.
TEST(cCurvePlotDataScansTest, Monotony) {
  const struct {
    std::vector<double> values;
    value_monotony_type expected;
  } cases[] = {
      {{1, 2, 3}, monotony_strictly_increasing}, {{1, 2, 2, 3}, monotony_increasing},
      {{3, 2, 1}, monotony_strictly_decreasing}, {{3, 3, 1}, monotony_decreasing},
      {{2, 2}, monotony_constant},               {{1, 3, 2}, monotony_none},
      {{1}, monotony_constant},                  {{1, 2, NAN, 0}, monotony_strictly_increasing},
      {{1, NAN, 0}, monotony_constant},          {{5, 4, 4, 6}, monotony_none},
  };
  for (const auto& c : cases) {
    const cCurvePlotData buffer = doubles(c.values);
    value_monotony_type monotony = monotony_unknown;
    buffer.computeMonotonyType(buffer.values<double>(), monotony);
    EXPECT_EQ(monotony, c.expected) << c.values.size();
  }
}

// The ratio between neighbours must stay the same: 100 to 900 is a factor of 9 after two of 10. A
// sweep that starts at zero or runs downwards does not qualify either.
TEST(cCurvePlotDataScansTest, LogarithmicSweeps) {
  const struct {
    std::vector<double> values;
    bool expected;
  } cases[] = {
      {{1, 10, 100, 1000}, true}, {{1, 2, 3}, false},   {{1, 10, 100, 900}, false},
      {{0, 1, 10}, false},        {{1000, 100, 10, 1}, false}, {{0.001, 0.01, 0.1, 1, 10}, true},
  };
  for (const auto& c : cases) {
    const cCurvePlotData buffer = doubles(c.values);
    EXPECT_EQ(buffer.checkForLogScale(buffer.values<double>(), 0.0001, 1), c.expected) << c.values.back();
  }
}

}  // namespace

// A count from another curve of the section (its x values, held longer
// after a reload of a file cut under the viewer) ends at the values this
// buffer holds: what lies past them is no value of the curve.
TEST(cCurvePlotDataScansTest, ScansEndAtTheValuesTheBufferHolds) {
  // This test stands outside the unnamed namespace but can still use its helper and
  // using-directives, because such a namespace is visible in the scope around it.
  cCurvePlotData plain = doubles({3, 1, 2, 100, -100});
  // 100 and -100 stay in memory behind the used bytes, so a scan that trusted the end index 5
  // would report them.
  plain.usedBytes = 3 * sizeof(double);
  double min, max;
  unsigned minIndex, maxIndex;
  plain.computeMinMaxValuesForDoubleValues(min, max, minIndex, maxIndex, 0, 5);
  EXPECT_EQ(min, 1.0);
  EXPECT_EQ(max, 3.0);
  EXPECT_EQ(maxIndex, 0u);
  // The range starts past the third and last value, so nothing is left to scan.
  plain.computeMinMaxValuesForDoubleValues(min, max, minIndex, maxIndex, 4, 4000);
  EXPECT_TRUE(std::isnan(min) && std::isnan(max));

  cCurvePlotData complex;
  complex.elementSize = 16;
  complex.mayGrow = true;
  for (const double_complex v : {double_complex{1, -5}, double_complex{2, 7}, double_complex{90, -90}})
    complex.pushBackValue(v);
  // Drops {90, -90} from the used part; otherwise it would supply both extremes checked below.
  complex.usedBytes = 2 * sizeof(double_complex);
  double reMin, reMax, imMin, imMax;
  unsigned i0, i1, i2, i3;
  complex.computeMinMaxValuesForDoubleComplexValues(reMin, reMax, imMin, imMax, i0, i1, i2, i3, 0, 3);
  EXPECT_EQ(reMax, 2.0);
  EXPECT_EQ(imMin, -5.0);
}
