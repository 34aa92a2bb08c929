#include "app/views/zelTypedInteger.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <limits>

namespace zelTypedInteger {

namespace {

// Whether text[from, end) is one or more digits of the base: strtoll and
// strtoull would also take blanks, a sign or a "0x" there, and stop at a
// NUL byte as at the text's end.
bool onlyDigits(const std::string& text, size_t from, bool hexadecimal) {
  if (from >= text.size()) return false;
  for (size_t i = from; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (!(hexadecimal ? std::isxdigit(c) : std::isdigit(c))) return false;
  }
  return true;
}

}  // namespace

bool read(const std::string& text, long long& out) {
  if (text.empty()) return false;
  errno = 0;
  if (text[0] == '#') {
    if (!onlyDigits(text, 1, true)) return false;
    const unsigned long long value = std::strtoull(text.c_str() + 1, nullptr, 16);
    if (errno != 0 || value > static_cast<unsigned long long>(std::numeric_limits<long long>::max())) return false;
    out = static_cast<long long>(value);
    return true;
  }
  const size_t digits = text[0] == '-' || text[0] == '+' ? 1 : 0;
  if (!onlyDigits(text, digits, false)) return false;
  const long long value = std::strtoll(text.c_str(), nullptr, 10);
  if (errno != 0) return false;
  out = value;
  return true;
}

}  // namespace zelTypedInteger
