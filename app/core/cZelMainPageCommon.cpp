/*
 * Adds to a main frame class T the work behind the pages: startup, the periodic update tick,
 * background saving, request routing and the handling of thread results. Requests from pages enter
 * at zelVirtualCallBack, and those in the forwarded ranges are renumbered and go on to
 * executeActionCommon, which stores messages before T gets the action. Results of worker threads
 * enter at executeCallBackActionFromThread, which may feed them into the same route or start a
 * tick at once. Startup has to come first: until it sets mFlagStarted, ticks skip the device work
 * and thread results are dropped. Saves share one thread object, a tick counter and the changed
 * marks in mMainData.
 */
#include "app/core/cZelMainPageCommon.h"

#include <memory>

#include "app/connections/cZelRestoreDevicesDialog.h"
#include "app/core/cTuvoMainFrame.h"
#include "devices/model/cDevice.h"
#include "gui/backend/gtkApplicationRoot.h"
#include "gui/backend/gtkGenericDialog.h"
#include "gui/panels/wxCustomStatusBarImpl.h"

namespace {

// Predefined bitmap ids of icon table entries 1 to 28 (entry 0 stays empty).
constexpr unsigned kIconBitmaps[] = {98, 147, 145, 148, 149, 96, 134, 97, 97, 96, 96, 96, 161, 131,
                                     96, 96,  96,  154, 96, 1,  97,  97, 184, 96, 96, 96, 96, 96};
// The icon loop reads index entry - 1, so entry 1 takes index 0 and entry 28 takes index 27. A
// lost or extra id stops the build here instead of shifting or overrunning the table.
static_assert(std::size(kIconBitmaps) == 28);

bool inRange(unsigned value, unsigned first, unsigned last) { return value >= first && value <= last; }

// Request numbers that the router converts to forward numbers and passes on.
bool isForwardedRequest(unsigned n) {
  // Both ends of a range count: 13 and 18 are forwarded, 19 is not. A number missing here goes to
  // T::processCallBack under its request number.
  return n == 8 || inRange(n, 13, 18) || inRange(n, 20, 23) || inRange(n, 39, 43) ||
         inRange(n, 50, 69) || inRange(n, 179, 200) || inRange(n, 215, 233) ||
         inRange(n, 247, 252) || inRange(n, 263, 270) || n == 273 || n == 375 || n == 377;
}

// Keeps the low 32 bits, so -1 becomes 0xFFFFFFFF.
uint32_t low32(long long value) { return static_cast<uint32_t>(value); }

}  // namespace

template <class T>
cZelMainPageCommon<T>::cZelMainPageCommon(gtkOxWidget* parent, cZelGuiMainData& data)
    : T(parent, data) {
  createMainPageCommon();
}

template <class T>
cZelMainPageCommon<T>::~cZelMainPageCommon() {
  // Detached first, so that no log line calls into an object being destroyed.
  this->getRoot().setLoggerCallBack(nullptr);
  // The save thread works through its owner pointer to this object, so it has to end before the
  // members go. A thread still in state thread_new was not started and has nothing to join.
  if (mSaveThread.getThreadState() != ox3::oxThread::thread_new) mSaveThread.joinThread();
}

template <class T>
void cZelMainPageCommon<T>::createMainPageCommon() {
  mStatusBar = nullptr;
  mFlagStartupDone = false;
  mFlagReconnectDone = false;
  mSaveTickCounter = 0;
  // Single-page mode has no status bar, so the pointer stays null and each use has to test it.
  if (!this->mMainData.mFlagSinglePageMode) mStatusBar = new wxCustomStatusBarImpl(this, *this);
  auto& icons = this->mMainData.mIcons;
  while (icons.size() > kIconTableSize) icons.pop_back();
  while (icons.size() < kIconTableSize) icons.emplace_back();
  for (unsigned entry = 1; entry < kIconTableSize; ++entry)
    icons[entry].createFromBitmapId(this->getRoot(), kIconBitmaps[entry - 1], false, 0xFFFFFF);
  // Comes last, so that log lines arrive after the status bar pointer, flags and icons are set.
  this->getRoot().setLoggerCallBack(this);
}

