/*
 * Checks the byte-order-mark table, the two step-by-step decoders, the converting reader and the
 * converting writer, each against literal bytes. The reader is called twice on one object, because
 * its first call settles the encoding under which the second must go on. The writer tests share a
 * fixture with a temporary directory: they set an encoding, hand over an open file, write blocks
 * and close it, and only then read the bytes back.
 */
#include "base/text/Utf8_16.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/base/byteTextTestSupport.h"
#include "tests/support/oxTestFiles.h"
#include "tests/support/oxTestTempDirectory.h"

namespace ox3 {
namespace {

using ox3test::bytes;

// Marks shorter than three bytes are padded with zeros, and the padding is compared too. The row
// order counts: no mark, UTF-16 big endian, UTF-16 little endian, UTF-8.
TEST(Utf8_16, MarkTable) {
  const unsigned char expected[4][3] = {{0, 0, 0}, {0xFE, 0xFF, 0}, {0xFF, 0xFE, 0}, {0xEF, 0xBB, 0xBF}};
  for (int row = 0; row < 4; ++row) {
    for (int col = 0; col < 3; ++col) EXPECT_EQ(Utf8_16::k_Boms[row][col], expected[row][col]);
  }
}

TEST(Utf8_16, DecodersStepByStep) {
  const std::string utf8 = bytes({0x41, 0xC3, 0xA9});
  Utf8_Iter decoder;
  decoder.set(reinterpret_cast<const unsigned char*>(utf8.data()), utf8.size(), Utf8_16::eUtf8);
  ASSERT_TRUE(decoder.more());
  EXPECT_TRUE(decoder.isComplete());
  EXPECT_EQ(decoder.value(), 0x41u);
  ++decoder;
  // The step took in 0xC3, a lead byte that gives no character until its continuation byte
  // follows.
  EXPECT_FALSE(decoder.isComplete());
  decoder.toStart();
  EXPECT_TRUE(decoder.isComplete());
  // Back at a boundary, the continuation byte is a character of its own.
  ++decoder;
  EXPECT_TRUE(decoder.more());
  EXPECT_TRUE(decoder.isComplete());
  EXPECT_EQ(decoder.value(), 0xA9u);
  ++decoder;
  EXPECT_FALSE(decoder.more());

  const std::string utf16 = bytes({0x20, 0xAC});
  Utf16_Iter encoder;
  encoder.set(reinterpret_cast<const unsigned char*>(utf16.data()), utf16.size(), Utf8_16::eUtf16BigEndian);
  std::string out;
  // Two input bytes must keep more() true for three rounds, since U+20AC takes three bytes in
  // UTF-8.
  for (; encoder.more(); ++encoder) out += static_cast<char>(encoder.get());
  EXPECT_EQ(out, bytes({0xE2, 0x82, 0xAC}));
  encoder.reset();
  EXPECT_EQ(encoder.get(), 0);
}

TEST(Utf8_16, ReaderKeepsTheEncodingOfTheFirstCall) {
  struct readCase {
    const char* name;
    std::string first;
    std::string second;
    Utf8_16::encodingType encoding;
    std::string firstOut;
    std::string secondOut;
  };
  // The second block of each case would read differently on its own. After a big-endian first
  // block, FE FF is no longer a mark but the character U+FEFF, so EF BB BF comes out. In the
  // little-endian case AC 20 gives U+20AC, and the odd byte 0x42 gives nothing.
  const readCase cases[] = {
      {"UTF-16 LE", bytes({0xFF, 0xFE, 0x41, 0x00, 0xE9, 0x00}), bytes({0xAC, 0x20, 0x42}),
       Utf8_16::eUtf16LittleEndian, bytes({0x41, 0xC3, 0xA9}), bytes({0xE2, 0x82, 0xAC})},
      {"UTF-16 BE", bytes({0xFE, 0xFF, 0xD8, 0x3D, 0xDE, 0x00}), bytes({0xFE, 0xFF}), Utf8_16::eUtf16BigEndian,
       bytes({0xF0, 0x9F, 0x98, 0x80}), bytes({0xEF, 0xBB, 0xBF})},
      {"UTF-8", bytes({0xEF, 0xBB, 0xBF, 'a', 'b'}), bytes({0xEF, 0xBB, 0xBF}), Utf8_16::eUtf8, "ab",
       bytes({0xEF, 0xBB, 0xBF})},
      {"none", "plain", bytes({0xFF, 0xFE}), Utf8_16::eNone, "plain", bytes({0xFF, 0xFE})},
      {"one byte", "x", "yz", Utf8_16::eNone, "x", "yz"},
  };
  for (const readCase& c : cases) {
    Utf8_16_Read reader;
    // getOutput may point into this buffer, so the copy has to outlive the comparison below.
    std::string first = c.first;
    const unsigned n1 = reader.convert(first.data(), first.size());
    EXPECT_EQ(reader.getEncoding(), c.encoding) << c.name;
    EXPECT_EQ(std::string(reader.getOutput(), n1), c.firstOut) << c.name;
    std::string second = c.second;
    const unsigned n2 = reader.convert(second.data(), second.size());
    EXPECT_EQ(reader.getEncoding(), c.encoding) << c.name;
    EXPECT_EQ(std::string(reader.getOutput(), n2), c.secondOut) << c.name;
  }
}

TEST(Utf8_16, ReaderWithoutMarkServesTheInputInPlace) {
  Utf8_16_Read reader;
  char text[] = "in place";
  EXPECT_EQ(reader.convert(text, 8), 8u);
  // Compares addresses, not text: without a mark the output is the caller's own buffer.
  EXPECT_EQ(reader.getOutput(), text);
}

class Utf8_16WriteTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(temp_.ok()); }

