/*
 * Turns the variable types callers describe into table entries, writes and reads those entries,
 * and hands them back as interface records. In createType a description becomes a candidate entry,
 * which findType compares with the stored ones before the candidate is perhaps appended and then
 * checked. On the way out, getType lends mTmpSubTypes and mUnitString to the record it fills, so
 * both belong to the latest record only.
 */
#include "waveform/pwf/cPWFTypeTable.h"

namespace pwf_1 {

std::string cPWFTypeTableEntry::getUnitAsString(const cPWFStringTable& strings) const {
  std::string name;
  if (mUnit == pwf_unit_named && strings.convertToString(mUnitNameIndex, name)) return name;
  return getUnitAsString();
}

pwf_return_code_type cPWFTypeTableEntry::checkConsistencyOfDataType(uint64_t limit) const {
  const pwf_return_code_type bad = pwf_inconsistent_type_definition;
  if (mUnit == pwf_unit_none || (mUnit == pwf_unit_named && mUnitNameIndex == 0)) return bad;
  if (mDataFormat == pwf_format_none || mDataFormat > pwf_format_sparse_logic) return bad;
  if (mDataFormat == pwf_format_struct) {
    if (mSubTypes.empty() || mVectorSize != 0) return bad;
    // The limit createType passes is the entry's own index: with limit 3 a struct may name types 0
    // to 2. References thus point backwards, and a struct that passes cannot contain itself.
    for (uint64_t member : mSubTypes)
      if (member >= limit) return bad;
  } else if (mDataFormat == pwf_format_uint8_vector || mDataFormat == pwf_format_sparse_logic) {
    // These two formats take their element size from mVectorSize, so zero is refused here, while
    // the other formats must leave it at zero.
    if (!mSubTypes.empty() || mVectorSize == 0) return bad;
  } else if (!mSubTypes.empty() || mVectorSize != 0) {
    return bad;
  }
  return pwf_ok;
}

bool cPWFTypeTableEntry::sameDefinition(const cPWFTypeTableEntry& other) const {
  return mUnit == other.mUnit && mUnitNameIndex == other.mUnitNameIndex &&
         mDataFormat == other.mDataFormat && mVectorSize == other.mVectorSize &&
         mSubTypes == other.mSubTypes;
}

void cPWFTypeTableEntry::serialize(cPWFSerializer& s) const {
  s.serializeBasic(uint64_t{mUnit});
  if (mUnit == pwf_unit_named) s.serializeBasic(mUnitNameIndex);
  s.serializeBasic(uint64_t{mDataFormat});
  if (mDataFormat == pwf_format_struct)
    s.serializeBasic(mSubTypes);
  else if (mDataFormat == pwf_format_uint8_vector || mDataFormat == pwf_format_sparse_logic)
    s.serializeBasic(mVectorSize);
  mProperties.serialize(s);
}

void cPWFTypeTableEntry::deserialize(cPWFSerializer& s) {
  mProperties.clear();
  uint64_t unit = 0, format = 0;
  s.deserializeBasic(unit);
  mUnit = static_cast<uint32_t>(unit);
  // Name index, vector size and members are reset because the record holds them only for some
  // units and formats; a reused entry would otherwise keep its old ones.
  mUnitNameIndex = 0;
  if (mUnit == pwf_unit_named) s.deserializeBasic(mUnitNameIndex);
  s.deserializeBasic(format);
  mDataFormat = static_cast<uint32_t>(format);
  mVectorSize = 0;
  mSubTypes.clear();
  if (mDataFormat == pwf_format_struct)
    s.deserializeBasic(mSubTypes);
  else if (mDataFormat == pwf_format_uint8_vector || mDataFormat == pwf_format_sparse_logic)
    s.deserializeBasic(mVectorSize);
  mProperties.deserialize(s);
}

pwf_return_code_type cPWFTypeTable::createType(cPWFStringTable& strings,
                                               const pwf_variable_type_type& type,
                                               uint64_t& index) {
  uint32_t unit = type.mUnit;
  uint64_t nameIndex = 0;
  if (type.mName != nullptr && type.mName[0] != '\0') {
    strings.convertToIndex(type.mName, nameIndex);
    unit = pwf_unit_named;
  }
  std::vector<uint64_t> members;
  if (type.mSubTypes != nullptr) members.assign(type.mSubTypes, type.mSubTypes + type.mNbOfSubTypes);
  cPWFTypeTableEntry candidate(unit, nameIndex, type.mDataFormat,
                               static_cast<uint32_t>(type.mVectorSize), members);
  // On a miss findType leaves index at the table size, which is the slot push_back fills. With 5
  // entries and no match, index is 5 and the check accepts members 0 to 4.
  if (!findType(candidate, index)) mEntries.push_back(candidate);
  return candidate.checkConsistencyOfDataType(index);
}

pwf_return_code_type cPWFTypeTable::getType(const cPWFStringTable& strings, uint64_t index,
                                            pwf_variable_type_type& type) {
  pwf_initialize_variable_type(&type);
  if (index >= mEntries.size()) return pwf_bad_index;
  const cPWFTypeTableEntry& entry = mEntries[index];
  type.mUnit = static_cast<pwf_type_unit_type>(entry.mUnit);
  type.mDataFormat = static_cast<pwf_data_format_type>(entry.mDataFormat);
  type.mVectorSize = static_cast<int>(static_cast<uint32_t>(entry.mVectorSize));
  if (!entry.mSubTypes.empty()) {
    // The array only grows, so it may hold more entries than this type has; mNbOfSubTypes tells
    // how many count.
    resizeTmpSubTypeArray(entry.mSubTypes.size());
    for (size_t i = 0; i < entry.mSubTypes.size(); ++i)
      mTmpSubTypes[i] = static_cast<unsigned>(entry.mSubTypes[i]);
    type.mNbOfSubTypes = static_cast<unsigned>(entry.mSubTypes.size());
    type.mSubTypes = mTmpSubTypes.data();
  }
  if (entry.mUnit == pwf_unit_named) {
    if (!strings.convertToString(entry.mUnitNameIndex, mUnitString)) return pwf_string_table_error;
  } else {
    mUnitString = entry.getUnitAsString();
  }
  type.mName = mUnitString.c_str();
  return pwf_ok;
}

bool cPWFTypeTable::findType(const cPWFTypeTableEntry& entry, uint64_t& index) const {
  for (index = 0; index < mEntries.size(); ++index)
    if (mEntries[index].sameDefinition(entry)) return true;
  return false;
}

}  // namespace pwf_1
