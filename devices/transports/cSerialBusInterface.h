#ifndef OX_DEVICES_CSERIALBUSINTERFACE_H
#define OX_DEVICES_CSERIALBUSINTERFACE_H

#include <cstddef>
#include <cstdint>
#include <string>

#include "base/text/cOxString.h"
#include "devices/transports/cReadingThreadDevice.h"
#include "devices/ports/cSerialPortDevice.h"
#include "devices/model/deviceInterfaceType.h"

namespace ox3 {

class cZelCurveData;

// SCPI over a serial line at 9600 baud: owns the port and the reading thread
// that repeats the SCPI device's read step without a pause (the step waits
// for its answers itself); while the port is closed the loop waits between
// steps. The port's name is the device's port name.
class cSerialBusInterface : public cReadingThreadDevice {
 public:
  static constexpr unsigned joinLimitMs = 1000;
  // A line that keeps sending is not drained for ever: what is left past
  // this is taken on the next call.
  static constexpr size_t pendingInputLimit = 64 * 1024;

  cSerialBusInterface();
  explicit cSerialBusInterface(cZelCurveData& curveData);
  // The port's settings are copied, never its open line; the thread is not.
  cSerialBusInterface(const cSerialBusInterface& other) = default;
  cSerialBusInterface& operator=(const cSerialBusInterface& other) = default;
  ~cSerialBusInterface() override;

  // Stores the name as the port name, opens it and sets the line up at 9600
  // baud: false when opening fails, else the result of the set-up. The kind
  // is not used.
  bool openSerialBus(const std::string& name, zel::device_interface_type kind);
  bool openSerialBus();
  // For a caller that holds the device mutex; true.
  bool closeSerialBusLocked();
  bool closeSerialBus();
  // Takes whatever has arrived on the line without waiting and hands it
  // back: input that no query is waiting for (the late answer of a query
  // that timed out) would otherwise be read as the answer to the next one.
  cOxString takePendingInput();

  virtual void serialDeviceVirtualLogOut() {}
  // One pass of the SCPI device's read cycle; nothing here.
  virtual bool serialDeviceVirtualReadData(unsigned& first, unsigned& second);
  // The answer of a simulated module; nothing here.
  virtual void serialDeviceVirtualHandleAgentRequest(const cOxString& request, cOxString& reply,
                                                     bool flag);

  // Queries whose command could not be sent whole, since the last answer.
  uint32_t mQueryFailureCount = 0;
  cSerialPortDevice mSerialPort;

 private:
  void readingStep(unsigned& first, unsigned& second) override;
  unsigned pauseBetweenStepsMs() const override { return 0; }
  bool checkReadingPortIsOpen() override;
  void endOfReading() override;
};

}  // namespace ox3

#endif  // OX_DEVICES_CSERIALBUSINTERFACE_H
