/*
 * Tests a light-weight child, which has no window of its own and gets its input through the host
 * widget. The fixture opens a host window with one logging child; the tests move a simulated
 * pointer over the host or call the child directly, then compare the log, the host's tool tip and
 * the host's own record. The child logs positions relative to its own corner, while the host and
 * handleMotion() work in host coordinates. Pointer input arrives through the GTK event loop, so
 * those tests wait with logged() before they check further.
 */
#include "gui/templates/cOxSimpleAlienWidget.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/gui/widgets/hostWidgetTestSupport.h"

namespace ox3::test {
namespace {

// A light-weight child that logs what it receives ("enter 0 0").
class cLoggingChild : public cOxSimpleAlienWidget {
 public:
  // Keeps a reference to the log, which must therefore outlive the events sent to this child.
  cLoggingChild(gtkOxWidget* host, std::vector<std::string>& log) : cOxSimpleAlienWidget(host), log_(log) {}
  void on_enter(int x, int y) override { note("enter", x, y); }
  void on_leave() override { log_.push_back("leave"); }
  void on_motion(int x, int y) override { note("motion", x, y); }
  void on_leftDown(int x, int y) override { note("left down", x, y); }
  void on_doubleLeftDown(int x, int y) override { note("double left down", x, y); }
  void on_leftUp(int x, int y) override { note("left up", x, y); }
  void on_size(int w, int h) override { note("size", w, h); }
  void eventHandlerVirtualLeave() override { log_.push_back("virtual leave"); }
  void on_displayAlien(gtkOxBufferedDrawContext&, int, int) override {}

 private:
  void note(const char* what, int x, int y) {
    log_.push_back(std::string(what) + " " + std::to_string(x) + " " + std::to_string(y));
  }
  std::vector<std::string>& log_;
};

// A host of 200 x 100 at (60, 500) with one child at (20, 30), 40 x 20.
class cOxSimpleAlienWidgetWallClockTest : public cHostWindowFixture {
 protected:
  void SetUp() override {
    OX_REQUIRE_DISPLAY();
    ASSERT_TRUE(x.valid());
    openHost("alien host", 60, 500, 200, 100);
    child = new cLoggingChild(host, log);
    child->resizeWidget(20, 30, 40, 20);
    child->setToolTipText("child tip");
    showHost("alien host");
    // Resizing and showing the child have already written entries such as the first size notice;
    // the tests start from an empty log.
    log.clear();
  }
  // Pumps events until the entry turns up or the wait times out. It searches the whole log, so an
  // equal entry from an earlier step also counts: clear the log before waiting for a repeat.
  bool logged(const std::string& entry) {
    return gtkPumpUntil([&] {
      for (const std::string& e : log)
        if (e == entry) return true;
      return false;
    });
  }

