#include "app/core/gtkTuvoEndSignals.h"

#include <fcntl.h>
#include <glib.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "base/files/outputDoor.h"
#include "base/files/outputWrites.h"
#include "tests/support/oxTestFiles.h"
#include "tests/support/oxTestTempDirectory.h"

namespace gtkTuvoEndSignalsTest {
namespace {

using namespace std::chrono_literals;
constexpr auto kBound = 60s;

bool eventually(const std::function<bool()>& holds) {
  const auto limit = std::chrono::steady_clock::now() + kBound;
  while (!holds()) {
    if (std::chrono::steady_clock::now() > limit) return false;
    g_main_context_iteration(nullptr, FALSE);
    std::this_thread::sleep_for(2ms);
  }
  return true;
}

std::string sleepsIn(pid_t task) {
  return ox3::test::readWholeFile("/proc/self/task/" + std::to_string(task) + "/wchan");
}

// An export into a FIFO whose reader reads nothing, on a thread of its
// own: it sleeps in its write until an end stops it.
class cHeldExport {
 public:
  explicit cHeldExport(const std::string& fifo)
      : m_result(std::async(std::launch::async, [this, fifo] {
          m_task = ::gettid();
          const ox3::outputDoor::cOpened opened = ox3::outputDoor::open(fifo, O_WRONLY);
          const std::string bytes(std::size_t(1) << 20, 'x');
          return opened.isOpen() ? ox3::outputWrites::writeAll(opened.descriptor(), bytes.data(), bytes.size())
                                 : opened.error();
        })) {}
  bool waits() const { return m_task != 0 && sleepsIn(m_task).find("pipe_write") != std::string::npos; }
  bool stopped() { return m_result.wait_for(0s) == std::future_status::ready; }
  int result() { return m_result.get(); }

 private:
  std::atomic<pid_t> m_task{0};
  std::future<int> m_result;
};

// Three end signals before the main loop takes the first are one end: one
// call. From the end on, each output that waits for its reader is woken
// and stops, and nothing else is: the GUI thread, asleep in a call of its
// own during the end (a read of a pipe here; SQLite's wait for a lock or a
// socket's send in the program), is never cut short.
TEST(gtkTuvoEndSignals, OneEndOneCallAndOnlyTheOutputsThatWaitAreWoken) {
  const ox3::test::oxTestTempDirectory temp("oxendsignals");
  ASSERT_TRUE(temp.ok());
  const std::string fifo = (temp / "out.csv").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  ASSERT_GE(reader, 0);
  int own[2] = {-1, -1};
  ASSERT_EQ(::pipe2(own, O_CLOEXEC), 0);
  std::vector<std::string> calls;
  {
    const gtkTuvoEndSignals signals([&](const std::string& name) { calls.push_back(name); });
    cHeldExport first(fifo);
    ASSERT_TRUE(eventually([&] { return first.waits(); }));
    ASSERT_EQ(::kill(::getpid(), SIGTERM), 0);
    ASSERT_EQ(::kill(::getpid(), SIGINT), 0);
    ASSERT_EQ(::kill(::getpid(), SIGTERM), 0);
    ASSERT_TRUE(eventually([&] { return first.stopped() && !calls.empty(); }));
    EXPECT_EQ(first.result(), EINTR);

    // While the GUI thread reads, an export that comes to wait after it is
    // woken and stopped too; only then does the read get its byte.
    const pid_t gui = ::gettid();
    std::atomic<bool> secondStopped{false};
    std::thread helper([&] {
      const auto limit = std::chrono::steady_clock::now() + kBound;
      while (sleepsIn(gui).find("pipe_read") == std::string::npos && std::chrono::steady_clock::now() < limit)
        std::this_thread::sleep_for(2ms);
      cHeldExport second(fifo);
      while (!second.stopped() && std::chrono::steady_clock::now() < limit) std::this_thread::sleep_for(2ms);
      secondStopped = second.stopped() && second.result() == EINTR;
      const char byte = 'b';
      [[maybe_unused]] const ssize_t written = ::write(own[1], &byte, 1);
    });
    char got = 0;
    const ssize_t n = ::read(own[0], &got, 1);
    const int error = errno;
    helper.join();
    EXPECT_EQ(n, 1) << "the GUI thread's read was cut short: " << std::system_category().message(error);
    EXPECT_TRUE(secondStopped) << "the export that came to wait during the end went on";
    while (g_main_context_iteration(nullptr, FALSE)) {
    }
  }
  EXPECT_EQ(calls, std::vector<std::string>{"SIGTERM"});
  ::close(own[0]);
  ::close(own[1]);
  ::close(reader);
}

// An end that comes without a signal (the main window destroyed by
// another client while the GUI thread sleeps in an output) stops the
// output that waits for its reader as an end signal does, calls nothing,
// and makes a later end signal one the end discards.
TEST(gtkTuvoEndSignals, AnEndFromOutsideStopsTheOutputsThatWaitAndCallsNothing) {
  const ox3::test::oxTestTempDirectory temp("oxendsignals");
  ASSERT_TRUE(temp.ok());
  const std::string fifo = (temp / "out.csv").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  ASSERT_GE(reader, 0);
  std::vector<std::string> calls;
  {
    const gtkTuvoEndSignals signals([&](const std::string& name) { calls.push_back(name); });
    cHeldExport held(fifo);
    ASSERT_TRUE(eventually([&] { return held.waits(); }));
    std::thread([] { gtkTuvoEndSignals::endComesFromOutside(); }).join();
    ASSERT_TRUE(eventually([&] { return held.stopped(); })) << "the output held by its reader went on";
    EXPECT_EQ(held.result(), EINTR);
    ASSERT_EQ(::kill(::getpid(), SIGTERM), 0);
    // The signal's byte, had it been written, is read and queued by now.
    cHeldExport after(fifo);
    ASSERT_TRUE(eventually([&] { return after.stopped(); }));
    while (g_main_context_iteration(nullptr, FALSE)) {
    }
  }
  EXPECT_TRUE(calls.empty()) << "called for " << calls.front();
  ::close(reader);
}

}  // namespace
}  // namespace gtkTuvoEndSignalsTest
