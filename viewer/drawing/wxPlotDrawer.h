#ifndef OX_VIEWER_DRAWING_WXPLOTDRAWER_H
#define OX_VIEWER_DRAWING_WXPLOTDRAWER_H

#include <algorithm>
#include <cmath>
#include <cstdlib>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <type_traits>

#include "gui/backend/gtkOxDrawContext.h"
#include "viewer/decorations/plotPixel.h"
#include "viewer/decorations/wxSinglePlotWidgetAxis.h"
#include "viewer/drawing/wxPlotDrawerColBuffer.h"
#include "viewer/drawing/wxPlotDrawerTarget.h"

// The working object through which one part of one curve is drawn: it maps
// values to y-up pixels with the plot's axes, clips segments in value space
// at the clip limits (5 pixels beyond the update range), and draws a
// polyline with one vertical stroke per pixel column however many points
// share the column. It also places symbols (through the column buffer) and
// histogram bars. X and Y are the element types of the x and y values
// (double or float); every instance computes in double and stores clipped
// values back in X and Y.
//
// Built on the stack for one drawing call; the axes, the column buffer and
// the draw context must outlive it. Between segments it keeps the previous
// point, the last mapped pixel and at most one pending column stroke,
// which its builder draws (flushColumnRun) after the last point. Pixels
// are truncated toward zero and saturate far outside the image, so no
// value overflows an int. Nothing allocates.
template <class X, class Y>
class wxPlotDrawer : public wxPlotDrawerTarget {
 public:
  using x_type = X;
  using y_type = Y;

  bool flagColumnRun = false;
  int runColumn = 0;
  int runMinRow = 0;
  int runMaxRow = 0;
  bool flagLastPointMapped = false;
  double xClipMin;
  double xClipMax;
  int prevPixelX = 0;
  int curPixelX = 0;
  int prevPixelY = 0;
  int curPixelY = 0;
  X prevX{};
  X curX{};
  Y prevY{};
  Y curY{};
  // The last line drawn between two columns. A column's stroke reaches
  // the row this line came from when it came from the neighbouring column:
  // a line leaves out its end pixel, and without that row the strokes of
  // a steep edge would not touch.
  struct cColumnEntry {
    int fromColumn = 0, fromRow = 0, toColumn = 0, toRow = 0;
    void widen(int column, int firstRow, int& low, int& high) const {
      if (toColumn != column || toRow != firstRow || std::abs(fromColumn - column) != 1) return;
      low = std::min(low, fromRow), high = std::max(high, fromRow);
    }
  } entry;

  // The clip limits from the axes, both flags clear.
  wxPlotDrawer(gtkOxMemoryDrawContextInverted& dc, const wxSinglePlotWidgetAxis& xAxis,
               const wxSinglePlotWidgetAxis& yAxis, wxPlotDrawerColBuffer& colBuffer)
      : wxPlotDrawerTarget(dc, xAxis, yAxis, colBuffer),
        xClipMin(xAxis.clipMinValue),
        xClipMax(xAxis.clipMaxValue) {}

  // ---- mapping
  int columnOf(double x) const { return plotPixel::saturate(xAxis->valueToPixel(x)); }
  int rowOf(double y) const { return plotPixel::saturate(yAxis->valueToPixel(y)); }

  // ---- clipping
  // Moves point 1 along the segment to point 2 until its x is xLimit (y
  // interpolated in log10 x on a logarithmic x axis, where an x below
  // 1e-100 counts as 1e-100); false, nothing changed, when x1 equals x2.
  bool computeIntersectionX(X& x1, Y& y1, const X& x2, const Y& y2, const double& xLimit) const {
    if (x1 == x2) return false;
    double t;
    if (xAxis->flagLogarithmic)
      t = (logX(xLimit) - logX(x1)) / (logX(x2) - logX(x1));
    else
      t = (xLimit - x1) / (double(x2) - x1);
    y1 = static_cast<Y>(y1 + (double(y2) - y1) * t);
    x1 = static_cast<X>(xLimit);
    return true;
  }
  // Moves point 1 along the segment until its y is yLimit; y is always
  // interpolated linearly. False, nothing changed, when y1 equals y2.
  bool computeIntersectionY(X& x1, Y& y1, const X& x2, const Y& y2, const double& yLimit) const {
    if (y1 == y2) return false;
    const double t = (yLimit - y1) / (double(y2) - y1);
    if (xAxis->flagLogarithmic)
      x1 = static_cast<X>(std::pow(10.0, logX(x1) + t * (logX(x2) - logX(x1))));
    else
      x1 = static_cast<X>(x1 + (double(x2) - x1) * t);
    y1 = static_cast<Y>(y1 + (double(y2) - y1) * t);
    return true;
  }

