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
// file written, and currentPath() says where it is now. No open waits: a
// FIFO without a reader is refused at once, not waited on.
class cZelLogFile {
 public:
  cZelLogFile() = default;
  ~cZelLogFile();
  cZelLogFile(const cZelLogFile&) = delete;
  cZelLogFile& operator=(const cZelLogFile&) = delete;

  // Creates or empties the file; 0, or the reason it could not be opened.
  // What the name leads to is taken through the door of every writer
  // (base/files/outputDoor.h): a link followed, a device or a FIFO with a
  // reader written to, a FIFO without one giving ENXIO; what the shared
  // folders' rule refuses gives EACCES with refusal() saying why.
  int open(const std::string& name);
  // Why the last open() or reopenAppending() was refused ("the link
  // "/tmp/x.csv" in the shared folder "/tmp" belongs to another user");
  // empty when it was not.
  const std::string& refusal() const { return m_refusal; }

  // Why a reopen refused the name: the system's reason, or what stands
  // there that is no regular file ("a FIFO", "a symbolic link", ...).
  struct reopening {
    int error = 0;
    const char* standing = nullptr;
    bool done() const { return error == 0 && standing == nullptr; }
  };
  // Opens the name it was opened under again through the same door as
  // open(), appending and never emptying: a regular file that another
  // program put there keeps what it holds. Only a regular file the shared
  // folders' rule allows is taken (EACCES with refusal() where it refuses),
  // and a link only when it is the one the name held at open(); anything
  // else is refused, the file written so far then left open.
  reopening reopenAppending();
  bool isOpen() const { return m_fd >= 0; }
  // Writes all of `bytes`; false when the file refused them, with error()
  // and reached() telling why and how many of them are in the file.
  bool append(const std::string& bytes);
  int error() const { return m_error; }
  size_t reached() const { return m_reached; }
  // Where the first byte of the last append landed in a regular file,
  // learnt after the write: 0 tells that the file had been emptied however
  // close before it. -1 for a FIFO or a device, or before any write.
  long long landedAt() const { return m_landedAt; }
  // Empties the file and writes `bytes` as all it holds; false as append().
  bool writeAnew(const std::string& bytes);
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
  // The link the name holds at open(), if any, and the file it leads to.
  void noteStartingLink();
  // The path a reopen opens: the file the name's link led to at open()
  // while the name holds that same link, else the name itself.
  std::string pathToReopen() const;
  void takeDescriptor(int fd);
  // The offset the first `written` bytes of an append landed at.
  void noteLanding(ssize_t written);

  int m_fd = -1;
  std::string m_name;
  std::string m_refusal;
  dev_t m_device = 0;
  ino_t m_inode = 0;
  bool m_regular = false;
  int m_error = 0;
  size_t m_reached = 0;
  long long m_landedAt = -1;
  long long m_writtenSize = 0;  // the file's size after the last write
  // The link at the name at open() (its own identity, not its target's)
  // and the file it led to; empty when the name was no link.
  dev_t m_linkDevice = 0;
  ino_t m_linkInode = 0;
  std::string m_linkedFile;
};

}  // namespace ox3

#endif  // OX_DEVICES_CZELLOGFILE_H