  std::vector<std::string> log;
  cLoggingChild* child = nullptr;
};

TEST_F(cOxSimpleAlienWidgetWallClockTest, ThePointerEntersAndLeavesTheChildThroughItsHost) {
  // Starts outside the child, which covers x 20 to 59 and y 30 to 49 of the host, so that the next
  // move is a true entry.
  x.moveTo(sx(150), sy(80));
  gtkPumpFor(100);
  log.clear();
  // The child's top left pixel: host (20, 30) minus the child's position gives (0, 0).
  x.moveTo(sx(20), sy(30));
  ASSERT_TRUE(logged("enter 0 0"));
  EXPECT_TRUE(logged("motion 0 0"));
  // The host shows the child's tip as its own while the pointer is inside, and the tip is emptied
  // on leaving.
  EXPECT_EQ(std::string(host->getToolTipText()), "child tip") << ::testing::PrintToString(log);
  x.moveTo(sx(30), sy(35));
  ASSERT_TRUE(logged("motion 10 5"));
  x.moveTo(sx(150), sy(80));
  ASSERT_TRUE(logged("leave"));
  EXPECT_EQ(std::count(log.begin(), log.end(), "virtual leave"), 1);
  EXPECT_EQ(std::string(host->getToolTipText()), "");
  log.clear();
  x.moveTo(sx(160), sy(85));
  gtkPumpFor(50);
  // Motion over the host's bare area must not reach the child once it has been left.
  EXPECT_TRUE(log.empty());
}

TEST_F(cOxSimpleAlienWidgetWallClockTest, TwoQuickPressesOnTheChildMakeADoubleClickInChildCoordinates) {
  x.moveTo(sx(25), sy(35));
  ASSERT_TRUE(logged("motion 5 5"));
  // The four button events go out with no pumping between them, which keeps the presses close
  // enough in time to count as a double click. Host (25, 35) is (5, 5) in the child.
  x.button(1, true);
  x.button(1, false);
  x.button(1, true);
  x.button(1, false);
  ASSERT_TRUE(logged("double left down 5 5"));
  EXPECT_TRUE(logged("left down 5 5"));
  EXPECT_TRUE(logged("left up 5 5"));
}

TEST_F(cOxSimpleAlienWidgetWallClockTest, HiddenAndDisabledChildren) {
  child->boxSizerVirtualHideWidget();
  // The point is inside the child's rectangle, so it is the hidden state that makes the child
  // refuse the motion.
  EXPECT_FALSE(child->handleMotion(25, 35));
  EXPECT_TRUE(log.empty());
  child->boxSizerVirtualShowWidget();
  child->setFlagEnabled(false);
  EXPECT_TRUE(child->handleMotion(20, 30));
  // A disabled child still tracks the pointer and gets the motion, but on_enter() is not called.
  // The same holds on the way out: the log stays at one entry, with no leave.
  EXPECT_EQ(log, std::vector<std::string>{"motion 0 0"});
  EXPECT_TRUE(child->getFlagEntered());
  // A disabled child still names itself in the host's tip.
  EXPECT_EQ(std::string(host->getToolTipText()), "child tip");
  EXPECT_FALSE(child->handleMotion(100, 30));
  EXPECT_EQ(log.size(), 1u);
  EXPECT_EQ(std::string(host->getToolTipText()), "");
  // The sizer cannot disable a light-weight child.
  child->boxSizerVirtualEnableWidget(false, oxSystemSettings::cursor_arrow);
  EXPECT_TRUE(child->boxSizerVirtualGetFlagEnabled());
}

TEST_F(cOxSimpleAlienWidgetWallClockTest, ResizeClampsTheSizeButReportsItAsPassed) {
  child->boxSizerVirtualResizeWidget(5, 6, 0, -3);
  int px, py, w, h;
  child->boxSizerVirtualGetWidgetPositionAndSize(px, py, w, h);
  EXPECT_EQ(px, 5);
  EXPECT_EQ(py, 6);
  // Zero and negative sizes are raised to 1 x 1 for the stored rectangle, yet on_size() receives
  // the raw 0 and -3. An override of on_size() must cope with such values.
  EXPECT_EQ(w, 1);
  EXPECT_EQ(h, 1);
  EXPECT_EQ(log, std::vector<std::string>{"size 0 -3"});
}

TEST_F(cOxSimpleAlienWidgetWallClockTest, TheChildTakesTheFocusThroughTheHostAndGoesFromItsListWhenDeleted) {
  // Without a window manager the window holds the input focus only when
  // given it, not wherever an earlier test left the pointer.
  x.focusWindow(xWindow);
  ASSERT_TRUE(child->boxSizerVirtualSetFocusToWidget());
  ASSERT_TRUE(gtkPumpUntil([&] { return host->checkWidgetHasFocus(); }));
  EXPECT_TRUE(child->boxSizerVirtualCheckWidgetHasFocus());
  child->boxSizerVirtualClearFocusFromWidget();
  EXPECT_FALSE(child->boxSizerVirtualCheckWidgetHasFocus());
  ASSERT_EQ(host->alienChildren().size(), 1u);
  // The destructor takes the child off the host's list. A pointer left there would make the motion
  // below call into freed memory.
  delete child;
  EXPECT_TRUE(host->alienChildren().empty());
  EXPECT_FALSE(host->handleMotionInAlienChildren(25, 35));
}

TEST_F(cOxSimpleAlienWidgetWallClockTest, CommandsOfTheChildReachTheHostOrItsOwner) {
  child->commandEventFromChild(7);
  EXPECT_TRUE(host->has("command 7"));
  auto* inner = new cHostWidget(host);
  std::vector<std::string> innerLog;
  auto* nested = new cLoggingChild(inner, innerLog);
  // With forwarding on, inner passes its child's command on to its own parent instead of handling
  // it, so 8 arrives at host and leaves no trace in inner.
  inner->setFlagForwardCommandEvents(true);
  nested->commandEventFromChild(8);
  EXPECT_TRUE(host->has("command 8"));
  EXPECT_FALSE(inner->has("command 8"));
}

}  // namespace
}  // namespace ox3::test
