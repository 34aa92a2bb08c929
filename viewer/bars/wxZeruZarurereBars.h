#ifndef OX_VIEWER_BARS_WXZERUZARUREREBARS_H
#define OX_VIEWER_BARS_WXZERUZARUREREBARS_H

#include <string>
#include <utility>
#include <vector>

#include "gui/framework/cOxMenuEntry.h"
#include "gui/panels/wxSidebarWidgetConfiguration.h"
#include "viewer/bars/wxPlotPageLayout.h"
#include "viewer/bars/wxZeruZarurerePageParameters.h"
#include "viewer/bars/wxZeruZarurereBarsIds.h"
#include "viewer/bars/wxZeruZarurereSidebarPageRelay.h"
#include "viewer/bars/zeruZarurereBarsToolBar.h"
#include "viewer/browser/wxZeruZarurereBrowserWidget.h"
#include "viewer/measurements/wxWaveMeasurementsImpl.h"
#include "viewer/shell/wxZeruZarurereClipBoard.h"
#include "viewer/shell/wxZeruZarurereNotebookType.h"

class gtkApplicationRoot;
class gtkOxWidget;
class gtkOxMenuBar;
class wxSidebarWidget;
class wxCustomStatusBarImpl;
class wxZeruZarurereConfiguration;
class wxZeruZarurereWidgetVirtual;
class wxCurveDescriptionBase;
class wxZeruZarurereAction;
namespace ox3 {
class cOxLogger;
class cOxMenuEntry;
}  // namespace ox3

// The look of the viewer's window around its plot pages: tool bar, menu
// bar, side bar with its pages, status bar and the notebooks. The top
// widget derives from it, creates those widgets and writes their
// addresses here; the bars keep their entries in step and turn picks of
// tools, menu entries and side-bar buttons into viewer actions, every one
// queued as a command (flagQueueAsCommand) so picks run in order.
//
// No widget is owned: each is a child of the top widget or of the side bar
// and goes with the widget tree. Every operation tests the widget it uses
// for null, so any subset of widgets may be missing. Both bars carry the
// same event ids; an id a bar lacks is ignored by that bar.
//
// The browser and measurement pages call back through two relays that pass
// every call to the top widget unchanged. GUI thread only; no locks.
class wxZeruZarurereBars : public wxSidebarWidgetVirtual {
 public:
  // Ids shared by the tool bar, the menu bar and the side-bar menus.
  static constexpr long idRecentFilesMenu = zeruZarurereBarsId::bar_recent_files_menu;
  static constexpr long idFirstRecentFile = zeruZarurereBarsId::bar_first_recent_file;
  static constexpr long idNewPageMenu = zeruZarurereBarsId::bar_new_page_menu;
  static constexpr long idClosePagesMenu = zeruZarurereBarsId::bar_close_pages_menu;
  static constexpr long idChangeShownPageMenu = zeruZarurereBarsId::bar_change_shown_page_menu;
  static constexpr long idComplexRepresentationMenu = zeruZarurereBarsId::bar_complex_representation_menu;
  static constexpr long idFirstPluginEntry = zeruZarurereBarsId::bar_first_plugin_entry;
  // The export pop-up of the plot windows and its entries.
  static constexpr long idExportMenu = zeruZarurereBarsId::bar_export_menu;
  static constexpr long idExportJpg = zeruZarurereBarsId::bar_export_jpg;
  static constexpr long idExportPng = zeruZarurereBarsId::bar_export_png;
  static constexpr long idExportTif = zeruZarurereBarsId::bar_export_tif;
  static constexpr long idExportBmp = zeruZarurereBarsId::bar_export_bmp;
  static constexpr long idExportSvg = zeruZarurereBarsId::bar_export_svg;
  static constexpr long idExportData = zeruZarurereBarsId::bar_export_data;

