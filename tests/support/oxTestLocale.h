#ifndef OX_TESTS_SUPPORT_OXTESTLOCALE_H
#define OX_TESTS_SUPPORT_OXTESTLOCALE_H

#include <stdlib.h>

#include <locale.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/support/oxTestEnvironment.h"
#include "tests/support/oxTestTempDirectory.h"

namespace ox3::test {

// A locale for one test or suite. New machines carry only C and C.UTF-8, so
// unless the system already has `name`, it is compiled with localedef from
// `source` and `charmap` into a private directory and LOCPATH points there.
// LOCPATH is put back and the directory removed when the object goes away;
// the process locale itself is left to the caller.
class oxTestLocale {
 public:
  oxTestLocale(const std::string& source, const std::string& charmap, const std::string& name)
      : name_(name) {
    if (systemHas(name)) {
      ok_ = true;
      return;
    }
    if (!std::filesystem::exists("/usr/share/i18n/locales/" + source)) {
      failure_ = "locale " + name + " is missing and its source " + source +
                 " is not installed for localedef";
      return;
    }
    if (!dir_.ok()) {
      failure_ = "locale " + name + " is missing and no temporary directory could be made";
      return;
    }
    const std::string command = "localedef -i '" + source + "' -f '" + charmap + "' '" +
                                (dir_ / name).string() + "' >/dev/null 2>&1";
    if (std::system(command.c_str()) != 0 || !std::filesystem::exists(dir_ / name)) {
      failure_ = "locale " + name + " is missing and localedef could not build it";
      return;
    }
    environment_.set("LOCPATH", dir_.string());
    ok_ = true;
  }
  oxTestLocale(const oxTestLocale&) = delete;
  oxTestLocale& operator=(const oxTestLocale&) = delete;

  bool ok() const { return ok_; }
  const std::string& name() const { return name_; }
  // Why the locale is not there; the text for a skipped test.
  const std::string& failure() const { return failure_; }

 private:
  // Only asked without LOCPATH: glibc keeps the path list of a lookup under
  // LOCPATH without an owner, which the leak checker reports.
  static bool systemHas(const std::string& name) {
    if (std::getenv("LOCPATH") != nullptr) return false;
    const locale_t found = ::newlocale(LC_ALL_MASK, name.c_str(), static_cast<locale_t>(nullptr));
    if (found == static_cast<locale_t>(nullptr)) return false;
    ::freelocale(found);
    return true;
  }

  std::string name_;
  std::string failure_;
  bool ok_ = false;
  oxTestTempDirectory dir_{"oxlocale"};
  oxTestEnvironment environment_;
};


// Decimal-comma locales for a whole test program: fr_FR.UTF-8 (a comma, a
// blank between thousands) and de_DE.UTF-8 (a comma, a point between
// thousands). Unless the system has them, both are made with localedef once
// (it takes a second each) into one private directory that LOCPATH names
// until the program ends.
class oxTestDecimalCommaLocales {
 public:
  static oxTestDecimalCommaLocales& made() {
    static oxTestDecimalCommaLocales locales;
    return locales;
  }
  // Empty when `name` can be set, else why not.
  const std::string& failure(const std::string& name) const {
    return name == "de_DE.UTF-8" ? german_ : french_;
  }

 private:
  // LOCPATH replaces the system's locale path, so when one is missing both
  // are made into the private directory.
  oxTestDecimalCommaLocales() {
    if (systemHas("fr_FR.UTF-8") && systemHas("de_DE.UTF-8")) return;
    french_ = make("fr_FR");
    german_ = make("de_DE");
    if (french_.empty() || german_.empty()) environment_.set("LOCPATH", dir_.string());
  }

  static bool systemHas(const std::string& name) {
    if (std::getenv("LOCPATH") != nullptr) return false;
    const locale_t found = ::newlocale(LC_ALL_MASK, name.c_str(), static_cast<locale_t>(nullptr));
    if (found == static_cast<locale_t>(nullptr)) return false;
    ::freelocale(found);
    return true;
  }

  std::string make(const std::string& source) {
    const std::string name = source + ".UTF-8";
    if (!std::filesystem::exists("/usr/share/i18n/locales/" + source))
      return "locale " + name + " is missing and its source " + source + " is not installed for localedef";
    if (!dir_.ok()) return "locale " + name + " is missing and no temporary directory could be made";
    const std::string command = "localedef -i '" + source + "' -f UTF-8 '" + (dir_ / name).string() +
                                "' >/dev/null 2>&1";
    if (std::system(command.c_str()) != 0 || !std::filesystem::exists(dir_ / name))
      return "locale " + name + " is missing and localedef could not build it";
    return std::string();
  }

  std::string french_;
  std::string german_;
  oxTestTempDirectory dir_{"oxcommalocale"};
  oxTestEnvironment environment_;
};

// The process's locale set to a decimal-comma one, every category, as GTK's
// start sets it from the environment; "C" comes back when it goes.
class oxTestDecimalComma {
 public:
  explicit oxTestDecimalComma(const std::string& name = "fr_FR.UTF-8") {
    failure_ = oxTestDecimalCommaLocales::made().failure(name);
    if (!failure_.empty()) return;
    if (std::setlocale(LC_ALL, name.c_str()) == nullptr) {
      failure_ = "locale " + name + " cannot be set";
      return;
    }
    active_ = true;
    if (std::string(std::localeconv()->decimal_point) != ",") {
      failure_ = "locale " + name + " writes no decimal comma";
      active_ = false;
      std::setlocale(LC_ALL, "C");
    }
  }
  ~oxTestDecimalComma() {
    if (active_) std::setlocale(LC_ALL, "C");
  }
  oxTestDecimalComma(const oxTestDecimalComma&) = delete;
  oxTestDecimalComma& operator=(const oxTestDecimalComma&) = delete;

  bool ok() const { return active_; }
  // Why the locale is not set; the text for a skipped test.
  const std::string& failure() const { return failure_; }

 private:
  std::string failure_;
  bool active_ = false;
};

// Skips the running test, naming why, when the decimal-comma locale could
// not be made or set.
#define OX_TEST_UNDER_DECIMAL_COMMA(guard) \
  if (!(guard).ok()) GTEST_SKIP() << "no decimal-comma locale: " << (guard).failure()

}  // namespace ox3::test

#endif  // OX_TESTS_SUPPORT_OXTESTLOCALE_H
