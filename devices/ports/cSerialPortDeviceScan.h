#ifndef OX_DEVICES_CSERIALPORTDEVICESCAN_H
#define OX_DEVICES_CSERIALPORTDEVICESCAN_H

#include <linux/serial.h>

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace ox3 {

// Lists the machine's serial ports from sysfs: every tty entry that has a
// driver link, except "serial8250" entries that report no UART.
class cSerialPortDeviceScan {
 public:
  // What sysfs says of one entry of the tty class directory: its name and
  // the name of the driver its "device/driver" link resolves to, nullopt
  // when it resolves to nothing that exists.
  struct sTtyEntry {
    std::string name;
    std::optional<std::string> driver;
  };

  // Both roots end in "/"; tests point them at a tree of their own.
  explicit cSerialPortDeviceScan(std::string ttyClassRoot = "/sys/class/tty/",
                                 std::string deviceRoot = "/dev/");

  bool scan() { return true; }

  // Device names (deviceRoot + entry name) in the directory's own order.
  // Never fails; entries that cannot be inspected are left out.
  void getAvailableSerialPorts(std::vector<std::string>& ports);

  // Device names the listing leaves out.
  std::set<std::string> excludedNames;

  // The entries of the tty class directory, in its own order; none when it
  // cannot be read.
  static std::vector<sTtyEntry> readTtyEntries(const std::string& ttyClassRoot);
  // From what was read alone: deviceRoot + name of every entry with a
  // driver, in their order, without the excluded names, and of the
  // "serial8250" ones only those for which uartPresent(device name) holds
  // (asked of those alone, since it opens the port).
  static std::vector<std::string> listPorts(const std::vector<sTtyEntry>& entries, const std::string& deviceRoot,
                                            const std::set<std::string>& excluded,
                                            const std::function<bool(const std::string&)>& uartPresent);
  // Whether the driver's TIOCGSERIAL answer names a UART.
  static bool checkUartReported(const serial_struct& answer) { return answer.type != PORT_UNKNOWN; }

 private:
  // Opens the port briefly and asks the driver whether a UART is present.
  static bool checkUartIsPresent(const std::string& deviceName);

  std::string ttyClassRoot;
  std::string deviceRoot;
};

}  // namespace ox3

#endif
