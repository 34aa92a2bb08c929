// Entry states: what the current page allows decides which tools, menu
// entries and side-bar pages are enabled, checked and shown; the page menu
// follows the notebooks.
#include <gtk/gtk.h>

#include <algorithm>

#include "gui/backend/gtkApplicationRoot.h"
#include "gui/backend/gtkOxMenuBar.h"
#include "gui/panels/wxSidebarWidget.h"
#include "viewer/bars/wxZeruZarurereBars.h"
#include "viewer/bars/wxZeruZarurerePageParameters.h"
#include "viewer/bars/zeruZarurereBarsToolBar.h"
#include "viewer/commands/wxZeruZarurereActionNumbers.h"
#include "viewer/configuration/wxZeruZarurereConfiguration.h"
#include "viewer/measurements/wxWaveMeasurementsImpl.h"
#include "viewer/shell/wxZeruZarurereNotebook.h"

using namespace zeruZarurereBarsId;

// The top widget stores the browser's state action as the view it names.
static_assert(zeruZarurereConfiguration::browser_shows_filters - zeruZarurereConfiguration::browser_shows_curve_tree ==
                  int(zeruZarurereActionNumber::act_last_browser_button_state -
                      zeruZarurereActionNumber::act_first_browser_button_state),
              "one browser view per state action");

