#ifndef OX_DEVICES_CQUARNSCPIDEVICECYCLE_H
#define OX_DEVICES_CQUARNSCPIDEVICECYCLE_H

// The reading cycle and the queued writes of cQuarnScpiDevice. Member
// definitions, included only by the files that instantiate the template.

#include <sstream>

#include "devices/scpi/cQuarnScpiDeviceQuery.h"

namespace ox3 {

namespace scpi {

constexpr unsigned kNoChannel = 0xFFFFFFFFu;
constexpr deviceProperty::property_type kReset = static_cast<deviceProperty::property_type>(128);
constexpr deviceProperty::property_type kReconnect =
    static_cast<deviceProperty::property_type>(129);

inline std::string real(double value) {
  std::ostringstream text;
  text << value;
  return text.str();
}

}  // namespace scpi

template <typename Interface>
bool cQuarnScpiDevice<Interface>::serialDeviceVirtualReadData(unsigned& pollStep,
                                                              unsigned& passChannel) {
  const bool up = connect();
  if (up && !mIdentifiedOnThisConnection) detectModule();
  cDeviceProperty action;
  action.type = deviceProperty::type_undefined;
  bool empty = true;
  {
    cOxScopedLock lock(this->mMutex);
    mConnectionData.getExecutableActionsFromQueueLocked(action);
    empty = mConnectionData.moduleList.empty();
  }
  if (!up || !mIdentifiedOnThisConnection || empty || !transportIsOpen()) {
    if (action.type == scpi::kReconnect) {
      closeTransport();
    } else if (action.type != deviceProperty::type_undefined) {
      this->logCrateMessage(
          2, "Write instruction to " + this->getConnectionAsString() + " is ignored.\n");
    }
    return false;
  }
  cDevicePropertyCollection& module = mConnectionData.moduleList.front();
  passChannel = 0;
  pollStep = pollStep + 1 > lastPollStep ? 0 : pollStep + 1;
  if (action.type != deviceProperty::type_undefined) {
    passChannel = action.channelIndex;
    executeAction(action, pollStep);
  }
  bool available = false;
  {
    cOxScopedLock lock(this->mMutex);
    available = module.checkPropertyIsAvailable(pollStep);
  }
  bool valuesChanged = false;
  if (available) {
    if (pollStep == 24) return false;
    this->pollStep(module, pollStep, valuesChanged);
  }
  if (mStepsSinceEstablished <= lastPollStep) ++mStepsSinceEstablished;
  endOfPass(valuesChanged);
  return true;
}

template <typename Interface>
bool cQuarnScpiDevice<Interface>::connect() {
  if (transportIsOpen()) return true;
  if constexpr (overTcp) {
    if (!this->checkNextConnectionAttemptIsAuthorized()) {
      this->waitUnlessStopRequested(failurePauseMs);
      return false;
    }
  }
  const bool opened = openTransport();
  const std::string connection = this->getConnectionAsString();
  cOxScopedLock lock(this->mMutex);
  mIdentifiedOnThisConnection = false;
  if (opened) {
    this->logCrateMessage(1, "Connected to " + connection + ".\n");
    mDetectionFailures = 0;
  } else {
    this->logCrateMessage(2, "Failed to connect to " + connection + ".\n");
  }
  markModuleNotRespondingLocked();
  return opened;
}

template <typename Interface>
void cQuarnScpiDevice<Interface>::markModuleNotRespondingLocked() {
  for (cDevicePropertyCollection& module : mConnectionData.moduleList) {
    if (!module.moduleResponding) continue;
    module.moduleResponding = false;
    module.curvesAreInterrupted();
    ++this->mValueUpdateIndex;
  }
}

// A peer that answers nothing (or drops the connection) is asked again at a
// pace, and after a few failures the transport is closed so that the next
// pass connects anew.
template <typename Interface>
void cQuarnScpiDevice<Interface>::detectModule() {
  const zel::device_interface_type kind = getModuleTypeImpl(this->mInterfaceType);
  if (kind == zel::interface_not_identified) {
    if (++mDetectionFailures > detectionFailureLimit) {
      mDetectionFailures = 0;
      closeTransport();
    }
    this->waitUnlessStopRequested(failurePauseMs);
    return;
  }
  mDetectionFailures = 0;
  mIdentifiedOnThisConnection = true;
  cDevicePropertyCollection& module = mConnectionData.moduleList.front();
  unsigned long long count = 0;
  bool read = queryRead(module, ":READ:MOD:CHAN?", count);
  if (read && count > maximumChannelCount) {
    read = false;
    this->logCrateMessage(2, "The module at " + this->getConnectionAsString() + " reports " +
                                 std::to_string(count) + " channels; at most " +
                                 std::to_string(maximumChannelCount) + " are accepted.");
  }
  cOxScopedLock lock(this->mMutex);
  this->mInterfaceType = kind;
  if (read && count != module.channels.size()) {
    module.initModuleChannels(kind, static_cast<unsigned>(count), false);
    ++this->mStructureUpdateIndex;
  }
  if (read) createCurvesLocked(0, module);
}

template <typename Interface>
bool cQuarnScpiDevice<Interface>::pollStep(cDevicePropertyCollection& module, unsigned step,
                                           bool& changed) {
  const unsigned n = static_cast<unsigned>(module.channels.size());
  const std::string all = getAllChannelString(n);
  auto perChannel = [n](const std::string& prefix) {
    std::string text = prefix;
    for (unsigned i = 0; i < n; ++i) text += "LIST? (@" + std::to_string(i) + ");";
    return text;
  };
  auto record = [&](bool ok, std::initializer_list<unsigned> steps) {
    cOxScopedLock lock(this->mMutex);
    for (unsigned s : steps) ok ? module.querySucceeded(s) : module.queryFailed(s);
  };
  // A list of another length than the module's channels is the answer to
  // another query.
  auto channelList = [&](const std::string& command, std::vector<cOxString>& parts) {
    cOxString answer;
    if (!queryRead(module, command, answer)) return false;
    answer.splitString(parts, ',');
    if (parts.size() == n) return true;
    parts.clear();
    return reportReadFailure(module, command, answer);
  };
  auto channels = [&](const std::string& command, property_type type, bool realValue) {
    std::vector<cOxString> parts;
    if (!channelList(command + all, parts)) return false;
    cOxScopedLock lock(this->mMutex);
    if (realValue)
      module.createAllSubPropertyDoubleValue(type, parts, changed);
    else
      module.createAllSubPropertyIntegerValue(type, parts, changed);
    return true;
  };
  auto joined = [&](const std::string& command, size_t count, std::vector<cOxString>& parts) {
    cOxString answer;
    if (!queryRead(module, command, answer)) return false;
    answer.splitString(parts, ';');
    if (parts.size() == count) return true;
    parts.clear();
    return reportReadFailure(module, command, answer);
  };
  using namespace deviceProperty;
  switch (step) {
    case 0:
    case 1:
    case 2:
    case 3: {
      static const char* const prefixes[] = {":CONF:OUTP:POL:", ":CONF:OUTP:MODE:",
                                             ":READ:VOLT:MODE:", ":READ:CURR:MODE:"};
      cOxString answer;
      const bool ok = queryRead(module, perChannel(prefixes[step]), answer);
      if (ok) {
        cOxScopedLock lock(this->mMutex);
        if (step == 0) module.createAllSubPropertyPolarityList(answer, changed);
        if (step == 1) module.createAllSubPropertyModeList(answer, changed);
        if (step == 2) module.createAllSubPropertyVoltageModeList(answer, changed);
        if (step == 3) module.createAllSubPropertyCurrentModeList(answer, changed);
      }
      record(ok, {step});
      return ok;
    }
    case 4: return channels(":READ:VOLT:NOM?", type_nominal_voltage, true);
    case 5: return channels(":READ:CURR:NOM?", type_nominal_current, true);
    case 6: return true;
    case 7: return channels(":READ:VOLT:BOU?", type_vbound, true);
    case 8: {
      const bool ok = channels(":READ:CURR:BOU?", type_ibound, true);
      record(ok, {8});
      return ok;
    }
    case 9: {
      unsigned long long value = 0;
      const bool ok = queryRead(module, ":CONF:AVER?", value);
      if (ok) {
        cOxScopedLock lock(this->mMutex);
        if (module.createPropertyIntegerValue(type_adc_filter_size, static_cast<int>(value)))
          changed = true;
      }
      record(ok, {9});
      return ok;
    }
    case 10:
    case 25: {
      std::vector<cOxString> parts;
      const bool ok = joined(step == 10 ? ":READ:RAMP:VOLT?;CURR?" : ":READ:VOLT:LIM?;:READ:CURR:LIM?",
                             2, parts);
      if (ok && !parts.empty()) {
        cOxScopedLock lock(this->mMutex);
        const property_type first = step == 10 ? type_module_voltage_ramp_speed
                                               : type_hardware_voltage_limit;
        const property_type second = step == 10 ? type_module_current_ramp_speed
                                                : type_hardware_current_limit;
        if (module.createPropertyDoubleValue(first, parts[0])) changed = true;
        if (module.createPropertyDoubleValue(second, parts[1])) changed = true;
        if (step == 25 && changed) {
          bool limitsChanged = false;
          module.computeAllSubPropertyVoltageCurrentLimits(limitsChanged);
          if (limitsChanged) ++this->mStructureUpdateIndex;
        }
      }
      record(ok, {step});
      return ok;
    }
    case 11: {
      std::vector<cOxString> parts;
      const bool ok = joined(":READ:MOD:TEMP?;SUP:P24V?;P5V?", 3, parts);
      if (ok && !parts.empty()) {
        cOxScopedLock lock(this->mMutex);
        if (module.setModuleTemperature(parts[0])) changed = true;
        if (module.setModuleSupply24V(parts[1])) changed = true;
        if (module.setModuleSupply5V(parts[2])) changed = true;
        createCurvesLocked(0, module);
      }
      return ok;
    }
    case 12: return channels(":READ:CHAN:CONT?", type_switch, false);
    case 13:
    case 14:
    case 15: {
      static const char* const commands[] = {":CONF:TRIP:TIME?", ":CONF:TRIP:ACT?", ":CONF:INH:ACT?"};
      static const property_type types[] = {type_delayed_trip_time_578, type_delayed_trip_action,
                                            type_external_inhibit_action};
      const bool ok = channels(commands[step - 13], types[step - 13], false);
      if (step == 15 || ok)
        record(ok, {step});
      else
        record(ok, {13, 14});
      return ok;
    }
    case 16: {
      std::vector<cOxString> parts;
      const bool ok = joined(":READ:MOD:CONT?;STAT?;EV:STAT?;MASK?", 4, parts);
      if (ok && !parts.empty()) {
        cOxScopedLock lock(this->mMutex);
        const property_type types[] = {type_module_control, type_module_status, type_event_status,
                                       type_module_event_mask};
        for (size_t i = 0; i < 4; ++i)
          if (module.createPropertyIntegerValue(types[i], parts[i])) changed = true;
      }
      return ok;
    }
    case 17:
    case 29: {
      std::vector<cOxString> voltages;
      if (channelList(":MEAS:VOLT?" + all, voltages)) {
        cOxScopedLock lock(this->mMutex);
        module.setAllSubMeasuredVoltage(voltages, changed);
      }
      std::vector<cOxString> parts;
      if (!channelList(":MEAS:CURR?" + all, parts)) return false;
      cOxScopedLock lock(this->mMutex);
      module.setAllSubMeasuredCurrent(parts, changed);
      this->setFlagCycleIsCompleteLocked(true);
      return true;
    }
    case 18: {
      const bool ok = channels(":READ:CHAN:STAT?", type_status, false);
      cOxScopedLock lock(this->mMutex);
      if (mStepsSinceEstablished > lastPollStep) generateLogMessageForChannelStatusChange(0);
      return ok;
    }
    case 19: return channels(":READ:CHAN:EV:STAT?", type_channel_event, false);
    case 20: return channels(":READ:VOLT?", type_vset, true);
    case 21: return channels(":READ:CURR?", type_iset, true);
    case 22: {
      const bool ok = channels(":CONF:VCT:COEF?", type_vct_coefficient, true);
      record(ok, {22});
      return ok;
    }
    case 23: {
      cOxString answer;
      const bool ok = queryRead(module, ":READ:CHAN:TEMP?" + all, answer);
      record(ok, {23});
      return ok;
    }
    case 26:
    case 27:
    case 28: {
      static const char* const commands[] = {":CONF:OUTP:POL?", ":CONF:OUTP:MODE?",
                                             ":READ:CHAN:EV:MASK?"};
      static const property_type types[] = {type_output_polarity, type_output_mode_index,
                                            type_channel_event_mask};
      const bool ok = channels(commands[step - 26], types[step - 26], false);
      record(ok, {step});
      return ok;
    }
    default: return false;
  }
}

template <typename Interface>
void cQuarnScpiDevice<Interface>::endOfPass(bool valuesChanged) {
  bool pause = false;
  bool hvmicc = false;
  {
    cOxScopedLock lock(this->mMutex);
    if (valuesChanged) ++this->mValueUpdateIndex;
    cDevicePropertyCollection* module =
        mConnectionData.moduleList.empty() ? nullptr : &mConnectionData.moduleList.front();
    if (this->mQueryFailureCount <= 5) {
      if (!this->mFlagConnected) {
        this->mFlagConnected = true;
        ++this->mValueUpdateIndex;
        this->logChannelMessage(0, scpi::kNoChannel, 1, "Connection established.");
        mStepsSinceEstablished = 0;
        if (module != nullptr) {
          resetPollingState(*module);
          module->passSucceeded = true;
          enableOrDisableItemsDependingOnFirmwareVersion(*module, hvmicc);
        }
      }
    } else {
      if (this->mFlagConnected) {
        this->closeSerialBusLocked();
        ++this->mValueUpdateIndex;
        this->mFlagConnected = false;
        this->logChannelMessage(0, scpi::kNoChannel, 2, "Connection lost.");
        if (module != nullptr) resetPollingState(*module);
        markModuleNotRespondingLocked();
      }
      pause = true;
    }
  }
  if (hvmicc) {
    cOxString reply;
    query(":CONF:HVMICC HV_OK;HVMICC?", reply);
  }
  if (pause) this->waitUnlessStopRequested(failurePauseMs);
}

template <typename Interface>
void cQuarnScpiDevice<Interface>::generateLogMessageForChannelStatusChange(unsigned slot) {
  if (slot >= mConnectionData.moduleList.size()) return;
  const unsigned count = static_cast<unsigned>(mConnectionData.moduleList[slot].channels.size());
  for (unsigned i = 0; i < count; ++i) {
    unsigned severity = 0;
    const std::string text = mConnectionData.generateLogMessageForChannelStatusChange(
        slot, i, this->mFlagConnected, severity);
    if (!text.empty()) this->logChannelMessage(slot, i, severity, text);
  }
}

template <typename Interface>
void cQuarnScpiDevice<Interface>::generateLogMessageForModuleStatusChange(unsigned slot) {
  unsigned severity = 0;
  const std::string text =
      mConnectionData.generateLogMessageForModuleStatusChange(slot, this->mFlagConnected, severity);
  if (!text.empty()) this->logSlotMessage(slot, severity, text);
}

// --- queued writes ---

template <typename Interface>
void cQuarnScpiDevice<Interface>::executeAction(const cDeviceProperty& action,
                                                unsigned& pollStep) {
  cDevicePropertyCollection& module = mConnectionData.moduleList.front();
  const unsigned n = static_cast<unsigned>(module.channels.size());
  const unsigned channel = action.channelIndex;
  const std::string one = ",(@" + std::to_string(channel) + ")";
  const std::string all = ",(@0-" + std::to_string(n == 0 ? 0 : n - 1) + ")";
  property_type key = action.getBaseType();
  if (key == deviceProperty::type_module_control) key = action.type;
  const unsigned number = static_cast<unsigned>(key);
  int integer = 0;
  const bool hasInteger = action.getValueAsInteger(integer);
  const std::string value = scpi::real(action.realValue);
  const std::string milli = scpi::real(action.realValue * 1000);
  const std::string name = cDeviceProperty::getTypeAsString(action.type);

  enum class target { channel, allChannels, crate, channelOfModule };
  auto send = [&](const std::string& command, unsigned readBack, target to,
                  const std::string& message) {
    if (!write(module, command, channel)) return false;
    pollStep = readBack;
    switch (to) {
      case target::channel:
      case target::channelOfModule: this->logChannelMessage(0, channel, 1, message); break;
      case target::allChannels: this->logAllChannelMessage(n, 0, 1, message); break;
      case target::crate: this->logCrateMessage(1, message); break;
    }
    return true;
  };
  auto control = [&](const std::string& command, const std::string& message) {
    send(command, 16, target::crate, message);
    pollStep = 16;
  };

  switch (number) {
    case 94: send(":VOLT ON" + one, 12, target::channel, "Switched on."); return;
    case 95: send(":VOLT OFF" + one, 12, target::channel, "Switched off."); return;
    case 96: send(":VOLT EMCY OFF" + one, 12, target::channel, "Emergency off."); return;
    case 97: send(":VOLT EMCY CLR" + one, 12, target::channel, "Emergency cleared."); return;
    case 98: send(":EV CLEAR" + one, 16, target::channel, "Channel events were cleared."); return;
    case 100:
      send(":CONF:OUTP:POL p" + one, 26, target::channel, "Output polarity set to positive.");
      return;
    case 101:
      send(":CONF:OUTP:POL n" + one, 26, target::channel, "Output polarity set to negative.");
      return;
    case deviceProperty::type_vset:
      send(":VOLT " + value + one, 20, target::channel, "Output voltage set to " + value + " V.");
      return;
    case deviceProperty::type_iset:
      send(":CURR " + value + one, 21, target::channel, "Output current set to " + milli + " mA.");
      return;
    case deviceProperty::type_vbound:
      send(":VOLT:BOU " + value + one, 7, target::channel, "Voltage bound set to " + value + " V.");
      return;
    case deviceProperty::type_ibound:
      send(":CURR:BOU " + value + one, 8, target::channel,
           "Current bound set to " + milli + " mA.");
      return;
    case deviceProperty::type_channel_event_mask:
      send(":EV:MASK " + std::to_string(integer) + one, 28, target::channel,
           name + " set to " + std::to_string(integer) + ".");
      return;
    case deviceProperty::type_vct_coefficient:
      send(":CONF:VCT:COEF " + value + one, 22, target::channel, "VCT set to " + value + ".");
      return;
    case deviceProperty::type_delayed_trip_action:
      send(":CONF:TRIP:ACT " + std::to_string(integer) + one, 14, target::channel,
           "Trip action set to " + std::to_string(integer) + ".");
      return;
    case deviceProperty::type_delayed_trip_time_578:
      send(":CONF:TRIP:TIME " + std::to_string(integer) + one, 13, target::channel,
           "Trip time set to " + std::to_string(integer) + " ms.");
      return;
    case deviceProperty::type_external_inhibit_action:
      send(":CONF:INH:ACT " + std::to_string(integer) + one, 15, target::channel,
           "External inhibit action set to " + std::to_string(integer) + ".");
      return;
    case deviceProperty::type_output_mode_index:
      // A negative index would reach the module as mode 0 or below.
      if (!hasInteger || integer < 0 || integer + 1 > 16) return;
      send(":CONF:OUTP:MODE " + std::to_string(integer + 1) + one, 27, target::channel,
           "Output mode set to " + std::to_string(integer + 1) + ".");
      return;
    case deviceProperty::type_output_polarity:
      if (!hasInteger) return;
      send(std::string(":CONF:OUTP:POL ") + (integer != 0 ? "p" : "n") + one, 26, target::channel,
           integer != 0 ? "Output polarity set to positive." : "Output polarity set to negative.");
      return;
    case 135:
      send(":VOLT " + value + all, 20, target::allChannels, "Output voltage set to " + value + " V.");
      return;
    case 136:
      send(":VOLT:BOU " + value + all, 7, target::allChannels,
           "Voltage bound set to " + value + " V.");
      return;
    case 137:
      send(":CURR " + value + all, 21, target::allChannels,
           "Output current set to " + milli + " mA.");
      return;
    case 138:
      send(":CURR:BOU " + value + all, 8, target::allChannels,
           "Current bound set to " + milli + " mA.");
      return;
    case 139: send(":VOLT ON" + all, 12, target::allChannels, "Switched on."); return;
    case 140: send(":VOLT OFF" + all, 12, target::allChannels, "Switched off."); return;
    case 141: send(":VOLT EMCY OFF" + all, 12, target::allChannels, "Emergency off."); return;
    case 142: send(":VOLT EMCY CLR" + all, 12, target::allChannels, "Emergency cleared."); return;
    case 143:
      send(":EV CLEAR" + all, 16, target::allChannels, "All channel events were cleared.");
      return;
    case 144:
      send(":CONF:TRIP:TIME " + std::to_string(integer) + all, 13, target::allChannels,
           "Trip time set to " + std::to_string(integer) + " ms.");
      return;
    case 145:
      send(":CONF:TRIP:ACT " + std::to_string(integer) + all, 14, target::allChannels,
           "Trip action set to " + std::to_string(integer) + ".");
      return;
    case 146:
      send(":CONF:INH:ACT " + std::to_string(integer) + all, 15, target::allChannels,
           "External inhibit action set to " + std::to_string(integer) + ".");
      return;
    case deviceProperty::type_on_off: {
      const bool on = action.integerValue != 0;
      send(std::string(on ? ":VOLT ON" : ":VOLT OFF") + (channel > n ? all : one), 12,
           target::allChannels, on ? "Switched on." : "Switched off.");
      return;
    }
    case 119:
    case 127:
      send(":EV CLEAR" + all + ";:CONF:EV CLEAR;*CLS", 16, target::crate,
           "All module events cleared.");
      return;
    case 121: control(":CONF:ADJ ENABLE", "Fine adjustment enabled."); return;
    case 122: control(":CONF:ADJ DISABLE", "Fine adjustment disabled."); return;
    case 123: control(":CONF:KILL ENABLE", "Kill enabled."); return;
    case 124: control(":CONF:KILL DISABLE", "Kill disabled."); return;
    case deviceProperty::type_module_control_fine_adjustment:
      if (action.getBoolValue())
        control(":CONF:ADJ ENABLE", "Fine adjustment enabled.");
      else
        control(":CONF:ADJ DISABLE", "Fine adjustment disabled.");
      return;
    case deviceProperty::type_module_control_kill_enable:
      if (action.getBoolValue())
        control(":CONF:KILL ENABLE", "Kill enabled.");
      else
        control(":CONF:KILL DISABLE", "Kill disabled.");
      return;
    case 128:
      if (write(module, "*RST", channel)) {
        {
          cOxScopedLock lock(this->mMutex);
          resetPollingState(module);
        }
        pollStep = 4;
        this->logCrateMessage(1, "Module reset.");
      }
      return;
    case deviceProperty::type_module_voltage_ramp_speed:
      send(":CONF:RAMP:VOLT " + value, 10, target::channelOfModule,
           "Voltage ramp speed set to " + value + " % of Vnom.");
      return;
    case deviceProperty::type_module_current_ramp_speed:
      send(":CONF:RAMP:CURR " + value, 10, target::channelOfModule,
           "Current ramp speed set to " + value + " % of Inom.");
      return;
    case deviceProperty::type_module_event_mask:
      send(":CONF:EV:MASK " + std::to_string(integer), 16, target::channelOfModule,
           name + " set to " + std::to_string(integer) + ".");
      return;
    case deviceProperty::type_adc_filter_size:
      send(":CONF:AVER " + std::to_string(integer), 9, target::channelOfModule,
           name + " set to " + std::to_string(integer) + ".");
      return;
    case 129: closeTransport(); return;
    default: break;
  }
  // Every output mode of the menu, not only the first three.
  if (number >= 103 && number <= 118) {
    const std::string mode = std::to_string(number - 103 + 1);
    send(":CONF:OUTP:MODE " + mode + one, 27, target::channel, "Output mode set to " + mode + ".");
  }
}

template <typename Interface>
bool cQuarnScpiDevice<Interface>::setChannelMode(cDevicePropertyCollection& module, int,
                                                 unsigned slot, unsigned channel, int mode) {
  if (channel > 999999 || mode < 0 || mode > 15 || channel >= module.channels.size()) return false;
  this->logChannelMessage(slot, channel, 1,
                          "Output mode set to " +
                              module.channels[channel].convertOutputModeToString(
                                  static_cast<unsigned char>(mode)) +
                              ".");
  return true;
}

template <typename Interface>
bool cQuarnScpiDevice<Interface>::setChannelPolarity(cDevicePropertyCollection&, int,
                                                     unsigned slot, unsigned channel,
                                                     int polarity) {
  if (channel > 999999 || polarity > 1) return false;
  this->logChannelMessage(slot, channel, 1,
                          (polarity & 0xFF) != 0 ? "Output polarity set to positive."
                                                 : "Output polarity set to negative.");
  return true;
}

template <typename Interface>
bool cQuarnScpiDevice<Interface>::writeModuleControlFlag(cDevicePropertyCollection& module, int,
                                                         unsigned, bool) {
  int value = 0;
  return module.getPropertyValueAsInteger(deviceProperty::type_module_control, value);
}

}  // namespace ox3

#endif  // OX_DEVICES_CQUARNSCPIDEVICECYCLE_H
