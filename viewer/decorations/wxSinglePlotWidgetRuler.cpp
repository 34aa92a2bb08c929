// The ruler's model: positioning, snapping, the values at the ruler and
// the searches over the legend's curves.

#include "viewer/decorations/wxSinglePlotWidgetRuler.h"

#include <cmath>
#include <limits>

#include "viewer/configuration/wxZeruZarurereConfiguration.h"
#include "viewer/drawing/wxSinglePlotWidgetData.h"
#include "waveform/model/cCurvePlotDataSection.h"
#include "waveform/model/cCurvePlotVariable.h"

namespace {

constexpr double rulerNotSet = -1e300;
constexpr unsigned rulerNoCurve = 0xFFFFFFFFu;
// -100 marks a value that is NaN or outside the axis's clip range, -1000 a row not worked out yet;
// code reading yPixels must treat both as no row.
constexpr int rulerRowOutside = -100;
constexpr int rulerRowNotComputed = -1000;

// Queried like a derived curve: a curve variable whose derivation is
// neither none nor a member of a composite curve.
bool rulerIsDerived(const wxSinglePlotWidgetData& curve) {
  if (!curve.curveDescription.checkIsVariable()) return false;
  const auto conversion = curve.curveDescription.curvePlotVariable().derivationConversion;
  return conversion != ox3::derivedCurveFunction::conversion_undefined &&
         conversion != ox3::derivedCurveFunction::conversion_vector_element;
}

// Truncates towards zero, 12.9 to 12 and -0.5 to 0. Converting a double outside int's range is
// undefined, so far pixels are pinned to 2000000000 or its negative; NaN fails both comparisons
// and ends up at the negative one.
int rulerTruncate(double pixel) {
  if (!(pixel > -2e9 && pixel < 2e9)) return pixel > 0 ? 2000000000 : -2000000000;
  return static_cast<int>(pixel);
}

}  // namespace

wxSinglePlotWidgetRuler::wxSinglePlotWidgetRuler(const wxSinglePlotWidgetXAxis& x, const wxSinglePlotWidgetYAxis& y1,
                                                 const wxSinglePlotWidgetYAxis& y2, wxSinglePlotWidgetLegend& legend)
    : xAxis(x), y1Axis(y1), y2Axis(y2), legend(legend) {}

// i is a position in the curve list, not a legend entry. The pointer goes into the vector itself,
// so it must not be kept while curves are added or removed.
wxSinglePlotWidgetData* wxSinglePlotWidgetRuler::getCurvePtrFromCurveIndex(unsigned i) {
  return legend.plotData != nullptr && i < data().size() ? &data()[i] : nullptr;
}

void wxSinglePlotWidgetRuler::clear() {
  yValues.clear();
  yPixels.clear();
  pointIndices.clear();
  flagY2Axis.clear();
}

const wxSinglePlotWidgetAxis& wxSinglePlotWidgetRuler::partAxis(const wxSinglePlotWidgetData& curve,
                                                                bool imag) const {
  return imag ? *curve.imagYAxis : *curve.realYAxis;
}

bool wxSinglePlotWidgetRuler::buildsLabels() const {
  const unsigned style = confData().rulerStyle;
  return checkStyleUsesAnnotations(style) && !flagMouseRuler;
}

bool wxSinglePlotWidgetRuler::checkStyleUsesAnnotations(unsigned style) {
  using namespace zeruZarurereConfiguration;
  // A range test, so it depends on the annotation styles being declared next to each other in the
  // enumeration.
  return style >= ruler_values_in_annotations && style <= ruler_values_and_names_in_non_overlapping_annotations;
}

bool wxSinglePlotWidgetRuler::showsDifferences() const {
  return partner != nullptr && confData().measureDifferences && partner->flagActive;
}

// ---- positioning

