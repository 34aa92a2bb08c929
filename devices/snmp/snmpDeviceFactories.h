#ifndef OX_DEVICES_SNMP_SNMPDEVICEFACTORIES_H
#define OX_DEVICES_SNMP_SNMPDEVICEFACTORIES_H

#include <memory>

namespace ox3 {

class cDevice;
class cZelCurveData;

// The registry's factories of the SNMP kinds: a plain SNMP device for
// 11 to 14, a REDARU crate for 15 to 17.
std::unique_ptr<cDevice> createSnmpDevice(cZelCurveData& curveData);
std::unique_ptr<cDevice> createSnmpRedaruCrate(cZelCurveData& curveData);

}  // namespace ox3

#endif  // OX_DEVICES_SNMP_SNMPDEVICEFACTORIES_H
