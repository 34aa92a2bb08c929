/*
 * Keeps a page's plots in step in three places: the list plotWindows, the box sizer's grid cells
 * and the activePlot pointer. Adding, closing and maximising change these together, then refresh
 * the buttons and the layout. Reports from a plot reach its connected group through a guard flag,
 * flagConnectionCallsEnabled, which stops the plots changed by a report from reporting back in a
 * loop. A close asked for by a plot is only noted and runs later from an event. Actions are
 * answered by the page itself or passed on to one plot or all of them.
 */
#include "viewer/plots/wxAnalogWidgetCommon.h"

#include <algorithm>
#include <map>

#include "gui/framework/cOxBoxSizer.h"
#include "viewer/commands/wxZeruZarurereAction.h"
#include "viewer/commands/wxZeruZarurereActionNumbers.h"
#include "viewer/commands/wxZeruZarurereCommandNumbers.h"
#include "viewer/configuration/wxZeruZarurereConfiguration.h"
#include "viewer/plots/wxSinglePlotWidgetImpl.h"

using namespace zeruZarurereActionNumber;
using namespace zeruZarurereCommandNumber;

// The derived page is already destroyed here, so virtual calls made from this point no longer
// reach its overrides. Connections are dissolved before the plots in them go.
wxAnalogWidgetCommon::~wxAnalogWidgetCommon() {
  deconnectAllPlots();
  clearAllPlots();
}

void wxAnalogWidgetCommon::createPlotCommon() {
  setWidgetLabel("wxAnalogWidgetCommon");
  flagPlotMaximised = false;
  // Connecting is off by default; while it stays off, connectPlotIfPossibleAnalog and
  // connectAllPlotsAnalog join nothing.
  flagConnectPlots = false;
  flagConnectionCallsEnabled = true;
  setBoxSizer(new cOxBoxSizer(1, 1));
  defineScrollBarColours();
}

// Runs at creation and again on act_configuration_changed, so an open page follows a change of the
// configured colours.
void wxAnalogWidgetCommon::defineScrollBarColours() {
  setWidgetColours(viewerConfiguration.getBackgroundColor(), viewerConfiguration.getForegroundColor());
}

wxSinglePlotWidgetImpl* wxAnalogWidgetCommon::addSinglePlotAnalog(int x, int y, int width, int height) {
  // Maximising hides the other plots, so the normal grid is restored before a plot is added to it.
  if (flagPlotMaximised) analogPlotVirtualMinimizeWindow(activePlot);
  wxSinglePlotWidgetImpl* plot = createSinglePlotAnalog(x, y, width, height);
  if (cOxBoxSizer* sizer = getBoxSizer()) {
    // The grid grows by a row only when the list outnumbers the cells: two plots in a 1 x 1 grid
    // give 2 > 1 and a second row, while three plots in a 2 x 2 grid fill a free cell.
    if (plotWindows.size() > size_t(sizer->getNbOfRows()) * sizer->getNbOfCols()) sizer->incrementNbOfRows();
    sizer->addManagedWidget(plot);
  }
  plot->showWidget();
  updateMinMaxButtons();
  generateLayout();
  return plot;
}

// False means either that no plot has this name or that the plot refused the curve.
bool wxAnalogWidgetCommon::plotSingleCurveAnalog(const std::string& plotName, wxCurveDescription& curve) {
  wxSinglePlotWidgetImpl* plot = findPlot(plotName);
  return plot != nullptr && plot->addToPlot(curve);
}

// Expects the plot to be out of plotWindows and the sizer already, as its callers here arrange; it
// ends the plot's ties to its group and to the page, then deletes it.
void wxAnalogWidgetCommon::destroyPlotWindowAnalog(wxSinglePlotWidgetImpl* plot) {
  if (plot == nullptr) return;
  if (flagConnectionCallsEnabled) {
    // With the flag down, guarded calls that plots make in answer to the group's update return at
    // once. If the flag is down already, an outer connection call is running and the group is not
    // told.
    flagConnectionCallsEnabled = false;
    curvesWereCleared(plot, checkIsEmpty(), true);
    flagConnectionCallsEnabled = true;
  }
  plot->hideWidget();
  plot->setFlagActiveWindow(false);
  plot->clear();
  // The pointer and the property display must let go of the plot before the delete, or they would
  // refer to freed memory. Callers test activePlot for null afterwards to choose a successor.
  if (plot == activePlot) {
    activePlot = nullptr;
    analogPlotVirtualShowAnalogPlotProperties(nullptr);
  }
  // A plot calls its page only while this flag is set, so the destructor cannot call back about a
  // half-destroyed plot.
  plot->flagPageCallBacks = false;
  delete plot;
}

