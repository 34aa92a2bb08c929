// The module's link stalls while the user writes to a channel: the README's
// main job started through the demo launcher, with a relay of the test's own
// between the program and the simulated module. The relay stops passing bytes
// for a while and then lets the late ones through, as a congested network
// does. What the channel list says after the link's return must match what
// the module did. The end of the program by SIGTERM writes both settings
// files, readable by their owner only.
#include <gtest/gtest.h>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/walk/relayWalkTestSupport.h"
#include "tests/walk/walkTestSupport.h"

namespace ox3::test::stallWalkTest {
namespace {

const std::string kMainTitle = "Marnel - Tuvo";

// A relay on 127.0.0.1 that serves one link at a time, in the order the
// program opens them. While it stalls it reads nothing from either side: the
// bytes wait in the sockets and pass once the stall ends, also those the
// program wrote before it gave the link up.
class cStallRelay {
 public:
  explicit cStallRelay(int modulePort) : modulePort_(modulePort) {
    listener_ = listenOnLoopback(port_);
    if (listener_ < 0) return;
    thread_ = std::thread([this] { run(); });
  }
  ~cStallRelay() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
    if (listener_ >= 0) ::close(listener_);
  }
  int port() const { return port_; }
  int links() const { return links_; }
  void stallFor(std::chrono::milliseconds span) {
    stallEnd_ = std::chrono::steady_clock::now() + span;
    stalled_ = true;
  }
  bool stalled() const { return stalled_ && std::chrono::steady_clock::now() < stallEnd_.load(); }
  // What reached the module from the program so far.
  std::string toModule() {
    std::lock_guard<std::mutex> lock(mutex_);
    return toModule_;
  }

 private:
  void run() {
    while (!stop_) {
      if (stalled() || !readable(listener_)) continue;
      const int program = ::accept(listener_, nullptr, nullptr);
      if (program < 0) continue;
      ++links_;
      relay(program);
      ::close(program);
    }
  }
  bool readable(int fd) {
    pollfd p{fd, POLLIN, 0};
    return ::poll(&p, 1, 20) > 0;
  }
  void relay(int program) {
    const int module = connectToLoopback(modulePort_);
    if (module < 0) return;
    char buffer[4096];
    while (!stop_) {
      if (stalled()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        continue;
      }
      pollfd p[2] = {{program, POLLIN, 0}, {module, POLLIN, 0}};
      if (::poll(p, 2, 20) <= 0) continue;
      if (p[0].revents != 0) {
        const ssize_t n = ::recv(program, buffer, sizeof buffer, 0);
        if (n <= 0) break;
        {
          std::lock_guard<std::mutex> lock(mutex_);
          toModule_.append(buffer, static_cast<size_t>(n));
        }
        if (::send(module, buffer, static_cast<size_t>(n), MSG_NOSIGNAL) != n) break;
      }
      if (p[1].revents != 0) {
        const ssize_t n = ::recv(module, buffer, sizeof buffer, 0);
        if (n <= 0) break;
        ::send(program, buffer, static_cast<size_t>(n), MSG_NOSIGNAL);
      }
    }
    ::close(module);
  }

  int modulePort_;
  int listener_ = -1;
  int port_ = 0;
  std::atomic<int> links_{0};
  std::atomic<bool> stop_{false};
  std::atomic<bool> stalled_{false};
  std::atomic<std::chrono::steady_clock::time_point> stallEnd_{std::chrono::steady_clock::time_point()};
  std::mutex mutex_;
  std::string toModule_;
  std::thread thread_;
};

class stallWalk : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(user.valid()) << "no X display"; }
  void TearDown() override {
    if (!process) return;
    ::kill(process->pid(), SIGTERM);
    EXPECT_GE(process->waitForExit(kWindowWait), 0);
  }
  std::filesystem::path settingsFile() const { return home / ".Marnel/hv_control_conf.db"; }

  // The launcher starts a stand-in that waits; meanwhile the stored
  // connection is turned to the relay, then the program takes the
  // stand-in's place.
  void startThroughRelay() {
    ASSERT_NO_FATAL_FAILURE(
        startBehindARelay(home.path(), scratch.path(), settingsFile(), {}, process, relay));
    main = user.waitForWindow(kMainTitle);
    ASSERT_NE(main, 0u) << "the main window did not come";
    user.parkPointer();
  }

  cScreenRect pageArea() const { return pageAreaIn(frame); }
  // The channel rows lie 21 pixels apart under the list's head; the Status
  // column comes before Vset, Iset and Vmeas.
  cScreenRect cell(int channel, int column) const {
    return {frame.x + 330 + 100 * column, frame.y + 493 + 21 * channel, 94, 16};
  }
  static constexpr int kStatus = 0, kVset = 1, kVmeas = 3;
  bool channelListAtRest() { return user.channelListAtRest(main, frame); }
  // Types the value into the channel's Vset cell and answers "Please
  // Confirm" with Return.
  bool writeVset(int channel, const std::string& value) {
    return user.typeIntoCellAndConfirm(cell(channel, kVset), value);
  }

  cWalkUser user;
  oxTestTempDirectory home{"oxwalk"};
  oxTestTempDirectory scratch{"oxwalkrelay"};
  std::unique_ptr<cStallRelay> relay;
  std::unique_ptr<programProcess> process;
  Window main = 0;
  cScreenRect frame;
};

