#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>

#include <atomic>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "tests/embed/embedTestSupport.h"
#include "tests/support/oxTestLoopback.h"
#include "tests/waveform/readers/ngspiceTestSupport.h"

namespace ox3::test {
namespace {

// The controlling program of a dialogue, on 127.0.0.1 in a thread of its
// own: it takes the viewer's connection, reads the greeting, then plays
// its steps in order, a line sent and its one answer read, or something
// done between two lines (a file that grows); it closes when the steps
// are done. Every wait is bounded.
class rawFileDialoguePeer {
 public:
  struct step {
    std::string line;             // sent when `between` is empty
    std::function<void()> between;
  };

  explicit rawFileDialoguePeer(std::vector<step> steps) : listening_(SOCK_STREAM, 0) {
    ::listen(listening_.fd, 1);
    port = listening_.boundPort;
    thread_ = std::thread([this, steps = std::move(steps)] {
      play(steps);
      done_ = true;
    });
  }
  ~rawFileDialoguePeer() {
    if (thread_.joinable()) thread_.join();
  }
  // The greeting, then one answer per line sent; after the peer ended.
  std::vector<std::string> finish() {
    EXPECT_TRUE(gtkPumpUntil([&] { return done_.load(); }, 60000));
    thread_.join();
    return answers_;
  }

  uint16_t port = 0;

 private:
  void play(const std::vector<step>& steps) {
    pollfd waiting{listening_.fd, POLLIN, 0};
    if (::poll(&waiting, 1, 20000) != 1) return;
    const int connection = ::accept(listening_.fd, nullptr, nullptr);
    if (connection < 0) return;
    timeval bound{30, 0};
    ::setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &bound, sizeof bound);
    std::string pending;
    const auto answer = [&] {
      for (size_t end; (end = pending.find('\n')) == std::string::npos;) {
        char chunk[4096];
        const ssize_t got = ::recv(connection, chunk, sizeof chunk, 0);
        if (got <= 0) return false;
        pending.append(chunk, size_t(got));
      }
      const size_t end = pending.find('\n');
      answers_.push_back(pending.substr(0, end));
      pending.erase(0, end + 1);
      return true;
    };
    bool talking = answer();
    for (const step& s : steps) {
      if (!talking) break;
      if (s.between) {
        s.between();
        continue;
      }
      const std::string line = s.line + "\n";
      talking = ::send(connection, line.data(), line.size(), MSG_NOSIGNAL) == ssize_t(line.size()) && answer();
    }
    ::close(connection);
  }

  oxTestLoopbackSocket listening_;
  std::thread thread_;
  std::atomic<bool> done_{false};
  std::vector<std::string> answers_;
};

class wxDidIvovWidgetWrapperRawFileDialogueTest : public embedViewerFixture {
 protected:
  void SetUp() override {
    embedViewerFixture::SetUp();
    if (HasFatalFailure() || IsSkipped()) return;
    if (!ngspiceAvailable()) GTEST_SKIP() << "ngspice is not installed";
    ASSERT_EQ(gtk_didivov_register_callback(id, &host.record), 0);
  }
  // Runs the dialogue to its end; the answers, the greeting first.
  std::vector<std::string> talk(std::vector<rawFileDialoguePeer::step> steps) {
    rawFileDialoguePeer peer(std::move(steps));
    const std::string start = "start_interactive_socket 127.0.0.1 " + std::to_string(peer.port);
    EXPECT_EQ(gtk_didivov_execute_command(id, start.c_str()), 11);
    std::vector<std::string> answers = peer.finish();
    EXPECT_TRUE(gtkPumpUntil([&] { return gtk_didivov_execute_command(id, "get_status") != 11; }, 30000));
    return answers;
  }
  // The error lines of the viewer's log the host heard.
  std::vector<std::string> errors() {
    viewer().handleNotifications();
    std::vector<std::string> found;
    for (const auto& n : host.of(7))
      if (n.value == 3) found.push_back(n.text);
    return found;
  }
  bool saidOnce(const std::vector<std::string>& texts) {
    size_t count = 0;
    for (const std::string& line : errors()) {
      bool all = true;
      for (const std::string& text : texts) all = all && line.find(text) != std::string::npos;
      count += all ? 1 : 0;
    }
    return count == 1;
  }
  std::string path(const std::string& name) const { return (dir / name).string(); }

