// The word-wise scan of short decimals against the byte-wise scan: where it
// takes a number, the end and the value's bits must be the byte-wise ones.
// A cell of a known end (the next separator or line end) is taken by the
// readers of a known end exactly where the word-wise scan ends there, with
// its value's bits. The first byte chooses whether a comma is a decimal
// point.

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "base/parsers/cParserBase.h"

namespace {

using namespace ox3;

bool endsCell(char c) { return c == ',' || c == ';' || c == '\n' || c == '\r'; }

void checkAgainstByteWise(const char* at, const char* end, bool commaIsPoint) {
  const char* shortEnd = at;
  double value = 0.0;
  if (!parserBaseReals::scanShortReal(shortEnd, value, commaIsPoint)) {
    if (shortEnd != at) std::abort();
    return;
  }
  const char* byteEnd = at;
  cDecimalDigits::Storage storage;
  cDecimalDigits digits(storage);
  bool negative = false, commaUsed = false;
  if (!parserBaseReals::scanReal(byteEnd, end, digits, negative, false, commaIsPoint, commaUsed)) std::abort();
  if (byteEnd != shortEnd || commaUsed) std::abort();
  if (std::bit_cast<uint64_t>(value) != std::bit_cast<uint64_t>(digits.toDouble(negative))) std::abort();
}

void checkKnownEnd(const char* at, const char* cellEnd, bool commaIsPoint) {
  const char* shortEnd = at;
  double expected = 0.0;
  const bool taken = parserBaseReals::scanShortReal(shortEnd, expected, commaIsPoint) && shortEnd == cellEnd;
  double value = 0.0;
  if (parserBaseReals::scanShortRealTo(at, cellEnd, value, commaIsPoint) != taken) std::abort();
  if (taken && std::bit_cast<uint64_t>(value) != std::bit_cast<uint64_t>(expected)) std::abort();
#if defined(__x86_64__)
  if (!parserBaseReals::shortRealsBySsse3()) return;
  double vectorValue = 0.0;
  if (parserBaseReals::scanShortRealToSsse3(at, cellEnd, vectorValue, commaIsPoint) != taken) std::abort();
  if (taken && std::bit_cast<uint64_t>(vectorValue) != std::bit_cast<uint64_t>(expected)) std::abort();
#endif
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const bool commaIsPoint = (data[0] & 1) != 0;
  std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
  // The scan's window, always there after the text, behind a line end.
  text += '\n';
  text.append(parserBaseReals::kShortRealWindow, '\0');
  const char* const end = text.data() + text.size();
  for (const char* at = text.data(); end - at >= parserBaseReals::kShortRealWindow; ++at) {
    checkAgainstByteWise(at, end, commaIsPoint);
    const char* cellEnd = at;
    while (cellEnd < end && !endsCell(*cellEnd)) ++cellEnd;
    if (cellEnd < end) checkKnownEnd(at, cellEnd, commaIsPoint);
  }
  return 0;
}
