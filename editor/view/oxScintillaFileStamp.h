#ifndef OX_EDITOR_VIEW_OXSCINTILLAFILESTAMP_H
#define OX_EDITOR_VIEW_OXSCINTILLAFILESTAMP_H

#include <cstdint>
#include <string>

namespace oxScintilla {

// What the editor view remembers of its file on disk to tell whether
// another program changed it: the modification time to the nanosecond and
// the size. Whole seconds would miss a rewrite within the same second, and
// "later than" a file restored with an older time; so any difference in
// either value counts as a change.
//
// A stamp that could not be read (no file, or no name) is invalid and
// compares equal only to another invalid stamp. A plain value.
struct cFileStamp {
  // The file's stamp (stat follows links); invalid when it cannot be
  // examined.
  static cFileStamp of(const std::string& path);

  bool valid() const { return exists; }
  bool operator==(const cFileStamp& other) const = default;

  bool exists = false;
  int64_t seconds = 0;
  int64_t nanoseconds = 0;
  uint64_t size = 0;
};

}  // namespace oxScintilla

#endif  // OX_EDITOR_VIEW_OXSCINTILLAFILESTAMP_H
