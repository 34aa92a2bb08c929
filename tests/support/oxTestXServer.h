#ifndef OX_TESTS_SUPPORT_OXTESTXSERVER_H
#define OX_TESTS_SUPPORT_OXTESTXSERVER_H

// A virtual X server of a test's own, for a test that takes the display
// away from a program. It takes the first free display number itself
// (-displayfd), so that servers started at the same moment, or a display
// another program holds, never make it wait for a server that is not its.
#include <X11/Xlib.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

namespace ox3::test {

class oxTestXServer {
 public:
  // A server that said its number but takes no client (another program's
  // server on that number at the same moment) is ended and another started,
  // up to three times; display() stays empty when none took a client.
  oxTestXServer() {
    for (int attempt = 0; attempt < 3 && display_.empty(); ++attempt) {
      start();
      if (!display_.empty() && !takesClients()) {
        kill();
        display_.clear();
      }
    }
  }
  ~oxTestXServer() {
    kill();
    if (!logFile_.empty()) ::unlink(logFile_.c_str());
  }
  oxTestXServer(const oxTestXServer&) = delete;
  oxTestXServer& operator=(const oxTestXServer&) = delete;

  // Whether there is an Xvfb to start at all.
  static bool installed() { return std::system("command -v Xvfb >/dev/null 2>&1") == 0; }
  // ":<number>"; empty when no server came up.
  const std::string& display() const { return display_; }
  // What the last server started said, for a test that says why it has none.
  std::string said() const {
    std::ifstream in(logFile_);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  void kill() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }

 private:
  bool takesClients() const {
    Display* client = XOpenDisplay(display_.c_str());
    if (client == nullptr) return false;
    XCloseDisplay(client);
    return true;
  }
  void start() {
    if (!logFile_.empty()) ::unlink(logFile_.c_str());
    char pattern[] = "/tmp/oxtestxserverXXXXXX";
    const int log = ::mkstemp(pattern);
    if (log >= 0) logFile_ = pattern;
    int number[2];
    if (::pipe(number) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      ::close(number[0]);
      if (log >= 0) {
        ::dup2(log, 1);
        ::dup2(log, 2);
      }
      const std::string fd = std::to_string(number[1]);
      ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
               "-noreset", static_cast<char*>(nullptr));
      ::_exit(127);
    }
    if (log >= 0) ::close(log);
    ::close(number[1]);
    pollfd ready{number[0], POLLIN, 0};
    char text[16] = {};
    if (pid_ > 0 && ::poll(&ready, 1, 30000) > 0 && ::read(number[0], text, sizeof text - 1) > 0)
      display_ = ":" + std::string(text).substr(0, std::string(text).find('\n'));
    ::close(number[0]);
  }

  pid_t pid_ = -1;
  std::string display_;
  std::string logFile_;
};

}  // namespace ox3::test

#endif  // OX_TESTS_SUPPORT_OXTESTXSERVER_H
