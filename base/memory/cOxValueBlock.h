#ifndef OX_BASE_MEMORY_COXVALUEBLOCK_H
#define OX_BASE_MEMORY_COXVALUEBLOCK_H

#include <cstddef>
#include <utility>

namespace ox3 {

// Byte arrays for large runs of values, filled right after they are made.
// An array of 32 MiB or more is a mapping of its own, so that growth moves
// its pages (mremap) instead of copying them into fresh ones; a smaller one
// lives in the C heap, which reuses its pages. Which of the two an array is
// follows from its capacity alone, so an array made here can be handed on
// to any owner that knows its capacity. From 8 MiB on an array is advised
// onto huge pages (a hint). A failed allocation throws std::bad_alloc and
// leaves the old array.
namespace valueBlock {

char* allocate(size_t bytes);
// The same for an array about to be filled front to back: one in the C heap
// starts on a huge-page boundary and is advised onto huge pages from 4 MiB.
char* allocateForFilling(size_t bytes);
// Null is ignored; bytes is the array's capacity.
void release(char* block, size_t bytes);
// The first min(oldBytes, bytes) bytes are kept; null makes a new array.
char* resize(char* old, size_t oldBytes, size_t bytes);

}  // namespace valueBlock

// One such array with its owner: it frees the array unless it was given on
// (release). Move-only.
class cOxValueBlock {
 public:
  cOxValueBlock() = default;
  cOxValueBlock(const cOxValueBlock&) = delete;
  cOxValueBlock& operator=(const cOxValueBlock&) = delete;
  cOxValueBlock(cOxValueBlock&& other) noexcept
      : mData(std::exchange(other.mData, nullptr)), mCapacity(std::exchange(other.mCapacity, 0)) {}
  cOxValueBlock& operator=(cOxValueBlock&& other) noexcept {
    if (this != &other) {
      valueBlock::release(mData, mCapacity);
      mData = std::exchange(other.mData, nullptr);
      mCapacity = std::exchange(other.mCapacity, 0);
    }
    return *this;
  }
  ~cOxValueBlock() { valueBlock::release(mData, mCapacity); }

  // Null while nothing was allocated.
  char* data() const { return mData; }
  size_t capacity() const { return mCapacity; }
  // Room for at least `bytes`, the contents kept; never shrinks.
  void reserve(size_t bytes) {
    if (bytes <= mCapacity) return;
    mData = mData == nullptr ? valueBlock::allocateForFilling(bytes) : valueBlock::resize(mData, mCapacity, bytes);
    mCapacity = bytes;
  }
  // Whole huge pages inside the array are advised as such, whatever its
  // size (a hint), for an array about to be filled front to back.
  void adviseHugePages();
  // The array's pages are taken 4 KiB at a time (a hint, undone by the
  // next growth): a huge page is a 2 MiB block the system keeps free whole,
  // which a virtual machine that hands free memory back to its host has
  // most likely handed back, so that each of its first touches costs the
  // host a fault as well; small pages come from memory at hand.
  void adviseSmallPages();
  // Gives back the room beyond `bytes`, the contents up to it kept.
  void cutTo(size_t bytes) {
    if (bytes >= mCapacity) return;
    mData = valueBlock::resize(mData, mCapacity, bytes);
    mCapacity = bytes;
  }
  // The array goes to the caller, who frees it by its capacity (read
  // before); this block is empty afterwards.
  char* release() {
    mCapacity = 0;
    return std::exchange(mData, nullptr);
  }

 private:
  char* mData = nullptr;
  size_t mCapacity = 0;
};

}  // namespace ox3

#endif  // OX_BASE_MEMORY_COXVALUEBLOCK_H