// The plot leaves the list first, so that loops over plotWindows started during its destruction no
// longer meet it. The pointer is invalid after the call.
void wxAnalogWidgetCommon::removePlotFromGrid(wxSinglePlotWidgetImpl* plot) {
  plotWindows.remove(plot);
  if (cOxBoxSizer* sizer = getBoxSizer()) sizer->detachWidget(plot);
  destroyPlotWindowAnalog(plot);
}

void wxAnalogWidgetCommon::analogPlotVirtualCloseChildWindow(wxSinglePlotWidgetImpl* plot) {
  // The last plot of a page is never closed.
  if (plotWindows.size() < 2) return;
  plotToClose = plot;
  // Not inside the plot's own call: the plot goes later.
  insertCommandEvent(closePlotEvent);
}

// The same id is accepted as a command event and as a thread event. A repeated delivery is
// harmless, because closeChildWindowAnalog resets plotToClose and returns when it is null.
void wxAnalogWidgetCommon::on_commandEvent(long id) {
  if (id == closePlotEvent) closeChildWindowAnalog();
}

void wxAnalogWidgetCommon::on_threadEvent(long id) {
  if (id == closePlotEvent) closeChildWindowAnalog();
}

// Closes by whole rows and columns to keep the grid rectangular. A row or column goes only if the
// other plots in it have no curves. In a 2 x 2 grid, closing (0,1) with curves in (0,0) and none
// in (1,1) keeps row 0 and removes column 1 together with the empty plot at (1,1). If neither can
// go, the plot stays.
void wxAnalogWidgetCommon::closeChildWindowAnalog() {
  if (plotToClose == nullptr) return;
  if (flagPlotMaximised) analogPlotVirtualMinimizeWindow(activePlot);
  cOxBoxSizer* sizer = getBoxSizer();
  unsigned row = 0, column = 0;
  // Time has passed since the request, so the pointer is looked up in the list, by address only,
  // before anything uses the plot.
  if (std::find(plotWindows.begin(), plotWindows.end(), plotToClose) == plotWindows.end() || sizer == nullptr ||
      !sizer->getPositionOfWidget(plotToClose, row, column)) {
    plotToClose = nullptr;
    return;
  }
  // At least one row and one column must remain, so a 1 x 3 grid can lose a column but not its
  // row.
  bool removeRow = sizer->getNbOfRows() >= 2, removeColumn = sizer->getNbOfCols() >= 2;
  std::map<wxSinglePlotWidgetImpl*, std::pair<unsigned, unsigned>> cells;
  for (wxSinglePlotWidgetImpl* plot : plotWindows) {
    unsigned r = 0, c = 0;
    if (plot == plotToClose || !sizer->getPositionOfWidget(plot, r, c)) continue;
    // Positions are recorded before any removal, since the second loop detaches widgets from the
    // sizer as it goes.
    cells[plot] = {r, c};
    // An empty plot does not protect its row or column; it is removed along with it.
    if (plot->curves.empty()) continue;
    if (r == row) removeRow = false;
    if (c == column) removeColumn = false;
  }
  if (!removeRow && !removeColumn) {
    plotToClose = nullptr;
    return;
  }
  // A copy is walked because removePlotFromGrid takes entries out of plotWindows.
  const std::list<wxSinglePlotWidgetImpl*> all = plotWindows;
  for (wxSinglePlotWidgetImpl* plot : all) {
    const auto cell = cells.find(plot);
    const bool inColumn = cell != cells.end() && cell->second.second == column;
    const bool inRow = cell != cells.end() && cell->second.first == row;
    if (plot == plotToClose || (removeColumn && inColumn) || (removeRow && inRow)) removePlotFromGrid(plot);
  }
  // Both can apply: if (0,0) and (1,1) of a 2 x 2 grid are empty, closing (0,1) removes row 0 and
  // column 1 and leaves the former (1,0) alone.
  if (removeRow) sizer->removeRow(row);
  if (removeColumn) sizer->removeCol(column);
  updateMinMaxButtons();
  generateLayout();
  // activePlot is null here if the active plot was among those destroyed, so another one has to be
  // chosen.
  if (activePlot == nullptr) activelySetActiveWindowImpl();
  plotToClose = nullptr;
}

