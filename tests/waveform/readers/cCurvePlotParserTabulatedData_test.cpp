#include "waveform/readers/cCurvePlotParserTabulatedData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <regex>
#include <sstream>

#include "tests/support/oxTestFiles.h"
#include "tests/support/oxTestLocale.h"
#include "tests/support/oxTestLoggerSink.h"
#include "tests/support/oxTestTempDirectory.h"
#include "tests/support/oxTestTimeZone.h"
#include "tests/waveform/tables/tablesTestSupport.h"
#include "waveform/access/cCurvePlotParser.h"
#include "waveform/model/cCurvePlotDataFile.h"

namespace {

using namespace ox3;
using namespace ox3::test;
using curvePlotProperties::cProperty;

// Values printed by python3 as repr, one per line.
std::vector<double> numbersOf(const std::string& text) {
  std::vector<double> values;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line))
    if (!line.empty()) values.push_back(std::strtod(line.c_str(), nullptr));
  return values;
}

std::vector<double> valuesOf(const cCurvePlotVariable& curve) {
  std::vector<double> values;
  for (unsigned i = 0; i < curve.size(); ++i)
    values.push_back(curve.flagSinglePrecision() ? curve.floatValues()[i] : curve.doubleValues()[i]);
  return values;
}

std::vector<cProperty> stepParameters(const cCurvePlotDataSection& section) {
  std::vector<cProperty> out;
  section.computeListOfStepParameters(out);
  return out;
}

class TabulatedDataTest : public ::testing::Test {
 protected:
  std::string write(const std::string& name, const std::string& text) {
    const std::string path = (dir / name).string();
    writeFile(path, text);
    return path;
  }
  returnCode parse(const std::string& path) { return parser.parse(file, path, curvePlotParser::by_extension); }
  cCurvePlotDataSection& section(unsigned n) { return *file.getDataSectionFromIndex(n); }

  oxTestTempDirectory dir{"tabulated"};
  cCurvePlotDataFile file;
  cCurvePlotParser parser;
};

TEST_F(TabulatedDataTest, CsvWrittenByPythonGivesSweepCurvesAndTextColumns) {
  const std::string path = (dir / "rc.csv").string();
  const std::string expected = runPython(dir.path(),
                                         "import csv, math\n"
                                         "w = csv.writer(open('" + path + "', 'w', newline=''))\n"
                                         "w.writerow(['time', 'v(out)', 'i(r1)', 'mode'])\n"
                                         "for k in range(40):\n"
                                         "    t = k * 1.25e-5\n"
                                         "    v = 1 - math.exp(-t / 1e-3)\n"
                                         "    w.writerow([repr(t), repr(v), repr(v / 1e3), 'on' if k < 20 else 'off'])\n"
                                         "    print(repr(t)); print(repr(v))\n");
  const std::vector<double> reference = numbersOf(expected);
  ASSERT_EQ(reference.size(), 80u);
  ASSERT_EQ(parse(path), rc_ok);
  ASSERT_EQ(file.sectionCount, 1u);
  cCurvePlotDataSection& s = section(0);
  EXPECT_EQ(s.getDbType(), fileDbSupport::db_tabulated);
  ASSERT_EQ(s.mSweepVariables.size(), 1u);
  EXPECT_EQ(s.mSweepVariables[0].name, "time");
  ASSERT_EQ(s.mVariables.size(), 3u);
  EXPECT_EQ(s.mVariables[0].name, "v(out)");
  EXPECT_EQ(s.mVariables[0].getUnitIdentifier(), curvePlotDataType::volt);
  EXPECT_EQ(s.mVariables[1].getUnitIdentifier(), curvePlotDataType::ampere);
  const std::vector<double> t = valuesOf(s.mSweepVariables[0]), v = valuesOf(s.mVariables[0]);
  ASSERT_EQ(t.size(), 40u);
  ASSERT_EQ(v.size(), 40u);
  for (size_t k = 0; k < 40; ++k) {
    EXPECT_EQ(t[k], reference[2 * k]);
    EXPECT_EQ(v[k], reference[2 * k + 1]);
  }
  // Two texts with one change: a sparse enumeration, one record per run.
  const cCurvePlotVariable& mode = s.mVariables[2];
  ASSERT_EQ(mode.getDataType(), curvePlotProperties::sparse_discrete);
  EXPECT_GE(mode.size(), 2u);
  unsigned long long position = 0;
  unsigned char value = 0;
  mode.getSparseValuePair(1, position, value);
  EXPECT_EQ(position, 20u);
  std::string first, second;
  mode.getEnumStringValue(0, first);
  EXPECT_NE(first, "");
}

TEST_F(TabulatedDataTest, NumbersWithAndWithoutUnitSuffixes) {
  ASSERT_EQ(parse(write("units.csv",
                        "t,r\n0,1.5k\n1,2m\n2,0.1 \n3,5meg\n4,1.7976931348623157e308\n5,-.25e-3\n")),
            rc_ok);
  EXPECT_EQ(valuesOf(section(0).mVariables.at(0)),
            (std::vector<double>{1500.0, 0.002, 0.1, 5e6, 1.7976931348623157e308, -0.25e-3}));
}

TEST_F(TabulatedDataTest, DatesInUtcBecomeSecondsWithTheDateUnit) {
  oxTestTimeZone zone("UTC");
  const std::string path = (dir / "log.csv").string();
  const std::vector<double> reference =
      numbersOf(runPython(dir.path(),
                          "import csv, calendar, datetime\n"
                          "w = csv.writer(open('" + path + "', 'w', newline=''))\n"
                          "w.writerow(['stamp', 'current'])\n"
                          "t0 = datetime.datetime(2024, 3, 1, 12, 0, 0)\n"
                          "for k in range(6):\n"
                          "    t = t0 + datetime.timedelta(minutes=7 * k)\n"
                          "    w.writerow([t.strftime('%Y-%m-%d %H:%M:%S'), repr(0.5 * k)])\n"
                          "    print(calendar.timegm(t.timetuple()))\n"));
  ASSERT_EQ(reference.size(), 6u);
  parser.flagConvertToFloat = true;
  ASSERT_EQ(parse(path), rc_ok);
  const cCurvePlotSweepVariable& stamp = section(0).mSweepVariables.at(0);
  EXPECT_EQ(stamp.getUnitIdentifier(), curvePlotDataType::date);
  // Dates keep double precision while the values go to single precision.
  EXPECT_EQ(stamp.getDataType(), curvePlotProperties::data_double);
  EXPECT_EQ(section(0).mVariables.at(0).getDataType(), curvePlotProperties::data_float);
  EXPECT_EQ(valuesOf(stamp), reference);
}

