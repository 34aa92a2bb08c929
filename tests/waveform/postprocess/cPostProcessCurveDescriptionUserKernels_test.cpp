// The two element kernels on raw arrays: pairing by position on a shared
// grid, and interpolation of both operands at the result's x values, with
// np.interp as the reference.
#include "waveform/postprocess/cPostProcessCurveDescriptionUser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "tests/support/oxTestPython.h"
#include "tests/waveform/postprocess/curveTestSupport.h"
#include "waveform/operators/baseExpressionArithmeticOperators.h"
#include "waveform/operators/baseExpressionComparisonOperators.h"

namespace ox3 {
namespace curveKernelsTest {

namespace op = baseExpressionOperator;
using test::sameValues;
using monotony = derivedCurveFunction::value_monotony_type;

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();
const monotony kUp = derivedCurveFunction::monotony_strictly_increasing;
const monotony kDown = derivedCurveFunction::monotony_strictly_decreasing;

class cCurveKernelsTest : public ::testing::Test {
 protected:
  // The merge kernel on real double operands at the result x values.
  template <class Op>
  std::vector<double> merged(const std::vector<double>& x, const std::vector<double>& x1,
                             const std::vector<double>& y1, const std::vector<double>& x2,
                             const std::vector<double>& y2, monotony m1 = kUp, monotony m2 = kUp) {
    std::vector<double> y(x.size(), -7.0);
    Op op;
    user.applyOperatorToTwoCurvesImpl<Op, double, double, double, double, double, double>(
        x.data(), y.data(), unsigned(x.size()), x1.data(), y1.data(), 1, unsigned(x1.size()), x2.data(), y2.data(),
        1, unsigned(x2.size()), op, m1, m2);
    return y;
  }
  // One operand's interpolated values: the second operand is 0 everywhere.
  std::vector<double> operandAt(const std::vector<double>& x, const std::vector<double>& xs,
                                const std::vector<double>& ys, monotony m = kUp) {
    return merged<op::cOpPlus>(x, xs, ys, {0}, {0}, m);
  }

