// The controller's device operations: writes with confirmation and
// password, SNMP walks, taking devices under control, restoring and
// removing them.
#include <list>

#include "app/core/cTuvoConfirmDialog.h"
#include "app/core/cTuvoMainFrame.h"
#include "app/core/cTuvoPasswordDialog.h"
#include "app/core/cZelMainPageCommon.h"
#include "app/core/zelDeviceLineNames.h"
#include "devices/model/cDevice.h"
#include "devices/model/writeWords.h"

namespace {

// A property of this type in a request switches off the yes/no question for the whole request, not
// just for itself. It doesn't switch off the password question.
constexpr unsigned kWriteWithoutConfirmation = 130;
// A property of this type makes the whole request need the password, even when the confirmation of
// writes is turned off in the options.
constexpr unsigned kProtectedFanSpeed = 411;

const char* const kPasswordText =
    "This value is protected.\nPlease enter the required password\nto write to the device.";

}  // namespace

// Chooses between three outcomes: password dialog, yes/no dialog or no question. The password
// wins: a request holding both types, 130 and 411, still opens the password dialog, because
// protectedWrite is tested before ask. Both dialogs are modal, so the call returns once the user
// has answered.
template <class T>
bool cZelMainPageCommon<T>::confirmBeforeWritingToDevice(const cZelAction& action) {
  cZelGuiMainData& data = this->mMainData;
  bool ask = data.mFlagConfirmWrites;
  bool protectedWrite = false;
  // The dialogs answer through this shared flag. Without the reset, a yes left from an earlier
  // dialog would count as consent when this one is closed without an answer.
  data.mFlagDialogConfirmed = false;
  // The loop runs through the whole list without an early exit, since either type may stand at any
  // position and both must be noticed.
  for (const ox3::cDeviceProperty& property : action.mProperties) {
    if (property.type == kWriteWithoutConfirmation) ask = false;
    if (property.type == kProtectedFanSpeed) protectedWrite = true;
  }
  if (protectedWrite) {
    cTuvoPasswordDialog dialog(this, data, kPasswordText);
    dialog.showDialogModal();
    if (!data.mFlagDialogConfirmed) {
      // The same message appears whether the password was wrong or the dialog was left without
      // one, as both leave the flag false.
      printStatusBarMessage(2, "Bad Password.", "");
      return false;
    }
    return true;
  }
  // Reached only for requests without a protected value.
  if (!ask) return true;
  cTuvoConfirmDialog dialog(this, data, action);
  dialog.showDialogModal();
  return data.mFlagDialogConfirmed;
}

// Compares the device's count of module replacements before and after the question. If it was 3
// when the dialog opened and is 4 when the user agrees, the answer was meant for another module
// and the write is refused. An unchanged count lets it pass.
template <class T>
bool cZelMainPageCommon<T>::confirmForTheSameModule(const cZelAction& action, bool skipConfirmation) {
  // Used by writeToEveryDevice, which has asked once for all devices. As no dialog opens here,
  // there is no waiting time to guard against.
  if (skipConfirmation) return true;
  ox3::cDevice* asked = findTargetDevice(action);
  // The 0 for a missing device is a filler: the test after the question checks for null first and
  // never compares it. In that test, the device is also looked up again before its pointer is
  // used, because it may have been removed while the dialog was open. The true returned then
  // leaves it to the caller's own lookup to find the present target or refuse.
  const unsigned long replacements = asked != nullptr ? asked->deviceVirtualModuleReplacements(action.mProperties) : 0;
  if (!confirmBeforeWritingToDevice(action)) return false;
  // The question waits for the user while the device's reading goes on.
  if (asked == nullptr || findTargetDevice(action) != asked ||
      asked->deviceVirtualModuleReplacements(action.mProperties) == replacements)
    return true;
  // The refusal is reported through the device, so callers just stop on false and add no message
  // of their own.
  asked->deviceVirtualRefuseWritesForReplacedModule(action.mProperties);
  return false;
}

