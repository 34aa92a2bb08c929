/*
 * Checks how the room of a window is divided between menu bar, tool bar, side bar and main widget.
 * The sizer takes its choices from the shared settings and its sizes from the widgets' minimum
 * sizes, and each layout() call places the widgets anew. Bars are served first, then the side bar,
 * and the main widget gets what remains. The expectations are full rectangles of x, y, width and
 * height, so a shift of one part shows up in its neighbours too.
 */
#include "gui/panels/wxSidebarMainWidgetSizer.h"

#include <gtest/gtest.h>

#include "gui/panels/wxSidebarWidget.h"
#include "tests/gui/backend/gtkControlTestSupport.h"
#include "tests/gui/panels/sidebarTestSupport.h"

namespace ox3::test {
namespace {

using sidebarWidgetConfiguration::sidebar_style;
using sidebarWidgetConfiguration::toolbar_style;

// The minimum sizes given in SetUp are the source of the numbers expected later: 20 for the menu
// bar's height, 30 for a tool bar standing upright and 25 for one lying flat.
class wxSidebarMainWidgetSizerWallClockTest : public cControlWindowTest {
 public:
  void SetUp() override {
    cControlWindowTest::SetUp();
    // The base SetUp may have skipped or failed without a usable window, and children cannot be
    // made then.
    if (IsSkipped() || HasFatalFailure()) return;
    menuBar = child(400, 20);
    toolBar = child(30, 25);
    mainWidget = child(10, 10);
  }
  cRecordingWidget* child(int minWidth, int minHeight) {
    auto* w = new cRecordingWidget(owner);
    w->setWidgetMinimumSize(minWidth, minHeight);
    return w;
  }
  static std::vector<int> geometry(gtkOxWidget* w) {
    int x, y, width, height;
    w->getWidgetPositionAndSize(x, y, width, height);
    return {x, y, width, height};
  }

