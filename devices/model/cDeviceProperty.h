#ifndef OX_DEVICES_CDEVICEPROPERTY_H
#define OX_DEVICES_CDEVICEPROPERTY_H

#include <cstdint>
#include <string>
#include <vector>

#include "devices/model/devicePropertyTypes.h"

namespace ox3 {

// One typed value of a crate, module (slot) or channel. A plain record that
// is copied by value everywhere: devices fill it, views list it, write
// requests carry it back, the data logger prints it.
class cDeviceProperty {
 public:
  using property_type = deviceProperty::property_type;
  using property_data_type = deviceProperty::property_data_type;
  using property_unit_type = deviceProperty::property_unit_type;
  using device_status_type = deviceProperty::device_status_type;

  // All ones in an index: no crate, slot, channel or item.
  static constexpr uint32_t noIndex = 0xFFFFFFFFu;

  cDeviceProperty() = default;
  explicit cDeviceProperty(property_type kind);
  // Data type int32, the value sign-extended.
  cDeviceProperty(property_type kind, int value);
  // Data type double.
  cDeviceProperty(property_type kind, const double& value);
  // Data type text.
  cDeviceProperty(property_type kind, const std::string& value);
  // Data type unsigned 64-bit.
  cDeviceProperty(property_type kind, const unsigned long long& value);
  // A named text value: kind 3, data type text.
  cDeviceProperty(const std::string& nameText, const std::string& textValue);

  void clear();

  // --- classification (by data type) ---
  bool checkIsReal() const;
  bool checkIsFlag() const;
  bool checkIsEnum() const;
  // The integer data types become their enumeration forms.
  void convertToEnum();
  // The kind that heads the kind's group of flags, or the kind itself.
  property_type getBaseType() const;
  static property_type getBaseType(property_type kind);
  // Same group, data type and crate, slot and channel; index not compared.
  bool checkAreSimilar(const cDeviceProperty& other) const;
  bool checkValuesAreEqual(const cDeviceProperty& other) const;
  void setReadWriteFromType();
  static bool checkStatusDefinesError(device_status_type status);
  // How the flag tables colour a flag of this kind; category is left as it
  // is unless the kind sets one.
  static void checkDefinesErrorFlag(property_type kind, bool& isError, bool& isInverted,
                                    unsigned& category);

  // --- units ---
  static double getNormFactor(property_unit_type unit);
  double getNormFactor() const;
  // realValue in the shown unit (0.0015 A with unit mA gives 1.5).
  double getNormalizedDoubleValue() const;
  void setNormalizedDoubleValue(double value);
  // Default unit of a kind; the member forms store it in `unit`.
  static property_unit_type defineUnit(property_type kind);
  static property_unit_type defineUnitHV(property_type kind);
  static property_unit_type defineUnitLV(property_type kind);
  void defineUnit();
  void defineUnitHV();
  void defineUnitLV();

  // --- values ---
  // Packed fields (data types 21 to 26) replace only their bits at `index`.
  bool setIntegerValue(int value);
  bool getValueAsInteger(int& value) const;
  bool getValueAsInteger(unsigned& value) const;
  bool getBoolValue() const;
  // Flips bit `index`, or toggles a plain integer between 0 and 1.
  bool toogleBoolValue();
  // `text` without blanks read as hexadecimal.
  bool convertStringToUint(unsigned long long& value) const;
  bool convertStringToFlag(unsigned bit) const;
  // Stores the parsed value; true only when the stored value changed. A
  // real is read with a point, or a comma where the user's locale takes one
  // (readLocaleReal).
  bool setValueFromString(const std::string& value);
  void defineIntInterval(const std::vector<long long>& values);
  void defineDoubleInterval(const std::vector<double>& values);
  // Display text without unit; reals divided by the unit factor when
  // `normalize` is true.
  std::string getValueAsString(bool normalize) const;

  // --- names and texts ---
  static std::string getTypeAsString(property_type kind, const std::string& text, unsigned index);
  static std::string getTypeAsString(property_type kind, const std::string& text);
  static std::string getTypeAsString(property_type kind);
  std::string getTypeAsString() const;
  // The words naming an action that has no name of its own, as the row
  // menu's entry that gives it ("Switch Channel Off"); null for any other
  // kind.
  static const char* getActionWords(property_type kind);
  // What a write of this property does, for a line that names it: the
  // action's words for an action ("Switch Channel Off"), whatever row's name it
  // carries, else the kind's name ("Vset"), else "Write of kind <number>";
  // never empty. A family whose menu names an action otherwise names its
  // writes itself (the DO51R's "Enable HV and amplifier").
  std::string getWriteSubject() const;
  static std::string getTypeAsShortString(property_type kind, const std::string& text,
                                          unsigned index);
  static std::string getTypeAsShortString(property_type kind);
  std::string getTypeAsShortString() const;
  static std::string getDescription(property_type kind);
  std::string getDescription() const;
  static std::string getStatusTypeAsString(device_status_type status);
  std::string getStatusTypeAsString() const;
  // " [mA]" or " mA", ready to append; empty for a unit without text.
  static std::string getUnitAsString(property_unit_type unit, bool bracketed);
  std::string getUnitAsString(bool bracketed) const;
  std::string getFlagToolTip() const;

  // Fields, in their fixed order, with their values after clear().
  bool updateBeforeShow = false;  // a view asks the device for a fresh value first
  bool writable = true;
  bool enabled = true;
  std::vector<uint32_t> oid;  // SNMP object-identifier components
  uint32_t crateIndex = noIndex;
  uint32_t slotIndex = noIndex;
  uint32_t channelIndex = noIndex;
  uint32_t index = noIndex;  // item number, bit position or enumeration value
  uint32_t auxIndex1 = noIndex;
  device_status_type status = deviceProperty::status_unset;
  property_unit_type unit = deviceProperty::unit_none;
  property_type type = deviceProperty::type_undefined;
  std::string name;
  property_data_type dataType = deviceProperty::data_undefined;
  std::string text;
  int64_t integerValue = 0;
  double realValue = 0.0;  // base unit (A, A/s)
  // Whose write this is, for the device's cWriteOutcomes to count its
  // outcome for that owner; 0 is nobody's.
  uint64_t writeTag = 0;
};

}  // namespace ox3

#endif  // OX_DEVICES_CDEVICEPROPERTY_H
