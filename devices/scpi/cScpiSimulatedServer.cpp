#include "devices/scpi/cScpiSimulatedServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace ox3 {

cScpiSimulatedServer::cScpiSimulatedServer() {
  module_.createAgent(24, 0);
  listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (listener_ < 0) return;
  const int on = 1;
  ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  sockaddr_in local{};
  local.sin_family = AF_INET;
  ::inet_pton(AF_INET, "127.0.0.1", &local.sin_addr);
  if (::bind(listener_, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0 ||
      ::listen(listener_, 4) != 0)
    return;
  socklen_t length = sizeof local;
  ::getsockname(listener_, reinterpret_cast<sockaddr*>(&local), &length);
  port_ = ntohs(local.sin_port);
  worker_ = std::thread([this] { serve(); });
}

cScpiSimulatedServer::~cScpiSimulatedServer() {
  stop_ = true;
  if (worker_.joinable()) worker_.join();
  if (client_ >= 0) ::close(client_);
  if (listener_ >= 0) ::close(listener_);
}

std::string cScpiSimulatedServer::connection() const {
  return "network-scpi://127.0.0.1:" + std::to_string(port_);
}

std::string cScpiSimulatedServer::reply(const std::string& line) {
  cOxString answer;
  cOxScopedLock lock(module_.mMutex);
  module_.serialDeviceVirtualHandleAgentRequest(line, answer, false);
  return answer;
}

void cScpiSimulatedServer::serve() {
  std::string pending;
  while (!stop_) {
    pollfd watched[2] = {{listener_, POLLIN, 0}, {client_, POLLIN, 0}};
    if (::poll(watched, client_ >= 0 ? 2 : 1, 50) <= 0) continue;
    if (watched[0].revents & POLLIN) {
      // A new client replaces the old one, as after a reconnection.
      if (client_ >= 0) ::close(client_);
      client_ = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
      pending.clear();
      continue;
    }
    char buffer[512];
    const ssize_t n = ::recv(client_, buffer, sizeof buffer, 0);
    if (n <= 0) {
      ::close(client_);
      client_ = -1;
      continue;
    }
    pending.append(buffer, static_cast<size_t>(n));
    for (size_t end; (end = pending.find('\n')) != std::string::npos;) {
      std::string line = pending.substr(0, end);
      pending.erase(0, end + 1);
      if (!line.empty() && line.back() == '\r') line.pop_back();
      const std::string answer = reply(line);
      if (!answer.empty()) ::send(client_, answer.data(), answer.size(), MSG_NOSIGNAL);
      ++answered_;
    }
  }
}

}  // namespace ox3
