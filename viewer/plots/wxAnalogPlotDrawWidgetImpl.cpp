/*
 * Runs two kinds of plot page: one lays its plots out in a grid of rows and columns, the other
 * stacks bus plots below each other. A grid split enlarges the box sizer, fills the free cells
 * with new plots and returns their names. A drop is tried on the plots already there first, and
 * the grid page then splits itself for curves still waiting. Both pages handle a few actions
 * themselves and leave the rest to executeActionAnalog. Each change of the active plot passes on
 * freshly computed split limits, so these follow the current layout.
 */
#include "viewer/plots/wxAnalogPlotDrawWidgetImpl.h"

#include <algorithm>

#include "gui/framework/cOxBoxSizer.h"
#include "viewer/commands/wxZeruZarurereActionNumbers.h"
#include "viewer/commands/wxZeruZarurereCommandNumbers.h"
#include "viewer/configuration/wxZeruZarurereConfiguration.h"
#include "viewer/plots/wxSinglePlotWidgetImpl.h"

using namespace zeruZarurereActionNumber;
using namespace zeruZarurereCommandNumber;

namespace {

// A page without a sizer counts as having 0 rows, which spares the limit checks a null test.
unsigned analogPageRows(cOxBoxSizer* sizer) { return sizer == nullptr ? 0 : sizer->getNbOfRows(); }
unsigned analogPageColumns(cOxBoxSizer* sizer) { return sizer == nullptr ? 0 : sizer->getNbOfCols(); }

// Action 74 for all plots: while the plot named by argument 1 is on the
// page, the action is found and `split` (the page's splitHorizontally)
// adds a plot named by argument 0; handled when it did, and the action's
// arguments become the new names.
template <class Split>
void analogPageSplitAtNamedPlot(const wxAnalogWidgetCommon& page, wxZeruZarurereAction& action, Split&& split) {
  if ((action.plotName != "*" && !action.flagAllPlots) || action.getStringArgument(1).empty()) return;
  if (page.findPlot(action.getStringArgument(1)) == nullptr) return;
  std::vector<std::string> names;
  // The split clears the name list first, so a refused split leaves the action found but not
  // handled, with its string arguments emptied.
  if (split(action.getStringArgument(0), names)) action.handled = true;
  action.flagFound = true;
  action.stringArguments = names;
}

}  // namespace

// ---- analog page

wxAnalogPlotDrawWidgetImpl::~wxAnalogPlotDrawWidgetImpl() {
  destroyCommon();
  destroyWidget(true);
}

bool wxAnalogPlotDrawWidgetImpl::canSplitHorizontally() {
  // Strictly less, to match the test in splitHorizontally: with a limit of 4, a page of 3 rows may
  // split and one of 4 may not.
  return analogPageRows(getBoxSizer()) < viewerConfiguration.maxPlotsSplitHorizontally;
}

bool wxAnalogPlotDrawWidgetImpl::canSplitVertically() {
  return analogPageColumns(getBoxSizer()) < viewerConfiguration.maxPlotsSplitVertically;
}

void wxAnalogPlotDrawWidgetImpl::createPlotWidget(unsigned width, unsigned height, const std::string& name) {
  setActiveWindowAnalog(nullptr, canSplitHorizontally(), canSplitVertically(), true);
  wxSinglePlotWidgetImpl* plot = addSinglePlotAnalog(0, 0, static_cast<int>(width), static_cast<int>(height));
  plot->setName(name);
  setActiveWindowAnalog(plot, canSplitHorizontally(), canSplitVertically(), true);
  setWidgetColours(viewerConfiguration.getBackgroundColor(), viewerConfiguration.getForegroundColor());
  // Set last, so the first plot is created and activated before the configured connection mode
  // takes effect.
  flagConnectPlots = viewerConfiguration.autoConnectPlots;
}

// Creates one plot for a split and shows it. A negative cell appends it to the sizer; other values
// insert it at that index and shift the later plots by one.
wxSinglePlotWidgetImpl* wxAnalogPlotDrawWidgetImpl::addSplitPlot(const std::string& name,
                                                                 std::vector<std::string>& newNames, int cell) {
  wxSinglePlotWidgetImpl* plot = createSinglePlotAnalog(0, 0, plotMinimumWidth, plotMinimumHeight);
  // The given name goes to the first plot of a split only, as newNames is empty just then.
  // Splitting two full columns with name "A" gives "A" and one generated name.
  plot->setName(!name.empty() && newNames.empty()
                    ? name
                    : viewerConfiguration.generateCurvePlotName(analogPlotVirtualGetPlotWindowType()));
  newNames.push_back(plot->plotName);
  if (cOxBoxSizer* sizer = getBoxSizer()) {
    if (cell < 0) {
      sizer->addManagedWidget(plot);
    } else {
      sizer->insertManagedWidget(static_cast<unsigned>(cell), plot);
    }
  }
  plot->showWidget();
  return plot;
}

