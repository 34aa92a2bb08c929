#include "base/settings/cDataBaseBuffer.h"

#include <cstring>
#include <iostream>
#include <limits>
#include <memory>
#include <stdexcept>

#include "base/cExceptions.h"

namespace ox3 {

namespace {
constexpr unsigned long long kGrowthStep = 128;
// Storage sizes are 32-bit: 4 GiB and more are refused, never truncated.
constexpr unsigned long long kMaxStorage = std::numeric_limits<unsigned int>::max();
constexpr char kFiller[8] = {0, 0, 0, 0, 0, 0, 0, 0};

unsigned long long checkedSum(unsigned long long a, unsigned long long b) {
  if (b > std::numeric_limits<unsigned long long>::max() - a)
    throw std::length_error("cDataBaseBuffer: size of 4 GiB or more refused");
  return a + b;
}
}  // namespace

cDataBaseBuffer& cDataBaseBuffer::operator=(const cDataBaseBuffer& other) {
  if (this != &other) freeBuffer();
  return *this;
}

cDataBaseBuffer::~cDataBaseBuffer() { freeBuffer(); }

void cDataBaseBuffer::throwReadExceeded() {
  throw cSqliteDataBaseException("cDataBaseBuffer: read buffer exceeded");
}

void cDataBaseBuffer::requireUnread(unsigned long long n) const {
  if (n > unreadSize()) throwReadExceeded();
}

void cDataBaseBuffer::put(const char* src, unsigned long long len) {
  if (len == 0) return;
  resizeBuffer(checkedSum(size(), len));
  std::memcpy(writeEnd, src, len);
  writeEnd += len;
}

void cDataBaseBuffer::get(char* dst, unsigned long long len) {
  requireUnread(len);
  if (len == 0) return;
  std::memcpy(dst, readPosition, len);
  readPosition += len;
}

void cDataBaseBuffer::putAtPos(unsigned long long pos, const char* src, unsigned long long len) {
  if (len == 0) return;
  resizeBuffer(checkedSum(pos, len));
  std::memcpy(bufferStart + pos, src, len);
}

void cDataBaseBuffer::getAtPos(unsigned long long pos, char* dst, unsigned long long len) const {
  const unsigned long long n = size();
  if (pos >= n) return;
  if (len > n - pos) len = n - pos;
  std::memcpy(dst, bufferStart + pos, len);
}

void cDataBaseBuffer::skip(unsigned long long n) {
  if (n > unreadSize()) n = unreadSize();
  readPosition += n;
}

void cDataBaseBuffer::resizeBuffer(unsigned long long n) {
  if (n <= allocatedSize) return;
  unsigned long long newSize = (n / kGrowthStep + 1) * kGrowthStep;
  if (newSize < allocatedSize + kGrowthStep) newSize = allocatedSize + kGrowthStep;
  if (n > kMaxStorage || newSize > kMaxStorage)
    throw std::length_error("cDataBaseBuffer: size of 4 GiB or more refused");

  const unsigned long long used = size();
  const unsigned long long readAt = readOffset();
  auto storage = std::make_unique<char[]>(newSize);  // zero-filled
  if (used != 0) std::memcpy(storage.get(), bufferStart, used);
  delete[] bufferStart;
  bufferStart = storage.release();
  writeEnd = bufferStart + used;
  readPosition = bufferStart + readAt;
  allocatedSize = newSize;
}

void cDataBaseBuffer::enlargeBuffer(unsigned long long n) { resizeBuffer(checkedSum(size(), n)); }

void cDataBaseBuffer::shiftBuffer(unsigned long long n) {
  const unsigned long long used = size();
  if (n >= used) {
    emptyBuffer();
    return;
  }
  const unsigned long long readAt = readOffset();
  std::memmove(bufferStart, bufferStart + n, used - n);
  writeEnd -= n;
  readPosition = readAt > n ? bufferStart + (readAt - n) : bufferStart;
}

unsigned long long cDataBaseBuffer::pad(unsigned long long n) {
  if (n == 0) return 0;
  const unsigned long long r = size() % n;
  if (r == 0) return 0;
  const unsigned long long fill = n - r;
  resizeBuffer(checkedSum(size(), fill));
  for (unsigned long long i = 0; i < fill; ++i) *writeEnd++ = kFiller[i % sizeof kFiller];
  return r;
}

unsigned long long cDataBaseBuffer::computeCheckSum() const { return computeCheckSum(0); }

unsigned long long cDataBaseBuffer::computeCheckSum(unsigned long long from) const {
  unsigned long long sum = 0;
  for (const char* p = bufferStart + (from < size() ? from : size()); p < writeEnd; ++p)
    sum += static_cast<unsigned long long>(static_cast<long long>(static_cast<signed char>(*p)));
  return sum;
}

std::string cDataBaseBuffer::getBufferAsString() const {
  return bufferStart ? std::string(bufferStart, writeEnd) : std::string();
}

std::string cDataBaseBuffer::getCurrentBufferAsString() const {
  return bufferStart ? std::string(readPosition, writeEnd) : std::string();
}

void cDataBaseBuffer::setBufferString(const std::string& s) {
  emptyBuffer();
  put(s.data(), s.size());
}

void cDataBaseBuffer::freeBuffer() {
  delete[] bufferStart;
  bufferStart = writeEnd = readPosition = nullptr;
  allocatedSize = 0;
}

std::ostream& cDataBaseBuffer::piof(std::ostream& os) const {
  os << "allocated size == " << allocatedSize << '\n';
  os << "size == " << size() << '\n';
  os << "position == " << readOffset() << '\n';
  return os;
}

std::ostream& cDataBaseBuffer::pi() const { return piof(std::cout); }

std::ostream& cDataBaseBuffer::ppof(std::ostream& os) const {
  piof(os);
  os << std::hex;
  unsigned long long i = 0;
  for (const char* p = bufferStart; p < writeEnd; ++p) {
    os << static_cast<unsigned>(static_cast<unsigned char>(*p)) << ' ';
    if (++i % 16 == 0) os << '\n';
  }
  os << std::dec << '\n';
  return os;
}

std::ostream& cDataBaseBuffer::pp() const { return ppof(std::cout); }

}  // namespace ox3
