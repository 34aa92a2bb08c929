// Status kinds and texts from the raw status words, and computed values.
#include "devices/snmp/cSnmpRedaruCrate.h"

#include <initializer_list>

#include "devices/snmp/snmpTypeNumbers.h"

namespace ox3 {

using namespace deviceProperty;


namespace {

// The kind a module's live insertion reports; it has no text of its own.
constexpr device_status_type kStatusLiveInsertion = snmp::st(30);

// The last entry that applies decides kind and text. The conversions are
// tables of the crate's status bits: a bit's number, the property type
// whose name says what it means, and the status kind it gives.
class cStatusChoice {
 public:
  // Starts without a property type, so until set is called the text comes from the kind alone.
  explicit cStatusChoice(device_status_type kind) : kind_(kind) {}
  // Overwrites the earlier choice, which makes the order of the calls in the converters their
  // order of priority, lowest first.
  void set(property_type type, device_status_type kind) {
    kind_ = kind;
    type_ = type;
  }
  // Leaves type_ as it is, so after a set the text would still be that of the earlier type. The
  // converters therefore use it only as the alternative to their first set.
  void setKindOnly(device_status_type kind) { kind_ = kind; }
  // The text names the property type if one was set, otherwise the kind. A channel that is merely
  // off gets the name of status_switched_off, a ramping one that of its ramping type.
  int finish(std::string& text) const {
    text = type_ != type_undefined ? cDeviceProperty::getTypeAsString(type_, "", 0)
                                   : cDeviceProperty::getStatusTypeAsString(kind_);
    return kind_;
  }

