/*
 * Defines a curve by an expression and computes its value or derivative at single points. Defining
 * it stores the expression without an assigned name, collects the variables that are left and
 * forgets the last sampling. The number of variables then decides how a point is computed, so the
 * names must be collected after the assignment is stripped. Each evaluation works on a copy of the
 * expression in a new evaluator, which leaves the stored one ready for the next point. The
 * gradient also takes its step from the sampling buffer.
 */
#include "waveform/calculator/cAlgebraicCurve.h"

#include <cmath>

#include "waveform/expression/cWaveformExpressionEvaluator.h"
#include "waveform/expression/cWaveformExpressionParser.h"
#include "waveform/values/cDerivedCurveFunction.h"

namespace ox3 {

namespace {

// The curve of "f = 2*t" is 2*t: its name is not one of its variables.
void keepRightHandSide(cWaveformExpression& expression) {
  // An expression that is no assignment, or whose left side gives no variable name, stays as it
  // is.
  std::string name;
  if (expression.getOperator() != baseExpression::op_assign || expression.size() != 2 ||
      !expression.getLhsVariableName(name)) {
    return;
  }
  // Moved out to a local first, because the right-hand side is a part of the very expression that
  // is overwritten next.
  cWaveformExpression rhs = std::move(expression.operands()[1]);
  expression = std::move(rhs);
}

}  // namespace

void cAlgebraicCurve::defineAlgebraicCurve(const std::string& text) {
  expressionText = text;
  cWaveformExpressionParser parser;
  if (!parser.parseString(text, expression)) expression.clear();
  keepRightHandSide(expression);
  variableNames.clear();
  expression.computeVariableNames(variableNames);
  // A cleared buffer has step 0, which updateAlgebraicCurveValues never accepts as covering a
  // request, so the new expression is sampled afresh.
  buffer.clear();
}

void cAlgebraicCurve::defineAlgebraicCurve(const std::string& text, const cWaveformExpression& definition) {
  expressionText = text.empty() ? definition.getExpressionAsString(100) : text;
  expression = definition;
  keepRightHandSide(expression);
  variableNames.clear();
  expression.computeVariableNames(variableNames);
  buffer.clear();
}

// No expression limits the curve here: both ends are NaN and the answer is false, so
// createXAxisVector keeps the range it was given.
bool cAlgebraicCurve::checkIsLimittedToInterval(double& from, double& to) const {
  from = to = NAN;
  return false;
}

std::string cAlgebraicCurve::getFirstVariableName() const {
  return variableNames.size() == 1 ? *variableNames.begin() : std::string();
}

// Names are bound in the order of the set: with variables a and b, x goes to a and y to b. Without
// bothVariables the second name gets no value. A result that is neither a number nor a complex
// number answers false.
bool cAlgebraicCurve::evaluateAt(double x, double y, bool bothVariables, double& re, double& im,
                                 bool& isComplex) const {
  cWaveformExpressionEvaluator calculator;
  auto name = variableNames.begin();
  if (name != variableNames.end()) {
    calculator.insertUserDefinedParameterValue(*name, x);
    if (bothVariables && ++name != variableNames.end()) calculator.insertUserDefinedParameterValue(*name, y);
  }
  // The result is read back out of the expression handed to the evaluator, so a copy is handed
  // over.
  cWaveformExpression copy = expression;
  int kind = calculator.topLevelEvaluate(copy, true);
  if (kind == baseExpression::op_integer || kind == baseExpression::op_double) {
    isComplex = false;
    im = 0.0;
    return copy.getAsDouble(re);
  }
  if (kind == baseExpression::op_complex) {
    isComplex = true;
    return copy.getAsComplex(re, im);
  }
  return false;
}

bool cAlgebraicCurve::evaluate(double x, double y, double& re, double& im,
                               derivedCurveFunction::complex_data_conversion_type conversion) const {
  bool isComplex = false;
  if (!evaluateAt(x, y, true, re, im, isComplex)) return false;
  // Any conversion but the unchanged one makes a single real number of the pair, hence the zero
  // imaginary part. A real result is passed on unconverted.
  if (isComplex && conversion != derivedCurveFunction::conversion_unchanged) {
    const double pair[2] = {re, im};
    re = cDerivedCurveFunction().evalFunction(conversion, pair);
    im = 0.0;
  }
  return true;
}

bool cAlgebraicCurve::computeInterpolatedValue(double x, double& re, double& im) {
  bool isComplex = false;
  // Without exactly one variable there is no name to give x to: a constant yields its value
  // whatever x is.
  if (variableNames.size() != 1) {
    cWaveformExpressionEvaluator calculator;
    cWaveformExpression copy = expression;
    int kind = calculator.topLevelEvaluate(copy, true);
    im = 0.0;
    if (kind == baseExpression::op_integer || kind == baseExpression::op_double) return copy.getAsDouble(re);
    return kind == baseExpression::op_complex && copy.getAsComplex(re, im);
  }
  return evaluateAt(x, 0.0, false, re, im, isComplex);
}

bool cAlgebraicCurve::computeGradient(double x, double& gradRe, double& gradIm,
                                      derivedCurveFunction::complex_data_conversion_type conversion) const {
  if (variableNames.empty()) {
    gradRe = gradIm = 0.0;
    return true;
  }
  if (variableNames.size() > 1) return false;
  cWaveformExpressionEvaluator calculator;
  cWaveformExpression derivative = expression;
  // The step of the last sampling, 0 if there was none since the curve was defined.
  double step = buffer.step;
  const std::string variable = calculator.normalise(*variableNames.begin());
  if (!calculator.computeNumericalDerivative(derivative, variable, x, step)) return false;
  double re = NAN, im = NAN;
  if (!derivative.getAsComplex(re, im)) return false;
  // Taking the real or imaginary part is linear, so the derivative's own part is the answer. Other
  // conversions are not, and need the difference quotient below.
  switch (conversion) {
    case derivedCurveFunction::conversion_undefined:
    case derivedCurveFunction::conversion_unchanged:
    case derivedCurveFunction::conversion_real_and_imaginary:
      gradRe = re;
      gradIm = im;
      return true;
    case derivedCurveFunction::conversion_real:
      gradRe = re;
      gradIm = 0.0;
      return true;
    case derivedCurveFunction::conversion_imaginary:
      gradRe = im;
      gradIm = 0.0;
      return true;
    default:
      break;
  }
  // The derivative of the converted value, over the last step.
  if (step == 0.0) return false;
  double atRe = 0, atIm = 0, nextRe = 0, nextIm = 0;
  bool isComplex = false;
  if (!evaluateAt(x, 0.0, false, atRe, atIm, isComplex) || !evaluateAt(x + step, 0.0, false, nextRe, nextIm, isComplex)) {
    return false;
  }
  cDerivedCurveFunction conversions;
  // The values are converted before they are subtracted: 5.0 at x and 5.2 at x + 0.1 give a
  // gradient of 2.
  gradRe = (conversions.evalFunction(conversion, nextRe, nextIm) - conversions.evalFunction(conversion, atRe, atIm)) / step;
  gradIm = 0.0;
  return true;
}

}  // namespace ox3