// Unlike closeChildWindowAnalog this destroys at once and takes no other plot along, so the caller
// must not be running inside the plot. False when the plot is not on the page or is its only one.
bool wxAnalogWidgetCommon::closePlotAlone(wxSinglePlotWidgetImpl* plot) {
  if (plotWindows.size() < 2 || std::find(plotWindows.begin(), plotWindows.end(), plot) == plotWindows.end())
    return false;
  if (flagPlotMaximised) analogPlotVirtualMinimizeWindow(activePlot);
  // A close still waiting for its event would otherwise be left with a pointer to the deleted
  // plot.
  if (plotToClose == plot) plotToClose = nullptr;
  cOxBoxSizer* sizer = getBoxSizer();
  unsigned row = 0, column = 0;
  // The cell must be read now, as the sizer no longer knows the plot once it is detached.
  const bool placed = sizer != nullptr && sizer->getPositionOfWidget(plot, row, column);
  removePlotFromGrid(plot);
  if (placed) {
    // Here empty plots do count as occupants. With plots at (0,0), (0,1) and (1,0), closing (1,0)
    // leaves row 1 without a plot and removes it, while column 0 stays because of (0,0).
    bool rowEmpty = sizer->getNbOfRows() >= 2, columnEmpty = sizer->getNbOfCols() >= 2;
    for (wxSinglePlotWidgetImpl* other : plotWindows) {
      unsigned r = 0, c = 0;
      if (!sizer->getPositionOfWidget(other, r, c)) continue;
      if (r == row) rowEmpty = false;
      if (c == column) columnEmpty = false;
    }
    if (rowEmpty) sizer->removeRow(row);
    if (columnEmpty) sizer->removeCol(column);
  }
  updateMinMaxButtons();
  generateLayout();
  if (activePlot == nullptr) activelySetActiveWindowImpl();
  return true;
}

// Matches the sizer's widget for the cell against the page's plots by address. The result is null
// without a sizer or when the cell holds none of the plots, and the cell operations below then do
// nothing.
wxSinglePlotWidgetImpl* wxAnalogWidgetCommon::findPlotWindowForSizerIndex(unsigned cell) const {
  const cOxBoxSizer* sizer = const_cast<wxAnalogWidgetCommon*>(this)->getBoxSizer();
  if (sizer == nullptr) return nullptr;
  cOxBoxSizerVirtual* child = sizer->getManagedWidget(cell);
  for (wxSinglePlotWidgetImpl* plot : plotWindows) {
    if (static_cast<cOxBoxSizerVirtual*>(plot) == child) return plot;
  }
  return nullptr;
}

// Clearing comes first and takes effect at once, while the close is deferred. On a page with a
// single plot the close is refused, so the cell is merely emptied.
void wxAnalogWidgetCommon::closeWindow(unsigned cell) {
  if (wxSinglePlotWidgetImpl* plot = findPlotWindowForSizerIndex(cell)) {
    plot->clear();
    analogPlotVirtualCloseChildWindow(plot);
  }
}

void wxAnalogWidgetCommon::clearWindow(unsigned cell) {
  if (wxSinglePlotWidgetImpl* plot = findPlotWindowForSizerIndex(cell)) plot->clear();
}

void wxAnalogWidgetCommon::closeOtherWindows(unsigned cell) {
  if (wxSinglePlotWidgetImpl* plot = findPlotWindowForSizerIndex(cell))
    analogPlotVirtualCloseAllOtherChildWindows(plot);
}

void wxAnalogWidgetCommon::maximizeOrMinimizeWindow(unsigned cell) {
  if (wxSinglePlotWidgetImpl* plot = findPlotWindowForSizerIndex(cell)) analogPlotVirtualMaximizeOrMinimizeWindow(plot);
}

// Destroys all plots but keep; with a null keep the page ends up without plots. The caller has to
// rebuild the grid, since only the widgets are detached here.
void wxAnalogWidgetCommon::closeAllOtherChildWindowsAnalog(wxSinglePlotWidgetImpl* keep, cOxBoxSizer* sizer) {
  const std::list<wxSinglePlotWidgetImpl*> all = plotWindows;
  for (wxSinglePlotWidgetImpl* plot : all) {
    if (plot == keep) continue;
    if (sizer != nullptr) sizer->detachWidget(plot);
    plotWindows.remove(plot);
    destroyPlotWindowAnalog(plot);
  }
  if (keep != nullptr) {
    keep->showWidget();
    analogPlotVirtualEntirelySynchronizeY1AxisPositions(keep);
  }
}

