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

// Colour classes of the views without a text of their own: 30 transient
// states, 31 operating modes and settings, 32 a channel that is off.
device_status_type statusOf(int code) { return static_cast<device_status_type>(code); }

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

void addAll(const cDevicePropertyCollection& collection, std::initializer_list<int> types,
            const cDeviceProperty& node, std::vector<cDeviceProperty>& entries) {
  for (int type : types) collection.addPropertyImpl(quarnTypes::typeOf(type), node, entries);
}

// A word and the flag type of each of its bits, 0 where a bit has no meaning.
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
cDeviceProperty curveEntry(int type, const cDeviceProperty& node, std::string name) {
  cDeviceProperty entry;
  entry.clear();
  entry.type = quarnTypes::typeOf(type);
  takeIndices(entry, node);
  entry.name = std::move(name);
  entry.status = status_blank;
  return entry;
}

cDeviceProperty statusBadge(int type, device_status_type status) {
  cDeviceProperty entry;
  entry.clear();
  entry.type = quarnTypes::typeOf(type);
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
  addAll(*this, {585, 586, 583, 584, 581, 580, 578, 577, 579, 574, 575}, node, entries);
  if (options.showEventProperties) addAll(*this, {482, 179}, node, entries);
  return true;
}

bool cDevicePropertyCollection::generateModuleProperties(const cDeviceProperty& node,
                                                         std::vector<cDeviceProperty>& entries,
                                                         const cDataTreeOptions& options) const {
  addAll(*this, {525, 528, 538, 529, 317, 318, 319, 320}, node, entries);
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
    for (auto [type, position] : {std::pair{516, 12u}, std::pair{517, 14u}}) {
      cDeviceProperty flag = word;
      flag.type = quarnTypes::typeOf(type);
      flag.index = position;
      entries.push_back(flag);
    }
  }
  addAll(*this, {523, 524, 519, 527, 518, 520, 521, 522}, node, entries);
  if (options.showEventProperties) addAll(*this, {435, 324, 531, 532, 533}, node, entries);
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
         {std::pair{type_curve_index_4, 71}, std::pair{type_curve_index_7, 74}}) {
      int curve = 0;
      if (!channel.getPropertyValueAsInteger(indexType, curve)) continue;
      cDeviceProperty curveEntry = entry;
      curveEntry.type = quarnTypes::typeOf(entryType);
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
         {std::pair{type_curve_index_4, 64}, std::pair{type_curve_index_7, 67}}) {
      if (channels[0].properties.count(indexType) == 0) continue;
      entries.push_back(curveEntry(entryType, node, getCurveName(indexType, 0, count - 1)));
    }
  }
  generateModuleChannelTree(node, entries, options, connected);
  int curve = 0;
  if (options.showCurves && getPropertyValueAsInteger(type_curve_index_0, curve)) {
    cDeviceProperty monitoring;
    monitoring.clear();
    monitoring.type = quarnTypes::typeOf(63);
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
       {std::pair{type_curve_index_0, 59}, std::pair{type_curve_index_1, 60},
        std::pair{type_curve_index_2, 61}, std::pair{type_curve_index_3, 62}}) {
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
  for (size_t b = 0; b < named; ++b) table.flags[b] = 497 + static_cast<int>(b);  // "CH 0" on
  return appendFlagTable(*this, table, node, entries, options);
}

// --- status-flag strips ---

void cDevicePropertyCollection::generateModuleStatusFlags(
    const cDeviceProperty& /*node*/, std::vector<cDeviceProperty>& flags,
    const cDataTreeOptions& /*options*/) const {
  int s = 0;
  if (!getPropertyValueAsInteger(type_module_status, s)) return;
  int e = 0;
  if (!getPropertyValueAsInteger(type_event_status, e)) e = 0;
  // Several status bits are set while all is well; a clear bit is the fault.
  if (testBit(s, 4)) {
    flags.push_back(statusBadge(276, status_error_flag));
  } else if (testBit(e, 4)) {
    flags.push_back(statusBadge(428, status_error_flag));
  }
  for (auto [n, statusFlag, eventFlag] : {std::tuple{14u, 285, 434}, std::tuple{13u, 284, 432}}) {
    if (!testBit(s, n)) {
      flags.push_back(statusBadge(statusFlag, status_error_flag));
    } else if (testBit(e, n)) {
      flags.push_back(statusBadge(eventFlag, status_error_flag));
    }
  }
  if (!testBit(s, 12)) flags.push_back(statusBadge(283, status_error_flag));
  if (testBit(e, 5)) flags.push_back(statusBadge(429, status_error_flag));
  if (!testBit(s, 10)) {
    flags.push_back(statusBadge(281, status_error_flag));
  } else if (testBit(e, 10)) {
    flags.push_back(statusBadge(431, status_error_flag));
  }
  if (testBit(s, 11)) flags.push_back(statusBadge(282, status_error_flag));
  if (!testBit(s, 8)) flags.push_back(statusBadge(279, status_error_flag));
  if (testBit(s, 3)) flags.push_back(statusBadge(275, status_ok));
  if (testBit(s, 15)) flags.push_back(statusBadge(286, statusOf(31)));
  if (testBit(s, 0)) flags.push_back(statusBadge(273, statusOf(31)));
  if (testBit(s, 2)) flags.push_back(statusBadge(274, statusOf(30)));
  if (testBit(s, 6)) flags.push_back(statusBadge(278, statusOf(30)));
  if (!testBit(s, 9)) flags.push_back(statusBadge(280, statusOf(30)));
}

void cDevicePropertyCollection::generateChannelStatusFlags(
    const cDeviceProperty& /*node*/, std::vector<cDeviceProperty>& flags,
    const cDataTreeOptions& /*options*/) const {
  int s = 0;
  if (!getPropertyValueAsInteger(type_status, s)) return;
  int e = 0;
  if (!getPropertyValueAsInteger(type_channel_event, e)) e = 0;
  flags.push_back(testBit(s, 3) ? statusBadge(235, status_ok) : statusBadge(444, statusOf(32)));
  for (auto [n, statusFlag, eventFlag] :
       {std::tuple{5u, 260, 473}, std::tuple{13u, 265, 467}, std::tuple{12u, 243, 468},
        std::tuple{15u, 272, 479}, std::tuple{14u, 271, 478}, std::tuple{11u, 269, 477},
        std::tuple{10u, 264, 476}, std::tuple{1u, 239, 480}}) {
    if (testBit(s, n)) {
      flags.push_back(statusBadge(statusFlag, status_error_flag));
    } else if (testBit(e, n)) {
      flags.push_back(statusBadge(eventFlag, status_error_flag));
    }
  }
  if (testBit(e, 9)) flags.push_back(statusBadge(481, status_error_flag));
  if (testBit(s, 6)) flags.push_back(statusBadge(254, statusOf(31)));
  if (testBit(s, 7)) flags.push_back(statusBadge(262, statusOf(31)));
  if (testBit(s, 8)) flags.push_back(statusBadge(263, statusOf(31)));
  if (testBit(s, 4)) flags.push_back(statusBadge(255, statusOf(30)));
  if (testBit(s, 2)) flags.push_back(statusBadge(240, statusOf(30)));
}

}  // namespace ox3
