// A lab user's day on a device page: the switch of the page's side bar
// pressed with rows of the channel list selected, as a new user does,
// judged by the windows that come and the module's readings on the screen.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "tests/walk/walkTestSupport.h"

namespace ox3::test {
namespace {

const std::string kMainTitle = "Marnel - Tuvo";
const std::string kConfirmTitle = "Please Confirm";
// Long enough for a sanitized program to open its confirmation after a
// press, which it does at once when it asks one.
constexpr std::chrono::milliseconds kQuestionWait{8000};

class labDayWalk : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(user.valid()) << "no X display";
    program = std::make_unique<cWalkProgram>();
    main = user.waitForWindow(kMainTitle);
    ASSERT_NE(main, 0u) << "the main window did not come";
    ASSERT_TRUE(user.waitUntilSettled(main));
    frame = user.geometry(main);
    ASSERT_TRUE(user.waitUntilConnected(frame)) << "the demo module never showed as connected";
    user.parkPointer();
  }
  void TearDown() override {
    if (!program) return;
    EXPECT_EQ(program->terminate(), 0);
    EXPECT_TRUE(user.waitUntilGone(kMainTitle));
  }
  // Below the plot of live values and the tabs: the page in front.
  cScreenRect pageArea() const {
    return {frame.x + 60, frame.y + frame.height * 55 / 100, frame.width - 80, frame.height * 40 / 100};
  }
  // The list's rows lie 21 pixels apart under its head: the connection's
  // row, the module's, then "Channel 0", "Channel 1", … A row's name cell
  // and a channel's value cells, inside their grid lines.
  static constexpr int kConnectionRow = -2, kStatus = -1, kVmeas = 2;
  cScreenRect nameCell(int row) const { return {frame.x + 90, frame.y + 493 + 21 * row, 200, 16}; }
  cScreenRect cell(int channel, int column) const {
    return {frame.x + 430 + 100 * column, frame.y + 493 + 21 * channel, 94, 16};
  }
  bool channelListAtRest() {
    return programEventually(
               [&] {
                 frame = user.geometry(main);
                 return user.textLines(pageArea()).size() >= 10;
               },
               kWindowWait) &&
           user.waitUntilStill(pageArea());
  }
  // Down the page's side bar: the curves, the spreadsheet, the switch, the
  // profiles' menu and the actions' menu.
  cScreenRect switchButton() {
    std::vector<cScreenRect> side;
    programEventually([&] { return (side = user.iconsDownBand({frame.x + 20, frame.y + 400, 28, 220})).size() == 5; },
                      kChangeWait);
    return side.size() == 5 ? side[2] : cScreenRect{};
  }
  // A press on a row's name selects the row: its cells change colour.
  void selectRow(int row) {
    const cScreenRect name = nameCell(row);
    const std::vector<unsigned> before = user.area(name);
    user.pressAt(name.centreX(), name.centreY());
    user.waitForChange(name, before);
    user.parkPointer();
  }
  // Answers the confirmation with Return (its "Ok") or Escape.
  void answer(Window confirm, KeySym key) {
    ASSERT_TRUE(user.waitUntilSettled(confirm));
    user.x().focusWindow(confirm);
    user.x().type(key);
    ASSERT_TRUE(user.waitUntilGone(kConfirmTitle, kChangeWait));
  }

  cWalkUser user;
  std::unique_ptr<cWalkProgram> program;
  Window main = 0;
  cScreenRect frame;
};

// The page is the connection's own: its side bar acts on the connection,
// whatever row its list has selected. With "Channel 1" selected the
// switch is the connection's main switch, which a network SCPI connection
// has not: no confirmation comes, nothing is written (the page says so on
// "Messages"), and channel 1 stays on at the voltage it was at rest at.
TEST_F(labDayWalk, TheSideBarSwitchWithAChannelRowSelectedLeavesTheChannelAlone) {
  ASSERT_TRUE(channelListAtRest()) << "the channel list did not come to rest";
  const cScreenRect button = switchButton();
  ASSERT_GT(button.width, 0) << "the side bar does not show its five buttons";
  selectRow(1);
  ASSERT_TRUE(user.waitUntilStill(cell(1, kVmeas), 5));
  const std::vector<unsigned> statusAtRest = user.area(cell(1, kStatus));
  const std::vector<unsigned> atRest = user.area(cell(1, kVmeas));
  user.pressAt(button.centreX(), button.centreY());
  const Window confirm = user.waitForWindow(kConfirmTitle, kQuestionWait);
  EXPECT_EQ(confirm, 0u) << "a switch of the connection without a main switch was offered for confirmation";
  if (confirm != 0) {
    ASSERT_NO_FATAL_FAILURE(answer(confirm, XK_Return));
  }
  // A switch that reached channel 1 shows on its row within the wait.
  user.parkPointer();
  EXPECT_EQ(user.area(cell(1, kStatus)), statusAtRest) << "channel 1 changed its status: it was switched";
  EXPECT_EQ(user.area(cell(1, kVmeas)), atRest) << "channel 1 left the voltage it was at: it was switched";
}

// The connection's row selected and the side bar's switch pressed: the
// switch takes a channel, which that row is not, so nothing is offered for
// writing and the page says what to select. No confirmation comes (where
// one does, "Ok" writes nothing and "Messages" names no write).
TEST_F(labDayWalk, TheSideBarSwitchOnTheConnectionRowAsksNothing) {
  ASSERT_TRUE(channelListAtRest()) << "the channel list did not come to rest";
  const cScreenRect button = switchButton();
  ASSERT_GT(button.width, 0) << "the side bar does not show its five buttons";
  selectRow(kConnectionRow);
  user.pressAt(button.centreX(), button.centreY());
  const Window confirm = user.waitForWindow(kConfirmTitle, kQuestionWait);
  EXPECT_EQ(confirm, 0u) << "a write to the connection's row was offered for confirmation";
  if (confirm != 0) {
    ASSERT_NO_FATAL_FAILURE(answer(confirm, XK_Escape));
  }
}

}  // namespace
}  // namespace ox3::test