void wxAnalogWidgetCommon::analogPlotVirtualCloseAllOtherChildWindows(wxSinglePlotWidgetImpl* keep) {
  cOxBoxSizer* sizer = getBoxSizer();
  closeAllOtherChildWindowsAnalog(keep, sizer);
  if (sizer != nullptr) {
    // Going through 0 x 0 drops the old cells, so that keep lands in the first cell of a fresh 1 x
    // 1 grid wherever it was before. With a null keep the grid stays at 0 x 0.
    sizer->setNumberOfRowsAndCols(0, 0);
    if (keep != nullptr) {
      sizer->setNumberOfRowsAndCols(1, 1);
      sizer->addManagedWidget(keep);
    }
  }
  flagPlotMaximised = false;
  updateMinMaxButtons();
  generateLayout();
  if (activePlot == nullptr) activelySetActiveWindowImpl();
}

// Hides the other plots but leaves them in the list and the grid, so minimising can bring them
// back. Refused while a plot is maximised, for a null plot and on a page with fewer than two
// plots.
bool wxAnalogWidgetCommon::analogPlotVirtualMaximizeWindow(wxSinglePlotWidgetImpl* plot) {
  if (flagPlotMaximised || plotWindows.size() < 2 || plot == nullptr) return false;
  flagPlotMaximised = true;
  hideAll(plot);
  plot->showWidget();
  plot->flagMaximizeButton = false;
  plot->flagMinimizeButton = true;
  plot->setActiveWindow();
  analogPlotVirtualSetActiveWindow(plot);
  generateLayout();
  return true;
}

// The plot given here is not checked to be the maximised one; it becomes the active plot once all
// plots are shown again.
bool wxAnalogWidgetCommon::analogPlotVirtualMinimizeWindow(wxSinglePlotWidgetImpl* plot) {
  if (!flagPlotMaximised || plot == nullptr) return false;
  flagPlotMaximised = false;
  showAll();
  generateLayout();
  analogPlotVirtualSetActiveWindow(plot);
  return true;
}

bool wxAnalogWidgetCommon::analogPlotVirtualMaximizeOrMinimizeWindow(wxSinglePlotWidgetImpl* plot) {
  if (flagPlotMaximised && plot != nullptr && checkPlotIsVisibleToSizer(plot)) {
    return analogPlotVirtualMinimizeWindow(plot);
  }
  // Reached when nothing is maximised or another plot is. The flag must be down, because
  // analogPlotVirtualMaximizeWindow refuses otherwise; this way the maximised view moves straight
  // from one plot to the other.
  flagPlotMaximised = false;
  return analogPlotVirtualMaximizeWindow(plot);
}

// Has to run after each change in the number of plots: with fewer than two there is nothing to
// maximise against, so the state and both buttons are dropped.
void wxAnalogWidgetCommon::updateMinMaxButtons() {
  if (plotWindows.size() < 2) {
    flagPlotMaximised = false;
    for (wxSinglePlotWidgetImpl* plot : plotWindows) plot->flagMaximizeButton = plot->flagMinimizeButton = false;
  } else {
    for (wxSinglePlotWidgetImpl* plot : plotWindows) {
      plot->flagMaximizeButton = true;
      plot->flagMinimizeButton = flagPlotMaximised;
    }
  }
  // Only the active tab may pick a new active plot by itself, and then only if the configuration
  // follows the mouse, if one plot alone is in view, or if none is active yet.
  if (host.zeruZarurereVirtualCheckIsActiveTab(this) &&
      (viewerConfiguration.activateOnMouseEnter || flagPlotMaximised || plotWindows.size() == 1 ||
       activePlot == nullptr)) {
    analogPlotVirtualActivelySetActiveWindow();
  }
  if (activePlot != nullptr) activePlot->setActiveWindow();
  activatePlotWindowCloseButtons();
}

void wxAnalogWidgetCommon::hideAll(wxSinglePlotWidgetImpl* keep) {
  for (wxSinglePlotWidgetImpl* plot : plotWindows) {
    if (plot != keep) plot->hideWidget();
  }
}

