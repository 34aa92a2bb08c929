// The operators on whole curves: one curve in place or into a copy, two
// curves in place or into a result of the same point count, on curves of
// every element type built through the data model.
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
#include "waveform/operators/baseExpressionUnaryOperators.h"

namespace ox3 {
namespace curveOperatorFormsTest {

namespace op = baseExpressionOperator;
using test::sameValues;

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

class cCurveOperatorFormsTest : public ::testing::Test {
 protected:
  test::cCurveBuilder curves;
  cPostProcessCurveDescriptionUser user;
};

TEST_F(cCurveOperatorFormsTest, OneCurveInPlaceTakesDoubleAndComplexValuesOnly) {
  const unsigned real = curves.addXY("r", 30, {0, 1, 2}, {-1, kNaN, 2});
  const unsigned complex = curves.addXY("z", 32, {0, 1, 2}, {2, kNaN, 3, -4, -0.0, 1});
  op::cOpabs abs;
  cPostProcessCurveDescription handle = curves.handle(real);
  EXPECT_TRUE(user.applyOperatorToSingleCurve(handle, abs));
  EXPECT_TRUE(sameValues(curves.valuesOf(real).y, {1, kNaN, 2}));
  EXPECT_TRUE(sameValues(curves.valuesOf(real).x, {0, 1, 2}));
  // Undefined in one part is undefined in both; real-valued functions keep
  // a complex curve complex.
  handle = curves.handle(complex);
  EXPECT_TRUE(user.applyOperatorToSingleCurve(handle, abs));
  EXPECT_TRUE(sameValues(curves.valuesOf(complex).y, {kNaN, kNaN, 5, 0, 1, 0}));

  // The number slot by the curve's element type: real for real values,
  // complex for complex ones; the twin puts the number on the left.
  op::cOpMinusComm fromThree;
  fromThree.real = 3;
  fromThree.complex = {3, 0};
  handle = curves.handle(real);
  EXPECT_TRUE(user.applyOperatorToSingleCurve(handle, fromThree));
  EXPECT_TRUE(sameValues(curves.valuesOf(real).y, {2, kNaN, 1}));
  op::cOpPlus plus(double_complex{0.75, 0.5});
  handle = curves.handle(complex);
  EXPECT_TRUE(user.applyOperatorToSingleCurve(handle, plus));
  EXPECT_TRUE(sameValues(curves.valuesOf(complex).y, {kNaN, kNaN, 5.75, 0.5, 1.75, 0.5}));

  const unsigned empty = curves.addXY("e", 30, {}, {});
  handle = curves.handle(empty);
  EXPECT_TRUE(user.applyOperatorToSingleCurve(handle, abs));
  for (int kind : {29, 31}) {
    const unsigned single = curves.addXY("f", kind, {0, 1}, {1, 2, 3, 4});
    handle = curves.handle(single);
    EXPECT_FALSE(user.applyOperatorToSingleCurve(handle, abs)) << kind;
    EXPECT_EQ(curves.section->mVariables[single].size(), 0u) << kind;
  }
  cPostProcessCurveDescription none;
  EXPECT_FALSE(user.applyOperatorToSingleCurve(none, abs));
}

TEST_F(cCurveOperatorFormsTest, OneCurveIntoACopyWidensSingleAndReadsThroughTheStride) {
  const std::vector<double> x = {0.25, 0.5, 1.5};
  const std::vector<double> y = {0.1, -0.7, 2.3};
  const unsigned source = curves.addXY("f", 29, x, y);
  const unsigned result = curves.addXY("r", 30, {}, {});
  op::cOpsin sin;
  cPostProcessCurveDescription target = curves.handle(result);
  ASSERT_TRUE(user.applyOperatorToSingleCurve(target, curves.handle(source), sin));
  // The single-precision values widened exactly; the sine of a
  // single-precision value is libm's sinf, widened.
  const std::vector<double> expected = test::pythonNumbers(
      "import ctypes, numpy as np\n"
      "sinf = ctypes.CDLL('libm.so.6').sinf\n"
      "sinf.restype = ctypes.c_float\n"
      "sinf.argtypes = [ctypes.c_float]\n"
      "for v in np.array(" + test::pythonList(x) + ", dtype=np.float32): print(repr(float(v)))\n"
      "for v in np.array(" + test::pythonList(y) + ", dtype=np.float32): print(repr(float(sinf(float(v)))))\n");
  ASSERT_EQ(expected.size(), 6u);
  EXPECT_TRUE(sameValues(curves.valuesOf(result).x, {expected[0], expected[1], expected[2]}));
  EXPECT_TRUE(sameValues(curves.valuesOf(result).y, {expected[3], expected[4], expected[5]}));

  // A cut of a sweep matrix: x from the sweep of the cut, y every third
  // value (a runs slowest, b fastest).
  curves.addSweep("a", 18, {10, 20});
  curves.addSweep("b", 18, {1, 2, 3});
  const unsigned matrix = curves.addDense("m", 18, {1, 2, 3, 4, 5, 6});
  cPostProcessCurveDescription cut = curves.handle(matrix);
  cut.initForSweepMatrix({1, 0}, {0, 2});
  op::cOpneg neg;
  ASSERT_TRUE(user.applyOperatorToSingleCurve(target, cut, neg));
  EXPECT_TRUE(sameValues(curves.valuesOf(result).x, {10, 20}));
  EXPECT_TRUE(sameValues(curves.valuesOf(result).y, {-3, -6}));

  // A real value meets the complex slot when the result is complex.
  const unsigned complexResult = curves.addXY("c", 32, {}, {});
  target = curves.handle(complexResult);
  op::cOpPlus plus(double_complex{0.75, 0.5});
  const unsigned half = curves.addXY("h", 30, {1}, {0.5});
  ASSERT_TRUE(user.applyOperatorToSingleCurve(target, curves.handle(half), plus));
  EXPECT_TRUE(sameValues(curves.valuesOf(complexResult).y, {1.25, 0.5}));
  const unsigned floatComplex = curves.addXY("fz", 31, {1, 2}, {1.5, -2, kNaN, 1});
  op::cOpconj conj;
  ASSERT_TRUE(user.applyOperatorToSingleCurve(target, curves.handle(floatComplex), conj));
  EXPECT_TRUE(sameValues(curves.valuesOf(complexResult).y, {1.5, 2, kNaN, kNaN}));

  // Failures empty the result; a missing result changes nothing.
  target = curves.handle(result);
  EXPECT_FALSE(user.applyOperatorToSingleCurve(target, curves.handle(floatComplex), sin));
  EXPECT_EQ(curves.section->mVariables[result].size(), 0u);
  ASSERT_TRUE(user.applyOperatorToSingleCurve(target, curves.handle(source), sin));
  EXPECT_FALSE(user.applyOperatorToSingleCurve(target, cPostProcessCurveDescription(), sin));
  EXPECT_EQ(curves.section->mVariables[result].size(), 0u);
  cPostProcessCurveDescription none;
  EXPECT_FALSE(user.applyOperatorToSingleCurve(none, curves.handle(source), sin));
  const unsigned empty = curves.addXY("e", 30, {}, {});
  EXPECT_TRUE(user.applyOperatorToSingleCurve(target, curves.handle(empty), sin));
  EXPECT_EQ(curves.section->mVariables[result].size(), 0u);
}

TEST_F(cCurveOperatorFormsTest, TwoCurvesInPlacePairByPosition) {
  const unsigned complex = curves.addXY("z", 32, {0, 1, 2}, {1, 2, 3, 4, 5, 6});
  const unsigned other = curves.addXY("f", 29, {0, 1, 2}, {0.5, kNaN, -1});
  op::cOpMinus minus;
  cPostProcessCurveDescription result = curves.handle(complex);
  ASSERT_TRUE(user.applyOperatorToTwoCurves(result, curves.handle(other), minus));
  EXPECT_TRUE(sameValues(curves.valuesOf(complex).y, {0.5, 2, kNaN, kNaN, 6, 6}));
  // A real result cannot hold a complex operand: it ends empty.
  const unsigned real = curves.addXY("r", 30, {0, 1, 2}, {1, 2, 3});
  result = curves.handle(real);
  EXPECT_FALSE(user.applyOperatorToTwoCurves(result, curves.handle(complex), minus));
  EXPECT_EQ(curves.section->mVariables[real].size(), 0u);
  EXPECT_FALSE(user.applyOperatorToTwoCurves(result, cPostProcessCurveDescription(), minus));
}

TEST_F(cCurveOperatorFormsTest, TwoCurvesOnSharedXWalkEachOperandInIncreasingX) {
  const unsigned up = curves.addXY("up", 30, {1, 2, 3}, {10, 20, 30});
  const unsigned down = curves.addXY("down", 30, {3, 2, 1}, {3, 2, 1});
  const unsigned downToo = curves.addXY("down2", 30, {3, 2, 1}, {30, kNaN, 10});
  const unsigned result = curves.addXY("r", 30, {7, 8, 9}, {0, 0, 0});
  cPostProcessCurveDescription target = curves.handle(result);
  op::cOpMinus minus;
  // Decreasing first operand: its last point comes first, x increases.
  ASSERT_TRUE(user.applyOperatorToTwoCurves(target, curves.handle(down), curves.handle(up), minus));
  EXPECT_TRUE(sameValues(curves.valuesOf(result).x, {1, 2, 3}));
  EXPECT_TRUE(sameValues(curves.valuesOf(result).y, {-9, -18, -27}));
  ASSERT_TRUE(user.applyOperatorToTwoCurves(target, curves.handle(down), curves.handle(downToo), minus));
  EXPECT_TRUE(sameValues(curves.valuesOf(result).y, {-9, kNaN, -27}));

  // Equal counts on different x values are no shared grid: the second
  // operand is interpolated at 3 (its 4 would meet the first's 3 by
  // position).
  const unsigned shifted = curves.addXY("s", 30, {1, 2, 4}, {1, 2, 4});
  ASSERT_TRUE(user.applyOperatorToTwoCurves(target, curves.handle(up), curves.handle(shifted), minus));
  EXPECT_TRUE(sameValues(curves.valuesOf(result).x, {1, 2, 3}));
  EXPECT_TRUE(sameValues(curves.valuesOf(result).y, {9, 18, 27}));
}

TEST_F(cCurveOperatorFormsTest, TwoCurvesOnSharedXKeepSingleWherePrecisionDecides) {
  const std::vector<double> x = {0, 1, 2};
  const std::vector<double> base = {1.1, 2.7, 0.3}, exponent = {3.3, 0.45, 2.2};
  const unsigned a = curves.addXY("a", 29, x, base);
  const unsigned b = curves.addXY("b", 29, x, exponent);
  const unsigned result = curves.addXY("r", 30, x, {0, 0, 0});
  cPostProcessCurveDescription target = curves.handle(result);
  op::cOppow pow;
  ASSERT_TRUE(user.applyOperatorToTwoCurves(target, curves.handle(a), curves.handle(b), pow));
  // numpy's float32 power calls the single-precision powf.
  const std::vector<double> expected = test::pythonNumbers(
      "import numpy as np\n"
      "for v in np.power(np.array(" + test::pythonList(base) + ", dtype=np.float32), np.array(" +
      test::pythonList(exponent) + ", dtype=np.float32)): print(repr(float(v)))\n");
  EXPECT_TRUE(sameValues(curves.valuesOf(result).y, expected));

  // The class test of "==" judges a value in the precision it is stored in.
  const unsigned tinyFloat = curves.addXY("tf", 29, x, {1e-40, 1, 0});
  const unsigned tinyDouble = curves.addXY("td", 30, x, {1e-40, 1, 0});
  const unsigned zeros = curves.addXY("z", 30, x, {0, 1, 2});
  op::cOpeq eq;
  ASSERT_TRUE(user.applyOperatorToTwoCurves(target, curves.handle(tinyFloat), curves.handle(zeros), eq));
  EXPECT_TRUE(sameValues(curves.valuesOf(result).y, {kInf, 1, 0}));
  ASSERT_TRUE(user.applyOperatorToTwoCurves(target, curves.handle(tinyDouble), curves.handle(zeros), eq));
  EXPECT_TRUE(sameValues(curves.valuesOf(result).y, {0, 1, 0}));
  // A divisor of zero gives +infinity, for a zero dividend too.
  op::cOpDiv div;
  ASSERT_TRUE(user.applyOperatorToTwoCurves(target, curves.handle(zeros), curves.handle(zeros), div));
  EXPECT_TRUE(sameValues(curves.valuesOf(result).y, {kInf, 1, 1}));
}

TEST_F(cCurveOperatorFormsTest, TwoCurvesOnSharedXOnlyForTheElementTypesOfTheTable) {
  const std::vector<double> x = {0, 1};
  const unsigned real = curves.addXY("r", 30, x, {1, 2});
  const unsigned complex = curves.addXY("z", 32, x, {1, 5, 2, 6});
  const unsigned complexResult = curves.addXY("cr", 32, x, {0, 0, 0, 0});
  op::cOpMinus minus;
  cPostProcessCurveDescription target = curves.handle(complexResult);
  ASSERT_TRUE(user.applyOperatorToTwoCurves(target, curves.handle(complex), curves.handle(real), minus));
  EXPECT_TRUE(sameValues(curves.valuesOf(complexResult).y, {0, 5, 0, 6}));
  ASSERT_TRUE(user.applyOperatorToTwoCurves(target, curves.handle(real), curves.handle(complex), minus));
  EXPECT_TRUE(sameValues(curves.valuesOf(complexResult).y, {0, -5, 0, -6}));

  struct cRow {
    int resultKind;
    unsigned a, b;
    const char* why;
  };
  const unsigned floatComplex = curves.addXY("fz", 31, x, {1, 1, 2, 2});
  const unsigned floatReal = curves.addXY("f", 29, x, {1, 2});
  // A double curve over a single-precision sweep: float x, double y.
  curves.addSweep("t", 17, x);
  const unsigned mixed = curves.addDense("m", 18, {3, 4});
  for (const cRow& row : std::vector<cRow>{{32, real, real, "complex result of real operands"},
                                           {30, complex, real, "real result of a complex operand"},
                                           {32, floatComplex, floatComplex, "two float complex"},
                                           {32, complex, floatReal, "float beside complex"},
                                           {30, mixed, real, "float x with double y"},
                                           {30, real, mixed, "the same second"}}) {
    const unsigned result = curves.addXY("x", row.resultKind, x, std::vector<double>(4, 0.0));
    target = curves.handle(result);
    const bool done = user.applyOperatorToTwoCurves(target, curves.handle(row.a), curves.handle(row.b), minus);
    EXPECT_EQ(done, std::string(row.why) == "the same second") << row.why;
    EXPECT_EQ(curves.section->mVariables[result].size(), done ? 2u : 0u) << row.why;
  }
}

}  // namespace curveOperatorFormsTest
}  // namespace ox3
