/*
 * Finds the annotation under the mouse and serves the actions that start from it: moving, the
 * context menu and its title. A hit is kept as source, curve, index and part rather than as a
 * pointer, and getCurrentAnnotationPtr turns that state back into a record when a command needs
 * it. The state describes the lists as they were at the hit, so adding or removing entries can
 * make the index point elsewhere until the next hit test. Where boxes overlap, the order of the
 * tests decides which annotation wins.
 */
#include <string>
#include <vector>

#include "viewer/configuration/wxZeruZarurereConfiguration.h"
#include "viewer/plots/wxSinglePlotWidgetImpl.h"
#include "viewer/plots/wxSinglePlotWidgetMenuIds.h"

using namespace singlePlotWidgetImpl;
using singlePlotWidgetAnnotations::wxAnnotation;
using namespace singlePlotMenuId;
namespace menuType = ox3::oxMenuEntry;

// ---- hit tests

bool wxSinglePlotWidgetImpl::onMotionCheckIsOverAnnotation(int x, int y, int width, int height) {
  // Nothing is hit while an annotation is being moved, so the remembered one cannot change under
  // the move.
  if (moveBoxActive || !viewerConfiguration.annotationsMovable) return false;
  // A legend on the right takes the strip from its x0 on, so annotations are hit only to the left
  // of it.
  const int right = legend.legendType == wxSinglePlotWidgetLegend::legend_right ? legend.x0 : width;
  if (x < y2Axis.axisPosition || x > right || y > height) return false;
  const auto hit = [&](mouse_position_type zone) {
    setMousePosition(this, zone);
    // The source is the distance of the zone from mouse_position_curve_annotation, so a curve hit
    // gives 0. The annotation_source and mouse_position constants must therefore keep the same
    // order.
    currentAnnotationSource = static_cast<int>(zone) - static_cast<int>(mouse_position_curve_annotation);
    return true;
  };
  // Highlighted plot and curve annotations come first, then other plot annotations, the ruler
  // labels and last the other curve annotations.
  if (onMotionCheckIsOverGlobalAnnotation(x, y, true)) return hit(mouse_position_plot_annotation);
  if (onMotionCheckIsOverHighlightedCurveAnnotation(x, y)) return hit(mouse_position_curve_annotation);
  if (onMotionCheckIsOverGlobalAnnotation(x, y, false)) return hit(mouse_position_plot_annotation);
  if (mouseRuler.flagActive && mouseRuler.checkIsInAnnotationBBox(x, y)) {
    return hit(mouse_position_mouse_ruler_annotation);
  }
  if (fixedRuler.flagActive && fixedRuler.checkIsInAnnotationBBox(x, y)) {
    return hit(mouse_position_fixed_ruler_annotation);
  }
  // Placed after the other tests because the limit holds just for curve annotations without
  // highlight; the rest can also be hit below the x axis.
  if (y < xAxis.axisPosition) return false;
  if (onMotionCheckIsOverCurveAnnotation(x, y)) return hit(mouse_position_curve_annotation);
  return false;
}

bool wxSinglePlotWidgetImpl::onMotionCheckIsOverGlobalAnnotation(int x, int y, bool highlighted) {
  // Starts one past the combined index and walks both lists backwards, so the entry added last to
  // a list wins. With 3 entries in y1Annotations and 2 in y2Annotations, the first one tested is
  // y2Annotations[1] with index 4 and the last y1Annotations[0] with index 0. The index is lowered
  // before the highlight test so that skipped entries count too.
  currentAnnotationIndex = static_cast<unsigned>(y1Annotations.size() + y2Annotations.size());
  // Plot annotations are hit-tested against the first y axis, whichever
  // list holds them.
  for (const auto* list : {&y2Annotations, &y1Annotations}) {
    for (auto it = list->rbegin(); it != list->rend(); ++it) {
      --currentAnnotationIndex;
      if (it->flagHighlighted != highlighted) continue;
      if (it->checkIsInBBox(x, y, xAxis, y1Axis)) {
        setMousePosition(this, mouse_position_plot_annotation);
        currentAnnotationSource = annotation_source_plot;
        return true;
      }
    }
  }
  return false;
}

