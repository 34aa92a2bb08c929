#include "devices/scan/cSerialPortCandidates.h"

#include "base/files/cOxFilePath.h"
#include "base/files/cOxFilePathIterator.h"
#include "devices/ports/cSerialPortDeviceScan.h"

namespace ox3 {

void cSerialPortCandidates::getCandidates(std::list<std::string>& ports) const {
  cOxFilePath root(ttyClassRoot);
  if (!root.exists()) return;
  const cOxFilePathIterator end;
  for (cOxFilePathIterator it(root); it != end; ++it) {
    cOxFilePath driver = it.path();
    driver /= "device";
    driver /= "driver";
    driver.resolveSymbolicLinks();
    if (driver.exists()) ports.push_back(deviceRoot + it.entryName());
  }
}

void cSerialPortCandidates::getAvailableSerialPorts(
    std::vector<std::string>& ports, const std::set<std::string>& portsAlreadyInUse) const {
  cSerialPortDeviceScan listing(ttyClassRoot, deviceRoot);
  listing.excludedNames = portsAlreadyInUse;
  listing.getAvailableSerialPorts(ports);
}

}  // namespace ox3