template <class T>
void cZelMainPageCommon<T>::insertStartup() {
  // Startup goes through the event queue and so runs from on_commandEvent, not inside the caller.
  // Two calls before the event is handled do no harm, as handleStartup tests the flag again.
  if (!mFlagStartupDone) this->insertCommandEvent(kStartupEvent);
}

template <class T>
void cZelMainPageCommon<T>::on_commandEvent(long id) {
  if (id == kStartupEvent)
    handleStartup();
  else
    T::on_commandEvent(id);
}

template <class T>
void cZelMainPageCommon<T>::handleStartup() {
  if (mFlagStartupDone) return;
  mFlagStartupDone = true;
  for (unsigned number : {293u, 292u, 80u, 78u}) executeActionCommon(number);
  // Set before the callbacks are registered: executeCallBackActionFromThread drops whatever
  // arrives while this is false.
  this->mMainData.mFlagStarted = true;
  this->mMainData.setCallBackPtr(this);
  this->mMainData.setMainCallbackObject(this, cZelAction(zel::act_update_all_devices));
  // One tick is inserted by hand, so the first update need not wait for a whole interval of the
  // timer started next.
  this->insertTimerEvent(kUpdateTimer);
  configurationChanged();
  this->handleStartupImpl();
}

template <class T>
void cZelMainPageCommon<T>::configurationChanged() {
  // Stopped before it is started again, so a changed mUpdateInterval takes effect and the old
  // period does not go on.
  this->stopTimer(kUpdateTimer);
  this->startEventTimer(kUpdateTimer, this->mMainData.mUpdateInterval, false);
}

// Runs a whole tick inside the caller and then restarts the period, so the next regular tick comes
// a full interval later. The tick can delete devices, so a caller must not use a device pointer
// afterwards without looking it up again.
template <class T>
void cZelMainPageCommon<T>::triggerUpdateTimer() {
  on_timerEvent(kUpdateTimer);
  configurationChanged();
}

template <class T>
void cZelMainPageCommon<T>::on_timerEvent(long id) {
  if (id != kUpdateTimer) return;
  if (this->mMainData.mFlagStarted) {
    // Sent on each tick after startup, not just on the first one.
    executeActionCommon(zel::act_first_tick);
    handleReconnect();
    this->mMainData.updateTimerEvent();
    executeActionCommon(zel::act_update_tick);
    updateAllDevices(true);
  }
  saveConfiguration();
  // Deletion comes last, when the steps above are done with the device list.
  removeObsoleteDevices();
}

template <class T>
void cZelMainPageCommon<T>::handleReconnect() {
  if (mFlagReconnectDone) return;
  // Set before the work, because the dialog is modal: a tick arriving while it is open would
  // otherwise open a second one.
  mFlagReconnectDone = true;
  reconnectDevicesOfLastRun();
  // What the command line named for the viewer is what the user came to
  // see; the pages of the devices just restored stay behind it.
  if (this->mMainData.mFlagViewerInputGiven) executeActionCommon(zel::act_show_wave_viewer);
}

template <class T>
void cZelMainPageCommon<T>::reconnectDevicesOfLastRun() {
  cZelGuiMainData& data = this->mMainData;
  const bool dataLogger = data.mFlagUsedInMpodDataLogger;
  // The stored device record is what a restore opens, of every kind.
  if (data.getSavedDevices().empty()) return;
  // Tested before automatic reconnecting, so it wins when both options are set. The data logger
  // edition passes over both options and gets the dialog.
  if (data.mFlagNeverReconnect && !dataLogger) {
    keepDevicesOfLastRunUnopened("\"Never reconnect on startup\" is set");
    return;
  }
  if (data.mFlagAutoReconnect && !dataLogger) {
    zelVirtualCallBack(zel::act_restore_previous_devices);
    return;
  }
  cZelRestoreDevicesDialog dialog(this);
  dialog.createDialog(data, *this);
  dialog.showDialogModal();
  // "Ok" has restored them; "Cancel" or the window's close opened none.
  keepDevicesOfLastRunUnopened("the \"Reconnect\" dialog was cancelled");
}

