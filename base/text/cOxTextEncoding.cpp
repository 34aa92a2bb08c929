/*
 * Guesses the encoding and line-end style of a byte buffer and converts between that encoding and
 * UTF-8. detectEncoding stores its result in mEncoding and mMarkLength, which the later steps
 * read: detectEolMode starts behind the mark, and both converters choose their path by mEncoding.
 * The encoding must therefore be set before either is useful. Converted text lands in mOutput,
 * with a zero terminator that its length does not count. UTF-32 is recognised by its mark but not
 * converted.
 */
#include "base/text/cOxTextEncoding.h"

#include <algorithm>
#include <cstdint>

#include "base/text/Utf8_16.h"

namespace ox3 {

namespace {

// Bounds only the zero-byte count in isUtf16WithoutMark; isValidUtf8 may read the whole text.
constexpr std::size_t kDetectionBytes = 1000;

// Compares without a length check, so b must hold at least as many bytes as the mark.
bool hasMark(const unsigned char* b, std::initializer_list<unsigned char> mark) {
  return std::equal(mark.begin(), mark.end(), b);
}

}  // namespace

bool cOxTextEncoding::detectEncoding(const char* text, std::size_t n) {
  // Reset before the null test, so a failed call leaves no result from an earlier text.
  mEncoding = encodingNone;
  mMarkLength = 0;
  if (text == nullptr) return false;
  const auto* b = reinterpret_cast<const unsigned char*>(text);
  if (n >= 4) {
    // The UTF-32 marks first: FF FE also starts the little-endian UTF-16 one.
    if (hasMark(b, {0xFF, 0xFE, 0x00, 0x00})) {
      mEncoding = encodingUtf32LittleEndian;
      mMarkLength = 4;
    } else if (hasMark(b, {0x00, 0x00, 0xFE, 0xFF})) {
      mEncoding = encodingUtf32BigEndian;
      mMarkLength = 4;
    } else {
      const Utf8_16::encodingType marked = Utf8_16::detectMark(b, n);
      switch (marked) {
        case Utf8_16::eUtf16BigEndian: mEncoding = encodingUtf16BigEndian; break;
        case Utf8_16::eUtf16LittleEndian: mEncoding = encodingUtf16LittleEndian; break;
        case Utf8_16::eUtf8: mEncoding = encodingUtf8; break;
        default: break;
      }
      mMarkLength = static_cast<unsigned>(Utf8_16::markLength(marked));
    }
    // A mark settles the encoding; the guesses below are only for unmarked text.
    if (mMarkLength > 0) return true;
  }
  // UTF-16 is tried before UTF-8 because ASCII text stored as UTF-16 has only bytes below 0x80,
  // zeros included, and would pass as valid UTF-8.
  if (isUtf16WithoutMark(b, n)) return true;
  // Latin-1 is the last resort because every byte value is a character in it. An empty text counts
  // as UTF-8.
  mEncoding = isValidUtf8(b, n) ? encodingUtf8 : encodingLatin1;
  return true;
}

bool cOxTextEncoding::isUtf16WithoutMark(const unsigned char* text, std::size_t n) {
  if (text == nullptr || n < 2 || n % 2 != 0) return false;
  // Rounded down to whole two-byte units.
  const std::size_t examined = std::min(n, kDetectionBytes) / 2 * 2;
  std::size_t zeros[2] = {0, 0};
  for (std::size_t i = 0; i < examined; ++i) {
    if (text[i] == 0) ++zeros[i % 2];
  }
  const std::size_t units = examined / 2;
  // The zero bytes are the high halves: odd bytes for little-endian text.
  for (std::size_t high = 0; high < 2; ++high) {
    // One half of the units must be free of zeros and the other zero in at least half of them. The
    // bytes 41 00 42 00 have two zeros at odd positions and none at even ones, so they are
    // little-endian. mEncoding changes only on success.
    if (zeros[1 - high] == 0 && zeros[high] > 0 && zeros[high] * 2 >= units) {
      mEncoding = high == 1 ? encodingUtf16LittleEndian : encodingUtf16BigEndian;
      return true;
    }
  }
  return false;
}

bool cOxTextEncoding::isValidUtf8(const unsigned char* text, std::size_t n) {
  if (text == nullptr) return n == 0;
  std::size_t i = 0;
  while (i < n) {
    const unsigned char lead = text[i];
    if (lead < 0x80) {
      ++i;
      continue;
    }
    std::size_t follow = 0;
    unsigned long codePoint = 0;
    unsigned long lowest = 0;
    // C0 and C1 are left out because they could only start overlong forms; 80 to BF are
    // continuation bytes and cannot lead.
    if (lead >= 0xC2 && lead <= 0xDF) {
      follow = 1;
      codePoint = lead & 0x1Fu;
      lowest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      follow = 2;
      codePoint = lead & 0x0Fu;
      lowest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      follow = 3;
      codePoint = lead & 0x07u;
      lowest = 0x10000;
    } else {
      return false;
    }
    // The sequence is cut off by the end of the text. Written as a subtraction, which cannot wrap
    // since i is below n.
    if (n - i <= follow) return false;
    for (std::size_t k = 1; k <= follow; ++k) {
      const unsigned char next = text[i + k];
      if ((next & 0xC0u) != 0x80u) return false;
      // Each following byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
      codePoint = (codePoint << 6) | (next & 0x3Fu);
    }
    // Rejects what the byte patterns alone let through: overlong forms (E0 80 80 gives 0, below
    // 0x800), surrogates (ED A0 80 gives 0xD800) and values past the Unicode range (F4 90 80 80
    // gives 0x110000).
    if (codePoint < lowest || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) return false;
    i += follow + 1;
  }
  return true;
}

bool cOxTextEncoding::detectEolMode(const char* text, std::size_t n) {
  mEolMode = eolNone;
  // The scan compares single bytes, which fits UTF-8, where CR and LF never occur inside a longer
  // character.
  if (mEncoding != encodingUtf8Plain && mEncoding != encodingUtf8) return false;
  if (text == nullptr) return false;
  std::size_t cr = 0;
  std::size_t lf = 0;
  std::size_t crlf = 0;
  for (std::size_t i = mMarkLength; i < n; ++i) {
    if (text[i] == '\r') {
      if (i + 1 < n && text[i + 1] == '\n') {
        ++crlf;
        // Skips the LF so that the pair is not counted again. CR CR LF counts as one CR and one CR
        // LF.
        ++i;
      } else {
        ++cr;
      }
    } else if (text[i] == '\n') {
      ++lf;
    }
  }
  if (cr == 0 && lf == 0 && crlf == 0) return false;
  if (cr == 0 && lf == 0) {
    mEolMode = eolCrLf;
  } else if (lf == 0 && crlf == 0) {
    mEolMode = eolCr;
  } else if (cr == 0 && crlf == 0) {
    mEolMode = eolLf;
  } else if (crlf >= cr && crlf >= lf) {
    // Ties go to CR LF, then LF, then CR.
    mEolMode = eolMixedCrLf;
  } else if (lf >= cr && lf >= crlf) {
    mEolMode = eolMixedLf;
  } else {
    // Reached only when lone CRs outnumber both other kinds.
    mEolMode = eolMixedCr;
  }
  return true;
}

bool cOxTextEncoding::convertToUtf8(const char* text, std::size_t n) {
  if (mEncoding == encodingLatin1) return convertLatin1ToUtf8(text, n);
  // For any other encoding, UTF-8 included, nothing is converted and mOutput stays as it was.
  if (mEncoding != encodingUtf16BigEndian && mEncoding != encodingUtf16LittleEndian) return false;
  if (text == nullptr && n > 0) return false;
  // At most 3 bytes per 2 input bytes, and the NUL.
  const std::size_t room = n + n / 2 + 2;
  if (room > UINT32_MAX) return false;
  mOutput.resize(room);
  const auto encoding =
      mEncoding == encodingUtf16BigEndian ? Utf8_16::eUtf16BigEndian : Utf8_16::eUtf16LittleEndian;
  auto* out = reinterpret_cast<unsigned char*>(mOutput.data());
  const std::size_t written =
      Utf8_16::convertUtf16ToUtf8(reinterpret_cast<const unsigned char*>(text), n, encoding, out);
  out[written] = 0;
  // The terminator lies inside the room but outside the length.
  mOutput.setLength(written);
  return true;
}

bool cOxTextEncoding::convertFromUtf8(const char* text, std::size_t n, bool withMark) {
  if (mEncoding == encodingLatin1) return convertUtf8ToLatin1(text, n);
  if (mEncoding != encodingUtf16BigEndian && mEncoding != encodingUtf16LittleEndian) return false;
  if (text == nullptr && n > 0) return false;
  // The mark, at most one unit per input byte, and a zero unit.
  const std::size_t room = 2 + 2 * n + 2;
  if (room > UINT32_MAX) return false;
  mOutput.resize(room);
  const bool bigEndian = mEncoding == encodingUtf16BigEndian;
  auto* out = reinterpret_cast<unsigned char*>(mOutput.data());
  const auto* mark = Utf8_16::k_Boms[bigEndian ? Utf8_16::eUtf16BigEndian : Utf8_16::eUtf16LittleEndian];
  // Both UTF-16 marks are two bytes long. Without a mark nothing is copied and the text starts at
  // out.
  const std::size_t markLength = withMark ? 2 : 0;
  std::copy_n(mark, markLength, out);
  const std::size_t length =
      markLength +
      Utf8_16::convertUtf8ToUtf16(reinterpret_cast<const unsigned char*>(text), n, bigEndian, out + markLength);
  // Two zero bytes, because the terminator is a whole UTF-16 unit.
  out[length] = 0;
  out[length + 1] = 0;
  mOutput.setLength(length);
  return true;
}

bool cOxTextEncoding::convertLatin1ToUtf8(const char* text, std::size_t n) {
  if (text == nullptr && n > 0) return false;
  // At most 2 bytes per input byte, and the NUL.
  const std::size_t room = 2 * n + 1;
  if (room > UINT32_MAX) return false;
  mOutput.resize(room);
  auto* out = reinterpret_cast<unsigned char*>(mOutput.data());
  std::size_t written = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte < 0x80) {
      out[written++] = byte;
    } else {
      // A Latin-1 byte is its own code point, split here into the upper two and lower six bits: E9
      // becomes C3 A9.
      out[written++] = static_cast<unsigned char>(0xC0u | (byte >> 6));
      out[written++] = static_cast<unsigned char>(0x80u | (byte & 0x3Fu));
    }
  }
  out[written] = 0;
  mOutput.setLength(written);
  return true;
}

