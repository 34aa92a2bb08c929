#include "devices/ports/cNetworkCanDevice.h"

#include <exception>
#include <string>

namespace ox3 {

namespace {

constexpr uint8_t kLengthField[2] = {0x00, 0x24};
constexpr uint8_t kTypeField[2] = {0x00, 0x80};

}  // namespace

bool cNetworkCanDevice::createSocket(int port, bool udp) {
  if (cDataBaseSockets::createSocket(udp, false) != rc_ok) return false;
  if (!enableReuseAddr() || !bindToPort(port, false)) return false;
  try {
    resizeBuffer(recordSize);
  } catch (const std::exception&) {
    return false;
  }
  return true;
}

bool cNetworkCanDevice::setGateway(const std::string& address, unsigned port) {
  uint32_t value = 0;
  if (!checkIsDottedIpv4(address, &value) || port > maximumPort) return false;
  gatewayAddress = value;
  gatewayPort = port;
  hasGateway = true;
  strangerCount = 0;
  firstStrangerText.clear();
  return true;
}

void cNetworkCanDevice::appendRecord(const cCanFrame& frame) {
  uint8_t record[recordSize] = {};
  record[0] = kLengthField[0];
  record[1] = kLengthField[1];
  record[2] = kTypeField[0];
  record[3] = kTypeField[1];
  // 4..11 tag, 12..19 time stamp, 20 channel: all 0.
  record[21] = static_cast<uint8_t>(frame.length & 0xFF);
  record[22] = 0x00;
  record[23] = 0x80;  // flags
  record[24] = static_cast<uint8_t>(frame.identifier >> 24);
  record[25] = static_cast<uint8_t>(frame.identifier >> 16);
  record[26] = static_cast<uint8_t>(frame.identifier >> 8);
  record[27] = static_cast<uint8_t>(frame.identifier);
  for (unsigned i = 0; i < cCanFrame::maxLength; ++i) record[28 + i] = frame.data[i];
  put(reinterpret_cast<const char*>(record), recordSize);
}

bool cNetworkCanDevice::writeCanRaw(const cCanFrame& frame, std::string host, int port) {
  return writeCanRaw(std::vector<cCanFrame>{frame}, std::move(host), port);
}

bool cNetworkCanDevice::writeCanRaw(const std::vector<cCanFrame>& frames, std::string host,
                                    int port) {
  emptyBuffer();
  try {
    resizeBuffer(recordSize);
    for (const cCanFrame& frame : frames) appendRecord(frame);
  } catch (const std::exception&) {
    return false;
  }
  if (size() != frames.size() * recordSize) return false;
  return sendDataTo(host, port);
}

bool cNetworkCanDevice::receiveDatagram() {
  emptyBuffer();
  if (!waitForSelectRead()) return false;
  unsigned long long sender = 0;
  unsigned senderPort = 0;
  if (!receiveDataFrom(sender, senderPort)) return false;
  // Another program on the gateway's host shares its address, not its port.
  if (hasGateway && (sender != gatewayAddress || senderPort != gatewayPort)) {
    emptyBuffer();
    noteStranger(sender, senderPort);
    return false;
  }
  return true;
}

void cNetworkCanDevice::noteStranger(unsigned long long sender, unsigned senderPort) {
  if (strangerCount++ != 0) return;
  firstStrangerText = std::to_string((sender >> 24) & 0xFF) + "." + std::to_string((sender >> 16) & 0xFF) +
                      "." + std::to_string((sender >> 8) & 0xFF) + "." + std::to_string(sender & 0xFF) +
                      ":" + std::to_string(senderPort);
}

cNetworkCanDevice::decode_type cNetworkCanDevice::decodeRecord(cCanFrame& frame) {
  if (unreadSize() < recordSize) return decode_type::stop;
  uint8_t record[recordSize];
  getAtPos(readOffset(), reinterpret_cast<char*>(record), recordSize);
  if (record[0] != kLengthField[0] || record[1] != kLengthField[1]) return decode_type::stop;
  if (record[2] != kTypeField[0] || record[3] != kTypeField[1]) return decode_type::stop;
  skip(recordSize);

  const uint8_t dlc = record[21];
  if (dlc > cCanFrame::maxLength) return decode_type::dropped;
  frame.clear();
  frame.length = dlc;
  frame.identifier = (static_cast<uint32_t>(record[24]) << 24) |
                     (static_cast<uint32_t>(record[25]) << 16) |
                     (static_cast<uint32_t>(record[26]) << 8) | static_cast<uint32_t>(record[27]);
  for (unsigned i = 0; i < cCanFrame::maxLength; ++i) frame.data[i] = record[28 + i];
  return decode_type::decoded;
}

bool cNetworkCanDevice::readCanFrameFromBuffer(cCanFrame& frame) {
  cCanFrame decoded;
  if (decodeRecord(decoded) != decode_type::decoded) return false;
  frame = decoded;
  return true;
}

bool cNetworkCanDevice::readCanRaw(std::vector<cCanFrame>& frames) {
  frames.clear();
  if (!receiveDatagram()) return false;
  for (;;) {
    cCanFrame frame;
    const decode_type result = decodeRecord(frame);
    if (result == decode_type::stop) break;
    if (result == decode_type::decoded) frames.push_back(frame);
  }
  return !frames.empty();
}

bool cNetworkCanDevice::readCanRaw(cCanFrame& frame) {
  if (!receiveDatagram()) return false;
  return readCanFrameFromBuffer(frame);
}

}  // namespace ox3
