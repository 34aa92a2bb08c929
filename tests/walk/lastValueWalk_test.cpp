// The last value given stays: a lab engineer's program killed with SIGKILL
// while it holds the serial line of a ZUZ, and started again on the same
// port, as root and as a plain user; two set voltages typed quickly into
// one DUDI channel on a bus that loses a write; and two editions on one
// home, each opening a file named from its start folder, ended one after
// the other. The references are the far ends of the peers and the viewer's
// settings file as SQLite reads it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/oxTestPortUser.h"
#include "tests/support/oxTestPython.h"
#include "tests/support/oxTestViewerSettings.h"
#include "tests/waveform/readers/ngspiceTestSupport.h"
#include "tests/walk/canGatewayTestSupport.h"
#include "tests/walk/serialLineTestSupport.h"
#include "tests/walk/walkAccountSupport.h"

namespace ox3::test::lastValueWalkTest {
namespace {

// --- a kill -9 on a held serial line, and the next start ---

const std::string kZuzTitle = "quarn ZOZ/ZUZ Control";

// The launcher keeps the module's terminal open across the program's
// lives: the program runs under a shell that starts it once and, when that
// start has ended however it ended, once more in its place. So the port
// the killed copy held stays the same port, as an adapter left plugged in.
// The launcher, its terminal and the program run as the user of the case:
// root, or a plain user in the dialout group, as a lab PC runs the program.
class lastValueKillWalk : public tSerialChannelListWalk<::testing::TestWithParam<cPortUser>> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(user.valid()) << "no X display";
    if (!canBe(GetParam())) GTEST_SKIP() << "the walk runs as a plain user and has no root to be";
    std::vector<std::string> arguments{OX_SERIAL_LINE_PEER_FILE, folder.string(), "/bin/sh", "-c",
                                       "\"$0\"; exec \"$0\"", OX_PROGRAM_FILE};
    if (GetParam() == cPortUser::plain && ::geteuid() == 0) {
      // setpriv becomes the user and runs the launcher in its place.
      const cWalkAccount plain = walkAccount("nobody", kNobodyUser, kNobodyGroup);
      for (const oxTestTempDirectory* own : {&home, &folder})
        ASSERT_EQ(::chown(own->path().c_str(), plain.uid, plain.gid), 0);
      arguments = asAccount(plain, "--groups=" + std::to_string(dialoutGroup()), arguments);
    }
    process = runLine(arguments, home.path(), errorOutput());
    ASSERT_NO_FATAL_FAILURE(openMainWindow(kZuzTitle, errorOutput()));
    ASSERT_TRUE(programEventually([&] { return shownConnected(); }, kWindowWait))
        << "the stored module never showed connected; far end: " << farEndText();
  }
  void TearDown() override {
    if (!process) return;
    ::kill(process->pid(), SIGTERM);
    EXPECT_GE(process->waitForExit(kWindowWait), 0);
  }

  std::filesystem::path errorOutput() const { return folder / "stderr.txt"; }
  std::vector<std::string> farEnd() { return fileLines(folder / "far-end"); }
  std::string farEndText() {
    std::string text;
    for (const std::string& line : farEnd()) text += line + "; ";
    return text.size() > 600 ? text.substr(text.size() - 600) : text;
  }
  size_t countOf(const std::string& line) {
    const std::vector<std::string> lines = farEnd();
    return static_cast<size_t>(std::count(lines.begin(), lines.end(), line));
  }
  size_t requests() {
    const std::vector<std::string> lines = farEnd();
    return static_cast<size_t>(
        std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("request ", 0) == 0; }));
  }
  // The running program: the shell's child on the first start, the shell
  // itself once it has given its place to the second start.
  pid_t runningProgram() {
    for (pid_t shell : childrenOf(process->pid())) {
      if (programOf(shell) == OX_PROGRAM_FILE) return shell;
      for (pid_t child : childrenOf(shell))
        if (programOf(child) == OX_PROGRAM_FILE) return child;
    }
    return 0;
  }

  oxTestTempDirectory home{"oxwalk"};
  oxTestTempDirectory folder{"oxwalklast"};
  std::unique_ptr<programProcess> process;
};

