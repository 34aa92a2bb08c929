// The channel list as a new user meets it: the README's main job started
// through the demo launcher, judged by what the screen shows.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "tests/walk/walkTestSupport.h"

namespace ox3::test::channelsWalkTest {
namespace {

const std::string kMainTitle = "Marnel - Tuvo";

class channelsWalk : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(user.valid()) << "no X display";
    program = std::make_unique<cWalkProgram>();
    main = user.waitForWindow(kMainTitle);
    ASSERT_NE(main, 0u) << "the main window did not come";
    user.parkPointer();
  }
  void TearDown() override {
    if (!program) return;
    EXPECT_EQ(program->terminate(), 0);
    EXPECT_TRUE(user.waitUntilGone(kMainTitle));
  }
  // Below the plot of live values and the tabs: the page in front.
  cScreenRect pageArea() const { return pageAreaIn(frame); }

  // The module's channel rows lie 21 pixels apart under the list's head,
  // the first at "Channel 0"; a cell's inside misses its grid lines.
  cScreenRect cell(int channel, int column) const {
    return {frame.x + 430 + 100 * column, frame.y + 493 + 21 * channel, 94, 16};
  }
  static constexpr int kVset = 0, kVmeas = 2;
  // Ready once the list is in front and at rest.
  bool channelListAtRest() { return user.channelListAtRest(main, frame); }
  // A Vset cell shows what the module was set to and Vmeas, in the same
  // row and font, what it measures: at rest both show the same number, so
  // the same pixels.
  bool vsetShowsVmeas(int channel) { return user.area(cell(channel, kVset)) == user.area(cell(channel, kVmeas)); }
  // The two cells of a row still show `shown`, and for `span` go on showing
  // it: nothing reached the module, which would ramp to a new value.
  bool rowKeeps(int channel, const std::vector<unsigned>& shown, std::chrono::milliseconds span) {
    const auto end = std::chrono::steady_clock::now() + span;
    programEventually([&] { return user.area(cell(channel, kVset)) == shown; }, kChangeWait);
    while (std::chrono::steady_clock::now() < end)
      if (user.area(cell(channel, kVset)) != shown || user.area(cell(channel, kVmeas)) != shown) return false;
    return true;
  }
  // One press on the cell opens its editor: the text is typed over it.
  // Returns the row's Vmeas cell as it shows while the row is selected.
  std::vector<unsigned> typeIntoVset(int channel, const std::string& text) {
    EXPECT_TRUE(user.pressAndSeeTaken(cell(channel, kVset)))
        << "channel " << channel << "'s Vset did not open for typing: " << user.describePointer();
    user.waitUntilStill(cell(channel, kVmeas), 5);
    const std::vector<unsigned> measured = user.area(cell(channel, kVmeas));
    user.typeText(text);
    return measured;
  }
  // The error toast at the window's foot: its orange cross.
  cScreenRect toastBand() const { return {frame.x + 300, frame.y + frame.height - 60, frame.width - 310, 55}; }

  cWalkUser user;
  std::unique_ptr<cWalkProgram> program;
  Window main = 0;
  cScreenRect frame;
};

// The first start lists the module's channels, one line each, at rest at
// what they are set to.
TEST_F(channelsWalk, TheFirstStartListsTheModulesChannels) {
  size_t lines = 0;
  ASSERT_TRUE(programEventually(
      [&] {
        frame = user.geometry(main);
        lines = user.textLines(pageArea()).size();
        return lines >= 10;
      },
      kWindowWait))
      << "the page in front shows " << lines << " lines of text, not the channel list";
  EXPECT_TRUE(user.waitUntilStill(pageArea())) << "the channels do not come to rest";
}

