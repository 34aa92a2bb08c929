#ifndef OX_BASE_COXMEMORYFILE_H
#define OX_BASE_COXMEMORYFILE_H

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/byteOrder.h"
#include "base/files/cMappedPageGuard.h"
#include "base/cOxVectorMemory.h"

namespace ox3 {

// A whole file mapped read-only, or a string served in place or as a private
// copy, as one block with a size and a read position. Readers may read past
// the last data byte: a mapped file is followed by 1024 zero bytes, a copy
// by a NUL, a used string by its trailing NULs and terminating NUL.
//
// Another program may cut a mapped file at any moment. A read of a page the
// file no longer holds does not end the program: it reads zeros, as the
// bytes past the end do, and `checkCut` tells the reader that its bytes are
// not all the file's.
class cOxMemoryFile {
 public:
  static constexpr std::uint64_t kSpareBytes = 1024;

  cOxMemoryFile();
  ~cOxMemoryFile();
  cOxMemoryFile(const cOxMemoryFile&) = delete;
  cOxMemoryFile& operator=(const cOxMemoryFile&) = delete;

  // False, with the object empty, when the file cannot be opened, is empty
  // or cannot be mapped (also when no more mappings can be kept safe from
  // a cut: the reader then reads the file by plain reads).
  bool openFile(const std::string& name);
  // Serves the string's own characters; it must outlive the use unchanged.
  void useStringData(const std::string& text);
  // Serves a private copy ending in a line feed.
  void copyStringData(const std::string& text);
  void closeFile();
  // Lets the system drop the resident pages that lie wholly within bytes
  // from to to of a mapped file, once a reader has copied what it needs
  // from them; a later read faults them in again from the file. Nothing
  // for a served string or a copy.
  void releasePages(std::uint64_t from, std::uint64_t to) const;
  // True once a read touched a page the file lost since it was mapped (and
  // read zeros there); false for a served string or a copy. A file cut
  // after its reader passed is no cut of that read.
  bool checkCut() const;

  // 0 when no file is held (descriptor 0 is never used as a file).
  int fileDescriptor = 0;
  // File size plus the spare bytes while a file is mapped.
  std::uint64_t mappedLength = 0;
  const char* data = nullptr;
  std::uint64_t size = 0;
  std::uint64_t readPosition = 0;
  std::uint64_t ownedCopy = 0;
  // Scratch space for readers; nothing here uses it.
  cOxVectorMemory<char> scratch;

 private:
  std::unique_ptr<char[]> copy_;
  // Lives exactly as long as the mapping it covers.
  std::optional<cMappedCutTolerance> cutTolerance_;
};

}  // namespace ox3

#endif
