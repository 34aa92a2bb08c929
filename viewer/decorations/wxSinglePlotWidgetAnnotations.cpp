/*
 * Picks the pen, the cached extrema and the recomputed points that one curve's two lines need
 * before they are drawn. The style, the conversion of each line and the flags of the pass in
 * progress decide the pen. A change to a shown conversion drops the extrema, and the next
 * computeDerivedMinMaxValuesIfNecessary fills them again, first from the curve's stored values and
 * then, per line, from derived ones. Algebraic curves are recomputed from the axes' ranges, with a
 * tolerance taken from the visible y range and the annotations' x values as required points.
 */
#include "viewer/decorations/wxSinglePlotWidgetAnnotations.h"

#include <cmath>
#include <limits>

#include "base/cOxSort.h"
#include "gui/backend/gtkOxDrawContext.h"
#include "viewer/configuration/wxZeruZarurereConfiguration.h"
#include "waveform/model/cCurvePlotDataSection.h"
#include "waveform/model/cCurvePlotDataType.h"
#include "waveform/model/cCurvePlotVariable.h"

namespace {

using ox3::derivedCurveFunction::complex_data_conversion_type;

// Returned in place of a real pen when a line is to be left out, so callers get a pen in either
// case. The transparent line style is what hides the line; the colour plays no part.
const oxDrawContext::cOxPen skipPen{0xFFFFFF, 1, 0, oxDrawContext::line_transparent};

// A conversion that is no derivation keeps both parts.
bool keepsBothParts(complex_data_conversion_type c) {
  return c == ox3::derivedCurveFunction::conversion_undefined || c == ox3::derivedCurveFunction::conversion_none;
}
// True when the stored real values can be shown as they are, so that no derived values have to be
// computed for the line. isImagPart is the same test for the imaginary values.
bool isRealPart(complex_data_conversion_type c) {
  return keepsBothParts(c) || c == ox3::derivedCurveFunction::conversion_real;
}
bool isImagPart(complex_data_conversion_type c) {
  return keepsBothParts(c) || c == ox3::derivedCurveFunction::conversion_imaginary;
}

// The number of points of a value store: its fixed count, else the used
// bytes over the element size.
unsigned pointCount(const ox3::cCurvePlotVariable& curve) { return curve.size(); }

}  // namespace

// The references are kept as addresses, so the configuration and both axes have to outlive this
// object and every copy of it. Both lines start on the same y axis.
wxSinglePlotWidgetAnnotations::wxSinglePlotWidgetAnnotations(wxZeruZarurereConfiguration& configuration,
                                                             const wxCurveDescription& curve,
                                                             const wxSinglePlotWidgetAxis& xAxis,
                                                             const wxSinglePlotWidgetAxis& yAxis)
    : viewerConfiguration(&configuration),
      curveDescription(curve),
      xAxis(&xAxis),
      realYAxis(&yAxis),
      imagYAxis(&yAxis) {}

wxSinglePlotWidgetAnnotations::~wxSinglePlotWidgetAnnotations() {
  // The body runs before the members are destroyed, so the description is invalidated ahead of its
  // own destructor.
  if (viewerConfiguration->applicationClosing) curveDescription.invalidate();
}

double wxSinglePlotWidgetAnnotations::nanValue() { return std::numeric_limits<double>::quiet_NaN(); }

// ---- flags and visibility

void wxSinglePlotWidgetAnnotations::clearSelection() {
  // Drops the line flags and the pass flags together. The highlight flags of the single annotation
  // records are separate and stay as they are.
  flagRealSelected = flagRealHighlighted = flagImagSelected = flagImagHighlighted = false;
  flagDrawHighlighted = flagDrawColorized = false;
}

namespace {
// The two point-like styles count as symbols instead: with data_points and no_symbol, lineShown is
// false and symbolShown is true, so the curve still counts as visible.
bool lineShown(curveStyle::line_style_type style) {
  return style != curveStyle::no_line && style != curveStyle::data_points && style != curveStyle::histogram_line;
}
bool symbolShown(curveStyle::symbol_type symbol, curveStyle::line_style_type style) {
  return symbol != curveStyle::no_symbol || style == curveStyle::data_points || style == curveStyle::histogram_line;
}
}  // namespace

