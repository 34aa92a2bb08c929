// Runs of an RC stage compared on one page of the viewer and exported with
// export_as_data; every file is read by the tool that reads it: ngspice
// plays the sources back, scipy loads the MAT file, Python's csv reads the
// table, and the values are those of ngspice's raw files.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tests/viewer/shell/commandsTestSupport.h"
#include "tests/waveform/gridexport/gridExportTestSupport.h"

namespace {

using namespace ox3;
using namespace ox3::test;

const char* const kRunResistors[] = {"1k", "2k", "4k"};

std::string runsRcTransient(const std::string& resistor) {
  return "rc " + resistor + "\nv1 in 0 dc 0 pulse(0 1 0 1u 1u 1m 2m)\nr1 in out " + resistor +
         "\nc1 out 0 0.1u\n.tran 10u 1m\n.end\n";
}

// The reference values of the runs as Python literals: a list of
// (times, values) pairs.
std::string pythonRuns(const std::vector<rawPlot>& runs, size_t variable) {
  std::string text = "[";
  for (const rawPlot& run : runs) {
    text += "(" + pythonList(run.values[0]) + "," + pythonList(run.values[variable]) + "),";
  }
  return text + "]";
}

// Python that prints the labels of a table (one a line, after their
// count), then for each run "match <rows found> <values off>": the values
// of curve column k + 1 at the rows of run k's own times against ngspice's.
// `load` sets `head` (the labels) and `table` (rows of numbers, NaN for an
// empty cell).
std::string pythonComparison(const std::string& load, const std::string& runs) {
  return "import numpy as np\n" + load +
         "\nprint(len(head))\nfor h in head: print(h)\n"
         "t = table[:, 0]\n"
         "for k, (rt, rv) in enumerate(" + runs + "):\n"
         "  found = off = 0\n"
         "  for x, v in zip(rt, rv):\n"
         "    at = np.nonzero(np.isclose(t, x, rtol=1e-12, atol=0))[0]\n"
         "    if len(at) == 0: continue\n"
         "    found += 1\n"
         "    if not abs(table[at[0], k + 1] - v) <= 1e-4 * max(abs(v), 1e-3): off += 1\n"
         "  print('match', found, off)\n";
}

// A started viewer with the three runs' v(out) on page P.
class runsExportWallClockTest : public shellCommandFixture {
 protected:
  // False without ngspice.
  bool plotThreeRuns() {
    if (!ngspiceAvailable()) return false;
    for (const char* resistor : kRunResistors) {
      const std::string raw = std::string("rc") + resistor + ".raw";
      if (!simulate(runsRcTransient(resistor), raw)) return false;
      const std::vector<rawPlot> plots = decodeBinaryRaw(readBytes(path(raw)));
      EXPECT_EQ(plots.size(), 1u);
      if (plots.empty()) return false;
      runs.push_back(plots.front());
      EXPECT_EQ(fromThread("open_file " + path(raw)), 0);
      EXPECT_TRUE(settled());
    }
    EXPECT_EQ(viewer->dataFile.sectionCount, 3u);
    if (viewer->dataFile.sectionCount != 3) return false;
    EXPECT_EQ(fromThread("add_plot P analog"), 0);
    for (const cCurvePlotDataSection& section : viewer->dataFile.sections) {
      EXPECT_EQ(fromThread("add_curve_to_plot \"" + section.completeName(false) + "\" v(out) P"), 0);
    }
    gtkPumpFor(50);
    return true;
  }
  // The file export_as_data writes in the format of the export option.
  std::string exported(const std::string& format, const std::string& name) {
    // No curve of the page is selected: all of them go.
    EXPECT_EQ(fromThread("set_option export_only_selected 0"), 0);
    if (!format.empty()) {
      EXPECT_EQ(fromThread("set_option export_file_format " + format), 0);
    }
    EXPECT_EQ(fromThread("export_as_data P " + path(name)), 0) << name << testing::PrintToString(host.messages);
    return readBytes(path(name));
  }
  // The index of the run's v(out) in ngspice's file.
  size_t outIndex(const rawPlot& run) const {
    for (size_t k = 0; k < run.names.size(); ++k)
      if (run.names[k] == "v(out)") return k;
    ADD_FAILURE() << "no v(out)";
    return 0;
  }
  // The labels a comparison printed, and its match lines checked: every
  // time of every run found, none of its values off.
  std::vector<std::string> checkedLabels(const std::vector<std::string>& lines) {
    std::vector<std::string> labels;
    EXPECT_FALSE(lines.empty());
    if (lines.empty()) return labels;
    const size_t count = std::stoul(lines[0]);
    for (size_t k = 1; k <= count && k < lines.size(); ++k) labels.push_back(lines[k]);
    std::vector<std::string> matches(lines.begin() + long(std::min(lines.size(), count + 1)), lines.end());
    EXPECT_EQ(matches.size(), runs.size()) << testing::PrintToString(lines);
    for (size_t k = 0; k < matches.size() && k < runs.size(); ++k) {
      EXPECT_EQ(matches[k], "match " + std::to_string(runs[k].points) + " 0") << kRunResistors[k];
    }
    return labels;
  }
  // Three curve labels besides the sweep's, distinct, each naming its run's
  // file.
  void expectOneLabelPerRun(const std::vector<std::string>& labels, const std::string& prefix,
                            const std::string& suffix) {
    ASSERT_EQ(labels.size(), 4u) << testing::PrintToString(labels);
    EXPECT_EQ(std::set<std::string>(labels.begin() + 1, labels.end()).size(), 3u) << testing::PrintToString(labels);
    for (size_t k = 0; k < 3; ++k) {
      const std::string& label = labels[k + 1];
      EXPECT_EQ(label.rfind(prefix, 0), 0u) << label;
      EXPECT_NE(label.find(std::string("rc") + kRunResistors[k]), std::string::npos) << label;
      EXPECT_GE(label.size(), suffix.size());
      EXPECT_EQ(label.substr(label.size() - std::min(label.size(), suffix.size())), suffix) << label;
    }
  }

