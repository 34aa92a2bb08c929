/*
 * Runs the reading loop of a SCPI high-voltage module, one poll step per call, and carries out the
 * writes queued for it. A call opens and identifies the link if needed, takes an action from the
 * queue, sends it and then performs one read, normally the one that shows the setting just
 * written. Answers go into the module's properties in mConnectionData under mMutex; functions
 * ending in Locked expect the caller to hold that mutex, while queries and waits run without it.
 * On a network link a write stays unconfirmed until confirmWrites logs it as done or the loss of
 * the link turns it into a "not written" notice. Some of those lost writes are compared with later
 * reads, and the notice is withdrawn when the module shows the value after all.
 */
#ifndef OX_DEVICES_CQUARNSCPIDEVICECYCLE_H
#define OX_DEVICES_CQUARNSCPIDEVICECYCLE_H

// The reading cycle and the queued writes of cQuarnScpiDevice. Member
// definitions, included only by the files that instantiate the template.

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "devices/model/writeWords.h"
#include "devices/ports/cSerialPortDevice.h"
#include "devices/scpi/cQuarnScpiDeviceQuery.h"

namespace ox3 {

namespace scpi {

// Stands in the channel argument of the log lines about the connection itself, which belong to no
// channel.
constexpr unsigned kNoChannel = 0xFFFFFFFFu;
// The output modes of a channel, one property kind each.
constexpr int kOutputModes = deviceProperty::type_channel_mode_last - deviceProperty::type_channel_mode_first + 1;
// The bit of a channel's control word (":READ:CHAN:CONT?") that reads on.
constexpr int kChannelOnBit = 3;
// A Vset read back within this part of the value written is that value:
// the module answers in its own number format.
constexpr double kVsetReadBackTolerance = 1e-6;
// Starts with a space and brings its own period, so settleLostWrites drops the period of the
// success line first: "Switched on." becomes "Switched on (taken by the module after the link came
// back)."
constexpr const char* kTakenAfterLinkCameBack = " (taken by the module after the link came back).";
// How long a reading thread that only sends writes waits for the next.
constexpr unsigned kSendOnlyIdleMs = 10;

// Default stream formatting gives six significant digits, in the commands as well as in the log:
// 1234.5678 becomes "1234.57" and 1000000 becomes "1e+06".
inline std::string real(double value) {
  std::ostringstream text;
  text << value;
  return text.str();
}

// What a write was to do, from its success line, for the line that says it
// was not written ("Output voltage set to 333 V." is "Output voltage 333 V").
inline std::string writeSubject(const std::string& done) {
  // Lines whose subject can't be had by cutting words out. The match is on the whole text, period
  // included, so a success line reworded in cActionWriter has to be changed here too.
  static const struct {
    const char* done;
    const char* subject;
  } kSubjects[] = {
      {"Switched on.", "Switch on"},
      {"Switched off.", "Switch off"},
      {"Emergency off.", "Emergency off"},
      {"Emergency cleared.", "Clear emergency"},
      {"Channel events were cleared.", "Clear channel events"},
      {"All channel events were cleared.", "Clear all channel events"},
      {"All module events cleared.", "Clear all module events"},
      {"Fine adjustment enabled.", "Enable fine adjustment"},
      {"Fine adjustment disabled.", "Disable fine adjustment"},
      {"Kill enabled.", "Enable kill"},
      {"Kill disabled.", "Disable kill"},
      {"Module reset.", "Module reset"},
  };
  for (const auto& known : kSubjects)
    if (done == known.done) return known.subject;
  // The general rule drops the final period and turns the first " set to " into a space: "Trip
  // time set to 500 ms." gives "Trip time 500 ms". A line without these words only loses its
  // period.
  std::string subject = done;
  if (!subject.empty() && subject.back() == '.') subject.pop_back();
  const std::string setTo = " set to ";
  const size_t at = subject.find(setTo);
  if (at != std::string::npos) subject.replace(at, setTo.size(), " ");
  return subject;
}

}  // namespace scpi

// Returns true only for a pass that reached endOfPass; a missing link, a send-only pass and the
// step poll_end_of_pass return false. pollStep is both input and output: it is advanced here, and
// a delivered write may then move it to the step that reads its setting back.
template <typename Interface>
bool cQuarnScpiDevice<Interface>::serialDeviceVirtualReadData(unsigned& pollStep,
                                                              unsigned& passChannel) {
  const bool up = connect();
  // Done before the mutex is taken below, because detectModule queries the module, may sleep and
  // locks the mutex itself.
  if (up && !mIdentifiedOnThisConnection) detectModule();
  cDeviceProperty action;
  action.type = deviceProperty::type_undefined;
  // Evaluated after detectModule, which can have closed the transport again or left the module
  // unidentified.
  const bool linkUp = up && mIdentifiedOnThisConnection && transportIsOpen();
  bool empty = true;
  {
    // Held just long enough to look at the list and take one action; the write itself runs
    // unlocked, so other threads aren't blocked by the link.
    cOxScopedLock lock(this->mMutex);
    empty = mConnectionData.moduleList.empty();
    // While the program ends a write waits in the queue for a link that
    // takes it; the end names it when none comes.
    if ((linkUp && !empty) || !this->mSendOnlyQueuedWrites)
      mConnectionData.getExecutableActionsFromQueueLocked(action);
  }
  if (!linkUp || empty) {
    // A reconnection only closes the transport here; connect opens it again on the next call.
    if (action.type == deviceProperty::type_reconnect) {
      closeTransport();
    } else if (action.type != deviceProperty::type_undefined) {
      // With deliver false nothing is sent: the write is logged as not written and its outcome
      // counted as failed, so whoever queued it gets an answer although the link is down.
      executeAction(action, pollStep, false);
    } else if (this->mSendOnlyQueuedWrites) {
      this->waitUnlessStopRequested(scpi::kSendOnlyIdleMs);
    }
    // Reached whether or not an action was taken, and only after it was executed, so the queue
    // doesn't count it as handled while its outcome is still open.
    cOxScopedLock lock(this->mMutex);
    mConnectionData.actionHandledLocked();
    return false;
  }
  cDevicePropertyCollection& module = mConnectionData.moduleList.front();
  // Stays 0 unless an action is taken, whose channel the caller then gets.
  passChannel = 0;
  // The step after lastPollStep is poll_first again. The advance comes before the action, since an
  // action that is sent overwrites the result with its read-back step.
  pollStep = pollStep + 1 > lastPollStep ? scpi::poll_first : pollStep + 1;
  if (action.type != deviceProperty::type_undefined) {
    passChannel = action.channelIndex;
    // May change pollStep: after a voltage was set, for example, it is poll_vset, and the read
    // further down fetches that voltage in this same pass.
    executeAction(action, pollStep, true);
    cOxScopedLock lock(this->mMutex);
    mConnectionData.actionHandledLocked();
  }
  // While the program ends it waits for the writes only.
  if (this->mSendOnlyQueuedWrites) {
    // The pause applies only when the queue gave nothing, so several waiting writes go out one
    // after the other without a delay between them.
    if (action.type == deviceProperty::type_undefined) this->waitUnlessStopRequested(scpi::kSendOnlyIdleMs);
    return false;
  }
  bool available = false;
  {
    cOxScopedLock lock(this->mMutex);
    // A step the module doesn't offer at present is skipped without a query, yet the pass still
    // goes through endOfPass and counts as a step.
    available = module.checkPropertyIsAvailable(pollStep);
  }
  bool valuesChanged = false;
  if (available) {
    // Nothing to read at this step; the pass ends without touching the connection state or the
    // step counter.
    if (pollStep == scpi::poll_end_of_pass) return false;
    // Both counters are taken before the step, so that noteStepAnswered can tell what this step
    // added to them.
    const size_t queriesBefore = mQueriesSent;
    const size_t failuresBefore = mReadFailures;
    if (this->pollStep(module, pollStep, valuesChanged)) {
      noteStepAnswered(queriesBefore, failuresBefore);
      // Comes after the read, because it compares lost writes with the properties that this step
      // has just refreshed.
      settleLostWrites(module, pollStep);
    }
  }
  // Stops at lastPollStep + 1. channelStatus logs status changes only from that value on, so a
  // whole cycle of steps has to pass after "Connection established." first.
  if (mStepsSinceEstablished <= lastPollStep) ++mStepsSinceEstablished;
  endOfPass(valuesChanged);
  return true;
}

template <typename Interface>
bool cQuarnScpiDevice<Interface>::connect() {
  // An open transport is left alone, so the messages and the resets below belong to a real attempt
  // to open it.
  if (transportIsOpen()) return true;
  if constexpr (overTcp) {
    // Attempts over TCP are spaced out. When one isn't due yet, the thread sleeps and reports no
    // link, and nothing is logged.
    if (!this->checkNextConnectionAttemptIsAuthorized()) {
      this->waitUnlessStopRequested(failurePauseMs);
      return false;
    }
  }
  const bool opened = openTransport();
  // Copied at once, since building the connection text or taking the lock could overwrite errno.
  const int error = errno;
  const std::string connection = this->getConnectionAsString();
  cOxScopedLock lock(this->mMutex);
  // Identification holds for one connection only: whatever was known about the far end has to be
  // asked again, even when the address is the same.
  mIdentifiedOnThisConnection = false;
  if (opened) {
    this->logCrateMessage(1, "Connected to " + connection + ".\n");
    mDetectionFailures = 0;
    // Forgetting the last failure lets the same text be logged again if the port disappears a
    // second time.
    mSaidConnectFailure.clear();
  } else {
    // Compared as a whole text, reason included, so a port that was missing and is now in use by
    // another program gives a new line.
    const std::string failed = "Failed to connect to " + connection + heldPortReasonLocked(error) + ".\n";
    // A serial line that stays missing or held is tried at the reading
    // loop's pace: said once until it opens or fails for another reason.
    if (overTcp || failed != mSaidConnectFailure) this->logCrateMessage(2, failed);
    if constexpr (!overTcp) mSaidConnectFailure = failed;
  }
  // Runs after a successful opening too: the module counts as not responding until it has answered
  // on the new connection.
  markModuleNotRespondingLocked();
  return opened;
}

template <typename Interface>
void cQuarnScpiDevice<Interface>::markModuleNotRespondingLocked() {
  for (cDevicePropertyCollection& module : mConnectionData.moduleList) {
    // A module already marked is passed over, so repeated failed attempts neither interrupt the
    // curves again nor keep moving the update index.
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
  // Only an answer that names a module leads past the block below; silence and an answer without
  // identity both end the pass with a pause.
  const zel::device_interface_type kind = getModuleTypeImpl(this->mInterfaceType);
  if (kind == zel::interface_not_identified) {
    // A far end that answers and names no module is asked again on the
    // same link: a new one would hear the same.
    if (!mHeardNoIdentity && ++mDetectionFailures > detectionFailureLimit) {
      // The counter moves only when nothing was heard, because the && stops before the increment
      // otherwise. With a limit of 3 the fourth silent attempt would close the transport, and
      // counting starts anew.
      mDetectionFailures = 0;
      closeTransport();
    }
    this->waitUnlessStopRequested(failurePauseMs);
    return;
  }
  mDetectionFailures = 0;
  // Set before the channel count is read, so a failed count doesn't send the next pass back to
  // identification.
  mIdentifiedOnThisConnection = true;
  mSaidNoIdentity = false;
  cDevicePropertyCollection& module = mConnectionData.moduleList.front();
  unsigned long long count = 0;
  const size_t queriesBefore = mQueriesSent;
  const size_t failuresBefore = mReadFailures;
  // The channel count is asked without the mutex; its result is put in place under the lock below.
  bool read = queryRead(module, ":READ:MOD:CHAN?", count);
  if (read) noteStepAnswered(queriesBefore, failuresBefore);
  if (read && count > maximumChannelCount) {
    // Too large a count is treated like one that was not read: no channels are built from it and
    // the existing ones stay as they are.
    read = false;
    this->logCrateMessage(2, "The module at " + this->getConnectionAsString() + " reports " +
                                 std::to_string(count) + " channels; at most " +
                                 std::to_string(maximumChannelCount) + " are accepted.");
  }
  cOxScopedLock lock(this->mMutex);
  this->mInterfaceType = kind;
  // The channels are built only when their number differs. A module that comes back with the same
  // count keeps the channels it has, and the structure index doesn't move.
  if (read && count != module.channels.size()) {
    module.initModuleChannels(kind, static_cast<unsigned>(count), false);
    ++this->mStructureUpdateIndex;
  }
  // Needs a valid count, and follows initModuleChannels so that curves are made for the channels
  // now in place.
  if (read) createCurvesLocked(0, module);
}

// The reads of one poll step: each query's answer goes into the module's
// properties under the mutex, and changed is set when a value moved.
template <typename Interface>
class cQuarnScpiDevice<Interface>::cPollReads {
 public:
  // Built anew for each step. The channel count is fixed here, and the answers of this step are
  // measured against it.
  cPollReads(cQuarnScpiDevice& device, cDevicePropertyCollection& module, bool& changed)
      : device(device),
        module(module),
        changed(changed),
        n(static_cast<unsigned>(module.channels.size())),
        all(device.getAllChannelString(n)) {}

  // Repeats the list query once per channel after a common prefix: ":CONF:OUTP:POL:" with two
  // channels gives ":CONF:OUTP:POL:LIST? (@0);LIST? (@1);".
  std::string perChannel(const std::string& prefix) const {
    std::string text = prefix;
    for (unsigned i = 0; i < n; ++i) text += "LIST? (@" + std::to_string(i) + ");";
    return text;
  }
  // Notes for one or more steps whether the module answered them. It takes the mutex itself, so
  // the steps call it after their own lock has gone out of scope.
  void record(bool ok, std::initializer_list<unsigned> steps) {
    cOxScopedLock lock(device.mMutex);
    for (unsigned s : steps) ok ? module.querySucceeded(s) : module.queryFailed(s);
  }
  // A list of another length than the module's channels is the answer to
  // another query.
  bool channelList(const std::string& command, std::vector<cOxString>& parts) {
    cOxString answer;
    if (!device.queryRead(module, command, answer)) return false;
    answer.splitString(parts, ',');
    if (parts.size() == n) return true;
    // Emptied so that no value can be stored for the wrong channel: four values for five channels
    // leave open which one is missing.
    parts.clear();
    return device.reportReadFailure(module, command, answer);
  }
  bool channels(const std::string& command, property_type type, bool realValue) {
    std::vector<cOxString> parts;
    // The query runs before the lock is taken; the lock covers only the transfer into the
    // properties.
    if (!channelList(command + all, parts)) return false;
    cOxScopedLock lock(device.mMutex);
    // Selects whether the texts are stored as real numbers, such as voltages and currents, or as
    // integers, such as status words and switches.
    if (realValue)
      module.createAllSubPropertyDoubleValue(type, parts, changed);
    else
      module.createAllSubPropertyIntegerValue(type, parts, changed);
    return true;
  }
  // For several queries sent in one command line, whose answers come back in the same order with
  // ';' between them; count is the number of queries.
  bool joined(const std::string& command, size_t count, std::vector<cOxString>& parts) {
    cOxString answer;
    if (!device.queryRead(module, command, answer)) return false;
    answer.splitString(parts, ';');
    if (parts.size() == count) return true;
    // The result of reportReadFailure alone doesn't promise values. With the list emptied, a
    // caller that also checks parts.empty() reaches parts[0] and its successors only when exactly
    // count fields have arrived.
    parts.clear();
    return device.reportReadFailure(module, command, answer);
  }

  // The steps that read more than one list.
  bool channelModeLists(unsigned step);
  bool adcFilterSize();
  bool rampsOrLimits(unsigned step);
  bool moduleSupplies();
  bool tripSettings(unsigned step);
  bool moduleStatus();
  bool measuredValues();
  bool channelStatus();
  bool channelTemperatures();
  bool outputSettings(unsigned step);

 private:
  cQuarnScpiDevice& device;
  cDevicePropertyCollection& module;
  bool& changed;
  // Has to stay declared before all, which is initialised from it; members are initialised in the
  // order of their declaration.
  const unsigned n;
  const std::string all;
};

// Four steps share this read, differing only in the query prefix and in the function that takes
// the answer. The lock ends before record, which takes it again.
template <typename Interface>
bool cQuarnScpiDevice<Interface>::cPollReads::channelModeLists(unsigned step) {
  // Indexed by the distance from poll_polarity_list, so the four step numbers must follow each
  // other in this order; a step inserted between them would send the wrong query.
  static const char* const prefixes[] = {":CONF:OUTP:POL:", ":CONF:OUTP:MODE:",
                                         ":READ:VOLT:MODE:", ":READ:CURR:MODE:"};
  cOxString answer;
  const bool ok =
      device.queryRead(module, perChannel(prefixes[step - scpi::poll_polarity_list]), answer);
  if (ok) {
    cOxScopedLock lock(device.mMutex);
    if (step == scpi::poll_polarity_list) module.createAllSubPropertyPolarityList(answer, changed);
    if (step == scpi::poll_output_mode_list) module.createAllSubPropertyModeList(answer, changed);
    if (step == scpi::poll_voltage_mode_list) module.createAllSubPropertyVoltageModeList(answer, changed);
    if (step == scpi::poll_current_mode_list) module.createAllSubPropertyCurrentModeList(answer, changed);
  }
  record(ok, {step});
  return ok;
}

template <typename Interface>
bool cQuarnScpiDevice<Interface>::cPollReads::adcFilterSize() {
  using namespace deviceProperty;
  // Read as a wide number and narrowed to int for the property.
  unsigned long long value = 0;
  const bool ok = device.queryRead(module, ":CONF:AVER?", value);
  if (ok) {
    cOxScopedLock lock(device.mMutex);
    // changed is only ever raised here, never lowered, as in the other reads of this class.
    if (module.createPropertyIntegerValue(type_adc_filter_size, static_cast<int>(value)))
      changed = true;
  }
  record(ok, {scpi::poll_adc_filter_size});
  return ok;
}

// Two steps with the same shape, two real values in one answer, voltage first and current second;
// step selects the query and the pair of properties it fills.
template <typename Interface>
bool cQuarnScpiDevice<Interface>::cPollReads::rampsOrLimits(unsigned step) {
  using namespace deviceProperty;
  std::vector<cOxString> parts;
  const bool ramps = step == scpi::poll_ramp_speeds;
  const bool ok = joined(ramps ? ":READ:RAMP:VOLT?;CURR?" : ":READ:VOLT:LIM?;:READ:CURR:LIM?", 2, parts);
  // Both conditions are needed: the second one guards parts[0] and parts[1] when the answer had
  // another number of fields.
  if (ok && !parts.empty()) {
    cOxScopedLock lock(device.mMutex);
    const property_type first = ramps ? type_module_voltage_ramp_speed : type_hardware_voltage_limit;
    const property_type second = ramps ? type_module_current_ramp_speed : type_hardware_current_limit;
    if (module.createPropertyDoubleValue(first, parts[0])) changed = true;
    if (module.createPropertyDoubleValue(second, parts[1])) changed = true;
    // The limits of the channels depend on those of the module, so they are worked out again when
    // a hardware limit moved. The structure index follows only if a channel limit changed as a
    // result.
    if (step == scpi::poll_hardware_limits && changed) {
      bool limitsChanged = false;
      module.computeAllSubPropertyVoltageCurrentLimits(limitsChanged);
      if (limitsChanged) ++device.mStructureUpdateIndex;
    }
  }
  record(ok, {step});
  return ok;
}

// One command fetches temperature, 24 V supply and 5 V supply; the position in the answer decides
// which is which, so the order of the query and of the three calls below must agree.
template <typename Interface>
bool cQuarnScpiDevice<Interface>::cPollReads::moduleSupplies() {
  std::vector<cOxString> parts;
  const bool ok = joined(":READ:MOD:TEMP?;SUP:P24V?;P5V?", 3, parts);
  if (ok && !parts.empty()) {
    cOxScopedLock lock(device.mMutex);
    if (module.setModuleTemperature(parts[0])) changed = true;
    if (module.setModuleSupply24V(parts[1])) changed = true;
    if (module.setModuleSupply5V(parts[2])) changed = true;
    // Called with the mutex held and after the three values are stored.
    device.createCurvesLocked(0, module);
  }
  return ok;
}

template <typename Interface>
bool cQuarnScpiDevice<Interface>::cPollReads::tripSettings(unsigned step) {
  using namespace deviceProperty;
  // Commands and property types are parallel tables indexed from poll_trip_time, with trip time,
  // trip action and inhibit action as consecutive steps.
  static const char* const commands[] = {":CONF:TRIP:TIME?", ":CONF:TRIP:ACT?", ":CONF:INH:ACT?"};
  static const property_type types[] = {type_delayed_trip_time_578, type_delayed_trip_action,
                                        type_external_inhibit_action};
  const unsigned place = step - scpi::poll_trip_time;
  const bool ok = channels(commands[place], types[place], false);
  // The trip time and action fail together.
  if (step == scpi::poll_inhibit_action || ok)
    record(ok, {step});
  else
    record(ok, {scpi::poll_trip_time, scpi::poll_trip_action});
  return ok;
}

template <typename Interface>
bool cQuarnScpiDevice<Interface>::cPollReads::moduleStatus() {
  using namespace deviceProperty;
  std::vector<cOxString> parts;
  const bool ok = joined(":READ:MOD:CONT?;STAT?;EV:STAT?;MASK?", 4, parts);
  if (ok && !parts.empty()) {
    cOxScopedLock lock(device.mMutex);
    // Same order as the four queries above: control, status, event status, event mask. Adding a
    // query means extending this table, the count 4 passed to joined and the loop bound.
    const property_type types[] = {type_module_control, type_module_status, type_event_status,
                                   type_module_event_mask};
    for (size_t i = 0; i < 4; ++i)
      if (module.createPropertyIntegerValue(types[i], parts[i])) changed = true;
  }
  return ok;
}

// Voltages and currents are two queries in one step. A failed voltage list doesn't stop the
// current list from being read, and it is the current list that decides the result of the step.
template <typename Interface>
bool cQuarnScpiDevice<Interface>::cPollReads::measuredValues() {
  std::vector<cOxString> voltages;
  if (channelList(":MEAS:VOLT?" + all, voltages)) {
    cOxScopedLock lock(device.mMutex);
    module.setAllSubMeasuredVoltage(voltages, changed);
  }
  std::vector<cOxString> parts;
  // Returning here skips the cycle flag and noteReading below, so a step without currents doesn't
  // pass for a completed reading.
  if (!channelList(":MEAS:CURR?" + all, parts)) return false;
  cOxScopedLock lock(device.mMutex);
  module.setAllSubMeasuredCurrent(parts, changed);
  device.setFlagCycleIsCompleteLocked(true);
  device.noteReading();
  return true;
}

template <typename Interface>
bool cQuarnScpiDevice<Interface>::cPollReads::channelStatus() {
  using namespace deviceProperty;
  const bool ok = channels(":READ:CHAN:STAT?", type_status, false);
  cOxScopedLock lock(device.mMutex);
  // Held back during the first cycle after the connection is established, so the states found
  // while the properties are being filled aren't logged as changes.
  if (device.mStepsSinceEstablished > lastPollStep) device.generateLogMessageForChannelStatusChange(0);
  return ok;
}

template <typename Interface>
bool cQuarnScpiDevice<Interface>::cPollReads::channelTemperatures() {
  cOxString answer;
  const bool ok = device.queryRead(module, ":READ:CHAN:TEMP?" + all, answer);
  record(ok, {scpi::poll_channel_temperatures});
  return ok;
}

template <typename Interface>
bool cQuarnScpiDevice<Interface>::cPollReads::outputSettings(unsigned step) {
  using namespace deviceProperty;
  // Again two parallel tables, indexed from poll_output_polarity; polarity, mode and event mask
  // must remain consecutive steps.
  static const char* const commands[] = {":CONF:OUTP:POL?", ":CONF:OUTP:MODE?",
                                         ":READ:CHAN:EV:MASK?"};
  static const property_type types[] = {type_output_polarity, type_output_mode_index,
                                        type_channel_event_mask};
  const unsigned place = step - scpi::poll_output_polarity;
  const bool ok = channels(commands[place], types[place], false);
  record(ok, {step});
  return ok;
}

// The module's poll table: one read per step of the cycle.
template <typename Interface>
bool cQuarnScpiDevice<Interface>::pollStep(cDevicePropertyCollection& module, unsigned step,
                                           bool& changed) {
  // Holds a reference to changed, so whatever a read finds reaches the caller's flag without a
  // return value of its own.
  cPollReads reads(*this, module, changed);
  using namespace deviceProperty;
  using namespace scpi;
  switch (step) {
    case poll_polarity_list:
    case poll_output_mode_list:
    case poll_voltage_mode_list:
    case poll_current_mode_list: return reads.channelModeLists(step);
    case poll_nominal_voltage: return reads.channels(":READ:VOLT:NOM?", type_nominal_voltage, true);
    case poll_nominal_current: return reads.channels(":READ:CURR:NOM?", type_nominal_current, true);
    // Succeeds without sending a query, so the counters taken before the step haven't moved when
    // the caller passes them on.
    case poll_nothing: return true;
    case poll_vbound: return reads.channels(":READ:VOLT:BOU?", type_vbound, true);
    // This step and poll_vct_coefficient note their result through record, which channels doesn't
    // do by itself.
    case poll_ibound: {
      const bool ok = reads.channels(":READ:CURR:BOU?", type_ibound, true);
      reads.record(ok, {poll_ibound});
      return ok;
    }
    case poll_adc_filter_size: return reads.adcFilterSize();
    case poll_ramp_speeds:
    case poll_hardware_limits: return reads.rampsOrLimits(step);
    case poll_module_supplies: return reads.moduleSupplies();
    case poll_channel_control: return reads.channels(":READ:CHAN:CONT?", type_switch, false);
    case poll_trip_time:
    case poll_trip_action:
    case poll_inhibit_action: return reads.tripSettings(step);
    case poll_module_status: return reads.moduleStatus();
    // The same read sits at two places of the cycle, so measured voltages and currents are
    // refreshed twice while the settings are read once.
    case poll_measured_values:
    case poll_measured_values_again: return reads.measuredValues();
    case poll_channel_status: return reads.channelStatus();
    case poll_channel_event_status:
      return reads.channels(":READ:CHAN:EV:STAT?", type_channel_event, false);
    case poll_vset: return reads.channels(":READ:VOLT?", type_vset, true);
    case poll_iset: return reads.channels(":READ:CURR?", type_iset, true);
    case poll_vct_coefficient: {
      const bool ok = reads.channels(":CONF:VCT:COEF?", type_vct_coefficient, true);
      reads.record(ok, {poll_vct_coefficient});
      return ok;
    }
    case poll_channel_temperatures: return reads.channelTemperatures();
    case poll_output_polarity:
    case poll_output_mode:
    case poll_channel_event_mask: return reads.outputSettings(step);
    // An unknown step counts as not answered: no lost write is settled by it, but the pass still
    // goes through endOfPass.
    default: return false;
  }
}

// Turns the number of failed queries into the connected or lost state and reacts to the change
// once. What must be sent, logged or waited for is only noted under the lock and done after it,
// since those calls take the mutex themselves or may block.
template <typename Interface>
void cQuarnScpiDevice<Interface>::endOfPass(bool valuesChanged) {
  bool pause = false;
  bool hvmicc = false;
  bool linkLost = false;
  {
    cOxScopedLock lock(this->mMutex);
    if (valuesChanged) ++this->mValueUpdateIndex;
    cDevicePropertyCollection* module =
        mConnectionData.moduleList.empty() ? nullptr : &mConnectionData.moduleList.front();
    // Five failures are tolerated; with the sixth the connection counts as lost. Failed link
    // checks before a write add to the same counter.
    if (this->mQueryFailureCount <= 5) {
      if (!this->mFlagConnected) {
        this->mFlagConnected = true;
        ++this->mValueUpdateIndex;
        this->logChannelMessage(0, scpi::kNoChannel, 1, "Connection established.");
        // Starts the waiting cycle for channel status messages.
        mStepsSinceEstablished = 0;
        if (module != nullptr) {
          // The polling state is cleared first and the firmware-dependent items are set on the
          // fresh state; in the other order the reset could undo them.
          resetPollingState(*module);
          module->passSucceeded = true;
          enableOrDisableItemsDependingOnFirmwareVersion(*module, hvmicc);
        }
      }
    } else {
      // Only the pass that finds the loss closes the link, logs it and resets the module. Further
      // passes above the limit just pause.
      if (this->mFlagConnected) {
        this->closeSerialBusLocked();
        ++this->mValueUpdateIndex;
        this->mFlagConnected = false;
        this->logChannelMessage(0, scpi::kNoChannel, 2, "Connection lost.");
        if (module != nullptr) resetPollingState(*module);
        markModuleNotRespondingLocked();
        linkLost = true;
      }
      pause = true;
    }
  }
  // Every write still waiting for an answer on this link is given up. This needs the mutex to be
  // free, because reportNotWritten locks it.
  if (linkLost) reportUnconfirmedWritesNotWritten();
  if (hvmicc) {
    cOxString reply;
    // Sent once per established connection and only when the firmware check asked for it; the
    // reply is read but not evaluated.
    query(":CONF:HVMICC HV_OK;HVMICC?", reply);
  }
  if (pause) this->waitUnlessStopRequested(failurePauseMs);
}

// Gives the tail of the "Failed to connect" line, starting with ": ", or nothing when the port
// isn't held by someone else. The error must be the errno saved right after opening.
template <typename Interface>
std::string cQuarnScpiDevice<Interface>::heldPortReasonLocked(int error) const {
  if constexpr (overTcp) {
    return std::string();
  } else {
    if (error != EBUSY) return std::string();
    return ": " + cSerialPortDevice::inUseText(this->mPortName);
  }
}

// Called with the mutex held. An empty text from mConnectionData means there is nothing to say
// about that channel, so a quiet module adds no log lines.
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

// One queued write: the command for the action's channel, all channels or
// the module, the poll step that reads the setting back, and the log line.
// A writer that does not deliver says of each write that it was not written.
template <typename Interface>
class cQuarnScpiDevice<Interface>::cActionWriter {
 public:
  // Prepares the texts an action may need. Without a module, deliver is false whatever the caller
  // asked for, and send then stops before it uses the null pointer. The action is kept by
  // reference and must outlive the writer.
  cActionWriter(cQuarnScpiDevice& device, const cDeviceProperty& action, unsigned& pollStep,
                bool delivering)
      : device(device),
        module(device.mConnectionData.moduleList.empty() ? nullptr
                                                         : &device.mConnectionData.moduleList.front()),
        deliver(delivering && module != nullptr),
        pollStep(pollStep),
        n(module == nullptr ? 0 : static_cast<unsigned>(module->channels.size())),
        channel(action.channelIndex),
        one(",(@" + std::to_string(channel) + ")"),
        all(",(@0-" + std::to_string(n == 0 ? 0 : n - 1) + ")"),
        hasInteger(action.getValueAsInteger(integer)),
        value(scpi::real(action.realValue)),
        milli(scpi::real(action.realValue * 1000)),
        name(cDeviceProperty::getTypeAsString(action.type)),
        action(action) {}

  // Each true when number is one of its actions.
  bool channelAction(unsigned number);
  bool allChannelsAction(unsigned number);
  bool moduleAction(unsigned number);
  // Whether a command went out or was said as not written, and with it the
  // action's outcome counted or awaited.
  bool outcomeCounted() const { return counted; }
  // Every output mode of the menu, not only the first three.
  void outputModeFromMenu(unsigned number) {
    using namespace deviceProperty;
    // Modes are numbered from 1 for the module: type_channel_mode_first sends mode 1 and the type
    // after it mode 2. Other numbers do nothing.
    if (number >= type_channel_mode_first && number <= type_channel_mode_last) {
      const std::string mode = std::to_string(number - type_channel_mode_first + 1);
      send(":CONF:OUTP:MODE " + mode + one, scpi::poll_output_mode, target::channel,
           "Output mode set to " + mode + ".");
    }
  }

 private:
  using target = writeTarget;
  using effect = writeEffect;
  // Common path of nearly all writes. The conditions run from left to right: may it be sent, does
  // the link answer, has the write been withdrawn meanwhile, did the sending succeed. The first
  // that fails reports the write as not written, counts a failure and leaves pollStep alone, so
  // the cycle goes on with its regular step.
  bool send(const std::string& command, unsigned readBack, target to, const std::string& message,
            effect shows = effect::unknown) {
    // Filled in the order of the struct's members; the 0 holds the place of the write tag, which
    // awaitConfirmation sets for network links.
    const cUnconfirmedWrite write{to, channel, n, message, shows, action.realValue, 0, action.type};
    // Set before the attempt, because success and failure are both accounted for from here on;
    // executeAction would otherwise count the same action again.
    counted = true;
    if (!deliver || !device.linkAnswers() || device.writesWithdrawn() || !device.write(*module, command, channel)) {
      device.reportNotWritten(write);
      device.mWriteOutcomes.count(false);
      return false;
    }
    // Directs the read of the current pass to the setting just written.
    pollStep = readBack;
    device.awaitConfirmation(write);
    return true;
  }
  // Used for the switches in the module's control word. The status step follows even when the
  // command wasn't sent, so the display gets the state the module really has.
  void control(const std::string& command, const std::string& message) {
    send(command, scpi::poll_module_status, target::crate, message);
    pollStep = scpi::poll_module_status;
  }
  // Doesn't go through send, because the polling state has to be cleared between the command and
  // the wait for its confirmation. The next read starts at the nominal voltage, so the properties
  // are fetched again.
  void reset() {
    const cUnconfirmedWrite write{target::crate, channel, n, "Module reset."};
    counted = true;
    if (!deliver || !device.linkAnswers() || device.writesWithdrawn() || !device.write(*module, "*RST", channel)) {
      device.reportNotWritten(write);
      device.mWriteOutcomes.count(false);
      return;
    }
    {
      cOxScopedLock lock(device.mMutex);
      device.resetPollingState(*module);
    }
    pollStep = scpi::poll_nominal_voltage;
    device.awaitConfirmation(write);
  }

  cQuarnScpiDevice& device;
  cDevicePropertyCollection* const module;  // null before the module is known
  const bool deliver;
  unsigned& pollStep;
  const unsigned n;
  const unsigned channel;
  // Channel list for a single channel, with the comma that separates it from the value: ",(@3)"
  // for channel 3.
  const std::string one;
  // Channel list for the whole module: ",(@0-7)" with eight channels. Zero channels are handled
  // separately, as n - 1 would wrap around to a huge number.
  const std::string all;
  // Has to be declared before hasInteger, whose initialiser writes the action's value into it;
  // declared after it, the 0 would overwrite that value.
  int integer = 0;
  const bool hasInteger;
  const std::string value;
  // The value times 1000, for log lines in mA; the command itself carries amperes.
  const std::string milli;
  const std::string name;
  const cDeviceProperty& action;
  bool counted = false;
};

template <typename Interface>
bool cQuarnScpiDevice<Interface>::cActionWriter::channelAction(unsigned number) {
  using namespace scpi;
  // Each case names the command, the step that reads the setting back and the success line. Only
  // switching and the output voltage pass an effect, so only they can be recognised later as taken
  // after a loss of the link.
  switch (number) {
    case deviceProperty::type_switch_channel_on:
      send(":VOLT ON" + one, poll_channel_control, target::channel, "Switched on.", effect::switchedOn);
      return true;
    case deviceProperty::type_switch_channel_off:
      send(":VOLT OFF" + one, poll_channel_control, target::channel, "Switched off.", effect::switchedOff);
      return true;
    case deviceProperty::type_channel_emergency_off:
      send(":VOLT EMCY OFF" + one, poll_channel_control, target::channel, "Emergency off.");
      return true;
    case deviceProperty::type_channel_clear_emergency:
      send(":VOLT EMCY CLR" + one, poll_channel_control, target::channel, "Emergency cleared.");
      return true;
    case deviceProperty::type_channel_clear_events:
      // Cleared events show up in the module's status, so that step is read next and not the
      // channel's event status.
      send(":EV CLEAR" + one, poll_module_status, target::channel, "Channel events were cleared.");
      return true;
    case deviceProperty::type_channel_polarity_positive:
      send(":CONF:OUTP:POL p" + one, poll_output_polarity, target::channel, "Output polarity set to positive.");
      return true;
    case deviceProperty::type_channel_polarity_negative:
      send(":CONF:OUTP:POL n" + one, poll_output_polarity, target::channel, "Output polarity set to negative.");
      return true;
    case deviceProperty::type_vset:
      // A value of 333 on channel 2 is sent as ":VOLT 333,(@2)" and logged as "Output voltage set
      // to 333 V."
      send(":VOLT " + value + one, poll_vset, target::channel, "Output voltage set to " + value + " V.",
           effect::vset);
      return true;
    case deviceProperty::type_iset:
      // Amperes go out and milliamperes are logged: 0.002 on channel 1 sends ":CURR 0.002,(@1)"
      // and logs "Output current set to 2 mA."
      send(":CURR " + value + one, poll_iset, target::channel, "Output current set to " + milli + " mA.");
      return true;
    case deviceProperty::type_vbound:
      send(":VOLT:BOU " + value + one, poll_vbound, target::channel, "Voltage bound set to " + value + " V.");
      return true;
    case deviceProperty::type_ibound:
      send(":CURR:BOU " + value + one, poll_ibound, target::channel,
           "Current bound set to " + milli + " mA.");
      return true;
    case deviceProperty::type_channel_event_mask:
      send(":EV:MASK " + std::to_string(integer) + one, poll_channel_event_mask, target::channel,
           name + " set to " + std::to_string(integer) + ".");
      return true;
    case deviceProperty::type_vct_coefficient:
      send(":CONF:VCT:COEF " + value + one, poll_vct_coefficient, target::channel, "VCT set to " + value + ".");
      return true;
    case deviceProperty::type_delayed_trip_action:
      send(":CONF:TRIP:ACT " + std::to_string(integer) + one, poll_trip_action, target::channel,
           "Trip action set to " + std::to_string(integer) + ".");
      return true;
    case deviceProperty::type_delayed_trip_time_578:
      send(":CONF:TRIP:TIME " + std::to_string(integer) + one, poll_trip_time, target::channel,
           "Trip time set to " + std::to_string(integer) + " ms.");
      return true;
    case deviceProperty::type_external_inhibit_action:
      send(":CONF:INH:ACT " + std::to_string(integer) + one, poll_inhibit_action, target::channel,
           "External inhibit action set to " + std::to_string(integer) + ".");
      return true;
    case deviceProperty::type_output_mode_index:
      // A negative index would reach the module as mode 0 or below.
      if (!hasInteger || integer < 0 || integer + 1 > scpi::kOutputModes) return true;
      // The index counts from 0 and the module's modes from 1, so index 0 sends mode 1. An index
      // refused above still returns true: the action is known, nothing was sent, and executeAction
      // counts it as not taken.
      send(":CONF:OUTP:MODE " + std::to_string(integer + 1) + one, poll_output_mode, target::channel,
           "Output mode set to " + std::to_string(integer + 1) + ".");
      return true;
    case deviceProperty::type_output_polarity:
      // Without an integer there is no polarity to send; the action ends here and executeAction
      // counts it as not taken.
      if (!hasInteger) return true;
      send(std::string(":CONF:OUTP:POL ") + (integer != 0 ? "p" : "n") + one, poll_output_polarity, target::channel,
           integer != 0 ? "Output polarity set to positive." : "Output polarity set to negative.");
      return true;
    default: return false;
  }
}

// The same commands as for one channel, but with the channel range of the whole module, so one
// command reaches all channels. A failure puts its notice on every one of them.
template <typename Interface>
bool cQuarnScpiDevice<Interface>::cActionWriter::allChannelsAction(unsigned number) {
  using namespace scpi;
  switch (number) {
    case deviceProperty::type_vset_of_all_channels:
      send(":VOLT " + value + all, poll_vset, target::allChannels, "Output voltage set to " + value + " V.",
           effect::vset);
      return true;
    case deviceProperty::type_vbound_of_all_channels:
      send(":VOLT:BOU " + value + all, poll_vbound, target::allChannels,
           "Voltage bound set to " + value + " V.");
      return true;
    case deviceProperty::type_iset_of_all_channels:
      send(":CURR " + value + all, poll_iset, target::allChannels,
           "Output current set to " + milli + " mA.");
      return true;
    case deviceProperty::type_ibound_of_all_channels:
      send(":CURR:BOU " + value + all, poll_ibound, target::allChannels,
           "Current bound set to " + milli + " mA.");
      return true;
    case deviceProperty::type_switch_all_channels_on:
      send(":VOLT ON" + all, poll_channel_control, target::allChannels, "Switched on.", effect::switchedOn);
      return true;
    case deviceProperty::type_switch_all_channels_off:
      send(":VOLT OFF" + all, poll_channel_control, target::allChannels, "Switched off.", effect::switchedOff);
      return true;
    case deviceProperty::type_emergency_off_of_all_channels:
      send(":VOLT EMCY OFF" + all, poll_channel_control, target::allChannels, "Emergency off.");
      return true;
    case deviceProperty::type_clear_emergency_of_all_channels:
      send(":VOLT EMCY CLR" + all, poll_channel_control, target::allChannels, "Emergency cleared.");
      return true;
    case deviceProperty::type_clear_events_of_all_channels:
      send(":EV CLEAR" + all, poll_module_status, target::allChannels, "All channel events were cleared.");
      return true;
    case deviceProperty::type_trip_time_of_all_channels:
      send(":CONF:TRIP:TIME " + std::to_string(integer) + all, poll_trip_time, target::allChannels,
           "Trip time set to " + std::to_string(integer) + " ms.");
      return true;
    case deviceProperty::type_trip_action_of_all_channels:
      send(":CONF:TRIP:ACT " + std::to_string(integer) + all, poll_trip_action, target::allChannels,
           "Trip action set to " + std::to_string(integer) + ".");
      return true;
    case deviceProperty::type_inhibit_action_of_all_channels:
      send(":CONF:INH:ACT " + std::to_string(integer) + all, poll_inhibit_action, target::allChannels,
           "External inhibit action set to " + std::to_string(integer) + ".");
      return true;
    case deviceProperty::type_on_off: {
      const bool on = action.integerValue != 0;
      // Only the form for all channels is read back on every channel it names.
      const effect shows = channel <= n ? effect::unknown : on ? effect::switchedOn : effect::switchedOff;
      // A channel index above the channel count selects the whole module: with eight channels,
      // 0xFFFFFFFF gives ":VOLT ON,(@0-7)", while index 2 gives ":VOLT ON,(@2)".
      send(std::string(on ? ":VOLT ON" : ":VOLT OFF") + (channel > n ? all : one), poll_channel_control,
           target::allChannels, on ? "Switched on." : "Switched off.", shows);
      return true;
    }
    default: return false;
  }
}

template <typename Interface>
bool cQuarnScpiDevice<Interface>::cActionWriter::moduleAction(unsigned number) {
  using namespace scpi;
  switch (number) {
    case deviceProperty::type_module_clear_events:
    case deviceProperty::type_clear_events_of_all_modules:
      // Three commands in one line: the events of all channels, those of the module and the
      // standard status registers. They succeed or fail as one write with one log line.
      send(":EV CLEAR" + all + ";:CONF:EV CLEAR;*CLS", poll_module_status, target::crate,
           "All module events cleared.");
      return true;
    case deviceProperty::type_enable_module_fine_adjust:
      control(":CONF:ADJ ENABLE", "Fine adjustment enabled.");
      return true;
    case deviceProperty::type_disable_module_fine_adjust:
      control(":CONF:ADJ DISABLE", "Fine adjustment disabled.");
      return true;
    case deviceProperty::type_enable_module_kill:
      control(":CONF:KILL ENABLE", "Kill enabled.");
      return true;
    case deviceProperty::type_disable_module_kill:
      control(":CONF:KILL DISABLE", "Kill disabled.");
      return true;
    // Takes the wanted state from the action's value, unlike the enable and disable actions above,
    // where the type itself says it.
    case deviceProperty::type_module_control_fine_adjustment:
      if (action.getBoolValue())
        control(":CONF:ADJ ENABLE", "Fine adjustment enabled.");
      else
        control(":CONF:ADJ DISABLE", "Fine adjustment disabled.");
      return true;
    case deviceProperty::type_module_control_kill_enable:
      if (action.getBoolValue())
        control(":CONF:KILL ENABLE", "Kill enabled.");
      else
        control(":CONF:KILL DISABLE", "Kill disabled.");
      return true;
    case deviceProperty::type_module_reset: reset(); return true;
    case deviceProperty::type_module_voltage_ramp_speed:
      // Addresses the module, so no channel list is added. The target channelOfModule still puts
      // the log line and any notice on the channel the action came from.
      send(":CONF:RAMP:VOLT " + value, poll_ramp_speeds, target::channelOfModule,
           "Voltage ramp speed set to " + value + " % of Vnom.");
      return true;
    case deviceProperty::type_module_current_ramp_speed:
      send(":CONF:RAMP:CURR " + value, poll_ramp_speeds, target::channelOfModule,
           "Current ramp speed set to " + value + " % of Inom.");
      return true;
    case deviceProperty::type_module_event_mask:
      send(":CONF:EV:MASK " + std::to_string(integer), poll_module_status, target::channelOfModule,
           name + " set to " + std::to_string(integer) + ".");
      return true;
    case deviceProperty::type_adc_filter_size:
      send(":CONF:AVER " + std::to_string(integer), poll_adc_filter_size, target::channelOfModule,
           name + " set to " + std::to_string(integer) + ".");
      return true;
    // Counts no outcome, and executeAction leaves this type out when it counts untaken actions.
    // The next pass finds the transport closed and connects again.
    case deviceProperty::type_reconnect: device.closeTransport(); return true;
    default: return false;
  }
}

// Offers the action to the three groups in turn and then to the output modes. Whatever the path,
// the action ends with an outcome counted or awaited, except for a reconnection.
template <typename Interface>
void cQuarnScpiDevice<Interface>::executeAction(const cDeviceProperty& action,
                                                unsigned& pollStep, bool deliver) {
  property_type key = action.getBaseType();
  // The base type would hide which flag of the control word is meant; moduleAction tells fine
  // adjustment and kill apart by the action's own type.
  if (key == deviceProperty::type_module_control) key = action.type;
  const unsigned number = static_cast<unsigned>(key);
  // Must exist before the writer sends anything and lives until the end of the function, so the
  // outcomes counted or awaited in between fall under this action's tag.
  const cWriteOutcomes::cCarrying carrying(this->mWriteOutcomes, action.writeTag);
  cActionWriter writer(*this, action, pollStep, deliver);
  // The groups are tried only until one knows the number, so an action is sent at most once.
  const bool known =
      writer.channelAction(number) || writer.allChannelsAction(number) || writer.moduleAction(number);
  const bool mode =
      number >= deviceProperty::type_channel_mode_first && number <= deviceProperty::type_channel_mode_last;
  if (!known && mode) writer.outputModeFromMenu(number);
  // No command of the module's: while the link is down it is still said,
  // and while it answers the user learns that none went out.
  if (!known && !mode && !deliver)
    this->logCrateMessage(3, writeWords::subjectAndValue(action) + " was not written: the link to " +
                                 this->getConnectionAsString() + " is down.");
  if (!known && !mode && deliver)
    this->logCrateMessage(3, writeWords::subjectAndValue(action) +
                                 " was not written: the module has no command for it.");
  // A value the module has no command for, or refused before sending, was
  // not taken; a reconnection is no value.
  if (!writer.outcomeCounted() && action.type != deviceProperty::type_reconnect)
    this->mWriteOutcomes.count(false);
}

template <typename Interface>
void cQuarnScpiDevice<Interface>::awaitConfirmation(cUnconfirmedWrite write) {
  // The serial module's echo, read by write(), is its answer.
  if (!networkKind()) {
    logWriteLine(write, 1, write.done);
    this->mWriteOutcomes.count(true);
    return;
  }
  // Awaited before the action leaves the queue.
  write.writeTag = this->mWriteOutcomes.await();
  // Stays here until confirmWrites or reportUnconfirmedWritesNotWritten empties the list, which
  // also settles the tag obtained above.
  mUnconfirmedWrites.push_back(std::move(write));
}

// Treats all waiting writes as taken: each gets its success line, and its tag is settled as
// successful.
template <typename Interface>
void cQuarnScpiDevice<Interface>::confirmWrites() {
  if (mUnconfirmedWrites.empty()) return;
  // The list is moved out and cleared before anything is logged, so the loop works on its own copy
  // and no write can be settled twice.
  const std::vector<cUnconfirmedWrite> confirmed = std::move(mUnconfirmedWrites);
  mUnconfirmedWrites.clear();
  for (const cUnconfirmedWrite& write : confirmed) {
    logWriteLine(write, 1, write.done);
    this->mWriteOutcomes.settle(write.writeTag, true);
  }
}

// Counterpart of confirmWrites for a lost link: every waiting write is reported and settled as
// failed. Those with a visible effect are also remembered, as the module may have taken them
// before the link broke.
template <typename Interface>
void cQuarnScpiDevice<Interface>::reportUnconfirmedWritesNotWritten() {
  if (mUnconfirmedWrites.empty()) return;
  const std::vector<cUnconfirmedWrite> lost = std::move(mUnconfirmedWrites);
  mUnconfirmedWrites.clear();
  for (const cUnconfirmedWrite& write : lost) {
    reportNotWritten(write);
    this->mWriteOutcomes.settle(write.writeTag, false);
    // Without a known effect no later read can show whether the module took the write, so the
    // report is final.
    if (write.effect == writeEffect::unknown) continue;
    if (write.to == writeTarget::channel) mLostWrites.push_back(write);
    if (write.to != writeTarget::allChannels) continue;
    // Split into one entry per channel, because later reads are compared channel by channel: a
    // write to three channels leaves entries for channels 0, 1 and 2.
    for (unsigned c = 0; c < write.channels; ++c) {
      cUnconfirmedWrite one = write;
      one.to = writeTarget::channel;
      one.channel = c;
      mLostWrites.push_back(one);
    }
  }
}

template <typename Interface>
bool cQuarnScpiDevice<Interface>::writesWithdrawn() {
  // Locks by itself, so it must be called without the mutex, as send and reset do.
  cOxScopedLock lock(this->mMutex);
  return mConnectionData.writesWithdrawnLocked();
}

template <typename Interface>
bool cQuarnScpiDevice<Interface>::linkAnswers() {
  // Checks the link before a command goes out. Anything but an answer counts as a failed query, so
  // attempts to write on a dead link also bring endOfPass closer to declaring the connection lost.
  if (resynchronise() == queryAnswered) return true;
  ++this->mQueryFailureCount;
  return false;
}

template <typename Interface>
std::string cQuarnScpiDevice<Interface>::notWrittenText(const cUnconfirmedWrite& write) const {
  // A typed value keeps the success line's words ("Output voltage 333 V");
  // an action given from a row's menu is named by its entry and its row.
  std::string subject = scpi::writeSubject(write.done);
  // Null for kinds without words of their own; those keep the subject cut from the success line.
  if (const char* words = cDeviceProperty::getActionWords(write.kind)) {
    subject = words;
    if (write.to == writeTarget::channel) subject += " for channel " + std::to_string(write.channel);
  }
  // settleLostWrites compares this text with the notice stored for the channel, so it must come
  // out the same for the same write each time.
  return subject + " was not written: the link to " + this->getConnectionAsString() + " is down.";
}

template <typename Interface>
bool cQuarnScpiDevice<Interface>::showsEffectLocked(const cDevicePropertyCollection& module,
                                                    const cUnconfirmedWrite& write) const {
  // The channel must exist; settleLostWrites drops entries beyond the channel count before it
  // asks.
  const cDevicePropertyCollection& channel = module.channels[write.channel];
  if (write.effect == writeEffect::vset) {
    double vset = 0;
    // Relative above 1 V and fixed below it: 1000 V may differ by 0.001 V, 0.5 V by 0.000001 V.
    // Without the lower bound a value of 0 would have to match exactly.
    const double tolerance = scpi::kVsetReadBackTolerance * std::max(1.0, std::fabs(write.value));
    return channel.getPropertyValueAsDouble(deviceProperty::type_vset, vset) &&
           std::fabs(vset - write.value) <= tolerance;
  }
  int control = 0;
  // A control word that isn't available proves nothing, so the write stays open.
  if (!channel.getPropertyValueAsInteger(deviceProperty::type_switch, control)) return false;
  // A control word of 8 has bit 3 set and means on; 7 has the three lower bits set and means off.
  const bool on = ((control >> scpi::kChannelOnBit) & 1) != 0;
  // Anything other than switchedOn is taken as switching off. Writes with an unknown effect never
  // get this far, as they aren't added to mLostWrites.
  return write.effect == writeEffect::switchedOn ? on : !on;
}

// Looks for lost writes that the module took after all. An entry is dropped when its channel or
// its notice is gone, kept while the value doesn't show, and reported as taken once it does.
template <typename Interface>
void cQuarnScpiDevice<Interface>::settleLostWrites(cDevicePropertyCollection& module, unsigned step) {
  if (mLostWrites.empty()) return;
  // Only the step that has just read the property in question may confirm a write; at other steps
  // the stored value could still date from before the loss.
  const auto readBy = [](writeEffect effect) {
    return effect == writeEffect::vset ? scpi::poll_vset : scpi::poll_channel_control;
  };
  std::vector<cUnconfirmedWrite> taken;
  {
    cOxScopedLock lock(this->mMutex);
    std::erase_if(mLostWrites, [&](const cUnconfirmedWrite& write) {
      // The channel list may have been rebuilt with fewer channels after the link came back.
      if (write.channel >= module.channels.size()) return true;
      // The user has acted on the channel since.
      if (mConnectionData.notWrittenNoticeLocked(0, write.channel) != notWrittenText(write)) return true;
      if (readBy(write.effect) != step || !showsEffectLocked(module, write)) return false;
      // Withdraws the "not written" notice in the same locked section that compared it, so a newer
      // notice can't be cleared by mistake.
      mConnectionData.clearNotWrittenLocked(0, write.channel);
      taken.push_back(write);
      return true;
    });
    if (!taken.empty()) ++this->mValueUpdateIndex;
  }
  // Logged after the lock is released, from the copies collected under it.
  for (const cUnconfirmedWrite& write : taken) {
    std::string text = write.done;
    if (!text.empty() && text.back() == '.') text.pop_back();
    logWriteLine(write, 1, text + scpi::kTakenAfterLinkCameBack);
  }
}

// Nothing is sent again by itself: the user decides once the link is back.
template <typename Interface>
void cQuarnScpiDevice<Interface>::reportNotWritten(const cUnconfirmedWrite& write) {
  // Built once and used for both the notice and the log line, so they carry the same words.
  const std::string text = notWrittenText(write);
  {
    cOxScopedLock lock(this->mMutex);
    switch (write.to) {
      case writeTarget::channel:
      case writeTarget::channelOfModule: mConnectionData.noteNotWrittenLocked(0, write.channel, text); break;
      case writeTarget::allChannels:
        for (unsigned c = 0; c < write.channels; ++c) mConnectionData.noteNotWrittenLocked(0, c, text);
        break;
      // A write to the module as a whole has no channel to carry a notice; the log line is its
      // only trace.
      case writeTarget::crate: break;
    }
    // Moves even without a channel notice, so displays that watch the index refresh after each
    // failed write.
    ++this->mValueUpdateIndex;
  }
  logWriteLine(write, 3, text);
}

template <typename Interface>
void cQuarnScpiDevice<Interface>::logWriteLine(const cUnconfirmedWrite& write, unsigned severity,
                                               const std::string& text) {
  switch (write.to) {
    case writeTarget::channel:
    case writeTarget::channelOfModule: this->logChannelMessage(0, write.channel, severity, text); break;
    case writeTarget::allChannels:
      // With no channels known there is no channel line to write, so the message goes to the crate
      // log and isn't lost.
      if (write.channels == 0) {
        this->logCrateMessage(severity, text);
      } else {
        this->logAllChannelMessage(write.channels, 0, static_cast<int>(severity), text);
      }
      break;
    case writeTarget::crate: this->logCrateMessage(severity, text); break;
  }
}

template <typename Interface>
bool cQuarnScpiDevice<Interface>::setChannelMode(cDevicePropertyCollection& module, int,
                                                 unsigned slot, unsigned channel, int mode) {
  // The mode counts from 0 here, so the highest one accepted is kOutputModes - 1. The channel is
  // checked against the list before it is used as an index below.
  if (channel > 999999 || mode < 0 || mode >= scpi::kOutputModes || channel >= module.channels.size())
    return false;
  // Only the log line is produced here, with the mode's name as the channel words it; no command
  // is sent.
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
  // Accepts 1 for positive and 0 for negative; a larger value is refused without a log line.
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
  // Tells whether the control word is available as an integer; neither its value nor the wanted
  // flag is used, and nothing is sent.
  return module.getPropertyValueAsInteger(deviceProperty::type_module_control, value);
}

}  // namespace ox3

#endif  // OX_DEVICES_CQUARNSCPIDEVICECYCLE_H
