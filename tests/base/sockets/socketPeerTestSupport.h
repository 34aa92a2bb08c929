#ifndef OX_TESTS_BASE_SOCKETS_SOCKETPEERTESTSUPPORT_H
#define OX_TESTS_BASE_SOCKETS_SOCKETPEERTESTSUPPORT_H

// Programs of other users at the other end of a TCP connection, on this
// machine's loopback: a listener that another user's program runs, in a
// fresh process of the test program (tests/support/oxTestPortUser.h),
// which becomes that user before it makes its socket, as a user's own
// server does.
#include <arpa/inet.h>
#include <grp.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/oxTestPortUser.h"

namespace ox3::test {

// A TCP connection to the address and port; -1 when none could be made.
inline int connectTo(const std::string& address, uint16_t port) {
  sockaddr_storage where{};
  socklen_t size = sizeof(sockaddr_in);
  auto& v4 = reinterpret_cast<sockaddr_in&>(where);
  auto& v6 = reinterpret_cast<sockaddr_in6&>(where);
  if (::inet_pton(AF_INET, address.c_str(), &v4.sin_addr) == 1) {
    v4.sin_family = AF_INET;
    v4.sin_port = htons(port);
  } else if (::inet_pton(AF_INET6, address.c_str(), &v6.sin6_addr) == 1) {
    v6.sin6_family = AF_INET6;
    v6.sin6_port = htons(port);
    size = sizeof(sockaddr_in6);
  } else {
    return -1;
  }
  const int fd = ::socket(where.ss_family, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr*>(&where), size) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

// Numbers that no user of a test machine has, for the other users.
constexpr uid_t kAnotherUser = 12345;
constexpr uid_t kThirdUser = 12346;

// Makes this process `uid` (with a group of the same number and no other
// groups); true when it is that user afterwards. Only root can.
inline bool becomeUser(uid_t uid) {
  if (::geteuid() == uid) return true;
  return ::setgroups(0, nullptr) == 0 && ::setresgid(uid, uid, uid) == 0 && ::setresuid(uid, uid, uid) == 0;
}

// A listening TCP socket on a loopback address ("127.0.0.3", "::1") at a
// port the system picks; fd is -1 when it could not be made.
struct cLoopbackListener {
  explicit cLoopbackListener(const std::string& address) {
    sockaddr_storage where{};
    socklen_t size = 0;
    if (::inet_pton(AF_INET6, address.c_str(), &reinterpret_cast<sockaddr_in6&>(where).sin6_addr) == 1) {
      where.ss_family = AF_INET6;
      size = sizeof(sockaddr_in6);
    } else if (::inet_pton(AF_INET, address.c_str(), &reinterpret_cast<sockaddr_in&>(where).sin_addr) == 1) {
      where.ss_family = AF_INET;
      size = sizeof(sockaddr_in);
    } else {
      return;
    }
    fd = ::socket(where.ss_family, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&where), size) != 0 || ::listen(fd, 4) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&where), &size) != 0) {
      ::close(fd);
      fd = -1;
      return;
    }
    port = ntohs(where.ss_family == AF_INET6 ? reinterpret_cast<sockaddr_in6&>(where).sin6_port
                                             : reinterpret_cast<sockaddr_in&>(where).sin_port);
  }
  ~cLoopbackListener() {
    if (fd >= 0) ::close(fd);
  }
  cLoopbackListener(const cLoopbackListener&) = delete;
  cLoopbackListener& operator=(const cLoopbackListener&) = delete;

  // Whether a connection waits to be accepted within the wait.
  bool pending(std::chrono::milliseconds wait) const {
    pollfd watched{fd, POLLIN, 0};
    return ::poll(&watched, 1, static_cast<int>(wait.count())) == 1;
  }

  int fd = -1;
  uint16_t port = 0;
};

// What the listening program's child job takes for its address when it
// listens on the socket the test handed it, made by the test's user.
inline constexpr const char* kHandedListener = "handed";
inline constexpr const char* kListenAsJob = "socketPeer.listenAs";
constexpr int kFirstHandedDescriptor = 3;

// The listening program's child job: arguments uid, address (or
// kHandedListener) and how many milliseconds it lets a connection wait
// before it accepts it. It prints "port N" once it listens; then, for the
// one connection it takes, every byte the other end sent until it closed,
// as "got <bytes>", and then "another connection" when a second one came
// within a second after the close, else "no other connection".
inline const cChildJob kListenAs{kListenAsJob, [](const auto& arguments) -> std::string {
  const bool handed = arguments.at(1) == kHandedListener;
  if (!becomeUser(static_cast<uid_t>(std::stoul(arguments.at(0))))) return "could not become the user\n";
  const cLoopbackListener made(handed ? std::string() : arguments.at(1));
  const int listening = handed ? kFirstHandedDescriptor : made.fd;
  if (listening < 0) return "could not listen\n";
  sockaddr_storage where{};
  socklen_t size = sizeof where;
  if (::getsockname(listening, reinterpret_cast<sockaddr*>(&where), &size) != 0) return "no port\n";
  const uint16_t port = ntohs(where.ss_family == AF_INET6 ? reinterpret_cast<sockaddr_in6&>(where).sin6_port
                                                          : reinterpret_cast<sockaddr_in&>(where).sin_port);
  std::printf("port %u\n", static_cast<unsigned>(port));
  std::fflush(stdout);
  const auto pending = [listening](std::chrono::milliseconds wait) {
    pollfd watched{listening, POLLIN, 0};
    return ::poll(&watched, 1, static_cast<int>(wait.count())) == 1;
  };
  if (!pending(std::chrono::seconds(60))) return "no connection\n";
  std::this_thread::sleep_for(std::chrono::milliseconds(std::stoul(arguments.at(2))));
  const int connection = ::accept(listening, nullptr, nullptr);
  if (connection < 0) return "could not accept\n";
  std::string got;
  for (;;) {
    pollfd watched{connection, POLLIN, 0};
    if (::poll(&watched, 1, 60000) != 1) break;
    char chunk[512];
    const ssize_t n = ::read(connection, chunk, sizeof chunk);
    if (n <= 0) break;
    got.append(chunk, static_cast<size_t>(n));
  }
  ::close(connection);
  return "got " + got + "\n" + (pending(std::chrono::seconds(1)) ? "another connection\n" : "no other connection\n");
}};

// That job as a process beside the test, listening on an address of its
// own or on the listener handed to it: the port it listens on, 0 when it
// could not.
class cListenerAs {
 public:
  cListenerAs(uid_t uid, const std::string& address, std::chrono::milliseconds acceptAfter = {})
      : process_(cPortUser::root, kListenAsJob, {std::to_string(uid), address, std::to_string(acceptAfter.count())}) {
    readPort();
  }
  cListenerAs(uid_t uid, const cLoopbackListener& handed, std::chrono::milliseconds acceptAfter)
      : process_(cPortUser::root, kListenAsJob,
                 {std::to_string(uid), kHandedListener, std::to_string(acceptAfter.count())}, {handed.fd}) {
    readPort();
  }
  // What it printed after its port, once it ended.
  std::string rest() { return process_.everything(std::chrono::seconds(90)); }

  uint16_t port = 0;

 private:
  void readPort() {
    const std::string line = process_.firstLine(std::chrono::seconds(30));
    if (line.rfind("port ", 0) == 0) port = static_cast<uint16_t>(std::stoul(line.substr(5)));
  }

  cProcessAs process_;
};

}  // namespace ox3::test

#endif  // OX_TESTS_BASE_SOCKETS_SOCKETPEERTESTSUPPORT_H
