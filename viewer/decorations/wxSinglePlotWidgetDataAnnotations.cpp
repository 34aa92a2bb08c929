/*
 * Draws the annotations of a curve, drops those that no longer match the data after a reload, and
 * builds new ones from plain numbers. The real and the imaginary half each have their own list,
 * conversion and y axis, and the imag flag selects between them throughout. A new annotation first
 * gets its data points, then its placeholder words are replaced by values read from those points
 * or from the curve, and last it is stored. Drawing the curve behind an annotation borrows the
 * members of this object and puts them back afterwards.
 */
#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "gui/backend/gtkOxDrawContext.h"
#include "viewer/configuration/wxZeruZarurereConfiguration.h"
#include "viewer/decorations/cSaveState.h"
#include "viewer/decorations/wxSinglePlotWidgetLegend.h"
#include "viewer/drawing/wxPlotDrawer.h"
#include "viewer/drawing/wxSinglePlotWidgetData.h"
#include "waveform/model/cCurvePlotDataSection.h"
#include "waveform/model/cCurvePlotVariable.h"
#include "waveform/model/cPostProcessCurveDescription.h"

namespace {

using dataAnnotation = singlePlotWidgetAnnotations::wxAnnotation;
namespace dataAnnotationTypes = singlePlotWidgetAnnotations;

// The placeholder words of the information kinds 0 to 17.
const char* const dataAnnotationPlaceholders[] = {"<deviation>",
                                                  "<gradient>",
                                                  "<expression>",
                                                  "<x value>",
                                                  "<y value>",
                                                  "<xy value>",
                                                  "<reference x value>",
                                                  "<reference y value>",
                                                  "<reference xy value>",
                                                  "<delta x value>",
                                                  "<delta y value>",
                                                  "<simple curve name>",
                                                  "<reduced curve name>",
                                                  "<full curve name>",
                                                  "<run parameters>",
                                                  "<reference run parameters>",
                                                  "<complete curve information>",
                                                  "<all points>"};

// Positions found in the lowered copy are applied to the original text, so lowering must not
// change the length.
std::string dataAnnotationLowered(std::string text) {
  ox3::oxString::to_lower(text);
  return text;
}

}  // namespace

// ---- drawing

void wxSinglePlotWidgetData::drawAnnotations(gtkOxMemoryDrawContextInverted& dc, ox3::cCurvePlotDataSection* section,
                                             int maxWidth, wxPlotDrawerColBuffer& colBuffer) {
  // The real half comes second and so lies on top where the two overlap.
  for (bool imag : {true, false}) {
    const bool lineHighlighted = imag ? flagImagHighlighted : flagRealHighlighted;
    std::vector<wxAnnotation>& list = imag ? imagAnnotations : realAnnotations;
    const complex_data_conversion_type conversion = imag ? imagConversion : realConversion;
    // With the whole line highlighted, every record of this half is left to
    // drawHighLightedAnnotations, and a single highlighted record is skipped below for the same
    // reason. Both methods must keep matching conditions, or a record is drawn twice or not at
    // all.
    if (lineHighlighted || list.empty() || conversion == ox3::derivedCurveFunction::conversion_none) continue;
    wxPlotDrawer<double, double> drawer(dc, *xAxis, imag ? *imagYAxis : *realYAxis, colBuffer);
    if (imag)
      setImagAnnotationPen(dc);
    else
      setRealAnnotationPen(dc);
    // By index: drawing the associated curve leaves the list alone, but a
    // reference stays safe only while no record is added.
    for (size_t i = 0; i < list.size(); ++i) {
      if (list[i].flagHighlighted) continue;
      drawAssociatedCurve(dc, list[i], section, imag, false, colBuffer);
      list[i].drawMaxWidth(dc, drawer, maxWidth);
    }
  }
}

