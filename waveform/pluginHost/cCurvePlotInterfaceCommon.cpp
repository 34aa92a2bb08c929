/*
 * Translates properties, data types and units between the viewer's model and the flat records of
 * the plugin interface, and gives the interface's codes their text names. Towards the interface,
 * the curve and section functions let through the kinds that suit them and pass them to
 * convertProperty, which fills in the value and then the specific id. In the other direction
 * setPropertiesCommon checks a record's data type against its id before it adds anything to the
 * model. Records hold bare character pointers, so outgoing text is stored in a list of strings
 * supplied by the caller, which must live as long as the record is read.
 */
#include "waveform/pluginHost/cCurvePlotInterfaceCommon.h"

#include <cmath>
#include <cstring>
#include <cwchar>
#include <map>

#include "base/text/cOxString.h"

namespace ox3 {

using namespace curvePlotProperties;

namespace {

// The text names of the interface property ids (a table of the interface's
// names, by id); ids without a name are absent.
const std::map<int, const char*>& propertyNames() {
  // Built on the first call and shared from then on. The ids have gaps (9, 16 to 20 and 103),
  // which a map leaves out without placeholders.
  static const std::map<int, const char*> names = {
      {0, "prop_invalid"},
      {1, "prop_string"},
      {2, "prop_integer"},
      {3, "prop_double"},
      {4, "prop_complex"},
      {5, "prop_file_name"},
      {6, "prop_file_data_base_access"},
      {7, "prop_file_number_of_sections"},
      {8, "prop_file_changed"},
      {10, "prop_temperature"},
      {11, "prop_global_export_file_name"},
      {12, "prop_global_number_of_types"},
      {13, "prop_global_log_file_name"},
      {14, "prop_global_release_date"},
      {15, "prop_global_release_version"},
      {21, "prop_section_name"},
      {22, "prop_section_analysis_type"},
      {23, "prop_section_run_index"},
      {24, "prop_section_string_run_parameter"},
      {25, "prop_section_integer_run_parameter"},
      {26, "prop_section_double_run_parameter"},
      {27, "prop_section_complex_run_parameter"},
      {28, "prop_section_x_start"},
      {29, "prop_section_x_step"},
      {30, "prop_section_x_stop"},
      {31, "prop_section_x_axis_unit"},
      {32, "prop_section_number_of_sweep_variables"},
      {33, "prop_section_total_number_of_variables"},
      {34, "prop_section_changed"},
      {35, "prop_section_alter_index"},
      {36, "prop_section_identifier"},
      {37, "prop_section_number_of_instances"},
      {38, "prop_section_flag_used_for_link"},
      {39, "prop_section_parent_section_id"},
      {40, "prop_variable_name"},
      {41, "prop_variable_x_axis_unit"},
      {42, "prop_variable_y_axis_unit"},
      {43, "prop_variable_sweep_variable"},
      {44, "prop_variable_data_type"},
      {45, "prop_variable_number_of_values"},
      {46, "prop_variable_changed"},
      {47, "prop_variable_string_data_size"},
      {48, "prop_variable_scale"},
      {49, "prop_variable_plot_color"},
      {50, "prop_variable_plot_line_style"},
      {51, "prop_variable_plot_symbol"},
      {52, "prop_variable_min_x_value"},
      {53, "prop_variable_max_x_value"},
      {54, "prop_variable_real_min_y_value"},
      {55, "prop_variable_real_max_y_value"},
      {56, "prop_variable_imag_min_y_value"},
      {57, "prop_variable_imag_max_y_value"},
      {58, "prop_variable_x_axis_type_index"},
      {59, "prop_variable_y_axis_type_index"},
      {60, "prop_variable_model"},
      {61, "prop_variable_region"},
      {62, "prop_variable_assert"},
      {63, "prop_variable_instance"},
      {64, "prop_variable_expression"},
      {65, "prop_variable_severity"},
      {66, "prop_variable_status"},
      {67, "prop_instance_name"},
      {68, "prop_instance_full_hierarchical_name"},
      {69, "prop_instance_number_of_sub_instances"},
      {70, "prop_instance_number_of_variables"},
      {71, "prop_instance_hierarchical_level"},
      {72, "prop_instance_parent_instance_index"},
      {73, "prop_instance_component_curve_index"},
      {74, "prop_type_data_type"},
      {75, "prop_type_unit"},
      {76, "prop_type_number_of_sub_types"},
      {77, "prop_type_description"},
      {78, "prop_type_name"},
      {79, "prop_parser_option_generate_sweep_variable"},
      {80, "prop_parser_option_convert_int_to_real"},
      {81, "prop_parser_option_generate_instance_hierarchy"},
      {82, "prop_parser_option_parse_referenced_files"},
      {83, "prop_parser_option_release_curve_after_iterator_release"},
      {84, "prop_parser_option_generate_expanded_curves"},
      {85, "prop_parser_option_generate_expanded_scalar_curves"},
      {86, "prop_parser_option_generate_expanded_logic_bus_curves"},
      {87, "prop_parser_option_create_instance_for_expanded_curves"},
      {88, "prop_parser_option_logic_level_0"},
      {89, "prop_parser_option_logic_level_1"},
      {90, "prop_parser_option_logic_level_X"},
      {91, "prop_parser_option_logic_level_Z"},
      {92, "prop_parser_option_logic_rise_fall_time"},
      {93, "prop_parser_option_export_start"},
      {94, "prop_parser_option_export_stop"},
      {95, "prop_parser_option_export_ascii_precision"},
      {96, "prop_parser_option_export_vcd_time_scale"},
      {97, "prop_parser_option_export_split_complex_curves"},
      {98, "prop_parser_option_export_creation_date"},
      {99, "prop_parser_option_export_matrix_variable_name"},
      {100, "prop_parser_option_export_column_vector_variable_name"},
      {101, "prop_parser_option_export_unit_vector_variable_name"},
      {102, "prop_parser_option_export_compress"},
      {104, "prop_plugin_name"},
      {105, "prop_plugin_handled_extension"},
      {106, "prop_plugin_exporter_name"},
      {107, "prop_plugin_exporter_option_complex_supported"},
      {108, "prop_plugin_exporter_option_strings_supported"},
      {109, "prop_plugin_exporter_option_integer_supported"},
  };
  return names;
}

// The position in the array is the interface's data type code, so the order must follow the
// enumeration. The empty strings at 3 and 13 hold the places of codes that get no name; removing
// one would shift every name after it.
const char* const dataTypeNames[] = {"data_error",
                                     "data_empty",
                                     "data_string",
                                     "",
                                     "data_constant_size_string",
                                     "data_string_double",
                                     "data_string_double_complex",
                                     "data_string_int",
                                     "data_float",
                                     "data_double",
                                     "data_float_complex",
                                     "data_double_complex",
                                     "data_int",
                                     "",
                                     "data_float_parameterized_float",
                                     "data_double_parameterized_double",
                                     "data_float_parameterized_float_complex",
                                     "data_double_parameterized_double_complex",
                                     "data_double_parameterized_string",
                                     "data_double_parameterized_uint8_enum",
                                     "data_uint64_sparse_logic_vector",
                                     "data_scalar_struct",
                                     "data_vector_struct",
                                     "data_scalar_string",
                                     "data_scalar_double",
                                     "data_scalar_double_complex",
                                     "data_scalar_float",
                                     "data_scalar_float_complex"};

// Indexed by unit code. Codes 0 and 1 have no name, so seconds stands at 2 and watt at 9.
const char* const unitNames[] = {"", "", "seconds", "hours", "hertz", "volt", "ampere", "time_stamp",
                                 "degree_centigrade", "watt"};

// Indexed by code; the code the enumeration leaves out (4) has none.
const char* const returnCodeNames[] = {"ok",        "error",          "file_not_found",
                                       "parse_failed", "",            "bad_parser_index",
                                       "bad_name",  "bad_selection",  "bad_index",
                                       "bad_function_arguments", "timeout", "queued",
                                       "bad_pointer", "thread_error"};

// Building a std::string from a null pointer is undefined, so a field that was not set is turned
// into empty text first.
std::string copyText(const char* text) { return text != nullptr ? std::string(text) : std::string(); }

// Stores a copy of the text and points the field at it. A std::list does not move its elements
// when it grows, so pointers handed out earlier stay valid; in a vector, growth could relocate the
// strings and leave those pointers dangling. Removing an element from the list ends the life of
// the pointer made from it.
void pointAt(const char*& field, const std::string& text, std::list<std::string>& strings) {
  strings.push_back(text);
  field = strings.back().c_str();
}

}  // namespace

std::string cCurvePlotInterfaceCommon::getPropertyName(_ox_wp_prop_enum_type id) {
  const auto found = propertyNames().find(int(id));
  return found != propertyNames().end() ? found->second : "";
}

// Builds a sentence from the property's name and the type its value may have. The number of
// sections of a file, for instance, reads "property prop_file_number_of_sections of type  data_int
// >= 0". The two blanks after "type" are part of the text.
std::string cCurvePlotInterfaceCommon::getCompletePropertyDescription(_ox_wp_prop_enum_type id) {
  const std::string lead = "property " + getPropertyName(id);
  const std::string integer = getDataTypeName(ox_wp_data_int);
  const std::string real = getDataTypeName(ox_wp_data_double);
  const std::string string = getDataTypeName(ox_wp_data_string);
  std::string part;
  switch (id) {
    case ox_wp_prop_string:
    case ox_wp_prop_file_name:
    case ox_wp_prop_section_name:
    case ox_wp_prop_section_analysis_type:
    case ox_wp_prop_section_string_run_parameter:
    case ox_wp_prop_variable_name:
    case ox_wp_prop_variable_plot_color:
    case ox_wp_prop_variable_plot_line_style:
    case ox_wp_prop_variable_plot_symbol:
    case ox_wp_prop_plugin_name:
    case ox_wp_prop_plugin_handled_extension: part = string; break;
    case ox_wp_prop_integer:
    case ox_wp_prop_file_data_base_access:
    case ox_wp_prop_file_changed:
    case ox_wp_prop_section_integer_run_parameter:
    case ox_wp_prop_section_changed:
    case ox_wp_prop_variable_sweep_variable:
    case ox_wp_prop_variable_changed: part = integer; break;
    case ox_wp_prop_double:
    case ox_wp_prop_section_double_run_parameter:
    case ox_wp_prop_variable_scale: part = real; break;
    case ox_wp_prop_complex:
    case ox_wp_prop_section_complex_run_parameter:
      part = getDataTypeName(ox_wp_data_double_complex);
      break;
    case ox_wp_prop_file_number_of_sections:
    case ox_wp_prop_section_run_index:
    case ox_wp_prop_section_number_of_sweep_variables:
    case ox_wp_prop_section_total_number_of_variables:
    case ox_wp_prop_variable_number_of_values: part = integer + " >= 0"; break;
    case ox_wp_prop_section_x_start:
    case ox_wp_prop_section_x_step:
    case ox_wp_prop_section_x_stop: part = real + " or " + integer; break;
    case ox_wp_prop_section_x_axis_unit:
    case ox_wp_prop_variable_x_axis_unit:
    case ox_wp_prop_variable_y_axis_unit:
      // A unit is given either as free text or as one of the codes after the text unit. Both
      // limits are exclusive, hence the 1 added to the last code: with watt at 9, as in the name
      // table, the text ends in "< 10". A unit added behind watt would need this limit moved.
      part = string + " or " + integer + " > " + std::to_string(int(ox_wp_text_unit)) + " and < " +
             std::to_string(int(ox_wp_watt) + 1);
      break;
    case ox_wp_prop_variable_data_type:
      // The limit is tied to the last data type in the same way: code 27 in the name table gives
      // "> 0 and < 28".
      part = integer + " > 0 and < " + std::to_string(int(ox_wp_data_scalar_float_complex) + 1);
      break;
    // Ids without a case get the name alone, with no statement about a type.
    default: return lead;
  }
  return lead + " of type  " + part;
}

std::string cCurvePlotInterfaceCommon::getDataTypeName(ox_wp_data_type type) {
  // The conversion to unsigned turns a negative code into a very large one, so a single comparison
  // refuses both ends: -1 becomes 4294967295 and gives empty text. The limit follows the array's
  // length.
  const unsigned code = unsigned(type);
  return code < std::size(dataTypeNames) ? dataTypeNames[code] : "";
}

std::string cCurvePlotInterfaceCommon::getUnitName(ox_wp_unit_type unit) {
  // Empty text does not prove that a code is out of range, since the first two units are in the
  // table without a name.
  const unsigned code = unsigned(unit);
  return code < std::size(unitNames) ? unitNames[code] : "";
}

std::string cCurvePlotInterfaceCommon::getReturnCodeName(ox_return_code code) {
  // Code 4 lies inside the table but gives empty text like an unknown code; the last one, 13,
  // gives "thread_error".
  const unsigned n = unsigned(code);
  return n < std::size(returnCodeNames) ? returnCodeNames[n] : "";
}

void cCurvePlotInterfaceCommon::clearProperty(_ox_wp_prop_type* record) {
  // Zero bytes stand for null pointers, zero values and id 0, the invalid property. The
  // conversions write only the fields they need, so a reused record keeps stale ones unless it is
  // cleared first. Strings the record pointed to are not freed here; they belong to the list.
  if (record != nullptr) std::memset(record, 0, sizeof(*record));
}

void cCurvePlotInterfaceCommon::convertPropertyValues(const cProperty& property, _ox_wp_prop_type& record,
                                                      std::list<std::string>& strings) {
  // The order of the tests decides the type. Text wins over any number, then an integer, then a
  // complex value, which is recognised by an imaginary part that is not NaN. With no text and no
  // integer, a real part of 2.5 gives a double when the imaginary part is NaN, and the complex
  // value (2.5, 0) when it is 0.
  if (!property.text.empty()) {
    record.prop_type = ox_wp_prop_string;
    record.data_type = ox_wp_data_string;
    pointAt(record.string_value, property.text, strings);
  } else if (property.isInteger()) {
    record.prop_type = ox_wp_prop_integer;
    record.data_type = ox_wp_data_int;
    record.int_value = property.integerValue;
  } else if (!std::isnan(property.imagValue)) {
    record.prop_type = ox_wp_prop_complex;
    record.data_type = ox_wp_data_double_complex;
    record.real_value = property.realValue;
    record.imag_value = property.imagValue;
  } else if (std::isnan(property.realValue)) {
    // No text, no integer and both parts NaN: the property has no value. It goes out as an empty
    // string, so string_value points at a terminator instead of being null.
    record.prop_type = ox_wp_prop_string;
    record.data_type = ox_wp_data_string;
    pointAt(record.string_value, property.text, strings);
  } else {
    record.prop_type = ox_wp_prop_double;
    record.data_type = ox_wp_data_double;
    record.real_value = property.realValue;
  }
}

void cCurvePlotInterfaceCommon::convertProperty(const cProperty& property, _ox_wp_prop_type& record,
                                                std::list<std::string>& strings) {
  // Ids taking the values as they come, by model kind.
  auto withValues = [&](_ox_wp_prop_enum_type id) {
    // This call sets one of the four general ids, so the specific id has to be written after it.
    // The data type chosen from the value stays.
    convertPropertyValues(property, record, strings);
    record.prop_type = id;
  };
  switch (property.kind) {
    case property_named:
      // A named property keeps the general id, and the name field tells what it is.
      // setPropertiesCommon reads this form back.
      convertPropertyValues(property, record, strings);
      pointAt(record.name, property.name, strings);
      return;
    case property_run_parameter: {
      convertPropertyValues(property, record, strings);
      static const _ox_wp_prop_enum_type runIds[] = {
          ox_wp_prop_section_string_run_parameter, ox_wp_prop_section_integer_run_parameter,
          ox_wp_prop_section_double_run_parameter, ox_wp_prop_section_complex_run_parameter};
      // The general ids string, integer, double and complex are numbered 1 to 4, in the order of
      // runIds. An integer value has id 2 and so takes index 1, the integer run parameter. The
      // index stays in range because convertPropertyValues has just set one of these four.
      record.prop_type = runIds[int(record.prop_type) - 1];
      pointAt(record.name, property.name, strings);
      return;
    }
    case property_temperature: return withValues(ox_wp_prop_temperature);
    case property_file_name:
      // Written directly instead of by value, so the record is a string even if the property also
      // carries a number.
      record.prop_type = ox_wp_prop_file_name;
      record.data_type = ox_wp_data_string;
      pointAt(record.string_value, property.text, strings);
      return;
    case property_x_start: return withValues(ox_wp_prop_section_x_start);
    case property_x_stop: return withValues(ox_wp_prop_section_x_stop);
    case property_x_step: return withValues(ox_wp_prop_section_x_step);
    case property_x_name:
    // These two keep the general id and get no name, so the record alone does not say which it is.
    // The curve and section functions do not let them through; they arrive only by a direct call.
    case property_x_unit: return convertPropertyValues(property, record, strings);
    case property_variable_type:
      // The variable kind travels as an ordinary string property with a fixed name. Its integer
      // code is turned into readable text, so the receiver needs no knowledge of the model's
      // numbering.
      record.prop_type = ox_wp_prop_string;
      record.data_type = ox_wp_data_string;
      pointAt(record.name, "Variable Type", strings);
      pointAt(record.string_value, cProperty::convertVariableKindToString(property.integerValue), strings);
      return;
    case property_color: return withValues(ox_wp_prop_variable_plot_color);
    case property_line_style: return withValues(ox_wp_prop_variable_plot_line_style);
    case property_symbol: return withValues(ox_wp_prop_variable_plot_symbol);
    case property_model:
    case property_region:
    case property_assert:
    case property_instance:
    case property_expression_text:
    case property_severity:
    case property_status:
      // Maps by distance from the first kind, which requires the seven kinds from model to status
      // to be numbered in the same order as the interface ids 60 to 66. A kind five places after
      // property_model becomes 65, the severity. Inserting a kind into one enumeration alone would
      // shift the rest.
      return withValues(_ox_wp_prop_enum_type(int(ox_wp_prop_variable_model) + (property.kind - property_model)));
    case property_used_by_link_to_schematic:
      // Sent as an integer flag whatever else the property holds; text in it is ignored.
      record.prop_type = ox_wp_prop_section_flag_used_for_link;
      record.data_type = ox_wp_data_int;
      record.int_value = property.integerValue;
      return;
    case property_parent_section_id: return withValues(ox_wp_prop_section_parent_section_id);
    // The record stays untouched for other kinds. property_scale is among them, because
    // convertCurveProperty deals with it itself.
    default: return;
  }
}

void cCurvePlotInterfaceCommon::convertCurveProperty(const cProperty& property, _ox_wp_prop_type& record,
                                                     std::list<std::string>& strings) {
  // Lets through the kinds that describe a curve. For the others nothing is written, so in a
  // record cleared beforehand the id is still 0, which is how a caller can tell that there is
  // nothing to pass on.
  switch (property.kind) {
    case property_scale:
      // Written as a double without a look at the value's own type; convertPropertyValues would
      // turn a whole-number scale into an integer record.
      record.prop_type = ox_wp_prop_variable_scale;
      record.data_type = ox_wp_data_double;
      record.real_value = property.realValue;
      return;
    case property_named:
    case property_file_name:
    case property_x_start:
    case property_x_stop:
    case property_x_step:
    case property_variable_type:
    case property_color:
    case property_line_style:
    case property_symbol:
      return convertProperty(property, record, strings);
    default:
      // The range test stands for seven case labels and relies on the kinds from model to status
      // being consecutive, as the mapping in convertProperty does.
      if (property.kind >= property_model && property.kind <= property_status) convertProperty(property, record, strings);
      return;
  }
}

void cCurvePlotInterfaceCommon::convertSectionProperty(const cProperty& property, _ox_wp_prop_type& record,
                                                       std::list<std::string>& strings) {
  // The counterpart for sections: run parameters, temperature, the link flag and the parent
  // section pass here but not for curves, while plot colour, line style and symbol are dropped. As
  // there, a refused kind leaves the record as it was.
  switch (property.kind) {
    case property_named:
    case property_run_parameter:
    case property_temperature:
    case property_file_name:
    case property_x_start:
    case property_x_stop:
    case property_x_step:
    case property_used_by_link_to_schematic:
    case property_parent_section_id:
      return convertProperty(property, record, strings);
    default: return;
  }
}

std::string cCurvePlotInterfaceCommon::getRecordText(const _ox_wp_prop_type& record) {
  if (record.string_value == nullptr) return std::string();
  // The data type, not the pointer, decides whether there is text to read. A record with a numeric
  // type gives empty text even if string_value is set.
  if (record.data_type == ox_wp_data_string) return record.string_value;
  if (record.data_type == ox_wp_data_wide_string) {
    // Wide text comes through the same narrow pointer field, so it is cast back. The data must
    // really be wchar_t characters with a wide terminator, because the length is found by
    // searching for it.
    return oxString::to_std_string(std::wstring(reinterpret_cast<const wchar_t*>(record.string_value)));
  }
  return std::string();
}

bool cCurvePlotInterfaceCommon::setPropertiesCommon(cCurvePlotProperties& properties, const _ox_wp_prop_type& record) {
  // Name and text are copied into strings up front, so the record's own pointers are not handed to
  // the property collection. A record without a name gives an empty one.
  const std::string name = copyText(record.name);
  const std::string text = getRecordText(record);
  const int type = record.data_type;
  const bool isText = type == ox_wp_data_string || type == ox_wp_data_wide_string;
  const bool isReal = type == ox_wp_data_double, isInteger = type == ox_wp_data_int;
  // Keeps a position in the type it came in. The cast to long long names the integer overload,
  // since a plain int would convert equally well to double and to long long.
  auto position = [&](property_type kind) {
    if (isReal) properties.addProperty(kind, record.real_value);
    else properties.addProperty(kind, static_cast<long long>(record.int_value));
  };
  // Each id demands its matching data type and nothing is converted: an id of double with an
  // integer value returns false. The checks come before the additions, so false means that the
  // collection was not changed.
  switch (int(record.prop_type)) {
    case ox_wp_prop_string:
      if (!isText) return false;
      properties.addProperty(name, text);
      return true;
    case ox_wp_prop_integer:
      if (!isInteger) return false;
      properties.addProperty(name, static_cast<long long>(record.int_value));
      return true;
    case ox_wp_prop_double:
      if (!isReal) return false;
      properties.addProperty(name, record.real_value);
      return true;
    case ox_wp_prop_complex:
      if (type != ox_wp_data_double_complex) return false;
      properties.addProperty(name, record.real_value, record.imag_value);
      return true;
    case ox_wp_prop_section_x_start:
    case ox_wp_prop_section_x_step:
    case ox_wp_prop_section_x_stop: {
      // Start, step and stop are the ids that accept two numeric types, in line with the "or" in
      // their property description.
      if (!isReal && !isInteger) return false;
      const int id = record.prop_type;
      position(id == ox_wp_prop_section_x_start ? property_x_start
               : id == ox_wp_prop_section_x_step ? property_x_step
                                                  : property_x_stop);
      return true;
    }
    case ox_wp_prop_variable_scale:
      if (!isReal) return false;
      properties.addProperty(property_scale, record.real_value);
      return true;
    case ox_wp_prop_variable_plot_color:
    case ox_wp_prop_variable_plot_line_style:
    case ox_wp_prop_variable_plot_symbol:
      if (!isText) return false;
      // Colour, line style and symbol follow one another in both enumerations, so the distance
      // from the colour id selects the kind: ids 49, 50 and 51 become property_color plus 0, 1 and
      // 2.
      properties.addProperty(property_type(property_color + (record.prop_type - ox_wp_prop_variable_plot_color)), text);
      return true;
    // Ids not listed add nothing. That includes some that convertProperty writes, such as run
    // parameters, temperature and file name, so a caller that wants them has to read them itself.
    default: return false;
  }
}

ox_wp_data_type cCurvePlotInterfaceCommon::convertToOxDataType(data_type kind) {
  // Many model types share one interface type, so the result cannot be turned back into the exact
  // kind. A sweep matrix is reported by the type of its elements.
  switch (kind) {
    case data_empty: return ox_wp_data_empty;
    case data_string:
    case data_uint32_string:
    case data_constant_size_string:
    case data_uint32_string_sweep_matrix:
    case data_constant_size_string_sweep_matrix:
    case string_vector:
    case sparse_discrete:
    // Discrete values count as strings here, whereas the parameterized discrete kind below has an
    // interface type of its own.
    case discrete: return ox_wp_data_string;
    case data_char:
    case int_8:
    case uint_8:
    case int_16:
    case uint_16:
    case int_32:
    case uint_32:
    case int_64:
    case uint_64:
    case int_128:
    case int_128_unnamed:
    case integer_8_byte:
    case integer_4_byte:
    // Integers of any width, from one byte to 128 bits, are reported as the one integer type; the
    // width is lost.
    case integer_1_byte: return ox_wp_data_int;
    case data_float:
    case data_float_sweep_matrix: return ox_wp_data_float;
    case data_double:
    case data_double_sweep_matrix: return ox_wp_data_double;
    case data_float_complex:
    case data_float_complex_sweep_matrix: return ox_wp_data_float_complex;
    case data_double_complex:
    case data_double_complex_sweep_matrix: return ox_wp_data_double_complex;
    case parameterized_float: return ox_wp_data_float_parameterized_float;
    case parameterized_double: return ox_wp_data_double_parameterized_double;
    case parameterized_float_complex: return ox_wp_data_float_parameterized_float_complex;
    case parameterized_double_complex: return ox_wp_data_double_parameterized_double_complex;
    case parameterized_discrete: return ox_wp_data_double_parameterized_uint8_enum;
    case sparse_logic:
    case sparse_logic_vector: return ox_wp_data_uint64_sparse_logic_vector;
    case struct_scalar:
    case struct_scalar_double:
    case struct_scalar_float:
    case struct_scalar_double_complex:
    case struct_scalar_float_complex: return ox_wp_data_scalar_struct;
    case struct_vector:
    case struct_vector_double:
    case struct_vector_float:
    case struct_vector_double_complex:
    case struct_vector_float_complex: return ox_wp_data_vector_struct;
    case scalar_string: return ox_wp_data_scalar_string;
    case scalar_double: return ox_wp_data_scalar_double;
    case scalar_double_complex: return ox_wp_data_scalar_double_complex;
    case scalar_float: return ox_wp_data_scalar_float;
    case scalar_float_complex: return ox_wp_data_scalar_float_complex;
    // A kind without a counterpart gives the error type, which callers have to check for.
    default: return ox_wp_data_error;
  }
}

void cCurvePlotInterfaceCommon::convertDataType(ox_wp_data_type type, data_type& xKind, data_type& yKind) {
  // Both results are set before the switch, so they are defined for any input and the cases name
  // only what differs. A plain float type therefore means float values over double x values.
  xKind = data_double;
  yKind = data_double;
  switch (type) {
    case ox_wp_data_constant_size_string: yKind = data_constant_size_string; break;
    case ox_wp_data_float: yKind = data_float; break;
    case ox_wp_data_double: yKind = data_double; break;
    case ox_wp_data_float_complex: yKind = data_float_complex; break;
    case ox_wp_data_double_complex: yKind = data_double_complex; break;
    case ox_wp_data_float_parameterized_float:
      // Single-precision x values occur only with the two float parameterized types.
      xKind = data_float;
      yKind = parameterized_float;
      break;
    case ox_wp_data_double_parameterized_double: yKind = parameterized_double; break;
    case ox_wp_data_float_parameterized_float_complex:
      xKind = data_float;
      yKind = parameterized_float_complex;
      break;
    case ox_wp_data_double_parameterized_double_complex: yKind = parameterized_double_complex; break;
    case ox_wp_data_double_parameterized_uint8_enum: yKind = parameterized_discrete; break;
    case ox_wp_data_uint64_sparse_logic_vector: yKind = sparse_logic_vector; break;
    // Types without a case, such as integers and scalars, come out as double over double, the same
    // as a true double curve. A caller that must tell them apart has to look at the type first.
    default: break;
  }
}

// Much narrower than convertToOxDataType: two kinds are accepted, and even data_float, which the
// other function translates, gives the error type here.
ox_wp_data_type cCurvePlotInterfaceCommon::convertDataType(data_type kind) {
  if (kind == data_double) return ox_wp_data_double;
  if (kind == parameterized_double) return ox_wp_data_double_parameterized_double;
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
    // A unit without a code of its own is marked as a text unit, which tells the receiver to look
    // for the unit's name instead of a code.
    default: return ox_wp_text_unit;
  }
}

}  // namespace ox3
