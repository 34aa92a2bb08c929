/*
 * Turns mouse presses, releases and double clicks on a plot, and key presses on a page of plots,
 * into plot operations. A left press branches on mousePosition and either acts at once or stores a
 * scheduledOperation, for curves together with targetCurveIndex and flagTargetImaginaryPart, which
 * the release carries out. Zoom boxes and annotation moves share the zoomBox fields: the press
 * fills them and the release works from them. The right button uses the same scheduling when its
 * menu has to wait for the release. Event positions count y from the top, while mouseX and mouseY
 * hold it flipped, as height - y.
 */
#include <cmath>

#include "viewer/commands/wxZeruZarurereAction.h"
#include "viewer/commands/wxZeruZarurereActionNumbers.h"
#include "viewer/commands/wxZeruZarurereCommandNumbers.h"
#include "viewer/configuration/wxZeruZarurereConfiguration.h"
#include "viewer/plots/wxMultiPlotWidget.h"
#include "viewer/plots/wxSinglePlotWidgetImpl.h"
#include "viewer/plots/wxSinglePlotWidgetMenuIds.h"

using namespace zeruZarurereActionNumber;

using namespace singlePlotWidgetImpl;

namespace {

// The release ends these four operations by activating the window itself, so on_leftDown uses this
// test to leave the activation to it.
bool singlePlotKeysIsSelectOperation(scheduled_operation_type op) {
  return op == scheduled_select_legend_entry || op == scheduled_unselect_legend_entry ||
         op == scheduled_select_curve || op == scheduled_unmark_curve;
}

}  // namespace

// ---- presses in the plot area and on the widget

bool wxSinglePlotWidgetImpl::pickedPartIsMarked(unsigned index, bool imaginary) const {
  // The index is not checked here, so callers pass one that getClosestCurveIndex has just
  // reported. Only the highlight flag counts; a curve whose selected flag is still set but whose
  // highlight is gone is treated as unmarked.
  const wxSinglePlotWidgetData& curve = curves[index];
  return imaginary ? curve.flagImagHighlighted : curve.flagRealHighlighted;
}

// Handles a press on the plot area, for the left button and, through on_rightDown, for the right
// one. An unmarked curve is highlighted immediately, while a change to an already marked one is
// only scheduled for the release. startZoomBox is written only to set it to true, so the caller
// must initialise it.
void wxSinglePlotWidgetImpl::handleLeftDownStandard(int x, int y, bool ctrl, bool shift, bool& startZoomBox) {
  (void)x, (void)y;
  rangeAnchorCurve = -1;
  unsigned index = 0;
  bool imaginary = false;
  // Shift skips the curve search, so a zoom box can be started even with the pointer right on a
  // curve.
  if (shift || !getClosestCurveIndex(index, imaginary)) {
    startZoomBox = true;
    return;
  }
  flagCurvePressed = 1;
  flagDragArmed = false;
  zoomBoxX0 = mouseX;
  zoomBoxY0 = mouseY;
  // A hit reported for the imaginary part of a curve that is not complex counts as a hit on its
  // real part, so the flags tested and set below belong to a part that exists.
  imaginary = imaginary && curves[index].checkCurveIsComplex();
  if (pickedPartIsMarked(index, imaginary)) {
    // Without ctrl the release reduces the marking to this curve alone; with ctrl it removes only
    // this curve's highlight. Until then other marked curves stay as they are, even if the pointer
    // moves.
    scheduledOperation = ctrl ? scheduled_unmark_curve : scheduled_select_curve;
    // The target is meaningful only together with one of the select or unmark operations;
    // on_leftDown resets the operation but not the target.
    targetCurveIndex = static_cast<int>(index);
    flagTargetImaginaryPart = imaginary;
    return;
  }
  // Without ctrl the new curve replaces the earlier highlighting, with ctrl it is added to it.
  // Clearing has to come before the flags are set, or it would wipe the new mark too.
  if (!ctrl) clearHighlightingAll(true, false);
  wxSinglePlotWidgetData& curve = curves[index];
  if (imaginary) {
    curve.flagImagSelected = curve.flagImagHighlighted = true;
  } else {
    curve.flagRealSelected = curve.flagRealHighlighted = true;
  }
  // The second argument tells the page whether the other highlights were dropped: true after a
  // plain press, false with ctrl.
  if (flagPageCallBacks) page.analogPlotVirtualCurveHighlighted(curve.curveDescription, !ctrl);
  plotBuffer.setAddedCurve();
  eventuallyRedraw(false, true);
}

