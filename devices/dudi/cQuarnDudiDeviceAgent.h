#ifndef OX_DEVICES_CQUARNDUDIDEVICEAGENT_H
#define OX_DEVICES_CQUARNDUDIDEVICEAGENT_H

// The simulated DUDI module of cQuarnDudiDevice: answers host frames from
// the module model, applies writes and network commands, sends log-on
// requests. Member definitions, included only by the files that
// instantiate the template.

#include <atomic>
#include <cstddef>
#include <limits>

#include "devices/dudi/cQuarnDudiDeviceModules.h"

namespace ox3 {

namespace dudi {

enum class reply_kind { ui16, ui32, real, text, multiText };

struct cAgentModuleObject {
  unsigned short object;
  deviceProperty::property_type type;
  reply_kind kind;
};

inline constexpr cAgentModuleObject kAgentModuleObjects[] = {
    {0x1000, deviceProperty::type_module_status, reply_kind::ui16},
    {0x1001, deviceProperty::type_module_control, reply_kind::ui16},
    {0x1002, deviceProperty::type_event_status, reply_kind::ui16},
    {0x1003, deviceProperty::type_module_event_mask, reply_kind::ui16},
    {0x1004, deviceProperty::type_module_event_channel_status, reply_kind::ui16},
    {0x1005, deviceProperty::type_module_event_channel_mask, reply_kind::ui16},
    {0x1006, deviceProperty::type_module_event_group_status, reply_kind::ui16},
    {0x1007, deviceProperty::type_module_event_group_mask, reply_kind::ui16},
    {0x1090, deviceProperty::type_values_changed_counter, reply_kind::ui32},
    {0x1100, deviceProperty::type_module_voltage_ramp_speed, reply_kind::real},
    {0x1101, deviceProperty::type_module_current_ramp_speed, reply_kind::real},
    {0x1102, deviceProperty::type_hardware_voltage_limit, reply_kind::real},
    {0x1103, deviceProperty::type_hardware_current_limit, reply_kind::real},
    {0x1104, deviceProperty::type_module_supply_voltage_24v_521, reply_kind::real},
    {0x1105, deviceProperty::type_module_supply_voltage_5v_520, reply_kind::real},
    {0x1106, deviceProperty::type_module_temperature_518, reply_kind::real},
    {0x1107, deviceProperty::type_error_detection_threshold, reply_kind::real},
    {0x1200, deviceProperty::type_serial_number_525, reply_kind::ui32},
    {0x1201, deviceProperty::type_firmware_release, reply_kind::ui32},
    {0x1202, deviceProperty::type_can_bit_rate, reply_kind::ui16},
    {0x1203, deviceProperty::type_firmware_528, reply_kind::text},
    {0x1204, deviceProperty::type_adc_sample_rate, reply_kind::ui16},
    {0x1205, deviceProperty::type_adc_filter_size, reply_kind::ui16},
    {0x1209, deviceProperty::type_description_529, reply_kind::multiText},
};

enum class channel_reply { ui16, ui8, real, realByte };

struct cAgentChannelObject {
  unsigned short single;  // 0 when only the channel-wide form is answered
  unsigned short wide;
  deviceProperty::property_type type;
  channel_reply kind;
};

inline constexpr cAgentChannelObject kAgentChannelObjects[] = {
    {0x4000, 0x6000, deviceProperty::type_status, channel_reply::ui16},
    {0, 0x6001, deviceProperty::type_switch, channel_reply::ui16},
    {0x4002, 0x6002, deviceProperty::type_channel_event, channel_reply::ui16},
    {0x4003, 0x6003, deviceProperty::type_channel_event_mask, channel_reply::ui16},
    {0x4005, 0x6005, deviceProperty::type_delayed_trip_time_578, channel_reply::ui16},
    {0x4006, 0x6006, deviceProperty::type_delayed_trip_action, channel_reply::ui8},
    {0x4007, 0x6007, deviceProperty::type_external_inhibit_action, channel_reply::ui8},
    {0x4100, 0x6100, deviceProperty::type_vset, channel_reply::real},
    {0x4101, 0x6101, deviceProperty::type_iset, channel_reply::real},
    {0, 0x6102, deviceProperty::type_vmeas, channel_reply::real},
    {0, 0x6103, deviceProperty::type_imeas, channel_reply::real},
    {0x4104, 0x6104, deviceProperty::type_vbound, channel_reply::real},
    {0x4105, 0x6105, deviceProperty::type_ibound, channel_reply::real},
    {0x4106, 0x6106, deviceProperty::type_nominal_voltage, channel_reply::real},
    {0x4107, 0x6107, deviceProperty::type_nominal_current, channel_reply::real},
    {0, 0x6109, deviceProperty::type_current_measurement_with_range, channel_reply::realByte},
    {0x4120, 0x6120, deviceProperty::type_vct_coefficient, channel_reply::real},
    {0x4121, 0x6121, deviceProperty::type_external_temperature, channel_reply::real},
    {0x4122, 0x6122, deviceProperty::type_external_resistor_value, channel_reply::real},
    {0x4140, 0x6140, deviceProperty::type_output_mode_index, channel_reply::ui8},
    {0x4141, 0x6141, deviceProperty::type_output_polarity, channel_reply::ui8},
    {0x4200, 0x6200, deviceProperty::type_group_index, channel_reply::ui8},
};

// The answer of each channel reply kind, in channel_reply order: for the
// channels a mask selects, and for one channel.
using multiChannelReply = bool (cDevicePropertyCollection::*)(
    unsigned long long, deviceProperty::property_type, std::vector<cQuarnDudiCanFrame>&,
    cQuarnDudiCanFrame&, int, unsigned short) const;
inline constexpr multiChannelReply kMultiChannelReplies[] = {
    &cDevicePropertyCollection::createMultiChannelAgentReplyDudiUi16,
    &cDevicePropertyCollection::createMultiChannelAgentReplyDudiUi8,
    &cDevicePropertyCollection::createMultiChannelAgentReplyDudiFloat,
    &cDevicePropertyCollection::createMultiChannelAgentReplyDudiFloatUi8,
};
using channelReply = bool (cDevicePropertyCollection::*)(
    unsigned char, deviceProperty::property_type, std::vector<cQuarnDudiCanFrame>&,
    cQuarnDudiCanFrame&, int, unsigned short) const;
inline constexpr channelReply kChannelReplies[] = {
    &cDevicePropertyCollection::createChannelAgentReplyDudiUi16,
    &cDevicePropertyCollection::createChannelAgentReplyDudiUi8,
    &cDevicePropertyCollection::createChannelAgentReplyDudiFloat,
    &cDevicePropertyCollection::createChannelAgentReplyDudiFloatUi8,
};

// A value of the module, false when there is no module or it lacks the value.
inline bool readModuleValue(const cDevicePropertyCollection* module,
                            deviceProperty::property_type type, int& value) {
  return module != nullptr && module->getPropertyValueAsInteger(type, value);
}
inline bool readModuleValue(const cDevicePropertyCollection* module,
                            deviceProperty::property_type type, float& value) {
  return module != nullptr && module->getPropertyValueAsFloat(type, value);
}
inline bool readModuleValue(const cDevicePropertyCollection* module,
                            deviceProperty::property_type type, std::string& value) {
  return module != nullptr && module->getPropertyValueAsString(type, value);
}

// Each bus kind has its own clock of timed passes, shared by its devices.
template <typename Bus>
std::atomic<uint64_t>& lastAgentPass() {
  static std::atomic<uint64_t> last{0};
  return last;
}

}  // namespace dudi

template <typename Bus>
bool cQuarnDudiDevice<Bus>::createAgent(zel::zel_agent_device_type kind, unsigned int count) {
  mConnectionData.createAgent(kind, count, this->mCurveData.load());
  cDevicePropertyCollection& module = mConnectionData.moduleList.back();
  cDeviceProperty status(deviceProperty::type_connection_status);
  status.dataType = deviceProperty::data_int64;
  status.integerValue = dudi::connection_created;
  module.insertProperty(status);
  ++this->mStructureUpdateIndex;
  ++this->mValueUpdateIndex;
  return true;
}

template <typename Bus>
bool cQuarnDudiDevice<Bus>::canDeviceVirtualHandleAgentRequest(
    const cQuarnDudiCanFrame& request, std::vector<cQuarnDudiCanFrame>& replies,
    zel::can_communication_error_type& error) {
  error = zel::can_communication_no_error;
  const unsigned address = request.moduleAddress();
  const bool read = (request.identifier & 0x1) != 0;
  const bool network = !read && (request.identifier & 0x4) != 0;
  if (network) return handleAgentNetwork(request, error);
  const unsigned object = (request.data[0] & 0x80) != 0
                              ? request.data[0]
                              : (static_cast<unsigned>(request.data[0]) << 8) | request.data[1];
  cDevicePropertyCollection* module = findFrontEndDevice(static_cast<unsigned char>(address));
  if (module == nullptr) {
    error = zel::can_communication_no_module;
    return false;
  }
  if (read) return handleAgentRead(*module, address, object, request, replies, error);
  return handleAgentWrite(*module, object, request, error);
}

template <typename Bus>
bool cQuarnDudiDevice<Bus>::handleAgentRead(cDevicePropertyCollection& module, unsigned address,
                                            unsigned object, const cQuarnDudiCanFrame& request,
                                            std::vector<cQuarnDudiCanFrame>& replies,
                                            zel::can_communication_error_type& error) {
  const int replyAddress = static_cast<int>(address);
  const unsigned char id = static_cast<unsigned char>(address);
  const unsigned short number = static_cast<unsigned short>(object);
  // The shift works on 32 bits; a count of 32 or more wraps.
  uint64_t mask;
  if (request.length >= 5)
    mask = static_cast<uint32_t>(((request.data[2] << 8) | request.data[3]) << (request.data[4] % 32));
  else
    mask = static_cast<uint32_t>(request.data[2] << (request.data[3] % 32));
  cQuarnDudiCanFrame frame;
  if (object == 0xE0) {
    frame.createAgentReplyDcpUi32(replyAddress, 0xE0, 0);
    frame.data[6] = static_cast<uint8_t>(module.channels.size());
    frame.length = 7;
    replies.push_back(frame);
    return true;
  }
  if (object == 0x2001 || object == 0x2002) {
    if (request.length != 2) {
      error = zel::can_communication_bad_length;
      return false;
    }
    return object == 0x2001
               ? module.createAgentReplyCrateTemperatureSensor(replies, frame, replyAddress, number)
               : module.createAgentReplyCrateSupplyMeasurement(replies, frame, replyAddress, number);
  }
  // The answer of each module reply kind, in reply_kind order.
  using moduleReply = bool (cQuarnDudiDevice::*)(unsigned char, property_type,
                                                 std::vector<cQuarnDudiCanFrame>&,
                                                 cQuarnDudiCanFrame&, int, unsigned short);
  static constexpr moduleReply kModuleReplies[] = {
      &cQuarnDudiDevice::findAndCreateAgentReplyDudiUi16,
      &cQuarnDudiDevice::findAndCreateAgentReplyDudiUi32,
      &cQuarnDudiDevice::findAndCreateAgentReplyDudiFloat,
      &cQuarnDudiDevice::findAndCreateAgentReplyDudiString,
      &cQuarnDudiDevice::findAndCreateAgentReplyDudiMultiFrameString,
  };
  for (const dudi::cAgentModuleObject& entry : dudi::kAgentModuleObjects) {
    if (entry.object != object) continue;
    return (this->*kModuleReplies[static_cast<size_t>(entry.kind)])(id, entry.type, replies, frame,
                                                                     replyAddress, number);
  }
  auto channelEntry = [&](unsigned short key, bool wide) -> const dudi::cAgentChannelObject* {
    for (const dudi::cAgentChannelObject& entry : dudi::kAgentChannelObjects)
      if ((wide ? entry.wide : entry.single) == key && key != 0) return &entry;
    return nullptr;
  };
  const bool wide = object >= 0x6000 && object < 0x8000;
  const bool single = object >= 0x4000 && object < 0x6000;
  dudi::cAgentChannelObject mode{};
  const dudi::cAgentChannelObject* entry = nullptr;
  const unsigned key = object & ~0x2000u;
  if ((wide || single) && key >= 0x4150 && key <= 0x416F) {
    const bool current = key >= 0x4160;
    mode = {number, number,
            static_cast<property_type>(
                (current ? deviceProperty::type_imode_0 : deviceProperty::type_vmode_0) +
                (key - (current ? 0x4160 : 0x4150))),
            dudi::channel_reply::real};
    entry = &mode;
  } else if (wide || single) {
    entry = channelEntry(number, wide);
  }
  if (entry != nullptr && wide) {
    return (module.*dudi::kMultiChannelReplies[static_cast<size_t>(entry->kind)])(
        mask, entry->type, replies, frame, replyAddress, number);
  }
  if (entry != nullptr && single) {
    // A request too short to name a channel names none.
    if (request.length < 3) return false;
    const unsigned char channel = request.data[2];
    return (module.*dudi::kChannelReplies[static_cast<size_t>(entry->kind)])(
        channel, entry->type, replies, frame, replyAddress, number);
  }
  frame.createAgentReplyDudiEmpty(replyAddress, number);
  replies.push_back(frame);
  error = zel::can_communication_unknown_object;
  return false;
}

template <typename Bus>
bool cQuarnDudiDevice<Bus>::handleAgentWrite(cDevicePropertyCollection& module, unsigned object,
                                             const cQuarnDudiCanFrame& request,
                                             zel::can_communication_error_type& error) {
  if (object == dudi::kLogOn) return applyAgentLogOn(module, request);
  if (const std::optional<bool> applied = applyAgentModuleWrite(module, object, request))
    return *applied;
  if (object == 0x12A0) return true;
  switch (object) {
    // The channels' read-back objects take no writes.
    case 0x6005: case 0x6006: case 0x6100: case 0x6101: case 0x6120: case 0x6140: case 0x6141:
      return false;
    default: break;
  }
  if (const std::optional<bool> applied = applyAgentChannelWrite(module, object, request))
    return *applied;
  error = zel::can_communication_unknown_object;
  return false;
}

template <typename Bus>
bool cQuarnDudiDevice<Bus>::applyAgentLogOn(cDevicePropertyCollection& module,
                                            const cQuarnDudiCanFrame& request) {
  unsigned char value = 0;
  if (!request.getData(value, 1)) return false;
  module.createPropertyIntegerValue(deviceProperty::type_connection_status,
                                    value != 0 ? dudi::connection_logged_on : dudi::connection_logged_off);
  return true;
}

template <typename Bus>
std::optional<bool> cQuarnDudiDevice<Bus>::applyAgentModuleWrite(cDevicePropertyCollection& module,
                                                                 unsigned object,
                                                                 const cQuarnDudiCanFrame& request) {
  using namespace deviceProperty;
  struct cModuleTarget {
    unsigned short object;
    property_type type;
    bool real;
  };
  static constexpr cModuleTarget kModuleTargets[] = {
      {0x1001, type_module_control, false},
      {0x1003, type_module_event_mask, false},
      {0x1005, type_module_event_channel_mask, false},
      {0x1007, type_module_event_group_mask, false},
      {0x1100, type_module_voltage_ramp_speed, true},
      {0x1101, type_module_current_ramp_speed, true},
      {0x1102, type_hardware_voltage_limit, true},
      {0x1103, type_hardware_current_limit, true},
      {0x1104, type_module_supply_voltage_24v_521, true},
      {0x1105, type_module_supply_voltage_5v_520, true},
      {0x1106, type_module_temperature_518, true},
      {0x1107, type_error_detection_threshold, true},
      {0x1202, type_can_bit_rate, false},
      {0x1204, type_adc_sample_rate, false},
      {0x1205, type_adc_filter_size, false},
  };
  for (const cModuleTarget& target : kModuleTargets) {
    if (target.object != object) continue;
    if (target.real) {
      float value = 0;
      if (!request.getData(value, 2)) return false;
      module.createPropertyDoubleValue(target.type, static_cast<double>(value));
    } else {
      unsigned short value = 0;
      if (!request.getData(value, 2)) return false;
      module.createPropertyIntegerValue(target.type, value);
    }
    return true;
  }
  if (object == 0x1090) {
    unsigned int value = 0;
    if (!request.getUi32(value, 2)) return false;
    module.createPropertyIntegerValue(type_values_changed_counter, static_cast<int>(value));
    return true;
  }
  return std::nullopt;
}

template <typename Bus>
std::optional<bool> cQuarnDudiDevice<Bus>::applyAgentChannelWrite(cDevicePropertyCollection& module,
                                                                  unsigned object,
                                                                  const cQuarnDudiCanFrame& request) {
  using namespace deviceProperty;
  struct cChannelTarget {
    unsigned short object;
    property_type type;
    dudi::width size;
  };
  static constexpr cChannelTarget kChannelTargets[] = {
      {0x4001, type_switch, dudi::width::ui16},
      {0x4002, type_channel_event, dudi::width::ui16},
      {0x4003, type_channel_event_mask, dudi::width::ui16},
      {0x4005, type_delayed_trip_time_578, dudi::width::ui16},
      {0x4006, type_delayed_trip_action, dudi::width::ui8},
      {0x4007, type_external_inhibit_action, dudi::width::ui8},
      {0x4100, type_vset, dudi::width::real},
      {0x4101, type_iset, dudi::width::real},
      {0x4104, type_vbound, dudi::width::real},
      {0x4105, type_ibound, dudi::width::real},
      {0x4120, type_vct_coefficient, dudi::width::real},
      {0x4140, type_output_mode_index, dudi::width::ui8},
      {0x4141, type_output_polarity, dudi::width::ui8},
      {0x4200, type_group_index, dudi::width::ui8},
  };
  for (const cChannelTarget& target : kChannelTargets) {
    if (target.object != object) continue;
    unsigned char channel = 0;
    if (!request.getData(channel, 2)) return false;
    if (target.size == dudi::width::real) {
      float value = 0;
      if (!request.getData(value, 3)) return false;
      module.createSubPropertyDoubleValue(channel, target.type, static_cast<double>(value));
      return true;
    }
    unsigned value = 0;
    if (target.size == dudi::width::ui8) {
      unsigned char byte = 0;
      if (!request.getData(byte, 3)) return false;
      value = byte;
    } else {
      unsigned short word = 0;
      if (!request.getData(word, 3)) return false;
      value = word;
    }
    return storeAgentChannelWord(module, object, channel, target.type, value);
  }
  return std::nullopt;
}

template <typename Bus>
bool cQuarnDudiDevice<Bus>::storeAgentChannelWord(cDevicePropertyCollection& module, unsigned object,
                                                  unsigned char channel, property_type type,
                                                  unsigned value) {
  using namespace deviceProperty;
  if (object == 0x4002) {
    // Set bits clear the channel's events.
    int stored = 0;
    if (channel >= module.channels.size() ||
        !module.channels[channel].getPropertyValueAsInteger(type_channel_event, stored))
      return false;
    module.createSubPropertyIntegerValue(channel, type_channel_event,
                                         static_cast<int>(static_cast<unsigned>(stored) & ~value));
    return true;
  }
  if (object == 0x4140) {
    module.createSubPropertyIntegerValue(channel, type_output_mode_index,
                                         static_cast<unsigned char>(value - 1));
    return true;
  }
  if (object == 0x4141) {
    if (value != 0xFF && value > 1) return false;
    return module.createSubPropertyIntegerValue(channel, type_output_polarity,
                                                value == 0xFF ? 0 : static_cast<int>(value));
  }
  module.createSubPropertyIntegerValue(channel, type, static_cast<int>(value));
  return true;
}

template <typename Bus>
bool cQuarnDudiDevice<Bus>::handleAgentNetwork(const cQuarnDudiCanFrame& request,
                                               zel::can_communication_error_type& error) {
  if ((request.identifier & 0xF0) != 0) {
    error = zel::can_communication_bad_identifier;
    return false;
  }
  int status = -1;
  switch (request.data[0] & 0xFC) {
    case 0xC8: status = dudi::connection_nmt_c8; break;
    case 0xCC: status = dudi::connection_nmt_cc; break;
    case 0xC4: status = dudi::connection_logged_off; break;
    case 0xF8: return true;
    default:
      error = zel::can_communication_unknown_object;
      return false;
  }
  for (cDevicePropertyCollection& module : mConnectionData.moduleList)
    module.createPropertyIntegerValue(deviceProperty::type_connection_status, status);
  return true;
}

template <typename Bus>
bool cQuarnDudiDevice<Bus>::canDeviceVirtualHandleAgentRequest(
    std::vector<cQuarnDudiCanFrame>& replies, zel::can_communication_error_type&) {
  const uint64_t now = dudi::nowMs();
  std::atomic<uint64_t>& last = dudi::lastAgentPass<Bus>();
  uint64_t previous = last.load();
  if (now <= previous + 1000 || !last.compare_exchange_strong(previous, now)) return false;
  for (cDevicePropertyCollection& module : mConnectionData.moduleList) {
    int status = 0;
    int address = 0;
    if (!module.getPropertyValueAsInteger(deviceProperty::type_connection_status, status) ||
        (status != dudi::connection_logged_off && status != dudi::connection_log_on_requested) ||
        !module.getPropertyValueAsInteger(deviceProperty::type_can_device_id, address))
      continue;
    cQuarnDudiCanFrame frame;
    frame.createAgentReply2byte(address, dudi::kLogOn, 0x00, dudi::kLogOnClass);
    frame.identifier |= 0x1;
    replies.push_back(frame);
    module.createPropertyIntegerValue(deviceProperty::type_connection_status,
                                      dudi::connection_log_on_requested);
  }
  return false;
}

// --- answers from the module found by its CAN address ---

template <typename Bus>
bool cQuarnDudiDevice<Bus>::findAndCreateAgentReplyDudiUi16(
    unsigned char address, property_type type, std::vector<cQuarnDudiCanFrame>& replies,
    cQuarnDudiCanFrame& frame, int, unsigned short object) {
  int value = 0;
  const bool read = dudi::readModuleValue(findFrontEndDevice(address), type, value);
  if (read) {
    frame.createAgentReplyDudiUi16(address, object, static_cast<unsigned short>(value));
  } else {
    frame.createAgentReplyDudiEmpty(address, object);
  }
  replies.push_back(frame);
  return read;
}

template <typename Bus>
bool cQuarnDudiDevice<Bus>::findAndCreateAgentReplyDudiUi32(
    unsigned char address, property_type type, std::vector<cQuarnDudiCanFrame>& replies,
    cQuarnDudiCanFrame& frame, int, unsigned short object) {
  int value = 0;
  const bool read = dudi::readModuleValue(findFrontEndDevice(address), type, value);
  frame.createAgentReplyDudiUi32(address, object, read ? static_cast<unsigned>(value) : 0u);
  replies.push_back(frame);
  return read;
}

template <typename Bus>
bool cQuarnDudiDevice<Bus>::findAndCreateAgentReplyDudiFloat(
    unsigned char address, property_type type, std::vector<cQuarnDudiCanFrame>& replies,
    cQuarnDudiCanFrame& frame, int, unsigned short object) {
  float value = 0;
  const bool read = dudi::readModuleValue(findFrontEndDevice(address), type, value);
  frame.createAgentReplyDudiFloat(address, object,
                                  read ? value : std::numeric_limits<float>::quiet_NaN());
  replies.push_back(frame);
  return read;
}

template <typename Bus>
bool cQuarnDudiDevice<Bus>::findAndCreateAgentReplyDudiString(
    unsigned char address, property_type type, std::vector<cQuarnDudiCanFrame>& replies,
    cQuarnDudiCanFrame& frame, int, unsigned short object) {
  std::string text;
  const bool read = dudi::readModuleValue(findFrontEndDevice(address), type, text);
  frame.createAgentReplyDudiString(address, object, read ? text : std::string());
  replies.push_back(frame);
  return read;
}

template <typename Bus>
bool cQuarnDudiDevice<Bus>::findAndCreateAgentReplyDudiMultiFrameString(
    unsigned char address, property_type type, std::vector<cQuarnDudiCanFrame>& replies,
    cQuarnDudiCanFrame& frame, int, unsigned short object) {
  std::string text;
  if (!dudi::readModuleValue(findFrontEndDevice(address), type, text) || text.empty()) return false;
  unsigned part = 0;
  for (size_t at = 0; at < text.size(); at += 5, ++part) {
    frame.createAgentReplyDudiStringPart(address, object, text.substr(at, 5), part);
    replies.push_back(frame);
  }
  // A last part of five characters tells the host that more follow: close
  // such a text with an empty part.
  if (text.size() % 5 == 0) {
    frame.createAgentReplyDudiStringPart(address, object, std::string(), part);
    replies.push_back(frame);
  }
  return true;
}

template <typename Bus>
bool cQuarnDudiDevice<Bus>::findAndCreateAgentReplyDcpString(
    unsigned char address, property_type type, std::vector<cQuarnDudiCanFrame>& replies,
    cQuarnDudiCanFrame& frame, int, unsigned short object) {
  std::string text;
  const bool read = dudi::readModuleValue(findFrontEndDevice(address), type, text);
  frame.createAgentReplyDcpString(address, object & 0xFF, read ? text : std::string());
  replies.push_back(frame);
  return read;
}

}  // namespace ox3

#endif  // OX_DEVICES_CQUARNDUDIDEVICEAGENT_H
