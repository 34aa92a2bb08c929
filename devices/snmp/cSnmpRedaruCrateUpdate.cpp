// The update list of a crate and the values it answers from its tree.
#include <cmath>
#include <initializer_list>

#include "base/cOxMutex.h"
#include "devices/snmp/cSnmpRedaruCrate.h"
#include "devices/snmp/snmpTypeNumbers.h"
#include "devices/snmp/snmpUpdateNumbers.h"

namespace ox3 {

using namespace deviceProperty;

using snmp::pt;

namespace {

// Linear search through a short list, so sets of type numbers can be written inline. An empty list
// gives false.
bool isOneOf(int value, std::initializer_list<int> values) {
  for (int v : values)
    if (v == value) return true;
  return false;
}

// These are the three modes in which running off the end of the update list leads to
// endFullPass(). The normal modes and the pending requests are not among them.
bool isFullPass(uint32_t mode) {
  return mode == snmp::update_first_full_pass || mode == snmp::update_full_pass_after_restart ||
         mode == snmp::update_full_pass_after_connection_error;
}

// The full pass a pending request starts; any other mode stays.
uint32_t startRequestedPass(uint32_t mode) {
  // Each request has its own pass, so the reason for the pass stays readable in updateMode while
  // it runs. A pass maps to itself, which is how the caller sees that nothing is pending.
  switch (mode) {
    case snmp::update_not_started: return snmp::update_first_full_pass;
    case snmp::update_restart_requested: return snmp::update_full_pass_after_restart;
    case snmp::update_connection_error: return snmp::update_full_pass_after_connection_error;
    default: return mode;
  }
}

// Values, and the data type when the asker gave none, of an entry read back.
void takeValues(cDeviceProperty& property, const cDeviceProperty& entry) {
  // The OID, the unit, the indices and the writable flag of the asker are left alone. Callers that
  // want the entry's OID copy it themselves.
  property.integerValue = entry.integerValue;
  property.realValue = entry.realValue;
  property.text = entry.text;
  if (property.dataType == deviceProperty::data_undefined) property.dataType = entry.dataType;
}

// The step of the standard system group, outside the enterprise node.
const char* const kSystemUpTimeOid = ".1.3.6.1.2.1.1.3.0";

// Entries read at once below a step's OID.
constexpr unsigned kSystemGroupEntries = 3;
constexpr unsigned kGroupTableRows = 3;
constexpr unsigned kModuleTableEntriesPerModule = 16;
constexpr unsigned kExtraStatusRowsOfCC24 = 32;
constexpr unsigned kAuxiliarySupplies = 8;

// What the update list of a crate depends on, read once per call.
struct cUpdateListFacts {
  // The defaults describe a crate about which nothing is known yet: no outputs, no modules, main
  // switch off. Most table steps then drop out of the list.
  bool muhse = false;
  bool cc24 = false;
  bool checkForCC24 = false;
  bool mainSwitchOn = false;
  unsigned outputs = 0;
  unsigned modules = 0;
};

// The OID of a step below the enterprise node and the entries to read
// there; no suffix when the step does not apply to the crate.
struct cUpdateColumn {
  const char* suffix = nullptr;
  // Stays 0 for scalar steps, whose suffix already ends in the instance number ".0".
  unsigned rows = 0;
};

// The table is left out for a muhse crate and while the main switch is off. Three known modules
// give 16 * 3 = 48 entries. With no module known, a confirmed or suspected CC24 still gets 16
// entries, as its module count is not a precondition for reading the table. Otherwise the step
// keeps its OID with a count of 0.
cUpdateColumn moduleTableColumn(const cUpdateListFacts& crate) {
  if (crate.muhse || !crate.mainSwitchOn) return {};
  unsigned rows = kModuleTableEntriesPerModule * crate.modules;
  if (rows == 0 && (crate.cc24 || crate.checkForCC24)) rows = kModuleTableEntriesPerModule;
  return {".1.3.6.1", rows};
}

// A CC24 gets 32 rows on top of its outputs, so 10 outputs make 42 rows there and 10 elsewhere.
// With no known outputs a CC24 is still asked for the 32 rows, while other crates skip the step.
cUpdateColumn outputStatusColumn(const cUpdateListFacts& crate) {
  if (crate.outputs == 0 && !crate.cc24) return {};
  return {".1.3.2.1.4", crate.outputs + (crate.cc24 ? kExtraStatusRowsOfCC24 : 0)};
}

// The update list as a table of its steps (the system up time excepted).
cUpdateColumn columnOfStep(unsigned step, const cUpdateListFacts& crate) {
  using namespace snmp;
  const bool muhse = crate.muhse;
  const bool cc24 = crate.cc24;
  // The four helpers below differ in where the row count comes from. Each returns an empty column
  // when its condition fails, and the caller reads that as a step to pass over.
  const auto single = [](const char* suffix, bool condition = true) {
    return condition ? cUpdateColumn{suffix, 0} : cUpdateColumn{};
  };
  // One row per output. The check for zero outputs keeps a table step from turning into a request
  // with count 0, which is the form used for scalars.
  const auto output = [&crate](const char* suffix, bool condition = true) {
    return crate.outputs != 0 && condition ? cUpdateColumn{suffix, crate.outputs} : cUpdateColumn{};
  };
  // One row per module, and no step at all before the modules are known.
  const auto module = [&crate](const char* suffix) {
    return crate.modules != 0 ? cUpdateColumn{suffix, crate.modules} : cUpdateColumn{};
  };
  // The number of auxiliary supplies is fixed, so these rows do not depend on the outputs or
  // modules found so far.
  const auto auxiliary = [muhse](const char* suffix) {
    return muhse ? cUpdateColumn{} : cUpdateColumn{suffix, kAuxiliarySupplies};
  };
  // A step number without a case here falls to the default and is passed over. A new step
  // therefore needs a case in this switch before it reads anything.
  switch (step) {
    case step_system_group: return {".1.1", kSystemGroupEntries};
    // This step, the number of modules and the output index are the ones whose failure marks a
    // crate as CC24 in deviceVirtualGetUpdateInformationFailed(). Once the flag is set, their
    // conditions here remove them from the list, so the two places have to agree.
    case step_number_of_outputs: return single(".1.3.1.0", !cc24);
    case step_serial_number: return single(".1.6.2.0");
    case step_group_switches: return {".1.3.4.1.9", kGroupTableRows};
    case step_nominal_fan_speed: return single(".1.7.6.0", !muhse);
    case step_number_of_modules: return single(".1.3.5.0", !muhse && !cc24);
    case step_module_table: return moduleTableColumn(crate);
    case step_output_index: return output(".1.3.2.1.1", !cc24);
    case step_output_group_index: return output(".1.3.2.1.3", !cc24);
    case step_output_status: return outputStatusColumn(crate);
    case step_vterm: return output(".1.3.2.1.6");
    case step_vmeas: return output(".1.3.2.1.5");
    case step_imeas: return output(".1.3.2.1.7");
    case step_measured_channel_temperature: return output(".1.3.2.1.8");
    case step_output_switch: return output(".1.3.2.1.9");
    case step_vset: return output(".1.3.2.1.10");
    case step_iset: return output(".1.3.2.1.12");
    case step_supervision_behavior: return output(".1.3.2.1.15");
    case step_configuration_maximum_terminal_voltage: return output(".1.3.2.1.22");
    case step_configuration_maximum_sense_voltage: return output(".1.3.2.1.21");
    case step_configuration_maximum_current: return output(".1.3.2.1.23");
    case step_maximum_terminal_voltage: return output(".1.3.2.1.18");
    case step_maximum_current: return output(".1.3.2.1.19");
    case step_delayed_trip_time: return output(".1.3.2.1.27", !muhse);
    case step_minimum_sense_voltage: return output(".1.3.2.1.16");
    case step_maximum_sense_voltage: return output(".1.3.2.1.17");
    case step_maximum_load_power: return output(".1.3.2.1.24");
    // This step and the two after it exist for a muhse crate alone, the reverse of the delayed
    // trip time and the user configuration, which it does not get.
    case step_maximum_temperature: return output(".1.3.2.1.20", muhse);
    case step_sense_regulation_mode: return output(".1.3.2.1.38", muhse);
    case step_configuration_maximum_temperature: return output(".1.3.2.1.39", muhse);
    case step_module_hardware_voltage_limit: return module(".1.3.6.1.4");
    case step_module_hardware_current_limit: return module(".1.3.6.1.5");
    case step_module_voltage_ramp_speed: return module(".1.3.6.1.6");
    case step_module_current_ramp_speed: return module(".1.3.6.1.7");
    case step_voltage_rise_rate: return output(".1.3.2.1.13");
    case step_voltage_fall_rate: return output(".1.3.2.1.14");
    case step_power_supply_operating_time: return single(".1.6.3.0");
    case step_user_config: return output(".1.3.2.1.37", !muhse);
    case step_auxiliary_measurement_voltage: return auxiliary(".1.6.5.1.3");
    case step_auxiliary_measurement_current: return auxiliary(".1.6.5.1.4");
    default: return {};
  }
}

}  // namespace

// --- the update list ---

bool cSnmpRedaruCrate::checkUpdateStatusIsInNormalMode() const {
  // The mode is copied once so that both comparisons judge the same value. False covers the full
  // passes as well as the requests still waiting to start.
  const uint32_t mode = updateMode;
  return mode == snmp::update_normal_main_switch_on || mode == snmp::update_normal_main_switch_off;
}

// A failed step has no effect unless a CC24 check was asked for and the step is one of the three
// listed. The flag is set here and not taken back, and the following calls then build their
// columns for a CC24.
void cSnmpRedaruCrate::deviceVirtualGetUpdateInformationFailed(unsigned index,
                                                               const std::string&) {
  // The columns a CC24 controller does not answer.
  const bool unansweredByCC24 = index == snmp::step_number_of_outputs ||
                                index == snmp::step_number_of_modules ||
                                index == snmp::step_output_index;
  if (!flagIsCC24 && flagCheckForCC24 && unansweredByCC24) flagIsCC24 = true;
}

void cSnmpRedaruCrate::deviceVirtualGetUpdateComplete(bool) {}

// Returns true for a step to handle and false at the end of the list. True with an empty OID means
// the step does not apply to this crate and the caller should go on to the next index. The
// function itself changes the index just to set it back to 0, so advancing it is the caller's
// part.
bool cSnmpRedaruCrate::deviceVirtualGetUpdateInformation(bool, unsigned& index, unsigned& count,
                                                         std::string& oid) {
  cOxScopedLock lock(mMutex);
  count = 0;
  oid.clear();
  const uint32_t mode = updateMode;
  // A pending request is looked at before the end of the list. If one arrives when the index is
  // already past the last step, the new pass starts at step 0 and the old one is not completed.
  // Storing the pass in updateMode keeps the next call from resetting the index again.
  if (const uint32_t pass = startRequestedPass(mode); pass != mode) {
    index = 0;
    updateMode = pass;
  }
  if (index > snmp::step_last) {
    // Passes in the normal modes end without rebuilding the structure; they just start over at
    // step 0.
    if (isFullPass(updateMode)) endFullPass();
    index = 0;
    return false;
  }
  // This OID is complete as it stands. It must not go through the column table, whose suffixes are
  // appended to the enterprise node.
  if (index == snmp::step_system_up_time) {
    oid = kSystemUpTimeOid;
    return true;
  }
  // The facts are gathered afresh for each step, so a CC24 recognised by a failed step already
  // shapes the remaining steps of the same pass.
  const cUpdateColumn column = columnOfStep(index, {.muhse = flagIsMuhse,
                                                    .cc24 = flagIsCC24,
                                                    .checkForCC24 = flagCheckForCC24,
                                                    .mainSwitchOn = flagMainSwitchOn,
                                                    .outputs = numberOfOutputs,
                                                    .modules = numberOfModules});
  // A null suffix leaves the OID empty and the count 0, as set at the top, and the call still
  // returns true. Returning false here would end the pass at the first step that does not apply.
  if (column.suffix != nullptr) {
    oid = redaruBaseOidText + column.suffix;
    count = column.rows;
  }
  return true;
}

// Called with the mutex held, once the last step of a full pass is done. The tree is completed
// before the structure is computed from it, and the status and limits follow the structure.
void cSnmpRedaruCrate::endFullPass() {
  ++mStructureUpdateIndex;
  ++mValueUpdateIndex;
  completeSnmpTree();
  computeStructureFromTree();
  computeCrateStatus();
  computeVlimIlimForAllChannels();
  // Leaving the full-pass mode comes last and keeps the next end of the list from running all of
  // this again. The main switch flag is read here, after the computing steps above.
  updateMode = flagMainSwitchOn ? snmp::update_normal_main_switch_on : snmp::update_normal_main_switch_off;
}

// --- values for the pages ---

bool cSnmpRedaruCrate::deviceVirtualUpdateData(cDeviceProperty& property) {
  // The lock is taken in the two public functions. The updateDataImpl() family below takes none
  // and expects it to be held.
  cOxScopedLock lock(mMutex);
  const bool result = updateDataImpl(property);
  // The unit is set even when no value was found. For an output that exists and is not quarn, the
  // LV unit then replaces the general one.
  property.defineUnit();
  const cOutput* output = findChannelFromChannelIndex(property.channelIndex);
  if (output != nullptr && !output->flagIsQuarn) property.defineUnitLV();
  return result;
}

// A property that cannot be answered does not stop the ones after it, but it turns the result
// false. An empty list gives true.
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
  // Types listed here need a case in updateComputedOutputValue(). One without a case would be
  // answered with the initial 0.0.
  return isOneOf(type, {dp::type_pload, dp::type_pterm, dp::type_hardware_voltage_limit_583,
                        dp::type_hardware_current_limit_584, dp::type_nominal_voltage, dp::type_nominal_current,
                        dp::type_channel_status_emergency_off});
}

