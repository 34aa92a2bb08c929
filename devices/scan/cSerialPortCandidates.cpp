#include "devices/scan/cSerialPortCandidates.h"

#include "devices/ports/cSerialPortDeviceScan.h"

namespace ox3 {

void cSerialPortCandidates::getCandidates(std::list<std::string>& ports) const {
  const std::vector<std::string> found = cSerialPortDeviceScan::listPorts(
      cSerialPortDeviceScan::readTtyEntries(ttyClassRoot), deviceRoot, {}, [](const std::string&) { return true; });
  ports.insert(ports.end(), found.begin(), found.end());
}

void cSerialPortCandidates::getAvailableSerialPorts(
    std::vector<std::string>& ports, const std::set<std::string>& portsAlreadyInUse) const {
  cSerialPortDeviceScan listing(ttyClassRoot, deviceRoot);
  listing.excludedNames = portsAlreadyInUse;
  listing.getAvailableSerialPorts(ports);
}

}  // namespace ox3
