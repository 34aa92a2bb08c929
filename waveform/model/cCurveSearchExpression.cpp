#include "waveform/model/cCurveSearchExpression.h"

#include "waveform/expression/cWaveformExpressionEvaluator.h"
#include "waveform/expression/cWaveformExpressionParser.h"
#include "waveform/model/cCurvePlotDataFile.h"
#include "waveform/model/cCurvePlotDataSection.h"

namespace ox3 {

namespace {

// The common search `name =~ "pattern"` (or !~) answered without copying
// and evaluating the tree per candidate. It gives the evaluator's answer
// whenever the name's value is plain text that names nothing; otherwise the
// caller evaluates the tree as usual.
class cPreparedNameMatch {
 public:
  explicit cPreparedNameMatch(const cWaveformExpression& expression) {
    using namespace baseExpression;
    const int op = expression.getOperator();
    if ((op != op_match && op != op_mismatch) || expression.size() != 2) return;
    const cWaveformExpression& name = expression.operands()[0];
    const cWaveformExpression& pattern = expression.operands()[1];
    if (name.getOperator() != op_string || name.size() != 0 || name.stringValues().size() != 1) return;
    if (pattern.getOperator() != op_quoted_string || pattern.stringValues().size() != 1) return;
    m_name = &name.stringValues()[0];
    m_pattern = &pattern.stringValues()[0];
    m_mismatch = op == op_mismatch;
  }

  // False when the tree has to be evaluated; matches is set otherwise.
  bool tryMatch(cWaveformExpressionEvaluator& evaluator, bool& matches) {
    if (m_name == nullptr) return false;
    // Stored nodes stay put while the search runs, so the name is looked up
    // until it is defined and then read in place.
    if (m_bound == nullptr) m_bound = evaluator.findUserDefinedExpression(*m_name);
    const std::string* text = m_name;
    if (m_bound != nullptr) {
      if (m_bound->getOperator() != baseExpression::op_string || m_bound->size() != 0 ||
          m_bound->stringValues().size() != 1) {
        return false;
      }
      text = &m_bound->stringValues()[0];
      // A value that names a definition is substituted in turn.
      if (evaluator.findUserDefinedExpression(*text) != nullptr) return false;
    }
    matches = evaluator.checkPatternMatches(*text, *m_pattern) != m_mismatch;
    return true;
  }

 private:
  const std::string* m_name = nullptr;
  const std::string* m_pattern = nullptr;
  bool m_mismatch = false;
  const cWaveformExpression* m_bound = nullptr;
};

}  // namespace

void cCurveSearchExpression::findMatchingCurves(cOxLogger& logger, cCurvePlotDataFile& file,
                                                const cCurvePlotDataSection* section, const std::string& text,
                                                match_list& matches) {
  cWaveformExpressionParser parser;
  cWaveformExpression expression;
  cWaveformExpressionEvaluator evaluator;
  evaluator.clearEvaluator();
  matches.clear();
  if (!parser.parseString(text, expression)) {
    logger.errorMsg("Failed to parse search expression.");
    return;
  }
  evaluator.setFlagAcceptWildCardsForStringComparison(true);
  if (section != nullptr) {
    findMatchingCurvesImpl(*section, evaluator, expression, matches);
    return;
  }
  for (const cCurvePlotDataSection& each : file.sections) findMatchingCurvesImpl(each, evaluator, expression, matches);
}

void cCurveSearchExpression::findMatchingCurvesImpl(const cCurvePlotDataSection& section,
                                                    cWaveformExpressionEvaluator& evaluator,
                                                    const cWaveformExpression& expression, match_list& matches) {
  uint32_t number = 0;
  // The section's names and each type's unit are the same for many
  // candidates, and the five names keep their stored nodes for the whole
  // search (an expression can replace a value, never remove the name).
  const std::string sectionName = section.completeName(false);
  const cCurvePlotDataType* unitType = nullptr;
  std::string unit;
  evaluator.insertUserDefinedName("prop_section_name", sectionName);
  evaluator.insertUserDefinedParameterValue("prop_section_identifier", section.mIdentifier);
  cWaveformExpression& nameSlot = evaluator.userDefinedSlot("prop_variable_name");
  cWaveformExpression& sectionNameSlot = evaluator.userDefinedSlot("prop_section_name");
  cWaveformExpression& identifierSlot = evaluator.userDefinedSlot("prop_section_identifier");
  auto setName = [](cWaveformExpression& slot, const std::string& text) {
    if (slot.getOperator() != baseExpression::op_string || slot.size() != 0 || slot.stringValues().size() != 1) {
      slot.clear();
      slot.setOperator(baseExpression::op_string);
      slot.stringValues().resize(1);
    }
    slot.stringValues()[0] = text;
  };
  auto setReal = [](cWaveformExpression& slot, double value) {
    if (slot.getOperator() != baseExpression::op_double || slot.size() != 0 || slot.doubleSize() != 1) {
      slot.clear();
      slot.setOperator(baseExpression::op_double);
      slot.doubleValues().resize(1);
    }
    slot.doubleValues()[0] = value;
  };
  cWaveformExpression* unitSlot = nullptr;
  cWaveformExpression* typeIndexSlot = nullptr;
  cWaveformExpression copy;  // reused, so its buffers are too
  cPreparedNameMatch prepared(expression);
  auto visit = [&](const cCurvePlotVariable& candidate) {
    setName(nameSlot, candidate.name);
    if (candidate.type != nullptr) {
      if (candidate.type != unitType) {
        unitType = candidate.type;
        unit = candidate.getUnitStr();
        if (unit.empty()) unit = candidate.getUnitName();
      }
      // Defined from the first candidate with a data type onwards.
      if (unitSlot == nullptr) {
        unitSlot = &evaluator.userDefinedSlot("prop_variable_y_axis_unit");
        typeIndexSlot = &evaluator.userDefinedSlot("prop_variable_y_axis_type_index");
      }
      setName(*unitSlot, unit);
      setReal(*typeIndexSlot, candidate.getTypeIndex());
    }
    setName(sectionNameSlot, sectionName);
    setReal(identifierSlot, section.mIdentifier);
    bool found = false;
    if (!prepared.tryMatch(evaluator, found)) {
      copy = expression;
      evaluator.topLevelEvaluate(copy, true);
      int value = 0;
      found = copy.getAsInteger(value) && value != 0;
    }
    if (found) matches.emplace_back(section.mIdentifier, number);
    ++number;
  };
  for (const cCurvePlotSweepVariable& sweep : section.mSweepVariables) visit(sweep);
  for (const cCurvePlotVariable& curve : section.mVariables) visit(curve);
}

void cCurveSearchExpression::defineEvalUserExpressions(cWaveformExpressionEvaluator& evaluator,
                                                       const cCurvePlotVariable& candidate,
                                                       const cCurvePlotDataSection& section) {
  evaluator.insertUserDefinedName("prop_variable_name", candidate.name);
  if (candidate.type != nullptr) {
    std::string unit = candidate.getUnitStr();
    if (unit.empty()) unit = candidate.getUnitName();
    evaluator.insertUserDefinedName("prop_variable_y_axis_unit", unit);
    evaluator.insertUserDefinedParameterValue("prop_variable_y_axis_type_index", candidate.getTypeIndex());
  }
  evaluator.insertUserDefinedName("prop_section_name", section.completeName(false));
  evaluator.insertUserDefinedParameterValue("prop_section_identifier", section.mIdentifier);
}

}  // namespace ox3
