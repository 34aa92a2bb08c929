/*
 * Drives the tool tip at the pointer: an automatic text after a delay, and tools for values,
 * names, tangents, interpolations and two-point measurements. Both share toolTipAnnotation;
 * toolTipAnnotationType is none for the automatic text and otherwise encodes tool and stage in one
 * number. startToolTipCounter refreshes the active tool from the mouse position,
 * toolTipAnnotationPress moves its stage on or ends it, and drawToolTipAnnotation paints the
 * result. toolTipCurveIndex and flagToolTipImaginaryPart name the curve part last found, so a
 * measurement between two curves keeps its first curve inside the annotation.
 */
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "gui/backend/gtkOxDrawContext.h"
#include "viewer/configuration/wxZeruZarurereConfiguration.h"
#include "viewer/drawing/wxPlotDrawer.h"
#include "viewer/plots/wxSinglePlotWidgetImpl.h"

using namespace singlePlotWidgetImpl;
using singlePlotWidgetAnnotations::wxAnnotation;
namespace annotationKind = singlePlotWidgetAnnotations;

namespace {

const char* const toolTipNoValueText = "no value defined";
// Half a second for the pointer to rest before the automatic text is due.
constexpr long automaticToolTipDelayMs = 500;
// How far the pointer may stand from the last motion the plot saw, whose
// successor may still wait in the queue, for the tool tip of that motion.
constexpr int toolTipPointerSlackPixels = 2;

// A stage is its tool's first value plus one of these offsets. Interpolation
// tools go on with points and preview, the two-point tools with the second
// search and the second point.
constexpr unsigned toolTipStageSearch = 0;
constexpr unsigned toolTipStageFound = 1;
constexpr unsigned toolTipStagePoints = 2;
constexpr unsigned toolTipStagePreview = 3;
// Offsets 2 and 3 each have two meanings, so an offset may be read only together with the tool it
// belongs to. The stage predicates below test both.
constexpr unsigned toolTipStageSecondSearch = 2;
constexpr unsigned toolTipStageSecond = 3;
// The value, name and tangent tools have two stages, the others four.
constexpr unsigned toolTipStagesOfPointTool = 2;
constexpr unsigned toolTipStagesOfLongTool = 4;

// Values of the tool-tip annotation once it holds its first point, and the
// fewest an interpolation annotation holds while it collects points.
constexpr size_t toolTipValuesOfFirstPoint = 2;
constexpr size_t toolTipValuesOfInterpolation = 5;

// The first stage of the tool a stage belongs to.
unsigned toolTipFirstStage(unsigned s) {
  // The two-stage tools start at odd values, so 3 and 4 both give 3. Beyond them, whole groups of
  // four are counted from the start of the block: a stage 6 past it belongs to the tool starting 4
  // past it, at offset 2. Reordering the enum would break this arithmetic.
  if (s < tooltip_linear_interpolation) return s % toolTipStagesOfPointTool == 1 ? s : s - 1;
  const unsigned first = s < tooltip_compare_same_curve ? tooltip_linear_interpolation : tooltip_compare_same_curve;
  return first + ((s - first) / toolTipStagesOfLongTool) * toolTipStagesOfLongTool;
}

unsigned toolTipStageOffset(unsigned s) { return s - toolTipFirstStage(s); }
bool toolTipInStages(unsigned s, unsigned first, unsigned next) { return s >= first && s < next; }

// Expects a tool's first stage, not just any stage: the later stages of the polynomial tool lie
// above the upper bound.
bool toolTipIsInterpolationTool(unsigned first) {
  return first >= tooltip_linear_interpolation && first <= tooltip_polynomial_interpolation;
}
bool toolTipIsTwoPointStage(unsigned s) { return s >= tooltip_compare_same_curve && s <= tooltip_last_stage; }
// The compare and measure tools that take their second point on any curve.
bool toolTipIsTwoCurveTool(unsigned first) { return first >= tooltip_compare; }
// Like the other tool predicates, compares with first stages only, so callers must pass the stage
// through toolTipFirstStage beforehand.
bool toolTipIsDxTool(unsigned first) { return first == tooltip_measure_dx_same_curve || first == tooltip_measure_dx; }

bool toolTipIsInterpolationPointsStage(unsigned s) {
  return toolTipIsInterpolationTool(toolTipFirstStage(s)) && toolTipStageOffset(s) == toolTipStagePoints;
}
bool toolTipIsInterpolationPreviewStage(unsigned s) {
  return toolTipIsInterpolationTool(toolTipFirstStage(s)) && toolTipStageOffset(s) == toolTipStagePreview;
}
// The stages past the search of the tools that draw on their curve: all
// but the dx and dy measures.
bool toolTipDrawsOnCurve(unsigned s) {
  // Stages outside the tools are refused first, because toolTipFirstStage has a meaning only for
  // the stages of a tool.
  if (s == tooltip_annotation_none || s > tooltip_last_stage) return false;
  const unsigned first = toolTipFirstStage(s);
  const bool measure = first == tooltip_measure_dx_same_curve || first == tooltip_measure_dy_same_curve ||
                       first == tooltip_measure_dx || first == tooltip_measure_dy;
  return !measure && s - first >= toolTipStageFound;
}
bool toolTipIsSecondPointStage(unsigned s) {
  return toolTipIsTwoPointStage(s) && toolTipStageOffset(s) >= toolTipStageSecondSearch;
}

tooltip_annotation_type toolTipStage(unsigned first, unsigned offset) {
  return tooltip_annotation_type(first + offset);
}

// The measurement a two-point tool shows, whether its second point is found
// or not.
annotationKind::annotation_type toolTipDeltaKind(unsigned first) {
  const bool twoCurves = toolTipIsTwoCurveTool(first);
  // The reference kinds go with the tools that may end on another curve; their annotation also
  // carries the curve of the first point.
  if (toolTipIsDxTool(first))
    return twoCurves ? annotationKind::annotation_delta_x_reference : annotationKind::annotation_delta_x;
  return twoCurves ? annotationKind::annotation_delta_reference : annotationKind::annotation_delta;
}

double toolTipPixel(const wxSinglePlotWidgetAxis& axis, double value) {
  // A logarithmic axis takes the exponent, so a value of 1000 is passed as 3. Values of zero or
  // below have no logarithm and go through unchanged.
  if (axis.flagLogarithmic) return value > 0 ? axis.valueToPixel(std::log10(value)) : axis.valueToPixel(value);
  return axis.valueToPixel(value);
}

}  // namespace

