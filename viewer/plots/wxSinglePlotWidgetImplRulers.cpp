/*
 * Places, moves and clears the two rulers of a plot and keeps their status in step with the page
 * and the buttons. Pixel, percent and value positions all pass through placeRuler(), which informs
 * the page, requests the redraw and updates the other ruler. The shared state is rulerStatus,
 * which tells the rulers in use and any being moved, and flagRulersActive for the mode. Methods
 * that choose a new status for a placement set it first, because placeRuler() reads it and hands
 * it to the page.
 */
#include <algorithm>
#include <cmath>
#include <optional>

#include "viewer/configuration/wxZeruZarurereConfiguration.h"
#include "viewer/plots/wxSinglePlotWidgetImpl.h"

using namespace singlePlotWidgetImpl;

// The two flags are always opposites, and flagRulersButton is the inverted one: it is false while
// the rulers are on.
void wxSinglePlotWidgetImpl::setRulerButtons(bool on) {
  flagRulersButton = !on;
  flagNoRulersButton = on;
}

// With atValue given, x is ignored and the ruler is set from the value. If the ruler reports
// failure, neither the page nor the other ruler hears of the call.
void wxSinglePlotWidgetImpl::placeRuler(wxSinglePlotWidgetRuler& ruler, unsigned number, int x, int y,
                                        bool fromMotion, std::optional<double> atValue) {
  // The fixed ruler shows its differences against the mouse ruler.
  fixedRuler.partner = &mouseRuler;
  if (!(atValue ? ruler.setPositionAtValue(*atValue, y) : ruler.setPosition(x, y))) return;
  if (flagPageCallBacks) {
    page.analogPlotVirtualRulerWasSet(this, number, ruler.xPixel, ruler.yPixel, rulerStatus, flagRulersActive);
  }
  plotBuffer.setAddedCurve();
  plotBuffer.setChangedSomething();
  eventuallyRedraw(false, true);
  // The fixed ruler has two move states, with and without the mouse ruler, while the mouse ruler
  // has one.
  const bool dragged = number == ruler_index_fixed
                           ? (rulerStatus == ruler_status_move_fixed || rulerStatus == ruler_status_move_fixed_alone)
                           : rulerStatus == ruler_status_move_mouse;
  if (dragged) {
    // Motion events come in quick succession, so activation is left to the timer during a drag; a
    // placement outside motion activates at once.
    if (fromMotion) {
      startEventTimer(timerDelayedActivation, 100, true);
    } else if (flagActiveWindow) {
      setActiveWindow();
    }
  }
  // The other ruler's labels follow: the fixed ruler's differences are
  // measured against the mouse ruler.
  const unsigned style = viewerConfiguration.rulerStyle;
  wxSinglePlotWidgetRuler& other = number == ruler_index_fixed ? mouseRuler : fixedRuler;
  if (other.flagActive && wxSinglePlotWidgetRuler::checkStyleUsesAnnotations(style)) {
    other.computeDoublePosition();
    other.computeIntegerPosition();
  }
}

void wxSinglePlotWidgetImpl::setFixedRuler(int x, int y, bool fromMotion) {
  placeRuler(fixedRuler, ruler_index_fixed, x, y, fromMotion);
}

void wxSinglePlotWidgetImpl::setMouseRuler(int x, int y, bool fromMotion) {
  placeRuler(mouseRuler, ruler_index_mouse, x, y, fromMotion);
}

// An inactive ruler is left alone, so the page gets no second notice. Without notify, the curves
// also keep their annotations for this ruler. The page receives rulerStatus as it stands now, so a
// caller that wants the new status reported must set it beforehand.
void wxSinglePlotWidgetImpl::hideRuler(wxSinglePlotWidgetRuler& ruler, unsigned number, bool notify) {
  if (!ruler.flagActive) return;
  ruler.disable();
  if (!notify) return;
  if (flagPageCallBacks) page.analogPlotVirtualRulerWasCleared(this, number, rulerStatus, flagRulersActive);
  for (wxSinglePlotWidgetData& curve : curves) curve.clearRulerAnnotations(rulerLabelSlot(number));
}

void wxSinglePlotWidgetImpl::disableFixedRuler(bool notify) { hideRuler(fixedRuler, 0, notify); }

void wxSinglePlotWidgetImpl::disableMouseRuler(bool notify) { hideRuler(mouseRuler, 1, notify); }

void wxSinglePlotWidgetImpl::setRulerImpl(unsigned ruler, int x, int y) {
  if (ruler == ruler_index_mouse) {
    rulerStatus = ruler_status_both;
    setMouseRuler(x, y, false);
  } else if (ruler == ruler_index_fixed) {
    // A status of fixed, both or mouse survives placing the fixed ruler; none and the move states
    // become fixed.
    if (rulerStatus != ruler_status_fixed && rulerStatus != ruler_status_both && rulerStatus != ruler_status_mouse) {
      rulerStatus = ruler_status_fixed;
    }
    setFixedRuler(x, y, false);
  }
}

