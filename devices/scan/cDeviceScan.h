#ifndef OX_DEVICES_SCAN_CDEVICESCAN_H
#define OX_DEVICES_SCAN_CDEVICESCAN_H

#include <set>
#include <string>
#include <vector>

#include "devices/livedata/cZelCurveData.h"
#include "devices/model/cDevice.h"
#include "devices/model/deviceInterfaceType.h"
#include "devices/ports/usbLibrary.h"
#include "devices/scan/cScannerThread.h"
#include "devices/scan/cSerialPortCandidates.h"

namespace ox3 {

// The scan of one connection kind chosen by the user: lists the ports,
// adapters or interfaces of that kind and probes the target (or each of
// them) with the kind's device class, which opens, identifies and closes.
// A network SCPI target may name 256 addresses with one "*" octet. Every
// identified candidate becomes a plain device prototype.
//
// Actions: 14 a port that does not open (severities 2 and 4) or a candidate
// that gave no module, 16 progress, 238 a device was stored, 239 the scan is over.
class cDeviceScan : public cScannerThread<cDeviceScan, cDevice> {
 public:
  explicit cDeviceScan(cZelVirtual& callBack);
  ~cDeviceScan();

  // Waiting form: joins a previous scan, then starts; true. The target is
  // a port, an adapter name or a connection string; empty means every
  // available port.
  bool scan(const std::string& target);
  bool scan() { return scan(std::string()); }
  // No lock: only while no scan runs.
  void clear();

  // Owner's thread: rebuilds the available ports for the expected kind.
  void createListOfAvailableSerialPorts();
  bool getAvailableSerialPorts(std::vector<std::string>& ports);
  std::string getErrorMessageAndCode() { return std::string(); }

  // The connection strings a network SCPI target stands for: each address
  // of a lone "*" octet (in any position), or the one address rewritten;
  // none for a target that is not scheme "://" host ":" port.
  static void getNetworkScpiCandidates(const std::string& target,
                                       std::vector<std::string>& candidates);

  void scanImpl();

  // Decides what is listed, which class probes and which results count;
  // set by the owner before listing and before each scan.
  zel::device_interface_type expectedInterfaceType = zel::interface_not_identified;
  cSerialPortCandidates portCandidates;
  // Ports of devices in use: never opened by the listing. Changed by the
  // owner only while no scan runs.
  std::set<std::string> portsAlreadyInUse;
  // The USB library the adapter listing loads.
  std::string usbLibraryName = usbLibrary::kDefaultLibraryName;
  cZelCurveData curveData;  // every probe is bound to it

 private:
  // The kind found on one candidate; 10 when nothing was probed or found.
  zel::device_interface_type probe(const std::string& candidate, zel::device_interface_type kind,
                                   size_t n, size_t count, cDevice& result);
  // Identifies with a probe of class Probe bound to the curve store, as the
  // running probe that the scan's end stops, at the kind and then at the
  // retry kind (10: none); keeps its device part in result and lets
  // tell(probe, kind found) say what came of it. A probe the end stopped
  // gives 10 and says nothing.
  template <typename Probe, typename Tell>
  zel::device_interface_type identify(const std::string& candidate, zel::device_interface_type kind,
                                      zel::device_interface_type retryKind, cDevice& result, Tell tell);

  std::vector<std::string> mAvailablePorts;
  std::string mTarget;
};

}  // namespace ox3

#endif  // OX_DEVICES_SCAN_CDEVICESCAN_H
