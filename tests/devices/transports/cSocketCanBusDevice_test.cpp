#include "devices/transports/cSocketCanBusDevice.h"

#include <gtest/gtest.h>

namespace ox3 {
namespace {

TEST(cSocketCanBusDeviceTest, OpeningFailsAndLeavesTheDeviceAsItWas) {
  cSocketCanBusDevice device;
  device.mPortName = "can1";
  for (const char* name : {"can0", "vcan0", ""}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(device.openCanBus(name, zel::interface_socket_can_dudi));
    EXPECT_FALSE(device.checkCanBusIsOpen());
    EXPECT_EQ(device.mPortName, "can1");
  }
  EXPECT_FALSE(device.openCanBus());
  EXPECT_TRUE(device.closeCanBus());
}

}  // namespace
}  // namespace ox3
