#ifndef OX_BASE_CDATABASECONTENTSENTRYWITHVERSION_H
#define OX_BASE_CDATABASECONTENTSENTRYWITHVERSION_H

#include "base/settings/cDataBaseContentsEntry.h"

namespace ox3 {

// A contents entry that also carries the version of its record.
class cDataBaseContentsEntryWithVersion : public cDataBaseContentsEntry {
 public:
  unsigned long long entryVersion = 0;

  cDataBaseContentsEntryWithVersion() = default;
  cDataBaseContentsEntryWithVersion(unsigned long long key, dataBaseContentsTypes::dbEntryType type,
                                    unsigned long long version);
  // Key, type and texts of the plain entry, version 0.
  explicit cDataBaseContentsEntryWithVersion(const cDataBaseContentsEntry& entry);

  // The plain entry's items, then the version (tag 19).
  void serializedeserialize(cDataBaseSerializer& s);
  void serialize(cDataBaseSerializer& s);
  void deserialize(cDataBaseSerializer& s);
  unsigned int getDbType() const { return dataBaseContentsTypes::dbContentsEntryWithVersion; }
};

}  // namespace ox3

#endif
