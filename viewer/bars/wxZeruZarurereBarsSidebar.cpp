// The bars as the side bar's call-back: what the user does with the side
// bar moves it, tells the top widget and keeps the page buttons in step.
#include "gui/framework/cOxClipboardDataObject.h"
#include "gui/panels/wxSidebarWidget.h"
#include "viewer/bars/wxZeruZarurereBars.h"
#include "viewer/bars/wxZeruZarurereBarsActionNumbers.h"
#include "viewer/bars/zeruZarurereBarsToolBar.h"
#include "viewer/commands/wxZeruZarurereActionNumbers.h"
#include "viewer/configuration/wxZeruZarurereConfiguration.h"
#include "viewer/shell/wxZeruZarurereNotebook.h"

using namespace zeruZarurereActionNumber;
using zeruZarurereBarsAction::act_close_host_sidebar;

namespace {

// The external curve-list format; the instance's internal one is refused.
const char* const wxZeruZarurereBarsExternalCurveListFormat = "marnel/didIvovXml";

}  // namespace

// Entering the indicator makes the same call as clicking it, but with false where the click
// handlers pass true.
void wxZeruZarurereBars::sidebarWidgetVirtualIndicatorEntered() {
  if (sideBar != nullptr) sideBar->showHiddenWidget(false);
}

void wxZeruZarurereBars::sidebarWidgetVirtualIndicatorMoved() {
  if (sideBar == nullptr) return;
  sideBar->indicatorMoved();
  // Raised after each move, so that the side bar does not end up below its neighbours at the new
  // position.
  raiseSideBar();
}

void wxZeruZarurereBars::sidebarWidgetVirtualIndicatorClicked() {
  if (sideBar != nullptr) sideBar->showHiddenWidget(true);
}

void wxZeruZarurereBars::sidebarWidgetVirtualIndicatorClicked(unsigned page) {
  if (sideBar == nullptr) return;
  // The page is switched before the side bar is shown, so it comes up with the requested page and
  // not with the previous one.
  sideBar->switchToPage(page);
  sideBar->showHiddenWidget(true);
}

void wxZeruZarurereBars::sidebarWidgetVirtualResized() {
  // Sent before the null check, so the receiver hears of the resize even when no side bar is set.
  sendForward(act_tool_bar_resized);
  if (sideBar == nullptr) return;
  int width = 0, height = 0;
  sideBar->getWidgetSize(width, height);
  // Only the width is stored. With 300 stored, a resize that leaves the width at 300 and changes
  // just the height returns here, without marking the configuration as changed or asking for a
  // save.
  if (width == viewerConfiguration.sideBarWidth) return;
  viewerConfiguration.sideBarWidth = width;
  viewerConfiguration.setFlagConfigChanged(true);
  sendCallBack(act_save_configuration_later);
}

void wxZeruZarurereBars::sidebarWidgetVirtualResizing() {
  // While the drag goes on the layout follows only if the configuration asks for it. Otherwise the
  // next notice is the act_tool_bar_resized sent by sidebarWidgetVirtualResized.
  if (viewerConfiguration.adjustLayoutWhileResizingSidebar()) sendForward(act_tool_bar_shown);
}

void wxZeruZarurereBars::sidebarWidgetVirtualCloseButtonHit() {
  if (sideBar == nullptr) return;
  // In the permanent host style the side bar is not closed here: the request goes to the
  // call-back. In the other styles the side bar handles its own close button.
  if (sidebarSettings().sidebarStyle == sidebarWidgetConfiguration::sidebar_permanent_host) {
    sendCallBack(act_close_host_sidebar);
  } else {
    sideBar->closeButtonHit();
  }
  // Asks the side bar for its state after the close instead of assuming that it is hidden, so the
  // browser button matches whatever the close led to.
  enableOrDisableBrowserButton(sideBar->checkWidgetIsShown());
  raiseSideBar();
}

void wxZeruZarurereBars::sidebarWidgetVirtualPermanentButtonHit() {
  if (sideBar == nullptr) return;
  sideBar->permanentButtonHit();
  raiseSideBar();
}

void wxZeruZarurereBars::sidebarWidgetVirtualTemporaryButtonHit() {
  if (sideBar == nullptr) return;
  sideBar->temporaryButtonHit();
  raiseSideBar();
}

void wxZeruZarurereBars::sidebarWidgetVirtualStyleChanged() {
  // A permanent side bar lives in the top widget's window. A temporary one
  // stays there too: the top widget's layout places it over the notebook
  // area in its own coordinates.
  if (sideBar != nullptr && sidebarSettings().checkGuiUsePermanentSidebar()) {
    // Reparented only when the parent really differs, so a repeated style change does not move the
    // widget again.
    if (parentWidget != nullptr && sideBar->getParentWidgetPtr() != parentWidget) sideBar->reparentWidget(parentWidget);
    sideBar->showWidget();
  }
  // Sent for every style change, with or without a side bar, and after any reparenting, so the
  // minimum sizes are worked out for the new arrangement.
  sendForward(act_set_min_sizes);
  if (sideBar != nullptr) enableOrDisableBrowserButton(sideBar->checkWidgetIsShown());
  raiseSideBar();
}

void wxZeruZarurereBars::sidebarWidgetVirtualSidebarShown(bool shown) {
  enableOrDisableBrowserButton(shown);
  sendCallBack(act_raise_sidebar);
  if (sideBar == nullptr) return;
  // The indicator can be dragged only while the side bar is hidden.
  sideBar->setFlagIndicatorCanBeDragged(!shown);
  raiseSideBar();
}

bool wxZeruZarurereBars::sidebarWidgetVirtualCheckSidebarCanBeClosed() {
  // Closing is refused in one case: a tool bar indicator exists and the mouse is over it. Without
  // an indicator the answer is true.
  return toolBarIndicator == nullptr || !toolBarIndicator->checkMouseIsOverWidget();
}

// Returns true once the data has been passed on, whatever the receiver makes of it. An unlisted
// format or null data returns false, and no action is sent.
bool wxZeruZarurereBars::sidebarWidgetVirtualOnDrop(int, int, const std::string& format, const char* data,
                                                    unsigned length) {
  const bool taken = cOxClipboardDataObject::checkIsStringFormat(format) ||
                     cOxClipboardDataObject::checkIsHtmlFormat(format) ||
                     cOxClipboardDataObject::checkIsFileNameFormat(format) ||
                     format == wxZeruZarurereBarsExternalCurveListFormat;
  if (!taken || data == nullptr) return false;
  wxZeruZarurereAction dropped(false, act_drop_without_plotting);
  // Built from pointer and length, so the data needs no terminating zero and may contain zero
  // bytes. The receiver finds the data first and the format name second; keep this order.
  dropped.stringArguments.emplace_back(data, length);
  dropped.stringArguments.push_back(format);
  callback.zeruZarurereVirtualCallBackAction(dropped);
  return true;
}
