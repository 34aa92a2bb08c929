#include "base/text/cWildCardPatternMatch.h"

#include <gtest/gtest.h>

#include <string>

namespace ox3 {
namespace {

struct wildCardCase {
  const char* pattern;
  const char* text;
  bool matches;
};

TEST(WildCardPatternMatch, SinglePassRules) {
  const wildCardCase cases[] = {
      {"*.txt", "a.txt", true},
      {"*.txt", "report.txt", true},
      {"*.txt", ".txt", false},    // the star takes at least one byte
      {"*.txt", "a.b.txt", false}, // the first '.' is taken and never reconsidered
      {"a*", "a", true},           // a final star also takes an empty rest
      {"a*", "abc", true},
      {"*", "", true},
      {"*", "anything", true},
      {"a*c", "abc", true},
      {"a*c", "ac", false},
      {"a*c", "abcbc", false},
      {"a*b", "ab", false},
      {"?", "x", true},
      {"?", "", false},
      {"?", "xy", false},
      {"", "", true},
      {"", "a", false},
      {"*?", "ab?", true},         // the byte after the star is compared literally
      {"*?", "abc", false},
      {"a**", "a", false},
      {"a**", "ab", false},
      {"a?c", "abc", true},
      {"a?c", "aXc", true},
      {"abc", "abd", false},
      {"ABC", "abc", false},       // bytes compare exactly
      {"*_*.dat", "run_1.dat", true},
      {"x*", "y", false},
  };
  const cWildCardPatternMatch matcher;
  for (const wildCardCase& c : cases) {
    EXPECT_EQ(matcher.checkMatches(std::string(c.text), std::string(c.pattern)), c.matches)
        << "pattern '" << c.pattern << "' text '" << c.text << "'";
    EXPECT_EQ(matcher.checkMatches(c.text, c.pattern), c.matches)
        << "C form, pattern '" << c.pattern << "' text '" << c.text << "'";
  }
}

TEST(WildCardPatternMatch, NullPointersNeverMatch) {
  const cWildCardPatternMatch matcher;
  EXPECT_FALSE(matcher.checkMatches(nullptr, "*"));
  EXPECT_FALSE(matcher.checkMatches("a", nullptr));
}

TEST(WildCardPatternMatch, ManyStarsOnALongTextFinish) {
  // A backtracking matcher needs exponential time here.
  std::string pattern;
  for (int i = 0; i < 60; ++i) pattern += "a*";
  pattern += "b";
  const std::string text(200000, 'a');
  const cWildCardPatternMatch matcher;
  EXPECT_FALSE(matcher.checkMatches(text, pattern));
  EXPECT_TRUE(matcher.checkMatches(text + "b", "*b"));
  EXPECT_TRUE(matcher.checkMatches(text, pattern.substr(0, pattern.size() - 1)));
}

}  // namespace
}  // namespace ox3
