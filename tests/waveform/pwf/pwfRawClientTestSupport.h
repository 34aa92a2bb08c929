#ifndef OX_TESTS_WAVEFORM_PWF_PWFRAWCLIENTTESTSUPPORT_H
#define OX_TESTS_WAVEFORM_PWF_PWFRAWCLIENTTESTSUPPORT_H

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <string>

namespace ox3::test {

// The framing of the PWF file server written from its layout: kind and
// total length as raw little-endian 64-bit integers, then the payload.
inline std::string frame(uint64_t kind, uint64_t length, const std::string& payload) {
  std::string bytes;
  for (int i = 0; i < 8; ++i) bytes += static_cast<char>((kind >> (8 * i)) & 0xff);
  for (int i = 0; i < 8; ++i) bytes += static_cast<char>((length >> (8 * i)) & 0xff);
  return bytes + payload;
}

inline std::string message(const std::string& payload) { return frame(3, 16 + payload.size(), payload); }

// A raw client of the framing on 127.0.0.1.
class cRawClient {
 public:
  explicit cRawClient(uint64_t port) {
    mFd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in where{};
    where.sin_family = AF_INET;
    where.sin_port = htons(static_cast<uint16_t>(port));
    ::inet_pton(AF_INET, "127.0.0.1", &where.sin_addr);
    connected = ::connect(mFd, reinterpret_cast<sockaddr*>(&where), sizeof where) == 0;
  }
  ~cRawClient() { ::close(mFd); }
  void send(const std::string& bytes) { ::send(mFd, bytes.data(), bytes.size(), MSG_NOSIGNAL); }
  // What arrives within the time, until `bytes` are there or the peer closes.
  std::string read(size_t bytes, int milliseconds, bool* closed = nullptr) {
    std::string got;
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (got.size() < bytes) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                            end - std::chrono::steady_clock::now()).count();
      pollfd watch{mFd, POLLIN, 0};
      if (left <= 0 || ::poll(&watch, 1, static_cast<int>(left)) <= 0) break;
      char chunk[4096];
      const ssize_t n = ::recv(mFd, chunk, sizeof chunk, 0);
      if (n <= 0) {
        if (closed != nullptr) *closed = true;
        break;
      }
      got.append(chunk, static_cast<size_t>(n));
    }
    return got;
  }
  bool connected = false;

 private:
  int mFd = -1;
};

}  // namespace ox3::test

#endif  // OX_TESTS_WAVEFORM_PWF_PWFRAWCLIENTTESTSUPPORT_H
