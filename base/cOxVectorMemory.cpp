/*
 * Stores the bytes of a growable vector whose length, capacity and read position are separate
 * counters. Growth goes through resize, which raises the capacity and leaves the length alone, so
 * users make room, fill the storage and then set the length. A resize that grows moves the bytes,
 * so pointers taken from data() before it no longer hold.
 */
#include "base/cOxVectorMemory.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <utility>

namespace ox3 {

namespace {
constexpr std::size_t kLimit = UINT32_MAX;
constexpr std::size_t kMinimumGrowth = 16;
}  // namespace

template <typename T>
cOxVectorMemory<T>::cOxVectorMemory(const cOxVectorMemory& other) {
  *this = other;
}

template <typename T>
cOxVectorMemory<T>& cOxVectorMemory<T>::operator=(const cOxVectorMemory& other) {
  if (this == &other) return *this;
  // With no length in use, resize does not carry over bytes that are about to be overwritten; if
  // it throws, this vector has length 0 and keeps its old storage.
  mLength = 0;
  resize(other.mLength);
  if (other.mLength > 0) std::memcpy(mData.get(), other.mData.get(), other.mLength);
  mLength = other.mLength;
  mPosition = other.mPosition;
  return *this;
}

template <typename T>
cOxVectorMemory<T>::cOxVectorMemory(cOxVectorMemory&& other) noexcept
    : mData(std::move(other.mData)),
      mLength(std::exchange(other.mLength, 0)),
      mCapacity(std::exchange(other.mCapacity, 0)),
      mPosition(std::exchange(other.mPosition, 0)) {}

template <typename T>
cOxVectorMemory<T>& cOxVectorMemory<T>::operator=(cOxVectorMemory&& other) noexcept {
  if (this == &other) return *this;
  mData = std::move(other.mData);
  mLength = std::exchange(other.mLength, 0);
  mCapacity = std::exchange(other.mCapacity, 0);
  mPosition = std::exchange(other.mPosition, 0);
  return *this;
}

template <typename T>
void cOxVectorMemory<T>::setLength(std::size_t n) {
  if (n > mCapacity) throw std::length_error("cOxVectorMemory: length beyond capacity");
  mLength = static_cast<unsigned>(n);
}

template <typename T>
void cOxVectorMemory<T>::clear() {
  mLength = 0;
  mPosition = 0;
}

template <typename T>
void cOxVectorMemory<T>::resize(std::size_t n) {
  if (n <= mCapacity) return;
  if (n > kLimit) throw std::length_error("cOxVectorMemory: 4 GiB or more requested");
  // Grow in steps of at least 16 bytes rather than by doubling.
  const std::size_t grown = std::min(std::max(n, mCapacity + kMinimumGrowth), kLimit);
  // With capacity 16, asking for 17 gives 32, while asking for 100 gives exactly 100.
  auto bigger = std::make_unique_for_overwrite<T[]>(grown);
  if (mLength > 0) std::memcpy(bigger.get(), mData.get(), mLength);
  mData = std::move(bigger);
  mCapacity = static_cast<unsigned>(grown);
}

template class cOxVectorMemory<char>;
template class cOxVectorMemory<unsigned char>;

}  // namespace ox3
