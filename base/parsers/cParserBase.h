#ifndef OX_BASE_PARSERS_CPARSERBASE_H
#define OX_BASE_PARSERS_CPARSERBASE_H

#include <string>
#include <vector>

#include "base/cOxLogger.h"
#include "base/text/cOxString.h"
#include "base/parsers/cParserBaseFileIterator.h"
#include "base/parsers/cParserBaseMappedIterator.h"
#include "base/parsers/cParserBaseStringIteratorHandler.h"
#include "base/parsers/oxComplex.h"

namespace ox3 {

// Stateless lexer operations over a pair of iterators. Every operation takes
// the current iterator by reference and the end iterator, then its outputs.
// On success the current iterator stands after what was consumed; on
// failure it is back where it was (unless the operation says otherwise).
// "At the end" means the current iterator is not before the end iterator.
// Some operations read the byte at the end position or one past it: every
// source provides guard bytes there (a line feed or NUL), which end any
// token. The logger base is there for derived readers only.
template <class Iterator>
class cParserBase : public cOxLogger {
 public:
  cParserBase() = default;

  // ---- character classes ----
  static constexpr bool isAlpha(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
  static constexpr bool isNum(char c) { return c >= '0' && c <= '9'; }
  static constexpr bool isAsciiCharacter(char c) {
    return c == '\t' || c == '\n' || c == '\r' || (c >= 32 && c <= 126);
  }
  static constexpr bool isNewLine(char c) { return c == '\n' || c == '\r'; }
  static constexpr bool checkIsNewLine(const char& c) { return c == '\n' || c == '\r'; }
  static constexpr bool checkIsNewLine(const wchar_t& c) { return c == L'\n' || c == L'\r'; }
  static constexpr bool checkIsWhiteSpace(const wchar_t& c) { return c == L' ' || c == L'\t'; }
  static constexpr void toLower(char& c) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + ('a' - 'A'));
  }

  // ---- skipping ----
  void skipWhiteSpace(Iterator& cur, const Iterator& end) const;
  // A blank stops it: a line of blanks only is not skipped.
  void skipNewLine(Iterator& cur, const Iterator& end) const;
  void skipNewLineAndWhiteSpace(Iterator& cur, const Iterator& end) const;
  // No end test: stops at the guard behind the end, possibly one past it.
  void skipNewLineAndWhiteSpace(Iterator& cur) const;
  unsigned skipAndCountWhiteSpace(Iterator& cur, const Iterator& end) const;
  // White space that continues over a backslash at a line end.
  void skipContinuedWhiteSpace(Iterator& cur, const Iterator& end) const;
  // Stands on the first new-line character at or after cur, or at the end.
  void skipCurrentLine(Iterator& cur, const Iterator& end) const;
  // As skipCurrentLine, going on over line ends after a backslash; true when
  // a byte that is not a new-line character was passed.
  bool skipCurrentContinuedLine(Iterator& cur, const Iterator& end) const;
  // One byte forward unconditionally, then as skipCurrentLine.
  void skipLine(Iterator& cur, const Iterator& end) const;
  bool skipContinuedLine(Iterator& cur, const Iterator& end) const;
  // Past the first byte equal to c; false (at the end, not restored) without one.
  bool skipUntil(Iterator& cur, const Iterator& end, char c) const;

  // ---- matching ----
  bool checkMatchesCase(Iterator& cur, const Iterator& end, const std::string& word) const;
  // Input A-Z lowered before comparing: the word must be lower case. A word
  // that ends on the last byte before the end does not match.
  bool checkMatches(Iterator& cur, const Iterator& end, const std::string& word) const;
  // Each word followed by skipped white space.
  bool checkMatchesCase(Iterator& cur, const Iterator& end,
                        const std::vector<std::string>& words) const;
  bool checkMatches(Iterator& cur, const Iterator& end,
                    const std::vector<std::string>& words) const;
  // Whether the rest of the line holds the word; never moves.
  bool checkLineContains(Iterator& cur, const Iterator& end, const std::string& word) const;

  // ---- lines ----
  std::string getLine(Iterator& cur, const Iterator& end) const;
  // Skips white space; stops on white space, a new line or '('.
  std::string getFirstString(Iterator& cur, const Iterator& end) const;

