#ifndef OX_TESTS_BASE_BYTETEXTTESTSUPPORT_H
#define OX_TESTS_BASE_BYTETEXTTESTSUPPORT_H

#include <initializer_list>
#include <string>

namespace ox3test {

// A string of the given byte values.
inline std::string bytes(std::initializer_list<int> values) {
  std::string s;
  for (int v : values) s += static_cast<char>(v);
  return s;
}

// Upper-case hexadecimal, two digits a byte, no separators.
inline std::string hex(const std::string& s) {
  static const char* digits = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : s) {
    out.push_back(digits[c >> 4]);
    out.push_back(digits[c & 15]);
  }
  return out;
}

// Hex of a 4-byte tag or number and of an 8-byte number, low byte first as
// the record format stores them.
inline std::string hexU32(unsigned v) {
  std::string s;
  for (int i = 0; i < 4; ++i) s += static_cast<char>((v >> (8 * i)) & 255);
  return hex(s);
}
inline std::string hexU64(unsigned long long v) {
  return hexU32(static_cast<unsigned>(v)) + hexU32(static_cast<unsigned>(v >> 32));
}
// A count field: its tag 19, then the 8-byte count.
inline std::string hexCount(unsigned long long n) { return hexU32(19) + hexU64(n); }

}  // namespace ox3test

#endif  // OX_TESTS_BASE_BYTETEXTTESTSUPPORT_H
