#ifndef OX_BASE_CDATABASEBUFFER_H
#define OX_BASE_CDATABASEBUFFER_H

#include <iosfwd>
#include <string>

namespace ox3 {

// Growable byte buffer with a write end and a read position. Bytes are kept
// as given (machine byte order). The fields are public because the SQLite
// layer and the socket fill the storage directly after resizeBuffer and then
// move the write end themselves.
//
// Invariants: bufferStart <= readPosition <= writeEnd <= bufferStart +
// allocatedSize; after growth the storage past writeEnd is zero. The storage
// stays below 4 GiB: a growth that would reach it throws std::length_error.
class cDataBaseBuffer {
 public:
  char* bufferStart = nullptr;
  char* writeEnd = nullptr;
  char* readPosition = nullptr;
  unsigned long long allocatedSize = 0;

  cDataBaseBuffer() = default;
  // Contents are never shared: a copy starts empty.
  cDataBaseBuffer(const cDataBaseBuffer&) {}
  // Releases this buffer's storage; nothing is copied.
  cDataBaseBuffer& operator=(const cDataBaseBuffer& other);
  ~cDataBaseBuffer();

  void put(const char* src, unsigned long long len);
  // Throws cSqliteDataBaseException "cDataBaseBuffer: read buffer exceeded"
  // when fewer than len bytes are unread; then nothing moves.
  void get(char* dst, unsigned long long len);
  // Overwrites at offset pos; write end and read position stay.
  void putAtPos(unsigned long long pos, const char* src, unsigned long long len);
  // Copies only bytes that lie within the contents; the read position stays.
  void getAtPos(unsigned long long pos, char* dst, unsigned long long len) const;
  void skip(unsigned long long n);

  void resizeBuffer(unsigned long long n);
  void enlargeBuffer(unsigned long long n);
  void shiftBuffer(unsigned long long n);
  // Appends filler until the size is a multiple of n; returns size % n before.
  unsigned long long pad(unsigned long long n);

  unsigned long long computeCheckSum() const;
  unsigned long long computeCheckSum(unsigned long long from) const;

  std::string getBufferAsString() const;
  std::string getCurrentBufferAsString() const;
  void setBufferString(const std::string& s);
  void freeBuffer();

  unsigned long long size() const { return static_cast<unsigned long long>(writeEnd - bufferStart); }
  unsigned long long unreadSize() const {
    return static_cast<unsigned long long>(writeEnd - readPosition);
  }
  unsigned long long readOffset() const {
    return static_cast<unsigned long long>(readPosition - bufferStart);
  }
  // Write end and read position back to the start; the storage stays.
  void emptyBuffer() {
    writeEnd = bufferStart;
    readPosition = bufferStart;
  }

  std::ostream& piof(std::ostream& os) const;
  std::ostream& pi() const;
  std::ostream& ppof(std::ostream& os) const;
  std::ostream& pp() const;

 protected:
  // Throws the read-exceeded exception unless n bytes are still unread.
  void requireUnread(unsigned long long n) const;
  [[noreturn]] static void throwReadExceeded();
};

}  // namespace ox3

#endif
