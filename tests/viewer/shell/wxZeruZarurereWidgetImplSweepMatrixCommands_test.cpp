// ngspice's nested DC sweep (V1 over five steps inside each of V2's three)
// as the viewer reads it by default: one sweep matrix, v(b) (constant over
// each run of V2) its outer sweep, V1's sweep its inner one. Browsed,
// plotted by name, by index and as an n-dimensional cut, and exported,
// ASCII and binary, against the values numpy reads from the file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/oxTestPython.h"
#include "tests/viewer/shell/commandsTestSupport.h"
#include "waveform/model/cCurvePlotDataSection.h"

namespace {

using namespace ox3;
using namespace ox3::test;

const char* const kNestedDc =
    "nested dc\nv1 in 0 dc 0\nv2 b 0 dc 1\nr1 in a 1k\nr2 a b 2k\n.dc v1 0 4 1 v2 0 2 1\n.end\n";
constexpr size_t kInner = 5;
constexpr size_t kOuter = 3;
constexpr size_t kPoints = kInner * kOuter;
// The file's variables in its order; v(b) is the outer sweep.
const std::vector<std::string> kFileNames{"v(v-sweep)", "v(in)", "v(b)", "v(a)", "i(v2)", "i(v1)"};
// The curves of the folded section, in the order the viewer numbers them.
const std::vector<std::string> kCurves{"v(in)", "v(a)", "i(v2)", "i(v1)"};

std::vector<std::string> outputLines(const std::string& program) {
  std::vector<std::string> lines;
  std::istringstream text(pythonOutput(program));
  for (std::string line; std::getline(text, line);) lines.push_back(line);
  return lines;
}

size_t fileColumn(const std::string& name) {
  return size_t(std::find(kFileNames.begin(), kFileNames.end(), name) - kFileNames.begin());
}

class sweepMatrixCommandsTest : public shellCommandFixture, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    shellCommandFixture::SetUp();
    if (HasFatalFailure() || IsSkipped()) return;
    if (!ngspiceAvailable()) GTEST_SKIP() << "ngspice is not installed";
    ASSERT_TRUE(runNgspice(dir, kNestedDc, "nested.raw", GetParam())) << readBytes(path("ngspice.log"));
    numpy = numpyRawValues(path("nested.raw"));
    ASSERT_EQ(numpy.size(), 2 + kPoints * kFileNames.size());
    ASSERT_EQ(numpy[0], double(kPoints));
    ASSERT_EQ(fromThread("set_option export_precision 15"), 0);
    ASSERT_EQ(fromThread("set_option export_only_selected 0"), 0);
    ASSERT_EQ(fromThread("open_file " + path("nested.raw")), 0);
    ASSERT_TRUE(settled());
    ASSERT_EQ(answer("get_number_of_sections"), "1");
    section = answer("get_section_name 0");
  }

  // numpy's value of the file's variable at point p.
  double file(const std::string& name, size_t p) const { return numpy[2 + fileColumn(name) * kPoints + p]; }
  std::string quotedSection() const { return "\"" + section + "\""; }

  // The page's export as numpy reads it: the header, then the columns.
  struct table {
    std::vector<std::string> header;
    std::vector<std::vector<double>> columns;
  };
  table exported(const std::string& page) {
    const std::string csv = path(page + ".csv");
    EXPECT_EQ(fromThread("export_as_data " + page + " " + csv), 0);
    const std::vector<std::string> lines = outputLines(
        "import csv\nimport numpy as np\nrows = list(csv.reader(open('" + csv + "', newline='')))\n"
        "print('|'.join(rows[0]))\n"
        "for c in np.array([[float(v) for v in r] for r in rows[1:]]).T: print(' '.join(repr(float(v)) for v in c))\n");
    table t;
    if (lines.empty()) return t;
    for (size_t from = 0, bar; from <= lines[0].size(); from = bar + 1) {
      bar = lines[0].find('|', from);
      if (bar == std::string::npos) bar = lines[0].size();
      t.header.push_back(lines[0].substr(from, bar - from));
    }
    for (size_t k = 1; k < lines.size(); ++k) {
      std::vector<double> column;
      std::istringstream words(lines[k]);
      for (double v; words >> v;) column.push_back(v);
      t.columns.push_back(column);
    }
    return t;
  }
  // A page holding the one cut: x the inner sweep of one run, y the curve
  // in that run's rows of the file.
  void expectCutPlotted(const std::string& page, const std::string& curve, size_t run) {
    SCOPED_TRACE(page + " " + curve + " run " + std::to_string(run));
    const table t = exported(page);
    ASSERT_EQ(t.columns.size(), 2u) << ::testing::PrintToString(t.header);
    ASSERT_EQ(t.columns[0].size(), kInner);
    for (size_t i = 0; i < kInner; ++i) {
      EXPECT_EQ(t.columns[0][i], file("v(v-sweep)", run * kInner + i)) << i;
      const double want = file(curve, run * kInner + i);
      EXPECT_NEAR(t.columns[1][i], want, 1e-14 * std::abs(want)) << i;
    }
  }
  // Runs the line on a page of its own and expects it refused with a line
  // holding the reason.
  void expectRefused(const std::string& page, const std::string& line, const std::string& reason) {
    SCOPED_TRACE(line);
    ASSERT_EQ(fromThread("add_plot " + page + " analog"), 0);
    host.reset();
    EXPECT_EQ(fromThread(line), 3);
    EXPECT_TRUE(logged(3, reason)) << ::testing::PrintToString(host.logged(3));
  }

  std::vector<double> numpy;
  std::string section;
};

