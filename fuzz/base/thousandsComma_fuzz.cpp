// The two readings of a typed number with a comma before three digits: a
// text read two ways holds one comma, each reading is the whole text read
// with the comma taken out or made a point, and the two differ; any other
// text leaves both numbers as they were.

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "base/localeNumbers.h"
#include "base/text/cFormNumberText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace ox3;
  const std::string text(reinterpret_cast<const char*>(data), size);
  constexpr double kUntouched = -7.25;
  double grouped = kUntouched, decimal = kUntouched;
  if (!readingsOfThousandsComma(text, grouped, decimal)) {
    if (std::bit_cast<uint64_t>(grouped) != std::bit_cast<uint64_t>(kUntouched) ||
        std::bit_cast<uint64_t>(decimal) != std::bit_cast<uint64_t>(kUntouched))
      std::abort();
    return 0;
  }
  if (std::count(text.begin(), text.end(), ',') != 1) std::abort();
  std::string withoutComma = text, withPoint = text;
  const size_t comma = text.find(',');
  withoutComma.erase(comma, 1);
  withPoint[comma] = '.';
  double g = 0, d = 0;
  if (!cFormWholeReal(withoutComma, g) || !cFormWholeReal(withPoint, d)) std::abort();
  if (std::bit_cast<uint64_t>(g) != std::bit_cast<uint64_t>(grouped) ||
      std::bit_cast<uint64_t>(d) != std::bit_cast<uint64_t>(decimal) || grouped == decimal)
    std::abort();
  return 0;
}
