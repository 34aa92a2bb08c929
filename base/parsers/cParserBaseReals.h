#ifndef OX_BASE_PARSERS_CPARSERBASEREALS_H
#define OX_BASE_PARSERS_CPARSERBASEREALS_H

// Real and complex number lexing of cParserBase; included by cParserBase.h
// only. Signs, digits, exponents, prefixes and units are scanned here; the
// significant digits go to cDecimalDigits, which rounds them to the nearest
// double once, so an engineering prefix is a power of ten added to the
// exponent rather than a second rounded product.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>

#include "base/parsers/cDecimalDigits.h"

#if defined(__x86_64__)
#include <tmmintrin.h>
#endif

namespace ox3 {

namespace parserBaseReals {

constexpr bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The exponent after an 'e', accepted as parseInteger accepts an integer
// (optional sign, then digits, stopping at the end) but saturating instead
// of wrapping. On failure cur is back where it was.
template <class Iterator>
[[gnu::always_inline]] inline bool readExponent(Iterator& cur, const Iterator& end,
                                                int64_t& exponent) {
  if (!(cur < end)) return false;
  const Iterator saved = cur;
  char c = *cur;
  const bool negative = c == '-';
  if (negative || c == '+') {
    ++cur;
    if (!(cur < end)) {
      cur = saved;
      return false;
    }
    c = *cur;
  }
  if (!isDigit(c)) {
    cur = saved;
    return false;
  }
  int64_t magnitude = 0;
  for (;;) {
    if (magnitude < cDecimalDigits::kExponentLimit) magnitude = magnitude * 10 + (c - '0');
    ++cur;
    if (!(cur < end)) break;
    c = *cur;
    if (!isDigit(c)) break;
  }
  exponent = negative ? -magnitude : magnitude;
  return true;
}

// parseDoubleNoUnits up to the rounding: the sign, the digits and the
// exponent into digits. False, with cur restored, when there is no number.
// Inlined so that the digit counters stay in the caller's registers.
template <class Iterator>
[[gnu::always_inline]] inline bool scanReal(Iterator& cur, const Iterator& end,
                                            cDecimalDigits& digits, bool& negative,
                                            bool blanksAfterSign, bool commaIsPoint,
                                            bool& commaUsed) {
  commaUsed = false;
  negative = false;
  if (!(cur < end)) return false;
  const Iterator saved = cur;
  auto fail = [&]() {
    cur = saved;
    return false;
  };
  char c = *cur;
  if (c == '-' || c == '+') {
    negative = c == '-';
    ++cur;
    if (!(cur < end)) return fail();
    while (blanksAfterSign && (*cur == ' ' || *cur == '\t')) {
      ++cur;
      if (!(cur < end)) return fail();
    }
  }

  bool integerDigits = false;
  for (c = *cur; isDigit(c); c = *cur) {
    digits.addIntegerDigit(c);
    integerDigits = true;
    ++cur;
    if (!(cur < end)) return true;
  }
  if (c == '.' || (commaIsPoint && c == ',')) {
    if (c == ',') commaUsed = true;
    ++cur;
    if (!(cur < end)) return integerDigits ? true : fail();
    bool fractionDigits = false;
    for (c = *cur; isDigit(c); c = *cur) {
      digits.addFractionDigit(c);
      fractionDigits = true;
      ++cur;
      if (!(cur < end)) return true;
    }
    if (!integerDigits && !fractionDigits) return fail();
  } else if (!integerDigits) {
    return fail();
  }
  if (c == 'e' || c == 'E') {
    const Iterator atE = cur;
    ++cur;
    // An 'e' on the last byte stays consumed.
    if (!(cur < end)) return true;
    int64_t exponent = 0;
    if (readExponent(cur, end, exponent)) {
      digits.addExponent(exponent);
    } else {
      // A failed exponent ends the number before the 'e'.
      cur = atE;
    }
  }
  return true;
}

// ---- short decimals, a word of eight bytes at a time ----
// Most cells of a numeric table are short decimals ("-123.456789",
// "1.234560e-03"): their digit runs are taken a word at a time and their
// value computed in one step where that is exact. A number of any other
// shape is left to scanReal, which reads it the same way byte by byte.

// The bytes from the number's start that scanShortReal may read.
constexpr ptrdiff_t kShortRealWindow = 32;

namespace shortReals {

constexpr unsigned kWordBytes = 8;
// A run of this many digits may go on: the byte-wise scan takes it.
constexpr unsigned kLongRun = kWordBytes;
// Exponents of more digits are left to the byte-wise scan.
constexpr unsigned kExponentDigits = 3;

constexpr uint64_t kEveryByte(uint8_t b) { return uint64_t{b} * 0x0101010101010101u; }

// The bytes at p as a word whose lowest byte is p[0].
[[gnu::always_inline]] inline uint64_t loadWord(const char* p) {
  uint64_t word = 0;
  std::memcpy(&word, p, sizeof word);
  if constexpr (std::endian::native == std::endian::big) word = __builtin_bswap64(word);
  return word;
}

// How many of the word's bytes, from its first on, are '0' to '9' (0 to 8).
// Each byte becomes 0x33 exactly when it is a digit; the carry out of a
// byte of 0xFA or more reaches only the bytes after that non-digit.
[[gnu::always_inline]] inline unsigned leadingDigitBytes(uint64_t word) {
  const uint64_t high = kEveryByte(0xF0);
  const uint64_t marks = ((word & high) | (((word + kEveryByte(0x06)) & high) >> 4)) ^ kEveryByte(0x33);
  return marks == 0 ? kWordBytes : static_cast<unsigned>(std::countr_zero(marks)) / 8;
}

// The value of the word's first n bytes, all digits (1 <= n <= 8). The
// digits are moved to the top of the word behind zero digits, then summed
// in pairs, fours and the eight at once.
[[gnu::always_inline]] inline uint64_t digitsValue(uint64_t word, unsigned n) {
  uint64_t v = (word - kEveryByte('0')) << (8 * (kWordBytes - n));
  v = v * 10 + (v >> 8);
  constexpr uint64_t pairs = 0x000000FF000000FFu;
  constexpr uint64_t byHundreds = 100 + (uint64_t{1000000} << 32);
  constexpr uint64_t byOnes = 1 + (uint64_t{10000} << 32);
  return ((((v & pairs) * byHundreds) + (((v >> 16) & pairs) * byOnes)) >> 32) & 0xFFFFFFFFu;
}

constexpr uint64_t kPowersOfTen[kWordBytes] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000};

}  // namespace shortReals

// The value and the end of the number at cur as scanReal and
// cDecimalDigits::toDouble give them, for a short decimal: a sign, at most
// seven digits before and after the point, at most three exponent digits,
// and a value that one exact step gives. False, cur unmoved, for any other
// text. At least kShortRealWindow bytes must follow cur.
[[gnu::always_inline]] inline bool scanShortReal(const char*& cur, double& value,
                                                 bool commaIsPoint) {
  using namespace shortReals;
  const char* p = cur;
  const bool negative = *p == '-';
  if (negative || *p == '+') ++p;
  uint64_t word = loadWord(p);
  const unsigned integerDigits = leadingDigitBytes(word);
  if (integerDigits == kLongRun) return false;
  uint64_t digits = integerDigits != 0 ? digitsValue(word, integerDigits) : 0;
  p += integerDigits;
  int64_t scale = 0;
  if (*p == ',' && commaIsPoint) return false;
  if (*p == '.') {
    ++p;
    word = loadWord(p);
    const unsigned fractionDigits = leadingDigitBytes(word);
    if (fractionDigits == kLongRun) return false;
    if (fractionDigits != 0) {
      digits = digits * kPowersOfTen[fractionDigits] + digitsValue(word, fractionDigits);
      scale = -static_cast<int64_t>(fractionDigits);
      p += fractionDigits;
    } else if (integerDigits == 0) {
      return false;
    }
  } else if (integerDigits == 0) {
    return false;
  }
  if (*p == 'e' || *p == 'E') {
    const char* exponentStart = p + 1;
    const bool negativeExponent = *exponentStart == '-';
    if (negativeExponent || *exponentStart == '+') ++exponentStart;
    word = loadWord(exponentStart);
    const unsigned exponentDigits = leadingDigitBytes(word);
    // No exponent digit: the byte-wise scan ends the number before the 'e'.
    if (exponentDigits == 0 || exponentDigits > kExponentDigits) return false;
    const auto exponent = static_cast<int64_t>(digitsValue(word, exponentDigits));
    scale += negativeExponent ? -exponent : exponent;
    p = exponentStart + exponentDigits;
  }
  if (!cDecimalDigits::toDoubleExactly(digits, scale, negative, value)) return false;
  cur = p;
  return true;
}

// Whether the short decimal at cur ends exactly at cellEnd (a byte that
// is no byte of a number), with its value as scanShortReal gives it.
[[gnu::always_inline]] inline bool scanShortRealTo(const char* cur, const char* cellEnd, double& value,
                                                   bool commaIsPoint) {
  const char* end = cur;
  double taken = 0.0;
  if (!scanShortReal(end, taken, commaIsPoint) || end != cellEnd) return false;
  value = taken;
  return true;
}

#if defined(__x86_64__)
// ---- short decimals of a known end, sixteen bytes at a time ----
// Where the cell's end is known beforehand, one vector of its bytes tells
// where its digits, point and exponent lie, and a shuffle lines its digits
// up for one multiply-add sum, in place of the word-wise scan's steps. It
// takes what scanShortRealTo takes with the same value, on processors with
// SSSE3 only (shortRealsBySsse3).

namespace shortReals {

// Where the digits of a number of i digits before its point and f after it
// go: the n = i + f digits moved to the vector's end, in order, the point
// left out, zeros (0x80) before them.
struct cDigitShuffles {
  alignas(16) unsigned char at[kWordBytes][kWordBytes][16];
};
constexpr cDigitShuffles makeDigitShuffles() {
  cDigitShuffles s{};
  for (unsigned i = 0; i < kWordBytes; ++i)
    for (unsigned f = 0; f < kWordBytes; ++f)
      for (unsigned j = 0; j < 16; ++j) {
        const int k = static_cast<int>(j) - static_cast<int>(16 - i - f);
        s.at[i][f][j] = k < 0 ? 0x80 : static_cast<unsigned char>(k >= static_cast<int>(i) ? k + 1 : k);
      }
  return s;
}
inline constexpr cDigitShuffles kDigitShuffles = makeDigitShuffles();
constexpr unsigned kVectorBytes = 16;

}  // namespace shortReals

inline bool shortRealsBySsse3() {
  static const bool supported = __builtin_cpu_supports("ssse3");
  return supported;
}

// Inlined into a caller of the same target (one that flattens its calls).
[[gnu::target("ssse3")]] inline bool scanShortRealToSsse3(const char* cur, const char* cellEnd,
                                                                              double& value, bool commaIsPoint) {
  using namespace shortReals;
  const char* p = cur;
  const bool negative = *p == '-';
  if (negative || *p == '+') ++p;
  const auto length = static_cast<unsigned>(cellEnd - p);
  // Longer ones (seven digits on each side and an exponent) and none at all.
  if (cellEnd <= p || length > kVectorBytes) return scanShortRealTo(cur, cellEnd, value, commaIsPoint);
  const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
  const __m128i digitValues = _mm_sub_epi8(bytes, _mm_set1_epi8('0'));
  const auto digitBits = static_cast<unsigned>(
      _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_min_epu8(digitValues, _mm_set1_epi8(9)), digitValues)));
  const unsigned endBit = 1u << length;
  const unsigned others = (~digitBits & (endBit - 1)) | endBit;
  const auto integerDigits = static_cast<unsigned>(std::countr_zero(others));
  // A comma that may be a decimal point is left to the byte-wise scan, as
  // scanShortReal leaves it, even where it ends the cell.
  if (integerDigits >= kLongRun || (commaIsPoint && p[integerDigits] == ',')) return false;
  unsigned fractionDigits = 0;
  unsigned at = integerDigits;
  if (p[at] == '.') {
    fractionDigits = static_cast<unsigned>(std::countr_zero(others >> (at + 1)));
    if (fractionDigits >= kLongRun || (fractionDigits == 0 && integerDigits == 0)) return false;
    at += 1 + fractionDigits;
  } else if (integerDigits == 0) {
    return false;
  }
  // Pairs, fours and eights of digits summed; the first eight of the
  // sixteen are the upper ones.
  const __m128i lined = _mm_shuffle_epi8(
      digitValues, _mm_load_si128(reinterpret_cast<const __m128i*>(kDigitShuffles.at[integerDigits][fractionDigits])));
  const __m128i pairs = _mm_maddubs_epi16(lined, _mm_setr_epi8(10, 1, 10, 1, 10, 1, 10, 1, 10, 1, 10, 1, 10, 1, 10, 1));
  const __m128i fours = _mm_madd_epi16(pairs, _mm_setr_epi16(100, 1, 100, 1, 100, 1, 100, 1));
  const __m128i eights =
      _mm_madd_epi16(_mm_packs_epi32(fours, fours), _mm_setr_epi16(10000, 1, 10000, 1, 10000, 1, 10000, 1));
  const auto both = static_cast<uint64_t>(_mm_cvtsi128_si64(eights));
  constexpr uint64_t kEightDigits = 100000000;
  const uint64_t digits = (both & 0xFFFFFFFFu) * kEightDigits + (both >> 32);
  int64_t scale = -static_cast<int64_t>(fractionDigits);
  if (at != length) {
    if (p[at] != 'e' && p[at] != 'E') return false;
    unsigned exponentStart = at + 1;
    const bool negativeExponent = p[exponentStart] == '-';
    if (negativeExponent || p[exponentStart] == '+') ++exponentStart;
    const unsigned exponentDigits = length - exponentStart;
    if (exponentDigits == 0 || exponentDigits > kExponentDigits ||
        ((others >> exponentStart) & ((1u << exponentDigits) - 1)) != 0)
      return false;
    const auto exponent = static_cast<int64_t>(digitsValue(loadWord(p + exponentStart), exponentDigits));
    scale += negativeExponent ? -exponent : exponent;
  }
  return cDecimalDigits::toDoubleExactly(digits, scale, negative, value);
}
#endif

}  // namespace parserBaseReals

