#include "base/settings/cDataBaseInterface.h"

#include <algorithm>
#include <limits>

#include "base/cExceptions.h"

namespace ox3 {

using sqliteDataBaseInterface::tableId;
using sqliteDataBaseInterface::tablePermData;
using sqliteDataBaseInterface::tableTmpData;

cDataBaseInterface::cDataBaseInterface(const std::string& path, sqliteDataBaseInterface::flagT mode)
    : cSqliteDataBaseInterface(path, mode) {}

cDataBaseInterface::~cDataBaseInterface() {
  try {
    putDataBaseInterfaceContents();
    cSqliteDataBaseInterface::close();
  } catch (const std::exception&) {
    try {
      errorMsg("Failed to close the database \"" + getFileName() + "\".");
    } catch (...) {
    }
  }
}

void cDataBaseInterface::open(const std::string& path, sqliteDataBaseInterface::flagT mode) {
  // The table of the file open so far must not be lost or land in the next.
  if (isOpen()) putDataBaseInterfaceContents();
  contentsLoaded = false;
  m_contentsReadTried = false;
  cSqliteDataBaseInterface::open(path, mode);
}

void cDataBaseInterface::close() {
  putDataBaseInterfaceContents();
  cSqliteDataBaseInterface::close();
}

void cDataBaseInterface::commit() {
  if (!transactionUndone() && contents.contentsChanged) writeContents();
  commitTransaction();
  // Written with the records: the close has nothing left to write.
  contents.contentsChanged = false;
}

// --- table of contents ---

bool cDataBaseInterface::readDbContents(cDataBaseContents& table) {
  const bool wasVersionized = table.versionized;
  bool result = false;
  try {
    if (checkBlobExists(versionedContentsKey, tablePermData)) {
      emptyBuffer();
      getFromDb(versionedContentsKey, *this, tablePermData);
      table.versionized = true;
    } else if (checkBlobExists(contentsKey, tablePermData)) {
      emptyBuffer();
      getFromDb(contentsKey, *this, tablePermData);
      table.versionized = false;
    } else {
      table.contentsChanged = true;
      if (wasVersionized) table.versionized = true;
      return false;
    }
    table.deserialize(*this);
    table.contentsChanged = false;
    result = true;
  } catch (const std::exception&) {
    noclMsg("Failed to load db contents.");
    table.contentsChanged = true;
    result = false;
  }
  if (wasVersionized) table.versionized = true;
  return result;
}

void cDataBaseInterface::loadContents() {
  if (contentsLoaded) return;
  if (!m_contentsReadTried) {
    m_contentsReadTried = true;
    contentsLoaded = readDbContents(contents);
    return;
  }
  cDataBaseContents fresh(contents);
  if (readDbContents(fresh)) {
    contents = fresh;
    contentsLoaded = true;
  } else {
    contents.contentsChanged = true;
  }
}

cDataBaseContents* cDataBaseInterface::getDataBaseInterfaceContents() {
  loadContents();
  return &contents;
}

bool cDataBaseInterface::checkContentsUnreadable() {
  loadContents();
  if (contentsLoaded) return false;
  if (!checkTableReadable(tablePermData)) return !checkSchemaEmpty();
  return checkBlobExists(contentsKey, tablePermData) || checkBlobExists(versionedContentsKey, tablePermData);
}

void cDataBaseInterface::putDataBaseInterfaceContents() {
  // A table listing records that an undone transaction took back would
  // name rows the file does not hold.
  if (!isWritable() || !contents.contentsChanged || transactionUndone()) return;
  try {
    writeContents();
  } catch (const std::exception&) {
    noclMsg("Failed to save db contents.");
  }
}

void cDataBaseInterface::writeContents() {
  const unsigned long long key = contents.versionized ? versionedContentsKey : contentsKey;
  emptyBuffer();
  contents.serialize(*this);
  putToDb(key, *this, tablePermData);
}

void cDataBaseInterface::releaseDataBaseInterfaceContents() {
  contentsLoaded = false;
  m_contentsReadTried = false;
  contents.clear();
}

bool cDataBaseInterface::updateContentsFromFile(bool removeMissing) {
  cDataBaseContents newer;
  if (!readDbContents(newer) || newer.contentsVersion <= contents.contentsVersion) return false;
  return contents.mergeNewVersion(newer, removeMissing);
}

// --- keys ---

unsigned long long cDataBaseInterface::getNewPrimaryKey() {
  loadContents();
  // A missing or damaged table must not hand out a key that names a row.
  unsigned long long highest =
      std::max(getLargestId(sqliteDataBaseInterface::table_id_to_string(tablePermData)),
               getLargestId(sqliteDataBaseInterface::table_id_to_string(tableTmpData)));
  for (const auto& e : contents.entries) highest = std::max(highest, e.entryKey);
  for (const auto& e : contents.entriesWithVersion) highest = std::max(highest, e.entryKey);
  if (contents.maxKey < highest) contents.maxKey = highest;
  // A damaged table may list the largest key; counting on would wrap to the
  // reserved keys and overwrite the table itself.
  if (contents.maxKey == std::numeric_limits<unsigned long long>::max())
    throw cSqliteDataBaseException("No free record key left.");
  ++contents.maxKey;
  contents.contentsChanged = true;
  return contents.maxKey;
}

void cDataBaseInterface::setMaxPrimaryKey(unsigned long long key) {
  loadContents();
  contents.maxKey = key;
}

// --- records ---

void cDataBaseInterface::getDb(unsigned long long key, tableId table) {
  getFromDb(key, *this, table);
  if (size() == 0) throw cSqliteDataBaseException("Failed to access database for reading.");
}

unsigned long long cDataBaseInterface::putDbBuffer(unsigned int size, tableId table) {
  return createNewBlob(size, *this, table);
}

void cDataBaseInterface::putDbBuffer(unsigned long long key, unsigned int offset, tableId table) {
  appendToBlob(key, offset, *this, table);
}

bool cDataBaseInterface::deleteDb(unsigned long long key) {
  if (del(key, tableTmpData)) return true;
  // Loaded first, so that a later load cannot list the record again.
  loadContents();
  if (!del(key, tablePermData)) return false;
  contents.removeEntry(key);
  return true;
}

}  // namespace ox3
