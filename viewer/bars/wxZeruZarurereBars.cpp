/*
 * Ties the tool bar, menu bar, side bar, status bar and up to two notebooks of the viewer
 * together. State changes to menu entries are passed on to whichever of the two bars exists, and
 * user-visible requests leave as numbered actions to the owner. The widget pointers may be null,
 * so the methods test them before use and turn into no-ops or neutral answers. Configuration
 * changes enter through sidebarConfigurationChanged, which may replace the tool bar first and then
 * refreshes width, recent files and shortcuts. The side-bar width is shared between that method
 * and fitSideBarToPages by way of the resized-by-user flag and fittedSideBarWidth.
 */
#include "viewer/bars/wxZeruZarurereBars.h"
#include "viewer/bars/wxZeruZarurerePageParameters.h"

#include <gtk/gtk.h>

#include <algorithm>

#include "gui/backend/gtkOxMenuBar.h"
#include "gui/framework/cOxBoxSizer.h"
#include "gui/framework/cOxMenuEntry.h"
#include "gui/panels/wxCustomStatusBarImpl.h"
#include "gui/panels/wxSidebarWidget.h"
#include "viewer/bars/zeruZarurereBarsToolBar.h"
#include "viewer/commands/wxZeruZarurereActionNumbers.h"
#include "viewer/configuration/wxZeruZarurereConfiguration.h"
#include "viewer/measurements/wxWaveMeasurementsImpl.h"
#include "viewer/shell/wxZeruZarurereNotebook.h"

using namespace zeruZarurereBarsId;

// The same owner receives the actions sent from here and those of the browser and measurements
// call-backs. The bars, pages and notebooks are not created here.
wxZeruZarurereBars::wxZeruZarurereBars(gtkOxWidget* parent, wxZeruZarurereConfiguration& configuration,
                                       wxZeruZarurereWidgetVirtual& owner, ox3::cOxLogger& logger)
    : viewerConfiguration(configuration),
      callback(owner),
      barsLogger(logger),
      parentWidget(parent),
      browserCallBack(owner),
      measurementsCallBack(owner) {
  menuFlags.clearMenuActivationFlags();
}

wxSidebarWidgetConfiguration& wxZeruZarurereBars::sidebarSettings() { return viewerConfiguration.sideBarSettings; }

// The action is a local object, so the owner must finish with it before returning. sendCallBack
// differs only in the owner method it enters.
void wxZeruZarurereBars::sendForward(unsigned number) {
  wxZeruZarurereAction action(false, number);
  callback.zeruZarurereVirtualForwardAction(action);
}

void wxZeruZarurereBars::sendCallBack(unsigned number) {
  wxZeruZarurereAction action(false, number);
  callback.zeruZarurereVirtualCallBackAction(action);
}

// ---------------------------------------------------------------- notebooks

void wxZeruZarurereBars::placeNotebook(wxZeruZarurereViewerNotebook* notebook) {
  if (notebookFrame == nullptr) return;
  cOxBoxSizer* sizer = notebookFrame->getBoxSizer();
  if (sizer == nullptr) return;
  // The setters store their pointer before calling this, so the loop also detaches the notebook
  // about to be added. It thus cannot be entered twice, and switching from native to reduced does
  // not leave both in the frame.
  for (wxZeruZarurereViewerNotebook* book : {reducedNotebook, nativeNotebook})
    if (book != nullptr) sizer->detachWidget(book);
  if (notebook != nullptr) sizer->addManagedWidget(notebook);
  notebookFrame->generateLayout();
}

void wxZeruZarurereBars::setNativeNotebook(wxZeruZarurereViewerNotebook* notebook) {
  nativeNotebook = notebook;
  placeNotebook(notebook);
}

// The setter called last decides what the frame holds, while look-ups elsewhere prefer the reduced
// notebook whenever it is set. Passing null empties the frame; the native notebook is not put back
// by this call.
void wxZeruZarurereBars::setReducedNotebook(wxZeruZarurereViewerNotebook* notebook) {
  reducedNotebook = notebook;
  placeNotebook(notebook);
}

gtkApplicationRoot* wxZeruZarurereBars::applicationRootPtr() const {
  if (reducedNotebook != nullptr) return &reducedNotebook->getRoot();
  if (nativeNotebook != nullptr) return &nativeNotebook->getRoot();
  return nullptr;
}

