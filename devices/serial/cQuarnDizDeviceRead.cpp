// The DIZ read cycle of 21 SCPI steps and the write commands that go out
// before a step.

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/dateAndTime.h"
#include "base/text/cFormNumberText.h"
#include "devices/livedata/cOxWpDataPlugin.h"
#include "devices/serial/cQuarnDizDevice.h"
#include "devices/serial/quarnDizReadSteps.h"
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
    noteReadAnswered();
    return true;
  }
  std::string shown = answer;
  for (char& c : shown) {
    if (c == '\r' || c == '\n') c = ' ';
  }
  logCrateReadFailureOnce(command, shown);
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
  settleIdentityDoubt();
  if (settleForgottenModule() == identityCheck::replaced) {
    takeAnotherModule();
    return;
  }
  learnChannels();
}

bool cQuarnDizDevice::knowWhoAnswers() {
  // Without SCPI the module cannot be asked; its readings go on as they come.
  if (!checkIdentityInDoubt() || !getFlagOptionScpiIsAvailable()) return true;
  const auto identify = [this] {
    cOxString answer;
    getScpiModuleType(answer);
  };
  switch (checkWhoAnswers([this](bool& namedNone) { return askDizSerialNumber(namedNone); }, identify)) {
    case identityCheck::unanswered: return false;
    case identityCheck::same: {
      bool channelsKnown;
      {
        cOxScopedLock lock(mMutex);
        channelsKnown = !channels.empty();
      }
      // A new module whose channel count did not come is asked it again.
      if (!channelsKnown) learnChannels();
      return true;
    }
    case identityCheck::replaced: break;
  }
  takeAnotherModule();
  return true;
}

void cQuarnDizDevice::takeAnotherModule() {
  {
    cOxScopedLock lock(mMutex);
    channels.clear();
    module = cQuarnModule();
    module.deviceKind = zel::interface_diz;
    queryFailures.clear();
    dropCurveSectionLocked();
  }
  learnChannels();
}

void cQuarnDizDevice::learnChannels() {
  cOxString count;
  unsigned long long channelCount = 0;
  if (queryRead(":READ:MOD:CHAN?", count) && count.toUint64(channelCount)) {
    // A garbled count must not resize the channels into memory exhaustion.
    if (setChannelCount(channelCount)) createCurves();
    else logCrateFailureOnce(3, "Reading from " + mPortName + " failed.");
  }
  cOxScopedLock lock(mMutex);
  ++mStructureUpdateIndex;
  renameCurveSectionLocked(moduleName + " - " + serialNumber);
}

bool cQuarnDizDevice::serialDeviceVirtualReadData(unsigned& step, unsigned& channel) {
  using enum quarnDiz::read_step;
  bool changed = false;
  openSerialInPass();
  bool unidentified;
  {
    cOxScopedLock lock(mMutex);
    unidentified = serialNumber.empty();
  }
  // No reading is taken under the name of a module that may be gone.
  bool known = true;
  if (unidentified) identifyInPass();
  else known = knowWhoAnswers();
  {
    cOxScopedLock lock(mMutex);
    unidentified = serialNumber.empty();
  }
  // A write is for the module it was given to and goes out in this pass,
  // or is said at once: it never waits for a module in doubt.
  cDeviceProperty entry;
  const bool haveEntry = takeWriteForPass(known, !unidentified, entry);
  if (unidentified && !getFlagOptionScpiIsAvailable()) {
    logCrateFailureOnce(2, "Failed to read data from SCPI device.");
    return false;
  }
  channel = 0;
  step = step + 1 >= stepCount ? read_step_first : step + 1;
  if (haveEntry && entry.type != deviceProperty::type_undefined) {
    channel = entry.channelIndex;
    carryOutWrite(entry, step);
  }
  if (haveEntry) writeHandled();
  // A write the module left unacknowledged puts it in doubt at once: the
  // rest of the pass takes no reading under its name either.
  if (haveEntry && checkIdentityInDoubt() && getFlagOptionScpiIsAvailable()) known = false;
  if (checkSendOnlyQueuedWrites() || !known) {
    updateConnectionState(!unidentified);
    return false;
  }
  if (checkQueryFunctionalityIsAvailable(step)) {
    if (step > read_step_last_query) return false;
    readStep(step, changed);
  }
  {
    cOxScopedLock lock(mMutex);
    if (changed) ++mValueUpdateIndex;
    // The File Logger writes its rows after each whole cycle of queries.
    if (step == read_step_last_query) setFlagCycleIsCompleteLocked(true);
  }
  updateConnectionState(!unidentified);
  return true;
}

