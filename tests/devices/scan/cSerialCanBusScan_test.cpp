/*
 * Drives the serial CAN scan over pseudo-terminals with simulated adapters and checks which bit
 * rates it tries, what it finds and which notices it sends. The scan opens the slave end of a pty
 * by name, while the test side answers at the master end, either directly or through a relay
 * thread that filters by rate. Results and notices are compared once the scan has completed or has
 * been ended. The last test ends a scan during a wait and checks that the probe sends no further
 * set-up command.
 */
#include "devices/scan/cSerialCanBusScan.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <unistd.h>

#include "devices/model/cZelMainData.h"
#include "tests/devices/cReadingThreadTestSupport.h"
#include "tests/devices/cSerialCanAdapterTestSupport.h"
#include "tests/devices/dudi/dudiTestSupport.h"

namespace ox3 {
namespace {

using test::cRecordingCallBack;

// Between the scanner's line and a simulated adapter: passes everything,
// but the bus runs at 250 kbit/s only, so its frames are dropped while the
// adapter was last set to another rate. Keeps the rate commands seen.
class cRateGate {
 public:
  // Only references to the two pairs are kept, so both must outlive the gate; the test declares
  // them before it, which destroys them after it.
  cRateGate(const test::cPtyPair& scannerSide, const test::cPtyPair& adapterSide)
      : scanner_(scannerSide), adapter_(adapterSide), worker_([this] { run(); }) {}
  // The worker sees the flag at its next turn, after a poll of 5 ms at most. Without the join,
  // destroying a running std::thread would terminate the program.
  ~cRateGate() {
    stop_ = true;
    worker_.join();
  }
  cRateGate(const cRateGate&) = delete;
  cRateGate& operator=(const cRateGate&) = delete;

  // Returns a copy made under the lock, since the worker may append while the test reads.
  std::vector<std::string> rates() {
    const std::lock_guard<std::mutex> lock(mutex_);
    return rates_;
  }

 private:
  // Cuts the first complete record, with its '\r', off the front of pending. From "S4\rO" it
  // returns "S4\r" and leaves "O" for the next read to complete. An empty result can only mean
  // that no record is complete, as a record holds at least its '\r'.
  static std::string takeRecord(std::string& pending) {
    const size_t end = pending.find('\r');
    if (end == std::string::npos) return std::string();
    std::string record = pending.substr(0, end + 1);
    pending.erase(0, end + 1);
    return record;
  }
  void run() {
    std::string up;
    std::string down;
    std::string rate;
    while (!stop_) {
      // The gate stands in for the adapter at the scanner's master end, and for the program using
      // the port at the adapter's slave end.
      pollfd watched[2] = {{scanner_.masterFd, POLLIN, 0}, {adapter_.slaveFd, POLLIN, 0}};
      // The short timeout lets the loop look at stop_ even when both lines are idle.
      if (::poll(watched, 2, 5) <= 0) continue;
      char buffer[512];
      if (watched[0].revents & POLLIN) {
        const ssize_t n = ::read(scanner_.masterFd, buffer, sizeof buffer);
        if (n > 0) up.append(buffer, static_cast<size_t>(n));
      }
      if (watched[1].revents & POLLIN) {
        const ssize_t n = ::read(adapter_.slaveFd, buffer, sizeof buffer);
        if (n > 0) down.append(buffer, static_cast<size_t>(n));
      }
      // Commands are handled before the adapter's records, so a rate change read in this turn
      // already applies to the frames judged below.
      for (std::string record = takeRecord(up); !record.empty(); record = takeRecord(up)) {
        // A rate command is three characters long with its '\r': "S4\r" is kept as "S4".
        if (record.size() == 3 && record[0] == 'S') {
          rate = record.substr(0, 2);
          // Only rates_ is shared with the test's thread; rate stays local to the worker and needs
          // no lock.
          const std::lock_guard<std::mutex> lock(mutex_);
          rates_.push_back(rate);
        }
        (void)!::write(adapter_.slaveFd, record.data(), record.size());
      }
      for (std::string record = takeRecord(down); !record.empty(); record = takeRecord(down)) {
        // Command replies pass at any rate. Before the first rate command rate is empty, so frames
        // are dropped then too.
        if (record[0] == 't' && rate != "S5") continue;
        scanner_.send(record);
      }
    }
  }

