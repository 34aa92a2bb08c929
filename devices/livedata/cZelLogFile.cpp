#include "devices/livedata/cZelLogFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "base/files/outputDoor.h"
#include "base/files/outputWrites.h"

namespace ox3 {

namespace {

// Every open of the log leaves nothing to wait for: a FIFO without a
// reader answers ENXIO at once instead of holding the program.
constexpr int kOpenFlags = O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NONBLOCK;
constexpr mode_t kNewFileMode = 0666;

// The writes block as a plain file's do: a FIFO that opened with a reader
// takes rows at its reader's pace, as it did without the flag.
void writeBlocking(int fd) {
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags >= 0 && (flags & O_NONBLOCK) != 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
}

// What stands at `path` that a reopen does not take; nullptr for a
// regular file or nothing.
const char* standingAt(const std::string& path) {
  struct stat status {};
  if (::lstat(path.c_str(), &status) != 0) return nullptr;
  switch (status.st_mode & S_IFMT) {
    case S_IFLNK: return "a symbolic link";
    case S_IFIFO: return "a FIFO";
    case S_IFCHR:
    case S_IFBLK: return "a device";
    case S_IFSOCK: return "a socket";
    case S_IFDIR: return "a folder";
    default: return nullptr;
  }
}

}  // namespace

cZelLogFile::~cZelLogFile() { close(); }

int cZelLogFile::open(const std::string& name) {
  close();
  m_error = 0;
  m_reached = 0;
  m_landedAt = -1;
  m_refusal.clear();
  // The file opened is the one the shared folders' rule allowed on the
  // way, not the name looked up again.
  outputDoor::cOpened opened = outputDoor::open(name, kOpenFlags | O_TRUNC, kNewFileMode);
  if (!opened.isOpen()) {
    if (opened.isRefused()) {
      m_refusal = opened.reason();
      return m_error = EACCES;
    }
    return m_error = opened.error();
  }
  m_name = name;
  takeDescriptor(opened.release());
  noteStartingLink();
  return 0;
}

void cZelLogFile::noteStartingLink() {
  m_linkDevice = 0;
  m_linkInode = 0;
  m_linkedFile.clear();
  struct stat link {};
  if (::lstat(m_name.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) return;
  char* const resolved = ::realpath(m_name.c_str(), nullptr);
  if (resolved == nullptr) return;
  m_linkedFile = resolved;
  std::free(resolved);
  m_linkDevice = link.st_dev;
  m_linkInode = link.st_ino;
}

std::string cZelLogFile::pathToReopen() const {
  if (m_linkedFile.empty()) return m_name;
  // A link's target never changes while it exists: the same link still
  // leads where it led at the start.
  struct stat link {};
  const bool same = ::lstat(m_name.c_str(), &link) == 0 && S_ISLNK(link.st_mode) && link.st_dev == m_linkDevice &&
                    link.st_ino == m_linkInode;
  return same ? m_linkedFile : m_name;
}

cZelLogFile::reopening cZelLogFile::reopenAppending() {
  const std::string path = pathToReopen();
  m_refusal.clear();
  // Through the door as the start, but never emptying what stands there;
  // O_NOFOLLOW: a link put at the name after the start would send the rows
  // to whatever it names.
  outputDoor::cOpened opened = outputDoor::open(path, kOpenFlags | O_NOFOLLOW, kNewFileMode);
  if (!opened.isOpen()) {
    if (opened.isRefused()) {
      m_refusal = opened.reason();
      return {EACCES, nullptr};
    }
    if (const char* standing = standingAt(path)) return {0, standing};
    return {opened.error(), nullptr};
  }
  struct stat status {};
  if (::fstat(opened.descriptor(), &status) != 0) return {errno, nullptr};
  if (!S_ISREG(status.st_mode)) {
    const char* const standing = standingAt(path);
    return {0, standing != nullptr ? standing : "no regular file"};
  }
  const int fd = opened.release();
  if (m_fd >= 0) ::close(m_fd);
  m_error = 0;
  m_reached = 0;
  m_landedAt = -1;
  takeDescriptor(fd);
  return {};
}

void cZelLogFile::takeDescriptor(int fd) {
  writeBlocking(fd);
  m_fd = fd;
  struct stat status {};
  m_regular = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
  noteWritten();
}

void cZelLogFile::noteWritten() {
  struct stat status {};
  if (m_fd < 0 || ::fstat(m_fd, &status) != 0) return;
  m_device = status.st_dev;
  m_inode = status.st_ino;
  m_writtenSize = static_cast<long long>(status.st_size);
}

cZelLogFile::fate cZelLogFile::whatBecameOfIt() const {
  struct stat open {};
  if (m_fd < 0 || ::fstat(m_fd, &open) != 0) return fate::kept;
  struct stat named {};
  const bool nameHolds = ::stat(m_name.c_str(), &named) == 0;
  // A file emptied is emptied wherever it went: a rotation may move it
  // first and then empty it under its new name.
  const bool shorter = static_cast<long long>(open.st_size) < m_writtenSize;
  if (nameHolds && named.st_dev == open.st_dev && named.st_ino == open.st_ino) {
    return shorter ? fate::emptied : fate::kept;
  }
  if (open.st_nlink > 0) return shorter ? fate::movedAndEmptied : fate::moved;
  return nameHolds ? fate::replaced : fate::deleted;
}

bool cZelLogFile::append(const std::string& bytes) {
  m_error = 0;
  m_reached = 0;
  m_landedAt = -1;
  if (m_fd < 0) {
    m_error = EBADF;
    return false;
  }
  while (m_reached < bytes.size()) {
    // The rule of every output's writes: an end of the program stops
    // the rows where a reader holds them.
    const ssize_t written =
        outputWrites::writeStep(m_fd, bytes.data() + m_reached, bytes.size() - m_reached, m_reached > 0);
    if (written < 0) {
      m_error = errno;
      return false;
    }
    // A write that takes nothing and gives no reason would repeat forever.
    if (written == 0) {
      m_error = ENOSPC;
      return false;
    }
    if (m_reached == 0) noteLanding(written);
    m_reached += static_cast<size_t>(written);
  }
  noteWritten();
  return true;
}

void cZelLogFile::noteLanding(ssize_t written) {
  // An appending write moves the descriptor's offset to the end of what
  // it wrote, where the file's end was at that moment: a truncation after
  // it leaves the offset as it is.
  if (!m_regular) return;
  const off_t end = ::lseek(m_fd, 0, SEEK_CUR);
  if (end >= written) m_landedAt = static_cast<long long>(end - written);
}

bool cZelLogFile::writeAnew(const std::string& bytes) {
  m_error = 0;
  m_reached = 0;
  if (m_fd < 0) {
    m_error = EBADF;
    return false;
  }
  if (::ftruncate(m_fd, 0) != 0) {
    m_error = errno;
    return false;
  }
  return append(bytes);
}

long long cZelLogFile::size() const {
  struct stat status {};
  if (m_fd < 0 || ::fstat(m_fd, &status) != 0) return -1;
  return static_cast<long long>(status.st_size);
}

int cZelLogFile::close() {
  if (m_fd < 0) return 0;
  const int fd = m_fd;
  m_fd = -1;
  // The descriptor is gone after close() whatever it answers; EINTR is
  // not retried, as that could close a descriptor another thread opened.
  return ::close(fd) == 0 ? 0 : errno;
}

std::string cZelLogFile::currentPath() const {
  if (m_fd < 0) return m_name;
  struct stat named {};
  if (::stat(m_name.c_str(), &named) == 0 && named.st_dev == m_device && named.st_ino == m_inode) return m_name;
  const std::string link = "/proc/self/fd/" + std::to_string(m_fd);
  char target[PATH_MAX];
  const ssize_t length = ::readlink(link.c_str(), target, sizeof target);
  if (length <= 0 || static_cast<size_t>(length) >= sizeof target) return m_name;
  return std::string(target, static_cast<size_t>(length));
}

}  // namespace ox3
