// A lab engineer's profile day on serial-line modules, played by simulated
// modules on a pseudo-terminal behind a link name in the walk's own folder
// (the launcher stores that connection as the one of the last run). The
// engineer saves a ZUZ's profile from the channel list, restores it while
// the module's adapter is out, restores it on a ZOZ of the same serial
// number, and picks profile files that are gone or are no profile; what
// reached each module is read at the far end of its line, what the program
// said is read off its notice at the window's lower right (its icon's
// colour tells an error from a report, its width grows with the file named).
#include <gtest/gtest.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "tests/walk/serialLineTestSupport.h"

namespace ox3::test::profilesWalkTest {
namespace {

const std::string kMainTitle = "quarn ZOZ/ZUZ Control";
// Colours 0x00BBGGRR: a badge or "Switched On", a notice's error cross and
// its report's "i".
constexpr unsigned kGreen = 0x00FF00, kRed = 0x0000FF, kErrorCross = 0x0E33ED, kReportMark = 0xDB4153;
// Enough of a colour to be a badge or a cell's background, not a glyph's edge.
constexpr size_t kFilled = 100;
// Enough of a notice's icon to be one, not an anti-aliased letter.
constexpr size_t kIcon = 40;

// One module behind its adapter and the program that reconnects it: the
// walk's launcher with its control FIFO and far-end report in a folder of
// its own.
class cModuleRun {
 public:
  cModuleRun(const std::string& home, bool zoz) : zoz_(zoz) {
    std::vector<std::string> arguments;
    if (zoz) arguments.push_back("--zoz");
    arguments.push_back(folder_.string());
    arguments.push_back(OX_PROGRAM_FILE);
    process_ = std::make_unique<programProcess>(OX_SERIAL_LINE_PEER_FILE, home, arguments, "", false,
                                                errorOutput().string());
  }
  programProcess& process() { return *process_; }
  std::filesystem::path errorOutput() const { return folder_.path() / "stderr.txt"; }
  // A line to the launcher's control FIFO: normal, stall, unplug, replug;
  // true once the far end reports `report` once more than before.
  bool tell(const std::string& command, const std::string& report) {
    const size_t before = countStartingWith(report);
    return writeFifoLine(folder_.path() / "control", command) &&
           programEventually([&] { return countStartingWith(report) > before; }, kChangeWait);
  }
  std::vector<std::string> farEnd() const { return fileLines(folder_.path() / "far-end"); }
  size_t countStartingWith(const std::string& prefix) const {
    const std::vector<std::string> lines = farEnd();
    return static_cast<size_t>(
        std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; }));
  }
  // The writes (requests with "=") the module received from line `from` on.
  std::vector<std::string> writesSince(size_t from) const {
    const std::vector<std::string> lines = farEnd();
    std::vector<std::string> writes;
    for (size_t i = from; i < lines.size(); ++i)
      if (lines[i].rfind("request ", 0) == 0 && lines[i].find('=') != std::string::npos)
        writes.push_back(lines[i].substr(8));
    return writes;
  }
  size_t requestsSince(size_t from) const {
    const std::vector<std::string> lines = farEnd();
    size_t requests = 0;
    for (size_t i = from; i < lines.size(); ++i) requests += lines[i].rfind("request ", 0) == 0 ? 1 : 0;
    return requests;
  }
  size_t lines() const { return farEnd().size(); }
  // Whether the module answered its whole first cycle: the last channel's
  // last setting the cycle reads (a ZUZ's LS2, a ZOZ's ramp V2) and a
  // request after it. Shown connected comes sooner, at the first answer: a
  // profile saved then would hold the settings not yet read.
  bool firstCycleAnswered() const {
    const std::vector<std::string> lines = farEnd();
    const auto last = std::find(lines.begin(), lines.end(), zoz_ ? "request V2" : "request LS2");
    return last != lines.end() &&
           std::any_of(std::next(last), lines.end(), [](const std::string& l) { return l.rfind("request ", 0) == 0; });
  }

 private:
  bool zoz_;
  oxTestTempDirectory folder_{"oxwalkprofile"};
  std::unique_ptr<programProcess> process_;
};

std::string joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "; ";
  return text;
}

class profilesWalk : public tSerialChannelListWalk<::testing::Test> {
 protected:
  void SetUp() override { ASSERT_TRUE(user.valid()) << "no X display"; }
  void TearDown() override { end(); }

