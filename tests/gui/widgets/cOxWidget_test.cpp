// The widget template on the GTK backend: real widgets, the real global
// timer and real X input.
#include "gui/templates/cOxWidget.h"

#include <gtest/gtest.h>

#include <memory>

#include "gui/backend/gtkOxScrollbar.h"
#include "tests/gui/backend/gtkWidgetTestSupport.h"
#include "tests/gui/backend/xTestSupport.h"
#include "tests/gui/gtkTestSupport.h"

namespace ox3::test {
namespace {

// Counts its layouts; declines keys unless told to take them.
class cLayoutWidget : public gtkOxWidget {
 public:
  explicit cLayoutWidget(gtkOxWidget* parent) : gtkOxWidget(parent, 0, 0, 1, 1, 0, oxSystemSettings::border_default, 0) {
    registerEventHandlers(true, true, true, true, false, true);
  }
  void on_layoutComplete() override { ++layouts; }
  // The code is logged before the answer is given, so a declined key still shows in keys while it
  // moves on to the parent.
  bool on_keyDown(oxSystemSettings::key_code_type code, const std::string&) override {
    keys.push_back(code);
    return takesKeys;
  }
  void on_commandEvent(long id) override { commands.push_back(id); }

  int layouts = 0;
  bool takesKeys = false;
  std::vector<oxSystemSettings::key_code_type> keys;
  std::vector<long> commands;
};

// Builds a window holding top, which fills it, with widget inside top. SetUp returns only after
// the window is viewable and top has painted, so X input sent by a test has something on screen to
// land on.
class cOxWidgetOnGtkWallClockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    OX_REQUIRE_DISPLAY();
    ASSERT_TRUE(x.valid());
    root = std::make_unique<gtkApplicationRoot>();
    window = std::make_unique<cTestWindow>("template test", 100, 100, 400, 300);
    top = new cRecordingWidget(*root, window->window);
    top->resizeWidget(0, 0, 400, 300);
    widget = new cLayoutWidget(top);
    gtk_widget_show_all(window->window);
    ASSERT_TRUE(gtkPumpUntil([&] { return (xWindow = x.findWindowByTitle("template test")) != 0; }));
    ASSERT_TRUE(gtkPumpUntil([&] { return x.isViewable(xWindow) && top->paints > 0; }));
    x.windowOrigin(xWindow, screenX, screenY);
  }
  void TearDown() override {
    // GoogleTest runs this even when SetUp stopped early, where top is still null and the delete
    // does nothing. widget has no delete of its own: it goes with its parent. The tree goes before
    // the window and root it was built on.
    delete top;
    window.reset();
    root.reset();
  }

  cXTestClient x;
  std::unique_ptr<gtkApplicationRoot> root;
  std::unique_ptr<cTestWindow> window;
  cRecordingWidget* top = nullptr;
  cLayoutWidget* widget = nullptr;
  Window xWindow = 0;
  int screenX = 0, screenY = 0;
};

TEST_F(cOxWidgetOnGtkWallClockTest, BurstOfResizesCostsOneDelayedLayoutWhileBarsFollowAtOnce) {
  auto* sizer = new cOxBoxSizer(1, 1);
  sizer->setGrowableDefaults(true, true);
  cRecordingWidget* child = new cRecordingWidget(widget);
  child->setWidgetMinimumSize(150, 20);
  sizer->addManagedWidget(child);
  widget->setBoxSizer(sizer);
  widget->activateScrollBars(false, true, true);
  widget->resizeWidget(0, 0, 300, 100);
  // Layouts still owed to the setup run here, before the count is taken.
  gtkPumpFor(20);
  widget->setFlagDelayLayout(true);
  const int before = widget->layouts;

  // Widths run 200, 180, 160, 140, 120, 100 with no pumping between them. The child needs 150, so
  // the bar is expected from 140 down, although no layout has run yet.
  for (int width = 200; width >= 100; width -= 20) {
    widget->resizeWidget(0, 0, width, 100);
    bool hor, ver;
    widget->checkScrollbarsAreVisible(hor, ver);
    EXPECT_EQ(hor, width < 150) << width;
  }
  EXPECT_EQ(widget->layouts, before);
  EXPECT_TRUE(widget->getFlagDelayedLayoutPending());
  ASSERT_TRUE(gtkPumpUntil([&] { return widget->layouts > before; }));
  // A second layout would come late, so the loop keeps running after the first before the exact
  // count is checked.
  gtkPumpFor(250);
  EXPECT_EQ(widget->layouts, before + 1);
  EXPECT_FALSE(widget->getFlagDelayedLayoutPending());
  int cx, cy, cw, ch;
  child->getWidgetPositionAndSize(cx, cy, cw, ch);
  EXPECT_EQ(cw, 150);
  int vw, vh;
  widget->getWidgetVirtualSize(vw, vh);
  EXPECT_EQ(vw, 160);  // 150 rounded up to whole 20-pixel steps

}

