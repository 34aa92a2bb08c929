#include "gui/backend/gtkOxScrollbar.h"

#include <gtest/gtest.h>

#include <memory>

#include "gui/backend/gtkOxDrawContext.h"
#include "gui/widgets/cOxScrollbar.h"
#include "tests/gui/backend/gtkWidgetTestSupport.h"
#include "tests/gui/backend/xTestSupport.h"
#include "tests/gui/gtkTestSupport.h"

namespace ox3::test {
namespace {

using cDrawnScrollbar = cOxScrollbar<gtkOxWidget, gtkOxBufferedDrawContext>;

// Contents of 1000 x 1000 pixels without sizer, with a marker child at
// (0, 500) that scrolling moves; takes keys but handles none, so they
// travel to the scroll bars and up the chain.
class cScrolledArea : public gtkOxWidget {
 public:
  explicit cScrolledArea(gtkOxWidget* parent) : gtkOxWidget(parent, 0, 0, 1, 1, 0, oxSystemSettings::border_default, 0) {
    registerEventHandlers(true, true, true, true, false, true);
    setWidgetMinimumSize(1000, 1000);
    marker = new cRecordingWidget(this);
    marker->resizeWidget(0, 500, 50, 50);
  }
  void on_scrolled(int dx, int dy) override {
    scrolledX += dx;
    scrolledY += dy;
  }
  int viewY() const {
    int x, y;
    getWidgetViewStart(x, y);
    return y;
  }
  int markerY() const {
    int x, y;
    marker->getWidgetPosition(x, y);
    return y;
  }

  cRecordingWidget* marker;
  int scrolledX = 0, scrolledY = 0;
};

// A window at (100, 100) whose 300 x 200 holder carries a 200 x 150
// scrolled area at (10, 10) with scroll bars beside it.
class gtkOxScrollbarWallClockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    OX_REQUIRE_DISPLAY();
    ASSERT_TRUE(x.valid());
    root = std::make_unique<gtkApplicationRoot>();
    window = std::make_unique<cTestWindow>("scroll test", 100, 100, 300, 200);
    holder = new cRecordingWidget(*root, window->window);
    holder->resizeWidget(0, 0, 300, 200);
    area = new cScrolledArea(holder);
    gtk_widget_show_all(window->window);
    ASSERT_TRUE(gtkPumpUntil([&] { return (xWindow = x.findWindowByTitle("scroll test")) != 0; }));
    ASSERT_TRUE(gtkPumpUntil([&] { return x.isViewable(xWindow) && holder->paints > 0; }));
    x.windowOrigin(xWindow, screenX, screenY);
    area->getScrollbarDimensions(barWidth, barHeight);
  }
  void TearDown() override {
    delete holder;
    window.reset();
    root.reset();
  }
  void activate(bool native) {
    area->activateScrollBars(true, true, native);
    area->resizeWidget(10, 10, 200, 150);
    area->generateLayout();
    gtkPumpFor(50);
  }
  gtkOxScrollbar* nativeBar(bool vertical) const {
    return dynamic_cast<gtkOxScrollbar*>(vertical ? area->getVerScrollbar() : area->getHorScrollbar());
  }
  GtkAdjustment* adjustment(bool vertical) const {
    return gtk_range_get_adjustment(GTK_RANGE(nativeBar(vertical)->getScrollbarImpl()->getGtkWidget()));
  }

  cXTestClient x;
  std::unique_ptr<gtkApplicationRoot> root;
  std::unique_ptr<cTestWindow> window;
  cRecordingWidget* holder = nullptr;
  cScrolledArea* area = nullptr;
  Window xWindow = 0;
  int screenX = 0, screenY = 0, barWidth = 0, barHeight = 0;
};

