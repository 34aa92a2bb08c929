#include "devices/scpi/cScpiLineServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace ox3 {

cScpiLineServer::cScpiLineServer(answer_hook answer) : answer_(std::move(answer)) {
  wake_ = ::eventfd(0, EFD_CLOEXEC);
  listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (listener_ < 0 || wake_ < 0) return;
  const int on = 1;
  ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  sockaddr_in local{};
  local.sin_family = AF_INET;
  ::inet_pton(AF_INET, "127.0.0.1", &local.sin_addr);
  if (::bind(listener_, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0 || ::listen(listener_, 4) != 0)
    return;
  socklen_t length = sizeof local;
  if (::getsockname(listener_, reinterpret_cast<sockaddr*>(&local), &length) != 0) return;
  port_ = ntohs(local.sin_port);
  worker_ = std::thread([this] { serve(); });
}

cScpiLineServer::~cScpiLineServer() {
  if (wake_ >= 0) {
    const uint64_t one = 1;
    while (::write(wake_, &one, sizeof one) < 0 && errno == EINTR) {
    }
  }
  if (worker_.joinable()) worker_.join();
  closeClient();
  if (listener_ >= 0) ::close(listener_);
  if (wake_ >= 0) ::close(wake_);
}

void cScpiLineServer::closeClient() {
  if (client_ >= 0) ::close(client_);
  client_ = -1;
}

void cScpiLineServer::serve() {
  std::string pending;
  for (;;) {
    pollfd watched[3] = {{wake_, POLLIN, 0}, {listener_, POLLIN, 0}, {client_, POLLIN, 0}};
    if (::poll(watched, client_ >= 0 ? 3 : 2, -1) <= 0) continue;
    if (watched[0].revents != 0) return;
    if (watched[1].revents & POLLIN) {
      closeClient();
      client_ = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
      if (client_ >= 0) ++connections_;
      pending.clear();
      continue;
    }
    char buffer[512];
    const ssize_t n = ::recv(client_, buffer, sizeof buffer, 0);
    if (n <= 0) {
      closeClient();
      continue;
    }
    pending.append(buffer, static_cast<size_t>(n));
    for (size_t end; client_ >= 0 && (end = pending.find('\n')) != std::string::npos;) {
      std::string line = pending.substr(0, end);
      pending.erase(0, end + 1);
      if (!line.empty() && line.back() == '\r') line.pop_back();
      const cAnswer answer = answer_(line);
      // Counted before the reply goes, so a client holding the reply sees the count.
      ++answered_;
      if (answer.dropConnection) {
        closeClient();
        pending.clear();
      } else if (!answer.reply.empty()) {
        ::send(client_, answer.reply.data(), answer.reply.size(), MSG_NOSIGNAL);
      }
    }
  }
}

}  // namespace ox3
