#ifndef OX_TESTS_DEVICES_CPTYPAIRTESTSUPPORT_H
#define OX_TESTS_DEVICES_CPTYPAIRTESTSUPPORT_H

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <utility>

namespace ox3::test {

// A pseudo-terminal: the code under test opens the slave by name, the test
// plays the far end on the master. The pair keeps its own slave descriptor
// open so the master never sees a hang-up between the port's open and close.
class cPtyPair {
 public:
  cPtyPair() {
    char name[128] = {};
    if (::openpty(&masterFd, &slaveFd, name, nullptr, nullptr) != 0) return;
    slaveName = std::string(name);
    // The far end's descriptors stay with the far end: a program the test
    // starts meets the port as a user's program does, without them.
    ::fcntl(masterFd, F_SETFD, FD_CLOEXEC);
    ::fcntl(slaveFd, F_SETFD, FD_CLOEXEC);
    termios raw{};
    ::tcgetattr(slaveFd, &raw);
    ::cfmakeraw(&raw);
    ::tcsetattr(slaveFd, TCSANOW, &raw);
  }
  ~cPtyPair() {
    if (slaveFd >= 0) ::close(slaveFd);
    if (masterFd >= 0) ::close(masterFd);
  }
  cPtyPair(const cPtyPair&) = delete;
  cPtyPair& operator=(const cPtyPair&) = delete;

  bool ok() const { return masterFd >= 0 && !slaveName.empty(); }

  void send(const std::string& bytes) const {
    if (!bytes.empty()) (void)!::write(masterFd, bytes.data(), bytes.size());
  }

  // What the far end received within the wait (all of it once quiet).
  std::string receive(std::chrono::milliseconds wait = std::chrono::milliseconds(200)) const {
    std::string result;
    pollfd watched{masterFd, POLLIN, 0};
    while (::poll(&watched, 1, static_cast<int>(wait.count())) > 0) {
      char buffer[256];
      const ssize_t n = ::read(masterFd, buffer, sizeof buffer);
      if (n <= 0) break;
      result.append(buffer, static_cast<size_t>(n));
      wait = std::chrono::milliseconds(20);
    }
    return result;
  }

  // Everything the code under test wrote to the line, once it has closed
  // it: a mark written behind it at the slave end comes out behind it, so
  // the reading ends on that mark (or at the limit), not after a time.
  std::string receiveAllWritten(std::chrono::milliseconds limit = std::chrono::milliseconds(30000)) const {
    static const std::string kMark = "<all written>";
    (void)!::write(slaveFd, kMark.data(), kMark.size());
    const auto deadline = std::chrono::steady_clock::now() + limit;
    std::string result;
    while (result.find(kMark) == std::string::npos && std::chrono::steady_clock::now() < deadline)
      result += receive(std::chrono::milliseconds(20));
    return result.substr(0, result.find(kMark));
  }

  int masterFd = -1;
  int slaveFd = -1;
  std::string slaveName;
};

// The far end as a thread of its own: splits what arrives at the terminator
// and sends back what `answer` gives for each line (without its terminator);
// an empty answer sends nothing. Declare it after whatever `answer` uses, so
// that it starts last and stops first.
class cPtyFarEnd {
 public:
  using Answer = std::function<std::string(const std::string& line)>;

  cPtyFarEnd(const cPtyPair& line, char terminator, Answer answer)
      : pty_(line), terminator_(terminator), answer_(std::move(answer)), worker_([this] { run(); }) {}
  ~cPtyFarEnd() {
    stop_ = true;
    worker_.join();
  }
  cPtyFarEnd(const cPtyFarEnd&) = delete;
  cPtyFarEnd& operator=(const cPtyFarEnd&) = delete;
  // Every byte read off the line so far, whole lines or not.
  size_t bytesRead() const { return bytesRead_; }
  // True once the far end is being taken down: an answer that sends its
  // bytes at a line's pace stops sending.
  bool stopping() const { return stop_; }

 private:
  void run() {
    std::string pending;
    while (!stop_) {
      pollfd watched{pty_.masterFd, POLLIN, 0};
      if (::poll(&watched, 1, 5) <= 0) continue;
      char buffer[256];
      const ssize_t n = ::read(pty_.masterFd, buffer, sizeof buffer);
      if (n <= 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        continue;
      }
      pending.append(buffer, static_cast<size_t>(n));
      bytesRead_ += static_cast<size_t>(n);
      for (size_t end; (end = pending.find(terminator_)) != std::string::npos;) {
        const std::string line = pending.substr(0, end);
        pending.erase(0, end + 1);
        pty_.send(answer_(line));
      }
    }
  }

  const cPtyPair& pty_;
  const char terminator_;
  const Answer answer_;
  std::atomic<bool> stop_{false};
  std::atomic<size_t> bytesRead_{0};
  std::thread worker_;
};

}  // namespace ox3::test

#endif
