#ifndef OX_APP_CORE_ZELDEVICELINENAMES_H
#define OX_APP_CORE_ZELDEVICELINENAMES_H

#include <string>

namespace ox3 {
class cDevice;
}

// The connection a line about a device names, without an SNMP community,
// else the port's name. Read under the device's lock: its reading thread
// may be identifying it meanwhile, when a serial device names no interface
// kind and so no connection string.
std::string zelConnectionOf(ox3::cDevice& device);

#endif  // OX_APP_CORE_ZELDEVICELINENAMES_H
