/*
 * Drives the viewer widget against a recording host and checks what reaches that host, the
 * notebook and the status bar. Results that come from jobs, timers or other threads arrive while
 * the gtk loop is pumped, so those tests pump before they assert. Where a test counts or lists
 * host traffic after startup, host.reset() comes first so that earlier entries don't mix in.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "gui/framework/cOxGlobalEventTimer.h"
#include "gui/panels/wxSidebarWidget.h"
#include "tests/viewer/shell/shellTestSupport.h"

namespace {

using namespace ox3;
using namespace ox3::test;

class shellWidgetWallClockTest : public shellFixture {};

class shellUnstartedWallClockTest : public shellFixture {
 protected:
  // The flag must be cleared before the base SetUp runs, so that the test sees the widget before
  // startup() and makes that call itself.
  void SetUp() override {
    startViewer = false;
    shellFixture::SetUp();
  }
};

TEST_F(shellUnstartedWallClockTest, TheViewerIsReadyOnlyAfterItsStartupJobReported) {
  EXPECT_EQ(viewer->getWidgetLabel(), "wxZeruZarurereWidgetImpl");
  ASSERT_NE(viewer->sideBar, nullptr);
  EXPECT_EQ(viewer->sideBar->getWidgetLabel(), "didivov_sb");
  EXPECT_NE(viewer->notebook(), nullptr);
  EXPECT_NE(viewer->statusBar, nullptr);
  EXPECT_EQ(configuration.dataFile, &viewer->dataFile);
  // Until the startup job has reported, reload stays off, and even an explicit request for true is
  // answered with false.
  EXPECT_FALSE(viewer->checkIfReloadCanBeEnabled());
  EXPECT_FALSE(viewer->setFlagEnableReload(true));

  viewer->startup();
  // The report needs the loop to run, so startup() returning isn't enough; both action 301 and
  // readiness are awaited.
  ASSERT_TRUE(gtkPumpUntil([&] { return host.count(301) == 1 && ready(); }));
  EXPECT_TRUE(viewer->flagStartupDone);
  EXPECT_EQ(host.count(266), 1u);
  EXPECT_EQ(host.count(267), 1u);
  EXPECT_FALSE(configuration.applicationBusy);
}

TEST_F(shellWidgetWallClockTest, StatusMessagesReachTheHostAndTheStatusBar) {
  EXPECT_TRUE(viewer->zeruZarurereVirtualStatusBarMessage(2, "Failed to parse file \"%%\".", "x.raw"));
  EXPECT_TRUE(host.hasMessage("2 Failed to parse file \"%%\". | x.raw"));
  EXPECT_TRUE(viewer->statusBarMessage(1, "shown", ""));
  // From another thread only the status bar hears of it.
  std::thread worker([&] { viewer->zeruZarurereVirtualStatusBarMessageFromThread(1, "thread", ""); });
  // Joining first means the message is already handed over, and the pumping then gives a wrongly
  // forwarded one time to show up at the host.
  worker.join();
  gtkPumpFor(50);
  EXPECT_FALSE(host.hasMessage("1 thread | "));
}

TEST_F(shellWidgetWallClockTest, BusyTwiceTellsTheHostOnceAndNothingAfterClosing) {
  host.reset();
  viewer->setApplicationBusy(true);
  // Repeating the current state sends nothing, so the count of 266 stays at 1 after two calls.
  viewer->setApplicationBusy(true);
  EXPECT_EQ(host.count(266), 1u);
  EXPECT_FALSE(viewer->flagInteractive);
  EXPECT_TRUE(book().flagBusy);
  viewer->setApplicationBusy(false);
  EXPECT_EQ(host.count(267), 1u);
  EXPECT_FALSE(book().flagBusy);

  // From here on, busy changes no longer reach the host and an executed action leaves the notebook
  // without pages.
  viewer->applicationCloses();
  host.reset();
  viewer->setApplicationBusy(true);
  viewer->setApplicationBusy(false);
  EXPECT_EQ(host.count(266) + host.count(267), 0u);
  wxZeruZarurereAction ignored(false, 128);
  ignored.setIntArgument(1, 0);
  viewer->executeAction(ignored);
  EXPECT_TRUE(book().pages().empty());
}

TEST_F(shellWidgetWallClockTest, OnlyTheLastProgressHandedOverIsShown) {
  host.reset();
  std::thread worker([&] {
    viewer->zeruZarurereVirtualLogProgressFromThread("Parsing file \"%%\".", "one", 10, true);
    viewer->zeruZarurereVirtualLogProgressFromThread("Parsing file \"%%\".", "two", 20, true);
    viewer->zeruZarurereVirtualLogProgressFromThread("Parsing file \"%%\".", "three", 30, true);
  });
  // This thread waits here without pumping, so all three updates are handed over before one can be
  // shown. Each replaces the one before it, which leaves "three" with 30.
  worker.join();
  ASSERT_TRUE(gtkPumpUntil([&] { return !host.progress.empty(); }));
  gtkPumpFor(50);
  std::lock_guard<std::mutex> lock(host.mutex);
  // More than one delivery would pass, provided each carries the last update.
  for (const std::string& shown : host.progress) EXPECT_EQ(shown, "Parsing file \"%%\". | three | 30");
}

TEST_F(shellWidgetWallClockTest, AMenuBlocksReadinessUntilTheNextTimer) {
  app->setFlagContextMenuIsShown(true);
  // Reload is switched off first, so the next call is a real request to turn it on, which the open
  // menu refuses.
  viewer->setFlagEnableReload(false);
  EXPECT_FALSE(viewer->setFlagEnableReload(true));
  EXPECT_FALSE(ready());
  app->setFlagContextMenuIsShown(false);
  // Readiness is expected back once a timer has fired after the menu closed; a short interval
  // keeps the wait brief.
  viewer->startEventTimer(wxZeruZarurereWidgetImpl::timerClearGarbage, 10, true);
  EXPECT_TRUE(gtkPumpUntil([&] { return ready(); }));
}

TEST_F(shellWidgetWallClockTest, SwitchingTheTabsOptionKeepsTheOneNotebook) {
  wxZeruZarurereViewerNotebook* before = viewer->notebook();
  configuration.useNotebookWithTabs = false;
  viewer->createNotebook();
  // Comparing pointers shows that the notebook object is kept, so pointers taken earlier remain
  // usable after the option changes.
  EXPECT_EQ(viewer->notebook(), before);
  configuration.useNotebookWithTabs = true;
  viewer->createNotebook();
  EXPECT_EQ(viewer->notebook(), before);
}

TEST_F(shellWidgetWallClockTest, LogMessagesReachTheHostAsAction268) {
  host.reset();
  viewer->logger().errorMsg("Could not open file \"x\".");
  const auto errors = host.logged(3);
  // This must be an ASSERT, because front() on an empty list is undefined.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors.front(), "Could not open file \"x\".");
}

TEST_F(shellWidgetWallClockTest, ConfigurationTimersFollowTheirSettings) {
  configuration.autoReloadInterval = 2.5;
  viewer->configurationChanged();
  EXPECT_TRUE(viewer->checkTimerIsRunning(wxZeruZarurereWidgetImpl::timerReloadCheck));
  // An interval of 2.5 started the reload timer; 0.0 means no reloading and has to stop the
  // running one.
  configuration.autoReloadInterval = 0.0;
  viewer->configurationChanged();
  EXPECT_FALSE(viewer->checkTimerIsRunning(wxZeruZarurereWidgetImpl::timerReloadCheck));

  configuration.saveAutomatically = false;
  viewer->startSaveToConfigurationTimer(false);
  EXPECT_FALSE(viewer->checkTimerIsRunning(wxZeruZarurereWidgetImpl::timerSaveConfiguration));
  // With automatic saving off, passing false starts nothing, while true starts the timer
  // regardless of the setting.
  viewer->startSaveToConfigurationTimer(true);
  EXPECT_TRUE(viewer->checkTimerIsRunning(wxZeruZarurereWidgetImpl::timerSaveConfiguration));
  viewer->stopTimer(wxZeruZarurereWidgetImpl::timerSaveConfiguration);

  // Suspension outranks the interval: the same 2.5 that started the timer above now leaves it
  // stopped.
  configuration.updatesSuspended = true;
  configuration.autoReloadInterval = 2.5;
  viewer->configurationChanged();
  EXPECT_FALSE(viewer->checkTimerIsRunning(wxZeruZarurereWidgetImpl::timerReloadCheck));
  configuration.updatesSuspended = false;
  configuration.autoReloadInterval = 0.0;
}

}  // namespace
