#ifndef OX_DEVICES_CPEAKUSBCANBUSDEVICE_H
#define OX_DEVICES_CPEAKUSBCANBUSDEVICE_H

#include <string>

#include "devices/ports/cPeakUsbCanDevice.h"
#include "devices/transports/cReadingThreadDevice.h"
#include "devices/model/deviceInterfaceType.h"

namespace ox3 {

class cZelCurveData;

// A CAN bus reached through a PEAK USB adapter. Steps follow each other at
// once (the adapter's transfers wait themselves), except that the loop
// waits between steps while the adapter is not open. Not copyable: the
// adapter is held by one device only.
class cPeakUsbCanBusDevice : public cReadingThreadDevice {
 public:
  static constexpr unsigned joinLimitMs = 1000;

  cPeakUsbCanBusDevice();
  explicit cPeakUsbCanBusDevice(cZelCurveData& curveData);
  cPeakUsbCanBusDevice(const cPeakUsbCanBusDevice&) = delete;
  cPeakUsbCanBusDevice& operator=(const cPeakUsbCanBusDevice&) = delete;
  ~cPeakUsbCanBusDevice() override;

  // Stores the name ("PeakCAN-USB_<n>") and opens the adapter at the kind's
  // bit rate.
  bool openCanBus(const std::string& name, zel::device_interface_type kind);
  bool openCanBus();
  // Under the mutex: the adapter closed; true.
  bool closeCanBus();
  bool checkCanBusIsOpen() const { return mCanPort.checkIsOpen(); }

  virtual void canDeviceVirtualLogOut() {}
  virtual bool canDeviceVirtualReadData(unsigned& first, unsigned& second);

  cPeakUsbCanDevice mCanPort;

 private:
  void readingStep(unsigned& first, unsigned& second) override;
  unsigned pauseBetweenStepsMs() const override { return 0; }
  bool checkReadingPortIsOpen() override;
  void endOfReading() override;
};

}  // namespace ox3

#endif  // OX_DEVICES_CPEAKUSBCANBUSDEVICE_H
