#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "base/cOxLogger.h"
#include "base/settings/cDataBaseSerializer.h"
#include "tests/gui/gtkTestSupport.h"
#include "tests/support/oxTestTempDirectory.h"
#include "tests/viewer/curves/curvesTestSupport.h"
#include "tests/waveform/readers/ngspiceTestSupport.h"
#include "viewer/configuration/wxZeruZarurereConfiguration.h"

namespace ox3::test {
namespace {

// What the C host of the interface's edges printed for one case, its
// standard error apart in errors. GTK keeps its caches to the end of the
// process, so leaks are not looked for.
struct edgesRun {
  std::string output;
  std::string errors;
  int status = -1;
};

edgesRun edgesHost(const std::string& arguments, const oxTestTempDirectory& dir, const std::string& home) {
  edgesRun run;
  const std::string errorFile = (dir / "stderr.txt").string();
  const std::string command = "cd '" + dir.string() + "' && HOME='" + home +
                              "' ASAN_OPTIONS=detect_leaks=0 " + std::string(OX_TEST_BINARY_DIR) +
                              "/embed_c_host_edges " + arguments + " 2>'" + errorFile + "'";
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return run;
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) run.output += buffer;
  run.status = ::pclose(pipe);
  run.errors = readBytes(errorFile);
  return run;
}

class didIvovCHostEdgesTest : public ::testing::Test {
 protected:
  edgesRun run(const std::string& arguments) { return edgesHost(arguments, dir, dir.string()); }
  oxTestTempDirectory dir{"oxembededges"};
};

TEST_F(didIvovCHostEdgesTest, TheViewerEndsOnceWithItsWidgetAlsoFromInsideItsOwnCallBack) {
  OX_REQUIRE_DISPLAY();
  const struct {
    const char* name;
    const char* expected;
  } cases[] = {
      // The destroy is carried out after the delivery, and the host hears
      // nothing more but widget_destroyed; inside the delivery the host
      // call that makes it holds the command gate, so a command there
      // answers 13, and once the call has returned the id names no viewer.
      {"destroy-in-notify", "ready 1\ninside 13\ncode 11\ndestroyed 1\nlate 0\nafter 12\ndestroy again 1\n"},
      {"window-in-notify", "ready 1\ncode 0\ndestroyed 1\nlate 0\nafter 12\ndestroy again 1\n"},
      {"destroy", "ready 1\ndestroy 0\ndestroyed 1\nlate 0\nafter 12\n"},
      {"window-manager", "ready 1\ndestroyed 1\nlate 0\nafter 12\n"},
  };
  for (const auto& c : cases) {
    const edgesRun result = run(c.name);
    EXPECT_EQ(result.status, 0) << c.name << "\n" << result.errors;
    EXPECT_EQ(result.output, c.expected) << c.name;
    EXPECT_EQ(result.errors.find("ERROR: AddressSanitizer"), std::string::npos) << c.name << "\n" << result.errors;
  }
}

TEST_F(didIvovCHostEdgesTest, AViewerWindowClosedByTheWindowManagerKeepsItsFilesWhenTheHostTakesTheClose) {
  OX_REQUIRE_DISPLAY();
  const struct {
    const char* name;
    const char* expected;
  } cases[] = {
      {"window-taken", "ready 1\nadd 0\nsections 1\nnotify 1\nsections 1\ndestroyed 0\ndestroy 0\ndestroyed 1\n"},
      {"window-left",
       "ready 1\nadd 0\nsections 1\nnotify 1\nnotify 12\nsections 0\ndestroyed 0\ndestroy 0\ndestroyed 1\n"},
  };
  for (const auto& c : cases) {
    const edgesRun result = run(c.name);
    EXPECT_EQ(result.status, 0) << c.name << "\n" << result.errors;
    EXPECT_EQ(result.output, c.expected) << c.name;
  }
}

TEST_F(didIvovCHostEdgesTest, AFileAndItsHighlightsGiveEachEventOnceInOrderWithItsTextFilledIn) {
  OX_REQUIRE_DISPLAY();
  OX_SKIP_WITHOUT_NGSPICE();
  // A name that is no UTF-8 reaches the host escaped in notifications,
  // and at its bytes in results and curve call-backs, by which the host
  // names its section back and opens its files; Pango is never given
  // those bytes. The host's home is Latin-1 too.
  const std::string name = "\xff\xfe-latin1-\xe9.raw";
  const std::string home = (dir / "M\xfcller").string();
  std::filesystem::create_directories(home + "/.Marnel");
  ASSERT_TRUE(runNgspice(dir, curvesAcCircuit, name, false)) << readBytes((dir / "ngspice.log").string());
  const edgesRun result = edgesHost("file '" + (dir / name).string() + "'", dir, home);
  EXPECT_EQ(result.status, 0) << result.errors;
  const std::string shown = dir.string() + "/\\xff\\xfe-latin1-\\xe9.raw";
  // The file is read when the open answers; its notifications and the
  // curve call-backs come before their command returns. Both parts of the
  // complex curve are one highlight.
  EXPECT_EQ(result.output, "ready 1\n"
                           "notify 9 100 utf8 Parsing file \"" + shown + "\".\n"
                           "notify 10 0 utf8 " + shown + "\n"
                           "open 0\nsection bytes\nfile name 0 bytes " + (dir / name).string() + "\n"
                           "plot 0\ncurve 0\n"
                           "highlighted named as queried v(out) 1\nhighlight 0\n"
                           "unhighlighted unnamed  1\nunhighlight 0\n"
                           "save 0\nsettings 0\nsettings opened " + home + "/.Marnel/conf.db\n");
  EXPECT_EQ(result.errors.find("Invalid UTF-8"), std::string::npos) << result.errors;
}

// The README's host waits until the viewer answers other than 11, then
// sends its commands one after the other: none of them meets 11, and each
// finds what the one before it did.
TEST_F(didIvovCHostEdgesTest, AQuerySentRightAfterAnOpenFindsTheFileRead) {
  OX_REQUIRE_DISPLAY();
  OX_SKIP_WITHOUT_NGSPICE();
  ASSERT_TRUE(runNgspice(dir, curvesAcCircuit, "ac.raw", false)) << readBytes((dir / "ngspice.log").string());
  const edgesRun result = run("open-then-query '" + (dir / "ac.raw").string() + "'");
  EXPECT_EQ(result.status, 0) << result.errors;
  EXPECT_EQ(result.output, "ready 1\nstatus 0\nopen 0\ncount 0\nsections 1\nplot 0\nplots 0\nof plots 1\n"
                           "reload 0\nopen again 0\nstatus 0\n");
}

// The viewer's settings file as a host session under the test's HOME
// leaves it, and its main record as a viewer reads it back.
std::string edgesSettingsFile(const oxTestTempDirectory& dir) {
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dir.path()))
    if (entry.path().filename() == "conf.db") return entry.path().string();
  return std::string();
}

