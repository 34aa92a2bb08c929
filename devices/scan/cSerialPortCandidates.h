#ifndef OX_DEVICES_SCAN_CSERIALPORTCANDIDATES_H
#define OX_DEVICES_SCAN_CSERIALPORTCANDIDATES_H

#include <list>
#include <set>
#include <string>
#include <vector>

namespace ox3 {

// The serial ports the serial and serial CAN scans look at, from the
// kernel's tty class directory. A scan of all ports probes every entry with
// a driver; the list offered to the user leaves out standard PC ports
// without a UART (the landed port listing decides that).
class cSerialPortCandidates {
 public:
  // Appends deviceRoot + name for every entry of ttyClassRoot whose
  // "device/driver" link resolves, in the directory's order.
  void getCandidates(std::list<std::string>& ports) const;
  // The ports worth offering, without those in use.
  void getAvailableSerialPorts(std::vector<std::string>& ports,
                               const std::set<std::string>& portsAlreadyInUse) const;

  // Both end in "/"; tests point them at a tree of their own.
  std::string ttyClassRoot = "/sys/class/tty/";
  std::string deviceRoot = "/dev/";
};

}  // namespace ox3

#endif  // OX_DEVICES_SCAN_CSERIALPORTCANDIDATES_H
