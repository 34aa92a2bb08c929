/*
 * Evaluates calculator expressions in place, overwriting tree nodes with their values and working
 * on whole curves as well as on numbers. evaluate guards the depth and passes the node to
 * evaluateNode, which treats names, lists, indexes and assignments specially and for other
 * operations evaluates the operands first, then dispatches to an element-wise operator, a table or
 * a curve function. Methods return a kind code: op_failure makes the enclosing nodes fail too,
 * op_string stands for a name or an operation left in place. Depth counters, the copy allowance
 * and the definition flags are shared members, which topLevelEvaluate prepares.
 */
#include "waveform/expression/cWaveformExpressionEvaluator.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "waveform/model/cCurvePlotDataFile.h"
#include "waveform/model/cCurvePlotVariable.h"
#include "waveform/operators/baseExpressionArithmeticOperators.h"
#include "waveform/operators/baseExpressionComparisonOperators.h"
#include "waveform/operators/baseExpressionUnaryOperators.h"
#include "waveform/postprocess/curveUnitQuotient.h"

namespace ox3 {

using namespace baseExpression;

namespace {

// Kinds that evaluate refuses whatever their operands are; they are reported as a bad number of
// arguments. The question is asked last, so a kind claimed by computeElementWise, computeTable or
// an earlier branch never gets this far.
bool isRejectedOperation(int op) {
  switch (op) {
    case op_if_then_else:
    case op_dot:
    case op_several_dots:
    case op_question:
    case op_percent:
    case op_interval:
    case op_str:
    case op_valif:
    case op_eval:
    case op_max_in_interval:
    case op_min_in_interval:
    case op_elab_sffm_source:
    case op_elab_sin_source:
    case op_elab_cos_source:
    case op_elab_pulse_source:
    case op_elab_exp_source:
    case op_elab_am_source:
    case op_elab_noise_source:
    case op_dollar:
      return true;
    default:
      return false;
  }
}

// Relies on the numbering of the kinds: a window kind numbered outside op_bartlett to op_triang
// would not reach computeWindow, and an unrelated kind numbered inside would.
bool isWindow(int op) { return op >= op_bartlett && op <= op_triang; }

const char* const tooLargeSubstitution = "The expression grows too large.";

// The slopes of a curve are in its y unit per x unit; without a data file
// to hold the new type they keep the source's.
void giveSlopeUnit(cCurvePlotDataFile* file, cPostProcessCurveDescription& slope,
                   const cPostProcessCurveDescription& source) {
  cCurvePlotVariable* curve = slope.getCurvePtr();
  const cCurvePlotDataType* y = source.getYAxisTypePtr();
  const cCurvePlotDataType* x = source.getXAxisTypePtr();
  // The y type is indispensable, while a curve without an x type is accepted and divided by
  // no_unit below. The present type of the slope curve must be set because its kind is carried
  // over into the new type.
  if (file == nullptr || curve == nullptr || curve->type == nullptr || y == nullptr) return;
  const curveUnitQuotient::cQuotient unit =
      curveUnitQuotient::quotient(y->unit, y->name, x != nullptr ? x->unit : curvePlotDataType::no_unit);
  curve->setType(file->addType(unit.name, curve->type->kind, unit.unit));
}

// Whether the tree has at most maxNodes nodes and maxDepth levels; nodes
// receives the count, stopping at the first node past either bound. Walks
// without recursion, so that a tree of any depth can be measured.
bool fitsWithin(const cWaveformExpression& tree, size_t maxNodes, size_t maxDepth, size_t& nodes) {
  nodes = 0;
  std::vector<std::pair<const cWaveformExpression*, size_t>> pending{{&tree, 1}};
  while (!pending.empty()) {
    // Taken by value, not by reference: pop_back destroys the element, and the emplace_back calls
    // below may move the rest.
    const auto [node, depth] = pending.back();
    pending.pop_back();
    // The root is level 1. For f(a, b+c) the walk counts five nodes on three levels, so the bounds
    // 5 and 3 let it pass; with maxNodes 4 it returns false and leaves nodes at 5.
    if (++nodes > maxNodes || depth > maxDepth) return false;
    for (const cWaveformExpression& operand : node->operands()) pending.emplace_back(&operand, depth + 1);
  }
  return true;
}

}  // namespace

// While this constructor runs, the call stays at this class's clearEvaluator. A derived class with
// additional state has to clear that itself.
cWaveformExpressionEvaluator::cWaveformExpressionEvaluator() { clearEvaluator(); }

void cWaveformExpressionEvaluator::clearEvaluator() {
  // The base is cleared first, so that nothing it does to the settings can override the values set
  // below.
  cBaseExpressionEvaluator::clearEvaluator();
  setFlagMatchStringsCaseSensitive(false);
  clearTemporaryCurves();
  setFlagZeroBasedWaveformIndices(false);
}

// Defines the standard names with the same calls that store other definitions, so computeString
// resolves them in the same way. undef is NaN, which expressionValueIsDefined rejects, and j is
// the complex literal with real part 0 and imaginary part 1.
void cWaveformExpressionEvaluator::initStd() {
  insertUserDefinedParameterValue("undef", NAN);
  insertUserDefinedParameterValue("Pi", 3.141592653589793);
  insertUserDefinedParameterValue("e", 2.718281828459045);
  insertUserDefinedExpression("j", cWaveformExpression(0.0, 1.0));
}

// Evaluates node in place; the returned kind tells what it became or that it failed. Once a bound
// is passed, evaluate keeps failing until a start at depth 0 clears m_boundPassed here.
int cWaveformExpressionEvaluator::topLevelEvaluate(cWaveformExpression& node) {
  m_substitutionDepth = 0;
  m_defining = false;
  m_leftHandSide = false;
  // An evaluation started from inside another shares its allowance.
  if (m_evaluationDepth == 0) {
    m_copiedNodes = 0;
    m_boundPassed = false;
  }
  return evaluate(node);
}

// With clearTemporary the temporary curves go before the evaluation starts, so an expression that
// names one left by an earlier evaluation needs false.
int cWaveformExpressionEvaluator::topLevelEvaluate(cWaveformExpression& node, bool clearTemporary) {
  if (clearTemporary) clearTemporaryCurves();
  return topLevelEvaluate(node);
}

// Evaluates the operands from left to right and records one kind for each in kinds. It stops at
// the first failure, so kinds is then shorter than the operand list and the later operands stay
// unevaluated. op_stop is folded into op_failure, and a node without operands gives 0.
int cWaveformExpressionEvaluator::evaluateSubExpressions(cWaveformExpression& node, kind_list& kinds) {
  kinds.clear();
  kinds.reserve(node.size());
  int maximum = 0;
  for (cWaveformExpression& operand : node.operands()) {
    int kind = evaluate(operand);
    kinds.push_back(kind);
    maximum = getMaximum(maximum, kind);
    if (maximum == op_failure || maximum == op_stop) return op_failure;
  }
  return maximum;
}

// The single gate for recursion: operands and substituted trees come back through here, so
// m_evaluationDepth measures the real nesting of calls and stops it before the stack can run out
// of the allowed depth. Code that called evaluateNode directly would escape both the depth limit
// and the m_boundPassed test.
int cWaveformExpressionEvaluator::evaluate(cWaveformExpression& node) {
  if (m_boundPassed) return op_failure;
  if (m_evaluationDepth >= m_allowances.evaluationDepth) {
    passBound("The expression is nested too deeply.");
    return op_failure;
  }
  ++m_evaluationDepth;
  const int result = evaluateNode(node);
  --m_evaluationDepth;
  return result;
}

// Charges a tree about to be copied into the expression or the store against the allowance of the
// whole evaluation. It has to be asked before the result is used: on false the message is out, the
// evaluation is marked as over and nothing has been charged.
bool cWaveformExpressionEvaluator::admitCopy(const cWaveformExpression& tree, const char* message) {
  size_t nodes = 0;
  const size_t allowed = m_allowances.expressionNodes;
  // The min keeps the unsigned subtraction from wrapping round to a huge allowance. With 1000
  // nodes allowed and 900 copied, a tree of 100 nodes still passes and one of 101 is refused.
  const size_t left = allowed - std::min(m_copiedNodes, allowed);
  if (!fitsWithin(tree, left, m_allowances.expressionDepth, nodes)) {
    passBound(message);
    return false;
  }
  m_copiedNodes += nodes;
  return true;
}

// Reports just the first bound passed. The flag makes the evaluate calls still to come return
// op_failure at once, so an expression that branches widely ends quickly and with one message.
void cWaveformExpressionEvaluator::passBound(const std::string& message) {
  if (!m_boundPassed) errorMsg(message);
  m_boundPassed = true;
}

// Literals return at once. Names, lists, indexes and assignments are routed before their operands
// are touched, because they decide themselves which operands to evaluate and under which flags.
// The remaining kinds get their operands evaluated first.
int cWaveformExpressionEvaluator::evaluateNode(cWaveformExpression& node) {
  int kind = node.getOperator();
  int result = op_empty;
  switch (kind) {
    case op_integer: case op_double: case op_complex: case op_double_vector: case op_complex_vector:
    case op_quoted_string:
      return kind;
    case op_string:
      result = computeString(node);
      break;
    case op_list: case op_square_brackets: case op_vector:
      result = computeSquareBrackets(node);
      break;
    case op_index:
      result = computeIndex(node);
      break;
    case op_assign:
      result = computeAssign(node);
      break;
    default: {
      // On the left of an assignment a function is the head of a definition. Its arguments must
      // stay names, so they are not evaluated and no function is called.
      if (kind == op_function && m_leftHandSide) return kind;
      // Kind lists are kept per nesting level, so evaluating allocates none.
      if (m_kindLists.size() <= m_kindDepth) m_kindLists.resize(m_kindDepth + 1);
      kind_list& kinds = m_kindLists[m_kindDepth];
      // Raised before the operands are evaluated and lowered only after the operation is done, so
      // that nested evaluations, including those of substituted trees, use further lists and leave
      // this one intact while it is being read.
      ++m_kindDepth;
      int maximum = evaluateSubExpressions(node, kinds);
      int result = maximum == op_failure ? op_failure : evaluate(kind, node, kinds, maximum);
      --m_kindDepth;
      return result;
    }
  }
  // Reached by the kinds with a case of their own above. The default branch returns earlier
  // because the evaluate it calls has already reported its errors.
  printErrorMessages(node, kind, result);
  return result;
}

// Applies one operation to operands that are already evaluated. kinds holds their kinds in order
// and maximum the combined kind. Element-wise operators and tables are offered the node first; the
// chain below handles the rest, with the operand count checked in most branches before the work
// starts.
int cWaveformExpressionEvaluator::evaluate(int op, cWaveformExpression& node, kind_list& kinds, int maximum) {
  const size_t count = node.size();
  // The answer for an operation that nothing below claims: the node keeps its operands and counts
  // as left in place, without a message.
  int result = op_string;
  if (computeElementWise(op, node, kinds, maximum, result)) {
    printErrorMessages(node, op, result);
    return result;
  }
  if (computeTable(op, node, kinds, result)) {
    printErrorMessages(node, op, result);
    return result;
  }
  if (op == op_parentheses) {
    result = computeBrackets(node);
  } else if (op == op_function) {
    // Waveforms come before user functions: the call is looked up as a function definition only
    // when createOrFindWaveform returns op_failure. op_substituted means the node now holds
    // another expression, which has to be admitted and evaluated in turn.
    result = createOrFindWaveform(node);
    if (result == op_substituted) {
      // An algebraic curve defined by a call of its own name stops here.
      if (m_substitutionDepth >= m_maxSubstitutionDepth) {
        result = op_bad_number_of_arguments;
      } else {
        result = admitCopy(node, tooLargeSubstitution) ? reevaluateSubstituted(node) : int(op_failure);
      }
    } else if (result == op_failure) {
      result = computeUserDefinedFunction(node);
    }
  } else if (op == op_derivative) {
    result = computeDerivative(node);
  } else if (op >= op_estimate_frequency && op <= op_estimate_reduction) {
    result = computeEstimate(op, node, maximum);
  } else if (op == op_size) {
    result = count == 1 ? computeCurveSize(node) : op_bad_number_of_arguments;
  } else if (op == op_fftshift || op == op_ifftshift) {
    result = count == 1 ? computeFftShift(op, node) : op_bad_number_of_arguments;
  } else if (op == op_random_seed) {
    result = count <= 1 ? computeRandom(op, node) : op_bad_number_of_arguments;
  } else if (op == op_random_number) {
    result = count == 1 ? computeRandom(op, node) : op_bad_number_of_arguments;
  } else if (isWindow(op)) {
    bool fits = count == 1 || (op == op_kaiser && count == 2);
    result = fits ? computeWindow(op, node) : op_bad_number_of_arguments;
  } else if (op == op_simplify) {
    result = count == 1 ? computeSimplify(node) : op_bad_number_of_arguments;
  } else if (op == op_match || op == op_mismatch) {
    result = count == 2 ? computeRegExpMatch(node, op == op_mismatch) : op_bad_number_of_arguments;
  } else if (op == op_strcmp) {
    result = count == 2 ? computeStrcmp(node) : op_bad_number_of_arguments;
  } else if (op == op_strncmp) {
    result = count == 3 ? computeStrncmp(node) : op_bad_number_of_arguments;
  } else if (op == op_fft || op == op_ifft) {
    int n = 0;
    // The second operand has to be a positive integer: fft(v, 0) and fft(v, -8) are reported as a
    // bad second argument before a transform is tried.
    if (count == 2 && (!node.operands()[1].getAsInteger(n) || n <= 0)) {
      result = op_bad_second_argument;
    } else if (count == 2 && computeCurveFFT(node, n, op == op_ifft)) {
      result = op_string;
    } else if (count == 1 && computeCurveFFT(node, op == op_ifft)) {
      result = op_string;
    } else {
      // Neither curve form applied, so the operand is left to the base class. Its transform is
      // reached for one or two operands only.
      result = count == 1 || count == 2 ? cBaseExpressionEvaluator::computeFFT(op, node) : op_bad_number_of_arguments;
    }
  } else if (op == op_smooth_average) {
    result = count >= 1 && count <= 3 ? computeSmoothAverage(node, kinds, maximum) : op_bad_number_of_arguments;
  } else if (op == op_ddt || op == op_idt) {
    // From here on some kinds are settled by operand count alone. op_failure gives up without a
    // message of its own, op_string leaves the call standing as written, and a wrong count is
    // reported.
    result = count == 1 ? op_failure : op_bad_number_of_arguments;
  } else if (op == op_plot_v || op == op_plot_v_alias || (op >= op_elab_pl && op <= op_elab_pwl_lin)) {
    result = op_failure;
  } else if (op == op_smooth_sgolay) {
    result = count >= 1 && count <= 3 ? op_string : op_bad_number_of_arguments;
  } else if (op == op_normal_distribution || op == op_uniform_distribution) {
    result = count == 2 ? op_string : count == 3 ? op_failure : op_bad_number_of_arguments;
  } else if (isRejectedOperation(op)) {
    result = op_bad_number_of_arguments;
  }
  printErrorMessages(node, op, result);
  return result;
}

// ---- entry points of the element-wise operators and functions

template <class Op>
int cWaveformExpressionEvaluator::computeOneOperandFunction(cWaveformExpression& node, const kind_list& kinds,
                                                            int maximum, element_wise_form form, bool refuseComplex) {
  // Common path of the one-operand functions: first Op is tried on a curve, then form, the base
  // class method, handles plain values. A call through a member pointer dispatches virtually, so
  // form has to name a non-virtual method; with a virtual one it would lead back to the override
  // that called this, without end.
  if (node.size() != 1) return op_bad_number_of_arguments;
  // A name passes whatever its curve holds.
  if (refuseComplex && node.checkIsComplex()) return op_no_complex;
  Op op;
  if (kinds.size() == 1 && applyOperatorToFirstCurve(node, kinds, maximum, op)) return node.getOperator();
  return (this->*form)(node, kinds, maximum);
}

// Common path of the two-operand operators. OpComm computes the same result as Op with the
// operands exchanged, which is needed when the operator is applied from the other side: for
// subtraction it must still give a-b when it is handed b and a. Symmetric operators such as
// equality name just one class.
template <class Op, class OpComm>
int cWaveformExpressionEvaluator::computeTwoOperandOperator(cWaveformExpression& node, const kind_list& kinds,
                                                            int maximum, element_wise_form form, bool refuseComplex) {
  if (node.size() != 2) return op_bad_number_of_arguments;
  if (refuseComplex && node.checkIsComplex()) return op_no_complex;
  Op op;
  OpComm opComm;
  if (applyOperatorToTwoCurves(node, kinds, maximum, op, opComm)) return node.getOperator();
  return (this->*form)(node, kinds, maximum);
}

// Sums and products take a whole operand list. The same Op serves for both operand orders because
// addition and multiplication commute. No operands is a failure without a message, unlike the
// count errors of the other templates.
template <class Op>
int cWaveformExpressionEvaluator::computeSumOrProduct(cWaveformExpression& node, const kind_list& kinds, int maximum,
                                                      element_wise_form form) {
  if (node.size() == 0) return op_failure;
  if (node.size() == 1) {
    // A single operand replaces its parent. It is moved out to a local first because it lives
    // inside node's own operand vector, which the assignment to node overwrites.
    cWaveformExpression operand = std::move(node.operands()[0]);
    node = std::move(operand);
    return kinds.empty() ? node.getOperator() : kinds[0];
  }
  Op op, opComm;
  if (applyOperatorToTwoCurves(node, kinds, maximum, op, opComm)) return node.getOperator();
  return (this->*form)(node, kinds, maximum);
}

namespace {

namespace operators = baseExpressionOperator;

}  // namespace

int cWaveformExpressionEvaluator::computeAdd(cWaveformExpression& node, const kind_list& kinds, int maximum) {
  return computeSumOrProduct<operators::cOpPlus>(node, kinds, maximum, &cBaseExpressionEvaluator::computeAdd);
}

int cWaveformExpressionEvaluator::computeMultiplication(cWaveformExpression& node, const kind_list& kinds,
                                                        int maximum) {
  return computeSumOrProduct<operators::cOpMult>(node, kinds, maximum,
                                                 &cBaseExpressionEvaluator::computeMultiplication);
}

int cWaveformExpressionEvaluator::computeSub(cWaveformExpression& node, const kind_list& kinds, int maximum) {
  // Fewer than two operands fails without a message, and more than two are let through, which is
  // why this does not use the two-operand template.
  if (node.size() < 2) return op_failure;
  operators::cOpMinus op;
  operators::cOpMinusComm opComm;
  if (applyOperatorToTwoCurves(node, kinds, maximum, op, opComm)) return node.getOperator();
  return cBaseExpressionEvaluator::computeSub(node, kinds, maximum);
}

int cWaveformExpressionEvaluator::computeDivision(cWaveformExpression& node, const kind_list& kinds, int maximum) {
  return computeTwoOperandOperator<operators::cOpDiv, operators::cOpDivComm>(
      node, kinds, maximum, &cBaseExpressionEvaluator::computeDivision);
}

// Power and pow use the same operator on curves and differ just in the base method applied to
// plain values; pwr has an operator of its own.
int cWaveformExpressionEvaluator::computePower(cWaveformExpression& node, const kind_list& kinds, int maximum) {
  return computeTwoOperandOperator<operators::cOppow, operators::cOppowComm>(node, kinds, maximum,
                                                                             &cBaseExpressionEvaluator::computePower);
}

int cWaveformExpressionEvaluator::computePow(cWaveformExpression& node, const kind_list& kinds, int maximum) {
  return computeTwoOperandOperator<operators::cOppow, operators::cOppowComm>(node, kinds, maximum,
                                                                             &cBaseExpressionEvaluator::computePow);
}

int cWaveformExpressionEvaluator::computePwr(cWaveformExpression& node, const kind_list& kinds, int maximum) {
  return computeTwoOperandOperator<operators::cOppwr, operators::cOppwrComm>(node, kinds, maximum,
                                                                             &cBaseExpressionEvaluator::computePwr);
}

int cWaveformExpressionEvaluator::computeEq(cWaveformExpression& node, const kind_list& kinds, int maximum) {
  return computeTwoOperandOperator<operators::cOpeq>(node, kinds, maximum, &cBaseExpressionEvaluator::computeEq);
}

int cWaveformExpressionEvaluator::computeNeq(cWaveformExpression& node, const kind_list& kinds, int maximum) {
  return computeTwoOperandOperator<operators::cOpneq>(node, kinds, maximum, &cBaseExpressionEvaluator::computeNeq);
}

int cWaveformExpressionEvaluator::computeAnd(cWaveformExpression& node, const kind_list& kinds, int maximum) {
  return computeTwoOperandOperator<operators::cOpand>(node, kinds, maximum, &cBaseExpressionEvaluator::computeAnd);
}

int cWaveformExpressionEvaluator::computeOr(cWaveformExpression& node, const kind_list& kinds, int maximum) {
  return computeTwoOperandOperator<operators::cOpor>(node, kinds, maximum, &cBaseExpressionEvaluator::computeOr);
}

// The ordering comparisons take their mirror image when the operands are
// swapped, never their complement.
int cWaveformExpressionEvaluator::computeLess(cWaveformExpression& node, const kind_list& kinds, int maximum) {
  // With the operands exchanged, 3 < v is computed as v > 3. At v = 3 both are false, whereas the
  // complement v >= 3 would be true. The last argument refuses complex operands, which have no
  // order.
  return computeTwoOperandOperator<operators::cOpless, operators::cOpgreater>(
      node, kinds, maximum, &cBaseExpressionEvaluator::computeLess, true);
}

int cWaveformExpressionEvaluator::computeLeq(cWaveformExpression& node, const kind_list& kinds, int maximum) {
  return computeTwoOperandOperator<operators::cOpleq, operators::cOpgeq>(node, kinds, maximum,
                                                                         &cBaseExpressionEvaluator::computeLeq, true);
}

int cWaveformExpressionEvaluator::computeGreater(cWaveformExpression& node, const kind_list& kinds, int maximum) {
  return computeTwoOperandOperator<operators::cOpgreater, operators::cOpless>(
      node, kinds, maximum, &cBaseExpressionEvaluator::computeGreater, true);
}

int cWaveformExpressionEvaluator::computeGeq(cWaveformExpression& node, const kind_list& kinds, int maximum) {
  return computeTwoOperandOperator<operators::cOpgeq, operators::cOpleq>(node, kinds, maximum,
                                                                         &cBaseExpressionEvaluator::computeGeq, true);
}

// Takes one or two operands, so neither template fits. The complex test comes before the
// hand-over, and no curve operator is tried at this level.
int cWaveformExpressionEvaluator::computeSign(cWaveformExpression& node, const kind_list& kinds, int maximum) {
  if (node.size() == 0 || node.size() > 2) return op_bad_number_of_arguments;
  if (node.checkIsComplex()) return op_no_complex;
  return cEvaluator::computeSign(node, kinds, maximum);
}

int cWaveformExpressionEvaluator::computeNot(cWaveformExpression& node, const kind_list& kinds, int maximum) {
  return computeOneOperandFunction<operators::cOpnot>(node, kinds, maximum, &cBaseExpressionEvaluator::computeNot);
}

int cWaveformExpressionEvaluator::computeNeg(cWaveformExpression& node, const kind_list& kinds, int maximum) {
  return computeOneOperandFunction<operators::cOpneg>(node, kinds, maximum, &cBaseExpressionEvaluator::computeNeg);
}

int cWaveformExpressionEvaluator::computeAbs(cWaveformExpression& node, const kind_list& kinds, int maximum) {
  return computeOneOperandFunction<operators::cOpabs>(node, kinds, maximum, &cBaseExpressionEvaluator::computeAbs);
}

int cWaveformExpressionEvaluator::computeSinus(cWaveformExpression& node, const kind_list& kinds, int maximum) {
  return computeOneOperandFunction<operators::cOpsin>(node, kinds, maximum, &cBaseExpressionEvaluator::computeSinus);
}

int cWaveformExpressionEvaluator::computeSinh(cWaveformExpression& node, const kind_list& kinds, int maximum) {
  return computeOneOperandFunction<operators::cOpsinh>(node, kinds, maximum, &cBaseExpressionEvaluator::computeSinh);
}

int cWaveformExpressionEvaluator::computeAsinh(cWaveformExpression& node, const kind_list& kinds, int maximum) {
  return computeOneOperandFunction<operators::cOpasinh>(node, kinds, maximum,
                                                        &cBaseExpressionEvaluator::computeAsinh);
}

int cWaveformExpressionEvaluator::computeAcosh(cWaveformExpression& node, const kind_list& kinds, int maximum) {
  return computeOneOperandFunction<operators::cOpacosh>(node, kinds, maximum,
                                                        &cBaseExpressionEvaluator::computeAcosh);
}

int cWaveformExpressionEvaluator::computeAtanh(cWaveformExpression& node, const kind_list& kinds, int maximum) {
  return computeOneOperandFunction<operators::cOpatanh>(node, kinds, maximum,
                                                        &cBaseExpressionEvaluator::computeAtanh);
}

int cWaveformExpressionEvaluator::computeTan(cWaveformExpression& node, const kind_list& kinds, int maximum) {
  return computeOneOperandFunction<operators::cOptan>(node, kinds, maximum, &cBaseExpressionEvaluator::computeTan);
}

int cWaveformExpressionEvaluator::computeTanh(cWaveformExpression& node, const kind_list& kinds, int maximum) {
  return computeOneOperandFunction<operators::cOptanh>(node, kinds, maximum, &cBaseExpressionEvaluator::computeTanh);
}

int cWaveformExpressionEvaluator::computeAcos(cWaveformExpression& node, const kind_list& kinds, int maximum) {
  return computeOneOperandFunction<operators::cOpacos>(node, kinds, maximum, &cBaseExpressionEvaluator::computeAcos);
}

int cWaveformExpressionEvaluator::computeAsin(cWaveformExpression& node, const kind_list& kinds, int maximum) {
  return computeOneOperandFunction<operators::cOpasin>(node, kinds, maximum, &cBaseExpressionEvaluator::computeAsin);
}

int cWaveformExpressionEvaluator::computeAtan(cWaveformExpression& node, const kind_list& kinds, int maximum) {
  return computeOneOperandFunction<operators::cOpatan>(node, kinds, maximum, &cBaseExpressionEvaluator::computeAtan);
}

int cWaveformExpressionEvaluator::computeCosinus(cWaveformExpression& node, const kind_list& kinds, int maximum) {
  return computeOneOperandFunction<operators::cOpcos>(node, kinds, maximum,
                                                      &cBaseExpressionEvaluator::computeCosinus);
}

int cWaveformExpressionEvaluator::computeCosh(cWaveformExpression& node, const kind_list& kinds, int maximum) {
  return computeOneOperandFunction<operators::cOpcosh>(node, kinds, maximum, &cBaseExpressionEvaluator::computeCosh);
}

// The degree forms reuse the plain operators through a wrapper: forward functions such as this one
// are wrapped in cOpToPhase, and inverse functions in cOpToDegree. A new degree function has to
// pick the wrapper by its direction, since an angle is the input of the one and the output of the
// other.
int cWaveformExpressionEvaluator::computeSind(cWaveformExpression& node, const kind_list& kinds, int maximum) {
  return computeOneOperandFunction<operators::cOpToPhase<operators::cOpsin>>(node, kinds, maximum,
                                                                             &cBaseExpressionEvaluator::computeSind);
}

int cWaveformExpressionEvaluator::computeSinhd(cWaveformExpression& node, const kind_list& kinds, int maximum) {
  return computeOneOperandFunction<operators::cOpToPhase<operators::cOpsinh>>(
      node, kinds, maximum, &cBaseExpressionEvaluator::computeSinhd);
}

int cWaveformExpressionEvaluator::computeAsinhd(cWaveformExpression& node, const kind_list& kinds, int maximum) {
  return computeOneOperandFunction<operators::cOpToDegree<operators::cOpasinh>>(
      node, kinds, maximum, &cBaseExpressionEvaluator::computeAsinhd);
}

int cWaveformExpressionEvaluator::computeAcoshd(cWaveformExpression& node, const kind_list& kinds, int maximum) {
  return computeOneOperandFunction<operators::cOpToDegree<operators::cOpacosh>>(
      node, kinds, maximum, &cBaseExpressionEvaluator::computeAcoshd);
}

int cWaveformExpressionEvaluator::computeAtanhd(cWaveformExpression& node, const kind_list& kinds, int maximum) {
  return computeOneOperandFunction<operators::cOpToDegree<operators::cOpatanh>>(
      node, kinds, maximum, &cBaseExpressionEvaluator::computeAtanhd);
}

int cWaveformExpressionEvaluator::computeTand(cWaveformExpression& node, const kind_list& kinds, int maximum) {
  return computeOneOperandFunction<operators::cOpToPhase<operators::cOptan>>(node, kinds, maximum,
                                                                             &cBaseExpressionEvaluator::computeTand);
}

int cWaveformExpressionEvaluator::computeTanhd(cWaveformExpression& node, const kind_list& kinds, int maximum) {
  return computeOneOperandFunction<operators::cOpToPhase<operators::cOptanh>>(
      node, kinds, maximum, &cBaseExpressionEvaluator::computeTanhd);
}

int cWaveformExpressionEvaluator::computeAcosd(cWaveformExpression& node, const kind_list& kinds, int maximum) {
  return computeOneOperandFunction<operators::cOpToDegree<operators::cOpacos>>(
      node, kinds, maximum, &cBaseExpressionEvaluator::computeAcosd);
}

int cWaveformExpressionEvaluator::computeAsind(cWaveformExpression& node, const kind_list& kinds, int maximum) {
  return computeOneOperandFunction<operators::cOpToDegree<operators::cOpasin>>(
      node, kinds, maximum, &cBaseExpressionEvaluator::computeAsind);
}

int cWaveformExpressionEvaluator::computeAtand(cWaveformExpression& node, const kind_list& kinds, int maximum) {
  return computeOneOperandFunction<operators::cOpToDegree<operators::cOpatan>>(
      node, kinds, maximum, &cBaseExpressionEvaluator::computeAtand);
}

int cWaveformExpressionEvaluator::computeCosd(cWaveformExpression& node, const kind_list& kinds, int maximum) {
  return computeOneOperandFunction<operators::cOpToPhase<operators::cOpcos>>(node, kinds, maximum,
                                                                             &cBaseExpressionEvaluator::computeCosd);
}

int cWaveformExpressionEvaluator::computeCoshd(cWaveformExpression& node, const kind_list& kinds, int maximum) {
  return computeOneOperandFunction<operators::cOpToPhase<operators::cOpcosh>>(
      node, kinds, maximum, &cBaseExpressionEvaluator::computeCoshd);
}

int cWaveformExpressionEvaluator::computeCeil(cWaveformExpression& node, const kind_list& kinds, int maximum) {
  return computeOneOperandFunction<operators::cOpceil>(node, kinds, maximum, &cBaseExpressionEvaluator::computeCeil);
}

int cWaveformExpressionEvaluator::computeDb(cWaveformExpression& node, const kind_list& kinds, int maximum) {
  return computeOneOperandFunction<operators::cOpdb>(node, kinds, maximum, &cBaseExpressionEvaluator::computeDb);
}

int cWaveformExpressionEvaluator::computeExp(cWaveformExpression& node, const kind_list& kinds, int maximum) {
  return computeOneOperandFunction<operators::cOpexp>(node, kinds, maximum, &cBaseExpressionEvaluator::computeExp);
}

int cWaveformExpressionEvaluator::computeFloor(cWaveformExpression& node, const kind_list& kinds, int maximum) {
  return computeOneOperandFunction<operators::cOpfloor>(node, kinds, maximum,
                                                        &cBaseExpressionEvaluator::computeFloor);
}

int cWaveformExpressionEvaluator::computeTrunc(cWaveformExpression& node, const kind_list& kinds, int maximum) {
  return computeOneOperandFunction<operators::cOptrunc>(node, kinds, maximum,
                                                        &cBaseExpressionEvaluator::computeTrunc);
}

int cWaveformExpressionEvaluator::computeLn(cWaveformExpression& node, const kind_list& kinds, int maximum) {
  return computeOneOperandFunction<operators::cOplognat>(node, kinds, maximum, &cBaseExpressionEvaluator::computeLn);
}

int cWaveformExpressionEvaluator::computeLog10(cWaveformExpression& node, const kind_list& kinds, int maximum) {
  return computeOneOperandFunction<operators::cOplog10>(node, kinds, maximum,
                                                        &cBaseExpressionEvaluator::computeLog10);
}

int cWaveformExpressionEvaluator::computeRound(cWaveformExpression& node, const kind_list& kinds, int maximum) {
  return computeOneOperandFunction<operators::cOpround>(node, kinds, maximum,
                                                        &cBaseExpressionEvaluator::computeRound);
}

int cWaveformExpressionEvaluator::computeSgn(cWaveformExpression& node, const kind_list& kinds, int maximum) {
  return computeOneOperandFunction<operators::cOpsgn>(node, kinds, maximum, &cBaseExpressionEvaluator::computeSgn,
                                                      true);
}

int cWaveformExpressionEvaluator::computeSqrt(cWaveformExpression& node, const kind_list& kinds, int maximum) {
  return computeOneOperandFunction<operators::cOpsqrt>(node, kinds, maximum, &cBaseExpressionEvaluator::computeSqrt);
}

int cWaveformExpressionEvaluator::computeReal(cWaveformExpression& node, const kind_list& kinds, int maximum) {
  return computeOneOperandFunction<operators::cOpreal>(node, kinds, maximum, &cBaseExpressionEvaluator::computeReal);
}

int cWaveformExpressionEvaluator::computeImag(cWaveformExpression& node, const kind_list& kinds, int maximum) {
  return computeOneOperandFunction<operators::cOpimag>(node, kinds, maximum, &cBaseExpressionEvaluator::computeImag);
}

// Angle uses the same phase operator as computePhase and computeArgument, but wrapped in
// cOpToDegree, which those two leave out.
int cWaveformExpressionEvaluator::computeAngle(cWaveformExpression& node, const kind_list& kinds, int maximum) {
  return computeOneOperandFunction<operators::cOpToDegree<operators::cOpphase>>(
      node, kinds, maximum, &cBaseExpressionEvaluator::computeAngle);
}

int cWaveformExpressionEvaluator::computeConj(cWaveformExpression& node, const kind_list& kinds, int maximum) {
  return computeOneOperandFunction<operators::cOpconj>(node, kinds, maximum, &cBaseExpressionEvaluator::computeConj);
}

int cWaveformExpressionEvaluator::computePhase(cWaveformExpression& node, const kind_list& kinds, int maximum) {
  return computeOneOperandFunction<operators::cOpphase>(node, kinds, maximum,
                                                        &cBaseExpressionEvaluator::computePhase);
}

int cWaveformExpressionEvaluator::computeArgument(cWaveformExpression& node, const kind_list& kinds, int maximum) {
  return computeOneOperandFunction<operators::cOpphase>(node, kinds, maximum,
                                                        &cBaseExpressionEvaluator::computeArgument);
}

int cWaveformExpressionEvaluator::computeMax(cWaveformExpression& node, const kind_list& kinds, int maximum) {
  if (node.size() == 0) return op_bad_number_of_arguments;
  // op_string means that the curve form does not apply, and the values go to the base class. Other
  // answers, failure included, are final, so a curve that failed is not tried again as plain
  // values.
  const int curve = computeCurveMaxMin(node, true);
  return curve != op_string ? curve : cBaseExpressionEvaluator::computeMax(node, kinds, maximum);
}

int cWaveformExpressionEvaluator::computeMin(cWaveformExpression& node, const kind_list& kinds, int maximum) {
  if (node.size() == 0) return op_bad_number_of_arguments;
  const int curve = computeCurveMaxMin(node, false);
  return curve != op_string ? curve : cBaseExpressionEvaluator::computeMin(node, kinds, maximum);
}

// Maps a kind to its entry point and runs it. For a kind that is not listed it returns false and
// leaves result alone, so the caller can go on to the tables. A new element-wise operation needs a
// case here; without one evaluate may leave it unevaluated and say nothing.
bool cWaveformExpressionEvaluator::computeElementWise(int op, cWaveformExpression& node, const kind_list& kinds,
                                                      int maximum, int& result) {
  using entry_point = int (cWaveformExpressionEvaluator::*)(cWaveformExpression&, const kind_list&, int);
  entry_point entry = nullptr;
  switch (op) {
    case op_mul: entry = &cWaveformExpressionEvaluator::computeMultiplication; break;
    case op_add: entry = &cWaveformExpressionEvaluator::computeAdd; break;
    case op_sub: entry = &cWaveformExpressionEvaluator::computeSub; break;
    case op_div: entry = &cWaveformExpressionEvaluator::computeDivision; break;
    case op_ne: entry = &cWaveformExpressionEvaluator::computeNeq; break;
    case op_and: entry = &cWaveformExpressionEvaluator::computeAnd; break;
    case op_lt: entry = &cWaveformExpressionEvaluator::computeLess; break;
    case op_le: entry = &cWaveformExpressionEvaluator::computeLeq; break;
    case op_eq: entry = &cWaveformExpressionEvaluator::computeEq; break;
    case op_gt: entry = &cWaveformExpressionEvaluator::computeGreater; break;
    case op_ge: entry = &cWaveformExpressionEvaluator::computeGeq; break;
    case op_power: case op_power_function: entry = &cWaveformExpressionEvaluator::computePower; break;
    case op_or: entry = &cWaveformExpressionEvaluator::computeOr; break;
    case op_pow: entry = &cWaveformExpressionEvaluator::computePow; break;
    case op_pwr: entry = &cWaveformExpressionEvaluator::computePwr; break;
    case op_sign: entry = &cWaveformExpressionEvaluator::computeSign; break;
    case op_not: entry = &cWaveformExpressionEvaluator::computeNot; break;
    case op_negate: entry = &cWaveformExpressionEvaluator::computeNeg; break;
    case op_abs: case op_magnitude: case op_mag: entry = &cWaveformExpressionEvaluator::computeAbs; break;
    case op_sin: entry = &cWaveformExpressionEvaluator::computeSinus; break;
    case op_sinh: entry = &cWaveformExpressionEvaluator::computeSinh; break;
    case op_asinh: entry = &cWaveformExpressionEvaluator::computeAsinh; break;
    case op_acosh: entry = &cWaveformExpressionEvaluator::computeAcosh; break;
    case op_atanh: entry = &cWaveformExpressionEvaluator::computeAtanh; break;
    case op_tan: entry = &cWaveformExpressionEvaluator::computeTan; break;
    case op_tanh: entry = &cWaveformExpressionEvaluator::computeTanh; break;
    case op_acos: entry = &cWaveformExpressionEvaluator::computeAcos; break;
    case op_asin: entry = &cWaveformExpressionEvaluator::computeAsin; break;
    case op_atan: entry = &cWaveformExpressionEvaluator::computeAtan; break;
    case op_cos: entry = &cWaveformExpressionEvaluator::computeCosinus; break;
    case op_cosh: entry = &cWaveformExpressionEvaluator::computeCosh; break;
    case op_sind: entry = &cWaveformExpressionEvaluator::computeSind; break;
    case op_sinhd: entry = &cWaveformExpressionEvaluator::computeSinhd; break;
    case op_asinhd: entry = &cWaveformExpressionEvaluator::computeAsinhd; break;
    case op_acoshd: entry = &cWaveformExpressionEvaluator::computeAcoshd; break;
    case op_atanhd: entry = &cWaveformExpressionEvaluator::computeAtanhd; break;
    case op_tand: entry = &cWaveformExpressionEvaluator::computeTand; break;
    case op_tanhd: entry = &cWaveformExpressionEvaluator::computeTanhd; break;
    case op_acosd: entry = &cWaveformExpressionEvaluator::computeAcosd; break;
    case op_asind: entry = &cWaveformExpressionEvaluator::computeAsind; break;
    case op_atand: entry = &cWaveformExpressionEvaluator::computeAtand; break;
    case op_cosd: entry = &cWaveformExpressionEvaluator::computeCosd; break;
    case op_coshd: entry = &cWaveformExpressionEvaluator::computeCoshd; break;
    case op_ceil: entry = &cWaveformExpressionEvaluator::computeCeil; break;
    case op_db: entry = &cWaveformExpressionEvaluator::computeDb; break;
    case op_exp: entry = &cWaveformExpressionEvaluator::computeExp; break;
    case op_floor: entry = &cWaveformExpressionEvaluator::computeFloor; break;
    case op_trunc_alias: case op_trunc: entry = &cWaveformExpressionEvaluator::computeTrunc; break;
    // log is the natural logarithm, the same as ln; base 10 has its own kind on the next line.
    case op_ln: case op_log: entry = &cWaveformExpressionEvaluator::computeLn; break;
    case op_log10: entry = &cWaveformExpressionEvaluator::computeLog10; break;
    case op_max: entry = &cWaveformExpressionEvaluator::computeMax; break;
    case op_min: entry = &cWaveformExpressionEvaluator::computeMin; break;
    case op_round: entry = &cWaveformExpressionEvaluator::computeRound; break;
    case op_sgn: entry = &cWaveformExpressionEvaluator::computeSgn; break;
    case op_sqrt: entry = &cWaveformExpressionEvaluator::computeSqrt; break;
    case op_real: entry = &cWaveformExpressionEvaluator::computeReal; break;
    case op_imag: entry = &cWaveformExpressionEvaluator::computeImag; break;
    case op_angle: entry = &cWaveformExpressionEvaluator::computeAngle; break;
    case op_conj: entry = &cWaveformExpressionEvaluator::computeConj; break;
    case op_phase: entry = &cWaveformExpressionEvaluator::computePhase; break;
    case op_arg: case op_argument: entry = &cWaveformExpressionEvaluator::computeArgument; break;
    default: return false;
  }
  result = (this->*entry)(node, kinds, maximum);
  return true;
}

// Turns an error status into a message and then into op_failure. As the enclosing nodes see
// op_failure and not the detailed status, an error is reported once, at the node where it arose,
// and not again on every level above.
void cWaveformExpressionEvaluator::printErrorMessages(const cWaveformExpression& node, int op, int& status) {
  // Depends on the order of the status codes: the errors lie from op_failure_silent to
  // op_incompatible_types. A new error code outside that range would pass through here without a
  // message and be taken for a result kind.
  if (status < op_failure_silent || status == op_stop || status > op_incompatible_types) return;
  std::string name = getOperatorAsString(op);
  // The node may have been overwritten during the evaluation. The function's own name is used if
  // it is still a function node, otherwise the general text for op.
  if (op == op_function && node.getOperator() == op_function) node.getFunctionName(name);
  auto named = [&](const std::string& withName, const std::string& without) {
    errorMsg(name.empty() ? without : withName + " for \"" + name + "\".");
  };
  switch (status) {
    case op_bad_arguments: named("Bad arguments", "Bad arguments."); break;
    case op_bad_first_argument: named("Bad first argument", "Bad first argument."); break;
    case op_bad_second_argument: named("Bad second argument", "Bad second argument."); break;
    case op_bad_third_argument: named("Bad third argument", "Bad third argument."); break;
    case op_bad_fourth_argument: named("Bad 4th argument", "Bad 4th argument."); break;
    case op_bad_number_of_arguments: named("Bad number of arguments", "Bad number of arguments."); break;
    case op_vector_sizes_differ: errorMsg("The vector sizes do not match."); break;
    case op_bad_vector_index: errorMsg("The vector index is bad."); break;
    case op_no_complex: errorMsg(name.empty() ? "Does not apply to complex values." : "\"" + name + "\" does not apply to complex values."); break;
    case op_unknown_function: {
      std::string function;
      if (node.getOperator() == op_function && node.getFunctionName(function)) {
        errorMsg("The function \"" + function + "\" is unknown.");
      } else {
        errorMsg("Unknown function.");
      }
      break;
    }
    case op_incompatible_types: errorMsg("One or several curves in the expression have an incompatible data type."); break;
    default: break;
  }
  // Also applied to codes without a text above, so op_failure_silent reaches the callers as a
  // plain failure with nothing printed.
  status = op_failure;
}

// Evaluates a tree that has just replaced a name or a call. The counter covers the chain of nested
// substitutions and not their total: in a+a both uses of a run at the same depth. The callers
// compare it with m_maxSubstitutionDepth beforehand, and that is what ends a ring such as a = b+1,
// b = a*2.
int cWaveformExpressionEvaluator::reevaluateSubstituted(cWaveformExpression& node) {
  ++m_substitutionDepth;
  int result = evaluate(node);
  --m_substitutionDepth;
  return result;
}

// Resolves a name: first as a curve, then as a user-defined expression, so a curve hides a
// definition of the same name. An ordinary curve stays a name in the tree for the operators to
// pick up, an algebraic one is replaced by a copy of its expression, and an unknown name is left
// as it is without an error.
int cWaveformExpressionEvaluator::computeString(cWaveformExpression& node) {
  // The name being assigned must stay a name. In a = 5, with a already 3, it would otherwise
  // become the literal 3 and there would be nothing to assign to.
  if (m_leftHandSide) return node.getOperator();
  if (node.stringValues().size() != 1) return node.getOperator();
  // Refers to the string inside node, so it must not be used once node has been overwritten below.
  const std::string& name = node.stringValues()[0];
  // The formal arguments of the function being defined stay names, even where a curve or a
  // definition has the same name. The lookup uses the normalised form, so it follows the setting
  // for upper and lower case.
  if (m_defining && m_arguments.count(normalise(name)) != 0) return op_string;
  cPostProcessCurveDescription curve;
  bool temporary = false;
  if (defineCurveFromString(node, curve, temporary)) {
    cAlgebraicCurve* algebraic = curve.checkIsAlgebraicCurve() ? curve.getAlgCurvePtr() : nullptr;
    if (algebraic == nullptr) return op_string;
    if (m_substitutionDepth >= m_maxSubstitutionDepth) return op_bad_number_of_arguments;
    if (!admitCopy(algebraic->expression, tooLargeSubstitution)) return op_failure;
    node = algebraic->expression;
    return reevaluateSubstituted(node);
  }
  const cWaveformExpression* found = findUserDefinedExpression(name);
  if (found == nullptr) return op_string;
  // Names that refer to themselves, directly or in a ring, stop here.
  if (m_substitutionDepth >= m_maxSubstitutionDepth) return op_bad_number_of_arguments;
  if (!admitCopy(*found, tooLargeSubstitution)) return op_failure;
  node = *found;
  return reevaluateSubstituted(node);
}

// Replaces a call by the body of its definition with the actual arguments put in. A definition is
// stored as its assignment node: operand 0 is the head with the formal names, operand 1 the body.
// An unknown name and an argument list that does not match give the same error.
int cWaveformExpressionEvaluator::computeUserDefinedFunction(cWaveformExpression& node) {
  if (m_leftHandSide) return op_function;
  if (m_substitutionDepth >= m_maxSubstitutionDepth) return op_bad_number_of_arguments;
  const cWaveformExpression* definition = findMatchingUserDefinedFunction(node);
  if (definition == nullptr) return op_unknown_function;
  // Works on a copy, so the stored definition keeps its formal names for the next call.
  cWaveformExpression body = definition->operands()[1];
  if (!body.substituteFunctionArguments(definition->operands()[0].operands(), node.operands(), m_caseSensitive)) {
    return op_unknown_function;
  }
  // Measured after the arguments are in, since a formal may occur several times: with f(x) = x+x
  // and an argument of 100 nodes the body has 201 nodes. The move below comes last because node
  // still owns the actual arguments.
  if (!admitCopy(body, tooLargeSubstitution)) return op_failure;
  node = std::move(body);
  return reevaluateSubstituted(node);
}

// Evaluates the left side just enough to keep its name, then the right side, and stores the result
// by the form of the left side: a curve under a new name, a function definition, elements of a
// curve or vector, or a named value. The flags are put back before the result is tested, so a
// failed right side does not affect later evaluations.
int cWaveformExpressionEvaluator::computeAssign(cWaveformExpression& node) {
  if (node.size() != 2) return op_bad_number_of_arguments;
  std::string functionName;
  std::set<std::string> arguments;
  int rhsResult = 0;
  if (node.operands()[0].getOperator() == op_function &&
      node.getLhsFunctionNameAndArguments(functionName, arguments, m_caseSensitive)) {
    // Kept because an assignment may be evaluated while another definition is under way, whose
    // formal names have to be back in force afterwards.
    std::set<std::string> savedArguments = std::move(m_arguments);
    bool savedDefining = m_defining;
    m_arguments = arguments;
    m_defining = true;
    m_leftHandSide = true;
    evaluate(node.operands()[0]);
    // Cleared before the right side, which has to be evaluated normally, while m_defining stays
    // set for it. For f(x) = 2*x with x already 3, the stored body is therefore 2*x and not 6.
    m_leftHandSide = false;
    rhsResult = evaluate(node.operands()[1]);
    m_arguments = std::move(savedArguments);
    m_defining = savedDefining;
  } else {
    bool savedDefining = m_defining;
    m_leftHandSide = true;
    m_defining = true;
    evaluate(node.operands()[0]);
    // Here m_defining covers the left side only; the right side is evaluated with the enclosing
    // setting, so its names are replaced by their present values where they can be.
    m_defining = savedDefining;
    m_leftHandSide = false;
    rhsResult = evaluate(node.operands()[1]);
  }
  if (rhsResult == op_failure || rhsResult == op_stop) return op_failure;
  std::string name;
  cPostProcessCurveDescription curve;
  bool temporary = false;
  if (node.getLhsVariableName(name) && defineCurveFromString(node.operands()[1], curve, temporary)) {
    unsigned index = 0;
    if (!defineOrUpdateCurve(name, curve, index)) return op_failure;
    // The assignment stays, so that its users still find the name it
    // defines and, on its right-hand side, the curve it was defined from.
    return op_string;
  }
  // A stored tree is copied into the store now and into place at each use.
  const char* const tooLarge = "The assigned expression is too large.";
  // A function definition is measured whole, because the store receives head and body together. A
  // named value is measured further down by its right side alone.
  if (node.operands()[0].getOperator() == op_function && !admitCopy(node, tooLarge)) return op_failure;
  if (insertUserDefinedFunction(node)) return node.getOperator();
  const cWaveformExpression& lhs = node.operands()[0];
  if (lhs.getOperator() == op_index) {
    // The index is the second operand of the left side. elaborateRange changes it in place, so
    // lhs, which refers to the same node, already shows the elaborated range in the tests that
    // follow.
    cWaveformExpression& index = node.operands()[0].operands().size() == 2 ? node.operands()[0].operands()[1]
                                                                             : node.operands()[0];
    // The index of v[a:b] = x reaches the assignment as a colon.
    elaborateRange(index);
    // Curve points are written when there is a target section and the indexed name is a curve;
    // otherwise the elements of a stored vector are assigned.
    if (m_targetSection != nullptr && node.getLhsVectorName(name) && lhs.size() == 2 &&
        defineCurveFromString(lhs.operands()[0], curve, temporary)) {
      return assignCurveValue(node, curve);
    }
    return assignVectorValues(node);
  }
  if (node.getLhsVariableName(name)) {
    if (!admitCopy(node.operands()[1], tooLarge)) return op_failure;
    insertUserDefinedExpression(name, node.operands()[1]);
  }
  return node.getOperator();
}

int cWaveformExpressionEvaluator::computeBrackets(cWaveformExpression& node) {
  if (node.size() != 1) return op_bad_number_of_arguments;
  // Within a definition, parentheses around a node with two or more operands are kept: f(x) =
  // 2*(x+1) is stored with them. A single value or name loses them in either case.
  if (m_defining && node.operands()[0].size() >= 2) return op_string;
  // Moved out first, since the operand is owned by the node it is about to replace.
  cWaveformExpression operand = std::move(node.operands()[0]);
  node = std::move(operand);
  return node.getOperator();
}

// Evaluates the elements and lets the base class build the vector. As it evaluates them itself,
// evaluateNode calls it directly and computeIndex can use it on a list it has produced.
int cWaveformExpressionEvaluator::computeSquareBrackets(cWaveformExpression& node) {
  kind_list kinds;
  int maximum = evaluateSubExpressions(node, kinds);
  if (maximum == op_failure) return op_failure;
  // A single range such as [1:3] is elaborated in place. The kinds and the maximum taken before
  // then describe the operand as it was, so they are worked out again before the base class reads
  // them.
  if (node.size() == 1 && elaborateRange(node.operands()[0]) == op_elaborated) computeMaxT(node, kinds, maximum);
  return cBaseExpressionEvaluator::computeSquareBrackets(node, kinds, maximum);
}

int cWaveformExpressionEvaluator::computeIndex(cWaveformExpression& node) {
  if (node.size() != 2) return op_bad_number_of_arguments;
  if (m_leftHandSide) {
    // The index is still evaluated: v[n+1] = x writes at the value of n+1.
    bool saved = m_leftHandSide;
    // Only the index is evaluated normally; operand 0 is not evaluated at all and so keeps the
    // name to be written to.
    m_leftHandSide = false;
    int result = evaluate(node.operands()[1]);
    m_leftHandSide = saved;
    return result == op_failure ? op_failure : op_index;
  }
  kind_list kinds;
  int maximum = evaluateSubExpressions(node, kinds);
  if (maximum == op_failure) return op_failure;
  if (elaborateRange(node.operands()[1]) == op_elaborated) computeMaxT(node, kinds, maximum);
  // The curve is tried first. op_empty means that it is no curve or has no usable index, and the
  // base class then indexes a vector; a failure here has been reported and must not be tried again
  // as a vector.
  int curveResult = computeCurveIndex(node);
  if (curveResult != op_empty) return curveResult;
  int result = cBaseExpressionEvaluator::computeIndex(node, kinds);
  // The base class can answer with a list that is not yet a value; it is turned into a vector
  // here.
  if (result == op_list) result = computeSquareBrackets(node);
  return result;
}

// Replaces v[i] by the value of one curve point and v[range] by a vector of points. It expects
// evaluated operands and an elaborated range. Returning op_empty leaves the node to the vector
// code, whereas an index outside the points is an error of its own.
int cWaveformExpressionEvaluator::computeCurveIndex(cWaveformExpression& node) {
  cPostProcessCurveDescription curve;
  bool temporary = false;
  if (node.size() != 2 || !defineCurveFromString(node.operands()[0], curve, temporary)) return op_empty;
  const cWaveformExpression& index = node.operands()[1];
  if (index.getOperator() == op_real_range && index.doubleSize() == 3) {
    // Copied because index lives inside node, which the next call overwrites with the vector.
    const std::vector<double> range = index.doubleValues();
    createVectorExpressionFromCurveValues(node, curve, range[0], range[1], range[2]);
    return node.getOperator();
  }
  int i = 0;
  if (!index.getAsInteger(i)) return op_empty;
  const int written = i;
  const int first = getFlagFirstVectorIndexIsOne() ? 1 : 0;
  // Converts to a position counted from 0. With five points and a first index of 1, v[5] reads
  // position 4, while v[0] and v[6] give -1 and 5 and are refused with the message that the points
  // go from 1 to 5. The number as written is kept for that message.
  i -= first;
  const unsigned points = curve.getNbOfValues();
  // A point that is not there is no value to go on with: the index and
  // the indexes there are, rather than a result nobody asked for.
  if (i < 0 || static_cast<unsigned>(i) >= points) {
    errorMsg("The index " + std::to_string(written) + " of the curve \"" + curve.getName() + "\" is out of range: " +
             (points == 0 ? std::string("it has no points")
                          : "its points go from " + std::to_string(first) + " to " +
                                std::to_string(static_cast<long long>(points) - 1 + first)) +
             ".");
    return op_failure;
  }
  return createExpressionFromCurveValue(node, curve, static_cast<unsigned>(i)) ? node.getOperator() : op_empty;
}

// Simplifies a curve into a curve whose name the node takes, or an expression into a shorter tree.
// If the curve cannot be simplified, the node becomes its operand and the call has no effect.
int cWaveformExpressionEvaluator::computeSimplify(cWaveformExpression& node) {
  cWaveformExpression& operand = node.operands()[0];
  cPostProcessCurveDescription curve;
  bool temporary = false;
  if (operand.size() == 0 && defineCurveFromString(operand, curve, temporary)) {
    std::string name;
    if (simplifyWaveform(curve, temporary, name)) return nameNode(node, name);
    // operand refers into node, so its content goes to a local before node is overwritten. After
    // that assignment operand must not be used.
    cWaveformExpression kept = std::move(operand);
    node = std::move(kept);
    return node.getOperator();
  }
  cWaveformExpression simplified = std::move(operand);
  simplifyExpression(simplified);
  node = std::move(simplified);
  return node.getOperator();
}

// Differentiates a curve given as the only operand, or an expression at a point when the operands
// are the point and the expression. Forms it cannot handle return op_string, which leaves the call
// in the tree and reports nothing.
int cWaveformExpressionEvaluator::computeDerivative(cWaveformExpression& node) {
  if (node.size() != 1 && node.size() != 2) return op_bad_number_of_arguments;
  cPostProcessCurveDescription curve;
  bool temporary = false;
  if (node.size() == 2 && node.getChildOperator(1) == op_string &&
      (node.getChildOperator(0) == op_double || node.getChildOperator(0) == op_double_vector)) {
    defineCurveFromString(node.operands()[1], curve, temporary);
  } else if (node.size() == 1 && node.getChildOperator(0) != op_empty &&
             defineCurveFromString(node.operands()[0], curve, temporary)) {
    // The derivative of a curve is a new curve on the same x values.
    std::string name;
    cPostProcessCurveDescription* result = generateNewTmpCurve(name);
    if (createNewTemporaryCurve(curve, *result, name, false) && differentiateCurve(*result, curve)) {
      // Comes after the differentiation, when result has a curve of its own whose type can be
      // replaced. If either step before failed, the node is left as it was.
      giveSlopeUnit(getDataFile(), *result, curve);
      return nameNode(node, name);
    }
    return op_string;
  }
  // Every form but (real, expression of at most one name) belongs to curves.
  if (node.size() == 1 || node.getChildOperator(1) == op_string || node.getChildOperator(0) != op_double) {
    return op_string;
  }
  double x = 0;
  if (!node.operands()[0].getAsDouble(x)) return op_string;
  std::set<std::string> names;
  node.operands()[1].computeVariableNames(names);
  // The operands are already evaluated, so names still present are those without a value. With
  // none left the expression is constant and its slope is 0; with more than one it is unclear
  // which to differentiate by, and the call stays as it is.
  if (names.empty()) return setDoubleValue(node, 0.0);
  if (names.size() != 1) return op_string;
  // A copy, because computeNumericalDerivative may write an estimate into it and still return
  // false. Node must then remain unchanged.
  cWaveformExpression derivative = node.operands()[1];
  double step = 0.0;
  if (!computeNumericalDerivative(derivative, normalise(*names.begin()), x, step)) return op_string;
  node = std::move(derivative);
  return node.getOperator();
}

// Approximates the derivative at x by forward differences with a shrinking step, giving the
// variable a value and evaluating the expression anew for each point. True means that two
// successive quotients agreed to within 1e-4. The last estimate is stored in expression even when
// they did not, and step returns the last step size. The temporary value of the variable is
// removed on each way out, or later expressions would find it defined.
bool cWaveformExpressionEvaluator::computeNumericalDerivative(cWaveformExpression& expression,
                                                              const std::string& variable, double x, double& step) {
  const cWaveformExpression original = expression;
  auto valueAt = [&](double at, double& re, double& im) {
    insertUserDefinedParameterValue(variable, at);
    // Evaluation overwrites the tree, variable included, so each point starts from a fresh copy.
    cWaveformExpression work = original;
    int kind = evaluate(work);
    if (kind == op_failure || kind == op_stop) return false;
    return work.getAsComplex(re, im);
  };
  double baseRe = 0, baseIm = 0;
  if (!valueAt(x, baseRe, baseIm)) {
    removeUserDefinedExpression(variable);
    return false;
  }
  // One complex literal or an imaginary part at x is enough to treat the quotients as complex; the
  // convergence test then measures the distance in both parts.
  const bool isComplex = original.checkIsComplex() || baseIm != 0.0;
  // A first step of 0.1*x would not be positive at or below 0.
  if (step <= 0) step = x != 0 ? 0.1 * std::fabs(x) : 1e-3;
  double previousRe = NAN, previousIm = NAN, re = NAN, im = NAN;
  bool converged = false, estimated = false;
  // Each round uses 0.3 times the previous step. For t*t at x = 2 the steps are 0.2, 0.06, 0.018
  // and so on, and the quotients 4.2, 4.06, 4.018. The loop ends at step 0.000013122 with about
  // 4.000013, the first quotient that differs from the one before by less than 1e-4.
  while (step > 1e-20) {
    double m = x + step;
    // Stops when rounding x + step distorts the step by 1% or more, as the quotient would then
    // divide by the wrong width. Near x = 2, where doubles are about 4.4e-16 apart, this can
    // happen from steps of about 2e-14 downwards.
    if (std::fabs((m - x) - step) >= 0.01 * step) break;
    double valueRe = 0, valueIm = 0;
    if (!valueAt(m, valueRe, valueIm)) {
      removeUserDefinedExpression(variable);
      return false;
    }
    re = (valueRe - baseRe) / step;
    im = (valueIm - baseIm) / step;
    estimated = true;
    // The previous quotient starts as NaN, so the first round can never count as converged.
    if (isComplex ? (expressionValueIsDefined(previousRe) && expressionValueIsDefined(previousIm) &&
                     std::hypot(previousRe - re, previousIm - im) < 1e-4)
                  : (!std::isnan(previousRe) && std::fabs(previousRe - re) < 1e-4)) {
      converged = true;
      break;
    }
    step *= 0.3;
    previousRe = re;
    previousIm = im;
  }
  removeUserDefinedExpression(variable);
  // No quotient was formed, for instance because x is NaN and so is the step. The expression is
  // then left untouched.
  if (!estimated) return false;
  if (isComplex) {
    setComplexValue(expression, re, im);
  } else {
    setDoubleValue(expression, re);
  }
  // The node may have held a name or a call; its text must not stay behind next to the numeric
  // value.
  expression.stringValues().clear();
  return converged;
}

// Returns true, with a message, when an assignment has a left side that cannot be assigned to;
// other expressions pass. Allowed are a plain name, a function head with a name and at least one
// argument, all of them names, and an indexed name. So f(2) = x and f() = x are refused.
bool cWaveformExpressionEvaluator::checkForMalformedExpression(const cWaveformExpression& node) {
  if (node.getOperator() != op_assign) return false;
  if (node.size() != 2) {
    errorMsg("The expression is malformed.");
    return true;
  }
  const cWaveformExpression& lhs = node.operands()[0];
  switch (lhs.getOperator()) {
    case op_function:
      if (lhs.stringValues().size() != 1) {
        errorMsg("The function definition must have a name.");
        return true;
      }
      if (lhs.size() == 0) {
        errorMsg("The function definition must have at least one argument.");
        return true;
      }
      for (const cWaveformExpression& argument : lhs.operands()) {
        if (argument.getOperator() != op_string) {
          errorMsg("Only string arguments are allowed in function definitions.");
          return true;
        }
      }
      return false;
    case op_index: {
      // The index must already be a number or an elaborated range. One that still stands as n+1 is
      // refused, so this check suits a tree whose left side has been evaluated.
      int indexKind = lhs.getChildOperator(1);
      if (lhs.size() == 2 && lhs.getChildOperator(0) == op_string &&
          (indexKind == op_integer || indexKind == op_double || indexKind == op_real_range)) {
        return false;
      }
      errorMsg("The left hand side of the expression is malformed.");
      return true;
    }
    case op_string:
      return false;
    default:
      errorMsg("The left hand side of the expression is malformed.");
      return true;
  }
}

// An assignment makes sense if its left side still names a function, a variable or a vector after
// evaluation; other results are accepted as they are. The name itself is not used, only whether
// one of the reads succeeds.
bool cWaveformExpressionEvaluator::checkIfEvaluationResultMakesSense(const cWaveformExpression& node) const {
  if (node.getOperator() != op_assign) return true;
  std::string name;
  return node.getLhsFunctionName(name) || node.getLhsVariableName(name) || node.getLhsVectorName(name);
}

}  // namespace ox3
