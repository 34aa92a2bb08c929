#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <locale>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/oxTestPython.h"
#include "tests/viewer/shell/commandsTestSupport.h"
#include "viewer/plots/wxSinglePlotWidgetImpl.h"
#include "viewer/shell/wxCurveDrawWidgetImpl.h"
#include "waveform/access/cCurvePlotParser.h"
#include "waveform/model/cCurvePlotDataSection.h"

namespace {

using namespace ox3;
using namespace ox3::test;
using plotCommandsAnalogPage = wxCurveDrawWidgetImpl<wxAnalogPlotDrawWidgetImpl>;

// A started viewer driven by handed-over commands; the notebook's own pages
// and plots are read back after each command.
class plotCommandsWallClockTest : public shellCommandFixture {
 protected:
  // The names of the plot pages, in notebook order.
  std::vector<std::string> pageNames() {
    std::vector<std::string> names;
    for (int i = 0; i < book().getNbOfNotebookPages(); ++i)
      if (wxCurveDrawWidget* page = book().getDrawArea(i)) names.push_back(page->curveDrawWidgetVirtualGetName());
    return names;
  }
  // The plots of an analog page, in creation order; none for another page.
  std::vector<wxSinglePlotWidgetImpl*> plotsOf(const std::string& page) {
    auto* analog = dynamic_cast<plotCommandsAnalogPage*>(book().getDrawArea(page));
    if (analog == nullptr || analog->contentImpl == nullptr) return {};
    return {analog->contentImpl->plotWindows.begin(), analog->contentImpl->plotWindows.end()};
  }
  std::vector<std::string> plotNamesOf(const std::string& page) {
    std::vector<std::string> names;
    for (const wxSinglePlotWidgetImpl* plot : plotsOf(page)) names.push_back(plot->plotName);
    return names;
  }
  static std::vector<std::string> curveNames(const wxSinglePlotWidgetImpl& plot) {
    std::vector<std::string> names;
    for (const auto& curve : plot.curves) names.push_back(curve.curveDescription.getName());
    return names;
  }
  // Opens an RC run of ngspice; false without ngspice.
  bool openRun() {
    if (!ngspiceAvailable()) return false;
    if (!simulate(shellTransientCircuit("rc plot commands", "10u"), "rc.raw")) return false;
    EXPECT_EQ(fromThread("open_file " + path("rc.raw")), 0);
    EXPECT_TRUE(settled());
    return viewer->dataFile.sectionCount == 1;
  }
  std::string sectionName() { return viewer->dataFile.sections.front().completeName(false); }
  // The page shows every curve of the run, in its order, each with
  // ngspice's own values over ngspice's time.
  void expectEveryCurveOfTheRun(const std::string& page, const rawPlot& written) {
    const std::vector<wxSinglePlotWidgetImpl*> plots = plotsOf(page);
    ASSERT_EQ(plots.size(), 1u);
    ASSERT_EQ(curveNames(*plots.front()), (std::vector<std::string>{written.names.begin() + 1, written.names.end()}));
    for (const auto& shown : plots.front()->curves) {
      const wxCurveDescription& curve = shown.curveDescription;
      SCOPED_TRACE(curve.getName());
      const size_t at = curve.postProcessDescription.curveIndex + 1;
      EXPECT_EQ(std::vector<double>(curve.doubleVariable(), curve.doubleVariable() + curve.size()),
                written.values[at]);
      EXPECT_EQ(std::vector<double>(curve.doubleSweepVariable(), curve.doubleSweepVariable() + curve.size()),
                written.values[0]);
    }
  }
};

TEST_F(plotCommandsWallClockTest, AddPlotCreatesJoinsOrRefusesPagesAndTheQueriesCountThem) {
  ASSERT_TRUE(pageNames().empty());
  // No page took the count: its one result is the value it was sent with.
  EXPECT_EQ(run("get_number_of_plots"), std::make_pair(0, std::vector<std::string>{"0"}));
  EXPECT_EQ(run("get_current_plot_name"), std::make_pair(3, std::vector<std::string>{""}));

  const struct {
    const char* line;
    int code;
    std::vector<std::string> results;
    std::vector<std::string> pages;
  } cases[] = {
      {"add_plot A analog", 0, {"A"}, {"A"}},
      {"add_plot A analog", 3, {}, {"A"}},
      // Third word 0: the plot joins the analog page created last.
      {"add_plot B analog 0", 0, {"B"}, {"A"}},
      // Only analog pages are joined.
      {"add_plot S table 0", 0, {"S"}, {"A", "S"}},
      {"add_plot C analog 0", 0, {"C"}, {"A", "S", "C"}},
      {"add_plot D analog 1", 0, {"D"}, {"A", "S", "C", "D"}},
      {"add_plot E nosuchkind", 3, {}, {"A", "S", "C", "D"}},
      {"add_plot F analog_bus 1 1", 0, {"F"}, {"A", "S", "C", "D", "F"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    const auto [code, results] = run(c.line);
    EXPECT_EQ(code, c.code);
    EXPECT_EQ(results, c.results);
    EXPECT_EQ(pageNames(), c.pages);
  }
  EXPECT_EQ(plotNamesOf("A"), (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(viewer->pageCreatedLast(wxZeruZarurereCommand::road_host), "F");

  // Plots are counted and named one by one, those sharing a page too.
  EXPECT_EQ(answer("get_number_of_plots"), "6");
  const std::vector<std::string> expected = {"A", "B", "S", "C", "D", "F"};
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(answer("get_plot_name " + std::to_string(i)), expected[i]);
  EXPECT_EQ(run("get_plot_name 6"), std::make_pair(3, std::vector<std::string>{""}));
  // The last page was made visible on creation.
  EXPECT_EQ(answer("get_current_plot_name"), "F");
  EXPECT_EQ(fromThread("make_tab_visible C"), 0);
  EXPECT_EQ(answer("get_current_plot_name"), "C");
  // A plot that joined a page brings that page to the front too.
  EXPECT_EQ(fromThread("make_tab_visible B"), 0);
  const std::string front = answer("get_current_plot_name");
  EXPECT_TRUE(front == "A" || front == "B") << front;
  EXPECT_EQ(fromThread("make_tab_visible nosuch"), 3);
}

TEST_F(plotCommandsWallClockTest, PageCommandsActOnTheNamedPageOnly) {
  for (const char* line : {"add_plot A analog", "add_plot B analog 0", "add_plot C analog", "add_plot T table"})
    ASSERT_EQ(fromThread(line), 0) << line;
  const struct {
    const char* line;
    int code;
    std::vector<std::string> pages;
  } cases[] = {
      {"make_plot_visible B", 0, {"A", "C", "T"}},
      {"make_plot_visible nosuch", 3, {"A", "C", "T"}},
      {"clear_plot nosuch", 3, {"A", "C", "T"}},
      {"delete_tab nosuch", 3, {"A", "C", "T"}},
      {"delete_tab T", 0, {"A", "C"}},
      {"close_plot nosuch", 3, {"A", "C"}},
      {"close_plot C", 0, {"A"}},
      {"minimize_plot nosuch", 3, {"A"}},
      {"set_x_axis_type nosuch log", 3, {"A"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(fromThread(c.line), c.code);
    EXPECT_EQ(pageNames(), c.pages);
  }
  // The plot made visible last is the current one.
  EXPECT_EQ(answer("get_current_plot_name"), "B");
}

TEST_F(plotCommandsWallClockTest, ZoomCursorAxisAndClearReachThePlotOfThatName) {
  if (!openRun()) GTEST_SKIP() << "ngspice is not installed";
  ASSERT_EQ(fromThread("add_plot P analog"), 0);
  ASSERT_EQ(fromThread("add_curve_to_plot \"" + sectionName() + "\" v(out) P"), 0);
  gtkPumpFor(50);
  const std::vector<wxSinglePlotWidgetImpl*> plots = plotsOf("P");
  ASSERT_EQ(plots.size(), 1u);
  wxSinglePlotWidgetImpl& plot = *plots.front();
  ASSERT_EQ(curveNames(plot), std::vector<std::string>{"v(out)"});

  EXPECT_EQ(fromThread("zoom P 1e-4 5e-4"), 0);
  EXPECT_NEAR(plot.xAxis.minValue, 1e-4, 1e-9);
  EXPECT_NEAR(plot.xAxis.maxValue, 5e-4, 1e-9);
  EXPECT_EQ(fromThread("zoom nosuch 1e-4 5e-4"), 3);
  EXPECT_EQ(fromThread("set_cursor P 50%"), 0);
  EXPECT_EQ(fromThread("set_cursor nosuch 2e-4"), 3);

  // The kind's name in any case; a word that names no kind is refused by
  // the parser before it reaches the axis.
  const struct {
    const char* word;
    bool logarithmic;
  } axes[] = {{"log", true}, {"lin", false}, {"logarithmic", true}, {"linear", false}, {"LOG", true},
              {"Lin", false}};
  for (const auto& a : axes) {
    SCOPED_TRACE(a.word);
    EXPECT_EQ(fromThread(std::string("set_x_axis_type P ") + a.word), 0);
    EXPECT_EQ(plot.xAxis.flagLogarithmic, a.logarithmic);
  }

  EXPECT_EQ(fromThread("clear_plot P"), 0);
  EXPECT_TRUE(curveNames(plot).empty());
}

// One command plots every curve of the section, read in one pass: each
// plotted curve holds ngspice's own values over ngspice's time.
TEST_F(plotCommandsWallClockTest, EveryCurveOfASectionIsPlottedWithNgspicesValues) {
  if (!openRun()) GTEST_SKIP() << "ngspice is not installed";
  const auto ngspice = decodeBinaryRaw(readBytes(path("rc.raw")));
  ASSERT_EQ(ngspice.size(), 1u);
  const rawPlot& written = ngspice.front();
  ASSERT_EQ(fromThread("add_plot P analog"), 0);
  ASSERT_EQ(fromThread("add_curve_to_plot \"" + sectionName() + "\" * P"), 0);
  gtkPumpFor(50);
  expectEveryCurveOfTheRun("P", written);
}

// A curve list dropped on a page before its file is open: the file opens,
// then the queued commands add the curves, read together, with ngspice's
// own values.
TEST_F(plotCommandsWallClockTest, ADroppedCurveListPlotsEachCurveWithNgspicesValues) {
  if (!ngspiceAvailable()) GTEST_SKIP() << "ngspice is not installed";
  ASSERT_TRUE(simulate(shellTransientCircuit("rc dropped list", "10u"), "list.raw"));
  const auto ngspice = decodeBinaryRaw(readBytes(path("list.raw")));
  ASSERT_EQ(ngspice.size(), 1u);
  const rawPlot& written = ngspice.front();
  ASSERT_EQ(fromThread("add_plot P analog"), 0);
  std::string xml = "<?xml version=\"1.0\" ?>\n<ox_didivov_curve_list instance_id=\"1\">\n"
                    "<section id=\"1\" name=\"tran1\" analysis=\"tran\" file=\"" +
                    path("list.raw") + "\"/>\n";
  for (size_t k = 1; k < written.names.size(); ++k)
    xml += "<curve section_id=\"1\" section=\"tran1\" name=\"" + written.names[k] + "\" index=\"" +
           std::to_string(k) + "\"/>\n";
  xml += "</ox_didivov_curve_list>\n";
  wxZeruZarurereAction drop("P", zeruZarurereAction::act_type(254));
  drop.stringArguments = {xml, "marnel/didIvovXml"};
  viewer->zeruZarurereVirtualCallBackAction(drop);
  ASSERT_TRUE(settled());
  gtkPumpFor(50);
  expectEveryCurveOfTheRun("P", written);
}

TEST_F(plotCommandsWallClockTest, PageExportsWriteTheFileAndKeepTheConfiguredExportName) {
  if (!openRun()) GTEST_SKIP() << "ngspice is not installed";
  ASSERT_EQ(fromThread("add_plot P analog"), 0);
  ASSERT_EQ(fromThread("add_curve_to_plot \"" + sectionName() + "\" v(out) P"), 0);
  gtkPumpFor(50);

  EXPECT_EQ(fromThread("export_page_as_png P " + path("page.png")), 0);
  EXPECT_EQ(readBytes(path("page.png")).substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
  EXPECT_EQ(fromThread("export_page_as_png nosuch " + path("none.png")), 3);
  EXPECT_TRUE(readBytes(path("none.png")).empty());

  configuration.exportFileName = path("configured.csv");
  fromThread("export_as_data P " + path("data.csv"));
  EXPECT_EQ(configuration.exportFileName, path("configured.csv"));
  EXPECT_EQ(fromThread("export_as_data nosuch " + path("other.csv")), 3);
  EXPECT_EQ(configuration.exportFileName, path("configured.csv"));
}

// With the interval choice kept on from an earlier run, export_as_data
// bounds the rows by the two cursors only; one cursor or none bounds
// nothing and every row of ngspice's run is written, as numpy reads the
// file back.
TEST_F(plotCommandsWallClockTest, AnExportBoundedByCursorsTakesItsIntervalFromTwoCursorsOnly) {
  if (!openRun()) GTEST_SKIP() << "ngspice is not installed";
  const auto ngspice = decodeBinaryRaw(readBytes(path("rc.raw")));
  ASSERT_EQ(ngspice.size(), 1u);
  const std::vector<double>& time = ngspice.front().values[0];
  ASSERT_EQ(fromThread("add_plot P analog"), 0);
  ASSERT_EQ(fromThread("add_curve_to_plot \"" + sectionName() + "\" v(out) P"), 0);
  gtkPumpFor(100);
  const std::vector<wxSinglePlotWidgetImpl*> plots = plotsOf("P");
  ASSERT_EQ(plots.size(), 1u);
  const wxSinglePlotWidgetImpl& plot = *plots.front();
  configuration.exportOnlyInterval = true;
  configuration.exportOnlySelected = configuration.exportOnlyHighlighted = false;

  // The exported times, read by numpy, then the times of ngspice's run
  // between the bounds.
  const auto exportedTimes = [&](const std::string& file) {
    return pythonNumbers("import numpy as np\nd = np.genfromtxt(\"" + path(file) +
                         "\", delimiter=\",\", skip_header=1, ndmin=2)\nprint(len(d))\n"
                         "for v in d[:, 0]: print(repr(float(v)))\n");
  };
  const auto ngspiceTimes = [&](double from, double to) {
    return pythonNumbers("import numpy as np\nt = np.array(" + pythonList(time) + ")\nk = t[(t >= " +
                         pythonList({from}) + "[0]) & (t <= " + pythonList({to}) +
                         "[0])]\nprint(len(k))\nfor v in k: print(repr(float(v)))\n");
  };
  // Both print the count of rows first, then the times.
  const auto expectTimes = [](const std::vector<double>& got, const std::vector<double>& expected) {
    ASSERT_GT(expected.size(), 1u);
    ASSERT_EQ(got.size(), expected.size());
    for (size_t k = 0; k < got.size(); ++k) EXPECT_NEAR(got[k], expected[k], 1e-12 + 1e-6 * std::fabs(expected[k]));
  };
  const auto exportedLine = [&](const std::string& file) {
    for (unsigned severity = 0; severity < 8; ++severity)
      if (logged(severity, "Exported data to file \"" + path(file) + "\" as CSV.")) return true;
    return false;
  };

  ASSERT_EQ(plot.rulerStatus, singlePlotWidgetImpl::ruler_status_none);
  ASSERT_EQ(fromThread("export_as_data P " + path("none.csv")), 0) << testing::PrintToString(host.logged(3));
  expectTimes(exportedTimes("none.csv"), ngspiceTimes(-1e300, 1e300));
  EXPECT_TRUE(exportedLine("none.csv"));

  ASSERT_EQ(fromThread("set_cursor P 5e-4"), 0);
  ASSERT_EQ(plot.rulerStatus, singlePlotWidgetImpl::ruler_status_fixed);
  ASSERT_EQ(fromThread("export_as_data P " + path("one.csv")), 0);
  expectTimes(exportedTimes("one.csv"), ngspiceTimes(-1e300, 1e300));

  ASSERT_EQ(fromThread("set_cursor P 2e-4"), 0);
  ASSERT_EQ(plot.rulerStatus, singlePlotWidgetImpl::ruler_status_both);
  const double from = std::min(plot.fixedRuler.xValue, plot.mouseRuler.xValue);
  const double to = std::max(plot.fixedRuler.xValue, plot.mouseRuler.xValue);
  ASSERT_EQ(fromThread("export_as_data P " + path("two.csv")), 0);
  const std::vector<double> between = ngspiceTimes(from, to);
  expectTimes(exportedTimes("two.csv"), between);
  EXPECT_LT(between.front(), double(time.size())) << "the cursors bound no fewer rows than the run holds";
  EXPECT_TRUE(exportedLine("two.csv"));

  // Two cursors between two of ngspice's points bound no row: nothing is
  // written and nothing said written.
  configuration.snapToExistingXValues = false;
  const size_t k = time.size() / 2;
  const double gap = time[k + 1] - time[k];
  const auto number = [](double value) {
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text.precision(17);
    text << value;
    return text.str();
  };
  ASSERT_EQ(fromThread("set_cursor P " + number(time[k] + gap / 4)), 0);
  ASSERT_EQ(fromThread("set_cursor P " + number(time[k] + 3 * gap / 4)), 0);
  ASSERT_EQ(plot.rulerStatus, singlePlotWidgetImpl::ruler_status_both);
  EXPECT_NE(fromThread("export_as_data P " + path("between.csv")), 0);
  EXPECT_FALSE(std::filesystem::exists(path("between.csv")));
  EXPECT_FALSE(exportedLine("between.csv"));
  const std::vector<std::string> errors = host.logged(3);
  EXPECT_TRUE(std::any_of(errors.begin(), errors.end(), [&](const std::string& line) {
    return line.find("Failed to export to file \"" + path("between.csv") + "\" (no row lies between the cursors, ") !=
               std::string::npos &&
           line.find(" on the plot's x axis).") != std::string::npos;
  })) << testing::PrintToString(errors);

  // A third cursor on a plot holding two starts over: one cursor, at the x
  // asked with snapping off; the next one, with snapping on, stands at the
  // nearest of ngspice's times.
  ASSERT_EQ(fromThread("set_cursor P " + number(time[k] + gap / 4)), 0);
  EXPECT_EQ(plot.rulerStatus, singlePlotWidgetImpl::ruler_status_fixed);
  EXPECT_EQ(plot.fixedRuler.xValue, time[k] + gap / 4);
  configuration.snapToExistingXValues = true;
  ASSERT_EQ(fromThread("set_cursor P " + number(time[k + 1] - gap / 4)), 0);
  EXPECT_EQ(plot.rulerStatus, singlePlotWidgetImpl::ruler_status_both);
  EXPECT_EQ(plot.mouseRuler.xValue, time[k + 1]);
}

// Between two cursors with the interval choice on, a PWF export holds the
// rows of ngspice's run between them, as the CSV does; an initial-
// conditions export samples at the second cursor, as the settings take x
// from the cursor, and says so in its comment line; ngspice reads the node
// set there. A page whose every curve is refused (a complex one) writes no
// initial-conditions file and answers so.
TEST_F(plotCommandsWallClockTest, AnExportBoundedByCursorsIsBoundedInEveryFormat) {
  if (!openRun()) GTEST_SKIP() << "ngspice is not installed";
  const auto ngspice = decodeBinaryRaw(readBytes(path("rc.raw")));
  ASSERT_EQ(ngspice.size(), 1u);
  const std::vector<double>& time = ngspice.front().values[0];
  const std::vector<double>& out = ngspice.front().values[2];
  ASSERT_EQ(ngspice.front().names[2], "v(out)");
  ASSERT_EQ(fromThread("add_plot P analog"), 0);
  ASSERT_EQ(fromThread("add_curve_to_plot \"" + sectionName() + "\" v(out) P"), 0);
  gtkPumpFor(100);
  const std::vector<wxSinglePlotWidgetImpl*> plots = plotsOf("P");
  ASSERT_EQ(plots.size(), 1u);
  const wxSinglePlotWidgetImpl& plot = *plots.front();
  ASSERT_EQ(fromThread("set_option export_only_interval 1"), 0);
  ASSERT_EQ(fromThread("set_option export_only_selected 0"), 0);
  ASSERT_EQ(fromThread("set_option export_only_highlighted 0"), 0);
  ASSERT_EQ(fromThread("set_cursor P 2e-4"), 0);
  ASSERT_EQ(fromThread("set_cursor P 5e-4"), 0);
  ASSERT_EQ(plot.rulerStatus, singlePlotWidgetImpl::ruler_status_both);
  const double from = std::min(plot.fixedRuler.xValue, plot.mouseRuler.xValue);
  const double to = std::max(plot.fixedRuler.xValue, plot.mouseRuler.xValue);
  for (const char* file : {"P.csv", "P.pwf", "P.ic"})
    ASSERT_EQ(fromThread("export_as_data P " + path(file)), 0) << file << testing::PrintToString(host.logged(3));

  const std::vector<double> between =
      pythonNumbers("import numpy as np\nt = np.array(" + pythonList(time) + ")\nk = t[(t >= " + pythonList({from}) +
                    "[0]) & (t <= " + pythonList({to}) + "[0])]\nprint(len(k))\nfor v in k: print(repr(float(v)))\n");
  ASSERT_GT(between.size(), 2u);
  ASSERT_LT(between.front() + 1, double(time.size())) << "the cursors bound no fewer rows than the run holds";
  const std::vector<double> csv = pythonNumbers("import numpy as np\nd = np.genfromtxt(\"" + path("P.csv") +
                                                "\", delimiter=\",\", skip_header=1, ndmin=2)\nprint(len(d))\n"
                                                "for v in d[:, 0]: print(repr(float(v)))\n");
  EXPECT_EQ(csv.size(), between.size());
  cCurvePlotDataFile readBack;
  cCurvePlotParser parser;
  ASSERT_EQ(parser.parse(readBack, path("P.pwf"), curvePlotParser::pwf), rc_ok);
  ASSERT_EQ(readBack.sectionCount, 1u);
  cCurvePlotSweepVariable& pwfTime = readBack.getDataSectionFromIndex(0)->mSweepVariables[0];
  ASSERT_EQ(pwfTime.loadDataFromDb(nullptr), rc_ok);
  ASSERT_EQ(pwfTime.size() + 1, between.size());
  for (size_t k = 0; k < pwfTime.size(); ++k) EXPECT_EQ(pwfTime.doubleValues()[k], between[k + 1]) << k;

  const std::string ic = readBytes(path("P.ic"));
  const std::string created = "* It was created for x = ";
  const size_t at = ic.find(created);
  ASSERT_NE(at, std::string::npos) << ic;
  const std::string x = ic.substr(at + created.size(), ic.find_first_of("\r\n", at) - at - created.size());
  EXPECT_NEAR(std::stod(x), plot.mouseRuler.xValue, 1e-4 * plot.mouseRuler.xValue) << ic;
  writeBytes(path("ic.cir"), "* ic check\nR1 out 0 1k\n.include P.ic\n.op\n.control\nlisting e\n.endc\n.end\n");
  const std::string listing = "cd '" + path("") + "' && ngspice -b ic.cir > ic.log 2>&1";
  ASSERT_GE(std::system(listing.c_str()), 0);
  EXPECT_EQ(pythonOutput("import re\nimport numpy as np\n"
                         "sets = re.findall(r'\\.nodeset\\s+v\\(out\\)\\s*=\\s*(\\S+)', open(r'" + path("ic.log") +
                         "').read(), re.I)\n"
                         "want = np.interp(" + pythonList({plot.mouseRuler.xValue}) + "[0], np.array(" +
                         pythonList(time) + "), np.array(" + pythonList(out) + "))\n"
                         "print('read' if len(sets) == 1 and abs(float(sets[0]) - want) <= 1e-4 * abs(want) "
                         "else f'ngspice reads {sets}, numpy {want}')\n"),
            "read\n");

  ASSERT_EQ(fromThread("add_plot F analog"), 0);
  const std::string twice = "ifft(fft(waveform(\\\"" + sectionName() + "\\\",\\\"v(out)\\\"), 256))";
  ASSERT_EQ(fromThread("add_algebraic_curve_to_plot F \"" + twice + "\""), 0) << testing::PrintToString(host.logged(3));
  EXPECT_NE(fromThread("export_as_data F " + path("F.ic")), 0);
  EXPECT_FALSE(std::filesystem::exists(path("F.ic")));
  EXPECT_TRUE(logged(3, "The curve \"plot\" is complex, which no node set holds; it gets no initial condition."))
      << testing::PrintToString(host.logged(3));
  EXPECT_TRUE(logged(3, "Failed to export the spice initial conditions file \"" + path("F.ic") + "\" (nothing to export)."))
      << testing::PrintToString(host.logged(3));
}

// select_all_curves selects the curves of the plot it names, or of the
// current plot, whichever page is in front; the export of the selection
// holds them. A plot that does not exist is the command's reason.
TEST_F(plotCommandsWallClockTest, SelectAllCurvesSelectsThePlotItNamesOnAPageBehind) {
  if (!openRun()) GTEST_SKIP() << "ngspice is not installed";
  ASSERT_EQ(fromThread("add_plot A analog"), 0);
  ASSERT_EQ(fromThread("add_curve_to_plot \"" + sectionName() + "\" v(out) A"), 0);
  ASSERT_EQ(fromThread("add_plot B analog"), 0);
  ASSERT_EQ(fromThread("make_tab_visible B"), 0);
  ASSERT_EQ(answer("get_current_plot_name"), "B");
  ASSERT_EQ(fromThread("set_option export_only_selected 1"), 0);
  EXPECT_EQ(fromThread("select_all_curves A"), 0);
  ASSERT_EQ(fromThread("export_as_data A " + path("selected.csv")), 0);
  const std::string exported = readBytes(path("selected.csv"));
  EXPECT_EQ(exported.substr(0, exported.find_first_of("\r\n")), "\"time [s]\",\"v(out) [V]\"") << exported;
  EXPECT_EQ(fromThread("select_all_curves"), 0);
  EXPECT_EQ(fromThread("select_all_curves NOPE"), 3);
  EXPECT_TRUE(logged(3, "The plot \"NOPE\" does not exist.")) << testing::PrintToString(host.logged(3));
}

// The status bar ends on the last export's result: a good export after a
// refused one is what it says once the refusal's hold on the line ends.
TEST_F(plotCommandsWallClockTest, TheStatusBarEndsOnTheLastExportsResult) {
  if (!openRun()) GTEST_SKIP() << "ngspice is not installed";
  ASSERT_EQ(fromThread("add_plot A analog"), 0);
  ASSERT_EQ(fromThread("add_curve_to_plot \"" + sectionName() + "\" v(out) A"), 0);
  ASSERT_EQ(fromThread("make_tab_visible A"), 0);
  ASSERT_NE(viewer->statusBar, nullptr);
  ASSERT_EQ(fromThread("set_option export_only_selected 1"), 0);
  EXPECT_EQ(fromThread("export_as_data A " + path("none.csv")), 3);
  const std::string refused = "Export failed (no curves selected).";
  ASSERT_TRUE(gtkPumpUntil([&] { return viewer->statusBar->getCurrentMessage() == refused; }))
      << viewer->statusBar->getCurrentMessage();
  ASSERT_EQ(fromThread("set_option export_only_selected 0"), 0);
  ASSERT_EQ(fromThread("export_as_data A " + path("all.csv")), 0);
  EXPECT_TRUE(gtkPumpUntil([&] {
    return viewer->statusBar->getCurrentMessage().rfind("Exported data to file", 0) == 0;
  })) << viewer->statusBar->getCurrentMessage();
}

// A spreadsheet page takes the selection and removal of its columns as a
// plot takes them of its curves, and answers 0; a command that only a plot
// carries out names the page as a spreadsheet.
TEST_F(plotCommandsWallClockTest, ASpreadsheetPageSelectsItsColumnsAndRefusesWhatOnlyAPlotDoes) {
  if (!openRun()) GTEST_SKIP() << "ngspice is not installed";
  ASSERT_EQ(fromThread("add_plot sp table"), 0);
  ASSERT_EQ(fromThread("add_curve_to_plot \"" + sectionName() + "\" v(in) sp"), 0);
  ASSERT_EQ(fromThread("add_curve_to_plot \"" + sectionName() + "\" v(out) sp"), 0);
  gtkPumpFor(50);
  wxCurveDrawWidget* sheet = book().getDrawArea("sp");
  ASSERT_NE(sheet, nullptr);
  // The page in front takes the commands that name none; with no column
  // selected a removal removes none.
  host.reset();
  EXPECT_EQ(fromThread("remove_curve"), 0);
  EXPECT_FALSE(sheet->curveDrawWidgetVirtualCheckIsEmpty());
  EXPECT_EQ(fromThread("select_all_curves sp"), 0);
  EXPECT_EQ(fromThread("remove_curve"), 0);
  EXPECT_TRUE(sheet->curveDrawWidgetVirtualCheckIsEmpty());
  EXPECT_EQ(fromThread("move_end"), 0);
  EXPECT_TRUE(host.logged(3).empty()) << ::testing::PrintToString(host.logged(3));

  const std::string reason = "The page \"sp\" is a spreadsheet, not a plot.";
  for (const std::string& line :
       {std::string("zoom sp 0 1e-4"), std::string("set_cursor sp 1e-4"), std::string("set_x_axis_label sp t"),
        std::string("highlight_curve_in_plot_by_index sp 0 1"), std::string("maximize_plot sp"),
        std::string("add_text_annotation_to_plot sp hi 0.5 0.5"), std::string("split_vertically sp"),
        "export_page_as_png sp " + path("sp.png")}) {
    SCOPED_TRACE(line);
    host.reset();
    EXPECT_EQ(fromThread(line), 3);
    const std::vector<std::string> lines = host.logged(3);
    ASSERT_EQ(lines.size(), 1u) << ::testing::PrintToString(lines);
    EXPECT_EQ(lines.front(), "Interactive Mode: the command \"" + line + "\" failed: " + reason);
  }
  EXPECT_FALSE(std::filesystem::exists(path("sp.png")));
}

TEST_F(plotCommandsWallClockTest, SpreadsheetCommandsNeedASpreadsheetOfThatName) {
  if (!openRun()) GTEST_SKIP() << "ngspice is not installed";
  ASSERT_EQ(fromThread("add_plot T table"), 0);
  ASSERT_EQ(fromThread("add_curve_to_plot \"" + sectionName() + "\" v(out) T"), 0);
  gtkPumpFor(50);
  const auto [code, columns] = run("spreadsheet_get_nb_sweep_variable_columns T");
  EXPECT_EQ(code, 0);
  EXPECT_EQ(columns.size(), 1u);
  const struct {
    const char* line;
    int code;
  } cases[] = {
      {"spreadsheet_get_nb_sweep_variable_columns nosuch", 3},
      {"set_filter nosuch time >0", 3},
      {"set_number_filter nosuch time 0 1", 3},
      {"clear_filters nosuch", 3},
      {"spreadsheet_sort_column nosuch 1 up", 3},
      {"spreadsheet_move_column nosuch 1 0", 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(fromThread(c.line), c.code);
  }
}

}  // namespace
