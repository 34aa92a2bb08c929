/*
 * Checks the tool bar's contents, the order in which tools give way when space is short, the
 * actions they send and where the bar is placed. Clicks are simulated by passing a tool's id to
 * the bar's command handler, and the resulting actions are collected from the recording viewer.
 * Style tests change the configuration first and then call configurationChanged(), which applies
 * it. The last test builds a viewer without a tool bar and runs the entry operations on it.
 */
#include <gtest/gtest.h>

#include "tests/viewer/bars/barsTestSupport.h"

namespace ox3::test {
namespace {

using toolEntry = sidebarMenu::cOxToolOrMenuBarEntry;

class wxZeruZarurereBarsToolBarTest : public barsFixture {
 protected:
  // Gives null for an unknown id. The tests use the result directly, so they must ask only for ids
  // the bar has.
  toolEntry* tool(long id) const {
    for (toolEntry* entry : viewer->toolBar->entries())
      if (entry->eventId == id) return entry;
    return nullptr;
  }
  // A click on a tool reaches the bar as its command; the bar hands it to
  // the viewer, whose bars turn it into actions.
  std::vector<wxZeruZarurereAction> click(long id) {
    // Leftovers of earlier steps are removed first, so that the returned list holds this click's
    // actions alone.
    take();
    viewer->toolBar->on_commandEvent(id);
    return take();
  }
};

TEST_F(wxZeruZarurereBarsToolBarTest, TheToolsInOrderWithTheirHideRanks) {
  ASSERT_NE(viewer->toolBar, nullptr);
  // Pairs of event id and hide rank in the order of the bar. The higher the rank, the earlier a
  // tool gives way on a narrow bar.
  const std::pair<long, int> expected[] = {
      {13404, 0}, {13485, 0},  {13486, 0},  {13405, 1},  {14100, 1},  {13406, 2},  {14000, 2},  {13425, 9},
      {13426, 9}, {17700, 3},  {13422, 3},  {13416, 8},  {13415, 8},  {13414, 9},  {13410, 10}, {13411, 10},
      {13412, 11}, {13413, 11}, {13417, 5}, {13500, 5},  {13407, 13}, {13408, 13}, {13482, 3},  {13421, 4},
      {13420, 3},
  };
  const auto& entries = viewer->toolBar->entries();
  // Fatal, because the loop indexes both lists by the same position.
  ASSERT_EQ(entries.size(), std::size(expected));
  for (size_t i = 0; i < entries.size(); ++i) {
    EXPECT_EQ(entries[i]->eventId, expected[i].first) << i;
    EXPECT_EQ(entries[i]->hidePriority, expected[i].second) << i;
  }
  EXPECT_EQ(viewer->toolBar->sizer().blocks.size(), 6u);
  EXPECT_EQ(viewer->toolBar->getWidgetLabel(), "Toolbar");
  // Tool tips of key bindings are the bindings' labels.
  EXPECT_EQ(tool(13414)->getToolTipText(), "Unzoom");
  // Default options: tabs hide "Close Pages", the exit, attach and float
  // tools are off.
  for (long hidden : {13422L, 13404L, 13485L, 13486L}) EXPECT_TRUE(tool(hidden)->flagPermanentlyHidden) << hidden;
  EXPECT_FALSE(tool(13405)->flagPermanentlyHidden);
  // Pop-ups with nothing in them yet are disabled; the recent files always
  // hold at least "No Recent Files".
  EXPECT_FALSE(tool(17700)->getFlagEnabled());
  EXPECT_FALSE(tool(13422)->getFlagEnabled());
  EXPECT_TRUE(tool(14100)->getFlagEnabled());
}

TEST_F(wxZeruZarurereBarsToolBarTest, ANarrowBarHidesTheHighestRanksFirst) {
  auto* bar = viewer->toolBar;
  int fullWidth = 0, fullHeight = 0;
  bar->getWidgetBestSize(fullWidth, fullHeight, false);
  // Lays the bar out at the given width and lists the tools that had to go. Every call is a fresh
  // layout, so a wider trial can show again what a narrower one hid. The ids come in bar order,
  // not in the order of hiding.
  auto hiddenFor = [&](int width) {
    int w = width, h = fullHeight;
    bar->layoutSizer(w, h, true);
    std::vector<long> hidden;
    for (toolEntry* entry : bar->entries())
      if (entry->flagTemporarilyHidden) hidden.push_back(entry->getEventId());
    return hidden;
  };
  EXPECT_TRUE(hiddenFor(fullWidth + 40).empty());
  // Rank 13 first: the split tools.
  EXPECT_EQ(hiddenFor(fullWidth - 10), (std::vector<long>{13407, 13408}));
  // Then rank 11, the zoom X and Y tools.
  const std::vector<long> narrower = hiddenFor(fullWidth - 80);
  // With 80 pixels missing, rank 13 is not enough and rank 11 goes too, while rank 10 stays. The
  // zoom tools are listed first only because they stand further left in the bar.
  EXPECT_EQ(narrower, (std::vector<long>{13412, 13413, 13407, 13408}));
}

TEST_F(wxZeruZarurereBarsToolBarTest, EveryToolSendsItsActionsQueuedAsCommands) {
  // Several tools may share an action and differ in its argument: 13425 sends 128 with 1, 13426
  // sends 128 with 3, and the pop-up entry 14002 below sends 128 with 2.
  const std::pair<long, barsExpectedPick> cases[] = {
      {13404, {0, {}, false, 174}},  {13485, {0, {}, false, 176}}, {13486, {0, {}, false, 177}},
      {13405, {99, {}, false, 0}},   {13406, {98, {}, false, 0}},  {13425, {128, {1}, false, 0}},
      {13426, {128, {3}, false, 0}}, {13416, {21, {}, false, 0}},  {13415, {22, {}, false, 0}},
      {13414, {346, {}, false, 0}},  {13410, {343, {}, false, 0}}, {13411, {344, {}, false, 0}},
      {13412, {341, {}, false, 0}},  {13413, {342, {}, false, 0}}, {13417, {4, {}, false, 0}},
      {13407, {483, {}, false, 0}},  {13408, {484, {}, false, 0}}, {13482, {158, {}, false, 0}},
      {13421, {107, {}, false, 0}},  {13420, {106, {}, false, 0}},
      // Pop-up heads send nothing themselves.
      {14000, {0, {}, false, 0}},    {13422, {0, {}, false, 0}},   {14100, {0, {}, false, 0}},
      {17700, {0, {}, false, 0}},
  };
  for (const auto& [id, sends] : cases) EXPECT_TRUE(barsPickSent(click(id), sends)) << id;
  // The pop-ups' entries.
  for (const auto& [id, sends] : {std::pair<long, barsExpectedPick>{14002, {128, {2}, false, 0}},
                                  {13439, {97, {}, false, 0}},
                                  {14105, {100, {4}, false, 0}}}) {
    take();
    // These ids belong to entries inside pop-ups and not to tools of the bar, so they go straight
    // to the viewer's handler. Its return value tells whether the id was one of its own.
    EXPECT_TRUE(viewer->handleCommandEventEmittedFromSidebar(id));
    EXPECT_TRUE(barsPickSent(take(), sends)) << id;
  }
  // An id of nobody's is not the bars'.
  EXPECT_FALSE(viewer->handleCommandEventEmittedFromSidebar(13000));
}

TEST_F(wxZeruZarurereBarsToolBarTest, PlacedByTheToolBarStyle) {
  using namespace autoHiddenWidget;
  // The same pointer is used through all style changes, so the bar has to be moved between its
  // places and not built anew.
  auto* bar = viewer->toolBar;
  // The default: permanent at the top, in rows, no resize grip unless the
  // settings allow resizing.
  EXPECT_EQ(bar->getCurrentPosition(), position_permanent);
  EXPECT_EQ(bar->getPositionInParent(), from_top);
  EXPECT_TRUE(bar->sizer().flagForceHorizontal);
  EXPECT_FALSE(bar->sizer().flagForceVertical);
  EXPECT_EQ(bar->getResizeBorderIndex(), unsigned(border_none));
  configuration.sideBarSettings.enableToolbarResizing = true;
  viewer->configurationChanged();
  // The grip sits on the edge that faces the rest of the viewer: the bottom for a bar at the top,
  // the right for a bar on the left.
  EXPECT_EQ(bar->getResizeBorderIndex(), unsigned(border_bottom));

  configuration.sideBarSettings.toolbarStyle = sidebarWidgetConfiguration::toolbar_permanent_left;
  viewer->configurationChanged();
  EXPECT_EQ(bar->getPositionInParent(), from_left);
  EXPECT_TRUE(bar->sizer().flagForceVertical);
  EXPECT_FALSE(bar->sizer().flagForceHorizontal);
  EXPECT_EQ(bar->getResizeBorderIndex(), unsigned(border_right));

  // Into the side bar as its first page, in a column.
  configuration.sideBarSettings.toolbarStyle = sidebarWidgetConfiguration::toolbar_in_sidebar;
  viewer->configurationChanged();
  EXPECT_EQ(bar->getParentWidgetPtr(), viewer->sideBar);
  EXPECT_TRUE(viewer->sideBar->switchToPage(0u));
  EXPECT_TRUE(viewer->sideBar->checkIsCurrentPage(bar));
  // Resizing is still enabled in the settings, but inside the side bar the tool bar gets no grip
  // of its own.
  EXPECT_EQ(bar->getResizeBorderIndex(), unsigned(border_none));

  // And back to the top.
  configuration.sideBarSettings.toolbarStyle = sidebarWidgetConfiguration::toolbar_permanent_top;
  viewer->configurationChanged();
  EXPECT_EQ(bar->getParentWidgetPtr(), static_cast<gtkOxWidget*>(viewer));
  // Returning to the viewer also has to take the bar out of the side bar's current page.
  EXPECT_FALSE(viewer->sideBar->checkIsCurrentPage(bar));
  EXPECT_EQ(bar->getPositionInParent(), from_top);
  EXPECT_TRUE(bar->sizer().flagForceHorizontal);
}

TEST_F(wxZeruZarurereBarsToolBarTest, TheIndicatorAsksForTheToolBarAndAResizeForALayout) {
  ASSERT_NE(viewer->toolBarIndicator, nullptr);
  EXPECT_EQ(viewer->toolBarIndicator->getWidgetLabel(), "wxToolBarIndicator");
  // A click and a rest of the pointer both send 270. The flag tells them apart: true for the
  // click, false for the hover timer.
  viewer->toolBarIndicator->on_leftDown(0, 0);
  auto sent = take();
  ASSERT_FALSE(sent.empty());
  EXPECT_EQ(sent.front().actionNumber(), 270u);
  EXPECT_TRUE(sent.front().flagArgument);
  // Resting: the hover timer fires.
  viewer->toolBarIndicator->on_timerEvent(viewer->toolBarIndicator->hoverTimer);
  sent = take();
  ASSERT_FALSE(sent.empty());
  EXPECT_EQ(sent.front().actionNumber(), 270u);
  EXPECT_FALSE(sent.front().flagArgument);
  viewer->toolBar->autoHiddenWidgetVirtualWidgetResized();
  sent = take();
  // A resize sends exactly one action, the layout request 138, and does not queue it as a command.
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent.front().actionNumber(), 138u);
  EXPECT_FALSE(sent.front().flagQueueAsCommand);
}

TEST_F(wxZeruZarurereBarsToolBarTest, NoToolBarWithStyleNoneAndEveryEntryOperationSkipsIt) {
  // The fixture's viewer already has a tool bar, so it is replaced. The member is cleared at once,
  // so that it does not point to the deleted viewer while the new one is built.
  delete viewer;
  viewer = nullptr;
  // The style has to be set before the constructor runs, because the new viewer is checked right
  // after it without any call to configurationChanged().
  configuration.sideBarSettings.toolbarStyle = sidebarWidgetConfiguration::toolbar_none;
  viewer = new barsRecordingViewer(*app, window, configuration, host, 0, 0, 900, 650);
  EXPECT_EQ(viewer->toolBar, nullptr);
  EXPECT_EQ(viewer->menuBar, nullptr);
  // The indicator exists even without the tool bar, so its presence says nothing about the bar's.
  EXPECT_NE(viewer->toolBarIndicator, nullptr);
  // From here on both bar pointers are null, and each of these calls has to return without using
  // them. No extensions menu may come into being either, so its id stays 0.
  viewer->enableMenuEntry(13405, false);
  viewer->checkMenuEntry(13417, true);
  viewer->showOrHideTools();
  viewer->newPluginRegistered(0);
  EXPECT_EQ(viewer->extensionsMenuId, 0);
  viewer->configurationChanged();
}

}  // namespace
}  // namespace ox3::test