TEST_F(TabulatedDataTest, KeywordLineTwoDimensionalSweepOfMagnitudeAndAngle) {
  const std::string path = write("sweep.tab",
                                 "#FORMAT 2dsweep-MA Temp\n"
                                 "freq a\n"
                                 "1 9 0\n"
                                 "#sweep 1\n"
                                 "1 2 90\n"
                                 "2 2 180\n"
                                 "#sweep 2k\n"
                                 "1 4 0\n"
                                 "#sweep none\n"
                                 "2 4 -90\n");
  ASSERT_EQ(parse(path), rc_ok);
  // Rows before the first sweep line open a section with a NaN parameter;
  // a sweep line without a number opens none.
  ASSERT_EQ(file.sectionCount, 3u);
  const std::vector<cProperty> first = stepParameters(section(0));
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(first[0].name, "Temp");
  EXPECT_TRUE(std::isnan(first[0].realValue));
  EXPECT_EQ(section(1).mStepIndex, 2u);
  EXPECT_EQ(stepParameters(section(2)).at(0).realValue, 2000.0);
  const cCurvePlotVariable& a = section(1).mVariables.at(0);
  ASSERT_EQ(a.getDataType(), curvePlotProperties::data_double_complex);
  ASSERT_EQ(a.size(), 2u);
  EXPECT_NEAR(a.doubleComplexValues()[0].re, 0.0, 1e-12);
  EXPECT_NEAR(a.doubleComplexValues()[0].im, 2.0, 1e-12);
  EXPECT_NEAR(a.doubleComplexValues()[1].re, -2.0, 1e-12);
  EXPECT_EQ(section(2).mVariables.at(0).size(), 2u);
}

// A French user's locale gives the C library a decimal comma; the file's
// numbers are still written with a point.
TEST_F(TabulatedDataTest, SweepValuesAndCellsKeepTheirFractionUnderADecimalCommaLocale) {
  const test::oxTestDecimalComma comma;
  OX_TEST_UNDER_DECIMAL_COMMA(comma);
  ASSERT_EQ(parse(write("comma.tab", "#FORMAT 2dsweep-MA Temp\nfreq a\n#sweep 1.5k\n1 2.5 90\n#sweep 0.25\n1 4 0\n")),
            rc_ok);
  ASSERT_EQ(file.sectionCount, 2u);
  EXPECT_EQ(stepParameters(section(0)).at(0).realValue, 1500.0);
  EXPECT_EQ(stepParameters(section(1)).at(0).realValue, 0.25);
  EXPECT_NEAR(section(0).mVariables.at(0).doubleComplexValues()[0].im, 2.5, 1e-12);
}

TEST_F(TabulatedDataTest, PrnRunsEndingInTheSimulatorTrailerBecomeNumberedSections) {
  const std::string path = write("runs.prn",
                                 "Index TIME V(1) re(V(2)) im(V(2))\n"
                                 "0 0 1 1 0\n1 0.5 2 1 1\n2 1 3 0 1\n"
                                 "3 0 4 1 0\n4 1 5 1 1\n"
                                 "5 0 6 1 0\n6 0.5 7 1 1\n"
                                 "End of Xyce(TM) Simulation\n");
  ASSERT_EQ(parse(path), rc_ok);
  ASSERT_EQ(file.sectionCount, 3u);
  EXPECT_EQ(section(0).mStepIndex, 1u);
  EXPECT_EQ(section(2).mStepIndex, 3u);
  const cCurvePlotDataSection& last = section(2);
  EXPECT_EQ(valuesOf(last.mSweepVariables.at(0)), (std::vector<double>{0, 0.5}));
  ASSERT_EQ(last.mVariables.size(), 2u);
  EXPECT_EQ(valuesOf(last.mVariables[0]), (std::vector<double>{6, 7}));
  // The real and imaginary part columns pair into one complex curve.
  EXPECT_EQ(last.mVariables[1].name, "V(2)");
  ASSERT_TRUE(last.mVariables[1].flagComplex());
  EXPECT_EQ(last.mVariables[1].doubleComplexValues()[1].re, 1.0);
  EXPECT_EQ(last.mVariables[1].doubleComplexValues()[1].im, 1.0);
}

TEST_F(TabulatedDataTest, ParameterBlocksGiveOneSectionPerBlockWithItsStepParameter) {
  std::string text = "temp,time,v\n";
  for (int temp : {25, 75})
    for (int k = 0; k < 4; ++k) text += std::to_string(temp) + "," + std::to_string(k) + "," + std::to_string(temp + k) + "\n";
  ASSERT_EQ(parse(write("blocks.csv", text)), rc_ok);
  ASSERT_EQ(file.sectionCount, 2u);
  for (unsigned n = 0; n < 2; ++n) {
    const cCurvePlotDataSection& s = section(n);
    EXPECT_EQ(s.mStepIndex, n + 1);
    const std::vector<cProperty> parameters = stepParameters(s);
    ASSERT_EQ(parameters.size(), 1u);
    EXPECT_EQ(parameters[0].name, "temp");
    EXPECT_EQ(parameters[0].realValue, n == 0 ? 25.0 : 75.0);
    EXPECT_EQ(valuesOf(s.mSweepVariables.at(0)), (std::vector<double>{0, 1, 2, 3}));
    EXPECT_EQ(valuesOf(s.mVariables.at(0)).back(), n == 0 ? 28.0 : 78.0);
  }
}

