#include "devices/transports/cNetworkCanBusDevice.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

#include "tests/devices/cGatewayPeerTestSupport.h"
#include "tests/devices/cReadingThreadTestSupport.h"

namespace ox3 {
namespace {

using Bytes = std::vector<uint8_t>;
using test::cUdpPeer;
using test::eventually;
using test::findFreePort;

cCanFrame makeFrame(unsigned identifier, std::vector<unsigned char> bytes) {
  cCanFrame frame;
  frame.init(identifier, static_cast<unsigned>(bytes.size()), bytes.data());
  return frame;
}

// The gateway's datagram for these frames, as the port itself writes it.
Bytes encode(const std::vector<cCanFrame>& frames) {
  const cUdpPeer capture("127.0.0.3", 0);
  cNetworkCanDevice writer;
  writer.createSocket(0, true);
  writer.writeCanRaw(frames, "127.0.0.3", capture.boundPort);
  writer.closeSocket(false);
  return capture.receive().value_or(Bytes());
}

// A module device's read step in small: read what the gateway sends.
class cNetworkFrameReader : public cNetworkCanBusDevice {
 public:
  ~cNetworkFrameReader() override { stopAndEndReadingThread(); }
  bool canDeviceVirtualReadData(unsigned&, unsigned&) override {
    if (!checkCanBusIsOpen() && !openCanBus()) return false;
    std::vector<cCanFrame> read;
    if (readCanBus(read)) count += static_cast<unsigned>(read.size());
    return false;
  }
  std::atomic<unsigned> count{0};
};

class cNetworkCanBusDeviceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_GE(gateway.fd, 0);
    receivePort = findFreePort();
  }
  std::string expectedConnection() const {
    return "network-can://127.0.0.2:" + std::to_string(gateway.boundPort) + ":" +
           std::to_string(receivePort);
  }

  // Listens where the bus sends: 127.0.0.2 at the send port.
  cUdpPeer gateway{"127.0.0.2", 0};
  uint16_t receivePort = 0;
};

TEST_F(cNetworkCanBusDeviceTest, OpeningMakesTheGatewayTheConnection) {
  cNetworkCanBusDevice device;
  device.mStructureUpdateIndex = 5;
  device.mValueUpdateIndex = 9;
  device.mCommunity = "private";
  ASSERT_TRUE(device.openCanBus("127.0.0.2", gateway.boundPort, receivePort,
                                zel::interface_network_can_dudi));
  EXPECT_TRUE(device.checkCanBusIsOpen());
  EXPECT_EQ(device.getConnectionAsString(), expectedConnection());
  EXPECT_EQ(device.mInterfaceType, zel::interface_network_can_dudi);
  // The indexes keep rising over a reopen, so no page misses a rebuild.
  EXPECT_EQ(device.mStructureUpdateIndex, 5);
  EXPECT_EQ(device.mValueUpdateIndex, 9);
  EXPECT_EQ(device.mCommunity, "");
  const cNetworkCanDevice& receiver = device.mCanPorts[cNetworkCanBusDevice::receivingPort];
  EXPECT_EQ(receiver.timeOutSeconds, 0);
  EXPECT_EQ(receiver.timeOutMicroseconds, 100000);

  // Reopening from the stored fields gives the same connection.
  ASSERT_TRUE(device.openCanBus());
  EXPECT_EQ(device.getConnectionAsString(), expectedConnection());
  device.closeCanBus();
  EXPECT_FALSE(device.checkCanBusIsOpen());
}

TEST_F(cNetworkCanBusDeviceTest, ReadsTheGatewaysFramesOnlyAndSendsFromTheSendPort) {
  cNetworkCanBusDevice device;
  ASSERT_TRUE(device.openCanBus("127.0.0.2", gateway.boundPort, receivePort,
                                zel::interface_network_can));
  const std::vector<cCanFrame> frames = {makeFrame(0x201, {0x12, 0x34}), makeFrame(0x7FF, {})};
  const Bytes datagram = encode(frames);
  ASSERT_FALSE(datagram.empty());

  const cUdpPeer stranger("127.0.0.3", 0);
  stranger.sendTo("127.0.0.1", receivePort, datagram);
  std::vector<cCanFrame> read;
  EXPECT_FALSE(device.readCanBus(read));
  EXPECT_TRUE(read.empty());

  gateway.sendTo("127.0.0.1", receivePort, datagram);
  ASSERT_TRUE(device.readCanBus(read));
  ASSERT_EQ(read.size(), 2u);
  EXPECT_EQ(read[0].toString(), frames[0].toString());
  EXPECT_EQ(read[1].toString(), frames[1].toString());

  ASSERT_TRUE(device.mCanPorts[cNetworkCanBusDevice::sendingPort].writeCanRaw(
      frames[0], "127.0.0.2", gateway.boundPort));
  uint16_t from = 0;
  EXPECT_EQ(gateway.receive(2000, &from), encode({frames[0]}));
  EXPECT_EQ(from, gateway.boundPort);
  device.closeCanBus();
}

