#include "devices/transports/cSerialCanBusDevice.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <vector>

#include "tests/devices/cPtyPairTestSupport.h"
#include "tests/devices/cReadingThreadTestSupport.h"
#include "tests/devices/cSerialCanAdapterTestSupport.h"

namespace ox3 {
namespace {

using namespace std::chrono_literals;
using test::eventually;

// The adapter at the far end of the line accepts its open sequence.
const test::cSerialCanAdapterEnd::Answers kOpenAnswers = {
    {"C", "\r"}, {"V", "V1013\r"}, {"N", "NA123\r"}, {"S4", "\r"},
    {"S5", "\r"}, {"Z0", "\r"},    {"O", "\r"}};

// A module device's read step in small: reopen a closed bus, read frames.
class cSerialFrameReader : public cSerialCanBusDevice {
 public:
  ~cSerialFrameReader() override { stopAndEndReadingThread(); }
  bool canDeviceVirtualReadData(unsigned&, unsigned&) override {
    if (!checkCanBusIsOpen() && !openCanBus()) return false;
    std::vector<cCanFrame> read;
    if (readCanBus(read)) {
      const std::lock_guard<std::mutex> lock(framesMutex);
      frames.insert(frames.end(), read.begin(), read.end());
    }
    ++reads;
    return false;
  }
  void canDeviceVirtualLogOut() override { ++logOuts; }

  std::vector<cCanFrame> received() {
    const std::lock_guard<std::mutex> lock(framesMutex);
    return frames;
  }

  std::atomic<unsigned> logOuts{0};
  std::atomic<unsigned> reads{0};  // passes that read an open bus
  std::mutex framesMutex;
  std::vector<cCanFrame> frames;
};

class cSerialCanBusDeviceTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(pty.ok()); }
  bool closeSent() {
    const std::vector<std::string> sent = adapter.commands();
    return !sent.empty() && sent.back() == "C";
  }

  test::cPtyPair pty;
  test::cSerialCanAdapterEnd adapter{pty, kOpenAnswers};
};

TEST_F(cSerialCanBusDeviceTest, OpensAtTheBitRateOfTheKindAndKeepsItsOwnKind) {
  const std::pair<zel::device_interface_type, const char*> cases[] = {
      {zel::interface_serial_can_125k, "S4"}, {zel::interface_serial_can_dudi_250k, "S5"}};
  for (const auto& [kind, rateCommand] : cases) {
    SCOPED_TRACE(rateCommand);
    cSerialCanBusDevice device;
    const size_t before = adapter.commands().size();
    ASSERT_TRUE(device.openCanBus(pty.slaveName, kind));
    EXPECT_TRUE(device.checkCanBusIsOpen());
    EXPECT_EQ(device.mPortName, pty.slaveName);
    EXPECT_EQ(device.mInterfaceType, zel::interface_not_identified);
    ASSERT_TRUE(eventually([&] { return adapter.commands().size() >= before + 6; }));
    EXPECT_EQ(adapter.commands()[before + 3], rateCommand);
    EXPECT_TRUE(device.closeCanBus());
    EXPECT_FALSE(device.checkCanBusIsOpen());
    ASSERT_TRUE(eventually([&] { return closeSent(); }));
  }

  cSerialCanBusDevice missing;
  EXPECT_FALSE(missing.openCanBus("/nonexistent/ttyCAN", zel::interface_serial_can_250k));
  EXPECT_EQ(missing.mPortName, "/nonexistent/ttyCAN");
}

TEST_F(cSerialCanBusDeviceTest, ACopyTakesTheSettingsButNotTheOpenLine) {
  cSerialCanBusDevice device;
  ASSERT_TRUE(device.openCanBus(pty.slaveName, zel::interface_serial_can_250k));
  device.mInterfaceType = zel::interface_serial_can_dudi_250k;
  cSerialCanBusDevice copy(device);
  EXPECT_FALSE(copy.checkCanBusIsOpen());
  EXPECT_EQ(copy.mPortName, pty.slaveName);
  EXPECT_EQ(copy.mInterfaceType, zel::interface_serial_can_dudi_250k);
  EXPECT_EQ(copy.getThreadState(), oxThread::thread_new);
  EXPECT_TRUE(device.checkCanBusIsOpen());
  device.closeCanBus();
}

// --- tests that wait on the wall clock ---

// The reading thread has to end within its join limit.
class cSerialCanBusDeviceWallClockTest : public cSerialCanBusDeviceTest {};

TEST_F(cSerialCanBusDeviceWallClockTest, ReadingThreadReadsFramesThenLogsOutAndClosesTheAdapter) {
  cSerialFrameReader device;
  device.mPortName = pty.slaveName;
  device.mInterfaceType = zel::interface_serial_can_dudi_250k;
  device.deviceVirtualStartReadingOfData();
  // Frames sent while the adapter is still being opened would be taken for its replies.
  ASSERT_TRUE(eventually([&] { return device.reads.load() > 0; }));
  pty.send("t12321122\rt7FF0\r");
  ASSERT_TRUE(eventually([&] { return device.received().size() >= 2; }));
  const std::vector<cCanFrame> frames = device.received();
  EXPECT_EQ(frames[0].identifier, 0x123u);
  ASSERT_EQ(frames[0].length, 2u);
  EXPECT_EQ(frames[0].data[0], 0x11);
  EXPECT_EQ(frames[0].data[1], 0x22);
  EXPECT_EQ(frames[1].identifier, 0x7FFu);
  EXPECT_EQ(frames[1].length, 0u);

  EXPECT_FALSE(device.deviceVirtualCheckCanBeRemoved());
  EXPECT_EQ(device.getThreadState(), oxThread::thread_joined);
  EXPECT_EQ(device.logOuts.load(), 1u);
  EXPECT_FALSE(device.checkCanBusIsOpen());
  EXPECT_TRUE(eventually([&] { return closeSent(); }));
}

TEST_F(cSerialCanBusDeviceWallClockTest, ClosingARunningDeviceEndsItsThreadBeforeTheAdapterCloses) {
  cSerialFrameReader device;
  device.mPortName = pty.slaveName;
  device.deviceVirtualStartReadingOfData();
  ASSERT_TRUE(eventually([&] { return device.checkCanBusIsOpen(); }));
  device.deviceVirtualCloseConnection();
  EXPECT_EQ(device.getThreadState(), oxThread::thread_joined);
  EXPECT_EQ(device.logOuts.load(), 1u);
  EXPECT_FALSE(device.checkCanBusIsOpen());
  EXPECT_TRUE(device.deviceVirtualCheckCanBeRemoved());
}

}  // namespace
}  // namespace ox3
