#include "devices/transports/cReadingThreadDevice.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "devices/transports/cCanBusDevice.h"
#include "devices/transports/cNetworkCanBusDevice.h"
#include "devices/transports/cNetworkSerialInterface.h"
#include "devices/transports/cPeakUsbCanBusDevice.h"
#include "devices/transports/cSerialBusInterface.h"
#include "devices/transports/cSerialCanBusDevice.h"
#include "devices/transports/cSocketCanBusDevice.h"
#include "devices/livedata/cZelCurveData.h"
#include "tests/devices/cReadingThreadTestSupport.h"

namespace ox3 {
namespace {

using namespace std::chrono_literals;
using test::eventually;

// What a read step sees and does; shared by the counting devices below.
struct cStepProbe {
  std::atomic<unsigned> passes{0};
  std::atomic<unsigned> logOuts{0};
  std::atomic<unsigned> throwingPasses{0};   // the first n passes throw
  std::atomic<unsigned> blockingMs{0};       // each pass sleeps, deaf to a stop
  std::mutex mutex;
  std::vector<std::pair<unsigned, unsigned>> counters;  // as each pass received them

  void step(unsigned& first, unsigned& second) {
    const unsigned pass = passes.fetch_add(1);
    {
      const std::lock_guard<std::mutex> lock(mutex);
      counters.emplace_back(first, second);
    }
    first = 7;
    second = pass + 1;
    if (pass < throwingPasses.load()) throw std::runtime_error("frame decoder broken");
    if (blockingMs.load() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(blockingMs.load()));
  }
};

template <class Bus>
class cCountingCanBus : public Bus {
 public:
  explicit cCountingCanBus(std::shared_ptr<cStepProbe> shared) : probe(std::move(shared)) {}
  ~cCountingCanBus() override { this->stopAndEndReadingThread(); }
  bool canDeviceVirtualReadData(unsigned& first, unsigned& second) override {
    probe->step(first, second);
    return false;
  }
  std::shared_ptr<cStepProbe> probe;
};

template <class Bus>
class cCountingLoggingCanBus : public cCountingCanBus<Bus> {
 public:
  using cCountingCanBus<Bus>::cCountingCanBus;
  // The thread must end before this part goes, or it would miss the log-out.
  ~cCountingLoggingCanBus() override { this->stopAndEndReadingThread(); }
  void canDeviceVirtualLogOut() override { ++this->probe->logOuts; }
};

template <class Interface>
class cCountingScpi : public Interface {
 public:
  explicit cCountingScpi(std::shared_ptr<cStepProbe> shared) : probe(std::move(shared)) {}
  ~cCountingScpi() override { this->stopAndEndReadingThread(); }
  bool serialDeviceVirtualReadData(unsigned& first, unsigned& second) override {
    probe->step(first, second);
    return false;
  }
  void serialDeviceVirtualLogOut() override { ++probe->logOuts; }
  std::shared_ptr<cStepProbe> probe;
};

struct cDeviceKind {
  const char* name;
  std::function<std::unique_ptr<cReadingThreadDevice>(std::shared_ptr<cStepProbe>)> make;
};

template <class T>
cDeviceKind kind(const char* name) {
  return {name, [](std::shared_ptr<cStepProbe> probe) -> std::unique_ptr<cReadingThreadDevice> {
            return std::make_unique<T>(std::move(probe));
          }};
}

// Every device with a port; none of them is opened, so every port is closed.
const cDeviceKind kPortDevices[] = {
    kind<cCountingLoggingCanBus<cSerialCanBusDevice>>("serialCan"),
    kind<cCountingLoggingCanBus<cSocketCanBusDevice>>("socketCan"),
    kind<cCountingCanBus<cNetworkCanBusDevice>>("networkCan"),
    kind<cCountingLoggingCanBus<cPeakUsbCanBusDevice>>("peakUsb"),
    kind<cCountingScpi<cSerialBusInterface>>("scpiSerial"),
    kind<cCountingScpi<cNetworkSerialInterface>>("scpiTcp"),
};

TEST(cReadingThreadDeviceTest, StepReceivesTheCountersAndKeepsItsPlaceInThem) {
  auto probe = std::make_shared<cStepProbe>();
  cCountingCanBus<cCanBusDevice> device(probe);
  device.deviceVirtualStartReadingOfData();
  ASSERT_TRUE(eventually([&] { return probe->passes.load() >= 3; }));
  device.deviceVirtualCheckCanBeRemoved();

  const std::lock_guard<std::mutex> lock(probe->mutex);
  ASSERT_GE(probe->counters.size(), 3u);
  EXPECT_EQ(probe->counters[0], std::make_pair(10000000u, 0u));
  EXPECT_EQ(probe->counters[1], std::make_pair(7u, 1u));
  EXPECT_EQ(probe->counters[2], std::make_pair(7u, 2u));
}

TEST(cReadingThreadDeviceTest, AThrowingStepIsReportedOnceAndReadingGoesOn) {
  auto probe = std::make_shared<cStepProbe>();
  probe->throwingPasses = 3;
  test::cRecordingCallBack application;
  cCountingCanBus<cCanBusDevice> device(probe);
  device.mDeviceId = 12;
  device.mCallBack = &application;
  device.deviceVirtualStartReadingOfData();
  ASSERT_TRUE(eventually([&] { return probe->passes.load() >= 5; }));
  EXPECT_TRUE(device.checkReadingThreadIsRunning());
  device.deviceVirtualCheckCanBeRemoved();

  std::vector<cZelAction> failures;
  for (const cZelAction& action : application.all())
    if (action.type == test::kCrateLogAction && action.getStringArgument(0) != "Monitoring starts.")
      failures.push_back(action);
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_EQ(failures[0].getStringArgument(0), "Reading failed: frame decoder broken");
  EXPECT_EQ(failures[0].intArguments, (std::vector<int64_t>{12, 2}));
}

// --- tests that wait on the wall clock ---

class cReadingThreadLifecycleWallClockTest : public ::testing::TestWithParam<cDeviceKind> {};

TEST_P(cReadingThreadLifecycleWallClockTest, StartsOnceAndEndsOnItsOwnWhenRemoved) {
  auto probe = std::make_shared<cStepProbe>();
  cZelCurveData store;
  test::cRecordingCallBack application;
  std::unique_ptr<cReadingThreadDevice> device = GetParam().make(probe);

  // Never started: removable at once, and no stop is asked.
  EXPECT_TRUE(device->deviceVirtualCheckCanBeRemoved());
  EXPECT_FALSE(device->checkStopRequested());

  device->mCallBack = &application;
  device->mCurveData = &store;
  EXPECT_TRUE(device->deviceVirtualStartReadingOfData());
  ASSERT_TRUE(eventually([&] { return probe->passes.load() > 0; }));
  EXPECT_TRUE(device->deviceVirtualStartReadingOfData());
  EXPECT_EQ(application.texts(test::kCrateLogAction), std::vector<std::string>{"Monitoring starts."});

  EXPECT_FALSE(device->deviceVirtualCheckCanBeRemoved());
  EXPECT_TRUE(device->deviceVirtualCheckCanBeRemoved());
  // The stop was seen by the loop: the thread was joined, not cancelled.
  EXPECT_EQ(device->getThreadState(), oxThread::thread_joined);
  EXPECT_TRUE(device->checkStopRequested());
  EXPECT_EQ(device->mCallBack, nullptr);
  EXPECT_EQ(device->mCurveData, nullptr);
}

INSTANTIATE_TEST_SUITE_P(AllTransports, cReadingThreadLifecycleWallClockTest,
                         ::testing::ValuesIn(kPortDevices),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(cReadingThreadWallClockTest, DestroyingARunningDeviceLetsItsThreadLogOutAndEnd) {
  for (const cDeviceKind& kind : kPortDevices) {
    SCOPED_TRACE(kind.name);
    auto probe = std::make_shared<cStepProbe>();
    {
      std::unique_ptr<cReadingThreadDevice> device = kind.make(probe);
      device->deviceVirtualStartReadingOfData();
      ASSERT_TRUE(eventually([&] { return probe->passes.load() > 0; }));
    }
    // Only a thread that ended by itself runs the log-out.
    if (std::string(kind.name) != "networkCan") {
      EXPECT_EQ(probe->logOuts.load(), 1u);
    }
  }
}

TEST(cReadingThreadWallClockTest, AStepDeafToTheStopIsCancelledAtTheJoinLimit) {
  auto probe = std::make_shared<cStepProbe>();
  probe->blockingMs = 5000;
  cCountingLoggingCanBus<cSerialCanBusDevice> device(probe);
  device.deviceVirtualStartReadingOfData();
  ASSERT_TRUE(eventually([&] { return probe->passes.load() > 0; }));
  EXPECT_FALSE(device.deviceVirtualCheckCanBeRemoved());
  EXPECT_EQ(device.getThreadState(), oxThread::thread_cancelled);
  EXPECT_EQ(probe->logOuts.load(), 0u);
  EXPECT_TRUE(device.deviceVirtualCheckCanBeRemoved());
}

TEST(cReadingThreadWallClockTest, AClosedPortIsRetriedWithAPauseNotInATightLoop) {
  for (const cDeviceKind& kind : kPortDevices) {
    SCOPED_TRACE(kind.name);
    auto probe = std::make_shared<cStepProbe>();
    std::unique_ptr<cReadingThreadDevice> device = kind.make(probe);
    device->deviceVirtualStartReadingOfData();
    std::this_thread::sleep_for(150ms);
    device->deviceVirtualCheckCanBeRemoved();
    // A loop without a pause makes many thousands of passes in that time.
    EXPECT_GE(probe->passes.load(), 1u);
    EXPECT_LT(probe->passes.load(), 100u);
  }
}

}  // namespace
}  // namespace ox3
