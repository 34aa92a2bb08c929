#ifndef OX_DEVICES_QUARNDUDIDEVICES_H
#define OX_DEVICES_QUARNDUDIDEVICES_H

// The four DUDI device classes, one per CAN bus class; their members are
// compiled once each in the instance files.

#include "devices/dudi/cQuarnDudiDevice.h"
#include "devices/transports/cNetworkCanBusDevice.h"
#include "devices/transports/cPeakUsbCanBusDevice.h"
#include "devices/transports/cSerialCanBusDevice.h"
#include "devices/transports/cSocketCanBusDevice.h"

namespace ox3 {

extern template class cQuarnDudiDevice<cSerialCanBusDevice>;
extern template class cQuarnDudiDevice<cNetworkCanBusDevice>;
extern template class cQuarnDudiDevice<cSocketCanBusDevice>;
extern template class cQuarnDudiDevice<cPeakUsbCanBusDevice>;

using cQuarnDudiSerialCanDevice = cQuarnDudiDevice<cSerialCanBusDevice>;
using cQuarnDudiNetworkCanDevice = cQuarnDudiDevice<cNetworkCanBusDevice>;
using cQuarnDudiSocketCanDevice = cQuarnDudiDevice<cSocketCanBusDevice>;
using cQuarnDudiPeakUsbDevice = cQuarnDudiDevice<cPeakUsbCanBusDevice>;

}  // namespace ox3

#endif  // OX_DEVICES_QUARNDUDIDEVICES_H
