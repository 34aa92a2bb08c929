// DUDI and DCP frames from the bus. The input is cut into records of eleven
// bytes: identifier (two bytes, big-endian, 11 bits kept), length (0 to 8
// taken modulo 9) and eight data bytes. Every frame goes to a host device
// whose module 5 has logged on with four channels, and to a simulated
// module as a host request. A module never owes a negative number of
// answers, no answer frame is longer than eight bytes, and at most one
// module collection exists per address.

#include <cstdint>
#include <cstdlib>
#include <set>
#include <vector>

#include "devices/dudi/quarnDudiDevices.h"

namespace {

ox3::cQuarnDudiCanFrame frameAt(const uint8_t* bytes) {
  ox3::cQuarnDudiCanFrame frame;
  frame.identifier = ((static_cast<uint32_t>(bytes[0]) << 8) | bytes[1]) & 0x7FF;
  frame.length = bytes[2] % 9;
  for (unsigned i = 0; i < frame.length; ++i) frame.data[i] = bytes[3 + i];
  return frame;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ox3::cQuarnDudiSocketCanDevice host;
  ox3::cQuarnDudiCanFrame logOn;
  const uint8_t bytes[3] = {0xD8, 0x00, 0x1A};
  logOn.init((5u << 3) | 0x201, 3, bytes);
  host.updateDeviceDataLocked(logOn);
  host.modules()[0].resizeChannels(4);

  ox3::cQuarnDudiSocketCanDevice agent;
  agent.createAgent(24, 0);
  for (size_t at = 0; at + 11 <= size; at += 11) {
    const ox3::cQuarnDudiCanFrame frame = frameAt(data + at);
    host.updateDeviceDataLocked(frame);
    std::vector<ox3::cQuarnDudiCanFrame> replies;
    zel::can_communication_error_type error;
    agent.canDeviceVirtualHandleAgentRequest(frame, replies, error);
    for (const ox3::cQuarnDudiCanFrame& reply : replies) {
      if (reply.length > ox3::cCanFrame::maxLength) std::abort();
    }
  }
  std::set<int> addresses;
  for (const ox3::cDevicePropertyCollection& module : host.modules()) {
    if (module.pendingRequests < 0) std::abort();
    int address = -1;
    module.getPropertyValueAsInteger(ox3::deviceProperty::type_can_device_id, address);
    if (!addresses.insert(address).second) std::abort();
  }
  return 0;
}