// Starts a box of zero size at the press and leaves it pending until a release or a second press
// passes it to zoomToBox.
void wxSinglePlotWidgetImpl::startZoomBoxAt(int x, int y, bool ctrl) {
  int width = 0, height = 0;
  getWidgetSize(width, height);
  // If the release finds that the box gave no zoom, this operation makes it clear the
  // highlighting, so a plain click on empty plot area deselects.
  scheduledOperation = scheduled_clear_highlighting;
  rangeAnchorCurve = -1;
  zoomBoxStyle = ctrl ? zoom_box_auto_inverted : zoom_box_auto;
  mouseX = zoomBoxX0 = zoomBoxX1 = x;
  // Flips y to count from the bottom: in a widget 400 high, a press at y 100 gives 300 for mouseY
  // and both box corners.
  mouseY = zoomBoxY0 = zoomBoxY1 = height - y;
  flagLegendMoving = false;
  flagZoomBoxPending = true;
}

// Handles a left press in stages: finish a pending zoom box, offer the press to a shown tool tip
// annotation, then act on the zone under the pointer. Each stage may end the press, so their order
// decides who gets it.
void wxSinglePlotWidgetImpl::on_leftDown(int x, int y) {
  followPointerToPress(x, y);
  bool left = false, right = false, ctrl = false, shift = false;
  getMouseStatus(left, right, ctrl, shift);
  moveBoxActive = false;
  flagCurvePressed = 0;
  // The release executes whatever is stored here and does not reset it, so each press must start
  // from none or an old operation would run again.
  scheduledOperation = scheduled_none;
  scheduledCount = 0;
  flagDragArmed = false;
  enableMouseAutoScroll(false, 0, 0);
  // A box still pending at a press means its release has not been processed; this press completes
  // it and does nothing else.
  if (flagZoomBoxPending) {
    zoomToBox();
    return;
  }
  // toolTipAnnotationPress returning true consumes the press. Otherwise the tool tip is hidden and
  // the press goes on to the plot beneath it.
  if (toolTipAnnotation.type != singlePlotWidgetAnnotations::annotation_none && mousePosition == mouse_position_plot) {
    if (toolTipAnnotationPress()) return;
    hideAutomaticToolTip();
    setActiveWindow();
  }
  bool startZoomBox = false;
  // While a ruler is being dragged, the zone under the pointer is ignored, so a press cannot hit a
  // button or start a zoom box; on_leftUp ends the drag.
  const bool rulerDrag = rulerStatus == ruler_status_move_fixed || rulerStatus == ruler_status_move_fixed_alone ||
                         rulerStatus == ruler_status_move_mouse;
  if (!rulerDrag) {
    switch (mousePosition) {
      case mouse_position_button_close: scheduledOperation = scheduled_close_plot; break;
      case mouse_position_button_clear:
        if (!curves.empty() && checkCurvesCanBeRemoved()) removeAllCurves();
        break;
      case mouse_position_button_maximize:
        if (flagPageCallBacks) page.analogPlotVirtualMaximizeWindow(this);
        return;
      case mouse_position_button_minimize:
        if (flagPageCallBacks) page.analogPlotVirtualMinimizeWindow(this);
        return;
      case mouse_position_button_legend:
        setActiveWindow();
        showLegend(true);
        // With this operation the release calls onMotionImpl with its fifth argument true, before
        // the ordinary motion update that ends every release.
        scheduledOperation = scheduled_button_handled;
        return;
      case mouse_position_button_unzoom: unzoom(true); break;
      case mouse_position_button_rulers_on:
      case mouse_position_button_rulers_off:
        activateRulersImpl(!flagRulersActive);
        scheduledOperation = scheduled_button_handled;
        break;
      default:
        // With rulers active, presses step through the states: the first turns mouse into fixed
        // and sets the fixed ruler at the pointer, the next turns fixed into both and sets the
        // mouse ruler there. Only in other states does the press reach leftDownByZone.
        if (flagRulersActive && rulerStatus == ruler_status_mouse) {
          rulerStatus = ruler_status_fixed;
          setFixedRuler(mouseX, mouseY, false);
        } else if (flagRulersActive && rulerStatus == ruler_status_fixed) {
          rulerStatus = ruler_status_both;
          activateRulersImpl(false);
          setMouseRuler(mouseX, mouseY, false);
          if (flagPageCallBacks) {
            page.analogPlotVirtualRulerWasSet(this, 1, mouseX, mouseY, rulerStatus, flagRulersActive);
          }
          if (flagActiveWindow) setActiveWindow();
        } else {
          leftDownByZone(x, y, ctrl, shift, startZoomBox);
        }
        break;
    }
  }
  // Done after the switch because startZoomBoxAt stores its own scheduledOperation, which must be
  // the last one written.
  if (startZoomBox) startZoomBoxAt(x, y, ctrl);
  if (!singlePlotKeysIsSelectOperation(scheduledOperation)) setActiveWindow();
}

