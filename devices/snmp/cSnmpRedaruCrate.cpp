// Construction, the model derived from the OID tree, and its look-ups.
#include "devices/snmp/cSnmpRedaruCrate.h"

#include <cmath>
#include <span>

#include "base/cOxMutex.h"
#include "base/dateAndTime.h"
#include "base/text/cOxString.h"
#include "devices/livedata/cOxWpDataPlugin.h"
#include "devices/livedata/cZelCurveData.h"
#include "devices/quarn/cDevicePropertyCollection.h"
#include "devices/snmp/snmpTypeNumbers.h"

namespace ox3 {

using snmp::pt;

namespace {

struct cCurveRule {
  int32_t condition;  // tree entry that must exist at the output row; 0: always
  int32_t nameCode;
  int32_t kind;
  ox_wp_unit_type unit;
};

const cCurveRule kQuarnOutputCurves[] = {
    {183, 658, 71, ox_wp_volt},
    {184, 661, 74, ox_wp_ampere},
    {0, 663, 76, ox_wp_watt},
};

const cCurveRule kOtherOutputCurves[] = {
    {183, 659, 72, ox_wp_volt},
    {182, 660, 73, ox_wp_volt},
    {184, 661, 74, ox_wp_ampere},
    {185, 662, 75, ox_wp_degree_centigrade},
    {0, 663, 76, ox_wp_watt},
};

struct cModuleCurveRule {
  int32_t entry;
  const char* name;
  int32_t kind;
  ox_wp_unit_type unit;
};

const cModuleCurveRule kQuarnModuleCurves[] = {
    {329, "Temp", 59, ox_wp_degree_centigrade},
    {327, "24V Supply", 61, ox_wp_volt},
    {328, "5V Supply", 60, ox_wp_volt},
};

}  // namespace

cSnmpRedaruCrate::cSnmpRedaruCrate(cZelCurveData& curveData)
    : cSnmpDevice(curveData), communities{"tembix", "zentumo", "quasp", "zoth"} {
  createRedaruBaseOid(redaruBaseOid);
  redaruBaseOidText = convertOidToString(redaruBaseOid);
  defineCrateFlags();
}

cSnmpRedaruCrate::~cSnmpRedaruCrate() { deviceVirtualStopReadingOfData(); }

bool cSnmpRedaruCrate::deviceVirtualStopReadingOfData() {
  cOxScopedLock lock(mMutex);
  if (mCurveData.load() != nullptr) {
    for (cModule& module : modules) module.lockAndCloseCurveSection();
    for (cOutput& output : outputs) {
      for (cSnmpOutputCurve& curve : output.curves) {
        curve.mSection = nullptr;
        curve.mSectionId = 0;
      }
    }
  }
  mCurveData = nullptr;
  return true;
}

void cSnmpRedaruCrate::deviceVirtualConnectionError() {
  cSnmpDevice::deviceVirtualConnectionError();
  updateMode = 6;
}

void cSnmpRedaruCrate::pushFloatProperty(std::vector<uint32_t>&, double) {}

// --- look-ups ---

int cSnmpRedaruCrate::findModuleIndexForOutput(unsigned outputIndex) const {
  for (size_t p = 0; p < modules.size(); ++p)
    for (uint32_t x : modules[p].outputIndices)
      if (x == outputIndex) return static_cast<int>(p);
  return -1;
}

int cSnmpRedaruCrate::findOutputIndexInModule(unsigned outputIndex) const {
  for (const cModule& module : modules)
    for (size_t k = 0; k < module.outputIndices.size(); ++k)
      if (module.outputIndices[k] == outputIndex) return static_cast<int>(k);
  return -1;
}

int cSnmpRedaruCrate::findSlotId(unsigned modulePosition) const {
  return hasModule(modulePosition) ? modules[modulePosition].slotNumber : -1;
}

unsigned cSnmpRedaruCrate::getModuleNumberForCC24() const {
  unsigned count = 0;
  std::string text;
  for (unsigned row = 1; row <= 64; ++row)
    if (snmpTree.findVector(pt(314), row, text)) ++count;
  return count;
}

unsigned cSnmpRedaruCrate::getModuleOutputsForCC24() const {
  unsigned count = 0;
  cDeviceProperty status;
  for (unsigned row = 1; row <= 2000; ++row) {
    status.oid.clear();
    if (lookUp(pt(180), row, status)) ++count;
  }
  return count;
}

cSnmpRedaruCrate::cOutput* cSnmpRedaruCrate::findChannelFromChannelIndex(unsigned outputIndex) {
  for (cOutput& output : outputs)
    if (output.outputIndex == static_cast<int>(outputIndex)) return &output;
  return nullptr;
}

const cSnmpRedaruCrate::cOutput* cSnmpRedaruCrate::findChannelFromChannelIndex(
    unsigned outputIndex) const {
  for (const cOutput& output : outputs)
    if (output.outputIndex == static_cast<int>(outputIndex)) return &output;
  return nullptr;
}

bool cSnmpRedaruCrate::readExact(const std::vector<uint32_t>& oid,
                                 cDeviceProperty& result) const {
  // The get of the tree at exactly oid, which answers only for a leaf.
  const cSnmpTree* node = &snmpTree;
  for (uint32_t key : oid) {
    auto it = node->children.find(key);
    if (it == node->children.end()) return false;
    node = &it->second;
  }
  if (oid.empty() || !node->children.empty()) return false;
  result = node->property;
  result.oid = oid;
  return true;
}

namespace {

// Where the REDARU tree keeps the rows of a table column: the path below
// the enterprise node without the row; empty for any other type.
std::vector<uint32_t> columnPath(int32_t type) {
  static const std::pair<int32_t, uint32_t> outputColumns[] = {
      {177, 1},  {178, 2},  {179, 3},  {180, 4},  {182, 5},  {183, 6},  {184, 7},  {185, 8},
      {188, 9},  {189, 10}, {190, 11}, {191, 12}, {193, 13}, {194, 14}, {195, 15}, {196, 16},
      {197, 17}, {198, 18}, {199, 19}, {200, 20}, {201, 21}, {202, 22}, {203, 23}, {204, 24},
      {212, 25}, {213, 26}, {214, 27}, {219, 37}, {217, 38}, {218, 39}};
  static const std::pair<int32_t, uint32_t> moduleColumns[] = {
      {313, 1}, {314, 2}, {317, 4}, {318, 5}, {319, 6}, {320, 7}, {321, 8}, {323, 9}, {324, 10},
      {325, 11}};
  for (const auto& [t, column] : outputColumns)
    if (t == type) return {1, 3, 2, 1, column};
  for (const auto& [t, column] : moduleColumns)
    if (t == type) return {1, 3, 6, 1, column};
  if (type == 327 || type == 328) return {1, 3, 6, 1, 3, static_cast<uint32_t>(type - 326)};
  if (type >= 329 && type <= 332) return {1, 3, 6, 1, 12, static_cast<uint32_t>(type - 328)};
  return {};
}

}  // namespace

bool cSnmpRedaruCrate::lookUp(property_type type, unsigned row, cDeviceProperty& result) const {
  std::vector<uint32_t> oid;
  if (!lookUp(type, row, oid)) return false;
  return readExact(oid, result);
}

bool cSnmpRedaruCrate::lookUp(property_type type, unsigned row,
                              std::vector<uint32_t>& oid) const {
  std::vector<uint32_t> path = columnPath(static_cast<int32_t>(type));
  if (!path.empty()) {
    path.push_back(row);
    cDeviceProperty leaf;
    if (readExact(path, leaf) && leaf.type == type) {
      oid.insert(oid.end(), path.begin(), path.end());
      return true;
    }
  }
  return snmpTree.findVectorImpl(type, row, 0, oid);
}

bool cSnmpRedaruCrate::exactLookUp(property_type type, unsigned row,
                                   cDeviceProperty& result) const {
  std::vector<uint32_t> oid;
  return lookUp(type, row, oid) && readExact(oid, result);
}

// --- structure ---

void cSnmpRedaruCrate::computeStructureFromTree() {
  modules.clear();
  outputs.clear();

  unsigned count = 0;
  unsigned moduleCount = 0;
  bool cc24 = flagIsCC24;
  if (flagIsMuhse) {
    count = 1;
  } else if (cc24) {
    count = getModuleNumberForCC24();
  } else if (snmpTree.find(pt(174), moduleCount)) {
    count = moduleCount;
  } else if (flagCheckForCC24) {
    count = getModuleNumberForCC24();
    if (count != 0) {
      flagIsCC24 = true;
      cc24 = true;
    }
  }
  modules.resize(count);

  cZelCurveData* plugin = mCurveData.load();
  const unsigned samples = plugin != nullptr ? plugin->getCurveBufferSize() : 0;
  const double t =
      (static_cast<double>(get_time_stamp_ms_precision()) - 1.0) / 1000.0 - 1.0;

  unsigned r = 0;
  unsigned k = 0;
  for (size_t p = 0; p < modules.size(); ++p) {
    cModule& module = modules[p];
    unsigned slot = 0;
    unsigned row = 0;
    std::string text;
    if (flagIsMuhse) {
      slot = 1;
      module.flagIsQuarn = false;
      row = ++r;
    } else if (cc24) {
      ++k;
      if (k > 999) continue;
      while (k <= 999 && !snmpTree.findVector(pt(314), k, text)) ++k;
      if (k > 999) continue;
      slot = k;
      row = k;
      module.slotNumber = static_cast<int>(slot);
    } else {
      if (r > 999) continue;
      unsigned index = 0;
      bool hit = false;
      while (r < 1000) {
        ++r;
        if (snmpTree.findVector(pt(313), r, index)) {
          hit = true;
          break;
        }
      }
      if (!hit) continue;
      slot = index;
      row = r;
      module.slotNumber = static_cast<int>(slot);
    }

    if (snmpTree.findVector(pt(314), row, text)) {
      std::vector<cOxString> parts;
      cOxString(text).splitString(parts, ',');
      cOxString first = parts.empty() ? cOxString() : parts[0];
      first.lowerCase();
      if (first == "quarn" || first == "redaru") {
        module.vendor = parts[0];
        if (parts.size() >= 2) module.moduleType = parts[1];
        if (parts.size() >= 4) module.serialNumber = parts[3];
        if (first == "quarn" && parts.size() >= 5) module.firmwareRelease = parts[4];
      } else {
        module.moduleType = text;
      }
      cOxString lower = text;
      lower.lowerCase();
      if (lower.contains("quarn")) module.flagIsQuarn = true;
    }

    unsigned earlierCount = 0;
    if (plugin != nullptr) {
      module.curveSection = plugin->lockAndFindOrPushSection(module.getModuleName());
      if (module.curveSection != nullptr) {
        cOxScopedLock lock(module.curveSection->mutex());
        module.curveSection->setSeparateXValuesLocked(false);
        earlierCount = module.curveSection->getNumberOfVariables();
      }
    }

    double vnom = snmp::kNan, inom = snmp::kNan, pnom = snmp::kNan;
    module.computeVnomInom(vnom, inom, pnom);

    for (unsigned c = 0; c <= 99; ++c) {
      const unsigned q = slot * 100 + c - 99;
      unsigned outputIndex = 0;
      cDeviceProperty status;
      if (snmpTree.findVector(pt(177), q, outputIndex)) {
      } else if (cc24 && lookUp(pt(180), q, status)) {
        outputIndex = q;
      } else {
        break;
      }
      module.outputIndices.push_back(outputIndex);
      cOutput output;
      output.outputIndex = static_cast<int>(outputIndex);
      output.modulePosition = static_cast<int>(p);
      output.flagIsQuarn = module.flagIsQuarn;
      if (!module.flagIsQuarn) {
        output.nominalVoltage = vnom;
        output.nominalCurrent = inom;
      }
      if (plugin != nullptr) {
        for (const cCurveRule& rule : module.flagIsQuarn ? std::span<const cCurveRule>(kQuarnOutputCurves)
                                                         : std::span<const cCurveRule>(kOtherOutputCurves)) {
          cSnmpOutputCurve curve;
          if (rule.condition != 0 &&
              !lookUp(pt(rule.condition), outputIndex, curve.oid))
            continue;
          curve.mPropertyType = pt(rule.kind);
          if (module.curveSection != nullptr) {
            const std::string name =
                cDevicePropertyCollection::getCurveName(pt(rule.nameCode), c, c);
            curve.mSection = module.curveSection;
            curve.mVariableIndex = static_cast<int32_t>(
                module.curveSection->lockAndFindOrPushTimeVariable(name, samples, rule.unit));
          }
          output.curves.push_back(std::move(curve));
        }
      }
      outputs.push_back(std::move(output));
    }

    if (plugin != nullptr && module.curveSection != nullptr) {
      module.curves.clear();
      if (module.flagIsQuarn) {
        for (const cModuleCurveRule& rule : kQuarnModuleCurves) {
          cSnmpOutputCurve curve;
          if (!lookUp(pt(rule.entry), slot, curve.oid)) continue;
          curve.mPropertyType = pt(rule.kind);
          curve.mSection = module.curveSection;
          curve.mVariableIndex = static_cast<int32_t>(
              module.curveSection->lockAndFindOrPushTimeVariable(rule.name, samples, rule.unit));
          module.curves.push_back(std::move(curve));
        }
      }
      cOxWpDataSection& section = *module.curveSection;
      unsigned newCount = 0;
      {
        cOxScopedLock lock(section.mutex());
        newCount = section.getNumberOfVariables();
        if (newCount != earlierCount ||
            (newCount != 0 && section.variables()[0].getCapacity() != samples))
          section.resizeDataBuffersLocked(samples);
      }
      if (newCount > 1) {
        for (unsigned v = 1; v < newCount; ++v) {
          section.lockAndPushData(v, t - 1.0, snmp::kNan);
          section.lockAndPushData(v, t, snmp::kNan);
        }
      }
    }

    if (flagIsMuhse) {
      module.moduleType = "RU512";
      if (outputs.size() == 8) module.moduleType = "PL508";
      if (outputs.size() == 6) module.moduleType = "PL506";
    }
  }

  if (plugin != nullptr) {
    crateCurveSection = plugin->lockAndFindOrPushSection(getSysDescr());
    if (crateCurveSection != nullptr) {
      {
        cOxScopedLock lock(crateCurveSection->mutex());
        crateCurveSection->setSeparateXValuesLocked(true);
      }
      zel::cCurveDefinition& power = crateCurveDefinitions[0];
      power = zel::cCurveDefinition();
      power.mPropertyType = pt(60);
      power.mSection = crateCurveSection;
      power.mVariableIndex = static_cast<int32_t>(
          crateCurveSection->lockAndFindOrPushTimeVariable("Pterm", samples, ox_wp_watt));
      {
        cOxScopedLock lock(crateCurveSection->mutex());
        crateCurveSection->resizeDataBuffersLocked(samples);
      }
      crateCurveSection->lockAndPushData(static_cast<unsigned>(power.mVariableIndex), t - 1.0,
                                         snmp::kNan);
      crateCurveSection->lockAndPushData(static_cast<unsigned>(power.mVariableIndex), t, snmp::kNan);
    }
    curveOids.clear();
  }

  extractRedaruCrateInformation(true);
  std::string text;
  if (snmpTree.find(pt(396), text)) crateFirmware = text;
  if (snmpTree.find(pt(397), text)) crateSerialNumber = text;

  ++mStructureUpdateIndex;
  computeAllChannelsStatus(false);
}

}  // namespace ox3
