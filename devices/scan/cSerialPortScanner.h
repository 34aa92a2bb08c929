#ifndef OX_DEVICES_SCAN_CSERIALPORTSCANNER_H
#define OX_DEVICES_SCAN_CSERIALPORTSCANNER_H

#include <cerrno>
#include <cstring>
#include <list>
#include <set>
#include <string>
#include <vector>

#include "devices/livedata/cZelCurveData.h"
#include "devices/model/deviceInterfaceType.h"
#include "devices/scan/cScannerThread.h"
#include "devices/scan/cSerialPortCandidates.h"

namespace ox3 {

// What the scanners of serial ports share: the port to scan (one chosen
// port, or every candidate when empty), the list of ports worth offering
// to the user, and the probes' curve store. Derived supplies scanImpl.
//
// Actions: 239 the scan is over, 240 the port list is ready.
template <typename Derived, typename Found>
class cSerialPortScanner : public cScannerThread<Derived, Found> {
 public:
  // Waiting form: joins a previous scan, then starts; true.
  bool scan(const std::string& port) {
    this->joinThread();
    {
      cOxScopedLock lock(this->mMutex);
      clear();
      mPortToScan = port;
    }
    return this->startScanThread(scan::kDevicesOverAction);
  }
  bool scan() { return scan(std::string()); }
  // No lock: only while no scan runs.
  void clear() {
    this->resetLocked();
    mPortToScan.clear();
  }

  // Owner's thread, no lock: rebuilds the port list, then sends 240.
  void createListOfAvailableSerialPorts() {
    portCandidates.getAvailableSerialPorts(mAvailablePorts, portsAlreadyInUse);
    this->sendAction(scan::kSerialPortsReadyAction);
  }
  bool getAvailableSerialPorts(std::vector<std::string>& ports) {
    ports = mAvailablePorts;
    return true;
  }
  void getCandidates(std::list<std::string>& ports) { portCandidates.getCandidates(ports); }

  // "errno - text" of the calling thread's last error.
  std::string getErrorMessageAndCode() { return getErrorMessageAndCode(errno); }
  // "errno - text" of the error number.
  static std::string getErrorMessageAndCode(int error) {
    char buffer[256] = {};
    return std::to_string(error) + " - " + ::strerror_r(error, buffer, sizeof buffer);
  }

  // Changed by the owner only while no scan runs.
  std::set<std::string> portsAlreadyInUse;
  zel::device_interface_type expectedInterfaceType = zel::interface_not_identified;
  cSerialPortCandidates portCandidates;
  // Every probe is bound to it.
  cZelCurveData curveData;

 protected:
  explicit cSerialPortScanner(cZelVirtual& callBack)
      : cScannerThread<Derived, Found>(callBack) {
    clear();
  }
  ~cSerialPortScanner() = default;

  // The port to scan; guarded by the scanner mutex.
  std::string mPortToScan;

 private:
  std::vector<std::string> mAvailablePorts;
};

}  // namespace ox3

#endif  // OX_DEVICES_SCAN_CSERIALPORTSCANNER_H