// Handles presses in zones other than the buttons. Zones without a case of their own, such as the
// axes, start a zoom box.
void wxSinglePlotWidgetImpl::leftDownByZone(int x, int y, bool ctrl, bool shift, bool& startZoomBox) {
  int width = 0, height = 0;
  getCanvasSize(width, height);
  switch (mousePosition) {
    case mouse_position_legend_title: flagLegendMoving = true; break;
    case mouse_position_legend_close: showLegend(false); break;
    case mouse_position_legend:
      // Legend entries are selected by the legend's own handling.
      break;
    case mouse_position_legend_scroll_bar:
    case mouse_position_legend_horizontal_scroll_bar: {
      const bool moved = mousePosition == mouse_position_legend_scroll_bar
                             ? legend.scrollToPosition(mouseX, mouseY)
                             : legend.horizontalScrollToPosition(mouseX, mouseY);
      if (moved) {
        plotBuffer.setAddedCurve();
        eventuallyRedraw(false, true);
      }
      break;
    }
    case mouse_position_x_scroll_bar: {
      // Only the sign of n is used: it gives the direction, and 0 means that nothing is to be
      // scrolled.
      const int n = static_cast<int>(xAxis.clickScrollToPosition(mouseX));
      // A click moves by 70 percent of the span, so part of the old view stays visible. With width
      // 840 and axisPosition 40 the step is 0.7 * 800 = 560 pixels.
      const int step = static_cast<int>(0.7 * (width - y2Axis.axisPosition));
      if (n != 0) {
        const int s = n > 0 ? step : -step;
        // A logarithmic axis needs a factor, a linear one a difference. For s = 560, axisPosition
        // 40, logOffset 100 and valuePerPixel 0.002, the logarithmic result is 10 to the power 500
        // * 0.002 = 1, so 10; the linear one is 1.12.
        const double shift = xAxis.flagLogarithmic
                                 ? std::pow(10.0, (s + y2Axis.axisPosition - xAxis.logOffset) * xAxis.valuePerPixel)
                                 : s * xAxis.valuePerPixel;
        scrollXFactor(shift, true);
        syncAfterScrolling(true);
      }
      zoomBoxX0 = mouseX;
      zoomBoxY0 = mouseY;
      break;
    }
    case mouse_position_y1_scroll_bar:
    case mouse_position_y2_scroll_bar: {
      const bool first = mousePosition == mouse_position_y1_scroll_bar;
      wxSinglePlotWidgetYAxis& axis = first ? y1Axis : y2Axis;
      const int n = static_cast<int>(axis.clickScrollToPosition(mouseY));
      const int step = static_cast<int>(0.7 * (height - xAxis.axisPosition));
      if (n != 0) {
        if (first) {
          scrollY0(n > 0 ? step : -step, true);
        } else {
          scrollY1(n > 0 ? step : -step, true);
        }
      }
      zoomBoxX0 = mouseX;
      zoomBoxY0 = mouseY;
      break;
    }
    case mouse_position_plot: handleLeftDownStandard(x, y, ctrl, shift, startZoomBox); break;
    case mouse_position_curve_annotation:
    case mouse_position_fixed_ruler_annotation:
    case mouse_position_mouse_ruler_annotation:
    case mouse_position_plot_annotation: {
      // With shift a curve annotation does not catch the press: the zone is switched to the plot
      // and a zoom box starts there.
      if (shift && mousePosition == mouse_position_curve_annotation) {
        setMousePosition(this, mouse_position_plot);
        setPlotCursor(this, plot_cursor_crosshair, mouseRuler.rulerType);
        startZoomBox = true;
        break;
      }
      if (mousePosition == mouse_position_curve_annotation) {
        // currentAnnotationCurve was stored earlier and the curve list may have become shorter
        // since, so it is checked before use.
        if (currentAnnotationCurve >= curves.size()) break;
        curves[currentAnnotationCurve].getAnnotationBBox(currentAnnotationIndex, zoomBoxX0, zoomBoxY0, zoomBoxX1,
                                                         zoomBoxY1);
      } else {
        unsigned axis = 0;
        bool discrete = false;
        const singlePlotWidgetAnnotations::wxAnnotation* annotation = getCurrentAnnotationPtr(axis, discrete);
        if (annotation == nullptr) break;
        annotation->getBBox(zoomBoxX0, zoomBoxY0, zoomBoxX1, zoomBoxY1, xAxis, y1Axis);
      }
      // The box fields must already hold the annotation's bounds here, as the release derives the
      // shift from zoomBoxX0 and zoomBoxY0.
      enableMoveAnnotation(true);
      break;
    }
    default: startZoomBox = true; break;
  }
}

