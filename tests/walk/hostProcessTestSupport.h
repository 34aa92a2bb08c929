#ifndef OX_TESTS_WALK_HOSTPROCESSTESTSUPPORT_H
#define OX_TESTS_WALK_HOSTPROCESSTESTSUPPORT_H

// A host program of a developer's, embedding the viewer, run by a walk as
// a child process on the walk's display: what it prints is read while it
// runs, and what went wrong in it (a sanitizer's report, a GTK critical) is
// found in its standard error.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/walk/walkTestSupport.h"

namespace ox3::test {

inline std::vector<std::string> hostLinesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

inline std::string hostJoined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

// The host as a child process on the walk's display, in a HOME of its
// own (the folder); its standard output and error go to files there that
// the walk reads while it runs. Killed with the object when it is still
// running.
class cHostProcess {
 public:
  cHostProcess(const std::filesystem::path& folder, const std::string& program, const std::vector<std::string>& arguments)
      : out_(folder / "host.out"), err_(folder / "host.err") {
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_ = ::fork();
    if (pid_ != 0) return;
    const int out = ::open(out_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int err = ::open(err_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (out < 0 || err < 0) ::_exit(126);
    ::dup2(out, STDOUT_FILENO);
    ::dup2(err, STDERR_FILENO);
    ::setenv("HOME", folder.c_str(), 1);
    // Third-party libraries keep memory on purpose, as in the test programs.
    ::setenv("LSAN_OPTIONS", "suppressions=" OX_PROGRAM_LSAN_SUPPRESSIONS ":print_suppressions=0", 1);
    ::execv(program.c_str(), argv.data());
    ::_exit(127);
  }
  ~cHostProcess() {
    if (pid_ <= 0 || finished_) return;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
  }
  cHostProcess(const cHostProcess&) = delete;
  cHostProcess& operator=(const cHostProcess&) = delete;

  std::vector<std::string> lines() const { return hostLinesOf(fileText(out_)); }
  std::string errors() const { return fileText(err_); }
  // Waits until the host has printed that line.
  bool waitForLine(const std::string& line, std::chrono::milliseconds limit = kChangeWait) const {
    return programEventually(
        [&] {
          const std::vector<std::string> all = lines();
          return std::find(all.begin(), all.end(), line) != all.end();
        },
        limit);
  }
  // Waits until the host has printed a line with that key.
  bool waitForKey(const std::string& key, std::chrono::milliseconds limit = kChangeWait) const {
    return programEventually(
        [&] {
          for (const std::string& line : lines())
            if (line.rfind(key + " ", 0) == 0) return true;
          return false;
        },
        limit);
  }
  // The exit status, -1 when the host did not end in time.
  int waitForExit(std::chrono::milliseconds limit = kWindowWait) {
    int status = 0;
    if (!programEventually([&] { return ::waitpid(pid_, &status, WNOHANG) == pid_; }, limit)) return -1;
    finished_ = true;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }

 private:
  std::filesystem::path out_, err_;
  pid_t pid_ = -1;
  bool finished_ = false;
};

// What the sanitizers or GTK said went wrong, empty when nothing did.
inline std::string hostFaultsIn(const std::string& errors) {
  std::string faults;
  for (const std::string& line : hostLinesOf(errors))
    for (const char* mark : {"ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:", "-CRITICAL **"})
      if (line.find(mark) != std::string::npos) faults += line + "\n";
  return faults;
}

}  // namespace ox3::test

#endif  // OX_TESTS_WALK_HOSTPROCESSTESTSUPPORT_H
