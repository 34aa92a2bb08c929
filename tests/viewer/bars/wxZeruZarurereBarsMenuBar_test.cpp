/*
 * Drives the viewer's menu bar through its GTK items. A test finds an item by its path of labels,
 * activates it and compares the captured actions with an expected number, arguments and flag. The
 * viewer and its configuration are shared by the steps of a test, so a changed option is followed
 * by the viewer call that applies it, such as showOrHideTools or
 * sidebarUpdatePreviouslyOpenedFiles, before the menu is read again. One test calls the id handler
 * directly, for ids that no entry carries, and the last one follows a pick through the command
 * queue to its effect on the notebook.
 */
#include <gtest/gtest.h>

#include "tests/viewer/bars/barsTestSupport.h"

namespace ox3::test {
namespace {

class wxZeruZarurereBarsMenuBarTest : public barsFixture {
 protected:
  void SetUp() override {
    // The hook has to be assigned before barsFixture::SetUp() runs, because the tests expect the
    // menu bar to be there as soon as set-up returns.
    configure = [](wxZeruZarurereConfiguration& c) { c.sideBarSettings.showMenuBar = true; };
    barsFixture::SetUp();
  }
  // Activates the item as GTK does for a click and returns what was sent.
  std::vector<wxZeruZarurereAction> pick(const std::vector<std::string>& path) {
    GtkWidget* found = item(path);
    EXPECT_NE(found, nullptr) << path.back();
    // EXPECT_NE records the failure but does not leave the function, so a missing item has to
    // return here before it reaches GTK.
    if (found == nullptr) return {};
    // Drops what earlier steps left behind, so that the returned list holds just what this
    // activation sent.
    take();
    // The "activate" signal is emitted synchronously, so the handlers have run when take() reads
    // the list. On a check item GTK flips the check mark as well.
    gtk_menu_item_activate(GTK_MENU_ITEM(found));
    return take();
  }
};

TEST_F(wxZeruZarurereBarsMenuBarTest, EightMenusInBarOrderWithTheirEntries) {
  ASSERT_NE(bar(), nullptr);
  // Comparing whole vectors checks order and number along with the wording, so a moved, added or
  // renamed menu fails here.
  EXPECT_EQ(labels(bar()), (std::vector<std::string>{"File", "Edit", "Page", "Plot", "Spreadsheet", "View",
                                                      "Measurement", "Tools"}));
  // Default options: no "Exit".
  EXPECT_EQ(labels(submenu({"File"})), (std::vector<std::string>{"Open File", "Execute Command File",
                                                                  "Recently Opened", "Reload All Files",
                                                                  "Close All Files"}));
  EXPECT_EQ(labels(submenu({"Plot", "Grid"})),
            (std::vector<std::string>{"Show Grid", "X Axis Zero Line", "Coarse X Axis Grid", "Fine X Axis Grid",
                                      "Y Axis Zero Line", "Coarse Y Axis Grid", "Fine Y Axis Grid",
                                      "Second Y Axis Zero Line", "Coarse Second Y Axis Grid",
                                      "Fine Second Y Axis Grid"}));
  EXPECT_EQ(labels(submenu({"Plot", "Complex Curve Representation"})),
            (std::vector<std::string>{"Real Part", "Imaginary Part", "Angle", "Magnitude", "Magnitude in DB",
                                      "Real and Imaginary Part", "Magnitude and Angle", "Magnitude in DB and Angle"}));
  // The default representation (8) starts checked.
  GtkWidget* both = item({"Plot", "Complex Curve Representation", "Real and Imaginary Part"});
  ASSERT_NE(both, nullptr);
  EXPECT_TRUE(gtk_check_menu_item_get_active(GTK_CHECK_MENU_ITEM(both)));
  // The macro yields false for null, so this also proves that the entry exists.
  EXPECT_TRUE(GTK_IS_CHECK_MENU_ITEM(item({"Page", "Connect Plots"})));
  EXPECT_FALSE(GTK_IS_CHECK_MENU_ITEM(item({"Page", "Close All Pages"})));
  EXPECT_EQ(labels(submenu({"Tools"})),
            (std::vector<std::string>{"Browser", "Text Editor", "Message Logger", "Configuration"}));
}

TEST_F(wxZeruZarurereBarsMenuBarTest, FixedShortcutsAndThoseOfTheKeyBindings) {
  // Expected shortcuts are written in GTK accelerator form, where <Primary> is the platform's main
  // modifier, Ctrl on Linux.
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"File", "Open File"}, "<Primary>o"},
      {{"Edit", "Remove Selected Curves"}, "Delete"},
      {{"Page", "New Analog Plot Page"}, "p"},
      {{"View", "Unzoom"}, "1"},
      {{"View", "Zoom Out"}, "minus"},
      {{"Measurement", "Activate Cursor Mode"}, "c"},
      // "+" splits into nothing a key can be bound to; "UP" names no key.
      {{"View", "Zoom In"}, ""},
      {{"View", "Scroll Up"}, ""},
      {{"File", "Reload All Files"}, ""},
  };
  for (const auto& [path, expected] : cases) {
    GtkWidget* found = item(path);
    // Ends the whole test at the first path that finds nothing; the streamed label tells which one
    // it was.
    ASSERT_NE(found, nullptr) << path.back();
    EXPECT_EQ(shortcut(found), expected) << path.back();
  }
  // An edited binding reaches its entry when the configuration is applied.
  configuration.keyBinding(0) = "CTRL+R";
  viewer->sidebarConfigurationChanged();
  // Binding 0 belongs to this entry. The modifier is translated and the key goes to lower case:
  // "CTRL+R" becomes "<Primary>r".
  EXPECT_EQ(shortcut(item({"File", "Reload All Files"})), "<Primary>r");
  configuration.keyBinding(0).clear();
  viewer->sidebarConfigurationChanged();
  // A cleared binding must take the old shortcut off the item again, not leave the last one in
  // place.
  EXPECT_EQ(shortcut(item({"File", "Reload All Files"})), "");
}

