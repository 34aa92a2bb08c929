#ifndef OX_DEVICES_CQUARNCHANNEL_H
#define OX_DEVICES_CQUARNCHANNEL_H

#include <cstdint>
#include <limits>
#include <vector>

#include "devices/zel/cCurveDefinition.h"
#include "devices/quarn/cQuarnCommon.h"
#include "devices/quarn/cRampDirection.h"

namespace ox3 {

class cZelCurveData;

// Fixed record of one channel of a Quarn module on a plain RS232 line: its
// registers, set and measured values and live-curve links. Copied by value.
class cQuarnChannel : public cQuarnCommon {
 public:
  using device_status_type = deviceProperty::device_status_type;
  using property_type = deviceProperty::property_type;

  device_status_type getChannelStatus(bool connected) const;
  // True when the type belongs to the record; `changed` is only ever set.
  bool writeDataImpl(const cDeviceProperty& property, bool& changed);
  // False (data type 0) for a type the record does not hold.
  bool updateDataImpl(cDeviceProperty& request, bool connected) const;
  // Pushes (x, y) into every curve of the channel that shows `type`.
  void appendCurveValue(cZelCurveData& curveData, property_type type, double x, double y);
  void addChannelCurves(std::vector<zel::cCurveDefinition>& curves) const;

  // Flag lists of one register each; always true.
  bool generateChannelStatus(const cDeviceProperty& node, std::vector<cDeviceProperty>& entries,
                             const cDataTreeOptions& options) const;
  bool generateChannelEventStatus(const cDeviceProperty& node, std::vector<cDeviceProperty>& entries,
                                  const cDataTreeOptions& options) const;
  bool generateChannelEventMask(const cDeviceProperty& node, std::vector<cDeviceProperty>& entries,
                                const cDataTreeOptions& options) const;
  bool generateChannelControl(const cDeviceProperty& node, std::vector<cDeviceProperty>& entries,
                              const cDataTreeOptions& options) const;
  bool generateChannelConfiguration(const cDeviceProperty& node,
                                    std::vector<cDeviceProperty>& entries,
                                    const cDataTreeOptions& options, bool connected) const;

  double voltageRampSpeed = std::numeric_limits<double>::quiet_NaN();
  double currentRampSpeed = std::numeric_limits<double>::quiet_NaN();
  double maximumTerminalVoltage = std::numeric_limits<double>::quiet_NaN();
  double maximumCurrent = std::numeric_limits<double>::quiet_NaN();
  double setVoltage = std::numeric_limits<double>::quiet_NaN();
  double measuredVoltage = std::numeric_limits<double>::quiet_NaN();
  double measuredCurrent = std::numeric_limits<double>::quiet_NaN();
  double setCurrent = std::numeric_limits<double>::quiet_NaN();
  double vctCoefficient = std::numeric_limits<double>::quiet_NaN();  // kept by the device
  int32_t delayedTripTime = 0;
  int32_t delayedTripAction = 0;
  int32_t externalInhibitAction = 0;
  std::vector<zel::cCurveDefinition> curves;
  // Learnt while the status is read, so a const reading keeps it.
  mutable cRampDirection rampDirection;

 private:
  // The DIZ kinds have no arc detection.
  bool hidesArcBits() const;
  std::vector<int32_t> withoutArcBits(std::vector<int32_t> types) const;
};

}  // namespace ox3

#endif  // OX_DEVICES_CQUARNCHANNEL_H