// Properties naming an unknown crate are passed over. With crate fields 7, 3 and 5, where 7 is not
// registered, the result is device 3, and callers hand it the whole request. Callers must expect
// null, which also results from an empty property list.
template <class T>
ox3::cDevice* cZelMainPageCommon<T>::findTargetDevice(const cZelAction& action) const {
  for (const ox3::cDeviceProperty& property : action.mProperties)
    if (ox3::cDevice* device = this->mMainData.findCrate(property.crateIndex)) return device;
  return nullptr;
}

// --- writes the page cannot give to a device, each said on its channel ---

template <class T>
std::string cZelMainPageCommon<T>::notDrivenReason(ox3::cDevice& device) const {
  // Works on a copy taken under the lock, so kind and port belong to the same moment and the lock
  // is no longer held while the text is put together.
  const cDeviceNaming naming = namingOf(device);
  if (naming.kind == zel::interface_not_identified)
    return "no module is identified on " + (naming.port.empty() ? std::string("its connection") : naming.port);
  return "the program does not write to " + connectionWords(naming);
}

template <class T>
std::string cZelMainPageCommon<T>::notTakenReason(ox3::cDevice& device) const {
  // The reason is a clause without a subject or a full stop; the device's refusal call receives it
  // together with the properties it applies to.
  return "the device on " + connectionWords(namingOf(device)) + " did not take it";
}

template <class T>
typename cZelMainPageCommon<T>::cDeviceNaming cZelMainPageCommon<T>::namingOf(ox3::cDevice& device) {
  // The returned strings are built while the lock is held, as the lock object is destroyed only
  // after the return value is complete.
  ox3::cOxScopedLock lock(device.mMutex);
  return {device.mInterfaceType, device.mPortName, device.getConnectionAsStringWithoutCommunity(),
          device.getInterfaceTypeAsString()};
}

// Falls back to a description when the connection text is empty. Kind 5 with the name "X" on port
// "COM3" gives "a device of kind 5 (X) on COM3"; an empty name or port simply drops its part.
template <class T>
std::string cZelMainPageCommon<T>::connectionWords(const cDeviceNaming& naming) {
  if (!naming.connection.empty()) return naming.connection;
  // A kind without a connection of its own: its number, its name, its port.
  std::string words = "a device of kind " + std::to_string(static_cast<unsigned>(naming.kind));
  if (!naming.kindName.empty()) words += " (" + naming.kindName + ")";
  if (!naming.port.empty()) words += " on " + naming.port;
  return words;
}

template <class T>
void cZelMainPageCommon<T>::refuseWritesOfNoDevice(const cZelAction& action) {
  // No device to say it on: the line goes to "Messages" as the page's own.
  for (const ox3::cDeviceProperty& write : action.mProperties) {
    // An undefined property carries no value to report, so it gets no line.
    if (write.type == ox3::deviceProperty::type_undefined) continue;
    const std::string text = ox3::writeWords::subjectAndValue(write) +
                             " was not written: no device of this program has the number " +
                             std::to_string(write.crateIndex) + ".";
    // One message for each refused property, so that a request with several values names each of
    // them and the number it was addressed to.
    cZelAction note(zel::act_log_message, text, static_cast<long long>(ox3::oxLogLevel::log_error));
    executeActionCommon(note);
  }
}

