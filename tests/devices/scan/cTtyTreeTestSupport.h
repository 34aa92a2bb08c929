#ifndef OX_TESTS_DEVICES_SCAN_CTTYTREETESTSUPPORT_H
#define OX_TESTS_DEVICES_SCAN_CTTYTREETESTSUPPORT_H

#include <filesystem>
#include <string>

#include "devices/scan/cSerialPortCandidates.h"
#include "tests/support/oxTestTempDirectory.h"

namespace ox3::test {

// A tty class directory laid out as sysfs does (each entry a link into the
// device tree, whose "device" link leads to a node with a "driver" link),
// for scans whose roots point here instead of at the machine's ports.
class cTtyTree {
 public:
  cTtyTree() {
    std::filesystem::create_directories(root() / "sys/class/tty");
    std::filesystem::create_directories(root() / "sys/bus/drivers");
  }
  bool ok() const { return temp_.ok(); }
  std::filesystem::path root() const { return temp_.path(); }

  // Entry `name` bound to `driver` (none when empty).
  void addEntry(const std::string& name, const std::string& driver) {
    namespace fs = std::filesystem;
    const fs::path node = root() / "sys/devices" / (name + "_node");
    fs::create_directories(node / "tty" / name);
    fs::create_directory_symlink("../../devices/" + name + "_node/tty/" + name,
                                 root() / "sys/class/tty" / name);
    fs::create_directory_symlink("../..", node / "tty" / name / "device");
    if (!driver.empty()) {
      fs::create_directories(root() / "sys/bus/drivers" / driver);
      fs::create_directory_symlink("../../bus/drivers/" + driver, node / "driver");
    }
  }
  // Points the candidates at this tree, with device files under deviceRoot.
  void pointAt(cSerialPortCandidates& candidates, const std::string& deviceRoot) const {
    candidates.ttyClassRoot = (root() / "sys/class/tty").string() + "/";
    candidates.deviceRoot = deviceRoot;
  }

 private:
  oxTestTempDirectory temp_{"ox_tty_tree_"};
};

}  // namespace ox3::test

#endif  // OX_TESTS_DEVICES_SCAN_CTTYTREETESTSUPPORT_H
