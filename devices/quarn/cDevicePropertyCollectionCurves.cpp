// Live curves of a module and its channels.
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "devices/zel/cCurveDefinition.h"
#include "base/cOxMutex.h"
#include "base/dateAndTime.h"
#include "devices/quarn/cDevicePropertyCollection.h"
#include "devices/livedata/cOxWpDataPlugin.h"
#include "devices/livedata/cZelCurveData.h"

namespace ox3 {

using namespace deviceProperty;

namespace {

constexpr double gap = std::numeric_limits<double>::quiet_NaN();

double nowInSeconds() { return static_cast<double>(get_time_stamp_ms_precision()) * 0.001; }

struct cSupervisionCurve {
  property_type indexType;
  property_type valueType;
  ox_wp_unit_type unit;
  int entryType;  // the tree entry that shows the curve
};

constexpr cSupervisionCurve supervisionCurves[] = {
    {type_curve_index_0, type_module_temperature_518, ox_wp_degree_centigrade, 59},
    {type_curve_index_1, type_module_supply_voltage_5v_520, ox_wp_volt, 60},
    {type_curve_index_2, type_module_supply_voltage_24v_521, ox_wp_volt, 61},
    {type_curve_index_3, type_module_supply_voltage_minus_24v, ox_wp_volt, 62},
};
constexpr int monitoringEntry = 63;  // "Module Monitoring": all four curves

// Variable index of a new (or same-named) curve that starts with two gap
// samples, 2 s and 1 s before t0 + 1. A same-named curve keeps its samples
// and the gap never goes back before the last of them.
unsigned makeCurve(cOxWpDataSection& section, const std::string& name, ox_wp_unit_type unit,
                   cZelCurveData& curves, double t0) {
  const unsigned index =
      section.lockAndFindOrPushTimeVariable(name, curves.getCurveBufferSize(), unit);
  double last = t0 - 1.0;
  {
    cOxScopedLock lock(section.mutex());
    double x = 0;
    double y = 0;
    if (section.variables().at(index).getLastValueLocked(x, y) && x > last) last = x;
  }
  section.lockAndPushData(index, last, gap);
  section.lockAndPushData(index, std::max(t0, last), gap);
  return index;
}

// Picks a section name no open section carries yet and creates that
// section, all under the store's mutex so two devices adding modules of
// the same model at once cannot end up sharing one section. A second
// module of a model gets its serial number (when it has one) appended,
// then a counter.
cOxWpDataSection* claimFreshSection(cZelCurveData& curves, const std::string& name,
                                    const std::string& serial) {
  cOxScopedLock lock(curves.mutex());
  if (curves.files().empty()) curves.pushFileLocked(curves.fakeFileNameLocked());
  cOxWpDataFile& file = curves.files().front();
  std::string base = name;
  std::string candidate = name;
  if (file.findOpenSectionLocked(candidate) != nullptr && !serial.empty()) {
    base = name + " " + serial;
    candidate = base;
  }
  for (unsigned n = 2; file.findOpenSectionLocked(candidate) != nullptr; ++n) {
    candidate = base + " (" + std::to_string(n) + ")";
  }
  cOxWpDataSection& section = file.pushSectionLocked(candidate);
  section.setSeparateXValuesLocked(true);
  return &section;
}

}  // namespace

std::string cDevicePropertyCollection::getCurveName(property_type type, unsigned first,
                                                    unsigned last) {
  std::string range = std::to_string(first);
  if (first < last) range += "-" + std::to_string(last);
  switch (static_cast<int>(type)) {
    case type_curve_index_0: return "Temp";
    case type_curve_index_1: return "5V Supply";
    case type_curve_index_2: return "24V Supply";
    case type_curve_index_3: return "-24V Supply";
    case type_curve_index_4: return "Vmeas[" + range + "]";
    case type_curve_index_5: return "Vterm[" + range + "]";
    case type_curve_index_6: return "Vmeas[" + range + "]";
    case type_curve_index_7: return "Imeas[" + range + "]";
    case type_curve_index_8: return "Temp[" + range + "]";
    case type_curve_index_9: return "Pterm[" + range + "]";
    case type_curve_index_10: return "Pterm";
    case type_curve_index_11: return "Paux";
    default: return "curve";
  }
}

std::string cDevicePropertyCollection::getCurveSectionName(unsigned module) const {
  std::string name = getModuleName(module);
  std::string description;
  if (getPropertyValueAsString(type_description_529, description)) name = description;
  if (name.empty()) getSerialNumberText(name);
  return name;
}

bool cDevicePropertyCollection::createModuleCurves(unsigned module, cZelCurveData& curves,
                                                   cOxWpDataSection* earlier) {
  const double t0 = nowInSeconds() - 1.0;
  const std::string name = getCurveSectionName(module);
  if (name.empty() || channels.empty()) return false;
  if (curveSection == nullptr && earlier != nullptr) curveSection = earlier;
  if (curveSection == nullptr) {
    std::string serial;
    getSerialNumberText(serial);
    curveSection = claimFreshSection(curves, name, serial);
  }
  createSupervisionCurves(curves, t0);
  for (unsigned i = 0; i < channels.size(); ++i) {
    channels[i].createChannelCurves(curveSection, i, curves, t0);
  }
  return true;
}

void cDevicePropertyCollection::createSupervisionCurves(cZelCurveData& curves, double t0) {
  if (curveSection == nullptr) return;
  for (const cSupervisionCurve& row : supervisionCurves) {
    int existing = 0;
    if (getPropertyValueAsInteger(row.indexType, existing)) continue;
    if (properties.count(row.valueType) == 0) continue;
    const unsigned index =
        makeCurve(*curveSection, getCurveName(row.indexType, 0, 0), row.unit, curves, t0);
    insertProperty<unsigned long long>(row.indexType, index);
  }
}

bool cDevicePropertyCollection::createChannelCurves(cOxWpDataSection* section, unsigned channel,
                                                    cZelCurveData& curves, double t0) {
  int existing = 0;
  if (section == nullptr || getPropertyValueAsInteger(type_curve_index_4, existing)) return false;
  curveSection = section;
  const unsigned voltage =
      makeCurve(*section, getCurveName(type_curve_index_4, channel, 0), ox_wp_volt, curves, t0);
  const unsigned current =
      makeCurve(*section, getCurveName(type_curve_index_7, channel, 0), ox_wp_ampere, curves, t0);
  cDeviceProperty voltageIndex(type_curve_index_4, static_cast<int>(voltage));
  insertProperty(voltageIndex);
  cDeviceProperty currentIndex(type_curve_index_7, static_cast<int>(current));
  insertProperty(currentIndex);
  return true;
}

bool cDevicePropertyCollection::setChannelMeasuredVoltage(double value) {
  pushCurveSample(type_curve_index_4, value);
  return createPropertyDoubleValue(type_vmeas, value);
}

bool cDevicePropertyCollection::setChannelMeasuredCurrent(double value) {
  if (std::fabs(value) < 1e-15) value = 0.0;
  pushCurveSample(type_curve_index_7, value);
  return createPropertyDoubleValue(type_imeas, value);
}

bool cDevicePropertyCollection::setModuleTemperature(double value) {
  pushCurveSample(type_curve_index_0, value);
  return createPropertyDoubleValue(type_module_temperature_518, value);
}

bool cDevicePropertyCollection::setModuleSupply24V(double value) {
  pushCurveSample(type_curve_index_2, value);
  return createPropertyDoubleValue(type_module_supply_voltage_24v_521, value);
}

bool cDevicePropertyCollection::setModuleSupply5V(double value) {
  pushCurveSample(type_curve_index_1, value);
  return createPropertyDoubleValue(type_module_supply_voltage_5v_520, value);
}

void cDevicePropertyCollection::setAllSubMeasuredVoltage(std::vector<cOxString>& texts,
                                                         bool& changed) {
  for (size_t i = 0; i < texts.size(); ++i) {
    removeUnitFromString(texts[i], type_vmeas);
    double value = 0.0;
    if (!texts[i].toDouble(value) || i >= channels.size()) continue;
    if (channels[i].setChannelMeasuredVoltage(value)) changed = true;
  }
}

void cDevicePropertyCollection::curvesAreInterrupted() { curvesAreInterruptedImpl(nowInSeconds(), gap); }

void cDevicePropertyCollection::curvesAreInterruptedImpl(double x, double y) {
  if (curveSection == nullptr) return;
  static constexpr property_type covered[] = {type_curve_index_4, type_curve_index_6,
                                              type_curve_index_5, type_curve_index_7,
                                              type_curve_index_0};
  for (property_type type : covered) {
    int index = 0;
    if (getPropertyValueAsInteger(type, index)) {
      curveSection->lockAndPushDataAndReduce(static_cast<unsigned>(index), x, y);
    }
  }
  for (cDevicePropertyCollection& channel : channels) channel.curvesAreInterruptedImpl(x, y);
}

void cDevicePropertyCollection::appendCurve(std::vector<zel::cCurveDefinition>& curves,
                                            property_type indexType,
                                            property_type valueType) const {
  int index = 0;
  if (curveSection == nullptr || !getPropertyValueAsInteger(indexType, index)) return;
  zel::cCurveDefinition curve;
  curve.mSectionId = 0;
  curve.mPropertyType = valueType;
  curve.mSection = curveSection;
  curve.mVariableIndex = index;
  curves.push_back(curve);
}

void cDevicePropertyCollection::getAssociatedCurvesChannel(
    const cDeviceProperty& node, std::vector<zel::cCurveDefinition>& curves) const {
  if (curveSection == nullptr) return;
  switch (static_cast<int>(node.type)) {
    case type_module_temperature_live: return;
    case type_voltage_curves:
    case type_output_voltage_live: appendCurve(curves, type_curve_index_4, type_vmeas); return;
    case type_current_curves:
    case type_output_current_live: appendCurve(curves, type_curve_index_7, type_imeas); return;
    default:
      appendCurve(curves, type_curve_index_4, type_vmeas);
      appendCurve(curves, type_curve_index_7, type_imeas);
      return;
  }
}

void cDevicePropertyCollection::getAssociatedCurvesModule(
    const cDeviceProperty& node, std::vector<zel::cCurveDefinition>& curves) const {
  if (node.channelIndex < channels.size()) {
    channels[node.channelIndex].getAssociatedCurvesChannel(node, curves);
    return;
  }
  const int type = node.type;
  if (type < supervisionCurves[0].entryType || type > monitoringEntry) {
    for (const cDevicePropertyCollection& channel : channels) {
      channel.getAssociatedCurvesChannel(node, curves);
    }
    return;
  }
  for (const cSupervisionCurve& row : supervisionCurves) {
    if (type == monitoringEntry || type == row.entryType) {
      appendCurve(curves, row.indexType, row.valueType);
    }
  }
}

}  // namespace ox3
