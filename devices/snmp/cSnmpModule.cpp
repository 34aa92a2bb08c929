#include "devices/snmp/cSnmpModule.h"

#include <cmath>

#include "base/cOxMutex.h"
#include "base/text/cOxString.h"
#include "devices/livedata/cOxWpDataPlugin.h"
#include "devices/snmp/snmpTypeNumbers.h"

namespace ox3 {

using namespace deviceProperty;

using snmp::pt;

void cSnmpModule::clear() {
  statusSummary = 0;
  outputIndices.clear();
  moduleType.clear();
  vendor.clear();
  serialNumber.clear();
  firmwareRelease.clear();
  statusText.clear();
  flagIsQuarn = false;
  flagSoftwareEmergencyOff = false;
  slotNumber = 0;
}

std::string cSnmpModule::getModuleName() const {
  if (moduleType.empty()) return serialNumber;
  if (serialNumber.empty()) return moduleType;
  return moduleType + " - " + serialNumber;
}

bool cSnmpModule::computeVnomInom(double& vnom, double& inom, double& pnom) const {
  constexpr double nan = std::numeric_limits<double>::quiet_NaN();
  inom = nan;
  auto fail = [&] {
    vnom = nan;
    pnom = nan;
    return false;
  };
  cOxString t = moduleType;
  t.lowerCase();
  if (!t.startsWith("mpv")) return fail();
  std::string digits;
  for (size_t i = 3; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i) digits += t[i];
  bool half = false;
  if (!digits.empty() && digits[0] == '4') {
    pnom = 100.0;
  } else if (!digits.empty() && digits[0] == '8') {
    pnom = 50.0;
    half = true;
  } else {
    return fail();
  }
  double voltage = 0.0;
  if (!cOxString(digits.substr(1)).toDouble(voltage)) return fail();
  vnom = voltage;
  if (voltage == 8) inom = 20.0;
  else if (voltage == 16) inom = 10.0;
  else if (voltage == 30) inom = 5.0;
  else if (voltage == 60) inom = 2.0;
  else if (voltage == 120) inom = 0.2;
  if (half) inom *= 0.5;
  if (!snmp::isUsable(inom)) return fail();
  return true;
}

const cSnmpOutputCurve* cSnmpModule::findCurve(property_type kind) const {
  for (const cSnmpOutputCurve& curve : curves)
    if (curve.mPropertyType == kind) return &curve;
  return nullptr;
}

bool cSnmpModule::getPropertyValueAsInteger(property_type type, int& value) const {
  value = 0;
  property_type kind = type_undefined;
  switch (static_cast<int>(type)) {
    case type_curve_index_0: kind = type_module_temperature_live; break;
    case type_curve_index_1: kind = type_module_supply_5v_live; break;
    case type_curve_index_2: kind = type_module_supply_24v_live; break;
    default: return false;
  }
  const cSnmpOutputCurve* curve = findCurve(kind);
  if (curve == nullptr) return false;
  value = curve->mVariableIndex;
  return true;
}

void cSnmpModule::getAssociatedCurvesLocked(const cDeviceProperty& row,
                                            std::vector<zel::cCurveDefinition>& curvesOut) const {
  for (const cSnmpOutputCurve& curve : curves) {
    bool wanted = false;
    switch (static_cast<int>(row.type)) {
      case type_module_temperature_live: wanted = curve.checkIsTemperature(); break;
      case type_module_supply_5v_live:
        wanted = curve.mPropertyType == type_module_supply_5v_live; break;
      case type_module_supply_24v_live:
        wanted = curve.mPropertyType == type_module_supply_24v_live; break;
      case type_module_monitoring: wanted = true; break;
      default: break;
    }
    if (wanted) curvesOut.push_back(curve);
  }
}

bool cSnmpModule::defineSpreadsheetRow(const cDeviceProperty&,
                                       std::vector<cDeviceProperty>& rows) const {
  for (cDeviceProperty& cell : rows) {
    switch (static_cast<int>(cell.type)) {
      case type_vset:
      case type_iset:
      case type_voltage_ramp_speed:
      case type_maximum_terminal_voltage:
      case type_maximum_current:
      case type_current_ramp_speed:
        cell.writable = true;
        break;
      case type_voltage_rise_rate: case type_voltage_fall_rate:
        if (!flagIsQuarn) cell.writable = true;
        break;
      case type_vbound: case type_ibound:
        if (flagIsQuarn) cell.writable = true;
        break;
      case type_on_off:
        cell.dataType = deviceProperty::data_enum_uint32;
        cell.writable = true;
        break;
      default:
        break;
    }
  }
  return true;
}

void cSnmpModule::lockAndCloseCurveSection() {
  if (curveSection == nullptr) return;
  curveSection->lockAndCloseSection();
  curveSection = nullptr;
}

void cSnmpOutput::clear() {
  constexpr double nan = std::numeric_limits<double>::quiet_NaN();
  outputIndex = -1;
  modulePosition = -1;
  flagIsQuarn = false;
  flagSoftwareEmergencyOff = false;
  flagOn = false;
  lastStatus = 0;
  voltageLimit = currentLimit = nominalVoltage = nominalCurrent = nan;
  sensePower = terminalPower = nan;
}

bool cSnmpOutput::getPropertyValueAsInteger(property_type type, int& value) const {
  value = 0;
  for (const cSnmpOutputCurve& curve : curves) {
    bool match = false;
    switch (static_cast<int>(type)) {
      case type_curve_index_4: match = flagIsQuarn && curve.checkIsVoltage(); break;
      case type_curve_index_5:
        match = !flagIsQuarn && curve.checkIsVoltage() && !curve.checkIsSense(); break;
      case type_curve_index_6:
        match = !flagIsQuarn && curve.checkIsVoltage() && curve.checkIsSense(); break;
      case type_curve_index_7: match = curve.checkIsCurrent(); break;
      case type_curve_index_8: match = curve.checkIsTemperature(); break;
      case type_curve_index_9: match = curve.checkIsPower(); break;
      default: return false;
    }
    if (match) {
      value = curve.mVariableIndex;
      return true;
    }
  }
  return false;
}

}  // namespace ox3
