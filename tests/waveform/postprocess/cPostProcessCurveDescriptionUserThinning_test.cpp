// Thinning x/y curves within a tolerance, linearly and in log10 x, with
// forced x values, on curves built through the data model.
#include "waveform/postprocess/cPostProcessCurveDescriptionUser.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "tests/waveform/postprocess/curveTestSupport.h"

namespace ox3 {
namespace thinningCurveTest {

using test::sameValues;

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

class cThinningCurveTest : public ::testing::Test {
 protected:
  static std::vector<double> axis(size_t n) {
    std::vector<double> x;
    for (size_t k = 0; k < n; ++k) x.push_back(double(k));
    return x;
  }
  // The x values kept of a curve of that kind (x 0, 1, 2 … unless given).
  std::vector<double> kept(const std::vector<double>& y, double tolerance, const std::vector<double>& forced = {},
                           bool logarithmic = false, std::vector<double> x = {}, int kind = 30) {
    if (x.empty()) x = axis(kind == 32 ? y.size() / 2 : y.size());
    const unsigned curve = curves.addXY("c", kind, x, y);
    cPostProcessCurveDescription handle = curves.handle(curve);
    const bool done = logarithmic ? user.reduceNumberOfPointsLogX(handle, tolerance, forced)
                                  : user.reduceNumberOfPoints(handle, tolerance, forced);
    EXPECT_TRUE(done);
    last = curves.valuesOf(curve);
    return last.x;
  }

