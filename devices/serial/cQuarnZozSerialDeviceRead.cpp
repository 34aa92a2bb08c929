// The read cycle of a ZOZ/ZUZ module: one pass per call of the reading
// thread, one command per pass, the answer stored under the device mutex.

#include <cmath>
#include <sstream>
#include <string>

#include "base/dateAndTime.h"
#include "devices/livedata/cOxWpDataPlugin.h"
#include "devices/livedata/cZelCurveData.h"
#include "devices/serial/cQuarnZozSerialDevice.h"
#include "devices/serial/quarnZozReadSteps.h"
#include "devices/serial/serialDeviceValues.h"

namespace ox3 {

using namespace deviceProperty;

bool cQuarnZozSerialDevice::serialDeviceVirtualReadData(unsigned& index, unsigned& channel) {
  using enum quarnZozSerialDevice::read_step;
  bool optimize = true;
  {
    cOxScopedLock lock(mMutex);
    if (cZelCurveData* curves = mCurveData) optimize = curves->lockAndGetFlagOptionOptimizeForFrequentMeasurements();
  }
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
  unsigned count;
  {
    cOxScopedLock lock(mMutex);
    count = channelCountLocked();
  }
  if (channel < count) {
    if (index > read_step_last) resetReadCommandIndex(index, channel);
  } else {
    channel = 0;
    if (++index > read_step_last) resetReadCommandIndex(index, channel);
  }
  // A setting the module may still take late is read back by whole cycles
  // until its read-backs decide it.
  bool reduced = optimize && !checkWatchingLateWrites();
  {
    cOxScopedLock lock(mMutex);
    reduced = reduced && fullCycleDone;
  }
  if (haveEntry && entry.type != deviceProperty::type_undefined) {
    channel = entry.channelIndex;
    carryOutWrite(entry, index);
  } else if (reduced) {
    moveReducedCycle(index, channel);
  }
  if (haveEntry) writeHandled();
  if (checkSendOnlyQueuedWrites()) {
    updateConnectionState(!unidentified);
    return false;
  }
  // A write the module left unacknowledged puts it in doubt at once: the
  // rest of the pass takes no reading under its name either. A module that
  // has not named itself has no reading of its own at all.
  if (haveEntry && checkIdentityInDoubt()) known = false;
  if (unidentified) known = false;
  if (known) {
    runReadCommand(index, channel);
    ++channel;
  }
  {
    cOxScopedLock lock(mMutex);
    if (pendingWrites.empty()) mFlagUpdating = false;
  }
  updateConnectionState(!unidentified);
  return known;
}

void cQuarnZozSerialDevice::resetReadCommandIndex(unsigned& index, unsigned& channel) {
  using enum quarnZozSerialDevice::read_step;
  index = read_step_first;
  channel = 0;
  cOxScopedLock lock(mMutex);
  setFlagCycleIsCompleteLocked(true);
  for (cChannel& c : channels) c.softwareTripHandled = false;
}

void cQuarnZozSerialDevice::askIdentity() {
  cOxString answer;
  bool mirrored;
  {
    cOxScopedLock lock(mMutex);
    // A probe that found no module leaves kind 10; the next one speaks the
    // dialogue of the module last identified on the line.
    mirrored = checkRequiresMirroredCommunication(getConnectionKind());
  }
  if (mirrored) getZuzModuleTypeMirroredCommunication(answer);
  else getZuzModuleType(answer);
}

bool cQuarnZozSerialDevice::knowWhoAnswers() {
  switch (checkWhoAnswers([this](bool& namedNone) { return askZozSerialNumber(namedNone); },
                          [this] { askIdentity(); })) {
    case identityCheck::unanswered: return false;
    case identityCheck::same: return true;
    case identityCheck::replaced: break;
  }
  takeAnotherModule();
  return true;
}

void cQuarnZozSerialDevice::takeAnotherModule() {
  {
    cOxScopedLock lock(mMutex);
    channels.clear();
    currentDigits = 0;
    currentExponent = 0;
    currentPrecisionChanged = false;
    fullCycleDone = false;
    connectionChanged = true;
    dropCurveSectionLocked();
  }
  takeIdentifiedLayout();
  createCurves();
}

void cQuarnZozSerialDevice::identifyInPass() {
  askIdentity();
  bool named;
  {
    cOxScopedLock lock(mMutex);
    named = !serialNumber.empty();
  }
  if (!named) {
    takeIdentifiedLayout();
    return;
  }
  settleIdentityDoubt();
  // The module forgotten answers again and carries on with its channels
  // and curves; another one is taken as a replacement.
  if (settleForgottenModule() == identityCheck::replaced) {
    takeAnotherModule();
    return;
  }
  takeIdentifiedLayout();
}

void cQuarnZozSerialDevice::takeIdentifiedLayout() {
  cOxScopedLock lock(mMutex);
  isZuz = false;
  if (serialNumber.empty()) return;
  applyChannelLayoutLocked(mInterfaceType);
  if (currentDigits == 0 && !currentPrecisionChanged) {
    currentDigits = 5;
    currentExponent = -9;
  }
  ++mStructureUpdateIndex;
  renameCurveSectionLocked(moduleName + " - " + serialNumber);
}

// --- queries of the cycle ---

unsigned cQuarnZozSerialDevice::readsEndingAFailureSpell() const { return quarnZozSerialDevice::read_step_last + 1; }

void cQuarnZozSerialDevice::readFailed(unsigned channel) {
  logReadFailure(channel, "Reading from " + mPortName + " failed.");
  cOxScopedLock lock(mMutex);
  connectionChanged = false;
}

bool cQuarnZozSerialDevice::queryRead(const std::string& command, std::string& value,
                                      unsigned channel) {
  cOxString raw;
  if (query(command, raw, value) == zel::serial_read_ok) {
    noteReadAnswered();
    return true;
  }
  readFailed(channel);
  return false;
}

bool cQuarnZozSerialDevice::queryRead(const std::string& command, unsigned char& value,
                                      unsigned channel) {
  cOxString raw;
  if (query(command, raw, value) == zel::serial_read_ok) {
    noteReadAnswered();
    return true;
  }
  readFailed(channel);
  return false;
}

bool cQuarnZozSerialDevice::queryRead(const std::string& command, double& value, unsigned channel,
                                      cOxString& raw) {
  if (query(command, raw, value) == zel::serial_read_ok) {
    noteReadAnswered();
    return true;
  }
  readFailed(channel);
  return false;
}

bool cQuarnZozSerialDevice::queryReadGetCurrentPrecision(const std::string& command, double& value,
                                                         unsigned channel) {
  cOxString answer;
  if (query(command, answer) == zel::serial_read_ok) {
    int exponent;
    {
      cOxScopedLock lock(mMutex);
      getCurrentPrecisionFromString(answer);
      exponent = currentExponent;
    }
    cOxString number = answer;
    if (convertStringToDouble(number, value, exponent)) {
      noteReadAnswered();
      return true;
    }
  }
  readFailed(channel);
  return false;
}

bool cQuarnZozSerialDevice::queryWriteImpl(const std::string& command, std::string& answer,
                                           zel::serial_read_type& result) {
  cOxString raw;
  result = query(command, raw, answer);
  return result == zel::serial_read_ok;
}

// --- storing ---

void cQuarnZozSerialDevice::storeValue(unsigned channel, double cChannel::*field, double value) {
  cOxScopedLock lock(mMutex);
  if (channel >= channelCountLocked()) return;
  double& stored = channels[channel].*field;
  if (!serialDevice::readingDiffers(stored, value)) return;
  stored = value;
  ++mValueUpdateIndex;
}

void cQuarnZozSerialDevice::storeValue(unsigned channel, uint8_t cChannel::*field,
                                       uint8_t value) {
  cOxScopedLock lock(mMutex);
  if (channel >= channelCountLocked()) return;
  uint8_t& stored = channels[channel].*field;
  if (stored == value) return;
  stored = value;
  ++mValueUpdateIndex;
}

void cQuarnZozSerialDevice::pushSample(unsigned channel, property_type type, double value) {
  cOxScopedLock lock(mMutex);
  // A stopped device has closed its section; nothing may reach it then.
  if (mCurveData == nullptr || channel >= channelCountLocked()) return;
  channels[channel].appendCurveValue(type, serialDevice::wholeSecondsNow(), value);
}

void cQuarnZozSerialDevice::runReadCommand(unsigned index, unsigned channel) {
  using enum quarnZozSerialDevice::read_step;
  unsigned count;
  double voltageNominal;
  double currentNominal;
  {
    cOxScopedLock lock(mMutex);
    count = channelCountLocked();
    voltageNominal = nominalVoltage;
    currentNominal = nominalCurrent;
  }
  if (channel >= count) return;
  const bool zuz = checkIsZuzInterface();
  const std::string n = std::to_string(channel + 1);
  double value = 0.0;
  unsigned char byte = 0;
  cOxString raw;
  switch (index) {
    case read_status_byte:
      readStatusByte(channel, n);
      return;
    case read_status_text: {
      std::string status;
      if (queryRead("S" + n + "\r\n", status, channel)) setStringStatus(status, channel);
      return;
    }
    case read_voltage_limit:
      if (queryRead("M" + n + "\r\n", value, channel, raw))
        storeValue(channel, &cChannel::voltageLimit, value * 0.01 * voltageNominal);
      return;
    case read_current_limit:
      if (queryRead("N" + n + "\r\n", value, channel, raw))
        storeValue(channel, &cChannel::currentLimit, value * 0.01 * currentNominal);
      return;
    case read_auto_start:
      if (queryRead("A" + n + "\r\n", byte, channel))
        storeValue(channel, &cChannel::autoStartRegister, byte);
      return;
    case read_set_voltage:
      if (queryRead("D" + n + "\r\n", value, channel, raw)) {
        storeValue(channel, &cChannel::setVoltage, value);
        noteReadBack(type_vset, channel, value);
      }
      return;
    case read_current_trip: {
      const bool ok = zuz ? queryRead("LB" + n + "\r\n", value, channel, raw)
                          : queryReadGetCurrentPrecision("L" + n + "\r\n", value, channel);
      if (!ok) return;
      storeValue(channel, &cChannel::currentTrip, value);
      noteReadBack(zuz ? type_trip_current_1st_measurement_range_ma_range : type_iset, channel, value);
      return;
    }
    case read_measured_voltage:
      readMeasuredVoltage(channel, n, voltageNominal);
      return;
    case read_measured_current:
      readMeasuredCurrent(channel, n);
      return;
    case read_ramp_speed:
      if (!queryRead("V" + n + "\r\n", byte, channel)) return;
      storeValue(channel, &cChannel::rampSpeed, byte);
      noteReadBack(type_voltage_ramp_speed, channel, byte);
      return;
    case read_micro_range_trip:
      readMicroRangeTripEndingCycle(channel, n, zuz);
      return;
    default:
      return;
  }
}

void cQuarnZozSerialDevice::readStatusByte(unsigned channel, const std::string& n) {
  unsigned char byte = 0;
  if (queryRead("T" + n + "\r\n", byte, channel)) {
    std::string before;
    std::string after;
    int severity = 1;
    {
      cOxScopedLock lock(mMutex);
      if (channel >= channelCountLocked()) return;
      cChannel& c = channels[channel];
      if (byte == c.moduleStatus) return;
      before = c.getChannelStatusAsString(mFlagConnected);
      c.moduleStatus = byte;
      ++mValueUpdateIndex;
      after = c.getChannelStatusAsString(mFlagConnected);
      severity = c.statusSeverity;
    }
    if (after != before)
      logChannelMessage(0, channel, static_cast<unsigned>(severity),
                        "Status changed to \"" + after + "\".");
  }
}

void cQuarnZozSerialDevice::readMeasuredVoltage(unsigned channel, const std::string& n, double voltageNominal) {
  double value = 0.0;
  cOxString raw;
  if (queryRead("U" + n + "\r\n", value, channel, raw)) {
    if (std::fabs(value) > 10000.0 && std::fabs(value) > 2.0 * voltageNominal) {
      logChannelMessage(0, channel, 3,
                        "Reading from " + mPortName + " failed (received \"" + raw + "\").");
      return;
    }
    storeValue(channel, &cChannel::measuredVoltage, value);
    pushSample(channel, type_vmeas, value);
  }
}

void cQuarnZozSerialDevice::readMeasuredCurrent(unsigned channel, const std::string& n) {
  double value = 0.0;
  cOxString raw;
  if (queryRead("I" + n + "\r\n", value, channel, raw)) {
    std::string message;
    {
      cOxScopedLock lock(mMutex);
      if (channel >= channelCountLocked()) return;
      cChannel& c = channels[channel];
      if (serialDevice::readingDiffers(c.measuredCurrent, value)) {
        c.measuredCurrent = value;
        ++mValueUpdateIndex;
      }
      if (c.softwareCurrentTrip > 0 && value > c.softwareCurrentTrip) {
        c.softwareTripEvent = true;
        if (!c.softwareTripHandled) {
          c.softwareTripHandled = true;
          std::ostringstream text;
          text << "Software trip current (" << c.softwareCurrentTrip * 1e6
               << " uA) exceeded by measured current (" << value * 1e6
               << " uA). Ramping down.";
          message = text.str();
          cDeviceProperty confirm(type_confirm_channel_voltage_settings);
          confirm.channelIndex = channel;
          cDeviceProperty zero(type_vset, 0.0);
          zero.channelIndex = channel;
          pendingWrites.push_front(confirm);
          pendingWrites.push_front(zero);
          mFlagUpdating = true;
        }
      }
    }
    if (!message.empty()) logChannelMessage(0, channel, 2, message);
    pushSample(channel, type_imeas, value);
  }
}

void cQuarnZozSerialDevice::readMicroRangeTripEndingCycle(unsigned channel, const std::string& n, bool zuz) {
  double value = 0.0;
  if (zuz && queryReadGetCurrentPrecision("LS" + n + "\r\n", value, channel)) {
    storeValue(channel, &cChannel::currentTripMicroRange, value);
    noteReadBack(type_trip_current_2nd_measurement_range_ua_range, channel, value);
  }
  cOxScopedLock lock(mMutex);
  if (!fullCycleDone && channel + 1 == channelCountLocked()) {
    if (!connectionChanged) fullCycleDone = true;
    connectionChanged = false;
  }
}

// --- reduced cycle ---

void cQuarnZozSerialDevice::blankChannel(unsigned channel) {
  std::string empty;
  setStringStatus(empty, channel);
  bool voltage = false;
  bool current = false;
  {
    cOxScopedLock lock(mMutex);
    if (channel >= channelCountLocked()) return;
    cChannel& c = channels[channel];
    if (!std::isnan(c.measuredVoltage)) {
      c.measuredVoltage = std::nan("");
      ++mValueUpdateIndex;
      voltage = true;
    }
    if (!std::isnan(c.measuredCurrent)) {
      c.measuredCurrent = std::nan("");
      ++mValueUpdateIndex;
      current = true;
    }
  }
  if (voltage) pushSample(channel, type_vmeas, std::nan(""));
  if (current) pushSample(channel, type_imeas, std::nan(""));
}

void cQuarnZozSerialDevice::moveReducedCycle(unsigned& index, unsigned& channel) {
  using enum quarnZozSerialDevice::read_step;
  bool a = true;
  bool b = true;
  bool precisionKnown;
  {
    cOxScopedLock lock(mMutex);
    const unsigned count = channelCountLocked();
    if (count > 0) a = channels[0].checkMeasurementsRequired(mFlagConnected);
    if (count > 1) b = channels[1].checkMeasurementsRequired(mFlagConnected);
    precisionKnown = currentDigits != 0 || currentExponent != 0;
  }
  if (a && !b) blankChannel(1);
  else if (!a && b) blankChannel(0);
  const bool onlyFirst = a && !b;
  const bool onlySecond = !a && b;
  auto toMeasurements = [&] {
    index = read_measured_voltage;
    channel = onlySecond ? 1 : 0;
  };
  switch (index) {
    case read_status_byte:
      break;
    case read_status_text:
    case read_measured_voltage:
      if (onlyFirst && channel == 1) {
        index = index == read_status_text ? read_measured_voltage : read_measured_current;
        channel = 0;
      } else if (onlySecond && channel == 0) {
        channel = 1;
      }
      break;
    case read_voltage_limit:
    case read_current_limit:
    case read_auto_start:
    case read_set_voltage:
      toMeasurements();
      break;
    case read_current_trip:
      if (checkIsZuzInterface() || precisionKnown) toMeasurements();
      break;
    case read_measured_current:
      if (onlyFirst && channel == 1) resetReadCommandIndex(index, channel);
      else if (onlySecond && channel == 0) channel = 1;
      break;
    default:
      resetReadCommandIndex(index, channel);
      break;
  }
}

// --- connection ---

void cQuarnZozSerialDevice::updateConnectionState(bool moduleNamed) {
  updateConnectionStateWith(
      [this](bool changed) {
        if (!changed) return;
        fullCycleDone = false;
        connectionChanged = true;
      },
      moduleNamed);
}

}  // namespace ox3
