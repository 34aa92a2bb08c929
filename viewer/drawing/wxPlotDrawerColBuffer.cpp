#include "viewer/drawing/wxPlotDrawerColBuffer.h"

#include <algorithm>

#include "gui/backend/gtkOxDrawContext.h"

void wxPlotDrawerColBuffer::resize(int a, int b) {
  const long long lo = std::min(a, b), hi = std::max(a, b);
  rowBits.assign(static_cast<size_t>(hi - lo + 200), false);
  rowOffset = static_cast<int>(100 - lo);
  firstMarked = static_cast<int>(rowBits.size());
  lastMarked = 0;
}

bool wxPlotDrawerColBuffer::contains(int row) const {
  const long long bit = static_cast<long long>(row) + rowOffset;
  return bit >= 0 && bit < static_cast<long long>(rowBits.size());
}

void wxPlotDrawerColBuffer::insert(int row) {
  if (!contains(row)) return;
  const int bit = row + rowOffset;
  rowBits[static_cast<size_t>(bit)] = true;
  firstMarked = std::min(firstMarked, bit);
  lastMarked = std::max(lastMarked, bit);
}

void wxPlotDrawerColBuffer::clear() {
  std::fill(rowBits.begin(), rowBits.end(), false);
  firstMarked = static_cast<int>(rowBits.size());
  lastMarked = 0;
}

template <class Mark>
void wxPlotDrawerColBuffer::drawMarked(Mark&& mark) {
  const int count = static_cast<int>(rowBits.size());
  for (int bit = std::max(firstMarked, 0); bit <= lastMarked && bit < count; ++bit) {
    if (!rowBits[static_cast<size_t>(bit)]) continue;
    rowBits[static_cast<size_t>(bit)] = false;
    mark(bit - rowOffset);
  }
  firstMarked = count;
  lastMarked = 0;
}

void wxPlotDrawerColBuffer::drawPoints(gtkOxMemoryDrawContextInverted& dc) {
  drawMarked([&](int row) { dc.dPoint(currentColumn, row); });
}

void wxPlotDrawerColBuffer::drawCrosses(gtkOxMemoryDrawContextInverted& dc, int s) {
  drawMarked([&](int row) { dc.dCross(currentColumn, row, s); });
}

void wxPlotDrawerColBuffer::drawDiamonds(gtkOxMemoryDrawContextInverted& dc, int s) {
  drawMarked([&](int row) { dc.dDiamond(currentColumn, row, s); });
}

void wxPlotDrawerColBuffer::drawUpTriangles(gtkOxMemoryDrawContextInverted& dc, int s) {
  drawMarked([&](int row) { dc.dUpTriangle(currentColumn, row, s); });
}

void wxPlotDrawerColBuffer::drawDownTriangles(gtkOxMemoryDrawContextInverted& dc, int s) {
  drawMarked([&](int row) { dc.dDownTriangle(currentColumn, row, s); });
}

void wxPlotDrawerColBuffer::drawLeftTriangles(gtkOxMemoryDrawContextInverted& dc, int s) {
  drawMarked([&](int row) { dc.dLeftTriangle(currentColumn, row, s); });
}

void wxPlotDrawerColBuffer::drawRightTriangles(gtkOxMemoryDrawContextInverted& dc, int s) {
  drawMarked([&](int row) { dc.dRightTriangle(currentColumn, row, s); });
}

void wxPlotDrawerColBuffer::drawBoxes(gtkOxMemoryDrawContextInverted& dc, int s) {
  // The mirrored rectangle's top device row is H - row - s - 1.
  drawMarked([&](int row) { dc.dRectangle(currentColumn - s, row - s, 2 * s + 1, 2 * s + 1); });
}

void wxPlotDrawerColBuffer::drawCircles(gtkOxMemoryDrawContextInverted& dc, int d) {
  drawMarked([&](int row) { dc.dCircleDiameter(currentColumn, row, d); });
}

void wxPlotDrawerColBuffer::drawMarks(gtkOxMemoryDrawContextInverted& dc, plotMark mark, int size) {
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

void wxPlotDrawerColBuffer::offer(gtkOxMemoryDrawContextInverted& dc, plotMark mark, int column, int row, int size) {
  if (!contains(row)) return;
  if (column != currentColumn) {
    drawMarks(dc, mark, size);
    currentColumn = column;
  }
  insert(row);
}
