#include "devices/scan/cSerialScan.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <condition_variable>
#include <filesystem>
#include <list>
#include <mutex>

#include "devices/model/cZelMainData.h"
#include "devices/scpi/quarnScpiDevices.h"
#include "devices/serial/cQuarnDizDevice.h"
#include "devices/serial/cQuarnZozSerialDevice.h"
#include "tests/devices/cPtyPairTestSupport.h"
#include "tests/devices/cReadingThreadTestSupport.h"
#include "tests/devices/scan/cTtyTreeTestSupport.h"
#include "tests/devices/serial/cSimulatedSerialModuleTestSupport.h"
#include "tests/support/oxTestTempDirectory.h"

namespace ox3 {
namespace {

using test::cRecordingCallBack;
namespace fs = std::filesystem;

// An owner whose queue hand-over happens to change errno, as logging does.
class cErrnoChangingCallBack : public cRecordingCallBack {
 public:
  void zelVirtualCallBackFromThread(unsigned int id, cZelAction& action) override {
    cRecordingCallBack::zelVirtualCallBackFromThread(id, action);
    errno = EACCES;
  }
};

// A ZOZ module behind a pty.
struct cZozLine {
  cZozLine() { module.createAgent(zel::zel_agent_device_zoz); }
  cZelCurveData curves;
  cQuarnZozSerialDevice module{curves};
  test::cPtyPair pty;
  test::cSimulatedSerialModule far{pty, module, test::cSimulatedSerialModule::Framing::plainEcho};
};

bool finished(cSerialScan& scan) {
  return test::eventually([&] { return scan.getFlagCompleted(); }, std::chrono::seconds(30));
}

// The scan keeps the modules it can talk to: the ZUZ, ZOZ and DIZ kinds, the
// ZUZ variant and the mirrored kinds, the DO51R and the integer-voltage ZOZ.
TEST(cSerialScanTest, AcceptsTheSerialModuleKinds) {
  for (unsigned kind : {19u, 20u, 21u, 22u, 23u, 40u, 41u, 42u, 43u, 44u, 45u, 151u, 500u})
    EXPECT_TRUE(cSerialScan::checkIsAcceptedKind(kind)) << kind;
  for (unsigned kind : {10u, 18u, 24u, 28u, 39u, 46u, 47u, 101u, 150u, 152u, 499u, 501u})
    EXPECT_FALSE(cSerialScan::checkIsAcceptedKind(kind)) << kind;
}

TEST(cSerialScanTest, ListingAndCandidatesFromTheTtyTree) {
  test::cTtyTree tree;
  ASSERT_TRUE(tree.ok());
  tree.addEntry("ttyUSB0", "ftdi_sio");
  tree.addEntry("ttyACM0", "cdc_acm");
  tree.addEntry("ttyS0", "serial8250");  // no device file: no UART answers
  tree.addEntry("tty1", "");
  cRecordingCallBack callBack;
  cSerialScan scan(callBack);
  const std::string dev = (tree.root() / "dev").string() + "/";  // no device files
  tree.pointAt(scan.portCandidates, dev);
  scan.portsAlreadyInUse = {dev + "ttyACM0"};
  scan.createListOfAvailableSerialPorts();
  std::vector<std::string> ports;
  EXPECT_TRUE(scan.getAvailableSerialPorts(ports));
  EXPECT_EQ(ports, std::vector<std::string>{dev + "ttyUSB0"});
  EXPECT_EQ(callBack.types(), std::vector<unsigned>{240});

  std::list<std::string> candidates{"kept"};
  scan.getCandidates(candidates);
  candidates.sort();
  EXPECT_EQ(candidates, (std::list<std::string>{dev + "ttyACM0", dev + "ttyS0", dev + "ttyUSB0", "kept"}))
      << "every entry with a driver, 8250 ports too";

  scan.portCandidates.ttyClassRoot = (tree.root() / "missing").string() + "/";
  scan.createListOfAvailableSerialPorts();
  EXPECT_TRUE(scan.getAvailableSerialPorts(ports));
  EXPECT_TRUE(ports.empty());
  ASSERT_TRUE(scan.scan());
  ASSERT_TRUE(finished(scan));
  EXPECT_EQ(callBack.types(), (std::vector<unsigned>{240, 240, 16, 239}));
}

TEST(cSerialScanTest, ErrorText) {
  EXPECT_EQ(cSerialScan::getErrorMessageAndCode(ENOENT), "2 - No such file or directory");
  errno = EACCES;
  cRecordingCallBack callBack;
  cSerialScan scan(callBack);
  EXPECT_EQ(scan.getErrorMessageAndCode(), "13 - Permission denied");
}

// Three candidates, the second of which cannot be opened: it costs two
// messages that name its own error, not whatever the hand-over left.
TEST(cSerialScanWallClockTest, ScansEveryCandidateAndReportsPortsThatDoNotOpen) {
  cZozLine first;
  cZozLine third;
  ASSERT_TRUE(first.pty.ok() && third.pty.ok());
  const fs::path firstPath(first.pty.slaveName);
  const fs::path thirdPath(third.pty.slaveName);
  ASSERT_EQ(firstPath.parent_path(), thirdPath.parent_path());
  test::cTtyTree tree;
  tree.addEntry(firstPath.filename().string(), "pty");
  tree.addEntry("missing77", "pty");
  tree.addEntry(thirdPath.filename().string(), "pty");
  cErrnoChangingCallBack callBack;
  cSerialScan scan(callBack);
  tree.pointAt(scan.portCandidates, firstPath.parent_path().string() + "/");
  scan.curveData.lockAndSetFlagOptionScpiIsAvailable(false);
  scan.expectedInterfaceType = zel::interface_serial_port;
  std::list<std::string> order;
  scan.getCandidates(order);
  ASSERT_EQ(order.size(), 3u);

  ASSERT_TRUE(scan.scan());
  ASSERT_TRUE(finished(scan));
  const std::vector<cZelAction> actions = callBack.all();
  size_t at = 0;
  ASSERT_EQ(actions[at].getStringArgument(0), "Starting serial port scan.");
  size_t index = 0;
  for (const std::string& port : order) {
    ++at;
    if (port.find("missing77") != std::string::npos) {
      EXPECT_EQ(actions[at].type, 14u);
      EXPECT_EQ(actions[at].getStringArgument(0), "Failed to open serial port " + port + ".");
      EXPECT_EQ(actions[at].getIntArgument(0), 2);
      ++at;
      EXPECT_EQ(actions[at].getStringArgument(0), "2 - No such file or directory");
      EXPECT_EQ(actions[at].getIntArgument(0), 4);
    } else {
      EXPECT_EQ(actions[at].getStringArgument(0),
                "Scanning serial port " + port + " (" + std::to_string(index + 1) + "/3)");
      EXPECT_EQ(actions[at].getIntArgument(0), static_cast<long long>(index * 100 / 3));
      while (at + 1 < actions.size() && actions[at].type != 238) ++at;  // the probe's own lines
      EXPECT_EQ(actions[at].type, 238u);
    }
    ++index;
  }
  EXPECT_EQ(actions.back().type, 239u);

  std::vector<cSerialDevice> found;
  scan.getSucceeded(found);
  ASSERT_EQ(found.size(), 2u);
  for (const cSerialDevice& device : found) {
    EXPECT_EQ(device.mInterfaceType, zel::interface_zoz);
    EXPECT_EQ(device.moduleName, "quarn ZOZ");
    EXPECT_TRUE(device.mFlagFoundByScan);
    EXPECT_FALSE(device.checkPortIsOpen());
  }
  std::set<std::string> names{found[0].mPortName, found[1].mPortName};
  EXPECT_EQ(names, (std::set<std::string>{first.pty.slaveName, third.pty.slaveName}));

  // The registry connects a ZOZ device with the module's identity and the flag.
  cZelMainData registry;
  cDevice* device = registry.appendFoundDevice(found[0]);
  ASSERT_NE(device, nullptr);
  auto* serial = dynamic_cast<cSerialDevice*>(device);
  ASSERT_NE(serial, nullptr);
  EXPECT_EQ(serial->serialNumber, "484377");
  EXPECT_TRUE(serial->lockAndGetFlagFoundByScan());
  // The found entry is no connection in the making, also once a copy of it
  // is connected: it says it was identified.
  cDeviceProperty crate(deviceProperty::type_crate);
  ASSERT_TRUE(serial->deviceVirtualUpdateData(crate));
  EXPECT_EQ(crate.status, deviceProperty::status_identified);
  cDataTreeOptions options;
  options.toolTipStatus = true;
  EXPECT_NE(serial->generateCrateToolTip(crate, options).find("Status: Identified"), std::string::npos);
}

// Descriptor 0 is a port like any other.
TEST(cSerialScanWallClockTest, PortOpenedAsDescriptorZeroIsProbed) {
  cZozLine line;
  ASSERT_TRUE(line.pty.ok());
  cRecordingCallBack callBack;
  cSerialScan scan(callBack);
  scan.curveData.lockAndSetFlagOptionScpiIsAvailable(false);
  const int savedInput = ::dup(0);
  ASSERT_GE(savedInput, 0);
  ::close(0);
  const bool started = scan.scan(line.pty.slaveName);
  const bool ended = finished(scan);
  const bool zeroFree = ::fcntl(0, F_GETFD) < 0;
  ::dup2(savedInput, 0);
  ::close(savedInput);
  ASSERT_TRUE(started && ended);
  EXPECT_TRUE(zeroFree) << "the probe closed the port";
  std::vector<cSerialDevice> found;
  scan.getSucceeded(found);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].mInterfaceType, zel::interface_zoz);
}

