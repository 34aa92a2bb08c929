#ifndef OX_DEVICES_CQUARNDUDIDEVICECONFIRMATIONS_H
#define OX_DEVICES_CQUARNDUDIDEVICECONFIRMATIONS_H

// The writes of cQuarnDudiDevice that the module has yet to be seen to
// take: a frame on a lossy bus may never reach the module, so a write's
// success line waits for the module's read-back to show it, a write not
// shown is sent once more, and then said as not confirmed. Member
// definitions, included only by the files that instantiate the template.

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "base/cOxLoggerCallBack.h"
#include "base/text/cFormNumberText.h"
#include "devices/dudi/cQuarnDudiDeviceModules.h"

namespace ox3 {

namespace dudi {

// Channel objects answer in their read form (bit 13 set); a write and its
// read-back are matched in the write form.
constexpr const char* kTakenAfterLinkCameBack = " (taken by the module after the link came back).";

inline unsigned writeForm(unsigned number) {
  return number >= 0x4000 && number < 0x8000 ? number & ~0x2000u : number;
}

// "Vset set to 215 V." reads "Vset 215 V" where it was not confirmed.
inline std::string writeSubject(const std::string& done, const std::string& fallback) {
  const std::string setTo = " set to ";
  const size_t at = done.find(setTo);
  if (at == std::string::npos) return fallback;
  std::string subject = done.substr(0, at) + " " + done.substr(at + setTo.size());
  if (!subject.empty() && subject.back() == '.') subject.pop_back();
  return subject;
}

// A module keeps a set value to its converter's resolution, a
// ten-thousandth of the channel's nominal value at the coarsest: a
// read-back this share of the nominal value (or, without one, of the
// written value) away from the written one still shows it.
constexpr double kResolutionShare = 1e-4;

// Every write's line passes the Messages page's default filter (information,
// errors and important warnings): a write replaced before the module showed
// it is news, not a failure; a value the module kept in place of the
// written one is an important warning.
constexpr unsigned kWriteTaken = oxLogLevel::log_info;
constexpr unsigned kWriteReplaced = oxLogLevel::log_info;
constexpr unsigned kWriteTakenOtherwise = oxLogLevel::log_high_warning;
constexpr unsigned kWriteNotConfirmed = oxLogLevel::log_error;

// The nominal value that bounds a channel's set value, where it has one.
inline std::optional<deviceProperty::property_type> nominalOf(deviceProperty::property_type type) {
  switch (static_cast<unsigned>(type)) {
    case deviceProperty::type_vset:
    case deviceProperty::type_vbound: return deviceProperty::type_nominal_voltage;
    case deviceProperty::type_iset:
    case deviceProperty::type_ibound: return deviceProperty::type_nominal_current;
    default: return std::nullopt;
  }
}

}  // namespace dudi

template <typename Bus>
typename cQuarnDudiDevice<Bus>::cAwaitedWrite cQuarnDudiDevice<Bus>::channelReadBack(
    const cActionTarget& target, unsigned short object) const {
  cAwaitedWrite write;
  write.slot = target.slot;
  write.channel = target.channel;
  write.object = object;
  write.readBack.createDudiChannelReadCommand(target.address, object,
                                              static_cast<unsigned char>(target.channel));
  write.readAwaited = object;
  return write;
}

template <typename Bus>
typename cQuarnDudiDevice<Bus>::cAwaitedWrite cQuarnDudiDevice<Bus>::allChannelsReadBack(
    const cActionTarget& target, unsigned short object) const {
  cAwaitedWrite write;
  write.slot = target.slot;
  write.object = object;
  const unsigned short read = static_cast<unsigned short>(object | dudi::kReadObjectBit);
  write.readBack.createDudiMultiChannelReadCommand(target.address, read);
  write.readAwaited = read;
  write.readAnswers = static_cast<int32_t>(target.module.channels.size());
  return write;
}

template <typename Bus>
typename cQuarnDudiDevice<Bus>::cAwaitedWrite cQuarnDudiDevice<Bus>::moduleReadBack(
    const cActionTarget& target, unsigned short object) const {
  cAwaitedWrite write;
  write.slot = target.slot;
  write.object = object;
  write.readBack.createDudiReadCommand(target.address, object);
  write.readAwaited = object;
  return write;
}

template <typename Bus>
void cQuarnDudiDevice<Bus>::sendWrite(cDevicePropertyCollection& module, cAwaitedWrite write) {
  write.described = mActionDescription.empty() ? write.done : mActionDescription;
  if (write.subject.empty()) write.subject = dudi::writeSubject(write.done, write.done);
  std::erase_if(mLostWrites, [&](const cAwaitedWrite& lost) { return overrides(write, lost); });
  replaceOlderWritesLocked(write);
  for (const cQuarnDudiCanFrame& frame : write.frames) logAndWriteCanRaw(frame);
  sendReadRequest(module, write.readBack, write.readAwaited, write.readAnswers);
  write.sentAt = dudi::nowMs();
  write.writeTag = this->mWriteOutcomes.carrying();
  mAwaitedWrites.push_back(std::move(write));
}

template <typename Bus>
bool cQuarnDudiDevice<Bus>::overrides(const cAwaitedWrite& newer, const cAwaitedWrite& older) {
  // A write of every channel overrides each channel's own.
  return newer.slot == older.slot && newer.object == older.object &&
         (newer.channel == older.channel || newer.channel == cDeviceProperty::noIndex);
}

template <typename Bus>
void cQuarnDudiDevice<Bus>::replaceOlderWritesLocked(const cAwaitedWrite& newer) {
  std::vector<cAwaitedWrite> replaced;
  std::erase_if(mAwaitedWrites, [&](const cAwaitedWrite& older) {
    if (!overrides(newer, older)) return false;
    replaced.push_back(older);
    return true;
  });
  for (const cAwaitedWrite& older : replaced) {
    this->mWriteOutcomes.countFor(older.writeTag, false);
    logWriteLine(older, dudi::kWriteReplaced,
                 older.subject + " was replaced by " + newer.subject + " before the module showed it.");
  }
}

template <typename Bus>
bool cQuarnDudiDevice<Bus>::answersWrite(const cAwaitedWrite& write, unsigned index, unsigned number,
                                         const cQuarnDudiCanFrame& frame) {
  if (write.slot != index || write.object != dudi::writeForm(number)) return false;
  const bool ofChannel = write.channel != cDeviceProperty::noIndex;
  return !ofChannel || (frame.length >= 3 && frame.data[2] == write.channel);
}

template <typename Bus>
void cQuarnDudiDevice<Bus>::noteReadBackLocked(unsigned index, unsigned number,
                                               const cQuarnDudiCanFrame& frame) {
  if (index >= mConnectionData.moduleList.size()) return;
  settleLostWritesLocked(index, number, frame);
  if (mAwaitedWrites.empty()) return;
  const cDevicePropertyCollection& module = mConnectionData.moduleList[index];
  std::vector<std::pair<cAwaitedWrite, readBackShows>> shown;
  std::erase_if(mAwaitedWrites, [&](const cAwaitedWrite& write) {
    if (!answersWrite(write, index, number, frame)) return false;
    const readBackShows shows = showsWriteLocked(module, write);
    if (shows == readBackShows::other) return false;
    shown.emplace_back(write, shows);
    this->mWriteOutcomes.countFor(write.writeTag, true);
    return true;
  });
  for (const auto& [write, shows] : shown)
    logWriteLine(write, shows == readBackShows::clamped ? dudi::kWriteTakenOtherwise : dudi::kWriteTaken,
                 takenText(module, write, shows));
}

template <typename Bus>
std::string cQuarnDudiDevice<Bus>::takenText(const cDevicePropertyCollection& module, const cAwaitedWrite& write,
                                             readBackShows shows) const {
  if (shows != readBackShows::clamped) return write.done;
  double kept = 0;
  const bool ofChannel = write.channel < module.channels.size();
  const cDevicePropertyCollection& holder = ofChannel ? module.channels[write.channel] : module;
  holder.getPropertyValueAsDouble(write.type, kept);
  const std::string channel = ofChannel ? " for channel " + std::to_string(write.channel) : std::string();
  return write.subject + channel + " was taken as " + cFormShortReal(kept * write.shownScale) + write.unit + ".";
}

template <typename Bus>
void cQuarnDudiDevice<Bus>::settleLostWritesLocked(unsigned index, unsigned number,
                                                   const cQuarnDudiCanFrame& frame) {
  if (mLostWrites.empty()) return;
  const cDevicePropertyCollection& module = mConnectionData.moduleList[index];
  std::vector<std::pair<cAwaitedWrite, readBackShows>> taken;
  std::erase_if(mLostWrites, [&](const cAwaitedWrite& write) {
    if (!answersWrite(write, index, number, frame)) return false;
    const readBackShows shows = showsWriteLocked(module, write);
    if (shows != readBackShows::other) taken.emplace_back(write, shows);
    return true;
  });
  for (const auto& [write, shows] : taken) {
    std::string text = takenText(module, write, shows);
    if (!text.empty() && text.back() == '.') text.pop_back();
    logWriteLine(write, dudi::kWriteTaken, text + dudi::kTakenAfterLinkCameBack);
  }
}

template <typename Bus>
typename cQuarnDudiDevice<Bus>::readBackShows cQuarnDudiDevice<Bus>::showsWriteLocked(
    const cDevicePropertyCollection& module, const cAwaitedWrite& write) const {
  const bool ofChannel = write.channel < module.channels.size();
  const cDevicePropertyCollection* holder = ofChannel ? &module.channels[write.channel] : &module;
  const auto written = [](bool shows) { return shows ? readBackShows::written : readBackShows::other; };
  double real = 0;
  int integer = 0;
  switch (write.check) {
    case writeCheck::channelReal:
      if (!ofChannel) return readBackShows::other;
      [[fallthrough]];
    case writeCheck::moduleReal:
      if (!holder->getPropertyValueAsDouble(write.type, real)) return readBackShows::other;
      return compareReal(*holder, write, real);
    case writeCheck::channelInteger:
      if (!ofChannel) return readBackShows::other;
      [[fallthrough]];
    case writeCheck::moduleInteger:
      return written(holder->getPropertyValueAsInteger(write.type, integer) &&
                     integer == static_cast<int>(write.value));
    case writeCheck::moduleBits:
      return written(module.getPropertyValueAsInteger(write.type, integer) &&
                     (static_cast<unsigned>(integer) & write.mask) == static_cast<unsigned>(write.value));
    case writeCheck::anyAnswer: return readBackShows::written;
  }
  return readBackShows::other;
}

template <typename Bus>
typename cQuarnDudiDevice<Bus>::readBackShows cQuarnDudiDevice<Bus>::compareReal(
    const cDevicePropertyCollection& holder, const cAwaitedWrite& write, double shown) {
  // The frame carries single precision.
  const double wanted = static_cast<float>(write.value);
  const double read = static_cast<float>(shown);
  if (read == wanted) return readBackShows::written;
  double nominal = 0;
  const std::optional<property_type> bound = dudi::nominalOf(write.type);
  const bool bounded = bound && holder.getPropertyValueAsDouble(*bound, nominal) && nominal > 0;
  const double scale = bounded ? nominal : std::abs(wanted);
  const double resolution = std::max(dudi::kResolutionShare * scale,
                                     4 * std::numeric_limits<float>::epsilon() * std::abs(wanted));
  if (std::abs(read - wanted) <= resolution) return readBackShows::written;
  if (!bounded) return readBackShows::other;
  const bool atTop = wanted > nominal && std::abs(read - nominal) <= resolution;
  const bool atZero = wanted < 0 && std::abs(read) <= resolution;
  return atTop || atZero ? readBackShows::clamped : readBackShows::other;
}

template <typename Bus>
void cQuarnDudiDevice<Bus>::settleAwaitedWritesLocked(uint64_t now) {
  if (this->mSendOnlyQueuedWrites) return;
  std::vector<cAwaitedWrite> givenUp;
  std::erase_if(mAwaitedWrites, [&](const cAwaitedWrite& write) {
    const uint64_t wait = write.resent ? writeConfirmWaitMs : writeGiveUpMs;
    if (now < write.sentAt + wait) return false;
    givenUp.push_back(write);
    return true;
  });
  for (const cAwaitedWrite& write : givenUp) {
    sayNotConfirmed(write, write.resent ? "sent twice, no answer of the module showed it."
                                        : "no answer of the module showed it.");
    // Its frame may have reached the module while every answer was lost.
    if (write.check != writeCheck::anyAnswer) mLostWrites.push_back(write);
  }
}

template <typename Bus>
bool cQuarnDudiDevice<Bus>::resendAwaitedWrite(cDevicePropertyCollection& module, unsigned index,
                                               uint64_t now) {
  // A module in doubt may be another one: it is sent nothing meant for the old.
  // One that left the bus is sent nothing again: its read-back is still
  // watched for, should it come back having taken the write.
  if (checkInDoubtLocked(index) || !module.moduleResponding) return false;
  for (cAwaitedWrite& write : mAwaitedWrites) {
    if (write.slot != index || write.resent || now < write.sentAt + writeConfirmWaitMs)
      continue;
    for (const cQuarnDudiCanFrame& frame : write.frames) logAndWriteCanRaw(frame);
    sendReadRequest(module, write.readBack, write.readAwaited, write.readAnswers);
    write.resent = true;
    write.sentAt = now;
    return true;
  }
  return false;
}

template <typename Bus>
void cQuarnDudiDevice<Bus>::holdBackActionsInDoubtLocked(std::list<cDeviceProperty>& actions) {
  if (mModulesInDoubt.empty()) return;
  std::list<cDeviceProperty> held;
  for (auto it = actions.begin(); it != actions.end();) {
    if (checkInDoubtLocked(it->slotIndex)) held.splice(held.end(), actions, it++);
    else ++it;
  }
  std::list<cDeviceProperty>& queue = mConnectionData.actionQueue;
  queue.splice(queue.begin(), held);
}

template <typename Bus>
void cQuarnDudiDevice<Bus>::giveUpAwaitedWritesLocked(const std::string& reason) {
  // From the end's start the end's own account names them: a line said now
  // would come after the window has gone.
  if (this->mSendOnlyQueuedWrites) return;
  const std::vector<cAwaitedWrite> awaited = std::move(mAwaitedWrites);
  mAwaitedWrites.clear();
  for (const cAwaitedWrite& write : awaited) {
    sayNotConfirmed(write, reason);
    if (write.check != writeCheck::anyAnswer) mLostWrites.push_back(write);
  }
}

template <typename Bus>
void cQuarnDudiDevice<Bus>::sayNotConfirmed(const cAwaitedWrite& write, const std::string& reason) {
  this->mWriteOutcomes.countFor(write.writeTag, false);
  logWriteLine(write, dudi::kWriteNotConfirmed, write.subject + " was not confirmed: " + reason);
}

template <typename Bus>
void cQuarnDudiDevice<Bus>::logWriteLine(const cAwaitedWrite& write, unsigned severity,
                                         const std::string& text) {
  if (write.channel != cDeviceProperty::noIndex) {
    this->logChannelMessage(write.slot, write.channel, severity, text);
  } else {
    this->logSlotMessage(write.slot, severity, text);
  }
}

template <typename Bus>
std::vector<std::string> cQuarnDudiDevice<Bus>::deviceVirtualDescribeQueuedWrites() {
  cOxScopedLock lock(this->mMutex);
  std::vector<std::string> lines = mConnectionData.describeQueuedWritesLocked(cConnectionData::moduleNaming::byName);
  for (const cAwaitedWrite& write : mAwaitedWrites) lines.push_back(write.described);
  return lines;
}

template <typename Bus>
std::vector<std::string> cQuarnDudiDevice<Bus>::deviceVirtualTakeQueuedWrites() {
  cOxScopedLock lock(this->mMutex);
  return mConnectionData.takeQueuedWritesLocked(cConnectionData::moduleNaming::byName);
}

template <typename Bus>
std::vector<std::string> cQuarnDudiDevice<Bus>::deviceVirtualTakeUnconfirmedWrites() {
  cOxScopedLock lock(this->mMutex);
  std::vector<std::string> lines;
  for (const cAwaitedWrite& write : mAwaitedWrites) lines.push_back(write.described);
  mAwaitedWrites.clear();
  return lines;
}

}  // namespace ox3

#endif  // OX_DEVICES_CQUARNDUDIDEVICECONFIRMATIONS_H
