#ifndef OX_WAVEFORM_CALCULATOR_CALGEBRAICCURVE_H
#define OX_WAVEFORM_CALCULATOR_CALGEBRAICCURVE_H

#include <set>
#include <string>
#include <vector>

#include "waveform/expression/cWaveformExpression.h"
#include "waveform/values/derivedCurveFunction.h"

namespace ox3 {

class cCurvePlotVariable;
class cPostProcessCurveDescription;

// The range of the last sampling of an algebraic curve.
struct cAlgebraicCurveBuffer {
  double start = 0.0;
  double stop = 0.0;
  double step = 0.0;
  double tolerance = 0.0;
  bool logarithmic = false;
  void clear() { *this = cAlgebraicCurveBuffer(); }
};

// The algebraic description of a curve computed from an expression of one
// variable (or two, for evaluate). The expression was evaluated by its
// creator, so only the variables remain as names; every evaluation here runs
// in a fresh calculator that knows nothing but the variable values. Owned by
// its section, never shared between sections.
class cAlgebraicCurve {
 public:
  std::string expressionText;
  cWaveformExpression expression;  // kind 0 when the text did not parse
  std::set<std::string> variableNames;
  cAlgebraicCurveBuffer buffer;

  // Parses the text; an unparsable text leaves an empty expression. Of an
  // assignment to a name only the right-hand side is kept.
  void defineAlgebraicCurve(const std::string& text);
  // An empty text is replaced by the expression printed (at most 100 characters).
  void defineAlgebraicCurve(const std::string& text, const cWaveformExpression& definition);
  // Samples the curve again over [from, to] (the x values of the grid and
  // the required ones, at most 1000000): an expression of no variable gives
  // its value everywhere, one of one variable is evaluated on the x values
  // as a curve; two or more variables compute nothing. False when start is
  // not below stop, the last sampling covers the request or a step fails.
  // A yTolerance above 0 thins the samples within it (in log10 x on a
  // logarithmic grid), keeping the required x values.
  bool updateAlgebraicCurveValues(cPostProcessCurveDescription& handle, double from, double to, double step,
                                  bool logarithmic, double yTolerance, const std::vector<double>& requiredX);
  // Whether the expression limits the curve to an x interval (NaN: open).
  bool checkIsLimittedToInterval(double& from, double& to) const;
  // The variable's name when the expression has exactly one, else empty.
  std::string getFirstVariableName() const;
  unsigned getNbOfVariables() const { return static_cast<unsigned>(variableNames.size()); }
  // The value at x of a curve of one variable; a complex value is returned as is.
  bool computeInterpolatedValue(double x, double& re, double& im);
  // The derivative at x: 0 for a constant; false where it cannot be computed.
  bool computeGradient(double x, double& gradRe, double& gradIm,
                       derivedCurveFunction::complex_data_conversion_type conversion) const;
  // The value with the first variable (in byte order) x and the second y.
  // A complex value keeps its imaginary part only for conversion 2.
  bool evaluate(double x, double y, double& re, double& im,
                derivedCurveFunction::complex_data_conversion_type conversion) const;

 private:
  // The x values of a sampling; false for a curve without x/y pairs or a
  // grid of more than 1000000 points.
  bool createXAxisVector(cCurvePlotVariable& curve, double start, double stop, double step, bool logarithmic,
                         const std::vector<double>& requiredX) const;
  bool evaluateAt(double x, double y, bool bothVariables, double& re, double& im, bool& isComplex) const;
};

}  // namespace ox3

#endif  // OX_WAVEFORM_CALCULATOR_CALGEBRAICCURVE_H
