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
#include "viewer/configuration/wxZeruZarurereConfiguration.h"
#include "viewer/measurements/wxWaveMeasurementsImpl.h"
#include "viewer/shell/wxZeruZarurereNotebook.h"

namespace {

// What a page kind allows, before the page's own flags narrow it.
struct wxZeruZarurereBarsKindSwitches {
  bool plot = false;
  bool annotate = false;
  bool layout = false;
  bool scroll = false;
  bool logX = false;
  bool complex = false;
  bool spreadsheet = false;
};

// The record's two trailing flags that start true: the page allows a
// logarithmic x axis, and it shows complex curves.
bool wxZeruZarurereBarsLogXPossible(const zeruZarurereClipBoard::cMenuActivationFlags& f) { return f.flagExtra1; }
bool wxZeruZarurereBarsComplexPresent(const zeruZarurereClipBoard::cMenuActivationFlags& f) { return f.flagExtra2; }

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
      s = {true, true, false, false, logX, complex, false};
      break;
    case zeruZarurereWidgetVirtual::plot3d:
      s = {true, false, false, true, false, false, false};
      break;
    default: break;
  }
  if (f.flagNoCurves) s.logX = false;
  return s;
}

// A menu or sub-menu of the menu bar: its items and its head.
void wxZeruZarurereBarsEnableMenuHead(gtkOxMenuBar& bar, long id, bool enable) {
  bar.enableMenu(id, enable);
  if (oxMenuBar::cMenu* menu = bar.findMenu(id); menu != nullptr && menu->item != nullptr)
    gtk_widget_set_sensitive(menu->item, enable ? TRUE : FALSE);
}

// An entry of a sub-menu filled at run time (setMenuEvents) is known to
// its menu only, not among the bar's items by id.
void wxZeruZarurereBarsEnableRunTimeEntry(gtkOxMenuBar& bar, long menuId, long id, bool enable) {
  oxMenuBar::cMenu* menu = bar.findMenu(menuId);
  if (menu == nullptr) return;
  for (auto& [entryId, entry] : menu->items)
    if (entryId == id && entry.item != nullptr) gtk_widget_set_sensitive(entry.item, enable ? TRUE : FALSE);
}

}  // namespace

void wxZeruZarurereBars::updatePasteMenuEntry() {
  wxZeruZarurereViewerNotebook* book = reducedNotebook != nullptr ? reducedNotebook : nativeNotebook;
  if (menuBar == nullptr || book == nullptr) return;
  viewerConfiguration.setFlagPastePossible(book->getRoot().getClipboard());
  menuBar->enableMenuEntry(13430, viewerConfiguration.getFlagPastePossible(menuFlags.windowType));
}

int wxZeruZarurereBars::updateSidebarGridMenu(const zeruZarurereClipBoard::cMenuActivationFlags& flags) {
  if (&flags != &menuFlags) menuFlags = flags;
  return updateSidebarGridMenu();
}