// The copy that polls the ZUZ is killed with SIGKILL: its lock on the port
// goes with it, and it leaves nothing on the port behind, as it marks none.
// The next start opens the port: it identifies the module again and polls
// it, its rows show the module connected, and it says nothing of a port in
// use by another program, nor of a failed read, although the launcher, the
// line's far end, keeps the terminal open; a plain user's start too, which
// could take back no mark.
TEST_P(lastValueKillWalk, TheStartAfterAKillConnectsThePortTheKilledCopyHeld) {
  ASSERT_EQ(countOf("request #"), 1u) << "the first start did not identify the module once: " << farEndText();
  pid_t first = 0;
  ASSERT_TRUE(programEventually([&] { return (first = runningProgram()) != 0; }, kChangeWait))
      << "the program under the launcher was not found";
  struct stat owner {};
  ASSERT_EQ(::stat(("/proc/" + std::to_string(first)).c_str(), &owner), 0);
  EXPECT_EQ(owner.st_uid == 0, GetParam() == cPortUser::root) << "the program runs as user " << owner.st_uid;
  const size_t saidBefore = fileText(errorOutput()).size();
  ASSERT_EQ(::kill(first, SIGKILL), 0);
  ASSERT_TRUE(programEventually([&] { return programOf(first).empty() || runningProgram() != first; }, kWindowWait))
      << "the killed copy did not go";
  const size_t requestsAtKill = requests();

  // The second start identifies the module on the same terminal and polls
  // it on.
  constexpr size_t kPollsAfterStart = 30;
  ASSERT_TRUE(programEventually([&] { return countOf("request #") >= 2; }, kWindowWait))
      << "the next start never asked the module who it is: " << farEndText() << " said: "
      << fileText(errorOutput()).substr(saidBefore);
  EXPECT_TRUE(programEventually([&] { return requests() >= requestsAtKill + kPollsAfterStart; }, kWindowWait))
      << "the next start does not poll the module: " << farEndText();
  main = 0;
  ASSERT_TRUE(programEventually(
      [&] {
        const std::vector<Window> all = user.windowsTitled(kZuzTitle);
        main = all.empty() ? 0 : all.back();
        return main != 0 && runningProgram() != 0 && runningProgram() != first;
      },
      kWindowWait))
      << "the next start's window did not come";
  ASSERT_NO_FATAL_FAILURE(openMainWindow(kZuzTitle, errorOutput()));
  EXPECT_TRUE(programEventually([&] { return shownConnected(); }, kWindowWait))
      << "the next start never showed the module connected";

  const std::string said = fileText(errorOutput()).substr(saidBefore);
  EXPECT_EQ(said.find("in use by another program"), std::string::npos) << "the next start said: " << said;
  EXPECT_EQ(said.find("Failed to open serial port"), std::string::npos) << "the next start said: " << said;
  EXPECT_EQ(said.find("Failed to read data from serial interface."), std::string::npos)
      << "the next start said: " << said;
}

INSTANTIATE_TEST_SUITE_P(Users, lastValueKillWalk, ::testing::Values(cPortUser::root, cPortUser::plain),
                         [](const ::testing::TestParamInfo<cPortUser>& info) {
                           return std::string(info.param == cPortUser::root ? "Root" : "PlainUser");
                         });

}  // namespace
}  // namespace ox3::test::lastValueWalkTest

