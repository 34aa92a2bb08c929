/*
 * Keeps a curve's values in one raw byte buffer, of which a used part is filled and the rest, up
 * to the capacity, is spare. Appending calls write behind the used part and, when space runs out,
 * ask for more through a growth step that refuses unless growing is permitted. Explicit sizing
 * calls do not ask for that permission, but the size limits bind them too. Multi-part records keep
 * each component in a run of its own, so adding to them shifts the later run before the new values
 * are written.
 */
#include "waveform/values/cCurvePlotData.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

#include "base/memory/cOxValueBlock.h"

namespace ox3 {

namespace {

// A value count must fit in 32 bits; records without a fixed size are
// limited to 2^48 bytes.
constexpr size_t maxValueCount = 0xFFFFFFFFull;
constexpr size_t maxUnsizedBytes = size_t(1) << 48;

// Arrays of values are value blocks: one made elsewhere (a table's column,
// say) can become a curve's array without a copy.
char* allocateBlock(size_t bytes) { return valueBlock::allocate(bytes); }
void releaseBlock(char* block, size_t bytes) { valueBlock::release(block, bytes); }
char* resizeBlock(char* old, size_t oldBytes, size_t bytes) { return valueBlock::resize(old, oldBytes, bytes); }

// A multiple of 0 stands for records without a fixed size and leaves the byte count as it is.
// Otherwise 1250 with a multiple of 8 gives 1256.
size_t roundUp(size_t bytes, unsigned multiple) {
  if (multiple == 0) return bytes;
  return (bytes + multiple - 1) / multiple * multiple;
}

}  // namespace

// The copy is allocated for the used bytes only, so spare capacity is not carried over and the
// next append has to grow.
cCurvePlotData::cCurvePlotData(const cCurvePlotData& other)
    : usedBytes(other.usedBytes),
      capacityBytes(other.usedBytes),
      elementSize(other.elementSize),
      recordCount(other.recordCount),
      mayGrow(other.mayGrow) {
  if (other.data != nullptr) {
    data = allocateBlock(other.usedBytes);
    if (other.usedBytes != 0) std::memcpy(data, other.data, other.usedBytes);
  } else {
    // Without a buffer both sizes must be 0, whatever the initialisers took over.
    usedBytes = capacityBytes = 0;
  }
}

cCurvePlotData& cCurvePlotData::operator=(const cCurvePlotData& other) {
  if (this == &other) return *this;
  // The copy is complete before the old buffer is given up, so an exception while copying leaves
  // this object unchanged.
  cCurvePlotData copy(other);
  *this = std::move(copy);
  return *this;
}

// The source is left empty and not growable, but keeps its element size.
cCurvePlotData::cCurvePlotData(cCurvePlotData&& other) noexcept
    : data(std::exchange(other.data, nullptr)),
      usedBytes(std::exchange(other.usedBytes, 0)),
      capacityBytes(std::exchange(other.capacityBytes, 0)),
      elementSize(other.elementSize),
      recordCount(std::exchange(other.recordCount, 0)),
      mayGrow(std::exchange(other.mayGrow, false)) {}

cCurvePlotData& cCurvePlotData::operator=(cCurvePlotData&& other) noexcept {
  if (this == &other) return *this;
  // The old block goes back with its own capacity, so this must come before capacityBytes is
  // overwritten.
  releaseBlock(data, capacityBytes);
  data = std::exchange(other.data, nullptr);
  usedBytes = std::exchange(other.usedBytes, 0);
  capacityBytes = std::exchange(other.capacityBytes, 0);
  elementSize = other.elementSize;
  recordCount = std::exchange(other.recordCount, 0);
  mayGrow = std::exchange(other.mayGrow, false);
  return *this;
}

cCurvePlotData::~cCurvePlotData() { releaseBlock(data, capacityBytes); }

// Takes over the block without copying the values. A byte count beyond the block's capacity is cut
// down to it; element size and the permission to grow stay as they were.
void cCurvePlotData::adoptValues(cOxValueBlock&& block, size_t bytes) {
  bytes = std::min(bytes, block.capacity());
  block.cutTo(bytes);
  releaseBlock(data, capacityBytes);
  // Read before release() gives the block away.
  capacityBytes = block.capacity();
  data = block.release();
  usedBytes = bytes;
  recordCount = 0;
}

void cCurvePlotData::freeStorage() {
  releaseBlock(data, capacityBytes);
  data = nullptr;
  usedBytes = capacityBytes = 0;
  recordCount = 0;
  mayGrow = false;
}

// Returns 0 when the needed bytes exceed the limit. Growth is by the step or a quarter of the
// present capacity, whichever is larger: with 8-byte elements, capacity 1000, step 80 and 1008
// needed, 1000 + 250 = 1250 is rounded up to 1256.
size_t cCurvePlotData::grownCapacity(size_t needed, size_t step) const {
  const size_t limit = elementSize == 0 ? maxUnsizedBytes : maxValueCount * elementSize;
  if (needed > limit) return 0;
  size_t capacity = capacityBytes + std::max(step, capacityBytes / 4);
  capacity = std::min(std::max(capacity, needed), limit);
  capacity = roundUp(capacity, elementSize);
  return capacity > limit ? roundUp(needed, elementSize) : capacity;
}

void cCurvePlotData::reallocate(size_t capacity) {
  data = resizeBlock(data, capacityBytes, capacity);
  capacityBytes = capacity;
}

bool cCurvePlotData::enlargeTo(size_t needed, size_t step) {
  if (needed <= capacityBytes) return true;
  const size_t capacity = grownCapacity(needed, step);
  if (capacity == 0) return false;
  reallocate(capacity);
  return true;
}

bool cCurvePlotData::growFor(size_t needed, size_t step) { return mayGrow && enlargeTo(needed, step); }

// Grows a buffer whose first part holds the sx-byte components and whose second part, starting at
// sx times the pair capacity, holds the sy-byte ones. It does not look for free space first, so
// each successful call reallocates.
bool cCurvePlotData::growSplit(size_t sx, size_t sy, size_t step) {
  if (!mayGrow) return false;
  const size_t pair = sx + sy;
  const size_t n = usedBytes / pair;
  const size_t capacity = grownCapacity(usedBytes + pair, step);
  if (capacity == 0) return false;
  // Worked out from the old capacity, which is overwritten below.
  const size_t oldY = sx * (capacityBytes / pair);
  data = resizeBlock(data, capacityBytes, capacity);
  capacityBytes = capacity;
  // The second part starts later in a larger buffer. With sx = sy = 8 and 16-byte elements, going
  // from 160 to 208 bytes moves it from offset 80 to 104; the ranges may overlap, hence memmove.
  if (n != 0) std::memmove(data + sx * (capacity / pair), data + oldY, n * sy);
  return true;
}

bool cCurvePlotData::resizeStorage(size_t bytes) {
  if (capacityBytes >= bytes) return true;
  const size_t limit = elementSize == 0 ? maxUnsizedBytes : maxValueCount * elementSize;
  if (bytes > limit) return false;
  reallocate(roundUp(bytes, elementSize));
  return true;
}

bool cCurvePlotData::setSize(unsigned n) {
  const size_t bytes = static_cast<size_t>(n) * elementSize;
  if (!resizeStorage(bytes)) return false;
  usedBytes = bytes;
  return true;
}

// The new element size stays set even when the sizing fails.
bool cCurvePlotData::setSize(unsigned n, unsigned size) {
  elementSize = size;
  return setSize(n);
}

// Drops the old contents and leaves the used size at 0: n is only reserved. Growing is switched
// off as well, by freeStorage.
bool cCurvePlotData::resize(unsigned n) {
  freeStorage();
  const size_t bytes = static_cast<size_t>(n) * elementSize;
  if (bytes == 0) return true;
  data = allocateBlock(bytes);
  capacityBytes = bytes;
  return true;
}

bool cCurvePlotData::pushBackValues(const std::vector<double>& values) {
  const size_t batch = values.size() * elementSize;
  if (usedBytes + batch > capacityBytes && !growFor(usedBytes + batch, batch)) return false;
  char* out = data + usedBytes;
  if (elementSize == sizeof(double)) {
    if (batch != 0) std::memcpy(out, values.data(), batch);
  } else {
    const size_t part = std::min<size_t>(elementSize, sizeof(double));
    for (size_t i = 0; i < values.size(); ++i) std::memcpy(out + i * elementSize, &values[i], part);
  }
  usedBytes += batch;
  return true;
}

// Does nothing on an empty store, and leaves the values unchanged without a report when the buffer
// is full and cannot grow.
void cCurvePlotData::repeatPreviousValue() {
  if (usedBytes == 0 || elementSize == 0 || usedBytes < elementSize) return;
  if (capacityBytes - usedBytes < elementSize &&
      !growFor(usedBytes + elementSize, size_t(1000) * elementSize)) {
    return;
  }
  std::memcpy(data + usedBytes, data + usedBytes - elementSize, elementSize);
  usedBytes += elementSize;
}

void cCurvePlotData::repeatPreviousValues(unsigned count) {
  for (unsigned i = 0; i < count; ++i) repeatPreviousValue();
}

// Removes the whole run of equal values at the end if they lie above the limit: 1, 5, 5 with limit
// 4 becomes 1. Values are read as doubles 8 bytes apart.
void cCurvePlotData::popLastValue(double limit) {
  unsigned n = size();
  if (n == 0) return;
  auto at = [this](unsigned index) {
    double v;
    std::memcpy(&v, data + static_cast<size_t>(index) * 8, 8);
    return v;
  };
  const double last = at(n - 1);
  // Written as a negation so that a NaN also returns here.
  if (!(last > limit)) return;
  do {
    usedBytes -= elementSize;
    --n;
  } while (n > 0 && at(n - 1) == last);
}

void cCurvePlotData::removePreviousValues(unsigned count) {
  const size_t bytes = static_cast<size_t>(count) * elementSize;
  // Asking for more than is stored empties the store instead of wrapping below zero.
  usedBytes = bytes >= usedBytes ? 0 : usedBytes - bytes;
}

// A section that reaches past the used bytes is ignored; one that ends exactly there only shortens
// the used size.
void cCurvePlotData::eraseStorageSection(size_t offset, size_t length) {
  const size_t end = offset + length;
  if (end == usedBytes) {
    usedBytes = offset;
  } else if (end < usedBytes) {
    std::memmove(data + offset, data + end, usedBytes - end);
    usedBytes -= length;
  }
}

void cCurvePlotData::resetValues() {
  if (usedBytes != 0) std::memset(data, 0, usedBytes);
}

// Input alternates x and y, while the store holds all x and then all y; an odd last value is left
// out.
bool cCurvePlotData::pushBackParameterizedValues(const std::vector<double>& values) {
  if (elementSize != 16 && elementSize != 17) return false;
  const size_t n = size();
  const size_t pairs = values.size() / 2;
  // An empty store has no buffer yet, and no pointer may be null even for
  // zero bytes.
  if (pairs == 0) return true;
  const size_t batch = pairs * elementSize;
  if (usedBytes + batch > capacityBytes && !growFor(usedBytes + batch, batch)) return false;
  // Must come before the loop, whose new x values land on the old y run. With n = 2 and one pair,
  // y moves from byte 16 to 24, the new x goes to 16 and the new y to 40.
  std::memmove(data + (n + pairs) * 8, data + n * 8, n * 8);
  for (size_t i = 0; i < pairs; ++i) {
    std::memcpy(data + (n + i) * 8, &values[2 * i], 8);
    std::memcpy(data + (2 * n + pairs + i) * 8, &values[2 * i + 1], 8);
  }
  usedBytes += batch;
  return true;
}

bool cCurvePlotData::pushBackParameterizedComplexValues(const std::vector<double>& values) {
  if (elementSize < 24 || elementSize > 26) return false;
  const size_t n = size();
  const size_t triples = values.size() / 3;
  if (triples == 0) return true;
  const size_t batch = triples * elementSize;
  if (usedBytes + batch > capacityBytes && !growFor(usedBytes + batch, batch)) return false;
  // Each record has an 8-byte x and a 16-byte pair. With n = 1 and one triple, the old pair moves
  // from byte 8 to 16, the new x goes to 8 and the new pair to 32.
  std::memmove(data + (n + triples) * 8, data + n * 8, n * 16);
  for (size_t i = 0; i < triples; ++i) {
    std::memcpy(data + (n + i) * 8, &values[3 * i], 8);
    std::memcpy(data + (n + triples) * 8 + (n + i) * 16, &values[3 * i + 1], 16);
  }
  usedBytes += batch;
  return true;
}

}  // namespace ox3
