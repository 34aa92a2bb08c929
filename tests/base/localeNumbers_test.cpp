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

}  // namespace
}  // namespace ox3
