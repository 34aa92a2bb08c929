/*
 * Creates, stores, counts, draws and removes the annotations of a plot. A tool builds its
 * annotation in toolTipAnnotation, from where it moves into the list of a curve; texts and labels
 * taken from rulers go to the plot's own lists, y1Annotations and y2Annotations. Pending entries
 * have flagPermanent unset and are dropped by a clearing that spares permanent ones. Commands,
 * menu entries and the confirmed dialog work on the same lists, the last two through the state
 * left by the mouse hit tests. Changes to what is shown mark plotBuffer before a redraw is asked
 * for.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "gui/backend/gtkOxDrawContext.h"
#include "viewer/commands/wxZeruZarurereAction.h"
#include "viewer/commands/wxZeruZarurereActionNumbers.h"
#include "viewer/commands/wxZeruZarurereCommandNumbers.h"
#include "viewer/configuration/wxZeruZarurereConfiguration.h"
#include "viewer/drawing/wxPlotDrawer.h"
#include "viewer/plots/wxSinglePlotWidgetImpl.h"
#include "viewer/plots/wxSinglePlotWidgetMenuIds.h"
#include "waveform/model/cCurvePlotDataSection.h"

using namespace singlePlotWidgetImpl;
using namespace zeruZarurereActionNumber;
using namespace zeruZarurereCommandNumber;
using singlePlotWidgetAnnotations::wxAnnotation;
using namespace singlePlotMenuId;

namespace {

// The starting stage of the tool an action starts; none for other actions.
tooltip_annotation_type annotationToolOfAction(unsigned action) {
  switch (action) {
    case act_annotate_value: return tooltip_value;
    case act_annotate_curve_name: return tooltip_name;
    case act_annotate_tangent_line: return tooltip_tangent;
    case act_annotate_linear_interpolation: return tooltip_linear_interpolation;
    case act_annotate_spline_interpolation: return tooltip_spline_interpolation;
    case act_annotate_polynomial_interpolation: return tooltip_polynomial_interpolation;
    case act_annotate_compare_same_curve: return tooltip_compare_same_curve;
    case act_annotate_dx_same_curve: return tooltip_measure_dx_same_curve;
    case act_annotate_dy_same_curve: return tooltip_measure_dy_same_curve;
    case act_annotate_compare_curves: return tooltip_compare;
    case act_annotate_dx_curves: return tooltip_measure_dx;
    case act_annotate_dy_curves: return tooltip_measure_dy;
    default:
      return tooltip_annotation_none;
  }
}

// Removes the pending entries; a permanent entry reached after a removal
// loses its highlight.
void annotationsRemovePending(std::vector<wxAnnotation>& list, bool& changed) {
  // No step in the loop head: erase already returns the entry after the removed one. Since changed
  // comes in from the caller, a removal in a curve or in the first list also takes the highlights
  // in the lists handled later.
  for (auto it = list.begin(); it != list.end();) {
    if (!it->flagPermanent) {
      it = list.erase(it);
      changed = true;
    } else {
      if (changed) it->flagHighlighted = false;
      ++it;
    }
  }
}

}  // namespace

// ---- tools

void wxSinglePlotWidgetImpl::addAnnotation(unsigned action, int x, int y, bool on, const std::string& text) {
  {
    // Ends whatever tool is running. Calls to setActiveWindow guarded by flagActiveWindow are held
    // back meanwhile; the flag is then restored, and the window is activated once the new
    // annotation is in place.
    const bool active = flagActiveWindow;
    flagActiveWindow = false;
    escapePressedAction();
    flagActiveWindow = active;
  }
  const tooltip_annotation_type tool = annotationToolOfAction(action);
  if (tool != tooltip_annotation_none) {
    addAnnotationImpl(tool, on, x, y);
  } else if (action == cmd_add_text_annotation_to_plot) {
    wxAnnotation annotation(singlePlotWidgetAnnotations::annotation_text,
                            {static_cast<double>(x), static_cast<double>(y)}, ox3::cOxString());
    // A text from a command is stored at once as permanent. Without one the modal dialog edits
    // this local object, which stays alive for the whole run; if it is cancelled the text stays
    // empty and nothing is stored.
    if (!text.empty()) {
      annotation.text = text;
      annotation.text.allowNewlineCharacters();
      annotation.clearTextDimensions();
      annotation.flagPermanent = true;
    } else {
      editAnnotationText(&annotation);
    }
    const std::string& shown = annotation.text;
    if (!shown.empty()) {
      // The font has to be set before measuring, or the extent would belong to another font.
      setWidgetFont(viewerConfiguration.annotationFont);
      int w = 0, h = 0;
      getWidgetTextExtent(shown, w, h);
      // Shifts the label by half its size to centre it on the given point: an extent of 80 by 20
      // gives a shift of -40 and 10.
      annotation.updateIntegerShift(-w / 2, h / 2, xAxis, y1Axis);
      y1Annotations.push_back(annotation);
      // Re-activating an active plot repaints nothing, and the label must
      // show.
      annotationsMustBeRedrawn();
    }
  }
  if (flagActiveWindow) setActiveWindow();
}

void wxSinglePlotWidgetImpl::addAnnotationImpl(tooltip_annotation_type kind, bool on, int x, int y) {
  flagToolTipImaginaryPart = false;
  // An index beyond the curves means that no curve is chosen yet: with 5 curves it is 105. Code
  // using it tests it against curves.size() first.
  toolTipCurveIndex = static_cast<unsigned>(curves.size() + 100);
  toolTipAnnotationType = kind;
  if (on) {
    // The position is set before the counter starts, so the tool begins at the place given by the
    // caller and not at an older mouse position.
    mouseX = x;
    mouseY = y;
    startToolTipCounter();
  } else {
    makePendingAnnotationsPermanent();
    toolTipAnnotationType = tooltip_annotation_none;
    stopTimer(timerToolTip);
    hideToolTip();
    if (flagActiveWindow) setActiveWindow();
  }
  if (flagActiveWindow) setActiveWindow();
}

// Ends the running tool and keeps what it has drawn. The pending annotation must be handled first,
// because that step still reads toolTipAnnotationType, which is reset next.
void wxSinglePlotWidgetImpl::cancelAnnotrationDrawing() {
  makePendingAnnotationsPermanent();
  toolTipAnnotationType = tooltip_annotation_none;
  stopTimer(timerToolTip);
  hideToolTip();
  if (flagActiveWindow) setActiveWindow();
}

void wxSinglePlotWidgetImpl::makePendingAnnotationsPermanent() {
  if (!checkInterpolationHoldsPoints(toolTipAnnotationType)) return;
  toolTipAnnotationType = tooltip_annotation_none;
  // Type none means the tool has produced no annotation yet, so there is nothing to store.
  if (toolTipAnnotation.type == singlePlotWidgetAnnotations::annotation_none) return;
  // Without a chosen curve the annotation is not stored anywhere and is just cleared below.
  if (toolTipCurveIndex < curves.size()) {
    // The shift belongs to the tool's display; it is reset before the annotation goes to the
    // curve.
    toolTipAnnotation.resetIntegerShift();
    curves[toolTipCurveIndex].annotatePermanent(flagToolTipImaginaryPart, toolTipAnnotation);
    annotationsMustBeRedrawn();
  }
  toolTipAnnotation.clear();
  interpolationPoints.clear();
}

void wxSinglePlotWidgetImpl::makeAnnotationsPermanent() {
  for (wxSinglePlotWidgetData& curve : curves) curve.makePermanent();
  for (wxSinglePlotWidgetRuler* ruler : {&mouseRuler, &fixedRuler}) {
    // A ruler has one label of its own, which cannot stay behind as a permanent one. A permanent
    // copy goes into the plot's list, and type none marks the ruler's label as unused, which also
    // keeps a second call from adding it again.
    if (ruler->xLabel.type == singlePlotWidgetAnnotations::annotation_none) continue;
    wxAnnotation copy = ruler->xLabel;
    copy.flagPermanent = true;
    y1Annotations.push_back(copy);
    ruler->xLabel.type = singlePlotWidgetAnnotations::annotation_none;
  }
  if (flagActiveWindow) setActiveWindow();
}

// ---- plot annotations

wxAnnotation& wxSinglePlotWidgetImpl::annotate(bool secondAxis, const wxAnnotation& annotation) {
  std::vector<wxAnnotation>& list = secondAxis ? y2Annotations : y1Annotations;
  // An equal entry is removed and the new one appended, so the list holds no duplicate, and the
  // entry becomes the last, which the hit test reaches first. The returned reference holds until
  // the list changes again.
  const auto equal = std::find(list.begin(), list.end(), annotation);
  if (equal != list.end()) list.erase(equal);
  list.push_back(annotation);
  return list.back();
}

void wxSinglePlotWidgetImpl::highlightAnnotation(unsigned curveIndex, bool imaginary, bool clearFirst,
                                                 const wxAnnotation& annotation) {
  // Clearing must come before storing, or a new pending annotation would be removed again and its
  // highlight lost. Permanent annotations survive this and lose only their highlight.
  if (clearFirst) {
    clearAnnotations(false);
    clearHighlightingAll(false, false);
  }
  wxAnnotation* stored = nullptr;
  // An index beyond the curves selects the plot's own lists, where imaginary then chooses the
  // second y axis.
  if (curveIndex < curves.size()) {
    stored = curves[curveIndex].annotate(imaginary, annotation);
  } else {
    stored = &annotate(imaginary, annotation);
  }
  if (stored != nullptr) stored->flagHighlighted = true;
  annotationsMustBeRedrawn();
}

// Does nothing if the description matches no curve; unlike the variant with an index, it never
// falls back to the plot's lists.
void wxSinglePlotWidgetImpl::highlightAnnotation(const wxCurveDescriptionBase& description, bool imaginary,
                                                 bool clearFirst, const wxAnnotation& annotation) {
  unsigned index = 0;
  if (findCurveIndex(description, index)) highlightAnnotation(index, imaginary, clearFirst, annotation);
}

void wxSinglePlotWidgetImpl::clearAnnotation(bool secondAxis, const wxAnnotation& annotation, bool force) {
  std::vector<wxAnnotation>& list = secondAxis ? y2Annotations : y1Annotations;
  const auto equal = std::find(list.begin(), list.end(), annotation);
  // A permanent entry is removed only with force; an entry that is not in the list is ignored.
  if (equal != list.end() && (force || !equal->flagPermanent)) list.erase(equal);
  if (flagActiveWindow) setActiveWindow();
}

void wxSinglePlotWidgetImpl::clearAnnotation(unsigned curveIndex, bool imaginary, bool clearAll,
                                             const wxAnnotation& annotation, bool force) {
  // With clearAll the given annotation and curve play no part. Otherwise an index beyond the
  // curves again means the plot's lists, with imaginary choosing the axis.
  if (clearAll) {
    clearHighlightingAll(false, false);
    clearAnnotations(force);
  } else if (curveIndex < curves.size()) {
    curves[curveIndex].clearAnnotation(imaginary, annotation, force);
  } else {
    clearAnnotation(imaginary, annotation, force);
  }
  annotationsMustBeRedrawn();
}

void wxSinglePlotWidgetImpl::clearAnnotation(const wxCurveDescriptionBase& description, bool imaginary, bool clearAll,
                                             const wxAnnotation& annotation, bool force) {
  unsigned index = 0;
  if (findCurveIndex(description, index)) clearAnnotation(index, imaginary, clearAll, annotation, force);
}

bool wxSinglePlotWidgetImpl::clearAnnotations(bool all) {
  // The tool is ended first because this may store its annotation as permanent. Done after the
  // clearing, a call that removes everything would leave that one behind.
  cancelAnnotrationDrawing();
  bool changed = false;
  for (wxSinglePlotWidgetData& curve : curves) {
    if (curve.clearAnnotations(all)) changed = true;
  }
  if (all) {
    // Has to be found out before the lists are emptied, since afterwards nothing shows that there
    // were entries.
    if (!y1Annotations.empty() || !y2Annotations.empty()) changed = true;
    y1Annotations.clear();
    y2Annotations.clear();
  } else {
    annotationsRemovePending(y1Annotations, changed);
    annotationsRemovePending(y2Annotations, changed);
  }
  if (changed) {
    annotationsMustBeRedrawn();
    if (flagActiveWindow) setActiveWindow();
  }
  return changed;
}

// ---- curve annotations from commands

bool wxSinglePlotWidgetImpl::executeAddCurveAnnotation(unsigned curveIndex, const std::string& typeName,
                                                       const std::string& text, bool highlighted,
                                                       const std::vector<double>& values) {
  if (curveIndex >= curves.size()) return false;
  wxSinglePlotWidgetData& curve = curves[curveIndex];
  wxAnnotation annotation;
  bool imaginary = false;
  annotation.setType(typeName, imaginary);
  annotation.text = text;
  annotation.clearTextDimensions();
  // The curve fills in the annotation from the values and stores it. The local object is then used
  // to find the stored entry, so both must still compare equal.
  curve.annotationPermanentFromAction(imaginary, xAxis.flagLogarithmic, annotation, values, legend);
  std::vector<wxAnnotation>& list = imaginary ? curve.imagAnnotations : curve.realAnnotations;
  // Searched from the end, so that among equal entries the one added last is found. The steps
  // below work on the stored entry, because changes to the local object would not reach the curve.
  const auto stored = std::find(list.rbegin(), list.rend(), annotation);
  if (annotation.type == singlePlotWidgetAnnotations::annotation_none || stored == list.rend()) {
    viewerConfiguration.logger.warnMsg("Failed to create annotation.");
    return false;
  }
  createOrUpdatePostProcessCurveForAnnotation(curve, *stored, imaginary);
  stored->flagHighlighted = highlighted;
  annotationsMustBeRedrawn();
  // The count already includes the new entry, so this activates the window when the plot gets its
  // first annotation.
  if (getNumberOfAnnotations() == 1 && flagActiveWindow) setActiveWindow();
  return true;
}

void wxSinglePlotWidgetImpl::executeAddCurveAnnotationAction(wxZeruZarurereAction& action, bool highlighted) {
  // Expects section, curve name, annotation type and text in this order, with the values in
  // doubleArguments. With fewer strings the action stays unhandled and gets no reason.
  if (action.stringArguments.size() < 4) return;
  const std::string& section = action.stringArguments[0];
  const std::string& name = action.stringArguments[1];
  for (size_t i = 0; i < curves.size(); ++i) {
    if (!curves[i].checkIfPlotIsIdentical(section, name)) continue;
    // The first matching curve decides: the loop ends with it whether the annotation succeeds or
    // is refused.
    if (executeAddCurveAnnotation(static_cast<unsigned>(i), action.stringArguments[2], action.stringArguments[3],
                                  highlighted, action.doubleArguments)) {
      action.handled = true;
    } else {
      refuseCurveAnnotation(action, static_cast<unsigned>(i));
    }
    return;
  }
  // Another plot window of the page may show the curve and say more.
  if (action.failureReason.empty())
    action.failureReason =
        "the plot \"" + plotName + "\" shows no curve \"" + name + "\" of the section \"" + section + "\"";
}

// Replaces an existing reason on purpose: a plot that shows the curve knows more than one that
// merely lacks it, whose message is written only into an empty reason.
void wxSinglePlotWidgetImpl::refuseCurveAnnotation(wxZeruZarurereAction& action, unsigned curve) {
  action.failureReason = "the curve \"" + curves[curve].curveDescription.getName() + "\" of the plot \"" + plotName +
                         "\" has no value at a place the annotation names";
}

void wxSinglePlotWidgetImpl::executeAddCurveAnnotationActionByIdAndIndex(wxZeruZarurereAction& action,
                                                                         bool highlighted) {
  // Here the curve is given by two integers, so the strings hold just type and text, at positions
  // 0 and 1 instead of 2 and 3.
  if (action.intArguments.size() < 2 || action.stringArguments.size() < 2) return;
  const long long sectionId = action.intArguments[0];
  const long long index = action.intArguments[1];
  // Must precede the casts: as an unsigned value, -1 would become a huge number instead of being
  // refused.
  if (sectionId < 0 || index < 0) return;
  unsigned curve = 0;
  if (!findCurveIndexByIdAndIndex(static_cast<unsigned>(sectionId), static_cast<unsigned>(index), curve)) {
    if (action.failureReason.empty())
      action.failureReason = "the plot \"" + plotName + "\" shows no curve " + std::to_string(index) +
                             " of the section with the identifier " + std::to_string(sectionId);
    return;
  }
  if (executeAddCurveAnnotation(curve, action.stringArguments[0], action.stringArguments[1], highlighted,
                                action.doubleArguments))
    action.handled = true;
  else
    refuseCurveAnnotation(action, curve);
}

void wxSinglePlotWidgetImpl::executeClearCurveAnnotationsAction(wxZeruZarurereAction& action) {
  if (action.stringArguments.size() < 2) return;
  for (wxSinglePlotWidgetData& curve : curves) {
    if (!curve.checkIfPlotIsIdentical(action.stringArguments[0], action.stringArguments[1])) continue;
    // Removes permanent annotations as well, but only from the first matching curve, and redraws
    // only if something was removed.
    if (curve.clearAnnotations(true)) annotationsMustBeRedrawn();
    return;
  }
}

// ---- counts

int wxSinglePlotWidgetImpl::getNumberOfAnnotations() const {
  // Counts stored annotations alone; a label still held by a ruler or a running tool is not
  // included.
  size_t n = y1Annotations.size() + y2Annotations.size();
  for (const wxSinglePlotWidgetData& curve : curves) n += curve.getNumberOfAnnotations();
  return static_cast<int>(n);
}

int wxSinglePlotWidgetImpl::getNumberOfPendingAnnotations() const {
  size_t n = 0;
  for (const wxSinglePlotWidgetData& curve : curves) n += curve.getNumberOfPendingAnnotations();
  for (const auto* list : {&y1Annotations, &y2Annotations}) {
    n += static_cast<size_t>(
        std::count_if(list->begin(), list->end(), [](const wxAnnotation& a) { return !a.flagPermanent; }));
  }
  return static_cast<int>(n);
}

// ---- the text dialog's result

void wxSinglePlotWidgetImpl::applyAnnotationDialogChanges() {
  // Does its work on the target set when the dialog was opened, and forgets that target at the end
  // whether or not the dialog was confirmed.
  const oxDialogBoxes::cAnnotationDialogData& data = annotationDialogData;
  if (data.flagConfirmed) {
    if (editedAnnotation != nullptr) {
      wxAnnotation& annotation = *editedAnnotation;
      annotation.text = data.text;
      // The measured size belongs to the old text and must be dropped with it.
      annotation.clearTextDimensions();
      const bool wasPermanent = annotation.flagPermanent;
      annotation.flagPermanent = data.flagChecked;
      // Only the change from pending to permanent moves a record; one that was permanent before is
      // edited in place.
      const bool madePermanent = !wasPermanent && annotation.flagPermanent;
      // A text annotation needs no more than its new text and flag. It may also be the local
      // object of addAnnotation, for which currentAnnotationSource still describes some earlier
      // mouse hit.
      if (annotation.type != singlePlotWidgetAnnotations::annotation_text) {
        if (currentAnnotationSource == annotation_source_fixed_ruler ||
            currentAnnotationSource == annotation_source_mouse_ruler) {
          if (madePermanent) {
            // The flag is already set at this point, so the copy in the plot's list is permanent,
            // and the ruler's own label is then marked unused.
            y1Annotations.push_back(annotation);
            annotation.type = singlePlotWidgetAnnotations::annotation_none;
          }
        } else if (currentAnnotationSource == annotation_source_curve &&
                   currentAnnotationCurve < curves.size()) {
          wxSinglePlotWidgetData& curve = curves[currentAnnotationCurve];
          // A negative choiceIndex means the dialog offered no schemes. The scheme is changed
          // before the copy below is taken, so the permanent annotation carries the new one.
          const bool schemeChanged =
              data.choiceIndex >= 0 && annotation.changeInterpolationScheme(static_cast<unsigned>(data.choiceIndex));
          if (schemeChanged)
            createOrUpdatePostProcessCurveForAnnotation(curve, annotation, flagCurrentAnnotationImaginary);
          if (madePermanent) {
            // The copy is needed because removeAnnotation deletes the record that annotation
            // refers to. From there on neither the reference nor editedAnnotation may be used.
            const wxAnnotation copy = annotation;
            curve.removeAnnotation(currentAnnotationIndex);
            curve.annotatePermanent(flagCurrentAnnotationImaginary, copy);
          }
        }
      }
      if (flagActiveWindow) setActiveWindow();
      plotBuffer.setAddedCurve();
    } else if (editedAxisLabel >= plot_axis_x && editedAxisLabel <= plot_axis_y2) {
      const std::string text = data.text;
      if (editedAxisLabel == plot_axis_x) {
        // A label typed by the user is no longer an automatic one. The same holds for the other
        // axes below, and the two labels not edited are passed on unchanged.
        flagAutoXAxisLabel = false;
        editAxisLabel(text, y1AxisLabel, y2AxisLabel);
      } else if (editedAxisLabel == plot_axis_y1) {
        flagAutoY1AxisLabel = false;
        editAxisLabel(xAxisLabel, text, y2AxisLabel);
      } else {
        flagAutoY2AxisLabel = false;
        editAxisLabel(xAxisLabel, y1AxisLabel, text);
      }
      // A new axis label needs the axes drawn again, whereas an annotation gets by with
      // setAddedCurve.
      plotBuffer.setCompleteBufferAxesRedrawRequired();
    }
    eventuallyRedraw(false, true);
  }
  editedAnnotation = nullptr;
  editedAxisLabel = -1;
}

// ---- drawing

void wxSinglePlotWidgetImpl::selectAnnotationFont(gtkOxMemoryDrawContextInverted& dc) const {
  // The ascent is read after the font is set, since it depends on it, and is kept in the context
  // for placing the texts.
  dc.setDcFont(viewerConfiguration.annotationFont);
  int ascent = 0;
  dc.getDcTextAscentHeight(ascent);
  dc.setTextAscent(ascent);
}

void wxSinglePlotWidgetImpl::drawAllAnnotations(gtkOxMemoryDrawContextInverted& dc, int halfWidth) {
  selectAnnotationFont(dc);
  dc.setDcBrush(viewerConfiguration.getBackgroundColor());
  dc.textColour = viewerConfiguration.getAxisColor();
  // The ruler slots use the numbers of the hit tests, 0 for the fixed and 1 for the mouse ruler; a
  // changed number would have to change in both places.
  for (wxSinglePlotWidgetData& curve : curves) curve.drawAnnotations(dc, postProcessSection, halfWidth, columnBuffer);
  if (fixedRuler.flagActive) {
    for (wxSinglePlotWidgetData& curve : curves) curve.drawRulerAnnotations(dc, rulerLabelSlot(0), columnBuffer);
  }
  if (mouseRuler.flagActive) {
    for (wxSinglePlotWidgetData& curve : curves) curve.drawRulerAnnotations(dc, rulerLabelSlot(1), columnBuffer);
  }
  // The background brush was set for the labels; it is taken back so that shapes drawn later are
  // not filled with it.
  dc.setDcBrushTransparent();
}

void wxSinglePlotWidgetImpl::drawHighLightedAnnotations(gtkOxMemoryDrawContextInverted& dc, int halfWidth) {
  selectAnnotationFont(dc);
  dc.setDcBrush(viewerConfiguration.getBackgroundColor());
  for (wxSinglePlotWidgetData& curve : curves) {
    curve.drawHighLightedAnnotations(dc, postProcessSection, halfWidth, columnBuffer);
  }
  if (fixedRuler.flagActive) {
    for (wxSinglePlotWidgetData& curve : curves)
      curve.drawHighlightedRulerAnnotations(dc, rulerLabelSlot(0), columnBuffer);
  }
  if (mouseRuler.flagActive) {
    for (wxSinglePlotWidgetData& curve : curves)
      curve.drawHighlightedRulerAnnotations(dc, rulerLabelSlot(1), columnBuffer);
  }
  dc.setDcBrushTransparent();
}

void wxSinglePlotWidgetImpl::drawGlobalAnnotations(gtkOxMemoryDrawContextInverted& dc) {
  selectAnnotationFont(dc);
  dc.setDcBrush(viewerConfiguration.getBackgroundColor());
  dc.textColour = viewerConfiguration.getAxisColor();
  const auto drawList = [&](std::vector<wxAnnotation>& list, const wxSinglePlotWidgetAxis& yAxis) {
    if (list.empty()) return;
    wxPlotDrawer<double, double> drawer(dc, xAxis, yAxis, columnBuffer);
    oxDrawContext::cOxPen pen;
    pen.colour = viewerConfiguration.getForegroundColor();
    pen.width = 1;
    dc.setDcPen(pen);
    for (wxAnnotation& annotation : list) {
      // Highlighted entries are left to drawHighLightedGlobalAnnotations, so each annotation is
      // drawn by one of the two methods.
      if (!annotation.flagHighlighted) annotation.draw(dc, drawer);
    }
  };
  drawList(y1Annotations, y1Axis);
  drawList(y2Annotations, y2Axis);
}

void wxSinglePlotWidgetImpl::drawHighLightedGlobalAnnotations(gtkOxMemoryDrawContextInverted& dc) {
  selectAnnotationFont(dc);
  dc.setDcBrush(viewerConfiguration.getBackgroundColor());
  dc.textColour = viewerConfiguration.getAxisColor();
  oxDrawContext::cOxPen pen;
  // Without a highlight colour the pen keeps the foreground colour, and the highlight then shows
  // in the line's width and style.
  pen.colour = viewerConfiguration.useHighlightColor ? viewerConfiguration.getHighlightColor()
                                                     : viewerConfiguration.getForegroundColor();
  pen.width = 1;
  pen.extraWidth = static_cast<int>(viewerConfiguration.highlightLineWidthIncrease);
  pen.lineStyle = oxDrawContext::ox_line_style(1);
  dc.setDcPen(pen);
  const auto drawList = [&](std::vector<wxAnnotation>& list, const wxSinglePlotWidgetAxis& yAxis) {
    wxPlotDrawer<double, double> drawer(dc, xAxis, yAxis, columnBuffer);
    for (wxAnnotation& annotation : list) {
      if (annotation.flagHighlighted) annotation.draw(dc, drawer);
    }
  };
  drawList(y1Annotations, y1Axis);
  drawList(y2Annotations, y2Axis);
}

// Stored text sizes depend on the font, so all of them must go when it changes: those of the
// tool's annotation, the curves, the rulers and both plot lists.
void wxSinglePlotWidgetImpl::clearTextDimensionsForAnnotations() {
  toolTipAnnotation.clearTextDimensions();
  for (wxSinglePlotWidgetData& curve : curves) curve.clearTextDimensionsForAnnotations();
  for (wxSinglePlotWidgetRuler* ruler : {&fixedRuler, &mouseRuler}) {
    if (ruler->xLabel.type != singlePlotWidgetAnnotations::annotation_none) ruler->xLabel.clearTextDimensions();
  }
  for (auto* list : {&y1Annotations, &y2Annotations}) {
    for (wxAnnotation& annotation : *list) annotation.clearTextDimensions();
  }
}

void wxSinglePlotWidgetImpl::annotationsMustBeRedrawn() {
  // The buffer is marked before the redraw is requested, so that the redraw sees that its content
  // is out of date.
  plotBuffer.setAddedCurve();
  eventuallyRedraw(false, true);
}

void wxSinglePlotWidgetImpl::defineScaleFactorsForAnnotations(const wxSinglePlotWidgetData* curve, bool imaginary,
                                                              double& yFactor, std::string& yUnit, double& xFactor,
                                                              std::string& xUnit) const {
  // Leaves all four outputs untouched, so the caller has to set them to usable values beforehand.
  if (curve == nullptr || !viewerConfiguration.useScaleFactorsInAnnotations) return;
  const wxSinglePlotWidgetAxis& yAxis = imaginary ? *curve->imagYAxis : *curve->realYAxis;
  yFactor = yAxis.labelScaleFactor;
  yUnit = yAxis.unitPrefix;
  xFactor = xAxis.labelScaleFactor;
  xUnit = xAxis.unitPrefix;
}

// ---- menu commands

bool wxSinglePlotWidgetImpl::onAnnotationMenuImpl(int id) {
  // Returns true when the id belongs to annotations, even if there was nothing to do, and false to
  // leave it to others. This table links the entries that start a tool to their actions; a new
  // tool needs a line here and a case in annotationToolOfAction.
  static constexpr struct {
    int id;
    unsigned action;
  } annotationMenuTools[] = {
      {menu_annotate_text, cmd_add_text_annotation_to_plot},
      {menu_annotate_value, act_annotate_value},
      {menu_annotate_curve_name, act_annotate_curve_name},
      {menu_annotate_compare_same_curve, act_annotate_compare_same_curve},
      {menu_annotate_tangent_line, act_annotate_tangent_line},
      {menu_annotate_linear_interpolation, act_annotate_linear_interpolation},
      {menu_annotate_spline_interpolation, act_annotate_spline_interpolation},
      {menu_annotate_polynomial_interpolation, act_annotate_polynomial_interpolation},
      {menu_annotate_compare_curves, act_annotate_compare_curves},
      {menu_annotate_dx_curves, act_annotate_dx_curves},
      {menu_annotate_dy_curves, act_annotate_dy_curves},
      {menu_annotate_dx_same_curve, act_annotate_dx_same_curve},
      {menu_annotate_dy_same_curve, act_annotate_dy_same_curve}};
  for (const auto& tool : annotationMenuTools) {
    if (tool.id == id) {
      addAnnotation(tool.action, mouseX, mouseY, true);
      return true;
    }
  }
  switch (id) {
    case menu_make_annotations_permanent: makeAnnotationsPermanent(); return true;
    case menu_remove_annotations: clearAnnotations(true); return true;
    // Null means the annotation remembered from the last mouse hit.
    case menu_edit_annotation: editAnnotationText(nullptr); return true;
    case menu_make_pending_annotations_permanent: cancelAnnotrationDrawing(); return true;
    default:
      break;
  }
  if (id != menu_remove_annotation && id != menu_make_annotation_permanent &&
      id != menu_highlight_annotation && id != menu_unhighlight_annotation)
    return false;
  unsigned axis = 0;
  bool discrete = false;
  wxAnnotation* annotation = getCurrentAnnotationPtr(axis, discrete);
  // The entry is ours but its annotation is gone, so it counts as handled without a redraw.
  if (annotation == nullptr) return true;
  const unsigned total = static_cast<unsigned>(y1Annotations.size() + y2Annotations.size());
  const auto removeFromPlot = [&] {
    // Uses the combined index of the hit test: with 3 entries in y1Annotations, index 4 removes
    // the entry at 1 of y2Annotations.
    if (currentAnnotationIndex < y1Annotations.size()) {
      y1Annotations.erase(y1Annotations.begin() + currentAnnotationIndex);
    } else if (currentAnnotationIndex < total) {
      y2Annotations.erase(y2Annotations.begin() + (currentAnnotationIndex - y1Annotations.size()));
    }
  };
  switch (id) {
    case menu_remove_annotation:
      if (currentAnnotationSource == annotation_source_fixed_ruler ||
          currentAnnotationSource == annotation_source_mouse_ruler) {
        // The label is part of the ruler and can only be emptied in place. In the other two cases
        // the entry leaves its list, and annotation must not be used afterwards.
        annotation->clear();
      } else if (currentAnnotationSource == annotation_source_plot) {
        removeFromPlot();
      } else if (currentAnnotationSource == annotation_source_curve) {
        // The curve index needs no test here, since getCurrentAnnotationPtr gives null for one out
        // of range.
        curves[currentAnnotationCurve].removeAnnotation(currentAnnotationIndex);
      }
      break;
    case menu_make_annotation_permanent:
      if (currentAnnotationSource == annotation_source_fixed_ruler ||
          currentAnnotationSource == annotation_source_mouse_ruler) {
        wxAnnotation copy = *annotation;
        copy.flagPermanent = true;
        y1Annotations.push_back(copy);
        // Still valid after the push_back, because annotation points into the ruler and not into
        // y1Annotations.
        annotation->type = singlePlotWidgetAnnotations::annotation_none;
      } else if (currentAnnotationSource == annotation_source_plot) {
        annotation->flagPermanent = true;
      } else if (currentAnnotationSource == annotation_source_curve) {
        // Copied before the removal, which deletes the record annotation points to;
        // annotatePermanent then stores the copy for the same part of the curve.
        const wxAnnotation copy = *annotation;
        wxSinglePlotWidgetData& curve = curves[currentAnnotationCurve];
        curve.removeAnnotation(currentAnnotationIndex);
        curve.annotatePermanent(flagCurrentAnnotationImaginary, copy);
      }
      if (flagActiveWindow) setActiveWindow();
      break;
    case menu_highlight_annotation: annotation->flagHighlighted = true; break;
    // Only menu_unhighlight_annotation gets here, because other ids were turned away above.
    default:
      annotation->flagHighlighted = false;
      break;
  }
  annotationsMustBeRedrawn();
  return true;
}
