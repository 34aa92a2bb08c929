// A lab engineer's stormy day, in short: a ZUZ on a serial line whose
// answers are held for a while and then come all at once at the pace of a
// 1,200-baud line, writes given while they are held, ends by signals during
// such a stall, a second copy of the program started beside the first on
// the same machine, and DUDI modules behind a UDP gateway that loses the
// frames of a write. What the channel list shows must be the module's own
// values, every write must be said as it went, at the end too, and a port
// the first copy holds must be left alone by the second. The references are
// the far ends' records of what reached the modules.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/walk/canGatewayTestSupport.h"
#include "tests/walk/serialLineTestSupport.h"

namespace ox3::test::stormWalkTest {
namespace {

// --- the ZUZ on its serial line ---

const std::string kZuzTitle = "quarn ZOZ/ZUZ Control";

class stormSerialWalk : public tSerialChannelListWalk<::testing::Test> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(user.valid()) << "no X display";
    process = std::make_unique<programProcess>(OX_SERIAL_LINE_PEER_FILE, home.string(),
                                               std::vector<std::string>{folder.string(), OX_PROGRAM_FILE}, "", false,
                                               errorOutput().string());
    ASSERT_NO_FATAL_FAILURE(openMainWindow(kZuzTitle, errorOutput()));
    ASSERT_TRUE(programEventually([&] { return shownConnected(); }, kWindowWait))
        << "the stored module never showed connected; far end: " << lastFarEndLines(5);
  }
  void TearDown() override {
    if (second) {
      ::kill(second->pid(), SIGTERM);
      EXPECT_GE(second->waitForExit(kWindowWait), 0);
    }
    if (!process || ended) return;
    ::kill(process->pid(), SIGTERM);
    EXPECT_GE(process->waitForExit(kWindowWait), 0);
  }

  std::filesystem::path errorOutput() const { return folder / "stderr.txt"; }
  std::string connection() const { return "serial:" + (folder / "ttyUSB40").string(); }

  // --- the far end ---
  std::vector<std::string> farEnd() { return fileLines(folder / "far-end"); }
  size_t countOf(const std::string& line) {
    const std::vector<std::string> lines = farEnd();
    return static_cast<size_t>(std::count(lines.begin(), lines.end(), line));
  }
  // Requests that reached the module after the far end's line `mark`.
  size_t requestsAfter(const std::string& mark) {
    const std::vector<std::string> lines = farEnd();
    const auto at = std::find(lines.rbegin(), lines.rend(), mark);
    if (at == lines.rend()) return 0;
    return static_cast<size_t>(std::count_if(lines.rbegin(), at, [](const std::string& l) {
      return l.rfind("request ", 0) == 0;
    }));
  }
  size_t requests() {
    const std::vector<std::string> lines = farEnd();
    return static_cast<size_t>(
        std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("request ", 0) == 0; }));
  }
  // Tells the launcher, and waits until it reports the deed.
  bool farEndDid(const std::string& command, const std::string& report) {
    const size_t before = countOf(report);
    return writeFifoLine(folder / "control", command) &&
           programEventually([&] { return countOf(report) > before; }, kWindowWait);
  }
  std::string lastFarEndLines(size_t count) {
    const std::vector<std::string> lines = farEnd();
    std::string text;
    for (size_t i = lines.size() > count ? lines.size() - count : 0; i < lines.size(); ++i) text += lines[i] + "; ";
    return text;
  }

  // --- the window ---
  // The channel list's last value column, Imeas.
  static constexpr int kLastValue = 5;
  static constexpr int kChannels = 2;

  // A fresh reading stands on the status's green; a stale one is greyed.
  bool fresh(int channel) { return green(cell(channel, kStatus)); }
  // Every value cell of both channels, left to right, channel by channel.
  std::vector<std::vector<unsigned>> values() {
    std::vector<std::vector<unsigned>> cells;
    for (int channel = 1; channel <= kChannels; ++channel)
      for (int column = kVset; column <= kLastValue; ++column) cells.push_back(user.area(cell(channel, column)));
    return cells;
  }
  // The looks over several poll cycles, counted in the module's answered
  // requests, show the same values: on a loaded machine ten looks may fall
  // within one cycle, before a column's first reading came.
  bool valuesAtRest(std::vector<std::vector<unsigned>>& shown) {
    constexpr size_t kRequestsAtRest = 24;
    std::vector<std::vector<unsigned>> last;
    int same = 0;
    size_t restSince = 0;
    return programEventually(
        [&] {
          shown = values();
          same = shown == last && fresh(1) && fresh(2) ? same + 1 : 0;
          if (same == 0) restSince = requests();
          last = shown;
          return same >= 10 && requests() >= restSince + kRequestsAtRest;
        },
        kWindowWait);
  }

  // The written value shows in the channel's own colours.
  bool typeVsetAndSelectCrateRow(int channel, const std::string& value) {
    return typeVset(channel, value) && selectCrateRow();
  }

  oxTestTempDirectory home{"oxwalk"};
  oxTestTempDirectory folder{"oxwalkstorm"};
  oxTestTempDirectory otherHome{"oxwalkother"};
  std::unique_ptr<programProcess> process, second;
  bool ended = false;
};

