// A test engineer's day of simulation results handled without a click: a
// command file full of the mistakes script writers make, and a command
// dialogue that runs a file, counts and names the plots, asks for the status
// after a failure and closes the viewer. Judged by the viewer's log, the
// files it writes and the answers a server of the user's own gets.
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/walk/scriptWalkTestSupport.h"
#include "tests/walk/walkCommandServer.h"
#include "tests/walk/walkTestSupport.h"

namespace ox3::test::scriptDayWalkTest {
namespace {

size_t count(const std::string& text, const std::string& word) {
  size_t n = 0;
  for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) ++n;
  return n;
}

// The engineer's own RC step.
const cRcCircuit kRc = {"rc step", "0 1 1u 10n 10n 50u 100u", "1n", "10n 20u"};

// v(out) of each point of the ASCII raw file (time, v(in), v(out)).
std::vector<std::pair<double, double>> simulatedOut(const std::filesystem::path& path) {
  const std::string text = fileText(path);
  std::istringstream values(text.substr(text.find("Values:") + 7));
  std::vector<std::pair<double, double>> points;
  long index;
  double t, in, out;
  while (values >> index >> t >> in >> out) points.emplace_back(t, out);
  return points;
}

std::vector<std::pair<double, double>> exportedRows(const std::filesystem::path& path) {
  std::istringstream lines(fileText(path));
  std::vector<std::pair<double, double>> rows;
  std::string line;
  std::getline(lines, line);
  while (std::getline(lines, line)) {
    const size_t comma = line.find(',');
    if (comma == std::string::npos) continue;
    rows.emplace_back(std::strtod(line.c_str(), nullptr), std::strtod(line.c_str() + comma + 1, nullptr));
  }
  return rows;
}

class scriptDayWalk : public cScriptWalk {
 protected:
  scriptDayWalk() : cScriptWalk("oxwalkday", kRc) {}
};

// Each mistake names its file, its line and why; the lines around it still
// run, so the export at the end, into the home folder named by "~/", holds
// the simulator's numbers.
TEST_F(scriptDayWalk, EveryMistakeOfAScriptNamesItsLineAndTheRestStillRuns) {
  std::ofstream(folder / "day.cmd") << "open_file rc.raw\n"
                                       "set_option export_file_format csv\n"
                                       "set_option export_only_selected 0\n"
                                       "set_option export_precision 15\n"
                                       "add_plot P analog 0 1\n"
                                       "add_curve_to_plot_by_name P rc.raw v(out) 0\n"
                                       "ad_plot Q analog 0 1\n"
                                       "set_x_axis_type P logg\n"
                                       "add_plot Q analog 0.5 1\n"
                                       "set_x_axis_label P \"unclosed\n"
                                       "add_curve_to_plot_by_name P rc.raw\n"
                                       "set_cursor NOPLOT 5e-6\n"
                                       "open_file rc.cir\n"
                                       "add_curve_to_plot_by_index P rc.raw 1.5 0\n"
                                       "export_as_data P ~/day.csv\n";
  program = std::make_unique<cWalkProgram>(
      std::vector<std::string>{"--command_file=day.cmd", "--log", log().string()}, folder.path());
  ASSERT_NE(user.waitForWindow(kTuvoMainTitle), 0u) << "the main window did not come";
  const std::filesystem::path exported = program->home().path() / "day.csv";
  ASSERT_TRUE(waitForFile(exported, kWindowWait)) << "no export in the home folder; the log says:\n"
                                                  << fileText(log());

  const std::string text = fileText(log());
  // A script writer finds the line by its number and fixes it by the reason.
  for (const std::string& expected : {
           std::string("day.cmd:7: ad_plot Q analog 0 1: unknown command"),
           std::string("day.cmd:8: set_x_axis_type P logg: word 2 \"logg\" is none of"),
           std::string("day.cmd:9: add_plot Q analog 0.5 1: word 3 \"0.5\" is not a flag"),
           std::string("day.cmd:10: set_x_axis_label P \"unclosed: word 2 \"unclosed has no closing double quote"),
           std::string("day.cmd:11: add_curve_to_plot_by_name P rc.raw: word 3 (a text) is missing"),
           std::string("day.cmd:12: set_cursor NOPLOT 5e-6: The plot \"NOPLOT\" does not exist"),
           std::string("day.cmd:13: open_file rc.cir: "),
           std::string("day.cmd:14: add_curve_to_plot_by_index P rc.raw 1.5 0: word 3 \"1.5\" is not an integer"),
       })
    EXPECT_NE(text.find(expected), std::string::npos) << expected << "\nnot in:\n" << text;
  // The good lines leave no error behind: one line per mistake.
  EXPECT_EQ(count(text, " - E - "), 8u) << text;

  const std::vector<std::pair<double, double>> simulated = simulatedOut(folder / "rc.raw");
  const std::vector<std::pair<double, double>> rows = exportedRows(exported);
  ASSERT_GT(simulated.size(), 100u);
  ASSERT_EQ(rows.size(), simulated.size());
  double worst = 0;
  for (size_t i = 0; i < rows.size(); ++i) {
    EXPECT_NEAR(rows[i].first, simulated[i].first, 1e-15) << "time of row " << i;
    worst = std::max(worst, std::fabs(rows[i].second - simulated[i].second));
  }
  EXPECT_LT(worst, 1e-12) << "v(out) differs from ngspice's by up to " << worst;
}

// A server of the user's own: a command file run over the dialogue is
// answered at once, the plot count and the plot names agree, a failure's
// status holds however often it is asked, and closing the viewer leaves the
// dialogue answering until the server ends it.
TEST_F(scriptDayWalk, ADialogueRunsAFileCountsItsPlotsAndOutlivesTheViewersClose) {
  cWalkCommandServer server;
  ASSERT_TRUE(server.listening());
  std::ofstream(folder / "t.cmd") << "add_plot T analog 1 1\n"
                                     "add_curve_to_plot_by_name T rc.raw v(in) 0\n";

  program = std::make_unique<cWalkProgram>(
      std::vector<std::string>{"--socket", "127.0.0.1", server.port(), "--log", log().string()}, folder.path());
  ASSERT_NE(user.waitForWindow(kTuvoMainTitle), 0u) << "the main window did not come";
  ASSERT_TRUE(server.acceptProgram()) << "the viewer did not connect";
  EXPECT_EQ(server.answer(), "0") << "no greeting";
  EXPECT_EQ(server.ask("open_file " + (folder / "rc.raw").string()), "0");
  EXPECT_EQ(server.ask("execute_command_file " + (folder / "t.cmd").string()), "0");

  // The names asked one by one are as many as the count says, and the
  // file's plot is among them once its lines have run. The program's own
  // pages may come meanwhile (its module's live plot), so a look counts
  // when nothing came between the count and its last name.
  std::set<std::string> names;
  int plots = -1;
  std::string past;
  EXPECT_TRUE(programEventually(
      [&] {
        plots = server.askCount("get_number_of_plots");
        names.clear();
        for (int k = 0; k < plots; ++k) {
          const std::string name = server.ask("get_plot_name " + std::to_string(k));
          if (name.rfind("0 \"", 0) == 0) names.insert(name.substr(2));
        }
        past = server.ask("get_plot_name " + std::to_string(plots));
        return names.count("\"T\"") == 1 && server.askCount("get_number_of_plots") == plots;
      },
      kWindowWait))
      << "T is not among the " << plots << " plots named";
  EXPECT_EQ(int(names.size()), plots) << "the names asked are not as many as the count";
  EXPECT_EQ(past, "1") << "a plot past the count has a name";

  EXPECT_EQ(server.ask("export_as_data NOPE nope.csv"), "1");
  for (int look = 0; look < 3; ++look) EXPECT_EQ(server.ask("get_status"), "1") << "look " << look;

  EXPECT_EQ(server.ask("close 1"), "0");
  const std::string after = server.ask("get_number_of_plots");
  EXPECT_EQ(after.rfind("0 \"", 0), 0u) << "the dialogue stopped answering after the close: " << after;
  server.hangUp();

  EXPECT_TRUE(programEventually(
      [&] { return fileText(log()).find("the controlling program closed the connection") != std::string::npos; },
      kWindowWait))
      << fileText(log());
  const std::string text = fileText(log());
  EXPECT_NE(text.find("\"export_as_data NOPE nope.csv\" failed: The plot \"NOPE\" does not exist"), std::string::npos)
      << text;
  EXPECT_EQ(text.find("\"execute_command_file"), std::string::npos) << "the file's run failed:\n" << text;
}

}  // namespace
}  // namespace ox3::test::scriptDayWalkTest
