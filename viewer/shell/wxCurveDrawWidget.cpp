/*
 * Stands between one plot page and the viewer that owns it: what the page reports goes out through
 * callBack, and tool bar commands come in through on_commandEvent and run on the page. How far a
 * report gets depends on the page's state: some need only a live page, others also need it to be
 * the current tab. A page detached from the tabs gets its own tool bar and, with its first
 * message, its own status line. Layout places bar, contents and status line together, so whatever
 * shows or hides the bar ends in layoutDrawWidget.
 */
#include "viewer/shell/wxCurveDrawWidget.h"

#include <algorithm>
#include <exception>

#include "gui/panels/wxCustomStatusBarImpl.h"
#include "gui/widgets/oxWidgetInstances.h"
#include "viewer/bars/wxZeruZarurereBars.h"
#include "viewer/commands/wxZeruZarurereActionNumbers.h"
#include "viewer/commands/wxZeruZarurereCommandNumbers.h"
#include "viewer/configuration/wxZeruZarurereConfiguration.h"

using namespace zeruZarurereCommandNumber;

using namespace zeruZarurereActionNumber;

wxCurveDrawWidget::wxCurveDrawWidget(gtkOxWidget* parent, wxZeruZarurereConfiguration& configuration,
                                     wxZeruZarurereWidgetVirtual& owner, int x, int y, int width, int height)
    : gtkOxWidget(parent, x, y, width, height, 0, oxSystemSettings::border_style(1), 0),
      confData(configuration),
      callBack(&owner) {
  setWidgetLabel("wxCurveDrawWidget");
  resizeWidget(x, y, width, height);
}

void wxCurveDrawWidget::zeruZarurereVirtualSetCursorPosition(const std::string& text) {
  // Pages in the background drop this, so that only the current page writes the cursor position
  // the viewer shows.
  if (alive() && flagActiveNotebookPage) callBack->zeruZarurereVirtualSetCursorPosition(text);
}

bool wxCurveDrawWidget::zeruZarurereVirtualStatusBarMessage(unsigned severity, const std::string& text,
                                                            const std::string& detail) {
  if (!alive()) return false;
  // A detached page says the message in its own window first; the viewer's line gets it as well
  // when the page is the current one. The answer is true when either of them took it.
  const bool saidHere = flagHasBeenDetachedFromNotebook && sayInDetachedWindow(severity, text, detail);
  if (!flagActiveNotebookPage) return saidHere;
  // The viewer is called before saidHere is looked at; the other way round, || would skip the call
  // whenever the detached window had shown the message.
  return callBack->zeruZarurereVirtualStatusBarMessage(severity, text, detail) || saidHere;
}

bool wxCurveDrawWidget::sayInDetachedWindow(unsigned severity, const std::string& text, const std::string& detail) {
  // The line is made on the first message and then kept. The two configuration values are read at
  // that moment only, so later changes to them do not reach an existing line through this method.
  if (detachedStatusBar == nullptr) {
    // A line that cannot be made leaves the message to the viewer's log.
    try {
      // If the constructor throws, the pointer stays null and the next message tries again.
      detachedStatusBar = new wxCustomStatusBarImpl(this, *this);
    } catch (const std::exception&) {
      return false;
    }
    detachedStatusBar->setFlagEnable(confData.enableStatusBar);
    detachedStatusBar->setClearLogTimerDelay(confData.messageVisibilityInterval);
  }
  // This is needed for every message, not just the first, because going back to the tabs switches
  // the line off without deleting it.
  detachedStatusBar->activateStatusBar(true);
  placeDetachedStatusBar();
  return detachedStatusBar->printMessage(int(severity), text, detail);
}

void wxCurveDrawWidget::placeDetachedStatusBar() {
  // layoutDrawWidget calls this for every page, including those that never made a status line.
  if (detachedStatusBar == nullptr) return;
  detachedStatusBar->setStatusBarPosition();
  detachedStatusBar->raiseStatusBar();
}

void wxCurveDrawWidget::customStatusBarVirtualGetParentWindowDimension(int& width, int& height) {
  getWidgetSize(width, height);
}

