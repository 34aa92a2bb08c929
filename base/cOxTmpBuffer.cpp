/*
 * Hands out one scratch area that is replaced when a request exceeds its size; every request goes
 * through getTmpBuffer, so a pointer from an earlier call is dead once a later one grows the area.
 */
#include "base/cOxTmpBuffer.h"

#include <cstdint>
#include <cstring>
#include <stdexcept>

namespace ox3 {

cOxTmpBuffer& cOxTmpBuffer::operator=(const cOxTmpBuffer&) {
  mBuffer.reset();
  mSize = 0;
  return *this;
}

cOxTmpBuffer::~cOxTmpBuffer() = default;

char* cOxTmpBuffer::getTmpBuffer(std::size_t n) {
  if (n == 0) n = 1;
  if (n <= mSize) return mBuffer.get();
  if (n > UINT32_MAX) throw std::length_error("cOxTmpBuffer: 4 GiB or more requested");
  // The old contents are not kept; free before allocating.
  mBuffer.reset();
  // Zeroed before allocating, so that if the allocation throws, the object is consistently empty.
  mSize = 0;
  mBuffer = std::make_unique_for_overwrite<char[]>(n);
  mSize = static_cast<unsigned>(n);
  return mBuffer.get();
}

unsigned char* cOxTmpBuffer::getTmpBufferUnsigned(std::size_t n) {
  return reinterpret_cast<unsigned char*>(getTmpBuffer(n));
}

char* cOxTmpBuffer::copyToBuffer(const char* src, std::size_t n) {
  char* area = getTmpBuffer(n);
  if (src != nullptr && n > 0) std::memcpy(area, src, n);
  return area;
}

}  // namespace ox3
