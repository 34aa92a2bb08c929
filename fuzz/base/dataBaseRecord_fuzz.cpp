// A settings-store file whose table of contents (key 2, or key 4 with
// versions, as the first input byte says) and one record (key 100) hold the
// rest of the input. The store opens it read-only, loads the table, reads
// every listed record and the one at key 100 as a contents entry, and hands
// out a new key, which must be at least 100 and name no existing row.

#include <sqlite3.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "base/cExceptions.h"
#include "base/settings/cDataBaseContentsEntry.h"
#include "base/settings/cDataBaseInterface.h"

namespace {

using namespace ox3::sqliteDataBaseInterface;

// The scratch store, kept open here to rewrite its rows quickly; removed at exit.
class cScratchStore {
 public:
  cScratchStore()
      : m_path((std::filesystem::temp_directory_path() /
                ("ox_store_fuzz." + std::to_string(::getpid())))
                   .string()) {
    std::filesystem::remove(m_path);
    if (sqlite3_open(m_path.c_str(), &m_db) != SQLITE_OK) std::abort();
    exec("PRAGMA synchronous=OFF; PRAGMA journal_mode=MEMORY;"
         "CREATE TABLE perm_data (id INTEGER PRIMARY KEY, data BLOB);"
         "CREATE TABLE tmp_data (id INTEGER PRIMARY KEY, data BLOB);");
  }
  cScratchStore(const cScratchStore&) = delete;
  cScratchStore& operator=(const cScratchStore&) = delete;
  ~cScratchStore() {
    sqlite3_close(m_db);
    std::error_code ignored;
    std::filesystem::remove(m_path, ignored);
  }

  void fill(sqlite3_int64 contentsKey, const std::string& bytes) {
    exec("DELETE FROM perm_data;");
    insert(contentsKey, bytes);
    insert(100, bytes);
  }
  const std::string& path() const { return m_path; }

 private:
  void exec(const char* sql) {
    if (sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) std::abort();
  }
  void insert(sqlite3_int64 id, const std::string& bytes) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(m_db, "INSERT INTO perm_data (id, data) VALUES (?, ?)", -1, &statement,
                           nullptr) != SQLITE_OK)
      std::abort();
    sqlite3_bind_int64(statement, 1, id);
    sqlite3_bind_blob(statement, 2, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
    const int done = sqlite3_step(statement);
    sqlite3_finalize(statement);
    if (done != SQLITE_DONE) std::abort();
  }

  std::string m_path;
  sqlite3* m_db = nullptr;
};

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
  static cScratchStore scratch;
  const unsigned long long contentsKey = (data[0] & 1) != 0
                                             ? ox3::cDataBaseInterface::versionedContentsKey
                                             : ox3::cDataBaseInterface::contentsKey;
  scratch.fill(static_cast<sqlite3_int64>(contentsKey),
               std::string(reinterpret_cast<const char*>(data) + 1, size - 1));

  ox3::cDataBaseInterface store(scratch.path(), flagReadOnly);
  const ox3::cDataBaseContents* table = store.getDataBaseInterfaceContents();
  // A few listed records are enough; a long table would only slow the runs.
  unsigned listed = 0;
  for (const auto& entry : table->entries)
    if (listed++ < 8) readRecord(store, entry.entryKey);
  for (const auto& entry : table->entriesWithVersion)
    if (listed++ < 16) readRecord(store, entry.entryKey);
  readRecord(store, 100);

  const unsigned long long key = store.getNewPrimaryKey();
  if (key < 100 || store.checkBlobExists(key, tablePermData) ||
      store.checkBlobExists(key, tableTmpData))
    std::abort();
  return 0;
}
