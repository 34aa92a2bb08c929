/*
 * Moves a plot's view without a drag: auto scroll steps it by the mouse's distance from an anchor,
 * and a sliding window follows the end of the data along x. enableMouseAutoScroll sets the anchor
 * and starts the timer, mouseAutoScroll takes one step, and drawMouseAutoScrollIndicator shows the
 * direction which that step left in autoScrollDirection. The two meet in zoomToSlidingWindow,
 * where a running auto scroll counts as user work and holds the sliding window back.
 */
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "gui/backend/gtkOxDrawContext.h"
#include "viewer/commands/wxZeruZarurereAction.h"
#include "viewer/configuration/wxZeruZarurereConfiguration.h"
#include "viewer/plots/wxSinglePlotWidgetImpl.h"

void wxSinglePlotWidgetImpl::enableMouseAutoScroll(bool on, int x, int y) {
  if (on) {
    // A repeated request at the same anchor keeps the direction shown and the running timer.
    // Another anchor during a scroll moves the mark there and starts afresh.
    if (flagMouseAutoScroll && autoScrollAnchorX == x && autoScrollAnchorY == y) return;
    flagRightDragZoom = false;
    setZoomBoxStyle(singlePlotWidgetImpl::zoom_box_auto);
    if (moveBoxActive) {
      moveBoxActive = false;
      zoomBoxStyle = singlePlotWidgetImpl::zoom_box_auto;
    }
    stopToolTipCounter(singlePlotWidgetImpl::tooltip_annotation_none);
    flagMouseAutoScroll = true;
    autoScrollDirection = 0;
    startEventTimer(timerMouseAutoScroll, 30, false);
    autoScrollAnchorX = x;
    autoScrollAnchorY = y;
  } else {
    if (!flagMouseAutoScroll) return;
    flagMouseAutoScroll = false;
    autoScrollDirection = 0;
    stopTimer(timerMouseAutoScroll);
  }
  axesMustBeRedrawn();
  if (flagActiveWindow) setActiveWindow();
}

void wxSinglePlotWidgetImpl::performEnableAutoScrollAction(bool on) {
  if (mousePosition != singlePlotWidgetImpl::mouse_position_none) {
    enableMouseAutoScroll(on, mouseX, mouseY);
    return;
  }
  int d = 0, h = 0;
  getCanvasSize(d, h);
  enableMouseAutoScroll(on, d / 2, h / 2);
  // With no mouse position over the plot the mark sits at the canvas centre, and the timer that
  // enableMouseAutoScroll has just started is stopped again.
  stopTimer(timerMouseAutoScroll);
}

void wxSinglePlotWidgetImpl::mouseAutoScroll() {
  // Integer division gives a dead zone and a speed in one: with the anchor at 200, a mouse at 165
  // gives dx 3, while one from 191 to 209 gives 0.
  int dx = (autoScrollAnchorX - mouseX) / 10;
  int dy = (autoScrollAnchorY - mouseY) / 10;
  // One axis moves per step, the one with the larger offset; equal offsets go to x.
  if (std::abs(dy) > std::abs(dx)) {
    dx = 0;
  } else {
    dy = 0;
  }
  if (dx == 0 && dy == 0) autoScrollDirection = 0;
  const bool reverse = reverseScrolling();
  if (dx != 0) {
    const int direction = dx > 0 ? 1 : 2;
    // The first step in a direction is flagged as such. The dead zone resets the direction to 0,
    // so leaving it again counts as a first step.
    const bool first = autoScrollDirection != direction;
    scrollXFactor(xScrollDelta(reverse ? -dx : dx), first);
    syncAfterScrolling(true);
    autoScrollDirection = direction;
  }
  if (dy != 0) {
    const int direction = dy < 0 ? 3 : 4;
    const bool first = autoScrollDirection != direction;
    scrollY(reverse ? -dy : dy, first);
    autoScrollDirection = direction;
  }
}

