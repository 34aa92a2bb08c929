#ifndef OX_DEVICES_SCAN_CSOCKETCANBUSSCAN_H
#define OX_DEVICES_SCAN_CSOCKETCANBUSSCAN_H

#include <set>
#include <string>
#include <vector>

#include "devices/dudi/quarnDudiDevices.h"
#include "devices/model/deviceInterfaceType.h"
#include "devices/scan/cScannerThread.h"

namespace ox3 {

class cZelMainData;

// Looks for DUDI modules on SocketCAN interfaces: tries the named interface
// or every listed one with a probe DUDI device and keeps each probe that
// heard a module (kind 304). The SocketCAN port of this system lists and
// opens no interface, so nothing is ever found; the loop runs all the same.
//
// Actions: 16 progress, 241 a device was stored, 242 the scan is over,
// 243 the port list is ready.
class cSocketCanBusScan
    : public cScannerThread<cSocketCanBusScan, cQuarnDudiDevice<cSocketCanBusDevice>> {
 public:
  cSocketCanBusScan(cZelVirtual& callBack, cZelMainData& registry);
  ~cSocketCanBusScan();

  // Waiting form: joins a previous scan, then starts; true.
  bool scan(const std::string& port);
  bool scan() { return scan(std::string()); }
  // No lock: only while no scan runs.
  void clear();

  // The interfaces of the SocketCAN port; sends 243.
  void createListOfAvailableCanBusPorts();
  bool getAvailableCanBusPorts(std::vector<std::string>& ports);
  void getCandidates(std::vector<std::string>& ports);
  std::string getErrorMessageAndCode() { return std::string(); }

  void scanImpl();

  // Filled by the owner before a scan; these interfaces are not probed.
  std::set<std::string> portsAlreadyInUse;
  // Handed to every probe; set by the owner before a scan.
  zel::device_interface_type expectedInterfaceType = zel::interface_not_identified;

 private:
  [[maybe_unused]] cZelMainData& mRegistry;  // kept for the owner
  std::vector<std::string> mAvailablePorts;
  std::string mPortToScan;
};

}  // namespace ox3

#endif  // OX_DEVICES_SCAN_CSOCKETCANBUSSCAN_H
