/*
 * Keeps the plots of a page in groups that share an x axis and passes what happens in one plot on
 * to the other members of its group. A plot enters by axis key or into the first group, then takes
 * over the group's state in synchronizeNewcomer. Scroll, zoom and ruler calls look the group up
 * from the plot and do nothing for a plot that is in none. A group's x-axis type can be locked;
 * the lock then decides the axis a newcomer is forced to and whether a plot may unzoom freely.
 */
#include "viewer/plots/wxAnalogWidgetConnection.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "viewer/plots/wxSinglePlotWidgetImpl.h"

namespace analogWidgetConnection {

bool wxConnections::findPlot(const wxSinglePlotWidgetImpl* plot) const {
  return std::find(plots.begin(), plots.end(), plot) != plots.end();
}

// Removes by address; a plot that is not in the list leaves it unchanged. The plot itself is not
// deleted.
void wxConnections::removePlot(wxSinglePlotWidgetImpl* plot) { plots.remove(plot); }

}  // namespace analogWidgetConnection

template <class Action>
void wxAnalogWidgetConnection::forOthers(wxSinglePlotWidgetImpl* plot, Action&& action) {
  wxConnections* group = findConnectionForPlot(plot);
  if (group == nullptr) return;
  // A member may change the group while it acts: walk a copy.
  const std::list<wxSinglePlotWidgetImpl*> members = group->plots;
  for (wxSinglePlotWidgetImpl* other : members)
    if (other != plot) action(*other);
}

// True means the plot joined an existing group with this key; false means a new group was opened
// for it, so the plot is in a group either way. If several groups carry the key, the first one in
// the list takes the plot.
bool wxAnalogWidgetConnection::checkIfConnectionIsPossible(wxSinglePlotWidgetImpl* plot, int key) {
  for (wxConnections& group : connections) {
    if (group.xAxisKey != key) continue;
    group.plots.push_back(plot);
    synchronizeNewcomer(group, plot);
    return true;
  }
  wxConnections& group = connections.emplace_back();
  group.xAxisKey = key;
  // Only a plot with curves can fix the axis type. A group opened by an empty plot stays open
  // until lockXAxisType or switchToLogXAxis sets the type.
  if (!plot->checkIsEmpty()) {
    group.xAxisTypeLocked = true;
    group.lockedLogXAxis = plot->xAxis.flagLogarithmic;
    group.y1AxisPosition = plot->y2Axis.axisPosition;
    group.lockedXAxisLabel = plot->xAxis.label;
    group.lockedXAxisScaleFactor = plot->xAxis.labelScaleFactor;
  }
  group.plots.push_back(plot);
  return false;
}

// Ignores the axis key, unlike checkIfConnectionIsPossible. The group is created on demand because
// front() on an empty list is undefined.
void wxAnalogWidgetConnection::addToFirstConnection(wxSinglePlotWidgetImpl* plot) {
  if (connections.empty()) connections.emplace_back();
  connections.front().plots.push_back(plot);
  synchronizeNewcomer(connections.front(), plot);
}

// Expects the plot to be at the end of the group already: a size below 2 means it is alone and has
// nobody to copy from, and front() is then an older member.
void wxAnalogWidgetConnection::synchronizeNewcomer(wxConnections& group, wxSinglePlotWidgetImpl* plot) {
  if (group.plots.size() < 2 || !group.xAxisTypeLocked) return;
  plot->synchronizeY1AxisPosition(group.y1AxisPosition);
  plot->forceXAxis(group.lockedLogXAxis, group.xAxisKey, group.lockedXAxisLabel, group.lockedXAxisScaleFactor);
  const wxSinglePlotWidgetImpl* first = group.plots.front();
  analogPlotVirtual::cScrollInfo info;
  info.xView = analogPlotVirtual::axisView(first->xAxis);
  info.y1View = analogPlotVirtual::axisView(first->y1Axis);
  info.y2View = analogPlotVirtual::axisView(first->y2Axis);
  info.flagTakeXView = true;
  plot->sync(info, false);
  plot->synchronizeRulers(first->rulerStatus, first->flagRulersActive, first->fixedRuler, first->mouseRuler);
}

