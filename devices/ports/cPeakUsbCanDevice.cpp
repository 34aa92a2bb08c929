#include "devices/ports/cPeakUsbCanDevice.h"

#include <cstring>
#include <utility>

namespace ox3 {

namespace {

struct bitRateWord {
  unsigned bitRate;
  unsigned word;
};

// The adapter's bus-timing register pair for each supported rate.
constexpr bitRateWord kBitRateWords[] = {
    {5000, 0x7F7F},   {10000, 0x672F},  {20000, 0x532F},
    {50000, 0x472F},  {100000, 0x432F}, {125000, 0x031C},
    {250000, 0x011C}, {500000, 0x001C}, {1000000, 0x0014},
};

constexpr uint8_t kFunctionBitRate = 0x01;
constexpr uint8_t kNumberReadBitRate = 0x01;
constexpr uint8_t kNumberSetBitRate = 0x02;
constexpr uint8_t kFunctionBus = 0x03;
constexpr uint8_t kNumberBusOnOff = 0x02;
constexpr uint8_t kNumberSilent = 0x03;
constexpr uint8_t kFunctionAfterBusOff = 0x09;
constexpr uint8_t kNumberAfterBusOff = 0x02;

constexpr unsigned kPeakInterface = 0;
constexpr unsigned kPeakConfiguration = 1;

constexpr unsigned kFirstRecord = 2;
constexpr unsigned kLastFillPosition = 49;  // a record more would not fit
constexpr unsigned kCounterByte = 63;

constexpr uint8_t kStatusRecord = 0x40;
constexpr uint8_t kTimeStamp = 0x80;
constexpr uint8_t kExtended = 0x20;
constexpr uint8_t kRemote = 0x10;
constexpr uint8_t kLengthMask = 0x0F;
constexpr uint32_t kExtendedMark = 0x80000000u;
constexpr uint32_t kRemoteMark = 0x40000000u;

// The status record functions the adapter sends and the bytes of payload
// each carries: a table of the adapter protocol's codes.
constexpr int kPayloadInLengthBits = -2;  // (status & kLengthMask) bytes
struct statusFunctionPayload {
  uint8_t function;
  int bytes;
};
constexpr statusFunctionPayload kStatusPayloads[] = {
    {1, kPayloadInLengthBits}, {2, 2}, {3, 1}, {4, 2}, {5, kPayloadInLengthBits}, {10, 0},
};

// Payload size of a status record, or -1 for a function the adapter does
// not send.
int statusPayload(uint8_t function, uint8_t statusAndLength) {
  for (const statusFunctionPayload& entry : kStatusPayloads) {
    if (entry.function != function) continue;
    return entry.bytes == kPayloadInLengthBits ? statusAndLength & kLengthMask : entry.bytes;
  }
  return -1;
}

}  // namespace

cPeakUsbCanDevice::cPeakUsbCanDevice(std::string libraryName)
    : cUsbDevice(std::move(libraryName)) {}

unsigned cPeakUsbCanDevice::bitRateToWord(unsigned bitRate) {
  for (const bitRateWord& entry : kBitRateWords) {
    if (entry.bitRate == bitRate) return entry.word;
  }
  return bitRate & 0xFFFF;
}

unsigned cPeakUsbCanDevice::wordToBitRate(unsigned word) {
  for (const bitRateWord& entry : kBitRateWords) {
    if (entry.word == word) return entry.bitRate;
  }
  return word;
}

bool cPeakUsbCanDevice::openCan(const std::string& adapterName, unsigned bitRate) {
  unsigned number = 0;
  if (!getPeakCanUsbDeviceNumber(adapterName, number)) return false;
  return openCan(number, bitRate);
}

bool cPeakUsbCanDevice::openCan(unsigned adapterNumber, unsigned bitRate) {
  closeCan();
  if (!openPeakCanUsb(adapterNumber, kPeakInterface, kPeakConfiguration)) return false;
  m_openingBitRate = 0;
  clearBuffer();
  unsigned earlier = 0;
  if (getBitrate(earlier)) m_openingBitRate = earlier;
  switchOff();
  if (!setBitrate(bitRate)) {
    closeDevice();
    return false;
  }
  if (!switchOn()) {
    closeCan();
    return false;
  }
  return true;
}

void cPeakUsbCanDevice::closeCan() {
  if (!checkIsOpen()) return;
  switchOff();
  // An unknown earlier rate is not restored: a zero timing word is no rate.
  if (m_openingBitRate != 0) setBitrate(m_openingBitRate);
  closeDevice();
}

bool cPeakUsbCanDevice::sendCommand(uint8_t function, uint8_t number, uint8_t first,
                                    uint8_t second) {
  std::memset(m_command, 0, sizeof(m_command));
  m_command[0] = function;
  m_command[1] = number;
  m_command[2] = first;
  m_command[3] = second;
  return writeData(kCommandEndpoint, m_command, kCommandSize);
}

bool cPeakUsbCanDevice::setBitrate(unsigned bitRate) {
  const unsigned word = bitRateToWord(bitRate);
  return sendCommand(kFunctionBitRate, kNumberSetBitRate, static_cast<uint8_t>(word & 0xFF),
                     static_cast<uint8_t>(word >> 8));
}

bool cPeakUsbCanDevice::getBitrate(unsigned& bitRate) {
  bitRate = 0;
  if (!sendCommand(kFunctionBitRate, kNumberReadBitRate)) return false;
  std::memset(m_command, 0, sizeof(m_command));
  if (!readData(kCommandEndpoint, m_command, kCommandSize)) return false;
  bitRate = wordToBitRate(static_cast<unsigned>(m_command[2]) |
                          (static_cast<unsigned>(m_command[3]) << 8));
  return true;
}

bool cPeakUsbCanDevice::switchOn() { return sendCommand(kFunctionBus, kNumberBusOnOff, 1); }

bool cPeakUsbCanDevice::switchOff() {
  if (!sendCommand(kFunctionBus, kNumberBusOnOff, 0)) return false;
  sendCommand(kFunctionAfterBusOff, kNumberAfterBusOff, 0, 1);
  return true;
}

bool cPeakUsbCanDevice::silentOn(bool on) {
  return sendCommand(kFunctionBus, kNumberSilent, on ? 1 : 0);
}

int cPeakUsbCanDevice::clearBuffer() {
  std::memset(m_command, 0, sizeof(m_command));
  std::memset(m_message, 0, sizeof(m_message));
  return 0;
}

void cPeakUsbCanDevice::startMessage(unsigned& position) {
  std::memset(m_message, 0, sizeof(m_message));
  ++m_messageCounter;
  m_message[kCounterByte] = static_cast<uint8_t>(m_messageCounter & 0xFF);
  position = kFirstRecord;
}

bool cPeakUsbCanDevice::sendMessage() { return writeData(kDataEndpoint, m_message, kMessageSize); }

bool cPeakUsbCanDevice::writeCanRaw(const std::vector<cCanFrame>& frames) {
  for (const cCanFrame& frame : frames) {
    if (!frame.checkIsStandardDataFrame()) return false;
  }
  unsigned position = 0;  // 0 while no message is being filled
  for (const cCanFrame& frame : frames) {
    if (position == 0) startMessage(position);
    const unsigned shifted = frame.identifier << 5;
    m_message[position++] = static_cast<uint8_t>(frame.length);
    m_message[position++] = static_cast<uint8_t>(shifted & 0xFF);
    m_message[position++] = static_cast<uint8_t>(shifted >> 8);
    std::memcpy(&m_message[position], frame.data, frame.length);
    position += frame.length;
    ++m_message[1];
    if (position > kLastFillPosition) {
      if (!sendMessage()) return false;
      position = 0;
    }
  }
  if (position != 0) return sendMessage();
  return true;
}

bool cPeakUsbCanDevice::writeCanRaw(const cCanFrame& frame) {
  return writeCanRaw(std::vector<cCanFrame>{frame});
}

bool cPeakUsbCanDevice::readCanRaw(std::vector<cCanFrame>& frames) {
  frames.clear();
  std::memset(m_message, 0, sizeof(m_message));
  bool timedOut = false;
  if (!readData(kDataEndpoint, m_message, kMessageSize, timedOut)) return timedOut;
  if (m_message[1] == 0) return true;
  return decodeMessage(m_message, frames);
}

bool cPeakUsbCanDevice::readCanRaw(cCanFrame&) { return false; }

bool cPeakUsbCanDevice::decodeMessage(const uint8_t (&message)[kMessageSize],
                                      std::vector<cCanFrame>& frames) {
  const unsigned records = message[1];
  unsigned position = kFirstRecord;
  bool firstData = true;
  // Whether `count` more bytes lie inside the message.
  auto fits = [&position](unsigned count) { return position + count <= kMessageSize; };

  for (unsigned record = 0; record < records; ++record) {
    if (!fits(1)) return false;
    const uint8_t statusAndLength = message[position];

    if ((statusAndLength & kStatusRecord) != 0) {
      if (!fits(3)) return false;
      const int payload = statusPayload(message[position + 1], statusAndLength);
      if (payload < 0) return false;
      position += 3;
      if ((statusAndLength & kTimeStamp) != 0) position += record == 0 ? 2 : 1;
      position += static_cast<unsigned>(payload);
      if (position > kMessageSize) return false;
      continue;
    }

    const unsigned length = statusAndLength & kLengthMask;
    position += 1;
    uint32_t identifier = 0;
    if ((statusAndLength & kExtended) != 0) {
      if (!fits(4)) return false;
      const uint32_t raw = static_cast<uint32_t>(message[position]) |
                           (static_cast<uint32_t>(message[position + 1]) << 8) |
                           (static_cast<uint32_t>(message[position + 2]) << 16) |
                           (static_cast<uint32_t>(message[position + 3]) << 24);
      identifier = (raw >> 3) | kExtendedMark;
      position += 4;
    } else {
      if (!fits(2)) return false;
      const uint32_t raw = static_cast<uint32_t>(message[position]) |
                           (static_cast<uint32_t>(message[position + 1]) << 8);
      identifier = raw >> 5;
      position += 2;
    }
    if ((statusAndLength & kRemote) != 0) identifier |= kRemoteMark;
    position += firstData ? 2 : 1;
    firstData = false;
    if (!fits(length)) return false;
    // A length the frame cannot hold: the record is skipped, not cut down.
    if (length <= cCanFrame::maxLength) {
      cCanFrame frame;
      frame.clear();
      frame.init(identifier, length, &message[position]);
      frames.push_back(frame);
    }
    position += length;
  }
  return true;
}

}  // namespace ox3
