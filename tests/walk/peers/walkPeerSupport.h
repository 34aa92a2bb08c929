#ifndef OX_TESTS_WALK_PEERS_WALKPEERSUPPORT_H
#define OX_TESTS_WALK_PEERS_WALKPEERSUPPORT_H

// What the walks' peers share: the control lines a walk writes to a FIFO,
// and the program a peer starts, hands the end signals to and waits for.

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace ox3::test {

// One control line, or nothing when none came within the wait.
class cControlFifo {
 public:
  explicit cControlFifo(const std::filesystem::path& fifo) {
    if (::mkfifo(fifo.c_str(), 0600) == 0 || errno == EEXIST)
      // Open for writing too, so that a writer's close is no end of file.
      fd_ = ::open(fifo.c_str(), O_RDWR | O_NONBLOCK);
  }
  ~cControlFifo() {
    if (fd_ >= 0) ::close(fd_);
  }
  cControlFifo(const cControlFifo&) = delete;
  cControlFifo& operator=(const cControlFifo&) = delete;
  bool ok() const { return fd_ >= 0; }
  std::string next(int waitMs) {
    if (pending_.find('\n') == std::string::npos) readSome(waitMs);
    const size_t end = pending_.find('\n');
    if (end == std::string::npos) return {};
    const std::string line = pending_.substr(0, end);
    pending_.erase(0, end + 1);
    return line;
  }

 private:
  void readSome(int waitMs) {
    pollfd watched{fd_, POLLIN, 0};
    if (::poll(&watched, 1, waitMs) <= 0) return;
    char buffer[256];
    const ssize_t n = ::read(fd_, buffer, sizeof buffer);
    if (n > 0) pending_.append(buffer, static_cast<size_t>(n));
  }

  int fd_ = -1;
  std::string pending_;
};

// The program a peer runs: the peer's arguments from `first` on, with only
// standard input, output and error of the peer's descriptors (a program
// that held a terminal's master open would never see an unplug), and
// SIGTERM, SIGINT and SIGHUP passed on to it. One per peer. The program
// goes with its peer: a walk that kills a peer which outlived its wait
// leaves no program behind that holds the display's pointer or keyboard
// through the walk's later cases.
class cPeerProgram {
 public:
  bool start(int argc, char** argv, int first) {
    std::signal(SIGTERM, forward);
    std::signal(SIGINT, forward);
    std::signal(SIGHUP, forward);
    // Built before the fork: a simulation's thread may hold the allocator's
    // lock.
    std::vector<char*> arguments;
    for (int i = first; i < argc; ++i) arguments.push_back(argv[i]);
    arguments.push_back(nullptr);
    const pid_t peer = ::getpid();
    const pid_t child = ::fork();
    if (child == 0) {
      // A peer gone before the request was made is no parent to wait for.
      if (::prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || ::getppid() != peer) ::_exit(127);
      ::close_range(3, ~0U, 0);
      ::execv(arguments[0], arguments.data());
      std::perror(arguments[0]);
      ::_exit(127);
    }
    if (child < 0) return false;
    pid() = child;
    return true;
  }
  // The program's status once it has ended, an end by SIGTERM counted as
  // 0; nothing while it runs. A failed wait counts as status 1.
  std::optional<int> ended() {
    int status = 0;
    const pid_t done = ::waitpid(pid(), &status, WNOHANG);
    if (done == pid()) return statusOf(status);
    if (done < 0 && errno != EINTR) return 1;
    return std::nullopt;
  }

 private:
  static volatile pid_t& pid() {
    static volatile pid_t program = 0;
    return program;
  }
  static void forward(int signal) {
    if (pid() > 0) ::kill(pid(), signal);
  }
  static int statusOf(int status) {
    if (WIFSIGNALED(status)) return WTERMSIG(status) == SIGTERM ? 0 : 128 + WTERMSIG(status);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
  }
};

}  // namespace ox3::test

#endif  // OX_TESTS_WALK_PEERS_WALKPEERSUPPORT_H