  embedRecordingHost host;
  oxTestTempDirectory dir{"oxembedrawdialogue"};
};

// Over the socket a file still being written answers 1, as every failed
// line does, and the log line of the failed command gives the reader's
// reason: how many whole points the binary file holds, as numpy reads
// them, at the open and at each reload while it grows; once ngspice has
// written its count, 0.
TEST_F(wxDidIvovWidgetWrapperRawFileDialogueTest, AFileStillBeingWrittenAnswersOneWithHowFarItHasCome) {
  ASSERT_TRUE(runNgspice(dir, ngspiceLowPassTransient("10u"), "whole.raw", false));
  const std::string whole = readBytes(path("whole.raw"));
  const std::string running = uncountedRaw(whole);
  const size_t block = running.find("Binary:\n") + 8;
  const std::string sim = path("sim.raw");
  writeBytes(sim, running.substr(0, block + 700 * 32 + 5));
  writeBytes(path("grown.raw"), running.substr(0, block + 2400 * 32 + 31));
  const std::vector<double> first = numpyRawValues(sim), grown = numpyRawValues(path("grown.raw"));
  ASSERT_FALSE(first.empty());
  ASSERT_FALSE(grown.empty());
  const auto growTo = [&](const std::string& bytes) {
    return rawFileDialoguePeer::step{"", [&sim, bytes] {
                                       std::ofstream out(sim, std::ios::binary | std::ios::in | std::ios::out);
                                       out << bytes;
                                     }};
  };
  const std::vector<std::string> answers = talk({{"open_file " + sim, {}},
                                                 {"get_number_of_sections", {}},
                                                 growTo(readBytes(path("grown.raw"))),
                                                 {"reload_file sim.raw", {}},
                                                 growTo(whole),
                                                 {"reload_file sim.raw", {}},
                                                 {"get_section_number_of_curves sim.raw", {}}});
  EXPECT_EQ(answers, (std::vector<std::string>{"0", "1", "0 \"1\"", "1", "0", "0 \"4\""}));
  const std::string said = "The raw file \"" + sim + "\" is still being written: ";
  EXPECT_TRUE(saidOnce({"\"open_file " + sim + "\" failed: ",
                        said + std::to_string(static_cast<size_t>(first[0])) + " points read."}))
      << ::testing::PrintToString(errors());
  EXPECT_TRUE(saidOnce({"\"reload_file sim.raw\" failed: ",
                        said + std::to_string(static_cast<size_t>(grown[0])) + " points read."}))
      << ::testing::PrintToString(errors());
  for (const std::string& line : errors()) EXPECT_EQ(line.find("cut short"), std::string::npos) << line;
}

// A nested sweep over the socket, binary and ASCII: a reload of either
// section reads the file into the same sweep matrix, cuts and curve
// numbers as before.
TEST_F(wxDidIvovWidgetWrapperRawFileDialogueTest, ANestedSweepKeepsItsCutsThroughReloads) {
  ASSERT_TRUE(runNgspice(dir, ngspiceNestedDcAndTransient, "r01.raw", false));
  ASSERT_TRUE(runNgspice(dir, ngspiceNestedDcAndTransient, "a01.raw", true));
  for (const std::string name : {"r01.raw", "a01.raw"}) {
    SCOPED_TRACE(name);
    const std::string dc = "\"" + name + " - dc\"";
    const std::string cuts = "get_section_number_of_cuts " + dc, sixth = "get_curve_name " + dc + " 6";
    const std::vector<std::string> answers =
        talk({{"open_file " + path(name), {}},
              {cuts, {}},
              {sixth, {}},
              {"reload_file \"" + name + " - tran\"", {}},
              {cuts, {}},
              {sixth, {}},
              {"reload_file " + dc, {}},
              {cuts, {}},
              {sixth, {}}});
    ASSERT_EQ(answers.size(), 10u) << ::testing::PrintToString(answers);
    const std::string name6 = answers[3];
    EXPECT_EQ(name6.rfind("0 \"", 0), 0u) << name6;
    EXPECT_EQ(answers, (std::vector<std::string>{"0", "0", "0 \"4\"", name6, "0", "0 \"4\"", name6, "0", "0 \"4\"",
                                                 name6}));
  }
}

}  // namespace
}  // namespace ox3::test
