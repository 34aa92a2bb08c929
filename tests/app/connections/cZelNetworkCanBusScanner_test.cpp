/*
 * Drives the network CAN lookup form through its numbered actions against a simulated gateway on a
 * loopback address, and checks what reaches the owner. The form is built on the fixture's holder,
 * data and owner; its address and port texts decide where a lookup goes. A lookup reports through
 * requests recorded at the owner, some at once and some only while the main loop is pumped, so the
 * tests wait for a known text or request before they read the rest.
 */
#include "app/connections/cZelNetworkCanBusScanner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/core/cZelVirtualWithTreadQueue.h"
#include "tests/app/connections/connectionsTestSupport.h"
#include "tests/devices/dudi/dudiTestSupport.h"

namespace {

using cNetworkCanForm = cZelVirtualWithTreadQueue<cZelNetworkCanBusScanner>;

class cZelNetworkCanBusScannerWallClockTest : public ox3::test::connectionsFixture {
 protected:
  // Must run before act() or pointAt(), which use form without a check.
  void build() { form = new cNetworkCanForm(holder, *data, owner); }
  // Type 336 starts a lookup and 337 interrupts it.
  void act(unsigned type) {
    cZelAction action(type);
    form->executeAction(action);
  }
  // The fields pointed at the loopback gateway: never a lookup of the
  // default address.
  void pointAt(const ox3::test::cSimulatedGateway& gateway) {
    form->getAddressField().setText(ox3::cOxString("127.0.0.2"));
    form->getSendPortField().setText(ox3::cOxString(std::to_string(gateway.sendPort())));
    // The receive port goes in as hexadecimal behind "#", the send port as decimal, so a lookup
    // covers both notations: 10001 would be typed as "#2711".
    form->getReceivePortField().setText(ox3::cOxString("#" + hex(gateway.receivePort)));
  }
  static std::string hex(unsigned value) {
    char text[16];
    std::snprintf(text, sizeof text, "%X", value);
    return text;
  }

  cNetworkCanForm* form = nullptr;  // a child of the holder
};

TEST_F(cZelNetworkCanBusScannerWallClockTest, ANewFormShowsTheGatewayDefaults) {
  build();
  EXPECT_EQ(form->getAddressField().getText(), "192.168.0.10");
  EXPECT_EQ(form->getSendPortField().getText(), "10002");
  EXPECT_EQ(form->getReceivePortField().getText(), "10001");
  ox3::test::gtkPumpFor(20);
  EXPECT_TRUE(owner.requests.empty()) << "no lookup before a start";
  EXPECT_FALSE(form->getScan().getFlagRunning());
}

TEST_F(cZelNetworkCanBusScannerWallClockTest, ALookupOfALoopbackGatewayAddsTheDeviceBehindIt) {
  ox3::test::cSimulatedGateway gateway(24, 9);
  build();
  pointAt(gateway);
  act(336);
  EXPECT_EQ(form->getScan().expectedInterfaceType, zel::interface_network_can);
  EXPECT_TRUE(form->getAddressField().checkWidgetIsEnabled()) << "nothing is disabled";
  ASSERT_TRUE(pumpUntilRecorded(15, "Network CAN lookup complete."));
  const std::vector<cZelAction> added = recorded(236);
  ASSERT_EQ(added.size(), 1u);
  ox3::cDevice* device = data->findCrate(static_cast<unsigned>(added[0].getIntArgument(0)));
  ASSERT_NE(device, nullptr);
  EXPECT_EQ(device->getConnectionAsString(), "network-can://127.0.0.2:" + std::to_string(gateway.sendPort()) +
                                                 ":" + std::to_string(gateway.receivePort));
  const std::vector<unsigned> numbers = owner.numbers();
  // Only the closing four requests are compared, so whatever was sent during the lookup does not
  // matter; the last, 15, carries the completion text.
  const std::vector<unsigned> tail(numbers.end() - 4, numbers.end());
  EXPECT_EQ(tail, (std::vector<unsigned>{150, 140, 141, 15}));
}

// A lookup whose thread cannot be made is said and gives the form back at
// once; its end notice, still to come, leaves the next lookup to complete.
TEST_F(cZelNetworkCanBusScannerWallClockTest, ALookupThatCannotStartIsSaidAndGivesTheFormBack) {
  ox3::test::cSimulatedGateway gateway(24, 9);
  build();
  pointAt(gateway);
  {
    const ox3::test::cNoNewThreads noThreads;
    // Where threads can still be made the lookup would start, and the refusal expected below would
    // never come.
    if (!noThreads.effective()) GTEST_SKIP() << "cannot forbid threads here";
    act(336);
  }
  ASSERT_EQ(texts(14), (std::vector<std::string>{"Scan could not be started."})) << "the refusal is not said";
  EXPECT_EQ(recorded(14).back().getIntArgument(0), ox3::oxLogLevel::log_error);
  ASSERT_FALSE(recorded(zel::act_enable_start_search).empty()) << "the Search button stays greyed";
  EXPECT_EQ(recorded(zel::act_enable_start_search).back().getIntArgument(0), 1);
  EXPECT_EQ(recorded(zel::act_enable_interrupt_search).back().getIntArgument(0), 0);
  EXPECT_TRUE(form->getAddressField().checkWidgetIsEnabled());
  // Drops the refused start's requests, so that the completion text and the single 236 below can
  // only come from the second lookup.
  owner.requests.clear();
  act(336);
  ASSERT_TRUE(pumpUntilRecorded(15, "Network CAN lookup complete."));
  EXPECT_EQ(recorded(236).size(), 1u);
}

TEST_F(cZelNetworkCanBusScannerWallClockTest, PortTextsThatAreNoNumbersBecomePortZero) {
  ox3::test::cSimulatedGateway gateway;
  // Without an answer the lookup is still under way when 337 follows 336.
  gateway.silent = true;
  build();
  pointAt(gateway);
  form->getSendPortField().setText(ox3::cOxString("10x"));
  act(336);
  act(337);
  EXPECT_EQ(texts(15), (std::vector<std::string>{"Newtork CAN lookup interrupted."}));
  // Request 150 comes as the lookup ends; the texts are then compared again, so an ending that
  // added a second line after the interruption would fail.
  ASSERT_TRUE(ox3::test::gtkPumpUntil([&] { return !recorded(150).empty(); }));
  EXPECT_EQ(texts(15), (std::vector<std::string>{"Newtork CAN lookup interrupted."}));
  bool portZero = false;
  for (const std::string& text : texts(16))
    portZero = portZero || text == "Connecting to network-can://127.0.0.2:0:" + std::to_string(gateway.receivePort);
  EXPECT_TRUE(portZero);
}

}  // namespace