// Module-wide values merged from the module's outputs (or every output).
bool isMergedOverOutputs(int type) {
  // The supervision actions are tested as a range, which relies on the numbers between the two end
  // types belonging to such actions too.
  return isOneOf(type, {dp::type_module_is_high_voltage, snmp::kTypeModuleSlotNumber, dp::type_iset,
                        dp::type_voltage_rise_rate, dp::type_voltage_fall_rate, dp::type_minimum_sense_voltage,
                        dp::type_maximum_sense_voltage, dp::type_maximum_terminal_voltage, dp::type_maximum_current,
                        dp::type_maximum_temperature, dp::type_maximum_load_power, dp::type_delayed_trip_time}) ||
         (type >= dp::type_supervision_action_for_sense_voltage_below_minimum &&
          type <= dp::type_supervision_action_internal_communication_timeout);
}

}  // namespace

// The order of the checks decides who answers. The type goes first, so the system up time reaches
// the system tree although it carries an OID. Next comes the OID, then the output row, and
// whatever is left is taken as a question about a module or the crate.
bool cSnmpRedaruCrate::updateDataImpl(cDeviceProperty& property) {
  property.updateBeforeShow = false;
  bool result = false;
  if (updateDataHandledByType(property, result)) return result;
  if (!property.oid.empty()) return updateDataByExactRead(property);
  if (snmp::isChannelRow(property.channelIndex)) return updateChannelData(property);
  return updateModuleOrCrateData(property);
}