// ---- labels

void wxSinglePlotWidgetImpl::createTooltipAnnotationLabelFirstDefined(std::ostream& stream,
                                                                      const wxSinglePlotWidgetData& curve,
                                                                      const std::string& valueText, double y,
                                                                      double yFactor, const std::string& yUnit) {
  // A discrete curve shows the text delivered with the point, since scaling a number and adding a
  // unit would not describe its state.
  if (curve.checkIsDiscreteCurve()) {
    stream << valueText;
  } else {
    stream << y * yFactor << yUnit;
  }
}

void wxSinglePlotWidgetImpl::createTooltipAnnotationLabelFirstDefined(
    std::ostream& stream, const wxSinglePlotWidgetData& curve, const std::string& valueText, double y, double yFactor,
    const std::string& yUnit, double x, double xFactor, const std::string& xUnit) {
  // Writes the pair in the form (x,y). An x of 0.002 with factor 1000 and unit ms begins the label
  // with (2ms, and the value part follows.
  stream << "(" << x * xFactor << xUnit << ",";
  createTooltipAnnotationLabelFirstDefined(stream, curve, valueText, y, yFactor, yUnit);
  stream << ")";
}

void wxSinglePlotWidgetImpl::createTooltipAnnotationLabelDelta(std::ostream& stream,
                                                               const wxSinglePlotWidgetData& curve,
                                                               const std::string& valueText, double y, double yFactor,
                                                               const std::string& yUnit, double x, double xFactor,
                                                               const std::string& xUnit) {
  // The first point is read from the annotation still on display, so this must run before
  // toolTipAnnotation is replaced by the new measurement. Missing values count as 0.
  const std::vector<double>& p = toolTipAnnotation.dataPoints;
  const double x0 = p.size() > 0 ? p[0] : 0.0, y0 = p.size() > 1 ? p[1] : 0.0;
  // The difference is taken before scaling: from 1 to 3 with factor 1000 gives 2000.
  stream << "dx: " << (x - x0) * xFactor << xUnit << "\n";
  if (curve.checkIsDiscreteCurve()) {
    // Discrete values have no difference, so the change is written as start text and end text. The
    // start text was kept when the first point was found.
    stream << toolTipStartValueText << " -> " << valueText;
  } else {
    stream << "dy: " << (y - y0) * yFactor << yUnit;
  }
}

// Sets the pen and the marked flag together, so that the drawing code finds both matching the same
// curve part. Without a curve both stay as they were.
bool wxSinglePlotWidgetImpl::defineAnnotationToolTipPen(const wxSinglePlotWidgetData* curve, bool imaginary) {
  if (curve == nullptr) return false;
  toolTipPen = imaginary ? curve->getImagPenHighlightedOrNot() : curve->getRealPenHighlightedOrNot();
  flagToolTipCurveMarked = imaginary ? (curve->flagImagSelected || curve->flagImagHighlighted)
                                     : (curve->flagRealSelected || curve->flagRealHighlighted);
  return flagToolTipCurveMarked;
}

