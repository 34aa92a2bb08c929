/*
 * Runs scans on a system where no CAN port can be opened and checks the actions that reach the
 * recording callback. Each test builds the callback and registry before the scan that is given
 * them, starts the scan, then polls its completed flag before reading results. The texts, types
 * and order of the actions are what the tests compare.
 */
#include "devices/scan/cSocketCanBusScan.h"

#include <gtest/gtest.h>

#include "devices/model/cZelMainData.h"
#include "tests/devices/cReadingThreadTestSupport.h"

namespace ox3 {
namespace {

using test::cRecordingCallBack;

// This system's SocketCAN port lists and opens nothing.
TEST(cSocketCanBusScanTest, InertPort) {
  cRecordingCallBack callBack;
  cZelMainData registry;
  cSocketCanBusScan scan(callBack, registry);
  scan.expectedInterfaceType = zel::interface_socket_can;
  scan.createListOfAvailableCanBusPorts();
  // The old entry shows that the call empties the list rather than adding to it.
  std::vector<std::string> ports{"stale"};
  EXPECT_TRUE(scan.getAvailableCanBusPorts(ports));
  EXPECT_TRUE(ports.empty());
  ASSERT_EQ(callBack.all().size(), 1u);
  EXPECT_EQ(callBack.all()[0].type, 243u);

  ASSERT_TRUE(scan.scan());
  ASSERT_TRUE(test::eventually([&] { return scan.getFlagCompleted(); }));
  EXPECT_EQ(callBack.texts(16), std::vector<std::string>{"Starting socket CAN bus scan."});

  ASSERT_TRUE(scan.scan("can0"));
  ASSERT_TRUE(test::eventually([&] { return scan.getFlagCompleted(); }));
  // The callback still holds the first scan's texts, so only the last one is compared.
  EXPECT_EQ(callBack.texts(16).back(), "Scanning CAN port can0 (1/1)");
  std::vector<cQuarnDudiDevice<cSocketCanBusDevice>> found;
  scan.getSucceeded(found);
  EXPECT_TRUE(found.empty());
  EXPECT_EQ(callBack.all().back().type, 242u);
  EXPECT_EQ(scan.getErrorMessageAndCode(), "");
}

TEST(cSocketCanBusScanTest, PortInUseGetsItsLineButNoProbe) {
  cRecordingCallBack callBack;
  cZelMainData registry;
  cSocketCanBusScan scan(callBack, registry);
  // Set before scan() so that the port already counts as in use when its turn comes.
  scan.portsAlreadyInUse = {"can1"};
  ASSERT_TRUE(scan.scan("can1"));
  ASSERT_TRUE(test::eventually([&] { return scan.getFlagCompleted(); }));
  const std::vector<cZelAction> actions = callBack.all();
  ASSERT_EQ(actions.size(), 3u);
  EXPECT_EQ(actions[1].getStringArgument(0), "Scanning CAN port can1 (1/1)");
  EXPECT_EQ(actions[1].getIntArgument(0), 0);
  EXPECT_EQ(actions[2].type, 242u);
}

}  // namespace
}  // namespace ox3
