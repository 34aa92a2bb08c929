#include "base/files/cOxReplacingFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <random>
#include <system_error>

#include "base/files/outputDoor.h"
#include "base/files/writerTemporaries.h"

namespace ox3 {

namespace {

// The file a link leads to, so that the link itself stays; empty where
// the door refuses or cannot find the place.
std::string followedTarget(const std::string& target) {
  const outputDoor::cPlace place = outputDoor::placeOf(target);
  return place.isFound() ? place.path() : std::string();
}

std::string leafOf(const std::string& path) {
  const std::string::size_type slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string directoryOf(const std::string& path) {
  const std::filesystem::path parent = std::filesystem::path(path).parent_path();
  return parent.empty() ? std::string(".") : parent.string();
}

// A rename is on the disk once its directory is.
void syncDirectory(int folder) {
  const int fd = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

cOxReplacingFile::cOxReplacingFile(const std::string& target, mode_t newFileMode) : m_target(target) {
  outputDoor::cPlace place = outputDoor::placeOf(target);
  // A link of the user's that leads nowhere is replaced itself.
  struct stat named {};
  if (!place.isRefused() && !place.exists() && ::lstat(target.c_str(), &named) == 0 && S_ISLNK(named.st_mode))
    place = outputDoor::placeOf(target, false);
  if (place.isRefused()) {
    noteRefusal(place.reason());
    return;
  }
  if (!place.isFound()) {
    noteFailure(place.error());
    return;
  }
  m_target = place.path();
  const mode_t standing = place.standing().st_mode;
  if (place.exists() && !S_ISREG(standing) && !S_ISLNK(standing)) {
    openDirect();
    return;
  }
  m_folder = std::move(place);
  open(newFileMode);
}

cOxReplacingFile::~cOxReplacingFile() {
  if (!m_committed) discard();
}

void cOxReplacingFile::open(mode_t newFileMode) {
  const struct stat& old = m_folder.standing();
  const bool replacing = m_folder.exists() && S_ISREG(old.st_mode);
  // Only the user's own file lends the new one its mode; another user's,
  // where a folder lets it stand, is replaced by a file as new.
  const bool lendsMode = replacing && old.st_uid == ::geteuid();
  // Each write into a folder clears what killed writers left there, so
  // that nothing of ours outlives the next save beside it; a user's file
  // that only looks like an older build's temporary stays.
  writerTemporaries::removeLeftoversBeside(m_target);
  std::random_device seed;
  std::mt19937_64 pick((static_cast<std::uint64_t>(seed()) << 32) | seed());
  const std::string machine = writerTemporaries::thisMachine();
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string name = writerTemporaries::nameFor(m_target, machine, ::getpid(), pick());
    // A file that replaces the user's own starts private and takes the old
    // mode below; a new one gets the umask's say through open.
    const int fd = ::openat(m_folder.folder(), leafOf(name).c_str(),
                            O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, lendsMode ? 0600 : newFileMode);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      noteFailure(errno);
      return;
    }
    m_descriptor = fd;
    m_temporary = name;
    break;
  }
  if (m_descriptor < 0) {
    noteFailure(EEXIST);
    return;
  }
  if (lendsMode) {
    // The user's file keeps its group where the process may give it.
    if (old.st_gid != ::getegid()) {
      [[maybe_unused]] const int ignored = ::fchown(m_descriptor, static_cast<uid_t>(-1), old.st_gid);
    }
    ::fchmod(m_descriptor, old.st_mode & 07777);
  }
}

void cOxReplacingFile::removeLeftovers(const std::string& fileInFolder) {
  const std::string followed = fileInFolder.empty() ? std::string() : followedTarget(fileInFolder);
  if (followed.empty()) return;
  writerTemporaries::removeLeftoversIn(directoryOf(followed));
}

void cOxReplacingFile::removeLeftoversOf(const std::string& fileInFolder, const std::vector<std::string>& targets) {
  const std::string followed = fileInFolder.empty() ? std::string() : followedTarget(fileInFolder);
  if (followed.empty()) return;
  writerTemporaries::removeLeftoversNamed(directoryOf(followed), targets);
}

void cOxReplacingFile::removeLeftoversOfKind(const std::string& fileInFolder) {
  const std::string followed = fileInFolder.empty() ? std::string() : followedTarget(fileInFolder);
  if (followed.empty()) return;
  writerTemporaries::removeLeftoversOfKind(followed);
}

// A device, a pipe or a socket takes the bytes as they come: nothing to
// rename, and nothing to remove on failure. What the open meets is held to
// the shared folders' rule before a byte goes to it.
void cOxReplacingFile::openDirect() {
  m_direct = true;
  outputDoor::cOpened opened = outputDoor::open(m_target, O_WRONLY);
  if (!opened.isOpen()) {
    if (opened.isRefused()) {
      noteRefusal(opened.reason());
    } else {
      noteFailure(opened.error());
    }
    return;
  }
  m_descriptor = opened.release();
  m_temporary = m_target;
}

std::ostream& cOxReplacingFile::stream() {
  if (!m_stream) {
    m_buffer = std::make_unique<cOxDescriptorBuffer>(m_descriptor);
    m_stream = std::make_unique<std::ostream>(m_buffer.get());
    if (!isOpen()) m_stream->setstate(std::ios::badbit);
  }
  return *m_stream;
}

bool cOxReplacingFile::commit() {
  if (m_committed) return true;
  if (!isOpen()) return false;
  if (m_stream) {
    m_stream->flush();
    if (m_buffer->error() != 0 || !*m_stream) {
      discard(m_buffer->error() != 0 ? m_buffer->error() : EIO);
      return false;
    }
  }
  if (!m_direct && ::fsync(m_descriptor) != 0) {
    discard(errno);
    return false;
  }
  const int fd = m_descriptor;
  m_descriptor = -1;
  if (::close(fd) != 0 || (!m_direct && ::renameat(m_folder.folder(), leafOf(m_temporary).c_str(), m_folder.folder(),
                                                   m_folder.name().c_str()) != 0)) {
    discard(errno);
    return false;
  }
  m_committed = true;
  if (!m_direct) syncDirectory(m_folder.folder());
  return true;
}

bool cOxReplacingFile::takesSeeks() const { return isOpen() && ::lseek(m_descriptor, 0, SEEK_CUR) >= 0; }

void cOxReplacingFile::discard(int error) {
  if (m_buffer && m_buffer->error() != 0) noteFailure(m_buffer->error());
  if (error != 0) noteFailure(error);
  closeDescriptor();
  if (!m_temporary.empty() && !m_direct) ::unlinkat(m_folder.folder(), leafOf(m_temporary).c_str(), 0);
  m_temporary.clear();
}

void cOxReplacingFile::noteFailure(int error) {
  if (m_failure.empty()) m_failure = std::system_category().message(error);
}

void cOxReplacingFile::noteRefusal(const std::string& refusal) {
  m_refused = true;
  if (m_failure.empty()) m_failure = refusal;
}

void cOxReplacingFile::closeDescriptor() {
  if (m_descriptor >= 0) ::close(m_descriptor);
  m_descriptor = -1;
}

}  // namespace ox3