  FILE* open(const char* name) { return std::fopen((dir_ / name).c_str(), "wb"); }
  std::string contents(const char* name) { return ox3::test::readWholeFile(dir_ / name); }

  // Must stay declared before dir_, whose initializer reads it.
  const ox3::test::oxTestTempDirectory temp_{"utf816"};
  const std::filesystem::path dir_ = temp_.path();
};

TEST_F(Utf8_16WriteTest, Utf16MarkBeforeTheFirstBlockOfEachFile) {
  Utf8_16_Write writer;
  writer.setEncoding(Utf8_16::eUtf16LittleEndian);
  writer.setfile(open("a.txt"));
  // The result is 1 for a block written, whatever its length, not a count of bytes.
  EXPECT_EQ(writer.fwrite("A", 1), 1u);
  EXPECT_EQ(writer.fwrite("\xC3\xA9", 2), 1u);
  EXPECT_EQ(writer.fclose(), 0);
  EXPECT_EQ(contents("a.txt"), bytes({0xFF, 0xFE, 0x41, 0x00, 0xE9, 0x00}));

  // The same writer serves a second file, which must get a mark of its own.
  writer.setEncoding(Utf8_16::eUtf16BigEndian);
  writer.setfile(open("b.txt"));
  EXPECT_EQ(writer.fwrite("\xF0\x9F\x98\x80", 4), 1u);
  // A character cut by the end of a block is dropped.
  EXPECT_EQ(writer.fwrite("B\xE2\x82", 3), 1u);
  EXPECT_EQ(writer.fclose(), 0);
  EXPECT_EQ(contents("b.txt"), bytes({0xFE, 0xFF, 0xD8, 0x3D, 0xDE, 0x00, 0x00, 0x42}));
}

TEST_F(Utf8_16WriteTest, Utf8AndUnconvertedOutput) {
  Utf8_16_Write writer;
  writer.setEncoding(Utf8_16::eUtf8);
  writer.setfile(open("u.txt"));
  EXPECT_EQ(writer.fwrite("ab", 2), 1u);
  EXPECT_EQ(writer.fwrite("c", 1), 1u);
  EXPECT_EQ(writer.fclose(), 0);
  EXPECT_EQ(contents("u.txt"), bytes({0xEF, 0xBB, 0xBF, 'a', 'b', 'c'}));

  writer.setEncoding(Utf8_16::eNone);
  writer.setfile(open("n.txt"));
  EXPECT_EQ(writer.fwrite("\xFF\xFE raw", 6), 1u);
  EXPECT_EQ(writer.fclose(), 0);
  EXPECT_EQ(contents("n.txt"), "\xFF\xFE raw");
}

TEST_F(Utf8_16WriteTest, EmptyFirstWriteLeavesOnlyTheMark) {
  {
    Utf8_16_Write writer;
    writer.setEncoding(Utf8_16::eUtf16BigEndian);
    writer.setfile(open("e.txt"));
    // An empty block reports 0 yet still puts out the mark; the second one must not repeat it.
    EXPECT_EQ(writer.fwrite("", 0), 0u);
    EXPECT_EQ(writer.fwrite("", 0), 0u);
  }  // the destructor closes the file
  EXPECT_EQ(contents("e.txt"), bytes({0xFE, 0xFF}));
}

TEST_F(Utf8_16WriteTest, NoFileNoWrite) {
  Utf8_16_Write writer;
  EXPECT_EQ(writer.fwrite("abc", 3), 0u);
  EXPECT_EQ(writer.fclose(), 0);
  writer.setfile(open("big.txt"));
  // A block of 4 GiB or more is refused rather than cut to 32 bits.
  EXPECT_EQ(writer.fwrite("abc", (std::size_t{1} << 32) + 3), 0u);
  EXPECT_EQ(writer.fclose(), 0);
  // Cut to 32 bits the size would be 3 and "abc" would land in the file, so an empty file proves
  // the refusal.
  EXPECT_EQ(contents("big.txt"), "");
}

}  // namespace
}  // namespace ox3
