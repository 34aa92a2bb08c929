#ifndef OX_TESTS_DEVICES_QUARN_QUARNSTATUSWORDTESTSUPPORT_H
#define OX_TESTS_DEVICES_QUARN_QUARNSTATUSWORDTESTSUPPORT_H

namespace ox3::test {

constexpr int statusBit(int n) { return 1 << n; }

// Bits of a module status word that are set while all is well.
inline constexpr int moduleStatusGood = statusBit(8) | statusBit(10) | statusBit(12) | statusBit(13) | statusBit(14);

}  // namespace ox3::test

#endif  // OX_TESTS_DEVICES_QUARN_QUARNSTATUSWORDTESTSUPPORT_H
