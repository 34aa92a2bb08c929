/*
 * Turns pointer events on a plot into a zone under the pointer, a pointer shape and the drag or
 * hover action that fits. Each motion first stores mouseX and mouseY, with y counted upwards from
 * the widget's bottom, and then goes to auto-scroll, right-drag zoom, left drag, right drag or
 * hover. Hovering sets mousePosition and may arm a ruler grab in rulerStatus; a later left drag
 * reads both to decide what it moves. State therefore has to be current before a press is
 * interpreted, which followPointerToPress provides.
 */
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "viewer/configuration/wxZeruZarurereConfiguration.h"
#include "viewer/plots/wxSinglePlotWidgetImpl.h"

using namespace singlePlotWidgetImpl;
using namespace singlePlotWidgetRuler;

namespace {

// The framework's pointer kinds for the plot's shapes. Those without a
// name there: 1, 5 and 6 show the default pointer, 4 the horizontal
// double arrow and 10 the crosshair, kept apart from the named ones as the
// framework applies only a kind that differs from the current one.
constexpr unsigned kPointerPlain = 1;
constexpr unsigned kPointerCrossRuler = 4;
constexpr unsigned kPointerReserved5 = 5;
constexpr unsigned kPointerReserved6 = 6;
constexpr unsigned kPointerCrossOnWhite = 10;

// The pointer that shows the way a ruler of the type moves.
unsigned rulerPointerKind(unsigned rulerType) {
  if (rulerType == ruler_cross) return kPointerCrossRuler;
  if (rulerType == ruler_horizontal || rulerType == ruler_horizontal_line) return oxSystemSettings::cursor_size_ns;
  // Every remaining type, ruler_none included, ends here, since a vertical ruler line moves along
  // x.
  return oxSystemSettings::cursor_size_we;
}

// The hover label of a button zone; empty for zones without one.
std::string plotMouseZoneLabel(mouse_position_type position, bool graph) {
  switch (position) {
    case mouse_position_legend_close: return "Close Legend";
    case mouse_position_legend_title: return "Move Legend";
    case mouse_position_button_close: return graph ? "Clear And Close Graph" : "Clear And Close Plot";
    case mouse_position_button_clear: return graph ? "Clear Graph" : "Clear Plot";
    case mouse_position_button_maximize: return "Maximize";
    case mouse_position_button_minimize: return "Minimize";
    case mouse_position_button_legend: return "Show Legend";
    case mouse_position_button_unzoom: return "Unzoom";
    case mouse_position_button_rulers_on: return "Activate Cursor Mode";
    case mouse_position_button_rulers_off: return "Disable Cursor Mode";
    default: return std::string();
  }
}

// Covers the bars of the three axes. The legend's two scroll bars are zones of their own and stay
// out of refreshScrollBarsUnderPointer.
bool plotMouseOnScrollBar(mouse_position_type p) {
  return p == mouse_position_x_scroll_bar || p == mouse_position_y1_scroll_bar || p == mouse_position_y2_scroll_bar;
}

}  // namespace

// ---- cPlotWidgetCommon

void cPlotWidgetCommon::setMousePosition(gtkOxWidget* widget, mouse_position_type position) {
  // The zone is stored even without a widget; the return below skips just the tool tip.
  mousePosition = position;
  if (widget == nullptr) return;
  // A zone without a label removes the text: a text kept would come back
  // wherever the pointer rests next, far from the button it names.
  widget->setToolTipText(plotMouseZoneLabel(position, viewerConfiguration.useGraphInsteadOfPlot));
}

// Lets the computing overload find a button and stores the outcome. A miss stores the plot zone
// whatever the overload left in position, so after false the caller still has to tell plot and
// axes apart, as hoverMotion does with axisZoneUnderPointer.
bool cPlotWidgetCommon::adaptMousePositionFromButtonBar(gtkOxWidget* widget, int x, int y, int width, int height) {
  mouse_position_type position = mouse_position_plot;
  const bool hit = adaptMousePositionFromButtonBar(x, y, width, height, position);
  setMousePosition(widget, hit ? position : mouse_position_plot);
  return hit;
}