bool wxAnalogPlotDrawWidgetImpl::splitHorizontally(const std::string& name, bool reuseEmpty,
                                                   std::vector<std::string>& newNames) {
  newNames.clear();
  // A maximised plot is restored before the grid is read or changed, even if the limit then
  // refuses the split.
  if (flagPlotMaximised) analogPlotVirtualMinimizeWindow(activePlot);
  cOxBoxSizer* sizer = getBoxSizer();
  if (sizer == nullptr || sizer->getNbOfRows() + 1 > viewerConfiguration.maxPlotsSplitHorizontally) return false;
  // The one empty plot serves as the new one, so this is a success with no new names.
  if (reuseEmpty && plotWindows.size() == 1 && checkIsEmpty()) return true;
  const unsigned rows = sizer->getNbOfRows(), columns = sizer->getNbOfCols();
  // Counts the cells of the enlarged grid that have no plot. With 2 rows, 3 columns and 5 plots it
  // is 3 x 3 - 5 = 4: one gap and the new row of three. The plots must not outnumber those cells,
  // since the subtraction is unsigned.
  const size_t n = size_t(rows + 1) * columns - plotWindows.size();
  sizer->incrementNbOfRows();
  for (size_t i = 0; i < n; ++i) addSplitPlot(name, newNames, -1);
  updateMinMaxButtons();
  generateLayout();
  return true;
}

bool wxAnalogPlotDrawWidgetImpl::splitVertically(const std::string& name, bool reuseEmpty,
                                                 std::vector<std::string>& newNames) {
  newNames.clear();
  if (flagPlotMaximised) analogPlotVirtualMinimizeWindow(activePlot);
  cOxBoxSizer* sizer = getBoxSizer();
  if (sizer == nullptr || sizer->getNbOfCols() + 1 > viewerConfiguration.maxPlotsSplitVertically) return false;
  if (reuseEmpty && plotWindows.size() == 1 && checkIsEmpty()) return true;
  const unsigned rows = sizer->getNbOfRows(), columns = sizer->getNbOfCols();
  const size_t n = size_t(rows) * (columns + 1) - plotWindows.size();
  sizer->incrementNbOfCols();
  // The new column's cells end each row: columns, 2 x (columns + 1) - 1, …
  for (size_t i = 0; n >= 2 && i + 1 < n; ++i) {
    // Indices must rise, because each one counts the plots inserted before it. For 3 full rows of
    // 2 columns, n is 3: the loop inserts at 2 and 5, and the plot appended below lands at 8.
    addSplitPlot(name, newNames, static_cast<int>(columns + i * (columns + 1)));
  }
  // The last new plot belongs at the very end, where appending puts it; it is also the only one
  // when n is 1.
  if (n >= 1) addSplitPlot(name, newNames, -1);
  updateMinMaxButtons();
  generateLayout();
  return true;
}

// Grows the smaller side to keep the grid near square: 1 x 1 becomes 2 rows, then 2 x 2, then 3
// rows of 2. Only the chosen direction is tried.
bool wxAnalogPlotDrawWidgetImpl::splitHowever(const std::string& name, std::vector<std::string>& newNames) {
  cOxBoxSizer* sizer = getBoxSizer();
  if (sizer == nullptr) return false;
  const unsigned rows = sizer->getNbOfRows(), columns = sizer->getNbOfCols();
  if (columns < rows) {
    splitVertically(name, false, newNames);
  } else {
    splitHorizontally(name, false, newNames);
  }
  // Success means that the grid really grew, which placeDrop needs for its loop to end.
  return sizer->getNbOfRows() > rows || sizer->getNbOfCols() > columns;
}

void wxAnalogPlotDrawWidgetImpl::setActiveWindowSimplePlot(wxSinglePlotWidgetImpl* plot) {
  setActiveWindowAnalog(plot, canSplitHorizontally(), canSplitVertically(), true);
}

void wxAnalogPlotDrawWidgetImpl::setActiveWindow(bool active) {
  // Deactivation changes nothing here, nor does activation of a page that has no active plot.
  if (active && activePlot != nullptr) {
    setActiveWindowAnalog(activePlot, canSplitHorizontally(), canSplitVertically(), true);
    analogPlotVirtualShowAnalogPlotProperties(activePlot);
  }
}

