// Property, value and flag tables of a crate, module or channel. A flag
// table is the list, bit by bit, of the property types a status word shows.
#include <initializer_list>

#include "devices/snmp/cSnmpRedaruCrate.h"
#include "devices/snmp/snmpTypeNumbers.h"

namespace ox3 {

using namespace deviceProperty;

using snmp::pt;

namespace {

// Put directly into a bit table, this gives a reserved row that is listed regardless of the
// option, in contrast to R.
constexpr int32_t kReserved = type_reserved;
// The summary row of a low-voltage module's status word; no kind of its own.
constexpr int32_t kTypeModuleStatusSummary = 295;
// In a bit table: a reserved row listed only with the reserved-bits option.
constexpr int32_t R = -1;

// Picks the two-bit field that matches the width and sign of the integer type. Other types pass
// through unchanged.
deviceProperty::property_data_type twoBitForm(deviceProperty::property_data_type type) {
  using namespace deviceProperty;
  switch (type) {
    case data_uint32: return data_field_2bit_a;
    case data_uint64: return data_field_2bit_b;
    case data_int32: return data_field_2bit;
    case data_int64: return data_field_2bit_c;
    default: return type;
  }
}

// The integer types, from data_uint32 to data_int64, hold single bits too.
deviceProperty::property_data_type oneBitForm(deviceProperty::property_data_type type) {
  using namespace deviceProperty;
  return type >= data_uint32 && type <= data_int64 ? data_field_1bit : type;
}

// Replaces whatever indices the row had, so that a row read by channel or slot number sits where
// its parent does in the data tree.
void setIndices(cDeviceProperty& row, const cDeviceProperty& parent) {
  row.crateIndex = parent.crateIndex;
  row.slotIndex = parent.slotIndex;
  row.channelIndex = parent.channelIndex;
}

}  // namespace

// --- flag tables ---

namespace {

// One read-only row per bit of source; a type R is a reserved row shown
// only with the option, a type 1 one shown always.
template <typename Convert>
void appendBits(std::vector<cDeviceProperty>& rows, const cDeviceProperty& source,
                std::initializer_list<int32_t> types, bool reserved, unsigned firstBit,
                Convert position) {
  // Counts table entries, not rows. It must advance before a reserved entry is skipped: for the
  // types a, R, b from bit 0 without the option, the rows get positions 0 and 2, not 0 and 1.
  unsigned bit = firstBit;
  for (int32_t type : types) {
    const unsigned i = bit++;
    if (type == R && !reserved) continue;
    // Each row carries the whole status word in integerValue, and index tells which bit it shows.
    // The indices of source are copied too, so callers set them before the call.
    cDeviceProperty row = source;
    row.writable = false;
    row.dataType = snmp::flagForm(source.dataType);
    row.type = pt(type == R ? kReserved : type);
    // The caller decides how a bit number becomes an index: hexStringBitConversion for words in
    // the crate's numbering, a constant 0 for a value that is itself the flag.
    row.index = position(i);
    rows.push_back(std::move(row));
  }
}

}  // namespace

bool cSnmpRedaruCrate::generateCrateStatus(const cDeviceProperty& parent,
                                           std::vector<cDeviceProperty>& rows,
                                           const cDataTreeOptions& options) const {
  cDeviceProperty source;
  // A crate without this property simply adds no rows; the method returns true in both cases.
  if (!snmpTree.find(type_crate_status, source)) return true;
  source.crateIndex = parent.crateIndex;
  // These rows belong to the crate as a whole, so slot and channel are marked as not given.
  source.slotIndex = source.channelIndex = cDeviceProperty::noIndex;
  // The place in the list is the bit number, so entries must not be reordered or removed. Bits 6
  // and 7 are listed as reserved regardless of the option, bits 14 and 15 only with it.
  appendBits(rows, source,
             {type_crate_status_main_on,
              type_crate_status_main_inhibit,
              type_crate_status_local_control_only,
              type_crate_status_input_failure,
              type_crate_status_channel_error,
              type_crate_status_fan_tray_failure,
              kReserved,
              kReserved,
              type_crate_status_plug_and_play_incompatible,
              type_crate_status_bus_reset,
              type_crate_status_supply_derating,
              type_crate_status_supply_failure,
              type_crate_status_supply_derating_2,
              type_crate_status_supply_failure_2,
              R,
              R},
             options.showAllBits, 0, [this](unsigned i) { return hexStringBitConversion(i); });
  return true;
}

bool cSnmpRedaruCrate::generateCrateControl(const cDeviceProperty& parent,
                                            std::vector<cDeviceProperty>& rows,
                                            const cDataTreeOptions& options) const {
  cDeviceProperty source;
  if (!snmpTree.find(type_main_switch, source)) return true;
  source.crateIndex = parent.crateIndex;
  source.slotIndex = source.channelIndex = cDeviceProperty::noIndex;
  // The main switch is a single value and not a word in the crate's numbering, so its row gets
  // index 0 without conversion.
  appendBits(rows, source, {type_crate_main_switch_on}, true, 0, [](unsigned) { return 0u; });
  // The 15 reserved rows cover bits 1 to 15 and bring the table to 16 rows.
  if (options.showAllBits)
    appendBits(rows, source, {R, R, R, R, R, R, R, R, R, R, R, R, R, R, R}, true, 1,
               [this](unsigned i) { return hexStringBitConversion(i); });
  return true;
}

bool cSnmpRedaruCrate::generateSlotStatus(const cDeviceProperty& parent,
                                          std::vector<cDeviceProperty>& rows,
                                          const cDataTreeOptions& options) const {
  const unsigned s = parent.slotIndex;
  // Complements generateModuleStatusPlusEvents, which leaves out the flagIsQuarn modules, so for a
  // given slot at most one of the two adds rows.
  if (!hasModule(s) || !modules[s].flagIsQuarn) return true;
  cDeviceProperty source;
  // The tree is searched by slotNumber, while the row shown keeps the parent's slot index.
  if (!exactLookUp(type_module_status, static_cast<unsigned>(modules[s].slotNumber), source)) return true;
  source.crateIndex = parent.crateIndex;
  source.slotIndex = s;
  source.channelIndex = cDeviceProperty::noIndex;
  // The entries cover bits 0 to 15 with the numbers convertToModuleStatusHv tests. The rows show
  // raw bits: 8, 10, 12, 13 and 14 are good when set, so a row for one of them that reads 0
  // reports the fault.
  appendBits(rows, source,
             {type_module_status_fine_adjustment_active,
              R,
              type_module_status_live_insertion,
              type_module_status_high_voltage_on,
              type_module_status_maintenance_required,
              type_module_event_hardware_voltage_limit_exceeded,
              type_module_status_input_error,
              R,
              type_module_status_sum_error,
              type_module_status_ramping,
              type_module_status_safety_loop_open,
              type_module_status_event_active,
              type_module_status_module_error,
              type_module_status_power_supply_failure,
              type_module_status_temperature_high,
              type_module_status_kill_enabled},
             options.showAllBits, 0, [this](unsigned i) { return hexStringBitConversion(i); });
  return true;
}

bool cSnmpRedaruCrate::generateSlotEventStatus(const cDeviceProperty& parent,
                                               std::vector<cDeviceProperty>& rows,
                                               const cDataTreeOptions& options) const {
  const unsigned s = parent.slotIndex;
  // The event word is shown only for modules with flagIsQuarn; the others have no separate event
  // table here.
  if (!hasModule(s) || !modules[s].flagIsQuarn) return true;
  cDeviceProperty source;
  if (!exactLookUp(type_event_status, static_cast<unsigned>(modules[s].slotNumber), source)) return true;
  source.crateIndex = parent.crateIndex;
  source.slotIndex = s;
  source.channelIndex = cDeviceProperty::noIndex;
  // Same numbering as the status word, so an event and its status share a bit, such as 10 for the
  // safety loop. Without the option 8 rows remain: bits 0, 2, 4, 5, 6, 10, 13 and 14.
  appendBits(rows, source,
             {type_module_event_power_supply_failure,
              R,
              type_module_event_live_insertion,
              R,
              type_module_event_maintenance_required,
              type_module_event_hardware_voltage_limit_exceeded,
              type_module_event_input_error,
              R,
              R,
              R,
              type_module_event_safety_loop_open,
              R,
              R,
              type_module_event_power_supply_failure_432,
              type_module_event_temperature_high,
              R},
             options.showAllBits, 0, [this](unsigned i) { return hexStringBitConversion(i); });
  return true;
}

bool cSnmpRedaruCrate::generateModuleStatusPlusEvents(const cDeviceProperty& parent,
                                                      std::vector<cDeviceProperty>& rows,
                                                      const cDataTreeOptions& options) const {
  const unsigned s = parent.slotIndex;
  // Only for modules without flagIsQuarn, whose state is put together from their outputs.
  if (!hasModule(s) || modules[s].flagIsQuarn) return true;
  const auto position = [this](unsigned i) { return hexStringBitConversion(i); };
  // No tree entry exists to copy from, so a source is built from statusSummary, which
  // computeAllChannelsStatus fills. Its type does not reach the table, because appendBits gives
  // each row a type of its own.
  cDeviceProperty summary(pt(kTypeModuleStatusSummary));
  summary.dataType = deviceProperty::data_uint64;
  summary.integerValue = modules[s].statusSummary;
  setIndices(summary, parent);
  appendBits(rows, summary,
             {type_module_status_event_on,
              type_module_status_event_external_inhibit_detected,
              type_module_status_event_sense_voltage_below_minimum,
              type_module_status_event_max_sense_voltage_exceeded,
              type_module_status_event_max_terminal_voltage_exceeded,
              type_module_status_event_max_current_exceeded,
              type_module_status_event_maximum_temperature_exceeded,
              type_module_status_event_maximum_load_power_exceeded,
              R,
              type_module_status_event_timeout_occurred,
              type_module_status_event_constant_current_mode,
              type_module_status_event_ramping_up,
              type_module_status_event_ramping_down,
              kReserved},
             options.showAllBits, 0, position);
  cDeviceProperty emergency = summary;
  // The emergency off is not in the summary word, so it gets a source whose whole value is 0 or 1,
  // read at index 0.
  emergency.integerValue = modules[s].flagSoftwareEmergencyOff ? 1 : 0;
  appendBits(rows, emergency, {type_module_status_event_emergency_off}, true, 0, [](unsigned) { return 0u; });
  // The first call covered bits 0 to 13 and the emergency row stands in the place of bit 14, so
  // counting resumes at 15.
  appendBits(rows, summary, {kReserved}, true, 15, position);
  return true;
}

bool cSnmpRedaruCrate::generateChannelStatus(const cDeviceProperty& parent,
                                             std::vector<cDeviceProperty>& rows,
                                             const cDataTreeOptions& options) const {
  const unsigned x = parent.channelIndex;
  cDeviceProperty source;
  // The row is searched with the channel index of the parent. Without a status entry no rows are
  // added, not even the emergency off row.
  if (!exactLookUp(type_status, x, source)) return true;
  setIndices(source, parent);
  const cOutput* output = findChannelFromChannelIndex(x);
  const bool reserved = options.showAllBits;
  const auto position = [this](unsigned i) { return hexStringBitConversion(i); };
  if (output != nullptr && output->flagIsQuarn) {
    // The 24 entries stand for bits 0 to 23. Bits 4, 5, 10 and 14 carry other property types here
    // than in convertToChannelStatus for outputs without flagIsQuarn, which is why there are two
    // tables.
    appendBits(rows, source,
               {type_channel_status_on,
                type_channel_status_external_inhibit_detected,
                R,
                R,
                type_channel_status_voltage_limit_exceeded,
                type_channel_status_current_trip_occurred,
                R,
                R,
                R,
                R,
                type_channel_status_constant_current_mode_254,
                type_channel_status_ramping_up,
                type_channel_status_ramping_down,
                type_channel_status_kill_enabled,
                type_channel_status_emergency_off_260,
                type_channel_status_fine_adjustment_active,
                type_channel_status_constant_voltage_mode,
                type_channel_status_low_current_measurement_range,
                type_channel_status_vbound_exceeded,
                type_channel_status_current_limit_exceeded_271,
                R,
                R,
                R,
                R},
               reserved, 0, position);
    return true;
  }
  // Covers bits 0 to 13 only, because the place of bit 14 is taken by the emergency off, which
  // does not come from the status word of these outputs.
  appendBits(rows, source,
             {type_channel_status_on,
              type_channel_status_external_inhibit_detected_244,
              type_channel_status_sense_voltage_below_minimum,
              type_channel_status_max_sense_voltage_exceeded,
              type_channel_status_max_terminal_voltage_exceeded,
              type_channel_status_max_current_exceeded,
              type_channel_status_maximum_temperature_exceeded,
              type_channel_status_maximum_load_power_exceeded,
              R,
              type_channel_status_timeout_occurred,
              type_channel_status_constant_current_mode,
              type_channel_status_ramping_up,
              type_channel_status_ramping_down,
              kReserved},
             reserved, 0, position);
  cDeviceProperty emergency(type_status);
  emergency.dataType = deviceProperty::data_uint64;
  // An output that cannot be found counts as not in emergency off.
  emergency.integerValue = output != nullptr && output->flagSoftwareEmergencyOff ? 1 : 0;
  setIndices(emergency, parent);
  appendBits(rows, emergency, {type_channel_status_emergency_off}, true, 0, [](unsigned) { return 0u; });
  // Continues at bit 15: five reserved rows for 15 to 19 and four for 20 to 23 that need the
  // option, which makes 24 places like the table above.
  appendBits(rows, source, {kReserved, kReserved, kReserved, kReserved, kReserved, R, R, R, R}, reserved, 15,
             position);
  return true;
}

bool cSnmpRedaruCrate::generateChannelControl(const cDeviceProperty& parent,
                                              std::vector<cDeviceProperty>& rows,
                                              const cDataTreeOptions& options) const {
  cDeviceProperty source;
  // Without a switch entry for the channel there is nothing to control, and the table stays empty.
  if (!exactLookUp(type_switch, parent.channelIndex, source)) return true;
  setIndices(source, parent);
  source.writable = false;
  // Done once on the source before it is copied, so that the control rows and the filler rows
  // share the enumeration form.
  source.convertToEnum();
  // Each control row and the switch value it writes.
  const std::pair<property_type, int64_t> values[] = {
      {type_channel_control_off, snmp::kOutputSwitchOff},
      {type_channel_control_on, snmp::kOutputSwitchOn},
      {type_channel_control_clear_emergency_off, snmp::kOutputResetEmergencyOff},
      {type_channel_control_emergency_off, snmp::kOutputSetEmergencyOff},
      {type_channel_control_clear_events, snmp::kOutputClearEvents}};
  for (const auto& [type, value] : values) {
    cDeviceProperty row = source;
    row.type = type;
    // Here index holds the switch value itself and not a bit position as in the status tables.
    row.index = static_cast<uint32_t>(value);
    rows.push_back(std::move(row));
  }
  if (options.showAllBits) {
    // Counts what is already in rows, so an empty vector on entry gives the 5 control rows plus 11
    // fillers. Rows present beforehand would reduce the number of fillers.
    while (rows.size() < 16) {
      cDeviceProperty row = source;
      row.type = pt(kReserved);
      row.index = 0;
      rows.push_back(std::move(row));
    }
  }
  return true;
}

// --- property tables ---

bool cSnmpRedaruCrate::generateCrateProperties(const cDeviceProperty& parent,
                                               std::vector<cDeviceProperty>& rows,
                                               const cDataTreeOptions&) const {
  using namespace deviceProperty;
  for (property_type type : {type_nominal_fan_speed, type_serial_number, type_system_up_time,
                             type_power_supply_operating_time}) {
    cDeviceProperty row;
    // The up time is kept in systemTree, the other three in snmpTree;
    // deviceVirtualUpdateTimerEvent advances the counters in the same trees.
    const cSnmpTree& tree = type == type_system_up_time ? systemTree : snmpTree;
    if (!tree.find(type, row)) continue;
    row.crateIndex = parent.crateIndex;
    row.slotIndex = row.channelIndex = cDeviceProperty::noIndex;
    // Unit and access depend on the property type, so they are set after find has filled the row.
    row.defineUnit();
    row.setReadWriteFromType();
    rows.push_back(std::move(row));
  }
  return true;
}

bool cSnmpRedaruCrate::generateModuleProperties(const cDeviceProperty& parent,
                                                std::vector<cDeviceProperty>& rows,
                                                const cDataTreeOptions&) const {
  const unsigned s = parent.slotIndex;
  if (!hasModule(s)) return true;
  using namespace deviceProperty;
  const cModule& module = modules[s];
  // For values kept in the module itself. An empty string adds no row, so the table shows no blank
  // lines.
  auto text = [&](property_type type, const std::string& value) {
    if (value.empty()) return;
    cDeviceProperty row(type);
    row.dataType = deviceProperty::data_text;
    row.text = value;
    row.writable = false;
    rows.push_back(std::move(row));
  };
  text(type_serial_number_525, module.serialNumber);
  // The same moduleType text is listed under a different property type, depending on flagIsQuarn.
  text(module.flagIsQuarn ? type_firmware_528 : type_module_name, module.moduleType);
  text(type_firmware_release, module.firmwareRelease);
  // For values in the tree, which are found by the module's slotNumber. A missing property is left
  // out without affecting the rest.
  auto fromSlot = [&](property_type type) {
    cDeviceProperty row;
    if (!lookUp(type, static_cast<unsigned>(module.slotNumber), row))
      return;
    row.crateIndex = parent.crateIndex;
    row.slotIndex = s;
    row.channelIndex = cDeviceProperty::noIndex;
    row.defineUnit();
    row.setReadWriteFromType();
    rows.push_back(std::move(row));
  };
  // Asked for on both kinds of module, whereas the limits, ramp speeds, temperature and supply
  // voltages that follow are listed only with flagIsQuarn.
  fromSlot(type_description);
  if (module.flagIsQuarn)
    for (property_type type :
         {type_hardware_voltage_limit, type_hardware_current_limit, type_module_voltage_ramp_speed,
          type_module_current_ramp_speed, type_module_temperature_329, type_module_supply_voltage_24v,
          type_module_supply_voltage_5v})
      fromSlot(type);
  return true;
}

namespace {

using namespace deviceProperty;

// The rows of a channel's property table, appended in the order they are
// asked for. The supervision behaviour and the user configuration hold
// the action and option rows as bit fields.
class cChannelPropertyRows {
 public:
  // Reads the two bit field words once, and the action and option rows are later copied from them.
  // Parent and rows are kept by reference, so both must outlive this object.
  cChannelPropertyRows(const cSnmpRedaruCrate& crate, const cDeviceProperty& parent,
                       std::vector<cDeviceProperty>& rows)
      : crate_(crate), parent_(parent), rows_(rows) {
    hasBehaviour_ = treeRow(type_supervision_behavior, behaviour_);
    hasUser_ = treeRow(type_user_config, user_);
    // Set on the templates, so that the rows copied from them can be written.
    behaviour_.writable = user_.writable = true;
  }

