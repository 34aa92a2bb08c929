/*
 * Answers position, distance, value and gradient queries on a curve by forwarding them to its data
 * model variable, and merges curve limits into a bounding box. Most queries go through three
 * shared templates, which reject unsuitable curves, work out the sweep matrix cut and call either
 * the cut form or the whole-curve form of the lookup. The public methods mainly differ in the
 * conversion they pass. Failure is reported in the return value: 1e300 for positions and
 * distances, NaN for values and gradients.
 */
#include <cmath>
#include <limits>

#include "viewer/drawing/wxSinglePlotWidgetData.h"
#include "waveform/model/cCurvePlotDataSection.h"
#include "waveform/model/cCurvePlotVariable.h"

namespace {

// A huge but finite number, so a failed query loses any "is this one closer" comparison against
// ordinary distances without a special case.
constexpr double queryMissingPosition = 1e300;
// NaN cannot be mistaken for a curve value, but it compares unequal even to itself, so callers
// have to test it with std::isnan.
constexpr double queryMissingValue = std::numeric_limits<double>::quiet_NaN();

// The handle's cut of a sweep-matrix section: false when the section has
// none (whole curve); `fits` false when it has one that no longer fits.
struct cQueryCut {
  // The defaults describe a whole curve: fits stays true without a matrix, so a caller can reject
  // on !fits alone before looking at matrix.
  bool matrix = false;
  bool fits = true;
  unsigned sweep = 0, start = 0, step = 1, count = 0;
  explicit cQueryCut(const ox3::cPostProcessCurveDescription& handle) {
    sweep = handle.getSweepVariableIndex();
    matrix = handle.section != nullptr && handle.section->checkDefinesSweepMatrix();
    // Start, step and count are meaningful only after this call succeeds. The result must be
    // checked before they are passed on to a lookup.
    if (matrix) fits = handle.computeSweepMatrixCoordinates(start, step, count);
  }
};

}  // namespace

// Looks up the x nearest to the given one. It passes the sweep variable index directly and does
// not compute a cut, unlike the templates below. The description must have a section, since it is
// dereferenced.
double wxSinglePlotWidgetData::findClosestXValue(double x, unsigned& index) const {
  if (curveDescription.checkIsExpressionVariable() || !curveDescription.checkIsVariable()) return queryMissingPosition;
  const ox3::cPostProcessCurveDescription& handle = curveDescription.postProcessDescription;
  double found = queryMissingPosition;
  if (!curveDescription.curvePlotVariable().findClosestXValue(*handle.section, handle.getSweepVariableIndex(), x, index,
                                                              found))
    return queryMissingPosition;
  return found;
}

