/*
 * Builds sections and curves through the access object, as a client program would, and checks
 * names, points, properties and clearing. Sections made with addSection can be changed; sections
 * that came from a file are refused. Curves go into a section first and points into a curve
 * afterwards, each addressed by section identifier and curve index. Refusals are checked by return
 * code and often by the logged message.
 */
#include <gtest/gtest.h>

#include "tests/waveform/pluginHost/accessTestSupport.h"

namespace {

using namespace ox3;
using cAccessBuild = test::cAccessFixture;

// The record starts zeroed, so name and text are null and the numbers 0 until the caller sets the
// field that matches the data type.
_ox_wp_prop_type record(_ox_wp_prop_enum_type id, ox_wp_data_type type) {
  _ox_wp_prop_type r{};
  r.prop_type = id;
  r.data_type = type;
  return r;
}

TEST_F(cAccessBuild, SectionsAreNamedByTheirIdentifier) {
  // A null name and an empty one both lead to the generated name "section_" plus the identifier.
  // Identifiers run on from 100, and a section with its own name uses one up too.
  const int first = access.addSection(nullptr);
  const int second = access.addSection("");
  EXPECT_EQ(first, 100);
  EXPECT_EQ(second, 101);
  cCurvePlotDataSection* s = access.getSectionFromId(first);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->name(), "section_100");
  EXPECT_EQ(s->getDbType(), fileDbSupport::db_viewer);
  EXPECT_EQ(access.addSection("mine"), 102);
  EXPECT_EQ(access.getSectionFromId(102)->name(), "mine");
}

TEST_F(cAccessBuild, CurvesGoOnlyIntoBuiltSections) {
  cCurvePlotDataSection& read = readSection({0, 1}, {{1, 2}});
  // Adding to a section that was read gives -1, which can't be mistaken for a curve index.
  EXPECT_EQ(access.addCurve(id(read)), -1);
  EXPECT_TRUE(logged("The section has not been defined using \"add_section\"."));
  const int built = access.addSection();
  // The short form returns the index of the new curve, counted from 0 within the section, and
  // names the curve after it.
  for (int k = 0; k < 3; ++k) EXPECT_EQ(access.addCurve(built), k);
  EXPECT_EQ(access.getCurveName(built, 2), std::string("curve_2"));
  const cCurvePlotVariable* curve = access.getVariable(built, 0);
  EXPECT_EQ(curve->getDataType(), curvePlotProperties::parameterized_double);
  EXPECT_EQ(curve->xType->kind, curvePlotProperties::data_double);
  // The long form returns a status instead of an index: 0 on success, ox_wp_bad_index for an
  // unknown section and 1 for a missing type name.
  EXPECT_EQ(access.addCurve(4711, "c", 0, "t", "v"), ox_wp_bad_index);
  EXPECT_EQ(access.addCurve(built, "c", 0, nullptr, "v"), 1);
  EXPECT_TRUE(logged("Bad function arguments."));
  EXPECT_EQ(access.addCurve(built, "c", 1, "time", "volt"), 0);
  // Index 3 follows the three curves above, so the refused calls left no curve behind. The
  // argument 1 made this one complex.
  EXPECT_EQ(access.getVariable(built, 3)->getDataType(), curvePlotProperties::parameterized_double_complex);
}

