// Curves of the same name from several sections of one ngspice file (an
// alter loop): every writer tells them apart by their section; the MAT
// file's variables are names MATLAB loads.

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/waveform/gridexport/gridExportTestSupport.h"
#include "tests/waveform/readers/ngspiceTestSupport.h"
#include "waveform/access/cCurvePlotParserCommon.h"
#include "waveform/access/cFileDbSupport.h"
#include "waveform/gridexport/cGridExporterSpice.h"
#include "waveform/readers/curvePlotParserNutmeg.h"

namespace {

using namespace ox3;
using ox3::test::readWholeFile;

// Three transients of an RC stage, R = 1k, 2k, 4k, appended to one file.
const char* const alterLoopCircuit =
    "alter loop\n"
    "v1 in 0 dc 0 pulse(0 1 0 1u 1u 1m 2m)\n"
    "r1 in out 1k\n"
    "c1 out 0 0.1u\n"
    ".control\n"
    "set appendwrite\n"
    "tran 10u 500u\n"
    "write loop.raw\n"
    "alter r1 2k\n"
    "tran 10u 500u\n"
    "write loop.raw\n"
    "alter r1 4k\n"
    "tran 10u 500u\n"
    "write loop.raw\n"
    ".endc\n"
    ".end\n";

struct cGridSectionsExport : ox3::test::cGridWriterFixture {
  // ngspice's alter loop read as the viewer reads it, its three v(out) in
  // the grid; false without ngspice.
  bool readAlterLoop() {
    if (!ox3::test::ngspiceAvailable()) return false;
    // A deck of control commands alone ends with "no simulations run" as
    // its status; the file tells whether the runs were written.
    ox3::test::runNgspice(dir, alterLoopCircuit, "", false);
    runs = ox3::test::decodeBinaryRaw(ox3::test::readBytes(path("loop.raw")));
    EXPECT_EQ(runs.size(), 3u) << readWholeFile(dir / "ngspice.log");
    cCurvePlotParserCommon driver;
    driver.setLoggerCallBack(&log);
    driver.flagCreateCurveHierarchy = false;
    cCurvePlotParserNutmeg reader(data.root, driver);
    EXPECT_EQ(driver.parseFromFile(reader, data.root, path("loop.raw")), rc_ok);
    EXPECT_EQ(data.root.sectionCount, 3u);
    for (cCurvePlotDataSection& section : data.root.sections) {
      cPostProcessCurveDescription curve(&section, section.findVariableIndex("v(out)"));
      std::string error;
      EXPECT_TRUE(curve.load(false, error)) << error;
      EXPECT_TRUE(grid.addCurveToPlotDataImpl(curve, derivedCurveFunction::conversion_undefined));
    }
    build();
    return runs.size() == 3 && grid.getNumberOfOrdinaryVariables() == 3;
  }
  std::string written(bool (cWriter::*writer)(std::ostream&)) {
    std::ostringstream out;
    cWriter exporter(data.root, options, grid);
    EXPECT_TRUE((exporter.*writer)(out));
    return out.str();
  }

