// Results of the calculator plotted and exported by command: a function
// that changes what a value means gives its result the unit of what it is,
// in the file's header as on the plot's axis; an export with no row to
// write fails with its reason, writes no file and says nothing of one.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/oxTestPython.h"
#include "tests/viewer/shell/commandsTestSupport.h"
#include "viewer/plots/wxSinglePlotWidgetImpl.h"
#include "viewer/shell/wxCurveDrawWidgetImpl.h"

namespace {

using namespace ox3;
using namespace ox3::test;
using resultExportsAnalogPage = wxCurveDrawWidgetImpl<wxAnalogPlotDrawWidgetImpl>;

constexpr const char* kResultExportsAcCircuit =
    "rc low pass\nv1 in 0 dc 0 ac 1\nr1 in out 1k\nc1 out 0 1u\n.ac dec 10 1 100k\n.end\n";

class resultExportsWallClockTest : public shellCommandFixture {
 protected:
  // Opens ngspice's AC sweep of an RC low pass; false without ngspice.
  bool openAcSweep() {
    if (!ngspiceAvailable() || !simulate(kResultExportsAcCircuit, "ac.raw")) return false;
    EXPECT_EQ(fromThread("open_file " + path("ac.raw")), 0);
    EXPECT_TRUE(settled());
    EXPECT_EQ(fromThread("set_option export_only_selected 0"), 0);
    EXPECT_EQ(fromThread("set_option export_precision 15"), 0);
    if (viewer->dataFile.sectionCount != 1) return false;
    section = viewer->dataFile.sections.front().completeName(false);
    return true;
  }
  std::string curveOf(const std::string& name) {
    return "waveform(\\\"" + section + "\\\",\\\"" + name + "\\\")";
  }
  std::string section;
  // The page holding the one result of the expression, exported to file.
  int plotAndExport(const std::string& page, const std::string& expression, const std::string& file) {
    EXPECT_EQ(fromThread("add_plot " + page + " analog"), 0);
    EXPECT_EQ(fromThread("add_algebraic_curve_to_plot " + page + " \"" + expression + "\""), 0) << expression;
    gtkPumpFor(50);
    return fromThread("export_as_data " + page + " " + path(file));
  }
  wxSinglePlotWidgetImpl* plotOf(const std::string& page) {
    auto* analog = dynamic_cast<resultExportsAnalogPage*>(book().getDrawArea(page));
    if (analog == nullptr || analog->contentImpl == nullptr || analog->contentImpl->plotWindows.empty()) return nullptr;
    return analog->contentImpl->plotWindows.front();
  }
  std::vector<std::string> curvesOf(const std::string& page) {
    std::vector<std::string> names;
    if (const wxSinglePlotWidgetImpl* plot = plotOf(page))
      for (const auto& curve : plot->curves) names.push_back(curve.curveDescription.getName());
    return names;
  }
  std::string firstLine(const std::string& file) {
    const std::string text = readBytes(path(file));
    return text.substr(0, text.find('\n'));
  }
};

TEST_F(resultExportsWallClockTest, DecibelsAndPhasesExportUnderTheirOwnUnits) {
  if (!openAcSweep()) GTEST_SKIP() << "ngspice is not installed";
  const std::vector<rawPlot> plots = decodeBinaryRaw(readBytes(path("ac.raw")));
  ASSERT_EQ(plots.size(), 1u);
  ASSERT_TRUE(plots[0].complex);
  const auto out = std::find(plots[0].names.begin(), plots[0].names.end(), "v(out)");
  ASSERT_NE(out, plots[0].names.end());
  const std::string sweep = "import numpy as np\nf = np.array(" + pythonList(plots[0].values[0]) +
                            ").reshape(-1, 2)[:, 0]\nv = np.array(" +
                            pythonList(plots[0].values[size_t(out - plots[0].names.begin())]) +
                            ").reshape(-1, 2) @ np.array([1, 1j])\n";
  // The unit's symbol, as the viewer writes it in the file's header and on
  // the plot's axis.
  struct cUnitCase {
    const char* function;
    const char* symbol;
    const char* numpy;
  };
  for (const cUnitCase& row :
       {cUnitCase{"db", "db", "20 * np.log10(np.abs(v))"}, cUnitCase{"phase", "rads", "np.angle(v)"},
        cUnitCase{"arg", "rads", "np.angle(v)"}, cUnitCase{"angle", "deg", "np.degrees(np.angle(v))"}}) {
    SCOPED_TRACE(row.function);
    const std::string file = std::string(row.function) + ".csv";
    const std::string page = std::string("P") + row.function;
    ASSERT_EQ(plotAndExport(page, std::string(row.function) + "(" + curveOf("v(out)") + ")", file), 0);
    EXPECT_EQ(firstLine(file), "\"Frequeny [Hz]\",\"plot [" + std::string(row.symbol) + "]\"") << readBytes(path(file));
    wxSinglePlotWidgetImpl* plot = plotOf(page);
    ASSERT_NE(plot, nullptr);
    EXPECT_EQ(plot->y1Axis.label, row.symbol);
    // Every row as numpy computes it from the raw file's complex values.
    EXPECT_EQ(pythonOutput(sweep + "import csv\nrows = list(csv.reader(open('" + path(file) +
                           "')))[1:]\ngot = np.array(rows, dtype=float)\nwant = " + row.numpy +
                           "\nprint(len(got) == len(f) and np.allclose(got[:, 0], f, rtol=1e-13) and "
                           "np.allclose(got[:, 1], want, rtol=1e-12, atol=1e-12))\n"),
              "True\n");
  }
}

// A plot whose curves hold no value on its x axis writes no row: the
// export fails with the reason, and no line says it was written. A
// function of x has values wherever the axis stands: its rows are written
// and said so.
TEST_F(resultExportsWallClockTest, AnExportWithoutRowsFailsWithItsReason) {
  if (!openAcSweep()) GTEST_SKIP() << "ngspice is not installed";
  const auto exportedLines = [&](size_t from) {
    size_t count = 0;
    const std::vector<std::string> infos = host.logged(1);
    for (size_t k = from; k < infos.size(); ++k) count += infos[k].rfind("Exported data to file", 0) == 0 ? 1 : 0;
    return count;
  };
  size_t before = host.logged(1).size();
  EXPECT_EQ(plotAndExport("Pfft", "fft(" + curveOf("v(out)") + ")*hann(4096)", "fft.csv"), 3)
      << readBytes(path("fft.csv"));
  EXPECT_TRUE(logged(3, "Failed to export to file \"" + path("fft.csv") +
                            "\" (\"plot\" has no values on the plot's x axis)."));
  EXPECT_EQ(exportedLines(before), 0u);
  EXPECT_FALSE(std::filesystem::exists(path("fft.csv")));

  before = host.logged(1).size();
  ASSERT_EQ(plotAndExport("Px", "sin(6.283e6*x)", "x.csv"), 0);
  EXPECT_EQ(exportedLines(before), 1u);
  EXPECT_EQ(pythonOutput("import numpy as np, csv\nrows = np.array(list(csv.reader(open('" + path("x.csv") +
                         "')))[1:], dtype=float)\nprint(len(rows) > 0 and np.allclose(rows[:, 1], "
                         "np.sin(6.283e6 * rows[:, 0]), rtol=0, atol=1e-7))\n"),
            "True\n");
}

// A viewer that is not on screen, as a program's viewer over a command
// dialogue may be: its pages have no width for a function of x to be
// sampled over.
class resultExportsNotShownWallClockTest : public resultExportsWallClockTest {
 protected:
  void SetUp() override {
    OX_REQUIRE_DISPLAY();
    ASSERT_TRUE(dir.ok());
    configuration.autoReloadInterval = 0.0;
    app = std::make_unique<gtkApplicationRoot>();
    window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_default_size(GTK_WINDOW(window), 900, 650);
    viewer = new wxZeruZarurereWidgetImpl(*app, window, configuration, host, 0, 0, 900, 650);
    viewer->startup();
    ASSERT_TRUE(gtkPumpUntil([&] { return host.count(301) == 1 && ready(); }));
  }
};

TEST_F(resultExportsNotShownWallClockTest, AFunctionOfXWithoutRowsFailsWithItsReason) {
  if (!openAcSweep()) GTEST_SKIP() << "ngspice is not installed";
  const size_t before = host.logged(1).size();
  EXPECT_EQ(plotAndExport("Px", "sin(6.283e6*x)", "x.csv"), 3) << readBytes(path("x.csv"));
  EXPECT_TRUE(
      logged(3, "Failed to export to file \"" + path("x.csv") + "\" (\"plot\" has no values on the plot's x axis)."));
  const std::vector<std::string> infos = host.logged(1);
  for (size_t k = before; k < infos.size(); ++k)
    EXPECT_EQ(infos[k].find("Exported data to file"), std::string::npos) << infos[k];
  EXPECT_FALSE(std::filesystem::exists(path("x.csv")));
}


// The initial conditions of a plot that shows a node of ngspice's run, the
// inverse FFT of its FFT and that result's real part under a name of its
// own: the node and the real part get their lines, which ngspice takes;
// the complex result gets none, since a node set holds one real voltage,
// and the log says so. No name is written twice.
TEST_F(resultExportsWallClockTest, AComplexCurveGetsNoInitialConditionAndSaysWhy) {
  if (!ngspiceAvailable()) GTEST_SKIP() << "ngspice is not installed";
  ASSERT_TRUE(simulate("* sine\nV1 sig 0 SIN(0.5 0.95 1e6)\nR1 sig 0 1k\n.tran 1n 10u\n.end\n", "sine.raw"));
  ASSERT_EQ(fromThread("open_file " + path("sine.raw")), 0);
  ASSERT_TRUE(settled());
  ASSERT_EQ(fromThread("set_option export_only_selected 0"), 0);
  section = viewer->dataFile.sections.front().completeName(false);
  ASSERT_EQ(fromThread("add_plot F analog"), 0);
  ASSERT_EQ(fromThread("add_curve_to_plot_by_name F \"" + section + "\" v(sig) 0"), 0);
  const std::string back = "ifft(fft(" + curveOf("v(sig)") + ",4096),4096)";
  ASSERT_EQ(fromThread("add_algebraic_curve_to_plot F \"" + back + "\""), 0);
  // Its real part, named, is a node's real voltage.
  ASSERT_EQ(fromThread("add_algebraic_curve_to_plot F \"back = real(" + back + ")\""), 0);
  const auto bothShown = [&] {
    const std::vector<std::string> shown = curvesOf("F");
    return std::count(shown.begin(), shown.end(), "plot") == 1 && std::count(shown.begin(), shown.end(), "back") == 1;
  };
  ASSERT_TRUE(gtkPumpUntil(bothShown)) << testing::PrintToString(curvesOf("F"));
  ASSERT_EQ(fromThread("export_as_data F " + path("sine.ic")), 0);
  const std::string ic = readBytes(path("sine.ic"));
  std::vector<std::string> sets;
  for (size_t at = ic.find(".nodeset "); at != std::string::npos; at = ic.find(".nodeset ", at + 1))
    sets.push_back(ic.substr(at + 9, ic.find('=', at) - at - 9));
  EXPECT_EQ(sets, (std::vector<std::string>{"v(sig)", "v(back)"})) << ic;
  const std::string refusal = "The curve \"plot\" is complex, which no node set holds; it gets no initial condition.";
  const std::vector<std::string> warnings = host.logged(3);
  EXPECT_EQ(std::count(warnings.begin(), warnings.end(), refusal), 1) << testing::PrintToString(warnings);
  EXPECT_NE(ic.find(".nodeset v(sig)=5.00000e-01"), std::string::npos) << ic;
  // ngspice reads the file without a warning; a deck of control commands
  // ends with a failure status, so its log tells that it ran.
  runNgspice(dir, "ic\n.include sine.ic\nR1 sig 0 1k\nR2 back 0 1k\n.control\nop\nprint v(sig)\n.endc\n.end\n", "",
             false);
  const std::string log = readBytes(path("ngspice.log"));
  EXPECT_NE(log.find("v(sig) = "), std::string::npos) << log;
  EXPECT_EQ(log.find("arning"), std::string::npos) << log;
  EXPECT_EQ(log.find("rror"), std::string::npos) << log;
}

}  // namespace
