#include <initializer_list>
#include <limits>
#include <set>
#include <sstream>

#include "devices/quarn/cDevicePropertyCollection.h"
#include "devices/quarn/quarnTypeNumbers.h"

namespace ox3 {

using namespace deviceProperty;

namespace {

constexpr zel::device_interface_type kindZavModule = zel::interface_zav;
constexpr auto kindZudModule = static_cast<zel::device_interface_type>(400);
constexpr auto kindZudChannel = static_cast<zel::device_interface_type>(401);
constexpr auto kindZavChannel = static_cast<zel::device_interface_type>(402);

constexpr unsigned zudChannelCount = 16;
constexpr unsigned zavChannelCount = 4;
// Vmode[k] and Imode[k] exist for k = 0 to 15.
constexpr unsigned modeCount = 16;
// Output modes shown by name: 0 to 14.
constexpr unsigned namedModeCount = 15;

constexpr float notRead = std::numeric_limits<float>::quiet_NaN();

property_type vmode(unsigned k) { return quarnTypes::typeOf(type_vmode_0 + static_cast<int>(k)); }
property_type imode(unsigned k) { return quarnTypes::typeOf(type_imode_0 + static_cast<int>(k)); }

struct integerRow {
  property_type type;
  unsigned long long simulated;
};
struct realRow {
  property_type type;
  float simulated;
};

void insertIntegers(cDevicePropertyCollection& target, std::initializer_list<integerRow> rows,
                    bool simulated) {
  for (const integerRow& row : rows) {
    target.insertProperty<unsigned long long>(row.type, simulated ? row.simulated : 0);
  }
}

void insertReals(cDevicePropertyCollection& target, std::initializer_list<realRow> rows,
                 bool simulated) {
  for (const realRow& row : rows) {
    target.insertProperty<float>(row.type, simulated ? row.simulated : notRead);
  }
}

void insertText(cDevicePropertyCollection& target, property_type type, const std::string& text) {
  cDeviceProperty property(type);
  property.dataType = data_text;
  property.text = text;
  target.insertProperty(property);
}

}  // namespace

// --- property sets ---

void cDevicePropertyCollection::initZudModule(bool simulated) {
  deviceKind = kindZudModule;
  insertIntegers(*this,
                 {{type_module_status, 30473},
                  {type_module_control, 6144},
                  {type_event_status, 64},
                  {type_module_event_mask, 1024},
                  {type_adc_sample_rate, 50},
                  {type_adc_filter_size, 64}},
                 simulated);
  insertReals(*this,
              {{type_module_voltage_ramp_speed, 1.0f},
               {type_module_current_ramp_speed, 1.0f},
               {type_hardware_voltage_limit, 105.0f},
               {type_hardware_current_limit, 95.0f},
               {type_module_supply_voltage_24v_521, 24.001f},
               {type_module_supply_voltage_5v_520, 5.001f},
               {type_module_temperature_518, 35.005f},
               {type_error_detection_threshold, 11.11f}},
              simulated);
  insertIntegers(*this,
                 {{type_serial_number_525, 1105200623},
                  {type_firmware_release, 394502},
                  {type_can_bit_rate, 250}},
                 simulated);
  insertText(*this, type_firmware_528, simulated ? "E08F2" : "");
  insertText(*this, type_description_529, simulated ? "DO164-10v805ARU" : "");
  insertIntegers(*this, {{type_values_changed_counter, 34}}, simulated);
}

void cDevicePropertyCollection::initZavModule(bool simulated) {
  initZudModule(simulated);
  deviceKind = kindZavModule;
  if (simulated) setPropertyStringValue(type_firmware_528, "N04C2");
}

void cDevicePropertyCollection::initZudChannel(bool simulated) {
  deviceKind = kindZudChannel;
  insertIntegers(*this,
                 {{type_status, 152},
                  {type_switch, 8},
                  {type_channel_event, 128},
                  {type_channel_event_mask, 0}},
                 simulated);
  insertReals(*this,
              {{type_vset, 100.0f},
               {type_iset, 1e-8f},
               {type_vmeas, 1900.0f},
               {type_imeas, 1.9e-8f},
               {type_vbound, 2000.0f},
               {type_ibound, 0.0019f},
               {type_nominal_voltage, 2000.0f},
               {type_nominal_current, 1.9e-8f}},
              simulated);
  if (!simulated) return;
  insertIntegers(*this,
                 {{type_delayed_trip_action, 4},
                  {type_delayed_trip_time_578, 0},
                  {type_external_inhibit_action, 4}},
                 true);
  insertReals(*this,
              {{type_vct_coefficient, 1.234f},
               {type_external_temperature, 1.9e-8f},
               {type_external_resistor_value, 4.321f}},
              true);
  insertIntegers(*this, {{type_group_index, 2}}, true);
}

void cDevicePropertyCollection::initZavChannel(bool simulated, bool withLimits, bool withModes,
                                               bool withPolarity) {
  initZudChannel(simulated);
  deviceKind = kindZavChannel;
  if (!simulated) return;
  if (withLimits) {
    insertReals(*this,
                {{type_hardware_voltage_limit_583, 4.321f},
                 {type_hardware_current_limit_584, 4.321f}},
                true);
  }
  if (withModes) {
    insertIntegers(*this, {{type_output_mode_index, 0}}, true);
    insertReals(*this,
                {{type_vmode_0, 2000.0f},
                 {type_imode_0, 0.004f},
                 {type_vmode_1, 4000.0f},
                 {type_imode_1, 0.003f},
                 {type_vmode_2, 6000.0f},
                 {type_imode_2, 0.002f}},
                true);
  }
  if (withPolarity) insertIntegers(*this, {{type_output_polarity, 1}}, true);
}

void cDevicePropertyCollection::initChannel(zel::device_interface_type kind, bool simulated) {
  if (kind == kindZavModule) {
    initZavChannel(simulated, true, true, true);
  } else {
    initZudChannel(simulated);
  }
}

void cDevicePropertyCollection::initModule(zel::device_interface_type kind, bool simulated) {
  unsigned count = 0;
  if (kind == kindZavModule) {
    initZavModule(simulated);
    count = simulated ? zavChannelCount : 0;
  } else {
    initZudModule(simulated);
    count = simulated ? zudChannelCount : 0;
  }
  if (!simulated) {
    nextQueryStep = 0;
    nextFastQueryStep = 0;
  }
  pendingRequests = 0;
  initModuleChannels(kind, count, simulated);
}

void cDevicePropertyCollection::initModuleChannels(zel::device_interface_type kind, unsigned count,
                                                   bool simulated) {
  channels.clear();
  channels.resize(count);
  for (cDevicePropertyCollection& channel : channels) channel.initChannel(kind, simulated);
}

bool cDevicePropertyCollection::resizeChannels(unsigned count) {
  if (channels.size() == count) return false;
  initModuleChannels(deviceKind, count, false);
  return true;
}

// --- lists reported by a module ---

void cDevicePropertyCollection::createAllSubPropertyModeList(const cOxString& answer,
                                                             bool& changed) {
  createAllSubPropertySomethingModeList(answer, changed, mode_list_kind::mode_numbers);
}

void cDevicePropertyCollection::createAllSubPropertyVoltageModeList(const cOxString& answer,
                                                                    bool& changed) {
  createAllSubPropertySomethingModeList(answer, changed, mode_list_kind::voltage_modes);
}

void cDevicePropertyCollection::createAllSubPropertyCurrentModeList(const cOxString& answer,
                                                                    bool& changed) {
  createAllSubPropertySomethingModeList(answer, changed, mode_list_kind::current_modes);
}

void cDevicePropertyCollection::createAllSubPropertyPolarityList(const cOxString& answer,
                                                                 bool& changed) {
  createAllSubPropertySomethingModeList(answer, changed, mode_list_kind::polarities);
}

void cDevicePropertyCollection::createAllSubPropertySomethingModeList(const cOxString& answer,
                                                                      bool& changed,
                                                                      mode_list_kind listKind) {
  std::vector<cOxString> groups;
  answer.splitString(groups, ';', true);
  for (size_t i = 0; i < groups.size() && i < channels.size(); ++i) {
    cOxString& group = groups[i];
    group.lowerCase();
    cDevicePropertyCollection& channel = channels[i];
    switch (listKind) {
      case mode_list_kind::voltage_modes: channel.createPropertyVoltageModeList(group, changed); break;
      case mode_list_kind::current_modes: channel.createPropertyCurrentModeList(group, changed); break;
      case mode_list_kind::polarities: channel.createPropertyPolarityList(group, changed); break;
      case mode_list_kind::mode_numbers: channel.createPropertyModeList(group, changed); break;
    }
  }
}

void cDevicePropertyCollection::createPropertyModeList(const cOxString& text, bool& changed) {
  std::vector<cOxString> pieces;
  text.splitString(pieces, ',', true);
  for (const cOxString& piece : pieces) {
    int number = 0;
    if (piece.empty() || !piece.toInt(number) || number < 1 ||
        number > static_cast<int>(modeCount)) {
      continue;
    }
    const unsigned k = static_cast<unsigned>(number - 1);
    int selected = 0;
    if (!getPropertyValueAsInteger(type_output_mode_index, selected)) {
      cDeviceProperty index(type_output_mode_index, 0);
      insertProperty(index);
    }
    if (properties.count(vmode(k)) == 0) insertProperty<float>(vmode(k), 0.0f);
    if (properties.count(imode(k)) == 0) insertProperty<float>(imode(k), 0.0f);
    changed = true;
  }
}

namespace {

// Piece j of the list is the limit of mode j; only modes that exist change.
void updateModeLimits(cDevicePropertyCollection& channel, const cOxString& text, char unit,
                      property_type (*typeOfMode)(unsigned), bool& changed) {
  std::vector<cOxString> pieces;
  text.splitString(pieces, ',', true);
  for (size_t j = 0; j < pieces.size() && j < modeCount; ++j) {
    cOxString& piece = pieces[j];
    if (piece.empty()) continue;
    if (piece.back() == unit) piece.pop_back();
    double value = 0.0;
    if (!piece.toDouble(value)) value = 0.0;
    if (channel.setPropertyDoubleValue(typeOfMode(static_cast<unsigned>(j)), value)) changed = true;
  }
}

}  // namespace

void cDevicePropertyCollection::createPropertyVoltageModeList(const cOxString& text,
                                                              bool& changed) {
  updateModeLimits(*this, text, 'v', vmode, changed);
}

void cDevicePropertyCollection::createPropertyCurrentModeList(const cOxString& text,
                                                              bool& changed) {
  updateModeLimits(*this, text, 'a', imode, changed);
}

void cDevicePropertyCollection::createPropertyPolarityList(const cOxString& text, bool& changed) {
  if (text != "p,n" && text != "n,p") return;  // a channel of fixed polarity
  int polarity = 0;
  if (getPropertyValueAsInteger(type_output_polarity, polarity)) return;
  createPropertyIntegerValue(type_output_polarity, 0);
  changed = true;
}

// --- texts for the GUI ---

std::string cDevicePropertyCollection::convertOutputModeToString(unsigned index) const {
  if (index >= namedModeCount) return "";
  std::set<float> voltages;
  for (unsigned k = 0; k < namedModeCount; ++k) {
    double voltage = 0.0;
    if (!getPropertyValueAsDouble(vmode(k), voltage)) break;
    voltages.insert(static_cast<float>(voltage));
  }
  // A channel that lists every mode for both polarities shows each once.
  unsigned offset = 0;
  if (!voltages.empty() && voltages.size() % 2 == 0) {
    bool symmetric = true;
    for (float v : voltages) symmetric = symmetric && voltages.count(-v) != 0;
    if (symmetric) offset = static_cast<unsigned>(voltages.size() / 2);
  }
  const unsigned m = index + offset;
  double voltage = 0.0;
  double current = 0.0;
  if (m >= modeCount || !getPropertyValueAsDouble(vmode(m), voltage) ||
      !getPropertyValueAsDouble(imode(m), current)) {
    return "";
  }
  float v = static_cast<float>(voltage);
  float i = static_cast<float>(current * 1000.0);
  if (offset != 0 && v < 1.0f && i < 1.0f) {
    v = -v;
    i = -i;
  }
  std::ostringstream text;
  text << v << "V/" << i << "mA";
  return text.str();
}

std::string cDevicePropertyCollection::getOutputModeAsString() const {
  int mode = 0;
  if (!getPropertyValueAsInteger(type_output_mode_index, mode)) return "";
  return convertOutputModeToString(static_cast<unsigned>(mode));
}

std::string cDevicePropertyCollection::getOutputPolarityAsString() const {
  int polarity = 0;
  if (!getPropertyValueAsInteger(type_output_polarity, polarity)) return "";
  return polarity == 1 ? "positive" : "negative";
}

void cDevicePropertyCollection::getEnumValues(const cDeviceProperty& property,
                                              std::vector<std::string>& values) const {
  switch (static_cast<int>(property.type)) {
    case type_delayed_trip_action:
    case type_external_inhibit_action:
      values.insert(values.end(),
                    {"No Action", "Ramp down channel", "Shut down channel without ramp",
                     "Shut down all module channels without ramp",
                     property.type == type_delayed_trip_action
                         ? "Disable delayed trip function"
                         : "Disable external inhibit function"});
      break;
    case type_output_mode_index:
      for (unsigned i = 0; i < namedModeCount; ++i) {
        std::string text = convertOutputModeToString(i);
        if (text.empty()) break;
        values.push_back(std::move(text));
      }
      break;
    case type_output_polarity:
      values.insert(values.end(), {"Negative", "Positive"});
      break;
    default:
      break;
  }
}

std::string cDevicePropertyCollection::getModuleName(unsigned index) const {
  auto description = properties.find(type_description_529);
  if (description != properties.end() && !description->second.text.empty()) {
    return description->second.text;
  }
  std::string serial;
  if (getSerialNumberText(serial)) return serial;
  return "Module " + std::to_string(index);
}

bool cDevicePropertyCollection::getSerialNumberText(std::string& text) const {
  int serial = 0;
  if (!getPropertyValueAsInteger(type_serial_number_525, serial)) return false;
  text = std::to_string(static_cast<uint32_t>(serial));  // serial numbers are unsigned
  return true;
}

}  // namespace ox3