bool wxSinglePlotWidgetRuler::setPosition(int px, int py) {
  if (rulerType < singlePlotWidgetRuler::ruler_curves || rulerType > singlePlotWidgetRuler::ruler_last) return false;
  if (rulerType != singlePlotWidgetRuler::ruler_curves) {
    xPixel = px;
    previousXValue = xValue;
    xValue = xAxis.pixelToValue(px);
    previousYValue = yValue;
    yPixel = py;
    yValue = y1Axis.pixelToValue(py);
    flagActive = true;
    return true;
  }
  const int oldXPixel = xPixel;
  // Snapping may move xPixel away from px to a stored x value; the free branch keeps px and seeds
  // the point indices of curves whose x runs back and forth.
  if (confData().snapToExistingXValues && !flagMouseRuler) {
    computeXCoordinateOnGrid(px);
  } else {
    xPixel = px;
    previousXValue = xValue;
    xValue = xAxis.pixelToValue(px);
    computeXCoordinateOnGridForNonMonotoneCurves(px);
  }
  previousYValue = yValue;
  yPixel = py;
  yValue = y1Axis.pixelToValue(py);
  const bool wasActive = flagActive;
  flagActive = true;
  // yPixel and yValue have already followed the mouse, but the curve values depend on x alone. If
  // pixels 101 and 103 both snap to 102, the second call stops here and answers false.
  if (xPixel == oldXPixel && wasActive) return false;
  computeDoubleYCoordinates();
  computeIntegerYCoordinates();
  return true;
}

// Places the ruler by x value and mouse row. Unlike setPosition it recomputes the curve values
// even when the pixel stays the same, since two x values can share one pixel.
bool wxSinglePlotWidgetRuler::setPositionAtValue(double x, int py) {
  if (rulerType < singlePlotWidgetRuler::ruler_curves || rulerType > singlePlotWidgetRuler::ruler_last) return false;
  previousXValue = xValue;
  if (rulerType == singlePlotWidgetRuler::ruler_curves && confData().snapToExistingXValues) {
    snapToStoredX(x, rulerTruncate(xAxis.valueToPixel(x)));
  } else {
    xValue = x;
    // xValue keeps the given x; reading it back from the truncated pixel would lose precision.
    xPixel = rulerTruncate(xAxis.valueToPixel(x));
    if (rulerType == singlePlotWidgetRuler::ruler_curves) seedNonMonotonePointIndices(x);
  }
  previousYValue = yValue;
  yPixel = py;
  yValue = y1Axis.pixelToValue(py);
  flagActive = true;
  if (rulerType != singlePlotWidgetRuler::ruler_curves) return true;
  computeDoubleYCoordinates();
  computeIntegerYCoordinates();
  return true;
}

// Maps the stored values to pixels again, as is needed once the axes have changed. xValue and
// yValue stay as they are, so repeated zooming does not let the ruler drift.
void wxSinglePlotWidgetRuler::computeIntegerPosition() {
  if (!flagActive) return;
  xPixel = rulerTruncate(xAxis.valueToPixel(xValue));
  yPixel = rulerTruncate(y1Axis.valueToPixel(yValue));
  if (rulerType == singlePlotWidgetRuler::ruler_curves) computeIntegerYCoordinates();
}

// The plan is dropped even for an inactive ruler, so that its next snap starts from a new one. The
// rows in yPixels stay old until one of the integer steps runs.
void wxSinglePlotWidgetRuler::computeDoublePosition() {
  snapPlan.invalidate();
  if (flagActive && rulerType == singlePlotWidgetRuler::ruler_curves) computeDoubleYCoordinates();
}

// Saves the old x before snapToStoredX overwrites it; that method leaves previousXValue to its
// callers.
void wxSinglePlotWidgetRuler::computeXCoordinateOnGrid(int px) {
  previousXValue = xValue;
  snapToStoredX(xAxis.pixelToValue(px), px);
}

// Moves x to the best stored value the plan finds for the legend's curves; without one, the ruler
// stays at the requested xv and px.
void wxSinglePlotWidgetRuler::snapToStoredX(double xv, int px) {
  pointIndices.resize(computeVectorSizes(), 0);
  if (!snapPlan.checkIsCurrent(legend)) snapPlan.build(legend);
  bool haveBest = false;
  double best = 0.0;
  // A plan that passed the check can still be refused; it is then rebuilt and tried once more. The
  // second answer is not looked at, haveBest decides.
  if (!snapPlan.snap(legend, xv, pointIndices, haveBest, best)) {
    snapPlan.build(legend);
    snapPlan.snap(legend, xv, pointIndices, haveBest, best);
  }
  if (haveBest) {
    xValue = best;
    xPixel = rulerTruncate(xAxis.valueToPixel(best));
  } else {
    xPixel = px;
    xValue = xv;
  }
}

void wxSinglePlotWidgetRuler::computeXCoordinateOnGridForNonMonotoneCurves(int px) {
  seedNonMonotonePointIndices(xAxis.pixelToValue(px));
}

