#include "waveform/gridexport/gridNumberText.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "base/text/cFormNumberText.h"

namespace ox3::gridNumberText {

namespace {

// Powers of ten a double holds exactly.
constexpr double kExactPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                        1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr int kLargestExactPower = 22;
constexpr uint64_t kIntegerPowersOfTen[] = {1,
                                            10,
                                            100,
                                            1000,
                                            10000,
                                            100000,
                                            1000000,
                                            10000000,
                                            100000000,
                                            1000000000,
                                            10000000000,
                                            100000000000,
                                            1000000000000,
                                            10000000000000,
                                            100000000000000,
                                            1000000000000000};
// Significant digits a scaled double rounds to with certainty: below 2^50
// its own rounding error is at most 1/16.
constexpr unsigned kScaledDigits = 15;
constexpr double kScaledError = 0.0625;
constexpr int64_t kLog10Of2Times2To18 = 78913;  // floor(log10(2) * 2^18)
constexpr int kLog10Shift = 18;
constexpr int kExponentBias = 1023;
constexpr int kMantissaBits = 52;

constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// The value's `count` significant digits rounded to nearest, as an integer
// `digits` with value ≈ digits × 10^-scale, and the decimal exponent of
// the first digit.
struct cScaledDigits {
  uint64_t digits = 0;
  int scale = 0;
  int exponent = 0;

