#include "waveform/expression/cWaveformExpressionEvaluator.h"

#include <cmath>

#include "waveform/model/cCurvePlotVariable.h"

namespace ox3 {

using namespace baseExpression;

namespace {

bool isUnaryElementWise(int op) {
  return op == op_not || op == op_negate || (op >= 113 && op <= 140) || op == 145 || op == 146 || op == 148 ||
         op == 151 || op == 152 || op == 153 || op == 162 || op == 163 || op == 165 || (op >= 167 && op <= 175);
}

bool isBinaryElementWise(int op) {
  switch (op) {
    case 58: case 59: case 60: case 61: case 70: case 71: case 72: case 73: case 75: case 76: case 77: case 78:
    case 79: case 156: case 160: case 161:
      return true;
    default:
      return false;
  }
}

bool isRejectedOperation(int op) {
  switch (op) {
    case 46: case 51: case 52: case 54: case 55: case 147: case 166: case 181: case 182: case 297: case 298:
    case 299: case 300: case 301: case 302: case 303: case 304: case 305: case 321:
      return true;
    default:
      return false;
  }
}

bool isWindow(int op) { return op >= op_bartlett && op <= op_triang; }

}  // namespace

cWaveformExpressionEvaluator::cWaveformExpressionEvaluator() { clearEvaluator(); }

void cWaveformExpressionEvaluator::clearEvaluator() {
  cBaseExpressionEvaluator::clearEvaluator();
  setFlagMatchStringsCaseSensitive(false);
  clearTemporaryCurves();
  setFlagZeroBasedWaveformIndices(false);
}

void cWaveformExpressionEvaluator::initStd() {
  insertUserDefinedParameterValue("undef", NAN);
  insertUserDefinedParameterValue("Pi", 3.141592653589793);
  insertUserDefinedParameterValue("e", 2.718281828459045);
  insertUserDefinedExpression("j", cWaveformExpression(0.0, 1.0));
}

int cWaveformExpressionEvaluator::topLevelEvaluate(cWaveformExpression& node) {
  m_substitutionDepth = 0;
  m_defining = false;
  m_leftHandSide = false;
  return evaluate(node);
}

int cWaveformExpressionEvaluator::topLevelEvaluate(cWaveformExpression& node, bool clearTemporary) {
  if (clearTemporary) clearTemporaryCurves();
  return topLevelEvaluate(node);
}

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

int cWaveformExpressionEvaluator::evaluate(cWaveformExpression& node) {
  int kind = node.getOperator();
  int result = 0;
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
      if (kind == op_function && m_leftHandSide) return kind;
      // Kind lists are kept per nesting level, so evaluating allocates none.
      if (m_kindLists.size() <= m_kindDepth) m_kindLists.resize(m_kindDepth + 1);
      kind_list& kinds = m_kindLists[m_kindDepth];
      ++m_kindDepth;
      int maximum = evaluateSubExpressions(node, kinds);
      int result = maximum == op_failure ? op_failure : evaluate(kind, node, kinds, maximum);
      --m_kindDepth;
      return result;
    }
  }
  printErrorMessages(node, kind, result);
  return result;
}

