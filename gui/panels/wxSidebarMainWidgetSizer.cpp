/*
 * Lays out a host window from the outside in: each step puts one widget at an edge of the free
 * rectangle and shrinks that rectangle, and the main widget gets what is left. The rectangle
 * travels through the private steps as one cFreeArea, so the order menu bar, tool bar, widget
 * under the tool bar, side bar, main widget decides who spans whom. A permanent side bar takes
 * room. In the temporary left and right styles the side bar floats over the rest and only the
 * companion strip takes room.
 */
#include "gui/panels/wxSidebarMainWidgetSizer.h"

#include "gui/panels/wxSidebarWidget.h"

namespace {

// Gives the widget its rectangle before showing it, so it does not appear with its former size.
void place(cOxBoxSizerVirtual* widget, int x, int y, int w, int h) {
  widget->boxSizerVirtualResizeWidget(x, y, w, h);
  widget->boxSizerVirtualShowWidget();
}

}  // namespace

using namespace sidebarWidgetConfiguration;

void wxSidebarMainWidgetSizer::layout(int width, int height, cOxBoxSizerVirtual* menuBar,
                                      cOxBoxSizerVirtual* toolBar, wxSidebarWidget* sideBar,
                                      cOxBoxSizerVirtual* mainWidget, cOxBoxSizerVirtual* indicatorCompanion,
                                      cOxBoxSizerVirtual* underToolBar) {
  cFreeArea area;
  area.sx = horizontalSpacing < 3 * width ? horizontalSpacing : 0;
  area.sy = verticalSpacing < 3 * height ? verticalSpacing : 0;
  // The menu bar later uses this full inner width; the other widgets use aw, which is narrower by
  // one spacing on each side.
  area.fw = width - leftBorder - rightBorder;
  area.y = topBorder;
  area.rh = height - topBorder - bottomBorder;
  area.aw = area.fw - 2 * area.sx;
  if (menuBar != nullptr) placeMenuBar(*menuBar, area);
  area.x0 = area.sx + leftBorder;
  // Takes off the spacing above and below the remaining area. With height 600, no borders, spacing
  // 2 and a menu bar 20 high, the menu bar leaves y = 22 and rh = 578; now rh becomes 574 and y0
  // becomes 24, so the area ends at 598.
  area.rh -= 2 * area.sy;
  // Needed for a host without tool bar; placeToolBar sets y0 anew in all its cases.
  area.y0 = area.y + area.sy;
  if (toolBar != nullptr) placeToolBar(*toolBar, menuBar != nullptr, area);
  if (underToolBar != nullptr) placeUnderToolBar(*underToolBar, area);
  if (sideBar != nullptr) {
    placeSideBar(*sideBar, indicatorCompanion, area);
  } else if (indicatorCompanion != nullptr) {
    indicatorCompanion->boxSizerVirtualHideWidget();
  }
  if (mainWidget != nullptr) place(mainWidget, area.x0, area.y0, area.aw, area.rh);
}

// Shows or hides the menu bar by the configuration, then asks the widget itself whether it counts
// as visible. If it does not, the area stays untouched and the next bar starts at the top border.
void wxSidebarMainWidgetSizer::placeMenuBar(cOxBoxSizerVirtual& menuBar, cFreeArea& area) const {
  if (sidebarSettings.showMenuBar)
    menuBar.boxSizerVirtualShowWidget();
  else
    menuBar.boxSizerVirtualHideWidget();
  if (!menuBar.boxSizerVirtualCheckWidgetIsVisibleToSizer()) return;
  int mw, mh;
  menuBar.boxSizerVirtualGetWidgetMinimumSize(mw, mh);
  menuBar.boxSizerVirtualResizeWidget(leftBorder, area.y, area.fw, mh);
  area.y += area.sy + mh;
  area.rh -= area.sy + mh;
}

// The side styles take width from the area and the top style takes height. In the left style x0
// moves as well, because the room is lost at the area's origin.
void wxSidebarMainWidgetSizer::placeToolBar(cOxBoxSizerVirtual& toolBar, bool belowMenuBar, cFreeArea& area) const {
  int tw, th;
  toolBar.boxSizerVirtualGetWidgetMinimumSize(tw, th);
  switch (sidebarSettings.toolbarStyle) {
    case toolbar_permanent_top:
      // With a menu bar present, y normally already includes the spacing below it; without one the
      // spacing has to be added here. For spacing 2, no top border and a tool bar 30 high, the bar
      // goes to y = 2 and the free area starts at 2 + 2 + 30 = 34.
      if (!belowMenuBar) area.y += area.sy;
      place(&toolBar, area.x0, area.y, area.aw, th);
      area.y0 = area.y + area.sy + th;
      area.rh -= area.sy + th;
      break;
    case toolbar_permanent_left:
      area.y0 = area.y + area.sy;
      place(&toolBar, 0, area.y0, tw, area.rh);
      area.x0 += area.sx + tw;
      area.aw -= area.sx + tw;
      break;
    case toolbar_permanent_right:
      area.y0 = area.y + area.sy;
      place(&toolBar, area.aw - tw, area.y0, tw, area.rh);
      area.aw -= area.sx + tw;
      break;
    default:
      toolBar.boxSizerVirtualHideWidget();
      area.y0 = area.y + area.sy;
      break;
  }
}