  cPostProcessCurveDescriptionUser user;
};

TEST_F(cCurveKernelsTest, SharedGridPairsPointsInIncreasingX) {
  const std::vector<double> x1 = {3, 2, 1}, y1 = {30, kNaN, 10};
  const std::vector<float> y2 = {1, 99, 2, 99, 3, 99};
  std::vector<double> rx(3, -1), ry(3, -1);
  op::cOpMinus minus;
  // The first operand decreasing: its last point first. The second read
  // with stride 2 from its first point.
  user.applyOperatorToTwoCurvesImpl<op::cOpMinus, double, double, double, double, float>(
      rx.data(), ry.data(), 3, x1.data(), y1.data(), 1, y2.data(), 2, minus, kDown, kUp);
  EXPECT_TRUE(sameValues(rx, {1, 2, 3}));
  EXPECT_TRUE(sameValues(ry, {9, kNaN, 27}));
  // Both backwards, the second through its stride from its last point;
  // constant and not monotone count as backwards.
  for (monotony m : {kDown, derivedCurveFunction::monotony_constant, derivedCurveFunction::monotony_none}) {
    user.applyOperatorToTwoCurvesImpl<op::cOpMinus, double, double, double, double, float>(
        rx.data(), ry.data(), 3, x1.data(), y1.data(), 1, y2.data(), 2, minus, m, m);
    EXPECT_TRUE(sameValues(ry, {7, kNaN, 29})) << m;
  }
  // n = 0 writes nothing.
  user.applyOperatorToTwoCurvesImpl<op::cOpMinus, double, double, double, double, float>(
      rx.data(), ry.data(), 0, x1.data(), y1.data(), 1, y2.data(), 2, minus, kUp, kUp);
  EXPECT_TRUE(sameValues(rx, {1, 2, 3}));

  // A complex first operand minus a real second keeps its imaginary part;
  // NaN in one part gives NaN in both.
  const std::vector<double_complex> z = {{1, 5}, {2, kNaN}};
  const std::vector<double> r = {0.5, 0.5};
  std::vector<double_complex> rz(2);
  user.applyOperatorToTwoCurvesImpl<op::cOpMinus, double, double_complex, double, double_complex, double>(
      rx.data(), rz.data(), 2, x1.data(), z.data(), 1, r.data(), 1, minus, kUp, kUp);
  EXPECT_TRUE(sameValues({rz[0].re, rz[0].im, rz[1].re, rz[1].im}, {0.5, 5, kNaN, kNaN}));
}

// Long curves take the loop that stores around the caches: every element,
// whatever the alignment of the result arrays.
TEST_F(cCurveKernelsTest, SharedGridOfLongCurves) {
  const unsigned n = (1u << 20) + 3;
  std::vector<double> x(n), a(n), rx(n + 1), ry(n + 1);
  std::vector<float> b(n);
  for (unsigned i = 0; i < n; ++i) {
    x[i] = 0.5 * i;
    a[i] = i % 1000 == 7 ? kNaN : double(i);
    b[i] = float(i % 3);
  }
  op::cOpMinus minus;
  for (unsigned xShift : {0u, 1u}) {
    for (unsigned yShift : {0u, 1u}) {
      std::fill(rx.begin(), rx.end(), -1.0);
      std::fill(ry.begin(), ry.end(), -1.0);
      user.applyOperatorToTwoCurvesImpl<op::cOpMinus, double, double, double, double, float>(
          rx.data() + xShift, ry.data() + yShift, n, x.data(), a.data(), 1, b.data(), 1, minus, kUp, kUp);
      unsigned wrong = 0;
      for (unsigned i = 0; i < n; ++i) {
        const double want = i % 1000 == 7 ? kNaN : double(i) - double(i % 3);
        if (rx[i + xShift] != x[i] || !(ry[i + yShift] == want || (std::isnan(want) && std::isnan(ry[i + yShift])))) {
          ++wrong;
        }
      }
      EXPECT_EQ(wrong, 0u) << xShift << " " << yShift;
      EXPECT_EQ(rx[xShift == 0 ? n : 0], -1.0);
      EXPECT_EQ(ry[yShift == 0 ? n : 0], -1.0);
    }
  }
}

TEST_F(cCurveKernelsTest, MergeInterpolatesEachOperandAtTheResultX) {
  // First 0, 1, 2 -> 10, 20, 30; second 0, 2 -> 1, 3.
  EXPECT_TRUE(sameValues(merged<op::cOpMinus>({0, 0.5, 1, 1.5, 2}, {0, 1, 2}, {10, 20, 30}, {0, 2}, {1, 3}),
                         {9, 13.5, 18, 22.5, 27}));
  // Its first value below its first x, its last segment extended beyond.
  EXPECT_TRUE(sameValues(operandAt({0, 1.5, 4}, {1, 2}, {10, 20}), {10, 15, 40}));
  EXPECT_TRUE(sameValues(operandAt({-1, 0.5, 5}, {0, 1, 2}, {0, 10, 20}), {0, 5, 50}));
  EXPECT_TRUE(sameValues(operandAt({-3, 0, 8}, {2}, {7}), {7, 7, 7}));
  // A repeated x: the later point counts; repeated last, the mean.
  EXPECT_TRUE(sameValues(operandAt({0.5, 1, 1.5}, {0, 1, 1, 2}, {0, 10, 20, 30}), {5, 20, 25}));
  EXPECT_TRUE(sameValues(operandAt({1, 2}, {0, 1, 1}, {0, 10, 20}), {15, 15}));
  EXPECT_TRUE(sameValues(operandAt({2, 2.5, 4}, {1, 2, 2}, {10, 20, 30}), {25, 25, 25}));
  EXPECT_TRUE(sameValues(operandAt({2, 2.5}, {1, 2, 2, 3}, {10, 20, 30, 40}), {30, 35}));
  // Decreasing x walked from the end.
  EXPECT_TRUE(sameValues(operandAt({0.5, 1.75}, {2, 1, 0}, {20, 10, 0}, kDown), {5, 17.5}));
  // n = 0 writes nothing.
  std::vector<double> y = {-7};
  op::cOpPlus plus;
  const double one = 1;
  user.applyOperatorToTwoCurvesImpl<op::cOpPlus, double, double, double, double, double, double>(
      &one, y.data(), 0, &one, &one, 1, 1, &one, &one, 1, 1, plus, kUp, kUp);
  EXPECT_EQ(y[0], -7);

  // Stride 3, forwards from element 0 and backwards from element 6.
  const std::vector<double> strided = {0, -1, -1, 10, -1, -1, 20};
  y.assign(2, 0);
  const std::vector<double> x = {0.5, 1.5}, up = {0, 1, 2}, down = {2, 1, 0}, zero = {0};
  user.applyOperatorToTwoCurvesImpl<op::cOpPlus, double, double, double, double, double, double>(
      x.data(), y.data(), 2, up.data(), strided.data(), 3, 3, zero.data(), zero.data(), 1, 1, plus, kUp, kUp);
  EXPECT_TRUE(sameValues(y, {5, 15}));
  user.applyOperatorToTwoCurvesImpl<op::cOpPlus, double, double, double, double, double, double>(
      x.data(), y.data(), 2, down.data(), strided.data(), 3, 3, zero.data(), zero.data(), 1, 1, plus, kDown, kUp);
  EXPECT_TRUE(sameValues(y, {15, 5}));
}

TEST_F(cCurveKernelsTest, MergeRoundsAFloatOperandAndClassifiesItInSinglePrecision) {
  const std::vector<float> fx = {0, 3}, fy = {0, 1};
  const std::vector<double> x = {1}, dx = {0, 1}, dy = {0, 0};
  std::vector<double> y(1);
  op::cOpPlus plus;
  user.applyOperatorToTwoCurvesImpl<op::cOpPlus, double, double, float, float, double, double>(
      x.data(), y.data(), 1, fx.data(), fy.data(), 1, 2, dx.data(), dy.data(), 1, 2, plus, kUp, kUp);
  EXPECT_EQ(y[0], double(1.0f / 3.0f));
  EXPECT_NE(y[0], 1.0 / 3.0);

  // Interpolated to 1e-39, subnormal as a float: "==" gives +infinity; the
  // same value held as a double compares.
  const std::vector<float> tiny = {0, 2e-39f}, unit = {0, 1};
  const std::vector<double> tinyDouble = {0, 2e-39}, half = {0.5};
  op::cOpeq eq;
  user.applyOperatorToTwoCurvesImpl<op::cOpeq, double, double, float, float, double, double>(
      half.data(), y.data(), 1, unit.data(), tiny.data(), 1, 2, dx.data(), dy.data(), 1, 2, eq, kUp, kUp);
  EXPECT_EQ(y[0], kInf);
  user.applyOperatorToTwoCurvesImpl<op::cOpeq, double, double, double, double, double, double>(
      half.data(), y.data(), 1, dx.data(), tinyDouble.data(), 1, 2, dx.data(), dy.data(), 1, 2, eq, kUp, kUp);
  EXPECT_EQ(y[0], 0);

  // b to the power a with a float first operand 2 and a double second 3.
  const std::vector<float> two = {2, 2};
  const std::vector<double> three = {3, 3};
  op::cOppowComm powComm;
  user.applyOperatorToTwoCurvesImpl<op::cOppowComm, double, double, float, float, double, double>(
      half.data(), y.data(), 1, unit.data(), two.data(), 1, 2, dx.data(), three.data(), 1, 2, powComm, kUp, kUp);
  EXPECT_EQ(y[0], 9);
  // A divisor of 0 gives +infinity, also for a dividend of 0.
  op::cOpDiv div;
  user.applyOperatorToTwoCurvesImpl<op::cOpDiv, double, double, double, double, double, double>(
      half.data(), y.data(), 1, dx.data(), dy.data(), 1, 2, dx.data(), dy.data(), 1, 2, div, kUp, kUp);
  EXPECT_EQ(y[0], kInf);
}

// Every result value next to an undefined stored value, at either end of
// its bracket, is undefined for every functor.
TEST_F(cCurveKernelsTest, AnUndefinedValueAtEitherBracketEndIsUndefined) {
  const std::vector<double> x = {0.5, 1, 1.5, 2, 3, 3.5};
  const std::vector<double> x1 = {1, 2, 3}, y1 = {kNaN, 20, 30};
  const std::vector<double> x2 = {0, 4}, zeros = {0, 0}, fours = {4, 4};
  EXPECT_TRUE(sameValues(merged<op::cOpPlus>(x, x1, y1, x2, zeros), {kNaN, kNaN, kNaN, 20, 30, 35}));
  EXPECT_TRUE(sameValues(merged<op::cOpless>(x, x1, y1, x2, fours), {kNaN, kNaN, kNaN, 0, 0, 0}));
  EXPECT_TRUE(sameValues(merged<op::cOpeq>(x, x1, y1, x2, fours), {kNaN, kNaN, kNaN, 0, 0, 0}));
  // A NaN in the middle: both segments around it.
  EXPECT_TRUE(sameValues(merged<op::cOpless>({1, 1.5, 2, 2.5, 3, 3.5}, {1, 2, 3, 4}, {10, kNaN, 30, 40}, x2, zeros),
                         {kNaN, kNaN, kNaN, kNaN, 0, 0}));

  // A complex second operand: both parts.
  const std::vector<double_complex> z = {{0, 0}, {0, 0}};
  std::vector<double_complex> rz(x.size());
  op::cOpPlus plus;
  user.applyOperatorToTwoCurvesImpl<op::cOpPlus, double, double_complex, double, double, double, double_complex>(
      x.data(), rz.data(), unsigned(x.size()), x1.data(), y1.data(), 1, 3, x2.data(), z.data(), 1, 2, plus, kUp, kUp);
  std::vector<double> parts;
  for (const double_complex& v : rz) parts.insert(parts.end(), {v.re, v.im});
  EXPECT_TRUE(sameValues(parts, {kNaN, kNaN, kNaN, kNaN, kNaN, kNaN, 20, 0, 30, 0, 35, 0}));
}

// Two random curves on axes of their own, the second stored decreasing,
// combined on their merged axis: np.interp of each, then the operator.
TEST_F(cCurveKernelsTest, MergeMatchesNumpyInterp) {
  const std::vector<double> numbers = test::pythonNumbers(
      "import numpy as np\n"
      "r = np.random.default_rng(11)\n"
      "x1 = np.unique(r.uniform(0, 10, 200)); y1 = r.normal(0, 5, x1.size)\n"
      "x2 = np.unique(r.uniform(-1, 9, 150)); y2 = r.normal(0, 5, x2.size)\n"
      "u = np.union1d(x1, x2); u = u[(u >= x1[0]) & (u <= x2[-1])]\n"
      "a = np.interp(u, x1, y1); b = np.interp(u, x2, y2)\n"
      "for v in (x1, y1, x2[::-1], y2[::-1], u, a - b, a < b): print(len(v), *[repr(float(t)) for t in v])\n");
  std::vector<std::vector<double>> lists;
  for (size_t at = 0; at < numbers.size();) {
    const size_t n = size_t(numbers[at]);
    ASSERT_LE(at + 1 + n, numbers.size());
    lists.emplace_back(numbers.begin() + at + 1, numbers.begin() + at + 1 + n);
    at += 1 + n;
  }
  ASSERT_EQ(lists.size(), 7u);
  const std::vector<double>& u = lists[4];
  const std::vector<double> difference =
      merged<op::cOpMinus>(u, lists[0], lists[1], lists[2], lists[3], kUp, kDown);
  const std::vector<double> less = merged<op::cOpless>(u, lists[0], lists[1], lists[2], lists[3], kUp, kDown);
  ASSERT_EQ(difference.size(), u.size());
  for (size_t i = 0; i < u.size(); ++i) {
    // numpy divides before it multiplies: the last bits may differ.
    EXPECT_NEAR(difference[i], lists[5][i], 1e-12 * (1 + std::fabs(lists[5][i]))) << u[i];
    if (std::fabs(lists[5][i]) > 1e-9) {
      EXPECT_EQ(less[i], lists[6][i]) << u[i];
    }
  }
}

}  // namespace curveKernelsTest
}  // namespace ox3
