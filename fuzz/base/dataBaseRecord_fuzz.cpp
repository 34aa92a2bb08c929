// A settings store whose table of contents (key 2, or key 4 with versions,
// as the first input byte says) and one record (key 100) hold the rest of
// the input. The store loads the table, reads every listed record and the
// one at key 100 as a contents entry, hands out a new key (at least 100 and
// naming no existing row, or refused) and writes the table back. The
// store's open makes a real file of any name it is given, so one store file
// serves every input, in a scratch folder of this process that goes at the
// exit: nothing is written into the folder the harness runs in.

#include <stdlib.h>

#include <cstdint>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <string>
#include <system_error>

#include "base/cExceptions.h"
#include "base/settings/cDataBaseContentsEntry.h"
#include "base/settings/cDataBaseInterface.h"

namespace {

using namespace ox3::sqliteDataBaseInterface;

void readRecord(ox3::cDataBaseInterface& store, unsigned long long key) {
  try {
    store.getDb(key, tablePermData);
    ox3::cDataBaseContentsEntry entry;
    entry.deserialize(store);
  } catch (const ox3::cSqliteDataBaseException&) {
  } catch (const ox3::cSerializerException&) {
  }
}

// The store and the folder of this process it lies in, in memory where the
// system offers it (each input's writes are synced); the store is closed
// before the folder goes. Without a folder the harness does nothing.
struct scratchStore {
  scratchStore() {
    std::error_code error;
    const std::filesystem::path base = std::filesystem::is_directory("/dev/shm", error)
                                           ? std::filesystem::path("/dev/shm")
                                           : std::filesystem::temp_directory_path(error);
    std::string pattern = (base / "ox_databaserecord_fuzz.XXXXXX").string();
    if (error || ::mkdtemp(pattern.data()) == nullptr) return;
    folder = pattern;
    store.open((folder / "store.db").string(), flagReadWrite);
  }
  ~scratchStore() {
    try {
      store.close();
    } catch (const std::exception&) {
    }
    std::error_code error;
    if (!folder.empty()) std::filesystem::remove_all(folder, error);
  }
  scratchStore(const scratchStore&) = delete;
  scratchStore& operator=(const scratchStore&) = delete;

  std::filesystem::path folder;
  ox3::cDataBaseInterface store;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const unsigned long long contentsKey = (data[0] & 1) != 0
                                             ? ox3::cDataBaseInterface::versionedContentsKey
                                             : ox3::cDataBaseInterface::contentsKey;
  // One store for all inputs: opening a new one costs more than the reading.
  static scratchStore scratch;
  if (scratch.folder.empty()) return 0;
  ox3::cDataBaseInterface& store = scratch.store;
  store.del(ox3::cDataBaseInterface::contentsKey, tablePermData);
  store.del(ox3::cDataBaseInterface::versionedContentsKey, tablePermData);
  store.releaseDataBaseInterfaceContents();
  store.setBufferString(std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
  store.putToDb(contentsKey, store, tablePermData);
  store.putToDb(100, store, tablePermData);

  const ox3::cDataBaseContents* table = store.getDataBaseInterfaceContents();
  // A few listed records are enough; a long table would only slow the runs.
  unsigned listed = 0;
  for (const auto& entry : table->entries)
    if (listed++ < 8) readRecord(store, entry.entryKey);
  for (const auto& entry : table->entriesWithVersion)
    if (listed++ < 16) readRecord(store, entry.entryKey);
  readRecord(store, 100);

  try {
    const unsigned long long key = store.getNewPrimaryKey();
    if (key < 100 || store.checkBlobExists(key, tablePermData) ||
        store.checkBlobExists(key, tableTmpData))
      std::abort();
  } catch (const ox3::cSqliteDataBaseException&) {
    // No key left above the ones listed: refused, never wrapped.
  }
  // The table goes back under its key, as on closing.
  store.putDataBaseInterfaceContents();
  return 0;
}
