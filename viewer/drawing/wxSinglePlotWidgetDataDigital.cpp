/*
 * Draws logic traces, buses and enumerated curves on the real y axis. Sparse curves are walked
 * record by record, with x resolved through sparseRecord::xOf from the sweep array, while dense
 * ones read x and value at the same index. A draw routine rejects null input, lets prepareDigital
 * choose start index, x window and pen, and then feeds samples to a drawer that remembers the
 * previous one, so the first sample must be loaded before the walk. Logic values and enumerations
 * finish with the symbol passes; buses draw lines and text only. The templates are instantiated
 * for double and float at the end.
 */
#include <cmath>

#include "viewer/drawing/sparseRecord.h"
#include "viewer/drawing/wxPlotDrawerDigitalValue.h"
#include "viewer/drawing/wxPlotDrawerDigitalVector.h"
#include "viewer/drawing/wxPlotDrawerEnumValue.h"
#include "viewer/drawing/wxSinglePlotWidgetDataDrawing.h"

template <class X>
void wxSinglePlotWidgetData::drawLogicValue(gtkOxMemoryDrawContextInverted& dc, const X* x, const char* records,
                                            value_monotony_type monotony, unsigned, unsigned to,
                                            wxPlotDrawerColBuffer& colBuffer, unsigned vectorSize, unsigned bitIndex) {
  if (x == nullptr || records == nullptr) return;
  // The stride is 8 bytes plus vectorSize value bytes. With vectorSize 1 a record takes 9 bytes,
  // so record 3 begins at byte 27.
  const unsigned recordSize = 8 + vectorSize;
  const unsigned xCount = sweepValueCount();
  // The index is widened to size_t before the multiplication, so a long curve's byte offset does
  // not wrap at 32 bits.
  auto recordAt = [&](unsigned i) { return records + size_t(i) * recordSize; };
  auto xAt = [&](unsigned i) { return sparseRecord::xOf(x, xCount, recordAt(i)); };
  cDigitalPreparation p;
  if (!prepareDigital(dc, xAt, 0, to, monotony, digitalKind::logic, p)) return;
  wxPlotDrawerDigitalValue<X, char> drawer(dc, *xAxis, *realYAxis, colBuffer, p.pen, bitIndex, x, xCount);
  // A start record without a usable x skips the lines but still reaches the symbol pass below.
  if (p.lines && p.start < to && !std::isnan(xAt(p.start))) {
    // prepareDigital has already raised xMax to maxX + 1 for logic curves whose x is not
    // increasing, so this bound cuts off the walk only where x rises, or at a colour interval's
    // end.
    const double bound = p.stopsEarly ? std::max(p.drawStart, p.xMax) : p.xMax;
    // The start record becomes the previous point, with its state and pixel column, so the first
    // segment runs from it to the record after it.
    drawer.prevX = static_cast<X>(drawer.clampX(xAt(p.start)));
    drawer.prevState = drawer.stateOf(recordAt(p.start));
    drawer.curPixelX = drawer.columnOf(drawer.prevX);
    if (!(drawer.prevX > bound)) {
      for (unsigned i = p.start + 1; i < to; ++i) {
        const double recordX = xAt(i);
        // A NaN x ends the walk; it is not treated as a gap to jump over.
        if (std::isnan(recordX)) break;
        drawer.prevPixelX = drawer.curPixelX;
        drawer.curX = static_cast<X>(drawer.clampX(recordX));
        drawer.curState = drawer.stateOf(recordAt(i));
        drawer.curPixelX = drawer.columnOf(drawer.curX);
        // The segment needs both previous and current values, so the previous ones are replaced
        // only after this call.
        drawer.drawLineBuffered();
        drawer.prevState = drawer.curState;
        drawer.prevX = static_cast<X>(recordX);
        // The test follows the drawing so that the segment crossing the right edge is kept. With
        // bound 10 and records at 4, 9, 12 and 15, the segment from 9 to 12 is drawn and 15 is not
        // visited.
        if (recordX > bound) break;
      }
    }
  }
  // The x stride of 0 passes the same sweep base pointer with each record, because the record
  // itself selects its x. recordAt(to) is the exclusive end.
  safeDrawAllSymbols(drawer, dc, false, x, recordAt(p.start), recordAt(to), p.yMin, p.yMax, p.drawStart, p.xMax, 0,
                     recordSize);
}

