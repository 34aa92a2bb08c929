// Lines, words, names, quoted strings and character conversion, over the
// three parser sources.

#include <gtest/gtest.h>

#include "tests/base/parsers/cParserBaseTestSources.h"

namespace ox3::test {
namespace {

template <class Source>
class StringsTest : public LexerTest<Source> {};
TYPED_TEST_SUITE(StringsTest, AllSources, SourceNames);

enum class Op {
  line,
  lineUntilEquals,
  lineUntilMarker,
  any,
  anyLower,
  alpha,
  alphaLower,
  anyUntilEquals,
  untilEquals,
  name,
  fixed4,
  fixedSize4,
  string,
  stringUntilEquals,
  quoted,
  quotedNewline,
  quotedSpace,
  single,
  withQuotes,
};

struct Case {
  Op op;
  std::string input;
  bool ok;
  std::string text;
  uint64_t stop;
};

template <class P, class It>
bool run(const P& lex, Op op, It& cur, const It& end, std::string& text) {
  switch (op) {
    case Op::line: return lex.parseLine(cur, end, text);
    case Op::lineUntilEquals: return lex.parseLineUntil(cur, end, text, '=');
    case Op::lineUntilMarker: return lex.parseLineUntil(cur, end, text, std::string("ab"));
    case Op::any: return lex.parseAnyString(cur, end, text);
    case Op::anyLower: return lex.parseAnyStringToLower(cur, end, text);
    case Op::alpha: return lex.parseAlphaString(cur, end, text);
    case Op::alphaLower: return lex.parseAlphaStringToLower(cur, end, text);
    case Op::anyUntilEquals: return lex.parseAnyStringUntilEquals(cur, end, text);
    case Op::untilEquals: return lex.parseStringUntil(cur, end, text, '=');
    case Op::name: return lex.parseNameWithWildcards(cur, end, text);
    case Op::fixed4: return lex.parseString(cur, end, text, 4u);
    case Op::fixedSize4: return lex.parseStringOfFixedSize(cur, end, 4, text);
    case Op::string: return lex.parseString(cur, end, text);
    case Op::stringUntilEquals: return lex.parseStringUntilEquals(cur, end, text);
    case Op::quoted: return lex.parseQuotedString(cur, end, text);
    case Op::quotedNewline: return lex.parseQuotedStringIncludingNewline(cur, end, text);
    case Op::quotedSpace: return lex.parseQuotedStringFollowedBySpaceOrNewLine(cur, end, text);
    case Op::single: return lex.parseStringInSingleQuotes(cur, end, text);
    case Op::withQuotes: return lex.parseStringWithQuotes(cur, end, text);
  }
  return false;
}

TYPED_TEST(StringsTest, TokensTextAndStoppingPlace) {
  const Case cases[] = {
      {Op::line, "abc\r\nd", true, "abc", 3},
      {Op::line, "\nabc", false, "", 0},
      {Op::line, "", false, "", 0},
      {Op::lineUntilEquals, "key = v", true, "key ", 4},
      {Op::lineUntilEquals, "a\tb\x01" "c", true, "a\tb", 3},
      {Op::lineUntilEquals, "=x", false, "", 0},
      {Op::lineUntilEquals, "\xC3x", false, "", 0},
      {Op::lineUntilMarker, "xyzab", true, "xyz", 5},
      {Op::lineUntilMarker, "ab", false, "ab", 0},  // the first byte is always text
      {Op::lineUntilMarker, "xy\nab", false, "xy", 0},
      {Op::any, "ab\tc", true, "ab", 2},
      {Op::any, " x", false, "", 0},
      {Op::any, "a=b(c)", true, "a=b(c)", 6},
      {Op::anyLower, "AbC d", true, "abc", 3},
      {Op::alpha, "abc1", true, "abc", 3},
      {Op::alpha, "1a", false, "", 0},
      {Op::alphaLower, "ABc.", true, "abc", 3},
      {Op::anyUntilEquals, "key=v", true, "key", 3},
      {Op::anyUntilEquals, "=v", false, "", 0},
      {Op::untilEquals, "key=value", true, "key", 3},
      {Op::untilEquals, "key value", false, "key", 0},
      {Op::untilEquals, "key", false, "key", 0},
      {Op::untilEquals, "=x", false, "", 0},
      {Op::name, "v(out*)", true, "v", 1},
      {Op::name, "out*,x", true, "out*", 4},
      {Op::name, "a?[1]", true, "a?", 2},
      {Op::name, "{x}", false, "", 0},
      {Op::fixed4, "a\nbcd", true, "a\nbc", 4},
      {Op::fixed4, "abc", false, "abc", 0},
      {Op::fixedSize4, "abc", false, "", 0},
      {Op::string, "\"\"", false, "", 0},
      {Op::string, "\"abc\ndef", true, "abc", 4},
      {Op::string, "\"", true, "", 1},
      {Op::string, "\"a b\" c", true, "a b", 5},
      {Op::string, "\"\nx", false, "", 0},
      {Op::string, "\"ab", true, "ab", 3},
      {Op::string, "word next", true, "word", 4},
      {Op::stringUntilEquals, "key=1", true, "key", 3},
      {Op::stringUntilEquals, "\"k y\"=1", true, "k y", 5},
      {Op::quoted, "\"\"", true, "", 2},
      {Op::quoted, "\"a b\"c", true, "a b", 5},
      {Op::quoted, "\"ab\ncd\"", false, "ab", 0},
      {Op::quoted, "\"ab", false, "ab", 0},
      {Op::quotedNewline, "\"a\\\"b\nc\"", true, "a\"b\nc", 8},
      {Op::quotedNewline, "\"a\\\\b\\n\"", true, "a\\bn", 8},
      {Op::quotedNewline, "\"a\xC3\xA9\"", false, "a", 0},
      {Op::quotedNewline, "\"abc", false, "abc", 0},
      {Op::quotedSpace, "\"a\"b\" ", true, "a\"b", 5},
      {Op::quotedSpace, "\"a\"\nb", true, "a", 3},
      {Op::quotedSpace, "\"a\"b\n", false, "a\"b", 0},
      {Op::single, "'a\nb' x", true, "a\nb", 5},
      {Op::single, "''", true, "", 2},
      {Op::single, "'abc", false, "abc", 0},
      {Op::withQuotes, "x=\"a b\" y", true, "x=\"a b\"", 7},
      {Op::withQuotes, "\"a b\"", true, "a b", 5},
      {Op::withQuotes, "\\\"a", true, "\"a", 3},
      {Op::withQuotes, " x", false, "", 0},
      {Op::withQuotes, "\nx", false, "", 0},
      {Op::withQuotes, "a\\ b", true, "a\\", 2},
      {Op::withQuotes, "a\\", true, "a\\", 2},
      {Op::withQuotes, "\"a b\nc", true, "\"a b", 4},
      {Op::withQuotes, "\"", true, "", 1},
      {Op::withQuotes, "a\\\nb c", true, "a\\\nb", 4},
      {Op::withQuotes, "\"a\" \"b\"", true, "a", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    auto& s = this->source(c.input);
    std::string text;
    EXPECT_EQ(run(this->lex, c.op, s.cur, s.end, text), c.ok);
    EXPECT_EQ(text, c.text);
    EXPECT_EQ(this->pos(s.cur), c.stop);
  }
}

TYPED_TEST(StringsTest, QuotedFormsLeaveTheTextAloneWithoutAnOpeningQuote) {
  auto& s = this->source("x\"y\"");
  for (Op op : {Op::quoted, Op::quotedNewline, Op::quotedSpace, Op::single}) {
    std::string text = "kept";
    EXPECT_FALSE(run(this->lex, op, s.cur, s.end, text));
    EXPECT_EQ(text, "kept");
    EXPECT_EQ(this->pos(s.cur), 0u);
  }
}

TYPED_TEST(StringsTest, QuoteFollowedBySpaceAtTheVeryEndDependsOnTheGuard) {
  auto& s = this->source("\"ab\"");
  std::string text;
  // Accepted where the guard is a line feed, not where it is NUL.
  EXPECT_EQ(this->lex.parseQuotedStringFollowedBySpaceOrNewLine(s.cur, s.end, text),
            TypeParam::kLineFeedGuard);
  EXPECT_EQ(this->pos(s.cur), TypeParam::kLineFeedGuard ? 4u : 0u);
}

TYPED_TEST(StringsTest, WideLinesKeepEachByte) {
  auto& s = this->source("a\xE9z\n");
  std::wstring text;
  EXPECT_TRUE(this->lex.parseLine(s.cur, s.end, text));
  EXPECT_EQ(text, std::wstring({L'a', static_cast<wchar_t>(0xE9), L'z'}));
  EXPECT_EQ(this->pos(s.cur), 3u);
  EXPECT_FALSE(this->lex.parseLine(s.cur, s.end, text));
}

TYPED_TEST(StringsTest, Utf8CharactersBecomePlainText) {
  struct Utf8Case {
    std::string input;
    bool ok;
    std::string text;
    uint64_t stop;
  } cases[] = {
      {"\xC3\xA9x", true, "e", 2},
      {"\xC2\xB0", true, "deg", 2},
      {"\xE2\x82\xAC", true, "?", 3},
      {"\xF0\x9F\x98\x80!", true, "?", 4},
      {"\xC3" "A", false, "kept", 0},
      {"\xC3", false, "kept", 0},  // the guard stops an incomplete sequence
      {"a", false, "kept", 0},
      {"\xA9", false, "kept", 0},
      {"\xFE\x80", false, "kept", 0},
  };
  for (const Utf8Case& c : cases) {
    SCOPED_TRACE(c.input);
    auto& s = this->source(c.input);
    std::string text = "kept";
    EXPECT_EQ(this->lex.convertUTF8Character(s.cur, s.end, text), c.ok);
    EXPECT_EQ(text, c.text);
    EXPECT_EQ(this->pos(s.cur), c.stop);
  }
}

TEST(ExtendedAscii, TableOfPlainForms) {
  using P = cParserBase<cParserBaseStringIterator>;
  std::string text;
  EXPECT_FALSE(P::convertExtendedAsciiCharacter(248, text));
  EXPECT_TRUE(P::convertExtendedAsciiCharacter(216, text));
  EXPECT_EQ(text, "O");
  EXPECT_TRUE(P::convertExtendedAsciiCharacter(133, text));
  EXPECT_EQ(text, "...");
  EXPECT_TRUE(P::convertExtendedAsciiCharacter(223, text));
  EXPECT_EQ(text, "ss");
  EXPECT_TRUE(P::convertExtendedAsciiCharacter(255, text));
  EXPECT_EQ(text, "y");
  int converted = 0;
  for (int c = 0; c < 256; ++c) {
    std::string out = "untouched";
    const bool ok = P::convertExtendedAsciiCharacter(static_cast<unsigned char>(c), out);
    converted += ok;
    if (!ok) {
      EXPECT_EQ(out, "untouched");
    }
    if (c < 133) {
      EXPECT_FALSE(ok) << c;
    }
  }
  EXPECT_EQ(converted, 64);
}

}  // namespace
}  // namespace ox3::test
