#ifndef OX_BASE_COXTMPBUFFER_H
#define OX_BASE_COXTMPBUFFER_H

#include <cstddef>
#include <memory>

namespace ox3 {

// Reusable scratch area that only grows; one area serves every record of its
// owner. A request within the current size costs nothing; a larger one
// replaces the area and drops its contents. Requests of 4 GiB or more throw
// std::length_error.
//
// Copying never copies bytes: a copy (and every copy of a derived class)
// starts empty, and assignment releases the assigned object's area.
class cOxTmpBuffer {
 public:
  cOxTmpBuffer() = default;
  cOxTmpBuffer(const cOxTmpBuffer&) {}
  cOxTmpBuffer& operator=(const cOxTmpBuffer&);
  ~cOxTmpBuffer();

  // An area of at least n bytes (n = 0 counts as 1); contents undefined.
  char* getTmpBuffer(std::size_t n);
  unsigned char* getTmpBufferUnsigned(std::size_t n);
  // Room as getTmpBuffer(n), then the n bytes of src copied in.
  char* copyToBuffer(const char* src, std::size_t n);

  // The area, null while nothing was asked for, and its allocated size.
  char* getData() { return mBuffer.get(); }
  const char* getData() const { return mBuffer.get(); }
  unsigned getSize() const { return mSize; }

 private:
  std::unique_ptr<char[]> mBuffer;
  unsigned mSize = 0;
};

}  // namespace ox3

#endif  // OX_BASE_COXTMPBUFFER_H