TEST_F(cOxWidgetOnGtkWallClockTest, TwoBarsAndTheCornerWhenTheFirstBarTakesTheRoomOfTheOther) {
  int barWidth, barHeight;
  widget->getScrollbarDimensions(barWidth, barHeight);
  // Only the width is too small at first: 300 against 290. The horizontal bar then takes barHeight
  // from the 200, leaving less than the minimum height. With a bar of 16, the minimum is 192,
  // which fits in 200 but not in the remaining 184.
  widget->setWidgetMinimumSize(300, 200 - barHeight / 2);
  widget->activateScrollBars(true, true, true);
  widget->resizeWidget(0, 0, 290, 200);
  widget->generateLayout();
  bool hor, ver;
  widget->checkScrollbarsAreVisible(hor, ver);
  EXPECT_TRUE(hor);
  EXPECT_TRUE(ver);
  int cw, ch;
  widget->getWidgetClientSize(cw, ch);
  EXPECT_EQ(cw, 290 - barWidth);
  EXPECT_EQ(ch, 200 - barHeight);
  ASSERT_NE(widget->getScrollBarCorner(), nullptr);
  EXPECT_TRUE(gtkPumpUntil([&] { return widget->getScrollBarCorner()->checkWidgetIsShown(); }));

  // Taking away one bar takes the corner; the other runs the whole edge.
  EXPECT_TRUE(widget->deactivateScrollBars(false, true));
  EXPECT_EQ(widget->getScrollBarCorner(), nullptr);
  // Now 300 is needed in a height of 200, so the vertical bar is required by itself.
  widget->setWidgetMinimumSize(300, 300);
  widget->resizeWidget(0, 0, 291, 200);
  int bx, by, bw, bh;
  widget->getVerScrollbar()->boxSizerVirtualGetWidgetPositionAndSize(bx, by, bw, bh);
  EXPECT_EQ(bh, 200);
  EXPECT_EQ(top->getNumberOfChildren(), 2u);  // the widget and its bar
}

TEST_F(cOxWidgetOnGtkWallClockTest, KeysClimbFromTheFocusedChildAndCommandsSkipForwarders) {
  cLayoutWidget* inner = new cLayoutWidget(widget);
  widget->resizeWidget(0, 0, 200, 100);
  inner->resizeWidget(10, 10, 50, 50);
  x.focusWindow(xWindow);
  inner->setFocusToWidget();
  ASSERT_TRUE(gtkPumpUntil([&] { return inner->checkWidgetHasFocus(); }));

  x.type(XK_Page_Down);
  // widget comes after inner in the climb, so once it has the key, inner's list can be checked
  // without another wait.
  ASSERT_TRUE(gtkPumpUntil([&] { return !widget->keys.empty(); }));
  EXPECT_EQ(inner->keys, std::vector<oxSystemSettings::key_code_type>{oxSystemSettings::key_page_down});
  EXPECT_TRUE(gtkPumpUntil([&] { return top->has("key 15 ''"); }));

  widget->takesKeys = true;
  x.type(XK_Home);
  ASSERT_TRUE(gtkPumpUntil([&] { return widget->keys.size() == 2; }));
  // An absent entry can't be waited for, so a key that wrongly climbed on gets 50 ms to reach top.
  gtkPumpFor(50);
  EXPECT_FALSE(top->has("key 16 ''"));

  widget->setFlagForwardCommandEvents(true);
  // The search starts at inner's parent: widget forwards, so 42 lands in top. Once top forwards
  // too, 43 is not logged there either.
  inner->commandEventFromChild(42);
  EXPECT_TRUE(widget->commands.empty());
  EXPECT_TRUE(top->has("command 42"));
  top->setFlagForwardCommandEvents(true);
  inner->commandEventFromChild(43);
  EXPECT_FALSE(top->has("command 43"));
  inner->forwardCommandEvent(44);
  // The exact list also proves that 42 and 43 never came to inner itself.
  EXPECT_EQ(inner->commands, std::vector<long>{44});
}

TEST_F(cOxWidgetOnGtkWallClockTest, PointerMovingBetweenChildAndParentKeepsOneEnteredWidget) {
  cLayoutWidget* inner = new cLayoutWidget(widget);
  widget->resizeWidget(0, 0, 200, 100);
  inner->resizeWidget(10, 10, 50, 50);
  // inner was made after SetUp showed the window's widgets, so it is shown here.
  inner->showWidget();
  gtkPumpFor(30);

  // inner covers 10 to 59 on both axes, so (30, 30) is inside it. Later, (150, 80) is in widget
  // only, and (300, 200) is outside widget's 200 x 100 but within top.
  x.moveTo(screenX + 30, screenY + 30);
  ASSERT_TRUE(gtkPumpUntil([&] { return inner->getFlagEntered(); }));
  EXPECT_FALSE(widget->getFlagEntered());

  x.moveTo(screenX + 150, screenY + 80);
  ASSERT_TRUE(gtkPumpUntil([&] { return widget->getFlagEntered(); }));
  EXPECT_FALSE(inner->getFlagEntered());
  EXPECT_TRUE(inner->getFlagLeft());

  x.moveTo(screenX + 300, screenY + 200);
  ASSERT_TRUE(gtkPumpUntil([&] { return top->getFlagEntered(); }));
  EXPECT_FALSE(widget->getFlagEntered());
}

}  // namespace
}  // namespace ox3::test
