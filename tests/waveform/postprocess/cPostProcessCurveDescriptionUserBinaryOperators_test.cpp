// Binary operators on whole curves: the choice between the shared grid and
// the merge, the element-type tables, and what each operator gives in every
// form, on curves of every element type built through the data model.
#include "waveform/postprocess/cPostProcessCurveDescriptionUser.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "tests/support/oxTestPython.h"
#include "tests/waveform/postprocess/curveTestSupport.h"
#include "waveform/operators/baseExpressionArithmeticOperators.h"
#include "waveform/operators/baseExpressionComparisonOperators.h"

namespace ox3 {
namespace binaryCurveOperatorsTest {

namespace op = baseExpressionOperator;
using test::sameValues;

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

bool isComplexKind(int kind) { return kind == 31 || kind == 32; }

class cBinaryCurveOperatorsTest : public ::testing::Test {
 protected:
  // A curve of the kind on x 0, 1, 2 …; complex y as parts in turn.
  unsigned curve(int kind, const std::vector<double>& y) {
    const size_t n = isComplexKind(kind) ? y.size() / 2 : y.size();
    std::vector<double> x(n);
    for (size_t i = 0; i < n; ++i) x[i] = double(i);
    return curves.addXY("c", kind, x, y);
  }
  unsigned result(int kind, size_t n) {
    std::vector<double> x(n);
    for (size_t i = 0; i < n; ++i) x[i] = double(i);
    return curves.addXY("r", kind, x, std::vector<double>(isComplexKind(kind) ? 2 * n : n, 0.0));
  }
  template <class Op>
  Op functor(double real, double_complex complex) {
    Op op;
    op.real = real;
    op.complex = complex;
    return op;
  }
  // The operator with a number, in place on a curve of the kind.
  template <class Op>
  std::vector<double> inPlace(int kind, const std::vector<double>& y, double real,
                              double_complex complex = {kNaN, kNaN}) {
    cPostProcessCurveDescription handle = curves.handle(curve(kind, y));
    Op op = functor<Op>(real, complex);
    EXPECT_TRUE(user.applyOperatorToSingleCurve(handle, op));
    return curves.valuesOf(handle.curveIndex).y;
  }
  // The same from a source into a new result of the kind.
  template <class Op>
  std::vector<double> copied(int sourceKind, const std::vector<double>& y, int resultKind, double real,
                             double_complex complex = {kNaN, kNaN}) {
    const unsigned source = curve(sourceKind, y);
    cPostProcessCurveDescription target = curves.handle(result(resultKind, 0));
    Op op = functor<Op>(real, complex);
    EXPECT_TRUE(user.applyOperatorToSingleCurve(target, curves.handle(source), op));
    return curves.valuesOf(target.curveIndex).y;
  }
  // Two curves on one grid into a result of the kind.
  template <class Op>
  std::vector<double> paired(int kindA, const std::vector<double>& a, int kindB, const std::vector<double>& b,
                             int resultKind) {
    const unsigned first = curve(kindA, a), second = curve(kindB, b);
    cPostProcessCurveDescription target =
        curves.handle(result(resultKind, isComplexKind(kindA) ? a.size() / 2 : a.size()));
    Op op;
    EXPECT_TRUE(user.applyOperatorToTwoCurves(target, curves.handle(first), curves.handle(second), op));
    return curves.valuesOf(target.curveIndex).y;
  }
  // The second curve into the first in place.
  template <class Op>
  std::vector<double> intoFirst(int kindA, const std::vector<double>& a, int kindB, const std::vector<double>& b) {
    cPostProcessCurveDescription target = curves.handle(curve(kindA, a));
    const unsigned other = curve(kindB, b);
    Op op;
    EXPECT_TRUE(user.applyOperatorToTwoCurves(target, curves.handle(other), op));
    return curves.valuesOf(target.curveIndex).y;
  }
  size_t sizeOf(const cPostProcessCurveDescription& handle) {
    return curves.section->mVariables[handle.curveIndex].size();
  }