// Takes one of three ways: an SNMP device gets the request through the queue, a directly driven
// one is written at once, and others refuse with a reason. The target is looked up after the
// confirmation, because the set of devices may change while the dialog is open.
template <class T>
bool cZelMainPageCommon<T>::writeDeviceData(cZelAction& action, bool skipConfirmation) {
  if (!confirmForTheSameModule(action, skipConfirmation)) return false;
  ox3::cDevice* device = findTargetDevice(action);
  if (device == nullptr) {
    refuseWritesOfNoDevice(action);
    return false;
  }
  if (device->checkIsSnmpInterface()) {
    // Cleared before the request is queued; announceNewDevice does the opposite and sets it before
    // queueing a new device's first read.
    device->mFlagUpdating = false;
    action.convertToFwdAction();
    // The queued request carries its device with it, so this must be set before queueSnmpRequest
    // gets the action.
    action.mDevice = device;
    this->mMainData.queueSnmpRequest(this, action, false);
  } else if (!checkIsDirectlyDriven(*device)) {
    // This test must come before the write attempt below: deviceVirtualWriteData may be called
    // only for a device the page drives directly.
    device->deviceVirtualRefuseWrites(action.mProperties, notDrivenReason(*device));
    return false;
  } else if (!device->deviceVirtualWriteData(action.mProperties, this->mMainData.mWriteOptions)) {
    device->deviceVirtualRefuseWrites(action.mProperties, notTakenReason(*device));
    return false;
  }
  // Refusals have returned by now, so just accepted writes get here. For SNMP this means that the
  // request was handed to the queue, not that the crate has carried it out.
  action.setIntReturnValue(true, 0);
  return false;
}

// The single-device writes that extend the request to a crate's or a
// module's members: an SNMP crate gets a new act_write_device that the crate
// fills, a directly driven device writes itself. The request's return value
// says whether the device took the writes, as for a single write.
template <class T>
bool cZelMainPageCommon<T>::writeExtended(cZelAction& action, bool skipConfirmation,
                                          bool convertFirst, extendMember extend,
                                          writeMember writeAll) {
  // Asked before the conversion below, so the dialog shows the action as the requester built it.
  if (!confirmForTheSameModule(action, skipConfirmation)) return false;
  if (convertFirst) action.convertToFwdAction();
  ox3::cDevice* device = findTargetDevice(action);
  if (device == nullptr) {
    refuseWritesOfNoDevice(action);
    return false;
  }
  if (device->checkIsSnmpInterface()) {
    // The extended properties go into a new action, so the requester's own list keeps the values
    // it gave, and the refusals below name those rather than an extended set.
    cZelAction request(zel::act_write_device);
    request.mDevice = device;
    (device->*extend)(action.mProperties, request.mProperties);
    // Same order as in writeDeviceData: the flag is cleared before the request enters the queue.
    device->mFlagUpdating = false;
    this->mMainData.queueSnmpRequest(this, request, false);
  } else if (!checkIsDirectlyDriven(*device)) {
    device->deviceVirtualRefuseWrites(action.mProperties, notDrivenReason(*device));
    return false;
  } else if (!(device->*writeAll)(action.mProperties, this->mMainData.mWriteOptions)) {
    // The member pointer has already tried the write; a false result changes nothing but the
    // message and leaves the return value unset.
    device->deviceVirtualRefuseWrites(action.mProperties, notTakenReason(*device));
    return false;
  }
  action.setIntReturnValue(true, 0);
  return false;
}

// The one extended write that passes false for convertFirst, so the action keeps its form when the
// device's members receive it.
template <class T>
bool cZelMainPageCommon<T>::writeDeviceDataAllModuleChannels(cZelAction& action,
                                                             bool skipConfirmation) {
  return writeExtended(action, skipConfirmation, false,
                       &ox3::cDevice::deviceVirtualExtendDataToAllModuleChannels,
                       &ox3::cDevice::deviceVirtualWriteDataAllModuleChannels);
}

// The two member pointers must describe the same extension: the first serves SNMP crates, the
// second directly driven devices. A mismatched pair would write different channels depending on
// the connection.
template <class T>
bool cZelMainPageCommon<T>::writeDeviceDataAllCrateChannels(cZelAction& action,
                                                            bool skipConfirmation) {
  return writeExtended(action, skipConfirmation, true,
                       &ox3::cDevice::deviceVirtualExtendDataToAllCrateChannels,
                       &ox3::cDevice::deviceVirtualWriteDataAllCrateChannels);
}