// Where x runs back and forth, one x value can occur at several points, so the later look-ups need
// to know which point is meant. This stores the index of the point closest to xv for such curves,
// and 0 for curves that are not variables.
void wxSinglePlotWidgetRuler::seedNonMonotonePointIndices(double xv) {
  const unsigned entries = computeVectorSizes();
  pointIndices.resize(entries, 0);
  const std::vector<wxSinglePlotWidgetData>& curves = data();
  const ox3::cCurvePlotDataSection* rememberedSection = nullptr;
  bool sweepRemembered = false;
  unsigned rememberedSweep = 0, rememberedIndex = 0;
  for (unsigned entry = 0; entry < entries; ++entry) {
    const unsigned index = legend.plotDataIndices[entry];
    // The curve list may be shorter than when the legend was updated; the first index past its end
    // stops the pass and leaves the remaining entries as they were.
    if (index >= curves.size()) break;
    const wxCurveDescription& description = curves[index].curveDescription;
    if (!description.checkIsVariable()) {
      pointIndices[entry] = 0;
      continue;
    }
    const ox3::cPostProcessCurveDescription& handle = description.postProcessDescription;
    const ox3::cCurvePlotVariable& variable = description.curvePlotVariable();
    double closest = 0.0;
    if (variable.checkIsParameterizedCurve()) {
      if (variable.checkIsNotMonotone()) {
        variable.findClosestXValue(*handle.section, 0, xv, pointIndices[entry], closest);
        rememberedIndex = pointIndices[entry];
      }
      // Forgetting the section stops the next entry from copying an index that belongs to this
      // curve alone.
      rememberedSection = nullptr;
      continue;
    }
    const unsigned sweep = handle.getSweepVariableIndex();
    // Neighbouring entries of one section and sweep share the found index, so three of them with a
    // non-monotone sweep cost one search and two copies.
    if (sweepRemembered && rememberedSection == handle.section && rememberedSweep == sweep) {
      pointIndices[entry] = rememberedIndex;
      continue;
    }
    rememberedSweep = sweep;
    sweepRemembered = true;
    if (variable.checkIsNotMonotone(*handle.section, sweep)) {
      rememberedSection = handle.section;
      variable.findClosestXValue(*handle.section, sweep, xv, pointIndices[entry], closest);
      rememberedIndex = pointIndices[entry];
    }
  }
}

// ---- values and rows at the ruler

void wxSinglePlotWidgetRuler::computeDoubleYCoordinates() {
  const unsigned entries = computeVectorSizes();
  if (entries == 0) {
    clear();
    return;
  }
  const bool labels = buildsLabels();
  const unsigned slot = partner != nullptr ? 1 : 0;
  const bool differences = showsDifferences();
  // Resizing fills just the added slots, and it has to come before the loop because the iterators
  // and references passed below point into these vectors.
  yValues.resize(entries, rulerNotSet);
  flagY2Axis.resize(entries, false);
  pointIndices.resize(entries, 0);
  yPixels.resize(entries, rulerRowNotComputed);
  std::vector<wxSinglePlotWidgetData>& curves = data();
  for (unsigned entry = 0; entry < entries; ++entry) {
    const unsigned index = legend.plotDataIndices[entry];
    if (index >= curves.size()) break;
    const bool imag = legend.flagImagPart[entry];
    computeDoubleYCoordinates(curves[index], flagY2Axis[entry], yValues.begin() + entry, pointIndices[entry], imag);
    if (labels) {
      std::vector<double> points{xValue, 0.0};
      std::string unit;
      createAnnotation(curves[index], flagY2Axis[entry], yValues[entry], imag, points, 1.0, unit, 0, slot,
                       differences, entry, pointIndices[entry]);
    }
  }
}

