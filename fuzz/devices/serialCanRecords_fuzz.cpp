// Text records of the serial-to-CAN adapter: a burst as it comes off the
// line, and each piece of it as one record. Every decoded frame keeps the
// frame invariant (length at most 8, the bytes behind it 0) and has a 3-digit
// identifier.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/text/cOxString.h"
#include "devices/ports/cCanFrame.h"
#include "devices/ports/cSerialCanDevice.h"

namespace {

void checkFrame(const ox3::cCanFrame& frame) {
  if (frame.length > ox3::cCanFrame::maxLength || frame.identifier > 0xFFF) std::abort();
  for (uint32_t i = frame.length; i < ox3::cCanFrame::maxLength; ++i)
    if (frame.data[i] != 0) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const ox3::cOxString burst(reinterpret_cast<const char*>(data), size);
  ox3::cSerialCanDevice port;

  std::vector<ox3::cCanFrame> frames;
  const bool decoded = port.decodeBurst(burst, frames);
  if (decoded == frames.empty()) std::abort();
  for (const auto& frame : frames) checkFrame(frame);

  ox3::cCanFrame frame;
  if (port.stringToCanFrame(burst, frame)) checkFrame(frame);
  for (const char c : burst) {
    if (port.charToHex(c) > 15) std::abort();
  }
  return 0;
}
