// A lab user's day on a device page: the switch of the page's side bar
// pressed on the rows of the channel list, and the page moved to one of
// its channels, as a new user does, judged by the windows that come, the
// menus' entries, the buttons' colours and the module's readings on the
// screen.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "tests/support/oxTestEnvironment.h"
#include "tests/support/oxTestLocale.h"
#include "tests/walk/walkTestSupport.h"

namespace ox3::test::labDayWalkTest {
namespace {

const std::string kMainTitle = "Marnel - Tuvo";
const std::string kConfirmTitle = "Please Confirm";
// Long enough for a sanitized program to open its confirmation after a
// press, which it does at once when it asks one.
constexpr std::chrono::milliseconds kQuestionWait{8000};

class labDayWalk : public ::testing::Test {
 protected:
  // The desktop's language: the C locale of a bare session, whose decimal
  // sign is the point and which groups nothing.
  virtual bool speak() {
    desktop.set("LC_ALL", "C.UTF-8");
    return true;
  }
  void SetUp() override {
    ASSERT_TRUE(user.valid()) << "no X display";
    if (!speak()) GTEST_SKIP() << "the desktop's locale is missing";
    program = std::make_unique<cWalkProgram>();
    ASSERT_TRUE(user.waitForConnectedWindow(kMainTitle, main, frame));
  }
  void TearDown() override {
    if (!program) return;
    EXPECT_EQ(program->terminate(), 0);
    EXPECT_TRUE(user.waitUntilGone(kMainTitle));
  }
  // Below the plot of live values and the tabs: the page in front.
  cScreenRect pageArea() const { return pageAreaIn(frame); }
  // The list's rows lie 21 pixels apart under its head: the connection's
  // row, the module's, then "Channel 0", "Channel 1", … A row's name cell
  // and a channel's value cells, inside their grid lines.
  static constexpr int kConnectionRow = -2, kVset = 0, kVmeas = 2;
  cScreenRect nameCell(int row) const { return {frame.x + 90, frame.y + 493 + 21 * row, 200, 16}; }
  cScreenRect cell(int channel, int column) const {
    return {frame.x + 430 + 100 * column, frame.y + 493 + 21 * channel, 94, 16};
  }
  bool channelListAtRest() { return user.channelListAtRest(main, frame); }
  // Down the page's side bar: the curves, the spreadsheet, the switch, the
  // profiles' menu and the actions' menu.
  cScreenRect switchButton() {
    std::vector<cScreenRect> side;
    programEventually([&] { return (side = user.iconsDownBand({frame.x + 20, frame.y + 400, 28, 220})).size() == 5; },
                      kChangeWait);
    return side.size() == 5 ? side[2] : cScreenRect{};
  }
  // A selected row's cells, its name among them, stand on the selection's
  // colour (0x00BBGGRR). The pointer, drawn into the screen's pixels, changes
  // a cell it comes to at once: it tells nothing of a press taken.
  static constexpr unsigned kSelection = 0x83694B;
  bool rowShownSelected(int row) {
    const cScreenRect name = nameCell(row);
    return user.colouredPixels(name, kSelection) * 3 > size_t(name.width) * size_t(name.height);
  }
  // A press on a row's name selects the row.
  bool selectRow(int row) {
    const cScreenRect name = nameCell(row);
    user.pressAt(name.centreX(), name.centreY());
    user.parkPointer();
    return programEventually([&] { return rowShownSelected(row); }, kChangeWait);
  }
  // Answers the confirmation with Return (its "Ok") or Escape.
  void answer(Window confirm, KeySym key) {
    ASSERT_TRUE(user.waitUntilSettled(confirm));
    user.x().focusWindow(confirm);
    user.x().type(key);
    ASSERT_TRUE(user.waitUntilGone(kConfirmTitle, kChangeWait));
  }

