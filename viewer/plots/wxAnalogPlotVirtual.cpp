/*
 * Copies eight mapping fields of a plot's axis into a plain value, so that connected plots can
 * take over the view without holding on to the axis itself.
 */
#include "viewer/plots/wxAnalogPlotVirtual.h"

#include "viewer/decorations/wxSinglePlotWidgetAxis.h"

namespace analogPlotVirtual {

cAxisView axisView(const wxSinglePlotWidgetAxis& axis) {
  cAxisView view;
  view.flagLogarithmic = axis.flagLogarithmic;
  view.valuePerPixel = axis.valuePerPixel;
  view.pixelPerValue = axis.pixelPerValue;
  view.minValue = axis.minValue;
  view.logOffset = axis.logOffset;
  view.axisPosition = axis.axisPosition;
  view.originPixel = axis.originPixel;
  view.maxValue = axis.maxValue;
  return view;
}

}  // namespace analogPlotVirtual
