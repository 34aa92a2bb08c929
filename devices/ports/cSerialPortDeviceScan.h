#ifndef OX_DEVICES_CSERIALPORTDEVICESCAN_H
#define OX_DEVICES_CSERIALPORTDEVICESCAN_H

#include <set>
#include <string>
#include <vector>

namespace ox3 {

// Lists the machine's serial ports from sysfs: every tty entry that has a
// driver link, except "serial8250" entries that report no UART.
class cSerialPortDeviceScan {
 public:
  // Both roots end in "/"; tests point them at a tree of their own.
  explicit cSerialPortDeviceScan(std::string ttyClassRoot = "/sys/class/tty/",
                                 std::string deviceRoot = "/dev/");

  bool scan() { return true; }

  // Device names (deviceRoot + entry name) in the directory's own order.
  // Never fails; entries that cannot be inspected are left out.
  void getAvailableSerialPorts(std::vector<std::string>& ports);

  // Device names the listing leaves out.
  std::set<std::string> excludedNames;

 private:
  // Opens the port briefly and asks the driver whether a UART is present.
  static bool checkUartIsPresent(const std::string& deviceName);

  std::string ttyClassRoot;
  std::string deviceRoot;
};

}  // namespace ox3

#endif
