#include "base/files/outputDoor.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <deque>
#include <system_error>
#include <utility>
#include <vector>

#include "base/files/outputWrites.h"
#include "base/files/sharedFolderRule.h"

namespace ox3::outputDoor {

namespace {

// Walks begun again because the name changed between the check and the
// open, before the open gives up with EAGAIN.
constexpr int kMostWalks = 8;
// What every descriptor of the walk is: a handle on a name, never opened
// for reading or writing, taken without following a link.
constexpr int kHandleFlags = O_PATH | O_NOFOLLOW | O_CLOEXEC;

using sharedFolderRule::componentsOf;
using sharedFolderRule::joined;
using sharedFolderRule::kMostLinksFollowed;
using sharedFolderRule::parentOf;
using sharedFolderRule::shownFolder;

std::string systemReason(int error) { return std::system_category().message(error); }

bool sameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// The text a link's handle leads to; false where it cannot be read.
bool readLink(int handle, const struct stat& met, std::string& target) {
  std::vector<char> text(static_cast<std::size_t>(met.st_size > 0 ? met.st_size : PATH_MAX) + 1);
  const ssize_t length = ::readlinkat(handle, "", text.data(), text.size());
  if (length < 0) return false;
  if (static_cast<std::size_t>(length) >= text.size()) {
    errno = ENAMETOOLONG;
    return false;
  }
  target.assign(text.data(), static_cast<std::size_t>(length));
  return true;
}

int makeBlocking(int fd) {
  const int status = ::fcntl(fd, F_GETFL);
  if (status < 0) return -1;
  if ((status & O_NONBLOCK) == 0) return 0;
  return ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK);
}

}  // namespace

// --- cOpened ---

cOpened::~cOpened() {
  if (m_descriptor >= 0) ::close(m_descriptor);
}

cOpened::cOpened(cOpened&& other) noexcept
    : m_descriptor(std::exchange(other.m_descriptor, -1)),
      m_error(other.m_error),
      m_refusal(std::move(other.m_refusal)),
      m_path(std::move(other.m_path)) {}

cOpened& cOpened::operator=(cOpened&& other) noexcept {
  if (this == &other) return *this;
  if (m_descriptor >= 0) ::close(m_descriptor);
  m_descriptor = std::exchange(other.m_descriptor, -1);
  m_error = other.m_error;
  m_refusal = std::move(other.m_refusal);
  m_path = std::move(other.m_path);
  return *this;
}

int cOpened::release() { return std::exchange(m_descriptor, -1); }

std::string cOpened::reason() const {
  if (!m_refusal.empty()) return m_refusal;
  return m_error != 0 ? systemReason(m_error) : std::string();
}

cOpened cOpened::failed(int error, std::string path) {
  cOpened result;
  result.m_error = error != 0 ? error : EIO;
  result.m_path = std::move(path);
  return result;
}

cOpened cOpened::refused(std::string refusal, std::string path) {
  cOpened result;
  result.m_refusal = std::move(refusal);
  result.m_path = std::move(path);
  return result;
}

cOpened cOpened::opened(int descriptor, std::string path) {
  cOpened result;
  result.m_descriptor = descriptor;
  result.m_path = std::move(path);
  return result;
}

// --- cPlace ---

cPlace::~cPlace() {
  if (m_folder >= 0) ::close(m_folder);
}

cPlace::cPlace(cPlace&& other) noexcept
    : m_folder(std::exchange(other.m_folder, -1)),
      m_folderPath(std::move(other.m_folderPath)),
      m_name(std::move(other.m_name)),
      m_exists(other.m_exists),
      m_standing(other.m_standing),
      m_error(other.m_error),
      m_refusal(std::move(other.m_refusal)) {}

cPlace& cPlace::operator=(cPlace&& other) noexcept {
  if (this == &other) return *this;
  if (m_folder >= 0) ::close(m_folder);
  m_folder = std::exchange(other.m_folder, -1);
  m_folderPath = std::move(other.m_folderPath);
  m_name = std::move(other.m_name);
  m_exists = other.m_exists;
  m_standing = other.m_standing;
  m_error = other.m_error;
  m_refusal = std::move(other.m_refusal);
  return *this;
}

std::string cPlace::path() const { return joined(m_folderPath == "." ? std::string() : m_folderPath, m_name); }

