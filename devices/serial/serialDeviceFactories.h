#ifndef OX_DEVICES_SERIAL_SERIALDEVICEFACTORIES_H
#define OX_DEVICES_SERIAL_SERIALDEVICEFACTORIES_H

#include <memory>

namespace ox3 {

class cDevice;
class cZelCurveData;

// The registry's factory of the ZOZ/ZUZ kinds (19 to 22, 28 to 40, 42 to
// 45 and 500).
std::unique_ptr<cDevice> createZozSerialDevice(cZelCurveData& curveData);
// The factory of the DIZ kinds (23 and 41).
std::unique_ptr<cDevice> createDizDevice(cZelCurveData& curveData);
// The factory of the DO51R amplifier (151).
std::unique_ptr<cDevice> createDo51rDevice(cZelCurveData& curveData);

}  // namespace ox3

#endif  // OX_DEVICES_SERIAL_SERIALDEVICEFACTORIES_H
