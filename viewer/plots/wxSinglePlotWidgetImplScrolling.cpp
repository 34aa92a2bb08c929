/*
 * Moves the visible range by pixels and passes the new view on to the page. Direct scrolling
 * changes the axes at once and then calls syncAfterScrolling(), while the mouse wheel only
 * schedules an operation and adds to scheduledCount. In the other direction, sync() takes over a
 * view handed in from outside. The zone under the pointer decides whether an input goes to the
 * legend, one y axis or the whole plot.
 */
#include <cmath>

#include "viewer/configuration/wxZeruZarurereConfiguration.h"
#include "viewer/plots/wxSinglePlotWidgetImpl.h"

namespace {

using namespace singlePlotWidgetImpl;

bool singlePlotScrollingOverLegend(mouse_position_type zone) {
  return zone == mouse_position_legend || zone == mouse_position_legend_scroll_bar ||
         zone == mouse_position_legend_horizontal_scroll_bar || zone == mouse_position_legend_close ||
         zone == mouse_position_legend_title;
}

// Scale, range and position are copied as a set, since a mix of two views would not convert
// consistently. flagUsed is left out, so the plot keeps its own answer to whether an axis is in
// use.
void singlePlotScrollingTake(wxSinglePlotWidgetAxis& axis, const analogPlotVirtual::cAxisView& view) {
  axis.flagLogarithmic = view.flagLogarithmic;
  axis.valuePerPixel = view.valuePerPixel;
  axis.pixelPerValue = view.pixelPerValue;
  axis.minValue = view.minValue;
  axis.logOffset = view.logOffset;
  axis.axisPosition = view.axisPosition;
  axis.originPixel = view.originPixel;
  axis.maxValue = view.maxValue;
}

}  // namespace

int wxSinglePlotWidgetImpl::scrollStep() const { return viewerConfiguration.scrollStep; }

// Respected by moveHorizontally() and moveVertically() only; the plain scroll methods and the
// wheel keep their fixed directions.
bool wxSinglePlotWidgetImpl::reverseScrolling() const { return viewerConfiguration.mReservedFlag; }

// On a linear axis this is a distance: 20 pixels at 0.5 per pixel give 10. On a logarithmic axis
// it is the value found that many pixels from y2Axis.axisPosition, so scrollXFactor() receives a
// different kind of number there.
double wxSinglePlotWidgetImpl::xScrollDelta(double pixels) const {
  if (!xAxis.flagLogarithmic) return pixels * xAxis.valuePerPixel;
  return xAxis.pixelToValue(y2Axis.axisPosition + pixels);
}

void wxSinglePlotWidgetImpl::scrollDX(double pixels, bool record) {
  if (pixels == 0.0) return;
  scrollXFactor(xScrollDelta(pixels), record);
  syncAfterScrolling(true);
}

void wxSinglePlotWidgetImpl::scrollX(int pixels, bool record) { scrollDX(pixels, record); }

void wxSinglePlotWidgetImpl::scrollLeft() {
  if (scrollStep() != 0) scrollX(scrollStep(), true);
}

void wxSinglePlotWidgetImpl::scrollRight() {
  if (scrollStep() != 0) scrollX(-scrollStep(), true);
}

void wxSinglePlotWidgetImpl::moveHorizontally(bool left) {
  if (singlePlotScrollingOverLegend(mousePosition)) {
    if (legend.horizontalScroll(left)) legendMustBeRedrawn();
    return;
  }
  const int s = scrollStep();
  if (s == 0) return;
  // Two reversals cancel out: left gives +s normally and -s when reversed, and right does the
  // opposite.
  scrollX((left != reverseScrolling()) ? s : -s, true);
}

void wxSinglePlotWidgetImpl::moveLeft() { moveHorizontally(true); }
void wxSinglePlotWidgetImpl::moveRight() { moveHorizontally(false); }

void wxSinglePlotWidgetImpl::scrollY(int pixels, bool record) {
  if (pixels == 0) return;
  // Each axis uses its own scale so that both move by the same pixels: 10 pixels at 0.5 and 2 per
  // pixel shift them by 5 and 20. Both ends shift equally, so the span stays the same.
  const double d1 = pixels * y1Axis.valuePerPixel, d2 = pixels * y2Axis.valuePerPixel;
  y1Axis.minValue += d1;
  y1Axis.maxValue += d1;
  if (y2Axis.flagUsed) {
    y2Axis.minValue += d2;
    y2Axis.maxValue += d2;
  }
  viewChanged(record);
  syncAfterScrolling(true);
}

void wxSinglePlotWidgetImpl::scrollDown() { scrollY(scrollStep(), true); }
void wxSinglePlotWidgetImpl::scrollUp() { scrollY(-scrollStep(), true); }
void wxSinglePlotWidgetImpl::scrollDownY0() { scrollY0(scrollStep(), true); }
void wxSinglePlotWidgetImpl::scrollUpY0() { scrollY0(-scrollStep(), true); }

void wxSinglePlotWidgetImpl::scrollDownY1() {
  if (y2Axis.flagUsed) scrollY1(scrollStep(), true);
}

void wxSinglePlotWidgetImpl::scrollUpY1() {
  if (y2Axis.flagUsed) scrollY1(-scrollStep(), true);
}

