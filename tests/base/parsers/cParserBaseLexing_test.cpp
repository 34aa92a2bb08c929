// Skipping, matching and line reading, over the three parser sources.

#include <gtest/gtest.h>

#include "tests/base/parsers/cParserBaseTestSources.h"

namespace ox3::test {
namespace {

template <class Source>
class LexingTest : public LexerTest<Source> {};
TYPED_TEST_SUITE(LexingTest, AllSources, SourceNames);

enum class Skip {
  white,
  newLine,
  newLineAndWhite,
  countWhite,
  continuedWhite,
  currentLine,
  currentContinuedLine,
  line,
  continuedLine,
  untilEquals,
};

struct SkipCase {
  Skip op;
  std::string input;
  uint64_t start;
  uint64_t stop;
  int result;  // -1 when the operation has none; the count for countWhite
};

TYPED_TEST(LexingTest, SkipOperationsStopWhereExpected) {
  const SkipCase cases[] = {
      {Skip::white, " \t x", 0, 3, -1},
      {Skip::white, "  ", 0, 2, -1},
      {Skip::newLine, "\r\n\nx", 0, 3, -1},
      {Skip::newLine, "\n  \nx", 0, 1, -1},  // a blank stops it
      {Skip::newLineAndWhite, " \r\n\t x", 0, 5, -1},
      {Skip::countWhite, "  \tx", 0, 3, 3},
      {Skip::countWhite, "x ", 0, 0, 0},
      {Skip::continuedWhite, " \\\r\n x", 0, 5, -1},
      {Skip::continuedWhite, " \\ \n", 0, 3, -1},  // the blank ends the continuation
      {Skip::continuedWhite, "\\x", 0, 1, -1},
      {Skip::continuedWhite, " \\\n\n\r y", 0, 6, -1},
      {Skip::currentLine, "ab\r\nc", 0, 2, -1},
      {Skip::currentLine, "abc", 0, 3, -1},
      {Skip::currentContinuedLine, "a b \\\nc\nd", 0, 7, 1},
      {Skip::currentContinuedLine, "\nabc", 0, 0, 0},
      {Skip::currentContinuedLine, "ab\\\r\n\ncd", 0, 8, 1},
      {Skip::line, "x\r\ny", 1, 2, -1},  // on the CR of a CR LF pair
      {Skip::line, "ab\ncd", 0, 2, -1},
      {Skip::line, "ab", 2, 2, -1},
      {Skip::continuedLine, "x\n", 0, 1, 0},
      {Skip::continuedLine, "xa\\\nb\n", 0, 5, 1},
      {Skip::continuedLine, "x", 0, 1, 0},
      {Skip::untilEquals, "abc", 0, 3, 0},
      {Skip::untilEquals, "a=b", 0, 2, 1},
  };
  for (const SkipCase& c : cases) {
    SCOPED_TRACE(c.input);
    auto& s = this->source(c.input);
    auto& cur = s.cur;
    for (uint64_t i = 0; i < c.start; ++i) ++cur;
    int result = -1;
    switch (c.op) {
      case Skip::white: this->lex.skipWhiteSpace(cur, s.end); break;
      case Skip::newLine: this->lex.skipNewLine(cur, s.end); break;
      case Skip::newLineAndWhite: this->lex.skipNewLineAndWhiteSpace(cur, s.end); break;
      case Skip::countWhite:
        result = static_cast<int>(this->lex.skipAndCountWhiteSpace(cur, s.end));
        break;
      case Skip::continuedWhite: this->lex.skipContinuedWhiteSpace(cur, s.end); break;
      case Skip::currentLine: this->lex.skipCurrentLine(cur, s.end); break;
      case Skip::currentContinuedLine:
        result = this->lex.skipCurrentContinuedLine(cur, s.end);
        break;
      case Skip::line: this->lex.skipLine(cur, s.end); break;
      case Skip::continuedLine: result = this->lex.skipContinuedLine(cur, s.end); break;
      case Skip::untilEquals: result = this->lex.skipUntil(cur, s.end, '='); break;
    }
    EXPECT_EQ(this->pos(cur), c.stop);
    EXPECT_EQ(result, c.result);
  }
}

TYPED_TEST(LexingTest, SkipWithoutEndTestStopsOnTheGuard) {
  auto& s = this->source(" \n");
  this->lex.skipNewLineAndWhiteSpace(s.cur);
  // A line-feed guard is skipped too, leaving the iterator one past the end.
  EXPECT_EQ(this->pos(s.cur), TypeParam::kLineFeedGuard ? 3u : 2u);
}

TYPED_TEST(LexingTest, MatchingAWordThatEndsTheInput) {
  auto& s = this->source("end");
  EXPECT_FALSE(this->lex.checkMatches(s.cur, s.end, "end"));
  EXPECT_EQ(this->pos(s.cur), 0u);
  EXPECT_TRUE(this->lex.checkMatchesCase(s.cur, s.end, "end"));
  EXPECT_EQ(this->pos(s.cur), 3u);
  // The empty word matches without moving, also at the end.
  EXPECT_TRUE(this->lex.checkMatchesCase(s.cur, s.end, ""));
  EXPECT_TRUE(this->lex.checkMatches(s.cur, s.end, ""));
  EXPECT_EQ(this->pos(s.cur), 3u);

  auto& t = this->source("end;");
  auto saved = t.cur;
  EXPECT_TRUE(this->lex.checkMatches(t.cur, t.end, "end"));
  EXPECT_EQ(this->pos(t.cur), 3u);
  t.cur = saved;
  EXPECT_TRUE(this->lex.checkMatchesCase(t.cur, t.end, "end"));
}

TYPED_TEST(LexingTest, MatchingCaseRules) {
  auto& s = this->source("BEGIN End x");
  EXPECT_FALSE(this->lex.checkMatchesCase(s.cur, s.end, "begin"));
  EXPECT_TRUE(this->lex.checkMatches(s.cur, s.end, "begin"));
  ++s.cur;
  // The word is not lowered: an upper-case letter in it never matches.
  EXPECT_FALSE(this->lex.checkMatches(s.cur, s.end, "End"));
  EXPECT_EQ(this->pos(s.cur), 6u);
  EXPECT_TRUE(this->lex.checkMatches(s.cur, s.end, "end"));
  EXPECT_FALSE(this->lex.checkMatchesCase(s.cur, s.end, "xy"));
  EXPECT_EQ(this->pos(s.cur), 9u);
}

TYPED_TEST(LexingTest, MatchingWordLists) {
  const std::vector<std::string> words{"begin", "end"};
  auto& s = this->source("begin   end x");
  EXPECT_TRUE(this->lex.checkMatches(s.cur, s.end, words));
  EXPECT_EQ(this->pos(s.cur), 12u);

  auto& t = this->source("begin\t end x");
  EXPECT_TRUE(this->lex.checkMatchesCase(t.cur, t.end, words));
  EXPECT_EQ(this->pos(t.cur), 11u);

  auto& u = this->source("begin x");
  EXPECT_FALSE(this->lex.checkMatches(u.cur, u.end, words));
  EXPECT_EQ(this->pos(u.cur), 0u);
  EXPECT_FALSE(this->lex.checkMatchesCase(u.cur, u.end, words));
  EXPECT_EQ(this->pos(u.cur), 0u);
}

TYPED_TEST(LexingTest, LineContainsNeverMoves) {
  struct Case {
    std::string input;
    std::string word;
    bool found;
  } cases[] = {
      {"aaab\n", "aab", false},  // the breaking byte is not retried
      {"xaab\n", "aab", true},
      {"x AaB y", "aab", true},
      {"ab\ncd", "cd", false},
      {"abc", "bc", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    auto& s = this->source(c.input);
    EXPECT_EQ(this->lex.checkLineContains(s.cur, s.end, c.word), c.found);
    EXPECT_EQ(this->pos(s.cur), 0u);
  }
}

TYPED_TEST(LexingTest, LinesAndFirstStrings) {
  auto& s = this->source("abc\r\ndef");
  EXPECT_EQ(this->lex.getLine(s.cur, s.end), "abc");
  EXPECT_EQ(this->pos(s.cur), 3u);
  EXPECT_EQ(this->lex.getLine(s.cur, s.end), "");
  this->lex.skipNewLine(s.cur, s.end);
  EXPECT_EQ(this->lex.getLine(s.cur, s.end), "def");
  EXPECT_EQ(this->pos(s.cur), 8u);

  auto& t = this->source("  name(x)");
  EXPECT_EQ(this->lex.getFirstString(t.cur, t.end), "name");
  EXPECT_EQ(this->pos(t.cur), 6u);
  auto& u = this->source("  (x)");
  EXPECT_EQ(this->lex.getFirstString(u.cur, u.end), "");
  EXPECT_EQ(this->pos(u.cur), 2u);
  auto& v = this->source("\tword\tnext");
  EXPECT_EQ(this->lex.getFirstString(v.cur, v.end), "word");
}

TYPED_TEST(LexingTest, FailedMatchRestoresTheLineCount) {
  auto& s = this->source("a\nb\nc\n");
  if constexpr (requires { s.cur.getLineNumber(); }) {
    EXPECT_FALSE(this->lex.checkMatchesCase(s.cur, s.end, "a\nb\nx"));
    EXPECT_EQ(s.cur.getLineNumber(), 0u);
    EXPECT_TRUE(this->lex.checkMatchesCase(s.cur, s.end, "a\nb\n"));
    EXPECT_EQ(s.cur.getLineNumber(), 2u);
  }
}

TEST(LexerCharacterClasses, ClassesAndLowering) {
  using P = cParserBase<cParserBaseStringIterator>;
  int alpha = 0, num = 0, ascii = 0, newLine = 0;
  for (int i = 0; i < 256; ++i) {
    const char c = static_cast<char>(i);
    alpha += P::isAlpha(c);
    num += P::isNum(c);
    ascii += P::isAsciiCharacter(c);
    newLine += P::isNewLine(c);
  }
  EXPECT_EQ(alpha, 52);
  EXPECT_EQ(num, 10);
  EXPECT_EQ(ascii, 95 + 3);
  EXPECT_EQ(newLine, 2);
  EXPECT_TRUE(P::checkIsNewLine(L'\r'));
  EXPECT_TRUE(P::checkIsWhiteSpace(L'\t'));
  EXPECT_FALSE(P::checkIsWhiteSpace(L'\n'));
  char upper = 'Q', other = static_cast<char>(0xC9), bracket = '[';
  P::toLower(upper);
  P::toLower(other);
  P::toLower(bracket);
  EXPECT_EQ(upper, 'q');
  EXPECT_EQ(other, static_cast<char>(0xC9));
  EXPECT_EQ(bracket, '[');
}

}  // namespace
}  // namespace ox3::test
