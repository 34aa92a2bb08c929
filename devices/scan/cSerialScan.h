#ifndef OX_DEVICES_SCAN_CSERIALSCAN_H
#define OX_DEVICES_SCAN_CSERIALSCAN_H

#include "devices/scan/cSerialPortScanner.h"
#include "devices/serial/cSerialDevice.h"

namespace ox3 {

// Finds ZOZ/ZUZ and DIZ modules and the DO51R amplifier on plain serial
// lines: opens the chosen port or every candidate in turn and lets a probe
// serial device identify what answers, keeping a copy of each identified
// device. Also lists the ports worth offering to the user. The probes'
// curve store's SCPI option decides the "*IDN?" try.
//
// Actions: 14 a port cannot be opened (severities 2 and 4) or, severity 4,
// an opened port gave no module (silent, or an answer no module gives), 16 progress,
// 238 a device was stored, 239 the scan is over, 240 the port list is ready.
class cSerialScan : public cSerialPortScanner<cSerialScan, cSerialDevice> {
 public:
  explicit cSerialScan(cZelVirtual& callBack);
  ~cSerialScan();

  void scanImpl();

  // 19 to 23, 40 to 45, 151 and 500.
  static bool checkIsAcceptedKind(unsigned kind);

 private:
  // Lets a probe identify what answers on the opened port (the probe takes
  // the descriptor over) and keeps a module it finds; false when the
  // scan's end stopped the probe.
  bool probePort(const std::string& port, int fd, zel::device_interface_type kind);
};

}  // namespace ox3

#endif  // OX_DEVICES_SCAN_CSERIALSCAN_H
