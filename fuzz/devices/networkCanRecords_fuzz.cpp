// Datagrams of the network CAN gateway: 36-byte records back to back, read
// in order as the port reads a received datagram. Each read consumes a whole
// record or nothing, and every decoded frame has a length of at most 8 (a
// record's eight data bytes all reach the frame, whatever its length).

#include <cstdint>
#include <cstdlib>
#include <string>

#include "devices/ports/cCanFrame.h"
#include "devices/ports/cNetworkCanDevice.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ox3::cNetworkCanDevice port;
  port.setBufferString(std::string(reinterpret_cast<const char*>(data), size));
  for (;;) {
    const unsigned long long before = port.readOffset();
    ox3::cCanFrame frame;
    frame.identifier = 0xDEAD;
    const bool decoded = port.readCanFrameFromBuffer(frame);
    const unsigned long long consumed = port.readOffset() - before;
    if (consumed != 0 && consumed != ox3::cNetworkCanDevice::recordSize) std::abort();
    if (decoded) {
      if (frame.length > ox3::cCanFrame::maxLength) std::abort();
    } else if (frame.identifier != 0xDEAD) {
      std::abort();  // a refused record must leave the frame untouched
    }
    if (consumed == 0) break;
  }
  return 0;
}
