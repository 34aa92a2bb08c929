#ifndef OX_BASE_COXVECTORMEMORY_H
#define OX_BASE_COXVECTORMEMORY_H

#include <cstddef>
#include <cstring>
#include <memory>
#include <type_traits>

namespace ox3 {

// Growable byte vector: data, length in use, capacity and a read position
// for readers that consume it. Capacity only grows, by at least 16 bytes at
// a time, and growing keeps the bytes in use. Sizes stay below 4 GiB: a
// request that would reach it throws std::length_error.
// Instantiated for char and unsigned char.
template <typename T>
class cOxVectorMemory {
  static_assert(sizeof(T) == 1, "a byte vector");

 public:
  cOxVectorMemory() = default;
  // Copies the bytes in use and the counters.
  cOxVectorMemory(const cOxVectorMemory& other);
  cOxVectorMemory& operator=(const cOxVectorMemory& other);
  // The source is left empty.
  cOxVectorMemory(cOxVectorMemory&& other) noexcept;
  cOxVectorMemory& operator=(cOxVectorMemory&& other) noexcept;
  ~cOxVectorMemory() = default;

  // Null while nothing was allocated.
  T* data() { return mData.get(); }
  const T* data() const { return mData.get(); }
  unsigned length() const { return mLength; }
  unsigned capacity() const { return mCapacity; }
  unsigned position() const { return mPosition; }

  // Users fill data() themselves and then say how much is in use; a length
  // beyond the capacity throws std::length_error.
  void setLength(std::size_t n);
  void setPosition(unsigned position) { mPosition = position; }
  // Length and read position back to 0; the storage stays.
  void clear();

  // Makes the capacity at least n; the length does not change.
  void resize(std::size_t n);

  // Appends the value's bytes in the machine's byte order.
  template <typename U>
  void putData(const U& value);

 private:
  std::unique_ptr<T[]> mData;
  unsigned mLength = 0;
  unsigned mCapacity = 0;
  unsigned mPosition = 0;
};

template <typename T>
template <typename U>
void cOxVectorMemory<T>::putData(const U& value) {
  static_assert(std::is_trivially_copyable_v<U>, "raw bytes only");
  const std::size_t need = std::size_t{mLength} + sizeof(U);
  resize(need);
  std::memcpy(mData.get() + mLength, &value, sizeof(U));
  mLength = static_cast<unsigned>(need);
}

extern template class cOxVectorMemory<char>;
extern template class cOxVectorMemory<unsigned char>;

}  // namespace ox3

#endif  // OX_BASE_COXVECTORMEMORY_H
