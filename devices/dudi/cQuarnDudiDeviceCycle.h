/*
 * One pass of the cycle runs in canDeviceVirtualReadData: it opens or keeps the bus, takes in the
 * received frames, judges which modules have gone silent, carries out the queued writes and then
 * lets modules with nothing outstanding be asked their next question. Answers are not waited for
 * in place; a later pass takes them in, and pendingRequests with the owed request tells whether a
 * module may be asked again. Writes are matched to a table or a switch case, become frames inside
 * a cAwaitedWrite, and come back as an empty string or as the reason they were not sent. Names
 * ending in Locked expect the caller to hold mMutex, which guards the module list, the queue and
 * the link flags.
 */
#ifndef OX_DEVICES_CQUARNDUDIDEVICECYCLE_H
#define OX_DEVICES_CQUARNDUDIDEVICECYCLE_H

// The reading cycle of cQuarnDudiDevice: connection, reception, module and
// bus supervision, queued writes and the read schedule. Member
// definitions, included only by the files that instantiate the template.
// The hexadecimal numbers are the protocol's object codes.

#include <algorithm>
#include <cerrno>
#include <iterator>

#include "devices/dudi/cQuarnDudiDeviceDecoding.h"
#include "devices/dudi/cQuarnDudiDeviceWrites.h"
#include "devices/model/writeWords.h"
#include "devices/ports/cSerialPortDevice.h"

