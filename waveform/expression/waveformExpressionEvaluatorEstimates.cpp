// Estimates taken from whole curves: average value, amplitude, frequency
// and the part of a curve within an interval.
#include <cmath>

#include "waveform/expression/waveformExpressionEvaluator.h"
#include "waveform/model/cCurvePlotVariable.h"

namespace ox3 {
namespace waveformExpressionEvaluator {

using namespace baseExpression;

// Replaces node by the result of one estimate. The reduction takes a curve name and two interval
// bounds and yields the name of a new temporary curve; the others take a single curve and yield a
// number.
int cEvaluator::computeEstimate(int op, cWaveformExpression& node, int maximum) {
  std::vector<cPostProcessCurveDescription> curves;
  std::vector<bool> reuse;
  // Every condition that fails hands the node to the numeric form, which
  // has no estimate of its own.
  if (m_dataFile == nullptr || maximum != op_string) return op_failure;
  if (op == op_estimate_reduction) {
    double a = 0, b = 0;
    if (node.size() != 3 || node.getChildOperator(0) != op_string || !node.operands()[1].getAsDouble(a) ||
        !node.operands()[2].getAsDouble(b) || !checkIfEvaluationIsPossible(node, curves, reuse)) {
      return op_failure;
    }
    std::string name;
    cPostProcessCurveDescription* entry = generateNewTmpCurve(name);
    if (!createNewTemporaryCurve(curves[0], *entry, name, false) ||
        !reduceWaveformToInterval(*entry, curves[0], a, b)) {
      return op_failure;
    }
    return nameNode(node, name);
  }
  if (node.size() != 1 || !checkIfEvaluationIsPossible(node, curves, reuse) || !curves[0].check()) {
    return op_failure;
  }
  const cPostProcessCurveDescription& curve = curves[0];
  if (op == op_estimate_amplitude) {
    cCurvePlotVariable& variable = const_cast<cPostProcessCurveDescription&>(curve).curve();
    // The extremes have to be computed before the getters below are read. A curve running from -2
    // to 3 has the amplitude 5; for a complex curve the real and imaginary ranges are taken
    // separately.
    variable.computeMinMaxValues(*curve.section);
    const double real = variable.getRealMaxYValue() - variable.getRealMinYValue();
    if (variable.flagComplex()) {
      return setComplexValue(node, real, variable.getImagMaxYValue() - variable.getImagMinYValue());
    }
    return setDoubleValue(node, real);
  }
  const double_complex mean = computeCurveAverage(curve, NAN, NAN);
  // An undefined real part means that no average could be formed. An undefined imaginary part
  // marks a real result.
  if (std::isnan(mean.re)) return op_failure;
  if (op == op_estimate_average) {
    return std::isnan(mean.im) ? setDoubleValue(node, mean.re) : setComplexValue(node, mean.re, mean.im);
  }
  // The frequency is computed from the curve together with its mean, which is why the average
  // comes first for both estimates.
  const double frequency = computeFrequency(curve, mean);
  return std::isnan(frequency) ? int(op_failure) : setDoubleValue(node, frequency);
}

}  // namespace waveformExpressionEvaluator
}  // namespace ox3
