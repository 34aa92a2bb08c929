#ifndef OX_BASE_CSQLITEDATABASEINTERFACE_H
#define OX_BASE_CSQLITEDATABASEINTERFACE_H

#include <sys/types.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "base/cOxLogger.h"
#include "base/settings/settingsFileLayer.h"

struct sqlite3;

namespace ox3 {

class cDataBaseBuffer;
class cOxFilePath;

namespace sqliteDataBaseInterface {

// The two record tables; their names are the only ones this layer puts
// into SQL text.
enum tableId { tableTmpData = 0, tablePermData = 1 };

enum flagT {
  flagReadWrite = 0,
  flagReadOnly = 1,
  // Deletes the file first.
  flagRecreate = 2,
  // Creates missing parent directories first.
  flagReadWriteMakePath = 3,
};

// "tmp_data", "perm_data", or "" for any other value.
std::string table_id_to_string(tableId id);

// One result row: the values in column order, up to the first NULL.
using cQueryResultRow = std::vector<std::string>;

}  // namespace sqliteDataBaseInterface

// Row callbacks of the sqlite3_exec form.
int sql_query_results_callback(void* context, int count, char** values, char** names);
int count_nb_of_sql_results(void* context, int count, char** values, char** names);

// Thin layer over one SQLite file with the tables tmp_data and perm_data,
// each "(id INTEGER PRIMARY KEY, data BLOB)", whose rows hold one record;
// a record table of any other layout (a view of the name included) counts
// as unreadable and has no record read or written. No SQL of the file runs: its triggers, views
// and the functions its schema names are off on every connection. The
// path is walked through the door (outputDoor.h) and the file opened by
// the settings file layer (settingsFileLayer.h) from the folder the walk
// led to, never by its name again; folders made on the way are made from
// there too. A file behind a link, FIFO or device that another user
// planted in a shared folder (sharedFolderRule.h) is not opened, nor, to
// write it, another user's file or one of more than one name there, nor
// one beside which such a user's journal, write-ahead log or its shared
// memory stands there (settingsFileAccess.h), which SQLite would play back
// into it: the open throws the refusal. A settings file is a regular file:
// a FIFO, device or folder at its name fails the open at once.
// Every writable open empties tmp_data. A read-only open that finds the
// hot journal of a writer killed inside its transaction has it rolled back
// first (the only write it makes), so that it reads the last completed
// transaction, as a writable open would. Failures throw
// cSqliteDataBaseException; the query helpers answer false instead.
// Values (ids, record bytes, names looked up) are bound as parameters; only
// the two fixed table names are ever written into SQL text.
// One object is used by one thread at a time.
class cSqliteDataBaseInterface : public cOxLogger {
 public:
  virtual void putDataBaseInterfaceContents() = 0;
  // A record id not yet in use.
  virtual unsigned long long getNewPrimaryKey() = 0;

  cSqliteDataBaseInterface() = default;
  cSqliteDataBaseInterface(const std::string& path, sqliteDataBaseInterface::flagT mode);
  cSqliteDataBaseInterface(const cSqliteDataBaseInterface&) = delete;
  cSqliteDataBaseInterface& operator=(const cSqliteDataBaseInterface&) = delete;

  void open(const std::string& path, sqliteDataBaseInterface::flagT mode);
  // The object counts as closed afterwards, also when closing failed.
  void close();
  bool isOpen() const { return m_db != nullptr; }
  bool isWritable() const { return m_writable && m_db != nullptr; }
  const std::string& getFileName() const { return m_fileName; }
  // The SQLite layer's own words for the last failure ("database or disk
  // is full", "unable to open database file"); empty while there was none.
  // The exceptions carry only the standard text.
  std::string lastFailure() const;
  // The same as the user is told it: where SQLite's words say only that a
  // read or write of the file failed, or that it could not be opened or
  // written, the system's reason for the call of the file that failed in
  // the store's call follows them ("disk I/O error: File too large",
  // "database or disk is full: No space left on device", "attempt to write
  // a readonly database: Read-only file system").
  std::string lastFailureWithReason() const;
  // The system's words for the call behind the last failure ("No space
  // left on device", "Read-only file system") where it was one of the
  // file's opens, reads or writes; empty otherwise.
  std::string lastSystemFailure() const;
  // Sets the mode of the open file on the descriptor SQLite holds, not by
  // its name: 0, or the errno (EBADF while closed).
  int setFileMode(mode_t mode) const;

  // --- transactions ---
  // What is written from beginTransaction to commitTransaction reaches the
  // file at once or not at all: a kill or a failure in between leaves the
  // file as its last commit left it. The write lock is taken at the begin,
  // waiting as any write does for another copy's save.
  void beginTransaction();
  // Throws what SQLite says when the commit fails, and when a failed write
  // already undid the transaction: then nothing of it was written.
  void commitTransaction();
  // A transaction was begun and a failed write (a full disk, an I/O error)
  // undid it: whatever is written afterwards would land on its own.
  bool transactionUndone() const;

