// A serial port another program holds is left alone: a second program (a
// Python process on the pty's slave) holds the port by flock or by
// TIOCEXCL while a scan and a connection of ours try it. What reached the
// line is read at the module's end of the pty.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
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
#include "tests/devices/cPortHolderTestSupport.h"
#include "tests/devices/cPtyPairTestSupport.h"
#include "tests/devices/cReadingThreadTestSupport.h"
#include "tests/devices/serial/cSimulatedSerialModuleTestSupport.h"
#include "tests/support/oxTestTempDirectory.h"

namespace ox3 {
namespace serialPortHeldTest {

using test::cPortHolder;
using test::cRecordingCallBack;

constexpr unsigned kCrateLog = zel::act_crate_message_request;
constexpr unsigned kChannelLog = 217;
constexpr unsigned kScanMessage = 14;
constexpr unsigned kProgress = 16;
constexpr unsigned kDeviceFound = 238;

// A ZOZ module behind a pty.
struct cZozLine {
  cZozLine() { module.createAgent(zel::zel_agent_device_zoz); }
  cZelCurveData curves;
  cQuarnZozSerialDevice module{curves};
  test::cPtyPair pty;
  test::cSimulatedSerialModule far{pty, module, test::cSimulatedSerialModule::Framing::plainEcho};
};

bool exclusiveFlagSet(const std::string& port) {
  const int fd = ::open(port.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) return false;
  int exclusive = 0;
  const bool asked = ::ioctl(fd, TIOCGEXCL, &exclusive) == 0;
  ::close(fd);
  return asked && exclusive != 0;
}

std::vector<std::string> scanPort(const std::string& port, cRecordingCallBack& callBack) {
  cSerialScan scan(callBack);
  scan.curveData.lockAndSetFlagOptionScpiIsAvailable(false);
  EXPECT_TRUE(scan.scan(port));
  EXPECT_TRUE(test::eventually([&] { return scan.getFlagCompleted(); }, std::chrono::seconds(30)));
  return callBack.texts(kScanMessage);
}

// Held either way, the port gets no byte of a scan or of a connection, and
// both name it; once the other program lets go the scan finds the module
// and leaves the port free again.
TEST(cSerialPortHeldWallClockTest, APortAnotherProgramHoldsIsLeftAlone) {
  for (const std::string how : {"flock", "exclusive"}) {
    SCOPED_TRACE(how);
    cZozLine line;
    ASSERT_TRUE(line.pty.ok());
    const std::string port = line.pty.slaveName;
    const std::string inUse = port + " is in use by another program";
    cPortHolder holder(port, how);
    ASSERT_TRUE(holder.ready) << "the other program did not take the port";
    // Root's open passes a TIOCEXCL port: the flag must be there to ask.
    if (how == "exclusive") {
      ASSERT_TRUE(exclusiveFlagSet(port)) << "TIOCEXCL does not hold on a pty slave";
    }
    EXPECT_TRUE(cSerialPortDevice::checkHeldByAnotherProgram(port));

    cRecordingCallBack scanned;
    const std::vector<std::string> messages = scanPort(port, scanned);
    EXPECT_TRUE(std::count(messages.begin(), messages.end(), inUse) == 1) << testing::PrintToString(messages);
    const std::vector<unsigned> types = scanned.types();
    EXPECT_EQ(std::count(types.begin(), types.end(), kDeviceFound), 0);

    cRecordingCallBack connected;
    cZelCurveData curves;
    cQuarnZozSerialDevice device(curves);
    device.mCallBack = &connected;
    device.mPortName = port;
    device.mInterfaceType = zel::interface_zoz;
    ASSERT_TRUE(device.deviceVirtualStartReadingOfData());
    const std::string failed = "Failed to open serial port " + port + ": " + inUse + ".";
    EXPECT_TRUE(test::eventually([&] {
      const std::vector<std::string> lines = connected.texts(kCrateLog);
      return std::find(lines.begin(), lines.end(), failed) != lines.end();
    })) << testing::PrintToString(connected.texts(kCrateLog));
    // A port that did not open has no connection to announce, nor reads
    // that failed: its failure line says it all.
    const auto announced = [&] {
      const std::vector<std::string> lines = connected.texts(kChannelLog);
      return std::any_of(lines.begin(), lines.end(), [](const std::string& text) {
        return text == "Connection established." || text == "Connection lost." || text.rfind("Reading from ", 0) == 0;
      });
    };
    EXPECT_FALSE(test::eventually(announced, std::chrono::seconds(3))) << testing::PrintToString(connected.texts(kChannelLog));
    device.deviceVirtualStopReadingOfData();
    EXPECT_TRUE(test::eventually([&] { return device.deviceVirtualCheckCanBeRemoved(); }));
    EXPECT_FALSE(announced()) << testing::PrintToString(connected.texts(kChannelLog));
    // A serial-to-CAN adapter's connection too.
    cRecordingCallBack adapterConnected;
    cQuarnDudiSerialCanDevice adapter(curves);
    adapter.mCallBack = &adapterConnected;
    adapter.mPortName = port;
    adapter.mInterfaceType = zel::interface_serial_can_dudi_125k;
    ASSERT_TRUE(adapter.deviceVirtualStartReadingOfData());
    EXPECT_TRUE(test::eventually([&] {
      const std::vector<std::string> lines = adapterConnected.texts(kCrateLog);
      return std::find(lines.begin(), lines.end(), failed) != lines.end();
    })) << testing::PrintToString(adapterConnected.texts(kCrateLog));
    adapter.deviceVirtualStopReadingOfData();
    EXPECT_TRUE(test::eventually([&] { return adapter.deviceVirtualCheckCanBeRemoved(); }));
    const std::vector<std::string> adapterLines = adapterConnected.texts(kCrateLog);
    EXPECT_EQ(std::count(adapterLines.begin(), adapterLines.end(), failed), 1) << "said once";
    // An SCPI module's serial line too, in its own failure line.
    cRecordingCallBack scpiConnected;
    cQuarnScpiSerialDevice scpi(curves);
    scpi.mCallBack = &scpiConnected;
    scpi.mPortName = port;
    scpi.mInterfaceType = zel::interface_zav;
    ASSERT_TRUE(scpi.deviceVirtualStartReadingOfData());
    const std::string scpiFailed = "Failed to connect to serial:" + port + ": " + inUse + ".\n";
    EXPECT_TRUE(test::eventually([&] {
      const std::vector<std::string> lines = scpiConnected.texts(kCrateLog);
      return std::find(lines.begin(), lines.end(), scpiFailed) != lines.end();
    })) << testing::PrintToString(scpiConnected.texts(kCrateLog));
    scpi.deviceVirtualStopReadingOfData();
    EXPECT_TRUE(test::eventually([&] { return scpi.deviceVirtualCheckCanBeRemoved(); }));
    const std::vector<std::string> scpiLines = scpiConnected.texts(kCrateLog);
    EXPECT_EQ(std::count(scpiLines.begin(), scpiLines.end(), scpiFailed), 1) << "said once";
    EXPECT_TRUE(line.far.requests().empty()) << "bytes reached a port another program holds";

    holder.letGo();
    EXPECT_FALSE(cSerialPortDevice::checkHeldByAnotherProgram(port));
    cRecordingCallBack free;
    scanPort(port, free);
    const std::vector<unsigned> found = free.types();
    EXPECT_EQ(std::count(found.begin(), found.end(), kDeviceFound), 1) << "the free port was not probed";
    EXPECT_FALSE(exclusiveFlagSet(port)) << "the scan left the port exclusive";
  }
}

// Every scan says a port another program holds, or one that is missing,
// in the same two lines: "Failed to open serial port <port>." (severity 2)
// and its reason from the failed open itself (severity 4), after the
// port's progress line where the scan has one for it. The combined scan's
// serial SCPI probe opens the port deep inside its identification, after
// which errno tells of later calls.
TEST(cSerialPortHeldWallClockTest, EveryScanSaysAPortThatDoesNotOpenInOneForm) {
  cZozLine line;
  ASSERT_TRUE(line.pty.ok());
  const std::string held = line.pty.slaveName;
  cPortHolder holder(held, "flock");
  ASSERT_TRUE(holder.ready) << "the other program did not take the port";
  const std::string missing = "/dev/ox-missing-port-77";

  using cScanPort = std::function<void(const std::string& port, cRecordingCallBack& callBack)>;
  const auto waitFor = [](auto& scan) {
    EXPECT_TRUE(test::eventually([&] { return scan.getFlagCompleted(); }, std::chrono::seconds(30)));
  };
  const auto combined = [&](zel::device_interface_type kind) -> cScanPort {
    return [&waitFor, kind](const std::string& port, cRecordingCallBack& callBack) {
      cDeviceScan scan(callBack);
      scan.expectedInterfaceType = kind;
      ASSERT_TRUE(scan.scan(port));
      waitFor(scan);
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
         ASSERT_TRUE(scan.scan(port));
         waitFor(scan);
       },
       nullptr},
      {"serial-CAN",
       [&](const std::string& port, cRecordingCallBack& callBack) {
         cSerialCanBusScan scan(callBack);
         ASSERT_TRUE(scan.scan(port));
         waitFor(scan);
       },
       ""},
      {"serial SCPI", combined(zel::interface_zav), "\""},
      {"combined serial-CAN", combined(zel::interface_serial_can_125k), ""},
  };
  const std::vector<std::pair<std::string, std::string>> ports = {
      {held, held + " is in use by another program"},
      {missing, "2 - No such file or directory"},
  };
  for (const cScan& scan : scans) {
    for (const auto& [port, reason] : ports) {
      SCOPED_TRACE(std::string(scan.kind) + " " + port);
      cRecordingCallBack callBack;
      scan.scanPort(port, callBack);
      std::vector<cZelAction> said;
      bool progressFirst = false;
      const std::string progress =
          scan.quote == nullptr ? std::string() : "Scanning serial port " + (scan.quote + port + scan.quote) + " (1/1)";
      for (const cZelAction& action : callBack.all()) {
        if (action.type == kScanMessage) said.push_back(action);
        if (action.type == kProgress && action.getStringArgument(0) == progress) progressFirst = said.empty();
      }
      EXPECT_EQ(progressFirst, scan.quote != nullptr) << testing::PrintToString(callBack.texts(kProgress));
      ASSERT_EQ(said.size(), 2u) << testing::PrintToString(callBack.texts(kScanMessage));
      EXPECT_EQ(said[0].getStringArgument(0), "Failed to open serial port " + port + ".");
      EXPECT_EQ(said[0].getIntArgument(0), 2);
      EXPECT_EQ(said[1].getStringArgument(0), reason);
      EXPECT_EQ(said[1].getIntArgument(0), 4);
    }
  }
  EXPECT_TRUE(line.far.requests().empty()) << "bytes reached a port another program holds";
}

// A DO51R amplifier on a port another program holds says so in its one
// failure line, without a failed read beside it.
TEST(cSerialPortHeldWallClockTest, AnAmplifierOnAHeldPortSaysOnlyThatItIsHeld) {
  test::cPtyPair pty;
  ASSERT_TRUE(pty.ok());
  const std::string port = pty.slaveName;
  cPortHolder holder(port, "flock");
  ASSERT_TRUE(holder.ready) << "the other program did not take the port";
  cRecordingCallBack connected;
  cZelCurveData curves;
  cVorlekHa51Device amplifier(curves);
  amplifier.mCallBack = &connected;
  amplifier.mPortName = port;
  amplifier.mInterfaceType = zel::interface_do51r;
  ASSERT_TRUE(amplifier.deviceVirtualStartReadingOfData());
  const std::string failed = "Failed to open serial port " + port + ": " + port + " is in use by another program.";
  const auto saidRead = [&] {
    const std::vector<std::string> lines = connected.texts(kCrateLog);
    return std::count(lines.begin(), lines.end(), "Failed to read data from serial interface.") != 0;
  };
  EXPECT_TRUE(test::eventually([&] {
    const std::vector<std::string> lines = connected.texts(kCrateLog);
    return std::find(lines.begin(), lines.end(), failed) != lines.end();
  })) << testing::PrintToString(connected.texts(kCrateLog));
  EXPECT_FALSE(test::eventually(saidRead, std::chrono::seconds(2))) << testing::PrintToString(connected.texts(kCrateLog));
  amplifier.deviceVirtualStopReadingOfData();
  EXPECT_TRUE(test::eventually([&] { return amplifier.deviceVirtualCheckCanBeRemoved(); }));
  EXPECT_FALSE(saidRead());
  EXPECT_TRUE(pty.receive(std::chrono::milliseconds(20)).empty()) << "bytes reached a port another program holds";
}

}  // namespace serialPortHeldTest
}  // namespace ox3