TEST_F(TabulatedDataTest, XYPairsWithLogicColumnsShareATimeAxis) {
  const std::string path = write("wave.csv",
                                 "out X,out Y,clk X,clk Logic\n"
                                 "0,0.5,0,1\n"
                                 "1,0.7,2,0\n"
                                 "2,0.9,3,10\n");
  ASSERT_EQ(parse(path), rc_ok);
  const cCurvePlotDataSection& s = section(0);
  ASSERT_EQ(s.mVariables.size(), 2u);
  EXPECT_EQ(s.mVariables[0].name, "out");
  EXPECT_EQ(s.mVariables[0].getDataType(), curvePlotProperties::parameterized_double);
  EXPECT_EQ(s.mVariables[0].size(), 3u);
  EXPECT_EQ(s.mVariables[1].getDataType(), curvePlotProperties::sparse_logic);
  // The two-character cell is left out of the one-bit curve.
  EXPECT_EQ(s.mVariables[1].size(), 2u);
  ASSERT_EQ(s.mSweepVariables.size(), 1u);
  EXPECT_EQ(s.mSweepVariables[0].name, "time");
  EXPECT_EQ(valuesOf(s.mSweepVariables[0]), (std::vector<double>{0, 2}));
}

TEST_F(TabulatedDataTest, SingleColumnNeedsTwoRowsAndTextBecomesAnImportSection) {
  parser.setImportParameters("Import", "Pasted", 3);
  EXPECT_EQ(parse(write("one.csv", "5\n")), rc_failed);
  EXPECT_EQ(file.sectionCount, 0u);
  cCurvePlotParserTabulatedData reader(file, parser);
  ASSERT_EQ(reader.parseString("1\n2\n3\n"), rc_ok);
  const cCurvePlotDataSection& s = section(0);
  EXPECT_EQ(s.name(), "Pasted 3");
  EXPECT_EQ(parser.importCounter, 4u);
  EXPECT_EQ(s.getDbType(), fileDbSupport::db_tool_box);
  EXPECT_EQ(valuesOf(s.mSweepVariables.at(0)), (std::vector<double>{0, 1, 2}));
  EXPECT_EQ(s.mVariables.at(0).name, "y_0");
  EXPECT_EQ(valuesOf(s.mVariables.at(0)), (std::vector<double>{1, 2, 3}));
}

TEST_F(TabulatedDataTest, StyleRowsEnumerationsAndTextColumnOffsets) {
  // More distinct texts than an enumeration may have make a text column.
  std::string text = "x,a,b,mode,label\n#,Red,blue,green,red\n";
  for (int k = 0; k < 250; ++k)
    text += std::to_string(k) + ",1,2," + (k % 2 ? "fast" : "slow") + ",t" + std::to_string(k) + "\n";
  ASSERT_EQ(parse(write("style.csv", text)), rc_ok);
  const cCurvePlotDataSection& s = section(0);
  ASSERT_EQ(s.mVariables.size(), 4u);
  const cProperty* colour = s.mVariables[0].findProperty(curvePlotProperties::property_color);
  ASSERT_NE(colour, nullptr);
  EXPECT_EQ(colour->text, "Red");
  // An enumeration that changes every row stores its text positions.
  const cCurvePlotVariable& mode = s.mVariables[2];
  ASSERT_EQ(mode.getDataType(), curvePlotProperties::discrete);
  ASSERT_EQ(mode.size(), 250u);
  std::string first, second;
  mode.getEnumStringValue(mode.uint8Values()[0], first);
  mode.getEnumStringValue(mode.uint8Values()[1], second);
  EXPECT_EQ(first, "slow");
  EXPECT_EQ(second, "fast");
  const cCurvePlotVariable& label = s.mVariables[3];
  ASSERT_EQ(label.getDataType(), curvePlotProperties::data_uint32_string);
  ASSERT_EQ(label.size(), 250u);
  EXPECT_EQ(label.getUint32StringValue(0), "t0");
  EXPECT_EQ(label.getUint32StringValue(123), "t123");
  EXPECT_EQ(label.getUint32StringValue(249), "t249");
}

// Text columns of files read one after another into one model, each half
// of its texts those of the file before: every cell reads its own file's
// text as pandas reads it, and an empty cell no text, however many texts
// the files hold between them.
TEST_F(TabulatedDataTest, TextsOfFilesReadOneAfterAnotherStayTheirOwn) {
  constexpr int files = 5;
  const std::string printed = runPython(dir.path(),
                                        "import pandas as pd\n"
                                        "for f in range(" + std::to_string(files) + "):\n"
                                        "    texts = ['Q,run %d' % j for j in range(60 * f, 60 * f + 120)]\n"
                                        "    note = ['' if i % 13 == 5 else texts[(7 * i) % 120] for i in range(260)]\n"
                                        "    name = '" + dir.path().string() + "/texts%d.csv' % f\n"
                                        "    pd.DataFrame({'t': range(260), 'note': note}).to_csv(name, index=False)\n"
                                        "    for x in pd.read_csv(name, keep_default_na=False)['note']: print(x)\n");
  std::vector<std::string> pandas;
  std::istringstream lines(printed);
  for (std::string l; std::getline(lines, l);) pandas.push_back(l);
  ASSERT_EQ(pandas.size(), 260u * files) << printed;
  for (int f = 0; f < files; ++f) {
    SCOPED_TRACE(f);
    ASSERT_EQ(parse((dir / ("texts" + std::to_string(f) + ".csv")).string()), rc_ok);
    ASSERT_EQ(file.sectionCount, unsigned(f + 1));
    const cCurvePlotVariable& note = section(f).mVariables.at(0);
    ASSERT_EQ(note.getDataType(), curvePlotProperties::discrete);
    ASSERT_EQ(note.size(), 260u);
    EXPECT_LE(note.type->enumStrings.size(), 255u);
    std::vector<std::string> read(260);
    for (unsigned i = 0; i < 260; ++i) note.getEnumStringValue(note.uint8Values()[i], read[i]);
    EXPECT_EQ(read, std::vector<std::string>(pandas.begin() + 260 * f, pandas.begin() + 260 * (f + 1)));
  }
}

