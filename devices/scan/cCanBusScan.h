#ifndef OX_DEVICES_SCAN_CCANBUSSCAN_H
#define OX_DEVICES_SCAN_CCANBUSSCAN_H

#include <set>
#include <string>
#include <vector>

#include "devices/model/deviceInterfaceType.h"
#include "devices/scan/cScannerThread.h"
#include "devices/transports/cCanBusDevice.h"

namespace ox3 {

class cZelMainData;

// The CAN adapter scan form's scanner. This system lists no adapters for
// it and probes nothing (PEAK USB adapters go through the combined scan):
// a scan announces its start and ends at once.
//
// Actions: 16 at the start, 242 the scan is over, 243 the port list is ready.
class cCanBusScan : public cScannerThread<cCanBusScan, cCanBusDevice> {
 public:
  cCanBusScan(cZelVirtual& callBack, cZelMainData& registry);
  ~cCanBusScan();

  // Waiting form: joins a previous scan, then starts; true.
  bool scan(const std::string& port);
  bool scan() { return scan(std::string()); }
  // No lock: only while no scan runs.
  void clear();

  // Empties the list; sends 243.
  void createListOfAvailableCanBusPorts();
  // Always empty; true.
  bool getAvailableCanBusPorts(std::vector<std::string>& ports);
  // None.
  void getCandidates(std::vector<std::string>& ports);
  std::string getErrorMessageAndCode() { return std::string(); }

  void scanImpl();

  // Filled by the owner before a scan.
  std::set<std::string> portsAlreadyInUse;
  // Set by the owner before a scan; not read here.
  zel::device_interface_type expectedInterfaceType = zel::interface_not_identified;

 private:
  [[maybe_unused]] cZelMainData& mRegistry;  // kept for the owner
  std::vector<std::string> mAvailablePorts;
  std::string mPortToScan;
};

}  // namespace ox3

#endif  // OX_DEVICES_SCAN_CCANBUSSCAN_H