// The return value tells whether the type was dealt with here, and result whether a value was
// found. Handled with result false ends the search, while false from this function sends the
// property on to the OID and row lookups.
bool cSnmpRedaruCrate::updateDataHandledByType(cDeviceProperty& property, bool& result) {
  const unsigned s = property.slotIndex;
  switch (static_cast<int>(property.type)) {
    case dp::type_crate:
      property.name = crateLabel();
      property.status = shownStatus();
      result = true;
      return true;
    // These nodes group others and have no value of their own. Reporting them as handled keeps
    // them from being looked up in the tree.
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
    // The value lives in the tree under type_main_switch, so it is fetched by that type, and the
    // entry's OID is passed on with it.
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
      // A negative position stands for an output that no module lists. It is passed on as the
      // value, and the result is true in that case too.
      property.integerValue = findModuleIndexForOutput(property.channelIndex);
      result = true;
      return true;
    case snmp::kTypeInterfaceKind:
      result = hasModule(s);
      if (result)
        property.integerValue =
            modules[s].flagIsQuarn ? zel::interface_zud : zel::interface_redaru_mpv;
      return true;
    case dp::type_system_up_time:
      result = updateSystemValue(property);
      return true;
    case dp::type_serial_number:
      // An empty serial number counts as no value, so the asker gets false and not a blank text.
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

// Walks the system tree one OID number per level. The asker must supply the OID; an empty one, or
// a number without a matching child, gives false.
bool cSnmpRedaruCrate::updateSystemValue(cDeviceProperty& property) const {
  if (property.oid.empty()) return false;
  const cSnmpTree* node = &systemTree;
  for (uint32_t key : property.oid) {
    auto it = node->children.find(key);
    if (it == node->children.end()) return false;
    node = &it->second;
  }
  // An OID that stops at an inner node is a mere prefix and names no value.
  if (!node->children.empty()) return false;
  takeValues(property, node->property);
  return true;
}

bool cSnmpRedaruCrate::updateModuleIdentification(cDeviceProperty& property) const {
  const unsigned s = property.slotIndex;
  if (!hasModule(s)) return false;
  property.text = crateSerialNumber;
  const int slot = modules[s].slotNumber;
  // Slot numbers count from 1 in the module record but from 0 in the text: slot number 3 becomes "
  // - slot 2". A number outside the identified range leaves the crate's serial number alone in the
  // text.
  if (slot >= 1 && slot <= snmp::kLastIdentifiedSlotNumber) property.text += " - slot " + std::to_string(slot - 1);
  return true;
}

// The OID alone decides which entry is read; slot and channel index play no part. On a miss the
// property keeps its old values.
bool cSnmpRedaruCrate::updateDataByExactRead(cDeviceProperty& property) const {
  cDeviceProperty entry;
  if (!readExact(property.oid, entry)) return false;
  takeValues(property, entry);
  return true;
}

bool cSnmpRedaruCrate::updateChannelData(cDeviceProperty& property) const {
  // Without an output record a computed type falls through to the tree like the others.
  if (const cOutput* output = findChannelFromChannelIndex(property.channelIndex);
      output != nullptr && isComputedOutputValue(static_cast<int>(property.type)))
    return updateComputedOutputValue(*output, property);
  return updateChannelDataFromTree(property);
}

// The answer is built in a fresh property, so fields left over from an earlier value cannot
// survive next to the new number.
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
    // NaN or infinity means there is no usable number. The property is cleared before returning
    // false, so its previous value does not stay visible.
    if (!std::isfinite(real)) {
      property.clear();
      return false;
    }
    value.dataType = deviceProperty::data_double;
    value.realValue = real;
  }
  // The fresh property knows nothing but its type, so the asker's position has to be carried over
  // before it replaces the original.
  value.crateIndex = property.crateIndex;
  value.slotIndex = property.slotIndex;
  value.channelIndex = property.channelIndex;
  value.writable = false;
  value.defineUnit();
  // A nominal current has a different unit on quarn and other outputs, so the general unit is
  // replaced according to the output.
  if (t == dp::type_nominal_current) {
    if (output.flagIsQuarn) value.defineUnitHV();
    else value.defineUnitLV();
  }
  property = value;
  return true;
}

