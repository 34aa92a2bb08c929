/*
 * Checks a binary stream reader and writer at byte level: hand-written bytes are decoded and
 * compared with values, or values are written and the resulting bytes compared. The reader counts
 * its position itself, apart from the stream, so many checks look at that count after a read, a
 * refusal or a patch. Two flags decide whether a real takes 4 or 8 bytes and whether its byte
 * order is reversed; the expected bytes of the non-reversed calls have the low byte first. Steps
 * on one stream or cursor build on each other, since each read starts where the last one ended.
 */
#include "waveform/access/cCurvePlotParserBin.h"

#include <gtest/gtest.h>

#include "tests/base/byteTextTestSupport.h"

#include <cmath>
#include <cstring>
#include <fstream>
#include <functional>
#include <limits>
#include <sstream>

#include "base/cExceptions.h"
#include "tests/support/oxTestTempDirectory.h"

namespace {

using namespace ox3;

// The flags have no setter: a reader sets them itself.
class binReader : public cCurvePlotParserBin {
 public:
  // With both flags off a real is an 8-byte double with its low byte first. `floats` shortens it
  // to 4 bytes, and `reversed` makes the "EventuallyReverse" readers expect the high byte first.
  // Plain "Reverse" methods such as getUnsigned64Reverse take the high byte first even with both
  // flags off.
  binReader(bool floats = false, bool reversed = false) {
    mFlagFloat = floats;
    mFlagReverse = reversed;
  }
};

using ox3test::bytes;

// A real file holding `content`, opened for reading.
class binFile {
 public:
  explicit binFile(const std::string& content) {
    const std::string name = (dir / "data.bin").string();
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before `in` opens it.
    std::ofstream(name, std::ios::binary) << content;
    in.open(name, std::ios::binary);
  }
  // Declared before `in` and so destroyed after it: the stream is closed by the time the directory
  // object goes away.
  test::oxTestTempDirectory dir;
  std::ifstream in;
};

TEST(cCurvePlotParserBinTest, FixedWidthReadersAndTheTrackedPosition) {
  // The 21 bytes are used up as 8 + 3 + 2 + 4 + 4. The first eight give 0x0000000100000002 =
  // 4294967298, the three 0xFF bytes stay positive as 16777215, and 0xFF 0xFE is sign-extended to
  // -2. The final pair has the low byte first, because this reader's reverse flag is off.
  binFile f(bytes({0, 0, 0, 1, 0, 0, 0, 2, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE, 1, 0, 0, 0, 2, 0, 0, 0}));
  binReader bin;
  EXPECT_EQ(bin.getUnsigned64Reverse(f.in), 4294967298ull);
  EXPECT_EQ(bin.getInt3BitReverse(f.in), 16777215);
  EXPECT_EQ(bin.getShortIntReverse(f.in), -2);
  unsigned first = 0, second = 0;
  bin.getPairOfUnsignedEventuallyReverse(f.in, first, second);
  EXPECT_EQ(first, 1u);
  EXPECT_EQ(second, 2u);
  EXPECT_EQ(bin.getStreamPosition(f.in), 21u);
  // At the end of the file a read still counts its full width and gives 0.
  EXPECT_EQ(bin.getUnsigned(f.in), 0u);
  EXPECT_EQ(bin.getStreamPosition(f.in), 25u);

  // Reversal covers the pair as one 8-byte unit, not each number alone: `first` comes from the
  // last four bytes. Swapping bytes only within each number would give 2 and 1.
  binFile g(bytes({0, 0, 0, 2, 0, 0, 0, 1}));
  binReader reversed(false, true);
  reversed.getPairOfUnsignedEventuallyReverse(g.in, first, second);
  EXPECT_EQ(first, 1u);
  EXPECT_EQ(second, 2u);

  binFile h(std::string(200, '\0'));
  binReader seeker;
  // Setting a position must move both the stream and the counter: 100, plus 4 for the read, plus
  // 10 skipped is 114, and tellg() has to agree.
  seeker.setStreamPosition(h.in, 100);
  seeker.getUnsigned(h.in);
  EXPECT_EQ(seeker.getStreamPosition(h.in), 104u);
  seeker.skipInvalid(h.in, 10);
  EXPECT_EQ(seeker.getStreamPosition(h.in), 114u);
  EXPECT_EQ(static_cast<long long>(h.in.tellg()), 114);
}

TEST(cCurvePlotParserBinTest, VariableLengthCodes) {
  binReader bin;
  // A code byte comes first. 0x10 to 0x14 announce 0 to 4 payload bytes, high byte first, so 0x13
  // 1 2 3 is 0x010203 = 66051. Codes from 0x18 hold a small value themselves: 0x1B - 0x18 = 3,
  // with no payload.
  const std::string data = bytes({0x13, 1, 2, 3, 0x1B, 0x10, 0x15});
  const char* cursor = data.data();
  uint64_t value = 0;
  ASSERT_TRUE(bin.readVariableLengthUnsigned(&cursor, value));
  EXPECT_EQ(value, 66051u);
  EXPECT_EQ(cursor, data.data() + 4);
  ASSERT_TRUE(bin.readVariableLengthUnsigned(&cursor, value));
  EXPECT_EQ(value, 3u);
  ASSERT_TRUE(bin.readVariableLengthUnsigned(&cursor, value));
  EXPECT_EQ(value, 0u);
  // 0x15 is no valid code here. The call returns false and leaves the cursor on that byte, at
  // offset 6, so the caller can still look at it.
  EXPECT_FALSE(bin.readVariableLengthUnsigned(&cursor, value));
  EXPECT_EQ(cursor, data.data() + 6);

  struct IntCase { unsigned char code; std::string payload; int64_t value; };
  // One, two and four byte payloads are signed, but three bytes are not sign-extended: 0xFFFFFE
  // gives 16777214 rather than -2. Code 21 gives 0 without needing a payload.
  const IntCase ints[] = {{18, bytes({0xFF, 0xFE}), -2},
                          {17, bytes({0x80}), -128},
                          {19, bytes({0xFF, 0xFF, 0xFE}), 16777214},
                          {20, bytes({0xFF, 0xFF, 0xFF, 0xFF}), -1},
                          {21, "", 0}};
  for (const IntCase& c : ints) {
    std::istringstream in(c.payload);
    EXPECT_EQ(bin.getVariableLengthInt(in, c.code), c.value) << int(c.code);
  }
  struct RealCase { unsigned char code; std::string payload; double value; uint64_t consumed; };
  // Code 40 takes an 8-byte double, high byte first. Code 41 gives 0.0 and leaves its two bytes
  // unread, while 25 carries its value in the code itself, 25 - 24 = 1. A new reader per case
  // makes the position equal to the bytes consumed.
  const RealCase reals[] = {{40, bytes({0x3F, 0xF0, 0, 0, 0, 0, 0, 0}), 1.0, 8},
                            {41, bytes({0x3F, 0xF0}), 0.0, 0},
                            {25, "", 1.0, 0}};
  for (const RealCase& c : reals) {
    std::istringstream in(c.payload);
    binReader reader;
    EXPECT_EQ(reader.getVariableLengthDouble(in, c.code), c.value) << int(c.code);
    EXPECT_EQ(reader.getStreamPosition(in), c.consumed);
  }
  std::istringstream noPayload(bytes({0x21}));
  EXPECT_EQ(bin.getVariableLengthUnsigned(noPayload, 0x15), 0u);

  // The bad code 0x16 ends the decoding, so the 9 behind it is not taken. The vector is still cut
  // from four entries to the requested three, and the old fives are replaced by 0 where nothing
  // was decoded.
  std::istringstream vectorIn(bytes({0x11, 7, 0x16, 0x11, 9}));
  std::vector<uint64_t> values{5, 5, 5, 5};
  EXPECT_FALSE(bin.readVariableLengthUnsignedVector(vectorIn, values, 3));
  EXPECT_EQ(values, (std::vector<uint64_t>{7, 0, 0}));
}

TEST(cCurvePlotParserBinTest, VariableLengthCodesFromBothBitParsers) {
  test::oxTestTempDirectory dir;
  const std::string name = (dir / "codes.bin").string();
  std::ofstream(name, std::ios::binary) << bytes({0x13, 1, 2, 3, 0x14, 0xFF, 0xFF, 0xFF, 0xFF, 0x1E, 0x28});
  binReader bin;
  cBitWiseParser<cOxMemoryFile> mapped;
  ASSERT_TRUE(mapped.file.openFile(name));
  cBitWiseParser<cOxBinFile> buffered;
  buffered.file.stream = std::fopen(name.c_str(), "rb");
  ASSERT_NE(buffered.file.stream, nullptr);
  // One byte sequence must decode alike through the memory-mapped and the buffered parser. 0x14
  // takes four bytes as an unsigned value, 0x1E is 0x1E - 0x18 = 6, and 0x28 gives 0. The fifth
  // call finds the data used up and also gives 0, so 0 alone does not tell an end from a value.
  const uint64_t expected[] = {66051, 4294967295u, 6, 0, 0};
  for (uint64_t value : expected) {
    EXPECT_EQ(bin.getVariableLengthUnsigned(mapped), value);
    EXPECT_EQ(bin.getVariableLengthUnsigned(buffered), value);
  }
  // Reads through the bit parsers do not move the reader's own counter. Any stream can be passed
  // here, because the answer comes from the counter.
  EXPECT_EQ(bin.getStreamPosition(std::cin), 0u);
}

TEST(cCurvePlotParserBinTest, DeltaCodedDoubleHalves) {
  binReader bin;
  // `previous` is state carried from call to call: the four bytes of the last decoded half, high
  // byte first. A caller needs one such buffer for each half, as the high and low halves follow
  // separate histories.
  std::vector<char> previous(4, 0);
  const std::string high = bytes({0x12, 5, 6});
  const char* cursor = high.data();
  double out = 1.0;
  ASSERT_TRUE(bin.readCompressedReverseVariableSizeFirst4BytesDouble(&cursor, out, previous));
  EXPECT_EQ(cursor, high.data() + 3);
  EXPECT_EQ(previous, (std::vector<char>{0, 0, 6, 7}));
  uint64_t bits;
  std::memcpy(&bits, &out, 8);
  // The first half fills the upper 32 bits of the double; the 0x3FF00000 that stood there for 1.0
  // is gone.
  EXPECT_EQ(bits, 0x0000060700000000ull);

  previous = {0, 0, 0, 3};
  const std::string low = bytes({0x11, 0x10, 0x15});
  cursor = low.data();
  ASSERT_TRUE(bin.readCompressedReverseVariableSizeSecond4BytesDouble(&cursor, out, previous));
  std::memcpy(&bits, &out, 8);
  // The second half changes only the lower 32 bits and keeps 0x00000607 above them, so both calls
  // must get the same `out`.
  EXPECT_EQ(bits, 0x000006070000000Dull);
  // Unlike readVariableLengthUnsigned, a refused code is consumed here: the cursor ends behind
  // 0x15. `previous` keeps the last good half.
  EXPECT_FALSE(bin.readCompressedReverseVariableSizeSecond4BytesDouble(&cursor, out, previous));
  EXPECT_EQ(cursor, low.data() + 3);
  EXPECT_EQ(previous, (std::vector<char>{0, 0, 0, 0x0D}));

  // Two plain halves rebuild the big-endian double.
  const std::string pi = bytes({0x40, 0x09, 0x21, 0xFB, 0x54, 0x44, 0x2D, 0x18});
  cursor = pi.data();
  bin.readReverseFirst4BytesDouble(&cursor, out);
  bin.readReverseSecond4BytesDouble(&cursor, out);
  EXPECT_EQ(out, 3.141592653589793);
}

TEST(cCurvePlotParserBinTest, IntegralReadersRefuseFractionsAndOutOfRange) {
  // One value for each reason to refuse: a fraction, a negative, 2^32 as the first value above the
  // unsigned range, and NaN, which fails every ordered comparison.
  const double rejected[] = {2.5, -1.0, 4294967296.0, std::numeric_limits<double>::quiet_NaN()};
  for (double real : rejected) {
    std::ostringstream out;
    binReader writer;
    writer.putDoubleReverse(out, real);
    std::istringstream in(out.str());
    binReader bin(false, true);
    EXPECT_THROW(bin.getDoubleOrFloatEventuallyReverseCastedUnsigned(in), cLoggedException) << real;
    // The eight bytes are consumed before the value is judged, so after the exception the reader
    // stands behind the refused number.
    EXPECT_EQ(bin.getStreamPosition(in), 8u);
  }
  std::istringstream three(bytes({0x40, 0x40, 0, 0}));
  binReader floats(true, true);
  EXPECT_EQ(floats.getDoubleOrFloatEventuallyReverseCastedUnsigned(three), 3u);

  std::ostringstream out;
  binReader writer;
  writer.putDouble(out, -7.0);
  writer.putDouble(out, 2.5);
  std::istringstream in(out.str());
  binReader bin;
  EXPECT_EQ(bin.getDoubleOrFloatCastedInt(in), -7);
  unsigned value = 99;
  // A peek gives the counter back: it stays at 8, and the next call reads the same 2.5 again. The
  // overload with `real` reports a fraction by returning false instead of throwing, hands over the
  // real value and leaves `value` at 99.
  EXPECT_FALSE(bin.peekDoubleOrFloatEventuallyReverseCastedUnsigned(in, value));
  EXPECT_EQ(bin.getStreamPosition(in), 8u);
  double real = 0;
  EXPECT_FALSE(bin.getDoubleOrFloatEventuallyReverseCastedUnsigned(in, value, real));
  EXPECT_EQ(real, 2.5);
  EXPECT_EQ(value, 99u);
}

TEST(cCurvePlotParserBinTest, WritersEncodeAndPatchEarlierFields) {
  struct Case { std::function<void(binReader&, std::ostream&)> write; std::string expected; };
  const Case cases[] = {
      {[](binReader& b, std::ostream& o) { b.putUnsignedReverse(o, 0x01020304); }, bytes({1, 2, 3, 4})},
      {[](binReader& b, std::ostream& o) { b.putUnsigned(o, 0x01020304); }, bytes({4, 3, 2, 1})},
      {[](binReader& b, std::ostream& o) { b.putFloatReverse(o, 1.0); }, bytes({0x3F, 0x80, 0, 0})},
      {[](binReader& b, std::ostream& o) { b.putFloatReverse(o, 0.1); }, bytes({0x3D, 0xCC, 0xCC, 0xCD})},
      {[](binReader& b, std::ostream& o) { b.putDoubleReverse(o, 1.0); }, bytes({0x3F, 0xF0, 0, 0, 0, 0, 0, 0})},
      {[](binReader& b, std::ostream& o) { b.putDoubleCastedUnsigned(o, 4294967295u); },
       bytes({0, 0, 0xE0, 0xFF, 0xFF, 0xFF, 0xEF, 0x41})},
      {[](binReader& b, std::ostream& o) { b.putDoubleCastedInteger(o, -3); }, bytes({0, 0, 0, 0, 0, 0, 8, 0xC0})},
      {[](binReader& b, std::ostream& o) { b.putPairOfUnsigned(o, 1, 2); }, bytes({1, 0, 0, 0, 2, 0, 0, 0})},
      {[](binReader& b, std::ostream& o) {
         // A count of zero and an empty string must write nothing, so only the three dashes
         // appear.
         b.putChars(o, "x", 0);
         b.putString(o, "");
         b.putChars(o, '-', 3);
       },
       "---"},
  };
  for (const Case& c : cases) {
    std::ostringstream out;
    binReader bin;
    c.write(bin, out);
    EXPECT_EQ(out.str(), c.expected);
  }

  test::oxTestTempDirectory dir;
  const std::string name = (dir / "patched.bin").string();
  {
    std::ofstream out(name, std::ios::binary);
    binReader bin;
    bin.putChars(out, '\0', 10);
    EXPECT_EQ(bin.getStreamPosition(out), 10u);
    bin.putChars(out, '\0', 6);
    // Patching writes the four bytes at offset 4 and then returns to the end. Without that return
    // the position would be 8, and the next write would overwrite later fields.
    bin.putUnsignedReverseAtStreamPosition(out, 4, 0xA1B2C3D4);
    EXPECT_EQ(bin.getStreamPosition(out), 16u);
    // An unrelated stream gives the same 16, which shows that the count belongs to the reader and
    // not to the stream.
    std::istringstream unused;
    EXPECT_EQ(bin.getStreamPosition(unused), 16u);
  }
  std::ifstream in(name, std::ios::binary);
  const std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(written, std::string(4, '\0') + bytes({0xA1, 0xB2, 0xC3, 0xD4}) + std::string(8, '\0'));
}

TEST(cCurvePlotParserBinTest, CopiesKeepFlagsAndPositionButNoBuffer) {
  binReader bin(true, true);
  std::istringstream in(std::string(20, '\0'));
  uint64_t value = 0;
  // This 5-byte read makes the reader allocate its buffer and moves its counter to 5, so the copy
  // has something to inherit and something to leave behind.
  bin.readNLengthUnsignedReverse(in, value, 5);
  ASSERT_NE(bin.getData(), nullptr);
  const binReader copy(bin);
  EXPECT_EQ(copy.getData(), nullptr);
  EXPECT_EQ(copy.getStreamPosition(in), 5u);
  std::istringstream floats(bytes({0x3F, 0x80, 0, 0}));
  // A copy of the copy still has both flags: the input holds just four bytes, and they give 1.0
  // only as a float with its high byte first.
  binReader again(copy);
  EXPECT_EQ(again.getDoubleOrFloatEventuallyReverse(floats), 1.0);
}

}  // namespace