bool wxCurveDrawWidget::zeruZarurereVirtualLogProgress(const std::string& text, const std::string& detail,
                                                       unsigned percent, bool interruptButton) {
  if (!alive() || !flagActiveNotebookPage) return false;
  return callBack->zeruZarurereVirtualLogProgress(text, detail, percent, interruptButton);
}

void wxCurveDrawWidget::zeruZarurereVirtualShowAnalogPlotProperties(const wxSinglePlotWidgetImpl* plot,
                                                                    const std::list<wxSinglePlotWidgetImpl*>& plots) {
  if (alive() && flagActiveNotebookPage) callBack->zeruZarurereVirtualShowAnalogPlotProperties(plot, plots);
}

void wxCurveDrawWidget::zeruZarurereVirtualShowEyePlotProperties(wxEyePlot* plot) {
  if (alive() && flagActiveNotebookPage) callBack->zeruZarurereVirtualShowEyePlotProperties(plot);
}

void wxCurveDrawWidget::zeruZarurereVirtualSetApplicationBusy(bool busy, bool flag) {
  // From here on a live page is enough: busy state, tab, key and curve reports reach the viewer
  // from background pages too.
  if (alive()) callBack->zeruZarurereVirtualSetApplicationBusy(busy, flag);
}

void wxCurveDrawWidget::zeruZarurereVirtualDisableInteractiveMode(bool disable) {
  if (alive()) callBack->zeruZarurereVirtualDisableInteractiveMode(disable);
}

void wxCurveDrawWidget::zeruZarurereVirtualSetActiveTab(gtkOxWidget* widget) {
  if (alive()) callBack->zeruZarurereVirtualSetActiveTab(widget);
}

bool wxCurveDrawWidget::zeruZarurereVirtualCheckIsActiveTab(gtkOxWidget* widget) {
  return alive() && callBack->zeruZarurereVirtualCheckIsActiveTab(widget);
}

bool wxCurveDrawWidget::zeruZarurereVirtualOnKeyDown(oxSystemSettings::key_code_type code, const std::string& text) {
  // A page that is not alive answers true without passing the key on; otherwise the answer is the
  // viewer's.
  return alive() ? callBack->zeruZarurereVirtualOnKeyDown(code, text) : true;
}

bool wxCurveDrawWidget::zeruZarurereVirtualOnKeyUp(oxSystemSettings::key_code_type code, const std::string& text,
                                                   bool flag) {
  return alive() ? callBack->zeruZarurereVirtualOnKeyUp(code, text, flag) : true;
}

void wxCurveDrawWidget::zeruZarurereVirtualCurveHighlighted(const wxCurveDescription& curve, bool flag) {
  if (alive()) callBack->zeruZarurereVirtualCurveHighlighted(curve, flag);
}

void wxCurveDrawWidget::zeruZarurereVirtualCurveUnhighlighted(const wxCurveDescription& curve, bool flag) {
  if (alive()) callBack->zeruZarurereVirtualCurveUnhighlighted(curve, flag);
}

void wxCurveDrawWidget::zeruZarurereVirtualCurveActivated(const wxCurveDescription& curve, bool flag) {
  if (alive()) callBack->zeruZarurereVirtualCurveActivated(curve, flag);
}

void wxCurveDrawWidget::zeruZarurereVirtualCloseMarkedSections() {
  if (alive()) callBack->zeruZarurereVirtualCloseMarkedSections();
}

bool wxCurveDrawWidget::zeruZarurereVirtualCallBackGetWaveformParserCallbackFunctions(
    _ox_wp_access_functions_type& table) {
  // This asks only for a call-back and not for a live page, so the table can also be fetched while
  // flagPageIsAlive is still false.
  return callBack != nullptr && callBack->zeruZarurereVirtualCallBackGetWaveformParserCallbackFunctions(table);
}

