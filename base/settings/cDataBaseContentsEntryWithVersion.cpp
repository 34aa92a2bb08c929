#include "base/settings/cDataBaseContentsEntryWithVersion.h"

#include "base/settings/cDataBaseSerializer.h"

namespace ox3 {

cDataBaseContentsEntryWithVersion::cDataBaseContentsEntryWithVersion(
    unsigned long long key, dataBaseContentsTypes::dbEntryType type, unsigned long long version)
    : cDataBaseContentsEntry(key, type), entryVersion(version) {}

cDataBaseContentsEntryWithVersion::cDataBaseContentsEntryWithVersion(
    const cDataBaseContentsEntry& entry)
    : cDataBaseContentsEntry(entry) {}

void cDataBaseContentsEntryWithVersion::serializedeserialize(cDataBaseSerializer& s) {
  cDataBaseContentsEntry::serializedeserialize(s);
  if (s.serializing)
    s.ser(entryVersion);
  else
    s.deser(entryVersion);
}

void cDataBaseContentsEntryWithVersion::serialize(cDataBaseSerializer& s) {
  s.serializing = true;
  serializedeserialize(s);
}

void cDataBaseContentsEntryWithVersion::deserialize(cDataBaseSerializer& s) {
  s.serializing = false;
  serializedeserialize(s);
}

}  // namespace ox3
