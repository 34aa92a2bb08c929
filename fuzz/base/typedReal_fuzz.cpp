// A real typed into a value field: a number is finite and reads the same
// whether or not a comma may stand between thousands; two readings come only
// where it may, and are the text's readings with the comma taken out or
// made a point.

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "base/localeNumbers.h"
#include "base/text/cOxString.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace ox3;
  using outcome = cTypedReal::outcome;
  const std::string text(reinterpret_cast<const char*>(data), size);
  const cTypedReal plain = readTypedReal(text, false);
  const cTypedReal grouping = readTypedReal(text, true);
  if (plain.read == outcome::twoReadings) std::abort();
  if (plain.read == outcome::number && !std::isfinite(plain.value)) std::abort();
  if (grouping.read != outcome::twoReadings) {
    if (grouping.read != plain.read ||
        std::bit_cast<uint64_t>(grouping.value) != std::bit_cast<uint64_t>(plain.value))
      std::abort();
    return 0;
  }
  cOxString typed(text);
  typed.trim();
  double grouped = 0, decimal = 0;
  if (!readingsOfThousandsComma(typed, grouped, decimal) ||
      std::bit_cast<uint64_t>(grouped) != std::bit_cast<uint64_t>(grouping.grouped) ||
      std::bit_cast<uint64_t>(decimal) != std::bit_cast<uint64_t>(grouping.decimal))
    std::abort();
  return 0;
}
