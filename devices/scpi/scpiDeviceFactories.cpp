#include "devices/scpi/scpiDeviceFactories.h"

#include "devices/scpi/quarnScpiDevices.h"

namespace ox3 {

std::unique_ptr<cDevice> createScpiSerialDevice(cZelCurveData& curveData) {
  return std::make_unique<cQuarnScpiSerialDevice>(curveData);
}

std::unique_ptr<cDevice> createScpiNetworkDevice(cZelCurveData& curveData) {
  return std::make_unique<cQuarnScpiNetworkDevice>(curveData);
}

}  // namespace ox3
