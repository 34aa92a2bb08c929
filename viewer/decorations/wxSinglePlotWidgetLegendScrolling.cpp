/*
 * Moves the legend's window over its entries and names, and tells which part of the legend lies
 * under a mouse point. The scroll methods change just the scroll position and the recorded mouse
 * and do not redraw, so the caller acts on a true result. A press goes through a ToPosition method
 * first, which stores lastMouseX or lastMouseY; the drag methods measure from there. The hit tests
 * work relative to (x0, y0) and find nothing while the legend is hidden.
 */
#include <algorithm>
#include <cmath>

#include "viewer/decorations/wxSinglePlotWidgetLegend.h"

namespace {

// A new scroll position limited to 0 ... last.
long long legendLimited(long long value, long long last) { return std::max(0LL, std::min(value, last)); }

}  // namespace

// ---- scrolling

bool wxSinglePlotWidgetLegend::scrollUpImpl(int n) {
  // Signed 64-bit copies keep first - n from wrapping, as the fields are unsigned and n may exceed
  // first.
  const long long first = firstVisibleEntry, last = lastFirstEntry();
  if (n > 0) {
    if (first <= 0) return false;
    firstVisibleEntry = static_cast<unsigned>(std::max(0LL, first - n));
    return true;
  }
  if (first + nbVisibleEntries >= nbEntries) return false;
  // A negative n adds here: with 10 entries, 4 visible and first at 5, n = -4 gives min(6, 9) = 6,
  // so the last page stays full.
  firstVisibleEntry = static_cast<unsigned>(std::min(last, first - n));
  return true;
}

bool wxSinglePlotWidgetLegend::horizontalScrollImpl(int n) {
  const long long offset = horizontalOffset, last = contentWidth - width;
  if (n > 0) {
    if (offset <= 0) return false;
    horizontalOffset = static_cast<int>(std::max(0LL, offset - n));
    return true;
  }
  if (offset >= last) return false;
  horizontalOffset = static_cast<int>(std::min(last, offset - n));
  return true;
}

bool wxSinglePlotWidgetLegend::scrollToPosition(int, int my) {
  if (nbVisibleEntries >= nbEntries) return false;
  lastMouseY = my;
  const int dy = my - y0;
  int top = 0, knob = 0;
  getScrollBarPosition(top, knob);
  if (top - knob <= dy && dy <= top) return false;
  const int divisor = entryAreaHeight - 2 - knob;
  const double v = divisor > 0 ? double(dy - knob) / divisor : double(dy - knob);
  const long long last = lastFirstEntry();
  // y grows upwards while entries run downwards, hence 1 - v. With an area of 102, a knob of 20
  // and last = 10, a press at dy = 40 gives v = 0.25 and entry 7.
  const unsigned entry =
      static_cast<unsigned>(legendLimited(static_cast<long long>(std::trunc(last * (1.0 - v))), last));
  if (entry == firstVisibleEntry) return false;
  firstVisibleEntry = entry;
  return true;
}

bool wxSinglePlotWidgetLegend::moveScrollBar(int, int my) {
  if (nbVisibleEntries >= nbEntries) return false;
  // The knob travels over H' - 4 pixels; a bar shorter than that carries
  // no knob to drag.
  const long long travel = scrollAreaHeight() - 4;
  if (travel <= 0) return false;
  // The cast keeps the product signed; an int times the unsigned nbEntries would wrap on an upward
  // drag. With 12 entries over 96 pixels, 5 pixels down give 0 and lastMouseY stays, so 4 more
  // give 9 * 12 / 96 = 1.
  const long long step = (static_cast<long long>(lastMouseY) - my) * nbEntries / travel;
  const unsigned entry = static_cast<unsigned>(legendLimited(firstVisibleEntry + step, lastFirstEntry()));
  if (entry == firstVisibleEntry) return false;
  firstVisibleEntry = entry;
  lastMouseY = my;
  return true;
}