void wxSinglePlotWidgetRuler::computeDoubleYCoordinates(const wxSinglePlotWidgetData& curve,
                                                        std::vector<bool>::reference y2,
                                                        std::vector<double>::iterator value, unsigned& pointIndex,
                                                        bool imag) {
  if (!curve.checkIsShown(imag)) {
    *value = std::numeric_limits<double>::quiet_NaN();
    // NaN fails the range test in computeIntegerYCoordinates, so a hidden curve gets the outside
    // row; its axis flag and point index keep their old values.
    return;
  }
  bool endPointsOnly = curve.getFlagEndPointsOnly(imag);
  // A free ruler can stand between stored points, so the end-points restriction applies just when
  // snapping is on or this is the mouse ruler.
  if (!confData().snapToExistingXValues && !flagMouseRuler) endPointsOnly = false;
  y2 = partAxis(curve, imag).axisIndex == 1;
  const bool logX = xAxis.flagLogarithmic;
  const double floor = logX ? 1e-100 : 0.0;
  if (curve.checkCurveIsComplex())
    *value = imag ? curve.findInterpolatedImagValue(xValue, pointIndex, logX, floor, endPointsOnly)
                  : curve.findInterpolatedRealValue(xValue, pointIndex, logX, floor, endPointsOnly);
  else if (rulerIsDerived(curve))
    *value = curve.findInterpolatedDerivedValue(xValue, pointIndex, logX, floor, endPointsOnly);
  else
    *value = curve.findInterpolatedValue(xValue, pointIndex, logX, floor, endPointsOnly);
}

void wxSinglePlotWidgetRuler::computeIntegerYCoordinates() {
  const unsigned entries = computeVectorSizes();
  if (entries == 0) {
    // There is no return here: with an annotation style the x label is still built for an empty
    // legend.
    clear();
  } else if (yValues.size() != entries) {
    // A different count, such as 3 values for 4 entries, means that the legend has changed since
    // the last pass and the values no longer line up with it.
    computeDoubleYCoordinates();
  }
  if (buildsLabels()) buildXLabel();
  // For this style no rows are computed; yPixels keeps its earlier contents and must not be read
  // as current.
  if (confData().rulerStyle == zeruZarurereConfiguration::ruler_values_in_annotations) return;
  yPixels.resize(entries, rulerRowNotComputed);
  const std::vector<wxSinglePlotWidgetData>& curves = data();
  for (unsigned entry = 0; entry < entries && entry < yValues.size(); ++entry) {
    const unsigned index = legend.plotDataIndices[entry];
    if (index >= curves.size()) break;
    const wxSinglePlotWidgetAxis& axis = partAxis(curves[index], legend.flagImagPart[entry]);
    const double v = yValues[entry];
    // Both limits count as inside: with a range of 0 to 5, a value of 5 gets its pixel and 5.1
    // gets -100. NaN fails the comparison and gets -100 too.
    yPixels[entry] =
        axis.clipMinValue <= v && v <= axis.clipMaxValue ? rulerTruncate(axis.valueToPixel(v)) : rulerRowOutside;
  }
}

// ---- searches

bool wxSinglePlotWidgetRuler::findClosestCurveIndex(int mx, int my, unsigned& curve, bool& imag, double& x, double& y,
                                                    std::string& text, unsigned excludedAxis) {
  return computeSmallestDoubleDistances(mx, my, 6, curve, imag, x, y, text, excludedAxis);
}

bool wxSinglePlotWidgetRuler::findClosestCurveIndex(int mx, int my, unsigned& curve, bool& imag, double& x, double& y,
                                                    std::string& text) {
  // 0xFFFFFFFF equals neither axis index, so both y axes are searched.
  return computeSmallestDoubleDistances(mx, my, 6, curve, imag, x, y, text, rulerNoCurve);
}

bool wxSinglePlotWidgetRuler::findClosestCurveIndex(int mx, int my, unsigned& curve, bool& imag) {
  return computeSmallestDoubleDistances(mx, my, 6, curve, imag);
}

bool wxSinglePlotWidgetRuler::computeSmallestDoubleDistances(int mx, int my, int radius, unsigned& curve, bool& imag) {
  double x = 0.0, y = 0.0;
  std::string text;
  return computeSmallestDoubleDistances(mx, my, radius, curve, imag, x, y, text, rulerNoCurve);
}

namespace {

// The distance queries take the x value itself and answer in log10 units
// on a logarithmic axis, like the axis's valuePerPixel.
double rulerFoundX(const wxSinglePlotWidgetAxis& axis, double x) {
  // An answer of 3 on a logarithmic axis means x = 1000.
  return axis.flagLogarithmic ? std::pow(10.0, x) : x;
}

}  // namespace

