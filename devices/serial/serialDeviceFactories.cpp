#include "devices/serial/serialDeviceFactories.h"

#include "devices/serial/cQuarnDizDevice.h"
#include "devices/serial/cQuarnZozSerialDevice.h"
#include "devices/serial/cVorlekHa51Device.h"

namespace ox3 {

std::unique_ptr<cDevice> createZozSerialDevice(cZelCurveData& curveData) {
  return std::make_unique<cQuarnZozSerialDevice>(curveData);
}

std::unique_ptr<cDevice> createDizDevice(cZelCurveData& curveData) {
  return std::make_unique<cQuarnDizDevice>(curveData);
}

std::unique_ptr<cDevice> createDo51rDevice(cZelCurveData& curveData) {
  return std::make_unique<cVorlekHa51Device>(curveData);
}

}  // namespace ox3
