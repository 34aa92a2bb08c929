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

}  // namespace ox3::test

#endif  // OX_TESTS_SUPPORT_OXTESTLOCALE_H
