#ifndef OX_TESTS_DEVICES_CREADINGTHREADTESTSUPPORT_H
#define OX_TESTS_DEVICES_CREADINGTHREADTESTSUPPORT_H

#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "devices/model/cDevice.h"
#include "devices/transports/cDeviceWaitClock.h"
#include "devices/zel/cZelAction.h"
#include "devices/zel/cZelVirtual.h"

namespace ox3::test {

// The application side of a device: keeps every action posted, from any thread.
class cRecordingCallBack : public cZelVirtual {
 public:
  bool zelVirtualCallBack(cZelAction&) override { return false; }
  void zelVirtualCallBackFromThread(unsigned int, cZelAction& action) override {
    const std::lock_guard<std::mutex> lock(mutex);
    actions.push_back(action);
  }

  // The texts of the actions of one number, in order.
  std::vector<std::string> texts(unsigned type) {
    const std::lock_guard<std::mutex> lock(mutex);
    std::vector<std::string> result;
    for (const cZelAction& action : actions)
      if (action.type == type) result.push_back(action.getStringArgument(0));
    return result;
  }
  // The numbers of all actions, in order.
  std::vector<unsigned> types() {
    const std::lock_guard<std::mutex> lock(mutex);
    std::vector<unsigned> result;
    for (const cZelAction& action : actions) result.push_back(action.type);
    return result;
  }
  std::vector<cZelAction> all() {
    const std::lock_guard<std::mutex> lock(mutex);
    return actions;
  }

 private:
  std::mutex mutex;
  std::vector<cZelAction> actions;
};

// Polls until the condition holds or a generous limit passes; the result
// says which. Only for waiting on another thread, never for measuring it.
inline bool eventually(const std::function<bool()>& condition,
                       std::chrono::milliseconds limit = std::chrono::milliseconds(30000)) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

// Asks the device to stop until its reading thread has ended, within
// eventually's limit: a thread that never ends fails the test instead of
// holding it up.
inline bool readingEnds(cDevice& device) {
  return eventually([&] { return device.deviceVirtualCheckCanBeRemoved(); });
}

// Passes every wait of a reading loop on the real clock and adds up the
// milliseconds passed, so that a test can wait for the loop to have gone
// on rather than for a time. It must outlive the devices given it.
class cCountingWaitClock : public cDeviceWaitClock {
 public:
  void pass(unsigned milliseconds) const override {
    cDeviceWaitClock::real().pass(milliseconds);
    passedMs_ += milliseconds;
  }
  unsigned passedMs() const { return passedMs_.load(); }

 private:
  mutable std::atomic<unsigned> passedMs_{0};
};

constexpr unsigned kCrateLogAction = 215;

}  // namespace ox3::test

#endif  // OX_TESTS_DEVICES_CREADINGTHREADTESTSUPPORT_H