template <class T>
void cZelMainPageCommon<T>::keepDevicesOfLastRunUnopened(const std::string& reason) {
  const std::string note = this->mMainData.keepDevicesOfLastRunUnopened(reason);
  // An empty note means there is nothing to tell.
  if (note.empty()) return;
  // An error: the Messages page's default filter hides warnings.
  cZelAction message(zel::act_status_message_request, note, static_cast<long long>(ox3::oxLogLevel::log_error));
  zelVirtualCallBack(message);
}

template <class T>
void cZelMainPageCommon<T>::updateAllDevices(bool onlyIfQueueEmpty) {
  const auto& devices = this->mMainData.getManagedDevices();
  // One updating device holds back the round for all, idle ones included. The mark is cleared in
  // executeCallBackActionFromThread, so a new kind of final result has to clear it there too, or
  // periodic updates stop.
  for (const auto& device : devices)
    if (device->mFlagUpdating) return;
  for (const auto& device : devices)
    if (device->checkIsSnmpInterface()) queueForDevice(*device, 362, onlyIfQueueEmpty);
}

template <class T>
void cZelMainPageCommon<T>::queueForDevice(ox3::cDevice& device, unsigned number,
                                           bool onlyIfQueueEmpty) {
  cZelAction action(number);
  // The action carries a plain pointer, and the device may be gone when the result returns;
  // checkDeviceExists tests for that then.
  action.mDevice = &device;
  this->mMainData.queueSnmpRequest(this, action, onlyIfQueueEmpty);
}

// Called on each tick; starts at most one background save per call, once a change has waited long
// enough. The order of the tests matters: the marks stay set on the early returns for a running
// thread or a short wait, so a later tick tries again.
template <class T>
void cZelMainPageCommon<T>::saveConfiguration() {
  cZelGuiMainData& data = this->mMainData;
  // The end has written the settings; the ticks until the loop ends see
  // the devices taken out, which is no state to store.
  if (data.backgroundSavesEnded()) return;
  if (!data.mFlagOptionsChanged && !data.getDevicesChanged()) {
    // Restarts the wait, so the delay counts from the first tick that sees a change.
    mSaveTickCounter = 0;
    return;
  }
  // A file whose device list was read but not its options is never
  // overwritten in the background.
  if (!data.mFlagOptionsLoaded && data.mEmptyLoadCount == 0) return;
  // Nor one that could not be read: the user was told it is kept, and
  // each change is told as not saved.
  if (!data.configUnreadableReason().empty()) {
    tellChangesNotSaved();
    return;
  }
  // Five ticks pass and the sixth goes on, which gathers quick changes into one save. At 500 ms
  // per tick that is 2.5 s after the first tick that saw the change.
  if (++mSaveTickCounter <= 5) return;
  if (mSaveThread.getThreadState() == ox3::oxThread::thread_running) return;
  // A finished thread still has to be joined before the same object can start again.
  if (mSaveThread.getThreadState() == ox3::oxThread::thread_finished) mSaveThread.joinThread();
  unsigned job = 0;
  // One job per save, options first. With both marks set, the device list keeps its mark and
  // follows after finishSave has reset the counter and six more ticks have passed.
  if (data.mFlagOptionsChanged) {
    // Cleared before the data is serialized, so a change made during the write sets the mark again
    // and gets its own save. backgroundSaveFailed puts it back when the write fails.
    data.mFlagOptionsChanged = false;
    data.serializeFlagConfiguration();
    job = 11;
  } else {
    data.setDevicesChanged(false);
    // A stored device list that could not be read is kept as it is.
    if (!data.savedDevicesUnreadableReason().empty()) return;
    data.serializeDeviceConfiguration();
    job = 12;
  }
  // Owner and job have to be set before the thread starts, since it works from them. The job
  // numbers must match those tested in executeThread.
  mSaveThread.owner = this;
  mSaveThread.job = job;
  mSaveThread.createThread();
}

