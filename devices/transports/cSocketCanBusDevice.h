#ifndef OX_DEVICES_CSOCKETCANBUSDEVICE_H
#define OX_DEVICES_CSOCKETCANBUSDEVICE_H

#include <string>

#include "devices/transports/cReadingThreadDevice.h"
#include "devices/ports/cSocketCanDevice.h"
#include "devices/model/deviceInterfaceType.h"

namespace ox3 {

class cZelCurveData;

// A CAN bus reached through a SocketCAN interface, with a port of two
// sockets. This system's SocketCAN port opens nothing, so the bus never
// connects; the reading loop then waits between its attempts.
class cSocketCanBusDevice : public cReadingThreadDevice {
 public:
  static constexpr unsigned joinLimitMs = 100;

  cSocketCanBusDevice();
  explicit cSocketCanBusDevice(cZelCurveData& curveData);
  cSocketCanBusDevice(const cSocketCanBusDevice& other) = default;
  cSocketCanBusDevice& operator=(const cSocketCanBusDevice& other) = default;
  ~cSocketCanBusDevice() override;

  // Closes, then creates both sockets on the interface; the name is stored
  // only when both succeed, otherwise both are closed again and false.
  bool openCanBus(const std::string& name, zel::device_interface_type kind);
  bool openCanBus();
  // Under the mutex: both sockets closed; true.
  bool closeCanBus();
  // Both sockets hold a descriptor.
  bool checkCanBusIsOpen() const;

  virtual void canDeviceVirtualLogOut() {}
  virtual bool canDeviceVirtualReadData(unsigned& first, unsigned& second);

  cSocketCanDevice mCanPorts[2];

 private:
  void readingStep(unsigned& first, unsigned& second) override;
  unsigned pauseBetweenStepsMs() const override { return 0; }
  bool checkReadingPortIsOpen() override;
  void endOfReading() override;
  void closePortsLocked();
};

}  // namespace ox3

#endif  // OX_DEVICES_CSOCKETCANBUSDEVICE_H
