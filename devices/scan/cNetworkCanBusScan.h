#ifndef OX_DEVICES_SCAN_CNETWORKCANBUSSCAN_H
#define OX_DEVICES_SCAN_CNETWORKCANBUSSCAN_H

#include <string>

#include "devices/dudi/quarnDudiDevices.h"
#include "devices/model/deviceInterfaceType.h"
#include "devices/scan/cScannerThread.h"

namespace ox3 {

class cZelMainData;

// Checks one network CAN gateway: a probe DUDI device on the gateway's
// address and ports listens for the modules on the bus for about a second
// and is kept (kind 306) when at least one answered. A single candidate:
// an interrupt marks the flag but does not shorten the scan.
//
// Actions: 16 progress, 241 the device was stored, 242 the scan is over.
class cNetworkCanBusScan
    : public cScannerThread<cNetworkCanBusScan, cQuarnDudiDevice<cNetworkCanBusDevice>> {
 public:
  cNetworkCanBusScan(cZelVirtual& callBack, cZelMainData& registry);
  ~cNetworkCanBusScan();

  // Waiting form: joins a previous scan, then starts; true. Nothing is
  // validated: an address that is no IPv4 address finds nothing.
  bool scan(const std::string& address, unsigned int sendPort, unsigned int receivePort);
  // No lock: only while no scan runs.
  void clear();
  std::string getErrorMessageAndCode() { return std::string(); }

  void scanImpl();

  // Handed to the probe; the owner sets 305 before each scan.
  zel::device_interface_type expectedInterfaceType = zel::interface_not_identified;

 private:
  [[maybe_unused]] cZelMainData& mRegistry;  // kept for the owner
  std::string mAddress;
  unsigned int mSendPort = 0;
  unsigned int mReceivePort = 0;
};

}  // namespace ox3

#endif  // OX_DEVICES_SCAN_CNETWORKCANBUSSCAN_H
