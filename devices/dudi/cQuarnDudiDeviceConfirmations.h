#ifndef OX_DEVICES_CQUARNDUDIDEVICECONFIRMATIONS_H
#define OX_DEVICES_CQUARNDUDIDEVICECONFIRMATIONS_H

// The writes of cQuarnDudiDevice that the module has yet to be seen to
// take: a frame on a lossy bus may never reach the module, so a write's
// success line waits for the module's read-back to show it, a write not
// shown is sent once more, and then said as not confirmed. Member
// definitions, included only by the files that instantiate the template.

#include <cmath>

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
  std::erase_if(mLostWrites, [&](const cAwaitedWrite& lost) {
    return lost.slot == write.slot && lost.object == write.object && lost.channel == write.channel;
  });
  for (const cQuarnDudiCanFrame& frame : write.frames) logAndWriteCanRaw(frame);
  sendReadRequest(module, write.readBack, write.readAwaited, write.readAnswers);
  write.sentAt = dudi::nowMs();
  write.described = mActionDescription.empty() ? write.done : mActionDescription;
  if (write.subject.empty()) write.subject = dudi::writeSubject(write.done, write.done);
  mAwaitedWrites.push_back(std::move(write));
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
  std::vector<cAwaitedWrite> shown;
  std::erase_if(mAwaitedWrites, [&](const cAwaitedWrite& write) {
    if (!answersWrite(write, index, number, frame) || !showsWriteLocked(module, write)) return false;
    shown.push_back(write);
    this->mWriteOutcomes.count(true);
    return true;
  });
  for (const cAwaitedWrite& write : shown) logWriteLine(write, 1, write.done);
}

template <typename Bus>
void cQuarnDudiDevice<Bus>::settleLostWritesLocked(unsigned index, unsigned number,
                                                   const cQuarnDudiCanFrame& frame) {
  if (mLostWrites.empty()) return;
  const cDevicePropertyCollection& module = mConnectionData.moduleList[index];
  std::vector<cAwaitedWrite> taken;
  std::erase_if(mLostWrites, [&](const cAwaitedWrite& write) {
    if (!answersWrite(write, index, number, frame)) return false;
    if (showsWriteLocked(module, write)) taken.push_back(write);
    return true;
  });
  for (const cAwaitedWrite& write : taken) {
    std::string text = write.done;
    if (!text.empty() && text.back() == '.') text.pop_back();
    logWriteLine(write, 1, text + dudi::kTakenAfterLinkCameBack);
  }
}

template <typename Bus>
bool cQuarnDudiDevice<Bus>::showsWriteLocked(const cDevicePropertyCollection& module,
                                             const cAwaitedWrite& write) const {
  const bool ofChannel = write.channel < module.channels.size();
  const cDevicePropertyCollection* holder = ofChannel ? &module.channels[write.channel] : &module;
  double real = 0;
  int integer = 0;
  switch (write.check) {
    case writeCheck::channelReal:
      if (!ofChannel) return false;
      [[fallthrough]];
    case writeCheck::moduleReal:
      // The frame carries single precision.
      return holder->getPropertyValueAsDouble(write.type, real) &&
             static_cast<float>(real) == static_cast<float>(write.value);
    case writeCheck::channelInteger:
      if (!ofChannel) return false;
      [[fallthrough]];
    case writeCheck::moduleInteger:
      return holder->getPropertyValueAsInteger(write.type, integer) &&
             integer == static_cast<int>(write.value);
    case writeCheck::moduleBits:
      return module.getPropertyValueAsInteger(write.type, integer) &&
             (static_cast<unsigned>(integer) & write.mask) == static_cast<unsigned>(write.value);
    case writeCheck::anyAnswer: return true;
  }
  return false;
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
  this->mWriteOutcomes.count(false);
  logWriteLine(write, 3, write.subject + " was not confirmed: " + reason);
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
