/*
 * Checks that ox_byte_swap reverses the bytes of integers and floating-point numbers. A template
 * builds a value from known bytes, swaps it and compares its memory with a reversal done by hand,
 * so the result does not hang on the byte order of the host. A second test pins literal results.
 */
#include "base/byteOrder.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace {

using ox3::ox_byte_swap;

// Reverses the bytes of a value as they lie in memory.
template <typename T>
T reversedInMemory(const unsigned char (&bytes)[sizeof(T)]) {
  unsigned char reversed[sizeof(T)];
  for (size_t i = 0; i < sizeof(T); ++i) reversed[i] = bytes[sizeof(T) - 1 - i];
  T value;
  std::memcpy(&value, reversed, sizeof(T));
  return value;
}

// Each byte is different, so a misplaced one shows: four bytes 01 02 03 04 must become 04 03 02
// 01. Swapping twice must restore the start.
template <typename T>
void expectSwapReversesMemory() {
  unsigned char bytes[sizeof(T)];
  for (size_t i = 0; i < sizeof(T); ++i) bytes[i] = static_cast<unsigned char>(i + 1);
  T value;
  std::memcpy(&value, bytes, sizeof(T));
  const auto swapped = ox_byte_swap(value);
  static_assert(std::is_same_v<std::remove_const_t<decltype(swapped)>, T>);
  const T expected = reversedInMemory<T>(bytes);
  // Memory is compared because a floating-point == fails for NaN patterns and does not tell 0 from
  // -0.
  EXPECT_EQ(std::memcmp(&swapped, &expected, sizeof(T)), 0) << "size " << sizeof(T);
  const T back = ox_byte_swap(swapped);
  EXPECT_EQ(std::memcmp(&back, &value, sizeof(T)), 0);
}

TEST(byteOrderTest, EveryWidthReversesItsBytes) {
  expectSwapReversesMemory<unsigned short>();
  expectSwapReversesMemory<unsigned int>();
  expectSwapReversesMemory<unsigned long>();
  expectSwapReversesMemory<unsigned long long>();
  expectSwapReversesMemory<std::uint64_t>();
  expectSwapReversesMemory<std::size_t>();
  expectSwapReversesMemory<float>();
  expectSwapReversesMemory<double>();
}

TEST(byteOrderTest, KnownValues) {
  const unsigned char c = 0xab;
  // A single byte has nothing to exchange.
  EXPECT_EQ(ox_byte_swap(c), 0xab);
  EXPECT_EQ(ox_byte_swap(static_cast<unsigned int>(0x01020304u)), 0x04030201u);
  EXPECT_EQ(ox_byte_swap(static_cast<std::uint64_t>(0x0102030405060708ull)), 0x0807060504030201ull);
  // 1.0f is 3f 80 00 00; reversed it is the pattern 00 00 80 3f.
  const float swapped = ox_byte_swap(1.0f);
  std::uint32_t bits;
  std::memcpy(&bits, &swapped, 4);
  EXPECT_EQ(bits, 0x0000803fu);
}

}  // namespace