std::string edgesMainRecord(const std::string& file, wxZeruZarurereConfiguration& read) {
  ox3::cOxLogger quiet;
  read.confFileLocation = file;
  if (!read.loadFromConfig(quiet) || !read.confLoaded) return std::string();
  ox3::cDataBaseSerializer bytes;
  read.serialize(bytes);
  return bytes.getBufferAsString();
}

// The program chose a white background at its first start; a host that
// then changes nothing leaves the file as it is, byte for byte, and a host
// that changes one value writes that value alone over the program's.
TEST_F(didIvovCHostEdgesTest, AHostsEndWritesOnlyWhatTheHostChanged) {
  OX_REQUIRE_DISPLAY();
  std::filesystem::create_directories(dir / ".Marnel");
  const edgesRun first = run("session 'set_option use_white_background 1' save_configuration_file");
  ASSERT_EQ(first.output, "ready 1\ncommand 0\ncommand 0\nend 0\n") << first.errors;
  const std::string file = edgesSettingsFile(dir);
  ASSERT_FALSE(file.empty());
  const std::string program = readBytes(file);
  wxZeruZarurereConfiguration programs;
  const std::string programRecord = edgesMainRecord(file, programs);
  ASSERT_FALSE(programRecord.empty());
  ASSERT_TRUE(programs.mUseWhiteBackground);
  ASSERT_FALSE(programs.exportOnlyInterval);

  const edgesRun idle = run("session");
  EXPECT_EQ(idle.output, "ready 1\nend 0\n") << idle.errors;
  EXPECT_TRUE(readBytes(file) == program) << "a host that changed nothing wrote the file";

  const edgesRun changed = run("session 'set_option export_only_interval 1'");
  EXPECT_EQ(changed.output, "ready 1\ncommand 0\nend 0\n") << changed.errors;
  wxZeruZarurereConfiguration after;
  const std::string afterRecord = edgesMainRecord(file, after);
  EXPECT_TRUE(after.mUseWhiteBackground) << "the host wrote its black background over the program's white one";
  EXPECT_TRUE(after.exportOnlyInterval);
  // The program's record with that one value changed is the record now.
  programs.exportOnlyInterval = true;
  ox3::cDataBaseSerializer expected;
  programs.serialize(expected);
  EXPECT_TRUE(afterRecord == expected.getBufferAsString()) << "the host wrote more than the value it changed";
}