bool cOxTextEncoding::convertUtf8ToLatin1(const char* text, std::size_t n) {
  if (text == nullptr && n > 0) return false;
  // The result is never longer than the input, so n bytes and the NUL are enough.
  mOutput.resize(n + 1);
  auto* out = reinterpret_cast<unsigned char*>(mOutput.data());
  const auto* in = reinterpret_cast<const unsigned char*>(text);
  std::size_t written = 0;
  for (std::size_t i = 0; i < n; ++i) {
    if (in[i] < 0x80) {
      out[written++] = in[i];
      continue;
    }
    // Only C2 and C3 lead the characters U+0080 to U+00FF.
    if ((in[i] != 0xC2 && in[i] != 0xC3) || i + 1 >= n || (in[i + 1] & 0xC0u) != 0x80u) {
      // A byte offset into the input, pointing at the lead byte: for "a" followed by the euro sign
      // it is 1.
      mUnconvertibleAt = i;
      return false;
    }
    // Joins the two low bits of the lead with six from the next byte: C3 A9 becomes E9.
    out[written++] = static_cast<unsigned char>(((in[i] & 0x03u) << 6) | (in[i + 1] & 0x3Fu));
    ++i;
  }
  out[written] = 0;
  mOutput.setLength(written);
  return true;
}

}  // namespace ox3
