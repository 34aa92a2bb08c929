#include "devices/serial/serialDeviceFactories.h"

#include "devices/serial/cQuarnZozSerialDevice.h"

namespace ox3 {

std::unique_ptr<cDevice> createZozSerialDevice(cZelCurveData& curveData) {
  return std::make_unique<cQuarnZozSerialDevice>(curveData);
}

}  // namespace ox3