// The host runs no main loop between its calls: each failure line comes
// before its code.
TEST_F(didIvovCHostEdgesTest, EachFailedCommandIsNamedToTheHostBeforeItsCallReturns) {
  OX_REQUIRE_DISPLAY();
  const edgesRun result = run("failures");
  EXPECT_EQ(result.status, 0) << result.errors;
  // The open answers the reader's code, and its line names the file.
  EXPECT_EQ(result.output,
            "ready 1\n"
            "failure Interactive Mode: parsing of the command \"frobnicate\" failed: unknown command.\n"
            "code 1\n"
            "failure Interactive Mode: parsing of the command \"set_x_axis_type P logg\" failed: word 2 \"logg\" is "
            "none of lin, linear, log, logarithmic.\n"
            "code 1\n"
            "failure Interactive Mode: the command \"add_algebraic_curve_to_plot NOPE \"2+3\"\" failed: The plot "
            "\"NOPE\" does not exist.\n"
            "code 1\n"
            "failure Interactive Mode: the command \"open_file \"/nonexistent/file.raw\"\" failed: The file "
            "\"/nonexistent/file.raw\" does not exist.\n"
            "code 2\n"
            "status 2\n");
}

TEST_F(didIvovCHostEdgesTest, EverySectionTakesTheNameGiven) {
  OX_REQUIRE_DISPLAY();
  const edgesRun result = run("sections");
  EXPECT_EQ(result.status, 0) << result.errors;
  EXPECT_EQ(result.output,
            "ready 1\nadd 0\nadd 0\nadd 0\nsection first\nsection direct name\nsection plain\n");
}

TEST_F(didIvovCHostEdgesTest, CallsThatMayNotRunAnswerTheirCodeAndNothingGoesToStandardOutput) {
  OX_REQUIRE_DISPLAY();
  const edgesRun before = run("before-init");
  EXPECT_EQ(before.status, 0) << before.errors;
  EXPECT_EQ(before.output, "create null\nwindow null\n");
  EXPECT_NE(before.errors.find("gtk_init has not run"), std::string::npos) << before.errors;
  EXPECT_EQ(before.errors.find("CRITICAL"), std::string::npos) << before.errors;

  // The worker's command waits for a GUI thread that waits for the
  // worker: it ends with the timeout, and never runs.
  const edgesRun thread = run("thread");
  EXPECT_EQ(thread.status, 0) << thread.errors;
  EXPECT_EQ(thread.output,
            "ready 1\nthread create null\nthread destroy 13\nthread execute 10\ngui execute 0\n");

  // A null or empty command and an unknown id, each said in the
  // interface's own words on its GLib domain, which the host routes.
  const edgesRun quiet = run("quiet");
  EXPECT_EQ(quiet.status, 0) << quiet.errors;
  const size_t label = quiet.output.find("label 0x");
  ASSERT_NE(label, std::string::npos) << quiet.output;
  const std::string id = quiet.output.substr(label + 6, quiet.output.find('\n', label) - label - 6);
  EXPECT_EQ(quiet.output, "ready 1\nlabel " + id +
                              "\nheard 0 was passed as command string\nnull 6\n"
                              "heard The command string is an empty string.\nempty 6\n"
                              "heard Could not find widget with interface id " + id + "\nunknown 12\n");
  EXPECT_EQ(quiet.errors.find("Could not find widget"), std::string::npos) << quiet.errors;

  const edgesRun ended = run("end-session");
  EXPECT_EQ(ended.status, 0) << ended.errors;
  EXPECT_EQ(ended.output, "ready 1\nend 0\nafter end 0\ndestroyed 1\n");
}

}  // namespace
}  // namespace ox3::test
