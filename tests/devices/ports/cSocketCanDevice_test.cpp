#include "devices/ports/cSocketCanDevice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ox3 {
namespace {

// This system has no SocketCAN interfaces: the port must stay inert on
// every path and never report an open, a frame or a port.
TEST(cSocketCanDeviceTest, OpensNothingTransfersNothingAndStopsCleanly) {
  cSocketCanDevice port;
  EXPECT_FALSE(port.checkIsOpen());
  EXPECT_FALSE(port.createSocket("can0"));
  EXPECT_FALSE(port.createSocket(""));
  EXPECT_FALSE(port.checkIsOpen());

  cCanFrame frame;
  frame.identifier = 0x155;
  frame.length = 1;
  frame.data[0] = 0x42;
  EXPECT_FALSE(port.writeCanRaw(frame));
  EXPECT_FALSE(port.readCanRaw(frame));
  port.getFrame(frame);
  EXPECT_EQ(frame.toString(), "0x155 [1] 0x 42 ");

  std::vector<cCanFrame> frames(3, frame);
  EXPECT_FALSE(port.readCanRaw(frames));
  EXPECT_TRUE(frames.empty());
  EXPECT_EQ(port.readCan(), 0);
  EXPECT_EQ(port.writeCan(), 0);

  // Closing, twice, leaves a port that still refuses to open.
  port.closeSocket();
  port.closeSocket();
  EXPECT_FALSE(port.checkIsOpen());
  EXPECT_FALSE(port.createSocket("vcan0"));
}

TEST(cSocketCanDeviceTest, ListsNoInterfaces) {
  std::vector<std::string> ports = {"can0", "can1"};
  cSocketCanDevice::getAvailableCanPorts(ports);
  EXPECT_TRUE(ports.empty());
}

}  // namespace
}  // namespace ox3
