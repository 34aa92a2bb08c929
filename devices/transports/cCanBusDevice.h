#ifndef OX_DEVICES_CCANBUSDEVICE_H
#define OX_DEVICES_CCANBUSDEVICE_H

#include <cstdint>
#include <string>
#include <vector>

#include "base/text/cOxString.h"
#include "devices/model/cDeviceProperty.h"
#include "devices/model/cDeviceValueTypes.h"
#include "devices/transports/cReadingThreadDevice.h"
#include "devices/model/deviceInterfaceType.h"

namespace ox3 {

class cZelCurveData;

// A generic device found on a CAN bus: carries a crate's identification
// texts and shows them in a tool tip and in the crate information. It has
// no port: every open fails and the reading step reads nothing, but the
// reading-thread machinery is that of the CAN bus devices (1 ms between
// steps, 100 ms join limit).
class cCanBusDevice : public cReadingThreadDevice {
 public:
  static constexpr unsigned joinLimitMs = 100;
  static constexpr unsigned stepPauseMs = 1;
  static constexpr unsigned scratchBufferSize = 1024;

  cCanBusDevice();
  explicit cCanBusDevice(cZelCurveData& curveData);
  // Member by member: own buffer, a thread that has not started.
  cCanBusDevice(const cCanBusDevice& other) = default;
  cCanBusDevice& operator=(const cCanBusDevice& other) = default;
  ~cCanBusDevice() override;

  // Device part cleared, name "Serial Device", other texts empty, values
  // NaN, stop flag false.
  void clear();
  // The four texts and the two values only.
  void copyData(const cCanBusDevice& other);

  // Every form fails; the bus value is reset (and then set to `value`).
  bool openCanBus(zel::device_interface_type kind);
  bool openCanBus(unsigned value, zel::device_interface_type kind);
  bool openCanBus(const std::string& name, zel::device_interface_type kind);
  void closeCanBus();
  uint32_t getBusValue() const;

  virtual bool canDeviceVirtualReadData(unsigned& first, unsigned& second);
  // Always "????".
  virtual void canDeviceVirtualHandleAgentRequest(const cOxString& request, cOxString& reply,
                                                  bool flag);

  void deviceVirtualCloseConnection() override {}

  // Crate or module name, interface kind or serial number; false (property
  // untouched) for any other type.
  bool updateDataImpl(cDeviceProperty& property);
  std::string generateCrateToolTip(const cDeviceProperty& property,
                                   const cDataTreeOptions& options);
  void addCrateInformation(std::vector<cDeviceProperty>& entries);

  std::string mName;
  std::string mType;
  std::string mFirmware;
  std::string mSerialNumber;
  double mValues[2];

 private:
  // The device status while connected, else "connecting".
  device_status_type getStatusValue() const;
  std::string getDisplayName() const;

  void readingStep(unsigned& first, unsigned& second) override;
  unsigned pauseBetweenStepsMs() const override { return stepPauseMs; }
  void endOfReading() override;

  uint32_t mBusValue = 0;
  std::vector<unsigned char> mScratchBuffer;
};

}  // namespace ox3

#endif  // OX_DEVICES_CCANBUSDEVICE_H
