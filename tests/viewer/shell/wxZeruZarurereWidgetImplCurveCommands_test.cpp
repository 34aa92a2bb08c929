#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/oxTestPython.h"
#include "tests/viewer/shell/commandsTestSupport.h"
#include "viewer/commands/wxZeruZarurereActionNumbers.h"
#include "viewer/plots/wxSinglePlotWidgetImpl.h"
#include "viewer/shell/wxCurveDrawWidgetImpl.h"
#include "waveform/calculator/cAlgebraicCurve.h"
#include "waveform/model/cCurvePlotDataSection.h"

namespace {

using namespace ox3;
using namespace ox3::test;
using curveCommandsAnalogPage = wxCurveDrawWidgetImpl<wxAnalogPlotDrawWidgetImpl>;

// A started viewer with one transient run of ngspice open (v(in), v(out),
// i(v1) over time) and handed-over commands; the plots' own curve lists are
// read back.
class curveCommandsWallClockTest : public shellCommandFixture {
 protected:
  bool openRun() {
    if (!ngspiceAvailable()) return false;
    if (!simulate(shellTransientCircuit("rc curve commands", "10u"), "rc.raw")) return false;
    EXPECT_EQ(fromThread("open_file " + path("rc.raw")), 0);
    EXPECT_TRUE(settled());
    return viewer->dataFile.sectionCount == 1;
  }
  cCurvePlotDataSection& section() { return viewer->dataFile.sections.front(); }
  std::string quotedSection() { return "\"" + section().completeName(false) + "\""; }
  wxSinglePlotWidgetImpl* firstPlotOf(const std::string& page) {
    auto* analog = dynamic_cast<curveCommandsAnalogPage*>(book().getDrawArea(page));
    if (analog == nullptr || analog->contentImpl == nullptr || analog->contentImpl->plotWindows.empty())
      return nullptr;
    return analog->contentImpl->plotWindows.front();
  }
  std::vector<std::string> curvesOf(const std::string& page) {
    std::vector<std::string> names;
    if (const wxSinglePlotWidgetImpl* plot = firstPlotOf(page))
      for (const auto& curve : plot->curves) names.push_back(curve.curveDescription.getName());
    return names;
  }
  // The index the commands give the curve: sweep variables count first.
  std::string commandIndexOf(const std::string& curve) {
    return std::to_string(section().mSweepVariables.size() + section().findVariableIndex(curve));
  }
};

TEST_F(curveCommandsWallClockTest, EveryPlottingCommandPutsItsCurveIntoTheNamedPlot) {
  if (!openRun()) GTEST_SKIP() << "ngspice is not installed";
  ASSERT_EQ(fromThread("add_plot P analog"), 0);
  const std::string s = quotedSection();
  const std::string id = std::to_string(section().mIdentifier);
  const struct {
    std::string line;
    int code;
    std::vector<std::string> curves;
  } cases[] = {
      {"add_curve_to_plot " + s + " v(out) P", 0, {"v(out)"}},
      {"add_curve_to_plot " + s + " v(in) P 1", 0, {"v(in)"}},
      {"add_curve_to_plot " + s + " nosuch P", 3, {"v(in)"}},
      {"add_curve_to_plot_by_name P " + s + " v(out) 0", 0, {"v(in)", "v(out)"}},
      {"add_curve_to_plot_by_index P " + s + " " + commandIndexOf("i(v1)") + " 1", 0, {"i(v1)"}},
      {"add_voltage_on_spice_node_to_plot P " + s + " out 1", 0, {"v(out)"}},
      {"add_current_through_spice_device_to_plot P " + s + " v1 0", 0, {"v(out)", "i(v1)"}},
      {"add_curve_to_plot_by_id_and_index P " + id + " " + commandIndexOf("v(in)") + " 1", 0, {"v(in)"}},
      {"add_curve_to_plot_by_id_and_index P 999999 0 1", 3, {"v(in)"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(fromThread(c.line), c.code);
    gtkPumpFor(10);
    EXPECT_EQ(curvesOf("P"), c.curves);
  }
}

TEST_F(curveCommandsWallClockTest, TheOptionalFileOfAddCurveToPlotIsPassedAbsolute) {
  if (!openRun()) GTEST_SKIP() << "ngspice is not installed";
  ASSERT_EQ(fromThread("add_plot P analog"), 0);
  wxZeruZarurereCommand four = parsed("add_curve_to_plot " + quotedSection() + " v(out) P 0");
  EXPECT_TRUE(four.fileName.empty());
  EXPECT_EQ(fromThread(four), 0);
  // The fifth word names the file the section was read from, relative to
  // the command's directory.
  wxZeruZarurereCommand five;
  five.baseDirectory = dir.path().string();
  ASSERT_TRUE(five.parseCommandString("add_curve_to_plot " + quotedSection() + " v(in) P 0 rc.raw", parseLogger));
  EXPECT_EQ(five.fileName, path("rc.raw"));
  EXPECT_EQ(fromThread(five), 0);
  EXPECT_EQ(curvesOf("P"), (std::vector<std::string>{"v(out)", "v(in)"}));
}

TEST_F(curveCommandsWallClockTest, HighlightingAndColouringSucceedOnlyWhereTheirPartsSay) {
  if (!openRun()) GTEST_SKIP() << "ngspice is not installed";
  ASSERT_EQ(fromThread("add_plot P analog"), 0);
  const std::string s = quotedSection();
  ASSERT_EQ(fromThread("add_curve_to_plot " + s + " v(out) P"), 0);
  ASSERT_EQ(fromThread("add_curve_to_plot " + s + " v(in) P"), 0);
  wxSinglePlotWidgetImpl* plot = firstPlotOf("P");
  ASSERT_NE(plot, nullptr);
  ASSERT_EQ(plot->curves.size(), 2u);

  EXPECT_EQ(fromThread("highlight_curve " + s + " v(out) 1"), 0);
  EXPECT_TRUE(plot->curves[0].flagRealHighlighted);
  EXPECT_FALSE(plot->curves[1].flagRealHighlighted);
  // Names that find nothing still succeed.
  EXPECT_EQ(fromThread("highlight_curve " + s + " nosuch 1"), 0);
  EXPECT_EQ(fromThread("highlight_curve nosuch nosuch"), 0);

  const unsigned out = section().findVariableIndex("v(out)");
  const unsigned in = section().findVariableIndex("v(in)");
  const std::string id = std::to_string(section().mIdentifier);
  const struct {
    std::string line;
    int code;
    unsigned curve;
    std::vector<double> colours;
  } cases[] = {
      // Colours are written 0xRRGGBB and kept 0x00BBGGRR.
      {"colorize_curve_by_name " + s + " v(out) 16711680 0 1e-4", 0, out, {double(0x0000ff), 0, 1e-4}},
      {"colorize_curve_by_index " + s + " " + commandIndexOf("v(in)") + " 65280 1e-4 2e-4", 0, in,
       {double(0x00ff00), 1e-4, 2e-4}},
      {"colorize_curve_to_plot_by_id_and_index " + id + " " + commandIndexOf("v(out)") + " 255 0 1", 0, out,
       {double(0xff0000), 0, 1}},
      {"colorize_curve_by_name " + s + " nosuch 16711680 0 1", 3, out, {double(0xff0000), 0, 1}},
      {"colorize_curve_by_index nosuch 0 16711680 0 1", 3, out, {double(0xff0000), 0, 1}},
      {"colorize_curve_to_plot_by_id_and_index 999999 0 16711680 0 1", 3, out, {double(0xff0000), 0, 1}},
      // Without the customer specialization these change nothing.
      {"colorize_curve_for_specialization v(out) 16711680 0 1", 3, out, {double(0xff0000), 0, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(fromThread(c.line), c.code);
    EXPECT_EQ(section().mVariables[c.curve].colorization, c.colours);
  }
  EXPECT_EQ(fromThread("highlight_curve_for_specialization v(out)"), 3);
  EXPECT_EQ(fromThread("show_curve_for_specialization P v(out)"), 3);
  EXPECT_EQ(curvesOf("P"), (std::vector<std::string>{"v(out)", "v(in)"}));

  EXPECT_EQ(fromThread("decolorize_all_curves"), 0);
  for (const auto& curve : section().mVariables) EXPECT_TRUE(curve.colorization.empty()) << curve.name;
}

TEST_F(curveCommandsWallClockTest, SetCurveStyleStylesOneCurveEveryCurveOrEverySection) {
  // No section at all: "*" still succeeds.
  EXPECT_EQ(fromThread("set_curve_style * * \"dotted line\""), 0);
  if (!openRun()) GTEST_SKIP() << "ngspice is not installed";
  cCurvePlotDataSection* data = &section();
  const std::string s = quotedSection();
  const unsigned out = section().findVariableIndex("v(out)");
  const unsigned in = section().findVariableIndex("v(in)");
  const wxCurveStyle before = viewer->getCurveStyle(data, in);

  EXPECT_EQ(fromThread("set_curve_style " + s + " v(out) \"dashed line\" \"no symbol\" 3 255 0 0"), 0);
  wxCurveStyle style = viewer->getCurveStyle(data, out);
  EXPECT_EQ(style.realLineStyle, curveStyle::dashed_line);
  EXPECT_EQ(style.realLineWidth, 3);
  EXPECT_EQ(style.realColour, 0x0000ffu);
  EXPECT_EQ(viewer->getCurveStyle(data, in).realLineWidth, before.realLineWidth);

  // Widths and colours out of their range are refused, and change nothing.
  wxZeruZarurereCommand outOfRange;
  EXPECT_FALSE(outOfRange.parseCommandString("set_curve_style " + s + " v(out) \"dashed line\" \"no symbol\" 9 256 0 0",
                                             parseLogger));
  EXPECT_EQ(outOfRange.failureReason, "word 5 \"9\" is not an integer from 1 to 5 (or -1 to keep it)");
  style = viewer->getCurveStyle(data, out);
  EXPECT_EQ(style.realLineWidth, 3);
  EXPECT_EQ(style.realColour, 0x0000ffu);

  EXPECT_EQ(fromThread("set_curve_style " + s + " * \"dotted line\" \"no symbol\" 4"), 0);
  for (unsigned curve = 0; curve < section().mVariables.size(); ++curve) {
    SCOPED_TRACE(section().mVariables[curve].name);
    EXPECT_EQ(viewer->getCurveStyle(data, curve).realLineWidth, 4);
    EXPECT_EQ(viewer->getCurveStyle(data, curve).realLineStyle, curveStyle::dotted_line);
  }

  EXPECT_EQ(fromThread("set_curve_style * * \"solid line\" \"no symbol\" 2"), 0);
  for (unsigned curve = 0; curve < section().mVariables.size(); ++curve)
    EXPECT_EQ(viewer->getCurveStyle(data, curve).realLineWidth, 2);

  EXPECT_EQ(fromThread("set_curve_style " + s + " nosuch \"solid line\""), 3);
  EXPECT_TRUE(logged(4, "The curve \"nosuch\" was not found in section \"" + section().completeName(false) + "\"."));
  EXPECT_EQ(fromThread("set_curve_style nosuch v(out) \"solid line\""), 3);
  EXPECT_TRUE(logged(4, "The section \"nosuch\" was not found."));
}

TEST_F(curveCommandsWallClockTest, CurvesAddedWithoutPointsAreEmptyAndTakePointsLater) {
  EXPECT_EQ(fromThread("add_section U"), 0);
  const struct {
    const char* line;
    int code;
  } cases[] = {
      {"add_curve U v 0 s V", 0},
      {"add_curve U z 1 Hz V", 0},
      {"add_points U v", 0},
      {"add_points U z", 0},
      {"add_points U v 1e-3 2", 0},
      {"add_points U z 1 0.5 0.25", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(fromThread(c.line), c.code);
  }
  const cCurvePlotDataSection& added = viewer->dataFile.sections.front();
  ASSERT_EQ(added.mVariables.size(), 2u);
  EXPECT_EQ(added.mVariables[0].size(), 1u);
  EXPECT_EQ(added.mVariables[1].size(), 1u);
  EXPECT_TRUE(added.mVariables[1].flagComplex());
}

// A plot has two y axes: an AC run's voltage and current take both, and a
// curve in decibels, ngspice's vdb, is refused with that reason, its unit
// named as ngspice names it.
TEST_F(curveCommandsWallClockTest, AThirdYUnitIsRefusedWithItsReason) {
  if (!ngspiceAvailable()) GTEST_SKIP() << "ngspice is not installed";
  // A deck of control commands alone ends with "no simulations run" as its
  // status; the file tells whether the run was written.
  runNgspice(dir, "rc ac\nv1 in 0 dc 0 ac 1\nr1 in out 1k\nc1 out 0 0.1u\n.control\nac dec 5 10 100k\n"
                  "let vd = vdb(out)\nlet ia = i(v1)\nwrite ac.raw v(out) ia vd\n.endc\n.end\n",
             "", false);
  ASSERT_FALSE(readBytes(path("ac.raw")).empty()) << readBytes(path("ngspice.log"));
  ASSERT_EQ(fromThread("open_file " + path("ac.raw")), 0);
  ASSERT_TRUE(settled());
  ASSERT_EQ(fromThread("set_option complex_curve_representation magnitude"), 0);
  ASSERT_EQ(fromThread("add_plot P analog"), 0);
  const std::string s = quotedSection();
  ASSERT_EQ(fromThread("add_curve_to_plot_by_name P " + s + " v(out) 0"), 0);
  ASSERT_EQ(fromThread("add_curve_to_plot_by_name P " + s + " i(ia) 0"), 0);
  EXPECT_EQ(fromThread("add_curve_to_plot_by_name P " + s + " vd 0"), 3);
  EXPECT_TRUE(logged(3, "The curve \"vd\" in section " + s + " could not be plotted: the plot \"P\" has two y "
                        "axes, and both hold other units (V(mag) and A(mag), the curve decibel)."))
      << testing::PrintToString(host.logged(3));
  EXPECT_EQ(curvesOf("P"), (std::vector<std::string>{"v(out)", "i(ia)"}));

  // The pointer's way (a double click on the curve in the browser) gives
  // the same reason on the viewer's bar and in the log.
  wxZeruZarurereConfiguration& clip = viewer->configuration;
  clip.initDragAndDropCopyOperation();
  clip.flagPlotWithAction9 = true;
  ASSERT_TRUE(viewer->initListOfCurvesOnClipboard(viewer->dataFile, section().completeName(false), "vd", "",
                                                  viewer->logger()));
  wxZeruZarurereAction doubleClick(false, zeruZarurereActionNumber::act_plot_clipboard_curves_in_active_window);
  viewer->zeruZarurereVirtualCallBackAction(doubleClick);
  const std::string why = "The curves were not plotted: the plot \"P\" has two y axes, and both hold other units "
                          "(V(mag) and A(mag), the curve decibel).";
  EXPECT_TRUE(gtkPumpUntil([&] { return logged(3, why); })) << testing::PrintToString(host.logged(3));
  EXPECT_TRUE(host.hasMessage("2 " + why + " | ")) << testing::PrintToString(host.messages);
  EXPECT_EQ(curvesOf("P"), (std::vector<std::string>{"v(out)", "i(ia)"}));
}

// A curve the plot shows already is not added twice, and the line says so,
// whether it is asked for by name, by index or by a double click in the
// browser; a curve the plot lacks is added without that line.
TEST_F(curveCommandsWallClockTest, ACurveAlreadyInThePlotIsNamedWithThePlot) {
  if (!openRun()) GTEST_SKIP() << "ngspice is not installed";
  ASSERT_EQ(fromThread("add_plot P analog"), 0);
  const std::string s = quotedSection();
  ASSERT_EQ(fromThread("add_curve_to_plot_by_name P " + s + " v(out) 0"), 0);
  gtkPumpFor(10);
  ASSERT_EQ(curvesOf("P"), std::vector<std::string>{"v(out)"});
  const std::string shown = "The curve \"v(out)\" is already in the plot \"P\".";
  EXPECT_FALSE(logged(3, shown));
  const std::string again[] = {"add_curve_to_plot_by_name P " + s + " v(out) 0",
                               "add_curve_to_plot_by_index P " + s + " " + commandIndexOf("v(out)") + " 0",
                               "add_curve_to_plot " + s + " v(out) P"};
  for (const std::string& line : again) {
    SCOPED_TRACE(line);
    host.reset();
    EXPECT_EQ(fromThread(line), 0);
    gtkPumpFor(10);
    EXPECT_EQ(curvesOf("P"), std::vector<std::string>{"v(out)"});
    EXPECT_TRUE(logged(3, shown)) << testing::PrintToString(host.logged(3));
    EXPECT_TRUE(host.hasMessage("2 " + shown + " | ")) << testing::PrintToString(host.messages);
  }

  host.reset();
  ASSERT_EQ(fromThread("add_curve_to_plot_by_name P " + s + " v(in) 0"), 0);
  gtkPumpFor(10);
  EXPECT_EQ(curvesOf("P"), (std::vector<std::string>{"v(out)", "v(in)"}));
  EXPECT_TRUE(host.logged(3).empty()) << testing::PrintToString(host.logged(3));

  host.reset();
  wxZeruZarurereConfiguration& clip = viewer->configuration;
  clip.initDragAndDropCopyOperation();
  clip.flagPlotWithAction9 = true;
  ASSERT_TRUE(viewer->initListOfCurvesOnClipboard(viewer->dataFile, section().completeName(false), "v(in)", "",
                                                  viewer->logger()));
  wxZeruZarurereAction doubleClick(false, zeruZarurereActionNumber::act_plot_clipboard_curves_in_active_window);
  viewer->zeruZarurereVirtualCallBackAction(doubleClick);
  const std::string inShown = "The curve \"v(in)\" is already in the plot \"P\".";
  EXPECT_TRUE(gtkPumpUntil([&] { return host.hasMessage("2 " + inShown + " | "); }))
      << testing::PrintToString(host.messages);
  EXPECT_TRUE(logged(3, inShown)) << testing::PrintToString(host.logged(3));
  EXPECT_EQ(curvesOf("P"), (std::vector<std::string>{"v(out)", "v(in)"}));
}

// A closed file's curves leave the plots that show them; the plot would
// otherwise keep descriptions of sections that are gone.
TEST_F(curveCommandsWallClockTest, ClosingTheFileTakesItsCurvesOutOfThePlots) {
  if (!openRun()) GTEST_SKIP() << "ngspice is not installed";
  ASSERT_EQ(fromThread("add_plot P analog"), 0);
  ASSERT_EQ(fromThread("add_curve_to_plot " + quotedSection() + " v(out) P"), 0);
  gtkPumpFor(10);
  ASSERT_EQ(curvesOf("P"), std::vector<std::string>{"v(out)"});
  for (cFileDbSupport& file : viewer->dataFile.files) file.flagMarked = true;
  for (cCurvePlotDataSection& s : viewer->dataFile.sections) s.setFlagMustClose(true);
  viewer->closeMarkedFiles();
  ASSERT_TRUE(gtkPumpUntil([&] { return viewer->dataFile.sectionCount == 0; }));
  gtkPumpFor(300);
  EXPECT_TRUE(curvesOf("P").empty());
}

// ngspice's wrdata writes a complex vector's real and imaginary parts as two
// columns both named "v(out)": each is a curve of its own, the name plots
// both, and each by its index, with the values numpy reads.
TEST_F(curveCommandsWallClockTest, ColumnsOfOneNameAreEachTheirOwnCurve) {
  if (!ngspiceAvailable()) GTEST_SKIP() << "ngspice is not installed";
  std::ofstream(path("wr.cir")) << "rc ac\nv1 in 0 dc 0 ac 1\nr1 in out 1k\nc1 out 0 1u\n.control\nset wr_vecnames\n"
                                   "set wr_singlescale\nac dec 5 10 10k\nwrdata ac.txt v(out)\n.endc\n.end\n";
  // A deck with its own control block ends with 1 (no print lines).
  std::system(("cd '" + dir.string() + "' && ngspice -b wr.cir > wr.log 2>&1").c_str());
  ASSERT_FALSE(readBytes(path("ac.txt")).empty()) << readBytes(path("wr.log"));
  const std::vector<double> numpy = pythonNumbers("import numpy as np\n"
                                                  "a = np.loadtxt('" + path("ac.txt") + "', skiprows=1)\n"
                                                  "print(a.shape[0])\n"
                                                  "for x in a[:, 1:3].T.ravel(): print(repr(float(x)))\n");
  ASSERT_GT(numpy.size(), 1u);
  const size_t points = size_t(numpy[0]);
  ASSERT_EQ(numpy.size(), 1 + 2 * points);
  EXPECT_EQ(fromThread("open_file " + path("ac.txt")), 0);
  ASSERT_TRUE(settled());
  ASSERT_EQ(viewer->dataFile.sectionCount, 1u);
  const std::vector<cCurvePlotVariable>& curves = section().mVariables;
  ASSERT_EQ(curves.size(), 2u);
  for (unsigned k = 0; k < 2; ++k) {
    EXPECT_EQ(curves[k].name, "v(out)");
    ASSERT_EQ(curves[k].size(), points);
    for (size_t p = 0; p < points; ++p) ASSERT_EQ(curves[k].doubleValues()[p], numpy[1 + k * points + p]) << k;
  }
  ASSERT_EQ(fromThread("add_plot P analog"), 0);
  ASSERT_EQ(fromThread("add_curve_to_plot_by_name P " + quotedSection() + " v(out) 0"), 0);
  ASSERT_TRUE(gtkPumpUntil([&] { return curvesOf("P").size() == 2; })) << testing::PrintToString(curvesOf("P"));
  wxSinglePlotWidgetImpl* plot = firstPlotOf("P");
  EXPECT_NE(plot->curves[0].curveDescription.postProcessDescription.curveIndex,
            plot->curves[1].curveDescription.postProcessDescription.curveIndex);

  // By index, the second column joins a plot that shows the first.
  ASSERT_EQ(fromThread("add_plot Q analog"), 0);
  ASSERT_EQ(fromThread("add_curve_to_plot_by_index Q " + quotedSection() + " 1 0"), 0);
  ASSERT_EQ(fromThread("add_curve_to_plot_by_index Q " + quotedSection() + " 2 0"), 0);
  EXPECT_TRUE(gtkPumpUntil([&] { return curvesOf("Q").size() == 2; })) << testing::PrintToString(curvesOf("Q"));
}

// A curve of the calculator that the plot cannot take fails the command
// with the plot's reason, as does a plot that is not there; one that it
// takes, a curve of x among them, is plotted and answers 0.
TEST_F(curveCommandsWallClockTest, AnAlgebraicCurveThePlotRefusesFailsWithItsReason) {
  if (!openRun()) GTEST_SKIP() << "ngspice is not installed";
  ASSERT_EQ(fromThread("add_plot P analog"), 0);
  ASSERT_EQ(fromThread("add_curve_to_plot_by_name P " + quotedSection() + " v(out) 0"), 0);
  const std::string s = section().completeName(false);
  const std::string noX = "\" in section \"Post Processing - P\" could not be plotted: the x axis of the plot \"P\" "
                          "holds s, the curve's x undefined.";
  const struct {
    std::string expression;
    int code;
    std::string curve;
    std::string refusal;
  } cases[] = {
      {"2+3", 3, "plot", "The curve \"plot" + noX},
      // A name that is nothing the calculator knows makes no curve.
      {"nosuchname*2", 3, "plot_1", "The name \"nosuchname\" names no curve, function or number."},
      {"waveform(\\\"" + s + "\\\",\\\"v(in)\\\")*2", 0, "plot_1", ""},
      // A curve of x takes the plot's x.
      {"3*sin(2*x)+1", 0, "plot_2", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expression);
    EXPECT_EQ(fromThread("add_algebraic_curve_to_plot P \"" + c.expression + "\""), c.code);
    const auto shownTimes = [&] {
      const std::vector<std::string> shown = curvesOf("P");
      return std::count(shown.begin(), shown.end(), c.curve);
    };
    if (c.code == 0) {
      EXPECT_TRUE(gtkPumpUntil([&] { return shownTimes() == 1; })) << testing::PrintToString(curvesOf("P"));
    } else {
      EXPECT_TRUE(gtkPumpUntil([&] { return logged(3, c.refusal); })) << testing::PrintToString(host.logged(3));
      EXPECT_EQ(shownTimes(), 0);
    }
  }
  EXPECT_EQ(fromThread("add_algebraic_curve_to_plot NOPE \"2+3\""), 3);
  EXPECT_TRUE(logged(3, "The plot \"NOPE\" does not exist.")) << testing::PrintToString(host.logged(3));
}

// The section of a plot's calculator curves numbers its x first, which has
// no name of its own (the expressions' x is no sweep variable's name), then
// each curve; a section that is not there fails naming it.
TEST_F(curveCommandsWallClockTest, TheCalculatorsSectionNumbersItsUnnamedXAndNamesItsCurves) {
  ASSERT_EQ(fromThread("add_plot P analog"), 0);
  ASSERT_EQ(fromThread("add_algebraic_curve_to_plot P \"3*sin(2*x)+1\""), 0);
  ASSERT_TRUE(gtkPumpUntil([&] { return curvesOf("P").size() == 1; })) << testing::PrintToString(curvesOf("P"));
  const std::string section = "\"Post Processing - P\"";
  EXPECT_EQ(answer("get_section_number_of_curves " + section), "2");
  EXPECT_EQ(run("get_curve_name " + section + " 0"), (std::pair<int, std::vector<std::string>>{0, {""}}));
  EXPECT_EQ(run("get_curve_name " + section + " 1"),
            (std::pair<int, std::vector<std::string>>{0, {curvesOf("P").front()}}));
  EXPECT_EQ(run("get_curve_name \"Post Processing - Q\" 0").first, 3);
  EXPECT_TRUE(logged(4, "The section \"Post Processing - Q\" was not found."))
      << testing::PrintToString(host.logged(4));
}

// On a plot that holds no curve, or only a constant one, a name the
// calculator does not know (digits of another script among them) stands
// for nothing: the command names it and plots nothing, while x, the
// constants and the functions still make a curve of x.
TEST_F(curveCommandsWallClockTest, ANameThatIsNothingIsRefusedOnAPlotWithoutAnXOfItsOwn) {
  ASSERT_EQ(fromThread("add_plot E analog"), 0);
  ASSERT_EQ(fromThread("add_plot B analog"), 0);
  ASSERT_EQ(fromThread("add_algebraic_curve_to_plot B \"1.5\""), 0);
  ASSERT_TRUE(gtkPumpUntil([&] { return curvesOf("B").size() == 1; })) << testing::PrintToString(curvesOf("B"));
  const struct {
    const char* plot;
    const char* expression;
    const char* unknown;
  } refused[] = {
      {"E", "nosuchname*2", "nosuchname"},
      {"E", "a = sin(x) + nosuchname", "nosuchname"},
      // Arabic-Indic digits: one and a half times two, typed as a number.
      {"B", "\u0661\u066b\u0665*2", "\u0661\u066b\u0665"},
      {"B", "2*time", "time"},
  };
  for (const auto& r : refused) {
    SCOPED_TRACE(r.expression);
    host.reset();
    EXPECT_EQ(fromThread(std::string("add_algebraic_curve_to_plot ") + r.plot + " \"" + r.expression + "\""), 3);
    EXPECT_TRUE(logged(3, std::string("The name \"") + r.unknown + "\" names no curve, function or number."))
        << testing::PrintToString(host.logged(3));
  }
  EXPECT_TRUE(curvesOf("E").empty()) << testing::PrintToString(curvesOf("E"));
  EXPECT_EQ(curvesOf("B").size(), 1u) << testing::PrintToString(curvesOf("B"));
  host.reset();
  for (const char* expression : {"2*x", "e^x + sin(Pi*x)", "f = abs(x)", "Pi*2"})
    EXPECT_EQ(fromThread(std::string("add_algebraic_curve_to_plot E \"") + expression + "\""), 0) << expression;
  EXPECT_TRUE(gtkPumpUntil([&] { return curvesOf("E").size() == 4; })) << testing::PrintToString(curvesOf("E"));
  // The constants hold their values: a product of them is no curve of x.
  const wxSinglePlotWidgetImpl* plot = firstPlotOf("E");
  ASSERT_NE(plot, nullptr);
  ASSERT_EQ(plot->curves.size(), 4u);
  std::vector<unsigned> variables;
  for (const auto& shown : plot->curves) {
    const cCurvePlotVariable* curve = shown.curveDescription.getCurvePlotVariablePtr();
    ASSERT_NE(curve, nullptr);
    variables.push_back(curve->getNbOfVariablesInAlgebraicExpression());
  }
  EXPECT_EQ(variables, (std::vector<unsigned>{1, 1, 1, 0}));
  double re = 0.0, im = 0.0;
  ASSERT_TRUE(plot->curves[3].curveDescription.getCurvePlotVariablePtr()->algebraicCurve->evaluate(
      5.0, 0.0, re, im, derivedCurveFunction::conversion_unchanged));
  EXPECT_DOUBLE_EQ(re, 2 * M_PI);
  EXPECT_TRUE(host.logged(3).empty()) << testing::PrintToString(host.logged(3));
}

}  // namespace

namespace {

// A table whose first column holds texts has no x a plot draws over: the
// command's failure says so, naming the curve, its section and the x.
TEST_F(curveCommandsWallClockTest, ACurveOverTextsIsRefusedWithItsReason) {
  std::ofstream(path("labels.csv"), std::ios::binary) << "x,y_0\na,1\nb,2\nc,3\n";
  ASSERT_EQ(fromThread("open_file " + path("labels.csv")), 0);
  ASSERT_TRUE(settled());
  ASSERT_EQ(fromThread("add_plot E1 analog"), 0);
  EXPECT_EQ(fromThread("add_curve_to_plot_by_name E1 \"labels.csv\" \"y_0\" 0"), 3);
  EXPECT_TRUE(logged(3, "Interactive Mode: the command \"add_curve_to_plot_by_name E1 \"labels.csv\" \"y_0\" 0\" "
                        "failed: The curve \"y_0\" in section \"labels.csv\" could not be plotted: its x \"x\" "
                        "holds texts, not numbers."))
      << testing::PrintToString(host.logged(3));
  EXPECT_EQ(curvesOf("E1"), std::vector<std::string>{});
}

}  // namespace
