// A day of scripted results without clicks: every line of a command file
// that fails says where (file and line) and why, its words or the
// viewer's own refusal, and the lines after it still run; the same words
// through the C interface and file words that start with "~/".
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/embed/embedTestSupport.h"
#include "tests/support/oxTestPython.h"
#include "tests/support/oxTestTempDirectory.h"
#include "tests/waveform/readers/ngspiceTestSupport.h"

namespace ox3::test {
namespace {

// Fixture for commands whose failures are judged by their text: a recording host collects what the
// viewer notifies, and command files are written to a temporary folder, run to their end and then
// matched against the collected error lines.
class wxDidIvovWidgetWrapperCommandWordsTest : public embedViewerFixture {
 protected:
  void SetUp() override {
    embedViewerFixture::SetUp();
    // A fatal failure or a skip in the base's SetUp ends only that function, not this one, so it
    // has to be checked here before id is used.
    if (HasFatalFailure() || IsSkipped()) return;
    ASSERT_EQ(gtk_didivov_register_callback(id, &host.record), 0);
  }
  // Returns the full path, because the error lines of a command file begin with it. The unnamed
  // stream is destroyed at the end of its statement, so the text is on disk before a command reads
  // it.
  std::string write(const std::string& name, const std::string& text) {
    const std::string path = (dir / name).string();
    std::ofstream(path) << text;
    return path;
  }
  // Runs a command file to its end and returns its result. The call itself answers 11 while the
  // file is still being worked on; the final code comes from "get_status" once the worker has
  // stopped.
  int runInWorker(const std::string& path) {
    const std::string command = "execute_command_file \"" + path + "\"";
    EXPECT_EQ(gtk_didivov_execute_command(id, command.c_str()), 11);
    // The GTK loop has to turn while waiting: the worker hands its commands to this thread, and a
    // plain blocking wait would leave both waiting for each other until the time is up.
    EXPECT_TRUE(gtkPumpUntil([&] { return !viewer().checkWorkerRunning(); }, 30000));
    return gtk_didivov_execute_command(id, "get_status");
  }
  // A failed command gives -1, which no real count can equal, so a comparison with the expected
  // number fails instead of passing by chance.
  int sections() {
    if (gtk_didivov_execute_command(id, "get_number_of_sections") != 0) return -1;
    return std::stoi(results(id).at(0));
  }
  std::vector<std::string> errorLines() {
    // Delivers the notifications still queued; without it the host's record could lack the lines
    // of the command that has just ended.
    viewer().handleNotifications();
    std::vector<std::string> lines;
    // The host keeps its records for the whole test, so the result grows from call to call, oldest
    // first, and back() is the latest error.
    for (const auto& n : host.of(7))
      if (n.value == 3) lines.push_back(n.text);
    return lines;
  }
  bool loggedError(const std::string& text) {
    // Compares whole lines: a missing file prefix, a different word number or an extra full stop
    // counts as not logged.
    for (const std::string& line : errorLines())
      if (line == text) return true;
    return false;
  }
  // The first error line that begins with prefix, or "".
  std::string errorStartingWith(const std::string& prefix) {
    for (const std::string& line : errorLines())
      if (line.rfind(prefix, 0) == 0) return line;
    // An absent line needs no check of its own in the callers: searching "" for a reason gives
    // npos, and their EXPECT_NE fails.
    return std::string();
  }
  // Leaves rc.raw in dir. The time constant is 1k * 10n = 10 us against a pulse 15 us wide, and 30
  // us in steps of 0.1 us gives around 300 points, enough for the row count checked after the
  // export.
  void simulateRc() {
    const std::string circuit =
        "rc\nv1 in 0 dc 0 pulse(0 1 0 1u 1u 15u 30u)\nr1 in out 1k\nc1 out 0 10n\n.tran 0.1u 30u\n.end\n";
    ASSERT_TRUE(runNgspice(dir, circuit, "rc.raw", false)) << readBytes((dir / "ngspice.log").string());
  }

