/*
 * Lays out a PWF file as a 34-byte identification at position 0, a 1024-byte contents block behind
 * it, and then appended records that the contents list. An object on its way out is serialized
 * into the inherited buffer, compressed and handed to putRecord; on its way in it takes the same
 * steps backwards. Both directions share that one buffer, so an operation clears it before use and
 * nothing in it survives the next one. The contents are written after the records they list, and
 * once more at closing with the completion flag set.
 */
#ifndef OX_WAVEFORM_PWF_CPWFFILEACCESSLAYER_H
#define OX_WAVEFORM_PWF_CPWFFILEACCESSLAYER_H

#include <sys/time.h>

#include <cstdint>
#include <cstring>
#include <ctime>
#include <set>
#include <string>
#include <vector>

#include "waveform/pwf/cPWFFile.h"
#include "waveform/pwf/cPWFFileContents.h"
#include "waveform/pwf/cPWFFileHeader.h"
#include "waveform/pwf/cPWFSerializer.h"
#include "waveform/pwf/pwfInterface.h"

namespace pwf_1 {

// Between the record file and the database: opens, creates and closes PWF
// files in a fixed order of record reads and writes, keeps the contents,
// header and string table, and moves any serializable object into one
// record and back. The layer is itself the serializer every record body
// passes through, so it moves one record at a time. Serializer failures
// become return codes at the boundary of one record. One thread at a time.
template <class File, class StringTable>
class cPWFFileAccessLayer : public cPWFSerializer {
 public:
  // Size reserved for the first contents block; later blocks take the size of the contents they
  // are reserved for.
  static constexpr uint64_t getPageSize() { return 1024; }
  static const char* getInfoString() { return "PORTABLE WAVEFORM DOCUMENT"; }
  // A record kind to look up in the contents, not a position in the file.
  static constexpr uint64_t getDataBaseRecordIndex() { return PWFFileContents::rk_section_index; }
  // Length of the info string without its terminating zero, which is not stored.
  static constexpr uint64_t infoStringLength = 26;
  // The 26 characters of the info string and 8 bytes of time stamp: 26 + 8 = 34, also the position
  // of the first contents block.
  static constexpr uint64_t identificationSize = 34;

  cPWFFileAccessLayer() = default;
  cPWFFileAccessLayer(const cPWFFileAccessLayer&) = delete;
  cPWFFileAccessLayer& operator=(const cPWFFileAccessLayer&) = delete;
  // An open writable file still gets its unsaved header, strings and final contents here; the
  // members are alive until this body ends.
  ~cPWFFileAccessLayer() { closeFile(); }

