/*
 * Tests the widget template on the toolkit-free fake widgets, covering the parent and child tree,
 * light-weight children, scroll bars, layout, scrolling and the tracking of the entered widget.
 * Tree owns the timer, the log and the top widget, and Scrolled adds a widget with two scroll bars
 * beside it. The tests call the template's methods directly and then compare geometry, flags,
 * counters and the order of log lines. Many steps build on the state left by earlier ones in the
 * same test, so their order matters. The last test needs real time, because a delayed layout waits
 * for a timer.
 */
#include "gui/templates/cOxWidget.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "tests/gui/templates/cOxWidgetTestSupport.h"

namespace {

using ox3::test::cFakeAlien;
using ox3::test::cFakeWidget;
using namespace oxSystemSettings;

// The member order matters: members are destroyed in reverse, so the top widget goes first, while
// the timer it signs off from and the log its children may write to still exist.
struct Tree {
  ox3::cOxGlobalEventTimer timer;
  std::vector<std::string> log;
  std::unique_ptr<cFakeWidget> top = std::make_unique<cFakeWidget>(timer, &log);

  // The raw pointer is not for the caller to free: the parent deletes its remaining children when
  // it is destroyed. A test may delete a child earlier, which removes it from the parent.
  cFakeWidget* child(cFakeWidget* parent, const std::string& label) {
    auto* w = new cFakeWidget(parent, 0, 0, 10, 10, 0, border_default, 0);
    w->label = label;
    return w;
  }
};

TEST(cOxWidgetTree, ChildrenCommandsKeysAndWheel) {
  Tree t;
  t.top->label = "top";
  cFakeWidget* middle = t.child(t.top.get(), "middle");
  cFakeWidget* leaf = t.child(middle, "leaf");
  EXPECT_EQ(t.top->getTopWidgetPtr(), nullptr);
  EXPECT_EQ(leaf->getTopWidgetPtr(), t.top.get());
  EXPECT_EQ(middle->getNumberOfChildren(), 1u);

  // A command goes to the nearest ancestor that does not forward: 5 stops at middle, and 6 passes
  // middle once forwarding is on and stops at top.
  leaf->commandEventFromChild(5);
  middle->setFlagForwardCommandEvents(true);
  leaf->commandEventFromChild(6);
  t.top->setFlagForwardCommandEvents(true);
  leaf->commandEventFromChild(7);  // every ancestor forwards: nothing
  leaf->forwardCommandEvent(8);    // delivered to the leaf itself
  middle->forwardCommandEvent(9);  // climbs to the top
  t.top->commandEventFromChild(10);
  // 7 is missing because both ancestors forward, and 10 because the top has no parent to send it
  // to.
  EXPECT_EQ(t.log, std::vector<std::string>({"middle command 5", "top command 6", "leaf command 8", "top command 9"}));

  t.log.clear();
  cFakeWidget* bar = t.child(middle, "bar");
  bar->isScrollBar = true;
  // Here the bar is a child of the widget it scrolls, while the Scrolled fixture below places its
  // bars beside the widget.
  middle->setActivateScrollBarsImpl(middle, middle, bar, nullptr, true, false);
  cFakeAlien* focused = new cFakeAlien(leaf, "alien", 0, 5);
  focused->focus = true;
  EXPECT_TRUE(leaf->keyDownFromChild(key_character, "x"));  // the alien takes it
  focused->focus = false;
  EXPECT_FALSE(leaf->keyDownFromChild(key_character, "x"));
  EXPECT_FALSE(leaf->mouseWheelFromChild(-120));
  // This order shows the route. The widget's own handler runs first; then, at the next level up,
  // the parent's scroll bar is asked before the parent itself. The alien's key stands alone,
  // because its true answer ended the first call.
  EXPECT_EQ(t.log, std::vector<std::string>({"alien key", "leaf key", "bar key", "middle key", "top key",
                                              "leaf wheel -120", "bar wheel", "middle wheel -120", "top wheel -120"}));
  EXPECT_FALSE(t.top->keyDownFromChild(key_character, "x"));  // no parent: false after its own handler

  t.log.clear();
  leaf->on_contextMenuShown(true);
  EXPECT_EQ(t.log, std::vector<std::string>({"leaf menu shown", "middle menu shown", "top menu shown"}));

  // The second argument carries the change down the tree, so leaf, two levels below, turns
  // invisible too.
  t.top->setFlagWidgetIsVisible(false, true);
  EXPECT_FALSE(leaf->getFlagWidgetIsVisible());
  leaf->setFlagShown(false);
  leaf->setFlagWidgetIsVisible(true, false);
  EXPECT_FALSE(leaf->getFlagWidgetIsVisible());  // hidden widgets are never visible
  t.top->setFlagIsPartOfActiveDialogRecursive(false);
  EXPECT_FALSE(leaf->getFlagIsPartOfActiveDialog());

  leaf->focus = true;
  EXPECT_TRUE(t.top->checkIfChildHasFocus());
  // The focus check above looks through the whole tree, but the capture check stops one level
  // down: middle sees leaf's capture and top does not.
  leaf->capture = true;
  EXPECT_TRUE(middle->checkIfChildrenHaveMouseCapture());
  EXPECT_FALSE(t.top->checkIfChildrenHaveMouseCapture());  // only direct children are asked

  // A widget leaving its parent also leaves the parent's sizer.
  middle->setBoxSizerImpl(new cOxBoxSizer(1, 2));
  middle->getBoxSizer()->addManagedWidget(leaf);
  delete leaf;
  // The sizer must give null for the deleted leaf; a stale pointer would be used by the next
  // layout.
  EXPECT_EQ(middle->getBoxSizer()->getManagedWidget(0), nullptr);
  EXPECT_EQ(middle->getNumberOfChildren(), 1u);  // the bar
  middle->deleteAllChildren();
  EXPECT_EQ(middle->getNumberOfChildren(), 0u);
  middle->setActivateScrollBarsImpl(middle, middle, nullptr, nullptr, true, false);  // the bar went with the children
}

TEST(cOxWidgetTree, LightWeightChildren) {
  Tree t;
  cFakeWidget* host = t.child(t.top.get(), "host");
  auto* a = new cFakeAlien(host, "a", 0, 10);
  auto* b = new cFakeAlien(host, "b", 20, 10);
  EXPECT_TRUE(host->checkIfCurrentAlienChildrenIsDefined());
  EXPECT_TRUE(host->handleLeftDownInAlienChildren(25, 0));  // before any motion: the one under the press
  EXPECT_TRUE(host->handleMotionInAlienChildren(25, 0));
  EXPECT_TRUE(host->handleLeftUpInAlienChildren(25, 0));
  EXPECT_FALSE(host->handleMotionInAlienChildren(15, 0));  // between them: b is left
  EXPECT_FALSE(host->handleLeftDownInAlienChildren(15, 0));  // the host's own
  // The last "b motion" comes from the release: after "b left up" the position is checked once
  // more. The motion to x = 15 cannot have logged it, as b covers 20 to 29; that motion adds just
  // "b left".
  EXPECT_EQ(t.log, std::vector<std::string>(
                       {"b motion", "b left down 5", "b motion", "b left up", "b motion", "b left"}));

  std::vector<std::string> drawn;
  b->shown = false;
  host->drawAlienWidgets(drawn, 0, 0);
  EXPECT_EQ(drawn, std::vector<std::string>({"a"}));
  t.log.clear();
  // Makes a the current alien. With the mouse captured, the motion to x = 50 still goes to a
  // although it ends at 10, as in a drag that leaves the rectangle.
  host->handleMotionInAlienChildren(5, 0);
  host->capture = true;
  EXPECT_TRUE(host->handleMotionInCurrentAlienChildren(50, 0));
  delete a;  // the current index is repaired by the next motion
  // The remembered alien is gone, so the captured motion is refused instead of being given to b,
  // which has moved up in the list.
  EXPECT_FALSE(host->handleMotionInCurrentAlienChildren(50, 0));
  b->shown = true;
  EXPECT_TRUE(host->handleMotionInAlienChildren(25, 0));
  b->focus = true;
  host->clearFocusFromAlienChildren();
  EXPECT_FALSE(b->focus);
  // Leaving the host also leaves its current alien, and no alien is current afterwards.
  host->eventHandlerVirtualLeave();
  EXPECT_FALSE(host->checkIfCurrentAlienChildrenIsDefined());
  EXPECT_EQ(t.log.back(), "b left");
}

TEST(cOxWidgetTree, BackgroundStylesAndCopying) {
  Tree t;
  cFakeWidget* own = t.child(t.top.get(), "own");
  cFakeWidget* under = t.child(own, "under");
  // Setting a style directly makes it the widget's own, which the recursive call on the top must
  // respect. follows has none and takes the new style over.
  own->setBackgroundStyle(bg_style_uniform);
  cFakeWidget* follows = t.child(t.top.get(), "follows");
  t.top->setBackgroundStyleRecursive(bg_style_notebook_page);
  EXPECT_EQ(t.top->getBackgroundStyle(), bg_style_notebook_page);
  EXPECT_EQ(follows->getBackgroundStyle(), bg_style_notebook_page);
  EXPECT_EQ(own->getBackgroundStyle(), bg_style_uniform);
  EXPECT_EQ(under->getBackgroundStyle(), bg_style_widget);  // not visited below a widget of its own style

  follows->setBackgroundStyle(bg_style_window_2);
  // The background has to be copied while the timer knows no window colour. The check is skipped
  // where a colour is already defined; from then on bg_style_window_2 reads as plain
  // bg_style_window.
  if (!t.timer.getFlagWindowBackgroundDefined()) {
    EXPECT_TRUE(t.top->checkIfBgHasToBeCopied(follows));
    t.timer.setSystemColor(col_window_background, 0xDDDDDD);
  }
  EXPECT_FALSE(t.top->checkIfBgHasToBeCopied(follows));
  EXPECT_EQ(follows->getBackgroundStyle(), bg_style_window);
  EXPECT_FALSE(t.top->checkIfBgHasToBeCopied(nullptr));
}

// Scroll bars as siblings: children of the parent next to the widget.
struct Scrolled : Tree {
  cFakeWidget* widget = child(top.get(), "widget");
  cFakeWidget* ver = child(top.get(), "ver");
  cFakeWidget* hor = child(top.get(), "hor");
  Scrolled() {
    ver->isScrollBar = hor->isScrollBar = true;
    // Passes the top as the bars' parent and the widget as what they scroll, so the bars are
    // placed in the top's coordinates.
    widget->setActivateScrollBarsImpl(top.get(), widget, ver, hor, false, false);
  }
};

TEST(cOxWidgetLayout, ThreePassesDecideTheScrollBars) {
  Scrolled s;
  ASSERT_NE(s.widget->getScrollBarCorner(), nullptr);
  EXPECT_EQ(s.widget->getScrollBarCorner()->getWidgetLabel(), "ScrollbarCorner");
  EXPECT_FALSE(s.ver->getFlagShown());  // new bars wait for the next layout
  // The bars' thickness is the theme's once GTK runs in this process.
  int bw, bh;
  s.widget->getScrollbarDimensions(bw, bh);
  s.widget->setPosXY(5, 7);
  // Width 500 does not fit in 490, so a horizontal bar is needed. Its height bh leaves 300 - bh,
  // and when that is less than 295 a vertical bar follows, which narrows the client area in turn.
  // This is why one pass is not enough.
  s.widget->setWidgetMinimumSize(500, 295);
  s.widget->generateLayoutImpl(490, 300, true);
  int cw, ch;
  s.widget->getWidgetClientSize(cw, ch);
  EXPECT_EQ(cw, 490 - bw);
  EXPECT_EQ(ch, 300 - bh);
  EXPECT_TRUE(s.ver->getFlagShown());
  EXPECT_TRUE(s.hor->getFlagShown());
  EXPECT_TRUE(s.widget->getScrollBarCorner()->getFlagShown());
  int x, y, w, h;
  s.hor->getWidgetPositionAndSize(x, y, w, h);
  // As siblings, the bars include the widget's own position (5, 7): the horizontal one starts
  // below the client area, at y = 7 + ch, and the vertical one to its right, at x = 5 + cw.
  EXPECT_EQ(std::vector<int>({x, y, w, h}), std::vector<int>({5, 7 + ch, cw, bh}));
  s.ver->getWidgetPositionAndSize(x, y, w, h);
  EXPECT_EQ(std::vector<int>({x, y, w, h}), std::vector<int>({5 + cw, 7, bw, ch}));
  int vw, vh;
  s.widget->getWidgetVirtualSize(vw, vh);
  EXPECT_EQ(vw, 500);
  // The virtual height is the widget's full 300, more than the minimum of 295; the virtual width
  // is the minimum, 500.
  EXPECT_EQ(vh, 300);

  // Removing one bar takes the corner too; the other runs along the edge.
  EXPECT_TRUE(s.widget->deactivateScrollBars(false, true));
  EXPECT_EQ(s.widget->getHorScrollbar(), nullptr);
  EXPECT_EQ(s.widget->getScrollBarCorner(), nullptr);
  s.widget->generateLayoutImpl(490, 200, true);
  s.ver->getWidgetPositionAndSize(x, y, w, h);
  // With no horizontal bar or corner below it, the vertical bar gets the full 200.
  EXPECT_EQ(std::vector<int>({x, y, w, h}), std::vector<int>({5 + cw, 7, bw, 200}));
  // True meant that something was removed; a second call finds no horizontal bar and returns
  // false.
  EXPECT_FALSE(s.widget->deactivateScrollBars(false, true));
}

TEST(cOxWidgetLayout, SizerChildrenAndDisabledLayout) {
  Scrolled s;
  s.widget->setBoxSizerImpl(new cOxBoxSizer(1, 2));
  cFakeWidget* left = s.child(s.widget, "left");
  cFakeWidget* right = s.child(s.widget, "right");
  left->setWidgetMinimumSize(100, 40);
  right->setWidgetMinimumSize(50, 40);
  s.widget->getBoxSizer()->addManagedWidget(left);
  s.widget->getBoxSizer()->addManagedWidget(right);

  int bw, bh;
  s.widget->getScrollbarDimensions(bw, bh);
  // With layout switched off, the client size and the bars are still worked out, but the children
  // keep their places until it is switched on again. The two minimum widths add up to 150, which
  // does not fit in 100, so the horizontal bar appears.
  s.widget->setFlagEnableLayout(false);
  s.widget->generateLayoutImpl(100, 60, true);
  int cw, ch;
  s.widget->getWidgetClientSize(cw, ch);
  EXPECT_EQ(cw, 100);
  EXPECT_EQ(ch, 60 - bh);  // the horizontal bar at once
  EXPECT_TRUE(s.hor->getFlagShown());
  EXPECT_EQ(left->layouts + right->layouts, 0);
  int x, y, w, h;
  right->getWidgetPositionAndSize(x, y, w, h);
  EXPECT_EQ(x, 0);  // not placed yet
  // Switching it on runs the postponed layout at once, without another resize; the layouts counter
  // below shows exactly one.
  s.widget->setFlagEnableLayout(true);
  right->getWidgetPositionAndSize(x, y, w, h);
  EXPECT_EQ(std::vector<int>({x, y, w, h}), std::vector<int>({100, 0, 50, 60 - bh}));  // the row grows
  EXPECT_EQ(s.widget->layouts, 1);

  // Scrolling moves the children, clamps at both ends and updates the bars.
  s.log.clear();
  const int updates = s.hor->barUpdates;
  // The content is 150 wide and the view 100, so the view start can go from 0 to 50. At 30, right
  // moves from x = 100 to 70.
  s.widget->scrollAbsoluteDelta(30, 0);
  right->getWidgetPositionAndSize(x, y, w, h);
  EXPECT_EQ(x, 70);
  // 30 + 500 is cut to 50, and the handler is told the real distance of 20, not the 500 asked for.
  // The jump to -100 likewise stops at 0 and reports -50.
  s.widget->scrollAbsoluteDelta(500, 0);
  int sx, sy;
  s.widget->getWidgetViewStart(sx, sy);
  EXPECT_EQ(sx, 50);
  s.widget->scrollAbsolute(-100, 0);
  s.widget->getWidgetViewStart(sx, sy);
  EXPECT_EQ(sx, 0);
  s.widget->scrollAbsoluteDelta(0, 25);  // no vertical bar shown: nothing
  s.widget->getWidgetViewStart(sx, sy);
  EXPECT_EQ(sy, 0);
  // Four scroll calls gave four bar updates but three scrolled notices, since the vertical call
  // moved nothing. A scrollDelta() of zero below does not even update the bars.
  EXPECT_EQ(s.hor->barUpdates, updates + 4);
  EXPECT_EQ(s.log, std::vector<std::string>({"widget scrolled 30 0", "widget scrolled 20 0", "widget scrolled -50 0"}));

  s.widget->scrollDelta(0, 0);
  EXPECT_EQ(s.hor->barUpdates, updates + 4);
  // Gives the bar a step of 10 pixels, which is what one press of the right key scrolls.
  s.hor->step = 10;
  EXPECT_TRUE(s.widget->scrollKey(key_right, false));
  EXPECT_TRUE(s.widget->scrollKey(key_right, true));  // consumed, not scrolled
  EXPECT_FALSE(s.widget->scrollKey(key_escape, false));
  s.widget->getWidgetViewStart(sx, sy);
  EXPECT_EQ(sx, 10);
  // Tab jumps to the far end, 50, and shift tab back to 0.
  EXPECT_TRUE(s.widget->scrollKey(key_tab, false));
  s.widget->getWidgetViewStart(sx, sy);
  EXPECT_EQ(sx, 50);
  EXPECT_TRUE(s.widget->scrollKey(key_shift_tab, false));
  s.widget->getWidgetViewStart(sx, sy);
  EXPECT_EQ(sx, 0);

  // A larger size needs no bar any more: the view start goes back to 0.
  s.widget->scrollAbsoluteDelta(40, 0);
  s.widget->generateLayoutImpl(300, 60, false);
  s.widget->getWidgetViewStart(sx, sy);
  EXPECT_EQ(sx, 0);
  EXPECT_FALSE(s.hor->getFlagShown());
  int pw, ph;
  // The expected client size keeps room for a vertical bar although none is shown, whereas the
  // size minus scroll bars takes off just the bars that are there.
  s.widget->getWidgetExpectedClientSize(pw, ph);
  EXPECT_EQ(pw, 300 - bw);
  s.widget->getWidgetSizeMinusScrollbars(pw, ph);
  EXPECT_EQ(pw, 300);
  s.widget->setSizeWH(300, 60);
  s.widget->setPosXY(5, 0);
  s.top->setSizeWH(200, 50);
  // The widget starts at x = 5 in a parent 200 wide and 50 high, so 195 of its 300 columns and 50
  // of its 60 rows can be seen. The top has no parent to be cut off by and gets false.
  EXPECT_TRUE(s.widget->computeVisiblePartOfWidget(x, y, w, h));
  EXPECT_EQ(std::vector<int>({x, y, w, h}), std::vector<int>({0, 0, 195, 50}));
  EXPECT_FALSE(s.top->computeVisiblePartOfWidget(x, y, w, h));
}

TEST(cOxWidgetLayout, HiddenWidgetOnlyRecordsSiblingBars) {
  Scrolled s;
  s.widget->setWidgetMinimumSize(500, 500);
  s.widget->setFlagWidgetIsVisible(false, false);
  // Clears the flag without touching the shows counter, so that the layout below has to set it
  // again for the check to pass.
  s.ver->boxSizerVirtualCheckWidgetSetFlagIsVisibleToSizer(false);
  const int shows = s.ver->shows;
  s.widget->generateLayoutImpl(100, 100, true);
  EXPECT_TRUE(s.ver->getFlagShown());  // recorded as visible to the sizer
  EXPECT_EQ(s.ver->shows, shows);      // but not shown
  // Now the recorded bar is really shown, which raises the counter. Hiding afterwards keeps the
  // flag set, so a later show knows which bars to bring back.
  s.widget->showSiblingScrollbars();
  EXPECT_GT(s.ver->shows, shows);
  s.widget->hideSiblingScrollbars();
  EXPECT_TRUE(s.ver->getFlagShown());  // marked to come back
  s.widget->deactivateScrollBarsInAllChildren();
  s.top->deactivateScrollBarsInAllChildren();
  EXPECT_EQ(s.widget->getVerScrollbar(), nullptr);
  // Both bars have left the top's children, and just the widget remains.
  EXPECT_EQ(s.top->getNumberOfChildren(), 1u);
}

TEST(cOxWidgetEnterLeave, OneEnteredWidgetAlongTheTree) {
  Tree t;
  t.top->label = "top";
  t.top->setSizeWH(100, 100);
  cFakeWidget* a = t.child(t.top.get(), "a");
  a->setPosXY(10, 10);
  a->setSizeWH(20, 20);
  cFakeWidget* b = t.child(t.top.get(), "b");
  b->setPosXY(50, 10);
  b->setSizeWH(20, 20);
  a->widgetEntered(5, 5);
  EXPECT_EQ(t.timer.getEnteredWidget(), a);
  // Entering a child counts as leaving its parent, so a single widget is the entered one at any
  // time.
  EXPECT_TRUE(t.top->getFlagLeft());
  t.log.clear();
  // The position is in a's own coordinates: (25, 5) plus a's position (10, 10) gives (35, 15) in
  // the top, to the right of a and short of b at 50.
  a->widgetLeft(25, 5);  // into the top, at (35, 15)
  EXPECT_EQ(t.timer.getEnteredWidget(), t.top.get());
  EXPECT_EQ(t.log, std::vector<std::string>({"a leave", "top enter 35 15"}));
  t.log.clear();
  // Puts the top into the left state first, so that the move into b is seen without a leave notice
  // from the top.
  t.top->setFlagsEnterLeave(false, true, 0, 0);
  t.log.clear();
  // This position is in the top's coordinates; taking off b's (50, 10) gives the (5, 5) that b
  // logs.
  t.top->leaveFromChild(55, 15);  // lands in b
  EXPECT_EQ(t.timer.getEnteredWidget(), b);
  EXPECT_EQ(t.log, std::vector<std::string>({"b enter 5 5"}));
  t.top->debugWindowStructure(0);

  auto* scrolled = new cOxScrolledWidget<cFakeWidget>(t.top.get(), 1, 2, 30, 40, 0, border_default, 0);
  EXPECT_EQ(scrolled->getParentWidgetPtr(), t.top.get());
  // Deleting it as a cFakeWidget runs the virtual destructor, which takes it off the top's list,
  // leaving a and b.
  delete static_cast<cFakeWidget*>(scrolled);
  EXPECT_EQ(t.top->getNumberOfChildren(), 2u);
}

// The delayed layout waits for the 100 ms timer after a burst of changes.
TEST(cOxWidgetLayoutWallClockTest, DelayedLayoutRunsOnceAfterTheBurst) {
  Tree t;
  cFakeWidget* w = t.child(t.top.get(), "w");
  w->setBoxSizerImpl(new cOxBoxSizer(1, 1));
  w->setFlagDelayLayout(true);
  w->generateLayoutImpl(200, 100, true);
  w->generateLayoutImpl(210, 100, false);
  // Three sizes in a row leave one layout pending, and the last size, 220, is the one that counts.
  w->generateLayoutImpl(220, 100, false);
  EXPECT_TRUE(w->getFlagDelayedLayoutPending());
  EXPECT_EQ(w->layouts, 0);
  EXPECT_GE(w->wakeUps, 1);  // no timer thread: the start wakes at once
  bool left = false;
  // Too early: the 100 ms have not passed, so processing events must not run the layout yet.
  w->processThreadAndTimerEvents(left);
  EXPECT_EQ(w->layouts, 0);
  // Sleeps 30 ms longer than the timer's delay. The sleep runs no layout; the call after it does.
  std::this_thread::sleep_for(std::chrono::milliseconds(130));
  w->processThreadAndTimerEvents(left);
  EXPECT_EQ(w->layouts, 1);
  EXPECT_FALSE(w->getFlagDelayedLayoutPending());
  int lw, lh;
  w->getLaidOutSize(lw, lh);
  EXPECT_EQ(lw, 220);
  w->generateLayoutImpl(220, 100, true);  // the laid-out size never waits
  EXPECT_EQ(w->layouts, 2);
}

}  // namespace