  wxZeruZarurereBars(gtkOxWidget* parent, wxZeruZarurereConfiguration& configuration,
                     wxZeruZarurereWidgetVirtual& callback, ox3::cOxLogger& logger);
  wxZeruZarurereBars(const wxZeruZarurereBars&) = delete;
  wxZeruZarurereBars& operator=(const wxZeruZarurereBars&) = delete;

  wxZeruZarurereConfiguration& viewerConfiguration;
  wxZeruZarurereWidgetVirtual& callback;
  ox3::cOxLogger& barsLogger;
  gtkOxWidget* parentWidget;
  zeruZarurereClipBoard::cMenuActivationFlags menuFlags;

  wxSidebarWidget* sideBar = nullptr;
  wxCustomStatusBarImpl* statusBar = nullptr;
  wxPlotPageLayout* pageLayoutPage = nullptr;
  wxZeruZarurerePageParameters* pageParametersPage = nullptr;
  wxWaveMeasurementsImpl* measurementsPage = nullptr;
  wxZeruZarurereBrowserWidget* browserPage = nullptr;
  zeruZarurereBars::wxToolBar* toolBar = nullptr;
  zeruZarurereBars::wxToolBarIndicator* toolBarIndicator = nullptr;
  gtkOxMenuBar* menuBar = nullptr;
  gtkOxWidget* notebookFrame = nullptr;
  wxZeruZarurereViewerNotebook* reducedNotebook = nullptr;
  wxZeruZarurereViewerNotebook* nativeNotebook = nullptr;

  int currentPageIndex = -1;
  bool gridShown = false;
  bool measurementsEnabled = false;
  bool pageParametersEnabled = false;
  bool pageLayoutEnabled = false;
  // The width the side bar was given to show its pages whole; 0 before.
  int fittedSideBarWidth = 0;
  // Only grows: ids of removed plug-ins are not handed out again.
  int menuIdCounter = zeruZarurereBarsId::bar_plugin_ids_base;
  // 0 while the "Extensions" menu does not exist.
  int extensionsMenuId = 0;

  // The call-backs handed to the browser and measurement pages.
  zeruZarurereBars::wxSidebarPageRelay<wxZeruZarurereBrowserVirtual> browserCallBack;
  zeruZarurereBars::wxSidebarPageRelay<wxZeruZarurereMeasurementsVirtual> measurementsCallBack;

  // The side-bar and tool-bar settings of the configuration.
  wxSidebarWidgetConfiguration& sidebarSettings();

  // --- notebooks: the given one becomes the frame's only managed widget ---
  void setNativeNotebook(wxZeruZarurereViewerNotebook* notebook);
  void setReducedNotebook(wxZeruZarurereViewerNotebook* notebook);
  // Forget the pointer; the notebook object itself stays with its owner.
  void removeReducedNotebook() { reducedNotebook = nullptr; }
  void removeNativeNotebook() { nativeNotebook = nullptr; }
  gtkApplicationRoot* applicationRootPtr() const;
  // Untouched outputs without a notebook; the native one's answer stands.
  void getNotebookPositionAndSize(int& x, int& y, int& w, int& h) const;
  bool checkCurrentDrawAreaType(zeruZarurereWidgetVirtual::window_type kind) const;
  void setNotebookBusy(bool busy);
  void highlightCurveInAllWindows(wxCurveDescriptionBase& curve, bool highlight);
  // The measurement page forgets its plot, the notebooks close their pages.
  void applicationCloses();
  // Registers no drop format for the widget.
  void registerAsDropTarget(gtkOxWidget*) {}
  // A drop at (x, y) of the top widget goes to the notebook under it, in
  // the notebook's coordinates; false outside it unless anywhere is set.
  bool handleDropToNotebook(int x, int y, const std::string& format, const char* data, unsigned length,
                            bool anywhere);

  // --- entries, on both bars at once ---
  void checkMenuEntry(long id, bool check);
  void uncheckMenuEntries(long id);
  void showMenuEntry(long id, bool show);
  void enableMenuEntry(long id, bool enable);
  void checkSubMenuEntry(long menuId, long id, bool check);
  void enableSubMenuEntry(long menuId, long id, bool enable);
  // Replaces the pop-up or sub-menu; it is enabled while it has an entry.
  void setMenuEvents(long id, const ox3::cOxMenuEntry& list);
  void checkToolBarButtonActivation();
  void enableKeyboardShortcuts(bool enable);