// An action passes up to three gates: a page not yet alive lets through only plug-in commands of a
// plug-in page, a shown tool bar lets the page handle layout requests itself, and the rest goes to
// the viewer.
void wxCurveDrawWidget::callBackAction(wxZeruZarurereAction& action) {
  if (!flagPageIsAlive) {
    // A plug-in page runs its commands while it is still being built.
    if (callBack != nullptr && action.actionNumber() == act_plugin_command &&
        curveDrawWidgetVirtualGetPlotWindowType() == zeruZarurereWidgetVirtual::plugin)
      callBack->zeruZarurereVirtualCallBackAction(action);
    return;
  }
  if (callBack == nullptr) return;
  // Without a shown bar the layout requests are not tried here and go to the viewer like any other
  // action.
  if (checkToolBarIsShown() && handleWithToolBar(action)) return;
  // A menu record from a page that is not current never leaves it.
  if (flagActiveNotebookPage || action.actionNumber() != act_menu_activation_changed)
    callBack->zeruZarurereVirtualCallBackAction(action);
}

// Turns a layout request into the matching page command and runs it on this page. True means the
// action is used up and the caller must not forward it; false leaves it untouched.
bool wxCurveDrawWidget::handleWithToolBar(wxZeruZarurereAction& action) {
  unsigned run = 0;
  bool withPlot = false;
  switch (action.actionNumber()) {
    case act_layout_split_vertically: run = cmd_split_vertically; break;
    case act_layout_split_horizontally: run = cmd_split_horizontally; break;
    case act_layout_maximize_current_plot: run = act_maximize_plot; break;
    case act_layout_minimize_current_plot: run = act_minimize_plot; break;
    // The cell commands need to know which cell is meant, so withPlot has the first integer
    // argument copied to the new action. The split and current-plot commands go without it.
    case act_layout_maximize_cell: run = act_maximize_or_minimize_cell, withPlot = true; break;
    case act_layout_close_cell: run = act_close_cell, withPlot = true; break;
    case act_layout_clear_cell: run = act_clear_cell, withPlot = true; break;
    case act_layout_close_other_cells: run = act_close_other_cells, withPlot = true; break;
    // The page's side-bar pages are not part of the viewer yet: the
    // requests to show and update them have nothing to reach.
    case act_content_laid_out:
    case act_show_page_parameters:
    case act_update_page_parameters:
    case act_show_plot_properties: return true;
    default: return false;
  }
  // The page gets a new action, so the caller's own action keeps its number and arguments.
  wxZeruZarurereAction page(false, wxZeruZarurereAction::act_type(run));
  if (withPlot) page.setIntArgument(action.getIntArgument(0), 0);
  curveDrawWidgetVirtualExecuteAction(page);
  return true;
}

// A hidden bar still exists, so the pointer alone does not tell whether the bar takes up room.
bool wxCurveDrawWidget::checkToolBarIsShown() const { return toolBar != nullptr && toolBar->checkWidgetIsShown(); }