TEST_F(wxZeruZarurereBarsMenuBarTest, EveryEntrySendsItsActionsQueuedAsCommands) {
  // In sends come an action number, its integer arguments, its flag and a second action number. A
  // 0 in either number place stands for no such action: "Browser" expects 70 and 289, "Execute
  // Command File" just 203.
  struct pickCase {
    std::vector<std::string> path;
    barsExpectedPick sends;
  };
  // No page has reported its state in this test, so the entries that send a flag ask for "on" and
  // expect true. "Maximize Current Plot" tells on from off by its number instead: 30 here, 31 once
  // a page reports a maximized plot.
  const pickCase cases[] = {
      {{"File", "Open File"}, {99, {}, false, 0}},
      {{"File", "Execute Command File"}, {0, {}, false, 203}},
      {{"File", "Reload All Files"}, {98, {}, false, 0}},
      {{"File", "Close All Files"}, {66, {}, false, 0}},
      {{"Edit", "Cut Selected Curves"}, {328, {}, false, 0}},
      {{"Edit", "Copy Selected Curves"}, {326, {}, false, 0}},
      {{"Edit", "Paste Curves"}, {327, {}, false, 0}},
      {{"Edit", "Remove Selected Curves"}, {329, {}, false, 0}},
      {{"Edit", "Select All Curves"}, {330, {}, false, 0}},
      {{"Edit", "Undo"}, {331, {}, false, 0}},
      {{"Edit", "Redo"}, {332, {}, false, 0}},
      {{"Page", "New Analog Plot Page"}, {128, {1}, false, 0}},
      {{"Page", "New Connected Analog Plots Page"}, {128, {2}, false, 0}},
      {{"Page", "New Spreadsheet Page"}, {128, {3}, false, 0}},
      {{"Page", "Show Page Parameters"}, {0, {}, false, 248}},
      {{"Page", "Close Current Page"}, {96, {}, false, 0}},
      {{"Page", "Close All Pages"}, {95, {}, false, 0}},
      {{"Page", "Close All Other Pages"}, {97, {}, false, 0}},
      {{"Page", "Page Layout"}, {16, {}, false, 288}},
      {{"Page", "Split Page Vertically"}, {483, {}, false, 0}},
      {{"Page", "Split Page Horizontally"}, {484, {}, false, 0}},
      // Check entries send the opposite of what the page reports.
      {{"Page", "Connect Plots"}, {23, {}, true, 0}},
      {{"Plot", "Close Current Plot"}, {34, {}, false, 0}},
      {{"Plot", "Maximize Current Plot"}, {30, {}, false, 0}},
      {{"Plot", "Close Other Plots"}, {35, {}, false, 0}},
      {{"Plot", "Logarithmic X Axis"}, {101, {}, true, 0}},
      {{"Plot", "Show Legend"}, {1, {}, true, 0}},
      {{"Plot", "Grid", "Show Grid"}, {108, {}, true, 0}},
      {{"Plot", "Grid", "X Axis Zero Line"}, {109, {}, true, 0}},
      {{"Plot", "Grid", "Coarse Second Y Axis Grid"}, {114, {}, true, 0}},
      {{"Plot", "Grid", "Fine Second Y Axis Grid"}, {117, {}, true, 0}},
      // The conversion, not the position.
      {{"Plot", "Complex Curve Representation", "Imaginary Part"}, {73, {4}, false, 0}},
      {{"Plot", "Complex Curve Representation", "Magnitude in DB and Angle"}, {73, {10}, false, 0}},
      {{"Spreadsheet", "Split Complex Curves"}, {90, {}, true, 0}},
      {{"Spreadsheet", "Invert Rows and Columns"}, {118, {}, true, 0}},
      {{"Spreadsheet", "Interpolate Missing Values"}, {120, {}, true, 0}},
      {{"Spreadsheet", "Repeat Values in Expander"}, {119, {}, true, 0}},
      {{"View", "Unzoom"}, {346, {}, false, 0}},
      {{"View", "Zoom In"}, {343, {}, false, 0}},
      {{"View", "Zoom Out"}, {344, {}, false, 0}},
      {{"View", "Zoom X"}, {341, {}, false, 0}},
      {{"View", "Zoom Y"}, {342, {}, false, 0}},
      {{"View", "Previous View Port"}, {21, {}, false, 0}},
      {{"View", "Next View Port"}, {22, {}, false, 0}},
      {{"View", "Auto Scroll Mode"}, {28, {}, true, 0}},
      {{"View", "Scroll Up"}, {335, {}, false, 0}},
      {{"View", "Scroll Down"}, {336, {}, false, 0}},
      {{"View", "Scroll Left"}, {333, {}, false, 0}},
      {{"View", "Scroll Right"}, {334, {}, false, 0}},
      {{"Measurement", "Show Measurement Window"}, {78, {}, false, 290}},
      {{"Measurement", "Activate Cursor Mode"}, {3, {}, true, 0}},
      {{"Measurement", "Remove Cursors"}, {5, {}, false, 0}},
      {{"Measurement", "Make Annotations Permanent"}, {40, {}, false, 0}},
      {{"Measurement", "Remove Annotations"}, {41, {}, false, 0}},
      {{"Tools", "Browser"}, {70, {}, false, 289}},
      {{"Tools", "Text Editor"}, {158, {}, false, 0}},
      {{"Tools", "Message Logger"}, {106, {}, false, 0}},
      {{"Tools", "Configuration"}, {107, {}, false, 0}},
  };
  for (const pickCase& c : cases) EXPECT_TRUE(barsPickSent(pick(c.path), c.sends)) << c.path.back();
}

