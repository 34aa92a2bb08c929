#ifndef OX_DEVICES_QUARNSCPIDEVICES_H
#define OX_DEVICES_QUARNSCPIDEVICES_H

// The two SCPI device classes, over a serial line and over TCP; their
// members are compiled once each in the instance files.

#include "devices/scpi/cQuarnScpiDevice.h"

namespace ox3 {

extern template class cQuarnScpiDevice<cSerialBusInterface>;
extern template class cQuarnScpiDevice<cNetworkSerialInterface>;

using cQuarnScpiSerialDevice = cQuarnScpiDevice<cSerialBusInterface>;
using cQuarnScpiNetworkDevice = cQuarnScpiDevice<cNetworkSerialInterface>;

}  // namespace ox3

#endif  // OX_DEVICES_QUARNSCPIDEVICES_H