bool wxSinglePlotWidgetImpl::onMotionCheckIsOverCurveAnnotation(int x, int y) {
  return onMotionCheckIsOverCurveAnnotation(x, y, false);
}

bool wxSinglePlotWidgetImpl::onMotionCheckIsOverHighlightedCurveAnnotation(int x, int y) {
  return onMotionCheckIsOverCurveAnnotation(x, y, true);
}

// Asks inPart for the curves from last to first, the real part before the imaginary one.
// currentAnnotationCurve is written before each test, so after a miss it no longer belongs to the
// other remembered values; use the state only after a true result.
template <class InPart>
bool wxSinglePlotWidgetImpl::findCurveAnnotationUnderMouse(InPart&& inPart) {
  for (size_t i = curves.size(); i-- > 0;) {
    currentAnnotationCurve = static_cast<unsigned>(i);
    const wxSinglePlotWidgetData& curve = curves[i];
    unsigned index = 0;
    bool imaginary = false;
    if (inPart(curve, false, index)) {
      imaginary = false;
    } else if (inPart(curve, true, index)) {
      imaginary = true;
    } else {
      continue;
    }
    // getAnnotationPtr later gets this index without the part, so the index inPart writes must
    // identify the entry on its own.
    currentAnnotationIndex = index;
    flagCurrentAnnotationImaginary = imaginary;
    flagCurrentAnnotationDigital = curve.checkCurveIsDigital();
    setMousePosition(this, mouse_position_curve_annotation);
    currentAnnotationSource = annotation_source_curve;
    return true;
  }
  return false;
}

bool wxSinglePlotWidgetImpl::onMotionCheckIsOverCurveAnnotation(int x, int y, bool highlighted) {
  // Rulers are numbered as in the drawing code, 0 fixed and 1 mouse. A hit on a curve's value
  // label at a ruler counts as a curve annotation, unlike a hit on the ruler's own x label.
  if (mouseRuler.flagActive && onMotionCheckIsOverRulerAnnotation(x, y, 1, highlighted)) return true;
  if (fixedRuler.flagActive && onMotionCheckIsOverRulerAnnotation(x, y, 0, highlighted)) return true;
  return findCurveAnnotationUnderMouse([&](const wxSinglePlotWidgetData& curve, bool imaginary, unsigned& index) {
    if (imaginary)
      return highlighted ? curve.checkIsInHighLightedImagAnnotationBBox(x, y, index)
                         : curve.checkIsInImagAnnotationBBox(x, y, index);
    return highlighted ? curve.checkIsInHighLightedRealAnnotationBBox(x, y, index)
                       : curve.checkIsInRealAnnotationBBox(x, y, index);
  });
}

bool wxSinglePlotWidgetImpl::onMotionCheckIsOverRulerAnnotation(int x, int y, unsigned ruler, bool highlighted) {
  return findCurveAnnotationUnderMouse([&](const wxSinglePlotWidgetData& curve, bool imaginary, unsigned& index) {
    // Ruler labels follow the highlight of their curve part, so that flag is compared and not one
    // of the annotation.
    if (imaginary)
      return curve.flagImagHighlighted == highlighted && curve.checkIsInImagRulerAnnotationBBox(x, y, ruler, index);
    return curve.flagRealHighlighted == highlighted && curve.checkIsInRealRulerAnnotationBBox(x, y, ruler, index);
  });
}

