#include "base/settings/settingsFileLayer.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <utility>
#include <vector>

#include "base/files/sharedFolderRule.h"

namespace ox3::settingsFileLayer {

struct cHeldFile::cEntry {
  int folder = -1;         // the door's folder, O_PATH
  std::string name;        // what SQLite is given
  std::string last;        // the file's own name in the folder
  std::string folderName;  // the folder as SQLite's layer derives it from name
  std::string folderShown;
  mutable std::mutex refusalMutex;
  std::string writeRuleRefusal;
  std::atomic<int> descriptor{-1};  // the file's, as SQLite opened it last
  std::atomic<dev_t> device{0};
  std::atomic<ino_t> inode{0};
  std::atomic<int> writeRefused{0};

  // Why the rule refused the file to a write: SQLite then tries to open it
  // to read, which a store that writes never means, and which would read
  // another file of the user's through a name planted since the walk.
  void refuseReadingToo(const std::string& refusal) {
    const std::lock_guard<std::mutex> lock(refusalMutex);
    writeRuleRefusal = refusal;
  }
  std::string readingRefusal() const {
    const std::lock_guard<std::mutex> lock(refusalMutex);
    return writeRuleRefusal;
  }

  ~cEntry() {
    if (folder >= 0) ::close(folder);
  }
};

namespace {

using cEntry = cHeldFile::cEntry;

thread_local int tFailedErrno = 0;
thread_local std::string tRefusal;
// An open of this thread noted its own failure already.
thread_local bool tOpenNoted = false;

void noteErrno(int error) {
  if (error != 0) tFailedErrno = error;
}

// The companions SQLite keeps beside a file, under the file's name.
constexpr std::array<const char*, 3> kCompanionSuffixes = {"-journal", "-wal", "-shm"};

// The folder SQLite's layer opens to sync a removal or a new file in it:
// the name up to its last slash, "/" or "." where there is none.
std::string folderNameOf(const std::string& name) {
  const std::string::size_type slash = name.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? std::string("/") : name.substr(0, slash);
}

// --- the files held ---

class cRegistry {
 public:
  void add(const std::shared_ptr<cEntry>& entry) {
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_entries.push_back(entry);
  }
  void remove(const cEntry* entry) {
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_entries.erase(std::remove_if(m_entries.begin(), m_entries.end(),
                                   [&](const std::shared_ptr<cEntry>& held) { return held.get() == entry; }),
                    m_entries.end());
  }

  // What a name SQLite's layer uses stands for: one of the held files, one
  // of their companions or their folder; the latest held wins.
  struct cTarget {
    std::shared_ptr<cEntry> entry;
    std::string last;  // in the entry's folder; "." for the folder itself
    bool main = false;
  };
  cTarget find(const char* path) const {
    if (path == nullptr) return {};
    const std::string name(path);
    const std::lock_guard<std::mutex> lock(m_mutex);
    for (auto held = m_entries.rbegin(); held != m_entries.rend(); ++held) {
      const cEntry& entry = **held;
      if (name == entry.name) return {*held, entry.last, true};
      for (const char* suffix : kCompanionSuffixes)
        if (name == entry.name + suffix) return {*held, entry.last + suffix, false};
    }
    for (auto held = m_entries.rbegin(); held != m_entries.rend(); ++held)
      if (name == (*held)->folderName) return {*held, ".", false};
    return {};
  }