  // ---- lines
  // The segment from the previous point to (x, y), both inside the clip
  // rectangle, through the column thinning; the new point becomes the
  // previous one.
  void drawLine(const X* x, const Y* y) {
    if (flagLastPointMapped) {
      prevPixelX = curPixelX;
      prevPixelY = curPixelY;
    } else {
      prevPixelX = columnOf(prevX);
      prevPixelY = rowOf(prevY);
    }
    curX = *x;
    curY = *y;
    flagLastPointMapped = true;
    curPixelX = columnOf(curX);
    curPixelY = rowOf(curY);
    thinAndDraw();
    prevX = curX;
    prevY = curY;
  }

  // The part of the segment from the previous point to (x, y) inside the
  // clip rectangle. It may move prevX and prevY while clipping them; the
  // caller stores the new point's values there afterwards.
  void safeDrawLineImpl(const X* x, const Y* y) {
    const bool wasMapped = flagLastPointMapped;
    curX = *x;
    curY = *y;
    if (curY < yClipMin) {
      flagLastPointMapped = false;
      if (prevY < yClipMin) return;
      if (!computeIntersectionY(curX, curY, prevX, prevY, yClipMin)) return flushColumnRun();
    } else if (curY > yClipMax) {
      flagLastPointMapped = false;
      if (prevY > yClipMax) return;
      if (!computeIntersectionY(curX, curY, prevX, prevY, yClipMax)) return flushColumnRun();
    }
    if (curX < xClipMin) {
      flagLastPointMapped = false;
      if (prevX < xClipMin) return;
      if (!computeIntersectionX(curX, curY, prevX, prevY, xClipMin)) return flushColumnRun();
    } else if (curX > xClipMax) {
      flagLastPointMapped = false;
      if (prevX > xClipMax) return;
      if (!computeIntersectionX(curX, curY, prevX, prevY, xClipMax)) return flushColumnRun();
    }
    if (wasMapped) {
      prevPixelX = curPixelX;
      prevPixelY = curPixelY;
    } else {
      const X x2 = *x;
      const Y y2 = *y;
      if (prevX < xClipMin || prevX > xClipMax) {
        if (!computeIntersectionX(prevX, prevY, x2, y2, prevX < xClipMin ? xClipMin : xClipMax))
          return flushColumnRun();
      }
      if (prevY < yClipMin || prevY > yClipMax) {
        if (!computeIntersectionY(prevX, prevY, x2, y2, prevY < yClipMin ? yClipMin : yClipMax))
          return flushColumnRun();
      }
      prevPixelX = columnOf(prevX);
      prevPixelY = rowOf(prevY);
    }
    curPixelX = columnOf(curX);
    curPixelY = rowOf(curY);
    thinAndDraw();
  }

  // The clipped segment between two points as one line, without thinning.
  void drawLine(double x1, double y1, double x2,
                double y2) requires(std::is_same_v<X, double>&& std::is_same_v<Y, double>) {
    if (!clipSecondPoint(x2, y2, x1, y1, true)) return;
    if (!clipSecondPoint(x1, y1, x2, y2, false)) return;
    prevPixelX = columnOf(x1);
    prevPixelY = rowOf(y1);
    curPixelX = columnOf(x2);
    curPixelY = rowOf(y2);
    dc.dLine(prevPixelX, prevPixelY, curPixelX, curPixelY);
  }