  // Must be asked before userOption, which does not check for itself.
  bool hasUserConfiguration() const { return hasUser_; }

  // For values held in the output object instead of the tree, such as the limits worked out by
  // computeVlimIlimForAllChannels.
  void real(property_type type, double value) {
    cDeviceProperty row(type);
    row.dataType = data_double;
    row.realValue = value;
    setIndices(row, parent_);
    row.defineUnit();
    row.setReadWriteFromType();
    rows_.push_back(std::move(row));
  }

  void fromTree(property_type type, bool writable, bool lowVoltage = false) {
    cDeviceProperty row;
    if (!treeRow(type, row)) return;
    row.writable = writable;
    // Comes after treeRow has set the ordinary unit, which this call then replaces.
    if (lowVoltage) row.defineUnitLV();
    rows_.push_back(std::move(row));
  }

  // Like fromTree with writable set, but the row becomes an enumeration, so its value is offered
  // as a choice and not as a number.
  void enumFromTree(property_type type) {
    cDeviceProperty row;
    if (!treeRow(type, row)) return;
    row.writable = true;
    row.convertToEnum();
    rows_.push_back(std::move(row));
  }

  // The two bits of the supervision behaviour from `bit` on.
  void action(property_type type, uint32_t bit) {
    // Without a supervision word the action rows are left out, while the headings and limits
    // around them remain.
    if (!hasBehaviour_) return;
    cDeviceProperty row = behaviour_;
    row.type = type;
    // The type is derived from the stored word, so the field keeps its width: data_int32 becomes
    // data_field_2bit.
    row.dataType = twoBitForm(behaviour_.dataType);
    // A plain bit number, not passed through hexStringBitConversion as in the flag tables. With 4
    // the row stands for bits 4 and 5.
    row.index = bit;
    rows_.push_back(std::move(row));
  }