// A percentage counts along the bounding box of the data, not the visible range: with a box from
// 20 to 60, 25 percent gives the value 30. The cast then cuts off the fraction of the pixel.
int wxSinglePlotWidgetImpl::valueToRulerPixel(const wxSinglePlotWidgetAxis& axis, double value, bool percent) const {
  if (percent) value = axis.boundingBoxMin + value / 100.0 * (axis.boundingBoxMax - axis.boundingBoxMin);
  return static_cast<int>(axis.valueToPixel(value));
}

void wxSinglePlotWidgetImpl::setRuler(unsigned ruler, double x, double y, bool percent, int status, bool rulersMode) {
  const int px = valueToRulerPixel(xAxis, x, percent), py = valueToRulerPixel(y1Axis, y, percent);
  if (ruler == ruler_index_fixed) {
    if (rulerStatus != ruler_status_fixed && rulerStatus != ruler_status_both && rulerStatus != ruler_status_mouse) {
      rulerStatus = ruler_status_fixed;
    }
    setFixedRuler(px, py, false);
  } else if (ruler == ruler_index_mouse) {
    rulerStatus = ruler_status_both;
    setMouseRuler(px, py, false);
  }
  // With status none the caller leaves the choice to the code above: the status set for the
  // placement stays, and rulersMode is ignored.
  if (status == static_cast<int>(ruler_status_none)) return;
  rulerStatus = static_cast<ruler_status_type>(status);
  flagRulersActive = rulersMode;
  // The flags already match the mode, which is exactly what setRulerButtons() would set, so no
  // further redraw is needed.
  if (flagRulersButton == !rulersMode && flagNoRulersButton == rulersMode) return;
  setRulerButtons(rulersMode);
  plotBuffer.setChangedSomething();
  eventuallyRedraw(false, true);
}

// Repeated calls alternate between the rulers. Starting without rulers, 10 places the fixed ruler,
// 20 adds the mouse ruler and makes the status both, and 30 moves the fixed ruler and clears the
// mouse ruler.
void wxSinglePlotWidgetImpl::setRuler(double x, bool percent) {
  int w = 0, h = 0;
  getCanvasSize(w, h);
  y1Axis.computeMinMaxUpdate(xAxis.axisPosition, h);
  y2Axis.computeMinMaxUpdate(xAxis.axisPosition, h);
  xAxis.computeMinMaxUpdate(y2Axis.axisPosition, w);
  const double value = percent ? xAxis.boundingBoxMin + x / 100.0 * (xAxis.boundingBoxMax - xAxis.boundingBoxMin) : x;
  const int px = valueToRulerPixel(xAxis, value, false);
  if (rulerStatus == ruler_status_fixed) {
    rulerStatus = ruler_status_both;
    // The value goes along with the pixel, so the ruler is set from x itself and not from a
    // position rounded to whole pixels.
    placeRuler(mouseRuler, ruler_index_mouse, px, 0, false, value);
  } else {
    // Remembered before the status is overwritten, since only a former status of both leaves a
    // mouse ruler to clear.
    const bool wasBoth = rulerStatus == ruler_status_both;
    rulerStatus = ruler_status_fixed;
    if (wasBoth) disableMouseRuler(true);
    placeRuler(fixedRuler, ruler_index_fixed, px, 0, false, value);
  }
  if (flagActiveWindow) setActiveWindow();
  plotBuffer.setChangedSomething();
  eventuallyRedraw(false, true);
}

// Switching the mode in either direction drops a pending zoom box and stops automatic scrolling.
// Switching on keeps a fixed ruler only in the states fixed and move fixed alone. Switching off in
// state both leaves both rulers standing.
void wxSinglePlotWidgetImpl::activateRulersImpl(bool on) {
  flagRightDragZoom = false;
  flagRulersActive = on;
  flagZoomBoxPending = false;
  if (flagMouseAutoScroll) enableMouseAutoScroll(false, mouseX, mouseY);
  zoomBoxStyle = zoom_box_auto;
  stopToolTipCounter(tooltip_annotation_none);
  setPlotCursor(this, plot_cursor_crosshair, mouseRuler.rulerType);
  setRulerButtons(on);
  if (on) {
    switch (rulerStatus) {
      case ruler_status_mouse: break;
      case ruler_status_move_fixed:
      case ruler_status_move_mouse:
        rulerStatus = ruler_status_mouse;
        disableFixedRuler(true);
        setMouseRuler(false);
        break;
      case ruler_status_move_fixed_alone:
      case ruler_status_fixed: setMouseRuler(false); break;
      default:
        rulerStatus = ruler_status_mouse;
        disableFixedRuler(true);
        setMouseRuler(false);
        break;
    }
  } else if (rulerStatus == ruler_status_mouse) {
    disableMouseRuler(true);
    rulerStatus = ruler_status_none;
  } else if (rulerStatus == ruler_status_fixed) {
    // The fixed ruler and its status stay; only the mouse ruler goes.
    disableMouseRuler(true);
  }
  if (flagActiveWindow) setActiveWindow();
  plotBuffer.setChangedSomething();
  eventuallyRedraw(false, true);
}