template <class T>
void cZelMainPageCommon<T>::executeThread(unsigned job) {
  if (job == 11) this->mMainData.saveToFlagConfigInThread(*this, this->getRoot());
  if (job == 12) this->mMainData.saveToDeviceConfigInThread(*this, this->getRoot());
}

template <class T>
void cZelMainPageCommon<T>::finishSave() {
  mSaveTickCounter = 0;
  // The answer can arrive while the thread is still ending, so the join waits for its last steps.
  if (mSaveThread.getThreadState() != ox3::oxThread::thread_new) mSaveThread.joinThread();
}

// Unlike finishSave, leaves the tick counter alone, so a change that is already waiting keeps its
// place.
template <class T>
void cZelMainPageCommon<T>::waitForBackgroundSave() {
  if (mSaveThread.getThreadState() != ox3::oxThread::thread_new) mSaveThread.joinThread();
}

template <class T>
void cZelMainPageCommon<T>::backgroundSaveFailed(const cZelAction& answer) {
  finishSave();
  // Restores the mark that saveConfiguration cleared, so the save is tried again after another six
  // ticks, even when no reason is given and the user is told nothing.
  if (answer.type == zel::act_options_save_done)
    this->mMainData.mFlagOptionsChanged = true;
  else
    this->mMainData.setDevicesChanged(true);
  const std::string reason = answer.getStringArgument(0);
  if (reason.empty()) return;
  this->mMainData.saveWarning().failed(this->getRoot(), this->mMainData.getConfigFileName(), reason);
}

template <class T>
void cZelMainPageCommon<T>::tellChangesNotSaved() {
  cZelGuiMainData& data = this->mMainData;
  mSaveTickCounter = 0;
  // Refused without a touch of the file, and told.
  data.saveToConfig(this->getRoot());
  // Both marks are dropped although nothing was written; otherwise the same change would be
  // reported again on each tick.
  data.mFlagOptionsChanged = false;
  data.setDevicesChanged(false);
}

template <class T>
void cZelMainPageCommon<T>::removeObsoleteDevices() {
  for (const auto& device : this->mMainData.getRemovedDevices()) {
    // Devices of other interface kinds are passed over here; they go when act_device_removal_ready
    // arrives from a thread.
    if (!checkIsDirectlyDriven(*device) || !device->deviceVirtualCheckCanBeRemoved()) continue;
    const uint32_t identifier = device->mDeviceId;
    if (identifier != 0xFFFFFFFFu) this->mMainData.deleteDevice(identifier);
    // Ends the loop after one device, because deleting may change the list being walked. Others
    // wait for the next tick.
    return;
  }
}

template <class T>
bool cZelMainPageCommon<T>::checkIsDirectlyDriven(const ox3::cDevice& device) const {
  // A probe on the device's reading thread sets the kind under its lock.
  unsigned kind = 0;
  {
    // The lock covers just the copy; the six tests below then judge one and the same kind, even if
    // a probe changes it meanwhile.
    ox3::cOxScopedLock lock(device.mMutex);
    kind = device.mInterfaceType;
  }
  using ox3::cDevice;
  return cDevice::checkIsSerialInterface(kind) || cDevice::checkIsSocketCanInterface(kind) ||
         cDevice::checkIsNetworkCanInterface(kind) || cDevice::checkIsSerialCanInterface(kind) ||
         cDevice::checkIsUsbCanInterface(kind) || cDevice::checkIsSerialNetworkInterface(kind);
}

// --- routing ---

template <class T>
bool cZelMainPageCommon<T>::zelVirtualCallBack(cZelAction& action) {
  // True means fully handled here; false hands the action, possibly changed, on to T.
  if (processCallBackCommon(action)) return true;
  return T::processCallBack(action);
}