  wxSidebarWidgetConfiguration settings;
  cSidebarHost host;
  cRecordingWidget *menuBar = nullptr, *toolBar = nullptr, *mainWidget = nullptr;
};

TEST_F(wxSidebarMainWidgetSizerWallClockTest, RowsOfMenuToolAndMainWidget) {
  settings.showMenuBar = true;
  settings.toolbarStyle = toolbar_style(2);
  wxSidebarMainWidgetSizer sizer(settings);
  sizer.verticalSpacing = sizer.horizontalSpacing = 5;
  sizer.layout(400, 300, menuBar, toolBar, nullptr, mainWidget, nullptr);
  EXPECT_EQ(geometry(menuBar), (std::vector<int>{0, 0, 400, 20}));
  EXPECT_EQ(geometry(toolBar), (std::vector<int>{5, 25, 390, 25}));
  // The main widget starts at 20 + 5 + 25 + 5 = 55 and is 235 high.
  EXPECT_EQ(geometry(mainWidget), (std::vector<int>{5, 55, 390, 300 - 20 - 5 - 10 - 5 - 25}));

  // A hidden menu bar takes no room; without one the tool bar starts a
  // spacing lower.
  settings.showMenuBar = false;
  sizer.layout(400, 300, menuBar, toolBar, nullptr, mainWidget, nullptr);
  EXPECT_FALSE(menuBar->getFlagShown());
  EXPECT_EQ(geometry(toolBar)[1], 0);
  // A missing bar is passed as null, which is laid out differently from a bar that is present but
  // hidden.
  sizer.layout(400, 300, nullptr, toolBar, nullptr, mainWidget, nullptr);
  EXPECT_EQ(geometry(toolBar)[1], 5);

  // Tool-bar styles 0 and 1 hide the bar.
  settings.toolbarStyle = toolbar_style(1);
  sizer.layout(400, 300, nullptr, toolBar, nullptr, mainWidget, nullptr);
  EXPECT_FALSE(toolBar->getFlagShown());
  EXPECT_EQ(geometry(mainWidget), (std::vector<int>{5, 5, 390, 290}));

  // A spacing of three times the size or more is no spacing at all.
  sizer.verticalSpacing = sizer.horizontalSpacing = 30;
  sizer.layout(10, 10, nullptr, nullptr, nullptr, mainWidget, nullptr);
  EXPECT_EQ(geometry(mainWidget), (std::vector<int>{0, 0, 10, 10}));
}

// A page that would like more room (a table of many columns) gets at most
// a third of the width beside the tool bar; the user's width holds.
TEST_F(wxSidebarMainWidgetSizerWallClockTest, APermanentSideBarKeepsTheUsersWidth) {
  settings.toolbarStyle = toolbar_style(3);
  settings.sidebarStyle = sidebar_style(4);
  auto* sideBar = new wxSidebarWidget(owner, settings, host);
  auto* widePage = new cRecordingWidget(sideBar);
  // The page asks for 700 pixels, more than the whole window has.
  widePage->setWidgetMinimumSize(700, 10);
  sideBar->pushBackManagedWidget(widePage, "Page", 0);
  wxSidebarMainWidgetSizer sizer(settings);
  sizer.layout(400, 300, nullptr, toolBar, sideBar, mainWidget, nullptr);
  EXPECT_EQ(geometry(toolBar), (std::vector<int>{0, 0, 30, 300}));
  const std::vector<int> side = geometry(sideBar);
  EXPECT_EQ(side[0], 30);
  // Beside the tool bar 370 pixels are left, so the integer limits are 123 at most and 92 at
  // least.
  EXPECT_LE(side[2], 370 / 3);
  EXPECT_GE(side[2], 370 / 4) << "the wide page takes the room it may";
  EXPECT_EQ(geometry(mainWidget), (std::vector<int>{30 + side[2], 0, 370 - side[2], 300}));

  // The user's 200 goes beyond the third allowed to the page's own wish. The height of 100 has no
  // effect here, as a side bar on the left takes the full height.
  sideBar->setFlagResizedByUser(true, 200, 100);
  sizer.layout(400, 300, nullptr, toolBar, sideBar, mainWidget, nullptr);
  EXPECT_EQ(geometry(sideBar), (std::vector<int>{30, 0, 200, 300}));
  // The main widget gives way: 400 - 30 - 200 = 170.
  EXPECT_EQ(geometry(mainWidget), (std::vector<int>{230, 0, 170, 300}));
}

// With the tool bar on the right and a bar under it, each side-bar style
// takes its room from what is left; the main widget gets the rest.
TEST_F(wxSidebarMainWidgetSizerWallClockTest, EachSideBarStyleTakesItsRoomFromTheRest) {
  using namespace sidebarWidgetConfiguration;
  settings.toolbarStyle = toolbar_permanent_right;
  auto* sideBar = new wxSidebarWidget(owner, settings, host);
  sideBar->pushBackManagedWidget(new cRecordingWidget(sideBar), "Page", 0);
  // Its minimum height of 15 is what moves the remaining area down to y 15.
  cRecordingWidget* underToolBar = child(10, 15);
  cRecordingWidget* companion = child(5, 5);
  wxSidebarMainWidgetSizer sizer(settings);
  // Tool bar (370, 0, 30, 300) and the bar under it (0, 0, 370, 15) leave
  // x 0, y 15, 370 wide and 285 high.
  for (const sidebar_style style : {sidebar_permanent_left, sidebar_permanent_right, sidebar_permanent_below,
                                    sidebar_temporary_left, sidebar_temporary_right, sidebar_temporary_below}) {
    // Names the style in failure messages, as the same checks run for six of them.
    SCOPED_TRACE(style);
    sideBar->setSidebarStyle(style);
    sideBar->setFlagResizedByUser(true, 100, 50);
    // A permanent side bar keeps the height it has.
    sideBar->resizeWidget(0, 0, 100, 80);
    sizer.layout(400, 300, nullptr, toolBar, sideBar, mainWidget, companion, underToolBar);
    EXPECT_EQ(geometry(toolBar), (std::vector<int>{370, 0, 30, 300}));
    EXPECT_EQ(geometry(underToolBar), (std::vector<int>{0, 0, 370, 15}));
    const std::vector<int> side = geometry(sideBar);
    int iw = 0, ih = 0;
    // The indicator's size is read for each style after the layout, as it is not a fixed number.
    sideBar->getSidebarIndicatorSize(iw, ih);
    switch (style) {
      case sidebar_permanent_left:
        EXPECT_EQ(side, (std::vector<int>{0, 15, 100, 285}));
        EXPECT_EQ(geometry(mainWidget), (std::vector<int>{100, 15, 270, 285}));
        break;
      case sidebar_permanent_right:
        EXPECT_EQ(side, (std::vector<int>{270, 15, 100, 285}));
        EXPECT_EQ(geometry(mainWidget), (std::vector<int>{0, 15, 270, 285}));
        break;
      case sidebar_permanent_below:
        // Below, the side bar spans the 370 pixels and keeps its height of 80, from y 220. The
        // main widget has 220 - 15 = 205 left.
        EXPECT_EQ(side, (std::vector<int>{0, 220, 370, 80}));
        EXPECT_EQ(geometry(mainWidget), (std::vector<int>{0, 15, 370, 205}));
        break;
      case sidebar_temporary_left:
        // A temporary side bar lies over the others at the user's size of 100 by 50, starting at
        // the window's top. The main widget gives up just the indicator's width, where the
        // companion stands.
        EXPECT_EQ(side, (std::vector<int>{0, 0, 100, 50}));
        EXPECT_EQ(geometry(companion), (std::vector<int>{0, 15, iw, 285}));
        EXPECT_EQ(geometry(mainWidget), (std::vector<int>{iw, 15, 370 - iw, 285}));
        break;
      case sidebar_temporary_right:
        // It ends at the window's right edge, 400 - 100 = 300, and so covers part of the tool bar,
        // while the companion stops before the tool bar at 370.
        EXPECT_EQ(side, (std::vector<int>{300, 0, 100, 50}));
        EXPECT_EQ(geometry(companion), (std::vector<int>{370 - iw, 15, iw, 285}));
        EXPECT_EQ(geometry(mainWidget), (std::vector<int>{0, 15, 370 - iw, 285}));
        break;
      default:
        EXPECT_EQ(side, (std::vector<int>{0, 0, 100, 50}));
        // Temporary below needs no companion, and the main widget keeps the entire remaining area.
        EXPECT_FALSE(companion->getFlagShown());
        EXPECT_EQ(geometry(mainWidget), (std::vector<int>{0, 15, 370, 285}));
        break;
    }
  }
}

}  // namespace
}  // namespace ox3::test
