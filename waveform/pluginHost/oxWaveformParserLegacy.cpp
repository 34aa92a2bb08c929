#include "waveform/pluginHost/oxWaveformParserLegacy.h"

#include <cmath>

namespace ox3::oxWaveformParserLegacy {

int convertDataType(curvePlotProperties::data_type kind) {
  using namespace curvePlotProperties;
  switch (kind) {
    case data_string:
    case data_uint32_string:
    case data_constant_size_string:
    case sparse_discrete:
    case discrete: return ox_wp_legacy_text;
    case data_string_double: return ox_wp_legacy_text_with_real;
    case data_float: return ox_wp_legacy_float;
    case data_double: return ox_wp_legacy_double;
    case data_float_complex: return ox_wp_legacy_float_complex;
    case data_double_complex: return ox_wp_legacy_double_complex;
    case parameterized_float: return ox_wp_legacy_xy_float;
    case parameterized_double: return ox_wp_legacy_xy_double;
    case parameterized_float_complex: return ox_wp_legacy_xy_float_complex;
    case parameterized_double_complex: return ox_wp_legacy_xy_double_complex;
    case parameterized_discrete: return ox_wp_legacy_xy_discrete;
    case int_8: return ox_wp_legacy_int_8;
    case int_16: return ox_wp_legacy_int_16;
    case int_32: return ox_wp_legacy_int_32;
    case int_64: return ox_wp_legacy_int_64;
    case uint_8: return ox_wp_legacy_uint_8;
    case uint_16: return ox_wp_legacy_uint_16;
    case uint_32: return ox_wp_legacy_uint_32;
    case uint_64: return ox_wp_legacy_uint_64;
    case double_smith_chart: return ox_wp_legacy_double_smith_chart;
    default: return ox_wp_legacy_unknown;
  }
}

int convertUnitType(curvePlotDataType::dataUnit unit) {
  switch (unit) {
    case curvePlotDataType::second: return ox_wp_legacy_unit_second;
    case curvePlotDataType::herz: return ox_wp_legacy_unit_hertz;
    case curvePlotDataType::volt: return ox_wp_legacy_unit_volt;
    case curvePlotDataType::ampere: return ox_wp_legacy_unit_ampere;
    default: return ox_wp_legacy_unit_other;
  }
}

void clearProperty(ox_waveform_parser_property_type& record) {
  record.name = nullptr;
  record.kind = ox_wp_legacy_unknown;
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
    record.kind = ox_wp_legacy_double;
    record.real_value[0] = property.realValue;
    if (named) record.kind = ox_wp_legacy_text_with_real, record.text = valueText.c_str();
  } else if (property.isComplex()) {
    record.kind = ox_wp_legacy_double_complex;
    record.real_value[0] = property.realValue;
    record.real_value[1] = property.imagValue;
    if (named) record.kind = ox_wp_legacy_text_with_complex, record.text = valueText.c_str();
  } else if (property.isInteger()) {
    record.kind = ox_wp_legacy_int_32;
    record.int_value = static_cast<int>(property.integerValue);
    if (named) record.kind = ox_wp_legacy_text_with_integer, record.text = valueText.c_str();
  } else {
    record.kind = ox_wp_legacy_text;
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