// The module's answers are held until the rows are greyed, then released at
// once at 1,200 baud: the late answers belong to questions already given
// up. From the release on, whenever a channel's row shows a fresh reading,
// its values are the module's own, as before the stall.
TEST_F(stormSerialWalk, HeldAnswersReleasedAtOnceShowNoValueOfAnotherQuestion) {
  std::vector<std::vector<unsigned>> own;
  ASSERT_TRUE(valuesAtRest(own)) << "the channel list's values never came to rest";

  ASSERT_TRUE(farEndDid("hold", "held")) << "the launcher did not hold the module's answers";
  // The program gives the questions up and greys the rows; the held
  // requests pile up behind them. Each unanswered question waits its whole
  // time-out, so a loaded machine holds about 20 in the wait's minute; a
  // dozen late answers released at once are burst enough.
  constexpr size_t kHeldRequests = 12;
  ASSERT_TRUE(programEventually([&] { return !fresh(1) && !fresh(2) && requestsAfter("held") >= kHeldRequests; },
                                kWindowWait))
      << "the rows were never greyed with the answers held; far end: " << lastFarEndLines(5)
      << "; rows still fresh: " << fresh(1) << fresh(2) << "; requests held: " << requestsAfter("held");

  ASSERT_TRUE(farEndDid("release", "released")) << "the launcher did not release the held answers";
  // Long enough for the held answers to be read and for many rounds of
  // polls after them.
  constexpr size_t kRequestsAfterRelease = 50;
  size_t looks = 0, freshLooks = 0;
  std::string wrong;
  programEventually(
      [&] {
        ++looks;
        const bool before = fresh(1) && fresh(2);
        const std::vector<std::vector<unsigned>> shown = values();
        // Fresh before and after the look, so that no greying came between.
        if (before && fresh(1) && fresh(2)) {
          ++freshLooks;
          for (size_t i = 0; i < shown.size() && wrong.empty(); ++i)
            if (shown[i] != own[i])
              wrong = "channel " + std::to_string(i / kLastValue + 1) + ", value column " +
                      std::to_string(i % kLastValue + 1) + " at look " + std::to_string(looks);
        }
        return !wrong.empty() || requestsAfter("released") >= kRequestsAfterRelease;
      },
      kWindowWait);
  EXPECT_EQ(wrong, "") << "a fresh row showed a value the module never had after the release";
  EXPECT_GE(requestsAfter("released"), kRequestsAfterRelease) << "the module was not polled on after the release";
  EXPECT_GT(freshLooks, 0u) << "the rows never showed fresh readings after the release";
}

// A Vset typed while the module's answers are held, once a question went
// unanswered, never goes out on the line: the next pass asks who answers
// and, when nothing does, "Messages" says the write as not written; an end's
// signal that comes before that pass names it as not sent. It is said one
// way or the other, never both, never as sent and not confirmed, and the
// end keeps within its bound.
class stormSerialEndWalk : public stormSerialWalk, public ::testing::WithParamInterface<int> {};

TEST_P(stormSerialEndWalk, AWriteGivenDuringAStallIsSaidNotWrittenAndNeverSent) {
  const int signal = GetParam();
  ASSERT_TRUE(farEndDid("hold", "held")) << "the launcher did not hold the module's answers";
  // A question asked after the first one held: that one went unanswered.
  ASSERT_TRUE(programEventually([&] { return requestsAfter("held") >= 2; }, kChangeWait))
      << "the module was not asked on; far end: " << lastFarEndLines(5);
  ASSERT_TRUE(typeVsetAndSelectCrateRow(1, "1801"))
      << "channel 1's Vset did not open for typing: " << user.describePointer();
  ASSERT_TRUE(showPage("Messages")) << "\"Messages\" did not come to the front";
  // The signal comes once "Messages" says the write, or once it has waited
  // in vain; either way nothing is left to be said between the two.
  const bool saidNotWritten = programEventually(
      [&] { return messagesSay({"Vset 1801 V for channel 1", "was not written: the link to"}); }, kChangeWait);

  const auto signalled = std::chrono::steady_clock::now();
  ::kill(process->pid(), signal);
  const int status = process->waitForExit(kWindowWait);
  ended = true;
  const auto took = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - signalled);
  EXPECT_EQ(status, 0) << "the program did not end well on signal " << signal;
  // The end's bound of 5 s, with room for a sanitized build's start of the end.
  EXPECT_LE(took.count(), 15) << "the end took longer than its bound";

  const std::string said = fileText(errorOutput());
  const std::string named = "Vset 1801 V for channel 1 of " + connection() + ".";
  const bool namedNotSent = said.find("Not sent before the end: " + named) != std::string::npos;
  EXPECT_TRUE(saidNotWritten || namedNotSent)
      << "the write was neither said as not written on \"Messages\" nor named as not sent: " << said;
  EXPECT_FALSE(saidNotWritten && namedNotSent)
      << "the write said as not written was still named as not sent at the end: " << said;
  EXPECT_EQ(said.find("Sent but not confirmed before the end: " + named), std::string::npos)
      << "the write held back was named as sent: " << said;
  EXPECT_EQ(countOf("request D1=1801.00"), 0u) << "the write went out while the module was in doubt";
}