namespace {

// What a page kind allows, before the page's own flags narrow it.
struct wxZeruZarurereBarsKindSwitches {
  // wxZeruZarurereBarsSwitchesOf fills these fields by position. As all are bool, reordering them
  // or inserting one would still compile and silently shift the meaning of every case there. This
  // one rules the zoom tools, the grid sub-menu and the plots' x axis unit check.
  bool plot = false;
  // Rules the annotation menu, the cursor mode and the side bar's measurements page.
  bool annotate = false;
  // True for the two analog kinds only; rules the page layout entry and its side-bar page.
  bool layout = false;
  // The four scroll entries. Auto scroll does not depend on it but on the page's own
  // flagAutoScrollPossible.
  bool scroll = false;
  bool logX = false;
  bool complex = false;
  // Rules the head of the "Spreadsheet" menu and, together with plot, the page parameters.
  bool spreadsheet = false;
};

// The record's two trailing flags that start true: the page allows a
// logarithmic x axis, and it shows complex curves.
bool wxZeruZarurereBarsLogXPossible(const zeruZarurereClipBoard::cMenuActivationFlags& f) { return f.flagExtra1; }
bool wxZeruZarurereBarsComplexPresent(const zeruZarurereClipBoard::cMenuActivationFlags& f) { return f.flagExtra2; }

// The page kind gives the upper limit and the page's flags can only take away from it. An fft page
// with curves that allows a logarithmic axis but shows no complex curves gives plot, annotate,
// scroll and logX true, the rest false.
wxZeruZarurereBarsKindSwitches wxZeruZarurereBarsSwitchesOf(const zeruZarurereClipBoard::cMenuActivationFlags& f) {
  wxZeruZarurereBarsKindSwitches s;
  const bool logX = wxZeruZarurereBarsLogXPossible(f);
  const bool complex = wxZeruZarurereBarsComplexPresent(f);
  switch (f.windowType) {
    case zeruZarurereWidgetVirtual::analog:
    case zeruZarurereWidgetVirtual::analog_connected:
      s = {true, true, true, true, logX, complex, false};
      break;
    case zeruZarurereWidgetVirtual::spreadsheet:
      // logX is false here whatever the page's flag says, while complex still follows the page.
      s = {false, false, false, true, false, complex, true};
      break;
    case zeruZarurereWidgetVirtual::eye_diagram:
      s = {true, true, false, true, false, false, false};
      break;
    case zeruZarurereWidgetVirtual::fft:
    case zeruZarurereWidgetVirtual::analog_compare:
    case zeruZarurereWidgetVirtual::calculator:
    case zeruZarurereWidgetVirtual::plugin:
    case zeruZarurereWidgetVirtual::data_reduction:
      s = {true, true, false, true, logX, complex, false};
      break;
    case zeruZarurereWidgetVirtual::auto_correlation:
    case zeruZarurereWidgetVirtual::cross_correlation:
    case zeruZarurereWidgetVirtual::convolution:
      s = {true, true, false, true, false, complex, false};
      break;
    case zeruZarurereWidgetVirtual::psd:
      // The one plot kind without the scroll entries.
      s = {true, true, false, false, logX, complex, false};
      break;
    case zeruZarurereWidgetVirtual::plot3d:
      // The one plot kind that can be zoomed but not annotated.
      s = {true, false, false, true, false, false, false};
      break;
    // Kinds not listed, unclear among them, keep the initial values, so everything that hangs on
    // these switches is disabled.
    default: break;
  }
  // After the switch, so that it holds for every kind: a page without curves offers no logarithmic
  // axis, even if its own flag allows one.
  if (f.flagNoCurves) s.logX = false;
  return s;
}

// A menu or sub-menu of the menu bar: its items and its head.
void wxZeruZarurereBarsEnableMenuHead(gtkOxMenuBar& bar, long id, bool enable) {
  bar.enableMenu(id, enable);
  // The head is a widget of its own and is set apart from the items. A menu the bar does not know,
  // or one without a widget, is passed over.
  if (oxMenuBar::cMenu* menu = bar.findMenu(id); menu != nullptr && menu->item != nullptr)
    gtk_widget_set_sensitive(menu->item, enable ? TRUE : FALSE);
}

// An entry of a sub-menu filled at run time (setMenuEvents) is known to
// its menu only, not among the bar's items by id.
void wxZeruZarurereBarsEnableRunTimeEntry(gtkOxMenuBar& bar, long menuId, long id, bool enable) {
  oxMenuBar::cMenu* menu = bar.findMenu(menuId);
  if (menu == nullptr) return;
  // Goes through the whole menu without stopping at a hit; an id that is not in it changes
  // nothing.
  for (auto& [entryId, entry] : menu->items)
    if (entryId == id && entry.item != nullptr) gtk_widget_set_sensitive(entry.item, enable ? TRUE : FALSE);
}

// Enabling and checking are independent: an entry gets its check from the page even while it is
// disabled. The logarithmic axis entry can thus be checked and greyed at once.
void wxZeruZarurereBarsUpdateEditAndPlotEntries(gtkOxMenuBar& bar, const zeruZarurereClipBoard::cMenuActivationFlags& f,
                                                const wxZeruZarurereBarsKindSwitches& s, bool paste,
                                                const wxZeruZarurereConfiguration& configuration) {
  // Follows the configuration, not the page, so it is the same for every page kind.
  bar.enableMenuEntry(bar_execute_command_file, configuration.sideBarGridMenuFlag);
  bar.enableMenuEntry(bar_cut_selected_curves, f.flagCutPossible);
  bar.enableMenuEntry(bar_copy_selected_curves, f.flagCopyPossible);
  bar.enableMenuEntry(bar_remove_selected_curves, f.flagRemovePossible);
  bar.enableMenuEntry(bar_paste_curves, paste);
  bar.enableMenuEntry(bar_select_all_curves, !f.flagNoCurves);
  bar.enableMenuEntry(bar_undo, f.flagUndoPossible);
  bar.enableMenuEntry(bar_redo, f.flagRedoPossible);
  bar.enableMenuEntry(bar_close_current_plot, f.flagClosePlotPossible);
  bar.enableMenuEntry(bar_close_other_plots, f.flagCloseOtherPlotsPossible);
  bar.checkMenuEntry(bar_show_legend, f.flagLegendShown);
  bar.enableMenuEntry(bar_show_legend, f.flagLegendCanBeToggled);
  // Switches the head only and leaves the entries inside alone, because
  // enableZoomAndAnnotationTools has already set the second y axis label entry on its own
  // condition.
  if (oxMenuBar::cMenu* annotations = bar.findMenu(bar_annotation_menu);
      annotations != nullptr && annotations->item != nullptr)
    gtk_widget_set_sensitive(annotations->item, s.annotate ? TRUE : FALSE);
  bar.enableMenuEntry(bar_activate_cursor_mode, s.annotate);
  bar.checkMenuEntry(bar_activate_cursor_mode, f.flagCursorMode);
  bar.enableMenuEntry(bar_auto_scroll_mode, f.flagAutoScrollPossible);
  bar.checkMenuEntry(bar_auto_scroll_mode, f.flagAutoScroll);
  bar.enableMenuEntry(bar_remove_cursors, f.flagRulersShown);
  bar.enableMenuEntry(bar_logarithmic_x_axis, s.logX);
  bar.checkMenuEntry(bar_logarithmic_x_axis, f.flagLogarithmicXAxis);
  bar.enableMenuEntry(bar_connect_plots, f.flagConnectPossible);
  bar.checkMenuEntry(bar_connect_plots, f.flagPlotsConnected);
  bar.enableMenuEntry(bar_maximize_current_plot, f.flagMaximizePossible);
  bar.checkMenuEntry(bar_maximize_current_plot, f.flagPlotMaximized);
  // Has to come before the single entries of this menu are narrowed below, since it sets the
  // menu's items as a whole.
  wxZeruZarurereBarsEnableMenuHead(bar, bar_spreadsheet_menu, s.spreadsheet);
  bar.checkMenuEntry(bar_split_complex_curves, f.flagSplitComplexCurves);
  bar.checkMenuEntry(bar_invert_rows_and_columns, f.flagInvertRowsAndColumns);
  bar.checkMenuEntry(bar_interpolate_missing_values, f.flagInterpolateMissingValues);
  bar.checkMenuEntry(bar_repeat_values_in_expander, f.flagRepeatValuesInExpander);
  // Three outcomes: not possible disables the entry, possible on a spreadsheet enables it, and
  // possible on any other page leaves it as the menu head's call above has set it.
  if (!f.flagRepeatValuesPossible)
    bar.enableMenuEntry(bar_repeat_values_in_expander, false);
  else if (f.windowType == zeruZarurereWidgetVirtual::spreadsheet)
    bar.enableMenuEntry(bar_repeat_values_in_expander, true);
}

// The "Grid" sub-menu from the page's nine grid flags; whether any line
// shows. Without a plot or its flags the sub-menu is disabled and its
// checks stay.
bool wxZeruZarurereBarsUpdateGridMenu(gtkOxMenuBar& bar, const zeruZarurereClipBoard::cMenuActivationFlags& f,
                                      bool plot) {
  constexpr long gridLines = bar_last_grid_line - bar_first_grid_line + 1;
  // The size test also guards the iterator arithmetic and the indexing below, which assume nine
  // flags.
  if (!plot || f.gridLines.size() < size_t(gridLines)) {
    wxZeruZarurereBarsEnableMenuHead(bar, bar_grid_menu, false);
    return false;
  }
  // Looks at the first nine flags only, even if the page has more. One visible line is enough to
  // check "Show Grid".
  const bool shown = std::any_of(f.gridLines.begin(), f.gridLines.begin() + gridLines, [](bool line) { return line; });
  wxZeruZarurereBarsEnableMenuHead(bar, bar_grid_menu, true);
  bar.checkMenuEntry(bar_show_grid, shown);
  // Relies on the ids being in flag order: k = 0 is 13448, the zero line of x, and k = 8 is 13456,
  // the fine grid of the second y axis.
  for (long k = 0; k < gridLines; ++k) bar.checkMenuEntry(bar_first_grid_line + k, f.gridLines[size_t(k)]);
  // Must follow the call that enables the whole sub-menu, otherwise that call would undo it. A
  // page without a second y axis keeps the other six lines usable.
  for (long id : {bar_second_y_axis_zero_line, bar_coarse_second_y_axis_grid, bar_fine_second_y_axis_grid})
    bar.enableMenuEntry(id, f.flagSecondYAxis);
  return shown;
}

void wxZeruZarurereBarsUpdateAxisAndViewEntries(gtkOxMenuBar& bar, const zeruZarurereClipBoard::cMenuActivationFlags& f,
                                                const wxZeruZarurereBarsKindSwitches& s,
                                                const wxZeruZarurereConfiguration& configuration) {
  bar.enableMenuEntry(bar_check_x_axis_unit_in_plots, s.plot);
  // The two unit checks mirror settings of the configuration, one for plots and one for
  // spreadsheets, and so do not change from page to page.
  bar.checkMenuEntry(bar_check_x_axis_unit_in_plots, configuration.checkXAxisUnit);
  bar.enableMenuEntry(bar_check_x_axis_unit_in_spreadsheets, s.spreadsheet);
  bar.checkMenuEntry(bar_check_x_axis_unit_in_spreadsheets, configuration.checkXAxisUnitInSpreadsheet);
  for (long id : {bar_scroll_up, bar_scroll_down, bar_scroll_left, bar_scroll_right}) bar.enableMenuEntry(id, s.scroll);
  // Not the final word: if the side bar has a parameters page, enableOrDisableBrowserButton
  // disables this entry again while that page is in front.
  bar.enableMenuEntry(bar_show_page_parameters, s.plot || s.spreadsheet);
  wxZeruZarurereBarsEnableMenuHead(bar, bar_complex_representation_menu, s.complex);
  if (!s.complex) return;
  // At most one choice may be checked, so all are cleared before the loop. A page whose conversion
  // is not among the eight offered ends with none checked.
  bar.uncheckMenuEntries(bar_complex_representation_menu);
  using zeruZarurereConfiguration::complexRepresentations;
  for (unsigned i = 0; i < unsigned(bar_offered_complex_representations); ++i) {
    if (complexRepresentations[i].conversion != f.complexConversion) continue;
    // Takes the position in the menu, not the id; it equals the index in complexRepresentations
    // because both have the same order.
    bar.checkMenuEntryInMenu(bar_complex_representation_menu, i, true);
    break;
  }
}

}  // namespace