// Offers the action to the plots in turn until one handles it. emptyPlotSeen is only ever set
// here, never cleared, so the caller chooses its starting value.
bool wxAnalogPlotDrawWidgetImpl::offerDrop(wxZeruZarurereAction& action, std::vector<wxSinglePlotWidgetImpl*> plots,
                                           bool& emptyPlotSeen) {
  for (wxSinglePlotWidgetImpl* plot : plots) {
    const bool wasEmpty = plot->curves.empty();
    plot->executeAction(action);
    if (action.handled) return true;
    if (plot->curves.empty()) {
      emptyPlotSeen = true;
      // A plot that was empty and took nothing ends the round; the caller sees the flag and opens
      // no further plots.
      if (wasEmpty) return false;
    }
  }
  return false;
}

void wxAnalogPlotDrawWidgetImpl::executeDropAction(wxZeruZarurereAction& action) {
  placeDrop(action);
  reportUnplacedDrop();
}

// Must run after placeDrop, since it reads the accepted marks of the entries. With 3 accepted and
// 1 refused the partial message appears, with none accepted the other one, and with none refused
// nothing is said.
void wxAnalogPlotDrawWidgetImpl::reportUnplacedDrop() {
  size_t accepted = 0, refused = 0;
  for (const zeruZarurereClipBoard::cClipBoardEntry& entry : viewerConfiguration.dragAndDropEntries) {
    // Entries marked for closing count on neither side, so they cannot cause a message.
    if (entry.curve.postProcessDescription.checkIsMarkedForClosing()) continue;
    ++(entry.flagAccepted ? accepted : refused);
  }
  if (refused == 0) return;
  const std::string text =
      accepted == 0 ? "The curves could not be plotted." : "Only a part of the curves were plotted.";
  viewerConfiguration.logger.errorMsg(text);
  analogPlotVirtualStatusBarMessage(2, text, "");
}

void wxAnalogPlotDrawWidgetImpl::placeDrop(wxZeruZarurereAction& action) {
  executeActionAnalog(action);
  if (action.handled) return;
  std::vector<wxSinglePlotWidgetImpl*> others;
  for (wxSinglePlotWidgetImpl* plot : plotWindows) {
    if (plot != activePlot) others.push_back(plot);
  }
  // Read after the first attempt: an active plot that is still empty took nothing, and then the
  // page is not split.
  bool emptyPlotSeen = activePlot != nullptr && activePlot->curves.empty();
  if (offerDrop(action, others, emptyPlotSeen) || emptyPlotSeen) return;
  if (activePlot != nullptr) {
    bool pending = false;
    // New plots are worth opening only if a curve still waiting passes the active plot's admission
    // check. Without an active plot this test is skipped.
    for (const zeruZarurereClipBoard::cClipBoardEntry& entry : viewerConfiguration.dragAndDropEntries) {
      if (!entry.flagAccepted && activePlot->checkCurveCanBePlotted(entry.curve)) pending = true;
    }
    if (!pending) return;
  }
  // Each round adds a row or a column, so the configured limits bound the loop. It ends earlier
  // once the drop is handled or a new plot stays empty.
  for (;;) {
    std::vector<std::string> newNames;
    const size_t before = plotWindows.size();
    if (!splitHowever("", newNames)) return;
    action.stringArguments = newNames;
    // Relies on new plots being put at the end of plotWindows, whatever cell they take in the
    // sizer.
    std::vector<wxSinglePlotWidgetImpl*> added(std::next(plotWindows.begin(), static_cast<long>(before)),
                                               plotWindows.end());
    bool empty = false;
    if (offerDrop(action, added, empty) || empty) return;
  }
}

bool wxAnalogPlotDrawWidgetImpl::executeAction(wxZeruZarurereAction& action) {
  std::vector<std::string> names;
  switch (action.type) {
    case act_apply_page_parameters:
      executeActionAnalog(action);
      updateMenuActivation(activePlot, canSplitHorizontally(), canSplitVertically(), true, true);
      return true;
    case act_plot_clipboard_curves: executeDropAction(action); return true;
    case act_connect_plots:
      if (action.flagArgument) {
        // The flag is on before the plots are connected, and in the other branch it stays on until
        // they are all disconnected.
        flagConnectPlots = true;
        connectAllPlotsAnalog();
      } else {
        deconnectAllPlots();
        flagConnectPlots = false;
      }
      setActiveWindowAnalog(activePlot, canSplitHorizontally(), canSplitVertically(), true);
      return true;
    case act_split_at_named_plot:
      analogPageSplitAtNamedPlot(*this, action, [this](const std::string& name, std::vector<std::string>& added) {
        return splitHorizontally(name, false, added);
      });
      // The return value says nothing about the split; action.handled tells whether it was made.
      return true;
    case cmd_split_vertically: splitVertically("", false, names); return true;
    case cmd_split_horizontally: splitHorizontally("", false, names); return true;
    default:
      return executeActionAnalog(action);
  }
}

