#include "waveform/pluginHost/oxWaveformParserLegacy.h"

#include <cmath>

namespace ox3::oxWaveformParserLegacy {

int convertDataType(curvePlotProperties::data_type kind) {
  switch (static_cast<int>(kind)) {
    case 2: case 3: case 4: case 65: case 66: return 2;
    case 5: return 3;
    case 17: return 6;
    case 18: return 7;
    case 19: return 8;
    case 20: return 9;
    case 29: return 10;
    case 30: return 11;
    case 31: return 12;
    case 32: return 13;
    case 64: return 14;
    case 7: return 16;
    case 9: return 17;
    case 11: return 18;
    case 13: return 19;
    case 8: return 20;
    case 10: return 21;
    case 12: return 22;
    case 14: return 23;
    case 41: return 1;
    default: return 0;
  }
}

int convertUnitType(curvePlotDataType::dataUnit unit) {
  switch (static_cast<int>(unit)) {
    case 3: return 2;
    case 11: return 3;
    case 5: return 4;
    case 6: return 5;
    default: return 1;
  }
}

void clearProperty(ox_waveform_parser_property_type& record) {
  record.name = nullptr;
  record.kind = 0;
  record.text = nullptr;
  record.real_value[0] = record.real_value[1] = 0;
  record.int_value = 0;
}

void convertProperty(const curvePlotProperties::cProperty& property, ox_waveform_parser_property_type& record,
                     std::string& typeName, std::string& valueText) {
  clearProperty(record);
  typeName = property.getTypeAsString();
  valueText = property.name;
  record.name = typeName.c_str();
  const bool named = property.kind != curvePlotProperties::property_named && !property.name.empty();
  if (property.isDouble()) {
    record.kind = 7;
    record.real_value[0] = property.realValue;
    if (named) record.kind = 3, record.text = valueText.c_str();
  } else if (property.isComplex()) {
    record.kind = 9;
    record.real_value[0] = property.realValue;
    record.real_value[1] = property.imagValue;
    if (named) record.kind = 4, record.text = valueText.c_str();
  } else if (property.isInteger()) {
    record.kind = 18;
    record.int_value = static_cast<int>(property.integerValue);
    if (named) record.kind = 5, record.text = valueText.c_str();
  } else {
    record.kind = 2;
    valueText = named ? property.name + " = " + property.text : property.text;
    record.text = valueText.c_str();
  }
}

bool getValueAsBoolean(const _ox_wp_prop_type& record, bool& out) {
  if (record.data_type == ox_wp_data_int) {
    out = record.int_value != 0;
    return true;
  }
  if (record.data_type == ox_wp_data_double) {
    out = record.real_value != 0;
    return true;
  }
  return false;
}

}  // namespace ox3::oxWaveformParserLegacy