// Walks the legend's entries from the last to the first, keeps the nearest curve part and answers
// whether it lies within radius pixels. curve, imag, x and y are written for the nearest part even
// if it is too far away, so they count only after a true result. The searches use the same
// pointIndices as the ruler's own look-ups.
bool wxSinglePlotWidgetRuler::computeSmallestDoubleDistances(int mx, int my, int radius, unsigned& curve, bool& imag,
                                                             double& x, double& y, std::string& text,
                                                             unsigned excludedAxis) {
  const double xv = xAxis.pixelToValue(mx);
  const double radiusValue = radius * xAxis.valuePerPixel;
  const double y1v = y1Axis.pixelToValue(my), y2v = y2Axis.pixelToValue(my);
  // Turns y differences into x units, so that a distance means the same number of pixels along
  // both axes. With 100 pixels per x unit and 20 per y unit the scale is 0.2: 5 y units are 100
  // pixels, hence 1 x unit. The logarithmic case forms the ratio from valuePerPixel, which is in
  // log10 units there.
  const double scale1 = xAxis.flagLogarithmic ? xAxis.valuePerPixel / y1Axis.valuePerPixel
                                              : y1Axis.pixelPerValue / xAxis.pixelPerValue;
  const double scale2 = xAxis.flagLogarithmic ? xAxis.valuePerPixel / y2Axis.valuePerPixel
                                              : y2Axis.pixelPerValue / xAxis.pixelPerValue;
  closestPointIndex = 0;
  text.clear();
  const unsigned entries = computeVectorSizes();
  if (entries == 0) {
    pointIndices.clear();
    return false;
  }
  pointIndices.resize(entries, 0);
  std::vector<wxSinglePlotWidgetData>& curves = data();
  double best = 1e300;
  // With the strict comparison below, going backwards lets the later entry win when two are
  // equally near.
  for (unsigned entry = entries; entry-- > 0;) {
    const unsigned index = legend.plotDataIndices[entry];
    if (index >= curves.size()) break;
    wxSinglePlotWidgetData& candidate = curves[index];
    const bool part = legend.flagImagPart[entry];
    candidate.updateAlgebraicCurve();
    // A hidden curve leaves this value alone and then fails distance < best: 2.5 becomes 102.5,
    // and 1e300 + 100 rounds back to 1e300, which is not less either.
    double distance = best + 100;
    const wxSinglePlotWidgetAxis& axis = partAxis(candidate, part);
    if (static_cast<unsigned>(axis.axisIndex) == excludedAxis) continue;
    const bool second = axis.axisIndex == 1;
    const double scale = second ? scale2 : scale1;
    double foundX = 0.0, foundY = 0.0;
    std::string foundText;
    computeDoubleDistance(candidate, distance, foundX, foundY, foundText, pointIndices[entry], part, xv,
                          second ? y2v : y1v, scale, radiusValue);
    // The query works with scaled y values, so y is divided back into the units of its own axis.
    foundY /= scale;
    if (distance < best) {
      x = rulerFoundX(xAxis, foundX);
      y = foundY;
      text = foundText;
      curve = index;
      closestPointIndex = pointIndices[entry];
      imag = part;
      // Less than one pixel away is near enough to stop: 0.004 at 200 pixels per unit is 0.8,
      // truncated to 0. The entries before this one are then not examined.
      if (static_cast<long long>(distance * xAxis.pixelPerValue) == 0) return true;
      best = distance;
    }
  }
  return radiusValue > best;
}

// Picks the query by the kind of curve; complex curves have one for each part and fill no text. x
// comes back in log10 units on a logarithmic axis and y multiplied by yScale, and the callers undo
// both.
void wxSinglePlotWidgetRuler::computeDoubleDistance(const wxSinglePlotWidgetData& curve, double& distance, double& x,
                                                    double& y, std::string& text, unsigned& pointIndex, bool imag,
                                                    double xv, double yv, double yScale, double radiusValue) {
  if (!curve.checkIsShown(imag)) return;
  const bool endPointsOnly = curve.getFlagEndPointsOnly(imag);
  const bool logX = xAxis.flagLogarithmic;
  const double floor = logX ? 1e-100 : 0.0;
  if (curve.checkCurveIsComplex())
    distance = imag ? curve.computeDistanceToImagValue(pointIndex, xv, yv, yScale, radiusValue, endPointsOnly, logX,
                                                       floor, x, y)
                    : curve.computeDistanceToRealValue(pointIndex, xv, yv, yScale, radiusValue, endPointsOnly, logX,
                                                       floor, x, y);
  else if (rulerIsDerived(curve))
    distance = curve.computeDistanceToDerivedValue(pointIndex, xv, yv, yScale, radiusValue, endPointsOnly, logX, floor,
                                                   x, y, text);
  else
    distance =
        curve.computeDistanceToValue(pointIndex, xv, yv, yScale, radiusValue, endPointsOnly, logX, floor, x, y, text);
}