// Every curve holds the values pandas reads under its name: a named column
// empty on every row takes its name along, and the cells beyond the columns
// a short first row of values gives the table (the name of the column it
// lacks among them) are said once, counted, beside the first cell's own
// warning.
TEST_F(TabulatedDataTest, EveryNameOnItsOwnValuesAndEveryDroppedCellSaid) {
  struct cCase {
    const char* name;
    const char* text;
    std::vector<std::string> curves;
    const char* said;  // after the file's name, or empty
  } cases[] = {
      {"emptycol.csv", "a,b,c,d\n1,,2,3\n3,,4,5\n4,,5,6\n", {"c", "d"}, ""},
      {"emptyfirst.csv", "x,y,z\n0,,7\n1,,8\n2,,9\n", {"z"}, ""},
      {"shortrow.csv", "a,b,c\n1,2\n3,4,5\n6,7,8\n", {"b"},
       "CSV Parser : The entry c in row 0 exceeds the number of defined columns. The file \"%\" leaves out 3 cells "
       "beyond its 2 columns."},
  };
  std::string program = "import pandas as pd\n";
  for (const cCase& c : cases) {
    const std::string path = write(c.name, c.text);
    for (const std::string& curve : c.curves)
      program += "print(' '.join(repr(float(x)) for x in pd.read_csv('" + path + "')['" + curve + "']))\n";
  }
  std::istringstream printed(runPython(dir.path(), program));
  oxTestLoggerSink sink;
  parser.setLoggerCallBack(&sink);
  for (const cCase& c : cases) {
    SCOPED_TRACE(c.name);
    cCurvePlotDataFile model;
    sink.messages.clear();
    const std::string path = (dir / c.name).string();
    ASSERT_EQ(parser.parse(model, path, curvePlotParser::by_extension), rc_ok) << sink.all();
    const cCurvePlotDataSection& s = *model.getDataSectionFromIndex(0);
    ASSERT_EQ(s.mVariables.size(), c.curves.size()) << sink.all();
    for (size_t k = 0; k < c.curves.size(); ++k) {
      std::string line;
      std::getline(printed, line);
      EXPECT_EQ(s.mVariables[k].name, c.curves[k]);
      std::vector<double> pandas = numbersOf(std::regex_replace(line, std::regex(" "), "\n"));
      EXPECT_EQ(valuesOf(s.mVariables[k]), pandas) << c.curves[k];
    }
    std::string said = c.said;
    if (const size_t at = said.find('%'); at != std::string::npos) said.replace(at, 1, path);
    if (!said.empty()) {
      EXPECT_TRUE(sink.has(4, said)) << sink.all();
    }
  }
}

TEST_F(TabulatedDataTest, SweepMatrixFromTwoNestedSweepColumns) {
  parser.setFlagParseSweepMatrices(true);
  std::string text = "vg,vd,id\n";
  for (int g = 0; g < 3; ++g)
    for (int d = 0; d < 4; ++d) text += std::to_string(g) + "," + std::to_string(d) + "," + std::to_string(10 * g + d) + "\n";
  ASSERT_EQ(parse(write("matrix.csv", text)), rc_ok);
  const cCurvePlotDataSection& s = section(0);
  ASSERT_EQ(s.mSweepVariables.size(), 2u);
  EXPECT_EQ(valuesOf(s.mSweepVariables[0]), (std::vector<double>{0, 1, 2}));
  EXPECT_EQ(valuesOf(s.mSweepVariables[1]), (std::vector<double>{0, 1, 2, 3}));
  ASSERT_EQ(s.mVariables.size(), 1u);
  EXPECT_EQ(s.mVariables[0].getDataType(), curvePlotProperties::data_double_sweep_matrix);
  EXPECT_EQ(valuesOf(s.mVariables[0]).size(), 12u);
  EXPECT_EQ(valuesOf(s.mVariables[0])[7], 13.0);
}

TEST_F(TabulatedDataTest, ReloadKeepsCurvesByNameAndAddsANewColumn) {
  const std::string path = write("grow.csv", "t,a,b\n0,1,2\n1,3,4\n");
  ASSERT_EQ(parse(path), rc_ok);
  cCurvePlotDataSection* before = &section(0);
  write("grow.csv", "t,b,a,c\n0,2,1,7\n1,4,3,8\n2,6,5,9\n");
  std::vector<cFileDbSupport*> affected;
  ASSERT_EQ(parser.reloadFile(file, path, "", affected), rc_ok);
  ASSERT_EQ(file.sectionCount, 1u);
  EXPECT_EQ(&section(0), before);
  ASSERT_EQ(before->mVariables.size(), 3u);
  EXPECT_EQ(before->mVariables[0].name, "a");
  EXPECT_EQ(valuesOf(before->mVariables[0]), (std::vector<double>{1, 3, 5}));
  EXPECT_EQ(before->mVariables[2].name, "c");
  EXPECT_EQ(valuesOf(before->mSweepVariables.at(0)).size(), 3u);
}

