// SPICE sources and node sets, simulated by ngspice: a piecewise-linear
// source is measured at points between its own, a node set decides where
// a bistable cell settles.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "tests/waveform/gridexport/gridExportTestSupport.h"
#include "tests/waveform/readers/ngspiceTestSupport.h"
#include "waveform/gridexport/cGridExporterSpice.h"

namespace {

using namespace ox3;
using ox3::test::readWholeFile;

// Builds small curve tables in memory, exports them as SPICE text and checks that text either
// literally or by letting ngspice simulate it. A test fills a data section, adds its curves to the
// grid, calls build() and then write(), which hands the fixture's data, options and grid to a new
// writer. For a simulation the text goes to a file that the netlist includes, so it must be on
// disk before ngspice starts; logged() then takes results from the log of the latest run. Options,
// grid and message log last through a whole test, so settings and messages of one export are still
// there at the next.
struct cGridSpiceExport : ox3::test::cGridWriterFixture {
  // The export is passed as a member pointer, so one helper serves the PWL, node-set and XML
  // forms. A writer is made per call and sees the options as they stand then; the success flag is
  // handed out only when the caller gives a place for it.
  std::string write(bool (cWriter::*writer)(std::ostream&), bool* result = nullptr) {
    std::ostringstream out;
    cWriter exporter(data.root, options, grid);
    const bool ok = (exporter.*writer)(out);
    if (result != nullptr) *result = ok;
    return out.str();
  }
  // The value ngspice prints for a measurement or a node in its log.
  double logged(const std::string& name) {
    std::istringstream log(readWholeFile(dir / "ngspice.log"));
    // A line counts only if its first three words are the name, a lone equals sign and a number,
    // as in "m0 = 7.9e-01"; words after the number are ignored, and the first match wins.
    for (std::string line; std::getline(log, line);) {
      std::istringstream words(line);
      std::string first, equals;
      double value = 0;
      if (words >> first >> equals >> value && first == name && equals == "=") return value;
    }
    // NaN makes a missing result fail, since no comparison with it holds and EXPECT_NEAR cannot
    // pass.
    return NAN;
  }
};

// The second argument picks the leading letter: "ix" and "Imag" give i, while "V", "A" and an
// empty text give v. Characters are replaced one for one and runs are not merged, so "]{" becomes
// two underscores.
TEST_F(cGridSpiceExport, SourceNamesAvoidNetlistCharacters) {
  using gridExporterSpice::sourceName;
  EXPECT_EQ(sourceName("v(out)", "V"), "vv_out_");
  EXPECT_EQ(sourceName("out", "A"), "vout");
  EXPECT_EQ(sourceName("x1.q[3]{a}+b-c/d*e!f g", "ix"), "ix1_q_3__a__b_c_d_e_f_g");
  EXPECT_EQ(sourceName("n", "Imag"), "in");
  EXPECT_EQ(sourceName("n", ""), "vn");
}

TEST_F(cGridSpiceExport, NodeSetsNameNodeVoltagesOnly) {
  using gridExporterSpice::nodeVoltageName;
  // An empty last field means that the name stands for no single node. A name already of the form
  // v(node) is kept with its case, even without a unit, whereas a bare name is wrapped only if it
  // is a voltage or a logic state. Differences, an empty node and expressions are turned down
  // although their unit is volt.
  const struct {
    const char* name;
    curvePlotDataType::dataUnit unit;
    bool logic;
    const char* written;
  } cases[] = {{"v(a)", curvePlotDataType::volt, false, "v(a)"},
               {"V(Out)", curvePlotDataType::no_unit, false, "V(Out)"},
               {"out", curvePlotDataType::volt, false, "v(out)"},
               {"out", curvePlotDataType::volt_real, false, "v(out)"},
               {"clk", curvePlotDataType::logic_state, true, "v(clk)"},
               {"i(v1)", curvePlotDataType::ampere, false, ""},
               {"v1#branch", curvePlotDataType::ampere, false, ""},
               {"v(a,b)", curvePlotDataType::volt, false, ""},
               {"v()", curvePlotDataType::volt, false, ""},
               {"vin - vout", curvePlotDataType::volt, false, ""},
               {"out", curvePlotDataType::no_unit, false, ""}};
  for (const auto& c : cases) EXPECT_EQ(nodeVoltageName(c.name, c.unit, c.logic), c.written) << c.name;
}

// ngspice interpolates the exported points linearly, as numpy does.
TEST_F(cGridSpiceExport, PiecewiseLinearSourceSimulates) {
  if (!ox3::test::ngspiceAvailable()) GTEST_SKIP() << "ngspice missing";
  cCurvePlotDataSection& s = data.section("t");
  std::vector<double> x, y;
  // 21 points, 1 ns apart, end at the 20 ns the transient runs to. The first is exactly 0, which
  // the literal text check below relies on.
  for (int i = 0; i <= 20; ++i) {
    x.push_back(i * 1e-9);
    y.push_back(std::sin(i * 0.4) * 2 + 0.25 * i);
  }
  data.sweep(s, x);
  add(s, data.doubles(s, "v(in)", y));
  build();
  // Twelve decimals keep the rounding of the exported points far below the 1e-6 allowed for the
  // measured voltages.
  options.precision = 12;
  const std::string text = write(&cWriter::exportToSpicePwl);
  EXPECT_EQ(options.exportFormat, curveFileExporterCommon::export_spice_pwl);
  EXPECT_NE(text.find("* Creation Date : Mon Jan 01 00:00:00 2024\r\n* Created by Marnel Software\r\n"),
            std::string::npos);
  // The name is repeated in a comment line, and the points follow one pair per continuation line,
  // which SPICE marks with a leading plus.
  EXPECT_NE(text.find("*       vv_in_\r\nvv_in_ n0 n1 pwl ( \r\n+ 0.000000000000e+00 0.000000000000e+00\r\n+ "),
            std::string::npos);
  EXPECT_NE(text.find("\r\n+ )\r\n"), std::string::npos);
  ox3::test::writeBytes(path("pwl.cir"), text);
  // The source floats between n0 and n1, so vg ties n1 to ground; only then is v(n0) the source
  // voltage itself. The first line is the title, which SPICE does not read as an element.
  std::string circuit = "pwl test\n.include pwl.cir\nvg n1 0 dc 0\nr1 n0 0 1k\n.tran 0.05n 20n\n";
  // None of these times is a source point: 3.25 ns, for example, lies a quarter of the way from
  // point 3 to point 4, so each measurement needs interpolation.
  const double at[] = {0.5e-9, 3.25e-9, 7.9e-9, 12.1e-9, 19.5e-9};
  for (int k = 0; k < 5; ++k) {
    char line[80];
    std::snprintf(line, sizeof line, ".meas tran m%d find v(n0) at=%.17g\n", k, at[k]);
    circuit += line;
  }
  circuit += ".end\n";
  ASSERT_TRUE(ox3::test::runNgspice(dir, circuit, "", false)) << readWholeFile(dir / "ngspice.log");
  // The braces with two pointers build a vector from the range of the five times; numpy gets the
  // unrounded points, not those of the exported text.
  const std::vector<double> expected = ox3::test::pythonNumbers(
      "import numpy as np\nprint(*np.interp(" + ox3::test::pythonList({at, at + 5}) + "," +
      ox3::test::pythonList(x) + "," + ox3::test::pythonList(y) + "))");
  ASSERT_EQ(expected.size(), 5u);
  for (int k = 0; k < 5; ++k) EXPECT_NEAR(logged("m" + std::to_string(k)), expected[k], 1e-6) << at[k];
}

// An RC transient of ngspice exported at the default precision and played
// back by ngspice as a source: its close time steps keep their order, and
// ngspice's node follows numpy's interp of the source.
TEST_F(cGridSpiceExport, TransientOfNgspicePlaysBackAtTheDefaultPrecision) {
  if (!ox3::test::ngspiceAvailable()) GTEST_SKIP() << "ngspice missing";
  // R times C is 10 us against edges of 10 ns, so steps of very different size meet in one run.
  // Near the third pulse, at 2.1e-4 s, five decimals resolve just 1 ns, and closer points could
  // print the same time.
  ASSERT_TRUE(ox3::test::runNgspice(dir,
                                    "rc\nv1 in 0 dc 0 pulse(0 1 10u 10n 10n 50u 100u)\nr1 in out 1k\n"
                                    "c1 out 0 10n\n.tran 0.1u 300u\n.end\n",
                                    "rc.raw", false));
  const std::vector<ox3::test::rawPlot> plots = ox3::test::decodeBinaryRaw(ox3::test::readBytes(path("rc.raw")));
  ASSERT_EQ(plots.size(), 1u);
  const ox3::test::rawPlot& rc = plots[0];
  ASSERT_EQ(rc.names[0], "time");
  // The index stops at the size when the name is not found, so the assertion after the loop must
  // come before any use of it.
  size_t out = 0;
  while (out < rc.names.size() && rc.names[out] != "v(out)") ++out;
  ASSERT_LT(out, rc.names.size());
  cCurvePlotDataSection& s = data.section("rc");
  data.sweep(s, rc.values[0]);
  add(s, data.doubles(s, "v(out)", rc.values[out]));
  build();
  // The test is about the default, so it is pinned here rather than set; another default would
  // also call for another tolerance below.
  ASSERT_EQ(options.precision, 5u);
  std::string text = write(&cWriter::exportToSpicePwl);
  const size_t nodes = text.find(" n0 n1 pwl (");
  ASSERT_NE(nodes, std::string::npos);
  // " n0 n1" is six characters long; putting " a 0" in its place makes the source drive node a
  // against ground and leaves the rest of the line as exported.
  text.replace(nodes, 6, " a 0");
  ox3::test::writeBytes(path("pwl.cir"), text);
  ASSERT_TRUE(ox3::test::runNgspice(dir, "playback\n.include pwl.cir\nr1 a 0 1k\n.tran 0.1u 300u\n.end\n",
                                    "back.raw", false))
      << readWholeFile(dir / "ngspice.log");
  const std::vector<ox3::test::rawPlot> back = ox3::test::decodeBinaryRaw(ox3::test::readBytes(path("back.raw")));
  ASSERT_EQ(back.size(), 1u);
  size_t a = 0;
  while (a < back[0].names.size() && back[0].names[a] != "v(a)") ++a;
  ASSERT_LT(a, back[0].names.size());
  // Too many values for a command line: numpy reads them from files.
  auto save = [&](const char* name, const std::vector<double>& values) {
    std::ostringstream lines;
    lines.precision(17);
    for (double v : values) lines << v << '\n';
    ox3::test::writeBytes(path(name), lines.str());
    return "np.loadtxt('" + path(name) + "')";
  };
  // ngspice chooses its own time steps in the playback, so the reference is interpolated at the
  // times of the second run, not compared point by point with the first.
  const std::vector<double> expected = ox3::test::pythonNumbers(
      "import numpy as np\nprint(*np.interp(" + save("at.txt", back[0].values[0]) + ", " +
      save("t.txt", rc.values[0]) + ", " + save("v.txt", rc.values[out]) + "))");
  ASSERT_EQ(expected.size(), back[0].points);
  // Six significant digits of each value.
  for (size_t k = 0; k < expected.size(); ++k) {
    // A value between 0.1 and 1 with five decimals is off by at most 5e-7, which leaves room for
    // the solver's own error. The time is printed on failure.
    EXPECT_NEAR(back[0].values[a][k], expected[k], 1e-5) << back[0].values[0][k];
  }
}

// A one-bit digital column holds its old level until one transition time
// before each change; the x start and stop cut every source.
TEST_F(cGridSpiceExport, LogicLevelsAndTheXRange) {
  cCurvePlotDataSection& s = data.section("d");
  data.sweep(s, {0, 1, 2, 3, 4});
  add(s, data.logic(s, "clk", 1, {{0, "0"}, {1, "0"}, {2, "1"}, {3, "1"}, {4, "0"}}));
  add(s, data.doubles(s, "v", {5, 6, 7, 8, 9}));
  build();
  options.flagLineFeedOnly = true;
  // The hold point before x = 2 is 2 - 1e-10 = 1.9999999999, which needs ten decimals; at nine it
  // would print as 2 and the two points of the edge would share one x.
  options.precision = 11;
  options.logicHighLevel = 3.3;
  const std::string text = write(&cWriter::exportToSpicePwl);
  // The points at 1 and 3 repeat the level before them and are not written. What remains is the
  // start, and for each change a hold point with the old level followed by the new level at the
  // change.
  EXPECT_NE(text.find("vclk n0 n1 pwl ( \n+ 0.00000000000e+00 0.00000000000e+00\n"
                      "+ 1.99999999990e+00 0.00000000000e+00\n+ 2.00000000000e+00 3.30000000000e+00\n"
                      "+ 3.99999999990e+00 3.30000000000e+00\n+ 4.00000000000e+00 0.00000000000e+00\n+ )\n"),
            std::string::npos)
      << text;
  options.logicTransitionTime = -1;
  options.exportStart = 1.5;
  options.exportStop = 3.5;
  options.precision = 1;
  const std::string cut = write(&cWriter::exportToSpicePwl);
  // Of the points inside 1.5 to 3.5, x = 2 opens the source without a hold point and x = 3 repeats
  // its level, so one pair is left.
  EXPECT_NE(cut.find("vclk n0 n1 pwl ( \n+ 2.0e+00 3.3e+00\n+ )\n"), std::string::npos) << cut;
  // The plain curve keeps both points, equal level or not. Each source takes two nodes of its own,
  // hence n2 and n3 for the second.
  EXPECT_NE(cut.find("vv n2 n3 pwl ( \n+ 2.0e+00 7.0e+00\n+ 3.0e+00 8.0e+00\n+ )\n"), std::string::npos) << cut;
}

TEST_F(cGridSpiceExport, ComplexCurvesGiveOneSourcePerPart) {
  cCurvePlotDataSection& s = data.section("ac");
  data.sweep(s, {1, 10}, curvePlotDataType::herz, "frequency");
  add(s, data.complexes(s, "z", {{1, 2}, {3, 4}}));
  build();
  options.flagLineFeedOnly = true;
  options.precision = 1;
  const std::string text = write(&cWriter::exportToSpicePwl);
  EXPECT_NE(text.find("vRe_z_ n0 n1 pwl ( \n+ 1.0e+00 1.0e+00\n+ 1.0e+01 3.0e+00\n+ )\n"), std::string::npos) << text;
  EXPECT_NE(text.find("vIm_z_ n2 n3 pwl ( \n+ 1.0e+00 2.0e+00\n+ 1.0e+01 4.0e+00\n+ )\n"), std::string::npos) << text;
  // A node set takes one real voltage of its node: the complex curve gets
  // none, and one warning says why. Comment lines alone set nothing, so
  // the export fails.
  options.initialConditionX = 1;
  // Starts as true, so the later EXPECT_FALSE can only pass if the writer itself reported failure.
  bool ok = true;
  const std::string ic = write(&cWriter::exportToSpiceIc, &ok);
  EXPECT_FALSE(ok);
  EXPECT_EQ(ic.find(".nodeset"), std::string::npos) << ic;
  const std::string refusal = "The curve \"z\" is complex, which no node set holds; it gets no initial condition.";
  EXPECT_TRUE(log.has(5, refusal)) << log.all();
  // The curve gave two sources above, one per part, yet the message must come once per curve.
  EXPECT_EQ(log.count(refusal), 1) << log.all();
}

// The node set of the exported curve at the initial-condition x (held to
// the curve's x range) picks the state a bistable cell settles in.
TEST_F(cGridSpiceExport, NodeSetsDecideTheOperatingPoint) {
  if (!ox3::test::ngspiceAvailable()) GTEST_SKIP() << "ngspice missing";
  cCurvePlotDataSection& s = data.section("ic");
  data.sweep(s, {0, 1, 2});
  // Only the sign of the value matters to the cell: x = 0 and x = 2 start it on the positive side,
  // x = 1 on the negative.
  add(s, data.doubles(s, "v(a)", {0.9, -0.95, 0.95}));
  // A branch current and a differential voltage: no node set takes them.
  add(s, data.doubles(s, "i(v1)", {5.35914e-04, 1e-3, 2e-3}, curvePlotDataType::ampere));
  add(s, data.doubles(s, "v(a,b)", {1, 2, 3}));
  build();
  // x = -5 is held to 0 and 9 to 2, both positive. At 1.1 the line from -0.95 to 0.95 gives -0.76,
  // still negative, so the cell goes to -1.
  const struct {
    double x;
    double settles;
  } cases[] = {{0, 1}, {1, -1}, {-5, 1}, {1.1, -1}, {9, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.x);
    options.initialConditionX = c.x;
    bool ok = false;
    const std::string text = write(&cWriter::exportToSpiceIc, &ok);
    // Success is expected although two of the three curves are refused: one node set written is
    // enough.
    ASSERT_TRUE(ok);
    // rfind with position 0 can match at the very start only, so this checks a prefix.
    EXPECT_EQ(text.rfind("* Creation Date : Mon Jan 01 00:00:00 2024\r\n* Created by Marnel Software\r\n"
                         "* This file contains initial condition settings for Spice simulations\r\n"
                         "* It was created for x = ",
                         0),
              0u);
    EXPECT_EQ(text.find("i(v1)"), std::string::npos);
    EXPECT_EQ(text.find("v(a,b)"), std::string::npos);
    ox3::test::writeBytes(path("ic.cir"), text);
    // Batch mode answers failure for a run of control commands only.
    ox3::test::runNgspice(dir,
                          "bistable\n.include ic.cir\nB1 a 0 I=V(a)*V(a)*V(a)-V(a)\nR1 a 0 1e9\n"
                          ".control\nop\nprint v(a)\n.endc\n.end\n",
                          "", false);
    EXPECT_NEAR(logged("v(a)"), c.settles, 0.01) << readWholeFile(dir / "ngspice.log");
  }
  EXPECT_TRUE(log.has(5, "The curve \"i(v1)\" is no node voltage; it gets no initial condition."));
  EXPECT_TRUE(log.has(5, "The curve \"v(a,b)\" is no node voltage; it gets no initial condition."));
  EXPECT_EQ(options.exportFormat, curveFileExporterCommon::export_spice_ic);
}

// Cuts of a nested sweep each hold their own run: the first cut of v(out)
// gets its value at the initial-condition x, the next cuts, of the same
// node, none, each said by its name.
TEST_F(cGridSpiceExport, ANodeIsSetOnceByTheFirstOfItsCuts) {
  cCurvePlotDataSection& s = data.section("dc");
  data.sweep(s, {0, 1}, curvePlotDataType::volt, "v(b)");
  data.sweep(s, {0, 0.5, 1}, curvePlotDataType::volt, "v(v-sweep)");
  const unsigned v =
      s.addVariable(data.type(curvePlotProperties::data_double_sweep_matrix, curvePlotDataType::volt), "v(out)");
  s.mVariables[v].mayGrow = true;
  // The second sweep runs fastest: the first three values belong to v(b) = 0 and the last three to
  // v(b) = 1.
  for (double value : {0.0, 0.5, 1.0, 2.0, 2.5, 3.0}) s.mVariables[v].pushBackValue(value);
  grid.setFlagAcceptSeveralSweepVariables(false);
  // Run 1 is added first, so the test tells "first in the grid" apart from "lowest sweep value":
  // the cut at v(b) = 1 must win.
  for (unsigned run : {1u, 0u}) {
    cPostProcessCurveDescription cut(&s, v);
    cut.initForSweepMatrix({0, 1}, {run, 0});
    ASSERT_TRUE(grid.addCurveToPlotDataImpl(cut, derivedCurveFunction::conversion_undefined));
  }
  build();
  options.flagLineFeedOnly = true;
  options.precision = 2;
  options.initialConditionX = 0.75;
  bool ok = false;
  const std::string ic = write(&cWriter::exportToSpiceIc, &ok);
  EXPECT_TRUE(ok);
  // 0.75 is halfway between the sweep points 0.5 and 1, so the cut gives (2.5 + 3) / 2 = 2.75. The
  // comment line names the cut, the node set its node.
  EXPECT_NE(ic.find("* v(out) - v(b)=1\n.nodeset v(out)=2.75e+00\n"), std::string::npos) << ic;
  // First and last occurrence being the same place proves that there is exactly one node set.
  EXPECT_EQ(ic.find(".nodeset"), ic.rfind(".nodeset")) << ic;
  EXPECT_TRUE(log.has(5, "The curve \"v(out) - v(b)=0\" is a second curve of the node v(out), which a node set "
                         "holds once; it gets no initial condition."))
      << log.all();
}

// Three ways to have nothing to export: a text curve alone, a complex sweep variable, and a grid
// without curves. Each must return false and leave the output empty, without even the header
// comment.
TEST_F(cGridSpiceExport, Refusals) {
  cCurvePlotDataSection& s = data.section("r");
  data.sweep(s, {0, 1});
  add(s, data.texts(s, "label", {"a", "b"}));
  build();
  bool ok = true;
  EXPECT_EQ(write(&cWriter::exportToSpicePwl, &ok), "");
  EXPECT_FALSE(ok);
  EXPECT_TRUE(log.has(6, "There are not enough curves to export."));
  // The grid is emptied before each further case; a curve left from the one before would change
  // which refusal is met.
  grid.clear(true);
  cCurvePlotDataSection& t = data.section("t");
  t.addSweepVariable(data.type(curvePlotProperties::data_double_complex, curvePlotDataType::second), "s", 0);
  add(t, data.doubles(t, "v", {}));
  build();
  EXPECT_EQ(write(&cWriter::exportToSpiceIc, &ok), "");
  EXPECT_FALSE(ok);
  EXPECT_TRUE(log.has(6, "The sweep variable is not a real variable."));
  grid.clear(true);
  EXPECT_EQ(write(&cWriter::exportToSpicePwl, &ok), "");
  EXPECT_FALSE(ok);
}

// The XML form puts each source and its node set into the curve list
// that editors accept by drag and drop.
TEST_F(cGridSpiceExport, SourcesInTheCurveList) {
  cCurvePlotDataSection& s = data.section("x");
  data.sweep(s, {0, 1});
  add(s, data.doubles(s, "out", {1, 2}));
  build();
  options.flagLineFeedOnly = true;
  options.precision = 1;
  const std::string text = write(&cWriter::exportToXmlSpice);
  EXPECT_EQ(options.exportFormat, curveFileExporterCommon::export_spice_pwl_xml);
  EXPECT_EQ(text.find("* Creation"), std::string::npos);
  EXPECT_EQ(text.rfind("<?xml version=\"1.0\" ?>\n<ox_didivov_curve_list", 0), 0u) << text;
  // Here the points stand on one line without continuation marks. The bare name "out" has become
  // v(out) in the node set, whose value 1 is that of the curve at x = 0.
  EXPECT_NE(text.find("<spice_pwl_src>\nvout n0 n1 pwl (  0.0e+00 1.0e+00 1.0e+00 2.0e+00 )\n</spice_pwl_src>\n"
                      "<spice_nodeset>\n.nodeset v(out)=1.0e+00\n</spice_nodeset>\n</curve>\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("</ox_didivov_curve_list>"), std::string::npos);
}

}  // namespace
