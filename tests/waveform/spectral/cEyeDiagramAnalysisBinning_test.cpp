#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <numeric>
#include <vector>

#include "waveform/spectral/cEyeDiagramAnalysis.h"

namespace {

using namespace ox3;

// A 10 × 10 histogram of unit cells from (0, 0).
struct cBinning : ::testing::Test {
  cBinning() {
    options.setNumberOfBinsX(10);
    options.setNumberOfBinsY(10);
    results.binningVector.assign(100, 0.0);
  }
  double cell(unsigned column, unsigned row) const { return results.binningVector[row * 10 + column]; }
  double total() const { return std::accumulate(results.binningVector.begin(), results.binningVector.end(), 0.0); }
  // Draws one segment and answers whether it stopped the section.
  bool draw(double x1, double y1, double x2, double y2) {
    bool stop = false;
    analysis.plotLineToBinningVector(x1, y1, x2, y2, stop);
    return stop;
  }

  cEyeDiagramAnalysisOptions options;
  cEyeDiagramCurveData results;
  cEyeDiagramAnalysis analysis{options, results};
};

TEST_F(cBinning, SegmentsAddTheirLengthPerCell) {
  draw(0.5, 2.2, 3.5, 2.2);
  EXPECT_DOUBLE_EQ(cell(0, 2), 0.5);
  EXPECT_DOUBLE_EQ(cell(1, 2), 1.0);
  EXPECT_DOUBLE_EQ(cell(2, 2), 1.0);
  EXPECT_DOUBLE_EQ(cell(3, 2), 0.5);
  EXPECT_DOUBLE_EQ(total(), 3.0);

  results.binningVector.assign(100, 0.0);
  draw(4.2, 4.3, 4.7, 4.6);
  EXPECT_NEAR(cell(4, 4), 0.5, 1e-12);
  EXPECT_NEAR(total(), 0.5, 1e-12);
  draw(0.5, 0.5, 0.5, 0.5);
  EXPECT_NEAR(total(), 0.5, 1e-12);

  // A vertical segment along rows, a steep one by the y-direction drawer.
  results.binningVector.assign(100, 0.0);
  draw(6.5, 1.5, 6.5, 4.5);
  EXPECT_DOUBLE_EQ(cell(6, 1), 0.5);
  EXPECT_DOUBLE_EQ(cell(6, 2), 1.0);
  EXPECT_DOUBLE_EQ(cell(6, 4), 0.5);
  results.binningVector.assign(100, 0.0);
  draw(1.5, 0.5, 2.5, 4.5);
  EXPECT_DOUBLE_EQ(cell(1, 0), 0.5);
  EXPECT_DOUBLE_EQ(cell(1, 1), 1.0);
  EXPECT_DOUBLE_EQ(cell(2, 3), 1.0);
  EXPECT_DOUBLE_EQ(cell(2, 4), 0.5);
  EXPECT_DOUBLE_EQ(total(), 4.0);
}

TEST_F(cBinning, TheRightEdgeStopsTheNegativeSideSkips) {
  EXPECT_TRUE(draw(7.5, 2.5, 12.5, 2.5));
  EXPECT_DOUBLE_EQ(cell(7, 2), 0.5);
  EXPECT_DOUBLE_EQ(cell(9, 2), 1.0);
  EXPECT_DOUBLE_EQ(total(), 2.5);
  results.binningVector.assign(100, 0.0);
  EXPECT_FALSE(draw(7.5, -1.5, 12.5, -1.5));
  EXPECT_EQ(total(), 0.0);
  // Truncation toward zero: −0.5 is row 0, −1.5 row −1.
  EXPECT_FALSE(draw(1.5, -0.5, 2.5, -0.5));
  EXPECT_DOUBLE_EQ(cell(1, 0), 0.5);
  // A short histogram drops the rows beyond it.
  results.binningVector.assign(30, 0.0);
  EXPECT_FALSE(draw(0.5, 5.5, 3.5, 5.5));
  EXPECT_EQ(total(), 0.0);
}

// Glitches far outside the histogram: the coordinates are limited to one
// cell beyond it before they are converted, so the segment costs no more
// than the histogram's width and the cells inside get what the segment
// gives them; non-finite ends draw nothing.
TEST_F(cBinning, FarOutsideCostsNoMoreThanTheHistogram) {
  const auto started = std::chrono::steady_clock::now();
  EXPECT_FALSE(draw(5.5, 2.5, 5.5, 2.1e9));
  EXPECT_DOUBLE_EQ(cell(5, 2), 0.5);
  for (unsigned r = 3; r < 10; ++r) EXPECT_DOUBLE_EQ(cell(5, r), 1.0) << r;
  EXPECT_DOUBLE_EQ(total(), 7.5);

  results.binningVector.assign(100, 0.0);
  EXPECT_FALSE(draw(-2.1e9, 3.5, 4.5, 3.5));
  for (unsigned c = 0; c < 4; ++c) EXPECT_DOUBLE_EQ(cell(c, 3), 1.0) << c;
  EXPECT_DOUBLE_EQ(cell(4, 3), 0.5);

  // A flat line from far left: the rows of the columns drawn are those of
  // the line there.
  results.binningVector.assign(100, 0.0);
  const double x1 = -1e6, y1 = 0.5, x2 = 9.5, y2 = 9.5;
  const double slope = (y2 - y1) / (x2 - x1);
  EXPECT_FALSE(draw(x1, y1, x2, y2));
  for (unsigned c = 0; c < 9; ++c) {
    const unsigned r = unsigned(y1 + slope * (c + 1e6));
    EXPECT_DOUBLE_EQ(cell(c, r), 1.0) << c;
  }

  results.binningVector.assign(100, 0.0);
  for (double far : {1e12, -1e12, 1e300, -1e300, double(INFINITY), -double(INFINITY), std::nan("")}) {
    draw(far, 1.5, 4.5, 4.5);
    draw(4.5, far, 4.5, 1.5);
    draw(2.5, 2.5, far, far);
  }
  // Only the finite ones drew, and nothing outside the first row ranges.
  EXPECT_GT(total(), 0.0);
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(2));

