#include "devices/quarn/cQuarnCommon.h"

#include <cmath>
#include <utility>

namespace ox3 {

using namespace deviceProperty;

namespace {

const std::vector<std::string> failureActions = {
    "Ignore failure", "Switch off channel", "Switch off all channels of the same group",
    "Switch off LV channels of entire crate"};

void append(std::vector<std::string>& texts, const std::vector<std::string>& more) {
  texts.insert(texts.end(), more.begin(), more.end());
}

}  // namespace

void cQuarnCommon::getEnumValues(const cDeviceProperty& property, std::vector<std::string>& texts,
                                 std::vector<bool>& enabled) {
  switch (static_cast<int>(property.type)) {
    case type_sense_regulation_mode:
    case type_sense_regulation_mode_232:
      append(texts, {"Fast (short cable)", "Moderate (medium length cable)", "Slow (long cable)"});
      if (property.type == type_sense_regulation_mode_232) texts.push_back("Slow");
      return;
    case type_supervision_action_for_sense_voltage_below_minimum:
    case type_supervision_action_maximum_sense_voltage_exceeded:
    case type_supervision_action_maximum_current_exceeded:
    case type_supervision_action_internal_communication_timeout:
      append(texts, failureActions);
      return;
    case type_supervision_action_maximum_terminal_voltage_exceeded:
    case type_supervision_action_maximum_temperature_exceeded:
    case type_supervision_action_maximum_power_exceeded:
      append(texts, failureActions);
      enabled.insert(enabled.end(), {false, true, true, true});
      return;
    case type_supervision_delayed_trip_action:
    case type_supervision_external_inhibit_action:
      append(texts, {"Ignore failure", "Ramp down channel", "Switch off channel without ramp",
                     "Switch off entire module without ramp"});
      return;
    case type_switch_off_behavior:
      append(texts, {"Ramp down at switch off", "No ramp at switch off"});
      return;
    case type_sense_regulation: append(texts, {"External sense", "Internal sense"}); return;
    case type_external_inhibit:
      append(texts, {"External inhibit disabled", "External inhibit enabled"});
      return;
    case type_on_off: {
      // The spelling is what users have always seen.
      const std::string scope = property.slotIndex > 9999 ? "crate" : "module";
      texts.push_back("Switch channels off for entrire " + scope);
      texts.push_back("Switch channels on for entrire " + scope);
      return;
    }
    default:
      return;
  }
}

void cQuarnCommon::appendRegisterFlags(const cDeviceProperty& node,
                                       std::vector<cDeviceProperty>& entries,
                                       const cDataTreeOptions& options, uint32_t bits,
                                       const std::vector<int32_t>& types) {
  for (uint32_t bit = 0; bit < types.size(); ++bit) {
    const int32_t type = types[bit];
    if (type == noBitProperty && !options.showAllBits) continue;
    cDeviceProperty entry;
    entry.type = static_cast<property_type>(type == noBitProperty ? alwaysPlaceholder : type);
    entry.dataType = data_flags_uint64;
    entry.integerValue = static_cast<int64_t>(bits);
    entry.index = bit;
    entry.crateIndex = node.crateIndex;
    entry.channelIndex = node.channelIndex;
    entry.slotIndex = cDeviceProperty::noIndex;
    entry.writable = false;
    entries.push_back(entry);
  }
}

void cQuarnCommon::appendConfigurationMask(property_type heading, const cDeviceProperty& node,
                                           std::vector<cDeviceProperty>& entries,
                                           const std::vector<int32_t>& types) const {
  // Every tree option but showAllBits and the last three, so no placeholders.
  cDataTreeOptions o;
  o.showChannels = o.option2 = o.groupModules = o.groupChannels = o.option5 = true;
  o.showModules = o.option7 = o.expandChannels = o.option9 = o.expandModules = true;
  o.crateInformation = o.option12 = o.option13 = o.showModuleChannels = true;
  o.toolTipName = o.toolTipStatus = true;
  entries.push_back(groupEntry(heading));
  const size_t first = entries.size();
  appendRegisterFlags(node, entries, o, eventMaskBits, types);
  for (size_t i = first; i < entries.size(); ++i) entries[i].writable = true;
}

cDeviceProperty cQuarnCommon::groupEntry(property_type type) {
  cDeviceProperty group;
  group.type = type;
  group.auxIndex1 = 1;
  return group;
}

const uint32_t* cQuarnCommon::findRegister(register_kind kind) const {
  switch (kind) {
    case register_kind::status: return &statusBits;
    case register_kind::control: return &controlBits;
    case register_kind::event_status: return &eventStatusBits;
    case register_kind::event_mask: return &eventMaskBits;
    case register_kind::none: break;
  }
  return nullptr;
}

uint32_t* cQuarnCommon::findRegister(register_kind kind) {
  return const_cast<uint32_t*>(std::as_const(*this).findRegister(kind));
}

bool cQuarnCommon::storeRegister(register_kind kind, const cDeviceProperty& property,
                                 bool& changed) {
  uint32_t* reg = findRegister(kind);
  if (reg == nullptr) return false;
  int value = 0;
  if (!property.getValueAsInteger(value)) return true;
  if (static_cast<uint32_t>(value) == *reg) return true;
  *reg = static_cast<uint32_t>(value);
  changed = true;
  return true;
}

bool cQuarnCommon::readRegister(register_kind kind, cDeviceProperty& request) const {
  const uint32_t* reg = findRegister(kind);
  if (reg == nullptr) return false;
  request.setIntegerValue(static_cast<int>(*reg));
  return true;
}

void cQuarnCommon::storeReal(double value, double& stored, bool& changed) {
  if (value == stored) return;  // false whenever either side is NaN
  stored = value;
  changed = true;
}

}  // namespace ox3
