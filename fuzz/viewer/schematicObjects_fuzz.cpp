// Object lists of the linked schematic tool: the list split into objects
// and each converted to a curve name, with and without the mapping words,
// and every name converted back.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "viewer/shell/cZeruZarurereCustomerSpecialization.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  ox3::cZeruZarurereCustomerSpecialization plain;
  ox3::cZeruZarurereCustomerSpecialization mapped;
  mapped.schematicPrefix = {"lib", "cell"};
  mapped.waveformPrefix = {"xtop"};
  mapped.flagTop = true;
  for (const auto* link : {&plain, &mapped}) {
    std::vector<std::string> items;
    const bool found = link->convertBrevikStringList(input, items);
    // Pairs of kind and name, and true exactly when some were found.
    if (found != !items.empty() || items.size() % 2 != 0) std::abort();
    for (size_t k = 1; k < items.size(); k += 2)
      for (bool flag : {false, true}) link->convertToBrevikString(items[k], flag, !flag, flag);
    link->convertToBrevikString(input, true, false, true);
  }
  return 0;
}
