#ifndef OX_APP_CORE_ZELSETTINGSRECORDS_H
#define OX_APP_CORE_ZELSETTINGSRECORDS_H

#include <vector>

#include "base/settings/cDataBaseInterface.h"
#include "base/settings/cDataBaseSerializer.h"

// Records of the application's settings stores (the configuration file,
// profile files): one field list per record serves both directions, and a
// store holds its records under keys listed by type in its contents.
namespace zelSettingsRecords {

// Writes or reads value, whichever way the serializer goes.
template <class T>
void field(ox3::cDataBaseSerializer& s, T& value) {
  if (s.serializing)
    s.ser(value);
  else
    s.deser(value);
}

// The record's serializedeserialize run one way.
template <class Record>
void serialize(Record& record, ox3::cDataBaseSerializer& s) {
  s.serializing = true;
  record.serializedeserialize(s);
}
template <class Record>
void deserialize(Record& record, ox3::cDataBaseSerializer& s) {
  s.serializing = false;
  record.serializedeserialize(s);
}

// The keys of the store's records of that type, in the contents' order.
std::vector<unsigned long long> recordKeys(ox3::cDataBaseInterface& store, unsigned int type);
// Writes bytes as the record of that type, over the first such record or
// under a new key; the key used. The bytes may be the store's own buffer.
unsigned long long putRecord(ox3::cDataBaseInterface& store, unsigned int type, const ox3::cDataBaseBuffer& bytes);
// The first record of that type into the store's buffer; false when the
// store has none. Both throw what the store throws.
bool getRecord(ox3::cDataBaseInterface& store, unsigned int type);

}  // namespace zelSettingsRecords

#endif  // OX_APP_CORE_ZELSETTINGSRECORDS_H
