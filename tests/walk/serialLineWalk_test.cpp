// A lab engineer's serial-line module: a ZUZ on an adapter, played by a
// simulated module on a pseudo-terminal behind a link name in the walk's
// own folder, as /dev/ttyUSB40 points at the adapter's terminal. No scan
// sees a pseudo-terminal without root, so the walk's launcher stores that
// connection as the one of the last run, and the Quarn ZOZ/ZUZ control
// (the program without edition word) reconnects it at its start. The
// engineer writes a set value in the channel list, pulls the adapter out
// and puts it back, and ends the program by a signal while the module
// stalls with writes queued; what reached the module is read at the far
// end of the line.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/walk/serialLineTestSupport.h"

namespace ox3::test::serialLineWalkTest {
namespace {

const std::string kMainTitle = "quarn ZOZ/ZUZ Control";
// Colours of the badges and of a "Switched On" status, 0x00BBGGRR.
constexpr unsigned kGreen = 0x00FF00, kRed = 0x0000FF;
// Enough of a colour to be a badge or a cell's background, not a glyph's edge.
constexpr size_t kFilled = 100;
// "Without Readings", the badge of a module whose readings stop while its
// line stays open, is a third wider than "Connecting".
constexpr int kWidestConnectingBadge = 115;

// Within 60 of the colour in each channel, as cWalkUser::colouredPixels counts.
bool near(unsigned pixel, unsigned colour) {
  for (int shift : {0, 8, 16})
    if (std::abs(int((pixel >> shift) & 0xFF) - int((colour >> shift) & 0xFF)) > 60) return false;
  return true;
}

class serialLineWalk : public tSerialChannelListWalk<::testing::Test> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(user.valid()) << "no X display";
    process = std::make_unique<programProcess>(
        OX_SERIAL_LINE_PEER_FILE, home.string(),
        std::vector<std::string>{folder.string(), OX_PROGRAM_FILE}, "", false, errorOutput().string());
    ASSERT_NO_FATAL_FAILURE(openMainWindow(kMainTitle, errorOutput()));
  }
  void TearDown() override {
    if (!process || ended) return;
    ::kill(process->pid(), SIGTERM);
    EXPECT_GE(process->waitForExit(kWindowWait), 0);
  }

  std::filesystem::path errorOutput() const { return folder / "stderr.txt"; }
  std::string connection() const { return "serial:" + (folder / "ttyUSB40").string(); }

  // --- the far end ---
  // A line to the launcher's control FIFO: normal, stall, unplug, replug.
  bool tell(const std::string& command) {
    return writeFifoLine(folder / "control", command);
  }
  std::vector<std::string> farEnd() { return fileLines(folder / "far-end"); }
  size_t saidByFarEnd(const std::string& line) {
    const std::vector<std::string> lines = farEnd();
    return static_cast<size_t>(std::count(lines.begin(), lines.end(), line));
  }
  // Waits until the launcher has done what it was told.
  bool farEndDid(const std::string& command, const std::string& report) {
    const size_t before = countStartingWith(report);
    return tell(command) && programEventually([&] { return countStartingWith(report) > before; }, kChangeWait);
  }
  size_t countStartingWith(const std::string& prefix) {
    const std::vector<std::string> lines = farEnd();
    return static_cast<size_t>(
        std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; }));
  }
  // Requests that reached the module since its last plug.
  size_t requestsSinceThePlug() {
    const std::vector<std::string> lines = farEnd();
    size_t requests = 0;
    for (const std::string& line : lines) {
      if (line.rfind("plugged ", 0) == 0) requests = 0;
      if (line.rfind("request ", 0) == 0) ++requests;
    }
    return requests;
  }
  std::string lastFarEndLines(size_t count) {
    const std::vector<std::string> lines = farEnd();
    std::string text;
    for (size_t i = lines.size() > count ? lines.size() - count : 0; i < lines.size(); ++i) text += lines[i] + "; ";
    return text;
  }

  // --- the window ---
  // The badge's red span, 0 wide when there is none.
  cScreenRect redSpan(const cScreenRect& r) {
    const std::vector<unsigned> pixels = user.area(r);
    int left = r.width, right = -1;
    for (int row = 0; row < r.height && !pixels.empty(); ++row)
      for (int column = 0; column < r.width; ++column) {
        if (!near(pixels[size_t(row) * size_t(r.width) + size_t(column)], kRed)) continue;
        left = std::min(left, column);
        right = std::max(right, column);
      }
    return {r.x + left, r.y, right >= left ? right - left + 1 : 0, r.height};
  }
  // The line down: the badge in the connecting colour, the rows with no
  // green status left.
  bool shownConnecting() {
    return !green(badgeBand()) && user.colouredPixels(badgeBand(), kRed) > kFilled && !green(cell(1, kStatus)) &&
           !green(cell(2, kStatus));
  }
  std::string describeRows() {
    return "badge " + std::to_string(user.colouredPixels(badgeBand(), kGreen)) + " green, " +
           std::to_string(user.colouredPixels(badgeBand(), kRed)) + " red pixels; channel 1 status " +
           std::to_string(user.colouredPixels(cell(1, kStatus), kGreen)) + ", channel 2 status " +
           std::to_string(user.colouredPixels(cell(2, kStatus), kGreen)) + " green pixels";
  }


  oxTestTempDirectory home{"oxwalk"};
  oxTestTempDirectory folder{"oxwalkserial"};
  std::unique_ptr<programProcess> process;
  bool ended = false;
};

