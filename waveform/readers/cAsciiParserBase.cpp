/*
 * Reads the tokens of text waveform files and appends parsed values to a curve. The skip methods
 * move the position over white space, comments and continuation lines; the parse methods build on
 * them and mostly leave the position on the next token. parseOneOrSeveralValues is the centre: it
 * chooses the syntax by storage kind, hands structures and string vectors to their own methods,
 * and parseStructure calls it back for every member. Lookahead runs on a copy of the iterator,
 * which is assigned back only once the match is certain.
 */
#include "waveform/readers/cAsciiParserBase.h"

#include "base/parsers/cParserBaseFileIteratorHandler.h"
#include "waveform/model/cCurvePlotVariable.h"

namespace ox3 {

using namespace curvePlotProperties;

template <class I>
bool cAsciiParserBase<I>::skipComment(I& it, const I& end) const {
  if (!(it < end) || *it != '/') return false;
  I p = it;
  ++p;
  if (!(p < end) || *p != '*') return false;
  ++p;
  char previous = 0;
  while (p < end) {
    const char c = *p;
    ++p;
    if (previous == '*' && c == '/') {
      it = p;
      return true;
    }
    previous = c;
  }
  return false;
}

template <class I>
void cAsciiParserBase<I>::skipCommentAndNewLine(I& it, const I& end) const {
  // Every pass either advances or returns, so the loop ends. A '/' that opens no complete comment
  // stops it and is left for the caller.
  while (it < end) {
    const char c = *it;
    if (isBlank(c) || isBreak(c))
      ++it;
    else if (!skipComment(it, end))
      return;
  }
}

template <class I>
void cAsciiParserBase<I>::skipCommentAndWhiteSpace(I& it, const I& end) const {
  // Only breaks outside comments stop the loop. A block comment may span lines, so the position
  // can still end on a later line.
  while (it < end) {
    if (isBlank(*it))
      ++it;
    else if (!skipComment(it, end))
      return;
  }
}

template <class I>
bool cAsciiParserBase<I>::skipSpiceCommentLines(I& it, const I& end) const {
  bool skipped = false;
  // The position is expected at the start of a line, since the marker must be its first character.
  // Line breaks are consumed even when no comment follows: "\nR1" ends on R1 with false,
  // "*a\n*b\nR1" ends on R1 with true.
  while (it < end) {
    while (it < end && isBreak(*it)) ++it;
    if (!(it < end)) break;
    const char c = *it;
    if (c != '*' && c != '!' && c != ';') break;
    while (it < end && !isBreak(*it)) ++it;
    skipped = true;
  }
  return skipped;
}

template <class I>
bool cAsciiParserBase<I>::skipSpiceWhiteSpace(I& it, const I& end) const {
  bool skipped = false;
  while (it < end) {
    const char c = *it;
    if (isBlank(c)) {
      ++it;
      skipped = true;
    } else if (isBreak(c)) {
      // Looks beyond the break on a copy, because a break without '+' ends the statement and must
      // stay visible to the caller. "  \n+ 5" stops at the 5, while "  \n5" stops at the break.
      // Empty lines before the '+' belong to the same run of breaks, but a blank in front of it
      // prevents the match.
      I p = it;
      while (p < end && isBreak(*p)) ++p;
      if (!(p < end) || *p != '+') break;
      ++p;
      it = p;
      skipped = true;
    } else {
      break;
    }
  }
  return skipped;
}

template <class I>
bool cAsciiParserBase<I>::skipSpiceWhiteSpaceAndComments(I& it, const I& end) const {
  bool skipped = false;
  while (it < end) {
    const char c = *it;
    if (isBlank(c)) {
      ++it;
      skipped = true;
      continue;
    }
    // The comment text is consumed for good, up to its line break. Without a continuation the
    // position has therefore moved although the result may be false, so callers cannot read false
    // as "nothing consumed".
    if (c == '!') {
      while (it < end && !isBreak(*it)) ++it;
      I p = it;
      while (p < end && isBreak(*p)) ++p;
      if (p < end && *p == '+') {
        ++p;
        it = p;
        skipped = true;
        continue;
      }
      break;
    }
    if (!isBreak(c)) break;
    I p = it;
    while (p < end && isBreak(*p)) ++p;
    if (p < end && *p == '+') {
      ++p;
      it = p;
      skipped = true;
      continue;
    }
    if (!(p < end) || *p != '*') break;
    // One '*' comment line is looked past for a continuation after it.
    while (p < end && !isBreak(*p)) ++p;
    // Remembers the break that ends the '*' line, in case no continuation follows it. "\n*note\n+
    // 5" goes on to the 5, while "\n*note\nR1" stops at the break in front of R1.
    const I lineEnd = p;
    while (p < end && isBreak(*p)) ++p;
    if (p < end && *p == '+') {
      ++p;
      it = p;
      skipped = true;
      continue;
    }
    it = lineEnd;
    break;
  }
  return skipped;
}

template <class I>
void cAsciiParserBase<I>::skipCurrentSpiceLine(I& it, const I& end) const {
  while (skipSpiceWhiteSpace(it, end))
    while (it < end && !isBreak(*it)) ++it;
  while (it < end && isBreak(*it)) ++it;
}

template <class I>
bool cAsciiParserBase<I>::parseOpenParentheses(I& it, const I& end) const {
  if (!(it < end) || *it != '(') return false;
  ++it;
  skipCommentAndNewLine(it, end);
  return true;
}

template <class I>
bool cAsciiParserBase<I>::parseCloseParentheses(I& it, const I& end) const {
  if (!(it < end) || *it != ')') return false;
  ++it;
  skipCommentAndNewLine(it, end);
  return true;
}

template <class I>
bool cAsciiParserBase<I>::parseNumber(I& it, const I& end, double& value) const {
  // The second parser gets its turn only when the plain number parser refuses the text, so
  // infinities and NaN are accepted wherever a number is.
  return this->parseDoubleNoUnits(it, end, value, false) || this->parseDoubleInfNan(it, end, value);
}

template <class I>
bool cAsciiParserBase<I>::parseTwoValues(I& it, const I& end, double& a, double& b) const {
  // Blanks, line breaks and block comments may stand around both numbers: "(1.5 -2)" gives a = 1.5
  // and b = -2. a is already overwritten when b fails, so the outputs count only after true.
  const I saved = it;
  if (!(it < end) || *it != '(') return false;
  ++it;
  skipCommentAndNewLine(it, end);
  if (!(it < end)) {
    it = saved;
    return false;
  }
  if (!parseNumber(it, end, a)) return false;
  skipCommentAndNewLine(it, end);
  if (!parseNumber(it, end, b)) return false;
  skipCommentAndNewLine(it, end);
  if (!(it < end) || *it != ')') {
    it = saved;
    return false;
  }
  ++it;
  skipCommentAndNewLine(it, end);
  return true;
}

template <class I>
bool cAsciiParserBase<I>::parseStringSize(I& it, const I& end, int64_t& size) const {
  if (!(it < end)) return false;
  if (*it == '*') {
    ++it;
    size = -1;
    return true;
  }
  if (*it < '0' || *it > '9') return false;
  // No sign is accepted. Accumulating unsigned keeps the arithmetic defined for long digit runs;
  // "128" builds up as 1, 12, 128.
  uint64_t value = 0;
  while (it < end && *it >= '0' && *it <= '9') {
    value = value * 10 + static_cast<uint64_t>(*it - '0');
    ++it;
  }
  size = static_cast<int64_t>(value);
  return true;
}

template <class I>
bool cAsciiParserBase<I>::parseArraySize(I& it, const I& end, std::vector<int32_t>& sizes) const {
  if (!(it < end) || *it != '(') return false;
  const I saved = it;
  ++it;
  if (!(it < end)) {
    it = saved;
    return false;
  }
  while (it < end && isBlank(*it)) ++it;
  int64_t size = 0;
  // Reads until something is neither a digit nor '*', so "(* 4)" appends -1 and 4, and "()"
  // succeeds with nothing added. The vector is not cleared first: a caller that wants only these
  // sizes passes an empty one.
  while (parseStringSize(it, end, size)) {
    sizes.push_back(static_cast<int32_t>(size));
    skipCommentAndNewLine(it, end);
  }
  if (!(it < end) || *it != ')') return false;
  ++it;
  return true;
}

template <class I>
bool cAsciiParserBase<I>::parseOneValue(I& it, const I& end, cCurvePlotVariable& curve) const {
  const data_type kind = curve.getDataType();
  // Lets through just the plain string, character and integer to complex kinds. None of them uses
  // x, so 0 is passed on.
  if (kind != data_string && (kind < data_char || kind > uint_64)) return false;
  return parseOneOrSeveralValues(it, end, curve, kind, 0);
}

template <class I>
bool cAsciiParserBase<I>::parseStructure(I& it, const I& end, cCurvePlotVariable& curve, uint64_t x) const {
  if (!parseOpenParentheses(it, end)) return false;
  // The number of records present must be taken before members are appended, as they change
  // usedBytes. If recordCount is 0 it is derived: 48 used bytes with an elementSize of 16 give 3,
  // and recordCount becomes 4 below.
  const unsigned n = curve.recordCount != 0 ? curve.recordCount
                     : curve.elementSize == 0 ? 0u
                                              : static_cast<unsigned>(curve.usedBytes / curve.elementSize);
  const unsigned elementSize = curve.elementSize;
  // Members are appended with elementSize at zero. The saved value has to be put back on both ways
  // out of the loop, the failing one included.
  curve.elementSize = 0;
  if (curve.type != nullptr) {
    for (const cCurvePlotDataType* member : curve.type->subTypes) {
      if (member == nullptr || !parseOneOrSeveralValues(it, end, curve, member->kind, x)) {
        curve.elementSize = elementSize;
        return false;
      }
    }
  }
  curve.elementSize = elementSize;
  curve.recordCount = n + 1;
  return parseCloseParentheses(it, end);
}

template <class I>
bool cAsciiParserBase<I>::parseStringVector(I& it, const I& end, cCurvePlotVariable& curve) const {
  const I saved = it;
  if (!parseOpenParentheses(it, end)) return false;
  // Strings are collected locally first, so a missing ")" leaves the curve untouched and the
  // position restored. "()" appends an empty vector.
  std::vector<std::string> strings;
  std::string text;
  while (it < end && this->parseQuotedString(it, end, text)) {
    strings.push_back(text);
    skipCommentAndNewLine(it, end);
  }
  if (!parseCloseParentheses(it, end)) {
    it = saved;
    return false;
  }
  curve.pushBackStringVector(strings);
  return true;
}

template <class I>
bool cAsciiParserBase<I>::parseOneOrSeveralValues(I& it, const I& end, cCurvePlotVariable& curve, data_type kind,
                                                  uint64_t x) const {
  // The range test relies on the structure kinds being numbered consecutively.
  if (kind >= struct_scalar && kind <= struct_vector_float_complex) return parseStructure(it, end, curve, x);
  if (kind == string_vector) return parseStringVector(it, end, curve);
  long long integer = 0;
  double a = 0.0, b = 0.0;
  std::string text;
  switch (kind) {
    case data_string: case scalar_string:
      if (!(it < end) || !this->parseQuotedString(it, end, text)) return false;
      curve.pushBackStringValue(text);
      break;
    case data_char:
    case int_8:
    case integer_1_byte:
    case uint_8:
    case int_16:
    case uint_16:
    case int_32:
    case uint_32:
    case int_64:
    case integer_8_byte:
    case uint_64:
      if (!this->parseInt(it, end, integer, false)) return false;
      // The cast decides the width in which the value is stored. Bits that do not fit are dropped:
      // 300 read as uint_8 is stored as 44.
      switch (kind) {
        case data_char: curve.pushBackValue(static_cast<char>(integer)); break;
        case int_8:
        case integer_1_byte: curve.pushBackValue(static_cast<int8_t>(integer)); break;
        case uint_8: curve.pushBackValue(static_cast<uint8_t>(integer)); break;
        case int_16: curve.pushBackValue(static_cast<int16_t>(integer)); break;
        case uint_16: curve.pushBackValue(static_cast<uint16_t>(integer)); break;
        case int_32: curve.pushBackValue(static_cast<int32_t>(integer)); break;
        case uint_32: curve.pushBackValue(static_cast<uint32_t>(integer)); break;
        case uint_64: curve.pushBackValue(static_cast<uint64_t>(integer)); break;
        default: curve.pushBackValue(static_cast<int64_t>(integer)); break;
      }
      break;
    case data_float:
    case scalar_float:
      if (!parseNumber(it, end, a)) return false;
      curve.pushBackValue(static_cast<float>(a));
      break;
    case data_double:
    case scalar_double:
      if (!parseNumber(it, end, a)) return false;
      curve.pushBackValue(a);
      break;
    case data_float_complex:
    case scalar_float_complex:
      if (!parseTwoValues(it, end, a, b)) return false;
      curve.pushBackValue(float_complex{static_cast<float>(a), static_cast<float>(b)});
      break;
    case data_double_complex:
    case scalar_double_complex:
      if (!parseTwoValues(it, end, a, b)) return false;
      curve.pushBackValue(double_complex{a, b});
      break;
    case sparse_float:
      if (!parseNumber(it, end, a)) return false;
      // Only y comes from the text; x is supplied by the caller. This kind stores it in 32 bits,
      // the double kind below in 64.
      curve.pushBackValuePair(static_cast<uint32_t>(x), static_cast<float>(a));
      break;
    case sparse_double:
      if (!parseNumber(it, end, a)) return false;
      curve.pushBackValuePair(x, a);
      break;
    default:
      return false;
  }
  // Leaves the position on the next token, so members of a structure can be read back to back
  // without skipping in between.
  skipCommentAndNewLine(it, end);
  return true;
}

template <class I>
bool cAsciiParserBase<I>::parseOneOrSeveralValues(I& it, const I& end, cCurvePlotVariable& curve,
                                                  uint64_t x) const {
  return parseOneOrSeveralValues(it, end, curve, curve.getDataType(), x);
}

// The template bodies live in this source file and the header declares both instantiations extern.
// Another iterator type needs a line in both places, or its users will not link.
template class cAsciiParserBase<cParserBaseMappedIterator>;
template class cAsciiParserBase<cParserBaseFileIterator>;

}  // namespace ox3
