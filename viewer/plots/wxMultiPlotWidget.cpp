/*
 * Common machinery of a plot page: it keeps the list of plots and the active one, turns page
 * actions into calls on them, and passes the plots' notifications on to the host tab. Activation
 * requests go to a plot's own setActiveWindow, while setActiveWindowCommon is where the active
 * pointer changes. The page's section is made on first demand, handed to plots as they are
 * inserted and released by resetPostProcessSectionPtr. Tear-down depends on order: plot call-backs
 * go off before curves are cleared and plots deleted, and the worker is interrupted early but
 * joined last.
 */
#include "viewer/plots/wxMultiPlotWidget.h"

#include <algorithm>
#include <exception>

#include "gui/backend/gtkApplicationRoot.h"
#include "gui/backend/gtkOxDrawContext.h"
#include "viewer/commands/wxZeruZarurereActionNumbers.h"
#include "viewer/commands/wxZeruZarurereCommandNumbers.h"
#include "viewer/configuration/wxZeruZarurereConfiguration.h"
#include "viewer/plots/wxSinglePlotWidgetImpl.h"
#include "waveform/access/fileDbSupport.h"
#include "waveform/model/cCurvePlotDataFile.h"
#include "waveform/model/cCurvePlotDataSection.h"

using namespace zeruZarurereActionNumber;
using namespace zeruZarurereCommandNumber;

namespace {

// executeActionCommon turns an export action into a format by subtraction, so both enumerations
// must run in step. The check compares the distance between the two ends; the order of the entries
// in between has to be kept by hand.
static_assert(static_cast<int>(act_export_page_as_svg - act_export_page_as_jpg) ==
                  wxMultiPlotWidget::image_format_svg - wxMultiPlotWidget::image_format_jpeg,
              "the export actions follow the image formats");

// How long the worker may take to stop when the page goes.
constexpr unsigned multiPlotWorkerJoinMs = 2000;

}  // namespace

wxMultiPlotWidget::wxMultiPlotWidget(gtkOxWidget* parent, wxZeruZarurereConfiguration& configuration,
                                     wxZeruZarurereWidgetVirtual& host, int x, int y, int width, int height,
                                     const std::string& name)
    : cOxScrolledWidget<gtkOxWidget>(parent, x, y, static_cast<unsigned>(width), static_cast<unsigned>(height), 0,
                                     oxSystemSettings::border_default, 0),
      viewerConfiguration(configuration),
      host(host) {
  setWidgetLabel("mult_plot::" + name);
  // No section exists yet, so this only stores the name and reports it to the configuration; the
  // section gets the name later, when it is created.
  setMultiPlotWindowName(name);
  plotMinimumWidth = static_cast<int>(configuration.minimumPlotWidth);
  plotMinimumHeight = static_cast<int>(configuration.minimumPlotHeight);
  setWidgetColours(configuration.getBackgroundColor(), configuration.getForegroundColor());
  registerEventHandlers(true, true, false, false, true, true);
  // A press in a plot gives the page the focus (through its tab), so the
  // page must be able to take it and hear the keys that follow.
  registerKeyEventHandlers();
}

wxMultiPlotWidget::~wxMultiPlotWidget() { destroyWidget(true); }

// Also run by the destructor. Releasing the section already interrupts the worker, which gives it
// the time of the plot clean-up to stop before the join starts waiting. The base version is called
// by its qualified name because this method hides it.
void wxMultiPlotWidget::destroyWidget(bool) {
  // The viewer's menu record must not name a page that is gone.
  if (viewerConfiguration.menuActivationFlags.pageWidget == static_cast<gtkOxWidget*>(this))
    viewerConfiguration.clearMenuActivationFlags();
  disableChildCallbacks();
  resetPostProcessSectionPtr();
  clearAllPlots();
  gtkOxWidget::destroyWidget(true);
  postProcessWorker.joinOrInterruptThread(multiPlotWorkerJoinMs);
}

