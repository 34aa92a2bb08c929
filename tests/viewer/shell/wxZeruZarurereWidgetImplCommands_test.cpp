/*
 * Parses command lines and runs them in the viewer, either handed over from a second thread while
 * the test turns the GTK loop, or directly on the GUI thread. Code 0 means done, 3 refused and 27
 * queued; "get_status" answers with the same codes. A busy or waiting viewer collects commands in
 * commandQueue and runs them later, so tests that queue something pump until the queue is empty
 * and flagWaiting is down before they look at the outcome. Results come back in returnValues of
 * the command record itself. The recording tests also check that the written file keeps the order
 * of arrival and can be replayed.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "base/cOxLogger.h"
#include "tests/viewer/shell/shellTestSupport.h"
#include "waveform/model/cCurvePlotDataSection.h"

namespace {

using namespace ox3;
using namespace ox3::test;

// Adds parsing and the hand-over between threads to shellFixture. A test that needs the returned
// values must keep its own command record and pass that.
class shellCommandsWallClockTest : public shellFixture {
 protected:
  // A line that does not parse marks the test as failed but does not stop it; the command is
  // returned all the same.
  wxZeruZarurereCommand parsed(const std::string& text) {
    wxZeruZarurereCommand command;
    EXPECT_TRUE(command.parseCommandString(text, parseLogger)) << text;
    return command;
  }
  // Hands the line over from a second thread while this one runs the GTK
  // loop, as the embedding layer's command-file thread does.
  int fromThread(wxZeruZarurereCommand& command) {
    // result is a plain int: the caller writes it before it sets done, and it is read only after
    // the join, so the two threads never touch it at once.
    std::atomic<bool> done{false};
    int result = -1;
    std::thread caller([&] {
      result = viewer->executeCommandFromThread(command, false);
      done = true;
    });
    // The loop has to turn while the caller waits for its answer. Joining first would block this
    // thread, and the command could not be run on it.
    const bool ended = gtkPumpUntil([&] { return done.load(); }, 10000);
    caller.join();
    EXPECT_TRUE(ended);
    return result;
  }
  // For tests that need only the code; the returned values are lost with the local command.
  int fromThread(const std::string& text) {
    wxZeruZarurereCommand command = parsed(text);
    return fromThread(command);
  }

  // Used on the test's own thread only. Threads that parse for themselves make their own logger.
  ox3::cOxLogger parseLogger;
};

TEST_F(shellCommandsWallClockTest, HandedOverCommandsReturnTheirCodesResultsAndStatus) {
  wxZeruZarurereCommand count = parsed("get_number_of_sections");
  EXPECT_EQ(fromThread(count), 0);
  EXPECT_EQ(count.returnValues, std::vector<std::string>{"0"});

  // No handler: refused and nothing done; "get_status" answers it.
  for (const char* line : {"add_voltages_in_spice_instance_to_plot * tran x1 1", "execute_command_file /tmp/none.cmd"}) {
    SCOPED_TRACE(line);
    wxZeruZarurereCommand command = parsed(line);
    EXPECT_EQ(fromThread(command), 3);
    EXPECT_TRUE(command.returnValues.empty());
    wxZeruZarurereCommand status = parsed("get_status");
    // The status is the return code itself, here the 3 of the command before it; nothing is added
    // to returnValues.
    EXPECT_EQ(fromThread(status), 3);
    EXPECT_TRUE(status.returnValues.empty());
  }
  // A command that succeeds replaces the remembered 3, so the status is 0 again.
  EXPECT_EQ(fromThread("get_number_of_sections"), 0);
  EXPECT_EQ(fromThread("get_status"), 0);

  // On the GUI thread the entry runs the command directly.
  wxZeruZarurereCommand direct = parsed("get_number_of_sections");
  // Nothing pumps the loop here, so a hand-over that waited for it would never return.
  EXPECT_EQ(viewer->executeCommandFromThread(direct, false), 0);
  EXPECT_EQ(direct.returnValues, std::vector<std::string>{"0"});
}

TEST_F(shellCommandsWallClockTest, SeveralCallingThreadsEachGetTheirOwnRecordBack) {
  constexpr int threads = 4;
  constexpr int perThread = 40;
  std::atomic<int> finished{0};
  std::atomic<int> wrong{0};
  std::vector<std::thread> callers;
  for (int t = 0; t < threads; ++t) {
    callers.emplace_back([&, t] {
      ox3::cOxLogger logger;
      for (int i = 0; i < perThread; ++i) {
        wxZeruZarurereCommand command;
        command.parseCommandString("get_number_of_sections", logger);
        const std::string mark = std::to_string(t) + "/" + std::to_string(i);
        // The viewer appends its result to what the record already holds, so thread 2 in round 7
        // must get back exactly {"2/7", "0"}. Another mark, or a missing one, would mean that
        // records were mixed up between callers.
        command.returnValues.push_back(mark);
        const int result = viewer->executeCommandFromThread(command, false);
        if (result != 0 || command.returnValues != std::vector<std::string>{mark, "0"}) ++wrong;
      }
      ++finished;
    });
  }
  const bool ended = gtkPumpUntil([&] { return finished.load() == threads; }, 20000);
  // Joined before the ASSERT, which leaves the test on failure: destroying a std::thread that is
  // still joinable ends the whole program.
  for (auto& caller : callers) caller.join();
  ASSERT_TRUE(ended);
  EXPECT_EQ(wrong.load(), 0);
}

TEST_F(shellCommandsWallClockTest, ABusyViewerQueuesCriticalCommandsAndWhatFollowsThem) {
  viewer->setFlagEnableReload(false);
  ASSERT_FALSE(viewer->flagQueueReleased);

  // Not critical and nothing queued: runs at once.
  wxZeruZarurereCommand count = parsed("get_number_of_sections");
  EXPECT_EQ(viewer->executeCommand(count, false), 0);
  EXPECT_EQ(count.returnValues, std::vector<std::string>{"0"});

  EXPECT_EQ(fromThread("close_all"), 27);
  // The same command ran at once a moment ago. Now it has to wait behind close_all to keep the
  // order, and its caller gets the record back before any result exists.
  wxZeruZarurereCommand behind = parsed("get_number_of_sections");
  EXPECT_EQ(fromThread(behind), 27);
  EXPECT_TRUE(behind.returnValues.empty());
  // "get_status" answers 27 and is never queued.
  EXPECT_EQ(fromThread("get_status"), 27);
  ASSERT_EQ(viewer->commandQueue.size(), 2u);
  EXPECT_EQ(viewer->commandQueue.front().commandText, "close_all");
  EXPECT_EQ(viewer->commandQueue.back().commandText, "get_number_of_sections");

  viewer->setFlagEnableReload(true);
  // Both conditions are needed before the status is asked for, as a viewer that is still busy
  // answers 27.
  ASSERT_TRUE(gtkPumpUntil([&] { return viewer->commandQueue.empty() && ready(); }));
  EXPECT_EQ(fromThread("get_status"), 0);
}

TEST_F(shellCommandsWallClockTest, WaitDefersLaterCommandsUntilItsTimerFires) {
  // The parser refuses a negative time; the dispatcher ignores one.
  for (double seconds : {0.0, -2.0}) {
    wxZeruZarurereCommand wait = parsed("wait 0");
    wait.numberArgument = seconds;
    EXPECT_EQ(fromThread(wait), 0);
    EXPECT_FALSE(viewer->flagWaiting);
    EXPECT_TRUE(viewer->commandQueue.empty());
  }
  // Taken before the command is handed over, so the measured time includes the whole wait.
  const auto start = std::chrono::steady_clock::now();
  // The wait itself returns 0 at once and does not hold its caller; only the commands after it are
  // queued.
  EXPECT_EQ(fromThread("wait 0.5"), 0);
  EXPECT_TRUE(viewer->flagWaiting);
  EXPECT_EQ(fromThread("get_number_of_sections"), 27);
  EXPECT_EQ(fromThread("get_status"), 27);
  EXPECT_EQ(viewer->commandQueue.size(), 1u);
  ASSERT_TRUE(gtkPumpUntil([&] { return !viewer->flagWaiting && viewer->commandQueue.empty(); }));
  // The limit is 50 ms below the 500 ms asked for, which leaves room for timer granularity.
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(450));
  EXPECT_EQ(fromThread("get_status"), 0);
}

TEST_F(shellCommandsWallClockTest, AWaitBeyondTheClockNeverEndsByItself) {
  // 1e30 seconds is held at the largest millisecond count, as the table of the next test shows.
  wxZeruZarurereCommand wait = parsed("wait 1e30");
  EXPECT_EQ(viewer->executeCommand(wait, false), 0);
  wxZeruZarurereCommand count = parsed("get_number_of_sections");
  EXPECT_EQ(viewer->executeCommand(count, false), 27);
  // Gives a delay that had wrapped round to a small number the time to fire and show itself.
  gtkPumpFor(300);
  EXPECT_TRUE(viewer->flagWaiting);
  EXPECT_EQ(viewer->commandQueue.size(), 1u);
}

// The conversion is a static function and needs no viewer, hence a plain TEST. Fractions are cut,
// not rounded: 0.0005 s is half a millisecond and gives 0. Negative times and NaN give 0 too.
// 1.8446744073709552e16 s is 2^64 ms, one more than the largest count, so it must be caught before
// the cast, since casting a double that is out of range is undefined.
TEST(shellCommandsWaitDelay, SecondsBecomeWholeMillisecondsWithinTheCount) {
  constexpr auto largest = std::numeric_limits<unsigned long long>::max();
  const struct {
    double seconds;
    unsigned long long ms;
  } cases[] = {{0.0005, 0},
               {1.5, 1500},
               {2.0, 2000},
               {0.0, 0},
               {-3.0, 0},
               {std::nan(""), 0},
               {1e30, largest},
               {1.8446744073709552e16, largest},
               {std::numeric_limits<double>::infinity(), largest},
               {std::numeric_limits<double>::max(), largest}};
  for (const auto& c : cases) EXPECT_EQ(wxZeruZarurereWidgetImpl::waitDelayMs(c.seconds), c.ms) << c.seconds;
}

TEST_F(shellCommandsWallClockTest, AQueuedCommandIsRecordedOnceInArrivalOrder) {
  const std::string file = path("recorded.cmd");
  ASSERT_TRUE(configuration.openExportCommandFile(file, parseLogger));
  configuration.flagRecordingEnabled = true;
  // The second count is queued behind the wait, while "get_status" is answered at once. The file
  // still has the count first, so a line is written when it arrives and not when it runs.
  for (const char* line : {"get_number_of_sections", "wait 0.2", "get_number_of_sections", "get_status"})
    fromThread(line);
  // The queued count has to run while the file is still open; if running it wrote the line again,
  // the comparison below would show it.
  ASSERT_TRUE(gtkPumpUntil([&] { return !viewer->flagWaiting && viewer->commandQueue.empty(); }));
  // "execute_command_file" itself is never written.
  fromThread("execute_command_file /tmp/none.cmd");
  ASSERT_TRUE(configuration.closeExportCommandFile(file));
  EXPECT_EQ(readBytes(file),
            "# vntwave command file, automatically generated by vntwave\n"
            "get_number_of_sections\n"
            "wait 0.2\n"
            "get_number_of_sections\n"
            "get_status\n");
}

// Each handed-over command wakes the blocking main loop at once instead of
// waiting for its poll.
TEST_F(shellCommandsWallClockTest, HandOverWakesTheBlockingMainLoop) {
  constexpr int rounds = 200;
  std::atomic<bool> done{false};
  const auto start = std::chrono::steady_clock::now();
  // gtkPumpUntil is not used here, because the test depends on a loop that sleeps until something
  // wakes it.
  std::thread caller([&] {
    ox3::cOxLogger logger;
    for (int i = 0; i < rounds; ++i) {
      wxZeruZarurereCommand command;
      command.parseCommandString("get_number_of_sections", logger);
      viewer->executeCommandFromThread(command, false);
    }
    done = true;
    // The loop may be asleep in its last iteration when done is set. Without this wake-up, sent
    // after the flag, it might not look at the flag again.
    g_main_context_wakeup(nullptr);
  });
  while (!done) gtk_main_iteration_do(TRUE);
  caller.join();
  const auto elapsed = std::chrono::steady_clock::now() - start;
  // The 10 ms poll alone would take two seconds.
  EXPECT_LT(elapsed, std::chrono::milliseconds(1000));
}

TEST_F(shellCommandsWallClockTest, SectionsAreAddedOnceAndQueriedByName) {
  EXPECT_EQ(fromThread("add_section Q"), 0);
  EXPECT_EQ(fromThread("add_section Q"), 3);
  const auto errors = host.logged(3);
  // Exactly one error: the first add_section logged none, and the second was refused because the
  // name is taken.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors.front(), "Interactive Mode: the command \"add_section Q\" failed: The section \"Q\" already exists.");

  // Q was added empty and is the only section. Index 0 is therefore valid and index 1 is past the
  // end, the curve count is 0, and the unit of its x axis is refused although Q exists. A refused
  // query returns no values.
  const struct {
    const char* line;
    int code;
    std::vector<std::string> results;
  } cases[] = {
      {"get_number_of_sections", 0, {"1"}},
      {"get_section_name 0", 0, {"Q"}},
      {"get_section_name 1", 3, {}},
      {"get_section_number_of_curves Q", 0, {"0"}},
      {"get_section_x_unit Q", 3, {}},
      {"get_curve_x_unit Q nosuch", 3, {}},
      {"get_curve_y_unit Q nosuch", 3, {}},
      {"get_section_file_name nosuch", 3, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    wxZeruZarurereCommand command = parsed(c.line);
    EXPECT_EQ(fromThread(command), c.code);
    EXPECT_EQ(command.returnValues, c.results);
  }
  // Failed queries are reported at level 4, unlike the failed add_section above, which is reported
  // at level 3.
  const auto warnings = host.logged(4);
  for (const char* text : {"The curve \"nosuch\" was not found in section \"Q\".",
                           "The section \"nosuch\" was not found."})
    EXPECT_NE(std::find(warnings.begin(), warnings.end(), text), warnings.end()) << text;
}

TEST_F(shellCommandsWallClockTest, TheXUnitOfACurveThatDoesNotExistIsRefused) {
  if (!ngspiceAvailable()) GTEST_SKIP() << "ngspice is not installed";
  ASSERT_TRUE(simulate(shellTransientCircuit("rc units", "10u"), "units.raw"));
  ASSERT_TRUE(openBatch({path("units.raw")}));
  ASSERT_EQ(viewer->dataFile.sectionCount, 1u);
  const cCurvePlotDataSection& section = viewer->dataFile.sections.front();
  // front() and back() on an empty vector are undefined, so both lists are checked before they are
  // used below.
  ASSERT_FALSE(section.mSweepVariables.empty());
  ASSERT_FALSE(section.mVariables.empty());
  const std::string name = section.completeName(false);
  const std::string curve = section.mVariables.front().name;

  // Both names are quoted so that a space inside one does not end the argument.
  wxZeruZarurereCommand known = parsed("get_curve_x_unit \"" + name + "\" \"" + curve + "\"");
  EXPECT_EQ(fromThread(known), 0);
  ASSERT_EQ(known.returnValues.size(), 1u);
  // The x unit of a curve is that of the section's last sweep variable.
  EXPECT_EQ(known.returnValues.front(), section.mSweepVariables.back().type->getUnitTypeOrName());

  wxZeruZarurereCommand missing = parsed("get_curve_x_unit \"" + name + "\" nosuch");
  EXPECT_EQ(fromThread(missing), 3);
  EXPECT_TRUE(missing.returnValues.empty());
  const auto warnings = host.logged(4);
  EXPECT_NE(std::find(warnings.begin(), warnings.end(),
                      "The curve \"nosuch\" was not found in section \"" + name + "\"."),
            warnings.end());
}

TEST_F(shellCommandsWallClockTest, ARecordedFileWithAQueuedSectionReplaysIntoAFreshViewer) {
  const std::string file = path("sections.cmd");
  ASSERT_TRUE(configuration.openExportCommandFile(file, parseLogger));
  configuration.flagRecordingEnabled = true;
  std::vector<int> codes;
  for (const char* line : {"wait 0.2", "add_section Q", "get_number_of_sections"}) codes.push_back(fromThread(line));
  // The wait is accepted at once and the two lines after it are queued. The recording must
  // nevertheless hold each of them once, and in this order.
  EXPECT_EQ(codes, (std::vector<int>{0, 27, 27}));
  ASSERT_TRUE(gtkPumpUntil([&] { return !viewer->flagWaiting && viewer->commandQueue.empty(); }));
  ASSERT_TRUE(configuration.closeExportCommandFile(file));
  const std::string recorded = readBytes(file);
  EXPECT_EQ(recorded,
            "# vntwave command file, automatically generated by vntwave\n"
            "wait 0.2\n"
            "add_section Q\n"
            "get_number_of_sections\n");

  // The replay: every line succeeds, the section is made once.
  wxZeruZarurereConfiguration freshConfiguration;
  freshConfiguration.autoReloadInterval = 0.0;
  shellRecordingHost freshHost;
  GtkWidget* freshWindow = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  auto fresh =
      std::make_unique<wxZeruZarurereWidgetImpl>(*app, freshWindow, freshConfiguration, freshHost, 0, 0, 400, 300);
  gtk_widget_show_all(freshWindow);
  ASSERT_TRUE(gtkPumpUntil([&] { return fresh->checkWidgetIsShown(); }));
  fresh->startup();
  // Commands sent before the start-up has released the queue would be queued, so the replay begins
  // only after that.
  ASSERT_TRUE(gtkPumpUntil([&] { return freshHost.count(301) == 1 && fresh->flagQueueReleased; }));
  std::istringstream lines(recorded);
  std::string line;
  // Drops the heading line, which is a remark and not a command.
  std::getline(lines, line);
  while (std::getline(lines, line)) {
    wxZeruZarurereCommand command = parsed(line);
    const int code = fresh->executeCommand(command, false);
    // Each line is finished before the next is sent, so the wait has ended by the time add_section
    // arrives.
    ASSERT_TRUE(gtkPumpUntil([&] { return !fresh->flagWaiting && fresh->commandQueue.empty(); }));
    EXPECT_NE(code, 3) << line;
  }
  // A queued line would return 27 before it runs, so the codes alone cannot prove success. The
  // section count and the last status are therefore read from the viewer after everything has run.
  EXPECT_EQ(fresh->dataFile.sectionCount, 1u);
  EXPECT_EQ(fresh->lastStatus, rc_ok);
  // The viewer goes before the window it was built in. Its configuration and host are declared
  // earlier in this test and outlive it.
  fresh.reset();
  gtk_widget_destroy(freshWindow);
}

}  // namespace