// Suspends a sliding window after user zooming, so that it does not immediately move the view away
// again. It does nothing for plots without a sliding window.
void wxSinglePlotWidgetImpl::endUserZoomForSlidingWindow() {
  if (!flagSlidingWindow) return;
  if (flagPageCallBacks) page.analogPlotVirtualSlidingWindowSetUserZoomAction(this, true);
  // Tested again because the page callback above receives this widget and may have switched the
  // sliding window off; then nothing is left to suspend.
  if (!flagSlidingWindow) return;
  flagSlidingWindowSuspended = true;
  flagSlidingWindowUserZoom = true;
  startSlidingWindowPause();
}

// Completes what the press began: first an annotation move, then the scheduled operation, or a
// ruler drag or zoom box if the operation is none of the listed ones. The pending flag is dropped
// only at the end, since the zoom branch and the motion update come before that.
void wxSinglePlotWidgetImpl::on_leftUp(int x, int y) {
  bool left = false, right = false, ctrl = false, shift = false;
  getMouseStatus(left, right, ctrl, shift);
  flagLegendMoving = false;
  if (moveBoxActive) {
    // The shift is the box corner now minus the corner at the start of the move, for example 120 -
    // 100 = 20 pixels to the right. A press without movement gives 0, 0 and leaves the annotation
    // untouched.
    const int dx = zoomBoxX0 - annotationMoveStartX, dy = zoomBoxY0 - annotationMoveStartY;
    unsigned axis = 0;
    bool discrete = false;
    singlePlotWidgetAnnotations::wxAnnotation* annotation = getCurrentAnnotationPtr(axis, discrete);
    if (annotation != nullptr && (dx != 0 || dy != 0)) {
      annotation->updateIntegerShift(dx, dy, xAxis, axis == 1 ? y2Axis : y1Axis);
      annotationsMustBeRedrawn();
    }
    enableMoveAnnotation(false);
  }
  int width = 0, height = 0;
  getWidgetSize(width, height);
  if (x < 0 || x > width || y < 0 || y > height) {
    if (viewerConfiguration.activateOnMouseEnter && flagPageCallBacks) page.analogPlotVirtualActivelySetActiveWindow();
    setMousePosition(this, mouse_position_none);
  }
  // The curve list can change between press and release, and the target may be negative, so both
  // ends are checked before the cast index is used.
  const bool validTarget = targetCurveIndex >= 0 && static_cast<size_t>(targetCurveIndex) < curves.size();
  const auto refreshAndActivate = [&] {
    plotBuffer.setAddedCurve();
    eventuallyRedraw(false, true);
    setActiveWindow();
  };
  switch (scheduledOperation) {
    case scheduled_close_plot: closeThisPlotImpl(); break;
    case scheduled_button_handled: onMotionImpl(x, y, left, right, true, ctrl); break;
    case scheduled_unselect_legend_entry:
    case scheduled_unmark_curve:
      if (validTarget) {
        wxSinglePlotWidgetData& curve = curves[static_cast<size_t>(targetCurveIndex)];
        // Checked again at the release, so the flags of the imaginary part are used only if the
        // curve is complex now.
        const bool imaginary = flagTargetImaginaryPart && curve.checkCurveIsComplex();
        bool& highlighted = imaginary ? curve.flagImagHighlighted : curve.flagRealHighlighted;
        bool& selected = imaginary ? curve.flagImagSelected : curve.flagRealSelected;
        highlighted = false;
        // Unselecting through the legend clears both flags, while unmarking in the plot clears the
        // highlight only.
        if (scheduledOperation == scheduled_unselect_legend_entry) selected = false;
        if (flagPageCallBacks) page.analogPlotVirtualCurveUnhighlighted(curve.curveDescription, false);
      }
      refreshAndActivate();
      break;
    case scheduled_select_legend_entry:
    case scheduled_select_curve:
      // All old marks go first, then the target is marked. With an invalid target the click still
      // clears the others.
      clearHighlightingAll(true, false);
      if (validTarget) {
        wxSinglePlotWidgetData& curve = curves[static_cast<size_t>(targetCurveIndex)];
        const bool imaginary = flagTargetImaginaryPart && curve.checkCurveIsComplex();
        if (imaginary) {
          curve.flagImagSelected = curve.flagImagHighlighted = true;
        } else {
          curve.flagRealSelected = curve.flagRealHighlighted = true;
        }
        if (flagPageCallBacks) page.analogPlotVirtualCurveHighlighted(curve.curveDescription, true);
      }
      refreshAndActivate();
      break;
    default:
      // A ruler drag ends by going back to its resting state: fixed if the fixed ruler was moved
      // alone, otherwise both.
      if (rulerStatus == ruler_status_move_fixed_alone) {
        rulerStatus = ruler_status_fixed;
        onMotionImpl(x, y, left, right, true, ctrl);
      } else if (rulerStatus == ruler_status_move_fixed || rulerStatus == ruler_status_move_mouse) {
        rulerStatus = ruler_status_both;
        onMotionImpl(x, y, left, right, true, ctrl);
      } else if (flagZoomBoxPending) {
        // Copied before zoomToBox runs, so the test after it still sees the operation that the
        // press stored.
        const scheduled_operation_type op = scheduledOperation;
        if (!zoomToBox() && op == scheduled_clear_highlighting) clearHighlightingAll(false, true);
      }
      break;
  }
  onMotionImpl(x, y, left, right, false, ctrl);
  flagZoomBoxPending = false;
  endUserZoomForSlidingWindow();
}

