#ifndef OX_BASE_CDATABASEINTERFACE_H
#define OX_BASE_CDATABASEINTERFACE_H

#include <array>
#include <ostream>
#include <string>

#include "base/settings/cDataBaseContents.h"
#include "base/settings/cDataBaseSerializer.h"
#include "base/settings/cSqliteDataBaseInterface.h"

namespace ox3 {

// Twelve free texts; the store hands them out empty.
class cDataBaseInfo {
 public:
  std::array<std::string, 12> texts;
};

// One open settings-store file: the SQLite layer, the serializer whose
// buffer holds the record being stored or read, and the file's table of
// contents, read on first use and written back by close and the destructor.
//
// Reserved keys of perm_data: 2 holds the table of contents, 4 the table
// with versions. Keys handed out start at 100 and never name a row that
// already exists in the file, even when its table of contents is missing
// or damaged.
class cDataBaseInterface : public cSqliteDataBaseInterface, public cDataBaseSerializer {
 public:
  static constexpr unsigned long long contentsKey = 2;
  static constexpr unsigned long long versionedContentsKey = 4;

  cDataBaseContents contents;
  bool contentsLoaded = false;

  cDataBaseInterface() = default;
  cDataBaseInterface(const std::string& path, sqliteDataBaseInterface::flagT mode);
  // Writes the table back and closes; never throws.
  ~cDataBaseInterface();

  void open(const std::string& path, sqliteDataBaseInterface::flagT mode);
  void close();
  // Writes the table of contents and commits the transaction begun with
  // beginTransaction: the records and the table that lists them land
  // together. Throws as commitTransaction does.
  void commit();

  // --- table of contents ---
  void putDataBaseInterfaceContents() override;
  cDataBaseContents* getDataBaseInterfaceContents();
  // True when the file holds a table of contents that could not be read,
  // or cannot even be asked: a damaged file, not merely an empty one (a
  // file of 0 bytes, or a database with no table at all, is an empty store).
  bool checkContentsUnreadable();
  bool readDbContents(cDataBaseContents& table);
  void releaseDataBaseInterfaceContents();
  // Merges the file's table when it is versionized and newer than ours.
  bool updateContentsFromFile(bool removeMissing);

  // --- keys ---
  // Throws cSqliteDataBaseException when the table already lists the
  // largest key, so that no key wraps round to a reserved one.
  unsigned long long getNewPrimaryKey() override;
  virtual void setMaxPrimaryKey(unsigned long long key);

  // --- records, through the serializer's buffer ---
  // Throws "Failed to access database for reading." for an empty record.
  void getDb(unsigned long long key, sqliteDataBaseInterface::tableId table);
  // A new row of size bytes under a new key, the buffer at its start; the
  // table of contents is not touched. 0 when the store is closed.
  unsigned long long putDbBuffer(unsigned int size, sqliteDataBaseInterface::tableId table);
  void putDbBuffer(unsigned long long key, unsigned int offset,
                   sqliteDataBaseInterface::tableId table);
  bool deleteDb(unsigned long long key);

  // --- information (no work) ---
  cDataBaseInfo getDataBaseInterfaceInfo() const { return cDataBaseInfo(); }
  void updateDataBaseInterfaceInfo() {}
  void printDataBaseInterfaceInfo(std::ostream&) const {}
  void dumpDataBaseXML(const std::string&) const {}

 private:
  // Reads the table unless loaded. A retry after a failed read does not
  // overwrite what the caller changed in memory since.
  void loadContents();
  // The table into its row; throws what the store throws.
  void writeContents();
  bool m_contentsReadTried = false;
};

}  // namespace ox3

#endif
