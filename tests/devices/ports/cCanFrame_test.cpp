/*
 * Pins down how cCanFrame holds and prints a frame: the text form, what init and clear leave in
 * the eight data bytes, the cap on the length, and which frames count as standard data frames.
 */
#include "devices/ports/cCanFrame.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/devices/ports/canFrameTestSupport.h"

namespace ox3 {
namespace {

using test::makeFrame;

TEST(cCanFrameTest, TextFormForTheCommunicationLog) {
  struct Case {
    cCanFrame frame;
    const char* text;
  };
  // The length is printed in hex and a space follows each byte, the last one too, so an empty
  // frame ends in "0x ".
  const Case cases[] = {
      {cCanFrame(), "0x0 [0] 0x "},
      {makeFrame(0x123, {0x05, 0xAB}), "0x123 [2] 0x 05 ab "},
      {makeFrame(0x7FF, {0x0F, 0x00, 0xF0}), "0x7ff [3] 0x 0f 00 f0 "},
      {makeFrame(0x80000123, {1, 2, 3, 4, 5, 6, 7, 8}), "0x80000123 [8] 0x 01 02 03 04 05 06 07 08 "},
  };
  for (const Case& c : cases) EXPECT_EQ(c.frame.toString(), c.text);
}

TEST(cCanFrameTest, InitCopiesOnlyTheGivenBytes) {
  cCanFrame frame;
  const uint8_t old[8] = {0xA0, 0xA1, 0xA2, 0xA3, 0xA4, 0xA5, 0xA6, 0xA7};
  frame.init(0x10, 8, old);
  const uint8_t fresh[3] = {1, 2, 3};
  frame.init(0x20, 3, fresh);
  EXPECT_EQ(frame.identifier, 0x20u);
  EXPECT_EQ(frame.length, 3u);
  const std::vector<uint8_t> data(frame.data, frame.data + 8);
  // Bytes 3 to 7 still come from the first init, so whoever reads data has to go by length.
  EXPECT_EQ(data, (std::vector<uint8_t>{1, 2, 3, 0xA3, 0xA4, 0xA5, 0xA6, 0xA7}));

  frame.clear();
  EXPECT_EQ(frame.identifier, 0u);
  EXPECT_EQ(frame.length, 0u);
  EXPECT_EQ(std::vector<uint8_t>(frame.data, frame.data + 8), std::vector<uint8_t>(8, 0));
}

TEST(cCanFrameTest, LengthNeverExceedsTheEightDataBytes) {
  uint8_t bytes[16];
  for (uint8_t i = 0; i < 16; ++i) bytes[i] = i;
  cCanFrame frame;
  // 15 is cut to 8, so bytes 8 to 15 of the source are not taken over.
  frame.init(0x1, 15, bytes);
  EXPECT_EQ(frame.length, 8u);
  EXPECT_EQ(frame.data[7], 7u);

  // A frame whose length was set out of range still prints only its data.
  frame.length = 15;
  // The length shows as it was set, f for 15, but the byte loop ends at eight.
  EXPECT_EQ(frame.toString(), "0x1 [f] 0x 00 01 02 03 04 05 06 07 ");
}

TEST(cCanFrameTest, StandardDataFramesHaveElevenBitIdentifiersAndEightBytes) {
  struct Case {
    uint32_t identifier;
    uint32_t length;
    bool standard;
  };
  const Case cases[] = {
      {0x0, 0, true},         {0x7FF, 8, true},         {0x123, 3, true},
      {0x800, 0, false},      {0x7FF, 9, false},        {0x80000123, 2, false},
      {0x40000001, 0, false}, {0xFFFFFFFF, 15, false},
  };
  for (const Case& c : cases) {
    cCanFrame frame;
    // The fields are set directly because init would cap a length of 9 at 8, and that row would
    // then pass as standard.
    frame.identifier = c.identifier;
    frame.length = c.length;
    EXPECT_EQ(frame.checkIsStandardDataFrame(), c.standard) << frame.toString();
  }
}

}  // namespace
}  // namespace ox3
