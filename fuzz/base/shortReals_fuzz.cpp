// The word-wise scan of short decimals against the byte-wise scan: where it
// takes a number, the end and the value's bits must be the byte-wise ones.
// The first byte chooses whether a comma is a decimal point.

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "base/parsers/cParserBase.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace ox3;
  if (size == 0) return 0;
  const bool commaIsPoint = (data[0] & 1) != 0;
  std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
  // The scan's window, always there after the text.
  text.append(parserBaseReals::kShortRealWindow, '\0');
  const char* const end = text.data() + text.size();
  for (const char* at = text.data(); end - at >= parserBaseReals::kShortRealWindow; ++at) {
    const char* shortEnd = at;
    double value = 0.0;
    if (!parserBaseReals::scanShortReal(shortEnd, value, commaIsPoint)) {
      if (shortEnd != at) std::abort();
      continue;
    }
    const char* byteEnd = at;
    cDecimalDigits::Storage storage;
    cDecimalDigits digits(storage);
    bool negative = false, commaUsed = false;
    if (!parserBaseReals::scanReal(byteEnd, end, digits, negative, false, commaIsPoint, commaUsed)) std::abort();
    if (byteEnd != shortEnd || commaUsed) std::abort();
    if (std::bit_cast<uint64_t>(value) != std::bit_cast<uint64_t>(digits.toDouble(negative))) std::abort();
  }
  return 0;
}
