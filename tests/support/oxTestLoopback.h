#ifndef OX_TESTS_SUPPORT_OXTESTLOOPBACK_H
#define OX_TESTS_SUPPORT_OXTESTLOOPBACK_H

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <random>

namespace ox3::test {

// A socket bound to 127.0.0.1 at `port` (0: any free one), closed with the
// object; fd is -1 when the port is taken.
class oxTestLoopbackSocket {
 public:
  oxTestLoopbackSocket(int type, uint16_t port) : fd(::socket(AF_INET, type, 0)) {
    if (fd < 0) return;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    socklen_t length = sizeof address;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
      ::close(fd);
      fd = -1;
      return;
    }
    boundPort = ntohs(address.sin_port);
  }
  ~oxTestLoopbackSocket() {
    if (fd >= 0) ::close(fd);
  }
  oxTestLoopbackSocket(const oxTestLoopbackSocket&) = delete;
  oxTestLoopbackSocket& operator=(const oxTestLoopbackSocket&) = delete;

  int fd;
  uint16_t boundPort = 0;
};

// The first port the kernel hands out to sockets bound or connected
// without one (ip_local_port_range), or 0 when it cannot be read.
inline int firstEphemeralPort() {
  std::ifstream range("/proc/sys/net/ipv4/ip_local_port_range");
  int low = 0;
  return range >> low ? low : 0;
}

// The first of `count` consecutive loopback ports that nothing is bound to
// for the socket type at the moment, or 0 when no such run turned up. The
// run is taken below the kernel's range of ports for sockets without one:
// there the loopback connections of tests running beside this one take
// the even ports next to the odd ones a bind without a port gets, and a
// run of two would seldom be free on a busy machine.
inline uint16_t freeLoopbackPorts(int count = 1, int type = SOCK_STREAM) {
  constexpr int kLowestPort = 10000;
  constexpr int kAttempts = 200;
  const int ephemeral = firstEphemeralPort();
  const int span = ephemeral - kLowestPort - count;
  std::minstd_rand pick(std::random_device{}());
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    uint16_t first = 0;
    if (span > 0) {
      first = static_cast<uint16_t>(kLowestPort + static_cast<int>(pick() % static_cast<unsigned>(span)));
    } else {
      const oxTestLoopbackSocket probe(type, 0);
      if (probe.fd < 0) continue;
      first = probe.boundPort;
    }
    if (static_cast<int>(first) + count > 65535) continue;
    bool allFree = true;
    for (int i = 0; i < count && allFree; ++i)
      allFree = oxTestLoopbackSocket(type, static_cast<uint16_t>(first + i)).fd >= 0;
    if (allFree) return first;
  }
  return 0;
}

}  // namespace ox3::test

#endif  // OX_TESTS_SUPPORT_OXTESTLOOPBACK_H
