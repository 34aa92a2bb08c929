/*
 * Reads blocks of stored values through a handle into caller memory, converting number types where
 * asked. getBlockOfData and getBlockOfUi32StringData read on from where the handle stands, so the
 * caller seeks first. The other two methods seek by themselves to blockStarts, and take blockEnds
 * as the number of values in each block. A short read shows up as a lowered count (count,
 * stringsSoFar or dbSize), so callers must look at that count again after the call.
 */
#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "base/parsers/oxComplex.h"
#include "waveform/access/cCurveDbSupport.h"
#include "waveform/access/fileHandleReads.h"
#include "waveform/model/cCurvePlotVariable.h"

namespace ox3 {

namespace {

// Floating point to integer saturates, because a plain cast of an out-of-range value is undefined.
// To uint8_t, 300.7 gives 255, -3.5 gives 0 and 12.9 gives 12. Other pairs take the plain cast, so
// an integer 300 becomes 44 in a uint8_t.
template <class T, class S>
T convertValue(S value) {
  if constexpr (std::is_floating_point_v<S> && std::is_integral_v<T>) {
    // NaN compares false with both limits and would reach the cast, so it leaves here as 0.
    if (std::isnan(value)) return 0;
    // Both limits are exactly representable as powers of two (or 0).
    constexpr auto low = static_cast<S>(std::numeric_limits<T>::min());
    constexpr auto high = static_cast<S>(std::numeric_limits<T>::max());
    if (value <= low) return std::numeric_limits<T>::min();
    if (value >= high) return std::numeric_limits<T>::max();
    return static_cast<T>(value);
  } else {
    return static_cast<T>(value);
  }
}

// Works through a fixed stack buffer: 1000 values take one read of 512 and one of 488. Returns how
// many values were written to out.
template <class P, class T, class S>
unsigned convertBlock(P& handle, T* out, unsigned count) {
  constexpr unsigned kChunk = 512;
  S chunk[kChunk];
  unsigned done = 0;
  while (done < count) {
    const unsigned want = std::min(kChunk, count - done);
    // The division drops a value whose bytes were cut off in the middle.
    const uint64_t got = fileHandle::read(handle, chunk, uint64_t{want} * sizeof(S)) / sizeof(S);
    for (uint64_t i = 0; i < got; ++i) out[done + i] = convertValue<T>(chunk[i]);
    done += static_cast<unsigned>(got);
    if (got < want) break;
  }
  return done;
}

}  // namespace

// On entry count is the number wanted, on return the number converted. A short read still answers
// true; false means an unknown sourceKind, and then count and out are untouched.
template <class P, class T>
bool cCurveDbSupport::getBlockOfData(P& handle, T* out, unsigned& count, int sourceKind) {
  unsigned done = 0;
  switch (sourceKind) {
    case curvePlotProperties::int_8: done = convertBlock<P, T, int8_t>(handle, out, count); break;
    case curvePlotProperties::uint_8: done = convertBlock<P, T, uint8_t>(handle, out, count); break;
    case curvePlotProperties::int_16: done = convertBlock<P, T, int16_t>(handle, out, count); break;
    case curvePlotProperties::uint_16: done = convertBlock<P, T, uint16_t>(handle, out, count); break;
    case curvePlotProperties::int_32: done = convertBlock<P, T, int32_t>(handle, out, count); break;
    case curvePlotProperties::uint_32: done = convertBlock<P, T, uint32_t>(handle, out, count); break;
    case curvePlotProperties::int_64: done = convertBlock<P, T, int64_t>(handle, out, count); break;
    case curvePlotProperties::uint_64: done = convertBlock<P, T, uint64_t>(handle, out, count); break;
    case curvePlotProperties::data_float: done = convertBlock<P, T, float>(handle, out, count); break;
    case curvePlotProperties::data_double: done = convertBlock<P, T, double>(handle, out, count); break;
    default: return false;
  }
  count = done;
  return true;
}

// Appends one block of strings to the curve, whose data is a table of 32-bit end offsets followed
// by the characters. On false after a short or malformed block, the whole strings found so far are
// still kept and counted.
template <class P>
bool cCurveDbSupport::getBlockOfUi32StringData(P& handle, cCurvePlotVariable& curve, unsigned strings,
                                               unsigned bytes, unsigned& stringsSoFar, unsigned& bytesSoFar,
                                               bool bigEndianOffsets) {
  const uint64_t table = uint64_t{strings} * 4;
  const uint64_t characters = bytes >= table ? bytes - table : 0;
  const uint64_t tableBefore = uint64_t{stringsSoFar} * 4;
  uint32_t textBefore = 0;
  // The last end offset is also the number of characters held so far, which is where the new text
  // has to start.
  if (stringsSoFar != 0 && curve.data != nullptr) std::memcpy(&textBefore, curve.data + tableBefore - 4, 4);
  const uint64_t total = uint64_t{stringsSoFar} * 4 + uint64_t{strings} * 4 + textBefore + characters;
  // The size test runs first, so stringsSoFar + strings cannot wrap once it is evaluated. With 2
  // strings of 5 characters held and a block of 3 strings in 19 bytes, characters is 7 and total
  // is 8 + 12 + 5 + 7 = 32.
  if (bytes < table || total > std::numeric_limits<uint32_t>::max() ||
      !curve.reserveForUint32StringValues(stringsSoFar + strings, static_cast<size_t>(total))) {
    return false;
  }
  // From here the layout is taken as old offsets, new offsets, old characters, new characters. In
  // the example the new offsets go to byte 8 and the new text to byte 25.
  char* offsets = curve.data + tableBefore;
  const uint64_t gotTable = fileHandle::read(handle, offsets, table);
  char* text = curve.data + tableBefore + table + textBefore;
  const uint64_t gotText = fileHandle::read(handle, text, characters);
  // Whole strings: offsets read, rising, and ending inside the characters read.
  unsigned whole = 0;
  uint32_t previous = 0;
  for (; whole < gotTable / 4; ++whole) {
    uint32_t end;
    std::memcpy(&end, offsets + uint64_t{whole} * 4, 4);
    if (bigEndianOffsets) end = __builtin_bswap32(end);
    // Equal ends are allowed and give an empty string.
    if (end < previous || end > gotText) break;
    previous = end;
    // Ends in the block count from its own text, so they are shifted behind the characters already
    // held: 1, 4, 7 become 6, 9, 12.
    end += textBefore;
    std::memcpy(offsets + uint64_t{whole} * 4, &end, 4);
  }
  const bool complete = whole == strings && gotText == characters;
  // Text that is short behind a full table needs no move, since the table keeps its length.
  if (!complete && whole != strings) {
    // The kept characters move down behind the shorter table.
    std::memmove(offsets + uint64_t{whole} * 4, offsets + table, textBefore + previous);
  }
  stringsSoFar += whole;
  curve.recordCount = stringsSoFar;
  // Counts up to the last kept string's end, so characters read behind it are left out.
  curve.usedBytes = static_cast<size_t>(uint64_t{stringsSoFar} * 4 + textBefore + previous);
  bytesSoFar = static_cast<unsigned>(curve.usedBytes);
  return complete;
}

// Copies values as they are stored, without conversion. dbSize limits the total on entry and holds
// the number read on return: with dbSize 10 and blocks of 4 and 8, the second read asks for 6. The
// result is rc_ok even after a short read.
template <class P, class T>
returnCode cCurveDbSupport::getBlockOfDataAny(P& handle, T* out) {
  unsigned long long done = 0;
  for (size_t b = 0; b < blockStarts.size() && done < dbSize; ++b) {
    const unsigned long long count = std::min<unsigned long long>(blockEnds[b], dbSize - done);
    fileHandle::seek(handle, blockStarts[b]);
    const uint64_t got = fileHandle::read(handle, out + done, count * sizeof(T)) / sizeof(T);
    done += got;
    if (got < count) break;
  }
  dbSize = done;
  return rc_ok;
}

// Each block is read as a run of x values followed directly by a run of y values.
template <class P>
returnCode cCurveDbSupport::getBlockOfDataDoubleParameterized(P& handle, double* x, double* y) {
  unsigned long long done = 0;
  for (size_t b = 0; b < blockStarts.size() && done < dbSize; ++b) {
    const unsigned long long count = std::min<unsigned long long>(blockEnds[b], dbSize - done);
    fileHandle::seek(handle, blockStarts[b]);
    const uint64_t gotX = fileHandle::read(handle, x + done, count * 8) / 8;
    // A value counts only with both halves, so a short x run skips the y read and adds nothing.
    const uint64_t gotY = gotX < count ? 0 : fileHandle::read(handle, y + done, count * 8) / 8;
    done += gotY;
    if (gotY < count) break;
  }
  dbSize = done;
  return rc_ok;
}

// The templates are defined in this source file, so each type used elsewhere needs an instance
// here to link.
#define OX_BLOCK_INSTANCES(P)                                                                                     \
  template bool cCurveDbSupport::getBlockOfData<P, uint8_t>(P&, uint8_t*, unsigned&, int);                     \
  template bool cCurveDbSupport::getBlockOfData<P, int8_t>(P&, int8_t*, unsigned&, int);                       \
  template bool cCurveDbSupport::getBlockOfData<P, uint16_t>(P&, uint16_t*, unsigned&, int);                   \
  template bool cCurveDbSupport::getBlockOfData<P, int16_t>(P&, int16_t*, unsigned&, int);                     \
  template bool cCurveDbSupport::getBlockOfData<P, uint32_t>(P&, uint32_t*, unsigned&, int);                   \
  template bool cCurveDbSupport::getBlockOfData<P, int32_t>(P&, int32_t*, unsigned&, int);                     \
  template bool cCurveDbSupport::getBlockOfData<P, int64_t>(P&, int64_t*, unsigned&, int);                     \
  template bool cCurveDbSupport::getBlockOfData<P, uint64_t>(P&, uint64_t*, unsigned&, int);                   \
  template bool cCurveDbSupport::getBlockOfData<P, float>(P&, float*, unsigned&, int);                         \
  template bool cCurveDbSupport::getBlockOfData<P, double>(P&, double*, unsigned&, int);                       \
  template bool cCurveDbSupport::getBlockOfUi32StringData<P>(P&, cCurvePlotVariable&, unsigned, unsigned,      \
                                                             unsigned&, unsigned&, bool);                      \
  template returnCode cCurveDbSupport::getBlockOfDataAny<P, double>(P&, double*);                              \
  template returnCode cCurveDbSupport::getBlockOfDataAny<P, float>(P&, float*);                                \
  template returnCode cCurveDbSupport::getBlockOfDataAny<P, float_complex>(P&, float_complex*);                \
  template returnCode cCurveDbSupport::getBlockOfDataAny<P, double_complex>(P&, double_complex*);              \
  template returnCode cCurveDbSupport::getBlockOfDataDoubleParameterized<P>(P&, double*, double*);

OX_BLOCK_INSTANCES(cBitWiseParser<cOxBinFile>)
OX_BLOCK_INSTANCES(cBitWiseParser<cOxMemoryFile>)

#undef OX_BLOCK_INSTANCES

}  // namespace ox3