// get_curve_name numbers the two sweeps, then every cut of every curve
// under the curve's complete name with its run's value; the count of
// curves and cuts say so too.
TEST_P(sweepMatrixCommandsTest, EveryCutIsNumberedUnderItsCompleteName) {
  EXPECT_EQ(answer("get_section_number_of_sweep_variables " + quotedSection()), "2");
  EXPECT_EQ(answer("get_section_number_of_cuts " + quotedSection()), std::to_string(kOuter));
  EXPECT_EQ(answer("get_section_number_of_curves " + quotedSection()), std::to_string(2 + kCurves.size()));
  EXPECT_EQ(answer("get_curve_name " + quotedSection() + " 0"), "v(b)");
  EXPECT_EQ(answer("get_curve_name " + quotedSection() + " 1"), "v(v-sweep)");
  int index = 2;
  for (const std::string& curve : kCurves)
    for (size_t run = 0; run < kOuter; ++run, ++index) {
      // ngspice steps V2 by whole volts: the run's value is its number.
      EXPECT_EQ(file("v(b)", run * kInner), double(run));
      EXPECT_EQ(answer("get_curve_name " + quotedSection() + " " + std::to_string(index)),
                curve + " vs v(v-sweep) - v(b)=" + std::to_string(run));
    }
  EXPECT_EQ(run("get_curve_name " + quotedSection() + " " + std::to_string(index)).first, 3);
  EXPECT_TRUE(logged(4, "The curve number " + std::to_string(index) + " was not found in section \"" + section + "\"."));
}

// add_curve_to_plot_by_name takes a cut's complete name, curve and cut
// together, and "*" every cut of every curve; the outer sweep's own curve
// and a plain curve name name no cut.
TEST_P(sweepMatrixCommandsTest, ACutPlotsByItsNameAndStarPlotsEveryCut) {
  ASSERT_EQ(fromThread("add_plot N analog"), 0);
  host.reset();
  EXPECT_EQ(fromThread("add_curve_to_plot_by_name N " + quotedSection() + " \"v(a) vs v(v-sweep) - v(b)=1\" 0"), 0);
  expectCutPlotted("N", "v(a)", 1);

  ASSERT_EQ(fromThread("add_plot S analog"), 0);
  EXPECT_EQ(fromThread("add_curve_to_plot_by_name S " + quotedSection() + " * 0"), 0);
  for (const std::string& line : host.logged(3)) ADD_FAILURE() << line;
  for (const std::string& line : host.logged(4)) ADD_FAILURE() << line;
  const table all = exported("S");
  ASSERT_EQ(all.columns.size(), 1 + kCurves.size() * kOuter) << ::testing::PrintToString(all.header);
  size_t column = 1;
  for (const std::string& curve : kCurves)
    for (size_t run = 0; run < kOuter; ++run, ++column) {
      SCOPED_TRACE(all.header[column]);
      EXPECT_EQ(all.header[column].rfind(curve + " - v(b)=" + std::to_string(run) + " [", 0), 0u);
      ASSERT_EQ(all.columns[column].size(), kInner);
      for (size_t i = 0; i < kInner; ++i) {
        const double want = file(curve, run * kInner + i);
        EXPECT_NEAR(all.columns[column][i], want, 1e-14 * std::abs(want)) << i;
      }
    }

  expectRefused("B", "add_curve_to_plot_by_name B " + quotedSection() + " \"v(b) vs v(v-sweep) - v(b)=1\" 0",
                "The curve \"v(b) vs v(v-sweep) - v(b)=1\" in section \"" + section + "\" was not found.");
  expectRefused("P", "add_curve_to_plot_by_name P " + quotedSection() + " v(a) 0",
                "The curve \"v(a)\" in section \"" + section + "\" was not found.");
}