bool wxSinglePlotWidgetAnnotations::checkRealLineIsShown() const {
  return lineShown(curveDescription.curveStyle.realLineStyle);
}
bool wxSinglePlotWidgetAnnotations::checkImagLineIsShown() const {
  return lineShown(curveDescription.curveStyle.imagLineStyle);
}
bool wxSinglePlotWidgetAnnotations::checkRealSymbolIsShown() const {
  return symbolShown(curveDescription.curveStyle.realSymbol, curveDescription.curveStyle.realLineStyle);
}
bool wxSinglePlotWidgetAnnotations::checkImagSymbolIsShown() const {
  return symbolShown(curveDescription.curveStyle.imagSymbol, curveDescription.curveStyle.imagLineStyle);
}
bool wxSinglePlotWidgetAnnotations::checkCurveIsComplex() const {
  return curveDescription.postProcessDescription.checkCurveIsComplex();
}
bool wxSinglePlotWidgetAnnotations::checkIsDiscreteCurve() const {
  return curveDescription.postProcessDescription.checkIsDiscreteCurve();
}
bool wxSinglePlotWidgetAnnotations::checkCurveIsDigital() const {
  return curveDescription.postProcessDescription.checkCurveIsDigital();
}

// ---- conversions

void wxSinglePlotWidgetAnnotations::setRealConversion(complex_data_conversion_type conversion) {
  // Setting the same conversion again must not cost the user the selection, nor force the extrema
  // to be computed anew.
  if (conversion == realConversion) return;
  // Going from conversion_real to conversion_none keeps flags and extrema, but going back to
  // conversion_real clears both, because the value compared against is then conversion_none.
  if (conversion != ox3::derivedCurveFunction::conversion_none) {
    flagRealSelected = flagRealHighlighted = false;
    // One cache serves both lines, so the extrema of the imaginary line go as well and are
    // computed again with it.
    resetMinMaxInitialized();
  }
  realConversion = conversion;
}

void wxSinglePlotWidgetAnnotations::setImagConversion(complex_data_conversion_type conversion) {
  if (conversion == imagConversion) return;
  if (conversion != ox3::derivedCurveFunction::conversion_none) {
    flagImagSelected = flagImagHighlighted = false;
    resetMinMaxInitialized();
  }
  imagConversion = conversion;
}

// The imaginary conversion counts only for a complex curve; for a real curve the result rests on
// the real line alone.
bool wxSinglePlotWidgetAnnotations::curveNeedsConversion() const {
  return !isRealPart(realConversion) || (checkCurveIsComplex() && !isImagPart(imagConversion));
}

// ---- pens

oxDrawContext::cOxPen wxSinglePlotWidgetAnnotations::getRealPen() const {
  return curveDescription.curveStyle.getRealPen();
}
oxDrawContext::cOxPen wxSinglePlotWidgetAnnotations::getImagPen() const {
  return curveDescription.curveStyle.getImagPen();
}

// The pen comes by value, so the style keeps its own. Without useHighlightColor the line keeps its
// colour and is told apart by its width alone. The extra width is replaced, not added to.
oxDrawContext::cOxPen wxSinglePlotWidgetAnnotations::highlightPen(oxDrawContext::cOxPen pen) const {
  if (viewerConfiguration->useHighlightColor) pen.colour = viewerConfiguration->getHighlightColor();
  pen.extraWidth = static_cast<unsigned>(viewerConfiguration->highlightLineWidthIncrease);
  return pen;
}

oxDrawContext::cOxPen wxSinglePlotWidgetAnnotations::getRealPenHighlightedOrNot() const {
  return flagRealHighlighted ? highlightPen(getRealPen()) : getRealPen();
}
oxDrawContext::cOxPen wxSinglePlotWidgetAnnotations::getImagPenHighlightedOrNot() const {
  return flagImagHighlighted ? highlightPen(getImagPen()) : getImagPen();
}

