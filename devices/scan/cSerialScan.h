#ifndef OX_DEVICES_SCAN_CSERIALSCAN_H
#define OX_DEVICES_SCAN_CSERIALSCAN_H

#include <list>
#include <set>
#include <string>
#include <vector>

#include "devices/livedata/cZelCurveData.h"
#include "devices/model/deviceInterfaceType.h"
#include "devices/scan/cScannerThread.h"
#include "devices/scan/cSerialPortCandidates.h"
#include "devices/serial/cSerialDevice.h"

namespace ox3 {

// Finds ZOZ/ZUZ and DIZ modules and the DO51R amplifier on plain serial
// lines: opens the chosen port or every candidate in turn and lets a probe
// serial device identify what answers, keeping a copy of each identified
// device. Also lists the ports worth offering to the user.
//
// Actions: 14 a port cannot be opened (severities 2 and 4), 16 progress,
// 238 a device was stored, 239 the scan is over, 240 the port list is ready.
class cSerialScan : public cScannerThread<cSerialScan, cSerialDevice> {
 public:
  explicit cSerialScan(cZelVirtual& callBack);
  ~cSerialScan();

  // Waiting form: joins a previous scan, then starts; true.
  bool scan(const std::string& port);
  bool scan() { return scan(std::string()); }
  // No lock: only while no scan runs.
  void clear();

  // Owner's thread, no lock: rebuilds the port list, then sends 240.
  void createListOfAvailableSerialPorts();
  bool getAvailableSerialPorts(std::vector<std::string>& ports);
  // "errno - text" of the calling thread's last error.
  std::string getErrorMessageAndCode();
  void getCandidates(std::list<std::string>& ports) { portCandidates.getCandidates(ports); }

  void scanImpl();

  // "errno - text" of the error number.
  static std::string getErrorMessageAndCode(int error);
  // 19 to 23, 40 to 45, 151 and 500.
  static bool checkIsAcceptedKind(unsigned kind);

  // Changed by the owner only while no scan runs.
  std::set<std::string> portsAlreadyInUse;
  zel::device_interface_type expectedInterfaceType = zel::interface_not_identified;
  cSerialPortCandidates portCandidates;
  // Every probe is bound to it; its SCPI option decides the "*IDN?" try.
  cZelCurveData curveData;

 private:
  std::vector<std::string> mAvailablePorts;
  std::string mPortToScan;
};

}  // namespace ox3

#endif  // OX_DEVICES_SCAN_CSERIALSCAN_H
