#include "app/core/zelSettingsRecords.h"

#include "base/settings/cDataBaseContents.h"

namespace zelSettingsRecords {

namespace db = ox3::sqliteDataBaseInterface;

std::vector<unsigned long long> recordKeys(ox3::cDataBaseInterface& store, unsigned int type) {
  std::vector<unsigned long long> keys;
  if (const ox3::cDataBaseContents* contents = store.getDataBaseInterfaceContents()) {
    const ox3::cDataBaseContents copy = *contents;
    copy.getEntriesForType(static_cast<int>(type), keys);
  }
  return keys;
}

unsigned long long putRecord(ox3::cDataBaseInterface& store, unsigned int type, const ox3::cDataBaseBuffer& bytes) {
  // Finding the key reads the store's contents into the store's own buffer,
  // where the caller may have written the record: it is kept aside first.
  ox3::cDataBaseBuffer record;
  if (bytes.size() > 0) record.put(bytes.bufferStart, bytes.size());
  const std::vector<unsigned long long> keys = recordKeys(store, type);
  const unsigned long long key = keys.empty() ? store.getNewPrimaryKey() : keys.front();
  store.putToDb(key, record, db::tablePermData);
  store.getDataBaseInterfaceContents()->addEntry(key, static_cast<ox3::dataBaseContentsTypes::dbEntryType>(type));
  return key;
}

bool getRecord(ox3::cDataBaseInterface& store, unsigned int type) {
  const std::vector<unsigned long long> keys = recordKeys(store, type);
  if (keys.empty()) return false;
  store.getDb(keys.front(), db::tablePermData);
  return true;
}

}  // namespace zelSettingsRecords
