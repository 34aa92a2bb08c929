/*
 * Collects the symbol rows of one pixel column as bits and paints them in one go, so points that
 * share a pixel cost one mark. Control enters through offer, which paints the pending column
 * through drawMarks once x moves on, then stores the new row with insert. The shape methods differ
 * only in the callback they hand to drawMarked, which walks the bits and empties the buffer. Since
 * offer paints only on a change of x, the last column of a pass stays pending until a draw call
 * follows.
 */
#include "viewer/drawing/wxPlotDrawerColBuffer.h"

#include <algorithm>

#include "gui/backend/gtkOxDrawContext.h"

void wxPlotDrawerColBuffer::resize(int a, int b) {
  const long long lo = std::min(a, b), hi = std::max(a, b);
  // The margin is 100 rows at either end: resize(300, 20) gives 480 bits and offset 80, so row -80
  // is bit 0 and row 399 is bit 479.
  rowBits.assign(static_cast<size_t>(hi - lo + 200), false);
  rowOffset = static_cast<int>(100 - lo);
  // An empty buffer has its lowest bound above its highest, so the first insert sets both through
  // plain min and max.
  lowestMarked = static_cast<int>(rowBits.size());
  highestMarked = 0;
}

bool wxPlotDrawerColBuffer::contains(int row) const {
  // Widened before adding, so a row near the int limits cannot overflow; insert relies on this
  // check for its own int sum.
  const long long bit = static_cast<long long>(row) + rowOffset;
  return bit >= 0 && bit < static_cast<long long>(rowBits.size());
}

void wxPlotDrawerColBuffer::insert(int row) {
  if (!contains(row)) return;
  const int bit = row + rowOffset;
  rowBits[static_cast<size_t>(bit)] = true;
  lowestMarked = std::min(lowestMarked, bit);
  highestMarked = std::max(highestMarked, bit);
}

void wxPlotDrawerColBuffer::clear() {
  std::fill(rowBits.begin(), rowBits.end(), false);
  lowestMarked = static_cast<int>(rowBits.size());
  highestMarked = 0;
}

template <class Mark>
void wxPlotDrawerColBuffer::drawMarked(Mark&& mark) {
  const int count = static_cast<int>(rowBits.size());
  // Walks just the marked span. The test against count also covers a buffer never resized, where
  // both bounds are 0 but no bit exists.
  for (int bit = std::max(lowestMarked, 0); bit <= highestMarked && bit < count; ++bit) {
    if (!rowBits[static_cast<size_t>(bit)]) continue;
    rowBits[static_cast<size_t>(bit)] = false;
    // Turns the bit back into its row: with offset 80, bit 90 is row 10.
    mark(bit - rowOffset);
  }
  lowestMarked = count;
  highestMarked = 0;
}

void wxPlotDrawerColBuffer::drawPoints(gtkOxMemoryDrawContextInverted& dc) {
  drawMarked([&](int row) { dc.dPoint(column, row); });
}

void wxPlotDrawerColBuffer::drawCrosses(gtkOxMemoryDrawContextInverted& dc, int s) {
  drawMarked([&](int row) { dc.dCross(column, row, s); });
}

void wxPlotDrawerColBuffer::drawDiamonds(gtkOxMemoryDrawContextInverted& dc, int s) {
  drawMarked([&](int row) { dc.dDiamond(column, row, s); });
}

void wxPlotDrawerColBuffer::drawUpTriangles(gtkOxMemoryDrawContextInverted& dc, int s) {
  drawMarked([&](int row) { dc.dUpTriangle(column, row, s); });
}

void wxPlotDrawerColBuffer::drawDownTriangles(gtkOxMemoryDrawContextInverted& dc, int s) {
  drawMarked([&](int row) { dc.dDownTriangle(column, row, s); });
}

void wxPlotDrawerColBuffer::drawLeftTriangles(gtkOxMemoryDrawContextInverted& dc, int s) {
  drawMarked([&](int row) { dc.dLeftTriangle(column, row, s); });
}

void wxPlotDrawerColBuffer::drawRightTriangles(gtkOxMemoryDrawContextInverted& dc, int s) {
  drawMarked([&](int row) { dc.dRightTriangle(column, row, s); });
}

void wxPlotDrawerColBuffer::drawBoxes(gtkOxMemoryDrawContextInverted& dc, int s) {
  // The mirrored rectangle's top device row is H - row - s - 1.
  drawMarked([&](int row) { dc.dRectangle(column - s, row - s, 2 * s + 1, 2 * s + 1); });
}

void wxPlotDrawerColBuffer::drawCircles(gtkOxMemoryDrawContextInverted& dc, int d) {
  drawMarked([&](int row) { dc.dCircleDiameter(column, row, d); });
}

void wxPlotDrawerColBuffer::drawMarks(gtkOxMemoryDrawContextInverted& dc, plotMark mark, int size) {
  // An unlisted value would draw nothing and leave the rows marked.
  switch (mark) {
    case plotMark::point: drawPoints(dc); break;
    case plotMark::cross: drawCrosses(dc, size); break;
    case plotMark::circle: drawCircles(dc, size); break;
    case plotMark::box: drawBoxes(dc, size); break;
    case plotMark::diamond: drawDiamonds(dc, size); break;
    case plotMark::upTriangle: drawUpTriangles(dc, size); break;
    case plotMark::downTriangle: drawDownTriangles(dc, size); break;
    case plotMark::leftTriangle: drawLeftTriangles(dc, size); break;
    case plotMark::rightTriangle: drawRightTriangles(dc, size); break;
  }
}

void wxPlotDrawerColBuffer::offer(gtkOxMemoryDrawContextInverted& dc, plotMark mark, int x, int row, int size) {
  if (!contains(row)) return;
  if (x != column) {
    // Must run before column changes, because the callbacks read column as they draw. The pending
    // rows take the mark and size of this call. After offers at (5, 10), (5, 10) and (5, 12), one
    // at x = 6 paints two marks in column 5.
    drawMarks(dc, mark, size);
    column = x;
  }
  insert(row);
}
