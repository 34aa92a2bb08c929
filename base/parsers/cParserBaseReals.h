#ifndef OX_BASE_PARSERS_CPARSERBASEREALS_H
#define OX_BASE_PARSERS_CPARSERBASEREALS_H

// Real and complex number lexing of cParserBase; included by cParserBase.h
// only. The mantissa is accumulated in extended precision; each fraction
// digit adds weight * digit with the weight multiplied by 0.1 per digit;
// the exponent scales by pow(10, exponent). Results follow this arithmetic
// and need not be the correctly rounded double of the text.

#include <cmath>
#include <cstdint>
#include <limits>

namespace ox3 {

namespace parserBaseReals {

inline double scaled(long double signedMantissa, long long exponent) {
  // Zero times an overflowing power would be NaN.
  if (signedMantissa == 0) return static_cast<double>(signedMantissa);
  return static_cast<double>(signedMantissa *
                             std::pow(10.0, static_cast<double>(static_cast<int32_t>(exponent))));
}

}  // namespace parserBaseReals

template <class Iterator>
bool cParserBase<Iterator>::parseDoubleNoUnits(Iterator& cur, const Iterator& end, double& value,
                                               bool blanksAfterSign, bool commaIsPoint,
                                               bool& commaUsed) const {
  commaUsed = false;
  if (atEnd(cur, end)) return false;
  const Iterator saved = cur;
  bool negative = false;
  if (!takeSign(cur, end, blanksAfterSign, negative)) {
    cur = saved;
    return false;
  }
  long double mantissa = 0;
  auto result = [&]() { return static_cast<double>(negative ? -mantissa : mantissa); };

  bool integerDigits = false;
  char c = *cur;
  for (; isNum(c); c = *cur) {
    mantissa = mantissa * 10 + (c - '0');
    integerDigits = true;
    ++cur;
    if (atEnd(cur, end)) {
      value = result();
      return true;
    }
  }
  if (c == '.' || (commaIsPoint && c == ',')) {
    if (c == ',') commaUsed = true;
    ++cur;
    if (atEnd(cur, end)) {
      if (!integerDigits) {
        cur = saved;
        return false;
      }
      value = result();
      return true;
    }
    bool fractionDigits = false;
    double weight = 1.0;
    for (c = *cur; isNum(c); c = *cur) {
      weight *= 0.1;
      mantissa += weight * (c - '0');
      fractionDigits = true;
      ++cur;
      if (atEnd(cur, end)) {
        value = result();
        return true;
      }
    }
    if (!integerDigits && !fractionDigits) {
      cur = saved;
      return false;
    }
  } else if (!integerDigits) {
    cur = saved;
    return false;
  }
  if (c == 'e' || c == 'E') {
    const Iterator atE = cur;
    ++cur;
    if (atEnd(cur, end)) {
      value = result();
      return true;
    }
    long long exponent = 0;
    if (parseInteger(cur, end, exponent)) {
      value = parserBaseReals::scaled(negative ? -mantissa : mantissa, exponent);
      return true;
    }
    // A failed exponent ends the number before the 'e'.
    cur = atE;
  }
  value = result();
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
  char c = *cur;
  bool negative = false;
  if (c == '-' || c == '+') {
    negative = c == '-';
    ++cur;
    c = *cur;
  }
  long double mantissa = 0;
  bool digits = false;
  for (; isNum(c); c = *cur) {
    mantissa = mantissa * 10 + (c - '0');
    digits = true;
    ++cur;
  }
  if (c == '.') {
    ++cur;
    double weight = 1.0;
    for (c = *cur; isNum(c); c = *cur) {
      weight *= 0.1;
      mantissa += weight * (c - '0');
      digits = true;
      ++cur;
    }
  }
  if (negative) mantissa = -mantissa;
  double result = static_cast<double>(mantissa);
  if (c == 'e' || c == 'E') {
    ++cur;
    long long exponent = 0;
    if (cur < end && parseInteger(cur, end, exponent))
      result = parserBaseReals::scaled(mantissa, exponent);
  }
  value = result;
  return digits;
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
  long double mantissa = 0;
  char c = *cur;
  for (; isNum(c); c = *cur) {
    mantissa = mantissa * 10 + (c - '0');
    ++cur;
    if (atEnd(cur, end)) return false;
  }
  if (c == '.' || (commaIsPoint && c == ',')) {
    if (c == ',') commaUsed = true;
    ++cur;
    if (atEnd(cur, end)) return false;
    double weight = 1.0;
    for (c = *cur; isNum(c); c = *cur) {
      weight *= 0.1;
      mantissa += weight * (c - '0');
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
  value = parserBaseReals::scaled(negative ? -mantissa : mantissa,
                                  negativeExponent ? -exponent : exponent);
  return true;
}

template <class Iterator>
bool cParserBase<Iterator>::parseDoubleWithUnits(Iterator& cur, const Iterator& end,
                                                 double& value, bool blanksAfterSign,
                                                 bool commaIsPoint, bool& commaUsed,
                                                 bool atto) const {
  double number = 0;
  if (!parseDoubleNoUnits(cur, end, number, blanksAfterSign, commaIsPoint, commaUsed))
    return false;
  value = number;
  if (atEnd(cur, end) || *cur == ' ' || *cur == '\n') return true;

  // Prefix; the bytes after it are read without end tests (guards match nothing).
  const char prefix = *cur;
  auto isE = [](char x) { return x == 'e' || x == 'E'; };
  auto isG = [](char x) { return x == 'g' || x == 'G'; };
  double factor = 0;
  switch (prefix) {
    case 'T': case 't': factor = 1e12; break;
    case 'G': case 'g': factor = 1e9; break;
    case 'M': case 'm': {
      Iterator look = cur;
      ++look;
      if (isE(*look)) {
        ++look;
        if (isG(*look)) {
          ++look;
          value *= 1e6;
          cur = look;
          break;
        }
      }
      factor = prefix == 'M' ? 1e6 : 1e-3;
      break;
    }
    case 'K': case 'k': factor = 1e3; break;
    case 'U': case 'u': factor = 1e-6; break;
    case 'N': case 'n': factor = 1e-9; break;
    case 'P': case 'p': factor = 1e-12; break;
    case 'F': case 'f': factor = 1e-15; break;
    case 'A': case 'a': factor = atto ? 1e-18 : 0; break;
    case '%': factor = 0.01; break;
    default: break;
  }
  if (factor != 0) {
    value *= factor;
    ++cur;
  }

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
  values.clear();
  double value = 0;
  while (parseDoubleNoUnits(cur, end, value, blanksAfterSign)) {
    skipWhiteSpace(cur, end);
    values.push_back(value);
  }
  return !values.empty();
}

template <class Iterator>
bool cParserBase<Iterator>::parseVectorOfComplexNoUnits(Iterator& cur, const Iterator& end,
                                                        std::vector<double_complex>& values,
                                                        bool blanksAfterSign) const {
  values.clear();
  double_complex value;
  while (parseComplex(cur, end, value, blanksAfterSign)) {
    skipWhiteSpace(cur, end);
    values.push_back(value);
  }
  return !values.empty();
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
