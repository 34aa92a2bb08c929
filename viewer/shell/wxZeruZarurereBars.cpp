/*
 * Forwards the shell's calls to the side bar and the notebooks, and the side bar's resize and
 * style events to the owner as numbered actions. A call whose widget does not exist does nothing,
 * so the shell may call in any phase of building the window. Both notebook pointers may name one
 * object, which the calls to both take into account.
 */
#include "viewer/shell/wxZeruZarurereBars.h"

#include "gui/framework/cOxBoxSizer.h"
#include "gui/panels/wxSidebarWidget.h"
#include "viewer/configuration/wxZeruZarurereConfiguration.h"
#include "viewer/shell/wxZeruZarurereNotebook.h"

wxZeruZarurereBars::wxZeruZarurereBars(gtkOxWidget* parent, wxZeruZarurereConfiguration& configuration,
                                       wxZeruZarurereWidgetVirtual& owner, ox3::cOxLogger& logger)
    : parentWidget(parent), viewerConfiguration(configuration), callback(owner), barsLogger(logger) {}

wxSidebarWidgetConfiguration& wxZeruZarurereBars::sidebarSettings() { return viewerConfiguration.sideBarSettings; }

void wxZeruZarurereBars::placeNotebook(wxZeruZarurereViewerNotebook* notebook) {
  if (notebook == nullptr || notebookFrame == nullptr) return;
  if (cOxBoxSizer* sizer = notebookFrame->getBoxSizer()) {
    // Detached first, so that a notebook already in the sizer, for instance one set as native and
    // then as reduced, is not managed twice.
    sizer->detachWidget(notebook);
    sizer->addManagedWidget(notebook);
  }
  notebookFrame->generateLayout();
}

void wxZeruZarurereBars::setNativeNotebook(wxZeruZarurereViewerNotebook* notebook) {
  // The pointer is stored even when it is null; placeNotebook then leaves the frame alone.
  nativeNotebook = notebook;
  placeNotebook(notebook);
}

void wxZeruZarurereBars::setReducedNotebook(wxZeruZarurereViewerNotebook* notebook) {
  reducedNotebook = notebook;
  placeNotebook(notebook);
}

void wxZeruZarurereBars::setNotebookBusy(bool busy) {
  if (nativeNotebook != nullptr) nativeNotebook->setBusy(busy);
  // One notebook under both pointers gets the call once.
  if (reducedNotebook != nullptr && reducedNotebook != nativeNotebook) reducedNotebook->setBusy(busy);
}

void wxZeruZarurereBars::showSidebarPage(gtkOxWidget* page) {
  if (sideBar == nullptr || page == nullptr) return;
  sideBar->switchToPage(page);
  // A side bar that is not permanent may be hidden, and switching its page alone would not bring
  // it into view.
  if (!sidebarSettings().checkGuiUsePermanentSidebar()) sideBar->showHiddenWidget(true);
}

void wxZeruZarurereBars::showBrowser() { showSidebarPage(browser); }
void wxZeruZarurereBars::showMeasurements() { showSidebarPage(measurements); }
void wxZeruZarurereBars::showLayout() { showSidebarPage(pageLayout); }

void wxZeruZarurereBars::raiseSideBar() {
  if (sideBar != nullptr) sideBar->raiseSideBar();
}

void wxZeruZarurereBars::sidebarConfigurationChanged() {
  if (sideBar != nullptr) sideBar->configurationChanged();
}

void wxZeruZarurereBars::applicationCloses() {
  if (nativeNotebook != nullptr) nativeNotebook->applicationCloses();
  if (reducedNotebook != nullptr && reducedNotebook != nativeNotebook) reducedNotebook->applicationCloses();
}

void wxZeruZarurereBars::sidebarWidgetVirtualResized() {
  // The action is a local object that ends with this call; a receiver that needs it later must
  // keep a copy.
  wxZeruZarurereAction resized(false, 138);
  callback.zeruZarurereVirtualForwardAction(resized);
}

void wxZeruZarurereBars::sidebarWidgetVirtualResizing() {
  wxZeruZarurereAction resizing(false, 139);
  callback.zeruZarurereVirtualForwardAction(resizing);
}

void wxZeruZarurereBars::sidebarWidgetVirtualStyleChanged() {
  wxZeruZarurereAction changed(false, 142);
  callback.zeruZarurereVirtualForwardAction(changed);
}
