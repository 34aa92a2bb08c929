#include "viewer/configuration/wxZeruZarurereConfiguration.h"
#include "viewer/plots/wxSinglePlotWidgetImpl.h"
#include "waveform/model/curvePlotDataType.h"

bool wxSinglePlotWidgetImpl::plotDragAndDropEntries(bool replace) {
  wxZeruZarurereClipBoard& clipBoard = viewerConfiguration;
  if (replace) clear();
  unsigned offered = 0, taken = 0;
  for (zeruZarurereClipBoard::cClipBoardEntry& entry : clipBoard.dragAndDropEntries) {
    if (entry.flagAccepted) continue;
    ++offered;
    wxCurveDescription curve = entry.curve;
    resetFlagIncompatX();
    flagCurveWasShown = false;
    if (addToPlot(curve)) {
      entry.flagAccepted = true;
      ++taken;
      if (flagCurveWasShown) reportCurveAlreadyShown(curve);
    } else if (flagIncompatX) {
      reportXUnitRefusal(curve);
    }
  }
  // Several plots may share one drop: the entries taken before stay taken.
  clipBoard.flagDropSomeAccepted = clipBoard.flagDropSomeAccepted || taken > 0;
  clipBoard.flagDropAccepted = offered == taken;
  return offered == taken;
}

void wxSinglePlotWidgetImpl::reportXUnitRefusal(const wxCurveDescription& curve) {
  const std::string text = "The curve \"" + curve.getName() + "\" can't be plotted in \"" + plotName +
                           "\": its x unit \"" +
                           ox3::curvePlotDataType::unitToString(curve.getSweepVariableUnitIdentifier()) +
                           "\" is not the plot's \"" + ox3::curvePlotDataType::unitToString(xAxis.dataType) + "\".";
  // A refusal of what the user asked: the Message Logger and the log file
  // keep it at a level they show by default, past the status bar's flash.
  viewerConfiguration.logger.errorMsg(text);
  if (flagPageCallBacks) page.analogPlotVirtualStatusBarMessage(2, text, "");
}

void wxSinglePlotWidgetImpl::reportCurveAlreadyShown(const wxCurveDescription& curve) {
  const std::string text = "The curve \"" + curve.getName() + "\" is already in the plot \"" + plotName + "\".";
  // At the level of the other refusals, so the Message Logger keeps it.
  viewerConfiguration.logger.errorMsg(text);
  if (flagPageCallBacks) page.analogPlotVirtualStatusBarMessage(2, text, "");
}
