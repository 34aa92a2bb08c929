#ifndef OX_DEVICES_REGISTERBITS_H
#define OX_DEVICES_REGISTERBITS_H

#include <concepts>
#include <cstdint>
#include <limits>
#include <span>
#include <type_traits>

#include "devices/model/devicePropertyTypes.h"

namespace ox3 {
namespace deviceProperty {

// Whether bit `position` of `word` is set, counted in the word's own width
// (an int is read as its 32 bits). A position at or past that width reads
// as clear instead of shifting out of range.
template <std::integral Word>
  requires(!std::same_as<Word, bool>)
constexpr bool testBit(Word word, uint64_t position) {
  using Bits = std::make_unsigned_t<Word>;
  return position < static_cast<uint64_t>(std::numeric_limits<Bits>::digits) &&
         ((static_cast<Bits>(word) >> position) & 1u) != 0;
}

// One rule of a status word: when bit `bit` is set (`whenSet`) or clear
// (!`whenSet`), the word reads as `status`.
struct statusBitRule {
  uint32_t bit;
  bool whenSet;
  device_status_type status;
};

// The status of the first rule in `rules` that applies to `word`, or
// `otherwise` when none does. Records that rank the same bits differently
// pass their own rule tables.
constexpr device_status_type firstMatchingStatus(uint32_t word,
                                                 std::span<const statusBitRule> rules,
                                                 device_status_type otherwise) {
  for (const statusBitRule& rule : rules) {
    if (testBit(word, rule.bit) == rule.whenSet) return rule.status;
  }
  return otherwise;
}

}  // namespace deviceProperty
}  // namespace ox3

#endif  // OX_DEVICES_REGISTERBITS_H
