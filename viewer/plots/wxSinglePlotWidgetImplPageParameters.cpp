#include "viewer/plots/wxSinglePlotWidgetImpl.h"
#include "viewer/shell/wxZeruZarurereClipBoard.h"

void wxSinglePlotWidgetImpl::applyPageParameterChanges(zeruZarurereClipBoard::cMenuActivationFlags& flags) {
  if (gridFlags.size() != 9) gridFlags.resize(9, true);
  // A record of another size carries no grid settings.
  if (flags.gridLines.size() == 9) gridFlags = flags.gridLines;
  enableLogXAxis(flags.flagLogarithmicXAxis);
  showLegend(flags.flagLegendShown);
  changeComplexCurveRepresentation(static_cast<unsigned>(flags.complexConversion));
  plotBuffer.setFullRedrawRequired();
  plotBuffer.setCompleteBufferFullRedrawRequired();
  eventuallyRedraw(false, true);
  if (flagActiveWindow) setActiveWindow();
}
