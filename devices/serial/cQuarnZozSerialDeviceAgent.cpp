// A simulated ZOZ/ZUZ module: answers the module's dialogue from the
// channel model held in memory.

#include <cmath>
#include <sstream>
#include <string>

#include "devices/serial/cQuarnZozSerialDevice.h"

namespace ox3 {

namespace {

struct cAgentVariant {
  unsigned type;
  unsigned channels;
  unsigned kind;
  int digits;
  int exponent;
};

const cAgentVariant kVariants[] = {
    {1, 2, 20, 5, -9},   {2, 2, 19, 5, -9},   {3, 2, 40, 5, -10},  {4, 1, 22, 5, -7},
    {5, 1, 22, 5, -9},   {8, 2, 28, 4, -5},   {9, 2, 29, 4, -6},   {10, 2, 30, 4, -7},
    {11, 2, 31, 5, -7},  {12, 2, 32, 5, -9},  {13, 2, 33, 5, -10}, {14, 1, 34, 4, -5},
    {15, 1, 35, 4, -6},  {16, 1, 36, 4, -7},  {17, 1, 37, 5, -7},  {18, 1, 38, 5, -9},
    {19, 1, 39, 5, -10}, {20, 2, 500, 5, -9},
};

std::string defaultText(double value) {
  std::ostringstream text;
  text << value;
  return text.str();
}

bool isChannelDigit(char c) { return c >= '1' && c <= '9'; }

}  // namespace

void cQuarnZozSerialDevice::createAgent(zel::zel_agent_device_type type) {
  currentDigits = 5;
  currentExponent = -7;
  unsigned kind = zel::interface_zuz;
  for (const cAgentVariant& variant : kVariants) {
    if (variant.type != type) continue;
    kind = variant.kind;
    channels.resize(variant.channels);
    for (cChannel& channel : channels)
      channel.initializeForAgent(static_cast<zel::device_interface_type>(kind));
    currentDigits = variant.digits;
    currentExponent = variant.exponent;
  }
  initializeForAgent(static_cast<zel::device_interface_type>(kind));
  ++mValueUpdateIndex;
  ++mStructureUpdateIndex;
  createCurves();
}

void cQuarnZozSerialDevice::serialDeviceVirtualHandleAgentRequest(const cOxString& request,
                                                                  cOxString& answer, bool echo) {
  const std::string replyText = echo ? std::string(request) : std::string();
  cOxString command = request;
  command.trim();
  answer = agentReply(command, replyText) + "\r\n";
}

std::string cQuarnZozSerialDevice::agentReply(const std::string& command,
                                              const std::string& replyText) {
  if (command.empty()) return replyText + "????";
  if (command.size() == 1) return agentModuleReply(command[0], replyText);
  if (isChannelDigit(command[1])) return agentChannelReply(command, replyText);
  return agentTwoLetterReply(command, replyText);
}

std::string cQuarnZozSerialDevice::agentModuleReply(char c, const std::string& replyText) {
  if (c == '#')
    return replyText + serialNumber + ";" + firmwareRelease + ";" + defaultText(nominalVoltage) +
           "V;" + defaultText(nominalCurrent * 1000.0) + "mA";
  if (c == 'W') return replyText + "3";
  return replyText + "????";
}

std::string cQuarnZozSerialDevice::agentChannelReply(const std::string& command,
                                                     const std::string& replyText) {
  const std::string fallback = replyText + "????";
  const char c = command[0];
  const char n = command[1];
  const unsigned channel = static_cast<unsigned>(n - '1');
  if (channel >= channelCountLocked()) return n == '1' ? fallback : replyText + "?WCN";
  cChannel& ch = channels[channel];
  if (command.size() == 2) return agentChannelQueryReply(c, n, ch, replyText);
  if (command[2] != '=') return fallback;
  return agentChannelSettingReply(c, ch, command.substr(3), replyText);
}

std::string cQuarnZozSerialDevice::agentChannelQueryReply(char c, char n, const cChannel& ch,
                                                          const std::string& replyText) {
  switch (c) {
    case 'A':
      return replyText + convertToUnsignedInt(ch.autoStartRegister, 3);
    case 'D':
      return replyText + convertDoubleToString(ch.setVoltage);
    case 'G':
    case 'S':
      return replyText + "S" + n + "=" + ch.statusText;
    case 'I':
      return replyText + convertDoubleToString(ch.measuredCurrent);
    case 'L':
      return replyText + convertDoubleToString(ch.currentTrip, currentExponent, currentDigits);
    case 'M':
      return replyText + convertDoubleToString(ch.voltageLimit / nominalVoltage * 100.0);
    case 'N':
      return replyText + convertDoubleToString(ch.currentLimit / nominalCurrent * 100.0);
    case 'T':
      return replyText + convertToUnsignedInt(ch.moduleStatus, 3);
    case 'U':
      return replyText + convertDoubleToString(ch.measuredVoltage);
    case 'V':
      return replyText + convertToUnsignedInt(ch.rampSpeed, 3);
    default:
      return replyText + "????";
  }
}

std::string cQuarnZozSerialDevice::agentChannelSettingReply(char c, cChannel& ch, cOxString value,
                                                            const std::string& replyText) {
  const std::string fallback = replyText + "????";
  switch (c) {
    case 'A':
    case 'V': {
      unsigned long long number = 0;
      const bool digitsOnly = !value.empty() && value.find_first_not_of("0123456789") == std::string::npos;
      if (!digitsOnly || !value.toUnsignedInt(number)) return fallback;
      uint8_t& field = c == 'A' ? ch.autoStartRegister : ch.rampSpeed;
      if (number <= 255 && field != number) {
        field = static_cast<uint8_t>(number);
        ++mValueUpdateIndex;
      }
      return replyText;
    }
    case 'D': {
      if (!checkSetVoltageSupportsFloat() &&
          (value.size() != 4 || value.find('.') != std::string::npos))
        return fallback;
      double number = 0.0;
      if (!convertStringToDouble(value, number)) return fallback;
      if (ch.setVoltage != number) {
        ch.setVoltage = number;
        ++mValueUpdateIndex;
      }
      return replyText;
    }
    case 'L': {
      double number = 0.0;
      if (!convertStringToDouble(value, number)) return fallback;
      number *= std::pow(10.0, currentExponent);
      if (ch.currentTrip != number) {
        ch.currentTrip = number;
        ++mValueUpdateIndex;
      }
      return replyText;
    }
    default:
      return fallback;
  }
}

std::string cQuarnZozSerialDevice::agentTwoLetterReply(const std::string& command,
                                                       const std::string& replyText) {
  const std::string fallback = replyText + "????";
  if (command.size() < 3 || command[1] == '=') return fallback;
  const char m = command[2];
  if (!isChannelDigit(m)) return fallback;
  const unsigned channel = static_cast<unsigned>(m - '1');
  if (channel >= channelCountLocked()) return m == '1' ? fallback : replyText + "?WCN";
  cChannel& ch = channels[channel];
  const std::string letters = command.substr(0, 2);
  if (command.size() == 3) {
    if (!checkIsZuzInterface()) return fallback;
    if (letters == "LB") return replyText + convertDoubleToString(ch.currentTrip);
    if (letters == "LS")
      return replyText +
             convertDoubleToString(ch.currentTripMicroRange, currentExponent, currentDigits);
    return fallback;
  }
  if (command[3] != '=') return fallback;
  cOxString value = command.substr(4);
  double number = 0.0;
  if ((letters != "LB" && letters != "LS") || !convertStringToDouble(value, number)) return fallback;
  double& field = letters == "LB" ? ch.currentTrip : ch.currentTripMicroRange;
  number *= letters == "LB" ? 1e-7 : std::pow(10.0, currentExponent);
  if (field != number) {
    field = number;
    ++mValueUpdateIndex;
  }
  return replyText;
}

}  // namespace ox3
