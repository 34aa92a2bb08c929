#ifndef OX_TESTS_GUI_BACKEND_GTKSHOWNTEXTTESTSUPPORT_H
#define OX_TESTS_GUI_BACKEND_GTKSHOWNTEXTTESTSUPPORT_H

#include <glib.h>

#include <clocale>
#include <string>

#include "tests/support/oxTestEnvironment.h"
#include "tests/support/oxTestLocale.h"

namespace ox3::test {

// A locale in a legacy character set (de_DE.ISO-8859-1, ru_RU.KOI8-R), made
// with localedef unless the system has it, set for every category by use().
// GLib reads its file-name character sets again only when the locale's
// character set changes, so use() passes through "C" with GLib asked there
// before it sets G_FILENAME_ENCODING and the locale. The process's locale
// comes back when the object goes.
class cLegacyLocale {
 public:
  cLegacyLocale(const std::string& source, const std::string& charmap)
      : made_(source, charmap, source + "." + charmap), before_(std::setlocale(LC_ALL, nullptr)) {}
  ~cLegacyLocale() {
    std::setlocale(LC_ALL, before_.c_str());
    environment_.unset("G_FILENAME_ENCODING");
    refreshGlib();
  }
  cLegacyLocale(const cLegacyLocale&) = delete;
  cLegacyLocale& operator=(const cLegacyLocale&) = delete;

  const std::string& failure() const { return made_.failure(); }
  // An empty encoding leaves G_FILENAME_ENCODING unset.
  bool use(const std::string& filenameEncoding) {
    if (!made_.ok()) return false;
    std::setlocale(LC_ALL, "C");
    refreshGlib();
    if (filenameEncoding.empty())
      environment_.unset("G_FILENAME_ENCODING");
    else
      environment_.set("G_FILENAME_ENCODING", filenameEncoding);
    return std::setlocale(LC_ALL, made_.name().c_str()) != nullptr;
  }

 private:
  static void refreshGlib() {
    const gchar** charsets = nullptr;
    g_get_filename_charsets(&charsets);
  }

  oxTestLocale made_;
  std::string before_;
  oxTestEnvironment environment_;
};

}  // namespace ox3::test

#endif  // OX_TESTS_GUI_BACKEND_GTKSHOWNTEXTTESTSUPPORT_H