wxSinglePlotWidgetImpl* wxMultiPlotWidget::createSinglePlotAnalog(int x, int y, int width, int height) {
  auto* plot = new wxSinglePlotWidgetImpl(this, viewerConfiguration, *this, x, y, static_cast<unsigned>(width),
                                          static_cast<unsigned>(height));
  plot->setWidgetMinimumSize(plotMinimumWidth, plotMinimumHeight);
  if (!plotWindows.empty()) {
    // The new plot is not in the list yet, so front() is an older plot whose legend type can be
    // copied. The shown state of an auto-hidden legend is momentary, so the new plot starts with
    // the hidden state instead.
    const unsigned type = plotWindows.front()->legend.legendType;
    plot->legend.legendType = type == wxSinglePlotWidgetLegend::legend_auto_hidden_shown
                                  ? wxSinglePlotWidgetLegend::legend_auto_hidden
                                  : type;
  }
  plotWindows.push_back(plot);
  return plot;
}

void wxMultiPlotWidget::insertSinglePlot(wxSinglePlotWidgetImpl* plot, zeruZarurereWidgetVirtual::window_type kind) {
  const size_t before = plotWindows.size();
  if (plot != nullptr) {
    // createSinglePlotAnalog has already listed its plot, so the old entry goes first; otherwise
    // the plot would be listed twice and clearAllPlots would delete it twice.
    eraseSinglePlot(plot);
    plotWindows.push_back(plot);
    if (plot->plotName.empty()) plot->setName(viewerConfiguration.generateCurvePlotName(kind));
    // The first insertion with a data file loaded creates the page's section here; later plots
    // receive the same one. Without a data file the plot is handed null.
    plot->setPostProcessSectionPtr(getMultiPlotCommonPostProcessSectionPtr());
  }
  if (before < 2 && plotWindows.size() >= 2) {
    for (wxSinglePlotWidgetImpl* each : plotWindows) each->flagCloseButton = flagCloseButtonsAllowed;
  }
}

// Ownership passes to the caller, since clearAllPlots deletes only what is still listed.
// activePlot is left as it is, so a caller that goes on to destroy the plot has to take care of
// that pointer too.
void wxMultiPlotWidget::eraseSinglePlot(wxSinglePlotWidgetImpl* plot) {
  const size_t before = plotWindows.size();
  plotWindows.remove(plot);
  if (before >= 2 && plotWindows.size() < 2) {
    for (wxSinglePlotWidgetImpl* each : plotWindows) each->flagCloseButton = false;
  }
}

// A page without plots counts as empty as well, because all_of is true for an empty range.
bool wxMultiPlotWidget::checkIsEmpty() const {
  return std::all_of(plotWindows.begin(), plotWindows.end(),
                     [](const wxSinglePlotWidgetImpl* plot) { return plot->curves.empty(); });
}

// The cast is needed because the sizer's visibility query is not a const method; null counts as
// not visible.
bool wxMultiPlotWidget::checkPlotIsVisibleToSizer(const wxSinglePlotWidgetImpl* plot) const {
  return plot != nullptr && const_cast<wxSinglePlotWidgetImpl*>(plot)->boxSizerVirtualCheckWidgetIsShown();
}

// The active plot wins even when it is hidden. Without one, the first visible plot is taken, then
// the first plot of the list, hidden or not; null comes back only for a page without plots.
wxSinglePlotWidgetImpl* wxMultiPlotWidget::getActiveOrFirstWindow() const {
  if (activePlot != nullptr) return activePlot;
  for (wxSinglePlotWidgetImpl* plot : plotWindows) {
    if (checkPlotIsVisibleToSizer(plot)) return plot;
  }
  return plotWindows.empty() ? nullptr : plotWindows.front();
}

