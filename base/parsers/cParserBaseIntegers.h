/*
 * Turns the decimal or hexadecimal digits at cur into an integer and moves cur past the digits
 * taken. On failure cur stands where it was and value is untouched, so a caller can try another
 * form at the same place. The readers differ in length rules: some take a run up to the first
 * other byte, some stop at a limit, some demand an exact count. Sums are built in unsigned types,
 * where wrapping is well defined, and cast at the end.
 */
#ifndef OX_BASE_PARSERS_CPARSERBASEINTEGERS_H
#define OX_BASE_PARSERS_CPARSERBASEINTEGERS_H

// Integer lexing of cParserBase; included by cParserBase.h only. Values
// wrap modulo the width of the result: overflow is never a failure.

#include <type_traits>

namespace ox3 {

template <class Iterator>
bool cParserBase<Iterator>::parseUInt(Iterator& cur, const Iterator& end,
                                      long long& value) const {
  if (atEnd(cur, end) || !isNum(*cur)) return false;
  unsigned long long magnitude = 0;
  for (char c = *cur; isNum(c);) {
    magnitude = magnitude * 10 + static_cast<unsigned>(c - '0');
    ++cur;
    if (atEnd(cur, end)) break;
    c = *cur;
  }
  value = static_cast<long long>(magnitude);
  return true;
}

template <class Iterator>
bool cParserBase<Iterator>::parseUnsignedInteger(Iterator& cur, const Iterator& end,
                                                 long long& value) const {
  return parseUInt(cur, end, value);
}

template <class Iterator>
bool cParserBase<Iterator>::parseInt(Iterator& cur, const Iterator& end, long long& value,
                                     bool blanksAfterSign) const {
  if (atEnd(cur, end)) return false;
  const Iterator saved = cur;
  bool negative = false;
  long long magnitude = 0;
  // The sign may already be passed when no digit follows, so "-x" needs cur put back on the '-'.
  if (!takeSign(cur, end, blanksAfterSign, negative) || !parseUInt(cur, end, magnitude)) {
    cur = saved;
    return false;
  }
  // Two's-complement negation of the 64-bit magnitude.
  value = negative ? static_cast<long long>(0ULL - static_cast<unsigned long long>(magnitude))
                   : magnitude;
  return true;
}

template <class Iterator>
bool cParserBase<Iterator>::parseInteger(Iterator& cur, const Iterator& end,
                                         long long& value) const {
  return parseInt(cur, end, value, false);
}

// Takes exactly digits digits and ignores what follows: with digits 4, "20240131" gives 2024 and
// leaves cur on the '0'. A count of 0 gives 0 without moving. A field of 19 or more digits can
// come out negative, which parseScientificDouble tests for.
template <class Iterator>
bool cParserBase<Iterator>::parseFixedSizeUInt(Iterator& cur, const Iterator& end,
                                               long long& value, unsigned digits) const {
  if (atEnd(cur, end)) return false;
  if (digits == 0) {
    value = 0;
    return true;
  }
  const Iterator saved = cur;
  unsigned long long magnitude = 0;
  for (unsigned i = 0; i < digits; ++i) {
    const char c = *cur;
    if (!isNum(c)) {
      cur = saved;
      return false;
    }
    magnitude = magnitude * 10 + static_cast<unsigned>(c - '0');
    ++cur;
    // The field must be followed by at least one more byte.
    if (atEnd(cur, end)) {
      cur = saved;
      return false;
    }
  }
  value = static_cast<long long>(magnitude);
  return true;
}

template <class Iterator>
bool cParserBase<Iterator>::parseUnsignedHexadecimalInteger(Iterator& cur, const Iterator& end,
                                                            unsigned long long& value) const {
  if (atEnd(cur, end) || !isHexDigit(*cur)) return false;
  unsigned long long result = 0;
  // Eight digits at most keep the result within 32 bits; a ninth is left for the caller.
  for (unsigned i = 0; i < 8 && cur < end && isHexDigit(*cur); ++i) {
    result = result * 16 + hexValue(*cur);
    ++cur;
  }
  value = result;
  return true;
}

template <class Iterator>
bool cParserBase<Iterator>::parseUnsignedHexadecimalInteger(Iterator& cur, const Iterator& end,
                                                            unsigned short& value) const {
  if (atEnd(cur, end) || !isHexDigit(*cur)) return false;
  unsigned result = 0;
  // Two digits at most, so "1F2" gives 31 and leaves cur on the '2'.
  for (unsigned i = 0; i < 2 && cur < end && isHexDigit(*cur); ++i) {
    result = result * 16 + hexValue(*cur);
    ++cur;
  }
  value = static_cast<unsigned short>(result);
  return true;
}

// Reads digits in pairs, the first pair weighing least: "3412" gives 0x34 + 0x12 * 256 = 4660. A
// single digit makes no pair, so it fails and cur goes back.
template <class Iterator>
bool cParserBase<Iterator>::parseUnsignedHexadecimalIntegerBigEndian(
    Iterator& cur, const Iterator& end, unsigned long long& value) const {
  const Iterator saved = cur;
  unsigned long long result = 0;
  // Counts complete pairs; it sets the shift, which is defined only below 64 bits, and tells an
  // empty read from a value of 0.
  unsigned pairs = 0;
  unsigned high = 0;
  bool pending = false;
  while (cur < end && isHexDigit(*cur)) {
    const unsigned digit = hexValue(*cur);
    ++cur;
    if (!pending) {
      high = digit;
      pending = true;
      continue;
    }
    pending = false;
    // From the ninth pair on the weight is 0 in 64 bits.
    if (pairs < 8) result += static_cast<unsigned long long>(high * 16 + digit) << (8 * pairs);
    ++pairs;
  }
  if (pairs == 0) {
    cur = saved;
    return false;
  }
  value = result;
  return true;
}

// Takes exactly digits digits, but unlike parseFixedSizeUInt accepts a field that stops right at
// end. A T narrower than the field keeps the low digits: "12345" into 16 bits gives 0x2345, and
// "FFFF" into a signed 16-bit T gives -1.
template <class Iterator>
template <class T>
bool cParserBase<Iterator>::parseHexUnsignedInteger(Iterator& cur, const Iterator& end,
                                                    T& value, unsigned digits) const {
  if (atEnd(cur, end)) return false;
  const Iterator saved = cur;
  // Unsigned arithmetic wraps; a signed T would overflow.
  std::make_unsigned_t<T> result = 0;
  for (unsigned i = 0; i < digits; ++i) {
    if (atEnd(cur, end) || !isHexDigit(*cur)) {
      cur = saved;
      return false;
    }
    result = static_cast<std::make_unsigned_t<T>>(result * 16u + hexValue(*cur));
    ++cur;
  }
  value = static_cast<T>(result);
  return true;
}

// Takes up to digits digits, but only the end may cut the field short: with digits 4, "12" at the
// end gives 12, while "12 " fails and puts cur back.
template <class Iterator>
template <class T>
bool cParserBase<Iterator>::parseUnsignedInteger(Iterator& cur, const Iterator& end, T& value,
                                                 unsigned digits) const {
  if (atEnd(cur, end) || digits == 0 || !isNum(*cur)) return false;
  const Iterator saved = cur;
  std::make_unsigned_t<T> result = 0;
  for (unsigned i = 0; i < digits && cur < end; ++i) {
    const char c = *cur;
    if (!isNum(c)) {
      cur = saved;
      return false;
    }
    result = static_cast<std::make_unsigned_t<T>>(result * 10u + static_cast<unsigned>(c - '0'));
    ++cur;
  }
  value = static_cast<T>(result);
  return true;
}

}  // namespace ox3

#endif  // OX_BASE_PARSERS_CPARSERBASEINTEGERS_H