INSTANTIATE_TEST_SUITE_P(Signals, stormSerialEndWalk, ::testing::Values(SIGTERM, SIGINT, SIGHUP),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return std::string(info.param == SIGTERM ? "Sigterm"
                                              : info.param == SIGINT ? "Sigint"
                                                                      : "Sighup");
                         });

// A second copy of the program on the same machine, started by another
// user's session (a HOME of its own) with the same stored connection,
// starts while the first polls the ZUZ: it writes not one byte into the
// port the first holds (no second identification request reaches the
// module), and the first copy's rows stay fresh and its values unchanged
// all the while. (A second copy in the same HOME says "Another Copy Runs"
// and connects nothing.)
TEST_F(stormSerialWalk, ASecondCopyLeavesThePortTheFirstHoldsAlone) {
  std::vector<std::vector<unsigned>> own;
  ASSERT_TRUE(valuesAtRest(own)) << "the channel list's values never came to rest";
  const size_t identifications = countOf("request #");
  ASSERT_EQ(identifications, 1u) << "the first copy did not identify the module once";

  // The settings with the stored connection, without the first copy's lock.
  const std::filesystem::path settings = home.path() / ".quarn-hv" / "quarn_zoz_zuz_control_conf.db";
  ASSERT_TRUE(std::filesystem::exists(settings)) << settings << " is missing";
  std::filesystem::create_directories(otherHome.path() / ".quarn-hv");
  std::filesystem::copy_file(settings, otherHome.path() / ".quarn-hv" / settings.filename());

  second = std::make_unique<programProcess>(OX_PROGRAM_FILE, otherHome.string(), std::vector<std::string>{}, "",
                                            false, (folder / "second-stderr.txt").string());
  ASSERT_TRUE(programEventually([&] { return user.windowsTitled(kZuzTitle).size() == 2; }, kWindowWait))
      << "the second copy's window did not come: " << fileText(folder / "second-stderr.txt");
  Window secondWindow = 0;
  for (Window w : user.windowsTitled(kZuzTitle))
    if (w != main) secondWindow = w;
  // The second copy has started up and tried its stored connection.
  ASSERT_TRUE(user.waitUntilSettled(secondWindow)) << "the second copy's window did not settle";
  // The first copy's window back in front, where the second came.
  XLowerWindow(user.x().display(), secondWindow);
  XRaiseWindow(user.x().display(), main);
  XFlush(user.x().display());
  ASSERT_TRUE(programEventually([&] { return shownConnected(); }, kWindowWait))
      << "the first copy's window did not come back in front connected";

  constexpr size_t kRequestsWatched = 60;
  const size_t requestsBefore = requests();
  size_t notFresh = 0, changed = 0;
  std::string firstChange;
  programEventually(
      [&] {
        if (!(fresh(1) && fresh(2))) ++notFresh;
        const std::vector<std::vector<unsigned>> shown = values();
        for (size_t i = 0; i < shown.size() && firstChange.empty(); ++i)
          if (shown[i] != own[i])
            firstChange = "channel " + std::to_string(i / kLastValue + 1) + ", value column " +
                          std::to_string(i % kLastValue + 1) + " after " +
                          std::to_string(requests() - requestsBefore) + " requests";
        if (shown != own) ++changed;
        return requests() >= requestsBefore + kRequestsWatched;
      },
      kWindowWait);
  EXPECT_EQ(countOf("request #"), identifications) << "the second copy wrote its probe into the held port";
  EXPECT_EQ(notFresh, 0u) << "the first copy's readings were disturbed";
  EXPECT_EQ(changed, 0u) << "the first copy's values changed, first at " << firstChange;
}

}  // namespace
}  // namespace ox3::test::stormWalkTest

