/*
 * Checks the binary reads of cCurvePlotParserBin on small in-memory streams and on files in a
 * temporary directory. PSF values are read from big-endian bytes and appended in host order to a
 * curve's buffer; text reads, dumps and zlib packing have tests of their own. The parser counts
 * its position itself, so a reader used on several streams keeps adding up. The expected positions
 * therefore depend on the order of the calls within a test.
 */
#include <gtest/gtest.h>

#include "tests/base/byteTextTestSupport.h"
#include <zlib.h>

#include <fstream>
#include <sstream>

#include "base/parsers/oxComplex.h"
#include "tests/support/oxTestTempDirectory.h"
#include "waveform/access/cCurvePlotParserBin.h"
#include "waveform/model/cCurvePlotDataType.h"
#include "waveform/model/cCurvePlotVariable.h"

namespace {

using namespace ox3;
using kind = curvePlotProperties::data_type;

// It overrides nothing, so calls through it run the parser's own code.
class psfReader : public cCurvePlotParserBin {};

using ox3test::bytes;

struct psfCase {
  kind valueKind;
  int count;
  std::string input;
  bool accepted;
  uint64_t consumed;
  std::string stored;  // the bytes appended to the buffer
};

TEST(cCurvePlotParserBinPsfTest, OneValueOfEachKindFromBigEndianBytes) {
  const std::string oneTwo = bytes({0x3F, 0x80, 0, 0, 0x40, 0, 0, 0});
  const float pair[2] = {1.0f, 2.0f};
  const std::string pairBytes(reinterpret_cast<const char*>(pair), 8);
  const uint32_t two = 2;
  const std::string vectorBytes = std::string(reinterpret_cast<const char*>(&two), 4) + pairBytes;
  const uint32_t none = 0;
  // The int_64 row takes four bytes, which leaves the 9 unread. A float_vector is stored as a
  // four-byte count in front of its floats, so a count of 0 still stores four zero bytes while
  // reading nothing. Integers are listed low byte first, as a little-endian host stores them.
  const psfCase cases[] = {
      {kind::int_64, 0, bytes({0, 0, 0, 5, 9}), true, 4, bytes({5, 0, 0, 0})},
      {kind::int_16, 0, bytes({0xFF, 0xFE}), true, 2, bytes({0xFE, 0xFF})},
      {kind::uint_8, 0, bytes({0xFF}), true, 1, bytes({0xFF})},
      {kind::data_float_complex, 0, oneTwo, true, 8, pairBytes},
      {kind::float_vector, 2, oneTwo, true, 8, vectorBytes},
      {kind::float_vector, -1, oneTwo, false, 0, ""},
      {kind::float_vector, 0, oneTwo, true, 0, std::string(reinterpret_cast<const char*>(&none), 4)},
      {kind::data_string, 0, "abc", true, 0, std::string(1, '\0')},
      {kind::string_vector, -1, "abc", false, 0, ""},
      {kind::int_128_unnamed, 0, oneTwo, false, 0, ""},
  };
  for (const psfCase& c : cases) {
    const cCurvePlotDataType type("v", c.valueKind, curvePlotDataType::undefined_unit);
    cCurvePlotVariable curve(nullptr, &type, "v");
    curve.mayGrow = true;
    std::istringstream in(c.input);
    psfReader reader;
    EXPECT_EQ(reader.parseOneValueForOneVariablePsf(in, curve, c.count), c.accepted) << c.valueKind;
    EXPECT_EQ(reader.getStreamPosition(in), c.consumed) << c.valueKind;
    const std::string stored(curve.data == nullptr ? "" : std::string(curve.data, curve.usedBytes));
    if (c.valueKind != kind::data_string) {
      EXPECT_EQ(stored, c.stored) << c.valueKind;
    }
  }
  cCurvePlotVariable untyped;
  std::istringstream in(oneTwo);
  psfReader reader;
  EXPECT_FALSE(reader.parseOneValueForOneVariablePsf(in, untyped, 0));
}

TEST(cCurvePlotParserBinPsfTest, StructsReadTheirMembersAndCountOnce) {
  const cCurvePlotDataType small("i", kind::int_8, curvePlotDataType::undefined_unit);
  const cCurvePlotDataType real("d", kind::data_double, curvePlotDataType::undefined_unit);
  const cCurvePlotDataType odd("x", kind::int_128_unnamed, curvePlotDataType::undefined_unit);
  cCurvePlotDataType record("s", kind::struct_scalar, curvePlotDataType::undefined_unit);
  record.pushBackSubType(&small);
  record.pushBackSubType(&real);
  cCurvePlotVariable curve(nullptr, &record, "s");
  curve.mayGrow = true;
  std::istringstream in(bytes({5, 0x3F, 0xF0, 0, 0, 0, 0, 0, 0}));
  psfReader reader;
  ASSERT_TRUE(reader.parseOneValueForOneVariablePsf(in, curve, 0));
  EXPECT_EQ(curve.recordCount, 1u);
  ASSERT_EQ(curve.usedBytes, 9u);
  EXPECT_EQ(curve.data[0], 5);
  double value;
  // The two members are stored as 1 + 8 bytes without padding. The double thus starts at offset 1,
  // not aligned, and is copied out rather than read through a pointer.
  std::memcpy(&value, curve.data + 1, 8);
  EXPECT_EQ(value, 1.0);

  // The curve was given the address of record, so the third member takes part in the next parse.
  // Its kind is refused, and a record that fails on one member is not counted.
  record.pushBackSubType(&odd);
  std::istringstream again(bytes({6, 0x3F, 0xF0, 0, 0, 0, 0, 0, 0}));
  EXPECT_FALSE(reader.parseOneValueForOneVariablePsf(again, curve, 0));
  EXPECT_EQ(curve.recordCount, 1u);
}

TEST(cCurvePlotParserBinPsfTest, TextReads) {
  psfReader reader;
  std::string text;
  std::istringstream fixed(bytes({0x41, 0x42, 0x43, 0, 0, 0, 0, 0, 0x41, 0x42, 1, 0x43}));
  // All eight bytes are consumed, while the text ends at the first zero. In the next read the byte
  // 1 ends it too: "AB" stays, and the 0x43 behind is consumed but dropped.
  reader.getString(fixed, 8, text);
  EXPECT_EQ(text, "ABC");
  EXPECT_EQ(reader.getStreamPosition(fixed), 8u);
  reader.getString(fixed, 4, text);
  EXPECT_EQ(text, "AB");

  std::istringstream verify("HEADER");
  EXPECT_TRUE(reader.verifyString(verify, "HEAD"));
  // Only "ER" is left in the stream, yet the position moves by the three bytes asked for, as the
  // 0x13 further down shows.
  EXPECT_FALSE(reader.verifyString(verify, "ERS"));

  psfReader until;
  std::istringstream stop(bytes({0x61, 0x62, 0x3B, 0x61, 1, 0x62}));
  EXPECT_TRUE(until.parseStringUntil(stop, text, ';'));
  EXPECT_EQ(text, "ab");
  // The position is 3 because the ';' is consumed without being stored. The next call meets the
  // byte 1 before any ';', fails and keeps that byte in text, so the last call starts at the final
  // 'b'.
  EXPECT_EQ(until.getStreamPosition(stop), 3u);
  EXPECT_FALSE(until.parseStringUntil(stop, text, ';'));
  EXPECT_EQ(text, bytes({0x61, 1}));
  EXPECT_FALSE(until.parseNullTerminatedString(stop, text));  // the stream ends first
  EXPECT_EQ(text, "b");

  const unsigned char raw[] = {0x0A, 0xFF};
  EXPECT_EQ(cCurvePlotParserBin::getHexString(raw, 2), "0x 0a ff");
  cOxVectorMemory<unsigned char> vector;
  for (unsigned char c : {0x41, 0x00, 0x7E, 0x7F}) vector.putData(c);
  EXPECT_EQ(cCurvePlotParserBin::getCharString(vector), "A.~.");

  std::istringstream positioned(std::string(300, 'x'));
  EXPECT_EQ(reader.getStringStreamPosition(positioned), "0x13");  // 8 + 4 + 4 + 3 bytes read above
  psfReader fresh;
  // Zero comes out without the 0x prefix.
  EXPECT_EQ(fresh.getStringStreamPosition(positioned), "0");
  fresh.setStreamPosition(positioned, 255);
  EXPECT_EQ(fresh.getStringStreamPosition(positioned), "0xff");
}

TEST(cCurvePlotParserBinPsfTest, DumpsRestoreThePositionAndZlibRoundTrips) {
  psfReader reader;
  EXPECT_EQ(reader.pchar(0x41), "41");
  EXPECT_EQ(reader.pbit(0x41), "01000001");
  EXPECT_EQ(reader.puichar(0x12345678), " 12 34 56 78");

  test::oxTestTempDirectory dir;
  const std::string name = (dir / "dump.bin").string();
  std::string content;
  for (int i = 0; i < 64; ++i) content += static_cast<char>(i % 7);
  std::ofstream(name, std::ios::binary) << content;
  std::ifstream in(name, std::ios::binary);
  reader.setStreamPosition(in, 4);
  testing::internal::CaptureStdout();
  reader.watch(in);
  reader.watchMod5(in);
  reader.printNBytesHexBin(in, 2);
  const std::string printed = testing::internal::GetCapturedStdout();
  EXPECT_EQ(printed.substr(0, 18), "stream pos : 4\n 04");
  EXPECT_NE(printed.find("  00000100  00000101"), std::string::npos);
  // This value is right only if the three dumps went back to position 4. Unlike the PSF values,
  // these bytes are taken low byte first, so 4, 5, 6, 0 make 0x00060504.
  EXPECT_EQ(reader.getUnsigned(in), 0x00060504u);  // bytes 4, 5, 6, 0

  const std::string zipped = (dir / "dump.z").string();
  {
    // The inner scope closes out, so the packed bytes are written out before the file is opened
    // for reading.
    std::ofstream out(zipped, std::ios::binary);
    reader.deflateAndDumpBytes(out, in, 8, 40);
  }
  EXPECT_EQ(reader.getStreamPosition(in), 40u);
  std::ifstream packed(zipped, std::ios::binary);
  const std::string compressed((std::istreambuf_iterator<char>(packed)), std::istreambuf_iterator<char>());
  std::string restored(32, '\0');
  // On entry length tells uncompress the room in the buffer, on return it holds the size. The
  // range from 8 to 40 excludes its end, which gives 32 bytes.
  uLongf length = 32;
  ASSERT_EQ(uncompress(reinterpret_cast<Bytef*>(restored.data()), &length,
                       reinterpret_cast<const Bytef*>(compressed.data()), compressed.size()),
            Z_OK);
  EXPECT_EQ(restored, content.substr(8, 32));

  std::ifstream back(zipped, std::ios::binary);
  testing::internal::CaptureStdout();
  reader.uncompressAndPrintBytes(back, 0, compressed.size());
  EXPECT_EQ(testing::internal::GetCapturedStdout().substr(0, 9), " 01 02 03");
  testing::internal::CaptureStdout();
  // The file begins with 0x00, which cannot start a zlib stream, so nothing is printed.
  reader.uncompressAndPrintBytes(in, 0, 10);  // not a zlib stream
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

}  // namespace