TEST_F(gtkOxScrollbarWallClockTest, NativeBarsSitBesideTheWidgetAndShowItsViewInSteps) {
  activate(true);
  ASSERT_NE(nativeBar(true), nullptr);
  ASSERT_NE(nativeBar(false), nullptr);
  EXPECT_EQ(nativeBar(true)->getParentWidgetPtr(), holder);
  EXPECT_TRUE(area->getFlagScrollbarNative());
  EXPECT_FALSE(area->getFlagScrollbarIsAChild());

  int cw, ch, vw, vh;
  area->getWidgetClientSize(cw, ch);
  area->getWidgetVirtualSize(vw, vh);
  EXPECT_EQ(cw, 200 - barWidth);
  EXPECT_EQ(ch, 150 - barHeight);
  EXPECT_EQ(vw, 1000);
  EXPECT_EQ(vh, 1000);

  int bx, by, bw, bh;
  nativeBar(true)->getWidgetPositionAndSize(bx, by, bw, bh);
  EXPECT_EQ(bx, 10 + 200 - barWidth);
  EXPECT_EQ(by, 10);
  EXPECT_EQ(bh, 150 - barHeight);
  gtkOxWidget* corner = area->getScrollBarCorner();
  ASSERT_NE(corner, nullptr);
  corner->getWidgetPositionAndSize(bx, by, bw, bh);
  EXPECT_EQ(bx, 10 + 200 - barWidth);
  EXPECT_EQ(by, 10 + 150 - barHeight);
  EXPECT_TRUE(gtkPumpUntil([&] { return nativeBar(true)->checkWidgetIsShown() && corner->checkWidgetIsShown(); }));
  const unsigned background = root->getSystemColor(oxSystemSettings::col_window_background);
  EXPECT_TRUE(gtkPumpUntil([&] { return x.screenPixel(screenX + bx + 2, screenY + by + 2) == background; }));

  // Steps of 20 pixels: upper = ceil(1000 / 20), the page the steps the
  // client shows whole.
  const int upper = (1000 + 19) / 20, page = upper - (1000 + 19 - ch) / 20;
  EXPECT_EQ(gtk_adjustment_get_upper(adjustment(true)), upper);
  EXPECT_EQ(gtk_adjustment_get_page_size(adjustment(true)), page);
  EXPECT_EQ(gtk_adjustment_get_value(adjustment(true)), 0);

  area->scrollAbsolute(0, 45);
  EXPECT_EQ(area->viewY(), 45);
  EXPECT_EQ(area->markerY(), 455);
  EXPECT_EQ(gtk_adjustment_get_value(adjustment(true)), 3);

  // The user moving the bar scrolls the widget without being written back.
  gtk_range_set_value(GTK_RANGE(nativeBar(true)->getScrollbarImpl()->getGtkWidget()), 10);
  EXPECT_EQ(area->viewY(), 200);
  EXPECT_EQ(area->markerY(), 300);
  EXPECT_EQ(gtk_adjustment_get_value(adjustment(true)), 10);

  // Past the end the view start stops at virtual minus client size.
  area->scrollAbsolute(0, 5000);
  EXPECT_EQ(area->viewY(), 1000 - ch);
}

TEST_F(gtkOxScrollbarWallClockTest, WheelAndKeysOverTheNativeBarScrollTheWidget) {
  activate(true);
  int bx, by, bw, bh;
  nativeBar(true)->getWidgetPositionAndSize(bx, by, bw, bh);
  const int overX = screenX + bx + bw / 2, overY = screenY + by + bh / 2;
  x.moveTo(overX, overY);
  ASSERT_TRUE(gtkPumpUntil([&] { return nativeBar(true)->checkMouseIsOverWidget(); }));

  x.button(5, true);
  x.button(5, false);
  ASSERT_TRUE(gtkPumpUntil([&] { return area->viewY() > 0; }));
  EXPECT_EQ(area->markerY(), 500 - area->viewY());
  EXPECT_EQ(area->scrolledY, area->viewY());

  // A key that reaches the widget goes to the bar under the pointer first.
  const int before = area->viewY();
  x.focusWindow(xWindow);
  area->setFocusToWidget();
  ASSERT_TRUE(gtkPumpUntil([&] { return area->checkWidgetHasFocus(); }));
  x.type(XK_Down);
  ASSERT_TRUE(gtkPumpUntil([&] { return area->viewY() == before + 20; }));
  EXPECT_EQ(gtk_adjustment_get_value(adjustment(true)), (area->viewY() + 19) / 20);

  // Away from the bar the key is not the bar's: it climbs to the holder.
  x.moveTo(screenX + 250, screenY + 190);
  ASSERT_TRUE(gtkPumpUntil([&] { return !nativeBar(true)->checkMouseIsOverWidget(); }));
  EXPECT_TRUE(area->keyDownFromChild(oxSystemSettings::key_down, ""));
  EXPECT_EQ(area->viewY(), before + 20);
  EXPECT_TRUE(holder->has("key 8 ''"));
}

TEST_F(gtkOxScrollbarWallClockTest, BarsFollowTheWidgetAndGoWithIt) {
  activate(true);
  const size_t alone = holder->getNumberOfChildren();
  EXPECT_EQ(alone, 4u);  // the area, two bars, the corner

  cRecordingWidget* other = new cRecordingWidget(holder);
  other->resizeWidget(0, 0, 280, 180);
  area->reparentWidget(other);
  EXPECT_EQ(nativeBar(true)->getParentWidgetPtr(), other);
  EXPECT_EQ(nativeBar(false)->getParentWidgetPtr(), other);
  EXPECT_EQ(area->getScrollBarCorner()->getParentWidgetPtr(), other);
  EXPECT_TRUE(nativeBar(true)->checkParentWidgetCorresponds());
  EXPECT_EQ(other->getNumberOfChildren(), 4u);

  // Deleted alone, the widget leaves its bars to their parent, and moving
  // a bar scrolls no freed widget.
  gtkOxScrollbar* bar = nativeBar(true);
  delete area;
  area = nullptr;
  EXPECT_EQ(other->getNumberOfChildren(), 3u);
  EXPECT_EQ(bar->getScrollbarImpl()->getControlledWidgetPtr(), nullptr);
  gtk_range_set_value(GTK_RANGE(bar->getScrollbarImpl()->getGtkWidget()), 5);
  bar->boxSizerVirtualScrollbarUpdateRequired();
  gtkPumpFor(50);

  // A bar the parent deletes first is forgotten by the widget it scrolls.
  cScrolledArea* second = new cScrolledArea(other);
  second->activateScrollBars(true, false, true);
  delete second->getVerScrollbar();
  EXPECT_EQ(second->getVerScrollbar(), nullptr);
  delete second;
}

