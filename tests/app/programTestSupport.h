#ifndef OX_TESTS_APP_PROGRAMTESTSUPPORT_H
#define OX_TESTS_APP_PROGRAMTESTSUPPORT_H

// The shipped program run by a test as a child process, and its window
// found as another X client would. The including test program defines
// OX_PROGRAM_LSAN_SUPPRESSIONS.
#include <X11/Xatom.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "tests/gui/backend/xTestSupport.h"

namespace ox3::test {

// Polls done every 20 ms until it holds or the limit passes.
inline bool programEventually(const std::function<bool()>& done, std::chrono::milliseconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

// The windows in the tree below parent, down to depth levels: a window
// manager puts each client's window into a frame of its own.
inline void programWindowsBelow(Display* display, Window parent, int depth, std::vector<Window>& windows) {
  Window root, above, *children = nullptr;
  unsigned count = 0;
  if (depth <= 0 || !XQueryTree(display, parent, &root, &above, &children, &count)) return;
  for (unsigned i = 0; i < count; ++i) {
    windows.push_back(children[i]);
    programWindowsBelow(display, children[i], depth - 1, windows);
  }
  if (children != nullptr) XFree(children);
}

// The top-level window of that process (_NET_WM_PID) with that title, on
// the root or in a window manager's frame; this test program's own windows
// of earlier tests may still be listed.
inline Window findProgramWindow(cXTestClient& x, pid_t pid, const std::string& title) {
  // The root's children, the frames' and what a frame may lay between.
  constexpr int kFrameDepth = 3;
  Display* display = x.display();
  std::vector<Window> windows;
  {
    // A frame may go while it is looked at.
    cXTestClient::cIgnoreErrors ignore(display);
    programWindowsBelow(display, DefaultRootWindow(display), kFrameDepth, windows);
  }
  const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
  for (const Window window : windows) {
    cXTestClient::cIgnoreErrors ignore(display);
    Atom type;
    int format;
    unsigned long items, after;
    unsigned char* data = nullptr;
    const bool ours = XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &items,
                                         &after, &data) == Success &&
                      data != nullptr && items == 1 && static_cast<pid_t>(*reinterpret_cast<long*>(data)) == pid;
    if (data != nullptr) XFree(data);
    if (ours && x.windowTitle(window) == title) return window;
  }
  return 0;
}

// The program as a child process with its own HOME on the test's display,
// killed with the object when it is still running. Its standard output is
// kept for output() unless a long run could fill the pipe unread, then goes
// to outputFile when one is named; its standard error goes to errorFile
// when one is named.
class programProcess {
 public:
  programProcess(const std::string& file, const std::string& home, const std::vector<std::string>& arguments,
                 const std::string& seconds = "", bool captureOutput = true, const std::string& errorFile = "",
                 const std::string& outputFile = "") {
    pipe_[0] = pipe_[1] = -1;
    if (captureOutput && ::pipe(pipe_) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      if (captureOutput) {
        ::dup2(pipe_[1], STDOUT_FILENO);
        ::close(pipe_[0]);
      } else if (!outputFile.empty()) {
        const int output = ::open(outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (output >= 0) ::dup2(output, STDOUT_FILENO);
      }
      if (!errorFile.empty()) {
        const int error = ::open(errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (error >= 0) ::dup2(error, STDERR_FILENO);
      }
      ::setenv("HOME", home.c_str(), 1);
      // Third-party libraries keep memory on purpose, as in the test programs.
      ::setenv("LSAN_OPTIONS", "suppressions=" OX_PROGRAM_LSAN_SUPPRESSIONS ":print_suppressions=0", 1);
      if (!seconds.empty()) ::setenv("OX_DEMO_SECONDS", seconds.c_str(), 1);
      std::vector<char*> argv{const_cast<char*>(file.c_str())};
      for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
      argv.push_back(nullptr);
      ::execv(file.c_str(), argv.data());
      ::_exit(127);
    }
    if (pipe_[1] >= 0) ::close(pipe_[1]);
  }
  ~programProcess() {
    if (pid_ > 0 && !finished_) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
    if (pipe_[0] >= 0) ::close(pipe_[0]);
  }
  pid_t pid() const { return pid_; }
  // The exit status, or -1 when the process did not end in time.
  int waitForExit(std::chrono::milliseconds limit) {
    int status = 0;
    const bool ended = programEventually([&] { return ::waitpid(pid_, &status, WNOHANG) == pid_; }, limit);
    if (!ended) return -1;
    finished_ = true;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  std::string output() {
    std::string text;
    if (pipe_[0] < 0) return text;
    char buffer[512];
    for (ssize_t n; (n = ::read(pipe_[0], buffer, sizeof buffer)) > 0;)
      text.append(buffer, static_cast<size_t>(n));
    return text;
  }

 private:
  pid_t pid_ = -1;
  int pipe_[2];
  bool finished_ = false;
};

}  // namespace ox3::test

#endif  // OX_TESTS_APP_PROGRAMTESTSUPPORT_H
