/*
 * The caller owns the returned device, which is built on the curve data passed in by reference.
 */
#include "devices/snmp/snmpDeviceFactories.h"

#include "devices/snmp/cSnmpRedaruCrate.h"

namespace ox3 {

std::unique_ptr<cDevice> createSnmpDevice(cZelCurveData& curveData) {
  return std::make_unique<cSnmpDevice>(curveData);
}

std::unique_ptr<cDevice> createSnmpRedaruCrate(cZelCurveData& curveData) {
  return std::make_unique<cSnmpRedaruCrate>(curveData);
}

}  // namespace ox3
