#ifndef OX_BASE_MEMORY_MEMORYPAGES_H
#define OX_BASE_MEMORY_MEMORYPAGES_H

#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>

namespace ox3::memoryPages {

constexpr size_t kHugePage = size_t(2) << 20;

inline size_t pageSize() {
  static const auto page = static_cast<size_t>(::sysconf(_SC_PAGESIZE));
  return page;
}

// Whole pages covering `bytes`: the length of a mapping that holds them.
inline size_t mappedLength(size_t bytes) { return (bytes + pageSize() - 1) / pageSize() * pageSize(); }

// An array filled right after it is made takes a page fault per 2 MiB
// instead of per 4 KiB on huge pages: the whole huge pages inside
// [block, block + bytes) are advised as such, from `from` bytes on (a hint).
inline void adviseHugeInside(const void* block, size_t bytes, size_t from) {
  if (bytes < from) return;
  const uintptr_t begin = (reinterpret_cast<uintptr_t>(block) + kHugePage - 1) & ~(kHugePage - 1);
  const uintptr_t end = (reinterpret_cast<uintptr_t>(block) + bytes) & ~(kHugePage - 1);
  if (end > begin) ::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
}

// The whole pages inside [block, block + bytes) are taken 4 KiB at a time
// (a hint).
inline void adviseSmallInside(const void* block, size_t bytes) {
  const uintptr_t page = pageSize();
  const uintptr_t from = (reinterpret_cast<uintptr_t>(block) + page - 1) & ~(page - 1);
  const uintptr_t to = (reinterpret_cast<uintptr_t>(block) + bytes) & ~(page - 1);
  if (to > from) ::madvise(reinterpret_cast<void*>(from), to - from, MADV_NOHUGEPAGE);
}

// The whole pages inside [begin, end) go back to the system; they read as
// zero afterwards.
inline void releaseInside(const void* begin, const void* end) {
  const uintptr_t page = pageSize();
  const uintptr_t from = (reinterpret_cast<uintptr_t>(begin) + page - 1) & ~(page - 1);
  const uintptr_t to = reinterpret_cast<uintptr_t>(end) & ~(page - 1);
  if (to > from) ::madvise(reinterpret_cast<void*>(from), to - from, MADV_DONTNEED);
}

// The whole pages inside [begin, end) get their memory now, in one run,
// instead of a fault at a time as they are first written (a hint). False
// when the system does not take it: the pages are left to the faults.
inline bool populateInside(const void* begin, const void* end) {
#ifdef MADV_POPULATE_WRITE
  const uintptr_t page = pageSize();
  const uintptr_t from = (reinterpret_cast<uintptr_t>(begin) + page - 1) & ~(page - 1);
  const uintptr_t to = reinterpret_cast<uintptr_t>(end) & ~(page - 1);
  return to <= from || ::madvise(reinterpret_cast<void*>(from), to - from, MADV_POPULATE_WRITE) == 0;
#else
  (void)begin;
  (void)end;
  return false;
#endif
}

}  // namespace ox3::memoryPages

#endif  // OX_BASE_MEMORY_MEMORYPAGES_H
