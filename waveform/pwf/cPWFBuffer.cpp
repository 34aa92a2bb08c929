/*
 * Manages one heap allocation through three pointers: its start, the end of the used bytes and the
 * read position. Writing moves the end, reading moves the position, and growth goes through
 * resizeBuffer, which replaces the storage, so pointers from data() do not survive it.
 */
#include "waveform/pwf/cPWFBuffer.h"

#include <cstring>
#include <iostream>
#include <memory>

namespace pwf_1 {

// Sizes 100 and 128 give 128 and 256 on an empty buffer. The new storage is allocated before
// anything changes, so a failed allocation leaves the buffer intact; end and position are then
// rebuilt from their offsets.
void cPWFBuffer::resizeBuffer(uint64_t n) {
  if (n <= mAllocatedSize) return;
  const uint64_t size = std::max<uint64_t>(128 * (n / 128 + 1), mAllocatedSize + 128);
  std::unique_ptr<char[]> storage(new char[size]);
  const uint64_t used = getBufferSize();
  const uint64_t position = getBufferPosition();
  if (used > 0) std::memcpy(storage.get(), mBufferStart, used);
  std::memset(storage.get() + used, 0, size - used);
  delete[] mBufferStart;
  mBufferStart = storage.release();
  mBufferEnd = mBufferStart + used;
  mBufferPosition = mBufferStart + position;
  mAllocatedSize = size;
}

// With 120 of 128 bytes used, 8 more ask for 129 and get 256. The bytes must not lie in this
// buffer, since growth frees the old storage.
void cPWFBuffer::put(const char* bytes, uint64_t n) {
  if (n == 0) return;
  // Filling the allocation to its last byte grows it already, so that a
  // zero byte always follows the used ones.
  if (getBufferSize() + n >= mAllocatedSize) resizeBuffer(std::max(getBufferSize() + n, mAllocatedSize + 1));
  std::memcpy(mBufferEnd, bytes, n);
  mBufferEnd += n;
}

bool cPWFBuffer::get(char* out, uint64_t n) {
  if (n > getRemainingSize()) return false;
  if (n > 0) std::memcpy(out, mBufferPosition, n);
  mBufferPosition += n;
  return true;
}

// A range that does not fit is ignored without a report.
void cPWFBuffer::putAtPosition(uint64_t offset, const char* bytes, unsigned n) {
  if (offset + n < mAllocatedSize) std::memcpy(mBufferStart + offset, bytes, n);
}

// With 10 bytes used, offset 4 and delta 3 move bytes 4 to 9 up to 7 to 12 and zero 4 to 6. Offset
// must not exceed the used size when opening room. The read position stays put.
void cPWFBuffer::insertEmptySpace(uint64_t offset, int64_t delta) {
  const uint64_t used = getBufferSize();
  if (delta > 0) {
    const auto grow = static_cast<uint64_t>(delta);
    resizeBuffer(used + grow);
    std::memmove(mBufferStart + offset + grow, mBufferStart + offset, used - offset);
    std::memset(mBufferStart + offset, 0, grow);
    mBufferEnd += grow;
  } else if (delta < 0) {
    const auto shrink = static_cast<uint64_t>(-delta);
    if (offset < used && offset + shrink <= used)
      std::memmove(mBufferStart + offset, mBufferStart + offset + shrink, used - offset - shrink);
    mBufferEnd -= std::min(shrink, used);
  }
}

// The read position follows its byte: with 4 bytes dropped, position 6 becomes 2 and position 3
// becomes 0.
void cPWFBuffer::shiftBuffer(uint64_t n) {
  const uint64_t used = getBufferSize();
  if (n >= used) {
    clear();
    return;
  }
  std::memmove(mBufferStart, mBufferStart + n, used - n);
  mBufferEnd -= n;
  const uint64_t position = getBufferPosition();
  mBufferPosition = position > n ? mBufferPosition - n : mBufferStart;
}

void cPWFBuffer::initializeBuffer(const char* pattern, unsigned n) {
  if (mBufferStart == nullptr || n == 0) return;
  for (char* p = mBufferStart; p + n <= mBufferEnd; p += n) std::memcpy(p, pattern, n);
}

void cPWFBuffer::setBufferSize(uint64_t n) {
  resizeBuffer(n);
  const uint64_t position = getBufferPosition();
  mBufferEnd = mBufferStart + n;
  mBufferPosition = mBufferStart + position;
}

// Null pointers make a second call harmless and let the buffer be filled again.
void cPWFBuffer::freeBuffer() {
  delete[] mBufferStart;
  mBufferStart = mBufferEnd = mBufferPosition = nullptr;
  mAllocatedSize = 0;
}

void cPWFBuffer::clear() {
  mBufferEnd = mBufferStart;
  mBufferPosition = mBufferStart;
}

void cPWFBuffer::printBuffer() const {
  std::cout << "allocated size == " << mAllocatedSize << "\n";
  std::cout << "size == " << getBufferSize() << "\n";
  std::cout << "position == " << getBufferPosition() << "\n";
  std::cout << std::hex;
  for (uint64_t i = 0; i < getBufferSize(); ++i) {
    // Through unsigned char first, so that byte 0xff prints as ff without sign extension.
    std::cout << static_cast<unsigned>(static_cast<unsigned char>(mBufferStart[i])) << " ";
    if (i % 16 == 15) std::cout << "\n";
  }
  std::cout << std::dec << "\n";
}

}  // namespace pwf_1
