#include "devices/scpi/cScpiSimulatedServer.h"

namespace ox3 {

cScpiSimulatedServer::cScpiSimulatedServer()
    : server_([this](const std::string& line) { return cScpiLineServer::cAnswer{reply(line), false}; }) {
  // No client knows the port yet; the lock orders the agent before any reply.
  cOxScopedLock lock(module_.mMutex);
  module_.createAgent(zel::zel_agent_device_zud, 0);
}

std::string cScpiSimulatedServer::connection() const {
  return "network-scpi://127.0.0.1:" + std::to_string(port());
}

std::string cScpiSimulatedServer::reply(const std::string& line) {
  cOxString answer;
  cOxScopedLock lock(module_.mMutex);
  module_.serialDeviceVirtualHandleAgentRequest(line, answer, false);
  return answer;
}

}  // namespace ox3