template <class Iterator>
bool cParserBase<Iterator>::parseDoubleNoUnits(Iterator& cur, const Iterator& end, double& value,
                                               bool blanksAfterSign, bool commaIsPoint,
                                               bool& commaUsed) const {
  cDecimalDigits::Storage storage;
  cDecimalDigits digits(storage);
  bool negative = false;
  if (!parserBaseReals::scanReal(cur, end, digits, negative, blanksAfterSign, commaIsPoint,
                                 commaUsed))
    return false;
  value = digits.toDouble(negative);
  return true;
}

template <class Iterator>
bool cParserBase<Iterator>::parseDoubleNoUnits(Iterator& cur, const Iterator& end, double& value,
                                               bool blanksAfterSign) const {
  bool commaUsed = false;
  return parseDoubleNoUnits(cur, end, value, blanksAfterSign, false, commaUsed);
}

template <class Iterator>
bool cParserBase<Iterator>::parseDoubleNoUnitsFast(Iterator& cur, const Iterator& end,
                                                   double& value) const {
  cDecimalDigits::Storage storage;
  cDecimalDigits digits(storage);
  char c = *cur;
  bool negative = false;
  if (c == '-' || c == '+') {
    negative = c == '-';
    ++cur;
    c = *cur;
  }
  bool anyDigit = false;
  for (; isNum(c); c = *cur) {
    digits.addIntegerDigit(c);
    anyDigit = true;
    ++cur;
  }
  if (c == '.') {
    ++cur;
    for (c = *cur; isNum(c); c = *cur) {
      digits.addFractionDigit(c);
      anyDigit = true;
      ++cur;
    }
  }
  if (c == 'e' || c == 'E') {
    ++cur;
    int64_t exponent = 0;
    if (parserBaseReals::readExponent(cur, end, exponent)) digits.addExponent(exponent);
  }
  value = digits.toDouble(negative);
  return anyDigit;
}

