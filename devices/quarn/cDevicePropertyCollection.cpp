#include "devices/quarn/cDevicePropertyCollection.h"

#include <cmath>

#include "base/dateAndTime.h"
#include "devices/livedata/cOxWpDataPlugin.h"

namespace ox3 {

using namespace deviceProperty;

namespace {

// Readings this close to zero are converter noise.
double flushNoise(double value) { return std::fabs(value) < 1e-15 ? 0.0 : value; }

bool isActionOrModeType(property_type type) {
  return type == type_delayed_trip_action || type == type_external_inhibit_action ||
         type == type_output_mode_index || type == type_output_polarity;
}

bool readMeasured(cOxString& text, property_type type, double& value) {
  cDevicePropertyCollection::removeUnitFromString(text, type);
  return text.toDouble(value);
}

}  // namespace

// --- inserting ---

void cDevicePropertyCollection::insertProperty(cDeviceProperty& property) {
  property.setReadWriteFromType();
  property.defineUnit();
  if (isActionOrModeType(property.type)) property.convertToEnum();
  if (!property.name.empty()) {
    namedProperties.emplace(property.name, property);
  } else {
    properties.emplace(property.type, property);
  }
}

template <>
void cDevicePropertyCollection::insertProperty<float>(property_type type, const float& value) {
  cDeviceProperty property(type);
  property.dataType = data_float;
  property.realValue = value;
  insertProperty(property);
}

template <>
void cDevicePropertyCollection::insertProperty<unsigned long long>(
    property_type type, const unsigned long long& value) {
  cDeviceProperty property(type);
  property.dataType = data_uint64;
  property.integerValue = static_cast<int64_t>(value);
  insertProperty(property);
}

// --- create or update ---

bool cDevicePropertyCollection::createPropertyDoubleValue(property_type type, double value) {
  auto it = properties.find(type);
  if (it == properties.end()) {
    cDeviceProperty property(type, value);
    insertProperty(property);
    return true;
  }
  // A NaN on either side never compares equal, so it always counts as news.
  if (it->second.realValue == value) return false;
  it->second.realValue = value;
  return true;
}

bool cDevicePropertyCollection::createPropertyDoubleValue(property_type type, cOxString& text) {
  double value = 0.0;
  if (!readMeasured(text, type, value)) return false;
  return createPropertyDoubleValue(type, value);
}

bool cDevicePropertyCollection::createPropertyIntegerValue(property_type type, int value) {
  auto it = properties.find(type);
  if (it == properties.end()) {
    cDeviceProperty property(type);
    property.dataType = data_int32;
    property.setIntegerValue(value);
    insertProperty(property);
    return true;
  }
  int stored = 0;
  if (!it->second.getValueAsInteger(stored) || stored == value) return false;
  return it->second.setIntegerValue(value);
}

bool cDevicePropertyCollection::createPropertyIntegerValue(property_type type, cOxString& text) {
  int value = 0;
  if (!text.toInt(value)) return false;
  return createPropertyIntegerValue(type, value);
}

bool cDevicePropertyCollection::createPropertyStringValue(property_type type,
                                                          const std::string& text) {
  auto it = properties.find(type);
  if (it == properties.end()) {
    cDeviceProperty property(type);
    property.dataType = data_text;
    property.text = text;
    insertProperty(property);
    return true;
  }
  if (it->second.text == text) return false;
  it->second.text = text;
  return true;
}

bool cDevicePropertyCollection::createSubPropertyDoubleValue(unsigned channel, property_type type,
                                                             double value) {
  if (channel >= channels.size()) return false;
  return channels[channel].createPropertyDoubleValue(type, value);
}

bool cDevicePropertyCollection::createSubPropertyIntegerValue(unsigned channel, property_type type,
                                                              int value) {
  if (channel >= channels.size()) return false;
  return channels[channel].createPropertyIntegerValue(type, value);
}

bool cDevicePropertyCollection::createSubPropertyStringValue(unsigned channel, property_type type,
                                                             const std::string& text) {
  if (channel >= channels.size()) return false;
  return channels[channel].createPropertyStringValue(type, text);
}

void cDevicePropertyCollection::createAllSubPropertyDoubleValue(property_type type,
                                                                std::vector<cOxString>& texts,
                                                                bool& changed) {
  for (size_t i = 0; i < texts.size() && i < channels.size(); ++i) {
    double value = 0.0;
    if (!readMeasured(texts[i], type, value)) continue;
    if (channels[i].createPropertyDoubleValue(type, flushNoise(value))) changed = true;
  }
}

void cDevicePropertyCollection::createAllSubPropertyIntegerValue(property_type type,
                                                                 std::vector<cOxString>& texts,
                                                                 bool& changed) {
  for (size_t i = 0; i < texts.size() && i < channels.size(); ++i) {
    cOxString& text = texts[i];
    removeUnitFromString(text, type);
    int value = 0;
    if (type == type_output_polarity && text == "n") {
      value = 0;
    } else if (type == type_output_polarity && text == "p") {
      value = 1;
    } else if (!text.toInt(value)) {
      continue;
    } else if (type == type_output_mode_index) {
      value -= 1;  // modules count their modes from 1
    }
    if (channels[i].createPropertyIntegerValue(type, value)) changed = true;
  }
}

// --- set existing ---

bool cDevicePropertyCollection::setPropertyIntegerValue(property_type type, int value) {
  auto it = properties.find(type);
  if (it == properties.end()) return false;
  if (it->second.integerValue == static_cast<int64_t>(value)) return false;
  it->second.setIntegerValue(value);
  return true;
}

bool cDevicePropertyCollection::setPropertyDoubleValue(property_type type, double value) {
  auto it = properties.find(type);
  if (it == properties.end() || it->second.realValue == value) return false;
  it->second.realValue = value;
  return true;
}

bool cDevicePropertyCollection::setPropertyStringValue(property_type type,
                                                       const std::string& text) {
  auto it = properties.find(type);
  if (it == properties.end() || it->second.text == text) return false;
  it->second.text = text;
  return true;
}

bool cDevicePropertyCollection::setSubPropertyIntegerValue(unsigned channel, property_type type,
                                                           int value) {
  return channel < channels.size() && channels[channel].setPropertyIntegerValue(type, value);
}

bool cDevicePropertyCollection::setSubPropertyDoubleValue(unsigned channel, property_type type,
                                                          double value) {
  return channel < channels.size() && channels[channel].setPropertyDoubleValue(type, value);
}

bool cDevicePropertyCollection::setSubPropertyStringValue(unsigned channel, property_type type,
                                                          const std::string& text) {
  return channel < channels.size() && channels[channel].setPropertyStringValue(type, text);
}

// --- reading ---

bool cDevicePropertyCollection::getPropertyValueAsDouble(property_type type, double& value) const {
  auto it = properties.find(type);
  if (it == properties.end()) return false;
  value = it->second.realValue;
  return true;
}

bool cDevicePropertyCollection::getPropertyValueAsFloat(property_type type, float& value) const {
  auto it = properties.find(type);
  if (it == properties.end()) return false;
  value = static_cast<float>(it->second.realValue);
  return true;
}

bool cDevicePropertyCollection::getPropertyValueAsInteger(property_type type, int& value) const {
  auto it = properties.find(type);
  return it != properties.end() && it->second.getValueAsInteger(value);
}

bool cDevicePropertyCollection::getPropertyValueAsString(property_type type,
                                                         std::string& text) const {
  auto it = properties.find(type);
  if (it == properties.end()) return false;
  text = it->second.getValueAsString(true);
  return true;
}

std::string cDevicePropertyCollection::catTmpData() const {
  std::string joined;
  for (const std::string& part : textParts) joined += part;
  return joined;
}

// --- the GUI's reads and writes ---

bool cDevicePropertyCollection::updateProperty(cDeviceProperty& request) const {
  auto it = properties.find(request.type);
  if (it != properties.end()) {
    const uint32_t crate = request.crateIndex;
    const uint32_t slot = request.slotIndex;
    const uint32_t channel = request.channelIndex;
    request = it->second;
    request.crateIndex = crate;
    request.slotIndex = slot;
    request.channelIndex = channel;
    setPropReadWrite(request);
    return true;
  }
  const property_type base = cDeviceProperty::getBaseType(request.type);
  switch (static_cast<int>(base)) {
    case type_status:
    case type_switch:
    case type_module_status:
    case type_event_status:
    case type_module_event_mask:
    case type_channel_event:
    case type_channel_event_mask:
    case type_module_control:
    case type_module_event_channel_mask: {
      auto word = properties.find(base);
      if (word == properties.end()) return false;
      request.setIntegerValue(static_cast<int>(static_cast<uint32_t>(word->second.integerValue)));
      return true;
    }
    case type_on_off: {
      auto word = properties.find(type_switch);
      if (word == properties.end()) return false;
      request.type = type_on_off;
      request.dataType = data_flags_int64;
      request.index = 3;
      request.setIntegerValue(static_cast<int>(static_cast<uint32_t>(word->second.integerValue)));
      request.writable = true;
      return true;
    }
    default:
      return false;
  }
}

bool cDevicePropertyCollection::updateProperty(property_type type, cDeviceProperty& request) const {
  request.type = type;
  return updateProperty(request);
}

bool cDevicePropertyCollection::setPropReadWrite(cDeviceProperty& property) const {
  if (property.type != type_output_mode_index && property.type != type_output_polarity) return true;
  int control = 0;
  property.writable = getPropertyValueAsInteger(type_switch, control) && (control & 8) == 0;
  return true;
}

bool cDevicePropertyCollection::writeDataLocked(const cDeviceProperty& property,
                                                const device::cWriteDataOptions& /*options*/) {
  auto it = properties.find(property.getBaseType());
  if (it == properties.end()) return false;
  cDeviceProperty& stored = it->second;
  switch (stored.dataType) {
    case data_float:
    case data_double:
      if (stored.realValue == property.realValue) return false;
      stored.realValue = property.realValue;
      return true;
    case data_uint32:
    case data_uint64:
    case data_int32:
    case data_int64:
      if (stored.integerValue == property.integerValue) return false;
      stored.integerValue = property.integerValue;
      return true;
    case data_text:
      if (stored.text == property.text) return false;
      stored.text = property.text;
      return true;
    default:
      return false;
  }
}

// --- measured values with live curves ---

void cDevicePropertyCollection::pushCurveSample(property_type curveIndexType, double value) {
  int index = 0;
  if (curveSection == nullptr || !getPropertyValueAsInteger(curveIndexType, index)) return;
  const double now = static_cast<double>(get_time_stamp_ms_precision()) * 0.001;
  curveSection->lockAndPushDataAndReduce(static_cast<unsigned>(index), now, value);
}

bool cDevicePropertyCollection::storeMeasured(cOxString& text, property_type valueType,
                                              property_type curveIndexType) {
  double value = 0.0;
  if (!readMeasured(text, valueType, value)) return false;
  pushCurveSample(curveIndexType, value);
  return createPropertyDoubleValue(valueType, value);
}

bool cDevicePropertyCollection::setModuleTemperature(cOxString& text) {
  return storeMeasured(text, type_module_temperature_518, type_curve_index_0);
}

bool cDevicePropertyCollection::setModuleSupply24V(cOxString& text) {
  return storeMeasured(text, type_module_supply_voltage_24v_521, type_curve_index_2);
}

bool cDevicePropertyCollection::setModuleSupply5V(cOxString& text) {
  return storeMeasured(text, type_module_supply_voltage_5v_520, type_curve_index_1);
}

void cDevicePropertyCollection::setAllSubMeasuredCurrent(std::vector<cOxString>& texts,
                                                         bool& changed) {
  for (size_t i = 0; i < texts.size() && i < channels.size(); ++i) {
    double value = 0.0;
    if (!readMeasured(texts[i], type_imeas, value)) continue;
    value = flushNoise(value);
    channels[i].pushCurveSample(type_curve_index_7, value);
    if (channels[i].createPropertyDoubleValue(type_imeas, value)) changed = true;
  }
}

// --- channel limits ---

void cDevicePropertyCollection::computeAllSubPropertyVoltageCurrentLimits(bool& changed) {
  changed = false;
  double voltagePercent = 0.0;
  double currentPercent = 0.0;
  if (!getPropertyValueAsDouble(type_hardware_voltage_limit, voltagePercent) ||
      !getPropertyValueAsDouble(type_hardware_current_limit, currentPercent)) {
    return;
  }
  for (cDevicePropertyCollection& channel : channels) {
    channel.computePropertyVoltageCurrentLimits(voltagePercent * 0.01, currentPercent * 0.01,
                                                changed);
  }
}

void cDevicePropertyCollection::computePropertyVoltageCurrentLimits(double voltageFactor,
                                                                    double currentFactor,
                                                                    bool& changed) {
  double nominalVoltage = 0.0;
  double nominalCurrent = 0.0;
  if (!getPropertyValueAsDouble(type_nominal_voltage, nominalVoltage) ||
      !getPropertyValueAsDouble(type_nominal_current, nominalCurrent)) {
    return;
  }
  if (properties.count(type_hardware_voltage_limit_583) == 0 ||
      properties.count(type_hardware_current_limit_584) == 0) {
    changed = true;
  }
  createPropertyDoubleValue(type_hardware_voltage_limit_583, voltageFactor * nominalVoltage);
  createPropertyDoubleValue(type_hardware_current_limit_584, currentFactor * nominalCurrent);
}

// --- availability of queries ---

namespace {
constexpr uint32_t givenUpAfter = 3;
constexpr uint32_t switchedOff = 1000;
}  // namespace

bool cDevicePropertyCollection::checkPropertyIsAvailable(unsigned step) const {
  return step >= queryFailures.size() || queryFailures[step] < givenUpAfter;
}

void cDevicePropertyCollection::queryFailed(unsigned step) {
  if (queryFailures.size() <= step) queryFailures.resize(static_cast<size_t>(step) + 1, 0);
  uint32_t& count = queryFailures[step];
  if (count < UINT32_MAX) ++count;
}

void cDevicePropertyCollection::querySucceeded(unsigned step) {
  setPropertyIsAvailable(step, true);
}

void cDevicePropertyCollection::setPropertyIsAvailable(unsigned step, bool available) {
  if (available) {
    if (step < queryFailures.size()) queryFailures[step] = 0;
    return;
  }
  if (queryFailures.size() <= step) queryFailures.resize(static_cast<size_t>(step) + 1, 0);
  queryFailures[step] = switchedOff;
}

// --- utilities ---

void cDevicePropertyCollection::removeUnitFromString(cOxString& text, property_type type) {
  switch (cDeviceProperty::defineUnit(type)) {
    case unit_A:
    case unit_mA:
      text.removeLastLowerCase('a');
      break;
    case unit_V:
      text.removeLastLowerCase('v');
      break;
    case unit_deg_C:
      text.removeLastLowerCase('c');
      break;
    case unit_ms:
      text.removeEnd("ms");
      break;
    case unit_percent:
      text.removeEnd("%");
      break;
    case unit_percent_per_s:
      text.removeEnd("%/s");
      break;
    default:
      break;
  }
}

unsigned cDevicePropertyCollection::snmpHexStringBitConversion(unsigned bit) {
  // Each octet of the hexadecimal string lists its bits from the top down.
  if (bit < 8) return 7 - bit;
  if (bit < 16) return 23 - bit;
  if (bit < 24) return 47 - bit;
  if (bit < 32) return 63 - bit;
  if (bit < 40) return 79 - bit;
  return bit - 32;
}

namespace {

bool reportsChannelZeroAs15(const cDevicePropertyCollection& module) {
  auto it = module.properties.find(type_firmware_528);
  return it != module.properties.end() && it->second.text == "N06C2" && module.channels.size() < 15;
}

}  // namespace

void cDevicePropertyCollection::fixChannelIndexBug(unsigned int& channel) const {
  if (channel == 15 && reportsChannelZeroAs15(*this)) channel = 0;
}

void cDevicePropertyCollection::fixChannelIndexBug(unsigned char& channel) const {
  if (channel == 15 && reportsChannelZeroAs15(*this)) channel = 0;
}

}  // namespace ox3
