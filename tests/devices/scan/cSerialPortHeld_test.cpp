// A serial port another program holds is left alone: a second program of
// the same user (a child process) holds the pty's slave by flock or by the
// exclusive mark alone (TIOCEXCL) while a scan and a connection of ours try
// it, and is then killed with SIGKILL, as a crash ends it. Ours run as root,
// as the tests run, and as a plain user in the dialout group, as a lab PC
// runs the program. What reached the line is read at the module's end of
// the pty.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "devices/dudi/quarnDudiDevices.h"
#include "devices/ports/cSerialPortDevice.h"
#include "devices/scpi/quarnScpiDevices.h"
#include "devices/scan/cDeviceScan.h"
#include "devices/scan/cSerialCanBusScan.h"
#include "devices/scan/cSerialScan.h"
#include "devices/serial/cVorlekHa51Device.h"
#include "devices/serial/cQuarnZozSerialDevice.h"
#include "tests/devices/cPtyPairTestSupport.h"
#include "tests/devices/cReadingThreadTestSupport.h"
#include "tests/devices/serial/cSimulatedSerialModuleTestSupport.h"
#include "tests/support/oxTestPortUser.h"

namespace ox3 {
namespace serialPortHeldTest {

using test::cPortUser;
using test::cRecordingCallBack;

constexpr unsigned kCrateLog = zel::act_crate_message_request;
constexpr unsigned kChannelLog = 217;
constexpr unsigned kScanMessage = 14;
constexpr unsigned kProgress = 16;
constexpr unsigned kDeviceFound = 238;
// A child's checks: scans of 30 s at most, and connections watched for a
// few seconds each.
constexpr std::chrono::seconds kChildWait{180};

// A ZOZ module behind a pty.
struct cZozLine {
  explicit cZozLine(zel::zel_agent_device_type agent = zel::zel_agent_device_zoz) { module.createAgent(agent); }
  cZelCurveData curves;
  cQuarnZozSerialDevice module{curves};
  test::cPtyPair pty;
  test::cSimulatedSerialModule far{pty, module, test::cSimulatedSerialModule::Framing::plainEcho};
};

bool exclusiveMarkSet(int fd) {
  int exclusive = 0;
  return ::ioctl(fd, TIOCGEXCL, &exclusive) == 0 && exclusive != 0;
}

// Another program of the user's, in a process of its own, holding the
// port by "flock" or by the "mark" alone until it is killed.
const test::cChildJob kHold{"serialPortHeld.hold", [](const auto& arguments) {
  const std::string& port = arguments.at(0);
  const int fd = ::open(port.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
  const bool held = fd >= 0 && (arguments.at(1) == "flock" ? ::flock(fd, LOCK_EX | LOCK_NB) == 0
                                                           : ::ioctl(fd, TIOCEXCL) == 0);
  if (!held) return std::string("not held\n");
  test::cHolderAs::holdUntilKilled();
}};

class cHolder : public test::cHolderAs {
 public:
  cHolder(const test::cPtyPair& line, cPortUser user, const std::string& how)
      : cHolderAs(user, "serialPortHeld.hold", {line.slaveName, how}) {}
};

// What went wrong in a child, where no assertion reaches the test: each
// check that fails leaves its line.
class cFindings {
 public:
  void check(bool holds, const std::string& what) {
    if (!holds) text += what + "\n";
  }
  std::string text;
};

// A child's checks end with this line, so that checks cut short show.
constexpr const char* kFinished = "finished\n";
using cArguments = test::cChildJob::cArguments;

// A child job of checks: its findings, then kFinished.
test::cChildJob::cWork checks(std::function<void(const cArguments& arguments, cFindings& findings)> run) {
  return [run = std::move(run)](const cArguments& arguments) {
    cFindings findings;
    run(arguments, findings);
    return findings.text + kFinished;
  };
}

std::string printed(const std::vector<std::string>& texts) { return testing::PrintToString(texts); }

size_t countOf(const std::vector<std::string>& texts, const std::string& text) {
  return size_t(std::count(texts.begin(), texts.end(), text));
}

// The scan's messages, with whether the scan found a device.
std::vector<std::string> scanPort(const std::string& port, cFindings& findings, bool& found) {
  cRecordingCallBack callBack;
  cSerialScan scan(callBack);
  scan.curveData.lockAndSetFlagOptionScpiIsAvailable(false);
  findings.check(scan.scan(port), "the scan did not start");
  findings.check(test::eventually([&] { return scan.getFlagCompleted(); }, std::chrono::seconds(30)),
                 "the scan did not end");
  const std::vector<unsigned> types = callBack.types();
  found = std::count(types.begin(), types.end(), kDeviceFound) == 1;
  return callBack.texts(kScanMessage);
}

// A connection of that device to the port: its failure line, said once,
// and, when `quiet`, no connection announced nor read failed beside it.
template <class cDeviceT>
void checkConnectionFails(const std::string& port, zel::device_interface_type kind, const std::string& failed,
                          bool quiet, cFindings& findings) {
  cRecordingCallBack connected;
  cZelCurveData curves;
  cDeviceT device(curves);
  device.mCallBack = &connected;
  device.mPortName = port;
  device.mInterfaceType = kind;
  findings.check(device.deviceVirtualStartReadingOfData(), "the connection did not start");
  findings.check(test::eventually([&] { return countOf(connected.texts(kCrateLog), failed) != 0; }),
                 "no \"" + failed + "\" in " + printed(connected.texts(kCrateLog)));
  // A port that did not open has no connection to announce, nor reads
  // that failed: its failure line says it all.
  const auto announced = [&] {
    const std::vector<std::string> lines = connected.texts(kChannelLog);
    return std::any_of(lines.begin(), lines.end(), [](const std::string& text) {
      return text == "Connection established." || text == "Connection lost." || text.rfind("Reading from ", 0) == 0;
    });
  };
  const auto announcedText = [&] { return "announced: " + printed(connected.texts(kChannelLog)); };
  if (quiet) findings.check(!test::eventually(announced, std::chrono::seconds(3)), announcedText());
  device.deviceVirtualStopReadingOfData();
  findings.check(test::eventually([&] { return device.deviceVirtualCheckCanBeRemoved(); }),
                 "the connection did not end");
  if (quiet) findings.check(!announced(), announcedText());
  findings.check(countOf(connected.texts(kCrateLog), failed) == 1,
                 "not said once: " + printed(connected.texts(kCrateLog)));
}

class cSerialPortHeldWallClockTest : public ::testing::TestWithParam<cPortUser> {
 protected:
  void SetUp() override {
    if (!test::canBe(GetParam())) GTEST_SKIP() << "a test run by a plain user cannot start programs as root";
  }

  cPortUser user() const { return GetParam(); }
  // A port of the line, set up as udev sets up a serial port.
  std::string portOf(const test::cPtyPair& line) const {
    test::giveToTheDialoutGroup(line.slaveName);
    return line.slaveName;
  }
  // Runs the checks of that job in a program of the user's, which has no
  // part of the line's far end; what went wrong, empty when nothing did.
  std::string checkAs(const std::string& job, const cArguments& arguments,
                      const std::vector<int>& passed = {}) const {
    const std::string text = test::runAs(user(), job, arguments, kChildWait, passed);
    const size_t end = text.size() - std::min(text.size(), std::string(kFinished).size());
    if (text.compare(end, std::string::npos, kFinished) != 0) return text + " (the checks did not finish)";
    return text.substr(0, end);
  }
};

void checkWhileHeld(const cArguments& arguments, cFindings& findings) {
  const std::string& port = arguments.at(0);
  const std::string inUse = port + " is in use by another program";
  findings.check(cSerialPortDevice::checkHeldByAnotherProgram(port), "not seen held");
  bool found = false;
  const std::vector<std::string> messages = scanPort(port, findings, found);
  findings.check(countOf(messages, inUse) == 1, "the scan said " + printed(messages));
  findings.check(!found, "the scan found a module on a held port");
  const std::string failed = "Failed to open serial port " + port + ": " + inUse + ".";
  checkConnectionFails<cQuarnZozSerialDevice>(port, zel::interface_zoz, failed, true, findings);
  // A serial-to-CAN adapter's connection too, and an SCPI module's
  // serial line in its own failure line.
  checkConnectionFails<cQuarnDudiSerialCanDevice>(port, zel::interface_serial_can_dudi_125k, failed, false,
                                                  findings);
  const std::string scpiFailed = "Failed to connect to serial:" + port + ": " + inUse + ".\n";
  checkConnectionFails<cQuarnScpiSerialDevice>(port, zel::interface_zav, scpiFailed, false, findings);
}
const test::cChildJob kWhileHeld{"serialPortHeld.whileHeld", checks(checkWhileHeld)};

// Arguments: the port, and "taken back" when the scan takes the port back.
void checkAfterTheKill(const cArguments& arguments, cFindings& findings) {
  const std::string& port = arguments.at(0);
  const std::string leftMark = port + " is in use by another program" +
                               ", or marked for exclusive use by one that has ended (only root can take it back)";
  bool found = false;
  const std::vector<std::string> messages = scanPort(port, findings, found);
  if (arguments.at(1) == "taken back") {
    findings.check(found, "the free port was not probed: " + printed(messages));
  } else {
    findings.check(!found, "the scan found a module on a marked port");
    findings.check(countOf(messages, leftMark) == 1, "the scan said " + printed(messages));
  }
}
const test::cChildJob kAfterTheKill{"serialPortHeld.afterTheKill", checks(checkAfterTheKill)};

// Held either way, the port gets no byte of a scan or of a connection, and
// both name it. A lock goes with its killed holder: the next scan finds the
// module. A mark stays: root's scan takes it back, finds the module and
// leaves the port without a mark; a plain user's open cannot pass it, and
// the scan says that it may be such a mark.
TEST_P(cSerialPortHeldWallClockTest, APortAnotherProgramHoldsIsLeftAloneUntilItsHolderIsKilled) {
  for (const std::string how : {"flock", "mark"}) {
    SCOPED_TRACE(how);
    cZozLine line;
    ASSERT_TRUE(line.pty.ok());
    const std::string port = portOf(line.pty);
    cHolder holder(line.pty, user(), how);
    ASSERT_TRUE(holder.ready()) << "the other program did not take the port";
    ASSERT_EQ(exclusiveMarkSet(line.pty.slaveFd), how == "mark");

    EXPECT_EQ(checkAs("serialPortHeld.whileHeld", {port}), "");
    EXPECT_TRUE(line.far.requests().empty()) << "bytes reached a port another program holds";

    holder.kill();
    ASSERT_EQ(exclusiveMarkSet(line.pty.slaveFd), how == "mark") << "the killed program's mark went by itself";
    const bool takenBack = how == "flock" || user() == cPortUser::root;
    EXPECT_EQ(checkAs("serialPortHeld.afterTheKill", {port, takenBack ? "taken back" : "left marked"}), "");
    EXPECT_EQ(exclusiveMarkSet(line.pty.slaveFd), !takenBack);
    if (!takenBack) {
      EXPECT_TRUE(line.far.requests().empty()) << "bytes reached a port with another program's mark";
    }
  }
}

void checkEveryScan(const cArguments& arguments, cFindings& findings) {
  const std::string& held = arguments.at(0);
  const std::string missing = "/dev/ox-missing-port-77";

  using cScanPort = std::function<bool(const std::string& port, cRecordingCallBack& callBack)>;
  const auto waitFor = [](auto& scan) {
    return test::eventually([&] { return scan.getFlagCompleted(); }, std::chrono::seconds(30));
  };
  const auto combined = [&](zel::device_interface_type kind) -> cScanPort {
    return [&waitFor, kind](const std::string& port, cRecordingCallBack& callBack) {
      cDeviceScan scan(callBack);
      scan.expectedInterfaceType = kind;
      return scan.scan(port) && waitFor(scan);
    };
  };
  struct cScan {
    const char* kind;
    cScanPort scanPort;
    const char* quote;  // around the port in its progress line; null: the scan has none for it
  };
  const std::vector<cScan> scans = {
      {"serial",
       [&](const std::string& port, cRecordingCallBack& callBack) {
         cSerialScan scan(callBack);
         scan.curveData.lockAndSetFlagOptionScpiIsAvailable(false);
         return scan.scan(port) && waitFor(scan);
       },
       nullptr},
      {"serial-CAN",
       [&](const std::string& port, cRecordingCallBack& callBack) {
         cSerialCanBusScan scan(callBack);
         return scan.scan(port) && waitFor(scan);
       },
       ""},
      {"serial SCPI", combined(zel::interface_zav), "\""},
      {"combined serial-CAN", combined(zel::interface_serial_can_125k), ""},
  };
  const std::vector<std::pair<std::string, std::string>> ports = {
      {held, held + " is in use by another program"},
      {missing, "2 - No such file or directory"},
  };
  const auto everyScan = [&](cFindings& findings) {
    for (const cScan& scan : scans) {
      for (const auto& [port, reason] : ports) {
        const std::string what = std::string(scan.kind) + " scan of " + port + ": ";
        cRecordingCallBack callBack;
        findings.check(scan.scanPort(port, callBack), what + "did not run to its end");
        std::vector<std::pair<std::string, long long>> said;
        bool progressFirst = false;
        const std::string progress = scan.quote == nullptr
                                         ? std::string()
                                         : "Scanning serial port " + (scan.quote + port + scan.quote) + " (1/1)";
        for (const cZelAction& action : callBack.all()) {
          if (action.type == kScanMessage) said.push_back({action.getStringArgument(0), action.getIntArgument(0)});
          if (action.type == kProgress && action.getStringArgument(0) == progress) progressFirst = said.empty();
        }
        findings.check(progressFirst == (scan.quote != nullptr),
                       what + "progress lines " + printed(callBack.texts(kProgress)));
        const std::vector<std::pair<std::string, long long>> expected = {
            {"Failed to open serial port " + port + ".", 2}, {reason, 4}};
        findings.check(said == expected, what + "said " + testing::PrintToString(said));
      }
    }
  };
  everyScan(findings);
}
const test::cChildJob kEveryScan{"serialPortHeld.everyScan", checks(checkEveryScan)};

// Every scan says a port another program holds, or one that is missing,
// in the same two lines: "Failed to open serial port <port>." (severity 2)
// and its reason from the failed open itself (severity 4), after the
// port's progress line where the scan has one for it. The combined scan's
// serial SCPI probe opens the port deep inside its identification, after
// which errno tells of later calls.
TEST_P(cSerialPortHeldWallClockTest, EveryScanSaysAPortThatDoesNotOpenInOneForm) {
  cZozLine line;
  ASSERT_TRUE(line.pty.ok());
  const std::string held = portOf(line.pty);
  cHolder holder(line.pty, user(), "flock");
  ASSERT_TRUE(holder.ready()) << "the other program did not take the port";
  EXPECT_EQ(checkAs("serialPortHeld.everyScan", {held}), "");
  EXPECT_TRUE(line.far.requests().empty()) << "bytes reached a port another program holds";
}

void checkAmplifier(const cArguments& arguments, cFindings& findings) {
  const std::string& port = arguments.at(0);
  cRecordingCallBack connected;
  cZelCurveData curves;
  cVorlekHa51Device amplifier(curves);
  amplifier.mCallBack = &connected;
  amplifier.mPortName = port;
  amplifier.mInterfaceType = zel::interface_do51r;
  findings.check(amplifier.deviceVirtualStartReadingOfData(), "the connection did not start");
  const std::string failed = "Failed to open serial port " + port + ": " + port + " is in use by another program.";
  const auto said = [&] { return printed(connected.texts(kCrateLog)); };
  const auto saidRead = [&] {
    return countOf(connected.texts(kCrateLog), "Failed to read data from serial interface.") != 0;
  };
  findings.check(test::eventually([&] { return countOf(connected.texts(kCrateLog), failed) != 0; }),
                 "no failure line in " + said());
  findings.check(!test::eventually(saidRead, std::chrono::seconds(2)), "a failed read in " + said());
  amplifier.deviceVirtualStopReadingOfData();
  findings.check(test::eventually([&] { return amplifier.deviceVirtualCheckCanBeRemoved(); }),
                 "the connection did not end");
  findings.check(!saidRead(), "a failed read in " + said());
}
const test::cChildJob kAmplifier{"serialPortHeld.amplifier", checks(checkAmplifier)};

// A DO51R amplifier on a port another program holds says so in its one
// failure line, without a failed read beside it.
TEST_P(cSerialPortHeldWallClockTest, AnAmplifierOnAHeldPortSaysOnlyThatItIsHeld) {
  test::cPtyPair pty;
  ASSERT_TRUE(pty.ok());
  const std::string port = portOf(pty);
  cHolder holder(pty, user(), "flock");
  ASSERT_TRUE(holder.ready()) << "the other program did not take the port";
  EXPECT_EQ(checkAs("serialPortHeld.amplifier", {port}), "");
  EXPECT_TRUE(pty.receive(std::chrono::milliseconds(20)).empty()) << "bytes reached a port another program holds";
}

void checkHeldByRoot(const cArguments& arguments, cFindings& findings) {
  const std::string& port = arguments.at(0);
  const std::string inUse = port + " is in use by another program";
  bool found = false;
  const std::vector<std::string> messages = scanPort(port, findings, found);
  findings.check(countOf(messages, inUse) == 1, "the scan said " + printed(messages));
  findings.check(!found, "the scan found a module on a held port");
  checkConnectionFails<cQuarnZozSerialDevice>(port, zel::interface_zoz,
                                              "Failed to open serial port " + port + ": " + inUse + ".", true,
                                              findings);
}
const test::cChildJob kHeldByRoot{"serialPortHeld.heldByRoot", checks(checkHeldByRoot)};

// Root's program locks the port (a copy started with sudo): a plain
// user's scan and connections cannot see its opens, but its lock, and say
// the port in use by a live program, without a word of a mark left behind.
TEST_P(cSerialPortHeldWallClockTest, APortRootsProgramLocksIsSaidInUseToAPlainUser) {
  if (user() == cPortUser::root) GTEST_SKIP() << "root's programs are in root's sight";
  if (!test::canBe(cPortUser::root)) GTEST_SKIP() << "a test run by a plain user cannot start programs as root";
  cZozLine line;
  ASSERT_TRUE(line.pty.ok());
  const std::string port = portOf(line.pty);
  cHolder holder(line.pty, cPortUser::root, "flock");
  ASSERT_TRUE(holder.ready()) << "root's program did not take the port";
  EXPECT_EQ(checkAs("serialPortHeld.heldByRoot", {port}), "");
  EXPECT_TRUE(line.far.requests().empty()) << "bytes reached a port another program holds";
}

// Root's program locks the port (flock as a command takes it, read-only)
// until it is told to let go.
class cRootsLock {
 public:
  explicit cRootsLock(const std::string& port) {
    int ready[2];
    if (::pipe(ready) != 0 || ::pipe(letGo_) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      ::close(ready[0]);
      ::close(letGo_[1]);
      const int fd = ::open(port.c_str(), O_RDONLY | O_NOCTTY);
      if (fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::write(ready[1], "r", 1) == 1) {
        char byte = 0;
        [[maybe_unused]] const ssize_t told = ::read(letGo_[0], &byte, 1);
      }
      ::_exit(0);
    }
    ::close(ready[1]);
    ::close(letGo_[0]);
    char byte = 0;
    taken = pid_ > 0 && ::read(ready[0], &byte, 1) == 1;
    ::close(ready[0]);
  }
  // The holder's read ends at the pipe's end as well.
  ~cRootsLock() {
    ::close(letGo_[1]);
    if (pid_ > 0) ::waitpid(pid_, nullptr, 0);
  }
  // A word on this descriptor, from this process or one it hands it to,
  // ends the holder, and its lock with it.
  int letGoDescriptor() const { return letGo_[1]; }
  bool taken = false;

 private:
  int letGo_[2] = {-1, -1};
  pid_t pid_ = -1;
};

// Arguments: the port and "ZOZ" or "ZUZ"; root's lock is told to let go
// through the child's descriptor 3.
void checkStartHeld(const cArguments& arguments, cFindings& findings) {
  const std::string& port = arguments.at(0);
  const zel::device_interface_type kind = arguments.at(1) == "ZUZ" ? zel::interface_zuz : zel::interface_zoz;
  const auto letGo = [] { [[maybe_unused]] const ssize_t told = ::write(3, "g", 1); };
  cRecordingCallBack said;
  cZelCurveData curves;
  cQuarnZozSerialDevice device(curves);
  device.mCallBack = &said;
  device.mPortName = port;
  device.mInterfaceType = kind;
  const std::string failed = "Failed to open serial port " + port + ": " + port + " is in use by another program.";
  const auto status = [&] {
    cDeviceProperty row(deviceProperty::type_crate);
    device.deviceVirtualUpdateData(row);
    return row.status;
  };
  findings.check(device.deviceVirtualStartReadingOfData(), "the connection did not start");
  findings.check(test::eventually([&] { return countOf(said.texts(kCrateLog), failed) == 1; }),
                 "no \"" + failed + "\" in " + printed(said.texts(kCrateLog)));
  findings.check(!device.deviceVirtualCheckLinkIsUp(), "connected on a held port");
  findings.check(status() == deviceProperty::status_connecting, "not shown connecting while held");
  letGo();
  findings.check(test::eventually([&] { return countOf(said.texts(kChannelLog), "Connection established.") == 1; },
                                  std::chrono::seconds(20)),
                 "not connected once the lock went: " + printed(said.texts(kChannelLog)) + " " +
                     printed(said.texts(kCrateLog)));
  findings.check(device.deviceVirtualCheckLinkIsUp(), "the link is not up");
  findings.check(status() != deviceProperty::status_connecting, "still shown connecting");
  findings.check(countOf(said.texts(kCrateLog), failed) == 1, "not said once: " + printed(said.texts(kCrateLog)));
  device.deviceVirtualStopReadingOfData();
  findings.check(test::eventually([&] { return device.deviceVirtualCheckCanBeRemoved(); }),
                 "the connection did not end");
}
const test::cChildJob kStartHeld{"serialPortHeld.startHeld", checks(checkStartHeld)};

// A stored ZOZ module whose port root's program locks when the reading
// starts: the device says the port in use once and shows itself connecting
// while it is held; once the lock goes, it opens the port at its next
// reading pass and the module is connected.
TEST_P(cSerialPortHeldWallClockTest, APortLockedAtTheStartIsTakenOnceTheLockGoes) {
  if (!test::canBe(cPortUser::root)) GTEST_SKIP() << "a test run by a plain user cannot start programs as root";
  for (const auto& [name, agent, kind] : {std::tuple{"ZOZ", zel::zel_agent_device_zoz, zel::interface_zoz},
                                          std::tuple{"ZUZ", zel::zel_agent_device_zuz, zel::interface_zuz}}) {
    SCOPED_TRACE(name);
    cZozLine line(agent);
    ASSERT_TRUE(line.pty.ok());
    const std::string port = portOf(line.pty);
    cRootsLock lock(port);
    ASSERT_TRUE(lock.taken) << "root's program did not lock the port";
    EXPECT_EQ(checkAs("serialPortHeld.startHeld", {port, name}, {lock.letGoDescriptor()}), "");
    EXPECT_FALSE(line.far.requests().empty()) << "the module got no request once the lock went";
  }
}

INSTANTIATE_TEST_SUITE_P(Users, cSerialPortHeldWallClockTest, ::testing::Values(cPortUser::root, cPortUser::plain),
                         [](const auto& info) { return info.param == cPortUser::root ? "Root" : "PlainUser"; });

}  // namespace serialPortHeldTest
}  // namespace ox3