template <class Iterator>
bool cParserBase<Iterator>::parseScientificDouble(Iterator& cur, const Iterator& end,
                                                  double& value, bool commaIsPoint,
                                                  bool& commaUsed,
                                                  unsigned exponentDigits) const {
  commaUsed = false;
  if (atEnd(cur, end)) return false;
  bool negative = false;
  if (!takeSign(cur, end, false, negative)) return false;
  cDecimalDigits::Storage storage;
  cDecimalDigits digits(storage);
  char c = *cur;
  for (; isNum(c); c = *cur) {
    digits.addIntegerDigit(c);
    ++cur;
    if (atEnd(cur, end)) return false;
  }
  if (c == '.' || (commaIsPoint && c == ',')) {
    if (c == ',') commaUsed = true;
    ++cur;
    if (atEnd(cur, end)) return false;
    for (c = *cur; isNum(c); c = *cur) {
      digits.addFractionDigit(c);
      ++cur;
      if (atEnd(cur, end)) return false;
    }
  }
  if (c != 'e' && c != 'E') return false;
  ++cur;
  if (atEnd(cur, end)) return false;
  c = *cur;
  if (c != '+' && c != '-') return false;
  const bool negativeExponent = c == '-';
  ++cur;
  if (atEnd(cur, end)) return false;
  long long exponent = 0;
  if (!parseFixedSizeUInt(cur, end, exponent, exponentDigits)) return false;
  // Only a field of more than 18 digits can wrap; wrapped negative, it
  // stands for a huge exponent.
  if (exponent < 0) exponent = cDecimalDigits::kExponentLimit;
  digits.addExponent(negativeExponent ? -exponent : exponent);
  value = digits.toDouble(negative);
  return true;
}

