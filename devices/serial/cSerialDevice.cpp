#include "devices/serial/cSerialDevice.h"

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <iterator>

#include "devices/livedata/cOxWpDataPlugin.h"
#include "devices/livedata/cZelCurveData.h"
#include "devices/model/cReadingFreshness.h"
#include "devices/model/writeWords.h"
#include "devices/serial/serialDeviceValues.h"

namespace ox3 {

namespace {

const char* const kUnidentifiedName = "Serial Device";
// Failed queries in a row beyond which the line counts as lost.
constexpr unsigned kFailuresBeforeLost = 5;
// Queries answered in step in a row before a lost connection is said
// established again.
constexpr unsigned kAnswersToEstablish = 2;
const char* const kConnectionLost = "Connection lost.";
constexpr unsigned kConnectionLostSeverity = 2;

}  // namespace

cSerialDevice::cSerialDevice()
    : cReadingThreadDevice(joinLimitMs),
      nominalVoltage(serialDevice::kNaN),
      nominalCurrent(serialDevice::kNaN),
      mReceiveBuffer(receiveBufferSize) {
  clear();
}

cSerialDevice::cSerialDevice(cZelCurveData& curves)
    : cReadingThreadDevice(curves, joinLimitMs),
      nominalVoltage(serialDevice::kNaN),
      nominalCurrent(serialDevice::kNaN),
      mReceiveBuffer(receiveBufferSize) {
  clear();
}

cSerialDevice::cSerialDevice(const cSerialDevice& other)
    : cReadingThreadDevice(other),
      moduleName(other.moduleName),
      moduleType(other.moduleType),
      firmwareRelease(other.firmwareRelease),
      serialNumber(other.serialNumber),
      nominalVoltage(other.nominalVoltage),
      nominalCurrent(other.nominalCurrent),
      errorCount(other.errorCount),
      answeredInARow(other.answeredInARow),
      // The section belongs to the original's run; a copy builds its own.
      curveSection(nullptr),
      mReceiveBuffer(receiveBufferSize) {}

cSerialDevice::~cSerialDevice() {
  stopAndEndReadingThread();
  closeFileDesciptor();
}

void cSerialDevice::clear() {
  cReadingThreadDevice::clear();
  clearIdentity();
}

void cSerialDevice::clearIdentity() {
  moduleName = kUnidentifiedName;
  moduleType.clear();
  firmwareRelease.clear();
  serialNumber.clear();
  nominalVoltage = serialDevice::kNaN;
  nominalCurrent = serialDevice::kNaN;
}

void cSerialDevice::forgetModuleInDoubt() {
  bool wasConnected = false;
  {
    cOxScopedLock lock(mMutex);
    if (moduleKeyLocked().empty()) return;
    mForgottenIdentity = identityLocked();
    clearIdentity();
    mIdentityInDoubt = true;
    ++mStructureUpdateIndex;
    ++mValueUpdateIndex;
    wasConnected = mFlagConnected;
    mFlagConnected = false;
  }
  if (wasConnected) logConnectionChange(kConnectionLost, kConnectionLostSeverity);
}

void cSerialDevice::copyData(const cSerialDevice& other) {
  moduleName = other.moduleName;
  moduleType = other.moduleType;
  firmwareRelease = other.firmwareRelease;
  serialNumber = other.serialNumber;
  nominalVoltage = other.nominalVoltage;
  nominalCurrent = other.nominalCurrent;
}

// --- port ---

bool cSerialDevice::setFileDesciptor(int fd, zel::device_interface_type kind) {
  closeFileDesciptor();
  if (fd < 0) {
    mOpenFailed = true;
    return false;
  }
  mLine.adopt(fd);
  return initSerial(fd, kind);
}

bool cSerialDevice::openSerial() {
  if (checkPortIsOpen()) return true;
  const int fd = cSerialPortDevice::openForExclusiveUse(mPortName);
  if (fd < 0) {
    mOpenError = errno;
    mOpenFailed = true;
    return false;
  }
  mOpenFailed = false;
  mLine.adopt(fd);
  // While no module is identified the port keeps the speed of the module
  // last identified on it (a DO51R's 115200 bit/s).
  return initSerial(fd, getConnectionKind());
}

bool cSerialDevice::openSerialInPass() {
  if (checkPortIsOpen()) return false;
  const bool failedBefore = mOpenFailed;
  const bool opened = openSerial();
  if (!checkPortIsOpen()) {
    mIdentityInDoubt = true;
    dropWritesWhileThePortIsGone();
  }
  // A port that stays missing is tried at the reading loop's pace, said
  // once and without a new structure each time.
  if (!opened && failedBefore) return false;
  if (!opened && mOpenFailed) logCrateMessage(2, cSerialPortDevice::openFailureLine(mPortName, mOpenError));
  cOxScopedLock lock(mMutex);
  ++mStructureUpdateIndex;
  return checkPortIsOpen();
}

bool cSerialDevice::openSerial(const std::string& port) {
  mPortName = port;
  return openSerial();
}

bool cSerialDevice::initSerial(int fd, zel::device_interface_type kind) {
  return mLine.initSerial(fd, getExpectedBaudRate(kind));
}

void cSerialDevice::closeFileDesciptor() {
  cOxScopedLock lock(mMutex);
  mLine.closeSerial();
  mOpenFailed = false;
}

int cSerialDevice::getFileDescriptor() const {
  if (checkPortIsOpen()) return mLine.getDescriptor();
  return mOpenFailed ? -1 : 0;
}

bool cSerialDevice::writeCmd(const std::string& text) { return mLine.writeCmd(text); }

int cSerialDevice::writeToFd(const std::string& text) {
  const int written = mLine.writeToFd(text);
  if (written > 0) writeMessageToCommunicationLog(text.substr(0, static_cast<size_t>(written)), true);
  return written;
}

int cSerialDevice::readFromFd(cOxString& text) {
  if (!checkPortIsOpen()) return -1;
  const ssize_t received = ::read(mLine.getDescriptor(), mReceiveBuffer.data(), mReceiveBuffer.size());
  if (received <= 0) return received < 0 ? -1 : 0;
  size_t first = 0;
  const size_t count = static_cast<size_t>(received);
  mBytesHeard += count;
  while (first < count && mReceiveBuffer[first] == '\0') ++first;
  size_t end = count;
  while (end > first && mReceiveBuffer[end - 1] == '\0') --end;
  if (end > first) text.assign(mReceiveBuffer.data() + first, end - first);
  else text.clear();
  return static_cast<int>(count - first);
}

unsigned cSerialDevice::getExpectedBaudRate(zel::device_interface_type kind) {
  static const speed_t kSpeeds[] = {
      B50,     B75,     B110,    B134,     B150,     B200,     B300,     B600,
      B1200,   B1800,   B2400,   B4800,    B9600,    B19200,   B38400,   B57600,
      B115200, B230400, B460800, B500000,  B576000,  B921600,  B1000000, B1152000,
      B1500000, B2000000, B2500000, B3000000, B3500000, B4000000};
  // The speed kinds strictly inside their range, B50 first.
  constexpr uint32_t firstSpeed = zel::interface_serial_speed_first + 1;
  static_assert(firstSpeed + std::size(kSpeeds) == zel::interface_serial_speed_last);
  if (kind >= firstSpeed && kind < firstSpeed + std::size(kSpeeds)) return kSpeeds[kind - firstSpeed];
  if (kind == zel::interface_do51r) return B115200;
  return B9600;
}

// --- reading ---

bool cSerialDevice::deviceVirtualStopReadingOfData() {
  {
    cOxScopedLock lock(mMutex);
    // The curve definitions stay with the module: only another one
    // identified on the line makes new ones.
    closeCurveSectionLocked();
  }
  return cReadingThreadDevice::deviceVirtualStopReadingOfData();
}

void cSerialDevice::deviceVirtualCloseConnection() {
  // Closing under a running reader would free the descriptor number for
  // another port while the thread still reads and writes it.
  if (checkReadingThreadIsRunning()) {
    requestStop();
    return;
  }
  closeFileDesciptor();
}

bool cSerialDevice::deviceVirtualCheckLinkIsUp() {
  cOxScopedLock lock(mMutex);
  return mFlagConnected;
}

bool cSerialDevice::serialDeviceVirtualReadData(unsigned&, unsigned&) { return false; }

// A device of no family knows no module's commands.
void cSerialDevice::serialDeviceVirtualCarryOutWrite(const cDeviceProperty& write, unsigned&) {
  reportNotSent(write, noModuleReason());
}

void cSerialDevice::serialDeviceVirtualHandleAgentRequest(const cOxString&, cOxString& answer,
                                                          bool) {
  answer = "????";
}

void cSerialDevice::readingStep(unsigned& step, unsigned& channel) {
  {
    cOxScopedLock lock(mMutex);
    mWritesGivenBeforePass = pendingWrites.size();
  }
  if (mSendOnlyQueuedWrites) sendQueuedWriteOnly(step);
  else serialDeviceVirtualReadData(step, channel);
  if (!mLateWrites.empty()) endLateWrites(mLateWrites.takeSettledAsNotTaken(cReadingFreshness::nowMs()));
}

void cSerialDevice::endOfReading() {
  // No read-back decides them any more.
  endLateWrites(mLateWrites.takeAll());
  closeFileDesciptor();
}

void cSerialDevice::endLateWrites(const std::vector<cLateWrites::cLateWrite>& ended) {
  for (const cLateWrites::cLateWrite& late : ended) mWriteOutcomes.settle(late.writeTag, false);
}

void cSerialDevice::sendQueuedWriteOnly(unsigned& step) {
  openSerialInPass();
  cDeviceProperty write;
  bool taken = false;
  {
    cOxScopedLock lock(mMutex);
    // A write waits for a line that answers and for the module it was given
    // to (a line gone quiet may hold another one); the end names it when
    // neither comes.
    if (mFlagConnected && !mIdentityInDoubt && checkPortIsOpen()) taken = takeNextWriteLocked(write);
  }
  if (!taken) {
    waitUnlessStopRequested(sendOnlyIdleMs);
    return;
  }
  serialDeviceVirtualCarryOutWrite(write, step);
  writeHandled();
  updateConnectionStateWith([this](bool) {
    if (pendingWrites.empty()) mFlagUpdating = false;
  });
}

void cSerialDevice::dropWritesWhileThePortIsGone() { refuseQueuedWrites(lineDownReason()); }

void cSerialDevice::dropWritesOfTheReplacedModule(const std::string& replaced) {
  std::string why = replaced;
  if (!why.empty() && why.back() == '.') why.pop_back();
  dropQueuedWrites(why);
}

void cSerialDevice::refuseQueuedWrites(const std::string& why) {
  if (mSendOnlyQueuedWrites) return;
  std::list<cDeviceProperty> dropped;
  {
    cOxScopedLock lock(mMutex);
    const size_t given = std::min(mWritesGivenBeforePass, pendingWrites.size());
    dropped.splice(dropped.end(), pendingWrites, pendingWrites.begin(),
                   std::next(pendingWrites.begin(), static_cast<std::ptrdiff_t>(given)));
    mWritesGivenBeforePass = 0;
    if (pendingWrites.empty()) mFlagUpdating = false;
  }
  sayNotWritten(dropped, why);
}

void cSerialDevice::dropQueuedWrites(const std::string& why) {
  std::list<cDeviceProperty> dropped;
  {
    cOxScopedLock lock(mMutex);
    dropped.swap(pendingWrites);
    mWritesGivenBeforePass = 0;
    if (!dropped.empty()) mFlagUpdating = false;
  }
  sayNotWritten(dropped, why);
}

void cSerialDevice::sayNotWritten(const std::list<cDeviceProperty>& dropped, const std::string& why) {
  for (const cDeviceProperty& write : dropped) {
    if (write.type == deviceProperty::type_undefined) continue;
    logChannelMessage(writeLogSlot(), write.channelIndex, 3, describeWrite(write) + " was not written: " + why + ".");
    mWriteOutcomes.countFor(write.writeTag, false);
  }
}

std::string cSerialDevice::lineDownReason() const { return "the link to " + getConnectionAsString() + " is down"; }

std::string cSerialDevice::noModuleReason() const { return "no module is identified on " + mPortName; }

bool cSerialDevice::takeWriteForPass(bool known, bool identified, cDeviceProperty& write) {
  if (!known) refuseQueuedWrites(lineDownReason());
  else if (!identified) refuseQueuedWrites(noModuleReason());
  if (!known || !identified) return false;
  cOxScopedLock lock(mMutex);
  return takeNextWriteLocked(write);
}

void cSerialDevice::noteNotTheFamilysModule() {
  errorCount = std::max(errorCount, kFailuresBeforeLost + 1);
  mIdentityInDoubt = true;
}

void cSerialDevice::deviceVirtualRefuseWritesForReplacedModule(const std::vector<cDeviceProperty>& writes) {
  std::string why;
  {
    cOxScopedLock lock(mMutex);
    why = mLastReplacement;
  }
  deviceVirtualRefuseWrites(writes, why);
}

void cSerialDevice::deviceVirtualRefuseWrites(const std::vector<cDeviceProperty>& writes, const std::string& why) {
  sayNotWritten({writes.begin(), writes.end()}, why);
}

// --- queued writes ---

bool cSerialDevice::takeNextWriteLocked(cDeviceProperty& write) {
  if (mWritesWithdrawn || pendingWrites.empty()) return false;
  write = pendingWrites.front();
  pendingWrites.pop_front();
  mWriteInFlight = cWriteInFlight{write};
  mWriteOutcomes.carry(write.writeTag);
  return true;
}

void cSerialDevice::writeHandled() {
  cOxScopedLock lock(mMutex);
  // The end names what went out unacknowledged while it waited.
  if (mSendOnlyQueuedWrites && mWriteInFlight && mWriteInFlight->sent && !mWriteInFlight->answered &&
      !mWriteInFlight->named)
    mUnconfirmedAtEnd.push_back(describeWrite(mWriteInFlight->write));
  mWriteInFlight.reset();
  mWriteOutcomes.carried();
}

cSerialDevice::writeFate cSerialDevice::checkWriteFate() const {
  cOxScopedLock lock(mMutex);
  if (!mWriteInFlight || !mWriteInFlight->sent) return writeFate::notSent;
  return mWriteInFlight->answered ? writeFate::answered : writeFate::unanswered;
}

bool cSerialDevice::beginLine() {
  cOxScopedLock lock(mMutex);
  if (!mWriteInFlight) return true;
  if (mWritesWithdrawn && !mWriteInFlight->sent) return false;
  mWriteInFlight->sent = true;
  mWriteInFlight->answered = false;
  return true;
}

void cSerialDevice::lineNotSent() {
  cOxScopedLock lock(mMutex);
  if (mWriteInFlight && !mWriteInFlight->named) mWriteInFlight->sent = false;
}

void cSerialDevice::noteLineAnswered() {
  cOxScopedLock lock(mMutex);
  if (mWriteInFlight && mWriteInFlight->sent) mWriteInFlight->answered = true;
}

std::string cSerialDevice::describeWrite(const cDeviceProperty& write) const {
  const std::string subject = queuedWriteSubject(write);
  if (write.channelIndex == serialDevice::kAllIndices) return writeWords::describe(subject, write, std::string());
  return writeWords::describe(subject, write, queuedWriteChannelName(write.channelIndex));
}

void cSerialDevice::reportNotWritten(const cDeviceProperty& write) {
  logChannelMessage(writeLogSlot(), write.channelIndex, 3,
                    describeWrite(write) + " was not written: " + lineDownReason() + ".");
}

void cSerialDevice::reportNoCommand(const cDeviceProperty& write) {
  std::string module;
  {
    cOxScopedLock lock(mMutex);
    module = moduleName;
  }
  reportNotSent(write, module + " has no command for it");
}

void cSerialDevice::reportNotSent(const cDeviceProperty& write, const std::string& why) {
  logChannelMessage(writeLogSlot(), write.channelIndex, 3, describeWrite(write) + " was not written: " + why + ".");
  mWriteOutcomes.count(false);
}

void cSerialDevice::countFailedWrite(std::optional<cLateWrites::cLateWrite> late) {
  if (!late || checkWriteFate() != writeFate::unanswered) {
    mWriteOutcomes.count(false);
    return;
  }
  // Awaited before the write stops being the one being sent.
  late->writeTag = mWriteOutcomes.await();
  mLateWrites.watch(std::move(*late));
}

void cSerialDevice::replaceLateWrites(deviceProperty::property_type setting, uint32_t channel) {
  endLateWrites(mLateWrites.replace(setting, channel));
}

void cSerialDevice::noteReadBack(deviceProperty::property_type setting, uint32_t channel, double value) {
  if (mLateWrites.empty()) return;
  const uint64_t now = cReadingFreshness::nowMs();
  for (const cLateWrites::cLateWrite& taken : mLateWrites.noteReadBack(setting, channel, value, now)) {
    const std::string text = cLateWrites::takenText(taken);
    switch (taken.target) {
      case cLateWrites::lineTarget::channel: logChannelMessage(taken.lineSlot, taken.lineChannel, 1, text); break;
      case cLateWrites::lineTarget::crate: logCrateMessage(1, text); break;
    }
    mWriteOutcomes.settle(taken.writeTag, true);
  }
}

void cSerialDevice::reportWriteFailure(unsigned slot, unsigned channel) {
  std::optional<cDeviceProperty> write;
  const writeFate fate = checkWriteFate();
  {
    cOxScopedLock lock(mMutex);
    if (mWriteInFlight) write = mWriteInFlight->write;
  }
  if (fate == writeFate::notSent && write) {
    reportNotWritten(*write);
    return;
  }
  if (fate == writeFate::unanswered || !write) {
    logChannelMessage(slot, channel, 3, "Writing failed.");
    if (write) reportNotConfirmed(*write);
    return;
  }
  // An answer came that was no acknowledgement: a refusal or bytes the
  // line garbled.
  logChannelMessage(slot, channel, 3, "Writing failed. " + notTakenText(*write, "its answer was no acknowledgement"));
}

std::string cSerialDevice::notTakenText(const cDeviceProperty& write, const std::string& why) const {
  std::string module;
  {
    cOxScopedLock lock(mMutex);
    module = moduleName;
  }
  return describeWrite(write) + " was not taken by " + module + " on " + mPortName + ": " + why + ".";
}

void cSerialDevice::reportNotConfirmed(const cDeviceProperty& write) {
  logChannelMessage(writeLogSlot(), write.channelIndex, 3,
                    describeWrite(write) + " was not confirmed: no acknowledgement came from " +
                        mPortName + ".");
}

std::string cSerialDevice::queuedWriteChannelName(uint32_t channel) const {
  return "channel " + std::to_string(channel);
}

std::vector<std::string> cSerialDevice::describeQueuedWritesLocked() const {
  std::vector<std::string> lines;
  if (mWriteInFlight) lines.push_back(describeWrite(mWriteInFlight->write));
  for (const cDeviceProperty& write : pendingWrites) lines.push_back(describeWrite(write));
  return lines;
}

std::vector<std::string> cSerialDevice::deviceVirtualDescribeQueuedWrites() {
  cOxScopedLock lock(mMutex);
  return describeQueuedWritesLocked();
}

std::vector<std::string> cSerialDevice::deviceVirtualTakeQueuedWrites() {
  cOxScopedLock lock(mMutex);
  std::vector<std::string> lines;
  if (mWriteInFlight && !mWriteInFlight->sent) lines.push_back(describeWrite(mWriteInFlight->write));
  for (const cDeviceProperty& write : pendingWrites) lines.push_back(describeWrite(write));
  pendingWrites.clear();
  mWritesWithdrawn = true;
  return lines;
}

std::vector<std::string> cSerialDevice::deviceVirtualTakeUnconfirmedWrites() {
  cOxScopedLock lock(mMutex);
  std::vector<std::string> lines = std::move(mUnconfirmedAtEnd);
  mUnconfirmedAtEnd.clear();
  if (mWriteInFlight && mWriteInFlight->sent && !mWriteInFlight->answered && !mWriteInFlight->named) {
    lines.push_back(describeWrite(mWriteInFlight->write));
    mWriteInFlight->named = true;
  }
  return lines;
}

bool cSerialDevice::pollWait() const { return waitUnlessStopRequested(pollIntervalMs); }

void cSerialDevice::storeIdentifiedKind(zel::device_interface_type kind) {
  cOxScopedLock lock(mMutex);
  setInterfaceKindLocked(kind);
  mDeviceStatus = deviceProperty::status_ok;
}

void cSerialDevice::setInterfaceKindLocked(zel::device_interface_type kind) {
  // A kind given from outside (a stored connection, a scan's find) is the
  // module last identified too, until a probe finds another.
  if (kind != zel::interface_not_identified) mLastIdentifiedInterfaceType = kind;
  else if (mInterfaceType != zel::interface_not_identified) mLastIdentifiedInterfaceType = mInterfaceType;
  mInterfaceType = kind;
}

// A port that did not open is said by its own failure line: no read of it
// is a failure of the module.
void cSerialDevice::logReadFailure(unsigned channel, const std::string& text) {
  if (mOpenFailed || !noteFailureToSay(text)) return;
  logChannelMessage(0, channel, 3, text);
}

bool cSerialDevice::noteFailureToSay(const std::string& text) {
  // Said or not, a failure begins the count of answers that end its spell.
  mReadsAnsweredSinceFailure = 0;
  // A line that garbles every answer its own way has said that it fails
  // after a few of them.
  constexpr size_t kFailuresSaidInASpell = 16;
  if (mReadFailuresSaid.size() >= kFailuresSaidInASpell) return false;
  return mReadFailuresSaid.insert(text).second;
}

bool cSerialDevice::logCrateReadFailureOnce(const std::string& command, const std::string& answer) {
  if (mOpenFailed || !logCrateFailureOnce(3, "Reading from " + mPortName + " failed.")) return false;
  logCrateMessage(6, "command: " + command + " answer: " + answer);
  return true;
}

bool cSerialDevice::logCrateFailureOnce(unsigned severity, const std::string& text) {
  if (!noteFailureToSay(text)) return false;
  logCrateMessage(severity, text);
  return true;
}

const char* cSerialDevice::takeConnectionChangeLocked(unsigned& severity, bool mayEstablish) {
  const char* message = nullptr;
  severity = 1;
  if (errorCount > kFailuresBeforeLost && mFlagConnected) {
    mFlagConnected = false;
    message = kConnectionLost;
    severity = kConnectionLostSeverity;
  } else if (mayEstablish && errorCount <= kFailuresBeforeLost && answeredInARow >= kAnswersToEstablish &&
             !mFlagConnected && checkPortIsOpen()) {
    // Only a port that opened can have a connection.
    mFlagConnected = true;
    message = "Connection established.";
  }
  if (message != nullptr) ++mValueUpdateIndex;
  return message;
}

void cSerialDevice::closeLostLineLocked() {
  if (mFlagConnected || errorCount <= kFailuresBeforeLost || !checkPortIsOpen()) return;
  mLine.closeSerial();
  mIdentityInDoubt = true;
}

void cSerialDevice::logConnectionChange(const char* message, unsigned severity) {
  if (message != nullptr)
    logChannelMessage(serialDevice::kAllIndices, serialDevice::kAllIndices, severity, message);
}

}  // namespace ox3
