#ifndef OX_TESTS_DEVICES_SCPI_SCPITESTSUPPORT_H
#define OX_TESTS_DEVICES_SCPI_SCPITESTSUPPORT_H

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "devices/scpi/cScpiLineServer.h"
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
  size_t bytesRead() const { return end_->bytesRead(); }

  cQuarnScpiSerialDevice agent;

 private:
  std::mutex mutex_;
  std::vector<std::string> lines_;
  std::unique_ptr<cPtyFarEnd> end_;
};

// A module over TCP on 127.0.0.1: answers each line without an echo. It can
// misbehave: drop every connection at its first line, claim an absurd
// channel count, name another maker, take every line and answer none,
// echo every line back as its answer, or answer every line with junk.
class cScpiTcpModule {
 public:
  enum class behaviour { normal, dropConnection, absurdChannels, unknownMaker, brontavelMaker, silent, echo, junk };

  explicit cScpiTcpModule(behaviour how = behaviour::normal) : how_(how) {
    cOxScopedLock lock(agent.mMutex);
    agent.createAgent(24, 0);
    port = server_.port();
  }
  cScpiTcpModule(const cScpiTcpModule&) = delete;
  cScpiTcpModule& operator=(const cScpiTcpModule&) = delete;

  std::vector<std::string> lines() {
    const std::lock_guard<std::mutex> lock(mutex_);
    return lines_;
  }
  int connections() const { return static_cast<int>(server_.connections()); }
  void setBehaviour(behaviour how) { how_ = how; }
  // Called on the server's thread with each line the module takes, before
  // it is answered.
  void onLine(std::function<void(const std::string&)> listener) {
    const std::lock_guard<std::mutex> lock(mutex_);
    listener_ = std::move(listener);
  }

  uint16_t port = 0;
  cQuarnScpiSerialDevice agent;

 private:
  cScpiLineServer::cAnswer answer(const std::string& line) {
    std::function<void(const std::string&)> listener;
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      lines_.push_back(line);
      listener = listener_;
    }
    if (listener) listener(line);
    const behaviour how = how_;
    if (how == behaviour::dropConnection) return {std::string(), true};
    if (how == behaviour::silent) return {std::string(), false};
    if (how == behaviour::echo) return {line + "\r\n", false};
    if (how == behaviour::junk) return {"%\x7f#?\x01 no such thing\r\n", false};
    if (how == behaviour::absurdChannels && line == ":READ:MOD:CHAN?") return {"4000000000\r\n", false};
    if (how == behaviour::unknownMaker && line == "*IDN?") return {"acme,box,1,2\r\n", false};
    if (how == behaviour::brontavelMaker && line == "*IDN?")
      return {"Quarn Brontavel GmbH,ZAV 42 10n,123,1.07\r\n", false};
    return {simulatedReply(agent, line), false};
  }

  std::atomic<behaviour> how_;
  std::mutex mutex_;
  std::vector<std::string> lines_;
  std::function<void(const std::string&)> listener_;
  // Last, so that its thread has ended before the rest goes.
  cScpiLineServer server_{[this](const std::string& line) { return answer(line); }};
};

}  // namespace ox3::test

#endif  // OX_TESTS_DEVICES_SCPI_SCPITESTSUPPORT_H