template <class T>
bool cZelMainPageCommon<T>::processCallBackCommon(cZelAction& action) {
  const unsigned n = action.type;
  switch (n) {
    case zel::act_page_left_notebook_request:
    case zel::act_viewer_page_moved_request:
    case zel::act_page_moved_request_5:
    case zel::act_page_moved_request_6:
    case zel::act_page_moved_request_24:
    case zel::act_page_moved_request_25:
    case zel::act_page_moved_request_26:
      executeActionCommon(zel::act_page_visible_flags_changed);
      return true;
    // Returns false on purpose in the sense of the router: the work is started here and
    // T::processCallBack still gets the request. The write requests below do the same.
    case zel::act_snmp_walk_request: performSnmpWalk(action); return false;
    case zel::act_write_device_request: writeDeviceData(action, false); return false;
    case zel::act_write_all_system_channels_request:
      writeDeviceDataAllDeviceChannels(action, false);
      return false;
    case zel::act_write_all_modules: writeDeviceDataAllDeviceModules(action, false); return false;
    case zel::act_write_all_crates: writeDeviceDataAllDeviceCrates(action, false); return false;
    case zel::act_write_all_crate_channels_request:
      writeDeviceDataAllCrateChannels(action, false);
      return false;
    case zel::act_write_all_module_channels_request:
      writeDeviceDataAllModuleChannels(action, false);
      return false;
    case zel::act_clear_found_devices: return clearListOfFoundDevices();
    case zel::act_add_controlled_device:
      return addControlledDevice(low32(action.getIntArgument(0)));
    case zel::act_restore_previous_devices: restorePreviousDevices(); return true;
    case zel::act_remove_device: return removeControlledDevice(action);
    case zel::act_remove_all_devices: return removeAllDevices(action);
    case zel::act_remove_managed_devices: return removeManagedDevices(action);
    case zel::act_raise_status_bar:
      if (mStatusBar != nullptr) mStatusBar->raiseStatusBar();
      return true;
    default:
      break;
  }
  if (!isForwardedRequest(n)) return false;
  // Changes the type in place, so executeActionCommon switches on the forward number and not on
  // the request.
  action.convertToFwdAction();
  return executeActionCommon(action);
}

template <class T>
bool cZelMainPageCommon<T>::executeActionCommon(unsigned number) {
  cZelAction action(number);
  return executeActionCommon(action);
}

