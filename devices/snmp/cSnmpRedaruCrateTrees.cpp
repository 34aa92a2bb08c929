// Data trees of a crate: crate, modules, channels and monitoring rows.
#include "base/cOxMutex.h"
#include "devices/quarn/cDevicePropertyCollection.h"
#include "devices/quarn/cQuarnCommon.h"
#include "devices/snmp/cSnmpRedaruCrate.h"
#include "devices/snmp/snmpTypeNumbers.h"

namespace ox3 {

using namespace deviceProperty;

using snmp::pt;

namespace {

constexpr uint32_t kExpandable = 1;

cDeviceProperty rowOf(int32_t type, const cDeviceProperty& parent) {
  cDeviceProperty row(pt(type));
  row.crateIndex = parent.crateIndex;
  row.slotIndex = parent.slotIndex;
  row.channelIndex = parent.channelIndex;
  return row;
}

// A row of the crate level that opens on demand.
cDeviceProperty expandableCrateRow(int32_t type, const cDeviceProperty& parent) {
  cDeviceProperty row(pt(type));
  row.auxIndex1 = kExpandable;
  row.crateIndex = parent.crateIndex;
  return row;
}

}  // namespace

bool cSnmpRedaruCrate::deviceVirtualGenerateDataTree(const cDeviceProperty& parent,
                                                     std::vector<cDeviceProperty>& rows,
                                                     const cDataTreeOptions& options) {
  cOxScopedLock lock(mMutex);
  rows.clear();
  switch (static_cast<int>(parent.type)) {
    case type_crate: return generateCrateTree(parent, rows, options);
    case type_control: return generateCrateControl(parent, rows, options);
    case type_crate_status_group: return generateCrateStatus(parent, rows, options);
    case type_modules: return generateAllSlotsTree(parent, rows, options);
    case type_module:
      if (options.showModuleChannels) generateSlotChannelTree(parent, rows, options);
      return true;
    case type_channels_of_module: return generateSlotChannelTree(parent, rows, options);
    case type_channels: return generateAllChannelsTree(parent, rows, options);
    case type_channel: return generateChannelTree(parent, rows, options);
    case type_values: return generateChannelValues(parent, rows, options);
    case type_control_flags: return generateChannelControl(parent, rows, options);
    case type_channel_status_group: return generateChannelStatus(parent, rows, options);
    case type_event_status_flags:
    case type_module_control_group:
    case type_module_event_mask_group:
      return true;
    case type_module_status_group: return generateSlotStatus(parent, rows, options);
    case type_module_status_and_events_group:
      return generateModuleStatusPlusEvents(parent, rows, options);
    case type_module_event_status_group: return generateSlotEventStatus(parent, rows, options);
    case type_crate_configuration: return generateCrateProperties(parent, rows, options);
    case type_module_configuration: return generateModuleProperties(parent, rows, options);
    case type_channel_configuration: return generateChannelProperties(parent, rows, options);
    case type_module_monitoring: return generateModuleMonitoringTree(parent, rows, options);
    case type_crate_monitoring: return generateCrateMonitoringTree(parent, rows, options);
    default: return false;
  }
}

// Options by position: 0 channels below a heading, 2 modules below a
// heading, 3 show channels, 5 show modules, 7 and 9 expandable channels
// and modules, 10 crate information, 11 channel values, 12 flag groups,
// 13 module channels, 14 reserved bits, 19 monitoring.
bool cSnmpRedaruCrate::generateCrateTree(const cDeviceProperty& parent,
                                         std::vector<cDeviceProperty>& rows,
                                         const cDataTreeOptions& options) const {
  if (options.crateInformation) addCrateInformation(rows);
  if (options.showModules) {
    if (options.groupModules) {
      rows.push_back(expandableCrateRow(type_modules, parent));
    } else {
      generateAllSlotsTree(parent, rows, options);
    }
  } else if (options.groupChannels) {
    if (options.showChannels) {
      rows.push_back(expandableCrateRow(type_channels, parent));
    } else {
      generateAllChannelsTree(parent, rows, options);
    }
  }
  if (options.showCurves &&
      (crateCurveDefinitions[0].checkIsValid() || crateCurveDefinitions[1].checkIsValid())) {
    cDeviceProperty monitoring = expandableCrateRow(type_crate_monitoring, parent);
    monitoring.name = "Crate Monitoring";
    rows.push_back(std::move(monitoring));
  }
  return true;
}

bool cSnmpRedaruCrate::generateAllSlotsTree(const cDeviceProperty& parent,
                                            std::vector<cDeviceProperty>& rows,
                                            const cDataTreeOptions& options) const {
  if (!options.showModules) return false;
  if (modules.empty()) {
    cDeviceProperty none("No active modules", "No active modules");
    none.status = deviceProperty::status_error;
    rows.push_back(std::move(none));
    return true;
  }
  for (size_t i = 0; i < modules.size(); ++i) {
    cDeviceProperty row(type_module);
    row.name = modules[i].getModuleName();
    if (row.name.empty()) row.name = "Slot " + std::to_string(modules[i].slotNumber);
    if (options.expandModules) row.auxIndex1 = kExpandable;
    row.crateIndex = parent.crateIndex;
    row.slotIndex = static_cast<uint32_t>(i);
    row.channelIndex = cDeviceProperty::noIndex;
    row.status = snmp::st(computeModuleStatus(static_cast<unsigned>(i)));
    rows.push_back(std::move(row));
  }
  return true;
}

bool cSnmpRedaruCrate::generateSlotTree(const cDeviceProperty& parent,
                                        std::vector<cDeviceProperty>& rows,
                                        const cDataTreeOptions& options) const {
  if (options.showModuleChannels) generateSlotChannelTree(parent, rows, options);
  return true;
}

bool cSnmpRedaruCrate::generateSlotChannelTree(const cDeviceProperty& parent,
                                               std::vector<cDeviceProperty>& rows,
                                               const cDataTreeOptions& options) const {
  const unsigned s = parent.slotIndex;
  if (!hasModule(s)) return true;
  const cModule& module = modules[s];
  if (options.showCurves) {
    addCurveToSlot(parent, rows, options, module, type_curve_index_4, type_voltage_curves);
    addCurveToSlot(parent, rows, options, module, type_curve_index_5, type_output_voltage_curves);
    addCurveToSlot(parent, rows, options, module, type_curve_index_6, type_sense_voltage_curves);
    addCurveToSlot(parent, rows, options, module, type_curve_index_7, type_current_curves);
  }
  for (size_t k = 0; k < module.outputIndices.size(); ++k) {
    const uint32_t x = module.outputIndices[k];
    cDeviceProperty row(type_channel);
    row.name = "Channel " + std::to_string(k);
    if (options.expandChannels) row.auxIndex1 = kExpandable;
    row.crateIndex = parent.crateIndex;
    row.slotIndex = s;
    row.channelIndex = x;
    row.status = deviceProperty::status_undefined;
    cDeviceProperty status;
    if (lookUp(type_status, x, status)) {
      std::string text;
      status.channelIndex = x;
      row.status = snmp::st(convertToChannelStatus(status, text));
    }
    rows.push_back(std::move(row));
    if (options.showCurves) {
      const unsigned channel = static_cast<unsigned>(k);
      addCurveToChannel(parent, rows, options, x, type_curve_index_4, type_output_voltage_live, channel);
      addCurveToChannel(parent, rows, options, x, type_curve_index_5, type_output_terminal_voltage_live, channel);
      addCurveToChannel(parent, rows, options, x, type_curve_index_6, type_output_sense_voltage_live, channel);
      addCurveToChannel(parent, rows, options, x, type_curve_index_7, type_output_current_live, channel);
    }
  }
  if (options.showCurves) {
    int variable = 0;
    bool monitored = module.getPropertyValueAsInteger(type_curve_index_0, variable) ||
                     module.getPropertyValueAsInteger(type_curve_index_2, variable) ||
                     module.getPropertyValueAsInteger(type_curve_index_1, variable);
    for (uint32_t x : module.outputIndices) {
      const cOutput* output = findChannelFromChannelIndex(x);
      if (output != nullptr && output->getPropertyValueAsInteger(type_curve_index_8, variable))
        monitored = true;
    }
    if (monitored) {
      cDeviceProperty row = rowOf(type_module_monitoring, parent);
      row.name = "Module Monitoring";
      row.auxIndex1 = kExpandable;
      rows.push_back(std::move(row));
    }
  }
  return true;
}

bool cSnmpRedaruCrate::generateAllChannelsTree(const cDeviceProperty& parent,
                                               std::vector<cDeviceProperty>& rows,
                                               const cDataTreeOptions& options) const {
  if (!options.groupChannels) return false;
  for (const cOutput& output : outputs) {
    const unsigned x = static_cast<unsigned>(output.outputIndex);
    cDeviceProperty nameEntry;
    std::string name;
    const bool named = exactLookUp(type_name, x, nameEntry);
    if (named) name = nameEntry.getValueAsString(true);
    if (name.empty()) name = "U" + std::to_string(static_cast<int>(x) - 1);
    cDeviceProperty row(type_channel);
    row.name = options.showChannels ? name : "Channel " + name;
    if (options.expandChannels) row.auxIndex1 = kExpandable;
    row.crateIndex = parent.crateIndex;
    row.slotIndex = cDeviceProperty::noIndex;
    row.channelIndex = x;
    if (named) row.oid = nameEntry.oid;
    row.status = deviceProperty::status_undefined;
    cDeviceProperty status;
    if (lookUp(type_status, x, status)) {
      std::string text;
      status.channelIndex = x;
      row.status = snmp::st(convertToChannelStatus(status, text));
    }
    rows.push_back(std::move(row));
  }
  return true;
}

bool cSnmpRedaruCrate::generateChannelTree(const cDeviceProperty& parent,
                                           std::vector<cDeviceProperty>& rows,
                                           const cDataTreeOptions& options) const {
  auto add = [&](property_type type) {
    cDeviceProperty row = rowOf(type, parent);
    row.auxIndex1 = kExpandable;
    rows.push_back(std::move(row));
  };
  if (options.option12) add(type_values);
  if (options.option13) {
    for (property_type type : {type_control_flags, type_status_flags, type_event_status_flags, type_event_mask_38})
      add(type);
  }
  return true;
}

bool cSnmpRedaruCrate::generateCrateMonitoringTree(const cDeviceProperty& parent,
                                                   std::vector<cDeviceProperty>& rows,
                                                   const cDataTreeOptions& options) const {
  if (!options.showCurves) return false;
  const property_type types[2] = {type_output_power_live_77, type_output_power_live_78};
  const property_type codes[2] = {type_curve_index_10, type_curve_index_11};
  for (size_t i = 0; i < 2; ++i) {
    const zel::cCurveDefinition& curve = crateCurveDefinitions[i];
    if (!curve.checkIsValid()) continue;
    cDeviceProperty row(types[i]);
    row.name = cDevicePropertyCollection::getCurveName(codes[i], 0, 0);
    row.integerValue = curve.mVariableIndex;
    row.status = deviceProperty::status_blank;
    row.crateIndex = parent.crateIndex;
    rows.push_back(std::move(row));
  }
  return true;
}

bool cSnmpRedaruCrate::generateModuleMonitoringTree(const cDeviceProperty& parent,
                                                    std::vector<cDeviceProperty>& rows,
                                                    const cDataTreeOptions& options) const {
  const unsigned s = parent.slotIndex;
  if (!hasModule(s) || !options.showCurves) return false;
  const cModule& module = modules[s];
  auto curveRow = [&](property_type type, property_type code, unsigned k, int variable) {
    cDeviceProperty row = rowOf(type, parent);
    row.name = cDevicePropertyCollection::getCurveName(code, k, 0);
    row.integerValue = variable;
    row.status = deviceProperty::status_blank;
    return row;
  };
  int variable = 0;
  if (module.flagIsQuarn) {
    // Each module curve and the row that lists it, in their order.
    const std::pair<property_type, property_type> curves[4] = {
        {type_curve_index_0, type_module_temperature_live},
        {type_curve_index_1, type_module_supply_5v_live},
        {type_curve_index_2, type_module_supply_24v_live},
        {type_curve_index_3, type_module_supply_minus_24v_live}};
    for (const auto& [code, type] : curves)
      if (module.getPropertyValueAsInteger(code, variable)) rows.push_back(curveRow(type, code, 0, variable));
  }
  for (size_t k = 0; k < module.outputIndices.size(); ++k) {
    const uint32_t x = module.outputIndices[k];
    for (const cOutput& output : outputs) {
      if (output.outputIndex != static_cast<int>(x)) continue;
      auto outputRow = [&](property_type type, property_type code) {
        if (!output.getPropertyValueAsInteger(code, variable)) return;
        cDeviceProperty row = curveRow(type, code, static_cast<unsigned>(k), variable);
        row.slotIndex = s;
        row.channelIndex = x;
        rows.push_back(std::move(row));
      };
      if (!module.flagIsQuarn) outputRow(type_output_temperature_live, type_curve_index_8);
      outputRow(type_output_terminal_power_live, type_curve_index_9);
    }
  }
  return true;
}

bool cSnmpRedaruCrate::generateChannelEventStatus(const cDeviceProperty&,
                                                  std::vector<cDeviceProperty>&,
                                                  const cDataTreeOptions&) const {
  return true;
}

bool cSnmpRedaruCrate::generateSlotControl(const cDeviceProperty&, std::vector<cDeviceProperty>&,
                                           const cDataTreeOptions&) const {
  return true;
}

bool cSnmpRedaruCrate::generateSlotEventMask(const cDeviceProperty&,
                                             std::vector<cDeviceProperty>&,
                                             const cDataTreeOptions&) const {
  return true;
}

bool cSnmpRedaruCrate::generateChannelEventMask(const cDeviceProperty&,
                                                std::vector<cDeviceProperty>&,
                                                const cDataTreeOptions&) const {
  return true;
}

// --- small answers ---

bool cSnmpRedaruCrate::deviceVirtualDefineSpreadsheetRow(const cDeviceProperty& parent,
                                                         std::vector<cDeviceProperty>& rows) {
  const int t = static_cast<int>(parent.type);
  if (t == type_system || t == type_crate) {
    for (const cModule& module : modules) module.defineSpreadsheetRow(parent, rows);
    return true;
  }
  if (t == type_module) {
    if (!hasModule(parent.slotIndex)) return false;
    return modules[parent.slotIndex].defineSpreadsheetRow(parent, rows);
  }
  return false;
}

unsigned cSnmpRedaruCrate::deviceVirtualGetHardwareType(const cDeviceProperty& row) const {
  const int t = static_cast<int>(row.type);
  if (t == type_system || t == type_crate) {
    for (const cModule& module : modules)
      if (module.flagIsQuarn) return 2;
    return 1;
  }
  if (t == type_module || t == type_channel) {
    if (!hasModule(row.slotIndex)) return 0;
    return modules[row.slotIndex].flagIsQuarn ? 2 : 1;
  }
  return 0;
}

void cSnmpRedaruCrate::deviceVirtualGetEnumValues(const cDeviceProperty& property,
                                                  std::vector<std::string>& texts,
                                                  std::vector<bool>& enabled) {
  cQuarnCommon::getEnumValues(property, texts, enabled);
}

bool cSnmpRedaruCrate::updateModuleName(cDeviceProperty& row) const {
  const unsigned s = row.slotIndex;
  if (!hasModule(s)) {
    row.name = "Module " + std::to_string(s);
    row.status = deviceProperty::status_undefined;
    return false;
  }
  const cModule& module = modules[s];
  row.name = module.getModuleName();
  // Slot 0 (the MUHSE module) has no suffix.
  if (module.slotNumber >= 1 && module.slotNumber <= 99999)
    row.name += " - slot " + std::to_string(module.slotNumber - 1);
  row.status = snmp::st(computeModuleStatus(s));
  return !row.name.empty();
}

bool cSnmpRedaruCrate::updateModuleOutputName(cDeviceProperty& row) const {
  if (!hasModule(row.slotIndex)) return false;
  const int k = findOutputIndexInModule(row.channelIndex);
  row.name = "Channel " + std::to_string(k >= 0 ? static_cast<unsigned>(k) : row.channelIndex);
  row.status = deviceProperty::status_undefined;
  cDeviceProperty status;
  if (lookUp(type_status, row.channelIndex, status)) {
    std::string text;
    status.channelIndex = row.channelIndex;
    row.status = snmp::st(convertToChannelStatus(status, text));
  }
  return true;
}

bool cSnmpRedaruCrate::updateStatusStringAndType(cDeviceProperty& row) const {
  cDeviceProperty status;
  if (!lookUp(type_status, row.channelIndex, status)) {
    row.integerValue = 0;
    row.text.clear();
    return false;
  }
  std::string text;
  status.channelIndex = row.channelIndex;
  const int kind = convertToChannelStatus(status, text);
  row.integerValue = kind;
  row.text = text.empty() ? cDeviceProperty::getStatusTypeAsString(snmp::st(kind)) : text;
  row.dataType = deviceProperty::data_text;
  row.writable = false;
  return true;
}

}  // namespace ox3
