#ifndef OX_DEVICES_CSERIALCANBUSDEVICE_H
#define OX_DEVICES_CSERIALCANBUSDEVICE_H

#include <string>
#include <vector>

#include "devices/transports/cReadingThreadDevice.h"
#include "devices/ports/cSerialCanDevice.h"
#include "devices/model/deviceInterfaceType.h"

namespace ox3 {

class cZelCurveData;

// A CAN bus reached through a serial-to-CAN adapter. Knows nothing of the
// protocol on the bus: the module device deriving from it supplies the read
// step that the thread repeats, with a pause of 1 ms between steps.
class cSerialCanBusDevice : public cReadingThreadDevice {
 public:
  static constexpr unsigned joinLimitMs = 100;
  static constexpr unsigned stepPauseMs = 1;
  // How long readCanBus waits for the adapter's first byte.
  static constexpr unsigned readWaitMs = 150;

  cSerialCanBusDevice();
  explicit cSerialCanBusDevice(cZelCurveData& curveData);
  // The port's settings are copied, never its open line; the thread is not.
  cSerialCanBusDevice(const cSerialCanBusDevice& other) = default;
  cSerialCanBusDevice& operator=(const cSerialCanBusDevice& other) = default;
  ~cSerialCanBusDevice() override;

  // Stores the name as the port name and opens the adapter at the kind's
  // bit rate; the device's own kind is not changed. The adapter's replies
  // are waited for only until a stop.
  bool openCanBus(const std::string& name, zel::device_interface_type kind);
  // The same with the stored port name and the device's kind; the read
  // step calls it when it finds the port closed.
  bool openCanBus();
  // Closes the adapter, without waiting for its reply once stopped; true.
  // For the reading thread, or while it does not run.
  bool closeCanBus();
  bool checkCanBusIsOpen() const { return mCanPort.checkSerialPortIsOpen(); }
  // The port's readCanRaw behind a wait that ends on a stop: a read step
  // that reads through it lets a stopped thread end within its join limit.
  bool readCanBus(std::vector<cCanFrame>& frames);

  // Ends a running thread first (the port is its own while it runs), then
  // closes the adapter.
  void deviceVirtualCloseConnection() override;

  virtual void canDeviceVirtualLogOut() {}
  // One step of the module device's read cycle; nothing here.
  virtual bool canDeviceVirtualReadData(unsigned& first, unsigned& second);

  cSerialCanDevice mCanPort;

 private:
  cSerialCanDevice::cStopCheck stopCheck() const;
  void readingStep(unsigned& first, unsigned& second) override;
  unsigned pauseBetweenStepsMs() const override { return stepPauseMs; }
  bool checkReadingPortIsOpen() override { return checkCanBusIsOpen(); }
  void endOfReading() override;
};

}  // namespace ox3

#endif  // OX_DEVICES_CSERIALCANBUSDEVICE_H
