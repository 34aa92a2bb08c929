#ifndef OX_DEVICES_CQUARNCOMMON_H
#define OX_DEVICES_CQUARNCOMMON_H

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "devices/cDeviceProperty.h"
#include "devices/cDeviceValueTypes.h"
#include "devices/deviceInterfaceType.h"

namespace ox3 {

// The part every fixed Quarn record (channel or module of a module on a
// plain RS232 line) starts with: its registers and nominal values. A value
// type without a lock; the owning device's mutex protects it.
class cQuarnCommon {
 public:
  // Per bit of a register: the property type naming the bit, noBitProperty
  // for a bit listed only as a placeholder when all bits are shown, or
  // alwaysPlaceholder for one listed as a placeholder in any case.
  static constexpr int32_t noBitProperty = -1;
  static constexpr int32_t alwaysPlaceholder = 0;

  // Appends the enumeration texts of the property's type (and, for a few
  // action types, which of them may be chosen).
  static void getEnumValues(const cDeviceProperty& property, std::vector<std::string>& texts,
                            std::vector<bool>& enabled);

  // Appends one read-only flag entry per listed bit of `bits`, in bit order.
  static void appendRegisterFlags(const cDeviceProperty& node, std::vector<cDeviceProperty>& entries,
                                  const cDataTreeOptions& options, uint32_t bits,
                                  const std::vector<int32_t>& types);

  // An expandable group heading of a configuration view.
  static cDeviceProperty groupEntry(deviceProperty::property_type type);
  // Tree options of the event-mask list in a configuration view: every
  // flag but showAllBits and the last three, so no placeholders.
  static cDataTreeOptions configurationMaskOptions();

  // Stores `property`'s integer value into `reg` when it can be read and
  // differs; `changed` is only ever set.
  static void storeRegister(const cDeviceProperty& property, uint32_t& reg, bool& changed);
  // Stores the real value when it differs or either side is NaN.
  static void storeReal(double value, double& stored, bool& changed);

  zel::device_interface_type deviceKind = zel::interface_not_identified;
  uint32_t statusBits = 0;
  uint32_t controlBits = 0;
  uint32_t eventStatusBits = 0;
  uint32_t eventMaskBits = 0;
  double nominalVoltage = std::numeric_limits<double>::quiet_NaN();
  double nominalCurrent = std::numeric_limits<double>::quiet_NaN();
};

}  // namespace ox3

#endif  // OX_DEVICES_CQUARNCOMMON_H
