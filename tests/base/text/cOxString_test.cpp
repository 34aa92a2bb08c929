/*
 * Pins down the behaviour of cOxString and of the oxString free functions on std::string, from
 * construction through trimming, replacing and splitting to loading a file. Most tests walk a
 * table of inputs with the results expected for them, and the replace and split tests run two
 * forms of the same operation on each row so that they cannot drift apart. Embedded NUL bytes
 * matter in many rows, so those inputs carry the s suffix, which keeps the full length of the
 * literal. Narrowing of wide text depends on the process-wide LC_CTYPE, which a guard object sets
 * and puts back.
 */
#include "base/text/cOxString.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/oxTestTempDirectory.h"

namespace ox3 {

// Shows failures as text rather than as a byte container.
void PrintTo(const cOxString& text, std::ostream* os) {
  ::testing::internal::PrintTo(static_cast<const std::string&>(text), os);
}

namespace {

using namespace std::string_literals;
using Tokens = std::vector<std::string>;

// Copies the tokens into std::string, so that a vector of cOxString can be compared with a Tokens
// list in one EXPECT_EQ. T has to convert to std::string.
template <typename T>
Tokens plain(const std::vector<T>& tokens) {
  return Tokens(tokens.begin(), tokens.end());
}

// Sets an LC_CTYPE for one test and puts "C" back afterwards.
class CtypeLocale {
 public:
  // setlocale returns null and leaves the locale alone when the system does not know the name. ok_
  // keeps that answer so the test can skip instead of failing.
  explicit CtypeLocale(const char* name) : ok_(std::setlocale(LC_CTYPE, name) != nullptr) {}
  // The locale belongs to the whole process, so without this reset later tests would narrow text
  // under the wrong encoding.
  ~CtypeLocale() { std::setlocale(LC_CTYPE, "C"); }
  bool ok() const { return ok_; }