// Where two plots have the same name, the one created or inserted earlier is found.
wxSinglePlotWidgetImpl* wxMultiPlotWidget::findPlot(const std::string& plotName) const {
  for (wxSinglePlotWidgetImpl* plot : plotWindows) {
    if (plot->plotName == plotName) return plot;
  }
  return nullptr;
}

bool wxMultiPlotWidget::checkIfPlotNameCorresponds(const wxZeruZarurereAction& action, bool anyPlot,
                                                   bool visiblePlot) const {
  if (action.plotName.empty() || action.plotName == pageName) return true;
  for (const wxSinglePlotWidgetImpl* plot : plotWindows) {
    // The search goes on after a hidden plot of the right name, since a later plot with the same
    // name may be visible. With both flags false no plot name can match, only an empty name or the
    // page's.
    if (plot->plotName != action.plotName) continue;
    if (anyPlot || (visiblePlot && checkPlotIsVisibleToSizer(plot))) return true;
  }
  return false;
}

void wxMultiPlotWidget::setActiveWindowCommon(wxSinglePlotWidgetImpl* plot) {
  // Activating the active plot again raises no action, which also ends any recursion through the
  // call-backs. A repeated null still empties the property display, as that may show something
  // else by now.
  if (plot == activePlot) {
    if (plot == nullptr) analogPlotVirtualShowAnalogPlotProperties(nullptr);
    return;
  }
  // The flag is only taken away here, from the new plot too; setting it is left to the code that
  // activates the plot.
  for (wxSinglePlotWidgetImpl* each : plotWindows) each->setFlagActiveWindow(false);
  activePlot = plot;
  if (plot == nullptr) {
    analogPlotVirtualShowAnalogPlotProperties(nullptr);
  } else if (checkWidgetIsShown()) {
    wxZeruZarurereAction activate(false, act_activate_tab_under_mouse);
    zeruZarurereVirtualCallBackAction(activate);
  }
}

void wxMultiPlotWidget::setActiveWindow(bool active) {
  if (active && activePlot != nullptr) {
    analogPlotVirtualSetActiveWindow(activePlot);
    analogPlotVirtualShowAnalogPlotProperties(activePlot);
  }
}

// The result tells whether a plot lay under the point, not whether one was activated: the
// fallbacks activate a plot and still return false. Edges are half open, so a plot at left 100
// with width 300 takes x from 100 to 399, and adjoining plots never both claim a pixel.
bool wxMultiPlotWidget::activelySetActiveWindowImpl(int x, int y) {
  int width = 0, height = 0;
  getWidgetSize(width, height);
  if (x >= 0 && x < width && y >= 0 && y < height) {
    for (wxSinglePlotWidgetImpl* plot : plotWindows) {
      if (!checkPlotIsVisibleToSizer(plot)) continue;
      int left = 0, top = 0, w = 0, h = 0;
      plot->getWidgetPositionAndSize(left, top, w, h);
      if (x >= left && x < left + w && y >= top && y < top + h) {
        plot->setActiveWindow();
        return true;
      }
    }
  }
  if (activePlot != nullptr) {
    activePlot->setActiveWindow();
    return false;
  }
  for (wxSinglePlotWidgetImpl* plot : plotWindows) {
    if (checkPlotIsVisibleToSizer(plot)) {
      plot->setActiveWindow();
      return false;
    }
  }
  if (!plotWindows.empty()) plotWindows.front()->setActiveWindow();
  return false;
}

bool wxMultiPlotWidget::activelySetActiveWindowImpl() {
  int x = -1, y = -1;
  // With the mouse elsewhere, (-1, -1) fails the bounds test of the other overload, which then
  // goes straight to its fallbacks.
  if (!checkMouseIsOverWidget(x, y)) x = y = -1;
  return activelySetActiveWindowImpl(x, y);
}

// activePlot is kept, so the page still knows which plot to activate when its tab returns.
void wxMultiPlotWidget::clearActiveWindow() {
  for (wxSinglePlotWidgetImpl* plot : plotWindows) plot->setFlagActiveWindow(false);
}

