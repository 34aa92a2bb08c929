// The DUDI device over the bus class cSocketCanBusDevice.
#include "devices/dudi/cQuarnDudiDeviceImpl.h"

namespace ox3 {

template class cQuarnDudiDevice<cSocketCanBusDevice>;
// Called by the device's inline copy operations.
template cQuarnConnectionDevice<cSocketCanBusDevice>::cQuarnConnectionDevice(
    const cQuarnConnectionDevice&);
template cQuarnConnectionDevice<cSocketCanBusDevice>&
cQuarnConnectionDevice<cSocketCanBusDevice>::operator=(const cQuarnConnectionDevice&);

}  // namespace ox3