// As for the crate's channels, but the pair extends the request to the crate's modules.
template <class T>
bool cZelMainPageCommon<T>::writeDeviceDataAllCrateModules(cZelAction& action,
                                                           bool skipConfirmation) {
  return writeExtended(action, skipConfirmation, true,
                       &ox3::cDevice::deviceVirtualExtendDataToAllCrateModules,
                       &ox3::cDevice::deviceVirtualWriteDataAllCrateModules);
}

namespace {

// A copy of the request addressed to one device: every property's crate
// field set to the device's identifier.
cZelAction addressedTo(const cZelAction& request, unsigned type, uint32_t identifier) {
  cZelAction copy = request;
  copy.type = type;
  // Without this, findTargetDevice would lead each copy back to the device the original request
  // names.
  for (ox3::cDeviceProperty& property : copy.mProperties) property.crateIndex = identifier;
  return copy;
}

}  // namespace

// Fans one request out to the managed devices; those merely found by a scan are left out. With no
// managed device nothing is written and the return value stays unset.
template <class T>
bool cZelMainPageCommon<T>::writeToEveryDevice(cZelAction& action, bool skipConfirmation, unsigned type,
                                               bool (cZelMainPageCommon::*write)(cZelAction&, bool)) {
  // Asks the plain question rather than confirmForTheSameModule, as the request has no single
  // target module whose replacement could be counted.
  const bool confirmed = skipConfirmation || confirmBeforeWritingToDevice(action);
  if (!confirmed) return false;
  for (const auto& device : this->mMainData.getManagedDevices()) {
    cZelAction copy = addressedTo(action, type, device->mDeviceId);
    (this->*write)(copy, true);
    // One accepting device is enough. If the second of three refuses, the requester still sees
    // true, and the refusal is reported by that device's own write.
    if (copy.getIntReturnValueAsBool(0, false)) action.setIntReturnValue(true, 0);
  }
  return false;
}

template <class T>
bool cZelMainPageCommon<T>::writeDeviceDataAllDeviceCrates(cZelAction& action,
                                                           bool skipConfirmation) {
  // The copies are given type 339, so each one is handled as a write to a single device. The two
  // functions below keep the request's type, because the crate-wide writes they call convert the
  // action themselves.
  return writeToEveryDevice(action, skipConfirmation, 339, &cZelMainPageCommon::writeDeviceData);
}

template <class T>
bool cZelMainPageCommon<T>::writeDeviceDataAllDeviceModules(cZelAction& action,
                                                            bool skipConfirmation) {
  // Each copy passes through writeDeviceDataAllCrateModules, which extends it to the modules of
  // its device.
  return writeToEveryDevice(action, skipConfirmation, action.type,
                            &cZelMainPageCommon::writeDeviceDataAllCrateModules);
}

template <class T>
bool cZelMainPageCommon<T>::writeDeviceDataAllDeviceChannels(cZelAction& action,
                                                             bool skipConfirmation) {
  // Each copy passes through writeDeviceDataAllCrateChannels, which extends it to the channels of
  // its device.
  return writeToEveryDevice(action, skipConfirmation, action.type,
                            &cZelMainPageCommon::writeDeviceDataAllCrateChannels);
}

// A walk asks for no confirmation. A request without a target, or for a device not on SNMP, ends
// without a message; the result is false in each case.
template <class T>
bool cZelMainPageCommon<T>::performSnmpWalk(cZelAction& action) {
  ox3::cDevice* device = findTargetDevice(action);
  if (device == nullptr || !device->checkIsSnmpInterface()) return false;
  device->mFlagUpdating = false;
  action.convertToFwdAction();
  action.mDevice = device;
  this->mMainData.queueSnmpRequest(this, action, false);
  return false;
}

template <class T>
void cZelMainPageCommon<T>::announce(unsigned number, uint32_t identifier) {
  // The identifier is unsigned and is widened to long long, so large values don't turn negative on
  // the way into the action.
  cZelAction action(number, static_cast<long long>(identifier));
  executeActionCommon(action);
}