std::string cPlace::reason() const {
  if (!m_refusal.empty()) return m_refusal;
  return m_error != 0 ? systemReason(m_error) : std::string();
}

// A descriptor that closes itself; the walk's own, outside the
// anonymous namespace as the walk is.
class cHandle {
 public:
  explicit cHandle(int fd = -1) : m_fd(fd) {}
  ~cHandle() { reset(); }
  cHandle(const cHandle&) = delete;
  cHandle& operator=(const cHandle&) = delete;
  int get() const { return m_fd; }
  int release() { return std::exchange(m_fd, -1); }
  void reset(int fd = -1) {
    if (m_fd >= 0) ::close(m_fd);
    m_fd = fd;
  }

 private:
  int m_fd;
};

// The walk itself: a folder's handle in hand at every step, each name met
// taken as a handle of its own, held to the rule and only then followed.
class cWalker {
 public:
  // followLast false leaves a link at the last name standing (O_NOFOLLOW);
  // onlyNew, for an open that makes its file only where nothing stands
  // (O_EXCL), leaves whatever stands there unchecked, as it is not opened;
  // taking says how what stands there is held to the rule.
  cWalker(const std::string& path, bool followLast, bool onlyNew, sharedFolderRule::eTaking taking)
      : m_rest(componentsOf(path)), m_followLast(followLast && !onlyNew), m_onlyNew(onlyNew), m_taking(taking) {
    const bool absolute = !path.empty() && path.front() == '/';
    m_folderPath = absolute ? "/" : "";
    m_folder.reset(::open(absolute ? "/" : ".", O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (m_folder.get() < 0) fail(errno);
    if (path.empty()) fail(ENOENT);
  }

  cPlace walk() {
    // A path that names a folder leaves nothing to write.
    if (m_place.m_error == 0 && m_rest.empty()) fail(EISDIR);
    while (m_place.m_error == 0 && m_place.m_refusal.empty() && !m_rest.empty()) step();
    return std::move(m_place);
  }

  // Walks every name of the path as a folder, making each one missing with
  // mode in the folder in hand: the folder at the end, held.
  cOpened folders(mode_t mode) {
    m_foldersOnly = true;
    while (m_place.m_error == 0 && m_place.m_refusal.empty() && !m_rest.empty()) stepFolder(mode);
    if (!m_place.m_refusal.empty()) return cOpened::refused(m_place.m_refusal, m_place.m_name);
    if (m_place.m_error != 0) return cOpened::failed(m_place.m_error, m_place.m_name);
    return cOpened::opened(m_folder.release(), shownFolder(m_folderPath));
  }

 private:
  void stepFolder(mode_t mode) {
    const std::string name = m_rest.front();
    m_rest.pop_front();
    if (name == "..") return enter(::openat(m_folder.get(), "..", O_PATH | O_DIRECTORY | O_CLOEXEC), parentOf(m_folderPath));
    const std::string at = joined(m_folderPath, name);
    cHandle handle(::openat(m_folder.get(), name.c_str(), kHandleFlags));
    // A folder another program makes at the same moment is as good as ours.
    for (int tries = 0; handle.get() < 0 && errno == ENOENT && tries < kMostWalks; ++tries) {
      if (::mkdirat(m_folder.get(), name.c_str(), mode) != 0 && errno != EEXIST) return fail(errno, at);
      handle.reset(::openat(m_folder.get(), name.c_str(), kHandleFlags));
    }
    if (handle.get() < 0) return fail(errno, at);
    struct stat met {};
    if (::fstat(handle.get(), &met) != 0) return fail(errno, at);
    if (S_ISLNK(met.st_mode)) return follow(handle.get(), met, at);
    if (!S_ISDIR(met.st_mode)) return fail(ENOTDIR, at);
    enter(handle.release(), at);
  }

  void step() {
    const std::string name = m_rest.front();
    m_rest.pop_front();
    const bool last = m_rest.empty();
    if (name == "..") {
      if (last) return fail(EISDIR);
      return enter(::openat(m_folder.get(), "..", O_PATH | O_DIRECTORY | O_CLOEXEC), parentOf(m_folderPath));
    }
    const std::string at = joined(m_folderPath, name);
    cHandle handle(::openat(m_folder.get(), name.c_str(), kHandleFlags));
    if (handle.get() < 0) {
      if (errno == ENOENT && last) return arrive(name, nullptr);
      return fail(errno, at);
    }
    struct stat met {};
    if (::fstat(handle.get(), &met) != 0) return fail(errno, at);
    if (S_ISLNK(met.st_mode) && (m_followLast || !last)) return follow(handle.get(), met, at);
    if (last) return arrive(name, &met);
    if (!S_ISDIR(met.st_mode)) return fail(ENOTDIR, at);
    enter(handle.release(), at);
  }

  void follow(int handle, const struct stat& met, const std::string& at) {
    if (!allowed(met, at)) return;
    if (++m_linksFollowed > kMostLinksFollowed) return fail(ELOOP, at);
    std::string target;
    if (!readLink(handle, met, target)) return fail(errno, at);
    std::deque<std::string> more = componentsOf(target);
    m_rest.insert(m_rest.begin(), more.begin(), more.end());
    if (!target.empty() && target.front() == '/') enter(::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC), "/");
    // A link to "/" or "." leaves a folder where a file was named.
    if (m_rest.empty() && !m_foldersOnly) fail(EISDIR, at);
  }

  void arrive(const std::string& name, const struct stat* met) {
    const std::string at = joined(m_folderPath, name);
    // A link left standing, or what stands at a name that only a new file
    // may take, is never opened.
    const bool opened = met != nullptr && !S_ISLNK(met->st_mode) && !m_onlyNew;
    if (opened && !allowed(*met, at)) return;
    m_place.m_folder = m_folder.release();
    m_place.m_folderPath = shownFolder(m_folderPath);
    m_place.m_name = name;
    m_place.m_exists = met != nullptr;
    if (met != nullptr) m_place.m_standing = *met;
  }

  // The rule for what was met in the folder in hand; a folder whose state
  // cannot be read allows nothing.
  bool allowed(const struct stat& met, const std::string& at) {
    struct stat folder {};
    if (::fstat(m_folder.get(), &folder) != 0) {
      fail(errno, at);
      return false;
    }
    m_place.m_refusal = sharedFolderRule::writeRefusal(folder, met, at, shownFolder(m_folderPath), m_taking);
    if (!m_place.m_refusal.empty()) m_place.m_name = at;
    return m_place.m_refusal.empty();
  }

  void enter(int folder, const std::string& folderPath) {
    if (folder < 0) return fail(errno, folderPath);
    m_folder.reset(folder);
    m_folderPath = folderPath;
  }

  void fail(int error, const std::string& at = std::string()) {
    m_place.m_error = error != 0 ? error : EIO;
    m_place.m_name = at;
  }

  std::deque<std::string> m_rest;
  bool m_followLast;
  bool m_onlyNew;
  sharedFolderRule::eTaking m_taking;
  bool m_foldersOnly = false;
  cHandle m_folder;
  std::string m_folderPath;
  int m_linksFollowed = 0;
  cPlace m_place;
};

cPlace placeOf(const std::string& path, bool followLast, sharedFolderRule::eTaking taking) {
  return cWalker(path, followLast, false, taking).walk();
}

cOpened makeFolders(const std::string& path, mode_t mode) {
  return cWalker(path, true, false, sharedFolderRule::eTaking::inPlace).folders(mode);
}

namespace {

enum class eTry { done, walkAgain };

// Opens what the place holds, exactly the file checked: through the
// process's own name for a handle on it where /proc is there, else by
// name and compared after.
int reopenChecked(const cPlace& place, int flags, eTry& next) {
  cHandle handle(::openat(place.folder(), place.name().c_str(), kHandleFlags));
  struct stat now {};
  if (handle.get() < 0 || ::fstat(handle.get(), &now) != 0 || !sameFile(now, place.standing())) {
    next = eTry::walkAgain;
    return -1;
  }
  const std::string self = "/proc/self/fd/" + std::to_string(handle.get());
  int fd = ::open(self.c_str(), flags & ~O_NOFOLLOW);
  if (fd < 0 && errno == ENOENT && ::access("/proc/self/fd", F_OK) != 0) {
    fd = ::openat(place.folder(), place.name().c_str(), flags);
    if (fd >= 0 && (::fstat(fd, &now) != 0 || !sameFile(now, place.standing()))) {
      ::close(fd);
      next = eTry::walkAgain;
      return -1;
    }
  }
  if (fd < 0 && (errno == ELOOP || errno == ENOENT)) next = eTry::walkAgain;
  return fd;
}

int openAt(const cPlace& place, int flags, mode_t mode, eTry& next) {
  next = eTry::done;
  const int wanted = (flags & ~(O_CREAT | O_EXCL | O_NOFOLLOW)) | O_CLOEXEC | O_NOCTTY;
  if (!place.exists()) {
    if ((flags & O_CREAT) == 0) {
      errno = ENOENT;
      return -1;
    }
    const int fd = ::openat(place.folder(), place.name().c_str(), wanted | O_CREAT | O_EXCL | O_NOFOLLOW, mode);
    // Something took the name since the walk: it is walked and checked.
    if (fd < 0 && errno == EEXIST && (flags & O_EXCL) == 0) next = eTry::walkAgain;
    return fd;
  }
  if ((flags & (O_CREAT | O_EXCL)) == (O_CREAT | O_EXCL)) {
    errno = EEXIST;
    return -1;
  }
  if (S_ISLNK(place.standing().st_mode)) {
    errno = ELOOP;
    return -1;
  }
  // A FIFO is tried without waiting first, so that a reader missing is
  // known; the user's own then waits for its reader as a plain open does,
  // and an end of the program ends the wait (outputWrites.h). Another
  // account's, which a folder without the sticky bit lets through, fails
  // at once: a name someone else planted never holds the window.
  int fd = reopenChecked(place, wanted | O_NONBLOCK, next);
  if (fd < 0 && errno == ENXIO && next == eTry::done && (flags & O_NONBLOCK) == 0 &&
      S_ISFIFO(place.standing().st_mode) && place.standing().st_uid == ::geteuid()) {
    const outputWrites::cWakeable wakeable;
    do {
      fd = reopenChecked(place, wanted, next);
    } while (fd < 0 && errno == EINTR && next == eTry::done && !outputWrites::hasEndCome());
  }
  return fd;
}

}  // namespace

cOpened open(const std::string& path, int flags, mode_t mode) {
  for (int walks = 0; walks < kMostWalks; ++walks) {
    const bool onlyNew = (flags & (O_CREAT | O_EXCL)) == (O_CREAT | O_EXCL);
    const cPlace place = cWalker(path, (flags & O_NOFOLLOW) == 0, onlyNew, sharedFolderRule::eTaking::inPlace).walk();
    if (place.isRefused()) return cOpened::refused(place.reason(), place.name());
    if (!place.isFound()) return cOpened::failed(place.error(), place.name().empty() ? path : place.name());
    eTry next = eTry::done;
    const int fd = openAt(place, flags, mode, next);
    if (next == eTry::walkAgain) {
      if (fd >= 0) ::close(fd);
      continue;
    }
    if (fd < 0) return cOpened::failed(errno, place.path());
    if ((flags & O_NONBLOCK) == 0 && makeBlocking(fd) != 0) {
      const int error = errno;
      ::close(fd);
      return cOpened::failed(error, place.path());
    }
    return cOpened::opened(fd, place.path());
  }
  return cOpened::failed(EAGAIN, path);
}

namespace {

template <class Stream>
bool openStreamOf(Stream& stream, const std::string& path, std::ios::openmode mode, std::string& reason) {
  if (stream.is_open()) stream.close();
  const bool appending = (mode & std::ios::app) != 0;
  const int access = (mode & std::ios::in) != 0 ? O_RDWR : O_WRONLY;
  cOpened opened = open(path, access | O_CREAT | (appending ? O_APPEND : O_TRUNC));
  if (!opened.isOpen()) {
    reason = opened.reason();
    stream.setstate(std::ios::failbit);
    return false;
  }
  // The stream takes the very descriptor: a FIFO is never opened again,
  // where a second open would wait for a reader anew.
  stream.attach(opened.release());
  reason.clear();
  return true;
}

}  // namespace

bool openStream(cOxFileStream& stream, const std::string& path, std::ios::openmode mode, std::string& reason) {
  return openStreamOf(stream, path, mode, reason);
}

bool openStream(cOxReadWriteFileStream& stream, const std::string& path, std::ios::openmode mode,
                std::string& reason) {
  return openStreamOf(stream, path, mode, reason);
}

}  // namespace ox3::outputDoor
