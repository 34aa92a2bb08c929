#include "waveform/gridexport/gridNumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "tests/support/oxTestLocale.h"
#include "tests/support/oxTestPython.h"

namespace {

// Expected texts from Python: the shortest "%.*e" or "%.*g" at precision 5
// or above whose float() is the value again.
TEST(gridNumberText, ExactTextsKeepTheFormAndAddOnlyTheDigitsNeeded) {
  struct Case {
    double value;
    bool scientific;
    const char* text;
  };
  const Case cases[] = {
      {0.0, true, "0.00000e+00"},
      {1e-9, true, "1.00000e-09"},
      {0.0, false, "0"},
      {1e-9, false, "1e-09"},
      {1.0000123456789e-6, true, "1.0000123456789e-06"},
      {1.0000123456789e-6, false, "1.0000123456789e-06"},
      {0.1 + 0.2, true, "3.0000000000000004e-01"},
      {0.1 + 0.2, false, "0.30000000000000004"},
      {2.5e-5 + 1e-12, true, "2.5000001e-05"},
      {1.0 / 3.0, true, "3.333333333333333e-01"},
      {1.0 / 3.0, false, "0.3333333333333333"},
  };
  for (const Case& c : cases) EXPECT_EQ(ox3::gridNumberText::exactRealText(c.value, 5, c.scientific), c.text) << c.text;
  EXPECT_EQ(ox3::gridNumberText::exactRealText(INFINITY, 5, true), ox3::gridNumberText::realText(INFINITY, 5, true));
  EXPECT_EQ(ox3::gridNumberText::exactRealText(NAN, 5, false), "nan");
}

}  // namespace

namespace {

// glibc's printf, which the texts follow byte for byte.
std::string printed(double value, unsigned precision) {
  char text[1024];
  const int n = std::snprintf(text, sizeof text, "%.*e", static_cast<int>(precision), value);
  return std::string(text, static_cast<size_t>(n));
}

// The shortest of printed(value, precision), printed(value, precision + 1),
// ... that strtod reads back as the value, at most 17 digits after the
// point.
std::string printedExact(double value, unsigned precision) {
  std::string text = printed(value, precision);
  for (unsigned more = precision + 1; more <= 17 && std::strtod(text.c_str(), nullptr) != value; ++more) {
    text = printed(value, more);
  }
  return text;
}

// Values at the edges of the scaled digits: signed zeros, the ends of the
// double range, subnormals, powers of ten inside and beyond the exact ones,
// ties and near-ties at every precision, values that round up to the next
// decade, and a spread of ordinary and random-bit values.
std::vector<double> awkwardValues() {
  std::vector<double> values = {0.0,
                                -0.0,
                                1e-300,
                                -1e-300,
                                1e300,
                                -1e300,
                                5e-324,
                                2.2250738585072014e-308,
                                1.7976931348623157e308,
                                INFINITY,
                                -INFINITY,
                                0.125,
                                0.5,
                                2.5,
                                9.5,
                                0.95,
                                9.9999995,
                                99999.95,
                                999999.5,
                                1.0 / 3.0,
                                0.1 + 0.2,
                                2.5e-5 + 1e-12,
                                1e22,
                                1e23,
                                1e-22,
                                1e-23,
                                123456789012345678.0};
  for (int e = -30; e <= 30; ++e) {
    const double power = std::pow(10.0, e);
    for (double m : {1.0, 1.5, 2.5, 9.99999999999, 1.00000000001, 4.35, 7.125}) values.push_back(m * power);
    values.push_back(std::nextafter(power, 0.0));
    values.push_back(std::nextafter(power, INFINITY));
  }
  std::mt19937_64 random(7);
  for (int k = 0; k < 600; ++k) {
    double bits = 0;
    const uint64_t word = random();
    std::memcpy(&bits, &word, sizeof bits);
    if (std::isfinite(bits)) values.push_back(bits);
    values.push_back(static_cast<double>(random() % 2000001) * 1e-6 - 1.0);
    values.push_back(static_cast<double>(random() % 100000) * std::pow(10.0, static_cast<int>(random() % 40) - 20));
  }
  return values;
}

TEST(gridNumberText, ScientificTextsAreWhatPrintfWrites) {
  char text[ox3::gridNumberText::realTextRoom(17)];
  for (const double value : awkwardValues()) {
    for (unsigned precision = 0; precision <= 17; ++precision) {
      ASSERT_EQ(std::string(text, ox3::gridNumberText::writeRealText(text, value, precision, true)),
                printed(value, precision))
          << value << " " << precision;
      ASSERT_EQ(std::string(text, ox3::gridNumberText::writeExactRealText(text, value, precision, true)),
                printedExact(value, precision))
          << value << " " << precision;
    }
  }
  EXPECT_EQ(ox3::gridNumberText::realText(-NAN, 5, true), "-nan");
  EXPECT_EQ(ox3::gridNumberText::realText(1.0 / 3.0, 420, true), printed(1.0 / 3.0, 420));
}

// GTK's start gives the C library the user's decimal comma; exported
// numbers keep the point at every precision.
TEST(gridNumberText, TextsKeepThePointUnderADecimalCommaLocale) {
  const std::string python = ox3::test::pythonOutput("print('%.420e' % (1/3))\nprint('%.5g' % 2.5)");
  const ox3::test::oxTestDecimalComma comma;
  OX_TEST_UNDER_DECIMAL_COMMA(comma);
  const std::string texts = ox3::gridNumberText::realText(1.0 / 3.0, 420, true) + "\n" +
                            ox3::gridNumberText::realText(2.5, 5, false) + "\n";
  EXPECT_EQ(texts, python);
}

}  // namespace