// Runs before the side bar is placed, so this widget also spans the width above a permanent side
// bar.
void wxSidebarMainWidgetSizer::placeUnderToolBar(cOxBoxSizerVirtual& underToolBar, cFreeArea& area) const {
  int uw, uh;
  underToolBar.boxSizerVirtualGetWidgetMinimumSize(uw, uh);
  place(&underToolBar, area.x0, area.y0, area.aw, uh);
  area.y0 += area.sy + uh;
  area.rh -= area.sy + uh;
}

void wxSidebarMainWidgetSizer::placeSideBar(wxSidebarWidget& sideBar, cOxBoxSizerVirtual* indicatorCompanion,
                                            cFreeArea& area) const {
  // The strip is confined to the area left by the bars, so it cannot cover them. The temporary
  // branches below announce another space for the side bar alone, passing false to leave the strip
  // where it is.
  sideBar.availableSpaceChanged(area.x0, area.y0, area.aw, area.rh, true);
  // getFlagResizedByUser leaves both values alone when it returns false, and the optimum size is
  // then computed instead. With 900 pixels free the width limit passed is 900 / 3 = 300.
  int sw = 0, sh = 0;
  if (!sideBar.getFlagResizedByUser(sw, sh))
    sideBar.getWidgetOptimumSize(sw, sh, area.aw / wxSidebarWidget::largestWidthShareDivisor, area.rh);
  const sidebar_style style = sidebarSettings.sidebarStyle;
  const bool left = sidebarSettings.checkGuiSidebarIsOnTheLeft();
  if (sidebarSettings.checkGuiUsePermanentSidebar()) {
    placePermanentSideBar(sideBar, sw, sh, area);
    if (indicatorCompanion != nullptr) indicatorCompanion->boxSizerVirtualHideWidget();
  } else if (style == sidebar_temporary_left || style == sidebar_temporary_right) {
    // The side bar slides over the whole host window and not just the free area, so it is given
    // the parent's size. It takes nothing from the area; only the companion does.
    int pw = 1, ph = 1;
    sideBar.getParentWidgetSize(pw, ph);
    sideBar.availableSpaceChanged(0, 0, pw, ph, false);
    sideBar.resizeWidget(left ? 0 : area.fw - 2 * area.sx - sw, 0, sw, sh);
    if (indicatorCompanion != nullptr) placeIndicatorCompanion(sideBar, *indicatorCompanion, left, area);
  } else {
    // Reached by the styles that are neither permanent nor temporary at the left or right, among
    // them off and temporary below. The area is left whole for the main widget.
    sideBar.availableSpaceChanged(0, 0, sw, sh, false);
    sideBar.resizeWidget(left ? 0 : area.aw - sw, 0, sw, sh);
    if (indicatorCompanion != nullptr) indicatorCompanion->boxSizerVirtualHideWidget();
  }
}

// The side bar takes sw of the width at the left or right, or sh of the height below; the other
// dimension follows the free area. With x0 = 0, aw = 900, sw = 300 and spacing 4, a right side bar
// starts at 600 and the main widget keeps 596.
void wxSidebarMainWidgetSizer::placePermanentSideBar(wxSidebarWidget& sideBar, int sw, int sh,
                                                     cFreeArea& area) const {
  const sidebar_style style = sidebarSettings.sidebarStyle;
  if (style == sidebar_permanent_left) {
    sideBar.resizeWidget(area.x0, area.y0, sw, area.rh);
    area.x0 += area.sx + sw;
    area.aw -= area.sx + sw;
  } else if (style == sidebar_permanent_below) {
    sideBar.resizeWidget(area.x0, area.y0 + area.rh - sh, area.aw, sh);
    area.rh -= area.sy + sh;
  } else {
    // Serves the right style and any other style the configuration counts as permanent.
    sideBar.resizeWidget(area.x0 + area.aw - sw, area.y0, sw, area.rh);
    area.aw -= area.sx + sw;
  }
}

// Reserves a column as wide as the strip, so the main widget does not lie under it. If the strip
// was removed, its size is 0 x 0 and only the spacing is taken.
void wxSidebarMainWidgetSizer::placeIndicatorCompanion(wxSidebarWidget& sideBar,
                                                       cOxBoxSizerVirtual& indicatorCompanion, bool left,
                                                       cFreeArea& area) const {
  int iw, ih;
  sideBar.getSidebarIndicatorSize(iw, ih);
  if (left) {
    place(&indicatorCompanion, area.x0, area.y0, iw, area.rh);
    area.x0 += area.sx + iw;
  } else {
    place(&indicatorCompanion, area.x0 + area.aw - iw, area.y0, iw, area.rh);
  }
  area.aw -= area.sx + iw;
}