  // Starts the program with its module and waits until the module is
  // polled and shown connected.
  void start(bool zoz) {
    run = std::make_unique<cModuleRun>(home.string(), zoz);
    ASSERT_NO_FATAL_FAILURE(openMainWindow(kMainTitle, run->errorOutput()));
    ASSERT_TRUE(programEventually([&] { return shownConnected(); }, kWindowWait))
        << "the stored module never showed connected; far end: " << joined(lastFarEndLines(5));
    ASSERT_TRUE(programEventually([&] { return run->firstCycleAnswered(); }, kWindowWait))
        << "the module's first cycle was never answered; far end: " << joined(lastFarEndLines(5));
  }
  // Ends the program as a session's end does; its status.
  int end() {
    if (!run) return 0;
    ::kill(run->process().pid(), SIGTERM);
    const int status = run->process().waitForExit(kWindowWait);
    run.reset();
    return status;
  }
  std::vector<std::string> lastFarEndLines(size_t count) {
    const std::vector<std::string> lines = run->farEnd();
    return {lines.size() > count ? lines.end() - static_cast<long>(count) : lines.begin(), lines.end()};
  }

  // --- the window ---
  bool shownConnecting() {
    return !green(badgeBand()) && user.colouredPixels(badgeBand(), kRed) > kFilled && !green(cell(1, kStatus));
  }

  // The channel list's side bar, left of the list: apply, undo, then the
  // profile button with its menu.
  cScreenRect profileButton() {
    const std::vector<cScreenRect> icons = user.iconsDownBand({frame.x + 18, frame.y + 405, 32, 110});
    return icons.size() >= 3 ? icons[2] : cScreenRect{};
  }
  // Chooses an entry of the profile button's menu ("Save Profile" first,
  // "Restore Profile" second) and answers its chooser with the path.
  bool chooseProfileEntry(int entry, const std::string& chooserTitle, const std::string& path, std::string& why) {
    const cScreenRect button = profileButton();
    if (button.width <= 0) {
      why = "no profile button on the channel list's side bar";
      return false;
    }
    constexpr const char* kMenu = "_NET_WM_WINDOW_TYPE_POPUP_MENU";
    user.pressAt(button.centreX(), button.centreY());
    std::vector<Window> menus;
    if (!programEventually([&] { return !(menus = user.windowsOfType(kMenu)).empty(); }, kChangeWait)) {
      why = "the profile button's menu did not open: " + user.describePointer();
      return false;
    }
    // The user waits until the menu has laid out its two entries and
    // stands still: on a loaded machine it maps before it is drawn, and a
    // press there meets no entry, which leaves the menu open and holding
    // the pointer.
    const Window shown = menus.back();
    std::vector<cScreenRect> entries;
    if (!programEventually(
            [&] {
              const cScreenRect box = user.geometry(shown);
              entries = user.textLines({box.x + 4, box.y + 4, box.width - 8, box.height - 8});
              return entries.size() == 2;
            },
            kChangeWait) ||
        !user.waitUntilSettled(shown, kChangeWait)) {
      why = "the profile button's menu never showed its two entries at rest (" + std::to_string(entries.size()) +
            " lines)";
      return false;
    }
    user.pressAt(entries[static_cast<size_t>(entry)].centreX(), entries[static_cast<size_t>(entry)].centreY());
    if (!programEventually([&] { return user.windowsOfType(kMenu).empty(); }, kChangeWait)) {
      why = "the profile button's menu took no entry: " + user.describePointer();
      user.x().type(XK_Escape);
      return false;
    }
    if (!user.answerChooser(chooserTitle, path)) {
      why = "the chooser \"" + chooserTitle + "\" did not come or did not go";
      return false;
    }
    user.parkPointer();
    return true;
  }
  bool saveProfile(const std::filesystem::path& path, std::string& why) {
    return chooseProfileEntry(0, "Save Profile", path.string(), why) && waitForFile(path);
  }
  bool restoreProfile(const std::filesystem::path& path, std::string& why) {
    return chooseProfileEntry(1, "Restore Profile", path.string(), why);
  }
  // "Ok" is the dialog's default button.
  bool applyShownProfile() {
    const Window dialog = user.waitForWindow("Apply Profile", kChangeWait);
    if (dialog == 0) return false;
    user.waitUntilSettled(dialog, kChangeWait);
    const cScreenRect box = user.geometry(dialog);
    user.x().moveTo(box.centreX(), box.y + 12);
    user.x().focusWindow(dialog);
    user.typeText("\n");
    return user.waitUntilGone("Apply Profile", kChangeWait);
  }

