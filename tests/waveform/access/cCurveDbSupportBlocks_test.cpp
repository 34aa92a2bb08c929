/*
 * Writes small binary files byte by byte and checks how cCurveDbSupport turns them into values,
 * strings and x/y points. The first two tests run blocks through a memory-mapped and a stdio
 * handle on the same file; the last gives a record a list of entries and lets it gather them.
 * Counts travel both ways: the caller sets what it wants, and the reader lowers it to what the
 * file held. Most inputs therefore end inside a value, a string or a point, to pin what is kept.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>

#include "tests/support/oxTestTempDirectory.h"
#include "waveform/access/cCurveDbSupport.h"
#include "waveform/model/cCurvePlotVariable.h"

namespace {

using namespace ox3;
using kind = curvePlotProperties::data_type;

// Both handles of one real file, as a file record opens them.
class blockFile {
 public:
  // The temporary ofstream closes at the end of its statement, so the bytes are on disk before
  // either handle opens the file. The buffered handle gets its stream and its size directly.
  explicit blockFile(const std::string& content) {
    name = (dir / "blocks.bin").string();
    std::ofstream(name, std::ios::binary) << content;
    mapped.file.openFile(name);
    buffered.file.stream = std::fopen(name.c_str(), "rb");
    buffered.file.size = content.size();
  }
  // Declared first and so destroyed last: the directory outlives both handles.
  test::oxTestTempDirectory dir;
  std::string name;
  cBitWiseParser<cOxMemoryFile> mapped;
  cBitWiseParser<cOxBinFile> buffered;
};

// Bytes in the host's own order, with no padding: on a little-endian machine raw<uint32_t>({2, 3})
// gives 02 00 00 00 03 00 00 00.
template <class T>
std::string raw(std::initializer_list<T> values) {
  std::string text;
  for (T v : values) text.append(reinterpret_cast<const char*>(&v), sizeof v);
  return text;
}

// Each conversion on both handles; the file ends one byte into the last
// value, which a short read leaves out.
TEST(cCurveDbSupportBlocksTest, TypedBlocksConvertLikeTheLanguageAndStopAtTheEnd) {
  struct Case { int source; std::string bytes; double expected[2]; };
  // 2^64 - 1 has no exact double, so the largest uint64 is expected as the nearest one, 2^64.
  const Case cases[] = {
      {kind::uint_8, "\xFF\x07", {255.0, 7.0}},
      {kind::int_8, "\xFF\x07", {-1.0, 7.0}},
      {kind::int_16, raw<int16_t>({-300, 300}), {-300.0, 300.0}},
      {kind::uint_64, std::string(8, '\xFF') + raw<uint64_t>({5}), {18446744073709551616.0, 5.0}},
      {kind::data_float, raw<float>({0.5f, -2.25f}), {0.5, -2.25}},
  };
  for (const Case& c : cases) {
    // For int_16 this makes 5 bytes: three values are asked for, two are whole, and the count must
    // come back as 2.
    blockFile f(c.bytes + c.bytes.substr(0, 1));
    double mappedOut[3] = {}, bufferedOut[3] = {};
    unsigned mappedCount = 3, bufferedCount = 3;
    ASSERT_TRUE(cCurveDbSupport::getBlockOfData(f.mapped, mappedOut, mappedCount, c.source));
    ASSERT_TRUE(cCurveDbSupport::getBlockOfData(f.buffered, bufferedOut, bufferedCount, c.source));
    const unsigned whole = c.bytes.size() == 2 ? 3 : 2;  // one-byte kinds hold the extra byte whole
    EXPECT_EQ(mappedCount, whole) << c.source;
    EXPECT_EQ(bufferedCount, whole) << c.source;
    for (int i = 0; i < 2; ++i) {
      EXPECT_EQ(mappedOut[i], c.expected[i]) << c.source;
      EXPECT_EQ(bufferedOut[i], c.expected[i]) << c.source;
    }
  }

  // Doubles to int32: the fraction is cut toward zero, a value out of range stops at the largest
  // int, and NaN gives 0. A bare C++ cast would leave the last two undefined, so the reader has to
  // settle them itself.
  blockFile reals(raw<double>({-2.7, 1e300, std::nan("")}));
  int32_t ints[3];
  unsigned count = 3;
  ASSERT_TRUE(cCurveDbSupport::getBlockOfData(reals.mapped, ints, count, kind::data_double));
  EXPECT_EQ(ints[0], -2);
  EXPECT_EQ(ints[1], 2147483647);
  EXPECT_EQ(ints[2], 0);

  // Asking for nothing succeeds, an unsupported source kind fails, and neither moves the stream:
  // it still stands at 0.
  count = 0;
  EXPECT_TRUE(cCurveDbSupport::getBlockOfData(reals.buffered, ints, count, kind::data_double));
  count = 1;
  EXPECT_FALSE(cCurveDbSupport::getBlockOfData(reals.buffered, ints, count, kind::int_128_unnamed));
  EXPECT_EQ(std::ftell(reals.buffered.file.stream), 0);
}

// Two blocks of strings: "ab", "c" then "de"; a third block cut inside its
// characters keeps only its whole strings.
TEST(cCurveDbSupportBlocksTest, StringBlocksAppendWithRunningOffsets) {
  // The numbers before the characters are end offsets, not lengths: 2 and 3 over "abc" mean "ab"
  // and "c".
  const std::string first = raw<uint32_t>({2, 3}) + "abc";
  const std::string second = raw<uint32_t>({__builtin_bswap32(2)}) + "de";
  const std::string third = raw<uint32_t>({1, 4}) + "fg";  // announces "f", "ghi"
  blockFile f(first + second + third);
  const cCurvePlotDataType type("s", kind::data_uint32_string, curvePlotDataType::undefined_unit);
  for (int handle = 0; handle < 2; ++handle) {
    cCurvePlotVariable curve(nullptr, &type, "s");
    // Running totals, passed by reference: a block is appended behind what they already count, so
    // they start at 0 for a new curve.
    unsigned strings = 0, bytes = 0;
    auto block = [&](unsigned s, unsigned b, bool big) {
      return handle == 0 ? cCurveDbSupport::getBlockOfUi32StringData(f.mapped, curve, s, b, strings, bytes, big)
                         : cCurveDbSupport::getBlockOfUi32StringData(f.buffered, curve, s, b, strings, bytes, big);
    };
    f.mapped.setStreamPosition(0);
    f.buffered.setStreamPosition(0);
    // Block sizes cover offsets and characters: 2 * 4 + 3 = 11, then 1 * 4 + 2 = 6. The calls name
    // no position, so the second goes on where the first stopped.
    ASSERT_TRUE(block(2, 11, false));
    ASSERT_TRUE(block(1, 6, true));
    EXPECT_EQ(strings, 3u);
    EXPECT_EQ(bytes, 17u);
    // The curve keeps all its offsets first and the characters behind them, here from byte 3 * 4 =
    // 12. The second block's own end, 2, becomes 5, as three characters stand before it.
    uint32_t table[3];
    std::memcpy(table, curve.data, 12);
    EXPECT_EQ(table[0], 2u);
    EXPECT_EQ(table[1], 3u);
    EXPECT_EQ(table[2], 5u);
    EXPECT_EQ(std::string(curve.data + 12, 5), "abcde");

    // The block announces 12 bytes and the file has 10. The call reports failure yet leaves the
    // curve usable: "f" is added, "ghi" with only its "g" is dropped, and the total is 4 offsets
    // and 6 characters.
    EXPECT_FALSE(block(2, 8 + 4, false));
    EXPECT_EQ(strings, 4u);
    EXPECT_EQ(bytes, 4u * 4 + 6);
    EXPECT_EQ(curve.size(), 4u);
    EXPECT_EQ(curve.getUint32StringValue(1), "c");
    EXPECT_EQ(curve.getUint32StringValue(3), "f");
  }
}

TEST(cCurveDbSupportBlocksTest, BlockListsFillAtMostTheCountAndStopAtTheEnd) {
  const std::string data = raw<double>({1, 2, 3, 4, 5, 6, 7});
  blockFile f(data);
  cCurveDbSupport record;
  // An entry is a byte offset and a number of values. With 4 wanted, the first gives 1, 2, the
  // second is cut to 4, 5, and the third is not reached, so out[4] stays 0.
  record.addDbEntry(0, 2);
  record.addDbEntry(24, 3);
  record.addDbEntry(8, 5);
  record.setDbSize(4);
  double out[8] = {};
  EXPECT_EQ(record.getBlockOfDataAny(f.buffered, out), rc_ok);
  EXPECT_EQ(record.dbSize, 4u);
  EXPECT_EQ(out[0], 1.0);
  EXPECT_EQ(out[2], 4.0);
  EXPECT_EQ(out[3], 5.0);
  EXPECT_EQ(out[4], 0.0);

  // A block past the end: the count falls to what the file holds.
  record.clearDbSupport(false);
  // Offset 16 gives 3, 4, 5; offset 40 has only 6, 7 before the end. A short file is still rc_ok,
  // so a caller learns of it from dbSize.
  record.addDbEntry(16, 3);
  record.addDbEntry(40, 3);
  record.setDbSize(6);
  EXPECT_EQ(record.getBlockOfDataAny(f.mapped, out), rc_ok);
  EXPECT_EQ(record.dbSize, 5u);
  EXPECT_EQ(out[3], 6.0);
  EXPECT_EQ(out[4], 7.0);

  // x then y per block; the second block's last y value is cut.
  record.clearDbSupport(false);
  record.addDbEntry(0, 1);
  // Byte 32 starts the x values 5, 6 and then y = 7, where the file ends. The point with x = 6 has
  // no y and is not counted.
  record.addDbEntry(32, 2);
  record.setDbSize(3);
  double x[3] = {}, y[3] = {};
  EXPECT_EQ(record.getBlockOfDataDoubleParameterized(f.buffered, x, y), rc_ok);
  EXPECT_EQ(record.dbSize, 2u);
  EXPECT_EQ(x[0], 1.0);
  EXPECT_EQ(y[0], 2.0);
  EXPECT_EQ(x[1], 5.0);
  EXPECT_EQ(y[1], 7.0);
}

}  // namespace
