/*
 * Tests cOxWideString, which holds wide text and converts it from and to the narrow encoding of
 * the current locale, along with the std::wstring forms of the oxString functions. The fixture
 * switches the whole process to C.UTF-8 around each of its tests, and the last test uses a Latin-1
 * locale instead to show that the narrow side really follows it. Some rules differ from those for
 * cOxString, notably in splitting, in trimming a leading NUL and in a start position past the end.
 */
#include "base/text/cOxWideString.h"

#include <gtest/gtest.h>

#include <climits>
#include <clocale>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/oxTestLocale.h"

namespace ox3 {
namespace {

// Conversions follow the process locale; run them in UTF-8 and restore.
class WideStringTest : public testing::Test {
 protected:
  void SetUp() override {
    // The pointer returned by setlocale may be overwritten by the next call, so the name is copied
    // into a std::string before the locale changes.
    saved_ = std::setlocale(LC_ALL, nullptr);
    ASSERT_NE(std::setlocale(LC_ALL, "C.UTF-8"), nullptr);
  }
  void TearDown() override { std::setlocale(LC_ALL, saved_.c_str()); }

 private:
  std::string saved_;
};

// Turns the pieces into std::wstring so that they compare with a plain list of literals.
std::vector<std::wstring> plain(const std::vector<cOxWideString>& pieces) {
  return std::vector<std::wstring>(pieces.begin(), pieces.end());
}

TEST_F(WideStringTest, WideningNarrowText) {
  const std::string thirty = "abcdefghijklmnopqrstuvwxyz0123";
  struct widenCase {
    const char* name;
    cOxWideString result;
    std::wstring expected;
  };
  // With n = 20 the limit is 22 characters, which ends at v. With n = 5 the sum 7 is below the
  // minimum, so 16 characters remain, up to p. One invalid or cut sequence empties the whole
  // result, including the good text before it. The literal after FF is split because the hex
  // escape would otherwise take in c and d.
  const widenCase cases[] = {
      {"C text", cOxWideString("abc"), L"abc"},
      {"empty std::string", cOxWideString(std::string()), L""},
      {"null", cOxWideString(static_cast<const char*>(nullptr)), L""},
      // The count bounds the result to n + 2 (at least 16) characters but
      // the text is read up to its NUL.
      {"n = 20 of 30", cOxWideString(thirty.c_str(), 20), L"abcdefghijklmnopqrstuv"},
      {"n = 5 of 30", cOxWideString(thirty.c_str(), 5), L"abcdefghijklmnop"},
      {"n = 0", cOxWideString(thirty.c_str(), 0), L""},
      {"n < 0", cOxWideString(thirty.c_str(), -3), L""},
      {"UTF-8", cOxWideString("\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"), L"\u00e9\u20ac\U0001F600"},
      {"invalid sequence", cOxWideString("ab\xFF" "cd"), L""},
      {"cut sequence", cOxWideString(std::string("ab\xE2\x82")), L""},
      {"std::string stops at NUL", cOxWideString(std::string("ab\0cd", 5)), L"ab"},
  };
  for (const widenCase& c : cases) EXPECT_EQ(c.result, c.expected) << c.name;
}

TEST_F(WideStringTest, LongCTextIsCountedUpTo100000Bytes) {
  const std::string text(150000, 'x');
  cOxWideString wide;
  EXPECT_EQ(wide.computeStringSize(text.c_str()), 100000u);
  EXPECT_EQ(wide.computeStringSize("abc"), 3u);
  EXPECT_EQ(wide.computeStringSize(nullptr), 0u);
  // The pointer form counts at most 100000 bytes and allows two characters more, as in the rows
  // above. The std::string form knows its size and converts all 150000.
  EXPECT_EQ(cOxWideString(text.c_str()).size(), 100002u);
  EXPECT_EQ(cOxWideString(text).size(), 150000u);
}

TEST_F(WideStringTest, WideConstructorsDropTrailingNuls) {
  EXPECT_EQ(cOxWideString(L"ab\0\0", 4), L"ab");
  EXPECT_EQ(cOxWideString(L"a\0b", 3), std::wstring(L"a\0b", 3));
  EXPECT_EQ(cOxWideString(L"abc", 2), L"ab");
  EXPECT_EQ(cOxWideString(L"abc", 0), L"");
  EXPECT_EQ(cOxWideString(L"abc", -1), L"");
  EXPECT_EQ(cOxWideString(static_cast<const wchar_t*>(nullptr)), L"");
  EXPECT_EQ(cOxWideString(L"xyz"), L"xyz");
  // Only NULs at the end are dropped, whether the text comes with a count or as a std::wstring.
  // The NUL between x and y stays, and text made of NULs alone becomes empty.
  EXPECT_EQ(cOxWideString(std::wstring(L"x\0y\0\0", 5)), std::wstring(L"x\0y", 3));
  EXPECT_EQ(cOxWideString(std::wstring(3, L'\0')), L"");
}

TEST_F(WideStringTest, NarrowingBackToTheLocaleEncoding) {
  EXPECT_EQ(cOxWideString(L"A\u00e9\u20ac\U0001F600").getStdStr(), "A\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80");
  EXPECT_EQ(cOxWideString().getStdStr(), "");
  const std::string utf8 = "mixed \xC3\xA9 text";
  EXPECT_EQ(cOxWideString(utf8).getStdStr(), utf8);
}

TEST_F(WideStringTest, SubStringAndFindFirst) {
  const cOxWideString abc(L"abc");
  EXPECT_EQ(abc.subString(0, 2), L"ab");
  EXPECT_EQ(abc.subString(1, 100), L"bc");
  EXPECT_EQ(abc.subString(3, 1), L"");
  // A start equal to the length is allowed and gives an empty text, but one beyond it throws,
  // whereas cOxString returns an empty string there.
  EXPECT_THROW(abc.subString(4, 1), std::out_of_range);

  unsigned pos = 0;
  EXPECT_TRUE(abc.findFirst('c', 0, pos));
  EXPECT_EQ(pos, 2u);
  EXPECT_FALSE(abc.findFirst('a', 1, pos));
  EXPECT_EQ(pos, UINT_MAX);
  EXPECT_FALSE(abc.findFirst('c', 10, pos));
  // A byte above 127 looks for the character of the same code.
  const cOxWideString accent(L"caf\u00e9");
  // E9 is negative where char is signed. Widened with its sign it would never equal U+00E9, so it
  // has to go through unsigned char.
  EXPECT_TRUE(accent.findFirst('\xE9', 0, pos));
  EXPECT_EQ(pos, 3u);
  std::size_t wide = 0;
  EXPECT_TRUE(accent.findFirst('f', std::size_t{0}, wide));
  EXPECT_EQ(wide, 2u);
}

TEST_F(WideStringTest, SplitSkipsEmptyPieces) {
  std::vector<cOxWideString> pieces{cOxWideString(L"stale")};
  cOxWideString(L"a\n\nb\n").splitString(pieces);
  // Empty pieces are left out here, while cOxString keeps them between separators. The pieces are
  // not trimmed either, as the blanks around "b c" show.
  EXPECT_EQ(plain(pieces), (std::vector<std::wstring>{L"a", L"b"}));
  cOxWideString(L",a,, b c ,").splitString(pieces, L',');
  EXPECT_EQ(plain(pieces), (std::vector<std::wstring>{L"a", L" b c "}));
  cOxWideString().splitString(pieces, L',');
  EXPECT_TRUE(pieces.empty());
  // The separator compares as a whole wide character.
  cOxWideString(L"x\u012Cy,z").splitString(pieces, L',');
  // The low byte of U+012C is 2C, the code of a comma, so a comparison cut to one byte would split
  // inside this text.
  EXPECT_EQ(plain(pieces), (std::vector<std::wstring>{L"x\u012Cy", L"z"}));
}

TEST_F(WideStringTest, CaseUsesSingleByteConversionOnly) {
  // U+0100 and U+0101 are an upper and lower case pair, yet neither changes. In UTF-8 only ASCII
  // characters take a single byte, so only they are converted.
  cOxWideString text(L"ABC xyz \u0100\u0101\u0410");
  text.lowerCase();
  EXPECT_EQ(text, L"abc xyz \u0100\u0101\u0410");
  text.upperCase();
  EXPECT_EQ(text, L"ABC XYZ \u0100\u0101\u0410");
  EXPECT_EQ(oxString::to_lower_copy(L"MiXeD\u0100"), L"mixed\u0100");
  EXPECT_EQ(oxString::to_upper_copy(L"MiXeD\u0101"), L"MIXED\u0101");
}

TEST_F(WideStringTest, ReplacingAndNewlines) {
  cOxWideString text(L"aaa");
  text.replaceAll("a", "aa");
  EXPECT_EQ(text, L"aaaaaa");
  text = cOxWideString(L"aab");
  text.replaceAll("ab", "b");
  EXPECT_EQ(text, L"ab");
  text = cOxWideString(L"x \u00e9 x");
  // The arguments are narrow text in the locale's encoding and are widened first, so these two
  // bytes insert one character.
  text.replaceFirst("x", "\xC3\xA9");
  EXPECT_EQ(text, L"\u00e9 \u00e9 x");
  text.replaceAll("", "y");
  EXPECT_EQ(text, L"\u00e9 \u00e9 x");

  text = cOxWideString(L"a\r\nb\nc\r");
  text.replaceNewlineCharacters("<br>\n");
  // CR LF and LF each become the replacement, whose own LF is not replaced again. The lone CR at
  // the end is dropped.
  EXPECT_EQ(text, L"a<br>\nb<br>\nc");
  text = cOxWideString(L"a\r\nb\r");
  text.useNativeNewlineCharacters();
  EXPECT_EQ(text, L"a\nb");
}

TEST_F(WideStringTest, NumbersReadThroughTheNarrowRules) {
  double d = 0;
  EXPECT_TRUE(cOxWideString(L"2.5").toDouble(d));
  EXPECT_EQ(d, 2.5);
  unsigned u = 0;
  // A leading # marks a hexadecimal number, so 10 reads as 16.
  EXPECT_TRUE(cOxWideString(L"#10").toUnsignedInt(u));
  EXPECT_EQ(u, 16u);
  unsigned long long big = 0;
  // This value does not fit in 32 bits and needs the wider overload.
  EXPECT_TRUE(cOxWideString(L"5000000000").toUnsignedInt(big));
  EXPECT_EQ(big, 5000000000ull);
  // Both failing calls must leave their result variable untouched, so u is given a known value
  // first and d still holds 2.5.
  u = 7;
  EXPECT_FALSE(cOxWideString(L"-1").toUnsignedInt(u));
  EXPECT_FALSE(cOxWideString(L"abc").toDouble(d));
  EXPECT_EQ(u, 7u);
  EXPECT_EQ(d, 2.5);
}

TEST_F(WideStringTest, TrimSets) {
  struct trimCase {
    const char* name;
    void (*trim)(std::wstring&);
    std::wstring text;
    std::wstring expected;
  };
  // A leading NUL is trimmed like a blank, where the narrow trim would empty the text. Character
  // 288 is 120 hex, whose low byte is that of a space, so it must be compared as a whole. Trimming
  // quotes takes any mix of quotes and blanks from both ends and leaves the quote before y, which
  // is inside.
  const trimCase cases[] = {
      {"leading NUL does not empty", oxString::trim, std::wstring(L"\0 x", 3), L"x"},
      {"all blanks", oxString::trim, L" \t\r\n ", L""},
      {"inner kept", oxString::trim, L"\t a b \n", L"a b"},
      {"low byte of a blank is no blank", oxString::trim, std::wstring(1, wchar_t(288)) + L"x ",
       std::wstring(1, wchar_t(288)) + L"x"},
      {"comma", oxString::trim_comma, L", x,y ,\0", L"x,y"},
      {"quotes kept by plain trim", oxString::trim, L"\"x\"", L"\"x\""},
      {"quotes", oxString::trim_quotes, L" '\"x 'y'\"' ", L"x 'y"},
      {"comma kept by quote trim", oxString::trim_quotes, L",x,", L",x,"},
  };
  for (const trimCase& c : cases) {
    std::wstring text = c.text;
    c.trim(text);
    EXPECT_EQ(text, c.expected) << c.name;
  }
  cOxWideString member(L"  both ends \n");
  member.trim();
  EXPECT_EQ(member, L"both ends");
}

// Each call works on the result of the one before, so the steps cannot be reordered. Replacing o
// by oo ends after one pass, and an empty search text changes nothing.
TEST_F(WideStringTest, FreeReplaceAndRemove) {
  std::wstring text = L"one two one";
  oxString::replace_string_first(text, L"one", L"1");
  EXPECT_EQ(text, L"1 two one");
  oxString::replace_string_all(text, L"o", L"oo");
  EXPECT_EQ(text, L"1 twoo oone");
  oxString::remove_string_all(text, L'o');
  EXPECT_EQ(text, L"1 tw ne");
  oxString::replace_string_all(text, L"", L"z");
  EXPECT_EQ(text, L"1 tw ne");
}

// A Latin-1 locale for one test; the process locale and LOCPATH are
// restored afterwards.
class Latin1Locale {
 public:
  Latin1Locale() : saved_(std::setlocale(LC_ALL, nullptr)) {
    active_ = locale_.ok() && std::setlocale(LC_ALL, locale_.name().c_str()) != nullptr;
  }
  // The body of a destructor runs before the members are destroyed, so the process leaves the
  // Latin-1 locale while locale_ still exists.
  ~Latin1Locale() { std::setlocale(LC_ALL, saved_.c_str()); }
  // A copy would restore the saved locale a second time, possibly in the middle of another test.
  Latin1Locale(const Latin1Locale&) = delete;
  Latin1Locale& operator=(const Latin1Locale&) = delete;

