/*
 * Turns runs of samples into lines, marks and bars through a drawer object. drawPartStretch
 * handles one real or imaginary part: it finds the start, picks a polyline walker and then runs
 * the symbol passes. prepareDigital does the matching setup for logic and enumerated curves, whose
 * walks are started elsewhere. The drawer's point flags, column run and column buffer are shared
 * by lines and marks, so pending line output must be flushed before a mark pass resets them.
 * Walkers and passes stop at the right limit, which is why that limit is widened for x that may
 * turn back.
 */
#ifndef OX_VIEWER_DRAWING_WXSINGLEPLOTWIDGETDATADRAWING_H
#define OX_VIEWER_DRAWING_WXSINGLEPLOTWIDGETDATADRAWING_H

// The member templates that every drawing routine of a curve shares: the
// polyline walkers, the symbol and histogram passes, the start and walk of
// one part, and the preparation of logic and enumerated curves. Included
// by the sources of the drawing routines only.

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "gui/backend/gtkOxDrawContext.h"
#include "viewer/configuration/wxZeruZarurereConfiguration.h"
#include "viewer/drawing/plotStretchStart.h"
#include "viewer/drawing/wxSinglePlotWidgetData.h"

// The part's symbol or line style asks for histogram bars.
inline bool plotStyleDrawsHistogram(curveStyle::symbol_type symbol, curveStyle::line_style_type lineStyle) {
  return symbol == curveStyle::histogram_symbol || lineStyle == curveStyle::histogram_line;
}

// ---- polyline walkers

template <class Drawer, class X, class Y>
void wxSinglePlotWidgetData::drawRealMatrixMonotoneIncreasingImpl(Drawer& drawer, const X* xBegin, const X* xEnd,
                                                                  const Y* yBegin, unsigned yStride, double xLow,
                                                                  double xHigh) {
  // Walks rising x in gap-free pieces: clipped steps up to the left edge, a long unclipped run,
  // then clipped steps to the right edge. The caller must make sure that y stays inside the
  // window, because the middle run does not clip.
  if (xEnd <= xBegin) return;
  const size_t n = static_cast<size_t>(xEnd - xBegin);
  auto yAt = [&](size_t i) { return yBegin + i * yStride; };
  const double clipMax = xAxis->clipMaxValue;
  size_t i = 0;
  // Moves to the last sample at or left of xLow, so the segment entering the colour interval is
  // kept. For x of 0, 2, 4, 6 and xLow 5 the walk starts at 4.
  if (flagDrawColorized)
    while (i + 1 < n && xBegin[i + 1] <= xLow) ++i;
  for (;;) {
    while (i < n && Drawer::isGap(yAt(i))) ++i;
    // A stretch that ends in gaps, or holds nothing else, finishes here.
    if (i >= n) return;
    // The column run of the previous piece is drawn before its flag is cleared; otherwise it would
    // be lost. Clearing both flags keeps the new piece from joining up across the gap.
    drawer.flushColumnRun();
    drawer.flagLastPointMapped = false;
    drawer.flagColumnRun = false;
    drawer.beginPiece(xBegin + i, yAt(i));
    if (++i >= n) return;
    // Steps stay clipped while the previous point is at or left of xLow, since such a segment may
    // cross the left edge.
    while (drawer.prevX <= xLow && !Drawer::isGap(yAt(i))) {
      drawer.clippedStep(xBegin + i, yAt(i));
      if (++i >= n) return;
    }
    // Returns the index at which the unclipped run stopped. The run is limited by xHigh when
    // drawing in colour and by the axis clip maximum otherwise.
    i = flagDrawColorized ? drawer.unclippedSteps(xBegin, yBegin, yStride, i, n, xHigh, true)
                          : drawer.unclippedSteps(xBegin, yBegin, yStride, i, n, clipMax, false);
    if (i >= n) return;
    // If the run stopped at a gap, this loop is not entered and the outer loop begins a new piece.
    while (!Drawer::isGap(yAt(i))) {
      drawer.clippedStep(xBegin + i, yAt(i));
      if (++i >= n) return;
      // Tested after the step, so the segment reaching past the edge is drawn. In colour a sample
      // exactly at xHigh ends the walk; otherwise samples equal to xHigh are still followed.
      if (flagDrawColorized ? drawer.prevX >= xHigh : drawer.prevX > xHigh) return;
    }
  }
}