// Acts on the forward number, then passes the action to T::executeAction, which reaches the pages.
// Message cases first swap the action for one that carries the stored message's identifier. A
// status message marked as shown only returns earlier and reaches neither the store nor the pages.
template <class T>
bool cZelMainPageCommon<T>::executeActionCommon(cZelAction& action) {
  using zelGuiMainData::cMessage;
  cZelGuiMainData& data = this->mMainData;
  // Reads the action as it is at the time of the call, so after store has replaced it the old
  // arguments are gone.
  const auto integer = [&](unsigned i) { return low32(action.getIntArgument(i)); };
  const std::string text = action.getStringArgument(0);
  // The message goes to the store; the pages get only its identifier.
  const auto store = [&](const cMessage& message, unsigned replacement) {
    // The message is built from the old arguments before this runs. Anything else needed from
    // them, such as the status bar line, has to be read earlier.
    action = cZelAction(replacement, static_cast<long long>(data.addMessage(message)));
  };
  switch (action.type) {
    case zel::act_log_message: store(cMessage(integer(0), text), 313); break;
    case zel::act_configuration_changed: {
      const std::string& name = data.mCommunicationLogFile;
      // True covers both opening and closing, the latter with an empty name. False with an empty
      // failure text reports nothing.
      if (data.getCurveData().openCommunicationLog(name)) {
        cZelAction note(zel::act_status_message,
                        name.empty() ? std::string("Closed communication log file.")
                                     : "Opened communication log file \"" + name + "\".",
                        1LL);
        // Calls this method again with a status message, so the note is shown in the bar and also
        // stored.
        executeActionCommon(note);
      } else if (const std::string failure = data.getCurveData().getCommunicationLogFailure(); !failure.empty()) {
        cZelAction note(zel::act_status_message,
                        "Could not open communication log file \"" + name + "\" (" + failure + ").", 2LL);
        executeActionCommon(note);
      }
      configurationChanged();
      break;
    }
    case zel::act_reload_options: configurationChanged(); break;
    case zel::act_status_message:
      printStatusBarMessage(static_cast<int>(integer(0)), text, "");
      if (action.getIntArgument(1) == zel::status_message_shown_only) return true;
      store(cMessage(integer(0), text), 313);
      break;
    case zel::act_progress:
    case zel::act_progress_with_interrupt:
      if (mStatusBar != nullptr)
        mStatusBar->setProgressThreadsafe(text, "", static_cast<int>(integer(0)),
                                          action.type == zel::act_progress_with_interrupt);
      // Stored with severity 1 even when there is no status bar to show the progress.
      store(cMessage(1, text), 313);
      break;
    // The status variants print to the bar and fall through to be stored like the plain ones. The
    // severity follows the location: argument 1 for a crate, 2 for a slot, 3 for a channel.
    case zel::act_crate_status_message:
      printStatusBarMessage(static_cast<int>(integer(1)), text, "");
      [[fallthrough]];
    case zel::act_crate_message: store(cMessage(integer(0), integer(1), text), 314); break;
    case zel::act_slot_status_message:
      printStatusBarMessage(static_cast<int>(integer(2)),
                            namedStatusLine(integer(0), integer(1), cMessage::kNone, text), "");
      [[fallthrough]];
    case zel::act_slot_message:
      store(cMessage(integer(0), integer(1), integer(2), text), 315);
      break;
    case zel::act_channel_status_message:
      printStatusBarMessage(static_cast<int>(integer(3)), namedStatusLine(integer(0), integer(1), integer(2), text),
                            "");
      [[fallthrough]];
    case zel::act_channel_message:
      store(cMessage(integer(0), integer(1), integer(2), integer(3), text), 316);
      break;
    case zel::act_clear_all_messages: data.clearAllMessages(); break;
    case zel::act_clear_crate_messages: data.clearCrateMessages(integer(0)); break;
    case zel::act_clear_slot_messages: data.clearSlotMessages(integer(0), integer(1)); break;
    case zel::act_clear_channel_messages:
      data.clearChannelMessages(integer(0), integer(1), integer(2));
      break;
    default: break;
  }
  return T::executeAction(action);
}

template <class T>
void cZelMainPageCommon<T>::printStatusBarMessage(int severity, const std::string& text,
                                                  const std::string& detail) {
  if (mStatusBar != nullptr) mStatusBar->printMessageThreadsafe(severity, text, detail);
}

template <class T>
std::string cZelMainPageCommon<T>::namedStatusLine(uint32_t crate, uint32_t slot, uint32_t channel,
                                                   const std::string& text) {
  // An unknown crate or an empty prefix gives the bare text; otherwise the result is prefix,
  // colon, blank, text.
  ox3::cDevice* device = this->mMainData.findCrate(crate);
  const std::string prefix =
      device != nullptr ? device->generateDevicePrefix(zelGuiMainData::cMessage::kNone, slot, channel) : "";
  return prefix.empty() ? text : prefix + ": " + text;
}

template <class T>
void cZelMainPageCommon<T>::loggerCallBackVirtualLogMessage(unsigned level, const std::string& text) {
  // An error goes through executeActionCommon and is stored; less severe levels go straight to T
  // with their text and get no identifier.
  cZelAction action(zel::act_log_message, text, static_cast<long long>(level));
  // An error (a save that failed) is a line of the Messages page; the
  // logger's chatter stays off it.
  if (level <= ox3::oxLogLevel::log_error)
    executeActionCommon(action);
  else
    T::executeAction(action);
}

