#include "base/parsers/cDecimalDigits.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <limits>
#include <system_error>

namespace ox3 {

double cDecimalDigits::convert(uint64_t leading, const char8_t* digits, unsigned count,
                               int64_t scale, bool sticky, bool negative) {
  if (count == 0) return negative ? -0.0 : 0.0;
  // Digits, a '1' standing for the dropped non-zero tail, 'e', the scale.
  char text[kKept + 1 + 1 + 24];
  char* last = std::to_chars(text, text + kLeadingDigits, leading).ptr;
  if (count > kLeadingDigits) {
    std::memcpy(last, digits + kLeadingDigits, count - kLeadingDigits);
    last += count - kLeadingDigits;
  }
  if (sticky) {
    *last++ = '1';
    --scale;
  }
  // With at most kKept + 1 digits, 10^+-100000 is far out of range either way.
  scale = std::clamp<int64_t>(scale, -100000, 100000);
  *last++ = 'e';
  last = std::to_chars(last, text + sizeof text, scale).ptr;

  double magnitude = 0;
  const auto result = std::from_chars(text, last, magnitude, std::chars_format::scientific);
  if (result.ec == std::errc::result_out_of_range) {
    // The value is d.ddd * 10^(count - 1 + scale).
    magnitude = static_cast<int64_t>(count) + scale > 0 ? std::numeric_limits<double>::infinity()
                                                        : 0.0;
  }
  return negative ? -magnitude : magnitude;
}

}  // namespace ox3