template <class Drawer, class X, class Y>
void wxSinglePlotWidgetData::drawRealMatrixNonMonotoneImpl(Drawer& drawer, const X* xBegin, const X* xEnd,
                                                           const Y* yBegin, unsigned yStride, double xLow,
                                                           double xHigh) {
  // Clips every segment, as x may run either way and y may leave the window. The walk still ends
  // at the first point past xHigh, even if x later returns, so callers must pass a limit beyond
  // the data for curves that turn back.
  if (xEnd <= xBegin) return;
  const size_t n = static_cast<size_t>(xEnd - xBegin);
  auto yAt = [&](size_t i) { return yBegin + i * yStride; };
  size_t i = 0;
  // Skips leading samples left of the colour interval and then leading ones right of it, keeping
  // the last of them as the start. Falling x of 9, 8, 7, 4 with xHigh 7 starts at 7.
  if (flagDrawColorized) {
    while (i + 1 < n && xBegin[i + 1] <= xLow) ++i;
    while (i + 1 < n && xBegin[i + 1] >= xHigh) ++i;
  }
  for (;;) {
    while (i < n && Drawer::isGap(yAt(i))) ++i;
    if (i >= n) return;
    drawer.beginPiece(xBegin + i, yAt(i));
    if (++i >= n) return;
    while (!Drawer::isGap(yAt(i))) {
      drawer.clippedStep(xBegin + i, yAt(i));
      if (++i >= n) return;
      if (flagDrawColorized ? drawer.prevX >= xHigh : drawer.prevX > xHigh) return;
    }
  }
}

// ---- symbol and histogram passes

template <class Drawer, class X, class Y>
void wxSinglePlotWidgetData::runMarkPass(plotMark mark, Drawer& drawer, gtkOxMemoryDrawContextInverted& dc,
                                         bool flagImag, const X* x, const Y* y, unsigned count, double yMin,
                                         double yMax, double xMax, unsigned xStride, unsigned yStride) {
  // Collects the marks in the column buffer and draws them together at the end, with one mark
  // shape and size for the pass.
  dc.setDcPenSolid();
  // The line walk used the same drawer, so its last point and column run must not carry over into
  // the marks.
  drawer.flagLastPointMapped = false;
  drawer.flagColumnRun = false;
  wxPlotDrawerColBuffer& buffer = *drawer.colBuffer;
  buffer.resize(drawer.yAxis->clipStartPixel, drawer.yAxis->clipEndPixel);
  // A column 100 pixels left of the clip area, so no mark inside the area finds its own column
  // already current.
  buffer.column = drawer.xAxis->clipStartPixel - 100;
  const int s = symbolSize();
  // The symbol size in axis units, so a mark centred just outside the window still shows its
  // visible part. Size 5 at -0.2 per pixel gives a margin of 1, widening 0 to 10 into -1 to 11.
  const double margin = std::abs(s * partAxis(flagImag).valuePerPixel);
  drawer.yClipMin = yMin - margin;
  drawer.yClipMax = yMax + margin;
  // Circles are given their diameter, so a symbol size of 5 becomes 10; other marks take the size
  // as it is.
  const int size = mark == plotMark::circle ? 2 * s : s;
  for (unsigned i = 0; i < count; ++i) {
    const X* px = x + size_t(i) * xStride;
    const Y* py = y + size_t(i) * yStride;
    // Written as a negated comparison so that a NaN x ends the pass as well as an x beyond xMax.
    if (!(drawer.pointX(px, py) <= xMax)) break;
    drawer.offerMark(mark, px, py, size);
  }
  buffer.drawMarks(dc, mark, size);
}

