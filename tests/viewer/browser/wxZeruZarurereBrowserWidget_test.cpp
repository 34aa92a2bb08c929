/*
 * Runs the browser panel in a real GTK window and checks how its pages, menus, filter rules and
 * commands act on one another. Sections go into the shared data file first, appendNewSections()
 * then turns them into tree rows, and the tests read those rows, the rules in the configuration
 * and the action numbers the recording viewer collected. The panel is built by make(), not by
 * SetUp(), so a test can add sections before or after the panel exists.
 */
#include "viewer/browser/wxZeruZarurereBrowserWidget.h"

#include <gtest/gtest.h>

#include "tests/viewer/browser/browserTestSupport.h"

namespace {

using namespace ox3;
using namespace ox3::test;

class browserWidgetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    OX_REQUIRE_DISPLAY();
    guiRoot = std::make_unique<gtkApplicationRoot>();
    top = new gtkOxTopWidget(*guiRoot, nullptr, 400, 500);
  }
  // The window goes before the application root it was built on. The panel was handed to the
  // window in make() and is not deleted here.
  void TearDown() override {
    delete top;
    gdk_flush();
    guiRoot.reset();
  }
  // The flag is set before the panel is constructed with the configuration. Clearing the recorded
  // actions comes last, so whatever building and showing the panel reported does not count in a
  // test's exact comparisons.
  void make(bool parameterization) {
    configuration.showBrowserParameterization = parameterization;
    panel = new wxZeruZarurereBrowserWidget(top, configuration, viewer, data);
    top->setContents("Browser", panel);
    gtk_widget_show_all(top->getGtkWidget());
    gtkTestDrain();
    viewer.actions.clear();
  }
  // A file "f.raw" with one run section carrying temp.
  cCurvePlotDataSection* runSection(unsigned run, double temp) {
    // Calls with different runs give the same file name, so their rows end up under one "f.raw"
    // row.
    cCurvePlotDataSection* s = data.addDataSection("tran", "f.raw");
    s->mFileDbSupport->displayName = "f.raw";
    s->mStepIndex = run;
    s->pushBackStepParameter("temp", temp);
    s->addVariable(data.addType(), "v(out)");
    return s;
  }
  std::vector<long> menuIds() {
    ox3::cOxMenuEntry menu;
    panel->buildMenu(menu);
    std::vector<long> ids;
    // A separator is listed as -1, which lets one comparison check the grouping of the entries as
    // well as their order.
    for (const auto& item : menu.items) ids.push_back(item.type == ox3::oxMenuEntry::separator ? -1 : item.id);
    return ids;
  }

  std::unique_ptr<gtkApplicationRoot> guiRoot;
  gtkOxTopWidget* top = nullptr;
  wxZeruZarurereConfiguration configuration;
  cCurvePlotDataFile data;
  browserRecordingViewer viewer;
  wxZeruZarurereBrowserWidget* panel = nullptr;
};

TEST_F(browserWidgetTest, WithoutParameterizationOnlyTheTreePageShows) {
  runSection(1, 27);
  make(false);
  panel->appendNewSections();
  // One section gives three rows: the file, its run and the curve.
  EXPECT_EQ(panel->mTree->mRows.size(), 3u);
  panel->switchToPage(0);
  EXPECT_TRUE(viewer.actions.empty()) << "the current page again: nothing";
  panel->switchToPage(1);
  // Page 1 is not offered here, so the current page stays 0, yet the request still records action
  // 285.
  EXPECT_EQ(panel->mCurrentPage, 0u);
  EXPECT_EQ(viewer.actions, (std::vector<unsigned>{285}));
  EXPECT_TRUE(configuration.browserConfiguration.mRunParameters.empty()) << "no merge on the tree page";
  EXPECT_EQ(menuIds(), (std::vector<long>{13740 + 1218, 13740 + 1214, 13740 + 1215}));
  panel->onMenuImpl(13740 + 1214);
  EXPECT_EQ(viewer.count(224), 1);
  configuration.browserConfiguration.setParameterFilter("temp", "27", true);
  panel->clear();
  // Clearing the panel empties the tree but keeps the rule for "temp", so a filter outlives the
  // data it was made for.
  EXPECT_EQ(configuration.browserConfiguration.mRunParameters.size(), 1u);
  EXPECT_TRUE(panel->mTree->mRows.empty());
}

