#ifndef OX_BASE_BYTEORDER_H
#define OX_BASE_BYTEORDER_H

#include <bit>
#include <cstdint>

namespace ox3 {

// Each returns its argument with the bytes in reverse order. Every unsigned
// width has its own overload, so uint64_t and size_t (unsigned long here)
// pick the 8-byte form instead of being ambiguous or narrowed.
inline unsigned char ox_byte_swap(const unsigned char& value) { return value; }
inline unsigned short ox_byte_swap(const unsigned short& value) { return __builtin_bswap16(value); }
inline unsigned int ox_byte_swap(const unsigned int& value) { return __builtin_bswap32(value); }
inline unsigned long ox_byte_swap(const unsigned long& value) {
  static_assert(sizeof(unsigned long) == 8, "64-bit target expected");
  return __builtin_bswap64(value);
}
inline unsigned long long ox_byte_swap(const unsigned long long& value) { return __builtin_bswap64(value); }
inline float ox_byte_swap(const float& value) {
  return std::bit_cast<float>(__builtin_bswap32(std::bit_cast<std::uint32_t>(value)));
}
inline double ox_byte_swap(const double& value) {
  return std::bit_cast<double>(__builtin_bswap64(std::bit_cast<std::uint64_t>(value)));
}

}  // namespace ox3

#endif
