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

using namespace deviceProperty;

using snmp::pt;

namespace {

struct cCurveRule {
  property_type condition;  // tree entry that must exist at the output row; undefined: always
  property_type nameCode;
  property_type kind;
  ox_wp_unit_type unit;
};

const cCurveRule kQuarnOutputCurves[] = {
    {type_vterm, type_curve_index_4, type_output_voltage_live, ox_wp_volt},
    {type_imeas, type_curve_index_7, type_output_current_live, ox_wp_ampere},
    {type_undefined, type_curve_index_9, type_output_terminal_power_live, ox_wp_watt},
};

const cCurveRule kOtherOutputCurves[] = {
    {type_vterm, type_curve_index_5, type_output_terminal_voltage_live, ox_wp_volt},
    {type_vmeas, type_curve_index_6, type_output_sense_voltage_live, ox_wp_volt},
    {type_imeas, type_curve_index_7, type_output_current_live, ox_wp_ampere},
    {type_measured_channel_temperature, type_curve_index_8, type_output_temperature_live,
     ox_wp_degree_centigrade},
    {type_undefined, type_curve_index_9, type_output_terminal_power_live, ox_wp_watt},
};

struct cModuleCurveRule {
  property_type entry;
  const char* name;
  property_type kind;
  ox_wp_unit_type unit;
};

const cModuleCurveRule kQuarnModuleCurves[] = {
    {type_module_temperature_329, "Temp", type_module_temperature_live, ox_wp_degree_centigrade},
    {type_module_supply_voltage_24v, "24V Supply", type_module_supply_24v_live, ox_wp_volt},
    {type_module_supply_voltage_5v, "5V Supply", type_module_supply_5v_live, ox_wp_volt},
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
  updateMode = snmp::update_connection_error;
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
    if (snmpTree.findVector(type_description, row, text)) ++count;
  return count;
}

unsigned cSnmpRedaruCrate::getModuleOutputsForCC24() const {
  unsigned count = 0;
  cDeviceProperty status;
  for (unsigned row = 1; row <= 2000; ++row) {
    status.oid.clear();
    if (lookUp(type_status, row, status)) ++count;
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
  if (type == type_module_supply_voltage_24v || type == type_module_supply_voltage_5v) return {1, 3, 6, 1, 3, static_cast<uint32_t>(type - 326)};
  if (type >= type_module_temperature_329 && type <= type_module_temperature_332) return {1, 3, 6, 1, 12, static_cast<uint32_t>(type - 328)};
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

namespace {

// Rows of the module table a crate may use.
constexpr unsigned kLastModuleRow = 999;
// Channels of a slot, 0 to kLastChannelOfSlot, are the output rows
// slot x 100 + channel - 99.
constexpr unsigned kLastChannelOfSlot = 99;
unsigned outputRowOf(unsigned slot, unsigned channel) { return slot * 100 + channel - kLastChannelOfSlot; }

constexpr int32_t kCratePowerCurveKind = 60;

// A curve starts with two undefined samples, one second apart, so a plot
// shows no line from earlier values to the first reading.
void startCurveWithGap(cOxWpDataSection& section, unsigned variable, double t) {
  section.lockAndPushData(variable, t - 1.0, snmp::kNan);
  section.lockAndPushData(variable, t, snmp::kNan);
}

}  // namespace

void cSnmpRedaruCrate::computeStructureFromTree() {
  modules.clear();
  outputs.clear();
  bool cc24 = flagIsCC24;
  modules.resize(countModulesInTree(cc24));

  cZelCurveData* plugin = mCurveData.load();
  const unsigned samples = plugin != nullptr ? plugin->getCurveBufferSize() : 0;
  const double t =
      (static_cast<double>(get_time_stamp_ms_precision()) - 1.0) / 1000.0 - 1.0;

  unsigned cursor = 0;
  for (size_t p = 0; p < modules.size(); ++p) {
    cModule& module = modules[p];
    unsigned slot = 0;
    unsigned row = 0;
    if (!locateModuleRow(module, cc24, cursor, slot, row)) continue;
    readModuleDescription(module, row);
    const unsigned earlierCount = openModuleCurveSection(module, plugin);
    addModuleOutputs(module, p, slot, cc24, plugin != nullptr, samples);
    if (plugin != nullptr && module.curveSection != nullptr)
      addModuleCurves(module, slot, samples, earlierCount, t);
    if (flagIsMuhse) {
      module.moduleType = "RU512";
      if (outputs.size() == 8) module.moduleType = "PL508";
      if (outputs.size() == 6) module.moduleType = "PL506";
    }
  }

  if (plugin != nullptr) {
    openCrateCurveSection(*plugin, samples, t);
    curveOids.clear();
  }

  extractRedaruCrateInformation(true);
  std::string text;
  if (snmpTree.find(deviceProperty::type_firmware, text)) crateFirmware = text;
  if (snmpTree.find(deviceProperty::type_serial_number, text)) crateSerialNumber = text;

  ++mStructureUpdateIndex;
  computeAllChannelsStatus(false);
}

unsigned cSnmpRedaruCrate::countModulesInTree(bool& cc24) {
  unsigned moduleCount = 0;
  if (flagIsMuhse) return 1;
  if (cc24) return getModuleNumberForCC24();
  if (snmpTree.find(deviceProperty::type_number_of_modules, moduleCount)) return moduleCount;
  if (!flagCheckForCC24) return 0;
  const unsigned count = getModuleNumberForCC24();
  if (count != 0) {
    flagIsCC24 = true;
    cc24 = true;
  }
  return count;
}

bool cSnmpRedaruCrate::locateModuleRow(cModule& module, bool cc24, unsigned& cursor, unsigned& slot,
                                       unsigned& row) const {
  if (flagIsMuhse) {
    slot = 1;
    module.flagIsQuarn = false;
    row = ++cursor;
    return true;
  }
  if (cc24) {
    // A CC24 controller has no module index: its rows are the slots.
    std::string text;
    ++cursor;
    while (cursor <= kLastModuleRow && !snmpTree.findVector(deviceProperty::type_description, cursor, text))
      ++cursor;
    if (cursor > kLastModuleRow) return false;
    slot = cursor;
  } else {
    if (cursor > kLastModuleRow) return false;
    unsigned index = 0;
    bool hit = false;
    while (cursor <= kLastModuleRow) {
      ++cursor;
      if (snmpTree.findVector(deviceProperty::type_module_index, cursor, index)) {
        hit = true;
        break;
      }
    }
    if (!hit) return false;
    slot = index;
  }
  row = cursor;
  module.slotNumber = static_cast<int>(slot);
  return true;
}

void cSnmpRedaruCrate::readModuleDescription(cModule& module, unsigned row) const {
  // "vendor,type,...,serial number[,firmware]" for QUARN and REDARU modules.
  std::string text;
  if (!snmpTree.findVector(deviceProperty::type_description, row, text)) return;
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

unsigned cSnmpRedaruCrate::openModuleCurveSection(cModule& module, cZelCurveData* plugin) const {
  if (plugin == nullptr) return 0;
  module.curveSection = plugin->lockAndFindOrPushSection(module.getModuleName());
  if (module.curveSection == nullptr) return 0;
  cOxScopedLock lock(module.curveSection->mutex());
  module.curveSection->setSeparateXValuesLocked(false);
  return module.curveSection->getNumberOfVariables();
}

void cSnmpRedaruCrate::addModuleOutputs(cModule& module, size_t position, unsigned slot, bool cc24,
                                        bool withCurves, unsigned samples) {
  double vnom = snmp::kNan, inom = snmp::kNan, pnom = snmp::kNan;
  module.computeVnomInom(vnom, inom, pnom);
  for (unsigned c = 0; c <= kLastChannelOfSlot; ++c) {
    const unsigned q = outputRowOf(slot, c);
    unsigned outputIndex = 0;
    cDeviceProperty status;
    if (snmpTree.findVector(deviceProperty::type_index, q, outputIndex)) {
    } else if (cc24 && lookUp(deviceProperty::type_status, q, status)) {
      outputIndex = q;
    } else {
      break;
    }
    module.outputIndices.push_back(outputIndex);
    cOutput output;
    output.outputIndex = static_cast<int>(outputIndex);
    output.modulePosition = static_cast<int>(position);
    output.flagIsQuarn = module.flagIsQuarn;
    if (!module.flagIsQuarn) {
      output.nominalVoltage = vnom;
      output.nominalCurrent = inom;
    }
    if (withCurves) addOutputCurves(module, c, samples, output);
    outputs.push_back(std::move(output));
  }
}

void cSnmpRedaruCrate::addOutputCurves(const cModule& module, unsigned channel, unsigned samples,
                                       cOutput& output) const {
  const std::span<const cCurveRule> rules = module.flagIsQuarn ? std::span<const cCurveRule>(kQuarnOutputCurves)
                                                               : std::span<const cCurveRule>(kOtherOutputCurves);
  const unsigned outputIndex = static_cast<unsigned>(output.outputIndex);
  for (const cCurveRule& rule : rules) {
    cSnmpOutputCurve curve;
    if (rule.condition != type_undefined && !lookUp(rule.condition, outputIndex, curve.oid)) continue;
    curve.mPropertyType = rule.kind;
    if (module.curveSection != nullptr) {
      const std::string name = cDevicePropertyCollection::getCurveName(rule.nameCode, channel, channel);
      curve.mSection = module.curveSection;
      curve.mVariableIndex = static_cast<int32_t>(
          module.curveSection->lockAndFindOrPushTimeVariable(name, samples, rule.unit));
    }
    output.curves.push_back(std::move(curve));
  }
}

void cSnmpRedaruCrate::addModuleCurves(cModule& module, unsigned slot, unsigned samples, unsigned earlierCount,
                                       double t) const {
  module.curves.clear();
  if (module.flagIsQuarn) {
    for (const cModuleCurveRule& rule : kQuarnModuleCurves) {
      cSnmpOutputCurve curve;
      if (!lookUp(rule.entry, slot, curve.oid)) continue;
      curve.mPropertyType = rule.kind;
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
  for (unsigned v = 1; v < newCount; ++v) startCurveWithGap(section, v, t);
}

void cSnmpRedaruCrate::openCrateCurveSection(cZelCurveData& plugin, unsigned samples, double t) {
  crateCurveSection = plugin.lockAndFindOrPushSection(getSysDescr());
  if (crateCurveSection == nullptr) return;
  {
    cOxScopedLock lock(crateCurveSection->mutex());
    crateCurveSection->setSeparateXValuesLocked(true);
  }
  zel::cCurveDefinition& power = crateCurveDefinitions[0];
  power = zel::cCurveDefinition();
  power.mPropertyType = pt(kCratePowerCurveKind);
  power.mSection = crateCurveSection;
  power.mVariableIndex = static_cast<int32_t>(
      crateCurveSection->lockAndFindOrPushTimeVariable("Pterm", samples, ox_wp_watt));
  {
    cOxScopedLock lock(crateCurveSection->mutex());
    crateCurveSection->resizeDataBuffersLocked(samples);
  }
  startCurveWithGap(*crateCurveSection, static_cast<unsigned>(power.mVariableIndex), t);
}

}  // namespace ox3