int cWaveformExpressionEvaluator::evaluate(int op, cWaveformExpression& node, kind_list& kinds, int maximum) {
  const size_t count = node.size();
  int result = op_string;
  if (op == op_parentheses) {
    result = computeBrackets(node);
  } else if (op == op_function) {
    result = createOrFindWaveform(node);
    if (result == op_substituted) {
      // An algebraic curve defined by a call of its own name stops here.
      result = m_substitutionDepth >= m_maxSubstitutionDepth ? int(op_bad_number_of_arguments)
                                                             : reevaluateSubstituted(node);
    } else if (result == op_failure) {
      result = computeUserDefinedFunction(node);
    }
  } else if (isBinaryElementWise(op)) {
    result = count == 2 ? op_string : op_bad_number_of_arguments;
  } else if (isUnaryElementWise(op)) {
    result = count == 1 ? op_string : op_bad_number_of_arguments;
  } else if (op == op_derivative) {
    result = computeDerivative(node);
  } else if (op == op_max || op == op_min) {
    result = count >= 1 ? computeCurveMaxMin(node, op == op_max) : op_bad_number_of_arguments;
  } else if (op == 164) {
    result = count == 1 || count == 2 ? op_string : op_bad_number_of_arguments;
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
  } else if (op == op_interpolate_linear || op == op_extrapolate_linear) {
    if (interOrExtrapolateLinear(node, kinds, op == op_extrapolate_linear)) {
      result = node.getOperator();
    } else if (op == op_extrapolate_linear && count != 3) {
      result = op_bad_number_of_arguments;
    }
  } else if (op == op_match || op == op_mismatch) {
    result = count == 2 ? computeRegExpMatch(node, op == op_mismatch) : op_bad_number_of_arguments;
  } else if (op == op_strcmp) {
    result = count == 2 ? computeStrcmp(node) : op_bad_number_of_arguments;
  } else if (op == op_strncmp) {
    result = count == 3 ? computeStrncmp(node) : op_bad_number_of_arguments;
  } else if (op == op_fft || op == op_ifft) {
    int n = 0;
    if (count == 2 && (!node.operands()[1].getAsInteger(n) || n <= 0)) {
      result = op_bad_second_argument;
    } else {
      // The curve form resamples the curve, which the post-processing layer
      // does; until then every operand takes the numeric form.
      result = count == 1 || count == 2 ? cBaseExpressionEvaluator::computeFFT(op, node) : op_bad_number_of_arguments;
    }
  } else if (op == 179 || op == 180) {
    result = count == 1 ? op_failure : op_bad_number_of_arguments;
  } else if (op == 87 || op == 104 || (op >= 307 && op <= 312)) {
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

void cWaveformExpressionEvaluator::printErrorMessages(const cWaveformExpression& node, int op, int& status) {
  if (status < 2 || status == op_stop || status > op_incompatible_types) return;
  std::string name = getOperatorAsString(op);
  if (op == op_function && node.getOperator() == op_function) node.getFunctionName(name);
  auto named = [&](const std::string& withName, const std::string& without) {
    errorMsg(name.empty() ? without : withName + " for \"" + name + "\".");
  };
  switch (status) {
    case 3: named("Bad arguments", "Bad arguments."); break;
    case 4: named("Bad first argument", "Bad first argument."); break;
    case 5: named("Bad second argument", "Bad second argument."); break;
    case 6: named("Bad third argument", "Bad third argument."); break;
    case 7: named("Bad 4th argument", "Bad 4th argument."); break;
    case 8: named("Bad number of arguments", "Bad number of arguments."); break;
    case 9: errorMsg("The vector sizes do not match."); break;
    case 10: errorMsg("The vector index is bad."); break;
    case 11: errorMsg(name.empty() ? "Does not apply to complex values." : "\"" + name + "\" does not apply to complex values."); break;
    case 12: {
      std::string function;
      if (node.getOperator() == op_function && node.getFunctionName(function)) {
        errorMsg("The function \"" + function + "\" is unknown.");
      } else {
        errorMsg("Unknown function.");
      }
      break;
    }
    case 14: errorMsg("One or several curves in the expression have an incompatible data type."); break;
    default: break;
  }
  status = op_failure;
}

int cWaveformExpressionEvaluator::reevaluateSubstituted(cWaveformExpression& node) {
  ++m_substitutionDepth;
  int result = evaluate(node);
  --m_substitutionDepth;
  return result;
}

int cWaveformExpressionEvaluator::computeString(cWaveformExpression& node) {
  if (m_leftHandSide) return node.getOperator();
  if (node.stringValues().size() != 1) return node.getOperator();
  const std::string& name = node.stringValues()[0];
  if (m_defining && m_arguments.count(normalise(name)) != 0) return op_string;
  cPostProcessCurveDescription curve;
  bool temporary = false;
  if (defineCurveFromString(node, curve, temporary)) {
    cAlgebraicCurve* algebraic = curve.checkIsAlgebraicCurve() ? curve.getAlgCurvePtr() : nullptr;
    if (algebraic == nullptr) return op_string;
    if (m_substitutionDepth >= m_maxSubstitutionDepth) return op_bad_number_of_arguments;
    node = algebraic->expression;
    return reevaluateSubstituted(node);
  }
  const cWaveformExpression* found = findUserDefinedExpression(name);
  if (found == nullptr) return op_string;
  // Names that refer to themselves, directly or in a ring, stop here.
  if (m_substitutionDepth >= m_maxSubstitutionDepth) return op_bad_number_of_arguments;
  node = *found;
  return reevaluateSubstituted(node);
}

int cWaveformExpressionEvaluator::computeUserDefinedFunction(cWaveformExpression& node) {
  if (m_leftHandSide) return op_function;
  if (m_substitutionDepth >= m_maxSubstitutionDepth) return op_bad_number_of_arguments;
  const cWaveformExpression* definition = findMatchingUserDefinedFunction(node);
  if (definition == nullptr) return op_unknown_function;
  cWaveformExpression body = definition->operands()[1];
  if (!body.substituteFunctionArguments(definition->operands()[0].operands(), node.operands(), m_caseSensitive)) {
    return op_unknown_function;
  }
  node = std::move(body);
  return reevaluateSubstituted(node);
}

int cWaveformExpressionEvaluator::computeAssign(cWaveformExpression& node) {
  if (node.size() != 2) return op_bad_number_of_arguments;
  std::string functionName;
  std::set<std::string> arguments;
  int rhsResult = 0;
  if (node.operands()[0].getOperator() == op_function &&
      node.getLhsFunctionNameAndArguments(functionName, arguments, m_caseSensitive)) {
    std::set<std::string> savedArguments = std::move(m_arguments);
    bool savedDefining = m_defining;
    m_arguments = arguments;
    m_defining = true;
    m_leftHandSide = true;
    evaluate(node.operands()[0]);
    m_leftHandSide = false;
    rhsResult = evaluate(node.operands()[1]);
    m_arguments = std::move(savedArguments);
    m_defining = savedDefining;
  } else {
    bool savedDefining = m_defining;
    m_leftHandSide = true;
    m_defining = true;
    evaluate(node.operands()[0]);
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
  if (insertUserDefinedFunction(node)) return node.getOperator();
  const cWaveformExpression& lhs = node.operands()[0];
  if (lhs.getOperator() == op_index) {
    cWaveformExpression& index = node.operands()[0].operands().size() == 2 ? node.operands()[0].operands()[1]
                                                                             : node.operands()[0];
    // The index of v[a:b] = x reaches the assignment as a colon.
    elaborateRange(index);
    if (m_targetSection != nullptr && node.getLhsVectorName(name) && lhs.size() == 2 &&
        defineCurveFromString(lhs.operands()[0], curve, temporary)) {
      return assignCurveValue(node, curve);
    }
    return assignVectorValues(node);
  }
  if (node.getLhsVariableName(name)) insertUserDefinedExpression(name, node.operands()[1]);
  return node.getOperator();
}

int cWaveformExpressionEvaluator::computeBrackets(cWaveformExpression& node) {
  if (node.size() != 1) return op_bad_number_of_arguments;
  if (m_defining && node.operands()[0].size() >= 2) return op_string;
  cWaveformExpression operand = std::move(node.operands()[0]);
  node = std::move(operand);
  return node.getOperator();
}

int cWaveformExpressionEvaluator::computeSquareBrackets(cWaveformExpression& node) {
  kind_list kinds;
  int maximum = evaluateSubExpressions(node, kinds);
  if (maximum == op_failure) return op_failure;
  if (node.size() == 1 && elaborateRange(node.operands()[0]) == op_elaborated) computeMaxT(node, kinds, maximum);
  return cBaseExpressionEvaluator::computeSquareBrackets(node, kinds, maximum);
}

int cWaveformExpressionEvaluator::computeIndex(cWaveformExpression& node) {
  if (node.size() != 2) return op_bad_number_of_arguments;
  if (m_leftHandSide) {
    // The index is still evaluated: v[n+1] = x writes at the value of n+1.
    bool saved = m_leftHandSide;
    m_leftHandSide = false;
    int result = evaluate(node.operands()[1]);
    m_leftHandSide = saved;
    return result == op_failure ? op_failure : op_index;
  }
  kind_list kinds;
  int maximum = evaluateSubExpressions(node, kinds);
  if (maximum == op_failure) return op_failure;
  if (elaborateRange(node.operands()[1]) == op_elaborated) computeMaxT(node, kinds, maximum);
  int curveResult = computeCurveIndex(node);
  if (curveResult != op_empty) return curveResult;
  int result = cBaseExpressionEvaluator::computeIndex(node, kinds);
  if (result == op_list) result = computeSquareBrackets(node);
  return result;
}

int cWaveformExpressionEvaluator::computeCurveIndex(cWaveformExpression& node) {
  cPostProcessCurveDescription curve;
  bool temporary = false;
  if (node.size() != 2 || !defineCurveFromString(node.operands()[0], curve, temporary)) return op_empty;
  const cWaveformExpression& index = node.operands()[1];
  if (index.getOperator() == op_real_range && index.doubleSize() == 3) {
    const std::vector<double> range = index.doubleValues();
    createVectorExpressionFromCurveValues(node, curve, range[0], range[1], range[2]);
    return node.getOperator();
  }
  int i = 0;
  if (!index.getAsInteger(i)) return op_empty;
  if (getFlagFirstVectorIndexIsOne()) --i;
  if (i < 0) return op_empty;
  return createExpressionFromCurveValue(node, curve, static_cast<unsigned>(i)) ? node.getOperator() : op_empty;
}

int cWaveformExpressionEvaluator::computeSimplify(cWaveformExpression& node) {
  cWaveformExpression& operand = node.operands()[0];
  cPostProcessCurveDescription curve;
  bool temporary = false;
  if (operand.size() == 0 && defineCurveFromString(operand, curve, temporary)) {
    std::string name;
    if (simplifyWaveform(curve, temporary, name)) return nameNode(node, name);
    cWaveformExpression kept = std::move(operand);
    node = std::move(kept);
    return node.getOperator();
  }
  cWaveformExpression simplified = std::move(operand);
  simplifyExpression(simplified);
  node = std::move(simplified);
  return node.getOperator();
}

int cWaveformExpressionEvaluator::computeDerivative(cWaveformExpression& node) {
  if (node.size() != 1 && node.size() != 2) return op_bad_number_of_arguments;
  // A curve operand is resolved (its values loaded) but has no derivative form.
  cPostProcessCurveDescription curve;
  bool temporary = false;
  if (node.size() == 2 && node.getChildOperator(1) == op_string &&
      (node.getChildOperator(0) == op_double || node.getChildOperator(0) == op_double_vector)) {
    defineCurveFromString(node.operands()[1], curve, temporary);
  } else if (node.size() == 1 && node.getChildOperator(0) != op_empty) {
    defineCurveFromString(node.operands()[0], curve, temporary);
  }
  // Every form but (real, expression of at most one name) belongs to curves.
  if (node.size() == 1 || node.getChildOperator(1) == op_string || node.getChildOperator(0) != op_double) {
    return op_string;
  }
  double x = 0;
  if (!node.operands()[0].getAsDouble(x)) return op_string;
  std::set<std::string> names;
  node.operands()[1].computeVariableNames(names);
  if (names.empty()) return setDoubleValue(node, 0.0);
  if (names.size() != 1) return op_string;
  cWaveformExpression derivative = node.operands()[1];
  double step = 0.0;
  if (!computeNumericalDerivative(derivative, normalise(*names.begin()), x, step)) return op_string;
  node = std::move(derivative);
  return node.getOperator();
}

bool cWaveformExpressionEvaluator::computeNumericalDerivative(cWaveformExpression& expression,
                                                              const std::string& variable, double x, double& step) {
  const cWaveformExpression original = expression;
  auto valueAt = [&](double at, double& re, double& im) {
    insertUserDefinedParameterValue(variable, at);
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
  const bool isComplex = original.checkIsComplex() || baseIm != 0.0;
  // A first step of 0.1*x would not be positive at or below 0.
  if (step <= 0) step = x != 0 ? 0.1 * std::fabs(x) : 1e-3;
  double previousRe = NAN, previousIm = NAN, re = NAN, im = NAN;
  bool converged = false, estimated = false;
  while (step > 1e-20) {
    double m = x + step;
    if (std::fabs((m - x) - step) >= 0.01 * step) break;
    double valueRe = 0, valueIm = 0;
    if (!valueAt(m, valueRe, valueIm)) {
      removeUserDefinedExpression(variable);
      return false;
    }
    re = (valueRe - baseRe) / step;
    im = (valueIm - baseIm) / step;
    estimated = true;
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
  if (!estimated) return false;
  if (isComplex) {
    setComplexValue(expression, re, im);
  } else {
    setDoubleValue(expression, re);
  }
  expression.stringValues().clear();
  return converged;
}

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

bool cWaveformExpressionEvaluator::checkIfEvaluationResultMakesSense(const cWaveformExpression& node) const {
  if (node.getOperator() != op_assign) return true;
  std::string name;
  return node.getLhsFunctionName(name) || node.getLhsVariableName(name) || node.getLhsVectorName(name);
}

}  // namespace ox3
