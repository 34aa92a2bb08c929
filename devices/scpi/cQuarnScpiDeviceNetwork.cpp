// The SCPI device over the transport cNetworkSerialInterface.
#include "devices/scpi/cQuarnScpiDeviceImpl.h"

namespace ox3 {

template class cQuarnScpiDevice<cNetworkSerialInterface>;

}  // namespace ox3
