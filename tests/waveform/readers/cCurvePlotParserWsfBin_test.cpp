/*
 * Builds WSF binary files byte by byte and checks how the reader decodes integers, string arrays,
 * cut files and damaged ones. The calls of wsfBytes chain, so a test lists the bytes in file
 * order. declarations() writes all that comes before the values; tests then append records of a
 * slot number and a value, and a zero byte closes the list. parse() writes the bytes to a new file
 * and reads it into the shared root, whose last section the accessors show.
 */
#include "waveform/readers/cCurvePlotParserWsfBin.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>

#include "tests/support/oxTestTempDirectory.h"
#include "waveform/access/cFileDbSupport.h"
#include "waveform/model/cCurvePlotDataFile.h"
#include "waveform/model/cCurvePlotVariable.h"

namespace {

using namespace ox3;
using kind = curvePlotProperties::data_type;

// A WSF binary file built from the layout: big-endian numbers, strings as
// a length byte and the text with its terminator.
class wsfBytes {
 public:
  std::string bytes;
  wsfBytes& byte(int b) { bytes += static_cast<char>(b); return *this; }
  // The length counts the terminator: "v" becomes 2, 'v', 0. As the length is one byte, a text can
  // have at most 254 characters.
  wsfBytes& text(const std::string& t) { byte(static_cast<int>(t.size() + 1)); bytes += t; return byte(0); }
  // The masks keep two bytes of any int, so -1022 is written as FC 02.
  wsfBytes& u16(int v) { return byte(v >> 8 & 0xFF).byte(v & 0xFF); }
  // The bit pattern is copied out first and then sent from the highest byte down, so the result
  // does not depend on the byte order of the machine.
  wsfBytes& real(double v) {
    uint64_t bits;
    std::memcpy(&bits, &v, 8);
    for (int s = 56; s >= 0; s -= 8) byte(static_cast<int>(bits >> s & 0xFF));
    return *this;
  }
  wsfBytes& i64(int64_t v) {
    for (int s = 56; s >= 0; s -= 8) byte(static_cast<int>(static_cast<uint64_t>(v) >> s & 0xFF));
    return *this;
  }
  // Lead byte, header, a double type, an int type of `width` bits, the sweep
  // "time" and the variables "v" (double) and "n" (integer).
  static wsfBytes declarations(int width) {
    // The bytes 1 to 4 each open a part and a zero closes it; 5 opens the values. Types count from
    // 1, "dbl" being 1 and "n" 2. Slots do too: the sweep is 1, "v" 2 and "n" 3.
    wsfBytes f;
    f.byte(0).byte(1).text("wsfversion").text("1").text("tool").text("hand").byte(0);
    f.byte(2).text("dbl").u16(15).u16(52).u16(static_cast<uint16_t>(-1022)).u16(1023);
    f.text("n").u16(13).u16(width).byte(0);
    f.byte(3).text("time").byte(1).u16(20).real(0).real(1e-6).byte(0);
    f.byte(4).text("v").byte(1).text("n").byte(2).byte(0);
    return f.byte(5);
  }
};

class cCurvePlotParserWsfBinTest : public ::testing::Test {
 protected:
  test::oxTestTempDirectory dir;
  cCurvePlotDataFile root;
  cCurvePlotParserOptions options;
  int files = 0;