  test::cCurveBuilder curves;
  cPostProcessCurveDescriptionUser user;
  test::cCurveValues last;
};

TEST_F(cThinningCurveTest, PointsOnTheLineGo) {
  EXPECT_TRUE(sameValues(kept({0, 1, 2, 3, 4}, 0), {0, 4}));
  EXPECT_TRUE(sameValues(last.y, {0, 4}));
  EXPECT_TRUE(sameValues(kept({0, 0, 0, 5, 0, 0, 0}, 1), {0, 2, 3, 4, 6}));
  EXPECT_TRUE(sameValues(last.y, {0, 0, 5, 0, 0}));
  // Within the tolerance a bump goes; the band is strictly wider to keep.
  EXPECT_TRUE(sameValues(kept({0, 0, 0, 1, 0, 0, 0}, 1), {0, 6}));
  EXPECT_TRUE(sameValues(kept({0, 0, 0, 1, 0, 0, 0}, 0.99), {0, 2, 3, 4, 6}));
  EXPECT_TRUE(sameValues(kept({3, 7}, 0), {0, 1}));
  EXPECT_TRUE(sameValues(kept({3}, 0), {0}));
  // Two points on one x: the reference is their mean.
  EXPECT_TRUE(sameValues(kept({0, 2, 1, 1}, 0.1, {}, false, {0, 0, 1, 2}), {0, 2}));
}

TEST_F(cThinningCurveTest, UndefinedValuesKeepTheirNeighbours) {
  EXPECT_TRUE(sameValues(kept({0, 0, 0, kNaN, kNaN, 0, 0, 0}, 1), {0, 2, 3, 4, 5, 7}));
  EXPECT_TRUE(sameValues(last.y, {0, 0, kNaN, kNaN, 0, 0}));
  // A single undefined value: the line through it describes nothing, so the
  // points after it are thinned again and the spike stays.
  EXPECT_TRUE(sameValues(kept({0, 0, 0, kNaN, 0, 5, 0}, 1), {0, 2, 3, 4, 5, 6}));
  EXPECT_TRUE(sameValues(last.y, {0, 0, kNaN, 0, 5, 0}));
  EXPECT_TRUE(sameValues(kept({0, kNaN, 0, 0, 0, 0}, 1), {0, 1, 2, 5}));
  EXPECT_TRUE(sameValues(kept({0, 0, kInf, 0, 0, 0, 3}, 1), {0, 1, 2, 3, 5, 6}));
  // Leading undefined values: the first usable point comes first; with only
  // the last one usable nothing is left.
  EXPECT_TRUE(sameValues(kept({kNaN, kNaN, 1, 1, 1}, 0), {2, 4}));
  EXPECT_TRUE(sameValues(kept({kNaN, kNaN, kNaN, 1}, 0), {}));
  // An undefined last point goes.
  EXPECT_TRUE(sameValues(kept({0, 1, 2, kNaN}, 0), {0, 2}));
}

TEST_F(cThinningCurveTest, ForcedXValuesStayInTheirOrder) {
  const std::vector<double> line = {0, 1, 2, 3, 4};
  EXPECT_TRUE(sameValues(kept(line, 0.1, {2}), {0, 2, 4}));
  EXPECT_TRUE(sameValues(kept(line, 0.1, {1, 3}), {0, 1, 3, 4}));
  // A value that matches no candidate, the first point's x, or a value out
  // of order ends the list.
  EXPECT_TRUE(sameValues(kept(line, 0.1, {2.5, 3}), {0, 4}));
  EXPECT_TRUE(sameValues(kept(line, 0.1, {0, 2}), {0, 4}));
  EXPECT_TRUE(sameValues(kept(line, 0.1, {3, 2}), {0, 3, 4}));
  EXPECT_TRUE(sameValues(kept(line, 0.1, {1000}, true, {1, 10, 100, 1000, 10000}), {1, 1000, 10000}));
}

TEST_F(cThinningCurveTest, LogarithmicAxesAreStraightInLog10) {
  const std::vector<double> decades = {1, 10, 100, 1000, 10000};
  EXPECT_TRUE(sameValues(kept({0, 1, 2, 3, 4}, 0.01, {}, true, decades), {1, 10000}));
  EXPECT_TRUE(sameValues(kept({0, 1, 2, 3, 4}, 0.01, {}, false, decades), {1, 10, 100, 1000, 10000}));
  // x at or below 1e-100 counts as 1e-100: here the two first points share
  // one log, so the reference is their mean.
  EXPECT_TRUE(sameValues(kept({0, 2, 1}, 0.5, {}, true, {0, 1e-200, 1}), {0, 1}));
  // The last point stays whatever its value; an undefined middle point goes.
  EXPECT_TRUE(sameValues(kept({0, 1, kNaN, 3, kNaN}, 0.01, {}, true, decades), {1, 10000}));
  EXPECT_TRUE(sameValues(last.y, {0, kNaN}));
  // An undefined first value: the line through it counts as wide, thinning
  // resumes after it.
  EXPECT_TRUE(sameValues(kept({kNaN, 1, 2, 3, 4}, 0.01, {}, true, decades), {1, 10, 10000}));
}

TEST_F(cThinningCurveTest, ComplexCurvesByTheWidthOfBothBands) {
  // Each part deviates by 0.8, together by 1.13: wide; one part alone is
  // not.
  EXPECT_TRUE(sameValues(kept({0, 0, 0, 0, 0.8, 0.8, 0, 0, 0, 0}, 1, {}, false, {}, 32), {0, 1, 2, 3, 4}));
  EXPECT_TRUE(sameValues(kept({0, 0, 0, 0, 0.8, 0, 0, 0, 0, 0}, 1, {}, false, {}, 32), {0, 4}));
  EXPECT_TRUE(sameValues(kept({0, 0, 0, 0, kNaN, 1, 0, 0, 0, 0, 0, 0}, 1, {}, false, {}, 32), {0, 1, 2, 3, 5}));
}

TEST_F(cThinningCurveTest, OnlyDoubleXYCurvesAreThinned) {
  for (int kind : {29, 31}) {
    const unsigned single = curves.addXY("f", kind, {0, 1, 2}, {0, 0, 0, 0, 0, 0});
    cPostProcessCurveDescription handle = curves.handle(single);
    EXPECT_FALSE(user.reduceNumberOfPoints(handle, 1)) << kind;
    EXPECT_FALSE(user.reduceNumberOfPointsLogX(handle, 1, {})) << kind;
    EXPECT_EQ(curves.section->mVariables[single].size(), 3u) << kind;
  }
  curves.addSweep("t", 18, {0, 1, 2});
  const unsigned dense = curves.addDense("d", 18, {0, 0, 0});
  cPostProcessCurveDescription handle = curves.handle(dense);
  EXPECT_FALSE(user.reduceNumberOfPoints(handle, 1));
  EXPECT_EQ(curves.section->mVariables[dense].size(), 3u);
  cPostProcessCurveDescription none;
  EXPECT_FALSE(user.reduceNumberOfPoints(none, 1));
}

}  // namespace thinningCurveTest
}  // namespace ox3
