// Curve names, temporary curves and the operand check of the calculator.
#include <algorithm>

#include "waveform/expression/waveformExpressionEvaluator.h"
#include "waveform/model/cCurvePlotDataFile.h"
#include "waveform/model/cCurvePlotVariable.h"

namespace ox3 {
namespace waveformExpressionEvaluator {

using namespace baseExpression;

namespace {

// The storage kind of a curve of x/y pairs.
curvePlotProperties::data_type pairKind(bool complex) {
  // A complex curve needs its own storage kind, so whether a result is complex must be settled
  // before its variable is created.
  return complex ? curvePlotProperties::parameterized_double_complex : curvePlotProperties::parameterized_double;
}

}  // namespace

// The temporary section is given the address of the evaluator's own file record. The counter, the
// last units and the last type names get their start values from clearTemporaryCurves.
cEvaluator::cEvaluator() : m_temporarySection("", &m_fileRecord, 0) {
  cBaseExpressionEvaluator::clearEvaluator();
  setFlagMatchStringsCaseSensitive(false);
  clearTemporaryCurves();
  m_zeroBasedWaveformIndices = false;
}

// Loaded and temporary curves share one counter and one name space. With "_1_" and "_2_" already
// loaded and the counter at 0, the loop skips both and gives "_3_".
void cEvaluator::generateNewCurveName(std::string& name) {
  do {
    ++m_nameCounter;
    name = "_" + std::to_string(m_nameCounter) + "_";
  } while (checkIfCurveNameExists(name));
}

bool cEvaluator::checkIfCurveNameExists(const std::string& name) const {
  return m_loadedCurves.count(name) != 0 || m_temporaryCurves.count(name) != 0;
}

// Loaded curves are searched first, so one hides a temporary curve of the same name. The flag
// becomes true only for a description that lies in the evaluator's own temporary section; an entry
// of the temporary table that points elsewhere is not reported as temporary.
bool cEvaluator::defineCurveFromString(const std::string& name, cPostProcessCurveDescription& curve,
                                       bool& temporary) {
  temporary = false;
  auto found = m_loadedCurves.find(name);
  if (found == m_loadedCurves.end()) {
    found = m_temporaryCurves.find(name);
    if (found == m_temporaryCurves.end()) return false;
    curve = found->second;
    temporary = curve.section == &m_temporarySection;
  } else {
    curve = found->second;
  }
  // The load runs on the caller's copy, not on the table entry. After a failure curve is already
  // overwritten, so callers must go by the return value.
  if (!curve.load(false, m_creationMessage)) {
    noclMsg(m_creationMessage);
    return false;
  }
  return true;
}

bool cEvaluator::defineCurveFromString(const cWaveformExpression& node, cPostProcessCurveDescription& curve,
                                       bool& temporary) {
  temporary = false;
  // Only an unquoted string with exactly one value can name a curve; quoted strings and string
  // vectors are turned down.
  if (node.getOperator() != op_string || node.stringValues().size() != 1) return false;
  // Most names are no curves; the tables are empty in plain calculations.
  if (m_loadedCurves.empty() && m_temporaryCurves.empty()) return false;
  return defineCurveFromString(node.stringValues()[0], curve, temporary);
}

// Tries a shortcut before the normal lookup: a temporary curve that passes its check is handed out
// directly, without a load. The shortcut is left when a loaded curve has the same name, which
// keeps the precedence of defineCurveFromString.
bool cEvaluator::defineOperandCurve(const cWaveformExpression& node, cPostProcessCurveDescription& curve,
                                    bool& temporary) {
  temporary = false;
  if (node.getOperator() == op_string && node.stringValues().size() == 1) {
    const std::string& name = node.stringValues()[0];
    auto found = m_temporaryCurves.find(name);
    if (found != m_temporaryCurves.end() && found->second.section == &m_temporarySection && found->second.check() &&
        m_loadedCurves.count(name) == 0) {
      curve = found->second;
      temporary = true;
      return true;
    }
  }
  return defineCurveFromString(node, curve, temporary);
}

void cEvaluator::giveResultUnit(cPostProcessCurveDescription& result, curvePlotDataType::dataUnit unit) {
  cCurvePlotVariable* curve = result.getCurvePtr();
  if (m_dataFile == nullptr || curve == nullptr || curve->type == nullptr || curve->type->unit == unit) return;
  // The present type object is not edited, since other curves may hold it. The curve is moved to a
  // type registered with the same name and kind but the new unit.
  curve->setType(m_dataFile->addType(curve->type->name, curve->type->kind, unit));
}

// Finds the curve a finished expression stands for, or null. For a = b = c the walk goes from the
// outer assignment to b = c and then to c, which is looked up in the tables. The pointer leads
// into a table entry, so it must not be used after clearTemporaryCurves.
const cPostProcessCurveDescription* cEvaluator::getResultCurvePtr(const cWaveformExpression& node) const {
  const cWaveformExpression* at = &node;
  // Assignments to names nest as a chain a = b = c; walk it without recursion.
  for (;;) {
    if (at->getOperator() == op_string && at->stringValues().size() == 1) {
      const std::string& name = at->stringValues()[0];
      auto found = m_loadedCurves.find(name);
      if (found != m_loadedCurves.end()) return &found->second;
      found = m_temporaryCurves.find(name);
      if (found != m_temporaryCurves.end()) return &found->second;
    }
    std::string name;
    if (at->getOperator() != op_assign || at->size() != 2 || !at->getLhsVariableName(name)) return nullptr;
    at = &at->operands()[1];
  }
}

std::string cEvaluator::insertLoadedCurve(const cPostProcessCurveDescription& curve) {
  std::string name;
  generateNewCurveName(name);
  m_loadedCurves.emplace(name, curve);
  return name;
}

void cEvaluator::insertLoadedCurve(const std::string& name, const cPostProcessCurveDescription& curve) {
  // A name that is already taken keeps its first curve: emplace does not overwrite.
  m_loadedCurves.emplace(name, curve);
}

unsigned cEvaluator::insertLoadedCurves(cCurvePlotDataSection& section) {
  const unsigned count = static_cast<unsigned>(section.mVariables.size());
  // Each variable gets a generated name; in a fresh evaluator three variables become "_1_", "_2_"
  // and "_3_". The descriptions refer to the section, which must therefore outlive them.
  for (unsigned i = 0; i < count; ++i) insertLoadedCurve(cPostProcessCurveDescription(&section, i));
  return count;
}

cPostProcessCurveDescription* cEvaluator::generateNewTmpCurve(std::string& name) {
  generateNewCurveName(name);
  cPostProcessCurveDescription& entry = m_temporaryCurves[name];
  const unsigned index = m_temporarySection.findVariableIndexCaseSensitive(0, name);
  // An index inside the section means that a variable of this name exists there already; the entry
  // is then tied to it.
  if (index < m_temporarySection.mVariables.size()) entry.setCurve(&m_temporarySection, index);
  return &entry;
}

cCurvePlotVariable* cEvaluator::createNewParameterizedCurve(cPostProcessCurveDescription& curve,
                                                            const cCurvePlotDataType* xType,
                                                            const cCurvePlotDataType* yType, bool complex) {
  const std::string yName = yType != nullptr ? yType->name : std::string();
  const curvePlotDataType::dataUnit yUnit = yType != nullptr ? yType->unit : curvePlotDataType::no_unit;
  // Without a data file no type can be registered, and the y type passed in is used as it stands.
  const cCurvePlotDataType* type = yType;
  if (m_dataFile != nullptr) {
    type = m_dataFile->addType(yName, pairKind(complex), yUnit);
    if (xType == nullptr) m_dataFile->addType("", curvePlotProperties::data_double, curvePlotDataType::no_unit);
  }
  if (!curve.createVariableIfNecessary(type, &m_temporarySection, m_creationMessage) || !curve.check()) {
    noclMsg(m_creationMessage);
    return nullptr;
  }
  cCurvePlotVariable* created = curve.getCurvePtr();
  // The variable may have existed before, so a range worked out for earlier values must not
  // survive.
  created->resetMinMaxInitialized();
  return created;
}

// Takes over the types, the complex state and the name of the source, but no points. Callers fill
// those in afterwards, as computeCurveFFT does by resampling.
bool cEvaluator::createNewTemporaryCurve(const cPostProcessCurveDescription& source,
                                         cPostProcessCurveDescription& target, const std::string& name, bool flag) {
  if (!source.check()) return false;
  const cCurvePlotDataType* xType = source.getXAxisTypePtr();
  cCurvePlotVariable* curve = createNewParameterizedCurve(target, xType, source.getYAxisTypePtr(),
                                                          source.checkCurveIsComplex());
  if (curve == nullptr) return false;
  curve->xType = xType;
  curve->name = name;
  return !flag;
}

bool cEvaluator::createNewTemporaryCurve(bool complex, const std::vector<cPostProcessCurveDescription>& operands,
                                         cPostProcessCurveDescription& target, const std::string& name) {
  const cCurvePlotDataType *xType = nullptr, *yType = nullptr;
  findCurveDescriptionTypes(operands, xType, yType);
  // The caller can force a complex result, but passing false does not force a real one: a single
  // complex operand is enough to make it complex.
  if (!complex) complex = checkIfOneCurveIsComplex(operands);
  cCurvePlotVariable* curve = createNewParameterizedCurve(target, xType, yType, complex);
  if (curve == nullptr) return false;
  curve->xType = xType;
  curve->name = name;
  const unsigned elementSize = curve->elementSize;
  // The element size is 8 only while buildX fills in the x values, and both ways out put the real
  // size back.
  curve->elementSize = 8;
  if (!buildX(operands, *curve, false, false)) {
    curve->elementSize = elementSize;
    errorMsg(errorText);
    return false;
  }
  // The count is read while the element size is still 8, and setSize is called once the real size
  // is back. Keep this order, so that the space fits the count of x values with full elements.
  const unsigned count = curve->size();
  curve->elementSize = elementSize;
  curve->setSize(count);
  curve->mayGrow = false;
  return true;
}

cPostProcessCurveDescription* cEvaluator::createWaveformNewCurve(const std::string& xTypeName,
                                                                 const std::string& yTypeName, bool complex) {
  // Types are registered in the data file; without one nothing is created.
  if (m_dataFile == nullptr) return nullptr;
  // The type name is passed a second time as the unit argument, here and for y.
  const cCurvePlotDataType* xType = m_dataFile->addType(xTypeName, curvePlotProperties::data_double, xTypeName);
  const cCurvePlotDataType* yType =
      m_dataFile->addType(yTypeName, pairKind(complex), yTypeName);
  std::string name;
  cPostProcessCurveDescription* entry = generateNewTmpCurve(name);
  if (cCurvePlotVariable* curve = createNewParameterizedCurve(*entry, xType, yType, complex)) {
    curve->xType = xType;
    curve->name = name;
  }
  return entry;
}

bool cEvaluator::createWaveformGetTypeStrings(const cWaveformExpression& node, std::string& xTypeName,
                                              std::string& yTypeName) const {
  if (node.size() < 2) return false;
  for (size_t i = 0; i < 2; ++i) {
    const cWaveformExpression& operand = node.operands()[i];
    int kind = operand.getOperator();
    if ((kind != op_string && kind != op_quoted_string) || operand.stringValues().size() != 1) return false;
  }
  xTypeName = node.operands()[0].stringValues()[0];
  yTypeName = node.operands()[1].stringValues()[0];
  // The constructor turns case-sensitive matching off, so by default both names are put into lower
  // case before they reach the type table.
  if (!getFlagMatchStringsCaseSensitive()) {
    xTypeName = expressionLowerCase(xTypeName);
    yTypeName = expressionLowerCase(yTypeName);
  }
  return true;
}

// The descriptions go before the section they point into. Restarting the counter at 0 is possible
// although loaded curves stay, because generateNewCurveName tests each name against them.
void cEvaluator::clearTemporaryCurves() {
  m_temporaryCurves.clear();
  m_nameCounter = 0;
  m_temporarySection.clear();
  m_lastXUnit = curvePlotDataType::no_unit;
  m_lastYUnit = curvePlotDataType::no_unit;
  m_lastXTypeName.clear();
  m_lastYTypeName.clear();
}

int cEvaluator::nameNode(cWaveformExpression& node, const std::string& name) const {
  // The operands are lost here, so a caller must have finished with them before it names the node.
  node.clear();
  node.setOperator(op_string);
  node.setStringValue(name);
  return op_string;
}

// Checks that each operand is a number or a known curve, and marks the temporary curves whose
// storage may take the result. A node of numbers alone passes with nothing marked. On false,
// curves may be only partly filled.
bool cEvaluator::checkIfEvaluationIsPossible(const cWaveformExpression& node,
                                             std::vector<cPostProcessCurveDescription>& curves,
                                             std::vector<bool>& reuse) {
  curves.clear();
  curves.reserve(node.size());
  reuse.assign(node.size(), false);
  bool complexSeen = false, reusableSeen = false;
  for (size_t i = 0; i < node.size(); ++i) {
    const cWaveformExpression& operand = node.operands()[i];
    switch (operand.getOperator()) {
      case op_integer: case op_double: case op_double_vector:
        // A number gets an empty description, which keeps curves[i] and reuse[i] in step with
        // operand i.
        curves.emplace_back();
        break;
      case op_complex: case op_complex_vector:
        curves.emplace_back();
        complexSeen = true;
        break;
      case op_string: {
        cPostProcessCurveDescription curve;
        bool temporary = false;
        if (!defineOperandCurve(operand, curve, temporary)) return false;
        if (curve.checkCurveIsComplex()) complexSeen = true;
        if (temporary) reuse[i] = reusableSeen = true;
        curves.push_back(curve);
        break;
      }
      default:
        return false;
    }
  }
  if (reusableSeen) {
    // If the operands need a new x axis, no operand's points fit the result and none can be
    // reused.
    if (checkNewXRequired(curves, 0.0)) {
      std::fill(reuse.begin(), reuse.end(), false);
    } else if (complexSeen) {
      for (size_t i = 0; i < curves.size(); ++i) {
        // A real curve has no room for complex values. For a real and a complex temporary operand,
        // reuse goes from {true, true} to {false, true}.
        if (curves[i].check() && !curves[i].checkCurveIsComplex()) reuse[i] = false;
      }
    }
  }
  return true;
}

}  // namespace waveformExpressionEvaluator
}  // namespace ox3