  // The program's notice of a moment, in the window's lower right corner
  // above the status bar.
  cScreenRect noticeBand() const {
    return {frame.x + 5, frame.y + frame.height - 50, frame.width - 7, 48};
  }
  bool errorNoticeShown() { return user.colouredPixels(noticeBand(), kErrorCross) >= kIcon; }
  bool reportNoticeShown() { return user.colouredPixels(noticeBand(), kReportMark) >= kIcon; }
  // The left edge of the error cross: a notice is laid to the right, so a
  // longer text moves the cross to the left. -1 when none shows.
  int errorCrossLeft() {
    const cScreenRect band = noticeBand();
    const std::vector<unsigned> pixels = user.area(band);
    if (pixels.empty() || user.colouredPixels(band, kErrorCross) < kIcon) return -1;
    int left = band.width;
    for (int row = 0; row < band.height; ++row)
      for (int column = 0; column < band.width; ++column) {
        const unsigned p = pixels[size_t(row) * size_t(band.width) + size_t(column)];
        bool near = true;
        for (int shift : {0, 8, 16})
          near = near && std::abs(int((p >> shift) & 0xFF) - int((kErrorCross >> shift) & 0xFF)) <= 60;
        if (near) left = std::min(left, column);
      }
    return band.x + left;
  }
  // Waits for an error notice and answers where its cross stands once it
  // has stood still for a second, -1 when none came. A notice slides in
  // over several redraws, and on a loaded machine the program can draw
  // none for longer than a few looks: five looks in a row once took a
  // cross still sliding for one at rest.
  int waitForErrorNotice() {
    constexpr std::chrono::milliseconds kStandsStill{1000};
    int left = -1;
    auto since = std::chrono::steady_clock::now();
    const bool held = programEventually(
        [&] {
          const int now = errorCrossLeft();
          const auto at = std::chrono::steady_clock::now();
          if (now < 0 || now != left) {
            left = now;
            since = at;
            return false;
          }
          return at - since >= kStandsStill;
        },
        kChangeWait);
    return held ? left : -1;
  }
  // Notices of the link's loss go before the one a step of the walk waits for.
  bool waitUntilNoNotice() {
    return programEventually([&] { return !errorNoticeShown() && !reportNoticeShown(); }, kWindowWait);
  }

  oxTestTempDirectory home{"oxwalk"};
  oxTestTempDirectory profiles{"oxwp"};
  std::unique_ptr<cModuleRun> run;
};

// The ZUZ's profile, saved while it answers, is restored with its adapter
// out: nothing reaches the module, then or after the adapter is back
// (nothing is resent by itself), and the notice is an error, not a report
// of a profile applied. Restored again with the module answering, every
// value of the profile reaches it and the notice is a report.
TEST_F(profilesWalk, AProfileRestoredDuringAnOutageIsSaidAsNotTakenAndNothingReachesTheModule) {
  ASSERT_NO_FATAL_FAILURE(start(false));
  const std::filesystem::path profile = profiles.path() / "zuz.db";
  std::string why;
  ASSERT_TRUE(saveProfile(profile, why)) << "the profile was not saved: " << why;

  ASSERT_TRUE(run->tell("unplug", "unplugged")) << "the launcher did not unplug the adapter";
  ASSERT_TRUE(programEventually([&] { return shownConnecting(); }, kWindowWait))
      << "the unplugged module is not shown connecting";
  ASSERT_TRUE(waitUntilNoNotice()) << "the notice of the link's loss never went";
  const size_t beforeRestore = run->lines();
  ASSERT_TRUE(restoreProfile(profile, why)) << why;
  ASSERT_TRUE(applyShownProfile()) << "the Apply Profile dialog did not come or did not take Ok";
  EXPECT_GE(waitForErrorNotice(), 0) << "applying the profile during the outage said no error ("
                                     << user.colouredPixels(noticeBand(), kReportMark) << " pixels of a report)";

  ASSERT_TRUE(run->tell("replug", "plugged ")) << "the launcher did not plug the adapter in again";
  const size_t replugged = run->lines();
  ASSERT_TRUE(programEventually([&] { return shownConnected() && run->requestsSince(replugged) > 40; }, kWindowWait))
      << "the replugged module was not polled and shown connected again";
  EXPECT_EQ(joined(run->writesSince(beforeRestore)), "")
      << "writes of the profile restored during the outage reached the module";

  ASSERT_TRUE(waitUntilNoNotice()) << "the notices of the outage never went";
  const size_t beforeAgain = run->lines();
  ASSERT_TRUE(restoreProfile(profile, why)) << why;
  ASSERT_TRUE(applyShownProfile()) << "the Apply Profile dialog did not come or did not take Ok";
  // The ZUZ's profile: each channel's Vset, both current ranges, the ramp.
  const std::vector<std::string> expected{"D1=0500.00", "LB1=05000", "LS1=05000", "V1=050",
                                          "D2=0500.00", "LB2=05000", "LS2=05000", "V2=050"};
  EXPECT_TRUE(programEventually([&] { return run->writesSince(beforeAgain) == expected; }, kWindowWait))
      << "the answering module did not take the profile's values; it received: "
      << joined(run->writesSince(beforeAgain));
  EXPECT_TRUE(programEventually([&] { return reportNoticeShown(); }, kChangeWait))
      << "no report followed the profile applied to the answering module";
  EXPECT_FALSE(errorNoticeShown()) << "an error was said for a profile the module took whole";
}

