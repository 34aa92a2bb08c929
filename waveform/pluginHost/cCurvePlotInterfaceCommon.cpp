#include "waveform/pluginHost/cCurvePlotInterfaceCommon.h"

#include <cmath>
#include <cstring>

namespace ox3 {

using namespace curvePlotProperties;

namespace {

void setText(_ox_wp_prop_type& record, const std::string& text, std::list<std::string>& strings) {
  strings.push_back(text);
  record.data_type = ox_wp_data_string;
  record.string_value = strings.back().c_str();
}

// The value of a property in the record's fields, by its form.
void setValue(const cProperty& property, _ox_wp_prop_type& record, std::list<std::string>& strings) {
  if (!property.text.empty()) {
    setText(record, property.text, strings);
  } else if (property.isComplex()) {
    record.data_type = ox_wp_data_double_complex;
    record.real_value = property.realValue;
    record.imag_value = property.imagValue;
  } else if (property.isDouble()) {
    record.data_type = ox_wp_data_double;
    record.real_value = property.realValue;
  } else if (property.isInteger()) {
    record.data_type = ox_wp_data_int;
    record.int_value = property.integerValue;
  }
  if (!property.name.empty()) {
    strings.push_back(property.name);
    record.name = strings.back().c_str();
  }
}

}  // namespace

void cCurvePlotInterfaceCommon::clearProperty(_ox_wp_prop_type& record) { std::memset(&record, 0, sizeof(record)); }

void cCurvePlotInterfaceCommon::convertSectionProperty(const cProperty& property, _ox_wp_prop_type& record,
                                                       std::list<std::string>& strings) {
  switch (property.kind) {
    case property_named:
      record.prop_type = ox_wp_prop_string;
      break;
    case property_run_parameter:
      if (!property.text.empty()) {
        record.prop_type = ox_wp_prop_section_string_run_parameter;
      } else if (property.isComplex()) {
        record.prop_type = ox_wp_prop_section_complex_run_parameter;
      } else if (property.isDouble()) {
        record.prop_type = ox_wp_prop_section_double_run_parameter;
      } else {
        record.prop_type = ox_wp_prop_section_integer_run_parameter;
      }
      break;
    case property_temperature:
      record.prop_type = ox_wp_prop_temperature;
      break;
    case property_file_name:
      record.prop_type = ox_wp_prop_file_name;
      break;
    case property_x_start:
      record.prop_type = ox_wp_prop_section_x_start;
      break;
    case property_x_stop:
      record.prop_type = ox_wp_prop_section_x_stop;
      break;
    case property_x_step:
      record.prop_type = ox_wp_prop_section_x_step;
      break;
    case property_used_by_link_to_schematic:
      record.prop_type = ox_wp_prop_section_flag_used_for_link;
      break;
    case property_parent_section_id:
      record.prop_type = ox_wp_prop_section_parent_section_id;
      break;
    default:
      return;
  }
  setValue(property, record, strings);
}

void cCurvePlotInterfaceCommon::convertCurveProperty(const cProperty& property, _ox_wp_prop_type& record,
                                                     std::list<std::string>& strings) {
  switch (property.kind) {
    case property_named: record.prop_type = ox_wp_prop_string; break;
    case property_file_name: record.prop_type = ox_wp_prop_file_name; break;
    case property_x_start: record.prop_type = ox_wp_prop_section_x_start; break;
    case property_x_stop: record.prop_type = ox_wp_prop_section_x_stop; break;
    case property_x_step: record.prop_type = ox_wp_prop_section_x_step; break;
    case property_scale: record.prop_type = ox_wp_prop_variable_scale; break;
    case property_variable_type: record.prop_type = ox_wp_prop_variable_data_type; break;
    case property_color: record.prop_type = ox_wp_prop_variable_plot_color; break;
    case property_line_style: record.prop_type = ox_wp_prop_variable_plot_line_style; break;
    case property_symbol: record.prop_type = ox_wp_prop_variable_plot_symbol; break;
    case property_model: record.prop_type = ox_wp_prop_variable_model; break;
    case property_region: record.prop_type = ox_wp_prop_variable_region; break;
    case property_assert: record.prop_type = ox_wp_prop_variable_assert; break;
    case property_instance: record.prop_type = ox_wp_prop_variable_instance; break;
    case property_expression_text: record.prop_type = ox_wp_prop_variable_expression; break;
    case property_severity: record.prop_type = ox_wp_prop_variable_severity; break;
    case property_status: record.prop_type = ox_wp_prop_variable_status; break;
    default: return;
  }
  setValue(property, record, strings);
}

ox_wp_data_type cCurvePlotInterfaceCommon::convertToOxDataType(data_type kind) {
  const int k = kind;
  if (k == 1) return ox_wp_data_empty;
  if (k == 2 || k == 3 || k == 4 || k == 27 || k == 28 || k == 60 || k == 65 || k == 66) return ox_wp_data_string;
  if ((k >= 6 && k <= 16) || (k >= 57 && k <= 59)) return ox_wp_data_int;
  if (k == 17 || k == 23) return ox_wp_data_float;
  if (k == 18 || k == 24) return ox_wp_data_double;
  if (k == 19 || k == 25) return ox_wp_data_float_complex;
  if (k == 20 || k == 26) return ox_wp_data_double_complex;
  if (k >= 29 && k <= 32) return static_cast<ox_wp_data_type>(14 + (k - 29));
  if (k == 64) return ox_wp_data_double_parameterized_uint8_enum;
  if (k == 61 || k == 62) return ox_wp_data_uint64_sparse_logic_vector;
  if (k == 42 || (k >= 44 && k <= 47)) return ox_wp_data_scalar_struct;
  if (k == 43 || (k >= 48 && k <= 51)) return ox_wp_data_vector_struct;
  if (k >= 52 && k <= 56) return static_cast<ox_wp_data_type>(23 + (k - 52));
  return ox_wp_data_error;
}

ox_wp_unit_type cCurvePlotInterfaceCommon::convertUnit(curvePlotDataType::dataUnit unit) {
  switch (unit) {
    case curvePlotDataType::second: return ox_wp_seconds;
    case curvePlotDataType::hour: return ox_wp_hours;
    case curvePlotDataType::volt: return ox_wp_volt;
    case curvePlotDataType::ampere: return ox_wp_ampere;
    case curvePlotDataType::degree_centigrade: return ox_wp_degree_centigrade;
    case curvePlotDataType::watt: return ox_wp_watt;
    case curvePlotDataType::herz: return ox_wp_hertz;
    case curvePlotDataType::date: return ox_wp_time_stamp;
    default: return ox_wp_text_unit;
  }
}

}  // namespace ox3