void wxCurveDrawWidget::showToolBar() {
  const zeruZarurereWidgetVirtual::window_type kind = curveDrawWidgetVirtualGetPlotWindowType();
  if (kind == zeruZarurereWidgetVirtual::plugin) return;
  // The buttons are chosen once, when the bar is made, from the page kind, the side-bar setting
  // and the detached flag of that moment. Later calls only show the same bar again.
  if (toolBar != nullptr) {
    toolBar->showWidget();
    layoutDrawWidget();
    return;
  }
  // The tool groups of the page kind: measurements, page parameters,
  // layout and splits, cursor mode, view ports, export (none, the menu of
  // images and data, or "Export Data" alone).
  bool sidebar = confData.sideBarSettings.checkGuiSidebarEnabled() && kind != zeruZarurereWidgetVirtual::unclear;
  bool measurements = false, parameters = false, layout = false, cursor = false, viewPorts = false;
  enum class exportTools { none, menu, data_only };
  exportTools exportKind = exportTools::none;
  // The comparisons with >= and <= rely on the order of the window_type values. A new kind placed
  // at or after data_reduction gets the full set of tools, and one placed between eye_diagram and
  // calculator gets the set without layout.
  if (kind == zeruZarurereWidgetVirtual::analog || kind == zeruZarurereWidgetVirtual::analog_connected ||
      kind >= zeruZarurereWidgetVirtual::data_reduction) {
    measurements = parameters = layout = cursor = viewPorts = true;
    exportKind = exportTools::menu;
  } else if (kind == zeruZarurereWidgetVirtual::spreadsheet) {
    parameters = true;
    exportKind = exportTools::data_only;
  } else if (kind >= zeruZarurereWidgetVirtual::eye_diagram && kind <= zeruZarurereWidgetVirtual::calculator) {
    measurements = parameters = cursor = viewPorts = true;
    exportKind = exportTools::menu;
  } else if (kind == zeruZarurereWidgetVirtual::plot3d) {
    parameters = cursor = true;
  }
  auto* bar = new oxBitmapButtonBar(this, false, false);
  toolBar = bar;
  if (flagHasBeenDetachedFromNotebook) bar->pushButton(13u, "Attach To Tabs", toolAttach);
  // The first three groups need the side bar as well as a fitting page kind. The split buttons
  // further down depend on the layout flag alone, so they appear even when the side bar is off.
  if (sidebar && measurements) bar->pushButton(141u, "Measurements", toolMeasurements);
  if (sidebar && parameters) bar->pushButton(140u, "Page Parameters", toolPageParameters);
  if (sidebar && layout) bar->pushButton(27u, "Page Layout", toolPageLayout);
  if (exportKind == exportTools::menu) {
    bar->pushButton(4u, "Export as Image or Data", wxZeruZarurereBars::idExportMenu);
    ox3::cOxMenuEntry exportMenu;
    wxZeruZarurereBars::createExportMenu(exportMenu);
    // The menu is tied to the button by the shared id. on_commandEvent has no case for that id,
    // only for the single export formats.
    bar->setMenuEvents(wxZeruZarurereBars::idExportMenu, exportMenu);
  } else if (exportKind == exportTools::data_only) {
    bar->pushButton(3u, "Export Data", wxZeruZarurereBars::idExportData);
  }
  if (viewPorts) {
    bar->pushButton(21u, "Previous View Port", toolPreviousViewPort);
    bar->pushButton(20u, "Next View Port", toolNextViewPort);
  }
  if (cursor)
    bar->pushButton(24u,
                    zeruZarurereConfiguration::cConfigData::getString(
                        zeruZarurereConfiguration::key_activate_cursor_mode),
                    toolCursorMode);
  if (layout) {
    bar->pushButton(35u,
                    zeruZarurereConfiguration::cConfigData::getString(
                        zeruZarurereConfiguration::key_split_page_vertically),
                    toolSplitVertically);
    bar->pushButton(36u,
                    zeruZarurereConfiguration::cConfigData::getString(
                        zeruZarurereConfiguration::key_split_page_horizontally),
                    toolSplitHorizontally);
  }
  // The bar must be shown before layoutDrawWidget runs, since a bar that is not shown gets no room
  // beside the contents.
  bar->showWidget();
  bar->generateLayout();
  layoutDrawWidget();
  // A page waiting in a background tab is not made active just because its bar was built.
  if (flagActiveNotebookPage || !flagParentWidgetCorresponds || flagHasBeenDetachedFromNotebook)
    curveDrawWidgetVirtualSetActiveWindow(true);
}

void wxCurveDrawWidget::hideToolBar() {
  if (toolBar != nullptr) toolBar->hideWidget();
  // With the bar hidden, the contents move into the room it took.
  layoutDrawWidget();
}

void wxCurveDrawWidget::runAction(unsigned number) {
  wxZeruZarurereAction action(false, wxZeruZarurereAction::act_type(number));
  curveDrawWidgetVirtualExecuteAction(action);
}

