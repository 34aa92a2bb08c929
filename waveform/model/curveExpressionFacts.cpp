/*
 * Forwards each question about an expression to the expression tree itself, so callers can ask it
 * through free functions without including its header.
 */
#include "waveform/model/curveExpressionFacts.h"

#include "waveform/expression/cWaveformExpression.h"

namespace ox3::curveExpressionFacts {

bool isComplex(const cWaveformExpression& expression) { return expression.checkIsComplex(); }

bool assignedVariable(const cWaveformExpression& expression, std::string& name) {
  return expression.getLhsVariableName(name);
}

}  // namespace ox3::curveExpressionFacts
