/*
 * Checks interpolation between samples on linear and logarithmic axes, the slopes derived from the
 * samples, and the segment index that each lookup leaves behind. The index carries over from one
 * call to the next as a starting hint, so it is compared along with the value. Small hand-computed
 * curves cover steps, gaps, extrapolation, complex values and strided cuts. At the end a long
 * random axis compares the fast index search with a plain walk.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "waveform/operators/oxBasicOperators.h"
#include "tests/waveform/values/valuesTestSupport.h"
#include "waveform/values/cCurvePlotData.h"

namespace {

using namespace ox3;
using namespace ox3::derivedCurveFunction;

using ox3::test::emptyPlotData;

struct cCase {
  double x;
  unsigned hint;
  bool found;
  double value;
  unsigned index;
};

// Runs each case from its own hint on an unstrided linear axis. The value is compared only after a
// success, but the index is compared after a failure too, since it may have moved by then.
void check(const std::vector<double>& xs, const std::vector<double>& ys, value_monotony_type monotony,
           const std::vector<cCase>& cases) {
  for (const cCase& c : cases) {
    unsigned index = c.hint;
    double result = -999;
    const bool found = emptyPlotData.computeInterpolatedValue(c.x, xs.data(), ys.data(), index, result, conversion_undefined,
                                                       false, 0.0, 0, 1, unsigned(xs.size()), monotony, false);
    EXPECT_EQ(found, c.found) << "x " << c.x << " hint " << c.hint;
    if (c.found) {
      EXPECT_DOUBLE_EQ(result, c.value) << "x " << c.x << " hint " << c.hint;
    }
    EXPECT_EQ(index, c.index) << "x " << c.x << " hint " << c.hint;
  }
}

// An ordered axis must give the same value from every hint, and x outside the axis continues the
// end segment: -1 gives -10 and 5 gives 50. The last sample starts no segment, so x 4 reports
// index 3.
TEST(cCurvePlotDataInterpolationTest, IncreasingAndDecreasingAxes) {
  std::vector<cCase> cases;
  for (unsigned hint = 0; hint < 5; ++hint) {
    cases.push_back({2.5, hint, true, 25, 2});
    cases.push_back({-1, hint, true, -10, 0});
    cases.push_back({5, hint, true, 50, 3});
    cases.push_back({4, hint, true, 40, 3});
  }
  check({0, 1, 2, 3, 4}, {0, 10, 20, 30, 40}, monotony_strictly_increasing, cases);

  // At the step both possible indexes yield 25: segment 2 has no width and gives its later value,
  // and segment 3 begins with it. Only the index reveals from which side the walk came.
  cases.clear();
  for (unsigned hint = 0; hint < 6; ++hint) {
    cases.push_back({2, hint, true, 25, hint <= 2 ? 2u : 3u});
    cases.push_back({2.5, hint, true, 27.5, 3});
  }
  check({0, 1, 2, 2, 3, 4}, {0, 10, 20, 25, 30, 40}, monotony_increasing, cases);
  check({4, 3, 2, 2, 1, 0}, {40, 30, 20, 25, 10, 0}, monotony_decreasing,
        {{3.5, 0, true, 35, 0}, {1.5, 5, true, 17.5, 3}, {5, 3, true, 50, 0}, {-1, 0, true, -10, 4}});
  // A single sample answers for any x.
  check({7}, {7}, monotony_constant, {{-3, 0, true, 7, 0}, {99, 0, true, 7, 0}});
  // A gap spoils the inside of both neighbouring segments but not their valid ends: x 0 and x 2
  // still return their own samples. The index is placed although the value is missing.
  check({0, 1, 2}, {0, NAN, 20}, monotony_strictly_increasing,
        {{0, 0, true, 0, 0}, {0.5, 0, false, 0, 0}, {1, 0, false, 0, 1}, {1.5, 2, false, 0, 1}, {2, 0, true, 20, 1}});
  // An unsupported monotony fails before the index moves; a walk would have taken hint 2 down to
  // segment 0.
  check({0, 1, 2}, {0, 1, 2}, monotony_both, {{0.5, 2, false, 0, 2}});
  check({0, 1, 2}, {0, 1, 2}, static_cast<value_monotony_type>(9), {{0.5, 1, false, 0, 1}});
}

// The interpolation looks only at the hinted segment, while adjustSweepIndex searches for one. For
// 0.75, hint 2 fails although segments 0 and 3 hold it. All samples lie on y = 10x, so hint 3
// gives 7.5, and extending segment 0 to x 4 gives 40.
TEST(cCurvePlotDataInterpolationTest, UnsortedAxes) {
  const std::vector<double> xs{0, 2, 1, 3, 0.5}, ys{0, 20, 10, 30, 5};
  auto none = [&](double x, unsigned hint, bool extrapolate, double& result) {
    unsigned index = hint;
    return emptyPlotData.computeInterpolatedValueNone(x, xs.data(), ys.data(), index, result, conversion_undefined, false,
                                               0.0, 0, 1, 5, extrapolate);
  };
  double result = 0;
  EXPECT_FALSE(none(0.75, 2, false, result));
  EXPECT_TRUE(none(0.75, 3, false, result));
  EXPECT_DOUBLE_EQ(result, 7.5);
  EXPECT_FALSE(none(4, 0, false, result));
  EXPECT_TRUE(none(4, 0, true, result));
  EXPECT_DOUBLE_EQ(result, 40);

  const struct {
    double x;
    unsigned hint;
    bool found;
    unsigned index;
  } placed[] = {{0.5, 3, true, 3}, {0.5, 4, true, 3}, {0.5, 2, true, 0}, {1.5, 0, true, 0},
                {1.5, 2, true, 2}, {-1, 2, false, 2}, {4, 1, false, 1}};
  for (const auto& p : placed) {
    unsigned index = p.hint;
    EXPECT_EQ(emptyPlotData.adjustSweepIndex(p.x, xs.data(), 0.0, ys.data(), index, conversion_undefined, 0, 1, 5,
                                      monotony_none),
              p.found);
    EXPECT_EQ(index, p.index) << p.x << " from " << p.hint;
  }
}

// The arguments are x, the two end positions and then the two end values. Equal ends have no
// logarithmic distance, so the mean is used. An end at 0 is raised to 1e-100, which puts x 10 at
// (1 + 100) / 102 of the way from 0 to 2, about 1.98.
TEST(cCurvePlotDataInterpolationTest, LogarithmicRule) {
  EXPECT_DOUBLE_EQ(oxBasicOperators::interpolate_save_log(10.0, 1.0, 100.0, 0.0, 2.0), 1.0);
  EXPECT_DOUBLE_EQ(oxBasicOperators::interpolate_save_log(10.0, 5.0, 5.0, 3.0, 5.0), 4.0);
  EXPECT_DOUBLE_EQ(oxBasicOperators::interpolate_save_log(10.0, 0.0, 100.0, 0.0, 2.0), 1.9803921568627452);
  // Both ends below 1e-100: the mean, as for equal x.
  EXPECT_DOUBLE_EQ(oxBasicOperators::interpolate_save_log(1.0, 1e-200, 1e-150, 2.0, 4.0), 3.0);

  // The minimum replaces the sample at x 0, not the x asked for. With 0.5 the segment runs from
  // 0.5 to 1, so 0.2 lies below it and is extrapolated to -13.2. With 0 the floor of 1e-100
  // applies, and 0.2 lands almost at the end of the segment, at 9.93.
  const std::vector<double> xs{0, 1, 2, 4}, ys{0, 10, 20, 40};
  unsigned index = 0;
  double result = 0;
  ASSERT_TRUE(emptyPlotData.computeInterpolatedValue(0.2, xs.data(), ys.data(), index, result, conversion_undefined, true,
                                              0.5, 0, 1, 4, monotony_strictly_increasing, false));
  EXPECT_NEAR(result, -13.219280948873621, 1e-12);
  ASSERT_TRUE(emptyPlotData.computeInterpolatedValue(0.2, xs.data(), ys.data(), index, result, conversion_undefined, true,
                                              0.0, 0, 1, 4, monotony_strictly_increasing, false));
  EXPECT_NEAR(result, 9.930102999566397, 1e-12);
}

TEST(cCurvePlotDataInterpolationTest, ConversionsAndComplexValues) {
  // Magnitudes 1 and 100 become 0 dB and 40 dB before interpolating.
  const std::vector<double> xs{0, 1};
  // The order matters: interpolating the magnitudes first would give 25.75, or about 28.2 dB,
  // instead of 10 dB. The converted value is returned in the real part.
  const std::vector<double_complex> ys{{1, 0}, {0, 100}};
  unsigned index = 0;
  double_complex result{};
  ASSERT_TRUE(emptyPlotData.computeInterpolatedValue(0.25, xs.data(), ys.data(), index, result, conversion_magnitude_db,
                                              false, 0.0, 0, 1, 2, monotony_strictly_increasing, false));
  EXPECT_DOUBLE_EQ(result.re, 10.0);
  EXPECT_EQ(result.im, 0.0);
  const std::vector<float> fx{0, 2};
  // A NaN in one part of one end is enough to make the segment a gap.
  const std::vector<float_complex> fy{{1, 0}, {3, NAN}};
  float_complex fr{};
  EXPECT_FALSE(emptyPlotData.computeInterpolatedValue(1.0f, fx.data(), fy.data(), index, fr, conversion_undefined, false,
                                               0.0, 0, 1, 2, monotony_strictly_increasing, false));
  // A cut with start 1 and stride 2.
  const std::vector<double> cut{99, 0, 99, 10, 99, 20};
  const std::vector<double> axis{0, 1, 2};
  double value = 0;
  index = 0;
  ASSERT_TRUE(emptyPlotData.computeInterpolatedValue(1.5, axis.data(), cut.data(), index, value, conversion_undefined, false,
                                              0.0, 1, 2, 3, monotony_strictly_increasing, false));
  EXPECT_DOUBLE_EQ(value, 15.0);
}

// At an inner sample the slopes on both sides are combined: at x 3 they are 10 and 15, giving
// 12.5. Inside a segment and at the two ends of the axis a single segment decides. Unlike values,
// slopes are not extrapolated, so -1 and 5 fail.
TEST(cCurvePlotDataInterpolationTest, Slopes) {
  const std::vector<double> xs{0, 1, 2, 3, 4}, ys{0, 10, 20, 30, 45};
  const struct {
    double x;
    bool found;
    double slope;
  } cases[] = {{3, true, 12.5}, {3.5, true, 15}, {4, true, 15}, {0, true, 10}, {-1, false, 0}, {5, false, 0}};
  for (const auto& c : cases) {
    unsigned index = 0;
    double slope = -1;
    const bool found = emptyPlotData.computeInterpolatedGradientImpl(c.x, xs.data(), 0.0, ys.data(), index, slope,
                                                              conversion_undefined, 0, 1, 5,
                                                              monotony_strictly_increasing);
    EXPECT_EQ(found, c.found) << c.x;
    if (c.found) {
      EXPECT_DOUBLE_EQ(slope, c.slope) << c.x;
    }
  }
  // Two samples at x 2 with different values form a vertical edge, which counts as found with an
  // infinite slope, in both parts for complex values.
  const std::vector<double> stepped{0, 1, 2, 2, 3, 4}, sy{0, 10, 20, 25, 30, 40};
  unsigned index = 0;
  double slope = 0;
  ASSERT_TRUE(emptyPlotData.computeInterpolatedGradientImpl(2.0, stepped.data(), 0.0, sy.data(), index, slope,
                                                     conversion_undefined, 0, 1, 6, monotony_strictly_increasing));
  EXPECT_TRUE(std::isinf(slope));
  const std::vector<double_complex> cy{{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}};
  double_complex cslope{};
  index = 0;
  ASSERT_TRUE(emptyPlotData.computeInterpolatedGradientImpl(2.0, stepped.data(), double_complex{}, cy.data(), index, cslope,
                                                     conversion_undefined, 0, 1, 6, monotony_strictly_increasing));
  EXPECT_TRUE(std::isinf(cslope.re) && std::isinf(cslope.im));

  // The point comes first, then its two neighbours, and the y values follow in the same order. The
  // side slopes 3 and 1 average to 2. In the second call 3 does not lie between 2 and 1, so the
  // result is (9 - 4) / (3 - 2) = 5.
  double q = 0;
  oxBasicOperators::difference_quotient_order_2(q, 1.0, 2.0, 0.0, 1.0, 4.0, 0.0);  // y = x², slope 2 at 1
  EXPECT_DOUBLE_EQ(q, 2.0);
  oxBasicOperators::difference_quotient_order_2(q, 3.0, 2.0, 1.0, 9.0, 4.0, 1.0);  // outside: first difference
  EXPECT_DOUBLE_EQ(q, 5.0);
}

// Long jumps gallop and bisect; they must end where the plain walk does.
TEST(cCurvePlotDataInterpolationTest, LongJumpsEndWhereTheWalkEnds) {
  std::mt19937 random(3);
  std::vector<double> xs;
  double x = 0;
  for (int i = 0; i < 20000; ++i) {
    // Many samples repeat the previous x, which makes the landing place depend on the direction of
    // the search.
    if (random() % 5 != 0) x += double(random() % 3);
    xs.push_back(x);
  }
  const unsigned n = unsigned(xs.size());
  std::vector<double> ys(xs.size(), 1.0);
  for (int trial = 0; trial < 2000; ++trial) {
    // Targets reach about 10 beyond both ends. The axis holds whole numbers, so the added 0.5 puts
    // every second target between samples. The draw becomes a double before 10 is taken off, since
    // small unsigned draws would wrap.
    const double target = double(random() % unsigned(x + 20)) - 10 + (trial % 2 ? 0.5 : 0.0);
    const unsigned hint = random() % n;
    // The reference climbs to the first sample not below the target, then descends to the first
    // not above it. Among equal x values it ends on the first when coming from below and on the
    // last when coming from above.
    unsigned expected = hint;
    while (expected < n - 1 && xs[expected] < target) ++expected;
    while (expected > 0 && xs[expected] > target) --expected;
    // The interpolation needs a sample to the right, so the last sample is replaced by the start
    // of the last segment.
    if (expected == n - 1 && n > 1) expected = n - 2;
    unsigned index = hint;
    double result;
    emptyPlotData.computeInterpolatedValueIncreasing(target, xs.data(), ys.data(), index, result, conversion_undefined,
                                              false, 0.0, 0, 1, n);
    ASSERT_EQ(index, expected) << "target " << target << " hint " << hint;
  }
}

}  // namespace
