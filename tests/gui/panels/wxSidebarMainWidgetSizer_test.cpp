#include "gui/panels/wxSidebarMainWidgetSizer.h"

#include <gtest/gtest.h>

#include "gui/panels/wxSidebarWidget.h"
#include "tests/gui/backend/gtkControlTestSupport.h"
#include "tests/gui/panels/sidebarTestSupport.h"

namespace ox3::test {
namespace {

using sidebarWidgetConfiguration::sidebar_style;
using sidebarWidgetConfiguration::toolbar_style;

class wxSidebarMainWidgetSizerWallClockTest : public cControlWindowTest {
 public:
  void SetUp() override {
    cControlWindowTest::SetUp();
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
  EXPECT_EQ(geometry(mainWidget), (std::vector<int>{5, 55, 390, 300 - 20 - 5 - 10 - 5 - 25}));

  // A hidden menu bar takes no room; without one the tool bar starts a
  // spacing lower.
  settings.showMenuBar = false;
  sizer.layout(400, 300, menuBar, toolBar, nullptr, mainWidget, nullptr);
  EXPECT_FALSE(menuBar->getFlagShown());
  EXPECT_EQ(geometry(toolBar)[1], 0);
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

TEST_F(wxSidebarMainWidgetSizerWallClockTest, APermanentSideBarKeepsTheUsersWidth) {
  settings.toolbarStyle = toolbar_style(3);
  settings.sidebarStyle = sidebar_style(4);
  auto* sideBar = new wxSidebarWidget(owner, settings, host);
  sideBar->pushBackManagedWidget(new cRecordingWidget(sideBar), "Page", 0);
  wxSidebarMainWidgetSizer sizer(settings);
  sizer.layout(400, 300, nullptr, toolBar, sideBar, mainWidget, nullptr);
  EXPECT_EQ(geometry(toolBar), (std::vector<int>{0, 0, 30, 300}));
  const std::vector<int> side = geometry(sideBar);
  EXPECT_EQ(side[0], 30);
  EXPECT_LE(side[2], int(370 * 0.4));
  EXPECT_EQ(geometry(mainWidget), (std::vector<int>{30 + side[2], 0, 370 - side[2], 300}));

  sideBar->setFlagResizedByUser(true, 200, 100);
  sizer.layout(400, 300, nullptr, toolBar, sideBar, mainWidget, nullptr);
  EXPECT_EQ(geometry(sideBar), (std::vector<int>{30, 0, 200, 300}));
  EXPECT_EQ(geometry(mainWidget), (std::vector<int>{230, 0, 170, 300}));
}

}  // namespace
}  // namespace ox3::test