// A complex curve can have two entries, so index and part must both match. Not found is reported
// as the entry count, which callers test with >=.
unsigned wxSinglePlotWidgetRuler::findEntry(unsigned curve, bool imag) const {
  const unsigned entries = computeVectorSizes();
  for (unsigned entry = 0; entry < entries; ++entry)
    if (legend.plotDataIndices[entry] == curve && legend.flagImagPart[entry] == imag) return entry;
  return entries;
}

bool wxSinglePlotWidgetRuler::findClosestPointOnCurve(int mx, int my, unsigned curve, bool imag, double& x, double& y,
                                                      std::string& text) {
  if (curve >= data().size()) return false;
  const unsigned entry = findEntry(curve, imag);
  // pointIndices must already cover the entry from an earlier placement or search; this method
  // does not grow it.
  if (entry >= computeVectorSizes() || entry >= pointIndices.size()) return false;
  const wxSinglePlotWidgetData& target = data()[curve];
  const bool second = partAxis(target, imag).axisIndex == 1;
  const wxSinglePlotWidgetYAxis& yAxis = second ? y2Axis : y1Axis;
  const double radiusValue = 30 * xAxis.valuePerPixel;
  const double scale = xAxis.flagLogarithmic ? xAxis.valuePerPixel / yAxis.valuePerPixel
                                             : yAxis.pixelPerValue / xAxis.pixelPerValue;
  // Starting at the limit makes a hidden curve fail the strict test at the end.
  double distance = radiusValue;
  computeDoubleDistance(target, distance, x, y, text, pointIndices[entry], imag, xAxis.pixelToValue(mx),
                        yAxis.pixelToValue(my), scale, radiusValue);
  y /= scale;
  x = rulerFoundX(xAxis, x);
  return radiusValue > distance;
}

// Searches for the x near xv where the curve takes the value yv. A hidden curve leaves distance
// and x as the caller set them; otherwise distance starts at 1e300, which reads as nothing found
// unless the query lowers it.
void wxSinglePlotWidgetRuler::findClosestXValueForGivenYOnCurve(const wxSinglePlotWidgetData& curve,
                                                                double& distance, double& x, unsigned& pointIndex,
                                                                bool imag, double xv, double yv, double radiusValue,
                                                                std::string& text) {
  if (!curve.checkIsShown(imag)) return;
  distance = 1e300;
  const bool endPointsOnly = curve.getFlagEndPointsOnly(imag);
  const bool logX = xAxis.flagLogarithmic;
  const double floor = logX ? 1e-100 : 0.0;
  if (curve.checkCurveIsComplex())
    x = imag ? curve.findClosestXValueForGivenYImag(pointIndex, xv, yv, radiusValue, endPointsOnly, logX, floor,
                                                    distance, text)
             : curve.findClosestXValueForGivenYReal(pointIndex, xv, yv, radiusValue, endPointsOnly, logX, floor,
                                                    distance, text);
  else if (rulerIsDerived(curve))
    x = curve.findClosestXValueForGivenYDerived(pointIndex, xv, yv, radiusValue, endPointsOnly, logX, floor, distance,
                                                text);
  else
    x = curve.findClosestXValueForGivenY(pointIndex, xv, yv, radiusValue, endPointsOnly, logX, floor, distance, text);
}

bool wxSinglePlotWidgetRuler::findClosestXValueForGivenYOnCurve(int mx, double y, unsigned curve, bool imag,
                                                                double& x, std::string& text) {
  if (curve >= data().size()) return false;
  const unsigned entry = findEntry(curve, imag);
  if (entry >= computeVectorSizes() || entry >= pointIndices.size()) return false;
  const double radiusValue = 30 * xAxis.valuePerPixel;
  double distance = radiusValue;
  double found = x;
  findClosestXValueForGivenYOnCurve(data()[curve], distance, found, pointIndices[entry], imag, xAxis.pixelToValue(mx),
                                    y, radiusValue, text);
  // The negated comparison makes a NaN distance count as a miss too, and x keeps the caller's
  // value then.
  if (!(radiusValue > distance)) return false;
  x = rulerFoundX(xAxis, found);
  return true;
}

