/*
 * Runs a cOxFileBrowser in a GTK window over a temporary folder tree and checks its groups, base
 * directory, buttons, context menus and the changes it makes to the settings. The fixture lays out
 * the files, open() builds the browser on the fixture's settings and owner, and report() calls the
 * grid's callback directly in place of a click on a row. Results are read back from the grid, from
 * the settings and from the actions the owner recorded. When a test edits a file list in the
 * settings while a browser is open, it then calls currentFilesChanged or recentFilesChanged before
 * it looks at the grid.
 */
#include "editor/notebook/cOxFileBrowser.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "base/files/cOxFilePath.h"
#include "tests/editor/editorPageTestSupport.h"
#include "tests/gui/widgets/hostWidgetTestSupport.h"

namespace ox3::test {
namespace {

using fileListTreeGrid::callback_action_type;

// The ids, enabled states and labels of a menu's entries.
struct cBrowserMenuEntry {
  long id;
  bool enabled;
  std::string label;
  // Lets EXPECT_EQ compare whole menus as vectors, so a missing, extra or reordered entry fails as
  // well as a wrong label.
  bool operator==(const cBrowserMenuEntry& other) const {
    return id == other.id && enabled == other.enabled && label == other.label;
  }
};

// Takes the top level only; entries nested below an item are not visited.
std::vector<cBrowserMenuEntry> browserEntries(const ox3::cOxMenuEntry& menu) {
  std::vector<cBrowserMenuEntry> entries;
  for (const ox3::cOxMenuEntry& item : menu.items) entries.push_back({item.id, item.enabled, item.label});
  return entries;
}

// A browser in a window, over a folder with a file, a sub-folder and a
// file elsewhere.
class cOxFileBrowserWallClockTest : public ::testing::Test {
 protected:
  // The expected paths go through cOxFilePath because the tests compare them as plain strings with
  // what the browser reports; a different spelling of the same path would fail.
  void SetUp() override {
    OX_REQUIRE_DISPLAY();
    ASSERT_TRUE(dir.ok());
    std::filesystem::create_directories(dir / "work" / "sub");
    std::filesystem::create_directories(dir / "other");
    editorWriteBytes((dir / "work" / "a.sp").string(), "* a\n");
    editorWriteBytes((dir / "other" / "b.sp").string(), "* b\n");
    work = ox3::cOxFilePath((dir / "work").string()).name();
    fileA = ox3::cOxFilePath((dir / "work" / "a.sp").string()).name();
    fileB = ox3::cOxFilePath((dir / "other" / "b.sp").string()).name();
    sub = ox3::cOxFilePath((dir / "work" / "sub").string()).name();
  }
  // Fill the settings before calling this, as the browser is built from them here. A second call
  // overwrites the browser pointer, so close the window first.
  void open(bool notebook) {
    settings.flagNotebook = notebook;
    f.create(320, 400);
    browser = new cOxFileBrowser(f.top, settings, owner);
    f.setContents("file browser", browser);
  }
  std::vector<std::string> groups() {
    std::vector<std::string> names;
    for (const auto& group : browser->getGrid()->specialFiles) names.push_back(group.name);
    return names;
  }
  bool buttonEnabled(long id) { return browser->getButtonBar()->getFlagButtonEnabled(id); }
  // Runs the callback synchronously, so its effects can be checked on the next line.
  void report(callback_action_type kind, const std::string& path, const std::string& group) {
    browser->fileListTreeGridCallBackExecuteAction(kind, path, group);
  }

