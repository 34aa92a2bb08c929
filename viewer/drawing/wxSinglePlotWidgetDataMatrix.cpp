/*
 * Draws one part of a plotted curve into a memory draw context, either straight from the y data or
 * through a complex conversion applied by the drawer. Both routes first drop curves that cannot be
 * seen in the drawn x range or the clipped y range, then set the pen, build a drawer for the axes
 * and hand the index range to drawPartStretch. The converted route runs in two steps: one overload
 * picks axis, limits and pen for the requested part, the other does the remaining range tests and
 * starts the drawing. The templates are instantiated at the end for the four float and double
 * pairings.
 */
#include "viewer/drawing/wxPlotDrawer.h"
#include "viewer/drawing/wxPlotDrawerDerived.h"
#include "viewer/drawing/wxSinglePlotWidgetDataDrawing.h"

// Draws the real part without conversion. xAxis and realYAxis must be assigned, because both are
// dereferenced here.
template <class X, class Y>
void wxSinglePlotWidgetData::drawRealMatrix(gtkOxMemoryDrawContextInverted& dc, const X* x, const Y* y,
                                            value_monotony_type monotony, unsigned yStride, unsigned from, unsigned to,
                                            wxPlotDrawerColBuffer& colBuffer) {
  if (x == nullptr || y == nullptr || from >= to) return;
  double xMin = 0, xMax = 0;
  // drawnXRange fills both limits. The overlap test is strict, so data over 0..10 is still drawn
  // in a range of 10..20, where the two only touch.
  drawnXRange(xMin, xMax);
  const double yMin = realYAxis->clipMinValue, yMax = realYAxis->clipMaxValue;
  if (getMinX() > xMax || xMin > getMaxX()) return;
  const wxCurveStyle& style = curveDescription.curveStyle;
  bool histogramOnly = false;
  // Data wholly above the clip range goes on only for a histogram style, and then with its
  // connecting line switched off. With data 5..8 and clip 0..3, 5 > 3 holds, so other styles
  // return here. Data wholly below, such as -4..-1, returns for every style at the next test.
  if (getRealMinY() > yMax) {
    if (!plotStyleDrawsHistogram(style.realSymbol, style.realLineStyle)) return;
    histogramOnly = true;
  }
  if (yMin > getRealMaxY()) return;
  const oxDrawContext::cOxPen pen = getCurrentRealPen();
  if (pen.lineStyle == oxDrawContext::line_transparent) return;
  dc.setDcPen(pen);
  wxPlotDrawer<X, Y> drawer(dc, *xAxis, *realYAxis, colBuffer);
  drawPartStretch(drawer, dc, x, y, yStride, monotony, true, from, to, xMin, xMax, yMin, yMax, getRealMinY(),
                  getRealMaxY(), style.checkDrawRealLine() && !histogramOnly, false);
}

// Resolves everything that depends on flagImag, then delegates. The x range, the lower y limit and
// an empty index range are tested in the overload that takes a drawer.
template <class X, class Y>
void wxSinglePlotWidgetData::drawDerived(gtkOxMemoryDrawContextInverted& dc, const X* x, const Y* y,
                                         value_monotony_type monotony, complex_data_conversion_type conversion,
                                         unsigned yStride, unsigned from, unsigned to, bool flagImag,
                                         wxPlotDrawerColBuffer& colBuffer) {
  if (x == nullptr || y == nullptr) return;
  const wxSinglePlotWidgetAxis& axis = partAxis(flagImag);
  const double yMin = axis.clipMinValue, yMax = axis.clipMaxValue;
  const double minY = flagImag ? getImagMinY() : getRealMinY();
  const double maxY = flagImag ? getImagMaxY() : getRealMaxY();
  const wxCurveStyle& style = curveDescription.curveStyle;
  bool histogramOnly = false;
  if (minY > yMax) {
    if (!plotStyleDrawsHistogram(flagImag ? style.imagSymbol : style.realSymbol,
                                 flagImag ? style.imagLineStyle : style.realLineStyle))
      return;
    histogramOnly = true;
  }
  const oxDrawContext::cOxPen pen = flagImag ? getCurrentImagPen() : getCurrentRealPen();
  if (pen.lineStyle == oxDrawContext::line_transparent) return;
  // The pen is set before the remaining visibility tests, so the context can end up with this pen
  // although nothing is drawn.
  dc.setDcPen(pen);
  wxPlotDrawerDerived<X, Y> drawer(dc, *xAxis, axis, colBuffer);
  const bool drawLines = flagImag ? style.checkDrawImagLine() : style.checkDrawRealLine();
  drawDerived(dc, x, y, monotony, conversion, yStride, from, to, drawer, yMin, yMax, minY, maxY, histogramOnly,
              drawLines, flagImag);
}

template <class X, class Y, class Drawer>
void wxSinglePlotWidgetData::drawDerived(gtkOxMemoryDrawContextInverted& dc, const X* x, const Y* y,
                                         value_monotony_type monotony, complex_data_conversion_type conversion,
                                         unsigned yStride, unsigned from, unsigned to, Drawer& drawer, double yMin,
                                         double yMax, double minY, double maxY, bool histogramOnly, bool drawLines,
                                         bool flagImag) {
  double xMin = 0, xMax = 0;
  drawnXRange(xMin, xMax);
  if (getMinX() > xMax || xMin > getMaxX() || yMin > maxY || from >= to) return;
  // The conversion has to be in the drawer before drawPartStretch runs, since it is not passed as
  // an argument there.
  drawer.conversion = conversion;
  drawPartStretch(drawer, dc, x, y, yStride, monotony, false, from, to, xMin, xMax, yMin, yMax, minY, maxY,
                  drawLines && !histogramOnly, flagImag);
}

// The template bodies live in this source file, so other translation units can link only against
// the pairings instantiated here. A new sample type needs its own entry.
template void wxSinglePlotWidgetData::drawRealMatrix<float, float>(gtkOxMemoryDrawContextInverted&, const float*,
                                                                   const float*, value_monotony_type, unsigned,
                                                                   unsigned, unsigned, wxPlotDrawerColBuffer&);
template void wxSinglePlotWidgetData::drawRealMatrix<double, float>(gtkOxMemoryDrawContextInverted&, const double*,
                                                                    const float*, value_monotony_type, unsigned,
                                                                    unsigned, unsigned, wxPlotDrawerColBuffer&);
template void wxSinglePlotWidgetData::drawRealMatrix<double, double>(gtkOxMemoryDrawContextInverted&, const double*,
                                                                     const double*, value_monotony_type, unsigned,
                                                                     unsigned, unsigned, wxPlotDrawerColBuffer&);
template void wxSinglePlotWidgetData::drawRealMatrix<float, double>(gtkOxMemoryDrawContextInverted&, const float*,
                                                                    const double*, value_monotony_type, unsigned,
                                                                    unsigned, unsigned, wxPlotDrawerColBuffer&);

// The parameter list ending in the column buffer selects the first drawDerived overload; the
// drawer overload is instantiated implicitly through its call.
#define OX_DRAW_DERIVED(X, Y)                                                                                          \
  template void wxSinglePlotWidgetData::drawDerived<X, Y>(gtkOxMemoryDrawContextInverted&, const X*, const Y*,         \
                                                          value_monotony_type, complex_data_conversion_type, unsigned, \
                                                          unsigned, unsigned, bool, wxPlotDrawerColBuffer&);
OX_DRAW_DERIVED(float, float)
OX_DRAW_DERIVED(float, double)
OX_DRAW_DERIVED(double, float)
OX_DRAW_DERIVED(double, double)
#undef OX_DRAW_DERIVED