TEST(cSerialScanWallClockTest, PortInUseAndInterrupt) {
  cZozLine line;
  cRecordingCallBack callBack;
  cSerialScan scan(callBack);
  scan.curveData.lockAndSetFlagOptionScpiIsAvailable(false);
  scan.portsAlreadyInUse = {line.pty.slaveName};
  ASSERT_TRUE(scan.scan(line.pty.slaveName));
  ASSERT_TRUE(finished(scan));
  EXPECT_EQ(callBack.types(), (std::vector<unsigned>{16, 239}));
  EXPECT_TRUE(line.far.requests().empty());

  // Interrupted during its first candidate, a scan ends after that probe.
  cZozLine other;
  const fs::path first(line.pty.slaveName);
  const fs::path second(other.pty.slaveName);
  test::cTtyTree tree;
  tree.addEntry(first.filename().string(), "pty");
  tree.addEntry(second.filename().string(), "pty");
  tree.pointAt(scan.portCandidates, first.parent_path().string() + "/");
  scan.portsAlreadyInUse.clear();
  cRecordingCallBack interruptedCallBack;
  cSerialScan interrupted(interruptedCallBack);
  tree.pointAt(interrupted.portCandidates, first.parent_path().string() + "/");
  interrupted.curveData.lockAndSetFlagOptionScpiIsAvailable(false);
  ASSERT_TRUE(interrupted.scan());
  interrupted.interrupt();
  ASSERT_TRUE(finished(interrupted));
  EXPECT_TRUE(interrupted.getFlagInterrupted());
  EXPECT_FALSE(interrupted.getFlagRunning());
  std::vector<cSerialDevice> found;
  interrupted.getSucceeded(found);
  EXPECT_EQ(found.size(), 1u);
  const std::vector<unsigned> types = interruptedCallBack.types();
  EXPECT_EQ(std::count(types.begin(), types.end(), 239u), 1);
  EXPECT_EQ(types.back(), 239u);
}