  // --- contents of the bars ---
  // Builds the eight menus, applies the show options, clears menuFlags
  // and turns the keyboard shortcuts on; nothing without a menu bar.
  void addMenuToMenubar();
  // The twenty menu shortcuts taken from the current key bindings.
  void setMenuShortcuts();
  // Stores the bar, lays it out in one row and names it "Toolbar".
  void setToolbarPtr(zeruZarurereBars::wxToolBar* bar);
  void setToolbarIndicator(zeruZarurereBars::wxToolBarIndicator* indicator);
  // The tools, the show options and cleared menuFlags.
  void addToolsToToolbar();
  // Plug-ins from list position index on get "Extensions" entries.
  void newPluginRegistered(unsigned index);
  void pluginUnregistered(unsigned itemId);
  // "Recently Opened": ids idFirstRecentFile + list position, empty names
  // skipped.
  void sidebarUpdatePreviouslyOpenedFiles();
  // The GUI show options on both bars, then the recent files.
  void showOrHideTools();

  // --- entry states (wxZeruZarurereBarsMenuState.cpp) ---
  // The viewer clipboard takes the paste state of the system clipboard;
  // "Paste Curves" follows it for the current page kind.
  void updatePasteMenuEntry();
  // Copies the page's record into menuFlags (the same record stays) and
  // updates every entry from it.
  int updateSidebarGridMenu(const zeruZarurereClipBoard::cMenuActivationFlags& flags);
  // Enabled, checked and shown state of every entry and side-bar page from
  // menuFlags; the side-bar page buttons' result, 0 without a side bar.
  int updateSidebarGridMenu();
  // "Change Shown Page" and "Close Pages" from the notebooks' pages.
  void updateSidebarNotebookButton();
  // The current page's entry of "Change Shown Page" is checked and
  // disabled; a negative index marks none.
  void currentNotebookPageChanged(int index);
  // The tools and entries that show side-bar pages: disabled while their
  // page is showing. Returns 0.
  int enableOrDisableBrowserButton(bool sideBarShown);
  int enableOrDisableBrowserButton();

  // --- export and annotation menus (wxZeruZarurereBarsMenus.cpp) ---
  // The plot windows' export pop-up: "Export Data" (idExportData) only.
  static void createExportMenu(ox3::cOxMenuEntry& menu);
  // The image export dialog takes its type from the file name: no filters.
  static void createExportFileExtensionList(
      std::vector<std::pair<std::string, std::vector<std::string>>>& list);
  // Appends the four annotation entries; the flag is not used.
  static void createAnnotationMenu(ox3::cOxMenuEntry& menu, bool forToolBar);
  // A bar's annotation pop-up or sub-menu, built afresh.
  template <typename Bar>
  static void createAnnotationMenu(Bar& bar, bool forToolBar) {
    ox3::cOxMenuEntry entry;
    createAnnotationMenu(entry, forToolBar);
    bar.setMenuEvents(zeruZarurereBarsId::bar_annotation_menu, entry);
  }
  // The active annotation mode is checked; the mode ids are disabled.
  void updateAnnotationMenu(const zeruZarurereClipBoard::cMenuActivationFlags& flags);

  // --- picks: every id of the bars and their ranges; false for others ---
  bool handleCommandEventEmittedFromSidebar(long id);

  // --- configuration ---
  // With rebuildBarsPending the tool bar is placed again and the page
  // tools follow the side bar and the open pages; then the side bar's
  // width and settings, the recent files and the menu bar's options.
  void sidebarConfigurationChanged();
  void widgetParentsChanged();
  // Places the tool bar by the tool-bar style; part of the above while
  // rebuildBarsPending is set.
  void placeToolBar();

