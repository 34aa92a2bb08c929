#include "devices/dudi/cQuarnDudiCanFrame.h"

#include <algorithm>
#include <cstring>

namespace ox3 {

template <typename T>
void cQuarnDudiCanFrame::byteSwap(T& value) {
  unsigned char bytes[sizeof(T)];
  std::memcpy(bytes, &value, sizeof(T));
  std::reverse(bytes, bytes + sizeof(T));
  std::memcpy(&value, bytes, sizeof(T));
}

template <typename T>
T cQuarnDudiCanFrame::byteSwapCopy(const T& value) {
  T copy = value;
  byteSwap(copy);
  return copy;
}

template void cQuarnDudiCanFrame::byteSwap<unsigned char>(unsigned char&);
template void cQuarnDudiCanFrame::byteSwap<unsigned short>(unsigned short&);
template void cQuarnDudiCanFrame::byteSwap<unsigned int>(unsigned int&);
template void cQuarnDudiCanFrame::byteSwap<float>(float&);
template unsigned char cQuarnDudiCanFrame::byteSwapCopy<unsigned char>(const unsigned char&);
template unsigned int cQuarnDudiCanFrame::byteSwapCopy<unsigned int>(const unsigned int&);
template float cQuarnDudiCanFrame::byteSwapCopy<float>(const float&);

template <typename T>
bool cQuarnDudiCanFrame::getData(T& value, unsigned offset) const {
  if (static_cast<uint64_t>(offset) + sizeof(T) > length) return false;
  T read;
  std::memcpy(&read, data + offset, sizeof(T));
  byteSwap(read);
  value = read;
  return true;
}

template bool cQuarnDudiCanFrame::getData<unsigned char>(unsigned char&, unsigned) const;
template bool cQuarnDudiCanFrame::getData<unsigned short>(unsigned short&, unsigned) const;
template bool cQuarnDudiCanFrame::getData<float>(float&, unsigned) const;

bool cQuarnDudiCanFrame::getUi32(unsigned int& value, unsigned offset) const {
  if (static_cast<uint64_t>(offset) + 4 > length) return false;
  unsigned int read;
  std::memcpy(&read, data + offset, 4);
  byteSwap(read);
  value = read;
  return true;
}

void cQuarnDudiCanFrame::start(int address, uint32_t kind) {
  clear();
  identifier = (static_cast<uint32_t>(address) << 3) | kind;
}

void cQuarnDudiCanFrame::append(const void* bytes, unsigned count) {
  if (length + count > maxLength) return;
  std::memcpy(data + length, bytes, count);
  length += count;
}

void cQuarnDudiCanFrame::appendUi16(unsigned short value) {
  const unsigned char bytes[2] = {static_cast<unsigned char>(value >> 8),
                                  static_cast<unsigned char>(value)};
  append(bytes, 2);
}

void cQuarnDudiCanFrame::appendUi32(unsigned int value) {
  const unsigned int swapped = byteSwapCopy(value);
  append(&swapped, 4);
}

void cQuarnDudiCanFrame::appendFloat(float value) {
  const float swapped = byteSwapCopy(value);
  append(&swapped, 4);
}

void cQuarnDudiCanFrame::appendText(const std::string& text, unsigned maximum) {
  append(text.data(), static_cast<unsigned>(std::min<size_t>(text.size(), maximum)));
}

// --- requests ---

void cQuarnDudiCanFrame::createDudiReadCommand(int address, unsigned short object) {
  start(address, kindRead);
  appendUi16(object);
}

void cQuarnDudiCanFrame::createDudiChannelReadCommand(int address, unsigned short object,
                                                      unsigned char channel) {
  start(address, kindRead);
  appendUi16(object);
  appendUi8(channel);
}

void cQuarnDudiCanFrame::createDudiMultiChannelReadCommand(int address, unsigned short object) {
  start(address, kindRead);
  appendUi16(object);
  appendUi8(0xFF);
  appendUi8(0xFF);
  appendUi8(0x00);
}

void cQuarnDudiCanFrame::createDudiWriteCommand(int address, unsigned short object,
                                                const unsigned short& value) {
  createDudiCommandUi16(address, object, value);
}

void cQuarnDudiCanFrame::createDudiCommandUi16(int address, unsigned short object,
                                               unsigned short value) {
  start(address, kindWrite);
  appendUi16(object);
  appendUi16(value);
}

void cQuarnDudiCanFrame::createDudiWriteCommand(int address, unsigned short object,
                                                const double& value) {
  start(address, kindWrite);
  appendUi16(object);
  appendFloat(static_cast<float>(value));
}

void cQuarnDudiCanFrame::createDudiChannelWriteCommand(int address, unsigned short object,
                                                       unsigned char channel,
                                                       const unsigned char& value) {
  start(address, kindWrite);
  appendUi16(object);
  appendUi8(channel);
  appendUi8(value);
}

void cQuarnDudiCanFrame::createDudiChannelWriteCommand(int address, unsigned short object,
                                                       unsigned char channel,
                                                       const unsigned short& value) {
  start(address, kindWrite);
  appendUi16(object);
  appendUi8(channel);
  appendUi16(value);
}

void cQuarnDudiCanFrame::createDudiChannelWriteCommand(int address, unsigned short object,
                                                       unsigned char channel, const double& value) {
  start(address, kindWrite);
  appendUi16(object);
  appendUi8(channel);
  appendFloat(static_cast<float>(value));
}

void cQuarnDudiCanFrame::createDcpReadCommand(int address, unsigned char command) {
  start(address, kindRead);
  appendUi8(command);
}

void cQuarnDudiCanFrame::createDcpCommandUi8(int address, unsigned char command,
                                             unsigned char value) {
  start(address, kindWrite);
  appendUi8(command);
  appendUi8(value);
}

void cQuarnDudiCanFrame::createDcpNmtCommand(int address, unsigned char command) {
  start(address, kindNetwork);
  appendUi8(command);
}

void cQuarnDudiCanFrame::createDcpNmtCommandUi16(int address, unsigned char command,
                                                 unsigned short value) {
  start(address, kindNetwork);
  appendUi8(command);
  appendUi16(value);
}

// --- answers of a simulated module ---

void cQuarnDudiCanFrame::createAgentReplyDudiEmpty(int address, unsigned short object) {
  start(address, kindReply);
  appendUi16(object);
}

void cQuarnDudiCanFrame::createAgentReplyDudiUi16(int address, unsigned short object,
                                                  unsigned short value) {
  createAgentReplyDudiEmpty(address, object);
  appendUi16(value);
}

void cQuarnDudiCanFrame::createAgentReplyDudiUi32(int address, unsigned short object,
                                                  unsigned int value) {
  createAgentReplyDudiEmpty(address, object);
  appendUi32(value);
}

void cQuarnDudiCanFrame::createAgentReplyDudiFloat(int address, unsigned short object,
                                                   float value) {
  createAgentReplyDudiEmpty(address, object);
  appendFloat(value);
}

void cQuarnDudiCanFrame::createAgentReplyDudiString(int address, unsigned short object,
                                                    const std::string& text) {
  createAgentReplyDudiEmpty(address, object);
  appendText(text, 6);
}

void cQuarnDudiCanFrame::createAgentReplyDudiStringPart(int address, unsigned short object,
                                                        const std::string& text,
                                                        unsigned int part) {
  createAgentReplyDudiEmpty(address, object);
  appendUi8(static_cast<unsigned char>(part));
  appendText(text, 5);
}

void cQuarnDudiCanFrame::createAgentReplyDudiEmptySubDev(int address, unsigned short object,
                                                         unsigned int subIndex) {
  createAgentReplyDudiEmpty(address, object);
  appendUi8(static_cast<unsigned char>(subIndex));
}

void cQuarnDudiCanFrame::createAgentReplyDudiUi8SubDev(int address, unsigned short object,
                                                       int value, unsigned int subIndex) {
  createAgentReplyDudiEmptySubDev(address, object, subIndex);
  appendUi8(static_cast<unsigned char>(value));
}

void cQuarnDudiCanFrame::createAgentReplyDudiUi16SubDev(int address, unsigned short object,
                                                        int value, unsigned int subIndex) {
  createAgentReplyDudiEmptySubDev(address, object, subIndex);
  appendUi16(static_cast<unsigned short>(value));
}

void cQuarnDudiCanFrame::createAgentReplyDudiFloatSubDev(int address, unsigned short object,
                                                         float value, unsigned int subIndex) {
  createAgentReplyDudiEmptySubDev(address, object, subIndex);
  appendFloat(value);
}

void cQuarnDudiCanFrame::createAgentReplyDudiFloatUi8SubDev(int address, unsigned short object,
                                                            float value, unsigned char extra,
                                                            unsigned int subIndex) {
  createAgentReplyDudiFloatSubDev(address, object, value, subIndex);
  appendUi8(extra);
}

void cQuarnDudiCanFrame::createAgentReplyDcpUi32(int address, unsigned short command,
                                                 unsigned int value) {
  start(address, kindReply);
  appendUi8(static_cast<unsigned char>(command));
  appendUi32(value);
  appendUi8(0x00);
}

void cQuarnDudiCanFrame::createAgentReplyDcpString(int address, unsigned short command,
                                                   const std::string& text) {
  start(address, kindReply);
  appendUi8(static_cast<unsigned char>(command));
  appendText(text, 7);
}

void cQuarnDudiCanFrame::createAgentReply2byte(int address, unsigned short first,
                                               unsigned char second, unsigned char third) {
  start(address, kindWrite);
  appendUi8(static_cast<unsigned char>(first));
  appendUi8(second);
  appendUi8(third);
}

}  // namespace ox3
