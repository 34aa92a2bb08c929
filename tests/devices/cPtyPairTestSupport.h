#ifndef OX_TESTS_DEVICES_CPTYPAIRTESTSUPPORT_H
#define OX_TESTS_DEVICES_CPTYPAIRTESTSUPPORT_H

#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <string>

namespace ox3::test {

// A pseudo-terminal: the code under test opens the slave by name, the test
// plays the far end on the master. The pair keeps its own slave descriptor
// open so the master never sees a hang-up between the port's open and close.
class cPtyPair {
 public:
  cPtyPair() {
    char name[128] = {};
    if (::openpty(&masterFd, &slaveFd, name, nullptr, nullptr) != 0) return;
    slaveName = name;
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

  int masterFd = -1;
  int slaveFd = -1;
  std::string slaveName;
};

}  // namespace ox3::test

#endif
