#include "devices/snmp/cSnmpManager.h"

namespace ox3 {

bool cSnmpManager::performSnmpWalk(cDevice*, std::string&) { return false; }

bool cSnmpManager::readGenericDeviceProperties(cDevice*) { return false; }

bool cSnmpManager::readUpdateDeviceProperties(cDevice*, bool) { return false; }

bool cSnmpManager::writeDeviceProperties(cDevice*, const std::vector<cDeviceProperty>&) {
  return false;
}

bool cSnmpManager::readImpl(int, int, cDevice&, const std::string&, bool&) { return false; }

bool cSnmpManager::readImplV1(int, cDevice&, const std::string&, bool&) { return false; }

bool cSnmpManager::readImplV2c(int, cDevice&, const std::string&, bool&) { return false; }

bool cSnmpManager::readImplV3(int, cDevice&, const std::string&, bool&) { return false; }

bool cSnmpManager::writeImpl(int, cDevice&, const std::vector<cDeviceProperty>&) {
  return false;
}

std::string cSnmpManager::oidToString(const unsigned long*, unsigned int) const { return {}; }

}  // namespace ox3
