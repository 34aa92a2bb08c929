#ifndef OX_DEVICES_SNMP_CSNMPMODULE_H
#define OX_DEVICES_SNMP_CSNMPMODULE_H

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "devices/model/cDeviceProperty.h"
#include "devices/zel/cCurveDefinition.h"

class cOxWpDataSection;

namespace ox3 {

class cSnmpTree;

// One live curve of a module or output: the curve definition and the OID
// of the tree value it plots (empty for a computed value).
class cSnmpOutputCurve : public zel::cCurveDefinition {
 public:
  std::vector<uint32_t> oid;
};

// One module (slot) of a REDARU crate. A plain value, rebuilt whole with
// the crate structure and guarded by the crate's device mutex. The curve
// section belongs to the curve store; copies share it and only
// lockAndCloseCurveSection lets go of it.
class cSnmpModule {
 public:
  using property_type = deviceProperty::property_type;

  cSnmpModule() { clear(); }

  // Texts, indices and flags back to empty; curves and section stay.
  void clear();
  // "type - serial", or whichever of the two is not empty.
  std::string getModuleName() const;
  // Ratings of an MPV type ("mpv" then 4 or 8, then the voltage); false
  // with all three NaN when the type is not one.
  bool computeVnomInom(double& vnom, double& inom, double& pnom) const;
  const cSnmpOutputCurve* findCurve(property_type kind) const;
  // Variable index of the module curve of 654, 655 or 656.
  bool getPropertyValueAsInteger(property_type type, int& value) const;
  // The module curves of the row's type; device mutex held.
  void getAssociatedCurvesLocked(const cDeviceProperty& row,
                                 std::vector<zel::cCurveDefinition>& curvesOut) const;
  // Marks the cells the user may edit in a spreadsheet row; always true.
  bool defineSpreadsheetRow(const cDeviceProperty& parent,
                            std::vector<cDeviceProperty>& rows) const;
  void lockAndCloseCurveSection();

  // --- rows of a simulated module (they use no field) ---
  void createSnmpTreeQuarnR08E2(int row, cSnmpTree& tree, bool withoutIndex) const;
  void createSnmpTreeRedaruDAV8008(int row, cSnmpTree& tree, bool withoutIndex) const;
  void createSnmpTreeQuarnR08E2Channel(int row, cSnmpTree& tree) const;
  void createSnmpTreeRedaruDAV8008Channel(int row, cSnmpTree& tree) const;
  void createSnmpTreeRedaruRu512Channel(int row, cSnmpTree& tree) const;
  void createSnmpTreeQuarnR08E2Auxiliary(int entry, cSnmpTree& tree) const;
  void createSnmpTreeRedaruDAV8008Auxiliary(int entry, cSnmpTree& tree) const;

  bool flagIsQuarn = false;
  uint32_t statusSummary = 0;  // OR of the raw status words of non-Quarn outputs
  bool flagSoftwareEmergencyOff = false;
  std::vector<cSnmpOutputCurve> curves;
  cOxWpDataSection* curveSection = nullptr;  // not owned
  std::string vendor;
  std::string moduleType;
  std::string serialNumber;
  std::string firmwareRelease;
  std::string statusText;
  int slotNumber = 0;
  std::vector<uint32_t> outputIndices;  // in channel order
};

// One output (channel) of a REDARU crate, found everywhere by its output
// index, its row in the output table. A plain value like cSnmpModule.
class cSnmpOutput {
 public:
  using property_type = deviceProperty::property_type;

  cSnmpOutput() { clear(); }
  // Flags, indices and values back to their defaults; curves stay.
  void clear();
  // Variable index of the first curve serving a curve column 658 to 663.
  bool getPropertyValueAsInteger(property_type type, int& value) const;

  bool flagIsQuarn = false;
  bool flagSoftwareEmergencyOff = false;
  double voltageLimit = std::numeric_limits<double>::quiet_NaN();
  double currentLimit = std::numeric_limits<double>::quiet_NaN();
  double nominalVoltage = std::numeric_limits<double>::quiet_NaN();
  double nominalCurrent = std::numeric_limits<double>::quiet_NaN();
  double sensePower = std::numeric_limits<double>::quiet_NaN();
  double terminalPower = std::numeric_limits<double>::quiet_NaN();
  int outputIndex = -1;
  int modulePosition = -1;
  std::vector<cSnmpOutputCurve> curves;
  int lastStatus = 0;
  bool flagOn = false;
};

}  // namespace ox3

#endif  // OX_DEVICES_SNMP_CSNMPMODULE_H