// ---- bus page

wxAnalogBusPlotWidgetImpl::~wxAnalogBusPlotWidgetImpl() {
  destroyCommon();
  destroyWidget(true);
}

bool wxAnalogBusPlotWidgetImpl::canSplitHorizontally() {
  return analogPageRows(getBoxSizer()) < viewerConfiguration.maxBusPlots;
}

// Adds the plot to the page's first connection with connection calls switched off meanwhile. The
// flag ends up true whatever it was before.
void wxAnalogBusPlotWidgetImpl::joinFirstConnection(wxSinglePlotWidgetImpl* plot) {
  flagConnectionCallsEnabled = false;
  addToFirstConnection(plot);
  flagConnectionCallsEnabled = true;
}

void wxAnalogBusPlotWidgetImpl::createBusPlot(int width, int height, const std::string& name) {
  // Both flags are set before the first plot exists; unlike the grid page, connecting does not
  // depend on the configuration here.
  flagConnectPlots = true;
  busPage = true;
  setActiveWindowAnalog(nullptr, canSplitHorizontally(), false, false);
  wxSinglePlotWidgetImpl* plot = addSinglePlotAnalog(0, 0, width, height);
  joinFirstConnection(plot);
  plot->setName(name);
  setActiveWindowAnalog(plot, canSplitHorizontally(), false, false);
}

wxSinglePlotWidgetImpl* wxAnalogBusPlotWidgetImpl::addSinglePlot(int x, int y, int width, int height) {
  wxSinglePlotWidgetImpl* plot = addSinglePlotAnalog(x, y, width, height);
  joinFirstConnection(plot);
  return plot;
}

bool wxAnalogBusPlotWidgetImpl::splitHorizontally(const std::string& name, bool reuseEmpty,
                                                  std::vector<std::string>& newNames) {
  newNames.clear();
  cOxBoxSizer* sizer = getBoxSizer();
  if (sizer == nullptr || sizer->getNbOfRows() + 1 > viewerConfiguration.maxBusPlots) return false;
  if (reuseEmpty && plotWindows.size() == 1 && checkIsEmpty()) return true;
  int width = 0, height = 0;
  getWidgetSize(width, height);
  const int h = static_cast<int>(viewerConfiguration.minimumPlotHeight);
  // The new plot goes below the others: with 3 plots and a minimum height of 120 it starts at y =
  // 360. One plot is enough, as a new row has a single cell.
  addSinglePlot(0, h * static_cast<int>(plotWindows.size()), width, h);
  wxSinglePlotWidgetImpl* added = plotWindows.back();
  added->setName(!name.empty() ? name
                               : viewerConfiguration.generateCurvePlotName(analogPlotVirtualGetPlotWindowType()));
  newNames.push_back(added->plotName);
  return true;
}

void wxAnalogBusPlotWidgetImpl::setActiveWindowBusPlot(wxSinglePlotWidgetImpl* plot) {
  setActiveWindowAnalog(plot, canSplitHorizontally(), false, false);
}

void wxAnalogBusPlotWidgetImpl::analogPlotVirtualSetActiveWindow(wxSinglePlotWidgetImpl* plot) {
  // The plot becomes active before the tab action is sent, so whoever handles that finds the new
  // active plot.
  setActiveWindowBusPlot(plot);
  zeruZarurereVirtualCallBackAction(act_activate_tab_under_mouse);
}

void wxAnalogBusPlotWidgetImpl::setActiveWindow(bool active) {
  if (active && activePlot != nullptr) {
    setActiveWindowBusPlot(activePlot);
    analogPlotVirtualShowAnalogPlotProperties(activePlot);
  }
}

bool wxAnalogBusPlotWidgetImpl::executeAction(wxZeruZarurereAction& action) {
  std::vector<std::string> names;
  switch (action.type) {
    case act_apply_page_parameters:
      executeActionAnalog(action);
      updateMenuActivation(activePlot, canSplitHorizontally(), false, false, true);
      return true;
    case act_split_at_named_plot:
      analogPageSplitAtNamedPlot(*this, action, [this](const std::string& name, std::vector<std::string>& added) {
        return splitHorizontally(name, false, added);
      });
      return true;
    case cmd_split_horizontally: splitHorizontally("", false, names); return true;
    // Vertical splits, connection changes and clipboard curves have no case here and take the
    // common path, so a drop does not go through the grid page's splitting loop.
    default:
      return executeActionAnalog(action);
  }
}