void wxSinglePlotWidgetData::drawHighLightedAnnotations(gtkOxMemoryDrawContextInverted& dc,
                                                        ox3::cCurvePlotDataSection* section, int maxWidth,
                                                        wxPlotDrawerColBuffer& colBuffer) {
  for (bool imag : {true, false}) {
    const bool lineHighlighted = imag ? flagImagHighlighted : flagRealHighlighted;
    std::vector<wxAnnotation>& list = imag ? imagAnnotations : realAnnotations;
    const complex_data_conversion_type conversion = imag ? imagConversion : realConversion;
    if (list.empty() || conversion == ox3::derivedCurveFunction::conversion_none) continue;
    wxPlotDrawer<double, double> drawer(dc, *xAxis, imag ? *imagYAxis : *realYAxis, colBuffer);
    for (size_t i = 0; i < list.size(); ++i) {
      // The exact opposite of what drawAnnotations skips: all records of a highlighted line,
      // otherwise those highlighted themselves.
      if (!lineHighlighted && !list[i].flagHighlighted) continue;
      if (imag)
        setImagPen(dc, true);
      else
        setRealPen(dc, true);
      drawAssociatedCurve(dc, list[i], section, imag, true, colBuffer);
      list[i].drawMaxWidth(dc, drawer, maxWidth);
    }
  }
}

void wxSinglePlotWidgetData::drawAssociatedCurve(gtkOxMemoryDrawContextInverted& dc, wxAnnotation& annotation,
                                                 ox3::cCurvePlotDataSection* section, bool imag, bool highlighted,
                                                 wxPlotDrawerColBuffer& colBuffer) {
  if (section == nullptr) return;
  const unsigned index = annotation.getCurveIndex();
  // The stored index may not exist in the section at hand. Then no curve is drawn, but the caller
  // still draws the annotation.
  if (index >= section->mVariables.size()) return;
  ox3::cCurvePlotVariable& curve = section->mVariables[index];
  ox3::cPostProcessCurveDescription handle(section, index);
  // Comes before the extremes and the size of the curve are read below, so that they reflect
  // whatever the update changes.
  updateAlgebraicCurveImpl(curve, handle, false);

  singlePlotWidgetAnnotations::cSaveState saved(*this);
  // From here on the members of this object describe the associated curve instead of its own. A
  // return added before restoreState would leave the object in that state.
  saved.saveState();
  // A reference into the member, so the changes below go to the real style and not to a copy.
  wxCurveStyle& style = curveDescription.curveStyle;
  // Both halves get the conversion and y axis of the selected half, so the curve looks the same
  // whichever half is drawn.
  if (imag) {
    setRealConversion(imagConversion);
    realYAxis = imagYAxis;
  } else {
    setImagConversion(realConversion);
    imagYAxis = realYAxis;
  }
  // Makes sure there are exactly six entries; those already present keep their values and new ones
  // start as NaN and 0.
  minMaxValues.resize(6, std::numeric_limits<double>::quiet_NaN());
  minMaxIndices.resize(6, 0);
  style.imagLineStyle = curveStyle::solid_line;
  style.imagSymbol = curveStyle::no_symbol;
  flagImagHighlighted = highlighted;
  if (highlighted)
    flagImagSelected = flagRealHighlighted = flagRealSelected = true;
  else
    flagRealHighlighted = false;
  style.realLineStyle = curveStyle::solid_line;
  style.realSymbol = curveStyle::no_symbol;
  // Colour and line width also go from the selected half to the other.
  if (imag) {
    style.realColour = style.imagColour;
    style.setRealLineWidth(style.imagLineWidth);
  } else {
    style.imagColour = style.realColour;
    style.setImagLineWidth(style.realLineWidth);
  }
  // The two halves now stand for one curve and share its extremes.
  setImagMinY(curve.getMinYValue());
  setRealMinY(curve.getMinYValue());
  setImagMaxY(curve.getMaxYValue());
  setRealMaxY(curve.getMaxYValue());
  setMinX(curve.getMinXAxisValue());
  setMaxX(curve.getMaxXAxisValue());
  flagDrawHighlighted = highlighted;
  drawParametrizedCurve(dc, curve, 0, curve.size(), colBuffer);
  saved.restoreState();
}

// ---- reload

bool wxSinglePlotWidgetData::checkAnnotationPointIsObsolete(unsigned& index, bool imag, bool logX, double x,
                                                            double y) const {
  // The lookup stores the position it found in index, which the caller can hand on to the next
  // check.
  const double v =
      imag ? findInterpolatedImagValue(x, index, logX, 0, false) : findInterpolatedRealValue(x, index, logX, 0, false);
  if (std::isnan(v)) return true;
  // The difference is taken relative to the mean size. A stored 2 against 2.00001 gives about 5e-6
  // and stays; against 2.0001 it gives about 5e-5 and is obsolete. With a mean of 0 the plain
  // difference counts, which also avoids a division by zero.
  const double mean = std::abs(y + v) / 2;
  double difference = std::abs(v - y);
  if (mean != 0) difference /= mean;
  // Written as a negation so that a NaN among the stored values counts as obsolete.
  return !(difference < 1e-5);
}