// ---- the delay and the automatic tool tip

void wxSinglePlotWidgetImpl::startToolTipCounter() {
  if (toolTipAnnotationType == tooltip_annotation_none) {
    restartAutomaticToolTipDelay();
    return;
  }
  const unsigned stage = toolTipAnnotationType;
  // The count is checked along with the stage because the follow methods rely on it:
  // followToolTipSecondPoint reads the first two values without a check of its own. An annotation
  // that holds too few falls back to the search for a first point.
  const size_t held = toolTipAnnotation.dataPoints.size();
  if ((toolTipIsInterpolationPointsStage(stage) || toolTipIsInterpolationPreviewStage(stage)) &&
      held >= toolTipValuesOfInterpolation && toolTipAnnotation.checkIsInterpolation()) {
    followToolTipInterpolationPreview();
  } else if (toolTipIsSecondPointStage(stage) && held >= toolTipValuesOfFirstPoint) {
    followToolTipSecondPoint();
  } else {
    followToolTipFirstPoint();
  }
  eventuallyRedraw(false, true);
}

void wxSinglePlotWidgetImpl::restartAutomaticToolTipDelay() {
  bool left = false, right = false, ctrl = false, shift = false;
  getMouseStatus(left, right, ctrl, shift);
  // No automatic text is due while rulers are active or the left button is down, so a delay
  // already running is stopped as well.
  if (!flagRulersActive && !left) {
    startEventTimer(timerToolTip, automaticToolTipDelayMs, true);
  } else {
    stopTimer(timerToolTip);
  }
  // Any text on display belongs to the previous pointer position and goes away on either path.
  hideToolTip();
}

void wxSinglePlotWidgetImpl::useForegroundToolTipPen() {
  toolTipPen = oxDrawContext::cOxPen();
  toolTipPen.colour = viewerConfiguration.getForegroundColor();
  toolTipPen.width = 1;
  flagToolTipCurveMarked = false;
}

// In the preview stage the last point of the interpolation is provisional and follows the pointer.
// A press accepts it by going back to the points stage, after which the next motion adds a point
// instead of replacing one.
void wxSinglePlotWidgetImpl::followToolTipInterpolationPreview() {
  const unsigned stage = toolTipAnnotationType;
  bool changed = false;
  double x = 0, y = 0;
  std::string text;
  const bool found =
      toolTipCurveIndex < curves.size() &&
      pickRuler.findClosestPointOnCurve(mouseX, mouseY, toolTipCurveIndex, flagToolTipImaginaryPart, x, y, text);
  const unsigned first = toolTipFirstStage(stage);
  if (found) {
    // The previous provisional point is taken back before the new one goes in; otherwise each
    // motion would leave another point in the interpolation.
    if (toolTipIsInterpolationPreviewStage(stage))
      toolTipAnnotation.removeOrReplaceInterpolationPoint(interpolationPoints);
    toolTipAnnotation.appendOrReplaceInterpolationPoint(x, y, interpolationPoints);
    toolTipAnnotationType = toolTipStage(first, toolTipStagePreview);
    // When the pointer loses the curve, the provisional point is withdrawn and the stage returns
    // to the accepted points.
    changed = true;
  } else if (toolTipIsInterpolationPreviewStage(stage)) {
    toolTipAnnotation.removeOrReplaceInterpolationPoint(interpolationPoints);
    toolTipAnnotationType = toolTipStage(first, toolTipStagePoints);
    changed = true;
  }
  // The derived curve is computed from the annotation's points, so it is updated after they have
  // changed.
  if (changed && toolTipCurveIndex < curves.size()) {
    createOrUpdatePostProcessCurveForAnnotation(curves[toolTipCurveIndex], toolTipAnnotation,
                                                flagToolTipImaginaryPart);
  }
}

