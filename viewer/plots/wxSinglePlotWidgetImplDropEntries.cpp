#include "viewer/configuration/wxZeruZarurereConfiguration.h"
#include "viewer/plots/wxSinglePlotWidgetImpl.h"

bool wxSinglePlotWidgetImpl::plotDragAndDropEntries(bool replace) {
  wxZeruZarurereClipBoard& clipBoard = viewerConfiguration;
  if (replace) clear();
  unsigned offered = 0, taken = 0;
  for (zeruZarurereClipBoard::cClipBoardEntry& entry : clipBoard.dragAndDropEntries) {
    if (entry.flagAccepted) continue;
    ++offered;
    wxCurveDescription curve = entry.curve;
    if (!addToPlot(curve)) continue;
    entry.flagAccepted = true;
    ++taken;
  }
  // Several plots may share one drop: the entries taken before stay taken.
  clipBoard.flagDropSomeAccepted = clipBoard.flagDropSomeAccepted || taken > 0;
  clipBoard.flagDropAccepted = offered == taken;
  return offered == taken;
}