namespace {

// The shared pattern of the x queries: expression variables and cuts that
// no longer fit answer 1e300, a cut goes to the cut form, anything else to
// the whole-curve form; success answers the x found.
template <class Data>
double queryClosestX(const Data& data, ox3::derivedCurveFunction::complex_data_conversion_type conversion,
                     unsigned& index, double xRef, double yTarget, double xTolerance, bool endPointsOnly,
                     bool logarithmicX, double logFloor, double& yFound, std::string& text) {
  // Taking the data object as a template parameter lets this helper serve the member functions
  // without being declared in the class. It reads nothing but the public curve description.
  const wxCurveDescription& description = data.curveDescription;
  if (description.checkIsExpressionVariable() || !description.checkIsVariable()) return queryMissingPosition;
  const ox3::cPostProcessCurveDescription& handle = description.postProcessDescription;
  const ox3::cCurvePlotVariable& curve = description.curvePlotVariable();
  const cQueryCut cut(handle);
  // This has to come before the lookup: a cut that no longer fits would otherwise pass coordinates
  // that do not match the section.
  if (!cut.fits) return queryMissingPosition;
  double distance = queryMissingPosition, x = queryMissingPosition;
  // Both forms take the same search settings; the cut form additionally gets the sweep index and
  // the start, step and count of the cut.
  const bool found =
      cut.matrix ? curve.findClosestXValueForGivenY(*handle.section, xRef, yTarget, cut.sweep, cut.start, cut.step,
                                                    cut.count, index, distance, x, conversion, xTolerance,
                                                    endPointsOnly, logarithmicX, logFloor, text)
                 : curve.findClosestXValueForGivenY(*handle.section, xRef, yTarget, index, distance, x, conversion,
                                                    xTolerance, endPointsOnly, logarithmicX, logFloor, text);
  // yFound receives the lookup's distance output, and it is written even when nothing was found.
  // The early returns above leave yFound untouched, so callers should look at the returned x
  // first.
  yFound = distance;
  return found ? x : queryMissingPosition;
}

// Counterpart of queryClosestX that returns the distance from the point (x, y) to the curve. Curve
// kind and cut are checked in the same order, and the early returns leave resultA, resultB, index
// and text as the caller set them.
template <class Data>
double queryDistance(const Data& data, ox3::derivedCurveFunction::complex_data_conversion_type conversion,
                     unsigned& index, double x, double y, double scaleA, double scaleB, bool endPointsOnly,
                     bool logarithmicX, double logFloor, double& resultA, double& resultB, std::string& text) {
  const wxCurveDescription& description = data.curveDescription;
  if (description.checkIsExpressionVariable() || !description.checkIsVariable()) return queryMissingPosition;
  const ox3::cPostProcessCurveDescription& handle = description.postProcessDescription;
  const ox3::cCurvePlotVariable& curve = description.curvePlotVariable();
  const cQueryCut cut(handle);
  if (!cut.fits) return queryMissingPosition;
  double distance = queryMissingPosition;
  const bool found =
      cut.matrix ? curve.computeDistanceToValue(*handle.section, x, y, cut.sweep, cut.start, cut.step, cut.count, index,
                                                distance, resultA, resultB, text, conversion, scaleA, scaleB,
                                                endPointsOnly, logarithmicX, logFloor)
                 : curve.computeDistanceToValue(*handle.section, x, y, index, distance, resultA, resultB, text,
                                                conversion, scaleA, scaleB, endPointsOnly, logarithmicX, logFloor);
  // The found flag decides, not the distance variable, so whatever a failed lookup may have
  // written there is not returned.
  return found ? distance : queryMissingPosition;
}

// The value of the part (conversion) or, without one, of the curve as the
// data model follows its derivation.
template <class Data>
double queryValueAt(const Data& data, const ox3::derivedCurveFunction::complex_data_conversion_type* conversion,
                    double x, unsigned& index, bool logarithmicX, double logFloor, bool endPointsOnly) {
  // A null conversion pointer selects the lookup overloads without a conversion argument. It is a
  // pointer rather than a value so that "no conversion" stays distinct from every enum value.
  const wxCurveDescription& description = data.curveDescription;
  if (description.checkIsExpressionVariable() || !description.checkIsVariable()) return queryMissingValue;
  const ox3::cPostProcessCurveDescription& handle = description.postProcessDescription;
  const ox3::cCurvePlotVariable& curve = description.curvePlotVariable();
  const ox3::cCurvePlotDataSection& section = *handle.section;
  const cQueryCut cut(handle);
  if (!cut.fits) return queryMissingValue;
  // The lookups fill two outputs, but only re is returned, for imaginary part queries too. There
  // the conversion passed in determines what re holds.
  double re = queryMissingValue, im = queryMissingValue;
  bool found = false;
  // With endPointsOnly the lookup does not interpolate, so logarithmicX and logFloor have no
  // influence on this branch.
  if (endPointsOnly) {
    if (cut.matrix)
      found = conversion
                  ? curve.findCorresponingValue(section, x, cut.sweep, cut.start, cut.step, cut.count, index, re, im,
                                                *conversion)
                  : curve.findCorresponingValue(section, x, cut.sweep, cut.start, cut.step, cut.count, index, re, im);
    else
      found = conversion ? curve.findCorresponingValue(section, x, index, re, im, *conversion)
                         : curve.findCorresponingValue(section, x, index, re, im);
  } else {
    // The logarithmic settings are forwarded in all four interpolating calls, so a cut and a whole
    // curve are interpolated under the same x scaling.
    if (cut.matrix)
      found = conversion ? curve.findInterpolatedValue(section, x, cut.sweep, cut.start, cut.step, cut.count, index, re,
                                                       im, *conversion, logarithmicX, logFloor)
                         : curve.findInterpolatedValue(section, x, cut.sweep, cut.start, cut.step, cut.count, index, re,
                                                       im, logarithmicX, logFloor);
    else
      found = conversion ? curve.findInterpolatedValue(section, x, index, re, im, *conversion, logarithmicX, logFloor)
                         : curve.findInterpolatedValue(section, x, index, re, im, logarithmicX, logFloor);
  }
  return found ? re : queryMissingValue;
}

}  // namespace