// The caller's status and mode are taken over as given, even when the index names neither ruler
// and nothing is cleared.
void wxSinglePlotWidgetImpl::clearRuler(int ruler, int status, bool rulersMode) {
  if (ruler == ruler_index_fixed) {
    disableFixedRuler(true);
  } else if (ruler == ruler_index_mouse) {
    disableMouseRuler(true);
  }
  rulerStatus = static_cast<ruler_status_type>(status);
  flagRulersActive = rulersMode;
  setRulerButtons(rulersMode);
  plotBuffer.setChangedSomething();
  eventuallyRedraw(false, true);
}

void wxSinglePlotWidgetImpl::clearRulers() {
  disableFixedRuler(true);
  disableMouseRuler(true);
  rulerStatus = ruler_status_none;
  // While the mode is on and the pointer is over the plot, the mouse ruler comes straight back at
  // the pointer, so the mode goes on with a ruler to move.
  if (flagRulersActive && mousePosition != mouse_position_none) {
    rulerStatus = ruler_status_mouse;
    setMouseRuler(mouseX, mouseY, false);
  }
  plotBuffer.setChangedSomething();
  eventuallyRedraw(false, true);
}

// Sets each active ruler again at its own pixels. They are read before the flag is dropped, and an
// inactive ruler is not brought to life.
void wxSinglePlotWidgetImpl::synchronizeRulers() {
  if (fixedRuler.flagActive) {
    const int x = fixedRuler.xPixel, y = fixedRuler.yPixel;
    fixedRuler.flagActive = false;
    setFixedRuler(x, y, false);
  }
  if (mouseRuler.flagActive) {
    const int x = mouseRuler.xPixel, y = mouseRuler.yPixel;
    mouseRuler.flagActive = false;
    setMouseRuler(x, y, false);
  }
}

// Takes rulers over by value and not by pixel, so they mark the same x even if the axes here have
// another scale. An inactive ruler in the arguments is skipped and clears nothing here.
void wxSinglePlotWidgetImpl::synchronizeRulers(ruler_status_type status, bool rulersMode,
                                               const wxSinglePlotWidgetRuler& fixed,
                                               const wxSinglePlotWidgetRuler& mouse) {
  flagRulersActive = rulersMode;
  rulerStatus = status;
  if (fixed.flagActive)
    setRuler(ruler_index_fixed, fixed.xValue, fixed.yValue, false, static_cast<int>(status), rulersMode);
  if (mouse.flagActive) {
    setRuler(ruler_index_mouse, mouse.xValue, mouse.yValue, false, static_cast<int>(rulerStatus), flagRulersActive);
  }
}

void wxSinglePlotWidgetImpl::redrawRulers() {
  if (!fixedRuler.flagActive && !mouseRuler.flagActive) return;
  int w = 0, h = 0;
  getCanvasSize(w, h);
  y1Axis.computeMinMaxUpdate(0, h);
  y2Axis.computeMinMaxUpdate(0, h);
  xAxis.computeMinMaxUpdate(0, w);
  // The axes must be up to date first, because the pixels are derived from the ruler values
  // through them.
  fixedRuler.computeIntegerPosition();
  mouseRuler.computeIntegerPosition();
}

void wxSinglePlotWidgetImpl::disableRulerRepositioning() {
  if (rulerStatus == ruler_status_move_fixed || rulerStatus == ruler_status_move_mouse) {
    rulerStatus = ruler_status_both;
    flagRulersActive = false;
    setRulerButtons(false);
    plotBuffer.setChangedSomething();
    eventuallyRedraw(false, true);
  }
  // This state has no mouse ruler, so it falls back to fixed and not to both, and the mode is left
  // as it is.
  if (rulerStatus == ruler_status_move_fixed_alone) rulerStatus = ruler_status_fixed;
}

void wxSinglePlotWidgetImpl::setRulerType(singlePlotWidgetRuler::ruler_type type) {
  fixedRuler.rulerType = type;
  mouseRuler.rulerType = type;
}

// The rulers may stand in either order: fixed at 8 and mouse at 3 give 3 to 8. Without both rulers
// the arguments stay untouched; rulers at the same x give an interval of width zero.
bool wxSinglePlotWidgetImpl::defineXIntervalFromRulers(double& from, double& to) const {
  if (!fixedRuler.flagActive || !mouseRuler.flagActive) return false;
  from = std::min(fixedRuler.xValue, mouseRuler.xValue);
  to = std::max(fixedRuler.xValue, mouseRuler.xValue);
  return true;
}