wxAnalogWidgetConnection::wxConnections* wxAnalogWidgetConnection::findConnectionForPlot(
    const wxSinglePlotWidgetImpl* plot) {
  for (wxConnections& group : connections)
    if (group.findPlot(plot)) return &group;
  return nullptr;
}

const wxAnalogWidgetConnection::wxConnections* wxAnalogWidgetConnection::findConnectionForPlot(
    const wxSinglePlotWidgetImpl* plot) const {
  for (const wxConnections& group : connections)
    if (group.findPlot(plot)) return &group;
  return nullptr;
}

bool wxAnalogWidgetConnection::checkIfPlotIsConnected(const wxSinglePlotWidgetImpl* plot) const {
  const wxConnections* group = findConnectionForPlot(plot);
  return group != nullptr && group->plots.size() >= 2;
}

// Expands x0 and x1 to cover the data of the other members, leaving them alone when the plot has
// no partner. Own range 0 to 1 with members 5 to 9 and 3 to 7 gives 0 to 9; if the plot is empty
// its own range does not count, and the result is 3 to 9.
void wxAnalogWidgetConnection::widenToConnectedXData(const wxSinglePlotWidgetImpl* plot, double& x0,
                                                     double& x1) const {
  const wxConnections* group = findConnectionForPlot(plot);
  if (group == nullptr || group->plots.size() < 2) return;
  bool first = plot->checkIsEmpty();
  for (const wxSinglePlotWidgetImpl* member : group->plots) {
    if (member == plot || member->checkIsEmpty()) continue;
    x0 = first ? member->xAxis.boundingBoxMin : std::min(x0, member->xAxis.boundingBoxMin);
    x1 = first ? member->xAxis.boundingBoxMax : std::max(x1, member->xAxis.boundingBoxMax);
    first = false;
  }
}

// On a bus page the plot stays a member unless leaveGroup is set, and a group that becomes empty
// is kept; on other pages the plot leaves at once and an empty group is erased.
void wxAnalogWidgetConnection::curvesWereCleared(wxSinglePlotWidgetImpl* plot, bool pageIsEmpty, bool leaveGroup) {
  wxConnections* group = findConnectionForPlot(plot);
  if (group == nullptr) return;
  if (!busPage) {
    // Taken out before clear(), so a notification raised while clearing no longer finds this group
    // through the plot.
    group->removePlot(plot);
    plot->clear();
    if (group->plots.empty()) removeEmptyConnections();
    return;
  }
  if (pageIsEmpty) {
    group->y1AxisPosition = 0;
    const std::list<wxSinglePlotWidgetImpl*> members = group->plots;
    for (wxSinglePlotWidgetImpl* member : members) {
      member->clear();
      member->synchronizeY1AxisPosition(group->y1AxisPosition);
      member->unzoom();
    }
    // Released once the members are cleared, so that the next curves can choose the axis type
    // anew.
    group->xAxisTypeLocked = false;
  }
  if (leaveGroup) {
    group->removePlot(plot);
    plot->clear();
  }
}

// Destroys the erased groups, so a group pointer obtained earlier must not be used after this
// call.
void wxAnalogWidgetConnection::removeEmptyConnections() {
  std::erase_if(connections, [](const wxConnections& group) { return group.plots.empty(); });
}

bool wxAnalogWidgetConnection::checkIfXAxisTypeIsLocked(const wxSinglePlotWidgetImpl* plot) const {
  const wxConnections* group = findConnectionForPlot(plot);
  return group != nullptr && group->xAxisTypeLocked;
}

// The outputs are filled only as far as they are known: without a group none is touched, an
// unlocked group sets keyMatches alone, since it accepts any key, and a locked one sets all four.
bool wxAnalogWidgetConnection::checkIfXAxisTypeIsLocked(const wxSinglePlotWidgetImpl* plot, int key, bool& keyMatches,
                                                        bool& logX, std::string& label, double& scale) const {
  const wxConnections* group = findConnectionForPlot(plot);
  if (group == nullptr) return false;
  if (!group->xAxisTypeLocked) {
    keyMatches = true;
    return false;
  }
  keyMatches = key == group->xAxisKey;
  logX = group->lockedLogXAxis;
  label = group->lockedXAxisLabel;
  scale = group->lockedXAxisScaleFactor;
  return true;
}