// Ports this program holds, as its connections do: the one the owner put in
// the ports-in-use set is passed over without a line; the one it did not
// (a connection still closing, a probe of its own) is named as this
// program's own, never as another program's. Not a byte reaches either.
TEST(cSerialScanWallClockTest, PortsThisProgramHoldsAreSkippedOrNamedAsItsOwn) {
  cZozLine listed;
  cZozLine unlisted;
  ASSERT_TRUE(listed.pty.ok() && unlisted.pty.ok());
  const int heldListed = cSerialPortDevice::openForExclusiveUse(listed.pty.slaveName);
  const int heldUnlisted = cSerialPortDevice::openForExclusiveUse(unlisted.pty.slaveName);
  ASSERT_GE(heldListed, 0);
  ASSERT_GE(heldUnlisted, 0);
  test::cTtyTree tree;
  tree.addEntry(fs::path(listed.pty.slaveName).filename().string(), "pty");
  tree.addEntry(fs::path(unlisted.pty.slaveName).filename().string(), "pty");
  cRecordingCallBack callBack;
  cSerialScan scan(callBack);
  tree.pointAt(scan.portCandidates, fs::path(listed.pty.slaveName).parent_path().string() + "/");
  scan.curveData.lockAndSetFlagOptionScpiIsAvailable(false);
  scan.expectedInterfaceType = zel::interface_serial_port;
  scan.portsAlreadyInUse = {listed.pty.slaveName};
  ASSERT_TRUE(scan.scan());
  ASSERT_TRUE(finished(scan));
  cSerialPortDevice::releaseExclusiveUse(heldListed);
  cSerialPortDevice::releaseExclusiveUse(heldUnlisted);

  const std::vector<std::string> said = callBack.texts(14);
  EXPECT_EQ(said, (std::vector<std::string>{"Failed to open serial port " + unlisted.pty.slaveName + ".",
                                            unlisted.pty.slaveName + " is in use by this program's own connection to it"}));
  for (const std::string& line : callBack.texts(16))
    EXPECT_EQ(line.find(listed.pty.slaveName), std::string::npos) << line;
  EXPECT_TRUE(listed.far.requests().empty());
  EXPECT_TRUE(unlisted.far.requests().empty());
}