// Refreshes the paste entry alone, for clipboard changes that leave the page's other states as
// they are. The reduced notebook is preferred, and without any notebook there is no root to get
// the clipboard from.
void wxZeruZarurereBars::updatePasteMenuEntry() {
  wxZeruZarurereViewerNotebook* book = reducedNotebook != nullptr ? reducedNotebook : nativeNotebook;
  if (menuBar == nullptr || book == nullptr) return;
  // The stored answer is brought up to date first; the next line then asks it for the current
  // page's kind.
  viewerConfiguration.setFlagPastePossible(book->getRoot().getClipboard());
  menuBar->enableMenuEntry(bar_paste_curves, viewerConfiguration.getFlagPastePossible(menuFlags.windowType));
}

int wxZeruZarurereBars::updateSidebarGridMenu(const zeruZarurereClipBoard::cMenuActivationFlags& flags) {
  // Keeps the record so that later refreshes without an argument work from it. The address test
  // skips the assignment when the caller passes menuFlags itself.
  if (&flags != &menuFlags) menuFlags = flags;
  return updateSidebarGridMenu();
}

// The central refresh. It first sets what the page allows and ends with
// enableOrDisableBrowserButton, which takes back entries whose side-bar page is already in front.
// In the other order those entries would be enabled again.
int wxZeruZarurereBars::updateSidebarGridMenu() {
  const zeruZarurereClipBoard::cMenuActivationFlags& f = menuFlags;
  const bool paste = viewerConfiguration.getFlagPastePossible(f.windowType);
  const wxZeruZarurereBarsKindSwitches s = wxZeruZarurereBarsSwitchesOf(f);
  if (f.windowType == zeruZarurereWidgetVirtual::unclear) viewerConfiguration.clearMenuActivationFlags();
  enableZoomAndAnnotationTools(s.plot, s.annotate);
  enableSidebarPages(s.annotate, s.plot || s.spreadsheet, s.layout);
  enablePageAndViewEntries(s.layout);
  if (menuBar != nullptr) {
    wxZeruZarurereBarsUpdateEditAndPlotEntries(*menuBar, f, s, paste, viewerConfiguration);
    // Without a menu bar gridShown keeps its last value.
    gridShown = wxZeruZarurereBarsUpdateGridMenu(*menuBar, f, s.plot);
    wxZeruZarurereBarsUpdateAxisAndViewEntries(*menuBar, f, s, viewerConfiguration);
  }
  // The result is 0 on both paths, so it tells a caller nothing about the states.
  if (sideBar == nullptr) return 0;
  return enableOrDisableBrowserButton(sideBar->checkWidgetIsShown());
}

