// The DUDI device over the bus class cSerialCanBusDevice.
#include "devices/dudi/cQuarnDudiDeviceImpl.h"

namespace ox3 {

template class cQuarnDudiDevice<cSerialCanBusDevice>;

}  // namespace ox3