// add_curve_to_plot_by_index plots the cut get_curve_name names under the
// same number, and add_n_dimensional_curve_to_plot_by_index the cut its
// arrays name; a number or a cut the section does not hold is refused
// with its reason.
TEST_P(sweepMatrixCommandsTest, ACutPlotsByItsIndexAndByItsSweepIndices) {
  for (size_t c = 0; c < kCurves.size(); ++c)
    for (size_t run = 0; run < kOuter; ++run) {
      const std::string index = std::to_string(2 + c * kOuter + run);
      const std::string page = "I" + index;
      ASSERT_EQ(fromThread("add_plot " + page + " analog"), 0);
      host.reset();
      EXPECT_EQ(fromThread("add_curve_to_plot_by_index " + page + " " + quotedSection() + " " + index + " 0"), 0)
          << ::testing::PrintToString(host.logged(3));
      expectCutPlotted(page, kCurves[c], run);

      const std::string cut = "D" + index;
      ASSERT_EQ(fromThread("add_plot " + cut + " analog"), 0);
      EXPECT_EQ(fromThread("add_n_dimensional_curve_to_plot_by_index " + cut + " " + quotedSection() + " " +
                           std::to_string(2 + c) + " [0,1] [" + std::to_string(run) + ",0] 0"),
                0)
          << ::testing::PrintToString(host.logged(3));
      expectCutPlotted(cut, kCurves[c], run);
    }

  const std::string past = std::to_string(2 + kCurves.size() * kOuter);
  expectRefused("R1", "add_curve_to_plot_by_index R1 " + quotedSection() + " " + past + " 0",
                "The curve " + past + " in section \"" + section + "\" was not found.");
  expectRefused("R2", "add_n_dimensional_curve_to_plot_by_index R2 " + quotedSection() + " 3 [0,1] [3,0] 0",
                "The sweep index 3 of \"v(b)\" is not below its 3 values.");
  expectRefused("R3", "add_n_dimensional_curve_to_plot_by_index R3 " + quotedSection() + " 3 [1,1] [0,0] 0",
                "The sweep permutation array does not name each of the 2 sweep variables once.");
  expectRefused("R4", "add_n_dimensional_curve_to_plot_by_index R4 " + quotedSection() + " 3 [0] [2] 0",
                "Sweep permutation array size (1) does not correspond to the number of sweep variables (2).");
  expectRefused("R5", "add_n_dimensional_curve_to_plot_by_index R5 " + quotedSection() + " " +
                          std::to_string(2 + kCurves.size()) + " [0,1] [0,0] 0",
                "The curve " + std::to_string(2 + kCurves.size()) + " in section \"" + section + "\" was not found.");
}

