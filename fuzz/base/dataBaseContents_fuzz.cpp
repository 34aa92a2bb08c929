// The table of contents of a settings-store file, plain (key 2) or with
// versions (key 4) as the first input byte says; the rest is the stored
// record. A table that reads must write back into bytes that read again to
// the same table, and must merge into a table read from the same bytes.

#include <cstdint>
#include <cstdlib>
#include <string>

#include "base/cExceptions.h"
#include "base/settings/cDataBaseContents.h"
#include "base/settings/cDataBaseSerializer.h"

namespace {

// Reads the table; false when the store refuses the bytes.
bool readTable(const std::string& bytes, bool versionized, ox3::cDataBaseContents& table) {
  ox3::cDataBaseSerializer s;
  s.setBufferString(bytes);
  table.versionized = versionized;
  try {
    table.deserialize(s);
  } catch (const ox3::cSqliteDataBaseException&) {
    return false;
  } catch (const ox3::cSerializerException&) {
    return false;
  }
  return true;
}

std::string writeTable(ox3::cDataBaseContents& table) {
  ox3::cDataBaseSerializer s;
  table.serialize(s);
  return s.getBufferAsString();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const bool versionized = (data[0] & 1) != 0;
  const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);

  ox3::cDataBaseContents table;
  if (!readTable(bytes, versionized, table)) return 0;
  table.getEntriesForType(data[0] >> 1, table.addedKeys);
  for (const auto& entry : table.entries) {
    table.getEntry(entry.entryKey);
    table.getTypeForEntry(entry.entryKey);
  }

  const std::string written = writeTable(table);
  ox3::cDataBaseContents again;
  if (!readTable(written, versionized, again)) std::abort();
  if (writeTable(again) != written) std::abort();

  if (versionized) {
    ox3::cDataBaseContents merged;
    merged.versionized = true;
    merged.mergeNewVersion(again, (data[0] & 2) != 0);
  }
  return 0;
}