// Uses the fixed conversion_real, whatever realConversion is set to; the Real and Imag variants
// below use the conversions configured for this curve.
double wxSinglePlotWidgetData::findClosestXValueForGivenY(unsigned& index, double xRef, double yTarget,
                                                          double xTolerance, bool endPointsOnly, bool logarithmicX,
                                                          double logFloor, double& yFound, std::string& text) const {
  return queryClosestX(*this, ox3::derivedCurveFunction::conversion_real, index, xRef, yTarget, xTolerance,
                       endPointsOnly, logarithmicX, logFloor, yFound, text);
}

double wxSinglePlotWidgetData::findClosestXValueForGivenYReal(unsigned& index, double xRef, double yTarget,
                                                              double xTolerance, bool endPointsOnly, bool logarithmicX,
                                                              double logFloor, double& yFound,
                                                              std::string& text) const {
  return queryClosestX(*this, realConversion, index, xRef, yTarget, xTolerance, endPointsOnly, logarithmicX, logFloor,
                       yFound, text);
}

double wxSinglePlotWidgetData::findClosestXValueForGivenYImag(unsigned& index, double xRef, double yTarget,
                                                              double xTolerance, bool endPointsOnly, bool logarithmicX,
                                                              double logFloor, double& yFound,
                                                              std::string& text) const {
  return queryClosestX(*this, imagConversion, index, xRef, yTarget, xTolerance, endPointsOnly, logarithmicX, logFloor,
                       yFound, text);
}

// Searches the variable this curve was derived from, applying the derivation's conversion, instead
// of searching the curve itself. It uses the whole-curve form, so no sweep matrix cut is taken
// into account.
double wxSinglePlotWidgetData::findClosestXValueForGivenYDerived(unsigned& index, double xRef, double yTarget,
                                                                 double xTolerance, bool endPointsOnly,
                                                                 bool logarithmicX, double logFloor, double& yFound,
                                                                 std::string& text) const {
  if (curveDescription.checkIsExpressionVariable() || !curveDescription.checkIsVariable()) return queryMissingPosition;
  const ox3::cCurvePlotVariable& curve = curveDescription.curvePlotVariable();
  const ox3::cCurvePlotDataSection& section = *curveDescription.postProcessDescription.section;
  // derivationSource indexes mVariables, so it is checked before use: with 4 variables, 3 is the
  // last accepted index and 4 answers 1e300. A curve without a derivation conversion is answered
  // the same way.
  if (curve.derivationConversion == ox3::derivedCurveFunction::conversion_undefined ||
      curve.derivationSource >= section.mVariables.size())
    return queryMissingPosition;
  double distance = queryMissingPosition, x = queryMissingPosition;
  const bool found = section.mVariables[curve.derivationSource].findClosestXValueForGivenY(
      section, xRef, yTarget, index, distance, x, curve.derivationConversion, xTolerance, endPointsOnly, logarithmicX,
      logFloor, text);
  yFound = distance;
  return found ? x : queryMissingPosition;
}

