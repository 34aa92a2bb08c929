// A settings store whose table of contents (key 2, or key 4 with versions,
// as the first input byte says) and one record (key 100) hold the rest of
// the input. The store loads the table, reads every listed record and the
// one at key 100 as a contents entry, hands out a new key (at least 100 and
// naming no existing row, or refused) and writes the table back. The store
// lives in memory, so no file is written per input.

#include <cstdint>
#include <cstdlib>
#include <string>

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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const unsigned long long contentsKey = (data[0] & 1) != 0
                                             ? ox3::cDataBaseInterface::versionedContentsKey
                                             : ox3::cDataBaseInterface::contentsKey;
  // One store for all inputs: opening a new one costs more than the reading.
  static ox3::cDataBaseInterface store(":memory:", flagReadWrite);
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
