// The centred moving average of whole curves ("smooth_average") against
// window means computed by numpy, in place and into a copy, on curves of
// every element type built through the data model.
#include "waveform/postprocess/cPostProcessCurveDescriptionUserSmoothing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "tests/waveform/postprocess/curveNumbersTestSupport.h"
#include "tests/waveform/postprocess/curveTestSupport.h"
#include "waveform/postprocess/cPostProcessCurveDescriptionUser.h"

namespace ox3 {
namespace smoothingCurveTest {

using baseExpressionOperator::cOpSmoothAverage;
using test::closeValues;
using test::sameValues;

const double kNaN = std::numeric_limits<double>::quiet_NaN();

// numpy's mean of the window of half-width min(i, n - 1 - i, N) around
// each value; NaN at an undefined centre, the ends as they are.
std::vector<double> windowMeans(const std::vector<double>& v, unsigned halfWidth) {
  return test::pythonValues(
      "import numpy as np\n"
      "nan = float('nan')\n"
      "v = np.array(" + test::pythonList(v) + ")\n"
      "n = len(v)\n"
      "for i in range(n):\n"
      "    h = min(i, n - 1 - i, " + std::to_string(halfWidth) + ")\n"
      "    print(repr(float('nan') if np.isnan(v[i]) else float(v[i]) if i in (0, n - 1) else "
      "float(np.mean(v[i - h:i + h + 1]))))\n");
}

class cSmoothingCurveTest : public ::testing::Test {
 protected:
  std::vector<double> axis(size_t n) {
    std::vector<double> x;
    for (size_t k = 0; k < n; ++k) x.push_back(0.5 * double(k));
    return x;
  }
  // The result of the copying form from a source of sourceKind into a
  // result of resultKind (y as parts in turn for complex kinds).
  test::cCurveValues smoothed(int sourceKind, const std::vector<double>& y, int resultKind, unsigned halfWidth) {
    const bool complex = sourceKind == 31 || sourceKind == 32;
    const unsigned source = curves.addXY("s", sourceKind, axis(complex ? y.size() / 2 : y.size()), y);
    const unsigned result = curves.addXY("r", resultKind, {}, {});
    cPostProcessCurveDescription target = curves.handle(result);
    cOpSmoothAverage op(halfWidth);
    EXPECT_TRUE(user.applyFilterOperatorToSingleCurve(target, curves.handle(source), op));
    return curves.valuesOf(result);
  }
  std::vector<double> smoothed(const std::vector<double>& y, unsigned halfWidth) {
    return smoothed(30, y, 30, halfWidth).y;
  }

