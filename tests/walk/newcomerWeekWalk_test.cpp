// A newcomer's first week with the README in hand, its cheapest strong
// steps: a German spreadsheet's table (semicolons, decimal commas, header
// cells broken over two lines, one with CR LF) opened on the command line
// and asked for its names over the viewer's command dialogue, in a
// settings folder that holds a file of the user's that looks like an older
// build's temporary; and a home folder where no settings can be saved
// (`~/.Marnel` is a plain file), whose failed saves the program says once.
// The program runs on its own (`oxtuvo --hv_control`, the README's start on
// one's own home folder) and is judged by what a user reads: the
// dialogue's answer lines, the files in the home folder and standard error.
#include <gtest/gtest.h>
#include <signal.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tests/walk/viewerWalkTestSupport.h"

namespace ox3::test::newcomerWeekWalkTest {
namespace {

// The same three columns as a German spreadsheet saves them, the unit of
// each name on a line of its own inside the quotes, and on one line.
const std::string kBrokenNames =
    "\"Zeit [s]\";\"Spannung\n[V]\";\"Strom\r\n[mA]\"\n"
    "0,0;1,5;0,25\n0,1;1,75;0,5\n0,2;2,25;0,75\n";
const std::string kOneLineNames =
    "\"Zeit [s]\";\"Spannung [V]\";\"Strom [mA]\"\n"
    "0,0;1,5;0,25\n0,1;1,75;0,5\n0,2;2,25;0,75\n";

// The viewer's seconds of `wait`, in which a save retried every second
// would say its failure again several times.
constexpr int kWatchedSeconds = 5;

// A process id above the system's largest: no program that runs has it.
std::string deadProcessId() {
  long largest = 0;
  std::ifstream("/proc/sys/kernel/pid_max") >> largest;
  return std::to_string(largest + 1);
}

// How often the text stands in the file.
int countIn(const std::filesystem::path& file, const std::string& text) {
  const std::string all = fileText(file);
  int count = 0;
  for (size_t at = all.find(text); at != std::string::npos; at = all.find(text, at + text.size())) ++count;
  return count;
}

// The program started on a home folder of the walk's, with its viewer's
// dialogue to the walk's command server and its standard error in a file.
class newcomerWeekWalk : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(user.valid()) << "no X display";
    ASSERT_TRUE(home.ok() && folder.ok()) << "no folders for the walk";
    ASSERT_TRUE(server.listening());
  }
  void TearDown() override {
    if (!process) return;
    server.hangUp();
    ::kill(process->pid(), SIGTERM);
    EXPECT_EQ(process->waitForExit(kWindowWait), 0) << "the program did not end on SIGTERM";
    EXPECT_TRUE(user.waitUntilGone(kTuvoMainTitle));
  }

  std::filesystem::path errors() const { return folder / "stderr.txt"; }
  std::filesystem::path settingsFolder() const { return home / ".Marnel"; }

  // Up to the greeting of the dialogue, with the files named opened.
  void start(const std::vector<std::string>& files = {}) {
    std::vector<std::string> arguments{"--hv_control", "--socket", "127.0.0.1", server.port(),
                                       "--log",        (folder / "viewer.log").string()};
    for (const std::string& file : files) arguments.push_back((folder / file).string());
    process = std::make_unique<programProcess>(OX_PROGRAM_FILE, home.string(), arguments, "", false,
                                               errors().string());
    ASSERT_NE(user.waitForWindow(kTuvoMainTitle), 0u) << "the main window did not come";
    ASSERT_TRUE(server.acceptProgram()) << "the viewer did not connect";
    ASSERT_EQ(server.answer(), "0") << "no greeting";
  }

  cWalkUser user;
  oxTestTempDirectory home{"oxnewcomer"}, folder{"oxnewcomerfiles"};
  cWalkCommandServer server;
  std::unique_ptr<programProcess> process;
};

