#ifndef OX_DEVICES_CQUARNMODULE_H
#define OX_DEVICES_CQUARNMODULE_H

#include <cstdint>
#include <limits>
#include <vector>

#include "devices/quarn/cQuarnCommon.h"

namespace ox3 {

// Fixed record of a Quarn module on a plain RS232 line: its registers and
// measured supervision values, next to the device's channel records.
class cQuarnModule : public cQuarnCommon {
 public:
  using device_status_type = deviceProperty::device_status_type;

  // Bits 8, 10, 12, 13 and 14 of the status register report a good state.
  device_status_type computeModuleStatus() const;
  // True when the type belongs to the record; `changed` is only ever set.
  bool writeDataImpl(const cDeviceProperty& property, bool& changed);
  bool updateDataImpl(cDeviceProperty& request, bool connected) const;
  // Makes the settable columns of the row writable; always true.
  bool defineSpreadsheetRow(const cDeviceProperty& node, std::vector<cDeviceProperty>& row) const;

  bool generateModuleStatus(const cDeviceProperty& node, std::vector<cDeviceProperty>& entries,
                            const cDataTreeOptions& options) const;
  bool generateModuleControl(const cDeviceProperty& node, std::vector<cDeviceProperty>& entries,
                             const cDataTreeOptions& options) const;
  bool generateModuleEventStatus(const cDeviceProperty& node, std::vector<cDeviceProperty>& entries,
                                 const cDataTreeOptions& options) const;
  bool generateModuleEventMask(const cDeviceProperty& node, std::vector<cDeviceProperty>& entries,
                               const cDataTreeOptions& options) const;
  // The same view whatever `options` say.
  bool generateModuleConfiguration(const cDeviceProperty& node,
                                   std::vector<cDeviceProperty>& entries,
                                   const cDataTreeOptions& options) const;

  double voltageRampPercent = std::numeric_limits<double>::quiet_NaN();  // kept by the device
  double currentRampPercent = std::numeric_limits<double>::quiet_NaN();  // kept by the device
  double moduleTemperature = std::numeric_limits<double>::quiet_NaN();
  double supplyVoltage24V = std::numeric_limits<double>::quiet_NaN();
  double supplyVoltage5V = std::numeric_limits<double>::quiet_NaN();
  int32_t averaging = 0;  // kept by the device
};

}  // namespace ox3

#endif  // OX_DEVICES_CQUARNMODULE_H
