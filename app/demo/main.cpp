// Demo launcher of the README's first command, not a feature of the
// program: it runs a simulated SCPI module behind a TCP listener on
// 127.0.0.1, seeds the settings in $HOME (through the program's own
// settings code) with that connection and automatic reconnection, then
// runs the program given as its argument and ends with the program's
// exit status. With OX_DEMO_SECONDS set, the program is ended after that
// many seconds.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

#include "app/core/cZelGuiMainData.h"
#include "base/cOxLogger.h"
#include "devices/scpi/quarnScpiDevices.h"

namespace {

// One client at a time; each line gets the simulated module's reply.
class simulatedModuleServer {
 public:
  simulatedModuleServer() {
    module_.createAgent(24, 0);
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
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
  ~simulatedModuleServer() {
    stop_ = true;
    if (worker_.joinable()) worker_.join();
    if (client_ >= 0) ::close(client_);
    ::close(listener_);
  }
  simulatedModuleServer(const simulatedModuleServer&) = delete;
  simulatedModuleServer& operator=(const simulatedModuleServer&) = delete;

  uint16_t port() const { return port_; }
  unsigned answered() const { return answered_.load(); }

 private:
  std::string reply(const std::string& line) {
    ox3::cOxString answer;
    ox3::cOxScopedLock lock(module_.mMutex);
    module_.serialDeviceVirtualHandleAgentRequest(line, answer, false);
    return answer;
  }
  void serve() {
    std::string pending;
    while (!stop_) {
      pollfd watched[2] = {{listener_, POLLIN, 0}, {client_, POLLIN, 0}};
      if (::poll(watched, client_ >= 0 ? 2 : 1, 50) <= 0) continue;
      if (watched[0].revents & POLLIN) {
        if (client_ >= 0) ::close(client_);
        client_ = ::accept(listener_, nullptr, nullptr);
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

  ox3::cQuarnScpiSerialDevice module_;
  int listener_ = -1;
  int client_ = -1;
  uint16_t port_ = 0;
  std::atomic<bool> stop_{false};
  std::atomic<unsigned> answered_{0};
  std::thread worker_;
};

// The settings the program reads at start: the module as the one device of
// the last run, reconnected automatically.
bool seedSettings(const std::string& connection) {
  ox3::cOxLogger log;
  cZelGuiMainData data;
  data.setFlagUsedInQuarnZozZuzControl(true);
  data.loadFromConfig(log);
  data.mFlagAutoReconnect = true;
  data.mFlagNeverReconnect = false;
  data.mPreviouslyConnectedDevices = {connection};
  data.removeAllDevices();
  data.deleteAllDevices();
  std::unique_ptr<ox3::cDevice> device = data.createNewDevice(zel::interface_network_scpi);
  if (!device) return false;
  device->initForNetworkScpi(connection);
  data.appendManagedDevice(std::move(device));
  return data.saveToConfig(log);
}

volatile pid_t programPid = 0;

// Ends the program with the launcher, so that the summary still follows.
void forwardSignal(int signal) {
  if (programPid > 0) ::kill(programPid, signal);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s <program> [arguments]\n", argv[0]);
    return 2;
  }
  simulatedModuleServer module;
  if (module.port() == 0) {
    std::fprintf(stderr, "Could not listen on 127.0.0.1.\n");
    return 1;
  }
  const std::string connection = "network-scpi://127.0.0.1:" + std::to_string(module.port());
  if (!seedSettings(connection)) {
    std::fprintf(stderr, "Could not write the demo settings.\n");
    return 1;
  }
  std::printf("Simulated SCPI module at %s\n", connection.c_str());
  std::fflush(stdout);
  std::signal(SIGTERM, forwardSignal);
  std::signal(SIGINT, forwardSignal);
  const pid_t child = ::fork();
  programPid = child;
  if (child == 0) {
    ::execv(argv[1], argv + 1);
    std::perror(argv[1]);
    ::_exit(127);
  }
  int status = 0;
  if (child < 0) return 1;
  if (const char* seconds = std::getenv("OX_DEMO_SECONDS")) {
    const long limitSeconds = std::strtol(seconds, nullptr, 10);
    if (limitSeconds > 0) {
      std::thread([child, limitSeconds] {
        std::this_thread::sleep_for(std::chrono::seconds(limitSeconds));
        ::kill(child, SIGTERM);
      }).detach();
    }
  }
  while (::waitpid(child, &status, 0) < 0)
    if (errno != EINTR) return 1;
  std::printf("The simulated module answered %u requests of the program.\n", module.answered());
  if (WIFSIGNALED(status)) return WTERMSIG(status) == SIGTERM ? 0 : 128 + WTERMSIG(status);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}
