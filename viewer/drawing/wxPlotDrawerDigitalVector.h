#ifndef OX_VIEWER_DRAWING_WXPLOTDRAWERDIGITALVECTOR_H
#define OX_VIEWER_DRAWING_WXPLOTDRAWERDIGITALVECTOR_H

#include <string>

#include "base/text/cOxString.h"
#include "gui/backend/gtkOxDrawContext.h"
#include "viewer/decorations/plotPixel.h"
#include "viewer/decorations/wxSinglePlotWidgetAxis.h"
#include "viewer/drawing/sparseRecord.h"
#include "viewer/drawing/wxPlotDrawerColBuffer.h"
#include "viewer/drawing/wxPlotDrawerTarget.h"
#include "waveform/values/cDerivedCurveFunction.h"

// The working object of a logic vector (bus) drawn from sparse records:
// for the span of each value, horizontal lines at the levels its bits
// occupy (0, 1, and the middle level of high-impedance bits), half strokes
// that meet at the middle level where bits change, and, where the span
// leaves room, the value's text in the digital format (cut with "+"),
// with small triangles and the numbers of rising and falling bits at the
// changes when there is even more room.
//
// Level rows and columns of changes outside the update ranges lie one
// pixel beyond them and are not drawn; text rows that are not finite (the
// 0 level on a logarithmic axis) lie one row below the update range.
// Rows and columns saturate. The text extent of "X" in the selected font
// is measured once. The records and xCount x values must outlive the
// drawer; loadFirstValue comes before the first drawLine.
template <class X, class Y>
class wxPlotDrawerDigitalVector : public wxPlotDrawerTarget, public ox3::cDerivedCurveFunction {
 public:
  bool flagLastPointMapped = false;
  int prevPixelX = 0;
  int curPixelX = 0;
  X prevX{};
  X curX{};
  oxDrawContext::cOxPen solidPen{0xFFFFFF, 1, 0, oxDrawContext::line_solid};
  oxDrawContext::cOxPen dashedPen{0xFFFFFF, 1, 0, oxDrawContext::line_solid};
  int row0 = 0;
  int row1 = 0;
  int rowMid = 0;
  int rowFallText = 0;
  int rowFallMark = 0;
  int rowRiseText = 0;
  int rowRiseMark = 0;
  int rowText1 = 0;
  int rowTextMid = 0;
  int rowText0 = 0;
  digital_data_type digitalFormat = ox3::derivedCurveFunction::digital_binary;
  unsigned vectorSize = 0;
  unsigned recordSize = 8;
  std::string valueText;
  int charWidth = 0;
  int charHeight = 0;
  bool flagRoomForText = false;
  bool flagRoomForCounts = false;
  std::string prevLevels;
  std::string fallCountText;
  std::string riseCountText;
  // Where the records find their x.
  const X* xValues = nullptr;
  unsigned xCount = 0;

  wxPlotDrawerDigitalVector(gtkOxMemoryDrawContextInverted& dc, const wxSinglePlotWidgetAxis& xAxis,
                            const wxSinglePlotWidgetAxis& yAxis, wxPlotDrawerColBuffer& colBuffer)
      : wxPlotDrawerTarget(dc, xAxis, yAxis, colBuffer) {
    row0 = clampedRow(0);
    row1 = clampedRow(1);
    rowMid = clampedRow(0.5);
    dc.getDcTextExtent(ox3::cOxString("X"), charWidth, charHeight);
    if (yAxis.pixelPerValue > 2.0 * charHeight) {
      rowText0 = textRow(charHeight + yAxis.valueToPixel(0));
      rowTextMid = textRow(charHeight + yAxis.valueToPixel(0.5));
      rowText1 = textRow(yAxis.valueToPixel(1));
      flagRoomForText = true;
      flagRoomForCounts = yAxis.pixelPerValue > 4.0 * charHeight;
    }
    rowFallText = rowText0 + charHeight;
    rowFallMark = rowFallText - charHeight / 2;
    rowRiseText = rowText1 - charHeight;
    rowRiseMark = rowRiseText - 2 - charHeight / 2;
  }

  double recordX(const Y* record) const { return sparseRecord::xOf(xValues, xCount, record); }

  // Takes the first record without drawing.
  void loadFirstValue(const X*, const Y* record) {
    curX = static_cast<X>(recordX(record));
    curPixelX = clampedColumn(curX);
    prevPixelX = curPixelX;
    prevX = curX;
    flagLastPointMapped = true;
    valueText.assign(record + 8, vectorSize);
    prevLevels = valueText;
    simplifyDigitalValue(prevLevels);
  }

