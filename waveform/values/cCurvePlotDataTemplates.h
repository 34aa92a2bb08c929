/*
 * Appends, inserts, moves and looks up elements in the raw byte buffer of cCurvePlotData, copying
 * with memcpy so that no alignment is required. Pairs have two layouts: while they are appended,
 * the y values start where the x area ends at full capacity; balancing moves them down directly
 * behind the last x, and unbalancing moves them back. Appending and overwriting pairs need the
 * first layout. Sparse records hold an 8-byte position followed by the value, and their search
 * relies on ascending positions.
 */
#ifndef OX_WAVEFORM_VALUES_CCURVEPLOTDATATEMPLATES_H
#define OX_WAVEFORM_VALUES_CCURVEPLOTDATATEMPLATES_H

// Template members of cCurvePlotData; included by its header only.

#include <type_traits>

#include "base/cExceptions.h"

namespace ox3 {

template <class T>
void cCurvePlotData::pushBackValueVector(const std::vector<T>& values) {
  // The count goes in front of the values, so the vector's length can be read back from the
  // buffer.
  pushBackValue<unsigned int>(static_cast<unsigned int>(values.size()));
  for (const T& value : values) pushBackValue<T>(value);
}

template <class T>
void cCurvePlotData::insertValue(unsigned index, T value) {
  const size_t at = static_cast<size_t>(index) * elementSize;
  // The index must name an existing element; one past the end throws instead of appending.
  if (at >= usedBytes) throw cLoggedException("cCurvePlotData::insertValue");
  if (capacityBytes - usedBytes < sizeof(T) && !growFor(usedBytes + sizeof(T), 1024 * sizeof(T))) return;
  std::memmove(data + at + sizeof(T), data + at, usedBytes - at);
  std::memcpy(data + at, &value, sizeof(T));
  usedBytes += sizeof(T);
}

template <class X, class Y>
void cCurvePlotData::overwriteValuePair(unsigned index, const X& x, const Y& y) {
  if (elementSize == 0 || index >= size()) return;
  std::memcpy(data + static_cast<size_t>(index) * sizeof(X), &x, sizeof(X));
  // Capacity, not the current count, locates the y area: with 160 bytes and 16-byte pairs of
  // doubles it starts at byte 80.
  std::memcpy(data + sizeof(X) * (capacityBytes / elementSize) + static_cast<size_t>(index) * sizeof(Y), &y,
              sizeof(Y));
}

template <class X, class Y>
void cCurvePlotData::balanceParameterizedValues(const X& x, const Y& y) {
  if constexpr (std::is_same_v<Y, char>) {
    balanceParameterizedValueVector(x, y, 1);
  } else {
    constexpr size_t sx = sizeof(X), sy = sizeof(Y), pair = sx + sy;
    const size_t n = size();
    if (n == 0) return;
    // Two pairs of doubles in 160 bytes: the y values move from byte 80 to byte 16. The ranges can
    // overlap, hence memmove.
    std::memmove(data + n * sx, data + sx * (capacityBytes / pair), n * sy);
  }
}

template <class X, class Y>
void cCurvePlotData::unbalanceParameterizedValues(const X&, const Y&) {
  constexpr size_t sx = sizeof(X), sy = sizeof(Y), pair = sx + sy;
  const size_t n = size();
  // In a full buffer both layouts coincide, so nothing has to move.
  if (n == 0 || n == capacityBytes / pair) return;
  std::memmove(data + sx * (capacityBytes / pair), data + n * sx, n * sy);
}

template <class X>
bool cCurvePlotData::pushBackValueVectorPair(const X& x, const std::vector<char>& bytes) {
  static_assert(sizeof(X) == 8, "x values of byte-vector pairs are 8 bytes");
  const size_t length = bytes.size();
  const size_t record = 8 + length;
  // Each record must have the same length, since the count and the y slot are both computed from
  // it.
  if (usedBytes + record > capacityBytes && !growSplit(8, length, 1024 * record)) return false;
  const size_t n = usedBytes / record;
  std::memcpy(data + n * 8, &x, 8);
  // Computed after growing, because a new capacity shifts the start of the y area.
  if (length != 0) std::memcpy(data + 8 * (capacityBytes / record) + n * length, bytes.data(), length);
  usedBytes += record;
  return true;
}

template <class X>
void cCurvePlotData::balanceParameterizedValueVector(const X&, char, unsigned length) {
  const size_t n = size();
  if (n == 0) return;
  std::memmove(data + n * 8, data + 8 * (capacityBytes / (length + 8)), n * length);
}

template <class V>
bool cCurvePlotData::pushBackSparseValuePair(unsigned long long position, V value) {
  if (capacityBytes - usedBytes < elementSize && !growFor(usedBytes + elementSize, size_t(1024) * elementSize)) {
    return false;
  }
  std::memcpy(data + usedBytes, &position, 8);
  std::memcpy(data + usedBytes + 8, &value, sizeof(V));
  usedBytes += elementSize;
  return true;
}

template <class V>
bool cCurvePlotData::pushBackLastSparseValuePair(unsigned long long position, V value) {
  unsigned long long last = 4294967295ull;
  const unsigned n = size();
  if (n != 0) {
    V ignored{};
    getSparseValuePair(n - 1, last, ignored);
  }
  // Only the last record is compared, so an earlier duplicate is not noticed.
  if (position == last) return false;
  return pushBackSparseValuePair(position, value);
}

template <class X>
bool cCurvePlotData::pushBackSparseValueVectorPair(const X& x, const char* bytes, unsigned length) {
  static_assert(sizeof(X) == 8, "sparse positions are 8 bytes");
  if (capacityBytes - usedBytes < elementSize && !growFor(usedBytes + elementSize, size_t(1024) * (length + 8))) {
    return false;
  }
  std::memcpy(data + usedBytes, &x, 8);
  if (length != 0) std::memcpy(data + usedBytes + 8, bytes, length);
  usedBytes += elementSize;
  return true;
}

template <class V>
void cCurvePlotData::getSparseValuePair(unsigned index, unsigned long long& position, V& value) const {
  // Out of range leaves both outputs untouched.
  if (index >= size()) return;
  const char* record = data + static_cast<size_t>(index) * elementSize;
  std::memcpy(&position, record, 8);
  std::memcpy(&value, record + 8, sizeof(V));
}

// Walks from `hint` to the target and leaves the hint there for the next lookup. On a miss it
// outputs the nearest record below and returns false; if the target lies before the first or after
// the last record, nothing is output.
template <class Output>
bool cCurvePlotData::findSparseRecord(unsigned target, unsigned long long& hint, Output output) const {
  const unsigned long long n = size();
  if (n == 0) return false;
  const unsigned long long wanted = target;
  // With distinct ascending positions, record i has a position of at least i, so the target cannot
  // lie beyond this index.
  if (hint > wanted) hint = wanted;
  if (hint >= n) hint = n / 2;
  auto positionAt = [this](unsigned long long index) {
    unsigned long long position;
    std::memcpy(&position, data + index * elementSize, 8);
    return position;
  };
  unsigned long long position = positionAt(hint);
  if (position == wanted) {
    output(hint);
    return true;
  }
  if (wanted < position) {
    while (position > wanted) {
      if (hint == 0) return false;
      position = positionAt(--hint);
    }
    output(hint);
    return position == wanted;
  }
  while (position < wanted) {
    if (++hint == n) return false;
    position = positionAt(hint);
  }
  if (position == wanted) {
    output(hint);
    return true;
  }
  // Positions 2, 5, 9 with target 6: the walk stops at 9 and steps back to record 1.
  output(--hint);
  return false;
}

template <class V>
bool cCurvePlotData::findSparseValuePair(unsigned target, unsigned long long& hint, V& value) const {
  // `value` is also filled on a miss with a lower neighbour, so false does not mean it is
  // unchanged.
  return findSparseRecord(target, hint, [this, &value](unsigned long long index) {
    std::memcpy(&value, data + index * elementSize + 8, sizeof(V));
  });
}

}  // namespace ox3

#endif  // OX_WAVEFORM_VALUES_CCURVEPLOTDATATEMPLATES_H