  // ---- files ----
  pwf_return_code_type openFileWrite(const std::string& name) {
    pwf_return_code_type code = mFile.openFileWrite(name);
    if (code != pwf_ok) return code;
    // The contents are written twice: first into the block at 34, then again because
    // writeFileHeader may have added an entry for the record it appended. The first step that
    // fails ends the chain, and its code is returned rather than that of the closing.
    if ((code = writeFileInformation()) == pwf_ok && (code = writeFileContents()) == pwf_ok &&
        (code = writeFileHeader()) == pwf_ok && (code = writeFileContents()) == pwf_ok)
      return pwf_ok;
    closeFile();
    return code;
  }
  pwf_return_code_type openFileRead(const std::string& name) {
    pwf_return_code_type code = mFile.openFileRead(name);
    if (code != pwf_ok) return code;
    if ((code = readFileInformation()) != pwf_ok) {
      closeFile();
      return code;
    }
    // The result is not looked at: a chain that breaks off leaves the entries read up to there,
    // and opening goes on with them.
    readFileContents();
    if ((code = readFileHeader()) != pwf_ok) {
      closeFile();
      return code;
    }
    readStringTable();
    return pwf_ok;
  }
  pwf_return_code_type closeFile() {
    // Makes a second close, such as the destructor's after an explicit one, write nothing.
    if (!mFile.checkIfFileIsOpen()) {
      mCreationTimeStamp = 0;
      return pwf_error_occurred;
    }
    if (mFile.checkIfFileIsWritable()) {
      // Header and string table go first, since each may add an entry that the contents written
      // last must list.
      writeFileHeader();
      writeStringTable();
      // Earlier full blocks may still hold false: a reader overwrites the flag block by block and
      // ends with that of the last one, written here.
      mFileContents.mFlagFileIsComplete = true;
      writeFileContents();
    }
    clear();
    const pwf_return_code_type code = mFile.closeFile();
    mCreationTimeStamp = 0;
    return code;
  }
  bool checkIfFileIsOpen() const { return mFile.checkIfFileIsOpen(); }
  bool checkIfFileIsWritable() const {
    return mFile.checkIfFileIsOpen() && mFile.checkIfFileIsWritable();
  }
  void flushFile() { mFile.flushFile(); }
  uint64_t getFileSize() { return mFile.getFileSize(); }
  bool getFlagFileIsComplete() const { return mFileContents.mFlagFileIsComplete; }
  const std::string& fileName() const { return mFile.mOpenFileName; }
  const std::string& errorMessageFile() const { return mFile.mErrorMessage; }
  const std::string& errorMessageSerialization() const { return mErrorMessage; }
  uint64_t getCreationTimeStamp() const { return mCreationTimeStamp; }
  // Changes the kept value only; the bytes in the identification stay as writeFileInformation
  // wrote them.
  void setCreationTimeStamp(uint64_t stamp) { mCreationTimeStamp = stamp; }
  cPWFFileHeader& fileHeader() { return mFileHeader; }
  cPWFFileContents& contents() { return mFileContents; }
  const cPWFFileContents& contents() const { return mFileContents; }
  StringTable& stringTable() { return mStringTable; }
  const StringTable& stringTable() const { return mStringTable; }
  File& fileAccessImpl() { return mFile; }
  // Leaves the current contents block and the time stamp alone; writeFileInformation and
  // readFileInformation set both anew.
  void clear() {
    mFileHeader.clear();
    mStringTable.clear();
    mFileContents.clear();
    clearBuffer();
  }

