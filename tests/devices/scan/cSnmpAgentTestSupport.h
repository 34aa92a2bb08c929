#ifndef OX_TESTS_DEVICES_SCAN_CSNMPAGENTTESTSUPPORT_H
#define OX_TESTS_DEVICES_SCAN_CSNMPAGENTTESTSUPPORT_H

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tests/devices/cGatewayPeerTestSupport.h"
#include "tests/support/oxTestTempDirectory.h"

extern char** environ;

namespace ox3::test {

// SNMP agents that answer anything: one UDP socket per loopback address,
// each bound to that exact address (an agent bound to every address would
// answer from 127.0.0.1). Every datagram is answered `repeats` times after
// `delayMs`; a stranger on another address can be made to send to the
// prober at the same moment.
class cUdpResponders {
 public:
  cUdpResponders(const std::vector<std::string>& addresses, uint16_t port, int repeats = 1,
                 int delayMs = 0)
      : repeats_(repeats), delayMs_(delayMs) {
    for (const std::string& address : addresses)
      peers_.push_back(std::make_unique<cUdpPeer>(address.c_str(), port, false));
    worker_ = std::thread([this] { run(); });
  }
  ~cUdpResponders() {
    stop_ = true;
    worker_.join();
  }
  cUdpResponders(const cUdpResponders&) = delete;
  cUdpResponders& operator=(const cUdpResponders&) = delete;

  bool ok() const {
    for (const auto& peer : peers_)
      if (peer->fd < 0) return false;
    return true;
  }
  // Every request received, in order.
  std::vector<cUdpPeer::Bytes> requests() {
    const std::lock_guard<std::mutex> lock(mutex_);
    return requests_;
  }
  // Sends from this address to the prober whenever a request arrives.
  void setStranger(const char* address) { stranger_ = std::make_unique<cUdpPeer>(address, 0, false); }

 private:
  void run() {
    std::vector<pollfd> watched;
    for (const auto& peer : peers_) watched.push_back({peer->fd, POLLIN, 0});
    while (!stop_) {
      if (::poll(watched.data(), watched.size(), 5) <= 0) continue;
      for (size_t i = 0; i < watched.size(); ++i) {
        if ((watched[i].revents & POLLIN) == 0) continue;
        uint8_t buffer[2048];
        sockaddr_in sender{};
        socklen_t length = sizeof sender;
        const ssize_t n = ::recvfrom(watched[i].fd, buffer, sizeof buffer, 0,
                                     reinterpret_cast<sockaddr*>(&sender), &length);
        if (n < 0) continue;
        {
          const std::lock_guard<std::mutex> lock(mutex_);
          requests_.emplace_back(buffer, buffer + n);
        }
        if (delayMs_ > 0) std::this_thread::sleep_for(std::chrono::milliseconds(delayMs_));
        const uint8_t answer[] = {0x30, 0x00};
        for (int r = 0; r < repeats_; ++r)
          ::sendto(watched[i].fd, answer, sizeof answer, 0, reinterpret_cast<sockaddr*>(&sender),
                   length);
        if (stranger_ && stranger_->fd >= 0)
          ::sendto(stranger_->fd, answer, sizeof answer, 0, reinterpret_cast<sockaddr*>(&sender),
                   length);
      }
    }
  }

  const int repeats_;
  const int delayMs_;
  std::vector<std::unique_ptr<cUdpPeer>> peers_;
  std::unique_ptr<cUdpPeer> stranger_;
  std::mutex mutex_;
  std::vector<cUdpPeer::Bytes> requests_;
  std::atomic<bool> stop_{false};
  std::thread worker_;
};

inline const char* const kSnmpd = "/usr/sbin/snmpd";
inline const char* const kSnmpget = "/usr/bin/snmpget";

inline bool haveProgram(const char* path) { return ::access(path, X_OK) == 0; }

// Runs a program with arguments and environment additions; its pid, or -1.
inline pid_t spawnProgram(std::vector<std::string> arguments, const std::vector<std::string>& extraEnvironment) {
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  std::vector<std::string> environment(extraEnvironment);
  for (char** entry = environ; *entry != nullptr; ++entry) environment.emplace_back(*entry);
  std::vector<char*> envp;
  for (std::string& entry : environment) envp.push_back(entry.data());
  envp.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = -1;
  if (::posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  return pid;
}

// Debian's SNMP agent on one loopback address and a high port, with a
// temporary configuration of its own that grants read access to one
// community; the system's configuration and state stay untouched.
class cSnmpdAgent {
 public:
  cSnmpdAgent(const std::string& address, uint16_t port, const std::string& community) {
    if (!haveProgram(kSnmpd) || !directory_.ok()) return;
    const std::string config = (directory_ / "snmpd.conf").string();
    std::ofstream(config) << "rocommunity " << community << " 127.0.0.0/8\n"
                          << "sysDescr scan test agent\n";
    pid_ = spawnProgram({kSnmpd, "-f", "-C", "-c", config, "-Ln", "-r", "-p",
                         (directory_ / "snmpd.pid").string(),
                         "udp:" + address + ":" + std::to_string(port)},
                        {"SNMP_PERSISTENT_DIR=" + directory_.string(), "MIBS="});
    // Listening once the port can no longer be bound by anyone else.
    for (int i = 0; i < 500 && pid_ > 0; ++i) {
      if (cUdpPeer(address.c_str(), port, false).fd < 0) {
        listening_ = true;
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }
  ~cSnmpdAgent() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    int status = 0;
    ::waitpid(pid_, &status, 0);
  }
  cSnmpdAgent(const cSnmpdAgent&) = delete;
  cSnmpdAgent& operator=(const cSnmpdAgent&) = delete;

  bool ok() const { return listening_; }
  std::string persistentDirectory() const { return directory_.string(); }

 private:
  oxTestTempDirectory directory_{"oxsnmpd"};
  pid_t pid_ = -1;
  bool listening_ = false;
};

// The datagram snmpget sends for sysDescr.0 with the community, caught by
// a socket that never answers (snmpget then gives up after its timeout).
inline std::optional<cUdpPeer::Bytes> snmpgetRequest(const std::string& community) {
  cUdpPeer catcher("127.0.0.1", 0, false);
  oxTestTempDirectory directory("oxsnmpget");
  const pid_t pid = spawnProgram(
      {kSnmpget, "-v2c", "-c", community, "-r", "0", "-t", "1",
       "udp:127.0.0.1:" + std::to_string(catcher.boundPort), "1.3.6.1.2.1.1.1.0"},
      {"SNMP_PERSISTENT_DIR=" + directory.string(), "MIBS="});
  if (pid <= 0) return std::nullopt;
  std::optional<cUdpPeer::Bytes> request = catcher.receive(5000);
  ::kill(pid, SIGTERM);
  int status = 0;
  ::waitpid(pid, &status, 0);
  return request;
}

}  // namespace ox3::test

#endif  // OX_TESTS_DEVICES_SCAN_CSNMPAGENTTESTSUPPORT_H
