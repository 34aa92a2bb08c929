#include <limits>

#include "devices/dudi/cQuarnDudiCanFrame.h"
#include "devices/quarn/cConnectionData.h"
#include "devices/quarn/cDevicePropertyCollection.h"

namespace ox3 {

namespace {

using property_type = deviceProperty::property_type;

// The module counts output modes from 1.
int wireValue(property_type type, int value) {
  return type == deviceProperty::type_output_mode_index ? value + 1 : value;
}

bool readValue(const cDevicePropertyCollection& channel, property_type type, int& value) {
  return channel.getPropertyValueAsInteger(type, value);
}

bool readValue(const cDevicePropertyCollection& channel, property_type type, float& value) {
  return channel.getPropertyValueAsFloat(type, value);
}

bool selected(unsigned long long mask, size_t channel) {
  return channel < 64 && ((mask >> channel) & 1ULL) != 0;
}

// One answer per channel the mask selects: `encode(value, channel)` builds
// it where the channel holds the value, an empty answer stands where it does not.
template <typename Value, typename Encode>
void answerSelectedChannels(const std::vector<cDevicePropertyCollection>& channels,
                            unsigned long long mask, property_type type,
                            std::vector<cQuarnDudiCanFrame>& replies, cQuarnDudiCanFrame& frame,
                            int address, unsigned short object, Encode encode) {
  for (size_t i = 0; i < channels.size(); ++i) {
    if (!selected(mask, i)) continue;
    Value value = 0;
    if (readValue(channels[i], type, value)) {
      encode(value, static_cast<unsigned>(i));
    } else {
      frame.createAgentReplyDudiEmptySubDev(address, object, static_cast<unsigned>(i));
    }
    replies.push_back(frame);
  }
}

// The answer of one channel, built by `encode(value)`; nothing and false
// for a channel not below the count or without the value.
template <typename Value, typename Encode>
bool answerChannel(const std::vector<cDevicePropertyCollection>& channels, unsigned char channel,
                   property_type type, std::vector<cQuarnDudiCanFrame>& replies,
                   cQuarnDudiCanFrame& frame, Encode encode) {
  Value value = 0;
  if (channel >= channels.size() || !readValue(channels[channel], type, value)) return false;
  encode(value);
  replies.push_back(frame);
  return true;
}

}  // namespace

// --- several channels ---

bool cDevicePropertyCollection::createMultiChannelAgentReplyDudiUi16(
    unsigned long long mask, property_type type, std::vector<cQuarnDudiCanFrame>& replies,
    cQuarnDudiCanFrame& frame, int address, unsigned short object) const {
  bool complete = true;
  for (size_t i = 0; i < channels.size(); ++i) {
    if (!selected(mask, i)) continue;
    int value = 0;
    if (!readValue(channels[i], type, value)) {
      complete = false;
      value = 0;
    }
    frame.createAgentReplyDudiUi16SubDev(address, object, value, static_cast<unsigned>(i));
    replies.push_back(frame);
  }
  return complete;
}

bool cDevicePropertyCollection::createMultiChannelAgentReplyDudiUi8(
    unsigned long long mask, property_type type, std::vector<cQuarnDudiCanFrame>& replies,
    cQuarnDudiCanFrame& frame, int address, unsigned short object) const {
  answerSelectedChannels<int>(channels, mask, type, replies, frame, address, object,
                              [&](int value, unsigned channel) {
                                frame.createAgentReplyDudiUi8SubDev(
                                    address, object, wireValue(type, value), channel);
                              });
  return true;
}

bool cDevicePropertyCollection::createMultiChannelAgentReplyDudiFloat(
    unsigned long long mask, property_type type, std::vector<cQuarnDudiCanFrame>& replies,
    cQuarnDudiCanFrame& frame, int address, unsigned short object) const {
  answerSelectedChannels<float>(channels, mask, type, replies, frame, address, object,
                                [&](float value, unsigned channel) {
                                  frame.createAgentReplyDudiFloatSubDev(address, object, value,
                                                                        channel);
                                });
  return true;
}

bool cDevicePropertyCollection::createMultiChannelAgentReplyDudiFloatUi8(
    unsigned long long mask, property_type type, std::vector<cQuarnDudiCanFrame>& replies,
    cQuarnDudiCanFrame& frame, int address, unsigned short object) const {
  answerSelectedChannels<float>(channels, mask, type, replies, frame, address, object,
                                [&](float value, unsigned channel) {
                                  frame.createAgentReplyDudiFloatUi8SubDev(address, object, value,
                                                                           0, channel);
                                });
  return true;
}

// --- one channel ---

bool cDevicePropertyCollection::createChannelAgentReplyDudiUi16(
    unsigned char channel, property_type type, std::vector<cQuarnDudiCanFrame>& replies,
    cQuarnDudiCanFrame& frame, int address, unsigned short object) const {
  return answerChannel<int>(channels, channel, type, replies, frame, [&](int value) {
    frame.createAgentReplyDudiUi16SubDev(address, object, value, channel);
  });
}

bool cDevicePropertyCollection::createChannelAgentReplyDudiUi8(
    unsigned char channel, property_type type, std::vector<cQuarnDudiCanFrame>& replies,
    cQuarnDudiCanFrame& frame, int address, unsigned short object) const {
  return answerChannel<int>(channels, channel, type, replies, frame, [&](int value) {
    frame.createAgentReplyDudiUi8SubDev(address, object, wireValue(type, value), channel);
  });
}

bool cDevicePropertyCollection::createChannelAgentReplyDudiFloat(
    unsigned char channel, property_type type, std::vector<cQuarnDudiCanFrame>& replies,
    cQuarnDudiCanFrame& frame, int address, unsigned short object) const {
  return answerChannel<float>(channels, channel, type, replies, frame, [&](float value) {
    frame.createAgentReplyDudiFloatSubDev(address, object, value, channel);
  });
}

bool cDevicePropertyCollection::createChannelAgentReplyDudiFloatUi8(
    unsigned char channel, property_type type, std::vector<cQuarnDudiCanFrame>& replies,
    cQuarnDudiCanFrame& frame, int address, unsigned short object) const {
  if (channel >= channels.size()) return false;
  float value = 0;
  if (readValue(channels[channel], type, value)) {
    frame.createAgentReplyDudiFloatUi8SubDev(address, object, value, 0, channel);
  } else {
    frame.createAgentReplyDudiEmptySubDev(address, object, channel);
  }
  replies.push_back(frame);
  return true;
}

// --- module values ---

bool cDevicePropertyCollection::createAgentReplyDudiFloat(property_type type,
                                                          std::vector<cQuarnDudiCanFrame>& replies,
                                                          cQuarnDudiCanFrame& frame, int address,
                                                          unsigned short object) const {
  float value = std::numeric_limits<float>::quiet_NaN();
  const bool present = readValue(*this, type, value);
  if (!present) value = std::numeric_limits<float>::quiet_NaN();
  frame.createAgentReplyDudiFloat(address, object, value);
  replies.push_back(frame);
  return present;
}

bool cDevicePropertyCollection::createAgentReplyCrateTemperatureSensor(
    std::vector<cQuarnDudiCanFrame>& replies, cQuarnDudiCanFrame& frame, int address,
    unsigned short object) const {
  float value = 0;
  if (!readValue(*this, deviceProperty::type_module_temperature_518, value)) return false;
  frame.createAgentReplyDudiFloatSubDev(address, object, value, 0);
  replies.push_back(frame);
  return true;
}

bool cDevicePropertyCollection::createAgentReplyCrateSupplyMeasurement(
    std::vector<cQuarnDudiCanFrame>& replies, cQuarnDudiCanFrame& frame, int address,
    unsigned short object) const {
  for (unsigned i = 0; i < 10; ++i) {
    property_type type = deviceProperty::type_undefined;
    if (i == 0 || i == 6) type = deviceProperty::type_module_supply_voltage_5v_520;
    if (i == 2) type = deviceProperty::type_module_supply_voltage_24v_521;
    if (i == 3) type = deviceProperty::type_module_supply_voltage_minus_24v;
    float value = 0;
    if (type == deviceProperty::type_undefined || !readValue(*this, type, value)) value = 0.0f;
    frame.createAgentReplyDudiFloatSubDev(address, object, value, i);
    replies.push_back(frame);
  }
  return true;
}

// --- the simulated module of a connection ---

bool cConnectionData::createAgent(zel::zel_agent_device_type kind, unsigned int,
                                  cZelCurveData* curves) {
  if (moduleList.empty()) moduleList.emplace_back();
  moduleList.resize(1);
  cDevicePropertyCollection& module = moduleList.front();
  zel::device_interface_type interfaceKind = zel::interface_socket_can_dudi;
  const bool withoutAddress =
      kind == zel::zel_agent_device_zav || kind == zel::zel_agent_device_zav_2;
  if (withoutAddress || kind == zel::zel_agent_device_zav_with_can_address)
    interfaceKind = zel::interface_zav;
  if (kind == zel::zel_agent_device_zud_network_can)
    interfaceKind = zel::interface_network_can_dudi;
  module.initModule(interfaceKind, true);
  if (!withoutAddress) {
    cDeviceProperty address(deviceProperty::type_can_device_id);
    address.dataType = deviceProperty::data_int64;
    address.integerValue = 0;
    module.insertProperty(address);
  }
  if (curves != nullptr) module.createModuleCurves(0, *curves);
  return true;
}

}  // namespace ox3