TEST_F(browserWidgetTest, GridPagesMergeRulesAndApplyRebuildsTheTree) {
  make(true);
  runSection(1, 27);
  runSection(2, 50);
  panel->appendNewSections();
  EXPECT_TRUE(configuration.browserConfiguration.mRunParameters.empty());
  panel->switchToPage(2);
  EXPECT_EQ(viewer.actions, (std::vector<unsigned>{287}));
  // Entering the filter page is what merges the run parameters into the rules: both runs carry
  // "temp", which gives one rule with the two values 27 and 50.
  ASSERT_EQ(configuration.browserConfiguration.mRunParameters.size(), 1u);
  EXPECT_EQ(panel->mFilter->treeGridVirtualGetValue(0, 1), "Run parameter \"temp\"");
  EXPECT_EQ(menuIds(), (std::vector<long>{13729, 13728, 13731}));
  // Reject temp = 50 in the filter page, apply: the second run goes.
  panel->mFilter->treeGridVirtualToggleBooleanValue(1, 10);
  EXPECT_FALSE(panel->mBar->getFlagButtonEnabled(13729));
  panel->onMenuImpl(13729);
  // Value index 1 is 50, and its flag is now false, meaning rejected. The tree therefore keeps run
  // 1 and shows a "..." row in place of run 2.
  EXPECT_FALSE(configuration.browserConfiguration.mRunParameters[0].mValues[1].second);
  std::vector<std::string> labels;
  for (const auto& row : panel->mTree->mRows) labels.push_back(row.mValue);
  EXPECT_EQ(labels, (std::vector<std::string>{"f.raw", "run 1, temp = 27", "v(out)", "..."}));
  // Cancel on the tree page does nothing; the setup page's menu.
  panel->switchToPage(0);
  panel->onMenuImpl(13728);
  panel->switchToPage(1);
  EXPECT_EQ(menuIds(), (std::vector<long>{13726, 13727, -1, 13729, 13728, 13730}));
  panel->mSetup->mGrid->selectRow(2, true);
  ox3::cOxMenuEntry menu;
  panel->buildMenu(menu);
  // With a row selected the first two entries are enabled. Selecting changes no rule, so 13729
  // remains disabled.
  EXPECT_TRUE(menu.findMenuEntryForId(13726)->enabled);
  EXPECT_TRUE(menu.findMenuEntryForId(13727)->enabled);
  EXPECT_FALSE(menu.findMenuEntryForId(13729)->enabled);
}

TEST_F(browserWidgetTest, BrowserCommandsChangeTheConfigurationAndRebuild) {
  runSection(1, 27);
  make(true);
  panel->appendNewSections();
  wxZeruZarurereAction order(false, wxZeruZarurereAction::act_type(79), false);
  // All eight level names are given. With the curve name first, the top row becomes "v(out)"
  // instead of the file.
  order.stringArguments = {"curve name",
                           "file name",
                           "section name",
                           "analysis type",
                           "section alter index",
                           "section run index or parameter",
                           "additional section index",
                           "additional sweep variable value"};
  panel->executeAction(order);
  EXPECT_TRUE(order.handled);
  EXPECT_EQ(panel->mTree->mRows.front().mValue, "v(out)");
  wxZeruZarurereAction bad(false, wxZeruZarurereAction::act_type(79), false);
  // A list with one level name is refused as a whole: the action stays unhandled and the earlier
  // order still shapes the tree.
  bad.stringArguments = {"file name"};
  panel->executeAction(bad);
  EXPECT_FALSE(bad.handled);
  EXPECT_EQ(panel->mTree->mRows.front().mValue, "v(out)");
  wxZeruZarurereAction header(false, wxZeruZarurereAction::act_type(522), false);
  header.doubleArguments = {0.0};
  panel->executeAction(header);
  EXPECT_FALSE(panel->mTree->colHeaderEnabled);
  // Without an argument the command falls back to switching the header on, which undoes the 0.0
  // above.
  wxZeruZarurereAction again(false, wxZeruZarurereAction::act_type(522), false);
  panel->executeAction(again);
  EXPECT_TRUE(panel->mTree->colHeaderEnabled);
  // The grids' actions stay in the panel; others reach the viewer.
  wxZeruZarurereAction changed(false, wxZeruZarurereAction::act_type(264), true);
  viewer.actions.clear();
  panel->zeruZarurereVirtualCallBackAction(changed);
  panel->zeruZarurereVirtualCallBackAction(226u);
  EXPECT_EQ(viewer.actions, (std::vector<unsigned>{226}));
}

}  // namespace
