#ifndef OX_DEVICES_CPEAKUSBCANDEVICE_H
#define OX_DEVICES_CPEAKUSBCANDEVICE_H

#include <cstdint>
#include <string>
#include <vector>

#include "devices/ports/cCanFrame.h"
#include "devices/ports/cUsbDevice.h"

namespace ox3 {

// CAN port of a PEAK PCAN-USB adapter: 16-byte command messages on endpoint
// 1, 64-byte data messages carrying several frames on endpoint 2. Reading
// and writing share the message buffer, so one thread at a time only.
class cPeakUsbCanDevice : public cUsbDevice {
 public:
  static constexpr unsigned kCommandEndpoint = 0x01;
  static constexpr unsigned kDataEndpoint = 0x02;
  static constexpr unsigned kCommandSize = 16;
  static constexpr unsigned kMessageSize = 64;

  explicit cPeakUsbCanDevice(std::string libraryName = usbLibrary::kDefaultLibraryName);

  // Opens the adapter named "PeakCAN-USB_<n>" and puts the bus on at the
  // bit rate; false for any other name.
  bool openCan(const std::string& adapterName, unsigned bitRate);
  bool openCan(unsigned adapterNumber, unsigned bitRate);
  // Bus off, the adapter's earlier bit rate back, device closed.
  void closeCan();

  // Rates of the adapter's table go as their timing word, any other value as
  // its own low 16 bits.
  bool setBitrate(unsigned bitRate);
  // A word that is not in the table comes back as the word itself.
  bool getBitrate(unsigned& bitRate);
  bool switchOn();
  bool switchOff();
  bool silentOn(bool on);
  int clearBuffer();

  // Standard data frames only: an identifier above 0x7FF or a length above 8
  // refuses the whole list, and nothing is sent.
  bool writeCanRaw(const std::vector<cCanFrame>& frames);
  bool writeCanRaw(const cCanFrame& frame);
  // The frames of one data message; true with none when the adapter had
  // nothing to deliver within the transfer time-out.
  bool readCanRaw(std::vector<cCanFrame>& frames);
  bool readCanRaw(cCanFrame& frame);

  // Walks the records of one data message, appending its frames; false when
  // it cannot be understood (the frames before the fault stay appended).
  static bool decodeMessage(const uint8_t (&message)[kMessageSize],
                            std::vector<cCanFrame>& frames);

  static unsigned bitRateToWord(unsigned bitRate);
  static unsigned wordToBitRate(unsigned word);

 private:
  bool sendCommand(uint8_t function, uint8_t number, uint8_t first = 0, uint8_t second = 0);
  bool sendMessage();
  void startMessage(unsigned& position);

  uint8_t m_command[kCommandSize] = {};
  uint8_t m_message[kMessageSize] = {};
  uint16_t m_messageCounter = 0;
  uint32_t m_openingBitRate = 0;
};

}  // namespace ox3

#endif  // OX_DEVICES_CPEAKUSBCANDEVICE_H
