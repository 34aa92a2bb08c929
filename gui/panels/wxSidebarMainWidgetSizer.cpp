#include "gui/panels/wxSidebarMainWidgetSizer.h"

#include "gui/panels/wxSidebarWidget.h"

namespace {

void place(cOxBoxSizerVirtual* widget, int x, int y, int w, int h) {
  widget->boxSizerVirtualResizeWidget(x, y, w, h);
  widget->boxSizerVirtualShowWidget();
}

}  // namespace

void wxSidebarMainWidgetSizer::layout(int width, int height, cOxBoxSizerVirtual* menuBar,
                                      cOxBoxSizerVirtual* toolBar, wxSidebarWidget* sideBar,
                                      cOxBoxSizerVirtual* mainWidget, cOxBoxSizerVirtual* indicatorCompanion,
                                      cOxBoxSizerVirtual* underToolBar) {
  const int sx = horizontalSpacing < 3 * width ? horizontalSpacing : 0;
  const int sy = verticalSpacing < 3 * height ? verticalSpacing : 0;
  const int fw = width - leftBorder - rightBorder;
  int y = topBorder;
  int rh = height - topBorder - bottomBorder;
  int aw = fw - 2 * sx;

  if (menuBar != nullptr) {
    if (sidebarSettings.showMenuBar)
      menuBar->boxSizerVirtualShowWidget();
    else
      menuBar->boxSizerVirtualHideWidget();
    if (menuBar->boxSizerVirtualCheckWidgetIsVisibleToSizer()) {
      int mw, mh;
      menuBar->boxSizerVirtualGetWidgetMinimumSize(mw, mh);
      menuBar->boxSizerVirtualResizeWidget(leftBorder, y, fw, mh);
      y += sy + mh;
      rh -= sy + mh;
    }
  }

  int x0 = sx + leftBorder;
  rh -= 2 * sy;
  int y0 = y + sy;
  if (toolBar != nullptr) {
    int tw, th;
    toolBar->boxSizerVirtualGetWidgetMinimumSize(tw, th);
    switch (sidebarSettings.toolbarStyle) {
      case 2:
        if (menuBar == nullptr) y += sy;
        place(toolBar, x0, y, aw, th);
        y0 = y + sy + th;
        rh -= sy + th;
        break;
      case 3:
        y0 = y + sy;
        place(toolBar, 0, y0, tw, rh);
        x0 += sx + tw;
        aw -= sx + tw;
        break;
      case 4:
        y0 = y + sy;
        place(toolBar, aw - tw, y0, tw, rh);
        aw -= sx + tw;
        break;
      default:
        toolBar->boxSizerVirtualHideWidget();
        y0 = y + sy;
        break;
    }
  }

  if (underToolBar != nullptr) {
    int uw, uh;
    underToolBar->boxSizerVirtualGetWidgetMinimumSize(uw, uh);
    place(underToolBar, x0, y0, aw, uh);
    y0 += sy + uh;
    rh -= sy + uh;
  }

  if (sideBar != nullptr) {
    sideBar->availableSpaceChanged(x0, y0, aw, rh, true);
    int sw = 0, sh = 0;
    if (!sideBar->getFlagResizedByUser(sw, sh)) sideBar->getWidgetOptimumSize(sw, sh, int(aw * 0.4), rh);
    const unsigned style = sidebarSettings.sidebarStyle;
    const bool left = sidebarSettings.checkGuiSidebarIsOnTheLeft();
    if (sidebarSettings.checkGuiUsePermanentSidebar()) {
      if (style == 4) {
        sideBar->resizeWidget(x0, y0, sw, rh);
        x0 += sx + sw;
        aw -= sx + sw;
      } else if (style == 7) {
        sideBar->resizeWidget(x0, y0 + rh - sh, aw, sh);
        rh -= sy + sh;
      } else {
        sideBar->resizeWidget(x0 + aw - sw, y0, sw, rh);
        aw -= sx + sw;
      }
      if (indicatorCompanion != nullptr) indicatorCompanion->boxSizerVirtualHideWidget();
    } else if (style == 2 || style == 3) {
      int pw = 1, ph = 1;
      sideBar->getParentWidgetSize(pw, ph);
      sideBar->availableSpaceChanged(0, 0, pw, ph, false);
      sideBar->resizeWidget(left ? 0 : fw - 2 * sx - sw, 0, sw, sh);
      if (indicatorCompanion != nullptr) {
        int iw, ih;
        sideBar->getSidebarIndicatorSize(iw, ih);
        if (left) {
          place(indicatorCompanion, x0, y0, iw, rh);
          x0 += sx + iw;
        } else {
          place(indicatorCompanion, x0 + aw - iw, y0, iw, rh);
        }
        aw -= sx + iw;
      }
    } else {
      sideBar->availableSpaceChanged(0, 0, sw, sh, false);
      sideBar->resizeWidget(left ? 0 : aw - sw, 0, sw, sh);
      if (indicatorCompanion != nullptr) indicatorCompanion->boxSizerVirtualHideWidget();
    }
  } else if (indicatorCompanion != nullptr) {
    indicatorCompanion->boxSizerVirtualHideWidget();
  }

  if (mainWidget != nullptr) place(mainWidget, x0, y0, aw, rh);
}