template <class Iterator>
bool cParserBase<Iterator>::parseDoubleWithUnits(Iterator& cur, const Iterator& end,
                                                 double& value, bool blanksAfterSign,
                                                 bool commaIsPoint, bool& commaUsed,
                                                 bool atto) const {
  cDecimalDigits::Storage storage;
  cDecimalDigits digits(storage);
  bool negative = false;
  if (!parserBaseReals::scanReal(cur, end, digits, negative, blanksAfterSign, commaIsPoint,
                                 commaUsed))
    return false;
  if (atEnd(cur, end) || *cur == ' ' || *cur == '\n') {
    value = digits.toDouble(negative);
    return true;
  }

  // Prefix; the bytes after it are read without end tests (guards match nothing).
  const char prefix = *cur;
  auto isE = [](char x) { return x == 'e' || x == 'E'; };
  auto isG = [](char x) { return x == 'g' || x == 'G'; };
  int power = 0;
  bool isPrefix = true;
  switch (prefix) {
    case 'T': case 't': power = 12; break;
    case 'G': case 'g': power = 9; break;
    case 'M': case 'm': {
      Iterator look = cur;
      ++look;
      if (isE(*look)) {
        ++look;
        if (isG(*look)) {
          power = 6;
          // Steps onto the 'g'; the step below passes it.
          cur = look;
          break;
        }
      }
      power = prefix == 'M' ? 6 : -3;
      break;
    }
    case 'K': case 'k': power = 3; break;
    case 'U': case 'u': power = -6; break;
    case 'N': case 'n': power = -9; break;
    case 'P': case 'p': power = -12; break;
    case 'F': case 'f': power = -15; break;
    case 'A': case 'a': power = -18; isPrefix = atto; break;
    case '%': power = -2; break;
    default: isPrefix = false; break;
  }
  if (isPrefix) {
    digits.addExponent(power);
    ++cur;
  }
  value = digits.toDouble(negative);

  // At most one unit.
  const char unit = *cur;
  switch (unit) {
    case 'A': case 'S': case 'V': case 'a': case 's': case 'v':
      ++cur;
      break;
    case 'H': case 'h': {
      Iterator look = cur;
      ++look;
      if (*look == 'z' || *look == 'Z') {
        ++look;
        cur = look;
      }
      break;
    }
    default:
      if (static_cast<unsigned char>(unit) >= 192) {
        Iterator look = cur;
        std::string plain;
        if (convertUTF8Character(look, end, plain) && plain == "deg") cur = look;
      }
      break;
  }
  return true;
}

