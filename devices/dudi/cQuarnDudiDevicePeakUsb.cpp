// The DUDI device over the bus class cPeakUsbCanBusDevice.
#include "devices/dudi/cQuarnDudiDeviceImpl.h"

namespace ox3 {

template class cQuarnDudiDevice<cPeakUsbCanBusDevice>;

}  // namespace ox3
