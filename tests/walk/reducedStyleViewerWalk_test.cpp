// A newcomer's first run of the HV control edition from an empty home, in
// its default style "Reduced", which shows no page tabs: the window's
// messages list ("System") is where its messages are read. A command file
// named on the command line brings the viewer's page to the front; the
// viewer's own "Exit" (Ctrl+Q in its text editor) takes that page out,
// and the window shows the messages list again, not the page that stood
// beside the viewer's (the File Logger's, which no tab leads away from).
#include <gtest/gtest.h>

#include <X11/keysym.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "tests/walk/walkTestSupport.h"

namespace ox3::test::reducedStyleViewerWalkTest {
namespace {

constexpr unsigned kWhite = 0xFFFFFF;
// The band above a page's contents that names what it shows ("System"),
// as the screen's words give it (blue in the low byte).
constexpr unsigned kHeaderBlue = 0x95562C;
// The grey of the window's bars, the viewer's tool bar among them.
constexpr unsigned kBarGrey = 0xD5DADC;

class reducedStyleViewerWalk : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(user.valid()) << "no X display";
    std::ofstream(commandFile) << "add_plot K analog\n";
    process = std::make_unique<programProcess>(
        OX_PROGRAM_FILE, home.string(),
        std::vector<std::string>{"--hv_control", "--command_file=" + commandFile.string()}, "", false);
    main = user.waitForWindow("Marnel - Tuvo");
    ASSERT_NE(main, 0u) << "the HV control window did not come";
    user.parkPointer();
    ASSERT_TRUE(user.waitUntilSettled(main)) << "the main window did not settle";
    frame = user.geometry(main);
  }
  void TearDown() override {
    if (!process) return;
    ::kill(process->pid(), SIGTERM);
    EXPECT_GE(process->waitForExit(kWindowWait), 0);
  }

  // Places in the 1000x700 window below the live plot: the header band,
  // the left of the page (labels on the File Logger's page, the list on the
  // messages page) and its middle (the viewer's text editor or the list).
  cScreenRect at(int x, int y, int width, int height) const { return {frame.x + x, frame.y + y, width, height}; }
  cScreenRect headerBand() const { return at(60, 352, 600, 10); }
  cScreenRect pageLeft() const { return at(30, 560, 200, 90); }
  cScreenRect pageMiddle() const { return at(320, 560, 560, 90); }

  double shareOf(const cScreenRect& r, unsigned colour) {
    const std::vector<unsigned> pixels = user.area(r);
    const auto same = std::count_if(pixels.begin(), pixels.end(), [&](unsigned p) { return (p & 0xFFFFFF) == colour; });
    return pixels.empty() ? 0 : double(same) / double(pixels.size());
  }
  // The messages list: its blue header band over a list white from edge to edge.
  bool messagesListShown() {
    return shareOf(headerBand(), kHeaderBlue) > 0.9 && shareOf(pageLeft(), kWhite) > 0.8 &&
           shareOf(pageMiddle(), kWhite) > 0.8;
  }
  // The viewer's page: its tool bar where a page's header band stands, its
  // text editor's white page below.
  bool viewerShown() {
    return shareOf(headerBand(), kBarGrey) > 0.5 && shareOf(pageMiddle(), kWhite) > 0.8;
  }

  cWalkUser user;
  oxTestTempDirectory home{"oxwalk"};
  oxTestTempDirectory files{"oxwalkfiles"};
  std::filesystem::path commandFile = files.path() / "first.cmd";
  std::unique_ptr<programProcess> process;
  Window main = 0;
  cScreenRect frame;
};

TEST_F(reducedStyleViewerWalk, theViewersExitGivesTheWindowBackToTheMessagesList) {
  ASSERT_TRUE(programEventually([&] { return viewerShown(); }, kWindowWait))
      << "the command file did not bring the viewer's page to the front";
  // Into the viewer's text editor, which shows the command file, then its Exit.
  const cScreenRect editor = pageMiddle();
  ASSERT_TRUE(user.waitUntilStill(editor)) << "the viewer's text editor did not settle";
  user.pressAt(editor.centreX(), editor.centreY());
  user.x().type(XK_q, {XK_Control_L});
  user.parkPointer();
  EXPECT_TRUE(programEventually([&] { return messagesListShown(); }, kChangeWait))
      << "after the viewer's Exit the window shows no messages list; header band blue "
      << shareOf(headerBand(), kHeaderBlue) << ", page's left white " << shareOf(pageLeft(), kWhite)
      << ", middle white " << shareOf(pageMiddle(), kWhite);
}

}  // namespace
}  // namespace ox3::test::reducedStyleViewerWalkTest