  // Reading "digits × 10^-scale" back, as from_chars does, gives the value.
  bool readsBack(double magnitude) const {
    const double back = scale >= 0 ? static_cast<double>(digits) / kExactPowersOfTen[scale]
                                   : static_cast<double>(digits) * kExactPowersOfTen[-scale];
    return back == magnitude;
  }
};

// The decades a magnitude may start in for a scaled product: 10^-23 to
// 10^37, each the double nearest to it.
constexpr int kLowestDecade = -23;
constexpr double kDecades[] = {1e-23, 1e-22, 1e-21, 1e-20, 1e-19, 1e-18, 1e-17, 1e-16, 1e-15, 1e-14, 1e-13,
                               1e-12, 1e-11, 1e-10, 1e-9,  1e-8,  1e-7,  1e-6,  1e-5,  1e-4,  1e-3,  1e-2,
                               1e-1,  1e0,   1e1,   1e2,   1e3,   1e4,   1e5,   1e6,   1e7,   1e8,   1e9,
                               1e10,  1e11,  1e12,  1e13,  1e14,  1e15,  1e16,  1e17,  1e18,  1e19,  1e20,
                               1e21,  1e22,  1e23,  1e24,  1e25,  1e26,  1e27,  1e28,  1e29,  1e30,  1e31,
                               1e32,  1e33,  1e34,  1e35,  1e36,  1e37};
constexpr int kHighestDecade = kLowestDecade + static_cast<int>(std::size(kDecades)) - 1;

// From one product (or quotient) of the magnitude (finite, above zero)
// with an exact power of ten; false where that cannot tell the rounding
// for certain (near a half-way point or the decade's lower end, or a
// power beyond the exact ones), which std::to_chars then settles. Written
// without branches on the digits, whose outcome no predictor guesses.
inline bool scaledDigits(double magnitude, unsigned count, cScaledDigits& out) {
  const int biased = static_cast<int>(std::bit_cast<uint64_t>(magnitude) >> kMantissaBits);
  // floor(log10(2^e)): the magnitude's decimal exponent or one less.
  int exponent = static_cast<int>((biased - kExponentBias) * kLog10Of2Times2To18 >> kLog10Shift);
  if (biased == 0 || exponent < kLowestDecade || exponent >= kHighestDecade) return false;
  exponent += magnitude >= kDecades[exponent + 1 - kLowestDecade] ? 1 : 0;
  const int scale = static_cast<int>(count) - 1 - exponent;
  if (scale < -kLargestExactPower || scale > kLargestExactPower) return false;
  const double scaled = scale >= 0 ? magnitude * kExactPowersOfTen[scale] : magnitude / kExactPowersOfTen[-scale];
  if (scaled < kExactPowersOfTen[count - 1] + kScaledError || scaled >= kExactPowersOfTen[count]) return false;
  const uint64_t whole = static_cast<uint64_t>(scaled);
  const double fraction = scaled - static_cast<double>(whole);
  if (std::fabs(fraction - 0.5) <= kScaledError) return false;
  out.digits = whole + (fraction > 0.5 ? 1 : 0);
  out.scale = scale;
  out.exponent = exponent;
  return true;
}

// "d.ddde+XX" as printf's %.*e writes it for `count` digits: the digits go
// one place to the right of where they belong, then the first one moves
// in front of the point.
inline char* writeScientificDigits(char* out, bool negative, const cScaledDigits& d, unsigned count) {
  uint64_t digits = d.digits;
  int exponent = d.exponent;
  if (digits == kIntegerPowersOfTen[count]) {
    digits = kIntegerPowersOfTen[count - 1];
    ++exponent;
  }
  *out = '-';
  out += negative ? 1 : 0;
  unsigned k = count;
  // Eight digits at a time in 32 bits, which divide faster than 64.
  constexpr uint64_t kEightDigits = kIntegerPowersOfTen[8];
  for (; k >= 8; k -= 8) {
    uint32_t low = static_cast<uint32_t>(digits % kEightDigits);
    digits /= kEightDigits;
    for (unsigned pair = 0; pair < 4; ++pair, low /= 100)
      std::memcpy(out + k - 1 - 2 * pair, kDigitPairs + 2 * (low % 100), 2);
  }
  uint32_t rest = static_cast<uint32_t>(digits);
  for (; k >= 2; k -= 2, rest /= 100) std::memcpy(out + k - 1, kDigitPairs + 2 * (rest % 100), 2);
  if (k == 1) out[1] = static_cast<char>('0' + rest);
  out[0] = out[1];
  out[1] = '.';
  out += count > 1 ? count + 1 : 1;
  *out++ = 'e';
  *out++ = exponent < 0 ? '-' : '+';
  unsigned power = static_cast<unsigned>(exponent < 0 ? -exponent : exponent);
  if (power >= 100) {
    *out++ = static_cast<char>('0' + power / 100);
    power %= 100;
  }
  std::memcpy(out, kDigitPairs + 2 * power, 2);
  return out + 2;
}

char* writeScientificZero(char* out, bool negative, unsigned precision) {
  if (negative) *out++ = '-';
  *out++ = '0';
  if (precision > 0) {
    *out++ = '.';
    std::memset(out, '0', precision);
    out += precision;
  }
  std::memcpy(out, "e+00", 4);
  return out + 4;
}

char* writeText(char* out, const std::string& text) {
  std::memcpy(out, text.data(), text.size());
  return out + text.size();
}

}  // namespace

char* writeRealText(char* out, double value, unsigned precision, bool scientific) {
  if (std::isnan(value)) return writeText(out, std::signbit(value) ? "-nan" : "nan");
  if (scientific && precision < kScaledDigits && std::isfinite(value)) {
    if (value == 0) return writeScientificZero(out, std::signbit(value), precision);
    cScaledDigits d;
    if (scaledDigits(std::fabs(value), precision + 1, d)) {
      return writeScientificDigits(out, value < 0, d, precision + 1);
    }
  }
  const size_t room = realTextRoom(precision);
  if (precision <= 400) {
    const auto form = scientific ? std::chars_format::scientific : std::chars_format::general;
    return std::to_chars(out, out + room, value, form, static_cast<int>(precision)).ptr;
  }
  const cFormNumberScope cForm;
  const int n = std::snprintf(out, room, scientific ? "%.*e" : "%.*g", static_cast<int>(precision), value);
  return n <= 0 ? out : out + std::min(static_cast<size_t>(n), room - 1);
}

void appendRealText(std::string& out, double value, unsigned precision, bool scientific) {
  constexpr unsigned kOnStack = 100;
  if (precision <= kOnStack) {
    char text[realTextRoom(kOnStack)];
    out.append(text, writeRealText(text, value, precision, scientific));
    return;
  }
  const size_t at = out.size();
  out.resize(at + realTextRoom(precision));
  char* end = writeRealText(out.data() + at, value, precision, scientific);
  out.resize(static_cast<size_t>(end - out.data()));
}

std::string realText(double value, unsigned precision, bool scientific) {
  std::string text;
  appendRealText(text, value, precision, scientific);
  return text;
}

std::string exactRealText(double value, unsigned precision, bool scientific) {
  std::string text = realText(value, precision, scientific);
  if (!std::isfinite(value)) return text;
  for (unsigned more = precision + 1; more <= 17; ++more) {
    double back = 0;
    const auto read = std::from_chars(text.data(), text.data() + text.size(), back);
    if (read.ec == std::errc() && back == value) break;
    text = realText(value, more, scientific);
  }
  return text;
}

std::string apartRealText(double value, const double* neighbours, size_t count, unsigned precision,
                          bool scientific) {
  constexpr unsigned kMostDigits = 17;
  const auto apart = [&](const std::string& text, unsigned digits) {
    for (size_t i = 0; i < count; ++i) {
      const double other = neighbours[i];
      if (other == value || std::isnan(other)) continue;
      if (realText(other, digits, scientific) == text) return false;
    }
    return true;
  };
  std::string text = realText(value, precision, scientific);
  if (!std::isfinite(value)) return text;
  for (unsigned digits = precision; digits < kMostDigits && !apart(text, digits);)
    text = realText(value, ++digits, scientific);
  return text;
}

char* writeExactRealText(char* out, double value, unsigned precision, bool scientific) {
  if (!scientific || !std::isfinite(value)) return writeText(out, exactRealText(value, precision, scientific));
  if (value == 0) return writeRealText(out, value, precision, scientific);
  // The fewest digits from `precision` on that read back, as exactRealText
  // finds them; where the scaled digits are in doubt it takes over.
  unsigned digits = precision;
  for (; digits < kScaledDigits; ++digits) {
    cScaledDigits d;
    if (!scaledDigits(std::fabs(value), digits + 1, d)) break;
    if (d.readsBack(std::fabs(value))) return writeScientificDigits(out, value < 0, d, digits + 1);
  }
  return writeText(out, exactRealText(value, digits, scientific));
}

}  // namespace ox3::gridNumberText