// Measures with the fixed conversion_real and hands the lookup's text to the caller. The Real and
// Imag variants below use the configured conversions.
double wxSinglePlotWidgetData::computeDistanceToValue(unsigned& index, double x, double y, double scaleA, double scaleB,
                                                      bool endPointsOnly, bool logarithmicX, double logFloor,
                                                      double& resultA, double& resultB, std::string& text) const {
  return queryDistance(*this, ox3::derivedCurveFunction::conversion_real, index, x, y, scaleA, scaleB, endPointsOnly,
                       logarithmicX, logFloor, resultA, resultB, text);
}

double wxSinglePlotWidgetData::computeDistanceToRealValue(unsigned& index, double x, double y, double scaleA,
                                                          double scaleB, bool endPointsOnly, bool logarithmicX,
                                                          double logFloor, double& resultA, double& resultB) const {
  // queryDistance needs somewhere to write its text; this variant has no such output, so the text
  // is dropped on return.
  std::string text;
  return queryDistance(*this, realConversion, index, x, y, scaleA, scaleB, endPointsOnly, logarithmicX, logFloor,
                       resultA, resultB, text);
}

double wxSinglePlotWidgetData::computeDistanceToImagValue(unsigned& index, double x, double y, double scaleA,
                                                          double scaleB, bool endPointsOnly, bool logarithmicX,
                                                          double logFloor, double& resultA, double& resultB) const {
  std::string text;
  return queryDistance(*this, imagConversion, index, x, y, scaleA, scaleB, endPointsOnly, logarithmicX, logFloor,
                       resultA, resultB, text);
}

// Measures against the source variable with the derivation's conversion, under the same conditions
// as findClosestXValueForGivenYDerived, and likewise without a cut.
double wxSinglePlotWidgetData::computeDistanceToDerivedValue(unsigned& index, double x, double y, double scaleA,
                                                             double scaleB, bool endPointsOnly, bool logarithmicX,
                                                             double logFloor, double& resultA, double& resultB,
                                                             std::string& text) const {
  if (curveDescription.checkIsExpressionVariable() || !curveDescription.checkIsVariable()) return queryMissingPosition;
  const ox3::cCurvePlotVariable& curve = curveDescription.curvePlotVariable();
  const ox3::cCurvePlotDataSection& section = *curveDescription.postProcessDescription.section;
  if (curve.derivationConversion == ox3::derivedCurveFunction::conversion_undefined ||
      curve.derivationSource >= section.mVariables.size())
    return queryMissingPosition;
  double distance = queryMissingPosition;
  const bool found = section.mVariables[curve.derivationSource].computeDistanceToValue(
      section, x, y, index, distance, resultA, resultB, text, curve.derivationConversion, scaleA, scaleB, endPointsOnly,
      logarithmicX, logFloor);
  return found ? distance : queryMissingPosition;
}

// Passes no conversion, so the overloads without that argument answer.
double wxSinglePlotWidgetData::findInterpolatedValue(double x, unsigned& index, bool logarithmicX, double logFloor,
                                                     bool endPointsOnly) const {
  return queryValueAt(*this, nullptr, x, index, logarithmicX, logFloor, endPointsOnly);
}

double wxSinglePlotWidgetData::findInterpolatedRealValue(double x, unsigned& index, bool logarithmicX, double logFloor,
                                                         bool endPointsOnly) const {
  // The address of the member is used only during the call, so no pointer to this object is kept.
  return queryValueAt(*this, &realConversion, x, index, logarithmicX, logFloor, endPointsOnly);
}

double wxSinglePlotWidgetData::findInterpolatedImagValue(double x, unsigned& index, bool logarithmicX, double logFloor,
                                                         bool endPointsOnly) const {
  return queryValueAt(*this, &imagConversion, x, index, logarithmicX, logFloor, endPointsOnly);
}

