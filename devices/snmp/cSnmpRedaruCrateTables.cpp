// Property, value and flag tables of a crate, module or channel.
#include <initializer_list>

#include "devices/snmp/cSnmpRedaruCrate.h"
#include "devices/snmp/snmpTypeNumbers.h"

namespace ox3 {

using snmp::dt;
using snmp::pt;

namespace {

constexpr int32_t kReserved = 1;
// In a bit table: a reserved row listed only with the reserved-bits option.
constexpr int32_t R = -1;

deviceProperty::property_data_type twoBitForm(deviceProperty::property_data_type type) {
  switch (static_cast<int>(type)) {
    case 4: return dt(22);
    case 5: return dt(23);
    case 6: return dt(24);
    case 7: return dt(26);
    default: return type;
  }
}

deviceProperty::property_data_type oneBitForm(deviceProperty::property_data_type type) {
  const int t = static_cast<int>(type);
  return t >= 4 && t <= 7 ? dt(21) : type;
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
  appendBits(rows, source, {351}, true, 0, [](unsigned) { return 0u; });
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
  for (int32_t type : {411, 397, 165, 399}) {
    cDeviceProperty row;
    const cSnmpTree& tree = type == 165 ? systemTree : snmpTree;
    if (!tree.find(pt(type), row)) continue;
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

bool cSnmpRedaruCrate::generateChannelProperties(const cDeviceProperty& parent,
                                                 std::vector<cDeviceProperty>& rows,
                                                 const cDataTreeOptions&) const {
  const unsigned x = parent.channelIndex;
  auto treeRow = [&](int32_t type, cDeviceProperty& row) {
    if (!lookUp(pt(type), x, row)) return false;
    setIndices(row, parent);
    row.defineUnit();
    return true;
  };
  cDeviceProperty behaviour, user;
  const bool hasB = treeRow(195, behaviour);
  const bool hasU = treeRow(219, user);
  behaviour.writable = user.writable = true;
  const cOutput* output = findChannelFromChannelIndex(x);
  if (output == nullptr) return true;

  auto real = [&](int32_t type, double value) {
    cDeviceProperty row(pt(type));
    row.dataType = deviceProperty::data_double;
    row.realValue = value;
    setIndices(row, parent);
    row.defineUnit();
    row.setReadWriteFromType();
    rows.push_back(std::move(row));
  };
  auto fromTree = [&](int32_t type, bool writable, bool lowVoltage = false) {
    cDeviceProperty row;
    if (!treeRow(type, row)) return;
    row.writable = writable;
    if (lowVoltage) row.defineUnitLV();
    rows.push_back(std::move(row));
  };
  auto action = [&](int32_t type, uint32_t bit) {
    if (!hasB) return;
    cDeviceProperty row = behaviour;
    row.type = pt(type);
    row.dataType = twoBitForm(behaviour.dataType);
    row.index = bit;
    rows.push_back(std::move(row));
  };
  auto userRow = [&](int32_t type, uint32_t bit, bool twoBits) {
    cDeviceProperty row = user;
    row.type = pt(type);
    row.dataType = twoBits ? twoBitForm(user.dataType) : oneBitForm(user.dataType);
    row.index = bit;
    rows.push_back(std::move(row));
  };
  auto heading = [&](int32_t type) {
    cDeviceProperty row = cDeviceProperty(pt(type));
    row.auxIndex1 = 1;
    setIndices(row, parent);
    row.setReadWriteFromType();
    rows.push_back(std::move(row));
  };

  if (!flagIsMuhse) {
    real(585, output->nominalVoltage);
    real(586, output->nominalCurrent);
  }
  if (output->flagIsQuarn) {
    real(583, output->voltageLimit);
    real(584, output->currentLimit);
    fromTree(214, true);
    action(226, 6);
    action(229, 12);
    return true;
  }
  fromTree(185, false);
  fromTree(179, true);
  if (hasU) {
    userRow(231, 0, false);
    heading(79);
    userRow(232, 1, true);
    userRow(233, 3, false);
  } else if (flagIsMuhse) {
    cDeviceProperty row;
    if (treeRow(217, row)) {
      row.writable = true;
      row.convertToEnum();
      rows.push_back(std::move(row));
    }
  }
  heading(80);
  fromTree(196, true);
  action(222, 0);
  fromTree(201, false);
  fromTree(197, true);
  action(223, 2);
  heading(81);
  fromTree(202, false);
  fromTree(198, true);
  action(224, 4);
  heading(82);
  fromTree(203, false, true);
  fromTree(199, true, true);
  action(225, 6);
  heading(83);
  fromTree(204, true);
  action(228, 10);
  if (flagIsMuhse) {
    heading(85);
    fromTree(218, false);
    fromTree(200, true);
    action(227, 8);
  }
  heading(86);
  if (!flagIsMuhse) action(227, 8);
  action(230, 14);
  if (hasU) userRow(234, 4, false);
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
