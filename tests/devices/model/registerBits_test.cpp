#include "devices/model/registerBits.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace ox3::deviceProperty {
namespace {

TEST(RegisterBits, BitsInsideTheWordWidth) {
  EXPECT_TRUE(testBit(0x8001u, 0));
  EXPECT_TRUE(testBit(0x8001u, 15));
  EXPECT_FALSE(testBit(0x8001u, 14));
  EXPECT_TRUE(testBit(uint64_t{1} << 63, 63));
  EXPECT_TRUE(testBit(-1, 31));  // a negative int is read as its 32 bits
  EXPECT_TRUE(testBit(int64_t{-1}, 63));
  EXPECT_TRUE(testBit(static_cast<unsigned char>(0x80), 7));
}

// Positions at or past the word's width read as clear, even in a word whose
// every bit is set.
TEST(RegisterBits, OutOfRangeBitReadsAsNotSet) {
  const uint64_t positions[] = {64, 65, 1000, uint64_t{1} << 32,
                                std::numeric_limits<uint64_t>::max()};
  for (uint64_t position : positions) {
    EXPECT_FALSE(testBit(~uint64_t{0}, position)) << position;
    EXPECT_FALSE(testBit(int64_t{-1}, position)) << position;
    EXPECT_FALSE(testBit(~0u, position)) << position;
    EXPECT_FALSE(testBit(-1, position)) << position;
  }
  for (uint64_t position : {32u, 33u, 63u}) {
    EXPECT_FALSE(testBit(~uint32_t{0}, position)) << position;
    EXPECT_FALSE(testBit(-1, position)) << position;  // no sign extension
  }
  EXPECT_FALSE(testBit(static_cast<unsigned char>(0xFF), 8));
  EXPECT_FALSE(testBit(~0u, static_cast<uint64_t>(-1)));
}

TEST(RegisterBits, FirstMatchingRuleGivesTheStatus) {
  constexpr statusBitRule rules[] = {
      {3, true, status_error},
      {5, false, status_sum_error},
      {64, true, status_input_error},  // can never apply
      {7, true, status_event_occurred},
  };
  const struct {
    uint32_t word;
    device_status_type expected;
  } cases[] = {
      {1u << 5, status_ok},
      {(1u << 5) | (1u << 3) | (1u << 7), status_error},
      {1u << 3, status_error},  // first rule wins over the clear bit 5
      {0, status_sum_error},
      {(1u << 5) | (1u << 7), status_event_occurred},
      {~0u & ~(1u << 3), status_event_occurred},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(firstMatchingStatus(c.word, rules, status_ok), c.expected) << std::hex << c.word;
  }
  EXPECT_EQ(firstMatchingStatus(~0u, {}, status_undefined), status_undefined);
}

}  // namespace
}  // namespace ox3::deviceProperty
