#include "app/core/cZelStoreProgress.h"

#include <sqlite3.h>

// A file of the watched layer: SQLite's own file object of the layer below
// lies right behind it, in the same block SQLite allocates (szOsFile).
struct cZelStoreProgressFile {
  sqlite3_file watched;

  sqlite3_file* below() { return reinterpret_cast<sqlite3_file*>(this + 1); }
  static cZelStoreProgressFile* of(sqlite3_file* file) { return reinterpret_cast<cZelStoreProgressFile*>(file); }
  static const sqlite3_io_methods* methodsBelow(sqlite3_file* file) { return of(file)->below()->pMethods; }

  // The layer below; set once, by install, before any file is opened here.
  static inline sqlite3_vfs* sBelow = nullptr;
  static const sqlite3_io_methods kMethods;

  static int open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    sqlite3_file* real = of(file)->below();
    const int result = sBelow->xOpen(sBelow, name, real, flags, outFlags);
    // SQLite closes what has methods, whether the open succeeded or not.
    file->pMethods = real->pMethods != nullptr ? &kMethods : nullptr;
    return result;
  }

  // The calls that reach the disk: each one returned is a move.
  static int read(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset) {
    const int result = methodsBelow(file)->xRead(of(file)->below(), buffer, amount, offset);
    cZelStoreProgress::moved();
    return result;
  }
  static int write(sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset) {
    const int result = methodsBelow(file)->xWrite(of(file)->below(), buffer, amount, offset);
    cZelStoreProgress::moved();
    return result;
  }
  static int truncate(sqlite3_file* file, sqlite3_int64 size) {
    const int result = methodsBelow(file)->xTruncate(of(file)->below(), size);
    cZelStoreProgress::moved();
    return result;
  }
  static int sync(sqlite3_file* file, int flags) {
    const int result = methodsBelow(file)->xSync(of(file)->below(), flags);
    cZelStoreProgress::moved();
    return result;
  }

  // The rest is passed on as it is.
  static int close(sqlite3_file* file) { return methodsBelow(file)->xClose(of(file)->below()); }
  static int fileSize(sqlite3_file* file, sqlite3_int64* size) {
    return methodsBelow(file)->xFileSize(of(file)->below(), size);
  }
  static int lock(sqlite3_file* file, int level) { return methodsBelow(file)->xLock(of(file)->below(), level); }
  static int unlock(sqlite3_file* file, int level) { return methodsBelow(file)->xUnlock(of(file)->below(), level); }
  static int checkReservedLock(sqlite3_file* file, int* reserved) {
    return methodsBelow(file)->xCheckReservedLock(of(file)->below(), reserved);
  }
  static int fileControl(sqlite3_file* file, int operation, void* argument) {
    return methodsBelow(file)->xFileControl(of(file)->below(), operation, argument);
  }
  static int sectorSize(sqlite3_file* file) { return methodsBelow(file)->xSectorSize(of(file)->below()); }
  static int deviceCharacteristics(sqlite3_file* file) {
    return methodsBelow(file)->xDeviceCharacteristics(of(file)->below());
  }
  // A layer below of an older version has no shared memory or mapping:
  // SQLite then takes the answers its own missing methods give.
  static int shmMap(sqlite3_file* file, int region, int size, int extend, void volatile** memory) {
    const sqlite3_io_methods* below = methodsBelow(file);
    return below->iVersion >= 2 ? below->xShmMap(of(file)->below(), region, size, extend, memory) : SQLITE_IOERR;
  }
  static int shmLock(sqlite3_file* file, int offset, int count, int flags) {
    const sqlite3_io_methods* below = methodsBelow(file);
    return below->iVersion >= 2 ? below->xShmLock(of(file)->below(), offset, count, flags) : SQLITE_IOERR;
  }
  static void shmBarrier(sqlite3_file* file) {
    const sqlite3_io_methods* below = methodsBelow(file);
    if (below->iVersion >= 2) below->xShmBarrier(of(file)->below());
  }
  static int shmUnmap(sqlite3_file* file, int deleteFlag) {
    const sqlite3_io_methods* below = methodsBelow(file);
    return below->iVersion >= 2 ? below->xShmUnmap(of(file)->below(), deleteFlag) : SQLITE_OK;
  }
  static int fetch(sqlite3_file* file, sqlite3_int64 offset, int amount, void** pages) {
    const sqlite3_io_methods* below = methodsBelow(file);
    if (below->iVersion >= 3) return below->xFetch(of(file)->below(), offset, amount, pages);
    *pages = nullptr;
    return SQLITE_OK;
  }
  static int unfetch(sqlite3_file* file, sqlite3_int64 offset, void* pages) {
    const sqlite3_io_methods* below = methodsBelow(file);
    return below->iVersion >= 3 ? below->xUnfetch(of(file)->below(), offset, pages) : SQLITE_OK;
  }
};

const sqlite3_io_methods cZelStoreProgressFile::kMethods = {
    3,
    &cZelStoreProgressFile::close,
    &cZelStoreProgressFile::read,
    &cZelStoreProgressFile::write,
    &cZelStoreProgressFile::truncate,
    &cZelStoreProgressFile::sync,
    &cZelStoreProgressFile::fileSize,
    &cZelStoreProgressFile::lock,
    &cZelStoreProgressFile::unlock,
    &cZelStoreProgressFile::checkReservedLock,
    &cZelStoreProgressFile::fileControl,
    &cZelStoreProgressFile::sectorSize,
    &cZelStoreProgressFile::deviceCharacteristics,
    &cZelStoreProgressFile::shmMap,
    &cZelStoreProgressFile::shmLock,
    &cZelStoreProgressFile::shmBarrier,
    &cZelStoreProgressFile::shmUnmap,
    &cZelStoreProgressFile::fetch,
    &cZelStoreProgressFile::unfetch,
};

namespace {

constexpr const char* kLayerName = "oxtuvo-progress";

// The default layer's own methods serve every call but the open, which
// puts each file of the layer below behind one of ours.
struct cWatchedLayer {
  sqlite3_vfs layer{};
  int result = SQLITE_OK;

  cWatchedLayer() {
    result = sqlite3_initialize();
    sqlite3_vfs* below = result == SQLITE_OK ? sqlite3_vfs_find(nullptr) : nullptr;
    if (below == nullptr) {
      if (result == SQLITE_OK) result = SQLITE_ERROR;
      return;
    }
    cZelStoreProgressFile::sBelow = below;
    layer = *below;
    layer.pNext = nullptr;
    layer.zName = kLayerName;
    layer.szOsFile = static_cast<int>(sizeof(cZelStoreProgressFile)) + below->szOsFile;
    layer.xOpen = &cZelStoreProgressFile::open;
    result = sqlite3_vfs_register(&layer, 1);
  }
};

}  // namespace

bool cZelStoreProgress::install(const char** failure) {
  static const cWatchedLayer kInstalled;
  if (failure != nullptr) *failure = kInstalled.result == SQLITE_OK ? "" : sqlite3_errstr(kInstalled.result);
  return kInstalled.result == SQLITE_OK;
}
