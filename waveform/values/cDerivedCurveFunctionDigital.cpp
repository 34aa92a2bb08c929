/*
 * Reads digital values held as one character per bit and turns them into levels, numbers, edge
 * counts and text. A bit is either a plain letter or a level code, a byte that stands for an
 * undefined letter together with the level the bit had before. classOf and letterOfCode interpret
 * that byte for the other functions. replaceDigitalX creates codes from the previous value,
 * simplifyDigitalValue folds letters and codes into a small alphabet, and the analyzeDigitalValue
 * overloads expect values already in that alphabet. No state is kept between calls.
 */
#include <algorithm>
#include <string_view>

#include "waveform/values/cDerivedCurveFunction.h"

namespace ox3 {

using namespace derivedCurveFunction;

namespace {

enum class levelClass { low, high, highImpedance, undefined };

// A level code is its letter group's base plus one of these.
enum levelInGroup : unsigned { in_group_low = 0, in_group_high_impedance = 1, in_group_high = 2 };

// A letter's position here is also its position in undefinedBase, so both tables must grow
// together and in the same order. Each base owns three consecutive codes, one per levelInGroup
// offset.
constexpr std::string_view undefinedLetters = "?xXaAbBcCnN";
constexpr unsigned char undefinedBase[] = {4, 7, 10, 13, 16, 19, 22, 25, 28, 130, 133};

// Position of an undefined letter in the table, or -1.
int undefinedLetterIndex(unsigned char c) {
  const size_t at = undefinedLetters.find(static_cast<char>(c));
  return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

// Letter of a level code (4..30, 130..135), or 0 for other characters.
char letterOfCode(unsigned char c) {
  // The codes share no value with a printable ASCII character, so a nonzero result is enough to
  // tell a code from a plain letter.
  for (size_t i = 0; i < sizeof(undefinedBase); ++i) {
    if (c >= undefinedBase[i] && c <= undefinedBase[i] + 2) return undefinedLetters[i];
  }
  return 0;
}

// Tries the plain letters first, then the level codes. What is neither, including the undefined
// letters themselves, has no level. The parameter is unsigned because codes from 130 up would be
// negative in a signed char and miss the range checks.
levelClass classOf(unsigned char c) {
  switch (c) {
    case '0': case 'D': case 'L': case 'd': case 'l':
      return levelClass::low;
    case '1': case 'H': case 'U': case 'h': case 'u':
      return levelClass::high;
    case 'F': case 'T': case 'Z': case 'f': case 'z':
      return levelClass::highImpedance;
    default:
      break;
  }
  if (letterOfCode(c) != 0) {
    // Rounds a code down to the base of its group: 12 gives 4 + 8 / 3 * 3 = 10, and the remaining
    // 2 means high.
    unsigned base = c >= 130 ? (c >= 133 ? 133 : 130) : 4 + (c - 4) / 3 * 3;
    switch (c - base) {
      case in_group_low: return levelClass::low;
      case in_group_high_impedance: return levelClass::highImpedance;
      default: return levelClass::high;
    }
  }
  return levelClass::undefined;
}

// These three tests know just the simplified alphabet; a raw letter such as 'H' matches none of
// them.
bool isLow(char c) { return c == '0' || c == level_code_low; }
bool isHigh(char c) { return c == '1' || c == level_code_high; }
bool isHighImpedance(char c) { return c == 'z' || c == level_code_high_impedance; }

// Groups of `bitsPerDigit` bits from the right, exactly, for any width.
std::string bitsToPowerOfTwoText(const std::string& value, unsigned bitsPerDigit) {
  static const char digits[] = "0123456789abcdef";
  // Rounds up so that a partial leftmost group still gets a digit: "11010" in octal has (5 + 2) /
  // 3 = 2 digits and becomes "32".
  const size_t count = (value.size() + bitsPerDigit - 1) / bitsPerDigit;
  std::string text(count, '0');
  for (size_t digit = 0; digit < count; ++digit) {
    unsigned number = 0;
    for (unsigned bit = 0; bit < bitsPerDigit; ++bit) {
      const size_t fromRight = digit * bitsPerDigit + bit;
      if (fromRight >= value.size()) break;
      // Low, high impedance and undefined bits all count as 0.
      if (classOf(static_cast<unsigned char>(value[value.size() - 1 - fromRight])) == levelClass::high) {
        number |= 1u << bit;
      }
    }
    text[count - 1 - digit] = digits[number];
  }
  return text;
}

// Decimal digits of a bit string of any width, by doubling a decimal number.
std::string bitsToDecimalText(const std::string& value) {
  std::string reversed = "0";  // least significant digit first
  for (char c : value) {
    // Each bit doubles the number so far and is added as the first carry: "1010" passes through 1,
    // 2, 5 and 10.
    int carry = classOf(static_cast<unsigned char>(c)) == levelClass::high ? 1 : 0;
    for (char& digit : reversed) {
      // At most 9 * 2 + 1 = 19, so the carry is 0 or 1 and one extra digit after the loop is
      // enough.
      const int d = (digit - '0') * 2 + carry;
      digit = static_cast<char>('0' + d % 10);
      carry = d / 10;
    }
    if (carry) reversed.push_back(static_cast<char>('0' + carry));
  }
  return std::string(reversed.rbegin(), reversed.rend());
}

}  // namespace

char cDerivedCurveFunction::simplifyDigitalValue(char level) {
  const unsigned char c = static_cast<unsigned char>(level);
  const levelClass cls = classOf(c);
  // Codes are tested first because classOf gives them the same class as plain letters, and the
  // result must still show that the level is merely remembered.
  if (letterOfCode(c) != 0) {
    return cls == levelClass::low             ? level_code_low
           : cls == levelClass::highImpedance ? level_code_high_impedance
                                              : level_code_high;
  }
  switch (cls) {
    case levelClass::low: return '0';
    case levelClass::high: return '1';
    case levelClass::highImpedance: return 'z';
    default: return 'x';
  }
}

void cDerivedCurveFunction::simplifyDigitalValue(std::string& value) {
  for (char& c : value) c = simplifyDigitalValue(c);
}

// Stricter than classOf: high impedance letters and level codes count as undefined here, although
// they have a class.
bool cDerivedCurveFunction::checkDigitalvalueMeansUndef(unsigned char level) const {
  switch (level) {
    case '0': case '1': case 'D': case 'H': case 'L': case 'U': case 'd': case 'h': case 'l': case 'u':
      return false;
    default:
      return true;
  }
}

unsigned long long cDerivedCurveFunction::convertDigitalValueToInteger(const std::string& value) {
  unsigned long long number = 0;
  for (char c : value) {
    number = (number << 1) | (classOf(static_cast<unsigned char>(c)) == levelClass::high ? 1u : 0u);
  }
  return number;
}

bool cDerivedCurveFunction::replaceDigitalX(std::string& value, const std::string& previous) const {
  bool found = false;
  // Bits can be matched by position only if both values have the same width; otherwise each
  // undefined letter gets the low code of its group.
  const bool sameLength = value.size() == previous.size();
  for (size_t i = 0; i < value.size(); ++i) {
    const int letter = undefinedLetterIndex(static_cast<unsigned char>(value[i]));
    if (letter < 0) continue;
    found = true;
    const unsigned base = undefinedBase[letter];
    if (!sameLength) {
      value[i] = static_cast<char>(base);
      continue;
    }
    // The previous value may hold codes itself, so a remembered level survives a run of undefined
    // samples: 'x' after a high code becomes a high code again.
    switch (classOf(static_cast<unsigned char>(previous[i]))) {
      case levelClass::low: value[i] = static_cast<char>(base); break;
      case levelClass::highImpedance: value[i] = static_cast<char>(base + 1); break;
      case levelClass::high: value[i] = static_cast<char>(base + 2); break;
      // With no known earlier level the letter stays as it is, but the return value still reports
      // it.
      default: break;
    }
  }
  return found;
}

void cDerivedCurveFunction::computeDigitalValueLevels(std::string& value, const std::string& reference) const {
  for (size_t i = 0; i < value.size(); ++i) {
    const char simple = simplifyDigitalValue(value[i]);
    // The reference character is copied as it stands, without being simplified.
    value[i] = simple == 'x' ? reference[i] : simple;
  }
}

void cDerivedCurveFunction::analyzeDigitalValue(const std::string& value, unsigned& highLevel,
                                                unsigned& highImpedance, unsigned& lowLevel) const {
  highLevel = highImpedance = lowLevel = 0;
  bool anyHighCode = false, anyHigh = false, anyLowCode = false, anyLow = false;
  for (char c : value) {
    anyHighCode |= c == level_code_high;
    anyHigh |= c == '1';
    anyLowCode |= c == level_code_low;
    anyLow |= c == '0';
    if (isHighImpedance(c)) highImpedance = 1;
  }
  // One code outranks any number of defined bits: a value with both '1' and level_code_high gives
  // 1, not 2.
  highLevel = anyHighCode ? 1 : (anyHigh ? 2 : 0);
  lowLevel = anyLowCode ? 1 : (anyLow ? 2 : 0);
}

void cDerivedCurveFunction::analyzeDigitalValue(const std::string& newValue, const std::string& oldValue,
                                                unsigned& highLevel, unsigned& highImpedance, unsigned& lowLevel,
                                                unsigned& risingBits, unsigned& leftLow, unsigned& leftHigh,
                                                unsigned& fallingBits) const {
  // The level outputs describe the old value, the state before the edges.
  analyzeDigitalValue(oldValue, highLevel, highImpedance, lowLevel);
  risingBits = leftLow = leftHigh = fallingBits = 0;
  // The first bit sets 2, so three rising bits leave 4 and the value 1 does not occur.
  auto count = [](unsigned& counter) { counter = counter == 0 ? 2 : counter + 1; };
  for (size_t i = 0; i < oldValue.size(); ++i) {
    const char o = oldValue[i];
    const char n = newValue[i];
    if (isLow(o)) {
      if (isHigh(n)) {
        count(risingBits);
        leftLow = 2;
      } else if (isHighImpedance(n) && leftLow == 0) {
        // Set only from 0, so that a later bit going to high impedance cannot lower the 2 left by
        // a full change from low to high.
        leftLow = 1;
      }
    } else if (isHigh(o)) {
      if (isLow(n)) {
        count(fallingBits);
        leftHigh = 2;
      } else if (isHighImpedance(n) && leftHigh == 0) {
        leftHigh = 1;
      }
    } else if (isHighImpedance(o)) {
      // Leaving high impedance counts as an edge but does not touch leftLow or leftHigh, since the
      // bit was on neither line.
      if (isLow(n)) count(fallingBits);
      if (isHigh(n)) count(risingBits);
    }
  }
}

double cDerivedCurveFunction::convertDigitalValueToDouble(char level, const char* records, unsigned recordSize,
                                                          unsigned count) const {
  auto levelOf = [](levelClass cls) { return cls == levelClass::high ? 1.0 : (cls == levelClass::highImpedance ? 0.5 : 0.0); };
  const levelClass cls = classOf(static_cast<unsigned char>(level));
  // A level code carries its own level, so the records are searched just for characters without
  // one.
  if (cls != levelClass::undefined) return levelOf(cls);
  if (records == nullptr) return 0.0;
  // With a count of 3 this visits 2, 1 and 0. Testing before the decrement lets the unsigned index
  // stop at zero, and a count of 0 skips the loop.
  for (unsigned i = count; i-- > 0;) {
    // The cast widens the product, which could overflow 32 bits in a large buffer. Each record
    // must be at least 9 bytes long.
    const char c = records[static_cast<size_t>(i) * recordSize + 8];
    if (c == 'x') continue;
    return levelOf(classOf(static_cast<unsigned char>(c)));
  }
  return 0.0;
}

void cDerivedCurveFunction::convertDigitalVectorToString(std::string& value, digital_data_type format) {
  int f = static_cast<int>(format);
  // A single bit or an empty value is shown as plain binary whatever format was asked for, and
  // therefore without a base suffix.
  if (value.size() <= 1) f = digital_binary;
  if (f < 0 || f > 10) return;
  switch (f) {
    case digital_hexadecimal:
    case digital_hexadecimal_with_base:
      value = bitsToPowerOfTwoText(value, 4) + (f == digital_hexadecimal_with_base ? " hex" : "");
      return;
    case digital_octal:
    case digital_octal_with_base:
      value = bitsToPowerOfTwoText(value, 3) + (f == digital_octal_with_base ? " oct" : "");
      return;
    case digital_decimal:
    case digital_decimal_with_base:
      // Up to 64 bits fit the integer exactly; wider values take the slower digit by digit path.
      value = (value.size() <= 64 ? std::to_string(convertDigitalValueToInteger(value)) : bitsToDecimalText(value)) +
              (f == digital_decimal_with_base ? " dec" : "");
      return;
    default:
      for (char& c : value) {
        // Codes are unprintable, so the text gets their letters back. Binary text thus keeps
        // undefined bits visible, where the numeric formats turn them into digits.
        const char letter = letterOfCode(static_cast<unsigned char>(c));
        if (letter != 0) c = letter;
      }
      if (f == digital_binary_with_base) value += " bin";
      return;
  }
}

bool cDerivedCurveFunction::convertDigitalVectorToString(const unsigned char* levels, unsigned int count,
                                                         std::string& text, bool& undefined,
                                                         digital_data_type format) const {
  // The length is forced to 0 for a null pointer, so it is treated as an empty value and never
  // read.
  text.assign(reinterpret_cast<const char*>(levels), levels == nullptr ? 0 : count);
  convertDigitalVectorToString(text, format);
  for (char c : text) {
    if (checkDigitalvalueMeansUndef(static_cast<unsigned char>(c))) {
      undefined = true;
      break;
    }
  }
  return true;
}

}  // namespace ox3
