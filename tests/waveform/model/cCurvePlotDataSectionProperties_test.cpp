/*
 * Checks what a curve plot section reports when its properties are read one by one by position.
 * Sections and curves are built in memory without loading values, then read back as records or in
 * the cProperty and text forms. The helpers section and item wrap the record calls; a record with
 * id 0, or a false return in the other forms, marks the end of a list. Some reads reset the mark
 * they report, so the order of the checks matters.
 */
#include <gtest/gtest.h>

#include <list>
#include <string>

#include "waveform/access/cFileDbSupport.h"
#include "waveform/model/cCurvePlotDataSection.h"

namespace {

using namespace ox3;
using namespace ox3::curvePlotProperties;

// string_value is a raw pointer, so the record travels with the list given to the same call. A
// std::list keeps its elements at their addresses when moved, so a pointer into it still holds
// after the helper returns.
struct cRecord {
  _ox_wp_prop_type record{};
  std::list<std::string> strings;
  int id() const { return int(record.prop_type); }
  std::string text() const { return record.string_value ? record.string_value : ""; }
};

cRecord section(cCurvePlotDataSection& s, int k) {
  cRecord r;
  s.getSectionProperty(k, &r.record, r.strings);
  return r;
}

cRecord item(cCurvePlotDataSection& s, int i, int k) {
  cRecord r;
  s.getCurveProperty(i, k, &r.record, r.strings);
  return r;
}

TEST(cCurvePlotDataSectionPropertiesTest, SectionRecords) {
  cFileDbSupport file("/data/run.raw", fileDbSupport::db_type(1));
  cCurvePlotDataSection s("tran", &file, 100);
  s.pushBackStepParameter("vdd", 1.2);
  EXPECT_EQ(section(s, 0).id(), 21);
  EXPECT_EQ(section(s, 8).text(), "/data/run.raw");
  EXPECT_EQ(section(s, 9).id(), 26);  // the Run Parameter: no sweep yet
  EXPECT_EQ(section(s, 10).id(), 0);

  cCurvePlotDataType seconds{"t", data_double, curvePlotDataType::second};
  s.addSweepVariable(&seconds, "time", 0);
  // The sweep's unit takes position 9 and pushes the Run Parameter from 9 to 10, so a position
  // only has meaning for the section's present content.
  const cRecord unit = section(s, 9);
  EXPECT_EQ(unit.id(), 31);
  EXPECT_EQ(unit.record.int_value, 2);
  EXPECT_EQ(int(unit.record.data_type), 12);
  EXPECT_EQ(section(s, 10).id(), 26);

  file.flagReloaded = true;
  s.setReloadValueChanged(true);
  // Reading position 6 also clears the value-changed mark: the first read gives 1, the second 0.
  // One more read ahead of these lines would make the first check fail.
  EXPECT_EQ(section(s, 6).record.int_value, 1);
  EXPECT_EQ(section(s, 6).record.int_value, 0);
  EXPECT_FALSE(s.checkReloadValueChanged());
}

TEST(cCurvePlotDataSectionPropertiesTest, CurveRecordsCountSweepsFirst) {
  cCurvePlotDataSection s("tran", nullptr, 100);
  cCurvePlotDataType seconds{"t", data_double, curvePlotDataType::second};
  cCurvePlotDataType odd{"furlong", data_double, curvePlotDataType::undefined_unit};
  s.addSweepVariable(&seconds, "temp", 0);
  s.addSweepVariable(&odd, "time", 0);
  const unsigned c = s.addVariable(&seconds, "v(out)");
  // Sets the count without loading a value; position 5 of the curve reports this 42 below.
  s.mVariables[c].setDbSize(42);
  // The two sweeps hold indices 0 and 1, so the first curve is 2.
  EXPECT_EQ(item(s, 2, 0).text(), "v(out)");
  EXPECT_EQ(item(s, 2, 1).record.int_value, 0);
  EXPECT_EQ(item(s, 0, 0).record.int_value, 1);
  const cRecord unknown = item(s, 1, 1);
  EXPECT_EQ(unknown.id(), 41);
  EXPECT_EQ(unknown.record.int_value, 1);
  EXPECT_EQ(int(unknown.record.data_type), 2);
  // The tail of the curve: data type, value count from the file, change.
  EXPECT_EQ(item(s, 2, 4).id(), 44);
  EXPECT_EQ(item(s, 2, 5).record.int_value, 42);
  s.mVariables[c].setFlagReloaded(true);
  EXPECT_EQ(item(s, 2, 6).record.int_value, 1);
  EXPECT_EQ(item(s, 2, 6).record.int_value, 0);
  EXPECT_EQ(item(s, 2, 7).id(), 0);  // no property record: the list ends
  EXPECT_EQ(item(s, 3, 0).id(), 0);
}

// After the four own entries and the common three (data type, count,
// change): an x/y curve's x unit (41) and x type (58) come before the
// common ones, a derived curve shows its source's and counts its values, a
// logic vector adds its string size (47) and a plain curve whose
// properties name an x unit shows it (41).
TEST(cCurvePlotDataSectionPropertiesTest, CurveTailsOfXyDerivedLogicAndPlainCurves) {
  cCurvePlotDataSection s("tran", nullptr, 100);
  cCurvePlotDataType seconds{"t", data_double, curvePlotDataType::second};
  cCurvePlotDataType volts{"v", data_double, curvePlotDataType::volt};
  cCurvePlotDataType pairs{"v", parameterized_double, curvePlotDataType::volt};
  cCurvePlotDataType bus{"bus", sparse_logic_vector, curvePlotDataType::undefined_unit, 4};
  seconds.typeIndex = 7;
  s.addSweepVariable(&seconds, "time", 0);
  const unsigned xy = s.addVariable(&pairs, "xy");
  s.mVariables[xy].xType = &seconds;
  s.mVariables[xy].setDbSize(5);
  const unsigned derived = s.addVariable(&volts, "mag");
  s.mVariables[derived].defineDerivation(derivedCurveFunction::conversion_magnitude, xy, 0);
  const unsigned logic = s.addVariable(&bus, "bus");
  const unsigned plain = s.addVariable(&volts, "v");
  cCurvePlotProperties xUnit;
  xUnit.addProperty(property_x_unit, "Hz");
  s.addCurveProperties(plain, xUnit);
  const int first = 1;  // the sweep comes first

  // addVariable counts curves alone, while getCurveProperty counts the sweep too. So xy is 0 here
  // but asked for as 1, derived as 2, logic as 3 and plain as 4.
  EXPECT_EQ(item(s, first + int(xy), 4).id(), 41);
  EXPECT_EQ(item(s, first + int(xy), 5).id(), 58);
  EXPECT_EQ(item(s, first + int(xy), 5).record.int_value, 7);
  EXPECT_EQ(item(s, first + int(xy), 6).id(), 44);
  EXPECT_EQ(item(s, first + int(xy), 7).record.int_value, 5);
  // The derived curve was given neither a size nor an x type: the 7 and the 5 below both come from
  // xy, named as its source in defineDerivation.
  EXPECT_EQ(item(s, first + int(derived), 5).record.int_value, 7);
  EXPECT_EQ(item(s, first + int(derived), 7).id(), 45);
  EXPECT_EQ(item(s, first + int(derived), 7).record.int_value, 5);
  EXPECT_EQ(item(s, first + int(logic), 7).id(), 47);
  EXPECT_EQ(item(s, first + int(logic), 7).record.int_value, 4);
  EXPECT_EQ(item(s, first + int(logic), 8).id(), 0);
  const cRecord shown = item(s, first + int(plain), 7);
  EXPECT_EQ(shown.id(), 41);
  EXPECT_EQ(shown.text(), "Hz");
}

TEST(cCurvePlotDataSectionPropertiesTest, ModelAndTextForms) {
  cFileDbSupport file("/data/run.raw", fileDbSupport::db_type(1));
  cCurvePlotDataSection s("/data/run.raw", &file, 100);
  s.mStepIndex = 3;
  int k = 0;
  cProperty out;
  ASSERT_TRUE(s.getSectionProperty(k, out));
  EXPECT_EQ(int(out.kind), 6);
  // k is set again before each call, so nothing relies on the value a call leaves in it.
  k = 1;
  ASSERT_TRUE(s.getSectionProperty(k, out));
  EXPECT_EQ(int(out.kind), 3);  // no analysis type text, no analysis name
  cFileDbSupport toolBox("tools", fileDbSupport::db_type(49));
  cCurvePlotDataSection tools("t", &toolBox, 101);
  k = 0;
  ASSERT_TRUE(tools.getSectionProperty(k, out));
  EXPECT_NE(int(out.kind), 6);

  cCurvePlotDataType enumerated{"level", data_type(64), curvePlotDataType::undefined_unit,
                                std::vector<std::string>{"low", "high"}};
  // This section has no sweep, so c serves unchanged as the curve index.
  const unsigned c = s.addVariable(&enumerated, "e");
  data_type type;
  std::string name, value;
  double real = 0;
  // Each enum name takes one position and the type name follows. Two names fill 0 and 1, the type
  // name is at 2 and the list ends at 3; a third name would move the last two up by one.
  for (int position : {0, 1}) {
    k = position;
    ASSERT_TRUE(s.getCurveProperty(int(c), k, type, name, value, real));
    EXPECT_EQ(name, "Enum Value");
    EXPECT_EQ(value, position == 0 ? "low" : "high");
  }
  k = 2;
  ASSERT_TRUE(s.getCurveProperty(int(c), k, type, name, value, real));
  EXPECT_EQ(name, "Type Name");
  EXPECT_EQ(value, "level");
  k = 3;
  EXPECT_FALSE(s.getCurveProperty(int(c), k, type, name, value, real));
}

}  // namespace
