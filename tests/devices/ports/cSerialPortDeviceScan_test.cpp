#include "devices/ports/cSerialPortDeviceScan.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/devices/cPtyPairTestSupport.h"
#include "tests/support/oxTestTempDirectory.h"

namespace ox3 {
namespace {

namespace fs = std::filesystem;

// A tty class directory laid out as sysfs does: each entry a link into the
// device tree, whose "device" link leads to a node with a "driver" link.
class cSerialPortDeviceScanTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(temp.ok());
    fs::create_directories(root / "sys/class/tty");
    fs::create_directories(root / "sys/bus/drivers");
  }

  // Entry `name` whose device node is bound to `driver` (none when empty).
  void addEntry(const std::string& name, const std::string& driver) {
    const fs::path node = root / "sys/devices" / (name + "_node");
    fs::create_directories(node / "tty" / name);
    fs::create_directory_symlink("../../devices/" + name + "_node/tty/" + name,
                                 root / "sys/class/tty" / name);
    fs::create_directory_symlink("../..", node / "tty" / name / "device");
    if (!driver.empty()) {
      fs::create_directories(root / "sys/bus/drivers" / driver);
      fs::create_directory_symlink("../../bus/drivers/" + driver, node / "driver");
    }
  }

  std::vector<std::string> list(cSerialPortDeviceScan& scan) {
    std::vector<std::string> ports = {"stale"};
    scan.getAvailableSerialPorts(ports);
    std::sort(ports.begin(), ports.end());
    return ports;
  }

  const test::oxTestTempDirectory temp{"ox_serial_scan_"};
  const fs::path root = temp.path();
};

TEST_F(cSerialPortDeviceScanTest, ListsEntriesWithADriver) {
  addEntry("ttyUSB0", "ftdi_sio");  // no device file: listed without opening
  addEntry("ttyACM0", "cdc_acm");
  addEntry("ttyACM1", "cdc_acm");
  addEntry("tty5", "");  // virtual console: no driver
  addEntry(".hidden", "cdc_acm");

  cSerialPortDeviceScan scan((root / "sys/class/tty").string() + "/", "/dev/");
  EXPECT_TRUE(scan.scan());
  EXPECT_EQ(list(scan), (std::vector<std::string>{"/dev/ttyACM0", "/dev/ttyACM1", "/dev/ttyUSB0"}));

  scan.excludedNames.insert("/dev/ttyACM1");
  EXPECT_EQ(list(scan), (std::vector<std::string>{"/dev/ttyACM0", "/dev/ttyUSB0"}));
}

TEST_F(cSerialPortDeviceScanTest, Serial8250PortsNeedAUart) {
  // A pseudo-terminal opens but answers no serial information; a missing
  // device file does not open at all. Neither is a UART.
  test::cPtyPair pty;
  ASSERT_TRUE(pty.ok());
  const fs::path slave(pty.slaveName);
  addEntry(slave.filename().string(), "serial8250");
  addEntry("ttyS77", "serial8250");
  addEntry("ttyUSB3", "pl2303");

  cSerialPortDeviceScan scan((root / "sys/class/tty").string() + "/",
                             slave.parent_path().string() + "/");
  EXPECT_EQ(list(scan), (std::vector<std::string>{slave.parent_path().string() + "/ttyUSB3"}));
}

TEST_F(cSerialPortDeviceScanTest, MissingClassDirectoryListsNothing) {
  cSerialPortDeviceScan scan((root / "nowhere").string() + "/");
  EXPECT_TRUE(list(scan).empty());
}

}  // namespace
}  // namespace ox3
