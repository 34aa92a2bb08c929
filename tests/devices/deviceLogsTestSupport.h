#ifndef OX_TESTS_DEVICES_DEVICELOGSTESTSUPPORT_H
#define OX_TESTS_DEVICES_DEVICELOGSTESTSUPPORT_H

namespace ox3::test {

// The log channels of crate and channel messages.
inline constexpr unsigned kCrateLog = 215;
inline constexpr unsigned kChannelLog = 217;

}  // namespace ox3::test

#endif  // OX_TESTS_DEVICES_DEVICELOGSTESTSUPPORT_H
