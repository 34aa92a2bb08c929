#ifndef OX_BASE_CREGULAREXPRESSIONPATTERNMATCH_H
#define OX_BASE_CREGULAREXPRESSIONPATTERNMATCH_H

#include <string>

namespace ox3 {

// Tells whether a PCRE2 regular expression matches a whole text: the first
// match found, anchored at the start and not empty, must end at the text's
// end. "a|ab" therefore does not match "ab". The pattern is compiled on
// every call; a pattern that does not compile prints
// "PCRE2 compilation failed at offset <n>: <text>" to standard output and
// gives false.
class cRegularExpressionPatternMatch {
 public:
  bool checkMatches(const std::string& text, const std::string& pattern) const;
  // A null pointer gives false.
  bool checkMatches(const char* text, const char* pattern) const;
};

}  // namespace ox3

#endif  // OX_BASE_CREGULAREXPRESSIONPATTERNMATCH_H
