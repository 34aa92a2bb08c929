#ifndef OX_DEVICES_SCAN_CSERIALCANBUSSCAN_H
#define OX_DEVICES_SCAN_CSERIALCANBUSSCAN_H

#include <list>
#include <set>
#include <string>
#include <vector>

#include "devices/dudi/quarnDudiDevices.h"
#include "devices/livedata/cZelCurveData.h"
#include "devices/model/deviceInterfaceType.h"
#include "devices/scan/cScannerThread.h"
#include "devices/scan/cSerialPortCandidates.h"

namespace ox3 {

// Finds DUDI modules behind serial-to-CAN adapters: tries each candidate
// port with a probe DUDI device, first at 125 kbit/s (kept as kind 309),
// then at 250 kbit/s (kind 311). Lists ports as the serial scan does.
//
// Actions: 16 progress, 238 a device was stored, 239 the scan is over,
// 240 the port list is ready.
class cSerialCanBusScan
    : public cScannerThread<cSerialCanBusScan, cQuarnDudiDevice<cSerialCanBusDevice>> {
 public:
  explicit cSerialCanBusScan(cZelVirtual& callBack);
  ~cSerialCanBusScan();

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

  // Changed by the owner only while no scan runs.
  std::set<std::string> portsAlreadyInUse;
  // Not read: the scan chooses its own kinds.
  zel::device_interface_type expectedInterfaceType = zel::interface_not_identified;
  cSerialPortCandidates portCandidates;
  cZelCurveData curveData;  // every probe is bound to it

 private:
  std::vector<std::string> mAvailablePorts;
  std::string mPortToScan;
};

}  // namespace ox3

#endif  // OX_DEVICES_SCAN_CSERIALCANBUSSCAN_H
