#ifndef OX_DEVICES_SERIAL_CQUARNZOZCHANNEL_H
#define OX_DEVICES_SERIAL_CQUARNZOZCHANNEL_H

#include <cstdint>
#include <string>
#include <vector>

#include "devices/model/cDeviceProperty.h"
#include "devices/model/cDeviceValueTypes.h"
#include "devices/model/deviceInterfaceType.h"
#include "devices/zel/cCurveDefinition.h"

namespace ox3 {

class cZelCurveData;

namespace quarnZozSerialDevice {

// What a ZOZ/ZUZ module last reported for one of its channels, plus the
// program-side trip and event flags. Values in V, A and V/s; NaN = not read.
// A plain record: the owning device guards it with its mutex.
class cChannel {
 public:
  cChannel() { clear(); }

  // Every field to its unread value; the curves stay.
  void clear();

  // Status code of the channel; updates statusSeverity and the event
  // flags (so it counts as a change).
  uint8_t getChannelStatus(bool connected);
  std::string getChannelStatusAsString(bool connected);
  // Measured values must be read unless connected and switched off.
  bool checkMeasurementsRequired(bool connected);
  // Stores the status word and sets the one of the three ramp/trip marks it names.
  void setStringChannelStatus(const std::string& text);

  // Fills a property of this channel; false for a type the channel does not hold.
  bool updateDataImpl(cDeviceProperty& property, double nominalVoltage, double nominalCurrent,
                      bool connected);
  // Applies a value held by the model; true for every type it knows,
  // `changed` only when a field took a new value.
  bool writeDataImpl(const cDeviceProperty& property, bool& changed);
  // Pushes (x, y) to every curve of that type that has a section.
  void appendCurveValue(deviceProperty::property_type type, double x, double y) const;
  void addChannelCurves(std::vector<zel::cCurveDefinition>& list) const;
  // Preset of a simulated module's channel.
  void initializeForAgent(zel::device_interface_type kind);

  uint8_t moduleStatus;
  double measuredVoltage;
  double measuredCurrent;
  double voltageLimit;
  double currentLimit;
  double setVoltage;
  uint8_t rampSpeed;
  double currentTrip;            // single range (ZOZ) or mA range (ZUZ)
  double currentTripMicroRange;  // uA range (ZUZ)
  double softwareCurrentTrip;    // 0 = off; never sent to the module
  uint8_t autoStartRegister;     // bit 3 auto start, 2 current, 1 voltage, 0 ramp speed saved
  std::string statusText;
  bool rampingUp;
  bool rampingDown;
  bool tripped;
  int statusSeverity;
  bool errorEvent;
  bool tripEvent;
  bool inhibitEvent;
  bool softwareTripEvent;
  bool softwareTripHandled;
  bool hasTwoCurrentRanges;
  std::vector<zel::cCurveDefinition> curves;
};

}  // namespace quarnZozSerialDevice
}  // namespace ox3

#endif  // OX_DEVICES_SERIAL_CQUARNZOZCHANNEL_H