void wxCurveDrawWidget::on_commandEvent(long id) {
  switch (id) {
    case toolAttach: {
      // Attaching concerns the tabs, not the page's contents, so this one goes out as a call-back
      // action carrying the page's name, while the cases below run on the page itself.
      wxZeruZarurereAction attach(curveDrawWidgetVirtualGetName(), act_attach_page);
      zeruZarurereVirtualCallBackAction(attach);
      break;
    }
    case toolPreviousViewPort: runAction(act_previous_view_port); break;
    case toolNextViewPort: runAction(act_next_view_port); break;
    case toolCursorMode: runAction(act_toggle_rulers); break;
    case toolSplitVertically: runAction(cmd_split_vertically); break;
    case toolSplitHorizontally: runAction(cmd_split_horizontally); break;
    case wxZeruZarurereBars::idExportJpg: runAction(act_export_page_as_jpg); break;
    case wxZeruZarurereBars::idExportPng: runAction(act_export_page_as_png); break;
    case wxZeruZarurereBars::idExportTif: runAction(act_export_page_as_tif); break;
    case wxZeruZarurereBars::idExportBmp: runAction(act_export_page_as_bmp); break;
    case wxZeruZarurereBars::idExportSvg: runAction(act_export_page_as_svg); break;
    case wxZeruZarurereBars::idExportData: runAction(act_export_data_dialog); break;
    default: break;
  }
}

// For callers that changed the bar or the detached state but not the size: it lays the page out
// again at its present size.
void wxCurveDrawWidget::layoutDrawWidget() {
  int width = 0, height = 0;
  getWidgetSize(width, height);
  layoutDrawWidget(width, height);
}

void wxCurveDrawWidget::layoutDrawWidget(int width, int height) {
  int x = 0, y = 0;
  // A detached page keeps a margin of 5 on each side. At 800 x 600 with a bar 40 wide, the bar
  // sits at (5, 5) with 40 x 590 and the contents at (55, 5) with 740 x 590, which ends 5 short of
  // the right edge.
  if (flagHasBeenDetachedFromNotebook) {
    x = y = 5;
    width -= 10;
    height -= 10;
  }
  if (checkToolBarIsShown()) {
    int barWidth = 0, barHeight = 0;
    // The cast relies on toolBar holding the oxBitmapButtonBar that showToolBar makes; a bar of
    // another type would break it.
    static_cast<oxBitmapButtonBar*>(toolBar)->getWidgetMinimumSize(barWidth, barHeight);
    toolBar->resizeWidget(x, y, std::max(barWidth, 1), std::max(height, 1));
    x += barWidth;
    width -= barWidth;
    if (flagHasBeenDetachedFromNotebook) {
      x += 10;
      width -= 10;
    }
  }
  // The contents never get less than 100 in width, so on a very narrow page they reach past its
  // edge instead of shrinking to nothing or below.
  if (contentWidget != nullptr) contentWidget->resizeWidget(x, y, std::max(width, 100), std::max(height, 1));
  // This comes last because the contents have just been moved and the status line has to lie above
  // them.
  placeDetachedStatusBar();
}

void wxCurveDrawWidget::setFlagActiveNotebookPage(bool active) {
  flagActiveNotebookPage = active;
  curveDrawWidgetVirtualSetActiveWindow(active);
}

bool wxCurveDrawWidget::setFlagHasBeenDetachedFromNotebook(bool detached) {
  // Setting the same state again changes nothing and answers false, so the caller can tell whether
  // a switch took place.
  if (detached == flagHasBeenDetachedFromNotebook) return false;
  // The flag must be set before showToolBar, which reads it to decide on the "Attach To Tabs"
  // button and, through the layout, on the margins.
  flagHasBeenDetachedFromNotebook = detached;
  if (detached)
    showToolBar();
  else
    hideToolBar();
  // Back in the tabs, the viewer's own line says the page's messages.
  if (!detached && detachedStatusBar != nullptr) detachedStatusBar->activateStatusBar(false);
  // showToolBar returns early for a plug-in page without any layout, so this call is what gives
  // such a page its margins.
  layoutDrawWidget();
  return true;
}

void wxCurveDrawWidget::setFlagParentWidgetCorresponds(bool corresponds) {
  flagParentWidgetCorresponds = corresponds;
  // Only true has this effect; a later false does not bring the drop formats back.
  if (corresponds) clearWidgetDropFormats();
}
