#include "base/settings/cSqliteDataBaseInterface.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <memory>
#include <system_error>

#include "base/settings/cDataBaseBuffer.h"
#include "base/cExceptions.h"
#include "base/files/cOxFilePath.h"
#include "base/files/outputDoor.h"
#include "base/files/sharedFolderRule.h"
#include "base/settings/settingsFileAccess.h"
#include "base/settings/settingsFileLayer.h"

namespace ox3 {

using namespace sqliteDataBaseInterface;

namespace {

// The errno behind the handle's last error, 0 when that error came from
// no file access (a constraint, bad SQL). SQLite's own words say only that
// a read or write of the file failed ("disk I/O error", "database or disk
// is full"), that it could not be opened or written ("unable to open
// database file", "attempt to write a readonly database"), where the
// system said why ("File too large", "Read-only file system"). SQLite
// keeps an errno of its own only for an I/O or cannot-open failure, and
// keeps it past later failures of other kinds: the file layer's, taken in
// the store's call that failed, comes first.
int reasonErrorOf(sqlite3* handle, const settingsFileLayer::cHeldFile* held) {
  if (handle == nullptr) return 0;
  const int layer = settingsFileLayer::lastErrno();
  switch (sqlite3_errcode(handle)) {
    // A write that came short for want of space keeps no errno.
    case SQLITE_FULL: return layer != 0 ? layer : ENOSPC;
    case SQLITE_IOERR:
    case SQLITE_CANTOPEN: return layer != 0 ? layer : sqlite3_system_errno(handle);
    // A file SQLite could not open to write it took read-only.
    case SQLITE_READONLY:
      if (held != nullptr && held->writeRefusedErrno() != 0) return held->writeRefusedErrno();
      return layer;
    case SQLITE_PERM: return layer;
    default: return 0;
  }
}

// The words SQLite gives a file it cannot open, for the failures the walk
// to it meets first.
constexpr const char* kCannotOpen = "unable to open database file";

constexpr int kWritableFlags =
    SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_PRIVATECACHE;
constexpr int kReadOnlyFlags = SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_PRIVATECACHE;
// Two copies of a program share one settings file: a store that finds the
// file locked by the other's save waits this long before it gives up.
constexpr int kBusyWaitMs = 2000;

// A settings or profile file may come from anyone: its triggers would run
// their maker's SQL inside our writes, a view could stand where a record
// table is looked for, and functions named in its schema would run on our
// reads. None of them is ever made here, so none is taken from a file.
void runNoSqlOfTheFile(sqlite3* handle) {
  sqlite3_db_config(handle, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
  sqlite3_db_config(handle, SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
  sqlite3_db_config(handle, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
  sqlite3_db_config(handle, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
}

// A writer killed inside its transaction leaves a hot journal beside the
// file: the pages it replaced. SQLite puts them back at the next read, but
// only through a connection that may write; a read-only one fails every
// read until then ("attempt to write a readonly database").
bool hotJournalBlocksReading(sqlite3* handle) {
  return sqlite3_exec(handle, "select count(*) from sqlite_master;", nullptr, nullptr, nullptr) == SQLITE_READONLY &&
         sqlite3_extended_errcode(handle) == SQLITE_READONLY_ROLLBACK;
}

// Reads the file once through a connection that may write, which rolls the
// hot journal back: the file then holds its last completed transaction.
// Nothing is made where there is no file, and a file the process may not
// write stays as it is, as does one whose journal another user put there
// since the open looked.
void rollBackHotJournal(const std::string& path) {
  if (!settingsFileAccess::companionRefusal(path).empty()) return;
  sqlite3* writer = nullptr;
  if (sqlite3_open_v2(path.c_str(), &writer,
                      SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_PRIVATECACHE | SQLITE_OPEN_NOFOLLOW,
                      nullptr) == SQLITE_OK) {
    runNoSqlOfTheFile(writer);
    sqlite3_busy_timeout(writer, kBusyWaitMs);
    sqlite3_exec(writer, "select count(*) from sqlite_master;", nullptr, nullptr, nullptr);
  }
  sqlite3_close(writer);
}

struct statementCloser {
  void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using statementPtr = std::unique_ptr<sqlite3_stmt, statementCloser>;

struct blobCloser {
  void operator()(sqlite3_blob* b) const { sqlite3_blob_close(b); }
};
using blobPtr = std::unique_ptr<sqlite3_blob, blobCloser>;

bool isRecordTable(const std::string& name) {
  return name == table_id_to_string(tableTmpData) || name == table_id_to_string(tablePermData);
}

// A plain identifier or "*": safe to place in a select list.
bool isPlainColumn(const std::string& column) {
  if (column == "*") return true;
  if (column.empty() || (column[0] >= '0' && column[0] <= '9')) return false;
  for (char c : column)
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'))
      return false;
  return true;
}

// Row ids are signed 64-bit in SQLite; keys travel as their bit pattern.
sqlite3_int64 toRowId(unsigned long long id) { return static_cast<sqlite3_int64>(id); }

// Null when the statement cannot be prepared; sqlite3_errmsg tells why.
statementPtr prepare(sqlite3* db, const std::string& sql) {
  sqlite3_stmt* raw = nullptr;
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, &raw, nullptr) == SQLITE_OK) return statementPtr(raw);
  sqlite3_finalize(raw);
  return nullptr;
}

// Steps over any rows; SQLITE_DONE when the statement ran to its end.
int stepToEnd(sqlite3_stmt* statement) {
  int rc;
  while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
  }
  return rc;
}

// A record is read by its rowid and looked up and written by its id: the
// two agree only where id is the table's INTEGER PRIMARY KEY, which SQLite
// makes the rowid itself (not so for one declared DESC, or in a table
// without rowid, both of which keep their key in an index of their own).
// Every table this layer makes has that layout.
bool keyedById(sqlite3* db, const std::string& table) {
  const statementPtr statement = prepare(db,
                                         "select (select count(*) from pragma_table_info(?1) where pk > 0) = 1"
                                         " and (select count(*) from pragma_table_info(?1) where pk = 1"
                                         " and lower(name) = 'id' and upper(type) = 'INTEGER') = 1"
                                         " and (select count(*) from pragma_table_info(?1) where lower(name) = 'data') = 1"
                                         " and (select count(*) from pragma_index_list(?1) where origin = 'pk') = 0;");
  if (!statement ||
      sqlite3_bind_text(statement.get(), 1, table.data(), static_cast<int>(table.size()), SQLITE_TRANSIENT) !=
          SQLITE_OK ||
      sqlite3_step(statement.get()) != SQLITE_ROW)
    return false;
  return sqlite3_column_int(statement.get(), 0) != 0;
}

// Null when the blob cannot be opened; sqlite3_errmsg tells why.
blobPtr openBlob(sqlite3* db, const std::string& table, unsigned long long id, bool writable) {
  sqlite3_blob* raw = nullptr;
  if (sqlite3_blob_open(db, "main", table.c_str(), "data", toRowId(id), writable ? 1 : 0, &raw) == SQLITE_OK)
    return blobPtr(raw);
  // A blob handle that did not open closes without a word of its own.
  sqlite3_blob_close(raw);
  return nullptr;
}

}  // namespace

std::string sqliteDataBaseInterface::table_id_to_string(tableId id) {
  switch (static_cast<int>(id)) {
    case tableTmpData: return "tmp_data";
    case tablePermData: return "perm_data";
    default: return "";
  }
}

int sql_query_results_callback(void* context, int count, char** values, char** names) {
  auto* db = static_cast<cSqliteDataBaseInterface*>(context);
  if (!db) return 0;
  try {
    return db->handleQueryResultCallback(count, values, names);
  } catch (const std::exception&) {
    // Nothing may cross SQLite's C frames: stop the query instead.
    db->m_queryFailed = true;
    return 1;
  }
}

int count_nb_of_sql_results(void* context, int count, char**, char**) {
  if (context) *static_cast<int*>(context) = count;
  return 0;
}

cSqliteDataBaseInterface::cSqliteDataBaseInterface(const std::string& path, flagT mode) {
  open(path, mode);
}

cSqliteDataBaseInterface::~cSqliteDataBaseInterface() {
  try {
    close();
  } catch (const std::exception&) {
    errorMsg("Failed to close the database \"" + m_fileName + "\".");
  }
}

void cSqliteDataBaseInterface::throwSqliteError() const {
  noteFailure();
  throw cSqliteDataBaseException(sqlite3_errmsg(m_db));
}

void cSqliteDataBaseInterface::throwSqlError() const {
  noteFailure();
  throw cSqliteDataBaseException(std::string("SQL error: ") + sqlite3_errmsg(m_db));
}

void cSqliteDataBaseInterface::checkRecordTable(const std::string& table) const {
  if (!isRecordTable(table)) throw cSqliteDataBaseException("Unknown table.");
}

std::string cSqliteDataBaseInterface::notKeyedByIdText(const std::string& table) {
  return "The table \"" + table + "\" is not keyed by its id: its records cannot be read or written.";
}

void cSqliteDataBaseInterface::checkRecordLayout(const std::string& table) const {
  checkRecordTable(table);
  const bool permanent = table == table_id_to_string(tablePermData);
  layoutT& known = permanent ? m_permLayout : m_tmpLayout;
  if (known == layoutUnknown) {
    // A table that is not there fails the statement with SQLite's words;
    // a view or index of the name is no record table of any layout.
    const statementPtr there = prepare(m_db, "select type = 'table' from sqlite_master where name = ? collate nocase;");
    if (!there ||
        sqlite3_bind_text(there.get(), 1, table.data(), static_cast<int>(table.size()), SQLITE_TRANSIENT) !=
            SQLITE_OK ||
        sqlite3_step(there.get()) != SQLITE_ROW)
      return;
    known = sqlite3_column_int(there.get(), 0) != 0 && keyedById(m_db, table) ? layoutKeyedById : layoutOther;
  }
  if (known == layoutOther) throw cSqliteDataBaseException(notKeyedByIdText(table));
}

void cSqliteDataBaseInterface::forgetLayouts() {
  m_permLayout = layoutUnknown;
  m_tmpLayout = layoutUnknown;
}

void cSqliteDataBaseInterface::execOrThrow(const std::string& sql) {
  char* error = nullptr;
  if (sqlite3_exec(m_db, sql.c_str(), nullptr, nullptr, &error) == SQLITE_OK) return;
  noteFailure();
  const std::string text = error ? error : sqlite3_errmsg(m_db);
  sqlite3_free(error);
  throw cSqliteDataBaseException("SQL error: " + text);
}

// --- open and close ---

// One call of the store's: the file layer's errno is forgotten at its start,
// so that what fails in it is said with a reason of its own; the calls it
// makes of the store's own keep it.
class cSqliteDataBaseInterface::cCall {
 public:
  explicit cCall(const cSqliteDataBaseInterface& store) : m_store(store) {
    if (m_store.m_callDepth++ == 0) settingsFileLayer::clearLastErrno();
  }
  ~cCall() { --m_store.m_callDepth; }
  cCall(const cCall&) = delete;
  cCall& operator=(const cCall&) = delete;

 private:
  const cSqliteDataBaseInterface& m_store;
};

void cSqliteDataBaseInterface::open(const std::string& path, flagT mode) {
  const cCall call(*this);
  cOxFilePath file;
  static_cast<cOxLogger&>(file) = static_cast<const cOxLogger&>(*this);
  file.setPath(path);
  m_fileName = file.name();
  if (m_db) close();
  m_reasonError = 0;
  m_transactionBegun = false;
  forgetLayouts();

  const int flagValue = static_cast<int>(mode);
  int flags = 0;
  m_writable = false;
  switch (flagValue) {
    case flagReadWrite:
    case flagRecreate:
    case flagReadWriteMakePath:
      m_writable = true;
      flags = kWritableFlags;
      break;
    case flagReadOnly: flags = kReadOnlyFlags; break;
    default: throw cSqliteDataBaseException("Unknown flag.");
  }

  // Neither the file removed nor the folders made through a link that
  // another user planted in a shared folder: both go through the door.
  if (flagValue == flagReadWriteMakePath) makeFolderOrThrow(file);
  // What stands at the name is held to the rule before it goes.
  if (flagValue == flagRecreate) {
    placeOrThrow();
    removeFile();
  }
  const outputDoor::cPlace place = placeOrThrow();
  // SQLite opens the file, and its journal, from the folder the walk led
  // to: a link planted after the walk makes the open fail instead of being
  // followed, and none of them is looked up by name again.
  m_held = std::make_unique<settingsFileLayer::cHeldFile>(place);
  if (!m_held->isHeld()) failOpening(m_held->error());
  sqlite3* handle = nullptr;
  if (sqlite3_open_v2(m_held->name().c_str(), &handle, flags | SQLITE_OPEN_NOFOLLOW, nullptr) != SQLITE_OK) {
    const std::string refusal = settingsFileLayer::lastRefusal();
    m_failure = !refusal.empty() ? refusal : handle ? sqlite3_errmsg(handle) : "out of memory";
    m_reasonError = refusal.empty() ? reasonErrorOf(handle, m_held.get()) : 0;
    sqlite3_close(handle);
    m_held.reset();
    throw cSqliteDataBaseException(m_failure);
  }
  m_db = handle;
  runNoSqlOfTheFile(handle);
  sqlite3_busy_timeout(handle, kBusyWaitMs);
  if (!m_writable) {
    // Read again afterwards, so that a file still unreadable keeps its
    // own failure as the last one.
    if (hotJournalBlocksReading(handle)) {
      rollBackHotJournal(m_held->name());
      sqlite3_exec(handle, "select count(*) from sqlite_master;", nullptr, nullptr, nullptr);
    }
    return;
  }
  try {
    // A record table of another layout makes the file unreadable: opened
    // to write, it is refused before the first change of it (the temporary
    // table's renewal), so that it is kept as it was.
    checkRecordLayout(table_id_to_string(tablePermData));
  } catch (const std::exception&) {
    m_failure = notKeyedByIdText(table_id_to_string(tablePermData));
    m_reasonError = 0;
    dropHandle(handle);
    throw;
  }
  try {
    dropAndRecreateTables();
  } catch (const std::exception&) {
    // A constructor that throws runs no destructor: the handle goes here
    // (a full disk fails already at this first write).
    m_failure = lastFailure();
    m_reasonError = reasonErrorOf(handle, m_held.get());
    dropHandle(handle);
    throw;
  }
}

void cSqliteDataBaseInterface::dropHandle(sqlite3* handle) {
  m_db = nullptr;
  sqlite3_close_v2(handle);
  m_held.reset();
}

void cSqliteDataBaseInterface::failOpening(int error) {
  m_failure = kCannotOpen;
  m_reasonError = error != 0 ? error : EIO;
  m_held.reset();
  throw cSqliteDataBaseException(m_failure);
}

void cSqliteDataBaseInterface::refuseOpening(const std::string& refusal) {
  m_failure = refusal;
  m_reasonError = 0;
  m_held.reset();
  throw cSqliteDataBaseException(refusal);
}

void cSqliteDataBaseInterface::makeFolderOrThrow(cOxFilePath& file) {
  cOxFilePath parent = file.getParentPath();
  if (parent.name().empty()) return;
  const outputDoor::cOpened folder = outputDoor::makeFolders(parent.name());
  if (folder.isRefused()) refuseOpening(folder.reason());
  if (!folder.isOpen()) failOpening(folder.error());
}

void cSqliteDataBaseInterface::removeFile() {
  // Whatever stands at the name goes, a link as itself, as unlink takes it.
  const outputDoor::cPlace place = outputDoor::placeOf(m_fileName, false, sharedFolderRule::eTaking::inPlace);
  if (place.isRefused()) refuseOpening(place.reason());
  if (place.isFound() && place.exists() && !S_ISDIR(place.standing().st_mode))
    ::unlinkat(place.folder(), place.name().c_str(), 0);
}

outputDoor::cPlace cSqliteDataBaseInterface::placeOrThrow() {
  // A store that writes is a writer like any other: another user's file,
  // or one of more than one name, in a shared folder is refused before a
  // byte of it changes.
  const sharedFolderRule::eTaking taking =
      m_writable ? sharedFolderRule::eTaking::inPlace : sharedFolderRule::eTaking::reading;
  outputDoor::cPlace place = outputDoor::placeOf(m_fileName, true, taking);
  if (place.isRefused()) refuseOpening(place.reason());
  if (!place.isFound()) failOpening(place.error());
  // A settings file is a regular file: what else stands there fails at
  // once, never waited on.
  if (place.exists()) {
    const mode_t standing = place.standing().st_mode;
    if (S_ISDIR(standing)) failOpening(EISDIR);
    if (!S_ISREG(standing)) refuseOpening(settingsFileLayer::notRegularText(standing, place.path()));
  }
  // SQLite takes the journal beside the file where the walk led.
  if (const std::string refusal = settingsFileAccess::companionRefusal(place.path()); !refusal.empty())
    refuseOpening(refusal);
  return place;
}

void cSqliteDataBaseInterface::close() {
  const cCall call(*this);
  m_transactionBegun = false;
  if (!m_db) return;
  sqlite3* handle = m_db;
  m_db = nullptr;
  if (sqlite3_close(handle) == SQLITE_OK) {
    m_held.reset();
    return;
  }
  const std::string text = sqlite3_errmsg(handle);
  m_reasonError = reasonErrorOf(handle, m_held.get());
  sqlite3_close_v2(handle);  // released once its last statement goes
  m_held.reset();
  m_failure = text;
  throw cSqliteDataBaseException(text);
}

int cSqliteDataBaseInterface::setFileMode(mode_t mode) const {
  return m_db != nullptr && m_held ? m_held->setMode(mode) : EBADF;
}

void cSqliteDataBaseInterface::noteFailure() const {
  if (m_db == nullptr || sqlite3_errcode(m_db) == SQLITE_OK) return;
  m_failure = sqlite3_errmsg(m_db);
  m_reasonError = reasonErrorOf(m_db, m_held.get());
}

std::string cSqliteDataBaseInterface::lastFailure() const {
  if (m_db != nullptr && sqlite3_errcode(m_db) != SQLITE_OK) return sqlite3_errmsg(m_db);
  return m_failure;
}

int cSqliteDataBaseInterface::lastReasonError() const {
  if (m_db != nullptr && sqlite3_errcode(m_db) != SQLITE_OK) return reasonErrorOf(m_db, m_held.get());
  return m_reasonError;
}

std::string cSqliteDataBaseInterface::lastFailureWithReason() const {
  const std::string failure = lastFailure();
  const int error = lastReasonError();
  if (failure.empty() || error == 0) return failure;
  return failure + ": " + std::system_category().message(error);
}

std::string cSqliteDataBaseInterface::lastSystemFailure() const {
  const int error = lastReasonError();
  return error == 0 ? std::string() : std::system_category().message(error);
}

// --- transactions ---

void cSqliteDataBaseInterface::beginTransaction() {
  const cCall call(*this);
  if (!m_db) throw cSqliteDataBaseException("The database has not been opened.");
  execOrThrow("BEGIN IMMEDIATE;");
  m_transactionBegun = true;
}

void cSqliteDataBaseInterface::commitTransaction() {
  const cCall call(*this);
  if (!m_db) throw cSqliteDataBaseException("The database has not been opened.");
  // The failed write's own words stay the last failure.
  if (transactionUndone()) throwSqliteError();
  execOrThrow("COMMIT;");
  m_transactionBegun = false;
}

bool cSqliteDataBaseInterface::transactionUndone() const {
  return m_transactionBegun && m_db != nullptr && sqlite3_get_autocommit(m_db) != 0;
}

// --- records ---

bool cSqliteDataBaseInterface::checkBlobExists(unsigned long long id, const std::string& table) {
  const cCall call(*this);
  if (!m_db || !isRecordTable(table)) return false;
  const statementPtr statement = prepare(m_db, "select * from " + table + " where id = ?;");
  if (!statement || sqlite3_bind_int64(statement.get(), 1, toRowId(id)) != SQLITE_OK) return false;
  return sqlite3_step(statement.get()) == SQLITE_ROW;
}

bool cSqliteDataBaseInterface::checkBlobExists(unsigned long long id, tableId table) {
  return checkBlobExists(id, table_id_to_string(table));
}

bool cSqliteDataBaseInterface::checkTableReadable(tableId table) {
  const cCall call(*this);
  if (!m_db) return false;
  const std::string name = table_id_to_string(table);
  const statementPtr statement = prepare(m_db, "select count(*) from " + name + ";");
  return statement && sqlite3_step(statement.get()) == SQLITE_ROW && keyedById(m_db, name);
}

void cSqliteDataBaseInterface::getFromDb(unsigned long long id, cDataBaseBuffer& buffer,
                                         const std::string& table) const {
  const cCall call(*this);
  if (!m_db) throw cSqliteDataBaseException("The database has not been opened.");
  checkRecordLayout(table);
  blobPtr blob = openBlob(m_db, table, id, false);
  if (!blob) throwSqliteError();
  sqlite3_blob* raw = blob.get();
  const int n = sqlite3_blob_bytes(raw);
  buffer.emptyBuffer();
  buffer.resizeBuffer(static_cast<unsigned long long>(n));
  buffer.writeEnd = buffer.bufferStart + n;
  if (n > 0 && sqlite3_blob_read(raw, buffer.bufferStart, n, 0) != SQLITE_OK) throwSqliteError();
  if (sqlite3_blob_close(blob.release()) != SQLITE_OK) throwSqliteError();
}

void cSqliteDataBaseInterface::getFromDb(unsigned long long id, cDataBaseBuffer& buffer,
                                         tableId table) const {
  getFromDb(id, buffer, table_id_to_string(table));
}

void cSqliteDataBaseInterface::putToDb(unsigned long long id, const cDataBaseBuffer& buffer,
                                       const std::string& table) {
  const cCall call(*this);
  if (!m_db) return;
  checkRecordLayout(table);
  // One statement, so the old row stays when the new one cannot be written.
  const statementPtr statement =
      prepare(m_db, "insert or replace into " + table + " (id, data) values (?, ?);");
  if (!statement) throwSqliteError();
  sqlite3_stmt* raw = statement.get();
  static const char kEmpty = 0;  // an empty record is an empty blob, not NULL
  const char* data = buffer.size() ? buffer.bufferStart : &kEmpty;
  if (sqlite3_bind_int64(raw, 1, toRowId(id)) != SQLITE_OK ||
      sqlite3_bind_blob64(raw, 2, data, buffer.size(), SQLITE_TRANSIENT) != SQLITE_OK ||
      stepToEnd(raw) != SQLITE_DONE)
    throwSqliteError();
}

void cSqliteDataBaseInterface::putToDb(unsigned long long id, const cDataBaseBuffer& buffer,
                                       tableId table) {
  putToDb(id, buffer, table_id_to_string(table));
}

unsigned long long cSqliteDataBaseInterface::putToDb(const cDataBaseBuffer& buffer,
                                                     const std::string& table) {
  const unsigned long long id = getNewPrimaryKey();
  putToDb(id, buffer, table);
  return id;
}

unsigned long long cSqliteDataBaseInterface::putToDb(const cDataBaseBuffer& buffer, tableId table) {
  return putToDb(buffer, table_id_to_string(table));
}

bool cSqliteDataBaseInterface::del(unsigned long long id, const std::string& table) {
  const cCall call(*this);
  if (!checkBlobExists(id, table)) return false;
  const statementPtr statement = prepare(m_db, "delete from " + table + " where id=?;");
  if (!statement || sqlite3_bind_int64(statement.get(), 1, toRowId(id)) != SQLITE_OK ||
      sqlite3_step(statement.get()) != SQLITE_DONE)
    throwSqlError();
  return true;
}

bool cSqliteDataBaseInterface::del(unsigned long long id, tableId table) {
  return del(id, table_id_to_string(table));
}

unsigned long long cSqliteDataBaseInterface::createNewBlob(unsigned long long size,
                                                           const cDataBaseBuffer& buffer,
                                                           const std::string& table) {
  const cCall call(*this);
  if (!m_db) return 0;
  checkRecordLayout(table);
  const unsigned long long id = getNewPrimaryKey();
  statementPtr statement = prepare(m_db, "insert into " + table + " (id, data) values (?, ?);");
  if (!statement) throwSqliteError();
  sqlite3_stmt* raw = statement.get();
  if (sqlite3_bind_int64(raw, 1, toRowId(id)) != SQLITE_OK ||
      sqlite3_bind_zeroblob64(raw, 2, size) != SQLITE_OK || stepToEnd(raw) != SQLITE_DONE)
    throwSqliteError();
  statement.reset();
  appendToBlob(id, 0, buffer, table);
  return id;
}

unsigned long long cSqliteDataBaseInterface::createNewBlob(unsigned long long size,
                                                           const cDataBaseBuffer& buffer,
                                                           tableId table) {
  return createNewBlob(size, buffer, table_id_to_string(table));
}

void cSqliteDataBaseInterface::appendToBlob(unsigned long long id, unsigned long long offset,
                                            const cDataBaseBuffer& buffer,
                                            const std::string& table) {
  const cCall call(*this);
  if (!m_db) return;
  checkRecordLayout(table);
  blobPtr blob = openBlob(m_db, table, id, true);
  if (!blob) throwSqliteError();
  sqlite3_blob* raw = blob.get();
  const unsigned long long n = buffer.size();
  if (n > INT_MAX || offset > INT_MAX) throw cSqliteDataBaseException(sqlite3_errstr(SQLITE_TOOBIG));
  if (sqlite3_blob_write(raw, buffer.bufferStart, static_cast<int>(n), static_cast<int>(offset)) !=
      SQLITE_OK)
    throwSqliteError();
  if (sqlite3_blob_close(blob.release()) != SQLITE_OK) throwSqliteError();
}

void cSqliteDataBaseInterface::appendToBlob(unsigned long long id, unsigned long long offset,
                                            const cDataBaseBuffer& buffer, tableId table) {
  appendToBlob(id, offset, buffer, table_id_to_string(table));
}

unsigned long long cSqliteDataBaseInterface::getLargestId(const std::string& table) const {
  if (!m_db || !isRecordTable(table)) return 0;
  const statementPtr statement = prepare(m_db, "select max(id) from " + table + ";");
  if (!statement || sqlite3_step(statement.get()) != SQLITE_ROW) return 0;
  const sqlite3_int64 id = sqlite3_column_int64(statement.get(), 0);
  return id > 0 ? static_cast<unsigned long long>(id) : 0;
}

// --- tables ---

bool cSqliteDataBaseInterface::checkTableExists(const std::string& name) {
  const cCall call(*this);
  if (!m_db) return false;
  const statementPtr statement =
      prepare(m_db, "select * from sqlite_master where type='table' and name=?;");
  if (!statement)
    throwSqlError();
  sqlite3_stmt* raw = statement.get();
  sqlite3_bind_text(raw, 1, name.data(), static_cast<int>(name.size()), SQLITE_TRANSIENT);
  const int rc = sqlite3_step(raw);
  if (rc != SQLITE_ROW && rc != SQLITE_DONE)
    throwSqlError();
  return rc == SQLITE_ROW;
}

bool cSqliteDataBaseInterface::checkSchemaEmpty() {
  const cCall call(*this);
  if (!m_db) return false;
  const statementPtr statement = prepare(m_db, "select count(*) from sqlite_master;");
  return statement && sqlite3_step(statement.get()) == SQLITE_ROW && sqlite3_column_int64(statement.get(), 0) == 0;
}

void cSqliteDataBaseInterface::createTable(const std::string& name) {
  const cCall call(*this);
  if (!m_db) return;
  checkRecordTable(name);
  if (checkTableExists(name)) return;
  forgetLayouts();
  execOrThrow("CREATE TABLE " + name + "(id INTEGER PRIMARY KEY, data BLOB);");
}

void cSqliteDataBaseInterface::dropTable(const std::string& name) {
  const cCall call(*this);
  if (!m_db) return;
  checkRecordTable(name);
  if (!checkTableExists(name)) return;
  forgetLayouts();
  execOrThrow("DROP TABLE " + name + ";");
}

void cSqliteDataBaseInterface::dropAndRecreateTables() {
  dropTable(table_id_to_string(tableTmpData));
  createTable(table_id_to_string(tableTmpData));
  createTable(table_id_to_string(tablePermData));
}

// --- queries ---

bool cSqliteDataBaseInterface::executeQuery(const std::string& sql) {
  const cCall call(*this);
  m_columnNames.clear();
  m_rows.clear();
  if (!m_db) return true;
  m_queryFailed = false;
  char* error = nullptr;
  const int rc = sqlite3_exec(m_db, sql.c_str(), sql_query_results_callback, this, &error);
  sqlite3_free(error);
  if (rc != SQLITE_OK) noteFailure();
  if (m_queryFailed) {
    m_columnNames.clear();
    m_rows.clear();
    return false;
  }
  return rc == SQLITE_OK;
}

bool cSqliteDataBaseInterface::queryWithText(const std::string& sql, const std::string& text) {
  const cCall call(*this);
  m_columnNames.clear();
  m_rows.clear();
  if (!m_db) return true;
  try {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(m_db, sql.c_str(), -1, &raw, nullptr) != SQLITE_OK) return false;
    statementPtr statement(raw);
    if (!raw) return true;
    if (sqlite3_bind_text(raw, 1, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT) !=
        SQLITE_OK)
      return false;
    const int count = sqlite3_column_count(raw);
    std::vector<char*> values(static_cast<std::size_t>(count));
    std::vector<char*> names(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) names[i] = const_cast<char*>(sqlite3_column_name(raw, i));
    int rc;
    while ((rc = sqlite3_step(raw)) == SQLITE_ROW) {
      for (int i = 0; i < count; ++i)
        values[i] = reinterpret_cast<char*>(const_cast<unsigned char*>(sqlite3_column_text(raw, i)));
      handleQueryResultCallback(count, values.data(), names.data());
    }
    if (rc != SQLITE_DONE) noteFailure();
    return rc == SQLITE_DONE;
  } catch (const std::exception&) {
    m_columnNames.clear();
    m_rows.clear();
    return false;
  }
}

int cSqliteDataBaseInterface::handleQueryResultCallback(int count, char** values, char** names) {
  if (names && m_columnNames.empty())
    for (int i = 0; i < count && names[i]; ++i) m_columnNames.emplace_back(names[i]);
  if (values) {
    cQueryResultRow row;
    for (int i = 0; i < count && values[i]; ++i) row.emplace_back(values[i]);
    m_rows.push_back(std::move(row));
  }
  return 0;
}

namespace {
void appendFirstValues(const std::vector<cQueryResultRow>& rows, std::vector<std::string>& out) {
  for (const auto& row : rows)
    if (!row.empty()) out.push_back(row.front());
}
}  // namespace

bool cSqliteDataBaseInterface::getAllTableNames(std::vector<std::string>& names) {
  if (!executeQuery("select name from sqlite_master where type = 'table';")) return false;
  appendFirstValues(m_rows, names);
  return !names.empty();
}

bool cSqliteDataBaseInterface::getAllTableColumnNames(const std::string& table,
                                                      std::vector<std::string>& out) {
  if (!queryWithText("select sql from sqlite_master where type = 'table' and tbl_name = ?;", table))
    return false;
  appendFirstValues(m_rows, out);
  return !out.empty();
}

void cSqliteDataBaseInterface::getAllTableContents(const std::string& table) {
  if (!isRecordTable(table)) {
    m_columnNames.clear();
    m_rows.clear();
    return;
  }
  executeQuery("select * from " + table + ";");
}

bool cSqliteDataBaseInterface::getAllTableContents(const std::string& table,
                                                   const std::string& column,
                                                   std::vector<std::string>& out) {
  out.clear();
  if (!isRecordTable(table) || !isPlainColumn(column)) return false;
  if (!executeQuery("select " + column + "  from " + table + ";")) return false;
  appendFirstValues(m_rows, out);
  return !out.empty();
}

}  // namespace ox3
