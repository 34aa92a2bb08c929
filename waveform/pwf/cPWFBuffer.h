#ifndef OX_WAVEFORM_PWF_CPWFBUFFER_H
#define OX_WAVEFORM_PWF_CPWFBUFFER_H

#include <cstdint>

namespace pwf_1 {

// A growable byte buffer with a read position. The used size never exceeds
// the allocation, every allocated byte beyond the used size is zero after a
// growth, and the allocation only grows (until freeBuffer). Buffered bytes
// never travel into a copy: a copy starts empty and assignment leaves the
// target as it was. One thread at a time.
class cPWFBuffer {
 public:
  cPWFBuffer() = default;
  cPWFBuffer(const cPWFBuffer&) {}
  cPWFBuffer& operator=(const cPWFBuffer&) { return *this; }
  ~cPWFBuffer() { freeBuffer(); }

  void put(const char* bytes, uint64_t n);
  // False, nothing copied, when fewer than n bytes remain to be read.
  bool get(char* out, uint64_t n);
  // Only inside the allocation (offset + n strictly below it); the used
  // size never changes.
  void putAtPosition(uint64_t offset, const char* bytes, unsigned n);
  // Opens (delta > 0, zeroed) or closes (delta < 0) room at offset.
  void insertEmptySpace(uint64_t offset, int64_t delta);
  // Drops the first n bytes.
  void shiftBuffer(uint64_t n);
  // Whole copies of the pattern over the used bytes.
  void initializeBuffer(const char* pattern, unsigned n);
  // To a multiple of 128 strictly above n, at least 128 more than before.
  void resizeBuffer(uint64_t n);
  void enlargeBuffer(uint64_t n) { resizeBuffer(getBufferSize() + n); }
  void setBufferSize(uint64_t n);
  void freeBuffer();
  void clear();
  uint64_t getBufferPosition() const { return static_cast<uint64_t>(mBufferPosition - mBufferStart); }
  uint64_t getBufferSize() const { return static_cast<uint64_t>(mBufferEnd - mBufferStart); }
  uint64_t getAllocatedSize() const { return mAllocatedSize; }
  // No bounds check: the caller keeps the position within the used bytes.
  void advanceBuffer(uint64_t n) { mBufferPosition += n; }
  // Bytes left between the read position and the end of the used bytes.
  uint64_t getRemainingSize() const { return static_cast<uint64_t>(mBufferEnd - mBufferPosition); }
  const char* data() const { return mBufferStart; }
  char* data() { return mBufferStart; }
  void printBuffer() const;

 private:
  char* mBufferStart = nullptr;
  char* mBufferEnd = nullptr;
  char* mBufferPosition = nullptr;
  uint64_t mAllocatedSize = 0;
};

}  // namespace pwf_1

#endif  // OX_WAVEFORM_PWF_CPWFBUFFER_H
