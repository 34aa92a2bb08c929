#include "devices/transports/cPeakUsbCanBusDevice.h"

#include <gtest/gtest.h>

namespace ox3 {
namespace {

// No adapter is attached where the tests run: every open fails, whatever
// the name, and the name is kept as the port name.
TEST(cPeakUsbCanBusDeviceTest, OpeningWithoutAnAdapterFailsAndKeepsTheName) {
  for (const char* name : {"PeakCAN-USB_0", "PeakCAN-USB_7", "/dev/ttyUSB0"}) {
    SCOPED_TRACE(name);
    cPeakUsbCanBusDevice device;
    device.mInterfaceType = zel::interface_usb_can_dudi_125k;
    EXPECT_FALSE(device.openCanBus(name, zel::interface_usb_can_250k));
    EXPECT_FALSE(device.checkCanBusIsOpen());
    EXPECT_EQ(device.mPortName, name);
    EXPECT_EQ(device.mInterfaceType, zel::interface_usb_can_dudi_125k);
    EXPECT_FALSE(device.openCanBus());
    EXPECT_TRUE(device.closeCanBus());
  }
}

}  // namespace
}  // namespace ox3
