#ifndef OX_DEVICES_CQUARNDUDIDEVICEWRITES_H
#define OX_DEVICES_CQUARNDUDIDEVICEWRITES_H

// The senders of cQuarnDudiDevice: read requests with the bookkeeping of
// owed answers, the one road of every frame onto the bus, and the polarity,
// output-mode and control-bit writes. Member definitions, included only by
// the files that instantiate the template.

#include "devices/dudi/cQuarnDudiDeviceConfirmations.h"
#include "devices/dudi/cQuarnDudiDeviceModules.h"

namespace ox3 {

template <typename Bus>
void cQuarnDudiDevice<Bus>::sendDudiReadCommand(cDevicePropertyCollection& module, int address,
                                                unsigned short object) {
  cQuarnDudiCanFrame frame;
  frame.createDudiReadCommand(address, object);
  sendReadRequest(module, frame, object, 1);
}

template <typename Bus>
void cQuarnDudiDevice<Bus>::sendDudiChannelReadCommand(cDevicePropertyCollection& module,
                                                       int address, unsigned short object,
                                                       unsigned char channel) {
  cQuarnDudiCanFrame frame;
  frame.createDudiChannelReadCommand(address, object, channel);
  sendReadRequest(module, frame, object, 1);
}

template <typename Bus>
void cQuarnDudiDevice<Bus>::sendDudiMultiChannelReadCommand(cDevicePropertyCollection& module,
                                                            int address, unsigned short object) {
  if (module.channels.empty()) return;
  cQuarnDudiCanFrame frame;
  frame.createDudiMultiChannelReadCommand(address, object);
  sendReadRequest(module, frame, object, static_cast<int32_t>(module.channels.size()));
}

template <typename Bus>
void cQuarnDudiDevice<Bus>::sendDcpReadCommand(cDevicePropertyCollection& module, int address,
                                               unsigned char command) {
  cQuarnDudiCanFrame frame;
  frame.createDcpReadCommand(address, command);
  sendReadRequest(module, frame, command, 1);
}

template <typename Bus>
void cQuarnDudiDevice<Bus>::sendReadRequest(cDevicePropertyCollection& module,
                                            const cQuarnDudiCanFrame& frame, uint32_t awaited,
                                            int32_t answers) {
  logAndWriteCanRaw(frame);
  module.pendingRequests += answers;
  module.awaitedObject = awaited;
  measurementRoundsOf(module).requestSent(cQuarnDudiMeasurementRounds::readingAwaiting(awaited));
  cOwedRequest& owed = owedRequestOf(module);
  const unsigned unanswered = owed.unanswered;
  owed = cOwedRequest();
  owed.unanswered = unanswered;
  owed.frame = frame;
  owed.awaited = awaited;
  owed.answers = answers;
  owed.sentAt = dudi::nowMs();
}

template <typename Bus>
bool cQuarnDudiDevice<Bus>::logAndWriteCanRaw(const cQuarnDudiCanFrame& frame) {
  writeCanFramesToCommunicationLog(frame, true);
  return writeFrame(frame);
}

template <typename Bus>
void cQuarnDudiDevice<Bus>::writeCanFramesToCommunicationLog(const cCanFrame& frame,
                                                             bool writing) {
  if (this->mCurveData == nullptr) return;
  this->writeMessageToCommunicationLog(frame.toString(), writing, this->getConnectionAsString());
}

template <typename Bus>
void cQuarnDudiDevice<Bus>::writeCanFramesToCommunicationLog(const std::vector<cCanFrame>& frames,
                                                             bool writing) {
  if (this->mCurveData == nullptr) return;
  const std::string prefix = this->getConnectionAsString();
  for (const cCanFrame& frame : frames)
    this->writeMessageToCommunicationLog(frame.toString(), writing, prefix);
}

template <typename Bus>
bool cQuarnDudiDevice<Bus>::busIsOpen() {
  return this->checkCanBusIsOpen();
}

template <typename Bus>
bool cQuarnDudiDevice<Bus>::readFrames(std::vector<cCanFrame>& frames) {
  frames.clear();
  if constexpr (std::is_same_v<Bus, cSocketCanBusDevice>) {
    return this->mCanPorts[0].readCanRaw(frames);
  } else if constexpr (std::is_same_v<Bus, cPeakUsbCanBusDevice>) {
    return this->mCanPort.readCanRaw(frames);
  } else {
    return this->readCanBus(frames);
  }
}

template <typename Bus>
bool cQuarnDudiDevice<Bus>::writeFrame(const cCanFrame& frame) {
  if constexpr (std::is_same_v<Bus, cSocketCanBusDevice>) {
    return this->mCanPorts[1].writeCanRaw(frame);
  } else if constexpr (std::is_same_v<Bus, cNetworkCanBusDevice>) {
    return this->mCanPorts[cNetworkCanBusDevice::sendingPort].writeCanRaw(
        frame, this->mIpAddress.getText(), static_cast<int>(this->mPort));
  } else {
    return this->mCanPort.writeCanRaw(frame);
  }
}

// A channel index must name a channel of the module: the frames carry only
// its low byte, so channel 257 would otherwise land on channel 1.
template <typename Bus>
bool cQuarnDudiDevice<Bus>::setChannelPolarity(cDevicePropertyCollection& module, int address,
                                               unsigned slot, unsigned channel, int polarity) {
  if (channel > noChannelLimit || channel >= module.channels.size() || polarity > 1) return false;
  unsigned char value = static_cast<unsigned char>(polarity);
  if (value == 0) value = 0xFF;
  cAwaitedWrite write = channelReadBack(cActionTarget{module, address, slot, channel, true}, 0x4141);
  write.frames.resize(1);
  write.frames[0].createDudiChannelWriteCommand(address, 0x4141, static_cast<unsigned char>(channel), value);
  write.type = deviceProperty::type_output_polarity;
  write.check = writeCheck::channelInteger;
  write.value = value == 1 ? 1 : 0;
  write.done = value == 1 ? "Output polarity set to positive." : "Output polarity set to negative.";
  sendWrite(module, std::move(write));
  return true;
}

template <typename Bus>
std::optional<cQuarnDudiCanFrame> cQuarnDudiDevice<Bus>::controlFlagFrame(
    cDevicePropertyCollection& module, int address, unsigned bit, bool value, unsigned short& word) {
  int control = 0;
  if (!module.getPropertyValueAsInteger(deviceProperty::type_module_control, control)) return std::nullopt;
  uint32_t bits = static_cast<uint32_t>(control) & 0xFFFF;
  const uint32_t mask = 1u << (bit % 32);
  bits = value ? (bits | mask) : (bits & ~mask);
  word = static_cast<unsigned short>(bits);
  cQuarnDudiCanFrame frame;
  frame.createDudiWriteCommand(address, 0x1001, word);
  return frame;
}

template <typename Bus>
bool cQuarnDudiDevice<Bus>::writeModuleControlFlag(cDevicePropertyCollection& module, int address,
                                                   unsigned bit, bool value) {
  unsigned short word = 0;
  const std::optional<cQuarnDudiCanFrame> frame = controlFlagFrame(module, address, bit, value, word);
  if (!frame) return false;
  logAndWriteCanRaw(*frame);
  sendDudiReadCommand(module, address, 0x1001);
  return true;
}

// A negative mode would go out as the low byte of mode + 1: refused, like
// one above 15.
template <typename Bus>
bool cQuarnDudiDevice<Bus>::setChannelMode(cDevicePropertyCollection& module, int address,
                                           unsigned slot, unsigned channel, int mode) {
  if (channel > noChannelLimit || channel >= module.channels.size() || mode < 0 || mode > 15)
    return false;
  const unsigned char value = static_cast<unsigned char>(mode + 1);
  cAwaitedWrite write = channelReadBack(cActionTarget{module, address, slot, channel, true}, 0x4140);
  write.frames.resize(1);
  write.frames[0].createDudiChannelWriteCommand(address, 0x4140, static_cast<unsigned char>(channel), value);
  write.type = deviceProperty::type_output_mode_index;
  write.check = writeCheck::channelInteger;
  write.value = mode;
  write.done = "Output mode set to " +
               module.channels[channel].convertOutputModeToString(static_cast<unsigned>(mode)) + ".";
  sendWrite(module, std::move(write));
  return true;
}

}  // namespace ox3

#endif  // OX_DEVICES_CQUARNDUDIDEVICEWRITES_H