  // The outline of a box of side 2 × halfSize centred on the point; false
  // when the point lies outside the clip rectangle.
  bool checkAndSafeDrawBox(const double* x, const double* y,
                           int halfSize) requires(std::is_same_v<X, double>&& std::is_same_v<Y, double>) {
    curX = *x;
    curY = *y;
    if (!(yClipMin <= curY && curY <= yClipMax && xClipMin <= curX && curX <= xClipMax)) return false;
    curPixelX = columnOf(curX);
    curPixelY = rowOf(curY);
    dc.dBox(curPixelX - halfSize, curPixelY - halfSize, 2 * halfSize, 2 * halfSize);
    return true;
  }

  // Draws a pending column stroke and clears it.
  void flushColumnRun() {
    if (!flagColumnRun) return;
    strokeColumn();
    flagColumnRun = false;
  }

  // ---- steps of the polyline walkers
  static bool isGap(const Y* y) { return std::isnan(*y); }
  void beginPiece(const X* x, const Y* y) {
    prevX = *x;
    prevY = *y;
  }
  void clippedStep(const X* x, const Y* y) {
    safeDrawLineImpl(x, y);
    prevX = *x;
    prevY = *y;
  }
  // The unclipped steps from point i on while x stays within xLimit
  // (below it when strict) and y is no gap; the first point not taken.
  size_t unclippedSteps(const X* x, const Y* y, unsigned yStride, size_t i, size_t n, double xLimit, bool strict) {
    auto stored = [](const Y* v) { return *v; };
    return strict ? unclippedRun<true>(x, y, yStride, i, n, xLimit, stored)
                  : unclippedRun<false>(x, y, yStride, i, n, xLimit, stored);
  }

  // ---- marks: the point is copied to curX, curY whether it is taken or
  // not; outside the clip limits (NaN included) it is dropped, and so is
  // one whose row lies outside the column buffer
  void safeDrawMark(plotMark mark, const X* x, const Y* y, int size) {
    curX = *x;
    curY = *y;
    if (!(curY >= yClipMin && curY <= yClipMax && curX >= xClipMin && curX <= xClipMax)) return;
    curPixelX = columnOf(curX);
    curPixelY = rowOf(curY);
    colBuffer->offer(dc, mark, curPixelX, curPixelY, size);
  }
  void safeDrawPoint(const X* x, const Y* y) { safeDrawMark(plotMark::point, x, y, 0); }
  void safeDrawRightTriangle(const X* x, const Y* y, int s) { safeDrawMark(plotMark::rightTriangle, x, y, s); }
  void safeDrawLeftTriangle(const X* x, const Y* y, int s) { safeDrawMark(plotMark::leftTriangle, x, y, s); }
  void safeDrawDownTriangle(const X* x, const Y* y, int s) { safeDrawMark(plotMark::downTriangle, x, y, s); }
  void safeDrawUpTriangle(const X* x, const Y* y, int s) { safeDrawMark(plotMark::upTriangle, x, y, s); }
  void safeDrawDiamond(const X* x, const Y* y, int s) { safeDrawMark(plotMark::diamond, x, y, s); }
  void safeDrawBox(const X* x, const Y* y, int s) { safeDrawMark(plotMark::box, x, y, s); }
  void safeDrawCross(const X* x, const Y* y, int s) { safeDrawMark(plotMark::cross, x, y, s); }
  // d: the diameter.
  void safeDrawCircle(const X* x, const Y* y, int d) { safeDrawMark(plotMark::circle, x, y, d); }

  // One bar per pixel column from baseRow up to the column's highest
  // point; a value above the clip limit reaches 10 rows above the update
  // range. Nothing is tested against the upper limit otherwise.
  void safeDrawHistogram(const X* x, const Y* y, int baseRow) {
    curX = *x;
    curY = *y;
    if (!(curY >= yClipMin && curX >= xClipMin && curX <= xClipMax)) return;
    curPixelX = columnOf(curX);
    curPixelY = curY > yClipMax ? yAxis->clipEndPixel + 10 : rowOf(curY);
    if (flagColumnRun && curPixelX == runColumn) {
      runMaxRow = std::max(runMaxRow, curPixelY);
      return;
    }
    if (flagColumnRun) dc.dLine(runColumn, baseRow, runColumn, runMaxRow);
    flagColumnRun = true;
    runColumn = curPixelX;
    runMaxRow = curPixelY;
  }

