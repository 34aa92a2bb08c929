#include "gui/backend/gtkShownText.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "base/text/cOxUtf8Text.h"
#include "tests/gui/backend/gtkShownTextTestSupport.h"

namespace ox3::test {
namespace {

// A name in a legacy character set and how it reads.
struct cLegacyName {
  std::string bytes;
  std::string reading;
};

struct cLegacyCase {
  const char* source;
  const char* charmap;
  cLegacyName name;
};

const cLegacyCase kLegacyCases[] = {
    {"de_DE", "ISO-8859-1", {"/home/M\xfcller/Pr\xfc" "fung/Pr\xfc" "fung.csv", "/home/Müller/Prüfung/Prüfung.csv"}},
    {"ru_RU", "KOI8-R", {"/home/\xf7\xc1\xd3\xd1/\xd0\xd2\xcf\xd7\xc5\xd2\xcb\xc1.raw", "/home/Вася/проверка.raw"}},
};

// Under the locale alone (GLib's file names are UTF-8, then the locale's)
// and with G_FILENAME_ENCODING=@locale, a name reads in the locale's set,
// alone or quoted in a message, and a typed name goes back to the bytes of
// the file names' character set.
TEST(oxShownText, LegacyNamesReadInTheLocalesCharacterSet) {
  for (const cLegacyCase& c : kLegacyCases) {
    cLegacyLocale locale(c.source, c.charmap);
    for (const std::string encoding : {"", "@locale"}) {
      if (!locale.use(encoding)) GTEST_SKIP() << c.source << "." << c.charmap << ": " << locale.failure();
      const std::string where = std::string(c.charmap) + " G_FILENAME_ENCODING=" + encoding;
      EXPECT_EQ(oxShownText::fileName(c.name.bytes), c.name.reading) << where;
      EXPECT_EQ(oxShownText::text("The file \"" + c.name.bytes + "\" cannot be created: µs."),
                "The file \"" + c.name.reading + "\" cannot be created: µs.")
          << where;
      EXPECT_EQ(oxShownText::typedFileName(c.name.reading), encoding.empty() ? c.name.reading : c.name.bytes)
          << where;
    }
  }
}

// A file of a UTF-8 name in a legacy folder, as GTK's chooser makes it
// where the file names are UTF-8: each part reads in its own set. Where the
// file names are the locale's, the UTF-8 bytes are the locale's characters.
TEST(oxShownText, AUtf8NameInALegacyFolderReadsPartByPart) {
  struct cMixedCase {
    const char* source;
    const char* charmap;
    std::string bytes, readingUnderUtf8Names, readingUnderLocaleNames;
  };
  const cMixedCase cases[] = {
      {"de_DE", "ISO-8859-1", "/tmp/M\xfcller/Pr\xfc" "fung/Log-Pr\xc3\xbc" "fung.csv",
       "/tmp/Müller/Prüfung/Log-Prüfung.csv", "/tmp/Müller/Prüfung/Log-PrÃ¼fung.csv"},
      {"ru_RU", "KOI8-R", "/tmp/\xe9\xd7\xc1\xce\xcf\xd7/\xd0\xb6\xd1\x83\xd1\x80\xd0\xbd\xd0\xb0\xd0\xbb.csv",
       "/tmp/Иванов/журнал.csv", ""},
  };
  for (const cMixedCase& c : cases) {
    cLegacyLocale locale(c.source, c.charmap);
    if (!locale.use("")) GTEST_SKIP() << c.source << "." << c.charmap << ": " << locale.failure();
    EXPECT_EQ(oxShownText::fileName(c.bytes), c.readingUnderUtf8Names) << c.charmap;
    if (c.readingUnderLocaleNames.empty() || !locale.use("@locale")) continue;
    EXPECT_EQ(oxShownText::fileName(c.bytes), c.readingUnderLocaleNames) << c.charmap << " @locale";
  }
}

// A UTF-8 locale reads no legacy set: the bytes are shown, valid UTF-8.
TEST(oxShownText, UnreadableBytesAreShownEscaped) {
  const std::pair<std::string, std::string> cases[] = {
      {"/home/M\xfcller", "/home/M\\xfcller"},
      {"ok \xc3\xbc", "ok \xc3\xbc"},
      {"cut \xe2\x82", "cut \\xe2\\x82"},
      {"", ""},
  };
  for (const auto& [bytes, shown] : cases) {
    EXPECT_EQ(oxShownText::fileName(bytes), shown);
    EXPECT_EQ(oxShownText::text(bytes), shown);
    EXPECT_TRUE(oxUtf8Text::isValid(oxShownText::text(bytes)));
  }
}

// The system's own text under a KOI8-R locale (libc's catalogue) reads in
// the locale's set, even with the file names declared UTF-8.
TEST(oxShownText, SystemTextsReadInTheLocalesCharacterSet) {
  cLegacyLocale locale("ru_RU", "KOI8-R");
  for (const std::string encoding : {"", "UTF-8"}) {
    if (!locale.use(encoding)) GTEST_SKIP() << "ru_RU.KOI8-R: " << locale.failure();
    const std::string system = std::strerror(ENOENT);
    if (oxUtf8Text::isValid(system)) GTEST_SKIP() << "libc has no Russian texts: " << system;
    EXPECT_EQ(oxShownText::text("cannot be created: " + system), "cannot be created: Нет такого файла или каталога")
        << encoding;
  }
}

}  // namespace
}  // namespace ox3::test
