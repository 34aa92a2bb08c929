#include "devices/transports/cSerialBusInterface.h"

#include <termios.h>

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

#include "tests/devices/cPtyPairTestSupport.h"
#include "tests/devices/cReadingThreadTestSupport.h"

namespace ox3 {
namespace {

using test::eventually;

// An SCPI module at the far end: echoes each line and answers "OK".
std::string echoAndAnswer(const std::string& line) { return line + "\nOK\r\n"; }

// A module device's read step in small: reopen a closed line, ask, read
// the echo and the answer.
class cQueryingSerialBusInterface : public cSerialBusInterface {
 public:
  ~cQueryingSerialBusInterface() override { stopAndEndReadingThread(); }
  bool serialDeviceVirtualReadData(unsigned&, unsigned&) override {
    if (!mSerialPort.checkSerialPortIsOpen() && !openSerialBus()) return false;
    if (!mSerialPort.writeCmd("*IDN?\r\n")) return false;
    cOxString answer;
    if (mSerialPort.readSerialImpl(answer, 2)) {
      const std::lock_guard<std::mutex> lock(answersMutex);
      answers.push_back(answer);
    }
    return false;
  }
  void serialDeviceVirtualLogOut() override { ++logOuts; }
  size_t answerCount() {
    const std::lock_guard<std::mutex> lock(answersMutex);
    return answers.size();
  }

  std::atomic<unsigned> logOuts{0};
  std::mutex answersMutex;
  std::vector<std::string> answers;
};

class cSerialBusInterfaceTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(pty.ok()); }
  test::cPtyPair pty;
};

TEST_F(cSerialBusInterfaceTest, OpensTheLineAt9600BaudAndClosesIt) {
  cSerialBusInterface device;
  ASSERT_TRUE(device.openSerialBus(pty.slaveName, zel::interface_zav));
  EXPECT_TRUE(device.mSerialPort.checkSerialPortIsOpen());
  EXPECT_EQ(device.mPortName, pty.slaveName);
  termios settings{};
  ASSERT_EQ(::tcgetattr(pty.slaveFd, &settings), 0);
  EXPECT_EQ(::cfgetospeed(&settings), static_cast<speed_t>(B9600));
  EXPECT_TRUE(device.closeSerialBus());
  EXPECT_FALSE(device.mSerialPort.checkSerialPortIsOpen());

  ASSERT_TRUE(device.openSerialBus());
  EXPECT_TRUE(device.closeSerialBus());

  cSerialBusInterface missing;
  EXPECT_FALSE(missing.openSerialBus("/nonexistent/ttyS9", zel::interface_zav));
  EXPECT_EQ(missing.mPortName, "/nonexistent/ttyS9");
  EXPECT_FALSE(missing.mSerialPort.checkSerialPortIsOpen());
}

TEST_F(cSerialBusInterfaceTest, ACopyTakesTheSettingsButNotTheOpenLine) {
  cSerialBusInterface device;
  ASSERT_TRUE(device.openSerialBus(pty.slaveName, zel::interface_zav));
  device.mQueryFailureCount = 4;
  cSerialBusInterface copy(device);
  EXPECT_FALSE(copy.mSerialPort.checkSerialPortIsOpen());
  EXPECT_EQ(copy.mPortName, pty.slaveName);
  EXPECT_EQ(copy.mQueryFailureCount, 4u);
  EXPECT_TRUE(device.mSerialPort.checkSerialPortIsOpen());
  device.closeSerialBus();
}

// --- tests that wait on the wall clock ---

// The reading thread has to end within its join limit.
class cSerialBusInterfaceWallClockTest : public cSerialBusInterfaceTest {};

TEST_F(cSerialBusInterfaceWallClockTest, ReadingThreadQueriesThenLogsOutAndClosesTheLine) {
  const test::cPtyFarEnd module(pty, '\n', echoAndAnswer);
  cQueryingSerialBusInterface device;
  device.mPortName = pty.slaveName;
  device.deviceVirtualStartReadingOfData();
  ASSERT_TRUE(eventually([&] { return device.answerCount() >= 2; }));
  {
    const std::lock_guard<std::mutex> lock(device.answersMutex);
    EXPECT_EQ(device.answers[0], "*IDN?\r\nOK\r\n");
  }
  EXPECT_FALSE(device.deviceVirtualCheckCanBeRemoved());
  EXPECT_EQ(device.getThreadState(), oxThread::thread_joined);
  EXPECT_EQ(device.logOuts.load(), 1u);
  EXPECT_FALSE(device.mSerialPort.checkSerialPortIsOpen());
}

}  // namespace
}  // namespace ox3
