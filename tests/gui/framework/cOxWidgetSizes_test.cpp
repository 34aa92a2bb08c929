/*
 * Checks the size, scroll, background and enter/leave bookkeeping of a widget base class without
 * opening a window. A small subclass writes the enter and leave callbacks into a log shared by the
 * widgets of a test, so that their order across widgets can be compared. The widgets also share
 * one timer object, which holds the system colours and the one widget that counts as entered.
 */
#include "gui/framework/cOxWidgetSizes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "gui/framework/cOxGlobalEventTimer.h"

namespace {

using namespace oxSystemSettings;

class cSizedWidget : public cOxWidgetSizes {
 public:
  cSizedWidget(ox3::cOxGlobalEventTimer& timer, std::string name, std::vector<std::string>& log)
      : cOxWidgetSizes(timer), name_(std::move(name)), log_(log) {}
  // Done here because virtual calls made from the base's destructor would no longer reach this
  // class, whose name_ and log_ are gone by then.
  ~cSizedWidget() { removeFromGlobalTimer(); }
  void on_timerOccurredInThread() override {}
  void eventuallyRedraw(bool, bool) override {}
  void redrawRequired(bool, bool) override {}
  void on_enter(int x, int y) override { log_.push_back(name_ + " enter " + std::to_string(x) + " " + std::to_string(y)); }
  void on_enteredAdjustCursor() override { log_.push_back(name_ + " cursor"); }
  void on_leave() override { log_.push_back(name_ + " leave"); }
  void eventHandlerVirtualLeave() override { log_.push_back(name_ + " virtual leave"); }

