#ifndef OX_TESTS_SUPPORT_OXTESTLOOPBACK_H
#define OX_TESTS_SUPPORT_OXTESTLOOPBACK_H

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>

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

// The first of `count` consecutive loopback ports that nothing is bound to
// for the socket type at the moment, or 0 when no such run turned up.
inline uint16_t freeLoopbackPorts(int count = 1, int type = SOCK_STREAM) {
  for (int attempt = 0; attempt < 50; ++attempt) {
    uint16_t first = 0;
    {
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
