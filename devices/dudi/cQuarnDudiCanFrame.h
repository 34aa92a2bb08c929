#ifndef OX_DEVICES_CQUARNDUDICANFRAME_H
#define OX_DEVICES_CQUARNDUDICANFRAME_H

#include <cstdint>
#include <string>

#include "devices/ports/cCanFrame.h"

namespace zel {

// What a simulated DUDI module reports for one request besides its result.
enum can_communication_error_type : uint32_t {
  can_communication_no_error = 0,
  can_communication_no_module = 2,      // no module has the addressed CAN address
  can_communication_unknown_object = 3, // object or command not known
  can_communication_bad_length = 4,     // crate request whose length is not 2
  can_communication_bad_identifier = 5, // network command with identifier bits 4 to 7
};

}  // namespace zel

namespace ox3 {

// A DUDI or DCP frame: a plain CAN frame whose identifier is
// (module address << 3) | kind and whose payload is big-endian. The
// builders overwrite the whole frame: cleared first, so bytes from position
// `length` on are 0 in every built frame. Values read past `length` are
// refused, never taken from the cleared tail.
class cQuarnDudiCanFrame : public cCanFrame {
 public:
  static constexpr uint32_t kindRead = 0x201;
  static constexpr uint32_t kindWrite = 0x200;
  static constexpr uint32_t kindReply = 0x204;
  static constexpr uint32_t kindNetwork = 0x004;

  cQuarnDudiCanFrame() = default;
  explicit cQuarnDudiCanFrame(const cCanFrame& frame) : cCanFrame(frame) {}

  // Bits 3 to 8 of the identifier.
  static unsigned moduleAddress(uint32_t identifier) { return (identifier >> 3) & 0x3F; }
  unsigned moduleAddress() const { return moduleAddress(identifier); }

  // --- requests of the host ---
  void createDudiReadCommand(int address, unsigned short object);
  void createDudiChannelReadCommand(int address, unsigned short object, unsigned char channel);
  // Behind the object 0xFF 0xFF 0x00: every channel of the module.
  void createDudiMultiChannelReadCommand(int address, unsigned short object);
  void createDudiWriteCommand(int address, unsigned short object, const unsigned short& value);
  void createDudiCommandUi16(int address, unsigned short object, unsigned short value);
  // The value goes out as IEEE single precision (round to nearest).
  void createDudiWriteCommand(int address, unsigned short object, const double& value);
  void createDudiChannelWriteCommand(int address, unsigned short object, unsigned char channel,
                                     const unsigned char& value);
  void createDudiChannelWriteCommand(int address, unsigned short object, unsigned char channel,
                                     const unsigned short& value);
  void createDudiChannelWriteCommand(int address, unsigned short object, unsigned char channel,
                                     const double& value);
  void createDcpReadCommand(int address, unsigned char command);
  void createDcpCommandUi8(int address, unsigned char command, unsigned char value);
  void createDcpNmtCommand(int address, unsigned char command);
  void createDcpNmtCommandUi16(int address, unsigned char command, unsigned short value);

  // --- answers of a simulated module (all of kind reply but the last) ---
  void createAgentReplyDudiEmpty(int address, unsigned short object);
  void createAgentReplyDudiUi16(int address, unsigned short object, unsigned short value);
  void createAgentReplyDudiUi32(int address, unsigned short object, unsigned int value);
  void createAgentReplyDudiFloat(int address, unsigned short object, float value);
  // At most six bytes of the text.
  void createAgentReplyDudiString(int address, unsigned short object, const std::string& text);
  // The part number's low byte, then at most five bytes of the text.
  void createAgentReplyDudiStringPart(int address, unsigned short object, const std::string& text,
                                      unsigned int part);
  // Sub-devices and values are written as their low bytes.
  void createAgentReplyDudiEmptySubDev(int address, unsigned short object, unsigned int subIndex);
  void createAgentReplyDudiUi8SubDev(int address, unsigned short object, int value,
                                     unsigned int subIndex);
  void createAgentReplyDudiUi16SubDev(int address, unsigned short object, int value,
                                      unsigned int subIndex);
  void createAgentReplyDudiFloatSubDev(int address, unsigned short object, float value,
                                       unsigned int subIndex);
  void createAgentReplyDudiFloatUi8SubDev(int address, unsigned short object, float value,
                                          unsigned char extra, unsigned int subIndex);
  // Command's low byte, the value, then 0x00: length 6.
  void createAgentReplyDcpUi32(int address, unsigned short command, unsigned int value);
  // At most seven bytes of the text.
  void createAgentReplyDcpString(int address, unsigned short command, const std::string& text);
  // Kind write-or-command, length 3: a module's three-byte DCP message.
  void createAgentReply2byte(int address, unsigned short first, unsigned char second,
                             unsigned char third);

  // --- typed big-endian access ---
  // False, value untouched, when offset + sizeof(T) exceeds the length.
  // Instances: unsigned char, unsigned short, float.
  template <typename T>
  bool getData(T& value, unsigned offset) const;
  // Four bytes at the offset, big-endian; false when they exceed the length.
  bool getUi32(unsigned int& value, unsigned offset) const;
  // Reverses the bytes: bus order on this little-endian host.
  template <typename T>
  static void byteSwap(T& value);
  template <typename T>
  static T byteSwapCopy(const T& value);

 private:
  void start(int address, uint32_t kind);
  // Appends while the field fits the eight data bytes.
  void append(const void* bytes, unsigned count);
  void appendUi8(unsigned char value) { append(&value, 1); }
  void appendUi16(unsigned short value);
  void appendUi32(unsigned int value);
  void appendFloat(float value);
  void appendText(const std::string& text, unsigned maximum);
};

}  // namespace ox3

#endif  // OX_DEVICES_CQUARNDUDICANFRAME_H
