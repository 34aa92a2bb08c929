#ifndef OX_VIEWER_DRAWING_WXPLOTDRAWERDIGITALVALUE_H
#define OX_VIEWER_DRAWING_WXPLOTDRAWERDIGITALVALUE_H

#include <algorithm>

#include "gui/backend/gtkOxDrawContext.h"
#include "viewer/decorations/plotPixel.h"
#include "viewer/decorations/wxSinglePlotWidgetAxis.h"
#include "viewer/drawing/sparseRecord.h"
#include "viewer/drawing/wxPlotDrawerColBuffer.h"
#include "viewer/drawing/wxPlotDrawerTarget.h"
#include "waveform/values/cDerivedCurveFunction.h"

// The working object of one logic signal drawn from sparse records: a
// horizontal line at the level of each value up to the next record and an
// edge where the level changes, solid for plain 0 and 1, dashed for high
// impedance, strengths and unknown values. Every level code is first
// reduced to one of seven states ('0', '1', 'z', 10, 11, 12, 'x'); an 'x'
// continues the level drawn last (the 0 level before any other).
//
// Level rows saturate, and one that is not finite (the 0 level on a
// logarithmic axis) lies one row beyond the update range. X is the sweep's
// element type, Y the level code type. The records and the x values (xCount
// of them) must outlive the drawer; a record whose index is not below
// xCount has no x (NaN). Built on the stack for one call.
template <class X, class Y>
class wxPlotDrawerDigitalValue : public wxPlotDrawerTarget {
 public:
  bool flagColumnRun = false;
  bool flagLastPointMapped = false;
  int prevPixelX = 0;
  int curPixelX = 0;
  X prevX{};
  X curX{};
  Y prevState{};
  Y curState{};
  oxDrawContext::cOxPen solidPen;
  oxDrawContext::cOxPen dashedPen;
  int row0 = 0;
  int row1 = 0;
  int rowMid = 0;
  int rowLast = 0;
  unsigned bitIndex = 0;
  // Where the records find their x.
  const X* xValues;
  unsigned xCount;

  wxPlotDrawerDigitalValue(gtkOxMemoryDrawContextInverted& dc, const wxSinglePlotWidgetAxis& xAxis,
                           const wxSinglePlotWidgetAxis& yAxis, wxPlotDrawerColBuffer& colBuffer,
                           const oxDrawContext::cOxPen& pen, unsigned bitIndex, const X* xValues, unsigned xCount)
      : wxPlotDrawerTarget(dc, xAxis, yAxis, colBuffer),
        solidPen(pen),
        dashedPen(pen),
        bitIndex(bitIndex),
        xValues(xValues),
        xCount(xCount) {
    solidPen.lineStyle = oxDrawContext::line_solid;
    dashedPen.lineStyle = oxDrawContext::line_long_dashed;
    row0 = levelRowOf(0);
    row1 = levelRowOf(1);
    rowMid = levelRowOf(0.5);
    rowLast = row0;
  }

  int levelRowOf(double v) const {
    return plotPixel::levelRow(yAxis->valueToPixel(v), yAxis->clipStartPixel, yAxis->clipEndPixel);
  }
  int columnOf(double x) const { return plotPixel::saturate(xAxis->valueToPixel(x)); }
  double clampX(double x) const { return std::clamp(x, xAxis->clipMinValue, xAxis->clipMaxValue); }
  Y stateOf(const Y* record) const {
    return static_cast<Y>(ox3::cDerivedCurveFunction::simplifyDigitalValue(static_cast<char>(record[8 + bitIndex])));
  }
  // The row of a state; 'x' keeps the level drawn last.
  int level(Y state) const {
    switch (static_cast<char>(state)) {
      case '0':
      case ox3::derivedCurveFunction::level_code_low: return row0;
      case '1':
      case ox3::derivedCurveFunction::level_code_high: return row1;
      case 'z':
      case ox3::derivedCurveFunction::level_code_high_impedance: return rowMid;
      default: return rowLast;
    }
  }
  const oxDrawContext::cOxPen& penOf(Y state) const { return state == '0' || state == '1' ? solidPen : dashedPen; }

  // The horizontal line of the previous value from prevPixelX to
  // curPixelX and the edge to the new value at curPixelX.
  void drawLineBuffered() {
    const int from = level(prevState);
    dc.setDcPen(penOf(prevState));
    dc.dLine(prevPixelX, from, curPixelX, from);
    if (curState == 'x') {
      if (prevState == ox3::derivedCurveFunction::level_code_high) rowLast = row1;
      return;
    }
    const int to = level(curState);
    if (to != from) {
      dc.setDcPen(penOf(curState));
      dc.dLine(curPixelX, from, curPixelX, to);
    }
    rowLast = to;
  }

  // ---- how the symbol passes visit records (x stride 0): the record's
  // level 0, 0.5 or 1 at its own x, unclamped; no histograms
  static constexpr bool drawsHistograms = false;
  double pointX(const X*, const Y* record) const { return sparseRecord::xOf(xValues, xCount, record); }
  void offerMark(plotMark mark, const X*, const Y* record, int size) {
    const Y state = stateOf(record);
    double v = 0;
    int row = row0;
    if (state == '1' || state == ox3::derivedCurveFunction::level_code_high)
      v = 1, row = row1;
    else if (state == 'z' || state == ox3::derivedCurveFunction::level_code_high_impedance)
      v = 0.5, row = rowMid;
    if (!(v >= yClipMin && v <= yClipMax)) return;
    colBuffer->offer(dc, mark, columnOf(pointX(nullptr, record)), row, size);
  }
  void offerHistogram(const X*, const Y*, int) {}
  void prepareSymbols() { dc.setDcPen(solidPen); }
};

#endif  // OX_VIEWER_DRAWING_WXPLOTDRAWERDIGITALVALUE_H
