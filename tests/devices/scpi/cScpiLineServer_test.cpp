#include "devices/scpi/cScpiLineServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <string>
#include <vector>

namespace {

// A client on loopback that reads what the server sends back.
class lineServerClient {
 public:
  explicit lineServerClient(uint16_t port) : fd_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in peer{};
    peer.sin_family = AF_INET;
    peer.sin_port = htons(port);
    ::inet_pton(AF_INET, "127.0.0.1", &peer.sin_addr);
    connected = ::connect(fd_, reinterpret_cast<sockaddr*>(&peer), sizeof peer) == 0;
  }
  ~lineServerClient() { ::close(fd_); }
  lineServerClient(const lineServerClient&) = delete;
  lineServerClient& operator=(const lineServerClient&) = delete;

  void send(const std::string& bytes) { ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL); }
  // Reads until `size` bytes came, the server closed, or 3 s passed.
  std::string receive(size_t size) {
    std::string received;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (received.size() < size && std::chrono::steady_clock::now() < end) {
      pollfd watched{fd_, POLLIN, 0};
      if (::poll(&watched, 1, 50) <= 0) continue;
      char buffer[256];
      const ssize_t n = ::recv(fd_, buffer, sizeof buffer, 0);
      if (n <= 0) {
        closedByServer = true;
        break;
      }
      received.append(buffer, static_cast<size_t>(n));
    }
    return received;
  }

  bool connected = false;
  bool closedByServer = false;

 private:
  int fd_;
};

// Echoes each line with "!", answers "quiet" with nothing and drops the
// client at "bye"; keeps every line it was handed.
class lineServerRecorder {
 public:
  ox3::cScpiLineServer::cAnswer answer(const std::string& line) {
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      lines_.push_back(line);
    }
    if (line == "bye") return {std::string(), true};
    if (line == "quiet") return {std::string(), false};
    return {line + "!\n", false};
  }
  std::vector<std::string> lines() {
    const std::lock_guard<std::mutex> lock(mutex_);
    return lines_;
  }

 private:
  std::mutex mutex_;
  std::vector<std::string> lines_;
};

TEST(cScpiLineServerWallClockTest, LinesInPiecesClientsReplacedAndDropped) {
  lineServerRecorder recorder;
  ox3::cScpiLineServer server([&](const std::string& line) { return recorder.answer(line); });
  ASSERT_NE(server.port(), 0);

  lineServerClient first(server.port());
  ASSERT_TRUE(first.connected);
  first.send("A\r\nB");
  first.send("C\nquiet\nD\n");
  EXPECT_EQ(first.receive(9), "A!\nBC!\nD!\n");
  EXPECT_EQ(recorder.lines(), (std::vector<std::string>{"A", "BC", "quiet", "D"}));
  EXPECT_EQ(server.answered(), 4u);

  // A new client replaces the old one, whose unfinished line is dropped.
  first.send("half");
  lineServerClient second(server.port());
  ASSERT_TRUE(second.connected);
  second.send("E\n");
  EXPECT_EQ(second.receive(3), "E!\n");
  first.receive(1);
  EXPECT_TRUE(first.closedByServer);
  EXPECT_EQ(server.connections(), 2u);

  // Dropped at "bye": the line after it never reaches the hook.
  second.send("bye\nlost\n");
  EXPECT_EQ(second.receive(1), "");
  EXPECT_TRUE(second.closedByServer);
  lineServerClient third(server.port());
  third.send("F\n");
  EXPECT_EQ(third.receive(3), "F!\n");
  EXPECT_EQ(recorder.lines(), (std::vector<std::string>{"A", "BC", "quiet", "D", "E", "bye", "F"}));
}

}  // namespace
