// A lab engineer's ZUZ on an adapter whose line goes quiet, or whose
// adapter is pulled out, while the engineer types a set voltage into the
// channel list: the quarn ZOZ/ZUZ control, started by the serial-line
// walk's launcher on its simulated module behind a pseudo-terminal. A
// serial write is said at once as not written on "Messages" while the line
// is quiet or gone, and the module that answers again afterwards never
// gets it, however many passes it is polled for: what reached the module
// is read at the far end of the line, and the channel list shows the
// module's own set voltage once its readings are fresh again.
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "tests/walk/serialLineTestSupport.h"

namespace ox3::test::quietLineWritesWalkTest {
namespace {

const std::string kMainTitle = "quarn ZOZ/ZUZ Control";
// A pass over a ZUZ reads each channel's status and currents and ends with
// its channel 2's "U2": this many of them after the line answers again are
// as many passes, each a chance to send a write held back.
constexpr size_t kPassesWatched = 3;

class quietLineWritesWalk : public tSerialChannelListWalk<::testing::Test> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(user.valid()) << "no X display";
    process = std::make_unique<programProcess>(OX_SERIAL_LINE_PEER_FILE, home.string(),
                                               std::vector<std::string>{folder.string(), OX_PROGRAM_FILE}, "", false,
                                               (folder / "stderr.txt").string());
    ASSERT_NO_FATAL_FAILURE(openMainWindow(kMainTitle, folder / "stderr.txt"));
    ASSERT_TRUE(programEventually([&] { return shownConnected(); }, kWindowWait))
        << "the stored module never showed connected; far end: " << lastFarEndLines();
  }
  void TearDown() override {
    if (!process) return;
    ::kill(process->pid(), SIGTERM);
    EXPECT_GE(process->waitForExit(kWindowWait), 0);
  }

  // --- the far end ---
  // Lines of the far end's report equal to `line` after its last line that
  // starts with `mark` (all of them when `mark` is empty).
  size_t countSince(const std::string& mark, const std::string& line) {
    const std::vector<std::string> lines = fileLines(folder / "far-end");
    auto from = lines.begin();
    if (!mark.empty())
      for (auto at = lines.begin(); at != lines.end(); ++at)
        if (at->rfind(mark, 0) == 0) from = at;
    return static_cast<size_t>(std::count(from, lines.end(), line));
  }
  // Tells the launcher, and waits until its report says the deed.
  bool farEndDid(const std::string& command, const std::string& report) {
    const auto reported = [&] {
      const std::vector<std::string> lines = fileLines(folder / "far-end");
      return std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(report, 0) == 0; });
    };
    const auto before = reported();
    return writeFifoLine(folder / "control", command) &&
           programEventually([&] { return reported() > before; }, kChangeWait);
  }
  std::string lastFarEndLines() {
    const std::vector<std::string> lines = fileLines(folder / "far-end");
    std::string text;
    for (size_t i = lines.size() > 5 ? lines.size() - 5 : 0; i < lines.size(); ++i) text += lines[i] + "; ";
    return text;
  }

  // --- the window ---
  // Types the Vset into the channel's cell and waits until "Messages" says
  // it was not written because the line is down. The line's state is the
  // walk's to hold meanwhile, so the words come without the module.
  ::testing::AssertionResult writeIsSaidNotWritten(int channel, const std::string& value) {
    if (!typeVset(channel, value) || !selectCrateRow())
      return ::testing::AssertionFailure() << "channel " << channel << "'s Vset could not be typed: "
                                           << user.describePointer();
    if (!showPage("Messages")) return ::testing::AssertionFailure() << "\"Messages\" did not come to the front";
    if (!programEventually([&] { return messagesSay({"Vset " + value + " V", "was not written: the link to"}); },
                           kChangeWait))
      return ::testing::AssertionFailure() << "\"Messages\" did not say Vset " << value << " V as not written";
    return ::testing::AssertionSuccess();
  }
  // The module answers again for `kPassesWatched` passes after the far
  // end's line `mark`, and the channel list shows it connected with both
  // channels at one set voltage, the module's own: none was written.
  ::testing::AssertionResult polledOnWithItsOwnValues(const std::string& mark) {
    if (!programEventually([&] { return countSince(mark, "request U2") >= kPassesWatched; }, kWindowWait))
      return ::testing::AssertionFailure() << "the module was not polled on; far end: " << lastFarEndLines();
    if (!showPage("Channel List")) return ::testing::AssertionFailure() << "the channel list did not come back";
    if (!programEventually(
            [&] { return shownConnected() && user.area(cell(1, kVset)) == user.area(cell(2, kVset)); }, kWindowWait))
      return ::testing::AssertionFailure() << "the channel list does not show the module's own set voltages";
    return ::testing::AssertionSuccess();
  }

  oxTestTempDirectory home{"oxwalk"};
  oxTestTempDirectory folder{"oxwalkquiet"};
  std::unique_ptr<programProcess> process;
};

// The module stops answering; once a question has gone unanswered, a Vset
// for channel 1 is said as not written while the line is still quiet, and
// it never reaches the module, neither then nor in the passes after the
// same module answers again.
TEST_F(quietLineWritesWalk, AWriteOnAQuietLineIsSaidAtOnceAndNeverSentWhenTheModuleAnswersAgain) {
  ASSERT_TRUE(farEndDid("stall", "stalled")) << "the launcher did not stall the module";
  ASSERT_TRUE(programEventually([&] { return countSince("stalled", "request #") >= 1; }, kWindowWait))
      << "the program never asked who answers on the quiet line; far end: " << lastFarEndLines();

  ASSERT_TRUE(writeIsSaidNotWritten(1, "1501"));
  EXPECT_EQ(countSince("stalled", "normal"), 0u) << "the line answered before the write was said";

  ASSERT_TRUE(farEndDid("normal", "normal")) << "the launcher did not make the module answer again";
  EXPECT_TRUE(polledOnWithItsOwnValues("normal"));
  EXPECT_EQ(countSince("", "request D1=1501.00"), 0u) << "the Vset said as not written reached the module";
}

// The adapter is pulled out; a Vset for channel 2, typed while its page
// still shows the module that left, is said as not written at once, and
// the module put back behind the same name never gets it.
TEST_F(quietLineWritesWalk, AWriteOnAPageWhoseModuleIsGoneIsSaidAtOnceAndNeverSentAfterTheReplug) {
  ASSERT_TRUE(farEndDid("unplug", "unplugged")) << "the launcher did not unplug the adapter";
  ASSERT_TRUE(programEventually([&] { return !green(cell(1, kStatus)) && !green(cell(2, kStatus)); }, kWindowWait))
      << "the rows of the module that left still show it switched on";

  ASSERT_TRUE(writeIsSaidNotWritten(2, "1602"));

  ASSERT_TRUE(farEndDid("replug", "plugged ")) << "the launcher did not plug the adapter in again";
  EXPECT_TRUE(polledOnWithItsOwnValues("plugged "));
  EXPECT_EQ(countSince("", "request D2=1602.00"), 0u) << "the Vset said as not written reached the module";
}

}  // namespace
}  // namespace ox3::test::quietLineWritesWalkTest
