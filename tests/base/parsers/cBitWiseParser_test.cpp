// Bit fields read from memory files and from stdio streams.

#include "base/parsers/cBitWiseParser.h"

#include <gtest/gtest.h>

#include "tests/base/parsers/cParserBaseTestSources.h"

namespace ox3::test {
namespace {

// A reader over given bytes, either kind of file.
template <class File>
struct BitSource;

// Members are destroyed in reverse order, so the directory, declared first, outlives the parser
// that reads a file in it.
template <>
struct BitSource<cOxMemoryFile> {
  explicit BitSource(const std::string& bytes) : bytes(bytes) {
    parser.file.openFile(dir.write("bits", bytes));
  }
  TempDir dir;
  std::string bytes;
  cBitWiseParser<cOxMemoryFile> parser;
};

template <>
struct BitSource<cOxBinFile> {
  explicit BitSource(const std::string& bytes) {
    // The stream is opened directly here, so the size has to be set by hand to match the bytes
    // written.
    parser.file.stream = std::fopen(dir.write("bits", bytes).c_str(), "rb");
    parser.file.size = bytes.size();
  }
  TempDir dir;
  cBitWiseParser<cOxBinFile> parser;
};

template <class File>
class BitWiseTest : public ::testing::Test {};
using BothFiles = ::testing::Types<cOxMemoryFile, cOxBinFile>;
TYPED_TEST_SUITE(BitWiseTest, BothFiles);

// The output starts as 0xEE, so a call that wrote nothing would show as 238 and not pass for a
// zero. The result is one byte, so count must stay within 8.
unsigned readBits(auto& parser, unsigned count) {
  unsigned char bits = 0xEE;
  parser.readBitwise(count, bits);
  return bits;
}

TYPED_TEST(BitWiseTest, FieldsWithinAndAcrossBytes) {
  // Bits come highest first. B4 is 10110100, so three bits give 101, which is 5; the last five
  // bits of 0F give 01111, which is 15.
  BitSource<TypeParam> b4(std::string("\xB4\x0F", 2));
  EXPECT_EQ(readBits(b4.parser, 3), 5u);
  EXPECT_EQ(readBits(b4.parser, 8), 0xA0u);  // five bits of B4, three of 0F
  EXPECT_EQ(readBits(b4.parser, 5), 15u);

  BitSource<TypeParam> ff(std::string("\xFF\x00\xC3", 3));
  EXPECT_EQ(readBits(ff.parser, 6), 63u);
  // The two bits left of FF and the top two of 00 make 1100, which is 12.
  EXPECT_EQ(readBits(ff.parser, 4), 12u);
  EXPECT_EQ(readBits(ff.parser, 6), 0u);  // ends the second byte exactly
  EXPECT_EQ(readBits(ff.parser, 1), 1u);  // so this loads the third
  EXPECT_EQ(readBits(ff.parser, 7), 0x43u);
}

TYPED_TEST(BitWiseTest, ZeroBitsLoadButConsumeNothing) {
  BitSource<TypeParam> s(std::string("\x9A\x01", 2));
  EXPECT_EQ(readBits(s.parser, 0), 0u);
  EXPECT_EQ(readBits(s.parser, 8), 0x9Au);
  EXPECT_EQ(readBits(s.parser, 8), 0x01u);
}

TYPED_TEST(BitWiseTest, SeekingForgetsTheLoadedByte) {
  BitSource<TypeParam> s(std::string("\x11\x22\x33\x44", 4));
  EXPECT_EQ(readBits(s.parser, 3), 0u);
  s.parser.setStreamPosition(2);
  EXPECT_EQ(readBits(s.parser, 8), 0x33u);
  s.parser.setStreamPosition(0);
  // The top half of 0x11 is 1. Clearing then drops its lower half without moving the stream, so
  // the next read starts at 0x22.
  EXPECT_EQ(readBits(s.parser, 4), 1u);
  s.parser.clearBitBuffer();
  EXPECT_EQ(readBits(s.parser, 8), 0x22u);
}

TYPED_TEST(BitWiseTest, HexadecimalAndBinaryDump) {
  BitSource<TypeParam> s(std::string("\xA5\x01\x7F", 3));
  EXPECT_EQ(s.parser.pchar(10), "0a");
  EXPECT_EQ(s.parser.pbit(static_cast<char>(165)), "10100101");
  EXPECT_EQ(s.parser.getNBytesHexBin(2),
            " a5       01      \n  10100101  00000001\n");
  // Only the bytes actually there are shown.
  EXPECT_EQ(s.parser.getNBytesHexBin(5), " 7f      \n  01111111\n");
  // The dumps above consumed all three bytes, so both lines come out empty.
  EXPECT_EQ(s.parser.getNBytesHexBin(1), "\n\n");
}

TEST(BitWiseMemory, ReadsPastTheDataTakeSpareBytes) {
  BitSource<cOxMemoryFile> s(std::string("\xFF", 1));
  EXPECT_EQ(readBits(s.parser, 8), 0xFFu);
  EXPECT_EQ(readBits(s.parser, 8), 0u);
  // The overrun shows in the position, which has moved beyond the size.
  EXPECT_GT(s.parser.file.readPosition, s.parser.file.size);
}

TEST(BitWiseMemory, LittleEndianWords) {
  BitSource<cOxMemoryFile> s(std::string("\x05\0\0\0\x01\0\0\0", 8));
  unsigned value = 0, word = 0, bitsLeft = 0;
  s.parser.getBits(3, value, word, bitsLeft);
  EXPECT_EQ(value & 7u, 5u);
  EXPECT_EQ(bitsLeft, 29u);
  // Fields fill from the low end. The 29 bits left of the first word are zero, and the low bit of
  // the second word, a 1, lands at bit 29. That leaves 31 bits. The masks are there because bits
  // above the requested count are not checked.
  s.parser.getBits(30, value, word, bitsLeft);
  EXPECT_EQ(value & ((1u << 30) - 1), 1u << 29);
  EXPECT_EQ(bitsLeft, 31u);
  s.parser.getBits(4, value, word, bitsLeft);
  EXPECT_EQ(value & 15u, 0u);
  EXPECT_EQ(bitsLeft, 27u);
}

TEST(BitWiseBinFile, StartsClosedWithAScratchBuffer) {
  cOxBinFile file;
  EXPECT_EQ(file.stream, nullptr);
  EXPECT_EQ(file.size, 0u);
  EXPECT_GE(file.scratch.capacity(), 16u);
  cBitWiseParser<cOxBinFile> closed;
  // With no stream open, the read still overwrites the 0xEE of readBits with zero.
  EXPECT_EQ(readBits(closed, 8), 0u);
  EXPECT_EQ(closed.getNBytesHexBin(4), "\n\n");
}

}  // namespace
}  // namespace ox3::test
