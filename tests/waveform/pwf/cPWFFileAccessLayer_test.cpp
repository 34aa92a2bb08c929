/*
 * Checks the byte layout of waveform files and how the access layer opens, writes and closes them.
 * Expected bytes come from outside the layer: decodeContents walks the contents blocks of a
 * written file, and handWrittenFile builds small files for the layer to read. A file starts with
 * 34 bytes of identification, then a first contents block of 1024 bytes, then records from 1058
 * on. Contents entries give each record's kind, position and size, and a flag in the block tells
 * whether the writer closed the file.
 */
#include "waveform/pwf/cPWFFileAccessLayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/oxTestFiles.h"
#include "tests/support/oxTestTempDirectory.h"
#include "tests/waveform/pwf/pwfTestSupport.h"
#include "tests/waveform/tables/tablesTestSupport.h"
#include "waveform/pwf/cPWFStringTable.h"

namespace pwf_1 {
namespace {

using Layer = cPWFFileAccessLayer<cPWFFile, cPWFStringTable>;
using ox3::test::cPwfBytes;
using ox3::test::hexBytes;
using ox3::test::readTagged;

// One contents entry as decoded: kind 1 is the file header and kind 2 a string table record in the
// files used here.
struct cDecodedEntry {
  uint64_t kind, position, size;
};

// Walks the contents chain of a file's bytes as the format lays it out.
std::vector<cDecodedEntry> decodeContents(const std::string& file, bool& complete) {
  std::vector<cDecodedEntry> entries;
  // The identification text takes 26 bytes and the time stamp 8, so the first contents block
  // starts at 34.
  uint64_t position = 34;
  // A next position of 0 ends the chain. The limit of 100 blocks stops the walk when blocks point
  // back at each other.
  for (int blocks = 0; position != 0 && blocks < 100; ++blocks) {
    size_t pos = position;
    readTagged(file, pos);  // compression mode
    const uint64_t next = readTagged(file, pos);
    readTagged(file, pos);
    // Booleans are a single tag byte, 4 for true and 3 for false. The value is overwritten per
    // block, so the caller gets the flag of the last block visited.
    complete = file.at(pos++) == 4;
    EXPECT_EQ(file.at(pos++), 1);
    const uint64_t count = readTagged(file, pos);
    for (uint64_t i = 0; i < count; ++i) {
      EXPECT_EQ(static_cast<unsigned char>(file.at(pos++)), 0x6bu);
      cDecodedEntry e{};
      e.kind = readTagged(file, pos);
      e.position = readTagged(file, pos);
      e.size = readTagged(file, pos);
      entries.push_back(e);
    }
    position = next;
  }
  return entries;
}

// A file of the identification record and one contents block listing the
// given entries, followed by the given record bytes at 1058.
std::string handWrittenFile(const std::vector<cDecodedEntry>& entries, const std::string& tail,
                            uint64_t nextBlock = 0) {
  cPwfBytes block;
  // A following block is always given as 1024 bytes long, and no following block as position and
  // size 0. The complete flag is set, so the files are refused or accepted for their other
  // contents.
  block.integer(0).integer(nextBlock).integer(nextBlock ? 1024 : 0).flag(true).tag(1);
  block.integer(entries.size());
  for (const cDecodedEntry& e : entries) block.tag(0x6b).integer(e.kind).integer(e.position).integer(e.size);
  // Padding to the full block size puts the tail at 34 + 1024 = 1058, the position the callers
  // write into their entries.
  block.pad(1024);
  cPwfBytes file;
  file.raw("PORTABLE WAVEFORM DOCUMENT").fixed64(1700000000000000ull).raw(block.data).raw(tail);
  return file.data;
}

class PwfFileTest : public ::testing::Test {
 protected:
  ox3::test::oxTestTempDirectory scratch;
  std::string path(const std::string& name) { return (scratch / name).string(); }
};

TEST_F(PwfFileTest, NewFileLayout) {
  {
    Layer layer;
    // Without a header record the new file is just the identification and one empty contents
    // block, 1058 bytes. The second half keeps the header, which adds a 19-byte record and its
    // entry.
    layer.fileHeader().clear();
    ASSERT_EQ(layer.openFileWrite(path("a.pwf")), pwf_ok);
    EXPECT_EQ(layer.getFileSize(), 1058u);
    // Output is flushed before the file is read from outside, while the layer still has it open;
    // the flag byte 03 in the block therefore says not complete.
    layer.flushFile();
    const std::string bytes = ox3::test::readWholeFile(path("a.pwf"));
    ASSERT_EQ(bytes.size(), 1058u);
    EXPECT_EQ(bytes.substr(0, 26), "PORTABLE WAVEFORM DOCUMENT");
    EXPECT_EQ(hexBytes(bytes.substr(34, 10)), "05 00 05 00 05 00 03 01 05 00");
    uint64_t stamp = 0;
    // The stamp is stored with its lowest byte first. Without the cast to unsigned char, a byte of
    // 0x80 or more could be extended with ones and spoil the higher bytes.
    for (int i = 0; i < 8; ++i) stamp |= uint64_t{static_cast<unsigned char>(bytes[26 + i])} << (8 * i);
    EXPECT_EQ(stamp, layer.getCreationTimeStamp());
  }
  Layer withHeader;
  ASSERT_EQ(withHeader.openFileWrite(path("b.pwf")), pwf_ok);
  withHeader.flushFile();
  const std::string bytes = ox3::test::readWholeFile(path("b.pwf"));
  ASSERT_EQ(bytes.size(), 1077u);
  // After the count of one, the entry reads as tag 6b, kind 1, position 06 22 04, which is 0x0422
  // = 1058, and size 05 13, which is 0x13 = 19.
  EXPECT_EQ(hexBytes(bytes.substr(34, 18)),
            "05 00 05 00 05 00 03 01 05 01 6b 05 01 06 22 04 05 13");
  EXPECT_EQ(hexBytes(bytes.substr(1058)),
            "05 00 01 05 01 64 05 01 05 00 0e 00 00 00 00 00 00 f0 3f");
}

TEST_F(PwfFileTest, StringsSpanSeveralContentsBlocksAndReadBack) {
  std::string partial;
  {
    Layer layer;
    layer.fileHeader().clear();
    ASSERT_EQ(layer.openFileWrite(path("s.pwf")), pwf_ok);
    uint64_t index = 0;
    for (int i = 0; i < 120; ++i) {
      layer.stringTable().convertToIndex("curve_" + std::to_string(i), index);
      // Each call writes only the texts added since the last one, so 120 rounds give 120 records
      // with one text each, all listed in the contents.
      ASSERT_EQ(layer.writeStringTable(), pwf_ok);
      ASSERT_EQ(layer.writeFileContents(), pwf_ok);
    }
    EXPECT_EQ(layer.writeStringTable(), pwf_ok);  // nothing new: no record
    layer.flushFile();
    // This copy is taken before closeFile. It holds all the strings, but its contents do not yet
    // carry the complete flag.
    partial = ox3::test::readWholeFile(path("s.pwf"));
    EXPECT_EQ(layer.closeFile(), pwf_ok);
  }
  bool complete = true;
  EXPECT_EQ(decodeContents(partial, complete).size(), 120u);
  EXPECT_FALSE(complete);
  const std::vector<cDecodedEntry> entries =
      decodeContents(ox3::test::readWholeFile(path("s.pwf")), complete);
  EXPECT_TRUE(complete);
  ASSERT_EQ(entries.size(), 120u);
  for (const cDecodedEntry& e : entries) EXPECT_EQ(e.kind, 2u);

  Layer reader;
  ASSERT_EQ(reader.openFileRead(path("s.pwf")), pwf_ok);
  EXPECT_TRUE(reader.getFlagFileIsComplete());
  ASSERT_EQ(reader.stringTable().mEntries.size(), 120u);
  std::string text;
  EXPECT_TRUE(reader.stringTable().convertToString(77, text));
  // Index 0 stands for the empty text and has no entry, so index 77 is the 77th text, and that is
  // "curve_76".
  EXPECT_EQ(text, "curve_76");
  // The writer cleared its header and the file has no record of kind 1, so the reader falls back
  // to version 1.
  EXPECT_EQ(reader.fileHeader().mVersion, 1u);
  cPWFFileRecord record;
  EXPECT_EQ(reader.write(reader.stringTable(), record), pwf_string_table_error);

  ox3::test::writeFile(scratch / "partial.pwf", partial);
  Layer partialReader;
  // A file whose writer has not finished can still be opened; only the flag tells it apart from a
  // closed one.
  ASSERT_EQ(partialReader.openFileRead(path("partial.pwf")), pwf_ok);
  EXPECT_FALSE(partialReader.getFlagFileIsComplete());
  EXPECT_EQ(partialReader.stringTable().mEntries.size(), 120u);
}

// Damage to the identification or header stops the opening, while a string table record that
// cannot be read does not. After a refusal the file must be closed again.
TEST_F(PwfFileTest, DamagedFilesAreRefused) {
  cPwfBytes headerV2 = cPwfBytes().integer(0).tag(1).integer(1).tag(100).integer(1).integer(0).real(2.0);
  cPwfBytes headerV19 = cPwfBytes().integer(0).tag(1).integer(1).tag(100).integer(1).integer(0).real(1.9);
  const std::string good = handWrittenFile({}, "");
  struct cCase {
    std::string name;
    std::string bytes;
    pwf_return_code_type result;
  } cases[] = {
      {"empty", "", pwf_bad_file_format},
      {"cut", good.substr(0, 33), pwf_bad_file_format},
      {"other", "PORTABLE WAVEFORM DOCUMENX" + good.substr(26), pwf_bad_file_format},
      {"v2", handWrittenFile({{1, 1058, headerV2.size()}}, headerV2.data), pwf_bad_version_index},
      {"v19", handWrittenFile({{1, 1058, headerV19.size()}}, headerV19.data), pwf_ok},
      {"huge header", handWrittenFile({{1, 1058, uint64_t{1} << 60}}, "x"), pwf_reading_failed},
      {"huge strings", handWrittenFile({{2, 1058, uint64_t{1} << 59}}, "x"), pwf_ok},
      {"loop", handWrittenFile({{2, 1058, 1}}, "x", 34), pwf_ok},
  };
  for (const cCase& c : cases) {
    ox3::test::writeFile(scratch / "d.pwf", c.bytes);
    Layer layer;
    EXPECT_EQ(layer.openFileRead(path("d.pwf")), c.result) << c.name;
    EXPECT_EQ(layer.checkIfFileIsOpen(), c.result == pwf_ok) << c.name;
  }
}

// Uses the bare file class, which writes no identification, so the first record starts at position
// 0.
TEST_F(PwfFileTest, RecordsAndOpenFailures) {
  cPWFFile file;
  EXPECT_EQ(file.openFileWrite(path("missing/dir/x.pwf")), pwf_file_access_error);
  EXPECT_EQ(file.mErrorMessage, "could not open file \"" + path("missing/dir/x.pwf") + "\" for writing.");
  ASSERT_EQ(file.openFileWrite(path("r.pwf")), pwf_ok);
  cPWFBuffer buffer;
  const std::string nineteen(19, 'a');
  buffer.put(nineteen.data(), nineteen.size());
  cPWFFileRecord record;
  // The record is empty on entry and receives the place assigned to it. The buffer keeps its 19
  // bytes, so one more byte makes 20, too many to put back into the same record.
  ASSERT_EQ(file.putRecord(record, buffer), pwf_ok);
  EXPECT_EQ(record, cPWFFileRecord(0, 19));
  buffer.put("b", 1);
  EXPECT_EQ(file.putRecord(record, buffer), pwf_file_access_error);
  EXPECT_EQ(file.mErrorMessage, "buffer size is too large for record.");
  cPWFBuffer in;
  // The file is 19 bytes long: 10 + 10 ends at 20 and is refused, while 10 + 9 ends exactly at the
  // end and is read.
  EXPECT_EQ(file.getRecord(cPWFFileRecord(10, 10), in), pwf_reading_failed);
  EXPECT_EQ(file.getRecord(cPWFFileRecord(10, 9), in), pwf_ok);
  EXPECT_EQ(std::string(in.data(), in.getBufferSize()), std::string(9, 'a'));
  Layer layer;
  EXPECT_EQ(layer.closeFile(), pwf_error_occurred);
  EXPECT_EQ(layer.getCreationTimeStamp(), 0u);
}

}  // namespace
}  // namespace pwf_1
