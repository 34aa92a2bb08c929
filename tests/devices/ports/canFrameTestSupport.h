#ifndef OX_TESTS_DEVICES_PORTS_CANFRAMETESTSUPPORT_H
#define OX_TESTS_DEVICES_PORTS_CANFRAMETESTSUPPORT_H

#include <algorithm>
#include <cstdint>
#include <vector>

#include "devices/ports/cCanFrame.h"

namespace ox3::test {

// A frame with these data bytes; a frame keeps at most cCanFrame::maxLength.
inline cCanFrame makeFrame(uint32_t identifier, const std::vector<uint8_t>& data) {
  uint8_t payload[cCanFrame::maxLength] = {};
  std::copy_n(data.begin(), std::min<size_t>(data.size(), cCanFrame::maxLength), payload);
  cCanFrame frame;
  frame.init(identifier, static_cast<unsigned>(data.size()), payload);
  return frame;
}

}  // namespace ox3::test

#endif  // OX_TESTS_DEVICES_PORTS_CANFRAMETESTSUPPORT_H
