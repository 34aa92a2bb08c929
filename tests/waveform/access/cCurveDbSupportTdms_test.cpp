/*
 * Checks how cCurveDbSupport turns a curve's block list into values in memory, through a mapped
 * file and through a buffered stream. The numeric tests write bytes to a temporary file, append
 * blocks with addTdmsBlock, state the buffer's capacity with setDbSize and call a loader. Blocks
 * that the file or the buffer cuts short still give rc_ok, with dbSize lowered to the values read,
 * while a refused block gives rc_failed. The string loader fills the curve itself, so its test
 * sets no capacity.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <vector>

#include "base/parsers/oxComplex.h"
#include "tests/support/oxTestTempDirectory.h"
#include "waveform/access/cCurveDbSupport.h"
#include "waveform/model/cCurvePlotDataType.h"
#include "waveform/model/cCurvePlotProperties.h"
#include "waveform/model/cCurvePlotVariable.h"

namespace {

using ox3::cCurveDbSupport;
using kind = ox3::curvePlotProperties::data_type;
using ull = unsigned long long;

// Both handles of one real file, as a file record opens them.
class tdmsTestFile {
 public:
  // The unnamed ofstream is destroyed at the end of its statement, which flushes and closes the
  // file before either handle opens it. The buffered size is set by hand and must equal the
  // written length.
  explicit tdmsTestFile(const std::string& content) {
    name = (dir / "values.tdms").string();
    std::ofstream(name, std::ios::binary) << content;
    mapped.file.openFile(name);
    buffered.file.stream = std::fopen(name.c_str(), "rb");
    buffered.file.size = content.size();
  }
  // Runs `check` once per handle, with the handle's name for messages.
  template <class F>
  void onBothHandles(F&& check) {
    check(mapped, "mapped");
    check(buffered, "buffered");
  }
  ox3::test::oxTestTempDirectory dir;
  std::string name;
  ox3::cBitWiseParser<ox3::cOxMemoryFile> mapped;
  ox3::cBitWiseParser<ox3::cOxBinFile> buffered;
};

// Copies the bytes as they lie in memory, so it needs a little-endian host. Callers name T,
// because a bare {10} would be deduced as int and give four bytes, not eight.
template <class T>
std::string tdmsLittle(std::initializer_list<T> values) {
  std::string bytes;
  for (T v : values) bytes.append(reinterpret_cast<const char*>(&v), sizeof v);
  return bytes;
}

template <class T>
std::string tdmsBig(std::initializer_list<T> values) {
  std::string bytes;
  for (T v : values) {
    std::string one(reinterpret_cast<const char*>(&v), sizeof v);
    std::reverse(one.begin(), one.end());
    bytes += one;
  }
  return bytes;
}

// A block is three pairs in this order: (offset, count), (stride, bytes), (valueSize, stored).
// Count is in values, the other lengths in bytes. `bytes` is the full length of a string block,
// end offsets and characters together; numeric blocks leave it 0.
void addTdmsBlock(cCurveDbSupport& record, ull offset, ull count, ull stride, ull valueSize, ull stored,
                  ull bytes = 0) {
  record.addDbEntry(offset, count);
  record.addDbEntry(stride, bytes);
  record.addDbEntry(valueSize, stored);
}

// Four blocks of a double curve: contiguous doubles, doubles interleaved
// with 4-byte pads, contiguous int16 and strided floats.
TEST(cCurveDbSupportTdmsTest, LittleEndianBlocksFollowEachOtherAndConvert) {
  const std::string bytes = tdmsLittle<double>({1.5, 2.5}) + tdmsLittle<double>({10}) + "pad!" +
                            tdmsLittle<double>({11}) + "pad!" + tdmsLittle<double>({12}) + "pad!" +
                            tdmsLittle<int16_t>({-3, 4}) + tdmsLittle<float>({0.5f, 9.0f, -0.25f, 9.0f});
  tdmsTestFile file(bytes);
  const double expected[] = {1.5, 2.5, 10, 11, 12, -3, 4, 0.5, -0.25};
  file.onBothHandles([&](auto& handle, const char* name) {
    for (kind requested : {kind::data_double, kind(0)}) {
      cCurveDbSupport record;
      // The offsets follow from the sizes: two doubles fill 0 to 16, three steps of 12 reach 52,
      // and two int16 end at 56. Contiguous blocks appear in both spellings, stride 0 here and
      // stride equal to the value size for the int16.
      addTdmsBlock(record, 0, 2, 0, 8, kind::data_double);
      addTdmsBlock(record, 16, 3, 12, 8, kind::data_double);
      addTdmsBlock(record, 52, 2, 2, 2, kind::int_16);
      addTdmsBlock(record, 56, 2, 8, 4, kind::data_float);
      record.addDbEntry(999, 999);  // a seventh pair makes no block
      // Capacity is above the 2 + 3 + 2 + 2 = 9 values present, so the load itself has to lower
      // dbSize to 9.
      record.setDbSize(12);
      std::vector<double> out(12, -1.0);
      ASSERT_EQ(record.loadDataFromTdmsDb(handle, out.data(), requested), ox3::rc_ok) << name;
      EXPECT_EQ(record.dbSize, 9u) << name;
      for (int i = 0; i < 9; ++i) EXPECT_EQ(out[i], expected[i]) << name << " value " << i;
    }
  });

  // Doubles stored between pads become int32 by truncation.
  tdmsTestFile reals(tdmsLittle<double>({2.9, 0, -2.9, 0}));
  reals.onBothHandles([&](auto& handle, const char* name) {
    cCurveDbSupport record;
    addTdmsBlock(record, 0, 2, 16, 8, kind::data_double);
    record.setDbSize(2);
    int32_t out[2] = {};
    ASSERT_EQ(record.loadDataFromTdmsDb(handle, out, kind::int_32), ox3::rc_ok) << name;
    EXPECT_EQ(out[0], 2) << name;
    EXPECT_EQ(out[1], -2) << name;
  });
}

// Whatever a record claims, the reader stays inside the file and inside
// the buffer the count sized.
TEST(cCurveDbSupportTdmsTest, BlocksCutByTheFileOrTheBufferKeepWholeValues) {
  std::string bytes(1000, '\0');
  for (int i = 0; i < 3; ++i) {
    const double v = 100 + i;
    std::memcpy(&bytes[900 + i * 40], &v, 8);
  }
  tdmsTestFile file(bytes);
  struct Case {
    const char* what;
    ull offset, count, stride, capacity, expected;
  };
  // The expected count is the smallest of what the block claims, what the buffer holds and what
  // the file has in whole values. From 904 there are 96 bytes left, so 12 of 40 doubles. Two steps
  // of 2^63 wrap to 0 in 64 bits, which would bring an unchecked position back to 900.
  const Case cases[] = {
      {"strided: the value at 980 ends at 988, inside the file", 900, 5, 40, 5, 3},
      {"contiguous: 12 doubles from 904 hold 12 whole", 904, 40, 0, 40, 12},
      {"a block larger than the buffer fills the buffer", 900, 5, 40, 2, 2},
      {"a stride beyond the file keeps the first value", 900, 5, 1ull << 63, 5, 1},
  };
  file.onBothHandles([&](auto& handle, const char* name) {
    for (const Case& c : cases) {
      cCurveDbSupport record;
      addTdmsBlock(record, c.offset, c.count, c.stride, 8, kind::data_double);
      record.setDbSize(c.capacity);
      std::vector<double> out(c.capacity);
      ASSERT_EQ(record.loadDataFromTdmsDb(handle, out.data(), kind::data_double), ox3::rc_ok) << name << c.what;
      EXPECT_EQ(record.dbSize, c.expected) << name << c.what;
      // The contiguous case starts at 904 and reads across the marked values, so only its count is
      // checked. Elsewhere the last value kept is 99 plus the count.
      if (c.stride != 0) {
        EXPECT_EQ(out[c.expected - 1], 100.0 + c.expected - 1) << name << c.what;
      }
    }

    // A converted block the file cuts: values past the end are not left
    // in the buffer unread.
    cCurveDbSupport record;
    addTdmsBlock(record, 994, 4, 0, 2, kind::int_16);
    record.setDbSize(4);
    double out[4];
    ASSERT_EQ(record.loadDataFromTdmsDb(handle, out, kind::data_double), ox3::rc_ok) << name;
    EXPECT_EQ(record.dbSize, 3u) << name;
  });
}

// Refusal differs from a cut: a block starting at or past the end of the file fails the load,
// while one that starts inside and runs out is shortened with rc_ok. After a failure dbSize still
// holds the capacity, so it does not tell how many values were read.
TEST(cCurveDbSupportTdmsTest, RefusedBlocksFailAtTheBlock) {
  tdmsTestFile file(tdmsLittle<double>({1, 2, 3, 4}) + std::string(968, '\0'));
  struct Case {
    const char* what;
    ull offset, stride, valueSize, stored;
    bool bigEndian;
  };
  // Layout and byte order decide as well as type: contiguous int16 and strided float do convert to
  // double in little-endian files, as the first test shows.
  const Case cases[] = {
      {"block at the end of the file", 1000, 0, 8, kind::data_double, false},
      {"block past the end of the file", 5000, 0, 8, kind::data_double, false},
      {"strided int16 into double", 0, 16, 2, kind::int_16, false},
      {"contiguous int_128 into double", 0, 0, 16, kind::int_128, false},
      {"big-endian contiguous float into double", 0, 0, 4, kind::data_float, true},
      {"big-endian strided float into double", 0, 16, 4, kind::data_float, true},
  };
  file.onBothHandles([&](auto& handle, const char* name) {
    for (const Case& c : cases) {
      cCurveDbSupport record;
      addTdmsBlock(record, 8, 1, 0, 8, kind::data_double);
      addTdmsBlock(record, c.offset, 2, c.stride, c.valueSize, c.stored);
      record.setDbSize(3);
      double out[3] = {};
      const ox3::returnCode rc = c.bigEndian ? record.loadDataFromTdmsDbBigEndian(handle, out, kind::data_double)
                                             : record.loadDataFromTdmsDb(handle, out, kind::data_double);
      EXPECT_EQ(rc, ox3::rc_failed) << name << ": " << c.what;
      EXPECT_EQ(record.dbSize, 3u) << name << ": " << c.what;
      // The first block holds a little-endian 2.0, which reads as another number in the big-endian
      // case.
      if (!c.bigEndian) {
        EXPECT_EQ(out[0], 2.0) << name << ": earlier blocks stay";
      }
    }

    cCurveDbSupport record;
    addTdmsBlock(record, 0, 1, 0, 8, kind::data_double);
    record.addDbEntry(0, 0);
    // Leaves four starts against three ends. The lengths must be compared before any reading,
    // since even the complete first block may not reach out[0].
    record.blockEnds.pop_back();
    record.setDbSize(2);
    double out[2] = {-1, -1};
    EXPECT_EQ(record.loadDataFromTdmsDb(handle, out, kind::data_double), ox3::rc_failed) << name;
    EXPECT_EQ(out[0], -1.0) << name << ": lists of different length read nothing";
    record.blockEnds.push_back(0);
    EXPECT_EQ(record.loadDataFromTdmsDb(handle, static_cast<double*>(nullptr), kind::data_double), ox3::rc_failed);
    ox3::float_complex complex[2];
    EXPECT_EQ(record.loadDataFromTdmsDb(handle, complex, kind::data_float_complex), ox3::rc_failed)
        << name << ": complex values are not converted";

    cCurveDbSupport empty;
    empty.setDbSize(5);
    EXPECT_EQ(empty.loadDataFromTdmsDb(handle, out, kind::data_double), ox3::rc_ok) << name;
    EXPECT_EQ(empty.dbSize, 0u) << name;
  });
}

// The complex value shows why parts are reversed singly: turning its 8 bytes round as one unit
// would give re 2 and im 1.
TEST(cCurveDbSupportTdmsTest, BigEndianValuesReverseWholeOrPartByPart) {
  // The explicit length 8 keeps the zero bytes, which would end a plain literal. The final 05 is
  // byte 24 of a 25-byte file.
  const std::string bytes = std::string("\x3F\xF0\0\0\0\0\0\0", 8) + std::string("\x3F\x80\0\0\x40\0\0\0", 8) +
                            tdmsBig<int16_t>({-2, 0, 7, 0}) + "\x05";
  tdmsTestFile file(bytes);
  file.onBothHandles([&](auto& handle, const char* name) {
    cCurveDbSupport doubles;
    addTdmsBlock(doubles, 0, 1, 8, 8, kind::data_double);
    doubles.setDbSize(1);
    double d = 0;
    ASSERT_EQ(doubles.loadDataFromTdmsDbBigEndian(handle, &d, kind::data_double), ox3::rc_ok) << name;
    EXPECT_EQ(d, 1.0) << name;

    cCurveDbSupport complex;
    addTdmsBlock(complex, 8, 1, 0, 8, kind::data_float_complex);
    complex.setDbSize(1);
    ox3::float_complex c;
    ASSERT_EQ(complex.loadDataFromTdmsDbBigEndian(handle, &c, kind::data_float_complex), ox3::rc_ok) << name;
    EXPECT_EQ(c.re, 1.0f) << name;
    EXPECT_EQ(c.im, 2.0f) << name;

    cCurveDbSupport shorts;
    // Stride 4 takes the int16 at 16 and 20 and steps over the zeros. The block after it starts
    // inside the file, so it adds nothing but does not fail the load.
    addTdmsBlock(shorts, 16, 2, 4, 2, kind::int_16);
    addTdmsBlock(shorts, 24, 1, 1, 1, kind::int_16);  // runs one byte past the end
    shorts.setDbSize(3);
    int16_t s[3] = {};
    ASSERT_EQ(shorts.loadDataFromTdmsDbBigEndian(handle, s, kind::int_16), ox3::rc_ok) << name;
    EXPECT_EQ(shorts.dbSize, 2u) << name;
    EXPECT_EQ(s[0], -2) << name;
    EXPECT_EQ(s[1], 7) << name;
  });
}

// Stored type 67: all real parts, then all imaginary parts; a cut file
// keeps the values whose two parts it holds.
TEST(cCurveDbSupportTdmsTest, SplitDoubleComplexBlocksPairTheTwoRuns) {
  // The imaginary run starts at byte 16, set by the claimed count of 2, even when the file is
  // shorter. With three doubles the 3 therefore still pairs with the 1, and the 2 has no partner.
  for (ull doubles : {4ull, 3ull}) {
    const std::string all = tdmsLittle<double>({1, 2, 3, 4});
    tdmsTestFile file(all.substr(0, doubles * 8));
    file.onBothHandles([&](auto& handle, const char* name) {
      cCurveDbSupport record;
      addTdmsBlock(record, 0, 2, 0, 16, 67);
      record.setDbSize(2);
      ox3::double_complex out[2];
      ASSERT_EQ(record.loadDataFromTdmsDb(handle, out, kind::data_double_complex), ox3::rc_ok) << name;
      EXPECT_EQ(record.dbSize, doubles == 4 ? 2u : 1u) << name;
      EXPECT_EQ(out[0].re, 1.0) << name;
      EXPECT_EQ(out[0].im, 3.0) << name;
      if (doubles == 4) {
        EXPECT_EQ(out[1].re, 2.0) << name;
        EXPECT_EQ(out[1].im, 4.0) << name;
      }
    });
  }
}

TEST(cCurveDbSupportTdmsTest, TimeStampsTakeTheirHalvesInFileOrder) {
  const ull half = 1ull << 63;
  const std::string little = tdmsLittle<uint64_t>({half, 100, 0, 5});
  const std::string big = tdmsBig<uint64_t>({100, half, 5, 0});
  for (bool bigEndian : {false, true}) {
    // Two stamps take 32 bytes, so the last one claimed would start at 32, where only the three
    // bytes of "cut" remain.
    tdmsTestFile file((bigEndian ? big : little) + "cut");
    file.onBothHandles([&](auto& handle, const char* name) {
      cCurveDbSupport record;
      addTdmsBlock(record, 0, 1, 16, 16, kind::int_128);
      addTdmsBlock(record, 16, 2, 16, 16, kind::int_128);  // the second stamp is cut
      record.setDbSize(3);
      ox3::cInt128 out[3];
      const ox3::returnCode rc = bigEndian ? record.loadDataFromTdmsDbInt128BigEndian(handle, out)
                                           : record.loadDataFromTdmsDbInt128(handle, out);
      ASSERT_EQ(rc, ox3::rc_ok) << name;
      EXPECT_EQ(out[0].high, 100) << name;
      EXPECT_EQ(out[0].low, half) << name;
      EXPECT_EQ(out[1].high, 5) << name;
      EXPECT_EQ(out[1].low, 0u) << name;
      EXPECT_EQ(record.dbSize, 2u) << name;

      // The 128-bit loaders differ from loadDataFromTdmsDb in two ways: stride 0 is refused
      // instead of meaning contiguous, and a record without entries keeps its dbSize, here 7,
      // instead of dropping to 0.
      cCurveDbSupport strided;
      addTdmsBlock(strided, 0, 1, 0, 16, kind::int_128);
      strided.setDbSize(1);
      EXPECT_EQ(strided.loadDataFromTdmsDbInt128(handle, out), ox3::rc_failed) << name << ": stride 0";
      cCurveDbSupport none;
      none.setDbSize(7);
      EXPECT_EQ(none.loadDataFromTdmsDbInt128BigEndian(handle, out), ox3::rc_ok) << name;
      EXPECT_EQ(none.dbSize, 7u) << name;
    });
  }
}

// Two blocks of 2 and 1 strings; the third string's end offset moves
// behind the first block's characters.
TEST(cCurveDbSupportTdmsTest, StringBlocksAppendAndOverclaimsFailUnread) {
  // End offsets come first, then the characters: {2, 5} over "abcde" gives "ab" and "cde". The
  // blocks are 13, 7 and 8 bytes long and start at 0, 13 and 20.
  const std::string first = tdmsLittle<uint32_t>({2, 5}) + "abcde";
  const std::string third = tdmsLittle<uint32_t>({3}) + "xyz";
  const std::string big = tdmsBig<uint32_t>({4}) + "wxyz";
  tdmsTestFile file(first + third + big);
  const ox3::cCurvePlotDataType type("s", kind::data_uint32_string, ox3::curvePlotDataType::undefined_unit);
  file.onBothHandles([&](auto& handle, const char* name) {
    ox3::cCurvePlotVariable curve(nullptr, &type, "s");
    addTdmsBlock(curve, 0, 2, 4, 4, kind::data_uint32_string, first.size());
    addTdmsBlock(curve, first.size(), 1, 4, 4, kind::data_uint32_string, third.size());
    // In the wrong order the end offset 2 becomes 0x02000000, far beyond the five characters. The
    // failed call must leave the block list intact, because the next call loads from it.
    EXPECT_EQ(curve.loadDataFromTdmsDbString(handle, curve, true), ox3::rc_failed) << name << ": wrong byte order";
    ASSERT_EQ(curve.loadDataFromTdmsDbString(handle, curve, false), ox3::rc_ok) << name;
    ASSERT_EQ(curve.recordCount, 3u) << name;
    EXPECT_EQ(curve.getUint32StringValue(0), "ab") << name;
    EXPECT_EQ(curve.getUint32StringValue(1), "cde") << name;
    EXPECT_EQ(curve.getUint32StringValue(2), "xyz") << name;
    // The joined data has all three end offsets in front, 4 bytes each, so the third is at byte 8.
    // Its own block said 3; the five earlier characters make it 8.
    uint32_t end;
    std::memcpy(&end, curve.data + 8, 4);
    EXPECT_EQ(end, 5u + 3) << name;

    curve.clearDbSupport(false);
    addTdmsBlock(curve, first.size() + third.size(), 1, 4, 4, kind::data_uint32_string, big.size());
    ASSERT_EQ(curve.loadDataFromTdmsDbString(handle, curve, true), ox3::rc_ok) << name;
    EXPECT_EQ(curve.recordCount, 1u) << name;
    EXPECT_EQ(curve.getUint32StringValue(0), "wxyz") << name;

    // An empty block into a curve that holds nothing yet reads nothing.
    ox3::cCurvePlotVariable empty(nullptr, &type, "e");
    addTdmsBlock(empty, 0, 0, 4, 4, kind::data_uint32_string, 0);
    EXPECT_EQ(empty.loadDataFromTdmsDbString(handle, empty, false), ox3::rc_ok) << name;
    EXPECT_EQ(empty.size(), 0u) << name;

    curve.clearDbSupport(false);
    addTdmsBlock(curve, 0, 2, 0, 4, kind::data_uint32_string, first.size());
    EXPECT_EQ(curve.loadDataFromTdmsDbString(handle, curve, false), ox3::rc_failed) << name << ": stride 0";
    EXPECT_EQ(curve.recordCount, 0u) << name;
  });

  // A block claiming 4 GiB of characters and 2^32 - 1 strings, in a child
  // that could not hold them.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
#if !defined(__SANITIZE_ADDRESS__)
    // Caps the address space at 512 MiB, so memory reserved for the claim could not be had.
    // AddressSanitizer needs far more than that for itself, so under it capacityBytes alone
    // decides.
    const rlimit limit{512ull << 20, 512ull << 20};
    ::setrlimit(RLIMIT_AS, &limit);
#endif
    ox3::cCurvePlotVariable curve(nullptr, &type, "s");
    addTdmsBlock(curve, 0, 0xFFFFFFFFull, 4, 4, kind::data_uint32_string, 0xFFFFFFFFull);
    // The claim must be checked against the file before memory is taken. The result travels as an
    // exit code because a failed EXPECT would stay in the child, and _exit skips the destructors
    // and exit handlers copied from the parent.
    const bool refused = curve.loadDataFromTdmsDbString(file.mapped, curve, false) == ox3::rc_failed &&
                         curve.capacityBytes < 4096;
    ::_exit(refused ? 0 : 1);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

}  // namespace