// Both outputs are reset first and filled only for a curve source; axisIndex 1 stands for the
// second y axis. Null means the remembered place no longer exists. The pointer leads into a list
// and holds only until that list changes.
wxAnnotation* wxSinglePlotWidgetImpl::getCurrentAnnotationPtr(unsigned& axisIndex, bool& discrete) {
  axisIndex = 0;
  discrete = false;
  switch (currentAnnotationSource) {
    case annotation_source_curve: {
      if (currentAnnotationCurve >= curves.size()) return nullptr;
      wxSinglePlotWidgetData& curve = curves[currentAnnotationCurve];
      discrete = curve.checkIsDiscreteCurve();
      const wxSinglePlotWidgetAxis* axis = flagCurrentAnnotationImaginary ? curve.imagYAxis : curve.realYAxis;
      axisIndex = axis == &y2Axis ? 1u : 0u;
      return curve.getAnnotationPtr(currentAnnotationIndex);
    }
    case annotation_source_fixed_ruler: return &fixedRuler.xLabel;
    case annotation_source_mouse_ruler: return &mouseRuler.xLabel;
    case annotation_source_plot:
      if (currentAnnotationIndex < y1Annotations.size()) return &y1Annotations[currentAnnotationIndex];
      if (currentAnnotationIndex - y1Annotations.size() < y2Annotations.size()) {
        return &y2Annotations[currentAnnotationIndex - y1Annotations.size()];
      }
      return nullptr;
    default:
      return nullptr;
  }
}

// ---- moving

void wxSinglePlotWidgetImpl::enableMoveAnnotation(bool on) {
  if (on) {
    // A box without width or height gives nothing to move, and a second start would overwrite the
    // starting corner.
    if (moveBoxActive || zoomBoxX0 == zoomBoxX1 || zoomBoxY0 == zoomBoxY1) return;
    moveBoxActive = true;
    annotationMoveStartX = zoomBoxX0;
    annotationMoveStartY = zoomBoxY0;
    zoomBoxStyle = zoom_box_in;
    drawZoomBox();
  } else if (moveBoxActive) {
    // The box is drawn once more while the style still is the one it was started with; only then
    // does the style go back.
    drawZoomBox();
    zoomBoxStyle = zoom_box_auto;
    moveBoxActive = false;
  }
}

// ---- context menu

std::string wxSinglePlotWidgetImpl::annotationContextMenuTitle(const std::string& text) {
  // Cuts at the first line break and at 30 characters, and marks each cut with " ...". A line of
  // 35 characters gives 30 plus the mark, "ab\ncd" gives "ab ...", and a single line of exactly 30
  // stays whole.
  const size_t lineEnd = text.find('\n');
  if (lineEnd != std::string::npos) {
    const std::string first = text.substr(0, lineEnd);
    return (first.size() <= 30 ? first : first.substr(0, 30)) + " ...";
  }
  return text.size() <= 30 ? text : text.substr(0, 30) + " ...";
}

void wxSinglePlotWidgetImpl::showAnnotationContextMenu(const wxAnnotation& annotation, int x, int y) {
  ox3::cOxMenuEntry menu(annotationContextMenuTitle(annotation.text));
  unsigned axis = 0;
  bool discrete = false;
  // Called for discrete alone: editAnnotationText later reads flagCurrentAnnotationDigital to
  // choose between logic texts and numbers.
  getCurrentAnnotationPtr(axis, discrete);
  flagCurrentAnnotationDigital = discrete;
  menu.pushItem(menu_edit_annotation, "Edit Annotation");
  menu.pushItem(menu_remove_annotation, "Remove Annotation");
  menu.pushItem(menu_make_annotation_permanent, "Make Annotation Permanent",
                !annotation.flagPermanent);
  // The check mark shows the present state while the id carries the opposite action, so choosing
  // the entry toggles the highlight.
  if (annotation.flagHighlighted) {
    menu.items.emplace_back(menu_unhighlight_annotation, menuType::check_item,
                            "Highlight Annotation", true, true, 0);
  } else {
    menu.items.emplace_back(menu_highlight_annotation, menuType::check_item, "Highlight Annotation",
                            false, true, 0);
  }
  showPopupMenu(menu, x, y);
}
