#include "devices/transports/cDeviceWaitClock.h"

#include <gtest/gtest.h>

#include <mutex>
#include <vector>

#include "devices/serial/cSerialDevice.h"

namespace ox3 {
namespace {

// Keeps every wait it is asked to pass, and passes none of them.
class cRecordingWaitClock : public cDeviceWaitClock {
 public:
  void pass(unsigned milliseconds) const override {
    const std::lock_guard<std::mutex> lock(mutex_);
    passed_.push_back(milliseconds);
  }
  std::vector<unsigned> passed() const {
    const std::lock_guard<std::mutex> lock(mutex_);
    return passed_;
  }

 private:
  mutable std::mutex mutex_;
  mutable std::vector<unsigned> passed_;
};

// A wait keeps its figure and its slices between two looks at the stop
// flag; only the clock a device is given passes them.
TEST(cDeviceWaitClock, AReadingDevicePassesItsWaitsOnTheClockItIsGiven) {
  const cRecordingWaitClock clock;
  cSerialDevice device;
  device.setWaitClock(clock);
  EXPECT_FALSE(device.waitUnlessStopRequested(35));
  EXPECT_EQ(clock.passed(), (std::vector<unsigned>{10, 10, 10, 5}));

  const cSerialDevice copy(device);
  EXPECT_FALSE(copy.waitUnlessStopRequested(3));
  EXPECT_EQ(clock.passed(), (std::vector<unsigned>{10, 10, 10, 5, 3}));
}

}  // namespace
}  // namespace ox3
