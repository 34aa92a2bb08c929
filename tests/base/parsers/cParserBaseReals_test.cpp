// Real, complex and vector lexing, over the three parser sources.

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

#include "tests/base/parsers/cParserBaseTestSources.h"

namespace ox3::test {
namespace {

template <class Source>
class RealsTest : public LexerTest<Source> {};
TYPED_TEST_SUITE(RealsTest, AllSources, SourceNames);

constexpr double kUntouchedReal = 42.0;
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

enum class RealOp { plain, blanks, comma, fast, sci, sciComma, units, unitsNoAtto, infNan };

struct RealCase {
  RealOp op;
  std::string input;
  bool ok;
  double value;
  uint64_t stop;
  bool commaUsed = false;
};

template <class P, class It>
bool run(const P& lex, RealOp op, It& cur, const It& end, double& value, bool& commaUsed) {
  commaUsed = false;
  switch (op) {
    case RealOp::plain: return lex.parseDoubleNoUnits(cur, end, value, false);
    case RealOp::blanks: return lex.parseDoubleNoUnits(cur, end, value, true);
    case RealOp::comma: return lex.parseDoubleNoUnits(cur, end, value, false, true, commaUsed);
    case RealOp::fast: return lex.parseDoubleNoUnitsFast(cur, end, value);
    case RealOp::sci: return lex.parseScientificDouble(cur, end, value, false, commaUsed, 3);
    case RealOp::sciComma: return lex.parseScientificDouble(cur, end, value, true, commaUsed, 3);
    case RealOp::units: return lex.parseDoubleWithUnits(cur, end, value, false);
    case RealOp::unitsNoAtto:
      return lex.parseDoubleWithUnits(cur, end, value, false, false, commaUsed, false);
    case RealOp::infNan: return lex.parseDoubleInfNan(cur, end, value);
  }
  return false;
}

void expectSame(double actual, double expected) {
  if (std::isnan(expected)) {
    EXPECT_TRUE(std::isnan(actual)) << actual;
  } else {
    // Bit for bit: every form rounds to the nearest double, as the compiler
    // does for the literal.
    EXPECT_EQ(std::bit_cast<uint64_t>(actual), std::bit_cast<uint64_t>(expected))
        << std::hexfloat << actual << " " << expected;
  }
}

TYPED_TEST(RealsTest, ValuesAndStoppingPlace) {
  const RealCase cases[] = {
      {RealOp::plain, "1.5e3x", true, 1500, 5},
      {RealOp::plain, "1.5ex", true, 1.5, 3},
      {RealOp::plain, "2e", true, 2, 2},
      {RealOp::plain, "-.5", true, -0.5, 3},
      {RealOp::plain, ".", false, kUntouchedReal, 0},
      {RealOp::plain, ".x", false, kUntouchedReal, 0},
      {RealOp::plain, "- 3", false, kUntouchedReal, 0},
      {RealOp::plain, "+-1", false, kUntouchedReal, 0},
      {RealOp::plain, "-", false, kUntouchedReal, 0},
      {RealOp::plain, "3,25", true, 3, 1},
      {RealOp::plain, "5.", true, 5, 2},
      {RealOp::plain, "5.x", true, 5, 2},
      {RealOp::plain, ".25;", true, 0.25, 3},
      {RealOp::plain, "-0", true, -0.0, 2},
      {RealOp::plain, "1e-2 ", true, 0.01, 4},
      {RealOp::plain, "1E+2;", true, 100, 4},
      {RealOp::plain, "1e+;", true, 1, 1},
      {RealOp::plain, "12345678901234567890", true, 12345678901234567890.0, 20},
      {RealOp::plain, "0e400", true, 0, 5},
      {RealOp::plain, "-0.0e999;", true, -0.0, 8},
      {RealOp::plain, "2e400", true, kInf, 5},
      {RealOp::plain, "0.75", true, 0.75, 4},
      {RealOp::plain, "0.3", true, 0.3, 3},
      {RealOp::plain, "1e23", true, 1e23, 4},
      {RealOp::plain, "1.7976931348623157e308", true, 1.7976931348623157e308, 22},
      {RealOp::plain, "4.9406564584124654e-324", true, 4.9406564584124654e-324, 23},
      {RealOp::plain, "1e4294967297", true, kInf, 12},
      {RealOp::plain, "-1e-99999999999999999999", true, -0.0, 24},
      {RealOp::blanks, "- 3", true, -3, 3},
      {RealOp::blanks, "+\t2.5", true, 2.5, 5},
      {RealOp::blanks, "-  ", false, kUntouchedReal, 0},
      {RealOp::comma, "3,25", true, 3.25, 4, true},
      {RealOp::comma, "3.25", true, 3.25, 4, false},
      {RealOp::comma, ",", false, kUntouchedReal, 0, true},  // set even though it fails
      {RealOp::fast, "-x", false, -0.0, 1},
      {RealOp::fast, ".", false, 0, 1},
      {RealOp::fast, "1.5e3 ", true, 1500, 5},
      {RealOp::fast, "2e", true, 2, 2},
      {RealOp::fast, "2ex", true, 2, 2},
      {RealOp::fast, "+.25;", true, 0.25, 4},
      {RealOp::fast, "12", true, 12, 2},
      {RealOp::fast, "-7.5E-1\n", true, -0.75, 7},
      {RealOp::fast, "0.3\n", true, 0.3, 3},
      {RealOp::sci, "1.5E+003;", true, 1500, 8},
      {RealOp::sci, "-2.5e-002;", true, -0.025, 9},
      {RealOp::sci, "E+003;", true, 0, 5},
      {RealOp::sci, "1.5E003;", false, kUntouchedReal, 4},
      {RealOp::sci, "1.5E+003", false, kUntouchedReal, 5},
      {RealOp::sci, "15;", false, kUntouchedReal, 2},
      {RealOp::sci, "1.5E+03;", false, kUntouchedReal, 5},
      {RealOp::sciComma, "1,5E+003;", true, 1500, 8, true},
      {RealOp::sci, "3E-001;", true, 0.3, 6},
      {RealOp::units, "10k", true, 10000, 3},
      {RealOp::units, "10kV", true, 10000, 4},
      {RealOp::units, "2MEG", true, 2e6, 4},
      {RealOp::units, "2meg", true, 2e6, 4},
      {RealOp::units, "2mEgV", true, 2e6, 5},
      {RealOp::units, "2M", true, 2e6, 2},
      {RealOp::units, "2Me", true, 2e6, 2},
      {RealOp::units, "2m", true, 0.002, 2},
      {RealOp::units, "2me", true, 0.002, 2},
      {RealOp::units, "5%", true, 0.05, 2},
      {RealOp::units, "3Hz", true, 3, 3},
      {RealOp::units, "3hZ", true, 3, 3},
      {RealOp::units, "3H", true, 3, 1},
      {RealOp::units, "1A", true, 1e-18, 2},
      {RealOp::units, "1aA", true, 1e-18, 3},
      {RealOp::units, "7 V", true, 7, 1},
      {RealOp::units, "1.5e3k", true, 1.5e6, 6},
      {RealOp::units, "4\xC2\xB0" "C", true, 4, 3},
      {RealOp::units, "4\xC3\xA9", true, 4, 1},
      {RealOp::units, "4x", true, 4, 1},
      {RealOp::units, "3n", true, 3e-9, 2},
      {RealOp::units, "3uS", true, 3e-6, 3},
      {RealOp::units, "1p", true, 1e-12, 2},
      {RealOp::units, "1F", true, 1e-15, 2},
      {RealOp::units, "1G", true, 1e9, 2},
      {RealOp::units, "1t", true, 1e12, 2},
      {RealOp::units, "-2.5K\n", true, -2500, 5},
      {RealOp::units, "0.3u", true, 0.3e-6, 4},
      {RealOp::units, "7.1f", true, 7.1e-15, 4},
      {RealOp::units, "-0k", true, -0.0, 3},
      {RealOp::units, "V", false, kUntouchedReal, 0},
      {RealOp::unitsNoAtto, "1A", true, 1, 2},
      {RealOp::unitsNoAtto, "1aV", true, 1, 2},
      {RealOp::unitsNoAtto, "1kA", true, 1000, 3},
      {RealOp::infNan, "NaN", true, kNaN, 3},
      {RealOp::infNan, "-INF", true, -kInf, 4},
      {RealOp::infNan, "-nan", true, kNaN, 4},
      {RealOp::infNan, "infinity", true, kInf, 3},
      {RealOp::infNan, "+inf", false, kUntouchedReal, 0},
      {RealOp::infNan, "in", false, kUntouchedReal, 0},
      {RealOp::infNan, "1.0", false, kUntouchedReal, 0},
      {RealOp::infNan, "-x12", false, kUntouchedReal, 0},
      {RealOp::infNan, "nab", false, kUntouchedReal, 0},
  };
  for (const RealCase& c : cases) {
    SCOPED_TRACE(c.input);
    auto& s = this->source(c.input);
    double value = kUntouchedReal;
    bool commaUsed = false;
    EXPECT_EQ(run(this->lex, c.op, s.cur, s.end, value, commaUsed), c.ok);
    expectSame(value, c.value);
    EXPECT_EQ(this->pos(s.cur), c.stop);
    EXPECT_EQ(commaUsed, c.commaUsed);
  }
}

TYPED_TEST(RealsTest, ComplexNotations) {
  struct ComplexCase {
    std::string input;
    bool ok;
    double re;
    double im;
    uint64_t stop;
  } cases[] = {
      {"(1, -2)", true, 1, -2, 7},
      {"( 1 ,2 )x", true, 1, 2, 8},
      {"1+2j", true, 1, 2, 4},
      {"1 + j*2", true, 1, 2, 7},
      {"1 + J * 2 ;", true, 1, 2, 10},
      {"1-2j", true, 1, -2, 4},
      {"1+2", true, 1, 2, 3},
      {"1+2*x", true, 1, 2, 4},
      {"1.5 - 2.5 * j,", true, 1.5, -2.5, 13},
      {"1 - 0j", true, 1, -0.0, 6},
      {"1", false, 0, 0, 0},
      {"1 x", false, 0, 0, 0},
      {"(1,2", false, 0, 0, 0},
      {"1+j2", false, 0, 0, 0},
      {"1+j*", false, 0, 0, 0},
  };
  for (const ComplexCase& c : cases) {
    SCOPED_TRACE(c.input);
    auto& s = this->source(c.input);
    double re = 0, im = 0;
    EXPECT_EQ(this->lex.parseComplex(s.cur, s.end, re, im, false), c.ok);
    EXPECT_EQ(this->pos(s.cur), c.stop);
    if (c.ok) {
      expectSame(re, c.re);
      expectSame(im, c.im);
    }
  }

  // The pair form stores only on success.
  auto& s = this->source("3+j");
  double_complex value{7, 8};
  EXPECT_FALSE(this->lex.parseComplex(s.cur, s.end, value, false));
  EXPECT_EQ(value.re, 7);
  EXPECT_EQ(value.im, 8);
  auto& t = this->source("3-4j");
  EXPECT_TRUE(this->lex.parseComplex(t.cur, t.end, value, false));
  EXPECT_EQ(value.re, 3);
  EXPECT_EQ(value.im, -4);
}

TYPED_TEST(RealsTest, Vectors) {
  std::vector<double> values{9};
  auto& s = this->source("1 2\t3\n4");
  EXPECT_TRUE(this->lex.parseVectorOfDoubleNoUnits(s.cur, s.end, values, false));
  EXPECT_EQ(values, (std::vector<double>{1, 2, 3}));
  EXPECT_EQ(this->pos(s.cur), 5u);

  auto& t = this->source("1-2");
  EXPECT_TRUE(this->lex.parseVectorOfDoubleNoUnits(t.cur, t.end, values, false));
  EXPECT_EQ(values, (std::vector<double>{1, -2}));

  auto& u = this->source("x");
  EXPECT_FALSE(this->lex.parseVectorOfDoubleNoUnits(u.cur, u.end, values, false));
  EXPECT_TRUE(values.empty());

  std::vector<double_complex> complexValues;
  auto& v = this->source("1+2j (3, 4) 5-6j,7");
  EXPECT_TRUE(this->lex.parseVectorOfComplexNoUnits(v.cur, v.end, complexValues, false));
  ASSERT_EQ(complexValues.size(), 3u);
  EXPECT_EQ(complexValues[1].re, 3);
  EXPECT_EQ(complexValues[2].im, -6);
  EXPECT_EQ(this->pos(v.cur), 16u);
}

TYPED_TEST(RealsTest, SkippingBinaryData) {
  const std::string bytes = std::string("\x01\x02" "ab\x03" "text", 9);
  struct SkipCase {
    unsigned run;
    unsigned largest;
    unsigned count;
    uint64_t stop;
  } cases[] = {{4, 100, 5, 5}, {4, 4, 5, 4}, {2, 100, 2, 2}, {0, 100, 2, 2}, {5, 100, 5, 9}};
  for (const SkipCase& c : cases) {
    SCOPED_TRACE(c.run * 1000 + c.largest);
    auto& s = this->source(bytes);
    EXPECT_EQ(this->lex.skipBinaryData(s.cur, s.end, c.run, c.largest), c.count);
    EXPECT_EQ(this->pos(s.cur), c.stop);
  }
  auto& e = this->source("");
  EXPECT_EQ(this->lex.skipBinaryData(e.cur, e.end, 4, 100), 0u);
}

// Numbers packed into files of exactly a block, a window and a page, the
// last one ending on the last byte, read with the checked and the fast form.
TYPED_TEST(RealsTest, NumbersUpToTheLastByteOfAWindow) {
  const char* tokens[] = {"1.25", "-3e2", "+0.5", "42E-1", "7", "-.125", "6.02e+23"};
  for (size_t size : {1024u, 2048u, 4096u, 8192u}) {
    SCOPED_TRACE(size);
    std::string content;
    std::vector<double> expected;
    for (size_t i = 0;; ++i) {
      const std::string token = tokens[i % 7];
      if (content.size() + token.size() + 1 > size - 3) break;
      content += token + (i % 5 == 4 ? "\n" : " ");
      expected.push_back(std::strtod(token.c_str(), nullptr));
    }
    const std::string last(size - content.size(), '9');
    content += last;
    expected.push_back(std::strtod(last.c_str(), nullptr));
    ASSERT_EQ(content.size(), size);

    for (bool fast : {false, true}) {
      auto& s = this->source(content);
      std::vector<double> read;
      for (;;) {
        this->lex.skipNewLineAndWhiteSpace(s.cur, s.end);
        if (!(s.cur < s.end)) break;
        double value = 0;
        const bool ok = fast ? this->lex.parseDoubleNoUnitsFast(s.cur, s.end, value)
                             : this->lex.parseDoubleNoUnits(s.cur, s.end, value, false);
        ASSERT_TRUE(ok) << this->pos(s.cur);
        read.push_back(value);
      }
      ASSERT_EQ(read.size(), expected.size());
      for (size_t i = 0; i < read.size(); ++i) EXPECT_EQ(read[i], expected[i]) << i;
    }
  }
}

// Exact decimal text of mantissa * 2^exponent, as digits and a power of
// ten, by schoolbook multiplication (digits least significant first).
std::string exactDecimal(uint64_t mantissa, int exponent) {
  std::vector<int> digits;
  for (; mantissa != 0; mantissa /= 10) digits.push_back(static_cast<int>(mantissa % 10));
  // 2^-k = 5^k * 10^-k.
  const int factor = exponent < 0 ? 5 : 2;
  for (int i = 0; i < std::abs(exponent); ++i) {
    int carry = 0;
    for (int& d : digits) {
      d = d * factor + carry;
      carry = d / 10;
      d %= 10;
    }
    if (carry != 0) digits.push_back(carry);
  }
  std::string text;
  for (auto d = digits.rbegin(); d != digits.rend(); ++d) text += static_cast<char>('0' + *d);
  return exponent < 0 ? text + "e-" + std::to_string(-exponent) : text;
}

// The point halfway between x and the next double away from zero, exactly,
// and a hair above and below it with the difference 900 digits down.
std::vector<std::string> halfwayTexts(double x) {
  const uint64_t bits = std::bit_cast<uint64_t>(x);
  const int biased = static_cast<int>(bits >> 52);
  const uint64_t fraction = bits & ((uint64_t{1} << 52) - 1);
  const uint64_t mantissa = biased == 0 ? fraction : fraction | (uint64_t{1} << 52);
  const int exponent = (biased == 0 ? 1 : biased) - 1075;
  const std::string exact = exactDecimal(2 * mantissa + 1, exponent - 1);
  const std::string zeros(900, '0');
  const size_t e = exact.find('e');
  if (e == std::string::npos) {
    // An integer: one less, then the nines.
    std::string below = exact;
    size_t i = below.size() - 1;
    for (; below[i] == '0'; --i) below[i] = '9';
    --below[i];
    return {exact, exact + "." + zeros + "1", below + "." + std::string(900, '9')};
  }
  const std::string digits = exact.substr(0, e);
  const int power = std::stoi(exact.substr(e + 2));
  std::string below = digits;
  below.back() = static_cast<char>(below.back() - 1);  // the last digit is a 5
  return {exact, digits + zeros + "1e-" + std::to_string(power + 901),
          below + std::string(900, '9') + "e-" + std::to_string(power + 900)};
}

// Reads every token of a source, blank or line separated, with read; each
// read must take the whole token. A block-read file drops each finished line.
template <class Source, class Read>
std::vector<double> readAll(Source& s, Read read) {
  std::vector<double> values;
  cParserBase<typename Source::Iterator> lex;
  for (;;) {
    if constexpr (std::is_same_v<Source, FileSource>) {
      if (*s.cur == '\n') s.cur.advanceBuffer();
    }
    lex.skipNewLineAndWhiteSpace(s.cur, s.end);
    if (!(s.cur < s.end)) break;
    double value = 0;
    if (!read(lex, s.cur, s.end, value) || (s.cur < s.end && *s.cur != ' ' && *s.cur != '\n')) {
      ADD_FAILURE() << "token " << values.size() << " not read whole";
      break;
    }
    values.push_back(value);
  }
  return values;
}

std::string joined(const std::vector<std::string>& tokens) {
  std::string content;
  for (size_t i = 0; i < tokens.size(); ++i) content += tokens[i] + (i % 8 == 7 ? "\n" : " ");
  return content;
}

void expectBitwise(const std::vector<double>& read, const std::vector<std::string>& tokens,
                   const std::vector<double>& expected) {
  ASSERT_EQ(read.size(), expected.size());
  size_t mismatches = 0;
  for (size_t i = 0; i < read.size(); ++i) {
    if (std::bit_cast<uint64_t>(read[i]) == std::bit_cast<uint64_t>(expected[i])) continue;
    if (++mismatches <= 5)
      ADD_FAILURE() << tokens[i].substr(0, 60) << " read as " << std::hexfloat << read[i]
                    << ", strtod gives " << expected[i];
  }
  EXPECT_EQ(mismatches, 0u);
}

// Random finite doubles printed to 17 and 15 digits, halfway points and
// edge values: every form and source reads them bit for bit as strtod does.
TYPED_TEST(RealsTest, RoundsLikeStrtod) {
  std::vector<std::string> tokens = {
      "0.75", "0.3", "1e23", "9007199254740993", "9007199254740995", "1.7976931348623157e308",
      "1.7976931348623158e308", "1.7976931348623159e308", "2.2250738585072014e-308",
      "2.2250738585072011e-308", "4.9406564584124654e-324", "2.4703282292062327e-324",
      "2.4703282292062328e-324", "-0", "-0.0e5", "0e99999999999999999999",
      "1e99999999999999999999", "1e-99999999999999999999", "-1e400", "1e4294967297",
      "1e-4294967297", "123456789012345678901234567890", "1.e5", "+.5", "000123.4500e+002",
      "0.000000000000000000000000000001234567890123456789012345",
      std::string(300, '0') + ".3", "0." + std::string(1000, '0') + "1234e1000",
      "1" + std::string(400, '0') + "e-400", std::string(1000, '7'), "0." + std::string(1000, '3')};
  for (double x : {0.0, 4.9406564584124654e-324, 2.2250738585072009e-308,
                   2.2250738585072014e-308, 0.3, 1.0, 9007199254740992.0, 1e23,
                   1.7976931348623157e308})
    for (const std::string& text : halfwayTexts(x)) tokens.push_back(text);

  std::mt19937_64 random(20261217);
  while (tokens.size() < 200000) {
    const double x = std::bit_cast<double>(random());
    if (!std::isfinite(x)) continue;
    char text[40];
    std::snprintf(text, sizeof text, tokens.size() % 2 ? "%.17g" : "%.15g", x);
    tokens.push_back(text);
  }
  for (size_t i = 0; i < 12; ++i)
    tokens.push_back(halfwayTexts(std::bit_cast<double>(random() >> 1))[i % 3]);

  std::vector<double> expected;
  for (const std::string& token : tokens) expected.push_back(std::strtod(token.c_str(), nullptr));

  const std::string content = joined(tokens);
  using It = typename TypeParam::Iterator;
  using Lexer = cParserBase<It>;
  auto readAs = [&](const char* form, auto read) {
    SCOPED_TRACE(form);
    expectBitwise(readAll(this->source(content), read), tokens, expected);
  };
  readAs("plain", [](const Lexer& lex, It& cur, const It& end, double& v) {
    return lex.parseDoubleNoUnits(cur, end, v, false);
  });
  readAs("units", [](const Lexer& lex, It& cur, const It& end, double& v) {
    return lex.parseDoubleWithUnits(cur, end, v, false);
  });
  readAs("fast", [](const Lexer& lex, It& cur, const It& end, double& v) {
    return lex.parseDoubleNoUnitsFast(cur, end, v);
  });
}

// An engineering prefix gives what strtod gives for the prefix's power of
// ten written into the exponent; a unit letter after it changes nothing.
TYPED_TEST(RealsTest, PrefixesRoundLikeTheExponent) {
  const struct {
    const char* prefix;
    int power;
  } prefixes[] = {{"T", 12},  {"g", 9},   {"MEG", 6}, {"meg", 6},  {"M", 6},
                  {"k", 3},   {"K", 3},   {"m", -3},  {"u", -6},   {"n", -9},
                  {"P", -12}, {"f", -15}, {"a", -18}, {"%", -2},   {"", 0}};
  const char* units[] = {"", "V", "Hz", "s"};
  std::mt19937_64 random(7);
  std::uniform_real_distribution<double> mantissa(-1000.0, 1000.0);
  std::uniform_int_distribution<int> power(-305, 300);
  std::vector<std::string> tokens;
  std::vector<double> expected;
  for (size_t i = 0; i < 30000; ++i) {
    const auto& p = prefixes[i % std::size(prefixes)];
    char text[64];
    std::string equivalent;
    if (i % 3 == 0) {
      // Plain digits, the prefix as the only exponent.
      std::snprintf(text, sizeof text, "%.*f", static_cast<int>(i % 12), mantissa(random));
      equivalent = std::string(text) + "e" + std::to_string(p.power);
    } else {
      std::snprintf(text, sizeof text, "%.16e",
                    mantissa(random) * std::pow(10.0, power(random)));
      const std::string written = text;
      const size_t e = written.find('e');
      const int exponent = std::stoi(written.substr(e + 1)) + p.power;
      equivalent = written.substr(0, e + 1) + std::to_string(exponent);
    }
    tokens.push_back(std::string(text) + p.prefix + units[i % std::size(units)]);
    expected.push_back(std::strtod(equivalent.c_str(), nullptr));
  }

  auto& s = this->source(joined(tokens));
  using It = typename TypeParam::Iterator;
  expectBitwise(readAll(s, [](const cParserBase<It>& lex, It& cur, const It& end, double& v) {
                  return lex.parseDoubleWithUnits(cur, end, v, false);
                }),
                tokens, expected);
}

// The word-wise scan of short decimals either leaves a number to the
// byte-wise scan or gives exactly what that scan and its rounding give, and
// what strtod gives; it takes every form a numeric table is written in.
struct ShortRealText {
  std::string text;
  bool commaIsPoint;
};

// Short decimals and what is near them, then table cells of every form.
std::vector<ShortRealText> shortRealTexts() {
  using Text = ShortRealText;
  std::vector<Text> texts;
  for (const char* t :
       {"0", "-0", "+0.0", "7", "-.5", "+.5", "5.", "5.e3", ".", "-", "+", "-.", "e5", "1e", "1e+", "1E-",
        "1.5E+07", "1.5e-022", "1.5e23", "1.5e-23", "1e308", "9999999.9999999", "99999999",
        "1.23456789", "0000001.5", "00000001.5", "1.5e0001", "123,456", "1.5,2", "-1e-7,", "3.25e+00x",
        "12.5 ", "4.5\t", "8\n", "6.02214e23", "1.602177e-19", "0.0000001", "1234567.1234567e-22"})
    for (bool comma : {false, true}) texts.push_back({t, comma});
  std::mt19937_64 random(20261231);
  std::uniform_real_distribution<double> value(-1000.0, 1000.0);
  for (const char* form : {"%.6e", "%.6f", "%.5e", "%.3f", "%.7g", "%+.2E", "%.0f"})
    for (int i = 0; i < 2000; ++i) {
      char text[64];
      std::snprintf(text, sizeof text, form, value(random) * std::pow(10.0, static_cast<int>(random() % 9) - 4));
      texts.push_back({text, false});
    }
  return texts;
}

TEST(ShortRealsTest, TakesWhatTheByteWiseScanGives) {
  const std::vector<ShortRealText> texts = shortRealTexts();
  size_t tableFormsTaken = 0;
  for (const ShortRealText& t : texts) {
    SCOPED_TRACE(t.text);
    // Room for the word-wise reads, and a separator behind the number.
    const std::string padded = t.text + "," + std::string(parserBaseReals::kShortRealWindow, ' ');
    const char* shortEnd = padded.data();
    double shortValue = kUntouchedReal;
    if (!parserBaseReals::scanShortReal(shortEnd, shortValue, t.commaIsPoint)) {
      EXPECT_EQ(shortEnd, padded.data());
      EXPECT_EQ(shortValue, kUntouchedReal);
      continue;
    }
    const char* byteEnd = padded.data();
    cDecimalDigits::Storage storage;
    cDecimalDigits digits(storage);
    bool negative = false, commaUsed = false;
    ASSERT_TRUE(parserBaseReals::scanReal(byteEnd, padded.data() + padded.size(), digits, negative, false,
                                          t.commaIsPoint, commaUsed));
    EXPECT_EQ(shortEnd, byteEnd);
    EXPECT_FALSE(commaUsed);
    EXPECT_EQ(std::bit_cast<uint64_t>(shortValue), std::bit_cast<uint64_t>(digits.toDouble(negative)));
    EXPECT_EQ(std::bit_cast<uint64_t>(shortValue), std::bit_cast<uint64_t>(std::strtod(padded.c_str(), nullptr)));
    tableFormsTaken += &t >= &texts[texts.size() - 14000] ? 1 : 0;
  }
  // "%.7g" and "%.0f" of large values leave the word-wise scan's limits at times.
  EXPECT_GT(tableFormsTaken, 13000u);
}

// A cell of a known end, each separator or line end after the text: taken
// exactly where the word-wise scan ends there, with its value's bits, by
// the word-wise reader and by the sixteen-byte one.
TEST(ShortRealsTest, CellsOfAKnownEndTakeWhatTheWordWiseScanTakes) {
  size_t taken = 0;
  for (const ShortRealText& t : shortRealTexts())
    for (const char* after : {",", ";", "\n", "\r"}) {
      SCOPED_TRACE(t.text + after);
      const std::string padded = t.text + after + std::string(parserBaseReals::kShortRealWindow, ' ');
      const char* const cellEnd = padded.data() + t.text.size();
      const char* shortEnd = padded.data();
      double shortValue = kUntouchedReal;
      const bool expected = parserBaseReals::scanShortReal(shortEnd, shortValue, t.commaIsPoint) && shortEnd == cellEnd;
      double value = kUntouchedReal;
      ASSERT_EQ(parserBaseReals::scanShortRealTo(padded.data(), cellEnd, value, t.commaIsPoint), expected);
      if (expected) {
        EXPECT_EQ(std::bit_cast<uint64_t>(value), std::bit_cast<uint64_t>(shortValue));
      }
#if defined(__x86_64__)
      if (!parserBaseReals::shortRealsBySsse3()) continue;
      double vectorValue = kUntouchedReal;
      ASSERT_EQ(parserBaseReals::scanShortRealToSsse3(padded.data(), cellEnd, vectorValue, t.commaIsPoint), expected);
      if (expected) {
        EXPECT_EQ(std::bit_cast<uint64_t>(vectorValue), std::bit_cast<uint64_t>(shortValue));
      }
#endif
      taken += expected ? 1 : 0;
    }
  EXPECT_GT(taken, 4u * 13000u);
}

}  // namespace
}  // namespace ox3::test
