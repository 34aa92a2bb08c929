// A developer's GTK+ 2 front end in C that embeds the viewer and the editor
// through their C interfaces alone, used as its user uses it: the host
// shows a transient that ngspice wrote and its deck, the user clicks the
// curve, presses the host's "Close Viewer" (the host's notify destroys the
// viewer) or closes the window as a window manager does. The host prints
// what its call-backs heard and what the calls answered; its standard error
// must hold no sanitizer report, its standard output nothing of the
// libraries'.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "tests/walk/hostProcessTestSupport.h"

namespace ox3::test::cHostWalkTest {
namespace {

const std::string kHostTitle = "C Host";
// The host's window from the top: the viewer, the editor's rows and the
// "Close Viewer" button across the bottom rows.
constexpr int kEditorRows = 170;
constexpr int kButtonRows = 28;
// The editor's tab and its file's path above the text, its line numbers
// left of it, its scroll bar below.
constexpr int kEditorHeadRows = 60;
constexpr int kEditorNumberColumns = 65;
constexpr int kEditorScrollBarRows = 30;
// A plotted curve on screen: more saturated pixels than a tab's icon has.
constexpr size_t kCurveShown = 150;

// An RC low-pass driven by a 1 kHz sine, two periods.
const std::string kCircuit =
    "rc low-pass\n"
    "V1 in 0 SIN(0 1 1k)\n"
    "R1 in out 1k\n"
    "C1 out 0 100n\n"
    ".tran 10u 2m\n"
    ".end\n";

// The spot of a curve's pixel (a saturated colour, as cWalkUser counts
// them) nearest the region's middle column; false when the region has none.
bool curvePixelNearestTheMiddle(const std::vector<unsigned>& pixels, const cScreenRect& r, int& x, int& y) {
  int nearest = r.width;
  for (int row = 0; row < r.height && !pixels.empty(); ++row)
    for (int column = 0; column < r.width; ++column) {
      const unsigned p = pixels[size_t(row) * size_t(r.width) + size_t(column)];
      const int red = int(p & 0xFF), green = int((p >> 8) & 0xFF), blue = int((p >> 16) & 0xFF);
      const int high = std::max({red, green, blue}), low = std::min({red, green, blue});
      if (high <= 120 || high - low <= 90 || std::abs(column - r.width / 2) >= nearest) continue;
      nearest = std::abs(column - r.width / 2);
      x = r.x + column;
      y = r.y + row;
    }
  return nearest < r.width;
}

class cHostWalk : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(user.valid()) << "no X display";
    std::ofstream(deck()) << kCircuit;
    const std::string simulate = "cd '" + folder.string() + "' && ngspice -b -o rc.log -r rc.raw rc.cir >/dev/null 2>&1";
    ASSERT_EQ(std::system(simulate.c_str()), 0) << "ngspice failed:\n" << fileText(folder / "rc.log");
    ASSERT_TRUE(waitForFile(raw())) << "ngspice wrote no raw file";
    host = std::make_unique<cHostProcess>(folder.path(), OX_WALK_C_HOST_FILE, std::vector<std::string>{raw(), deck()});
    window = user.waitForWindow(kHostTitle);
    ASSERT_NE(window, 0u) << "the host's window did not come; its output:\n"
                          << hostJoined(host->lines()) << host->errors();
    ASSERT_TRUE(host->waitForLine("shown 0", kWindowWait))
        << "the host did not show the plot; its output:\n" << hostJoined(host->lines()) << host->errors();
    ASSERT_TRUE(user.waitUntilSettled(window)) << "the host's window did not settle";
    frame = user.geometry(window);
    // The plot's inside: right of the viewer's side bar, below its tool
    // bar and tabs, above its time axis.
    const int viewerRows = frame.height - kEditorRows - kButtonRows;
    plot = {frame.x + frame.width * 2 / 5, frame.y + viewerRows / 6, frame.width / 2, viewerRows * 2 / 3};
    ASSERT_TRUE(programEventually([&] { return user.curvePixels(plot) >= kCurveShown; }, kChangeWait))
        << "no curve on the plot: " << user.curvePixels(plot) << " curve pixels";
    // The deck's lines right of their numbers, above the scroll bar.
    const cScreenRect text{frame.x + kEditorNumberColumns, frame.y + viewerRows + kEditorHeadRows, frame.width / 2,
                           kEditorRows - kEditorHeadRows - kEditorScrollBarRows};
    ASSERT_TRUE(programEventually([&] { return user.textLines(text).size() >= 2; }, kChangeWait))
        << "the editor does not show the deck: " << user.textLines(text).size() << " lines of text";
  }
  void TearDown() override {
    if (host == nullptr) return;
    const std::string faults = hostFaultsIn(host->errors());
    EXPECT_EQ(faults, "") << "the host's standard error:\n" << host->errors();
  }

