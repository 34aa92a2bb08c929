#ifndef OX_WAVEFORM_MODEL_CCURVESEARCHEXPRESSION_H
#define OX_WAVEFORM_MODEL_CCURVESEARCHEXPRESSION_H

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "base/cOxLogger.h"

namespace ox3 {

class cCurvePlotDataFile;
class cCurvePlotDataSection;
class cCurvePlotVariable;
class cWaveformExpression;
class cWaveformExpressionEvaluator;

// Finds curves and sweep variables by a calculator expression evaluated once
// per candidate, with names describing the candidate defined beforehand
// (prop_variable_name, prop_variable_y_axis_unit,
// prop_variable_y_axis_type_index, prop_section_name,
// prop_section_identifier). A candidate matches when the result reads as a
// non-zero integer. Reads the sections only; callers hold the root's mutex.
class cCurveSearchExpression {
 public:
  // (section identifier, variable number): sweep variables count first,
  // then the section's curves.
  using match_list = std::vector<std::pair<uint32_t, uint32_t>>;

  // Searches one section, or every section in list order when section is
  // null. matches is emptied first; a text that does not parse logs
  // "Failed to parse search expression." on logger and finds nothing.
  static void findMatchingCurves(cOxLogger& logger, cCurvePlotDataFile& file, const cCurvePlotDataSection* section,
                                 const std::string& text, match_list& matches);
  // Appends the matches of one section for a parsed expression.
  static void findMatchingCurvesImpl(const cCurvePlotDataSection& section, cWaveformExpressionEvaluator& evaluator,
                                     const cWaveformExpression& expression, match_list& matches);
  static void defineEvalUserExpressions(cWaveformExpressionEvaluator& evaluator, const cCurvePlotVariable& candidate,
                                        const cCurvePlotDataSection& section);
};

}  // namespace ox3

#endif  // OX_WAVEFORM_MODEL_CCURVESEARCHEXPRESSION_H