// A ZUZ's profile (with a Vset typed before it was saved) restored on a
// ZOZ of the same serial number: the ZOZ receives the set voltages and ramp
// speeds, never a ZUZ's current-range write (LB, LS), and the notice names
// what was not written as an error.
TEST_F(profilesWalk, AZuzProfileOnAZozWritesOnlyWhatAZozHas) {
  ASSERT_NO_FATAL_FAILURE(start(false));
  ASSERT_TRUE(typeVset(1, "1234")) << "channel 1's Vset did not open for typing: " << user.describePointer();
  ASSERT_TRUE(programEventually([&] { return run->countStartingWith("request D1=1234.00") == 1; }, kChangeWait))
      << "the Vset typed never reached the ZUZ; far end: " << joined(lastFarEndLines(5));
  const std::filesystem::path profile = profiles.path() / "zuz.db";
  std::string why;
  ASSERT_TRUE(saveProfile(profile, why)) << "the profile was not saved: " << why;
  ASSERT_EQ(end(), 0) << "the ZUZ's run did not end well";

  ASSERT_NO_FATAL_FAILURE(start(true));
  ASSERT_TRUE(waitUntilNoNotice()) << "a notice of the start never went";
  const size_t before = run->lines();
  ASSERT_TRUE(restoreProfile(profile, why)) << why;
  ASSERT_TRUE(applyShownProfile()) << "the Apply Profile dialog did not come or did not take Ok";
  EXPECT_GE(waitForErrorNotice(), 0) << "the ZUZ's values a ZOZ has no place for were not said";
  const std::vector<std::string> expected{"D1=1234.00", "V1=050", "D2=0500.00", "V2=050"};
  EXPECT_TRUE(programEventually([&] { return run->writesSince(before) == expected; }, kWindowWait))
      << "the ZOZ did not receive the profile's voltages and ramps alone; it received: "
      << joined(run->writesSince(before));
  for (const std::string& write : run->writesSince(before))
    EXPECT_TRUE(write.rfind("LB", 0) != 0 && write.rfind("LS", 0) != 0)
        << "a ZUZ's current-range write reached the ZOZ: " << write;
}

// Profile files that cannot be restored: each is refused with an error
// notice, no Apply Profile dialog comes and nothing reaches the module; the
// status bar's notice is the same few words for every file (the file and its
// reason stand on "Messages"), so a longer name leaves it as wide.
TEST_F(profilesWalk, AMissingOrForeignProfileFileIsRefusedByName) {
  ASSERT_NO_FATAL_FAILURE(start(false));
  const std::filesystem::path saved = profiles.path() / "zuz.db";
  std::string why;
  ASSERT_TRUE(saveProfile(saved, why)) << "the profile was not saved: " << why;
  {
    std::ofstream(profiles.path() / "garbage.db", std::ios::binary) << std::string(3000, '\x9c');
    std::ofstream(profiles.path() / "notes.db") << "Vset 500 V on both channels\n";
    const std::string whole = fileText(saved);
    std::ofstream(profiles.path() / "cut.db", std::ios::binary) << whole.substr(0, whole.size() / 2);
  }
  struct cCase {
    std::string name;  // in the profiles' folder
    bool exists;
  };
  // The two missing files' names differ by 7 letters, and their refusals
  // fit on one line.
  const std::vector<cCase> cases{{"a.db", false},
                                 {"abcdefgh.db", false},
                                 {"garbage.db", true},
                                 {"notes.db", true},
                                 {"cut.db", true}};
  std::vector<int> crosses;
  for (const cCase& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(std::filesystem::exists(profiles.path() / c.name), c.exists);
    ASSERT_TRUE(waitUntilNoNotice()) << "the last notice never went";
    const size_t before = run->lines();
    ASSERT_TRUE(restoreProfile(profiles.path() / c.name, why)) << why;
    const int cross = waitForErrorNotice();
    EXPECT_GE(cross, 0) << "no error was said";
    crosses.push_back(cross);
    EXPECT_TRUE(user.windowsTitled("Apply Profile").empty()) << "the file was taken for a profile";
    EXPECT_EQ(joined(run->writesSince(before)), "") << "a write reached the module";
  }
  ASSERT_GE(crosses[0], 0);
  ASSERT_GE(crosses[1], 0);
  EXPECT_EQ(crosses[0], crosses[1]) << "the status bar's refusal of a missing file is not the same words for "
                                        "every file: its cross stood at "
                                     << crosses[0] << " and at " << crosses[1];
}

}  // namespace
}  // namespace ox3::test::profilesWalkTest