// Without a notebook the four outputs stay untouched, so callers must initialize them.
void wxZeruZarurereBars::getNotebookPositionAndSize(int& x, int& y, int& w, int& h) const {
  for (wxZeruZarurereViewerNotebook* book : {reducedNotebook, nativeNotebook})
    if (book != nullptr) book->boxSizerVirtualGetWidgetPositionAndSize(x, y, w, h);
}

bool wxZeruZarurereBars::checkCurrentDrawAreaType(zeruZarurereWidgetVirtual::window_type kind) const {
  wxZeruZarurereViewerNotebook* book = reducedNotebook != nullptr ? reducedNotebook : nativeNotebook;
  return book != nullptr && book->checkCurrentDrawAreaType(kind);
}

void wxZeruZarurereBars::setNotebookBusy(bool busy) {
  if (nativeNotebook != nullptr) nativeNotebook->setBusy(busy);
  // One notebook may be registered in both roles; the comparison keeps it from being told twice.
  // The two methods below follow the same rule.
  if (reducedNotebook != nullptr && reducedNotebook != nativeNotebook) reducedNotebook->setBusy(busy);
}

void wxZeruZarurereBars::highlightCurveInAllWindows(wxCurveDescriptionBase& curve, bool highlight) {
  if (nativeNotebook != nullptr) nativeNotebook->highlightCurveInAllWindows(curve, highlight);
  if (reducedNotebook != nullptr && reducedNotebook != nativeNotebook)
    reducedNotebook->highlightCurveInAllWindows(curve, highlight);
}

void wxZeruZarurereBars::applicationCloses() {
  if (measurementsPage != nullptr) measurementsPage->showProperties(nullptr);
  if (nativeNotebook != nullptr) nativeNotebook->applicationCloses();
  if (reducedNotebook != nullptr && reducedNotebook != nativeNotebook) reducedNotebook->applicationCloses();
}

bool wxZeruZarurereBars::handleDropToNotebook(int x, int y, const std::string& format, const char* data,
                                              unsigned length, bool anywhere) {
  int nx = 0, ny = 0, nw = 0, nh = 0;
  getNotebookPositionAndSize(nx, ny, nw, nh);
  // Borders count as inside. For a notebook at (200, 50), a drop at (250, 90) is passed on as (50,
  // 40). With anywhere set the test is skipped, so the notebook can receive negative coordinates
  // or ones beyond its size.
  if (!anywhere && (x < nx || x > nx + nw || y < ny || y > ny + nh)) return false;
  wxZeruZarurereViewerNotebook* book = reducedNotebook != nullptr ? reducedNotebook : nativeNotebook;
  if (book == nullptr) return false;
  return book->on_notebookDrop(x - nx, y - ny, format, data, length);
}

// ---------------------------------------------------------------- entries on both bars

void wxZeruZarurereBars::checkMenuEntry(long id, bool check) {
  if (toolBar != nullptr) toolBar->checkMenuEntry(id, check);
  if (menuBar != nullptr) menuBar->checkMenuEntry(id, check);
}

void wxZeruZarurereBars::uncheckMenuEntries(long id) {
  if (toolBar != nullptr) toolBar->uncheckMenuEntries(id);
  if (menuBar != nullptr) menuBar->uncheckMenuEntries(id);
}

// Reaches the tool bar only; items of the menu bar are shown or hidden by showOrHideOnMenuBar.
void wxZeruZarurereBars::showMenuEntry(long id, bool show) {
  if (toolBar != nullptr) toolBar->showItem(id, show);
}

void wxZeruZarurereBars::enableMenuEntry(long id, bool enable) {
  if (toolBar != nullptr) toolBar->enableMenuEntry(id, enable);
  if (menuBar != nullptr) {
    // The id is tried both as an entry and as a menu, so the caller need not know which of the two
    // it names on the menu bar.
    menuBar->enableMenuEntry(id, enable);
    menuBar->enableMenu(id, enable);
  }
}

void wxZeruZarurereBars::checkSubMenuEntry(long menuId, long id, bool check) {
  if (toolBar != nullptr) toolBar->checkSubMenuEntry(menuId, id, check);
  if (menuBar != nullptr) menuBar->checkSubMenuEntry(menuId, id, check);
}

void wxZeruZarurereBars::enableSubMenuEntry(long menuId, long id, bool enable) {
  if (toolBar != nullptr) toolBar->enableSubMenuEntry(menuId, id, enable);
  if (menuBar != nullptr) menuBar->enableSubMenuEntry(menuId, id, enable);
}

