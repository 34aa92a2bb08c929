#ifndef OX_WAVEFORM_CALCULATOR_CALGEBRAICCURVE_H
#define OX_WAVEFORM_CALCULATOR_CALGEBRAICCURVE_H

#include <string>
#include <vector>

#include "waveform/values/derivedCurveFunction.h"

namespace ox3 {

class cWaveformExpression;
class cPostProcessCurveDescription;

// The algebraic description of a curve computed from an expression of one
// variable. It keeps the expression text; evaluation needs the expression
// language and answers false until that parses the text. Owned by its
// section, never shared between sections.
class cAlgebraicCurve {
 public:
  std::string expressionText;

  void defineAlgebraicCurve(const std::string& text);
  void defineAlgebraicCurve(const std::string& text, const cWaveformExpression& expression);
  // Recomputes the curve's values over [from, to); false when nothing was
  // computed.
  bool updateAlgebraicCurveValues(cPostProcessCurveDescription& handle, double from, double to, double step,
                                  bool logarithmic, double yTolerance, const std::vector<double>& requiredX);
  // Whether the expression limits the curve to an x interval (NaN: open).
  bool checkIsLimittedToInterval(double& from, double& to) const;
  // The variable's name when the expression has exactly one, else empty.
  std::string getFirstVariableName() const;
  unsigned getNbOfVariables() const { return 0; }
  bool computeInterpolatedValue(double x, double& re, double& im);
  bool computeGradient(double x, double& gradRe, double& gradIm,
                       derivedCurveFunction::complex_data_conversion_type conversion) const;
  bool evaluate(double x, double y, double& re, double& im,
                derivedCurveFunction::complex_data_conversion_type conversion) const;
};

}  // namespace ox3

#endif  // OX_WAVEFORM_CALCULATOR_CALGEBRAICCURVE_H
