// A simulated DO51R amplifier: answers the "$" frame from values in memory.

#include <cstdio>
#include <string>

#include "base/text/cFormNumberText.h"
#include "devices/serial/cVorlekHa51Device.h"

namespace ox3 {

namespace {

std::string joined(std::initializer_list<double> values) {
  std::string text;
  for (double value : values) {
    if (!text.empty()) text += ";";
    text += cFormShortReal(value);
  }
  return text;
}

}  // namespace

void cVorlekHa51Device::createAgent(zel::zel_agent_device_type type) {
  initializeForAgent(type == zel::zel_agent_device_do51r ? zel::interface_do51r
                                                         : zel::interface_not_identified);
  ++mValueUpdateIndex;
  ++mStructureUpdateIndex;
  positiveSupplyVoltage = 3000.0;
  negativeSupplyVoltage = -3000.0;
  positiveSupplyCurrent = negativeSupplyCurrent = 0.0;
  dcdcSupplyVoltage = 0.0;
  supplyVoltage5V = 5.0;
  supplyVoltagePlus15V = 15.0;
  supplyVoltageMinus15V = -15.0;
  analogSetpointVoltage = 0.0;
  positiveStageTemperature = negativeStageTemperature = dcdcTemperature = 0.0;
  outputVoltage = outputCurrent = 0.0;
  statusWord = 0x600;
  createCurves();
}

void cVorlekHa51Device::serialDeviceVirtualHandleAgentRequest(const cOxString& request,
                                                              cOxString& answer, bool) {
  if (request.size() > 2 && request[0] == '$') {
    cOxString command = request.substr(2);
    command.trim();
    cOxString value;
    const std::string letter(1, request[1]);
    answer = handleAgendRequestImpl(command, value) ? "$0" + letter + value : "$9" + letter;
  }
  if (!answer.empty()) answer += "\r\n";
  std::printf(" >> request : %s\n", request.c_str());
  if (answer.empty()) std::printf(" << answer  : --- \n");
  else std::printf(" << answer  : %s\n", answer.c_str());
}

bool cVorlekHa51Device::handleAgendRequestImpl(const cOxString& command, cOxString& value) {
  value.clear();
  if (command.size() < 2) return true;
  cOxString code = command.substr(0, 2);
  code.upperCase();
  const cOxString argument = command.substr(2);
  if (!argument.empty()) {
    // The switches are acknowledged and leave the status word as it is:
    // the simulated values stay at their presets.
    if (code == "EN" || code == "ES" || code == "SD" || code == "SS") return argument == "1" || argument == "0";
    if (code == "GO") {
      unsigned long long word = 0;
      if (!argument.toUint64(word)) return false;
      generalPurposeOutput = word & 0xF;
      return true;
    }
    if (code == "SV") {
      double ignored = 0.0;
      return argument.toDouble(ignored);
    }
    return false;
  }
  if (code == "RA") {
    value = joined({positiveSupplyVoltage, negativeSupplyVoltage, positiveSupplyCurrent * 1e6,
                    negativeSupplyCurrent * 1e6, dcdcSupplyVoltage * 1000, supplyVoltage5V * 1000,
                    supplyVoltageMinus15V * 1000, supplyVoltagePlus15V * 1000,
                    analogSetpointVoltage * 1000, positiveStageTemperature * 10,
                    negativeStageTemperature * 10, dcdcTemperature * 10});
  } else if (code == "GI") {
    generalPurposeInput &= 0xF;
    value = std::to_string(generalPurposeInput);
  } else if (code == "ID") {
    value = "Vorlek DO51R 1.0";
  } else if (code == "RC") {
    value = cFormShortReal(outputCurrent * 1e6);
  } else if (code == "RH") {
    value = joined({positiveSupplyVoltage, negativeSupplyVoltage, positiveSupplyCurrent * 1e6,
                    negativeSupplyCurrent * 1e6});
  } else if (code == "RN") {
    value = cFormShortReal(analogSetpointVoltage * 1000);
  } else if (code == "RP") {
    value = joined({outputVoltage, outputCurrent * 1e6});
  } else if (code == "RS") {
    statusWord &= 0x1FFF;
    value = std::to_string(statusWord);
  } else if (code == "RT") {
    value = joined({positiveStageTemperature * 10, negativeStageTemperature * 10, dcdcTemperature * 10});
  } else if (code == "RV") {
    value = cFormShortReal(outputVoltage);
  } else if (code != "SQ" && code != "SR") {
    return false;
  }
  return true;
}

}  // namespace ox3