void wxAnalogWidgetCommon::showAll() {
  for (wxSinglePlotWidgetImpl* plot : plotWindows) {
    plot->showWidget();
    plot->flagMinimizeButton = false;
    plot->flagMaximizeButton = true;
  }
}

// Adding half a cell before the division rounds to the nearest cell, so small offsets do no harm.
// With cells of 400 x 300 and two columns, a plot at (395, 310) gives row 460 / 300 = 1, column
// 595 / 400 = 1 and cell 1 * 2 + 1 = 3. The cell sizes must be positive.
unsigned wxAnalogWidgetCommon::computeSizerPosition(const wxSinglePlotWidgetImpl& plot, int cellWidth, int cellHeight,
                                                    unsigned, unsigned columns) {
  int left = 0, top = 0;
  plot.getWidgetPosition(left, top);
  const int row = static_cast<int>(top + cellHeight * 0.5) / cellHeight;
  const int column = static_cast<int>(left + cellWidth * 0.5) / cellWidth;
  return static_cast<unsigned>(row) * columns + static_cast<unsigned>(column);
}

// Puts plotWindows into reading order, row by row, from the positions on screen. It is all or
// nothing: until each plot has a slot of its own the list is left as it was.
void wxAnalogWidgetCommon::sortPlotsAnalog(int pageWidth, int pageHeight, unsigned rows, unsigned columns) {
  if (rows == 0 || columns == 0) return;
  const int cellWidth = pageWidth / static_cast<int>(columns), cellHeight = pageHeight / static_cast<int>(rows);
  // A page narrower or lower than its cells has no cell to divide by.
  if (cellWidth <= 0 || cellHeight <= 0) return;
  std::vector<wxSinglePlotWidgetImpl*> ordered(plotWindows.size(), nullptr);
  for (wxSinglePlotWidgetImpl* plot : plotWindows) {
    const unsigned cell = computeSizerPosition(*plot, cellWidth, cellHeight, rows, columns);
    // There are as many slots as plots, so a gap in the grid ends the sort: three plots in cells
    // 0, 1 and 3 fail at 3 >= 3.
    if (cell >= ordered.size()) return;
    ordered[cell] = plot;
  }
  // Two plots computed into the same cell overwrite each other and leave another slot null, which
  // is caught here.
  if (std::find(ordered.begin(), ordered.end(), nullptr) != ordered.end()) return;
  plotWindows.assign(ordered.begin(), ordered.end());
}

wxSinglePlotWidgetImpl* wxAnalogWidgetCommon::getWindowUnderMouse(int x, int y) const {
  for (wxSinglePlotWidgetImpl* plot : plotWindows) {
    if (!checkPlotIsVisibleToSizer(plot)) continue;
    int left = 0, top = 0, w = 0, h = 0;
    plot->getWidgetPositionAndSize(left, top, w, h);
    // The right and bottom edges are exclusive, so a point on the border of two adjoining plots
    // belongs to one of them only.
    if (x >= left && x < left + w && y >= top && y < top + h) return plot;
  }
  return nullptr;
}

wxSinglePlotWidgetImpl* wxAnalogWidgetCommon::getWindowUnderMouse() const {
  int x = 0, y = 0;
  if (!checkMouseIsOverWidget(x, y)) return nullptr;
  return getWindowUnderMouse(x, y);
}

// Runs a group operation with further guarded calls switched off. When scrolling one plot moves a
// connected one, the second plot's own report returns at the first line instead of starting
// another round. Setting the flag to true at the end is right, since the call is entered only when
// it was true.
template <class Call>
void wxAnalogWidgetCommon::guarded(wxSinglePlotWidgetImpl* plot, Call&& call) {
  if (plot == nullptr || !flagConnectionCallsEnabled) return;
  flagConnectionCallsEnabled = false;
  call();
  flagConnectionCallsEnabled = true;
}

void wxAnalogWidgetCommon::analogPlotVirtualPlotWasScrolled(wxSinglePlotWidgetImpl* plot,
                                                            analogPlotVirtual::cScrollInfo& info, bool record) {
  // The page decides what is shared: connected plots follow in x and keep their own y ranges.
  // flagTakeXAxisLine is left as the plot set it.
  info.flagTakeXView = true;
  info.flagTakeYViews = false;
  guarded(plot, [&] { plotWasScrolled(plot, info, record); });
}

