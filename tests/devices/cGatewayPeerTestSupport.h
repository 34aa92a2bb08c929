#ifndef OX_TESTS_DEVICES_CGATEWAYPEERTESTSUPPORT_H
#define OX_TESTS_DEVICES_CGATEWAYPEERTESTSUPPORT_H

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "tests/support/oxTestLoopback.h"

namespace ox3::test {

inline sockaddr_in makeAddress(const char* address, uint16_t port) {
  sockaddr_in result{};
  result.sin_family = AF_INET;
  result.sin_port = htons(port);
  ::inet_pton(AF_INET, address, &result.sin_addr);
  return result;
}

// A plain UDP socket on a loopback address: a gateway, or a stranger. Port 0
// takes a free port; without reuse the socket keeps its port to itself.
class cUdpPeer {
 public:
  using Bytes = std::vector<uint8_t>;

  cUdpPeer(const char* address, uint16_t port, bool reuse = true) {
    fd = ::socket(AF_INET, SOCK_DGRAM, 0);
    const int on = 1;
    if (reuse) ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in local = makeAddress(address, port);
    if (::bind(fd, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0) {
      ::close(fd);
      fd = -1;
      return;
    }
    socklen_t length = sizeof local;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&local), &length);
    boundPort = ntohs(local.sin_port);
  }
  ~cUdpPeer() {
    if (fd >= 0) ::close(fd);
  }
  cUdpPeer(const cUdpPeer&) = delete;
  cUdpPeer& operator=(const cUdpPeer&) = delete;

  void sendTo(const char* address, uint16_t port, const Bytes& bytes) const {
    const sockaddr_in target = makeAddress(address, port);
    ::sendto(fd, bytes.data(), bytes.size(), 0, reinterpret_cast<const sockaddr*>(&target),
             sizeof target);
  }

  // One datagram, or none within the wait; the sender's port in `from`.
  std::optional<Bytes> receive(int waitMs = 2000, uint16_t* from = nullptr) const {
    pollfd watched{fd, POLLIN, 0};
    if (::poll(&watched, 1, waitMs) <= 0) return std::nullopt;
    uint8_t buffer[2048];
    sockaddr_in sender{};
    socklen_t length = sizeof sender;
    const ssize_t n =
        ::recvfrom(fd, buffer, sizeof buffer, 0, reinterpret_cast<sockaddr*>(&sender), &length);
    if (n < 0) return std::nullopt;
    if (from != nullptr) *from = ntohs(sender.sin_port);
    return Bytes(buffer, buffer + n);
  }

  int fd = -1;
  uint16_t boundPort = 0;
};

// A UDP port that was free a moment ago.
inline uint16_t findFreePort() { return freeLoopbackPorts(1, SOCK_DGRAM); }

}  // namespace ox3::test

#endif  // OX_TESTS_DEVICES_CGATEWAYPEERTESTSUPPORT_H