template <class X>
void wxSinglePlotWidgetData::drawLogicVector(gtkOxMemoryDrawContextInverted& dc, const X* x, const char* records,
                                             value_monotony_type monotony, unsigned vectorSize, unsigned recordSize,
                                             unsigned, unsigned to, wxPlotDrawerColBuffer& colBuffer) {
  // A record may be longer than its 8 + vectorSize used bytes, since the walk steps by recordSize.
  // A shorter one is refused because its values would run into the next record.
  if (x == nullptr || records == nullptr || recordSize < 8 + vectorSize) return;
  const unsigned xCount = sweepValueCount();
  auto recordAt = [&](unsigned i) { return records + size_t(i) * recordSize; };
  auto xAt = [&](unsigned i) { return sparseRecord::xOf(x, xCount, recordAt(i)); };
  cDigitalPreparation p;
  if (!prepareDigital(dc, xAt, 0, to, monotony, digitalKind::logic, p)) return;
  wxPlotDrawerDigitalVector<X, char> drawer(dc, *xAxis, *realYAxis, colBuffer);
  // Both pens start as copies of the prepared pen, so colour and width agree and just the line
  // style differs.
  drawer.solidPen = drawer.dashedPen = p.pen;
  drawer.solidPen.lineStyle = oxDrawContext::line_solid;
  drawer.dashedPen.lineStyle = oxDrawContext::line_long_dashed;
  dc.textColour = p.pen.colour;
  drawer.digitalFormat = curveDescription.postProcessDescription.digitalFormat;
  drawer.vectorSize = vectorSize;
  drawer.recordSize = recordSize;
  drawer.xValues = x;
  drawer.xCount = xCount;
  // A bus has no symbol pass, so with its lines off there is nothing left to draw.
  if (!p.lines || p.start >= to) return;
  const double startX = xAt(p.start);
  if (std::isnan(startX)) return;
  const double bound = p.stopsEarly ? std::max(p.drawStart, p.xMax) : p.xMax;
  // Seeds the drawer before the first drawLine, which receives just the new record.
  drawer.loadFirstValue(x, recordAt(p.start));
  if (startX > bound) return;
  for (unsigned i = p.start + 1; i < to; ++i) {
    const double recordX = xAt(i);
    if (std::isnan(recordX)) break;
    drawer.drawLine(x, recordAt(i));
    // Leaving after drawLine keeps the value that spans the right edge visible.
    if (recordX > bound) break;
  }
}

template <class X>
void wxSinglePlotWidgetData::drawSparseEnum(gtkOxMemoryDrawContextInverted& dc, const X* x,
                                            const unsigned char* records, value_monotony_type monotony, unsigned,
                                            unsigned to, wxPlotDrawerColBuffer& colBuffer) {
  if (x == nullptr || records == nullptr) return;
  // Eight bytes followed by one value byte, which is the byte read as [8] when the first point is
  // loaded.
  constexpr unsigned recordSize = 9;
  const unsigned xCount = sweepValueCount();
  auto recordAt = [&](unsigned i) { return records + size_t(i) * recordSize; };
  auto xAt = [&](unsigned i) { return sparseRecord::xOf(x, xCount, recordAt(i)); };
  cDigitalPreparation p;
  if (!prepareDigital(dc, xAt, 0, to, monotony, digitalKind::sparseEnum, p)) return;
  wxPlotDrawerSparseEnumValue<X, unsigned char> drawer(dc, *xAxis, *realYAxis, colBuffer, x, xCount);
  if (p.lines && p.start < to && !std::isnan(xAt(p.start))) {
    drawer.firstPoint(xAt(p.start), recordAt(p.start)[8]);
    // The bound is consulted only when stopsEarly is set; otherwise the 0 is ignored and the walk
    // runs on to the end or to a NaN x.
    const double bound = p.stopsEarly ? std::max(p.drawStart, p.xMax) : 0;
    if (!p.stopsEarly || !(drawer.prevX > bound)) {
      for (unsigned i = p.start + 1; i < to; ++i) {
        const double recordX = xAt(i);
        if (std::isnan(recordX)) break;
        drawer.drawLine(x, recordAt(i));
        if (p.stopsEarly && recordX > bound) break;
      }
    }
    // Pending output must leave the drawer before the symbol passes, which resize and reuse the
    // column buffer.
    drawer.flush();
  }
  safeDrawAllSymbols(drawer, dc, false, x, recordAt(p.start), recordAt(to), p.yMin, p.yMax, p.drawStart, p.xMax, 0,
                     recordSize);
}

