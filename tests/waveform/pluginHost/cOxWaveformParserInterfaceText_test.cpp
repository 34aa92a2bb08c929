/*
 * Checks how the access object turns names into codes and back, takes options by record, name or
 * number, and walks the global properties. The calls go straight to the fixture's object, and once
 * through its function table, whose entries take that object as first argument. Refused input is
 * checked by its answer and, for property names, also by the logged message.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/waveform/pluginHost/accessTestSupport.h"

namespace {

using namespace ox3;
using cAccessText = test::cAccessFixture;

TEST_F(cAccessText, NamesToCodes) {
  EXPECT_EQ(access.convertPropertyStringToType("prop_section_name"), 21);
  // The lookup is case-sensitive: an unknown name answers 0 and is quoted in the log.
  EXPECT_EQ(access.convertPropertyStringToType("PROP_SECTION_NAME"), 0);
  EXPECT_TRUE(logged("Unknown property name \"PROP_SECTION_NAME\"."));
  EXPECT_EQ(access.convertPropertyStringToType(""), 0);
  EXPECT_EQ(access.convertPropertyStringToType(nullptr), 0);
  EXPECT_TRUE(logged("Empty property name."));
  // An empty data type name has a code of its own, 3, while null and a name without its prefix
  // answer 0.
  const std::pair<const char*, int> types[] = {{"data_double", 9}, {"data_int", 12}, {"", 3}, {"double", 0}, {nullptr, 0}};
  for (const auto& [name, code] : types) EXPECT_EQ(access.convertDataTypeStringToDataType(name), code) << (name ? name : "null");
}

TEST_F(cAccessText, CodesToNamesShareTheirTexts) {
  const char* unit = access.convertUnitTypeToString(ox_wp_volt);
  EXPECT_STREQ(unit, "volt");
  EXPECT_STREQ(access.convertDataTypeToString(ox_wp_data_double), "data_double");
  // A code without a name gives an empty text, not null.
  EXPECT_STREQ(access.convertReturnCodeTypeToString(99), "");
  EXPECT_STREQ(access.convertPropertyTypeToString(21), "prop_section_name");

  _ox_wp_access_functions_type t;
  access.getWaveformParserCallbackFunctions(&t, true);
  EXPECT_STREQ(t.convert_unit_type_to_string(&access, ox_wp_volt), "volt");
  EXPECT_EQ(t.convert_string_to_property_type(&access, nullptr), 0);
  EXPECT_EQ(t.convert_string_to_data_type(&access, "data_double"), 9);
}

TEST_F(cAccessText, OptionsByRecordAndByName) {
  _ox_wp_prop_type option{};
  option.prop_type = ox_wp_prop_parser_option_release_curve_after_iterator_release;
  option.data_type = ox_wp_data_string;
  // The same option is refused as a string and accepted as a double; the value 1 then turns the
  // flag on.
  EXPECT_EQ(access.setOption(&option), 1);
  option.data_type = ox_wp_data_double;
  option.real_value = 1;
  EXPECT_EQ(access.setOption(&option), 0);
  EXPECT_TRUE(access.getFlagReleaseCurveAfterIteratorRelease());
  EXPECT_EQ(access.setOption(nullptr), 1);
  EXPECT_EQ(access.setStringOption("prop_global_log_file_name", ""), 0);
  EXPECT_EQ(access.setStringOption("no_such_option", "x"), 1);
  EXPECT_EQ(access.setStringOption("prop_global_log_file_name", nullptr), 0);
  EXPECT_EQ(access.setOption(1001u, -1.0), 1);
  EXPECT_EQ(access.setOption(1001u, 5.0), 0);
}

TEST_F(cAccessText, GlobalPropertiesEndWithoutPluginExporters) {
  _ox_wp_prop_type record{};
  record.prop_type = ox_wp_prop_global_release_version;
  EXPECT_EQ(access.findProperty(&record), 0);
  EXPECT_EQ(record.data_type, ox_wp_data_string);
  // No exporter is registered here, so the global list has no such entry and index 4 finds
  // nothing.
  record.prop_type = ox_wp_prop_plugin_exporter_name;
  EXPECT_EQ(access.findProperty(&record), 1);
  EXPECT_EQ(access.getProperty(4, &record), 1);
}

}  // namespace