 private:
  std::string name_;
  std::vector<std::string>& log_;
};

TEST(cOxWidgetSizesGeometry, ClampsAndBoundingBox) {
  // Timer and log are declared before the widget so that they outlive it: its destructor still
  // uses the timer, and log_ is a reference.
  ox3::cOxGlobalEventTimer timer;
  std::vector<std::string> log;
  cSizedWidget w(timer, "w", log);
  int a, b;
  w.getSizeWH(a, b);
  EXPECT_EQ(a + b, 2);
  // Sizes below 1 are raised to 1 on each axis, while the maximum size further down keeps its 0.
  w.setSizeWH(0, -5);
  w.getSizeWH(a, b);
  EXPECT_EQ(std::vector<int>({a, b}), std::vector<int>({1, 1}));
  w.setWidgetMaximumSize(0, 7);
  w.getWidgetMaximumSize(a, b);
  EXPECT_EQ(std::vector<int>({a, b}), std::vector<int>({0, 7}));
  w.setWidgetMinimumSize(30, -1);
  // Each axis keeps the larger value: 20 does not lower 30, but 8 replaces -1.
  w.increaseWidgetMinimumSize(20, 8);
  w.getWidgetMinimumSize(a, b);
  EXPECT_EQ(std::vector<int>({a, b}), std::vector<int>({30, 8}));
  w.getWidgetOptimumSize(a, b, 100, 100);
  EXPECT_EQ(std::vector<int>({a, b}), std::vector<int>({30, 8}));

  w.setSizeWH(10, 10);
  // The box leaves out both 0 and the size itself: for width 10, x = 9 is inside, 0 and 10 are
  // not.
  EXPECT_FALSE(w.checkIsInBBox(0, 5));
  EXPECT_TRUE(w.checkIsInBBox(9, 9));
  EXPECT_FALSE(w.checkIsInBBox(10, 5));
  w.setPosXY(3, 4);
  int x = 1, y = 1;
  w.convertMousePositionToParentCoordinates(x, y);
  EXPECT_EQ(std::vector<int>({x, y}), std::vector<int>({4, 5}));

  w.setWidgetClientSize(50, 40);
  w.setWidgetVirtualSize(80, 40);
  // The horizontal end is reached because 30 + 50 = 80, the virtual width. Vertically 40 fits in
  // 40, so no bar is used and the end counts as reached from the start.
  w.setWidgetViewStart(30, 0);
  EXPECT_TRUE(w.checkHorScrollBarIsUsed());
  EXPECT_FALSE(w.checkVerScrollBarIsUsed());
  EXPECT_TRUE(w.checkHorScrollEndReached());
  EXPECT_TRUE(w.checkVerScrollEndReached());

  w.getSizerSize(a, b);
  EXPECT_EQ(a * b, 1);
  w.setBoxSizerImpl(new cOxBoxSizer(1, 1));
  w.setBoxSizerImpl(new cOxBoxSizer(2, 2));  // the first is deleted
  EXPECT_EQ(w.getBoxSizer()->getNbOfRows(), 2u);
  int steps = 1;
  bool searching = true;
  // The sizer holds no children, so there is nothing to take the focus.
  EXPECT_FALSE(w.setFocusForTraversalImpl(steps, true, searching, false));

  EXPECT_EQ(w.incrementFreezeCounter(), 1);
  EXPECT_EQ(w.incrementFreezeCounter(), 2);
  EXPECT_EQ(w.decrementFreezeCounter(), 1);
  EXPECT_TRUE(w.checkIsFrozen());
  EXPECT_EQ(w.decrementFreezeCounter(), 0);
  // The counter stops at 0, so one decrement too many does not cancel a later freeze.
  EXPECT_EQ(w.decrementFreezeCounter(), 0);
  EXPECT_FALSE(w.checkIsFrozen());
}

TEST(cOxWidgetSizesGeometry, BackgroundByStyle) {
  ox3::cOxGlobalEventTimer timer;
  std::vector<std::string> log;
  cSizedWidget w(timer, "w", log);
  EXPECT_EQ(w.getBackgroundStyle(), bg_style_widget);
  EXPECT_EQ(w.getWidgetBackgroundColour(), timer.getSystemColor(col_widget_background));
  EXPECT_FALSE(w.checkRedrawBackGround());
  w.setWidgetBackgroundColour(0x0000FF);
  EXPECT_EQ(w.getWidgetBackgroundColour(), 0x0000FFu);
  EXPECT_TRUE(w.checkRedrawBackGround());
  EXPECT_FALSE(w.checkIsSystemBackGround());
  w.resetUniBackgroundStyle();
  // Whether a window background is defined can differ at this point, so the expected colour is
  // chosen by the flag. Setting that colour below settles it, and the widget follows without
  // another reset.
  EXPECT_EQ(w.getWidgetBackgroundColour(),
            timer.getSystemColor(timer.getFlagWindowBackgroundDefined() ? col_window_background : col_widget_background));
  timer.setSystemColor(col_window_background, 0x123456);
  EXPECT_EQ(w.getWidgetBackgroundColour(), 0x123456u);
  w.setBackgroundStyle(bg_style_notebook_page);
  EXPECT_EQ(w.getWidgetBackgroundColour(), timer.getSystemColor(col_notebook_page_background));
  EXPECT_TRUE(w.checkIsSystemBackGround());
}

TEST(cOxWidgetSizesMarks, OneEnteredWidget) {
  ox3::cOxGlobalEventTimer timer;
  std::vector<std::string> log;
  cSizedWidget a(timer, "a", log), b(timer, "b", log);
  a.setFlagsEnterLeave(true, false, 3, 4);
  EXPECT_EQ(timer.getEnteredWidget(), &a);
  // The old widget is told to leave before the new one is told it is entered, so two widgets are
  // not entered at once.
  b.setFlagsEnterLeave(true, false, 5, 6);
  EXPECT_EQ(log, std::vector<std::string>({"a enter 3 4", "a cursor", "a virtual leave", "a leave", "b enter 5 6",
                                            "b cursor"}));
  EXPECT_TRUE(a.getFlagLeft());
  EXPECT_FALSE(a.getFlagEntered());
  EXPECT_EQ(timer.getEnteredWidget(), &b);

  log.clear();
  a.setFlagEnabled(false);
  // A disabled widget still takes over as the entered one and makes b leave, but gets no enter or
  // cursor call itself.
  a.setFlagsEnterLeave(true, false, 0, 0);  // marked, not told
  EXPECT_EQ(timer.getEnteredWidget(), &a);
  EXPECT_EQ(log, std::vector<std::string>({"b virtual leave", "b leave"}));

  {
    auto c = std::make_unique<cSizedWidget>(timer, "c", log);
    c->setFlagsEnterLeave(true, false, 0, 0);
    EXPECT_EQ(timer.getEnteredWidget(), c.get());
  }
  // Destroying the entered widget clears the timer's pointer, which would otherwise dangle.
  EXPECT_EQ(timer.getEnteredWidget(), nullptr);
}

}  // namespace