// The first lock wins: once a group is locked, further calls are ignored, and only
// switchToLogXAxis replaces the type.
void wxAnalogWidgetConnection::lockXAxisType(wxSinglePlotWidgetImpl* plot, bool logX, int key,
                                             const std::string& label, double scale) {
  const wxConnections* group = findConnectionForPlot(plot);
  if (group == nullptr || group->xAxisTypeLocked) return;
  switchToLogXAxis(plot, logX, key, label, scale);
}

// Forces the new axis on the other members only; the calling plot is expected to have it itself.
// The group's key changes too, so later newcomers are matched against the new key.
void wxAnalogWidgetConnection::switchToLogXAxis(wxSinglePlotWidgetImpl* plot, bool logX, int key,
                                                const std::string& label, double scale) {
  if (findConnectionForPlot(plot) == nullptr) return;
  forOthers(plot, [&](wxSinglePlotWidgetImpl& other) { other.forceXAxis(logX, key, label, scale); });
  // A forced member's notifications may have changed the groups.
  wxConnections* group = findConnectionForPlot(plot);
  if (group == nullptr) return;
  group->lockedLogXAxis = logX;
  group->xAxisKey = key;
  group->lockedXAxisLabel = label;
  group->lockedXAxisScaleFactor = scale;
  group->xAxisTypeLocked = true;
}

// False only when the group is locked and another member has curves, because unzooming would then
// disturb a view that is in use.
bool wxAnalogWidgetConnection::checkIfXAxisShouldBeUnzoomed(const wxSinglePlotWidgetImpl* plot) const {
  const wxConnections* group = findConnectionForPlot(plot);
  if (group == nullptr || group->plots.size() < 2 || !group->xAxisTypeLocked) return true;
  for (const wxSinglePlotWidgetImpl* other : group->plots)
    if (other != plot && !other->checkIsEmpty()) return false;
  return true;
}

void wxAnalogWidgetConnection::plotWasScrolled(wxSinglePlotWidgetImpl* plot,
                                               const analogPlotVirtual::cScrollInfo& info, bool record) {
  forOthers(plot, [&](wxSinglePlotWidgetImpl& other) { other.sync(info, record); });
}

// Calls unzoom() on the first member with curves, then returns. Returning at once also means the
// live list is not walked on after a call that may change it.
void wxAnalogWidgetConnection::unzoomAllConnected(wxSinglePlotWidgetImpl* plot) {
  wxConnections* group = findConnectionForPlot(plot);
  if (group == nullptr) return;
  for (wxSinglePlotWidgetImpl* member : group->plots) {
    if (member->checkIsEmpty()) continue;
    member->unzoom();
    return;
  }
}

void wxAnalogWidgetConnection::slidingWindowSetUserZoomAction(wxSinglePlotWidgetImpl* plot, bool on) {
  forOthers(plot, [&](wxSinglePlotWidgetImpl& other) { other.setFlagSlidingWindowUserZoomActionImpl(on); });
}

void wxAnalogWidgetConnection::switchViewPorts(wxSinglePlotWidgetImpl* plot, int direction) {
  wxConnections* group = findConnectionForPlot(plot);
  if (group == nullptr) return;
  const std::list<wxSinglePlotWidgetImpl*> members = group->plots;
  for (wxSinglePlotWidgetImpl* member : members) member->switchViewPorts(direction);
}

void wxAnalogWidgetConnection::plotWasZoomed(wxSinglePlotWidgetImpl* plot, double xStart, double xEnd, double,
                                             double, double, double, bool) {
  wxConnections* group = findConnectionForPlot(plot);
  if (group == nullptr) return;
  group->sharedXStart = xStart;
  group->sharedXEnd = xEnd;
  // Only the x range is shared. NaN fills the four remaining coordinates, so no y range of this
  // plot is handed to the others.
  const double none = std::numeric_limits<double>::quiet_NaN();
  forOthers(plot, [&](wxSinglePlotWidgetImpl& other) {
    other.zoomToBox(xStart, xEnd, none, none, none, none, false, false);
    other.addZoomBoxesXCoordinates(plot->viewPorts);
  });
}