void wxAnalogWidgetCommon::analogPlotVirtualRulerWasSet(wxSinglePlotWidgetImpl* plot, unsigned ruler, int a, int b,
                                                        int c, bool flag) {
  guarded(plot, [&] { rulerWasSet(plot, ruler, a, b, c, flag); });
}

void wxAnalogWidgetCommon::analogPlotVirtualRulerWasCleared(wxSinglePlotWidgetImpl* plot, unsigned ruler, int a,
                                                            bool flag) {
  guarded(plot, [&] { rulerWasCleared(plot, ruler, a, flag); });
}

bool wxAnalogWidgetCommon::analogPlotVirtualCheckIfPlotIsConnected(wxSinglePlotWidgetImpl* plot) const {
  return checkIfPlotIsConnected(plot);
}

// The queries and the two axis-type calls below are forwarded without the guard, so they also work
// while a group operation is running.
bool wxAnalogWidgetCommon::analogPlotVirtualCheckIfXAxisTypeIsLocked(wxSinglePlotWidgetImpl* plot, int xAxisKey,
                                                                     bool& compatible, bool& logX, std::string& label,
                                                                     double& scaleFactor) const {
  return checkIfXAxisTypeIsLocked(plot, xAxisKey, compatible, logX, label, scaleFactor);
}

bool wxAnalogWidgetCommon::analogPlotVirtualCheckIfXAxisTypeIsLocked(wxSinglePlotWidgetImpl* plot) const {
  return checkIfXAxisTypeIsLocked(plot);
}

void wxAnalogWidgetCommon::analogPlotVirtualLockXAxisType(wxSinglePlotWidgetImpl* plot, bool logX, int xAxisKey,
                                                          const std::string& label, double scaleFactor) {
  lockXAxisType(plot, logX, xAxisKey, label, scaleFactor);
}

void wxAnalogWidgetCommon::analogPlotVirtualSwitchToLogXAxis(wxSinglePlotWidgetImpl* plot, bool logX, int xAxisKey,
                                                             const std::string& label, double scaleFactor) {
  switchToLogXAxis(plot, logX, xAxisKey, label, scaleFactor);
}

void wxAnalogWidgetCommon::analogPlotVirtualCurvesWereCleared(wxSinglePlotWidgetImpl* plot) {
  guarded(plot, [&] { curvesWereCleared(plot, checkIsEmpty(), false); });
}

void wxAnalogWidgetCommon::analogPlotVirtualSynchronizeY1AxisPositions(wxSinglePlotWidgetImpl* plot, int position) {
  guarded(plot, [&] { synchronizeY1AxisPositions(plot, position); });
}

void wxAnalogWidgetCommon::analogPlotVirtualSlidingWindowSetUserZoomAction(wxSinglePlotWidgetImpl* plot,
                                                                           bool userZoom) {
  guarded(plot, [&] { slidingWindowSetUserZoomAction(plot, userZoom); });
}

void wxAnalogWidgetCommon::analogPlotVirtualEntirelySynchronizeY1AxisPositions(wxSinglePlotWidgetImpl* plot) {
  guarded(plot, [&] { entirelySynchronizeY1AxisPositions(plot); });
}

// out is set to true whatever the answer; the return value is the group's decision.
bool wxAnalogWidgetCommon::analogPlotVirtualCheckIfXAxisShouldBeUnzoomed(wxSinglePlotWidgetImpl* plot, bool& out) {
  out = true;
  return checkIfXAxisShouldBeUnzoomed(plot);
}

ox3::cCurvePlotDataSection* wxAnalogWidgetCommon::analogPlotVirtualCreateNewToolBoxSection(const std::string& name) {
  return createNewToolBoxSection(name);
}

// False without any attempt when the page does not connect plots or a group operation is in
// progress. The rulers are synchronised whether or not the plot was connected, and only after the
// flag is up again.
bool wxAnalogWidgetCommon::connectPlotIfPossibleAnalog(wxSinglePlotWidgetImpl* plot, int xAxisKey) {
  if (!flagConnectPlots || !flagConnectionCallsEnabled || plot == nullptr) return false;
  flagConnectionCallsEnabled = false;
  const bool connected = checkIfConnectionIsPossible(plot, xAxisKey);
  flagConnectionCallsEnabled = true;
  synchronizeAllRulers(plot);
  return connected;
}

