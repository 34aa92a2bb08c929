/*
 * Common ground of the devices: it keeps the connection data, status, update counters and reading
 * times, and gives each GUI operation a default that a derived device replaces. Names are not
 * stored but asked of the device through deviceVirtualUpdateData(), which then feeds the log
 * prefixes and the communication log. Messages pass a severity limit and end in postAction(),
 * which hands them to the callback object if there is one. The functions that take mMutex do so
 * for a short read or write of flags and counters; clear(), copying and the functions ending in
 * Locked leave the locking to their caller.
 */
#include "devices/model/cDevice.h"

#include <limits>
#include <utility>

#include "devices/zel/cZelAction.h"
#include "devices/zel/cZelVirtual.h"
#include "devices/zel/zelActionNumbers.h"
#include "base/text/cOxString.h"
#include "devices/livedata/cZelCurveData.h"
#include "devices/model/writeWords.h"

namespace ox3 {

namespace {

constexpr char kMutexName[] = "cDevice";

// Message actions of the application.
constexpr unsigned kCommonLog = zel::act_log_message_request;
constexpr unsigned kCommonStatus = zel::act_status_message_request;
constexpr unsigned kCrateLog = zel::act_crate_message_request;
constexpr unsigned kSlotLog = zel::act_slot_message_request;
constexpr unsigned kChannelLog = zel::act_channel_message_request;
constexpr unsigned kCrateStatus = zel::act_crate_status_message_request;
constexpr unsigned kSlotStatus = zel::act_slot_status_message_request;
constexpr unsigned kChannelStatus = zel::act_channel_status_message_request;
constexpr unsigned kClearCrate = zel::act_clear_crate_messages_request;
constexpr unsigned kClearSlot = zel::act_clear_slot_messages_request;
constexpr unsigned kClearChannel = zel::act_clear_channel_messages_request;
// Debug is the last level the application shows.
constexpr unsigned kMaxSeverity = 6;

// Name kinds asked of deviceVirtualUpdateData.
constexpr auto kCrateName = deviceProperty::type_crate;
constexpr auto kSlotName = deviceProperty::type_module_row;
constexpr auto kChannelName = deviceProperty::type_channel_name_row;

// As the crate argument of generateDevicePrefix(), this leaves the device name out.
constexpr uint32_t kNoCrate = 0xFFFFFFFFu;
// Highest slot or channel that generateDevicePrefix() asks a name for: 99999 is still asked,
// 100000 counts as not given.
constexpr unsigned kMaxNamedIndex = 99999;

// The number is not checked against the known kinds; the device:: functions receive whatever the
// caller passed.
zel::device_interface_type asKind(unsigned kind) {
  return static_cast<zel::device_interface_type>(kind);
}

// Goes through the unsigned value, so 0xFFFFFFFF arrives as 4294967295 and not as -1.
int64_t widen(uint32_t value) { return static_cast<int64_t>(value); }

// Empty names leave no separator behind: "A" and "B" give "A | B", an empty prefix and "B" give
// "B", and "A" with an empty name stays "A".
void appendName(std::string& prefix, const std::string& name) {
  if (name.empty()) return;
  if (!prefix.empty()) prefix += " | ";
  prefix += name;
}

}  // namespace

cDevice::cDevice() : mMutex(kMutexName) {}

// Only the address is kept, so the curve data must exist for as long as the device may use it.
cDevice::cDevice(cZelCurveData& curveData) : mMutex(kMutexName), mCurveData(&curveData) {}

// The copy gets a mutex of its own with the same name, while the callback and curve data pointers
// lead to the same objects as the source's. mWriteOutcomes is not in the list and starts in its
// default state. No lock is taken, so the caller must keep the source from changing meanwhile.
cDevice::cDevice(const cDevice& other)
    : mMutex(other.mMutex.getName()),
      mDeviceId(other.mDeviceId),
      mAgentSlots(other.mAgentSlots),
      mCallBack(other.mCallBack.load()),
      mCurveData(other.mCurveData.load()),
      mInterfaceType(other.mInterfaceType),
      mDeviceStatus(other.mDeviceStatus),
      mIpAddress(other.mIpAddress),
      mPort(other.mPort),
      mSecondPort(other.mSecondPort),
      mCommunity(other.mCommunity),
      mPortName(other.mPortName),
      mStructureUpdateIndex(other.mStructureUpdateIndex),
      mValueUpdateIndex(other.mValueUpdateIndex),
      mFlagConnected(other.mFlagConnected),
      mLastActivityTime(other.mLastActivityTime),
      mFlagUpdating(other.mFlagUpdating),
      mFlagCycleIsComplete(other.mFlagCycleIsComplete),
      mDeviceFlags(other.mDeviceFlags),
      mCrateInformation(other.mCrateInformation),
      mFlagVetoClosing(other.mFlagVetoClosing),
      mFlagFoundByScan(other.mFlagFoundByScan),
      mReadingFreshness(other.mReadingFreshness),
      mLastIdentifiedInterfaceType(other.mLastIdentifiedInterfaceType) {}

// Assigns the same members as the copy constructor and keeps this device's own mutex, mutex name
// and write outcomes. A new member that copies should carry has to be added in both places.
cDevice& cDevice::operator=(const cDevice& other) {
  if (this == &other) return *this;
  mDeviceId = other.mDeviceId;
  mAgentSlots = other.mAgentSlots;
  mCallBack = other.mCallBack.load();
  mCurveData = other.mCurveData.load();
  mInterfaceType = other.mInterfaceType;
  mDeviceStatus = other.mDeviceStatus;
  mIpAddress = other.mIpAddress;
  mPort = other.mPort;
  mSecondPort = other.mSecondPort;
  mCommunity = other.mCommunity;
  mPortName = other.mPortName;
  mStructureUpdateIndex = other.mStructureUpdateIndex;
  mValueUpdateIndex = other.mValueUpdateIndex;
  mFlagConnected = other.mFlagConnected;
  mLastActivityTime = other.mLastActivityTime;
  mFlagUpdating = other.mFlagUpdating;
  mFlagCycleIsComplete = other.mFlagCycleIsComplete;
  mDeviceFlags = other.mDeviceFlags;
  mCrateInformation = other.mCrateInformation;
  mFlagVetoClosing = other.mFlagVetoClosing;
  mFlagFoundByScan = other.mFlagFoundByScan;
  mReadingFreshness = other.mReadingFreshness;
  mLastIdentifiedInterfaceType = other.mLastIdentifiedInterfaceType;
  return *this;
}

cDevice::~cDevice() {
  // Neither object belongs to the device, so the pointers are only cleared and nothing is deleted.
  mCallBack = nullptr;
  mCurveData = nullptr;
}

// --- live or stale readings ---

void cDevice::noteReading(unsigned slot) { mReadingFreshness.noteReading(slot, cReadingFreshness::nowMs()); }

void cDevice::markReadingsStale(unsigned slot) { mReadingFreshness.markStale(slot); }

// Notes the time for a single channel; the form without a channel notes it for the slot. Both take
// the clock at the call, so they belong right where the reading arrives.
void cDevice::noteReading(unsigned slot, unsigned channel) {
  mReadingFreshness.noteReading(slot, channel, cReadingFreshness::nowMs());
}

// The age is judged against the clock at the moment of the question; no timer has to mark old
// readings.
bool cDevice::checkReadingIsStale(unsigned slot) const {
  return mReadingFreshness.checkIsStale(slot, cReadingFreshness::nowMs());
}

bool cDevice::checkAnyReadingIsStale() const {
  return mReadingFreshness.checkAnyIsStale(cReadingFreshness::nowMs());
}

bool cDevice::checkReadingIsStale(unsigned slot, unsigned channel) const {
  return mReadingFreshness.checkIsStale(slot, channel, cReadingFreshness::nowMs());
}

std::string cDevice::describeStaleReading(unsigned slot) const {
  return mReadingFreshness.describeStaleness(slot, cReadingFreshness::nowMs());
}

std::string cDevice::describeStaleReading(unsigned slot, unsigned channel) const {
  return mReadingFreshness.describeStaleness(slot, channel, cReadingFreshness::nowMs());
}

bool cDevice::deviceVirtualUpdateLoggedReadings(std::vector<cDeviceProperty>& readings) {
  // Tells whether the device filled in the readings. Stale ones do not change this result, and the
  // loop below runs even when it is false.
  const bool all = deviceVirtualUpdateData(readings);
  for (cDeviceProperty& reading : readings)
    if (checkReadingIsStale(reading.slotIndex)) reading.realValue = std::numeric_limits<double>::quiet_NaN();
  return all;
}

// --- operations of the GUI: harmless defaults ---

bool cDevice::deviceVirtualGenerateDataTree(const cDeviceProperty& request,
                                            std::vector<cDeviceProperty>& tree,
                                            const cDataTreeOptions& options) {
  // A device without a tree of its own still shows its crate information and connection.
  return generateMinimumTree(request, tree, options);
}

// askName() relies on this function. While a device does not replace it, the answer stays false
// and getDeviceName() and getChannelName() return empty texts.
bool cDevice::deviceVirtualUpdateData(cDeviceProperty&) { return false; }

bool cDevice::deviceVirtualUpdateData(std::vector<cDeviceProperty>&) { return false; }

void cDevice::deviceVirtualCheckForUpdates(unsigned& structureIndex, unsigned& valueIndex) {
  // One lock covers both counters, so the caller gets a pair that belongs together and not one
  // from before and one from after a change.
  cOxScopedLock lock(mMutex);
  structureIndex = static_cast<unsigned>(mStructureUpdateIndex);
  valueIndex = static_cast<unsigned>(mValueUpdateIndex);
}

std::string cDevice::deviceVirtualGenerateToolTip(const cDeviceProperty&,
                                                  const cDataTreeOptions&) {
  return std::string();
}

void cDevice::deviceVirtualGenerateStatusFlags(const cDeviceProperty&,
                                               std::vector<cDeviceProperty>&,
                                               const cDataTreeOptions&) {}

bool cDevice::deviceVirtualDefineSpreadsheetRow(const cDeviceProperty&,
                                                std::vector<cDeviceProperty>&) {
  return false;
}

unsigned cDevice::deviceVirtualGetHardwareType(const cDeviceProperty&) const { return 0; }

bool cDevice::deviceVirtualWriteData(const cDeviceProperty&, const device::cWriteDataOptions&) {
  return false;
}

bool cDevice::deviceVirtualWriteData(const std::vector<cDeviceProperty>&,
                                     const device::cWriteDataOptions&) {
  return false;
}

bool cDevice::deviceVirtualWriteDataAllModuleChannels(const cDeviceProperty&,
                                                      const device::cWriteDataOptions&) {
  return false;
}

bool cDevice::deviceVirtualWriteDataAllModuleChannels(const std::vector<cDeviceProperty>&,
                                                      const device::cWriteDataOptions&) {
  return false;
}

bool cDevice::deviceVirtualWriteDataAllCrateChannels(const cDeviceProperty&,
                                                     const device::cWriteDataOptions&) {
  return false;
}

bool cDevice::deviceVirtualWriteDataAllCrateChannels(const std::vector<cDeviceProperty>&,
                                                     const device::cWriteDataOptions&) {
  return false;
}

bool cDevice::deviceVirtualWriteDataAllCrateModules(const std::vector<cDeviceProperty>&,
                                                    const device::cWriteDataOptions&) {
  return false;
}

// The base does not track replaced modules, so it refuses nothing here; a device that does can
// pass its writes on to deviceVirtualRefuseWrites().
void cDevice::deviceVirtualRefuseWritesForReplacedModule(const std::vector<cDeviceProperty>&) {}

// Reports each refused write at its channel and counts it as failed under its tag. The reason is
// put in the middle of a sentence and gets its full stop here, so it should come without one:
// "module was replaced" ends as "... was not written: module was replaced."
void cDevice::deviceVirtualRefuseWrites(const std::vector<cDeviceProperty>& writes, const std::string& why) {
  for (const cDeviceProperty& write : writes) {
    // Entries without a type name nothing to write; they get neither a message nor a count.
    if (write.type == deviceProperty::type_undefined) continue;
    logChannelMessage(write.slotIndex, write.channelIndex, 3,
                      writeWords::subjectAndValue(write) + " was not written: " + why + ".");
    // Counted once per entry, also when several entries share a tag.
    mWriteOutcomes.countFor(write.writeTag, false);
  }
}

// This default and the two after it leave the output list as it was, so a caller gets no
// additional channels or modules from the base.
void cDevice::deviceVirtualExtendDataToAllModuleChannels(const std::vector<cDeviceProperty>&,
                                                         std::vector<cDeviceProperty>&) {}

void cDevice::deviceVirtualExtendDataToAllCrateChannels(const std::vector<cDeviceProperty>&,
                                                        std::vector<cDeviceProperty>&) {}

void cDevice::deviceVirtualExtendDataToAllCrateModules(const std::vector<cDeviceProperty>&,
                                                       std::vector<cDeviceProperty>&) {}

void cDevice::deviceVirtualGetEnumValues(property_type, std::vector<std::string>&,
                                         std::vector<bool>&) {}

// Falls back to the form that takes only the type. A device whose choices do not depend on slot or
// channel needs to replace just that one, and both calls then agree.
void cDevice::deviceVirtualGetEnumValues(const cDeviceProperty& property,
                                         std::vector<std::string>& texts,
                                         std::vector<bool>& enabled) {
  deviceVirtualGetEnumValues(property.type, texts, enabled);
}

bool cDevice::deviceVirtualWriteData(variable_list*) { return false; }

void cDevice::deviceVirtualGenerateLogMessagesAfterWriting(const std::vector<cDeviceProperty>&,
                                                           bool) {}

void cDevice::deviceVirtualGetUpdateInformationFailed(unsigned, const std::string&) {}

// On false the counters and the text are left untouched, so they hold only what the caller put
// there.
bool cDevice::deviceVirtualGetUpdateInformation(bool, unsigned&, unsigned&, std::string&) {
  return false;
}

void cDevice::deviceVirtualGetUpdateComplete(bool) {}

bool cDevice::deviceVirtualAppendPropertyForWriteOperation(snmp_pdu*, const cDeviceProperty&) {
  return false;
}

bool cDevice::deviceVirtualStartReadingOfData() { return false; }

bool cDevice::deviceVirtualStopReadingOfData() { return false; }

bool cDevice::deviceVirtualCheckIsUpdating() {
  cOxScopedLock lock(mMutex);
  return mFlagUpdating;
}

// Answers no by default: a device that may be removed has to say so itself.
bool cDevice::deviceVirtualCheckCanBeRemoved() { return false; }

std::vector<std::string> cDevice::deviceVirtualDescribeQueuedWrites() { return {}; }

std::vector<std::string> cDevice::deviceVirtualTakeQueuedWrites() { return {}; }

std::vector<std::string> cDevice::deviceVirtualTakeUnconfirmedWrites() { return {}; }

void cDevice::deviceVirtualSetSendOnlyQueuedWrites(bool) {}

bool cDevice::deviceVirtualCountsWriteOutcomes() const { return false; }

bool cDevice::deviceVirtualGetDeviceFlags(const cDeviceProperty&, device::cDeviceFlags&) {
  return false;
}

bool cDevice::deviceVirtualGetDeviceMenu(const cDeviceProperty&, device::cDeviceMenuEntry&,
                                         const device::cDeviceMenuOptions&) {
  return false;
}

void cDevice::deviceVirtualGetAssociatedCurves(const cDeviceProperty&,
                                               std::vector<zel::cCurveDefinition>&) {}

void cDevice::deviceVirtualUpdateTimerEvent() {}

void cDevice::deviceVirtualCloseConnection() {}

void cDevice::deviceVirtualConnectionError() {}

cDevice::device_status_type cDevice::deviceVirtualGetCrateStatus() {
  // The base knows no crate state; undefined keeps this apart from a real status.
  return deviceProperty::status_undefined;
}

std::string cDevice::deviceVirtualGetCrateName() { return std::string(); }

cDevice::device_status_type cDevice::deviceVirtualGetChannelStatus() {
  return deviceProperty::status_undefined;
}

// Answers true, unlike the other yes-or-no defaults, so a device without a link test of its own
// does not count as disconnected.
bool cDevice::deviceVirtualCheckLinkIsUp() { return true; }

// --- indexes and flags ---

int cDevice::getStructureUpdateIndex() {
  cOxScopedLock lock(mMutex);
  return mStructureUpdateIndex;
}

int cDevice::getCrateValueUpdateIndex() {
  cOxScopedLock lock(mMutex);
  return mValueUpdateIndex;
}

void cDevice::deviceVirtualSetFlagCycleIsComplete(bool complete) {
  cOxScopedLock lock(mMutex);
  mFlagCycleIsComplete = complete;
}

bool cDevice::deviceVirtualGetFlagCycleIsComplete() {
  cOxScopedLock lock(mMutex);
  return mFlagCycleIsComplete;
}

bool cDevice::getFlagOptionScpiIsAvailable() {
  cOxScopedLock lock(mMutex);
  // The pointer is read once into a local, so the null test and the call below use the same value
  // even if it is changed in between.
  cZelCurveData* curveData = mCurveData;
  if (curveData == nullptr) return false;
  // Runs with mMutex still held, so the curve data must not wait in this call for a thread that
  // needs this device's mutex.
  return curveData->lockAndGetFlagOptionScpiIsAvailable();
}

// Takes no lock: the caller must already hold mMutex. deviceVirtualSetFlagCycleIsComplete() is the
// form for callers that do not.
void cDevice::setFlagCycleIsCompleteLocked(bool complete) { mFlagCycleIsComplete = complete; }

void cDevice::lockAndSetFlagVetoClosingOfDevice(bool veto) {
  cOxScopedLock lock(mMutex);
  mFlagVetoClosing = veto;
}

bool cDevice::lockAndGetFlagVetoClosingOfDevice() {
  cOxScopedLock lock(mMutex);
  return mFlagVetoClosing;
}

void cDevice::lockAndSetFlagFoundByScan(bool found) {
  cOxScopedLock lock(mMutex);
  mFlagFoundByScan = found;
}

bool cDevice::lockAndGetFlagFoundByScan() {
  cOxScopedLock lock(mMutex);
  return mFlagFoundByScan;
}

// Forgets the connection and what was identified there, but keeps the device id, the port name,
// the callback and the curve data. It takes no lock, so callers have to rule out other users of
// these members.
void cDevice::clear() {
  mInterfaceType = zel::interface_not_identified;
  // Must be reset together with the current kind, or getConnectionKind() would go on describing
  // the old connection.
  mLastIdentifiedInterfaceType = zel::interface_not_identified;
  mDeviceStatus = deviceProperty::status_undefined;
  mIpAddress.clear();
  mPort = 0;
  mSecondPort = 0;
  mCommunity.clear();
  // The structure counter starts at 1 and the value counter at 0, so a reader that begins with 0
  // sees a structure it has not read yet.
  mStructureUpdateIndex = 1;
  mValueUpdateIndex = 0;
}

// --- names ---

std::string cDevice::askName(property_type type, unsigned slot, unsigned channel, bool& known) {
  cDeviceProperty property;
  property.clear();
  property.type = type;
  // The crate is always this device; only slot and channel come from the caller.
  property.crateIndex = mDeviceId;
  property.slotIndex = slot;
  property.channelIndex = channel;
  // The device's answer is returned apart from the name, so each caller decides whether a name
  // that came with false still counts.
  known = deviceVirtualUpdateData(property);
  return property.name;
}

// A name is passed on only when the device confirmed it; otherwise the result is empty and adds
// nothing to a prefix.
std::string cDevice::getDeviceName() {
  bool known = false;
  std::string name = askName(kCrateName, cDeviceProperty::noIndex, cDeviceProperty::noIndex, known);
  return known ? name : std::string();
}

std::string cDevice::getSlotName(unsigned slot) {
  bool known = false;
  // Unlike the device and channel names, the slot name is returned as the device left it, whether
  // or not the device answered true.
  return askName(kSlotName, slot, cDeviceProperty::noIndex, known);
}

std::string cDevice::getChannelName(unsigned slot, unsigned channel) {
  bool known = false;
  std::string name = askName(kChannelName, slot, channel, known);
  return known ? name : std::string();
}

// Builds the start of a message from the names that exist. With crate 0, slot 3 and channel
// 100000, the result is the device name and the name of slot 3 joined by " | ", without a channel.
std::string cDevice::generateDevicePrefix(unsigned crate, unsigned slot, unsigned channel) {
  std::string prefix;
  // The crate number only decides whether the name appears; the name is that of this device
  // whatever the number is.
  if (crate != kNoCrate) prefix = getDeviceName();
  if (slot <= kMaxNamedIndex) appendName(prefix, getSlotName(slot));
  // The channel is looked up with the slot as given, even when the slot was too high to be named
  // itself.
  if (channel <= kMaxNamedIndex) appendName(prefix, getChannelName(slot, channel));
  return prefix;
}

bool cDevice::generateMinimumTree(const cDeviceProperty& request,
                                  std::vector<cDeviceProperty>& tree,
                                  const cDataTreeOptions& options) {
  // Only a request for the crate, with crate information wanted, is answered. For any other the
  // tree stays unchanged and the result is false.
  if (request.type != kCrateName || !options.crateInformation) return false;
  // Added behind what the tree already holds; nothing is cleared first.
  tree.insert(tree.end(), mCrateInformation.begin(), mCrateInformation.end());
  cDeviceProperty connection;
  connection.clear();
  connection.type = deviceProperty::type_named_text;
  connection.name = "Connection";
  connection.dataType = deviceProperty::data_text;
  // Uses the full connection text, the form that is given the community along with the address.
  connection.text = getConnectionAsString();
  tree.push_back(std::move(connection));
  return true;
}

std::string cDevice::getDeviceStatusAsString() const {
  return getDeviceStatusAsString(mDeviceStatus);
}

std::string cDevice::getDeviceStatusAsString(device_status_type status) {
  return cDeviceProperty::getStatusTypeAsString(status);
}

// Gives 2 to the conditions listed and 1 to all others: a current trip gives 2, an undefined
// status 1. A new status gets 1 until it is added to the list.
unsigned cDevice::getSeverityForStatusMessage(device_status_type status) {
  switch (status) {
    case deviceProperty::status_connecting:
    case deviceProperty::status_error:
    case deviceProperty::status_signal_caught:
    case deviceProperty::status_current_trip:
    case deviceProperty::status_external_inhibit:
    case deviceProperty::status_max_temperature_exceeded:
    case deviceProperty::status_power_supply_error:
    case deviceProperty::status_safety_loop_open:
    case deviceProperty::status_input_error:
    case deviceProperty::status_sum_error:
    case deviceProperty::status_maintenance_required:
    case deviceProperty::status_emergency_off:
    case deviceProperty::status_error_flag:
      return 2;
    default:
      return 1;
  }
}

// --- comparisons and conversions ---

bool cDevice::checkCorresponds(const cDevice& other) const {
  // Two SNMP devices are the same when address and port agree; a different community does not
  // separate them. The same address with ports 161 and 1161 means two devices.
  if (checkIsSnmpInterface() && other.checkIsSnmpInterface())
    return mIpAddress.getText() == other.mIpAddress.getText() && mPort == other.mPort;
  // Serial devices are compared by port name alone. A mixed pair, or kinds that are neither SNMP
  // nor serial, never correspond, even with equal settings.
  if (checkIsSerialInterface() && other.checkIsSerialInterface())
    return mPortName == other.mPortName;
  return false;
}

std::string cDevice::convertOidToString(const std::vector<uint32_t>& oid) const {
  std::string text;
  // Each component gets a dot in front, also the first: 1, 3, 6 becomes ".1.3.6", and an empty
  // list gives an empty text.
  for (uint32_t component : oid) text += "." + std::to_string(component);
  return text;
}

bool cDevice::toVoltage(const std::string& text, double& value) const {
  char unit = 0;
  // The unit is tested after the conversion, so "5A" sets the value to 5 and still gives false.
  // Callers must look at the result before they use the value.
  return toSomething(text, value, unit) && (unit == 'V' || unit == 'v');
}

bool cDevice::toAmperage(const std::string& text, double& value) const {
  char unit = 0;
  // "250uA" is read as 250 times 1e-6, which is 0.00025, with the unit 'A'.
  return toSomething(text, value, unit) && (unit == 'A' || unit == 'a');
}

// Reads a number, an optional scale letter and a one-letter unit from the end of the text
// backwards. The unit is handed back unjudged; toVoltage() and toAmperage() decide whether it
// fits.
bool cDevice::toSomething(const std::string& text, double& value, char& unit) const {
  // Needs at least one character before the unit; this also keeps the index size() - 2 below from
  // wrapping around.
  if (text.size() < 2) return false;
  unit = text.back();
  double factor = 1.0;
  // The letters are case-sensitive: 'm' scales by a thousandth, while 'M' is no scale letter and
  // stays part of the number text.
  switch (text[text.size() - 2]) {
    case 'f': factor = 1e-15; break;
    case 'p': factor = 1e-12; break;
    case 'n': factor = 1e-9; break;
    case 'u': factor = 1e-6; break;
    case 'm': factor = 1e-3; break;
    case 'k': factor = 1e3; break;
    // Usually the last digit of the number: in "12V" the '2' ends up here, the factor stays 1 and
    // the number text is "12".
    default: break;
  }
  size_t numberLength = text.size() - 1;
  // An exact comparison works here, because none of the letters sets the factor to 1.0. It
  // therefore tells whether a letter has to be cut off: "1.5kV" has 5 characters, and the first 3
  // are the number.
  if (factor != 1.0) {
    // A text such as "mV" has a scale and a unit but no number.
    if (text.size() == 2) return false;
    numberLength = text.size() - 2;
  }
  double number = 0.0;
  // On failure the value keeps what the caller had in it, while the unit has already been
  // overwritten.
  if (!cOxString(text.substr(0, numberLength)).toDouble(number)) return false;
  value = factor * number;
  return true;
}

bool cDevice::convertProperty(const variable_list*, cDeviceProperty&,
                              const std::vector<uint32_t>&, bool) const {
  // No conversion by default: the property stays as it was, and false says so.
  return false;
}

// Also changes nothing, but answers true, unlike the form that takes an object identifier.
bool cDevice::convertProperty(const variable_list*, cDeviceProperty&, bool) const { return true; }

// --- connection kinds ---

bool cDevice::checkIsSnmpInterface(unsigned kind) { return device::checkIsSnmpInterface(asKind(kind)); }
// This form and the other member forms below judge the current interface type. They do not fall
// back to the last identified one as the connection texts do.
bool cDevice::checkIsSnmpInterface() const { return checkIsSnmpInterface(mInterfaceType); }
bool cDevice::checkIsSerialInterface(unsigned kind) {
  return device::checkIsSerialInterface(asKind(kind));
}
bool cDevice::checkIsSerialInterface() const { return checkIsSerialInterface(mInterfaceType); }
bool cDevice::checkIsZuzInterface(unsigned kind) { return device::checkIsZuzInterface(asKind(kind)); }
bool cDevice::checkIsZuzInterface() const { return checkIsZuzInterface(mInterfaceType); }
bool cDevice::checkIsDizInterface(unsigned kind) { return device::checkIsDizInterface(asKind(kind)); }
bool cDevice::checkIsDizInterface() const { return checkIsDizInterface(mInterfaceType); }
bool cDevice::checkIsZavInterface(unsigned kind) { return device::checkIsZavInterface(asKind(kind)); }
bool cDevice::checkIsZavInterface() const { return checkIsZavInterface(mInterfaceType); }
// The rules for each kind sit in the device:: functions; the pairs here only supply the kind,
// either as a number or from this device. A change of rule belongs there, so that both forms keep
// agreeing.
bool cDevice::checkIsInterfaceAvoidingTimeout(unsigned kind) {
  return device::checkIsInterfaceAvoidingTimeout(asKind(kind));
}
bool cDevice::checkIsInterfaceAvoidingTimeout() const {
  return checkIsInterfaceAvoidingTimeout(mInterfaceType);
}
bool cDevice::checkRequiresMirroredCommunication(unsigned kind) {
  return device::checkRequiresMirroredCommunication(asKind(kind));
}
bool cDevice::checkRequiresMirroredCommunication() const {
  return checkRequiresMirroredCommunication(mInterfaceType);
}
bool cDevice::checkSetVoltageSupportsFloat(unsigned kind) {
  return device::checkSetVoltageSupportsFloat(asKind(kind));
}
bool cDevice::checkSetVoltageSupportsFloat() const {
  return checkSetVoltageSupportsFloat(mInterfaceType);
}
bool cDevice::checkIsSerialNetworkInterface(unsigned kind) {
  return device::checkIsSerialNetworkInterface(asKind(kind));
}
bool cDevice::checkIsSerialNetworkInterface() const {
  return checkIsSerialNetworkInterface(mInterfaceType);
}
bool cDevice::checkIsCanInterface(unsigned kind) { return device::checkIsCanInterface(asKind(kind)); }
bool cDevice::checkIsCanInterface() const { return checkIsCanInterface(mInterfaceType); }
bool cDevice::checkIsSocketCanInterface(unsigned kind) {
  return device::checkIsSocketCanInterface(asKind(kind));
}
bool cDevice::checkIsSocketCanInterface() const { return checkIsSocketCanInterface(mInterfaceType); }
bool cDevice::checkIsNetworkCanInterface(unsigned kind) {
  return device::checkIsNetworkCanInterface(asKind(kind));
}
bool cDevice::checkIsNetworkCanInterface() const {
  return checkIsNetworkCanInterface(mInterfaceType);
}
bool cDevice::checkIsSerialCanInterface(unsigned kind) {
  return device::checkIsSerialCanInterface(asKind(kind));
}
bool cDevice::checkIsSerialCanInterface() const { return checkIsSerialCanInterface(mInterfaceType); }
bool cDevice::checkIsUsbCanInterface(unsigned kind) {
  return device::checkIsUsbCanInterface(asKind(kind));
}
bool cDevice::checkIsUsbCanInterface() const { return checkIsUsbCanInterface(mInterfaceType); }

unsigned cDevice::getCanBusBaudRate(unsigned kind) {
  return device::getCanBusBaudRate(asKind(kind));
}
unsigned cDevice::getCanBusBaudRate() const { return getCanBusBaudRate(mInterfaceType); }

std::string cDevice::getInterfaceTypeAsString(unsigned kind) {
  return device::getInterfaceTypeAsString(asKind(kind));
}
// Names the current type, so it can say "not identified" in its own words while
// getConnectionAsString() still describes the last known connection.
std::string cDevice::getInterfaceTypeAsString() const {
  return getInterfaceTypeAsString(mInterfaceType);
}

std::string cDevice::getConnectionAsString() const {
  // The values are matched by position: kind, address, port, second port, community, port name.
  // The two ports could be swapped without an error from the compiler.
  return device::getConnectionAsString({getConnectionKind(), mIpAddress.getText(), mPort, mSecondPort,
                                        mCommunity, mPortName});
}

// For texts that must not show the community. It is still passed in, and the device:: function
// leaves it out.
std::string cDevice::getConnectionAsStringWithoutCommunity() const {
  return device::getConnectionAsStringWithoutCommunity(
      {getConnectionKind(), mIpAddress.getText(), mPort, mSecondPort, mCommunity, mPortName});
}

zel::device_interface_type cDevice::getConnectionKind() const {
  // While the device is not identified, its last identified kind stands in, so the connection text
  // does not lose its form. After clear() both are unidentified and there is nothing to fall back
  // to.
  return mInterfaceType == zel::interface_not_identified ? mLastIdentifiedInterfaceType : mInterfaceType;
}

// Resets the device and sets it up for the SCPI connection described by the text.
void cDevice::initForNetworkScpi(const std::string& text) {
  cIpAddress address;
  uint32_t port = 0;
  // Read into locals first, because clear() below empties the address and port. This also keeps
  // the text usable if it refers to one of the members that are cleared.
  device::readNetworkConnection(text, address, port);
  clear();
  // Has to follow clear(), which sets the type back to not identified. The last identified type is
  // left unset here.
  mInterfaceType = zel::interface_network_scpi;
  mIpAddress = address;
  mPort = port;
}

// --- messages ---

void cDevice::postAction(unsigned type, std::vector<int64_t> integers, const std::string* text) {
  // Read once, so the object tested for null is also the one called, even if another thread
  // changes the callback meanwhile.
  cZelVirtual* callBack = mCallBack;
  // Without a callback the message is dropped, and the sender is not told.
  if (callBack == nullptr) return;
  cZelAction action(type);
  action.intArguments = std::move(integers);
  // Device texts carry names (a port, a file) and what came from the line
  // or the module, none of which need be UTF-8: they keep their bytes, and
  // only their drawing reads them as text.
  if (text != nullptr) action.stringArguments.push_back(*text);
  callBack->zelVirtualCallBackFromThread(0, action);
}

// Carries only the severity and no device id, since it belongs to no crate.
void cDevice::logCommonMessage(unsigned severity, const std::string& text) {
  // Severity 6 is still sent, 7 is dropped without notice. The other message functions keep the
  // same limit.
  if (severity <= kMaxSeverity) postAction(kCommonLog, {widen(severity)}, &text);
}

// Differs from the log form only in the action number, by which the receiver tells the two apart.
void cDevice::statusCommonMessage(unsigned severity, const std::string& text) {
  if (severity <= kMaxSeverity) postAction(kCommonStatus, {widen(severity)}, &text);
}

void cDevice::logCrateMessage(unsigned severity, const std::string& text) {
  // The integers have no names in the action, so their order is the agreement with the receiver:
  // device id first, then slot and channel where there are any, severity last.
  if (severity <= kMaxSeverity) postAction(kCrateLog, {widen(mDeviceId), widen(severity)}, &text);
}

void cDevice::logSlotMessage(unsigned slot, unsigned severity, const std::string& text) {
  if (severity <= kMaxSeverity)
    postAction(kSlotLog, {widen(mDeviceId), widen(slot), widen(severity)}, &text);
}

void cDevice::logChannelMessage(unsigned slot, unsigned channel, unsigned severity,
                                const std::string& text) {
  // Slot and channel are sent as given, without a check that the device has them.
  if (severity <= kMaxSeverity)
    postAction(kChannelLog, {widen(mDeviceId), widen(slot), widen(channel), widen(severity)},
               &text);
}

// Sends one message per channel, counted from 0: with 3 channels they go to 0, 1 and 2, with 0
// channels nothing is sent.
void cDevice::logAllChannelMessage(unsigned channels, unsigned slot, int severity,
                                   const std::string& text) {
  // A negative severity becomes a huge one and is dropped like any above 6.
  for (unsigned channel = 0; channel < channels; ++channel)
    logChannelMessage(slot, channel, static_cast<unsigned>(severity), text);
}

void cDevice::statusCrateMessage(unsigned severity, const std::string& text) {
  if (severity <= kMaxSeverity)
    postAction(kCrateStatus, {widen(mDeviceId), widen(severity)}, &text);
}

void cDevice::statusSlotMessage(unsigned slot, unsigned severity, const std::string& text) {
  if (severity <= kMaxSeverity)
    postAction(kSlotStatus, {widen(mDeviceId), widen(slot), widen(severity)}, &text);
}

// Takes the same four integers in the same order as logChannelMessage(), so a change to one should
// be made in both.
void cDevice::statusChannelMessage(unsigned slot, unsigned channel, unsigned severity,
                                   const std::string& text) {
  if (severity <= kMaxSeverity)
    postAction(kChannelStatus, {widen(mDeviceId), widen(slot), widen(channel), widen(severity)},
               &text);
}

// A null text means that the action carries no string at all, whereas an empty message text would
// add one empty string. There is no severity either, so the limit does not apply.
void cDevice::clearCrateMessages() { postAction(kClearCrate, {widen(mDeviceId)}, nullptr); }

void cDevice::clearSlotMessages(unsigned slot) {
  // Names device and slot only; which messages are removed is up to the receiver of the action.
  postAction(kClearSlot, {widen(mDeviceId), widen(slot)}, nullptr);
}

void cDevice::clearChannelMessages(unsigned slot, unsigned channel) {
  postAction(kClearChannel, {widen(mDeviceId), widen(slot), widen(channel)}, nullptr);
}

// --- communication log ---

std::string cDevice::formatCommunicationLogLine(const std::string& text, bool writing,
                                                const std::string& prefix) {
  // With the prefix "A" a sent text starts with "A writing ", a received one with "A reading ". An
  // empty prefix leaves the blank in front.
  return prefix + (writing ? " writing " : " reading ") + cZelCurveData::showLineBreaks(text);
}

void cDevice::writeMessageToCommunicationLog(const std::string& text, bool writing) {
  // Tested before the name is asked, because getDeviceName() goes through the device's own update
  // function and would be wasted work without a log.
  if (mCurveData == nullptr) return;
  writeMessageToCommunicationLog(text, writing, getDeviceName());
}

void cDevice::writeMessageToCommunicationLog(const std::string& text, bool writing,
                                             const std::string& prefix) {
  // Tested again although the short form has done so: this form is also called directly, and the
  // pointer may have changed while the name was fetched.
  cZelCurveData* curveData = mCurveData;
  if (curveData == nullptr) return;
  curveData->writeMessageToCommunicationLog(formatCommunicationLogLine(text, writing, prefix));
}

// Writes nothing for SNMP variables: the base neither formats them nor reaches the curve data from
// here.
void cDevice::writeMessageToCommunicationLog(const variable_list*, bool, const std::string&,
                                             const cDeviceProperty&) {}

}  // namespace ox3