template <class Drawer, class X, class Y>
void wxSinglePlotWidgetData::runPointsPass(Drawer& drawer, gtkOxMemoryDrawContextInverted& dc, bool flagImag,
                                           const X* x, const Y* y, unsigned count, double yMin, double yMax,
                                           double xMax, unsigned xStride, unsigned yStride) {
  // Draws bare data points, with the current pen width deciding their form: filled circles above
  // width 1, single points otherwise.
  drawer.flagLastPointMapped = false;
  drawer.flagColumnRun = false;
  wxPlotDrawerColBuffer& buffer = *drawer.colBuffer;
  buffer.resize(drawer.yAxis->clipStartPixel, drawer.yAxis->clipEndPixel);
  buffer.column = drawer.xAxis->clipStartPixel - 100;
  const int w = dc.getDcPenWidth();
  // Widens the y window by the dot's width, so dots near the edge are not dropped because of their
  // centre.
  const double margin = std::abs(w * partAxis(flagImag).valuePerPixel);
  drawer.yClipMin = yMin - margin;
  drawer.yClipMax = yMax + margin;
  const bool dots = w > 1;
  const plotMark mark = dots ? plotMark::circle : plotMark::point;
  if (dots) {
    // The colour is read first, as setting the pen replaces it. The outline is one pixel wide so
    // that the dot's size comes from w, not from a thick border.
    const unsigned colour = dc.getDcPenColour();
    dc.setDcPen(colour, 1u);
    dc.setDcBrush(colour);
  } else {
    dc.setDcPenSolid();
  }
  for (unsigned i = 0; i < count; ++i) {
    const X* px = x + size_t(i) * xStride;
    const Y* py = y + size_t(i) * yStride;
    if (!(drawer.pointX(px, py) <= xMax)) break;
    drawer.offerMark(mark, px, py, w);
  }
  buffer.drawMarks(dc, mark, w);
  // The brush is made transparent again so that shapes drawn later are not filled.
  if (dots) dc.setDcBrushTransparent();
}

template <class Drawer, class X, class Y>
void wxSinglePlotWidgetData::runHistogramPass(Drawer& drawer, gtkOxMemoryDrawContextInverted& dc, bool flagImag,
                                              const X* x, const Y* y, unsigned count, double yMin, double yMax,
                                              double xMax, unsigned xStride, unsigned yStride) {
  // Draws bars from the axis start row up to the sample. Samples falling in one pixel column are
  // gathered into a run, which ends as a single line.
  dc.setDcPenSolid();
  drawer.flagLastPointMapped = false;
  drawer.flagColumnRun = false;
  const int baseRow = partAxis(flagImag).clipStartPixel;
  drawer.yClipMin = yMin;
  drawer.yClipMax = yMax;
  for (unsigned i = 0; i < count; ++i) {
    const X* px = x + size_t(i) * xStride;
    const Y* py = y + size_t(i) * yStride;
    if (!(drawer.pointX(px, py) <= xMax)) break;
    drawer.offerHistogram(px, py, baseRow);
  }
  // The last run has no later sample in another column to push it out, so it is drawn here.
  if (drawer.flagColumnRun) {
    dc.dLine(drawer.runColumn, baseRow, drawer.runColumn, drawer.runMaxRow);
    drawer.flagColumnRun = false;
  }
}

