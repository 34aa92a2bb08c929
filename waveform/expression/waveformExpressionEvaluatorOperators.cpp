/*
 * Tries the sign function on curves first, with one or two arguments, and leaves what is not
 * handled there to the base evaluator.
 */
#include "waveform/expression/waveformExpressionEvaluator.h"
#include "waveform/operators/baseExpressionArithmeticOperators.h"

namespace ox3 {
namespace waveformExpressionEvaluator {

using namespace baseExpression;

int cEvaluator::computeSign(cWaveformExpression& node, const kind_list& kinds, int maximum) {
  if (kinds.size() == 1) {
    baseExpressionOperator::cOpsign op;
    if (applyOperatorToFirstCurve(node, kinds, maximum, op)) return node.getOperator();
  } else if (kinds.size() == 2) {
    baseExpressionOperator::cOpsignTwoArguments op;
    baseExpressionOperator::cOpsignTwoArgumentsComm opComm;
    // The two-argument case passes a second operator object for the commuted form along with the
    // plain one.
    if (applyOperatorToTwoCurves(node, kinds, maximum, op, opComm)) return node.getOperator();
  }
  return cBaseExpressionEvaluator::computeSign(node, kinds, maximum);
}

}  // namespace waveformExpressionEvaluator
}  // namespace ox3