void wxSinglePlotWidgetImpl::moveVertically(bool up) {
  if (singlePlotScrollingOverLegend(mousePosition)) {
    if (legend.scroll(up)) legendMustBeRedrawn();
    return;
  }
  const int s = scrollStep();
  const int pixels = (up != reverseScrolling()) ? -s : s;
  if (pixels == 0) return;
  // scrollY0() belongs to the first y axis and scrollY1() to the second, one lower than in the
  // names of the zones. Elsewhere in the plot both axes move together.
  switch (mousePosition) {
    case mouse_position_y1_axis:
    case mouse_position_y1_scroll_bar: scrollY0(pixels, true); break;
    case mouse_position_y2_axis:
    case mouse_position_y2_scroll_bar:
      if (y2Axis.flagUsed) scrollY1(pixels, true);
      break;
    default: scrollY(pixels, true); break;
  }
}

void wxSinglePlotWidgetImpl::moveDown() { moveVertically(false); }
void wxSinglePlotWidgetImpl::moveUp() { moveVertically(true); }

// Scheduling lets several wheel events add up: three upward ones add 3 to the count for a zoom,
// but three times the scroll step for a y scroll bar. A direction of 0 counts as down, except over
// the horizontal legend bar and the x scroll bar. The title and close zones of the legend are not
// handled here.
bool wxSinglePlotWidgetImpl::handleMouseWheel(int direction) {
  const bool up = direction > 0;
  const int s = scrollStep();
  bool handled = true;
  auto zoom = [&](scheduled_operation_type in, scheduled_operation_type out) {
    setScheduledOperation(up ? in : out);
    ++scheduledCount;
  };
  auto scroll = [&](scheduled_operation_type op, int pixels) {
    setScheduledOperation(op);
    scheduledCount += pixels;
  };
  switch (mousePosition) {
    case mouse_position_plot:
    case mouse_position_curve_annotation: zoom(scheduled_zoom_in_all, scheduled_zoom_out_all); break;
    case mouse_position_fixed_ruler_annotation:
    case mouse_position_mouse_ruler_annotation:
    case mouse_position_plot_annotation:
      // Up to the pixel row of the x axis line an annotation zooms x alone; at larger mouseY all
      // axes zoom.
      if (mouseY <= xAxis.axisPosition) {
        zoom(scheduled_zoom_in_x, scheduled_zoom_out_x);
      } else {
        zoom(scheduled_zoom_in_all, scheduled_zoom_out_all);
      }
      break;
    case mouse_position_x_axis: zoom(scheduled_zoom_in_x, scheduled_zoom_out_x); break;
    case mouse_position_y1_axis: zoom(scheduled_zoom_in_y1, scheduled_zoom_out_y1); break;
    case mouse_position_y2_axis: zoom(scheduled_zoom_in_y2, scheduled_zoom_out_y2); break;
    case mouse_position_legend:
    case mouse_position_legend_scroll_bar:
      if (legend.scroll(up)) legendMustBeRedrawn();
      break;
    case mouse_position_legend_horizontal_scroll_bar:
      if (legend.horizontalScroll(direction >= 0)) legendMustBeRedrawn();
      break;
    case mouse_position_x_scroll_bar: scroll(scheduled_scroll_x, direction < 0 ? s : -s); break;
    case mouse_position_y1_scroll_bar: scroll(scheduled_scroll_y1, up ? s : -s); break;
    case mouse_position_y2_scroll_bar: scroll(scheduled_scroll_y2, up ? s : -s); break;
    default: handled = false; break;
  }
  zoomUserActionPerformed();
  return handled;
}

void wxSinglePlotWidgetImpl::syncAfterScrolling(bool record) {
  // A hidden plot neither reports its view nor queues a motion event.
  if (!checkWidgetIsShown()) return;
  analogPlotVirtual::cScrollInfo info;
  info.xView = analogPlotVirtual::axisView(xAxis);
  info.y1View = analogPlotVirtual::axisView(y1Axis);
  info.y2View = analogPlotVirtual::axisView(y2Axis);
  if (flagPageCallBacks) page.analogPlotVirtualPlotWasScrolled(this, info, record);
  // The content moved under a resting pointer, so a motion event is replayed for the new position.
  // The flag keeps a burst of scrolling from queuing more than one.
  if (mousePosition != mouse_position_none && !flagMotionEventQueued) {
    flagMotionEventQueued = true;
    insertCommandEvent(motionReplayEvent);
  }
}

void wxSinglePlotWidgetImpl::plotWasZoomed(bool record) { syncAfterScrolling(record); }

void wxSinglePlotWidgetImpl::sync(const analogPlotVirtual::cScrollInfo& info, bool record) {
  // Must be read before the x view is copied, which overwrites xAxis.axisPosition. With a row of
  // 400 here, 380 coming in and only the x view taken, keepLine() puts 400 back unless
  // flagTakeXAxisLine asks for 380.
  const int line = info.flagTakeXAxisLine ? info.xView.axisPosition : xAxis.axisPosition;
  auto keepLine = [&] {
    xAxis.axisPosition = line;
    y1Axis.originPixel = line;
    y2Axis.originPixel = line;
  };
  if (info.flagTakeXView) {
    singlePlotScrollingTake(xAxis, info.xView);
  } else {
    keepLine();
  }
  if (info.flagTakeYViews) {
    singlePlotScrollingTake(y1Axis, info.y1View);
    singlePlotScrollingTake(y2Axis, info.y2View);
  } else {
    keepLine();
  }
  // Ends here without calling syncAfterScrolling(), so taking over a view is not itself reported
  // to the page as a new scroll.
  viewChanged(record);
}

void wxSinglePlotWidgetImpl::recomputeDeltaX() {
  int w = 0, h = 0;
  getWidgetSize(w, h);
}
