#include "gui/backend/gtkShownText.h"

#include <glib.h>

#include <algorithm>
#include <optional>

#include "base/text/cOxUtf8Text.h"

namespace oxShownText {
namespace {

bool isAscii(char c) { return static_cast<unsigned char>(c) < 0x80; }

std::optional<std::string> converted(std::string_view bytes, const char* from) {
  gsize written = 0;
  gchar* result = g_convert(bytes.data(), gssize(bytes.size()), "UTF-8", from, nullptr, &written, nullptr);
  if (result == nullptr) return std::nullopt;
  std::string text(result, written);
  g_free(result);
  // A converter that passes invalid bytes through is no reading.
  if (!ox3::oxUtf8Text::isValid(text)) return std::nullopt;
  return text;
}

// GLib's reading of file names, less the UTF-8 that the caller tried first.
std::optional<std::string> fromFileNameCharsets(std::string_view bytes) {
  const gchar** charsets = nullptr;
  const bool utf8 = g_get_filename_charsets(&charsets) != FALSE;
  for (int i = utf8 ? 1 : 0; charsets != nullptr && charsets[i] != nullptr; ++i)
    if (std::optional<std::string> text = converted(bytes, charsets[i])) return text;
  return std::nullopt;
}

std::optional<std::string> fromLocaleCharset(std::string_view bytes) {
  const char* charset = nullptr;
  if (g_get_charset(&charset) != FALSE || charset == nullptr) return std::nullopt;
  return converted(bytes, charset);
}

// A stretch of bytes from 0x80 up: a name's word in a legacy character set,
// a system text's word, or characters of the program's own UTF-8.
std::string shownStretch(std::string_view bytes) {
  if (ox3::oxUtf8Text::isValid(bytes)) return std::string(bytes);
  if (std::optional<std::string> text = fromFileNameCharsets(bytes)) return *text;
  if (std::optional<std::string> text = fromLocaleCharset(bytes)) return *text;
  return ox3::oxUtf8Text::escapeInvalid(bytes);
}

std::string partOfFileName(std::string_view part) {
  const gchar** charsets = nullptr;
  const bool utf8 = g_get_filename_charsets(&charsets) != FALSE;
  if (utf8 && ox3::oxUtf8Text::isValid(part)) return std::string(part);
  if (std::optional<std::string> shown = fromFileNameCharsets(part)) return *shown;
  return text(part);
}

}  // namespace

std::string text(std::string_view text) {
  if (ox3::oxUtf8Text::isValid(text)) return std::string(text);
  // Legacy character sets keep ASCII as it is, so a stretch between ASCII
  // bytes is one name's or one system text's part, read on its own.
  std::string shown;
  shown.reserve(text.size());
  size_t at = 0;
  while (at < text.size()) {
    size_t end = at;
    const bool ascii = isAscii(text[at]);
    while (end < text.size() && isAscii(text[end]) == ascii) ++end;
    if (ascii)
      shown.append(text.substr(at, end - at));
    else
      shown += shownStretch(text.substr(at, end - at));
    at = end;
  }
  return shown;
}

std::string fileName(std::string_view name) {
  // Each folder of a path may come from another machine: GTK's chooser
  // without G_FILENAME_ENCODING puts a typed UTF-8 name into a Latin-1
  // folder, and shows each part in its own reading, as is done here.
  std::string shown;
  shown.reserve(name.size());
  size_t at = 0;
  while (at <= name.size()) {
    const size_t slash = std::min(name.find('/', at), name.size());
    shown += partOfFileName(name.substr(at, slash - at));
    if (slash < name.size()) shown += '/';
    at = slash + 1;
  }
  return shown;
}

std::string typedFileName(std::string_view typed) {
  gsize written = 0;
  gchar* bytes = g_filename_from_utf8(typed.data(), gssize(typed.size()), nullptr, &written, nullptr);
  if (bytes == nullptr) return std::string(typed);
  std::string name(bytes, written);
  g_free(bytes);
  return name;
}

}  // namespace oxShownText
