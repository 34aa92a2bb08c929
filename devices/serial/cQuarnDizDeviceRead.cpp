// The DIZ read cycle of 21 SCPI steps and the write commands that go out
// before a step.

#include <cmath>
#include <string>

#include "base/dateAndTime.h"
#include "devices/livedata/cOxWpDataPlugin.h"
#include "devices/serial/cQuarnDizDevice.h"
#include "devices/serial/serialDeviceValues.h"

namespace ox3 {

using namespace deviceProperty;

namespace {

std::vector<cOxString> split(const cOxString& answer, char separator) {
  std::vector<cOxString> words;
  answer.splitString(words, separator);
  return words;
}

}  // namespace

bool cQuarnDizDevice::queryRead(const std::string& command, cOxString& answer) {
  if (query(command, answer) == zel::serial_read_ok) {
    forgetReadFailure();
    return true;
  }
  std::string shown = answer;
  for (char& c : shown) {
    if (c == '\r' || c == '\n') c = ' ';
  }
  if (logCrateFailureOnce(3, "Reading from " + mPortName + " failed."))
    logCrateMessage(6, "command: " + command + " answer: " + shown);
  return false;
}

void cQuarnDizDevice::identifyInPass() {
  cOxString answer;
  const zel::device_interface_type kind = getScpiModuleType(answer);
  {
    cOxScopedLock lock(mMutex);
    if (serialNumber.empty()) return;
    setInterfaceKindLocked(kind);
  }
  cOxString count;
  unsigned long long channelCount = 0;
  if (queryRead(":READ:MOD:CHAN?", count) && count.toUint64(channelCount)) {
    // A garbled count must not resize the channels into memory exhaustion.
    if (setChannelCount(channelCount)) createCurves();
    else logCrateFailureOnce(3, "Reading from " + mPortName + " failed.");
  }
  cOxScopedLock lock(mMutex);
  ++mStructureUpdateIndex;
  if (curveSection != nullptr) {
    cOxScopedLock sectionLock(curveSection->mutex());
    curveSection->setNameLocked(moduleName + " - " + serialNumber);
  }
}

bool cQuarnDizDevice::serialDeviceVirtualReadData(unsigned& step, unsigned& channel) {
  bool changed = false;
  openSerialInPass();
  bool unidentified;
  {
    cOxScopedLock lock(mMutex);
    unidentified = serialNumber.empty();
  }
  if (unidentified) {
    identifyInPass();
    {
      cOxScopedLock lock(mMutex);
      unidentified = serialNumber.empty();
    }
    if (unidentified && !getFlagOptionScpiIsAvailable()) {
      logCrateFailureOnce(2, "Failed to read data from SCPI device.");
      return false;
    }
  }
  cDeviceProperty entry;
  {
    cOxScopedLock lock(mMutex);
    if (!pendingWrites.empty()) {
      entry = pendingWrites.front();
      pendingWrites.pop_front();
    }
  }
  channel = 0;
  step = step + 1 >= stepCount ? 0 : step + 1;
  if (entry.type != deviceProperty::type_undefined) {
    channel = entry.channelIndex;
    carryOutWrite(entry, step);
  }
  if (checkQueryFunctionalityIsAvailable(step)) {
    if (step >= 19) return false;
    readStep(step, changed);
  }
  if (changed) {
    cOxScopedLock lock(mMutex);
    ++mValueUpdateIndex;
  }
  updateConnectionState();
  return true;
}

void cQuarnDizDevice::readStep(unsigned step, bool& changed) {
  std::string list;
  {
    cOxScopedLock lock(mMutex);
    list = getAllChannelString();
  }
  using setter = bool (cQuarnDizDevice::*)(std::vector<cOxString>&, bool&);
  struct cStep {
    const char* command;
    bool perChannel;
    char separator;
    setter store;
    bool counted;
  };
  const cStep steps[] = {
      {":READ:VOLT:NOM?", true, ',', &cQuarnDizDevice::setChannelNominalVoltage, false},
      {":READ:CURR:NOM?", true, ',', &cQuarnDizDevice::setChannelNominalCurrent, false},
      {":READ:VOLT:BOU?", true, ',', &cQuarnDizDevice::setChannelLimitVoltage, false},
      {":READ:CURR:BOU?", true, ',', &cQuarnDizDevice::setChannelLimitCurrent, true},
      {":CONF:AVER?", false, 0, nullptr, true},
      {":READ:RAMP:VOLT?;CURR?", false, ';', &cQuarnDizDevice::setModuleRamp, true},
      {":READ:MOD:TEMP?;SUP:P24V?;P5V?", false, ';', &cQuarnDizDevice::setModuleTemperature, false},
      {":READ:CHAN:EV:MASK?", true, ',', &cQuarnDizDevice::setChannelEventMask, true},
      {":READ:CHAN:CONT?", true, ',', &cQuarnDizDevice::setChannelControlFlags, false},
      {":CONF:TRIP:TIME?", true, ',', &cQuarnDizDevice::setChannelTripTime, true},
      {":CONF:TRIP:ACT?", true, ',', &cQuarnDizDevice::setChannelTripAction, true},
      {":CONF:INH:ACT?", true, ',', &cQuarnDizDevice::setChannelInhibitAction, true},
      {":READ:MOD:CONT?;STAT?;EV:STAT?;MASK?", false, ';', &cQuarnDizDevice::setModuleFlags, false},
      {":READ:CHAN:STAT?", true, ',', &cQuarnDizDevice::setChannelStatusFlags, false},
      {":READ:CHAN:EV:STAT?", true, ',', &cQuarnDizDevice::setChannelEventStatusFlags, false},
      {":READ:VOLT?", true, ',', &cQuarnDizDevice::setChannelVoltage, false},
      {":READ:CURR?", true, ',', &cQuarnDizDevice::setChannelCurrent, false},
      {":MEAS:VOLT?", true, ',', &cQuarnDizDevice::setChannelMeasuredVoltage, false},
      {":CONF:VCT:COEF?", true, ',', &cQuarnDizDevice::setChannelVctCoefficient, true},
  };
  if (step >= sizeof steps / sizeof steps[0]) return;
  const cStep& s = steps[step];
  cOxString answer;
  const bool answered = queryRead(std::string(s.command) + (s.perChannel ? list : ""), answer);
  if (s.counted) {
    if (answered) querySucceeded(step);
    else queryFailed(step);
  }
  if (answered) {
    if (s.store == nullptr) {
      unsigned long long averaging = 0;
      if (answer.toUint64(averaging)) {
        cOxScopedLock lock(mMutex);
        if (module.averaging != static_cast<int32_t>(averaging)) {
          module.averaging = static_cast<int32_t>(averaging);
          changed = true;
        }
      }
    } else {
      std::vector<cOxString> words = split(answer, s.separator);
      (this->*s.store)(words, changed);
    }
  }
  if (step != 17) return;
  if (queryRead(":MEAS:CURR?" + list, answer)) {
    std::vector<cOxString> words = split(answer, ',');
    setChannelMeasuredCurrent(words, changed);
  }
  cOxScopedLock lock(mMutex);
  if (curveSection != nullptr && mCurveData != nullptr && temperatureVariable < 10000)
    curveSection->lockAndPushData(temperatureVariable,
                                  static_cast<double>(get_time_stamp_ms_precision()) / 1000.0,
                                  module.moduleTemperature);
}

void cQuarnDizDevice::updateConnectionState() {
  updateConnectionStateWith([this](bool) {
    if (pendingWrites.empty()) mFlagUpdating = false;
  });
}

// --- writes ---

bool cQuarnDizDevice::deviceVirtualWriteData(const cDeviceProperty& property,
                                             const device::cWriteDataOptions&) {
  cOxScopedLock lock(mMutex);
  pendingWrites.push_back(property);
  mFlagUpdating = true;
  return true;
}

bool cQuarnDizDevice::deviceVirtualWriteData(const std::vector<cDeviceProperty>& properties,
                                             const device::cWriteDataOptions&) {
  cOxScopedLock lock(mMutex);
  pendingWrites.insert(pendingWrites.end(), properties.begin(), properties.end());
  if (!pendingWrites.empty()) mFlagUpdating = true;
  return true;
}

bool cQuarnDizDevice::deviceVirtualWriteDataAllCrateChannels(
    const std::vector<cDeviceProperty>& properties, const device::cWriteDataOptions&) {
  cOxScopedLock lock(mMutex);
  for (cDeviceProperty copy : properties) {
    switch (static_cast<int>(copy.type)) {
      case type_channel_clear_events: copy.type = type_clear_events_of_all_channels; break;
      case type_vset: copy.type = type_vset_of_all_channels; break;
      case type_iset: copy.type = type_iset_of_all_channels; break;
      case type_delayed_trip_time: copy.type = type_trip_time_of_all_channels; break;
      case type_supervision_external_inhibit_action:
        copy.type = type_inhibit_action_of_all_channels; break;
      case type_delayed_trip_action: copy.type = type_trip_action_of_all_channels; break;
      case type_vbound: copy.type = type_vbound_of_all_channels; break;
      case type_ibound: copy.type = type_ibound_of_all_channels; break;
      default: break;
    }
    pendingWrites.push_back(copy);
  }
  if (!pendingWrites.empty()) mFlagUpdating = true;
  return true;
}

bool cQuarnDizDevice::write(const std::string& command, unsigned channel) {
  const std::string line = command.find("\r\n") == std::string::npos ? command + "\r\n" : command;
  cOxString answer;
  if (writeCmd(line)) {
    writeMessageToCommunicationLog(line, true);
    if (readSerialImpl(answer, 1)) return true;
  }
  logChannelMessage(serialDevice::kAllIndices, channel, 3, "Writing failed.");
  return false;
}

void cQuarnDizDevice::carryOutWrite(const cDeviceProperty& entry, unsigned& step) {
  using serialDevice::numberText;
  const unsigned c = entry.channelIndex;
  unsigned count;
  double nominalVoltage;
  double nominalCurrent;
  {
    cOxScopedLock lock(mMutex);
    count = channelCountLocked();
    nominalVoltage = module.nominalVoltage;
    nominalCurrent = module.nominalCurrent;
  }
  const double v = entry.realValue;
  int n = 0;
  entry.getValueAsInteger(n);
  const std::string one = ",(@" + std::to_string(c) + ")";
  const std::string all = count == 0 ? std::string() : ",(@0-" + std::to_string(count - 1) + ")";
  enum eTarget { toChannel, toAll, toCrate };
  std::string command;
  unsigned next = step;
  std::string message;
  eTarget target = toChannel;
  const int type = entry.type;
  const bool allChannelType = (type >= type_vset_of_all_channels && type <= type_inhibit_action_of_all_channels);
  // Nothing to address on a module without channels.
  if (allChannelType && count == 0) return;
  switch (type) {
    case type_switch_channel_on:
      command = ":VOLT ON" + one; next = 14; message = "Switched on."; break;
    case type_switch_channel_off:
      command = ":VOLT OFF" + one; next = 7; message = "Switched off."; break;
    case type_channel_emergency_off:
      command = ":VOLT EMCY OFF" + one; next = 7; message = "Emergency off."; break;
    case type_channel_clear_emergency:
      command = ":VOLT EMCY CLR" + one; next = 7; message = "Emergency cleared."; break;
    case type_channel_clear_events:
      command = ":EVENT CLEAR" + one; next = 14; message = "Events were cleared."; break;
    case type_clear_events_of_all_modules:
      command = "*CLS"; next = 7; message = "All module events cleared."; target = toCrate; break;
    case type_module_reset:
      command = "*RST"; next = 0; message = "Module reset."; target = toCrate; break;
    case type_vset_of_all_channels:
      command = ":VOLT " + numberText(v) + all; next = 15; message = "Output voltage set to " + numberText(v) + " V."; target = toAll; break;
    case type_vbound_of_all_channels:
      command = ":VOLT:BOU " + numberText(v) + all; next = 14; message = "Voltage bound set to " + numberText(v) + " V."; target = toAll; break;
    case type_iset_of_all_channels:
      command = ":CURR " + numberText(v) + all; next = 16; message = "Output current set to " + numberText(v * 1000) + " mA."; target = toAll; break;
    case type_ibound_of_all_channels:
      command = ":CURR:BOU " + numberText(v) + all; next = 16; message = "Current bound set to " + numberText(v * 1000) + " mA."; target = toAll; break;
    case type_switch_all_channels_on:
      command = ":VOLT ON" + all; next = 7; message = "Switched on."; target = toAll; break;
    case type_switch_all_channels_off:
      command = ":VOLT OFF" + all; next = 7; message = "Switched off."; target = toAll; break;
    case type_emergency_off_of_all_channels:
      command = ":VOLT EMCY OFF" + all; next = 7; message = "Emergency off."; target = toAll; break;
    case type_clear_emergency_of_all_channels:
      command = ":VOLT EMCY CLR" + all; next = 7; message = "Emergency cleared."; target = toAll; break;
    case type_clear_events_of_all_channels:
      command = ":EVENT CLEAR" + all; next = 14; message = "Events were cleared."; target = toAll; break;
    case type_trip_time_of_all_channels:
      command = ":CONF:TRIP:TIME " + std::to_string(n) + all; next = 9; message = "Trip time set to " + std::to_string(n) + " ms."; target = toAll; break;
    case type_trip_action_of_all_channels:
      command = ":CONF:TRIP:ACT " + std::to_string(n) + all; next = 10; message = "Trip action set to " + std::to_string(n) + "."; target = toAll; break;
    case type_inhibit_action_of_all_channels:
      command = ":CONF:INH:ACT " + std::to_string(n) + all; next = 11; message = "External inhibit action set to " + std::to_string(n) + "."; target = toAll; break;
    case type_vset:
      command = ":VOLT " + numberText(v) + one; next = 15; message = "Output voltage set to " + numberText(v) + " V."; break;
    case type_iset:
      command = ":CURR " + numberText(v) + one; next = 16; message = "Output current set to " + numberText(v * 1000) + " mA."; break;
    case type_voltage_ramp_speed:
    case type_current_ramp_speed: {
      const double nominal = type == type_voltage_ramp_speed ? nominalVoltage : nominalCurrent;
      // An unknown nominal value would send a percentage of "nan".
      if (nominal == 0.0 || !std::isfinite(nominal)) return;
      const double p = v / nominal * 100;
      command = (type == type_voltage_ramp_speed ? ":CONF:RAMP:VOLT " : ":CONF:RAMP:CURR ") + numberText(p);
      next = 5;
      message = (type == type_voltage_ramp_speed ? "Voltage ramp speed set to " : "Current ramp speed set to ") + numberText(p) +
                (type == type_voltage_ramp_speed ? " % of Vnom." : " % of Inom.");
      break;
    }
    case type_delayed_trip_time:
      command = ":CONF:TRIP:TIME " + std::to_string(n) + one; next = 9; message = "Trip time set to " + std::to_string(n) + " ms."; break;
    case type_supervision_external_inhibit_action:
      command = ":CONF:INH:ACT " + std::to_string(n) + one; next = 11; message = "External inhibit action set to " + std::to_string(n) + "."; break;
    case type_module_control_fine_adjustment:
    case type_module_control_kill_enable: {
      const bool on = entry.getBoolValue();
      command = std::string(type == type_module_control_fine_adjustment ? ":CONF:ADJ " : ":CONF:KILL ") + (on ? "ENABLE" : "DISABLE");
      message = type == type_module_control_fine_adjustment ? (on ? "Fine adjustment enabled." : "Fine adjustment disabled.")
                            : (on ? "Kill enabled." : "Kill disabled.");
      target = toCrate;
      const bool ok = write(command, c);
      step = 12;
      if (ok) logCrateMessage(1, message);
      return;
    }
    case type_delayed_trip_action:
      command = ":CONF:TRIP:ACT " + std::to_string(n) + one; next = 10; message = "Trip action set to " + std::to_string(n) + "."; break;
    case type_vbound:
      command = ":VOLT:BOU " + numberText(v) + one; next = 15; message = "Voltage bound set to " + numberText(v) + " V."; break;
    case type_ibound:
      command = ":CURR:BOU " + numberText(v) + one; next = 16; message = "Current bound set to " + numberText(v * 1000) + " mA."; break;
    default:
      return;
  }
  if (!write(command, c)) return;
  step = next;
  if (target == toChannel) logChannelMessage(serialDevice::kAllIndices, c, 1, message);
  else if (target == toAll) logAllChannels(1, message);
  else logCrateMessage(1, message);
}

}  // namespace ox3
