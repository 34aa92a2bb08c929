// Module answers and requests of the serial-line dialogues: the modules'
// number form, the current precision and status words read from a ZOZ/ZUZ
// answer, and the request handler of a simulated ZOZ/ZUZ module.

#include <cstddef>
#include <cstdint>
#include <string>

#include "devices/livedata/cZelCurveData.h"
#include "devices/serial/cQuarnZozSerialDevice.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  for (int power : {0, -3, 7}) {
    ox3::cOxString text(input);
    double value = 0.0;
    ox3::cSerialDevice::convertStringToDouble(text, value, power);
  }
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
  return 0;
}
