/*
 * These tests open, reload, interrupt and close files in a viewer that runs on a live GTK loop,
 * mostly with raw files that ngspice writes during the test. Names go into a queue, a batch is
 * started, a worker thread parses, and the results come back through events, so a test has to pump
 * the loop until the expected state appears. What the viewer tells its host is recorded there as
 * numbered actions, log lines by level and progress percentages, and most checks read that record.
 * Counts in it add up until host.reset(), so a test either resets it or compares with a count
 * taken before the step. The second fixture adds a helper that runs Reload All to its end, for
 * reloads that might fail.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <fstream>
#include <list>
#include <mutex>
#include <string>
#include <thread>

#include "gui/panels/wxCustomStatusBarImpl.h"
#include "tests/viewer/shell/commandsTestSupport.h"
#include "tests/viewer/shell/shellTestSupport.h"
#include "viewer/browser/wxZeruZarurereBrowserWidget.h"
#include "waveform/access/cFileDbSupport.h"
#include "waveform/model/cCurvePlotDataSection.h"

namespace {

using namespace ox3;
using namespace ox3::test;

class shellFilesWallClockTest : public shellCommandFixture {
 protected:
  void SetUp() override {
    shellCommandFixture::SetUp();
    // A skip or a fatal failure in the base SetUp returns only from that function, so it has to be
    // asked for here before going on.
    if (IsSkipped() || HasFatalFailure()) return;
    if (!ngspiceAvailable()) GTEST_SKIP() << "ngspice is not installed";
  }
  // Simulates into the named raw file and returns its path.
  std::string rawFile(const std::string& name, const std::string& step = "10u") {
    // Calling this again with the same name and a finer step replaces the file on disk, which is
    // how the reload tests make a changed file.
    simulate(shellTransientCircuit("rc " + name, step), name);
    return path(name);
  }
};

TEST_F(shellFilesWallClockTest, OpensAFileThroughTheWorkerAndReportsItToTheHost) {
  const std::string file = rawFile("tran.raw");
  // Taken after the simulation and before the open, so that a higher count later can only come
  // from the open.
  const int before = shellThreadCount();
  int most = before;
  viewer->addToFilesToOpen(std::list<std::string>{file});
  viewer->checkForToFilesToOpen(true);
  ASSERT_TRUE(gtkPumpUntil(
      [&] {
        // The worker may be gone once the result is handled, so the highest count is sampled on
        // each pass of the wait.
        most = std::max(most, shellThreadCount());
        return host.count(298) == 1 && ready() && !configuration.applicationBusy;
      },
      20000));
  EXPECT_GT(most, before) << "the parse ran on a thread of its own";
  // The thread may end a little after its result was handled, hence a second wait instead of a
  // direct comparison.
  EXPECT_TRUE(gtkPumpUntil([&] { return shellThreadCount() == before; }));

  ASSERT_EQ(viewer->dataFile.sectionCount, 1u);
  const cCurvePlotDataSection& section = viewer->dataFile.sections.front();
  const wxZeruZarurereAction opened = host.numbered(298).front();
  EXPECT_EQ(opened.getStringArgument(0), file);
  // The file gave one section, and both integers of the action carry that section's identifier.
  ASSERT_EQ(opened.intArguments.size(), 2u);
  EXPECT_EQ(opened.intArguments[0], section.mIdentifier);
  EXPECT_EQ(opened.intArguments[1], section.mIdentifier);
  EXPECT_TRUE(host.hasMessage("1 Successfully parsed file \"%%\". | " + file));
  EXPECT_EQ(configuration.getLastOpenedFiles(0), file);
  EXPECT_EQ(viewer->lastStatus, rc_ok);
  ASSERT_FALSE(host.percents.empty());
  EXPECT_EQ(host.percents.front(), 0u);
  EXPECT_EQ(host.percents.back(), 100u);
  // The raw file's own header names the curves the reader made.
  const rawPlot written = decodeBinaryRaw(readBytes(file)).front();
  // The reader keeps the sweep variable apart from the other curves, while the raw header lists
  // them together, so the two sizes are added.
  EXPECT_EQ(section.mSweepVariables.size() + section.mVariables.size(), written.names.size());

  // Opened again: reported once, not parsed, no second notice.
  ASSERT_EQ(viewer->dataFile.files.size(), 1u);
  EXPECT_EQ(viewer->dataFile.files.front().fullFileName, file);
  ASSERT_TRUE(openBatch({file}));
  // The record was not reset, so the 1 is the action of the first opening; a second parse would
  // make it 2.
  EXPECT_EQ(host.count(298), 1u);
  EXPECT_EQ(viewer->lastStatus, rc_nothing_to_do);
  EXPECT_EQ(viewer->dataFile.sectionCount, 1u);
  const auto warnings = host.logged(5);
  EXPECT_NE(std::find(warnings.begin(), warnings.end(), "The file " + file + " has already been opened !"),
            warnings.end());

  ASSERT_TRUE(openBatch({path("missing.raw")}));
  EXPECT_TRUE(host.hasMessage("2 The file \"%%\" was not found. | " + path("missing.raw")));
  EXPECT_EQ(host.count(298), 1u);
}

// A table whose first row of values is short of a cell: the read succeeds,
// and the bar says what it left out in place of the success, once for the
// file with the count of cells (the header's c, 5 and 8).
TEST_F(shellCommandFixture, ATableReadWithoutSomeCellsSaysSoOnTheBar) {
  // This test writes its own table, so it uses the base fixture and also runs without ngspice.
  const std::string file = path("short_first_row.csv");
  std::ofstream(file, std::ios::binary) << "a,b,c\n1,2\n3,4,5\n6,7,8\n";
  ASSERT_TRUE(openBatch({file}));
  EXPECT_EQ(viewer->lastStatus, rc_ok);
  const std::string said = "CSV Parser : The entry c in row 0 exceeds the number of defined columns. The file \"" +
                           file + "\" leaves out 3 cells beyond its 2 columns.";
  // The whole sentence is the argument of a bare %% message, so the expected text starts with the
  // placeholder alone.
  EXPECT_TRUE(host.hasMessage("4 %% | " + said));
  EXPECT_FALSE(host.hasMessage("1 Successfully parsed file \"%%\". | " + file));
  const auto warnings = host.logged(4);
  // Three cells are left out, yet the line may appear only once: the count is in the text, not in
  // repeated lines.
  EXPECT_EQ(std::count(warnings.begin(), warnings.end(), said), 1);
}

TEST_F(shellFilesWallClockTest, NamesAddedDuringABatchKeepTheProgressWithinAHundred) {
  const std::string a = rawFile("a.raw"), b = rawFile("b.raw"), c = rawFile("c.raw");
  viewer->addToFilesToOpen(std::list<std::string>{a, "", b});
  // Three names were given and the empty one was dropped, which leaves two.
  EXPECT_EQ(viewer->filesToOpen.size(), 2u);
  // Emptied so that the batch below starts from one name only.
  viewer->filesToOpen.clear();

  viewer->addToFilesToOpen(a);
  viewer->checkForToFilesToOpen(true);
  // Nothing has pumped the loop since the batch started with one file, so these two names join
  // before any result event is handled and the total becomes 3.
  viewer->addToFilesToOpen(std::list<std::string>{b, c});
  ASSERT_TRUE(gtkPumpUntil([&] { return host.count(298) == 3 && ready() && !configuration.applicationBusy; }, 30000));
  std::vector<unsigned> shown;
  // Repeated values are folded, since only the sequence of distinct percentages matters.
  for (unsigned percent : host.percents)
    if (shown.empty() || shown.back() != percent) shown.push_back(percent);
  // With a total of 3 the steps are 100/3 = 33, 200/3 = 66 and 300/3 = 100, rounded down. A total
  // left at 1 would give 100 after the first file and more than that after the next.
  EXPECT_EQ(shown, (std::vector<unsigned>{0, 33, 66, 100}));
}

// A file a command reads at once on the GUI thread, then a batch, as the
// program opens its live data and the files of its command line: the
// command's result, handled while the batch's next job waits for the parse
// lock, starts no job that waits for it in turn, and every file is read.
TEST_F(shellFilesWallClockTest, AFileReadByACommandBeforeABatchLetsTheBatchGoOn) {
  // How the threads interleave differs from run to run, so the same sequence is played several
  // times on one viewer.
  constexpr int rounds = 3;
  for (int round = 0; round < rounds; ++round) {
    SCOPED_TRACE(round);
    // The rounds share the viewer, and a file that is already open is not reported again, so every
    // round needs file names of its own.
    const std::string tag = std::to_string(round);
    std::list<std::string> batch;
    for (const char* name : {"a", "b", "d", "e"}) batch.push_back(rawFile(name + tag + ".raw"));
    wxZeruZarurereCommand single = parsed("open_file " + rawFile("c" + tag + ".raw"));
    const size_t before = host.count(298);
    EXPECT_EQ(viewer->executeCommandFromThread(single, false), 0);
    // The loop is not pumped between the command and the batch, so events the command left pending
    // are handled only while the batch is under way.
    viewer->addToFilesToOpen(batch);
    viewer->checkForToFilesToOpen(true);
    // Each round adds four batch files and the single one, so the count goes 5, 10, 15.
    EXPECT_TRUE(gtkPumpUntil([&] { return host.count(298) == before + batch.size() + 1 && ready(); }, 30000))
        << host.count(298) - before << " of " << batch.size() + 1 << " files were read";
  }
}

TEST_F(shellFilesWallClockTest, InterruptDropsTheWaitingNamesAndCountsTheParsedOnes) {
  const std::string a = rawFile("a.raw"), b = rawFile("b.raw"), c = rawFile("c.raw");
  // The hook sets the interrupt while the host is being told of the first opened file, so exactly
  // one of the three is done at that moment.
  host.onAction = [&](wxZeruZarurereAction& action) {
    if (action.actionNumber() == 298) viewer->loggerCallBackVirtualSetActionIsInterrupted(true);
  };
  ASSERT_TRUE(openBatch({a, b, c}));
  // The hook is removed so that no later action can raise the interrupt again.
  host.onAction = nullptr;
  EXPECT_EQ(host.count(298), 1u);
  EXPECT_TRUE(viewer->filesToOpen.empty());
  const auto errors = host.logged(3);
  // The total still counts the names that were dropped from the queue: one parsed, two dropped, "1
  // of 3".
  EXPECT_NE(std::find(errors.begin(), errors.end(), "Parsing interrupted, parsed 1 of 3 files."), errors.end());
  // The progress list is searched in place rather than through a copy, so the host's mutex is held
  // for the search.
  std::lock_guard<std::mutex> lock(host.mutex);
  EXPECT_NE(std::find(host.progress.begin(), host.progress.end(), "Parsing was interrupted. |  | 100"),
            host.progress.end());
}

TEST_F(shellFilesWallClockTest, AChangedFileIsReloadedByTheCheckTimer) {
  const std::string file = rawFile("grow.raw", "10u");
  ASSERT_TRUE(openBatch({file}));
  const size_t pointsBefore = decodeBinaryRaw(readBytes(file)).front().points;
  // More than a second passes before the rewrite, so the file's modification time differs even
  // where it is compared in whole seconds.
  std::this_thread::sleep_for(std::chrono::milliseconds(1100));
  rawFile("grow.raw", "4u");
  // Guards the test itself: if both runs had the same number of points, the rewrite would not
  // prove a changed file.
  ASSERT_NE(decodeBinaryRaw(readBytes(file)).front().points, pointsBefore);
  configuration.autoReloadInterval = 0.2;
  viewer->configurationChanged();
  EXPECT_TRUE(viewer->checkTimerIsRunning(wxZeruZarurereWidgetImpl::timerReloadCheck));
  ASSERT_TRUE(gtkPumpUntil(
      [&] {
        const auto infos = host.logged(1);
        return std::find(infos.begin(), infos.end(), "Reloaded file \"" + file + "\".") != infos.end();
      },
      20000));
  EXPECT_EQ(viewer->lastStatus, rc_ok);
  // The timer has to run again after a reload, or the next change would go unnoticed. It may
  // restart later than the log line, hence the wait.
  EXPECT_TRUE(gtkPumpUntil([&] { return viewer->checkTimerIsRunning(wxZeruZarurereWidgetImpl::timerReloadCheck); }));

  // An interval of zero switches the check off, and configurationChanged() stops the timer at
  // once.
  configuration.autoReloadInterval = 0.0;
  viewer->configurationChanged();
  EXPECT_FALSE(viewer->checkTimerIsRunning(wxZeruZarurereWidgetImpl::timerReloadCheck));
}

// Beside a file read again at each change of its own, as the program's
// live curves are, a raw file its writer cut short: the check timer's
// reload says why as an error, once, before the reader's line of the
// partial update, and counts and names the cut file alone.
TEST_F(shellFilesWallClockTest, AWatchedReloadOfACutFileSaysWhyOnceAndCountsItAlone) {
  const std::string live = rawFile("live.raw"), cut = rawFile("cut.raw");
  ASSERT_TRUE(openBatch({live, cut}));
  cFileDbSupport* liveRecord = viewer->dataFile.findDbSupportPtr(live);
  ASSERT_NE(liveRecord, nullptr);
  liveRecord->flagIncrementalFileReload = true;
  rawFile("live.raw", "5u");
  const std::string bytes = readBytes(cut);
  // Three quarters of the bytes keep the header and part of the points, so there is something to
  // reload and something missing.
  ASSERT_EQ(::truncate(cut.c_str(), static_cast<off_t>(bytes.size() * 3 / 4)), 0);
  // Reset after the opening, so that the log lines read below belong to the reload.
  host.reset();
  configuration.autoReloadInterval = 0.2;
  viewer->configurationChanged();
  const std::string partly = "Partially reloaded file \"" + cut + "\".";
  ASSERT_TRUE(gtkPumpUntil(
      [&] {
        const auto infos = host.logged(1);
        return std::find(infos.begin(), infos.end(), partly) != infos.end();
      },
      20000))
      << ::testing::PrintToString(host.logged(1)) << ::testing::PrintToString(host.logged(3));
  // The timer is stopped before the log is examined, so that no further check can add lines
  // between the reads.
  configuration.autoReloadInterval = 0.0;
  viewer->configurationChanged();

  const auto errors = host.logged(3);
  const std::string reason = "The raw file \"" + cut + "\" is cut short: ";
  // rfind with position 0 matches only at the start of the line; the detail after the colon is
  // left open.
  const auto said = std::find_if(errors.begin(), errors.end(), [&](const std::string& e) { return e.rfind(reason, 0) == 0; });
  const auto updated = std::find(errors.begin(), errors.end(), "The nutmeg file \"" + cut + "\" was only partially updated.");
  ASSERT_NE(said, errors.end()) << ::testing::PrintToString(errors);
  ASSERT_NE(updated, errors.end()) << ::testing::PrintToString(errors);
  // Both iterators point into the same copy of the log, so the comparison gives the order in which
  // the lines were logged.
  EXPECT_LT(said, updated);
  EXPECT_EQ(std::count(errors.begin(), errors.end(), *said), 1) << ::testing::PrintToString(errors);
  // A summary in the plural would mean that the live file, which is reloaded as well, had been
  // counted with the cut one.
  for (const std::string& info : host.logged(1)) EXPECT_EQ(info.find(" files."), std::string::npos) << info;
  EXPECT_FALSE(liveRecord->flagReadInPart);
  EXPECT_TRUE(viewer->dataFile.findDbSupportPtr(cut)->flagReadInPart);
}

TEST_F(shellFilesWallClockTest, TheOneFileReloadWaitsForTheJobLock) {
  const std::string file = rawFile("one.raw");
  ASSERT_TRUE(openBatch({file}));
  // Opening may already have raised this action, so the later check asks for more than this count.
  const size_t enabled = host.count(183);
  viewer->waitMutex.lock();
  // The file names are set before create(), because the job reads them on its own thread.
  viewer->launcher.jobFileName = file;
  viewer->launcher.jobSecondFileName.clear();
  ASSERT_TRUE(viewer->launcher.create(viewer, 5));
  // Long enough for a job that ignored the lock to finish, in which case its state would no longer
  // be running.
  gtkPumpFor(300);
  EXPECT_EQ(viewer->launcher.getThreadState(), ox3::oxThread::thread_running)
      << "the reload ran while the job lock was held";
  viewer->waitMutex.unlock();
  EXPECT_TRUE(gtkPumpUntil([&] { return host.count(183) > enabled; }));
  EXPECT_EQ(viewer->lastStatus, rc_ok);
}

TEST_F(shellFilesWallClockTest, AReloadRefusedByABusyJobLockLooksAgainLater) {
  const std::string file = rawFile("busy.raw");
  ASSERT_TRUE(openBatch({file}));
  cFileDbSupport* record = viewer->dataFile.findDbSupportPtr(file);
  ASSERT_NE(record, nullptr);
  record->flagIncrementalFileReload = true;
  std::this_thread::sleep_for(std::chrono::milliseconds(1100));
  rawFile("busy.raw", "5u");
  // configurationChanged() is deliberately not part of this test: the timer checked below has to
  // be started by the refused reload.
  configuration.autoReloadInterval = 0.3;

  std::mutex gate;
  std::condition_variable changed;
  // Both flags are guarded by gate and serve as wait predicates, so a notification sent before the
  // other side waits is not lost.
  bool held = false, release = false;
  // A separate thread holds the job lock because the reload under test tries for it on the GUI
  // thread. The same thread also has to release it.
  std::thread holder([&] {
    viewer->waitMutex.lock();
    {
      std::lock_guard<std::mutex> lock(gate);
      // Announced only after the job lock was taken, so once the test passes its wait the lock is
      // certainly busy.
      held = true;
    }
    changed.notify_all();
    std::unique_lock<std::mutex> lock(gate);
    changed.wait(lock, [&] { return release; });
    viewer->waitMutex.unlock();
  });
  {
    std::unique_lock<std::mutex> lock(gate);
    changed.wait(lock, [&] { return held; });
  }
  const size_t enabled = host.count(183);
  record->flagMarked = true;
  viewer->reloadMarkedFilesNotInThread(false);
  // The mark is dropped although nothing was reloaded, so only the running timer can bring the
  // file back. From the start of the holder to its join the checks are EXPECT: an ASSERT would
  // leave the function with a joinable std::thread, whose destructor ends the program.
  EXPECT_FALSE(record->flagMarked);
  EXPECT_TRUE(viewer->checkTimerIsRunning(wxZeruZarurereWidgetImpl::timerReloadCheck))
      << "nothing would look for the changed file again";
  {
    std::lock_guard<std::mutex> lock(gate);
    release = true;
  }
  changed.notify_all();
  // After the join the job lock is free, so the check made by the timer can get through.
  holder.join();
  EXPECT_TRUE(gtkPumpUntil([&] { return host.count(183) > enabled; }));
  configuration.autoReloadInterval = 0.0;
}

TEST_F(shellFilesWallClockTest, MarkedFilesCloseAndTheHostHearsOfEach) {
  const std::string a = rawFile("a.raw"), b = rawFile("b.raw");
  ASSERT_TRUE(openBatch({a, b}));
  ASSERT_EQ(viewer->dataFile.sectionCount, 2u);
  // Both the file's record and its sections are marked before the close.
  viewer->dataFile.findDbSupportPtr(a)->flagMarked = true;
  for (cCurvePlotDataSection& section : viewer->dataFile.sections)
    if (section.mFileDbSupport->fullFileName == a) section.setFlagMustClose(true);
  host.reset();
  viewer->closeMarkedFiles();
  const auto closed = host.numbered(299);
  // Only the marked file is reported; b stays open with its one section.
  ASSERT_EQ(closed.size(), 1u);
  EXPECT_EQ(closed.front().getStringArgument(0), a);
  EXPECT_EQ(viewer->dataFile.sectionCount, 1u);
  EXPECT_EQ(viewer->dataFile.findDbSupportPtr(a), nullptr);
  EXPECT_EQ(host.count(182), 1u);
  EXPECT_EQ(host.count(183), 1u);

  viewer->closeAll();
  // closeAll() only queues the work, so nothing has been reported until the loop is pumped.
  EXPECT_EQ(host.count(300), 0u) << "closing waits for its command event";
  ASSERT_TRUE(gtkPumpUntil([&] { return host.count(300) == 1; }));
  EXPECT_EQ(viewer->dataFile.sectionCount, 0u);
  EXPECT_TRUE(viewer->pageCreatedLast(wxZeruZarurereCommand::road_host).empty());
}

// The browser's open groups point at the sections that close: closing all
// must not read them once the sections are gone.
TEST_F(shellFilesWallClockTest, ClosingAllWithOpenGroupsInTheBrowserReadsNoClosedSection) {
  const std::string a = rawFile("a.raw"), b = rawFile("b.raw");
  ASSERT_TRUE(openBatch({a, b}));
  ASSERT_EQ(viewer->dataFile.sectionCount, 2u);
  ASSERT_NE(viewer->browserPage, nullptr);
  // The reference is used again after everything has closed, so the tree widget has to outlive the
  // sections its rows point to.
  wxZeruZarurereBrowserTreeGrid& tree = *viewer->browserPage->mTree;
  viewer->updateBrowser();
  ASSERT_GT(tree.getNumberOfExpanders(), 0u);
  // The number of groups is read anew on each pass, so groups that appear through expanding are
  // opened too.
  for (unsigned i = 0; i < tree.getNumberOfExpanders(); ++i) tree.expandNoRefresh(i, true);
  ASSERT_TRUE(tree.expanders[0].expanded);
  host.reset();

  viewer->closeAll();
  ASSERT_TRUE(gtkPumpUntil([&] { return host.count(300) == 1; }));
  EXPECT_EQ(viewer->dataFile.sectionCount, 0u);
  EXPECT_EQ(tree.getNumberOfExpanders(), 0u);

  // The browser shows what opens next, from a clean tree.
  ASSERT_TRUE(openBatch({a}));
  viewer->updateBrowser();
  EXPECT_GT(tree.getNumberOfExpanders(), 0u);
}

// A transient's file group is open in the browser, a plot shows it, a new
// page is made, and ngspice's AC run opens while the browser is rebuilt
// (as pages and options ask for): the open group stays open, and the AC
// file's group lists v(out) once it is opened.
TEST_F(shellFilesWallClockTest, AnOpenGroupStaysOpenWhileAnotherFileOpens) {
  const std::string tran = rawFile("tran.raw");
  // 20000 points per decade over the nine decades from 1 Hz to 1 GHz make about 180,000 points,
  // which keeps the parse going while the browser is rebuilt.
  ASSERT_TRUE(simulate("rc ac\nv1 in 0 dc 0 ac 1\nr1 in out 1k\nc1 out 0 0.1u\n.ac dec 20000 1 1g\n.end\n",
                       "rc_ac.raw"));
  ASSERT_TRUE(openBatch({tran}));
  ASSERT_NE(viewer->browserPage, nullptr);
  wxZeruZarurereBrowserTreeGrid& tree = *viewer->browserPage->mTree;
  // Returns the group's index, or -1 when no row with that label has one; a row without a group
  // carries an index past the end of expanders. A rebuild can move a group, so the tests look the
  // index up each time instead of keeping it.
  const auto groupOf = [&](const std::string& label) -> int {
    for (const auto& row : tree.mRows)
      if (row.mValue == label && row.mExpanderIndex < tree.expanders.size()) return int(row.mExpanderIndex);
    return -1;
  };
  const auto dump = [&] {
    std::string text;
    for (const auto& row : tree.mRows) text += row.mValue + (row.mExpanderIndex < tree.expanders.size() ? " +" : "") + "\n";
    return text;
  };
  ASSERT_GE(groupOf("tran.raw"), 0) << dump();
  tree.expand(unsigned(groupOf("tran.raw")));
  ASSERT_TRUE(tree.expanders[unsigned(groupOf("tran.raw"))].expanded);
  ASSERT_EQ(fromThread("add_plot P analog"), 0);
  ASSERT_EQ(fromThread("add_curve_to_plot \"" + viewer->dataFile.sections.front().completeName(false) + "\" v(out) P"), 0);
  ASSERT_EQ(fromThread("zoom P 1e-4 5e-4 0 1 0 1"), 0);
  ASSERT_EQ(fromThread("add_plot Q analog"), 0);

  viewer->addToFilesToOpen(path("rc_ac.raw"));
  viewer->checkForToFilesToOpen(true);
  ASSERT_TRUE(gtkPumpUntil(
      [&] {
        // The rebuild sits in the wait condition on purpose: it runs on every pass, before, during
        // and after the parse.
        viewer->updateBrowser();
        return viewer->dataFile.sectionCount == 2 && ready() && !configuration.applicationBusy;
      },
      60000));
  gtkPumpFor(200);
  ASSERT_GE(groupOf("tran.raw"), 0) << dump();
  EXPECT_TRUE(tree.expanders[unsigned(groupOf("tran.raw"))].expanded) << dump();
  ASSERT_GE(groupOf("rc_ac.raw"), 0) << dump();
  tree.expand(unsigned(groupOf("rc_ac.raw")));
  EXPECT_TRUE(tree.expanders[unsigned(groupOf("rc_ac.raw"))].expanded) << dump();
  // One more rebuild with both groups open, since the state has to survive it for the new file as
  // well as for the old one.
  viewer->updateBrowser();
  EXPECT_TRUE(tree.expanders[unsigned(groupOf("tran.raw"))].expanded) << dump();
  EXPECT_TRUE(tree.expanders[unsigned(groupOf("rc_ac.raw"))].expanded) << dump();
  EXPECT_EQ(tree.effectiveNbOfRows, tree.mRows.size()) << dump();
}

TEST_F(shellFilesWallClockTest, ARefusedOpenStartsNothing) {
  const std::string file = rawFile("no.raw");
  host.allowOpen = false;
  EXPECT_EQ(viewer->openSingleFile(file), rc_failed);
  // Gives a job started in spite of the refusal time to show up in the checks below.
  gtkPumpFor(100);
  EXPECT_EQ(viewer->dataFile.sectionCount, 0u);
  EXPECT_EQ(host.count(298), 0u);
  EXPECT_TRUE(ready());

  // Refused, it returns at once instead of waiting for a parse.
  EXPECT_EQ(viewer->openSingleFileThread(file), rc_failed);
}

TEST_F(shellFilesWallClockTest, DestroyingTheViewerDuringAParseStopsTheWorkerFirst) {
  // Enough points that the parse still runs when the viewer goes.
  const std::string file = rawFile("long.raw", "20n");
  // The baseline is taken with no parse running, so after the delete the count must come back to
  // exactly this value.
  const int before = shellThreadCount();
  viewer->addToFilesToOpen(file);
  viewer->checkForToFilesToOpen(true);
  // Waits for the running state, because deleting earlier would not meet a live worker.
  ASSERT_TRUE(gtkPumpUntil([&] { return viewer->launcher.getThreadState() == ox3::oxThread::thread_running; }));
  delete viewer;
  viewer = nullptr;
  // The loop is not pumped after the delete, so the destructor itself must have waited for the
  // thread to end.
  EXPECT_EQ(shellThreadCount(), before);
  // The configuration outlives the viewer, so a pointer left to the viewer's data would dangle.
  EXPECT_EQ(configuration.dataFile, nullptr);
}

}  // namespace

namespace {

using namespace ox3;
using namespace ox3::test;

class shellReloadFailureWallClockTest : public shellFixture {
 protected:
  void SetUp() override {
    shellFixture::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    if (!ngspiceAvailable()) GTEST_SKIP() << "ngspice is not installed";
  }
  // Reload All, then the result of its job on the GUI thread.
  void reloadAllAndWait() {
    // The opening left its own status behind. Without this reset the wait below could take that
    // old result for the reload's and end at once.
    viewer->lastStatus = rc_undefined_status;
    viewer->reloadAll();
    // A timeout here returns only from this helper and marks the test as failed; the calling test
    // goes on.
    ASSERT_TRUE(gtkPumpUntil(
        [&] {
          return viewer->lastStatus != rc_undefined_status &&
                 viewer->launcher.getThreadState() != ox3::oxThread::thread_running;
        },
        20000));
    // Lets events that follow the result arrive before the caller reads the record.
    gtkPumpFor(200);
  }
  size_t failures() {
    const auto errors = host.logged(3);
    return size_t(std::count(errors.begin(), errors.end(), "Failed to reload file."));
  }
};

// The Interrupt of a progress display that no action drives any more: the
// reloads after it are actions of their own.
TEST_F(shellReloadFailureWallClockTest, AnInterruptPressedBeforeAReloadDoesNotFailIt) {
  simulate(shellTransientCircuit("rc stale", "10u"), "stale.raw");
  const std::string file = path("stale.raw");
  ASSERT_TRUE(openBatch({file}));
  ASSERT_NE(viewer->statusBar, nullptr);
  // Shows a progress display that offers an interrupt, without any job behind it.
  viewer->zeruZarurereVirtualLogProgress("Adding curves to plot.", "", 0, true);
  viewer->statusBar->on_commandEvent(wxCustomStatusBarImpl::interruptCommand);
  // Confirms that the interrupt is still pending, since otherwise the reload below would prove
  // nothing.
  ASSERT_TRUE(viewer->loggerCallBackVirtualCheckActionIsInterrupted());
  host.reset();

  reloadAllAndWait();
  // A leftover interrupt taken for the reload's own would end in another status here.
  EXPECT_EQ(viewer->lastStatus, rc_ok) << ::testing::PrintToString(host.logged(3));
  EXPECT_EQ(failures(), 0u);
  EXPECT_NE(viewer->dataFile.findDbSupportPtr(file), nullptr);
  EXPECT_EQ(viewer->dataFile.sectionCount, 1u);
}

// A file that cannot be read again keeps the curves it had.
TEST_F(shellReloadFailureWallClockTest, AFailedReloadKeepsTheFileAndItsSections) {
  simulate(shellTransientCircuit("rc emptied", "10u"), "emptied.raw");
  const std::string file = path("emptied.raw");
  ASSERT_TRUE(openBatch({file}));
  ASSERT_EQ(viewer->dataFile.sectionCount, 1u);
  // The address is kept to tell the surviving section from a new one with equal contents.
  const cCurvePlotDataSection* section = &viewer->dataFile.sections.front();
  { std::ofstream truncate(file, std::ios::trunc); }
  host.reset();

  reloadAllAndWait();
  EXPECT_NE(viewer->lastStatus, rc_ok);
  // One file was open, so the failure is to be logged once; the record was reset just before the
  // reload.
  EXPECT_EQ(failures(), 1u);
  const auto errors = host.logged(3);
  EXPECT_NE(std::find(errors.begin(), errors.end(), "The file \"" + file + "\" is empty."), errors.end())
      << ::testing::PrintToString(errors);
  ASSERT_NE(viewer->dataFile.findDbSupportPtr(file), nullptr);
  ASSERT_EQ(viewer->dataFile.sectionCount, 1u);
  EXPECT_EQ(&viewer->dataFile.sections.front(), section);
  // Marks also select the files that closeMarkedFiles() closes, so a mark left by the failed
  // reload could take the file away later.
  EXPECT_FALSE(viewer->dataFile.findDbSupportPtr(file)->flagMarked);
  EXPECT_EQ(host.count(299), 0u) << "the host heard of a closed file";
}

}  // namespace
