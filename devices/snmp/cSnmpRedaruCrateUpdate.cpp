// The update list of a crate and the values it answers from its tree.
#include <cmath>
#include <initializer_list>

#include "base/cOxMutex.h"
#include "devices/snmp/cSnmpRedaruCrate.h"
#include "devices/snmp/snmpTypeNumbers.h"

namespace ox3 {

using namespace deviceProperty;

using snmp::dt;
using snmp::pt;

namespace {

bool isOneOf(int value, std::initializer_list<int> values) {
  for (int v : values)
    if (v == value) return true;
  return false;
}

bool isFullPass(uint32_t mode) { return mode == 1 || mode == 5 || mode == 7; }

// Values, and the data type when the asker gave none, of an entry read back.
void takeValues(cDeviceProperty& property, const cDeviceProperty& entry) {
  property.integerValue = entry.integerValue;
  property.realValue = entry.realValue;
  property.text = entry.text;
  if (property.dataType == deviceProperty::data_undefined) property.dataType = entry.dataType;
}

}  // namespace

// --- the update list ---

bool cSnmpRedaruCrate::checkUpdateStatusIsInNormalMode() const {
  const uint32_t mode = updateMode;
  return mode == 2 || mode == 3;
}

void cSnmpRedaruCrate::deviceVirtualGetUpdateInformationFailed(unsigned index,
                                                               const std::string&) {
  if (!flagIsCC24 && flagCheckForCC24 && (index == 1 || index == 5 || index == 7))
    flagIsCC24 = true;
}

void cSnmpRedaruCrate::deviceVirtualGetUpdateComplete(bool) {}

bool cSnmpRedaruCrate::deviceVirtualGetUpdateInformation(bool, unsigned& index, unsigned& count,
                                                         std::string& oid) {
  cOxScopedLock lock(mMutex);
  count = 0;
  oid.clear();
  const uint32_t mode = updateMode;
  if (mode == 0 || mode == 4 || mode == 6) {
    index = 0;
    updateMode = mode + 1;
  }
  if (index > 40) {
    if (isFullPass(updateMode)) {
      ++mStructureUpdateIndex;
      ++mValueUpdateIndex;
      completeSnmpTree();
      computeStructureFromTree();
      computeCrateStatus();
      computeVlimIlimForAllChannels();
      updateMode = flagMainSwitchOn ? 2 : 3;
    }
    index = 0;
    return false;
  }
  const bool muhse = flagIsMuhse;
  const bool cc24 = flagIsCC24;
  const unsigned nOut = numberOfOutputs;
  const unsigned nMod = numberOfModules;
  const char* suffix = nullptr;
  unsigned rows = 0;
  auto outputColumn = [&](const char* column, bool condition = true) {
    if (nOut != 0 && condition) {
      suffix = column;
      rows = nOut;
    }
  };
  switch (index) {
    case 0: suffix = ".1.1"; rows = 3; break;
    case 1: if (!cc24) suffix = ".1.3.1.0"; break;
    case 2: suffix = ".1.6.2.0"; break;
    case 3: suffix = ".1.3.4.1.9"; rows = 3; break;
    case 4: if (!muhse) suffix = ".1.7.6.0"; break;
    case 5: if (!muhse && !cc24) suffix = ".1.3.5.0"; break;
    case 6:
      if (!muhse && flagMainSwitchOn) {
        suffix = ".1.3.6.1";
        rows = 16 * nMod;
        if (rows == 0 && (cc24 || flagCheckForCC24)) rows = 16;
      }
      break;
    case 7: outputColumn(".1.3.2.1.1", !cc24); break;
    case 8: outputColumn(".1.3.2.1.3", !cc24); break;
    case 9:
      if (nOut != 0 || cc24) {
        suffix = ".1.3.2.1.4";
        rows = nOut + (cc24 ? 32 : 0);
      }
      break;
    case 10: outputColumn(".1.3.2.1.6"); break;
    case 11: outputColumn(".1.3.2.1.5"); break;
    case 12: outputColumn(".1.3.2.1.7"); break;
    case 13: outputColumn(".1.3.2.1.8"); break;
    case 14: outputColumn(".1.3.2.1.9"); break;
    case 15: outputColumn(".1.3.2.1.10"); break;
    case 16: outputColumn(".1.3.2.1.12"); break;
    case 17: outputColumn(".1.3.2.1.15"); break;
    case 18: outputColumn(".1.3.2.1.22"); break;
    case 19: outputColumn(".1.3.2.1.21"); break;
    case 20: outputColumn(".1.3.2.1.23"); break;
    case 21: outputColumn(".1.3.2.1.18"); break;
    case 22: outputColumn(".1.3.2.1.19"); break;
    case 23: outputColumn(".1.3.2.1.27", !muhse); break;
    case 24: outputColumn(".1.3.2.1.16"); break;
    case 25: outputColumn(".1.3.2.1.17"); break;
    case 26: outputColumn(".1.3.2.1.24"); break;
    case 27: outputColumn(".1.3.2.1.20", muhse); break;
    case 28: outputColumn(".1.3.2.1.38", muhse); break;
    case 29: outputColumn(".1.3.2.1.39", muhse); break;
    case 30: case 31: case 32: case 33: {
      static const char* const columns[] = {".1.3.6.1.4", ".1.3.6.1.5", ".1.3.6.1.6",
                                            ".1.3.6.1.7"};
      if (nMod != 0) {
        suffix = columns[index - 30];
        rows = nMod;
      }
      break;
    }
    case 34: outputColumn(".1.3.2.1.13"); break;
    case 35: outputColumn(".1.3.2.1.14"); break;
    case 36: suffix = ".1.6.3.0"; break;
    case 37: outputColumn(".1.3.2.1.37", !muhse); break;
    case 38:
      oid = ".1.3.6.1.2.1.1.3.0";
      return true;
    case 39: if (!muhse) { suffix = ".1.6.5.1.3"; rows = 8; } break;
    case 40: if (!muhse) { suffix = ".1.6.5.1.4"; rows = 8; } break;
    default: break;
  }
  if (suffix != nullptr) {
    oid = redaruBaseOidText + suffix;
    count = rows;
  }
  return true;
}

// --- values for the pages ---

bool cSnmpRedaruCrate::deviceVirtualUpdateData(cDeviceProperty& property) {
  cOxScopedLock lock(mMutex);
  const bool result = updateDataImpl(property);
  property.defineUnit();
  const cOutput* output = findChannelFromChannelIndex(property.channelIndex);
  if (output != nullptr && !output->flagIsQuarn) property.defineUnitLV();
  return result;
}

bool cSnmpRedaruCrate::deviceVirtualUpdateData(std::vector<cDeviceProperty>& properties) {
  cOxScopedLock lock(mMutex);
  bool all = true;
  for (cDeviceProperty& property : properties) {
    if (!updateDataImpl(property)) all = false;
    property.defineUnit();
  }
  return all;
}

namespace {

namespace dp = deviceProperty;

// Values computed from the output record rather than read from the tree.
bool isComputedOutputValue(int type) {
  return isOneOf(type, {dp::type_pload, dp::type_pterm, dp::type_hardware_voltage_limit_583,
                        dp::type_hardware_current_limit_584, dp::type_nominal_voltage, dp::type_nominal_current,
                        dp::type_channel_status_emergency_off});
}

// Module-wide values merged from the module's outputs (or every output).
bool isMergedOverOutputs(int type) {
  return isOneOf(type, {dp::type_module_is_high_voltage, snmp::kTypeModuleSlotNumber, dp::type_iset,
                        dp::type_voltage_rise_rate, dp::type_voltage_fall_rate, dp::type_minimum_sense_voltage,
                        dp::type_maximum_sense_voltage, dp::type_maximum_terminal_voltage, dp::type_maximum_current,
                        dp::type_maximum_temperature, dp::type_maximum_load_power, dp::type_delayed_trip_time}) ||
         (type >= dp::type_supervision_action_for_sense_voltage_below_minimum &&
          type <= dp::type_supervision_action_internal_communication_timeout);
}

}  // namespace

bool cSnmpRedaruCrate::updateDataImpl(cDeviceProperty& property) {
  property.updateBeforeShow = false;
  bool result = false;
  if (updateDataHandledByType(property, result)) return result;
  if (!property.oid.empty()) return updateDataByExactRead(property);
  if (snmp::isChannelRow(property.channelIndex)) return updateChannelData(property);
  return updateModuleOrCrateData(property);
}

bool cSnmpRedaruCrate::updateDataHandledByType(cDeviceProperty& property, bool& result) {
  const unsigned s = property.slotIndex;
  switch (static_cast<int>(property.type)) {
    case dp::type_crate:
      property.name = crateLabel();
      property.status = shownStatus();
      result = true;
      return true;
    case dp::type_modules:
    case dp::type_channels:
    case dp::type_values:
    case dp::type_control_flags:
    case dp::type_status_flags:
    case snmp::kTypeChannelStatusGroup:
    case dp::type_event_status_flags:
    case dp::type_event_mask_38: case dp::type_groups: case dp::type_group:
      result = false;
      return true;
    case dp::type_module: case snmp::kTypeModuleName:
      result = updateModuleName(property);
      return true;
    case dp::type_channel: case snmp::kTypeOutputName:
      result = updateModuleOutputName(property);
      return true;
    case dp::type_status_453:
      result = updateStatusStringAndType(property);
      return true;
    case snmp::kTypeCrateMainSwitch: {
      cDeviceProperty entry;
      result = snmpTree.find(dp::type_main_switch, entry);
      if (result) {
        takeValues(property, entry);
        property.oid = entry.oid;
      }
      return true;
    }
    case snmp::kTypeModulePositionOfOutput:
      property.integerValue = findModuleIndexForOutput(property.channelIndex);
      result = true;
      return true;
    case snmp::kTypeInterfaceKind:
      result = hasModule(s);
      if (result)
        property.integerValue =
            modules[s].flagIsQuarn ? snmp::kInterfaceKindOfQuarnModule : snmp::kInterfaceKindOfModule;
      return true;
    case dp::type_system_up_time:
      result = updateSystemValue(property);
      return true;
    case dp::type_serial_number:
      result = hasModule(s) && !modules[s].serialNumber.empty();
      if (result) property.text = modules[s].serialNumber;
      return true;
    case snmp::kTypeModuleIdentification:
      result = updateModuleIdentification(property);
      return true;
    default:
      return false;
  }
}

bool cSnmpRedaruCrate::updateSystemValue(cDeviceProperty& property) const {
  if (property.oid.empty()) return false;
  const cSnmpTree* node = &systemTree;
  for (uint32_t key : property.oid) {
    auto it = node->children.find(key);
    if (it == node->children.end()) return false;
    node = &it->second;
  }
  if (!node->children.empty()) return false;
  takeValues(property, node->property);
  return true;
}

bool cSnmpRedaruCrate::updateModuleIdentification(cDeviceProperty& property) const {
  const unsigned s = property.slotIndex;
  if (!hasModule(s)) return false;
  property.text = crateSerialNumber;
  const int slot = modules[s].slotNumber;
  if (slot >= 1 && slot <= snmp::kLastIdentifiedSlotNumber) property.text += " - slot " + std::to_string(slot - 1);
  return true;
}

bool cSnmpRedaruCrate::updateDataByExactRead(cDeviceProperty& property) const {
  cDeviceProperty entry;
  if (!readExact(property.oid, entry)) return false;
  takeValues(property, entry);
  return true;
}

bool cSnmpRedaruCrate::updateChannelData(cDeviceProperty& property) const {
  if (const cOutput* output = findChannelFromChannelIndex(property.channelIndex);
      output != nullptr && isComputedOutputValue(static_cast<int>(property.type)))
    return updateComputedOutputValue(*output, property);
  return updateChannelDataFromTree(property);
}

bool cSnmpRedaruCrate::updateComputedOutputValue(const cOutput& output, cDeviceProperty& property) const {
  const int t = static_cast<int>(property.type);
  cDeviceProperty value(property.type);
  double real = 0.0;
  switch (t) {
    case dp::type_pload: real = output.sensePower; break;
    case dp::type_pterm: real = output.terminalPower; break;
    case dp::type_hardware_voltage_limit_583: real = output.voltageLimit; break;
    case dp::type_hardware_current_limit_584: real = output.currentLimit; break;
    case dp::type_nominal_voltage: real = output.nominalVoltage; break;
    case dp::type_nominal_current: real = output.nominalCurrent; break;
    default: break;
  }
  if (t == dp::type_channel_status_emergency_off) {
    value.dataType = deviceProperty::data_uint64;
    value.integerValue = output.flagSoftwareEmergencyOff ? 1 : 0;
  } else {
    if (!std::isfinite(real)) {
      property.clear();
      return false;
    }
    value.dataType = deviceProperty::data_double;
    value.realValue = real;
  }
  value.crateIndex = property.crateIndex;
  value.slotIndex = property.slotIndex;
  value.channelIndex = property.channelIndex;
  value.writable = false;
  value.defineUnit();
  if (t == dp::type_nominal_current) {
    if (output.flagIsQuarn) value.defineUnitHV();
    else value.defineUnitLV();
  }
  property = value;
  return true;
}

bool cSnmpRedaruCrate::updateChannelDataFromTree(cDeviceProperty& property) const {
  const int t = static_cast<int>(property.type);
  const unsigned s = property.slotIndex;
  const unsigned x = property.channelIndex;
  // The module at the row's slot, or the one that lists the output.
  int position = hasModule(s) ? static_cast<int>(s) : findModuleIndexForOutput(x);
  const bool quarn = position >= 0 && modules[static_cast<size_t>(position)].flagIsQuarn;
  int column = t;
  switch (t) {
    case dp::type_vmeas: column = quarn ? dp::type_vterm : dp::type_vmeas; break;
    case dp::type_vterm: case dp::type_voltage_rise_rate: case dp::type_voltage_fall_rate:
      if (quarn) return false;
      break;
    case dp::type_vbound:
      column = quarn ? dp::type_maximum_terminal_voltage : dp::type_vbound; break;
    case dp::type_ibound: column = quarn ? dp::type_maximum_current : dp::type_ibound; break;
    case dp::type_on_off: column = dp::type_status; break;
    default: break;
  }
  cDeviceProperty entry;
  if (!exactLookUp(pt(column), x, entry)) return false;
  takeValues(property, entry);
  property.oid = entry.oid;
  if (t == dp::type_on_off) {
    property.index = hexStringBitConversion(0);
    property.dataType = snmp::flagForm(entry.dataType);
    property.writable = true;
  }
  if (t == dp::type_maximum_current) {
    const cOutput* output = findChannelFromChannelIndex(x);
    if (output != nullptr && !output->flagIsQuarn) property.defineUnitLV();
  }
  return true;
}

bool cSnmpRedaruCrate::updateModuleOrCrateData(cDeviceProperty& property) {
  const int t = static_cast<int>(property.type);
  const unsigned s = property.slotIndex;
  if (t >= dp::type_module_status_event_on && t <= dp::type_module_status_event_ramping_down) {
    if (!hasModule(s)) return false;
    property.integerValue = modules[s].statusSummary;
    return true;
  }
  if (t == dp::type_module_status_event_emergency_off) {
    if (!hasModule(s)) return false;
    property.integerValue = modules[s].flagSoftwareEmergencyOff ? 1 : 0;
    return true;
  }
  if (isMergedOverOutputs(t)) {
    if (s < numberOfModules) return updateDataForAllModuleChannelsImpl(s, property);
    return updateDataForAllChannelsImpl(property);
  }
  return false;
}

namespace {

// Merges the column values of the given outputs into property.
template <typename Indices>
bool mergeChannels(const cSnmpTree& tree, const Indices& indices, cDeviceProperty& property) {
  const int dataType = static_cast<int>(property.dataType);
  if (dataType >= 1 && dataType <= 3) {
    std::vector<double> values;
    for (unsigned x : indices) {
      cDeviceProperty entry;
      if (tree.findVectorImpl(property.type, x, 0, entry)) values.push_back(entry.realValue);
    }
    if (values.empty()) return false;
    property.defineDoubleInterval(values);
    return true;
  }
  if (dataType == 7 || dataType == 8) {
    std::vector<long long> values;
    for (unsigned x : indices) {
      cDeviceProperty entry;
      if (tree.findVectorImpl(property.type, x, 0, entry)) values.push_back(entry.integerValue);
    }
    if (values.empty()) return false;
    property.defineIntInterval(values);
    return true;
  }
  if ((dataType == 24 || dataType == 25) && property.getBaseType() == type_supervision_behavior) {
    bool any = false, same = true;
    int common = 0;
    for (unsigned x : indices) {
      cDeviceProperty entry;
      if (!tree.findVectorImpl(type_supervision_behavior, x, 0, entry)) continue;
      entry.dataType = dt(24);
      entry.index = property.index;
      int field = 0;
      if (!entry.getValueAsInteger(field)) {
        same = false;
        break;
      }
      if (any && field != common) same = false;
      common = field;
      any = true;
    }
    if (any && same) {
      property.dataType = dt(24);
      property.setIntegerValue(common);
      return true;
    }
    property.dataType = dt(25);
    return false;
  }
  return false;
}

}  // namespace

bool cSnmpRedaruCrate::updateDataForAllModuleChannelsImpl(unsigned modulePosition,
                                                          cDeviceProperty& property) {
  if (!hasModule(modulePosition)) return false;
  const cModule& module = modules[modulePosition];
  const int t = static_cast<int>(property.type);
  if (t == type_module_is_high_voltage || t == type_module_slot_number) {
    property.dataType = deviceProperty::data_uint32;
    property.integerValue = t == type_module_is_high_voltage ? (module.flagIsQuarn ? 1 : 0) : module.slotNumber;
    return true;
  }
  if (module.flagIsQuarn && (t == type_voltage_rise_rate || t == type_voltage_fall_rate)) return false;
  return mergeChannels(snmpTree, module.outputIndices, property);
}

bool cSnmpRedaruCrate::updateDataForAllChannelsImpl(cDeviceProperty& property) {
  std::vector<unsigned> indices;
  indices.reserve(outputs.size());
  for (const cOutput& output : outputs) indices.push_back(static_cast<unsigned>(output.outputIndex));
  return mergeChannels(snmpTree, indices, property);
}

}  // namespace ox3