// A table pandas is still writing ends inside its last row: cut in the
// middle of a number, that row is no point of the curves (its last cell is
// no value the writer wrote) and the read says it was partial; once the
// row is whole, the reload reads it into the same curves. A finished table
// whose last row lacks only its line end is read whole.
TEST_F(TabulatedDataTest, RowCutByAWriterIsLeftOutUntilItIsWhole) {
  const std::string path = (dir / "growing.csv").string();
  const std::vector<double> reference =
      numbersOf(runPython(dir.path(),
                          "import numpy as np, pandas as pd\n"
                          "t = np.arange(20) * 3.5e-4\n"
                          "pd.DataFrame({'time': t, 'v(out)': 1.7738 * (1 - np.exp(-t / 1e-3)), "
                          "'i(r1)': np.exp(-t / 1e-3) / 1e3}).to_csv('" + path + "', index=False)\n"
                          "for x in pd.read_csv('" + path + "', float_precision='round_trip').to_numpy().T.ravel(): "
                          "print(repr(float(x)))\n"));
  ASSERT_EQ(reference.size(), 60u);
  const std::string whole = readWholeFile(path);
  ASSERT_EQ(whole.back(), '\n');
  const size_t lastRow = whole.rfind('\n', whole.size() - 2) + 1;
  const size_t secondCell = whole.find(',', lastRow) + 1;
  const auto column = [&](const cCurvePlotVariable& curve, size_t c, size_t rows) {
    EXPECT_EQ(valuesOf(curve), std::vector<double>(reference.begin() + c * 20, reference.begin() + c * 20 + rows))
        << curve.name;
  };
  oxTestLoggerSink sink;
  parser.setLoggerCallBack(&sink);
  struct cut {
    size_t at;
    unsigned cells;  // of the last row, 0 when it is whole
  };
  for (const cut& c : {cut{secondCell + 4, 2}, cut{secondCell, 1}, cut{lastRow + 2, 1}, cut{whole.size() - 1, 0}}) {
    SCOPED_TRACE(whole.substr(lastRow, c.at - lastRow));
    cCurvePlotDataFile model;
    writeFile(path, whole.substr(0, c.at));
    sink.messages.clear();
    ASSERT_EQ(parser.parse(model, path, curvePlotParser::by_extension), c.cells != 0 ? rc_partly_parsed : rc_ok)
        << sink.all();
    const size_t rows = c.cells != 0 ? 19 : 20;
    EXPECT_EQ(sink.has(4, "The file \"" + path + "\" ends inside a row (" + std::to_string(c.cells) +
                              " of 3 cells): the row is left out until it is whole."),
              c.cells != 0)
        << sink.all();
    const cCurvePlotDataSection& s = *model.getDataSectionFromIndex(0);
    ASSERT_EQ(s.mVariables.size(), 2u);
    column(s.mSweepVariables.at(0), 0, rows);
    column(s.mVariables[0], 1, rows);
    column(s.mVariables[1], 2, rows);
  }
  // Cut inside the second number, then completed: the reload reads the
  // row into the same curves.
  writeFile(path, whole.substr(0, secondCell + 4));
  ASSERT_EQ(parse(path), rc_partly_parsed) << sink.all();
  const cCurvePlotVariable* curve = &section(0).mVariables[0];
  writeFile(path, whole);
  std::vector<cFileDbSupport*> affected;
  ASSERT_EQ(parser.reloadFile(file, path, "", affected), rc_ok) << sink.all();
  ASSERT_EQ(file.sectionCount, 1u);
  EXPECT_EQ(&section(0).mVariables[0], curve);
  column(section(0).mSweepVariables.at(0), 0, 20);
  column(*curve, 1, 20);
  column(section(0).mVariables[1], 2, 20);
}

// A reload of a table that grew since its last read meets a writer at
// work: a last line without its line end is left out even with every cell
// ("1." may be the start of "1.4"), and the lines count the rows read. An
// unchanged finished file without its last line end keeps its last row.
TEST_F(TabulatedDataTest, GrownTableLeavesOutItsUnendedLastLineOnReload) {
  const std::string path = (dir / "grow3.csv").string();
  const std::string full = (dir / "full.csv").string();
  const std::vector<double> reference =
      numbersOf(runPython(dir.path(),
                          "import numpy as np, pandas as pd\n"
                          "t = np.arange(21) * 1e-3\n"
                          "pd.DataFrame({'time': t, 'v': 0.5 + (np.arange(21) * 0.37) % 1.3})"
                          ".to_csv('" + full + "', index=False, float_format='%.9f')\n"
                          "for x in pd.read_csv('" + full + "', float_precision='round_trip').to_numpy().T.ravel(): "
                          "print(repr(float(x)))\n"));
  ASSERT_EQ(reference.size(), 42u);
  const std::string whole = readWholeFile(full);
  const size_t lastRow = whole.rfind('\n', whole.size() - 2) + 1;
  const size_t lastNumber = whole.find(',', lastRow) + 1;
  const auto expectRows = [&](size_t rows) {
    const cCurvePlotDataSection& s = section(0);
    ASSERT_EQ(s.mVariables.size(), 1u);
    EXPECT_EQ(valuesOf(s.mSweepVariables.at(0)), std::vector<double>(reference.begin(), reference.begin() + rows));
    EXPECT_EQ(valuesOf(s.mVariables[0]), std::vector<double>(reference.begin() + 21, reference.begin() + 21 + rows));
  };
  oxTestLoggerSink sink;
  parser.setLoggerCallBack(&sink);
  writeFile(path, whole.substr(0, lastRow));
  ASSERT_EQ(parse(path), rc_ok) << sink.all();
  const cCurvePlotVariable* curve = &section(0).mVariables[0];
  std::vector<cFileDbSupport*> affected;
  struct step {
    size_t at;
    std::string cells;  // of the left-out last line
  };
  for (const step& c : {step{lastRow + 2, "1 of 2 cells"}, step{lastNumber + 2, "2 cells, without its line end"},
                        step{whole.size() - 1, "2 cells, without its line end"}}) {
    SCOPED_TRACE(whole.substr(lastRow, c.at - lastRow));
    writeFile(path, whole.substr(0, c.at));
    sink.messages.clear();
    ASSERT_EQ(parser.reloadFile(file, path, "", affected), rc_partly_parsed) << sink.all();
    EXPECT_EQ(&section(0).mVariables[0], curve);
    EXPECT_TRUE(sink.has(4, "The file \"" + path + "\" ends inside a row (" + c.cells +
                                "): the row is left out until it is whole."))
        << sink.all();
    EXPECT_TRUE(sink.has(4, "The file \"" + path + "\" is still being written: 20 rows read.")) << sink.all();
    expectRows(20);
  }
  expectRows(20);
  // The same bytes read again: nothing grew, so the last line is the
  // finished file's last row.
  sink.messages.clear();
  ASSERT_EQ(parser.reloadFile(file, path, "", affected), rc_ok) << sink.all();
  expectRows(21);
  writeFile(path, whole);
  ASSERT_EQ(parser.reloadFile(file, path, "", affected), rc_ok) << sink.all();
  expectRows(21);
}

