/*
 * Stores properties as small entries whose texts are replaced by string table indices, and
 * rebuilds the texts on request. The table must be read with the string table that was used to
 * fill it, because an entry holds nothing but indices. Entry order is the property's identity:
 * getProperty takes the position at which addProperty appended it.
 */
#include "waveform/pwf/cPWFPropertyTable.h"

namespace pwf_1 {

void cPWFPropertyTableEntry::serialize(cPWFSerializer& s) const {
  s.serializeBasic(uint64_t{mPropertyCode});
  // The name index is written for named properties alone, so the code has to come first:
  // deserialize decides from it whether an index follows.
  if (mPropertyCode == pwf_property_named) s.serializeBasic(mNameIndex);
  s.serializeBasic(mValueIndex);
  s.serializeBasic(mDoubleValue);
}

void cPWFPropertyTableEntry::deserialize(cPWFSerializer& s) {
  // An entry without a name has no name index in the record, so clearing first leaves mNameIndex
  // at 0 instead of an earlier value.
  clear();
  uint64_t code = 0;
  s.deserializeBasic(code);
  mPropertyCode = static_cast<uint32_t>(code);
  if (mPropertyCode == pwf_property_named) s.deserializeBasic(mNameIndex);
  s.deserializeBasic(mValueIndex);
  s.deserializeBasic(mDoubleValue);
}

pwf_return_code_type cPWFPropertyTable::addProperty(const pwf_property_type& property) {
  if (property.mName != nullptr || property.mStringValue != nullptr)
    return pwf_inconsistent_property_definition;
  // Index 0 stands for the empty text, so no string table is needed here.
  mEntries.emplace_back(property.mPropertyCode, 0, 0, property.mDoubleValue);
  return pwf_ok;
}

pwf_return_code_type cPWFPropertyTable::addProperty(cPWFStringTable& strings,
                                                    const pwf_property_type& property) {
  uint32_t code = property.mPropertyCode;
  uint64_t nameIndex = 0, valueIndex = 0;
  // An empty name counts as none and keeps the caller's code; a name such as "gain" replaces
  // whatever code was given with 2.
  if (property.mName != nullptr && property.mName[0] != '\0') {
    strings.convertToIndex(property.mName, nameIndex);
    code = pwf_property_named;
  }
  if (property.mStringValue != nullptr) strings.convertToIndex(property.mStringValue, valueIndex);
  const cPWFPropertyTableEntry entry(code, nameIndex, valueIndex, property.mDoubleValue);
  if (!entry.checkConsistencyOfProperty()) return pwf_inconsistent_property_definition;
  mEntries.push_back(entry);
  return pwf_ok;
}

pwf_return_code_type cPWFPropertyTable::getProperty(const cPWFStringTable& strings,
                                                    uint64_t index, pwf_property_type& property) {
  pwf_initialize_property(&property);
  if (index >= mEntries.size()) return pwf_end_of_vector;
  const cPWFPropertyTableEntry& entry = mEntries[index];
  property.mPropertyCode = static_cast<pwf_property_code_type>(entry.mPropertyCode);
  property.mDoubleValue = entry.mDoubleValue;
  if (entry.mPropertyCode == pwf_property_named) {
    if (!strings.convertToString(entry.mNameIndex, mNameString)) return pwf_string_table_error;
  } else {
    // Without a stored name, the text of the code serves as the name.
    mNameString = entry.getTypeAsString();
  }
  property.mName = mNameString.c_str();
  if (!strings.convertToString(entry.mValueIndex, mValueString)) return pwf_string_table_error;
  property.mStringValue = mValueString.c_str();
  return pwf_ok;
}

}  // namespace pwf_1