// Keeps a fixed order: announce the device, take its connection text, start its reading, then log.
// How reading starts depends on the kind: a queued request for SNMP, the device's own reading for
// directly driven ones.
template <class T>
void cZelMainPageCommon<T>::announceNewDevice(ox3::cDevice& device, bool triggerOthers) {
  cZelAction added(zel::act_device_added, static_cast<long long>(device.mDeviceId));
  executeActionCommon(added);
  // Read before the reading thread starts, which may begin by identifying
  // the device anew. The community of an SNMP connection stays out of
  // messages.
  const std::string connection = zelConnectionOf(device);
  if (device.checkIsSnmpInterface()) {
    // Set before the read is queued, so the flag already stands when the request is taken up.
    device.mFlagUpdating = true;
    queueForDevice(device, 361, false);
  } else if (checkIsDirectlyDriven(device)) {
    device.deviceVirtualStartReadingOfData();
  } else if (triggerOthers) {
    // For the remaining kinds the update timer is triggered. restorePreviousDevices passes false,
    // so a run of restored devices doesn't trigger it once for each of them.
    triggerUpdateTimer();
  }
  cZelAction note(zel::act_log_message, "Connecting to " + connection + ".", 1LL);
  executeActionCommon(note);
}

template <class T>
bool cZelMainPageCommon<T>::addControlledDevice(unsigned identifier) {
  // The identifier must belong to a device already registered, such as one from the list of found
  // devices; otherwise nothing changes and the answer is false.
  ox3::cDevice* found = this->mMainData.findCrate(identifier);
  if (found == nullptr) return false;
  // The steps below use the returned device rather than the one found. On null, nothing has been
  // announced or stored yet, so returning false needs no undoing.
  ox3::cDevice* device = this->mMainData.appendManagedDevice(*found);
  if (device == nullptr) return false;
  announceNewDevice(*device, true);
  // Every kind is offered at the next start, not only those a network
  // scan found.
  this->mMainData.pushPreviouslyConnectedDevice(device->getConnectionAsString());
  return true;
}

template <class T>
bool cZelMainPageCommon<T>::restorePreviousDevices() {
  cZelGuiMainData& data = this->mMainData;
  // The size before restoring marks where the new entries begin. With 2 devices before and 3
  // restored, indexes 0 and 1 are skipped and 2 to 4 announced. This relies on restored devices
  // being appended at the end of the list.
  const size_t before = data.getManagedDevices().size();
  // An edition that shows one device polls no other: the rest stay stored.
  const bool onlyFirst = data.mFlagUsedInMpodDataLogger || data.mFlagUsedInSingleDeviceTuvoLvHv;
  const std::vector<ox3::zelMainData::cLeftStoredDevice> left = data.restorePreviousDevices(onlyFirst);
  size_t index = 0;
  for (const auto& device : data.getManagedDevices())
    if (index++ >= before) announceNewDevice(*device, false);
  // Errors: the Messages page's default filter hides warnings.
  for (const ox3::zelMainData::cLeftStoredDevice& entry : left) {
    cZelAction note(zel::act_status_message_request, entry.describe(),
                    static_cast<long long>(ox3::oxLogLevel::log_error));
    zelVirtualCallBack(note);
  }
  // Marked even when some connections were left unopened or nothing was restored.
  data.setDevicesChanged(true);
  return true;
}

