/*
 * Moves cur over blanks, line ends and whole lines, compares the text at cur with given words, and
 * collects text into strings. Skipping leaves cur on the byte that stopped it, or at end, and has
 * no way back; a failed word match puts cur back where it was. Line skipping stops on the line end
 * and not behind it, so going through a file line by line means stepping off that byte first. The
 * continued variants let a backslash carry them over a line end.
 */
#ifndef OX_BASE_PARSERS_CPARSERBASELEXING_H
#define OX_BASE_PARSERS_CPARSERBASELEXING_H

// Skipping, matching and line reading of cParserBase; included by
// cParserBase.h only.

namespace ox3 {

template <class Iterator>
void cParserBase<Iterator>::skipWhiteSpace(Iterator& cur, const Iterator& end) const {
  while (cur < end && isWhite(*cur)) ++cur;
}

template <class Iterator>
void cParserBase<Iterator>::skipNewLine(Iterator& cur, const Iterator& end) const {
  while (cur < end && isNewLine(*cur)) ++cur;
}

template <class Iterator>
void cParserBase<Iterator>::skipNewLineAndWhiteSpace(Iterator& cur, const Iterator& end) const {
  while (cur < end) {
    const char c = *cur;
    if (!isWhite(c) && !isNewLine(c)) return;
    ++cur;
  }
}

// Without an end to test, this stops only at a byte that is neither blank nor line end, so the
// caller must be sure that one follows.
template <class Iterator>
void cParserBase<Iterator>::skipNewLineAndWhiteSpace(Iterator& cur) const {
  for (char c = *cur; isWhite(c) || isNewLine(c); c = *cur) ++cur;
}

template <class Iterator>
unsigned cParserBase<Iterator>::skipAndCountWhiteSpace(Iterator& cur, const Iterator& end) const {
  unsigned count = 0;
  while (cur < end && isWhite(*cur)) {
    ++cur;
    ++count;
  }
  return count;
}

// A line end is passed only behind a backslash with no blank between them. The flag outlives the
// line end, so a two-byte line end or further empty lines are passed too. A backslash is consumed
// even when another byte follows it.
template <class Iterator>
void cParserBase<Iterator>::skipContinuedWhiteSpace(Iterator& cur, const Iterator& end) const {
  bool backslash = false;
  while (cur < end) {
    const char c = *cur;
    if (isWhite(c)) {
      backslash = false;
    } else if (c == '\\') {
      backslash = true;
    } else if (!isNewLine(c) || !backslash) {
      return;
    }
    ++cur;
  }
}

template <class Iterator>
void cParserBase<Iterator>::skipCurrentLine(Iterator& cur, const Iterator& end) const {
  while (cur < end && !isNewLine(*cur)) ++cur;
}

// Returns whether any byte other than a line end was passed. On "a\", line end, "b", line end, it
// runs over both lines and stops on the second line end with true.
template <class Iterator>
bool cParserBase<Iterator>::skipCurrentContinuedLine(Iterator& cur, const Iterator& end) const {
  bool passed = false;
  char last = '\0';
  while (cur < end) {
    const char c = *cur;
    if (isNewLine(c)) {
      if (last != '\\') break;
    } else {
      // Line ends are not recorded here, so the backslash still counts for the second byte of a
      // two-byte line end.
      last = c;
      passed = true;
    }
    ++cur;
  }
  return passed;
}

// The first step is unconditional: it leaves the line end on which the previous skip stopped, and
// cur then runs to the next one.
template <class Iterator>
void cParserBase<Iterator>::skipLine(Iterator& cur, const Iterator& end) const {
  if (atEnd(cur, end)) return;
  ++cur;
  skipCurrentLine(cur, end);
}

// Also returns false when the line after the one just left is empty, not only when the range is
// used up.
template <class Iterator>
bool cParserBase<Iterator>::skipContinuedLine(Iterator& cur, const Iterator& end) const {
  if (atEnd(cur, end)) return false;
  ++cur;
  if (atEnd(cur, end)) return false;
  return skipCurrentContinuedLine(cur, end);
}

// Leaves cur behind the byte found, or at end when there is none.
template <class Iterator>
bool cParserBase<Iterator>::skipUntil(Iterator& cur, const Iterator& end, char c) const {
  while (cur < end) {
    const bool found = *cur == c;
    ++cur;
    if (found) return true;
  }
  return false;
}

template <class Iterator>
bool cParserBase<Iterator>::checkMatchesCase(Iterator& cur, const Iterator& end,
                                             const std::string& word) const {
  if (word.empty()) return true;
  if (atEnd(cur, end)) return false;
  const Iterator saved = cur;
  for (size_t i = 0;;) {
    if (*cur != word[i]) {
      cur = saved;
      return false;
    }
    ++cur;
    // Testing the length before the end lets a word match that finishes exactly at end.
    if (++i == word.size()) return true;
    if (atEnd(cur, end)) {
      cur = saved;
      return false;
    }
  }
}

// Only the text is lowered, so word must be given in lower case. The end test comes before the
// length test here: unlike in checkMatchesCase, a byte must follow the word within the range.
template <class Iterator>
bool cParserBase<Iterator>::checkMatches(Iterator& cur, const Iterator& end,
                                         const std::string& word) const {
  if (word.empty()) return true;
  const Iterator saved = cur;
  for (size_t i = 0;;) {
    char c = *cur;
    toLower(c);
    if (c != word[i]) {
      cur = saved;
      return false;
    }
    ++cur;
    if (atEnd(cur, end)) {
      cur = saved;
      return false;
    }
    if (++i == word.size()) return true;
  }
}

template <class Iterator>
bool cParserBase<Iterator>::checkMatchesCase(Iterator& cur, const Iterator& end,
                                             const std::vector<std::string>& words) const {
  // The lambda picks the single-word overload; the bare overloaded name could not be deduced as an
  // argument.
  return matchWordSequence(cur, end, words,
                           [&](Iterator& at, const Iterator& stop, const std::string& word) {
                             return checkMatchesCase(at, stop, word);
                           });
}

template <class Iterator>
bool cParserBase<Iterator>::checkMatches(Iterator& cur, const Iterator& end,
                                         const std::vector<std::string>& words) const {
  return matchWordSequence(cur, end, words,
                           [&](Iterator& at, const Iterator& stop, const std::string& word) {
                             return checkMatches(at, stop, word);
                           });
}

// Searches on a copy, so cur stays put whatever the result. The search ends at the line end, and
// word must be in lower case.
template <class Iterator>
bool cParserBase<Iterator>::checkLineContains(Iterator& cur, const Iterator& end,
                                              const std::string& word) const {
  if (word.empty()) return true;
  Iterator it = cur;
  size_t matched = 0;
  while (it < end) {
    char c = *it;
    if (isNewLine(c)) break;
    toLower(c);
    if (c == word[matched]) {
      if (++matched == word.size()) return true;
    } else {
      // The byte that broke the match is not retried as a first character.
      matched = 0;
    }
    ++it;
  }
  return false;
}

template <class Iterator>
std::string cParserBase<Iterator>::getLine(Iterator& cur, const Iterator& end) const {
  std::string line;
  appendUntil(cur, end, line, [](char c) { return isNewLine(c); });
  return line;
}

// A '(' ends the word too, so "sin(x)" gives "sin". The result is empty when a line end or '('
// comes first.
template <class Iterator>
std::string cParserBase<Iterator>::getFirstString(Iterator& cur, const Iterator& end) const {
  skipWhiteSpace(cur, end);
  std::string word;
  appendUntil(cur, end, word, [](char c) { return isWhite(c) || isNewLine(c) || c == '('; });
  return word;
}

}  // namespace ox3

#endif  // OX_BASE_PARSERS_CPARSERBASELEXING_H