void cPlotWidgetCommon::setPlotCursor(gtkOxWidget* widget, cursor_type cursor, unsigned rulerType) {
  // plotCursor remembers the last shape asked for, so motions within one zone make no framework
  // call.
  if (widget == nullptr || cursor == plotCursor) return;
  plotCursor = cursor;
  using namespace oxSystemSettings;
  unsigned kind = cursor_arrow;
  switch (cursor) {
    case plot_cursor_arrow: kind = kPointerPlain; break;
    case plot_cursor_crosshair:
      kind = viewerConfiguration.lastWhiteBackground ? kPointerCrossOnWhite : cursor_cross;
      break;
    case plot_cursor_ruler: kind = rulerPointerKind(rulerType); break;
    case plot_cursor_ruler_x:
    case plot_cursor_scroll_x: kind = cursor_size_we; break;
    case plot_cursor_ruler_y:
    case plot_cursor_scroll_y: kind = cursor_size_ns; break;
    case plot_cursor_hand: kind = cursor_hand; break;
    case plot_cursor_reserved_9: kind = kPointerReserved5; break;
    case plot_cursor_reserved_10: kind = kPointerReserved6; break;
    case plot_cursor_pencil: kind = cursor_pencil; break;
    default: return;
  }
  widget->setEnabledWidgetCursor(static_cast<oxSystemSettings::cursor_type>(kind));
}

// ---- the plot

std::string wxSinglePlotWidgetImpl::cursorPositionText(double x, double y1, double y2, bool secondAxis) {
  // Without a second axis, 1.5 and 2 give "x = 1.5 y = 2"; with one whose value is 30, "x = 1.5 y1
  // = 2 y2 = 30".
  std::ostringstream text;
  text << "x = " << x;
  if (secondAxis) {
    text << " y1 = " << y1 << " y2 = " << y2;
  } else {
    text << " y = " << y1;
  }
  return text.str();
}

// With a legend on the right the canvas ends at the legend's left edge, so pointer limits built on
// this width leave the legend's strip out.
int wxSinglePlotWidgetImpl::mouseAreaWidth() const {
  int width = 0, height = 0;
  getCanvasSize(width, height);
  return width;
}

void wxSinglePlotWidgetImpl::on_motion(int x, int y) {
  int width = 0, height = 0;
  getWidgetSize(width, height);
  // mouseY holds the flipped value, so y is flipped before it is compared. An event at the pixel
  // already handled is dropped and does not restart the tool tip delay.
  if (x == mouseX && height - y == mouseY) return;
  bool left = false, right = false, ctrl = false, shift = false;
  getMouseStatus(left, right, ctrl, shift);
  onMotionImpl(x, y, left, right, true, ctrl);
}

// Brings zone and ruler state up to the pixel of a press. Both buttons are passed as released so
// that the motion ends in hoverMotion instead of a drag, unless auto-scroll or a right-drag zoom
// is running.
void wxSinglePlotWidgetImpl::followPointerToPress(int x, int y) {
  int width = 0, height = 0;
  getWidgetSize(width, height);
  // An unmoved pointer needs no update unless its zone is unknown, as on_leave makes it.
  if (mousePosition != mouse_position_none && x == mouseX && height - y == mouseY) return;
  bool left = false, right = false, ctrl = false, shift = false;
  getMouseStatus(left, right, ctrl, shift);
  onMotionImpl(x, y, false, false, true, ctrl);
}

// Repeats the motion handling at the pointer's present place, for a plot that changed beneath a
// resting pointer. Nothing happens when the pointer is elsewhere.
void wxSinglePlotWidgetImpl::onMotionImpl(bool realMotion) {
  int x = 0, y = 0;
  if (!checkMouseIsOverWidget(x, y)) return;
  bool left = false, right = false, ctrl = false, shift = false;
  getMouseStatus(left, right, ctrl, shift);
  onMotionImpl(x, y, left, right, realMotion, ctrl);
}