  returnCode parse(const std::string& content) {
    const std::string name = (dir / ("f" + std::to_string(++files) + ".wsfb")).string();
    std::ofstream(name, std::ios::binary) << content;
    cCurvePlotParserWsfBin reader(root, options);
    return reader.parseFile(name);
  }
  cCurvePlotDataSection& section() { return root.sections.back(); }
  const cCurvePlotVariable& curve(unsigned n) { return section().mVariables[n]; }
};

TEST_F(cCurvePlotParserWsfBinTest, WideIntegersAreEightSignedBytes) {
  wsfBytes f = wsfBytes::declarations(64);
  // The value -5000000000 does not fit in 32 bits, so it comes back whole only if all eight bytes
  // are read with their sign.
  f.byte(1).real(0).byte(2).real(0.5).byte(3).i64(-5000000000ll);
  f.byte(1).real(1e-7).byte(2).real(0.7).byte(3).i64(7);
  f.byte(0).byte(6).text("a").text("b").byte(0).byte(7).byte(0);
  ASSERT_EQ(parse(f.bytes), rc_ok);
  EXPECT_EQ(section().mSweepVariables[0].name, "time");
  ASSERT_EQ(section().mSweepVariables[0].size(), 2u);
  EXPECT_EQ(curve(0).values<double>()[1], 0.7);
  ASSERT_EQ(curve(1).getDataType(), kind::int_64);
  EXPECT_EQ(curve(1).values<int64_t>()[0], -5000000000ll);
  EXPECT_EQ(curve(1).values<int64_t>()[1], 7);
  EXPECT_EQ(section().mFileDbSupport->dbType, fileDbSupport::db_wsf_binary);

  // The same variable declared with 16 bits takes two bytes in the file; FF FE must come back as
  // -2.
  wsfBytes narrow = wsfBytes::declarations(16);
  narrow.byte(1).real(0).byte(2).real(1).byte(3).u16(static_cast<uint16_t>(-2)).byte(0);
  ASSERT_EQ(parse(narrow.bytes), rc_ok);
  EXPECT_EQ(curve(1).getDataType(), kind::int_16);
  EXPECT_EQ(curve(1).values<int16_t>()[0], -2);
}

TEST_F(cCurvePlotParserWsfBinTest, CutFilesKeepTheirWholePointsAndDamagedOnesFailCleanly) {
  wsfBytes f = wsfBytes::declarations(32);
  // Each point takes 23 bytes: a slot byte and eight bytes for the sweep, the same for "v", then a
  // slot byte and four bytes for "n".
  for (int i = 0; i < 3; ++i) f.byte(1).real(i).byte(2).real(10 + i).byte(3).byte(0).byte(0).byte(0).byte(i);
  const std::string whole = f.bytes;
  ASSERT_EQ(parse(whole + std::string(1, '\0')), rc_ok);
  EXPECT_EQ(section().mSweepVariables[0].size(), 3u);
  // Cut inside the last point's integer: the two points before it stay.
  ASSERT_EQ(parse(whole.substr(0, whole.size() - 2)), rc_partly_parsed);
  EXPECT_EQ(section().mSweepVariables[0].size(), 2u);
  EXPECT_EQ(curve(0).size(), 2u);
  EXPECT_EQ(curve(1).size(), 2u);
  EXPECT_EQ(curve(1).values<int32_t>()[1], 1);

  struct Case { std::string content; returnCode expected; };
  // A wrong lead byte, a wrong first part or an empty file is not taken for this format at all.
  // Later damage is reported as a recognized format. The header fills 30 bytes, so the cut at 40
  // falls within the numbers of the first type.
  const Case cases[] = {
      {std::string(1, '\1') + whole.substr(1), rc_failed},
      {whole.substr(0, 1) + std::string(1, '\2'), rc_failed},
      {"", rc_failed},
      {whole.substr(0, 40), rc_file_format_recognized},  // inside the types
      {wsfBytes::declarations(32).byte(9).byte(0).bytes, rc_file_format_recognized},  // slot past the list
      {wsfBytes().byte(0).byte(1).text("wsfversion").text("1").byte(0).byte(2).text("c").u16(11).byte(0).bytes,
       rc_file_format_recognized},
  };
  for (const Case& c : cases) {
    cCurvePlotDataFile fresh;
    const std::string name = (dir / ("bad" + std::to_string(++files))).string();
    std::ofstream(name, std::ios::binary) << c.content;
    cCurvePlotParserWsfBin reader(fresh, options);
    EXPECT_EQ(reader.parseFile(name), c.expected) << files;
  }
}

// Each value of a string array type holds three strings and counts once.
TEST_F(cCurvePlotParserWsfBinTest, StringArraysCountOneValueEach) {
  wsfBytes f;
  f.byte(0).byte(1).text("wsfversion").text("1").byte(0);
  f.byte(2).text("dbl").u16(15).u16(52).u16(static_cast<uint16_t>(-1022)).u16(1023);
  // The 3 is the number of strings in each value of this type.
  f.text("names").u16(16).u16(1).u16(3).u16(10).byte(0);
  f.byte(3).text("time").byte(1).u16(20).real(0).real(1e-6).byte(0);
  f.byte(4).text("s").byte(2).byte(0).byte(5);
  // The record carries no count, so the reader must take three strings because the type says so;
  // reading fewer would make the next text look like a slot number.
  f.byte(1).real(0).byte(2).text("a").text("b").text("c");
  f.byte(1).real(1e-7).byte(2).text("d").text("e").text("f").byte(0);
  ASSERT_EQ(parse(f.bytes), rc_ok);
  ASSERT_EQ(section().mSweepVariables[0].size(), 2u);
  ASSERT_EQ(curve(0).getDataType(), kind::string_vector);
  ASSERT_EQ(curve(0).size(), 2u);
  std::vector<std::string> texts;
  curve(0).getStringVector(1, texts);
  EXPECT_EQ(texts, (std::vector<std::string>{"d", "e", "f"}));
}

}  // namespace