// Rebuilds the whole measurement on each call from the kept first point and the pointer. If no
// second point is found, the line ends at the pointer with a text saying so, and the stage drops
// back to the second search.
void wxSinglePlotWidgetImpl::followToolTipSecondPoint() {
  const unsigned first = toolTipFirstStage(toolTipAnnotationType);
  const bool twoCurves = toolTipIsTwoCurveTool(first);
  const bool dxMode = toolTipIsDxTool(first);
  const double x0 = toolTipAnnotation.dataPoints[0], y0 = toolTipAnnotation.dataPoints[1];
  // For tools that stay on one curve this remains right, because the second point is then found on
  // the same curve.
  unsigned firstCurve = toolTipCurveIndex;
  bool firstImaginary = flagToolTipImaginaryPart;
  // Once a second curve was found, the first point's curve is the one
  // stored in the measurement.
  unsigned storedCurve = 0;
  bool storedImaginary = false;
  if (twoCurves && toolTipAnnotation.getReferenceCurveInfo(storedCurve, storedImaginary)) {
    firstCurve = storedCurve;
    firstImaginary = storedImaginary;
  }
  const wxSinglePlotWidgetData* reference = firstCurve < curves.size() ? &curves[firstCurve] : nullptr;
  double x = 0, y = y0;
  std::string text;
  // On success this overwrites toolTipCurveIndex and flagToolTipImaginaryPart with the second
  // point's curve, so the first curve had to be read before it.
  const bool found = findToolTipSecondPoint(first, firstCurve, firstImaginary, x0, y0, x, y, text);
  // Not null whenever found is true, since the search accepts only an index inside curves. The
  // label code below depends on that.
  const wxSinglePlotWidgetData* second = toolTipCurveIndex < curves.size() ? &curves[toolTipCurveIndex] : nullptr;
  const wxSinglePlotWidgetData* axisCurve = found ? second : reference;
  const bool axisImaginary = found ? flagToolTipImaginaryPart : firstImaginary;
  // The y values belong to the axis of the second point's curve, or to that of the first while
  // nothing is found. With no curve at all, y1Axis stands in.
  const wxSinglePlotWidgetAxis& secondAxis =
      axisCurve != nullptr ? (axisImaginary ? *axisCurve->imagYAxis : *axisCurve->realYAxis) : y1Axis;
  std::ostringstream label;
  if (found) {
    defineAnnotationToolTipPen(second, flagToolTipImaginaryPart);
    // Must come before the new annotation is assigned, as the label takes its start values from
    // the old one.
    writeToolTipSecondPointLabel(label, *second, dxMode, text, x0, x, y);
    toolTipAnnotationType = toolTipStage(first, toolTipStageSecond);
  } else {
    x = xAxis.pixelToValue(mouseX);
    // A dx measurement keeps the y of its first point, so its line stays horizontal while it
    // follows the pointer.
    y = dxMode ? y0 : secondAxis.pixelToValue(mouseY);
    label << toolTipNoValueText;
    useForegroundToolTipPen();
    toolTipAnnotationType = toolTipStage(first, toolTipStageSecondSearch);
  }
  std::vector<double> points = {x0, y0, x, y};
  // Two-curve tools append the first curve's index and part as values five and six, with 1.0 for
  // imaginary. The next call reads them back, when toolTipCurveIndex may already name another
  // curve.
  if (twoCurves) {
    points.push_back(firstCurve);
    points.push_back(firstImaginary ? 1.0 : 0.0);
  }
  toolTipAnnotation = wxAnnotation(toolTipDeltaKind(first), points, label.str());
  // The label stands at the middle of the two points.
  const double mx = (x0 + x) / 2, my = (y0 + y) / 2;
  toolTipAnnotation.updateIntegerShift(static_cast<int>(toolTipPixel(xAxis, x) - toolTipPixel(xAxis, mx)),
                                       static_cast<int>(toolTipPixel(secondAxis, y) - toolTipPixel(secondAxis, my)),
                                       xAxis, secondAxis);
}

// Picks one of four searches: by tool, on the first curve only or over several, and by closest
// point or by closest x at the height of the first point. The tool tip's curve members change only
// on success, so a miss leaves them usable.
bool wxSinglePlotWidgetImpl::findToolTipSecondPoint(unsigned first, unsigned firstCurve, bool firstImaginary,
                                                    double x0, double y0, double& x, double& y, std::string& text) {
  if (firstCurve >= curves.size()) return false;
  const wxSinglePlotWidgetData& reference = curves[firstCurve];
  const bool twoCurves = toolTipIsTwoCurveTool(first);
  const bool dxMode = toolTipIsDxTool(first);
  const wxSinglePlotWidgetAxis* firstAxis = firstImaginary ? reference.imagYAxis : reference.realYAxis;
  // The side of the other y axis, whose curves are not searched.
  const unsigned skip = firstAxis == &y2Axis ? 0u : 1u;
  unsigned curveIndex = firstCurve;
  bool imaginary = firstImaginary;
  bool found = false;
  if (!twoCurves && !dxMode) {
    found = pickRuler.findClosestPointOnCurve(mouseX, mouseY, firstCurve, firstImaginary, x, y, text);
  } else if (!twoCurves) {
    // An x equal to x0 is the first point itself and would give a width of zero, so it counts as
    // not found.
    found = pickRuler.findClosestXValueForGivenYOnCurve(mouseX, y0, firstCurve, firstImaginary, x, text) && x != x0;
    y = y0;
  } else if (!dxMode) {
    // The returned index is checked before it is accepted, because the caller uses it to reach
    // into curves.
    found = pickRuler.findClosestCurveIndex(mouseX, mouseY, curveIndex, imaginary, x, y, text, skip) &&
            curveIndex < curves.size();
  } else {
    found = pickRuler.findClosestXValueForGivenYCurveIndex(mouseX, y0, curveIndex, imaginary, x, text, skip) &&
            curveIndex < curves.size() && x != x0;
    y = y0;
  }
  if (found) {
    // From here on the members describe the second point; the label's units and the pen depend on
    // them.
    toolTipCurveIndex = curveIndex;
    flagToolTipImaginaryPart = imaginary;
  }
  return found;
}