namespace ox3 {

namespace dudi {

// These two are carried out only on the offline path; isCrateCommand leaves them out so that
// executeAction does not report them as unknown commands.
constexpr deviceProperty::property_type kReconnect = deviceProperty::type_reconnect;
constexpr deviceProperty::property_type kLogOut = deviceProperty::type_log_out;

// Module writes that carry a plain 16-bit value.
struct cModuleWrite {
  deviceProperty::property_type type;
  unsigned short object;
  // Chooses the payload: true sends the action's realValue, false sends integerValue cut to 16
  // bits, and the read-back is compared in the same kind.
  bool real;
  const char* unit;  // text behind the value in the message
};

// writeModuleValue searches this list from the top and stops at the first entry of the type. A
// type not listed here goes on to kChannelWrites, and one in neither list ends as "the module has
// no command for it".
inline constexpr cModuleWrite kModuleWrites[] = {
    {deviceProperty::type_module_voltage_ramp_speed, 0x1100, true, "%."},
    {deviceProperty::type_module_current_ramp_speed, 0x1101, true, "%."},
    {deviceProperty::type_module_event_channel_status, 0x1004, false, "."},
    {deviceProperty::type_module_event_mask, 0x1003, false, "."},
    {deviceProperty::type_error_detection_threshold, 0x1107, true, "."},
    {deviceProperty::type_adc_sample_rate, 0x1204, false, "."},
    {deviceProperty::type_adc_filter_size, 0x1205, false, "."},
    {deviceProperty::type_can_bit_rate, 0x1202, false, "."},
    {deviceProperty::type_module_event_channel_mask, 0x1005, false, "."},
    {deviceProperty::type_module_event_group_status, 0x1006, false, "."},
    {deviceProperty::type_module_event_group_mask, 0x1007, false, "."},
};

struct cChannelWrite {
  deviceProperty::property_type type;
  unsigned short object;
  // Decides three things in writeChannelValue that must agree: the frame's payload, the number
  // shown in the message and the value the read-back is compared with.
  width size;
};

// The read schedule asks for each of these objects under the same number plus 0x2000: 0x4100 is
// written here and 0x6100 is read in sendStep.
inline constexpr cChannelWrite kChannelWrites[] = {
    {deviceProperty::type_group_index, 0x4200, width::ui8},
    {deviceProperty::type_vset, 0x4100, width::real},
    {deviceProperty::type_iset, 0x4101, width::real},
    {deviceProperty::type_channel_event_mask, 0x4003, width::ui16},
    {deviceProperty::type_vct_coefficient, 0x4120, width::real},
    {deviceProperty::type_delayed_trip_action, 0x4006, width::ui8},
    {deviceProperty::type_delayed_trip_time_578, 0x4005, width::ui16},
    {deviceProperty::type_external_inhibit_action, 0x4007, width::ui8},
    {deviceProperty::type_vbound, 0x4104, width::real},
    {deviceProperty::type_ibound, 0x4105, width::real},
};

// How a channel's real value is said: Vset in volts, Iset in milliamperes.
struct cShownUnit {
  // Applies to the text alone; the frame carries the unscaled value. An Iset of 0.0015 goes out as
  // 0.0015 and is said as "1.5 mA".
  double scale = 1;
  std::string unit;
};

// A type without a case gets scale 1 and an empty unit, so its number is said as it was written.
inline cShownUnit shownUnitOf(deviceProperty::property_type type) {
  switch (static_cast<unsigned>(type)) {
    case deviceProperty::type_vset:
    case deviceProperty::type_vbound: return {1, " V"};
    case deviceProperty::type_iset:
    case deviceProperty::type_ibound: return {1000, " mA"};
    default: return {};
  }
}

// The names of the actions that have no display name of their own, for the
// line that says one was not written.
struct cActionName {
  deviceProperty::property_type type;
  const char* name;
};

// The module row's menu entries that the general action words name otherwise.
inline constexpr cActionName kMenuEntryNames[] = {
    {deviceProperty::type_module_clear_events, "Clear Module And Channel Events"},
};

// The family's own words for the kinds no entry names alone.
inline constexpr cActionName kActionNames[] = {
    {deviceProperty::type_set_channel_polarity, "Set the output polarity"},
    {deviceProperty::type_channel_polarity_positive, "Positive polarity"},
    {deviceProperty::type_channel_polarity_negative, "Negative polarity"},
    {deviceProperty::type_set_channel_mode, "Set the output mode"},
    {deviceProperty::type_enable_module_fine_adjust, "Enable fine adjust"},
    {deviceProperty::type_disable_module_fine_adjust, "Disable fine adjust"},
    {deviceProperty::type_enable_module_kill, "Enable kill"},
    {deviceProperty::type_disable_module_kill, "Disable kill"},
};

// An action given from a row's menu is named as its entry reads ("Switch
// Channel On"), as on the other families' lines.
inline std::string actionName(deviceProperty::property_type type) {
  // Searched first because these entries are meant to win over the general action words asked for
  // next.
  for (const cActionName& entry : kMenuEntryNames)
    if (entry.type == type) return entry.name;
  // A null result means there are no such words, and the search goes on to the type's own name.
  if (const char* words = cDeviceProperty::getActionWords(type)) return words;
  std::string name = cDeviceProperty::getTypeAsString(type);
  if (!name.empty()) return name;
  const unsigned number = static_cast<unsigned>(type);
  // The modes are consecutive type numbers, so the mode is the distance from the first one:
  // type_channel_mode_first + 3 reads "Output mode 3".
  if (number >= deviceProperty::type_channel_mode_first && number <= deviceProperty::type_channel_mode_last)
    return "Output mode " + std::to_string(number - deviceProperty::type_channel_mode_first);
  // Reached only by types with neither action words nor a type name, so an entry here has no
  // effect once either of those exists.
  for (const cActionName& known : kActionNames)
    if (known.type == type) return known.name;
  // The last resort keeps the line readable for a type nobody named: the bare number still tells
  // which write it was.
  return "Action " + std::to_string(number);
}

// A value goes in the words of every other line about a write (its unit,
// the C form); a switch keeps the family's own name for it. The crate's
// main switch carries its state as its value.
inline std::string notWrittenSubject(const cDeviceProperty& action) {
  // The crate's main switch is singled out because its data type alone would not send it this way,
  // and its name without the state would not tell on from off.
  if (action.dataType == deviceProperty::data_double || action.type == deviceProperty::type_crate_main_switch)
    return writeWords::subjectAndValue(action);
  return actionName(action.type);
}

// Why a queued write went nowhere, as its line ends: "<write> was not
// written: <why>."
namespace notWrittenWhy {

// The reasons carry no full stop, since sayNotWrittenLocked puts one behind them. An empty reason
// means that the write went out, so none of these texts may be empty.
inline constexpr const char* noCommand = "the module has no command for it";
inline constexpr const char* noAddress = "the module's CAN address is not known";
inline constexpr const char* noChannels = "the module has no channels";
inline constexpr const char* controlWordUnread = "the module's control word has not been read yet";
// The clearing of a module's events without its control word: the
// channels' share goes out all the same.
inline constexpr const char* onlyChannelEventsCleared =
    "the module's control word has not been read yet, so only the clearing of its channels' events went out";

inline std::string noModule(unsigned slot, const std::string& connection) {
  return "there is no module " + std::to_string(slot) + " on " + connection;
}

// The frames carry only a channel's low byte: channel 257 would land on
// channel 1, so an index the module lacks is refused.
inline std::string noChannel(unsigned channel, unsigned noChannelLimit) {
  // An index above the limit stands for "no channel given", so printing it as a channel number
  // would mislead; an index within it is shown as it is.
  if (channel > noChannelLimit) return "it names no channel";
  return "the module has no channel " + std::to_string(channel);
}

inline std::string noPolarity(int polarity) {
  return "there is no polarity " + std::to_string(polarity) + " (1 is positive, 0 negative)";
}

inline std::string noMode(int mode) {
  return "there is no output mode " + std::to_string(mode) + " (the modes are 0 to 15)";
}

}  // namespace notWrittenWhy

}  // namespace dudi

// The return value is false on every path and the two parameters are unused. What the pass
// achieved shows in the shared state and in mValueUpdateIndex, which is raised when rows need to
// be shown anew.
template <typename Bus>
bool cQuarnDudiDevice<Bus>::canDeviceVirtualReadData(unsigned&, unsigned&) {
  uint64_t now = dudi::nowMs();
  // The time is passed by reference: after opening and resetting the line, keepBusOpen sets it
  // anew, so the silence checks below do not count the time the opening took.
  bool connected = keepBusOpen(now);
  // Called even when not connected, because after a lost link a received frame is what turns the
  // connection on again; it then sets connected for the rest of this pass.
  receiveFrames(now, connected);

  // Module supervision; bus silence.
  bool lost = false;
  {
    cOxScopedLock lock(this->mMutex);
    superviseModules(now);
    // From the end's start the modules are asked nothing, so they say
    // nothing: that is no lost bus.
    if (connected && !this->mSendOnlyQueuedWrites && now > this->mLastActivityTime + busSilenceLimitMs) {
      // Only the flags change under this lock. The port is closed further down, after the block,
      // since loseBus closes it without the mutex and then takes the mutex itself.
      this->mFlagConnected = false;
      ++this->mValueUpdateIndex;
      lost = true;
    }
  }
  if (lost) {
    this->logCrateMessage(2, "CAN connection lost");
    loseBus(now);
    connected = false;
  }

  // Queued writes.
  std::list<cDeviceProperty> actions;
  {
    cOxScopedLock lock(this->mMutex);
    // Must come before the actions are fetched: what is refused here leaves the queue, so it
    // cannot also be handed out for execution.
    if (connected) refuseWritesForSilentModulesLocked();
    mConnectionData.getExecutableActionsFromQueueLocked(actions);
    if (connected) {
      // Gets the list before the loop so that writes whose module is in doubt are dealt with
      // before a frame goes out.
      holdBackActionsInDoubtLocked(actions);
      std::ostringstream text;
      for (const cDeviceProperty& action : actions) executeAction(action, text);
    }
  }
  // Outside the lock on purpose: the offline path closes the bus and takes the mutex by itself. No
  // polling follows, as there is no line to ask on.
  if (!connected) {
    carryOutWhileOffline(actions);
    return false;
  }

  // Polling. The module bookkeeping is shared with the GUI's reads, so the
  // requests go out under the mutex too.
  cOxScopedLock lock(this->mMutex);
  // At most one poll for each module per pass, so a slow module does not keep the others from
  // being asked.
  for (unsigned i = 0; i < mConnectionData.moduleList.size(); ++i) {
    cDevicePropertyCollection& module = mConnectionData.moduleList[i];
    int status = 0;
    int address = 0;
    // A module is asked only when nothing is outstanding, it is logged on and its address is
    // known. The address is read last and is set only when the whole test falls through. An
    // unanswered request does not block the module for good: settleOverdueAnswers sets the count
    // back to 0.
    if (module.pendingRequests != 0 ||
        !module.getPropertyValueAsInteger(deviceProperty::type_connection_status, status) ||
        status != dudi::connection_logged_on ||
        !module.getPropertyValueAsInteger(deviceProperty::type_can_device_id, address))
      continue;
    pollModule(module, i, address);
  }
  return false;
}

// Returns whether writes and reads may go out. After a loss the stages are: loseBus closes the
// port, the next pass opens it and resets the line, and the port then stays open but not connected
// until a frame arrives. If none comes before mReopenTime, it is closed here and the following
// pass opens it anew.
template <typename Bus>
bool cQuarnDudiDevice<Bus>::keepBusOpen(uint64_t& now) {
  if (busIsOpen()) {
    bool reopen = false;
    {
      cOxScopedLock lock(this->mMutex);
      if (this->mFlagConnected) return true;
      // Decided under the lock but acted on after it, so the port is not closed while the mutex is
      // held.
      reopen = mLinkLost && now >= mReopenTime;
    }
    // No frame since the reset: the line is reset again from a new port.
    if (reopen) this->closeCanBus();
    return false;
  }
  {
    cOxScopedLock lock(this->mMutex);
    // With the port closed after a loss, this holds back the next attempt. loseBus sets the time
    // to the moment of the loss, so the first attempt comes with the next pass.
    if (mLinkLost && now < mReopenTime) return false;
  }
  bool connected = false;
  const bool opened = this->openCanBus();
  // errno must be read right after openCanBus; another call in between could overwrite the cause.
  if (!opened) sayPortHeldElsewhere(errno);
  if (opened) {
    // An open that worked ends the silence, so a later refusal is reported again.
    mSaidPortHeld = false;
    {
      cOxScopedLock lock(this->mMutex);
      if (this->mDeviceStatus != deviceProperty::status_ok)
        this->mDeviceStatus = deviceProperty::status_ok;
    }
    resetCanLine();
    // Taken after the reset, because the waits that start below should run from a line that is
    // ready.
    now = dudi::nowMs();
    cOxScopedLock lock(this->mMutex);
    ++this->mValueUpdateIndex;
    // The second argument is true for a first opening or a plain reconnection. After a lost link
    // it is false, and the modules keep their old lastAnswerTime, so one that has been quiet is
    // not taken for answering just because the port was reopened.
    noteLineResetLocked(now, !mLinkLost);
    // A first opening counts as connected at once. After a loss the port alone proves nothing, and
    // receiveFrames sets the flag when something is heard.
    connected = !mLinkLost;
    if (mLinkLost) mReopenTime = now + reopenIntervalMs;
  }
  {
    cOxScopedLock lock(this->mMutex);
    // Written on a failed opening too, so the flag cannot stay true without a port.
    this->mFlagConnected = connected;
  }
  if (connected) this->logCrateMessage(1, "CAN connection established");
  return connected;
}

// Speaks for the serial bus alone; for another Bus the body is empty. The message is given once
// for a run of refused openings, since the opening may be tried on each pass.
template <typename Bus>
void cQuarnDudiDevice<Bus>::sayPortHeldElsewhere(int error) {
  if constexpr (std::is_same_v<Bus, cSerialCanBusDevice>) {
    // Other errors than EBUSY are left unsaid here, because the text is about a port that is in
    // use.
    if (error != EBUSY || mSaidPortHeld) return;
    mSaidPortHeld = true;
    std::string port;
    {
      cOxScopedLock lock(this->mMutex);
      port = this->mPortName;
    }
    this->logCrateMessage(2, "Failed to open serial port " + port + ": " + cSerialPortDevice::inUseText(port) + ".");
  }
}

// Forgets what was being waited for: after a reset the answers to earlier requests cannot be
// counted on, and a leftover pendingRequests would keep the module from being polled until its
// wait ran out.
template <typename Bus>
void cQuarnDudiDevice<Bus>::noteLineResetLocked(uint64_t now, bool opening) {
  // Starts the bus silence limit anew; with the old time a bus just opened could be declared lost
  // on the same pass.
  this->mLastActivityTime = now;
  for (cDevicePropertyCollection& module : mConnectionData.moduleList) {
    resetSchedule(module);
    // Gives each module a full silence limit to answer in before superviseModules may call it
    // silent.
    if (opening) module.lastAnswerTime = now;
    module.pendingRequests = 0;
    module.awaitedObject = cDevicePropertyCollection::noAwaitedObject;
    // A module logged on stays so: a reset that did not reach it (a gateway
    // gone astray passes nothing on) leaves it logged on and silent until it
    // is asked, and one that did makes it log on anew, which starts its
    // reading again.
  }
  // Both lists are filled again on demand by owedRequestOf and measurementRoundsOf with fresh
  // entries, so clearing them is enough. A reference taken from them earlier is no longer valid.
  mOwedRequests.clear();
  mMeasurementRounds.clear();
}

template <typename Bus>
void cQuarnDudiDevice<Bus>::receiveFrames(uint64_t now, bool& connected) {
  std::vector<cCanFrame> frames;
  // With no frames nothing is touched, not even mLastActivityTime, and that is how the silence of
  // the bus becomes measurable.
  if (!busIsOpen() || !readFrames(frames) || frames.empty()) return;
  writeCanFramesToCommunicationLog(frames, false);
  bool back = false;
  {
    cOxScopedLock lock(this->mMutex);
    // The first frame after a loss proves the line works, whichever module sent it. The flag is
    // set before the frames are evaluated, and the message waits until the lock is released.
    if (!this->mFlagConnected && mLinkLost) {
      mLinkLost = false;
      this->mFlagConnected = true;
      ++this->mValueUpdateIndex;
      back = true;
    }
    bool changed = false;
    for (const cCanFrame& frame : frames) {
      // Each frame is evaluated even after one has already reported a change; the index is then
      // raised once for the whole batch.
      if (updateDeviceDataLocked(cQuarnDudiCanFrame(frame))) changed = true;
    }
    if (changed) ++this->mValueUpdateIndex;
    // Any frame counts as activity, including one that changed no value.
    this->mLastActivityTime = now;
    // Hands the result back to the running pass, so that after a recovery the queued writes go out
    // at once and not one pass later.
    connected = this->mFlagConnected;
  }
  if (back) this->logCrateMessage(1, "CAN connection established");
}

// The writes already sent whose read-back is awaited are given up here, as no answer can come.
// Writes still in the queue are dealt with by the offline branch of the same pass.
template <typename Bus>
void cQuarnDudiDevice<Bus>::loseBus(uint64_t now) {
  this->closeCanBus();
  cOxScopedLock lock(this->mMutex);
  mLinkLost = true;
  // No waiting before the first new opening; reopenIntervalMs applies only between later attempts.
  mReopenTime = now;
  giveUpAwaitedWritesLocked("the link to " + this->getConnectionAsString() + " is down.");
}

// Carries out a reconnection or a log-out, and refuses every other write with the link as the
// reason. The mutex is taken anew in the branches that need it, because closing the bus and
// logging out are called without it.
template <typename Bus>
void cQuarnDudiDevice<Bus>::carryOutWhileOffline(const std::list<cDeviceProperty>& actions) {
  for (const cDeviceProperty& action : actions) {
    if (action.type == dudi::kReconnect) {
      this->closeCanBus();
      {
        // The modules keep their rows and last values, shown as not
        // responding, until each logs on again.
        cOxScopedLock lock(this->mMutex);
        this->mFlagConnected = false;
        for (cDevicePropertyCollection& module : mConnectionData.moduleList) {
          // Only a module that was answering gets its curves interrupted; for one already silent
          // superviseModules did so when it fell silent.
          if (module.moduleResponding) module.curvesAreInterrupted();
          module.moduleResponding = false;
          module.pendingRequests = 0;
          module.awaitedObject = cDevicePropertyCollection::noAwaitedObject;
          resetSchedule(module);
        }
        mOwedRequests.clear();
        mMeasurementRounds.clear();
        // Ends a wait left over from a lost link, so the next pass opens the port without delay.
        // mLinkLost is not touched: if the link was lost, a frame is still needed before it counts
        // as connected.
        mReopenTime = 0;
        ++this->mValueUpdateIndex;
        giveUpAwaitedWritesLocked("the connection to " + this->getConnectionAsString() + " was reset.");
      }
      this->logCrateMessage(1, "Reconnecting");
    } else if (action.type == dudi::kLogOut) {
      canDeviceVirtualLogOut();
    } else {
      cOxScopedLock lock(this->mMutex);
      sayNotWrittenLocked(action, linkDownReason());
    }
  }
}

// Takes the writes for modules known to be silent out of the queue and reports them. They are
// collected first and reported after the loop, so the queue is not being walked while the messages
// are made.
template <typename Bus>
void cQuarnDudiDevice<Bus>::refuseWritesForSilentModulesLocked() {
  std::list<cDeviceProperty>& queue = mConnectionData.actionQueue;
  std::list<cDeviceProperty> refused;
  for (auto it = queue.begin(); it != queue.end();) {
    const cDevicePropertyCollection* module = mConnectionData.findModule(*it);
    // The iterator steps on before splice moves its node to the other list; otherwise the loop
    // would go on inside refused. A write whose module is not found stays queued, and
    // executeAction says why it fails.
    if (module != nullptr && !module->moduleResponding) refused.splice(refused.end(), queue, it++);
    else ++it;
  }
  for (const cDeviceProperty& action : refused) sayNotWrittenLocked(action, linkDownReason());
}

// Turns lastAnswerTime into the two changes of moduleResponding. Only a change is announced, so a
// module that stays silent is reported once and not on each pass.
template <typename Bus>
void cQuarnDudiDevice<Bus>::superviseModules(uint64_t now) {
  std::vector<cDevicePropertyCollection>& list = mConnectionData.moduleList;
  for (unsigned i = 0; i < list.size(); ++i) {
    cDevicePropertyCollection& module = list[i];
    const bool silent = now >= module.lastAnswerTime + silenceLimitMs;
    if (silent && module.moduleResponding) {
      module.moduleResponding = false;
      ++this->mValueUpdateIndex;
      module.curvesAreInterrupted();
      resetSchedule(module);
      // A repeat still planned would be sent ahead of the schedule just reset, so it is dropped.
      owedRequestOf(module).askAgain = false;
      sayModuleStatus(i, false);
    } else if (!silent && !module.moduleResponding) {
      // Said at once from the status word it gave last: on a lossy bus its
      // next status reading may be minutes away, and its rows show it
      // answering from now on.
      module.moduleResponding = true;
      module.pendingRequests = 0;
      module.awaitedObject = cDevicePropertyCollection::noAwaitedObject;
      ++this->mValueUpdateIndex;
      sayModuleStatus(i, false);
    }
    // Comes after the flag has been updated, because the length of the wait depends on
    // moduleResponding.
    settleOverdueAnswers(module, now);
  }
  // Runs once for the whole list, when the state of each module is up to date.
  settleAwaitedWritesLocked(now);
}

// Ends a wait for answers so that the module can be polled again. A request with no answer yet is
// timed from its sending; one partly answered is timed from the latest answer, so a long series of
// channel answers is not cut off while it keeps coming.
template <typename Bus>
void cQuarnDudiDevice<Bus>::settleOverdueAnswers(cDevicePropertyCollection& module, uint64_t now) {
  if (module.pendingRequests <= 0) return;
  cOwedRequest& owed = owedRequestOf(module);
  const bool begun = owed.answered;
  const uint64_t wait = begun                    ? answerGapMs
                        : module.moduleResponding ? answerWaitMs
                                                  : silentModuleAskIntervalMs;
  const uint64_t since = begun ? module.lastAnswerTime : owed.sentAt;
  if (now < since + wait) return;
  // Must be remembered before awaitedObject is cleared two lines below. 0x1209 is the description,
  // whose text comes in parts.
  const bool textCut = module.awaitedObject == 0x1209;
  module.pendingRequests = 0;
  module.awaitedObject = cDevicePropertyCollection::noAwaitedObject;
  // A description that broke off is not repeated or counted as unanswered; refuseDescription
  // decides about the parts received.
  if (textCut && begun) {
    refuseDescription(module);
    return;
  }
  if (!begun) ++owed.unanswered;
  // One repeat at most, and only if nothing at all came. First silence: repeated is false, so
  // askAgain becomes true and the frame goes out again. Second silence: repeated is true, and the
  // schedule moves on to another step.
  owed.askAgain = !begun && !owed.repeated;
}

// Finds the slot by the position in memory, so it works only for a reference into moduleList
// itself; a copy of a module gives nullopt.
template <typename Bus>
std::optional<size_t> cQuarnDudiDevice<Bus>::moduleIndexOf(const cDevicePropertyCollection& module) const {
  const std::vector<cDevicePropertyCollection>& list = mConnectionData.moduleList;
  if (list.empty() || &module < list.data() || &module >= list.data() + list.size()) return std::nullopt;
  return static_cast<size_t>(&module - list.data());
}

// A module outside the list gets a shared scratch entry, emptied on each call, so that callers
// need no null check and nothing carries over from one use to the next.
template <typename Bus>
typename cQuarnDudiDevice<Bus>::cOwedRequest& cQuarnDudiDevice<Bus>::owedRequestOf(
    const cDevicePropertyCollection& module) {
  const std::optional<size_t> index = moduleIndexOf(module);
  if (!index) {
    mNoModuleRequest = cOwedRequest();
    return mNoModuleRequest;
  }
  const size_t modules = mConnectionData.moduleList.size();
  // Grows to the full module count at once. A returned reference therefore stays valid while other
  // modules are looked up, until the module list grows or the requests are cleared.
  if (mOwedRequests.size() < modules) mOwedRequests.resize(modules);
  return mOwedRequests[*index];
}

template <typename Bus>
cQuarnDudiMeasurementRounds& cQuarnDudiDevice<Bus>::measurementRoundsOf(const cDevicePropertyCollection& module) {
  const std::optional<size_t> index = moduleIndexOf(module);
  if (!index) {
    mNoModuleRounds = cQuarnDudiMeasurementRounds();
    return mNoModuleRounds;
  }
  // Grows only as far as the index asked for, so a lookup for a higher slot may move the entries:
  // do not keep a reference for one module while asking for another.
  if (mMeasurementRounds.size() <= *index) mMeasurementRounds.resize(*index + 1);
  return mMeasurementRounds[*index];
}

// Picks the next step and also moves the module's markers on, although the method is const, so
// call it once for each step really sent. Two schedules interleave: nextQueryStep walks the long
// round of settings and states, nextFastQueryStep the measured voltages and currents.
template <typename Bus>
unsigned cQuarnDudiDevice<Bus>::chooseStep(cDevicePropertyCollection& module, uint64_t now,
                                           bool lastUnanswered, bool inDoubt) const {
  const unsigned s = module.nextQueryStep;
  const unsigned m = module.nextFastQueryStep;
  // A marker standing on either measuring step makes that step due now, so the pair is finished
  // before the round goes on. Past currentStep the marker matches neither, and the round
  // continues.
  const bool pairUnderWay = m == voltageStep || m == currentStep;
  bool measure = pairUnderWay;
  // In the first second of a round, which begins when sendStep sends roundStep, the measurements
  // may cut in as often as fastQueryInterval allows.
  if (now < module.cycleStartTime + 1000 && now > module.lastFastQueryTime + module.fastQueryInterval)
    measure = true;
  // On a bus that loses many frames a round takes long: the measured
  // voltages, which the user watches and of whose sixteen answers one comes
  // through even then, are read at least this often and after a request
  // that got no answer, so that the readings stay fresh and the module is
  // heard from.
  if (!module.channels.empty() && (lastUnanswered || now > module.lastFastQueryTime + measureAtLeastEveryMs))
    measure = true;
  // No reading is taken under the name of a module that may be gone.
  if (inDoubt) measure = false;
  // Apart from the reasons above, a round that has reached its end step takes a measurement if the
  // last one is more than a second old.
  if ((now > module.lastFastQueryTime + 1000 && s == endOfRoundStep) || measure) {
    unsigned step = pairUnderWay ? m : voltageStep;
    while (step <= currentStep && !module.checkPropertyIsAvailable(step)) ++step;
    // If neither step is marked as available, the voltages are asked all the same.
    if (step > currentStep) step = voltageStep;
    module.nextFastQueryStep = step + 1;
    return step;
  }
  // The module in doubt is asked its serial number until it answers.
  if (inDoubt && s > dudi::poll_serial_number) {
    // The marker is left one past the serial number, so the test above holds again on the next
    // call and the same question is repeated. When the doubt is over, the round goes on from
    // there.
    module.nextQueryStep = dudi::poll_serial_number + 1;
    return dudi::poll_serial_number;
  }
  // Until the first pass is done the start-up steps from firstRoundStep are run through; later
  // rounds begin at roundStep and skip them.
  const unsigned restart = module.firstPassDone ? roundStep : firstRoundStep;
  unsigned step = s > curveStep ? restart : s;
  while (step <= curveStep && !module.checkPropertyIsAvailable(step)) ++step;
  // With no available step left before the end, the round starts over; the restart step itself is
  // returned without an availability check.
  if (step > curveStep) step = restart;
  module.nextQueryStep = step + 1;
  return step;
}

// Sends at most one thing, by priority: the repeat of an unanswered request, then a write that has
// to be sent again, then the next step of the schedule.
template <typename Bus>
void cQuarnDudiDevice<Bus>::pollModule(cDevicePropertyCollection& module, unsigned index,
                                       int address) {
  // Read anew because the frames written earlier in the pass take time, and the intervals in
  // chooseStep are measured against it.
  const uint64_t now = dudi::nowMs();
  cOwedRequest& owed = owedRequestOf(module);
  if (owed.askAgain) return askAgain(module, owed);
  if (resendAwaitedWrite(module, index, now)) return;
  // From the end's start only the writes and their read-backs go out.
  if (this->mSendOnlyQueuedWrites) return;
  // unanswered above zero makes chooseStep prefer the measured voltages, a question with many
  // answers, to hear from the module again.
  sendStep(module, index, address, chooseStep(module, now, owed.unanswered > 0, checkInDoubtLocked(index)), now);
}

// Sends the stored frame unchanged and books it like a new request. Setting repeated here is what
// keeps settleOverdueAnswers from asking a third time.
template <typename Bus>
void cQuarnDudiDevice<Bus>::askAgain(cDevicePropertyCollection& module, cOwedRequest& owed) {
  owed.askAgain = false;
  owed.repeated = true;
  owed.answered = false;
  owed.sentAt = dudi::nowMs();
  // The whole text will come again, so parts kept from before would appear twice in it.
  if (owed.awaited == 0x1209) module.textParts.clear();
  logAndWriteCanRaw(owed.frame);
  module.pendingRequests += owed.answers;
  module.awaitedObject = owed.awaited;
}

// Turns a step number into one request. Steps in a run take their object from a table or by adding
// the offset to a base number; the others have a case of their own. A step that sends nothing
// leaves pendingRequests alone, so the next pass simply goes on.
template <typename Bus>
void cQuarnDudiDevice<Bus>::sendStep(cDevicePropertyCollection& module, unsigned index,
                                     int address, unsigned step, uint64_t now) {
  using namespace dudi;
  // The objects of the runs of plain reads, one per step of the run.
  static constexpr unsigned short kModuleReads[] = {
      0x1003, 0x1204, 0x1205, 0x1100, 0x1101, 0x1102, 0x1103, 0x1107, 0x1202};
  static constexpr unsigned short kChannelReads[] = {
      0x6141, 0x6140, 0x6003, 0x6005, 0x6006, 0x6007, 0x6109,
      0x6100, 0x6101, 0x6104, 0x6105, 0x6120, 0x6122, 0x6200};
  static constexpr unsigned short kStatusReads[] = {0x1001, 0x1000, 0x1002, 0x1004, 0x1005, 0x1006,
                                                    0x1007, 0x1090, 0x1104, 0x1105, 0x1106, 0x2001};
  // These checks tie the table lengths to the step ranges, since the tables are indexed by the
  // offset in the range. They do not check the order: an object inserted in the middle shifts the
  // ones behind it to other steps.
  static_assert(std::size(kModuleReads) == poll_module_reads_last - poll_module_reads_first + 1);
  static_assert(std::size(kChannelReads) == poll_channel_reads_last - poll_channel_reads_first + 1);
  static_assert(std::size(kStatusReads) == poll_status_reads_last - poll_status_reads_first + 1);
  // Opens the one-second window in which chooseStep lets the fast measurements cut in.
  if (step == roundStep) module.cycleStartTime = now;
  // The third step of this run, offset 2, asks for 0x6152.
  if (step >= poll_voltage_modes_first && step <= poll_voltage_modes_last)
    return sendDudiMultiChannelReadCommand(
        module, address, static_cast<unsigned short>(0x6150 + step - poll_voltage_modes_first));
  if (step >= poll_current_modes_first && step <= poll_current_modes_last)
    return sendDudiMultiChannelReadCommand(
        module, address, static_cast<unsigned short>(0x6160 + step - poll_current_modes_first));
  if (step >= poll_module_reads_first && step <= poll_module_reads_last)
    return sendDudiReadCommand(module, address, kModuleReads[step - poll_module_reads_first]);
  if (step >= poll_channel_reads_first && step <= poll_channel_reads_last)
    return sendDudiMultiChannelReadCommand(module, address, kChannelReads[step - poll_channel_reads_first]);
  if (step >= poll_status_reads_first && step <= poll_status_reads_last)
    return sendDudiReadCommand(module, address, kStatusReads[step - poll_status_reads_first]);
  switch (step) {
    case poll_firmware_name: return sendDudiReadCommand(module, address, 0x1203);
    case poll_firmware_release: return sendDudiReadCommand(module, address, 0x1201);
    case poll_description:
      sendDudiReadCommand(module, address, 0x1209);
      // Cleared after sending without losing an answer: frames are taken in by receiveFrames on a
      // later pass, and the mutex is held until then.
      module.textParts.clear();
      return;
    case poll_serial_number: return sendDudiReadCommand(module, address, 0x1200);
    case poll_channel_count: return sendDcpReadCommand(module, address, 0xE0);
    case poll_nominal_voltages: return sendDudiMultiChannelReadCommand(module, address, 0x6106);
    case poll_nominal_currents: return sendDudiMultiChannelReadCommand(module, address, 0x6107);
    case poll_supply_measurements: return sendSupplyMeasurementsRead(module, address);
    case poll_channel_switches: return sendDudiMultiChannelReadCommand(module, address, 0x6001);
    case poll_channel_status: return sendDudiMultiChannelReadCommand(module, address, 0x6000);
    case poll_channel_events: return sendDudiMultiChannelReadCommand(module, address, 0x6002);
    case poll_external_temperatures: return sendDudiMultiChannelReadCommand(module, address, 0x6121);
    // Sends nothing. It marks the end of the first pass: the curves are made once, when the steps
    // before it have been asked, and from then on chooseStep restarts at roundStep.
    case poll_curves:
      if (!module.firstPassDone) {
        createCurvesLocked(index, module);
        module.firstPassDone = true;
      }
      return;
    case poll_measured_voltages:
      // Set with the voltages only, so the intervals run from the start of one pair to the start
      // of the next.
      module.lastFastQueryTime = now;
      return sendDudiMultiChannelReadCommand(module, address, 0x6102);
    case poll_measured_currents: return sendDudiMultiChannelReadCommand(module, address, 0x6103);
    default: return;
  }
}

template <typename Bus>
void cQuarnDudiDevice<Bus>::sendSupplyMeasurementsRead(cDevicePropertyCollection& module, int address) {
  cQuarnDudiCanFrame frame;
  frame.createDudiReadCommand(address, 0x2002);
  // The module answers in ten frames.
  sendReadRequest(module, frame, 0x2002, 10);
}

// Puts one frame per channel into a single awaited write, so the outcome is reported once for the
// module and not once for each channel.
template <typename Bus>
std::string cQuarnDudiDevice<Bus>::writeAllChannelsSwitch(const cActionTarget& target, unsigned short value,
                                                          const char* message) {
  // Without this a module with no channels would report success for a write without frames.
  if (target.module.channels.empty()) return dudi::notWrittenWhy::noChannels;
  cAwaitedWrite write = allChannelsReadBack(target, 0x4001);
  cQuarnDudiCanFrame frame;
  for (size_t c = 0; c < target.module.channels.size(); ++c) {
    frame.createDudiChannelWriteCommand(target.address, 0x4001, static_cast<unsigned char>(c), value);
    write.frames.push_back(frame);
  }
  write.done = message;
  sendWrite(target.module, std::move(write));
  return {};
}

// Finds the module and its address, then hands the action to the handlers. Each way out before the
// handlers, and each reason they give, ends in sayNotWrittenLocked.
template <typename Bus>
void cQuarnDudiDevice<Bus>::executeAction(const cDeviceProperty& action, std::ostringstream& text) {
  // Has to be a named object: it lasts until the method returns, so what is counted on the way
  // falls under this action's tag. An unnamed one would end on its own line.
  const cWriteOutcomes::cCarrying carrying(this->mWriteOutcomes, action.writeTag);
  cDevicePropertyCollection* module = mConnectionData.findModule(action);
  int address = 0;
  if (module == nullptr) {
    // A reconnection or a log-out is carried out only while the bus is down.
    if (isCrateCommand(action)) sayNotWrittenLocked(action, dudi::notWrittenWhy::noCommand);
    else if (action.slotIndex <= noChannelLimit)
      sayNotWrittenLocked(action, dudi::notWrittenWhy::noModule(action.slotIndex, this->getConnectionAsString()));
    return;
  }
  // The address is needed for every frame, so nothing can be built without it.
  if (!module->getPropertyValueAsInteger(deviceProperty::type_can_device_id, address))
    return sayNotWrittenLocked(action, dudi::notWrittenWhy::noAddress);
  const unsigned channel = action.channelIndex;
  // The frames carry only the channel's low byte: an index that names no
  // channel of the module must not reach another one.
  const cActionTarget target{*module, address, action.slotIndex, channel,
                             channel <= noChannelLimit && channel < module->channels.size()};
  property_type type = action.getBaseType();
  // For this base type the action's own type is kept, because fine adjust and kill are separate
  // cases in executeSwitchingAction and would look alike under the base type.
  if (type == deviceProperty::type_module_control) type = action.type;
  // One stream serves all actions of the pass; without emptying it a message would begin with the
  // text of the write before.
  text.str(std::string());
  text.clear();
  // Set only for the time the handlers run and emptied afterwards, so that a description cannot
  // end up on another write.
  mActionDescription = mConnectionData.describeWriteLocked(action, cConnectionData::moduleNaming::byName);
  std::string why;
  // The two results mean different things: false says that no handler knows the type, while true
  // with a filled why says that a handler knew it and refused.
  if (!executeActionOn(action, type, target, text, why)) why = dudi::notWrittenWhy::noCommand;
  mActionDescription.clear();
  if (!why.empty()) sayNotWrittenLocked(action, why);
}

template <typename Bus>
bool cQuarnDudiDevice<Bus>::isCrateCommand(const cDeviceProperty& action) {
  // A reconnection or a log-out is the crate's own work, done while the
  // bus is down; every other write to the whole crate would need a command
  // of the crate's, which no DUDI module has (the crate-wide writes are
  // queued per module and channel).
  return action.slotIndex > noChannelLimit && action.type != dudi::kReconnect && action.type != dudi::kLogOut;
}

// Tries the handlers in order and stops at the first that knows the type. True means recognised,
// not sent; whether it was sent is told by why.
template <typename Bus>
bool cQuarnDudiDevice<Bus>::executeActionOn(const cDeviceProperty& action, property_type type,
                                            const cActionTarget& target, std::ostringstream& text,
                                            std::string& why) {
  if (executeSwitchingAction(action, type, target, why)) return true;
  const unsigned typeNumber = static_cast<unsigned>(type);
  constexpr unsigned firstMode = deviceProperty::type_channel_mode_first;
  if (typeNumber >= firstMode && typeNumber <= deviceProperty::type_channel_mode_last) {
    // The mode is the distance from the first mode type: firstMode + 5 sets mode 5.
    why = channelModeSet(target, static_cast<int>(typeNumber - firstMode));
    return true;
  }
  return writeModuleValue(action, type, target, text) || writeChannelValue(action, type, target, text, why);
}

// setChannelPolarity gives one false for two causes; channelValid tells them apart, so an unknown
// channel is not reported as a wrong polarity.
template <typename Bus>
std::string cQuarnDudiDevice<Bus>::channelPolaritySet(const cActionTarget& target, int polarity) {
  if (setChannelPolarity(target.module, target.address, target.slot, target.channel, polarity)) return {};
  return target.channelValid ? dudi::notWrittenWhy::noPolarity(polarity)
                             : dudi::notWrittenWhy::noChannel(target.channel, noChannelLimit);
}

template <typename Bus>
std::string cQuarnDudiDevice<Bus>::channelModeSet(const cActionTarget& target, int mode) {
  if (setChannelMode(target.module, target.address, target.slot, target.channel, mode)) return {};
  return target.channelValid ? dudi::notWrittenWhy::noMode(mode)
                             : dudi::notWrittenWhy::noChannel(target.channel, noChannelLimit);
}

// Maps each switching type to an object, a value and a message. The result is false only for types
// without a case, which leaves them to the value tables.
template <typename Bus>
bool cQuarnDudiDevice<Bus>::executeSwitchingAction(const cDeviceProperty& action, property_type type,
                                                   const cActionTarget& target, std::string& why) {
  const int integer = static_cast<int>(action.integerValue);
  const bool on = action.getBoolValue();
  switch (static_cast<unsigned>(type)) {
    case deviceProperty::type_switch_channel_on:
      why = switchChannel(target, 0x4001, 8, "Switched on.");
      break;
    case deviceProperty::type_switch_channel_off:
      why = switchChannel(target, 0x4001, 0, "Switched off.");
      break;
    case deviceProperty::type_channel_emergency_off:
      why = switchChannel(target, 0x4001, 32, "Emergency off.");
      break;
    // Writes the same 0 to the same object as switching off; only the message differs. Clearing an
    // emergency therefore leaves the channel off.
    case deviceProperty::type_channel_clear_emergency:
      why = switchChannel(target, 0x4001, 0, "Emergency cleared.");
      break;
    case deviceProperty::type_channel_clear_events:
      why = switchChannel(target, 0x4002, 0xFFFF, "Clearing channel events.");
      break;
    case deviceProperty::type_set_channel_polarity:
    case deviceProperty::type_output_polarity: why = channelPolaritySet(target, integer); break;
    case deviceProperty::type_channel_polarity_positive: why = channelPolaritySet(target, 1); break;
    case deviceProperty::type_channel_polarity_negative: why = channelPolaritySet(target, 0); break;
    case deviceProperty::type_set_channel_mode:
    case deviceProperty::type_output_mode_index: why = channelModeSet(target, integer); break;
    case deviceProperty::type_module_clear_events: why = clearModuleEvents(target); break;
    // The text for the other direction is empty because the value is fixed here; the entries that
    // take the state from the action pass both texts.
    case deviceProperty::type_enable_module_fine_adjust:
      why = switchModuleControlFlag(target, 12, true, "Enabling fine adjust.", "");
      break;
    case deviceProperty::type_disable_module_fine_adjust:
      why = switchModuleControlFlag(target, 12, false, "", "Disabling fine adjust.");
      break;
    case deviceProperty::type_enable_module_kill:
      why = switchModuleControlFlag(target, 14, true, "Enabling kill.", "");
      break;
    case deviceProperty::type_disable_module_kill:
      why = switchModuleControlFlag(target, 14, false, "", "Disabling kill.");
      break;
    case deviceProperty::type_module_control_fine_adjustment:
      why = switchModuleControlFlag(target, 12, on, "Enabling fine adjust.", "Disabling fine adjust.");
      break;
    case deviceProperty::type_module_control_kill_enable:
      why = switchModuleControlFlag(target, 14, on, "Enabling kill.", "Disabling kill.");
      break;
    case deviceProperty::type_switch_all_channels_on:
      why = writeAllChannelsSwitch(target, 8, "All channels switched on.");
      break;
    case deviceProperty::type_switch_all_channels_off:
      why = writeAllChannelsSwitch(target, 0, "All channels switched off.");
      break;
    case deviceProperty::type_emergency_off_of_all_channels:
      why = writeAllChannelsSwitch(target, 32, "Emergency off for all channels.");
      break;
    case deviceProperty::type_clear_emergency_of_all_channels:
      why = writeAllChannelsSwitch(target, 0, "Emergency cleared for all channels.");
      break;
    default: return false;
  }
  return true;
}

// Without a full stop, as sayNotWrittenLocked adds its own.
template <typename Bus>
std::string cQuarnDudiDevice<Bus>::linkDownReason() const {
  return "the link to " + this->getConnectionAsString() + " is down";
}

// The single place where a refused write is reported: it builds the sentence, picks the log it
// belongs to, counts the write as failed under its tag and has the rows shown anew.
template <typename Bus>
void cQuarnDudiDevice<Bus>::sayNotWrittenLocked(const cDeviceProperty& action, const std::string& why) {
  const std::string text = dudi::notWrittenSubject(action) + " was not written: " + why + ".";
  // A slot beyond the module list has no row of its own, so its message goes to the crate, as do
  // writes addressed to the whole crate.
  if (action.slotIndex > noChannelLimit || action.slotIndex >= mConnectionData.moduleList.size()) {
    this->logCrateMessage(3, text);
  } else if (action.channelIndex <= noChannelLimit) {
    mConnectionData.noteNotWrittenLocked(action.slotIndex, action.channelIndex, text);
    this->logChannelMessage(action.slotIndex, action.channelIndex, 3, text);
  } else {
    this->logSlotMessage(action.slotIndex, 3, text);
  }
  this->mWriteOutcomes.countFor(action.writeTag, false);
  ++this->mValueUpdateIndex;
}

// Clears out what was meant for the module that was in this slot, so that its settings do not
// reach the one now there. Queued writes are reported as not written, those already sent as not
// confirmed.
template <typename Bus>
void cQuarnDudiDevice<Bus>::dropWritesOfReplacedModuleLocked(unsigned index, const std::string& replaced) {
  std::list<cDeviceProperty> queued;
  std::list<cDeviceProperty>& queue = mConnectionData.actionQueue;
  for (auto it = queue.begin(); it != queue.end();) {
    if (it->slotIndex == index) queued.splice(queued.end(), queue, it++);
    else ++it;
  }
  for (const cDeviceProperty& action : queued) sayNotWrittenLocked(action, replaced);
  std::vector<cAwaitedWrite> awaited;
  // Copied out while being erased and reported afterwards, so mAwaitedWrites is complete again
  // before the messages are made.
  std::erase_if(mAwaitedWrites, [&](const cAwaitedWrite& write) {
    if (write.slot != index) return false;
    awaited.push_back(write);
    return true;
  });
  // The full stop is added here because sayNotConfirmed gets a whole sentence end, while
  // sayNotWrittenLocked above supplies its own.
  for (const cAwaitedWrite& write : awaited) sayNotConfirmed(write, replaced + ".");
  std::erase_if(mLostWrites, [&](const cAwaitedWrite& write) { return write.slot == index; });
  ++this->mValueUpdateIndex;
}

// --- a question answered across a swap ---

template <typename Bus>
void cQuarnDudiDevice<Bus>::noteReplacementLocked(unsigned index, const std::string& replaced) {
  // Creates the entry on the first replacement in this slot, so slots without one have no entry.
  cSlotReplacements& slot = mReplacements[index];
  ++slot.count;
  slot.last = replaced;
  mLastReplacement = replaced;
}

// Sums the replacements in the slots that the writes name. With count 2 for slot 0 and 1 for slot
// 3, a write to slot 3 gives 1. A caller that asks before and after a question sees from a higher
// number that a module was changed in between.
template <typename Bus>
unsigned long cQuarnDudiDevice<Bus>::deviceVirtualModuleReplacements(
    const std::vector<cDeviceProperty>& writes) const {
  cOxScopedLock lock(this->mMutex);
  // A slot index above the limit addresses the whole crate, so a replacement in any slot matters
  // to it; in the example above it gives 3.
  const bool everySlot = std::any_of(writes.begin(), writes.end(),
                                     [](const cDeviceProperty& write) { return write.slotIndex > noChannelLimit; });
  unsigned long count = 0;
  for (const auto& entry : mReplacements) {
    // A named copy: clang 14, which builds the fuzzing harnesses, captures
    // no structured binding in a lambda.
    const auto slot = entry.first;
    const bool named = std::any_of(writes.begin(), writes.end(),
                                   [&](const cDeviceProperty& write) { return write.slotIndex == slot; });
    if (everySlot || named) count += entry.second.count;
  }
  return count;
}

template <typename Bus>
void cQuarnDudiDevice<Bus>::deviceVirtualRefuseWritesForReplacedModule(const std::vector<cDeviceProperty>& writes) {
  cOxScopedLock lock(this->mMutex);
  for (const cDeviceProperty& write : writes) {
    if (write.type == deviceProperty::type_undefined) continue;
    // Looked up with find, since the index operator would create an entry for a slot where nothing
    // was replaced.
    const auto slot = mReplacements.find(write.slotIndex);
    // A write to the whole crate, or to a slot without an entry, gets the most recent replacement
    // as its reason.
    const std::string& replaced = slot != mReplacements.end() ? slot->second.last : mLastReplacement;
    sayNotWrittenLocked(write, replaced);
  }
}

template <typename Bus>
void cQuarnDudiDevice<Bus>::deviceVirtualRefuseWrites(const std::vector<cDeviceProperty>& writes,
                                                      const std::string& why) {
  cOxScopedLock lock(this->mMutex);
  for (const cDeviceProperty& write : writes)
    if (write.type != deviceProperty::type_undefined) sayNotWrittenLocked(write, why);
}

// Used for both the switch object 0x4001 and the event object 0x4002; only the first gets a value
// to compare with the read-back.
template <typename Bus>
std::string cQuarnDudiDevice<Bus>::switchChannel(const cActionTarget& target, unsigned short object,
                                                 unsigned short value, const char* message) {
  if (!target.channelValid) return dudi::notWrittenWhy::noChannel(target.channel, noChannelLimit);
  const unsigned char wireChannel = static_cast<unsigned char>(target.channel);
  cAwaitedWrite write = channelReadBack(target, object);
  write.frames.resize(1);
  write.frames[0].createDudiChannelWriteCommand(target.address, object, wireChannel, value);
  // Set bits of the event word clear the events: no read shows the write.
  if (object == 0x4001) {
    write.type = deviceProperty::type_switch;
    write.check = writeCheck::channelInteger;
    write.value = value;
  }
  write.done = message;
  write.subject = message;
  // The subject is the message without its full stop, "Switched on" from "Switched on.", so that a
  // sentence can go on behind it.
  if (!write.subject.empty() && write.subject.back() == '.') write.subject.pop_back();
  sendWrite(target.module, std::move(write));
  return {};
}

// Changes one flag of a word that holds several. Without a control word read before, no frame can
// be made and nothing is sent.
template <typename Bus>
std::string cQuarnDudiDevice<Bus>::switchModuleControlFlag(const cActionTarget& target, unsigned bit,
                                                           bool value, const char* on, const char* off) {
  unsigned short word = 0;
  const std::optional<cQuarnDudiCanFrame> frame =
      controlFlagFrame(target.module, target.address, bit, value, word);
  if (!frame) return dudi::notWrittenWhy::controlWordUnread;
  cAwaitedWrite write = moduleReadBack(target, 0x1001);
  write.frames.push_back(*frame);
  write.type = deviceProperty::type_module_control;
  write.check = writeCheck::moduleBits;
  // Bit 12 gives the mask 0x1000. The remainder keeps the shift within the width of the type.
  write.mask = 1u << (bit % 32);
  // Compared under the mask, so the other flags of the word do not matter: switching on expects
  // 0x1000 for bit 12, switching off expects 0.
  write.value = value ? write.mask : 0;
  write.done = value ? on : off;
  write.subject = write.done;
  if (!write.subject.empty() && write.subject.back() == '.') write.subject.pop_back();
  sendWrite(target.module, std::move(write));
  return {};
}

// Clears the events of each channel first and the module's own last, all in one awaited write.
template <typename Bus>
std::string cQuarnDudiDevice<Bus>::clearModuleEvents(const cActionTarget& target) {
  unsigned short word = 0;
  const std::optional<cQuarnDudiCanFrame> control =
      controlFlagFrame(target.module, target.address, 6, true, word);
  cQuarnDudiCanFrame frame;
  std::vector<cQuarnDudiCanFrame> frames;
  for (size_t c = 0; c < target.module.channels.size(); ++c) {
    const unsigned short all = 0xFFFF;
    frame.createDudiChannelWriteCommand(target.address, 0x4002, static_cast<unsigned char>(c), all);
    frames.push_back(frame);
  }
  // The channels' frames go out directly, with no read-back awaited. The reason returned makes the
  // action count as not written, although part of it was sent.
  if (!control) {
    for (const cQuarnDudiCanFrame& clear : frames) logAndWriteCanRaw(clear);
    return dudi::notWrittenWhy::onlyChannelEventsCleared;
  }
  // The module clears the bit itself once the events are cleared: any
  // answer of its control word follows the write.
  cAwaitedWrite write = moduleReadBack(target, 0x1001);
  write.frames = std::move(frames);
  // Put last on purpose, so the module gets its own clear bit after the channels' events were told
  // to clear.
  write.frames.push_back(*control);
  write.done = "Clearing module events.";
  write.subject = "Clearing module events";
  sendWrite(target.module, std::move(write));
  return {};
}

// Returns false for a type without an entry, and the caller then tries the channel table. No
// channel is looked at here.
template <typename Bus>
bool cQuarnDudiDevice<Bus>::writeModuleValue(const cDeviceProperty& action, property_type type,
                                             const cActionTarget& target, std::ostringstream& text) {
  const std::string name = cDeviceProperty::getTypeAsString(type);
  const int64_t integer = action.integerValue;
  cQuarnDudiCanFrame frame;
  for (const dudi::cModuleWrite& entry : dudi::kModuleWrites) {
    if (entry.type != type) continue;
    if (entry.real) {
      frame.createDudiWriteCommand(target.address, entry.object, action.realValue);
      text << name << " set to " << action.realValue << entry.unit;
    } else {
      // Only the low 16 bits go out: 65537 is sent as 1, and -1 as 65535.
      const unsigned short value = static_cast<unsigned short>(integer);
      frame.createDudiWriteCommand(target.address, entry.object, value);
      text << name << " set to ";
      if (type == deviceProperty::type_adc_sample_rate ||
          type == deviceProperty::type_adc_filter_size)
        text << integer;
      else
        text << value;
      text << entry.unit;
    }
    cAwaitedWrite write = moduleReadBack(target, entry.object);
    write.frames.push_back(frame);
    write.type = type;
    write.check = entry.real ? writeCheck::moduleReal : writeCheck::moduleInteger;
    // The comparison uses the value as it was cut for the frame; the uncut integer could not match
    // what is read back.
    write.value = entry.real ? action.realValue : static_cast<unsigned short>(integer);
    write.done = text.str();
    sendWrite(target.module, std::move(write));
    return true;
  }
  return false;
}

// The counterpart for one channel. It returns true for a refused channel too, with the reason in
// why, so the caller does not report the type as unknown.
template <typename Bus>
bool cQuarnDudiDevice<Bus>::writeChannelValue(const cDeviceProperty& action, property_type type,
                                              const cActionTarget& target, std::ostringstream& text,
                                              std::string& why) {
  const std::string name = cDeviceProperty::getTypeAsString(type);
  const int64_t integer = action.integerValue;
  const unsigned char wireChannel = static_cast<unsigned char>(target.channel);
  cQuarnDudiCanFrame frame;
  dudi::cShownUnit shown;
  for (const dudi::cChannelWrite& entry : dudi::kChannelWrites) {
    if (entry.type != type) continue;
    // Checked only once the type has matched, so an unknown type is reported as such and not as a
    // wrong channel.
    if (!target.channelValid) {
      why = dudi::notWrittenWhy::noChannel(target.channel, noChannelLimit);
      return true;
    }
    switch (entry.size) {
      case dudi::width::ui8: {
        // Only the low 8 bits go out: 300 is sent as 44, and the message and the read-back use 44
        // too.
        const unsigned char value = static_cast<unsigned char>(integer);
        frame.createDudiChannelWriteCommand(target.address, entry.object, wireChannel, value);
        // Converted because a stream would print an unsigned char as a character and not as a
        // number.
        text << name << " set to " << static_cast<unsigned>(value) << ".";
        break;
      }
      case dudi::width::ui16: {
        const unsigned short value = static_cast<unsigned short>(integer);
        frame.createDudiChannelWriteCommand(target.address, entry.object, wireChannel, value);
        text << name << " set to " << value << ".";
        break;
      }
      case dudi::width::real: {
        frame.createDudiChannelWriteCommand(target.address, entry.object, wireChannel, action.realValue);
        shown = dudi::shownUnitOf(type);
        text << name << " set to " << action.realValue * shown.scale << shown.unit << ".";
        break;
      }
    }
    cAwaitedWrite write = channelReadBack(target, entry.object);
    // Kept with the write so that a later message about it can use the same scale and unit as this
    // one.
    write.shownScale = shown.scale;
    write.unit = shown.unit;
    write.frames.push_back(frame);
    write.type = type;
    write.check = entry.size == dudi::width::real ? writeCheck::channelReal : writeCheck::channelInteger;
    // Must follow the same width as the frame above, or a correct write would be compared with a
    // number that was not sent.
    write.value = entry.size == dudi::width::real  ? action.realValue
                  : entry.size == dudi::width::ui8 ? static_cast<unsigned char>(integer)
                                                   : static_cast<unsigned short>(integer);
    write.done = text.str();
    sendWrite(target.module, std::move(write));
    return true;
  }
  // Neither table knows the type; executeAction turns this into "the module has no command for
  // it".
  return false;
}

}  // namespace ox3

#endif  // OX_DEVICES_CQUARNDUDIDEVICECYCLE_H
