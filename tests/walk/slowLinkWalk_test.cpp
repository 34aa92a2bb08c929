// A bench engineer on a slow link: the README's main job started through the
// demo launcher, with a relay of the test's own between the program and the
// simulated module that hands every answer of the module on half a second
// late. On such a link a module row's Vset is sixteen writes that take
// seconds to go out, so a session's end easily meets some still queued: the
// user must not lose any of them, and is told they are being sent.
#include <gtest/gtest.h>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <deque>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/walk/relayWalkTestSupport.h"
#include "tests/walk/walkTestSupport.h"

namespace ox3::test::slowLinkWalkTest {
namespace {

const std::string kMainTitle = "Marnel - Tuvo";
constexpr std::chrono::milliseconds kAnswerDelay{500};

// A relay on 127.0.0.1 that serves one link at a time. What the program
// sends passes at once; what the module answers is held back by the delay,
// in order, as a long or congested line does. It records what reached the
// module, so that the test can tell which writes arrived.
class cDelayRelay {
 public:
  explicit cDelayRelay(int modulePort) : modulePort_(modulePort) {
    listener_ = listenOnLoopback(port_);
    if (listener_ < 0) return;
    thread_ = std::thread([this] { run(); });
  }
  ~cDelayRelay() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
    if (listener_ >= 0) ::close(listener_);
  }
  int port() const { return port_; }
  int links() const { return links_; }
  std::string toModule() {
    std::lock_guard<std::mutex> lock(mutex_);
    return toModule_;
  }

 private:
  using clock = std::chrono::steady_clock;
  void run() {
    while (!stop_) {
      pollfd p{listener_, POLLIN, 0};
      if (::poll(&p, 1, 20) <= 0) continue;
      const int program = ::accept(listener_, nullptr, nullptr);
      if (program < 0) continue;
      ++links_;
      relay(program);
      ::close(program);
    }
  }
  void relay(int program) {
    const int module = connectToLoopback(modulePort_);
    if (module < 0) return;
    std::deque<std::pair<clock::time_point, std::string>> late;
    char buffer[4096];
    bool moduleOpen = true;
    while (!stop_) {
      while (!late.empty() && late.front().first <= clock::now()) {
        ::send(program, late.front().second.data(), late.front().second.size(), MSG_NOSIGNAL);
        late.pop_front();
      }
      if (!moduleOpen && late.empty()) break;
      pollfd p[2] = {{program, POLLIN, 0}, {module, short(moduleOpen ? POLLIN : 0), 0}};
      if (::poll(p, 2, 10) <= 0) continue;
      if (p[0].revents != 0) {
        const ssize_t n = ::recv(program, buffer, sizeof buffer, 0);
        if (n <= 0) break;
        {
          std::lock_guard<std::mutex> lock(mutex_);
          toModule_.append(buffer, static_cast<size_t>(n));
        }
        if (::send(module, buffer, static_cast<size_t>(n), MSG_NOSIGNAL) != n) break;
      }
      if (moduleOpen && p[1].revents != 0) {
        const ssize_t n = ::recv(module, buffer, sizeof buffer, 0);
        if (n <= 0)
          moduleOpen = false;
        else
          late.emplace_back(clock::now() + kAnswerDelay, std::string(buffer, static_cast<size_t>(n)));
      }
    }
    ::close(module);
  }