// Activates the curve under the pointer, or queues an editor for an axis label or annotation. It
// is ignored while a zoom box is pending, because the presses then belong to the box.
void wxSinglePlotWidgetImpl::on_doubleLeftDown(int x, int y) {
  if (flagZoomBoxPending) return;
  bool left = false, right = false, ctrl = false, shift = false;
  getMouseStatus(left, right, ctrl, shift);
  int width = 0, height = 0;
  getWidgetSize(width, height);
  // The largest unsigned value stands for no curve; it fails the index < curves.size() test at the
  // end, so no callback is made.
  unsigned index = ~0u;
  bool imaginary = false;
  switch (mousePosition) {
    case mouse_position_legend: index = legend.getCurveIndex(mouseX, mouseY, imaginary); break;
    case mouse_position_plot:
      if (toolTipAnnotationType != tooltip_annotation_none) {
        stopToolTipCounter(tooltip_annotation_none);
        setActiveWindow();
        return;
      }
      if (!getClosestCurveIndex(index, imaginary)) index = ~0u;
      break;
    case mouse_position_x_axis:
    case mouse_position_y1_axis:
    case mouse_position_y2_axis: {
      // The axis number is added to the first label id, and onMenuImpl subtracts it again: axis 2
      // is queued as menu_edit_x_axis_label + 2 and arrives at editAxisLabel as 2.
      unsigned axis = 0;
      // The dialog runs from the event queue, not inside the click.
      if (checkAxisLabelWasHit(x, y, axis))
        insertCommandEvent(singlePlotMenuId::menu_edit_x_axis_label + static_cast<long>(axis));
      return;
    }
    case mouse_position_curve_annotation:
    case mouse_position_fixed_ruler_annotation:
    case mouse_position_mouse_ruler_annotation:
    case mouse_position_plot_annotation: insertCommandEvent(editAnnotationEvent); return;
    default: return;
  }
  if (index < curves.size() && flagPageCallBacks) page.analogPlotVirtualCurveActivated(curves[index].curveDescription, !ctrl);
}

