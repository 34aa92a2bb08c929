#ifndef OX_WAVEFORM_EXPRESSION_CWAVEFORMEXPRESSIONEVALUATOR_H
#define OX_WAVEFORM_EXPRESSION_CWAVEFORMEXPRESSIONEVALUATOR_H

#include <deque>
#include <string>

#include "waveform/expression/waveformExpressionEvaluator.h"

namespace ox3 {

class cExpressionScriptReader;

// The calculator: evaluates a parsed tree in place, bottom-up, so that the
// root holds the result and its kind tells what it is (a value kind, 25 for a
// name or a node left unevaluated, 1 after a reported failure). Keeps user
// definitions between evaluations until clearEvaluator. Each operation
// tries its curve form first (a name operand that denotes a curve) and then
// its numeric form. Operations without a numeric form here (smoothing)
// leave their node unevaluated (kind 25) with the operands evaluated. Name
// and function substitutions nest at most getMaximumSubstitutionDepth()
// deep. Evaluation nests at most maxEvaluationDepth levels; a tree put in
// place of a name or call, or stored by an assignment, has at most
// maxExpressionDepth levels, and the trees put in place or stored during one
// top-level evaluation have together at most maxExpressionNodes nodes
// (these are the default allowances; setAllowances lowers them): so a
// name that refers to itself, however it is evaluated again, ends with a
// message instead of growing without end. Past any of these bounds the whole
// top-level evaluation fails at once. One
// calculator per task and thread; reports through its logger and throws
// nothing.
class cWaveformExpressionEvaluator : public waveformExpressionEvaluator::cEvaluator {
 public:
  static constexpr int maxEvaluationDepth = 2000;
  static constexpr size_t maxExpressionDepth = 2000;
  static constexpr size_t maxExpressionNodes = 100000;

  // The bounds of one calculator, the constants above unless set.
  struct cAllowances {
    int evaluationDepth = maxEvaluationDepth;
    size_t expressionDepth = maxExpressionDepth;
    size_t expressionNodes = maxExpressionNodes;
  };

  cWaveformExpressionEvaluator();

  // Smaller bounds end a runaway evaluation sooner (a fuzz run); they
  // hold from the next top-level evaluation on.
  void setAllowances(const cAllowances& allowances) { m_allowances = allowances; }
  const cAllowances& getAllowances() const { return m_allowances; }

  // Resets the substitution depth and the flags, then evaluates.
  op_type topLevelEvaluate(cWaveformExpression& node);
  // The same after discarding the temporary curves when asked to.
  op_type topLevelEvaluate(cWaveformExpression& node, bool clearTemporaryCurves);
  op_type recursiveEvaluate(cWaveformExpression& node) override { return evaluate(node); }
  // 1, after "The expression is nested too deeply.", at more than the
  // allowed depth of nested evaluations; 1 without a message once the
  // top-level evaluation has passed a bound.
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

  // ---- entry points of the element-wise operators and functions: the
  // operand count (8) and, where complex operands are refused, the operands
  // at any depth (11); then the curve form; then the element-wise form of
  // the numeric core of the same name.
  using element_wise_form = op_type (cBaseExpressionEvaluator::*)(cWaveformExpression&, const kind_list&, op_type);
  template <class Op>
  op_type computeOneOperandFunction(cWaveformExpression& node, const kind_list& kinds, op_type maximum,
                                    element_wise_form form, bool refuseComplex = false);
  template <class Op, class OpComm = Op>
  op_type computeTwoOperandOperator(cWaveformExpression& node, const kind_list& kinds, op_type maximum,
                                    element_wise_form form, bool refuseComplex = false);
  // No operand: 1; one: the node becomes its copy; more: as the others.
  template <class Op>
  op_type computeSumOrProduct(cWaveformExpression& node, const kind_list& kinds, op_type maximum,
                              element_wise_form form);

