/*
 * Turns user commands into device write requests. Each command copies the property, replaces the
 * copy's type by the command type for its level and gives it to sendCommand, which wraps it in an
 * action and calls the object's own virtual zelVirtualCallBack on the calling thread. A level
 * without a command type ends as type_undefined and is dropped in sendCommand, so the caller gets
 * no sign whether a command was sent or handled. The caller's property is not changed.
 */
#include "devices/zel/cZelVirtual.h"

#include "devices/zel/zelActionNumbers.h"

namespace {

using ox3::cDeviceProperty;
using namespace ox3::deviceProperty;

// This is the request form, 202; convertToFwdAction makes it 339.
constexpr zel::zel_action_type kWriteDeviceData = zel::act_write_device_request;
constexpr property_type kNotAccepted = type_undefined;

// The command type for the property's level (crate, module, channel), or
// kNotAccepted for a level the command does not take.
struct cCommandTypes {
  // Filled by position, so the braces at the callers must keep the order crate, module, channel.
  property_type crate;
  property_type module;
  property_type channel;
};

property_type commandTypeFor(const cDeviceProperty& property, const cCommandTypes& types) {
  switch (property.type) {
    case type_crate: return types.crate;
    case type_module: return types.module;
    case type_channel: return types.channel;
    // A system property ends here too, so none of the commands goes out for the whole system at
    // once.
    default: return kNotAccepted;
  }
}

// A copy of property retyped to the command, or a copy of type 0.
cDeviceProperty retyped(const cDeviceProperty& property, const cCommandTypes& types) {
  cDeviceProperty copy(property);
  copy.type = commandTypeFor(property, types);
  return copy;
}

// Crate switching carries on/off in the plain integer field, so the data
// type is made a plain integer first.
cDeviceProperty crateSwitch(const cDeviceProperty& property, property_type channelCommand, int onOff) {
  cDeviceProperty copy = retyped(property, {type_crate_main_switch, kNotAccepted, channelCommand});
  // Tests the caller's type, because copy.type already holds the command. For a channel, on or off
  // lies in the command type itself and the data stays as copied; a module is not accepted.
  if (property.type == type_crate) {
    copy.dataType = data_int32;
    copy.integerValue = onOff;
  }
  return copy;
}

}  // namespace

void cZelVirtual::zelVirtualCallBackFromThread(unsigned int, cZelAction&) {}

bool cZelVirtual::zelVirtualCallBack(zel::zel_action_type type) {
  // The receiver takes a non-const reference, so a named local is needed. Whatever it writes into
  // the action is gone on return; just the bool comes back.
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
  sendCommand(crateSwitch(property, type_switch_channel_on, 1));
}

void cZelVirtual::switchOff(const cDeviceProperty& property) {
  sendCommand(crateSwitch(property, type_switch_channel_off, 0));
}

void cZelVirtual::switchChannelsOn(const cDeviceProperty& property) {
  sendCommand(retyped(property, {type_switch_all_channels_on, type_switch_all_channels_on, kNotAccepted}));
}

void cZelVirtual::switchChannelsOff(const cDeviceProperty& property) {
  sendCommand(retyped(property, {type_switch_all_channels_off, type_switch_all_channels_off, kNotAccepted}));
}

// Takes a channel alone; crates and modules go through emergencyOffAllChannels, so the caller has
// to pick the operation by level.
void cZelVirtual::emergencyOff(const cDeviceProperty& property) {
  sendCommand(retyped(property, {kNotAccepted, kNotAccepted, type_channel_emergency_off}));
}

void cZelVirtual::emergencyOffAllChannels(const cDeviceProperty& property) {
  sendCommand(retyped(property, {type_emergency_off_of_all_channels, type_emergency_off_of_all_channels,
                                 kNotAccepted}));
}

void cZelVirtual::clearEmergency(const cDeviceProperty& property) {
  sendCommand(retyped(property, {kNotAccepted, kNotAccepted, type_channel_clear_emergency}));
}

void cZelVirtual::clearEmergencyAllChannels(const cDeviceProperty& property) {
  sendCommand(retyped(property, {type_clear_emergency_of_all_channels, type_clear_emergency_of_all_channels,
                                 kNotAccepted}));
}

void cZelVirtual::clearChannelEvents(const cDeviceProperty& property) {
  sendCommand(retyped(property, {type_clear_events_of_all_channels, type_clear_events_of_all_channels,
                                 kNotAccepted}));
}

// Accepts all three levels. On a crate it addresses the events of the modules, where
// clearChannelEvents addresses those of the channels.
void cZelVirtual::clearEvents(const cDeviceProperty& property) {
  sendCommand(retyped(property, {type_clear_events_of_all_modules, type_module_clear_events,
                                 type_channel_clear_events}));
}

void cZelVirtual::reset(const cDeviceProperty& property) {
  sendCommand(retyped(property, {type_module_reset, type_device_reset, kNotAccepted}));
}

void cZelVirtual::setOutputMode(const cDeviceProperty& property, unsigned int value) {
  cDeviceProperty command = retyped(property, {kNotAccepted, kNotAccepted, type_set_channel_mode});
  // A copy that was not accepted keeps its data and is dropped by sendCommand.
  if (command.type != kNotAccepted) command.setIntegerValue(static_cast<int>(value));
  sendCommand(command);
}

void cZelVirtual::setOutputPolarity(const cDeviceProperty& property, unsigned int value) {
  cDeviceProperty command = retyped(property, {kNotAccepted, kNotAccepted, type_set_channel_polarity});
  if (command.type != kNotAccepted) command.setIntegerValue(static_cast<int>(value));
  sendCommand(command);
}