// pandas with encoding="utf-8-sig" (a spreadsheet's "CSV UTF-8" too) puts a
// byte-order mark before the first name: no character of the text, so the
// first column is "time", with its unit, and every value is pandas' own.
TEST_F(TabulatedDataTest, ByteOrderMarkIsNoPartOfTheFirstName) {
  const std::string path = (dir / "bom.csv").string();
  const std::vector<double> reference =
      numbersOf(runPython(dir.path(),
                          "import numpy as np, pandas as pd\n"
                          "t = np.arange(6) * 2.5e-4\n"
                          "pd.DataFrame({'time': t, 'v(out)': 1 - np.exp(-t / 1e-3)}).to_csv('" + path +
                              "', index=False, encoding='utf-8-sig', lineterminator='\\r\\n')\n"
                          "for x in pd.read_csv('" + path + "', encoding='utf-8-sig', float_precision='round_trip').to_numpy().T.ravel(): "
                          "print(repr(float(x)))\n"));
  ASSERT_EQ(reference.size(), 12u);
  ASSERT_EQ(readWholeFile(path).rfind("\xEF\xBB\xBFtime,", 0), 0u);
  ASSERT_EQ(parse(path), rc_ok);
  const cCurvePlotDataSection& s = section(0);
  ASSERT_EQ(s.mSweepVariables.size(), 1u);
  EXPECT_EQ(s.mSweepVariables[0].name, "time");
  EXPECT_EQ(s.mSweepVariables[0].getUnitIdentifier(), curvePlotDataType::second);
  ASSERT_EQ(s.mVariables.size(), 1u);
  EXPECT_EQ(s.mVariables[0].name, "v(out)");
  EXPECT_EQ(valuesOf(s.mSweepVariables[0]), std::vector<double>(reference.begin(), reference.begin() + 6));
  EXPECT_EQ(valuesOf(s.mVariables[0]), std::vector<double>(reference.begin() + 6, reference.end()));
}

// A German spreadsheet's table as pandas writes it (';', decimal commas),
// column names and a text cell holding line breaks in quotes, one "\n",
// one "\r\n": a name keeps the breaks inside it, as pandas reads it, the
// text keeps its break as one curve of texts, and every value is pandas'.
TEST_F(TabulatedDataTest, LineBreaksInNamesAndTextsAreKept) {
  const std::string path = (dir / "messung.csv").string();
  const std::vector<double> reference =
      numbersOf(runPython(dir.path(),
                          "import numpy as np, pandas as pd\n"
                          "t = np.arange(8) * 0.25\n"
                          "names = ['Zeit', 'Strom\\n[A]', 'Spannung\\r\\n[V]', 'Ladung\\n[µC]', 'Notiz']\n"
                          "pd.DataFrame(dict(zip(names, [t, np.round(np.sin(t), 4), np.round(1 + t / 3, 6), "
                          "np.round(t * 2e-3, 7), "
                          "['an', 'Zeile 1\\nZeile 2', 'an', 'aus', 'aus', 'an', 'an', 'aus']])))"
                          ".to_csv('" + path + "', sep=';', decimal=',', index=False)\n"
                          "d = pd.read_csv('" + path + "', sep=';', decimal=',', float_precision='round_trip')\n"
                          "assert list(d.columns) == names, list(d.columns)\n"
                          "for x in d[names[:4]].to_numpy().T.ravel(): "
                          "print(repr(float(x)))\n"));
  ASSERT_EQ(reference.size(), 32u);
  const std::string written = readWholeFile(path);
  ASSERT_NE(written.find("\"Strom\n[A]\""), std::string::npos) << written;
  ASSERT_NE(written.find("\"Spannung\r\n[V]\""), std::string::npos) << written;
  oxTestLoggerSink sink;
  parser.setLoggerCallBack(&sink);
  ASSERT_EQ(parse(path), rc_ok) << sink.all();
  ASSERT_EQ(file.sectionCount, 1u);
  const cCurvePlotDataSection& s = section(0);
  ASSERT_EQ(s.mSweepVariables.size(), 1u);
  EXPECT_EQ(s.mSweepVariables[0].name, "Zeit");
  ASSERT_EQ(s.mVariables.size(), 4u);
  EXPECT_EQ(s.mVariables[0].name, "Strom\n[A]");
  EXPECT_EQ(s.mVariables[1].name, "Spannung\r\n[V]");
  // The µ the transliteration does not know reads as '?'.
  EXPECT_EQ(s.mVariables[2].name, "Ladung\n[?C]");
  EXPECT_EQ(s.mVariables[0].getUnitIdentifier(), curvePlotDataType::ampere);
  EXPECT_EQ(s.mVariables[1].getUnitIdentifier(), curvePlotDataType::volt);
  EXPECT_EQ(valuesOf(s.mSweepVariables[0]), std::vector<double>(reference.begin(), reference.begin() + 8));
  for (unsigned k = 0; k < 3; ++k)
    EXPECT_EQ(valuesOf(s.mVariables[k]), std::vector<double>(reference.begin() + 8 * (k + 1), reference.begin() + 8 * (k + 2)))
        << k;
  EXPECT_EQ(s.mVariables[3].name, "Notiz");
  EXPECT_EQ(s.mVariables[3].getDataType(), curvePlotProperties::discrete);
  std::vector<std::string> texts(3);
  for (unsigned k = 0; k < texts.size(); ++k) s.mVariables[3].getEnumStringValue(k, texts[k]);
  EXPECT_NE(std::find(texts.begin(), texts.end(), "Zeile 1\nZeile 2"), texts.end()) << testing::PrintToString(texts);
}

