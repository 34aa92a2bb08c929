// The SCPI device over the transport cSerialBusInterface.
#include "devices/scpi/cQuarnScpiDeviceImpl.h"

namespace ox3 {

template class cQuarnScpiDevice<cSerialBusInterface>;

}  // namespace ox3