bool wxSinglePlotWidgetData::checkAnnotationIsObsolete(bool imag, bool logX, const wxAnnotation& annotation) const {
  const std::vector<double>& d = annotation.dataPoints;
  unsigned index = 0;
  switch (annotation.type) {
    case dataAnnotationTypes::annotation_text: return false;
    case dataAnnotationTypes::annotation_point:
    case dataAnnotationTypes::annotation_tangent:
      // A tangent is judged by its point alone; its stored gradient is not compared.
      return d.size() < 2 || checkAnnotationPointIsObsolete(index, imag, logX, d[0], d[1]);
    case dataAnnotationTypes::annotation_delta:
      if (d.size() < 4) return false;
      return checkAnnotationPointIsObsolete(index, imag, logX, d[0], d[1]) ||
             checkAnnotationPointIsObsolete(index, imag, logX, d[2], d[3]);
    default:
      // Types that are neither handled above nor interpolations cannot be checked here and are
      // dropped at every reload.
      if (!annotation.checkIsInterpolation()) return true;
      // Interpolations hold three leading numbers and then pairs of x and y, so a checkable list
      // has an odd size of at least 5. Lists of another size are kept.
      if (d.size() < 5 || d.size() % 2 == 0) return false;
      for (size_t i = 3; i + 1 < d.size(); i += 2)
        if (checkAnnotationPointIsObsolete(index, imag, logX, d[i], d[i + 1])) return true;
      return false;
  }
}

bool wxSinglePlotWidgetData::clearAnnotationsAfterReload(bool logX) {
  bool removed = false;
  for (bool imag : {false, true}) {
    std::vector<wxAnnotation>& list = imag ? imagAnnotations : realAnnotations;
    const size_t before = list.size();
    // One point off the curve is enough to remove the whole record. The result tells the caller
    // whether either list has shrunk.
    std::erase_if(list, [&](const wxAnnotation& a) { return checkAnnotationIsObsolete(imag, logX, a); });
    removed = removed || list.size() != before;
  }
  return removed;
}

// ---- values and creation

bool wxSinglePlotWidgetData::defineDataPointForAnnotation(bool imag, bool logX, wxAnnotation& annotation, double x,
                                                          unsigned& index) const {
  const double y =
      imag ? findInterpolatedImagValue(x, index, logX, 0, false) : findInterpolatedRealValue(x, index, logX, 0, false);
  // Nothing is appended for an x without a value on the curve, so dataPoints does not end in half
  // a pair.
  if (std::isnan(y)) return false;
  annotation.dataPoints.push_back(x);
  annotation.dataPoints.push_back(y);
  return true;
}

double wxSinglePlotWidgetData::findGradientForAnnotation(double x, double u, double v, unsigned index,
                                                         bool imag) const {
  const ox3::cCurvePlotVariable* curve = curveDescription.getCurvePlotVariablePtr();
  double gradRe = 0, gradIm = 0;
  // A missing curve and a failed computation both end as NaN, which callers must test for.
  if (curve == nullptr || !curve->computeInterpolatedGradient(curveDescription.postProcessDescription, x, u, v, index,
                                                              gradRe, gradIm, imag ? imagConversion : realConversion))
    return std::numeric_limits<double>::quiet_NaN();
  // The conversion passed in already selects the half, so the result is read from gradRe for the
  // imaginary half as well.
  return gradRe;
}

void wxSinglePlotWidgetData::annotationPermanentFromAction(bool imag, bool logX, wxAnnotation& annotation,
                                                           const std::vector<double>& values,
                                                           const wxSinglePlotWidgetLegend& legend) {
  annotation.dataPoints.clear();
  // The points must exist before the placeholders are replaced, because the inserted values can
  // come from them. On failure the record is emptied, which also removes points added before the
  // failing one, and nothing is stored.
  if (!annotationPointsFromValues(imag, logX, annotation, values)) {
    viewerConfiguration->logger.debugMsg("Not enough valid points for defining an annotation.");
    annotation.clear();
    return;
  }
  replaceAnnotationTextPlaceholers(annotation, imag, legend);
  annotatePermanent(imag, annotation);
}