// The logs the program's File Logger writes, byte for byte as it writes
// them, in each of its layouts: the local ones of a decimal-comma locale
// (';' between the columns, ',' in the numbers) and of a decimal-point one,
// which are the semicolon and the CSV layouts. Rows come twice a second, so
// that only the milliseconds tell two rows of one second apart. Each opens
// with its time as x and every channel as a curve of its numbers, all as
// pandas reads the same file.
TEST_F(TabulatedDataTest, EveryFileLoggerLayoutHasItsTimeAsXAndEveryChannelAsACurve) {
  oxTestTimeZone zone("UTC");
  const char* const channels[] = {"Vterm(module0.0)", "Vmeas(module0.0)", "Imeas(module0.0)",
                                  "Vterm(module0.1)", "Vmeas(module0.1)", "Imeas(module0.1)"};
  enum timeForm { timeStamp, dateAndTime, elapsedTime };
  constexpr unsigned kRows = 30;
  for (const timeForm form : {timeStamp, dateAndTime, elapsedTime})
    for (const bool comma : {true, false}) {
      const std::string s = comma ? ";" : ",", p = comma ? "," : ".";
      SCOPED_TRACE("time form " + std::to_string(form) + ", separator " + s);
      std::string text =
          "# data log file generated by Marnel - Tuvo\n# connected crate: Crate A\n"
          "# connection: network-can://127.0.0.1:5000\n# modules:\n#   module0 : DO164-10v805ARU\n";
      text += form == dateAndTime ? "\"Date\"" + s + "\"Time\"" : std::string("\"Time\"");
      for (const char* name : channels) text += s + "\"" + name + "\"";
      text += '\n';
      for (unsigned r = 0; r < kRows; ++r) {
        char time[64];
        const unsigned ms = 5 + (r % 2) * 500 + r % 3;
        if (form == timeStamp) std::snprintf(time, sizeof time, "%u%s%03u", 1798884000 + r / 2, p.c_str(), ms);
        if (form == dateAndTime)
          std::snprintf(time, sizeof time, "2027-01-02%s10:20:%02u%s%03u", s.c_str(), r / 2, p.c_str(), ms);
        if (form == elapsedTime) std::snprintf(time, sizeof time, "%u%s%03u", r / 2, p.c_str(), ms);
        text += time;
        const std::string row[] = {"1" + p + "50" + std::to_string(r % 10) + "e+00", "1" + p + "235e+03",
                                   r == 2 ? "nan" : "4" + p + std::to_string(r % 7) + "00e-09", "2" + p + "000e+00",
                                   std::to_string(r % 9 + 1) + p + "125e+02", "-" + std::to_string(r % 4 + 1) + p + "000e-06"};
        for (const std::string& cell : row) text += s + cell;
        text += '\n';
      }
      const std::string path = write("log" + std::to_string(form) + (comma ? "semicolon" : "comma") + ".csv", text);
      const std::string x = form == dateAndTime
                                ? "(pd.to_datetime(d['Date'] + ' ' + d['Time'].astype(str).str.replace(',', '.'))"
                                  " - pd.Timestamp('1970-01-01')).dt.total_seconds()"
                                : "d['Time']";
      const std::vector<double> reference = numbersOf(runPython(
          dir.path(), "import pandas as pd\n"
                      "d = pd.read_csv('" + path + "', sep='" + s + "', decimal='" + p + "', comment='#', "
                      "float_precision='round_trip')\n"
                      "for x in " + x + ": print(repr(float(x)))\n"
                      "for c in d.columns[" + (form == dateAndTime ? "2" : "1") + ":]:\n"
                      "    for x in d[c]: print(repr(float(x)))\n"));
      ASSERT_EQ(reference.size(), 7 * kRows);
      oxTestLoggerSink sink;
      parser.setLoggerCallBack(&sink);
      parser.setFlagParseSweepMatrices(true);
      cCurvePlotDataFile model;
      ASSERT_EQ(parser.parse(model, path, curvePlotParser::by_extension), rc_ok) << sink.all();
      ASSERT_EQ(model.sectionCount, 1u);
      const cCurvePlotDataSection& section = *model.getDataSectionFromIndex(0);
      EXPECT_TRUE(stepParameters(section).empty()) << stepParameters(section).front().name;
      ASSERT_EQ(section.mSweepVariables.size(), 1u);
      EXPECT_EQ(section.mSweepVariables[0].name, form == dateAndTime ? "Date" : "Time");
      const std::vector<double> time = valuesOf(section.mSweepVariables[0]);
      ASSERT_EQ(time.size(), kRows);
      for (unsigned r = 0; r < kRows; ++r) EXPECT_NEAR(time[r], reference[r], 1e-6) << "row " << r;
      ASSERT_EQ(section.mVariables.size(), std::size(channels));
      for (size_t c = 0; c < std::size(channels); ++c) {
        EXPECT_EQ(section.mVariables[c].name, channels[c]);
        const std::vector<double> values = valuesOf(section.mVariables[c]);
        const auto from = reference.begin() + static_cast<ptrdiff_t>((c + 1) * kRows);
        const std::vector<double> expected(from, from + kRows);
        ASSERT_EQ(values.size(), kRows) << channels[c];
        for (unsigned r = 0; r < kRows; ++r)
          EXPECT_TRUE(values[r] == expected[r] || (std::isnan(values[r]) && std::isnan(expected[r])))
              << channels[c] << " row " << r << ": " << values[r] << " for " << expected[r];
      }
    }
}

