#ifndef OX_WAVEFORM_TABLES_TABLETEXTWINDOWS_H
#define OX_WAVEFORM_TABLES_TABLETEXTWINDOWS_H

// Where the bytes of a window of text that end cells or rows lie, as the
// bits of one word: a large table's reads look for them a window at a
// time rather than byte by byte.

#include <cstddef>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "waveform/tables/tableTextChars.h"

namespace ox3::tableText {

constexpr ptrdiff_t kWindowBytes = 64;

// Bit k set when bytes[k] is a line end or `other`; kWindowBytes bytes
// are read.
inline uint64_t lineEndsOrIn(const char* bytes, char other) {
#if defined(__SSE2__)
  constexpr int kVector = 16;
  const __m128i newline = _mm_set1_epi8('\n');
  const __m128i carriageReturn = _mm_set1_epi8('\r');
  const __m128i wanted = _mm_set1_epi8(other);
  uint64_t mask = 0;
  for (int at = 0; at < kWindowBytes; at += kVector) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + at));
    const __m128i hits =
        _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, newline), _mm_cmpeq_epi8(v, carriageReturn)),
                     _mm_cmpeq_epi8(v, wanted));
    mask |= static_cast<uint64_t>(static_cast<uint32_t>(_mm_movemask_epi8(hits))) << at;
  }
  return mask;
#else
  uint64_t mask = 0;
  for (int at = 0; at < kWindowBytes; ++at)
    if (isLineEnd(bytes[at]) || bytes[at] == other) mask |= uint64_t{1} << at;
  return mask;
#endif
}

}  // namespace ox3::tableText

#endif