  std::vector<ox3::test::rawPlot> runs;
};

TEST_F(cGridSectionsExport, AlterLoopRunsGetNamesOfTheirOwnInEveryWriter) {
  if (!readAlterLoop()) GTEST_SKIP() << "ngspice missing";
  ox3::test::writeBytes(path("loop.mat"), written(&cWriter::exportToMatlabV5));
  const std::vector<std::string> names = ox3::test::pythonLines(
      "import scipy.io\nm = scipy.io.loadmat('" + path("loop.mat") +
      "')\nfor n in m['curve_names'].ravel(): print(str(n[0]))\nprint(m['curve_data'].shape[1])");
  ASSERT_EQ(names.size(), 5u) << testing::PrintToString(names);
  EXPECT_EQ(names[0], "time");
  EXPECT_EQ(std::set<std::string>(names.begin() + 1, names.begin() + 4).size(), 3u) << testing::PrintToString(names);
  for (size_t k = 1; k < 4; ++k) EXPECT_EQ(names[k].rfind("v(out)", 0), 0u) << names[k];
  EXPECT_EQ(names[4], "4");

  // The CSV header names the same columns, each with its unit; ngspice's
  // values stand in the column of their run.
  options.flagLineFeedOnly = true;
  ox3::test::writeBytes(path("loop.csv"), written(&cWriter::exportToCsv));
  std::string runsLiteral = "[";
  for (const ox3::test::rawPlot& run : runs) {
    runsLiteral += "(" + ox3::test::pythonList(run.values[0]) + "," + ox3::test::pythonList(run.values[2]) + "),";
  }
  runsLiteral += "]";
  ASSERT_EQ(runs[0].names[2], "v(out)");
  const std::vector<std::string> csv = ox3::test::pythonLines(
      "import csv\nimport numpy as np\nrows = list(csv.reader(open('" + path("loop.csv") +
      "', newline='')))\nfor h in rows[0]: print(h)\n"
      "t = np.array([[float(c) if c.strip() else np.nan for c in r] for r in rows[1:]])\n"
      "for k, (rt, rv) in enumerate(" + runsLiteral + "):\n"
      "  at = [np.nonzero(t[:, 0] == x)[0] for x in rt]\n"
      "  print(all(len(a) == 1 for a in at) and np.allclose([t[a[0], k + 1] for a in at], rv, rtol=1e-4, atol=1e-9))\n");
  ASSERT_EQ(csv.size(), 7u) << testing::PrintToString(csv);
  for (size_t k = 1; k < 4; ++k) EXPECT_EQ(csv[k], names[k] + " [V]");
  for (size_t k = 4; k < 7; ++k) EXPECT_EQ(csv[k], "True") << k;

  // Sources of their own for ngspice.
  const std::string pwl = written(&cWriter::exportToSpicePwl);
  for (const char* nodes : {" n0 n1 pwl (", " n2 n3 pwl (", " n4 n5 pwl ("}) {
    EXPECT_NE(pwl.find(nodes), std::string::npos) << nodes << "\n" << pwl.substr(0, 400);
  }
}

// A file of one section names its curves as before.
TEST_F(cGridSectionsExport, CurvesOfOneSectionKeepTheirNames) {
  cCurvePlotDataSection& s = data.section("one");
  data.sweep(s, {0, 1});
  add(s, data.doubles(s, "v(out)", {1, 2}));
  add(s, data.doubles(s, "v(in)", {3, 4}));
  build();
  options.flagLineFeedOnly = true;
  EXPECT_EQ(written(&cWriter::exportToCsv).rfind("\"time [s]\",\"v(out) [V]\",\"v(in) [V]\"\n", 0), 0u);
  EXPECT_EQ(grid.getColSectionQualifier(1), "");
}

// Sections named alike but for one part: only the colliding curves say
// which section they come from, with the part that differs.
TEST_F(cGridSectionsExport, OnlyCollidingCurvesAreQualified) {
  cCurvePlotDataSection& a = data.section("tran");
  cCurvePlotDataSection& b = data.section("tran");
  b.mAlterIndex = 2;
  data.sweep(a, {0, 1});
  data.sweep(b, {0, 1});
  add(a, data.doubles(a, "v(out)", {1, 2}));
  add(a, data.doubles(a, "v(in)", {5, 6}));
  add(b, data.doubles(b, "v(out)", {3, 4}));
  build();
  std::string unit;
  EXPECT_EQ(grid.getColVariableName(1, derivedCurveFunction::conversion_unchanged, unit), "v(out)");
  EXPECT_EQ(grid.getColVariableName(2, derivedCurveFunction::conversion_unchanged, unit), "v(in)");
  EXPECT_EQ(grid.getColVariableName(3, derivedCurveFunction::conversion_unchanged, unit), "v(out) - alter 2");
  EXPECT_EQ(grid.getColHeaderLabelImpl(3), "v(out) - alter 2 [V]");
}

// Sections of one table that the legend's parts do not tell apart (one
// file, no alter, no run): their v(out) columns are named by the section,
// and sections alike in their name too by their place in the grid.
TEST_F(cGridSectionsExport, CurvesOfSectionsAlikeInEveryPartAreToldApart) {
  cFileDbSupport file;
  file.fullFileName = "/data/t.csv";
  file.displayName = "t.csv";
  std::vector<cCurvePlotDataSection*> table;
  for (const char* name : {"section (1)", "section (2)", "section (2)"}) {
    cCurvePlotDataSection& s = data.section(name);
    s.mFileDbSupport = &file;
    data.sweep(s, {0, 1});
    table.push_back(&s);
  }
  for (cCurvePlotDataSection* s : table) add(*s, data.doubles(*s, "v(out)", {1, 2}));
  build();
  std::string unit;
  const auto name = [&](unsigned col) {
    return grid.getColVariableName(col, derivedCurveFunction::conversion_unchanged, unit);
  };
  EXPECT_EQ(name(1), "v(out) - section (1)");
  EXPECT_EQ(name(2), "v(out) - section (2) - (2)");
  EXPECT_EQ(name(3), "v(out) - section (2) - (3)");
  options.flagLineFeedOnly = true;
  EXPECT_EQ(written(&cWriter::exportToCsv)
                .rfind("\"time [s]\",\"v(out) - section (1) [V]\",\"v(out) - section (2) - (2) [V]\","
                       "\"v(out) - section (2) - (3) [V]\"\n",
                       0),
            0u);
  for (cCurvePlotDataSection* s : table) s->mFileDbSupport = nullptr;
}

// Runs of one section's curve (a long-form table's run column read as the
// outer sweep) exported side by side are told by their run's value.
TEST_F(cGridSectionsExport, RunsOfOneSectionsCurveAreToldApartByTheirRun) {
  cCurvePlotDataSection& s = data.section("longform.csv");
  data.sweep(s, {0, 1}, curvePlotDataType::undefined_unit, "run");
  data.sweep(s, {0, 0.1, 0.2});
  const unsigned v =
      s.addVariable(data.type(curvePlotProperties::data_double_sweep_matrix, curvePlotDataType::volt), "v");
  s.mVariables[v].mayGrow = true;
  for (double value : {1.0, 0.9, 0.8, 1.1, 1.0, 0.9}) s.mVariables[v].pushBackValue(value);
  grid.setFlagAcceptSeveralSweepVariables(false);
  for (unsigned run : {0u, 1u}) {
    cPostProcessCurveDescription cut(&s, v);
    cut.initForSweepMatrix({0, 1}, {run, 0});
    ASSERT_TRUE(grid.addCurveToPlotDataImpl(cut, derivedCurveFunction::conversion_undefined));
  }
  build();
  options.flagLineFeedOnly = true;
  const std::string csv = written(&cWriter::exportToCsv);
  EXPECT_EQ(csv.substr(0, csv.find('\n')), "\"time [s]\",\"v - run=0 [V]\",\"v - run=1 [V]\"") << csv;
}

TEST_F(cGridSectionsExport, MatFileRefusesVariableNamesMatlabCannotLoad) {
  cCurvePlotDataSection& s = data.section("m");
  data.sweep(s, {0, 1});
  add(s, data.doubles(s, "v", {1, 2}));
  build();
  const struct {
    const char* matrix;
    const char* names;
    const char* units;
    const char* error;
  } cases[] = {
      {"curve data", "curve_names", "curve_units",
       "The MATLAB variable name \"curve data\" is not valid: a letter, then letters, digits and \"_\", at most 63 "
       "characters."},
      {"data", "_names", "", "The MATLAB variable name \"_names\" is not valid: a letter, then letters, digits and "
                             "\"_\", at most 63 characters."},
      {"data", "data", "units", "Two MATLAB variables of the file are named \"data\"."},
      {"data", "", "", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.matrix + std::string(" ") + c.names + " " + c.units);
    options.matrixVariableName = c.matrix;
    options.columnVectorVariableName = c.names;
    options.unitVectorVariableName = c.units;
    log.messages.clear();
    std::ostringstream out;
    cWriter exporter(data.root, options, grid);
    EXPECT_EQ(exporter.exportToMatlabV5(out), c.error == nullptr);
    if (c.error != nullptr) {
      EXPECT_TRUE(out.str().empty());
      EXPECT_EQ(log.count(c.error), 1) << log.all();
    }
  }
}

TEST_F(cGridSectionsExport, SourceNamesAreDistinctWithoutRegardToCase) {
  std::vector<std::string> names = {"vA", "va", "vv_out_", "vv_out_", "va_1"};
  gridExporterSpice::makeSourceNamesUnique(names);
  EXPECT_EQ(names, (std::vector<std::string>{"vA", "va_1", "vv_out_", "vv_out__1", "va_1_1"}));
  EXPECT_EQ(gridExporterSpice::sourceName("v(out) - run 1, r=2k", "V"), "vv_out____run_1__r_2k");
}

}  // namespace