template <class T>
bool cZelMainPageCommon<T>::clearListOfFoundDevices() {
  cZelGuiMainData& data = this->mMainData;
  // The pointers are collected first, because removeDevice changes the list that would otherwise
  // be iterated.
  std::list<ox3::cDevice*> found;
  for (const auto& device : data.getFoundDevices()) found.push_back(device.get());
  std::vector<uint32_t> snmpCrates;
  for (ox3::cDevice* device : found) {
    // Identifier and SNMP kind are read before the removal, and the later steps use the number
    // instead of the pointer.
    const uint32_t identifier = device->mDeviceId;
    if (device->checkIsSnmpInterface()) snmpCrates.push_back(identifier);
    data.removeDevice(identifier);
    announce(333, identifier);
  }
  // These requests carry an identifier without a device pointer. They are the removal markers for
  // SNMP crates and are queued once the whole list has been taken out.
  for (uint32_t identifier : snmpCrates)
    data.queueSnmpRequest(
        this, cZelAction(zel::act_snmp_read_device, static_cast<long long>(identifier)), false);
  return true;
}

template <class T>
bool cZelMainPageCommon<T>::removeControlledDevice(cZelAction& action) {
  // The same question as for a write, so the user can still keep the device; a no leaves
  // everything as it was.
  if (!confirmBeforeWritingToDevice(action)) return false;
  cZelGuiMainData& data = this->mMainData;
  const uint32_t identifier = static_cast<uint32_t>(action.getIntArgument(0));
  ox3::cDevice* device = data.findCrate(identifier);
  // Determined before removeDevice, while the device is still registered.
  const bool snmp = device != nullptr && device->checkIsSnmpInterface();
  data.removeDevice(identifier);
  // Announced even if the number names no device, so displays can drop a leftover entry; the false
  // returned below then tells the caller that nothing was there.
  announce(333, identifier);
  if (device == nullptr) return false;
  if (snmp)
    data.queueSnmpRequest(
        this, cZelAction(zel::act_snmp_read_device, static_cast<long long>(identifier)), false);
  device->deviceVirtualStopReadingOfData();
  return true;
}

// First half of a removal, to be called before the data object drops the devices. It collects the
// numbers that devicesWereRemoved needs afterwards.
template <class T>
void cZelMainPageCommon<T>::devicesWillBeRemoved(const std::list<ox3::cDevice*>& devices,
                                                 std::vector<unsigned>& identifiers) {
  for (ox3::cDevice* device : devices) {
    // A device whose file logger is running is passed over: it gets no marker, keeps reading and
    // is missing from the identifiers, so its removal isn't announced.
    if (device->lockAndGetFlagVetoClosingOfDevice()) {
      printStatusBarMessage(2, "The file logger is still active for device " + device->getDeviceName(),
                            "");
      continue;
    }
    const uint32_t identifier = device->mDeviceId;
    identifiers.push_back(identifier);
    if (device->checkIsSnmpInterface())
      this->mMainData.queueSnmpRequest(
          this, cZelAction(zel::act_snmp_read_device, static_cast<long long>(identifier)), false);
    device->deviceVirtualStopReadingOfData();
  }
}

// Second half of a removal, called once the devices are gone, which is why it works on numbers and
// not on pointers.
template <class T>
void cZelMainPageCommon<T>::devicesWereRemoved(const std::vector<unsigned>& identifiers) {
  for (unsigned identifier : identifiers)
    announce(333, identifier);
}

// Closes the managed devices without asking; the found ones stay. Unlike removeAllDevices, it
// doesn't mark the device list as changed.
template <class T>
bool cZelMainPageCommon<T>::removeManagedDevices(cZelAction&) {
  cZelGuiMainData& data = this->mMainData;
  std::list<ox3::cDevice*> devices;
  for (const auto& device : data.getManagedDevices()) devices.push_back(device.get());
  std::vector<unsigned> identifiers;
  // Must run before the removal, while the collected pointers still belong to managed devices.
  devicesWillBeRemoved(devices, identifiers);
  if (!data.removeManagedDevices()) return false;
  cZelAction closed(zel::act_log_message, std::string("Closed all connections."), 4LL);
  executeActionCommon(closed);
  devicesWereRemoved(identifiers);
  return true;
}