  std::vector<rawPlot> runs;
};

TEST_F(runsExportWallClockTest, CsvColumnsSayTheirRunAndHoldItsValues) {
  if (!plotThreeRuns()) GTEST_SKIP() << "ngspice is not installed";
  exported("csv", "runs.csv");
  const std::string load = "import csv\nrows = list(csv.reader(open('" + path("runs.csv") +
                           "', newline='')))\nhead = rows[0]\n"
                           "table = np.array([[float(c) if c.strip() else np.nan for c in r] for r in rows[1:]])";
  const auto labels = checkedLabels(pythonLines(pythonComparison(load, pythonRuns(runs, outIndex(runs[0])))));
  ASSERT_FALSE(labels.empty());
  EXPECT_EQ(labels[0], "time [s]");
  expectOneLabelPerRun(labels, "v(out) - ", " [V]");

  // The HTML table of a report says the same.
  const std::string html = exported("html", "runs.html");
  for (size_t k = 1; k < labels.size(); ++k) EXPECT_NE(html.find(labels[k]), std::string::npos) << labels[k];
}

TEST_F(runsExportWallClockTest, MatFileNamesThreeDistinctCurvesForScipy) {
  if (!plotThreeRuns()) GTEST_SKIP() << "ngspice is not installed";
  exported("matlab", "runs.mat");
  const std::string load = "import scipy.io\nm = scipy.io.loadmat('" + path("runs.mat") +
                           "')\nhead = [str(n[0]) for n in m['curve_names'].ravel()]\n"
                           "table = np.asarray(m['curve_data'], dtype=float)";
  const auto labels = checkedLabels(pythonLines(pythonComparison(load, pythonRuns(runs, outIndex(runs[0])))));
  ASSERT_FALSE(labels.empty());
  EXPECT_EQ(labels[0], "time");
  expectOneLabelPerRun(labels, "v(out) - ", "");
}

// A name ending in ".mat" is a MATLAB file whatever format the option
// chose: scipy loads it, and the line says which format was written. A
// precision beyond the digits of a double, as a settings file may hold,
// writes 17 digits and ends.
TEST_F(runsExportWallClockTest, ANameEndingInAFormatsExtensionIsWrittenInThatFormat) {
  if (!plotThreeRuns()) GTEST_SKIP() << "ngspice is not installed";
  exported("csv", "named.mat");
  EXPECT_EQ(configuration.exportSelection, 0u) << "the chosen format stays";
  EXPECT_TRUE(logged(1, "Exported data to file \"" + path("named.mat") +
                            "\" as MATLAB level 5, the format its name ends in."))
      << testing::PrintToString(host.logged(1));
  const std::string load = "import scipy.io\nm = scipy.io.loadmat('" + path("named.mat") +
                           "')\nhead = [str(n[0]) for n in m['curve_names'].ravel()]\n"
                           "table = np.asarray(m['curve_data'], dtype=float)";
  const auto labels = checkedLabels(pythonLines(pythonComparison(load, pythonRuns(runs, outIndex(runs[0])))));
  EXPECT_EQ(labels.size(), 4u) << testing::PrintToString(labels);

  configuration.exportPrecision = 4000000000u;
  exported("csv", "wide.csv");
  const std::vector<std::string> digits = pythonLines(
      "import csv\nrows = list(csv.reader(open('" + path("wide.csv") + "', newline='')))[1:]\n"
      "print(max(len(c.split('e')[0].replace('-', '').replace('.', '').lstrip('0')) for r in rows for c in r if c.strip()))\n");
  ASSERT_EQ(digits.size(), 1u) << testing::PrintToString(digits);
  EXPECT_LE(std::stoi(digits[0]), 18) << "17 digits after the first";
}

// ngspice takes the sources as written, each loaded with 1k at both of its
// nodes, and plays every run back as numpy interpolates it.
TEST_F(runsExportWallClockTest, PiecewiseLinearSourcesOfThreeRunsSimulateInNgspice) {
  if (!plotThreeRuns()) GTEST_SKIP() << "ngspice is not installed";
  const std::string text = exported("spice_pwl", "runs.pwl");
  std::set<std::string> names;
  for (size_t at = text.find("\n*       "); at != std::string::npos; at = text.find("\n*       ", at + 1)) {
    const size_t begin = at + 9, end = text.find_first_of("\r\n", begin);
    names.insert(text.substr(begin, end - begin));
  }
  EXPECT_EQ(names.size(), 3u) << text.substr(0, 400);
  for (const char* nodes : {" n0 n1 pwl (", " n2 n3 pwl (", " n4 n5 pwl ("})
    EXPECT_NE(text.find(nodes), std::string::npos) << nodes;

  const double at = 0.35e-3;
  std::string deck = "runs played back\n.include runs.pwl\n";
  for (int node = 0; node < 6; ++node) deck += "rl" + std::to_string(node) + " n" + std::to_string(node) + " 0 1k\n";
  deck += ".tran 10u 1m\n";
  for (int k = 0; k < 3; ++k) {
    deck += ".meas tran m" + std::to_string(k) + " find par('v(n" + std::to_string(2 * k) + ")-v(n" +
            std::to_string(2 * k + 1) + ")') at=0.35m\n";
  }
  deck += ".end\n";
  ASSERT_TRUE(runNgspice(dir, deck, "", false)) << readBytes(path("ngspice.log"));
  const std::string log = readBytes(path("ngspice.log"));
  EXPECT_EQ(log.find("already exists"), std::string::npos) << log;
  EXPECT_EQ(log.find("singular"), std::string::npos) << log;
  for (size_t k = 0; k < 3; ++k) {
    SCOPED_TRACE(kRunResistors[k]);
    const size_t out = outIndex(runs[k]);
    const std::vector<double> expected = pythonNumbers("import numpy as np\nprint(np.interp(" + std::to_string(at) +
                                                       "," + pythonList(runs[k].values[0]) + "," +
                                                       pythonList(runs[k].values[out]) + "))");
    ASSERT_EQ(expected.size(), 1u);
    const std::string key = "m" + std::to_string(k);
    const size_t line = log.find("\n" + key + " ");
    ASSERT_NE(line, std::string::npos) << log;
    const size_t equals = log.find('=', line);
    ASSERT_NE(equals, std::string::npos);
    EXPECT_NEAR(std::stod(log.substr(equals + 1)), expected[0], 1e-4);
  }
}

// The value change dump names each run's curve by its run; the initial
// conditions set the node once, from the first run, and name that run.
TEST_F(runsExportWallClockTest, VcdReferencesAndInitialConditionsSayTheirRun) {
  if (!plotThreeRuns()) GTEST_SKIP() << "ngspice is not installed";
  const std::string vcd = exported("vcd", "runs.vcd");
  std::set<std::string> references;
  std::istringstream lines(vcd);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    std::string var, kind, size, code, reference;
    if (words >> var >> kind >> size >> code >> reference && var == "$var") references.insert(reference);
  }
  EXPECT_EQ(references.size(), 3u) << vcd.substr(0, 600);
  for (const char* resistor : kRunResistors) {
    EXPECT_EQ(std::count_if(references.begin(), references.end(),
                            [&](const std::string& r) { return r.find(std::string("rc") + resistor) != std::string::npos; }),
              1)
        << resistor;
  }

