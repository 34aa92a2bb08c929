#ifndef OX_WAVEFORM_PWF_CPWFFILECONTENTS_H
#define OX_WAVEFORM_PWF_CPWFFILECONTENTS_H

#include <cstdint>
#include <vector>

#include "waveform/pwf/cPWFSerializer.h"

namespace pwf_1 {

// Position and size of one record of a PWF file; (0, 0) is a record not
// written yet, which writing appends.
class cPWFFileRecord {
 public:
  cPWFFileRecord() = default;
  cPWFFileRecord(uint64_t position, uint64_t size) : mPosition(position), mSize(size) {}

  void clear() { mPosition = mSize = 0; }
  bool checkIsEmpty() const { return mPosition == 0 && mSize == 0; }
  bool operator==(const cPWFFileRecord& other) const {
    return mPosition == other.mPosition && mSize == other.mSize;
  }
  static PWFSerializer::serializer_data_type getSerializerType() {
    return PWFSerializer::sdt_file_record;
  }
  void serialize(cPWFSerializer& s) const {
    s.serializeBasic(mPosition);
    s.serializeBasic(mSize);
  }
  void deserialize(cPWFSerializer& s) {
    s.deserializeBasic(mPosition);
    s.deserializeBasic(mSize);
  }
  void print() const;

  uint64_t mPosition = 0;
  uint64_t mSize = 0;
};

namespace PWFFileContents {
// Record kinds listed in the contents.
enum record_kind : uint64_t {
  rk_file_header = 1,
  rk_string_table = 2,
  rk_type_table = 3,
  rk_section_index = 4,
  rk_server_information = 211
};
}  // namespace PWFFileContents

// One record the contents list: its kind and where it lies.
class cPWFFileContentsEntry {
 public:
  cPWFFileContentsEntry() = default;
  explicit cPWFFileContentsEntry(uint64_t kind) : mRecordKind(kind) {}

  static PWFSerializer::serializer_data_type getSerializerType() {
    return PWFSerializer::sdt_file_contents_entry;
  }
  void serialize(cPWFSerializer& s) const {
    s.serializeBasic(mRecordKind);
    mRecord.serialize(s);
  }
  void deserialize(cPWFSerializer& s) {
    s.deserializeBasic(mRecordKind);
    mRecord.deserialize(s);
  }
  void print() const;

  uint64_t mRecordKind = 0;
  cPWFFileRecord mRecord;
};

// The table of contents of a PWF file, stored as a chain of blocks; only the
// last block is rewritten. The writer keeps how many entries lie in full
// earlier blocks; a reader appends block after block.
class cPWFFileContents {
 public:
  void clear();
  void serialize(cPWFSerializer& s) const;
  // The entries through the budgeted vector: those that end before limit are
  // counted in counter, so the rest go into the next block.
  void serialize(cPWFSerializer& s, uint64_t limit, uint64_t& counter) const;
  // Overwrites the link and the flag, appends the block's entries.
  void deserialize(cPWFSerializer& s);
  // The new entry's record, valid until the next entry is added.
  cPWFFileRecord& newFileRecord(uint64_t kind);
  cPWFFileRecord& newFileHeaderRecord() { return newFileRecord(PWFFileContents::rk_file_header); }
  cPWFFileRecord& newStringTableRecord() { return newFileRecord(PWFFileContents::rk_string_table); }
  cPWFFileRecord& newTypeTableRecord() { return newFileRecord(PWFFileContents::rk_type_table); }
  cPWFFileRecord& newSectionIndexRecord() { return newFileRecord(PWFFileContents::rk_section_index); }
  void getFileRecords(uint64_t kind, std::vector<cPWFFileRecord>& out) const;
  void getFileHeaderRecords(std::vector<cPWFFileRecord>& out) const {
    getFileRecords(PWFFileContents::rk_file_header, out);
  }
  void getStringTableRecords(std::vector<cPWFFileRecord>& out) const {
    getFileRecords(PWFFileContents::rk_string_table, out);
  }
  void getTypeTableRecords(std::vector<cPWFFileRecord>& out) const {
    getFileRecords(PWFFileContents::rk_type_table, out);
  }
  void getSectionIndexRecords(std::vector<cPWFFileRecord>& out) const {
    getFileRecords(PWFFileContents::rk_section_index, out);
  }
  void print(uint64_t from) const;

  cPWFFileRecord mFileNextContents;
  std::vector<cPWFFileContentsEntry> mEntries;
  uint64_t mNbOfEntriesAlreadySavedToContents = 0;
  bool mFlagFileIsComplete = false;
};

}  // namespace pwf_1

#endif  // OX_WAVEFORM_PWF_CPWFFILECONTENTS_H
