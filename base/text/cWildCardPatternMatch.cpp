#include "base/text/cWildCardPatternMatch.h"

#include <cstddef>
#include <cstring>
#include <string_view>

namespace ox3 {

namespace {

enum class patternKind { literal, anyOne, anyRun };

// The byte at i, or NUL past the end (the terminator of the C form).
char byteAt(std::string_view s, std::size_t i) {
  return i < s.size() ? s[i] : '\0';
}

bool matches(std::string_view text, std::string_view pattern) {
  std::size_t t = 0;
  std::size_t p = 0;
  std::size_t resume = 0;
  patternKind kind = patternKind::literal;
  while (p < pattern.size()) {
    const char c = pattern[p];
    kind = c == '*' ? patternKind::anyRun : c == '?' ? patternKind::anyOne : patternKind::literal;
    if (kind == patternKind::anyRun) resume = p + 1;
    if (t >= text.size()) break;
    switch (kind) {
      case patternKind::anyOne:
        ++t;
        ++p;
        break;
      case patternKind::literal:
        if (c != text[t]) return false;
        ++t;
        ++p;
        break;
      case patternKind::anyRun:
        // The star always takes the current byte; the byte after the star is
        // compared literally, even when it is itself '?' or '*'.
        ++t;
        if (byteAt(text, t) == byteAt(pattern, resume)) p = resume;
        break;
    }
  }
  if (kind == patternKind::anyRun) return t >= text.size() && resume >= pattern.size();
  return t >= text.size() && p >= pattern.size();
}

}  // namespace

bool cWildCardPatternMatch::checkMatches(const std::string& text, const std::string& pattern) const {
  return matches(text, pattern);
}

bool cWildCardPatternMatch::checkMatches(const char* text, const char* pattern) const {
  if (text == nullptr || pattern == nullptr) return false;
  return matches(std::string_view(text), std::string_view(pattern));
}

}  // namespace ox3
