#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>

#include "tests/viewer/shell/shellTestSupport.h"
#include "viewer/browser/wxZeruZarurereBrowserWidget.h"
#include "waveform/access/cFileDbSupport.h"
#include "waveform/model/cCurvePlotDataSection.h"

namespace {

using namespace ox3;
using namespace ox3::test;

// A raw file whose header the reader takes in, section and file record
// made, before it refuses the points it announces: both go again once the
// reader has said why.
constexpr const char* kRefusedRawFile =
    "Title: t\nDate: d\nPlotname: Transient Analysis\nFlags: real\nNo. Variables: 2\n"
    "No. Points: 99999999999999\nVariables:\n\t0\ttime\ttime\n\t1\tv(out)\tvoltage\nValues:\n0\t0\n\t1\n";
constexpr const char* kRefusalWords = "more than a curve can hold";

// A viewer whose worker is held at two points: at its start, by the lock
// of the open files the test takes, and inside the refused file's parse,
// at its reason, while that file's section and record stand. The GUI
// thread lets go of the first when it tells the host of the file opened
// before (action 298): it has taken that parse's result and is about to
// add the new sections to the browser.
class shellParseOrderWallClockTest : public shellFixture {
 protected:
  void SetUp() override {
    shellFixture::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    ASSERT_NE(viewer->browserPage, nullptr);
    host.onAction = [this](wxZeruZarurereAction& action) {
      if (std::this_thread::get_id() == gui) {
        if (action.actionNumber() == 298) letTheWorkerIn();
        return;
      }
      if (action.actionNumber() != 268 || action.getStringArgument(0).find(kRefusalWords) == std::string::npos)
        return;
      const cCurvePlotDataSection* own = &viewer->dataFile.sections.back();
      {
        std::lock_guard<std::mutex> lock(gate);
        held = true;
      }
      changed.notify_all();
      // Let go by the test, or once the GUI thread has taken this parse's
      // section into the browser: it then waits for the parse to end.
      const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(kGtkWaitMs);
      for (;;) {
        {
          std::lock_guard<std::mutex> lock(gate);
          if (released) return;
        }
        if (viewer->browserPage->mTree->mShownSections.count(own) != 0 || std::chrono::steady_clock::now() >= end)
          return;
        std::this_thread::yield();
      }
    };
  }
  void TearDown() override {
    // A worker held still would keep the viewer's end waiting.
    if (holdingFiles) viewer->dataFile.mutex.unlock();
    holdingFiles = false;
    release();
    shellFixture::TearDown();
  }

  void holdTheWorkerOut() {
    viewer->dataFile.mutex.lock();
    holdingFiles = true;
  }
  // A parse that already waits at the lock runs up to its reason before
  // the GUI thread goes on.
  void letTheWorkerIn() {
    if (!holdingFiles) return;
    const bool started = viewer->launcher.getThreadState() == oxThread::thread_running;
    holdingFiles = false;
    viewer->dataFile.mutex.unlock();
    if (!started) return;
    std::unique_lock<std::mutex> lock(gate);
    EXPECT_TRUE(changed.wait_for(lock, std::chrono::milliseconds(kGtkWaitMs), [this] { return held; }));
  }
  void release() {
    std::lock_guard<std::mutex> lock(gate);
    released = true;
    changed.notify_all();
  }
  // Waits, leaving the GTK loop alone, until the worker has raised the
  // result of `count` parses: their events wait for the loop.
  bool parsesEndedWithoutLoop(size_t count) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(kGtkWaitMs);
    for (;;) {
      {
        cOxScopedLock wait(viewer->waitMutex);
        if (viewer->parsedFiles.size() >= count) return true;
      }
      if (std::chrono::steady_clock::now() >= end) return false;
      std::this_thread::yield();
    }
  }
  bool idle() {
    return ready() && !configuration.applicationBusy && viewer->filesToOpen.empty() &&
           viewer->launcher.getThreadState() != oxThread::thread_running;
  }

  const std::thread::id gui = std::this_thread::get_id();
  bool holdingFiles = false;  // GUI thread
  std::mutex gate;
  std::condition_variable changed;
  bool held = false, released = false;
};

// A host opens a file while the result of the file opened before still
// waits for the GUI thread. Taking that result in adds the new sections to
// the browser, which reads every section and file record: the second
// parse must not make and drop its own meanwhile.
TEST_F(shellParseOrderWallClockTest, AFileOpenedWhileAResultWaitsIsParsedAfterIt) {
  const std::string table = path("a.csv"), refused = path("b.raw");
  std::ofstream(table) << "time,v\n0,1\n1,0.5\n";
  std::ofstream(refused) << kRefusedRawFile;

  viewer->addToFilesToOpen(table);
  viewer->checkForToFilesToOpen(true);
  ASSERT_TRUE(parsesEndedWithoutLoop(1));
  holdTheWorkerOut();
  viewer->addToFilesToOpen(refused);
  viewer->checkForToFilesToOpen(true);
  ASSERT_TRUE(gtkPumpUntil([&] { return host.count(298) == 1; }));
  release();
  ASSERT_TRUE(gtkPumpUntil([&] { return idle(); }));

  EXPECT_EQ(viewer->dataFile.findDbSupportPtr(refused), nullptr);
  ASSERT_EQ(viewer->dataFile.sectionCount, 1u);
  EXPECT_EQ(viewer->dataFile.sections.front().fileName(), table);
  EXPECT_TRUE(host.hasMessage("1 Successfully parsed file \"%%\". | " + table));
  EXPECT_NE(viewer->lastStatus, rc_ok);
  // Each row of the browser stands for what is open: the table.
  const wxZeruZarurereBrowserTreeGrid& tree = *viewer->browserPage->mTree;
  EXPECT_EQ(tree.mShownSections.size(), 1u);
  for (const zeruZarurereBrowserTreeGrid::wxBrowserRow& row : tree.mRows) {
    const std::string file = row.getExistingFileName();
    EXPECT_TRUE(file.empty() || file == table) << row.mValue << " names " << file;
  }
  // And its rows go with it.
  viewer->updateBrowser();
  viewer->closeAll();
  EXPECT_TRUE(gtkPumpUntil([&] { return idle() && viewer->dataFile.sectionCount == 0; }));
}

}  // namespace
