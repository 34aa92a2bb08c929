/*
 * Tracks how much of the off-screen plot images is still valid and shifts the plot image on a
 * scroll, so that only the uncovered strip needs drawing. The resize calls create the bitmaps and
 * must come before any scroll. A scroll requires a complete current buffer: it copies the picture
 * to the temporary buffer, records the strip and draws the copy back displaced.
 * adjustForScrolledBuffer then narrows the redraw, and setDrawingComplete clears the strip and
 * permits the next scroll.
 */
#include "viewer/decorations/wxPlotBuffer.h"

#include <cstdlib>

#include "gui/backend/gtkApplicationRoot.h"
#include "gui/backend/gtkOxDrawContext.h"
#include "gui/backend/gtkOxWidget.h"
#include "viewer/configuration/wxZeruZarurereConfiguration.h"

wxPlotBuffer::wxPlotBuffer(gtkOxWidget* widget, const wxZeruZarurereConfiguration& configuration)
    : viewerConfiguration(configuration), widget_(widget) {}

void wxPlotBuffer::setFullRedrawRequired() {
  currentStatus = plotBuffer::status_none;
  numberOfDrawnCurves = 0;
  exposedLeft = exposedRight = exposedBottom = exposedTop = 0;
  completeStatus = plotBuffer::status_none;
}

void wxPlotBuffer::setCompleteBufferAxesRedrawRequired() {
  // Lower states need more than the axes, and raising them to this one would lose that work.
  if (completeStatus == plotBuffer::status_complete) completeStatus = plotBuffer::status_only_axes;
}

void wxPlotBuffer::setDrawingComplete() {
  currentStatus = plotBuffer::status_complete;
  completeStatus = plotBuffer::status_complete;
  exposedLeft = exposedRight = exposedBottom = exposedTop = 0;
}

void wxPlotBuffer::setAddedCurve() {
  // A buffer that is not complete has more to draw already, so its state must not change.
  if (currentStatus == plotBuffer::status_complete) currentStatus = plotBuffer::status_add_curve;
}

void wxPlotBuffer::resizeBuffer(int width, int height) {
  if (currentBuffer.getSurface() != nullptr && currentBuffer.getWidth() == width &&
      currentBuffer.getHeight() == height)
    return;
  currentBuffer.createBitmap(widget_, width, height);
  // The scratch bitmap always gets the same size, so that a scroll can copy the whole picture.
  tmpBuffer.createBitmap(widget_, width, height);
  setFullRedrawRequired();
}

void wxPlotBuffer::resizeCompleteBuffer(int width, int height) {
  if (completeBuffer.getSurface() != nullptr && completeBuffer.getWidth() == width &&
      completeBuffer.getHeight() == height)
    return;
  completeBuffer.createBitmap(widget_, width, height);
  setFullRedrawRequired();
}

void wxPlotBuffer::copyCurrentBufferToTmp(gtkOxWidget* widget) {
  if (widget == nullptr) return;
  gtkOxMemoryDrawContext dc(widget->getRoot(), tmpBuffer);
  dc.dBitmap(currentBuffer, 0, 0);
}

void wxPlotBuffer::shiftCurrentBuffer(gtkOxWidget* widget, int x, int y) {
  gtkOxMemoryDrawContext dc(widget->getRoot(), currentBuffer);
  // Clear first, then draw: otherwise the uncovered strip would still show the old picture.
  dc.initWithBackgroundColour(oxSystemSettings::bg_style_uniform, viewerConfiguration.getBackgroundColor());
  dc.dBitmap(tmpBuffer, x, y);
}

bool wxPlotBuffer::beginScroll(gtkOxWidget* widget, int shift, int size) {
  // After one scroll the state is no longer complete, so a second scroll before the redraw ends
  // here. Strips therefore never add up.
  if (currentStatus != plotBuffer::status_complete || widget == nullptr) {
    setFullRedrawRequired();
    return false;
  }
  copyCurrentBufferToTmp(widget);
  currentStatus = plotBuffer::status_add_curve;
  // Every curve may cross the strip, so all of them are drawn again.
  numberOfDrawnCurves = 0;
  // Compared as magnitudes in 64 bits: -INT_MIN does not fit an int.
  if (std::llabs(static_cast<long long>(shift)) >= size) {
    setFullRedrawRequired();
    return false;
  }
  return true;
}

void wxPlotBuffer::scrollX(gtkOxWidget* widget, int dx) {
  // Past this check the shift is smaller than the width, so negating it cannot overflow.
  if (!beginScroll(widget, dx, currentBuffer.getWidth())) return;
  if (dx > 0)
    exposedRight = dx;
  else
    exposedLeft = -dx;
  shiftCurrentBuffer(widget, -dx, 0);
}

void wxPlotBuffer::scrollY(gtkOxWidget* widget, int dy) {
  if (!beginScroll(widget, dy, currentBuffer.getHeight())) return;
  if (dy > 0)
    exposedTop = dy;
  else
    exposedBottom = -dy;
  // The sign is not turned as in scrollX, because bitmap rows count downward.
  shiftCurrentBuffer(widget, 0, dy);
}

void wxPlotBuffer::adjustForScrolledBuffer(int& x0, int& y0, int& x1, int& y1) const {
  // With x from 0 to 200 and 10 pixels exposed at the right, x0 becomes 189. Without a strip the
  // rectangle stays whole.
  if (exposedRight != 0)
    x0 = x1 - exposedRight - 1;
  else if (exposedLeft != 0)
    x1 = x0 + exposedLeft + 1;
  else if (exposedBottom != 0)
    y1 = y0 + exposedBottom + 2;
  else if (exposedTop != 0)
    y0 = y1 - exposedTop - 2;
}

std::string wxPlotBuffer::getBufferSatus(draw_status_type status) const {
  static const char* const names[] = {"none", "bg", "add curve", "drawing", "only axes", "complete", "anti-aliasing"};
  // The table is indexed by the enumerator values, so both must keep the same order.
  return status < std::size(names) ? names[status] : "";
}

std::string wxPlotBuffer::getBufferSatus() const {
  return "(" + getBufferSatus(currentStatus) + "-" + getBufferSatus(completeStatus) + ")";
}
