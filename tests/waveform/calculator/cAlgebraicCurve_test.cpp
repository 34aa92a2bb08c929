/*
 * Redefines one curve object again and again, so that names, text or expression left from an
 * earlier definition would show, then evaluates such curves without a data section or a calculator
 * passed in. Variables are bound by position in the sorted name set.
 */
#include "waveform/calculator/cAlgebraicCurve.h"

#include <gtest/gtest.h>

namespace ox3 {
namespace {

TEST(cAlgebraicCurveTest, DefinitionKeepsTextExpressionAndVariables) {
  cAlgebraicCurve curve;
  curve.defineAlgebraicCurve("[x, 2][1]");
  EXPECT_EQ(curve.getFirstVariableName(), "x");
  EXPECT_EQ(curve.getNbOfVariables(), 1u);
  curve.defineAlgebraicCurve("[t, t][2]");
  EXPECT_EQ(curve.variableNames, (std::set<std::string>{"t"}));
  // Text that does not parse is still kept, while the expression and the names of the previous
  // definition are emptied.
  curve.defineAlgebraicCurve("1 +");
  EXPECT_EQ(curve.expression.getOperator(), 0);
  EXPECT_EQ(curve.expressionText, "1 +");
  EXPECT_EQ(curve.getNbOfVariables(), 0u);
  // The name left of the equals sign is no variable of the curve.
  curve.defineAlgebraicCurve("f = [t, 1][1]");
  EXPECT_EQ(curve.variableNames, (std::set<std::string>{"t"}));
  EXPECT_EQ(curve.expressionText, "f = [t, 1][1]");
  cAlgebraicCurve printed;
  // With empty text the curve prints the expression: 150 letters become the first 100 and three
  // dots.
  printed.defineAlgebraicCurve("", cWaveformExpression(std::string(150, 'a')));
  EXPECT_EQ(printed.expressionText, std::string(100, 'a') + "...");
}

TEST(cAlgebraicCurveTest, ValuesComeFromAFreshCalculator) {
  cAlgebraicCurve curve;
  double re = 0, im = 0;
  curve.defineAlgebraicCurve("[x, y][2]");
  ASSERT_TRUE(curve.evaluate(5, 2, re, im, derivedCurveFunction::conversion_unchanged));
  EXPECT_EQ(re, 2);  // y is the second name in byte order
  // With two names no single one can be given, so the result is empty.
  EXPECT_EQ(curve.getFirstVariableName(), "");
  curve.defineAlgebraicCurve("[7, x][2]");
  ASSERT_TRUE(curve.computeInterpolatedValue(3.5, re, im));
  EXPECT_EQ(re, 3.5);
  EXPECT_EQ(im, 0);
  curve.defineAlgebraicCurve("5");
  ASSERT_TRUE(curve.computeInterpolatedValue(1, re, im));
  EXPECT_EQ(re, 5);
  // Seeded with 1, so the 0 expected for a constant must have been written by the call.
  double gradRe = 1, gradIm = 1;
  EXPECT_TRUE(curve.computeGradient(3, gradRe, gradIm, derivedCurveFunction::conversion_unchanged));
  EXPECT_EQ(gradRe, 0);
  curve.defineAlgebraicCurve("[x, 2][1]");
  ASSERT_TRUE(curve.computeGradient(3, gradRe, gradIm, derivedCurveFunction::conversion_unchanged));
  EXPECT_NEAR(gradRe, 1.0, 1e-9);
  ASSERT_TRUE(curve.computeGradient(3, gradRe, gradIm, derivedCurveFunction::conversion_magnitude));
  EXPECT_NEAR(gradRe, 1.0, 1e-6);
  // Standard names belong to the creator's calculator: here pi is the variable.
  curve.defineAlgebraicCurve("pi");
  ASSERT_TRUE(curve.evaluate(0.5, 0, re, im, derivedCurveFunction::conversion_unchanged));
  EXPECT_EQ(re, 0.5);
  // Both limits are overwritten with NaN although the call returns false, so a caller must not
  // count on its own values surviving.
  double from = 0, to = 0;
  EXPECT_FALSE(curve.checkIsLimittedToInterval(from, to));
  EXPECT_TRUE(std::isnan(from) && std::isnan(to));
}

}  // namespace
}  // namespace ox3
