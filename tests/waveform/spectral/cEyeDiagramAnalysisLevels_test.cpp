#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "waveform/spectral/cEyeDiagramAnalysis.h"

namespace {

using namespace ox3;

// Histograms written cell by cell: one column per unit of time, one row
// per unit of value, a bit interval of 40 columns shown twice.
struct cLevels : ::testing::Test {
  cLevels() {
    options.setTimeInterval(40);
    options.setNumberShownIntervals(2);
    options.setNumberOfBinsX(80);
    options.setNumberOfBinsY(10);
    results.binningVector.assign(800, 0.0);
    results.setCurrentCurveIndex(0);
    analysis.computeMinMaxXY();
  }
  double& cell(unsigned column, unsigned row) { return results.binningVector[row * 80 + column]; }

  cEyeDiagramAnalysisOptions options;
  cEyeDiagramCurveData results;
  cEyeDiagramAnalysis analysis{options, results};
};

TEST_F(cLevels, ClosedColumnsFallBackToTheHistogramEdges) {
  for (unsigned c = 0; c < 80; ++c) {
    for (unsigned r = 2; r < 8; ++r) cell(c, r) = 1.0;
  }
  options.setOffsetY(-1.0);
  options.setScaleY(2.0);
  EXPECT_FALSE(analysis.estimateMultipleLevels());
  results.levels = {3.0};
  analysis.computeCrossingTimesAndAmplitude();
  EXPECT_EQ(results.levels, (std::vector<double>{-1.0, 4.0}));
}

TEST_F(cLevels, TwoOpenLevelsAndTheirCrossing) {
  // A low band in rows 1 and 2, a high one in rows 30 and 31, open
  // between; a single occupied row makes no level.
  options.setNumberOfBinsY(40);
  results.binningVector.assign(80 * 40, 0.0);
  for (unsigned c = 0; c < 80; ++c) {
    cell(c, 1) = 3.0;
    cell(c, 2) = 1.0;
    cell(c, 30) = 2.0;
    cell(c, 31) = 2.0;
  }
  cell(5, 20) = 1.0;
  ASSERT_TRUE(analysis.estimateMultipleLevels());
  ASSERT_EQ(results.levels.size(), 2u);
  EXPECT_DOUBLE_EQ(results.levels[0], 1.25);
  EXPECT_DOUBLE_EQ(results.levels[1], 30.5);

  // No crossings: the level stays the middle of the two.
  results.resizeForLevels(2);
  double crossing = 0;
  EXPECT_TRUE(analysis.computeCrossingTimesAndAmplitude2Levels(crossing, 0, 0.0, 1.0));
  EXPECT_EQ(crossing, 0.5);
}

TEST_F(cLevels, CloseLevelsMergeAndLaddersEvenOut) {
  std::vector<double> levels = {10, 12, 50}, weights = {1, 1, 2};
  EXPECT_TRUE(analysis.eliminateLevelWithSmallestDistance(levels, weights));
  EXPECT_EQ(levels, (std::vector<double>{11, 50}));
  EXPECT_EQ(weights, (std::vector<double>{2, 2}));
  EXPECT_FALSE(analysis.eliminateLevelWithSmallestDistance(levels, weights));
  // Equal levels merge too: the distance 0 is compared in floating point.
  levels = {1, 1, 5};
  weights = {1, 3, 1};
  EXPECT_TRUE(analysis.eliminateLevelWithSmallestDistance(levels, weights));
  EXPECT_EQ(levels, (std::vector<double>{1, 5}));

  levels = {0, 1.1, 1.9, 3.0};
  weights = {1, 1, 1, 1};
  analysis.eliminateBadLevels(levels, weights);
  EXPECT_EQ(levels, (std::vector<double>{0, 1, 2, 3}));
  weights = {0, 0, 0, 0};
  analysis.eliminateBadLevels(levels, weights);
  EXPECT_EQ(levels.size(), 4u);
  // A gap so small that the ladder would need more steps than a count
  // holds (or the histogram has rows) leaves the levels alone.
  levels = {0, 1e-200, 1e200};
  weights = {1, 1, 1e-300};
  analysis.eliminateBadLevels(levels, weights);
  EXPECT_EQ(levels, (std::vector<double>{0, 1e-200, 1e200}));
}

// A crossing split by the period boundary (columns 38, 39, 0 and 1 of a
// row) is one peak centred on 39.5, its range folded across the boundary.
TEST_F(cLevels, CrossingAcrossThePeriodBoundary) {
  for (unsigned c : {38u, 39u, 0u, 1u}) cell(c, 5) = 1.0;
  results.resizeForLevels(1);
  analysis.estimateCrossingTimesFixedWidth(5.5, 0);
  ASSERT_EQ(results.crossingTimes.size(), 1u);
  EXPECT_DOUBLE_EQ(results.crossingTimes[0], 39.5);
  ASSERT_EQ(results.crossingJitter[0].size(), 1u);
  EXPECT_DOUBLE_EQ(results.crossingJitter[0][0], std::sqrt((1.5 * 1.5 + 0.5 * 0.5 + 0.5 * 0.5) / 3));
  EXPECT_DOUBLE_EQ(results.crossingTimeMin[0], -1.5);
  EXPECT_DOUBLE_EQ(results.crossingTimeMax[0], 1.5);

  // A row outside the histogram finds nothing.
  analysis.estimateCrossingTimesFixedWidth(-3.0, 0);
  EXPECT_TRUE(results.crossingTimes.empty());
}

TEST_F(cLevels, ATriggerModeKeepsTheFirstTwoCrossings) {
  options.setTriggerMode(2u);
  for (unsigned c : {10u, 11u, 30u, 31u, 50u, 51u}) cell(c, 5) = 1.0;
  results.resizeForLevels(1);
  analysis.estimateCrossingTimes(5.5, 0);
  EXPECT_EQ(results.crossingTimes, (std::vector<double>{10.5, 30.5}));
}

TEST_F(cLevels, StatisticsOfOneColumnOrRow) {
  double mean = 0, sigma = 0, first = 0, last = 0;
  EXPECT_FALSE(analysis.computeVerticalAverageAndSigmaOnInterval(3, 0, 10, mean, sigma, first, last));
  EXPECT_TRUE(std::isnan(mean));
  EXPECT_TRUE(std::isnan(sigma));

  cell(3, 2) = 1.0;
  cell(3, 6) = 1.0;
  ASSERT_TRUE(analysis.computeVerticalAverageAndSigmaOnInterval(3, 10, 0, mean, sigma, first, last));
  EXPECT_EQ(mean, 4.0);
  EXPECT_EQ(sigma, 2.0);
  EXPECT_EQ(first, 2.0);
  EXPECT_EQ(last, 6.0);

  // Columns 78 and 79 are counted one shown range (80 columns) to the left.
  cell(1, 4) = 1.0;
  cell(79, 4) = 1.0;
  ASSERT_TRUE(analysis.computeHorizontalAverageAndSigmaOnInterval(4, 5, 0, 78, 80, mean, sigma, first, last));
  EXPECT_EQ(mean, 0.0);
  EXPECT_EQ(sigma, 1.0);
  EXPECT_EQ(first, 1.0);

  // A band without hits changes no level.
  results.levels = {7.0};
  EXPECT_FALSE(analysis.computeAverageLevelVector({0, 10, 20, 30}, {0, 1, 10}));
  EXPECT_EQ(results.levels, (std::vector<double>{7.0}));
  EXPECT_TRUE(analysis.computeAverageLevelVector({0, 10}, {0, 10}));
  EXPECT_EQ(results.levels, (std::vector<double>{4.0}));
  EXPECT_EQ(results.levelSigmas, (std::vector<double>{std::sqrt(8.0 / 3)}));

  results.crossingAmplitudes = {0.3, 0.7};
  EXPECT_EQ(analysis.computeCurrentCrossingIntervalIndex(0.1), 0);
  EXPECT_EQ(analysis.computeCurrentCrossingIntervalIndex(0.5), 1);
  EXPECT_EQ(analysis.computeCurrentCrossingIntervalIndex(0.9), 2);
  results.crossingAmplitudes.clear();
  EXPECT_EQ(analysis.computeCurrentCrossingIntervalIndex(0.5), 0);

  analysis.computeIntegerOffset(45);
  EXPECT_EQ(analysis.integerOffset, 45 - 40 * 2);
  // A traversal range of no width has no period to fold by.
  options.setTimeInterval(0);
  analysis.computeIntegerOffset(7);
  EXPECT_EQ(analysis.integerOffset, 45 - 40 * 2);
}

}  // namespace