template <class Drawer, class X, class Y>
void wxSinglePlotWidgetData::runSymbolPasses(Drawer& drawer, gtkOxMemoryDrawContextInverted& dc, bool flagImag,
                                             const X* x, const Y* y, unsigned count, double yMin, double yMax,
                                             double xMin, double xMax, unsigned xStride, unsigned yStride) {
  drawer.prepareSymbols();
  const wxCurveStyle& style = curveDescription.curveStyle;
  const int symbol = flagImag ? style.imagSymbol : style.realSymbol;
  const int lineStyle = flagImag ? style.imagLineStyle : style.realLineStyle;
  auto xAt = [&](unsigned i) { return drawer.pointX(x + size_t(i) * xStride, y + size_t(i) * yStride); };
  // Leading samples left of the window are passed over, as they need no mark.
  unsigned first = 0;
  while (first < count && xAt(first) < xMin) ++first;
  // With falling x the first samples lie right of the window, and a pass would stop at the first
  // of them. For 9, 7, 4, 2 and a window from 1 to 5, marks start at 4.
  if (first < count && xAt(first) > xMax)
    while (first < count && xAt(first) > xMax) ++first;
  // x, y and count move together. An x stride of 0, as used for sparse records, leaves x in place.
  x += size_t(first) * xStride;
  y += size_t(first) * yStride;
  count -= first;
  // The order must match the symbol numbers 1 to 8, because symbol - 1 is the index: symbol 3 is a
  // box. A new mark needs an entry here and a wider range test below.
  static constexpr plotMark marks[] = {plotMark::cross,        plotMark::circle,       plotMark::box,
                                       plotMark::diamond,      plotMark::upTriangle,   plotMark::downTriangle,
                                       plotMark::leftTriangle, plotMark::rightTriangle};
  if (symbol >= 1 && symbol <= 8)
    runMarkPass(marks[symbol - 1], drawer, dc, flagImag, x, y, count, yMin, yMax, xMax, xStride, yStride);
  // Decided at compile time, so a drawer that declares no histogram support need not provide the
  // functions used by that pass.
  if constexpr (Drawer::drawsHistograms) {
    if (symbol == curveStyle::histogram_symbol)
      runHistogramPass(drawer, dc, flagImag, x, y, count, yMin, yMax, xMax, xStride, yStride);
  }
  // This line style asks for points instead of a connecting line, so it is handled here, in
  // addition to any symbol.
  if (lineStyle == curveStyle::data_points) {
    runPointsPass(drawer, dc, flagImag, x, y, count, yMin, yMax, xMax, xStride, yStride);
  } else if (lineStyle == curveStyle::histogram_line) {
    if constexpr (Drawer::drawsHistograms)
      runHistogramPass(drawer, dc, flagImag, x, y, count, yMin, yMax, xMax, xStride, yStride);
  }
}

template <class Drawer, class X, class Y>
void wxSinglePlotWidgetData::safeDrawAllSymbols(Drawer& drawer, gtkOxMemoryDrawContextInverted& dc, bool flagImag,
                                                const X* x, const Y* y, const Y* yEnd, double yMin, double yMax,
                                                double xMin, double xMax, unsigned xStride, unsigned yStride) {
  // For callers that hold an end pointer: the distance from y to yEnd is turned into a number of
  // samples.
  runSymbolPasses(drawer, dc, flagImag, x, y, countTo(y, yEnd, yStride), yMin, yMax, xMin, xMax, xStride, yStride);
}

// ---- one part: start, lines, symbols

template <class Drawer, class X, class Y>
void wxSinglePlotWidgetData::drawPartStretch(Drawer& drawer, gtkOxMemoryDrawContextInverted& dc, const X* x, const Y* y,
                                             unsigned yStride, value_monotony_type monotony, bool scanOthers,
                                             unsigned from, unsigned to, double xLow, double xHigh, double yMin,
                                             double yMax, double minY, double maxY, bool lines, bool flagImag) {
  if (from >= to) return;
  // Yields the index to start from, the right limit suited to the x order, and whether x may be
  // treated as rising.
  const plotStretch::cStart start = plotStretch::findStart([&](unsigned i) { return x[i]; }, from, to, monotony,
                                                           scanOthers, xLow, xHigh, getMinX(), getMaxX());
  double walkHigh = start.xHigh;
  // The colour interval can only pull the right limit in; xLow is used as the caller passed it.
  if (flagDrawColorized) {
    double lo = 0, hi = 0;
    colorizationInterval(lo, hi);
    walkHigh = std::min(walkHigh, hi);
  }
  const X* xStart = x + start.index;
  const Y* yStart = y + size_t(start.index) * yStride;
  if (lines) {
    // The faster walker needs rising x and a y range wholly inside the window. A part whose minY
    // is -1 in a window from 0 goes to the clipping walker even when x rises.
    if (start.monotone && minY >= yMin && maxY <= yMax)
      drawRealMatrixMonotoneIncreasingImpl(drawer, xStart, x + to, yStart, yStride, xLow, walkHigh);
    else
      drawRealMatrixNonMonotoneImpl(drawer, xStart, x + to, yStart, yStride, xLow, walkHigh);
    // Draws the pending column run before the symbol passes clear its flag.
    drawer.flushColumnRun();
  }
  // Marks begin at the same sample as the lines, so the count is reduced by the skipped samples.
  runSymbolPasses(drawer, dc, flagImag, xStart, yStart, to - start.index, yMin, yMax, xLow, walkHigh, 1, yStride);
}