bool wxSinglePlotWidgetLegend::horizontalScrollToPosition(int mx, int) {
  if (width >= contentWidth) return false;
  lastMouseX = mx;
  const int dx = mx - x0;
  int right = 0, knob = 0;
  getHorizontalScrollBarPosition(right, knob);
  if (right - knob <= dx && dx <= right) return false;
  const int divisor = width - 2 - knob;
  // Subtracting half the knob centres it on the press: width 102, knob 40 and dx = 50 give 30 /
  // 60, half of the scroll range.
  const double u = divisor > 0 ? double(dx - knob / 2) / divisor : double(dx - knob / 2);
  const long long last = contentWidth - width;
  const int offset = static_cast<int>(legendLimited(static_cast<long long>(std::trunc(last * u)), last));
  if (offset == horizontalOffset) return false;
  horizontalOffset = offset;
  return true;
}

bool wxSinglePlotWidgetLegend::moveHorizontalScrollBar(int mx, int) {
  if (width >= contentWidth) return false;
  const long long travel = width - 4;
  if (travel <= 0) return false;
  const long long step = (static_cast<long long>(lastMouseX) - mx) * contentWidth / travel;
  const int offset = static_cast<int>(legendLimited(horizontalOffset - step, contentWidth - width));
  if (offset == horizontalOffset) return false;
  horizontalOffset = offset;
  lastMouseX = mx;
  return true;
}

// ---- hit tests

bool wxSinglePlotWidgetLegend::checkInBBox(int mx, int my) const {
  if (!checkIfLegendIsShown()) return false;
  const int dx = mx - x0, dy = my - y0;
  return 0 < dx && dx < width && 0 < dy && dy < height;
}

bool wxSinglePlotWidgetLegend::checkOverScrollBar(int mx, int my) const {
  if (!checkIfLegendIsShown() || !checkIfVerticalScrollBarIsUsed()) return false;
  const int dx = mx - x0, dy = my - y0;
  const int bottom = horizontalScrollBarShown ? 7 : 0;
  return width - 7 < dx && dx < width && bottom < dy && dy < entryAreaHeight;
}

bool wxSinglePlotWidgetLegend::checkOverHorizontalScrollBar(int mx, int my) const {
  if (!checkIfLegendIsShown() || !horizontalScrollBarShown) return false;
  const int dx = mx - x0, dy = my - y0;
  return 1 <= dy && dy <= 6 && 0 < dx && dx < width;
}

bool wxSinglePlotWidgetLegend::checkOverCloseButton(int mx, int my) const {
  if (!checkIfLegendIsShown()) return false;
  const int dx = mx - x0, dy = my - y0;
  // The button is as wide as the title bar is high; at the sides that height is 0 and no point
  // matches.
  return width - (height - entryAreaHeight) < dx && dx < width && entryAreaHeight < dy && dy < height;
}

// The close button's area passes this test too, so a caller has to ask about the button first.
bool wxSinglePlotWidgetLegend::checkOverDecoration(int mx, int my) {
  if (!checkIfLegendIsShown() || legendType == legend_auto_hidden_shown) return false;
  const int dx = mx - x0, dy = my - y0;
  if (!(0 < dx && dx < width && entryAreaHeight < dy && dy < height)) return false;
  grabX = dx;
  grabY = dy;
  return true;
}

unsigned wxSinglePlotWidgetLegend::getCurveIndex(int mx, int my, bool& imag) const {
  constexpr unsigned none = 0xFFFFFFFFu;
  if (!checkIfLegendIsShown() || entryHeight <= 0) return none;
  if (mx < x0 || mx > x0 + width || my < y0 || my > y0 + entryAreaHeight) return none;
  // Rows count down from the top of the entry area: 35 pixels below it with entryHeight 20 is row
  // 1, and with firstVisibleEntry 3 that is entry 4.
  const double row = std::trunc(double(y0 + entryAreaHeight - my) / entryHeight);
  const double entry = row + firstVisibleEntry;
  if (entry >= nbEntries || entry >= plotDataIndices.size()) return none;
  const size_t at = static_cast<size_t>(entry);
  imag = flagImagPart[at];
  return plotDataIndices[at];
}
