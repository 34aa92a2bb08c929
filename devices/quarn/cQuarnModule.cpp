#include "devices/quarn/cQuarnModule.h"

#include "devices/model/registerBits.h"

namespace ox3 {

using namespace deviceProperty;

namespace {

constexpr int32_t noModuleBit = cQuarnCommon::noBitProperty;

// The registers' bit layouts: the property kind of each bit, bit 0 first.
const std::vector<int32_t> moduleStatusTypes = {
    273,         noModuleBit, 274,         noModuleBit, 276,         noModuleBit, 278,         noModuleBit,
    279,         280,         281,         282,         283,         284,         285,         286};
const std::vector<int32_t> moduleEventStatusTypes = {
    noModuleBit, noModuleBit, noModuleBit, noModuleBit, 428,         429,         430,         noModuleBit,
    noModuleBit, noModuleBit, 431,         noModuleBit, noModuleBit, 432,         434,         noModuleBit};
const std::vector<int32_t> moduleEventMaskTypes = {
    noModuleBit, noModuleBit, noModuleBit, noModuleBit, 438,         439,         440,         noModuleBit,
    noModuleBit, noModuleBit, 441,         noModuleBit, noModuleBit, 442,         443,         noModuleBit};
const std::vector<int32_t> moduleControlTypes = {
    noModuleBit, noModuleBit, noModuleBit, noModuleBit, noModuleBit, noModuleBit, 514,         noModuleBit,
    noModuleBit, noModuleBit, noModuleBit, 515,         516,         noModuleBit, 517,         noModuleBit};

// Summary of the status register, first rule first. An input error ranks
// right after a sum error here, above the safety loop and an active event.
constexpr statusBitRule statusRules[] = {
    {4, true, status_maintenance_required},
    {8, false, status_sum_error},
    {6, true, status_input_error},
    {10, false, status_safety_loop_open},
    {12, false, status_error},
    {13, false, status_power_supply_error},
    {14, false, status_max_temperature_exceeded},
    {11, true, status_event_occurred},
};

quarnCommon::register_kind moduleRegisterOf(int t) {
  using quarnCommon::register_kind;
  if (t >= type_module_status_fine_adjustment_active && t <= type_module_status_kill_enabled)
    return register_kind::status;
  if ((t >= type_module_event_power_supply_failure &&
       t <= type_module_event_power_supply_failure_432) ||
      t == type_module_event_temperature_high)
    return register_kind::event_status;
  if (t >= type_module_event_mask_power_failure && t <= type_module_event_mask_temperature_high)
    return register_kind::event_mask;
  if (t >= type_module_control_clear_events && t <= type_module_control_kill_enable)
    return register_kind::control;
  return register_kind::none;
}

}  // namespace

cQuarnModule::device_status_type cQuarnModule::computeModuleStatus() const {
  return firstMatchingStatus(statusBits, statusRules, status_ok);
}

bool cQuarnModule::writeDataImpl(const cDeviceProperty& property, bool& changed) {
  switch (static_cast<int>(property.type)) {
    case type_module_temperature_518:
      storeReal(property.realValue, moduleTemperature, changed);
      return true;
    case type_module_supply_voltage_5v_520:
      storeReal(property.realValue, supplyVoltage5V, changed);
      return true;
    case type_module_supply_voltage_24v_521:
      storeReal(property.realValue, supplyVoltage24V, changed);
      return true;
    default: break;
  }
  return storeRegister(moduleRegisterOf(property.type), property, changed);
}

bool cQuarnModule::updateDataImpl(cDeviceProperty& request, bool /*connected*/) const {
  switch (static_cast<int>(request.type)) {
    case type_module_temperature_518: request.realValue = moduleTemperature; return true;
    case type_module_supply_voltage_5v_520: request.realValue = supplyVoltage5V; return true;
    case type_module_supply_voltage_24v_521: request.realValue = supplyVoltage24V; return true;
    default: break;
  }
  return readRegister(moduleRegisterOf(request.type), request);
}

bool cQuarnModule::defineSpreadsheetRow(const cDeviceProperty& /*node*/,
                                        std::vector<cDeviceProperty>& row) const {
  for (cDeviceProperty& column : row) {
    switch (static_cast<int>(column.type)) {
      case type_vset:
      case type_iset:
      case type_voltage_ramp_speed:
      case type_maximum_terminal_voltage:
      case type_maximum_current:
      case type_current_ramp_speed: column.writable = true; break;
      default:
        break;
    }
  }
  return true;
}

bool cQuarnModule::generateModuleStatus(const cDeviceProperty& node,
                                        std::vector<cDeviceProperty>& entries,
                                        const cDataTreeOptions& options) const {
  appendRegisterFlags(node, entries, options, statusBits, moduleStatusTypes);
  return true;
}

bool cQuarnModule::generateModuleControl(const cDeviceProperty& node,
                                         std::vector<cDeviceProperty>& entries,
                                         const cDataTreeOptions& options) const {
  appendRegisterFlags(node, entries, options, controlBits, moduleControlTypes);
  return true;
}

bool cQuarnModule::generateModuleEventStatus(const cDeviceProperty& node,
                                             std::vector<cDeviceProperty>& entries,
                                             const cDataTreeOptions& options) const {
  appendRegisterFlags(node, entries, options, eventStatusBits, moduleEventStatusTypes);
  return true;
}

bool cQuarnModule::generateModuleEventMask(const cDeviceProperty& node,
                                           std::vector<cDeviceProperty>& entries,
                                           const cDataTreeOptions& options) const {
  appendRegisterFlags(node, entries, options, eventMaskBits, moduleEventMaskTypes);
  return true;
}

bool cQuarnModule::generateModuleConfiguration(const cDeviceProperty& node,
                                               std::vector<cDeviceProperty>& entries,
                                               const cDataTreeOptions& /*options*/) const {
  auto value = [&node](property_type type, double real, property_unit_type unit) {
    cDeviceProperty entry(type, real);
    entry.crateIndex = node.crateIndex;
    entry.unit = unit;
    entry.writable = false;
    return entry;
  };
  auto flag = [&node, this](property_type type, uint32_t bit) {
    cDeviceProperty entry(type);
    entry.crateIndex = node.crateIndex;
    entry.dataType = data_flags_uint64;
    entry.integerValue = static_cast<int64_t>(controlBits);
    entry.index = bit;
    entry.writable = true;
    return entry;
  };
  entries.push_back(groupEntry(type_information));
  entries.push_back(value(type_nominal_voltage, nominalVoltage, unit_V));
  entries.push_back(value(type_nominal_current, nominalCurrent, unit_mA));
  entries.push_back(value(type_module_temperature_518, moduleTemperature,
                          cDeviceProperty::defineUnit(type_module_temperature_518)));
  entries.push_back(value(type_module_supply_voltage_5v_520, supplyVoltage5V,
                          cDeviceProperty::defineUnit(type_module_supply_voltage_5v_520)));
  entries.push_back(value(type_module_supply_voltage_24v_521, supplyVoltage24V,
                          cDeviceProperty::defineUnit(type_module_supply_voltage_24v_521)));
  entries.push_back(groupEntry(type_control));
  entries.push_back(flag(type_module_control_fine_adjustment, 12));
  entries.push_back(flag(type_module_control_kill_enable, 14));
  appendConfigurationMask(type_event_mask, node, entries, moduleEventMaskTypes);
  return true;
}

}  // namespace ox3
