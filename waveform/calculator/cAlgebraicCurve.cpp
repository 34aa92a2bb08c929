#include "waveform/calculator/cAlgebraicCurve.h"

namespace ox3 {

void cAlgebraicCurve::defineAlgebraicCurve(const std::string& text) { expressionText = text; }

void cAlgebraicCurve::defineAlgebraicCurve(const std::string& text, const cWaveformExpression&) {
  expressionText = text;
}

bool cAlgebraicCurve::updateAlgebraicCurveValues(cPostProcessCurveDescription&, double, double, double, bool, double,
                                                 const std::vector<double>&) {
  return false;
}

bool cAlgebraicCurve::checkIsLimittedToInterval(double&, double&) const { return false; }

std::string cAlgebraicCurve::getFirstVariableName() const { return std::string(); }

bool cAlgebraicCurve::computeInterpolatedValue(double, double&, double&) { return false; }

bool cAlgebraicCurve::computeGradient(double, double&, double&,
                                      derivedCurveFunction::complex_data_conversion_type) const {
  return false;
}

bool cAlgebraicCurve::evaluate(double, double, double&, double&,
                               derivedCurveFunction::complex_data_conversion_type) const {
  return false;
}

}  // namespace ox3
