#ifndef OX_TESTS_DEVICES_SCPI_SCPITESTSUPPORT_H
#define OX_TESTS_DEVICES_SCPI_SCPITESTSUPPORT_H

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "devices/scpi/quarnScpiDevices.h"
#include "tests/devices/cPtyPairTestSupport.h"

namespace ox3::test {

// The simulated module's reply to one line, under its device's mutex.
inline std::string simulatedReply(cQuarnScpiSerialDevice& agent, const std::string& line) {
  cOxString reply;
  cOxScopedLock lock(agent.mMutex);
  agent.serialDeviceVirtualHandleAgentRequest(line, reply, false);
  return reply;
}

// The far end of a serial line: echoes each line, then sends the simulated
// module's reply. Keeps every line received.
class cScpiSerialModule {
 public:
  explicit cScpiSerialModule(const cPtyPair& line, zel::zel_agent_device_type kind = 24) {
    agent.createAgent(kind, 0);
    end_ = std::make_unique<cPtyFarEnd>(line, '\n', [this](const std::string& received) {
      std::string text = received;
      if (!text.empty() && text.back() == '\r') text.pop_back();
      {
        const std::lock_guard<std::mutex> lock(mutex_);
        lines_.push_back(text);
      }
      return text + "\r\n" + simulatedReply(agent, text);
    });
  }
  std::vector<std::string> lines() {
    const std::lock_guard<std::mutex> lock(mutex_);
    return lines_;
  }

  cQuarnScpiSerialDevice agent;

 private:
  std::mutex mutex_;
  std::vector<std::string> lines_;
  std::unique_ptr<cPtyFarEnd> end_;
};

// A module over TCP on 127.0.0.1: answers each line without an echo. It can
// misbehave: drop every connection at its first line, claim an absurd
// channel count, or name another maker.
class cScpiTcpModule {
 public:
  enum class behaviour { normal, dropConnection, absurdChannels, unknownMaker, brontavelMaker };

  explicit cScpiTcpModule(behaviour how = behaviour::normal) : how_(how) {
    agent.createAgent(24, 0);
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    const int on = 1;
    ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in local{};
    local.sin_family = AF_INET;
    ::inet_pton(AF_INET, "127.0.0.1", &local.sin_addr);
    ::bind(listener_, reinterpret_cast<sockaddr*>(&local), sizeof local);
    ::listen(listener_, 4);
    socklen_t length = sizeof local;
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&local), &length);
    port = ntohs(local.sin_port);
    worker_ = std::thread([this] { run(); });
  }
  ~cScpiTcpModule() {
    stop_ = true;
    worker_.join();
    if (client_ >= 0) ::close(client_);
    ::close(listener_);
  }
  cScpiTcpModule(const cScpiTcpModule&) = delete;
  cScpiTcpModule& operator=(const cScpiTcpModule&) = delete;

  std::vector<std::string> lines() {
    const std::lock_guard<std::mutex> lock(mutex_);
    return lines_;
  }
  int connections() const { return connections_.load(); }
  void setBehaviour(behaviour how) { how_ = how; }

  uint16_t port = 0;
  cQuarnScpiSerialDevice agent;

 private:
  std::string answer(const std::string& line) {
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      lines_.push_back(line);
    }
    if (how_ == behaviour::absurdChannels && line == ":READ:MOD:CHAN?") return "4000000000\r\n";
    if (how_ == behaviour::unknownMaker && line == "*IDN?") return "acme,box,1,2\r\n";
    if (how_ == behaviour::brontavelMaker && line == "*IDN?")
      return "Quarn Brontavel GmbH,ZAV 42 10n,123,1.07\r\n";
    return simulatedReply(agent, line);
  }
  void run() {
    std::string pending;
    while (!stop_) {
      pollfd watched[2] = {{listener_, POLLIN, 0}, {client_, POLLIN, 0}};
      if (::poll(watched, client_ >= 0 ? 2 : 1, 5) <= 0) continue;
      if (watched[0].revents & POLLIN) {
        if (client_ >= 0) ::close(client_);
        client_ = ::accept(listener_, nullptr, nullptr);
        ++connections_;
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
        if (how_ == behaviour::dropConnection) {
          {
            const std::lock_guard<std::mutex> lock(mutex_);
            lines_.push_back(line);
          }
          ::close(client_);
          client_ = -1;
          pending.clear();
          break;
        }
        const std::string reply = answer(line);
        if (!reply.empty()) ::send(client_, reply.data(), reply.size(), MSG_NOSIGNAL);
      }
    }
  }

  std::atomic<behaviour> how_;
  int listener_ = -1;
  int client_ = -1;
  std::atomic<int> connections_{0};
  std::mutex mutex_;
  std::vector<std::string> lines_;
  std::atomic<bool> stop_{false};
  std::thread worker_;
};

}  // namespace ox3::test

#endif  // OX_TESTS_DEVICES_SCPI_SCPITESTSUPPORT_H
