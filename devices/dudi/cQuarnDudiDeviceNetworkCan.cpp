// The DUDI device over the bus class cNetworkCanBusDevice.
#include "devices/dudi/cQuarnDudiDeviceImpl.h"

namespace ox3 {

template class cQuarnDudiDevice<cNetworkCanBusDevice>;
// Called by the device's inline copy operations.
template cQuarnConnectionDevice<cNetworkCanBusDevice>::cQuarnConnectionDevice(
    const cQuarnConnectionDevice&);
template cQuarnConnectionDevice<cNetworkCanBusDevice>&
cQuarnConnectionDevice<cNetworkCanBusDevice>::operator=(const cQuarnConnectionDevice&);

}  // namespace ox3
