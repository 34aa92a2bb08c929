/*
 * Drives a serial CAN bus device over a pseudo-terminal whose far end is played by a small adapter
 * thread. The device's commands reach the adapter, which logs them and answers from a fixed table,
 * while the tests write frame records straight to the line. Because adapter, reading thread and
 * test run concurrently, the tests poll for a logged command or a counter before they check what
 * depends on it.
 */
#include "devices/cSerialCanBusDevice.h"

#include <poll.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "tests/devices/cPtyPairTestSupport.h"
#include "tests/devices/cReadingThreadTestSupport.h"

namespace ox3 {
namespace {

using namespace std::chrono_literals;
using test::eventually;

// The adapter at the far end of the line: accepts its open sequence and
// records every command (without its CR).
class cAdapter {
 public:
  explicit cAdapter(const test::cPtyPair& line) : pty(line), worker([this] { run(); }) {}
  ~cAdapter() {
    stop = true;
    worker.join();
  }
  std::vector<std::string> commands() {
    const std::lock_guard<std::mutex> lock(mutex);
    return received;
  }

 private:
  void run() {
    // A command missing from this table is still logged but gets no reply.
    const std::map<std::string, std::string> answers = {
        {"C", "\r"}, {"V", "V1013\r"}, {"N", "NA123\r"}, {"S4", "\r"},
        {"S5", "\r"}, {"Z0", "\r"},    {"O", "\r"}};
    std::string pending;
    while (!stop) {
      pollfd watched{pty.masterFd, POLLIN, 0};
      if (::poll(&watched, 1, 5) <= 0) continue;
      char buffer[256];
      const ssize_t n = ::read(pty.masterFd, buffer, sizeof buffer);
      if (n <= 0) continue;
      pending.append(buffer, static_cast<size_t>(n));
      // One read may bring several commands or only part of one. From "C\rV\rS" this takes C and V
      // and leaves S pending until its CR arrives.
      for (size_t end; (end = pending.find('\r')) != std::string::npos;) {
        const std::string command = pending.substr(0, end);
        pending.erase(0, end + 1);
        {
          // Logged before the reply goes out, so a device that has seen a reply can rely on its
          // command being in the log. The lock is released before the write.
          const std::lock_guard<std::mutex> lock(mutex);
          received.push_back(command);
        }
        const auto found = answers.find(command);
        if (found != answers.end()) pty.send(found->second);
      }
    }
  }

