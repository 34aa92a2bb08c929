#ifndef OX_DEVICES_SCPIDEVICEFACTORIES_H
#define OX_DEVICES_SCPIDEVICEFACTORIES_H

#include <memory>

#include "devices/model/cDevice.h"

namespace ox3 {

class cZelCurveData;

// The registry's factories of the SCPI devices.
std::unique_ptr<cDevice> createScpiSerialDevice(cZelCurveData& curveData);
std::unique_ptr<cDevice> createScpiNetworkDevice(cZelCurveData& curveData);

}  // namespace ox3

#endif  // OX_DEVICES_SCPIDEVICEFACTORIES_H