bool wxSinglePlotWidgetData::annotationPointsFromValues(bool imag, bool logX, wxAnnotation& annotation,
                                                        const std::vector<double>& values) const {
  using namespace singlePlotWidgetAnnotations;
  const size_t n = values.size();
  // Shared by all lookups of one call, so each starts with the position the one before has left.
  unsigned index = 0;
  auto define = [&](double x) { return defineDataPointForAnnotation(imag, logX, annotation, x, index); };
  // Copies the first count numbers as they are, without comparing them with the curve; further
  // numbers are ignored.
  auto take = [&](size_t count) {
    annotation.dataPoints.assign(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(count));
    return true;
  };
  switch (annotation.type) {
    case annotation_point:
      // Most types accept two forms: complete coordinates, or just x positions whose y is looked
      // up on the curve. Numbers that match neither form make the call fail.
      if (n >= 2) return take(2);
      return n == 1 && define(values[0]);
    case annotation_delta:
    case annotation_delta_x:
      if (n >= 4) return take(4);
      return n == 2 && define(values[0]) && define(values[1]);
    case annotation_delta_reference:
    // Reference types have no short form, so all six numbers must be given.
    case annotation_delta_x_reference: return n >= 6 && take(6);
    case annotation_difference:
      if (n >= 3) return take(3);
      if (n != 2 || !define(values[0])) return false;
      // The second number is an offset in y: x 1 and offset 2 on a curve that is 5 there give 1,
      // 5, 7.
      annotation.dataPoints.push_back(annotation.dataPoints[1] + values[1]);
      return true;
    case annotation_deviation: return deviationPointsFromValues(imag, logX, annotation, values);
    case annotation_x_interval:
      if (n >= 3) return take(3);
      if (n != 2 || !define(values[0])) return false;
      // The order here is start, end, y. For x 1 and length 3 with a curve value of 5, the lookup
      // leaves 1, 5; the 5 is copied to the end and its old place becomes 1 + 3, which gives 1, 4,
      // 5.
      annotation.dataPoints.push_back(annotation.dataPoints[1]);
      annotation.dataPoints[1] = values[0] + values[1];
      return true;
    case annotation_tangent:
      if (n >= 3) return take(3);
      return n == 1 && tangentPointsFromValue(imag, logX, annotation, values[0]);
    case annotation_rise_time:
    case annotation_fall_time: return edgePointsFromValues(imag, logX, annotation, values);
    default: return annotation.checkIsInterpolation() && interpolationPointsFromValues(imag, logX, annotation, values);
  }
}

bool wxSinglePlotWidgetData::deviationPointsFromValues(bool imag, bool logX, wxAnnotation& annotation,
                                                       const std::vector<double>& values) const {
  const size_t n = values.size();
  if (n >= 3) {
    // Stored as x, lower bound and upper bound: the numbers 1, 5, 2 become 1, 3, 7.
    annotation.dataPoints = {values[0], values[1] - values[2], values[2] + values[1]};
    return true;
  }
  unsigned index = 0;
  if (n != 2 || !defineDataPointForAnnotation(imag, logX, annotation, values[0], index)) return false;
  // The curve value is needed for both bounds, so it is read before its place is overwritten with
  // the lower one.
  const double y = annotation.dataPoints[1];
  annotation.dataPoints.push_back(y + values[1]);
  annotation.dataPoints[1] = y - values[1];
  return true;
}

bool wxSinglePlotWidgetData::tangentPointsFromValue(bool imag, bool logX, wxAnnotation& annotation, double x) const {
  unsigned index = 0;
  if (!defineDataPointForAnnotation(imag, logX, annotation, x, index)) return false;
  // Uses the y just stored and the index set by the lookup, so the point must be defined first.
  const double g = findGradientForAnnotation(x, annotation.dataPoints[1], 0, index, imag);
  if (std::isnan(g)) return false;
  annotation.dataPoints.push_back(g);
  return true;
}

bool wxSinglePlotWidgetData::edgePointsFromValues(bool imag, bool logX, wxAnnotation& annotation,
                                                  const std::vector<double>& values) const {
  const bool rise = annotation.type == singlePlotWidgetAnnotations::annotation_rise_time;
  const size_t n = values.size();
  if (n >= 4) {
    // The numbers are x, y, x, y. A rise needs the second y above the first and a fall the
    // opposite, so equal values are refused for both.
    const bool ok = rise ? values[3] > values[1] : values[1] > values[3];
    if (ok) annotation.dataPoints.assign(values.begin(), values.begin() + 4);
    return ok;
  }
  unsigned index = 0;
  if (n != 2 || !defineDataPointForAnnotation(imag, logX, annotation, values[0], index) ||
      !defineDataPointForAnnotation(imag, logX, annotation, values[1], index))
    return false;
  const std::vector<double>& d = annotation.dataPoints;
  // The points are already in the annotation when this test fails; the caller has to discard them.
  return rise ? d[3] > d[1] : d[1] > d[3];
}