void cQuarnDizDevice::readStep(unsigned step, bool& changed) {
  using enum quarnDiz::read_step;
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
  // One row per query step, in step order.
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
  static_assert(sizeof steps / sizeof steps[0] == read_step_last_query + 1);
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
      if ((this->*s.store)(words, changed)) noteReadBacks(step);
    }
  }
  if (step != read_measurements) return;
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

void cQuarnDizDevice::updateConnectionState(bool moduleNamed) {
  updateConnectionStateWith([this](bool) {
    if (pendingWrites.empty()) mFlagUpdating = false;
  }, moduleNamed);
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
  if (sendEchoedLine(line) == zel::serial_read_ok) return true;
  reportWriteFailure(serialDevice::kAllIndices, channel);
  return false;
}

void cQuarnDizDevice::carryOutWrite(const cDeviceProperty& entry, unsigned& step) {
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
  cWriteValues values;
  values.real = entry.realValue;
  entry.getValueAsInteger(values.integer);
  values.one = ",(@" + std::to_string(c) + ")";
  values.all = count == 0 ? std::string() : ",(@0-" + std::to_string(count - 1) + ")";
  const int type = entry.type;
  const bool allChannelType = (type >= type_vset_of_all_channels && type <= type_inhibit_action_of_all_channels);
  if (allChannelType && count == 0) {
    reportNotSent(entry, "the module has no channels to address");
    return;
  }
  if (type == type_module_control_fine_adjustment || type == type_module_control_kill_enable) {
    if (carryOutModuleControlWrite(entry, c, step)) mWriteOutcomes.count(true);
    else countFailedWrite(std::nullopt);
    return;
  }
  const bool ramp = type == type_voltage_ramp_speed || type == type_current_ramp_speed;
  std::optional<cDizWrite> write;
  if (ramp)
    write = rampSpeedWrite(type, values.real, type == type_voltage_ramp_speed ? nominalVoltage : nominalCurrent);
  else if (allChannelType)
    write = allChannelsWrite(type, values);
  else
    write = channelWrite(type, values);
  if (!write) {
    // A ramp speed is sent as a part of the nominal value.
    if (ramp) reportNotSent(entry, "the module's nominal values are not read yet");
    else reportNoCommand(entry);
    return;
  }
  const std::optional<cReadBackKind> shown = readBackOf(type);
  if (shown) {
    if (write->target == write_target::all_channels)
      for (unsigned k = 0; k < count; ++k) replaceLateWrites(shown->setting, k);
    else
      replaceLateWrites(shown->setting, c);
  }
  if (sendWrite(*write, c, step)) mWriteOutcomes.count(true);
  else countFailedWrite(lateWriteOf(*write, shown, values.real, c, count));
}

std::optional<cQuarnDizDevice::cReadBackKind> cQuarnDizDevice::readBackOf(int type) {
  switch (type) {
    case type_vset:
    case type_vset_of_all_channels: return cReadBackKind{type_vset, true};
    case type_iset:
    case type_iset_of_all_channels: return cReadBackKind{type_iset, false};
    case type_vbound:
    case type_vbound_of_all_channels: return cReadBackKind{type_vbound, true};
    case type_ibound:
    case type_ibound_of_all_channels: return cReadBackKind{type_ibound, false};
    default: return std::nullopt;
  }
}

std::optional<cLateWrites::cLateWrite> cQuarnDizDevice::lateWriteOf(const cDizWrite& write,
                                                                   const std::optional<cReadBackKind>& shown,
                                                                   double value, unsigned channel, unsigned count) {
  if (!shown) return std::nullopt;
  // The module answers to a part in 10^4 of its nominal values' range.
  constexpr double kReadBackPart = 1e-4;
  constexpr double kVoltFloor = 1e-3, kAmpereFloor = 1e-9;
  cLateWrites::cLateWrite late;
  late.setting = shown->setting;
  late.value = value;
  late.tolerance = std::max(kReadBackPart * std::fabs(value), shown->volts ? kVoltFloor : kAmpereFloor);
  late.takenLine = write.message;
  late.lineSlot = serialDevice::kAllIndices;
  if (write.target == write_target::all_channels) {
    for (unsigned k = 0; k < count; ++k) late.channels.push_back(k);
    late.lineChannel = serialDevice::kAllIndices;
  } else {
    late.channels = {channel};
    late.lineChannel = channel;
  }
  return late;
}

