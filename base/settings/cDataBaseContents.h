#ifndef OX_BASE_CDATABASECONTENTS_H
#define OX_BASE_CDATABASECONTENTS_H

#include <vector>

#include "base/settings/cDataBaseContentsEntry.h"
#include "base/settings/cDataBaseContentsEntryWithVersion.h"

namespace ox3 {

class cDataBaseSerializer;

// Table of contents of a settings-store file: which keys hold which record
// types, the highest key handed out, and optionally a version per record
// and for the whole table. A key occurs at most once in the table.
class cDataBaseContents {
 public:
  std::vector<cDataBaseContentsEntry> entries;
  std::vector<cDataBaseContentsEntryWithVersion> entriesWithVersion;
  // Keys up to 99 stay free for records under fixed keys.
  unsigned long long maxKey = 99;
  bool contentsChanged = false;
  // Not stored: the reader sets it from the key the record lies under.
  bool versionized = false;
  unsigned long long contentsVersion = 0;
  // Results of the last mergeNewVersion.
  std::vector<unsigned long long> addedKeys;
  std::vector<unsigned long long> updatedKeys;
  std::vector<unsigned long long> removedKeys;

  // --- lookups: plain entries first, each list in stored order ---
  // A versioned entry is returned as its plain part; null when absent.
  const cDataBaseContentsEntry* getEntry(unsigned long long key) const;
  // 0 when no entry has the key.
  dataBaseContentsTypes::dbEntryType getTypeForEntry(unsigned long long key) const;
  void getEntriesForType(dataBaseContentsTypes::dbEntryType type,
                         std::vector<unsigned long long>& keys) const;
  void getEntriesForType(int type, std::vector<unsigned long long>& keys) const;
  unsigned long long getNumberOfEntriesForType(dataBaseContentsTypes::dbEntryType type) const;
  // Throws cSqliteDataBaseException when the key is listed with another type.
  bool checkIfEntryExists(unsigned long long key, dataBaseContentsTypes::dbEntryType type) const;

  // --- changes ---
  void addEntry(unsigned long long key, dataBaseContentsTypes::dbEntryType type);
  void addEntryWithVersion(unsigned long long key, dataBaseContentsTypes::dbEntryType type,
                           unsigned long long version);
  bool removeEntry(unsigned long long key);
  void clear();
  void setVersionForIndex(unsigned long long key, unsigned long long version);
  void convertToVersionized();
  // Takes over a newer table of the same file; true when anything changed
  // (see the three key lists). Only a versionized table merges.
  bool mergeNewVersion(const cDataBaseContents& newer, bool removeMissing);

  // --- persistence ---
  void serializedeserialize(cDataBaseSerializer& s);
  void serialize(cDataBaseSerializer& s);
  void deserialize(cDataBaseSerializer& s);
  void p() const;
};

}  // namespace ox3

#endif