// Joins existing plots in list order, each by the key of its own x axis. A plot that joins while
// the type is still unlocked locks it with its own logarithmic flag, label and scale; one that
// finds it locked is unzoomed instead.
void wxAnalogWidgetCommon::connectAllPlotsAnalog() {
  for (wxSinglePlotWidgetImpl* plot : plotWindows) {
    if (!flagConnectPlots || !flagConnectionCallsEnabled || plot == nullptr) continue;
    const int key = plot->xAxis.dataType;
    flagConnectionCallsEnabled = false;
    const bool connected = checkIfConnectionIsPossible(plot, key);
    flagConnectionCallsEnabled = true;
    synchronizeAllRulers(plot);
    if (!connected) continue;
    if (analogPlotVirtualCheckIfXAxisTypeIsLocked(plot)) {
      plot->unzoom(true);
    } else {
      analogPlotVirtualLockXAxisType(plot, plot->xAxis.flagLogarithmic, key, plot->xAxis.label,
                                     plot->xAxis.labelScaleFactor);
    }
    unzoomAllConnected(plot);
  }
  // Left until after the loop, so that the y1 axes are aligned with all connections in place.
  entirelySynchronizeY1AxisPositions();
}

void wxAnalogWidgetCommon::destroyCommon() {
  deconnectAllPlots();
  clearAllPlots();
}

// Makes plot the single active one; null leaves the page without an active plot and empties the
// property display. A repeated call for the same plot still reports the tab and refreshes the
// menus, as the split and connect possibilities passed in may have changed.
void wxAnalogWidgetCommon::setActiveWindowAnalog(wxSinglePlotWidgetImpl* plot, bool canSplitHorizontally,
                                                 bool canSplitVertically, bool connectEntry) {
  if (plot != activePlot) {
    activePlot = plot;
    if (plot != nullptr) {
      if (checkWidgetIsShown()) zeruZarurereVirtualCallBackAction(act_activate_tab_under_mouse);
      plot->setFlagActiveWindow(true);
    } else {
      analogPlotVirtualShowAnalogPlotProperties(nullptr);
    }
    // activePlot already points to the new plot when the others lose their mark.
    for (wxSinglePlotWidgetImpl* other : plotWindows) {
      if (other != plot) other->setFlagActiveWindow(false);
    }
  } else if (plot != nullptr && checkWidgetIsShown()) {
    zeruZarurereVirtualCallBackAction(act_activate_tab_under_mouse);
  }
  updateMenuActivation(plot, canSplitHorizontally, canSplitVertically, connectEntry, false);
}

void wxAnalogWidgetCommon::applyPageParametersToActivePlot() {
  if (activePlot == nullptr) return;
  // A detached tab keeps its own parameters; the others share the viewer's.
  wxZeruZarurereAction detached(false, act_query_detached);
  zeruZarurereVirtualCallBackAction(detached);
  activePlot->applyPageParameterChanges(detached.handled ? menuActivationFlags : viewerConfiguration.menuActivationFlags);
}

void wxAnalogWidgetCommon::updateMenuActivation(wxSinglePlotWidgetImpl* plot, bool canSplitHorizontally,
                                                bool canSplitVertically, bool connectEntry, bool force) {
  if (plot == nullptr) return;
  wxZeruZarurereAction shown(false, act_query_menus_refresh);
  zeruZarurereVirtualCallBackAction(shown);
  // Without a yes to the query the menus are left alone, before any flags are gathered.
  if (!shown.handled) return;
  zeruZarurereClipBoard::cMenuActivationFlags flags;
  setMenuActivationFlagsCommon(plot, flags);
  flags.flagSplitHorizontallyPossible = canSplitHorizontally;
  flags.flagSplitVerticallyPossible = canSplitVertically;
  flags.flagConnectPossible = connectEntry;
  flags.flagPlotsConnected = flagConnectPlots;
  flags.flagUndoPossible = plot->checkCanUndo();
  flags.flagRedoPossible = plot->checkCanRedo();
  // The paste flag follows the clipboard's own change notices: asking the
  // clipboard here would run a nested main loop in the middle of an
  // activation.
  updateGridMenu(force, flags);
}

