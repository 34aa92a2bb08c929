#ifndef OX_WAVEFORM_MODEL_CURVEEXPRESSIONFACTS_H
#define OX_WAVEFORM_MODEL_CURVEEXPRESSIONFACTS_H

#include <string>

namespace ox3 {

class cWaveformExpression;

// What the data model asks of a calculator expression when it defines an
// algebraic curve, so that the section's code needs only a declaration of
// the expression tree.
namespace curveExpressionFacts {

bool isComplex(const cWaveformExpression& expression);
// The variable an assignment assigns to; false for other expressions.
bool assignedVariable(const cWaveformExpression& expression, std::string& name);

}  // namespace curveExpressionFacts
}  // namespace ox3

#endif  // OX_WAVEFORM_MODEL_CURVEEXPRESSIONFACTS_H