  // ---- identification and contents ----
  pwf_return_code_type writeFileInformation() {
    clearBuffer();
    put(getInfoString(), infoStringLength);
    struct timeval now {};
    // Microseconds since 1970, about 1.7e15, lie below 2^53 (about 9.0e15), so the detour through
    // double loses none of them.
    if (::gettimeofday(&now, nullptr) == 0)
      mCreationTimeStamp = static_cast<uint64_t>(static_cast<double>(now.tv_sec) * 1000000.0 +
                                                 static_cast<double>(now.tv_usec));
    else
      mCreationTimeStamp = static_cast<uint64_t>(::time(nullptr));
    char stamp[8];
    // Lowest byte first whatever the machine's byte order: a stamp of 0x0102 is stored as 02 01
    // and six zeros.
    for (int i = 0; i < 8; ++i) stamp[i] = static_cast<char>((mCreationTimeStamp >> (8 * i)) & 0xff);
    put(stamp, 8);
    // An empty record is appended, so in a file just created it lands at position 0, where
    // readFileInformation looks for it.
    cPWFFileRecord record;
    const pwf_return_code_type code = mFile.putRecord(record, *this);
    // The first contents block has a fixed place, bytes 34 to 1057, so a reader finds it without
    // any link.
    mCurrentContentsRecord = cPWFFileRecord(identificationSize, getPageSize());
    return code;
  }
  pwf_return_code_type readFileInformation() {
    // getRecord appends, so without this data() would not start at the identification.
    clearBuffer();
    // A file shorter than 34 bytes fails here too and is reported as a bad format, not with
    // getRecord's own code.
    if (mFile.getRecord(cPWFFileRecord(0, identificationSize), *this) != pwf_ok)
      return pwf_bad_file_format;
    if (std::memcmp(data(), getInfoString(), infoStringLength) != 0) return pwf_bad_file_format;
    uint64_t stamp = 0;
    // The cast to unsigned char keeps a byte such as 0xf0 from being widened as a negative number,
    // which would set all higher bits of the stamp.
    for (int i = 0; i < 8; ++i)
      stamp |= static_cast<uint64_t>(static_cast<unsigned char>(data()[infoStringLength + i]))
               << (8 * i);
    mCreationTimeStamp = stamp;
    mCurrentContentsRecord = cPWFFileRecord(identificationSize, getPageSize());
    return pwf_ok;
  }
  pwf_return_code_type writeFileContents() {
    try {
      // Each pass tries to put all unsaved entries into the current block. If they do not fit, it
      // links a new block, fills the old one and repeats with the rest. With a 1024-byte block and
      // 1500 bytes of contents, a 1500-byte record is appended, the old block keeps the entries
      // that end before byte 994, and the next pass writes the others into the new record.
      for (;;) {
        mErrorMessage.clear();
        clearBuffer();
        serializeBasic(mCompressionMode);
        mFileContents.serialize(*this);
        compressBuffer(mCompressionMode);
        // Strictly smaller: contents of exactly the block's size already start a new block.
        if (getBufferSize() < mCurrentContentsRecord.mSize)
          return mFile.putRecord(mCurrentContentsRecord, *this);
        // The block is full: the next one is reserved as large as all the
        // unsaved contents, so the entries that do not fit here fit there.
        cPWFFileRecord next;
        // Must come before the link is serialized, because putRecord gives the empty record its
        // position and size.
        pwf_return_code_type code = mFile.putRecord(next, *this);
        if (code != pwf_ok) return code;
        mFileContents.mFileNextContents = next;
        mErrorMessage.clear();
        clearBuffer();
        serializeBasic(mCompressionMode);
        uint64_t counter = 0;
        // The entry that reaches the limit stays in the buffer uncounted; the 30 bytes are the
        // room it may take before the block overflows.
        mFileContents.serialize(*this, mCurrentContentsRecord.mSize - 30, counter);
        compressBuffer(mCompressionMode);
        // Later passes and calls start behind these entries, so they stay in this full block and
        // are not written again.
        mFileContents.mNbOfEntriesAlreadySavedToContents += counter;
        if (getBufferSize() > mCurrentContentsRecord.mSize) return pwf_string_table_error;
        code = mFile.putRecord(mCurrentContentsRecord, *this);
        if (code != pwf_ok) return code;
        // The new block is now the last one, and its empty link is what ends a reader's loop.
        mFileContents.mFileNextContents.clear();
        mCurrentContentsRecord = next;
      }
    } catch (const std::exception&) {
      return pwf_string_table_error;
    }
  }
  pwf_return_code_type readFileContents() {
    // Cleared once for the whole chain, since each block adds its entries to those before it.
    mFileContents.clear();
    cPWFFileRecord block(identificationSize, getPageSize());
    // A chain that leads back to a block already read ends there.
    std::set<uint64_t> visited;
    try {
      while (!block.checkIsEmpty()) {
        // A chain 34, 5000, 34 stops at the second 34 with an error, while the entries of both
        // blocks remain.
        if (!visited.insert(block.mPosition).second) return pwf_string_table_error;
        clearBuffer();
        const pwf_return_code_type code = mFile.getRecord(block, *this);
        if (code != pwf_ok) return code;
        mErrorMessage.clear();
        uint64_t mode = 0;
        deserializeBasic(mode);
        decompressBuffer(mode);
        mFileContents.deserialize(*this);
        block = mFileContents.mFileNextContents;
      }
    } catch (const std::exception&) {
      return pwf_string_table_error;
    }
    return pwf_ok;
  }

