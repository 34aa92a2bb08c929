/*
 * Checks how the record turns crossing times, crossing jitter, levels and sigmas into eye figures,
 * using numbers small enough to work out by hand. The tests assign the record's lists directly,
 * and later steps reuse lists set earlier in the same test, so the order of the statements
 * matters. Results come back through reference arguments, with the bool telling success.
 */
#include "waveform/spectral/cEyeDiagramCurveData.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace ox3;

TEST(cEyeDiagramCurveData, EmptyRecordAnswersNothing) {
  cEyeDiagramCurveData record;
  EXPECT_TRUE(std::isnan(record.correctedTimeInterval));
  // The value 7 shows that a refused query leaves its outputs untouched.
  double a = 7, b = 7;
  EXPECT_FALSE(record.getLowLevel(a));
  EXPECT_FALSE(record.getHighLevel(a));
  EXPECT_FALSE(record.getAverageTimeInterval(a));
  EXPECT_FALSE(record.getCrossingAmplitude(a, 0));
  EXPECT_FALSE(record.getCenterOfFirstTimeInterval(a, 1));
  EXPECT_FALSE(record.getFirstTimePoint(a, 1));
  EXPECT_FALSE(record.getFirstTimeInterval(a, b, 1));
  EXPECT_FALSE(record.getAverageEyeWidth(a, b, 1, 0));
  EXPECT_FALSE(record.getEyeWidth(a, 1, 0));
  EXPECT_FALSE(record.computeRmsJitter(a, b, 1, 0));
  EXPECT_FALSE(record.computePeakToPeakJitter(a, b, 1, 0));
  EXPECT_FALSE(record.computeSNR(a, 0));
  EXPECT_FALSE(record.getEyeHeight(a, b, 0));
  EXPECT_FALSE(record.getEyeAmplitude(a, b, 0));
  EXPECT_EQ(a, 7);
  EXPECT_EQ(b, 7);

  // One crossing time before the auto-correction ran: NaN.
  record.crossingTimes = {1e-9};
  ASSERT_TRUE(record.getAverageTimeInterval(a));
  EXPECT_TRUE(std::isnan(a));

  record.setCurrentCurveIndex(3);
  EXPECT_EQ(record.curves.size(), 4u);
  EXPECT_TRUE(std::isnan(record.curves[2].maxFallTime));
  record.correctedTimeInterval = 2e-9;
  record.levels = {0, 1};
  // Curves and levels go, but the corrected interval survives, because an eye with a single
  // crossing still needs it for its width.
  record.clear();
  EXPECT_TRUE(record.curves.empty());
  EXPECT_TRUE(record.levels.empty());
  EXPECT_EQ(record.correctedTimeInterval, 2e-9);
  record.setAverageRiseTime(1.0);  // no current curve: nothing
  EXPECT_TRUE(record.curves.empty());
}

