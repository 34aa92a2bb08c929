// Display texts of property kinds, status codes and units: how a kind's
// name, heading, description and flag tool tip are formed. The fixed names
// of the kinds are the table in devicePropertyNames.cpp.
#include <string>

#include "devices/model/cDeviceProperty.h"
#include "devices/model/devicePropertyNames.h"

namespace ox3 {

using namespace deviceProperty;

using devicePropertyNames::fixedLongName;
using devicePropertyNames::fixedShortName;

namespace {

// Crates, modules, channels and groups are named by their item number,
// written only up to the largest number such an item can have.
const char* itemWord(int kind, unsigned& largestIndex) {
  switch (kind) {
    case type_crate:
      largestIndex = 9999999;
      return "Crate ";
    case type_module:
      largestIndex = 999999;
      return "Module ";
    case type_channel:
      largestIndex = 999999;
      return "Channel ";
    case type_group:
      largestIndex = 9999;
      return "Group ";
    default:
      return nullptr;
  }
}

struct toolTipFamily {
  int first;
  int last;
  const char* prefix;
};

constexpr toolTipFamily toolTipFamilies[] = {
    {180, 180, "Channel Status Flag: "},      {235, 272, "Channel Status Flag: "},
    {188, 188, "Channel Control Flag: "},     {444, 452, "Channel Control Flag: "},
    {273, 294, "Module Status Flag: "},       {321, 321, "Module Status Flag: "},
    {295, 308, "Module Status/Event Flag: "}, {323, 323, "Module Event Flag: "},
    {426, 432, "Module Event Flag: "},        {434, 434, "Module Event Flag: "},
    {345, 345, "Crate Status Flag: "},        {352, 365, "Crate Status Flag: "},
    {435, 443, "Module Event Mask: "},        {466, 481, "Channel Event Flag: "},
    {482, 496, "Channel Event Mask: "},       {513, 517, "Module Control Flag: "},
};

struct stateSentences {
  const char* whenSet;
  const char* whenClear;
};

// Switches whose tool tip explains their state in a sentence.
const stateSentences* sentencesOf(int kind) {
  static constexpr stateSentences autoStart{"Auto start is enabled.", "Auto start is disabled."};
  static constexpr stateSentences saveCurrent{"The current will be saved to EEPROM.",
                                              "The current will not be saved to EEPROM."};
  static constexpr stateSentences saveVoltage{"The voltage will be saved to EEPROM.",
                                              "The voltage will not be saved to EEPROM."};
  static constexpr stateSentences saveRamp{"The ramp speed will be saved to EEPROM.",
                                           "The ramp speed will not be saved to EEPROM."};
  static constexpr stateSentences quality{
      "The quality of the output voltage is currently not guaranteed.",
      "The quality of the output voltage is guaranteed."};
  switch (kind) {
    case type_enable_auto_start:
      return &autoStart;
    case type_save_current_to_eeprom:
      return &saveCurrent;
    case type_save_voltage_to_eeprom:
      return &saveVoltage;
    case type_save_ramp_speed_to_eeprom:
      return &saveRamp;
    case type_crate_status_output_quality:
      return &quality;
    default:
      return nullptr;
  }
}

// The words of the actions that have no name of their own: the entry of
// the row menu (or the page's button of the same words) that gives it, so
// that a line about its write names it as the user chose it.
const char* actionWords(int kind) {
  switch (kind) {
    case type_switch_channel_on: return "Switch Channel On";
    case type_switch_channel_off: return "Switch Channel Off";
    case type_channel_emergency_off: return "Emergency Off";
    case type_channel_clear_emergency: return "Clear Emergency";
    case type_channel_clear_events: return "Clear Channel Events";
    case type_switch_all_channels_on: return "Switch All Channels On";
    case type_switch_all_channels_off: return "Switch All Channels Off";
    case type_emergency_off_of_all_channels: return "Emergency Off For All Channels";
    case type_clear_emergency_of_all_channels: return "Clear Emergency For All Channels";
    case type_clear_events_of_all_channels: return "Clear All Channels Events";
    // As the SNMP crate's menu names them.
    case type_switch_crate_on: return "Switch Crate On";
    case type_switch_crate_off: return "Switch Crate Off";
    // Entries that carry their row's own word ("Reset Crate"), which the
    // kind alone does not know, or that each family words otherwise.
    case type_device_reset: return "Device reset";
    case type_module_clear_events: return "Clear module events";
    case type_clear_events_of_all_modules: return "Clear events of all modules";
    case type_module_reset: return "Module reset";
    case type_reconnect: return "Reconnect";
    // As the ZOZ/ZUZ menu names both, on a channel's row and on the crate's.
    case type_confirm_channel_voltage_settings: return "Confirm Voltage Settings (Start Ramping)";
    case type_confirm_all_voltage_settings: return "Confirm Voltage Settings (Start Ramping)";
    // The DO51R's own kinds, as its menu labels them (its spelling kept).
    case type_switch_setpoint_on: return "Switch setpoint on";
    case type_switch_setpoint_off: return "Swich setpoint off";
    case type_shutdown_request: return "Shutdown request";
    default: return nullptr;
  }
}

}  // namespace

const char* cDeviceProperty::getActionWords(property_type kind) { return actionWords(kind); }

std::string cDeviceProperty::getWriteSubject() const {
  // An action given from a row's menu carries the row's name: the action is
  // named by its words, never by the row's.
  if (const char* words = actionWords(type)) return words;
  // The crate's main switch carries its state as its value.
  if (type == type_crate_main_switch) return integerValue != 0 ? "Switch crate on" : "Switch crate off";
  std::string subject = getTypeAsString(type, name, index);
  if (!subject.empty()) return subject;
  return "Write of kind " + std::to_string(static_cast<int>(type));
}

std::string cDeviceProperty::getTypeAsString(property_type kind, const std::string& text,
                                             unsigned index) {
  unsigned largestIndex = 0;
  if (const char* word = itemWord(kind, largestIndex)) {
    if (!text.empty()) return text;
    std::string result = word;
    if (index <= largestIndex) result += std::to_string(index);
    return result;
  }
  if (const char* name = fixedLongName(kind)) return name;
  return text;
}

std::string cDeviceProperty::getTypeAsString(property_type kind, const std::string& text) {
  return getTypeAsString(kind, text, noIndex);
}

std::string cDeviceProperty::getTypeAsString(property_type kind) {
  return getTypeAsString(kind, std::string(), noIndex);
}

std::string cDeviceProperty::getTypeAsString() const { return getTypeAsString(type, name, index); }

std::string cDeviceProperty::getTypeAsShortString(property_type kind, const std::string& text,
                                                  unsigned index) {
  if (const char* shortName = fixedShortName(kind)) return shortName;
  return getTypeAsString(kind, text, index);
}

std::string cDeviceProperty::getTypeAsShortString(property_type kind) {
  return getTypeAsShortString(kind, std::string(), 0);
}

std::string cDeviceProperty::getTypeAsShortString() const {
  return getTypeAsShortString(type, name, index);
}

std::string cDeviceProperty::getDescription(property_type kind) {
  switch (kind) {
    case type_vmeas:
    case type_vterm:
      return "Voltage measured at the output of the channel.";
    case type_vset:
      return "Output voltage defined for the channel.";
    case type_pload:
      return "Power computed at the load of the channel.\n"
             "If the sense regulation is enabled (LV only), this power\n"
             "might be different from the value computed for Pterm.";
    case type_pterm:
      return "Power computed at the output of the channel.\n"
             "If the sense regulation is enabled (LV only), this power\n"
             "might be different from the value computed for Pload.";
    default:
      return "";
  }
}

std::string cDeviceProperty::getDescription() const { return getDescription(type); }

std::string cDeviceProperty::getStatusTypeAsString(device_status_type status) {
  switch (status) {
    case status_undefined:
      return "Undefined";
    case status_connecting:
      return "Connecting";
    case status_switched_off:
      return "Switched Off";
    case status_switched_on:
      return "Switched On";
    case status_ramping_up:
      return "Ramping Up";
    case status_ramping_down:
      return "Ramping Down";
    case status_error:
      return "Error";
    case status_signal_caught:
      return "Signal Caught";
    case status_ok:
      return "Ok";
    case status_identified:
      return "Identified";
    case status_unknown_device:
      return "Unknown Device";
    case status_current_trip:
      return "Current Trip";
    case status_external_inhibit:
      return "External Inhibit";
    case status_manual_mode:
      return "Manual Mode";
    case status_event_occurred:
      return "Event Occurred";
    case status_max_temperature_exceeded:
      return "Max Temperature Exceeded";
    case status_power_supply_error:
      return "Power Supply Error";
    case status_safety_loop_open:
      return "Safety Loop Open";
    case status_input_error:
      return "Input Error";
    case status_sum_error:
      return "Sum Error";
    case status_maintenance_required:
      return "Maintenance Required";
    case status_constant_current:
      return "Constant Current";
    case status_constant_voltage:
      return "Constant Voltage";
    case status_emergency_off:
      return "Emergency Off";
    case status_voltage_limit_exceeded:
      return "Voltage Limit Exceeded";
    case status_current_limit_exceeded:
      return "Current Limit Exceeded";
    case status_voltage_bound_exceeded:
      return "Voltage Bound Exceeded";
    case status_current_bound_exceeded:
      return "Current Bound Exceeded";
    default:
      return "";
  }
}

std::string cDeviceProperty::getStatusTypeAsString() const { return getStatusTypeAsString(status); }

std::string cDeviceProperty::getUnitAsString(property_unit_type unit, bool bracketed) {
  static const char* const texts[] = {"",   "A",     "mA", "uA",  "nA",  "V",   "V/s",  "W",    "s",
                                      "ms", "deg C", "%",  "%/s", "rpm", "V/K", "mA/s", "hours"};
  if (unit <= unit_none || unit > unit_hours) return "";
  const std::string text = texts[unit];
  return bracketed ? " [" + text + "]" : " " + text;
}

std::string cDeviceProperty::getUnitAsString(bool bracketed) const {
  return getUnitAsString(unit, bracketed);
}

std::string cDeviceProperty::getFlagToolTip() const {
  if (const stateSentences* sentences = sentencesOf(type)) {
    return getBoolValue() ? sentences->whenSet : sentences->whenClear;
  }
  for (const toolTipFamily& family : toolTipFamilies) {
    if (type >= family.first && type <= family.last) return family.prefix + getTypeAsString();
  }
  return getTypeAsString();
}

}  // namespace ox3
