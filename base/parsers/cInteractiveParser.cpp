/*
 * Cuts a command line into words and converts single words on request. Every parse goes through
 * split, which replaces the words of the call before, leaves the text up to the first line break
 * in line and hands what follows back in rest. The getters read the words of the latest parse by
 * index, so a parse has to come first, and an index past the last word is reported as a failure
 * instead of being read.
 */
#include "base/parsers/cInteractiveParser.h"

#include <iostream>
#include <string_view>

#include "base/text/cOxString.h"
#include "base/parsers/cParserBase.h"

namespace ox3 {

namespace {

using Lexer = cParserBase<cParserBaseStringIterator>;

// Whether a word as written leaves quoting on at its end, counted as the
// lexer counts: a backslash takes the character after it out of play.
bool unbalancedQuotes(std::string_view written) {
  // The word \"a is balanced, as its quote is skipped, while "a\" is not: its second quote is
  // escaped and the first stays open. A backslash at the very end just ends the loop.
  bool quoted = false;
  for (size_t at = 0; at < written.size(); ++at) {
    if (written[at] == '\\')
      ++at;
    else if (written[at] == '"')
      quoted = !quoted;
  }
  return quoted;
}

}  // namespace

bool cInteractiveParser::parse(std::string& line, std::string& rest) {
  return split(line, rest, false);
}

bool cInteractiveParser::parseCmdAndLengthAndString(std::string& line, std::string& rest) {
  return split(line, rest, true);
}

bool cInteractiveParser::parse(const std::string& line) {
  // split cuts the line it is given, so it works on a copy; text after a line break is dropped
  // with rest.
  std::string copy = line;
  std::string rest;
  return split(copy, rest, false);
}

// For "a b\nc d" the words are a and b, line becomes "a b" and rest "c d", which a caller can pass
// in again. The result is true for an empty line too, so success says nothing about the number of
// words.
bool cInteractiveParser::split(std::string& line, std::string& rest, bool lengthPrefixed) {
  m_words.clear();
  m_unclosedQuote = -1;
  const Lexer lex;
  // cur reads the characters of line in place, so line must stay unchanged until the loop is done.
  cParserBaseStringIterator cur(0, 0, line.c_str());
  const cParserBaseStringIterator end(0, line.size(), nullptr);
  size_t stop = line.size();
  bool stopped = false;
  lex.skipWhiteSpace(cur, end);
  while (cur < end) {
    std::string word;
    const size_t start = cur.getPosition();
    if (!lex.parseStringWithQuotes(cur, end, word)) {
      // Only a line break stops a word from starting here.
      stop = cur.getPosition();
      stopped = true;
      lex.skipNewLineAndWhiteSpace(cur, end);
      break;
    }
    unsigned length = 0;
    // Only the second word can be a length. "put 3 a b c" gives the words put, "a b" and c: the
    // number itself is not kept, and the counted text skips the quote check, so a lone quote in it
    // is plain data. A second word that is no number is handled like the others.
    if (lengthPrefixed && m_words.size() == 1 && cOxString(word).toUnsignedInt(length)) {
      lex.skipWhiteSpace(cur, end);
      // Too few characters left: the word is empty and reading goes on.
      lex.parseStringOfFixedSize(cur, end, length, word);
    } else if (m_unclosedQuote < 0 &&
               unbalancedQuotes(std::string_view(line).substr(start, cur.getPosition() - start))) {
      // Keeps the index of the first word with an open quote; later ones do not replace it, and -1
      // means there is none.
      m_unclosedQuote = static_cast<int>(m_words.size());
    }
    m_words.push_back(word);
    lex.skipWhiteSpace(cur, end);
  }
  // Has to be taken before line is cut to stop below, which removes this text.
  rest = stopped ? line.substr(cur.getPosition()) : std::string();
  oxString::trim(rest);
  line.resize(stop);
  oxString::trim(line);
  return true;
}

void cInteractiveParser::p() const {
  for (size_t i = 0; i < m_words.size(); ++i)
    std::cout << " token[" << i << "] = " << m_words[i] << '\n';
}

bool cInteractiveParser::getAsBool(uint32_t index, bool& value) const {
  if (index >= m_words.size()) return false;
  const std::string& word = m_words[index];
  // The spelling is compared exactly, so "True" is refused; value changes only on success.
  if (word == "1" || word == "true" || word == "yes") {
    value = true;
    return true;
  }
  if (word == "0" || word == "false" || word == "no") {
    value = false;
    return true;
  }
  return false;
}

bool cInteractiveParser::getAsString(uint32_t index, std::string& value, bool lowerCase) const {
  if (index >= m_words.size()) return false;
  value = m_words[index];
  if (lowerCase) oxString::to_lower(value);
  return true;
}

unsigned cInteractiveParser::getAsString(uint32_t index, std::string& first,
                                         std::string& second, std::string& third,
                                         std::string& fourth, bool /*lowerCase*/) const {
  std::string* targets[] = {&first, &second, &third, &fourth};
  unsigned copied = 0;
  // Stops after four words or at the last one; strings beyond the returned count keep their old
  // contents.
  for (size_t i = index; i < m_words.size() && copied < 4; ++i) *targets[copied++] = m_words[i];
  return copied;
}

bool cInteractiveParser::getAsInt(uint32_t index, int& value) const {
  return index < m_words.size() && cOxString(m_words[index]).toInt(value);
}

bool cInteractiveParser::getAsInt(uint32_t index, unsigned long long& value) const {
  return index < m_words.size() && cOxString(m_words[index]).toUint64(value);
}

bool cInteractiveParser::getAsInt(uint32_t index, unsigned long& value) const {
  return index < m_words.size() && cOxString(m_words[index]).toUint64(value);
}

bool cInteractiveParser::getAsIntNoSharp(uint32_t index, int& value) const {
  // The test for an empty word has to come before the look at its first character. A word such as
  // #12 is refused here, before any conversion.
  if (index >= m_words.size() || m_words[index].empty() || m_words[index][0] == '#')
    return false;
  return getAsInt(index, value);
}

bool cInteractiveParser::getAsHexInt(uint32_t index, unsigned long long& value) const {
  if (index >= m_words.size()) return false;
  const std::string& word = m_words[index];
  // A word shorter than two characters compares unequal, so substr(2) is reached only with the
  // prefix present. "0X" is refused.
  if (word.compare(0, 2, "0x") != 0) return false;
  return cOxString(word.substr(2)).toUint64FromHexString(value);
}

bool cInteractiveParser::getAsIntArray(uint32_t index,
                                       std::vector<unsigned long long>& values) const {
  values.clear();
  if (index >= m_words.size()) return false;
  const std::string& word = m_words[index];
  // The size test comes first because front and back need a non-empty word, and it keeps size() -
  // 2 from wrapping around.
  if (word.size() < 2 || word.front() != '[' || word.back() != ']') return false;
  const cOxString inner(word.substr(1, word.size() - 2));
  // "[]" is a valid array without elements.
  if (inner.empty()) return true;
  std::vector<cOxString> items;
  inner.splitString(items, ',');
  for (const cOxString& item : items) {
    unsigned long long number = 0;
    if (!item.toUint64(number)) {
      // All or nothing: for "[1,x]" the 1 already stored is removed again.
      values.clear();
      return false;
    }
    values.push_back(number);
  }
  return true;
}

// Returns 0 for a plain number, 1 for one followed by a percent sign and -1 for anything else,
// with value written only in the first two cases. "12.5%" stores 12.5, not 0.125, and "12%x" gives
// -1 because text remains after the sign.
int cInteractiveParser::readReal(uint32_t index, double& value) const {
  if (index >= m_words.size()) return -1;
  const std::string& word = m_words[index];
  const Lexer lex;
  cParserBaseStringIterator cur(0, 0, word.c_str());
  const cParserBaseStringIterator end(0, word.size(), nullptr);
  double number = 0;
  if (!lex.parseDoubleNoUnits(cur, end, number, false)) return -1;
  int kind = -1;
  if (!(cur < end)) {
    kind = 0;
  } else if (*cur == '%') {
    ++cur;
    if (!(cur < end)) kind = 1;
  }
  if (kind >= 0) value = number;
  return kind;
}

bool cInteractiveParser::getAsDouble(uint32_t index, double& value) const {
  double number = 0;
  if (readReal(index, number) != 0) return false;
  value = number;
  return true;
}

bool cInteractiveParser::getAsPercentage(uint32_t index, double& value) const {
  double number = 0;
  if (readReal(index, number) != 1) return false;
  value = number;
  return true;
}

bool cInteractiveParser::getAsDoubleOrPercentage(uint32_t index, double& value) const {
  // The caller cannot tell which form was met: "50" and "50%" both give 50.
  return readReal(index, value) >= 0;
}

bool cInteractiveParser::getAsStringEqualsString(uint32_t index, std::string& key,
                                                 std::string& value, bool lowerCase) const {
  if (index >= m_words.size()) return false;
  std::string word = m_words[index];
  // Lowers the whole word before it is split, so the value loses its capitals as well as the key.
  if (lowerCase) oxString::to_lower(word);
  const size_t equals = word.find('=');
  if (equals == std::string::npos) return false;
  // The first equals sign divides: "a=b=c" gives a and "b=c". Either side may be empty, as in "=x"
  // or "a=".
  key = word.substr(0, equals);
  value = word.substr(equals + 1);
  if (!value.empty()) oxString::trim_quotes(value);
  return true;
}

}  // namespace ox3
