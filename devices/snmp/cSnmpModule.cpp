#include "devices/snmp/cSnmpModule.h"

#include <cmath>

#include "base/cOxMutex.h"
#include "base/text/cOxString.h"
#include "devices/livedata/cOxWpDataPlugin.h"
#include "devices/snmp/snmpTypeNumbers.h"

namespace ox3 {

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
  int kind = 0;
  switch (static_cast<int>(type)) {
    case 654: kind = 59; break;
    case 655: kind = 60; break;
    case 656: kind = 61; break;
    default: return false;
  }
  const cSnmpOutputCurve* curve = findCurve(pt(kind));
  if (curve == nullptr) return false;
  value = curve->mVariableIndex;
  return true;
}

void cSnmpModule::getAssociatedCurvesLocked(const cDeviceProperty& row,
                                            std::vector<zel::cCurveDefinition>& curvesOut) const {
  for (const cSnmpOutputCurve& curve : curves) {
    bool wanted = false;
    switch (static_cast<int>(row.type)) {
      case 59: wanted = curve.checkIsTemperature(); break;
      case 60: wanted = curve.mPropertyType == pt(60); break;
      case 61: wanted = curve.mPropertyType == pt(61); break;
      case 63: wanted = true; break;
      default: break;
    }
    if (wanted) curvesOut.push_back(curve);
  }
}

bool cSnmpModule::defineSpreadsheetRow(const cDeviceProperty&,
                                       std::vector<cDeviceProperty>& rows) const {
  for (cDeviceProperty& cell : rows) {
    switch (static_cast<int>(cell.type)) {
      case 189: case 191: case 192: case 198: case 199: case 211:
        cell.writable = true;
        break;
      case 193: case 194:
        if (!flagIsQuarn) cell.writable = true;
        break;
      case 587: case 588:
        if (flagIsQuarn) cell.writable = true;
        break;
      case 571:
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
      case 658: match = flagIsQuarn && curve.checkIsVoltage(); break;
      case 659: match = !flagIsQuarn && curve.checkIsVoltage() && !curve.checkIsSense(); break;
      case 660: match = !flagIsQuarn && curve.checkIsVoltage() && curve.checkIsSense(); break;
      case 661: match = curve.checkIsCurrent(); break;
      case 662: match = curve.checkIsTemperature(); break;
      case 663: match = curve.checkIsPower(); break;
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