namespace ox3::test::lastValueWalkTest {
namespace {

// --- two quick set voltages on one DUDI channel ---

// The set voltage's writes to channel 7 as they cross the bus: the object
// 0x4100, the channel, the value as a big-endian float (struct.pack('>f')).
constexpr size_t kChannel = 7;
const std::string kFirstVset = "700", kSecondVset = "800";
const std::string kFirstVsetOnTheBus = "410007442f0000", kSecondVsetOnTheBus = "41000744480000";

struct cLossyBus {
  const char* name;
  const char* loss;  // the gateway's control line
};
void PrintTo(const cLossyBus& bus, std::ostream* out) { *out << bus.loss; }

class lastValueCanWalk : public tCanGatewayWalk<::testing::TestWithParam<cLossyBus>> {
 protected:
  lastValueCanWalk() : tCanGatewayWalk("oxwalklastcan") {}
  void TearDown() override { stopProgram(); }
};

// Vset 700 and then Vset 800 for channel 7, the second given before the
// module showed the first, on a bus that loses frames: what the module
// takes last is 800, and it stays 800 through many rounds of reads, while
// any resend of the older value would have come.
TEST_P(lastValueCanWalk, TheSecondOfTwoQuickWritesIsTheValueTheModuleKeeps) {
  ASSERT_NO_FATAL_FAILURE(startWithGateway(1, 0));
  ASSERT_TRUE(programEventually([&] { return channelFresh(kChannel); }, kWindowWait))
      << "channel 7 never showed a fresh reading";
  const long sentBefore = farEnd.count("writes-sent");
  ASSERT_TRUE(farEnd.obey(GetParam().loss)) << farEnd.describe();

  const std::optional<cScreenRect> row = channelRow(kChannel);
  ASSERT_TRUE(row) << "channel 7's row is not shown";
  ASSERT_TRUE(writeVsetInRow(*row, kFirstVset)) << "the first Vset could not be written: " << user.describePointer();
  const auto firstGiven = std::chrono::steady_clock::now();
  ASSERT_TRUE(writeVsetInRow(*row, kSecondVset)) << "the second Vset could not be written: " << user.describePointer();
  const auto gap = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - firstGiven);
  ASSERT_TRUE(programEventually([&] { return farEnd.count("writes-sent") >= sentBefore + 2; }, kChangeWait))
      << "both writes did not go out: " << farEnd.describe();

