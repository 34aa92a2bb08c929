// The DUDI device over the bus class cSerialCanBusDevice.
#include "devices/dudi/cQuarnDudiDeviceImpl.h"

namespace ox3 {

template class cQuarnDudiDevice<cSerialCanBusDevice>;
// Called by the device's inline copy operations.
template cQuarnConnectionDevice<cSerialCanBusDevice>::cQuarnConnectionDevice(
    const cQuarnConnectionDevice&);
template cQuarnConnectionDevice<cSerialCanBusDevice>&
cQuarnConnectionDevice<cSerialCanBusDevice>::operator=(const cQuarnConnectionDevice&);

}  // namespace ox3
