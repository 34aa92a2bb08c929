// Token reading over a borrowed short text.

#include "base/parsers/cStringParserBase.h"

#include <gtest/gtest.h>

namespace ox3 {
namespace {

TEST(StringParser, NumberBlanksAndUnitWord) {
  // Kept in a named variable that outlives the parser, which only borrows the text.
  const std::string text = "1 ns";
  cStringParserBase parser(text);
  double value = 0;
  std::string unit;
  ASSERT_TRUE(parser.parseDoubleNoUnits(value, false));
  EXPECT_EQ(value, 1.0);
  parser.skipWhiteSpace();
  ASSERT_TRUE(parser.parseStringLowerCase(unit));
  EXPECT_EQ(unit, "ns");
  // Nothing is left to skip here; the call must stay at the end and not run past it.
  parser.skipWhiteSpace();
  EXPECT_EQ(parser.current.getPosition(), parser.end.getPosition());
  EXPECT_EQ(parser.end.getPosition(), 4u);
}

TEST(StringParser, EmptyTextFailsEverywhere) {
  const std::string text;
  cStringParserBase parser(text);
  // Value and word start with recognizable contents, so a failing call that wrote to the number
  // would show.
  double value = 7;
  std::string word = "kept";
  EXPECT_FALSE(parser.parseDoubleNoUnits(value, true));
  EXPECT_FALSE(parser.parseDoubleWithUnits(value, true));
  EXPECT_FALSE(parser.parseString(word));
  EXPECT_FALSE(parser.parseStringLowerCase(word));
  EXPECT_FALSE(parser.parseStringInSingleQuotes(word));
  parser.skipWhiteSpace();
  EXPECT_EQ(value, 7);
  EXPECT_EQ(parser.current.getPosition(), 0u);
}

TEST(StringParser, QuotedWordsAndScaledNumbers) {
  const std::string text = "\"Ab\" 'x y' 2.5meg -3 k";
  cStringParserBase parser(text);
  std::string word;
  // Takes the quotes off and lowers the letters in one call: "Ab" becomes ab.
  ASSERT_TRUE(parser.parseStringLowerCase(word));
  EXPECT_EQ(word, "ab");
  parser.skipWhiteSpace();
  ASSERT_TRUE(parser.parseStringInSingleQuotes(word));
  EXPECT_EQ(word, "x y");
  parser.skipWhiteSpace();
  double value = 0;
  ASSERT_TRUE(parser.parseDoubleWithUnits(value, false));
  // The suffix stands directly behind the digits, so meg scales 2.5 by a million.
  EXPECT_DOUBLE_EQ(value, 2.5e6);
  parser.skipWhiteSpace();
  ASSERT_TRUE(parser.parseDoubleWithUnits(value, false));
  EXPECT_EQ(value, -3);  // the blank ends the number before the suffix
  parser.skipWhiteSpace();
  // The k that could have scaled -3 is still unread and now comes out as a word of its own.
  ASSERT_TRUE(parser.parseString(word));
  EXPECT_EQ(word, "k");
  EXPECT_EQ(parser.current.getPosition(), text.size());
}

}  // namespace
}  // namespace ox3