// The order of the tests sets the priority: a hidden line stays hidden in each pass, and the
// highlight pass wins over the colorized one if both flags are set. In the highlight pass, lines
// that are not highlighted yield the skip pen.
oxDrawContext::cOxPen wxSinglePlotWidgetAnnotations::currentPen(oxDrawContext::cOxPen stylePen,
                                                                complex_data_conversion_type conversion,
                                                                bool highlighted) const {
  if (conversion == ox3::derivedCurveFunction::conversion_none) return skipPen;
  if (flagDrawHighlighted) return highlighted ? highlightPen(stylePen) : skipPen;
  if (flagDrawColorized) {
    stylePen.colour = curveDescription.postProcessDescription.getColorizationColor(0);
    stylePen.extraWidth = static_cast<unsigned>(viewerConfiguration->colorizedLineWidthIncrease);
  }
  return stylePen;
}

oxDrawContext::cOxPen wxSinglePlotWidgetAnnotations::getCurrentRealPen() const {
  return currentPen(getRealPen(), realConversion, flagRealHighlighted);
}
oxDrawContext::cOxPen wxSinglePlotWidgetAnnotations::getCurrentImagPen() const {
  return currentPen(getImagPen(), imagConversion, flagImagHighlighted);
}

// This overload follows the pass flags through currentPen. The one with a highlighted argument
// ignores them and leaves the choice to the caller.
void wxSinglePlotWidgetAnnotations::setRealPen(gtkOxMemoryDrawContextInverted& dc) const {
  dc.setDcPen(getCurrentRealPen());
}
void wxSinglePlotWidgetAnnotations::setImagPen(gtkOxMemoryDrawContextInverted& dc) const {
  dc.setDcPen(getCurrentImagPen());
}

void wxSinglePlotWidgetAnnotations::setRealPen(gtkOxMemoryDrawContextInverted& dc, bool highlighted) const {
  if (realConversion == ox3::derivedCurveFunction::conversion_none)
    dc.setDcPenTransparent();
  else
    dc.setDcPen(highlighted ? highlightPen(getRealPen()) : getRealPen());
}
void wxSinglePlotWidgetAnnotations::setImagPen(gtkOxMemoryDrawContextInverted& dc, bool highlighted) const {
  if (imagConversion == ox3::derivedCurveFunction::conversion_none)
    dc.setDcPenTransparent();
  else
    dc.setDcPen(highlighted ? highlightPen(getImagPen()) : getImagPen());
}

void wxSinglePlotWidgetAnnotations::setRealAnnotationPen(gtkOxMemoryDrawContextInverted& dc) const {
  // The highlight pen needs both the highlight pass and a highlighted line. In that pass a line
  // that is not highlighted gets its style pen here, not the skip pen of getCurrentRealPen, so a
  // single highlighted record on it can still be drawn.
  if (realConversion == ox3::derivedCurveFunction::conversion_none)
    dc.setDcPenTransparent();
  else
    setRealPen(dc, flagDrawHighlighted && flagRealHighlighted);
}
void wxSinglePlotWidgetAnnotations::setImagAnnotationPen(gtkOxMemoryDrawContextInverted& dc) const {
  if (imagConversion == ox3::derivedCurveFunction::conversion_none)
    dc.setDcPenTransparent();
  else
    setImagPen(dc, flagDrawHighlighted && flagImagHighlighted);
}

// ---- extrema

void wxSinglePlotWidgetAnnotations::resetMinMaxInitialized() {
  // An empty minMaxValues is the mark for "not computed", so the values and their indices are
  // cleared together.
  minMaxValues.clear();
  minMaxIndices.clear();
}