 private:
  bool ok_;
};

TEST(cOxStringTest, ConstructsFromCountedBytes) {
  struct Case {
    const char* text;
    int n;
    std::string expected;
  };
  // The count cuts first, then NULs at the end are dropped, while a NUL between other bytes stays.
  // "a\0b\0" with a count of 4 therefore gives the three bytes a, NUL, b. A count of zero or less
  // and a null pointer both give an empty string.
  const Case cases[] = {
      {"ab\0\0", 4, "ab"},        {"a\0b", 3, "a\0b"s},   {"a\0b\0", 4, "a\0b"s},
      {"abc", 2, "ab"},           {"\0\0\0", 3, ""},       {"abc", 0, ""},
      {"abc", -1, ""},            {nullptr, 3, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(cOxString(c.text, c.n), c.expected) << "n=" << c.n;
    EXPECT_EQ(cOxString(reinterpret_cast<const unsigned char*>(c.text), c.n), c.expected);
  }
  // The cast names the overload. There are constructors for several pointer types, so a bare
  // nullptr would be ambiguous.
  EXPECT_EQ(cOxString(static_cast<const char*>(nullptr)), "");
  EXPECT_EQ(cOxString("plain"), "plain");
}

TEST(cOxStringTest, CountsKeepTheirFullWidth) {
  // The s suffix makes the size 4, the last byte being NUL. Passing the whole size therefore also
  // covers the dropping of the trailing NUL.
  const std::string bytes = "abc\0"s;
  EXPECT_EQ(cOxString(bytes.data(), bytes.size()), "abc");
  EXPECT_EQ(cOxString(bytes.data(), 2u), "ab");
  // A negative count has to stay negative on its way in. Read as unsigned it would become a huge
  // length instead of an empty string.
  EXPECT_EQ(cOxString(bytes.data(), -1LL), "");
  EXPECT_EQ(cOxString(L"abc", std::int64_t{-5}), "");
  // 2^32 + 1 must not shrink to a count of 1.
  EXPECT_EQ(cOxString(L"abc", (std::uint64_t{1} << 32) + 1), "abc");
  EXPECT_EQ(cOxString(L"abc", std::size_t{2}), "ab");
}

// Text passed as a wide pointer is capped at 1000 narrow bytes, with or without a count, whereas a
// std::wstring is converted in full. The input of 1500 characters lies above the cap, so the two
// paths give different lengths.
TEST(cOxStringTest, NarrowsWideTextWithAndWithoutCap) {
  const std::wstring wide(1500, L'w');
  EXPECT_EQ(cOxString(wide.c_str()), std::string(1000, 'w'));
  EXPECT_EQ(cOxString(wide), std::string(1500, 'w'));
  EXPECT_EQ(oxString::to_std_string(wide), std::string(1500, 'w'));
  EXPECT_EQ(cOxString(wide.c_str(), 7), "wwwwwww");
  // A count above the cap does not lift it. 5000 is also past the end of the text, so the count is
  // a limit and not a promise of length.
  EXPECT_EQ(cOxString(wide.c_str(), 5000), std::string(1000, 'w'));
  EXPECT_EQ(cOxString(L"abc", 0), "");
  EXPECT_EQ(cOxString(L"abc", -2), "");
  EXPECT_EQ(cOxString(static_cast<const wchar_t*>(nullptr)), "");
  EXPECT_EQ(cOxString(static_cast<const wchar_t*>(nullptr), 4), "");
  EXPECT_EQ(cOxString(std::wstring()), "");
  // Narrowing stops at a wide NUL.
  EXPECT_EQ(cOxString(L"ab\0cd"s), "ab");
}

TEST(cOxStringTest, NarrowsMultibyteWholeCharactersOnly) {
  CtypeLocale locale("C.UTF-8");
  if (!locale.ok()) GTEST_SKIP() << "locale C.UTF-8 is not available";
  // U+00E9 takes the two bytes C3 A9 in UTF-8, so three wide characters become five bytes.
  EXPECT_EQ(cOxString(L"\u00e9t\u00e9"), "\xc3\xa9t\xc3\xa9");
  // 999 bytes leave no room for a two-byte character within 1000.
  const std::wstring wide = std::wstring(999, L'a') + L"\u00e9";
  // The last character is left out as a whole. Cutting at exactly 1000 bytes would leave a lone
  // C3, which is not valid UTF-8.
  EXPECT_EQ(cOxString(wide.c_str()), std::string(999, 'a'));
  EXPECT_EQ(cOxString(wide), std::string(999, 'a') + "\xc3\xa9");
}

TEST(cOxStringTest, UnrepresentableWideCharacterBecomesQuestionMark) {
  // The locale is set explicitly because the euro sign has a narrow form under UTF-8. Only a
  // locale without one shows the replacement, which is one question mark for the character, with
  // the text after it still converted.
  CtypeLocale locale("C");
  EXPECT_EQ(cOxString(L"a\u20acb"s), "a?b");
  EXPECT_EQ(cOxString(L"a\u20acb"), "a?b");
}

TEST(cOxStringTest, TrimFamily) {
  using Fn = void (*)(std::string&);
  struct Case {
    const char* name;
    Fn fn;
    std::string input;
    std::string expected;
  };
  // These lambdas capture nothing, so they convert to Fn. They also settle which overload is
  // meant, since the trim functions exist for std::wstring too.
  const Fn trim = [](std::string& s) { oxString::trim(s); };
  const Fn quotes = [](std::string& s) { oxString::trim_quotes(s); };
  const Fn comma = [](std::string& s) { oxString::trim_comma(s); };
  // Only the space character counts here. A run shrinks to one space, a leading run goes away
  // entirely and a trailing run leaves one, so "  a   b  " becomes "a b " with its last space.
  // Tabs are kept and break a run.
  const Fn spaces = [](std::string& s) { oxString::trim_multiple_space(s); };
  const Fn extra = [](std::string& s) { oxString::trim_add_characters(s, "-;"); };
  // The rows with NUL bytes show where the functions differ. For trim and trim_add_characters a
  // NUL reached from the front empties the text, so " \0abc" gives nothing. The quote and comma
  // forms strip a leading NUL and carry on, so "\0,x" gives x. NULs at the end are stripped along
  // with the blanks, and one between other characters stays.
  const Case cases[] = {
      {"trim", trim, "  \tx y \r\n", "x y"},
      {"trim", trim, "   ", ""},
      {"trim", trim, "", ""},
      {"trim", trim, " \0abc"s, ""},
      {"trim", trim, "abc\0\0 \0"s, "abc"},
      {"trim", trim, "a\0b"s, "a\0b"s},
      {"trim", trim, "\n\nx", "x"},
      {"trim_add", extra, "-; a-b ;-", "a-b"},
      {"trim_add", extra, "-\0a"s, ""},
      {"trim_add", extra, "a;\0-"s, "a"},
      {"quotes", quotes, "\"'a b'\"", "a b"},
      {"quotes", quotes, "a\"b", "a\"b"},
      {"quotes", quotes, "\0 'x'\0"s, "x"},
      {"quotes", quotes, "\"\"", ""},
      {"comma", comma, ", a, b ,", "a, b"},
      {"comma", comma, "\0,x"s, "x"},
      {"spaces", spaces, "  a   b  ", "a b "},
      {"spaces", spaces, "\ta  \t b", "\ta \t b"},
      {"spaces", spaces, "    ", ""},
  };
  for (const Case& c : cases) {
    // The functions edit their argument in place, so each row works on a copy and the input
    // remains available for the failure message.
    std::string text = c.input;
    c.fn(text);
    EXPECT_EQ(text, c.expected) << c.name << " of \"" << c.input << "\"";
  }
}

TEST(cOxStringTest, TrimMembersMatchFreeFunctions) {
  cOxString a(" \t\"x\" \n");
  // Plain trim stops at the quotes, which leaves them for trimQuotes to remove in the next step.
  a.trim();
  EXPECT_EQ(a, "\"x\"");
  a.trimQuotes();
  EXPECT_EQ(a, "x");
  cOxString b("  a   b");
  b.trimMultipleSpace();
  EXPECT_EQ(b, "a b");
}

TEST(cOxStringTest, CaseConversion) {
  // Byte E9 lies outside ASCII and has to pass through both conversions unchanged. It stands last
  // in the literal because a hex escape swallows every hex digit that follows it.
  cOxString s("MiXeD 1_z\xe9");
  s.lowerCase();
  EXPECT_EQ(s, "mixed 1_z\xe9");
  s.upperCase();
  EXPECT_EQ(s, "MIXED 1_Z\xe9");
  const std::string original = "AbC";
  EXPECT_EQ(oxString::to_lower_copy(original), "abc");
  EXPECT_EQ(oxString::to_upper_copy(original), "ABC");
  EXPECT_EQ(original, "AbC");
  std::string inPlace = "aB";
  oxString::to_upper(inPlace);
  EXPECT_EQ(inPlace, "AB");
  oxString::to_lower(inPlace);
  EXPECT_EQ(inPlace, "ab");
  EXPECT_EQ(oxString::convert_to_lower('Q'), 'q');
  EXPECT_EQ(oxString::convert_to_upper('q'), 'Q');
  // FF is a negative value where char is signed. The C function toupper takes only unsigned char
  // values and EOF, so such a byte must not reach it as it is.
  EXPECT_EQ(oxString::convert_to_upper('\xff'), '\xff');
}

TEST(cOxStringTest, FindFirstReportsPositionOrNotFound) {
  const cOxString s("a,b,c");
  unsigned pos = 0;
  // The type of the start and of the result picks the overload, here the one working in unsigned.
  EXPECT_TRUE(s.findFirst(',', 0u, pos));
  EXPECT_EQ(pos, 1u);
  EXPECT_TRUE(s.findFirst(',', 2u, pos));
  EXPECT_EQ(pos, 3u);
  EXPECT_FALSE(s.findFirst(',', 4u, pos));
  // Not found is stored as the largest value of the result type, so the unsigned form yields
  // UINT_MAX while the std::size_t form below yields npos. Callers of the unsigned form must not
  // compare the position with npos.
  EXPECT_EQ(pos, static_cast<unsigned>(-1));
  // A start beyond the five characters is an ordinary miss and not an error.
  EXPECT_FALSE(s.findFirst(',', 99u, pos));

  std::size_t wide = 0;
  EXPECT_TRUE(s.findFirst('c', std::size_t{0}, wide));
  EXPECT_EQ(wide, 4u);
  EXPECT_FALSE(s.findFirst('x', std::size_t{0}, wide));
  EXPECT_EQ(wide, std::string::npos);

  EXPECT_EQ(s.findFirst('b'), 2u);
  EXPECT_EQ(s.findFirst('x'), std::string::npos);
}

TEST(cOxStringTest, ComparisonsAndAffixes) {
  const cOxString s("Prefix.Body.txt");
  // compare answers true for equal texts, the reverse of std::string::compare, which returns 0 for
  // them.
  EXPECT_TRUE(cOxString("abc").compare("abc"));
  EXPECT_FALSE(cOxString("abc").compare("abd"));
  EXPECT_FALSE(cOxString("abc").compare("abcd"));
  // Built from a std::string, the text keeps its trailing NUL, unlike text built from a pointer
  // and a count. Three bytes therefore differ from two.
  EXPECT_FALSE(cOxString("ab\0"s).compare("ab"));
  EXPECT_TRUE(s.contains(""));
  EXPECT_TRUE(s.contains("Body"));
  EXPECT_FALSE(s.contains("body"));
  EXPECT_EQ(s.back(), 't');
  // An empty string answers with NUL here, where std::string::back would be undefined.
  EXPECT_EQ(cOxString().back(), '\0');

  EXPECT_TRUE(s.startsWith(""));
  EXPECT_TRUE(s.startsWith("Prefix"));
  EXPECT_FALSE(s.startsWith("prefix"));
  EXPECT_FALSE(cOxString("ab").startsWith("abc"));
  EXPECT_TRUE(s.startsWithCaseInsensitive("PREFIX.b"));
  EXPECT_FALSE(cOxString("ab").startsWithCaseInsensitive("ABC"));
  EXPECT_TRUE(s.endsWith(".txt"));
  EXPECT_TRUE(s.endsWith(""));
  EXPECT_FALSE(s.endsWith(".TXT"));
  EXPECT_FALSE(cOxString("xt").endsWith(".txt"));
}

// A start past the end gives an empty string, where std::string::substr would throw for 7 on a
// text of six characters. A length that is too large is cut to what is left, and the form without
// a length takes the rest.
TEST(cOxStringTest, SubStringNeverFailsOnBadPositions) {
  const cOxString s("abcdef");
  EXPECT_EQ(s.subString(2, 3), "cde");
  EXPECT_EQ(s.subString(4, 100), "ef");
  EXPECT_EQ(s.subString(6, 1), "");
  EXPECT_EQ(s.subString(7, 1), "");
  EXPECT_EQ(s.subString(3), "def");
  EXPECT_EQ(s.subString(100), "");
}

TEST(cOxStringTest, RemovalAtTheEnd) {
  cOxString s("file.txt");
  // The suffix has to match in case, so .TXT leaves the name alone. A suffix longer than the text
  // is no match either.
  s.removeEnd(".TXT");
  EXPECT_EQ(s, "file.txt");
  s.removeEnd(".txt");
  EXPECT_EQ(s, "file");
  s.removeEnd("longer than the string");
  EXPECT_EQ(s, "file");

  cOxString plural("VALUES");
  // The last character is compared in lower case, so the argument 's' also removes 'S'. The second
  // call changes nothing because the text now ends in E.
  plural.removeLastLowerCase('s');
  EXPECT_EQ(plural, "VALUE");
  plural.removeLastLowerCase('s');
  EXPECT_EQ(plural, "VALUE");
  cOxString empty;
  empty.removeLastLowerCase('s');
  EXPECT_EQ(empty, "");

  // An index is removed only when the text ends in a closing bracket that has an opening one and
  // something in between. Several indexes in a row all go, so "a[1][2]" becomes a, while "x[]" and
  // "a[1]b" stay as they are.
  const std::pair<const char*, const char*> indexCases[] = {
      {"tab[12]", "tab"}, {"a[1][2]", "a"}, {"[x]", ""},     {"x[]", "x[]"},
      {"ab]", "ab]"},     {"a]", "a]"},     {"ab[1", "ab[1"}, {"a[1]b", "a[1]b"},
  };
  for (const auto& [input, expected] : indexCases) {
    cOxString text(input);
    text.removeIndex();
    EXPECT_EQ(text, expected) << input;
  }
}

TEST(cOxStringTest, ReplaceAllAndFirst) {
  struct Case {
    std::string input, from, to, expected;
  };
  // Text that was just inserted is not searched again. With a replaced by aa, "aaa" ends at six
  // letters instead of growing for ever, and "aab" with ab replaced by b stops at "ab", although a
  // second pass would find another match. An empty search text changes nothing.
  const Case all[] = {
      {"a\nb\nc\n", "\n", "", "abc"},
      {"xx", "x", "y", "yy"},
      {"aaa", "a", "aa", "aaaaaa"},
      {"aab", "ab", "b", "ab"},
      {"abab", "ab", "abab", "abababab"},
      {"one two one", "one", "1", "1 two 1"},
      {"nothing", "zz", "y", "nothing"},
      {"abc", "", "x", "abc"},
      {"", "a", "b", ""},
  };
  for (const Case& c : all) {
    cOxString member(c.input);
    member.replaceAll(c.from, c.to);
    EXPECT_EQ(member, c.expected) << c.input << " / " << c.from;
    std::string free = c.input;
    oxString::replace_string_all(free, c.from, c.to);
    EXPECT_EQ(free, c.expected) << c.input << " / " << c.from;
  }

  cOxString first("a-b-c");
  first.replaceFirst("-", "+=");
  EXPECT_EQ(first, "a+=b-c");
  first.replaceFirst("?", "!");
  EXPECT_EQ(first, "a+=b-c");
  // The next three calls build on each other, so their order matters: one dash replaced, then the
  // remaining dash, then both underscores removed.
  std::string chars = "a-b-c";
  oxString::replace_string_first(chars, '-', '_');
  EXPECT_EQ(chars, "a_b-c");
  oxString::replace_string_all(chars, '-', '_');
  EXPECT_EQ(chars, "a_b_c");
  oxString::remove_string_all(chars, '_');
  EXPECT_EQ(chars, "abc");
  cOxString bytes("a.b.c");
  bytes.replaceAll('.', '/');
  EXPECT_EQ(bytes, "a/b/c");
  bytes.removeAll('/');
  EXPECT_EQ(bytes, "abc");
}

TEST(cOxStringTest, NewlineHandling) {
  cOxString native("a\r\nb\rc\n");
  // Every CR is dropped, not only one before LF. The lone CR between b and c vanishes without a
  // replacement, so the two letters join.
  native.useNativeNewlineCharacters();
  EXPECT_EQ(native, "a\nbc\n");

  // The input holds backslashes followed by letters, not control characters. The written forms of
  // CR LF and of LF each become one real LF, while a written CR on its own stays as two
  // characters.
  cOxString escaped("a\\r\\nb\\nc\\r");
  escaped.allowNewlineCharacters();
  EXPECT_EQ(escaped, "a\nb\nc\\r");

  cOxString lines("a\r\nb\nc");
  // The replacement contains LF itself, so a second pass over the result would insert it again. CR
  // LF counts as one line end.
  lines.replaceNewlineCharacters("<br>\n");
  EXPECT_EQ(lines, "a<br>\nb<br>\nc");

  // CR LF and LF CR each become a single space, and so does a lone CR. Two LFs are two line ends
  // and leave two spaces.
  cOxString spaced("a\r\nb\n\rc\rd\n\ne");
  spaced.replaceNewlineBySpace();
  EXPECT_EQ(spaced, "a b c d  e");
}

TEST(cOxStringTest, SplitStringAtCharacter) {
  struct Case {
    std::string input;
    char sep;
    bool trimTokens;
    Tokens expected;
  };
  // An empty piece counts when a separator follows it, but nothing is added after the last
  // separator. A single comma thus gives one empty token and an empty text gives none. In the last
  // row trimming meets a NUL after the blank, which empties that token.
  const Case cases[] = {
      {"a, b,,c,", ',', true, {"a", "b", "", "c"}},
      {"a, b,,c,", ',', false, {"a", " b", "", "c"}},
      {",a", ',', true, {"", "a"}},
      {",", ',', true, {""}},
      {"", ',', true, {}},
      {"abc", ',', true, {"abc"}},
      {" \0x ,y"s, ',', true, {"", "y"}},
  };
  for (const Case& c : cases) {
    const cOxString text(c.input);
    // The old entry shows that the call replaces the contents of the vector and does not append to
    // them.
    std::vector<cOxString> rich{"stale"};
    text.splitString(rich, c.sep, c.trimTokens);
    EXPECT_EQ(plain(rich), c.expected) << c.input;
    Tokens plainTokens{"stale"};
    text.splitString(plainTokens, c.sep, c.trimTokens);
    EXPECT_EQ(plainTokens, c.expected) << c.input;
  }
}

// Without the last argument, tokens of type cOxString are trimmed and tokens of type std::string
// are not. Changing the type of the vector at a call therefore changes the result. The separator
// defaults to LF.
TEST(cOxStringTest, SplitStringDefaultsDifferByTokenType) {
  const cOxString text(" a , b ");
  std::vector<cOxString> rich;
  text.splitString(rich, ',');
  EXPECT_EQ(plain(rich), (Tokens{"a", "b"}));
  Tokens plainTokens;
  text.splitString(plainTokens, ',');
  EXPECT_EQ(plainTokens, (Tokens{" a ", " b "}));

  const cOxString lines(" one \n\n two\n");
  lines.splitString(rich);
  EXPECT_EQ(plain(rich), (Tokens{"one", "", "two"}));
  lines.splitString(plainTokens);
  EXPECT_EQ(plainTokens, (Tokens{" one ", "", " two"}));
}

TEST(cOxStringTest, SplitStringWithTokenSize) {
  std::vector<cOxString> tokens;
  cOxString("abcdefg").splitStringWithTokenSize(tokens, ',', true, 3);
  EXPECT_EQ(plain(tokens), (Tokens{"abc", "def", "g"}));
  // The text is split at the commas first and each piece is then cut into lengths of at most 3, so
  // "1234" gives "123" and "4". An empty piece remains as a token.
  cOxString("abcdef, xy,,1234").splitStringWithTokenSize(tokens, ',', true, 3);
  EXPECT_EQ(plain(tokens), (Tokens{"abc", "def", "xy", "", "123", "4"}));
  // Without trimming the blank counts towards the length, and " e" just fits the maximum of 2.
  cOxString("abcd, e").splitStringWithTokenSize(tokens, ',', false, 2);
  EXPECT_EQ(plain(tokens), (Tokens{"ab", "cd", " e"}));
  // A maximum of 0 cuts nothing.
  cOxString("abcd").splitStringWithTokenSize(tokens, ',', true, 0);
  EXPECT_EQ(plain(tokens), (Tokens{"abcd"}));
}

TEST(cOxStringTest, SplitIntoWords) {
  std::vector<cOxString> tokens{"stale"};
  cOxString("  one\ttwo\r\n three ").splitStringToWords(tokens);
  EXPECT_EQ(plain(tokens), (Tokens{"one", "two", "three"}));
  cOxString(" \t ").splitStringToWords(tokens);
  EXPECT_TRUE(tokens.empty());

  // Quotes keep the blanks between them. They are removed when they enclose the whole word but
  // stay when they stand inside one, as in the second row. An empty pair gives no token, and a
  // quote left open runs to the end of the text.
  const std::pair<std::string, Tokens> quoted[] = {
      {"say \"hello world\" x", {"say", "hello world", "x"}},
      {"a\"b c\"d", {"a\"b c\"d"}},
      {"'single' \"\" end", {"single", "end"}},
      {"\"open quote keeps blanks", {"open quote keeps blanks"}},
  };
  for (const auto& [input, expected] : quoted) {
    cOxString(input).splitStringWithQuotes(tokens);
    EXPECT_EQ(plain(tokens), expected) << input;
  }

  Tokens words{"stale"};
  // Every character of the last argument is a separator on its own. Pieces are trimmed and empty
  // ones dropped, unlike with splitString.
  oxString::split_string_is_any_of(words, ";a, b;;c ;", ";,");
  EXPECT_EQ(words, (Tokens{"a", "b", "c"}));
  oxString::split_string_is_any_of(words, "", ";");
  EXPECT_TRUE(words.empty());
}

TEST(cOxStringTest, RemoveEmptyTokensKeepsOrder) {
  std::vector<cOxString> tokens{"", "a", "", "", "b", "c", ""};
  cOxString().removeEmptyTokens(tokens);
  EXPECT_EQ(plain(tokens), (Tokens{"a", "b", "c"}));
}

TEST(cOxStringTest, CharacterTests) {
  // Tab, LF and CR pass along with the range from space to tilde. Other control characters such as
  // vertical tab, and DEL, do not.
  for (char c : {'\t', '\n', '\r', ' ', 'a', '~'}) {
    EXPECT_TRUE(cOxString::isAsciiCharacter(c)) << int(c);
  }
  for (char c : {'\0', '\x01', '\x0b', '\x7f', '\x80', '\xff'}) {
    EXPECT_FALSE(cOxString::isAsciiCharacter(c)) << int(c);
  }
  EXPECT_FALSE(cOxString("line\r\n\ttab ~").checkHasNonAsciiCharacters());
  EXPECT_TRUE(cOxString("caf\xc3\xa9").checkHasNonAsciiCharacters());
  // A NUL counts as non-ASCII, and finding this one requires the scan to use the stored length and
  // not stop at a terminator.
  EXPECT_TRUE(cOxString("a\0b"s).checkHasNonAsciiCharacters());
  EXPECT_FALSE(cOxString().checkHasNonAsciiCharacters());

  EXPECT_TRUE(oxString::check_is_digit_character('0'));
  EXPECT_TRUE(oxString::check_is_digit_character('9'));
  EXPECT_FALSE(oxString::check_is_digit_character('a'));
  EXPECT_TRUE(oxString::check_is_alpha_character('Z'));
  EXPECT_FALSE(oxString::check_is_alpha_character('1'));
  EXPECT_FALSE(oxString::check_is_alpha_character('\xe9'));
}

class cOxStringFileTest : public ::testing::Test {
 protected:
  // A fatal failure here keeps the test body from running without a directory to write to.
  void SetUp() override { ASSERT_TRUE(temp_.ok()); }

  std::string write(const std::string& name, const std::string& bytes) {
    const std::filesystem::path path = dir_ / name;
    // Binary mode keeps CR LF and other bytes as given on every platform. The stream is a
    // temporary, so it is flushed and closed at the end of this statement, before the test reads
    // the file.
    std::ofstream(path, std::ios::binary) << bytes;
    return path.string();
  }

  // temp_ must stay declared before dir_, because members are initialised in that order and dir_
  // takes its path from it.
  const ox3::test::oxTestTempDirectory temp_{"oxstring"};
  const std::filesystem::path dir_ = temp_.path();
};

TEST_F(cOxStringFileTest, LoadsBytesUnchanged) {
  // Blanks at both ends, CR LF, a NUL and an invalid UTF-8 byte would each reveal trimming, text
  // mode or a read that stops early.
  std::string bytes = " lead\r\nNUL\0here\n\xff tail  "s;
  bytes += std::string(100000, 'z');
  cOxString text("previous");
  EXPECT_TRUE(text.loadFromFile(write("data.bin", bytes)));
  EXPECT_EQ(text, bytes);

  // An empty file is a successful load. It differs from a failed one only in the return value,
  // since the text ends up empty in both cases.
  EXPECT_TRUE(text.loadFromFile(write("empty", "")));
  EXPECT_EQ(text, "");
}

TEST_F(cOxStringFileTest, UnopenableFileLeavesEmptyString) {
  cOxString text("previous");
  EXPECT_FALSE(text.loadFromFile((dir_ / "missing").string()));
  EXPECT_EQ(text, "");
  // The text is filled again because the failed load above has already emptied it. A directory has
  // to be refused in the same way.
  text = "previous";
  EXPECT_FALSE(text.loadFromFile(dir_.string()));
  EXPECT_EQ(text, "");
}

}  // namespace
}  // namespace ox3
