#ifndef OX_BASE_COXFILEPATHITERATOR_H
#define OX_BASE_COXFILEPATHITERATOR_H

#include <dirent.h>

#include <string>

#include "base/files/cOxFilePath.h"

namespace ox3 {

// Walks the entries of one directory in the order the system returns them,
// skipping every name that begins with "." (".", ".." and hidden entries).
// A directory that cannot be opened yields no entry. Owns its stream, so it
// is neither copied nor assigned.
//
//   cOxFilePathIterator end;
//   for (cOxFilePathIterator it(directory); it != end; ++it) use(it.path());
class cOxFilePathIterator {
 public:
  // The end iterator.
  cOxFilePathIterator() = default;
  // Fills the directory's text cache, hence the non-const reference.
  explicit cOxFilePathIterator(cOxFilePath& directory);
  ~cOxFilePathIterator();
  cOxFilePathIterator(const cOxFilePathIterator&) = delete;
  cOxFilePathIterator& operator=(const cOxFilePathIterator&) = delete;

  void nextEntry();
  cOxFilePathIterator& operator++() {
    nextEntry();
    return *this;
  }
  // Advances like the prefix form and returns this iterator.
  cOxFilePathIterator& operator++(int) {
    nextEntry();
    return *this;
  }

  // Directory text and entry name joined and parsed as path text (so "$",
  // "^" and "\" in a name are interpreted); the empty path without entry.
  cOxFilePath path() const;
  // The entry's name exactly as the directory holds it; "" without entry.
  std::string entryName() const;

  bool operator==(const cOxFilePathIterator& other) const;
  bool operator!=(const cOxFilePathIterator& other) const { return !(*this == other); }

 private:
  DIR* m_stream = nullptr;
  struct dirent* m_entry = nullptr;  // valid until the next read or the close
  std::string m_directory;
};

}  // namespace ox3

#endif  // OX_BASE_COXFILEPATHITERATOR_H
