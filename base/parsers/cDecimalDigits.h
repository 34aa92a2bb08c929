#ifndef OX_BASE_PARSERS_CDECIMALDIGITS_H
#define OX_BASE_PARSERS_CDECIMALDIGITS_H

#include <array>
#include <bit>
#include <cstdint>

namespace ox3 {

// The significant digits of a decimal real as a lexer meets them, and the
// power of ten that scales them: value = digits * 10^scale. It keeps the
// first kKept significant digits and, past them, only whether a further
// digit was non-zero; no double lies closer than that to a rounding
// boundary, so toDouble gives what strtod gives for the same text: the
// nearest double, ties to even, denormals included.
//
// The first 19 digits are held as a number only; digits from the 20th on go
// to storage the caller owns, which must outlive the object. Every member is
// inline and the object never needs an address, so the counters stay in
// registers while a lexer loop feeds digits.
class cDecimalDigits {
 public:
  static constexpr unsigned kKept = 800;
  // char8_t rather than char: stores through char could alias the counters.
  using Storage = std::array<char8_t, kKept>;
  static constexpr int64_t kExponentLimit = int64_t{1} << 48;

  explicit cDecimalDigits(Storage& storage) : m_digits(storage.data()) {}
  cDecimalDigits(const cDecimalDigits&) = delete;
  cDecimalDigits& operator=(const cDecimalDigits&) = delete;

  // A digit character before the decimal point; leading zeros are dropped.
  [[gnu::always_inline]] void addIntegerDigit(char c) {
    const unsigned digit = static_cast<unsigned>(c - '0');
    if (m_count < kLeadingDigits) [[likely]] {
      // Leading zeros leave the number 0 and are not counted.
      m_leading = m_leading * 10 + digit;
      m_count += m_leading != 0;
    } else if (m_count < kKept) {
      keep(digit);
    } else {
      ++m_scale;
      m_sticky |= digit != 0;
    }
  }
  // A digit character after the decimal point.
  [[gnu::always_inline]] void addFractionDigit(char c) {
    const unsigned digit = static_cast<unsigned>(c - '0');
    if (m_count < kLeadingDigits) [[likely]] {
      m_leading = m_leading * 10 + digit;
      m_count += m_leading != 0;
      --m_scale;
    } else if (m_count < kKept) {
      keep(digit);
      --m_scale;
    } else {
      m_sticky |= digit != 0;
    }
  }
  // Scales by 10^exponent (a written exponent or an engineering prefix).
  // Beyond +-kExponentLimit every value is infinite or zero anyway.
  [[gnu::always_inline]] void addExponent(int64_t exponent) {
    m_scale += exponent < -kExponentLimit  ? -kExponentLimit
               : exponent > kExponentLimit ? kExponentLimit
                                           : exponent;
  }

  // The nearest double to +-digits * 10^scale; +-0 without a non-zero
  // digit, +-infinity beyond the largest double.
  [[gnu::always_inline]] double toDouble(bool negative) const {
    double value = 0.0;
    if (m_count <= kLeadingDigits && toDoubleExactly(m_leading, m_scale, negative, value))
      return value;
    return convert(m_leading, m_digits, m_count, m_scale, m_sticky, negative);
  }

  // +-digits * 10^scale where both factors are exact doubles, so that the
  // one product or quotient rounds once; false (value untouched) otherwise.
  [[gnu::always_inline]] static bool toDoubleExactly(uint64_t digits, int64_t scale, bool negative,
                                                     double& value) {
    if (digits > (uint64_t{1} << 53) || scale < -22 || scale > 22) return false;
    const double magnitude = scale < 0 ? static_cast<double>(digits) / kPowers[-scale]
                                       : static_cast<double>(digits) * kPowers[scale];
    // The sign goes in as a bit: signs of a table's cells follow no
    // pattern a branch could predict.
    value = std::bit_cast<double>(std::bit_cast<uint64_t>(magnitude) | uint64_t{negative} << 63);
    return true;
  }

 private:
  static constexpr unsigned kLeadingDigits = 19;
  static constexpr double kPowers[23] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                         1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                         1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

  // A digit from the 20th to the kKept-th.
  [[gnu::always_inline]] void keep(unsigned digit) {
    m_digits[m_count] = static_cast<char8_t>('0' + digit);
    ++m_count;
  }
  // The general case, through the standard library's correctly rounded
  // conversion: leading holds the first min(count, 19) digits, digits the
  // ones after them at their own positions.
  static double convert(uint64_t leading, const char8_t* digits, unsigned count, int64_t scale,
                        bool sticky, bool negative);

  char8_t* m_digits;
  uint64_t m_leading = 0;
  int64_t m_scale = 0;
  unsigned m_count = 0;
  bool m_sticky = false;  // a non-zero digit beyond the kept ones
};

}  // namespace ox3

#endif  // OX_BASE_PARSERS_CDECIMALDIGITS_H
