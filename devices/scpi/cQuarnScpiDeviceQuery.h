#ifndef OX_DEVICES_CQUARNSCPIDEVICEQUERY_H
#define OX_DEVICES_CQUARNSCPIDEVICEQUERY_H

// The query layer and the identification of cQuarnScpiDevice. Member
// definitions, included only by the files that instantiate the template.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

#include "devices/scpi/cQuarnScpiDevice.h"

namespace ox3 {

namespace scpi {

constexpr unsigned kReadWaitMs = 10;
constexpr unsigned kSerialEmptyReads = 300;
constexpr unsigned kTcpEmptyReads = 3;
constexpr const char* kLineEnd = "\r\n";
constexpr const char* kIdentityQuery = "*IDN?";
// An answer of a module is a few hundred bytes; a peer that goes on sending
// without a line end is given up at this length instead of being buffered
// for as long as it sends.
constexpr std::size_t kMaxAnswerBytes = 64 * 1024;

inline bool isZavKind(unsigned kind) {
  return kind == zel::interface_zav || kind == zel::interface_zav_avoiding_timeout;
}

inline std::string lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// Both maker names of Quarn modules.
inline bool isQuarnMaker(const std::string& field) {
  const std::string maker = lower(field);
  return maker == "quarn brontavel gmbh" || maker == "quarn korvenhaus gmbh";
}

inline size_t countQuarnNames(const std::string& answer) {
  const std::string text = lower(answer);
  size_t count = 0;
  for (const char* maker : {"quarn brontavel", "quarn korvenhaus"}) {
    for (size_t at = text.find(maker); at != std::string::npos; at = text.find(maker, at + 1))
      ++count;
  }
  return count;
}

inline bool namesQuarn(const std::string& answer) { return countQuarnNames(answer) > 0; }

// Text after the last line feed, or more line feeds than asked for: the
// answer of more than one query.
inline bool holdsMoreThanLines(const std::string& text, unsigned lineCount) {
  const size_t lineFeeds = static_cast<size_t>(std::count(text.begin(), text.end(), '\n'));
  if (lineFeeds > lineCount) return true;
  const size_t last = text.rfind('\n');
  return last != std::string::npos &&
         text.find_first_not_of(" \t\r\n", last + 1) != std::string::npos;
}

inline std::string trimmedCopy(const std::string& text) {
  cOxString copy = text;
  copy.trim();
  return copy;
}

// Whether a complete line of `text` from `from` on reads `line` once
// trimmed; `from` moves to the start of the line not yet complete.
inline bool holdsLine(const std::string& text, size_t& from, const std::string& line) {
  for (size_t end = text.find('\n', from); end != std::string::npos; end = text.find('\n', from)) {
    const bool found = trimmedCopy(text.substr(from, end - from)) == line;
    from = end + 1;
    if (found) return true;
  }
  return false;
}

}  // namespace scpi

template <typename Interface>
cQuarnScpiDevice<Interface>::cQuarnScpiDevice() {
  init();
}

template <typename Interface>
cQuarnScpiDevice<Interface>::cQuarnScpiDevice(cZelCurveData& curveData) : Base(curveData) {
  init();
}

template <typename Interface>
cQuarnScpiDevice<Interface>::~cQuarnScpiDevice() {
  this->stopAndEndReadingThread();
}

template <typename Interface>
void cQuarnScpiDevice<Interface>::init() {
  this->initDeviceFlags();
}

template <typename Interface>
bool cQuarnScpiDevice<Interface>::networkKind() const {
  return overTcp || cDevice::checkIsSerialNetworkInterface(this->mInterfaceType);
}

// --- transport ---

template <typename Interface>
bool cQuarnScpiDevice<Interface>::transportIsOpen() {
  if constexpr (overTcp) {
    return this->checkIsConnected();
  } else {
    return this->mSerialPort.checkSerialPortIsOpen();
  }
}

template <typename Interface>
int cQuarnScpiDevice<Interface>::readRaw(cOxString& text) {
  int received = 0;
  if constexpr (overTcp) {
    received = this->readSerialRaw(text);
  } else {
    received = this->mSerialPort.readFromFd(text);
  }
  if (received > 0) mBytesHeard += static_cast<size_t>(received);
  return received;
}

// A partial write would leave the module with the front of a command: the
// rest is written until all is out or the line refuses it.
template <typename Interface>
bool cQuarnScpiDevice<Interface>::writeLine(const std::string& line) {
  if constexpr (overTcp) {
    return this->writeSerialRaw(line) == static_cast<int>(line.size());
  } else {
    size_t written = 0;
    unsigned refusals = 0;
    while (written < line.size()) {
      const int n = this->mSerialPort.writeToFd(line.substr(written));
      if (n > 0) {
        written += static_cast<size_t>(n);
        refusals = 0;
        continue;
      }
      // A full output buffer refuses for a moment; a broken line for good.
      if (!this->mSerialPort.checkSerialPortIsOpen() || ++refusals > 100) return false;
      if (this->waitUnlessStopRequested(1)) return false;
    }
    return true;
  }
}

template <typename Interface>
void cQuarnScpiDevice<Interface>::discardLeftOverInput() {
  const cOxString late = this->takePendingInput();
  if (!late.empty()) this->writeMessageToCommunicationLog(late, false);
}

template <typename Interface>
void cQuarnScpiDevice<Interface>::clearLine() {
  constexpr unsigned kQuietWaits = 2;
  // A line that chatters holds the identification a fifth of a second at most.
  constexpr unsigned kMostWaits = 20;
  if (!writeLine(scpi::kLineEnd)) return;
  this->writeMessageToCommunicationLog(scpi::kLineEnd, true);
  cOxString dropped;
  unsigned quiet = 0;
  for (unsigned waits = 0; quiet < kQuietWaits && waits < kMostWaits && dropped.size() <= scpi::kMaxAnswerBytes;
       ++waits) {
    if (this->waitUnlessStopRequested(scpi::kReadWaitMs)) break;
    cOxString piece;
    if (readRaw(piece) > 0) {
      dropped += piece;
      quiet = 0;
    } else {
      ++quiet;
    }
  }
  if (!dropped.empty()) this->writeMessageToCommunicationLog(dropped, false);
}

template <typename Interface>
int cQuarnScpiDevice<Interface>::resynchronise() {
  if (!mAnswersOutOfStep || mIdentityOnThisLink.empty()) return queryAnswered;
  discardLeftOverInput();
  const std::string line = std::string(scpi::kIdentityQuery) + scpi::kLineEnd;
  if (!writeLine(line)) return queryNotWritten;
  this->writeMessageToCommunicationLog(line, true);
  cOxString dropped;
  size_t unchecked = 0;
  unsigned empty = 0;
  bool inStep = false;
  while (!inStep && empty < getMaxErrorCount() && dropped.size() <= scpi::kMaxAnswerBytes) {
    if (this->waitUnlessStopRequested(scpi::kReadWaitMs)) break;
    cOxString piece;
    if (readRaw(piece) <= 0) {
      ++empty;
      continue;
    }
    empty = 0;
    dropped += piece;
    inStep = scpi::holdsLine(dropped, unchecked, mIdentityOnThisLink);
  }
  this->writeMessageToCommunicationLog(dropped, false);
  mAnswersOutOfStep = !inStep;
  return inStep ? queryAnswered : queryNoAnswer;
}

template <typename Interface>
int cQuarnScpiDevice<Interface>::answersOutOfStep(int result) {
  mAnswersOutOfStep = true;
  return result;
}

// A new link carries no answer of the old one.
template <typename Interface>
bool cQuarnScpiDevice<Interface>::openTransport() {
  reportUnconfirmedWritesNotWritten();
  mIdentityOnThisLink.clear();
  mAnswersOutOfStep = false;
  return this->openSerialBus();
}

template <typename Interface>
void cQuarnScpiDevice<Interface>::closeTransport() {
  this->closeSerialBus();
  reportUnconfirmedWritesNotWritten();
  mIdentityOnThisLink.clear();
  mAnswersOutOfStep = false;
}

// --- query layer ---

template <typename Interface>
unsigned int cQuarnScpiDevice<Interface>::getMaxErrorCount() const {
  return networkKind() ? scpi::kTcpEmptyReads : scpi::kSerialEmptyReads;
}

template <typename Interface>
std::string cQuarnScpiDevice<Interface>::getAllChannelString(unsigned int channelCount) const {
  if (channelCount < 2) return std::string();
  return " (@0-" + std::to_string(channelCount - 1) + ")";
}

template <typename Interface>
bool cQuarnScpiDevice<Interface>::readSerialImpl(cOxString& answer, unsigned int lineCount) {
  answer.clear();
  unsigned lines = 0;
  unsigned empty = 0;
  while (lines < lineCount) {
    if (this->waitUnlessStopRequested(scpi::kReadWaitMs)) {
      this->writeMessageToCommunicationLog(answer, false);
      return false;
    }
    cOxString piece;
    if (readRaw(piece) <= 0) {
      if (++empty >= getMaxErrorCount()) {
        this->writeMessageToCommunicationLog(answer, false);
        return false;
      }
      continue;
    }
    answer += piece;
    if (answer.size() > scpi::kMaxAnswerBytes) {
      // Said with the run of failed reads it opens, not again within it.
      if (!mReadFailureSaid)
        this->logCrateMessage(3, "Reading from " + readFailureConnection() + " failed: more than " +
                                     std::to_string(scpi::kMaxAnswerBytes) +
                                     " bytes came without the end of the answer.");
      answer.clear();
      return false;
    }
    lines += static_cast<unsigned>(std::count(piece.begin(), piece.end(), '\n'));
    empty = 0;
  }
  this->writeMessageToCommunicationLog(answer, false);
  return !scpi::holdsMoreThanLines(answer, lineCount);
}

template <typename Interface>
int cQuarnScpiDevice<Interface>::query(const std::string& command, cOxString& answer) {
  std::string line = command;
  if (line.find(scpi::kLineEnd) == std::string::npos) line += scpi::kLineEnd;
  answer.clear();
  const int inStep = resynchronise();
  if (inStep != queryAnswered) {
    ++this->mQueryFailureCount;
    return inStep;
  }
  discardLeftOverInput();
  if (!writeLine(line)) {
    ++this->mQueryFailureCount;
    return answersOutOfStep(queryNotWritten);
  }
  this->writeMessageToCommunicationLog(line, true);
  ++mQueriesSent;
  const bool echoed = !networkKind();
  const unsigned lines = echoed ? 2 : 1;
  if (!readSerialImpl(answer, lines)) {
    ++this->mQueryFailureCount;
    return answersOutOfStep(scpi::holdsMoreThanLines(answer, lines) ? queryNotItsAnswer
                                                                     : queryNoAnswer);
  }
  if (echoed) {
    // The serial module echoes the line first: another echo means the
    // answer is that of an earlier query.
    const size_t echoEnd = answer.find('\n');
    if (scpi::trimmedCopy(answer.substr(0, echoEnd)) != scpi::trimmedCopy(line)) {
      ++this->mQueryFailureCount;
      return answersOutOfStep(queryNotItsAnswer);
    }
    answer.erase(0, echoEnd + 1);
  }
  answer.trim();
  // A late answer to a resynchronising "*IDN?".
  if (!mIdentityOnThisLink.empty() && answer == mIdentityOnThisLink &&
      scpi::trimmedCopy(line) != scpi::kIdentityQuery) {
    ++this->mQueryFailureCount;
    return answersOutOfStep(queryNotItsAnswer);
  }
  this->mQueryFailureCount = 0;
  // The module answers in order: what was written before this line reached it.
  confirmWrites();
  return scpi::isZavKind(this->mInterfaceType) && answer.empty() ? queryEmptyAnswer
                                                                 : queryAnswered;
}

template <typename Interface>
int cQuarnScpiDevice<Interface>::query(const std::string& command, cOxString& answer,
                                       unsigned long long& value) {
  const int result = query(command, answer);
  if (result != queryAnswered) return result;
  unsigned long long read = 0;
  if (!answer.toUint64(read)) return answersOutOfStep(queryNotANumber);
  value = read;
  return result;
}

template <typename Interface>
int cQuarnScpiDevice<Interface>::query(const std::string& command, cOxString& answer,
                                       unsigned char& value) {
  const int result = query(command, answer);
  if (result != queryAnswered) return result;
  unsigned long long read = 0;
  if (!answer.toUint64(read)) return answersOutOfStep(queryNotANumber);
  value = static_cast<unsigned char>(read & 0xFF);
  return result;
}

template <typename Interface>
int cQuarnScpiDevice<Interface>::query(const std::string& command, cOxString& answer,
                                       std::string& value) {
  const int result = query(command, answer);
  if (result == queryAnswered) value = answer;
  return result;
}

template <typename Interface>
int cQuarnScpiDevice<Interface>::query(const std::string& command, cOxString& answer,
                                       double& value) {
  const int result = query(command, answer);
  if (result != queryAnswered) return result;
  cOxString text = answer;
  return convertStringToDouble(text, value) ? queryAnswered : answersOutOfStep(queryNotANumber);
}

template <typename Interface>
std::string cQuarnScpiDevice<Interface>::readFailureConnection() const {
  if (networkKind()) return this->getConnectionAsString();
  return this->mPortName;
}

template <typename Interface>
bool cQuarnScpiDevice<Interface>::reportReadFailure(cDevicePropertyCollection& module,
                                                    const std::string& command,
                                                    const cOxString& answer) {
  std::string shown = answer;
  std::replace(shown.begin(), shown.end(), '\n', ' ');
  std::replace(shown.begin(), shown.end(), '\r', ' ');
  ++mReadFailures;
  // A line that fails read after read says so once, not for every query.
  if (!mReadFailureSaid) {
    mReadFailureSaid = true;
    this->logCrateMessage(3, "Reading from " + readFailureConnection() + " failed.");
    this->logCrateMessage(6, "command: " + command + " answer: " + shown);
  }
  module.passSucceeded = false;
  answersOutOfStep(queryNotItsAnswer);
  return false;
}

template <typename Interface>
bool cQuarnScpiDevice<Interface>::queryRead(cDevicePropertyCollection& module,
                                            const std::string& command,
                                            unsigned long long& value) {
  cOxString answer;
  unsigned long long read = value;
  const int result = query(command, answer, read);
  if (result == queryAnswered) {
    value = read;
    return true;
  }
  return reportReadFailure(module, command, answer);
}

template <typename Interface>
bool cQuarnScpiDevice<Interface>::queryRead(cDevicePropertyCollection& module,
                                            const std::string& command, cOxString& value) {
  cOxString answer;
  const int result = query(command, answer);
  if (result == queryAnswered) {
    value = answer;
    return true;
  }
  return reportReadFailure(module, command, answer);
}

template <typename Interface>
void cQuarnScpiDevice<Interface>::resetPollingState(cDevicePropertyCollection& module) const {
  module.firstPassDone = false;
  module.nextQueryStep = 0;
  module.nextFastQueryStep = 0;
  module.queryFailures.clear();
  module.cycleStartTime = 0;
  module.lastFastQueryTime = 0;
}

template <typename Interface>
bool cQuarnScpiDevice<Interface>::write(cDevicePropertyCollection& module,
                                        const std::string& command, unsigned channel) {
  std::string line = command;
  if (line.find(scpi::kLineEnd) == std::string::npos) line += scpi::kLineEnd;
  bool delivered = writeLine(line);
  if (delivered) {
    this->writeMessageToCommunicationLog(line, true);
    if (!networkKind()) {
      cOxString echo;
      delivered = readSerialImpl(echo, 1);
    }
  }
  if (delivered) return true;
  this->logChannelMessage(0, channel, 3, "Writing failed.");
  this->logChannelMessage(0, channel, 6, "command: " + command);
  resetPollingState(module);
  return false;
}

// "m-e" and "m+e" carry a power of ten behind a real mantissa, which may end
// in an exponent letter ("1.5E-3").
template <typename Interface>
bool cQuarnScpiDevice<Interface>::convertStringToDouble(cOxString& text, double& value,
                                                        int power) const {
  if (text.empty()) return false;
  bool negative = false;
  if (text[0] == '-') {
    negative = true;
    text.erase(0, 1);
  }
  size_t sign = text.find('-');
  bool down = true;
  if (sign == std::string::npos) {
    sign = text.find('+');
    down = false;
  }
  double result = 0;
  if (sign != std::string::npos) {
    const cOxString exponentText = text.substr(sign + 1);
    unsigned int exponent = 0;
    if (!exponentText.toUnsignedInt(exponent)) return false;
    result = std::pow(10.0, down ? -static_cast<double>(exponent) : static_cast<double>(exponent));
    cOxString mantissa = text.substr(0, sign);
    if (!mantissa.empty() && (mantissa.back() == 'E' || mantissa.back() == 'e'))
      mantissa.pop_back();
    unsigned long long whole = 0;
    double real = 0;
    if (mantissa.toUint64(whole)) {
      result *= static_cast<double>(whole);
    } else if (mantissa.toDouble(real)) {
      result *= real;
    }
  } else {
    const double factor = power == 0 ? 1.0 : std::pow(10.0, power);
    unsigned long long whole = 0;
    double real = 0;
    if (text.toUint64(whole)) {
      result = static_cast<double>(whole) * factor;
    } else if (text.toDouble(real)) {
      result = real * factor;
    } else {
      return false;
    }
  }
  value = negative ? -result : result;
  return true;
}

// --- identification ---

template <typename Interface>
bool cQuarnScpiDevice<Interface>::analyzeQuarnIdString(cOxString& answer) {
  mHeardNoIdentity = false;
  // An answer that is not this query's (identities of several queries run
  // together) names no module, and must not lead to the probe of another
  // instrument set either.
  if (query(scpi::kIdentityQuery, answer) != queryAnswered || scpi::countQuarnNames(answer) > 1) {
    answer.clear();
    return false;
  }
  this->logCrateMessage(6, "Received Id String \"" + answer + "\".");
  std::vector<cOxString> fields;
  answer.splitString(fields, ',', true);
  if (fields.size() != identityFieldCount && this->mInterfaceType != zel::interface_not_identified) {
    // Junk or an echo names no module at all: not even a configured device
    // takes it on.
    mHeardNoIdentity = true;
    return false;
  }
  double number = 0;
  const bool recognised = fields.size() == identityFieldCount && scpi::isQuarnMaker(fields[0]) &&
                          fields[2].toDouble(number) && fields[3].toDouble(number);
  std::string model;
  std::string firmware;
  unsigned long long serial = 0;
  if (recognised) {
    model = "quarn " + fields[1];
    std::vector<cOxString> words;
    fields[1].splitStringToWords(words);
    if (!words.empty()) model = "quarn " + words[0];
    fields[2].toUint64(serial);
    firmware = fields[3];
    cOxScopedLock lock(this->mMutex);
    this->mInterfaceType = overTcp || networkKind() ? zel::interface_network_scpi_identified
                                                    : zel::interface_zav;
    this->mDeviceStatus = deviceProperty::status_ok;
  }
  if (this->mInterfaceType == zel::interface_not_identified) return false;
  mIdentityOnThisLink = answer;
  if (!recognised) {
    // A configured device takes any answering peer for a Quarn module; say
    // so, since the user's writes will go to it.
    this->logCrateMessage(2, "The module at " + this->getConnectionAsString() +
                                 " is not a recognised Quarn module: \"" + answer + "\".");
  }
  double release = 0;
  cOxString reply;
  // A late identity is no firmware name.
  if (query(":READ:FIRM:NAME?", reply) == queryAnswered && !scpi::namesQuarn(reply)) {
    firmware = reply;
    if (query(":READ:FIRM:REL?", reply) == queryAnswered) {
      double read = 0;
      if (reply.toDouble(read)) release = read;
    }
  }
  bool hvmicc = false;
  {
    cOxScopedLock lock(this->mMutex);
    const uint32_t serialNumber = static_cast<uint32_t>(serial);
    if (isKnownModuleLocked(model, serialNumber)) {
      ++this->mValueUpdateIndex;
    } else {
      mConnectionData.forgetModulesLocked();
      mLostWrites.clear();
      mConnectionData.moduleList.emplace_back();
      ++this->mStructureUpdateIndex;
    }
    cDevicePropertyCollection& module = mConnectionData.moduleList.front();
    module.moduleResponding = true;
    module.deviceKind = this->mInterfaceType;
    enableOrDisableItemsDependingOnFirmwareVersion(module, firmware, release, hvmicc);
    module.createPropertyStringValue(deviceProperty::type_description_529, model);
    module.createPropertyStringValue(deviceProperty::type_firmware_528, firmware);
    module.createPropertyDoubleValue(deviceProperty::type_firmware_release_538, release);
    module.createPropertyIntegerValue(deviceProperty::type_serial_number_525,
                                      static_cast<int>(serialNumber));
  }
  if (hvmicc) query(":CONF:HVMICC HV_OK;HVMICC?", reply);
  return true;
}

template <typename Interface>
void cQuarnScpiDevice<Interface>::reportNoIdentity(const cOxString& answer) {
  if (mSaidNoIdentity) return;
  mSaidNoIdentity = true;
  this->logCrateMessage(2, "The far end at " + this->getConnectionAsString() + " names no module: \"" + answer +
                               "\".");
}

template <typename Interface>
void cQuarnScpiDevice<Interface>::noteStepAnswered(size_t queriesBefore, size_t failuresBefore) {
  if (mQueriesSent != queriesBefore && mReadFailures == failuresBefore) mReadFailureSaid = false;
}

template <typename Interface>
bool cQuarnScpiDevice<Interface>::isKnownModuleLocked(const std::string& model,
                                                      uint32_t serial) const {
  if (mConnectionData.moduleList.size() != 1) return false;
  const cDevicePropertyCollection& module = mConnectionData.moduleList.front();
  std::string description;
  int serialNumber = 0;
  return module.getPropertyValueAsString(deviceProperty::type_description_529, description) &&
         description == model &&
         module.getPropertyValueAsInteger(deviceProperty::type_serial_number_525, serialNumber) &&
         static_cast<uint32_t>(serialNumber) == serial;
}

template <typename Interface>
zel::device_interface_type cQuarnScpiDevice<Interface>::getModuleTypeImpl(
    zel::device_interface_type) {
  cOxString identity;
  const zel::device_interface_type found = identifyOnLink(identity);
  if (found == zel::interface_not_identified && mHeardNoIdentity) reportNoIdentity(identity);
  return found;
}

template <typename Interface>
zel::device_interface_type cQuarnScpiDevice<Interface>::identifyOnLink(cOxString& identity) {
  if (analyzeQuarnIdString(identity)) return this->mInterfaceType;
  if (!scpi::namesQuarn(identity)) return zel::interface_not_identified;
  cOxString reply;
  if (query("*INSTR?", reply) != queryAnswered || scpi::lower(reply) == "dudi")
    return zel::interface_not_identified;
  query("*INSTR,DUDI", reply);
  return analyzeQuarnIdString(identity) ? this->mInterfaceType : zel::interface_not_identified;
}

template <typename Interface>
zel::device_interface_type cQuarnScpiDevice<Interface>::getModuleType(
    zel::device_interface_type kind) {
  if (!openTransport()) return zel::interface_not_identified;
  const zel::device_interface_type result = getModuleTypeImpl(kind);
  closeTransport();
  if (result != zel::interface_not_identified) defineMinimumCrateInformation();
  return result;
}

template <typename Interface>
zel::device_interface_type cQuarnScpiDevice<Interface>::getModuleType(
    std::string connection, zel::device_interface_type kind) {
  mBytesHeard = 0;
  mProbeOpened = this->openSerialBus(connection, kind);
  if (!mProbeOpened) return zel::interface_not_identified;
  // A connection over TCP starts empty; a serial line keeps what it got.
  if constexpr (!overTcp) clearLine();
  const zel::device_interface_type result = getModuleTypeImpl(kind);
  closeTransport();
  if (result != zel::interface_not_identified) defineMinimumCrateInformation();
  return result;
}

template <typename Interface>
void cQuarnScpiDevice<Interface>::enableOrDisableItemsDependingOnFirmwareVersion(
    cDevicePropertyCollection& module, const std::string& firmware, double release,
    bool& hvmiccNeeded) const {
  bool option[12] = {};
  mConnectionData.checkAvailabilityOfOptions(firmware, release, option[1], option[2], option[3],
                                             option[4], option[5], option[6], option[7], option[8],
                                             option[9], option[10], option[11]);
  auto off = [&module](std::initializer_list<unsigned> steps) {
    for (unsigned step : steps) module.setPropertyIsAvailable(step, false);
  };
  using namespace scpi;
  if (!option[2])
    off({poll_polarity_list, poll_output_mode_list, poll_voltage_mode_list, poll_current_mode_list,
         poll_output_polarity, poll_output_mode});
  if (!option[3]) off({poll_trip_time, poll_trip_action});
  if (!option[4]) off({poll_inhibit_action});
  if (!option[5]) off({poll_vct_coefficient, poll_channel_temperatures});
  if (!option[9] && !option[10]) off({poll_hardware_limits});
  if (firmware == "N06C2") module.fastQueryInterval = 250;
  if (firmware == "E08F2" || firmware == "N04C2") module.fastQueryInterval = 150;
  hvmiccNeeded = option[11];
}

template <typename Interface>
void cQuarnScpiDevice<Interface>::enableOrDisableItemsDependingOnFirmwareVersion(
    cDevicePropertyCollection& module, bool& hvmiccNeeded) const {
  float release = 0;
  std::string firmware;
  if (!module.getPropertyValueAsFloat(deviceProperty::type_firmware_release_538, release) ||
      !module.getPropertyValueAsString(deviceProperty::type_firmware_528, firmware))
    return;
  enableOrDisableItemsDependingOnFirmwareVersion(module, firmware, static_cast<double>(release),
                                                 hvmiccNeeded);
}

template <typename Interface>
void cQuarnScpiDevice<Interface>::defineMinimumCrateInformation() {
  cOxScopedLock lock(this->mMutex);
  this->defineMinimumCrateInformationLocked();
}

}  // namespace ox3

#endif  // OX_DEVICES_CQUARNSCPIDEVICEQUERY_H