// A port that stays silent, reached by a link whose name is Latin-1 bytes,
// and one that answers every line with bytes no module sends: each is
// named with what came back, the name and the line's bytes as they are
// (only their drawing reads them as text).
TEST(cSerialScanWallClockTest, SaysPerPortWhatCameBack) {
  test::cPtyPair silent;
  test::cPtyPair garbage;
  ASSERT_TRUE(silent.ok() && garbage.ok());
  test::cPtyFarEnd noise(garbage, '\n', [](const std::string& line) {
    return line + "\n\xff\xfe\x80 \xc3(garbage\r\n";
  });
  test::oxTestTempDirectory links("oxscanlink");
  const std::string latin1 = (links / "Pr\xfc" "fstand").string();
  ASSERT_EQ(::symlink(silent.slaveName.c_str(), latin1.c_str()), 0);
  const struct {
    std::string port;
    std::string text;
    bool noise;
  } cases[] = {
      {latin1, "Nothing found: no answer from " + latin1 + ".", false},
      {garbage.slaveName, "Nothing found on " + garbage.slaveName + ": an answer that is no module's: wrong baud rate?",
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.port);
    cRecordingCallBack callBack;
    cSerialScan scan(callBack);
    scan.curveData.lockAndSetFlagOptionScpiIsAvailable(true);
    ASSERT_TRUE(scan.scan(c.port));
    ASSERT_TRUE(finished(scan));
    std::vector<cSerialDevice> found;
    scan.getSucceeded(found);
    EXPECT_TRUE(found.empty());
    bool named = false;
    bool heard = false;
    for (const cZelAction& action : callBack.all()) {
      for (const std::string& text : action.stringArguments)
        heard = heard || text.find("\xff\xfe\x80 \xc3(garbage") != std::string::npos;
      named = named || (action.type == 14u && !action.stringArguments.empty() &&
                        action.getStringArgument(0) == c.text && action.getIntArgument(0) == 4);
    }
    EXPECT_TRUE(named) << c.text;
    EXPECT_EQ(heard, c.noise);
  }
}

