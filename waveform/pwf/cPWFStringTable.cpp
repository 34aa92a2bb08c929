/*
 * Keeps each distinct text once and exchanges texts for numbers. convertToIndex finds known texts
 * through mIndexMap and appends new ones to mEntries, while convertToString goes straight to the
 * entry by position. Indices given out are stored elsewhere, so entries must not be reordered or
 * removed singly.
 */
#include "waveform/pwf/cPWFStringTable.h"

#include <iostream>

namespace pwf_1 {

using namespace PWFStringTableEntry;

// Serialization does not use this count; it writes mOperands whole.
unsigned cPWFStringTableEntry::getNumberOfOperands() const {
  switch (mEntryType) {
    case se_operand_3:
      return 3;
    case se_operand_4:
    case se_operand_5:
      return 2;
    case se_operand_6:
    case se_operand_7:
      return 1;
    default:
      return 0;
  }
}

bool cPWFStringTableEntry::convertToString(const cPWFStringTable&, std::string& out) const {
  if (mEntryType != se_text) return false;
  out = mString;
  return true;
}

void cPWFStringTableEntry::serialize(cPWFSerializer& s) const {
  s.serializeBasic(uint64_t{mEntryType});
  if (mEntryType == se_text)
    s.serializeBasic(mString);
  else
    s.serializeBasic(mOperands);
}

void cPWFStringTableEntry::deserialize(cPWFSerializer& s) {
  uint64_t type = 0;
  s.deserializeBasic(type);
  mEntryType = static_cast<uint32_t>(type);
  // Just one of the two is read back, so both are emptied first.
  mString.clear();
  mOperands.clear();
  if (mEntryType == se_text)
    s.deserializeBasic(mString);
  else
    s.deserializeBasic(mOperands);
}

void cPWFStringTable::convertToIndex(const std::string& text, uint64_t& index) {
  if (text.empty()) {
    index = 0;
    return;
  }
  auto found = mIndexMap.find(text);
  if (found != mIndexMap.end()) {
    index = found->second;
    return;
  }
  mEntries.emplace_back(text);
  // Taken after the append, the size is the one-based index: the first text gets 1, the second 2.
  index = mEntries.size();
  mIndexMap.emplace(text, index);
}

bool cPWFStringTable::convertToString(uint64_t index, std::string& out) const {
  if (index == 0) {
    out.clear();
    return true;
  }
  // With three entries, index 3 is still valid and reads mEntries[2].
  if (index > mEntries.size()) return false;
  return mEntries[index - 1].convertToString(*this, out);
}

// The map has to go with the entries, or known texts would yield indices into an empty table. The
// base clear is not virtual, so a call through the base type skips the map.
void cPWFStringTable::clear() {
  cPWFSavedEntries::clear();
  mIndexMap.clear();
}

// The argument is a zero-based position, but the printed number is the index: from 2 starts at
// "str 3".
void cPWFStringTable::print(uint64_t from) const {
  std::cout << "==== string table : \n";
  for (uint64_t i = from; i < mEntries.size(); ++i)
    std::cout << "str " << i + 1 << " == " << mEntries[i].mString << "\n";
}

}  // namespace pwf_1