 private:
  mutable std::mutex m_mutex;
  std::vector<std::shared_ptr<cEntry>> m_entries;
};

cRegistry& registry() {
  static cRegistry held;
  return held;
}

// --- the system calls of SQLite's default layer, for the names held ---

using openCall = int (*)(const char*, int, int);
using statCall = int (*)(const char*, struct stat*);
using accessCall = int (*)(const char*, int);
using unlinkCall = int (*)(const char*);

openCall sOpen = nullptr;
statCall sStat = nullptr;
accessCall sAccess = nullptr;
unlinkCall sUnlink = nullptr;

// Why what stands in the held folder may not be opened; empty when it may.
std::string refusalOf(const cEntry& entry, const std::string& shown, const struct stat& met, bool writes) {
  if (S_ISDIR(met.st_mode)) return std::string();
  if (!S_ISREG(met.st_mode)) return notRegularText(met.st_mode, shown);
  struct stat folder {};
  if (::fstat(entry.folder, &folder) != 0) return std::string();
  using sharedFolderRule::eTaking;
  return sharedFolderRule::writeRefusal(folder, met, shown, entry.folderShown,
                                        writes ? eTaking::inPlace : eTaking::reading);
}

int refuse(int descriptor, std::string refusal, int error) {
  if (descriptor >= 0) ::close(descriptor);
  tRefusal = std::move(refusal);
  errno = error;
  return -1;
}

// A file of the held folder: never through a link at its name, never
// waiting, only a regular file, held to the rule before and after.
int openHeld(const cRegistry::cTarget& target, int flags, int mode) {
  const cEntry& entry = *target.entry;
  const bool writes = (flags & O_ACCMODE) != O_RDONLY;
  const std::string shown = target.main ? entry.name : entry.name + target.last.substr(entry.last.size());
  struct stat met {};
  if (::fstatat(entry.folder, target.last.c_str(), &met, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISLNK(met.st_mode)) {
    if (S_ISDIR(met.st_mode)) return refuse(-1, std::string(), EISDIR);
    if (std::string refusal = refusalOf(entry, shown, met, writes); !refusal.empty())
      return refuse(-1, std::move(refusal), EACCES);
  }
  // A settings file made here is readable by its owner only; SQLite gives
  // its companions the file's mode.
  const mode_t made = target.main ? 0600 : static_cast<mode_t>(mode);
  constexpr int kNeverWaiting = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
  const int fd = ::openat(entry.folder, target.last.c_str(), flags | kNeverWaiting, made);
  if (fd < 0) return -1;
  if (::fstat(fd, &met) != 0) return refuse(fd, std::string(), errno);
  if (S_ISDIR(met.st_mode)) return refuse(fd, std::string(), EISDIR);
  if (std::string refusal = refusalOf(entry, shown, met, writes); !refusal.empty())
    return refuse(fd, std::move(refusal), S_ISREG(met.st_mode) ? EACCES : ENXIO);
  const int status = ::fcntl(fd, F_GETFL);
  if (status < 0 || ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK) != 0) return refuse(fd, std::string(), errno);
  return fd;
}

int layerOpen(const char* path, int flags, int mode) {
  const cRegistry::cTarget target = registry().find(path);
  if (!target.entry) return sOpen(path, flags, mode);
  cEntry& entry = *target.entry;
  if (target.last == ".") return ::openat(entry.folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  tOpenNoted = true;
  const bool writes = (flags & O_ACCMODE) != O_RDONLY;
  if (target.main && !writes) {
    if (std::string refused = entry.readingRefusal(); !refused.empty()) {
      noteErrno(EACCES);
      return refuse(-1, std::move(refused), EACCES);
    }
  }
  // A refusal an earlier call left stays said unless this open refuses.
  const std::string earlier = std::exchange(tRefusal, std::string());
  const int fd = openHeld(target, flags, mode);
  const bool refusedByRule = fd < 0 && !tRefusal.empty();
  if (!refusedByRule) tRefusal = earlier;
  if (!target.main) {
    if (fd < 0) noteErrno(errno);
    return fd;
  }
  if (fd >= 0) {
    struct stat opened {};
    if (::fstat(fd, &opened) == 0) {
      entry.device = opened.st_dev;
      entry.inode = opened.st_ino;
    }
    entry.descriptor = fd;
    if (writes) entry.writeRefused = 0;
    return fd;
  }
  int error = errno;
  if (writes && refusedByRule) entry.refuseReadingToo(tRefusal);
  // SQLite takes a file it may not write read-only: a file that is missing
  // then is one that could not be made, for the first open's reason.
  if (writes && !refusedByRule && error != ENOENT) entry.writeRefused = error;
  if (!writes && error == ENOENT && entry.writeRefused != 0) error = entry.writeRefused;
  noteErrno(error);
  errno = error;
  return -1;
}

int layerStat(const char* path, struct stat* out) {
  const cRegistry::cTarget target = registry().find(path);
  if (!target.entry) return sStat(path, out);
  if (target.last == ".") return ::fstat(target.entry->folder, out);
  return ::fstatat(target.entry->folder, target.last.c_str(), out, AT_SYMLINK_NOFOLLOW);
}

int layerAccess(const char* path, int mode) {
  const cRegistry::cTarget target = registry().find(path);
  if (!target.entry) return sAccess(path, mode);
  return ::faccessat(target.entry->folder, target.last.c_str(), mode, AT_SYMLINK_NOFOLLOW);
}

int layerUnlink(const char* path) {
  const cRegistry::cTarget target = registry().find(path);
  if (!target.entry || target.last == ".") return sUnlink(path);
  return ::unlinkat(target.entry->folder, target.last.c_str(), 0);
}

// --- the layer in front of SQLite's default one ---

// A file of the layer: the layer below's own file object lies right behind
// it, in the same block SQLite allocates (szOsFile).
struct cLayerFile {
  sqlite3_file file;

  sqlite3_file* below() { return reinterpret_cast<sqlite3_file*>(this + 1); }
  static cLayerFile* of(sqlite3_file* file) { return reinterpret_cast<cLayerFile*>(file); }
  static const sqlite3_io_methods* methodsBelow(sqlite3_file* file) { return of(file)->below()->pMethods; }
  static sqlite3_file* real(sqlite3_file* file) { return of(file)->below(); }

  static inline sqlite3_vfs* sBelow = nullptr;
  static const sqlite3_io_methods kMethods;

  // Takes errno once the call has returned: as a second argument beside
  // the call it could be read before the call is made.
  static int noted(int result) {
    if (result != SQLITE_OK && result != SQLITE_BUSY) noteErrno(errno);
    return result;
  }

  static int open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    sqlite3_file* below = of(file)->below();
    errno = 0;
    tOpenNoted = false;
    const int result = sBelow->xOpen(sBelow, name, below, flags, outFlags);
    if (result != SQLITE_OK && !tOpenNoted) noteErrno(errno);
    // SQLite closes what has methods, whether the open succeeded or not.
    file->pMethods = below->pMethods != nullptr ? &kMethods : nullptr;
    return result;
  }
  static int fullPathname(sqlite3_vfs*, const char* name, int size, char* out) {
    const cRegistry::cTarget target = registry().find(name);
    if (!target.entry || !target.main) return sBelow->xFullPathname(sBelow, name, size, out);
    if (static_cast<int>(target.entry->name.size()) >= size) return SQLITE_CANTOPEN;
    std::memcpy(out, target.entry->name.c_str(), target.entry->name.size() + 1);
    return SQLITE_OK;
  }

  static int read(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset) {
    errno = 0;
    return noted(methodsBelow(file)->xRead(real(file), buffer, amount, offset));
  }
  static int write(sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset) {
    errno = 0;
    return noted(methodsBelow(file)->xWrite(real(file), buffer, amount, offset));
  }
  static int truncate(sqlite3_file* file, sqlite3_int64 size) {
    errno = 0;
    return noted(methodsBelow(file)->xTruncate(real(file), size));
  }
  static int sync(sqlite3_file* file, int flags) {
    errno = 0;
    return noted(methodsBelow(file)->xSync(real(file), flags));
  }
  static int lock(sqlite3_file* file, int level) {
    errno = 0;
    return noted(methodsBelow(file)->xLock(real(file), level));
  }
  static int unlock(sqlite3_file* file, int level) {
    errno = 0;
    return noted(methodsBelow(file)->xUnlock(real(file), level));
  }
  static int close(sqlite3_file* file) { return methodsBelow(file)->xClose(real(file)); }
  static int fileSize(sqlite3_file* file, sqlite3_int64* size) {
    return methodsBelow(file)->xFileSize(real(file), size);
  }
  static int checkReservedLock(sqlite3_file* file, int* reserved) {
    return methodsBelow(file)->xCheckReservedLock(real(file), reserved);
  }
  static int fileControl(sqlite3_file* file, int operation, void* argument) {
    if (operation == SQLITE_FCNTL_LAST_ERRNO && tFailedErrno != 0) {
      *static_cast<int*>(argument) = tFailedErrno;
      return SQLITE_OK;
    }
    return methodsBelow(file)->xFileControl(real(file), operation, argument);
  }
  static int sectorSize(sqlite3_file* file) { return methodsBelow(file)->xSectorSize(real(file)); }
  static int deviceCharacteristics(sqlite3_file* file) {
    return methodsBelow(file)->xDeviceCharacteristics(real(file));
  }
  // A layer below of an older version has no shared memory or mapping:
  // SQLite then takes the answers its own missing methods give.
  static int shmMap(sqlite3_file* file, int region, int size, int extend, void volatile** memory) {
    const sqlite3_io_methods* below = methodsBelow(file);
    return below->iVersion >= 2 ? below->xShmMap(real(file), region, size, extend, memory) : SQLITE_IOERR;
  }
  static int shmLock(sqlite3_file* file, int offset, int count, int flags) {
    const sqlite3_io_methods* below = methodsBelow(file);
    return below->iVersion >= 2 ? below->xShmLock(real(file), offset, count, flags) : SQLITE_IOERR;
  }
  static void shmBarrier(sqlite3_file* file) {
    const sqlite3_io_methods* below = methodsBelow(file);
    if (below->iVersion >= 2) below->xShmBarrier(real(file));
  }
  static int shmUnmap(sqlite3_file* file, int deleteFlag) {
    const sqlite3_io_methods* below = methodsBelow(file);
    return below->iVersion >= 2 ? below->xShmUnmap(real(file), deleteFlag) : SQLITE_OK;
  }
  static int fetch(sqlite3_file* file, sqlite3_int64 offset, int amount, void** pages) {
    const sqlite3_io_methods* below = methodsBelow(file);
    if (below->iVersion >= 3) return below->xFetch(real(file), offset, amount, pages);
    *pages = nullptr;
    return SQLITE_OK;
  }
  static int unfetch(sqlite3_file* file, sqlite3_int64 offset, void* pages) {
    const sqlite3_io_methods* below = methodsBelow(file);
    return below->iVersion >= 3 ? below->xUnfetch(real(file), offset, pages) : SQLITE_OK;
  }
};

const sqlite3_io_methods cLayerFile::kMethods = {
    3,
    &cLayerFile::close,
    &cLayerFile::read,
    &cLayerFile::write,
    &cLayerFile::truncate,
    &cLayerFile::sync,
    &cLayerFile::fileSize,
    &cLayerFile::lock,
    &cLayerFile::unlock,
    &cLayerFile::checkReservedLock,
    &cLayerFile::fileControl,
    &cLayerFile::sectorSize,
    &cLayerFile::deviceCharacteristics,
    &cLayerFile::shmMap,
    &cLayerFile::shmLock,
    &cLayerFile::shmBarrier,
    &cLayerFile::shmUnmap,
    &cLayerFile::fetch,
    &cLayerFile::unfetch,
};

constexpr const char* kLayerName = "oxtuvo-settings";

template <class Call>
bool replaceCall(sqlite3_vfs* system, const char* name, Call& saved, Call ours) {
  saved = reinterpret_cast<Call>(system->xGetSystemCall(system, name));
  return saved != nullptr &&
         system->xSetSystemCall(system, name, reinterpret_cast<sqlite3_syscall_ptr>(ours)) == SQLITE_OK;
}

struct cInstalled {
  sqlite3_vfs layer{};
  int result = SQLITE_OK;