template <class X>
void wxSinglePlotWidgetData::drawDenseEnum(gtkOxMemoryDrawContextInverted& dc, const X* x, const unsigned char* values,
                                           value_monotony_type monotony, unsigned from, unsigned to,
                                           wxPlotDrawerColBuffer& colBuffer) {
  // Here x and values are parallel arrays, so from is honoured and an empty range is turned away
  // before any index is used.
  if (x == nullptr || values == nullptr || from >= to) return;
  cDigitalPreparation p;
  if (!prepareDigital(
          dc, [&](unsigned i) { return double(x[i]); }, from, to, monotony, digitalKind::denseEnum, p))
    return;
  wxPlotDrawerDenseEnumValue<X, unsigned char> drawer(dc, *xAxis, *realYAxis, colBuffer);
  if (p.lines) {
    // The increasing walker omits clipping in its middle part, so it is chosen only when x rises
    // and the curve's y range fits the window. p.start is an index into the full arrays and shifts
    // both alike.
    if (p.stopsEarly)
      drawRealMatrixMonotoneIncreasingImpl(drawer, x + p.start, x + to, values + p.start, 1, p.drawStart, p.xMax);
    else
      drawRealMatrixNonMonotoneImpl(drawer, x + p.start, x + to, values + p.start, 1, p.drawStart, p.xMax);
    drawer.flush();
  }
  safeDrawAllSymbols(drawer, dc, false, x + p.start, values + p.start, values + to, p.yMin, p.yMax, p.drawStart, p.xMax,
                     1, 1);
}

// Moves *records forward to the record where drawing should begin and leaves it alone if nothing
// can be skipped. The caller's count is not changed, so the caller must shorten it by the records
// skipped.
template <class X, class T>
void wxSinglePlotWidgetData::skipFirstSparseEntriesMonotoneIncreasing(const X* x, const T** records, unsigned count,
                                                                      double xMin, double curveMinX, double curveMaxX,
                                                                      unsigned recordSize) {
  // There is nothing to skip when all x are equal or the curve begins at or right of xMin. With
  // xMin 5, a curve from 0 to 100 is searched and one starting at 5 is not.
  if (curveMinX == curveMaxX || curveMinX >= xMin) return;
  const unsigned xCount = sweepValueCount();
  const T* first = *records;
  const unsigned start = plotStretch::findStartIndex(
      [&](unsigned i) { return sparseRecord::xOf(x, xCount, first + size_t(i) * recordSize); }, count, xMin, curveMinX,
      curveMaxX);
  *records = first + size_t(start) * recordSize;
}

// The member templates are defined in this source, so other sources can link only to the instances
// listed here. A further sweep scalar type needs its own line below.
#define OX_DRAW_DIGITAL(X)                                                                                         \
  template void wxSinglePlotWidgetData::drawLogicValue<X>(gtkOxMemoryDrawContextInverted&, const X*, const char*,  \
                                                          value_monotony_type, unsigned, unsigned,                 \
                                                          wxPlotDrawerColBuffer&, unsigned, unsigned);             \
  template void wxSinglePlotWidgetData::drawLogicVector<X>(gtkOxMemoryDrawContextInverted&, const X*, const char*, \
                                                           value_monotony_type, unsigned, unsigned, unsigned,      \
                                                           unsigned, wxPlotDrawerColBuffer&);                      \
  template void wxSinglePlotWidgetData::drawSparseEnum<X>(gtkOxMemoryDrawContextInverted&, const X*,               \
                                                          const unsigned char*, value_monotony_type, unsigned,     \
                                                          unsigned, wxPlotDrawerColBuffer&);                       \
  template void wxSinglePlotWidgetData::drawDenseEnum<X>(gtkOxMemoryDrawContextInverted&, const X*,                \
                                                         const unsigned char*, value_monotony_type, unsigned,      \
                                                         unsigned, wxPlotDrawerColBuffer&);                        \
  template void wxSinglePlotWidgetData::skipFirstSparseEntriesMonotoneIncreasing<X, char>(                         \
      const X*, const char**, unsigned, double, double, double, unsigned);                                         \
  template void wxSinglePlotWidgetData::skipFirstSparseEntriesMonotoneIncreasing<X, unsigned char>(                \
      const X*, const unsigned char**, unsigned, double, double, double, unsigned);
OX_DRAW_DIGITAL(double)
OX_DRAW_DIGITAL(float)
#undef OX_DRAW_DIGITAL
