/*
 * Draws a stretch of one curve's samples into a memory draw context, for curves with one value per
 * x and for complex ones whose real and imaginary values alternate in one array. Both methods work
 * out the drawn x range, give up early when the curve lies outside the clip window, then set the
 * pen and hand the samples to drawPartStretch through a wxPlotDrawer tied to the two axes. A
 * complex curve goes through that last step once per part, each with its own pen and y axis.
 */
#include "viewer/drawing/wxPlotDrawer.h"
#include "viewer/drawing/wxSinglePlotWidgetDataDrawing.h"

template <class X, class Y>
void wxSinglePlotWidgetData::drawReal(gtkOxMemoryDrawContextInverted& dc, const X* x, const Y* y,
                                      value_monotony_type monotony, unsigned from, unsigned to,
                                      wxPlotDrawerColBuffer& colBuffer) {
  if (x == nullptr || y == nullptr || from >= to) return;
  double xFrom = 0, xTo = 0;
  drawnXRange(xFrom, xTo);
  const double yLo = realYAxis->clipMinValue, yHi = realYAxis->clipMaxValue;
  if (getMinX() > xTo || xFrom > getMaxX()) return;
  const wxCurveStyle& style = curveDescription.curveStyle;
  bool histogramOnly = false;
  // A curve wholly above the window is dropped unless its style draws a histogram. With a clip
  // range of 0 to 10 and a smallest value of 12, a histogram style goes on with its line flag off;
  // other styles return here.
  if (getRealMinY() > yHi) {
    if (!plotStyleDrawsHistogram(style.realSymbol, style.realLineStyle)) return;
    histogramOnly = true;
  }
  if (yLo > getRealMaxY()) return;
  const oxDrawContext::cOxPen pen = getCurrentRealPen();
  if (pen.lineStyle == oxDrawContext::line_transparent) return;
  dc.setDcPen(pen);
  wxPlotDrawer<X, Y> drawer(dc, *xAxis, *realYAxis, colBuffer);
  drawPartStretch(drawer, dc, x, y, 1, monotony, true, from, to, xFrom, xTo, yLo, yHi, getRealMinY(), getRealMaxY(),
                  style.checkDrawRealLine() && !histogramOnly, false);
}

template <class X, class Y>
void wxSinglePlotWidgetData::drawComplex(gtkOxMemoryDrawContextInverted& dc, const X* x, const Y* y,
                                         value_monotony_type monotony, unsigned from, unsigned to,
                                         wxPlotDrawerColBuffer& colBuffer) {
  if (x == nullptr || y == nullptr || from >= to) return;
  double xFrom = 0, xTo = 0;
  drawnXRange(xFrom, xTo);
  const double yLo1 = realYAxis->clipMinValue, yHi1 = realYAxis->clipMaxValue;
  const double yLo2 = imagYAxis->clipMinValue, yHi2 = imagYAxis->clipMaxValue;
  if (getMinX() > xTo || xFrom > getMaxX()) return;
  const wxCurveStyle& style = curveDescription.curveStyle;
  bool histogramOnly = false;
  // Both parts must lie above their windows, as one alone may still be visible on its own axis.
  // The flag then holds for both parts, even when just one has a histogram style.
  if (getRealMinY() > yHi1 && getImagMinY() > yHi2) {
    if (!plotStyleDrawsHistogram(style.realSymbol, style.realLineStyle) &&
        !plotStyleDrawsHistogram(style.imagSymbol, style.imagLineStyle))
      return;
    histogramOnly = true;
  }
  if (yLo1 > getRealMaxY() && yLo2 > getImagMaxY()) return;

  const oxDrawContext::cOxPen realPen = getCurrentRealPen();
  // A transparent real pen skips just this part, where drawReal can return, because the imaginary
  // part has its own pen.
  if (realPen.lineStyle != oxDrawContext::line_transparent) {
    dc.setDcPen(realPen);
    wxPlotDrawer<X, Y> drawer(dc, *xAxis, *realYAxis, colBuffer);
    drawPartStretch(drawer, dc, x, y, 2, monotony, true, from, to, xFrom, xTo, yLo1, yHi1, getRealMinY(), getRealMaxY(),
                    style.checkDrawRealLine() && !histogramOnly, false);
  }
  const oxDrawContext::cOxPen imagPen = getCurrentImagPen();
  if (imagPen.lineStyle != oxDrawContext::line_transparent) {
    dc.setDcPen(imagPen);
    wxPlotDrawer<X, Y> drawer(dc, *xAxis, *imagYAxis, colBuffer);
    // Starting one element later with the same step of 2 picks y[1], y[3], y[5], the imaginary
    // values.
    drawPartStretch(drawer, dc, x, y + 1, 2, monotony, true, from, to, xFrom, xTo, yLo2, yHi2, getImagMinY(),
                    getImagMaxY(), style.checkDrawImagLine() && !histogramOnly, true);
  }
}

// The template bodies live in this source file, so a pair of sample types used elsewhere has to be
// instantiated here or the link fails.
#define OX_DRAW_REAL_AND_COMPLEX(X, Y)                                                                         \
  template void wxSinglePlotWidgetData::drawReal<X, Y>(gtkOxMemoryDrawContextInverted&, const X*, const Y*,    \
                                                       value_monotony_type, unsigned, unsigned,                \
                                                       wxPlotDrawerColBuffer&);                                \
  template void wxSinglePlotWidgetData::drawComplex<X, Y>(gtkOxMemoryDrawContextInverted&, const X*, const Y*, \
                                                          value_monotony_type, unsigned, unsigned,             \
                                                          wxPlotDrawerColBuffer&);
OX_DRAW_REAL_AND_COMPLEX(double, double)
OX_DRAW_REAL_AND_COMPLEX(double, float)
OX_DRAW_REAL_AND_COMPLEX(float, double)
OX_DRAW_REAL_AND_COMPLEX(float, float)
#undef OX_DRAW_REAL_AND_COMPLEX
