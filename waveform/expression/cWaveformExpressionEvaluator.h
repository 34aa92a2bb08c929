#ifndef OX_WAVEFORM_EXPRESSION_CWAVEFORMEXPRESSIONEVALUATOR_H
#define OX_WAVEFORM_EXPRESSION_CWAVEFORMEXPRESSIONEVALUATOR_H

#include <deque>
#include <string>

#include "waveform/expression/waveformExpressionEvaluator.h"

namespace ox3 {

// The calculator: evaluates a parsed tree in place, bottom-up, so that the
// root holds the result and its kind tells what it is (a value kind, 25 for a
// name or a node left unevaluated, 1 after a reported failure). Keeps user
// definitions between evaluations until clearEvaluator. Each operation
// tries its curve form first (a name operand that denotes a curve) and then
// its numeric form. Operations whose arithmetic belongs to the operator
// families leave their node unevaluated (kind 25) with the operands
// evaluated. Name and function substitutions
// nest at most getMaximumSubstitutionDepth() deep. One calculator per task
// and thread; reports through its logger and throws nothing.
class cWaveformExpressionEvaluator : public waveformExpressionEvaluator::cEvaluator {
 public:
  cWaveformExpressionEvaluator();

  // Resets the substitution depth and the flags, then evaluates.
  op_type topLevelEvaluate(cWaveformExpression& node);
  // The same after discarding the temporary curves when asked to.
  op_type topLevelEvaluate(cWaveformExpression& node, bool clearTemporaryCurves);
  op_type recursiveEvaluate(cWaveformExpression& node) override { return evaluate(node); }
  op_type evaluate(cWaveformExpression& node);
  // Evaluates the operands in order; stops with 1 at the first failure.
  op_type evaluateSubExpressions(cWaveformExpression& node, kind_list& kinds);
  // Logs the message of a status code (2 to 12, 14) once and turns it into 1.
  void printErrorMessages(const cWaveformExpression& node, op_type op, op_type& status);

  // "undef", "Pi", "e" and "j".
  void initStd();
  // User definitions, the case-sensitivity option, temporary curves and
  // the zero-based waveform indices; loaded curve names stay.
  void clearEvaluator();

  // Replaces expression by its derivative with respect to the variable at x,
  // by forward differences with a shrinking step until two estimates agree
  // within 1e-4; step in: first step (0 or below: 0.1*|x|, 1e-3 at 0), out:
  // the last step. The variable is removed afterwards. True on convergence.
  bool computeNumericalDerivative(cWaveformExpression& expression, const std::string& variable, double x,
                                  double& step);

  int getMaximumSubstitutionDepth() const { return m_maxSubstitutionDepth; }

  // True, with a message, for an assignment that cannot be assigned to.
  bool checkForMalformedExpression(const cWaveformExpression& node);
  // False only for an assignment that defines nothing usable.
  bool checkIfEvaluationResultMakesSense(const cWaveformExpression& node) const;

  // Runs a script of test commands; true when no check failed.
  bool executeTestFile(const std::string& path);
  // A curve's values against expected reals or complex values (relative
  // error below the tolerance over at most maxCount values), or its
  // printed values against a text.
  bool compareValues(const cCurvePlotVariable& curve, const std::vector<double>& reals,
                     const std::vector<double>& complexValues, const std::string& text, double tolerance,
                     unsigned maxCount) const;

 private:
  op_type evaluate(op_type op, cWaveformExpression& node, kind_list& kinds, op_type maximum);
  op_type computeString(cWaveformExpression& node);
  op_type computeUserDefinedFunction(cWaveformExpression& node);
  op_type computeAssign(cWaveformExpression& node);
  op_type computeBrackets(cWaveformExpression& node);
  op_type computeDerivative(cWaveformExpression& node);
  op_type computeSquareBrackets(cWaveformExpression& node);
  op_type computeIndex(cWaveformExpression& node);
  op_type computeCurveIndex(cWaveformExpression& node);
  op_type computeSimplify(cWaveformExpression& node);
  op_type reevaluateSubstituted(cWaveformExpression& node);
  bool runEvaluateExpression(const std::string& expression, const std::string& expectedText, double expectedReal,
                             bool haveReal, double expectedRe, double expectedIm, bool haveComplex);

  int m_substitutionDepth = 0;
  int m_maxSubstitutionDepth = 100;
  bool m_defining = false;
  bool m_leftHandSide = false;
  std::deque<kind_list> m_kindLists;  // one per nesting level; growth keeps references
  size_t m_kindDepth = 0;
};

}  // namespace ox3

#endif  // OX_WAVEFORM_EXPRESSION_CWAVEFORMEXPRESSIONEVALUATOR_H
