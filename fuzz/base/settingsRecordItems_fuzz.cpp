// A settings record split into its items, and laid over itself and over
// its own halves as a save does with the records of two copies, and its
// thirds laid over each other as the record a copy started from, its own
// and the file's. The items join back to the record byte for byte; a merge
// of a record with itself is the record; a merge that succeeds gives a
// record that splits; nothing is read past the input.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "base/settings/settingsRecordItems.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string record(reinterpret_cast<const char*>(data), size);
  std::vector<std::string_view> items;
  if (ox3::settingsRecordItems::split(record, items)) {
    std::string joined;
    for (std::string_view item : items) joined += item;
    if (joined != record) std::abort();
    std::string merged;
    if (!ox3::settingsRecordItems::merge(record, record, record, merged) || merged != record) std::abort();
  } else if (!items.empty()) {
    std::abort();
  }
  const std::string_view half = std::string_view(record).substr(0, size / 2);
  std::string merged;
  ox3::settingsRecordItems::merge(half, half, record, merged);
  ox3::settingsRecordItems::merge(record, record, half, merged);
  const std::string_view whole(record);
  const size_t third = size / 3;
  if (ox3::settingsRecordItems::merge(whole.substr(0, third), whole.substr(third, third), whole.substr(2 * third),
                                      merged) &&
      !ox3::settingsRecordItems::split(merged, items))
    std::abort();
  return 0;
}
