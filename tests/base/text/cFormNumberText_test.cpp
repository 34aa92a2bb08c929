#include "base/text/cFormNumberText.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <locale>
#include <sstream>
#include <string>

#include "tests/support/oxTestLocale.h"

namespace ox3 {
namespace {

std::string localePrintf(const char* format, double value) {
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

TEST(cFormNumberTextTest, WritesAndReadsThePointUnderEveryDecimalCommaLocale) {
  for (const char* name : {"fr_FR.UTF-8", "de_DE.UTF-8"}) {
    const test::oxTestDecimalComma comma(name);
    OX_TEST_UNDER_DECIMAL_COMMA(comma);
    ASSERT_EQ(localePrintf("%.1f", 1.5), "1,5") << name;

    const std::pair<const char*, const char*> written[] = {
        {"%07.2f", "1234.50"}, {"%g", "1234.5"}, {"%.3e", "1.234e+03"}, {"%04.0f", "1234"}};
    for (const auto& [format, expected] : written) EXPECT_EQ(cFormReal(format, 1234.5), expected) << name;
    EXPECT_EQ(cFormReal("%.300f", 1.0).size(), 302u);

    char* end = nullptr;
    const char text[] = " -1.5e3;";
    EXPECT_EQ(cFormStrtod(text, &end), -1500.0) << name;
    EXPECT_EQ(end, text + 7);

    double value = 7;
    const std::pair<const char*, bool> whole[] = {
        {"1.5", true}, {"1,5", false}, {"", false}, {"1.5 ", false}, {"2e-3", true}};
    for (const auto& [input, reads] : whole) EXPECT_EQ(cFormWholeReal(input, value), reads) << input;
    EXPECT_EQ(value, 2e-3);
  }
}

TEST(cFormNumberTextTest, ScopeGivesTheThreadTheCFormUntilItGoes) {
  const test::oxTestDecimalComma comma;
  OX_TEST_UNDER_DECIMAL_COMMA(comma);
  {
    const cFormNumberScope outer;
    {
      const cFormNumberScope inner;
      EXPECT_EQ(localePrintf("%.2f", 0.25), "0.25");
    }
    EXPECT_EQ(localePrintf("%.2f", 0.25), "0.25");
  }
  EXPECT_EQ(localePrintf("%.2f", 0.25), "0,25");
}

// The short form is a stream's default form of a double, six significant
// digits, and stays the C form when the streams' own global locale is a
// decimal-comma one too.
TEST(cFormNumberTextTest, ShortRealIsTheStreamFormWhateverTheLocales) {
  for (const char* name : {"fr_FR.UTF-8", "de_DE.UTF-8"}) {
    const test::oxTestDecimalComma comma(name);
    OX_TEST_UNDER_DECIMAL_COMMA(comma);
    const std::locale streams = std::locale::global(std::locale(name));
    std::ostringstream commaStream;
    commaStream << 1234.5;
    const std::pair<double, const char*> written[] = {
        {1234.5, "1234.5"}, {1e6, "1e+06"}, {2.5e-7, "2.5e-07"}, {1234.5678, "1234.57"}, {-0.001, "-0.001"},
        {215, "215"}, {123456789, "1.23457e+08"}};
    for (const auto& [value, expected] : written) EXPECT_EQ(cFormShortReal(value), expected) << name;
    std::locale::global(streams);
    EXPECT_NE(commaStream.str().find(','), std::string::npos) << name << ": the streams' locale took no comma";
  }
}

// The program's streams write the C form on their own: the C library's
// locale, which GTK's start sets, is not the streams' locale, and nothing in
// the program makes the user's locale the global one of the streams.
TEST(cFormNumberTextTest, StreamsKeepThePointWhileTheCLibraryWritesAComma) {
  const test::oxTestDecimalComma comma;
  OX_TEST_UNDER_DECIMAL_COMMA(comma);
  std::ostringstream out;
  out << 1234.5 << ' ' << 2.5e-7;
  EXPECT_EQ(out.str(), "1234.5 2.5e-07");
  std::istringstream in("0.125");
  double value = 0;
  in >> value;
  EXPECT_EQ(value, 0.125);
}

}  // namespace
}  // namespace ox3