void cQuarnDizDevice::noteReadBacks(unsigned step) {
  using enum quarnDiz::read_step;
  struct cShown {
    unsigned step;
    property_type setting;
    double cQuarnChannel::*field;
  };
  static const cShown kShown[] = {{read_set_voltages, type_vset, &cQuarnChannel::setVoltage},
                                  {read_set_currents, type_iset, &cQuarnChannel::setCurrent},
                                  {read_voltage_bounds, type_vbound, &cQuarnChannel::maximumTerminalVoltage},
                                  {read_current_bounds, type_ibound, &cQuarnChannel::maximumCurrent}};
  if (!checkWatchingLateWrites()) return;
  for (const cShown& shown : kShown) {
    if (shown.step != step) continue;
    std::vector<double> values;
    {
      cOxScopedLock lock(mMutex);
      for (const cQuarnChannel& c : channels) values.push_back(c.*shown.field);
    }
    for (unsigned k = 0; k < values.size(); ++k) noteReadBack(shown.setting, k, values[k]);
  }
}

std::optional<cQuarnDizDevice::cDizWrite> cQuarnDizDevice::channelWrite(int type, const cWriteValues& w) {
  using enum quarnDiz::read_step;
  const std::string n = std::to_string(w.integer);
  switch (type) {
    case type_switch_channel_on: return cDizWrite{":VOLT ON" + w.one, read_event_status, "Switched on."};
    case type_switch_channel_off: return cDizWrite{":VOLT OFF" + w.one, read_event_masks, "Switched off."};
    case type_channel_emergency_off:
      return cDizWrite{":VOLT EMCY OFF" + w.one, read_event_masks, "Emergency off."};
    case type_channel_clear_emergency:
      return cDizWrite{":VOLT EMCY CLR" + w.one, read_event_masks, "Emergency cleared."};
    case type_channel_clear_events:
      return cDizWrite{":EVENT CLEAR" + w.one, read_event_status, "Events were cleared."};
    case type_clear_events_of_all_modules:
      return cDizWrite{"*CLS", read_event_masks, "All module events cleared.", write_target::crate};
    case type_module_reset: return cDizWrite{"*RST", read_step_first, "Module reset.", write_target::crate};
    case type_vset:
      return cDizWrite{":VOLT " + cFormShortReal(w.real) + w.one, read_set_voltages,
                       "Output voltage set to " + cFormShortReal(w.real) + " V."};
    case type_iset:
      return cDizWrite{":CURR " + cFormShortReal(w.real) + w.one, read_set_currents,
                       "Output current set to " + cFormShortReal(w.real * 1000) + " mA."};
    case type_delayed_trip_time:
      return cDizWrite{":CONF:TRIP:TIME " + n + w.one, read_trip_times, "Trip time set to " + n + " ms."};
    case type_supervision_external_inhibit_action:
      return cDizWrite{":CONF:INH:ACT " + n + w.one, read_inhibit_actions,
                       "External inhibit action set to " + n + "."};
    case type_delayed_trip_action:
      return cDizWrite{":CONF:TRIP:ACT " + n + w.one, read_trip_actions, "Trip action set to " + n + "."};
    case type_vbound:
      return cDizWrite{":VOLT:BOU " + cFormShortReal(w.real) + w.one, read_set_voltages,
                       "Voltage bound set to " + cFormShortReal(w.real) + " V."};
    case type_ibound:
      return cDizWrite{":CURR:BOU " + cFormShortReal(w.real) + w.one, read_set_currents,
                       "Current bound set to " + cFormShortReal(w.real * 1000) + " mA."};
    default: return std::nullopt;
  }
}

