#include "devices/transports/cNetworkSerialInterface.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "tests/devices/cReadingThreadTestSupport.h"
#include "tests/support/oxTestLoopback.h"

namespace ox3 {
namespace {

using test::eventually;

// A TCP module on 127.0.0.1: accepts connections and echoes every byte.
class cEchoServer {
 public:
  cEchoServer() {
    listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in local{};
    local.sin_family = AF_INET;
    ::inet_pton(AF_INET, "127.0.0.1", &local.sin_addr);
    ::bind(listener, reinterpret_cast<sockaddr*>(&local), sizeof local);
    ::listen(listener, 4);
    socklen_t length = sizeof local;
    ::getsockname(listener, reinterpret_cast<sockaddr*>(&local), &length);
    port = ntohs(local.sin_port);
    worker = std::thread([this] { run(); });
  }
  ~cEchoServer() {
    stop = true;
    worker.join();
    if (client >= 0) ::close(client);
    ::close(listener);
  }
  std::string url() const { return "network-scpi://127.0.0.1:" + std::to_string(port); }

  uint16_t port = 0;

 private:
  void run() {
    while (!stop) {
      pollfd watched[2] = {{listener, POLLIN, 0}, {client, POLLIN, 0}};
      if (::poll(watched, client >= 0 ? 2 : 1, 5) <= 0) continue;
      if (watched[0].revents & POLLIN) {
        if (client >= 0) ::close(client);
        client = ::accept(listener, nullptr, nullptr);
        continue;
      }
      char buffer[256];
      const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
      if (n > 0) ::send(client, buffer, static_cast<size_t>(n), MSG_NOSIGNAL);
    }
  }

