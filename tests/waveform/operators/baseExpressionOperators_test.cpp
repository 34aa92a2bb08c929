// The operator functors where the calculator's text cannot reach them: the
// twins with swapped operands, the stored number of the whole-curve forms,
// single-precision operands and the complex rules of sign and comparisons.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "tests/waveform/expression/expressionTestSupport.h"
#include "waveform/operators/baseExpressionArithmeticOperators.h"
#include "waveform/operators/baseExpressionComparisonOperators.h"
#include "waveform/operators/baseExpressionUnaryOperators.h"

namespace baseExpressionOperatorsTest {

using namespace baseExpressionOperator;
using ox3::double_complex;
using ox3::float_complex;

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Both parts have to be positive infinity; a result with just one infinite part does not pass as
// the undefined value.
bool isComplexInfinity(const double_complex& z) { return z.re == kInfinity && z.im == kInfinity; }

TEST(baseExpressionOperatorsTest, TwinsSwapTheirOperands) {
  EXPECT_EQ(cOpMinusComm()(5.0, 2.0), -3.0);
  // The first operand is the divisor here, so this is 1 / 0, whereas the next line is 2 / 4.
  EXPECT_EQ(cOpDivComm()(0.0, 1.0), kInfinity);
  EXPECT_EQ(cOpDivComm()(4.0, 2.0), 0.5);
  EXPECT_EQ(cOppowComm()(3.0, 2.0), 8.0);
  // Computes -8 to the power 2, but on the magnitude with the sign of the base put back: -(8 * 8)
  // = -64.
  EXPECT_EQ(cOppwrComm()(2.0, -8.0), -64.0);
  // The two-argument form gives the magnitude of its first operand the sign of its second.
  // Swapped, that is 5 with the sign of -1; unswapped, 1 with the sign of 5.
  EXPECT_EQ(cOpsignTwoArgumentsComm()(-1.0, 5.0), -5.0);
  EXPECT_EQ(cOpsignTwoArguments()(-1.0, 5.0), 1.0);
  const double_complex a{1, 2}, b{3, -1};
  const double_complex minus = cOpMinusComm()(a, b);
  EXPECT_EQ(minus.re, 2.0);
  EXPECT_EQ(minus.im, -3.0);
  // The divisor is not zero, but it is so small that it is treated as zero.
  EXPECT_TRUE(isComplexInfinity(cOpDivComm()(double_complex{0, 1e-101}, a)));
  EXPECT_TRUE(isComplexInfinity(cOpsignTwoArgumentsComm()(a, 1.0)));
  EXPECT_TRUE(isComplexInfinity(cOpsign()(1.0, b)));
}

TEST(baseExpressionOperatorsTest, StoredNumbersServeTheCurveForms) {
  cOpDiv div;
  div.real = 2;
  cOpDivComm divComm;
  divComm.real = 2;
  EXPECT_EQ(applyWithNumber(div, 5.0), 2.5);
  EXPECT_EQ(applyWithNumber(divComm, 5.0), 0.4);
  // 2 / 1e-100 would still be a finite double, so the infinity comes from the bound on small
  // divisors, which includes 1e-100 itself. A tiny negative divisor gives positive infinity as
  // well.
  EXPECT_EQ(applyWithNumber(divComm, 1e-100), kInfinity);
  EXPECT_EQ(applyWithNumber(divComm, -1e-101), kInfinity);

  // A complex value takes the complex slot: s^y for the twin, y^s for pow.
  const double_complex s{0.5, -1.5}, y{2, 0.25};
  const auto reference = ox3::test::pythonValueLists(
      "", {"[complex(0.5, -1.5) ** complex(2, 0.25), complex(2, 0.25) ** complex(0.5, -1.5)]"}, {true});
  ASSERT_EQ(reference.size(), 1u);
  const double_complex twin = applyWithNumber(cOppowComm(s), y), plain = applyWithNumber(cOppow(s), y);
  // The order twin, then plain must match the order of the two powers in the Python list. A few
  // units in the last place are allowed, since power functions of different libraries round
  // differently.
  EXPECT_TRUE(ox3::test::valuesCloseInUlps({twin.re, twin.im, plain.re, plain.im}, reference[0], true, 8));
  cOpless less;
  less.real = 2;
  EXPECT_EQ(applyWithNumber(less, 1.0f), 1.0);
  // The number is complex by type, even with a zero imaginary part, and that alone makes the order
  // undefined.
  EXPECT_EQ(applyWithNumber(cOpgreater(double_complex{2, 0}), double_complex{1, 0}).re, kInfinity);
  const double_complex sign = applyWithNumber(cOpsignTwoArgumentsComm(double_complex{-3, 0}), y);
  EXPECT_TRUE(isComplexInfinity(sign));
}

TEST(baseExpressionOperatorsTest, SinglePrecisionOperands) {
  const std::vector<double> reference = ox3::test::pythonNumbers(
      "import numpy\nprint(repr(float(numpy.power(numpy.float32(2), numpy.float32(0.5)))))\n");
  ASSERT_EQ(reference.size(), 1u);
  // With two float operands pow stays in single precision, so the reference is numpy's float32
  // result and not the double square root. pwr, and pow with one double operand, work in double.
  EXPECT_EQ(cOppow()(2.0f, 0.5f), reference[0]);
  EXPECT_EQ(cOppowComm()(0.5f, 2.0f), reference[0]);
  EXPECT_EQ(cOppwr()(2.0f, 0.5f), std::sqrt(2.0));
  EXPECT_EQ(cOppow()(2.0f, 0.5), std::sqrt(2.0));
  // Both operands are widened before the addition; a sum formed in float would be rounded once
  // more.
  EXPECT_EQ(cOpPlus()(0.1f, 0.2f), double(0.1f) + double(0.2f));
  const double_complex widened = cOpMult()(float_complex{0.1f, 3}, 2.0);
  EXPECT_EQ(widened.re, double(0.1f) * 2.0);

  // Subnormal in single precision, normal in double.
  EXPECT_EQ(cOpor()(1e-39f, 0.0f), kInfinity);
  EXPECT_EQ(cOpor()(1e-39, 0.0), 1.0);
  EXPECT_TRUE(isComplexInfinity(cOpeq()(float_complex{1e-39f, 0}, 1.0)));
  const double_complex equal = cOpeq()(double_complex{1e-39, 0}, 1.0);
  EXPECT_EQ(equal.re, 0.0);
}

TEST(baseExpressionOperatorsTest, OrderingHasNoClassTestAndNoComplexOrder) {
  // A comparison with NaN is plainly false and gives 0. The ordering operators take infinities and
  // subnormal numbers as they are, while the inequality test below answers infinity for a
  // subnormal operand.
  EXPECT_EQ(cOpless()(NAN, 1.0), 0.0);
  EXPECT_EQ(cOpgeq()(kInfinity, kInfinity), 1.0);
  EXPECT_EQ(cOpleq()(-kInfinity, 1e-310), 1.0);
  EXPECT_EQ(cOpneq()(1e-310, 1.0), kInfinity);
  // Both values lie on the real axis, which shows that the type decides and not the imaginary
  // part.
  for (const double_complex& z : {double_complex{1, 0}, double_complex{-1, 0}}) {
    EXPECT_TRUE(isComplexInfinity(cOpless()(z, 2.0)));
    EXPECT_TRUE(isComplexInfinity(cOpleq()(0.0, z)));
    EXPECT_TRUE(isComplexInfinity(cOpgreater()(z, z)));
    EXPECT_TRUE(isComplexInfinity(cOpgeq()(float_complex{1, 0}, z)));
  }
}

TEST(baseExpressionOperatorsTest, ComplexRulesOnlyCurvesReach) {
  double_complex z{-2, 3};
  cOpsgn()(z);
  EXPECT_TRUE(isComplexInfinity(z));
  z = {-2, 3};
  cOpsign()(z);
  EXPECT_TRUE(isComplexInfinity(z));
  // Negative zero counts as positive, so testing the sign bit instead of comparing with zero would
  // change the result to -1.
  double x = -0.0;
  cOpsign()(x);
  EXPECT_EQ(x, 1.0);
  x = -0.0;
  cOpround()(x);
  EXPECT_EQ(x, 0.0);
  // The largest double below 0.5: adding 0.5 to it rounds to 1.0, so rounding by floor(x + 0.5)
  // would give 1.
  x = 0.49999999999999994;
  cOpround()(x);
  EXPECT_EQ(x, 0.0);
  x = 4503599627370497.0;  // 2^52 + 1: adding 0.5 in double would round up
  cOpround()(x);
  EXPECT_EQ(x, 4503599627370497.0);
}

}  // namespace baseExpressionOperatorsTest