std::optional<cQuarnDizDevice::cDizWrite> cQuarnDizDevice::allChannelsWrite(int type, const cWriteValues& w) {
  using enum quarnDiz::read_step;
  const std::string n = std::to_string(w.integer);
  const auto all = [&](std::string command, unsigned next, std::string message) {
    return cDizWrite{std::move(command) + w.all, next, std::move(message), write_target::all_channels};
  };
  switch (type) {
    case type_vset_of_all_channels:
      return all(":VOLT " + cFormShortReal(w.real), read_set_voltages,
                 "Output voltage set to " + cFormShortReal(w.real) + " V.");
    case type_vbound_of_all_channels:
      return all(":VOLT:BOU " + cFormShortReal(w.real), read_event_status,
                 "Voltage bound set to " + cFormShortReal(w.real) + " V.");
    case type_iset_of_all_channels:
      return all(":CURR " + cFormShortReal(w.real), read_set_currents,
                 "Output current set to " + cFormShortReal(w.real * 1000) + " mA.");
    case type_ibound_of_all_channels:
      return all(":CURR:BOU " + cFormShortReal(w.real), read_set_currents,
                 "Current bound set to " + cFormShortReal(w.real * 1000) + " mA.");
    case type_switch_all_channels_on: return all(":VOLT ON", read_event_masks, "Switched on.");
    case type_switch_all_channels_off: return all(":VOLT OFF", read_event_masks, "Switched off.");
    case type_emergency_off_of_all_channels: return all(":VOLT EMCY OFF", read_event_masks, "Emergency off.");
    case type_clear_emergency_of_all_channels:
      return all(":VOLT EMCY CLR", read_event_masks, "Emergency cleared.");
    case type_clear_events_of_all_channels: return all(":EVENT CLEAR", read_event_status, "Events were cleared.");
    case type_trip_time_of_all_channels:
      return all(":CONF:TRIP:TIME " + n, read_trip_times, "Trip time set to " + n + " ms.");
    case type_trip_action_of_all_channels:
      return all(":CONF:TRIP:ACT " + n, read_trip_actions, "Trip action set to " + n + ".");
    case type_inhibit_action_of_all_channels:
      return all(":CONF:INH:ACT " + n, read_inhibit_actions, "External inhibit action set to " + n + ".");
    default: return std::nullopt;
  }
}

std::optional<cQuarnDizDevice::cDizWrite> cQuarnDizDevice::rampSpeedWrite(int type, double value,
                                                                          double nominal) {
  using enum quarnDiz::read_step;
  // An unknown nominal value would send a percentage of "nan".
  if (nominal == 0.0 || !std::isfinite(nominal)) return std::nullopt;
  const double p = value / nominal * 100;
  const bool voltage = type == type_voltage_ramp_speed;
  return cDizWrite{(voltage ? ":CONF:RAMP:VOLT " : ":CONF:RAMP:CURR ") + cFormShortReal(p), read_ramp_speeds,
                   (voltage ? "Voltage ramp speed set to " : "Current ramp speed set to ") + cFormShortReal(p) +
                       (voltage ? " % of Vnom." : " % of Inom.")};
}

bool cQuarnDizDevice::carryOutModuleControlWrite(const cDeviceProperty& entry, unsigned channel,
                                                 unsigned& step) {
  using enum quarnDiz::read_step;
  const bool fineAdjustment = entry.type == type_module_control_fine_adjustment;
  const bool on = entry.getBoolValue();
  const std::string command =
      std::string(fineAdjustment ? ":CONF:ADJ " : ":CONF:KILL ") + (on ? "ENABLE" : "DISABLE");
  const char* message = fineAdjustment ? (on ? "Fine adjustment enabled." : "Fine adjustment disabled.")
                                       : (on ? "Kill enabled." : "Kill disabled.");
  const bool ok = write(command, channel);
  step = read_module_flags;
  if (ok) logCrateMessage(1, message);
  return ok;
}

bool cQuarnDizDevice::sendWrite(const cDizWrite& w, unsigned channel, unsigned& step) {
  if (!write(w.command, channel)) return false;
  step = w.next;
  switch (w.target) {
    case write_target::channel: logChannelMessage(serialDevice::kAllIndices, channel, 1, w.message); break;
    case write_target::all_channels: logAllChannels(1, w.message); break;
    case write_target::crate: logCrateMessage(1, w.message); break;
  }
  return true;
}

}  // namespace ox3
