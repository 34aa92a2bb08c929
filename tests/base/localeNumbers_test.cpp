#include "base/localeNumbers.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "tests/support/oxTestEnvironment.h"
#include "tests/support/oxTestLocale.h"

namespace ox3 {
namespace {

// Clears the locale variables for one test and restores them afterwards.
class LocaleEnvironment : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"LC_ALL", "LC_NUMERIC", "LANG", "LOCPATH"}) environment_.unset(name);
  }

  test::oxTestEnvironment environment_;
};

TEST_F(LocaleEnvironment, PointLocalesGiveFalse) {
  for (const char* name : {"C", "POSIX", "C.UTF-8"}) {
    SCOPED_TRACE(name);
    setenv("LC_ALL", name, 1);
    EXPECT_FALSE(localeUsesCommaDecimalSeparator());
  }
  unsetenv("LC_ALL");
  EXPECT_FALSE(localeUsesCommaDecimalSeparator());
}

TEST_F(LocaleEnvironment, MissingLocaleGivesFalseWithoutThrowing) {
  for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
    SCOPED_TRACE(variable);
    setenv(variable, "xx_NOWHERE.UTF-8", 1);
    bool answer = true;
    EXPECT_NO_THROW(answer = localeUsesCommaDecimalSeparator());
    EXPECT_FALSE(answer);
    unsetenv(variable);
  }
}

TEST_F(LocaleEnvironment, CommaLocaleGivesTrue) {
  const test::oxTestLocale locale("de_DE", "UTF-8", "de_DE.UTF-8");
  if (!locale.ok()) GTEST_SKIP() << locale.failure();
  setenv("LC_NUMERIC", locale.name().c_str(), 1);
  EXPECT_TRUE(localeUsesCommaDecimalSeparator());
  // LC_ALL overrides the numeric category.
  setenv("LC_ALL", "C", 1);
  EXPECT_FALSE(localeUsesCommaDecimalSeparator());
}

// A decimal point with a comma between thousands: en_US, not de_DE (a
// comma and a point between thousands) nor the C locale.
TEST_F(LocaleEnvironment, ACommaBetweenThousandsIsToldByTheLocale) {
  setenv("LC_ALL", "C", 1);
  EXPECT_FALSE(localeGroupsThousandsWithComma());
  setenv("LC_ALL", "xx_NOWHERE.UTF-8", 1);
  EXPECT_FALSE(localeGroupsThousandsWithComma());
  unsetenv("LC_ALL");
  {
    const test::oxTestLocale english("en_US", "UTF-8", "en_US.UTF-8");
    if (!english.ok()) GTEST_SKIP() << english.failure();
    setenv("LC_NUMERIC", english.name().c_str(), 1);
    EXPECT_TRUE(localeGroupsThousandsWithComma());
    setenv("LC_ALL", "C", 1);
    EXPECT_FALSE(localeGroupsThousandsWithComma());
    unsetenv("LC_ALL");
  }
  const test::oxTestLocale german("de_DE", "UTF-8", "de_DE.UTF-8");
  if (!german.ok()) GTEST_SKIP() << german.failure();
  setenv("LC_NUMERIC", german.name().c_str(), 1);
  EXPECT_FALSE(localeGroupsThousandsWithComma());
}

