#ifndef OX_APP_CONNECTIONS_ZELFOUNDDEVICES_H
#define OX_APP_CONNECTIONS_ZELFOUNDDEVICES_H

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

}  // namespace zelFoundDevices

#endif  // OX_APP_CONNECTIONS_ZELFOUNDDEVICES_H
