// Property, value and flag tables of a crate, module or channel. A flag
// table is the list, bit by bit, of the property types a status word shows.
#include <initializer_list>

#include "devices/snmp/cSnmpRedaruCrate.h"
#include "devices/snmp/snmpTypeNumbers.h"

namespace ox3 {

using snmp::pt;

namespace {

constexpr int32_t kReserved = 1;
// In a bit table: a reserved row listed only with the reserved-bits option.
constexpr int32_t R = -1;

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
  unsigned bit = firstBit;
  for (int32_t type : types) {
    const unsigned i = bit++;
    if (type == R && !reserved) continue;
    cDeviceProperty row = source;
    row.writable = false;
    row.dataType = snmp::flagForm(source.dataType);
    row.type = pt(type == R ? kReserved : type);
    row.index = position(i);
    rows.push_back(std::move(row));
  }
}

}  // namespace

bool cSnmpRedaruCrate::generateCrateStatus(const cDeviceProperty& parent,
                                           std::vector<cDeviceProperty>& rows,
                                           const cDataTreeOptions& options) const {
  cDeviceProperty source;
  if (!snmpTree.find(pt(345), source)) return true;
  source.crateIndex = parent.crateIndex;
  source.slotIndex = source.channelIndex = cDeviceProperty::noIndex;
  appendBits(rows, source,
             {352, 353, 354, 355, 356, 357, 1, 1, 360, 361, 362, 363, 364, 365, R, R},
             options.showAllBits, 0, [this](unsigned i) { return hexStringBitConversion(i); });
  return true;
}

bool cSnmpRedaruCrate::generateCrateControl(const cDeviceProperty& parent,
                                            std::vector<cDeviceProperty>& rows,
                                            const cDataTreeOptions& options) const {
  cDeviceProperty source;
  if (!snmpTree.find(pt(344), source)) return true;
  source.crateIndex = parent.crateIndex;
  source.slotIndex = source.channelIndex = cDeviceProperty::noIndex;
  appendBits(rows, source, {deviceProperty::type_crate_main_switch_on}, true, 0, [](unsigned) { return 0u; });
  if (options.showAllBits)
    appendBits(rows, source, {R, R, R, R, R, R, R, R, R, R, R, R, R, R, R}, true, 1,
               [this](unsigned i) { return hexStringBitConversion(i); });
  return true;
}

bool cSnmpRedaruCrate::generateSlotStatus(const cDeviceProperty& parent,
                                          std::vector<cDeviceProperty>& rows,
                                          const cDataTreeOptions& options) const {
  const unsigned s = parent.slotIndex;
  if (!hasModule(s) || !modules[s].flagIsQuarn) return true;
  cDeviceProperty source;
  if (!exactLookUp(pt(321), static_cast<unsigned>(modules[s].slotNumber), source)) return true;
  source.crateIndex = parent.crateIndex;
  source.slotIndex = s;
  source.channelIndex = cDeviceProperty::noIndex;
  appendBits(rows, source,
             {273, R, 274, 275, 276, 429, 278, R, 279, 280, 281, 282, 283, 284, 285, 286},
             options.showAllBits, 0, [this](unsigned i) { return hexStringBitConversion(i); });
  return true;
}

bool cSnmpRedaruCrate::generateSlotEventStatus(const cDeviceProperty& parent,
                                               std::vector<cDeviceProperty>& rows,
                                               const cDataTreeOptions& options) const {
  const unsigned s = parent.slotIndex;
  if (!hasModule(s) || !modules[s].flagIsQuarn) return true;
  cDeviceProperty source;
  if (!exactLookUp(pt(323), static_cast<unsigned>(modules[s].slotNumber), source)) return true;
  source.crateIndex = parent.crateIndex;
  source.slotIndex = s;
  source.channelIndex = cDeviceProperty::noIndex;
  appendBits(rows, source, {426, R, 427, R, 428, 429, 430, R, R, R, 431, R, R, 432, 434, R},
             options.showAllBits, 0, [this](unsigned i) { return hexStringBitConversion(i); });
  return true;
}

bool cSnmpRedaruCrate::generateModuleStatusPlusEvents(const cDeviceProperty& parent,
                                                      std::vector<cDeviceProperty>& rows,
                                                      const cDataTreeOptions& options) const {
  const unsigned s = parent.slotIndex;
  if (!hasModule(s) || modules[s].flagIsQuarn) return true;
  const auto position = [this](unsigned i) { return hexStringBitConversion(i); };
  cDeviceProperty summary(pt(295));
  summary.dataType = deviceProperty::data_uint64;
  summary.integerValue = modules[s].statusSummary;
  setIndices(summary, parent);
  appendBits(rows, summary,
             {296, 297, 298, 299, 300, 301, 302, 303, R, 304, 305, 306, 307, 1},
             options.showAllBits, 0, position);
  cDeviceProperty emergency = summary;
  emergency.integerValue = modules[s].flagSoftwareEmergencyOff ? 1 : 0;
  appendBits(rows, emergency, {308}, true, 0, [](unsigned) { return 0u; });
  appendBits(rows, summary, {1}, true, 15, position);
  return true;
}