void wxSinglePlotWidgetImpl::onMotionImpl(int x, int y, bool leftHeld, bool rightHeld, bool realMotion,
                                          bool ctrlHeld) {
  // A negative index means no target curve, and a motion of any kind drops the target.
  if (targetCurveIndex >= 0) targetCurveIndex = -1;
  // The old position must be read before it is overwritten, as dx and dy are steps since the last
  // handled motion. In a widget 300 high, going from y = 100 to y = 90 moves mouseY from 200 to
  // 210, so dy is +10 for an upward step.
  const int previousX = mouseX, previousY = mouseY;
  int widgetWidth = 0, height = 0;
  getWidgetSize(widgetWidth, height);
  const int width = mouseAreaWidth();
  mouseX = x;
  mouseY = height - y;
  const int dx = mouseX - previousX, dy = mouseY - previousY;
  restartMotionToolTip(realMotion);
  if (flagPageCallBacks) {
    page.analogPlotVirtualSetCursorPosition(cursorPositionText(
        xAxis.pixelToValue(mouseX), y1Axis.pixelToValue(mouseY), y2Axis.pixelToValue(mouseY), y2Axis.flagUsed));
  }
  if (flagMouseAutoScroll) {
    // Every path through the motion handling clears this flag. If one left it set,
    // registerOnMotionEvent would post no further replay.
    flagMotionEventQueued = false;
    return;
  }
  if (flagRightDragZoom) {
    rightDragZoomMotion(dx, dy);
    flagMotionEventQueued = false;
    return;
  }
  if (leftHeld) {
    leftDragMotion(dx, dy, width, height, ctrlHeld);
    return;
  }
  // A held right button that has not started a drag goes on to the hover handling, so zone and
  // pointer shape keep following.
  if (rightHeld && rightDragMotion()) return;
  hoverMotion(width, height);
}

// A real motion restarts the delay. A replay hides the tip and shows it again at once, because the
// content under the resting pointer may have changed; while an annotation serves as tool tip, a
// replay takes the delayed way too.
void wxSinglePlotWidgetImpl::restartMotionToolTip(bool realMotion) {
  if (realMotion || toolTipAnnotationType != tooltip_annotation_none) {
    startToolTipCounter();
  } else {
    hideToolTip();
    showToolTip();
  }
}

void wxSinglePlotWidgetImpl::rightDragZoomMotion(int dx, int dy) {
  const int plotLeft = y2Axis.axisPosition;
  if (dx != 0) {
    // On a linear axis this is a difference with reversed sign: 20 pixels to the right at 0.5 per
    // pixel give -10. On a logarithmic axis the exponent is linear in pixels, so the argument is
    // an absolute value instead, ten to the exponent found dx pixels before the plot's left edge.
    const double shift = xAxis.flagLogarithmic
                             ? std::pow(10.0, (plotLeft - dx - xAxis.logOffset) * xAxis.valuePerPixel)
                             : -dx * xAxis.valuePerPixel;
    scrollXFactor(shift, false);
    syncAfterScrolling(true);
  }
  scrollY(-dy, false);
}

bool wxSinglePlotWidgetImpl::pointerPassedDragDistance() const {
  const int d = static_cast<int>(viewerConfiguration.dragStartDistance);
  // The distance counts from the zoom box's first corner, which serves as the starting point, and
  // must be exceeded along x or y. With a distance of 4, a shift of 4 pixels is still a click and
  // 5 is a drag.
  return std::abs(mouseX - zoomBoxX0) > d || std::abs(mouseY - zoomBoxY0) > d;
}

void wxSinglePlotWidgetImpl::leftDragMotion(int dx, int dy, int width, int height, bool ctrlHeld) {
  // Must come first: it may start a drag operation and clear both box flags, and then neither the
  // move nor the stretch below may run.
  dragGrabbedItem(width, height, ctrlHeld);
  if (moveBoxActive) moveZoomBox(dx, dy, width, height);
  if (!flagZoomBoxPending) {
    flagMotionEventQueued = false;
    stopToolTip();
    return;
  }
  stretchZoomBox();
  flagMotionEventQueued = false;
}