TEST_F(gtkOxScrollbarWallClockTest, DrawnBarStepsRepeatsPagesAndDrags) {
  activate(false);
  auto* bar = dynamic_cast<cDrawnScrollbar*>(area->getVerScrollbar());
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->getControlledWidgetPtr(), area);
  EXPECT_EQ(bar->getWidgetLabel(), "V cOxScrollbar");
  int bx, by, bw, bh;
  bar->getWidgetPositionAndSize(bx, by, bw, bh);
  int tx, ty, tw, th;
  ASSERT_TRUE(bar->getThumb(tx, ty, tw, th));
  EXPECT_EQ(ty, 8 + 2);
  EXPECT_GE(th, 20);

  // The lower arrow area steps by 20 pixels and repeats while held.
  x.moveTo(screenX + bx + bw / 2, screenY + by + bh - 3);
  x.button(1, true);
  ASSERT_TRUE(gtkPumpUntil([&] { return area->viewY() >= 20; }));
  EXPECT_TRUE(gtkPumpUntil([&] { return area->viewY() >= 60; }));
  x.button(1, false);
  gtkPumpFor(30);
  const int held = area->viewY();
  gtkPumpFor(400);
  EXPECT_EQ(area->viewY(), held);

  // A press exactly at the track start neither steps nor pages.
  bar->on_leftDown(bw / 2, 8);
  EXPECT_EQ(area->viewY(), held);

  // Below the thumb pages by the client height.
  int cw, ch;
  area->getWidgetClientSize(cw, ch);
  ASSERT_TRUE(bar->getThumb(tx, ty, tw, th));
  bar->on_leftDown(bw / 2, ty + th + 2);
  bar->on_leftUp(bw / 2, ty + th + 2);
  EXPECT_EQ(area->viewY(), held + ch);

  // Dragging the thumb to the track end reaches the end of the contents.
  ASSERT_TRUE(bar->getThumb(tx, ty, tw, th));
  bar->on_leftDown(bw / 2, ty + th / 2);
  EXPECT_TRUE(bar->getFlagDragging());
  bar->on_motion(bw / 2, bh);
  bar->on_leftUp(bw / 2, bh);
  EXPECT_FALSE(bar->getFlagDragging());
  EXPECT_TRUE(area->checkVerScrollEndReached());

  // Backwards, stepping stops at the top.
  area->scrollAbsolute(0, 20);
  bar->on_leftDown(bw / 2, 3);
  EXPECT_EQ(area->viewY(), 0);
  EXPECT_TRUE(bar->checkTimerIsRunning(cDrawnScrollbar::repeatTimer));
  EXPECT_TRUE(gtkPumpUntil([&] { return !bar->checkTimerIsRunning(cDrawnScrollbar::repeatTimer); }));
  EXPECT_EQ(area->viewY(), 0);
}

TEST_F(gtkOxScrollbarWallClockTest, DrawnThumbFillsTheTrackWhenAllIsShownAndKeepsTwentyPixels) {
  area->setWidgetMinimumSize(50, 50);
  activate(false);
  // Nothing to scroll: the bars stay hidden, and a thumb covers the track.
  bool hor, ver;
  area->checkScrollbarsAreVisible(hor, ver);
  EXPECT_FALSE(hor);
  EXPECT_FALSE(ver);
  auto* bar = dynamic_cast<cDrawnScrollbar*>(area->getVerScrollbar());
  ASSERT_NE(bar, nullptr);
  bar->resizeWidget(0, 0, 13, 100);
  int rx, ry, rw, rh, tx, ty, tw, th;
  ASSERT_TRUE(bar->getRect(rx, ry, rw, rh));
  ASSERT_TRUE(bar->getThumb(tx, ty, tw, th));
  EXPECT_EQ(ty, ry + 2);
  EXPECT_EQ(ty + th, ry + rh - 2);

  // A short track still gets a 20-pixel thumb, cut at the track end.
  area->setWidgetMinimumSize(1000, 1000);
  area->generateLayout();
  bar->resizeWidget(0, 0, 13, 17 + 22);
  ASSERT_TRUE(bar->getRect(rx, ry, rw, rh));
  EXPECT_EQ(rh, 22);
  ASSERT_TRUE(bar->getThumb(tx, ty, tw, th));
  EXPECT_EQ(ty, ry + 2);
  EXPECT_EQ(ty + th, ry + rh - 2);
}

}  // namespace
}  // namespace ox3::test
