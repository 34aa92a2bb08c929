// Conversions between cOxString text and numbers.
#include <charconv>
#include <climits>
#include <cstdint>
#include <cstdlib>

#include "base/text/cFormNumberText.h"
#include "base/text/cOxString.h"

namespace ox3 {
namespace {

// Reads the whole text with strtoll in the given base; false unless at least
// one byte was read and every byte was used. Overflow clamps to 64 bits.
bool readWhole(const char* begin, std::size_t size, int base, long long& value) {
  char* end = nullptr;
  long long read = std::strtoll(begin, &end, base);
  if (end == begin || static_cast<std::size_t>(end - begin) != size) return false;
  value = read;
  return true;
}

// Decimal, or hexadecimal after a leading '#', clamped to [low, high].
bool readInteger(const std::string& text, long long low, long long high, long long& value) {
  if (text.empty()) return false;
  long long read = 0;
  if (!readWhole(text.c_str(), text.size(), 10, read)) {
    if (text[0] != '#' || !readWhole(text.c_str() + 1, text.size() - 1, 16, read)) return false;
  }
  value = read < low ? low : (read > high ? high : read);
  return true;
}

bool readUnsigned(const std::string& text, unsigned long long& value) {
  long long read = 0;
  if (!readInteger(text, LLONG_MIN, LLONG_MAX, read) || read < 0) return false;
  value = static_cast<unsigned long long>(read);
  return true;
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Splits at pos and reads both sides with toDoubleCommaSep; tells through
// realRead whether the left side could be read.
bool readComplexAt(const cOxString& inner, std::size_t pos, double& re, double& im,
                   bool& realRead) {
  double r = 0;
  double i = 0;
  realRead = inner.subString(0, pos).toDoubleCommaSep(r);
  if (!realRead || !inner.subString(pos + 1).toDoubleCommaSep(i)) return false;
  re = r;
  im = i;
  return true;
}

}  // namespace

cOxString::cOxString(const double& value) {
  // Locale-independent %g with 6 significant digits.
  char buffer[64];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 6);
  assign(buffer, result.ptr);
}

bool cOxString::toInt(int& value) const {
  long long read = 0;
  if (!readInteger(*this, INT_MIN, INT_MAX, read)) return false;
  value = static_cast<int>(read);
  return true;
}

bool cOxString::toInt64(long long& value) const {
  return readInteger(*this, LLONG_MIN, LLONG_MAX, value);
}

bool cOxString::toInt64(long& value) const {
  static_assert(sizeof(long) == sizeof(long long), "64-bit long expected");
  long long read = 0;
  if (!toInt64(read)) return false;
  value = static_cast<long>(read);
  return true;
}

bool cOxString::toLongLong(long long& value) const { return toInt64(value); }

bool cOxString::toLong(long& value) const {
  const char* begin = c_str();
  char* end = nullptr;
  long read = std::strtol(begin, &end, 10);
  if (static_cast<std::size_t>(end - begin) != size()) return false;
  value = read;
  return true;
}

bool cOxString::toUnsignedInt(unsigned int& value) const {
  unsigned long long read = 0;
  if (!readUnsigned(*this, read)) return false;
  value = static_cast<unsigned int>(read & 0xffffffffULL);
  return true;
}

bool cOxString::toUnsignedInt(unsigned long long& value) const {
  return readUnsigned(*this, value);
}

bool cOxString::toUnsignedInt(unsigned long& value) const { return toUint64(value); }

bool cOxString::toUint64(unsigned long long& value) const { return readUnsigned(*this, value); }

bool cOxString::toUint64(unsigned long& value) const {
  static_assert(sizeof(unsigned long) == sizeof(unsigned long long), "64-bit long expected");
  unsigned long long read = 0;
  if (!readUnsigned(*this, read)) return false;
  value = static_cast<unsigned long>(read);
  return true;
}

bool cOxString::toUint64FromHexString(unsigned long long& value) const {
  std::size_t start = (size() > 2 && (*this)[0] == '0' && (*this)[1] == 'x') ? 2 : 0;
  unsigned long long result = 0;
  for (std::size_t i = start; i < size(); ++i) {
    int digit = hexDigit((*this)[i]);
    if (digit < 0) return false;
    result = result * 16 + static_cast<unsigned long long>(digit);
  }
  value = result;
  return true;
}

bool cOxString::toUint64FromHexString(unsigned long& value) const {
  unsigned long long read = 0;
  if (!toUint64FromHexString(read)) return false;
  value = static_cast<unsigned long>(read);
  return true;
}

bool cOxString::toDouble(double& value) const {
  // The C form reads the same in every locale; a text in the user's own form
  // (a decimal comma in fr_FR) is read as the locale reads it.
  if (cFormWholeReal(*this, value)) return true;
  if (empty()) return false;
  const char* begin = c_str();
  char* end = nullptr;
  const double read = std::strtod(begin, &end);
  if (static_cast<std::size_t>(end - begin) != size()) return false;
  value = read;
  return true;
}

bool cOxString::toDoubleCommaSep(double& value) const {
  if (toDouble(value)) return true;
  size_type comma = find(',');
  if (comma == npos) return false;
  cOxString copy(*this);
  copy[comma] = '.';
  return copy.toDouble(value);
}

bool cOxString::toDoubleComplexCommaSep(double& re, double& im) const {
  if (size() <= 4) return false;
  cOxString text(*this);
  text.trim();
  if (text.size() < 2 || text.front() != '(' || text.std::string::back() != ')') return false;
  cOxString inner = text.subString(1, text.size() - 2);
  inner.trim();

  bool realRead = false;
  size_type space = inner.find(' ');
  if (space != npos && readComplexAt(inner, space, re, im, realRead)) return true;

  size_type comma = inner.find(',');
  if (comma == npos) return false;
  if (readComplexAt(inner, comma, re, im, realRead)) return true;
  if (!realRead) return false;
  // The first comma was the real part's decimal separator.
  size_type second = inner.find(',', comma + 1);
  return second != npos && readComplexAt(inner, second, re, im, realRead);
}

}  // namespace ox3
