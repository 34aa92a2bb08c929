// The DUDI device over the bus class cSocketCanBusDevice.
#include "devices/dudi/cQuarnDudiDeviceImpl.h"

namespace ox3 {

template class cQuarnDudiDevice<cSocketCanBusDevice>;

}  // namespace ox3