// The order of the branches is a priority: a grabbed ruler, then the moving legend, then the
// scroll bars, and a curve drag last. At most one of them acts per motion.
void wxSinglePlotWidgetImpl::dragGrabbedItem(int width, int height, bool ctrlHeld) {
  const int plotLeft = y2Axis.axisPosition;
  if (rulerStatus == ruler_status_move_fixed || rulerStatus == ruler_status_move_fixed_alone) {
    // Outside the plot's width the ruler stays at its last place while the grab goes on, so the
    // drag resumes when the pointer comes back.
    if (plotLeft < mouseX && mouseX < width) setFixedRuler(mouseX, mouseY, true);
  } else if (rulerStatus == ruler_status_move_mouse) {
    if (plotLeft < mouseX && mouseX < width) setMouseRuler(mouseX, mouseY, true);
  } else if (flagLegendMoving) {
    // As y counts upwards, taking the button bar off the height keeps the legend's range below the
    // bar.
    if (legend.moveLegend(mouseX, mouseY, width, height - getButtonBarHeight())) {
      plotBuffer.setAddedCurve();
      eventuallyRedraw(false, true);
    }
  } else if (mousePosition == mouse_position_legend_scroll_bar) {
    if (legend.moveScrollBar(mouseX, mouseY)) {
      plotBuffer.setAddedCurve();
      eventuallyRedraw(false, true);
    }
  } else if (mousePosition == mouse_position_legend_horizontal_scroll_bar) {
    if (legend.moveHorizontalScrollBar(mouseX, mouseY)) {
      plotBuffer.setAddedCurve();
      eventuallyRedraw(false, true);
    }
  } else if (mousePosition == mouse_position_x_scroll_bar) {
    // The zoom box's first corner doubles as the last bar position. It is read and then
    // overwritten, so each motion scrolls by its own step and not by the whole way since the
    // press.
    const int p = zoomBoxX0;
    zoomBoxX0 = mouseX;
    zoomBoxY0 = mouseY;
    // Dividing by the ratio turns bar pixels into plot pixels: 5 pixels at a ratio of 0.25 scroll
    // by 20. The test keeps a zero ratio out of the division.
    if (xAxis.scrollBarRatio != 0.0) scrollDX((mouseX - p) / xAxis.scrollBarRatio, true);
  } else if (mousePosition == mouse_position_y1_scroll_bar || mousePosition == mouse_position_y2_scroll_bar) {
    const bool first = mousePosition == mouse_position_y1_scroll_bar;
    const wxSinglePlotWidgetYAxis& axis = first ? y1Axis : y2Axis;
    const int p = zoomBoxY0;
    zoomBoxX0 = mouseX;
    zoomBoxY0 = mouseY;
    if (axis.scrollBarRatio != 0.0) {
      // The y scrolling takes whole pixels, so the quotient is rounded: 5 pixels at a ratio of 0.3
      // are 16.67 and become 17.
      const int pixels = static_cast<int>(std::lround((mouseY - p) / axis.scrollBarRatio));
      if (first) {
        scrollY0(pixels, true);
      } else {
        scrollY1(pixels, true);
      }
    }
  } else if (flagCurvePressed == 1 && pointerPassedDragDistance()) {
    stopTimer(timerToolTip);
    if (toolTipAnnotationType == tooltip_annotation_none) stopToolTip();
    // Ctrl copies; otherwise the configured drag option decides.
    startDragOperation(mousePosition == mouse_position_legend, !ctrlHeld && viewerConfiguration.curveDragEnabled);
    // The drag operation replaces the box that the press began; with both flags off,
    // leftDragMotion returns before it stretches anything.
    flagZoomBoxPending = false;
    moveBoxActive = false;
  }
}