bool wxMultiPlotWidget::zoomBoxPlotWindow(const std::string& plotName, const std::vector<double>& box, bool percent) {
  wxSinglePlotWidgetImpl* plot = findPlot(plotName);
  return plot != nullptr && plot->zoomFromCommand(box, percent);
}

bool wxMultiPlotWidget::makePlotVisibleCommon(const std::string& plotName) {
  wxSinglePlotWidgetImpl* plot = findPlot(plotName);
  if (plot == nullptr) return false;
  plot->showWidget();
  return true;
}

void wxMultiPlotWidget::setMultiPlotWindowName(const std::string& name) {
  if (pagePostProcessSection != nullptr) {
    // Naming the section again could alter a name that was already made unique, so an unchanged
    // name stops here. The section may end up with a different name from the page, because only
    // the section's name is made unique; pageName keeps the name as given.
    if (name == pageName) return;
    attributeUniqueNameToToolBoxSection(pagePostProcessSection, name);
  }
  pageName = name;
  viewerConfiguration.curvePlotNameAttributed(name);
}

void wxMultiPlotWidget::clearAllCurves() {
  for (wxSinglePlotWidgetImpl* plot : plotWindows) {
    plot->setFlagActiveWindow(false);
    plot->clear();
    plot->clearUndoBuffer();
    // Plots hold the page's section without the page's reference, so they must let go of it when
    // the page does. insertSinglePlot hands it out again.
    plot->setPostProcessSectionPtr(nullptr);
  }
}

void wxMultiPlotWidget::clearAllPlots() {
  // Must come first: clearing and deleting plots can send notifications, which would reach a page
  // that is being emptied.
  disableChildCallbacks();
  clearAllCurves();
  for (wxSinglePlotWidgetImpl*& plot : plotWindows) {
    wxSinglePlotWidgetImpl* doomed = plot;
    // The entry is nulled before the delete so that the list never holds a pointer to a destroyed
    // plot; disableChildCallbacks tests for such null entries.
    plot = nullptr;
    delete doomed;
  }
  plotWindows.clear();
  activePlot = nullptr;
}

void wxMultiPlotWidget::disableChildCallbacks() {
  for (wxSinglePlotWidgetImpl* plot : plotWindows) {
    if (plot != nullptr) plot->flagPageCallBacks = false;
  }
}

// With the worker running, the section and the plots stay and the result is false, so the tab must
// not be destroyed yet and the close has to be asked for again. Otherwise the plots survive,
// emptied, when destroyPlots is false.
bool wxMultiPlotWidget::multiPlotTabCloses(bool destroyPlots) {
  if (checkWorkerIsRunning()) {
    clearAllCurves();
    return false;
  }
  resetPostProcessSectionPtr();
  if (destroyPlots) {
    clearAllPlots();
  } else {
    clearAllCurves();
  }
  return true;
}

void wxMultiPlotWidget::resetPostProcessSectionPtr() {
  // While the application closes, the reference is not given back and the pointer is simply
  // dropped. Nulling it afterwards means that repeated calls, as in closing and then destroying
  // the page, release one reference at most.
  if (pagePostProcessSection != nullptr && !viewerConfiguration.applicationClosing) {
    pagePostProcessSection->decrementReferenceCounter();
  }
  pagePostProcessSection = nullptr;
  // Runs even when the page held no section, so this method also serves as the request to stop the
  // worker; it does not wait for it.
  postProcessWorker.interruptThread();
}

void wxMultiPlotWidget::activatePlotWindowCloseButtons(bool show) {
  for (wxSinglePlotWidgetImpl* plot : plotWindows) plot->flagCloseButton = show && flagCloseButtonsAllowed;
}

