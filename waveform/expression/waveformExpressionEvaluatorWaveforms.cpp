// Waveform calls of the calculator: lookup, construction, resampling,
// reduction and calls of a curve's own name.
#include <cmath>
#include <set>

#include "waveform/expression/waveformExpressionEvaluator.h"
#include "waveform/model/cCurvePlotDataFile.h"
#include "waveform/model/cCurvePlotVariable.h"

namespace ox3 {
namespace waveformExpressionEvaluator {

using namespace baseExpression;

namespace {

// Accepts plain and quoted strings that hold exactly one text. On failure text is left as it was,
// which findWaveform relies on when it goes on to try a number.
bool singleText(const cWaveformExpression& node, std::string& text) {
  const int kind = node.getOperator();
  if ((kind != op_string && kind != op_quoted_string) || node.stringValues().size() != 1) return false;
  text = node.stringValues()[0];
  return true;
}

}  // namespace

// Sends a function call to the method for its name. The built-in names are compared first, so a
// curve with one of these names cannot be called this way. The data file is checked here, and
// createWaveform and findWaveform use it without a test of their own.
int cEvaluator::createOrFindWaveform(cWaveformExpression& node) {
  std::string name;
  if (!node.getFunctionName(name) || m_dataFile == nullptr) return op_failure;
  // Without case sensitivity the name is lowered once, for the comparisons below and for the curve
  // search.
  if (!getFlagMatchStringsCaseSensitive()) name = expressionLowerCase(name);
  if (name == "create_waveform" || name == "create_random_waveform") {
    const std::string created = name == "create_waveform" ? createWaveform(node) : createRandomWaveform(node);
    // Both creating methods report failure by an empty name.
    return created.empty() ? int(op_bad_arguments) : nameNode(node, created);
  }
  if (name == "reduce_waveform") return reduceWaveform(node);
  if (name == "resample_waveform") return resampleWaveform(node);
  if (name == "waveform") return findWaveform(node);
  return callCurveByName(node, name);
}

// Evaluates a curve used like a function, with its x position as the argument. An algebraic curve
// has the argument substituted into its expression, and op_substituted reports that node now holds
// that expression. Other curves are interpolated without extrapolation.
int cEvaluator::callCurveByName(cWaveformExpression& node, const std::string& name) {
  cPostProcessCurveDescription curve;
  // Selects the curve if the section has one of this name, and computes its extremes and monotony
  // before it is used. If the name is absent, an earlier selection stays.
  auto prepare = [&](cCurvePlotDataSection& section) {
    const unsigned index = section.findVariableIndex(name);
    if (index >= section.mVariables.size()) return;
    curve.setCurve(&section, index);
    section.mVariables[index].computeMinMaxValues(section);
    section.mVariables[index].computeMonotonyTypeIfNecessary();
  };
  prepare(m_temporarySection);
  // The target section is searched last, so its curve replaces a temporary one of the same name.
  if (m_targetSection != nullptr) prepare(*m_targetSection);
  if (!curve.check()) return op_failure;
  cAlgebraicCurve* algebraic = curve.checkIsAlgebraicCurve() ? curve.getAlgCurvePtr() : nullptr;
  if (algebraic != nullptr) {
    cWaveformExpression body = algebraic->expression;
    // The argument is read from node, so node is replaced only after the substitution into body
    // has succeeded.
    if (!body.substituteSingleFunctionArgument(node, getFlagMatchStringsCaseSensitive())) return op_failure;
    node = std::move(body);
    return op_substituted;
  }
  if (node.size() != 1) return op_failure;
  const cWaveformExpression& argument = node.operands()[0];
  const int kind = argument.getOperator();
  if ((kind == op_double || kind == op_integer) && argument.doubleSize() == 1) {
    // The position is taken out of node by value, because argument refers to an operand that the
    // call below discards.
    const double x = argument.doubleValues()[0];
    return createExpressionFromCurveInterpolatedValue(node, curve, x, false) ? node.getOperator() : op_failure;
  }
  if (kind == op_double_vector) {
    const std::vector<double> x = argument.doubleValues();
    return createExpressionFromCurveInterpolatedValue(node, curve, x, false) ? node.getOperator() : op_failure;
  }
  return op_failure;
}

// Builds a curve from two type names followed by a y vector, by an equation, or by an x and a y
// vector. It returns the curve's name, or an empty string on failure.
std::string cEvaluator::createWaveform(const cWaveformExpression& node) {
  if (node.size() != 3 && node.size() != 4) return std::string();
  std::string xTypeName, yTypeName;
  if (!createWaveformGetTypeStrings(node, xTypeName, yTypeName)) {
    errorMsg("Bad arguments for \"create_waveform()\".");
    return std::string();
  }
  const cWaveformExpression& third = node.operands()[2];
  std::vector<double> x, y;
  bool complex = false;
  const cWaveformExpression* equation = nullptr;
  if (node.size() == 3) {
    if (third.getOperator() == op_double_vector || third.getOperator() == op_complex_vector) {
      complex = third.getOperator() == op_complex_vector;
      y = third.doubleValues();
      // A complex vector stores two numbers per value, so at least two are needed for one point.
      if (y.size() < (complex ? 2u : 1u)) {
        errorMsg("Incoherent vector sizes in \"create_waveform()\".");
        return std::string();
      }
    } else {
      std::set<std::string> names;
      // An equation may contain one unknown, and that must be the x-axis name. One without
      // unknowns is accepted as well and describes a constant.
      third.computeVariableNames(names);
      if (names.size() > 1) {
        errorMsg("Bad arguments for \"create_waveform()\". The equation has more than one unknown variable.");
        return std::string();
      }
      if (names.size() == 1) {
        std::string variable = *names.begin();
        if (!getFlagMatchStringsCaseSensitive()) variable = expressionLowerCase(variable);
        if (variable != xTypeName) {
          errorMsg("Bad arguments for \"create_waveform()\". The x-axis variable must correspond to the equation's "
                   "variable.");
          return std::string();
        }
      }
      equation = &third;
    }
  } else {
    const cWaveformExpression& fourth = node.operands()[3];
    if (third.getOperator() != op_double_vector ||
        (fourth.getOperator() != op_double_vector && fourth.getOperator() != op_complex_vector)) {
      errorMsg("Bad arguments for \"create_waveform()\".");
      return std::string();
    }
    complex = fourth.getOperator() == op_complex_vector;
    x = third.doubleValues();
    y = fourth.doubleValues();
    // Complex numbers are counted in pairs: three x values need six numbers in y.
    const size_t numbers = complex ? y.size() / 2 : y.size();
    if (x.empty() || x.size() != numbers) {
      errorMsg("Incoherent vector sizes in \"create_waveform()\".");
      return std::string();
    }
  }
  // The curve is created after the operands have been checked, so a refused call adds no new
  // curve.
  cPostProcessCurveDescription* entry = createWaveformNewCurve(xTypeName, yTypeName, complex);
  if (entry == nullptr || !entry->check()) return std::string();
  cCurvePlotVariable& curve = entry->curve();
  if (equation != nullptr) {
    // An equation is kept as an algebraic curve rather than being turned into values here. A given
    // vector is copied, with x left empty if there was none in the call.
    m_temporarySection.defineOrUpdateAlgebraicCurve(*m_dataFile, curve, "", *equation);
  } else if (!copyToVariable(*entry, x, y)) {
    return std::string();
  }
  return curve.name;
}

// Computes new values at the x positions of the second operand. The first operand may name a
// curve, which is resampled, or be an expression, which is evaluated at those positions. The
// result is a temporary curve, and node becomes its name.
int cEvaluator::resampleWaveform(cWaveformExpression& node) {
  if (m_dataFile == nullptr || node.size() != 2 || node.getChildOperator(1) != op_double_vector) {
    return op_bad_arguments;
  }
  const std::vector<double> x = node.operands()[1].doubleValues();
  cWaveformExpression& source = node.operands()[0];
  if (source.getOperator() == op_string) {
    cPostProcessCurveDescription curve;
    bool temporary = false;
    // A string that does not name a curve is not refused here but goes on to be treated as an
    // expression.
    if (defineCurveFromString(source, curve, temporary)) {
      std::string name;
      cPostProcessCurveDescription* entry = generateNewTmpCurve(name);
      if (!createNewTemporaryCurve(curve, *entry, name, false) || !resampleCurve(*m_dataFile, *entry, curve, x)) {
        return op_bad_arguments;
      }
      return nameNode(node, name);
    }
  }
  std::set<std::string> names;
  source.computeVariableNames(names);
  // With two or more unknowns it would not be clear which of them stands for x.
  if (names.size() > 1) return op_bad_arguments;
  // The evaluation rewrites its argument, so it works on a separate expression and leaves node
  // whole until the result is ready.
  cWaveformExpression values = source;
  int kind = 0;
  if (names.empty()) {
    kind = recursiveEvaluate(values);
  } else {
    cWaveformExpression vector;
    vector.setOperator(op_double_vector);
    vector.doubleValues() = x;
    // The single unknown is bound to the x vector for the length of one evaluation. The binding is
    // removed before the result is judged, so that no return below can leave it in place.
    insertUserDefinedExpression(*names.begin(), vector);
    kind = recursiveEvaluate(values);
    removeUserDefinedExpression(*names.begin());
  }
  if (kind != op_double && kind != op_complex && kind != op_double_vector && kind != op_complex_vector) {
    return op_bad_arguments;
  }
  const bool complex = kind == op_complex || kind == op_complex_vector;
  std::string name;
  cPostProcessCurveDescription* entry = generateNewTmpCurve(name);
  // The type name and unit come from the members that findWaveform sets when it replaces a call by
  // the expression of an algebraic curve.
  const cCurvePlotDataType* type =
      m_dataFile->addType(m_lastYTypeName, curvePlotProperties::parameterized_double, m_lastYUnit);
  // The variable has to exist before it can be set up. It starts with a real type, and the call
  // further down chooses the final types, complex ones included.
  if (!entry->createVariableIfNecessary(type, &m_temporarySection, m_creationMessage) || !entry->check()) {
    return op_bad_arguments;
  }
  cCurvePlotVariable& curve = entry->curve();
  curve.name = name;
  m_dataFile->initWithCorrespondingParameterizedTypes(curve, m_lastXTypeName, m_lastXUnit, m_lastYTypeName,
                                                      m_lastYUnit, complex, false);
  if (!copyToVariable(*entry, x, values.doubleValues())) return op_bad_arguments;
  return nameNode(node, name);
}

// Thins out the points of a curve. The tolerance is relative to the y range: a curve from 0 to 10
// with tolerance 0.01 is reduced with an absolute tolerance of 0.1. Temporary curves are reduced
// in place, others by way of a new temporary curve so that the source keeps its points.
int cEvaluator::reduceWaveform(cWaveformExpression& node) {
  double tolerance = 0;
  cPostProcessCurveDescription curve;
  bool temporary = false;
  if (node.size() != 2 || node.getChildOperator(0) != op_string || node.getChildOperator(1) != op_double ||
      !node.operands()[1].getAsDouble(tolerance) || !defineCurveFromString(node.operands()[0], curve, temporary)) {
    return op_bad_arguments;
  }
  if (temporary) {
    cCurvePlotVariable& variable = curve.curve();
    variable.computeMinMaxValues(*curve.section);
    const double absolute = (variable.getMaxYValue() - variable.getMinYValue()) * tolerance;
    if (!reduceNumberOfPoints(curve, absolute)) return op_bad_arguments;
    // The reduced curve is the operand itself, so its own name is the result.
    return node.getOperator() == op_function ? nameNode(node, node.operands()[0].stringValues()[0])
                                            : int(op_bad_arguments);
  }
  if (m_dataFile == nullptr) return op_bad_arguments;
  std::string name;
  cPostProcessCurveDescription* entry = generateNewTmpCurve(name);
  if (!curve.checkCurveIsDigital()) {
    // The full copy comes first and the reduction then works on that copy.
    if (!createNewTemporaryCurve(curve, *entry, name, false) || !copyToVariableSameType(*m_dataFile, *entry, curve)) {
      return op_bad_arguments;
    }
    cCurvePlotVariable& source = curve.curve();
    source.computeMinMaxValues(*curve.section);
    const double maximum = source.getMaxYValue();
    // If the maximum is undefined there is no range to scale by, and 1.0 makes the tolerance count
    // as absolute.
    const double range = expressionValueIsDefined(maximum) ? maximum - source.getMinYValue() : 1.0;
    // The range was measured on the source, while the points are removed from the copy.
    if (!reduceNumberOfPoints(*entry, range * tolerance)) return op_bad_arguments;
  } else if (curve.getTypeVectorSize() == 1) {
    // A digital curve of width one is converted to numbers using the configured logic levels, and
    // the tolerance plays no part. Wider digital curves are refused.
    if (!createNewTemporaryCurve(curve, *entry, name, false) ||
        !convertLogicToDouble(*m_dataFile, *entry, curve, m_logic0, m_logic1, m_logicX, m_logicZ,
                              m_logicTransition)) {
      return op_bad_arguments;
    }
  } else {
    return op_bad_arguments;
  }
  return nameNode(node, name);
}

// Finds a curve by section and curve, each given as a name or a number, with an optional sweep
// order and cut. An algebraic curve is replaced by its expression; any other is registered as a
// temporary curve and node becomes its name.
int cEvaluator::findWaveform(cWaveformExpression& node) {
  if (node.size() != 2 && node.size() != 4) return op_bad_arguments;
  std::string sectionName, curveName;
  int sectionNumber = 0, curveNumber = -1;
  if (!singleText(node.operands()[0], sectionName) && !node.operands()[0].getAsInteger(sectionNumber)) {
    return op_failure;
  }
  if (!singleText(node.operands()[1], curveName) && !node.operands()[1].getAsInteger(curveNumber)) {
    return op_failure;
  }
  // The kind of the operand is tested too, so an empty text still counts as a name and not as a
  // number.
  const bool byNumber = curveName.empty() && node.getChildOperator(1) != op_string &&
                        node.getChildOperator(1) != op_quoted_string;
  cCurvePlotDataSection* section = nullptr;
  if (!sectionName.empty() || node.getChildOperator(0) == op_string || node.getChildOperator(0) == op_quoted_string) {
    section = m_dataFile->getDataSectionPtrFromName(sectionName);
  } else if (sectionNumber >= 1) {
    section = m_dataFile->findSectionFromId(static_cast<unsigned>(sectionNumber));
  }
  if (section == nullptr) {
    errorMsg("Didnt't find section \"" + sectionName + "\".");
    return op_failure_silent;
  }
  std::vector<unsigned> order, cut;
  if (node.size() == 4) {
    const cWaveformExpression& orderNode = node.operands()[2];
    const cWaveformExpression& cutNode = node.operands()[3];
    if (orderNode.getOperator() != op_double_vector || cutNode.getOperator() != op_double_vector) {
      errorMsg("Bad arguments for \"waveform()\".");
      return op_failure_silent;
    }
    const size_t sweeps = section->mSweepVariables.size();
    // Order and cut each need one entry per sweep variable of the section.
    if (orderNode.doubleSize() != sweeps || cutNode.doubleSize() != sweeps) {
      errorMsg("Incoherent vector sizes in \"waveform()\".");
      return op_failure_silent;
    }
    const double offset = getFlagFirstVectorIndexIsOne() ? 1.0 : 0.0;
    std::vector<bool> named(sweeps, false);
    bool coherent = true;
    for (size_t k = 0; k < sweeps; ++k) {
      // Entries are truncated and shifted to count from zero. With two sweeps and indices from
      // one, the order {2, 1} becomes {1, 0}.
      const double o = std::trunc(orderNode.doubleValues()[k]) - offset;
      const double c = std::trunc(cutNode.doubleValues()[k]) - offset;
      // The order has to be a permutation, so {1, 1} is refused through named. Cut entry k is
      // checked against the size of sweep variable k. The negated comparisons refuse NaN, and the
      // upper bounds are tested before the casts to unsigned.
      if (!(o >= 0 && o < double(sweeps)) || named[size_t(o)] || !(c >= 0 && c < double(UINT32_MAX)) ||
          unsigned(c) >= section->mSweepVariables[k].size()) {
        coherent = false;
        break;
      }
      named[size_t(o)] = true;
      order.push_back(unsigned(o));
      cut.push_back(unsigned(c));
    }
    if (!coherent) {
      errorMsg("Incoherent vector indices in \"waveform()\".");
      return op_failure_silent;
    }
  }
  const unsigned curves = static_cast<unsigned>(section->mVariables.size());
  const unsigned sweeps = static_cast<unsigned>(section->mSweepVariables.size());
  // An index equal to the number of curves means not found, and stays so unless a branch below
  // finds one.
  unsigned index = curves;
  if (byNumber && m_zeroBasedWaveformIndices && curveNumber >= 0) {
    // Counting from zero, the sweep variables come before the curves. With two sweeps, number 2 is
    // the first curve and number 5 has index 3, while 0 and 1 select no curve.
    if (unsigned(curveNumber) >= sweeps && unsigned(curveNumber) - sweeps < curves) index = curveNumber - sweeps;
  } else if (byNumber && !m_zeroBasedWaveformIndices && curveNumber >= 1 && unsigned(curveNumber) <= curves) {
    // Counting from one, the sweeps are not included: number 1 is index 0.
    index = unsigned(curveNumber) - 1;
  } else if (!curveName.empty()) {
    index = section->findVariableIndex(curveName);
  }
  if (index >= curves) {
    errorMsg(byNumber ? "Didnt't find curve number " + std::to_string(curveNumber) + "."
                      : "Didnt't find curve \"" + curveName + "\".");
    return op_failure_silent;
  }
  cCurvePlotVariable& found = section->mVariables[index];
  cAlgebraicCurve* algebraic = found.type != nullptr && found.type->checkIsAlgebraicCurve() ? found.algebraicCurve
                                                                                             : nullptr;
  if (algebraic != nullptr) {
    // The names and units are recorded before node becomes a bare expression, because the
    // expression does not carry them. A curve without an x type gives an empty name and no unit.
    // The resampling of an expression uses these members for its result.
    m_lastYUnit = found.type->unit;
    m_lastYTypeName = found.type->name;
    m_lastXUnit = found.xType != nullptr ? found.xType->unit : curvePlotDataType::no_unit;
    m_lastXTypeName = found.xType != nullptr ? found.xType->name : std::string();
    node = algebraic->expression;
    return op_substituted;
  }
  cPostProcessCurveDescription curve(section, index);
  // Both vectors are empty when the call had only two operands.
  curve.initForSweepMatrix(order, cut);
  // A failed load is reported but does not end the call; the test that follows decides whether the
  // curve can be used.
  if (!curve.load(false, m_creationMessage)) errorMsg(m_creationMessage);
  if (!curve.checkCurveCanBeReduced()) return op_incompatible_types;
  const std::string name = insertTemporaryCurve(curve);
  return name.empty() ? int(op_bad_arguments) : nameNode(node, name);
}

// Registers the curve under a newly generated name and returns that name.
std::string cEvaluator::insertTemporaryCurve(const cPostProcessCurveDescription& curve) {
  std::string name;
  generateNewCurveName(name);
  m_temporaryCurves.emplace(name, curve);
  return name;
}

// The emplace call does not overwrite an entry that already exists under this name.
void cEvaluator::insertTemporaryCurve(const std::string& name, const cPostProcessCurveDescription& curve) {
  m_temporaryCurves.emplace(name, curve);
}

// Creates a curve of time values for source, with seconds as the unit of both axes, and stores it
// among the loaded curves. The bracket access adds an entry when the name is new, and that entry
// remains even if a later step fails.
bool cEvaluator::createTimeVector(const std::string& name, const cPostProcessCurveDescription& source) {
  if (m_dataFile == nullptr) return false;
  cPostProcessCurveDescription& entry = m_loadedCurves[name];
  const cCurvePlotDataType* xType =
      m_dataFile->addType("", curvePlotProperties::data_double, curvePlotDataType::second);
  const cCurvePlotDataType* yType =
      m_dataFile->addType("", curvePlotProperties::parameterized_double, curvePlotDataType::second);
  cCurvePlotVariable* curve = createNewParameterizedCurve(entry, xType, yType, false);
  if (curve == nullptr) return false;
  curve->xType = xType;
  return createTimeVectorFromVariable(entry, source);
}

// Works like the overload above, but takes both types from the source variable and so needs no
// data file.
bool cEvaluator::createTimeVector(const std::string& name, const cCurvePlotVariable& source) {
  cPostProcessCurveDescription& entry = m_loadedCurves[name];
  cCurvePlotVariable* curve = createNewParameterizedCurve(entry, source.xType, source.type, false);
  if (curve == nullptr) return false;
  curve->xType = source.xType;
  return createTimeVectorFromVariable(entry, source);
}

// Replaces full curve names in text by the short names under which the curves are loaded. With
// lowerCase set only the curve name is lowered, so text is expected to be in lower case already.
void cEvaluator::subsituteLoadedCurveNames(cOxString& text, bool lowerCase) const {
  for (const auto& [name, curve] : m_loadedCurves) {
    std::string full = curve.getName();
    // An empty search text names no curve and could match anywhere, so it is skipped.
    if (full.empty()) continue;
    if (lowerCase) oxString::to_lower(full);
    text.replaceAll(full, name);
  }
}

}  // namespace waveformExpressionEvaluator
}  // namespace ox3
