// The DUDI device over the bus class cNetworkCanBusDevice.
#include "devices/dudi/cQuarnDudiDeviceImpl.h"

namespace ox3 {

template class cQuarnDudiDevice<cNetworkCanBusDevice>;

}  // namespace ox3
