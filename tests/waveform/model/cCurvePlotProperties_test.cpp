/*
 * Checks single properties and the list that holds them: how the constructor arguments settle the
 * form of a property, how lookups treat duplicates and other value forms, and how entries are
 * removed, enumerated and printed. The list keeps its order and allows equal names, so several
 * checks hinge on which entry wins. The last test compares time stamps with the output of the
 * system's date command, run for the same time zone.
 */
#include "waveform/model/cCurvePlotProperties.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "tests/support/oxTestTimeZone.h"

namespace {

using namespace ox3;
using namespace ox3::curvePlotProperties;

TEST(cCurvePlotPropertiesTest, PropertyForms) {
  const cProperty empty;
  EXPECT_TRUE(empty.isEmpty());
  EXPECT_FALSE(empty.isDouble() || empty.isComplex() || empty.isInteger());
  EXPECT_EQ(empty.getTypeAsString(), "");
  // An unset integer is marked by -2147483647, one above the lowest 32-bit value, so 0 stays an
  // ordinary value.
  EXPECT_EQ(empty.integerValue, -2147483647LL);

  // The float 0.1 widened, as Python's struct module gives it.
  const cProperty widened("gain", 0.1f);
  EXPECT_EQ(widened.realValue, 0.10000000149011612);
  EXPECT_EQ(widened.kind, property_named);

  EXPECT_EQ(cProperty(property_file_name, std::string("w.raw")).text, "w.raw");
  EXPECT_EQ(cProperty(std::string("mode"), std::string("on")).name, "mode");
  EXPECT_EQ(cProperty("t", std::string("x")), cProperty("t", std::string("x")));
  cProperty withReal("t", std::string("x"), 1.0);
  // Equality covers the number too: the same name and text with an added 1.0 is a different
  // property.
  EXPECT_FALSE(withReal == cProperty("t", std::string("x")));
  EXPECT_TRUE(cProperty(property_temperature, 1.0, 2.0).isComplex());
  withReal.clear();
  EXPECT_TRUE(withReal.isEmpty());
}

TEST(cCurvePlotPropertiesTest, LookupsAndMerging) {
  cCurvePlotProperties list;
  EXPECT_EQ(list.addProperty("gain", 1.0), 0);
  EXPECT_EQ(list.addProperty("gain", 2.0), 1);
  // addProperty keeps duplicates and returns the new position. This lookup answers with the first
  // gain, 1.0, but merging into another list leaves a single gain with the last value, 2.0.
  EXPECT_EQ(list.findStringDefinedProperty("gain")->realValue, 1.0);
  cCurvePlotProperties merged;
  merged.appendNewProperties(list);
  ASSERT_EQ(merged.getNbOfProperties(), 1u);
  EXPECT_EQ(merged.entries[0].realValue, 2.0);

  list.addProperty(property_temperature, 27LL);
  list.addProperty(property_temperature, 30.5);
  double temperature = 0;
  // The integer 27 comes first in the list, yet the real 30.5 is returned.
  EXPECT_TRUE(list.findTemperatureProperty(temperature));
  EXPECT_EQ(temperature, 30.5);
  double index = -1;
  list.addProperty(property_run_index, 4LL);
  // An integer does not count as a double here, and the failed lookup leaves the output as it was.
  EXPECT_FALSE(list.findDoubleProperty(property_run_index, index));
  EXPECT_EQ(index, -1);

  double start, step;
  // Both outputs are written even when nothing is found, as NaN, which is why start and step need
  // no initial value.
  list.getXStartAndStep(start, step);
  EXPECT_TRUE(std::isnan(start) && std::isnan(step));
  // The start is given as an integer and still comes back as 5.0, unlike in findDoubleProperty.
  list.addProperty(property_x_start, 5LL);
  list.addProperty(property_x_step, 0.25);
  list.getXStartAndStep(start, step);
  EXPECT_EQ(start, 5.0);
  EXPECT_EQ(step, 0.25);
  // wf_increment takes over from property_x_step, which stays in the list: the step goes from 0.25
  // to 0.5.
  list.addProperty("wf_increment", 0.5);
  list.getXStartAndStep(start, step);
  EXPECT_EQ(step, 0.5);

  std::string name = "stale", unit = "stale";
  list.addProperty("wf_xunit_string", std::string("s"));
  // Missing entries are treated differently by the two text lookups. This one empties the name,
  // while getCurvePlotProperties below leaves color at keep and returns true once the line style
  // is there.
  list.getXNameAndUnit(name, unit);
  EXPECT_EQ(name, "");
  EXPECT_EQ(unit, "s");
  std::string color = "keep", style = "keep", symbol = "keep";
  EXPECT_FALSE(list.getCurvePlotProperties(color, style, symbol));
  list.addProperty(property_line_style, std::string("dash"));
  EXPECT_TRUE(list.getCurvePlotProperties(color, style, symbol));
  EXPECT_EQ(color, "keep");
  EXPECT_EQ(style, "dash");
}

TEST(cCurvePlotPropertiesTest, RemovalByNameAndIndices) {
  cCurvePlotProperties list;
  for (long long i = 0; i < 5; ++i) list.addProperty(property_run_index, i);
  // The positions refer to the list before the removal. Taking out 1 and then position 3 of the
  // shortened list would leave 0, 2, 3 instead of 0, 2, 4.
  list.removeProperties({1, 3});
  ASSERT_EQ(list.getNbOfProperties(), 3u);
  EXPECT_EQ(list.entries[1].integerValue, 2);
  EXPECT_EQ(list.entries[2].integerValue, 4);
  cCurvePlotProperties other;
  for (long long i = 0; i < 5; ++i) other.addProperty(property_run_index, i);
  // Position 7 is past the end and is ignored. Position 3 is still removed, so the value 4 moves
  // up into it.
  other.removeProperties({3, 7});
  EXPECT_EQ(other.getNbOfProperties(), 4u);
  EXPECT_EQ(other.entries[3].integerValue, 4);

  cCurvePlotProperties named;
  named.addProperty(property_run_parameter, "vdd", 1.2);
  named.addProperty("vdd", 3.3);
  named.addProperty("vdd", 5.0);
  // Only the first entry of that name goes, here the run parameter with 1.2, and the two others
  // stay.
  named.removeProperty("vdd");
  ASSERT_EQ(named.getNbOfProperties(), 2u);
  EXPECT_EQ(named.entries[0].realValue, 3.3);
  named.removeProperty("nothing");
  EXPECT_EQ(named.getNbOfProperties(), 2u);
}

TEST(cCurvePlotPropertiesTest, EnumerationSkipsRunParameters) {
  cCurvePlotProperties list;
  list.addProperty(property_run_parameter, "vdd", 1.2);
  list.addProperty(property_temperature, 27.0);
  list.addProperty(property_file_name, std::string("w.raw"));
  cProperty out;
  int index = 0;
  // Run parameters are not counted, so index 0 reaches the temperature stored at position 1. The
  // call can change index, so it is set anew before each one.
  ASSERT_TRUE(list.getProperty(index, out));
  EXPECT_EQ(out.kind, property_temperature);
  index = 1;
  ASSERT_TRUE(list.getProperty(index, out));
  EXPECT_EQ(out.kind, property_file_name);
  index = 2;
  // Only two entries are counted, so index 2 fails and comes back as 0.
  EXPECT_FALSE(list.getProperty(index, out));
  EXPECT_EQ(index, 0);

  cCurvePlotProperties shown;
  shown.addProperty("mode", "on", 1.0, 2.0);
  shown.addProperty("mode", 1.0, 2.0);
  shown.addProperty(property_run_index, 3LL);
  shown.addProperty(property_analysis_type, std::string("tran"));
  shown.addProperty("mode", std::string("on"), 2.5);
  // An output that a property does not supply must stay at its start value, keep or -1. Complex
  // numbers arrive inside the text, as in on = (1,2), while a text with one real number fills both
  // outputs.
  const struct {
    data_type type;
    std::string name, text;
    double value;
  } expected[] = {{data_string, "mode", "on = (1,2)", -1},
                  {data_string, "mode", "(1,2)", -1},
                  {data_double, "Run Index", "keep", 3},
                  {data_string, "Analysis Type", "tran", -1},
                  {data_string_double, "mode", "on", 2.5}};
  for (int i = 0; i < 5; ++i) {
    int at = i;
    data_type type = unclear;
    std::string name, text = "keep";
    double value = -1;
    ASSERT_TRUE(shown.getProperty(at, type, name, text, value));
    EXPECT_EQ(type, expected[i].type) << i;
    EXPECT_EQ(name, expected[i].name) << i;
    EXPECT_EQ(text, expected[i].text) << i;
    EXPECT_EQ(value, expected[i].value) << i;
  }
}

TEST(cCurvePlotPropertiesTest, Dumps) {
  // A named property is printed under its own name, the other kinds under a label, followed by the
  // name where there is one. The variable type turns code 17 into wire and prints nothing after
  // the colon for 20.
  const struct {
    cProperty property;
    std::string line;
  } cases[] = {
      {cProperty(property_temperature, 27.0), "Temperature : 27"},
      {cProperty(property_run_parameter, "vdd", 1.2), "Run Parameter : vdd = 1.2"},
      {cProperty("gain", "high", 2.5), "gain : high = 2.5"},
      {cProperty("gain", 1.0, 2.0), "gain : (1,2)"},
      {cProperty(property_run_index, 4LL), "Run Index : 4"},
      {cProperty(property_variable_type, 17LL), "Variable Type : wire"},
      {cProperty(property_variable_type, 20LL), "Variable Type : "},
      {cProperty(property_model, "m", std::string("nmos")), "Model : m = nmos"},
  };
  for (const auto& c : cases) {
    std::stringstream out;
    c.property.dumpProperty(out);
    EXPECT_EQ(out.str(), c.line);
  }

  cCurvePlotProperties list;
  std::stringstream empty;
  // With an empty list the result depends on the first flag and on the stream: it is also true
  // when the stream already holds text, here x.
  EXPECT_FALSE(list.dumpProperties(empty, false, false));
  EXPECT_TRUE(list.dumpProperties(empty, true, false));
  std::stringstream held;
  held << "x";
  EXPECT_TRUE(list.dumpProperties(held, false, false));

  list.addProperty(property_temperature, 27.0);
  list.addProperty(property_color, std::string("red"));
  list.addProperty(property_variable_type, std::string("wire"));
  std::stringstream out;
  EXPECT_TRUE(list.dumpProperties(out, false, false));
  // The color is left out with both flags off. Line breaks stand only between entries, so the text
  // ends without one.
  EXPECT_EQ(out.str(), "Temperature : 27\nVariable Type : wire");
  // The variable kind may be stored as text or as a code; both give the same name.
  EXPECT_EQ(list.getVariableKindAsString(), "wire");
  cCurvePlotProperties coded;
  coded.addProperty(property_variable_type, 17LL);
  EXPECT_EQ(coded.getVariableKindAsString(), "wire");
}

// Runs date through the shell and returns its line without the line break. A pipe that does not
// open or gives no output yields an empty text, which then fails the comparison. The zone stands
// between single quotes in the command, so it must not contain one.
std::string dateText(long long seconds, const std::string& zone) {
  const std::string command = "TZ='" + zone + "' date -d @" + std::to_string(seconds) + " '+%m/%d/%Y %H:%M:%S'";
  FILE* pipe = ::popen(command.c_str(), "r");
  char line[64] = {};
  const bool read = pipe != nullptr && std::fgets(line, sizeof(line), pipe) != nullptr;
  if (pipe != nullptr) ::pclose(pipe);
  std::string text = read ? line : "";
  if (!text.empty() && text.back() == '\n') text.pop_back();
  return text;
}

// TDMS seconds count from 1904-01-01 00:00:00 local standard time; the
// reference is `date` on the Unix second that this is.
TEST(cCurvePlotPropertiesTest, TdmsTimeStampsInLocalTime) {
  const std::string zone = "CET-1CEST,M3.5.0,M10.5.0/3";
  // Both sides have to use the same zone: date receives it in its command, the conversion through
  // this object.
  ox3::test::oxTestTimeZone fixed(zone);
  // Central European Time is an hour ahead of UTC, so its midnight comes 3600 seconds earlier.
  const long long base = -2082844800LL - 3600;  // 1904-01-01 00:00 CET as a Unix second
  EXPECT_EQ(cInt128(0, 0).convertToTdmsTimeStringDefault(), dateText(base, zone) + ".000");
  const long long summer = 3803891405LL;  // 2024-07-15 12:30:05 after the TDMS epoch
  // The second number counts in units of 2^-64 seconds, so 1 << 63 is half a second. The seconds
  // count from an epoch in standard time, so 12:30:05 shows as 13:30:05 in July.
  EXPECT_EQ(cInt128(summer, 1ull << 63).convertToTdmsTimeStringDefault(), dateText(base + summer, zone) + ".500");
  // A fraction just below a second rounds into the next second.
  EXPECT_EQ(cInt128(summer, ~0ull).convertToTdmsTimeStringDefault(), dateText(base + summer + 1, zone) + ".000");
}

}  // namespace