void wxSinglePlotWidgetImpl::drawMouseAutoScrollIndicator(gtkOxMemoryDrawContextInverted& dc) {
  if (!flagMouseAutoScroll) return;
  const unsigned colour =
      flagActiveWindow ? viewerConfiguration.getForegroundColor() : viewerConfiguration.getDisabledAxisColor();
  dc.setDcPen(colour, 1, oxDrawContext::ox_line_style(1));
  dc.setDcBrushTransparent();
  const int x = autoScrollAnchorX, y = autoScrollAnchorY;
  dc.dCircleRadius(x, y, 3);
  dc.dCircleRadius(x, y, 15);
  // Offsets in screen pixels, y positive upward in the plot's coordinates.
  struct cTriangle {
    int x[3], y[3];
    int direction;
  };
  const cTriangle triangles[] = {{{-6, -6, -11}, {-5, 5, 0}, 1},
                                 {{7, 7, 11}, {-4, 4, 0}, 2},
                                 {{-5, 5, 0}, {6, 6, 11}, 3},
                                 {{-4, 4, 0}, {-7, -7, -11}, 4}};
  for (const cTriangle& t : triangles) {
    // Direction 0 matches no triangle, so all four stay hollow until a step has been taken.
    if (t.direction == autoScrollDirection) {
      dc.setDcBrush(colour);
    } else {
      dc.setDcBrushTransparent();
    }
    for (int k = 0; k < 3; ++k) dc.pushPoint(x + t.x[k], y + t.y[k]);
    dc.dPolygon();
  }
  dc.setDcBrushTransparent();
}

void wxSinglePlotWidgetImpl::defineSlidingWindow(double timeout, double interval) {
  slidingWindowUserZoomTimeout = timeout;
  slidingWindowXInterval = interval;
  // The old state goes first, so a user zoom made under the earlier window does not hold back the
  // new one. An interval of 0 or less leaves the sliding window off.
  flagSlidingWindow = flagSlidingWindowUserZoom = flagSlidingWindowSuspended = false;
  stopTimer(timerSlidingWindowPause);
  if (interval > 0.0) {
    flagSlidingWindow = true;
    zoomToSlidingWindow(false);
  }
}

void wxSinglePlotWidgetImpl::defineSlidingWindow(const wxZeruZarurereAction& action) {
  defineSlidingWindow(action.getDoubleArg(0, 0.0), action.getDoubleArg(1, 0.0));
}

bool wxSinglePlotWidgetImpl::zoomToSlidingWindow(bool force) {
  if (!flagSlidingWindow) return false;
  if (mousePosition != singlePlotWidgetImpl::mouse_position_none || flagMouseAutoScroll) {
    bool left = false, right = false, ctrl = false, shift = false, alt = false;
    getMouseStatus(left, right, ctrl, shift, alt);
    // The middle button has no query of its own; a held left button or
    // the auto scroll mark the user at work.
    if (left || flagMouseAutoScroll) zoomUserActionPerformed();
  }
  // Tested after the mouse check, which may have set this flag just now. Even force does not
  // override a user zoom.
  if (flagSlidingWindowUserZoom) return false;
  if (xAxis.flagLogarithmic) {
    unzoom(true);
    return true;
  }
  double x0 = xAxis.boundingBoxMin, x1 = xAxis.boundingBoxMax;
  fixBBoxValues(x0, x1);
  // The data's end left of the window as well as right of it: curves
  // cleared or replaced by shorter ones leave the window over nothing, and
  // it follows them back.
  const bool outside =
      x1 > xAxis.maxValue || x1 < xAxis.minValue || y1Axis.boundingBoxMin < y1Axis.minValue || y1Axis.boundingBoxMax > y1Axis.maxValue ||
      (y2Axis.flagUsed &&
       (y2Axis.boundingBoxMin < y2Axis.minValue || y2Axis.boundingBoxMax > y2Axis.maxValue));
  if (!force && !outside) return false;
  // Puts the data's end in the middle of the window, leaving room for new points. With data from 0
  // to 100 and an interval of 20 the window is 90 to 110; with data ending at 6 the start is held
  // at 0, giving 0 to 20.
  const double start = std::max(x0, x1 - slidingWindowXInterval / 2.0);
  unzoomY(start, start + slidingWindowXInterval, false);
  return true;
}

// Changes this plot alone; setFlagSlidingWindowUserZoomAction tells the page first and then comes
// here.
void wxSinglePlotWidgetImpl::setFlagSlidingWindowUserZoomActionImpl(bool on) {
  if (!flagSlidingWindow) return;
  flagSlidingWindowUserZoom = on;
  if (on) {
    flagSlidingWindowSuspended = true;
    startSlidingWindowPause();
  } else if (flagSlidingWindowSuspended) {
    stopTimer(timerSlidingWindowPause);
    flagSlidingWindowSuspended = false;
  }
}

void wxSinglePlotWidgetImpl::setFlagSlidingWindowUserZoomAction(bool on) {
  if (!flagSlidingWindow) return;
  if (flagPageCallBacks) page.analogPlotVirtualSlidingWindowSetUserZoomAction(this, on);
  setFlagSlidingWindowUserZoomActionImpl(on);
}

void wxSinglePlotWidgetImpl::zoomUserActionPerformed() { setFlagSlidingWindowUserZoomAction(true); }