  configuration.exportSelection = 8;  // SPICE initial conditions
  const std::string ic = exported("", "runs.ic");
  std::vector<std::string> comments;
  std::istringstream icLines(ic);
  size_t nodesets = 0;
  for (std::string line; std::getline(icLines, line);) {
    if (line.rfind(".nodeset v(out)=", 0) == 0) ++nodesets;
    if (line.rfind("* v(out) - ", 0) == 0) comments.push_back(line);
  }
  EXPECT_EQ(nodesets, 1u) << ic;
  ASSERT_EQ(comments.size(), 1u) << ic;
  EXPECT_NE(comments[0].find(std::string("rc") + kRunResistors[0]), std::string::npos) << ic;
}

// An AC run's complex v(out), shown as both its parts, is written once:
// its real and imaginary parts, ngspice's values.
TEST_F(runsExportWallClockTest, ComplexCurveIsWrittenOnceAsItsTwoParts) {
  if (!ngspiceAvailable()) GTEST_SKIP() << "ngspice is not installed";
  ASSERT_TRUE(simulate("rc ac\nv1 in 0 dc 0 ac 1\nr1 in out 1k\nc1 out 0 0.1u\n.ac dec 10 10 100k\n.end\n", "ac.raw"));
  const std::vector<rawPlot> plots = decodeBinaryRaw(readBytes(path("ac.raw")));
  ASSERT_EQ(plots.size(), 1u);
  const rawPlot& ac = plots.front();
  ASSERT_TRUE(ac.complex);
  ASSERT_EQ(fromThread("open_file " + path("ac.raw")), 0);
  ASSERT_TRUE(settled());
  ASSERT_EQ(fromThread("add_plot P analog"), 0);
  ASSERT_EQ(fromThread("add_curve_to_plot \"" + viewer->dataFile.sections.front().completeName(false) +
                       "\" v(out) P"),
            0);
  gtkPumpFor(50);
  exported("csv", "ac.csv");
  size_t out = 0;
  for (size_t k = 0; k < ac.names.size(); ++k)
    if (ac.names[k] == "v(out)") out = k;
  ASSERT_NE(out, 0u);
  std::vector<double> frequency, re, im;
  for (size_t p = 0; p < ac.points; ++p) {
    frequency.push_back(ac.values[0][2 * p]);
    re.push_back(ac.values[out][2 * p]);
    im.push_back(ac.values[out][2 * p + 1]);
  }
  const std::vector<std::string> lines = pythonLines(
      "import csv\nimport numpy as np\nrows = list(csv.reader(open('" + path("ac.csv") +
      "', newline='')))\nfor h in rows[0]: print(h)\n"
      "t = np.array([[float(c) for c in r] for r in rows[1:]])\n"
      "ok = t.shape == (" + std::to_string(ac.points) + ", 3) and np.allclose(t[:, 0], " + pythonList(frequency) +
      ", rtol=1e-12, atol=0) and np.allclose(t[:, 1], " + pythonList(re) + ", rtol=1e-4, atol=1e-9)"
      " and np.allclose(t[:, 2], " + pythonList(im) + ", rtol=1e-4, atol=1e-9)\nprint('values', ok)");
  ASSERT_EQ(lines.size(), 4u) << testing::PrintToString(lines);
  EXPECT_EQ(lines[1], "Re(v(out)) [V]");
  EXPECT_EQ(lines[2], "Im(v(out)) [V]");
  EXPECT_EQ(lines[3], "values True");
}

}  // namespace