  // ---- text tokens ----
  bool parseLine(Iterator& cur, const Iterator& end, std::string& text) const;
  // Each byte becomes one wide character, unsigned.
  bool parseLine(Iterator& cur, const Iterator& end, std::wstring& text) const;
  // Printable bytes and tabs up to the stop character.
  bool parseLineUntil(Iterator& cur, const Iterator& end, std::string& text, char stop) const;
  // Up to the marker, which is consumed; the first byte is always text.
  bool parseLineUntil(Iterator& cur, const Iterator& end, std::string& text,
                      const std::string& marker) const;
  bool parseAnyString(Iterator& cur, const Iterator& end, std::string& text) const;
  bool parseAnyStringToLower(Iterator& cur, const Iterator& end, std::string& text) const;
  bool parseAlphaString(Iterator& cur, const Iterator& end, std::string& text) const;
  bool parseAlphaStringToLower(Iterator& cur, const Iterator& end, std::string& text) const;
  bool parseAnyStringUntilEquals(Iterator& cur, const Iterator& end, std::string& text) const;
  // Bytes 33-126 up to the stop character, which must be reached.
  bool parseStringUntil(Iterator& cur, const Iterator& end, std::string& text, char stop) const;
  bool parseNameWithWildcards(Iterator& cur, const Iterator& end, std::string& text) const;
  // Exactly n bytes of any kind; on failure the text keeps what was read.
  bool parseString(Iterator& cur, const Iterator& end, std::string& text, unsigned n) const;
  // The same, with the text cleared on failure.
  bool parseStringOfFixedSize(Iterator& cur, const Iterator& end, unsigned n,
                              std::string& text) const;
  // A double-quoted string on one line, or a word.
  bool parseString(Iterator& cur, const Iterator& end, std::string& text) const;
  bool parseStringUntilEquals(Iterator& cur, const Iterator& end, std::string& text) const;
  bool parseQuotedString(Iterator& cur, const Iterator& end, std::string& text) const;
  // May span lines; a backslash makes the next byte literal.
  bool parseQuotedStringIncludingNewline(Iterator& cur, const Iterator& end,
                                         std::string& text) const;
  // The closing quote must be followed by white space or a new line.
  bool parseQuotedStringFollowedBySpaceOrNewLine(Iterator& cur, const Iterator& end,
                                                 std::string& text) const;
  bool parseStringInSingleQuotes(Iterator& cur, const Iterator& end, std::string& text) const;
  // A word in which double-quoted parts may hold white space.
  bool parseStringWithQuotes(Iterator& cur, const Iterator& end, std::string& text) const;
  // One UTF-8 sequence as plain ASCII text ("?" when there is none).
  bool convertUTF8Character(Iterator& cur, const Iterator& end, std::string& text) const;
  static bool convertExtendedAsciiCharacter(unsigned char c, std::string& text);

  // ---- integers (wrapping, never failing on overflow) ----
  bool parseUInt(Iterator& cur, const Iterator& end, long long& value) const;
  bool parseUnsignedInteger(Iterator& cur, const Iterator& end, long long& value) const;
  bool parseInt(Iterator& cur, const Iterator& end, long long& value, bool blanksAfterSign) const;
  bool parseInteger(Iterator& cur, const Iterator& end, long long& value) const;
  // Exactly that many digits, and at least one byte must follow them.
  bool parseFixedSizeUInt(Iterator& cur, const Iterator& end, long long& value,
                          unsigned digits) const;
  // 1 to 8 digits.
  bool parseUnsignedHexadecimalInteger(Iterator& cur, const Iterator& end,
                                       unsigned long long& value) const;
  // 1 or 2 digits.
  bool parseUnsignedHexadecimalInteger(Iterator& cur, const Iterator& end,
                                       unsigned short& value) const;
  // Byte pairs, the first pair least significant.
  bool parseUnsignedHexadecimalIntegerBigEndian(Iterator& cur, const Iterator& end,
                                                unsigned long long& value) const;
  // Exactly that many hexadecimal digits.
  template <class T>
  bool parseHexUnsignedInteger(Iterator& cur, const Iterator& end, T& value,
                               unsigned digits) const;
  // Up to that many decimal digits; only the end may cut them short.
  template <class T>
  bool parseUnsignedInteger(Iterator& cur, const Iterator& end, T& value,
                            unsigned digits) const;