void wxZeruZarurereBars::enableZoomAndAnnotationTools(bool plot, bool annotate) {
  const zeruZarurereClipBoard::cMenuActivationFlags& f = menuFlags;
  for (long id : {bar_zoom_in, bar_zoom_out, bar_zoom_x, bar_zoom_y, bar_unzoom}) enableMenuEntry(id, plot);
  for (long id : {bar_cursor_mode_tool, bar_annotation_menu}) enableMenuEntry(id, annotate);
  // On a page without annotations the label entry keeps its old state, which does not show because
  // the head of its menu is disabled.
  if (annotate) {
    enableMenuEntry(bar_edit_second_y_axis_label, f.flagSecondYAxis);
    if (menuBar != nullptr)
      wxZeruZarurereBarsEnableRunTimeEntry(*menuBar, bar_annotation_menu, bar_edit_second_y_axis_label,
                                           f.flagSecondYAxis);
  }
  // Only the plot windows' own button bars carry the export entries.
  for (long id : {idExportMenu, idExportJpg, idExportPng, idExportTif, idExportBmp, idExportSvg, idExportData})
    enableMenuEntry(id, false);
}

void wxZeruZarurereBars::enableSidebarPages(bool measurements, bool pageParameters, bool pageLayout) {
  // Kept because enableOrDisableBrowserButton needs them later, when the side bar changes but the
  // page does not.
  measurementsEnabled = measurements;
  pageParametersEnabled = pageParameters;
  pageLayoutEnabled = pageLayout;
  if (sideBar != nullptr) {
    if (pageLayoutPage != nullptr) sideBar->enableManagedWidget(pageLayoutPage, pageLayoutEnabled);
    if (pageParametersPage != nullptr) sideBar->enableManagedWidget(pageParametersPage, pageParametersEnabled);
    if (measurementsPage != nullptr) sideBar->enableManagedWidget(measurementsPage, measurementsEnabled);
  }
  // Outside the test for the side bar: a page that exists is brought up to date even if no side
  // bar holds it.
  if (pageLayoutPage != nullptr) pageLayoutPage->updateLayoutMenu();
  if (pageParametersPage != nullptr) pageParametersPage->updateProperties(false);
  // Measurements are dropped as soon as the current page cannot have any; going from one plot that
  // can be annotated to another keeps them.
  if (measurementsPage != nullptr && !measurementsEnabled) measurementsPage->clear();
  fitSideBarToPages();
}