void wxMultiPlotWidget::activatePlotWindowCloseButtons() {
  // Counts the plots visible to the sizer, so with three plots of which one is maximized the count
  // is 1 and the buttons disappear.
  activatePlotWindowCloseButtons(analogPlotVirtualGetNumberOfPlotWindows() >= 2);
}

ox3::cCurvePlotDataSection* wxMultiPlotWidget::createNewToolBoxSectionImpl() {
  ox3::cCurvePlotDataFile* data = viewerConfiguration.dataFile;
  if (data == nullptr) return nullptr;
  ox3::cCurvePlotDataSection* section = nullptr;
  // A failing insertion is reported as null, just like a missing data file, so callers have a
  // single case to test.
  try {
    section = data->insertNewToolBoxSection("-", "Post Processing", ox3::fileDbSupport::db_tool_box);
  } catch (const std::exception&) {
    return nullptr;
  }
  if (section == nullptr) return nullptr;
  section->mShowSectionName = true;
  // Gives the section an unnamed sweep variable of type double without a unit, but only when it
  // came without any, so existing ones are not doubled.
  if (section->mSweepVariables.empty()) {
    const ox3::cCurvePlotDataType* type =
        data->addType("", ox3::curvePlotProperties::data_double, ox3::curvePlotDataType::undefined_unit);
    section->addSweepVariable(type, "", 0);
  }
  return section;
}

ox3::cCurvePlotDataSection* wxMultiPlotWidget::createNewToolBoxSection(const std::string& name) {
  ox3::cCurvePlotDataSection* section = createNewToolBoxSectionImpl();
  // Named before the browser is told, so that the update finds the final name. Without a section
  // this does nothing, and the action goes out with a null pointer.
  attributeUniqueNameToToolBoxSection(section, name);
  wxZeruZarurereAction created(false, act_update_browser);
  created.objectPointer = section;
  zeruZarurereVirtualCallBackAction(created);
  return section;
}

ox3::cCurvePlotDataSection* wxMultiPlotWidget::analogPlotVirtualCreateNewToolBoxSection(const std::string& name) {
  // One section serves the whole page: once it exists the requested name is ignored and no further
  // reference is taken, which matches the single decrement in resetPostProcessSectionPtr.
  if (pagePostProcessSection != nullptr) return pagePostProcessSection;
  pagePostProcessSection = createNewToolBoxSection(name);
  if (pagePostProcessSection != nullptr) pagePostProcessSection->incrementReferenceCounter();
  return pagePostProcessSection;
}

ox3::cCurvePlotDataSection* wxMultiPlotWidget::getMultiPlotCommonPostProcessSectionPtr() {
  if (pagePostProcessSection == nullptr) {
    pagePostProcessSection = createNewToolBoxSection(pageName);
    if (pagePostProcessSection != nullptr) pagePostProcessSection->incrementReferenceCounter();
  }
  return pagePostProcessSection;
}

void wxMultiPlotWidget::attributeUniqueNameToToolBoxSection(ox3::cCurvePlotDataSection* section,
                                                            const std::string& name) {
  if (section == nullptr) return;
  section->setName(name);
  section->mShowSectionName = true;
  // Has to follow setName, since it is the name just given that is checked against the file's
  // other sections.
  if (viewerConfiguration.dataFile != nullptr) viewerConfiguration.dataFile->makeDataSectionNameUnique(section);
}

void wxMultiPlotWidget::adaptCurveStyleForPostProcess(wxCurveStyle& style, bool symbols) {
  // Only spectrum pages restyle their curves; no page of that kind is
  // built here.
  if (analogPlotVirtualGetPlotWindowType() != zeruZarurereWidgetVirtual::fft) return;
  (void)style, (void)symbols;
}

void wxMultiPlotWidget::startThread(bool first) {
  // Owner and job are filled in before the thread is created, because it may start running at
  // once. Job 0 stands for a first run and 1 for a later one; the number reaches the page through
  // executeThread.
  postProcessWorker.owner = this;
  postProcessWorker.job = first ? 0 : 1;
  postProcessWorker.createThread();
}