TEST_F(cAccessBuild, PointsAreAppendedAsPairsOrTriples) {
  const int built = access.addSection();
  access.addCurve(built);
  access.addCurve(built, "c", 1, "t", "v");
  // Points are laid out as x, y, x, y. A count of 2 reads four numbers, so the trailing 99 must
  // not turn up in the curve.
  const double pairs[] = {0, 10, 1, 11, 99};
  // With a count of 0 the null pointer is accepted.
  EXPECT_EQ(access.addPointsToCurve(built, 0, 0, nullptr), 0);
  EXPECT_EQ(access.addPointsToCurve(built, 0, 2, pairs), 0);
  EXPECT_EQ(access.getVariable(built, 0)->size(), 2u);
  EXPECT_EQ(access.getVariableDataDouble(built, 0, 1), 11);
  // An index past the last point gives 0.
  EXPECT_EQ(access.getVariableDataDouble(built, 0, 2), 0);
  const double triples[] = {0, 1, 2, 5, 6, 7};
  EXPECT_EQ(access.addPointsToCurve(built, 1, 2, triples), 0);
  // A complex curve is indexed by single numbers, real and imaginary in turn. The triples store
  // (1, 2) and (6, 7), so index 3 is the imaginary part of the second point.
  EXPECT_EQ(access.getVariableDataDouble(built, 1, 3), 7);
  EXPECT_EQ(access.addPointsToCurve(built, 0, -1, pairs), 1);
  EXPECT_EQ(access.addPointsToCurve(built, 5, 1, pairs), ox_wp_bad_index);
  EXPECT_TRUE(logged("The curve index is invalid."));
}

TEST_F(cAccessBuild, SectionPropertiesByIdAndType) {
  const int built = access.addSection();
  cCurvePlotDataSection& s = *access.getSectionFromId(built);
  // One row per property record: the value field that matches the type is filled, the other stays
  // null or 0, and expected is the return code.
  struct cCase {
    _ox_wp_prop_enum_type id;
    ox_wp_data_type type;
    const char* name;
    const char* text;
    int64_t integer;
    int expected;
  };
  // The rows with 1 are the refusals: a name given as an integer, a run parameter whose own name
  // is empty or null, and the number of sweep variables, which can't be set from outside.
  const cCase cases[] = {
      {ox_wp_prop_section_name, ox_wp_data_string, nullptr, "renamed", 0, 0},
      {ox_wp_prop_section_name, ox_wp_data_int, nullptr, nullptr, 0, 1},
      {ox_wp_prop_section_analysis_type, ox_wp_data_string, nullptr, "TRAN", 0, 0},
      {ox_wp_prop_section_run_index, ox_wp_data_int, nullptr, nullptr, 3, 0},
      {ox_wp_prop_section_string_run_parameter, ox_wp_data_string, "", "x", 0, 1},
      {ox_wp_prop_section_string_run_parameter, ox_wp_data_string, nullptr, "x", 0, 1},
      {ox_wp_prop_section_integer_run_parameter, ox_wp_data_int, "temp", nullptr, 3, 0},
      {ox_wp_prop_section_number_of_sweep_variables, ox_wp_data_int, nullptr, nullptr, 1, 1},
      {ox_wp_prop_section_alter_index, ox_wp_data_int, nullptr, nullptr, 2, 0},
      {ox_wp_prop_string, ox_wp_data_string, "note", "hello", 0, 0},
  };
  for (const cCase& c : cases) {
    _ox_wp_prop_type r = record(c.id, c.type);
    r.name = c.name;
    r.string_value = c.text;
    r.int_value = c.integer;
    EXPECT_EQ(access.addSectionProperty(built, &r), c.expected) << c.id << " " << (c.text ? c.text : "");
  }
  EXPECT_EQ(s.name(), "renamed");
  EXPECT_EQ(s.mAnalysisType, curvePlotDataSection::tran);
  // The run index ends up in mStepIndex.
  EXPECT_EQ(s.mStepIndex, 3u);
  EXPECT_EQ(s.mAlterIndex, 2u);
  EXPECT_TRUE(logged("This section property can't be set."));
  EXPECT_EQ(access.findSectionIntegerProperty(built, "prop_section_run_index"), 3);
  // A property that exists but isn't an integer gives -1 and a message.
  EXPECT_EQ(access.findSectionIntegerProperty(built, "prop_section_name"), -1);
  EXPECT_TRUE(logged("Not an integer property."));
  // rfind with position 0 compares only the start of the text, so whatever follows "renamed" is
  // left open.
  EXPECT_EQ(std::string(access.findSectionStringProperty(built, "prop_section_name")).rfind("renamed", 0), 0u);
  EXPECT_EQ(access.addSectionProperty(built, nullptr), 1);

  EXPECT_EQ(access.clearSectionProperties(built), 0);
  // Clearing falls back to the generated name and to the starting analysis type and step index;
  // the section itself stays.
  EXPECT_EQ(s.name(), "section_" + std::to_string(built));
  EXPECT_EQ(s.mAnalysisType, curvePlotDataSection::unknown_analysis);
  EXPECT_EQ(s.mStepIndex, 0u);
}

