#include "base/settings/cDataBaseContents.h"

#include <algorithm>
#include <iostream>

#include "base/settings/cDataBaseSerializer.h"
#include "base/cExceptions.h"

namespace ox3 {

using dataBaseContentsTypes::dbEntryType;

const cDataBaseContentsEntry* cDataBaseContents::getEntry(unsigned long long key) const {
  for (const auto& e : entries)
    if (e.entryKey == key) return &e;
  for (const auto& e : entriesWithVersion)
    if (e.entryKey == key) return &e;
  return nullptr;
}

dbEntryType cDataBaseContents::getTypeForEntry(unsigned long long key) const {
  const cDataBaseContentsEntry* e = getEntry(key);
  return e ? e->entryType : dataBaseContentsTypes::dbUndefined;
}

void cDataBaseContents::getEntriesForType(dbEntryType type,
                                          std::vector<unsigned long long>& keys) const {
  keys.clear();
  for (const auto& e : entries)
    if (e.entryType == type) keys.push_back(e.entryKey);
  for (const auto& e : entriesWithVersion)
    if (e.entryType == type) keys.push_back(e.entryKey);
}

void cDataBaseContents::getEntriesForType(int type, std::vector<unsigned long long>& keys) const {
  getEntriesForType(static_cast<dbEntryType>(type), keys);
}

unsigned long long cDataBaseContents::getNumberOfEntriesForType(dbEntryType type) const {
  const auto same = [type](const cDataBaseContentsEntry& e) { return e.entryType == type; };
  return static_cast<unsigned long long>(std::count_if(entries.begin(), entries.end(), same) +
                                         std::count_if(entriesWithVersion.begin(),
                                                       entriesWithVersion.end(), same));
}

bool cDataBaseContents::checkIfEntryExists(unsigned long long key, dbEntryType type) const {
  const cDataBaseContentsEntry* e = getEntry(key);
  if (!e) return false;
  if (e->entryType != type)
    throw cSqliteDataBaseException("Entry of incompatible type already exists.");
  return true;
}

void cDataBaseContents::addEntry(unsigned long long key, dbEntryType type) {
  if (versionized) {
    addEntryWithVersion(key, type, 0);
    return;
  }
  if (checkIfEntryExists(key, type)) return;
  entries.emplace_back(key, type);
  ++contentsVersion;
  contentsChanged = true;
}

void cDataBaseContents::addEntryWithVersion(unsigned long long key, dbEntryType type,
                                            unsigned long long version) {
  if (checkIfEntryExists(key, type)) return;
  entriesWithVersion.emplace_back(key, type, version);
  ++contentsVersion;
  contentsChanged = true;
}

bool cDataBaseContents::removeEntry(unsigned long long key) {
  const auto hasKey = [key](const cDataBaseContentsEntry& e) { return e.entryKey == key; };
  if (auto it = std::find_if(entries.begin(), entries.end(), hasKey); it != entries.end()) {
    entries.erase(it);
  } else if (auto vit = std::find_if(entriesWithVersion.begin(), entriesWithVersion.end(), hasKey);
             vit != entriesWithVersion.end()) {
    entriesWithVersion.erase(vit);
  } else {
    return false;
  }
  ++contentsVersion;
  contentsChanged = true;
  return true;
}

void cDataBaseContents::clear() {
  if (entries.empty() && entriesWithVersion.empty()) return;
  entries.clear();
  entriesWithVersion.clear();
  ++contentsVersion;
  contentsChanged = true;
}

void cDataBaseContents::setVersionForIndex(unsigned long long key, unsigned long long version) {
  for (auto& e : entriesWithVersion) {
    if (e.entryKey != key) continue;
    if (e.entryVersion != version) {
      e.entryVersion = version;
      contentsChanged = true;
    }
    return;
  }
}

void cDataBaseContents::convertToVersionized() {
  for (const auto& e : entries) entriesWithVersion.emplace_back(e);
  entries.clear();
}

bool cDataBaseContents::mergeNewVersion(const cDataBaseContents& newer, bool removeMissing) {
  addedKeys.clear();
  updatedKeys.clear();
  removedKeys.clear();
  if (!versionized) return false;
  contentsVersion = newer.contentsVersion;

  auto& mine = entriesWithVersion;
  const auto& theirs = newer.entriesWithVersion;
  std::size_t i = 0;
  std::size_t j = 0;
  while (i < mine.size()) {
    if (j < theirs.size() && mine[i].entryKey == theirs[j].entryKey) {
      if (mine[i].entryVersion != theirs[j].entryVersion) {
        mine[i].entryVersion = theirs[j].entryVersion;
        updatedKeys.push_back(mine[i].entryKey);
      }
      ++i;
      ++j;
    } else if (j < theirs.size() && theirs[j].entryKey < mine[i].entryKey) {
      // Only in the newer table, between keys of ours: taken over in key order.
      mine.insert(mine.begin() + static_cast<std::ptrdiff_t>(i), theirs[j]);
      addedKeys.push_back(theirs[j].entryKey);
      ++i;
      ++j;
    } else {
      removedKeys.push_back(mine[i].entryKey);
      if (removeMissing)
        mine.erase(mine.begin() + static_cast<std::ptrdiff_t>(i));
      else
        ++i;
    }
  }
  for (; j < theirs.size(); ++j) {
    mine.push_back(theirs[j]);
    addedKeys.push_back(theirs[j].entryKey);
  }
  return !addedKeys.empty() || !updatedKeys.empty() || !removedKeys.empty();
}

void cDataBaseContents::serializedeserialize(cDataBaseSerializer& s) {
  const bool writing = s.serializing;
  s.serdeservec(entries);
  s.serializing = writing;
  if (writing)
    s.ser(maxKey);
  else
    s.deser(maxKey);
  if (!versionized) return;
  if (writing)
    s.ser(contentsVersion);
  else
    s.deser(contentsVersion);
  s.serdeservec(entriesWithVersion);
  if (!writing) convertToVersionized();
}

void cDataBaseContents::serialize(cDataBaseSerializer& s) {
  s.serializing = true;
  serializedeserialize(s);
}

void cDataBaseContents::deserialize(cDataBaseSerializer& s) {
  s.serializing = false;
  serializedeserialize(s);
}

void cDataBaseContents::p() const {
  for (const auto& e : entries)
    std::cout << "record " << e.entryKey << " of type " << static_cast<unsigned>(e.entryType)
              << '\n';
  for (const auto& e : entriesWithVersion)
    std::cout << "record " << e.entryKey << " of type " << static_cast<unsigned>(e.entryType)
              << " version " << e.entryVersion << '\n';
}

}  // namespace ox3