int wxZeruZarurereBars::updateSidebarGridMenu() {
  const zeruZarurereClipBoard::cMenuActivationFlags& f = menuFlags;
  const bool paste = viewerConfiguration.getFlagPastePossible(f.windowType);
  const wxZeruZarurereBarsKindSwitches s = wxZeruZarurereBarsSwitchesOf(f);
  if (f.windowType == 0) viewerConfiguration.clearMenuActivationFlags();

  for (long id : {13410, 13411, 13412, 13413, 13414}) enableMenuEntry(id, s.plot);
  for (long id : {13417, 13500}) enableMenuEntry(id, s.annotate);
  if (s.annotate) {
    enableMenuEntry(13509, f.flagSecondYAxis);
    if (menuBar != nullptr) wxZeruZarurereBarsEnableRunTimeEntry(*menuBar, 13500, 13509, f.flagSecondYAxis);
  }
  // Only the plot windows' own button bars carry the export entries.
  for (long id : {idExportMenu, idExportJpg, idExportPng, idExportTif, idExportBmp, idExportSvg,
                  idExportData})
    enableMenuEntry(id, false);

  measurementsEnabled = s.annotate;
  pageParametersEnabled = s.plot || s.spreadsheet;
  pageLayoutEnabled = s.layout;
  if (sideBar != nullptr) {
    if (pageLayoutPage != nullptr) sideBar->enableManagedWidget(pageLayoutPage, pageLayoutEnabled);
    if (pageParametersPage != nullptr) sideBar->enableManagedWidget(pageParametersPage, pageParametersEnabled);
    if (measurementsPage != nullptr) sideBar->enableManagedWidget(measurementsPage, measurementsEnabled);
  }
  if (pageLayoutPage != nullptr) pageLayoutPage->updateLayoutMenu();
  if (pageParametersPage != nullptr) pageParametersPage->updateProperties(false);
  if (measurementsPage != nullptr && !measurementsEnabled) measurementsPage->clear();
  fitSideBarToPages();

  enableMenuEntry(13409, s.layout);
  enableMenuEntry(13407, f.flagSplitVerticallyPossible);
  enableMenuEntry(13408, f.flagSplitHorizontallyPossible);
  enableMenuEntry(13423, f.flagMaximizePossible);
  enableMenuEntry(13424, f.flagPlotMaximized);
  enableMenuEntry(13416, f.flagPreviousViewPort);
  enableMenuEntry(13415, f.flagNextViewPort);
  updateAnnotationMenu(f);
  enableMenuEntry(13511, f.numberOfAnnotations != 0);
  enableMenuEntry(13510, f.numberOfPendingAnnotations != 0);

  if (menuBar != nullptr) {
    gtkOxMenuBar& bar = *menuBar;
    bar.enableMenuEntry(13479, viewerConfiguration.sideBarGridMenuFlag);
    bar.enableMenuEntry(13428, f.flagCutPossible);
    bar.enableMenuEntry(13429, f.flagCopyPossible);
    bar.enableMenuEntry(13431, f.flagRemovePossible);
    bar.enableMenuEntry(13430, paste);
    bar.enableMenuEntry(13432, !f.flagNoCurves);
    bar.enableMenuEntry(13433, f.flagUndoPossible);
    bar.enableMenuEntry(13434, f.flagRedoPossible);
    bar.enableMenuEntry(13440, f.flagClosePlotPossible);
    bar.enableMenuEntry(13442, f.flagCloseOtherPlotsPossible);
    bar.checkMenuEntry(13446, f.flagLegendShown);
    bar.enableMenuEntry(13446, f.flagLegendCanBeToggled);
    if (oxMenuBar::cMenu* annotations = bar.findMenu(13500); annotations != nullptr && annotations->item != nullptr)
      gtk_widget_set_sensitive(annotations->item, s.annotate ? TRUE : FALSE);
    bar.enableMenuEntry(13470, s.annotate);
    bar.checkMenuEntry(13470, f.flagCursorMode);
    bar.enableMenuEntry(13463, f.flagAutoScrollPossible);
    bar.checkMenuEntry(13463, f.flagAutoScroll);
    bar.enableMenuEntry(13471, f.flagRulersShown);
    bar.enableMenuEntry(13443, s.logX);
    bar.checkMenuEntry(13443, f.flagLogarithmicXAxis);
    bar.enableMenuEntry(13435, f.flagConnectPossible);
    bar.checkMenuEntry(13435, f.flagPlotsConnected);
    bar.enableMenuEntry(13441, f.flagMaximizePossible);
    bar.checkMenuEntry(13441, f.flagPlotMaximized);
    wxZeruZarurereBarsEnableMenuHead(bar, 10005, s.spreadsheet);
    bar.checkMenuEntry(13458, f.flagSplitComplexCurves);
    bar.checkMenuEntry(13460, f.flagInvertRowsAndColumns);
    bar.checkMenuEntry(13461, f.flagInterpolateMissingValues);
    bar.checkMenuEntry(13462, f.flagRepeatValuesInExpander);
    if (!f.flagRepeatValuesPossible)
      bar.enableMenuEntry(13462, false);
    else if (f.windowType == 3)
      bar.enableMenuEntry(13462, true);

    gridShown = false;
    if (s.plot && f.gridLines.size() >= 9) {
      gridShown = std::any_of(f.gridLines.begin(), f.gridLines.begin() + 9, [](bool line) { return line; });
      wxZeruZarurereBarsEnableMenuHead(bar, 13447, true);
      bar.checkMenuEntry(13478, gridShown);
      for (long k = 0; k < 9; ++k) bar.checkMenuEntry(13448 + k, f.gridLines[size_t(k)]);
      for (long id : {13450, 13453, 13456}) bar.enableMenuEntry(id, f.flagSecondYAxis);
    } else {
      wxZeruZarurereBarsEnableMenuHead(bar, 13447, false);
    }

    bar.enableMenuEntry(13457, s.plot);
    bar.checkMenuEntry(13457, viewerConfiguration.checkXAxisUnit);
    bar.enableMenuEntry(13459, s.spreadsheet);
    bar.checkMenuEntry(13459, viewerConfiguration.checkXAxisUnitInSpreadsheet);
    for (long id : {13464, 13465, 13466, 13467}) bar.enableMenuEntry(id, s.scroll);
    bar.enableMenuEntry(13436, s.plot || s.spreadsheet);
    wxZeruZarurereBarsEnableMenuHead(bar, idComplexRepresentationMenu, s.complex);
    if (s.complex) {
      bar.uncheckMenuEntries(idComplexRepresentationMenu);
      using zeruZarurereConfiguration::complexRepresentations;
      for (unsigned i = 0; i < 8; ++i) {
        if (complexRepresentations[i].conversion != f.complexConversion) continue;
        bar.checkMenuEntryInMenu(idComplexRepresentationMenu, i, true);
        break;
      }
    }
  }
  if (sideBar == nullptr) return 0;
  return enableOrDisableBrowserButton(sideBar->checkWidgetIsShown());
}

