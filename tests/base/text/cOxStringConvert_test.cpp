/*
 * Runs tables of texts through the conversions of cOxString to integers, reals and pairs of reals,
 * and turns doubles back into text. Most cases pass through convert, which reduces a call to an
 * optional, so one comparison covers both the success flag and the value. The readers differ in
 * what they do with empty text, a leading '#', and values out of range, and each table pins down
 * one such set of rules. Reading of reals depends on LC_NUMERIC, so those checks run once with a
 * decimal point and once under a fixture that sets a decimal comma and puts the "C" locale back
 * afterwards.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "base/text/cOxString.h"
#include "tests/support/oxTestLocale.h"

namespace ox3 {
namespace {

using namespace std::string_literals;

// Runs one conversion on a sentinel and returns the value written, or
// nothing when the conversion failed; a failure must leave the sentinel.
template <typename T, typename Convert>
std::optional<T> convert(const std::string& text, Convert fn) {
  // No table expects 77, so a conversion that reports success without writing its output cannot
  // pass.
  const T sentinel = static_cast<T>(77);
  T value = sentinel;
  if (!fn(cOxString(text), value)) {
    EXPECT_EQ(value, sentinel) << "output written on failure for \"" << text << "\"";
    return std::nullopt;
  }
  return value;
}

TEST(cOxStringConvertTest, ToIntClampsTo32Bits) {
  // Blanks and a plus sign may lead, but nothing may trail. A '#' turns on hexadecimal, with 0x
  // optional after it, so "#-10" is -16, while "0x1F" without the '#' fails. Values out of range
  // still succeed and stop at the nearer limit. The s suffix keeps the embedded NUL in "4\0",
  // making it a text of two bytes. The lowest int is spelled as a subtraction because 2147483648
  // does not fit an int.
  const std::pair<std::string, std::optional<int>> cases[] = {
      {"42", 42},
      {"+42", 42},
      {" \t42", 42},
      {"-17", -17},
      {"42 ", std::nullopt},
      {"", std::nullopt},
      {" ", std::nullopt},
      {"4x", std::nullopt},
      {"4\0"s, std::nullopt},
      {"2147483647", 2147483647},
      {"2147483648", 2147483647},
      {"-2147483648", -2147483647 - 1},
      {"-2147483649", -2147483647 - 1},
      {"99999999999999999999999", 2147483647},
      {"#ff", 255},
      {"#FF", 255},
      {"#0xff", 255},
      {"#0XfF", 255},
      {"#-10", -16},
      {"#7fffffffff", 2147483647},
      {"#-7fffffffff", -2147483647 - 1},
      {"0x1F", std::nullopt},
      {"#", std::nullopt},
      {"#0x", std::nullopt},
      {"#fg", std::nullopt},
      {"#ff ", std::nullopt},
      {"ff", std::nullopt},
      {"1.5", std::nullopt},
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(convert<int>(text, [](const cOxString& s, int& v) { return s.toInt(v); }),
              expected)
        << '"' << text << '"';
  }
}

TEST(cOxStringConvertTest, SixtyFourBitReadersClampTo64Bits) {
  // Sixteen hexadecimal f digits clamp to INT64_MAX; they are not taken as the bit pattern of -1.
  const std::pair<std::string, std::optional<long long>> cases[] = {
      {"9223372036854775807", INT64_MAX},
      {"9223372036854775808", INT64_MAX},
      {"-9223372036854775808", INT64_MIN},
      {"-99999999999999999999", INT64_MIN},
      {"4294967296", 4294967296LL},
      {"#7fffffffffffffff", INT64_MAX},
      {"#ffffffffffffffff", INT64_MAX},
      {"#-ff", -255},
      {"", std::nullopt},
      {"1 ", std::nullopt},
      {"0x10", std::nullopt},
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(convert<long long>(text,
                                 [](const cOxString& s, long long& v) { return s.toInt64(v); }),
              expected)
        << text;
    EXPECT_EQ(convert<long long>(
                  text, [](const cOxString& s, long long& v) { return s.toLongLong(v); }),
              expected)
        << text;
    // Where int64_t is long, it is a type apart from long long, and a reference to one cannot bind
    // to the other, so toInt64 has to accept both.
    EXPECT_EQ(convert<std::int64_t>(
                  text, [](const cOxString& s, std::int64_t& v) { return s.toInt64(v); }),
              expected)
        << text;
  }
}

TEST(cOxStringConvertTest, UnsignedReadersRefuseNegativeValues) {
  struct Case {
    std::string text;
    // The value is first clamped to the signed 64-bit maximum and then cut to its low 32 bits, not
    // clamped to 32. So 4294967296 gives 0, while 18446744073709551615 becomes
    // 9223372036854775807, whose low half is 4294967295.
    std::optional<unsigned> low32;
    std::optional<unsigned long long> wide;
  };
  // The value decides, not the sign: "-0" reads as 0, while "-1" and "#-1" fail.
  const Case cases[] = {
      {"0", 0u, 0ull},
      {"-0", 0u, 0ull},
      {"-1", std::nullopt, std::nullopt},
      {"#-1", std::nullopt, std::nullopt},
      {"4294967295", 4294967295u, 4294967295ull},
      {"4294967296", 0u, 4294967296ull},
      {"#ffffffff", 4294967295u, 4294967295ull},
      {"18446744073709551615", 4294967295u, 9223372036854775807ull},
      {"#ffffffffffffffff", 4294967295u, 9223372036854775807ull},
      {"", std::nullopt, std::nullopt},
      {"12 ", std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(convert<unsigned>(
                  c.text, [](const cOxString& s, unsigned& v) { return s.toUnsignedInt(v); }),
              c.low32)
        << c.text;
    // The width of the output variable decides the result: the same method that cuts to 32 bits
    // for unsigned keeps the wide value here.
    EXPECT_EQ(convert<unsigned long long>(c.text,
                                          [](const cOxString& s, unsigned long long& v) {
                                            return s.toUnsignedInt(v);
                                          }),
              c.wide)
        << c.text;
    EXPECT_EQ(convert<unsigned long long>(
                  c.text,
                  [](const cOxString& s, unsigned long long& v) { return s.toUint64(v); }),
              c.wide)
        << c.text;
    // uint64_t and size_t keep the 64-bit meaning; nothing narrows them.
    EXPECT_EQ(convert<std::uint64_t>(
                  c.text, [](const cOxString& s, std::uint64_t& v) { return s.toUint64(v); }),
              c.wide)
        << c.text;
    EXPECT_EQ(convert<std::size_t>(
                  c.text,
                  [](const cOxString& s, std::size_t& v) { return s.toUnsignedInt(v); }),
              c.wide)
        << c.text;
  }
}

TEST(cOxStringConvertTest, ToLongIsDecimalOnlyAndAcceptsEmpty) {
  // Unlike toInt, this reader takes empty text as 0 and succeeds, though a lone blank still fails.
  // It knows no '#' form, and a value too large stops at the maximum.
  const std::pair<std::string, std::optional<long>> cases[] = {
      {"", 0L},
      {"-12", -12L},
      {" 7", 7L},
      {"#10", std::nullopt},
      {"10 ", std::nullopt},
      {" ", std::nullopt},
      {"9223372036854775808", INT64_MAX},
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(convert<long>(text, [](const cOxString& s, long& v) { return s.toLong(v); }),
              expected)
        << '"' << text << '"';
  }
}

TEST(cOxStringConvertTest, HexStringWrapsAndAcceptsOnlyHexDigits) {
  // There is no clamping here: digits beyond the sixteenth push the top ones out, so
  // "10000000000000000" ends as 0 and a 1 before sixteen f digits is lost. Empty text gives 0, but
  // a bare "0x" fails, and the prefix counts only with a small x.
  const std::pair<std::string, std::optional<unsigned long long>> cases[] = {
      {"0xFF", 255ull},
      {"ff", 255ull},
      {"", 0ull},
      {"0", 0ull},
      {"00", 0ull},
      {"0XFF", std::nullopt},
      {"0x", std::nullopt},
      {"0x0x1", std::nullopt},
      {" ff", std::nullopt},
      {"-1", std::nullopt},
      {"#ff", std::nullopt},
      {"ffffffffffffffff", 0xffffffffffffffffull},
      {"1ffffffffffffffff", 0xffffffffffffffffull},
      {"10000000000000000", 0ull},
      {"DeadBeef", 0xdeadbeefull},
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(convert<unsigned long long>(text,
                                          [](const cOxString& s, unsigned long long& v) {
                                            return s.toUint64FromHexString(v);
                                          }),
              expected)
        << '"' << text << '"';
    EXPECT_EQ(convert<std::uint64_t>(text,
                                     [](const cOxString& s, std::uint64_t& v) {
                                       return s.toUint64FromHexString(v);
                                     }),
              expected)
        << '"' << text << '"';
  }
}

std::optional<double> toDouble(const std::string& text) {
  return convert<double>(text, [](const cOxString& s, double& v) { return s.toDouble(v); });
}

std::optional<double> toDoubleCommaSep(const std::string& text) {
  return convert<double>(text,
                         [](const cOxString& s, double& v) { return s.toDoubleCommaSep(v); });
}

// convert watches a single output, so both are guarded here. In "(1 x)" the first number is
// readable, yet re must stay untouched because the second is not.
std::optional<std::pair<double, double>> toComplex(const std::string& text) {
  double re = 77;
  double im = 77;
  if (!cOxString(text).toDoubleComplexCommaSep(re, im)) {
    EXPECT_EQ(re, 77) << text;
    EXPECT_EQ(im, 77) << text;
    return std::nullopt;
  }
  return std::make_pair(re, im);
}

using Complex = std::optional<std::pair<double, double>>;
constexpr Complex kFails = std::nullopt;
Complex cx(double re, double im) { return std::make_pair(re, im); }

// The comma cases must hold whatever the locale's decimal separator is.
void expectCommaSeparatedReading() {
  // Comma and point both serve as the decimal sign, but only once in a number. "1," may end on its
  // comma and reads as 1.
  const std::pair<std::string, std::optional<double>> commaSep[] = {
      {"1,5", 1.5}, {"1.5", 1.5}, {"-2,25e1", -22.5}, {"1,5,5", std::nullopt},
      {"", std::nullopt}, {"1,", 1.0}, {"x,5", std::nullopt},
  };
  for (const auto& [text, expected] : commaSep) {
    EXPECT_EQ(toDoubleCommaSep(text), expected) << '"' << text << '"';
  }
  // A comma may be a decimal sign or the separator, and the other characters decide which. With a
  // blank between the numbers, as in "(1,5 2,5)", both commas are decimal. With three commas the
  // middle one separates, giving 1.5 and 2.5. With two the first separates, so "(1,5,2)" is 1 and
  // 5.2. The parentheses are required, and blanks are allowed around them and inside.
  const std::pair<std::string, Complex> complex[] = {
      {"(1 2)", cx(1, 2)},
      {"(1,2)", cx(1, 2)},
      {"(1.5, -2.5)", cx(1.5, -2.5)},
      {"(1,5 2,5)", cx(1.5, 2.5)},
      {"(1,5,2,5)", cx(1.5, 2.5)},
      {"(1,5,2)", cx(1, 5.2)},
      {" ( 3e2  -4 ) ", cx(300, -4)},
      {"1 2", kFails},
      {"(12)", kFails},
      {"(1 )", kFails},
      {"(1 x)", kFails},
      {"(x,1)", kFails},
      {"(1,x)", kFails},
      {"(1 2", kFails},
      {"1 2)", kFails},
  };
  for (const auto& [text, expected] : complex) {
    EXPECT_EQ(toComplex(text), expected) << '"' << text << '"';
  }
  // Four bytes or fewer never parse, even when well formed.
  EXPECT_EQ(toComplex("(12)"), kFails);
  EXPECT_EQ(toComplex("(1 2)"), cx(1, 2));
}

TEST(cOxStringConvertTest, ToDoubleInPointLocale) {
  // With a point as the decimal sign, "1,5" fails because text is left over after the 1; the comma
  // fixture expects the same text to give 1.5.
  const std::pair<std::string, std::optional<double>> cases[] = {
      {"1.5", 1.5},          {"-0.25", -0.25},      {" 2", 2.0},
      {"1e3", 1000.0},       {"+1.5E-2", 0.015},    {"1,5", std::nullopt},
      {"1.5 ", std::nullopt}, {"", std::nullopt},   {".", std::nullopt},
      {"1.5.3", std::nullopt}, {"abc", std::nullopt}, {"1.5\0"s, std::nullopt},
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(toDouble(text), expected) << '"' << text << '"';
  }
  EXPECT_TRUE(std::isinf(toDouble("inf").value_or(0)));
  // NaN equals nothing, itself included, so it cannot be a table row. The fallback 0 makes a
  // failed read fail the check.
  EXPECT_TRUE(std::isnan(toDouble("nan").value_or(0)));
  expectCommaSeparatedReading();
}

// A locale whose decimal separator is the comma, for LC_NUMERIC only.
class DecimalCommaLocaleTest : public ::testing::Test {
 protected:
  // The locale is made once, before the first test of the suite, and shared by all of its tests
  // until TearDownTestSuite drops it.
  static void SetUpTestSuite() {
    locale_ = std::make_unique<test::oxTestLocale>("de_DE", "UTF-8", "de_DE.UTF-8");
  }
  static void TearDownTestSuite() { locale_.reset(); }

  void SetUp() override {
    // A machine that cannot provide the locale skips these tests instead of failing them.
    if (!locale_->ok()) GTEST_SKIP() << "no locale with a decimal comma: " << locale_->failure();
    if (std::setlocale(LC_NUMERIC, locale_->name().c_str()) == nullptr) {
      GTEST_SKIP() << "no locale with a decimal comma: " << locale_->name() << " cannot be set";
    }
    // Makes sure the comma is really in force; otherwise the tests would run under a point and
    // prove nothing about it.
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
  }

  void TearDown() override { std::setlocale(LC_NUMERIC, "C"); }

  static inline std::unique_ptr<test::oxTestLocale> locale_;
};

TEST_F(DecimalCommaLocaleTest, ToDoubleAcceptsPointAndComma) {
  // The point keeps working beside the locale's comma, so text written with a point reads the same
  // under both settings.
  const std::pair<std::string, std::optional<double>> cases[] = {
      {"1.5", 1.5},           {"1,5", 1.5},          {"-0.25", -0.25},
      {"1e3", 1000.0},        {"1.5 ", std::nullopt}, {"1,5 ", std::nullopt},
      {"1.5.3", std::nullopt}, {"", std::nullopt},
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(toDouble(text), expected) << '"' << text << '"';
  }
  expectCommaSeparatedReading();
}

TEST_F(DecimalCommaLocaleTest, NumberOutputKeepsThePoint) {
  EXPECT_EQ(cOxString(0.5), "0.5");
  EXPECT_EQ(cOxString(-1234.5), "-1234.5");
}

TEST(cOxStringConvertTest, NumberToTextUsesShortestStreamFormat) {
  // Six significant digits are kept, so 3.14159265 loses its tail and does not read back as the
  // same double. 123456 still fits as plain digits, while 1234567 is rounded and takes an
  // exponent. On the small side 0.0001 stays plain and 0.00001 becomes "1e-05".
  const std::pair<double, const char*> cases[] = {
      {0.1, "0.1"},         {100.0, "100"},         {1234567.0, "1.23457e+06"},
      {0.00001, "1e-05"},   {-0.5, "-0.5"},         {1e100, "1e+100"},
      {3.14159265, "3.14159"}, {0.0, "0"},          {123456.0, "123456"},
      {0.0001, "0.0001"},   {-2.5e-300, "-2.5e-300"}, {HUGE_VAL, "inf"},
  };
  for (const auto& [value, expected] : cases) {
    EXPECT_EQ(cOxString(value), expected) << value;
  }
}

}  // namespace
}  // namespace ox3