// Shifts the box without changing its size. The step is first cut at the borders and then dropped,
// for x and y separately, while the pointer is ahead of the box. The corners must be ordered, with
// X0 and Y0 the smaller ones.
void wxSinglePlotWidgetImpl::moveZoomBox(int dx, int dy, int width, int height) {
  const int plotLeft = y2Axis.axisPosition, xLine = xAxis.axisPosition;
  int sx = dx, sy = dy;
  // With the plot's left edge at 60 and the box at 65, a step of -10 is cut to -5.
  if (zoomBoxX0 + sx < plotLeft) sx = plotLeft - zoomBoxX0;
  if (zoomBoxX1 + sx > width) sx = width - zoomBoxX1;
  // A curve annotation may not go below the x axis line; other boxes may reach the widget's
  // bottom.
  const int floor = mousePosition == mouse_position_curve_annotation ? xLine : 0;
  if (zoomBoxY0 + sy < floor) sy = floor - zoomBoxY0;
  if (zoomBoxY1 + sy > height) sy = height - zoomBoxY1;
  // Once a border has stopped the box, the pointer can run on past it. On the way back the box
  // waits until the pointer is over it again: with its right edge at 400, steps to the left are
  // dropped while mouseX is above 397.
  if (sx < 0 && mouseX > zoomBoxX1 - 3) sx = 0;
  if (sx > 0 && mouseX < zoomBoxX0 + 3) sx = 0;
  if (sy < 0 && mouseY > zoomBoxY1 - 3) sy = 0;
  if (sy > 0 && mouseY < zoomBoxY0 + 3) sy = 0;
  zoomBoxX0 += sx, zoomBoxX1 += sx, zoomBoxY0 += sy, zoomBoxY1 += sy;
  drawZoomBox();
}

void wxSinglePlotWidgetImpl::stretchZoomBox() {
  // A mouse ruler that follows the pointer gives way to the box: it is switched off, the page is
  // told, and the curves lose its labels. A grabbed ruler has another status and is not affected.
  if (flagRulersActive && (rulerStatus == ruler_status_mouse || rulerStatus == ruler_status_fixed) &&
      mouseRuler.flagActive) {
    mouseRuler.disable();
    if (flagPageCallBacks) page.analogPlotVirtualRulerWasCleared(this, 1, rulerStatus, flagRulersActive);
    for (wxSinglePlotWidgetData& curve : curves) curve.clearRulerAnnotations(rulerLabelSlot(1));
  }
  // The first corner stays put and the second follows the pointer, so X1 may lie left of X0 and Y1
  // below Y0.
  zoomBoxX1 = mouseX;
  zoomBoxY1 = mouseY;
  drawZoomBox();
}

// True means that the motion was used up by a drag and must not reach the hover handling.
bool wxSinglePlotWidgetImpl::rightDragMotion() {
  stopToolTip();
  if (flagCurvePressed == 1 && pointerPassedDragDistance()) {
    stopTimer(timerToolTip);
    // The operation scheduled for this press is dropped, so a drag does not also trigger it.
    scheduledOperation = scheduled_none;
    // Even with no drag armed, the motion counts as used up once the distance is passed.
    if (flagDragArmed) startDragOperation(mousePosition == mouse_position_legend, false);
    flagZoomBoxPending = false;
    moveBoxActive = false;
    flagMotionEventQueued = false;
    return true;
  }
  return false;
}

void wxSinglePlotWidgetImpl::hoverMotion(int width, int height) {
  // This runs while mousePosition still holds the zone of the previous motion. The ruler grab is
  // then released and sought afresh at the new position, and buttons, legend and annotations are
  // tested before the axes because they lie on top.
  refreshScrollBarsUnderPointer();
  releaseRulerGrab();
  disableAutoLegend(false);
  const unsigned rulerType = mouseRuler.rulerType;
  if (hoverOverButtonsLegendOrAnnotation(width, height, rulerType)) return;
  cursor_type pointer = plot_cursor_crosshair;
  const mouse_position_type zone = axisZoneUnderPointer(width, height, pointer);
  setMousePosition(this, zone);
  if (zone == mouse_position_plot) {
    // The crosshair stands for "no ruler taken" in grabRulerUnderPointer, so the pointer must have
    // this value on entry.
    pointer = plot_cursor_crosshair;
    grabRulerUnderPointer(rulerType, pointer);
  }
  // An annotation shown as tool tip outranks the shape chosen by zone or ruler.
  if (toolTipAnnotationType != tooltip_annotation_none) pointer = plot_cursor_pencil;
  setPlotCursor(this, pointer, rulerType);
  flagMotionEventQueued = false;
}