// Quarn modules keep some quantities in other columns, so the asked type is first translated to
// the column to read. The property's own type stays as asked.
bool cSnmpRedaruCrate::updateChannelDataFromTree(cDeviceProperty& property) const {
  const int t = static_cast<int>(property.type);
  const unsigned s = property.slotIndex;
  const unsigned x = property.channelIndex;
  // The module at the row's slot, or the one that lists the output.
  int position = hasModule(s) ? static_cast<int>(s) : findModuleIndexForOutput(x);
  // If no module is found at all, the output is read as one that is not quarn.
  const bool quarn = position >= 0 && modules[static_cast<size_t>(position)].flagIsQuarn;
  int column = t;
  switch (t) {
    // On a quarn module the measured voltage is taken from the terminal voltage column. The
    // terminal voltage itself and the voltage ramp rates are then refused below, so one reading
    // does not appear under two names.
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
  // With its OID set, the same property is answered by updateDataByExactRead() the next time,
  // straight from the translated column.
  property.oid = entry.oid;
  if (t == dp::type_on_off) {
    // On/off is bit 0 of the status word. The whole word is kept as the value, and the index and
    // the flag form of the data type tell which bit counts.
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
  // Each type of this range gets the complete summary word; the single event is not cut out here.
  // The emergency flag below is different and arrives as 0 or 1.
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
    // A slot index that is no module position, such as that of a crate row, widens the merge to
    // all outputs of the crate.
    if (s < numberOfModules) return updateDataForAllModuleChannelsImpl(s, property);
    return updateDataForAllChannelsImpl(property);
  }
  return false;
}

namespace {

// Merges the column values of the given outputs into property.
template <typename Indices>
bool mergeChannels(const cSnmpTree& tree, const Indices& indices, cDeviceProperty& property) {
  // The data type the asker has set chooses the kind of merge, so it must be filled in beforehand.
  // An undefined or unlisted type gives false.
  const int dataType = static_cast<int>(property.dataType);
  if (dataType >= data_float && dataType <= data_double_interval) {
    std::vector<double> values;
    for (unsigned x : indices) {
      cDeviceProperty entry;
      // Outputs without an entry are skipped. If three of four outputs have one, the interval is
      // built from those three, and the merge fails just when none has.
      if (tree.findVectorImpl(property.type, x, 0, entry)) values.push_back(entry.realValue);
    }
    if (values.empty()) return false;
    property.defineDoubleInterval(values);
    return true;
  }
  if (dataType == data_int64 || dataType == data_int64_interval) {
    std::vector<long long> values;
    for (unsigned x : indices) {
      cDeviceProperty entry;
      if (tree.findVectorImpl(property.type, x, 0, entry)) values.push_back(entry.integerValue);
    }
    if (values.empty()) return false;
    property.defineIntInterval(values);
    return true;
  }
  // The mixed type is accepted as input because an earlier merge may have left it on the property.
  // It can thus turn back into a plain field once the outputs agree.
  if ((dataType == data_field_2bit || dataType == data_field_2bit_mixed) && property.getBaseType() == type_supervision_behavior) {
    bool any = false, same = true;
    int common = 0;
    for (unsigned x : indices) {
      cDeviceProperty entry;
      if (!tree.findVectorImpl(type_supervision_behavior, x, 0, entry)) continue;
      // The entry holds the whole behavior word. Giving it the asker's field type and index makes
      // getValueAsInteger() deliver the one field to compare.
      entry.dataType = data_field_2bit;
      entry.index = property.index;
      int field = 0;
      if (!entry.getValueAsInteger(field)) {
        same = false;
        break;
      }
      // The first output sets the reference, and later ones are compared with the one before.
      // Fields 1, 1, 1 give the common value 1, while 1, 2 leaves same false for good.
      if (any && field != common) same = false;
      common = field;
      any = true;
    }
    if (any && same) {
      property.dataType = data_field_2bit;
      property.setIntegerValue(common);
      return true;
    }
    // Reached when the outputs differ, when a field cannot be read and when no output has an
    // entry. The type changes although the result is false.
    property.dataType = data_field_2bit_mixed;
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
  // These two are facts of the module and come from its record, so they need no output entries and
  // work for a module without outputs.
  if (t == type_module_is_high_voltage || t == type_module_slot_number) {
    property.dataType = deviceProperty::data_uint32;
    property.integerValue = t == type_module_is_high_voltage ? (module.flagIsQuarn ? 1 : 0) : module.slotNumber;
    return true;
  }
  // The same refusal as for a single output in updateChannelDataFromTree(), so a module row and
  // its channel rows agree.
  if (module.flagIsQuarn && (t == type_voltage_rise_rate || t == type_voltage_fall_rate)) return false;
  return mergeChannels(snmpTree, module.outputIndices, property);
}

bool cSnmpRedaruCrate::updateDataForAllChannelsImpl(cDeviceProperty& property) {
  std::vector<unsigned> indices;
  indices.reserve(outputs.size());
  // Rows in the tree are addressed by output index, not by the position in the outputs vector.
  for (const cOutput& output : outputs) indices.push_back(static_cast<unsigned>(output.outputIndex));
  return mergeChannels(snmpTree, indices, property);
}

}  // namespace ox3
