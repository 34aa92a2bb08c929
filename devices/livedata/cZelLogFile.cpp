#include "devices/livedata/cZelLogFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>

namespace ox3 {

cZelLogFile::~cZelLogFile() { close(); }

int cZelLogFile::open(const std::string& name) {
  close();
  m_error = 0;
  m_reached = 0;
  const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_CLOEXEC, 0666);
  if (fd < 0) return m_error = errno;
  m_fd = fd;
  m_name = name;
  noteWritten();
  return 0;
}

int cZelLogFile::reopenAppending() {
  const int fd = ::open(m_name.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
  if (fd < 0) return errno;
  if (m_fd >= 0) ::close(m_fd);
  m_fd = fd;
  m_error = 0;
  m_reached = 0;
  noteWritten();
  return 0;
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
  if (m_fd < 0) {
    m_error = EBADF;
    return false;
  }
  while (m_reached < bytes.size()) {
    const ssize_t written = ::write(m_fd, bytes.data() + m_reached, bytes.size() - m_reached);
    if (written < 0) {
      if (errno == EINTR) continue;
      m_error = errno;
      return false;
    }
    // A write that takes nothing and gives no reason would repeat forever.
    if (written == 0) {
      m_error = ENOSPC;
      return false;
    }
    m_reached += static_cast<size_t>(written);
  }
  noteWritten();
  return true;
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
