#ifndef OX_BASE_CINTERACTIVEPARSER_H
#define OX_BASE_CINTERACTIVEPARSER_H

#include <cstdint>
#include <string>
#include <vector>

namespace ox3 {

// Splits one line of a command language into words (the command word
// first) and reads a word by its index as a typed value. Outside double
// quotes a word ends at a blank or tab; a word that begins and ends with a
// double quote loses them; a line break ends the line.
class cInteractiveParser {
 public:
  // line is cut to the part read, rest receives what follows a line break;
  // both trimmed. Always true.
  bool parse(std::string& line, std::string& rest);
  // The same, with the second word read as a length n followed by exactly n
  // characters of any kind, which become that word.
  bool parseCmdAndLengthAndString(std::string& line, std::string& rest);
  // Splits a copy; the rest is dropped.
  bool parse(const std::string& line);
  // Every word on a line of its own, to standard output.
  void p() const;

  const std::vector<std::string>& getWords() const { return m_words; }
  // The index of the first word whose double quote opens and never closes
  // before the word ends, or -1. Such a word keeps its quote; a caller
  // that reads words as the writer meant them refuses the line. The text
  // of a length-prefixed word is never counted.
  int unclosedQuoteWord() const { return m_unclosedQuote; }

  // False when there is no word at index or it does not convert; the
  // output is then left unchanged.
  // Exactly "1", "true", "yes" or "0", "false", "no".
  bool getAsBool(uint32_t index, bool& value) const;
  bool getAsString(uint32_t index, std::string& value, bool lowerCase) const;
  // The words at index to index + 3, as far as they exist; the count copied.
  unsigned getAsString(uint32_t index, std::string& first, std::string& second,
                       std::string& third, std::string& fourth, bool lowerCase) const;
  bool getAsInt(uint32_t index, int& value) const;
  bool getAsInt(uint32_t index, unsigned long long& value) const;
  bool getAsInt(uint32_t index, unsigned long& value) const;  // uint64_t on LP64
  // As getAsInt, refusing an empty word and one that begins with '#'.
  bool getAsIntNoSharp(uint32_t index, int& value) const;
  // "0x" (lower-case x) and hexadecimal digits.
  bool getAsHexInt(uint32_t index, unsigned long long& value) const;
  // "[1, 2, 3]"; emptied first, and emptied again on failure.
  bool getAsIntArray(uint32_t index, std::vector<unsigned long long>& values) const;
  // A real without units filling the whole word.
  bool getAsDouble(uint32_t index, double& value) const;
  // A real followed by '%' and nothing else; the number as written.
  bool getAsPercentage(uint32_t index, double& value) const;
  bool getAsDoubleOrPercentage(uint32_t index, double& value) const;
  // key=value, with quotes around the value removed.
  bool getAsStringEqualsString(uint32_t index, std::string& key, std::string& value,
                               bool lowerCase) const;

 private:
  bool split(std::string& line, std::string& rest, bool lengthPrefixed);
  // 0 a plain real, 1 a real and '%', -1 neither.
  int readReal(uint32_t index, double& value) const;

  std::vector<std::string> m_words;
  int m_unclosedQuote = -1;
};

}  // namespace ox3

#endif  // OX_BASE_CINTERACTIVEPARSER_H
