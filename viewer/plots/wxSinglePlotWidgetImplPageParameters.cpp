/*
 * Applies a settings record to the plot, covering grid, logarithmic x axis, legend and complex
 * representation, and asks for one full redraw after all of them.
 */
#include "viewer/plots/wxSinglePlotWidgetImpl.h"
#include "viewer/shell/wxZeruZarurereClipBoard.h"

void wxSinglePlotWidgetImpl::applyPageParameterChanges(zeruZarurereClipBoard::cMenuActivationFlags& flags) {
  using singlePlotWidgetImpl::grid_nb_flags;
  // Missing entries start as shown; drawGrid draws nothing for any other size.
  if (gridFlags.size() != grid_nb_flags) gridFlags.resize(grid_nb_flags, true);
  // A record of another size carries no grid settings.
  if (flags.gridLines.size() == grid_nb_flags) gridFlags = flags.gridLines;
  enableLogXAxis(flags.flagLogarithmicXAxis);
  showLegend(flags.flagLegendShown);
  changeComplexCurveRepresentation(static_cast<unsigned>(flags.complexConversion));
  plotBuffer.setFullRedrawRequired();
  plotBuffer.setCompleteBufferFullRedrawRequired();
  eventuallyRedraw(false, true);
  if (flagActiveWindow) setActiveWindow();
}