void wxZeruZarurereBars::setMenuEvents(long id, const ox3::cOxMenuEntry& list) {
  // An empty list disables the entry on both bars, so a caller wanting the menu to stay open for
  // use must supply at least one item.
  const bool any = !list.items.empty();
  if (toolBar != nullptr) {
    toolBar->setMenuEvents(id, list);
    toolBar->enableMenuEntry(id, any);
  }
  if (menuBar != nullptr) {
    menuBar->setMenuEvents(id, list);
    menuBar->enableMenuEntry(id, any);
    // A sub-menu is no item of the bar: its head is enabled by itself.
    if (oxMenuBar::cMenu* menu = menuBar->findMenu(id); menu != nullptr && menu->item != nullptr)
      gtk_widget_set_sensitive(menu->item, any ? TRUE : FALSE);
  }
}

void wxZeruZarurereBars::checkToolBarButtonActivation() {
  if (toolBar != nullptr) toolBar->checkButtonActivation();
}

void wxZeruZarurereBars::enableKeyboardShortcuts(bool enable) {
  if (menuBar != nullptr) menuBar->enableKeyboardShortcuts(enable);
}

// ---------------------------------------------------------------- recent files, show options, plug-ins

void wxZeruZarurereBars::sidebarUpdatePreviouslyOpenedFiles() {
  using namespace ox3::oxMenuEntry;
  ox3::cOxMenuEntry list;
  if (viewerConfiguration.recentFiles.empty()) {
    // The placeholder keeps the list non-empty, so setMenuEvents leaves the menu itself enabled.
    list.items.emplace_back(idFirstRecentFile, plain_item, "No Recent Files", false, false, 0);
  } else {
    // The counter also advances over empty names, so an id minus idFirstRecentFile is the index in
    // recentFiles. For "a", "", "b" the ids are idFirstRecentFile + 0 and + 2. If all names are
    // empty, the list stays empty and the menu is disabled.
    long k = 0;
    for (const std::string& name : viewerConfiguration.recentFiles) {
      if (!name.empty()) list.items.emplace_back(idFirstRecentFile + k, plain_item, name, false, true, 0);
      ++k;
    }
  }
  setMenuEvents(idRecentFilesMenu, list);
}

namespace {

// The ids the GUI show options hide or show, in the order they are applied.
template <typename Bar>
void wxZeruZarurereBarsShowItems(Bar& bar, const wxZeruZarurereConfiguration& c) {
  // The options are read at the moment of the call, so a changed option shows only after another
  // call. One option may govern several ids, as showNewPlotPageButton does, and the close-pages
  // menu is inverted: it appears only when the notebook has no tabs.
  const std::pair<long, bool> items[] = {
      {bar_close_pages_menu, !c.useNotebookWithTabs},
      {bar_exit, c.showExitButton},
      {bar_attach, c.showAttachButton},
      {bar_floating, c.showDetachButton},
      {bar_message_logger, c.enableCommandLogger},
      {bar_text_editor, c.enableTextEditor},
      {bar_next_view_port, c.showViewPortButtons},
      {bar_previous_view_port, c.showViewPortButtons},
      {bar_new_page_menu, c.showNewPlotPageButton},
      {bar_new_page_unused, c.showNewPlotPageButton},
      {bar_new_connected_analog_plots, c.showNewPlotPageButton},
      {bar_browser_setup, c.showBrowserParameterization},
      {bar_change_shown_page_menu, c.showChangeShownPageButton},
      {bar_split_page_vertically, c.showSplitPageButtons},
      {bar_split_page_horizontally, c.showSplitPageButtons},
      {bar_execute_command_file, c.showExecuteCommandFileButton},
  };
  for (const auto& [id, shown] : items) bar.showItem(id, shown);
}

}  // namespace

void wxZeruZarurereBars::showOrHideOnToolBar() {
  if (toolBar == nullptr || !sidebarSettings().checkGuiUsesToolbar()) return;
  wxZeruZarurereBarsShowItems(*toolBar, viewerConfiguration);
  sidebarUpdatePreviouslyOpenedFiles();
}

void wxZeruZarurereBars::showOrHideOnMenuBar() {
  if (menuBar == nullptr) return;
  wxZeruZarurereBarsShowItems(*menuBar, viewerConfiguration);
  sidebarUpdatePreviouslyOpenedFiles();
}

