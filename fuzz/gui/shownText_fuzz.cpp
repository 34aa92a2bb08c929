// The text a widget draws for a message or a file name of any bytes, under
// any of the file names' character sets (G_FILENAME_ENCODING) and locales:
// the first byte picks the setting and the locale, the rest is the text.
// Every drawing must be valid UTF-8, as Pango takes nothing else; valid
// UTF-8 messages, and file names under UTF-8 file names, stay as they are;
// a name keeps its slashes; and a typed name that became other bytes reads
// back as it was typed.

#include <glib.h>

#include <algorithm>
#include <clocale>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "base/text/cOxUtf8Text.h"
#include "gui/backend/gtkShownText.h"

namespace {

// File names' character sets as users set them, every one ASCII-compatible
// as GLib requires of a file name's encoding; nullptr leaves the variable
// unset, the last names no character set at all.
constexpr const char* kFileNameEncodings[] = {
    nullptr, "@locale", "UTF-8", "ISO-8859-1", "KOI8-R,UTF-8", "WINDOWS-1252,@locale", "ISO-8859-15", "no-such-set",
};
// Where a locale is missing, the C locale stays.
constexpr const char* kLocales[] = {"C", "C.UTF-8", "de_DE.ISO-8859-1", "ru_RU.KOI8-R", "en_US.UTF-8"};
constexpr size_t kEncodings = sizeof kFileNameEncodings / sizeof kFileNameEncodings[0];
constexpr size_t kLocaleCount = sizeof kLocales / sizeof kLocales[0];

// GLib reads G_FILENAME_ENCODING again only when the locale's character set
// changes: the setting passes through the C locale, GLib asked there.
void useSetting(unsigned char choice) {
  std::setlocale(LC_ALL, "C");
  const gchar** charsets = nullptr;
  g_get_filename_charsets(&charsets);
  const char* encoding = kFileNameEncodings[choice % kEncodings];
  if (encoding == nullptr)
    g_unsetenv("G_FILENAME_ENCODING");
  else
    g_setenv("G_FILENAME_ENCODING", encoding, TRUE);
  std::setlocale(LC_ALL, kLocales[(choice / kEncodings) % kLocaleCount]);
  g_get_filename_charsets(&charsets);
}

bool fileNamesAreUtf8() {
  const gchar** charsets = nullptr;
  return g_get_filename_charsets(&charsets) != FALSE;
}

void check(bool holds) {
  if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  useSetting(data[0]);
  const std::string bytes(reinterpret_cast<const char*>(data + 1), size - 1);
  const bool valid = ox3::oxUtf8Text::isValid(bytes);

  const std::string message = oxShownText::text(bytes);
  check(ox3::oxUtf8Text::isValid(message));
  if (valid) check(message == bytes);

  const std::string name = oxShownText::fileName(bytes);
  check(ox3::oxUtf8Text::isValid(name));
  check(std::count(name.begin(), name.end(), '/') == std::count(bytes.begin(), bytes.end(), '/'));
  if (valid && fileNamesAreUtf8()) check(name == bytes);

  const std::string typed = oxShownText::typedFileName(bytes);
  const bool converted = typed != bytes && bytes.find('\0') == std::string::npos;
  if (valid && converted) check(oxShownText::fileName(typed) == bytes);
  return 0;
}
