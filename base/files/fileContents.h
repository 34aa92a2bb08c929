#ifndef OX_BASE_FILES_FILECONTENTS_H
#define OX_BASE_FILES_FILECONTENTS_H

#include <optional>
#include <string>

namespace ox3::fileContents {

// The whole file, read with plain reads; nothing when it cannot be opened
// or a read fails: a directory, a process's /proc entry that ended with its
// descriptor, a failing disk. A stream's buffer throws on such a read
// error, whatever its exception mask, out of the reader that asked. Read
// to the end, not to the size the file reports: /proc's entries report 0
// (cOxString::loadFromFile reads a regular file up to its size).
std::optional<std::string> read(const std::string& path);

}  // namespace ox3::fileContents

#endif  // OX_BASE_FILES_FILECONTENTS_H
