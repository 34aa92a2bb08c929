/*
 * Checks how cOxGuiBase reads the decimal separator from the locale variables: point locales and
 * unknown names give false, a comma locale gives true. The fixture clears the variables before
 * each test, so the machine's own settings have no say, and puts them back afterwards. The comma
 * case compiles its own locale and is skipped where that fails.
 */
#include "gui/cOxGuiBase.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

// glibc keeps the LOCPATH list of a newlocale call without an owner.
extern "C" const char* __lsan_default_suppressions() { return "leak:__argz_add_sep\n"; }

namespace ox3 {
namespace {

// Sets the locale variables for one test and restores them afterwards.
class LocaleEnvironment : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : kNames) {
      const char* value = std::getenv(name);
      // Copied before the unsetenv, which may invalidate the pointer from getenv; nullopt keeps
      // unset apart from set but empty.
      saved_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
      unsetenv(name);
    }
  }
  void TearDown() override {
    for (const auto& [name, value] : saved_) {
      if (value) {
        setenv(name.c_str(), value->c_str(), 1);
      } else {
        unsetenv(name.c_str());
      }
    }
    // The path is set before localedef runs, so a failed build is cleared away too.
    if (!localeDir_.empty()) std::filesystem::remove_all(localeDir_);
  }

  // Compiles a locale into a private directory and points glibc at it; an
  // empty result when the locale sources are not on this machine.
  std::string buildLocale(const std::string& source, const std::string& name) {
    if (!std::filesystem::exists("/usr/share/i18n/locales/" + source)) return std::string();
    // The process id keeps test programs running at the same time out of each other's directory.
    localeDir_ = std::filesystem::temp_directory_path() /
                 ("oxguibase_locale_" + std::to_string(::getpid()));
    std::filesystem::create_directories(localeDir_);
    // The slash in the output path makes localedef write there and not into the system's locale
    // archive.
    const std::string command = "localedef -i " + source + " -f UTF-8 " +
                                (localeDir_ / name).string() + " >/dev/null 2>&1";
    if (std::system(command.c_str()) != 0 || !std::filesystem::exists(localeDir_ / name)) {
      return std::string();
    }
    setenv("LOCPATH", localeDir_.c_str(), 1);
    return name;
  }

  static constexpr const char* kNames[] = {"LC_ALL", "LC_NUMERIC", "LANG", "LOCPATH"};
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
  std::filesystem::path localeDir_;
};

TEST_F(LocaleEnvironment, PointLocalesGiveFalse) {
  for (const char* name : {"C", "POSIX", "C.UTF-8"}) {
    SCOPED_TRACE(name);
    setenv("LC_ALL", name, 1);
    EXPECT_FALSE(cOxGuiBase::checkIfLocaleUsesCommaDecimalSeparator());
  }
  unsetenv("LC_ALL");
  EXPECT_FALSE(cOxGuiBase::checkIfLocaleUsesCommaDecimalSeparator());
}

TEST_F(LocaleEnvironment, MissingLocaleGivesFalseWithoutThrowing) {
  for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
    SCOPED_TRACE(variable);
    setenv(variable, "xx_NOWHERE.UTF-8", 1);
    bool answer = true;
    EXPECT_NO_THROW(answer = cOxGuiBase::checkIfLocaleUsesCommaDecimalSeparator());
    EXPECT_FALSE(answer);
    // LC_ALL outranks LC_NUMERIC, which outranks LANG; left set, it would hide the next variable.
    unsetenv(variable);
  }
}

TEST_F(LocaleEnvironment, CommaLocaleGivesTrue) {
  const std::string name = buildLocale("de_DE", "de_DE.UTF-8");
  if (name.empty()) GTEST_SKIP() << "locale sources or localedef not available";
  setenv("LC_NUMERIC", name.c_str(), 1);
  EXPECT_TRUE(cOxGuiBase::checkIfLocaleUsesCommaDecimalSeparator());
  // LC_ALL overrides the numeric category.
  setenv("LC_ALL", "C", 1);
  // LC_NUMERIC still names the comma locale, so only LC_ALL can turn the answer.
  EXPECT_FALSE(cOxGuiBase::checkIfLocaleUsesCommaDecimalSeparator());
}

}  // namespace
}  // namespace ox3