// Each name answers on one line: a name keeps the line break its header
// cell holds, and the answer sends the break as a blank ("Spannung [V]"),
// where the one-line header's "Spannung [V]" is "Spannung" in volts, its
// unit taken off; "Strom [mA]" (a unit the viewer does not know) stays in
// the name either way. No answer line is left over to be read as the next
// command's. The start
// cleared an older build's temporary of its own settings and kept the
// user's file beside it.
using newcomerWeekWalkTable = newcomerWeekWalk;
TEST_F(newcomerWeekWalkTable, headerCellsWithLineBreaksAnswerOneLineEachAndTheUsersFileStays) {
  std::filesystem::create_directories(settingsFolder());
  const std::filesystem::path usersFile = settingsFolder() / ".thesis.2019.backup";
  const std::filesystem::path olderTemporary =
      settingsFolder() / (".hv_control_conf.db." + deadProcessId() + ".kQ3zTw");
  std::ofstream(usersFile) << "chapter 3\n";
  std::ofstream(olderTemporary) << "left by a build killed while it saved\n";
  std::ofstream(folder / "messung.csv") << kBrokenNames;
  std::ofstream(folder / "kontrolle.csv") << kOneLineNames;

  ASSERT_NO_FATAL_FAILURE(start({"messung.csv", "kontrolle.csv"}));
  EXPECT_TRUE(programEventually([&] { return !std::filesystem::exists(olderTemporary); }, kChangeWait))
      << "the start left an older build's temporary of its settings";
  EXPECT_EQ(fileText(usersFile), "chapter 3\n") << "the start removed or changed the user's file";

  ASSERT_TRUE(programEventually([&] { return server.askCount("get_number_of_sections") == 2; }, kChangeWait))
      << "the two tables were not both read";
  const std::vector<std::pair<std::string, std::vector<std::string>>> tables{
      {"messung.csv", {"Zeit", "Spannung [V]", "Strom [mA]"}}, {"kontrolle.csv", {"Zeit", "Spannung", "Strom [mA]"}}};
  for (const auto& [table, names] : tables) {
    SCOPED_TRACE(table);
    EXPECT_EQ(server.ask("get_section_number_of_curves \"" + table + "\""), "0 \"3\"");
    for (size_t k = 0; k < names.size(); ++k)
      EXPECT_EQ(server.ask("get_curve_name \"" + table + "\" " + std::to_string(k)), "0 \"" + names[k] + "\"");
  }
  EXPECT_EQ(server.ask("get_curve_y_unit \"kontrolle.csv\" \"Spannung\""), "0 \"Volt\"");
  EXPECT_EQ(server.ask("get_status"), "0") << "an answer line was left over";
}

// With `~/.Marnel` a plain file neither the viewer's settings nor the
// program's can be saved: each failure is said once on standard error,
// and not again in the seconds of a `wait` of the viewer, in which a save
// retried every second would be said at each retry.
using newcomerWeekWalkUnsavedSettings = newcomerWeekWalk;
TEST_F(newcomerWeekWalkUnsavedSettings, eachFailedSaveIsSaidOnce) {
  std::ofstream(settingsFolder()) << "a plain file where the settings folder would be\n";
  ASSERT_NO_FATAL_FAILURE(start());
  const std::string viewerSettings = "Could not save configuration to " + (settingsFolder() / "conf.db").string();
  const std::string ownSettings =
      "Could not save configuration to " + (settingsFolder() / "hv_control_conf.db").string();
  ASSERT_TRUE(programEventually(
      [&] { return countIn(errors(), viewerSettings) > 0 && countIn(errors(), ownSettings) > 0; }, kChangeWait))
      << "the failed saves were not said: " << fileText(errors());

  // A section added after the wait is held back (answered 2, sent again)
  // until the wait has run out.
  ASSERT_EQ(server.ask("wait " + std::to_string(kWatchedSeconds)), "0");
  ASSERT_EQ(server.ask("add_section \"after the wait\""), "0") << "the viewer's wait did not end";
  EXPECT_EQ(countIn(errors(), viewerSettings), 1) << fileText(errors());
  EXPECT_EQ(countIn(errors(), ownSettings), 1) << fileText(errors());
}

}  // namespace
}  // namespace ox3::test::newcomerWeekWalkTest
