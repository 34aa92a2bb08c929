/*
 * Checks loaders that work out where the next value lies: over gaps between block bounds, from
 * chunk to chunk, along records linked by offsets, and through a list of partial files. The files
 * are byte strings with values put at chosen offsets, and fillers such as 99 and 77 would show in
 * the results if a loader strayed. Some tests reuse one record and its source across steps, so
 * they clear or restore what they changed before going on.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <type_traits>
#include <vector>

#include "tests/support/oxTestTempDirectory.h"
#include "waveform/access/cCurveDbSupport.h"
#include "waveform/access/fileHandleReads.h"

namespace {

using ox3::cCurveDbSupport;
using ull = unsigned long long;

// A file written into a temporary directory and both handles on it, as a
// file record opens them.
class chainTestFile {
 public:
  // record.file points to a member of the same object, so the object has to stay where it was
  // built.
  explicit chainTestFile(const std::string& content) {
    name = write("values.bin", content);
    mapped.file.openFile(name);
    buffered.file.stream = std::fopen(name.c_str(), "rb");
    buffered.file.size = content.size();
    record.file = &source;
  }
  std::string write(const std::string& file, const std::string& content) {
    const std::string path = (dir / file).string();
    std::ofstream(path, std::ios::binary) << content;
    return path;
  }
  template <class F>
  void onBothHandles(F&& check) {
    check(mapped, "mapped");
    check(buffered, "buffered");
  }
  ox3::test::oxTestTempDirectory dir;
  std::string name;
  ox3::cBitWiseParser<ox3::cOxMemoryFile> mapped;
  ox3::cBitWiseParser<ox3::cOxBinFile> buffered;
  ox3::cFileDbSupport source;
  cCurveDbSupport record;
};

// Overwrites in place, so callers size the string first; a value reaching past the end would
// lengthen the file under test.
template <class T>
void putChainValue(std::string& bytes, size_t at, T value, bool bigEndian = false) {
  char raw[sizeof(T)];
  std::memcpy(raw, &value, sizeof(T));
  if (bigEndian) std::reverse(raw, raw + sizeof(T));
  bytes.replace(at, sizeof(T), raw, sizeof(T));
}

template <class T>
std::string bigEndianRun(std::initializer_list<T> values) {
  std::string bytes(values.size() * sizeof(T), '\0');
  size_t at = 0;
  for (T v : values) putChainValue(bytes, (at++) * sizeof(T), v, true);
  return bytes;
}

// Blocks (100, 200) and (216, 316); the gap holds values never to be read.
std::string tr0Bytes() {
  std::string bytes(400, '\0');
  for (size_t at = 200; at < 216; at += 4) putChainValue(bytes, at, 99.0f);
  const std::pair<size_t, float> values[] = {{196, 1}, {216, 2}, {220, 3}, {224, 4}, {228, 5}};
  for (auto [at, v] : values) putChainValue(bytes, at, v);
  return bytes;
}

TEST(cCurveDbSupportTr0CouWdfTest, Tr0PositionsCarryOverBlockGaps) {
  chainTestFile file(tr0Bytes());
  file.source.blockBounds = {100, 200, 216, 316};
  file.onBothHandles([&](auto& handle, const char* name) {
    cCurveDbSupport& record = file.record;
    record.clearDbSupport(false);
    // Starts at 196 with a step of 8. The next position, 204, is 4 past the bound 200 and maps to
    // 216 + 4 = 220; another step gives 228.
    record.addDbEntry(196, 8);
    record.addDbEntry(0, 0);
    record.setDbSize(3);
    float values[3] = {};
    ASSERT_EQ(record.loadDataFromTr0Bin(handle, values), ox3::rc_ok) << name;
    EXPECT_EQ(values[0], 1.0f) << name;
    EXPECT_EQ(values[1], 3.0f) << name << ": 204 goes on 4 bytes into the second block";
    EXPECT_EQ(values[2], 5.0f) << name;

    // The real part ends the first block; the imaginary part starts the next.
    record.setDbSize(2);
    float complex[4] = {};
    ASSERT_EQ(record.loadDataFromTr0BinComplex(handle, complex), ox3::rc_ok) << name;
    EXPECT_EQ(std::vector<float>(complex, complex + 4), (std::vector<float>{1, 2, 3, 4})) << name;

    // At this step only 13 values fit, one in the first block and 12 from 220 to 308. Unlike a cut
    // block elsewhere, this fails and leaves dbSize alone.
    record.setDbSize(20);
    std::vector<float> many(20);
    EXPECT_EQ(record.loadDataFromTr0Bin(handle, many.data()), ox3::rc_failed) << name << ": past 316";
    EXPECT_EQ(record.dbSize, 20u) << name;

    // A single value at 196 would load, so each failure below has just the one cause introduced
    // before it. The bounds are put back because the second handle uses the same source.
    record.setDbSize(1);
    record.blockStarts[1] = 4;
    EXPECT_EQ(record.loadDataFromTr0Bin(handle, values), ox3::rc_failed) << name << ": k + 2 beyond the bounds";
    record.blockStarts[1] = 0;
    file.source.blockBounds.push_back(400);
    EXPECT_EQ(record.loadDataFromTr0Bin(handle, values), ox3::rc_failed) << name << ": odd bounds";
    file.source.blockBounds.pop_back();
    record.addDbEntry(0, 0);
    EXPECT_EQ(record.loadDataFromTr0Bin(handle, values), ox3::rc_failed) << name << ": three pairs";
  });
}

TEST(cCurveDbSupportTr0CouWdfTest, CouChunksFillTheCountInOrder) {
  // Three chunks of four doubles, 40 bytes apart, from offset 8.
  std::string bytes(8 + 3 * 40, '\0');
  for (int j = 0; j < 3; ++j) {
    for (int v = 0; v < 4; ++v) putChainValue(bytes, 8 + j * 40 + v * 8, 10.0 * j + v);
  }
  chainTestFile file(bytes);
  cCurveDbSupport& record = file.record;
  // The pairs are (offset, distance between chunks) and (values per chunk, number of chunks). Ten
  // values take 4 + 4 + 2, so the last chunk is read only in part.
  record.addDbEntry(8, 40);
  record.addDbEntry(4, 3);
  record.setDbSize(10);
  std::vector<double> out(10);
  ASSERT_EQ(record.loadDataFromCou47DbLittle(file.buffered, out.data()), ox3::rc_ok);
  EXPECT_EQ(record.dbSize, 10u);
  EXPECT_EQ(out, (std::vector<double>{0, 1, 2, 3, 10, 11, 12, 13, 20, 21}));

  // A fourth chunk lies past the end of the file: the count falls.
  record.blockEnds[1] = 4;
  // The fourth chunk would start at 8 + 3 * 40 = 128, exactly the file's size, which leaves 12
  // values and still rc_ok.
  record.setDbSize(16);
  out.assign(16, -1);
  ASSERT_EQ(record.loadDataFromCou47DbLittle(file.buffered, out.data()), ox3::rc_ok);
  EXPECT_EQ(record.dbSize, 12u);

  chainTestFile big(bigEndianRun<float>({1.0f, -2.5f}) + std::string("\x3F\x80\0\0", 4));
  // One single per chunk, 8 bytes apart, takes offsets 0 and 8 and skips the -2.5 at 4. The chunk
  // count is the largest 64-bit value, so the capacity of 2 must end the read.
  big.record.addDbEntry(0, 8);
  big.record.addDbEntry(1, ~0ull);
  big.record.setDbSize(2);
  float singles[2];
  ASSERT_EQ(big.record.loadDataFromCou47DbBig(big.buffered, singles), ox3::rc_ok);
  EXPECT_EQ(singles[0], 1.0f);
  EXPECT_EQ(singles[1], 1.0f);

  big.record.addDbEntry(0, 0);
  EXPECT_EQ(big.record.loadDataFromCou47DbBig(big.buffered, singles), ox3::rc_failed);
}

// Records A (kind 384, two singles), B (kind 5) and C (kind 384, three
// singles), chained from offset 8.
std::string wdfBytes(uint32_t tagOfB, uint64_t nextOfC) {
  std::string bytes(8 + 24 + 20 + 28, '\0');
  // The header is 16 bytes: the absolute offset of the next record, the tag, then the kind in the
  // upper 16 bits and the payload length in bytes in the lower 16. A starts at 8, so its values
  // stand at 24 and 28.
  auto header = [&](size_t at, uint64_t next, uint32_t tag, uint32_t kind, uint32_t length) {
    putChainValue(bytes, at, next);
    putChainValue(bytes, at + 8, tag);
    putChainValue(bytes, at + 12, kind << 16 | length);
  };
  header(8, 32, 0x40000000, 384, 8);
  putChainValue(bytes, 24, 1.0f);
  putChainValue(bytes, 28, 2.0f);
  // Records of this kind give no values, so 77 must not appear in the result, but the chain still
  // runs through B to C at 52.
  header(32, 52, tagOfB, 5, 4);
  putChainValue(bytes, 48, 77.0f);
  header(52, nextOfC, 0x40000000, 384, 12);
  for (int i = 0; i < 3; ++i) putChainValue(bytes, 68 + 4 * i, 3.0f + i);
  return bytes;
}

TEST(cCurveDbSupportTr0CouWdfTest, WdfChainsGatherSweepRecords) {
  struct Case {
    const char* what;
    uint32_t tagOfB;
    uint64_t nextOfC;
    ull capacity;
    ox3::returnCode rc;
    ull count;
  };
  // Offset 0, a return to the start and an offset beyond the 80 bytes all end the chain normally.
  // A bad tag is an error even in B, which has no values to give, and dbSize then keeps its 8.
  const Case cases[] = {
      {"three records", 0x40000000, 0, 8, ox3::rc_ok, 5},
      {"a chain back to its start ends", 0x40000000, 8, 8, ox3::rc_ok, 5},
      {"a chain off the end of the file ends", 0x40000000, 1 << 20, 8, ox3::rc_ok, 5},
      {"the buffer ends the chain", 0x40000000, 0, 3, ox3::rc_ok, 3},
      {"a bad tag fails, the first record read", 0x41000000, 0, 8, ox3::rc_failed, 8},
  };
  for (const Case& c : cases) {
    chainTestFile file(wdfBytes(c.tagOfB, c.nextOfC));
    file.onBothHandles([&](auto& handle, const char* name) {
      cCurveDbSupport record;
      record.addDbEntry(8, 0);
      record.setDbSize(c.capacity);
      std::vector<float> out(c.capacity, -1);
      ASSERT_EQ(record.loadDataFromWdfSweepFloat(handle, out.data()), c.rc) << name << ": " << c.what;
      EXPECT_EQ(record.dbSize, c.count) << name << ": " << c.what;
      const std::vector<float> expected = {1, 2, 3, 4, 5};
      const size_t whole = c.rc == ox3::rc_ok ? c.count : 2;
      for (size_t i = 0; i < whole; ++i) EXPECT_EQ(out[i], expected[i]) << name << ": " << c.what;
    });
  }
}

TEST(cCurveDbSupportTr0CouWdfTest, MultiFileBlocksReadEachPartialFileAndClose) {
  chainTestFile file("main file");
  file.source.defineFileNames(file.name);
  file.source.initDbSupport(ox3::fileDbSupport::db_multi_file);
  const std::string first = file.write("part1", bigEndianRun<double>({1, 2, 3, 4, 5}));
  const std::string second = file.write("part2", bigEndianRun<double>({6, 7, 8, 9, 10}));
  // Partial files are numbered from 1 in the order added. The repeated name is refused and takes
  // no number, so part2 is number 2.
  ASSERT_TRUE(file.source.addPartialFile(first, 0, 40));
  ASSERT_FALSE(file.source.addPartialFile(first, 0, 40));
  ASSERT_TRUE(file.source.addPartialFile(second, 0, 40));
  struct Block {
    ull partial, offset, count;
  };
  struct Case {
    const char* what;
    std::vector<Block> blocks;
    ull capacity;
    ox3::returnCode rc;
    std::vector<double> values;
    bool closed;
  };
  // In the first case offset 24 is the fourth double of part1, and offset 8 in part2 starts at 7.
  // Number 0 is refused before anything is closed; number 3 is met only after the first block was
  // read, when the handles are already closed.
  const Case cases[] = {
      {"partial files 1, 1, 2", {{1, 0, 2}, {1, 24, 1}, {2, 8, 3}}, 6, ox3::rc_ok, {1, 2, 4, 7, 8, 9}, true},
      {"5 and 5 values into 7", {{1, 0, 5}, {2, 0, 5}}, 7, ox3::rc_ok, {1, 2, 3, 4, 5, 6, 7}, true},
      {"a block past its file's end", {{2, 24, 5}}, 5, ox3::rc_ok, {9, 10}, true},
      {"number 0 first", {{0, 0, 1}}, 1, ox3::rc_failed, {}, false},
      {"number above the files", {{1, 0, 1}, {3, 0, 1}}, 2, ox3::rc_failed, {1}, true},
  };
  for (const Case& c : cases) {
    file.onBothHandles([&](auto& handle, const char* name) {
      cCurveDbSupport& record = file.record;
      record.clearDbSupport(false);
      // Each block is two pairs: (partial file number, 0) and (byte offset, count).
      for (const Block& b : c.blocks) {
        record.addDbEntry(b.partial, 0);
        record.addDbEntry(b.offset, b.count);
      }
      record.setDbSize(c.capacity);
      // A load may have closed the source's files, and the refused case expects memoryFile to be
      // set, so they are opened before each call.
      file.source.openFile();
      std::vector<double> out(c.capacity, -1);
      ASSERT_EQ(record.getSeveralMultiFileBlocksOfDataReverse(handle, out.data()), c.rc) << name << ": " << c.what;
      out.resize(c.values.size());
      EXPECT_EQ(out, c.values) << name << ": " << c.what;
      if (c.rc == ox3::rc_ok) {
        EXPECT_EQ(record.dbSize, c.values.size()) << name << ": " << c.what;
      }
      const bool open = ox3::fileHandle::kMapped<std::decay_t<decltype(handle)>> ? file.mapped.file.data != nullptr
                                                                               : file.buffered.file.stream != nullptr;
      EXPECT_EQ(open, !c.closed) << name << ": " << c.what;
      EXPECT_EQ(file.source.memoryFile == nullptr, c.closed) << name << ": the record's files";
    });
    // The loader closed the handles passed to it, and the next case needs them open.
    if (c.closed) {
      file.mapped.file.openFile(file.name);
      file.buffered.file.stream = std::fopen(file.name.c_str(), "rb");
    }
  }

  file.record.clearDbSupport(false);
  file.record.addDbEntry(1, 0);
  file.record.addDbEntry(0, 1);
  file.record.setDbSize(1);
  // Number 1 is valid but its file cannot be opened. The handle passed in ends up closed even so.
  file.source.partialFiles[0].name = (file.dir / "missing").string();
  double value;
  EXPECT_EQ(file.record.getSeveralMultiFileBlocksOfDataReverse(file.mapped, &value), ox3::rc_failed);
  EXPECT_EQ(file.mapped.file.data, nullptr);
  file.record.file = nullptr;
  EXPECT_EQ(file.record.getSeveralMultiFileBlocksOfDataReverse(file.buffered, &value), ox3::rc_failed);
}

}  // namespace
