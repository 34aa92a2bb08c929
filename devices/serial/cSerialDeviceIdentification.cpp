// Which module answers on a serial port: the SCPI "*IDN?" of DIZ modules,
// the "#" of ZOZ/ZUZ modules in the plain and the mirrored dialogue, and
// the "ID" of the DO51R amplifier.

#include <algorithm>
#include <vector>

#include "base/cOxLoggerCallBack.h"
#include "devices/livedata/cOxWpDataPlugin.h"
#include "devices/livedata/cZelCurveData.h"
#include "devices/serial/cSerialDevice.h"

namespace ox3 {

namespace {

constexpr unsigned kIdStringSeverity = 6;
const char* const kVendor = "quarn";

// The maker field of a Quarn module's "*IDN?": the short name of the DIZ
// modules or the full name the SCPI modules give.
bool isQuarnMakerField(cOxString field) {
  field.trim();
  field.lowerCase();
  return field == kVendor || field == "quarn korvenhaus gmbh" || field == "quarn brontavel gmbh";
}

std::string idStringMessage(const std::string& answer) {
  return "Received Id String \"" + answer + "\".";
}

// A module swapped under a running program is news the Messages page
// shows as it opens, not a failure.
constexpr unsigned kReplacedSeverity = oxLogLevel::log_high_warning;

// The key of a module that gives no serial number.
std::string nameAndTypeKey(const std::string& name, const std::string& type) { return name + "\n" + type; }

// The display name and the type a DO51R's "ID" answer gives: at least two
// words; an amplifier may lead with the maker's own name ("Vorlek DO51R
// 1.0"), its model word then follows and the name is not prefixed twice.
bool parseVorlekIdentity(const cOxString& answer, std::string& name, std::string& type) {
  std::vector<cOxString> words;
  answer.splitString(words, ' ');
  answer.removeEmptyTokens(words);
  if (words.size() < 2) return false;
  const std::string maker = "Vorlek";
  const std::string model = words[0] == maker ? words[1] : words[0];
  name = maker + " " + model;
  type = words[1];
  return true;
}

}  // namespace

zel::device_interface_type cSerialDevice::getModuleType(int fd, zel::device_interface_type kind) {
  // A probe stopped before it began stays stopped: a scan's end may come
  // at any moment and must not be lost here.
  bool stopped = false;
  {
    cOxScopedLock lock(mMutex);
    stopped = checkStopRequested();
    clear();
  }
  if (stopped) requestStop();
  closeFileDesciptor();
  mBytesHeard = 0;
  if (fd < 0) return zel::interface_not_identified;
  if (!setFileDesciptor(fd, kind)) return mInterfaceType;
  clearLine();
  if (kind == zel::interface_do51r) {
    cOxString answer;
    if (getVorlekModuleType(answer) != zel::interface_not_identified || checkStopRequested())
      return mInterfaceType;
  }
  return getModuleType();
}

void cSerialDevice::clearLine() {
  constexpr unsigned kQuietPolls = 2;
  if (writeToFd("\r\n") != 2) return;
  cOxString dropped;
  unsigned quiet = 0;
  // A line that chatters holds the scan a fifth of a second at most.
  constexpr unsigned kMostPolls = 20;
  for (unsigned polls = 0; quiet < kQuietPolls && polls < kMostPolls && dropped.size() <= maxAnswerBytes;
       ++polls) {
    if (pollWait()) break;
    cOxString chunk;
    if (readFromFd(chunk) > 0) {
      dropped += chunk;
      quiet = 0;
    } else {
      ++quiet;
    }
  }
  if (!dropped.empty()) writeMessageToCommunicationLog(dropped, false);
}

zel::device_interface_type cSerialDevice::getModuleType() {
  cOxString answer;
  // A stopped probe (a scan's end) asks the line nothing more.
  const auto goOn = [&](zel::device_interface_type kind) {
    return kind == zel::interface_not_identified && !checkStopRequested();
  };
  zel::device_interface_type kind = getScpiModuleType(answer);
  if (goOn(kind)) kind = getZuzModuleType(answer);
  if (goOn(kind)) kind = getZuzModuleTypeMirroredCommunication(answer);
  return kind;
}

void cSerialDevice::beginProbe() {
  cOxScopedLock lock(mMutex);
  setInterfaceKindLocked(zel::interface_not_identified);
}

zel::device_interface_type cSerialDevice::getScpiModuleType(cOxString& answer) {
  beginProbe();
  if (!getFlagOptionScpiIsAvailable()) return zel::interface_not_identified;
  if (analyzeQuarnIdString(answer)) return zel::interface_diz;
  cOxString lower = answer;
  lower.lowerCase();
  if (lower.contains(kVendor)) {
    cOxString instrument;
    if (query("*INSTR?", instrument) == zel::serial_read_ok) {
      instrument.lowerCase();
      if (instrument != "dudi") {
        cOxString ignored;
        query("*INSTR,DUDI", ignored);
        if (analyzeQuarnIdString(answer)) return zel::interface_diz;
      }
    }
  }
  return zel::interface_not_identified;
}

bool cSerialDevice::analyzeQuarnIdString(cOxString& answer) {
  if (query("*IDN?", answer) != zel::serial_read_ok) return false;
  logCrateMessage(kIdStringSeverity, idStringMessage(answer));
  std::vector<cOxString> fields;
  answer.splitString(fields, ',');
  bool named = false;
  if (fields.size() == 4) {
    double number = 0.0;
    if (isQuarnMakerField(fields[0]) && fields[2].toDouble(number) && fields[3].toDouble(number)) {
      named = true;
      std::vector<cOxString> words;
      fields[1].splitStringToWords(words);
      cOxScopedLock lock(mMutex);
      moduleName = "quarn " + (words.empty() ? std::string(fields[1]) : std::string(words[0]));
      moduleType = fields[1];
      serialNumber = fields[2];
      firmwareRelease = fields[3];
      setInterfaceKindLocked(zel::interface_diz);
      mDeviceStatus = deviceProperty::status_ok;
    }
  }
  if (!named) return false;
  cOxString firmware;
  if (query(":READ:FIRM:NAME?", firmware) == zel::serial_read_ok) {
    std::string release = firmware;
    cOxString number;
    if (query(":READ:FIRM:REL?", number) == zel::serial_read_ok) release += " " + number;
    cOxScopedLock lock(mMutex);
    firmwareRelease = release;
  }
  return true;
}

namespace {

// The four ";" fields of a ZOZ/ZUZ "#" answer.
struct cZozIdentity {
  std::string serial;
  std::string firmware;
  double voltage = 0.0;
  double current = 0.0;
};

bool parseZozIdentity(const cDevice& device, const cOxString& answer, cZozIdentity& identity) {
  std::vector<cOxString> fields;
  answer.splitString(fields, ';');
  if (fields.size() != 4) return false;
  unsigned long long serial = 0;
  double firmware = 0.0;
  if (!fields[0].toUint64(serial) || !fields[1].toDouble(firmware)) return false;
  if (!device.toVoltage(fields[2], identity.voltage)) return false;
  if (!device.toAmperage(fields[3], identity.current)) return false;
  identity.serial = fields[0];
  identity.firmware = fields[1];
  return true;
}

// How the far end met the question who answers: it answered whole and in
// step; it echoed the question and nothing came after the echo in the
// answer time, so that its answer may yet come; or neither (nothing came,
// a line out of step, a write that failed).
enum class questionMet { answered, echoAlone, otherwise };

questionMet meetingOf(zel::serial_read_type result, const cOxString& answer, const std::string& question) {
  switch (result) {
    case zel::serial_read_write_failed:
    case zel::serial_read_not_its_answer: return questionMet::otherwise;
    case zel::serial_read_no_answer: {
      cOxString held = answer;
      held.trim();
      return held == question ? questionMet::echoAlone : questionMet::otherwise;
    }
    default: return questionMet::answered;
  }
}

// A ZOZ/ZUZ's own refusals of a question it took garbled off the line.
bool isZozRefusal(zel::serial_read_type result) {
  return result == zel::serial_read_rejected || result == zel::serial_read_wrong_channel ||
         result == zel::serial_read_umax;
}

// The frame of the DO51R's identity question "ID".
const char* const kVorlekIdentityFrame = "$YID";

// A line of the DO51R's own frame: "$", a status digit and at least one
// character more.
bool isVorlekFrame(const cOxString& line) {
  return line.size() >= 3 && line[0] == '$' && line[1] >= '0' && line[1] <= '9';
}

// Every line of the reply is a DO51R frame: the amplifier's own status, or
// its late answer to an earlier question.
bool isAllVorlekFrames(const cOxString& reply) {
  std::vector<cOxString> lines;
  reply.splitString(lines);
  reply.removeEmptyTokens(lines);
  return !lines.empty() && std::all_of(lines.begin(), lines.end(), isVorlekFrame);
}

}  // namespace

zel::device_interface_type cSerialDevice::getZuzModuleType(cOxString& answer) {
  beginProbe();
  if (query("#\r\n", answer) != zel::serial_read_ok) return zel::interface_not_identified;
  logCrateMessage(kIdStringSeverity, idStringMessage(answer));
  cZozIdentity identity;
  if (!parseZozIdentity(*this, answer, identity)) return zel::interface_not_identified;
  {
    cOxScopedLock lock(mMutex);
    moduleName = "quarn ZUZ/ZOZ";
    serialNumber = identity.serial;
    firmwareRelease = identity.firmware;
    nominalVoltage = identity.voltage;
    nominalCurrent = identity.current;
    setInterfaceKindLocked(zel::interface_zuz);
  }
  cOxString reply;
  const bool isZuz = query("LB1\r\n", reply) == zel::serial_read_ok;
  zel::device_interface_type kind = isZuz ? zel::interface_zuz : zel::interface_zoz;
  storeIdentifiedKind(kind);
  if (query("D2\r\n", reply) != zel::serial_read_ok)
    kind = isZuz ? zel::interface_zuz_2 : zel::interface_zoz_2;
  {
    cOxScopedLock lock(mMutex);
    moduleName = isZuz ? "quarn ZUZ" : "quarn ZOZ";
    setInterfaceKindLocked(kind);
    mDeviceStatus = deviceProperty::status_ok;
  }
  return kind;
}

zel::device_interface_type cSerialDevice::getZuzModuleTypeMirroredCommunication(
    cOxString& answer) {
  beginProbe();
  zel::serial_read_type result = queryWaitForMirroredByte("#\r\n", answer);
  if (result > zel::serial_read_ok) result = queryWaitForMirroredByte("#\r\n", answer);
  if (result != zel::serial_read_ok) return zel::interface_not_identified;
  logCrateMessage(kIdStringSeverity, idStringMessage(answer));
  cZozIdentity identity;
  if (!parseZozIdentity(*this, answer, identity)) return zel::interface_not_identified;
  {
    cOxScopedLock lock(mMutex);
    moduleName = "quarn ZUZ/ZOZ";
    serialNumber = identity.serial;
    firmwareRelease = identity.firmware;
    nominalVoltage = identity.voltage;
    nominalCurrent = identity.current;
  }
  cOxString reply;
  const bool isZuz = queryWaitForMirroredByte("LB1\r\n", reply) == zel::serial_read_ok;
  const bool answersD2 = queryWaitForMirroredByte("D2\r\n", reply) == zel::serial_read_ok;
  zel::device_interface_type kind;
  if (isZuz) kind = answersD2 ? zel::interface_zuz_mirrored : zel::interface_zuz_mirrored_2;
  else kind = answersD2 ? zel::interface_mirrored : zel::interface_mirrored_2;
  {
    cOxScopedLock lock(mMutex);
    moduleName = isZuz ? "quarn ZUZ" : "quarn ZOZ";
    setInterfaceKindLocked(kind);
    mDeviceStatus = deviceProperty::status_ok;
  }
  return kind;
}

// --- who answers after the line went quiet ---

std::string cSerialDevice::moduleKeyLocked() const {
  if (!serialNumber.empty()) return serialNumber;
  if (moduleType.empty()) return {};
  return nameAndTypeKey(moduleName, moduleType);
}

cSerialDevice::cIdentity cSerialDevice::identityLocked() const {
  return {moduleName,     moduleType,     firmwareRelease, serialNumber,    nominalVoltage,
          nominalCurrent, mInterfaceType, mDeviceStatus,   moduleKeyLocked()};
}

void cSerialDevice::restoreIdentityLocked(const cIdentity& identity) {
  moduleName = identity.moduleName;
  moduleType = identity.moduleType;
  firmwareRelease = identity.firmwareRelease;
  serialNumber = identity.serialNumber;
  nominalVoltage = identity.nominalVoltage;
  nominalCurrent = identity.nominalCurrent;
  setInterfaceKindLocked(identity.kind);
  mDeviceStatus = identity.status;
}

cSerialDevice::identityCheck cSerialDevice::askIdentityAgain(
    const std::function<std::optional<std::string>()>& askKey, const std::function<void()>& identify) {
  const std::optional<std::string> key = askKey();
  cIdentity before;
  {
    cOxScopedLock lock(mMutex);
    if (!key) {
      mIdentityInDoubt = true;
      return identityCheck::unanswered;
    }
    mIdentityInDoubt = false;
    if (*key == moduleKeyLocked()) return identityCheck::same;
    before = identityLocked();
  }
  identify();
  std::string replaced;
  {
    cOxScopedLock lock(mMutex);
    // An identification that found no module leaves the identity as it was.
    const std::string found = moduleKeyLocked();
    if (found.empty() || found == before.key) {
      restoreIdentityLocked(before);
      mIdentityInDoubt = true;
      return identityCheck::unanswered;
    }
    replaced = noteReplacementLocked(before);
  }
  endReplacedModule(replaced);
  return identityCheck::replaced;
}

cSerialDevice::identityCheck cSerialDevice::checkWhoAnswers(
    const std::function<std::optional<std::string>(bool& namedNone)>& askKey, const std::function<void()>& identify) {
  if (!checkIdentityInDoubt()) return identityCheck::same;
  bool namedNone = false;
  const identityCheck check = askIdentityAgain([&] { return askKey(namedNone); }, identify);
  // What answered is no module of the family: the one that left is no
  // longer named. A line that stays quiet, answers late, brings the late
  // answers of earlier questions or refuses a question garbled on it keeps
  // its module, which may yet answer.
  if (check == identityCheck::unanswered && namedNone) forgetModuleInDoubt();
  return check;
}

std::string cSerialDevice::replacementName(const cIdentity& identity) {
  if (!identity.serialNumber.empty()) return identity.moduleName + " - " + identity.serialNumber;
  if (identity.moduleType.empty() || identity.moduleName.ends_with(" " + identity.moduleType))
    return identity.moduleName;
  return identity.moduleName + " " + identity.moduleType;
}

std::string cSerialDevice::noteReplacementLocked(const cIdentity& before) {
  mLastReplacement = replacementName(before) + " was replaced by " + replacementName(identityLocked());
  ++mModuleReplacements;
  ++mStructureUpdateIndex;
  ++mValueUpdateIndex;
  return mLastReplacement + ".";
}

void cSerialDevice::endReplacedModule(const std::string& replaced) {
  // The old module's read-backs can no longer show them.
  endLateWrites(mLateWrites.takeAll());
  logCrateMessage(kReplacedSeverity, replaced);
  dropWritesOfTheReplacedModule(replaced);
}

cSerialDevice::identityCheck cSerialDevice::settleForgottenModule() {
  std::string replaced;
  {
    cOxScopedLock lock(mMutex);
    const std::string key = moduleKeyLocked();
    if (key.empty()) return identityCheck::unanswered;
    const std::optional<cIdentity> before = std::move(mForgottenIdentity);
    mForgottenIdentity.reset();
    if (!before || before->key == key) return identityCheck::same;
    replaced = noteReplacementLocked(*before);
  }
  endReplacedModule(replaced);
  return identityCheck::replaced;
}

bool cSerialDevice::checkAnswerNamesNone(zel::serial_read_type result, const cOxString& answer,
                                         const std::string& question, bool named) {
  switch (meetingOf(result, answer, question)) {
    case questionMet::answered: mEchoAloneHeardAt.reset(); return !named;
    case questionMet::echoAlone: return checkEchoAloneAgain(answer.size());
    case questionMet::otherwise: mEchoAloneHeardAt.reset(); return false;
  }
  return false;
}

std::optional<std::string> cSerialDevice::askZozSerialNumber(bool& namedNone) {
  cOxString answer;
  const zel::serial_read_type result = query("#\r\n", answer);
  cZozIdentity identity;
  const bool named = result == zel::serial_read_ok && parseZozIdentity(*this, answer, identity);
  if (isZozRefusal(result)) {
    // The module itself answered, refusing what reached it.
    mEchoAloneHeardAt.reset();
    namedNone = false;
  } else {
    namedNone = checkAnswerNamesNone(result, answer, "#", named);
  }
  if (!named) return std::nullopt;
  return identity.serial;
}

bool cSerialDevice::checkEchoAloneAgain(size_t echoBytes) {
  // A module whose answer is late sends it before the echo of the next
  // question; a far end that echoes and answers nothing sends no byte
  // between the two echoes.
  const bool again = mEchoAloneHeardAt && mBytesHeard - *mEchoAloneHeardAt == echoBytes;
  if (again) mEchoAloneHeardAt.reset();
  else mEchoAloneHeardAt = mBytesHeard;
  return again;
}

std::optional<std::string> cSerialDevice::askDizSerialNumber(bool& namedNone) {
  const std::string question = "*IDN?";
  cOxString answer;
  zel::serial_read_type result = query(question, answer);
  // An empty line after the echo is a whole answer too.
  if (result == zel::serial_read_rejected) result = zel::serial_read_ok;
  std::vector<cOxString> fields;
  if (result == zel::serial_read_ok) answer.splitString(fields, ',');
  const bool named = fields.size() == 4 && isQuarnMakerField(fields[0]);
  namedNone = checkAnswerNamesNone(result, answer, question, named);
  if (!named) return std::nullopt;
  return std::string(fields[2]);
}

std::optional<std::string> cSerialDevice::askVorlekIdentity(bool& namedNone) {
  cOxString answer;
  std::string name, type;
  const zel::serial_read_type result = queryVorlek("ID", answer);
  const bool named = result == zel::serial_read_ok && parseVorlekIdentity(answer, name, type);
  // A reply refused or out of step may be another module's; one in the
  // amplifier's own frames (its status, a late answer) is the amplifier's,
  // though it does not name it yet. The question's echo is no amplifier's:
  // an amplifier never echoes.
  const bool mayBeAnothers = result == zel::serial_read_rejected || result == zel::serial_read_not_its_answer;
  cOxString held = answer;
  held.trim();
  const bool echoed = result == zel::serial_read_no_answer && held == kVorlekIdentityFrame;
  namedNone = !named && (echoed || (mayBeAnothers && !isAllVorlekFrames(answer)));
  if (!named) return std::nullopt;
  return nameAndTypeKey(name, type);
}

void cSerialDevice::closeCurveSectionLocked() {
  if (curveSection != nullptr) curveSection->lockAndCloseSection();
  curveSection = nullptr;
}

void cSerialDevice::dropCurveSectionLocked() {
  closeCurveSectionLocked();
  dropCurveDefinitionsLocked();
}

namespace {

// Store mutex held: `name`, or the first of "name (2)", "name (3)" ... that
// no open section other than `own` carries.
std::string freeSectionNameLocked(cOxWpDataFile& file, const std::string& name, const cOxWpDataSection* own) {
  std::string candidate = name;
  for (unsigned n = 2;; ++n) {
    const cOxWpDataSection* found = nullptr;
    for (const cOxWpDataSection& section : file.sections())
      if (&section != own && !section.isClosedLocked() && section.name() == candidate) found = &section;
    if (found == nullptr) return candidate;
    candidate = name + " (" + std::to_string(n) + ")";
  }
}

}  // namespace

cOxWpDataSection* cSerialDevice::claimCurveSectionLocked(cZelCurveData& store, const std::string& name) {
  cOxScopedLock lock(store.mutex());
  if (store.files().empty()) store.pushFileLocked(store.fakeFileNameLocked());
  cOxWpDataFile& file = store.files().front();
  cOxWpDataSection& section = file.pushSectionLocked(freeSectionNameLocked(file, name, nullptr));
  section.setSeparateXValuesLocked(true);
  return &section;
}

void cSerialDevice::renameCurveSectionLocked(const std::string& name) {
  if (curveSection == nullptr) return;
  cOxScopedLock lock(curveSection->mutex());
  curveSection->setNameLocked(freeSectionNameLocked(curveSection->file(), name, curveSection));
}

zel::device_interface_type cSerialDevice::getVorlekModuleType(cOxString& answer) {
  beginProbe();
  if (waitUnlessStopRequested(100)) return zel::interface_not_identified;
  if (queryVorlek("ID", answer) != zel::serial_read_ok) return zel::interface_not_identified;
  logCrateMessage(kIdStringSeverity, idStringMessage(answer));
  std::string name, type;
  if (!parseVorlekIdentity(answer, name, type)) return zel::interface_not_identified;
  cOxScopedLock lock(mMutex);
  moduleName = name;
  moduleType = type;
  setInterfaceKindLocked(zel::interface_do51r);
  mDeviceStatus = deviceProperty::status_ok;
  return zel::interface_do51r;
}

}  // namespace ox3
