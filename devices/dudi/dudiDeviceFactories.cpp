/*
 * Each factory builds the DUDI device template over one CAN bus class and gives the caller sole
 * ownership through a base class pointer; the curve data goes to the constructor by reference.
 */
#include "devices/dudi/dudiDeviceFactories.h"

#include "devices/dudi/quarnDudiDevices.h"

namespace ox3 {

std::unique_ptr<cDevice> createDudiSocketCanDevice(cZelCurveData& curveData) {
  return std::make_unique<cQuarnDudiSocketCanDevice>(curveData);
}

std::unique_ptr<cDevice> createDudiNetworkCanDevice(cZelCurveData& curveData) {
  return std::make_unique<cQuarnDudiNetworkCanDevice>(curveData);
}

std::unique_ptr<cDevice> createDudiSerialCanDevice(cZelCurveData& curveData) {
  return std::make_unique<cQuarnDudiSerialCanDevice>(curveData);
}

std::unique_ptr<cDevice> createDudiUsbCanDevice(cZelCurveData& curveData) {
  return std::make_unique<cQuarnDudiPeakUsbDevice>(curveData);
}

}  // namespace ox3
