/*
 * Checks the frames that cQuarnDudiCanFrame builds for host requests and module answers, and the
 * reading of values back out of them. Each test builds frames with fixed arguments and compares
 * identifier, length and data bytes with values written out by hand; reals are also compared with
 * the encoding of a separate Python process. One frame object is often filled several times in a
 * row, so each create call has to replace the frame before it completely.
 */
#include "devices/dudi/cQuarnDudiCanFrame.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tests/devices/dudi/dudiTestSupport.h"

namespace ox3 {
namespace {

using test::Bytes;
using test::dataOf;

// The big-endian single-precision bytes of each value, as Python packs them.
std::vector<Bytes> pythonFloatBytes(const std::vector<double>& values) {
  // The values go into a Python list literal, and the process prints eight hex digits per value,
  // separated by spaces. When it cannot be started the result is empty, and when it prints nothing
  // the result is one empty entry; both fail the caller's size check.
  std::string list;
  for (double value : values) {
    char text[40];
    // 17 significant digits bring a double back exactly, so Python rounds the same value to single
    // precision.
    std::snprintf(text, sizeof text, "%.17g,", value);
    list += text;
  }
  const std::string command =
      "/usr/bin/python3 -c \"import struct,sys; sys.stdout.write(' '.join(struct.pack('>f', v).hex() "
      "for v in [" + list + "]))\"";
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return {};
  std::string out;
  char buffer[256];
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
  ::pclose(pipe);
  std::vector<Bytes> result;
  Bytes bytes;
  for (size_t i = 0; i + 1 < out.size(); i += 2) {
    // A space ends one value; stepping over it puts i on the first digit of the next pair.
    if (out[i] == ' ') {
      ++i;
      result.push_back(bytes);
      bytes.clear();
    }
    bytes.push_back(static_cast<uint8_t>(std::stoul(out.substr(i, 2), nullptr, 16)));
  }
  // The last value has no space behind it and is added here.
  result.push_back(bytes);
  return result;
}

TEST(cQuarnDudiCanFrameTest, HostRequestsByteByByte) {
  cQuarnDudiCanFrame frame;
  frame.createDudiMultiChannelReadCommand(5, 0x6150);
  // The address sits above the low three bits and 0x201 marks a read: (5 << 3) | 0x201 = 0x229.
  // Writes use 0x200 instead, so address 1 gives 0x208 below.
  EXPECT_EQ(frame.identifier, 0x229u);
  EXPECT_EQ(dataOf(frame), (Bytes{0x61, 0x50, 0xFF, 0xFF, 0x00}));

  frame.createDudiChannelWriteCommand(1, 0x4100, 2, 1000.0);
  EXPECT_EQ(frame.identifier, 0x208u);
  EXPECT_EQ(dataOf(frame), (Bytes{0x41, 0x00, 0x02, 0x44, 0x7A, 0x00, 0x00}));

  frame.createDcpNmtCommandUi16(0, 0xF8, 0x1234);
  EXPECT_EQ(frame.identifier, 0x004u);
  EXPECT_EQ(dataOf(frame), (Bytes{0xF8, 0x12, 0x34}));

  frame.createDcpReadCommand(5, 0xE0);
  EXPECT_EQ(frame.identifier, 0x229u);
  EXPECT_EQ(dataOf(frame), (Bytes{0xE0}));

  const unsigned short word = 0x1001;
  frame.createDudiWriteCommand(3, 0x1001, word);
  EXPECT_EQ(frame.identifier, 0x218u);
  EXPECT_EQ(dataOf(frame), (Bytes{0x10, 0x01, 0x10, 0x01}));

  // Bytes behind the length are 0 even after a longer frame.
  frame.createDudiReadCommand(63, 0x1203);
  EXPECT_EQ(frame.identifier, (63u << 3) | 0x201u);
  for (unsigned i = frame.length; i < cCanFrame::maxLength; ++i) EXPECT_EQ(frame.data[i], 0) << i;
}

TEST(cQuarnDudiCanFrameTest, RealsMatchAnIndependentEncoding) {
  const std::vector<double> values = {1000.0, 100.5, 0.002, -24.001, 1e-8, 1234567.0};
  const std::vector<Bytes> expected = pythonFloatBytes(values);
  ASSERT_EQ(expected.size(), values.size());
  for (size_t i = 0; i < values.size(); ++i) {
    cQuarnDudiCanFrame frame;
    frame.createDudiWriteCommand(2, 0x1100, values[i]);
    EXPECT_EQ(Bytes(frame.data + 2, frame.data + 6), expected[i]) << values[i];
    float back = 0;
    // The value starts behind the two bytes of the object number.
    ASSERT_TRUE(frame.getData(back, 2));
    EXPECT_EQ(back, static_cast<float>(values[i]));
  }
}

TEST(cQuarnDudiCanFrameTest, TextAnswersAreCutToTheirRoom) {
  struct Case {
    std::string text;
    unsigned one;
    unsigned part;
    unsigned dcp;
  };
  // The header takes two bytes, three with a part number and one for a DCP answer, and a frame
  // holds eight. So "AB" gives 4, 5 and 3, and nine letters are cut to fill the frame.
  const Case cases[] = {{"ABCDEFGHI", 8, 8, 8}, {"", 2, 3, 1}, {"AB", 4, 5, 3}};
  for (const Case& c : cases) {
    cQuarnDudiCanFrame frame;
    frame.createAgentReplyDudiString(1, 0x1203, c.text);
    EXPECT_EQ(frame.length, c.one) << c.text;
    EXPECT_EQ(frame.identifier, (1u << 3) | 0x204u);
    frame.createAgentReplyDudiStringPart(1, 0x1209, c.text, 258);
    EXPECT_EQ(frame.length, c.part) << c.text;
    EXPECT_EQ(frame.data[2], 2) << "part number written as its low byte";
    frame.createAgentReplyDcpString(1, 0xE1, c.text);
    EXPECT_EQ(frame.length, c.dcp) << c.text;
  }
}

TEST(cQuarnDudiCanFrameTest, ModuleAnswersByteByByte) {
  cQuarnDudiCanFrame frame;
  frame.createAgentReplyDudiUi8SubDev(2, 0x6140, 0x1FF, 0x103);
  // Value and channel are each cut to their low byte, and the channel goes first: 0x103 becomes
  // 03, 0x1FF becomes FF.
  EXPECT_EQ(dataOf(frame), (Bytes{0x61, 0x40, 0x03, 0xFF}));
  frame.createAgentReplyDudiUi16SubDev(2, 0x6000, 0x12345, 4);
  EXPECT_EQ(dataOf(frame), (Bytes{0x60, 0x00, 0x04, 0x23, 0x45}));
  frame.createAgentReplyDudiFloatUi8SubDev(2, 0x6109, 10.0f, 0, 1);
  EXPECT_EQ(dataOf(frame), (Bytes{0x61, 0x09, 0x01, 0x41, 0x20, 0x00, 0x00, 0x00}));
  frame.createAgentReplyDcpUi32(2, 0xE0, 0x01020304);
  EXPECT_EQ(dataOf(frame), (Bytes{0xE0, 0x01, 0x02, 0x03, 0x04, 0x00}));
  frame.createAgentReplyDudiUi32(2, 0x1200, 0xA1B2C3D4);
  EXPECT_EQ(dataOf(frame), (Bytes{0x12, 0x00, 0xA1, 0xB2, 0xC3, 0xD4}));
  frame.createAgentReply2byte(2, 0x1D8, 0x00, 0x1A);
  EXPECT_EQ(frame.identifier, (2u << 3) | 0x200u);
  EXPECT_EQ(dataOf(frame), (Bytes{0xD8, 0x00, 0x1A}));
}

TEST(cQuarnDudiCanFrameTest, ReadingPastTheLengthIsRefused) {
  cQuarnDudiCanFrame frame;
  frame.createAgentReplyDudiFloat(0, 0x1100, 10.0f);  // length 6
  float value = 7.0f;
  // Four bytes from offset 3 would need length 7, so the call is refused and the value keeps its
  // 7.
  EXPECT_FALSE(frame.getData(value, 3));
  EXPECT_EQ(value, 7.0f);
  frame.createAgentReplyDudiFloatSubDev(0, 0x6102, 10.0f, 3);  // length 7
  EXPECT_TRUE(frame.getData(value, 3));
  EXPECT_EQ(value, 10.0f);
  unsigned short word = 0;
  // Offset plus size would wrap around to a small number here and seem to fit.
  EXPECT_FALSE(frame.getData(word, 0xFFFFFFFFu)) << "offsets that overflow are refused";
  unsigned int wide = 0;
  EXPECT_FALSE(frame.getUi32(wide, 4));
  EXPECT_TRUE(frame.getUi32(wide, 3));
  EXPECT_EQ(wide, 0x41200000u);
}

}  // namespace
}  // namespace ox3