template <class Iterator>
bool cParserBase<Iterator>::parseDoubleWithUnits(Iterator& cur, const Iterator& end,
                                                 double& value, bool blanksAfterSign) const {
  bool commaUsed = false;
  return parseDoubleWithUnits(cur, end, value, blanksAfterSign, false, commaUsed, true);
}

template <class Iterator>
bool cParserBase<Iterator>::parseDoubleInfNan(Iterator& cur, const Iterator& end,
                                              double& value) const {
  const char first = *cur;
  const Iterator saved = cur;
  bool negative = false;
  if (first == '-') {
    negative = true;
    ++cur;
  } else if (first != 'I' && first != 'i' && first != 'N' && first != 'n') {
    return false;
  } else if (atEnd(cur, end)) {
    return false;
  }
  std::string word;
  if (parseString(cur, end, word, 3u)) {
    for (char& c : word) toLower(c);
    if (word == "inf") {
      value = negative ? -std::numeric_limits<double>::infinity()
                       : std::numeric_limits<double>::infinity();
      return true;
    }
    if (word == "nan") {
      value = std::numeric_limits<double>::quiet_NaN();
      return true;
    }
  }
  cur = saved;
  return false;
}

template <class Iterator>
bool cParserBase<Iterator>::parseComplex(Iterator& cur, const Iterator& end, double& re,
                                         double& im, bool blanksAfterSign) const {
  const Iterator saved = cur;
  // (re, im)
  if (cur < end && *cur == '(') {
    ++cur;
    skipWhiteSpace(cur, end);
    if (parseDoubleNoUnits(cur, end, re, blanksAfterSign)) {
      skipWhiteSpace(cur, end);
      if (cur < end && *cur == ',') {
        ++cur;
        skipWhiteSpace(cur, end);
        if (parseDoubleNoUnits(cur, end, im, blanksAfterSign)) {
          skipWhiteSpace(cur, end);
          if (cur < end && *cur == ')') {
            ++cur;
            return true;
          }
        }
      }
    }
    cur = saved;
  }
  // re + im [*] [j]  or  re + j * im
  auto fail = [&]() {
    cur = saved;
    return false;
  };
  if (!parseDoubleNoUnits(cur, end, re, blanksAfterSign)) return fail();
  skipWhiteSpace(cur, end);
  if (atEnd(cur, end) || (*cur != '+' && *cur != '-')) return fail();
  const bool negative = *cur == '-';
  ++cur;
  skipWhiteSpace(cur, end);
  if (cur < end && (*cur == 'j' || *cur == 'J')) {
    ++cur;
    skipWhiteSpace(cur, end);
    if (atEnd(cur, end) || *cur != '*') return fail();
    ++cur;
    skipWhiteSpace(cur, end);
    if (!parseDoubleNoUnits(cur, end, im, blanksAfterSign)) return fail();
    skipWhiteSpace(cur, end);
  } else {
    if (!parseDoubleNoUnits(cur, end, im, blanksAfterSign)) return fail();
    skipWhiteSpace(cur, end);
    if (cur < end && *cur == '*') {
      ++cur;
      skipWhiteSpace(cur, end);
    }
    if (cur < end && (*cur == 'j' || *cur == 'J')) ++cur;
  }
  // Flips the sign bit, so 0 becomes -0.
  if (negative) im = -im;
  return true;
}

