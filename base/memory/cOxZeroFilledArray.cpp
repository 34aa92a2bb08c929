#include "base/memory/cOxZeroFilledArray.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

#include "base/memory/memoryPages.h"

namespace ox3 {

namespace {

using memoryPages::pageSize;

size_t pageRounded(size_t bytes) { return memoryPages::mappedLength(bytes); }

// A large array is filled right after it is made: huge pages spare that
// first touch most of its page faults (a hint).
void* adviseHugeMapping(void* block, size_t bytes) {
  if (bytes >= memoryPages::kHugePage) ::madvise(block, pageRounded(bytes), MADV_HUGEPAGE);
  return block;
}

}  // namespace

void* zeroFilledPages::allocate(size_t bytes) {
  if (bytes == 0) return nullptr;
  void* block = ::mmap(nullptr, pageRounded(bytes), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (block == MAP_FAILED) throw std::bad_alloc();
  return adviseHugeMapping(block, bytes);
}

void zeroFilledPages::release(void* block, size_t bytes) {
  if (block != nullptr) ::munmap(block, pageRounded(bytes));
}

void* zeroFilledPages::resize(void* block, size_t oldBytes, size_t bytes) {
  if (block == nullptr) return allocate(bytes);
  if (pageRounded(bytes) == pageRounded(oldBytes)) return block;
  // The bytes past oldBytes in its last page were never written (they lie
  // beyond every element), so they read as zero still.
  void* moved = ::mremap(block, pageRounded(oldBytes), pageRounded(bytes), MREMAP_MAYMOVE);
  if (moved == MAP_FAILED) throw std::bad_alloc();
  return adviseHugeMapping(moved, bytes);
}

void zeroFilledPages::zero(void* begin, void* end) {
  auto* from = static_cast<char*>(begin);
  auto* to = static_cast<char*>(end);
  if (to <= from) return;
  const uintptr_t page = pageSize();
  auto* first = reinterpret_cast<char*>((reinterpret_cast<uintptr_t>(from) + page - 1) & ~(page - 1));
  auto* last = reinterpret_cast<char*>(reinterpret_cast<uintptr_t>(to) & ~(page - 1));
  if (last <= first) {
    std::memset(from, 0, static_cast<size_t>(to - from));
    return;
  }
  std::memset(from, 0, static_cast<size_t>(first - from));
  ::madvise(first, static_cast<size_t>(last - first), MADV_DONTNEED);
  std::memset(last, 0, static_cast<size_t>(to - last));
}

}  // namespace ox3