bool cSnmpRedaruCrate::generateChannelStatus(const cDeviceProperty& parent,
                                             std::vector<cDeviceProperty>& rows,
                                             const cDataTreeOptions& options) const {
  const unsigned x = parent.channelIndex;
  cDeviceProperty source;
  if (!exactLookUp(pt(180), x, source)) return true;
  setIndices(source, parent);
  const cOutput* output = findChannelFromChannelIndex(x);
  const bool reserved = options.showAllBits;
  const auto position = [this](unsigned i) { return hexStringBitConversion(i); };
  if (output != nullptr && output->flagIsQuarn) {
    appendBits(rows, source,
               {235, 243, R, R, 272, 248, R, R, R, R, 254, 256, 257, 258, 260, 261, 262, 263, 269,
                271, R, R, R, R},
               reserved, 0, position);
    return true;
  }
  appendBits(rows, source,
             {235, 244, 245, 246, 247, 249, 250, 251, R, 252, 253, 256, 257, 1}, reserved, 0,
             position);
  cDeviceProperty emergency(pt(180));
  emergency.dataType = deviceProperty::data_uint64;
  emergency.integerValue = output != nullptr && output->flagSoftwareEmergencyOff ? 1 : 0;
  setIndices(emergency, parent);
  appendBits(rows, emergency, {259}, true, 0, [](unsigned) { return 0u; });
  appendBits(rows, source, {1, 1, 1, 1, 1, R, R, R, R}, reserved, 15, position);
  return true;
}