int wxZeruZarurereBars::enableOrDisableBrowserButton() {
  if (sideBar == nullptr) return 0;
  return enableOrDisableBrowserButton(sideBar->checkWidgetIsShown());
}

int wxZeruZarurereBars::enableOrDisableBrowserButton(bool sideBarShown) {
  const bool sideBarEnabled = sideBar != nullptr && sidebarSettings().checkGuiSidebarEnabled();
  auto showing = [&](gtkOxWidget* page) {
    return sideBarShown && page->checkParentWidgetCorresponds() && sideBar->checkIsCurrentPage(page);
  };
  if (sideBarEnabled) {
    if (browserPage != nullptr && browserPage->checkParentWidgetCorresponds()) {
      showMenuEntry(13418, true);
      const bool e = !(sideBarShown && sideBar->checkIsCurrentPage(browserPage));
      switch (viewerConfiguration.browserButtonState) {
        case 0:
          enableMenuEntry(13418, e);
          enableMenuEntry(13476, true);
          break;
        case 1:
          enableMenuEntry(13418, true);
          enableMenuEntry(13476, e);
          break;
        default:
          enableMenuEntry(13418, true);
          enableMenuEntry(13476, true);
          break;
      }
    } else if (browserPage != nullptr) {
      enableMenuEntry(13418, true);
      enableMenuEntry(13476, true);
    }
    if (measurementsPage != nullptr) enableMenuEntry(13468, measurementsEnabled && !showing(measurementsPage));
    if (pageParametersPage != nullptr)
      enableMenuEntry(13436, pageParametersEnabled && !showing(pageParametersPage));
    if (pageLayoutPage != nullptr) enableMenuEntry(13409, pageLayoutEnabled && !showing(pageLayoutPage));
  }
  if (browserPage == nullptr || !sideBarEnabled) {
    showMenuEntry(13418, false);
    enableMenuEntry(13476, false);
  }
  return 0;
}

void wxZeruZarurereBars::updateSidebarNotebookButton() {
  currentPageIndex = -1;
  ox3::cOxMenuEntry list;
  for (wxZeruZarurereViewerNotebook* book : {reducedNotebook, nativeNotebook}) {
    if (book == nullptr) continue;
    book->setListOfNoteBookPages(unsigned(idChangeShownPageMenu + 1), list);
    book->getCurrentNotebookPageIndex(currentPageIndex);
  }
  const size_t pages = list.items.size();
  enableMenuEntry(idClosePagesMenu, pages > 0);
  enableMenuEntry(13437, pages > 0);
  enableMenuEntry(13438, pages > 0);
  enableMenuEntry(13439, pages > 1);
  // A single page has nothing to change to.
  if (pages == 1) list.items.clear();
  setMenuEvents(idChangeShownPageMenu, list);
}

void wxZeruZarurereBars::currentNotebookPageChanged(int index) {
  if (index == currentPageIndex) return;
  if (currentPageIndex >= 0) {
    const long entry = idChangeShownPageMenu + 1 + currentPageIndex;
    enableSubMenuEntry(idChangeShownPageMenu, entry, true);
    checkSubMenuEntry(idChangeShownPageMenu, entry, false);
    currentPageIndex = -1;
  }
  if (index < 0) return;
  const long entry = idChangeShownPageMenu + 1 + index;
  enableSubMenuEntry(idChangeShownPageMenu, entry, false);
  checkSubMenuEntry(idChangeShownPageMenu, entry, true);
  currentPageIndex = index;
}

void wxZeruZarurereBars::sidebarWidgetVirtualPageChanged() {
  if (sideBar != nullptr) enableOrDisableBrowserButton(sideBar->checkWidgetIsShown());
  fitSideBarToPages();
}
