#ifndef OX_BASE_CWILDCARDPATTERNMATCH_H
#define OX_BASE_CWILDCARDPATTERNMATCH_H

#include <string>

namespace ox3 {

// Matches a text against a pattern in which '?' takes exactly one byte and
// '*' at least one byte (a final '*' also an empty rest). Bytes compare
// exactly. One forward pass without backtracking: after a '*' the match
// resumes at the first later byte equal to the byte following the '*' and
// never reconsiders that choice, so "a*c" does not match "abcbc".
class cWildCardPatternMatch {
 public:
  bool checkMatches(const std::string& text, const std::string& pattern) const;
  // A null pointer never matches.
  bool checkMatches(const char* text, const char* pattern) const;
};

}  // namespace ox3

#endif  // OX_BASE_CWILDCARDPATTERNMATCH_H