// Ids that no entry of these bars carries, and the ends of the id ranges.
TEST_F(wxZeruZarurereBarsMenuBarTest, IdsWithoutEntriesAndTheEndsOfTheRangesHaveFixedAnswers) {
  // The return value is checked apart from what is sent: 13444 sends nothing and still returns
  // true, whereas 13000 sends nothing and returns false.
  struct idCase {
    long id;
    bool handled;
    barsExpectedPick sends;
  };
  // The rows mark where ranges end. 13549 is refused and 13558 is already past the
  // representations, which leaves 13550 to 13557 for the eight of them. 14300 is still a recent
  // file, and 14301 is the id that the extensions menu gets in the plug-in test.
  const idCase cases[] = {
      {13419, true, {71, {}, false, 0}},
      {13423, true, {30, {}, false, 0}},
      {13424, true, {31, {}, false, 0}},
      {13476, true, {72, {}, false, 289}},
      {13480, true, {0, {}, false, 182}},
      {13481, true, {0, {}, false, 183}},
      {14201, true, {55, {}, false, 0}},
      {14202, true, {56, {}, false, 0}},
      {14203, true, {58, {}, false, 0}},
      {14204, true, {57, {}, false, 0}},
      {14206, true, {59, {}, false, 0}},
      {14207, true, {91, {}, false, 0}},
      // Heads send nothing.
      {13444, true, {0, {}, false, 0}},
      {13477, true, {0, {}, false, 0}},
      // Past the eight offered representations: conversion_none (1).
      {13558, true, {73, {1}, false, 0}},
      {13999, true, {73, {1}, false, 0}},
      {14099, true, {128, {99}, false, 0}},
      {14300, true, {100, {199}, false, 0}},
      // A plug-in id that no entry carries sends nothing and counts as handled.
      {17700, true, {0, {}, false, 0}},
      {13549, false, {0, {}, false, 0}},
      {13000, false, {0, {}, false, 0}},
  };
  for (const idCase& c : cases) {
    // The handler is called directly here, without pick(), so the captured list has to be emptied
    // by hand before each case.
    take();
    EXPECT_EQ(viewer->handleCommandEventEmittedFromSidebar(c.id), c.handled) << c.id;
    EXPECT_TRUE(barsPickSent(take(), c.sends)) << c.id;
  }
}