// A Vset written 3 s into a 30 s stall, when the program has already met
// queries that went unanswered, is kept off the wire: the late bytes that
// pass when the stall ends carry no write, so the module keeps its value,
// and the channel's row says that the value was not written.
TEST_F(stallWalk, AVsetWrittenDuringAStallShowsWhatTheModuleDidAfterTheReturn) {
  ASSERT_NO_FATAL_FAILURE(startThroughRelay());
  ASSERT_TRUE(channelListAtRest()) << "the channel list did not come to rest";
  ASSERT_GE(relay->links(), 1) << "the program does not talk through the relay";
  const std::vector<unsigned> untouchedVset = user.area(cell(3, kVset));
  ASSERT_EQ(user.area(cell(2, kVset)), untouchedVset) << "channels 2 and 3 do not start alike";
  ASSERT_EQ(user.area(cell(2, kStatus)), user.area(cell(3, kStatus))) << "channels 2 and 3 do not start alike";
  ASSERT_EQ(user.area(cell(2, kVset)), user.area(cell(2, kVmeas))) << "channel 2 is not at rest at its Vset";

  relay->stallFor(std::chrono::seconds(30));
  std::this_thread::sleep_for(std::chrono::seconds(3));
  ASSERT_TRUE(writeVset(2, "333")) << "the Vset of channel 2 could not be written: " << user.describePointer();

  // Another row takes the selection, so that row 2 shows in the list's own colours.
  user.pressAt(frame.x + 150, cell(5, kStatus).centreY());
  user.parkPointer();
  EXPECT_TRUE(programEventually([&] { return !relay->stalled(); }, std::chrono::seconds(40)));
  // The row's notice stands where its status goes.
  const bool told = programEventually(
      [&] { return user.area(cell(2, kStatus)) != user.area(cell(3, kStatus)); }, std::chrono::seconds(60));
  EXPECT_TRUE(told) << "after the link's return channel 2 does not say its value was not written";
  // The late bytes have passed: none of them was the write.
  std::this_thread::sleep_for(std::chrono::seconds(2));
  EXPECT_EQ(relay->toModule().find(":VOLT 333,(@2)"), std::string::npos) << "the write went into the stalled link";
}

// SIGTERM ends the program as Exit does: the edition's settings file and the
// viewer's conf.db are both written, readable by their owner only.
TEST_F(stallWalk, SigtermWritesBothSettingsFilesOwnerOnly) {
  cWalkProgram program;
  main = user.waitForWindow(kMainTitle);
  ASSERT_NE(main, 0u) << "the main window did not come";
  ASSERT_TRUE(user.waitUntilSettled(main));
  // Ended once started up, as the end of a session meets it.
  ASSERT_TRUE(user.waitUntilConnected(user.geometry(main))) << "the demo module never showed as connected";
  const std::filesystem::path edition = program.home() / ".Marnel/hv_control_conf.db",
                              viewer = program.home() / ".Marnel/conf.db";
  const auto before = std::filesystem::file_time_type::clock::now();
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_EQ(program.terminate(), 0);
  for (const std::filesystem::path& file : {edition, viewer}) {
    struct stat info;
    ASSERT_EQ(::stat(file.c_str(), &info), 0) << file << " is missing";
    EXPECT_EQ(info.st_mode & 0777, 0600u) << file << " is not owner-only";
    EXPECT_GT(std::filesystem::last_write_time(file), before) << file << " was not written at the end";
  }
}

}  // namespace
}  // namespace ox3::test::stallWalkTest