// The other commands by index name the cut get_curve_name and the add
// commands name under the same number, and the n-dimensional ones the cut
// their arrays name: a cut added and removed leaves the plot as it was, a
// highlighted cut is the one the highlighted export holds, a colour goes
// to the curve of the cut, an annotation to the cut on the plot, a curve
// found by name or node to that curve and its first cut; an index
// or a cut the section does not hold is refused with its reason.
TEST_P(sweepMatrixCommandsTest, EveryCommandByIndexNamesTheCutTheAddCommandsName) {
  const std::string s = quotedSection();
  const std::string id = std::to_string(viewer->dataFile.sections.front().mIdentifier);
  const auto cutIndex = [](size_t c, size_t run) { return std::to_string(2 + c * kOuter + run); };
  const auto nDimensional = [](size_t c, size_t run) {
    return std::to_string(2 + c) + " [0,1] [" + std::to_string(run) + ",0]";
  };

  // v(in) of the first run stays on K while each row adds a cut and
  // removes it again.
  ASSERT_EQ(fromThread("add_plot K analog"), 0);
  ASSERT_EQ(fromThread("add_curve_to_plot_by_index K " + s + " " + cutIndex(0, 0) + " 0"), 0);
  const struct {
    std::string add, remove;
  } removals[] = {
      {"add_curve_to_plot_by_index K " + s + " " + cutIndex(2, 1) + " 0",
       "remove_curve_from_plot_by_index K " + s + " " + cutIndex(2, 1)},
      {"add_n_dimensional_curve_to_plot_by_index K " + s + " " + nDimensional(1, 2) + " 0",
       "remove_n_dimensional_curve_from_plot_by_index K " + s + " " + nDimensional(1, 2)},
      {"add_curve_to_plot_by_index K " + s + " " + cutIndex(3, 2) + " 0",
       "remove_n_dimensional_curve_from_plot_by_index K " + s + " " + nDimensional(3, 2)},
      {"add_n_dimensional_curve_to_plot_by_index K " + s + " " + nDimensional(0, 1) + " 0",
       "remove_curve_from_plot_by_index K " + s + " " + cutIndex(0, 1)},
  };
  for (const auto& row : removals) {
    SCOPED_TRACE(row.remove);
    host.reset();
    ASSERT_EQ(fromThread(row.add), 0) << ::testing::PrintToString(host.logged(3));
    EXPECT_EQ(fromThread(row.remove), 0) << ::testing::PrintToString(host.logged(3));
    expectCutPlotted("K", "v(in)", 0);
  }

  // Every cut on H; the export holds the highlighted ones only.
  ASSERT_EQ(fromThread("add_plot H analog"), 0);
  ASSERT_EQ(fromThread("add_curve_to_plot_by_name H " + s + " * 0"), 0);
  ASSERT_EQ(fromThread("set_option export_only_highlighted 1"), 0);
  const struct {
    std::string line;
    size_t curve, run;
  } highlights[] = {
      {"highlight_curve_in_plot_by_index H " + s + " " + cutIndex(1, 2) + " 1", 1, 2},
      {"highlight_n_dimensional_curve_in_plot_by_index H " + s + " " + nDimensional(3, 1) + " 1", 3, 1},
      {"highlight_curve_in_plot_by_id_and_index H " + id + " " + cutIndex(2, 0) + " 1", 2, 0},
  };
  for (const auto& row : highlights) {
    SCOPED_TRACE(row.line);
    host.reset();
    EXPECT_EQ(fromThread(row.line), 0) << ::testing::PrintToString(host.logged(3));
    expectCutPlotted("H", kCurves[row.curve], row.run);
  }
  // i(v2) of the first run stays highlighted while each row highlights a
  // cut beside it and takes the highlight off again.
  const struct {
    std::string highlight, unhighlight;
  } unhighlights[] = {
      {"highlight_curve_in_plot_by_index H " + s + " " + cutIndex(0, 2) + " 0",
       "unhighlight_curve_in_plot_by_index H " + s + " " + cutIndex(0, 2) + " 0"},
      {"highlight_n_dimensional_curve_in_plot_by_index H " + s + " " + nDimensional(1, 1) + " 0",
       "unhighlight_n_dimensional_curve_in_plot_by_index H " + s + " " + nDimensional(1, 1) + " 0"},
      {"highlight_curve_in_plot_by_index H " + s + " " + cutIndex(3, 0) + " 0",
       "unhighlight_curve_in_plot_by_id_and_index H " + id + " " + cutIndex(3, 0) + " 0"},
  };
  for (const auto& row : unhighlights) {
    SCOPED_TRACE(row.unhighlight);
    host.reset();
    EXPECT_EQ(fromThread(row.highlight), 0) << ::testing::PrintToString(host.logged(3));
    EXPECT_EQ(fromThread(row.unhighlight), 0) << ::testing::PrintToString(host.logged(3));
    expectCutPlotted("H", kCurves[2], 0);
  }
  ASSERT_EQ(fromThread("set_option export_only_highlighted 0"), 0);

  // A curve keeps one colouring for all its cuts; colours are written
  // 0xRRGGBB and kept 0x00BBGGRR.
  const struct {
    std::string line;
    size_t curve;
    double colour;
  } colourings[] = {
      {"colorize_curve_by_index " + s + " " + cutIndex(2, 1) + " 255 0 1", 2, double(0xff0000)},
      {"colorize_curve_to_plot_by_id_and_index " + id + " " + cutIndex(3, 2) + " 65280 0 1", 3, double(0x00ff00)},
      {"colorize_curve_by_name " + s + " v(a) 16711680 0 1", 1, double(0x0000ff)},
  };
  for (const auto& row : colourings) {
    SCOPED_TRACE(row.line);
    host.reset();
    EXPECT_EQ(fromThread(row.line), 0) << ::testing::PrintToString(host.logged(3));
    const cCurvePlotDataSection& folded = viewer->dataFile.sections.front();
    EXPECT_EQ(folded.mVariables[folded.findVariableIndex(kCurves[row.curve])].colorization,
              (std::vector<double>{row.colour, 0.0, 1.0}));
  }

  // A node's voltage found by name plots as the index of its first cut.
  ASSERT_EQ(fromThread("add_plot V analog"), 0);
  EXPECT_EQ(fromThread("add_voltage_on_spice_node_to_plot V " + s + " a 0"), 0)
      << ::testing::PrintToString(host.logged(3));
  expectCutPlotted("V", "v(a)", 0);

  // K shows only v(in) of the first run: only that cut takes an annotation.
  const std::string annotate = "add_curve_annotation_to_plot_by_id_and_index K " + id + " ";
  EXPECT_EQ(fromThread(annotate + cutIndex(0, 0) + " point \"mark\" 2"), 0);
  // A refused annotation's error line says why.
  const struct {
    std::string line, reason;
  } annotationRefusals[] = {
      {annotate + cutIndex(0, 1) + " point \"mark\" 2",
       "the plot \"K\" shows no curve " + cutIndex(0, 1) + " of the section with the identifier " + id + "."},
      {annotate + cutIndex(0, 0) + " point \"mark\" 1e9",
       "\" of the plot \"K\" has no value at a place the annotation names."},
  };
  for (const auto& row : annotationRefusals) {
    SCOPED_TRACE(row.line);
    host.reset();
    EXPECT_EQ(fromThread(row.line), 3);
    const auto errors = host.logged(3);
    EXPECT_TRUE(std::any_of(errors.begin(), errors.end(), [&](const std::string& e) {
      return e.find(row.reason) != std::string::npos && e.find("gave no reason") == std::string::npos;
    })) << ::testing::PrintToString(errors);
  }

  const std::string past = cutIndex(kCurves.size(), 0);
  const std::string notFound = " was not found in section \"" + section + "\".";
  const struct {
    std::string line, reason;
  } refusals[] = {
      {"remove_curve_from_plot_by_index R " + s + " " + past, "The curve number " + past + notFound},
      {"highlight_curve_in_plot_by_index R " + s + " " + past + " 1", "The curve number " + past + notFound},
      {"unhighlight_curve_in_plot_by_index R " + s + " 1 0",
       "The curve 1 in section \"" + section + "\" is \"v(v-sweep)\", a sweep variable of the section."},
      {"highlight_curve_in_plot_by_id_and_index R " + id + " " + past + " 1", "The curve number " + past + notFound},
      {"remove_n_dimensional_curve_from_plot_by_index R " + s + " 3 [0,1] [3,0]",
       "The sweep index 3 of \"v(b)\" is not below its 3 values."},
      {"highlight_n_dimensional_curve_in_plot_by_index R " + s + " 3 [1,1] [0,0] 1",
       "The sweep permutation array does not name each of the 2 sweep variables once."},
      {"unhighlight_n_dimensional_curve_in_plot_by_index R " + s + " 3 [0] [2] 0",
       "Sweep permutation array size (1) does not correspond to the number of sweep variables (2)."},
      {"remove_n_dimensional_curve_from_plot_by_index R " + s + " " + std::to_string(2 + kCurves.size()) +
           " [0,1] [0,0]",
       "The curve number " + std::to_string(2 + kCurves.size()) + notFound},
      {"highlight_n_dimensional_curve_in_plot_by_index nosuch " + s + " " + nDimensional(0, 0) + " 1",
       "The plot \"nosuch\" does not exist."},
      {"colorize_curve_by_index " + s + " " + past + " 255", "The curve number " + past + notFound},
      {"colorize_curve_to_plot_by_id_and_index " + id + " " + past + " 255", "The curve number " + past + notFound},
  };
  int page = 0;
  for (const auto& row : refusals) {
    const std::string name = "R" + std::to_string(page++);
    std::string line = row.line;
    if (const size_t at = line.find(" R "); at != std::string::npos) line.replace(at, 3, " " + name + " ");
    expectRefused(name, line, row.reason);
  }
}