  const test::cPtyPair& pty;
  std::mutex mutex;
  std::vector<std::string> received;
  std::atomic<bool> stop{false};
  // Declared last so that the thread starts only after the mutex, the log and the stop flag it
  // uses exist.
  std::thread worker;
};

// A module device's read step in small: reopen a closed bus, read frames.
class cFrameReader : public cSerialCanBusDevice {
 public:
  // The reading thread calls the overrides below and fills frames, so it has to end before this
  // class's members are destroyed; a base destructor would run too late.
  ~cFrameReader() override { stopAndEndReadingThread(); }
  bool canDeviceVirtualReadData(unsigned&, unsigned&) override {
    // A failed open returns before the count below, so a non-zero reads proves that a pass got
    // beyond opening.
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
  // Declared after pty, so its thread is joined before the descriptors it polls are closed.
  cAdapter adapter{pty};
};

TEST_F(cSerialCanBusDeviceTest, OpensAtTheBitRateOfTheKindAndKeepsItsOwnKind) {
  const std::pair<zel::device_interface_type, const char*> cases[] = {
      {zel::interface_serial_can_125k, "S4"}, {zel::interface_serial_can_dudi_250k, "S5"}};
  for (const auto& [kind, rateCommand] : cases) {
    SCOPED_TRACE(rateCommand);
    cSerialCanBusDevice device;
    // The log runs on through both cases, so positions count from here: with 7 commands already
    // logged, the rate command is expected at index 10.
    const size_t before = adapter.commands().size();
    ASSERT_TRUE(device.openCanBus(pty.slaveName, kind));
    EXPECT_TRUE(device.checkCanBusIsOpen());
    EXPECT_EQ(device.mPortName, pty.slaveName);
    // The kind passed to openCanBus is used for the opening only and is not stored, unlike the
    // port name.
    EXPECT_EQ(device.mInterfaceType, zel::interface_not_identified);
    ASSERT_TRUE(eventually([&] { return adapter.commands().size() >= before + 6; }));
    EXPECT_EQ(adapter.commands()[before + 3], rateCommand);
    EXPECT_TRUE(device.closeCanBus());
    EXPECT_FALSE(device.checkCanBusIsOpen());
    // Waiting for the closing command keeps it from arriving late and shifting the next round's
    // starting count.
    ASSERT_TRUE(eventually([&] { return closeSent(); }));
  }

  // Even a failed open leaves the requested port name in the device.
  cSerialCanBusDevice missing;
  EXPECT_FALSE(missing.openCanBus("/nonexistent/ttyCAN", zel::interface_serial_can_250k));
  EXPECT_EQ(missing.mPortName, "/nonexistent/ttyCAN");
}

TEST_F(cSerialCanBusDeviceTest, ReadingThreadReadsFramesThenLogsOutAndClosesTheAdapter) {
  cFrameReader device;
  device.mPortName = pty.slaveName;
  device.mInterfaceType = zel::interface_serial_can_dudi_250k;
  device.deviceVirtualStartReadingOfData();
  // Frames sent while the adapter is still being opened would be taken for its replies.
  ASSERT_TRUE(eventually([&] { return device.reads.load() > 0; }));
  // Each record is t, three hex digits of identifier, one digit of length, then the data bytes in
  // hex: t12321122 is 0x123 with the two bytes 11 and 22, and t7FF0 is 0x7FF with none.
  pty.send("t12321122\rt7FF0\r");
  ASSERT_TRUE(eventually([&] { return device.received().size() >= 2; }));
  const std::vector<cCanFrame> frames = device.received();
  EXPECT_EQ(frames[0].identifier, 0x123u);
  ASSERT_EQ(frames[0].length, 2u);
  EXPECT_EQ(frames[0].data[0], 0x11);
  EXPECT_EQ(frames[0].data[1], 0x22);
  EXPECT_EQ(frames[1].identifier, 0x7FFu);
  EXPECT_EQ(frames[1].length, 0u);

  // The call that stops the thread still answers false, although the thread is joined when it
  // returns. The next test gets true by asking once the thread has already ended.
  EXPECT_FALSE(device.deviceVirtualCheckCanBeRemoved());
  EXPECT_EQ(device.getThreadState(), oxThread::thread_joined);
  EXPECT_EQ(device.logOuts.load(), 1u);
  EXPECT_FALSE(device.checkCanBusIsOpen());
  EXPECT_TRUE(eventually([&] { return closeSent(); }));
}

TEST_F(cSerialCanBusDeviceTest, ClosingARunningDeviceEndsItsThreadBeforeTheAdapterCloses) {
  cFrameReader device;
  device.mPortName = pty.slaveName;
  device.deviceVirtualStartReadingOfData();
  ASSERT_TRUE(eventually([&] { return device.checkCanBusIsOpen(); }));
  device.deviceVirtualCloseConnection();
  EXPECT_EQ(device.getThreadState(), oxThread::thread_joined);
  // Closing the connection logs out exactly once, as the removal check does in the test above.
  EXPECT_EQ(device.logOuts.load(), 1u);
  EXPECT_FALSE(device.checkCanBusIsOpen());
  EXPECT_TRUE(device.deviceVirtualCheckCanBeRemoved());
}

TEST_F(cSerialCanBusDeviceTest, ACopyTakesTheSettingsButNotTheOpenLine) {
  cSerialCanBusDevice device;
  ASSERT_TRUE(device.openCanBus(pty.slaveName, zel::interface_serial_can_250k));
  // Set to a kind other than the one just opened, so the check below shows that the copy takes
  // this member and not the kind in use on the line.
  device.mInterfaceType = zel::interface_serial_can_dudi_250k;
  cSerialCanBusDevice copy(device);
  EXPECT_FALSE(copy.checkCanBusIsOpen());
  EXPECT_EQ(copy.mPortName, pty.slaveName);
  EXPECT_EQ(copy.mInterfaceType, zel::interface_serial_can_dudi_250k);
  EXPECT_EQ(copy.getThreadState(), oxThread::thread_new);
  // Copying must leave the original's line open.
  EXPECT_TRUE(device.checkCanBusIsOpen());
  device.closeCanBus();
}

}  // namespace
}  // namespace ox3
