#ifndef OX_VIEWER_SHELL_WXZERUZARUREREBARS_H
#define OX_VIEWER_SHELL_WXZERUZARUREREBARS_H

#include <string>

#include "gui/panels/wxSidebarWidgetConfiguration.h"
#include "viewer/shell/wxZeruZarurereNotebookType.h"

class gtkOxWidget;
class gtkOxMenuBar;
class wxSidebarWidget;
class wxCustomStatusBarImpl;
class wxZeruZarurereConfiguration;
class wxZeruZarurereWidgetVirtual;
namespace ox3 {
class cOxLogger;
}

// The viewer's bars and side-bar pages as the top widget sees them: one
// pointer per widget it creates (null while that widget does not exist)
// and the operations the shell calls on them. Menus and tools are empty
// and the browser, measurement, page-parameter and page-layout pages are
// plain panels until their own widgets take these places.
//
// Every widget pointed at is a child of the top widget or of the side bar
// and goes with the widget tree; the bars delete nothing. GUI thread only.
class wxZeruZarurereBars : public wxSidebarWidgetVirtual {
 public:
  wxZeruZarurereBars(gtkOxWidget* parent, wxZeruZarurereConfiguration& configuration,
                     wxZeruZarurereWidgetVirtual& callback, ox3::cOxLogger& logger);
  wxZeruZarurereBars(const wxZeruZarurereBars&) = delete;
  wxZeruZarurereBars& operator=(const wxZeruZarurereBars&) = delete;

  gtkOxWidget* parentWidget;
  wxZeruZarurereConfiguration& viewerConfiguration;
  wxZeruZarurereWidgetVirtual& callback;
  ox3::cOxLogger& barsLogger;

  wxSidebarWidget* sideBar = nullptr;
  wxCustomStatusBarImpl* statusBar = nullptr;
  gtkOxWidget* pageLayout = nullptr;
  gtkOxWidget* pageParameters = nullptr;
  gtkOxWidget* measurements = nullptr;
  gtkOxWidget* browser = nullptr;
  gtkOxWidget* toolBar = nullptr;
  gtkOxWidget* toolBarIndicator = nullptr;
  gtkOxMenuBar* menuBar = nullptr;
  gtkOxWidget* notebookFrame = nullptr;
  wxZeruZarurereViewerNotebook* reducedNotebook = nullptr;
  wxZeruZarurereViewerNotebook* nativeNotebook = nullptr;

  // The side-bar and tool-bar settings of the configuration.
  wxSidebarWidgetConfiguration& sidebarSettings();

  // --- notebooks: placed into the frame's one-cell sizer ---
  void setNativeNotebook(wxZeruZarurereViewerNotebook* notebook);
  void setReducedNotebook(wxZeruZarurereViewerNotebook* notebook);
  // Forget the other pointer; the one notebook object stays.
  void removeReducedNotebook() { reducedNotebook = nullptr; }
  void removeNativeNotebook() { nativeNotebook = nullptr; }
  void setNotebookBusy(bool busy);

  // --- side bar ---
  void showBrowser();
  void showMeasurements();
  void showLayout();
  void raiseSideBar();
  void sidebarConfigurationChanged();
  // The measurement page forgets its plot, the notebooks close their pages.
  void applicationCloses();

  // --- what the menus and tools would show; nothing to update yet ---
  void addMenuToMenubar() {}
  void addToolsToToolbar() {}
  void registerAsDropTarget(gtkOxWidget*) {}
  void updatePasteMenuEntry() {}
  void showOrHideTools() {}
  void checkToolBarButtonActivation() {}
  void sidebarUpdatePreviouslyOpenedFiles() {}
  void handleCommandEventEmittedFromSidebar(long) {}

  // --- wxSidebarWidgetVirtual ---
  void sidebarWidgetVirtualIndicatorEntered() override {}
  void sidebarWidgetVirtualIndicatorMoved() override {}
  void sidebarWidgetVirtualIndicatorClicked() override {}
  void sidebarWidgetVirtualIndicatorClicked(unsigned) override {}
  void sidebarWidgetVirtualResized() override;
  void sidebarWidgetVirtualResizing() override;
  void sidebarWidgetVirtualCloseButtonHit() override {}
  void sidebarWidgetVirtualPermanentButtonHit() override {}
  void sidebarWidgetVirtualStyleChanged() override;
  void sidebarWidgetVirtualTemporaryButtonHit() override {}
  void sidebarWidgetVirtualPageChanged() override {}
  void sidebarWidgetVirtualSidebarShown(bool) override {}

 private:
  void showSidebarPage(gtkOxWidget* page);
  void placeNotebook(wxZeruZarurereViewerNotebook* notebook);
};

#endif  // OX_VIEWER_SHELL_WXZERUZARUREREBARS_H