void wxSinglePlotWidgetImpl::refreshScrollBarsUnderPointer() {
  if (plotMouseOnScrollBar(mousePosition)) {
    // All three axes are asked before the test, as a short-circuited condition would skip the
    // later ones. One redraw then serves them together.
    const bool a = xAxis.getFlagScrollBarMustBeAdjusted();
    const bool b = y1Axis.getFlagScrollBarMustBeAdjusted();
    const bool c = y2Axis.getFlagScrollBarMustBeAdjusted();
    if (a || b || c) {
      plotBuffer.setCompleteBufferAxesRedrawRequired();
      eventuallyRedraw(false, true);
    }
  }
}

// Puts back the status from which grabRuler started: the two paired grabs return to
// ruler_status_both, the lone one to ruler_status_fixed. A pointer still near the line grabs it
// again within the same hover.
void wxSinglePlotWidgetImpl::releaseRulerGrab() {
  if (rulerStatus == ruler_status_move_fixed || rulerStatus == ruler_status_move_mouse) {
    rulerStatus = ruler_status_both;
    flagRulersActive = false;
    setRulerButtons(false);
    plotBuffer.setAddedCurve();
    eventuallyRedraw(false, true);
  } else if (rulerStatus == ruler_status_move_fixed_alone) {
    rulerStatus = ruler_status_fixed;
  }
}

// True means that zone and pointer shape are settled. While rulers are active the mouse ruler is
// moved and the result is false, so the axis zones are still worked out, but legend and
// annotations are not tested.
bool wxSinglePlotWidgetImpl::hoverOverButtonsLegendOrAnnotation(int width, int height, unsigned rulerType) {
  const int plotLeft = y2Axis.axisPosition, xLine = xAxis.axisPosition;
  if (cPlotWidgetCommon::adaptMousePositionFromButtonBar(this, mouseX, mouseY, width, height)) {
    setPlotCursor(this, plot_cursor_arrow, rulerType);
    flagMotionEventQueued = false;
    return true;
  }
  if (flagRulersActive) {
    if (rulerStatus == ruler_status_none) rulerStatus = ruler_status_mouse;
    if ((rulerStatus == ruler_status_mouse || rulerStatus == ruler_status_fixed) && mouseX >= plotLeft) {
      setMouseRuler(mouseX, mouseY, true);
      if (flagPageCallBacks) startEventTimer(timerDelayedProperties, 100, true);
    }
  } else if (legend.checkInBBox(mouseX, mouseY)) {
    mouse_position_type zone = mouse_position_legend;
    cursor_type pointer = plot_cursor_arrow;
    // Later tests override earlier ones: the close button wins over the title, and the title over
    // both scroll bars.
    if (legend.checkOverScrollBar(mouseX, mouseY)) zone = mouse_position_legend_scroll_bar, pointer = plot_cursor_scroll_y;
    if (legend.checkOverHorizontalScrollBar(mouseX, mouseY)) {
      zone = mouse_position_legend_horizontal_scroll_bar, pointer = plot_cursor_scroll_x;
    }
    if (legend.checkOverDecoration(mouseX, mouseY)) zone = mouse_position_legend_title, pointer = plot_cursor_hand;
    if (legend.checkOverCloseButton(mouseX, mouseY)) zone = mouse_position_legend_close, pointer = plot_cursor_arrow;
    setMousePosition(this, zone);
    setPlotCursor(this, pointer, rulerType);
    flagMotionEventQueued = false;
    return true;
  } else if (toolTipAnnotationType == tooltip_annotation_none) {
    // The axes are matched to the present pixel limits before the annotation test, which works
    // with pointer pixels.
    xAxis.computeMinMaxUpdate(plotLeft, width);
    y1Axis.computeMinMaxUpdate(xLine, height);
    y2Axis.computeMinMaxUpdate(xLine, height);
    if (onMotionCheckIsOverAnnotation(mouseX, mouseY, width, height)) {
      setPlotCursor(this, plot_cursor_hand, rulerType);
      flagMotionEventQueued = false;
      return true;
    }
  }
  return false;
}