  const test::cPtyPair& scanner_;
  const test::cPtyPair& adapter_;
  std::mutex mutex_;
  std::vector<std::string> rates_;
  std::atomic<bool> stop_{false};
  // Must stay the last member: members are initialised in this order, and the thread uses the
  // mutex, the list and the stop flag as soon as it starts.
  std::thread worker_;
};

// The limit is generous because a rate without modules costs a whole listening stage before the
// next one is tried.
bool finished(cSerialCanBusScan& scan) {
  return test::eventually([&] { return scan.getFlagCompleted(); }, std::chrono::seconds(30));
}

TEST(cSerialCanBusScanWallClockTest, ModuleAt125kbps) {
  test::cPtyPair line;
  test::cSimulatedSerialAdapter adapter(line, 7);
  cRecordingCallBack callBack;
  cSerialCanBusScan scan(callBack);
  ASSERT_TRUE(scan.scan(line.slaveName));
  ASSERT_TRUE(finished(scan));
  std::vector<cQuarnDudiDevice<cSerialCanBusDevice>> found;
  scan.getSucceeded(found);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].mInterfaceType, zel::interface_serial_can_dudi_125k);
  EXPECT_EQ(found[0].mPortName, line.slaveName);
  EXPECT_TRUE(found[0].lockAndGetFlagFoundByScan());
  EXPECT_EQ(found[0].modules().size(), 1u);
  const std::vector<std::string> commands = adapter.commands();
  // A module found at the first rate ends the probing of the port.
  EXPECT_EQ(std::count(commands.begin(), commands.end(), "S4"), 1);
  EXPECT_EQ(std::count(commands.begin(), commands.end(), "S5"), 0) << "no second try";
  EXPECT_EQ(callBack.texts(16),
            (std::vector<std::string>{"Starting serial port scan.",
                                      "Scanning serial port " + line.slaveName + " (1/1)"}));
  EXPECT_EQ(callBack.all().back().type, 239u);

  cZelMainData registry;
  cDevice* device = registry.appendFoundDevice(found[0]);
  ASSERT_NE(device, nullptr);
  EXPECT_EQ(device->mInterfaceType, zel::interface_serial_can_dudi_125k);
  EXPECT_TRUE(device->lockAndGetFlagFoundByScan());
}

TEST(cSerialCanBusScanWallClockTest, ModuleOnlyAt250kbps) {
  test::cPtyPair line;
  test::cPtyPair adapterLine;
  test::cSimulatedSerialAdapter adapter(adapterLine, 3);
  cRateGate gate(line, adapterLine);
  cRecordingCallBack callBack;
  cSerialCanBusScan scan(callBack);
  ASSERT_TRUE(scan.scan(line.slaveName));
  ASSERT_TRUE(finished(scan));
  std::vector<cQuarnDudiDevice<cSerialCanBusDevice>> found;
  scan.getSucceeded(found);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].mInterfaceType, zel::interface_serial_can_dudi_250k);
  // The adapter answers the set-up at S4 as well, but the gate holds back its frames, so the scan
  // has to move on to S5.
  EXPECT_EQ(gate.rates(), (std::vector<std::string>{"S4", "S5"}));
}

TEST(cSerialCanBusScanTest, PortsInUseAndMissingTreeScanNothing) {
  cRecordingCallBack callBack;
  cSerialCanBusScan scan(callBack);
  // With no such directory, the scan() without a port below has no candidates to try.
  scan.portCandidates.ttyClassRoot = "/nonexistent/tty/";
  scan.portsAlreadyInUse = {"/dev/ttyUSB9"};
  // A port named outright is skipped too when it is listed as in use.
  ASSERT_TRUE(scan.scan("/dev/ttyUSB9"));
  ASSERT_TRUE(finished(scan));
  ASSERT_TRUE(scan.scan());
  ASSERT_TRUE(finished(scan));
  scan.createListOfAvailableSerialPorts();
  // The old entry shows that the call replaces the list, and that an empty list still counts as
  // success.
  std::vector<std::string> ports{"stale"};
  EXPECT_TRUE(scan.getAvailableSerialPorts(ports));
  EXPECT_TRUE(ports.empty());
  std::vector<unsigned> types;
  for (const cZelAction& action : callBack.all()) types.push_back(action.type);
  // Each scan sends its starting text and its end notice, with no "Scanning serial port" text
  // between them; 240 comes from listing the ports.
  EXPECT_EQ(types, (std::vector<unsigned>{16, 239, 16, 239, 240}));
}

}  // namespace
}  // namespace ox3

