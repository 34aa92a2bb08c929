/*
 * Checks a regular-expression matcher that takes the text first and the pattern second, and
 * accepts only a non-empty match spanning the whole text. A table drives the ordinary cases
 * through the std::string form; the other tests cover a pattern that fails to compile and null
 * pointers in the char pointer form.
 */
#include "base/text/cRegularExpressionPatternMatch.h"

#include <gtest/gtest.h>

#include <string>

namespace ox3 {
namespace {

struct regexCase {
  std::string pattern;
  // A std::string rather than a char pointer, because some texts hold a NUL and need their length
  // kept.
  std::string text;
  bool matches;
};

TEST(RegularExpressionPatternMatch, MatchesMustCoverTheWholeText) {
  const regexCase cases[] = {
      {"a.c", "abc", true},
      {"a.c", "abcd", false},    // must reach the end
      {"b", "ab", false},        // anchored at the start
      {"a|ab", "ab", false},     // only the first match found counts
      {"ab|a", "ab", true},
      {"a.*", "abc", true},
      {"\\d+\\.\\d+", "12.50", true},
      {"[A-Z]+_v\\d", "VDD_v2", true},
      {"x*", "", false},         // an empty match is refused
      {".*", "", false},
      {"", "", false},
      {"a.b", std::string("a\0b", 3), true},  // the whole length counts, NULs too
      {"a", std::string("a\0", 2), false},
  };
  const cRegularExpressionPatternMatch matcher;
  for (const regexCase& c : cases) {
    EXPECT_EQ(matcher.checkMatches(c.text, c.pattern), c.matches)
        << "pattern '" << c.pattern << "' text '" << c.text << "'";
  }
}

TEST(RegularExpressionPatternMatch, BadPatternPrintsTheCompilerMessage) {
  const cRegularExpressionPatternMatch matcher;
  testing::internal::CaptureStdout();
  const bool result = matcher.checkMatches("abc", "(abc");
  const std::string printed = testing::internal::GetCapturedStdout();
  EXPECT_FALSE(result);
  // Searching backwards from position 0 makes this a starts-with test. Offset 4 is the length of
  // "(abc", where the group is still unclosed.
  EXPECT_EQ(printed.rfind("PCRE2 compilation failed at offset 4: ", 0), 0u) << printed;
  EXPECT_EQ(printed.back(), '\n');
  EXPECT_GT(printed.size(), std::string("PCRE2 compilation failed at offset 4: \n").size());
}

TEST(RegularExpressionPatternMatch, CharPointerForm) {
  const cRegularExpressionPatternMatch matcher;
  EXPECT_TRUE(matcher.checkMatches("abc", "a.c"));
  EXPECT_FALSE(matcher.checkMatches(static_cast<const char*>(nullptr), "a"));
  EXPECT_FALSE(matcher.checkMatches("a", static_cast<const char*>(nullptr)));
}

}  // namespace
}  // namespace ox3