namespace ox3::test::stormWalkTest {
namespace {

// --- the DUDI modules behind their gateway ---

constexpr int kDudiModules = 2;

// A write of Vset 215 V to channel 7 as it crosses the bus: the set
// voltage's object 0x4100, the channel, the value as a big-endian float.
const std::string kVset215OnChannel7 = "41000743570000";

struct cLostWrite {
  const char* name;
  int lostSends;       // write frames the gateway drops before the module
  long sends;          // write frames the program sends in all
  bool taken;          // the module holds the value at last
};

class stormCanWalk : public tCanGatewayWalk<::testing::TestWithParam<cLostWrite>> {
 protected:
  stormCanWalk() : tCanGatewayWalk("oxwalkstormcan") {}
  void TearDown() override { stopProgram(); }

  // The window as large as the screen, so that the first module's rows are
  // in sight, and the badge "Connected".
  void start() { startWithGateway(kDudiModules, 0); }

  // --- the "Messages" page ---
  cScreenRect icon(const cScreenRect& line) const { return {frame.x + 66, line.y - 3, 24, line.height + 6}; }
  // An information's icon is a violet disc; a warning's an orange cross.
  bool isInformation(const cScreenRect& line) {
    size_t violet = 0;
    for (unsigned p : user.area(icon(line))) {
      const int r = int(p & 0xFF), g = int((p >> 8) & 0xFF), b = int((p >> 16) & 0xFF);
      violet += b > 150 && r < 140 && g < 140 ? 1 : 0;
    }
    return violet > 10;
  }
  bool isWarning(const cScreenRect& line) { return user.colouredPixels(icon(line), 0x0EA1ED) > 10; }
};

// A Vset for channel 7 whose write frames the gateway loses, none, the
// first, or both the first and the one sent again: "Messages" gains one
// line for it, a success only when the module holds the value (its frame
// crossed the bus), a warning ("… was not confirmed: sent twice …")
// otherwise, and the program sends it once more only when the first got
// no answer that showed it.
TEST_P(stormCanWalk, ADudiWriteIsSaidDoneOnlyOnceTheModuleHoldsIt) {
  const cLostWrite& lost = GetParam();
  ASSERT_NO_FATAL_FAILURE(start());
  constexpr size_t kChannel = 7;
  ASSERT_TRUE(programEventually([&] { return channelFresh(kChannel); }, kWindowWait))
      << "channel 7 never showed a fresh reading";
  ASSERT_TRUE(show(kMessages)) << "\"Messages\" did not come to the front";
  const size_t linesBefore = messageLines().size();
  ASSERT_TRUE(show(kChannelList)) << "the channel list did not come to the front";

  ASSERT_TRUE(farEnd.obey("drop-writes " + std::to_string(lost.lostSends))) << farEnd.describe();
  const long sentBefore = farEnd.count("writes-sent"), takenBefore = farEnd.count("writes-taken");
  ASSERT_TRUE(writeVset(kChannel, "215")) << "channel 7's Vset could not be written: " << user.describePointer();

  ASSERT_TRUE(show(kMessages)) << "\"Messages\" did not come to the front";
  std::vector<cScreenRect> lines;
  ASSERT_TRUE(programEventually([&] { return (lines = messageLines()).size() > linesBefore; }, kWindowWait))
      << "\"Messages\" never said the write; far end: " << farEnd.describe();
  const cScreenRect said = lines[linesBefore];
  const bool success = isInformation(said), warning = isWarning(said);
  // Every send the program makes: a write whose first frame was lost is
  // sent once more after a second, and one said done at its first send is
  // never sent again.
  ASSERT_TRUE(programEventually([&] { return farEnd.count("writes-sent") >= sentBefore + lost.sends; }, kChangeWait))
      << "the program did not send the write " << lost.sends << " times: " << farEnd.describe();
  ASSERT_TRUE(user.waitUntilStill(pageArea(), 25));

  if (lost.taken) {
    EXPECT_TRUE(success && !warning) << "the write the module holds was not said done";
    EXPECT_EQ(farEnd.count("writes-taken"), takenBefore + 1) << "the write's frame did not reach the module once";
    EXPECT_EQ(farEnd.text("last-write-taken"), kVset215OnChannel7) << "the frame that reached the module was not the write";
  } else {
    EXPECT_TRUE(warning && !success) << "a write whose frames were all lost was not said as not confirmed";
    EXPECT_EQ(farEnd.count("writes-taken"), takenBefore) << "a frame the gateway dropped reached the module";
  }
  EXPECT_EQ(farEnd.count("writes-sent"), sentBefore + lost.sends) << "the write was sent too often";
  EXPECT_EQ(messageLines().size(), linesBefore + 1) << "\"Messages\" said more than the write's one line";
}

INSTANTIATE_TEST_SUITE_P(LostFrames, stormCanWalk,
                         ::testing::Values(cLostWrite{"NoneLost", 0, 1, true}, cLostWrite{"FirstLost", 1, 2, true},
                                           cLostWrite{"BothLost", 2, 2, false}),
                         [](const ::testing::TestParamInfo<cLostWrite>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ox3::test::stormWalkTest
