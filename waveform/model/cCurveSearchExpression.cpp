#include "waveform/model/cCurveSearchExpression.h"

#include "waveform/expression/cWaveformExpressionEvaluator.h"
#include "waveform/expression/cWaveformExpressionParser.h"
#include "waveform/model/cCurvePlotDataFile.h"
#include "waveform/model/cCurvePlotDataSection.h"

namespace ox3 {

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
    copy = expression;
    evaluator.topLevelEvaluate(copy, true);
    int value = 0;
    if (copy.getAsInteger(value) && value != 0) matches.emplace_back(section.mIdentifier, number);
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
