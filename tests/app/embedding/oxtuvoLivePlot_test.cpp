// The shipped program over the simulated SCPI module on 127.0.0.1, seen as
// a user sees it: its live plot, a page of the embedded viewer, draws the
// module's channel curve in a curve colour, and the drawing follows the
// readings as they arrive.
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "app/demo/zelDemoSettings.h"
#include "devices/scpi/cScpiSimulatedServer.h"
#include "gui/framework/cOxMenuEntry.h"
#include "tests/app/programTestSupport.h"
#include "tests/support/oxTestEnvironment.h"
#include "tests/support/oxTestLoopback.h"
#include "tests/support/oxTestTempDirectory.h"

namespace ox3::test {
namespace {

using namespace std::chrono_literals;

// The window's pixels, row by row, and where they lie on the screen.
struct oxtuvoLivePlotShot {
  int left = 0, top = 0, width = 0, height = 0;
  std::vector<unsigned> pixels;
  unsigned at(int column, int row) const { return pixels[size_t(row) * size_t(width) + size_t(column)]; }
};

oxtuvoLivePlotShot oxtuvoLivePlotTake(cXTestClient& x, Window window) {
  oxtuvoLivePlotShot shot;
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(x.display(), window, &attributes)) return shot;
  x.windowOrigin(window, shot.left, shot.top);
  shot.width = attributes.width;
  shot.height = attributes.height;
  shot.pixels = x.screenArea(shot.left, shot.top, shot.width, shot.height);
  if (shot.pixels.size() != size_t(shot.width) * size_t(shot.height)) shot.pixels.clear();
  return shot;
}

// The window rows of the plot: the first band of at least 100 mostly pure
// white rows from the top, as the application asks its viewer for a white
// background and no other part of the window is white; grid lines break
// the band for a row or two. {-1, -1} when there is none.
struct oxtuvoLivePlotRows {
  int top = -1, bottom = -1;
};

oxtuvoLivePlotRows oxtuvoLivePlotFind(const oxtuvoLivePlotShot& shot) {
  oxtuvoLivePlotRows rows;
  if (shot.pixels.empty()) return rows;
  int start = -1, gap = 0;
  for (int row = 0; row < shot.height; ++row) {
    int white = 0;
    for (int column = shot.width / 10; column < shot.width * 9 / 10; ++column)
      white += shot.at(column, row) == 0xFFFFFFu;
    if (white * 10 >= (shot.width * 8 / 10) * 6) {
      if (start < 0) start = row;
      gap = 0;
    } else if (start >= 0 && ++gap > 3) {
      if (row - gap - start >= 100) {
        rows.top = start;
        rows.bottom = row - gap;
        return rows;
      }
      start = -1;
      gap = 0;
    }
  }
  return rows;
}

// On a white background the viewer colours new curves from its cycle of
// eighteen saturated hues with no floor on a channel. Background, grid,
// axes and texts are greys, which the cycle never holds.
bool oxtuvoLivePlotIsCurveColour(unsigned pixel) {
  for (unsigned n = 0; n < 18; ++n)
    if ((colourList::get_colour_from_list(n, 0, 0) & 0xFFFFFFu) == pixel) return true;
  return false;
}

// The curve as drawn in the plot's rows: the longest run of columns that
// hold a curve-coloured pixel, gaps of up to eight columns bridged as the
// automatic dashed line styles leave them.
struct oxtuvoLivePlotTrace {
  int first = -1, last = -1;
  unsigned pixels = 0;
  int columns() const { return first < 0 ? 0 : last - first + 1; }
};

oxtuvoLivePlotTrace oxtuvoLivePlotFollow(const oxtuvoLivePlotShot& shot, const oxtuvoLivePlotRows& rows) {
  oxtuvoLivePlotTrace best, run;
  int lastSeen = -100;
  for (int column = 0; column < shot.width; ++column) {
    unsigned here = 0;
    for (int row = rows.top; row <= rows.bottom; ++row) here += oxtuvoLivePlotIsCurveColour(shot.at(column, row));
    if (here == 0) continue;
    if (column - lastSeen > 9) run = oxtuvoLivePlotTrace{column, column, 0};
    run.last = column;
    run.pixels += here;
    lastSeen = column;
    if (run.columns() > best.columns()) best = run;
  }
  return best;
}

// The program started with arguments in a home seeded with the module's
// connection; its live plot must draw the channel curve and follow the
// readings.
void oxtuvoLivePlotExpectDrawnAndFollowing(cXTestClient& x, cScpiSimulatedServer& module,
                                           const oxTestTempDirectory& home, const std::vector<std::string>& arguments) {
  programProcess program(OX_PROGRAM_FILE, home.string(), arguments, "", false);
  Window window = 0;
  ASSERT_TRUE(programEventually(
      [&] { return (window = findProgramWindow(x, program.pid(), "quarn ZOZ/ZUZ Control")) != 0; }, 60s));
  ASSERT_TRUE(programEventually([&] { return module.answered() > 0; }, 60s)) << "the module was not reconnected";

  // The plot may be laid out before the first reading, and a curve needs
  // two readings to become a line.
  oxtuvoLivePlotRows rows;
  oxtuvoLivePlotTrace trace;
  const bool drawn = programEventually(
      [&] {
        const oxtuvoLivePlotShot shot = oxtuvoLivePlotTake(x, window);
        rows = oxtuvoLivePlotFind(shot);
        if (rows.top < 0) return false;
        trace = oxtuvoLivePlotFollow(shot, rows);
        return trace.columns() >= 20;
      },
      90s);
  ASSERT_GE(rows.top, 0) << "no live plot in the main window";
  ASSERT_TRUE(drawn) << "no curve line in the live plot: " << trace.columns() << " columns, " << trace.pixels
                     << " pixels of a curve colour";

  // Readings keep coming, so the line's ends move along the time axis.
  const oxtuvoLivePlotTrace before = trace;
  EXPECT_TRUE(programEventually(
      [&] {
        const oxtuvoLivePlotShot shot = oxtuvoLivePlotTake(x, window);
        if (oxtuvoLivePlotFind(shot).top != rows.top) return false;
        trace = oxtuvoLivePlotFollow(shot, rows);
        return trace.columns() > 0 && (trace.first != before.first || trace.last != before.last);
      },
      60s))
      << "the curve stayed at columns " << before.first << "-" << before.last;
}

TEST(oxtuvoLivePlotWallClockTest, TheLivePlotDrawsTheModulesChannelCurveAsReadingsArrive) {
  cXTestClient x;
  if (!x.valid()) GTEST_SKIP() << "no display";
  cScpiSimulatedServer module;
  ASSERT_NE(module.port(), 0);
  oxTestTempDirectory home("oxliveplot");
  oxTestEnvironment environment;
  environment.set("HOME", home.string());
  ASSERT_TRUE(zelSeedDemoSettings(module.connection(), true));
  oxtuvoLivePlotExpectDrawnAndFollowing(x, module, home, {});
}

// A command file on the command line runs in the viewer while the program
// starts: its editor tab is no plot for the main page, and the program's
// plot requests made while the file holds the viewer still get their pages.
TEST(oxtuvoLivePlotWallClockTest, TheLivePlotDrawsWhileTheCommandLinesCommandFileRuns) {
  cXTestClient x;
  if (!x.valid()) GTEST_SKIP() << "no display";
  cScpiSimulatedServer module;
  ASSERT_NE(module.port(), 0);
  oxTestTempDirectory home("oxliveplotcmd");
  oxTestEnvironment environment;
  environment.set("HOME", home.string());
  ASSERT_TRUE(zelSeedDemoSettings(module.connection(), true));
  const auto saved = home / "viewer_settings.db";
  std::ofstream(home / "run.cmd") << "# written by the test\nset_option draw_delta_labels 0\nsave_configuration_file \""
                                  << saved.string() << "\"\n";
  oxtuvoLivePlotExpectDrawnAndFollowing(x, module, home, {"--command_file=" + (home / "run.cmd").string()});
  EXPECT_TRUE(std::filesystem::exists(saved)) << "the command file did not run";
}

// A command server that takes the viewer's dialogue given on the command
// line and keeps it open, silent, for as long as the test runs: the live
// plot must not wait for it to end.
TEST(oxtuvoLivePlotWallClockTest, TheLivePlotDrawsWhileASocketDialogueStaysOpen) {
  cXTestClient x;
  if (!x.valid()) GTEST_SKIP() << "no display";
  cScpiSimulatedServer module;
  ASSERT_NE(module.port(), 0);
  oxTestTempDirectory home("oxliveplotsocket");
  oxTestEnvironment environment;
  environment.set("HOME", home.string());
  ASSERT_TRUE(zelSeedDemoSettings(module.connection(), true));
  oxTestLoopbackSocket listening(SOCK_STREAM, 0);
  ASSERT_GE(listening.fd, 0);
  ASSERT_EQ(::listen(listening.fd, 1), 0);
  std::atomic<bool> greeted{false}, done{false};
  std::thread server([&] {
    pollfd waiting{listening.fd, POLLIN, 0};
    if (::poll(&waiting, 1, 60000) != 1) return;
    const int connection = ::accept(listening.fd, nullptr, nullptr);
    char greeting[2] = {};
    greeted = connection >= 0 && ::recv(connection, greeting, 2, MSG_WAITALL) == 2 && greeting[0] == '0';
    // Held open, and never a command, until the test is done.
    while (!done) std::this_thread::sleep_for(100ms);
    if (connection >= 0) ::close(connection);
  });
  oxtuvoLivePlotExpectDrawnAndFollowing(x, module, home,
                                        {"--socket", "127.0.0.1", std::to_string(listening.boundPort)});
  EXPECT_TRUE(greeted) << "the viewer did not open its dialogue";
  done = true;
  server.join();
}

}  // namespace
}  // namespace ox3::test