// The split, maximize and view port entries use the page's own flags; only the layout entry
// depends on the page kind.
void wxZeruZarurereBars::enablePageAndViewEntries(bool layout) {
  const zeruZarurereClipBoard::cMenuActivationFlags& f = menuFlags;
  enableMenuEntry(bar_page_layout, layout);
  enableMenuEntry(bar_split_page_vertically, f.flagSplitVerticallyPossible);
  enableMenuEntry(bar_split_page_horizontally, f.flagSplitHorizontallyPossible);
  enableMenuEntry(bar_maximize_plot, f.flagMaximizePossible);
  // Restoring is offered exactly while a plot is maximized, by the same flag that checks "Maximize
  // Current Plot".
  enableMenuEntry(bar_minimize_plot, f.flagPlotMaximized);
  enableMenuEntry(bar_previous_view_port, f.flagPreviousViewPort);
  enableMenuEntry(bar_next_view_port, f.flagNextViewPort);
  updateAnnotationMenu(f);
  // Removing needs any annotation, making permanent needs a pending one, so a page with permanent
  // annotations only offers just the removal.
  enableMenuEntry(bar_remove_annotations, f.numberOfAnnotations != 0);
  enableMenuEntry(bar_make_annotations_permanent, f.numberOfPendingAnnotations != 0);
}

int wxZeruZarurereBars::enableOrDisableBrowserButton() {
  if (sideBar == nullptr) return 0;
  return enableOrDisableBrowserButton(sideBar->checkWidgetIsShown());
}

