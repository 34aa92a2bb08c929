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

}  // namespace ox3test

#endif  // OX_TESTS_BASE_BYTETEXTTESTSUPPORT_H
