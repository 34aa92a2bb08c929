#ifndef OX_WAVEFORM_PWF_CPWFTYPETABLE_H
#define OX_WAVEFORM_PWF_CPWFTYPETABLE_H

#include <cstdint>
#include <string>
#include <vector>

#include "waveform/pwf/cPWFPropertyTable.h"
#include "waveform/pwf/cPWFSavedEntries.h"
#include "waveform/pwf/cPWFSerializer.h"
#include "waveform/pwf/cPWFStringTable.h"
#include "waveform/pwf/pwfInterface.h"

namespace pwf_1 {

// One variable type: unit (1 named, with the name's string index), data
// format, element size of formats 13 and 14, members of a struct type, and
// its own properties.
class cPWFTypeTableEntry {
 public:
  cPWFTypeTableEntry() = default;
  cPWFTypeTableEntry(uint32_t unit, uint64_t unitNameIndex, uint32_t format, uint64_t vectorSize,
                     const std::vector<uint64_t>& subTypes)
      : mUnit(unit), mUnitNameIndex(unitNameIndex), mDataFormat(format), mVectorSize(vectorSize),
        mSubTypes(subTypes) {}

  bool checkIsVectorType() const { return mDataFormat == pwf_format_uint8_vector; }
  bool checkIsStructType() const { return mDataFormat == pwf_format_struct; }
  bool checkIsParameterizedType() const {
    return pwf_check_data_format_is_parameterized(static_cast<pwf_data_format_type>(mDataFormat));
  }
  bool checkIsComplexType() const {
    return pwf_check_data_format_is_complex(static_cast<pwf_data_format_type>(mDataFormat));
  }
  std::string getDataFormatAsString() const {
    return pwf_get_data_format_code_as_string(static_cast<pwf_data_format_type>(mDataFormat));
  }
  std::string getUnitAsString() const {
    return pwf_get_unit_code_as_string(static_cast<pwf_type_unit_type>(mUnit));
  }
  // The name of a named type the string table holds, else the unit's text.
  std::string getUnitAsString(const cPWFStringTable& strings) const;
  // 14 unless the unit, format, members and vector size fit together and
  // every member index lies below limit.
  pwf_return_code_type checkConsistencyOfDataType(uint64_t limit) const;
  // Unit, name, format, vector size and members; properties are not compared.
  bool sameDefinition(const cPWFTypeTableEntry& other) const;
  static PWFSerializer::serializer_data_type getSerializerType() {
    return PWFSerializer::sdt_type_table_entry;
  }
  void serialize(cPWFSerializer& s) const;
  void deserialize(cPWFSerializer& s);

  cPWFPropertyTable mProperties;
  uint32_t mUnit = pwf_unit_none;
  uint64_t mUnitNameIndex = 0;
  uint32_t mDataFormat = pwf_format_none;
  uint64_t mVectorSize = 0;
  std::vector<uint64_t> mSubTypes;
};

// The variable types of a file, by 0-based index. Equal definitions share
// one index. The name and members getType hands out stay valid until its
// next call on the same table.
class cPWFTypeTable : public cPWFSavedEntries<cPWFTypeTableEntry> {
 public:
  // Finds an equal type or appends the new one (kept even when it is
  // inconsistent, 14); a struct may only name members defined before it.
  pwf_return_code_type createType(cPWFStringTable& strings, const pwf_variable_type_type& type,
                                  uint64_t& index);
  // 13 past the end, 11 for a name the string table does not hold.
  pwf_return_code_type getType(const cPWFStringTable& strings, uint64_t index,
                               pwf_variable_type_type& type);
  bool findType(const cPWFTypeTableEntry& entry, uint64_t& index) const;
  bool checkIsParameterizedType(uint64_t index) const {
    return index < mEntries.size() && mEntries[index].checkIsParameterizedType();
  }
  void resizeTmpSubTypeArray(uint64_t n) {
    if (n > mTmpSubTypes.size()) mTmpSubTypes.assign(n, 0);
  }

  std::string mUnitString;
  std::vector<unsigned> mTmpSubTypes;
};

}  // namespace pwf_1

#endif  // OX_WAVEFORM_PWF_CPWFTYPETABLE_H