  // --- side-bar pages ---
  void raiseSideBar();
  // Widens the side bar until the shown grid of Page Parameters or
  // Measurements shows its names and values whole, up to half the
  // window; a width the user gave stays.
  void fitSideBarToPages();
  void showLayout();
  void showPageParameters();
  void showMeasurements();
  void showBrowser();
  bool checkIfMeasurementsAreShown() const;

  // --- wxSidebarWidgetVirtual ---
  void sidebarWidgetVirtualIndicatorEntered() override;
  void sidebarWidgetVirtualIndicatorMoved() override;
  void sidebarWidgetVirtualIndicatorClicked() override;
  void sidebarWidgetVirtualIndicatorClicked(unsigned page) override;
  // Forwards act_tool_bar_resized; a changed width is stored and saved
  // (call-back act_save_configuration_later).
  void sidebarWidgetVirtualResized() override;
  void sidebarWidgetVirtualResizing() override;
  // A side bar the host holds stays; the top widget gets
  // act_close_host_sidebar.
  void sidebarWidgetVirtualCloseButtonHit() override;
  void sidebarWidgetVirtualPermanentButtonHit() override;
  // Permanent styles move the side bar into the top widget, the others
  // into the notebook area; forwards act_set_min_sizes.
  void sidebarWidgetVirtualStyleChanged() override;
  void sidebarWidgetVirtualTemporaryButtonHit() override;
  // The side-bar page buttons follow the side bar's current page.
  void sidebarWidgetVirtualPageChanged() override;
  void sidebarWidgetVirtualSidebarShown(bool shown) override;
  // False while the pointer rests on the tool-bar indicator.
  bool sidebarWidgetVirtualCheckSidebarCanBeClosed() override;
  // Text, HTML, file names and the external curve list become call-back
  // act_drop_without_plotting (the bytes, then the format); the internal
  // curve list is refused.
  bool sidebarWidgetVirtualOnDrop(int x, int y, const std::string& format, const char* data,
                                  unsigned length) override;

 private:
  void showSidebarPage(gtkOxWidget* page);
  void placeNotebook(wxZeruZarurereViewerNotebook* notebook);
  void showOrHideOnToolBar();
  void showOrHideOnMenuBar();
  void addMenuImpl(gtkOxMenuBar& bar);
  void addToolsImpl(zeruZarurereBars::wxToolBar& bar);
  void sendForward(unsigned number);
  void sendCallBack(unsigned number);

  // --- the steps of the entry-state update (wxZeruZarurereBarsMenuState.cpp) ---
  // Zoom entries with a plot, the cursor tool and annotation menu with
  // annotations; the export entries always off.
  void enableZoomAndAnnotationTools(bool plot, bool annotate);
  // The side-bar pages' enabled flags; the pages follow the current page.
  void enableSidebarPages(bool measurements, bool pageParameters, bool pageLayout);
  // Layout, split, maximize, view-port and annotation entries on both bars.
  void enablePageAndViewEntries(bool layout);

  // --- the steps of a pick (wxZeruZarurereBarsCommands.cpp); a step that
  // answers is false for an id it does not know ---
  // Ids whose actions read the page's state or that do work of their own.
  bool pickWithOwnStep(long id, wxZeruZarurereAction& forward);
  // Grid lines, fixed actions, annotation modes and menu heads.
  bool pickFromTables(long id, wxZeruZarurereAction& forward, wxZeruZarurereAction& back);
  void pickGridLine(size_t line, wxZeruZarurereAction& forward);
  // Shown pages, plug-in entries, recent files, new pages and complex
  // representations, from the highest range down.
  bool pickFromRanges(long id, wxZeruZarurereAction& forward);
  // An id no plug-in entry carries leaves the action empty.
  void pickPluginEntry(long id, wxZeruZarurereAction& forward);
  // Each action with a number is queued as a command: forward, then back.
  void sendPickedActions(wxZeruZarurereAction& forward, wxZeruZarurereAction& back);
};

#endif  // OX_VIEWER_BARS_WXZERUZARUREREBARS_H