// Call only after a second point was found: the scaling uses flagToolTipImaginaryPart, which by
// then names the part of the second curve. Compare and dy tools share the label that gives both
// differences.
void wxSinglePlotWidgetImpl::writeToolTipSecondPointLabel(std::ostream& label, const wxSinglePlotWidgetData& second,
                                                          bool dxMode, const std::string& text, double x0, double x,
                                                          double y) {
  double xf = 1, yf = 1;
  std::string xu, yu;
  defineScaleFactorsForAnnotations(&second, flagToolTipImaginaryPart, yf, yu, xf, xu);
  if (dxMode) {
    label << "dx: " << (x - x0) * xf << xu;
  } else {
    createTooltipAnnotationLabelDelta(label, second, text, y, yf, yu, x, xf, xu);
  }
}

// Used for the first point of all tools. It falls back to the search stage when no curve is near,
// or when the tool cannot show the point that was found.
void wxSinglePlotWidgetImpl::followToolTipFirstPoint() {
  // A tool updates with the pointer itself, so a delay still running for the automatic text is
  // cancelled.
  stopTimer(timerToolTip);
  unsigned index = 0;
  bool imaginary = false;
  double x = 0, y = 0;
  std::string text;
  const unsigned first = toolTipFirstStage(toolTipAnnotationType);
  if (getClosestCurveIndex(index, imaginary, x, y, text) && showToolTipFirstPoint(first, index, imaginary, x, y, text))
    return;
  toolTipAnnotationType = toolTipStage(first, toolTipStageSearch);
  toolTipAnnotation = wxAnnotation(annotationKind::annotation_point,
                                   {xAxis.pixelToValue(mouseX), y1Axis.pixelToValue(mouseY)}, toolTipNoValueText);
  // Replaces the curve pen that a failed showToolTipFirstPoint may already have set.
  useForegroundToolTipPen();
}

// Builds the label and values of the found stage for the given tool. False means there is nothing
// to show; the curve members and pen have been changed by then, but the stage and the annotation
// have not.
bool wxSinglePlotWidgetImpl::showToolTipFirstPoint(unsigned first, unsigned index, bool imaginary, double x, double y,
                                                   const std::string& text) {
  toolTipCurveIndex = index;
  flagToolTipImaginaryPart = imaginary;
  // Kept for a later second point, where a discrete curve shows it as the start of the change.
  toolTipStartValueText = text;
  const wxSinglePlotWidgetData& curve = curves[index];
  defineAnnotationToolTipPen(&curve, imaginary);
  double xf = 1, yf = 1;
  std::string xu, yu;
  defineScaleFactorsForAnnotations(&curve, imaginary, yf, yu, xf, xu);
  std::ostringstream label;
  std::vector<double> points = {x, y};
  annotationKind::annotation_type kind = annotationKind::annotation_point;
  if (first == tooltip_name) {
    std::string name = curve.getCurveNameWithShortSectionName(
        imaginary, legend.sectionNameGeneFlags, viewerConfiguration.checkBrowserShowsParameterValues(),
        legend.sweepIndexGeneFlags);
    makeSureCurveNameIsNotTooLong(name);
    label << name;
  } else if (first == tooltip_tangent) {
    unsigned pointIndex = 0;
    const double slope = curve.findGradientForAnnotation(x, y, 0, pointIndex, imaginary);
    // A tangent needs a slope, so a point without one is treated like no point at all.
    if (std::isnan(slope)) return false;
    label << slope;
    // The slope becomes the third value, after x and y.
    points.push_back(slope);
    kind = annotationKind::annotation_tangent;
  } else if (toolTipIsInterpolationTool(first)) {
    // Interpolation tools show the y value alone; the value tool and the two-point tools show the
    // pair.
    label << y * yf << yu;
  } else {
    createTooltipAnnotationLabelFirstDefined(label, curve, text, y, yf, yu, x, xf, xu);
  }
  toolTipAnnotationType = toolTipStage(first, toolTipStageFound);
  toolTipAnnotation = wxAnnotation(kind, points, label.str());
  return true;
}

