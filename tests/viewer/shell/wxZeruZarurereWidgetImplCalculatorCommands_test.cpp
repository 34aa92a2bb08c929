// Equations of a command file evaluated by the viewer's calculator: the
// value of an ngspice curve against numpy, shown in the log, the terminal
// and the results, curves in the browser's data, the terminal in a file.
#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <algorithm>
#include <string>
#include <vector>

#include "gui/framework/cOxStdOutputTerminal.h"
#include "tests/support/oxTestPython.h"
#include "tests/viewer/shell/commandsTestSupport.h"
#include "viewer/shell/cCommandCalculator.h"

namespace {

using namespace ox3;
using namespace ox3::test;

class calculatorCommandsWallClockTest : public shellCommandFixture {};

TEST_F(calculatorCommandsWallClockTest, AnEquationShowsItsValueAndItsCurve) {
  if (!ngspiceAvailable()) GTEST_SKIP() << "ngspice is not installed";
  ASSERT_TRUE(simulate(shellTransientCircuit("rc calc", "20u"), "rc.raw"));
  const std::vector<rawPlot> plots = decodeBinaryRaw(readBytes(path("rc.raw")));
  ASSERT_EQ(plots.size(), 1u);
  size_t out = 0;
  while (out < plots[0].names.size() && plots[0].names[out] != "v(out)") ++out;
  ASSERT_LT(out, plots[0].names.size());
  // max of a curve is its highest point, [x, y].
  const std::vector<double> numpy =
      pythonNumbers("import numpy as np\nt = np.array(" + pythonList(plots[0].values[0]) + ")\nv = np.array(" +
                    pythonList(plots[0].values[out]) +
                    ")\nk = int(np.argmax(v))\nfor w in (t[k], v[k], 2 * t[k], 2 * v[k]): print(repr(float(w)))\n");
  ASSERT_EQ(numpy.size(), 4u);
  // The numbers of a line's "[x,y]" after its prefix.
  auto point = [](const std::string& line, const std::string& prefix) {
    std::vector<double> values;
    if (line.rfind(prefix + "[", 0) != 0 || line.back() != ']') return values;
    std::string list = line.substr(prefix.size() + 1, line.size() - prefix.size() - 2);
    for (size_t at = 0; at <= list.size();) {
      const size_t comma = std::min(list.find(',', at), list.size());
      values.push_back(std::stod(list.substr(at, comma - at)));
      at = comma + 1;
    }
    return values;
  };

  EXPECT_EQ(fromThread("open_file " + path("rc.raw")), 0);
  ASSERT_TRUE(settled());
  const std::string section = answer("get_section_name 0");
  const std::string curve = "waveform(\\\"" + section + "\\\",\\\"v(out)\\\")";

  const auto [code, results] = run("add_algebraic_equation calc \"vmax = max(" + curve + ")\"");
  EXPECT_EQ(code, 0);
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(point(results[0], "vmax = "), std::vector<double>(numpy.begin(), numpy.begin() + 2)) << results[0];
  EXPECT_TRUE(logged(1, "calc : " + results[0]));
  // Unquoted, the rest of the line is the equation.
  const auto [plainCode, plain] = run("add_algebraic_equation calc vmin = min(waveform(\"" + section + "\",\"v(out)\"))");
  EXPECT_EQ(plainCode, 0);
  ASSERT_EQ(plain.size(), 1u);
  EXPECT_EQ(plain[0].rfind("vmin = [", 0), 0u) << plain[0];

  // The name serves the next equation.
  const auto [twiceCode, twice] = run("add_algebraic_equation calc \"2 * vmax\"");
  EXPECT_EQ(twiceCode, 0);
  ASSERT_EQ(twice.size(), 1u);
  EXPECT_EQ(point(twice[0], "2 * vmax = "), std::vector<double>(numpy.begin() + 2, numpy.end())) << twice[0];

  // A curve goes into the calculator's section, which the browser lists.
  const auto [curveCode, curveResults] = run("add_algebraic_equation calc \"dv = derivative(" + curve + ")\"");
  EXPECT_EQ(curveCode, 0);
  EXPECT_EQ(curveResults, std::vector<std::string>{"dv = curve of " + std::to_string(plots[0].points) + " points"});
  // Tool-box sections stand at the head of the list; the count and the
  // names take in the section's (empty) sweep variable.
  EXPECT_EQ(answer("get_number_of_sections"), "2");
  const std::string calculator = answer("get_section_name 0");
  EXPECT_EQ(calculator, "Post Processing - calc");
  EXPECT_EQ(answer("get_section_number_of_curves \"" + calculator + "\""), "2");
  EXPECT_EQ(answer("get_curve_name \"" + calculator + "\" 1"), "dv");

  // The terminal window shows the lines; the command file reaches them.
  ASSERT_TRUE(gtkPumpUntil([&] { return viewer->stdOutTerminal != nullptr; }));
  gtkPumpFor(20);
  const std::string shown = viewer->stdOutTerminal->getTextEdit()->getMultiLineEdit()->getText().c_str();
  EXPECT_NE(shown.find(results[0]), std::string::npos) << shown;
  EXPECT_EQ(fromThread("dump_calculator_terminal_contents calc " + path("terminal.txt")), 0);
  EXPECT_EQ(readBytes(path("terminal.txt")),
            results[0] + "\n" + plain[0] + "\n" + twice[0] + "\n" + curveResults[0] + "\n");

  // Failures add no line and say why.
  EXPECT_EQ(run("add_algebraic_equation calc \"max(\"").first, 3);
  EXPECT_TRUE(logged(3, "Syntax error in expression."));
  EXPECT_EQ(fromThread("dump_calculator_terminal_contents calc " + path("no/such/dir/t.txt")), 3);
  EXPECT_TRUE(logged(3, "Could not open file \"" + path("no/such/dir/t.txt") + "\" (No such file or directory)."));

  // The terminal window goes with the viewer.
  delete viewer;
  viewer = nullptr;
  gtkPumpFor(20);
  GList* windows = gtk_window_list_toplevels();
  bool terminalLeft = false;
  for (GList* w = windows; w != nullptr; w = w->next) {
    const char* title = gtk_window_get_title(GTK_WINDOW(w->data));
    if (title != nullptr && std::string(title) == "Std Out") terminalLeft = true;
  }
  g_list_free(windows);
  EXPECT_FALSE(terminalLeft);
}

// Results of separate runs stand on lines of their own in the terminal
// window, never run together.
TEST_F(calculatorCommandsWallClockTest, TheTerminalShowsEachResultOnALineOfItsOwn) {
  if (!ngspiceAvailable()) GTEST_SKIP() << "ngspice is not installed";
  ASSERT_TRUE(simulate(shellTransientCircuit("rc lines", "20u"), "rc.raw"));
  EXPECT_EQ(fromThread("open_file " + path("rc.raw")), 0);
  ASSERT_TRUE(settled());
  const std::string section = answer("get_section_name 0");
  const std::string curve = "waveform(\\\"" + section + "\\\",\\\"v(out)\\\")";
  const auto [firstCode, first] = run("add_algebraic_equation calc \"vout = " + curve + "\"");
  ASSERT_EQ(firstCode, 0);
  ASSERT_EQ(first.size(), 1u);
  ASSERT_TRUE(gtkPumpUntil([&] { return viewer->stdOutTerminal != nullptr; }));
  gtkPumpFor(20);
  const auto [secondCode, second] = run("add_algebraic_equation calc \"dvout = derivative(" + curve + ")\"");
  ASSERT_EQ(secondCode, 0);
  ASSERT_EQ(second.size(), 1u);
  const std::string expected = first[0] + "\n" + second[0] + "\n";
  auto shown = [&] { return std::string(viewer->stdOutTerminal->getTextEdit()->getMultiLineEdit()->getText().c_str()); };
  EXPECT_TRUE(gtkPumpUntil([&] { return shown() == expected; })) << shown();
}

// The "Std Out" window opens clear of the viewer's tool bar, and where the
// user moved it once the viewer's settings kept its place.
TEST_F(calculatorCommandsWallClockTest, TheTerminalOpensClearOfTheToolBarAndWhereTheSettingsKeptIt) {
  if (!ngspiceAvailable()) GTEST_SKIP() << "ngspice is not installed";
  ASSERT_TRUE(simulate(shellTransientCircuit("rc place", "20u"), "rc.raw"));
  EXPECT_EQ(fromThread("open_file " + path("rc.raw")), 0);
  ASSERT_TRUE(settled());
  const std::string curve = "waveform(\\\"" + answer("get_section_name 0") + "\\\",\\\"v(out)\\\")";
  const auto terminalPosition = [&] {
    std::pair<int, int> at;
    viewer->stdOutTerminal->getTopWidgetPosition(at.first, at.second);
    return at;
  };
  ASSERT_EQ(run("add_algebraic_equation calc \"vmax = max(" + curve + ")\"").first, 0);
  ASSERT_TRUE(gtkPumpUntil([&] { return viewer->stdOutTerminal != nullptr; }));
  gtkPumpFor(50);
  int viewerX = 0, viewerY = 0;
  viewer->getWidgetScreenPosition(viewerX, viewerY);
  EXPECT_GE(terminalPosition().second, viewerY + 64);
  // A viewer whose lower edge is at the screen's keeps the whole window on
  // the screen.
  viewer->stdOutTerminal.reset();
  gtk_window_move(GTK_WINDOW(window), 0, gdk_screen_height() - 300);
  ASSERT_TRUE(gtkPumpUntil([&] {
    int x = 0, y = 0;
    viewer->getWidgetScreenPosition(x, y);
    return y > gdk_screen_height() - 400;
  }));
  ASSERT_EQ(run("add_algebraic_equation calc \"vtop = max(" + curve + ")\"").first, 0);
  ASSERT_TRUE(gtkPumpUntil([&] { return viewer->stdOutTerminal != nullptr; }));
  gtkPumpFor(50);
  int width = 0, height = 0;
  viewer->stdOutTerminal->getTopWidgetSize(width, height);
  EXPECT_GE(terminalPosition().second, 0);
  EXPECT_LE(terminalPosition().second + height, gdk_screen_height()) << "the window runs past the screen";

  viewer->stdOutTerminal->moveTopWidget(123, 234);
  gtkPumpFor(50);
  ASSERT_EQ(fromThread("save_configuration_file " + path("conf.db")), 0);
  // A viewer that reads those settings opens its terminal there.
  configuration.mNumberList.clear();
  viewer->stdOutTerminal.reset();
  ASSERT_EQ(fromThread("read_configuration_file " + path("conf.db")), 0);
  ASSERT_EQ(run("add_algebraic_equation calc \"vmin = min(" + curve + ")\"").first, 0);
  ASSERT_TRUE(gtkPumpUntil([&] { return viewer->stdOutTerminal != nullptr; }));
  gtkPumpFor(50);
  EXPECT_EQ(terminalPosition(), std::make_pair(123, 234));
}

}  // namespace
