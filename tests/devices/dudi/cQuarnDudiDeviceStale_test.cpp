#include <gtest/gtest.h>

#include <chrono>

#include "devices/livedata/cZelCurveData.h"
#include "tests/devices/cReadingThreadTestSupport.h"
#include "tests/devices/dudi/dudiTestSupport.h"

namespace ox3 {
namespace {

using test::eventually;

// A module behind a network gateway on 127.0.0.2: its measured voltages
// keep its rows live, module by module; once the gateway stops answering
// they turn stale, while a module the bus never answered for is not.
TEST(cQuarnDudiDeviceStaleWallClockTest, AModulesMeasuredVoltagesKeepItsReadingsLive) {
  cZelCurveData curves;
  test::cRecordingCallBack callBack;
  test::cSimulatedGateway gateway(24, 5);
  cQuarnDudiNetworkCanDevice device(curves);
  test::connectToGateway(device, gateway, &callBack);
  ASSERT_TRUE(device.deviceVirtualStartReadingOfData());

  // Read twice: a measured cycle.
  ASSERT_TRUE(eventually([&] { return device.mReadingFreshness.ageMs(0, cReadingFreshness::nowMs()) > 0; }));
  const uint64_t first = cReadingFreshness::nowMs() - device.mReadingFreshness.ageMs(0, cReadingFreshness::nowMs());
  ASSERT_TRUE(eventually([&] {
    return cReadingFreshness::nowMs() - device.mReadingFreshness.ageMs(0, cReadingFreshness::nowMs()) > first;
  }));
  EXPECT_FALSE(device.checkReadingIsStale(0));
  EXPECT_FALSE(device.checkReadingIsStale(1)) << "a module never read is not stale";

  gateway.silent = true;
  EXPECT_TRUE(eventually([&] { return device.checkReadingIsStale(0); }, std::chrono::seconds(60)));
  EXPECT_TRUE(device.checkAnyReadingIsStale());
  EXPECT_FALSE(device.checkReadingIsStale(1));
  EXPECT_TRUE(test::readingEnds(device)) << "the device's reading thread did not end";
}

}  // namespace
}  // namespace ox3
