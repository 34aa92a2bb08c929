// A text typed into a property grid cell, given to an entry of every kind
// bound to a variable of its type, then the entry's text read back.

#include <cstdint>
#include <string>
#include <vector>

#include "gui/treegrid/wxTreeGridPropertyEntry.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace treeGridPropertyEntry;
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::string s;
  double d = 0.0;
  long long i64 = 0;
  unsigned int u32 = 0;
  unsigned long long u64 = 0;
  bool b = false;
  std::vector<bool> flags(2, false);
  std::vector<wxTreeGridPropertyEntry> entries;
  for (data_type kind : {entry_string, entry_font, entry_file_name, entry_password, entry_directory})
    entries.emplace_back(kind, "n", s, true);
  entries.emplace_back(entry_double, "n", d, true);
  entries.emplace_back(entry_int64, "n", i64, true);
  entries.emplace_back(entry_uint32, "n", u32, true);
  entries.emplace_back(entry_uint64, "n", u64, true);
  entries.emplace_back(entry_bool, "n", b, true);
  entries.emplace_back(entry_colour, "n", u32, true);
  entries.emplace_back(entry_enum, "n", u32, std::vector<std::string>{"a", "b"}, true);
  entries.emplace_back(entry_bool_vector_element, "n", 1u, flags, true);
  for (auto& entry : entries) {
    entry.setStringValue(text);
    entry.getStringValue();
    entry.checkIsEnabled(1);
  }
  return 0;
}
