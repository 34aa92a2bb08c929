// The names a line gives the modules behind one connection: two DUDI
// modules of one type on a gateway's bus (the family's simulated module at
// two CAN addresses) are told apart by their addresses.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/core/zelDeviceLineNames.h"
#include "tests/devices/cReadingThreadTestSupport.h"
#include "tests/devices/dudi/dudiTestSupport.h"

namespace ox3 {
namespace {

constexpr const char* kDescription = "DO164-10v805ARU";

TEST(zelDeviceLineNamesWallClockTest, TwoModulesOfOneTypeAreToldApartByTheirAddresses) {
  test::cRecordingCallBack callBack;
  test::cSimulatedGateway gateway(24, {5, 7}, "127.0.0.2", 0, test::findFreePort());
  cQuarnDudiNetworkCanDevice device;
  test::connectToGateway(device, gateway, &callBack);
  ASSERT_TRUE(device.deviceVirtualStartReadingOfData());
  ASSERT_TRUE(test::eventually(
      [&] { return device.getSlotName(0) == kDescription && device.getSlotName(1) == kDescription; }))
      << "the modules never told their descriptions: \"" << device.getSlotName(0) << "\", \""
      << device.getSlotName(1) << "\"";
  // The modules take their slots in the order they log on.
  const std::set<std::string> names = {zelInsideLineName(device, 0, cDeviceProperty::noIndex),
                                       zelInsideLineName(device, 1, cDeviceProperty::noIndex)};
  EXPECT_EQ(names, (std::set<std::string>{std::string(kDescription) + " (address 5)",
                                          std::string(kDescription) + " (address 7)"}));
  // Past the modules a line names none.
  EXPECT_EQ(zelInsideLineName(device, cDeviceProperty::noIndex, cDeviceProperty::noIndex), "");
  device.deviceVirtualStopReadingOfData();
  EXPECT_TRUE(test::eventually([&] { return device.deviceVirtualCheckCanBeRemoved(); }));
}

}  // namespace
}  // namespace ox3