  test::cCurveBuilder curves;
  cPostProcessCurveDescriptionUser user;
};

TEST_F(cSmoothingCurveTest, MeansOfCentredWindowsAsNumpy) {
  std::vector<double> values;
  for (int k = 0; k < 40; ++k) values.push_back(1.5 + std::sin(0.37 * k) + 0.01 * k * k);
  values[17] = kNaN;
  for (unsigned halfWidth : {1u, 2u, 3u, 7u, 30u}) {
    EXPECT_TRUE(closeValues(smoothed(values, halfWidth), windowMeans(values, halfWidth), 1e-15)) << halfWidth;
  }
}

TEST_F(cSmoothingCurveTest, WindowsNarrowTowardsTheEnds) {
  EXPECT_TRUE(closeValues(smoothed({1, 2, 3, 4, 10}, 2), {1, 2, 4, 17.0 / 3, 10}, 1e-15));
  EXPECT_TRUE(sameValues(smoothed({1, 2, 3, 4, 5, 6, 7}, 2), {1, 2, 3, 4, 5, 6, 7}));
  EXPECT_TRUE(closeValues(smoothed({1, 4, 9, 16, 25}, 2), {1, 14.0 / 3, 11, 50.0 / 3, 25}, 1e-15));
  EXPECT_TRUE(sameValues(smoothed({0, 3, 0, 3, 0, 3}, 1), {0, 1, 2, 1, 2, 3}));
  // Half-width 10 over 7 values: the middle averages all seven.
  EXPECT_TRUE(closeValues(smoothed({7, 0, 0, 0, 0, 0, 0}, 10), {7, 7.0 / 3, 7.0 / 5, 1, 0, 0, 0}, 1e-15));
  EXPECT_TRUE(sameValues(smoothed({3, 9}, 2), {3, 9}));
  EXPECT_TRUE(sameValues(smoothed({3}, 2), {3}));
  EXPECT_TRUE(smoothed({}, 2).empty());
  // A NaN centre, a NaN inside a window, a NaN end.
  EXPECT_TRUE(sameValues(smoothed({1, 2, kNaN, 4, 5, 6, 7}, 1), {1, kNaN, kNaN, kNaN, 5, 6, 7}));
  EXPECT_TRUE(sameValues(smoothed({kNaN, 2, 3, 4, kNaN}, 1), {kNaN, kNaN, 3, kNaN, kNaN}));
  EXPECT_TRUE(sameValues(smoothed({1, 2, 3, 4}, 0), {1, 2, 3, 4}));
}

TEST_F(cSmoothingCurveTest, ElementTypesOfTheCopyingForm) {
  EXPECT_TRUE(sameValues(smoothed(32, {1, 1, 2, 0, 3, -1}, 32, 1).y, {1, 1, 2, 0, 3, -1}));
  // An undefined value in a window makes both parts of its mean undefined.
  EXPECT_TRUE(sameValues(smoothed(32, {1, 1, kNaN, 0, 3, -1, 5, 5}, 32, 1).y, {1, 1, kNaN, kNaN, kNaN, kNaN, 5, 5}));
  // Single precision is widened; a real source gives imaginary parts 0.
  const std::vector<double> floats = {0.1, 0.7, 0.2, 0.9, 0.4};
  const std::vector<double> expected = test::pythonValues(
      "import numpy as np\n"
      "v = np.array(" + test::pythonList(floats) + ", dtype=np.float32).astype(np.float64)\n"
      "print(repr(v[0]), repr(np.mean(v[0:3])), repr(np.mean(v[0:5])), repr(np.mean(v[2:5])), repr(v[4]))\n");
  EXPECT_TRUE(closeValues(smoothed(29, floats, 30, 2).y, expected, 1e-15));
  const test::cCurveValues complexFromFloat = smoothed(29, floats, 32, 2);
  ASSERT_EQ(complexFromFloat.y.size(), 10u);
  for (size_t k = 0; k < 5; ++k) {
    EXPECT_NEAR(complexFromFloat.y[2 * k], expected[k], 1e-15) << k;
    EXPECT_EQ(complexFromFloat.y[2 * k + 1], 0) << k;
  }
  EXPECT_TRUE(closeValues(smoothed(31, {0.5, 1, 1.5, 2, 2.5, 3}, 32, 1).y, {0.5, 1, 1.5, 2, 2.5, 3}, 0));
  EXPECT_TRUE(sameValues(smoothed(30, {1, 2, 6}, 32, 1).y, {1, 0, 3, 0, 6, 0}));
  // The x values are the source's.
  EXPECT_TRUE(sameValues(smoothed(29, floats, 30, 2).x, {0, 0.5, 1, 1.5, 2}));

  // A complex source has no real result; a missing source empties the
  // result, a missing result changes nothing.
  const unsigned complex = curves.addXY("z", 32, {0, 1}, {1, 1, 2, 2});
  const unsigned result = curves.addXY("r", 30, {0}, {1});
  cPostProcessCurveDescription target = curves.handle(result);
  cOpSmoothAverage op(1);
  EXPECT_FALSE(user.applyFilterOperatorToSingleCurve(target, curves.handle(complex), op));
  EXPECT_EQ(curves.section->mVariables[result].size(), 0u);
  EXPECT_FALSE(user.applyFilterOperatorToSingleCurve(target, cPostProcessCurveDescription(), op));
  EXPECT_EQ(curves.section->mVariables[result].size(), 0u);
  cPostProcessCurveDescription none;
  EXPECT_FALSE(user.applyFilterOperatorToSingleCurve(none, curves.handle(complex), op));
}

TEST_F(cSmoothingCurveTest, ACutOfASweepMatrixIsSmoothedAlongItsOwnValues) {
  // b runs fastest: the cut at b = 1 holds every third value.
  curves.addSweep("a", 18, {10, 20, 30, 40});
  curves.addSweep("b", 18, {1, 2, 3});
  const unsigned matrix = curves.addDense("m", 18, {0, 1, 0, 0, 4, 0, 0, 16, 0, 0, 64, 0});
  cPostProcessCurveDescription cut = curves.handle(matrix);
  cut.initForSweepMatrix({1, 0}, {0, 1});
  const unsigned result = curves.addXY("r", 30, {}, {});
  cPostProcessCurveDescription target = curves.handle(result);
  cOpSmoothAverage op(1);
  ASSERT_TRUE(user.applyFilterOperatorToSingleCurve(target, cut, op));
  EXPECT_TRUE(sameValues(curves.valuesOf(result).x, {10, 20, 30, 40}));
  EXPECT_TRUE(sameValues(curves.valuesOf(result).y, {1, 7, 28, 64}));
}

TEST_F(cSmoothingCurveTest, InPlaceAsFromACopyOfTheValues) {
  std::vector<double> values;
  for (int k = 0; k < 25; ++k) values.push_back(std::cos(0.9 * k) * k);
  const std::vector<double> copy = smoothed(values, 2);
  const unsigned curve = curves.addXY("c", 30, axis(values.size()), values);
  cPostProcessCurveDescription handle = curves.handle(curve);
  cOpSmoothAverage op(2);
  ASSERT_TRUE(user.applyFilterOperatorToSingleCurve(handle, op));
  EXPECT_TRUE(sameValues(curves.valuesOf(curve).y, copy));
  EXPECT_TRUE(sameValues(curves.valuesOf(curve).x, axis(values.size())));

  const unsigned complex = curves.addXY("z", 32, {0, 1, 2}, {1, 1, 2, 0, 6, -4});
  handle = curves.handle(complex);
  ASSERT_TRUE(user.applyFilterOperatorToSingleCurve(handle, op));
  EXPECT_TRUE(sameValues(curves.valuesOf(complex).y, {1, 1, 3, -1, 6, -4}));

  // Single precision is not smoothed in place: the curve ends empty.
  for (int kind : {29, 31}) {
    const unsigned single = curves.addXY("f", kind, {0, 1}, {1, 2, 3, 4});
    handle = curves.handle(single);
    EXPECT_FALSE(user.applyFilterOperatorToSingleCurve(handle, op)) << kind;
    EXPECT_EQ(curves.section->mVariables[single].size(), 0u) << kind;
  }
  cPostProcessCurveDescription none;
  EXPECT_FALSE(user.applyFilterOperatorToSingleCurve(none, op));
}

}  // namespace smoothingCurveTest
}  // namespace ox3