void wxSinglePlotWidgetAnnotations::computeDerivedMinMaxValuesIfNecessary(bool updateAlgebraic) {
  // With a filled cache nothing happens, not even the recomputation asked for by updateAlgebraic;
  // call resetMinMaxInitialized first to force it.
  if (!minMaxValues.empty()) return;
  ox3::cCurvePlotVariable* curvePtr = curveDescription.getCurvePlotVariablePtr();
  // The cache stays empty here, so the getters go on returning NaN and a later call tries again.
  if (curvePtr == nullptr) return;
  ox3::cCurvePlotVariable& curve = *curvePtr;
  ox3::cPostProcessCurveDescription& handle = curveDescription.postProcessDescription;
  ox3::cCurvePlotDataSection& section = *handle.section;
  unsigned n = pointCount(curve);
  // A curve that is itself derived from another takes the point count of its source. The index
  // test keeps the lookup inside the section's variables.
  if (curve.derivationConversion != ox3::derivedCurveFunction::conversion_undefined &&
      curve.derivationSource < section.mVariables.size())
    n = pointCount(section.mVariables[curve.derivationSource]);
  const bool complex = curve.flagComplex();
  // When plain, both lines show stored values and the derived step at the end is left out. The
  // imaginary conversion matters only for a complex curve.
  const bool plain = isRealPart(realConversion) && (!complex || isImagPart(imagConversion));

  curve.computeMinMaxValues(section);
  // From here on the cache counts as filled. Slots that no later step writes stay 0, such as 4 and
  // 5 of a plain real curve.
  minMaxValues.assign(6, 0.0);
  minMaxIndices.assign(6, 0);

  // y extrema
  if (handle.checkIsSweepMatrixVariable() && plain) {
    unsigned start = 0, step = 1, count = 0;
    if (handle.computeSweepMatrixCoordinates(start, step, count)) {
      curve.computeMinMaxValuesSweepMatrix(section, start, step, count, minMaxValues, minMaxIndices);
      // The sweep matrix results are read as real minimum and maximum in slots 0 and 1, imaginary
      // ones in 2 and 3. The imaginary pair has to move up first, or the real pair would overwrite
      // it: 1, 5, -2, 2 in slots 0 to 3 become 1, 5 in slots 2 and 3 and -2, 2 in slots 4 and 5.
      if (complex) {
        minMaxValues[4] = minMaxValues[2], minMaxValues[5] = minMaxValues[3];
        minMaxIndices[4] = minMaxIndices[2], minMaxIndices[5] = minMaxIndices[3];
      }
      minMaxValues[2] = minMaxValues[0], minMaxValues[3] = minMaxValues[1];
      minMaxIndices[2] = minMaxIndices[0], minMaxIndices[3] = minMaxIndices[1];
    }
  } else {
    // The full recomputation has to come ahead of the reads below; after them the cache would keep
    // the extrema from before it.
    if (updateAlgebraic) updateAlgebraicCurve(curve, true);
    minMaxValues[2] = curve.getRealMinYValue(), minMaxIndices[2] = curve.getRealMinYValueIndex();
    minMaxValues[3] = curve.getRealMaxYValue(), minMaxIndices[3] = curve.getRealMaxYValueIndex();
    if (complex) {
      minMaxValues[4] = curve.getImagMinYValue(), minMaxIndices[4] = curve.getImagMinYValueIndex();
      minMaxValues[5] = curve.getImagMaxYValue(), minMaxIndices[5] = curve.getImagMaxYValueIndex();
    }
  }

  // x extrema
  if (curve.checkIsParameterizedCurve()) {
    minMaxValues[0] = curve.getMinXAxisValue(), minMaxIndices[0] = curve.getMinXAxisValueIndex();
    minMaxValues[1] = curve.getMaxXAxisValue(), minMaxIndices[1] = curve.getMaxXAxisValueIndex();
  } else if (const ox3::cCurvePlotSweepVariable* sweep = handle.getCurvePlotSweepVariablePtr()) {
    minMaxValues[0] = sweep->getRealMinYValue(), minMaxIndices[0] = sweep->getRealMinYValueIndex();
    minMaxValues[1] = sweep->getRealMaxYValue(), minMaxIndices[1] = sweep->getRealMaxYValueIndex();
    // The sweep can have more points than the curve. With 10 sweep points rising from 0 to 9 and n
    // = 6, the maximum lies at index 9, where the curve has no point, so the extrema are computed
    // again for the range 0 to n and the maximum becomes 5 at index 5.
    if (!curve.checkIsSparseCurve() && (minMaxIndices[0] >= n || minMaxIndices[1] >= n)) {
      std::vector<double> values;
      std::vector<unsigned> indices;
      sweep->computeMinMaxValues(values, indices, 0, n);
      // If the recomputation does not give exactly one minimum and one maximum, the values of the
      // whole sweep stand.
      if (values.size() == 2 && indices.size() == 2) {
        minMaxValues[0] = values[0], minMaxValues[1] = values[1];
        minMaxIndices[0] = indices[0], minMaxIndices[1] = indices[1];
      }
    }
  }
  if (plain) return;

  // derived y extrema
  unsigned start = 0, step = 0, count = 0;
  // Replaces the y extrema of one line; at is its first slot, 2 for the real and 4 for the
  // imaginary line.
  auto derived = [&](complex_data_conversion_type conversion, size_t at) {
    std::vector<double> values;
    std::vector<unsigned> indices;
    if (handle.checkIsSweepMatrixVariable()) {
      if (step == 0) handle.computeSweepMatrixCoordinates(start, step, count);
      curve.computeMinMaxValuesSweepMatrix(section, start, step, count, values, indices, conversion);
    } else {
      curve.computeDerivedMinMaxValues(curve, values, indices, 0, n, conversion, 0);
    }
    // With fewer than two results the stored-value extrema written above stay in place.
    if (values.size() >= 2 && indices.size() >= 2) {
      minMaxValues[at] = values[0], minMaxValues[at + 1] = values[1];
      minMaxIndices[at] = indices[0], minMaxIndices[at + 1] = indices[1];
    }
    // Four results carry x extrema after the y ones. Both lines write them to the same slots, so
    // those of the imaginary line, which runs second, win.
    if (values.size() >= 4 && indices.size() >= 4) {
      minMaxValues[0] = values[2], minMaxValues[1] = values[3];
      minMaxIndices[0] = indices[2], minMaxIndices[1] = indices[3];
    }
  };
  // The test for more than 1 leaves out conversion_undefined and conversion_none. A line that
  // shows its stored part is skipped too, as its slots already hold the right values.
  if (realConversion > 1 && realConversion != ox3::derivedCurveFunction::conversion_real) derived(realConversion, 2);
  if (imagConversion > 1 && imagConversion != ox3::derivedCurveFunction::conversion_imaginary)
    derived(imagConversion, 4);
}

