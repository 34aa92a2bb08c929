#ifndef OX_APP_CORE_ZELDEVICELINENAMES_H
#define OX_APP_CORE_ZELDEVICELINENAMES_H

#include <string>

namespace ox3 {
class cDevice;
}

// The names the lines about a device give it, so that with several
// connections each line says which one it is about. Each reads the device
// under its lock: its reading thread may be identifying it meanwhile, when
// a serial device names no interface kind and so no connection string.

// The connection without an SNMP community, else the port's name.
std::string zelConnectionOf(ox3::cDevice& device);

// The device's own name once it knows it, else its connection.
std::string zelCrateLineName(ox3::cDevice& device);

// The names of the module in that slot and of its channel (none past the
// channels), as the device gives them, "<module> | <channel>". The module
// carries its bus address, else its serial number, so that two modules of
// one type behind a connection are told apart.
std::string zelInsideLineName(ox3::cDevice& device, unsigned slot, unsigned channel);

#endif  // OX_APP_CORE_ZELDEVICELINENAMES_H