void wxSinglePlotWidgetImpl::startToolTipCounterIfMouseOver() {
  if (checkMouseIsOverWidget()) {
    startToolTipCounter();
  } else {
    stopToolTipCounter();
  }
}

// Shows the automatic text if the settings allow it, the pointer still rests in the plot area and
// no zoom box or moving box is in progress. On any refusal, or with no curve near, a text still on
// display is hidden and the result is false.
bool wxSinglePlotWidgetImpl::showToolTip() {
  const bool allowed = viewerConfiguration.showToolTips && mousePosition == mouse_position_plot &&
                       checkPointerRestsAtLastMotion() &&
                       !flagZoomBoxPending && !moveBoxActive && flagCurvePicking &&
                       viewerConfiguration.closestCurvePicking;
  unsigned index = 0;
  bool imaginary = false;
  double x = 0, y = 0;
  std::string valueText;
  if (!allowed || !getClosestCurveIndex(index, imaginary, x, y, valueText)) {
    hideAutomaticToolTip();
    return false;
  }
  const wxSinglePlotWidgetData& curve = curves[index];
  double xf = 1, yf = 1;
  std::string xu, yu;
  defineScaleFactorsForAnnotations(&curve, imaginary, yf, yu, xf, xu);
  std::ostringstream xText;
  if (xAxis.checkIsTimeStampConvertedToDate()) {
    xText << xAxis.convertTimeStampToString(x);
  } else {
    xText << x * xf << xu;
  }
  defineAnnotationToolTipPen(&curve, imaginary);
  std::string name = curve.getCurveNameWithShortSectionName(imaginary, legend.sectionNameGeneFlags,
                                                            viewerConfiguration.checkBrowserShowsParameterValues(),
                                                            legend.sweepIndexGeneFlags);
  makeSureCurveNameIsNotTooLong(name);
  std::ostringstream text;
  text << name;
  if (curve.checkIsDiscreteCurve()) {
    // A discrete curve without a value text shows its name alone.
    if (!valueText.empty()) text << "\n(" << xText.str() << "," << valueText << ")";
  } else {
    text << "\n(" << xText.str() << "," << y * yf << yu << ")";
  }
  // The position is given in pixels here, unlike the point annotations, which hold axis values.
  // The stage stays none, which is how hideAutomaticToolTip recognizes this text.
  toolTipAnnotation = wxAnnotation(annotationKind::annotation_text,
                                   {static_cast<double>(mouseX), static_cast<double>(mouseY)}, text.str());
  eventuallyRedraw(false, true);
  return true;
}

// Compares the real pointer position with the last motion handled, since the pointer may have
// moved on in the meantime.
bool wxSinglePlotWidgetImpl::checkPointerRestsAtLastMotion() const {
  if (!checkPointerIsOnWidgetWindow()) return false;
  int x = 0, y = 0, width = 0, height = 0;
  getMousePositionOnWidget(x, y);
  getWidgetSize(width, height);
  // mouseY counts from the bottom and the widget position from the top, so one is turned over.
  // With a height of 400, y = 100 becomes 300, and a mouseY from 298 to 302 passes.
  return std::abs(x - mouseX) <= toolTipPointerSlackPixels && std::abs(height - y - mouseY) <= toolTipPointerSlackPixels;
}

// Ends an active tool as well, as the stage is set to none even when nothing was on display.
void wxSinglePlotWidgetImpl::hideToolTip() {
  if (toolTipAnnotation.type != annotationKind::annotation_none) {
    // Runs before the clearing, while the annotation still holds its values.
    makePendingAnnotationsPermanent();
    toolTipAnnotation.clear();
    eventuallyRedraw(false, true);
    if (flagActiveWindow) setActiveWindow();
  }
  toolTipAnnotationType = tooltip_annotation_none;
}

void wxSinglePlotWidgetImpl::hideAutomaticToolTip() {
  // With a tool active the annotation belongs to that tool and is left alone.
  if (toolTipAnnotationType == tooltip_annotation_none) hideToolTip();
}

void wxSinglePlotWidgetImpl::stopToolTipCounter() {
  stopTimer(timerToolTip);
  hideAutomaticToolTip();
}

// Switches to the given tool, or ends the present one for none. Unlike the version without an
// argument, it removes a tool's annotation too, but only when the new mode is none.
void wxSinglePlotWidgetImpl::stopToolTipCounter(tooltip_annotation_type mode) {
  makePendingAnnotationsPermanent();
  toolTipAnnotationType = mode;
  stopTimer(timerToolTip);
  if (mode == tooltip_annotation_none) hideToolTip();
  if (flagActiveWindow) setActiveWindow();
}