bool cSnmpRedaruCrate::generateChannelControl(const cDeviceProperty& parent,
                                              std::vector<cDeviceProperty>& rows,
                                              const cDataTreeOptions& options) const {
  cDeviceProperty source;
  if (!exactLookUp(pt(188), parent.channelIndex, source)) return true;
  setIndices(source, parent);
  source.writable = false;
  source.convertToEnum();
  const std::pair<int32_t, uint32_t> values[] = {{444, 0}, {445, 1}, {446, 2}, {447, 3},
                                                 {448, 10}};
  for (const auto& [type, value] : values) {
    cDeviceProperty row = source;
    row.type = pt(type);
    row.index = value;
    rows.push_back(std::move(row));
  }
  if (options.showAllBits) {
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
    const cSnmpTree& tree = type == type_system_up_time ? systemTree : snmpTree;
    if (!tree.find(type, row)) continue;
    row.crateIndex = parent.crateIndex;
    row.slotIndex = row.channelIndex = cDeviceProperty::noIndex;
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
  const cModule& module = modules[s];
  auto text = [&](int32_t type, const std::string& value) {
    if (value.empty()) return;
    cDeviceProperty row(pt(type));
    row.dataType = deviceProperty::data_text;
    row.text = value;
    row.writable = false;
    rows.push_back(std::move(row));
  };
  text(525, module.serialNumber);
  text(module.flagIsQuarn ? 528 : 315, module.moduleType);
  text(526, module.firmwareRelease);
  auto fromSlot = [&](int32_t type) {
    cDeviceProperty row;
    if (!lookUp(pt(type), static_cast<unsigned>(module.slotNumber), row))
      return;
    row.crateIndex = parent.crateIndex;
    row.slotIndex = s;
    row.channelIndex = cDeviceProperty::noIndex;
    row.defineUnit();
    row.setReadWriteFromType();
    rows.push_back(std::move(row));
  };
  fromSlot(314);
  if (module.flagIsQuarn)
    for (int32_t type : {317, 318, 319, 320, 329, 327, 328}) fromSlot(type);
  return true;
}

namespace {

using namespace deviceProperty;

// The rows of a channel's property table, appended in the order they are
// asked for. The supervision behaviour and the user configuration hold
// the action and option rows as bit fields.
class cChannelPropertyRows {
 public:
  cChannelPropertyRows(const cSnmpRedaruCrate& crate, const cDeviceProperty& parent,
                       std::vector<cDeviceProperty>& rows)
      : crate_(crate), parent_(parent), rows_(rows) {
    hasBehaviour_ = treeRow(type_supervision_behavior, behaviour_);
    hasUser_ = treeRow(type_user_config, user_);
    behaviour_.writable = user_.writable = true;
  }

  bool hasUserConfiguration() const { return hasUser_; }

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
    if (lowVoltage) row.defineUnitLV();
    rows_.push_back(std::move(row));
  }

  void enumFromTree(property_type type) {
    cDeviceProperty row;
    if (!treeRow(type, row)) return;
    row.writable = true;
    row.convertToEnum();
    rows_.push_back(std::move(row));
  }

  // The two bits of the supervision behaviour from `bit` on.
  void action(property_type type, uint32_t bit) {
    if (!hasBehaviour_) return;
    cDeviceProperty row = behaviour_;
    row.type = type;
    row.dataType = twoBitForm(behaviour_.dataType);
    row.index = bit;
    rows_.push_back(std::move(row));
  }

  void userOption(property_type type, uint32_t bit, bool twoBits) {
    cDeviceProperty row = user_;
    row.type = type;
    row.dataType = twoBits ? twoBitForm(user_.dataType) : oneBitForm(user_.dataType);
    row.index = bit;
    rows_.push_back(std::move(row));
  }

  void heading(property_type type) {
    cDeviceProperty row = cDeviceProperty(type);
    row.auxIndex1 = 1;
    setIndices(row, parent_);
    row.setReadWriteFromType();
    rows_.push_back(std::move(row));
  }

 private:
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
  bool hasBehaviour_ = false;
  bool hasUser_ = false;
};

void appendQuarnChannelProperties(cChannelPropertyRows& table, const cSnmpOutput& output) {
  table.real(type_hardware_voltage_limit_583, output.voltageLimit);
  table.real(type_hardware_current_limit_584, output.currentLimit);
  table.fromTree(type_delayed_trip_time, true);
  table.action(type_supervision_delayed_trip_action, 6);
  table.action(type_supervision_external_inhibit_action, 12);
}

void appendSenseRegulation(cChannelPropertyRows& table, bool muhse) {
  if (table.hasUserConfiguration()) {
    table.userOption(type_switch_off_behavior, 0, false);
    table.heading(type_sense_line_regulation);
    table.userOption(type_sense_regulation_mode_232, 1, true);
    table.userOption(type_sense_regulation, 3, false);
  } else if (muhse) {
    table.enumFromTree(type_sense_regulation_mode);
  }
}

void appendSupervision(cChannelPropertyRows& table, bool muhse) {
  table.heading(type_sense_voltage_supervision);
  table.fromTree(type_minimum_sense_voltage, true);
  table.action(type_supervision_action_for_sense_voltage_below_minimum, 0);
  table.fromTree(type_configuration_maximum_sense_voltage, false);
  table.fromTree(type_maximum_sense_voltage, true);
  table.action(type_supervision_action_maximum_sense_voltage_exceeded, 2);
  table.heading(type_terminal_voltage_supervision);
  table.fromTree(type_configuration_maximum_terminal_voltage, false);
  table.fromTree(type_maximum_terminal_voltage, true);
  table.action(type_supervision_action_maximum_terminal_voltage_exceeded, 4);
  table.heading(type_current_supervision);
  table.fromTree(type_configuration_maximum_current, false, true);
  table.fromTree(type_maximum_current, true, true);
  table.action(type_supervision_action_maximum_current_exceeded, 6);
  table.heading(type_power_supervision);
  table.fromTree(type_maximum_load_power, true);
  table.action(type_supervision_action_maximum_power_exceeded, 10);
  if (muhse) {
    table.heading(type_temperature_supervision);
    table.fromTree(type_configuration_maximum_temperature, false);
    table.fromTree(type_maximum_temperature, true);
    table.action(type_supervision_action_maximum_temperature_exceeded, 8);
  }
  table.heading(type_other_supervision);
  if (!muhse) table.action(type_supervision_action_maximum_temperature_exceeded, 8);
  table.action(type_supervision_action_internal_communication_timeout, 14);
  if (table.hasUserConfiguration()) table.userOption(type_external_inhibit, 4, false);
}

}  // namespace

bool cSnmpRedaruCrate::generateChannelProperties(const cDeviceProperty& parent,
                                                 std::vector<cDeviceProperty>& rows,
                                                 const cDataTreeOptions&) const {
  cChannelPropertyRows table(*this, parent, rows);
  const cOutput* output = findChannelFromChannelIndex(parent.channelIndex);
  if (output == nullptr) return true;
  if (!flagIsMuhse) {
    table.real(type_nominal_voltage, output->nominalVoltage);
    table.real(type_nominal_current, output->nominalCurrent);
  }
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
  for (int32_t type : {189, 183, 198, 202, 191, 184, 199, 203, 182, 201})
    appendVectorProperty(parent.crateIndex, rows, pt(type), parent.channelIndex);
  return true;
}

}  // namespace ox3