  // ---- how the symbol passes visit this drawer's points
  static constexpr bool drawsHistograms = true;
  double pointX(const X* x, const Y*) const { return *x; }
  void offerMark(plotMark mark, const X* x, const Y* y, int size) { safeDrawMark(mark, x, y, size); }
  void offerHistogram(const X* x, const Y* y, int baseRow) { safeDrawHistogram(x, y, baseRow); }
  void prepareSymbols() {}

 protected:
  // Column thinning of the segment (prevPixel) - (curPixel).
  void thinAndDraw() {
    if (flagColumnRun) {
      if (curPixelX == runColumn) {
        runMinRow = std::min(runMinRow, curPixelY);
        runMaxRow = std::max(runMaxRow, curPixelY);
        return;
      }
      strokeColumn();
      flagColumnRun = false;
    } else if (prevPixelX == curPixelX) {
      flagColumnRun = true;
      runColumn = curPixelX;
      runMinRow = std::min(prevPixelY, curPixelY);
      runMaxRow = std::max(prevPixelY, curPixelY);
      entry.widen(runColumn, prevPixelY, runMinRow, runMaxRow);
      return;
    }
    lineBetweenColumns(prevPixelX, prevPixelY, curPixelX, curPixelY);
  }
  void lineBetweenColumns(int x1, int y1, int x2, int y2) {
    dc.dLine(x1, y1, x2, y2);
    entry = {x1, y1, x2, y2};
  }

  // The unclipped steps of the polyline walkers for y elements of type YS
  // whose drawn value is value(element), up to x = xLimit (below it when
  // Strict): what repeated drawLine calls do,
  // with the mapping of linear axes and the column state kept in
  // registers, for the millions of points of a long curve.
  template <bool Strict, class YS, class Value>
  size_t unclippedRun(const X* x, const YS* y, unsigned yStride, size_t i, size_t n, double xLimit, Value&& value) {
    auto outside = [xLimit](X xv) { return Strict ? !(xv < xLimit) : !(xv <= xLimit); };
    if (xAxis->flagLogarithmic || yAxis->flagLogarithmic) {
      for (; i < n && !outside(x[i]); ++i) {
        const YS* element = y + i * yStride;
        if (std::isnan(*element)) break;
        const Y v = value(element);
        drawLine(x + i, &v);
      }
      return i;
    }
    const double xMin = xAxis->minValue, xScale = xAxis->pixelPerValue, xOrigin = xAxis->originPixel;
    const double yMin = yAxis->minValue, yScale = yAxis->pixelPerValue, yOrigin = yAxis->originPixel;
    int pX = prevPixelX, pY = prevPixelY, cX = curPixelX, cY = curPixelY;
    int column = runColumn, low = runMinRow, high = runMaxRow;
    bool mapped = flagLastPointMapped, run = flagColumnRun, stepped = false;
    X lastX = prevX;
    Y lastY = prevY;
    for (; i < n; ++i) {
      X xv = x[i];
      if (outside(xv)) break;
      const YS* element = y + i * yStride;
      if (std::isnan(*element)) break;
      Y yv = value(element);
      if (mapped) {
        pX = cX, pY = cY;
      } else {
        pX = plotPixel::saturate((lastX - xMin) * xScale + xOrigin);
        pY = plotPixel::saturate((lastY - yMin) * yScale + yOrigin);
        mapped = true;
      }
      cX = plotPixel::saturate((xv - xMin) * xScale + xOrigin);
      cY = plotPixel::saturate((yv - yMin) * yScale + yOrigin);
      if (run) {
        if (cX == column) {
          low = std::min(low, cY), high = std::max(high, cY);
          // The points that stay in this column, most of a long curve's,
          // leave the state the steps above would leave.
          for (; i + 1 < n; ++i) {
            const X nextX = x[i + 1];
            if (outside(nextX)) break;
            const YS* next = y + (i + 1) * yStride;
            if (std::isnan(*next)) break;
            if (truncatedPixel((nextX - xMin) * xScale + xOrigin) != column) break;
            const Y nextY = value(next);
            const int row = pixelOf((nextY - yMin) * yScale + yOrigin);
            low = std::min(low, row), high = std::max(high, row);
            pX = cX, pY = cY, cY = row;
            xv = nextX, yv = nextY;
          }
        } else {
          strokeColumn(column, low, high);
          run = false;
          lineBetweenColumns(pX, pY, cX, cY);
        }
      } else if (pX == cX) {
        run = true, column = cX, low = std::min(pY, cY), high = std::max(pY, cY);
        entry.widen(column, pY, low, high);
      } else {
        lineBetweenColumns(pX, pY, cX, cY);
      }
      lastX = xv, lastY = yv, stepped = true;
    }
    if (stepped) {
      prevPixelX = pX, prevPixelY = pY, curPixelX = cX, curPixelY = cY;
      runColumn = column, runMinRow = low, runMaxRow = high;
      flagLastPointMapped = mapped, flagColumnRun = run;
      curX = prevX = lastX;
      curY = prevY = lastY;
    }
    return i;
  }

