#include "devices/transports/cCanBusDevice.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "devices/livedata/cZelCurveData.h"
#include "tests/devices/cReadingThreadTestSupport.h"

namespace ox3 {
namespace {

const std::string kConnecting = cDeviceProperty::getStatusTypeAsString(deviceProperty::status_connecting);

std::vector<std::string> names(const std::vector<cDeviceProperty>& entries) {
  std::vector<std::string> result;
  for (const cDeviceProperty& entry : entries) result.push_back(entry.name + "=" + entry.text);
  return result;
}

TEST(cCanBusDeviceTest, NewDeviceShowsItsDefaultName) {
  cCanBusDevice device;
  EXPECT_EQ(device.mName, "Serial Device");
  EXPECT_TRUE(std::isnan(device.mValues[0]) && std::isnan(device.mValues[1]));
  EXPECT_EQ(device.generateCrateToolTip(cDeviceProperty(), cDataTreeOptions()),
            "Name: Serial Device\nStatus: " + kConnecting + "\nConnection: RS232 ");
  std::vector<cDeviceProperty> entries;
  device.addCrateInformation(entries);
  EXPECT_EQ(names(entries), (std::vector<std::string>{"Name=Serial Device", "Status=" + kConnecting,
                                                      "Connection=RS232 "}));
}

TEST(cCanBusDeviceTest, IdentifiedDeviceShowsEveryTextItHas) {
  cCanBusDevice device;
  device.mSerialNumber = "4711";
  device.mType = "CB8";
  device.mFirmware = "2.01";
  device.mPortName = "/dev/ttyS0";
  device.mFlagConnected = true;
  device.mDeviceStatus = deviceProperty::status_maintenance_required;
  const std::string status = cDeviceProperty::getStatusTypeAsString(device.mDeviceStatus);
  EXPECT_EQ(device.generateCrateToolTip(cDeviceProperty(), cDataTreeOptions()),
            "Name: Serial Device\nSerial Number: 4711\nType: CB8\nFirmware: 2.01\nStatus: " +
                status + "\nConnection: RS232 /dev/ttyS0");
  std::vector<cDeviceProperty> entries(1);
  device.addCrateInformation(entries);
  EXPECT_EQ(names(entries),
            (std::vector<std::string>{"=", "Name=Serial Device", "Serial Number=4711", "Type=CB8",
                                      "Firmware=2.01", "Status=" + status,
                                      "Connection=RS232 /dev/ttyS0"}));
}

TEST(cCanBusDeviceTest, UpdatesNamesKindAndSerialNumberOnly) {
  struct Case {
    const char* serialNumber;
    const char* portName;
    std::string name;
  };
  const Case cases[] = {{"123", "/dev/ttyS0", "Serial Device - 123"},
                        {"", "/dev/ttyS0", "Serial Device - /dev/ttyS0"},
                        {"", "", "Serial Device"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    cCanBusDevice device;
    device.mSerialNumber = c.serialNumber;
    device.mPortName = c.portName;
    for (const auto type : {deviceProperty::type_crate, deviceProperty::type_module}) {
      cDeviceProperty property(type);
      EXPECT_TRUE(device.updateDataImpl(property));
      EXPECT_EQ(property.name, c.name);
      EXPECT_EQ(property.status, deviceProperty::status_connecting);
    }
  }

  cCanBusDevice device;
  device.mSerialNumber = "123";
  device.mInterfaceType = zel::interface_serial_can_250k;
  cDeviceProperty kind(static_cast<deviceProperty::property_type>(93));
  EXPECT_TRUE(device.updateDataImpl(kind));
  EXPECT_EQ(kind.integerValue, zel::interface_serial_can_250k);
  cDeviceProperty serial(deviceProperty::type_serial_number);
  EXPECT_TRUE(device.updateDataImpl(serial));
  EXPECT_EQ(serial.text, "123");
  cDeviceProperty other(deviceProperty::type_channel);
  other.name = "untouched";
  EXPECT_FALSE(device.updateDataImpl(other));
  EXPECT_EQ(other.name, "untouched");
}

TEST(cCanBusDeviceTest, OpensNothingAndAnswersEveryRequestWithQuestionMarks) {
  cCanBusDevice device;
  EXPECT_FALSE(device.openCanBus(zel::interface_serial_can));
  EXPECT_FALSE(device.openCanBus(42u, zel::interface_serial_can));
  EXPECT_EQ(device.getBusValue(), 42u);
  EXPECT_FALSE(device.openCanBus(std::string("can0"), zel::interface_serial_can));
  EXPECT_EQ(device.getBusValue(), 0u);
  device.openCanBus(7u, zel::interface_serial_can);
  device.closeCanBus();
  EXPECT_EQ(device.getBusValue(), 0u);

  for (const char* request : {"", "*IDN?", "t1230"}) {
    cOxString reply("previous");
    device.canDeviceVirtualHandleAgentRequest(cOxString(request), reply, true);
    EXPECT_EQ(reply, "????");
  }
}

TEST(cCanBusDeviceTest, CopiesCarryTheTextsAndNotTheThread) {
  cZelCurveData store;
  cCanBusDevice device(store);
  device.mSerialNumber = "9";
  device.mValues[0] = 1.5;
  device.mPortName = "/dev/ttyS1";
  device.deviceVirtualStartReadingOfData();

  cCanBusDevice copy(device);
  EXPECT_EQ(copy.mSerialNumber, "9");
  EXPECT_EQ(copy.mValues[0], 1.5);
  EXPECT_EQ(copy.mPortName, "/dev/ttyS1");
  EXPECT_EQ(copy.getThreadState(), oxThread::thread_new);

  cCanBusDevice data;
  data.copyData(device);
  EXPECT_EQ(data.mSerialNumber, "9");
  EXPECT_EQ(data.mPortName, "");
  EXPECT_FALSE(device.deviceVirtualCheckCanBeRemoved());
}

// --- tests that wait on the wall clock ---

TEST(cCanBusDeviceWallClockTest, ThreadResetsTheBusValueWhenItEnds) {
  cCanBusDevice device;
  device.openCanBus(5u, zel::interface_serial_can);
  device.deviceVirtualStartReadingOfData();
  EXPECT_FALSE(device.deviceVirtualCheckCanBeRemoved());
  EXPECT_EQ(device.getThreadState(), oxThread::thread_joined);
  EXPECT_EQ(device.getBusValue(), 0u);

  // Stopped and started again without a clear: one pass, then it ends.
  device.deviceVirtualStartReadingOfData();
  EXPECT_TRUE(test::eventually([&] { return !device.checkReadingThreadIsRunning(); }));
  device.clear();
  EXPECT_FALSE(device.checkStopRequested());
}

}  // namespace
}  // namespace ox3
