#ifndef OX_DEVICES_CZELLOGFILE_H
#define OX_DEVICES_CZELLOGFILE_H

#include <sys/types.h>

#include <cstddef>
#include <string>

namespace ox3 {

// The data log's file on the disk. Every write goes to the file's end
// wherever that is (O_APPEND): a file that a rotation truncates under the
// logger goes on at its new end, never after a hole. Each failing call
// keeps its own reason (errno read right after it), so a message names
// what that call gave and not what a later one left behind. The file is
// known by its identity, not by its name: after a rename it is still the
// file written, and currentPath() says where it is now.
class cZelLogFile {
 public:
  cZelLogFile() = default;
  ~cZelLogFile();
  cZelLogFile(const cZelLogFile&) = delete;
  cZelLogFile& operator=(const cZelLogFile&) = delete;

  // Creates or empties the file; 0, or the reason it could not be opened.
  int open(const std::string& name);
  // Opens the name it was opened under again, appending: a file that
  // another program put there keeps what it holds. 0, or the reason it
  // could not be opened, the file written so far then left open.
  int reopenAppending();
  bool isOpen() const { return m_fd >= 0; }
  // Writes all of `bytes`; false when the file refused them, with error()
  // and reached() telling why and how many of them are in the file.
  bool append(const std::string& bytes);
  int error() const { return m_error; }
  size_t reached() const { return m_reached; }
  // The file's size on the disk; -1 when it cannot be told.
  long long size() const;
  // 0, or the reason the last bytes did not reach the disk at the close.
  int close();

  // What became of the file under its name since the last write.
  enum class fate {
    kept,      // the name holds it, no shorter than the logger left it
    deleted,   // no name holds it any more, and none holds another file
    replaced,  // no name holds it any more; another file has its name
    moved,     // it has another name now (currentPath() says which)
    emptied,   // the name holds it, shorter than the logger left it
    movedAndEmptied,  // it has another name now, shorter than the logger left it
  };
  fate whatBecameOfIt() const;

  const std::string& openedName() const { return m_name; }
  // The name the open file has now: the name it was opened under while
  // that is still this file, else where it was moved to; the opened name
  // when the system cannot tell.
  std::string currentPath() const;

 private:
  // The identity and size of the open file, taken after each write.
  void noteWritten();

  int m_fd = -1;
  std::string m_name;
  dev_t m_device = 0;
  ino_t m_inode = 0;
  int m_error = 0;
  size_t m_reached = 0;
  long long m_writtenSize = 0;  // the file's size after the last write
};

}  // namespace ox3

#endif  // OX_DEVICES_CZELLOGFILE_H