  bool active() const { return active_; }
  // Tells apart the two ways to fail, a locale that could not be provided and one that setlocale
  // refused, so the skip message names the real cause.
  std::string failure() const {
    return locale_.ok() ? locale_.name() + " cannot be set" : locale_.failure();
  }

 private:
  std::string saved_;
  // Declared after saved_, so the locale to return to is recorded before this object is set up.
  test::oxTestLocale locale_{"fr_FR", "ISO-8859-1", "fr_FR.ISO-8859-1"};
  bool active_ = false;
};

// In a single-byte locale the narrow side is that locale's encoding, and
// the case of codes 128 to 255 follows the locale too.
TEST(WideStringLatin1, NarrowSideFollowsTheLocale) {
  Latin1Locale locale;
  if (!locale.active()) GTEST_SKIP() << locale.failure();
  cOxWideString wide("caf\xE9 \xC9T\xC9");
  EXPECT_EQ(wide, L"caf\u00e9 \u00c9T\u00c9");
  // C9 and E9 are single bytes in this locale, so unlike under UTF-8 the accented capitals change
  // to lower case as well.
  wide.lowerCase();
  EXPECT_EQ(wide, L"caf\u00e9 \u00e9t\u00e9");
  EXPECT_EQ(wide.getStdStr(), "caf\xE9 \xE9t\xE9");
}

}  // namespace
}  // namespace ox3