mouse_position_type wxSinglePlotWidgetImpl::axisZoneUnderPointer(int width, int height, cursor_type& pointer) {
  const int plotLeft = y2Axis.axisPosition, xLine = xAxis.axisPosition;
  const mouse_position_type previous = mousePosition;
  if (previous == mouse_position_legend) {
    pointer = plot_cursor_arrow;
  } else if (previous == mouse_position_legend_scroll_bar || previous == mouse_position_y1_scroll_bar ||
             previous == mouse_position_y2_scroll_bar) {
    pointer = plot_cursor_scroll_y;
  } else if (previous == mouse_position_legend_horizontal_scroll_bar || previous == mouse_position_x_scroll_bar) {
    pointer = plot_cursor_scroll_x;
  }
  const int plotWidth = width, plotHeight = height;
  mouse_position_type zone;
  // The band below the plot is tested first, then the columns from right to left. With the x axis
  // at 30, y1 at 60 and y2 at 120, (90, 200) is the y2 axis, (40, 200) the y1 axis, (200, 10) the
  // x axis and (40, 10) the corner. A pointer exactly on the x axis line is never in the corner.
  if (mouseY <= xLine) {
    zone = (mouseY < xLine && mouseX < plotLeft) ? mouse_position_corner : mouse_position_x_axis;
    if (xAxis.checkMouseIsOverScrollBar(mouseX, mouseY, plotWidth, plotHeight)) {
      zone = mouse_position_x_scroll_bar, pointer = plot_cursor_scroll_x;
    }
  } else if (mouseX > plotLeft) {
    zone = mouse_position_plot;
  } else if (mouseX > y1Axis.axisPosition) {
    // Without a second axis both y positions are equal, as computeYAxisPositions sets them, and
    // this branch is not reached.
    zone = mouse_position_y2_axis;
    if (y2Axis.checkMouseIsOverScrollBar(mouseX, mouseY, plotWidth, plotHeight)) {
      zone = mouse_position_y2_scroll_bar, pointer = plot_cursor_scroll_y;
    }
  } else {
    zone = mouse_position_y1_axis;
    if (y1Axis.checkMouseIsOverScrollBar(mouseX, mouseY, plotWidth, plotHeight)) {
      zone = mouse_position_y1_scroll_bar, pointer = plot_cursor_scroll_y;
    }
  }
  return zone;
}

void wxSinglePlotWidgetImpl::grabRulerUnderPointer(unsigned rulerType, cursor_type& pointer) {
  if (rulerType == ruler_cross) {
    grabVerticalRuler(pointer);
    // A cross has two lines. The horizontal one is tried only if the vertical one was out of
    // reach, so near the crossing the vertical line wins.
    if (pointer == plot_cursor_crosshair) grabHorizontalRuler(pointer);
  } else if (rulerType == ruler_horizontal || rulerType == ruler_horizontal_line) {
    grabHorizontalRuler(pointer);
  } else if (rulerType != ruler_none) {
    grabVerticalRuler(pointer);
  }
}

void wxSinglePlotWidgetImpl::grabVerticalRuler(cursor_type& pointer) {
  grabRuler(mouseX, mouseRuler.xPixel, fixedRuler.xPixel, plot_cursor_ruler_x, pointer);
}

void wxSinglePlotWidgetImpl::grabHorizontalRuler(cursor_type& pointer) {
  grabRuler(mouseY, mouseRuler.yPixel, fixedRuler.yPixel, plot_cursor_ruler_y, pointer);
}

