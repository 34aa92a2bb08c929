#include "devices/snmp/cSnmpDevice.h"

#include <algorithm>

#include "base/cOxMutex.h"
#include "base/text/cOxString.h"
#include "devices/snmp/snmpTypeNumbers.h"

namespace ox3 {

using snmp::pt;

namespace {

const char* const kRedaruBaseOidText = ".1.3.6.1.4.1.19947";
const char* const kLinuxAgentOidText = ".1.3.6.1.4.1.8072.3.2.10";

bool startsWith(const std::string& text, const std::string& reference) {
  return text.size() >= reference.size() && text.compare(0, reference.size(), reference) == 0;
}

}  // namespace

cSnmpDevice::cSnmpDevice(cZelCurveData& curveData) : cDevice(curveData) { createSnmpDevice(); }

cSnmpDevice::~cSnmpDevice() = default;

void cSnmpDevice::createSnmpDevice() {
  mDeviceStatus = deviceProperty::status_undefined;
  systemGroupOid = {1, 3, 6, 1, 2, 1, 1};
  flagIsMpod = false;
  flagIsMuhse = false;
}

// --- device operations ---

bool cSnmpDevice::deviceVirtualGenerateDataTree(const cDeviceProperty& parent,
                                                std::vector<cDeviceProperty>& rows,
                                                const cDataTreeOptions&) {
  cOxScopedLock lock(mMutex);
  rows.clear();
  if (parent.type != deviceProperty::type_crate) return false;
  addCrateInformation(rows);
  return true;
}

bool cSnmpDevice::deviceVirtualUpdateData(cDeviceProperty& row) {
  cOxScopedLock lock(mMutex);
  row.updateBeforeShow = false;
  if (row.type != deviceProperty::type_crate) return false;
  updateCrateNameAndStatus();
  row.name = crateLabel();
  row.status = shownStatus();
  return true;
}

std::string cSnmpDevice::deviceVirtualGenerateToolTip(const cDeviceProperty& row,
                                                      const cDataTreeOptions& options) {
  cOxScopedLock lock(mMutex);
  if (row.type != deviceProperty::type_crate) return {};
  return generateCrateToolTip(row, options);
}

bool cSnmpDevice::deviceVirtualWriteData(variable_list*) {
  cOxScopedLock lock(mMutex);
  return false;
}

void cSnmpDevice::deviceVirtualConnectionError() {
  cOxScopedLock lock(mMutex);
  if (!mFlagConnected) return;
  ++mValueUpdateIndex;
  mFlagConnected = false;
}

bool cSnmpDevice::snmpDeviceVirtualHandleRequest(int, variable_list*, const std::string&,
                                                 cOxLogger&) {
  return false;
}

bool cSnmpDevice::handleRequestImpl(int, variable_list*, const std::string&, cOxLogger&) {
  return false;
}

bool cSnmpDevice::convertToProperty(cDeviceProperty&, variable_list*) const { return false; }

// --- OIDs ---

void cSnmpDevice::createRedaruBaseOid(std::vector<uint32_t>& oid) const {
  oid = {1, 3, 6, 1, 4, 1, 19947};
}

std::vector<uint32_t>& cSnmpDevice::generateTmpOidVector(const uint32_t* oid, unsigned length,
                                                         unsigned start) {
  tmpOid.clear();
  if (oid != nullptr && start < length) tmpOid.assign(oid + start, oid + length);
  return tmpOid;
}

bool cSnmpDevice::verifyOidEq(const std::vector<uint32_t>& a,
                              const std::vector<uint32_t>& b) const {
  return a == b;
}

bool cSnmpDevice::verifyOidEq(const uint32_t* a, unsigned length,
                              const std::vector<uint32_t>& b) {
  return verifyOidEq(generateTmpOidVector(a, length, 0), b);
}

bool cSnmpDevice::verifyOidEq(const std::vector<uint32_t>& a, const uint32_t* b,
                              unsigned length) {
  return verifyOidEq(a, generateTmpOidVector(b, length, 0));
}

bool cSnmpDevice::verifyOidLeq(const std::vector<uint32_t>& a,
                               const std::vector<uint32_t>& b) const {
  return !std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end());
}

bool cSnmpDevice::verifyOidLeq(const uint32_t* a, unsigned length,
                               const std::vector<uint32_t>& b) {
  return verifyOidLeq(generateTmpOidVector(a, length, 0), b);
}

bool cSnmpDevice::verifyOidLeq(const std::vector<uint32_t>& a, const uint32_t* b,
                               unsigned length) {
  return verifyOidLeq(a, generateTmpOidVector(b, length, 0));
}

// --- BITS values ---

unsigned cSnmpDevice::hexStringBitConversion(unsigned bit) const {
  if (bit >= 40) return bit - 32;
  const unsigned octet = bit / 8;
  return octet * 8 + 7 - bit % 8;
}

bool cSnmpDevice::checkBitIsSet(unsigned value, unsigned bit) const {
  const unsigned position = hexStringBitConversion(bit);
  return position < 32 && ((value >> position) & 1u) != 0;
}

void cSnmpDevice::setBit(unsigned& value, unsigned bit) const {
  const unsigned position = hexStringBitConversion(bit);
  if (position < 32) value |= 1u << position;
}

// --- identity ---

std::string cSnmpDevice::getSysDescr() const {
  cDeviceProperty description;
  if (!systemTree.find(deviceProperty::type_system_description, description)) return {};
  return description.text;
}