// The folded section on a spreadsheet exports as the file holds it: a row
// per point, the outer and the inner sweep beside every curve, 15 rows for
// 3 x 5 points, as CSV, HTML and MAT alike.
TEST_P(sweepMatrixCommandsTest, TheSectionExportsEveryPointAsCsvHtmlAndMat) {
  ASSERT_EQ(fromThread("set_option spreadsheet_expand_by_default 1"), 0);
  ASSERT_EQ(fromThread("add_plot T spreadsheet"), 0);
  host.reset();
  ASSERT_EQ(fromThread("add_curve_to_plot_by_name T " + quotedSection() + " * 0"), 0)
      << ::testing::PrintToString(host.logged(3));
  std::vector<std::string> columns{"v(b)", "v(v-sweep)"};
  columns.insert(columns.end(), kCurves.begin(), kCurves.end());
  // Each format's table as Python reads it: one line of names, then a
  // line per column.
  const std::string readers =
      "import csv, re\nimport numpy as np\nfrom scipy.io import loadmat\n"
      "def show(names, rows):\n"
      "    print('|'.join(re.sub(r' \\[[^\\]]*\\]$', '', n) for n in names))\n"
      "    for c in np.array(rows, dtype=float).T: print(' '.join(repr(float(v)) for v in c))\n"
      "def fromCsv(p):\n"
      "    rows = list(csv.reader(open(p, newline='')))\n"
      "    show(rows[0], rows[1:])\n"
      "def fromHtml(p):\n"
      "    rows = [re.findall(r'<TD>(.*?)</TD>', r) for r in re.findall(r'<TR>(.*?)</TR>', open(p).read(), re.S)]\n"
      "    show(rows[0], rows[1:])\n"
      "def fromMat(p):\n"
      "    m = loadmat(p)\n"
      "    show([str(n[0]) for n in m['curve_names'][0]], m['curve_data'])\n";
  for (const auto& [format, reader] : {std::pair<std::string, std::string>{"csv", "fromCsv"},
                                       {"html", "fromHtml"},
                                       {"matlab", "fromMat"}}) {
    SCOPED_TRACE(format);
    ASSERT_EQ(fromThread("set_option export_file_format " + format), 0);
    const std::string table = path("table." + format);
    ASSERT_EQ(fromThread("export_as_data T " + table), 0) << ::testing::PrintToString(host.logged(3));
    const std::vector<std::string> lines = outputLines(readers + reader + "('" + table + "')\n");
    ASSERT_EQ(lines.size(), 1 + columns.size()) << ::testing::PrintToString(lines);
    std::string names;
    for (const std::string& name : columns) names += (names.empty() ? "" : "|") + name;
    EXPECT_EQ(lines[0], names);
    for (size_t c = 0; c < columns.size(); ++c) {
      SCOPED_TRACE(columns[c]);
      std::istringstream words(lines[1 + c]);
      std::vector<double> values;
      for (double v; words >> v;) values.push_back(v);
      ASSERT_EQ(values.size(), kPoints);
      for (size_t p = 0; p < kPoints; ++p) {
        const double want = file(columns[c], p);
        EXPECT_NEAR(values[p], want, 1e-14 * std::abs(want)) << p;
      }
    }
  }
}