  // ---- header and string table ----
  pwf_return_code_type writeFileHeader() {
    cPWFPropertyTable& properties = mFileHeader.mProperties;
    // With nothing unsaved, no record is written and no entry is added to the contents.
    if (properties.mEntries.size() <= properties.mNbOfEntriesAlreadySaved) return pwf_ok;
    // The record is a reference into the contents' entry vector, through which putRecord stores
    // position and size; no entry may be added until write returns.
    const pwf_return_code_type code = write(mFileHeader, mFileContents.newFileHeaderRecord());
    // Advanced only after a successful write, so properties that failed to be written still count
    // as unsaved.
    if (code == pwf_ok) properties.mNbOfEntriesAlreadySaved = properties.mEntries.size();
    return code;
  }
  pwf_return_code_type writeStringTable() {
    // Same scheme as the header: 5 strings of which 5 are saved write nothing, a sixth leads to a
    // new record.
    if (mStringTable.mEntries.size() <= mStringTable.mNbOfEntriesAlreadySaved) return pwf_ok;
    const pwf_return_code_type code = write(mStringTable, mFileContents.newStringTableRecord());
    if (code == pwf_ok) mStringTable.mNbOfEntriesAlreadySaved = mStringTable.mEntries.size();
    return code;
  }
  pwf_return_code_type readFileHeader() {
    std::vector<cPWFFileRecord> records;
    mFileContents.getFileHeaderRecords(records);
    mFileHeader.clear();
    const pwf_return_code_type code = read(mFileHeader, records);
    if (code != pwf_ok) return code;
    // An empty run leaves the cleared header, version 1.
    if (records.empty()) return pwf_ok;
    // What came from the file counts as saved, so it is not taken for new properties.
    mFileHeader.mProperties.mNbOfEntriesAlreadySaved = mFileHeader.mProperties.mEntries.size();
    // The version was cut to a whole number: 1.5 passes as 1, while 2.0 is refused and
    // openFileRead closes the file.
    return mFileHeader.checkFileHeader();
  }
  pwf_return_code_type readStringTable() {
    std::vector<cPWFFileRecord> records;
    mFileContents.getStringTableRecords(records);
    // Without string table records this just empties the table and succeeds.
    const pwf_return_code_type code = read(mStringTable, records);
    if (code == pwf_ok) mStringTable.mNbOfEntriesAlreadySaved = mStringTable.mEntries.size();
    return code;
  }
  pwf_return_code_type addFileHeaderProperty(const pwf_property_type& property) {
    return mFileHeader.mProperties.addProperty(mStringTable, property);
  }
  pwf_return_code_type getFileHeaderProperty(uint64_t index, pwf_property_type& property) {
    return mFileHeader.mProperties.getProperty(mStringTable, index, property);
  }

  // ---- objects in records ----
  template <class T>
  pwf_return_code_type write(const T& object, cPWFFileRecord& record) {
    if (!checkIfFileIsWritable()) return pwf_string_table_error;
    try {
      clearBuffer();
      mErrorMessage.clear();
      // The mode goes in front of the body, so a reader learns from the record itself how to
      // decompress it.
      serializeBasic(mCompressionMode);
      object.serialize(*this);
      compressBuffer(mCompressionMode);
      // An empty record comes back with its position and size; one written before keeps its place
      // and must be large enough.
      return mFile.putRecord(record, *this);
    } catch (const std::exception&) {
      return pwf_string_table_error;
    }
  }
  // The records one after another into object, emptied first; the first
  // that cannot be read ends the read with its code.
  template <class T>
  pwf_return_code_type read(T& object, const std::vector<cPWFFileRecord>& records) {
    // Emptied only here, so an object spread over several records needs a deserialize that adds to
    // what it holds.
    object.clear();
    for (const cPWFFileRecord& record : records) {
      const pwf_return_code_type code = read(object, record);
      if (code != pwf_ok) return code;
    }
    return pwf_ok;
  }
  template <class T>
  pwf_return_code_type read(T& object, const cPWFFileRecord& record) {
    // Returns before the object is touched, so it keeps what it held.
    if (record.checkIsEmpty()) return pwf_empty_record;
    try {
      clearBuffer();
      const pwf_return_code_type code = mFile.getRecord(record, *this);
      if (code != pwf_ok) return code;
      // An exception half way leaves the object with whatever it had taken in by then.
      readRecordBody(object);
    } catch (const std::exception&) {
      return pwf_string_table_error;
    }
    return pwf_ok;
  }

 protected:
  // Expects the whole record in the buffer and lets serializer exceptions through to the caller.
  template <class T>
  void readRecordBody(T& object) {
    mErrorMessage.clear();
    uint64_t mode = 0;
    deserializeBasic(mode);
    decompressBuffer(mode);
    object.deserialize(*this);
  }

  cPWFFileHeader mFileHeader;
  cPWFFileContents mFileContents;
  File mFile;
  StringTable mStringTable;
  // The last block of the contents chain, the one still rewritten in place; its size is the room
  // the contents have before a new block is linked.
  cPWFFileRecord mCurrentContentsRecord;
  uint64_t mCreationTimeStamp = 0;
};

}  // namespace pwf_1

#endif  // OX_WAVEFORM_PWF_CPWFFILEACCESSLAYER_H
