#ifndef OX_APP_CONNECTIONS_ZELFOUNDDEVICES_H
#define OX_APP_CONNECTIONS_ZELFOUNDDEVICES_H

#include <string>
#include <vector>

#include "devices/model/cDevice.h"
#include "devices/model/cZelMainData.h"
#include "devices/scan/cScannerThread.h"

namespace zelFoundDevices {

// The record type a scanner keeps of what it found (unevaluated use only).
template <class Derived, class Found>
Found recordOf(const ox3::cScannerThread<Derived, Found>*);

// Turns what a scan identified into found devices of the registry, in
// order: a record whose connection the registry holds already is skipped;
// every device made is handed to added (callable with ox3::cDevice&).
template <class Found, class Added>
void adopt(ox3::cZelMainData& registry, const std::vector<Found>& records, Added added) {
  for (const Found& record : records) {
    if (registry.checkDeviceAlreadyExists(record)) continue;
    if (ox3::cDevice* device = registry.appendFoundDevice(record)) added(*device);
  }
}

// The found device of a finished first SNMP read while the registry still
// holds it as found (a new scan may have cleared the list); null otherwise.
inline ox3::cDevice* stillFound(const ox3::cZelMainData& registry, const ox3::cDevice* device) {
  for (const auto& found : registry.getFoundDevices())
    if (found.get() == device) return found.get();
  return nullptr;
}

// What "Messages" says of an agent that answered the scan's probe but whose
// first read showed no crate.
inline std::string noCrateText(const ox3::cDevice& device) {
  return device.mIpAddress.resolveWildcard() + ":" + std::to_string(device.mPort) +
         " answers, but is no crate: its crate data could not be read over SNMP.";
}

}  // namespace zelFoundDevices

#endif  // OX_APP_CONNECTIONS_ZELFOUNDDEVICES_H