TEST_F(wxZeruZarurereBarsMenuBarTest, CheckXAxisUnitEntriesFlipTheirOwnOptionBeforeTheyAsk) {
  // The start values are read, not assumed, so the test holds whichever way the two defaults are
  // set.
  const bool plots = configuration.checkXAxisUnit;
  const bool sheets = configuration.checkXAxisUnitInSpreadsheet;
  // Both entries send the same action 20 without an argument. The option is what tells plots from
  // spreadsheets, so it must already be flipped when the action goes out.
  EXPECT_TRUE(barsPickSent(pick({"Plot", "Check X Axis Unit"}), {20, {}, false, 0}));
  EXPECT_EQ(configuration.checkXAxisUnit, !plots);
  EXPECT_EQ(configuration.checkXAxisUnitInSpreadsheet, sheets);
  EXPECT_TRUE(barsPickSent(pick({"Spreadsheet", "Check X Axis Unit"}), {20, {}, false, 0}));
  EXPECT_EQ(configuration.checkXAxisUnitInSpreadsheet, !sheets);
  EXPECT_EQ(configuration.checkXAxisUnit, !plots);
}

TEST_F(wxZeruZarurereBarsMenuBarTest, ShowOptionsHideAndShowEntries) {
  EXPECT_EQ(item({"File", "Exit"}), nullptr);
  configuration.showExitButton = true;
  configuration.showSplitPageButtons = false;
  configuration.enableTextEditor = false;
  // Applies the three option changes above in one call; a hidden entry is then no longer found by
  // its path.
  viewer->showOrHideTools();
  EXPECT_EQ(labels(submenu({"File"})).back(), "Exit");
  EXPECT_EQ(shortcut(item({"File", "Exit"})), "<Primary>q");
  EXPECT_EQ(item({"Page", "Split Page Vertically"}), nullptr);
  EXPECT_EQ(item({"Page", "Split Page Horizontally"}), nullptr);
  EXPECT_EQ(item({"Tools", "Text Editor"}), nullptr);
  EXPECT_TRUE(barsPickSent(pick({"File", "Exit"}), {0, {}, false, 174}));
  // The host must get 174 exactly once; a second delivery of the same pick would show up in this
  // count.
  EXPECT_EQ(host.count(174), 1u);
  configuration.showSplitPageButtons = true;
  viewer->showOrHideTools();
  ASSERT_NE(item({"Page", "Split Page Vertically"}), nullptr);
  // An entry that was hidden and shown again must still be connected, so it is picked and not
  // merely looked up.
  EXPECT_TRUE(barsPickSent(pick({"Page", "Split Page Vertically"}), {483, {}, false, 0}));
}

TEST_F(wxZeruZarurereBarsMenuBarTest, RecentFilesKeepTheirListPositionsAndAnEmptyListSaysSo) {
  GtkWidget* head = item({"File", "Recently Opened"});
  ASSERT_NE(head, nullptr);
  EXPECT_EQ(labels(submenu({"File", "Recently Opened"})), (std::vector<std::string>{"No Recent Files"}));
  GtkWidget* none = item({"File", "Recently Opened", "No Recent Files"});
  ASSERT_NE(none, nullptr);
  EXPECT_FALSE(gtk_widget_get_sensitive(none));
  // The head stays enabled over the disabled placeholder, so the sub-menu can still be opened to
  // read it.
  EXPECT_TRUE(gtk_widget_get_sensitive(head));

  configuration.recentFiles = {"/data/a.raw", "", "/data/c.raw"};
  viewer->sidebarUpdatePreviouslyOpenedFiles();
  EXPECT_EQ(labels(submenu({"File", "Recently Opened"})), (std::vector<std::string>{"/data/a.raw", "/data/c.raw"}));
  // The argument is the position in recentFiles, not in the menu. The empty name at 1 gets no
  // entry but keeps its place, so the second item shown sends 2.
  EXPECT_TRUE(barsPickSent(pick({"File", "Recently Opened", "/data/c.raw"}), {100, {2}, false, 0}));
  EXPECT_TRUE(barsPickSent(pick({"File", "Recently Opened", "/data/a.raw"}), {100, {0}, false, 0}));

  // Only empty names: no entry at all, and nothing to open.
  configuration.recentFiles = {"", ""};
  viewer->sidebarUpdatePreviouslyOpenedFiles();
  // The list has two elements, so it does not count as empty and no placeholder appears; both
  // names are skipped, which leaves the sub-menu bare and its head disabled.
  EXPECT_TRUE(labels(submenu({"File", "Recently Opened"})).empty());
  EXPECT_FALSE(gtk_widget_get_sensitive(head));
}