template <class T>
void cZelMainPageCommon<T>::customStatusBarVirtualGetParentWindowDimension(int& width, int& height) {
  this->getWidgetSize(width, height);
}

template <class T>
void cZelMainPageCommon<T>::customStatusBarVirtualInterruptOccurred() {
  executeActionCommon(zel::act_interrupt);
}

template <class T>
void cZelMainPageCommon<T>::on_size(int width, int height) {
  // T handles the new size first; the bar is then placed to fit it.
  T::on_size(width, height);
  if (mStatusBar == nullptr) return;
  mStatusBar->setStatusBarPosition();
  if (mStatusBar->getFlagStatusBarShown()) mStatusBar->eventuallyRedraw(true, true);
}

// --- thread results ---

template <class T>
void cZelMainPageCommon<T>::executeCallBackActionFromThread(cZelAction& action) {
  cZelGuiMainData& data = this->mMainData;
  if (!data.mFlagStarted) return;
  // The device may have been deleted while the request ran, so the pointer must not be followed
  // before this test.
  if (action.mDevice != nullptr && !data.checkDeviceExists(action.mDevice)) return;
  const bool editionShowsDeviceMessages = data.mFlagUsedInQuarnZozZuzControl ||
                                          data.mFlagUsedInVorlekControl ||
                                          data.mFlagUsedInSingleDeviceTuvoLvHv;
  switch (action.type) {
    case zel::act_crate_message_request:
    case zel::act_slot_message_request:
    case zel::act_channel_message_request: {
      // The type number encodes the place of the severity: 216 less 214 gives argument 2, where a
      // slot message holds it. The request numbers therefore have to stay consecutive.
      const unsigned severityIndex = action.type - 214;
      if (editionShowsDeviceMessages && action.getIntArgument(severityIndex) <= 5)
        action.type += 3;
      processCallBackCommon(action);
      break;
    }
    case zel::act_crate_status_message_request:
    case zel::act_slot_status_message_request:
    case zel::act_channel_status_message_request:
    case zel::act_clear_crate_messages_request:
    case zel::act_clear_slot_messages_request:
    case zel::act_clear_channel_messages_request: processCallBackCommon(action); break;
    case zel::act_device_removal_ready: data.deleteDevice(low32(action.getIntArgument(0))); break;
    case zel::act_device_write_done:
      if (action.mDevice != nullptr) action.mDevice->mFlagUpdating = false;
      triggerUpdateTimer();
      break;
    case zel::act_save_done:
    case zel::act_configuration_save_done:
      finishSave();
      this->mMainData.saveWarning().succeeded();
      break;
    case zel::act_options_save_done:
    case zel::act_devices_save_done: backgroundSaveFailed(action); break;
    case zel::act_snmp_walk_failed: printStatusBarMessage(2, "Snmp walk failed.", ""); break;
    case zel::act_snmp_walk_succeeded: {
      printStatusBarMessage(1, "Snmp walk succeeded.", "");
      cZelAction walked(zel::act_show_text_editor);
      T::executeAction(walked);
      cZelAction text(zel::act_editor_open_file, action.getStringReturnValue(0));
      T::executeAction(text);
      break;
    }
    case zel::act_snmp_update_succeeded:
    case zel::act_snmp_update_failed:
      if (action.mDevice != nullptr) action.mDevice->mFlagUpdating = false;
      break;
    case zel::act_snmp_read_failed:
    case zel::act_snmp_read_succeeded: {
      if (action.mDevice == nullptr) break;
      action.mDevice->mFlagUpdating = false;
      const uint32_t identifier = action.mDevice->mDeviceId;
      triggerUpdateTimer();
      if (ox3::cDevice* device = data.findCrate(identifier)) {
        device->mFlagUpdating = false;
        queueForDevice(*device, 362, false);
      }
      break;
    }
    case zel::act_update_all_devices: updateAllDevices(false); break;
    default:
      break;
  }
}

template class cZelMainPageCommon<cTuvoMainFrame>;