  // Copies the user configuration without testing that it was found; callers guard it with
  // hasUserConfiguration.
  void userOption(property_type type, uint32_t bit, bool twoBits) {
    cDeviceProperty row = user_;
    row.type = type;
    row.dataType = twoBits ? twoBitForm(user_.dataType) : oneBitForm(user_.dataType);
    row.index = bit;
    rows_.push_back(std::move(row));
  }

  // A row without a value that opens a group. The rows appended next belong under it, so the order
  // of the calls shapes the table.
  void heading(property_type type) {
    cDeviceProperty row = cDeviceProperty(type);
    row.auxIndex1 = 1;
    setIndices(row, parent_);
    row.setReadWriteFromType();
    rows_.push_back(std::move(row));
  }

 private:
  // The shared read step: looks the property up by the parent's channel index, then gives the row
  // the parent's indices and its unit. On false the row is not ready for use.
  bool treeRow(property_type type, cDeviceProperty& row) const {
    if (!crate_.lookUp(type, parent_.channelIndex, row)) return false;
    setIndices(row, parent_);
    row.defineUnit();
    return true;
  }

  const cSnmpRedaruCrate& crate_;
  const cDeviceProperty& parent_;
  std::vector<cDeviceProperty>& rows_;
  cDeviceProperty behaviour_;
  cDeviceProperty user_;
  // Both flags start as false and are set in the constructor body, where the tree is read.
  bool hasBehaviour_ = false;
  bool hasUser_ = false;
};

void appendQuarnChannelProperties(cChannelPropertyRows& table, const cSnmpOutput& output) {
  table.real(type_hardware_voltage_limit_583, output.voltageLimit);
  table.real(type_hardware_current_limit_584, output.currentLimit);
  table.fromTree(type_delayed_trip_time, true);
  // These outputs use bits 6 and 12 of the supervision word. In appendSupervision bit 6 belongs to
  // the maximum current, so the two layouts must not be mixed.
  table.action(type_supervision_delayed_trip_action, 6);
  table.action(type_supervision_external_inhibit_action, 12);
}

void appendSenseRegulation(cChannelPropertyRows& table, bool muhse) {
  // With a user configuration the settings are bits of that word: bit 0 for the switch-off
  // behaviour, bits 1 and 2 for the regulation mode, bit 3 for the regulation. Without it, only a
  // muhse crate has a mode row, read from its own property.
  if (table.hasUserConfiguration()) {
    table.userOption(type_switch_off_behavior, 0, false);
    table.heading(type_sense_line_regulation);
    table.userOption(type_sense_regulation_mode_232, 1, true);
    table.userOption(type_sense_regulation, 3, false);
  } else if (muhse) {
    table.enumFromTree(type_sense_regulation_mode);
  }
}

// Each group is a heading, its limits and its action. The actions take two bits each, which is why
// their positions are even: 0, 2, 4, 6, 8, 10 and 14. Position 12 is used only in the table for
// flagIsQuarn outputs.
void appendSupervision(cChannelPropertyRows& table, bool muhse) {
  table.heading(type_sense_voltage_supervision);
  table.fromTree(type_minimum_sense_voltage, true);
  table.action(type_supervision_action_for_sense_voltage_below_minimum, 0);
  // In this and the following groups the configuration maximum is read-only, while the maximum
  // below it can be changed.
  table.fromTree(type_configuration_maximum_sense_voltage, false);
  table.fromTree(type_maximum_sense_voltage, true);
  table.action(type_supervision_action_maximum_sense_voltage_exceeded, 2);
  table.heading(type_terminal_voltage_supervision);
  table.fromTree(type_configuration_maximum_terminal_voltage, false);
  table.fromTree(type_maximum_terminal_voltage, true);
  table.action(type_supervision_action_maximum_terminal_voltage_exceeded, 4);
  table.heading(type_current_supervision);
  // The currents ask for the low-voltage unit, the only rows in this table that do.
  table.fromTree(type_configuration_maximum_current, false, true);
  table.fromTree(type_maximum_current, true, true);
  table.action(type_supervision_action_maximum_current_exceeded, 6);
  table.heading(type_power_supervision);
  table.fromTree(type_maximum_load_power, true);
  table.action(type_supervision_action_maximum_power_exceeded, 10);
  // The temperature action at bit 8 appears once either way: here under its own heading with the
  // limits, or below among the other supervision rows when muhse is false.
  if (muhse) {
    table.heading(type_temperature_supervision);
    table.fromTree(type_configuration_maximum_temperature, false);
    table.fromTree(type_maximum_temperature, true);
    table.action(type_supervision_action_maximum_temperature_exceeded, 8);
  }
  table.heading(type_other_supervision);
  if (!muhse) table.action(type_supervision_action_maximum_temperature_exceeded, 8);
  table.action(type_supervision_action_internal_communication_timeout, 14);
  // The guard is required because userOption would otherwise add a row from an empty
  // configuration. Bit 4 follows the bits 0 to 3 used by appendSenseRegulation.
  if (table.hasUserConfiguration()) table.userOption(type_external_inhibit, 4, false);
}

}  // namespace

bool cSnmpRedaruCrate::generateChannelProperties(const cDeviceProperty& parent,
                                                 std::vector<cDeviceProperty>& rows,
                                                 const cDataTreeOptions&) const {
  cChannelPropertyRows table(*this, parent, rows);
  const cOutput* output = findChannelFromChannelIndex(parent.channelIndex);
  // For an unknown channel the table stays empty, which still counts as success.
  if (output == nullptr) return true;
  // The nominal values come from the output object and are listed first for both kinds of output,
  // unless the crate is a muhse one.
  if (!flagIsMuhse) {
    table.real(type_nominal_voltage, output->nominalVoltage);
    table.real(type_nominal_current, output->nominalCurrent);
  }
  // The table for these outputs ends here, since the sense regulation and supervision groups below
  // use a different layout of the same words.
  if (output->flagIsQuarn) {
    appendQuarnChannelProperties(table, *output);
    return true;
  }
  table.fromTree(type_measured_channel_temperature, false);
  table.fromTree(type_group_index, true);
  appendSenseRegulation(table, flagIsMuhse);
  appendSupervision(table, flagIsMuhse);
  return true;
}

bool cSnmpRedaruCrate::generateChannelValues(const cDeviceProperty& parent,
                                             std::vector<cDeviceProperty>& rows,
                                             const cDataTreeOptions&) const {
  // The list sets the order of the rows: set and measured voltage with their maxima, then the same
  // for the current, then the sense voltage. appendVectorProperty handles them one by one for the
  // parent's channel.
  for (property_type type :
       {type_vset, type_vterm, type_maximum_terminal_voltage, type_configuration_maximum_terminal_voltage,
        type_iset, type_imeas, type_maximum_current, type_configuration_maximum_current, type_vmeas,
        type_configuration_maximum_sense_voltage})
    appendVectorProperty(parent.crateIndex, rows, type, parent.channelIndex);
  return true;
}

}  // namespace ox3