TEST_F(wxZeruZarurereBarsMenuBarTest, PluginEntriesNumberedFromTheExtensionsMenu) {
  wxZeruZarurerePluginConfiguration two;
  two.mName = "Scope";
  two.mMenuEntries.resize(2);
  two.mMenuEntries[0].mLabel = "Eye";
  two.mMenuEntries[1].mLabel = "Jitter";
  configuration.plugins.push_back(two);
  viewer->newPluginRegistered(0);
  // One counter hands out the ids in order: 14301 for the menu itself, 14302 for the plug-in's
  // sub-menu, 14303 and 14304 for its two entries.
  EXPECT_EQ(viewer->extensionsMenuId, 14301);
  EXPECT_EQ(configuration.plugins[0].mMenuCommandId, 14302);
  EXPECT_EQ(configuration.plugins[0].mMenuEntries[0].mCommandId, 14303);
  EXPECT_EQ(configuration.plugins[0].mMenuEntries[1].mCommandId, 14304);

  wxZeruZarurerePluginConfiguration one;
  one.mName = "Logic";
  one.mMenuEntries.resize(1);
  one.mMenuEntries[0].mLabel = "Decoder";
  configuration.plugins.push_back(one);
  viewer->newPluginRegistered(1);
  // A plug-in with a single entry gets no sub-menu, so its menu id stays 0 and the entry takes the
  // next number, 14305. It stands directly under "Extensions" with its own label, "Decoder", not
  // the plug-in's name.
  EXPECT_EQ(configuration.plugins[1].mMenuCommandId, 0);
  EXPECT_EQ(configuration.plugins[1].mMenuEntries[0].mCommandId, 14305);

  EXPECT_EQ(labels(bar()).back(), "Extensions");
  EXPECT_EQ(labels(submenu({"Extensions"})), (std::vector<std::string>{"Scope", "Decoder"}));
  EXPECT_EQ(labels(submenu({"Extensions", "Scope"})), (std::vector<std::string>{"Eye", "Jitter"}));
  // The arguments are the index of the plug-in and the index of the entry within it, so "Jitter"
  // sends 0 and 1.
  EXPECT_TRUE(barsPickSent(pick({"Extensions", "Scope", "Jitter"}), {153, {0, 1}, false, 0}));
  EXPECT_TRUE(barsPickSent(pick({"Extensions", "Decoder"}), {153, {1, 0}, false, 0}));

  // Registering again from the start adds no second item for either.
  viewer->newPluginRegistered(0);
  EXPECT_EQ(labels(submenu({"Extensions"})), (std::vector<std::string>{"Scope", "Decoder"}));
  // The counter has not moved: registering again keeps the ids already given instead of drawing
  // new ones.
  EXPECT_EQ(viewer->menuIdCounter, 14305);

  // Takes the id of the item directly under "Extensions". For the single-entry plug-in that is the
  // id of the entry, as it has no menu id.
  viewer->pluginUnregistered(14305);
  EXPECT_EQ(labels(submenu({"Extensions"})), (std::vector<std::string>{"Scope"}));
}

TEST_F(wxZeruZarurereBarsMenuBarTest, AQueuedPickRunsThroughTheCommandQueue) {
  // Set before startup() so that actions take effect in the viewer; the other tests just look at
  // what was captured.
  viewer->passForward = true;
  viewer->startup();
  // Start-up finishes in the main loop. The pages are counted after this wait, so that a page
  // opened by start-up is not taken for the one picked below.
  ASSERT_TRUE(gtkPumpUntil([&] { return host.count(301) == 1 && viewer->flagReloadEnabled; }));
  const int pages = viewer->notebook()->getNbOfNotebookPages();
  gtk_menu_item_activate(GTK_MENU_ITEM(item({"Page", "New Spreadsheet Page"})));
  // The pick is queued, not run on the spot, so the main loop has to turn before the new page
  // appears.
  ASSERT_TRUE(gtkPumpUntil([&] { return viewer->notebook()->getNbOfNotebookPages() == pages + 1; }));
  EXPECT_TRUE(viewer->commandQueue.empty());
}

}  // namespace
}  // namespace ox3::test