// A table file as Python reads it, CSV, HTML or MAT: the names without
// their units, then per column its cells, nullopt for an empty one.
struct readTable {
  std::vector<std::string> names;
  std::vector<std::vector<std::optional<double>>> columns;
};
readTable readTableFile(const std::string& reader, const std::string& file) {
  const std::vector<std::string> lines = outputLines(
      "import csv, re\nimport numpy as np\nfrom scipy.io import loadmat\n"
      "def show(names, rows):\n"
      "    print('|'.join(re.sub(r' \\[[^\\]]*\\]$', '', str(n)) for n in names))\n"
      "    for c in zip(*rows): print(' '.join('-' if v == '' else repr(float(v)) for v in c))\n"
      "def fromCsv(p):\n"
      "    rows = list(csv.reader(open(p, newline='')))\n"
      "    show(rows[0], rows[1:])\n"
      "def fromHtml(p):\n"
      "    rows = [re.findall(r'<TD>(.*?)</TD>', r) for r in re.findall(r'<TR>(.*?)</TR>', open(p).read(), re.S)]\n"
      "    show(rows[0], rows[1:])\n"
      "def fromMat(p):\n"
      "    m = loadmat(p)\n"
      "    show([str(n[0]) for n in m['curve_names'][0]], m['curve_data'].tolist())\n" +
      reader + "('" + file + "')\n");
  readTable t;
  if (lines.empty()) return t;
  for (size_t from = 0, bar; from <= lines[0].size(); from = bar + 1) {
    bar = lines[0].find('|', from);
    if (bar == std::string::npos) bar = lines[0].size();
    t.names.push_back(lines[0].substr(from, bar - from));
  }
  for (size_t k = 1; k < lines.size(); ++k) {
    std::vector<std::optional<double>> column;
    std::istringstream words(lines[k]);
    for (std::string word; words >> word;)
      column.push_back(word == "-" ? std::nullopt : std::optional<double>(std::stod(word)));
    t.columns.push_back(column);
  }
  return t;
}