// An entry that opens a side-bar page is disabled while that page is in front. For the browser
// page, which has two entries, browserButtonState tells which of them is meant.
int wxZeruZarurereBars::enableOrDisableBrowserButton(bool sideBarShown) {
  const bool sideBarEnabled = sideBar != nullptr && sidebarSettings().checkGuiSidebarEnabled();
  // Uses sideBar without a test, so it may be called only where sideBarEnabled holds. A page
  // counts as showing if the bar is visible and the page is both attached and the current one.
  auto showing = [&](gtkOxWidget* page) {
    return sideBarShown && page->checkParentWidgetCorresponds() && sideBar->checkIsCurrentPage(page);
  };
  if (sideBarEnabled) {
    if (browserPage != nullptr && browserPage->checkParentWidgetCorresponds()) {
      showMenuEntry(bar_browser, true);
      // False only while the browser page is in front. With the curve tree showing, bar_browser is
      // then disabled and bar_browser_setup stays enabled; with the setup showing it is the other
      // way round.
      const bool e = !(sideBarShown && sideBar->checkIsCurrentPage(browserPage));
      switch (viewerConfiguration.browserButtonState) {
        case zeruZarurereConfiguration::browser_shows_curve_tree:
          enableMenuEntry(bar_browser, e);
          enableMenuEntry(bar_browser_setup, true);
          break;
        case zeruZarurereConfiguration::browser_shows_setup:
          enableMenuEntry(bar_browser, true);
          enableMenuEntry(bar_browser_setup, e);
          break;
        // In any other browser state neither entry stands for what is shown, so both stay
        // available.
        default:
          enableMenuEntry(bar_browser, true);
          enableMenuEntry(bar_browser_setup, true);
          break;
      }
    } else if (browserPage != nullptr) {
      enableMenuEntry(bar_browser, true);
      enableMenuEntry(bar_browser_setup, true);
    }
    // Needs both conditions: measurementsEnabled true with the page in front gives false, and so
    // does a page kind without measurements whatever the side bar shows.
    if (measurementsPage != nullptr)
      enableMenuEntry(bar_show_measurement_window, measurementsEnabled && !showing(measurementsPage));
    if (pageParametersPage != nullptr)
      enableMenuEntry(bar_show_page_parameters, pageParametersEnabled && !showing(pageParametersPage));
    if (pageLayoutPage != nullptr) enableMenuEntry(bar_page_layout, pageLayoutEnabled && !showing(pageLayoutPage));
  }
  // Also reached with a side bar that is switched off in the configuration. The measurement,
  // parameters and layout entries then keep the states the page gave them.
  if (browserPage == nullptr || !sideBarEnabled) {
    showMenuEntry(bar_browser, false);
    enableMenuEntry(bar_browser_setup, false);
  }
  return 0;
}

void wxZeruZarurereBars::updateSidebarNotebookButton() {
  // Reset first, so that it stays -1, meaning no current page, if no notebook supplies an index.
  currentPageIndex = -1;
  ox3::cOxMenuEntry list;
  for (wxZeruZarurereViewerNotebook* book : {reducedNotebook, nativeNotebook}) {
    if (book == nullptr) continue;
    book->setListOfNoteBookPages(unsigned(idChangeShownPageMenu + 1), list);
    book->getCurrentNotebookPageIndex(currentPageIndex);
  }
  // Counted before the list is cleared for a single page. One page enables closing it and closing
  // all, but not closing the others, and leaves the list empty; three pages enable all of them and
  // list three.
  const size_t pages = list.items.size();
  enableMenuEntry(idClosePagesMenu, pages > 0);
  enableMenuEntry(bar_close_current_page, pages > 0);
  enableMenuEntry(bar_close_all_pages, pages > 0);
  enableMenuEntry(bar_close_all_other_pages, pages > 1);
  // A single page has nothing to change to.
  if (pages == 1) list.items.clear();
  setMenuEvents(idChangeShownPageMenu, list);
}

// Moves the mark in the page list without rebuilding it. From page 0 to page 2, the entry at
// idChangeShownPageMenu + 1 is enabled and unchecked, and the one at + 3 is disabled and checked.
void wxZeruZarurereBars::currentNotebookPageChanged(int index) {
  if (index == currentPageIndex) return;
  if (currentPageIndex >= 0) {
    const long entry = idChangeShownPageMenu + 1 + currentPageIndex;
    enableSubMenuEntry(idChangeShownPageMenu, entry, true);
    checkSubMenuEntry(idChangeShownPageMenu, entry, false);
    // Set before the return below, so that a negative index leaves no page marked as current.
    currentPageIndex = -1;
  }
  if (index < 0) return;
  const long entry = idChangeShownPageMenu + 1 + index;
  enableSubMenuEntry(idChangeShownPageMenu, entry, false);
  checkSubMenuEntry(idChangeShownPageMenu, entry, true);
  currentPageIndex = index;
}

// The page in front decides which entries are disabled, so they are worked out again at each
// change, and the side bar is fitted to its pages afterwards.
void wxZeruZarurereBars::sidebarWidgetVirtualPageChanged() {
  if (sideBar != nullptr) enableOrDisableBrowserButton(sideBar->checkWidgetIsShown());
  fitSideBarToPages();
}