bool wxSinglePlotWidgetData::interpolationPointsFromValues(bool imag, bool logX, wxAnnotation& annotation,
                                                           const std::vector<double>& values) const {
  const size_t n = values.size();
  if (n == 0) return false;
  // These three numbers come before the pairs, and checkAnnotationIsObsolete relies on the pairs
  // starting at index 3.
  annotation.dataPoints = {0, 0, -1};
  unsigned index = 0, ignored = 0;
  for (size_t i = 0; i < n; ++i) {
    const auto before = values.begin() + static_cast<std::ptrdiff_t>(i);
    // Looks for an exactly equal value earlier in the list, so each x is used once: 1, 1, 2 yields
    // two pairs and one ignored point.
    const bool repeated = std::find(values.begin(), before, values[i]) != before;
    if (repeated || !defineDataPointForAnnotation(imag, logX, annotation, values[i], index)) ++ignored;
  }
  // One usable point is enough. If some are ignored the annotation is still created, with a
  // warning that gives the count.
  if (ignored == n) return false;
  if (ignored > 0) {
    std::ostringstream message;
    message << "Creating annotation : " << ignored << " of " << n << " data points were ignored.";
    viewerConfiguration->logger.warnMsg(message.str());
  }
  return true;
}

bool wxSinglePlotWidgetData::getCurveInformationValue(annotation_info_type kind, wxAnnotation& annotation,
                                                      std::string& out, bool imag,
                                                      const wxSinglePlotWidgetLegend& legend) const {
  using namespace singlePlotWidgetAnnotations;
  // Cleared first, so that the kinds answered directly below can report an empty text as no value.
  out.clear();
  switch (kind) {
    case info_expression: out = getStringExpression(); return !out.empty();
    case info_simple_curve_name:
    // The name comes from this curve and not from the annotation, so the plain and the reference
    // kind give the same text.
    case info_simple_reference_curve_name: out = getCurveName(imag, false); return !out.empty();
    case info_reduced_curve_name:
    case info_reduced_reference_curve_name:
      out = getCurveNameWithShortSectionName(imag, legend.sectionNameGeneFlags,
                                             viewerConfiguration->checkBrowserShowsParameterValues(),
                                             legend.sweepIndexGeneFlags);
      return !out.empty();
    case info_full_curve_name:
    case info_full_reference_curve_name: out = getFullCurveName(imag); return !out.empty();
    case info_run_parameters:
    case info_reference_run_parameters: out = getCurveStepParameters(); return !out.empty();
    case info_complete_curve_information: {
      const ox3::cCurvePlotVariable* curve = curveDescription.getCurvePlotVariablePtr();
      const ox3::cPostProcessCurveDescription& handle = curveDescription.postProcessDescription;
      // The info text is built from the section and the sweep data of the handle, so it stays
      // empty without a curve or a section.
      if (curve != nullptr && handle.section != nullptr)
        out = curve->computeFullCurveInfoStr(*handle.section, handle.sweepPermutation, handle.sweepIndices,
                                             imag ? imagConversion : realConversion);
      return !out.empty();
    }
    default: break;
  }
  const bool valueKind = kind == info_y_value || kind == info_xy_value || kind == info_reference_y_value ||
                         kind == info_reference_xy_value;
  // Digital curves show the state at a position instead of an interpolated number. The kinds that
  // involve no y value go on to the common path at the end.
  if (checkCurveIsDigital() && (valueKind || kind == info_delta_y_value)) {
    const ox3::cCurvePlotVariable* curve = curveDescription.getCurvePlotVariablePtr();
    const bool derived =
        curve != nullptr && curve->derivationConversion != ox3::derivedCurveFunction::conversion_undefined;
    auto valueText = [&](double x, std::string& text) {
      unsigned index = 0;
      // The lookup is called for the index it sets, not for the number it returns;
      // getDigitalCurveValue then turns that index into text.
      if (derived)
        findInterpolatedDerivedValue(x, index, false, 0, false);
      else
        findInterpolatedValue(x, index, false, 0, false);
      text.clear();
      return curveDescription.getDigitalCurveValue(text, index);
    };
    if (kind == info_delta_y_value) {
      double x = 0, xRef = 0;
      std::string at, atRef;
      // Both positions and both states must be available. The text runs from the reference to the
      // point, such as "0 -> 1".
      if (!annotation.getCurveXAxisValue(x) || !annotation.getCurveRefXAxisValue(xRef) || !valueText(xRef, atRef) ||
          !valueText(x, at))
        return false;
      out = atRef + " -> " + at;
      return true;
    }
    const bool reference = kind == info_reference_y_value || kind == info_reference_xy_value;
    double x = 0;
    if (!(reference ? annotation.getCurveRefXAxisValue(x) : annotation.getCurveXAxisValue(x))) return false;
    std::string value;
    valueText(x, value);
    if (kind == info_y_value || kind == info_reference_y_value) {
      out = value;
      return true;
    }
    std::ostringstream text;
    text << "(";
    // A date takes precedence over scaling. With scaling, x 0.002, a factor of 1000, the prefix
    // "m" and the state "1" give "(2m,1)".
    if (xAxis->checkIsTimeStampConvertedToDate())
      text << xAxis->convertTimeStampToString(x);
    else if (viewerConfiguration->useScaleFactorsInAnnotations)
      text << x * xAxis->labelScaleFactor << xAxis->unitPrefix;
    else
      text << x;
    text << "," << value << ")";
    out = text.str();
    return true;
  }
  int offset = 0;
  const bool localTime = viewerConfiguration->checkIfLocalTimeIsUsed(offset);
  const wxSinglePlotWidgetAxis& yAxis = imag ? *imagYAxis : *realYAxis;
  // Without scale factors the same call gets factors of 1 and empty prefixes, so the numbers
  // appear in plain units.
  if (viewerConfiguration->useScaleFactorsInAnnotations)
    return annotation.getCurveInformationValue(kind, out, xAxis->labelScaleFactor, xAxis->unitPrefix,
                                               xAxis->getRealTimeStampConversion(), yAxis.labelScaleFactor,
                                               yAxis.unitPrefix, localTime, offset);
  return annotation.getCurveInformationValue(kind, out, 1.0, std::string(), xAxis->getRealTimeStampConversion(), 1.0,
                                             std::string(), localTime, offset);
}

