/*
 * Hands out raw byte blocks from two sources chosen by size alone: the heap below kMappedBytes, an
 * anonymous mapping from there up. No record of the source is kept, so release and resize derive
 * it again from the byte count, and a caller must pass the count the block was last allocated or
 * resized with. The huge-page advice given along the way leaves the contents as they are.
 */
#include "base/memory/cOxValueBlock.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>

#include "base/memory/memoryPages.h"

namespace ox3 {

namespace {

using memoryPages::kHugePage;
using memoryPages::mappedLength;

// 32 MiB; a block of exactly this size is mapped.
constexpr size_t kMappedBytes = size_t(32) << 20;

void adviseHugePages(void* block, size_t bytes, size_t from = 4 * kHugePage) {
  memoryPages::adviseHugeInside(block, bytes, from);
}

// The huge-page advice covers the whole mapping: advice on part of it
// would split it, and mremap refuses to move a range that spans pieces.
char* adviseMapping(void* block, size_t bytes) {
  if (bytes >= 4 * kHugePage) ::madvise(block, mappedLength(bytes), MADV_HUGEPAGE);
  return static_cast<char*>(block);
}

}  // namespace

void cOxValueBlock::adviseHugePages() { ox3::adviseHugePages(mData, mCapacity, kHugePage); }

void cOxValueBlock::adviseSmallPages() {
  if (mData == nullptr) return;
  // A mapping takes the advice whole, as adviseMapping gives it.
  if (mCapacity >= kMappedBytes) {
    ::madvise(mData, mappedLength(mCapacity), MADV_NOHUGEPAGE);
    return;
  }
  memoryPages::adviseSmallInside(mData, mCapacity);
}

char* valueBlock::allocate(size_t bytes) {
  if (bytes >= kMappedBytes) {
    void* block = ::mmap(nullptr, mappedLength(bytes), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (block == MAP_FAILED) throw std::bad_alloc();
    return adviseMapping(block, bytes);
  }
  // malloc(0) may return null, which would pass for exhausted memory.
  void* block = std::malloc(bytes == 0 ? 1 : bytes);
  if (block == nullptr) throw std::bad_alloc();
  adviseHugePages(block, bytes);
  return static_cast<char*>(block);
}

char* valueBlock::allocateForFilling(size_t bytes) {
  // The block made below stays a heap block even where rounding reaches kMappedBytes, since
  // release goes by the unrounded count.
  if (bytes < 2 * kHugePage || bytes >= kMappedBytes) return allocate(bytes);
  // From a huge-page boundary, so that every huge page of it can be one.
  void* block = std::aligned_alloc(kHugePage, (bytes + kHugePage - 1) & ~(kHugePage - 1));
  if (block == nullptr) throw std::bad_alloc();
  adviseHugePages(block, bytes, kHugePage);
  return static_cast<char*>(block);
}

void valueBlock::release(char* block, size_t bytes) {
  if (block == nullptr) return;
  if (bytes >= kMappedBytes) {
    ::munmap(block, mappedLength(bytes));
  } else {
    std::free(block);
  }
}

// When this throws, old is still valid and still the caller's.
char* valueBlock::resize(char* old, size_t oldBytes, size_t bytes) {
  if (old == nullptr) return allocate(bytes);
  const bool wasMapped = oldBytes >= kMappedBytes, mapped = bytes >= kMappedBytes;
  if (wasMapped && mapped) {
    void* block = ::mremap(old, mappedLength(oldBytes), mappedLength(bytes), MREMAP_MAYMOVE);
    if (block == MAP_FAILED) throw std::bad_alloc();
    return adviseMapping(block, bytes);
  }
  if (!wasMapped && !mapped) {
    void* block = std::realloc(old, bytes == 0 ? 1 : bytes);
    if (block == nullptr) throw std::bad_alloc();
    adviseHugePages(block, bytes);
    return static_cast<char*>(block);
  }
  // The block changes source: growing from 20 to 40 MiB copies 20 MiB into a new mapping, then
  // frees the heap block by its old count.
  char* block = allocate(bytes);
  std::memcpy(block, old, std::min(oldBytes, bytes));
  release(old, oldBytes);
  return block;
}

}  // namespace ox3