void wxSinglePlotWidgetImpl::grabRuler(int at, int mouseRulerAt, int fixedRulerAt, cursor_type shape,
                                       cursor_type& pointer) {
  // A line is in reach up to 2 pixels to either side, and the mouse ruler has precedence: with it
  // at 100 and the fixed ruler at 103, a pointer at 101 takes the mouse ruler.
  if (rulerStatus == ruler_status_both) {
    if (std::abs(at - mouseRulerAt) < 3) {
      rulerStatus = ruler_status_move_mouse, pointer = shape;
    } else if (std::abs(at - fixedRulerAt) < 3) {
      rulerStatus = ruler_status_move_fixed, pointer = shape;
    }
  } else if (rulerStatus == ruler_status_fixed && !flagRulersActive && std::abs(at - fixedRulerAt) < 3) {
    rulerStatus = ruler_status_move_fixed_alone, pointer = shape;
  }
}

void wxSinglePlotWidgetImpl::on_enter(int x, int y) {
  // A press from before the pointer left is forgotten, so the next motion cannot turn it into a
  // curve drag.
  flagCurvePressed = 0;
  if (viewerConfiguration.activateOnMouseEnter) {
    setActiveWindow();
    if (mousePosition == mouse_position_none) setMousePosition(this, mouse_position_plot);
    bool left = false, right = false, ctrl = false, shift = false;
    getMouseStatus(left, right, ctrl, shift);
    onMotionImpl(x, y, left, right, true, ctrl);
  } else if (flagMouseAutoScroll && flagActiveWindow) {
    startEventTimer(timerMouseAutoScroll, 30, false);
  }
}

void wxSinglePlotWidgetImpl::on_leave() {
  bool left = false, right = false, ctrl = false, shift = false;
  getMouseStatus(left, right, ctrl, shift);
  // With the left button held the zone is kept, so a drag that leaves the widget still knows what
  // it moves.
  if (!left) {
    setMousePosition(this, mouse_position_none);
    disableAutoLegend(true);
  }
  stopTimer(timerToolTip);
  if (toolTipAnnotationType == tooltip_annotation_none) stopToolTip();
  hideAutomaticToolTip();
  if (flagMouseAutoScroll) stopTimer(timerMouseAutoScroll);
}

void wxSinglePlotWidgetImpl::on_hide() {
  stopTimer(timerToolTip);
  hideAutomaticToolTip();
}

void wxSinglePlotWidgetImpl::registerOnMotionEvent() {
  // At most one replay waits in the queue, and handling it clears the flag.
  if (flagMotionEventQueued || !checkWidgetIsShown() || !checkMouseIsOverWidget()) return;
  flagMotionEventQueued = true;
  insertCommandEvent(motionReplayEvent);
}

// Works out the button zone without a motion, from where the pointer is now. Outside the widget
// the zone stays none; inside it is a button or the plot, and the axes are not told apart. mouseX
// and mouseY are left as they were.
bool wxSinglePlotWidgetImpl::adaptMousePositionFromButtonBar() {
  setMousePosition(this, mouse_position_none);
  int px = 0, py = 0;
  if (!checkMouseIsOverWidget(px, py)) return false;
  int width = 0, height = 0;
  getWidgetSize(width, height);
  setMousePosition(this, mouse_position_plot);
  return cPlotWidgetCommon::adaptMousePositionFromButtonBar(this, px, height - py, mouseAreaWidth(), height);
}

bool wxSinglePlotWidgetImpl::getClosestCurveIndex(unsigned& index, bool& imaginary) {
  double x = 0.0, y = 0.0;
  std::string text;
  return getClosestCurveIndex(index, imaginary, x, y, text);
}

bool wxSinglePlotWidgetImpl::getClosestCurveIndex(unsigned& index, bool& imaginary, double& x, double& y,
                                                  std::string& valueText) {
  // Picking needs both the plot's own switch and the configured one.
  if (!flagCurvePicking || !viewerConfiguration.closestCurvePicking) return false;
  if (!pickRuler.findClosestCurveIndex(mouseX, mouseY, index, imaginary, x, y, valueText)) return false;
  // An index past the end counts as no curve, so on true the caller may use it on curves. On false
  // the output arguments may still have been written.
  return index < curves.size();
}