// Toggles automatic scrolling. It starts only from the plot area, but when running it can be
// stopped from any zone, provided this is the active window.
void wxSinglePlotWidgetImpl::on_middleDown(int x, int y) {
  followPointerToPress(x, y);
  int width = 0, height = 0;
  getWidgetSize(width, height);
  if (flagMouseAutoScroll) {
    if (flagActiveWindow) enableMouseAutoScroll(false, 0, 0);
  } else if (mousePosition == mouse_position_plot) {
    enableMouseAutoScroll(true, x, height - y);
  }
  setActiveWindow();
}

// Opens the menu at the press, except with customerSpecialization 1, where the press picks curves
// like a left press and the menu waits for on_rightUp.
void wxSinglePlotWidgetImpl::on_rightDown(int x, int y) {
  followPointerToPress(x, y);
  scheduledOperation = scheduled_none;
  if (viewerConfiguration.customerSpecialization != 1) {
    rightDownImpl(x, y);
    return;
  }
  bool left = false, right = false, ctrl = false, shift = false;
  getMouseStatus(left, right, ctrl, shift);
  int width = 0, height = 0;
  getWidgetSize(width, height);
  mouseX = x;
  mouseY = height - y;
  // Returning here leaves scheduledOperation at none, so the release after a press during a ruler
  // drag opens no menu. The range test relies on the move states being adjacent in the
  // enumeration.
  if (rulerStatus >= ruler_status_move_fixed && rulerStatus <= ruler_status_move_mouse) return;
  bool ignored = false;
  switch (mousePosition) {
    // The wish for a zoom box is discarded, since the right button does not open one in this mode.
    case mouse_position_plot: handleLeftDownStandard(x, y, ctrl, shift, ignored); break;
    case mouse_position_legend:
    case mouse_position_curve_annotation:
    case mouse_position_fixed_ruler_annotation:
    case mouse_position_mouse_ruler_annotation:
    case mouse_position_plot_annotation: break;
    default: return;
  }
  // Both values must be set after handleLeftDownStandard, which disarms dragging and may store a
  // select operation of its own.
  flagDragArmed = true;
  scheduledOperation = scheduled_right_button;
}

// Chooses the context menu for the zone, or starts a right-drag zoom with ctrl. It runs from the
// press or, for customerSpecialization 1, from the release.
void wxSinglePlotWidgetImpl::rightDownImpl(int x, int y) {
  bool left = false, right = false, ctrl = false, shift = false;
  getMouseStatus(left, right, ctrl, shift);
  setActiveWindow();
  flagLegendMoving = false;
  enableMouseAutoScroll(false, 0, 0);
  setZoomBoxStyle(zoom_box_auto);
  moveBoxActive = false;
  // Relies on the annotation zones being adjacent in the enumeration, from curve annotation to
  // plot annotation.
  const bool annotationZone = mousePosition >= mouse_position_curve_annotation &&
                              mousePosition <= mouse_position_plot_annotation;
  if (annotationZone && !shift) {
    unsigned axis = 0;
    bool discrete = false;
    if (const singlePlotWidgetAnnotations::wxAnnotation* annotation = getCurrentAnnotationPtr(axis, discrete)) {
      // The menu gets a copy, so it does not depend on the annotation staying in place while it is
      // open.
      const singlePlotWidgetAnnotations::wxAnnotation shown = *annotation;
      showAnnotationContextMenu(shown, x, y);
    }
    return;
  }
  if (annotationZone) {
    showMainContextMenu(x, y);
    return;
  }
  if (mousePosition != mouse_position_plot) return;
  int width = 0, height = 0;
  getWidgetSize(width, height);
  mouseX = x;
  mouseY = height - y;
  if (ctrl) {
    // With customerSpecialization 1 this code runs inside on_rightUp, which would end the drag in
    // the same call, so ctrl does nothing there.
    if (viewerConfiguration.customerSpecialization != 1) {
      flagRightDragZoom = true;
      setPlotCursor(this, plot_cursor_hand, mouseRuler.rulerType);
    }
    return;
  }
  // Curve menus come with the legend's context menu; until then every
  // right press in the plot area shows the main menu.
  showMainContextMenu(x, y);
}

