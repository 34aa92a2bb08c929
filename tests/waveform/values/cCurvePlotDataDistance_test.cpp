#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "tests/waveform/values/valuesTestSupport.h"
#include "waveform/values/cCurvePlotData.h"

namespace {

using namespace ox3;
using namespace ox3::derivedCurveFunction;

using ox3::test::emptyPlotData;

struct cLevelResult {
  bool answered;
  double distance, x;
  unsigned index;
};

cLevelResult level(const std::vector<double>& xs, const std::vector<double>& ys, double xTarget, double yTarget,
                   value_monotony_type monotony, bool endPointsOnly = false, unsigned hint = 0,
                   double window = 10) {
  cLevelResult r{false, -1, -1, hint};
  r.answered = emptyPlotData.findClosestXValueForGivenY(xs.data(), ys.data(), xTarget, yTarget, r.index, r.distance, r.x,
                                                 conversion_undefined, window, endPointsOnly, false, 0.0, 0, 1,
                                                 unsigned(xs.size()), monotony);
  return r;
}

TEST(cCurvePlotDataDistanceTest, LevelSearchFindsTheCrossingNearestAlongX) {
  for (value_monotony_type monotony : {monotony_strictly_increasing, monotony_none}) {
    cLevelResult r = level({0, 1, 2}, {0, 2, 0}, 1.4, 1, monotony);
    EXPECT_TRUE(r.answered);
    EXPECT_DOUBLE_EQ(r.x, 1.5);
    EXPECT_NEAR(r.distance, 0.1, 1e-12);
    // A flat segment on the level gives its middle.
    r = level({0, 2}, {1, 1}, 0, 1, monotony);
    EXPECT_EQ(r.x, 1.0);
    // A level met at a sample: both segments give x 1, the first one wins.
    r = level({0, 1, 2}, {0, 1, 0}, 3, 1, monotony);
    EXPECT_EQ(r.x, 1.0);
    if (monotony == monotony_none) {
      EXPECT_EQ(r.index, 0u);
    }
    // Only samples on the level count with endPointsOnly.
    r = level({0, 1, 2}, {0, 2, 0}, 1.4, 1, monotony, true);
    EXPECT_EQ(r.distance, 1e300);
    EXPECT_EQ(r.x, -1.0);
    r = level({0, 1, 2}, {0, 2, 0}, 1.4, 2, monotony, true);
    EXPECT_EQ(r.x, 1.0);
  }
  // Falling x mirrors the scan.
  const cLevelResult down = level({2, 1, 0}, {0, 2, 0}, 1.4, 1, monotony_strictly_decreasing);
  EXPECT_DOUBLE_EQ(down.x, 1.5);
}

TEST(cCurvePlotDataDistanceTest, GapsCountAndFailures) {
  // A valid sample between two gaps is a point, never part of a segment.
  cLevelResult r = level({0, 1, 2, 3}, {NAN, 5, NAN, 0}, 0, 2.5, monotony_strictly_increasing);
  EXPECT_EQ(r.distance, 1e300);
  r = level({0, 1, 2, 3}, {NAN, 5, NAN, 0}, 0, 5, monotony_strictly_increasing);
  EXPECT_EQ(r.x, 1.0);
  // One sample: only its exact level.
  EXPECT_EQ(level({4}, {3}, 0, 3, monotony_strictly_increasing).x, 4.0);
  EXPECT_EQ(level({4}, {3}, 0, 2, monotony_none).distance, 1e300);
  // Unsupported monotony and no samples: false with nothing touched.
  r = level({0, 1}, {0, 1}, 0, 0.5, monotony_both);
  EXPECT_FALSE(r.answered);
  EXPECT_EQ(r.distance, -1.0);
  EXPECT_FALSE(level({0, 1}, {0, 1}, 0, 0.5, value_monotony_type(8)).answered);
  EXPECT_FALSE(level({}, {}, 0, 0.5, monotony_none).answered);
  // A hint past the end is lowered; the None scan keeps it when nothing wins.
  r = level({0, 1, 2, 3, 4}, {0, 0, 0, 0, 0}, 2, 7, monotony_none, false, 7);
  EXPECT_EQ(r.index, 4u);
  EXPECT_EQ(r.distance, 1e300);
}

TEST(cCurvePlotDataDistanceTest, MonotoneScanStaysInsideTheWindow) {
  // Crossings of the level 0.5 at every half point; the window keeps the
  // scan near x 500 and the hint follows it.
  std::vector<double> xs, ys;
  for (int i = 0; i < 1000; ++i) xs.push_back(i), ys.push_back(i % 2);
  cLevelResult r = level(xs, ys, 500.2, 0.5, monotony_strictly_increasing, false, 0, 3);
  EXPECT_DOUBLE_EQ(r.x, 500.5);
  EXPECT_LE(r.index, 504u);
  EXPECT_GE(r.index, 502u);
  // Outside the window nothing is found.
  r = level({0, 1, 2, 30, 31}, {0, 1, 0, 0, 0}, 30, 0.5, monotony_strictly_increasing, false, 0, 2);
  EXPECT_EQ(r.distance, 1e300);
}

TEST(cCurvePlotDataDistanceTest, PickingMeasuresInTheScaledPlane) {
  double distance = 0, x = 0, y = 0;
  distance = 1e300;
  EXPECT_TRUE(cCurvePlotData::computePointToLineDistance(1, 1, 0, 0, 2, 0, distance, x, y));
  EXPECT_EQ(distance, 1.0);
  EXPECT_EQ(x, 1.0);
  EXPECT_EQ(y, 0.0);
  distance = 1e300;
  cCurvePlotData::computePointToLineDistance(1, 1, 0, 0, 0, 2, distance, x, y);
  EXPECT_EQ(x, 0.0);
  EXPECT_EQ(distance, 1.0);
  // Beyond an end: the end itself.
  distance = 1e300;
  cCurvePlotData::computePointToLineDistance(5, 4, 0, 0, 2, 0, distance, x, y);
  EXPECT_EQ(distance, 5.0);
  EXPECT_EQ(x, 2.0);
  // A segment of no length is never a candidate.
  distance = 1e300;
  EXPECT_FALSE(cCurvePlotData::computePointToLineDistance(1, 1, 3, 3, 3, 3, distance, x, y));

  // Through the dispatcher with a y scale of 10 and complex values shown as
  // magnitude, against python's own point-to-segment distance.
  const std::vector<double> xs{0, 1, 2, 3};
  const std::vector<double_complex> zs{{0, 0}, {3, 4}, {0, 1}, {NAN, 0}};
  for (value_monotony_type monotony : {monotony_strictly_increasing, monotony_none}) {
    unsigned index = 0;
    double yr = 0;
    distance = 0;
    ASSERT_TRUE(emptyPlotData.computeDistanceToValue(xs.data(), zs.data(), 1.6, 0.35, index, distance, x, yr,
                                              conversion_magnitude, 10.0, 5.0, false, false, 0.0, 0, 1, 4, monotony));
    const std::vector<double> reference = ox3::test::pythonNumbers(
        "import math\n"
        "def seg(p,a,b):\n"
        "  dx,dy=b[0]-a[0],b[1]-a[1]\n"
        "  t=max(0,min(1,((p[0]-a[0])*dx+(p[1]-a[1])*dy)/(dx*dx+dy*dy)))\n"
        "  q=(a[0]+t*dx,a[1]+t*dy)\n"
        "  return (math.dist(p,q),q[0],q[1])\n"
        "p=(1.6,3.5)\n"
        "pts=[(0,0),(1,50),(2,10)]\n"
        "print(*min(seg(p,pts[i],pts[i+1]) for i in range(2)))\n");
    ASSERT_EQ(reference.size(), 3u);
    EXPECT_NEAR(distance, reference[0], 1e-9);
    EXPECT_NEAR(x, reference[1], 1e-9);
    EXPECT_NEAR(yr, reference[2], 1e-9);
  }
}

TEST(cCurvePlotDataDistanceTest, LogarithmicAxisUsesDecades) {
  // x 0 counts as logMinimum 1e-100: log -100.
  const std::vector<double> xs{0, 10, 100};
  const std::vector<float> ys{1, 2, 3};
  unsigned index = 0;
  double distance = 0, x = 0, y = 0;
  ASSERT_TRUE(emptyPlotData.computeDistanceToValue(xs.data(), ys.data(), 1e-100, 1.0, index, distance, x, y,
                                            conversion_undefined, 1.0, 200.0, true, true, 1e-100, 0, 1, 3,
                                            monotony_strictly_increasing));
  EXPECT_EQ(x, -100.0);
  EXPECT_EQ(distance, 0.0);
  // The level 2.5 is crossed halfway between the decades 1 and 2.
  float fx[] = {1, 10, 100};
  index = 0;
  ASSERT_TRUE(emptyPlotData.findClosestXValueForGivenY(fx, ys.data(), 30.0, 2.5, index, distance, x, conversion_undefined,
                                                1.0, false, true, 1e-100, 0, 1, 3, monotony_increasing));
  EXPECT_DOUBLE_EQ(x, 1.5);
}

}  // namespace
