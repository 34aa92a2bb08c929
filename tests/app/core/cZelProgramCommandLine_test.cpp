#include "app/core/cZelProgramCommandLine.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/core/cZelGuiMainData.h"
#include "app/demo/zelDemoSettings.h"
#include "app/core/gtkTuvoMainFrame.h"
#include "tests/app/programTestSupport.h"
#include "tests/gui/backend/xTestSupport.h"
#include "tests/support/oxTestEnvironment.h"
#include "tests/support/oxTestSqliteCli.h"
#include "tests/support/oxTestTempDirectory.h"
#include "tests/waveform/readers/ngspiceTestSupport.h"

namespace programCommandLineTest {

using namespace std::chrono_literals;
using ox3::test::findProgramWindow;
using ox3::test::oxTestEnvironment;
using ox3::test::oxTestTempDirectory;
using ox3::test::programProcess;
constexpr auto& eventually = ox3::test::programEventually;

cZelProgramCommandLine lineOf(const std::vector<std::string>& words) {
  std::vector<const char*> argv{"oxtuvo"};
  for (const std::string& word : words) argv.push_back(word.c_str());
  return cZelProgramCommandLine(static_cast<int>(argv.size()), argv.data());
}

TEST(cZelProgramCommandLine, EditionWordsChooseTheEditionAndItsSettingsFile) {
  oxTestTempDirectory home;
  oxTestEnvironment environment;
  environment.set("HOME", home.string());
  const struct {
    std::vector<std::string> words;
    bool dataLogger, quarn, tuvo, vorlek;
    const char* file;  // below HOME
    const char* title;
  } cases[] = {
      {{}, false, true, false, false, ".quarn-hv/quarn_zoz_zuz_control_conf.db", "quarn ZOZ/ZUZ Control"},
      {{"--hv_control"}, false, false, false, false, ".Marnel/hv_control_conf.db", "Marnel - Tuvo"},
      {{"--data_logger"}, true, false, false, false, ".Marnel/data_logger_conf.db", "Marnel - Data Logger"},
      {{"--QUARN_ZOZ_ZUZ_CONTROL"}, false, true, false, false, ".quarn-hv/quarn_zoz_zuz_control_conf.db",
       "quarn ZOZ/ZUZ Control"},
      {{"--tuvo_lv_hv"}, false, false, true, false, ".Marnel/tuvo_lv_hv_conf.db", "Marnel - Tuvo LV | HV"},
      {{"--vorlek_amp_control"}, false, false, false, true, ".Marnel/vorlek_amp_control_conf.db",
       "Vorlek Amplifier Control"},
      // Edition words combine as the flags do; the viewer's options and
      // files leave the edition alone.
      {{"--data_logger", "--quarn_zoz_zuz_control"}, true, true, false, false, ".quarn-hv/data_logger_conf.db",
       "Marnel - Data Logger"},
      {{"--command_file=run.cmd", "rc.raw"}, false, true, false, false, ".quarn-hv/quarn_zoz_zuz_control_conf.db",
       "quarn ZOZ/ZUZ Control"},
  };
  for (const auto& c : cases) {
    const std::string label = c.words.empty() ? std::string("(none)") : c.words.front();
    const cZelProgramCommandLine line = lineOf(c.words);
    ASSERT_EQ(line.error(), "") << label;
    cZelGuiMainData data;
    line.applyEdition(data);
    EXPECT_EQ(data.mFlagUsedInMpodDataLogger, c.dataLogger) << label;
    EXPECT_EQ(data.mFlagUsedInQuarnZozZuzControl, c.quarn) << label;
    EXPECT_EQ(data.mFlagUsedInSingleDeviceTuvoLvHv, c.tuvo) << label;
    EXPECT_EQ(data.mFlagUsedInVorlekControl, c.vorlek) << label;
    EXPECT_EQ(std::filesystem::path(data.getConfigFileName()), home / c.file) << label;
    EXPECT_EQ(gtkTuvoMainFrame::getEditionTitle(data), c.title) << label;
  }
}

TEST(cZelProgramCommandLine, ViewerOptionsAndFilesPassAndAnythingElseIsRefused) {
  const std::vector<std::string> viewerWords{
      "--hv_control", "--command_file=run.cmd", "--socket", "127.0.0.1", "5000", "--log", "viewer.log", "2",
      "--nocli", "--Show_Command_Logger", "--show_control_panel", "-sv", "--verbose", "rc.raw", "a b.csv"};
  const cZelProgramCommandLine passed = lineOf(viewerWords);
  EXPECT_EQ(passed.error(), "");
  EXPECT_FALSE(passed.helpAsked());
  std::vector<std::string> whole{"oxtuvo"};
  whole.insert(whole.end(), viewerWords.begin(), viewerWords.end());
  EXPECT_EQ(passed.arguments(), whole) << "the viewer gets the line unchanged";

  const struct {
    std::vector<std::string> words;
    const char* error;
  } refused[] = {
      {{"--bogus"}, "unknown option --bogus"},
      {{"--hv_control", "--tuvo"}, "unknown option --tuvo"},
      {{"rc.raw", "--show_everything"}, "unknown option --show_everything"},
      {{"-x"}, "unknown option -x"},
      {{"-svq", "rc.raw"}, "unknown option -svq"},
  };
  for (const auto& r : refused) EXPECT_EQ(lineOf(r.words).error(), r.error) << r.words.back();
  EXPECT_TRUE(lineOf({"--help"}).helpAsked());
  EXPECT_TRUE(lineOf({"-h"}).helpAsked());
  EXPECT_NE(cZelProgramCommandLine::usage().find("--vorlek_amp_control"), std::string::npos);
}

TEST(cZelProgramCommandLine, FilesACommandFileOrADialogueAreInputForTheViewerOptionValuesAreNot) {
  const struct {
    std::vector<std::string> words;
    bool input;
  } cases[] = {
      {{}, false},
      {{"--hv_control"}, false},
      {{"--hv_control", "--log", "viewer.log", "2", "--nocli", "-sv"}, false},
      {{"--hv_control", "--socket", "127.0.0.1", "5000"}, true},
      {{"--show_control_panel", "--show_command_logger"}, false},
      {{"--hv_control", "rc.raw"}, true},
      {{"--command_file=run.cmd"}, true},
      {{"--log", "viewer.log", "--command_file=run.cmd", "--tuvo_lv_hv"}, true},
      {{"a b.csv", "--hv_control"}, true},
  };
  for (const auto& c : cases) {
    const cZelProgramCommandLine line = lineOf(c.words);
    EXPECT_EQ(line.error(), "");
    EXPECT_EQ(line.namesViewerInput(), c.input) << (c.words.empty() ? "(nothing)" : c.words.back());
  }
  // A refused line starts nothing.
  EXPECT_FALSE(lineOf({"rc.raw", "--bogus"}).namesViewerInput());
}

// The program's exit status and what it wrote on standard error.
struct programRun {
  int status = -1;
  std::string errors;
};

programRun runToTheEnd(const std::string& home, const std::string& arguments) {
  programRun run;
  const std::string command =
      "env HOME='" + home + "' '" OX_PROGRAM_FILE "' " + arguments + " 2>&1 >/dev/null";
  if (FILE* pipe = ::popen(command.c_str(), "r")) {
    char chunk[512];
    for (size_t n; (n = std::fread(chunk, 1, sizeof chunk, pipe)) > 0;) run.errors.append(chunk, n);
    const int status = ::pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  return run;
}

TEST(cZelProgramCommandLineProgram, AnUnknownOptionEndsTheProgramWithCode2BeforeAnyWindow) {
  oxTestTempDirectory home;
  for (const char* arguments : {"--bogus", "--hv_control --tuvo rc.raw", "-x"}) {
    const programRun run = runToTheEnd(home.string(), arguments);
    EXPECT_EQ(run.status, 2) << arguments;
    EXPECT_NE(run.errors.find("oxtuvo: unknown option "), std::string::npos) << arguments << ": " << run.errors;
    EXPECT_NE(run.errors.find("--hv_control"), std::string::npos) << "the words are listed";
  }
  // Refused before GTK opens a display or the settings are read.
  EXPECT_TRUE(std::filesystem::is_empty(home.string()));
  const programRun help = runToTheEnd(home.string(), "--help");
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.errors, "");
}

TEST(cZelProgramCommandLineWallClockTest, EachEditionWordOpensThatEditionsWindow) {
  OX_REQUIRE_DISPLAY();
  ox3::test::cXTestClient x;
  ASSERT_TRUE(x.valid());
  const struct {
    const char* word;
    const char* title;
  } cases[] = {{"", "quarn ZOZ/ZUZ Control"},
               {"--hv_control", "Marnel - Tuvo"},
               {"--data_logger", "Marnel - Data Logger"},
               {"--quarn_zoz_zuz_control", "quarn ZOZ/ZUZ Control"},
               {"--tuvo_lv_hv", "Marnel - Tuvo LV | HV"},
               {"--vorlek_amp_control", "Vorlek Amplifier Control"}};
  for (const auto& c : cases) {
    oxTestTempDirectory home;
    std::vector<std::string> arguments;
    if (*c.word != '\0') arguments.emplace_back(c.word);
    programProcess program(OX_PROGRAM_FILE, home.string(), arguments);
    Window window = 0;
    ASSERT_TRUE(eventually([&] { return (window = findProgramWindow(x, program.pid(), c.title)) != 0; }, 60s))
        << c.word;
    x.sendDeleteWindow(window);
    EXPECT_EQ(0, program.waitForExit(30s)) << c.word;
  }
}

// The ruling's example: the command file of the command line runs in the
// viewer and the ngspice raw file named on it is opened there; the
// viewer's log option writes what happened.
TEST(cZelProgramCommandLineWallClockTest, ACommandFileRunsAndARawFileOpensInTheViewer) {
  OX_REQUIRE_DISPLAY();
  if (!ox3::test::ngspiceAvailable()) GTEST_SKIP() << "ngspice is not installed";
  oxTestTempDirectory home;
  ASSERT_TRUE(ox3::test::runNgspice(
      home, "rc\nv1 in 0 pulse(0 1 0 1u 1u 1m 2m)\nr1 in out 1k\nc1 out 0 1u\n.tran 10u 3m\n.end\n", "rc.raw",
      false));
  const auto saved = home / "viewer_settings.db";
  std::ofstream(home / "run.cmd") << "# written by the test\nsave_configuration_file \"" << saved.string() << "\"\n";
  const auto log = home / "viewer.log";
  ox3::test::cXTestClient x;
  ASSERT_TRUE(x.valid());
  programProcess program(OX_PROGRAM_FILE, home.string(),
                         {"--hv_control", "--command_file=" + (home / "run.cmd").string(), "--log",
                          log.string(), (home / "rc.raw").string()});
  Window window = 0;
  ASSERT_TRUE(eventually([&] { return (window = findProgramWindow(x, program.pid(), "Marnel - Tuvo")) != 0; }, 60s));
  ASSERT_TRUE(eventually([&] { return std::filesystem::exists(saved); }, 60s)) << "the command file did not run";
  const auto logged = [&](const std::string& text) { return ox3::test::readBytes(log.string()).find(text); };
  ASSERT_TRUE(eventually([&] { return logged("rc.raw\" was parsed") != std::string::npos; }, 60s))
      << ox3::test::readBytes(log.string());
  EXPECT_NE(logged("Reading command file"), std::string::npos);
  // What the command saved is a settings database another reader opens
  // (the file appears before its first write ends).
  std::string check;
  EXPECT_TRUE(eventually(
      [&] {
        check = ox3::test::runSqliteCli(saved.string(), home.string(), "PRAGMA integrity_check;");
        return check == "ok\n";
      },
      30s))
      << check;
  // The window keeps drawing with the command file shown in the viewer's
  // editor tab, and closes cleanly.
  std::this_thread::sleep_for(1s);
  x.sendDeleteWindow(window);
  EXPECT_EQ(0, program.waitForExit(30s));
}

// The main job's launcher: the HV control edition in the "Complete" style
// with the module seeded, and the launcher's further arguments handed on.
TEST(cZelProgramCommandLineWallClockTest, TheDemoRunsTheHvControlEditionCompleteWithItsArguments) {
  OX_REQUIRE_DISPLAY();
  if (!ox3::test::ngspiceAvailable()) GTEST_SKIP() << "ngspice is not installed";
  oxTestTempDirectory home;
  ASSERT_TRUE(ox3::test::runNgspice(
      home, "rc\nv1 in 0 pulse(0 1 0 1u 1u 1m 2m)\nr1 in out 1k\nc1 out 0 1u\n.tran 10u 3m\n.end\n", "rc.raw",
      false));
  const auto log = home / "viewer.log";
  programProcess demo(OX_DEMO_FILE, home.string(),
                      {OX_PROGRAM_FILE, "--log", log.string(), (home / "rc.raw").string()}, "10");
  ASSERT_EQ(0, demo.waitForExit(90s));
  EXPECT_NE(ox3::test::readBytes(log.string()).find("rc.raw\" was parsed"), std::string::npos)
      << ox3::test::readBytes(log.string());
  const std::string text = demo.output();
  const size_t at = text.find("answered ");
  ASSERT_NE(at, std::string::npos) << text;
  EXPECT_GT(std::stoul(text.substr(at + 9)), 0u) << "the program never talked to the module";
  oxTestEnvironment environment;
  environment.set("HOME", home.string());
  cZelGuiMainData saved;
  ox3::cOxLogger logger;
  ASSERT_TRUE(saved.loadFromConfig(logger));
  EXPECT_EQ(std::filesystem::path(saved.getConfigFileName()), home / ".Marnel/hv_control_conf.db");
  EXPECT_EQ(saved.mGuiStyle, kDemoGuiStyle);
  EXPECT_TRUE(saved.checkIfWaveformViewerIsUsed());
  EXPECT_FALSE(std::filesystem::exists(home / ".quarn-hv")) << "the Quarn edition was not started";
}

}  // namespace programCommandLineTest