// The stored ZUZ is polled from the start and shown connected; a Vset typed
// into the channel list reaches the module. Pulled out, the adapter's
// module shows "Connecting" in the badge and the rows; put back behind the
// same name, it is polled and shown connected again without a click.
TEST_F(serialLineWalk, TheStoredModuleIsWrittenAndComesBackAfterItsAdapterIsReplugged) {
  ASSERT_TRUE(programEventually([&] { return shownConnected(); }, kWindowWait))
      << "the stored module never showed connected: " << describeRows() << "; far end: " << lastFarEndLines(5);
  EXPECT_GT(requestsSinceThePlug(), 0u) << "the module shows connected but was never asked";

  ASSERT_TRUE(typeVset(1, "1501")) << "channel 1's Vset did not open for typing: " << user.describePointer();
  EXPECT_TRUE(programEventually([&] { return saidByFarEnd("request D1=1501.00") == 1; }, kChangeWait))
      << "the Vset typed for channel 1 never reached the module; far end: " << lastFarEndLines(5) << "; "
      << user.windowsOtherThan({kMainTitle}).size() << " other windows";
  ASSERT_TRUE(selectCrateRow()) << "the crate's row did not take the selection: " << user.describePointer();
  ASSERT_TRUE(programEventually([&] { return shownConnected(); }, kChangeWait))
      << "the module did not show connected after the write: " << describeRows();

  ASSERT_TRUE(farEndDid("unplug", "unplugged")) << "the launcher did not unplug the adapter";
  EXPECT_TRUE(programEventually(
      [&] { return shownConnecting() && redSpan(badgeBand()).width <= kWidestConnectingBadge; }, kWindowWait))
      << "the unplugged module is not shown connecting: " << describeRows() << ", the red badge "
      << redSpan(badgeBand()).width << " pixels wide";

  ASSERT_TRUE(farEndDid("replug", "plugged ")) << "the launcher did not plug the adapter in again";
  EXPECT_TRUE(programEventually([&] { return requestsSinceThePlug() > 0; }, kWindowWait))
      << "the replugged module was never asked; far end: " << lastFarEndLines(5);
  EXPECT_TRUE(programEventually([&] { return shownConnected(); }, kWindowWait))
      << "the replugged module is not shown connected: " << describeRows();
}

// The module stalls; a Vset for each channel is typed. Only a write already
// going out as the line stalled is sent; one given after that is said on
// "Messages" as not written at the next pass, which asks who answers and
// hears nothing, and one still queued when SIGTERM comes before that pass
// is named on standard error as not sent, within the end's bound. Each
// write meets one of the three, never two.
TEST_F(serialLineWalk, WritesQueuedForAStalledModuleReachItOrAreNamedAtSigterm) {
  ASSERT_TRUE(programEventually([&] { return shownConnected(); }, kWindowWait))
      << "the stored module never showed connected: " << describeRows() << "; far end: " << lastFarEndLines(5);
  ASSERT_TRUE(farEndDid("stall", "stalled")) << "the launcher did not stall the module";

  ASSERT_TRUE(typeVset(1, "1501")) << "channel 1's Vset did not open for typing: " << user.describePointer();
  const std::vector<unsigned> untyped = user.area(cell(2, kVset));
  ASSERT_TRUE(typeVset(2, "16")) << "channel 2's Vset did not open for typing: " << user.describePointer();
  ASSERT_TRUE(selectCrateRow()) << "the crate's row did not take the selection: " << user.describePointer();
  EXPECT_NE(user.area(cell(2, kVset)), untyped) << "channel 2's Vset does not show the value typed";

  // Each write's command on the line, its words at the end, and the words
  // that tell its line on "Messages" from the other's: values of unlike
  // widths.
  struct cWrite {
    std::string command, named, value;
    bool reached = false, saidNotWritten = false, namedNotSent = false;
  };
  std::vector<cWrite> writes{{"D1=1501.00", "Vset 1501 V for channel 1", "Vset 1501 V"},
                             {"D2=0016.00", "Vset 16 V for channel 2", "Vset 16 V"}};
  ASSERT_TRUE(showPage("Messages")) << "\"Messages\" did not come to the front";
  // SIGTERM comes once each write has reached the module or been said as
  // not written, or once that has been waited for in vain.
  programEventually(
      [&] {
        bool settled = true;
        for (cWrite& write : writes) {
          write.saidNotWritten = write.saidNotWritten || messagesSay({write.value, "was not written: the link to"});
          settled = settled && (write.saidNotWritten || saidByFarEnd("request " + write.command) == 1);
        }
        return settled;
      },
      kChangeWait);

  const auto signalled = std::chrono::steady_clock::now();
  ::kill(process->pid(), SIGTERM);
  EXPECT_EQ(process->waitForExit(kWindowWait), 0) << "the program did not end well on SIGTERM";
  ended = true;
  const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - signalled);

  const std::string said = fileText(errorOutput());
  for (cWrite& write : writes) {
    write.reached = saidByFarEnd("request " + write.command) == 1;
    write.namedNotSent = said.find("Not sent before the end: " + write.named + " of " + connection() + ".") !=
                         std::string::npos;
    const int outcomes = int(write.reached) + int(write.saidNotWritten) + int(write.namedNotSent);
    EXPECT_EQ(outcomes, 1) << write.command << " reached the module: " << write.reached
                           << ", was said as not written on \"Messages\": " << write.saidNotWritten
                           << ", was named as not sent after " << took.count() << " ms: " << write.namedNotSent
                           << "; standard error: " << said;
    if (write.namedNotSent) {
      EXPECT_LT(said.find("queued write"), said.find("Not sent before the end: " + write.named))
          << "a write was named before the end said it sends the queued writes: " << said;
    }
  }
}

}  // namespace
}  // namespace ox3::test::serialLineWalkTest
