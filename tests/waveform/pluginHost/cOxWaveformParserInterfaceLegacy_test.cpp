/*
 * Checks how property records, value kinds and units are translated into an older numbering that
 * plain integer codes express. The first tests call the static converters directly; the others
 * reach them through the getters of the access object, which address properties by position and
 * curves by index. Those getters report a bad section, curve or position through neutral results
 * such as 0, an empty string or a null pointer, so a caller has to tell these from real values.
 * Several checks depend on properties or curves being added in a given order, because positions
 * follow that order.
 */
#include "waveform/pluginHost/oxWaveformParserLegacy.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/waveform/pluginHost/accessTestSupport.h"

namespace {

using namespace ox3;
using namespace ox3::curvePlotProperties;
using test::cAccessFixture;

// One property and the record expected from it, including the fields that its kind does not use.
struct cLegacyConversionCase {
  cProperty property;
  int kind;
  const char* name;
  const char* text;  // null: no text
  double re, im;
  int integer;
};

TEST(cOxWaveformParserLegacy, PropertyRecordsFollowTheKindOfTheValue) {
  // The kind depends on the value and on whether a text comes with it. The number 2.5 alone gives
  // 7, but with the text "m1" it gives 3; a complex value goes from 9 to 4 in the same way. Two
  // strings are joined into one text, "m1 = nmos", of kind 2.
  const cLegacyConversionCase cases[] = {
      {cProperty(property_temperature, 27.0), 7, "Temperature", nullptr, 27, 0, 0},
      {cProperty(property_model, "m1", 2.5), 3, "Model", "m1", 2.5, 0, 0},
      {cProperty("gain", 2.5), 7, "gain", nullptr, 2.5, 0, 0},
      {cProperty(property_model, "m1", 1.0, -2.0), 4, "Model", "m1", 1, -2, 0},
      {cProperty("z", 1.0, -2.0), 9, "z", nullptr, 1, -2, 0},
      {cProperty(property_run_index, 42LL), 18, "Run Index", nullptr, 0, 0, 42},
      {cProperty(property_model, "m1", "nmos"), 2, "Model", "m1 = nmos", 0, 0, 0},
      {cProperty("note", "hello"), 2, "note", "hello", 0, 0, 0},
  };
  for (const cLegacyConversionCase& c : cases) {
    SCOPED_TRACE(c.name);
    ox_waveform_parser_property_type record;
    // Both strings are declared beside the record and live through the checks, since the text in
    // the record is a plain pointer.
    std::string typeName, text;
    oxWaveformParserLegacy::convertProperty(c.property, record, typeName, text);
    EXPECT_EQ(record.kind, c.kind);
    EXPECT_STREQ(record.name, c.name);
    // A property without text must give a null pointer, which is a different result from an empty
    // string.
    if (c.text == nullptr) {
      EXPECT_EQ(record.text, nullptr);
    } else {
      EXPECT_STREQ(record.text, c.text);
    }
    // These fields are compared in every case, so the conversion also has to clear what it does
    // not fill: the integer 42 leaves both real values at 0.
    EXPECT_EQ(record.real_value[0], c.re);
    EXPECT_EQ(record.real_value[1], c.im);
    EXPECT_EQ(record.int_value, c.integer);
  }
}

TEST(cOxWaveformParserLegacy, KindsUnitsAndFlagsInTheOlderNumbering) {
  // Each pair is the current kind, then the older one. The mapping cannot be reversed, as 2 and 66
  // both become 2.
  const std::pair<int, int> kinds[] = {{2, 2},   {66, 2},  {5, 3},   {17, 6},  {20, 9},  {29, 10}, {32, 13},
                                       {64, 14}, {7, 16},  {13, 19}, {8, 20},  {14, 23}, {41, 1},  {61, 0}};
  for (const auto& [kind, legacy] : kinds) {
    EXPECT_EQ(oxWaveformParserLegacy::convertDataType(data_type(kind)), legacy) << kind;
  }
  EXPECT_EQ(oxWaveformParserLegacy::convertUnitType(curvePlotDataType::second), 2);
  EXPECT_EQ(oxWaveformParserLegacy::convertUnitType(curvePlotDataType::herz), 3);
  EXPECT_EQ(oxWaveformParserLegacy::convertUnitType(curvePlotDataType::volt), 4);
  EXPECT_EQ(oxWaveformParserLegacy::convertUnitType(curvePlotDataType::ampere), 5);
  // This unit gets 1, the number that a type with an undefined unit also gets further down.
  EXPECT_EQ(oxWaveformParserLegacy::convertUnitType(curvePlotDataType::ampere_turn), 1);

  _ox_wp_prop_type record{};
  bool flag = false;
  record.data_type = ox_wp_data_int;
  record.int_value = 2;
  // The return value says whether the record can be read as a flag, and the flag itself comes back
  // by reference. It starts false, so the value 2 has to set it, and the double 0 then has to
  // clear it.
  EXPECT_TRUE(oxWaveformParserLegacy::getValueAsBoolean(record, flag));
  EXPECT_TRUE(flag);
  record.data_type = ox_wp_data_double;
  record.real_value = 0;
  EXPECT_TRUE(oxWaveformParserLegacy::getValueAsBoolean(record, flag));
  EXPECT_FALSE(flag);
  // A string record is not converted at all, which the return value reports.
  record.data_type = ox_wp_data_string;
  EXPECT_FALSE(oxWaveformParserLegacy::getValueAsBoolean(record, flag));
}

using cAccessLegacy = cAccessFixture;

TEST_F(cAccessLegacy, SectionPropertiesByPosition) {
  cCurvePlotDataSection& section = readSection({0, 1}, {{1, 2}});
  const int s = id(section);
  // The section may already carry properties after reading, so the two added here are found at
  // before and before + 1.
  const int before = access.getNumberOfSectionProperties(s);
  section.addProperty(property_temperature, 27.0);
  section.addProperty(property_model, "m1", "nmos");
  ASSERT_EQ(access.getNumberOfSectionProperties(s), before + 2);

  const ox_waveform_parser_property_type* temperature = access.getSectionProperty(s, before);
  ASSERT_NE(temperature, nullptr);
  EXPECT_EQ(temperature->kind, 7);
  EXPECT_EQ(temperature->real_value[0], 27.0);
  EXPECT_EQ(access.getSectionPropertyValueAsDouble(s, before), 27.0);
  EXPECT_STREQ(access.getSectionPropertyName(s, before), "Temperature");
  // The text form drops the empty fraction: 27.0 reads as "27".
  EXPECT_STREQ(access.getSectionPropertyValueAsString(s, before), "27");
  EXPECT_EQ(access.getSectionPropertyDataType(s, before + 1), 2);
  EXPECT_STREQ(access.getSectionProperty(s, before + 1)->text, "m1 = nmos");

  // before + 2 is the first position past the end. The record getter answers null, the name getter
  // an empty string, and the kind getter 0 for a position of -1.
  EXPECT_EQ(access.getSectionProperty(s, before + 2), nullptr);
  EXPECT_STREQ(access.getSectionPropertyName(s, before + 2), "");
  EXPECT_EQ(access.getSectionPropertyDataType(s, -1), 0);
  // An unknown section gives the same neutral results, but it is also logged.
  EXPECT_EQ(access.getSectionProperty(s + 99, 0), nullptr);
  EXPECT_EQ(access.getNumberOfSectionProperties(s + 99), 0);
  EXPECT_TRUE(logged("The section id is invalid."));
}

TEST_F(cAccessLegacy, CurvePropertiesByPosition) {
  cCurvePlotDataSection& section = readSection({0, 1}, {{1, 2}});
  const int s = id(section);
  // A type keeps its name only without a unit; the name comes first.
  const unsigned named = section.addVariable(root.addType("bananas", data_double, curvePlotDataType::undefined_unit), "b");
  // These getters take the index that addVariable returned, with no offset for the sweep, unlike
  // the iterators, which count the sweep first.
  const int k = int(named);
  EXPECT_EQ(access.getNumberOfCurveProperties(s, 0), 0);
  // The type name shows up as a property of its own, although the code adds none to the curve
  // explicitly. The curve at index 0 has no such property.
  ASSERT_EQ(access.getNumberOfCurveProperties(s, k), 1);
  EXPECT_STREQ(access.getCurvePropertyName(s, k, 0), "Type Name");
  EXPECT_STREQ(access.getCurvePropertyValueAsString(s, k, 0), "bananas");
  EXPECT_EQ(access.getCurvePropertyDataType(s, k, 0), 2);
  const ox_waveform_parser_property_type* record = access.getCurveProperty(s, k, 0);
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->kind, 2);
  EXPECT_EQ(access.getCurveProperty(s, k, 1), nullptr);
  // A number read past the end is 0, which a property could also hold; the property count or the
  // null record tells the two apart.
  EXPECT_EQ(access.getCurvePropertyValueAsDouble(s, k, 1), 0);
  EXPECT_STREQ(access.getCurvePropertyName(s, k, 1), "");
  EXPECT_EQ(access.getNumberOfCurveProperties(s, 5), 0);
}