  // --- records ---
  bool checkBlobExists(unsigned long long id, const std::string& table);
  bool checkBlobExists(unsigned long long id, sqliteDataBaseInterface::tableId table);
  // Every row of the table can be reached: false for a file that is no
  // database, lacks the table or is damaged under it.
  bool checkTableReadable(sqliteDataBaseInterface::tableId table);
  // The buffer holds exactly the blob afterwards, read position at its start.
  void getFromDb(unsigned long long id, cDataBaseBuffer& buffer, const std::string& table) const;
  void getFromDb(unsigned long long id, cDataBaseBuffer& buffer,
                 sqliteDataBaseInterface::tableId table) const;
  // Replaces the row in one statement: a failure keeps the old row.
  void putToDb(unsigned long long id, const cDataBaseBuffer& buffer, const std::string& table);
  void putToDb(unsigned long long id, const cDataBaseBuffer& buffer,
               sqliteDataBaseInterface::tableId table);
  unsigned long long putToDb(const cDataBaseBuffer& buffer, const std::string& table);
  unsigned long long putToDb(const cDataBaseBuffer& buffer, sqliteDataBaseInterface::tableId table);
  bool del(unsigned long long id, const std::string& table);
  bool del(unsigned long long id, sqliteDataBaseInterface::tableId table);
  // A new row of size zero bytes, then the buffer written at offset 0.
  unsigned long long createNewBlob(unsigned long long size, const cDataBaseBuffer& buffer,
                                   const std::string& table);
  unsigned long long createNewBlob(unsigned long long size, const cDataBaseBuffer& buffer,
                                   sqliteDataBaseInterface::tableId table);
  // Overwrites from offset; the blob does not grow.
  void appendToBlob(unsigned long long id, unsigned long long offset, const cDataBaseBuffer& buffer,
                    const std::string& table);
  void appendToBlob(unsigned long long id, unsigned long long offset, const cDataBaseBuffer& buffer,
                    sqliteDataBaseInterface::tableId table);

  // --- tables (only "tmp_data" and "perm_data" can be created or dropped) ---
  // The file holds no table, view or index at all, and says so: a file of
  // 0 bytes, or a database made and never written. False for a file that
  // is no database or cannot be read.
  bool checkSchemaEmpty();
  bool checkTableExists(const std::string& name);
  void createTable(const std::string& name);
  void dropTable(const std::string& name);
  void dropAndRecreateTables();

  // --- queries ---
  // Runs the caller's own SQL text; never pass outside input in it.
  bool executeQuery(const std::string& sql);
  bool getAllTableNames(std::vector<std::string>& names);
  // Appends the creating statement of the table.
  bool getAllTableColumnNames(const std::string& table, std::vector<std::string>& out);
  void getAllTableContents(const std::string& table);
  // column: a plain column name or "*".
  bool getAllTableContents(const std::string& table, const std::string& column,
                           std::vector<std::string>& out);
  int handleQueryResultCallback(int count, char** values, char** names);
  const std::vector<std::string>& getQueryColumnNames() const { return m_columnNames; }
  const std::vector<sqliteDataBaseInterface::cQueryResultRow>& getQueryRows() const {
    return m_rows;
  }

  void p() const {}
  std::ostream& pof(std::ostream& os) const { return os; }

 protected:
  // Not deleted through this base: the store derives from it.
  ~cSqliteDataBaseInterface();

  // Highest id in the table; 0 when it is empty, missing or closed.
  unsigned long long getLargestId(const std::string& table) const;

 private:
  friend int sql_query_results_callback(void*, int, char**, char**);

  class cCall;

  // Each notes the failure (noteFailure) first.
  [[noreturn]] void throwSqliteError() const;
  [[noreturn]] void throwSqlError() const;
  // SQLite's words and the reason for the handle's last error, kept for
  // lastFailure once later calls succeed (a rollback after the failure).
  void noteFailure() const;
  int lastReasonError() const;
  // The settings file walked through the door; throws, the refusal kept as
  // the failure, where a link or FIFO on the way, what stands at the name,
  // or a companion beside the file is refused, and with SQLite's words for
  // a file it cannot open, the system's reason kept, where no file can be
  // opened there (a folder missing, a folder or FIFO at the name).
  outputDoor::cPlace placeOrThrow();
  void makeFolderOrThrow(cOxFilePath& file);
  void removeFile();
  [[noreturn]] void failOpening(int error);
  [[noreturn]] void refuseOpening(const std::string& refusal);
  void dropHandle(sqlite3* handle);
  void checkRecordTable(const std::string& table) const;
  // The same, and a table there whose id is not its rowid throws: its
  // records would be looked up by one and read by the other.
  void checkRecordLayout(const std::string& table) const;
  // The failure of a record table of another layout, naming the table.
  static std::string notKeyedByIdText(const std::string& table);
  void forgetLayouts();
  void execOrThrow(const std::string& sql);
  // Runs a statement with one bound text and collects its rows.
  bool queryWithText(const std::string& sql, const std::string& text);

  sqlite3* m_db = nullptr;
  std::string m_fileName;
  std::unique_ptr<settingsFileLayer::cHeldFile> m_held;  // while open
  // Of the last failure, when no handle tells.
  mutable std::string m_failure;
  mutable int m_reasonError = 0;
  mutable int m_callDepth = 0;
  bool m_writable = false;
  bool m_transactionBegun = false;
  std::vector<std::string> m_columnNames;
  std::vector<sqliteDataBaseInterface::cQueryResultRow> m_rows;
  bool m_queryFailed = false;
  enum layoutT { layoutUnknown, layoutKeyedById, layoutOther };
  // Of the two record tables, learnt at their first record read or write.
  mutable layoutT m_permLayout = layoutUnknown;
  mutable layoutT m_tmpLayout = layoutUnknown;
};

}  // namespace ox3

#endif