 private:
  device_status_type kind_;
  property_type type_ = type_undefined;
};

}  // namespace

// Tests run from the mildest state to the most serious, and the last hit wins. With bits 0, 11 and
// 5 set the choice goes from switched on to ramping up and ends at status_error with the text for
// bit 5. Moving a line changes what is reported.
int cSnmpRedaruCrate::convertToChannelStatus(unsigned status, std::string& text,
                                             bool quarnOutput, bool emergencyOff) const {
  auto bit = [&](unsigned n) { return checkBitIsSet(status, n); };
  cStatusChoice choice(status_undefined);
  // Either branch sets a kind, so status_undefined does not survive this step. Bit 16 takes
  // precedence over the plain on or off of bit 0.
  if (bit(16)) choice.set(type_channel_status_constant_voltage_mode, status_constant_voltage);
  else choice.setKindOnly(bit(0) ? status_switched_on : status_switched_off);
  // The same bit has a different property type on a flagIsQuarn output, which changes the text but
  // not the kind.
  if (bit(10))
    choice.set(quarnOutput ? type_channel_status_constant_current_mode_254
                           : type_channel_status_constant_current_mode,
               status_constant_current);
  if (bit(11)) choice.set(type_channel_status_ramping_up, status_ramping_up);
  if (bit(12)) choice.set(type_channel_status_ramping_down, status_ramping_down);
  // From here on the kind is status_error throughout, so the order of these tests decides only
  // which text is shown.
  if (bit(9)) choice.set(type_channel_status_timeout_occurred, status_error);
  if (bit(2)) choice.set(type_channel_status_sense_voltage_below_minimum, status_error);
  if (bit(3)) choice.set(type_channel_status_max_sense_voltage_exceeded, status_error);
  if (bit(4))
    choice.set(quarnOutput ? type_channel_status_voltage_limit_exceeded
                           : type_channel_status_max_terminal_voltage_exceeded,
               status_error);
  if (bit(5))
    choice.set(quarnOutput ? type_channel_status_current_trip_occurred
                           : type_channel_status_max_current_exceeded,
               status_error);
  if (bit(6)) choice.set(type_channel_status_maximum_temperature_exceeded, status_error);
  if (bit(7)) choice.set(type_channel_status_maximum_load_power_exceeded, status_error);
  if (bit(18)) choice.set(type_channel_status_vbound_exceeded, status_error);
  if (bit(19)) choice.set(type_channel_status_current_limit_exceeded_271, status_error);
  if (bit(1)) choice.set(type_channel_status_external_inhibit_detected, status_error);
  // The emergency off comes last and so hides other errors. A flagIsQuarn output reports it in bit
  // 14; for the rest it comes from the flag passed in, and their bit 14 is ignored.
  if (quarnOutput && bit(14)) choice.set(type_channel_status_emergency_off_260, status_error);
  if (!quarnOutput && emergencyOff) choice.set(type_channel_status_emergency_off, status_error);
  return choice.finish(text);
}

// Takes the channel from the property's channelIndex. An unknown channel is treated as one without
// flagIsQuarn and without emergency off; a property with no integer value gives 0 and the
// undefined text.
int cSnmpRedaruCrate::convertToChannelStatus(const cDeviceProperty& property,
                                             std::string& text) const {
  const cOutput* output = findChannelFromChannelIndex(property.channelIndex);
  unsigned value = 0;
  if (!property.getValueAsInteger(value)) {
    text = cDeviceProperty::getStatusTypeAsString(deviceProperty::status_undefined);
    return 0;
  }
  return convertToChannelStatus(value, text, output != nullptr && output->flagIsQuarn,
                                output != nullptr && output->flagSoftwareEmergencyOff);
}

cDevice::device_status_type cSnmpRedaruCrate::convertToChannelStatus(
    const cDeviceProperty& status) const {
  std::string text;
  return snmp::st(convertToChannelStatus(status, text));
}

std::string cSnmpRedaruCrate::convertToChannelStatusString(const cDeviceProperty& status) const {
  std::string text;
  const int kind = convertToChannelStatus(status, text);
  return text.empty() ? cDeviceProperty::getStatusTypeAsString(snmp::st(kind)) : text;
}

// Works on statusSummary, the status words of the module's outputs combined with OR, so one faulty
// channel is enough to mark the module. computeAllChannelsStatus must have filled the summary
// first.
int cSnmpRedaruCrate::convertToModuleStatusLv(const cModule& module, std::string& text) const {
  const unsigned status = module.statusSummary;
  auto bit = [&](unsigned n) { return checkBitIsSet(status, n); };
  cStatusChoice choice(status_undefined);
  // Constant voltage counts as plain status_ok for a module, unlike for a single channel.
  if (bit(16)) choice.set(type_channel_status_constant_voltage_mode, status_ok);
  else choice.setKindOnly(bit(0) ? status_switched_on : status_switched_off);
  if (bit(10)) choice.set(type_channel_status_constant_current_mode, status_constant_current);
  if (bit(11)) choice.set(type_channel_status_ramping_up, status_ramping_up);
  if (bit(12)) choice.set(type_channel_status_ramping_down, status_ramping_down);
  if (bit(9)) choice.set(type_channel_status_timeout_occurred, status_error);
  if (bit(2)) choice.set(type_channel_status_sense_voltage_below_minimum, status_error);
  if (bit(3)) choice.set(type_channel_status_max_sense_voltage_exceeded, status_error);
  if (bit(4)) choice.set(type_channel_status_max_terminal_voltage_exceeded, status_error);
  if (bit(5)) choice.set(type_channel_status_max_current_exceeded, status_error);
  if (bit(6)) choice.set(type_channel_status_maximum_temperature_exceeded, status_error);
  if (bit(7)) choice.set(type_channel_status_maximum_load_power_exceeded, status_error);
  if (bit(18)) choice.set(type_channel_status_vbound_exceeded, status_error);
  if (bit(19)) choice.set(type_channel_status_current_limit_exceeded_271, status_error);
  if (bit(1)) choice.set(type_channel_status_external_inhibit_detected, status_error);
  // This flag is not part of the summary word; computeFlagSoftwareEmergencyOffForModule derives it
  // from the outputs.
  if (module.flagSoftwareEmergencyOff) choice.set(type_channel_status_emergency_off, status_error);
  return choice.finish(text);
}

// The bits tested clear (8, 10, 12, 13, 14 of the status word) are good
// states: the module reports a fault by clearing them.
int cSnmpRedaruCrate::convertToModuleStatusHv(unsigned long long status,
                                              unsigned long long events,
                                              std::string& text) const {
  const unsigned s = static_cast<unsigned>(status);
  const unsigned e = static_cast<unsigned>(events);
  auto sBit = [&](unsigned n) { return checkBitIsSet(s, n); };
  auto eBit = [&](unsigned n) { return checkBitIsSet(e, n); };
  // Starts from status_ok, but a status word of zero does not end there: with bits 14, 13, 12, 10
  // and 8 clear, each test overrides the one before, and the result is status_error with the sum
  // error text.
  cStatusChoice choice(status_ok);
  if (sBit(6)) choice.set(type_module_status_input_error, status_input_error);
  if (sBit(3)) choice.set(type_module_status_high_voltage_on, status_switched_on);
  if (sBit(2)) choice.set(type_module_status_live_insertion, kStatusLiveInsertion);
  if (eBit(0)) choice.set(type_module_event_power_supply_failure, status_power_supply_error);
  // The status word is asked first. The event word gets its say only when the status bit reports
  // nothing, and then gives the same kind with its own text.
  if (sBit(4)) choice.set(type_module_status_maintenance_required, status_maintenance_required);
  else if (eBit(4)) choice.set(type_module_event_maintenance_required, status_maintenance_required);
  if (!sBit(14)) choice.set(type_module_status_temperature_high, status_max_temperature_exceeded);
  else if (eBit(14)) choice.set(type_module_event_temperature_high, status_max_temperature_exceeded);
  if (!sBit(13)) choice.set(type_module_status_power_supply_failure, status_power_supply_error);
  else if (eBit(13)) choice.set(type_module_event_power_supply_failure_432, status_power_supply_error);
  if (!sBit(12)) choice.set(type_module_status_module_error, status_error);
  if (eBit(5)) choice.set(type_module_event_hardware_voltage_limit_exceeded, status_voltage_limit_exceeded);
  if (!sBit(10)) choice.set(type_module_status_safety_loop_open, status_safety_loop_open);
  else if (eBit(10)) choice.set(type_module_event_safety_loop_open, status_safety_loop_open);
  if (sBit(11)) choice.set(type_module_status_event_active, status_error);
  // Tested last, so a clear bit 8 replaces the more specific choices above, in kind and in text.
  if (!sBit(8)) choice.set(type_module_status_sum_error, status_error);
  return choice.finish(text);
}

// Returns 0 when the position holds no module or when one of the two rows of a flagIsQuarn module
// is not found.
int cSnmpRedaruCrate::computeModuleStatus(unsigned modulePosition) const {
  if (!hasModule(modulePosition)) return 0;
  const cModule& module = modules[modulePosition];
  std::string text;
  if (module.flagIsQuarn) {
    cDeviceProperty status, events;
    // The status tables are keyed by slotNumber, whereas modules is indexed by position; the two
    // must not be exchanged.
    const unsigned slot = static_cast<unsigned>(module.slotNumber);
    if (!lookUp(type_module_status, slot, status) ||
        !lookUp(type_event_status, slot, events))
      return 0;
    return convertToModuleStatusHv(static_cast<uint64_t>(status.integerValue),
                                   static_cast<uint64_t>(events.integerValue), text);
  }
  return convertToModuleStatusLv(module, text);
}

std::string cSnmpRedaruCrate::computeModuleStatusAsString(unsigned modulePosition) const {
  int kind = 0;
  std::string text;
  if (hasModule(modulePosition)) {
    const cModule& module = modules[modulePosition];
    if (module.flagIsQuarn) {
      cDeviceProperty status, events;
      const unsigned slot = static_cast<unsigned>(module.slotNumber);
      if (exactLookUp(type_module_status, slot, status) && exactLookUp(type_event_status, slot, events))
        kind = convertToModuleStatusHv(static_cast<uint64_t>(status.integerValue),
                                       static_cast<uint64_t>(events.integerValue), text);
    } else {
      kind = convertToModuleStatusLv(module, text);
    }
  }
  // The text is still empty when there is no module or its rows were not found; kind is then 0 and
  // its name is used.
  return text.empty() ? cDeviceProperty::getStatusTypeAsString(snmp::st(kind)) : text;
}

void cSnmpRedaruCrate::computeAllChannelsStatus(bool logChanges) {
  // The loop below only adds bits with OR, so without this reset a fault that has gone would stay
  // in the summary.
  for (cModule& module : modules) module.statusSummary = 0;
  for (cOutput& output : outputs) {
    unsigned status = 0;
    // An output without a status row keeps its last status and flagOn and adds nothing to the
    // module summary.
    if (!snmpTree.findVector(type_status, static_cast<unsigned>(output.outputIndex), status))
      continue;
    std::string text;
    const int kind =
        convertToChannelStatus(status, text, output.flagIsQuarn, output.flagSoftwareEmergencyOff);
    if (kind != output.lastStatus) {
      // A lastStatus of 0 means no kind has been recorded yet, so the first reading is stored
      // without a log message.
      if (logChanges && output.lastStatus != 0)
        logChannelMessage(static_cast<unsigned>(output.modulePosition),
                          static_cast<unsigned>(output.outputIndex), 1,
                          "Status changed to \"" + text + "\".");
      output.lastStatus = kind;
      output.flagOn = checkBitIsSet(status, 0);
    }
    // The sign is tested before the cast, as a negative position would turn into a large index.
    // Modules with flagIsQuarn have a status word of their own and need no summary.
    if (!output.flagIsQuarn && output.modulePosition >= 0 &&
        hasModule(static_cast<unsigned>(output.modulePosition)))
      modules[static_cast<size_t>(output.modulePosition)].statusSummary |= status;
  }
  // A second pass is needed because a summary is complete only after all outputs have been
  // visited.
  for (size_t p = 0; p < modules.size(); ++p) {
    cModule& module = modules[p];
    std::string text;
    if (module.flagIsQuarn) {
      unsigned status = 0, events = 0;
      const unsigned slot = static_cast<unsigned>(module.slotNumber);
      snmpTree.findVector(type_module_status, slot, status);
      snmpTree.findVector(type_event_status, slot, events);
      convertToModuleStatusHv(status, events, text);
    } else {
      convertToModuleStatusLv(module, text);
    }
    // Modules are compared by text, channels by kind, so a module that moves from one error to
    // another is logged here. The first text only fills the empty statusText.
    if (text != module.statusText) {
      if (logChanges && !module.statusText.empty())
        logSlotMessage(static_cast<unsigned>(p), 1, "Module status changed to \"" + text + "\".");
      module.statusText = text;
    }
  }
}

// Two sources in rising priority: the main switch gives on or off, and the crate status word,
// where present, replaces that. With neither, the kind stays status_undefined.
void cSnmpRedaruCrate::computeCrateStatus() {
  device_status_type kind = status_undefined;
  cDeviceProperty mainSwitch;
  if (snmpTree.find(type_main_switch, mainSwitch)) {
    flagMainSwitchOn = false;
    int value = 0;
    if (mainSwitch.getValueAsInteger(value) && value != 0) {
      flagMainSwitchOn = true;
      kind = status_switched_on;
    } else {
      kind = status_switched_off;
    }
  }
  cDeviceProperty status;
  if (snmpTree.find(type_crate_status, status)) {
    const uint64_t value = static_cast<uint64_t>(status.integerValue);
    kind = checkBitIsSet(static_cast<unsigned>(value), 0) ? status_ok : status_switched_off;
    // The mask uses hexStringBitConversion because the crate's bit numbers are not plain shift
    // counts. Bit 0 alone gives status_ok; with a further bit set the result is status_error.
    const uint64_t bit0 = 1ull << hexStringBitConversion(0);
    if ((value & ~bit0) != 0) kind = status_error;
  }
  unsigned count = 0;
  // A crate that reports its number of modules is settled as not CC24, and the check is switched
  // off for later calls. Otherwise the number is worked out while flagCheckForCC24 is still set.
  if (snmpTree.find(type_number_of_modules, count)) {
    numberOfModules = count;
    flagIsCC24 = false;
    flagCheckForCC24 = false;
  } else if (flagCheckForCC24) {
    numberOfModules = getModuleNumberForCC24();
    if (numberOfModules != 0) flagIsCC24 = true;
  }
  if (snmpTree.find(type_number_of_outputs, count)) numberOfOutputs = count;
  else numberOfOutputs = getModuleOutputsForCC24();
  if (mDeviceStatus != kind) mDeviceStatus = kind;
}

// Rebuilds the flag from the outputs: cleared first, then set by the first output in emergency
// off. convertToModuleStatusLv reads it, so refresh it before computing the module status.
void cSnmpRedaruCrate::computeFlagSoftwareEmergencyOffForModule(unsigned modulePosition) {
  if (!hasModule(modulePosition)) return;
  cModule& module = modules[modulePosition];
  module.flagSoftwareEmergencyOff = false;
  for (uint32_t x : module.outputIndices) {
    const cOutput* output = findChannelFromChannelIndex(x);
    if (output != nullptr && output->flagSoftwareEmergencyOff) {
      module.flagSoftwareEmergencyOff = true;
      return;
    }
  }
}

void cSnmpRedaruCrate::computeVlimIlimForAllChannels() {
  // A missing cell becomes kNan, which the isUsable tests below filter out.
  auto realAt = [this](property_type type, unsigned row) {
    cDeviceProperty cell;
    return lookUp(type, row, cell) ? cell.realValue : snmp::kNan;
  };
  for (const cModule& module : modules) {
    if (!module.flagIsQuarn) continue;
    const unsigned slot = static_cast<unsigned>(module.slotNumber);
    // The hardware limits belong to the module and are looked up by slot; the maxima below belong
    // to the channel and are looked up by output index.
    const double voltageLimit = realAt(type_hardware_voltage_limit, slot);
    const double currentLimit = realAt(type_hardware_current_limit, slot);
    for (uint32_t x : module.outputIndices) {
      cOutput* output = findChannelFromChannelIndex(x);
      if (output == nullptr) continue;
      const double vmax = realAt(type_configuration_maximum_terminal_voltage, x);
      const double imax = realAt(type_configuration_maximum_current, x);
      // The hardware limit is a percentage of the channel's maximum: 6000 with a limit of 50 gives
      // 3000. An unusable maximum leaves the earlier values in place, and an unusable limit still
      // lets the nominal value be updated.
      if (snmp::isUsable(vmax)) {
        output->nominalVoltage = vmax;
        if (snmp::isUsable(voltageLimit)) output->voltageLimit = vmax * voltageLimit * 0.01;
      }
      if (snmp::isUsable(imax)) {
        output->nominalCurrent = imax;
        if (snmp::isUsable(currentLimit)) output->currentLimit = imax * currentLimit * 0.01;
      }
    }
  }
}

void cSnmpRedaruCrate::computePowerForAllChannels() {
  for (cOutput& output : outputs) {
    // Outputs skipped here have their powers set to zero by adjustImeas and zeroOffOutputs
    // instead.
    if (!output.flagIsQuarn && !output.flagOn) continue;
    const unsigned x = static_cast<unsigned>(output.outputIndex);
    cDeviceProperty vmeas, vterm, imeas;
    // All three readings must be present, even though vmeas goes only into the sense power;
    // otherwise the previous powers stay.
    if (!lookUp(type_vmeas, x, vmeas) ||
        !lookUp(type_vterm, x, vterm) ||
        !lookUp(type_imeas, x, imeas))
      continue;
    // A current of 0.5 at 12 gives 6. updateCurveValues plots this value and adds it to the
    // crate's power sum.
    output.terminalPower = imeas.realValue * vterm.realValue;
    if (!output.flagIsQuarn) output.sensePower = imeas.realValue * vmeas.realValue;
  }
}

}  // namespace ox3
