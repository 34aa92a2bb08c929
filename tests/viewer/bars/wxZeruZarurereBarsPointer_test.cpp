/*
 * Drives the bars with pointer and key events sent through an X test client, so that they arrive
 * in the viewer the way a user's input does. The fixture finds the window by its title, waits
 * until it is viewable and stores its screen origin, from which the tests work out where to point.
 * Events arrive asynchronously, so each test pumps the GTK loop before it reads the actions
 * received or the viewer's state.
 */
#include <gtest/gtest.h>

#include "tests/viewer/bars/barsTestSupport.h"

namespace ox3::test {
namespace {

// A user's click on a tool and a user's shortcut, through the X server.
class wxZeruZarurereBarsPointerWallClockTest : public barsFixture {
 protected:
  void SetUp() override {
    configure = [](wxZeruZarurereConfiguration& c) { c.sideBarSettings.showMenuBar = true; };
    barsFixture::SetUp();
    // A fatal failure or a skip in the base SetUp ends only that function, so it has to be tested
    // here before the window is used.
    if (HasFatalFailure() || IsSkipped()) return;
    ASSERT_TRUE(x.valid());
    gtk_window_set_title(GTK_WINDOW(window), "viewer bars");
    ASSERT_TRUE(gtkPumpUntil([&] { return (xWindow = x.findWindowByTitle("viewer bars")) != 0; }));
    ASSERT_TRUE(gtkPumpUntil([&] { return x.isViewable(xWindow); }));
    gtkPumpFor(200);
    x.windowOrigin(xWindow, screenX, screenY);
    // Drops the actions of the start-up, so that the first one received later belongs to the
    // test's own input.
    take();
  }
  // The number of the first action received, 0 when none came.
  unsigned firstReceived() {
    // Running out of time gives 0. Otherwise take() empties the list, and actions after the first
    // are dropped with it.
    if (!gtkPumpUntil([&] { return !viewer->received.empty(); })) return 0;
    return take().front().actionNumber();
  }

  cXTestClient x;
  Window xWindow = 0;
  int screenX = 0, screenY = 0;
};

TEST_F(wxZeruZarurereBarsPointerWallClockTest, AClickOnTheOpenFileToolAsksForAFile) {
  auto* bar = viewer->toolBar;
  ASSERT_NE(bar, nullptr);
  ASSERT_TRUE(bar->checkWidgetIsShown());
  sidebarMenu::cOxToolOrMenuBarEntry* open = nullptr;
  for (auto* entry : bar->entries())
    if (entry->getEventId() == 13405) open = entry;
  ASSERT_NE(open, nullptr);
  ASSERT_TRUE(open->checkIsShown());
  int bx = 0, by = 0, bw = 0, bh = 0, ex = 0, ey = 0;
  bar->getWidgetPositionAndSize(bx, by, bw, bh);
  // The tool's position counts from the bar and the bar's from the window, so all offsets are
  // added. With the window at 100, the bar at 0 and the tool at 30, the moves go to x 132 and then
  // 138.
  open->getPosXY(ex, ey);
  // Two moves: the first enters the bar, the second is a motion inside it.
  x.moveTo(screenX + bx + ex + 2, screenY + by + ey + 2);
  gtkPumpFor(100);
  x.moveTo(screenX + bx + ex + 8, screenY + by + ey + 8);
  // The button is pressed only after the tool has noticed the pointer.
  ASSERT_TRUE(gtkPumpUntil([&] { return open->getFlagMouseOver(); }));
  x.button(1, true);
  x.button(1, false);
  EXPECT_EQ(firstReceived(), 99u);
  x.moveTo(screenX + 1200, screenY + 1000);
}

TEST_F(wxZeruZarurereBarsPointerWallClockTest, TheSideBarStaysWhileThePointerRestsOnTheToolBarIndicator) {
  auto* indicator = viewer->toolBarIndicator;
  ASSERT_NE(indicator, nullptr);
  int ix = 0, iy = 0, iw = 0, ih = 0;
  indicator->getWidgetPositionAndSize(ix, iy, iw, ih);
  // A point away from the indicator comes first, to show that closing is allowed there.
  x.moveTo(screenX + 450, screenY + 400);
  gtkPumpFor(50);
  EXPECT_TRUE(viewer->sidebarWidgetVirtualCheckSidebarCanBeClosed());
  x.moveTo(screenX + ix, screenY + iy);
  gtkPumpFor(50);
  EXPECT_FALSE(viewer->sidebarWidgetVirtualCheckSidebarCanBeClosed());
  x.moveTo(screenX + 1200, screenY + 1000);
}

TEST_F(wxZeruZarurereBarsPointerWallClockTest, AMenuShortcutReachesItsEntry) {
  // A plot page that can redo.
  zeruZarurereClipBoard::cMenuActivationFlags flags;
  flags.clearMenuActivationFlags();
  flags.windowType = 1;
  flags.flagRedoPossible = true;
  viewer->updateSidebarGridMenu(flags);
  // Removes whatever the menu update itself may have sent, so that 332 can only come from the key.
  take();
  // Key events go to the window with the focus, so it is set before typing.
  x.focusWindow(xWindow);
  gtkPumpFor(100);
  // Ctrl+Y: "Redo" of the Edit menu.
  x.type(XK_y, {XK_Control_L});
  EXPECT_EQ(firstReceived(), 332u);
}

}  // namespace
}  // namespace ox3::test