  int listener = -1;
  int client = -1;
  std::atomic<bool> stop{false};
  std::thread worker;
};

// A module device's read step in small: reconnect when allowed, ask, read.
class cQueryingNetworkInterface : public cNetworkSerialInterface {
 public:
  ~cQueryingNetworkInterface() override { stopAndEndReadingThread(); }
  bool serialDeviceVirtualReadData(unsigned&, unsigned&) override {
    if (!checkIsConnected() && !openSerialBus()) return false;
    cOxString answer;
    if (writeSerialRaw("*IDN?\r\n") > 0 && readSerialRaw(answer) > 0) ++answers;
    return false;
  }
  void serialDeviceVirtualLogOut() override { ++logOuts; }
  std::atomic<unsigned> answers{0};
  std::atomic<unsigned> logOuts{0};
};

TEST(cNetworkSerialInterfaceTest, NewInterfaceWaitsOneSecondAndMayConnectAtOnce) {
  cNetworkSerialInterface device;
  EXPECT_EQ(device.mSocket.timeOutSeconds, 1);
  EXPECT_EQ(device.mSocket.timeOutMicroseconds, 0);
  EXPECT_EQ(device.getFailedConnectionAttempts(), 0u);
  EXPECT_EQ(device.getLastConnectionAttemptTime(), 0u);
  EXPECT_TRUE(device.checkNextConnectionAttemptIsAuthorized());
  EXPECT_FALSE(device.checkIsConnected());
}

TEST(cNetworkSerialInterfaceTest, TextsThatAreNoScpiConnectionMakeNoAttempt) {
  cEchoServer server;
  const std::string port = std::to_string(server.port);
  for (const std::string& text : std::vector<std::string>{
           "snmp://127.0.0.1:" + port, "network-can://127.0.0.1:" + port, "127.0.0.1:" + port,
        "network-scpi://127.0.0.1", "network-scpi://:" + port, "network-scpi://127.0.0.1:x",
        "network-scpi://127.0.0.1:70000", "network-scpi://127.0.0.1:65536",
        "network-scpi://127.0.0.1:0", "network-scpi://127.0.0.1:" + port + ":x",
        "NETWORK-SCPI://127.0.0.1:" + port, " network-scpi://127.0.0.1:" + port,
        "network-scpi:/127.0.0.1:" + port, "network-scpi://localhost.:" + port}) {
    SCOPED_TRACE(text);
    cNetworkSerialInterface device;
    EXPECT_FALSE(device.openSerialBus(text, zel::interface_network_scpi));
    EXPECT_EQ(device.getLastConnectionAttemptTime(), 0u);
    EXPECT_EQ(device.getFailedConnectionAttempts(), 0u);
    EXPECT_TRUE(device.checkNextConnectionAttemptIsAuthorized());
  }
}

TEST(cNetworkSerialInterfaceTest, CountsFailedAttemptsAndPacesTheNextOne) {
  // A port on 127.0.0.1 where nobody listens.
  const uint16_t closedPort = test::freeLoopbackPorts();
  ASSERT_NE(closedPort, 0);
  cNetworkSerialInterface device;
  device.initForNetworkScpi("network-scpi://127.0.0.1:" + std::to_string(closedPort));
  for (unsigned attempt = 1; attempt <= 3; ++attempt) {
    EXPECT_FALSE(device.openSerialBus());
    EXPECT_EQ(device.getFailedConnectionAttempts(), attempt);
    EXPECT_FALSE(device.checkNextConnectionAttemptIsAuthorized());
  }

  cEchoServer server;
  ASSERT_TRUE(device.openSerialBus(server.url(), zel::interface_network_scpi));
  EXPECT_EQ(device.getFailedConnectionAttempts(), 0u);
  EXPECT_TRUE(device.checkIsConnected());
  EXPECT_FALSE(device.checkNextConnectionAttemptIsAuthorized());
  // The device's own address is not changed by a connection text.
  EXPECT_NE(device.mPort, server.port);

  EXPECT_TRUE(device.closeSerialBus());
  EXPECT_FALSE(device.checkIsConnected());
  EXPECT_EQ(device.getLastConnectionAttemptTime(), 0u);
  EXPECT_TRUE(device.checkNextConnectionAttemptIsAuthorized());
}

TEST(cNetworkSerialInterfaceTest, WritesAndReadsRawText) {
  cEchoServer server;
  cNetworkSerialInterface device;
  device.initForNetworkScpi(server.url());
  ASSERT_TRUE(device.openSerialBus());
  EXPECT_EQ(device.writeSerialRaw(""), 0);
  EXPECT_EQ(device.writeSerialRaw(":READ:VOLT?\r\n"), 13);
  cOxString text;
  std::string echoed;
  while (echoed.size() < 13) {
    ASSERT_GT(device.readSerialRaw(text), 0);
    echoed += text;
  }
  EXPECT_EQ(echoed, ":READ:VOLT?\r\n");
  device.closeSerialBus();

  EXPECT_EQ(device.writeSerialRaw("*RST\r\n"), 0);
  text = "stale";
  EXPECT_EQ(device.readSerialRaw(text), -1);
  EXPECT_EQ(text, "");
}

TEST(cNetworkSerialInterfaceTest, ACopyTakesTheSettingsButNotTheConnection) {
  cEchoServer server;
  cNetworkSerialInterface device;
  device.initForNetworkScpi(server.url());
  ASSERT_TRUE(device.openSerialBus());
  cNetworkSerialInterface copy(device);
  EXPECT_FALSE(copy.checkIsConnected());
  EXPECT_EQ(copy.getConnectionAsString(), device.getConnectionAsString());
  EXPECT_EQ(copy.mSocket.timeOutSeconds, 1);
  EXPECT_TRUE(device.checkIsConnected());
  device.closeSerialBus();
}

// --- tests that wait on the wall clock ---

TEST(cNetworkSerialInterfaceWallClockTest, AStopEndsAWaitingReadAndTheThread) {
  cEchoServer server;
  cQueryingNetworkInterface device;
  device.initForNetworkScpi(server.url());
  device.deviceVirtualStartReadingOfData();
  ASSERT_TRUE(eventually([&] { return device.answers.load() >= 2; }));
  EXPECT_FALSE(device.deviceVirtualCheckCanBeRemoved());
  EXPECT_EQ(device.getThreadState(), oxThread::thread_joined);
  EXPECT_EQ(device.logOuts.load(), 1u);
  EXPECT_FALSE(device.checkIsConnected());

  // Stopped: a read no longer waits for its second.
  cNetworkSerialInterface quiet;
  quiet.initForNetworkScpi(server.url());
  ASSERT_TRUE(quiet.openSerialBus());
  quiet.deviceVirtualStopReadingOfData();
  cOxString text;
  EXPECT_EQ(quiet.readSerialRaw(text), -1);
  quiet.closeSerialBus();
}

}  // namespace
}  // namespace ox3