bool wxMultiPlotWidget::analogPlotVirtualMaximizeOrMinimizeWindow(wxSinglePlotWidgetImpl* plot) {
  cOxBoxSizer* sizer = getBoxSizer();
  // More than one shown widget means that nothing is maximized yet, so the plot is maximized; with
  // a single one, or without a sizer, the arrangement is restored.
  if (sizer != nullptr && sizer->getNbOfShownWidgets() > 1) return analogPlotVirtualMaximizeWindow(plot);
  return analogPlotVirtualMinimizeWindow(plot);
}

void wxMultiPlotWidget::analogPlotVirtualDisableInteractiveMode(bool disable) {
  host.zeruZarurereVirtualDisableInteractiveMode(disable);
}

void wxMultiPlotWidget::analogPlotVirtualShowAnalogPlotProperties(wxSinglePlotWidgetImpl* plot) {
  host.zeruZarurereVirtualShowAnalogPlotProperties(plot, plotWindows);
  // The eye properties are emptied so that they do not stay beside those of another plot; the
  // action follows last, when the host already has the new contents.
  host.zeruZarurereVirtualShowEyePlotProperties(nullptr);
  wxZeruZarurereAction shown(false, act_show_plot_properties);
  zeruZarurereVirtualCallBackAction(shown);
}

void wxMultiPlotWidget::analogPlotVirtualStatusBarMessage(unsigned severity, const std::string& message,
                                                          const std::string& detail) {
  host.zeruZarurereVirtualStatusBarMessage(severity, message, detail);
}

void wxMultiPlotWidget::analogPlotVirtualLogProgress(const std::string& text, const std::string& detail,
                                                     unsigned percent, bool interruptible) {
  host.zeruZarurereVirtualLogProgress(text, detail, percent, interruptible);
}

unsigned wxMultiPlotWidget::analogPlotVirtualGetNumberOfPlotWindows() {
  return static_cast<unsigned>(std::count_if(plotWindows.begin(), plotWindows.end(), [this](wxSinglePlotWidgetImpl* p) {
    return checkPlotIsVisibleToSizer(p);
  }));
}

void wxMultiPlotWidget::analogPlotVirtualSetCursorPosition(const std::string& text) {
  host.zeruZarurereVirtualSetCursorPosition(text);
}

void wxMultiPlotWidget::analogPlotVirtualCloseAllOtherChildWindows(wxSinglePlotWidgetImpl* keep) {
  analogPlotVirtualMaximizeWindow(keep);
}

void wxMultiPlotWidget::zeruZarurereVirtualCallBackAction(wxZeruZarurereAction& action) {
  // A drop or paste that names no plot is addressed to the page, which checkIfPlotNameCorresponds
  // accepts as a match. The caller's action is changed in place, and a plot name already given is
  // kept.
  if ((action.type == act_drop_on_plot || action.type == act_paste_on_plot) &&
      action.plotName.empty())
    action.plotName = pageName;
  host.zeruZarurereVirtualCallBackAction(action);
}

void wxMultiPlotWidget::analogPlotVirtualCurveHighlighted(const wxCurveDescription& curve, bool exclusive) {
  host.zeruZarurereVirtualCurveHighlighted(curve, exclusive);
}

void wxMultiPlotWidget::analogPlotVirtualCurveUnhighlighted(const wxCurveDescription& curve, bool exclusive) {
  host.zeruZarurereVirtualCurveUnhighlighted(curve, exclusive);
}

void wxMultiPlotWidget::analogPlotVirtualCurveActivated(const wxCurveDescription& curve, bool flag) {
  host.zeruZarurereVirtualCurveActivated(curve, flag);
}