  // A press on a channel's Vset selects its row and opens its editor, at
  // once; the text goes in with Return.
  bool typeVset(int channel, const std::string& text) {
    const cScreenRect target = cell(channel, kVset);
    user.pressAt(target.centreX(), target.centreY());
    if (!programEventually([&] { return rowShownSelected(channel); }, kChangeWait)) return false;
    user.typeText(text + "\n");
    user.parkPointer();
    return true;
  }
  // A Vset typed and confirmed with Ok; false when no confirmation came.
  bool writeVset(int channel, const std::string& text) {
    if (!typeVset(channel, text)) return false;
    const Window confirm = user.waitForWindow(kConfirmTitle, kChangeWait);
    if (confirm == 0) return false;
    answer(confirm, XK_Return);
    return true;
  }
  // Two channels' Vset cells show one text once both have come to rest;
  // neither row may be selected.
  bool sameVset(int a, int b) {
    return programEventually(
        [&] {
          return user.waitUntilStill(cell(a, kVset), 5) && user.area(cell(a, kVset)) == user.area(cell(b, kVset));
        },
        kChangeWait);
  }

  oxTestEnvironment desktop;
  cWalkUser user;
  std::unique_ptr<cWalkProgram> program;
  Window main = 0;
  cScreenRect frame;
};

// Where the decimal sign is the point, "1,500" typed as channel 2's Vset
// could be 1500 V or 1.5 V: nothing is asked or written, and the cell
// shows what channel 0's shows. "150" typed as channel 3's then asks its
// own confirmation and reaches the module, as channel 4's "150" shows.
TEST_F(labDayWalk, ACommaBeforeThreeDigitsWritesNothingWhereTheDecimalSignIsThePoint) {
  ASSERT_TRUE(channelListAtRest()) << "the channel list did not come to rest";
  ASSERT_TRUE(typeVset(2, "1,500")) << "channel 2's Vset did not open for typing: " << user.describePointer();
  if (!writeVset(3, "150")) {
    FAIL() << (user.windowsTitled(kConfirmTitle).empty()
                   ? "no confirmation for channel 3's Vset: " + user.describePointer()
                   : std::string("channel 2's \"1,500\" was offered for writing"));
  }
  ASSERT_TRUE(writeVset(4, "150")) << "no confirmation for channel 4's Vset: " << user.describePointer();
  ASSERT_TRUE(selectRow(kConnectionRow)) << "the connection's row did not show selected: " << user.describePointer();
  EXPECT_TRUE(sameVset(3, 4)) << "channel 3's Vset does not show the 150 V channel 4's does";
  EXPECT_TRUE(sameVset(2, 0)) << "channel 2's Vset was written from \"1,500\"";
}

// The crate page's side bar switch is the crate's main switch, whatever
// row its list has selected, and the demo module's crate has none: with
// the connection's row and then "Channel 1" selected, a press asks nothing
// (the page says once that nothing was sent) and channel 1 keeps the
// voltage it was at rest at.
TEST_F(labDayWalk, TheCratePagesSwitchAsksNothingWhateverRowIsSelected) {
  ASSERT_TRUE(channelListAtRest()) << "the channel list did not come to rest";
  const cScreenRect button = switchButton();
  ASSERT_GT(button.width, 0) << "the side bar does not show its five buttons";
  ASSERT_TRUE(selectRow(kConnectionRow)) << "the connection's row did not show selected: " << user.describePointer();
  user.pressAt(button.centreX(), button.centreY());
  ASSERT_TRUE(selectRow(1)) << "\"Channel 1\" did not show selected: " << user.describePointer();
  ASSERT_TRUE(user.waitUntilStill(cell(1, kVmeas), 5));
  const std::vector<unsigned> atRest = user.area(cell(1, kVmeas));
  user.pressAt(button.centreX(), button.centreY());
  const Window confirm = user.waitForWindow(kConfirmTitle, kQuestionWait);
  EXPECT_EQ(confirm, 0u) << "a switch of the crate page was offered for confirmation";
  if (confirm != 0) {
    ASSERT_NO_FATAL_FAILURE(answer(confirm, XK_Escape));
  }
  EXPECT_EQ(user.area(cell(1, kVmeas)), atRest) << "channel 1 left the voltage it was at rest at";
}

// A double click on "Channel 4" moves the crate page to that channel. Its
// "Actions" menu holds the channel's commands ("Switch Channel On", "Switch
// Channel Off", "Emergency Off", "Clear Emergency"), with no separator of
// a crate's menu between them; its side bar switch, grey while the
// channel is on, switches it off once confirmed and then offers switching
// on, in green.
TEST_F(labDayWalk, AChannelPageOffersItsChannelsCommands) {
  ASSERT_TRUE(channelListAtRest()) << "the channel list did not come to rest";
  const cScreenRect name = nameCell(4);
  user.doubleClickAt(name.centreX(), name.centreY());
  user.parkPointer();
  ASSERT_TRUE(programEventually([&] { return user.textLines(pageArea()).size() < 6; }, kChangeWait))
      << "the page did not move to the channel: " << user.describePointer();
  std::vector<cScreenRect> side;
  ASSERT_TRUE(programEventually(
      [&] { return (side = user.iconsDownBand({frame.x + 20, frame.y + 380, 28, 300})).size() == 6; }, kChangeWait))
      << side.size() << " buttons down the channel page's side bar";
  const cScreenRect actions = side.back(), channelSwitch = side[side.size() - 3];

  user.pressAt(actions.centreX(), actions.centreY());
  std::vector<Window> menus;
  ASSERT_TRUE(programEventually(
      [&] { return !(menus = user.windowsOfType("_NET_WM_WINDOW_TYPE_POPUP_MENU")).empty(); }, kChangeWait))
      << "no \"Actions\" menu: " << user.describePointer();
  ASSERT_TRUE(user.waitUntilSettled(menus.back()));
  // Inside the menu's border: its entries, and a separator as a thin run.
  const cScreenRect box = user.geometry(menus.back());
  const std::vector<cScreenRect> runs = user.iconsDownBand({box.x + 6, box.y + 4, box.width - 12, box.height - 8}, 2);
  size_t entries = 0, thin = 0;
  for (const cScreenRect& run : runs) (run.height >= 6 ? entries : thin) += 1;
  EXPECT_EQ(entries, 4u) << "entries in the channel page's \"Actions\" menu";
  EXPECT_EQ(thin, 0u) << "the channel page's \"Actions\" menu is a crate's, with a separator";
  user.x().type(XK_Escape);
  ASSERT_TRUE(programEventually([&] { return user.windowsOfType("_NET_WM_WINDOW_TYPE_POPUP_MENU").empty(); },
                                kChangeWait));

  constexpr unsigned kOfferOnGreen = 0x32A028, kOfferOffGrey = 0x808080;  // 0x00BBGGRR
  EXPECT_GT(user.colouredPixels(channelSwitch, kOfferOffGrey), 10u) << "the switch of an on channel is not grey";
  user.pressAt(channelSwitch.centreX(), channelSwitch.centreY());
  const Window confirm = user.waitForWindow(kConfirmTitle, kChangeWait);
  ASSERT_NE(confirm, 0u) << "no confirmation asked: " << user.describePointer();
  ASSERT_NO_FATAL_FAILURE(answer(confirm, XK_Return));
  user.parkPointer();
  EXPECT_TRUE(programEventually([&] { return user.colouredPixels(channelSwitch, kOfferOnGreen) > 10; }, kWindowWait))
      << "the switch of the channel switched off does not offer switching on";
}

// A German desktop: its decimal sign is the comma.
class labDayGermanWalk : public labDayWalk {
 protected:
  bool speak() override {
    if (!oxTestDecimalCommaLocales::made().failure(kGerman).empty()) return false;
    desktop.set("LC_ALL", kGerman);
    return true;
  }
  static constexpr const char* kGerman = "de_DE.UTF-8";
};

// "1,500" typed as channel 2's Vset is 1.5 V there: the confirmation comes,
// and once answered the cell shows what channel 1's shows after "1.5",
// which reads with a point in every locale.
TEST_F(labDayGermanWalk, ACommaBeforeThreeDigitsIsTheDecimalComma) {
  ASSERT_TRUE(channelListAtRest()) << "the channel list did not come to rest";
  ASSERT_TRUE(writeVset(1, "1.5")) << "no confirmation for channel 1's Vset: " << user.describePointer();
  ASSERT_TRUE(writeVset(2, "1,500")) << "no confirmation for channel 2's Vset: " << user.describePointer();
  ASSERT_TRUE(selectRow(kConnectionRow)) << "the connection's row did not show selected: " << user.describePointer();
  EXPECT_TRUE(sameVset(2, 1)) << "channel 2's Vset does not show the 1.5 V channel 1's does";
}

}  // namespace
}  // namespace ox3::test::labDayWalkTest