  // Members are destroyed in reverse order: the window in f goes first, then the owner and
  // settings its browser was given, and the folder on disk last.
  oxTestTempDirectory dir{"oxbrowser"};
  std::string work, fileA, fileB, sub;
  cOxScintillaConfiguration settings;
  cViewOwner owner;
  cEditorWindowFixture f;
  cOxFileBrowser* browser = nullptr;
};

TEST_F(cOxFileBrowserWallClockTest, TheGroupsFollowTheSettingsAndCurrentFilesOnlyInNotebookMode) {
  settings.openFiles = {fileA};
  settings.recentFiles = {fileB};
  open(false);
  EXPECT_EQ(groups(), (std::vector<std::string>{"Recent Files", "Favorites", "Computer"}));
  // Outside notebook mode this must not bring in a "Current Files" group, even though openFiles
  // holds fileA: the count stays at three.
  browser->currentFilesChanged();
  EXPECT_EQ(groups().size(), 3u);
  EXPECT_EQ(browser->getGrid()->findSpecialFiles("Recent Files").files, std::vector<std::string>{fileB});
  EXPECT_EQ(browser->getWidgetLabel(), "cOxFileBrowser");
  int w = 0, h = 0;
  browser->getWidgetOptimumSize(w, h, 0, 0);
  EXPECT_GE(w, 250);
  f.close();

  open(true);
  EXPECT_EQ(groups(), (std::vector<std::string>{"Current Files", "Recent Files", "Favorites", "Computer"}));
  EXPECT_EQ(browser->getGrid()->findSpecialFiles("Current Files").files, std::vector<std::string>{fileA});
  // The grid keeps its own list of the group's files, so the new file is looked for only after the
  // browser has been told.
  settings.openFiles.insert(fileB);
  browser->currentFilesChanged();
  EXPECT_EQ(browser->getGrid()->findSpecialFiles("Current Files").files.size(), 2u);
}

TEST_F(cOxFileBrowserWallClockTest, TheHomeFolderComesFromTheMainLoopAndTheButtonsFollowTheBaseDirectory) {
  open(false);
  // The base directory is still empty after construction; it is set once the window is shown and
  // the main loop runs, hence the wait below.
  EXPECT_TRUE(browser->getGrid()->basePath.empty());
  ASSERT_TRUE(f.show());
  const std::string home = ox3::cOxFilePath("~").name();
  ASSERT_TRUE(gtkPumpUntil([&] { return browser->getGrid()->basePath == home; }));
  EXPECT_FALSE(buttonEnabled(cOxFileBrowser::cmd_home));
  EXPECT_TRUE(buttonEnabled(cOxFileBrowser::cmd_directory_up));
  EXPECT_FALSE(buttonEnabled(cOxFileBrowser::cmd_directory_down));
  ASSERT_TRUE(editorClickButton(f.xClient, browser->getButtonBar(), cOxFileBrowser::cmd_directory_up));
  // Only a change away from home is awaited; the Home button, disabled while home was the base,
  // must then be enabled.
  ASSERT_TRUE(gtkPumpUntil([&] { return browser->getGrid()->basePath != home; }));
  EXPECT_TRUE(buttonEnabled(cOxFileBrowser::cmd_home));
  // A drive of the "Computer" group and a favourite folder become the base
  // directory; files are opened by the page.
  report(fileListTreeGrid::callback_open_special_file, work, "Favorites");
  EXPECT_EQ(browser->getGrid()->basePath, work);
  report(fileListTreeGrid::callback_open_special_file, "/", "Computer");
  EXPECT_EQ(browser->getGrid()->basePath, "/");
  // The root has no parent, so there is nothing to go up to.
  EXPECT_FALSE(buttonEnabled(cOxFileBrowser::cmd_directory_up));
  // The two folder reports above were settled inside the browser; had either been passed on, an
  // action would be recorded here.
  EXPECT_TRUE(owner.actions.empty());
  report(fileListTreeGrid::callback_open_special_file, fileA, "Favorites");
  report(fileListTreeGrid::callback_open_special_file, fileB, "Recent Files");
  report(fileListTreeGrid::callback_open_file, fileA, "");
  // One action 95 per file, whichever group or tree row it came from.
  ASSERT_EQ(owner.count(95), 3);
  EXPECT_EQ(owner.of(95)[0].getStringArgument(0), fileA);
  EXPECT_EQ(owner.of(95)[1].getStringArgument(0), fileB);
}

TEST_F(cOxFileBrowserWallClockTest, ContextMenusOfferWhatFitsThePathAndTheBaseDirectory) {
  open(false);
  // Sets the base directory at once, so this test needs neither a shown window nor the wait for
  // the home folder.
  browser->getGrid()->initialize(work);
  ASSERT_EQ(browser->getGrid()->basePath, work);
  using E = cBrowserMenuEntry;
  // The parent of fileA is already the base directory, so 10123 is there but disabled. The parent
  // of fileB is another folder, which enables the same entry.
  EXPECT_EQ(browserEntries(browser->specialFileMenu(fileA, "Recent Files")),
            (std::vector<E>{{10123, false, "Use Parent Path As Base Directory"}, {10126, true, "Add To Favorites"}}));
  EXPECT_EQ(browserEntries(browser->specialFileMenu(fileB, "Recent Files")),
            (std::vector<E>{{10123, true, "Use Parent Path As Base Directory"}, {10126, true, "Add To Favorites"}}));
  EXPECT_EQ(browserEntries(browser->specialFileMenu(sub, "Favorites")),
            (std::vector<E>{{10127, true, "Remove From Favorites"}}));
  EXPECT_EQ(browserEntries(browser->fileMenu(work)),
            (std::vector<E>{{10123, false, "Use As Base Directory"}, {10126, true, "Add To Favorites"}}));
  EXPECT_EQ(browserEntries(browser->fileMenu(sub)),
            (std::vector<E>{{10123, true, "Use As Base Directory"}, {10126, true, "Add To Favorites"}}));
  // A file in the tree gets no base directory entry at all, unlike the folders above, where it is
  // present and at most disabled.
  EXPECT_EQ(browserEntries(browser->fileMenu(fileA)), (std::vector<E>{{10126, true, "Add To Favorites"}}));
  // A path that does not exist gets an empty menu, even as a favourite.
  EXPECT_TRUE(browser->fileMenu(work + "/gone.sp").items.empty());
  EXPECT_TRUE(browser->specialFileMenu(work + "/gone.sp", "Favorites").items.empty());
  EXPECT_EQ(browserEntries(browser->specialExpanderMenu("Favorites")),
            (std::vector<E>{{10124, true, "Clear Favorites"}}));
  EXPECT_EQ(browserEntries(browser->specialExpanderMenu("Recent Files")),
            (std::vector<E>{{10125, true, "Clear Recent Files"}}));
  EXPECT_TRUE(browser->specialExpanderMenu("Computer").items.empty());
  // A menu without entries is not shown, but the row is remembered.
  report(fileListTreeGrid::callback_show_file_menu, work + "/gone.sp", "");
  EXPECT_EQ(browser->getMenuPath(), work + "/gone.sp");
  EXPECT_TRUE(browser->getMenuGroup().empty());
}

TEST_F(cOxFileBrowserWallClockTest, FavouritesAreAddedTwiceRemovedTogetherAndMarkTheSettingsChanged) {
  open(false);
  ASSERT_TRUE(f.show());
  browser->getGrid()->initialize(work);
  int x = 0, y = 0;
  f.centreOf(browser->getGrid(), x, y);
  f.xClient.moveTo(x, y);
  gtkPumpFor(50);
  // The keys are scheduled before the menu is opened, because the checks after the loop rely on
  // report returning only when the choice has been carried out. Scheduled after it, they would
  // come too late to answer the menu.
  for (int i = 0; i < 2; ++i) {
    // Second entry of the file's menu in another folder: "Add To Favorites".
    typeLater(f.xClient, {XK_Down, XK_Down, XK_Return}, 300);
    report(fileListTreeGrid::callback_show_special_file_menu, fileB, "Recent Files");
  }
  // Adding does not look for duplicates: two rounds leave fileB in the list twice.
  EXPECT_EQ(settings.favoriteFiles, (std::list<std::string>{fileB, fileB}));
  EXPECT_TRUE(settings.flagChanged);
  EXPECT_EQ(browser->getGrid()->findSpecialFiles("Favorites").files, (std::vector<std::string>{fileB, fileB}));
  EXPECT_EQ(browser->getMenuGroup(), "Recent Files");
  // Reset, so that the next check proves the removal sets the flag and not the earlier additions.
  settings.flagChanged = false;
  // A single removal takes out every entry with this path, so the list goes from two entries to
  // none.
  typeLater(f.xClient, {XK_Down, XK_Down, XK_Return}, 300);
  report(fileListTreeGrid::callback_show_special_file_menu, fileB, "Favorites");
  EXPECT_TRUE(settings.favoriteFiles.empty());
  EXPECT_TRUE(settings.flagChanged);
  EXPECT_TRUE(browser->getGrid()->findSpecialFiles("Favorites").files.empty());

  // Clearing the recent files empties the group and marks the change.
  settings.recentFiles = {fileA, fileB};
  browser->recentFilesChanged();
  // Reset after recentFilesChanged, so that only the clear command can account for the flag being
  // set below.
  settings.flagChanged = false;
  // One Down is enough, since this menu has a single entry.
  typeLater(f.xClient, {XK_Down, XK_Return}, 300);
  report(fileListTreeGrid::callback_show_special_group_menu, "", "Recent Files");
  EXPECT_TRUE(settings.recentFiles.empty());
  EXPECT_TRUE(settings.flagChanged);
  EXPECT_TRUE(browser->getGrid()->findSpecialFiles("Recent Files").files.empty());
  // The group menu was reported with an empty path, which replaces the fileB remembered from the
  // menu before.
  EXPECT_TRUE(browser->getMenuPath().empty());
}

}  // namespace
}  // namespace ox3::test
