// The exporter's output columns, unique names and logic levels; and a PWF
// file read back by the PWF reader.

#include <gtest/gtest.h>

#include "tests/waveform/gridexport/gridExportTestSupport.h"
#include "waveform/access/cCurvePlotParser.h"

namespace {

using namespace ox3;
using namespace ox3::derivedCurveFunction;

// Builds small grids in memory and checks what a cWriter makes of them: its column vector, its
// names and units, the doubles for logic characters, and a PWF file parsed back into curves. Each
// writer works on the fixture's shared root, options and grid, so tests change options between
// calls and see the effect at the next computeColumnVector. Tests that need data fill a section,
// add its curves and call build() before the writer reads the grid. describe() turns the vector
// into text, so one comparison covers content and order.
struct cGridColumns : ox3::test::cGridWriterFixture {
  // Per column: grid column, part, kind, conversion and name.
  std::vector<std::string> describe(const cWriter& writer) {
    std::vector<std::string> texts;
    for (const auto& c : writer.columnVector()) {
      texts.push_back(std::to_string(c.gridColumn) + "/" + std::to_string(c.part) + " " + std::to_string(c.kind) +
                      " " + std::to_string(c.conversion) + " " + c.name + (c.vcdCode.empty() ? "" : " " + c.vcdCode));
    }
    return texts;
  }
};

using Texts = std::vector<std::string>;

TEST_F(cGridColumns, ColumnListsPerWriter) {
  cCurvePlotDataSection& s = data.section("c");
  data.sweep(s, {0, 1});
  add(s, data.doubles(s, "v", {1, 2}));
  add(s, data.complexes(s, "z", {{1, 2}, {3, 4}}));
  add(s, data.complexes(s, "m", {{1, 2}, {3, 4}}), conversion_magnitude_and_angle);
  add(s, data.complexes(s, "i", {{1, 2}, {3, 4}}), conversion_imaginary);
  // The two logic curves differ in width because the flags treat them apart: the first call below
  // drops the four-bit bus but keeps bit, and the second drops both.
  add(s, data.logic(s, "bit", 1, {{0, "1"}}));
  add(s, data.logic(s, "bus", 4, {{0, "1010"}}));
  build();
  cWriter writer(data.root, options, grid);
  // The column vector is still empty here, so no complex column is found although the grid holds z
  // and m.
  EXPECT_TRUE(writer.checkForComplexColumn() == false);
  writer.computeColumnVector(true, true, false);
  // With the first flag true a complex curve becomes two entries sharing a grid column, parts 0
  // and 1. Curve i stays single, since its conversion to the imaginary part already made it real,
  // with the same kind as v.
  EXPECT_EQ(describe(writer), (Texts{"0/0 18 2 time", "1/0 18 2 v", "2/0 20 3 Re(z)", "2/1 20 4 Im(z)",
                                     "3/0 20 5 Mag(m)", "3/1 20 7 Angle(m)", "4/0 18 2 Im(i)", "5/0 2 2 bit"}));
  writer.computeColumnVector(false, true, true);
  EXPECT_EQ(describe(writer), (Texts{"0/0 18 2 time", "1/0 18 2 v", "2/0 20 2 z", "3/0 20 2 Mag_Angle(m)",
                                     "4/0 18 2 Im(i)"}));
  EXPECT_TRUE(writer.checkForComplexColumn());
  std::vector<std::string> units;
  writer.getVariableUnits(units);
  EXPECT_EQ(units.front(), "s");
  // A deselected curve column goes; sweep columns and those past the
  // selection's end stay.
  options.selectedColumns = {false, false, true};
  writer.computeColumnVector(false, false, false);
  EXPECT_EQ(describe(writer), (Texts{"0/0 18 2 time", "2/0 20 2 z", "3/0 20 2 Mag_Angle(m)", "4/0 18 2 Im(i)",
                                     "5/0 2 2 bit", "6/0 2 2 bus"}));
  // The VCD format keeps the columns with a declaration and numbers them.
  options.selectedColumns.clear();
  options.exportFormat = curveFileExporterCommon::export_vcd;
  writer.computeColumnVector(true, false, false);
  // The codes count up through the characters from "!", one for each part, so Re(z) and Im(z) get
  // separate ones; time has none.
  EXPECT_EQ(describe(writer), (Texts{"0/0 18 2 time", "1/0 18 2 v !", "2/0 20 3 Re(z) \"", "2/1 20 4 Im(z) #",
                                     "3/0 20 5 Mag(m) $", "3/1 20 7 Angle(m) %", "4/0 18 2 Im(i) &"}));
}

TEST_F(cGridColumns, UniqueNamesShareOneCounter) {
  cWriter writer(data.root, options, grid);
  for (const char* name : {"a", "a", "a", "b", "b", "a_1", "x", "x_1", "x"}) {
    writer.columnVector().emplace_back();
    writer.columnVector().back().name = name;
  }
  writer.makeColumnNamesUnique();
  std::vector<std::string> names;
  writer.getVariableNames(names);
  // The counter does not restart for another name: after a_1 and a_2 the second b becomes b_3. The
  // sixth input, a_1, collides with a generated name and becomes a_1_4. The given x_1 is free and
  // stays.
  EXPECT_EQ(names, (Texts{"a", "a_1", "a_2", "b", "b_3", "a_1_4", "x", "x_1", "x_5"}));
}

TEST_F(cGridColumns, LogicLevels) {
  options.logicLowLevel = -1;
  options.logicHighLevel = 3;
  cWriter writer(data.root, options, grid);
  const struct {
    char value;
    double level;
  } cases[] = {{'0', -1}, {'L', -1}, {'1', 3}, {'h', 3}, {'z', 1}, {'F', 1}, {4, -1}, {5, 1}, {6, 3}, {'x', 7}, {'?', 7}};
  for (const auto& c : cases) {
    // 7 lies outside the levels, so finding it afterwards shows that an unrecognised character
    // left the output untouched.
    double level = 7;
    writer.convertLogicValueToDouble(c.value, level);
    EXPECT_EQ(level, c.level) << int(c.value);
  }
}

// The PWF reader finds one section of the given name with the sweep, the
// real, complex and digital curves and their values; a digital curve has
// a value only where it has a record.
TEST_F(cGridColumns, PwfFileReadsBack) {
  cCurvePlotDataSection& s = data.section("p");
  data.sweep(s, {0, 1e-9, 2e-9});
  add(s, data.doubles(s, "v", {1.5, 2.5, 3.5}));
  add(s, data.complexes(s, "z", {{1, -1}, {2, -2}, {3, -3}}));
  add(s, data.logic(s, "clk", 1, {{0, "1"}, {2, "0"}}));
  build();
  std::string file = path("g.pwf");
  {
    // The inner block destroys the writer before the file is parsed.
    cWriter writer(data.root, options, grid);
    ASSERT_TRUE(writer.exportToPwf(file, "grid")) << log.all();
    EXPECT_TRUE(writer.getFlagOutputOpened());
  }
  EXPECT_EQ(options.exportFormat, curveFileExporterCommon::export_pwf);
  cCurvePlotDataFile root;
  cCurvePlotParser parser;
  ASSERT_EQ(parser.parse(root, file, curvePlotParser::by_extension), rc_ok);
  ASSERT_EQ(root.sectionCount, 1u);
  cCurvePlotDataSection& read = *root.getDataSectionFromIndex(0);
  EXPECT_EQ(read.name(), "grid");
  ASSERT_EQ(read.mSweepVariables.size(), 1u);
  ASSERT_EQ(read.mVariables.size(), 3u);
  cCurvePlotSweepVariable& time = read.mSweepVariables[0];
  // Values are read only after loadDataFromDb; names and the digital flag are checked without it.
  ASSERT_EQ(time.loadDataFromDb(nullptr), rc_ok);
  ASSERT_EQ(time.size(), 3u);
  // The comparison is exact, so the file must carry enough digits to restore the same double.
  EXPECT_EQ(time.doubleValues()[2], 2e-9);
  cCurvePlotVariable& v = read.mVariables[0];
  EXPECT_EQ(v.name, "v");
  ASSERT_EQ(v.loadDataFromDb(nullptr), rc_ok);
  EXPECT_EQ(v.doubleValues()[1], 2.5);
  cCurvePlotVariable& z = read.mVariables[1];
  ASSERT_EQ(z.loadDataFromDb(nullptr), rc_ok);
  ASSERT_EQ(z.getDataType(), curvePlotProperties::data_double_complex);
  EXPECT_EQ(z.doubleComplexValues()[2].im, -3.0);
  cCurvePlotVariable& clk = read.mVariables[2];
  EXPECT_TRUE(clk.checkCurveIsDigital());
  ASSERT_EQ(clk.loadDataFromDb(nullptr), rc_ok);
  // Two records for three sweep points: the second stands at point index 2, and point 1 has none.
  ASSERT_EQ(clk.size(), 2u);
  unsigned long long position = 0;
  std::string bits;
  clk.getSparseValueVectorPair(1, position, bits);
  EXPECT_EQ(position, 2u);
  EXPECT_EQ(bits, "0");

  // The test does not create the directory "none", so opening fails; a new writer keeps the
  // earlier success out of the flag.
  std::string missing = path("none/g.pwf");
  cWriter writer(data.root, options, grid);
  EXPECT_FALSE(writer.exportToPwf(missing, "grid"));
  EXPECT_FALSE(writer.getFlagOutputOpened());
  EXPECT_TRUE(log.has(3, "Failed to open the file \"" + missing + "\".")) << log.all();
}

}  // namespace
