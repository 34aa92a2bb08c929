// Module answers and requests of the serial-line dialogues: whether an
// answer holds its question's echo, the modules' number form, the current
// precision and status words read from a ZOZ/ZUZ answer, the SCPI answer
// setters of a DIZ module, and the request handlers of the simulated
// ZOZ/ZUZ, DIZ and DO51R modules.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "devices/livedata/cZelCurveData.h"
#include "devices/serial/cQuarnDizDevice.h"
#include "devices/serial/cQuarnZozSerialDevice.h"
#include "devices/serial/cVorlekHa51Device.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  for (int power : {0, -3, 7}) {
    ox3::cOxString text(input);
    double value = 0.0;
    ox3::cSerialDevice::convertStringToDouble(text, value, power);
  }
  // A question and what came back for it, split anywhere.
  size_t afterEcho = 0;
  const std::string question = input.substr(0, size % (size / 2 + 1));
  for (unsigned lines : {1u, 2u})
    if (ox3::cSerialDevice::holdsItsEcho(question, input, lines, afterEcho) && afterEcho > size)
      __builtin_trap();  // the rest must begin inside the answer
  ox3::cZelCurveData curves;
  ox3::cQuarnZozSerialDevice device(curves);
  device.mCurveData = nullptr;
  device.createAgent(static_cast<zel::zel_agent_device_type>(size % 22));
  device.getCurrentPrecisionFromString(ox3::cOxString(input));
  std::string status = input;
  device.setStringStatus(status, static_cast<unsigned>(size % 3));
  ox3::cOxString answer;
  device.serialDeviceVirtualHandleAgentRequest(ox3::cOxString(input), answer, false);
  device.serialDeviceVirtualHandleAgentRequest(ox3::cOxString(input), answer, true);

  ox3::cQuarnDizDevice diz(curves);
  diz.mCurveData = nullptr;
  diz.createAgent(zel::zel_agent_device_diz);
  std::vector<ox3::cOxString> words;
  ox3::cOxString(input).splitString(words, ',');
  bool changed = false;
  diz.setChannelNominalVoltage(words, changed);
  diz.setChannelTripTime(words, changed);
  diz.setChannelStatusFlags(words, changed);
  diz.setModuleRamp(words, changed);
  diz.setModuleFlags(words, changed);
  diz.serialDeviceVirtualHandleAgentRequest(ox3::cOxString(input), answer, false);

  ox3::cVorlekHa51Device amplifier(curves);
  amplifier.mCurveData = nullptr;
  amplifier.createAgent(zel::zel_agent_device_do51r);
  amplifier.serialDeviceVirtualHandleAgentRequest(ox3::cOxString("$Y" + input), answer, false);
  return 0;
}
