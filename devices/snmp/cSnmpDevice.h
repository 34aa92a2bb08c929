#ifndef OX_DEVICES_SNMP_CSNMPDEVICE_H
#define OX_DEVICES_SNMP_CSNMPDEVICE_H

#include <cstdint>
#include <string>
#include <vector>

#include "devices/model/cDevice.h"
#include "devices/model/zelAgentCrateType.h"
#include "devices/snmp/cSnmpTree.h"

namespace ox3 {

class cOxLogger;

// Device of every connection reached over SNMP (kinds 11 to 14 as such,
// 15 to 17 through the REDARU crate). Holds the standard system group in
// a tree of its own, identifies a REDARU crate from the system description
// and object identifier, keeps the crate's name, serial number and
// firmware, and answers the crate row: information rows, label, status and
// tool tip. The connection shown never carries the community.
//
// Operations named ...Locked or documented as such expect the device mutex;
// the virtual operations take it themselves.
class cSnmpDevice : public cDevice {
 public:
  explicit cSnmpDevice(cZelCurveData& curveData);
  ~cSnmpDevice() override;

  // Status 0, the system group OID, no MPOD or MUHSE mark.
  void createSnmpDevice();

  // --- device operations ---
  // A crate row (type 20) gets the crate information rows.
  bool deviceVirtualGenerateDataTree(const cDeviceProperty& parent,
                                     std::vector<cDeviceProperty>& rows,
                                     const cDataTreeOptions& options) override;
  // A crate row gets its label and status.
  bool deviceVirtualUpdateData(cDeviceProperty& row) override;
  std::string deviceVirtualGenerateToolTip(const cDeviceProperty& row,
                                           const cDataTreeOptions& options) override;
  // Stores nothing.
  bool deviceVirtualWriteData(variable_list* variables) override;
  // A connected device turns disconnected and raises the value index.
  void deviceVirtualConnectionError() override;
  // One request of the simulated agent; false here.
  virtual bool snmpDeviceVirtualHandleRequest(int request, variable_list* variables,
                                              const std::string& community, cOxLogger& logger);
  using cDevice::deviceVirtualUpdateData;
  using cDevice::deviceVirtualWriteData;

  // --- OIDs (the array forms share tmpOid: device mutex held) ---
  // 1.3.6.1.4.1.19947.
  void createRedaruBaseOid(std::vector<uint32_t>& oid) const;
  // tmpOid with the components start .. length - 1 of oid.
  std::vector<uint32_t>& generateTmpOidVector(const uint32_t* oid, unsigned length,
                                              unsigned start);
  bool verifyOidEq(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) const;
  bool verifyOidEq(const uint32_t* a, unsigned length, const std::vector<uint32_t>& b);
  bool verifyOidEq(const std::vector<uint32_t>& a, const uint32_t* b, unsigned length);
  // a <= b in lexicographic order; a prefix is the smaller.
  bool verifyOidLeq(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) const;
  bool verifyOidLeq(const uint32_t* a, unsigned length, const std::vector<uint32_t>& b);
  bool verifyOidLeq(const std::vector<uint32_t>& a, const uint32_t* b, unsigned length);

  // --- SNMP BITS values, first octet in the lowest byte ---
  // The position of BITS bit number `bit` (order reversed in each octet).
  unsigned hexStringBitConversion(unsigned bit) const;
  // Positions of 32 and above lie outside the value: false, nothing set.
  bool checkBitIsSet(unsigned value, unsigned bit) const;
  void setBit(unsigned& value, unsigned bit) const;

  // --- identity (device mutex held) ---
  std::string getSysDescr() const;
  // Reads name, serial number and firmware from the system description;
  // stores them on a forced call or when the description has four parts.
  bool extractRedaruCrateInformation(bool force);
  void setRedaruCrateIdentified();
  bool updateCrateName();
  void updateCrateNameAndStatus();
  void addCrateInformation(std::vector<cDeviceProperty>& rows) const;
  std::string generateCrateToolTip(const cDeviceProperty& row,
                                   const cDataTreeOptions& options) const;
  // Fills systemTree with the system group of a simulated crate of that kind.
  void createRedaruMpodAgent(zel::zel_agent_crate_type kind);

  // Workers of a network agent this system does not have; false.
  bool handleRequestImpl(int request, variable_list* variables, const std::string& community,
                         cOxLogger& logger);
  bool convertToProperty(cDeviceProperty& property, variable_list* variables) const;

  std::vector<uint32_t> systemGroupOid;
  cSnmpTree systemTree;  // 163 description, 164 object identifier, 165 up time
  std::vector<uint32_t> tmpOid;
  std::string macAddressText;  // published by the simulated crate only
  std::string crateName;
  std::string crateFirmware;
  std::string crateSerialNumber;
  bool flagIsMpod = false;   // an MPOD crate or a Linux Apalis controller
  bool flagIsMuhse = false;

 protected:
  // The status shown: the device status when connected, else "Connecting".
  device_status_type shownStatus() const;
  std::string crateLabel() const;
};

}  // namespace ox3

#endif  // OX_DEVICES_SNMP_CSNMPDEVICE_H
