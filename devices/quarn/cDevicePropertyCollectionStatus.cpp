#include <cmath>

#include "devices/model/cDevice.h"
#include "devices/quarn/cDevicePropertyCollection.h"
#include "devices/model/registerBits.h"
#include "devices/quarn/quarnTypeNumbers.h"

namespace ox3 {

using namespace deviceProperty;

namespace {

// Summary of a module status word, first rule first. An active event ranks
// above an input error here; the fixed module record ranks them otherwise.
constexpr statusBitRule moduleStatusRules[] = {
    {4, true, status_maintenance_required},
    {8, false, status_sum_error},
    {10, false, status_safety_loop_open},
    {12, false, status_error},
    {13, false, status_power_supply_error},
    {14, false, status_max_temperature_exceeded},
    {11, true, status_event_occurred},
    {6, true, status_input_error},
};

// Shared by both status-change messages; `previousType` keeps the text
// reported last so that only changes are logged.
std::string statusChangeMessage(cDevicePropertyCollection& collection, device_status_type status,
                                property_type previousType, unsigned int& severity) {
  const std::string text = cDeviceProperty::getStatusTypeAsString(status);
  std::string previous;
  collection.getPropertyValueAsString(previousType, previous);
  if (previous == text) return "";
  severity = cDevice::getSeverityForStatusMessage(status);
  collection.createPropertyStringValue(previousType, text);
  return "Status changed to \"" + text + "\".";
}

// The channel word has one ramping bit: a channel switched off falls, and
// one that is on moves from its measured voltage towards its set value.
cDevicePropertyCollection::device_status_type rampStatus(const cDevicePropertyCollection& channel) {
  int w = 0;
  if (channel.getPropertyValueAsInteger(type_switch, w) && !testBit(w, 3)) return status_ramping_down;
  double measured = std::nan("");
  double set = std::nan("");
  if (!channel.getPropertyValueAsDouble(type_vmeas, measured)) measured = std::nan("");
  if (!channel.getPropertyValueAsDouble(type_vset, set)) set = std::nan("");
  return channel.rampDirection.follow(measured, set);
}

}  // namespace

// --- summary status ---

cDevicePropertyCollection::device_status_type cDevicePropertyCollection::computeModuleStatus(
    bool connected) const {
  if (!connected || !moduleResponding) return status_connecting;
  int s = 0;
  if (!getPropertyValueAsInteger(type_module_status, s)) return status_undefined;
  return firstMatchingStatus(static_cast<uint32_t>(s), moduleStatusRules, status_ok);
}

std::string cDevicePropertyCollection::getModuleStatusAsString(device_status_type& status,
                                                               bool connected) const {
  status = computeModuleStatus(connected);
  return cDeviceProperty::getStatusTypeAsString(status);
}

cDevicePropertyCollection::device_status_type cDevicePropertyCollection::computeChannelStatus(
    bool connected) const {
  int s = 0;
  if (!getPropertyValueAsInteger(type_status, s)) {
    return connected ? status_undefined : status_connecting;
  }
  if (!connected) return status_connecting;
  int e = 0;
  if (!getPropertyValueAsInteger(type_channel_event, e)) e = 0;
  // The event word keeps a condition latched after the channel has left it.
  auto either = [&](unsigned n) { return testBit(s, n) || testBit(e, n); };
  if (testBit(s, 5)) return status_emergency_off;
  if (either(12)) return status_external_inhibit;
  if (either(13)) return status_current_trip;
  if (testBit(s, 2)) return status_input_error;
  if (either(14)) return status_current_limit_exceeded;
  if (either(15)) return status_voltage_limit_exceeded;
  if (either(10)) return status_current_bound_exceeded;
  if (either(11)) return status_voltage_bound_exceeded;
  if (testBit(s, 4)) return rampStatus(*this);
  if (testBit(s, 7)) return status_constant_voltage;
  if (testBit(s, 6)) return status_constant_current;
  if (testBit(s, 3)) return status_switched_on;
  return status_switched_off;
}

std::string cDevicePropertyCollection::getChannelStatusAsString(device_status_type& status,
                                                                bool connected) const {
  status = computeChannelStatus(connected);
  return cDeviceProperty::getStatusTypeAsString(status);
}

// --- status-change messages ---

std::string cDevicePropertyCollection::generateLogMessageForModuleStatusChange(
    bool connected, unsigned int& severity) {
  return statusChangeMessage(*this, computeModuleStatus(connected), type_module_previous_status,
                             severity);
}

std::string cDevicePropertyCollection::generateLogMessageForChannelStatusChange(
    bool connected, unsigned int& severity) {
  return statusChangeMessage(*this, computeChannelStatus(connected), type_previous_status,
                             severity);
}

// --- spreadsheet and flags ---

bool cDevicePropertyCollection::defineSpreadsheetRow(const cDeviceProperty& /*row*/,
                                                     std::vector<cDeviceProperty>& columns) const {
  for (cDeviceProperty& column : columns) {
    if (properties.count(column.type) != 0) {
      column.setReadWriteFromType();
    } else if (column.type == type_on_off) {
      column.dataType = data_enum_uint32;
      column.writable = true;
    }
  }
  return true;
}

void cDevicePropertyCollection::getChannelDeviceFlags(device::cDeviceFlags& flags) const {
  int polarity = 0;
  if (getPropertyValueAsInteger(type_output_polarity, polarity)) flags.outputPolarity = polarity;
  int mode = 0;
  if (!getPropertyValueAsInteger(type_output_mode_index, mode)) return;
  flags.outputModeIndex = mode;
  for (unsigned i = 0; i < 15; ++i) {
    std::string name = convertOutputModeToString(i);
    if (name.empty()) break;
    flags.outputModeNames.push_back(std::move(name));
  }
}

// --- menus ---

namespace {

void appendModeEntries(const cDevicePropertyCollection& channel, device::cDeviceMenuEntry& menu,
                       int selected, bool enabled) {
  static_assert(type_channel_mode_last == type_channel_mode_first + 15);
  for (unsigned i = 0; i <= 15; ++i) {
    const std::string name = channel.convertOutputModeToString(i);
    if (name.empty()) break;
    menu.pushEntry(quarnTypes::typeOf(type_channel_mode_first + static_cast<int>(i)), name, enabled,
                   static_cast<int>(i) == selected, true);
  }
}

void appendPolarityEntries(device::cDeviceMenuEntry& menu, const std::string& negative,
                           const std::string& positive, int polarity, bool enabled) {
  menu.pushEntry(type_channel_polarity_negative, negative, enabled, polarity == 0, true);
  menu.pushEntry(type_channel_polarity_positive, positive, enabled, polarity != 0, true);
}

}  // namespace

void cDevicePropertyCollection::getChannelDeviceMenu(
    const cDeviceProperty& /*node*/, device::cDeviceMenuEntry& menu,
    const device::cDeviceMenuOptions& options) const {
  int control = 0;
  if (!getPropertyValueAsInteger(type_switch, control)) return;
  const bool on = testBit(control, 3);
  const bool emergency = testBit(control, 5);
  menu.pushEntry(type_switch_channel_on, "Switch Channel On", !on && !emergency, on, true);
  menu.pushEntry(type_switch_channel_off, "Switch Channel Off", on, !on, true);

  // Output polarity and mode can change only while the output is off.
  int polarity = 0;
  int mode = 0;
  const bool hasPolarity = getPropertyValueAsInteger(type_output_polarity, polarity);
  const bool hasMode = getPropertyValueAsInteger(type_output_mode_index, mode);
  if (options.forToolBar) {
    if (hasPolarity && hasMode) {
      device::cDeviceMenuEntry& sub = menu.pushSubEntry("Output Configuration", type_output_mode);
      appendPolarityEntries(sub, "Negative Polarity", "Positive Polarity", polarity, !on);
      appendModeEntries(*this, sub, mode, !on);
    }
  } else {
    if (hasPolarity) {
      device::cDeviceMenuEntry& sub = menu.pushSubEntry("Output Polarity", type_output_polarity);
      appendPolarityEntries(sub, "Negative", "Positive", polarity, !on);
    }
    if (hasMode) {
      device::cDeviceMenuEntry& sub = menu.pushSubEntry("Output Mode", type_output_mode_index);
      appendModeEntries(*this, sub, mode, !on);
    }
  }

  menu.pushEntry(type_channel_clear_events, "Clear Channel Events", true, false, false);
  menu.pushEntry(type_channel_emergency_off, "Emergency Off", !emergency, emergency, false);
  menu.pushEntry(type_channel_clear_emergency, "Clear Emergency", emergency, !emergency, false);
}

void cDevicePropertyCollection::getModuleDeviceMenu(
    const cDeviceProperty& /*node*/, device::cDeviceMenuEntry& menu,
    const device::cDeviceMenuOptions& options) const {
  menu.pushEntry(type_module_clear_events, "Clear Module And Channel Events", true, false, false);
  if (!options.forToolBar) {
    int status = 0;
    int control = 0;
    if (getPropertyValueAsInteger(type_module_status, status) &&
        getPropertyValueAsInteger(type_module_control, control)) {
      // The action of a checked entry undoes the state it shows.
      const bool fineAdjust = testBit(control, 12);
      menu.pushEntry(fineAdjust ? type_disable_module_fine_adjust : type_enable_module_fine_adjust,
                     "Fine Adjust", true, fineAdjust, true);
      const bool kill = testBit(status, 15);
      menu.pushEntry(kill ? type_disable_module_kill : type_enable_module_kill, "Kill Enable", true, kill, true);
    }
    menu.pushEntry(type_switch_all_channels_on, "Switch All Channels On", true, false, false);
    menu.pushEntry(type_switch_all_channels_off, "Switch All Channels Off", true, false, false);
  }
  menu.pushEntry(type_emergency_off_of_all_channels, "Emergency Off For All Channels", true, false, false);
  menu.pushEntry(type_clear_emergency_of_all_channels, "Clear Emergency For All Channels", true, false, false);
  if (options.forToolBar) {
    device::cDeviceMenuEntry& sub = menu.pushSubEntry("Save And Restore Profile", type_profile_submenu);
    sub.pushEntry(type_save_profile_entry, "Save Profile", true, false, false);
    sub.pushEntry(type_restore_profile_entry, "Restore Profile", true, false, false);
  }
}

}  // namespace ox3
