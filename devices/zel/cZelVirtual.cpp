#include "devices/zel/cZelVirtual.h"

namespace {

using ox3::cDeviceProperty;
using property_type = ox3::deviceProperty::property_type;

constexpr int kWriteDeviceData = 202;
constexpr int kNotAccepted = 0;

// The command type for the property's level (crate, module, channel), or
// kNotAccepted for a level the command does not take.
struct cCommandTypes {
  int crate;
  int module;
  int channel;
};

int commandTypeFor(const cDeviceProperty& property, const cCommandTypes& types) {
  switch (property.type) {
    case ox3::deviceProperty::type_crate: return types.crate;
    case ox3::deviceProperty::type_module: return types.module;
    case ox3::deviceProperty::type_channel: return types.channel;
    default: return kNotAccepted;
  }
}

// A copy of property retyped to the command, or a copy of type 0.
cDeviceProperty retyped(const cDeviceProperty& property, const cCommandTypes& types) {
  cDeviceProperty copy(property);
  copy.type = static_cast<property_type>(commandTypeFor(property, types));
  return copy;
}

// Crate switching carries on/off in the plain integer field, so the data
// type is made a plain integer first.
cDeviceProperty crateSwitch(const cDeviceProperty& property, int channelCommand, int onOff) {
  cDeviceProperty copy = retyped(property, {91, kNotAccepted, channelCommand});
  if (property.type == ox3::deviceProperty::type_crate) {
    copy.dataType = ox3::deviceProperty::data_int32;
    copy.integerValue = onOff;
  }
  return copy;
}

}  // namespace

void cZelVirtual::zelVirtualCallBackFromThread(unsigned int, cZelAction&) {}

bool cZelVirtual::zelVirtualCallBack(zel::zel_action_type type) {
  cZelAction action(type);
  return zelVirtualCallBack(action);
}

bool cZelVirtual::zelVirtualCallBack(zel::zel_action_type type, int value) {
  cZelAction action(type, static_cast<long long>(value));
  return zelVirtualCallBack(action);
}

void cZelVirtual::sendCommand(const cDeviceProperty& command) {
  if (command.type == kNotAccepted) return;
  cZelAction action(kWriteDeviceData, command);
  zelVirtualCallBack(action);
}

void cZelVirtual::switchOn(const cDeviceProperty& property) {
  sendCommand(crateSwitch(property, 94, 1));
}

void cZelVirtual::switchOff(const cDeviceProperty& property) {
  sendCommand(crateSwitch(property, 95, 0));
}

void cZelVirtual::switchChannelsOn(const cDeviceProperty& property) {
  sendCommand(retyped(property, {139, 139, kNotAccepted}));
}

void cZelVirtual::switchChannelsOff(const cDeviceProperty& property) {
  sendCommand(retyped(property, {140, 140, kNotAccepted}));
}

void cZelVirtual::emergencyOff(const cDeviceProperty& property) {
  sendCommand(retyped(property, {kNotAccepted, kNotAccepted, 96}));
}

void cZelVirtual::emergencyOffAllChannels(const cDeviceProperty& property) {
  sendCommand(retyped(property, {141, 141, kNotAccepted}));
}

void cZelVirtual::clearEmergency(const cDeviceProperty& property) {
  sendCommand(retyped(property, {kNotAccepted, kNotAccepted, 97}));
}

void cZelVirtual::clearEmergencyAllChannels(const cDeviceProperty& property) {
  sendCommand(retyped(property, {142, 142, kNotAccepted}));
}

void cZelVirtual::clearChannelEvents(const cDeviceProperty& property) {
  sendCommand(retyped(property, {143, 143, kNotAccepted}));
}

void cZelVirtual::clearEvents(const cDeviceProperty& property) {
  sendCommand(retyped(property, {127, 119, 98}));
}

void cZelVirtual::reset(const cDeviceProperty& property) {
  sendCommand(retyped(property, {128, 120, kNotAccepted}));
}

void cZelVirtual::setOutputMode(const cDeviceProperty& property, unsigned int value) {
  cDeviceProperty command = retyped(property, {kNotAccepted, kNotAccepted, 102});
  if (command.type != kNotAccepted) command.setIntegerValue(static_cast<int>(value));
  sendCommand(command);
}

void cZelVirtual::setOutputPolarity(const cDeviceProperty& property, unsigned int value) {
  cDeviceProperty command = retyped(property, {kNotAccepted, kNotAccepted, 99});
  if (command.type != kNotAccepted) command.setIntegerValue(static_cast<int>(value));
  sendCommand(command);
}
