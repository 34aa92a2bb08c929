/*
 * Checks a single button: its size, its handling of press and release, its keys, its menu and its
 * redraws. The pointer tests move the X pointer to host coordinates, which sx and sy turn into
 * screen coordinates, and then pump GTK until the effect shows. What the button sends arrives in
 * the host's log as text such as "command 42".
 */
#include "gui/widgets/cOxButton.h"

#include <gtest/gtest.h>

#include "gui/widgets/oxWidgetInstances.h"
#include "tests/gui/widgets/hostWidgetTestSupport.h"

namespace ox3::test {
namespace {

// A host of 300 x 120 at (420, 60) with a text button at (20, 20), laid
// out at its minimum size.
class cOxButtonWallClockTest : public cHostWindowFixture {
 protected:
  void SetUp() override {
    OX_REQUIRE_DISPLAY();
    ASSERT_TRUE(x.valid());
    openHost("button host", 420, 60, 300, 120);
    button = new oxButton(host, "Apply", 42);
    button->getWidgetMinimumSize(w, h);
    button->resizeWidget(20, 20, w, h);
    showHost("button host");
    // Parks the pointer off the button, so that a hover seen later comes from the test's own move.
    x.moveTo(sx(250), sy(100));
    gtkPumpFor(50);
  }
  void clickAt(int hx, int hy) {
    x.moveTo(sx(hx), sy(hy));
    // Lets the move be handled before the press; the wait gives up at its limit of 500.
    gtkPumpUntil([&] { return button->getFlagMouseOver(); }, 500);
    x.button(1, true);
    x.button(1, false);
  }

  oxButton* button = nullptr;
  int w = 0, h = 0;
};

TEST_F(cOxButtonWallClockTest, TheSizeFollowsTheLabelWithAMinimumOfSixtyByTwenty) {
  auto* empty = new oxButton(host, "", 1);
  int mw, mh, xw, xh, rx, ry, rw, rh;
  empty->getWidgetMinimumSize(mw, mh);
  empty->getWidgetMaximumSize(xw, xh);
  empty->getButtonRectangle(rx, ry, rw, rh);
  // The maximum is 4 more than the minimum each way, and the rectangle lies 1 inside the minimum
  // on every side: 60 - 2 = 58 and 20 - 2 = 18.
  EXPECT_EQ(std::vector<int>({mw, mh, xw, xh}), std::vector<int>({60, 20, 64, 24}));
  EXPECT_EQ(std::vector<int>({rx, ry, rw, rh}), std::vector<int>({1, 1, 58, 18}));
  EXPECT_EQ(empty->getWidgetLabel(), "cOxButton");
  const std::string wide = "A label much wider than sixty pixels";
  auto* long_ = new oxButton(host, wide, 2);
  int tw, th;
  host->getWidgetTextExtent(wide, tw, th);
  long_->getWidgetMinimumSize(mw, mh);
  EXPECT_EQ(mw, tw + 10);
  EXPECT_EQ(mh, std::max(th + 10, 20));
  // Every edge of the rectangle belongs to the button.
  EXPECT_TRUE(empty->checkIsOverButton(59, 19));
  // The rectangle starts at 1 and is 58 wide, so x from 1 to 59 is inside, while 0 and 60 are
  // outside.
  EXPECT_FALSE(empty->checkIsOverButton(60, 19));
  EXPECT_FALSE(empty->checkIsOverButton(0, 5));
}

TEST_F(cOxButtonWallClockTest, AClickInsideSendsTheIdToTheHostsOwner) {
  clickAt(25, 25);
  ASSERT_TRUE(gtkPumpUntil([&] { return host->has("command 42"); }));
  EXPECT_FALSE(button->getFlagClicked());
}

TEST_F(cOxButtonWallClockTest, ReleasingOutsideSendsNothingAndClearsHoverAndPress) {
  x.moveTo(sx(25), sy(25));
  ASSERT_TRUE(gtkPumpUntil([&] { return button->getFlagMouseOver(); }));
  x.button(1, true);
  ASSERT_TRUE(gtkPumpUntil([&] { return button->getFlagClicked(); }));
  x.moveTo(sx(250), sy(100));
  gtkPumpFor(50);
  x.button(1, false);
  ASSERT_TRUE(gtkPumpUntil([&] { return !button->getFlagClicked() && !button->getFlagMouseOver(); }));
  // Gives a command sent by mistake time to arrive before the log is checked.
  gtkPumpFor(50);
  EXPECT_TRUE(host->log.empty());
}

TEST_F(cOxButtonWallClockTest, ADisabledButtonIsNeverPressedButSpaceAndReturnStillSend) {
  button->setFlagEnabled(false);
  EXPECT_FALSE(button->getFlagEnabled());
  x.moveTo(sx(25), sy(25));
  gtkPumpFor(50);
  x.button(1, true);
  gtkPumpFor(50);
  EXPECT_FALSE(button->getFlagClicked());
  x.button(1, false);
  gtkPumpFor(50);
  EXPECT_TRUE(host->log.empty());
  // These keys act whatever the enabled state is; true means that the button used the key.
  EXPECT_TRUE(button->on_keyDown(oxSystemSettings::key_space, " "));
  EXPECT_TRUE(button->on_keyDown(oxSystemSettings::key_return, ""));
  EXPECT_FALSE(button->on_keyDown(oxSystemSettings::key_character, "a"));
  EXPECT_EQ(host->log, std::vector<std::string>({"command 42", "command 42"}));
}

TEST_F(cOxButtonWallClockTest, AButtonWithAMenuSendsOnlyTheChosenEntry) {
  button->menu.pushItem(501, "First");
  button->menu.pushItem(502, "Second");
  // The keys are scheduled before the click so that they arrive while the menu is open. Two Downs
  // reach the second entry, 502, and the button's own 42 is not sent.
  typeLater(x, {XK_Down, XK_Down, XK_Return}, 200);
  clickAt(25, 25);
  ASSERT_TRUE(gtkPumpUntil([&] { return !host->log.empty(); }));
  EXPECT_EQ(host->log, std::vector<std::string>({"command 502"}));
  // Commands of the menu pass on; an id that the button does not hold goes
  // nowhere.
  button->on_commandEvent(999);
  button->on_commandEvent(501);
  EXPECT_EQ(host->log, std::vector<std::string>({"command 502", "command 501"}));
}

TEST_F(cOxButtonWallClockTest, StateSettersRedrawOnlyOnAChange) {
  // Lets paints still due from showing the window finish, so that the count is steady.
  gtkPumpFor(100);
  const int paints = host->paints;
  // Both calls set what the button already has.
  button->setLabel("Apply");
  button->setFlagChecked(false);
  gtkPumpFor(100);
  EXPECT_EQ(host->paints, paints);
  button->setLabel("Apply all");
  ASSERT_TRUE(gtkPumpUntil([&] { return host->paints > paints; }));
  EXPECT_EQ(button->label(), "Apply all");
}

}  // namespace
}  // namespace ox3::test
