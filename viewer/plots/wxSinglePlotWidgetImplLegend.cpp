/*
 * Places, shows and hides the legend of a plot and keeps the matching button flags up to date. A
 * legend fixed at the left or right takes a panel of the widget, and at the left the y axes are
 * repositioned and synchronized with the page. An automatically shown legend is first protected by
 * a timer and flagLegendCanBeHidden, and may then fall back to its hidden type once the pointer
 * has left it. Most changes finish with legendMustBeRedrawn.
 */
#include <algorithm>

#include "viewer/configuration/wxZeruZarurereConfiguration.h"
#include "viewer/plots/wxSinglePlotWidgetImpl.h"

namespace {

constexpr int singlePlotLegendMaxPanel = 300;

}  // namespace

void wxSinglePlotWidgetImpl::defineLegendSize(int width, int height) {
  // The panel takes 30 percent of the width, up to the limit: 240 for a width of 800, but 300
  // instead of 360 for 1200.
  const int panel = std::min(static_cast<int>(0.3 * width), singlePlotLegendMaxPanel);
  if (legend.legendType == wxSinglePlotWidgetLegend::legend_left) {
    if (legend.setFixedPosition(1, 1, panel - 2, height - 2)) {
      int p0 = 0, p1 = 0;
      computeYAxisPositions(p0, p1, y2Axis.flagUsed);
      // The axes are moved, and the page told, only if the new legend size really changes a
      // position.
      if (p0 != y1Axis.axisPosition || p1 != y2Axis.axisPosition) {
        applyYAxisPositions(p0, p1);
        if (flagPageCallBacks) page.analogPlotVirtualSynchronizeY1AxisPositions(this, p1);
      }
    }
    if (flagPageCallBacks) page.analogPlotVirtualEntirelySynchronizeY1AxisPositions(this);
  } else if (legend.legendType == wxSinglePlotWidgetLegend::legend_right) {
    // Leaves one pixel on each side of the panel: for width 800 and panel 240 the legend starts at
    // 561 and is 238 wide.
    legend.setFixedPosition(width - panel + 1, 1, panel - 2, height - 2);
  }
}

void wxSinglePlotWidgetImpl::setLegendType(unsigned type, int width, int height) {
  // Must be stored first, since defineLegendSize chooses the position by the type.
  legend.legendType = type;
  defineLegendSize(width, height);
  updateLegend();
}

void wxSinglePlotWidgetImpl::setLegendType(unsigned type) {
  int w = 0, h = 0;
  getWidgetSize(w, h);
  setLegendType(type, w, h);
}

void wxSinglePlotWidgetImpl::updateLegend() {
  int w = 0, h = 0;
  getWidgetSize(w, h);
  legend.update(w, h - getButtonBarHeight());
  legendMustBeRedrawn();
}

void wxSinglePlotWidgetImpl::showLegend(bool show) {
  bool changed = false;
  const bool rulers = !curves.empty() && flagRulersActive;
  const bool noRulers = !curves.empty() && !flagRulersActive;
  // With curves exactly one of the two ruler buttons is shown, without curves neither.
  if (flagNoRulersButton != rulers || flagRulersButton != noRulers) changed = true;
  flagNoRulersButton = rulers;
  flagRulersButton = noRulers;
  if (curves.empty()) show = false;
  if (legend.checkIfLegendIsShown() != show) {
    int w = 0, h = 0;
    getCanvasSize(w, h);
    // The legend may refuse the change; then neither its timer nor the window activation is
    // triggered.
    if (legend.showLegendIfPossible(show, w, h - getButtonBarHeight())) {
      flagLegendButton = !show;
      if (legend.legendType == wxSinglePlotWidgetLegend::legend_auto_hidden_shown) {
        // Blocks disableAutoLegend, even when forced, until setFlagLegendCanBeHidden lifts it.
        flagLegendCanBeHidden = false;
        startEventTimer(timerHideLegend, 2000, true);
      }
      changed = true;
      if (flagActiveWindow) setActiveWindow();
    }
  }
  const bool side = legend.legendType == wxSinglePlotWidgetLegend::legend_left ||
                    legend.legendType == wxSinglePlotWidgetLegend::legend_right;
  // A legend at the side never gets a button, whatever was set above.
  const bool button = !show && !curves.empty() && !side;
  if (button != flagLegendButton) {
    flagLegendButton = button;
    changed = true;
  }
  if (changed) legendMustBeRedrawn();
}

void wxSinglePlotWidgetImpl::onShowLegendImpl() { showLegend(!legend.checkIfLegendIsShown()); }

void wxSinglePlotWidgetImpl::disableAutoLegend(bool force) {
  if (!flagLegendCanBeHidden || legend.legendType != wxSinglePlotWidgetLegend::legend_auto_hidden_shown) return;
  // Unless forced, the legend stays while the pointer is inside its left and upper bounds; y grows
  // upwards here, so a larger mouseY lies above it.
  if (!force && mouseX >= legend.x0 && mouseY <= legend.y0 + legend.height &&
      mousePosition != singlePlotWidgetImpl::mouse_position_none) {
    return;
  }
  legend.legendType = wxSinglePlotWidgetLegend::legend_auto_hidden;
  if (!curves.empty()) flagLegendButton = true;
  if (flagActiveWindow) setActiveWindow();
  legendMustBeRedrawn();
}

void wxSinglePlotWidgetImpl::setFlagLegendCanBeHidden() {
  flagLegendCanBeHidden = true;
  disableAutoLegend(false);
}

bool wxSinglePlotWidgetImpl::checkInLegendBBox() const {
  return legend.checkInBBox(mouseX, mouseY) || mousePosition == singlePlotWidgetImpl::mouse_position_legend;
}

bool wxSinglePlotWidgetImpl::checkMouseIsOverScrollableLegend(bool& horizontal, bool& vertical) const {
  // Cleared before the first return, so callers never read stale values. A true result alone does
  // not mean that a scroll bar exists.
  horizontal = vertical = false;
  if (!legend.checkIfLegendIsShown()) return false;
  switch (mousePosition) {
    case singlePlotWidgetImpl::mouse_position_legend:
    case singlePlotWidgetImpl::mouse_position_legend_scroll_bar:
    case singlePlotWidgetImpl::mouse_position_legend_horizontal_scroll_bar:
    case singlePlotWidgetImpl::mouse_position_legend_close:
    case singlePlotWidgetImpl::mouse_position_legend_title:
      horizontal = legend.horizontalScrollBarShown;
      vertical = legend.checkIfVerticalScrollBarIsUsed();
      return true;
    default: return false;
  }
}

// Refers to the legend's own list, so the contents follow later legend updates.
const std::vector<unsigned>& wxSinglePlotWidgetImpl::plotDataIndices() const { return legend.plotDataIndices; }

const std::vector<bool>& wxSinglePlotWidgetImpl::flagImagPart() const { return legend.flagImagPart; }

const wxSinglePlotWidgetData* wxSinglePlotWidgetImpl::getCurvePtr(unsigned row) const { return legend.getCurvePtr(row); }
