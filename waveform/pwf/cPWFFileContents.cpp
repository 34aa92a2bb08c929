/*
 * Keeps the list of a file's records and turns it into contents blocks and back. Both serialize
 * methods write the link, the completion flag and then the entries, the order deserialize reads.
 * The saved count divides the entries: those before it lie in full earlier blocks, and writing
 * starts at it.
 */
#include "waveform/pwf/cPWFFileContents.h"

#include <iostream>

namespace pwf_1 {

void cPWFFileRecord::print() const { std::cout << "( " << mPosition << " , " << mSize << " )"; }

void cPWFFileContentsEntry::print() const {
  std::cout << mRecordKind << " @ ";
  mRecord.print();
  std::cout << "\n";
}

void cPWFFileContents::clear() {
  mFileNextContents.clear();
  mEntries.clear();
  mNbOfEntriesAlreadySavedToContents = 0;
  mFlagFileIsComplete = false;
}

void cPWFFileContents::serialize(cPWFSerializer& s) const {
  mFileNextContents.serialize(s);
  s.serializeBasic(mFlagFileIsComplete);
  s.serializeVector(mEntries, mNbOfEntriesAlreadySavedToContents);
}

void cPWFFileContents::serialize(cPWFSerializer& s, uint64_t limit, uint64_t& counter) const {
  mFileNextContents.serialize(s);
  s.serializeBasic(mFlagFileIsComplete);
  // Writes the vector by hand, tag, count and tagged entries, so that the count can be corrected
  // once it is known how many fit.
  s.serializeDataType(PWFSerializer::sdt_vector);
  const uint64_t start = mNbOfEntriesAlreadySavedToContents;
  if (start > mEntries.size()) s.fail("serialization bad vector start index");
  const uint64_t countAt = s.getBufferSize();
  const uint64_t before = counter;
  const uint64_t n = mEntries.size() - start;
  s.serializeBasic(n);
  // The count written later is at most n, so it fits the same bytes: if 300 takes two, 120 is
  // patched in as 120 and 0.
  const uint64_t width = s.getDataSize(cPWFSerializer::getIntegerSerializerType(n));
  for (uint64_t i = start; i < mEntries.size(); ++i) {
    s.serializeDataType(cPWFFileContentsEntry::getSerializerType());
    mEntries[i].serialize(s);
    // The entry that reaches the limit stays in the buffer but is not counted, so a reader stops
    // before it.
    if (s.getBufferSize() >= limit) break;
    ++counter;
  }
  const uint64_t written = counter - before;
  char bytes[8];
  for (uint64_t i = 0; i < width; ++i) bytes[i] = static_cast<char>((written >> (8 * i)) & 0xff);
  // The 1 skips the type byte in front of the count.
  s.putAtPosition(countAt + 1, bytes, static_cast<unsigned>(width));
}

void cPWFFileContents::deserialize(cPWFSerializer& s) {
  mFileNextContents.deserialize(s);
  s.deserializeBasic(mFlagFileIsComplete);
  s.deserializeVector(mEntries);
}

cPWFFileRecord& cPWFFileContents::newFileRecord(uint64_t kind) {
  // The entry starts with an empty record, which makes the first putRecord append it.
  mEntries.emplace_back(kind);
  return mEntries.back().mRecord;
}

void cPWFFileContents::getFileRecords(uint64_t kind, std::vector<cPWFFileRecord>& out) const {
  out.clear();
  for (const cPWFFileContentsEntry& entry : mEntries)
    if (entry.mRecordKind == kind) out.push_back(entry.mRecord);
}

void cPWFFileContents::print(uint64_t from) const {
  std::cout << "===== file contents ===== \n";
  std::cout << "  mFileNextContents                  == ";
  mFileNextContents.print();
  std::cout << "\n  mNbOfEntriesAlreadySavedToContents == " << mNbOfEntriesAlreadySavedToContents
            << "\n" << (mFlagFileIsComplete ? " file is COMPLETE" : " file is PARTIAL") << "\n";
  for (uint64_t i = from; i < mEntries.size(); ++i) mEntries[i].print();
  std::cout << "===== end file contents ===== \n";
}

}  // namespace pwf_1
