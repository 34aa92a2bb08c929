// Lines, words, names, quoted strings and character conversion, over the
// three parser sources.

#include <gtest/gtest.h>

#include "tests/base/parsers/cParserBaseTestSources.h"

namespace ox3::test {
namespace {

// Each test of this suite runs once per source type, so an expectation has to hold for all three
// iterators or ask TypeParam for the difference.
template <class Source>
class StringsTest : public LexerTest<Source> {};
TYPED_TEST_SUITE(StringsTest, AllSources, SourceNames);

// Lets a table row choose a lexer call as data. A new value also needs its case in run, which
// otherwise ends in false and looks like a refused token.
enum class StringOp {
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

struct StringCase {
  StringOp op;
  std::string input;
  bool ok;
  // What the output string holds after the call, on failure too: a quoted text that is never
  // closed, such as "ab without its second quote, still leaves ab behind.
  std::string text;
  // Offset of the cursor from the start of the source. The rows that fail expect 0, because a
  // refused token gives back whatever was read on the way.
  uint64_t stop;
};

// Cursor and text are references, so the caller sees how far the call got and what it wrote,
// whatever the returned flag says.
template <class P, class It>
bool run(const P& lex, StringOp op, It& cur, const It& end, std::string& text) {
  switch (op) {
    case StringOp::line: return lex.parseLine(cur, end, text);
    case StringOp::lineUntilEquals: return lex.parseLineUntil(cur, end, text, '=');
    // A text marker is consumed, a single character is not: "xyzab" stops at 5, behind the marker,
    // while "key = v" stops at 4, on the equals sign.
    case StringOp::lineUntilMarker: return lex.parseLineUntil(cur, end, text, std::string("ab"));
    case StringOp::any: return lex.parseAnyString(cur, end, text);
    case StringOp::anyLower: return lex.parseAnyStringToLower(cur, end, text);
    case StringOp::alpha: return lex.parseAlphaString(cur, end, text);
    case StringOp::alphaLower: return lex.parseAlphaStringToLower(cur, end, text);
    case StringOp::anyUntilEquals: return lex.parseAnyStringUntilEquals(cur, end, text);
    case StringOp::untilEquals: return lex.parseStringUntil(cur, end, text, '=');
    case StringOp::name: return lex.parseNameWithWildcards(cur, end, text);
    case StringOp::fixed4: return lex.parseString(cur, end, text, 4u);
    // The length comes before the text here, unlike in the call above. On the short input "abc"
    // this form leaves the text empty, while the one above leaves abc in it.
    case StringOp::fixedSize4: return lex.parseStringOfFixedSize(cur, end, 4, text);
    case StringOp::string: return lex.parseString(cur, end, text);
    case StringOp::stringUntilEquals: return lex.parseStringUntilEquals(cur, end, text);
    case StringOp::quoted: return lex.parseQuotedString(cur, end, text);
    case StringOp::quotedNewline: return lex.parseQuotedStringIncludingNewline(cur, end, text);
    case StringOp::quotedSpace: return lex.parseQuotedStringFollowedBySpaceOrNewLine(cur, end, text);
    case StringOp::single: return lex.parseStringInSingleQuotes(cur, end, text);
    case StringOp::withQuotes: return lex.parseStringWithQuotes(cur, end, text);
  }
  return false;
}

TYPED_TEST(StringsTest, TokensTextAndStoppingPlace) {
  // In quotedNewline a backslash drops out and keeps the next byte as text, so the eight bytes
  // "a\\b\n" give a\bn, with a plain n. In quotedSpace a quote closes the text when a blank or
  // line feed follows: "a"b" and a blank give a"b and stop at 5, before the blank. Literals such
  // as "\x01" "c" are split because the hex escape would otherwise take the c as one more digit.
  const StringCase cases[] = {
      {StringOp::line, "abc\r\nd", true, "abc", 3},
      {StringOp::line, "\nabc", false, "", 0},
      {StringOp::line, "", false, "", 0},
      {StringOp::lineUntilEquals, "key = v", true, "key ", 4},
      {StringOp::lineUntilEquals, "a\tb\x01" "c", true, "a\tb", 3},
      {StringOp::lineUntilEquals, "=x", false, "", 0},
      {StringOp::lineUntilEquals, "\xC3x", false, "", 0},
      {StringOp::lineUntilMarker, "xyzab", true, "xyz", 5},
      {StringOp::lineUntilMarker, "ab", false, "ab", 0},  // the first byte is always text
      {StringOp::lineUntilMarker, "xy\nab", false, "xy", 0},
      {StringOp::any, "ab\tc", true, "ab", 2},
      {StringOp::any, " x", false, "", 0},
      {StringOp::any, "a=b(c)", true, "a=b(c)", 6},
      {StringOp::anyLower, "AbC d", true, "abc", 3},
      {StringOp::alpha, "abc1", true, "abc", 3},
      {StringOp::alpha, "1a", false, "", 0},
      {StringOp::alphaLower, "ABc.", true, "abc", 3},
      {StringOp::anyUntilEquals, "key=v", true, "key", 3},
      {StringOp::anyUntilEquals, "=v", false, "", 0},
      {StringOp::untilEquals, "key=value", true, "key", 3},
      {StringOp::untilEquals, "key value", false, "key", 0},
      {StringOp::untilEquals, "key", false, "key", 0},
      {StringOp::untilEquals, "=x", false, "", 0},
      {StringOp::name, "v(out*)", true, "v", 1},
      {StringOp::name, "out*,x", true, "out*", 4},
      {StringOp::name, "a?[1]", true, "a?", 2},
      {StringOp::name, "{x}", false, "", 0},
      {StringOp::fixed4, "a\nbcd", true, "a\nbc", 4},
      {StringOp::fixed4, "abc", false, "abc", 0},
      {StringOp::fixedSize4, "abc", false, "", 0},
      {StringOp::string, "\"\"", false, "", 0},
      {StringOp::string, "\"abc\ndef", true, "abc", 4},
      {StringOp::string, "\"", true, "", 1},
      {StringOp::string, "\"a b\" c", true, "a b", 5},
      {StringOp::string, "\"\nx", false, "", 0},
      {StringOp::string, "\"ab", true, "ab", 3},
      {StringOp::string, "word next", true, "word", 4},
      {StringOp::stringUntilEquals, "key=1", true, "key", 3},
      {StringOp::stringUntilEquals, "\"k y\"=1", true, "k y", 5},
      {StringOp::quoted, "\"\"", true, "", 2},
      {StringOp::quoted, "\"a b\"c", true, "a b", 5},
      {StringOp::quoted, "\"ab\ncd\"", false, "ab", 0},
      {StringOp::quoted, "\"ab", false, "ab", 0},
      {StringOp::quotedNewline, "\"a\\\"b\nc\"", true, "a\"b\nc", 8},
      {StringOp::quotedNewline, "\"a\\\\b\\n\"", true, "a\\bn", 8},
      {StringOp::quotedNewline, "\"a\xC3\xA9\"", false, "a", 0},
      {StringOp::quotedNewline, "\"abc", false, "abc", 0},
      {StringOp::quotedSpace, "\"a\"b\" ", true, "a\"b", 5},
      {StringOp::quotedSpace, "\"a\"\nb", true, "a", 3},
      {StringOp::quotedSpace, "\"a\"b\n", false, "a\"b", 0},
      {StringOp::single, "'a\nb' x", true, "a\nb", 5},
      {StringOp::single, "''", true, "", 2},
      {StringOp::single, "'abc", false, "abc", 0},
      {StringOp::withQuotes, "x=\"a b\" y", true, "x=\"a b\"", 7},
      {StringOp::withQuotes, "\"a b\"", true, "a b", 5},
      {StringOp::withQuotes, "\\\"a", true, "\"a", 3},
      {StringOp::withQuotes, " x", false, "", 0},
      {StringOp::withQuotes, "\nx", false, "", 0},
      {StringOp::withQuotes, "a\\ b", true, "a\\", 2},
      {StringOp::withQuotes, "a\\", true, "a\\", 2},
      {StringOp::withQuotes, "\"a b\nc", true, "\"a b", 4},
      {StringOp::withQuotes, "\"", true, "", 1},
      {StringOp::withQuotes, "a\\\nb c", true, "a\\\nb", 4},
      {StringOp::withQuotes, "\"a\" \"b\"", true, "a", 3},
  };
  for (const StringCase& c : cases) {
    SCOPED_TRACE(c.input);
    auto& s = this->source(c.input);
    // Empty for each row, so an expected "" cannot tell an untouched string from a cleared one;
    // the next test starts with a filled string to tell them apart.
    std::string text;
    EXPECT_EQ(run(this->lex, c.op, s.cur, s.end, text), c.ok);
    EXPECT_EQ(text, c.text);
    EXPECT_EQ(this->pos(s.cur), c.stop);
  }
}

// A missing opening quote is refused before anything is written, unlike a missing closing one. As
// the cursor must stay at 0 as well, one source can serve all four calls in turn.
TYPED_TEST(StringsTest, QuotedFormsLeaveTheTextAloneWithoutAnOpeningQuote) {
  auto& s = this->source("x\"y\"");
  for (StringOp op : {StringOp::quoted, StringOp::quotedNewline, StringOp::quotedSpace, StringOp::single}) {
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
  // Position 4 lies just behind the closing quote: the byte that follows is looked at but not
  // consumed. A refusal puts the cursor back on the opening quote.
  EXPECT_EQ(this->pos(s.cur), TypeParam::kLineFeedGuard ? 4u : 0u);
}

TYPED_TEST(StringsTest, WideLinesKeepEachByte) {
  auto& s = this->source("a\xE9z\n");
  std::wstring text;
  EXPECT_TRUE(this->lex.parseLine(s.cur, s.end, text));
  // The byte 0xE9 must become the wide character 0xE9. Widening it through a signed char would
  // give a negative value, and decoding it as UTF-8 would fail, as no continuation byte follows.
  EXPECT_EQ(text, std::wstring({L'a', static_cast<wchar_t>(0xE9), L'z'}));
  EXPECT_EQ(this->pos(s.cur), 3u);
  // The first call stopped on the line feed without consuming it, so a second one finds an empty
  // line and fails. A caller that reads line after line has to step over the line end itself.
  EXPECT_FALSE(this->lex.parseLine(s.cur, s.end, text));
}

// A whole sequence becomes its plain form, which may be longer than one letter, or "?" where there
// is none: E2 82 AC stops at 3 with a single "?". On failure text and cursor stay as they were. A
// plain "a" is refused too, so callers have to handle ASCII bytes themselves.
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
  // Counts over all 256 byte values, so that a change to a form without an example above is
  // noticed as well.
  int converted = 0;
  for (int c = 0; c < 256; ++c) {
    std::string out = "untouched";
    const bool ok = P::convertExtendedAsciiCharacter(static_cast<unsigned char>(c), out);
    converted += ok;
    // A refused byte must leave the output alone, so a caller can keep its own text without a
    // copy.
    if (!ok) {
      EXPECT_EQ(out, "untouched");
    }
    // 133 is the lowest byte with a plain form, as the example above shows; everything below it,
    // ASCII included, is refused.
    if (c < 133) {
      EXPECT_FALSE(ok) << c;
    }
  }
  // Since nothing below 133 converts, these 64 all lie between 133 and 255. Adding or dropping a
  // single form changes this number.
  EXPECT_EQ(converted, 64);
}

}  // namespace
}  // namespace ox3::test
