// Text names of the interface enumerations and the conversions between
// interface records and data-model properties.

#include "waveform/pluginHost/cCurvePlotInterfaceCommon.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace ox3;
using namespace curvePlotProperties;
using common = cCurvePlotInterfaceCommon;

// A name is the enumerator without its ox_wp_ prefix. Numbers that match no enumerator, whether
// gaps, values past the end or negative ones, give an empty text and no error.
TEST(cCurvePlotInterfaceCommon, Names) {
  EXPECT_EQ(common::getPropertyName(ox_wp_prop_section_name), "prop_section_name");
  EXPECT_EQ(common::getPropertyName(ox_wp_prop_plugin_exporter_option_integer_supported),
            "prop_plugin_exporter_option_integer_supported");
  for (int id : {9, 103, 110, 200, -1}) EXPECT_EQ(common::getPropertyName(_ox_wp_prop_enum_type(id)), "") << id;
  EXPECT_EQ(common::getDataTypeName(ox_wp_data_double), "data_double");
  EXPECT_EQ(common::getDataTypeName(ox_wp_data_scalar_float_complex), "data_scalar_float_complex");
  for (int code : {3, 13, 28, -1}) EXPECT_EQ(common::getDataTypeName(ox_wp_data_type(code)), "") << code;
  EXPECT_EQ(common::getUnitName(ox_wp_volt), "volt");
  // Codes 0 and 1 have no unit name and 10 is past the end, in line with the range "> 1 and < 10"
  // in the description of the axis unit property.
  for (int code : {0, 1, 10}) EXPECT_EQ(common::getUnitName(ox_wp_unit_type(code)), "") << code;
  EXPECT_EQ(common::getReturnCodeName(ox_wp_bad_function_arguments), "bad_function_arguments");
  EXPECT_EQ(common::getReturnCodeName(ox_wp_thread_error), "thread_error");
  for (int code : {4, 14, 15, -1}) EXPECT_EQ(common::getReturnCodeName(ox_return_code(code)), "") << code;
}

// A description joins the property name, the accepted data types and, for some integers, the
// permitted range. The two blanks after "type" are part of the expected text. Ids 0 and 100 have
// no type clause at all.
TEST(cCurvePlotInterfaceCommon, Descriptions) {
  const struct {
    int id;
    const char* text;
  } cases[] = {{0, "property prop_invalid"},
               {1, "property prop_string of type  data_string"},
               {45, "property prop_variable_number_of_values of type  data_int >= 0"},
               {44, "property prop_variable_data_type of type  data_int > 0 and < 28"},
               {41, "property prop_variable_x_axis_unit of type  data_string or data_int > 1 and < 10"},
               {29, "property prop_section_x_step of type  data_double or data_int"},
               {27, "property prop_section_complex_run_parameter of type  data_double_complex"},
               {100, "property prop_parser_option_export_column_vector_variable_name"}};
  for (const auto& c : cases) {
    EXPECT_EQ(common::getCompletePropertyDescription(_ox_wp_prop_enum_type(c.id)), c.text);
  }
}