// gnucap's DC table names every column but its sweep ("#  v(out)  i(R1)"
// over three columns): the names go to the last columns, the first is the
// unnamed x; the values are numpy's reading of the same file.
TEST_F(TabulatedDataTest, GnucapDcTableNamesTheLastColumns) {
  if (runCommand("command -v gnucap").empty()) GTEST_SKIP() << "gnucap is not installed (apt-get install gnucap)";
  write("dc.ckt",
        "divider\nV1 in 0 dc 1\nR1 in out 1k\nR2 out 0 1k\n.print dc v(out) i(R1)\n.dc V1 0 2 .5 >dc.txt\n.end\n");
  runCommand("cd '" + dir.string() + "' && gnucap -b dc.ckt > gnucap.log 2>&1");
  const std::string path = (dir / "dc.txt").string();
  ASSERT_EQ(readWholeFile(path).rfind("#", 0), 0u) << readWholeFile((dir / "gnucap.log").string());
  const std::vector<double> reference =
      numbersOf(runPython(dir.path(), "import numpy as np\n"
                                      "for x in np.loadtxt('" + path + "', comments='#').T.ravel(): "
                                      "print(repr(float(x)))\n"));
  ASSERT_EQ(reference.size(), 15u);
  ASSERT_EQ(parse(path), rc_ok);
  const cCurvePlotDataSection& s = section(0);
  ASSERT_EQ(s.mSweepVariables.size(), 1u);
  EXPECT_EQ(s.mSweepVariables[0].name, "x");
  ASSERT_EQ(s.mVariables.size(), 2u);
  EXPECT_EQ(s.mVariables[0].name, "v(out)");
  EXPECT_EQ(s.mVariables[0].getUnitIdentifier(), curvePlotDataType::volt);
  EXPECT_EQ(s.mVariables[1].name, "i(R1)");
  EXPECT_EQ(s.mVariables[1].getUnitIdentifier(), curvePlotDataType::ampere);
  EXPECT_EQ(valuesOf(s.mSweepVariables[0]), std::vector<double>(reference.begin(), reference.begin() + 5));
  EXPECT_EQ(valuesOf(s.mVariables[0]), std::vector<double>(reference.begin() + 5, reference.begin() + 10));
  EXPECT_EQ(valuesOf(s.mVariables[1]), std::vector<double>(reference.begin() + 10, reference.end()));
  // A header that names every column keeps its names where they stand.
  ASSERT_EQ(parse(write("named.txt", "# v1 v(out) i(R1)\n0 0 0\n1 0.5 500.E-6\n")), rc_ok);
  EXPECT_EQ(section(1).mSweepVariables[0].name, "v1");
  EXPECT_EQ(section(1).mVariables[0].name, "v(out)");
}

// The viewer's own CSV export writes a column's unit after its name
// ("time [s]", "v(n1) [V]"): the brackets give the unit, the name is what
// stands before them. Brackets that hold no unit stay in the name.
TEST_F(TabulatedDataTest, TrailingUnitInBracketsIsTheColumnsUnit) {
  ASSERT_EQ(parse(write("export.csv", "\"time [s]\",\"v(n1) [V]\",\"i(r1) [A]\",\"gain [x]\"\n0,1,2,3\n1e-3,4,5,6\n")),
            rc_ok);
  const cCurvePlotDataSection& s = section(0);
  EXPECT_EQ(s.mSweepVariables.at(0).name, "time");
  EXPECT_EQ(s.mSweepVariables[0].getUnitIdentifier(), curvePlotDataType::second);
  ASSERT_EQ(s.mVariables.size(), 3u);
  EXPECT_EQ(s.mVariables[0].name, "v(n1)");
  EXPECT_EQ(s.mVariables[0].getUnitIdentifier(), curvePlotDataType::volt);
  EXPECT_EQ(s.mVariables[1].name, "i(r1)");
  EXPECT_EQ(s.mVariables[1].getUnitIdentifier(), curvePlotDataType::ampere);
  EXPECT_EQ(s.mVariables[2].name, "gain [x]");
  EXPECT_EQ(s.findVariableIndex("v(n1)"), 0u);

  // Without a blank before the bracket the unit goes from the name just the
  // same; a bracket alone or one holding no unit is the name.
  ASSERT_EQ(parse(write("tight.csv", "time[s],volts[V],\"x[0]\",[A],\"i(r1)\t[A]\"\n0,1,2,3,4\n1,5,6,7,8\n")), rc_ok);
  const cCurvePlotDataSection& tight = section(1);
  EXPECT_EQ(tight.mSweepVariables.at(0).name, "time");
  EXPECT_EQ(tight.mSweepVariables[0].getUnitIdentifier(), curvePlotDataType::second);
  ASSERT_EQ(tight.mVariables.size(), 4u);
  EXPECT_EQ(tight.mVariables[0].name, "volts");
  EXPECT_EQ(tight.mVariables[0].getUnitIdentifier(), curvePlotDataType::volt);
  EXPECT_EQ(tight.mVariables[1].name, "x[0]");
  EXPECT_EQ(tight.mVariables[2].name, "[A]");
  EXPECT_EQ(tight.mVariables[3].name, "i(r1)");
  EXPECT_EQ(tight.mVariables[3].getUnitIdentifier(), curvePlotDataType::ampere);
}

}  // namespace

namespace {

// A comma table whose texts hold blanks and numbers fills more columns
// split at the blanks than at the commas, so the guess reads it so, quoted
// or not (a quote inside a cell split at blanks is no quote); texts without
// blanks leave the commas to separate.
TEST_F(TabulatedDataTest, TextsWithBlanksAndNumbersMakeTheGuessSplitAtTheBlanks) {
  const auto curvesOf = [&](unsigned k) {
    std::vector<std::string> names;
    for (const auto& v : section(k).mSweepVariables) names.push_back(v.name);
    for (const auto& v : section(k).mVariables) names.push_back(v.name);
    return names;
  };
  const std::vector<std::string> commas{"time", "volts", "note"};
  ASSERT_EQ(parse(write("notes.csv", "time,volts,note\n0,0,run at 5 V ok\n1,2,run at 6 V ok\n2,4,run at 7 V ok\n")),
            rc_ok);
  EXPECT_EQ(curvesOf(0).size(), 5u) << testing::PrintToString(curvesOf(0));
  ASSERT_EQ(parse(write("quoted.csv",
                        "time,volts,note\n0,0,\"run at 5 V ok\"\n1,2,\"run at 6 V ok\"\n2,4,\"run at 7 V ok\"\n")),
            rc_ok);
  EXPECT_EQ(curvesOf(1).size(), 5u) << testing::PrintToString(curvesOf(1));
  ASSERT_EQ(parse(write("tight.csv", "time,volts,note\n0,0,run_at_5_V\n1,2,run_at_6_V\n2,4,run_at_7_V\n")), rc_ok);
  EXPECT_EQ(curvesOf(2), commas);
  EXPECT_EQ(section(2).mVariables.at(1).getDataType(), curvePlotProperties::discrete);
}

}  // namespace