template <class T>
bool cZelMainPageCommon<T>::removeAllDevices(cZelAction& action) {
  // Nothing is touched before the user agrees, not even the queue of waiting requests.
  if (!confirmBeforeWritingToDevice(action)) return false;
  cZelGuiMainData& data = this->mMainData;
  std::list<ox3::cDevice*> devices;
  for (const auto& device : data.getManagedDevices()) devices.push_back(device.get());
  for (const auto& device : data.getFoundDevices()) devices.push_back(device.get());
  // Waiting requests are dropped before the removal markers are queued,
  // so the markers survive and the removed crates get deleted.
  for (ox3::cDevice* device : devices) {
    // One drop request covers the whole queue, so the loop stops after the first device without a
    // veto. If all devices are vetoed, nothing is dropped and their waiting requests stay.
    if (device->lockAndGetFlagVetoClosingOfDevice()) continue;
    data.queueSnmpRequest(this, cZelAction(zel::act_snmp_drop_queue), false);
    break;
  }
  std::vector<unsigned> identifiers;
  devicesWillBeRemoved(devices, identifiers);
  // Kept as two separate statements, so that the stored connections are forgotten even when the
  // removal succeeds. Joined with || the second call would be skipped.
  const bool removed = data.removeAllDevices();
  // "All device will be removed." takes the stored connections this run
  // left unopened as well: none of them comes back at the next start.
  const bool forgotten = data.forgetUnopenedStoredDevices();
  // Either result is enough to go on: with no device open but stored connections left over,
  // removed is false and forgotten true, and the change is still saved and logged.
  if (!removed && !forgotten) return false;
  // The background save stores the empty list too, so that an end that
  // saves nothing (a kill) does not bring the closed connections back.
  data.setDevicesChanged(true);
  cZelAction closed(zel::act_log_message, std::string("Closed all connections."), 4LL);
  executeActionCommon(closed);
  devicesWereRemoved(identifiers);
  return true;
}

using mainPage = cZelMainPageCommon<cTuvoMainFrame>;
// The template bodies live in this .cpp, so other source files can link only to members
// instantiated here for cTuvoMainFrame. A member that is newly called from elsewhere needs its own
// line; helpers used just in this file are instantiated through their callers.
template bool mainPage::confirmBeforeWritingToDevice(const cZelAction&);
template bool mainPage::writeDeviceData(cZelAction&, bool);
template bool mainPage::writeDeviceDataAllModuleChannels(cZelAction&, bool);
template bool mainPage::writeDeviceDataAllCrateChannels(cZelAction&, bool);
template bool mainPage::writeDeviceDataAllCrateModules(cZelAction&, bool);
template bool mainPage::writeDeviceDataAllDeviceCrates(cZelAction&, bool);
template bool mainPage::writeDeviceDataAllDeviceModules(cZelAction&, bool);
template bool mainPage::writeDeviceDataAllDeviceChannels(cZelAction&, bool);
template bool mainPage::performSnmpWalk(cZelAction&);
template bool mainPage::addControlledDevice(unsigned);
template bool mainPage::restorePreviousDevices();
template bool mainPage::clearListOfFoundDevices();
template bool mainPage::removeControlledDevice(cZelAction&);
template bool mainPage::removeAllDevices(cZelAction&);
template bool mainPage::removeManagedDevices(cZelAction&);
template void mainPage::devicesWillBeRemoved(const std::list<ox3::cDevice*>&, std::vector<unsigned>&);
template void mainPage::devicesWereRemoved(const std::vector<unsigned>&);
// From here on several private members are named, which the language permits in explicit
// instantiations.
template ox3::cDevice* mainPage::findTargetDevice(const cZelAction&) const;
template void mainPage::announceNewDevice(ox3::cDevice&, bool);
template void mainPage::announce(unsigned, uint32_t);
// extendMember and writeMember are aliases from inside the class; they are found here because the
// parameter list follows the qualified member name.
template bool mainPage::writeExtended(cZelAction&, bool, bool, extendMember, writeMember);