  // ---- reals ----
  // Every form gives the double nearest to the text read, ties to even, as
  // strtod does; an engineering prefix counts as part of the exponent.
  bool parseDoubleNoUnits(Iterator& cur, const Iterator& end, double& value,
                          bool blanksAfterSign, bool commaIsPoint, bool& commaUsed) const;
  bool parseDoubleNoUnits(Iterator& cur, const Iterator& end, double& value,
                          bool blanksAfterSign) const;
  // Bulk values: no end tests inside the number, nothing restored, the
  // value always written.
  bool parseDoubleNoUnitsFast(Iterator& cur, const Iterator& end, double& value) const;
  // Mantissa, 'E', a required exponent sign and exactly that many digits;
  // something must follow. Nothing restored.
  bool parseScientificDouble(Iterator& cur, const Iterator& end, double& value,
                             bool commaIsPoint, bool& commaUsed, unsigned exponentDigits) const;
  // A real with an optional engineering prefix and one unit letter.
  bool parseDoubleWithUnits(Iterator& cur, const Iterator& end, double& value,
                            bool blanksAfterSign, bool commaIsPoint, bool& commaUsed,
                            bool atto) const;
  bool parseDoubleWithUnits(Iterator& cur, const Iterator& end, double& value,
                            bool blanksAfterSign) const;
  // "inf", "-inf", "nan" in any case.
  bool parseDoubleInfNan(Iterator& cur, const Iterator& end, double& value) const;
  // (re, im), re+im[*][j], re+j*im. The parts may be written before a failure.
  bool parseComplex(Iterator& cur, const Iterator& end, double& re, double& im,
                    bool blanksAfterSign) const;
  bool parseComplex(Iterator& cur, const Iterator& end, double_complex& value,
                    bool blanksAfterSign) const;
  bool parseVectorOfDoubleNoUnits(Iterator& cur, const Iterator& end, std::vector<double>& values,
                                  bool blanksAfterSign) const;
  bool parseVectorOfComplexNoUnits(Iterator& cur, const Iterator& end,
                                   std::vector<double_complex>& values,
                                   bool blanksAfterSign) const;
  // Skips binary bytes until a run of textRun text bytes; returns the count
  // skipped, above largestSkip when no run was found within it.
  unsigned skipBinaryData(Iterator& cur, const Iterator& end, unsigned textRun,
                          unsigned largestSkip) const;

 private:
  static bool atEnd(const Iterator& cur, const Iterator& end) { return !(cur < end); }
  static constexpr bool isWhite(char c) { return c == ' ' || c == '\t'; }
  static constexpr bool isHexDigit(char c) {
    return isNum(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
  }
  static constexpr unsigned hexValue(char c) {
    return isNum(c) ? static_cast<unsigned>(c - '0')
                    : static_cast<unsigned>((c | 0x20) - 'a' + 10);
  }
  bool parseQuotedForm(Iterator& cur, const Iterator& end, std::string& text) const;

  // An optional '+' or '-', then blanks after it when they are allowed;
  // false when that reaches the end (cur then stands where it stopped).
  static bool takeSign(Iterator& cur, const Iterator& end, bool blanksAfterSign, bool& negative) {
    negative = false;
    const char c = *cur;
    if (c != '-' && c != '+') return true;
    negative = c == '-';
    ++cur;
    if (atEnd(cur, end)) return false;
    while (blanksAfterSign && isWhite(*cur)) {
      ++cur;
      if (atEnd(cur, end)) return false;
    }
    return true;
  }

  // Values taken by parseOne(cur, end, value) one after the other, white
  // space skipped after each; false when not even one was read.
  template <class Value, class ParseOne>
  bool parseValueList(Iterator& cur, const Iterator& end, std::vector<Value>& values,
                      ParseOne parseOne) const {
    values.clear();
    Value value{};
    while (parseOne(cur, end, value)) {
      skipWhiteSpace(cur, end);
      values.push_back(value);
    }
    return !values.empty();
  }

  // Every word in turn by matchOne(cur, end, word), white space skipped
  // after each; cur back where it stood when one does not match.
  template <class MatchOne>
  bool matchWordSequence(Iterator& cur, const Iterator& end,
                         const std::vector<std::string>& words, MatchOne matchOne) const {
    const Iterator saved = cur;
    for (const std::string& word : words) {
      if (!matchOne(cur, end, word)) {
        cur = saved;
        return false;
      }
      skipWhiteSpace(cur, end);
    }
    return true;
  }

  // Appends bytes up to the first one that stop accepts, or up to the end.
  // Bytes are taken unsigned, so wide text gets the values 0-255.
  template <class Text, class Stop>
  static void appendUntil(Iterator& cur, const Iterator& end, Text& text, Stop stop) {
    while (cur < end) {
      const char c = *cur;
      if (stop(c)) return;
      text += static_cast<typename Text::value_type>(static_cast<unsigned char>(c));
      ++cur;
    }
  }
};

}  // namespace ox3

#include "base/parsers/cParserBaseIntegers.h"
#include "base/parsers/cParserBaseLexing.h"
#include "base/parsers/cParserBaseReals.h"
#include "base/parsers/cParserBaseStrings.h"

namespace ox3 {

extern template class cParserBase<cParserBaseStringIterator>;
extern template class cParserBase<cParserBaseMappedIterator>;
extern template class cParserBase<cParserBaseFileIterator>;

}  // namespace ox3

#endif  // OX_BASE_PARSERS_CPARSERBASE_H