const struct {
  const char* format;
  const char* reader;
} kTableFormats[] = {{"csv", "fromCsv"}, {"html", "fromHtml"}, {"matlab", "fromMat"}};

// A spreadsheet whose groups start collapsed: the restriction to the
// expanded part (on by default) writes a row per group, as the screen
// shows it (the outer sweep's value, the other cells empty); without the
// restriction every format writes the file's 15 points, as MAT always does.
TEST_P(sweepMatrixCommandsTest, ACollapsedSpreadsheetExportsItsScreenOrEveryPoint) {
  ASSERT_EQ(fromThread("add_plot SS spreadsheet"), 0);
  host.reset();
  ASSERT_EQ(fromThread("add_curve_to_plot_by_name SS " + quotedSection() + " \"*\" 0"), 0)
      << ::testing::PrintToString(host.logged(3));
  std::vector<std::string> columns{"v(b)", "v(v-sweep)"};
  columns.insert(columns.end(), kCurves.begin(), kCurves.end());
  for (const bool onlyVisible : {true, false}) {
    ASSERT_EQ(fromThread(std::string("set_option export_only_visible ") + (onlyVisible ? "1" : "0")), 0);
    for (const auto& format : kTableFormats) {
      SCOPED_TRACE(std::string(format.format) + (onlyVisible ? " only visible" : " every row"));
      ASSERT_EQ(fromThread(std::string("set_option export_file_format ") + format.format), 0);
      const std::string written = path(std::string("ss.") + format.format);
      ASSERT_EQ(fromThread("export_as_data SS " + written), 0) << ::testing::PrintToString(host.logged(3));
      const readTable t = readTableFile(format.reader, written);
      ASSERT_EQ(t.names, columns);
      ASSERT_EQ(t.columns.size(), columns.size());
      const bool screen = onlyVisible && std::string(format.format) != "matlab";
      for (size_t c = 0; c < columns.size(); ++c) {
        SCOPED_TRACE(columns[c]);
        ASSERT_EQ(t.columns[c].size(), screen ? kOuter : kPoints);
        for (size_t row = 0; row < t.columns[c].size(); ++row) {
          if (screen && c > 0) {
            EXPECT_FALSE(t.columns[c][row].has_value()) << row;
            continue;
          }
          const double want = file(columns[c], screen ? row * kInner : row);
          ASSERT_TRUE(t.columns[c][row].has_value()) << row;
          EXPECT_NEAR(*t.columns[c][row], want, 1e-14 * std::abs(want)) << row;
        }
      }
    }
  }
}

// A plot's export names a cut's x column after the sweep it runs over, in
// MAT as in CSV: a cut by index over the inner sweep, and n-dimensional
// cuts over either sweep.
TEST_P(sweepMatrixCommandsTest, ACutExportsItsXColumnUnderItsOwnSweep) {
  const std::string s = quotedSection();
  // v(a) is the second curve: index 3 for the arrays, 2 + kOuter + run for
  // its cuts in get_curve_name's numbering.
  const struct {
    std::string plotted;
    std::string x;
    size_t first, step, count;  // the file's points the cut holds
  } cuts[] = {
      {s + " " + std::to_string(2 + kOuter + 1) + " 0", "v(v-sweep)", 1 * kInner, 1, kInner},
      {s + " 3 [0,1] [2,0] 0", "v(v-sweep)", 2 * kInner, 1, kInner},
      {s + " 3 [1,0] [0,3] 0", "v(b)", 3, kInner, kOuter},
  };
  int page = 0;
  for (const auto& cut : cuts) {
    const std::string name = "X" + std::to_string(page++);
    SCOPED_TRACE(cut.plotted);
    ASSERT_EQ(fromThread("add_plot " + name + " analog"), 0);
    host.reset();
    const bool nDimensional = cut.plotted.find('[') != std::string::npos;
    ASSERT_EQ(fromThread((nDimensional ? "add_n_dimensional_curve_to_plot_by_index " : "add_curve_to_plot_by_index ") +
                         name + " " + cut.plotted),
              0)
        << ::testing::PrintToString(host.logged(3));
    for (const auto& format : {kTableFormats[0], kTableFormats[2]}) {
      SCOPED_TRACE(format.format);
      ASSERT_EQ(fromThread(std::string("set_option export_file_format ") + format.format), 0);
      const std::string written = path(name + "." + format.format);
      ASSERT_EQ(fromThread("export_as_data " + name + " " + written), 0) << ::testing::PrintToString(host.logged(3));
      const readTable t = readTableFile(format.reader, written);
      ASSERT_EQ(t.names.size(), 2u);
      EXPECT_EQ(t.names[0], cut.x);
      EXPECT_EQ(t.names[1].rfind("v(a)", 0), 0u) << t.names[1];
      ASSERT_EQ(t.columns.size(), 2u);
      ASSERT_EQ(t.columns[0].size(), cut.count);
      for (size_t i = 0; i < cut.count; ++i) {
        const size_t point = cut.first + i * cut.step;
        EXPECT_EQ(t.columns[0][i], file(cut.x, point)) << i;
        const double want = file("v(a)", point);
        ASSERT_TRUE(t.columns[1][i].has_value());
        EXPECT_NEAR(*t.columns[1][i], want, 1e-14 * std::abs(want)) << i;
      }
    }
  }
}