  // plotPixel::saturate without branches, for the column runs of long
  // curves: the same min and max, the same truncation.
  static int pixelOf(double pixel) {
#if defined(__SSE2__)
    const __m128d bound = _mm_set_sd(plotPixel::limit);
    const __m128d limited = _mm_max_sd(_mm_min_sd(bound, _mm_set_sd(pixel)), _mm_set_sd(-double(plotPixel::limit)));
    return _mm_cvttsd_si32(limited);
#else
    return plotPixel::saturate(pixel);
#endif
  }

  // The truncation alone: it equals plotPixel::saturate wherever it gives
  // a pixel within the limit (any other pixel leaves the column run, and
  // the general step takes it).
  static int truncatedPixel(double pixel) {
#if defined(__SSE2__)
    return _mm_cvttsd_si32(_mm_set_sd(pixel));
#else
    return plotPixel::saturate(pixel);
#endif
  }

  // The stroke of a column run; a run of one row is that pixel, which a
  // line of no length would not show.
  void strokeColumn() { strokeColumn(runColumn, runMinRow, runMaxRow); }
  void strokeColumn(int column, int low, int high) {
    if (low == high)
      dc.dPoint(column, low);
    else
      dc.dLine(column, low, column, high);
  }

  static double logX(double v) { return v >= 1e-100 ? std::log10(static_cast<X>(v)) : -100.0; }

  // Clips (xa, ya) toward (xb, yb): horizontal borders, then vertical
  // ones. With bothOutside the segment is dropped when both ends lie
  // beyond one border.
  bool clipSecondPoint(double& xa, double& ya, double xb, double yb, bool bothOutside) {
    auto cut = [&](bool horizontal, double limit) {
      if (horizontal ? computeIntersectionYd(xa, ya, xb, yb, limit) : computeIntersectionXd(xa, ya, xb, yb, limit))
        return true;
      flushColumnRun();
      return false;
    };
    if (ya < yClipMin) {
      if (bothOutside && yb < yClipMin) return false;
      if (!cut(true, yClipMin)) return false;
    } else if (ya > yClipMax) {
      if (bothOutside && yb > yClipMax) return false;
      if (!cut(true, yClipMax)) return false;
    }
    if (xa < xClipMin) {
      if (bothOutside && xb < xClipMin) return false;
      if (!cut(false, xClipMin)) return false;
    } else if (xa > xClipMax) {
      if (bothOutside && xb > xClipMax) return false;
      if (!cut(false, xClipMax)) return false;
    }
    return true;
  }
  bool computeIntersectionXd(double& x1, double& y1, double x2, double y2, double limit) const {
    X xx = static_cast<X>(x1);
    Y yy = static_cast<Y>(y1);
    if (!computeIntersectionX(xx, yy, static_cast<X>(x2), static_cast<Y>(y2), limit)) return false;
    x1 = xx, y1 = yy;
    return true;
  }
  bool computeIntersectionYd(double& x1, double& y1, double x2, double y2, double limit) const {
    X xx = static_cast<X>(x1);
    Y yy = static_cast<Y>(y1);
    if (!computeIntersectionY(xx, yy, static_cast<X>(x2), static_cast<Y>(y2), limit)) return false;
    x1 = xx, y1 = yy;
    return true;
  }
};

#endif  // OX_VIEWER_DRAWING_WXPLOTDRAWER_H