  // Registered by address in SetUp, so it must stay in place while the viewer can call back; as a
  // member it outlives the test body and TearDown.
  embedRecordingHost host;
  oxTestTempDirectory dir{"oxembedcmdwords"};
};

TEST_F(wxDidIvovWidgetWrapperCommandWordsTest, EveryFailedLineOfAFileNamesItsFileLineAndReason) {
  const std::string file = write("run.cmd",
                                 "add_section \"day\"\n"
                                 "set_x_axis_type col logg\n"
                                 "\n"
                                 "set_cursr big 1e-6\n"
                                 "set_x_axis_label p1 \"Time (s)\n"
                                 "colorize_curve_by_name F v(in) green 0 1\n"
                                 "set_curve_style F v(in) \"\" \"\" 1 0.5 0 0\n"
                                 "set_curve_style F v(in) dashed\n"
                                 "get_section_name 9\n"
                                 "add_section \"still runs\"\n");
  // One failed line is enough for 1, although the last line succeeds; in a text of several
  // commands passed straight to the interface, the last command run decides instead.
  EXPECT_EQ(runInWorker(file), 1);
  EXPECT_EQ(sections(), 2) << "the lines after the failures ran";
  const std::string at = file + ":";
  for (const std::string& line :
       {at + "2: set_x_axis_type col logg: word 2 \"logg\" is none of lin, linear, log, logarithmic",
        at + "4: set_cursr big 1e-6: unknown command",
        at + "5: set_x_axis_label p1 \"Time (s): word 2 \"Time (s) has no closing double quote",
        at + "6: colorize_curve_by_name F v(in) green 0 1: word 3 \"green\" is not a colour (a number or #RRGGBB)",
        at + "7: set_curve_style F v(in) \"\" \"\" 1 0.5 0 0: word 6 \"0.5\" is not an integer from 0 to 255 (or -1 "
             "to keep it)",
        at + "8: set_curve_style F v(in) dashed: word 3 \"dashed\" is none of solid line, no line, data points, "
             "dotted line, dashed line, short dashed line, histogram, automatic"})
    EXPECT_TRUE(loggedError(line)) << line << "\n" << ::testing::PrintToString(errorLines());
  // A line the viewer refuses after reading it is named the same way.
  EXPECT_NE(errorStartingWith(at + "9: get_section_name 9: "), "") << ::testing::PrintToString(errorLines());
}

// The host's and the socket's commands have no file and line: their line
// names the command and the reason.
TEST_F(wxDidIvovWidgetWrapperCommandWordsTest, ACommandOfTheHostSaysWhichWordItCouldNotRead) {
  // This command is parsed within the call, so the code is 1 at once, with no worker to wait for.
  EXPECT_EQ(gtk_didivov_execute_command(id, "set_option export_precision five"), 1);
  EXPECT_TRUE(loggedError("Interactive Mode: parsing of the command \"set_option export_precision five\" failed: "
                          "word 2 \"five\" is not an integer."))
      << ::testing::PrintToString(errorLines());
  EXPECT_EQ(gtk_didivov_execute_command(id, "zoom P 0 x"), 1);
  EXPECT_TRUE(loggedError("Interactive Mode: parsing of the command \"zoom P 0 x\" failed: word 3 \"x\" is not a "
                          "real number or a percentage."));
}

// An index the calculator does not have fails with the index and the range;
// one it has answers its value.
TEST_F(wxDidIvovWidgetWrapperCommandWordsTest, ACalculatorIndexOutOfRangeFailsNamingTheRange) {
  // Indices start at 1, so the three elements are fsw[1] to fsw[3]. Index 0 tests the lower bound,
  // and index 3 would fail if counting began at 0.
  const std::string file = write("calc.cmd",
                                 "add_algebraic_equation calc fsw = [4, 5, 6]\n"
                                 "add_algebraic_equation calc fsw0 = fsw[0]\n"
                                 "add_algebraic_equation calc fsw3 = fsw[3]\n");
  EXPECT_EQ(runInWorker(file), 1);
  const std::string line = errorStartingWith(file + ":2: add_algebraic_equation calc fsw0 = fsw[0]: ");
  EXPECT_NE(line.find("The index 0 is out of range: the vector's elements go from 1 to 3."), std::string::npos)
      << line << ::testing::PrintToString(errorLines());
  EXPECT_EQ(errorStartingWith(file + ":3:"), "");
}

// The calculator of a plot page, which takes the equation first, refuses
// such an index the same way.
TEST_F(wxDidIvovWidgetWrapperCommandWordsTest, APlotPagesCalculatorRefusesAnIndexOutOfRangeToo) {
  const std::string file = write("pagecalc.cmd",
                                 "add_plot P analog\n"
                                 "add_algebraic_equation P fsw = [4, 5, 6]\n"
                                 "add_algebraic_equation P fsw0 = fsw[0]\n"
                                 "add_algebraic_equation P fsw3 = fsw[3]\n");
  EXPECT_EQ(runInWorker(file), 1);
  const std::string line = errorStartingWith(file + ":3: add_algebraic_equation P fsw0 = fsw[0]: ");
  EXPECT_NE(line.find("The index 0 is out of range: the vector's elements go from 1 to 3."), std::string::npos)
      << line << ::testing::PrintToString(errorLines());
  EXPECT_EQ(errorStartingWith(file + ":4:"), "");
}

// A netlist is no table; a page is no SVG picture; each refusal says why.
TEST_F(wxDidIvovWidgetWrapperCommandWordsTest, RefusedFilesAndFormatsSayWhy) {
  if (!ngspiceAvailable()) GTEST_SKIP() << "ngspice is not installed";
  simulateRc();
  const std::string netlist = write("rc.cir", "rc\nv1 in 0 dc 0 pulse(0 1 0 1u 1u 15u 30u)\nr1 in out 1k\n"
                                              "c1 out 0 10n\n.tran 0.1u 30u\n.end\n");
  // The relative names are looked up in the command file's own folder, as the full netlist path in
  // the expected refusal shows.
  const std::string file = write("refused.cmd",
                                 "open_file rc.cir\n"
                                 "open_file rc.raw\n"
                                 "add_plot P analog\n"
                                 "add_curve_to_plot_by_name P rc.raw v(out)\n"
                                 "show\n"
                                 "export_page_as_svg P page.svg\n"
                                 "export_page_as_png P settings.png\n");
  // The name ends in .png like any permitted picture, so the refusal can come only from the
  // protection, which must be set before the command file runs.
  const std::string settings = write("settings.png", "the host's settings");
  ASSERT_EQ(gtk_didivov_protect_settings_file(id, settings.c_str()), 0);
  EXPECT_EQ(runInWorker(file), 1);
  EXPECT_EQ(sections(), 1) << "only the simulation's results were opened";
  const std::string table = errorStartingWith(file + ":1: open_file rc.cir: ");
  EXPECT_NE(table.find("The file \"" + netlist + "\" has no column of numbers"), std::string::npos)
      << ::testing::PrintToString(errorLines());
  const std::string svg = errorStartingWith(file + ":6: export_page_as_svg P page.svg: ");
  EXPECT_NE(svg.find("not as .svg"), std::string::npos) << ::testing::PrintToString(errorLines());
  // The message alone is not enough: a refused export must not leave a file behind, nor, as
  // checked below, change the protected one.
  EXPECT_FALSE(std::filesystem::exists(dir / "page.svg"));
  const std::string onSettings = errorStartingWith(file + ":7: export_page_as_png P settings.png: ");
  EXPECT_NE(onSettings.find("holds the program's settings"), std::string::npos)
      << ::testing::PrintToString(errorLines());
  EXPECT_EQ(readBytes(settings), "the host's settings");
}

// "~/" is the home folder in a file to write as in a file to open.
TEST_F(wxDidIvovWidgetWrapperCommandWordsTest, AFileWordThatStartsWithTheHomeFolderIsTheHomeFolder) {
  if (!ngspiceAvailable()) GTEST_SKIP() << "ngspice is not installed";
  simulateRc();
  const char* saved = std::getenv("HOME");
  // Copied into a string at once, because the pointer from getenv may no longer be valid after
  // setenv changes the variable.
  const std::string home = saved != nullptr ? saved : "";
  ASSERT_EQ(::setenv("HOME", dir.path().c_str(), 1), 0);
  const std::string file = write("home.cmd",
                                 "open_file ~/rc.raw\n"
                                 "set_option export_only_selected 0\n"
                                 "add_plot p1 analog\n"
                                 "add_curve_to_plot_by_name p1 rc.raw v(out)\n"
                                 "export_as_data p1 ~/p1_home.csv\n");
  // The result is kept and HOME put back before anything is checked, since a failing ASSERT would
  // leave the test with HOME still pointing to the temporary folder.
  const int result = runInWorker(file);
  ::setenv("HOME", home.c_str(), 1);
  EXPECT_EQ(result, 0) << ::testing::PrintToString(errorLines());
  const std::string written = (dir / "p1_home.csv").string();
  ASSERT_TRUE(std::filesystem::exists(written)) << ::testing::PrintToString(errorLines());
  // The export read back by Python's csv module: a header, then rows.
  const std::vector<double> rows = pythonNumbers("import csv,sys; r=list(csv.reader(open('" + written +
                                                 "'))); print(len(r))");
  ASSERT_EQ(rows.size(), 1u);
  // The number counts the header as well; more than 100 shows that the simulated points were
  // written, not just a header or a few rows.
  EXPECT_GT(rows[0], 100);
}

// An option's word that is none of its names is refused with the names
// there are; one of them is taken.
TEST_F(wxDidIvovWidgetWrapperCommandWordsTest, OptionWordsThatAreNoneOfTheirNamesFailNamingTheNames) {
  // Each names entry is only a part of the expected message, so names can be added to an option
  // without touching the table. The value 14 is the first one beyond the modes 0 to 13.
  const struct {
    const char* line;
    const char* names;
  } cases[] = {
      {"set_option tool_bar_style bogus", "\"permanent\", \"permanent_top\", \"in_sidebar\""},
      {"set_option side_bar_style bogus", "\"temporary_left\", \"temporary_right\", \"none\""},
      {"set_option legend_position bogus", "\"No Legend\", \"Automatically Hidden\""},
      {"set_option browser_colorize_curves bogus", "\"none\", \"text\", \"background\""},
      {"set_option toolbar_button_style bogus", "\"classic\", \"plain\""},
      {"set_option complex_curve_representation bogus", "real_part, imaginary_part"},
      {"set_option eye_diagram_trigger_mode bogus", "the modes are 0 to 13, or by name \"Automatic trigger period\""},
      {"set_option eye_diagram_trigger_mode 14", "the modes are 0 to 13"},
      {"set_option default_curve_point_style bogus", "\"no symbol\", \"crosses\""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(gtk_didivov_execute_command(id, c.line), 1) << c.line;
    const std::vector<std::string> errors = errorLines();
    ASSERT_FALSE(errors.empty()) << c.line;
    // Errors of earlier cases are still in the list. If this command had logged nothing, back()
    // would be the previous case's line, and looking for the command's own text catches that.
    EXPECT_NE(errors.back().find(std::string("\"") + c.line + "\" failed: "), std::string::npos) << errors.back();
    EXPECT_NE(errors.back().find(c.names), std::string::npos) << errors.back();
  }
  // The accepted forms cover a plain name and one with spaces, which needs quotes to be read as a
  // single word.
  for (const char* line : {"set_option tool_bar_style in_sidebar", "set_option legend_position \"on the right\"",
                           "set_option eye_diagram_trigger_mode auto_trigger_rising_edge",
                           "set_option complex_curve_representation magnitude_in_db",
                           "set_option default_curve_point_style crosses"})
    EXPECT_EQ(gtk_didivov_execute_command(id, line), 0) << line << ::testing::PrintToString(errorLines());
}

}  // namespace
}  // namespace ox3::test
