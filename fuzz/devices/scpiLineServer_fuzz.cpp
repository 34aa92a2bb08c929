// The framing of the SCPI line server that the simulated modules answer
// through: the input goes to it over loopback in pieces the input itself
// chooses (1 to 16 bytes, as TCP segmentation would cut it), then the
// client stops sending. Every line up to a "\n", without it and one "\r"
// before it, must reach the answer hook once and in order, and what the
// client reads back must be exactly the answers to those lines: "bye" drops
// the client, a line starting with "quiet" gets no answer, any other line
// comes back with "!". A last line without its "\n" is never answered. A
// dropped client may lose answers still on their way (the bytes it sent
// after the drop reset the connection), never receive others.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

#include "devices/scpi/cScpiLineServer.h"

namespace {

ox3::cScpiLineServer::cAnswer lineServerAnswer(const std::string& line) {
  if (line == "bye") return {std::string(), true};
  if (line.compare(0, 5, "quiet") == 0) return {};
  return {line + "!\n", false};
}

// The server of the whole run, and the lines its hook was handed.
class lineServerPeer {
 public:
  std::vector<std::string> takeLines() {
    const std::lock_guard<std::mutex> lock(mutex_);
    std::vector<std::string> taken;
    taken.swap(lines_);
    return taken;
  }
  uint16_t port() const { return server_.port(); }

 private:
  std::mutex mutex_;
  std::vector<std::string> lines_;
  ox3::cScpiLineServer server_{[this](const std::string& line) {
    const std::lock_guard<std::mutex> lock(mutex_);
    lines_.push_back(line);
    return lineServerAnswer(line);
  }};
};

// The lines the server must hand on, up to the one that drops the client,
// and the bytes the client must read back; true when the client is dropped.
bool expectedDialogue(const std::string& input, std::vector<std::string>& lines, std::string& replies) {
  for (size_t start = 0, end; (end = input.find('\n', start)) != std::string::npos; start = end + 1) {
    std::string line = input.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
    const ox3::cScpiLineServer::cAnswer answer = lineServerAnswer(line);
    if (answer.dropConnection) return true;
    replies += answer.reply;
  }
  return false;
}

class lineServerClient {
 public:
  explicit lineServerClient(uint16_t port) : fd_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in peer{};
    peer.sin_family = AF_INET;
    peer.sin_port = htons(port);
    ::inet_pton(AF_INET, "127.0.0.1", &peer.sin_addr);
    connected = fd_ >= 0 && ::connect(fd_, reinterpret_cast<sockaddr*>(&peer), sizeof peer) == 0;
  }
  ~lineServerClient() {
    if (fd_ >= 0) ::close(fd_);
  }
  lineServerClient(const lineServerClient&) = delete;
  lineServerClient& operator=(const lineServerClient&) = delete;

  // False once the server has closed the connection.
  bool send(const char* bytes, size_t size) {
    drain(0);
    return !closed_ && ::send(fd_, bytes, size, MSG_NOSIGNAL) == static_cast<ssize_t>(size);
  }
  // Everything the server sends until it closes; aborts after 10 s, a hang.
  std::string finish() {
    ::shutdown(fd_, SHUT_WR);
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!closed_) {
      if (std::chrono::steady_clock::now() > end) std::abort();
      drain(50);
    }
    return received_;
  }

  bool connected = false;

 private:
  void drain(int waitMs) {
    for (pollfd watched{fd_, POLLIN, 0}; !closed_ && ::poll(&watched, 1, waitMs) > 0; waitMs = 0) {
      char buffer[4096];
      const ssize_t n = ::recv(fd_, buffer, sizeof buffer, 0);
      if (n <= 0) {
        closed_ = true;
        return;
      }
      received_.append(buffer, static_cast<size_t>(n));
    }
  }

  int fd_;
  bool closed_ = false;
  std::string received_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static lineServerPeer peer;
  if (peer.port() == 0) return 0;
  lineServerClient client(peer.port());
  if (!client.connected) return 0;
  const char* text = reinterpret_cast<const char*>(data);
  for (size_t at = 0; at < size;) {
    const size_t length = std::min<size_t>(size - at, 1 + (data[at] & 15));
    if (!client.send(text + at, length)) break;
    at += length;
  }
  const std::string replies = client.finish();
  std::vector<std::string> lines;
  std::string expected;
  const bool dropped = expectedDialogue(std::string(text, size), lines, expected);
  if (dropped ? expected.compare(0, replies.size(), replies) != 0 : replies != expected) std::abort();
  if (peer.takeLines() != lines) std::abort();
  return 0;
}
