#include "devices/ports/cSerialCanDevice.h"

#include <termios.h>

#include <chrono>
#include <cstdio>
#include <thread>

namespace ox3 {

namespace {

constexpr char kCr = '\r';
constexpr char kBel = '\a';
constexpr unsigned kPollsWithoutData = 300;
constexpr std::chrono::microseconds kPollPause(500);

// One character at a time, so that a "0x" inside a field never reads as a
// prefix.
bool readHexDigit(char c, unsigned& value) {
  unsigned long long read = 0;
  if (!cOxString(&c, 1).toUint64FromHexString(read)) return false;
  value = static_cast<unsigned>(read);
  return true;
}

// `width` digits from `start`, most significant first; false on any non-digit.
bool readHexField(const cOxString& text, size_t start, size_t width, unsigned& value) {
  unsigned result = 0;
  for (size_t i = start; i < start + width; ++i) {
    unsigned digit = 0;
    if (!readHexDigit(text[i], digit)) return false;
    result = result * 16 + digit;
  }
  value = result;
  return true;
}

}  // namespace

bool cSerialCanDevice::readReply(cOxString& text, unsigned maximumPerPoll, const cStopCheck& stopped) {
  text.clear();
  unsigned idle = 0;
  cOxString chunk;
  for (;;) {
    if (stopped && stopped()) return false;
    std::this_thread::sleep_for(kPollPause);
    if (readFromFd(chunk, maximumPerPoll) <= 0) {
      if (++idle >= kPollsWithoutData) return false;
      continue;
    }
    idle = 0;
    text += chunk;
    if (chunk.back() == kCr) return true;
    if (chunk.back() == kBel) return false;
  }
}

bool cSerialCanDevice::readSerial(cOxString& text) { return readReply(text, readBufferSize); }

bool cSerialCanDevice::readSingleSerial(cOxString& text) { return readReply(text, 1); }

bool cSerialCanDevice::sendCommand(const std::string& command, cOxString& reply, const cStopCheck& stopped) {
  writeCmd(command);
  return readReply(reply, readBufferSize, stopped);
}

bool cSerialCanDevice::openCan(const std::string& serialPort, unsigned bitRate, const cStopCheck& stopped) {
  closeSerial();
  if (!openSerial(serialPort)) return false;
  initSerial(B1152000);

  cOxString reply;
  const auto send = [&](const std::string& command) {
    if (stopped && stopped()) return false;
    return sendCommand(command, reply, stopped);
  };
  send("C\r");

  unsigned errors = 0;
  const bool versionRead = send("V\r");
  if (!versionRead || reply.size() != 6 || reply[0] != 'V') ++errors;

  if (!send("N\r")) ++errors;
  if (reply.size() < 6) ++errors;

  std::string rateCommand = "S4\r";
  if (bitRate == 250000) {
    rateCommand = "S5\r";
  } else if (bitRate == 500000) {
    rateCommand = "S6\r";
  } else if (bitRate != 125000) {
    ++errors;
  }
  if (!send(rateCommand)) ++errors;
  if (!send("Z0\r")) ++errors;
  if (!send("O\r")) ++errors;

  if (errors > 2 || (stopped && stopped())) {
    closeCan(stopped);
    return false;
  }
  return true;
}

void cSerialCanDevice::closeCan(const cStopCheck& stopped) {
  if (!checkSerialPortIsOpen()) return;
  cOxString reply;
  sendCommand("C\r", reply, stopped);
  closeSerial();
}

unsigned cSerialCanDevice::charToHex(char c) const {
  unsigned value = 0;
  return readHexDigit(c, value) ? value : 0;
}

bool cSerialCanDevice::stringToCanFrame(const cOxString& record, cCanFrame& frame) {
  if (record.size() <= 4 || record[0] != 't') return false;
  cCanFrame decoded;
  unsigned identifier = 0;
  unsigned count = 0;
  // Garbage on the line must not turn into frames: every digit has to be one.
  if (!readHexField(record, 1, 3, identifier) || !readHexField(record, 4, 1, count)) return false;
  // A length digit above 8 cannot be a frame; it would run past the data.
  if (count > cCanFrame::maxLength) return false;
  if (record.size() < 5 + 2 * static_cast<size_t>(count)) return false;
  decoded.identifier = identifier;
  decoded.length = count;
  for (unsigned i = 0; i < count; ++i) {
    unsigned byte = 0;
    if (!readHexField(record, 5 + 2 * i, 2, byte)) return false;
    decoded.data[i] = static_cast<uint8_t>(byte);
  }
  frame = decoded;
  return true;
}

bool cSerialCanDevice::readCanRaw(std::vector<cCanFrame>& frames) {
  cOxString burst;
  readSerial(burst);
  return decodeBurst(burst, frames);
}

bool cSerialCanDevice::decodeBurst(const cOxString& burst, std::vector<cCanFrame>& frames) {
  frames.clear();
  std::vector<cOxString> chunks;
  burst.splitString(chunks, kCr, true);
  for (const cOxString& chunk : chunks) {
    cCanFrame frame;
    if (stringToCanFrame(chunk, frame)) frames.push_back(frame);
  }
  return !frames.empty();
}

bool cSerialCanDevice::readCanRaw(cCanFrame&) { return false; }

std::string cSerialCanDevice::canFrameToString(const cCanFrame& frame) {
  if (!frame.checkIsStandardDataFrame()) return std::string();
  char text[8];
  std::snprintf(text, sizeof text, "t%03x%x", static_cast<unsigned>(frame.identifier),
                static_cast<unsigned>(frame.length));
  std::string command(text);
  for (uint32_t i = 0; i < frame.length; ++i) {
    std::snprintf(text, sizeof text, "%02x", static_cast<unsigned>(frame.data[i]));
    command += text;
  }
  command += kCr;
  return command;
}

bool cSerialCanDevice::writeCanRaw(const cCanFrame& frame) {
  const std::string command = canFrameToString(frame);
  if (command.empty()) return false;
  return writeToFd(command) > 0;
}

bool cSerialCanDevice::writeCanRaw(const std::vector<cCanFrame>& frames) {
  bool allSent = true;
  for (const cCanFrame& frame : frames) {
    if (!writeCanRaw(frame)) allSent = false;
  }
  return allSent;
}

}  // namespace ox3