double wxSinglePlotWidgetAnnotations::computeDeltaUpdateDoubleY() const {
  double result = 0;
  const ox3::cCurvePlotVariable* curve = curveDescription.getCurvePlotVariablePtr();
  // Without a curve the extent is NaN. It has to stay the second argument of std::min, which then
  // returns the first, so the axis range survives; swapped, NaN would come out.
  auto yExtent = [&] { return curve ? curve->getMaxYValue() - curve->getMinYValue() : nanValue(); };
  if (realYAxis != nullptr && realConversion != ox3::derivedCurveFunction::conversion_none) {
    result = realYAxis->clipMaxValue - realYAxis->clipMinValue;
    if (realConversion == ox3::derivedCurveFunction::conversion_angle) result = std::min(result, yExtent());
  }
  if (imagYAxis != nullptr && imagConversion != ox3::derivedCurveFunction::conversion_none) {
    const double d = imagYAxis->clipMaxValue - imagYAxis->clipMinValue;
    // A result of 0 means the real line gave no range. With a real axis from 0 to 10 and an
    // imaginary one from -1 to 1, the result goes from 10 to 2. With both lines hidden it stays 0,
    // which updateAlgebraicCurveImpl takes as its cue for another range.
    if (result == 0 || result > d) result = d;
    if (imagConversion == ox3::derivedCurveFunction::conversion_angle) result = std::min(result, yExtent());
  }
  return result;
}

// ---- algebraic curves

bool wxSinglePlotWidgetAnnotations::updateAlgebraicCurve() {
  ox3::cCurvePlotVariable* curve = curveDescription.getCurvePlotVariablePtr();
  return curve != nullptr && updateAlgebraicCurve(*curve, false);
}

bool wxSinglePlotWidgetAnnotations::updateAlgebraicCurve(ox3::cCurvePlotVariable& curve, bool full) {
  if (curve.type == nullptr || !curve.type->checkIsAlgebraicCurve()) return false;
  // Works on a fresh description of the same section and curve index, not on the entry's own
  // postProcessDescription.
  ox3::cPostProcessCurveDescription description(curveDescription.postProcessDescription.section,
                                                curveDescription.postProcessDescription.curveIndex);
  return updateAlgebraicCurveImpl(curve, description, full);
}