void wxSinglePlotWidgetImpl::makeToolTipAnnotationPermanent() {
  if (toolTipCurveIndex < curves.size()) {
    // The shift is reset on a copy, so the annotation that still follows the pointer keeps its
    // own. For measurements between two curves, the receiving curve is the one of the second
    // point.
    wxAnnotation copy = toolTipAnnotation;
    copy.resetIntegerShift();
    curves[toolTipCurveIndex].annotatePermanent(flagToolTipImaginaryPart, copy);
  }
  if (flagActiveWindow) setActiveWindow();
  annotationsMustBeRedrawn();
}

// ---- the tools' stages

// Each tool's stages run from its first value to the next tool's.
bool wxSinglePlotWidgetImpl::checkValueAnnotationIsActive(unsigned kind) {
  // The upper bound is excluded. The checks below depend on the enum listing the tools in exactly
  // this order.
  return toolTipInStages(kind, tooltip_value, tooltip_name);
}
bool wxSinglePlotWidgetImpl::checkNameAnnotationIsActive(unsigned kind) {
  return toolTipInStages(kind, tooltip_name, tooltip_tangent);
}
bool wxSinglePlotWidgetImpl::checkTangentLineAnnotationIsActive(unsigned kind) {
  return toolTipInStages(kind, tooltip_tangent, tooltip_linear_interpolation);
}
bool wxSinglePlotWidgetImpl::checkLinearInterpolationAnnotationIsActive(unsigned kind) {
  return toolTipInStages(kind, tooltip_linear_interpolation, tooltip_spline_interpolation);
}
bool wxSinglePlotWidgetImpl::checkSplineInterpolationAnnotationIsActive(unsigned kind) {
  return toolTipInStages(kind, tooltip_spline_interpolation, tooltip_polynomial_interpolation);
}
bool wxSinglePlotWidgetImpl::checkPolynomialInterpolationAnnotationIsActive(unsigned kind) {
  return toolTipInStages(kind, tooltip_polynomial_interpolation, tooltip_compare_same_curve);
}
bool wxSinglePlotWidgetImpl::checkCompareSameCurveAnnotationIsActive(unsigned kind) {
  return toolTipInStages(kind, tooltip_compare_same_curve, tooltip_measure_dx_same_curve);
}
bool wxSinglePlotWidgetImpl::checkMeasureDxSameCurveAnnotationIsActive(unsigned kind) {
  return toolTipInStages(kind, tooltip_measure_dx_same_curve, tooltip_measure_dy_same_curve);
}
bool wxSinglePlotWidgetImpl::checkMeasureDySameCurveAnnotationIsActive(unsigned kind) {
  return toolTipInStages(kind, tooltip_measure_dy_same_curve, tooltip_compare);
}
bool wxSinglePlotWidgetImpl::checkCompareAnnotationIsActive(unsigned kind) {
  return toolTipInStages(kind, tooltip_compare, tooltip_measure_dx);
}
bool wxSinglePlotWidgetImpl::checkMeasureDxAnnotationIsActive(unsigned kind) {
  return toolTipInStages(kind, tooltip_measure_dx, tooltip_measure_dy);
}
bool wxSinglePlotWidgetImpl::checkMeasureDyAnnotationIsActive(unsigned kind) {
  // No tool follows the last one, so one past the final stage closes its range.
  return toolTipInStages(kind, tooltip_measure_dy, tooltip_last_stage + 1);
}

// True once an interpolation has been started, with or without a provisional point at the pointer.
bool wxSinglePlotWidgetImpl::checkInterpolationHoldsPoints(unsigned stage) {
  return toolTipIsInterpolationPointsStage(stage) || toolTipIsInterpolationPreviewStage(stage);
}

// ---- presses of the tools

bool wxSinglePlotWidgetImpl::toolTipAnnotationPress() {
  const unsigned stage = toolTipAnnotationType;
  if (stage == tooltip_annotation_none || stage > tooltip_last_stage) return false;
  const unsigned first = toolTipFirstStage(stage);
  const unsigned offset = stage - first;
  if (first <= tooltip_tangent)
    toolTipPointToolPress(offset);
  else if (toolTipIsInterpolationTool(first))
    toolTipInterpolationToolPress(first, offset);
  else
    toolTipTwoPointToolPress(first, offset);
  setActiveWindow();
  return true;
}

// A press with nothing found ends the tool. With a point found, a copy stays on the curve and the
// stage is unchanged, so further points can be placed at once.
void wxSinglePlotWidgetImpl::toolTipPointToolPress(unsigned offset) {
  if (offset == toolTipStageSearch)
    stopToolTipCounter(tooltip_annotation_none);
  else
    makeToolTipAnnotationPermanent();
}