// Unlike the other two Derived queries, this one asks the curve itself and passes no conversion,
// so derivationSource is not examined here. It always uses the whole-curve form; a sweep matrix
// cut is not considered.
double wxSinglePlotWidgetData::findInterpolatedDerivedValue(double x, unsigned& index, bool logarithmicX,
                                                            double logFloor, bool endPointsOnly) const {
  if (curveDescription.checkIsExpressionVariable() || !curveDescription.checkIsVariable()) return queryMissingValue;
  const ox3::cCurvePlotVariable& curve = curveDescription.curvePlotVariable();
  const ox3::cCurvePlotDataSection& section = *curveDescription.postProcessDescription.section;
  double re = queryMissingValue, im = queryMissingValue;
  const bool found = endPointsOnly ? curve.findCorresponingValue(section, x, index, re, im)
                                   : curve.findInterpolatedValue(section, x, index, re, im, logarithmicX, logFloor);
  return found ? re : queryMissingValue;
}

// Hands the whole post-process description to the variable rather than a section with cut
// coordinates, so no cQueryCut is built. Of the two outputs only g1 is returned, and a failed
// computation gives NaN.
double wxSinglePlotWidgetData::findGradientReal(double x, double a, double b, unsigned& index) const {
  if (!curveDescription.checkIsVariable()) return queryMissingValue;
  double g1 = queryMissingValue, g2 = queryMissingValue;
  if (!curveDescription.curvePlotVariable().computeInterpolatedGradient(curveDescription.postProcessDescription, x, a,
                                                                        b, index, g1, g2, realConversion))
    return queryMissingValue;
  return g1;
}

// Same path as findGradientReal, with imagConversion selecting the part.
double wxSinglePlotWidgetData::findGradientImag(double x, double a, double b, unsigned& index) const {
  if (!curveDescription.checkIsVariable()) return queryMissingValue;
  double g1 = queryMissingValue, g2 = queryMissingValue;
  if (!curveDescription.curvePlotVariable().computeInterpolatedGradient(curveDescription.postProcessDescription, x, a,
                                                                        b, index, g1, g2, imagConversion))
    return queryMissingValue;
  return g1;
}

// Widens the caller's box by this curve, so it can be called for one curve after another. The
// empty flags carry the state between calls and must be true before the first one. Curves spanning
// x 0..5 and then 3..9 leave minX 0 and maxX 9.
void wxSinglePlotWidgetData::computeBoundingBox(double& minX, double& minY1, double& minY2, double& maxX, double& maxY1,
                                                double& maxY2, bool& emptyX, bool& emptyY1, bool& emptyY2) {
  auto widen = [](double lo, double hi, double& min, double& max, bool& empty) {
    // A NaN lower limit means there is no range to add. The flag stays as it is, so such a curve
    // does not make an empty box count as filled.
    if (std::isnan(lo)) return;
    if (empty) {
      // The first range replaces the limits outright, which is why their initial values do not
      // matter while the flag is true.
      min = lo, max = hi, empty = false;
    } else {
      min = std::min(min, lo), max = std::max(max, hi);
    }
  };
  widen(getMinX(), getMaxX(), minX, maxX, emptyX);
  auto widenY = [&](const wxSinglePlotWidgetAxis* axis, double lo, double hi) {
    // Any nonzero axis index goes to the second y range. A missing axis counts as the first, so a
    // curve not yet assigned to an axis still contributes.
    if (axis != nullptr && axis->axisIndex != 0)
      widen(lo, hi, minY2, maxY2, emptyY2);
    else
      widen(lo, hi, minY1, maxY1, emptyY1);
  };
  // A part whose conversion is conversion_none adds nothing to the y ranges, although the curve's
  // x range has already been included.
  if (realConversion != ox3::derivedCurveFunction::conversion_none) widenY(realYAxis, getRealMinY(), getRealMaxY());
  // Real and imaginary parts are widened separately because they may sit on different axes; one
  // complex curve can therefore extend both y ranges.
  if (checkCurveIsComplex() && imagConversion != ox3::derivedCurveFunction::conversion_none)
    widenY(imagYAxis, getImagMinY(), getImagMaxY());
}