  ASSERT_TRUE(programEventually([&] { return farEnd.text("last-write-taken") == kSecondVsetOnTheBus; }, kWindowWait))
      << "the module never took the second value (" << gap.count() << " ms after the first): " << farEnd.describe();
  // A write not shown within a second is sent once more: forty rounds of
  // reads leave room for every late send many times over.
  constexpr long kReadsWatched = 40;
  const long readsBefore = farEnd.count("voltage-reads");
  std::string overwritten;
  programEventually(
      [&] {
        const std::string last = farEnd.text("last-write-taken");
        if (last != kSecondVsetOnTheBus) overwritten = last;
        return !overwritten.empty() || farEnd.count("voltage-reads") >= readsBefore + kReadsWatched;
      },
      kWindowWait);
  EXPECT_EQ(overwritten, "") << "the module was given " << (overwritten == kFirstVsetOnTheBus ? "the older " : "")
                             << "value " << overwritten << " after the second (" << gap.count()
                             << " ms after the first): " << farEnd.describe();
  if (overwritten.empty()) {
    EXPECT_GE(farEnd.count("voltage-reads"), readsBefore + kReadsWatched) << "the module's reads stopped";
  }
  ASSERT_TRUE(farEnd.obey("drop-every 0"));
}

INSTANTIATE_TEST_SUITE_P(Losses, lastValueCanWalk,
                         // A bus that loses every other frame lets no single
                         // answer through, and a module that falls silent
                         // there for a second (a busy machine's pause is
                         // enough) starts its first round anew, whose single
                         // answers never come: its writes are then refused at
                         // once. Every third frame lost still lets answers come.
                         ::testing::Values(cLossyBus{"FirstWriteLost", "drop-writes 1"},
                                           cLossyBus{"EveryThirdFrameLost", "drop-every 3"}),
                         [](const ::testing::TestParamInfo<cLossyBus>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ox3::test::lastValueWalkTest

namespace ox3::test::lastValueWalkTest {
namespace {

// --- two editions on one home ---

struct cEdition {
  const char* word;
  const char* title;
  const char* file;  // relative to the start folder
};
const cEdition kHvControl{"--hv_control", "Marnel - Tuvo", "data/hv.raw"},
    kDataLogger{"--data_logger", "Marnel - Data Logger", "data/logger.raw"};

class lastValueHomeWalk : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(user.valid()) << "no X display";
    if (!ngspiceAvailable()) GTEST_SKIP() << "ngspice is not installed: the editions open what it writes";
    std::filesystem::create_directories(folder / "data");
    for (const cEdition& e : {kHvControl, kDataLogger})
      ASSERT_TRUE(runNgspice(folder, ngspiceRcCharge, e.file, true) && std::filesystem::exists(folder / e.file))
          << readBytes((folder / "ngspice.log").string());
  }
  void TearDown() override {
    for (auto& p : programs)
      if (p) {
        ::kill(p->pid(), SIGTERM);
        EXPECT_GE(p->waitForExit(kWindowWait), 0);
      }
  }

  std::filesystem::path log(const cEdition& e) const { return folder / (std::string(e.word + 2) + ".log"); }
  // The edition started in the walk's folder on the shared home, the file
  // named as the folder sees it.
  std::unique_ptr<programProcess> start(const cEdition& e) {
    const std::filesystem::path own = std::filesystem::current_path();
    std::filesystem::current_path(folder.path());
    auto p = std::make_unique<programProcess>(OX_PROGRAM_FILE, home.string(),
                                              std::vector<std::string>{e.word, "--log", log(e).string(), e.file}, "",
                                              false, (folder / (std::string(e.word + 2) + ".err")).string());
    std::filesystem::current_path(own);
    return p;
  }
  // The edition's window stands and its viewer has read the file.
  bool opened(const cEdition& e) {
    const Window main = user.waitForWindow(e.title);
    if (main == 0 || !user.waitUntilSettled(main)) return false;
    return programEventually(
        [&] {
          return readBytes(log(e).string()).find("The nutmeg file \"" + std::string(e.file) +
                                                  "\" was parsed succesfully.") != std::string::npos;
        },
        kWindowWait);
  }
  long timesStored(const std::string& text) const {
    return timesInViewerSettings(viewerSettingsFile(home.path()), text);
  }

  cWalkUser user;
  oxTestTempDirectory home{"oxwalk"};
  oxTestTempDirectory folder{"oxwalklasthome"};
  std::unique_ptr<programProcess> programs[2];
};

// The HV control and the data logger editions on one home, each with its
// own file named from the start folder; the data logger starts once the HV
// control stands, ends first, then the HV control. The viewer's settings
// file then holds both files, each by its whole path only. (Two first
// starts at one moment on a home without viewer settings can lose the file
// of the copy that ends first, so the walk starts them one after the
// other.)
TEST_F(lastValueHomeWalk, BothEditionsFilesStayByTheirWholePaths) {
  programs[0] = start(kHvControl);
  ASSERT_TRUE(opened(kHvControl)) << readBytes(log(kHvControl).string());
  programs[1] = start(kDataLogger);
  ASSERT_TRUE(opened(kDataLogger)) << readBytes(log(kDataLogger).string());
  for (auto* p : {&programs[1], &programs[0]}) {
    ::kill((*p)->pid(), SIGTERM);
    ASSERT_EQ((*p)->waitForExit(kWindowWait), 0);
    p->reset();
  }
  for (const cEdition& e : {kHvControl, kDataLogger}) {
    const std::string whole = (folder / e.file).string();
    EXPECT_GT(timesStored(whole), 0) << whole << " is not among the recent files";
    EXPECT_EQ(timesStored(e.file), timesStored(whole)) << e.file << " is stored without its folder";
  }
}

}  // namespace
}  // namespace ox3::test::lastValueWalkTest
