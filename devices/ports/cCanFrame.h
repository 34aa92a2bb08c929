#ifndef OX_DEVICES_CCANFRAME_H
#define OX_DEVICES_CCANFRAME_H

#include <cstdint>
#include <string>

namespace ox3 {

// One CAN frame as every CAN port moves it: a plain value, copied freely.
// Invariant: length <= maxLength, so readers of `length` data bytes never
// leave `data`. Ports that decode a frame clear it first, so bytes from
// position `length` on are 0 in every decoded frame.
class cCanFrame {
 public:
  static constexpr uint32_t maxLength = 8;
  static constexpr uint32_t maxStandardIdentifier = 0x7FF;

  // Standard frames use bits 0 to 10. The USB port marks an extended
  // identifier with bit 31 and a remote frame with bit 30.
  uint32_t identifier = 0;
  uint32_t length = 0;
  uint8_t data[maxLength] = {};

  // Identifier, length and all data bytes 0.
  void clear();
  // Copies `count` bytes to the start of the data; the others keep their
  // values. A count above 8 is limited to 8 to keep the invariant.
  void init(unsigned identifier, unsigned count, const unsigned char* bytes);
  // An identifier of at most 11 bits and a length of at most 8: the only
  // frames the serial and USB adapters send.
  bool checkIsStandardDataFrame() const {
    return identifier <= maxStandardIdentifier && length <= maxLength;
  }
  // For the communication log: "0x123 [2] 0x 05 ab " (lower-case hex).
  std::string toString() const;
};

}  // namespace ox3

#endif
