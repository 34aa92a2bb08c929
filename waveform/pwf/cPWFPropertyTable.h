#ifndef OX_WAVEFORM_PWF_CPWFPROPERTYTABLE_H
#define OX_WAVEFORM_PWF_CPWFPROPERTYTABLE_H

#include <cstdint>
#include <string>
#include <vector>

#include "waveform/pwf/cPWFSavedEntries.h"
#include "waveform/pwf/cPWFSerializer.h"
#include "waveform/pwf/cPWFStringTable.h"
#include "waveform/pwf/pwfInterface.h"

namespace pwf_1 {

// One property: its code (2 when named), the string indices of its name and
// string value, and its number (1e-125 for none). Consistent when named or
// without a name index.
class cPWFPropertyTableEntry {
 public:
  cPWFPropertyTableEntry() = default;
  cPWFPropertyTableEntry(uint32_t code, uint64_t nameIndex, uint64_t valueIndex, double value)
      : mPropertyCode(code), mNameIndex(nameIndex), mValueIndex(valueIndex), mDoubleValue(value) {}

  void clear() { *this = cPWFPropertyTableEntry(); }
  bool checkConsistencyOfProperty() const {
    return mPropertyCode == pwf_property_named || mNameIndex == 0;
  }
  std::string getTypeAsString() const {
    return pwf_get_porperty_code_as_string(static_cast<pwf_property_code_type>(mPropertyCode));
  }
  static PWFSerializer::serializer_data_type getSerializerType() {
    return PWFSerializer::sdt_property_table_entry;
  }
  void serialize(cPWFSerializer& s) const;
  void deserialize(cPWFSerializer& s);

  uint32_t mPropertyCode = pwf_property_named;
  uint64_t mNameIndex = 0;
  uint64_t mValueIndex = 0;
  double mDoubleValue = PWF_UNDEFINED_DOUBLE;
};

// The properties of a header, section, type or curve. The texts getProperty
// hands out stay valid until its next call on the same table.
class cPWFPropertyTable : public cPWFSavedEntries<cPWFPropertyTableEntry> {
 public:
  // Properties without texts only: 15 for one with a name or string value.
  pwf_return_code_type addProperty(const pwf_property_type& property);
  // Texts go into the string table; a name makes the property named.
  pwf_return_code_type addProperty(cPWFStringTable& strings, const pwf_property_type& property);
  // 10 past the end, 11 for a text the string table does not hold.
  pwf_return_code_type getProperty(const cPWFStringTable& strings, uint64_t index,
                                   pwf_property_type& property);

  std::string mNameString;
  std::string mValueString;
};

}  // namespace pwf_1

#endif  // OX_WAVEFORM_PWF_CPWFPROPERTYTABLE_H