// Model property to record: the id and the value field that carries it.
TEST(cCurvePlotInterfaceCommon, ModelPropertiesToRecords) {
  cProperty textAndInteger(property_named, std::string("note"), std::string("on"));
  // Gives the property a text and an integer at once, to show that the text decides: the record
  // must come out as a string.
  textAndInteger.integerValue = 4;
  // An empty text must still arrive as a string record holding "", not as a missing value.
  cProperty empty(property_named, std::string("blank"), std::string());
  // A null name or text in a row means that the field is not checked. The number of values decides
  // for run parameters: two reals become a complex record, one becomes a double. The last row has
  // no counterpart and must leave the record invalid.
  const struct {
    cProperty property;
    int id;
    ox_wp_data_type type;
    const char* name;
    const char* text;
  } cases[] = {
      {textAndInteger, ox_wp_prop_string, ox_wp_data_string, "note", "on"},
      {empty, ox_wp_prop_string, ox_wp_data_string, "blank", ""},
      {cProperty(property_run_parameter, std::string("freq"), 1.0, 2.0), ox_wp_prop_section_complex_run_parameter,
       ox_wp_data_double_complex, "freq", nullptr},
      {cProperty(property_run_parameter, std::string("temp"), 27.0), ox_wp_prop_section_double_run_parameter,
       ox_wp_data_double, "temp", nullptr},
      {cProperty(property_temperature, 27.0), ox_wp_prop_temperature, ox_wp_data_double, nullptr, nullptr},
      {cProperty(property_file_name, std::string("a.tst")), ox_wp_prop_file_name, ox_wp_data_string, nullptr,
       "a.tst"},
      {cProperty(property_used_by_link_to_schematic, 1LL), ox_wp_prop_section_flag_used_for_link, ox_wp_data_int,
       nullptr, nullptr},
      {cProperty(property_status, std::string("ok")), ox_wp_prop_variable_status, ox_wp_data_string, nullptr, "ok"},
      {cProperty(property_variable_type, 1LL), ox_wp_prop_string, ox_wp_data_string, "Variable Type", nullptr},
      {cProperty(property_analysis_type, std::string("tran")), ox_wp_prop_invalid, ox_wp_data_error, nullptr,
       nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    // Declared beside the record and kept until the checks are done, because string_value may
    // point into these strings. A std::list does not move its elements when it grows.
    std::list<std::string> texts;
    _ox_wp_prop_type record;
    // The record starts uninitialised. Without this call, a property that is not converted would
    // leave random values to compare.
    common::clearProperty(&record);
    common::convertProperty(c.property, record, texts);
    EXPECT_EQ(record.prop_type, c.id);
    EXPECT_EQ(record.data_type, c.type);
    if (c.name) { EXPECT_STREQ(record.name, c.name); }
    if (c.text) { EXPECT_STREQ(record.string_value, c.text); }
  }
  // Filters: a curve takes its scale as a real, a section drops it.
  std::list<std::string> texts;
  _ox_wp_prop_type record;
  common::clearProperty(&record);
  common::convertCurveProperty(cProperty(property_scale, 0.5), record, texts);
  EXPECT_EQ(record.prop_type, ox_wp_prop_variable_scale);
  EXPECT_EQ(record.real_value, 0.5);
  // Without clearing, the scale id from the curve conversion would still be in the record and hide
  // whether the section dropped the property.
  common::clearProperty(&record);
  common::convertSectionProperty(cProperty(property_scale, 0.5), record, texts);
  EXPECT_EQ(record.prop_type, ox_wp_prop_invalid);
  common::clearProperty(&record);
  common::convertSectionProperty(cProperty(property_color, std::string("red")), record, texts);
  EXPECT_EQ(record.prop_type, ox_wp_prop_invalid);
}

// Record to model property: only matching id and type pairs are taken;
// null texts read as empty.
TEST(cCurvePlotInterfaceCommon, RecordsToModelProperties) {
  // Wide text travels through the same const char* field as narrow text, so data_type alone tells
  // the reader how to interpret the pointer.
  const wchar_t wide[] = L"green";
  // A step can arrive as an integer and a stop as a double, but a start given as a string is
  // refused, as is a double property carrying an integer. The section name is refused even with a
  // string.
  const struct {
    int id;
    ox_wp_data_type type;
    const char* name;
    const char* text;
    bool taken;
    property_type kind;
  } cases[] = {{ox_wp_prop_string, ox_wp_data_string, nullptr, "x", true, property_named},
               {ox_wp_prop_string, ox_wp_data_string, "n", nullptr, true, property_named},
               {ox_wp_prop_double, ox_wp_data_int, "n", nullptr, false, property_empty},
               {ox_wp_prop_double, ox_wp_data_double, "n", nullptr, true, property_named},
               {ox_wp_prop_section_x_step, ox_wp_data_int, nullptr, nullptr, true, property_x_step},
               {ox_wp_prop_section_x_stop, ox_wp_data_double, nullptr, nullptr, true, property_x_stop},
               {ox_wp_prop_section_x_start, ox_wp_data_string, nullptr, "1", false, property_empty},
               {ox_wp_prop_variable_plot_symbol, ox_wp_data_wide_string, nullptr, nullptr, true, property_symbol},
               {ox_wp_prop_section_name, ox_wp_data_string, nullptr, "s", false, property_empty}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    cCurvePlotProperties properties;
    _ox_wp_prop_type record{};
    record.prop_type = _ox_wp_prop_enum_type(c.id);
    record.data_type = c.type;
    record.name = c.name;
    record.string_value = c.type == ox_wp_data_wide_string ? reinterpret_cast<const char*>(wide) : c.text;
    // Both number fields are filled with different values, so reading the wrong one shows: an
    // integer step must yield 3, not 2.5.
    record.real_value = 2.5;
    record.int_value = 3;
    EXPECT_EQ(common::setPropertiesCommon(properties, record), c.taken);
    // A refused record must add nothing. The test stops here on a mismatch because entries[0] is
    // read next.
    ASSERT_EQ(properties.getNbOfProperties(), c.taken ? 1u : 0u);
    if (!c.taken) continue;
    const cProperty& taken = properties.entries[0];
    EXPECT_EQ(taken.kind, c.kind);
    // A null name must become an empty string, since building a std::string from a null pointer is
    // undefined.
    EXPECT_EQ(taken.name, c.name ? c.name : "");
    if (c.type == ox_wp_data_wide_string) { EXPECT_EQ(taken.text, "green"); }
    if (c.type == ox_wp_data_int && c.kind == property_x_step) { EXPECT_EQ(taken.integerValue, 3); }
  }
}

TEST(cCurvePlotInterfaceCommon, DataTypesAndRecords) {
  // One interface code stands for a pair of model types, one for the sweep axis and one for the
  // values. The float parameterized code, for example, splits into data_float for x and
  // parameterized_float for y.
  const struct {
    ox_wp_data_type type;
    data_type x, y;
  } cases[] = {{ox_wp_data_int, data_double, data_double},
               {ox_wp_data_constant_size_string, data_double, data_constant_size_string},
               {ox_wp_data_float_parameterized_float, data_float, parameterized_float},
               {ox_wp_data_double_parameterized_double, data_double, parameterized_double},
               {ox_wp_data_double_parameterized_uint8_enum, data_double, parameterized_discrete},
               {ox_wp_data_uint64_sparse_logic_vector, data_double, sparse_logic_vector}};
  for (const auto& c : cases) {
    // Starting from unclear exposes an output that the conversion never writes.
    data_type x = unclear, y = unclear;
    common::convertDataType(c.type, x, y);
    EXPECT_EQ(x, c.x) << c.type;
    EXPECT_EQ(y, c.y) << c.type;
  }
  EXPECT_EQ(common::convertDataType(parameterized_double), ox_wp_data_double_parameterized_double);
  // The way back takes a single model type, and a plain data_float has no code here, so the error
  // code is returned.
  EXPECT_EQ(common::convertDataType(data_float), ox_wp_data_error);

  // Both clearing functions must accept null and do nothing.
  common::clearValue(nullptr);
  common::clearProperty(static_cast<_ox_wp_prop_type*>(nullptr));
  // Fields start with values other than the cleared ones, so each reset checked below is a visible
  // change.
  _ox_wp_value_type value;
  value.data_type = ox_wp_data_double;
  value.string_value = "x";
  value.real_value = value.imag_value = 1;
  value.int_value = 2;
  value.uint_value = 7;
  common::clearValue(&value);
  EXPECT_EQ(value.data_type, ox_wp_data_error);
  EXPECT_EQ(value.string_value, nullptr);
  EXPECT_EQ(value.real_value, 0.0);
  EXPECT_EQ(value.int_value, 0);
  // The unsigned field is not reset, so code that reuses a record must not expect zero there.
  EXPECT_EQ(value.uint_value, 7u);
}

// Every model kind from 0 to 70 against the interface code it is handed out
// as, from the interface's table of kinds.
TEST(cCurvePlotInterfaceCommon, ModelKindsToInterfaceDataTypes) {
  // Ranges include both ends and do not overlap, so the order of the rows has no effect. Several
  // model kinds can share one interface code: kind 45 lies in 44 to 47 and maps to 21.
  const struct {
    int first, last;  // model kinds
    int code;         // interface data type
  } runs[] = {{1, 1, 1},   {2, 4, 2},   {27, 28, 2}, {60, 60, 2}, {65, 66, 2}, {6, 16, 12},  {57, 59, 12},
              {17, 17, 8}, {23, 23, 8}, {18, 18, 9}, {24, 24, 9}, {19, 19, 10}, {25, 25, 10}, {20, 20, 11},
              {26, 26, 11}, {29, 29, 14}, {30, 30, 15}, {31, 31, 16}, {32, 32, 17}, {64, 64, 19}, {61, 62, 20},
              {42, 42, 21}, {44, 47, 21}, {43, 43, 22}, {48, 51, 22}, {52, 52, 23}, {53, 53, 24}, {54, 54, 25},
              {55, 55, 26}, {56, 56, 27}};
  for (int kind = 0; kind <= 70; ++kind) {
    // Kinds outside every range, such as 0, 5, 63 and 70, must map to 0. The loop runs past the
    // last listed kind, 66, to cover unknown values too.
    int expected = 0;
    for (const auto& run : runs)
      if (kind >= run.first && kind <= run.last) expected = run.code;
    EXPECT_EQ(int(common::convertToOxDataType(data_type(kind))), expected) << "kind " << kind;
  }
}

}  // namespace
