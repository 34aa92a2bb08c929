#ifndef OX_DEVICES_SNMP_CSNMPMANAGER_H
#define OX_DEVICES_SNMP_CSNMPMANAGER_H

#include <string>
#include <vector>

#include "base/cOxLogger.h"
#include "devices/model/cDeviceProperty.h"

namespace ox3 {

class cDevice;

// The entry point through which the SNMP execution queue walks, reads and
// writes crates. This system has no SNMP transport: every operation fails
// at once, sends nothing, opens nothing and leaves its arguments as they
// were; reporting the failure is the caller's task. Keeps no state, so any
// thread may call it.
class cSnmpManager : public cOxLogger {
 public:
  bool performSnmpWalk(cDevice* device, std::string& result);
  bool readGenericDeviceProperties(cDevice* device);
  bool readUpdateDeviceProperties(cDevice* device, bool changedOnly);
  bool writeDeviceProperties(cDevice* device, const std::vector<cDeviceProperty>& properties);

  // Workers of the SNMP versions; nothing calls them.
  bool readImpl(int version, int request, cDevice& device, const std::string& community,
                bool& changed);
  bool readImplV1(int request, cDevice& device, const std::string& community, bool& changed);
  bool readImplV2c(int request, cDevice& device, const std::string& community, bool& changed);
  bool readImplV3(int request, cDevice& device, const std::string& community, bool& changed);
  bool writeImpl(int version, cDevice& device, const std::vector<cDeviceProperty>& properties);
  // Always "": the components are not read.
  std::string oidToString(const unsigned long* oid, unsigned int count) const;
};

}  // namespace ox3

#endif  // OX_DEVICES_SNMP_CSNMPMANAGER_H
