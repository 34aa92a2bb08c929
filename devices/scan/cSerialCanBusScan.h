#ifndef OX_DEVICES_SCAN_CSERIALCANBUSSCAN_H
#define OX_DEVICES_SCAN_CSERIALCANBUSSCAN_H

#include "devices/dudi/quarnDudiDevices.h"
#include "devices/scan/cSerialPortScanner.h"

namespace ox3 {

// Finds DUDI modules behind serial-to-CAN adapters: tries each candidate
// port with a probe DUDI device, first at 125 kbit/s (kept as kind 309),
// then at 250 kbit/s (kind 311). Lists ports as the serial scan does.
//
// Actions: 14 a port cannot be opened (severities 2 and 4), 16 progress,
// 238 a device was stored, 239 the scan is over, 240 the port list is ready.
class cSerialCanBusScan
    : public cSerialPortScanner<cSerialCanBusScan, cQuarnDudiDevice<cSerialCanBusDevice>> {
 public:
  explicit cSerialCanBusScan(cZelVirtual& callBack);
  ~cSerialCanBusScan();

  // expectedInterfaceType is not read: the scan chooses its own kinds.
  void scanImpl();

 private:
  using Probe = cQuarnDudiDevice<cSerialCanBusDevice>;

  // Lets a probe listen for modules on the adapter at each rate in turn and
  // keeps what it finds; false when the scan's end stopped the probe.
  bool probePort(const std::string& port);
};

}  // namespace ox3

#endif  // OX_DEVICES_SCAN_CSERIALCANBUSSCAN_H
