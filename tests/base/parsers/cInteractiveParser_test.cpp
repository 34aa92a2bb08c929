// Splitting command lines into words and reading them as typed values.

#include "base/parsers/cInteractiveParser.h"

#include <gtest/gtest.h>

namespace ox3 {
namespace {

using Words = std::vector<std::string>;

// The blanks around and between words leave no empty words behind, and "1" counts as true.
TEST(InteractiveParser, SplitsWordsAndQuotes) {
  cInteractiveParser parser;
  EXPECT_TRUE(parser.parse(std::string("  show x 1 ")));
  EXPECT_EQ(parser.getWords(), (Words{"show", "x", "1"}));
  bool flag = false;
  EXPECT_TRUE(parser.getAsBool(2, flag));
  EXPECT_TRUE(flag);

  // Quotes around a whole word are removed, while quotes that start inside a word stay in it and
  // still protect the blank. An escaped quote becomes a plain one and opens nothing.
  parser.parse(std::string("say \"hello world\" a\\\"b \t key=\"v w\""));
  EXPECT_EQ(parser.getWords(), (Words{"say", "hello world", "a\"b", "key=\"v w\""}));

  // Parsing an empty line must drop the four words of the line before.
  parser.parse(std::string(""));
  EXPECT_TRUE(parser.getWords().empty());
}

// The line is both input and output: it comes back trimmed and cut at the break, and the rest
// receives what followed, trimmed as well. The old content of the rest is replaced even if there
// is no break.
TEST(InteractiveParser, ALineBreakEndsTheLineAndTheRestIsKept) {
  cInteractiveParser parser;
  std::string line = " open file \r\n  next line \n";
  std::string rest = "old";
  EXPECT_TRUE(parser.parse(line, rest));
  EXPECT_EQ(parser.getWords(), (Words{"open", "file"}));
  EXPECT_EQ(line, "open file");
  EXPECT_EQ(rest, "next line");

  line = "whole line";
  parser.parse(line, rest);
  EXPECT_EQ(rest, "");
  EXPECT_EQ(line, "whole line");
}

// When the second word is a number, it counts the raw characters that form the next word, and the
// number itself is not kept. In the first case 5 takes "ab cd", blank included; 7 takes quotes and
// line break as they stand. A count beyond the text, such as 40, gives an empty word and the text
// is split as usual.
TEST(InteractiveParser, LengthPrefixedSecondWord) {
  struct Case {
    std::string line;
    Words words;
  } cases[] = {
      {"cmd 5 ab cd ef", {"cmd", "ab cd", "ef"}},
      {"cmd 7 \"q\"\nx y", {"cmd", "\"q\"\nx y"}},
      {"cmd 40 ab cd", {"cmd", "", "ab", "cd"}},
      {"cmd text more", {"cmd", "text", "more"}},
      {"cmd 0 x", {"cmd", "", "x"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    cInteractiveParser parser;
    std::string line = c.line, rest;
    parser.parseCmdAndLengthAndString(line, rest);
    EXPECT_EQ(parser.getWords(), c.words);
  }
}

TEST(InteractiveParser, BooleansStringsAndIntegers) {
  cInteractiveParser parser;
  parser.parse(std::string("Cmd TRUE no -12 #ff 0x1F 0X1F 0x 18446744073709551615"));
  bool flag = true;
  // Upper-case "TRUE" is not taken as a boolean, while "no" is read as false.
  EXPECT_FALSE(parser.getAsBool(1, flag));
  EXPECT_TRUE(parser.getAsBool(2, flag));
  EXPECT_FALSE(flag);

  std::string text = "kept";
  // The last argument asks for lower case; without it the word keeps its spelling.
  EXPECT_TRUE(parser.getAsString(0, text, true));
  EXPECT_EQ(text, "cmd");
  EXPECT_TRUE(parser.getAsString(1, text, false));
  EXPECT_EQ(text, "TRUE");
  EXPECT_FALSE(parser.getAsString(9, text, false));

  int number = 0;
  EXPECT_TRUE(parser.getAsInt(3, number));
  EXPECT_EQ(number, -12);
  // A leading sharp marks hexadecimal, so #ff is 255. The NoSharp form refuses the same word and
  // leaves the number at 1.
  EXPECT_TRUE(parser.getAsInt(4, number));
  EXPECT_EQ(number, 255);
  number = 1;
  EXPECT_FALSE(parser.getAsIntNoSharp(4, number));
  EXPECT_EQ(number, 1);
  EXPECT_TRUE(parser.getAsIntNoSharp(3, number));

  unsigned long long wide = 0;
  EXPECT_FALSE(parser.getAsInt(3, wide));  // negative
  // The word is 2^64 - 1, yet the result is 2^63 - 1: a value too large is clamped to the signed
  // maximum and still reported as a success.
  EXPECT_TRUE(parser.getAsInt(8, wide));
  EXPECT_EQ(wide, 9223372036854775807ULL);
  EXPECT_TRUE(parser.getAsHexInt(5, wide));
  EXPECT_EQ(wide, 31u);
  // The prefix must be a lower-case 0x, so 0X1F fails, but a bare 0x with no digits succeeds as
  // zero.
  EXPECT_FALSE(parser.getAsHexInt(6, wide));
  EXPECT_TRUE(parser.getAsHexInt(7, wide));
  EXPECT_EQ(wide, 0u);
  uint64_t sized = 0;
  EXPECT_TRUE(parser.getAsInt(4, sized));
  EXPECT_EQ(sized, 255u);
}

TEST(InteractiveParser, FourTextsAtOnce) {
  cInteractiveParser parser;
  parser.parse(std::string("a b c"));
  std::string w = "w", x = "x", y = "y", z = "z";
  // The result is the number of texts filled. From word 1 two words remain, so y and z keep their
  // old values.
  EXPECT_EQ(parser.getAsString(1, w, x, y, z, false), 2u);
  EXPECT_EQ(w, "b");
  EXPECT_EQ(x, "c");
  EXPECT_EQ(y, "y");
  EXPECT_EQ(z, "z");
  EXPECT_EQ(parser.getAsString(3, w, x, y, z, false), 0u);
}

TEST(InteractiveParser, IntegerArrays) {
  cInteractiveParser parser;
  parser.parse(std::string("set \"[1, 2,\t3]\" [] [1,,2] [x] 5] [7]"));
  // The 9 shows that old elements are discarded. It is set again before the failing case, which
  // must empty the array too.
  std::vector<unsigned long long> values{9};
  EXPECT_TRUE(parser.getAsIntArray(1, values));
  EXPECT_EQ(values, (std::vector<unsigned long long>{1, 2, 3}));
  EXPECT_TRUE(parser.getAsIntArray(2, values));
  EXPECT_TRUE(values.empty());
  values = {9};
  EXPECT_FALSE(parser.getAsIntArray(3, values));
  EXPECT_TRUE(values.empty());
  EXPECT_FALSE(parser.getAsIntArray(4, values));
  // A missing opening bracket fails, and so does an index past the last word, as with 7 below.
  EXPECT_FALSE(parser.getAsIntArray(5, values));
  EXPECT_TRUE(parser.getAsIntArray(6, values));
  EXPECT_EQ(values, (std::vector<unsigned long long>{7}));
  EXPECT_FALSE(parser.getAsIntArray(7, values));
}

TEST(InteractiveParser, RealsAndPercentages) {
  cInteractiveParser parser;
  parser.parse(std::string("x 50% 50 2.5 2.5% 1e3x -.5 %"));
  struct Case {
    uint32_t index;
    bool asDouble, asPercentage, asEither;
    double value;
  } cases[] = {
      {1, false, true, true, 50},  {2, true, false, true, 50}, {3, true, false, true, 2.5},
      {4, false, true, true, 2.5}, {5, false, false, false, 0}, {6, true, false, true, -0.5},
      {7, false, false, false, 0}, {8, false, false, false, 0},
  };
  // Each output starts at -1 and must still hold it after a failure. A percentage is returned as
  // written, so 50% gives 50 and not 0.5. Index 7 is a lone percent sign and index 8 lies past the
  // last word.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    double a = -1, b = -1, e = -1;
    EXPECT_EQ(parser.getAsDouble(c.index, a), c.asDouble);
    EXPECT_EQ(parser.getAsPercentage(c.index, b), c.asPercentage);
    EXPECT_EQ(parser.getAsDoubleOrPercentage(c.index, e), c.asEither);
    EXPECT_EQ(a, c.asDouble ? c.value : -1);
    EXPECT_EQ(b, c.asPercentage ? c.value : -1);
    EXPECT_EQ(e, c.asEither ? c.value : -1);
  }
}

TEST(InteractiveParser, KeyEqualsValue) {
  cInteractiveParser parser;
  parser.parse(std::string("set Color=\"red\" Plain empty= none"));
  std::string key = "k", value = "v";
  // The quotes that parsing keeps inside the word are stripped from the value here, and the flag
  // turns the key to lower case.
  EXPECT_TRUE(parser.getAsStringEqualsString(1, key, value, true));
  EXPECT_EQ(key, "color");
  EXPECT_EQ(value, "red");
  EXPECT_TRUE(parser.getAsStringEqualsString(1, key, value, false));
  EXPECT_EQ(key, "Color");
  EXPECT_TRUE(parser.getAsStringEqualsString(3, key, value, false));
  EXPECT_EQ(key, "empty");
  EXPECT_EQ(value, "");
  key = "k";
  // A word without an equals sign and an index past the end both fail and leave the key alone.
  EXPECT_FALSE(parser.getAsStringEqualsString(2, key, value, false));
  EXPECT_FALSE(parser.getAsStringEqualsString(9, key, value, false));
  EXPECT_EQ(key, "k");
}

TEST(InteractiveParser, PrintsEveryWord) {
  cInteractiveParser parser;
  parser.parse(std::string("go now"));
  ::testing::internal::CaptureStdout();
  // The words go to standard output, so the capture has to start before this call.
  parser.p();
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), " token[0] = go\n token[1] = now\n");
}

}  // namespace
}  // namespace ox3