  // The span of the previous value up to this record, and the change here.
  void drawLine(const X*, const Y* record) {
    prevPixelX = flagLastPointMapped ? curPixelX : clampedColumn(prevX);
    prevX = curX;
    curX = static_cast<X>(recordX(record));
    curPixelX = clampedColumn(curX);
    flagLastPointMapped = true;
    const double room = (double(curX) - prevX) * xAxis->pixelPerValue / charWidth;
    const bool withText = flagRoomForText && room >= 2;

    const std::string newValue(record + 8, vectorSize);
    std::string newLevels = newValue;
    simplifyDigitalValue(newLevels);
    unsigned high = 0, middle = 0, low = 0, rises = 0, leaveLow = 0, leaveHigh = 0, falls = 0;
    analyzeDigitalValue(newLevels, prevLevels, high, middle, low, rises, leaveLow, leaveHigh, falls);

    int textRowY = rowText0;
    if (middle && drawableRow(rowMid)) {
      dc.setDcPen(dashedPen);
      dc.dLine(prevPixelX, rowMid, curPixelX, rowMid);
      textRowY = rowTextMid;
    }
    if (high && drawableRow(row1)) {
      dc.setDcPen(high == 1 ? dashedPen : solidPen);
      textRowY = rowText1;
      dc.dLine(prevPixelX, row1, curPixelX, row1);
    }
    if (low && drawableRow(row0)) {
      dc.setDcPen(low == 1 ? dashedPen : solidPen);
      textRowY = rowText0;
      dc.dLine(prevPixelX, row0, curPixelX, row0);
    }

    if (withText) {
      convertDigitalVectorToString(valueText, digitalFormat);
      if (valueText.size() > room) {
        valueText.resize(static_cast<size_t>(room - 1));
        valueText += "+";
      }
      const double xText = xAxis->valueToPixel(prevX);
      if (textRowY + charHeight >= yAxis->clipStartPixel) dc.dText(valueText, plotPixel::saturate(xText + 2), textRowY);
      if (!riseCountText.empty()) dc.dText(riseCountText, plotPixel::saturate(xText + 7), rowRiseText);
      if (!fallCountText.empty()) dc.dText(fallCountText, plotPixel::saturate(xText + 7), rowFallText);
    }
    riseCountText.clear();
    fallCountText.clear();

    if (curPixelX >= xAxis->clipStartPixel && curPixelX <= xAxis->clipEndPixel) {
      if (rises) {
        dc.setDcPen(solidPen);
        if (flagRoomForCounts) {
          dc.dUpTriangle(curPixelX, rowRiseMark, 5);
          riseCountText = std::to_string(rises - 1);
        }
        dc.dLine(curPixelX, row1, curPixelX, rowMid);
      }
      if (leaveLow) {
        dc.setDcPen(leaveLow == 1 ? dashedPen : solidPen);
        dc.dLine(curPixelX, row0, curPixelX, rowMid);
      }
      if (leaveHigh) {
        dc.setDcPen(leaveHigh == 1 ? dashedPen : solidPen);
        dc.dLine(curPixelX, row1, curPixelX, rowMid);
      }
      if (falls) {
        dc.setDcPen(solidPen);
        if (flagRoomForCounts) {
          dc.dDownTriangle(curPixelX, rowFallMark, 5);
          fallCountText = std::to_string(falls - 1);
        }
        dc.dLine(curPixelX, row0, curPixelX, rowMid);
      }
    }
    valueText = newValue;
    prevLevels = newLevels;
  }

 private:
  int clampedRow(double v) const {
    if (v >= yClipMax) return yAxis->clipEndPixel + 1;
    if (v <= yClipMin) return yAxis->clipStartPixel - 1;
    return plotPixel::levelRow(yAxis->valueToPixel(v), yAxis->clipStartPixel, yAxis->clipEndPixel);
  }
  int clampedColumn(double x) const {
    if (x >= xAxis->clipMaxValue) return xAxis->clipEndPixel + 1;
    if (x <= xAxis->clipMinValue) return xAxis->clipStartPixel - 1;
    return plotPixel::saturate(xAxis->valueToPixel(x));
  }
  int textRow(double pixel) const { return plotPixel::levelRow(pixel, yAxis->clipStartPixel, yAxis->clipEndPixel); }
  bool drawableRow(int row) const { return row >= yAxis->clipStartPixel && row <= yAxis->clipEndPixel; }
};

#endif  // OX_VIEWER_DRAWING_WXPLOTDRAWERDIGITALVECTOR_H