void wxZeruZarurereBars::showOrHideTools() {
  showOrHideOnToolBar();
  showOrHideOnMenuBar();
}

// Registers the plug-ins from index to the end of the list. Ids come from incrementing
// menuIdCounter, and 0 means not yet registered. With the counter at 100, no Extensions menu, and
// plug-ins of one and two entries, the menu gets 101, the single entry 102, the second plug-in's
// sub-menu 103 and its entries 104 and 105. A repeated call adds nothing for them.
void wxZeruZarurereBars::newPluginRegistered(unsigned index) {
  if (menuBar == nullptr) return;
  if (index == 0 && extensionsMenuId == 0) {
    extensionsMenuId = ++menuIdCounter;
    menuBar->pushMenu("Extensions", extensionsMenuId);
  }
  auto& plugins = viewerConfiguration.plugins;
  for (size_t p = index; p < plugins.size(); ++p) {
    wxZeruZarurerePluginConfiguration& plugin = plugins[p];
    if (plugin.mMenuCommandId != 0) continue;
    // A single entry goes in without a sub-menu of its own, and mMenuCommandId stays 0 on this
    // path. The check above therefore cannot recognize such a plug-in, and the entry's own id has
    // to tell.
    if (plugin.mMenuEntries.size() == 1) {
      // A single entry of an earlier registration keeps its item.
      if (plugin.mMenuEntries.front().mCommandId != 0) continue;
      plugin.mMenuEntries.front().mCommandId = ++menuIdCounter;
      menuBar->pushMenuEntry(nullptr, plugin.mMenuEntries.front().mLabel, std::string(), menuIdCounter);
      continue;
    }
    // A plug-in without entries also gets here and receives an empty sub-menu. The entries are
    // pushed right after their sub-menu because the calls do not name it.
    plugin.mMenuCommandId = ++menuIdCounter;
    menuBar->pushSubMenuId(0, plugin.mName, menuIdCounter);
    for (auto& entry : plugin.mMenuEntries) {
      entry.mCommandId = ++menuIdCounter;
      menuBar->pushSubMenuEntry(nullptr, entry.mLabel, std::string(), menuIdCounter);
    }
  }
  menuBar->redrawRequired(true, false);
}

// Only the menu item goes. Ids stored in the plug-in configuration remain, and newPluginRegistered
// skips a plug-in whose id is not 0.
void wxZeruZarurereBars::pluginUnregistered(unsigned itemId) {
  if (menuBar != nullptr) menuBar->removeMenuItem(extensionsMenuId, long(itemId));
}

// ---------------------------------------------------------------- configuration

void wxZeruZarurereBars::sidebarConfigurationChanged() {
  if (viewerConfiguration.rebuildBarsPending) {
    // Has to come first, since the later steps act on the tool bar that exists afterwards.
    placeToolBar();
    // A tool bar made afresh starts with its page tools off, whatever
    // pages are open.
    if (sideBar != nullptr) {
      enableOrDisableBrowserButton(sideBar->checkWidgetIsShown());
      updateSidebarNotebookButton();
    }
  }
  if (sideBar != nullptr) {
    int width = 0, height = 0;
    sideBar->getWidgetSize(width, height);
    const long long wanted = viewerConfiguration.sideBarWidth;
    // A configured width of 0 or less means no wish. With 300 configured and 240 on screen, the
    // side bar is resized to 300 and flagged, so a later pass leaves it alone while the flag
    // stands. fitSideBarToPages then also respects the 300, unless it equals the last fitted
    // width.
    if (!sideBar->getFlagResizedByUser() && wanted > 0 && wanted != width) {
      sideBar->resizeWidget(int(wanted), height);
      sideBar->setFlagResizedByUser(true, int(wanted), height);
    }
    sideBar->configurationChanged();
  }
  sidebarUpdatePreviouslyOpenedFiles();
  if (menuBar != nullptr) {
    showOrHideOnMenuBar();
    setMenuShortcuts();
    menuBar->enableKeyboardShortcuts(true);
  }
}

void wxZeruZarurereBars::widgetParentsChanged() {
  if (toolBar != nullptr) {
    if (toolBar->checkParentWidgetCorresponds()) {
      sidebarConfigurationChanged();
    } else {
      // Under a different parent the fixed height and the forced direction are lifted, leaving the
      // sizer free to arrange the buttons.
      toolBar->flagFixedHeight = false;
      toolBar->sizer().flagForceHorizontal = false;
      toolBar->sizer().flagForceVertical = false;
    }
  }
  if (sideBar != nullptr) sideBar->layoutBook();
}

