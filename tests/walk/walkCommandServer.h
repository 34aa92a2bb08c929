#ifndef OX_TESTS_WALK_WALKCOMMANDSERVER_H
#define OX_TESTS_WALK_WALKCOMMANDSERVER_H

// The user's own command server for the viewer's dialogue, as a script
// writer builds one: it listens on the loopback, the program connects to it
// (`--socket 127.0.0.1 <port>`), and it sends command lines and reads their
// answer lines. Nothing here knows the program beyond its line protocol.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/select.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "tests/walk/walkTestSupport.h"

namespace ox3::test {

class cWalkCommandServer {
 public:
  // Listens on a free port of 127.0.0.1; listening() says whether it could.
  cWalkCommandServer() {
    server_ = ::socket(AF_INET, SOCK_STREAM, 0);
    if (server_ < 0) return;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (::bind(server_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::getsockname(server_, reinterpret_cast<sockaddr*>(&address), &length) != 0 || ::listen(server_, 1) != 0) {
      closeServer();
      return;
    }
    port_ = std::to_string(ntohs(address.sin_port));
  }
  ~cWalkCommandServer() {
    closeServer();
    hangUp();
  }
  cWalkCommandServer(const cWalkCommandServer&) = delete;
  cWalkCommandServer& operator=(const cWalkCommandServer&) = delete;

  bool listening() const { return server_ >= 0; }
  const std::string& port() const { return port_; }

  // Waits for the program's connection, then listens no more.
  bool acceptProgram(std::chrono::milliseconds limit = kWindowWait) {
    programEventually(
        [&] {
          timeval none{0, 100000};
          fd_set ready;
          FD_ZERO(&ready);
          FD_SET(server_, &ready);
          if (::select(server_ + 1, &ready, nullptr, nullptr, &none) > 0)
            connection_ = ::accept(server_, nullptr, nullptr);
          return connection_ >= 0;
        },
        limit);
    closeServer();
    return connection_ >= 0;
  }

  // The next answer line; "<none>" when the program closed the connection
  // or had not ended its line within `limit`. A command that works for long
  // (a large table's read) is asked with a limit past the bound the walk
  // holds it to, so that the walk measures it rather than gives up on it.
  std::string answer(std::chrono::milliseconds limit = kAnswerWait) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (pending_.find('\n') == std::string::npos) {
      using std::chrono::milliseconds;
      const auto left = std::chrono::duration_cast<milliseconds>(deadline - std::chrono::steady_clock::now());
      pollfd ready{connection_, POLLIN, 0};
      if (left.count() <= 0 || ::poll(&ready, 1, int(left.count())) <= 0) return "<none>";
      char buffer[4096];
      const ssize_t got = ::recv(connection_, buffer, sizeof buffer, 0);
      if (got <= 0) return "<none>";
      pending_.append(buffer, size_t(got));
    }
    const std::string line = pending_.substr(0, pending_.find('\n'));
    pending_.erase(0, line.size() + 1);
    return line;
  }

  // One command and its answer. A viewer still busy (with the program's
  // live data, say) answers 2 and has not taken the command: a server asks
  // again. "<unsent>" when the line could not be sent.
  std::string ask(const std::string& command, std::chrono::milliseconds limit = kAnswerWait) {
    const std::string line = command + "\n";
    std::string reply;
    for (int attempt = 0; attempt < kBusyAttempts; ++attempt) {
      if (::send(connection_, line.data(), line.size(), MSG_NOSIGNAL) != ssize_t(line.size())) return "<unsent>";
      reply = answer(limit);
      if (reply != "2") break;
      std::this_thread::sleep_for(kBusyPause);
    }
    return reply;
  }

  // Bytes as they are, no answer read: the parts of a line, or lines that
  // get no answer. Each call goes out at once in a segment of its own (no
  // Nagle delay to join it to the next).
  bool send(const std::string& bytes) {
    const int on = 1;
    ::setsockopt(connection_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    return ::send(connection_, bytes.data(), bytes.size(), MSG_NOSIGNAL) == ssize_t(bytes.size());
  }

  // The count of an answer "0 "N"", -1 for any other answer.
  int askCount(const std::string& command, std::chrono::milliseconds limit = kAnswerWait) {
    const std::string reply = ask(command, limit);
    return reply.rfind("0 \"", 0) == 0 ? std::atoi(reply.c_str() + 3) : -1;
  }

  // The server's orderly end of the dialogue.
  void hangUp() {
    if (connection_ < 0) return;
    ::shutdown(connection_, SHUT_RDWR);
    ::close(connection_);
    connection_ = -1;
  }

 private:
  static constexpr std::chrono::milliseconds kAnswerWait{30000};
  static constexpr int kBusyAttempts = 100;
  static constexpr std::chrono::milliseconds kBusyPause{100};

  void closeServer() {
    if (server_ >= 0) ::close(server_);
    server_ = -1;
  }

  int server_ = -1;
  int connection_ = -1;
  std::string port_;
  std::string pending_;
};

}  // namespace ox3::test

#endif  // OX_TESTS_WALK_WALKCOMMANDSERVER_H
