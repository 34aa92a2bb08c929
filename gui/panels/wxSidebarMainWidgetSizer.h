#ifndef OX_GUI_PANELS_WXSIDEBARMAINWIDGETSIZER_H
#define OX_GUI_PANELS_WXSIDEBARMAINWIDGETSIZER_H

#include "gui/framework/cOxBoxSizerVirtual.h"
#include "gui/panels/wxSidebarWidgetConfiguration.h"

class wxSidebarWidget;

// Places a host window's menu bar, tool bar, side bar, main widget, the
// strip beside the side bar's indicator and a full-width widget under the
// tool bar, by the side-bar configuration. Built on the stack in the host's
// size handler and used once; every child may be null. A spacing of three
// times the width (or height) or more counts as none for that call.
class wxSidebarMainWidgetSizer {
 public:
  explicit wxSidebarMainWidgetSizer(const wxSidebarWidgetConfiguration& settings) : sidebarSettings(settings) {}

  void layout(int width, int height, cOxBoxSizerVirtual* menuBar, cOxBoxSizerVirtual* toolBar,
              wxSidebarWidget* sideBar, cOxBoxSizerVirtual* mainWidget, cOxBoxSizerVirtual* indicatorCompanion,
              cOxBoxSizerVirtual* underToolBar);
  void layout(int width, int height, cOxBoxSizerVirtual* menuBar, cOxBoxSizerVirtual* toolBar,
              wxSidebarWidget* sideBar, cOxBoxSizerVirtual* mainWidget, cOxBoxSizerVirtual* indicatorCompanion) {
    layout(width, height, menuBar, toolBar, sideBar, mainWidget, indicatorCompanion, nullptr);
  }

  const wxSidebarWidgetConfiguration& sidebarSettings;
  int verticalSpacing = 0;
  int horizontalSpacing = 0;
  int leftBorder = 0;
  int topBorder = 0;
  int rightBorder = 0;
  int bottomBorder = 0;

 private:
  // What the widgets still to place share: the free rectangle (x0, y0; aw
  // wide, rh high), the top of the next bar (y), the width inside the
  // borders (fw) and the spacings (sx, sy).
  struct cFreeArea {
    int sx = 0, sy = 0, fw = 0, y = 0, rh = 0, aw = 0, x0 = 0, y0 = 0;
  };
  // The steps of layout; each takes its widget's room from the area.
  void placeMenuBar(cOxBoxSizerVirtual& menuBar, cFreeArea& area) const;
  void placeToolBar(cOxBoxSizerVirtual& toolBar, bool belowMenuBar, cFreeArea& area) const;
  void placeUnderToolBar(cOxBoxSizerVirtual& underToolBar, cFreeArea& area) const;
  void placeSideBar(wxSidebarWidget& sideBar, cOxBoxSizerVirtual* indicatorCompanion, cFreeArea& area) const;
  void placePermanentSideBar(wxSidebarWidget& sideBar, int sw, int sh, cFreeArea& area) const;
  void placeIndicatorCompanion(wxSidebarWidget& sideBar, cOxBoxSizerVirtual& indicatorCompanion, bool left,
                               cFreeArea& area) const;
};

#endif  // OX_GUI_PANELS_WXSIDEBARMAINWIDGETSIZER_H