TEST_F(cAccessLegacy, KindsAndUnitsOfCurvesSweepsAndXAxes) {
  cCurvePlotDataSection& section = readSection({0, 1, 2}, {{1, 2, 3}});
  const int s = id(section);
  // A type with a unit and no name, so that the unit text has to come from the unit.
  const cCurvePlotDataType* bare = root.addType("", data_double, curvePlotDataType::volt);
  const unsigned plain = section.addVariable(bare, "bare");
  const cCurvePlotDataType* xy = root.addType("xy", parameterized_double, curvePlotDataType::ampere);
  const unsigned pairs = section.addVariable(xy, "pairs");
  // An x/y curve brings its own x type. Hertz is chosen to differ from the seconds of the sweep,
  // so a getter that took the wrong axis would give 2 instead of 3.
  section.mVariables[pairs].xType = root.addType("f", data_double, curvePlotDataType::herz);

  EXPECT_EQ(access.getVariableDataType(s, 0), 7);
  EXPECT_EQ(access.getVariableUnit(s, 0), 4);
  const unsigned named =
      section.addVariable(root.addType("bananas", data_double, curvePlotDataType::undefined_unit), "b");
  // The type's name when it has one, else the text of its unit.
  EXPECT_STREQ(access.getVariableUnitAsString(s, int(named)), "bananas");
  // An undefined unit is 1, whereas 0 is the answer for an invalid curve index.
  EXPECT_EQ(access.getVariableUnit(s, int(named)), 1);
  EXPECT_STREQ(access.getVariableUnitAsString(s, int(plain)), curvePlotDataType::unitToString(curvePlotDataType::volt).c_str());
  EXPECT_EQ(access.getSweepVariableDataType(s), 7);
  EXPECT_EQ(access.getSweepVariableUnit(s), 2);
  EXPECT_STREQ(access.getSweepVariableUnitAsString(s), curvePlotDataType::unitToString(curvePlotDataType::second).c_str());
  EXPECT_EQ(access.getNbOfSweepValuesInCurves(s), 3u);
  // A dense curve's x axis is the sweep's; an x/y curve has its own.
  EXPECT_EQ(access.getVariableXAxisUnit(s, 0), 2);
  EXPECT_EQ(access.getVariableXAxisUnit(s, int(pairs)), 3);
  EXPECT_STREQ(access.getVariableXAxisUnitAsString(s, int(pairs)), curvePlotDataType::unitToString(curvePlotDataType::herz).c_str());
  EXPECT_EQ(access.getVariableDataType(s, int(pairs)), 11);
  EXPECT_EQ(access.getVariableDataVectorSize(s, 0), 0u);

  // Emptying the log first ties the message checked below to the two failing calls.
  messages.clear();
  // The section holds four curves by now, at 0 to 3, so 4 is the first invalid index.
  EXPECT_EQ(access.getVariableUnit(s, 4), 0);
  EXPECT_STREQ(access.getVariableUnitAsString(s, 4), "");
  EXPECT_TRUE(logged("The curve index is invalid."));

  // Without a sweep variable the sweep getters still answer: kind 1, unit 0, an empty text and no
  // values. The x axis of a dense curve follows the sweep, so its kind is 1 as well.
  cCurvePlotDataSection& bareSection = *root.addDataSection("dc", "/tmp/other.raw");
  bareSection.addVariable(bare, "v");
  const int b = id(bareSection);
  EXPECT_EQ(access.getSweepVariableDataType(b), 1);
  EXPECT_EQ(access.getSweepVariableUnit(b), 0);
  EXPECT_STREQ(access.getSweepVariableUnitAsString(b), "");
  EXPECT_EQ(access.getVariableXAxisDataType(b, 0), 1);
  EXPECT_EQ(access.getNbOfSweepValuesInCurves(b), 0u);
}

}  // namespace
