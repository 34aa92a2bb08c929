#ifndef OX_DEVICES_SERIAL_QUARNZOZVARIANTS_H
#define OX_DEVICES_SERIAL_QUARNZOZVARIANTS_H

#include <cstdint>

#include "devices/model/deviceInterfaceType.h"

namespace ox3::quarnZozVariant {

// The twelve ZOZ variants (zel::interface_zoz_variant_first to _last): six
// with two channels, then the same six with one channel. A variant's
// position in its half tells its current range.
constexpr uint32_t two_channels_first = zel::interface_zoz_variant_first;
constexpr uint32_t two_channels_last = 33;
constexpr uint32_t one_channel_first = 34;
constexpr uint32_t one_channel_last = zel::interface_zoz_variant_last;
constexpr unsigned per_half = two_channels_last - two_channels_first + 1;

static_assert(one_channel_first == two_channels_last + 1);
static_assert(one_channel_last - one_channel_first + 1 == per_half);

constexpr bool isVariant(uint32_t kind) {
  return kind >= two_channels_first && kind <= one_channel_last;
}
constexpr bool hasTwoChannels(uint32_t kind) {
  return kind >= two_channels_first && kind <= two_channels_last;
}
constexpr bool hasOneChannel(uint32_t kind) {
  return kind >= one_channel_first && kind <= one_channel_last;
}
// 0 to per_half - 1; meaningful for a variant only.
constexpr unsigned positionInHalf(uint32_t kind) { return (kind - two_channels_first) % per_half; }

}  // namespace ox3::quarnZozVariant

#endif  // OX_DEVICES_SERIAL_QUARNZOZVARIANTS_H
