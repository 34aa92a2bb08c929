/*
 * Runs a file browser grid on a small directory tree built afresh for each test and compares the
 * rows it lists and the callbacks it sends. The fixture creates the tree first, then the browser,
 * and attaches a host that turns each callback into one line of text. Tests call initialize to
 * fill the rows, open expanders or call the grid's virtual functions in place of a user, and then
 * read names() or the host's log. The log grows across calls, so tests clear it before the step
 * they check. The last test needs no browser and examines the drag object alone.
 */
#include "gui/treegrid/wxFileBrowserTreeGrid.h"

#include <dirent.h>
#include <gtest/gtest.h>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/gui/treegrid/treeGridHeaderTestSupport.h"
#include "tests/support/oxTestTempDirectory.h"

namespace ox3::test {
namespace {

using namespace fileListTreeGrid;
using strings = std::vector<std::string>;

class cBrowserHost : public cCallBack {
 public:
  void fileListTreeGridCallBackExecuteAction(callback_action_type action, const std::string& file,
                                             const std::string& group) override {
    // Empty parts are left out, so an action without a file logs just its number, as in "12", a
    // file adds its path, as in "2 /dir/c.txt", and a group comes last, as in "8 @Recent".
    log.push_back(std::to_string(action) + (file.empty() ? "" : " " + file) + (group.empty() ? "" : " @" + group));
  }
  strings log;
};

// A directory with sub-directories, a dot file, names differing only in
// case, a link to a directory and a directory holding only a dot file.
class wxFileBrowserTreeGridTest : public treeGridHeaderFixture {
 public:
  void SetUp() override {
    treeGridHeaderFixture::SetUp();
    // A skip in the base SetUp only returns from that function, so it has to be tested here before
    // the grid is used.
    if (IsSkipped()) return;
    ASSERT_TRUE(dir.ok());
    namespace fs = std::filesystem;
    fs::create_directory(dir / "a");
    fs::create_directory(dir / "B");
    fs::create_directory(dir / "hidden");
    // The unnamed stream creates an empty file and closes it at the end of the statement.
    std::ofstream(dir / "hidden" / ".only");
    std::ofstream(dir / ".dotfile");
    std::ofstream(dir / "c.txt");
    std::ofstream(dir / "C.txt");
    std::ofstream(dir / "a" / "inside.dat");
    fs::create_directory_symlink(dir / "a", dir / "link");
    browser = new wxFileBrowserTreeGrid(grid, 0, 0, 300, 300);
    // The host is a member of the fixture and the browser keeps only its address; initialize
    // reports through it, so it is set before any test runs.
    browser->callBack = &host;
  }
  strings names() const {
    strings out;
    for (const auto& r : browser->browserRows()) out.push_back(r.name);
    return out;
  }
  // Gives the first row of that name, which matters when a directory and a link to it both list
  // the same file. The result 9999 lies past the end of these short lists, and expandRow indexes
  // with it unchecked, so the name given there must be listed and have an expander.
  unsigned rowOf(const std::string& name) const {
    const auto& rows = browser->browserRows();
    for (unsigned i = 0; i < rows.size(); ++i)
      if (rows[i].name == name) return i;
    return 9999;
  }
  void expandRow(const std::string& name) {
    browser->dataWindow->expandedByUser(browser->browserRows()[rowOf(name)].expanderIndex);
  }