// The point reads in every locale; the comma only where the locale's
// decimal sign is one, and then only as that sign.
TEST_F(LocaleEnvironment, ARealReadsWithTheDecimalSignOfTheLocale) {
  const struct {
    const char* text;
    bool inPointLocale;
    bool inCommaLocale;
    double value;
  } cases[] = {
      {"1.5", true, true, 1.5},     {"1,5", false, true, 1.5},    {"1,500", false, true, 1.5},
      {"-0,5e1", false, true, -5},  {"1,5,0", false, false, 0},   {"1.500,5", false, false, 0},
      {"1,5 ", false, false, 0},    {"", false, false, 0},        {"volts", false, false, 0},
  };
  const auto readAll = [&](bool commaLocale) {
    for (const auto& c : cases) {
      SCOPED_TRACE(c.text);
      double value = -99.0;
      const bool expected = commaLocale ? c.inCommaLocale : c.inPointLocale;
      EXPECT_EQ(readLocaleReal(c.text, value), expected);
      EXPECT_DOUBLE_EQ(value, expected ? c.value : -99.0) << "an unread text leaves the value";
    }
  };
  {
    const test::oxTestLocale english("en_US", "UTF-8", "en_US.UTF-8");
    if (!english.ok()) GTEST_SKIP() << english.failure();
    setenv("LC_ALL", english.name().c_str(), 1);
    SCOPED_TRACE(english.name());
    readAll(false);
  }
  const test::oxTestLocale german("de_DE", "UTF-8", "de_DE.UTF-8");
  if (!german.ok()) GTEST_SKIP() << german.failure();
  setenv("LC_ALL", german.name().c_str(), 1);
  SCOPED_TRACE(german.name());
  readAll(true);
}

// Only one comma followed by exactly three digits reads two ways.
TEST(ThousandsComma, TheTwoReadingsOfATypedText) {
  const struct {
    const char* text;
    bool twoWays;
    double grouped, decimal;
  } cases[] = {
      {"1,500", true, 1500, 1.5},   {"-2,250", true, -2250, -2.25}, {"12,345", true, 12345, 12.345},
      {",125", true, 125, 0.125},   {"1,500e3", true, 1500e3, 1.5e3}, {"1,5", false, 0, 0},
      {"1,50", false, 0, 0},        {"1,5000", false, 0, 0},         {"0,000", false, 0, 0},
      {"1,500,000", false, 0, 0},   {"1500", false, 0, 0},           {"1.500", false, 0, 0},
      {"1,5x0", false, 0, 0},       {"abc,def", false, 0, 0},        {"", false, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    double grouped = -7, decimal = -7;
    EXPECT_EQ(readingsOfThousandsComma(c.text, grouped, decimal), c.twoWays);
    EXPECT_EQ(grouped, c.twoWays ? c.grouped : -7);
    EXPECT_EQ(decimal, c.twoWays ? c.decimal : -7);
  }
}

// A typed real reads the same in the C locale and under a decimal-comma
// one, as GTK's start sets the process's locale from the desktop's.
TEST(TypedReal, ADecimalPointOrCommaInAnyProcessLocale) {
  using outcome = cTypedReal::outcome;
  const struct {
    const char* text;
    outcome read;  // where no comma stands between thousands
    double value;
  } cases[] = {
      {"1,5", outcome::number, 1.5},      {" 2.25 ", outcome::number, 2.25}, {"-0,5e3", outcome::number, -500},
      {"1,500", outcome::number, 1.5},    {"1500", outcome::number, 1500},   {"volts", outcome::noNumber, 0},
      {"", outcome::noNumber, 0},         {"inf", outcome::noNumber, 0},     {"nan", outcome::noNumber, 0},
      {"1e999", outcome::noNumber, 0},    {"1,5,0", outcome::noNumber, 0},   {"1.234,5", outcome::noNumber, 0},
  };
  const auto readAll = [&] {
    for (const auto& c : cases) {
      SCOPED_TRACE(c.text);
      const cTypedReal reading = readTypedReal(c.text, false);
      EXPECT_EQ(reading.read, c.read);
      if (c.read == outcome::number) {
        EXPECT_EQ(reading.value, c.value);
      }
      // Only a comma before exactly three digits reads otherwise where a
      // comma may stand between thousands.
      const cTypedReal grouping = readTypedReal(c.text, true);
      if (std::string(c.text) == "1,500") {
        EXPECT_EQ(grouping.read, outcome::twoReadings);
        EXPECT_EQ(grouping.grouped, 1500);
        EXPECT_EQ(grouping.decimal, 1.5);
      } else {
        EXPECT_EQ(grouping.read, c.read);
        EXPECT_EQ(grouping.value, reading.value);
      }
    }
  };
  readAll();
  const test::oxTestDecimalComma german("de_DE.UTF-8");
  OX_TEST_UNDER_DECIMAL_COMMA(german);
  readAll();
}

}  // namespace
}  // namespace ox3