// ---- logic, bus and enumerated curves

template <class XAt>
bool wxSinglePlotWidgetData::prepareDigital(gtkOxMemoryDrawContextInverted& dc, XAt&& xAt, unsigned from, unsigned to,
                                            value_monotony_type monotony, digitalKind kind, cDigitalPreparation& p) {
  // Fills p for one curve and returns false when nothing of it can show. Callers must then stop,
  // because p is only partly filled.
  p.xMin = xAxis->clipMinValue;
  p.xMax = xAxis->clipMaxValue;
  p.yMin = realYAxis->clipMinValue;
  p.yMax = realYAxis->clipMaxValue;
  const double minX = getMinX(), maxX = getMaxX(), minY = getRealMinY(), maxY = getRealMaxY();
  double lo = 0, hi = 0;
  // Intersects the axis window with the interval being coloured, before the visibility tests use
  // it.
  if (flagDrawColorized) {
    colorizationInterval(lo, hi);
    p.xMin = std::max(p.xMin, lo);
    p.xMax = std::min(p.xMax, hi);
  }
  if (minX > p.xMax || p.xMin > maxX) return false;
  bool linesOff = false;
  // A curve wholly above the window has no visible line, but histogram bars rise from the bottom
  // and cross it. Values of 12 to 15 in a window of 0 to 10 therefore keep their bars, with lines
  // switched off.
  if (minY > p.yMax) {
    const wxCurveStyle& style = curveDescription.curveStyle;
    if (!plotStyleDrawsHistogram(style.realSymbol, style.realLineStyle)) return false;
    linesOff = true;
  }
  // Below the window not even bars would be visible, so there is no such exception.
  if (p.yMin > maxY) return false;
  p.pen = getCurrentRealPen();
  if (p.pen.lineStyle == oxDrawContext::line_transparent) return false;
  dc.setDcPen(p.pen);

  p.start = from;
  p.flagMonotone = false;
  if (plotStretch::isIncreasing(monotony)) {
    p.flagMonotone = true;
    // A search is needed only if the curve begins left of the window. It counts from 0, so from is
    // added both when reading x and to the result: from 100 and result 7 give 107.
    if (minX != maxX && minX < p.xMin && to > from)
      p.start = from + plotStretch::findStartIndex([&](unsigned i) { return double(xAt(from + i)); }, to - from, p.xMin,
                                                   minX, maxX);
  } else if (kind == digitalKind::logic) {
    // x may turn back, so the limit is put beyond the largest x and no sample ends the walk too
    // soon.
    p.xMax = maxX + 1;
  } else if (kind == digitalKind::sparseEnum) {
    // Falling x keeps the window's limit. This matters to the symbol passes only, since
    // drawSparseEnum applies a line bound just when stopsEarly is set.
    if (monotony != ox3::derivedCurveFunction::monotony_decreasing &&
        monotony != ox3::derivedCurveFunction::monotony_strictly_decreasing)
      p.xMax = maxX + 1;
  } else if (plotStretch::isScanned(monotony)) {
    p.start = plotStretch::scanStartIndex(xAt, from, to, p.xMin);
    p.xMax = maxX + 1;
  }
  p.drawStart = p.xMin;
  // The branches above may have replaced xMax, so the colour limit is applied again. With window
  // end 10, hi 6 and maxX 20, xMax goes from 6 to 21 and back to 6.
  if (flagDrawColorized) p.xMax = std::min(p.xMax, hi);

  // The font must be set before the ascent is measured, as the measurement belongs to the current
  // font.
  dc.setDcFont(viewerConfiguration->plotTextFont);
  int ascent = 0;
  dc.getDcTextAscentHeight(ascent);
  dc.setTextAscent(ascent);
  p.lines = curveDescription.curveStyle.checkDrawRealLine() && !linesOff;
  // Set only for rising x with all y inside the window; callers use it to choose their right bound
  // or the faster walker.
  p.stopsEarly = p.flagMonotone && minY >= p.yMin && maxY <= p.yMax;
  return true;
}

#endif  // OX_VIEWER_DRAWING_WXSINGLEPLOTWIDGETDATADRAWING_H
