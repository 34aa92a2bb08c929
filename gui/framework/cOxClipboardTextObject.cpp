/*
 * Converts between UTF-8 bytes and code points for the wide-text side of a text payload. Both
 * directions always finish: whatever has no valid form is replaced by U+FFFD, so the functions
 * have no error result to check. Embedded zeros pass through like other characters.
 */
#include "gui/framework/cOxClipboardTextObject.h"

namespace oxClipboardDataObject {

namespace {
constexpr char32_t replacement = 0xFFFD;
}  // namespace

std::u32string decodeUtf8(const char* data, size_t length) {
  std::u32string out;
  out.reserve(length);
  const auto* p = reinterpret_cast<const unsigned char*>(data);
  size_t i = 0;
  while (i < length) {
    const unsigned char c = p[i];
    int extra;
    char32_t value, minimum;
    if (c < 0x80) {
      out.push_back(c);
      ++i;
      continue;
    } else if ((c & 0xE0) == 0xC0) {
      // The minimum rejects overlong forms: C0 80 gives value 0, below 0x80, and becomes one
      // U+FFFD. C3 A9 gives (3 << 6) | 0x29 = 0xE9 and is kept.
      extra = 1, value = c & 0x1F, minimum = 0x80;
    } else if ((c & 0xF0) == 0xE0) {
      extra = 2, value = c & 0x0F, minimum = 0x800;
    } else if ((c & 0xF8) == 0xF0) {
      extra = 3, value = c & 0x07, minimum = 0x10000;
    } else {
      out.push_back(replacement);
      ++i;
      continue;
    }
    size_t j = 1;
    for (; j <= size_t(extra) && i + j < length && (p[i + j] & 0xC0) == 0x80; ++j)
      value = (value << 6) | (p[i + j] & 0x3F);
    // A short count of continuation bytes means cut text: E2 82 followed by 'A' stops at j = 2,
    // yields one U+FFFD, and 'A' is decoded next.
    if (j <= size_t(extra) || value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
      out.push_back(replacement);
      i += j;  // the bytes read belong to the broken sequence
      continue;
    }
    out.push_back(value);
    i += j;
  }
  return out;
}

std::string encodeUtf8(const char32_t* data, size_t count) {
  std::string out;
  out.reserve(count);
  for (size_t i = 0; i < count; ++i) {
    char32_t c = data[i];
    // Replacing first keeps the branches below within four bytes.
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = replacement;
    if (c < 0x80) {
      out.push_back(char(c));
    } else if (c < 0x800) {
      out.push_back(char(0xC0 | (c >> 6)));
      out.push_back(char(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
      out.push_back(char(0xE0 | (c >> 12)));
      out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(char(0x80 | (c & 0x3F)));
    } else {
      out.push_back(char(0xF0 | (c >> 18)));
      out.push_back(char(0x80 | ((c >> 12) & 0x3F)));
      out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(char(0x80 | (c & 0x3F)));
    }
  }
  return out;
}

}  // namespace oxClipboardDataObject