TEST_F(cAccessBuild, CurvePropertiesNameUnitAndDataType) {
  const int built = access.addSection();
  access.addCurve(built);
  _ox_wp_prop_type name = record(ox_wp_prop_variable_name, ox_wp_data_string);
  name.string_value = "vout";
  EXPECT_EQ(access.addCurveProperty(built, 0, &name), 0);
  EXPECT_STREQ(access.findCurveStringProperty(built, 0, "prop_variable_name"), "vout");
  _ox_wp_prop_type unit = record(ox_wp_prop_variable_x_axis_unit, ox_wp_data_int);
  unit.int_value = ox_wp_volt;
  EXPECT_EQ(access.addCurveProperty(built, 0, &unit), 0);
  EXPECT_EQ(access.getVariable(built, 0)->xType->unit, curvePlotDataType::volt);
  _ox_wp_prop_type type = record(ox_wp_prop_variable_data_type, ox_wp_data_int);
  // A built curve holds x and y together, so plain double is refused as its type while the
  // parameterized complex type is accepted.
  type.int_value = ox_wp_data_double;
  EXPECT_EQ(access.addCurveProperty(built, 0, &type), 1);
  EXPECT_TRUE(logged("This data type is not supported."));
  type.int_value = ox_wp_data_double_parameterized_double_complex;
  EXPECT_EQ(access.addCurveProperty(built, 0, &type), 0);
  EXPECT_EQ(access.getVariable(built, 0)->getDataType(), curvePlotProperties::parameterized_double_complex);
  _ox_wp_prop_type fixed = record(ox_wp_prop_variable_number_of_values, ox_wp_data_int);
  EXPECT_EQ(access.addCurveProperty(built, 0, &fixed), 1);
  EXPECT_TRUE(logged("This curve property can't be set."));
  // The section has one curve, so index 1 is refused although the record is the one accepted
  // before.
  EXPECT_EQ(access.addCurveProperty(built, 1, &name), 1);

  EXPECT_EQ(access.clearCurveProperties(built, 0), 0);
  // The rename and the type change are both undone: the curve goes back to its generated name and
  // to real values.
  EXPECT_EQ(access.getVariable(built, 0)->name, "curve_0");
  EXPECT_EQ(access.getVariable(built, 0)->getDataType(), curvePlotProperties::parameterized_double);
}

TEST_F(cAccessBuild, ClearingCurvesAndValuesOnlyInBuiltSections) {
  cCurvePlotDataSection& read = readSection({0, 1}, {{1, 2}});
  EXPECT_EQ(access.clearCurves(id(read)), 1);
  EXPECT_EQ(access.clearCurveValues(id(read), 0), 1);
  const int built = access.addSection();
  access.addCurve(built);
  const double pairs[] = {0, 1};
  access.addPointsToCurve(built, 0, 1, pairs);
  // Clearing the values keeps the curve with no points; clearCurves below removes the curve
  // itself.
  EXPECT_EQ(access.clearCurveValues(built, 0), 0);
  EXPECT_EQ(access.getVariable(built, 0)->size(), 0u);
  EXPECT_EQ(access.clearCurves(built), 0);
  EXPECT_EQ(access.getNbCurves(built), 0);
}

}  // namespace