namespace ox3 {
namespace {

// The adapter's answers to every set-up command; none of the bus's frames.
const test::cSerialCanAdapterEnd::Answers kQuietBus = {
    {"C", "\r"}, {"V", "V1013\r"}, {"N", "NA123\r"}, {"S4", "\r"}, {"S5", "\r"}, {"Z0", "\r"}, {"O", "\r"}};

// A probe waits on the adapter for each set-up reply (an adapter that does
// not answer) and then listens two seconds for modules (a bus without
// any). A scan ended in the middle of either stops the probe: the thread
// ends by itself, also within the destructor's 100 ms, with its end
// notice, and the probe sets up nothing more (no next command, no other
// rate).
TEST(cSerialCanBusScanWallClockTest, EndedInTheMiddleOfAQueryTheScanThreadEndsByItself) {
  const struct {
    const char* name;
    test::cSerialCanAdapterEnd::Answers answers;
    const char* waitingAfter;  // the command whose wait the end falls into
  } cases[] = {{"silent adapter", {}, "V"}, {"silent bus", kQuietBus, "O"}};
  for (const auto& c : cases) {
    for (const bool destroyed : {true, false}) {
      SCOPED_TRACE(std::string(c.name) + (destroyed ? ", destroyed" : ", ended"));
      test::cPtyPair line;
      test::cSerialCanAdapterEnd adapter(line, c.answers);
      const auto waiting = [&] {
        return test::eventually([&] {
          const test::cSerialCanAdapterEnd::Commands commands = adapter.commands();
          return std::find(commands.begin(), commands.end(), c.waitingAfter) != commands.end();
        }, std::chrono::seconds(30));
      };
      cRecordingCallBack callBack;
      {
        // The inner block destroys the scan before the notices are read; callBack is declared
        // outside it and so outlives the thread that reports to it.
        cSerialCanBusScan scan(callBack);
        ASSERT_TRUE(scan.scan(line.slaveName));
        ASSERT_TRUE(waiting());
        if (!destroyed) {
          // In the other case this call is left out, and the destructor alone has to end the
          // thread.
          scan.endScan(cSerialCanBusScan::kEndLimitMs);
          EXPECT_EQ(scan.getThreadState(), oxThread::thread_joined) << "not cancelled";
          EXPECT_TRUE(scan.getFlagCompleted());
          std::vector<cQuarnDudiDevice<cSerialCanBusDevice>> found;
          scan.getSucceeded(found);
          EXPECT_TRUE(found.empty());
        }
      }
      const std::vector<unsigned> types = callBack.types();
      EXPECT_EQ(std::count(types.begin(), types.end(), 239u), 1) << "the thread was cancelled";
      test::cSerialCanAdapterEnd::Commands commands = adapter.takeCommands();
      const auto at = std::find(commands.begin(), commands.end(), c.waitingAfter);
      // The search below starts at the element after this one, which would be past the end if the
      // command were missing.
      ASSERT_NE(at, commands.end());
      // The frames the listening stage began with, and the close.
      const bool wentOn = std::any_of(at + 1, commands.end(), [](const std::string& command) {
        return command != "C" && command.rfind('t', 0) != 0;
      });
      // After "V", for example, an "N" or "S4" would count as going on; after "O", an "S5" would.
      EXPECT_FALSE(wentOn) << "the stopped probe went on: " << testing::PrintToString(commands);
    }
  }
}

}  // namespace
}  // namespace ox3
