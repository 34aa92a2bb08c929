#ifndef OX_VIEWER_PLOTS_WXANALOGWIDGETCONNECTION_H
#define OX_VIEWER_PLOTS_WXANALOGWIDGETCONNECTION_H

#include <list>
#include <string>
#include <vector>

#include "viewer/plots/wxAnalogPlotVirtual.h"

class wxSinglePlotWidgetImpl;

namespace analogWidgetConnection {

// One group of plots that share an x quantity (the x axis' data unit
// identifier). The first member is the reference plot. Once locked, the
// group imposes its x-axis type (log flag, unit, label, scale factor) on
// every newcomer.
struct wxConnections {
  std::list<wxSinglePlotWidgetImpl*> plots;
  int xAxisKey = 0;
  double sharedXStart = 0.0;
  double sharedXEnd = 1.0;
  // The common left edge of the plot areas.
  int y1AxisPosition = 0;
  bool lockedLogXAxis = false;
  std::string lockedXAxisLabel;
  double lockedXAxisScaleFactor = 1.0;
  bool xAxisTypeLocked = false;

  bool findPlot(const wxSinglePlotWidgetImpl* plot) const;
  // Every entry of the plot.
  void removePlot(wxSinglePlotWidgetImpl* plot);
};

}  // namespace analogWidgetConnection

// The plots of a stacked page divided into groups connected on a shared x
// axis: zooming or scrolling x, setting or clearing a ruler in one member
// reaches the other members, their plot areas share one left edge, and a
// locked group keeps one x-axis type. A bus page keeps all its plots in
// the first group.
//
// The group of a plot is the first group listing it; the other plots are
// its other entries, in order. A plot in no group gets nothing from any
// operation. The page owns this object, forwards its plots' notifications
// behind its re-entry guard (so an event handed on does not come back),
// and must remove a plot before destroying it. GUI thread only.
class wxAnalogWidgetConnection {
 public:
  using wxConnections = analogWidgetConnection::wxConnections;

  std::vector<wxConnections> connections;
  // Set by the bus page, whose plots all join one group.
  bool busPage = false;

  // ---- membership
  // Into the group of key (founded when missing, locked to the plot's x
  // axis when it shows curves); true when it joined an existing group.
  bool checkIfConnectionIsPossible(wxSinglePlotWidgetImpl* plot, int key);
  void addToFirstConnection(wxSinglePlotWidgetImpl* plot);
  wxConnections* findConnectionForPlot(const wxSinglePlotWidgetImpl* plot);
  const wxConnections* findConnectionForPlot(const wxSinglePlotWidgetImpl* plot) const;
  // Its group has at least two entries.
  bool checkIfPlotIsConnected(const wxSinglePlotWidgetImpl* plot) const;
  // x0 ... x1 widened to the x data of the group's members that show
  // curves, so that an unzoom shows every member's data in the range they
  // share; unchanged for a plot in no group of two.
  void widenToConnectedXData(const wxSinglePlotWidgetImpl* plot, double& x0, double& x1) const;
  // A plot was cleared: on an ordinary page it leaves its group; on a bus
  // page an empty page clears, re-aligns and unzooms every member and
  // unlocks the group, and the plot leaves only with leaveGroup.
  void curvesWereCleared(wxSinglePlotWidgetImpl* plot, bool pageIsEmpty, bool leaveGroup);
  void removeEmptyConnections();
  void deconnectAllPlots() { connections.clear(); }

  // ---- x-axis type
  bool checkIfXAxisTypeIsLocked(const wxSinglePlotWidgetImpl* plot) const;
  // Locked group: keyMatches and the locked type, true. Unlocked group:
  // keyMatches true, false. No group: false, outputs untouched.
  bool checkIfXAxisTypeIsLocked(const wxSinglePlotWidgetImpl* plot, int key, bool& keyMatches, bool& logX,
                                std::string& label, double& scale) const;
  // Nothing for a locked group; otherwise the others are forced to this
  // type and the group locks.
  void lockXAxisType(wxSinglePlotWidgetImpl* plot, bool logX, int key, const std::string& label, double scale);
  // The same, also for a locked group.
  void switchToLogXAxis(wxSinglePlotWidgetImpl* plot, bool logX, int key, const std::string& label, double scale);
  // False only while another member of a locked group shows curves.
  bool checkIfXAxisShouldBeUnzoomed(const wxSinglePlotWidgetImpl* plot) const;

  // ---- views
  void plotWasScrolled(wxSinglePlotWidgetImpl* plot, const analogPlotVirtual::cScrollInfo& info, bool record);
  // The first member showing a curve unzooms.
  void unzoomAllConnected(wxSinglePlotWidgetImpl* plot);
  void slidingWindowSetUserZoomAction(wxSinglePlotWidgetImpl* plot, bool on);
  // Every member, the plot included.
  void switchViewPorts(wxSinglePlotWidgetImpl* plot, int direction);
  // The x range to the others (y values and record unused).
  void plotWasZoomed(wxSinglePlotWidgetImpl* plot, double xStart, double xEnd, double y0Start, double y0End,
                     double y1Start, double y1End, bool record);
  void plotWasScrolled(wxSinglePlotWidgetImpl* plot, int pixels, int, int, bool record);

  // ---- rulers
  // (x, y): the plot's pixel, y upward.
  void rulerWasSet(wxSinglePlotWidgetImpl* plot, unsigned ruler, int x, int y, int status, bool flag);
  void rulerWasCleared(wxSinglePlotWidgetImpl* plot, unsigned ruler, int status, bool flag);
  // Another member sets its rulers again, which reaches every member.
  void synchronizeAllRulers(wxSinglePlotWidgetImpl* plot);

  // ---- left edges
  // The common edge never shrinks here.
  void synchronizeY1AxisPositions(wxSinglePlotWidgetImpl* plot, int position);
  // Recomputed from scratch: of the plot's group, of every group.
  void entirelySynchronizeY1AxisPositions(wxSinglePlotWidgetImpl* plot);
  void entirelySynchronizeY1AxisPositions();
  void entirelySynchronizeY1AxisPositionsImpl(wxConnections& group);

 private:
  void synchronizeNewcomer(wxConnections& group, wxSinglePlotWidgetImpl* plot);
  template <class Action>
  void forOthers(wxSinglePlotWidgetImpl* plot, Action&& action);
};

#endif  // OX_VIEWER_PLOTS_WXANALOGWIDGETCONNECTION_H