// A text that is not a number typed into a Vset cell is written nowhere:
// an error toast comes, and the cell goes back to the value the module
// keeps.
TEST_F(channelsWalk, TextThatIsNotAValueInAVsetCellIsReportedAndNotWritten) {
  ASSERT_TRUE(channelListAtRest()) << "the channel list did not come to rest";
  ASSERT_TRUE(vsetShowsVmeas(0)) << "channel 0 is not at rest at its Vset";
  ASSERT_EQ(user.colouredPixels(toastBand(), 0x0EA1ED), 0u) << "an error shows before the edit";
  const std::vector<unsigned> shown = typeIntoVset(0, "abc");
  user.typeText("\n");
  EXPECT_TRUE(programEventually([&] { return user.colouredPixels(toastBand(), 0x0EA1ED) > 50; }, kChangeWait))
      << "no error toast";
  EXPECT_TRUE(user.windowsTitled("Please Confirm").empty()) << "a text that is no value was offered for writing";
  EXPECT_TRUE(rowKeeps(0, shown, std::chrono::seconds(3))) << "channel 0 changed";
}

// A value typed into a Vset cell is written once "Please Confirm" is
// answered with Return: the cell shows it and the module ramps to it. The
// same dialog answered with Escape writes nothing.
TEST_F(channelsWalk, AVsetConfirmedWithReturnIsWrittenAndEscapeCancels) {
  ASSERT_TRUE(channelListAtRest()) << "the channel list did not come to rest";
  ASSERT_TRUE(vsetShowsVmeas(0) && vsetShowsVmeas(1)) << "the channels are not at rest at their Vset";
  const std::vector<unsigned> hundred = typeIntoVset(0, "50");
  user.typeText("\n");
  Window confirm = user.waitForWindow("Please Confirm", kChangeWait);
  ASSERT_NE(confirm, 0u) << "no confirmation asked";
  ASSERT_TRUE(user.waitUntilSettled(confirm));
  user.x().focusWindow(confirm);
  user.x().type(XK_Return);
  ASSERT_TRUE(user.waitUntilGone("Please Confirm", kChangeWait));
  EXPECT_TRUE(programEventually([&] { return user.area(cell(0, kVset)) != hundred && vsetShowsVmeas(0); }, kWindowWait))
      << "channel 0 did not come to rest at the confirmed value";

  const std::vector<unsigned> shown = typeIntoVset(1, "20");
  user.typeText("\n");
  confirm = user.waitForWindow("Please Confirm", kChangeWait);
  ASSERT_NE(confirm, 0u) << "no confirmation asked";
  ASSERT_TRUE(user.waitUntilSettled(confirm));
  user.x().focusWindow(confirm);
  user.x().type(XK_Escape);
  ASSERT_TRUE(user.waitUntilGone("Please Confirm", kChangeWait));
  EXPECT_TRUE(rowKeeps(1, shown, std::chrono::seconds(3))) << "channel 1 changed after a cancel";
}

// A session's end comes while the side bar's profile menu is open, its
// grab on the pointer and the keys: the program ends at once as Exit does,
// its code 0, and the menu goes with it.
TEST_F(channelsWalk, SigtermEndsTheProgramWhileAMenuIsOpen) {
  ASSERT_TRUE(channelListAtRest()) << "the channel list did not come to rest";
  // Down the page's side bar: the curves, the spreadsheet, the switch, the
  // profiles' menu and the actions' menu.
  std::vector<cScreenRect> side;
  ASSERT_TRUE(programEventually(
      [&] { return (side = user.iconsDownBand({frame.x + 20, frame.y + 400, 28, 220})).size() == 5; }, kChangeWait))
      << "the side bar shows " << side.size() << " buttons";
  user.pressAt(side[3].centreX(), side[3].centreY());
  ASSERT_TRUE(programEventually(
      [&] { return !user.windowsOfType("_NET_WM_WINDOW_TYPE_POPUP_MENU").empty(); }, kChangeWait))
      << "no menu from the profiles' button: " << user.describePointer();
  EXPECT_EQ(program->terminate(), 0) << "the program did not end on SIGTERM with its menu open";
  EXPECT_TRUE(user.waitUntilGone(kMainTitle));
  program.reset();
}

}  // namespace
}  // namespace ox3::test::channelsWalkTest
