/*
 * Runs a Python child that opens a port, locks it and reports through a pipe, so that a test meets
 * a port held by another process. The constructor waits for the child's first line; a stop file
 * later ends the child.
 */
#ifndef OX_TESTS_DEVICES_CPORTHOLDERTESTSUPPORT_H
#define OX_TESTS_DEVICES_CPORTHOLDERTESTSUPPORT_H

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/oxTestPython.h"
#include "tests/support/oxTestTempDirectory.h"

namespace ox3::test {

// Another program holding the port: it opens it, takes it by `how`
// ("flock" or "exclusive") and keeps it until the object goes.
class cPortHolder {
 public:
  cPortHolder(const std::string& port, const std::string& how) : stop_(directory_.path() / "stop") {
    const std::string program =
        "import fcntl, os, termios, time\n"
        "fd = os.open('" + port + "', os.O_RDWR | os.O_NOCTTY | os.O_NONBLOCK)\n"
        "if '" + how + "' == 'flock':\n"
        "    fcntl.flock(fd, fcntl.LOCK_EX | fcntl.LOCK_NB)\n"
        "else:\n"
        "    fcntl.ioctl(fd, termios.TIOCEXCL)\n"
        "print('ready', flush=True)\n"
        "while not os.path.exists('" + stop_.string() + "'):\n"
        "    time.sleep(0.01)\n"
        "fcntl.ioctl(fd, termios.TIOCNXCL)\n";
    std::string quoted = "'";
    // Each single quote becomes '\'' so that the program survives the shell's own single quotes.
    for (char c : program) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    pipe_ = ::popen((std::string(kPython) + " -c " + quoted + "'").c_str(), "r");
    char line[16] = {};
    // Blocks until the child prints or exits; a failed open or lock ends it without "ready",
    // leaving this false.
    ready = pipe_ != nullptr && std::fgets(line, sizeof line, pipe_) != nullptr && std::string(line) == "ready\n";
  }
  ~cPortHolder() { letGo(); }
  void letGo() {
    if (pipe_ == nullptr) return;
    // The file must exist before pclose, which waits for the child to exit.
    std::ofstream(stop_).put('\n');
    ::pclose(pipe_);
    pipe_ = nullptr;
  }
  bool ready = false;

 private:
  oxTestTempDirectory directory_;
  std::filesystem::path stop_;
  FILE* pipe_ = nullptr;
};

}  // namespace ox3::test

#endif  // OX_TESTS_DEVICES_CPORTHOLDERTESTSUPPORT_H