  oxTestTempDirectory dir{"oxbrowser"};
  cBrowserHost host;
  wxFileBrowserTreeGrid* browser = nullptr;
};

TEST_F(wxFileBrowserTreeGridTest, DirectoriesComeFirstSortedByBytesWithoutHiddenEntries) {
  browser->initialize(dir.string());
  // Upper case sorts before lower case because 'B' is 0x42 and 'a' is 0x61. The link counts as a
  // directory, and ".dotfile" is missing.
  EXPECT_EQ(names(), (strings{dir.string(), "B", "a", "hidden", "link", "C.txt", "c.txt"}));
  EXPECT_EQ(host.log, (strings{"12", "9", "13"}));
  EXPECT_EQ(browser->treeGridVirtualGetToolTip(0, rowOf("C.txt")), dir.string() + "/C.txt");

  expandRow("link");
  EXPECT_EQ(browser->browserRows()[rowOf("link") + 1].name, "inside.dat") << "a link to a directory lists";
  expandRow("hidden");
  // The only file in "hidden" is a dot file, so the directory lists as empty and gets one disabled
  // placeholder row without a tool tip.
  const unsigned empty = rowOf("hidden") + 1;
  EXPECT_EQ(browser->browserRows()[empty].name, "empty");
  EXPECT_FALSE(browser->treeGridVirtualIsEnabled(0, empty));
  EXPECT_EQ(browser->treeGridVirtualGetToolTip(0, empty), "");

  host.log.clear();
  browser->treeGridVirtualElementActivated(0, rowOf("c.txt"));
  // Only "link" was expanded, not "a", so this row is the one below the link, and its path keeps
  // the link's name instead of the target's.
  browser->treeGridVirtualContextMenu(0, rowOf("inside.dat"), 99);
  EXPECT_EQ(host.log, (strings{"2 " + dir.string() + "/c.txt", "5 " + dir.string() + "/link/inside.dat"}));

  // A file of a sub-directory offers Down; a file of the base does not.
  host.log.clear();
  browser->treeGridVirtualRowSelected(rowOf("inside.dat"), true);
  browser->treeGridVirtualRowSelected(rowOf("c.txt"), true);
  EXPECT_EQ(host.log, (strings{"11", "12"}));
  browser->treeGridVirtualRowSelected(rowOf("inside.dat"), true);
  // Down takes the directory of the selected file as the new base, here the link.
  browser->currentDirectoryDown();
  EXPECT_EQ(browser->basePath, dir.string() + "/link");
}

TEST_F(wxFileBrowserTreeGridTest, BaseDirectoryFromFilesRootAndMissingDirectories) {
  // A path to a file makes its directory the base.
  browser->initialize((dir / "c.txt").string());
  EXPECT_EQ(browser->basePath, dir.string());
  host.log.clear();
  browser->initialize("/");
  // At the root the second action is 10, where a directory below it gave 9.
  EXPECT_EQ(host.log, (strings{"12", "10", "13"}));
  host.log.clear();
  browser->currentDirectoryUp();
  EXPECT_EQ(host.log, strings{"10"}) << "up from the root changes nothing";

  browser->initialize((dir / "missing").string());
  EXPECT_EQ(names(), (strings{dir.string() + "/missing", "empty"}));
}

TEST_F(wxFileBrowserTreeGridTest, ADirectoryThatCannotBeReadListsAsEmpty) {
  const std::filesystem::path locked = dir / "a" / "locked";
  std::filesystem::create_directory(locked);
  std::ofstream(locked / "secret");
  ::chmod(dir.string().c_str(), 0755);
  ::chmod((dir / "a").c_str(), 0755);
  ::chmod(locked.c_str(), 0);
  // The super-user reads any directory: check files as nobody instead.
  const bool superUser = ::geteuid() == 0;
  // Only the identity used for file access changes; the effective user stays root, which is what
  // allows the switch back below.
  if (superUser) ::setfsuid(65534);
  // Proves that the directory is unreadable for this process, so that the "empty" row can't come
  // from a directory that was readable after all.
  DIR* probe = ::opendir(locked.c_str());
  if (probe != nullptr) ::closedir(probe);
  browser->initialize(locked.string());
  // The identity is restored before the chmod, which user 65534 could not do on root's directory.
  // The assertion waits until both are undone, because a failing ASSERT returns at once.
  if (superUser) ::setfsuid(0);
  ::chmod(locked.c_str(), 0755);
  ASSERT_EQ(probe, nullptr);
  EXPECT_EQ(names(), (strings{locked.string(), "empty"}));
}

TEST_F(wxFileBrowserTreeGridTest, GroupsListTheirFilesAndTheDrivesGroupTheMountPoints) {
  // Both groups are registered before initialize and come above the base directory, one collapsed
  // row each, which puts the base at index 2.
  browser->specialFilesChanged("Recent", strings{(dir / "c.txt").string(), (dir / "a" / "inside.dat").string()});
  browser->specialFilesChanged("Drives", fileBrowserTreeGrid::special_files_drives);
  browser->initialize(dir.string());
  EXPECT_EQ(names()[0], "Recent");
  EXPECT_EQ(names()[2], dir.string());
  expandRow("Recent");
  EXPECT_EQ(browser->browserRows()[1].name, "c.txt");
  EXPECT_EQ(browser->browserRows()[2].name, "inside.dat");
  host.log.clear();
  // Row 2 is a file in the group and reports its path and group; row 0 is the group itself and
  // reports the group alone.
  browser->treeGridVirtualElementActivated(0, 2);
  browser->treeGridVirtualContextMenu(0, 0, 0);
  EXPECT_EQ(host.log, (strings{"3 " + (dir / "a" / "inside.dat").string() + " @Recent", "8 @Recent"}));

  // The mount points of /dev/ devices, read independently.
  strings mounts;
  std::ifstream table("/proc/mounts");
  for (std::string line; std::getline(table, line);) {
    std::istringstream fields(line);
    std::string device, point;
    fields >> device >> point;
    if (device.rfind("/dev/", 0) == 0 && std::filesystem::is_directory(point)) mounts.push_back(point);
  }
  expandRow("Drives");
  const unsigned drives = rowOf("Drives");
  if (mounts.empty()) {
    EXPECT_EQ(browser->browserRows()[drives + 1].name, "empty");
  } else {
    // Both lists are sorted because only the set of mount points is compared, not its order.
    std::sort(mounts.begin(), mounts.end());
    strings shown;
    for (size_t i = 0; i < mounts.size(); ++i) shown.push_back(browser->browserRows()[drives + 1 + i].name);
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, mounts) << "drives show complete names";
  }
}

TEST_F(wxFileBrowserTreeGridTest, ADraggedFileOffersAUriListAndTheBarePath) {
  fileBrowserTreeGrid::cFileDragObject drag("/tmp/a b/ü.txt");
  unsigned size = 0;
  const auto* uri = static_cast<const char*>(drag.oxDataObjectVirtualGetDataAll("text/uri-list", 0, oxSystemSettings::dnd_all, size));
  // The blank becomes %20 and ü its two UTF-8 bytes %C3%BC, while slashes stay; the line ends in
  // CR LF. The string is built from the returned size, so no terminating zero is relied on.
  EXPECT_EQ(std::string(uri, size), "file:///tmp/a%20b/%C3%BC.txt\r\n");
  const auto* text = static_cast<const char*>(drag.oxDataObjectVirtualGetDataAll("UTF8_STRING", 0, oxSystemSettings::dnd_all, size));
  EXPECT_EQ(std::string(text, size), "/tmp/a b/ü.txt");
  bool offersUris = false;
  for (const auto& f : drag.getFormats()) offersUris = offersUris || f.name == "text/uri-list";
  EXPECT_TRUE(offersUris);
}

}  // namespace
}  // namespace ox3::test