void wxSinglePlotWidgetImpl::toolTipInterpolationToolPress(unsigned first, unsigned offset) {
  // Both stages mean that no curve point is under the pointer, and pressing there finishes the
  // tool.
  if (offset == toolTipStageSearch || offset == toolTipStagePoints) {
    stopToolTipCounter(tooltip_annotation_none);
  } else if (offset == toolTipStageFound) {
    startInterpolationAtFoundPoint(first);
  } else {
    // Accepts the provisional point: emptying the list and leaving the preview stage keeps the
    // next motion from taking the point back.
    interpolationPoints.clear();
    toolTipAnnotationType = toolTipStage(first, toolTipStagePoints);
  }
}

// Turns the found point into the first point of an interpolation. If its curve is gone or the
// point is incomplete, nothing changes and the tool stays in the found stage.
void wxSinglePlotWidgetImpl::startInterpolationAtFoundPoint(unsigned first) {
  if (toolTipCurveIndex >= curves.size() || toolTipAnnotation.dataPoints.size() < toolTipValuesOfFirstPoint) return;
  wxSinglePlotWidgetData& curve = curves[toolTipCurveIndex];
  // The interpolation tools follow one another as their annotation kinds do.
  const auto kind =
      static_cast<annotationKind::annotation_type>(annotationKind::annotation_linear_interpolation +
                                                   (first - tooltip_linear_interpolation) / toolTipStagesOfLongTool);
  wxAnnotation annotation;
  annotation.createAnnotation(kind, curve.getCurveName(flagToolTipImaginaryPart, false),
                              {toolTipAnnotation.dataPoints[0], toolTipAnnotation.dataPoints[1]});
  toolTipAnnotation = annotation;
  interpolationPoints.clear();
  createOrUpdatePostProcessCurveForAnnotation(curve, toolTipAnnotation, flagToolTipImaginaryPart);
  toolTipAnnotationType = toolTipStage(first, toolTipStagePoints);
  if (flagActiveWindow) setActiveWindow();
}

// Goes from first search to found, second search and second point, and after a finished
// measurement back to the first search.
void wxSinglePlotWidgetImpl::toolTipTwoPointToolPress(unsigned first, unsigned offset) {
  switch (offset) {
    case toolTipStageSearch:
    case toolTipStageSecondSearch: stopToolTipCounter(tooltip_annotation_none); break;
    // Only the stage changes; the annotation keeps the first point's two values, from which the
    // next motion starts the measurement.
    case toolTipStageFound: toolTipAnnotationType = toolTipStage(first, toolTipStageSecondSearch); break;
    default:
      makeToolTipAnnotationPermanent();
      // The tool stays active, ready for another measurement.
      toolTipAnnotationType = toolTipStage(first, toolTipStageSearch);
      break;
  }
}

// ---- drawing

void wxSinglePlotWidgetImpl::drawToolTipAnnotation(gtkOxMemoryDrawContextInverted& dc) {
  if (toolTipAnnotation.type == annotationKind::annotation_none) return;
  int width = 0, height = 0;
  getCanvasSize(width, height);
  const int left = y2Axis.axisPosition, bottom = xAxis.axisPosition;
  // Leaves before clipping if the axes take up the whole canvas, as the region would have no width
  // or height.
  if (width <= left || height <= bottom) return;
  dc.setDcClippingRegion(left, bottom, width - left, height - bottom);
  selectAnnotationFont(dc);
  dc.setDcBrush(viewerConfiguration.getBackgroundColor());
  dc.textColour = viewerConfiguration.getAxisColor();
  dc.setDcPen(toolTipPen);
  const bool onCurve = toolTipDrawsOnCurve(toolTipAnnotationType);
  wxSinglePlotWidgetData* curve = toolTipCurveIndex < curves.size() ? &curves[toolTipCurveIndex] : nullptr;
  const wxSinglePlotWidgetAxis* yAxis = &y1Axis;
  if (curve != nullptr) yAxis = flagToolTipImaginaryPart ? curve->imagYAxis : curve->realYAxis;
  // If the tool draws on its curve but that curve no longer exists, nothing is drawn.
  if (onCurve) {
    if (curve != nullptr) {
      curve->drawAssociatedCurve(dc, toolTipAnnotation, postProcessSection, flagToolTipImaginaryPart,
                                 flagToolTipCurveMarked, columnBuffer);
      // The pen is set again because drawing the associated curve may have left another one in
      // place.
      dc.setDcPen(toolTipPen);
      wxPlotDrawer<double, double> drawer(dc, xAxis, *yAxis, columnBuffer);
      toolTipAnnotation.draw(dc, drawer);
    }
  } else {
    wxPlotDrawer<double, double> drawer(dc, xAxis, *yAxis, columnBuffer);
    toolTipAnnotation.draw(dc, drawer);
  }
  // Ends the clipping set above, so later drawing on the same context is not cut to the plot area.
  dc.destroyDcClippingRegion();
}
