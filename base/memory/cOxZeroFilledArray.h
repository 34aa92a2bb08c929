#ifndef OX_BASE_MEMORY_COXZEROFILLEDARRAY_H
#define OX_BASE_MEMORY_COXZEROFILLEDARRAY_H

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <new>
#include <type_traits>
#include <utility>

namespace ox3 {

// Pages of anonymous memory that read as zero until written, for arrays
// that are mostly zero or filled front to back.
namespace zeroFilledPages {

// Null for 0 bytes; throws std::bad_alloc.
void* allocate(size_t bytes);
void release(void* block, size_t bytes);
// The first oldBytes are kept, the rest reads as zero; throws std::bad_alloc.
void* resize(void* block, size_t oldBytes, size_t bytes);
// [begin, end) reads as zero afterwards; whole pages go back to the system.
void zero(void* begin, void* end);

}  // namespace zeroFilledPages

// A growable array of a trivial type whose elements read as all-zero
// bytes until written: growing and appending zeros write nothing, so pages
// that only ever hold zeros are never made resident. Grows by moving its
// pages (mremap), never by copying. A copy holds the elements in use.
template <class T>
class cOxZeroFilledArray {
  static_assert(std::is_trivially_copyable_v<T>, "elements are moved as bytes");

 public:
  cOxZeroFilledArray() = default;
  cOxZeroFilledArray(const cOxZeroFilledArray& other) {
    reserve(other.mSize);
    if (other.mSize != 0) std::memcpy(mData, other.mData, other.mSize * sizeof(T));
    mSize = other.mSize;
  }
  cOxZeroFilledArray& operator=(const cOxZeroFilledArray& other) {
    if (this != &other) *this = cOxZeroFilledArray(other);
    return *this;
  }
  cOxZeroFilledArray(cOxZeroFilledArray&& other) noexcept
      : mData(std::exchange(other.mData, nullptr)),
        mSize(std::exchange(other.mSize, 0)),
        mCapacity(std::exchange(other.mCapacity, 0)) {}
  cOxZeroFilledArray& operator=(cOxZeroFilledArray&& other) noexcept {
    if (this != &other) {
      zeroFilledPages::release(mData, mCapacity * sizeof(T));
      mData = std::exchange(other.mData, nullptr);
      mSize = std::exchange(other.mSize, 0);
      mCapacity = std::exchange(other.mCapacity, 0);
    }
    return *this;
  }
  ~cOxZeroFilledArray() { zeroFilledPages::release(mData, mCapacity * sizeof(T)); }

  size_t size() const { return mSize; }
  bool empty() const { return mSize == 0; }
  size_t capacity() const { return mCapacity; }
  const T* data() const { return mData; }
  // The whole capacity, for writers that fill elements beyond the size
  // before the array grows over them (as when several threads each fill a
  // range of it): growing keeps what they wrote.
  T* room() { return mData; }
  T& operator[](size_t i) { return mData[i]; }
  const T& operator[](size_t i) const { return mData[i]; }
  T& back() { return mData[mSize - 1]; }

  void reserve(size_t n) {
    if (n <= mCapacity) return;
    mData = static_cast<T*>(zeroFilledPages::resize(mData, mCapacity * sizeof(T), n * sizeof(T)));
    mCapacity = n;
  }
  void push_back(const T& value) {
    if (mSize == mCapacity) grow();
    mData[mSize++] = value;
  }
  // An element of zero bytes, written nowhere.
  void appendZero() {
    if (mSize == mCapacity) grow();
    ++mSize;
  }
  // n such elements.
  void appendZeros(size_t n) {
    if (mCapacity - mSize < n) reserve(std::max(mSize + n, grownCapacity()));
    mSize += n;
  }
  // Grown elements read as zero (or as written through room()); without a
  // value they are written nowhere.
  void resize(size_t n) {
    if (n < mSize) zeroFilledPages::zero(mData + n, mData + mSize);
    reserve(n);
    mSize = n;
  }
  void resize(size_t n, const T& value) {
    const size_t old = mSize;
    resize(n);
    for (size_t i = old; i < n; ++i) mData[i] = value;
  }
  void clear() { resize(0); }
  // Elements [0, n) read as zero afterwards and their whole pages go back
  // to the system.
  void zeroBefore(size_t n) {
    if (n > mSize) n = mSize;
    zeroFilledPages::zero(mData, mData + n);
  }

 private:
  size_t grownCapacity() const { return mCapacity < 1024 ? 1024 : mCapacity + mCapacity / 2; }
  void grow() { reserve(grownCapacity()); }

  T* mData = nullptr;
  size_t mSize = 0;
  size_t mCapacity = 0;
};

}  // namespace ox3

#endif  // OX_BASE_MEMORY_COXZEROFILLEDARRAY_H