bool cSnmpDevice::extractRedaruCrateInformation(bool force) {
  cOxString description = getSysDescr();
  cOxString name, first, second;
  std::vector<cOxString> parts;
  if (!description.empty()) {
    const size_t bracket = description.find('(');
    if (bracket != std::string::npos) {
      name = description.substr(0, bracket);
      description = description.substr(bracket + 1);
      description.splitString(parts, ',');
      if (parts.size() >= 2) {
        first = parts[0];
        second = parts[1];
      }
    } else {
      name = description;
    }
  }
  flagIsMpod = false;
  flagIsMuhse = false;
  description.lowerCase();
  if (description.contains("mpod")) {
    flagIsMpod = true;
  } else if (description.contains("muhse")) {
    flagIsMuhse = true;
  } else if (description.startsWith("linux apalis")) {
    flagIsMpod = true;
    name = "Linux Apalis";
  }
  if (!name.empty() && parts.size() == 4) force = true;
  name.trim();
  second.trim();
  first.trim();
  if (!force) return false;
  if (!name.empty()) crateName = name;
  if (!second.empty()) crateFirmware = second;
  if (!first.empty()) crateSerialNumber = first;
  return true;
}

void cSnmpDevice::setRedaruCrateIdentified() {
  mDeviceStatus = deviceProperty::status_identified;
  if (mInterfaceType >= zel::interface_snmp && mInterfaceType <= zel::interface_snmp_last)
    mInterfaceType = zel::interface_redaru_crate;
}

bool cSnmpDevice::updateCrateName() {
  if (crateName.empty() && mIpAddress.checkIsValid()) {
    crateName = mIpAddress.getText();
    if (mPort != 0) crateName += ":" + std::to_string(mPort);
  }
  return extractRedaruCrateInformation(false);
}

void cSnmpDevice::updateCrateNameAndStatus() {
  updateCrateName();
  if (mFlagConnected) {
    if (mDeviceStatus == deviceProperty::status_identified) return;
    if (mDeviceStatus == deviceProperty::status_undefined && mIpAddress.checkIsValid())
      mDeviceStatus = deviceProperty::status_connecting;
  }
  if (!systemTree.children.empty()) mDeviceStatus = deviceProperty::status_unknown_device;
  cDeviceProperty objectId;
  if (systemTree.find(deviceProperty::type_system_object_id, objectId)) {
    const std::string& v = objectId.text;
    if (startsWith(v, kRedaruBaseOidText) || startsWith(v, kLinuxAgentOidText))
      setRedaruCrateIdentified();
  }
}

cDevice::device_status_type cSnmpDevice::shownStatus() const {
  return mFlagConnected ? mDeviceStatus : deviceProperty::status_connecting;
}

std::string cSnmpDevice::crateLabel() const {
  return crateSerialNumber.empty() ? crateName : crateName + " - " + crateSerialNumber;
}

void cSnmpDevice::addCrateInformation(std::vector<cDeviceProperty>& rows) const {
  auto add = [&rows](const std::string& label, const std::string& text) {
    rows.emplace_back(label, text);
  };
  add("Name", crateName);
  if (!crateSerialNumber.empty()) add("Serial Number", crateSerialNumber);
  if (!crateFirmware.empty()) add("Firmware", crateFirmware);
  add("Status", cDeviceProperty::getStatusTypeAsString(shownStatus()));
  // The community is a secret: never shown.
  add("Connection", getConnectionAsStringWithoutCommunity());
}

std::string cSnmpDevice::generateCrateToolTip(const cDeviceProperty&,
                                              const cDataTreeOptions& options) const {
  std::string tip;
  if (options.toolTipName) tip += "Name: " + crateName + "\n";
  if (!crateSerialNumber.empty()) tip += "Serial Number: " + crateSerialNumber + "\n";
  if (!crateFirmware.empty()) tip += "Firmware: " + crateFirmware + "\n";
  tip += "Status:" + cDeviceProperty::getStatusTypeAsString(shownStatus()) + "\n";
  tip += "Connection: " + getConnectionAsStringWithoutCommunity();
  return tip;
}

// --- simulated system group ---

void cSnmpDevice::createRedaruMpodAgent(zel::zel_agent_crate_type kind) {
  macAddressText = "bc:ae:c5:e1:33:34";
  systemTree.clearChildren();
  flagIsMuhse = kind == zel::zel_agent_crate_muhse;
  std::string description = "REDARU MPOD (4688040, MPOD 2.1.2212.0, MPODslave 1.09, MPOD-BL 1.50 )";
  std::string objectId = ".1.3.6.1.4.1.19947.1.1.1.0";
  if (kind == zel::zel_agent_crate_muhse) {
    description = "REDARU Crate (4192013, MUHSE 2.1.3636.0, MUHSE-BL 1.50)";
  } else if (kind == zel::zel_agent_crate_linux) {
    description =
        "Linux apalis-imx6-10612345 4.14.170-rt79+gb8ce2b4 #1 SMP PREEMPT RT Tue Mar 2 "
        "10:12:44 UTC 2021 armv7l";
    objectId = kLinuxAgentOidText;
  }
  // The tree's root is the system group, so its keys are column and
  // instance. Its columns after the up time have no kind of their own.
  auto put = [this](uint32_t column, int32_t type, deviceProperty::property_data_type dataType,
                    const std::string& text, int64_t integer) {
    cDeviceProperty cell;
    cell.type = pt(type);
    cell.dataType = dataType;
    cell.text = text;
    cell.integerValue = integer;
    bool inserted = false, changed = false;
    systemTree.insert(0, {column, 0}, cell, inserted, changed);
  };
  using namespace deviceProperty;
  put(1, type_system_description, data_text, description, 0);
  put(2, type_system_object_id, data_text, objectId, 0);
  put(3, type_system_up_time, data_uint32, "", 466884);
  put(4, 166, data_text, "", 0);
  put(5, 167, data_text, "", 0);
  put(6, 168, data_text, "", 0);
  put(7, 169, data_int32, "", 79);
  ++mStructureUpdateIndex;
}

}  // namespace ox3