TEST_F(cNetworkCanBusDeviceTest, RefusedOpensLeaveTheDeviceClosedAndUnchanged) {
  const cUdpPeer holder("0.0.0.0", 0, false);  // keeps its port to itself
  struct Case {
    const char* name;
    std::string host;
    unsigned port;
    unsigned secondPort;
  };
  const Case cases[] = {
      {"host name", "gateway.local", gateway.boundPort, receivePort},
      {"empty host", "", gateway.boundPort, receivePort},
      {"short address", "127.2", gateway.boundPort, receivePort},
      {"hexadecimal address", "0x7f.0.0.2", gateway.boundPort, receivePort},
      {"port beyond 16 bits", "127.0.0.2", 65536u + gateway.boundPort, receivePort},
      {"second port beyond 16 bits", "127.0.0.2", gateway.boundPort, 65536u + receivePort},
      {"receive port in use", "127.0.0.2", gateway.boundPort, holder.boundPort},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    cNetworkCanBusDevice device;
    device.mStructureUpdateIndex = 5;
    EXPECT_FALSE(device.openCanBus(c.host, c.port, c.secondPort, zel::interface_network_can));
    EXPECT_FALSE(device.checkCanBusIsOpen());
    EXPECT_FALSE(device.mCanPorts[0].checkIsConnected());
    EXPECT_FALSE(device.mCanPorts[1].checkIsConnected());
    EXPECT_EQ(device.getConnectionAsString(), "");
    EXPECT_EQ(device.mStructureUpdateIndex, 5);
  }
}

TEST_F(cNetworkCanBusDeviceTest, ACopyTakesTheSettingsButNotTheOpenSockets) {
  cNetworkCanBusDevice device;
  ASSERT_TRUE(device.openCanBus("127.0.0.2", gateway.boundPort, receivePort,
                                zel::interface_network_can));
  cNetworkCanBusDevice copy(device);
  EXPECT_FALSE(copy.checkCanBusIsOpen());
  EXPECT_EQ(copy.getConnectionAsString(), expectedConnection());
  EXPECT_EQ(copy.mCanPorts[0].timeOutMicroseconds, 100000);

  cNetworkCanBusDevice assigned;
  assigned = device;
  EXPECT_FALSE(assigned.checkCanBusIsOpen());
  EXPECT_EQ(assigned.getConnectionAsString(), expectedConnection());
  EXPECT_TRUE(device.checkCanBusIsOpen());

  // The original's sockets were not shared: closing the copies leaves it reading.
  copy.closeCanBus();
  gateway.sendTo("127.0.0.1", receivePort, encode({makeFrame(0x10, {1})}));
  std::vector<cCanFrame> read;
  EXPECT_TRUE(device.readCanBus(read));
  device.closeCanBus();
}

// --- tests that wait on the wall clock ---

// The reading thread has to end within its join limit.
class cNetworkCanBusDeviceWallClockTest : public cNetworkCanBusDeviceTest {};

TEST_F(cNetworkCanBusDeviceWallClockTest, AStoppedThreadLeavesItsReadAndEndsWithoutCancellation) {
  cNetworkFrameReader device;
  ASSERT_TRUE(device.openCanBus("127.0.0.2", gateway.boundPort, receivePort,
                                zel::interface_network_can_dudi));
  device.deviceVirtualStartReadingOfData();
  const Bytes datagram = encode({makeFrame(0x204, {0x01})});
  ASSERT_TRUE(eventually([&] {
    gateway.sendTo("127.0.0.1", receivePort, datagram);
    return device.count.load() > 0;
  }));
  EXPECT_FALSE(device.deviceVirtualCheckCanBeRemoved());
  EXPECT_EQ(device.getThreadState(), oxThread::thread_joined);
  EXPECT_FALSE(device.checkCanBusIsOpen());
}

}  // namespace
}  // namespace ox3