  op_type computeAdd(cWaveformExpression& node, const kind_list& kinds, op_type maximum);
  op_type computeMultiplication(cWaveformExpression& node, const kind_list& kinds, op_type maximum);
  // Fewer than two operands: 1.
  op_type computeSub(cWaveformExpression& node, const kind_list& kinds, op_type maximum);
  op_type computeDivision(cWaveformExpression& node, const kind_list& kinds, op_type maximum);
  op_type computePower(cWaveformExpression& node, const kind_list& kinds, op_type maximum);
  op_type computePow(cWaveformExpression& node, const kind_list& kinds, op_type maximum);
  op_type computePwr(cWaveformExpression& node, const kind_list& kinds, op_type maximum);
  op_type computeEq(cWaveformExpression& node, const kind_list& kinds, op_type maximum);
  op_type computeNeq(cWaveformExpression& node, const kind_list& kinds, op_type maximum);
  op_type computeAnd(cWaveformExpression& node, const kind_list& kinds, op_type maximum);
  op_type computeOr(cWaveformExpression& node, const kind_list& kinds, op_type maximum);
  op_type computeLess(cWaveformExpression& node, const kind_list& kinds, op_type maximum);
  op_type computeLeq(cWaveformExpression& node, const kind_list& kinds, op_type maximum);
  op_type computeGreater(cWaveformExpression& node, const kind_list& kinds, op_type maximum);
  op_type computeGeq(cWaveformExpression& node, const kind_list& kinds, op_type maximum);
  // One or two operands.
  op_type computeSign(cWaveformExpression& node, const kind_list& kinds, op_type maximum);
  op_type computeNot(cWaveformExpression& node, const kind_list& kinds, op_type maximum);
  op_type computeNeg(cWaveformExpression& node, const kind_list& kinds, op_type maximum);
  op_type computeAbs(cWaveformExpression& node, const kind_list& kinds, op_type maximum);
  op_type computeSinus(cWaveformExpression& node, const kind_list& kinds, op_type maximum);
  op_type computeSinh(cWaveformExpression& node, const kind_list& kinds, op_type maximum);
  op_type computeAsinh(cWaveformExpression& node, const kind_list& kinds, op_type maximum);
  op_type computeAcosh(cWaveformExpression& node, const kind_list& kinds, op_type maximum);
  op_type computeAtanh(cWaveformExpression& node, const kind_list& kinds, op_type maximum);
  op_type computeTan(cWaveformExpression& node, const kind_list& kinds, op_type maximum);
  op_type computeTanh(cWaveformExpression& node, const kind_list& kinds, op_type maximum);
  op_type computeAcos(cWaveformExpression& node, const kind_list& kinds, op_type maximum);
  op_type computeAsin(cWaveformExpression& node, const kind_list& kinds, op_type maximum);
  op_type computeAtan(cWaveformExpression& node, const kind_list& kinds, op_type maximum);
  op_type computeCosinus(cWaveformExpression& node, const kind_list& kinds, op_type maximum);
  op_type computeCosh(cWaveformExpression& node, const kind_list& kinds, op_type maximum);
  op_type computeSind(cWaveformExpression& node, const kind_list& kinds, op_type maximum);
  op_type computeSinhd(cWaveformExpression& node, const kind_list& kinds, op_type maximum);
  op_type computeAsinhd(cWaveformExpression& node, const kind_list& kinds, op_type maximum);
  op_type computeAcoshd(cWaveformExpression& node, const kind_list& kinds, op_type maximum);
  op_type computeAtanhd(cWaveformExpression& node, const kind_list& kinds, op_type maximum);
  op_type computeTand(cWaveformExpression& node, const kind_list& kinds, op_type maximum);
  op_type computeTanhd(cWaveformExpression& node, const kind_list& kinds, op_type maximum);
  op_type computeAcosd(cWaveformExpression& node, const kind_list& kinds, op_type maximum);
  op_type computeAsind(cWaveformExpression& node, const kind_list& kinds, op_type maximum);
  op_type computeAtand(cWaveformExpression& node, const kind_list& kinds, op_type maximum);
  op_type computeCosd(cWaveformExpression& node, const kind_list& kinds, op_type maximum);
  op_type computeCoshd(cWaveformExpression& node, const kind_list& kinds, op_type maximum);
  op_type computeCeil(cWaveformExpression& node, const kind_list& kinds, op_type maximum);
  op_type computeDb(cWaveformExpression& node, const kind_list& kinds, op_type maximum);
  op_type computeExp(cWaveformExpression& node, const kind_list& kinds, op_type maximum);
  op_type computeFloor(cWaveformExpression& node, const kind_list& kinds, op_type maximum);
  op_type computeTrunc(cWaveformExpression& node, const kind_list& kinds, op_type maximum);
  op_type computeLn(cWaveformExpression& node, const kind_list& kinds, op_type maximum);
  op_type computeLog10(cWaveformExpression& node, const kind_list& kinds, op_type maximum);
  op_type computeRound(cWaveformExpression& node, const kind_list& kinds, op_type maximum);
  // Complex operands at any depth: 11.
  op_type computeSgn(cWaveformExpression& node, const kind_list& kinds, op_type maximum);
  op_type computeSqrt(cWaveformExpression& node, const kind_list& kinds, op_type maximum);
  op_type computeReal(cWaveformExpression& node, const kind_list& kinds, op_type maximum);
  op_type computeImag(cWaveformExpression& node, const kind_list& kinds, op_type maximum);
  op_type computeAngle(cWaveformExpression& node, const kind_list& kinds, op_type maximum);
  op_type computeConj(cWaveformExpression& node, const kind_list& kinds, op_type maximum);
  op_type computePhase(cWaveformExpression& node, const kind_list& kinds, op_type maximum);
  op_type computeArgument(cWaveformExpression& node, const kind_list& kinds, op_type maximum);
  // A single curve operand gives its extreme point; otherwise the
  // element-wise maximum (minimum).
  op_type computeMax(cWaveformExpression& node, const kind_list& kinds, op_type maximum);
  op_type computeMin(cWaveformExpression& node, const kind_list& kinds, op_type maximum);
  // The entry point of an element-wise operator or function by its number;
  // false for other numbers.
  bool computeElementWise(op_type op, cWaveformExpression& node, const kind_list& kinds, op_type maximum,
                          op_type& result);
  // "poly", "piecewise_poly" and the interpolations: the table is
  // elaborated, then applied to the argument (computeElaboratePoly); 8 for a
  // wrong operand count, except that interpolate_linear and
  // extrapolate_linear with two operands take a curve's value at x (25 for
  // a name that gives none). False for other numbers.
  bool computeTable(op_type op, cWaveformExpression& node, kind_list& kinds, op_type& result);
  // Applies an elaborated node (op_elab_poly to op_elab_complex_piecewise_poly,
  // op_elab_interpolate_poly to op_elab_complex_extrapolate_spline) to its
  // operand: a curve through the table's curve form, else element by
  // element. While a function is defined the table is only kept: op_string.
  // Any other node gives result.
  op_type computeElaboratePoly(cWaveformExpression& node, kind_list& kinds, op_type result);
  // The curve form of an elaborated node of that kind; false when the
  // operand is no curve or the form declines.
  bool applyTableToCurve(cWaveformExpression& node, kind_list& kinds, int maximum, int kind, bool extrapolate);
  op_type computeString(cWaveformExpression& node);
  op_type computeUserDefinedFunction(cWaveformExpression& node);
  op_type computeAssign(cWaveformExpression& node);
  op_type computeBrackets(cWaveformExpression& node);
  // derivative(curve): a new temporary curve of the slopes at the curve's
  // points (differentiateCurve); derivative(x, e): e's numerical
  // derivative at x when e has one variable; any other form stays
  // unevaluated (25).
  op_type computeDerivative(cWaveformExpression& node);
  op_type computeSquareBrackets(cWaveformExpression& node);
  op_type computeIndex(cWaveformExpression& node);
  op_type computeCurveIndex(cWaveformExpression& node);
  op_type computeSimplify(cWaveformExpression& node);
  op_type reevaluateSubstituted(cWaveformExpression& node);
  op_type evaluateNode(cWaveformExpression& node);
  // Whether tree may be copied into place or into the store: within the
  // depth bound, and its nodes within what is left of this evaluation's
  // allowance, which it then uses up. Otherwise false after the message.
  bool admitCopy(const cWaveformExpression& tree, const char* message);
  // Logs the message and fails the rest of the top-level evaluation.
  void passBound(const std::string& message);
  bool runEvaluateExpression(const std::string& expression, const std::string& expectedText, double expectedReal,
                             bool haveReal, double expectedRe, double expectedIm, bool haveComplex);
  // The commands of a test script. Each clears runResult when a check
  // fails; those returning bool return false where the run ends.
  bool runScriptOpenFile(cExpressionScriptReader& reader, const std::string& scriptPath, bool convertToFloat,
                         bool& runResult);
  void runScriptDefineWaveform(cExpressionScriptReader& reader, bool& runResult);
  // Parses and evaluates an expression of a script, logging what failed
  // (parseFailure begins the message of a parser error).
  enum class script_expression_state { evaluated, unparsable, failed, malformed };
  script_expression_state evaluateScriptExpression(const std::string& expression, const char* parseFailure,
                                                   cWaveformExpression& tree);
  void defineAndCheckScriptNumericCurve(cExpressionScriptReader& reader, const std::string& expression,
                                        const cWaveformExpression& tree, const cPostProcessCurveDescription& result,
                                        bool& runResult);
  bool runScriptUpdateWaveformValues(cExpressionScriptReader& reader, bool& runResult);
  void runScriptEvaluateExpression(cExpressionScriptReader& reader, bool& runResult);

  int m_substitutionDepth = 0;
  int m_maxSubstitutionDepth = 100;
  cAllowances m_allowances;
  int m_evaluationDepth = 0;
  size_t m_copiedNodes = 0;
  bool m_boundPassed = false;
  bool m_defining = false;
  bool m_leftHandSide = false;
  std::deque<kind_list> m_kindLists;  // one per nesting level; growth keeps references
  size_t m_kindDepth = 0;
};

}  // namespace ox3

#endif  // OX_WAVEFORM_EXPRESSION_CWAVEFORMEXPRESSIONEVALUATOR_H
