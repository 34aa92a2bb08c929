/*
 * Checks the side bar's pages and the viewer's side-bar call-backs, mostly by calling them
 * directly and comparing the action numbers that come out. Reading the actions also removes them,
 * so each comparison covers what happened since the one before. Where an action has to leave the
 * viewer, the host's counters are checked as well. One test runs a real simulation to get a file
 * that the browser can list.
 */
#include <gtest/gtest.h>

#include "tests/viewer/bars/barsTestSupport.h"
#include "viewer/browser/wxZeruZarurereBrowserTreeGrid.h"

namespace ox3::test {
namespace {

class wxZeruZarurereBarsSidebarTest : public barsFixture {
 protected:
  // Empties the recorded actions as it reads them, so a second call without new activity gives an
  // empty list.
  std::vector<unsigned> numbers() {
    std::vector<unsigned> result;
    for (const auto& action : take()) result.push_back(action.actionNumber());
    return result;
  }
};

TEST_F(wxZeruZarurereBarsSidebarTest, TheRealBrowserAndMeasurementPagesSitInTheSideBar) {
  ASSERT_NE(viewer->sideBar, nullptr);
  ASSERT_NE(viewer->browserPage, nullptr);
  ASSERT_NE(viewer->measurementsPage, nullptr);
  EXPECT_EQ(viewer->browserPage->getWidgetLabel(), "browser_widget");
  EXPECT_EQ(viewer->browserPage->getParentWidgetPtr(), viewer->sideBar);
  EXPECT_EQ(viewer->measurementsPage->getParentWidgetPtr(), viewer->sideBar);
  viewer->showMeasurements();
  EXPECT_TRUE(viewer->sideBar->checkIsCurrentPage(viewer->measurementsPage));
  EXPECT_TRUE(viewer->checkIfMeasurementsAreShown());
  viewer->showBrowser();
  EXPECT_TRUE(viewer->sideBar->checkIsCurrentPage(viewer->browserPage));
  EXPECT_FALSE(viewer->checkIfMeasurementsAreShown());

  // Their call-backs reach the top widget and, through it, the host.
  viewer->browserPage->zeruZarurereVirtualCallBackAction(289u);
  viewer->measurementsPage->zeruZarurereVirtualCallBackAction(290u);
  EXPECT_EQ(numbers(), (std::vector<unsigned>{289, 290}));
  EXPECT_EQ(host.count(289), 1u);
  EXPECT_EQ(host.count(290), 1u);
}

TEST_F(wxZeruZarurereBarsSidebarTest, TheBrowserListsWhatTheViewerOpens) {
  oxTestTempDirectory dir{"oxviewerbars"};
  ASSERT_TRUE(dir.ok());
  ASSERT_TRUE(runNgspice(dir, shellTransientCircuit("bars rc", "10u"), "rc.raw", false));
  viewer->startup();
  // Files are handed over only after start-up is complete, shown by one action 301 at the host and
  // the reload flag.
  ASSERT_TRUE(gtkPumpUntil([&] { return host.count(301) == 1 && viewer->flagReloadEnabled; }));
  // An empty tree at this point means that rows seen later come from the opened file.
  ASSERT_EQ(viewer->browserPage->mTree->mRows.size(), 0u);
  viewer->addToFilesToOpen((dir / "rc.raw").string());
  viewer->checkForToFilesToOpen(true);
  // Opening goes on in the event loop, so the rows are waited for. Closing below is checked
  // without pumping, as the tree has to be empty on return.
  ASSERT_TRUE(gtkPumpUntil([&] { return !viewer->browserPage->mTree->mRows.empty(); }));
  viewer->closeAllImpl();
  EXPECT_EQ(viewer->browserPage->mTree->mRows.size(), 0u);
}

TEST_F(wxZeruZarurereBarsSidebarTest, AResizeTellsTheLayoutAndKeepsANewWidth) {
  int width = 0, height = 0;
  viewer->sideBar->getWidgetSize(width, height);
  // Stores a width 40 pixels off the real one, so that the resize has a difference to save. The
  // changed flag is cleared next, so that only the resize can set it.
  configuration.sideBarWidth = width + 40;
  configuration.setFlagConfigChanged(false);
  viewer->sidebarWidgetVirtualResizing();
  // While the resize is still going on, 139 is sent alone and the stored width is left for the
  // final call.
  EXPECT_EQ(numbers(), (std::vector<unsigned>{139}));
  viewer->sidebarWidgetVirtualResized();
  // 138 asks for the layout, and 273 follows because the width differed from the stored one.
  EXPECT_EQ(numbers(), (std::vector<unsigned>{138, 273}));
  EXPECT_EQ(configuration.sideBarWidth, width);
  EXPECT_TRUE(configuration.getFlagConfigChanged());
  // The same width again: only the layout.
  viewer->sidebarWidgetVirtualResized();
  EXPECT_EQ(numbers(), (std::vector<unsigned>{138}));
}

TEST_F(wxZeruZarurereBarsSidebarTest, AStoredWidthIsAppliedOnceUnlessUnknown) {
  int width = 0, height = 0;
  viewer->sideBar->getWidgetSize(width, height);
  ASSERT_FALSE(viewer->sideBar->getFlagResizedByUser());
  // Neither 0 nor -1 is a usable width, so the side bar must not be marked as resized by the user.
  for (long long unknown : {0LL, -1LL}) {
    configuration.sideBarWidth = unknown;
    viewer->sidebarConfigurationChanged();
    EXPECT_FALSE(viewer->sideBar->getFlagResizedByUser()) << unknown;
  }
  configuration.sideBarWidth = width + 60;
  viewer->sidebarConfigurationChanged();
  EXPECT_TRUE(viewer->sideBar->getFlagResizedByUser());
  int resizedWidth = 0, resizedHeight = 0;
  // This overload also hands out the stored size. With a side bar 200 wide, the configured 260
  // must come back.
  ASSERT_TRUE(viewer->sideBar->getFlagResizedByUser(resizedWidth, resizedHeight));
  EXPECT_EQ(resizedWidth, width + 60);
}

TEST_F(wxZeruZarurereBarsSidebarTest, CloseButtonAndStyleChanges) {
  // Placed by the host: the host is asked instead of closing.
  configuration.sideBarSettings.sidebarStyle = sidebarWidgetConfiguration::sidebar_permanent_host;
  viewer->sidebarWidgetVirtualCloseButtonHit();
  EXPECT_EQ(numbers(), (std::vector<unsigned>{244}));
  EXPECT_EQ(host.count(244), 1u);
  configuration.sideBarSettings.sidebarStyle = sidebarWidgetConfiguration::sidebar_permanent_left;
  viewer->sidebarWidgetVirtualCloseButtonHit();
  // With the permanent left style the same button sends no action at all.
  EXPECT_TRUE(numbers().empty());

  // A style change sends 142 and must leave the side bar shown as a child of the viewer.
  viewer->sidebarWidgetVirtualStyleChanged();
  EXPECT_EQ(numbers(), (std::vector<unsigned>{142}));
  EXPECT_EQ(viewer->sideBar->getParentWidgetPtr(), static_cast<gtkOxWidget*>(viewer));
  EXPECT_TRUE(viewer->sideBar->checkWidgetIsShown());

  viewer->sidebarWidgetVirtualSidebarShown(true);
  EXPECT_EQ(numbers(), (std::vector<unsigned>{204}));
}

TEST_F(wxZeruZarurereBarsSidebarTest, DropsOfTextFilesAndExternalCurveListsGoToTheHost) {
  // Two files in the form of a URI list, each line ended by CR and LF. The host has to get this
  // text unchanged.
  const std::string data = "file:///tmp/a.raw\r\nfile:///tmp/b.raw\r\n";
  // One drop: its format, its data and whether the viewer is expected to accept it.
  struct dropCase {
    std::string format;
    const char* data;
    bool taken;
  };
  const dropCase cases[] = {
      {"text/uri-list", data.c_str(), true},
      {"UTF8_STRING", data.c_str(), true},
      {"text/html", data.c_str(), true},
      {"marnel/didIvovXml", data.c_str(), true},
      // The viewer's own curve list goes to the notebook, not here.
      {"marnel/didIvov-42", data.c_str(), false},
      {"image/png", data.c_str(), false},
      {"text/uri-list", nullptr, false},
  };
  for (const dropCase& c : cases) {
    host.reset();
    // The null case still passes the full size, so it has to be refused because of the pointer and
    // not because of a zero length.
    EXPECT_EQ(viewer->sidebarWidgetVirtualOnDrop(3, 4, c.format, c.data, unsigned(data.size())), c.taken) << c.format;
    const auto sent = take();
    // Fatal on purpose, because the accepted cases go on to index the first element. A refused
    // drop must send nothing.
    ASSERT_EQ(sent.size(), c.taken ? 1u : 0u) << c.format;
    if (!c.taken) continue;
    EXPECT_EQ(sent[0].actionNumber(), 256u);
    ASSERT_EQ(sent[0].stringArguments.size(), 2u);
    // The text comes first and the format second, which lets the host tell how to read the data.
    EXPECT_EQ(sent[0].stringArguments[0], data);
    EXPECT_EQ(sent[0].stringArguments[1], c.format);
  }
}

}  // namespace
}  // namespace ox3::test
