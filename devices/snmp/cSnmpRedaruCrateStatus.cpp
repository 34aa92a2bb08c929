// Status kinds and texts from the raw status words, and computed values.
#include "devices/snmp/cSnmpRedaruCrate.h"

#include <initializer_list>

#include "devices/snmp/snmpTypeNumbers.h"

namespace ox3 {

using namespace deviceProperty;

using snmp::pt;

namespace {

// The last entry that applies decides kind and text.
class cStatusChoice {
 public:
  explicit cStatusChoice(int kind) : kind_(kind) {}
  void set(int type, int kind) {
    kind_ = kind;
    type_ = type;
  }
  void setKindOnly(int kind) { kind_ = kind; }
  int finish(std::string& text) const {
    text = type_ != 0 ? cDeviceProperty::getTypeAsString(pt(type_), "", 0)
                      : cDeviceProperty::getStatusTypeAsString(snmp::st(kind_));
    return kind_;
  }

 private:
  int kind_;
  int type_ = 0;
};

}  // namespace

int cSnmpRedaruCrate::convertToChannelStatus(unsigned status, std::string& text,
                                             bool quarnOutput, bool emergencyOff) const {
  auto bit = [&](unsigned n) { return checkBitIsSet(status, n); };
  cStatusChoice choice(0);
  if (bit(16)) choice.set(262, 22);
  else choice.setKindOnly(bit(0) ? 3 : 2);
  if (bit(10)) choice.set(quarnOutput ? 254 : 253, 21);
  if (bit(11)) choice.set(256, 4);
  if (bit(12)) choice.set(257, 5);
  if (bit(9)) choice.set(252, 6);
  if (bit(2)) choice.set(245, 6);
  if (bit(3)) choice.set(246, 6);
  if (bit(4)) choice.set(quarnOutput ? 272 : 247, 6);
  if (bit(5)) choice.set(quarnOutput ? 248 : 249, 6);
  if (bit(6)) choice.set(250, 6);
  if (bit(7)) choice.set(251, 6);
  if (bit(18)) choice.set(269, 6);
  if (bit(19)) choice.set(271, 6);
  if (bit(1)) choice.set(243, 6);
  if (quarnOutput && bit(14)) choice.set(260, 6);
  if (!quarnOutput && emergencyOff) choice.set(259, 6);
  return choice.finish(text);
}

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

int cSnmpRedaruCrate::convertToModuleStatusLv(const cModule& module, std::string& text) const {
  const unsigned status = module.statusSummary;
  auto bit = [&](unsigned n) { return checkBitIsSet(status, n); };
  cStatusChoice choice(0);
  if (bit(16)) choice.set(262, 8);
  else choice.setKindOnly(bit(0) ? 3 : 2);
  if (bit(10)) choice.set(253, 21);
  if (bit(11)) choice.set(256, 4);
  if (bit(12)) choice.set(257, 5);
  if (bit(9)) choice.set(252, 6);
  if (bit(2)) choice.set(245, 6);
  if (bit(3)) choice.set(246, 6);
  if (bit(4)) choice.set(247, 6);
  if (bit(5)) choice.set(249, 6);
  if (bit(6)) choice.set(250, 6);
  if (bit(7)) choice.set(251, 6);
  if (bit(18)) choice.set(269, 6);
  if (bit(19)) choice.set(271, 6);
  if (bit(1)) choice.set(243, 6);
  if (module.flagSoftwareEmergencyOff) choice.set(259, 6);
  return choice.finish(text);
}

int cSnmpRedaruCrate::convertToModuleStatusHv(unsigned long long status,
                                              unsigned long long events,
                                              std::string& text) const {
  const unsigned s = static_cast<unsigned>(status);
  const unsigned e = static_cast<unsigned>(events);
  auto sBit = [&](unsigned n) { return checkBitIsSet(s, n); };
  auto eBit = [&](unsigned n) { return checkBitIsSet(e, n); };
  cStatusChoice choice(8);
  if (sBit(6)) choice.set(278, 18);
  if (sBit(3)) choice.set(275, 3);
  if (sBit(2)) choice.set(274, 30);
  if (eBit(0)) choice.set(426, 16);
  if (sBit(4)) choice.set(276, 20);
  else if (eBit(4)) choice.set(428, 20);
  if (!sBit(14)) choice.set(285, 15);
  else if (eBit(14)) choice.set(434, 15);
  if (!sBit(13)) choice.set(284, 16);
  else if (eBit(13)) choice.set(432, 16);
  if (!sBit(12)) choice.set(283, 6);
  if (eBit(5)) choice.set(429, 25);
  if (!sBit(10)) choice.set(281, 17);
  else if (eBit(10)) choice.set(431, 17);
  if (sBit(11)) choice.set(282, 6);
  if (!sBit(8)) choice.set(279, 6);
  return choice.finish(text);
}

int cSnmpRedaruCrate::computeModuleStatus(unsigned modulePosition) const {
  if (!hasModule(modulePosition)) return 0;
  const cModule& module = modules[modulePosition];
  std::string text;
  if (module.flagIsQuarn) {
    cDeviceProperty status, events;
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
  return text.empty() ? cDeviceProperty::getStatusTypeAsString(snmp::st(kind)) : text;
}

void cSnmpRedaruCrate::computeAllChannelsStatus(bool logChanges) {
  for (cModule& module : modules) module.statusSummary = 0;
  for (cOutput& output : outputs) {
    unsigned status = 0;
    if (!snmpTree.findVector(type_status, static_cast<unsigned>(output.outputIndex), status))
      continue;
    std::string text;
    const int kind =
        convertToChannelStatus(status, text, output.flagIsQuarn, output.flagSoftwareEmergencyOff);
    if (kind != output.lastStatus) {
      if (logChanges && output.lastStatus != 0)
        logChannelMessage(static_cast<unsigned>(output.modulePosition),
                          static_cast<unsigned>(output.outputIndex), 1,
                          "Status changed to \"" + text + "\".");
      output.lastStatus = kind;
      output.flagOn = checkBitIsSet(status, 0);
    }
    if (!output.flagIsQuarn && output.modulePosition >= 0 &&
        hasModule(static_cast<unsigned>(output.modulePosition)))
      modules[static_cast<size_t>(output.modulePosition)].statusSummary |= status;
  }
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
    if (text != module.statusText) {
      if (logChanges && !module.statusText.empty())
        logSlotMessage(static_cast<unsigned>(p), 1, "Module status changed to \"" + text + "\".");
      module.statusText = text;
    }
  }
}

void cSnmpRedaruCrate::computeCrateStatus() {
  int kind = 0;
  cDeviceProperty mainSwitch;
  if (snmpTree.find(type_main_switch, mainSwitch)) {
    flagMainSwitchOn = false;
    int value = 0;
    if (mainSwitch.getValueAsInteger(value) && value != 0) {
      flagMainSwitchOn = true;
      kind = 3;
    } else {
      kind = 2;
    }
  }
  cDeviceProperty status;
  if (snmpTree.find(type_crate_status, status)) {
    const uint64_t value = static_cast<uint64_t>(status.integerValue);
    kind = checkBitIsSet(static_cast<unsigned>(value), 0) ? 8 : 2;
    const uint64_t bit0 = 1ull << hexStringBitConversion(0);
    if ((value & ~bit0) != 0) kind = 6;
  }
  unsigned count = 0;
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
  if (mDeviceStatus != snmp::st(kind)) mDeviceStatus = snmp::st(kind);
}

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
  auto realAt = [this](int32_t type, unsigned row) {
    cDeviceProperty cell;
    return lookUp(pt(type), row, cell) ? cell.realValue : snmp::kNan;
  };
  for (const cModule& module : modules) {
    if (!module.flagIsQuarn) continue;
    const unsigned slot = static_cast<unsigned>(module.slotNumber);
    const double voltageLimit = realAt(317, slot);
    const double currentLimit = realAt(318, slot);
    for (uint32_t x : module.outputIndices) {
      cOutput* output = findChannelFromChannelIndex(x);
      if (output == nullptr) continue;
      const double vmax = realAt(202, x);
      const double imax = realAt(203, x);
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
    if (!output.flagIsQuarn && !output.flagOn) continue;
    const unsigned x = static_cast<unsigned>(output.outputIndex);
    cDeviceProperty vmeas, vterm, imeas;
    if (!lookUp(type_vmeas, x, vmeas) ||
        !lookUp(type_vterm, x, vterm) ||
        !lookUp(type_imeas, x, imeas))
      continue;
    output.terminalPower = imeas.realValue * vterm.realValue;
    if (!output.flagIsQuarn) output.sensePower = imeas.realValue * vmeas.realValue;
  }
}

}  // namespace ox3
