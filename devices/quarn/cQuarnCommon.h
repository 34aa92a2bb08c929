#ifndef OX_DEVICES_CQUARNCOMMON_H
#define OX_DEVICES_CQUARNCOMMON_H

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "devices/model/cDeviceProperty.h"
#include "devices/model/cDeviceValueTypes.h"
#include "devices/model/deviceInterfaceType.h"

namespace ox3 {

namespace quarnCommon {
// Which register of a record a flag property belongs to.
enum class register_kind { none, status, control, event_status, event_mask };
}  // namespace quarnCommon

// The part every fixed Quarn record (channel or module of a module on a
// plain RS232 line) starts with: its registers and nominal values. A value
// type without a lock; the owning device's mutex protects it.
class cQuarnCommon {
 public:
  using register_kind = quarnCommon::register_kind;

  // Per bit of a register: the property type naming the bit, noBitProperty
  // for a bit listed only as a placeholder when all bits are shown, or
  // alwaysPlaceholder for one listed as a placeholder in any case.
  static constexpr int32_t noBitProperty = -1;
  static constexpr int32_t alwaysPlaceholder = 0;

  // Appends the enumeration texts of the property's type (and, for a few
  // action types, which of them may be chosen).
  static void getEnumValues(const cDeviceProperty& property, std::vector<std::string>& texts,
                            std::vector<bool>& enabled);

  zel::device_interface_type deviceKind = zel::interface_not_identified;
  uint32_t statusBits = 0;
  uint32_t controlBits = 0;
  uint32_t eventStatusBits = 0;
  uint32_t eventMaskBits = 0;
  double nominalVoltage = std::numeric_limits<double>::quiet_NaN();
  double nominalCurrent = std::numeric_limits<double>::quiet_NaN();

 protected:
  // Appends one read-only flag entry per listed bit of `bits`, in bit order.
  static void appendRegisterFlags(const cDeviceProperty& node, std::vector<cDeviceProperty>& entries,
                                  const cDataTreeOptions& options, uint32_t bits,
                                  const std::vector<int32_t>& types);
  // The event-mask group of a configuration view: an expandable `heading`,
  // then a writable flag per named bit of the event mask.
  void appendConfigurationMask(deviceProperty::property_type heading, const cDeviceProperty& node,
                               std::vector<cDeviceProperty>& entries,
                               const std::vector<int32_t>& types) const;
  // An expandable group heading of a configuration view.
  static cDeviceProperty groupEntry(deviceProperty::property_type type);

  // Stores `property`'s integer value into the register of `kind` when it
  // can be read and differs; false for register_kind::none. `changed` is
  // only ever set.
  bool storeRegister(register_kind kind, const cDeviceProperty& property, bool& changed);
  // Gives `request` the whole register of `kind`; false for register_kind::none.
  bool readRegister(register_kind kind, cDeviceProperty& request) const;
  // Stores the real value when it differs or either side is NaN.
  static void storeReal(double value, double& stored, bool& changed);

 private:
  const uint32_t* findRegister(register_kind kind) const;
  uint32_t* findRegister(register_kind kind);
};

}  // namespace ox3

#endif  // OX_DEVICES_CQUARNCOMMON_H
