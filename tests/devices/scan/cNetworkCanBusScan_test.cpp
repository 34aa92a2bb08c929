/*
 * Runs a network CAN scan against a simulated gateway on loopback and checks both the devices it
 * hands over and the notices it sends on the way. The scan works on after scan() returns, so the
 * tests wait for getFlagCompleted() before they take results with getSucceeded().
 */
#include "devices/scan/cNetworkCanBusScan.h"

#include <gtest/gtest.h>

#include "devices/model/cZelMainData.h"
#include "tests/devices/cReadingThreadTestSupport.h"
#include "tests/devices/dudi/dudiTestSupport.h"

namespace ox3 {
namespace {

using test::cRecordingCallBack;

TEST(cNetworkCanBusScanWallClockTest, FindsTheModulesBehindTheGateway) {
  test::cSimulatedGateway gateway(24, 9);
  cRecordingCallBack callBack;
  cZelMainData registry;
  cNetworkCanBusScan scan(callBack, registry);
  scan.expectedInterfaceType = zel::interface_network_can;
  ASSERT_TRUE(scan.scan("127.0.0.2", gateway.sendPort(), gateway.receivePort));
  // The interrupt follows the start at once, yet one module is still expected below: it marks the
  // scan and does not cut the probe short.
  scan.interrupt();
  ASSERT_TRUE(test::eventually([&] { return scan.getFlagCompleted(); }));
  EXPECT_TRUE(scan.getFlagInterrupted()) << "marked, but the single probe ran to its end";

  const std::string connection = "network-can://127.0.0.2:" + std::to_string(gateway.sendPort()) +
                                 ":" + std::to_string(gateway.receivePort);
  EXPECT_EQ(callBack.texts(16),
            (std::vector<std::string>{"Starting network CAN lookup.", "Connecting to " + connection}));
  const std::vector<cZelAction> actions = callBack.all();
  ASSERT_EQ(actions.size(), 4u);
  // Entries 0 and 1 are the two type 16 texts. The silent scan in the next test sends no 241, so
  // that notice goes with a found device.
  EXPECT_EQ(actions[2].type, 241u);
  EXPECT_EQ(actions[3].type, 242u);

  std::vector<cQuarnDudiDevice<cNetworkCanBusDevice>> found;
  scan.getSucceeded(found);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].mInterfaceType, zel::interface_network_can_dudi);
  EXPECT_EQ(found[0].getConnectionAsString(), connection);
  EXPECT_TRUE(found[0].lockAndGetFlagFoundByScan());
  EXPECT_EQ(found[0].modules().size(), 1u);
  // The registry connects the prototype as a DUDI device that keeps the flag.
  cDevice* device = registry.appendFoundDevice(found[0]);
  ASSERT_NE(device, nullptr);
  EXPECT_NE(dynamic_cast<cQuarnDudiDevice<cNetworkCanBusDevice>*>(device), nullptr);
  EXPECT_TRUE(device->lockAndGetFlagFoundByScan());
  // Results are handed over once: this second call must also clear the element that found still
  // holds from the first.
  scan.getSucceeded(found);
  EXPECT_TRUE(found.empty());
}

TEST(cNetworkCanBusScanWallClockTest, SilentBusOrNoAddressFindsNothing) {
  test::cSimulatedGateway gateway;
  gateway.silent = true;
  cRecordingCallBack callBack;
  cZelMainData registry;
  cNetworkCanBusScan scan(callBack, registry);
  ASSERT_TRUE(scan.scan("127.0.0.2", gateway.sendPort(), gateway.receivePort));
  ASSERT_TRUE(scan.scan("no.such.host", 10002, 10001)) << "waits for the first scan";
  ASSERT_TRUE(test::eventually([&] { return scan.getFlagCompleted(); }));
  std::vector<cQuarnDudiDevice<cNetworkCanBusDevice>> found;
  scan.getSucceeded(found);
  EXPECT_TRUE(found.empty());
  std::vector<unsigned> types;
  for (const cZelAction& action : callBack.all()) types.push_back(action.type);
  // The first 242 stands before the third 16, which shows that the two scans did not overlap.
  EXPECT_EQ(types, (std::vector<unsigned>{16, 16, 242, 16, 16, 242}));
  EXPECT_EQ(callBack.texts(16)[3], "Connecting to network-can://no.such.host:10002:10001");
}

}  // namespace
}  // namespace ox3