  std::filesystem::path raw() const { return folder / "rc.raw"; }
  std::filesystem::path deck() const { return folder / "rc.cir"; }

  // The lines of a host that opened the file and plotted its v(out).
  std::vector<std::string> shownLines() const {
    std::vector<std::string> lines{"editor register 0", "deck 0", "register 0", "ready 0"};
    const std::vector<std::string> printed = host->lines();
    // A file still being read answers 11 and runs later by itself.
    if (std::find(printed.begin(), printed.end(), "open 11") != printed.end()) {
      lines.insert(lines.end(), {"open 11", "opened 0"});
    } else {
      lines.push_back("open 0");
    }
    lines.insert(lines.end(), {"section rc.raw", "plot 0", "curve 0", "shown 0"});
    return lines;
  }

  // Closes the window as the window manager does and waits for the host's
  // end.
  void closeByWindowManager() {
    user.x().sendDeleteWindow(window);
    EXPECT_TRUE(user.waitUntilGone(kHostTitle)) << "the window manager's close left the host's window";
    EXPECT_EQ(host->waitForExit(), 0) << "the host's output:\n" << hostJoined(host->lines()) << host->errors();
  }

  oxTestTempDirectory folder{"oxwalkchost"};
  cWalkUser user;
  std::unique_ptr<cHostProcess> host;
  Window window = 0;
  cScreenRect frame, plot;
};

// The user clicks the curve: the host hears it highlighted, alone. The
// host's button closes the viewer's files, and its notify, which comes
// before the close returns, destroys the viewer while the viewer delivers:
// the destroy answers 11 there, a command there answers 13 (the close
// holds the command gate until it returns), widget_destroyed comes once
// after the call-back and nothing is delivered after it; then the id
// answers 12. The plot leaves the window.
TEST_F(cHostWalk, TheCurveClickedIsHighlightedAndTheHostsNotifyDestroysTheViewer) {
  int curveX = -1, curveY = -1;
  ASSERT_TRUE(curvePixelNearestTheMiddle(user.area(plot), plot, curveX, curveY)) << "no curve pixel in the plot";
  user.pressAt(curveX, curveY);
  EXPECT_TRUE(host->waitForLine("highlighted v(out) 1"))
      << "the host heard no highlight of v(out) after a click on it at " << curveX << "," << curveY << " ("
      << user.describePointer() << "); its output:\n" << hostJoined(host->lines());

  user.pressAt(frame.centreX(), frame.y + frame.height - kButtonRows / 2);
  ASSERT_TRUE(host->waitForKey("late"))
      << "the viewer did not go after \"Close Viewer\" (" << user.describePointer() << "); the host's output:\n"
      << hostJoined(host->lines()) << host->errors();
  EXPECT_TRUE(programEventually([&] { return user.curvePixels(plot) == 0; }, kChangeWait))
      << "the plot stayed in the host's window: " << user.curvePixels(plot) << " curve pixels";

  closeByWindowManager();
  // The codes as the header gives them: 11 for a destroy asked from inside
  // a call-back, 13 for a command there, 12 for an id that names no viewer
  // or editor.
  std::vector<std::string> expected = shownLines();
  expected.insert(expected.end(), {"highlighted v(out) 1", "destroy 11", "inside 13", "close_all 0",
                                   "widget_destroyed 1", "after 12", "late 0", "window gone", "editor after 12",
                                   "calls 1", "editor calls 1"});
  EXPECT_EQ(hostJoined(host->lines()), hostJoined(expected));
}

// The window manager closes the host's window with the plot and the deck
// in it: the viewer and the editor end with it and call widget_destroyed
// once each, and their old ids then answer for an unknown widget.
TEST_F(cHostWalk, TheWindowManagersCloseEndsViewerAndEditorOnceAndTheirIdsAreForgotten) {
  closeByWindowManager();
  std::vector<std::string> expected = shownLines();
  expected.insert(expected.end(), {"window gone", "widget_destroyed 1", "after 12", "late 0", "editor after 12",
                                   "calls 1", "editor calls 1"});
  EXPECT_EQ(hostJoined(host->lines()), hostJoined(expected));
}

}  // namespace
}  // namespace ox3::test::cHostWalkTest
