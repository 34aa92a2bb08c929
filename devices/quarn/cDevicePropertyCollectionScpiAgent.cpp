#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "devices/quarn/cDevicePropertyCollection.h"

namespace ox3 {

namespace {

using namespace deviceProperty;

std::string realText(const cDevicePropertyCollection& collection, property_type type,
                     const char* unit, bool& present) {
  double value = 0;
  present = collection.getPropertyValueAsDouble(type, value);
  if (!present) return std::string();
  std::ostringstream text;
  text << static_cast<float>(value) << unit;
  return text.str();
}

std::string integerText(const cDevicePropertyCollection& collection, property_type type,
                        bool& present) {
  int value = 0;
  present = collection.getPropertyValueAsInteger(type, value);
  if (!present) return std::string();
  return std::to_string(static_cast<uint64_t>(static_cast<int64_t>(value)));
}

bool parseInteger(const std::string& text, int& value) {
  unsigned long long read = 0;
  if (text.empty() || !cOxString(text).toUint64(read)) return false;
  value = static_cast<int>(static_cast<uint32_t>(read));
  return true;
}

bool parseReal(std::string text, double& value) {
  const std::string suffix = "%/s";
  if (text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0)
    text.erase(text.size() - suffix.size());
  return !text.empty() && cOxString(text).toDouble(value);
}

// Sets an integer when the collection holds it; rewrites only a new value.
void setInteger(cDevicePropertyCollection& collection, property_type type, int value) {
  int stored = 0;
  if (collection.getPropertyValueAsInteger(type, stored) && stored != value)
    collection.setPropertyIntegerValue(type, value);
}

void setReal(cDevicePropertyCollection& collection, property_type type, double value) {
  double stored = 0;
  if (collection.getPropertyValueAsDouble(type, stored)) collection.setPropertyDoubleValue(type, value);
}

bool setBit(cDevicePropertyCollection& collection, property_type type, unsigned bit, bool on) {
  int stored = 0;
  if (!collection.getPropertyValueAsInteger(type, stored)) return false;
  const uint32_t mask = 1u << bit;
  const uint32_t value = on ? (static_cast<uint32_t>(stored) | mask) : (static_cast<uint32_t>(stored) & ~mask);
  setInteger(collection, type, static_cast<int>(value));
  return true;
}

struct cQuery {
  const char* header;
  property_type type;
  const char* unit;  // null: integer
};

bool isListForm(const std::string& text) {
  return text.size() >= 4 && text.compare(0, 2, "(@") == 0 && text.back() == ')';
}

std::string trimmed(const std::string& text) {
  cOxString copy = text;
  copy.trim();
  return copy;
}

void moduleCommand(cDevicePropertyCollection& module, const std::string& header,
                   const std::string& argument, std::string& answer, bool& changed) {
  static const cQuery queries[] = {
      {":READ:RAMP:VOLT?", type_module_voltage_ramp_speed, "%/s"},
      {":READ:RAMP:CURR?", type_module_current_ramp_speed, "%/s"},
      {":READ:VOLT:LIM?", type_hardware_voltage_limit, "%"},
      {":READ:CURR:LIM?", type_hardware_current_limit, "%"},
      {":READ:MOD:TEMP?", type_module_temperature_518, "C"},
      {":READ:MOD:SUP:P24V?", type_module_supply_voltage_24v_521, "V"},
      {":READ:MOD:SUP:P5V?", type_module_supply_voltage_5v_520, "V"},
      {":CONF:AVER?", type_adc_filter_size, nullptr},
      {":READ:MOD:CONT?", type_module_control, nullptr},
      {":READ:MOD:STAT?", type_module_status, nullptr},
      {":READ:MOD:EV:STAT?", type_event_status, nullptr},
      {":READ:MOD:EV:MASK?", type_module_event_mask, nullptr},
  };
  bool present = false;
  if (header == "*IDN?") {
    int serial = 0;
    int release = 0;
    std::string serialText = "875623875";
    std::string releaseText = "2";
    if (module.getPropertyValueAsInteger(type_serial_number_525, serial) &&
        module.getPropertyValueAsInteger(type_firmware_release, release)) {
      serialText = std::to_string(static_cast<uint64_t>(static_cast<int64_t>(serial)));
      releaseText = std::to_string(static_cast<uint64_t>(static_cast<int64_t>(release)));
    }
    answer = std::string("quarn Korvenhaus GmbH,") +
             (module.deviceKind == zel::interface_zav ? "NR042060r4050000200" : "DIZ 30 305") + "," +
             serialText + "," + releaseText;
    return;
  }
  if (header == "*INSTR?") {
    answer = "DUDI";
    return;
  }
  if (header == "*CLS") {
    setInteger(module, type_event_status, 0);
    for (cDevicePropertyCollection& channel : module.channels) setInteger(channel, type_channel_event, 0);
    return;
  }
  if (header == ":CONF:EV" && argument == "CLEAR") {
    setBit(module, type_module_control, 6, true);
    return;
  }
  if ((header == ":CONF:ADJ" || header == ":CONF:KILL") &&
      (argument == "ENABLE" || argument == "DISABLE")) {
    setBit(module, type_module_control, header == ":CONF:ADJ" ? 12 : 14, argument == "ENABLE");
    return;
  }
  int integer = 0;
  if ((header == ":CONF:AVER" || header == ":CONF:EV:MASK") && parseInteger(argument, integer)) {
    setInteger(module, header == ":CONF:AVER" ? type_adc_filter_size : type_module_event_mask, integer);
    changed = true;
    return;
  }
  double real = 0;
  if ((header == ":CONF:RAMP:VOLT" || header == ":CONF:RAMP:CURR") && parseReal(argument, real)) {
    setReal(module, header == ":CONF:RAMP:VOLT" ? type_module_voltage_ramp_speed
                                                : type_module_current_ramp_speed,
            real);
    changed = true;
    return;
  }
  if (header == ":READ:FIRM:NAME?") {
    std::string text;
    if (module.getPropertyValueAsString(type_firmware_528, text)) answer = text;
    return;
  }
  if (header == ":READ:FIRM:REL?") {
    answer = "1.11";
    return;
  }
  if (header == ":READ:MOD:CHAN?") {
    answer = std::to_string(module.channels.size());
    return;
  }
  for (const cQuery& query : queries) {
    if (header != query.header) continue;
    answer = query.unit != nullptr ? realText(module, query.type, query.unit, present)
                                   : integerText(module, query.type, present);
    return;
  }
}

// The values Vmode[0], Vmode[1], ... (or Imode) up to the first missing one.
std::vector<double> modeList(const cDevicePropertyCollection& channel, property_type first) {
  std::vector<double> values;
  for (unsigned i = 0; i < 16; ++i) {
    double value = 0;
    if (!channel.getPropertyValueAsDouble(static_cast<property_type>(first + i), value)) break;
    values.push_back(value);
  }
  return values;
}

// A channel's answer to a query; false when the header is no query.
bool answerChannelQuery(const cDevicePropertyCollection& channel, const std::string& header,
                        std::string& answer) {
  static const cQuery queries[] = {
      {":READ:VOLT:BOU?", type_vbound, "V"},       {":READ:VOLT:NOM?", type_nominal_voltage, "V"},
      {":READ:CURR:BOU?", type_ibound, "A"},       {":READ:CURR:NOM?", type_nominal_current, "A"},
      {":READ:CHAN:EV:MASK?", type_channel_event_mask, nullptr},
      {":READ:CHAN:CONT?", type_switch, nullptr},  {":READ:VOLT?", type_vset, "V"},
      {":READ:CURR?", type_iset, "A"},             {":MEAS:VOLT?", type_vmeas, "V"},
      {":MEAS:CURR?", type_imeas, "A"},            {":READ:CHAN:STAT?", type_status, nullptr},
      {":READ:CHAN:EV:STAT?", type_channel_event, nullptr},
      {":CONF:VCT:COEF?", type_vct_coefficient, ""},
      {":READ:CHAN:TEMP?", type_external_temperature, ""},
      {":CONF:TRIP:ACT?", type_delayed_trip_action, nullptr},
      {":CONF:INH:ACT?", type_external_inhibit_action, nullptr},
      {":READ:VOLT:LIM?", type_hardware_voltage_limit_583, "V"},
      {":READ:CURR:LIM?", type_hardware_current_limit_584, "A"},
  };
  bool present = false;
  for (const cQuery& query : queries) {
    if (header != query.header) continue;
    answer = query.unit != nullptr ? realText(channel, query.type, query.unit, present)
                                   : integerText(channel, query.type, present);
    return true;
  }
  if (header == ":CONF:TRIP:TIME?") {
    answer = integerText(channel, type_delayed_trip_time_578, present);
    if (present) answer += "ms";
    return true;
  }
  int mode = 0;
  const bool hasMode = channel.getPropertyValueAsInteger(type_output_mode_index, mode);
  if (header == ":CONF:OUTP:POL?") {
    int polarity = 0;
    if (channel.getPropertyValueAsInteger(type_output_polarity, polarity))
      answer = polarity == 1 ? "p" : "n";
    return true;
  }
  if (header == ":CONF:OUTP:POL:LIST?") {
    int polarity = 0;
    if (channel.getPropertyValueAsInteger(type_output_polarity, polarity)) answer = "p,n";
    return true;
  }
  if (header == ":CONF:OUTP:MODE?") {
    if (hasMode) answer = std::to_string(mode + 1);
    return true;
  }
  if (header == ":CONF:OUTP:MODE:LIST?" || header == ":READ:VOLT:MODE:LIST?" ||
      header == ":READ:CURR:MODE:LIST?") {
    if (!hasMode) return true;
    const std::vector<double> values =
        modeList(channel, header == ":READ:CURR:MODE:LIST?" ? type_imode_0 : type_vmode_0);
    std::ostringstream text;
    for (size_t i = 0; i < values.size(); ++i) {
      if (i > 0) text << ",";
      if (header == ":CONF:OUTP:MODE:LIST?")
        text << i + 1;
      else
        text << static_cast<float>(values[i]);
    }
    answer = text.str();
    return true;
  }
  return false;
}

// A setting of a channel; a header or value it does not take changes nothing.
void applyChannelSetting(cDevicePropertyCollection& channel, const std::string& header,
                         const std::string& argument, const std::string& second, bool& changed) {
  double real = 0;
  int integer = 0;
  struct cRealSetting {
    const char* header;
    property_type type;
  };
  static const cRealSetting reals[] = {
      {":VOLT:BOU", type_vbound}, {":CURR", type_iset}, {":CURR:BOU", type_ibound}};
  for (const cRealSetting& setting : reals) {
    if (header == setting.header && parseReal(argument, real)) {
      setReal(channel, setting.type, real);
      changed = true;
      return;
    }
  }
  if (header == ":CONF:OUTP:MODE" && parseInteger(argument, integer)) {
    if (integer >= 1) {
      setInteger(channel, type_output_mode_index, integer - 1);
      changed = true;
    }
    return;
  }
  if (header == ":CONF:OUTP:POL") {
    if (argument == "p" || argument == "n") {
      setInteger(channel, type_output_polarity, argument == "p" ? 1 : 0);
      changed = true;
    }
    return;
  }
  if ((header == ":EVENT" || header == ":EV") && argument == "CLEAR") {
    setInteger(channel, type_channel_event, 0);
    changed = true;
    return;
  }
  if (header == ":VOLT") {
    if ((argument == "ON" || argument == "OFF") && setBit(channel, type_switch, 3, argument == "ON")) {
      changed = true;
      return;
    }
    if (argument == "EMCY" && (second == "CLR" || second == "OFF") &&
        setBit(channel, type_switch, 5, second == "OFF")) {
      changed = true;
      return;
    }
    if (parseReal(argument, real)) {
      setReal(channel, type_vset, real);
      changed = true;
    }
    return;
  }
  if ((header == ":CONF:CHAN:EV:MASK" || header == ":EV:MASK") && parseInteger(argument, integer)) {
    setInteger(channel, type_channel_event_mask, integer);
    changed = true;
    return;
  }
  struct cIntegerSetting {
    const char* header;
    property_type type;
  };
  static const cIntegerSetting integers[] = {{":CONF:TRIP:TIME", type_delayed_trip_time_578},
                                             {":CONF:TRIP:ACT", type_delayed_trip_action},
                                             {":CONF:INH:ACT", type_external_inhibit_action}};
  for (const cIntegerSetting& setting : integers) {
    if (header == setting.header && parseInteger(argument, integer)) {
      setInteger(channel, setting.type, integer);
      changed = true;
      return;
    }
  }
}

void channelCommand(cDevicePropertyCollection& channel, const std::string& header,
                    const std::string& argument, const std::string& second, std::string& answer,
                    bool& changed) {
  if (answerChannelQuery(channel, header, answer)) return;
  applyChannelSetting(channel, header, argument, second, changed);
}

}  // namespace

bool cDevicePropertyCollection::handleScpiAgendRequestImpl(const cOxString& command,
                                                           cOxString& answer, bool& changed) {
  answer.clear();
  std::vector<cOxString> pieces;
  command.splitStringToWords(pieces);
  if (pieces.empty() || pieces.size() > 3) return false;
  const std::string header = pieces[0];
  std::string argument;
  std::string second;
  std::string list;
  bool hasList = false;
  auto splitLast = [&](const std::string& piece, std::string& value) {
    std::vector<std::string> parts;
    cOxString(piece).splitString(parts, ',');
    if (parts.size() == 2) {
      value = parts[0];
      list = parts[1];
      hasList = true;
    } else if (isListForm(piece)) {
      list = piece;
      hasList = true;
    } else {
      value = piece;
    }
  };
  if (pieces.size() == 2) splitLast(pieces[1], argument);
  if (pieces.size() == 3) {
    argument = pieces[1];
    splitLast(pieces[2], second);
  }
  std::string text;
  if (!hasList) {
    moduleCommand(*this, header, argument, text, changed);
    answer = text;
    return true;
  }
  if (!isListForm(list)) return false;
  std::vector<bool> selected(channels.size(), false);
  std::vector<std::string> elements;
  cOxString(list.substr(2, list.size() - 3)).splitString(elements, ',');
  for (const std::string& element : elements) {
    std::vector<std::string> bounds;
    cOxString(element).splitString(bounds, '-');
    if (bounds.empty() || bounds.size() > 2) return false;
    unsigned long long numbers[2] = {0, 0};
    for (size_t i = 0; i < bounds.size(); ++i) {
      if (!cOxString(trimmed(bounds[i])).toUint64(numbers[i]) || numbers[i] >= channels.size())
        return false;
    }
    if (bounds.size() == 1) numbers[1] = numbers[0];
    for (unsigned long long c = numbers[0]; c <= numbers[1]; ++c) selected[c] = true;
  }
  for (size_t c = 0; c < channels.size(); ++c) {
    if (!selected[c]) continue;
    if (!text.empty()) text += ",";
    std::string piece;
    channelCommand(channels[c], header, argument, second, piece, changed);
    text += piece;
  }
  answer = text;
  return true;
}

}  // namespace ox3