template <class Iterator>
bool cParserBase<Iterator>::parseComplex(Iterator& cur, const Iterator& end,
                                         double_complex& value, bool blanksAfterSign) const {
  double re = 0;
  double im = 0;
  if (!parseComplex(cur, end, re, im, blanksAfterSign)) return false;
  value.re = re;
  value.im = im;
  return true;
}

template <class Iterator>
bool cParserBase<Iterator>::parseVectorOfDoubleNoUnits(Iterator& cur, const Iterator& end,
                                                       std::vector<double>& values,
                                                       bool blanksAfterSign) const {
  return parseValueList(cur, end, values, [&](Iterator& at, const Iterator& stop, double& value) {
    return parseDoubleNoUnits(at, stop, value, blanksAfterSign);
  });
}

template <class Iterator>
bool cParserBase<Iterator>::parseVectorOfComplexNoUnits(Iterator& cur, const Iterator& end,
                                                        std::vector<double_complex>& values,
                                                        bool blanksAfterSign) const {
  return parseValueList(cur, end, values,
                        [&](Iterator& at, const Iterator& stop, double_complex& value) {
                          return parseComplex(at, stop, value, blanksAfterSign);
                        });
}

template <class Iterator>
unsigned cParserBase<Iterator>::skipBinaryData(Iterator& cur, const Iterator& end,
                                               unsigned textRun, unsigned largestSkip) const {
  unsigned count = 0;
  unsigned run = 0;
  Iterator runStart = cur;
  while (cur < end) {
    if (isAsciiCharacter(*cur)) {
      if (run == 0) runStart = cur;
      ++run;
      if (run >= textRun) {
        cur = runStart;
        return count;
      }
    } else {
      count += run + 1;
      run = 0;
      if (count > largestSkip) return count;
    }
    ++cur;
  }
  return count;
}

}  // namespace ox3

#endif  // OX_BASE_PARSERS_CPARSERBASEREALS_H
