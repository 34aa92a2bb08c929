#ifndef OX_VIEWER_PLOTS_WXANALOGWIDGETCONNECTION_H
#define OX_VIEWER_PLOTS_WXANALOGWIDGETCONNECTION_H

#include <string>

#include "viewer/plots/wxAnalogPlotVirtual.h"

class wxSinglePlotWidgetImpl;

// The groups of plots of a stacked page that share an x axis, as the page
// sees them. In this form every plot stands alone: no group locks an x
// axis type, no plot is connected, and notifications reach no other plot.
// The page calls it only through its guarded forwarding.
class wxAnalogWidgetConnection {
 public:
  // Set by the bus page, whose plots all join one group.
  bool busPage = false;

  void curvesWereCleared(wxSinglePlotWidgetImpl*, bool pageIsEmpty, bool leaveGroup) {
    (void)pageIsEmpty, (void)leaveGroup;
  }
  void plotWasScrolled(wxSinglePlotWidgetImpl*, analogPlotVirtual::cScrollInfo&, bool) {}
  void rulerWasSet(wxSinglePlotWidgetImpl*, unsigned, int, int, int, bool) {}
  void rulerWasCleared(wxSinglePlotWidgetImpl*, unsigned, int, bool) {}
  void synchronizeY1AxisPositions(wxSinglePlotWidgetImpl*, int) {}
  void slidingWindowSetUserZoomAction(wxSinglePlotWidgetImpl*, bool) {}
  void entirelySynchronizeY1AxisPositions(wxSinglePlotWidgetImpl*) {}
  void entirelySynchronizeY1AxisPositions() {}
  bool checkIfXAxisTypeIsLocked(const wxSinglePlotWidgetImpl*, int, bool&, bool&, std::string&, double&) const {
    return false;
  }
  bool checkIfXAxisTypeIsLocked(const wxSinglePlotWidgetImpl*) const { return false; }
  bool checkIfPlotIsConnected(const wxSinglePlotWidgetImpl*) const { return false; }
  void lockXAxisType(wxSinglePlotWidgetImpl*, bool, int, const std::string&, double) {}
  void switchToLogXAxis(wxSinglePlotWidgetImpl*, bool, int, const std::string&, double) {}
  bool checkIfXAxisShouldBeUnzoomed(wxSinglePlotWidgetImpl*) { return true; }
  bool checkIfConnectionIsPossible(wxSinglePlotWidgetImpl*, int) { return false; }
  void synchronizeAllRulers(wxSinglePlotWidgetImpl*) {}
  void unzoomAllConnected(wxSinglePlotWidgetImpl*) {}
  void deconnectAllPlots() {}
  void addToFirstConnection(wxSinglePlotWidgetImpl*) {}
};

#endif  // OX_VIEWER_PLOTS_WXANALOGWIDGETCONNECTION_H