bool wxSinglePlotWidgetAnnotations::updateAlgebraicCurveImpl(ox3::cCurvePlotVariable& curve,
                                                             ox3::cPostProcessCurveDescription& description,
                                                             bool full) {
  // Tested again because this method is public and can be called without the overloads that test
  // first.
  if (curve.type == nullptr || !curve.type->checkIsAlgebraicCurve()) return false;
  double x0 = xAxis->clipMinValue, x1 = xAxis->clipMaxValue;
  // On a logarithmic axis valuePerPixel counts decades, so the step becomes a factor from pixel to
  // pixel: 0.01 gives about 1.023.
  double step = xAxis->flagLogarithmic ? std::pow(10.0, xAxis->valuePerPixel) : xAxis->valuePerPixel;
  const bool logX = xAxis->flagLogarithmic;
  // An empty clip range has no width to sample, so it is handled like a full update as far as the
  // x range goes. Tolerance and required points still follow the full flag.
  if (full || x0 == x1) {
    x0 = xAxis->boundingBoxMin;
    x1 = xAxis->boundingBoxMax;
    double lo = 0, hi = 0;
    if (curve.checkIsLimittedToInterval(lo, hi)) {
      // Either bound of the interval may be NaN, meaning open; that side keeps the bounding box.
      if (!std::isnan(lo)) x0 = lo;
      if (!std::isnan(hi)) x1 = hi;
    }
    step = (x1 - x0) / 300;
  }
  const double yRange = realYAxis->boundingBoxMax - realYAxis->boundingBoxMin;
  std::vector<double> points;
  double tolerance = 0;
  if (full) {
    tolerance = yRange * 0.003;
  } else {
    tolerance = computeDeltaUpdateDoubleY() * 0.003;
    // Both lines hidden, or an empty clip range, give 0. The real axis' bounding box then takes
    // over: a range of 10 gives a tolerance of 0.03.
    if (tolerance == 0) tolerance = yRange * 0.003;
    // Passes the annotated x values on as required points, so that the labelled positions are not
    // lost between two samples. It uses x0 and x1 after any replacement above.
    computeMandatoryPointsFromAnnotations(points, x0, x1);
  }
  return curve.updateAlgebraicCurveValues(description, x0, x1, step, logX, tolerance, points);
}

bool wxSinglePlotWidgetAnnotations::updateAlgebraicCurveAt(const std::vector<double>& xs) {
  ox3::cCurvePlotVariable* curve = curveDescription.getCurvePlotVariablePtr();
  // The size test also guards the iterators below: taking off the first and the last element needs
  // at least two.
  if (curve == nullptr || curve->type == nullptr || !curve->type->checkIsAlgebraicCurve() || xs.size() < 2 ||
      curve->getNbOfVariablesInAlgebraicExpression() == 0) {
    return false;
  }
  ox3::cPostProcessCurveDescription description(curveDescription.postProcessDescription.section,
                                                curveDescription.postProcessDescription.curveIndex);
  // One step from the first to the last x, the others required between
  // them, and no reduction: the curve's x values are these and no others.
  const std::vector<double> inner(xs.begin() + 1, xs.end() - 1);
  // For 1, 2, 4 the range is 1 to 4, the step 3 and the only required point 2; for two values
  // there is no inner point at all.
  return curve->updateAlgebraicCurveValues(description, xs.front(), xs.back(), xs.back() - xs.front(), false, 0.0,
                                           inner);
}

void wxSinglePlotWidgetAnnotations::computeMandatoryPointsFromAnnotations(std::vector<double>& points, double xMin,
                                                                          double xMax) const {
  // Earlier content of points is dropped. The ruler slots take part as well as the listed records.
  points.clear();
  for (const auto* list : {&realAnnotations, &imagAnnotations, &realRulerAnnotations, &imagRulerAnnotations})
    for (const wxAnnotation& annotation : *list) annotation.appendMandatoryPoints(points, xMin, xMax);
  // The x values arrive list by list and so in no order along the axis; the sorter works on points
  // itself, which is what the caller gets back.
  ox3::cOxSortValueVector<double> sorter(points);
  ox3::cOxSort<unsigned, ox3::cOxSortValueVector<double>>().sort(static_cast<unsigned>(points.size()), sorter);
}
