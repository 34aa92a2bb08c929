// The viewer driven by script, as a test engineer does it: a command file
// given on the program's command line and a command dialogue with a server
// of the user's own, judged by the files the viewer writes and its log.
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/walk/scriptWalkTestSupport.h"
#include "tests/walk/walkCommandServer.h"
#include "tests/walk/walkTestSupport.h"

namespace ox3::test::scriptingWalkTest {
namespace {

// An RC low-pass charged by a pulse.
const cRcCircuit kRc = {"rc transient", "0 1 10u 1u 1u 100u 200u", "10n", "0.5u 300u"};

// The points of an ASCII raw file, one row of all variables per point.
std::vector<std::vector<double>> rawPoints(const std::filesystem::path& path) {
  const std::string text = fileText(path);
  const size_t variables = std::stoul(text.substr(text.find("No. Variables:") + 14));
  std::istringstream values(text.substr(text.find("Values:") + 7));
  std::vector<std::vector<double>> points;
  long index;
  while (values >> index) {
    std::vector<double> point(variables);
    for (double& v : point) values >> v;
    if (!values) break;
    points.push_back(point);
  }
  return points;
}

// The rows of a comma-separated export after its header line.
std::vector<std::vector<double>> csvRows(const std::filesystem::path& path) {
  std::istringstream lines(fileText(path));
  std::vector<std::vector<double>> rows;
  std::string line;
  std::getline(lines, line);
  while (std::getline(lines, line)) {
    std::vector<double> row;
    std::istringstream cells(line);
    std::string cell;
    while (std::getline(cells, cell, ',')) row.push_back(std::strtod(cell.c_str(), nullptr));
    if (!row.empty()) rows.push_back(row);
  }
  return rows;
}

class scriptingWalk : public cScriptWalk {
 protected:
  scriptingWalk() : cScriptWalk("oxwalkscript", kRc) {}
};

// The command file of a plot export as the README starts it: every command
// runs in order, a command on a plot that does not exist leaves an error
// line naming it, and the plot's curve is written with the simulator's
// values. Nothing is selected on a plot a file makes, and an export keeps
// five digits unless told more: the file says both.
TEST_F(scriptingWalk, ACommandFileExportsThePlottedCurveWithTheSimulatorsValues) {
  std::ofstream(folder / "run.cmd") << "open_file rc.raw\n"
                                       "set_option export_file_format csv\n"
                                       "set_option export_only_selected 0\n"
                                       "set_option export_precision 15\n"
                                       "add_plot H analog 0 0\n"
                                       "add_curve_to_plot_by_name H rc.raw v(in) 0\n"
                                       "add_plot S analog 0 1\n"
                                       "add_curve_to_plot_by_name S rc.raw v(out) 0\n"
                                       "set_x_axis_label NOPE \"t\"\n"
                                       "show\n"
                                       "wait 1\n"
                                       "export_as_data S end.csv\n";
  program = std::make_unique<cWalkProgram>(
      std::vector<std::string>{"--command_file=run.cmd", "--log", log().string()}, folder.path());
  ASSERT_NE(user.waitForWindow(kTuvoMainTitle), 0u) << "the main window did not come";

  EXPECT_TRUE(programEventually(
      [&] { return fileText(log()).find("run.cmd:9: set_x_axis_label NOPE \"t\": The plot \"NOPE\" does not exist") !=
                   std::string::npos; },
      kWindowWait))
      << fileText(log());
  ASSERT_TRUE(waitForFile(folder / "end.csv", kWindowWait)) << "no export; the log says:\n" << fileText(log());
  const std::string header = "\"time [s]\",\"v(out) [V]\"";
  EXPECT_EQ(fileText(folder / "end.csv").substr(0, header.size()), header);

  const std::vector<std::vector<double>> simulated = rawPoints(folder / "rc.raw");
  const std::vector<std::vector<double>> exported = csvRows(folder / "end.csv");
  ASSERT_GT(simulated.size(), 100u);
  ASSERT_EQ(exported.size(), simulated.size());
  double worst = 0;
  for (size_t i = 0; i < simulated.size(); ++i) {
    ASSERT_EQ(exported[i].size(), 2u) << "row " << i;
    EXPECT_NEAR(exported[i][0], simulated[i][0], 1e-15) << "time of row " << i;
    worst = std::max(worst, std::fabs(exported[i][1] - simulated[i][2]));
  }
  // The simulator writes 15 significant digits; the export keeps them.
  EXPECT_LT(worst, 1e-12) << "v(out) differs from ngspice's by up to " << worst;
}

// A command dialogue with a server of the user's own: each command is
// answered with its code; closing one plot leaves the others, and the
// server's orderly close of the connection is no error in the log.
TEST_F(scriptingWalk, ACommandDialogueClosesOnePlotAndEndsWithoutAnError) {
  cWalkCommandServer server;
  ASSERT_TRUE(server.listening());

  program = std::make_unique<cWalkProgram>(
      std::vector<std::string>{"--socket", "127.0.0.1", server.port(), "--log", log().string()}, folder.path());
  const Window main = user.waitForWindow(kTuvoMainTitle);
  ASSERT_NE(main, 0u) << "the main window did not come";
  ASSERT_TRUE(server.acceptProgram()) << "the viewer did not connect";
  EXPECT_EQ(server.answer(), "0") << "no greeting";
  EXPECT_EQ(server.ask("open_file " + (folder / "rc.raw").string()), "0");
  // The program's own live plots count as well. They are made between the
  // dialogue's commands once the module is connected: counted only when
  // the count has stood for two seconds after that.
  const auto plots = [&] { return server.askCount("get_number_of_plots"); };
  ASSERT_TRUE(user.waitUntilConnected(user.geometry(main))) << "the demo module never showed as connected";
  int before = plots();
  auto changed = std::chrono::steady_clock::now();
  ASSERT_TRUE(programEventually(
      [&] {
        const int now = plots();
        if (now != before) changed = std::chrono::steady_clock::now();
        before = now;
        return std::chrono::steady_clock::now() - changed >= std::chrono::seconds(2);
      },
      kWindowWait))
      << "the program's plots never stood still";
  ASSERT_GE(before, 0);
  EXPECT_EQ(server.ask("add_plot A analog 0 1"), "0 \"A\"");
  EXPECT_EQ(server.ask("add_curve_to_plot_by_name A rc.raw v(in) 0"), "0");
  EXPECT_EQ(server.ask("add_plot B analog 0 1"), "0 \"B\"");
  EXPECT_EQ(server.ask("add_curve_to_plot_by_name B rc.raw v(out) 0"), "0");
  EXPECT_EQ(plots(), before + 2);
  EXPECT_EQ(server.ask("close_plot B"), "0");
  EXPECT_EQ(plots(), before + 1) << "closing B took other plots along";
  bool keptA = false;
  for (int k = 0; k < before + 1; ++k) keptA = keptA || server.ask("get_plot_name " + std::to_string(k)) == "0 \"A\"";
  EXPECT_TRUE(keptA) << "A went with B";
  EXPECT_EQ(server.ask("export_as_data NOPE nope.csv"), "1");
  server.hangUp();

  EXPECT_TRUE(programEventually(
      [&] { return fileText(log()).find("the controlling program closed the connection") != std::string::npos; },
      kWindowWait))
      << fileText(log());
  const std::string text = fileText(log());
  EXPECT_NE(text.find("\"export_as_data NOPE nope.csv\" failed: The plot \"NOPE\" does not exist"), std::string::npos)
      << text;
  // The one error line is the refused export.
  size_t errors = 0;
  for (size_t at = text.find(" - E - "); at != std::string::npos; at = text.find(" - E - ", at + 1)) ++errors;
  EXPECT_EQ(errors, 1u) << text;
}

}  // namespace
}  // namespace ox3::test::scriptingWalkTest