bool wxSinglePlotWidgetData::getCurveInformation(annotation_info_type kind, wxAnnotation& annotation, std::string& name,
                                                 std::string& value, bool imag,
                                                 const wxSinglePlotWidgetLegend& legend) const {
  // The name is set even when no value can be found, so the caller must look at the result before
  // using value.
  name = dataAnnotation::getCurveInformationName(kind);
  return getCurveInformationValue(kind, annotation, value, imag, legend);
}

void wxSinglePlotWidgetData::replaceAnnotationTextPlaceholers(wxAnnotation& annotation, bool imag,
                                                              const wxSinglePlotWidgetLegend& legend) const {
  std::string text = annotation.text;
  std::string lower = dataAnnotationLowered(text);
  // The loop index doubles as the annotation_info_type, so the placeholder table must keep the
  // order of that enumeration. Each kind is replaced once, at its first occurrence.
  for (unsigned kind = 0; kind < std::size(dataAnnotationPlaceholders); ++kind) {
    const std::string placeholder = dataAnnotationPlaceholders[kind];
    const size_t at = lower.find(placeholder);
    if (at == std::string::npos) continue;
    std::string value;
    // A placeholder without a value stays in the text as written.
    if (!getCurveInformationValue(singlePlotWidgetAnnotations::annotation_info_type(kind), annotation, value, imag,
                                  legend))
      continue;
    // The position found in the lowered copy is used on the original, so "At <X Value>" matches at
    // 3 and becomes "At 7" for a value of 7.
    text = text.substr(0, at) + value + text.substr(at + placeholder.size());
    // Positions have shifted, so the search copy is rebuilt. Text just inserted is searched too
    // for the kinds that follow.
    lower = dataAnnotationLowered(text);
  }
  ox3::cOxString result(text);
  result.allowNewlineCharacters();
  annotation.text = result;
  // Dimensions measured for the old text no longer apply.
  annotation.clearTextDimensions();
}