TEST(cEyeDiagramCurveData, TimePointsAndWidths) {
  cEyeDiagramCurveData record;
  const double ns = 1e-9;
  record.crossingTimes = {-0.2 * ns, 0.3 * ns, 0.8 * ns};
  double a = 0, b = 0;
  ASSERT_TRUE(record.getFirstTimeInterval(a, b, ns));
  EXPECT_EQ(a, 0.3 * ns);
  EXPECT_EQ(b, 0.8 * ns);
  ASSERT_TRUE(record.getFirstTimePoint(a, ns));
  EXPECT_EQ(a, 0.3 * ns);
  ASSERT_TRUE(record.getAverageTimeInterval(a));
  EXPECT_DOUBLE_EQ(a, 0.5 * ns);
  ASSERT_TRUE(record.getCenterOfFirstTimeInterval(a, ns));
  EXPECT_DOUBLE_EQ(a, 0.55 * ns);

  record.crossingTimes = {0.1 * ns, 1.1 * ns};
  record.crossingJitter = {{0.01 * ns, 0.02 * ns}};
  record.crossingAmplitudes = {0.5};
  // Three sigmas come off each side: 1.0 − 3 · (0.01 + 0.02) = 0.91 ns. With crossings only 0.05
  // ns apart, as below, this would be negative, so the width is held at 0.
  ASSERT_TRUE(record.getEyeWidth(a, ns, 0));
  EXPECT_NEAR(a, 0.91 * ns, 1e-21);
  record.crossingTimes = {0.1 * ns, 0.15 * ns};
  ASSERT_TRUE(record.getEyeWidth(a, ns, 0));
  EXPECT_EQ(a, 0.0);
  // One crossing: the interval the auto-correction found.
  record.crossingTimes = {0.1 * ns};
  record.correctedTimeInterval = ns;
  // The second crossing is taken as 0.1 + 1.0 = 1.1 ns, which gives 0.1 + 0.03 and 1.1 − 0.06 ns.
  ASSERT_TRUE(record.getAverageEyeWidth(a, b, ns, 0));
  EXPECT_NEAR(a, 0.13 * ns, 1e-21);
  EXPECT_NEAR(b, 1.04 * ns, 1e-21);

  // Jitter around the first crossing at or after 0.
  record.crossingTimes = {0.05 * ns, 1.05 * ns};
  record.crossingJitter = {{0.03 * ns, 0.04 * ns}};
  ASSERT_TRUE(record.computeRmsJitter(a, b, ns, 0));
  const double sigma = std::sqrt((0.03 * 0.03 + 0.04 * 0.04) / 2) * ns;
  EXPECT_NEAR(a, 0.05 * ns - sigma, 1e-21);
  // Sigma is about 0.035 ns, so a range around 0.01 ns would begin below 0; the one around 1.01 ns
  // is expected instead.
  record.crossingTimes = {0.01 * ns, 1.01 * ns};
  ASSERT_TRUE(record.computeRmsJitter(a, b, ns, 0));
  EXPECT_NEAR(b, 1.01 * ns + sigma, 1e-21);
  record.resizeForLevels(2);
  record.increaseCrossingTimeMinMax(0, -0.02 * ns, 0.03 * ns);
  // The narrower pair must not shrink the stored extremes, and index 5 must not disturb index 0.
  record.increaseCrossingTimeMinMax(0, -0.01 * ns, 0.01 * ns);
  record.increaseCrossingTimeMinMax(5, -1, 1);
  ASSERT_TRUE(record.computePeakToPeakJitter(a, b, ns, 0));
  EXPECT_NEAR(a, 0.99 * ns, 1e-21);
  EXPECT_NEAR(b, 1.04 * ns, 1e-21);
}

TEST(cEyeDiagramCurveData, LevelsAndEdges) {
  cEyeDiagramCurveData record;
  record.levels = {0.0, 1.0};
  record.levelSigmas = {0.0, 0.0};
  double a = 0, b = 0;
  EXPECT_FALSE(record.computeSNR(a, 0));
  record.levelSigmas = {0.05, 0.15};
  ASSERT_TRUE(record.computeSNR(a, 0));
  EXPECT_DOUBLE_EQ(a, 5.0);
  ASSERT_TRUE(record.getEyeHeight(a, b, 0));
  EXPECT_DOUBLE_EQ(a, 0.15);
  EXPECT_DOUBLE_EQ(b, 0.55);
  // A closed eye still counts as success, with the bounds crossed: 0 + 0.6 lies above 1 − 0.6 =
  // 0.4, so callers have to compare them.
  record.levelSigmas = {0.2, 0.2};
  ASSERT_TRUE(record.getEyeHeight(a, b, 0));
  EXPECT_GT(a, b);
  EXPECT_FALSE(record.getEyeHeight(a, b, 1));
  ASSERT_TRUE(record.getEyeAmplitude(a, b, 0));
  EXPECT_EQ(b, 1.0);

  record.setCurrentCurveIndex(0);
  // The times start as NaN, so the first value has to become both minimum and maximum; then 1
  // takes over the minimum and 5 the maximum, each bringing its four points along.
  record.updateMinMaxRiseTime(3, 1, 2, 3, 4);
  record.updateMinMaxRiseTime(1, 5, 6, 7, 8);
  record.updateMinMaxRiseTime(5, 9, 10, 11, 12);
  const eyeDiagramCurveData::cCurve& curve = record.curves[0];
  EXPECT_EQ(curve.minRiseTime, 1);
  EXPECT_EQ(curve.maxRiseTime, 5);
  EXPECT_EQ(curve.minRiseTimePoints, (std::vector<double>{5, 6, 7, 8}));
  EXPECT_EQ(curve.maxRiseTimePoints, (std::vector<double>{9, 10, 11, 12}));
  record.updateMinMaxFallTime(2, 1, 1, 1, 1);
  EXPECT_EQ(curve.minFallTime, 2);
  EXPECT_EQ(curve.maxFallTime, 2);
}

}  // namespace
