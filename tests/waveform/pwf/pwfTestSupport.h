#ifndef OX_TESTS_WAVEFORM_PWF_PWFTESTSUPPORT_H
#define OX_TESTS_WAVEFORM_PWF_PWFTESTSUPPORT_H

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace ox3::test {

// Bytes of a PWF file written from the format's layout, independent of the
// code under test: tagged integers in the smallest of 1, 2, 3, 4 or 8 bytes,
// little-endian.
class cPwfBytes {
 public:
  cPwfBytes& raw(const std::string& bytes) {
    data += bytes;
    return *this;
  }
  cPwfBytes& fixed64(uint64_t v) {
    for (int i = 0; i < 8; ++i) data += static_cast<char>((v >> (8 * i)) & 0xff);
    return *this;
  }
  cPwfBytes& tag(unsigned t) {
    data += static_cast<char>(t);
    return *this;
  }
  cPwfBytes& integer(uint64_t v) {
    const int width = v < (1ull << 8) ? 1 : v < (1ull << 16) ? 2 : v < (1ull << 24) ? 3
                    : v < (1ull << 32) ? 4 : 8;
    tag(width == 8 ? 12 : 4 + width);
    for (int i = 0; i < width; ++i) data += static_cast<char>((v >> (8 * i)) & 0xff);
    return *this;
  }
  cPwfBytes& real(double v) {
    uint64_t bits = 0;
    std::memcpy(&bits, &v, 8);
    tag(14);
    return fixed64(bits);
  }
  cPwfBytes& text(const std::string& s) {
    tag(2);
    integer(s.size());
    data += s;
    return *this;
  }
  cPwfBytes& flag(bool b) { return tag(b ? 4 : 3); }
  cPwfBytes& pad(size_t size) {
    data.resize(size, '\0');
    return *this;
  }
  size_t size() const { return data.size(); }

  std::string data;
};

// Reads tagged integers back from bytes at a position; for checking files.
inline uint64_t readTagged(const std::string& bytes, size_t& pos) {
  const unsigned tag = static_cast<unsigned char>(bytes.at(pos++));
  const unsigned width = tag >= 5 && tag <= 12 ? tag - 4 : 0;
  uint64_t v = 0;
  for (unsigned i = 0; i < width; ++i)
    v |= static_cast<uint64_t>(static_cast<unsigned char>(bytes.at(pos++))) << (8 * i);
  return v;
}

inline std::string hexBytes(const std::string& bytes) {
  static const char* digits = "0123456789abcdef";
  std::string out;
  for (unsigned char c : bytes) {
    if (!out.empty()) out += ' ';
    out += digits[c >> 4];
    out += digits[c & 15];
  }
  return out;
}

}  // namespace ox3::test

#endif  // OX_TESTS_WAVEFORM_PWF_PWFTESTSUPPORT_H