  cInstalled() {
    result = sqlite3_initialize();
    if (result != SQLITE_OK) return;
    sqlite3_vfs* system = sqlite3_vfs_find("unix");
    sqlite3_vfs* below = sqlite3_vfs_find(nullptr);
    if (system == nullptr || below == nullptr || system->iVersion < 3 ||
        !replaceCall(system, "open", sOpen, &layerOpen) || !replaceCall(system, "stat", sStat, &layerStat) ||
        !replaceCall(system, "access", sAccess, &layerAccess) ||
        !replaceCall(system, "unlink", sUnlink, &layerUnlink)) {
      result = SQLITE_ERROR;
      return;
    }
    cLayerFile::sBelow = below;
    layer = *below;
    layer.pNext = nullptr;
    layer.zName = kLayerName;
    layer.szOsFile = static_cast<int>(sizeof(cLayerFile)) + below->szOsFile;
    layer.xOpen = &cLayerFile::open;
    layer.xFullPathname = &cLayerFile::fullPathname;
    result = sqlite3_vfs_register(&layer, 1);
  }
};

}  // namespace

bool install(const char** failure) {
  static const cInstalled kInstalled;
  if (failure != nullptr) *failure = kInstalled.result == SQLITE_OK ? "" : sqlite3_errstr(kInstalled.result);
  return kInstalled.result == SQLITE_OK;
}

std::string notRegularText(mode_t mode, const std::string& path) {
  const char* kind = S_ISFIFO(mode) ? "FIFO" : S_ISSOCK(mode) ? "socket" : "device";
  if (S_ISREG(mode) || S_ISDIR(mode)) return std::string();
  return std::string("the ") + kind + " \"" + path + "\" is no regular file";
}

// --- cHeldFile ---

cHeldFile::cHeldFile(const outputDoor::cPlace& place) : m_entry(std::make_shared<cEntry>()) {
  install();
  m_entry->folder = ::fcntl(place.folder(), F_DUPFD_CLOEXEC, 0);
  if (m_entry->folder < 0) {
    m_error = errno;
    return;
  }
  m_entry->name = place.path();
  m_entry->last = place.name();
  m_entry->folderName = folderNameOf(m_entry->name);
  m_entry->folderShown = place.folderPath();
  registry().add(m_entry);
}

cHeldFile::~cHeldFile() { registry().remove(m_entry.get()); }

bool cHeldFile::isHeld() const { return m_entry->folder >= 0; }

const std::string& cHeldFile::name() const { return m_entry->name; }

int cHeldFile::setMode(mode_t mode) const {
  const int fd = m_entry->descriptor;
  struct stat now {};
  // A descriptor SQLite has closed since may be another file's by now.
  if (fd < 0 || ::fstat(fd, &now) != 0 || now.st_dev != m_entry->device || now.st_ino != m_entry->inode) return EBADF;
  return ::fchmod(fd, mode) == 0 ? 0 : errno;
}

int cHeldFile::writeRefusedErrno() const { return m_entry->writeRefused; }

int lastErrno() { return tFailedErrno; }

void clearLastErrno() {
  tFailedErrno = 0;
  tRefusal.clear();
}

const std::string& lastRefusal() { return tRefusal; }

}  // namespace ox3::settingsFileLayer
