#include "base/text/cOxTextEncoding.h"

#include <algorithm>
#include <cstdint>

#include "base/text/Utf8_16.h"

namespace ox3 {

namespace {

constexpr std::size_t kDetectionBytes = 1000;
constexpr std::size_t kGroup = 4;
constexpr unsigned kGroupsToDecide = 10;

bool hasMark(const unsigned char* b, std::initializer_list<unsigned char> mark) {
  return std::equal(mark.begin(), mark.end(), b);
}

}  // namespace

bool cOxTextEncoding::detectEncoding(const char* text, std::size_t n) {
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
    if (mMarkLength > 0) return true;
  }
  const std::size_t groups = std::min(n, kDetectionBytes) / kGroup;
  std::vector<unsigned int> counts(kGroup, 0);
  for (std::size_t g = 0; g < groups; ++g) {
    for (std::size_t i = 0; i < kGroup; ++i) {
      if (b[g * kGroup + i] != 0) ++counts[i];
    }
    if (g + 1 >= kGroupsToDecide && checkCounter(counts, static_cast<unsigned>(g + 1))) return true;
  }
  return checkCounter(counts, kGroupsToDecide);
}

bool cOxTextEncoding::checkCounter(const std::vector<unsigned int>& counts, unsigned groups) {
  if (counts.size() < kGroup) return false;
  auto everywhere = [&](std::size_t position) { return counts[position] >= groups; };
  if (everywhere(0)) {
    if (!everywhere(2)) {
      mEncoding = encodingUtf32LittleEndian;
    } else if (!everywhere(1) || !everywhere(3)) {
      mEncoding = encodingUtf16LittleEndian;
    } else {
      mEncoding = encodingUtf8;
    }
    return true;
  }
  if (!everywhere(3)) return false;
  mEncoding = everywhere(1) ? encodingUtf16BigEndian : encodingUtf32BigEndian;
  return true;
}

bool cOxTextEncoding::detectEolMode(const char* text, std::size_t n) {
  mEolMode = eolNone;
  if (mEncoding != encodingUtf8Plain && mEncoding != encodingUtf8) return false;
  if (text == nullptr) return false;
  std::size_t cr = 0;
  std::size_t lf = 0;
  std::size_t crlf = 0;
  for (std::size_t i = mMarkLength; i < n; ++i) {
    if (text[i] == '\r') {
      if (i + 1 < n && text[i + 1] == '\n') {
        ++crlf;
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
    mEolMode = eolMixedCr;
  }
  return true;
}

bool cOxTextEncoding::convertToUtf8(const char* text, std::size_t n) {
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
  mOutput.setLength(written);
  return true;
}

bool cOxTextEncoding::convertFromUtf8(const char* text, std::size_t n) {
  if (mEncoding != encodingUtf16BigEndian && mEncoding != encodingUtf16LittleEndian) return false;
  if (text == nullptr && n > 0) return false;
  // The mark, at most one unit per input byte, and a zero unit.
  const std::size_t room = 2 + 2 * n + 2;
  if (room > UINT32_MAX) return false;
  mOutput.resize(room);
  const bool bigEndian = mEncoding == encodingUtf16BigEndian;
  auto* out = reinterpret_cast<unsigned char*>(mOutput.data());
  const auto* mark = Utf8_16::k_Boms[bigEndian ? Utf8_16::eUtf16BigEndian : Utf8_16::eUtf16LittleEndian];
  out[0] = mark[0];
  out[1] = mark[1];
  const std::size_t length =
      2 + Utf8_16::convertUtf8ToUtf16(reinterpret_cast<const unsigned char*>(text), n, bigEndian, out + 2);
  out[length] = 0;
  out[length + 1] = 0;
  mOutput.setLength(length);
  return true;
}

}  // namespace ox3