  // Rows far beyond a huge histogram do not wrap into a cell: 64-bit
  // indices.
  options.setNumberOfBinsX(65536);
  options.setNumberOfBinsY(70000);
  results.binningVector.assign(16, 0.0);
  bool stop = false;
  analysis.plotPointToBinningVector(3, 65536, 1.0, stop);
  EXPECT_EQ(std::accumulate(results.binningVector.begin(), results.binningVector.end(), 0.0), 0.0);
}

TEST_F(cBinning, SectionsOfACurve) {
  EXPECT_EQ(analysis.minX, 0);
  const std::vector<double> x = {0, 1, 2, 3, 4, 5, 6, 7, 8};
  const std::vector<float> y = {1.5, 1.5, 1.5, 1.5, 1.5, 1.5, 1.5, 1.5, 1.5};
  options.setNumberShownIntervals(2.0);
  options.setTriggerMode(1u);
  results.setCurrentCurveIndex(0);
  // Sections of two points each start at 0, 2, 4, 6; the end marker at 8.
  results.curves[0].sections = {{0, 0.0}, {2, 2.0}, {4, 4.0}, {6, 6.0}, {8, 8.0}};
  ASSERT_TRUE(analysis.computeBinning(x.data(), y.data(), 1, 9));
  // Each trace runs two sections: from the point before its start to the
  // first point of the section two on, shifted to begin at 0; the last
  // sections run to the end marker.
  const double traces[] = {4, 3, 3, 2, 0, 0};
  for (unsigned c = 0; c < 6; ++c) EXPECT_DOUBLE_EQ(cell(c, 1), traces[c]) << c;

  options.setNumberOfBinsX(0);
  EXPECT_FALSE(analysis.computeBinning(x.data(), y.data(), 1, 9));
  options.setNumberOfBinsX(10);
  results.curves[0].sections.clear();
  EXPECT_TRUE(analysis.computeBinning(x.data(), y.data(), 1, 9));
}

}  // namespace
