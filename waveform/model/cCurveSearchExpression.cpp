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
  auto visit = [&](const cCurvePlotVariable& candidate) {
    defineEvalUserExpressions(evaluator, candidate, section);
    cWaveformExpression copy = expression;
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
  evaluator.insertUserDefinedExpression("prop_variable_name", cWaveformExpression(candidate.name));
  if (candidate.type != nullptr) {
    std::string unit = candidate.getUnitStr();
    if (unit.empty()) unit = candidate.getUnitName();
    evaluator.insertUserDefinedExpression("prop_variable_y_axis_unit", cWaveformExpression(unit));
    evaluator.insertUserDefinedParameterValue("prop_variable_y_axis_type_index", candidate.getTypeIndex());
  }
  evaluator.insertUserDefinedExpression("prop_section_name", cWaveformExpression(section.completeName(false)));
  evaluator.insertUserDefinedParameterValue("prop_section_identifier", section.mIdentifier);
}

}  // namespace ox3
