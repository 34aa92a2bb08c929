#ifndef OX_VIEWER_DRAWING_WXPLOTDRAWERENUMVALUE_H
#define OX_VIEWER_DRAWING_WXPLOTDRAWERENUMVALUE_H

#include <algorithm>

#include "gui/backend/gtkOxDrawContext.h"
#include "viewer/decorations/plotPixel.h"
#include "viewer/decorations/wxSinglePlotWidgetAxis.h"
#include "viewer/drawing/sparseRecord.h"
#include "viewer/drawing/wxPlotDrawerColBuffer.h"
#include "viewer/drawing/wxPlotDrawerTarget.h"

// What the two drawers of enumerated curves share: a step function, with
// a horizontal line at the level of each value up to the next point and one
// vertical line per pixel column however many changes fall into it (drawn
// when a later point reaches another column, or by flush). The value 255
// is "no value": no line leaves it. Columns are clamped to the update
// range of the x axis; rows are the value's mapping, saturated (a row
// that is not finite lies one row beyond the update range).
template <class X, class Y>
class wxPlotDrawerEnumValueBase : public wxPlotDrawerTarget {
 public:
  bool flagLastPointMapped = false;
  bool flagColumnRun = false;
  int prevPixelX = 0;
  int curPixelX = 0;
  int prevPixelY = 0;
  int curPixelY = 0;
  X prevX{};
  X curX{};
  Y prevValue{};
  Y curValue{};
  Y noValue = 255;
  bool flagColumnEmpty = true;
  int columnMinRow = 0;
  int columnMaxRow = 0;

  wxPlotDrawerEnumValueBase(gtkOxMemoryDrawContextInverted& dc, const wxSinglePlotWidgetAxis& xAxis,
                            const wxSinglePlotWidgetAxis& yAxis, wxPlotDrawerColBuffer& colBuffer)
      : wxPlotDrawerTarget(dc, xAxis, yAxis, colBuffer) {}

  int rowOf(double v) const {
    return plotPixel::levelRow(yAxis->valueToPixel(v), yAxis->clipStartPixel, yAxis->clipEndPixel);
  }
  // The x clamped to the clip values, with its column clamped to the
  // update range.
  X clampedX(double x, int& column) const {
    if (x < xAxis->clipMinValue) {
      column = xAxis->clipStartPixel;
      return static_cast<X>(xAxis->clipMinValue);
    }
    if (x > xAxis->clipMaxValue) {
      column = xAxis->clipEndPixel;
      return static_cast<X>(xAxis->clipMaxValue);
    }
    column = plotPixel::saturate(xAxis->valueToPixel(x));
    return static_cast<X>(x);
  }

  // The start of a piece at (x, value).
  void firstPoint(double x, Y value) {
    flagLastPointMapped = flagColumnRun = false;
    prevX = clampedX(x, curPixelX);
    prevValue = value;
    curPixelY = columnMinRow = columnMaxRow = rowOf(value);
    flagColumnEmpty = value == noValue;
  }
  // One step to (x, value).
  void step(double x, Y value) {
    prevPixelX = curPixelX;
    prevPixelY = curPixelY;
    curX = clampedX(x, curPixelX);
    curValue = value;
    curPixelY = rowOf(value);
    if (prevPixelX == curPixelX) {
      if (curValue != noValue) addToColumn(curPixelY);
    } else {
      if (!flagColumnEmpty) dc.dLine(prevPixelX, columnMinRow, prevPixelX, columnMaxRow);
      flagColumnEmpty = prevValue == noValue;
      columnMinRow = columnMaxRow = prevPixelY;
      if (curValue != noValue) addToColumn(curPixelY);
      if (prevValue != noValue) dc.dLine(prevPixelX, prevPixelY, curPixelX, prevPixelY);
    }
    prevX = curX;
    prevValue = curValue;
  }
  // The pending column.
  void flush() {
    if (!flagColumnEmpty) dc.dLine(curPixelX, columnMinRow, curPixelX, columnMaxRow);
  }

  // ---- symbols: a point at its own x, unclamped; "no value" and values
  // outside the clip limits are skipped; no histograms
  static constexpr bool drawsHistograms = false;
  void offerValue(plotMark mark, double x, Y value, int size) {
    curX = static_cast<X>(x);
    curValue = value;
    if (value == noValue || !(value >= yClipMin && value <= yClipMax)) return;
    colBuffer->offer(dc, mark, plotPixel::saturate(xAxis->valueToPixel(x)), rowOf(value), size);
  }
  void prepareSymbols() {}

 private:
  void addToColumn(int row) {
    if (flagColumnEmpty) {
      columnMinRow = columnMaxRow = row;
      flagColumnEmpty = false;
    } else {
      columnMinRow = std::min(columnMinRow, row);
      columnMaxRow = std::max(columnMaxRow, row);
    }
  }
};

// Sparse enumerated curves: 9-byte records of an x index and a value; a
// record whose index is not below xCount has no x (NaN) and ends the walk.
template <class X, class Y>
class wxPlotDrawerSparseEnumValue : public wxPlotDrawerEnumValueBase<X, Y> {
 public:
  const X* xValues;
  unsigned xCount;

  wxPlotDrawerSparseEnumValue(gtkOxMemoryDrawContextInverted& dc, const wxSinglePlotWidgetAxis& xAxis,
                              const wxSinglePlotWidgetAxis& yAxis, wxPlotDrawerColBuffer& colBuffer, const X* xValues,
                              unsigned xCount)
      : wxPlotDrawerEnumValueBase<X, Y>(dc, xAxis, yAxis, colBuffer), xValues(xValues), xCount(xCount) {}

  double recordX(const Y* record) const { return sparseRecord::xOf(xValues, xCount, record); }
  void drawLine(const X*, const Y* record) { this->step(recordX(record), record[8]); }
  void safeDrawCircle(const X*, const Y* record, int size) {
    this->offerValue(plotMark::circle, recordX(record), record[8], size);
  }

  double pointX(const X*, const Y* record) const { return recordX(record); }
  void offerMark(plotMark mark, const X*, const Y* record, int size) {
    this->offerValue(mark, recordX(record), record[8], size);
  }
  void offerHistogram(const X*, const Y*, int) {}
};

// Dense enumerated curves: value i belongs to x value i. The polyline
// walkers step through it; nothing is a gap.
template <class X, class Y>
class wxPlotDrawerDenseEnumValue : public wxPlotDrawerEnumValueBase<X, Y> {
 public:
  using wxPlotDrawerEnumValueBase<X, Y>::wxPlotDrawerEnumValueBase;

  void drawLine(const X* x, const Y* value) { this->step(*x, *value); }

  // ---- steps of the polyline walkers
  static bool isGap(const Y*) { return false; }
  void beginPiece(const X* x, const Y* value) { this->firstPoint(*x, *value); }
  void clippedStep(const X* x, const Y* value) {
    drawLine(x, value);
    this->prevX = *x;
    this->prevValue = *value;
  }
  size_t unclippedSteps(const X* x, const Y* value, unsigned stride, size_t i, size_t n, double xLimit, bool strict) {
    for (; i < n && (strict ? x[i] < xLimit : x[i] <= xLimit); ++i) drawLine(x + i, value + i * stride);
    return i;
  }
  void flushColumnRun() {}

  double pointX(const X* x, const Y*) const { return *x; }
  void offerMark(plotMark mark, const X* x, const Y* value, int size) { this->offerValue(mark, *x, *value, size); }
  void offerHistogram(const X*, const Y*, int) {}
};

#endif  // OX_VIEWER_DRAWING_WXPLOTDRAWERENUMVALUE_H