// ---------------------------------------------------------------- side-bar pages

void wxZeruZarurereBars::raiseSideBar() {
  // The order of calls sets the stacking: notebooks at the bottom, the status bar on top. A
  // permanent tool bar is raised before the side bar and lies below it; any other is raised after
  // it and lies above.
  for (wxZeruZarurereViewerNotebook* book : {reducedNotebook, nativeNotebook})
    if (book != nullptr) book->boxSizerVirtualLowerWidget();
  const bool permanentToolBar = sidebarSettings().checkGuiToolbarIsPermanent();
  if (toolBar != nullptr && permanentToolBar) toolBar->raiseWidget();
  if (sideBar != nullptr) sideBar->raiseSideBar();
  if (toolBar != nullptr && !permanentToolBar) toolBar->raiseWidget();
  if (statusBar != nullptr) statusBar->raiseStatusBar();
}

void wxZeruZarurereBars::showSidebarPage(gtkOxWidget* page) {
  if (sideBar == nullptr || page == nullptr) return;
  // The page must be current and visible before the fit, because sideBarGridShortfall returns 0
  // for a grid that is not shown.
  sideBar->switchToPage(page);
  sideBar->showHiddenWidget(true);
  fitSideBarToPages();
}

namespace {

// How much wider a shown grid must be to show all its columns: its row
// header, its cells and room for its vertical scroll bar.
int sideBarGridShortfall(wxTreeGridImpl* grid) {
  if (grid == nullptr || !grid->checkWidgetIsShown()) return 0;
  int width = 0, height = 0;
  grid->getWidgetSize(width, height);
  const int scrollBar = grid->getRoot().getSystemMetric(oxSystemSettings::metric_ver_scroll_bar_width);
  // Negative when there is room to spare. With a row header of 40, cells of 260, a scroll bar of
  // 16 and a grid width of 280, the result is 40 + 260 + 16 + 2 - 280 = 38.
  return grid->rowHeaderWidth + static_cast<int>(grid->getWidthOfAllActiveCells()) + scrollBar + 2 - width;
}

}  // namespace

void wxZeruZarurereBars::fitSideBarToPages() {
  if (sideBar == nullptr) return;
  int width = 0, height = 0, kept = 0, keptHeight = 0;
  sideBar->getWidgetSize(width, height);
  // The flag is set by this method's own fits too, so the kept width is compared with the last
  // fitted one. After a fit to 318, a kept width of 350 came from elsewhere and is left alone.
  if (sideBar->getFlagResizedByUser(kept, keptHeight) && kept != fittedSideBarWidth) return;
  int shortfall = 0;
  if (pageParametersPage != nullptr) shortfall = sideBarGridShortfall(pageParametersPage->grid);
  if (measurementsPage != nullptr)
    shortfall = std::max(shortfall, sideBarGridShortfall(measurementsPage->cursorTable()));
  int parentWidth = 0, parentHeight = 0;
  sideBar->getParentWidgetSize(parentWidth, parentHeight);
  // Growth is capped at a share of the parent width. A side bar of 280 lacking 38 wants 318, but
  // gets 300 if that is the cap. With a cap of 250 nothing happens, as this method never narrows
  // the side bar.
  const int wanted = std::min(width + shortfall, parentWidth / wxSidebarWidget::largestWidthShareDivisor);
  if (shortfall <= 0 || wanted <= width) return;
  sideBar->setFlagResizedByUser(true, wanted, height);
  // Stored before the action goes out, so a fit started while the owner handles it recognizes the
  // width as its own. The width is only recorded here; no resize call is made.
  fittedSideBarWidth = wanted;
  sendForward(zeruZarurereActionNumber::act_tool_bar_resized);
}

// This and the next three do nothing until both the side bar and their page exist.
void wxZeruZarurereBars::showLayout() { showSidebarPage(pageLayoutPage); }
void wxZeruZarurereBars::showPageParameters() { showSidebarPage(pageParametersPage); }
void wxZeruZarurereBars::showMeasurements() { showSidebarPage(measurementsPage); }
void wxZeruZarurereBars::showBrowser() { showSidebarPage(browserPage); }

bool wxZeruZarurereBars::checkIfMeasurementsAreShown() const {
  return sideBar != nullptr && measurementsPage != nullptr && sideBar->checkIsCurrentPage(measurementsPage);
}