// The shared range is read from the plot's axis, so the plot must have scrolled itself before this
// call. The others move by the same number of pixels, not to the same values.
void wxAnalogWidgetConnection::plotWasScrolled(wxSinglePlotWidgetImpl* plot, int pixels, int, int, bool record) {
  wxConnections* group = findConnectionForPlot(plot);
  if (group == nullptr) return;
  group->sharedXStart = plot->xAxis.minValue;
  group->sharedXEnd = plot->xAxis.maxValue;
  forOthers(plot, [&](wxSinglePlotWidgetImpl& other) { other.scrollX(pixels, record); });
}

void wxAnalogWidgetConnection::rulerWasSet(wxSinglePlotWidgetImpl* plot, unsigned ruler, int x, int y, int status,
                                           bool flag) {
  if (findConnectionForPlot(plot) == nullptr) return;
  // Pixels are converted with this plot's own axes, because the same pixel can mean another value
  // elsewhere: if x = 200 stands for 3.5 here, the others receive 3.5.
  const double xValue = plot->xAxis.pixelToValue(x), yValue = plot->y1Axis.pixelToValue(y);
  forOthers(plot, [&](wxSinglePlotWidgetImpl& other) { other.setRuler(ruler, xValue, yValue, false, status, flag); });
}

void wxAnalogWidgetConnection::rulerWasCleared(wxSinglePlotWidgetImpl* plot, unsigned ruler, int status, bool flag) {
  forOthers(plot, [&](wxSinglePlotWidgetImpl& other) { other.clearRuler(static_cast<int>(ruler), status, flag); });
}

// One member other than the caller is enough to start the synchronisation; a plot alone in its
// group does nothing.
void wxAnalogWidgetConnection::synchronizeAllRulers(wxSinglePlotWidgetImpl* plot) {
  wxConnections* group = findConnectionForPlot(plot);
  if (group == nullptr) return;
  for (wxSinglePlotWidgetImpl* member : group->plots) {
    if (member == plot) continue;
    member->synchronizeRulers();
    return;
  }
}

// The shared position can only grow here: with 40 stored, a request for 55 moves all members to
// 55, and a later 30 leaves them at 55. Shrinking needs entirelySynchronizeY1AxisPositions, which
// starts again from 0.
void wxAnalogWidgetConnection::synchronizeY1AxisPositions(wxSinglePlotWidgetImpl* plot, int position) {
  wxConnections* group = findConnectionForPlot(plot);
  if (group == nullptr) return;
  group->y1AxisPosition = std::max(group->y1AxisPosition, position);
  const std::list<wxSinglePlotWidgetImpl*> members = group->plots;
  for (wxSinglePlotWidgetImpl* member : members) member->synchronizeY1AxisPosition(group->y1AxisPosition);
}

void wxAnalogWidgetConnection::entirelySynchronizeY1AxisPositions(wxSinglePlotWidgetImpl* plot) {
  if (wxConnections* group = findConnectionForPlot(plot)) entirelySynchronizeY1AxisPositionsImpl(*group);
}

void wxAnalogWidgetConnection::entirelySynchronizeY1AxisPositions() {
  for (wxConnections& group : connections) entirelySynchronizeY1AxisPositionsImpl(group);
}

void wxAnalogWidgetConnection::entirelySynchronizeY1AxisPositionsImpl(wxConnections& group) {
  group.y1AxisPosition = 0;
  const std::list<wxSinglePlotWidgetImpl*> members = group.plots;
  // The group's position is read afresh for each member, so a value raised through
  // synchronizeY1AxisPositions during this pass reaches the members that follow.
  for (wxSinglePlotWidgetImpl* member : members) member->synchronizeY1AxisPosition(group.y1AxisPosition);
  // Second pass for members handled before the position rose: if it ended at 55, one still at 40
  // is brought to 55, while one already at 55 is left alone.
  for (wxSinglePlotWidgetImpl* member : members)
    if (member->y2Axis.axisPosition < group.y1AxisPosition) member->synchronizeY1AxisPosition(group.y1AxisPosition);
}
