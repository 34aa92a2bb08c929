#ifndef OX_DEVICES_DUDIDEVICEFACTORIES_H
#define OX_DEVICES_DUDIDEVICEFACTORIES_H

#include <memory>

#include "devices/model/cDevice.h"

namespace ox3 {

class cZelCurveData;

// The registry's factories of the DUDI devices, one per CAN bus class.
std::unique_ptr<cDevice> createDudiSocketCanDevice(cZelCurveData& curveData);
std::unique_ptr<cDevice> createDudiNetworkCanDevice(cZelCurveData& curveData);
std::unique_ptr<cDevice> createDudiSerialCanDevice(cZelCurveData& curveData);
std::unique_ptr<cDevice> createDudiUsbCanDevice(cZelCurveData& curveData);

}  // namespace ox3

#endif  // OX_DEVICES_DUDIDEVICEFACTORIES_H