// The return value says only that the action number belongs to the page; success is told by the
// action's handled flag. A find for another page's name thus returns true with handled untouched.
// Derived pages deal with the numbers for which this returns false.
bool wxMultiPlotWidget::executeActionCommon(wxZeruZarurereAction& action) {
  const bool match = checkIfPlotNameCorresponds(action, false, true);
  switch (action.type) {
    case act_find_plot:
    case act_find_page:
      if (action.plotName == pageName) action.flagFound = action.handled = true;
      return true;
    case act_rename:
      if (!action.getStringArgument(1).empty()) {
        setMultiPlotWindowName(action.getStringArgument(1));
        action.flagFound = action.handled = true;
      }
      return true;
    case act_previous_view_port:
      if (activePlot != nullptr) activePlot->switchViewPorts(-1);
      return true;
    case act_next_view_port:
      if (activePlot != nullptr) activePlot->switchViewPorts(1);
      return true;
    case act_connect_plots: return true;
    case act_refresh_menu_activation:
      setMenuActivationFlagsCommon(activePlot, viewerConfiguration.menuActivationFlags);
      return true;
    case act_redraw_after_reload:
      for (wxSinglePlotWidgetImpl* plot : plotWindows) plot->executeAction(action);
      return true;
    case act_export_page_as_jpg:
    case act_export_page_as_png:
    case act_export_page_as_bmp:
    case act_export_page_as_tif:
    case act_export_page_as_svg:
    case cmd_show_export_as_image_dialog:
      // JPEG, PNG, BMP, TIFF, SVG; the command takes the format from the
      // file's extension.
      if (match) {
        // The distance from the JPEG action is added to the JPEG format: PNG gives 1 + 1 = 2, SVG
        // gives 1 + 4 = 5.
        const int format = action.type == cmd_show_export_as_image_dialog
                               ? image_format_from_extension
                               : image_format_jpeg + static_cast<int>(action.type - act_export_page_as_jpg);
        action.handled = exportAsImage(format, action.getStringArgument(0));
      }
      return true;
    case act_tab_closes:
      if (postProcessPlotWidgetVirtualTabCloses()) action.handled = true;
      return true;
    // Each page that receives the same action adds one, so the argument ends as the number of
    // pages asked.
    case act_count_plots: action.setIntArgument(action.getIntArgument(0) + 1, 0); return true;
    case act_get_plot_name:
      // The argument counts down from page to page: starting at 2, the first page makes it 1, the
      // second makes it 0 and the third answers with its name. Pages passed over leave handled
      // unset.
      if (action.getIntArgument(0) != 0) {
        action.setIntArgument(action.getIntArgument(0) - 1, 0);
        return true;
      }
      [[fallthrough]];
    case act_get_current_plot_name:
      action.setStringArgument(pageName, 0);
      action.flagFound = action.handled = true;
      return true;
    case act_query_worker_running:
      if (checkWorkerIsRunning()) action.flagFound = action.handled = true;
      return true;
    case cmd_enable_plot_window_close_button:
      if (match) {
        // Changes the permission only; the plots' own flags follow when the close buttons are next
        // activated.
        flagCloseButtonsAllowed = action.getDoubleArgAsBool(0, true);
        action.flagFound = action.handled = true;
      }
      return true;
    default:
      return false;
  }
}

void wxMultiPlotWidget::on_display() {
  int w = 0, h = 0;
  getWidgetSize(w, h);
  gtkOxBufferedDrawContext dc(this, false);
  // Only the background is painted here, as the plots are widgets of their own and draw
  // themselves.
  dc.initWithColour(viewerConfiguration.getBackgroundColor());
}

bool wxMultiPlotWidget::on_mouseWheel(int delta) {
  // The wheel acts on the plot under the mouse, made active first.
  activelySetActiveWindowImpl();
  // Still null on a page without plots; the wheel event is then reported as not consumed.
  if (activePlot == nullptr) return false;
  return activePlot->handleMouseWheel(delta);
}
