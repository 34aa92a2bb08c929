#include "base/settings/cDataBaseContentsEntry.h"

#include "base/settings/cDataBaseSerializer.h"

namespace ox3 {

cDataBaseContentsEntry::cDataBaseContentsEntry(unsigned long long key,
                                               dataBaseContentsTypes::dbEntryType type)
    : entryKey(key), entryType(type) {}

cDataBaseContentsEntry::cDataBaseContentsEntry(unsigned long long key,
                                               dataBaseContentsTypes::dbEntryType type,
                                               const std::string& text)
    : entryKey(key), entryType(type), entryTexts{text} {}

cDataBaseContentsEntry::cDataBaseContentsEntry(unsigned long long key,
                                               dataBaseContentsTypes::dbEntryType type,
                                               const std::vector<std::string>& texts)
    : entryKey(key), entryType(type), entryTexts(texts) {}

void cDataBaseContentsEntry::serializedeserialize(cDataBaseSerializer& s) {
  if (s.serializing) {
    s.ser(entryKey);
    s.ser(static_cast<unsigned int>(entryType));
    s.ser(entryTexts);
    return;
  }
  unsigned int type = 0;
  s.deser(entryKey);
  s.deser(type);
  entryType = static_cast<dataBaseContentsTypes::dbEntryType>(type);
  s.deser(entryTexts);
}

void cDataBaseContentsEntry::serialize(cDataBaseSerializer& s) {
  s.serializing = true;
  serializedeserialize(s);
}

void cDataBaseContentsEntry::deserialize(cDataBaseSerializer& s) {
  s.serializing = false;
  serializedeserialize(s);
}

}  // namespace ox3