// Runs a postponed menu first, then ends a right-drag zoom.
void wxSinglePlotWidgetImpl::on_rightUp(int x, int y) {
  if (scheduledOperation == scheduled_right_button) rightDownImpl(x, y);
  scheduledOperation = scheduled_none;
  if (flagRightDragZoom) {
    flagRightDragZoom = false;
    // The range reached by the drag is recorded as one view port at its end, not for each
    // movement. The second y range is included only if that axis is in use.
    if (y2Axis.flagUsed) {
      addViewPort(xAxis.minValue, xAxis.maxValue, y1Axis.minValue, y1Axis.maxValue, y2Axis.minValue,
                  y2Axis.maxValue);
    } else {
      addViewPort(xAxis.minValue, xAxis.maxValue, y1Axis.minValue, y1Axis.maxValue);
    }
    if (flagActiveWindow) setActiveWindow();
  }
  endUserZoomForSlidingWindow();
}

// Leaves the interactive modes together: rulers, zoom style, automatic scrolling, right-drag zoom,
// annotation move and tool tip. The dragged annotation gets no shift, because on_leftUp applies
// one only while moveBoxActive is set.
void wxSinglePlotWidgetImpl::escapePressedAction() {
  flagRightDragZoom = false;
  activateRulersImpl(false);
  setZoomBoxStyle(zoom_box_auto);
  enableMouseAutoScroll(false, 0, 0);
  if (moveBoxActive) {
    drawZoomBox();
    zoomBoxStyle = zoom_box_auto;
    moveBoxActive = false;
  }
  stopToolTipCounter(tooltip_annotation_none);
  setPlotCursor(this, plot_cursor_crosshair, mouseRuler.rulerType);
}

// ---- keys of a page

bool wxMultiPlotWidget::on_keyDown(oxSystemSettings::key_code_type code, const std::string& text) {
  // The pair -1, -1 tells activelySetActiveWindowImpl that the pointer is not over the page.
  int x = -1, y = -1;
  if (!checkMouseIsOverWidget(x, y)) x = y = -1;
  // An arrow key acts on a plot if one could be made active, otherwise it scrolls the page by one
  // unit in the same direction.
  const auto moveOrScroll = [&](zeruZarurereAction::act_type number, int sx, int sy) {
    if (activelySetActiveWindowImpl(x, y)) {
      wxZeruZarurereAction action(std::string(), number);
      postProcessPlotWidgetVirtualExecuteAction(action);
    } else {
      scrollDelta(sx, sy);
    }
  };
  int cw = 0, ch = 0, vw = 0, vh = 0;
  getWidgetClientSize(cw, ch);
  getWidgetVirtualSize(vw, vh);
  switch (static_cast<unsigned>(code)) {
    case oxSystemSettings::key_left:
      moveOrScroll(zeruZarurereCommandNumber::cmd_move_left, -1, 0);
      break;
    case oxSystemSettings::key_right:
      moveOrScroll(zeruZarurereCommandNumber::cmd_move_right, 1, 0);
      break;
    case oxSystemSettings::key_up:
      moveOrScroll(zeruZarurereCommandNumber::cmd_move_up, 0, -1);
      break;
    case oxSystemSettings::key_down:
      moveOrScroll(zeruZarurereCommandNumber::cmd_move_down, 0, 1);
      break;
    // The result is ignored here, so the zoom style action is sent even if no window was
    // activated.
    case oxSystemSettings::key_space: {
      activelySetActiveWindowImpl(x, y);
      wxZeruZarurereAction action(std::string(), act_next_zoom_box_style);
      postProcessPlotWidgetVirtualExecuteAction(action);
      break;
    }
    case oxSystemSettings::key_page_up: scrollAbsoluteDelta(0, -ch); break;
    case oxSystemSettings::key_page_down: scrollAbsoluteDelta(0, ch); break;
    // Moves by the whole virtual height, which is enough from any scroll position; page up and
    // down move by one visible height.
    case oxSystemSettings::key_home: scrollAbsoluteDelta(0, -vh); break;
    case oxSystemSettings::key_end: scrollAbsoluteDelta(0, vh); break;
    case oxSystemSettings::key_tab: scrollAbsoluteDelta(cw, 0); break;
    case oxSystemSettings::key_shift_tab: scrollAbsoluteDelta(-cw, 0); break;
    default: host.zeruZarurereVirtualOnKeyDown(code, text); break;
  }
  // The key is reported as handled even when it was only passed on to the host.
  return true;
}

bool wxMultiPlotWidget::on_keyUp(oxSystemSettings::key_code_type code, const std::string& text, bool flag) {
  return host.zeruZarurereVirtualOnKeyUp(code, text, flag);
}
