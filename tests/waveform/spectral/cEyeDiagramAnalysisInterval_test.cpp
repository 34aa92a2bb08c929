#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "waveform/spectral/cEyeDiagramAnalysis.h"

namespace {

using namespace ox3;

struct cInterval : ::testing::Test {
  cInterval() { options.setTimeInterval(0.7); }

  // A clock between 0 and 1 whose rising edges are centred at the given
  // times, each a ramp of 0.25 and high for half a unit of time (times in
  // units whose sums are exact).
  static void clock(const std::vector<double>& rising, std::vector<double>& x, std::vector<double>& y) {
    x = {-1};
    y = {0};
    for (double t : rising) {
      x.insert(x.end(), {t - 0.125, t + 0.125, t + 0.375, t + 0.625});
      y.insert(y.end(), {0, 1, 1, 0});
    }
  }

  cEyeDiagramAnalysisOptions options;
  cEyeDiagramCurveData results;
  cEyeDiagramAnalysis analysis{options, results};
};

TEST_F(cInterval, EvenClockNeedsNoHistogram) {
  std::vector<double> x, y;
  clock({0, 1, 2, 3, 4}, x, y);
  ASSERT_TRUE(analysis.autoCorrectTimeIntervalUntilStable(x.data(), y.data(), 1, unsigned(x.size()), 0, 1));
  EXPECT_EQ(results.correctedTimeInterval, 1.0);
  std::vector<double> rising, falling;
  results.correctedTimeInterval = 0.7;
  ASSERT_TRUE(analysis.computeRisingFallingEdgeTimePoints(x.data(), y.data(), 1, unsigned(x.size()), 0, 1, rising,
                                                          falling));
  ASSERT_EQ(rising.size(), 5u);
  EXPECT_EQ(rising[2], 2.0);
  EXPECT_EQ(falling[2], 2.5);
  // Edges longer than the bit interval do not count.
  results.correctedTimeInterval = 0.05;
  EXPECT_FALSE(analysis.computeRisingFallingEdgeTimePoints(x.data(), y.data(), 1, unsigned(x.size()), 0, 1, rising,
                                                           falling));
}

// Rising edges at 0, 1, 2, 4 and 5: spacings 1, 1, 2 and 1 in bins of
// 1/512; the comb picks 1 and the spacing of 2 counts as two periods.
TEST_F(cInterval, AMissingBitCountsTwice) {
  std::vector<double> x, y;
  clock({0, 1, 2, 4, 5}, x, y);
  ASSERT_TRUE(analysis.autoCorrectTimeIntervalUntilStable(x.data(), y.data(), 1, unsigned(x.size()), 0, 1))
      << analysis.errorText;
  EXPECT_EQ(results.correctedTimeInterval, 1.0);

  // The averaging by hand: pairs (0, 2), (0, 3), (0, 4), then the spacings
  // to the last time from 1, 2 and 3: 19 over 19 periods.
  double sum = 0, periods = 0;
  analysis.computeAverageInterval({0, 1, 2, 4, 5}, 1.0, sum, periods, 255.99);
  EXPECT_EQ(sum, 19.0);
  EXPECT_EQ(periods, 19.0);

  std::vector<double> histogram(1024, 0.0);
  analysis.computeStatistics({0, 1, 2, 4, 5}, 1.0 / 512, histogram);
  EXPECT_EQ(histogram[512], 3.0);
  EXPECT_EQ(histogram[1023], 0.0);
  EXPECT_EQ(analysis.computeBestIndex(histogram), 512u);
}

TEST_F(cInterval, EdgesThatAreNotThere) {
  const std::vector<double> x = {0, 1, 2, 3}, y = {0, 0.55, 0.45, 0.5};
  EXPECT_FALSE(analysis.autoCorrectTimeIntervalUntilStable(x.data(), y.data(), 1, 4, 0, 1));
  EXPECT_EQ(analysis.errorText, "Could not detect rising or falling edges.");
  EXPECT_EQ(results.correctedTimeInterval, 0.7);

  std::vector<double> cx, cy;
  clock({0, 1, 2}, cx, cy);
  options.setRiseFallTimeComputationLowerThreshold(50);
  options.setRiseFallTimeComputationUpperThreshold(50);
  EXPECT_FALSE(analysis.autoCorrectTimeIntervalUntilStable(cx.data(), cy.data(), 1, unsigned(cx.size()), 0, 1));
  EXPECT_TRUE(analysis.errorText.empty());

  EXPECT_EQ(analysis.computeBestIndex({5.0}), ~0u);
  EXPECT_EQ(analysis.computeBestIndex({100.0, 1.0, 1.0, 0.0}), ~0u);
}

TEST_F(cInterval, ListHelpers) {
  double smallest = 1e300, largest = 0;
  analysis.findSmallestInterval({0, 3, 4, 9}, smallest);
  analysis.findLargestInterval({0, 3, 4, 9}, largest);
  EXPECT_EQ(smallest, 1.0);
  EXPECT_EQ(largest, 5.0);
  smallest = 1e300;
  analysis.findSmallestInterval({0, 1.0, 5.0, 9.0}, {0, 1.25, 4.0, 8.5}, smallest);
  EXPECT_EQ(smallest, 0.25);
  double error = 0;
  analysis.computeApproxError({0, 1.1, 2.05, 2.9}, 1.0, error);
  EXPECT_NEAR(error, 0.1, 1e-12);
  analysis.computeApproxError({0, 1.5}, 1.0, error);
  EXPECT_EQ(error, 1.5);
  std::vector<double> a = {1, 2, 3};
  analysis.addVectors(a, {1, 1});
  analysis.multiplyVector(a, 2);
  analysis.vectorPower2(a);
  analysis.vectorSqrt(a);
  EXPECT_EQ(a, (std::vector<double>{4, 6, 6}));
}

}  // namespace