  int modulePort_;
  int listener_ = -1;
  int port_ = 0;
  std::atomic<int> links_{0};
  std::atomic<bool> stop_{false};
  std::mutex mutex_;
  std::string toModule_;
  std::thread thread_;
};

class slowLinkWalk : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(user.valid()) << "no X display"; }
  void TearDown() override {
    if (!process || ended) return;
    ::kill(process->pid(), SIGTERM);
    EXPECT_GE(process->waitForExit(kWindowWait), 0);
  }
  std::filesystem::path settingsFile() const { return home / ".Marnel/hv_control_conf.db"; }
  std::filesystem::path errorOutput() const { return scratch / "stderr.txt"; }

  // The launcher starts a stand-in that waits while the stored connection
  // is turned to the relay; then the program takes the stand-in's place,
  // its standard error kept where the user's terminal would show it.
  void startThroughRelay() {
    ASSERT_NO_FATAL_FAILURE(
        startBehindARelay(home.path(), scratch.path(), settingsFile(), errorOutput(), process, relay));
    main = user.waitForWindow(kMainTitle);
    ASSERT_NE(main, 0u) << "the main window did not come";
    user.parkPointer();
  }

  cScreenRect pageArea() const { return pageAreaIn(frame); }
  // The channel rows lie 21 pixels apart under the list's head, the first
  // at "Channel 0"; the module's row stands right above it.
  cScreenRect cell(int channel, int column) const {
    return {frame.x + 430 + 100 * column, frame.y + 493 + 21 * channel, 94, 16};
  }
  static constexpr int kModuleRow = -1, kVset = 0, kIset = 1, kVmeas = 2;
  // The rows stand, every value a dash, before the module has been read;
  // every query on this link takes half a second, so its first values
  // come many seconds later. A user waits for them: at rest Vmeas shows
  // what Vset does, and Iset, a current, something else.
  bool channelListMeasured() {
    return programEventually(
               [&] {
                 frame = user.geometry(main);
                 if (user.textLines(pageArea()).size() < 10) return false;
                 const std::vector<unsigned> set = user.area(cell(0, kVset));
                 return !set.empty() && set == user.area(cell(0, kVmeas)) && set != user.area(cell(0, kIset));
               },
               kWindowWait) &&
           user.waitUntilStill(pageArea());
  }
  int writesArrived(const std::string& value) {
    const std::string sent = relay->toModule();
    int count = 0;
    for (int channel = 0; channel < 16; ++channel)
      count += sent.find(":VOLT " + value + ",(@" + std::to_string(channel) + ")") != std::string::npos ? 1 : 0;
    return count;
  }

  cWalkUser user;
  oxTestTempDirectory home{"oxwalk"};
  oxTestTempDirectory scratch{"oxwalkslow"};
  std::unique_ptr<cDelayRelay> relay;
  std::unique_ptr<programProcess> process;
  bool ended = false;
  Window main = 0;
  cScreenRect frame;
};

// What reached the module after the last of the writes of a value.
std::string sentAfterLastWriteOf(const std::string& sent, const std::string& value) {
  const size_t last = sent.rfind(":VOLT " + value + ",");
  if (last == std::string::npos) return sent;
  const size_t lineEnd = sent.find('\n', last);
  return lineEnd == std::string::npos ? std::string() : sent.substr(lineEnd + 1);
}

class slowLinkWalkEnd : public slowLinkWalk, public ::testing::WithParamInterface<int> {};

// A module row's Vset, confirmed, goes out one channel at a time; the end of
// the session by a signal while most of them still wait sends every one of
// them to the module and no reading after them, and standard error says
// that queued writes are being sent before the program ends.
TEST_P(slowLinkWalkEnd, ASignalWithAModuleRowsWritesQueuedSendsThemAllAndNothingElse) {
  ASSERT_NO_FATAL_FAILURE(startThroughRelay());
  ASSERT_TRUE(channelListMeasured()) << "the channel list never showed the module's readings";
  ASSERT_GE(relay->links(), 1) << "the program does not talk through the relay";

  const cScreenRect target = cell(kModuleRow, kVset);
  ASSERT_TRUE(user.pressAndSeeTaken(target)) << "the module row's Vset did not open for typing";
  user.typeText("444\n");
  const Window confirm = user.waitForWindow("Please Confirm", kChangeWait);
  ASSERT_NE(confirm, 0u) << "no question before writing to the module";
  ASSERT_TRUE(user.waitUntilSettled(confirm));
  user.x().focusWindow(confirm);
  user.x().type(XK_Return);

  // The end comes as soon as the first write is out: on this link the
  // other fifteen are still queued then.
  ASSERT_TRUE(programEventually([&] { return writesArrived("444") >= 1; }, kWindowWait))
      << "the module row's Vset never reached the module";
  ::kill(process->pid(), GetParam());
  EXPECT_EQ(process->waitForExit(kWindowWait), 0);
  ended = true;

  EXPECT_TRUE(programEventually([&] { return writesArrived("444") == 16; }, kChangeWait))
      << writesArrived("444") << " of the sixteen writes reached the module";
  EXPECT_EQ(sentAfterLastWriteOf(relay->toModule(), "444"), "") << "the end sent more than the queued writes";
  const std::string said = fileText(errorOutput());
  EXPECT_NE(said.find("queued writes to the devices before ending"), std::string::npos)
      << "standard error did not say the queued writes were being sent: " << said;
}

std::string signalName(const ::testing::TestParamInfo<int>& info) {
  return info.param == SIGTERM ? "Sigterm" : info.param == SIGINT ? "Sigint" : "Sighup";
}

INSTANTIATE_TEST_SUITE_P(Signals, slowLinkWalkEnd, ::testing::Values(SIGTERM, SIGINT, SIGHUP), signalName);

}  // namespace
}  // namespace ox3::test::slowLinkWalkTest