// A byte an earlier probe left in the module's input would lead the next
// "*IDN?": the identification ends that line first, so the module still
// hears the question whole and is found.
TEST(cSerialScanWallClockTest, ALeftoverByteDoesNotHideTheNextModule) {
  cZelCurveData moduleCurves;
  cQuarnDizDevice module(moduleCurves);
  module.createAgent(zel::zel_agent_device_diz);
  test::cPtyPair pty;
  ASSERT_TRUE(pty.ok());
  test::cSimulatedSerialModule far(pty, module, test::cSimulatedSerialModule::Framing::echoThenAnswer);
  // What a mirrored probe leaves: its first byte, never ended by a line end.
  ASSERT_EQ(::write(pty.slaveFd, "#", 1), 1);
  // In the module's input, not in the line's queue, where the opening of the
  // port would flush it away.
  ASSERT_TRUE(test::eventually([&] { return far.bytesRead() == 1; }));
  cRecordingCallBack callBack;
  cSerialScan scan(callBack);
  scan.curveData.lockAndSetFlagOptionScpiIsAvailable(true);
  ASSERT_TRUE(scan.scan(pty.slaveName));
  ASSERT_TRUE(finished(scan));
  std::vector<cSerialDevice> found;
  scan.getSucceeded(found);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].mInterfaceType, zel::interface_diz);
  const std::vector<std::string> requests = far.requests();
  ASSERT_GE(requests.size(), 2u);
  EXPECT_EQ(requests[0], "#");
  EXPECT_EQ(requests[1], "*IDN?");
}

// A Quarn module speaking SCPI over the serial line gives the full maker
// name in its "*IDN?" answer, after the echo of the question; the scan
// takes it as the DIZ kind, the serial-line module that speaks SCPI.
TEST(cSerialScanWallClockTest, FindsTheScpiModuleOnASerialLine) {
  cQuarnScpiSerialDevice module;
  {
    cOxScopedLock lock(module.mMutex);
    module.createAgent(zel::zel_agent_device_zud, 0);
  }
  test::cPtyPair pty;
  ASSERT_TRUE(pty.ok());
  test::cPtyFarEnd far(pty, '\n', [&module](const std::string& line) {
    std::string request = line;
    while (!request.empty() && request.back() == '\r') request.pop_back();
    cOxString answer;
    cOxScopedLock lock(module.mMutex);
    module.serialDeviceVirtualHandleAgentRequest(cOxString(request), answer, false);
    return request + "\r\n" + std::string(answer);
  });
  cRecordingCallBack callBack;
  cSerialScan scan(callBack);
  scan.curveData.lockAndSetFlagOptionScpiIsAvailable(true);
  ASSERT_TRUE(scan.scan(pty.slaveName));
  ASSERT_TRUE(finished(scan));
  std::vector<cSerialDevice> found;
  scan.getSucceeded(found);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].mInterfaceType, zel::interface_diz);
  EXPECT_EQ(std::string(found[0].moduleName), "quarn DIZ");
  for (const cZelAction& action : callBack.all()) {
    if (action.type != 14u || action.stringArguments.empty()) continue;
    EXPECT_EQ(action.getStringArgument(0).find("Nothing found"), std::string::npos) << action.getStringArgument(0);
  }
}


// Waits until the probe on the silent line has sent its identity question
// and waits for the answer.
bool probeIsQuerying(const test::cPtyPair& silent) {
  std::string heard;
  return test::eventually(
      [&] {
        heard += silent.receive(std::chrono::milliseconds(20));
        return heard.find("*IDN?") != std::string::npos;
      },
      std::chrono::seconds(30));
}

