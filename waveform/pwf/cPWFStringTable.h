#ifndef OX_WAVEFORM_PWF_CPWFSTRINGTABLE_H
#define OX_WAVEFORM_PWF_CPWFSTRINGTABLE_H

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "waveform/pwf/cPWFSavedEntries.h"
#include "waveform/pwf/cPWFSerializer.h"

namespace pwf_1 {

namespace PWFStringTableEntry {
enum string_entry_type : uint32_t {
  se_none = 0,
  se_text = 1,
  se_operand_2 = 2,
  se_operand_3 = 3,
  se_operand_4 = 4,
  se_operand_5 = 5,
  se_operand_6 = 6,
  se_operand_7 = 7
};
}  // namespace PWFStringTableEntry

class cPWFStringTable;

// One text of the string table, or an operand entry (types 2 to 7), which
// this version stores but never creates.
class cPWFStringTableEntry {
 public:
  cPWFStringTableEntry() = default;
  explicit cPWFStringTableEntry(const std::string& text)
      : mEntryType(PWFStringTableEntry::se_text), mString(text) {}
  cPWFStringTableEntry(uint32_t type, const std::vector<uint64_t>& operands)
      : mEntryType(type), mOperands(operands) {}

  void clear() { *this = cPWFStringTableEntry(); }
  unsigned getNumberOfOperands() const;
  // False for anything but a text.
  bool convertToString(const cPWFStringTable& table, std::string& out) const;
  static PWFSerializer::serializer_data_type getSerializerType() {
    return PWFSerializer::sdt_string_table_entry;
  }
  void serialize(cPWFSerializer& s) const;
  void deserialize(cPWFSerializer& s);

  uint32_t mEntryType = PWFStringTableEntry::se_none;
  std::string mString;
  std::vector<uint64_t> mOperands;
};

// Every text of a file stored once; index 0 is the empty text, index k the
// entry at position k - 1. Saved incrementally: a record holds the entries
// added since the last save.
class cPWFStringTable : public cPWFSavedEntries<cPWFStringTableEntry> {
 public:
  // The empty text is 0 and never stored.
  void convertToIndex(const std::string& text, uint64_t& index);
  // False, out unchanged, for an index the table does not hold.
  bool convertToString(uint64_t index, std::string& out) const;
  void clear();
  void print(uint64_t from) const;

  std::map<std::string, uint64_t> mIndexMap;
};

}  // namespace pwf_1

#endif  // OX_WAVEFORM_PWF_CPWFSTRINGTABLE_H
