// The DO51R amplifier towards the GUI: queued switching actions and their
// commands, the crate property table, badges, flags, menu and curves.

#include <string>

#include "devices/quarn/cQuarnCommon.h"
#include "devices/serial/cVorlekHa51Device.h"
#include "devices/zel/cCurveDefinition.h"
#include "devices/serial/serialDeviceValues.h"
#include "devices/serial/vorlekHa51QuerySteps.h"
#include "devices/serial/vorlekHa51StatusBits.h"

namespace ox3 {

using namespace deviceProperty;

namespace {

struct cAction {
  property_type type;
  // The menu's label, which also names the action in every line about it.
  const char* label;
  const char* command;
  const char* message;
  // The status bit that shows the switch taken and its state then; none
  // (type 0) for an action no bit shows.
  property_type shownBy;
  bool shownSet;
};

constexpr property_type kNotShown = type_undefined;

// The amplifier's switching actions, in the order of its menu. "Reset
// shutdown" (a channel's clear events) resets the shutdown as "Shutdown
// reset" (the clearing of all modules' events) does.
const cAction kActions[] = {
    {type_shutdown_request, "Shutdown request", "SQ", "Shutdown.", kNotShown, false},
    {type_clear_events_of_all_modules, "Shutdown reset", "SR", "Shutdown reset.", kNotShown, false},
    {type_switch_channel_off, "Disable HV and amplifier", "EN0", "HV and amplifier disabled.",
     vorlekHa51::kHvOnSetting, false},
    {type_switch_channel_on, "Enable HV and amplifier", "EN1", "HV and amplifier enabled.", vorlekHa51::kHvOnSetting,
     true},
    {type_switch_setpoint_off, "Swich setpoint off", "ES0", "Setpoint disabled.", vorlekHa51::kSetpointOnSetting,
     false},
    {type_switch_setpoint_on, "Switch setpoint on", "ES1", "Setpoint enabled.", vorlekHa51::kSetpointOnSetting, true},
    {type_channel_clear_events, "Reset shutdown", "SR", "Shutdown reset.", kNotShown, false},
};

// The action of a write: the crate's main switch of the channel list and
// the Properties page switches HV and amplifier on or off.
const cAction* actionOf(const cDeviceProperty& write) {
  property_type type = write.type;
  if (type == type_crate_main_switch) {
    int on = 0;
    if (!write.getValueAsInteger(on)) return nullptr;
    type = on != 0 ? type_switch_channel_on : type_switch_channel_off;
  }
  for (const cAction& action : kActions)
    if (action.type == type) return &action;
  return nullptr;
}

// The crate-wide kind under which a channel's set value is queued.
property_type crateWideType(property_type type) {
  switch (type) {
    case type_vset: return type_vset_of_all_channels;
    case type_vbound: return type_vbound_of_all_channels;
    case type_iset: return type_iset_of_all_channels;
    case type_ibound: return type_ibound_of_all_channels;
    case type_channel_clear_events: return type_clear_events_of_all_channels;
    case type_delayed_trip_time: return type_trip_time_of_all_channels;
    case type_supervision_delayed_trip_action: return type_trip_action_of_all_channels;
    case type_supervision_external_inhibit_action: return type_inhibit_action_of_all_channels;
    default: return type;
  }
}


cDeviceProperty textBadge(const char* text, device_status_type status) {
  cDeviceProperty b;
  b.name = text;
  b.text = text;
  b.status = status;
  return b;
}

}  // namespace

property_type cVorlekHa51Device::curvePropertyType(int curve) {
  switch (curve) {
    case curvePositiveSupplyCurrent:
    case curveNegativeSupplyCurrent:
    case curveOutputCurrent:
      return type_imeas;
    case curvePositiveTemperature:
    case curveNegativeTemperature:
    case curveDcdcTemperature:
      return type_module_temperature_live;
    default:
      return type_vmeas;
  }
}

// --- writes ---

bool cVorlekHa51Device::deviceVirtualWriteData(const cDeviceProperty& property,
                                               const device::cWriteDataOptions&) {
  cOxScopedLock lock(mMutex);
  pendingWrites.push_back(property);
  mFlagUpdating = true;
  return true;
}

bool cVorlekHa51Device::deviceVirtualWriteData(const std::vector<cDeviceProperty>& properties,
                                               const device::cWriteDataOptions&) {
  cOxScopedLock lock(mMutex);
  pendingWrites.insert(pendingWrites.end(), properties.begin(), properties.end());
  if (!pendingWrites.empty()) mFlagUpdating = true;
  return true;
}

bool cVorlekHa51Device::deviceVirtualWriteDataAllCrateChannels(
    const std::vector<cDeviceProperty>& properties, const device::cWriteDataOptions&) {
  cOxScopedLock lock(mMutex);
  for (const cDeviceProperty& property : properties) {
    cDeviceProperty copy = property;
    copy.type = crateWideType(property.type);
    pendingWrites.push_back(copy);
  }
  if (!pendingWrites.empty()) mFlagUpdating = true;
  return true;
}

bool cVorlekHa51Device::write(const std::string& command) {
  cOxString answer;
  if (queryVorlek(command, answer) == zel::serial_read_ok) return true;
  reportWriteFailure(serialDevice::kAllIndices, serialDevice::kAllIndices);
  return false;
}

void cVorlekHa51Device::carryOutAction(const cDeviceProperty& entry, unsigned& index) {
  const cAction* action = actionOf(entry);
  if (action == nullptr) {
    reportNoCommand(entry);
    return;
  }
  if (action->shownBy != kNotShown) replaceLateWrites(action->shownBy, serialDevice::kAllIndices);
  if (!write(action->command)) {
    countFailedWrite(lateActionOf(action->shownBy, action->shownSet, action->message));
    return;
  }
  logCrateMessage(1, action->message);
  index = vorlekHa51::query_status_word;
  mWriteOutcomes.count(true);
}

std::optional<cLateWrites::cLateWrite> cVorlekHa51Device::lateActionOf(property_type shownBy, bool set,
                                                                      const char* message) {
  if (shownBy == kNotShown) return std::nullopt;
  cLateWrites::cLateWrite late;
  late.setting = shownBy;
  late.channels = {serialDevice::kAllIndices};
  late.value = set ? 1.0 : 0.0;
  late.tolerance = 0.5;
  late.takenLine = message;
  late.target = cLateWrites::lineTarget::crate;
  return late;
}

std::string cVorlekHa51Device::queuedWriteSubject(const cDeviceProperty& write) const {
  const cAction* action = actionOf(write);
  return action != nullptr ? action->label : cSerialDevice::queuedWriteSubject(write);
}

// --- views ---

bool cVorlekHa51Device::deviceVirtualGenerateDataTree(const cDeviceProperty& parent,
                                                      std::vector<cDeviceProperty>& rows,
                                                      const cDataTreeOptions& options) {
  cOxScopedLock lock(mMutex);
  rows.clear();
  if (parent.type == type_crate) {
    if (options.crateInformation) addCrateInformation(rows);
    return true;
  }
  if (parent.type == type_crate_configuration) return generateCrateConfiguration(parent, rows, options);
  return false;
}

bool cVorlekHa51Device::generateCrateConfiguration(const cDeviceProperty& parent,
                                                   std::vector<cDeviceProperty>& rows,
                                                   const cDataTreeOptions& options) {
  auto row = [&](property_type type, deviceProperty::property_data_type dataType) {
    cDeviceProperty r(type);
    r.crateIndex = parent.crateIndex;
    r.dataType = dataType;
    r.defineUnit();
    r.writable = false;
    return r;
  };
  for (property_type type : {type_general_purpose_input, type_general_purpose_output}) {
    cDeviceProperty r = row(type, deviceProperty::data_uint32);
    updateDataImpl(r);
    rows.push_back(r);
  }
  for (property_type type :
       {type_positive_hv_supply_voltage, type_negative_hv_supply_voltage,
        type_positive_hv_supply_current, type_negative_hv_supply_current,
        type_supply_voltage_dc_dc_converter, type_supply_voltage_5v, type_supply_voltage_minus_15v,
        type_supply_voltage_plus_15v, type_analog_setpoint_voltage, type_output_current,
        type_output_voltage, type_temperature_output_stage_positive_branch,
        type_temperature_output_stage_negative_branch, type_temperature_dc_dc_converter}) {
    cDeviceProperty r = row(type, deviceProperty::data_double);
    updateDataImpl(r);
    rows.push_back(r);
  }
  // Position 17 of the request: flagStatusBitRows.
  if (options.option18) {
    cDeviceProperty status = row(type_status, deviceProperty::data_uint64);
    status.auxIndex1 = 1;
    updateDataImpl(status);
    rows.push_back(status);
    // One row per bit of the status word, in the order of its bits.
    static_assert(type_negative_high_voltage_error == type_aux_power_fails + 12);
    for (int bit = 0; bit <= 12; ++bit) {
      cDeviceProperty r = row(serialDevice::typeNumbered(type_aux_power_fails + bit),
                              deviceProperty::data_flags_uint64);
      r.auxIndex1 = 0;
      r.index = static_cast<uint32_t>(bit);
      updateDataImpl(r);
      rows.push_back(r);
    }
  }
  return true;
}

void cVorlekHa51Device::deviceVirtualGenerateStatusFlags(const cDeviceProperty&,
                                                         std::vector<cDeviceProperty>& badges,
                                                         const cDataTreeOptions&) {
  cOxScopedLock lock(mMutex);
  if (addLinkDownBadge(badges)) return;
  badges.push_back(textBadge("Connected", status_ok));
  const uint64_t s = statusWord;
  const struct {
    uint64_t mask;
    const char* text;
  } errors[] = {{0x1, "AUX Power Failure"}, {0x1000, "HV- Error"},     {0x800, "HV+ Error"},
                {0x8, "Overtemperature"},   {0x4, "Overload"},        {0x2, "Interlock Open"}};
  bool anyError = false;
  for (const auto& error : errors) {
    if (s & error.mask) {
      badges.push_back(textBadge(error.text, status_error_flag));
      anyError = true;
    }
  }
  if (anyError) return;
  badges.push_back((s & 0x80) ? textBadge("HV On", status_ok) : textBadge("HV Off", status_flag_inactive));
  if (s & 0x10) badges.push_back(textBadge("Shutdown", status_flag_warning));
  if (s & 0x20) badges.push_back(textBadge("Shutdown Reset", status_flag_warning));
  if (s & 0x40) badges.push_back(textBadge("Shutdown Deactivated", status_flag_notice));
  if (s & 0x100) badges.push_back(textBadge("HV Switch Active", status_flag_notice));
  badges.push_back((s & 0x200) ? textBadge("Analog Setpoint", status_flag_notice) : textBadge("Setpoint Disabled", status_flag_warning));
}

bool cVorlekHa51Device::deviceVirtualGetDeviceFlags(const cDeviceProperty& parent,
                                                    device::cDeviceFlags& flags) {
  if (parent.type != type_crate) return false;
  {
    cOxScopedLock lock(mMutex);
    flags = mDeviceFlags;
  }
  flags.switchChannelOn = flags.switchChannelOff = true;
  flags.flag5 = flags.flag6 = flags.flag7 = true;
  flags.showStatusFlags = flags.showSettings = true;
  return true;
}

bool cVorlekHa51Device::deviceVirtualGetDeviceMenu(const cDeviceProperty& parent,
                                                   device::cDeviceMenuEntry& menu,
                                                   const device::cDeviceMenuOptions& options) {
  menu.subEntries.clear();
  if (parent.type != type_crate || !options.forToolBar) return false;
  for (const cAction& action : kActions) menu.pushEntry(action.type, action.label, true, false, false);
  return true;
}

std::string cVorlekHa51Device::deviceVirtualGenerateToolTip(const cDeviceProperty& parent,
                                                            const cDataTreeOptions& options) {
  if (parent.type != type_crate) return std::string();
  cOxScopedLock lock(mMutex);
  return generateCrateToolTip(parent, options);
}

void cVorlekHa51Device::deviceVirtualGetEnumValues(property_type type, std::vector<std::string>& texts,
                                                   std::vector<bool>& enabled) {
  cQuarnCommon::getEnumValues(cDeviceProperty(type), texts, enabled);
}

bool cVorlekHa51Device::deviceVirtualDefineSpreadsheetRow(const cDeviceProperty&,
                                                          std::vector<cDeviceProperty>&) {
  return false;
}

void cVorlekHa51Device::deviceVirtualGetAssociatedCurves(const cDeviceProperty& parent,
                                                         std::vector<zel::cCurveDefinition>& curves) {
  curves.clear();
  if (parent.type != type_system && parent.type != type_crate && parent.type != type_channel) return;
  cOxScopedLock lock(mMutex);
  for (unsigned k = 0; k < curveCount; ++k) {
    const int32_t variable = curveVariables[k];
    if (variable < 0 || variable > 9999) continue;
    zel::cCurveDefinition curve;
    curve.mPropertyType = curvePropertyType(static_cast<int>(k));
    curve.mSection = curveSection;
    curve.mVariableIndex = variable;
    curves.push_back(curve);
  }
}

}  // namespace ox3
