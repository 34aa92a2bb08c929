#ifndef OX_VIEWER_DRAWING_WXPLOTDRAWERTARGET_H
#define OX_VIEWER_DRAWING_WXPLOTDRAWERTARGET_H

#include "gui/backend/gtkOxDrawContext.h"
#include "viewer/decorations/wxSinglePlotWidgetAxis.h"
#include "viewer/drawing/wxPlotDrawerColBuffer.h"

// What every curve drawer draws through: the draw context, the axes that
// map values to pixels, the y clip limits (from the y axis, which a
// drawer's builder may widen) and the column buffer for symbols and
// column strokes. The context, the axes and the buffer are referred to
// and must outlive the drawer.
struct wxPlotDrawerTarget {
  gtkOxMemoryDrawContextInverted& dc;
  const wxSinglePlotWidgetAxis* xAxis;
  const wxSinglePlotWidgetAxis* yAxis;
  double yClipMin;
  double yClipMax;
  wxPlotDrawerColBuffer* colBuffer;

  wxPlotDrawerTarget(gtkOxMemoryDrawContextInverted& dc, const wxSinglePlotWidgetAxis& xAxis,
                     const wxSinglePlotWidgetAxis& yAxis, wxPlotDrawerColBuffer& colBuffer)
      : dc(dc),
        xAxis(&xAxis),
        yAxis(&yAxis),
        yClipMin(yAxis.clipMinValue),
        yClipMax(yAxis.clipMaxValue),
        colBuffer(&colBuffer) {}
};

#endif  // OX_VIEWER_DRAWING_WXPLOTDRAWERTARGET_H
