// Data messages of the USB CAN adapter: the input cut into 64-byte messages
// (the last one filled with zeros), each decoded as the port decodes what it
// reads. Every frame keeps the frame invariant, and one message cannot hold
// more frames than its records fit.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "devices/ports/cCanFrame.h"
#include "devices/ports/cPeakUsbCanDevice.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using ox3::cPeakUsbCanDevice;
  for (size_t offset = 0; offset < size || offset == 0; offset += cPeakUsbCanDevice::kMessageSize) {
    uint8_t message[cPeakUsbCanDevice::kMessageSize] = {};
    const size_t count = std::min<size_t>(size - offset, sizeof message);
    if (count > 0) std::memcpy(message, data + offset, count);

    std::vector<ox3::cCanFrame> frames;
    cPeakUsbCanDevice::decodeMessage(message, frames);
    // The smallest data record takes 3 bytes of the 62 behind the header.
    if (frames.size() > 62 / 3) std::abort();
    for (const auto& frame : frames) {
      if (frame.length > ox3::cCanFrame::maxLength) std::abort();
      for (uint32_t i = frame.length; i < ox3::cCanFrame::maxLength; ++i)
        if (frame.data[i] != 0) std::abort();
    }
    if (size == 0) break;
  }
  if (size >= 4) {
    uint32_t word = 0;
    std::memcpy(&word, data, sizeof word);
    cPeakUsbCanDevice::wordToBitRate(word);
    cPeakUsbCanDevice::bitRateToWord(word);
  }
  return 0;
}