// A probe of a silent line waits seconds for each answer. Ending the scan
// in the middle of such a query stops the probe, so that the scan thread
// ends by itself within the limit instead of being cancelled inside the
// query: destroyed with its 100 ms, or ended with a limit of its owner's.
TEST(cSerialScanWallClockTest, EndedInTheMiddleOfAQueryTheScanThreadEndsByItself) {
  test::cPtyPair silent;
  ASSERT_TRUE(silent.ok());
  cRecordingCallBack callBack;
  {
    cSerialScan scan(callBack);
    ASSERT_TRUE(scan.scan(silent.slaveName));
    ASSERT_TRUE(probeIsQuerying(silent));
  }
  const std::vector<unsigned> types = callBack.types();
  EXPECT_EQ(std::count(types.begin(), types.end(), 239u), 1);

  cRecordingCallBack endedCallBack;
  cSerialScan ended(endedCallBack);
  ASSERT_TRUE(ended.scan(silent.slaveName));
  ASSERT_TRUE(probeIsQuerying(silent));
  ended.endScan(30000);
  EXPECT_EQ(ended.getThreadState(), oxThread::thread_joined) << "not cancelled";
  EXPECT_TRUE(ended.getFlagCompleted());
  EXPECT_TRUE(ended.getFlagInterrupted());
  std::vector<cSerialDevice> found;
  ended.getSucceeded(found);
  EXPECT_TRUE(found.empty());
  EXPECT_TRUE(endedCallBack.texts(14).empty()) << "the cut probe is no silent line";
  EXPECT_EQ(endedCallBack.types().back(), 239u);
}

// An owner that holds the scan thread at its progress line "Scanning …"
// until released, so that a test acts while the thread stands between
// opening a port and probing it.
class cHoldingCallBack : public cRecordingCallBack {
 public:
  void zelVirtualCallBackFromThread(unsigned int id, cZelAction& action) override {
    if (action.type == 16 && action.getStringArgument(0).rfind("Scanning ", 0) == 0) {
      std::unique_lock<std::mutex> lock(mutex_);
      held_ = true;
      changed_.notify_all();
      changed_.wait(lock, [this] { return released_; });
    }
    cRecordingCallBack::zelVirtualCallBackFromThread(id, action);
  }
  bool holding() {
    std::unique_lock<std::mutex> lock(mutex_);
    return changed_.wait_for(lock, std::chrono::seconds(30), [this] { return held_; });
  }
  void release() {
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      released_ = true;
    }
    changed_.notify_all();
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  bool held_ = false;
  bool released_ = false;
};

// A scan stopped before its probe begins ends by itself: the probe, whose
// identification starts afresh, is stopped as it begins, asks the silent
// line nothing after its first question and says nothing of it.
TEST(cSerialScanWallClockTest, AProbeThatBeginsAfterTheScanWasStoppedAsksNoMore) {
  test::cPtyPair silent;
  ASSERT_TRUE(silent.ok());
  cHoldingCallBack callBack;
  cSerialScan scan(callBack);
  ASSERT_TRUE(scan.scan(silent.slaveName));
  ASSERT_TRUE(callBack.holding());
  scan.stop();
  callBack.release();
  ASSERT_TRUE(test::eventually([&] { return scan.getFlagCompleted(); }));
  EXPECT_TRUE(callBack.texts(14).empty()) << "the stopped probe was said as a silent line";
  const std::vector<unsigned> types = callBack.types();
  EXPECT_EQ(std::count(types.begin(), types.end(), 239u), 1);
  const std::string heard = silent.receiveAllWritten();
  EXPECT_EQ(heard.find('#'), std::string::npos) << "the stopped probe went on: " << heard;
}

}  // namespace
}  // namespace ox3
