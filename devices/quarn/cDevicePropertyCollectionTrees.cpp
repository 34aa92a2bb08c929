#include <algorithm>
#include <array>
#include <initializer_list>
#include <tuple>
#include <utility>

#include "devices/quarn/cDevicePropertyCollection.h"
#include "devices/model/registerBits.h"
#include "devices/quarn/quarnTypeNumbers.h"

namespace ox3 {

using namespace deviceProperty;

namespace {

constexpr uint32_t groupHead = 1;  // tree level of an entry the GUI can expand

void takeIndices(cDeviceProperty& entry, const cDeviceProperty& node) {
  entry.crateIndex = node.crateIndex;
  entry.slotIndex = node.slotIndex;
  entry.channelIndex = node.channelIndex;
}

property_data_type flagDataType(property_data_type type) {
  switch (type) {
    case data_uint32:
      return data_flags_uint32;
    case data_uint64:
      return data_flags_uint64;
    case data_int32:
      return data_flags_int32;
    case data_int64:
      return data_flags_int64;
    case data_text:
      return data_flags_hex_text;
    case data_uint_bits:
      return data_flags_bits;
    default:
      return type;
  }
}

void addAll(const cDevicePropertyCollection& collection, std::initializer_list<property_type> types,
            const cDeviceProperty& node, std::vector<cDeviceProperty>& entries) {
  for (property_type type : types) collection.addPropertyImpl(type, node, entries);
}

// A register's bit layout: the word and the property kind of each of its
// bits, bit 0 first, 0 where a bit has no meaning.
struct flagTable {
  property_type word;
  std::array<int, 16> flags;
};

constexpr flagTable channelStatusFlags = {
    type_status, {0, 239, 240, 235, 255, 260, 254, 262, 263, 270, 264, 269, 243, 248, 271, 272}};
constexpr flagTable channelEventStatusFlags = {
    type_channel_event, {0, 480, 470, 0, 472, 473, 474, 475, 0, 481, 476, 477, 468, 467, 478, 479}};
constexpr flagTable channelEventMaskFlags = {
    type_channel_event_mask, {0, 495, 486, 0, 488, 0, 489, 490, 0, 496, 491, 492, 484, 483, 493, 494}};
constexpr flagTable channelControlFlags = {
    type_switch, {0, 0, 0, 445, 0, 447, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}};
constexpr flagTable moduleStatusFlags = {
    type_module_status, {273, 0, 274, 275, 276, 0, 278, 0, 279, 280, 281, 282, 283, 284, 285, 286}};
constexpr flagTable moduleEventStatusFlags = {
    type_event_status, {0, 0, 0, 0, 428, 429, 430, 0, 0, 0, 431, 0, 0, 432, 434, 0}};
constexpr flagTable moduleEventMaskFlags = {
    type_module_event_mask, {0, 0, 0, 0, 438, 439, 440, 0, 0, 0, 441, 0, 0, 442, 443, 0}};
constexpr flagTable moduleControlFlags = {
    type_module_control, {0, 0, 0, 0, 0, 0, 514, 0, 0, 0, 0, 515, 516, 0, 517, 0}};

// Always true.
bool appendFlagTable(const cDevicePropertyCollection& collection, const flagTable& table,
                     const cDeviceProperty& node, std::vector<cDeviceProperty>& entries,
                     const cDataTreeOptions& options) {
  cDeviceProperty request(table.word);
  if (!collection.updateProperty(request)) return true;
  request.writable = false;
  takeIndices(request, node);
  const property_data_type flagType = flagDataType(request.dataType);
  for (unsigned b = 0; b < table.flags.size(); ++b) {
    const int flag = table.flags[b];
    if (flag == 0 && !options.showAllBits) continue;
    cDeviceProperty entry = request;
    entry.dataType = flagType;
    entry.index = b;
    entry.type = flag != 0 ? quarnTypes::typeOf(flag) : type_reserved;
    entries.push_back(entry);
  }
  return true;
}

// A cleared curve entry of `node` that carries no value yet.
cDeviceProperty curveEntry(property_type type, const cDeviceProperty& node, std::string name) {
  cDeviceProperty entry;
  entry.clear();
  entry.type = type;
  takeIndices(entry, node);
  entry.name = std::move(name);
  entry.status = status_blank;
  return entry;
}

cDeviceProperty statusBadge(property_type type, device_status_type status) {
  cDeviceProperty entry;
  entry.clear();
  entry.type = type;
  entry.status = status;
  return entry;
}

}  // namespace

// --- property lists ---

bool cDevicePropertyCollection::addPropertyImpl(property_type type, const cDeviceProperty& node,
                                                std::vector<cDeviceProperty>& entries) const {
  auto it = properties.find(type);
  if (it == properties.end()) return false;
  cDeviceProperty entry = it->second;
  takeIndices(entry, node);
  entry.defineUnit();
  setPropReadWrite(entry);
  entries.push_back(std::move(entry));
  return true;
}

bool cDevicePropertyCollection::generateChannelProperties(const cDeviceProperty& node,
                                                          std::vector<cDeviceProperty>& entries,
                                                          const cDataTreeOptions& options) const {
  addAll(*this, {type_nominal_voltage, type_nominal_current, type_hardware_voltage_limit_583,
                 type_hardware_current_limit_584, type_output_polarity, type_output_mode_index,
                 type_delayed_trip_time_578, type_delayed_trip_action, type_external_inhibit_action,
                 type_vct_coefficient, type_external_temperature}, node, entries);
  if (options.showEventProperties)
    addAll(*this, {type_channel_event_mask, type_group_index}, node, entries);
  return true;
}

bool cDevicePropertyCollection::generateModuleProperties(const cDeviceProperty& node,
                                                         std::vector<cDeviceProperty>& entries,
                                                         const cDataTreeOptions& options) const {
  addAll(*this, {type_serial_number_525, type_firmware_528, type_firmware_release_538,
                 type_description_529, type_hardware_voltage_limit, type_hardware_current_limit,
                 type_module_voltage_ramp_speed, type_module_current_ramp_speed}, node, entries);
  int control = 0;
  if (getPropertyValueAsInteger(type_module_control, control)) {
    cDeviceProperty word;
    word.clear();
    word.type = type_module_control;
    word.dataType = data_int32;
    word.setIntegerValue(control);
    word.dataType = flagDataType(word.dataType);
    word.writable = true;
    takeIndices(word, node);
    for (auto [type, position] : {std::pair{type_module_control_fine_adjustment, 12u},
                                  std::pair{type_module_control_kill_enable, 14u}}) {
      cDeviceProperty flag = word;
      flag.type = type;
      flag.index = position;
      entries.push_back(flag);
    }
  }
  addAll(*this, {type_adc_sample_rate, type_adc_filter_size, type_error_detection_threshold,
                 type_can_bit_rate, type_module_temperature_518, type_module_supply_voltage_5v_520,
                 type_module_supply_voltage_24v_521, type_module_supply_voltage_minus_24v}, node, entries);
  if (options.showEventProperties) addAll(*this, {type_module_event_mask,
                 type_module_event_channel_status, type_module_event_channel_mask,
                 type_module_event_group_status, type_module_event_group_mask}, node, entries);
  return true;
}

// --- trees ---

bool cDevicePropertyCollection::generateModuleChannelTree(const cDeviceProperty& node,
                                                          std::vector<cDeviceProperty>& entries,
                                                          const cDataTreeOptions& options,
                                                          bool connected) const {
  const bool responding = connected && moduleResponding;
  for (unsigned i = 0; i < channels.size(); ++i) {
    const cDevicePropertyCollection& channel = channels[i];
    cDeviceProperty entry;
    entry.clear();
    entry.type = type_channel;
    if (options.expandChannels) entry.auxIndex1 = groupHead;
    entry.name = "Channel " + std::to_string(i);
    entry.crateIndex = node.crateIndex;
    entry.slotIndex = node.slotIndex;
    entry.channelIndex = i;
    entry.status = channel.computeChannelStatus(responding);
    entries.push_back(entry);
    if (!options.showCurves) continue;
    for (auto [indexType, entryType] :
         {std::pair{type_curve_index_4, type_output_voltage_live},
          std::pair{type_curve_index_7, type_output_current_live}}) {
      int curve = 0;
      if (!channel.getPropertyValueAsInteger(indexType, curve)) continue;
      cDeviceProperty curveEntry = entry;
      curveEntry.type = entryType;
      curveEntry.name = getCurveName(indexType, i, 0);
      curveEntry.integerValue = curve;
      curveEntry.status = status_blank;
      entries.push_back(std::move(curveEntry));
    }
  }
  return true;
}

bool cDevicePropertyCollection::generateModuleTree(const cDeviceProperty& node,
                                                   std::vector<cDeviceProperty>& entries,
                                                   const cDataTreeOptions& options,
                                                   bool connected) const {
  if (!options.showModuleChannels) return true;
  const unsigned count = static_cast<unsigned>(channels.size());
  if (options.showCurves && count >= 2) {
    for (auto [indexType, entryType] :
         {std::pair{type_curve_index_4, type_voltage_curves},
          std::pair{type_curve_index_7, type_current_curves}}) {
      if (channels[0].properties.count(indexType) == 0) continue;
      entries.push_back(curveEntry(entryType, node, getCurveName(indexType, 0, count - 1)));
    }
  }
  generateModuleChannelTree(node, entries, options, connected);
  int curve = 0;
  if (options.showCurves && getPropertyValueAsInteger(type_curve_index_0, curve)) {
    cDeviceProperty monitoring;
    monitoring.clear();
    monitoring.type = type_module_monitoring;
    monitoring.name = "Module Monitoring";
    monitoring.auxIndex1 = groupHead;
    takeIndices(monitoring, node);
    entries.push_back(std::move(monitoring));
  }
  return true;
}

bool cDevicePropertyCollection::generateModuleSupervisionTree(const cDeviceProperty& node,
                                                              std::vector<cDeviceProperty>& entries,
                                                              const cDataTreeOptions& /*options*/,
                                                              bool /*connected*/) const {
  for (auto [indexType, entryType] :
       {std::pair{type_curve_index_0, type_module_temperature_live},
        std::pair{type_curve_index_1, type_module_supply_5v_live},
        std::pair{type_curve_index_2, type_module_supply_24v_live},
        std::pair{type_curve_index_3, type_module_supply_minus_24v_live}}) {
    int curve = 0;
    if (!getPropertyValueAsInteger(indexType, curve)) continue;
    cDeviceProperty entry = curveEntry(entryType, node, getCurveName(indexType, 0, 0));
    entry.integerValue = curve;
    entries.push_back(std::move(entry));
  }
  return true;
}

// --- flag tables ---

bool cDevicePropertyCollection::generateChannelStatus(const cDeviceProperty& node,
                                                      std::vector<cDeviceProperty>& entries,
                                                      const cDataTreeOptions& options) const {
  return appendFlagTable(*this, channelStatusFlags, node, entries, options);
}

bool cDevicePropertyCollection::generateChannelEventStatus(const cDeviceProperty& node,
                                                           std::vector<cDeviceProperty>& entries,
                                                           const cDataTreeOptions& options) const {
  return appendFlagTable(*this, channelEventStatusFlags, node, entries, options);
}

bool cDevicePropertyCollection::generateChannelEventMask(const cDeviceProperty& node,
                                                         std::vector<cDeviceProperty>& entries,
                                                         const cDataTreeOptions& options) const {
  return appendFlagTable(*this, channelEventMaskFlags, node, entries, options);
}

bool cDevicePropertyCollection::generateChannelControl(const cDeviceProperty& node,
                                                       std::vector<cDeviceProperty>& entries,
                                                       const cDataTreeOptions& options) const {
  return appendFlagTable(*this, channelControlFlags, node, entries, options);
}

bool cDevicePropertyCollection::generateModuleStatus(const cDeviceProperty& node,
                                                     std::vector<cDeviceProperty>& entries,
                                                     const cDataTreeOptions& options) const {
  return appendFlagTable(*this, moduleStatusFlags, node, entries, options);
}

bool cDevicePropertyCollection::generateModuleEventStatus(const cDeviceProperty& node,
                                                          std::vector<cDeviceProperty>& entries,
                                                          const cDataTreeOptions& options) const {
  return appendFlagTable(*this, moduleEventStatusFlags, node, entries, options);
}

bool cDevicePropertyCollection::generateModuleEventMask(const cDeviceProperty& node,
                                                        std::vector<cDeviceProperty>& entries,
                                                        const cDataTreeOptions& options) const {
  return appendFlagTable(*this, moduleEventMaskFlags, node, entries, options);
}

bool cDevicePropertyCollection::generateModuleControl(const cDeviceProperty& node,
                                                      std::vector<cDeviceProperty>& entries,
                                                      const cDataTreeOptions& options) const {
  return appendFlagTable(*this, moduleControlFlags, node, entries, options);
}

bool cDevicePropertyCollection::generateModuleEventChannelMask(
    const cDeviceProperty& node, std::vector<cDeviceProperty>& entries,
    const cDataTreeOptions& options) const {
  flagTable table = {type_module_event_channel_mask, {}};
  const size_t named = std::min<size_t>(channels.size(), table.flags.size());
  for (size_t b = 0; b < named; ++b)
    table.flags[b] = type_module_event_channel_mask_ch_0 + static_cast<int>(b);
  return appendFlagTable(*this, table, node, entries, options);
}

// --- status-flag strips ---
// A badge takes a flag's colour for what is no error: a warning for a
// transient state, a notice for an operating mode or setting, inactive for
// a channel that is off.

void cDevicePropertyCollection::generateModuleStatusFlags(
    const cDeviceProperty& /*node*/, std::vector<cDeviceProperty>& flags,
    const cDataTreeOptions& /*options*/) const {
  int s = 0;
  if (!getPropertyValueAsInteger(type_module_status, s)) return;
  int e = 0;
  if (!getPropertyValueAsInteger(type_event_status, e)) e = 0;
  auto error = [&](property_type type) { flags.push_back(statusBadge(type, status_error_flag)); };
  // Several status bits are set while all is well; a clear bit is the fault.
  if (testBit(s, 4)) {
    error(type_module_status_maintenance_required);
  } else if (testBit(e, 4)) {
    error(type_module_event_maintenance_required);
  }
  for (auto [n, statusFlag, eventFlag] :
       {std::tuple{14u, type_module_status_temperature_high, type_module_event_temperature_high},
        std::tuple{13u, type_module_status_power_supply_failure,
                   type_module_event_power_supply_failure_432}}) {
    if (!testBit(s, n)) {
      error(statusFlag);
    } else if (testBit(e, n)) {
      error(eventFlag);
    }
  }
  if (!testBit(s, 12)) error(type_module_status_module_error);
  if (testBit(e, 5)) error(type_module_event_hardware_voltage_limit_exceeded);
  if (!testBit(s, 10)) {
    error(type_module_status_safety_loop_open);
  } else if (testBit(e, 10)) {
    error(type_module_event_safety_loop_open);
  }
  if (testBit(s, 11)) error(type_module_status_event_active);
  if (!testBit(s, 8)) error(type_module_status_sum_error);
  if (testBit(s, 3)) flags.push_back(statusBadge(type_module_status_high_voltage_on, status_ok));
  if (testBit(s, 15)) flags.push_back(statusBadge(type_module_status_kill_enabled, status_flag_notice));
  if (testBit(s, 0))
    flags.push_back(statusBadge(type_module_status_fine_adjustment_active, status_flag_notice));
  if (testBit(s, 2)) flags.push_back(statusBadge(type_module_status_live_insertion, status_flag_warning));
  if (testBit(s, 6)) flags.push_back(statusBadge(type_module_status_input_error, status_flag_warning));
  if (!testBit(s, 9)) flags.push_back(statusBadge(type_module_status_ramping, status_flag_warning));
}

void cDevicePropertyCollection::generateChannelStatusFlags(
    const cDeviceProperty& /*node*/, std::vector<cDeviceProperty>& flags,
    const cDataTreeOptions& /*options*/) const {
  int s = 0;
  if (!getPropertyValueAsInteger(type_status, s)) return;
  int e = 0;
  if (!getPropertyValueAsInteger(type_channel_event, e)) e = 0;
  flags.push_back(testBit(s, 3) ? statusBadge(type_channel_status_on, status_ok)
                                : statusBadge(type_channel_control_off, status_flag_inactive));
  // A bit of the status word and its event, in the order of the strip.
  for (auto [n, statusFlag, eventFlag] : {
           std::tuple{5u, type_channel_status_emergency_off_260, type_channel_event_emergency_off},
           std::tuple{13u, type_channel_status_current_trip_occurred_265,
                      type_channel_event_current_trip_occurred},
           std::tuple{12u, type_channel_status_external_inhibit_detected,
                      type_channel_event_external_inhibit_detected},
           std::tuple{15u, type_channel_status_voltage_limit_exceeded,
                      type_channel_event_voltage_limit_exceeded},
           std::tuple{14u, type_channel_status_current_limit_exceeded_271,
                      type_channel_event_current_limit_exceeded},
           std::tuple{11u, type_channel_status_vbound_exceeded, type_channel_event_vbound_exceeded},
           std::tuple{10u, type_channel_status_ibound_exceeded, type_channel_event_ibound_exceeded},
           std::tuple{1u, type_channel_status_arc_detection, type_channel_event_arc_detection}}) {
    if (testBit(s, n)) {
      flags.push_back(statusBadge(statusFlag, status_error_flag));
    } else if (testBit(e, n)) {
      flags.push_back(statusBadge(eventFlag, status_error_flag));
    }
  }
  if (testBit(e, 9)) flags.push_back(statusBadge(type_channel_event_arc_management_error, status_error_flag));
  if (testBit(s, 6))
    flags.push_back(statusBadge(type_channel_status_constant_current_mode_254, status_flag_notice));
  if (testBit(s, 7))
    flags.push_back(statusBadge(type_channel_status_constant_voltage_mode, status_flag_notice));
  if (testBit(s, 8))
    flags.push_back(statusBadge(type_channel_status_low_current_measurement_range, status_flag_notice));
  if (testBit(s, 4)) flags.push_back(statusBadge(type_channel_status_ramping, status_flag_warning));
  if (testBit(s, 2)) flags.push_back(statusBadge(type_channel_status_input_error, status_flag_warning));
}

}  // namespace ox3
