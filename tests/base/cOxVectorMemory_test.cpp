/*
 * Exercises a growable byte buffer whose capacity, length and position are three separate numbers.
 * Bytes get in either through data() followed by setLength, or by putData, which appends at the
 * length and grows the storage when it must. Each test makes its own vectors, but within a test
 * every step builds on the state the last one left.
 */
#include "base/cOxVectorMemory.h"

#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>
#include <string>

namespace ox3 {
namespace {

TEST(VectorMemory, ResizeGrowsByAtLeastSixteen) {
  struct step {
    unsigned request;
    unsigned capacity;
  };
  // Applied in order on one vector.
  const step steps[] = {{10, 16}, {5, 16}, {16, 16}, {20, 32}, {100, 100}, {101, 116}, {0, 116}};
  cOxVectorMemory<char> vector;
  EXPECT_EQ(vector.data(), nullptr);
  EXPECT_EQ(vector.capacity(), 0u);
  for (const step& s : steps) {
    // Growth takes the larger of the request and the capacity plus 16: 20 on 16 gives 32, 100 on
    // 32 gives 100, 101 on 100 gives 116. Requests of 5 and 0 fit already and shrink nothing.
    vector.resize(s.request);
    EXPECT_EQ(vector.capacity(), s.capacity) << "resize(" << s.request << ")";
    EXPECT_EQ(vector.length(), 0u);
  }
}

TEST(VectorMemory, GrowthKeepsTheBytesInUse) {
  cOxVectorMemory<char> vector;
  vector.resize(16);
  const std::string text = "fourteen bytes";
  std::memcpy(vector.data(), text.data(), text.size());
  // The memcpy went past the vector's own count, so without this the next putData would append at
  // 0 and overwrite the text.
  vector.setLength(text.size());
  vector.setPosition(3);

  const unsigned value = 0x01020304;
  vector.putData(value);  // needs 18 of 16: grows to 32
  EXPECT_EQ(vector.capacity(), 32u);
  EXPECT_EQ(vector.length(), 18u);
  EXPECT_EQ(vector.position(), 3u);
  EXPECT_EQ(std::string(vector.data(), 14), text);
  unsigned back = 0;
  std::memcpy(&back, vector.data() + 14, 4);
  EXPECT_EQ(back, value);

  vector.resize(1000);
  EXPECT_EQ(vector.length(), 18u);
  EXPECT_EQ(std::string(vector.data(), 14), text);
  std::memcpy(&back, vector.data() + 14, 4);
  EXPECT_EQ(back, value);

  // Many small appends: every value survives each growth.
  cOxVectorMemory<unsigned char> bytes;
  // The argument is an unsigned, so each call appends four bytes whatever the element type: 100
  // calls give 400.
  for (unsigned i = 0; i < 100; ++i) bytes.putData(i);
  EXPECT_EQ(bytes.length(), 400u);
  for (unsigned i = 0; i < 100; ++i) {
    std::memcpy(&back, bytes.data() + 4 * i, 4);
    ASSERT_EQ(back, i);
  }
}

TEST(VectorMemory, ClearResetsLengthAndPositionButKeepsStorage) {
  cOxVectorMemory<unsigned char> vector;
  vector.putData(7u);
  vector.setPosition(2);
  const unsigned char* storage = vector.data();
  vector.clear();
  EXPECT_EQ(vector.length(), 0u);
  EXPECT_EQ(vector.position(), 0u);
  EXPECT_EQ(vector.capacity(), 16u);
  EXPECT_EQ(vector.data(), storage);
}

TEST(VectorMemory, CopiesOwnTheirBytesAndMovesEmptyTheSource) {
  cOxVectorMemory<char> original;
  original.putData(0x41424344u);
  cOxVectorMemory<char> copy(original);
  ASSERT_NE(copy.data(), original.data());
  EXPECT_EQ(copy.length(), 4u);
  EXPECT_EQ(std::memcmp(copy.data(), original.data(), 4), 0);
  copy.data()[0] = 'z';
  EXPECT_NE(original.data()[0], 'z');

  cOxVectorMemory<char> assigned;
  // The target starts with more room than the source needs, yet must end with the source's length.
  assigned.resize(64);
  assigned = original;
  EXPECT_EQ(assigned.length(), 4u);
  EXPECT_EQ(std::memcmp(assigned.data(), original.data(), 4), 0);

  cOxVectorMemory<char> moved(std::move(copy));
  EXPECT_EQ(moved.length(), 4u);
  EXPECT_EQ(moved.data()[0], 'z');
  // A moved-from vector is read on purpose here: it has to be as empty as a new one.
  EXPECT_EQ(copy.data(), nullptr);
  EXPECT_EQ(copy.length(), 0u);
  EXPECT_EQ(copy.capacity(), 0u);
}

TEST(VectorMemory, SizesBeyondCapacityOr4GiBAreRefused) {
  cOxVectorMemory<char> vector;
  vector.resize(16);
  EXPECT_THROW(vector.setLength(17), std::length_error);
  // Truncated to 32 bits this would fit.
  EXPECT_THROW(vector.setLength((std::size_t{1} << 32) + 4), std::length_error);
  EXPECT_THROW(vector.resize((std::size_t{1} << 32) + 4), std::length_error);
  // A refused call leaves capacity and length as they were.
  EXPECT_EQ(vector.capacity(), 16u);
  EXPECT_EQ(vector.length(), 0u);
}

}  // namespace
}  // namespace ox3