  test::cCurveBuilder curves;
  cPostProcessCurveDescriptionUser user;
};

TEST_F(cBinaryCurveOperatorsTest, CountsAndAxesChooseTheGridOrTheMerge) {
  op::cOpMinus minus;
  const unsigned a = curves.addXY("a", 30, {0, 1, 2}, {10, 20, 30});
  const unsigned b = curves.addXY("b", 30, {0, 1, 3}, {1, 1, 3});
  cPostProcessCurveDescription target = curves.handle(curves.addXY("r", 30, {0, 1, 2}, {0, 0, 0}));
  // Equal counts on different x values: b is interpolated at 2.
  ASSERT_TRUE(user.applyOperatorToTwoCurves(target, curves.handle(a), curves.handle(b), minus));
  EXPECT_TRUE(sameValues(curves.valuesOf(target.curveIndex).y, {9, 19, 28}));
  // The first count equal to the result's, the second not: the merge.
  const unsigned two = curves.addXY("t", 30, {0, 2}, {0, 2});
  ASSERT_TRUE(user.applyOperatorToTwoCurves(target, curves.handle(a), curves.handle(two), minus));
  EXPECT_TRUE(sameValues(curves.valuesOf(target.curveIndex).y, {10, 19, 28}));
  // A constant operand (one point) is monotone enough to merge.
  const unsigned one = curves.addXY("o", 30, {5}, {4});
  ASSERT_TRUE(user.applyOperatorToTwoCurves(target, curves.handle(a), curves.handle(one), minus));
  EXPECT_TRUE(sameValues(curves.valuesOf(target.curveIndex).y, {6, 16, 26}));

  // Equal counts and equal x values pair by position, also when an axis
  // is not monotone; then the result takes the first axis reversed.
  const unsigned bent = curves.addXY("n", 30, {0, 2, 1}, {1, 2, 3});
  const unsigned bentToo = curves.addXY("m", 30, {0, 2, 1}, {1, 1, 1});
  ASSERT_TRUE(user.applyOperatorToTwoCurves(target, curves.handle(bent), curves.handle(bentToo), minus));
  EXPECT_TRUE(sameValues(curves.valuesOf(target.curveIndex).x, {1, 2, 0}));
  EXPECT_TRUE(sameValues(curves.valuesOf(target.curveIndex).y, {2, 1, 0}));
  // Different x values and an axis that is not monotone (or whose monotony
  // is unknown): no merge, the result ends empty.
  EXPECT_FALSE(user.applyOperatorToTwoCurves(target, curves.handle(bent), curves.handle(two), minus));
  EXPECT_EQ(sizeOf(target), 0u);
  target = curves.handle(curves.addXY("r", 30, {0, 1, 2}, {0, 0, 0}));
  curves.section->mVariables[a].monotony = derivedCurveFunction::monotony_unknown;
  EXPECT_FALSE(user.applyOperatorToTwoCurves(target, curves.handle(a), curves.handle(two), minus));
  EXPECT_EQ(sizeOf(target), 0u);
  curves.section->mVariables[a].computeMonotonyType();

  // An empty operand has no point to interpolate: false, the result
  // emptied, nothing read.
  const unsigned empty = curves.addXY("e", 30, {}, {});
  ASSERT_FALSE(derivedCurveFunction::check_monotony_none(curves.section->mVariables[empty].monotony));
  target = curves.handle(curves.addXY("r", 30, {0, 1, 2}, {0, 0, 0}));
  EXPECT_FALSE(user.applyOperatorToTwoCurves(target, curves.handle(a), curves.handle(empty), minus));
  EXPECT_EQ(sizeOf(target), 0u);
  target = curves.handle(curves.addXY("r", 30, {0, 1, 2}, {0, 0, 0}));
  EXPECT_FALSE(user.applyOperatorToTwoCurves(target, curves.handle(empty), curves.handle(a), minus));
  EXPECT_EQ(sizeOf(target), 0u);
  // A result of 0 points on a merge is done at once, whatever the types.
  const unsigned floatA = curves.addXY("fa", 29, {0, 1, 2}, {1, 2, 3});
  const unsigned floatB = curves.addXY("fb", 29, {0, 2}, {1, 2});
  target = curves.handle(curves.addXY("r", 30, {}, {}));
  EXPECT_TRUE(user.applyOperatorToTwoCurves(target, curves.handle(floatA), curves.handle(floatB), minus));
  // … and three empty curves are an empty grid.
  EXPECT_TRUE(user.applyOperatorToTwoCurves(target, curves.handle(empty), curves.handle(empty), minus));
  // Two float axes have no merge kernel.
  target = curves.handle(curves.addXY("r", 30, {0, 1, 2}, {0, 0, 0}));
  EXPECT_FALSE(user.applyOperatorToTwoCurves(target, curves.handle(floatA), curves.handle(floatB), minus));
  EXPECT_EQ(sizeOf(target), 0u);
  // A result without double x, or without a curve.
  target = curves.handle(curves.addXY("r", 29, {0, 1, 2}, {0, 0, 0}));
  EXPECT_FALSE(user.applyOperatorToTwoCurves(target, curves.handle(a), curves.handle(two), minus));
  EXPECT_EQ(sizeOf(target), 0u);
  cPostProcessCurveDescription none;
  EXPECT_FALSE(user.applyOperatorToTwoCurves(none, curves.handle(a), curves.handle(two), minus));
  target = curves.handle(curves.addXY("r", 30, {0, 1, 2}, {0, 0, 0}));
  EXPECT_FALSE(user.applyOperatorToTwoCurves(target, curves.handle(a), none, minus));
  EXPECT_EQ(sizeOf(target), 0u);
}

// Every row of the merge table and the pairs it leaves out, against
// np.interp of each part (float operands rounded to float32).
TEST_F(cBinaryCurveOperatorsTest, MergeTableOfElementTypes) {
  const std::vector<double> xa = {0, 1, 2}, xb = {-0.5, 0.5, 1.5, 2.5};
  const std::vector<double> ra = {0.1, 2.7, -1.3}, ia = {1.1, -0.4, 0.6};
  const std::vector<double> rb = {3.3, -0.7, 0.9, 1.7}, ib = {-2.1, 0.3, 0.45, 5};
  const std::vector<double> x = {0, 0.5, 1, 1.5, 2};
  const std::vector<double> numbers = test::pythonNumbers(
      "import numpy as np\n"
      "x = " + test::pythonList(x) + "\n"
      "def at(xs, ys, single):\n"
      "  v = np.interp(x, xs, ys)\n"
      "  return v.astype(np.float32).astype(float) if single else v\n"
      "xa = np.array(" + test::pythonList(xa) + "); xb = np.array(" + test::pythonList(xb) + ")\n"
      "for s in (False, True):\n"
      "  fa = np.float32 if s else float\n"
      "  for xs, ys in ((xa, " + test::pythonList(ra) + "), (xa, " + test::pythonList(ia) + "), (xb, " +
      test::pythonList(rb) + "), (xb, " + test::pythonList(ib) + ")):\n"
      "    xs = np.array(xs, dtype=fa).astype(float); ys = np.array(ys, dtype=fa).astype(float)\n"
      "    print(*[repr(float(v)) for v in at(xs, ys, s)])\n");
  ASSERT_EQ(numbers.size(), 8 * x.size());
  // Part p (0 real a, 1 imag a, 2 real b, 3 imag b) of a double (s = 0) or
  // float (s = 1) operand at x[i].
  auto part = [&](int s, int p, size_t i) { return numbers[(s * 4 + p) * x.size() + i]; };
  auto parts = [](const std::vector<double>& re, const std::vector<double>& im, bool complex) {
    if (!complex) return re;
    std::vector<double> y;
    for (size_t k = 0; k < re.size(); ++k) y.insert(y.end(), {re[k], im[k]});
    return y;
  };
  struct cRow {
    int kindA, kindB;
    bool exists;
  };
  for (const cRow& row : std::vector<cRow>{{30, 30, true},  {30, 29, true},  {29, 30, true},  {32, 30, true},
                                           {32, 32, true},  {30, 32, true},  {32, 29, true},  {32, 31, true},
                                           {30, 31, true},  {31, 30, true},  {31, 32, true},  {29, 32, true},
                                           {29, 29, false}, {31, 29, false}, {31, 31, false}, {29, 31, false}}) {
    const bool complexA = isComplexKind(row.kindA), complexB = isComplexKind(row.kindB);
    const bool singleA = row.kindA == 29 || row.kindA == 31, singleB = row.kindB == 29 || row.kindB == 31;
    const unsigned a = curves.addXY("a", row.kindA, xa, parts(ra, ia, complexA));
    const unsigned b = curves.addXY("b", row.kindB, xb, parts(rb, ib, complexB));
    const bool complex = complexA || complexB;
    for (int resultKind : {30, 32}) {
      cPostProcessCurveDescription target =
          curves.handle(curves.addXY("r", resultKind, x, std::vector<double>((resultKind == 32 ? 2 : 1) * x.size())));
      op::cOpPlus plus;
      const bool done = user.applyOperatorToTwoCurves(target, curves.handle(a), curves.handle(b), plus);
      const bool expected = row.exists && complex == (resultKind == 32);
      ASSERT_EQ(done, expected) << row.kindA << " " << row.kindB << " into " << resultKind;
      if (!done) {
        EXPECT_EQ(sizeOf(target), 0u);
        continue;
      }
      std::vector<double> re, im;
      for (size_t i = 0; i < x.size(); ++i) {
        re.push_back(part(singleA, 0, i) + part(singleB, 2, i));
        im.push_back((complexA ? part(singleA, 1, i) : 0.0) + (complexB ? part(singleB, 3, i) : 0.0));
      }
      const std::vector<double> y = curves.valuesOf(target.curveIndex).y;
      const std::vector<double> want = parts(re, im, complex);
      ASSERT_EQ(y.size(), want.size());
      // numpy divides before it multiplies; a float rounding may then
      // fall the other way.
      const double tolerance = singleA || singleB ? 1e-6 : 1e-12;
      for (size_t k = 0; k < y.size(); ++k) {
        EXPECT_NEAR(y[k], want[k], tolerance) << row.kindA << " " << row.kindB << " value " << k;
      }
    }
  }
}

// Operands of every origin: a cut through a sweep matrix (stride 3), a
// derived curve presenting another's values, a curve over a float sweep.
TEST_F(cBinaryCurveOperatorsTest, OperandsOfEveryOrigin) {
  curves.addSweep("a", 18, {10, 20});
  curves.addSweep("b", 18, {1, 2, 3});
  // a runs slowest: the cut along a at b = 2 takes every third value.
  const unsigned matrix = curves.addDense("m", 18, {1, 2, 3, 4, 5, 6});
  cPostProcessCurveDescription cut = curves.handle(matrix);
  cut.initForSweepMatrix({1, 0}, {0, 2});
  const unsigned fine = curves.addXY("f", 30, {10, 12.5, 15, 20}, {100, 100, 200, 200});
  const unsigned source = curves.addXY("s", 30, {10, 12.5, 15, 20}, {100, 100, 200, 200});
  const unsigned derived = curves.addXY("d", 30, {}, {});
  curves.section->mVariables[derived].defineDerivation(derivedCurveFunction::conversion_unchanged, source, 0);
  cPostProcessCurveDescription target = curves.handle(curves.addXY("r", 30, {10, 12.5, 15, 20}, {0, 0, 0, 0}));
  op::cOpMinus minus;
  for (unsigned second : {fine, derived}) {
    ASSERT_TRUE(user.applyOperatorToTwoCurves(target, cut, curves.handle(second), minus));
    EXPECT_TRUE(sameValues(curves.valuesOf(target.curveIndex).y, {-97, -96.25, -195.5, -194}));
    ASSERT_TRUE(user.applyOperatorToTwoCurves(target, curves.handle(second), cut, minus));
    EXPECT_TRUE(sameValues(curves.valuesOf(target.curveIndex).y, {97, 96.25, 195.5, 194}));
  }
  // On a shared grid the cut pairs by position with a curve of its x.
  const unsigned pair = curves.addXY("p", 30, {10, 20}, {1, 1});
  target = curves.handle(curves.addXY("r", 30, {10, 20}, {0, 0}));
  ASSERT_TRUE(user.applyOperatorToTwoCurves(target, cut, curves.handle(pair), minus));
  EXPECT_TRUE(sameValues(curves.valuesOf(target.curveIndex).y, {2, 5}));
  ASSERT_TRUE(user.applyOperatorToTwoCurves(target, curves.handle(pair), cut, minus));
  EXPECT_TRUE(sameValues(curves.valuesOf(target.curveIndex).y, {-2, -5}));
}

TEST_F(cBinaryCurveOperatorsTest, SumDifferenceAndQuotient) {
  // A number on either side, real and complex results.
  EXPECT_TRUE(sameValues(copied<op::cOpMinusComm>(30, {0.5}, 30, 0.75), {0.25}));
  EXPECT_TRUE(sameValues(copied<op::cOpMinusComm>(30, {0.5}, 32, kNaN, {0.75, 0.5}), {0.25, 0.5}));
  EXPECT_TRUE(sameValues(copied<op::cOpMinus>(30, {0.5}, 32, kNaN, {0.75, 0.5}), {-0.25, -0.5}));
  // Real minus complex negates the imaginary part: +0 becomes -0.
  const std::vector<double> negZero = paired<op::cOpMinus>(30, {1}, 32, {2, 0.0}, 32);
  ASSERT_EQ(negZero.size(), 2u);
  EXPECT_EQ(negZero[0], -1);
  EXPECT_TRUE(std::signbit(negZero[1]));
  EXPECT_TRUE(sameValues(paired<op::cOpPlus>(32, {kInf, 1}, 32, {-kInf, 1}, 32), {kNaN, 2}));
  EXPECT_TRUE(sameValues(intoFirst<op::cOpMinusComm>(32, {1, 10}, 30, {0.5}), {-0.5, -10}));
  // Division: +infinity for a divisor of magnitude up to 1e-100.
  EXPECT_TRUE(sameValues(copied<op::cOpDivComm>(30, {0, -0.0, 1e-100, -1e-100, -3, kInf, kNaN}, 30, -2),
                         {kInf, kInf, kInf, kInf, 2.0 / 3.0, -0.0, kNaN}));
  EXPECT_TRUE(std::signbit(copied<op::cOpDivComm>(30, {kInf}, 30, -2)[0]));
  const std::vector<double> quotient = copied<op::cOpDivComm>(32, {0.5, 0.25}, 32, kNaN, {0.75, 0.5});
  EXPECT_NEAR(quotient[0], 1.6, 1e-15);
  EXPECT_NEAR(quotient[1], 0.2, 1e-15);
  EXPECT_TRUE(sameValues(copied<op::cOpDivComm>(32, {7e-101, 7e-101}, 32, kNaN, {1, 0}), {kInf, kInf}));
  EXPECT_TRUE(std::isfinite(copied<op::cOpDivComm>(32, {7.1e-101, 7.1e-101}, 32, kNaN, {1, 0})[0]));
  EXPECT_TRUE(sameValues(inPlace<op::cOpDiv>(30, {1, 0, -5, kNaN}, 0), {kInf, kInf, kInf, kNaN}));
  EXPECT_TRUE(sameValues(inPlace<op::cOpDiv>(30, {1, 0}, 1e-100), {kInf, kInf}));
  EXPECT_TRUE(sameValues(inPlace<op::cOpDiv>(30, {1, 0}, -1e-100), {kInf, kInf}));
  EXPECT_TRUE(sameValues(inPlace<op::cOpDiv>(30, {1.1e-100}, 1.1e-100), {1}));
  EXPECT_TRUE(sameValues(inPlace<op::cOpDiv>(32, {1, kNaN, 2, 4}, kNaN, {0, 0}), {kNaN, kNaN, kInf, kInf}));
  EXPECT_TRUE(sameValues(inPlace<op::cOpDiv>(32, {2, -4}, kNaN, {2, 0}), {1, -2}));
  EXPECT_TRUE(sameValues(inPlace<op::cOpDiv>(32, {1, 1}, kNaN, {1, -1}), {0, 1}));
  EXPECT_TRUE(sameValues(intoFirst<op::cOpDivComm>(30, {0, 2, 4}, 30, {1, 1, 1}), {kInf, 0.5, 0.25}));
  EXPECT_TRUE(sameValues(paired<op::cOpMult>(32, {1, 2, 3, 4}, 30, {2, kNaN}, 32), {2, 4, kNaN, kNaN}));
  EXPECT_TRUE(sameValues(paired<op::cOpDiv>(30, {0, -5, 6}, 29, {0, 0, 3}, 30), {kInf, kInf, 2}));
}

TEST_F(cBinaryCurveOperatorsTest, Powers) {
  const std::vector<double> bases = {-8, -0.5, 0, 2, kNaN, 0.25};
  const std::vector<double> expected = test::pythonNumbers(
      "import math\n"
      "for b in (-8, -0.5, 0, 2, 0.25): print(repr(math.copysign(abs(b) ** (1/3), b if b else 1.0)))\n"
      "for b in (2, 0.25): print(repr(b ** (1/3)))\n");
  ASSERT_EQ(expected.size(), 7u);
  EXPECT_TRUE(sameValues(inPlace<op::cOppwr>(30, bases, 1.0 / 3),
                         {expected[0], expected[1], expected[2], expected[3], kNaN, expected[4]}));
  EXPECT_TRUE(sameValues(inPlace<op::cOppow>(30, bases, 1.0 / 3), {kNaN, kNaN, 0, expected[5], kNaN, expected[6]}));
  EXPECT_TRUE(sameValues(inPlace<op::cOppwr>(30, {-2, -0.0, -3, 0}, 2), {-4, 0, -9, 0}));
  EXPECT_TRUE(sameValues(inPlace<op::cOppwr>(30, {-0.0}, -1), {kInf}));
  EXPECT_TRUE(sameValues(inPlace<op::cOppow>(30, {-0.0}, -1), {-kInf}));
  EXPECT_TRUE(sameValues(inPlace<op::cOppwr>(30, {-5, 0}, 0), {-1, 1}));
  EXPECT_TRUE(sameValues(inPlace<op::cOppowComm>(30, {3}, 2), {8}));
  EXPECT_TRUE(sameValues(inPlace<op::cOppwrComm>(30, {1.0 / 3}, -8), {-2}));
  EXPECT_TRUE(sameValues(inPlace<op::cOppowComm>(30, {1.0 / 3}, -8), {kNaN}));
  EXPECT_TRUE(sameValues(inPlace<op::cOppwrComm>(30, {3, 2, 0.5}, -2), {-8, -4, -std::sqrt(2.0)}));
  EXPECT_TRUE(sameValues(inPlace<op::cOppwrComm>(30, {-1}, 2), {0.5}));
  // Complex: the principal value, the same for both functors.
  for (const std::vector<double>& y : {inPlace<op::cOppwr>(32, {-8, 0}, kNaN, {1.0 / 3, 0}),
                                       inPlace<op::cOppow>(32, {-8, 0}, kNaN, {1.0 / 3, 0})}) {
    EXPECT_NEAR(y[0], 1, 1e-12);
    EXPECT_NEAR(y[1], std::sqrt(3.0), 1e-12);
  }
  const std::vector<double> square = inPlace<op::cOppow>(32, {1, 1, kNaN, 0}, kNaN, {2, 0});
  EXPECT_NEAR(square[0], 0, 1e-12);
  EXPECT_NEAR(square[1], 2, 1e-12);
  EXPECT_TRUE(sameValues({square[2], square[3]}, {kNaN, kNaN}));
  const std::vector<double> principal = copied<op::cOppow>(30, {-8}, 32, kNaN, {2, 0.5});
  EXPECT_NEAR(principal[0], 6.7381, 1e-4);
  EXPECT_NEAR(principal[1], 11.4718, 1e-4);
  // other ^ result in place, double and float others alike.
  EXPECT_TRUE(sameValues(intoFirst<op::cOppowComm>(30, {2, kNaN}, 30, {3, 3}), {9, kNaN}));
  EXPECT_TRUE(sameValues(intoFirst<op::cOppowComm>(30, {2, 2}, 29, {3, kNaN}), {9, kNaN}));
  const std::vector<double> nine = intoFirst<op::cOppowComm>(32, {2, 0}, 30, {3});
  EXPECT_NEAR(nine[0], 9, 1e-12);
  EXPECT_NEAR(nine[1], 0, 1e-12);
}

TEST_F(cBinaryCurveOperatorsTest, OrderComparisonsAndSignTransfer) {
  const std::vector<double> values = {1, 2, 3, kNaN};
  EXPECT_TRUE(sameValues(inPlace<op::cOpless>(30, values, 2), {1, 0, 0, kNaN}));
  EXPECT_TRUE(sameValues(inPlace<op::cOpleq>(30, values, 2), {1, 1, 0, kNaN}));
  EXPECT_TRUE(sameValues(inPlace<op::cOpgreater>(30, values, 2), {0, 0, 1, kNaN}));
  EXPECT_TRUE(sameValues(inPlace<op::cOpgeq>(30, values, 2), {0, 1, 1, kNaN}));
  EXPECT_TRUE(sameValues(inPlace<op::cOpless>(30, {-0.0, kInf, -kInf}, 0), {0, 0, 1}));
  EXPECT_TRUE(sameValues(inPlace<op::cOpgeq>(30, {kInf}, kInf), {1}));
  // A float element of 0.1 exceeds the double 0.1.
  EXPECT_TRUE(sameValues(copied<op::cOpgreater>(29, {0.1}, 30, 0.1), {1}));
  EXPECT_TRUE(sameValues(copied<op::cOpleq>(29, {0.1}, 30, 0.1), {0}));
  // No order for complex values.
  EXPECT_TRUE(sameValues(inPlace<op::cOpless>(32, {3, 4, 0, kNaN}, kNaN, {2, 0}), {kInf, kInf, kNaN, kNaN}));
  EXPECT_TRUE(sameValues(paired<op::cOpgeq>(30, {1, 5, kNaN}, 29, {1, 6, 0}, 30), {1, 0, kNaN}));

  // sign(a, b): |a| with the sign of b, -0 not negative.
  EXPECT_TRUE(sameValues(paired<op::cOpsignTwoArguments>(30, {3, -3, -0.0, kInf, 2}, 30, {-0.0, 0, -1, -2, -kInf},
                                                         30),
                         {3, 3, -0.0, -kInf, -2}));
  EXPECT_TRUE(std::signbit(paired<op::cOpsignTwoArguments>(30, {-0.0}, 30, {-1}, 30)[0]));
  EXPECT_TRUE(sameValues(inPlace<op::cOpsignTwoArguments>(30, {5, -5, kNaN}, -1), {-5, -5, kNaN}));
  EXPECT_TRUE(sameValues(inPlace<op::cOpsignTwoArgumentsComm>(30, {5, -5, kNaN}, -1), {1, -1, kNaN}));
  EXPECT_TRUE(sameValues(paired<op::cOpsignTwoArguments>(30, {2, -3, kNaN}, 30, {-1, 4, 1}, 30), {-2, 3, kNaN}));
  EXPECT_TRUE(sameValues(intoFirst<op::cOpsignTwoArgumentsComm>(30, {-1, 4, 1}, 30, {2, -3, kNaN}), {-2, 3, kNaN}));
  EXPECT_TRUE(sameValues(copied<op::cOpsignTwoArguments>(30, {5, kNaN}, 32, kNaN, {-1, 0}), {kInf, kInf, kNaN, kNaN}));
  // A double result does not take a complex curve in place.
  cPostProcessCurveDescription target = curves.handle(curve(30, {1, 2}));
  op::cOpsignTwoArguments sign;
  EXPECT_FALSE(user.applyOperatorToTwoCurves(target, curves.handle(curve(32, {1, 0, 2, 0})), sign));
  EXPECT_EQ(sizeOf(target), 0u);
}

TEST_F(cBinaryCurveOperatorsTest, EqualityAndLogic) {
  EXPECT_TRUE(sameValues(inPlace<op::cOpeq>(30, {1, 2, 3, kNaN}, 2), {0, 1, 0, kNaN}));
  EXPECT_TRUE(sameValues(inPlace<op::cOpneq>(30, {1, 2, 3}, 2), {1, 0, 1}));
  EXPECT_TRUE(sameValues(inPlace<op::cOpand>(30, {1, 2, 3, 0, -0.0}, 0), {0, 0, 0, 0, 0}));
  EXPECT_TRUE(sameValues(inPlace<op::cOpor>(30, {1, 2, 3, 0, -0.0}, 0), {1, 1, 1, 0, 0}));
  EXPECT_TRUE(sameValues(inPlace<op::cOpeq>(30, {1, 2, 3, 0, -0.0}, 0), {0, 0, 0, 1, 1}));
  const std::vector<double> complex = {3, 4, 3, 0, 0, -0.0, 0, 1e-300};
  EXPECT_TRUE(sameValues(inPlace<op::cOpeq>(32, complex, kNaN, {3, 0}), {0, 0, 1, 0, 0, 0, 0, 0}));
  EXPECT_TRUE(sameValues(inPlace<op::cOpand>(32, complex, kNaN, {3, 0}), {1, 0, 1, 0, 0, 0, 1, 0}));
  for (const std::vector<double>& y : {inPlace<op::cOpeq>(32, {0, 1e-310, -kInf, 0}, kNaN, {0, 0}),
                                       inPlace<op::cOpor>(32, {0, 1e-310, -kInf, 0}, kNaN, {0, 0})}) {
    EXPECT_TRUE(sameValues(y, {kInf, kInf, kInf, kInf}));
  }
  EXPECT_TRUE(sameValues(inPlace<op::cOpand>(30, {-kInf, 1e-310}, 1), {kInf, kInf}));
  EXPECT_TRUE(sameValues(paired<op::cOpeq>(30, {1e-310, 2}, 30, {1e-310, 2}, 30), {kInf, 1}));
  EXPECT_TRUE(sameValues(inPlace<op::cOpeq>(32, {0, kNaN}, kNaN, {0, 0}), {kNaN, kNaN}));
  // A float 0.1 is no double 0.1; a float subnormal is judged as the
  // double it widens to in a real result, in single precision in a
  // complex one.
  EXPECT_TRUE(sameValues(copied<op::cOpeq>(29, {0.1}, 30, 0.1), {0}));
  EXPECT_TRUE(sameValues(copied<op::cOpneq>(29, {0.1}, 30, 0.1), {1}));
  const double tiny = double(1e-40f);
  EXPECT_TRUE(sameValues(copied<op::cOpeq>(29, {tiny}, 30, tiny), {1}));
  EXPECT_TRUE(sameValues(copied<op::cOpeq>(29, {tiny}, 32, kNaN, {tiny, 0}), {kInf, kInf}));
}

// An undefined number gives NaN at every element, as the operators give
// on numbers; in a complex result NaN in either part of the number does.
TEST_F(cBinaryCurveOperatorsTest, AnUndefinedNumberIsUndefinedEverywhere) {
  const std::vector<double> y = {-1, 0, 1, 2, kNaN};
  const std::vector<double> undefined(y.size(), kNaN);
  EXPECT_TRUE(sameValues(inPlace<op::cOpless>(30, y, kNaN), undefined));
  EXPECT_TRUE(sameValues(inPlace<op::cOpeq>(30, y, kNaN), undefined));
  EXPECT_TRUE(sameValues(inPlace<op::cOppowComm>(30, y, kNaN), undefined));  // undef ^ c
  EXPECT_TRUE(sameValues(inPlace<op::cOppow>(30, y, kNaN), undefined));      // 1 ^ undef
  EXPECT_TRUE(sameValues(inPlace<op::cOppwr>(30, y, kNaN), undefined));
  EXPECT_TRUE(sameValues(inPlace<op::cOpsignTwoArguments>(30, y, kNaN), undefined));
  EXPECT_TRUE(sameValues(inPlace<op::cOpsignTwoArgumentsComm>(30, y, kNaN), undefined));
  EXPECT_TRUE(sameValues(inPlace<op::cOpDivComm>(30, y, kNaN), undefined));
  EXPECT_TRUE(sameValues(copied<op::cOpMinus>(29, y, 30, kNaN), undefined));
  EXPECT_TRUE(sameValues(copied<op::cOpand>(30, {0, 1}, 32, 0, {0, kNaN}), {kNaN, kNaN, kNaN, kNaN}));
  EXPECT_TRUE(sameValues(inPlace<op::cOpPlus>(32, {1, 1}, 0, {kNaN, 0}), {kNaN, kNaN}));
  // A number slot that is not read does not matter.
  EXPECT_TRUE(sameValues(inPlace<op::cOpPlus>(32, {1, 1}, kNaN, {1, 0}), {2, 1}));
  EXPECT_TRUE(sameValues(inPlace<op::cOpPlus>(30, {1}, 1, {kNaN, kNaN}), {2}));
}

}  // namespace binaryCurveOperatorsTest
}  // namespace ox3