// A plotting command by index that names no curve fails with one line
// giving the one real reason: arrays that name no cut, or an index that
// names a sweep variable (as get_curve_name names it).
TEST_P(sweepMatrixCommandsTest, APlotByIndexThatNamesNoCurveSaysTheOneRealReason) {
  const std::string s = quotedSection();
  const std::string in = " in section \"" + section + "\"";
  const struct {
    std::string line, reason;
  } refusals[] = {
      {"add_n_dimensional_curve_to_plot_by_index P " + s + " 3 [0,1] [5,0] 0",
       "The sweep index 5 of \"v(b)\" is not below its 3 values."},
      {"add_n_dimensional_curve_to_plot_by_index P " + s + " 3 [0] [2] 0",
       "Sweep permutation array size (1) does not correspond to the number of sweep variables (2)."},
      {"add_n_dimensional_curve_to_plot_by_index P " + s + " 3 [0,1] [0] 0",
       "Sweep index array size (1) does not correspond to the number of sweep variables (2)."},
      {"add_curve_to_plot_by_index P " + s + " 0 0", "The curve 0" + in + " is \"v(b)\", a sweep variable of the section."},
      {"add_curve_to_plot_by_index P " + s + " 1 0",
       "The curve 1" + in + " is \"v(v-sweep)\", a sweep variable of the section."},
      {"add_n_dimensional_curve_to_plot_by_index P " + s + " 0 [0,1] [0,0] 0",
       "The curve 0" + in + " is \"v(b)\", a sweep variable of the section."},
  };
  ASSERT_EQ(fromThread("add_plot P analog"), 0);
  EXPECT_EQ(answer("get_curve_name " + s + " 0"), "v(b)");
  EXPECT_EQ(answer("get_curve_name " + s + " 1"), "v(v-sweep)");
  for (const auto& row : refusals) {
    SCOPED_TRACE(row.line);
    host.reset();
    EXPECT_EQ(fromThread(row.line), 3);
    const std::vector<std::string> lines = host.logged(3);
    ASSERT_EQ(lines.size(), 1u) << ::testing::PrintToString(lines);
    EXPECT_NE(lines[0].find(row.reason), std::string::npos) << lines[0];
    EXPECT_EQ(lines[0].find("was not found"), std::string::npos) << lines[0];
  }
}

// A spreadsheet computes no curve from an expression: the command says so.
TEST_P(sweepMatrixCommandsTest, AnAlgebraicCurveOnASpreadsheetIsRefusedWithItsReason) {
  ASSERT_EQ(fromThread("add_plot SS spreadsheet"), 0);
  host.reset();
  EXPECT_EQ(fromThread("add_algebraic_curve_to_plot SS \"2*x\""), 3);
  EXPECT_TRUE(logged(3, "the page \"SS\" is a spreadsheet, which takes no algebraic curve"))
      << ::testing::PrintToString(host.logged(3));
}

INSTANTIATE_TEST_SUITE_P(Raw, sweepMatrixCommandsTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& ascii) {
                           return ascii.param ? std::string("Ascii") : std::string("Binary");
                         });

}  // namespace