// Finds the curve that takes the value y nearest to the mouse column, within 30 pixels. The same y
// is used for curves on both axes, so excludedAxis serves to leave one out. curve stays 0xFFFFFFFF
// when there was no candidate, but can name a curve beyond the radius when the result is false.
bool wxSinglePlotWidgetRuler::findClosestXValueForGivenYCurveIndex(int mx, double y, unsigned& curve, bool& imag,
                                                                   double& x, std::string& text,
                                                                   unsigned excludedAxis) {
  curve = rulerNoCurve;
  imag = false;
  text.clear();
  const unsigned entries = computeVectorSizes();
  if (entries == 0) {
    pointIndices.clear();
    return false;
  }
  pointIndices.resize(entries, 0);
  const double xv = xAxis.pixelToValue(mx);
  const double radiusValue = 30 * xAxis.valuePerPixel;
  std::vector<wxSinglePlotWidgetData>& curves = data();
  double best = 1e300;
  for (unsigned entry = entries; entry-- > 0;) {
    const unsigned index = legend.plotDataIndices[entry];
    if (index >= curves.size()) break;
    wxSinglePlotWidgetData& candidate = curves[index];
    const bool part = legend.flagImagPart[entry];
    candidate.updateAlgebraicCurve();
    if (static_cast<unsigned>(partAxis(candidate, part).axisIndex) == excludedAxis) continue;
    double distance = best + 100, found = 0.0;
    std::string foundText;
    findClosestXValueForGivenYOnCurve(candidate, distance, found, pointIndices[entry], part, xv, y, radiusValue,
                                      foundText);
    if (distance < best) {
      x = rulerFoundX(xAxis, found);
      text = foundText;
      curve = index;
      imag = part;
      if (static_cast<long long>(distance * xAxis.pixelPerValue) == 0) return true;
      best = distance;
    }
  }
  return radiusValue > best;
}

bool wxSinglePlotWidgetRuler::getDigitalCurveValue(std::string& text, unsigned entry) const {
  if (entry >= computeVectorSizes() || entry >= pointIndices.size()) return false;
  const unsigned index = legend.plotDataIndices[entry];
  if (index >= data().size()) return false;
  const wxSinglePlotWidgetData& curve = data()[index];
  if (!curve.curveDescription.postProcessDescription.checkIsDiscreteCurve()) return false;
  bool endPointsOnly = curve.getFlagEndPointsOnly(false);
  if (!confData().snapToExistingXValues && !flagMouseRuler) endPointsOnly = false;
  const bool logX = xAxis.flagLogarithmic;
  const double floor = logX ? 1e-100 : 0.0;
  // The look-up only finds the point at the ruler; its value is not used.
  unsigned pointIndex = pointIndices[entry];
  // Wider than rulerIsDerived: a member of a composite curve takes the derived look-up here as
  // well.
  const bool derived = curve.curveDescription.checkIsVariable() &&
                       curve.curveDescription.curvePlotVariable().derivationConversion !=
                           ox3::derivedCurveFunction::conversion_undefined;
  if (derived)
    curve.findInterpolatedDerivedValue(xValue, pointIndex, logX, floor, endPointsOnly);
  else
    curve.findInterpolatedValue(xValue, pointIndex, logX, floor, endPointsOnly);
  // The look-up has moved the local copy of the index; pointIndices itself stays unchanged.
  return curve.curveDescription.getDigitalCurveValue(text, pointIndex);
}

// ---- the label sorter

void wxSinglePlotWidgetRulerSorter::initPermutationVector() {
  // Starts from the identity, where position i holds entry i; order must already have its final
  // size.
  for (unsigned i = 0; i < order.size(); ++i) order[i] = i;
}

void wxSinglePlotWidgetRulerSorter::swap(unsigned i, unsigned j) { std::swap(order[i], order[j]); }

// i and j are positions in order, not entries. Larger pixels come first, then larger values, then
// higher entries: on the same row, entry 1 with value 2 goes before entry 0 with value 1.5. The
// last rule settles equal values, so the result does not depend on how the sort visits them.
bool wxSinglePlotWidgetRulerSorter::comp(unsigned i, unsigned j) const {
  const unsigned a = order[i], b = order[j];
  if (yPixels[a] != yPixels[b]) return yPixels[a] > yPixels[b];
  if (yValues[a] > yValues[b]) return true;
  if (yValues[a] < yValues[b]) return false;
  return a > b;
}