// Works in two stages: the switch answers what concerns the page, and whatever leaves it by break
// goes on to the plots chosen by plotName.
bool wxAnalogWidgetCommon::executeActionAnalog(wxZeruZarurereAction& action) {
  // A negative argument is clamped to 0 only to keep the conversion valid; cellGiven remembers
  // that no cell was named, and the cell actions then do nothing but still return true.
  const unsigned cell = static_cast<unsigned>(std::max<long long>(action.getIntArgument(0), 0));
  const bool cellGiven = action.getIntArgument(0) >= 0;
  switch (action.type) {
    case act_previous_view_port:
    case act_next_view_port:
    case act_export_page_as_jpg:
    case act_export_page_as_png:
    case act_export_page_as_bmp:
    case act_export_page_as_tif:
    case act_export_page_as_svg:
    case act_refresh_menu_activation:
    case cmd_show_export_as_image_dialog:
    case cmd_enable_plot_window_close_button: return executeActionCommon(action);
    case act_apply_page_parameters: applyPageParametersToActivePlot(); return true;
    case act_maximize_or_minimize_cell:
      if (cellGiven) maximizeOrMinimizeWindow(cell);
      return true;
    case act_close_cell:
      if (cellGiven) closeWindow(cell);
      return true;
    case act_clear_cell:
      if (cellGiven) clearWindow(cell);
      return true;
    case act_close_other_cells:
      if (cellGiven) closeOtherWindows(cell);
      return true;
    case act_count_plots:
      // Adds to the argument instead of replacing it, so a count can run over several pages: 3 on
      // entry and two plots here give 5.
      action.setIntArgument(action.getIntArgument(0) + static_cast<long long>(plotWindows.size()), 0);
      return true;
    case act_get_plot_name: {
      // The index can run across pages too. With three plots here, 5 is reduced to 2 and flagFound
      // stays untouched; a page receiving 2 then names its third plot. A negative index matches no
      // plot.
      long long n = action.getIntArgument(0);
      if (n >= static_cast<long long>(plotWindows.size())) {
        action.setIntArgument(n - static_cast<long long>(plotWindows.size()), 0);
        return true;
      }
      for (wxSinglePlotWidgetImpl* plot : plotWindows) {
        if (n-- != 0) continue;
        action.setStringArgument(plot->plotName, 0);
        action.flagFound = action.handled = true;
        break;
      }
      return true;
    }
    case act_get_current_plot_name:
      if (wxSinglePlotWidgetImpl* plot = getActiveOrFirstWindow()) action.setStringArgument(plot->plotName, 0);
      // Reported as found even on a page without plots, in which case the string argument is
      // unchanged.
      action.flagFound = action.handled = true;
      return true;
    case act_rename:
    case act_redraw_after_reload:
    case act_query_worker_running: return executeActionCommon(action);
    // Leaves by break, not return, so that the plots addressed by the action receive it as well.
    case act_configuration_changed: defineScrollBarColours(); break;
    case act_tab_closes: action.handled = true; break;
    default:
      break;
  }
  // A name of "*" or flagAllPlots reaches all plots, an empty name the active one, and other names
  // the plot so called. Only the last case sets flagFound here, so it is flagFound, not the return
  // value, that tells whether a named plot exists.
  if (action.plotName == "*" || action.flagAllPlots) {
    for (wxSinglePlotWidgetImpl* plot : plotWindows) plot->executeAction(action);
  } else if (action.plotName.empty()) {
    if (activePlot != nullptr) activePlot->executeAction(action);
  } else if (wxSinglePlotWidgetImpl* plot = findPlot(action.plotName)) {
    plot->executeAction(action);
    action.flagFound = true;
    // A plot hidden behind a maximised one takes over the maximised view. Minimising has to come
    // first, since maximising is refused while the flag is set.
    if (action.type == act_make_plot_visible && flagPlotMaximised &&
        !checkPlotIsVisibleToSizer(plot)) {
      analogPlotVirtualMinimizeWindow(activePlot);
      analogPlotVirtualMaximizeWindow(plot);
    }
  }
  return true;
}

// Resizing, scrolling and a finished layout all send the same notice, as each can change where the
// plots lie on the page.
void wxAnalogWidgetCommon::on_size(int, int) {
  zeruZarurereVirtualCallBackAction(act_content_laid_out);
}

void wxAnalogWidgetCommon::on_scrolled(int, int) {
  zeruZarurereVirtualCallBackAction(act_content_laid_out);
}

void wxAnalogWidgetCommon::on_layoutComplete() {
  zeruZarurereVirtualCallBackAction(act_content_laid_out);
}
