/*
 * Settings of the editor are changed in memory, saved to an SQLite store below HOME and loaded
 * into fresh objects. The fixture points HOME at a temporary directory first, because the store's
 * path follows from it. Changes raise flagChanged and a successful save clears it, while a failed
 * save leaves it raised. A load that fails leaves the defaults behind. The store is also queried
 * through a separate SQLite client, so that writer and reader cannot agree on a wrong file
 * unnoticed.
 */
#include "editor/view/cOxScintillaConfiguration.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "base/cOxLogger.h"
#include "tests/support/oxTestLoggerSink.h"
#include "tests/support/oxTestSqliteCli.h"
#include "tests/support/oxTestTempDirectory.h"

namespace ox3::test {
namespace {

// A fresh home with the maker's directory, so that the settings store is
// home/.Marnel/VantorWave/conf.db; the old HOME comes back afterwards.
class cOxScintillaConfigurationTest : public ::testing::Test {
 public:
  void SetUp() override {
    ASSERT_TRUE(home.ok());
    const char* old = ::getenv("HOME");
    // Copied into a string before setenv, which may invalidate the pointer from getenv. The null
    // test is needed because a std::string cannot be built from a null pointer.
    oldHome = old != nullptr ? old : "";
    ::setenv("HOME", home.string().c_str(), 1);
    // The inner VantorWave directory is left for the save to create; one test blocks exactly that
    // step with a plain file.
    std::filesystem::create_directories(home / ".Marnel");
    dbFile = (home / ".Marnel/VantorWave/conf.db").string();
  }
  void TearDown() override { ::setenv("HOME", oldHome.c_str(), 1); }

  // Recent files are accepted only if they exist, so the tests need real ones. The unnamed stream
  // closes at the end of its statement, so the file is complete when the path is returned.
  std::string existingFile(const std::string& name) {
    const std::string path = (home / name).string();
    std::ofstream(path) << "x";
    return path;
  }
  // Returns what the client prints, line end included, which is why the expected counts read "1\n"
  // and "0\n".
  std::string sql(const std::string& statement) { return runSqliteCli(dbFile, home.path(), statement); }

  oxTestTempDirectory home{"oxeditconf"};
  std::string oldHome;
  std::string dbFile;
};

TEST_F(cOxScintillaConfigurationTest, DefaultsOfANewEditor) {
  cOxScintillaConfiguration c;
  EXPECT_EQ(c.spiceExtensions, (std::vector<std::string>{".sp", ".spi", ".cir"}));
  EXPECT_EQ(c.windowTitle, "Marnel - Vantor Text");
  EXPECT_EQ(c.lastDirectory, "~");
  EXPECT_EQ(c.maximumRecentFiles, 30);
  EXPECT_EQ(c.tabWidth, 4);
  EXPECT_EQ(c.lineNumberBackground, 0xE0E0E0u);
  const unsigned expected[13] = {0xA0300C, 0,        0,        0,        0,        0,       0,
                                 0x808080, 0x46960A, 0xDC9926, 0xCD0C96, 0x808080, 0x353573};
  // Styles count from 1 and the array from 0: style 8 is compared with expected[7], 0x808080.
  for (int n = 1; n <= 13; ++n) {
    EXPECT_EQ(c.getStyleForeground(n), expected[n - 1]) << n;
    EXPECT_EQ(c.getStyleBackground(n), 0xFFFFFFu) << n;
  }
  EXPECT_TRUE(c.menuActivation.untitled);
  EXPECT_TRUE(c.menuActivation.readOnly);
  EXPECT_FALSE(c.menuActivation.modified);
  EXPECT_TRUE(c.menuActivation.reserved);
  EXPECT_TRUE(c.menuActivation.nothingToFold);
  EXPECT_EQ(c.menuActivation.state, 0u);
  EXPECT_TRUE(c.findReplace.checkSearchStartPositionIsUndefined());
  // Ties the class's own path to dbFile, which the sql helper opens; if they differed, the queries
  // would look at another file.
  EXPECT_EQ(cOxScintillaConfiguration::getConfigFileName(), dbFile);
}

TEST_F(cOxScintillaConfigurationTest, TheFivePersistentValuesRoundTripThroughConfDb) {
  cOxScintillaConfiguration first;
  EXPECT_FALSE(first.loadFromConfig(nullptr));  // no conf.db yet
  const std::string a = existingFile("a.sp"), b = existingFile("b.cir");
  first.updateRecentFiles(a);
  // The later file goes to the front, hence the order b, a after loading.
  first.updateRecentFiles(b);
  first.favoriteFiles = {b, a};
  first.findReplace.setCurrentSearchString("needle", true);
  first.findReplace.setCurrentReplaceString("thread", true);
  first.tabWidth = 8;  // not persistent
  ASSERT_TRUE(first.saveToConfig(nullptr));
  EXPECT_FALSE(first.flagChanged);
  EXPECT_FALSE(first.findReplace.flagModified);
  // One record, read by an independent client.
  EXPECT_EQ(sql("SELECT count(*) FROM perm_data WHERE id >= 100;"), "1\n");
  // Both arguments are blobs, so instr searches byte by byte. A position above 0 makes the
  // comparison print 1.
  EXPECT_EQ(sql("SELECT instr(data, CAST('" + b + "' AS BLOB)) > 0 FROM perm_data WHERE id >= 100;"), "1\n");

  cOxScintillaConfiguration second;
  ASSERT_TRUE(second.loadFromConfig(nullptr));
  EXPECT_EQ(second.recentFiles, (std::list<std::string>{b, a}));
  EXPECT_EQ(second.favoriteFiles, (std::list<std::string>{b, a}));
  // The test never assigns this value: the default "~" has given way to the folder of the recorded
  // files.
  EXPECT_EQ(second.lastDirectory, home.string());
  EXPECT_EQ(second.findReplace.searchHistory, std::list<std::string>{"needle"});
  EXPECT_EQ(second.findReplace.replaceHistory, std::list<std::string>{"thread"});
  EXPECT_EQ(second.tabWidth, 4);

  // A second save rewrites the same record.
  second.updateRecentFiles(a);
  ASSERT_TRUE(second.saveToConfig(nullptr));
  EXPECT_EQ(sql("SELECT count(*) FROM perm_data WHERE id >= 100;"), "1\n");
  cOxScintillaConfiguration third;
  ASSERT_TRUE(third.loadFromConfig(nullptr));
  // After the second save the order is a, b, so the record was replaced with the new list and not
  // left as it was.
  EXPECT_EQ(third.getRecentFile(0), a);
}

// A conf.db that SQLite no longer reads (its header overwritten, or the file
// cut after its first page) gives the defaults and the warning.
TEST_F(cOxScintillaConfigurationTest, ADamagedConfDbGivesTheDefaultsAndAMessage) {
  for (const bool cut : {false, true}) {
    SCOPED_TRACE(cut ? "cut after the first page" : "header overwritten");
    // The second round must start without the file damaged in the first, or the writer would meet
    // it.
    std::filesystem::remove(dbFile);
    {
      cOxScintillaConfiguration writer;
      writer.updateRecentFiles(existingFile("a.sp"));
      ASSERT_TRUE(writer.saveToConfig(nullptr));
    }
    if (cut) {
      std::filesystem::resize_file(dbFile, 4096);
    } else {
      // Opened for reading and writing because output mode alone would empty the file. The 100
      // bytes cover the SQLite header and leave the rest in place.
      std::fstream damage(dbFile, std::ios::in | std::ios::out | std::ios::binary);
      const std::string garbage(100, '\xA5');
      damage.write(garbage.data(), static_cast<std::streamsize>(garbage.size()));
    }
    oxTestLoggerSink sink;
    ox3::cOxLogger logger(7);
    logger.setLoggerCallBack(&sink);
    cOxScintillaConfiguration read;
    // Differs from the default of 4, so the check below shows that a failed load resets the object
    // instead of leaving it untouched.
    read.tabWidth = 8;
    EXPECT_FALSE(read.loadFromConfig(&logger));
    EXPECT_EQ(read.tabWidth, 4);
    EXPECT_TRUE(read.recentFiles.empty());  // the saved file is not taken
    EXPECT_TRUE(sink.has(5, "Could not load configuration at " + dbFile + ".")) << sink.all();
  }
}

TEST_F(cOxScintillaConfigurationTest, NothingChangedWritesNoRecord) {
  cOxScintillaConfiguration c;
  EXPECT_TRUE(c.saveToConfig(nullptr));
  // A printed 0 means that the table exists: a save with nothing to write still makes the store,
  // but adds no record.
  EXPECT_EQ(sql("SELECT count(*) FROM perm_data WHERE id >= 100;"), "0\n");
}

TEST_F(cOxScintillaConfigurationTest, ASaveThatCannotReachTheDiskKeepsTheChanges) {
  // The product directory is a file: the store cannot be made.
  std::ofstream(home / ".Marnel/VantorWave") << "in the way";
  cOxScintillaConfiguration c;
  c.updateRecentFiles(existingFile("a.sp"));
  EXPECT_FALSE(c.saveToConfig(nullptr));
  // The flag stays raised, so a later save still knows there is something to write.
  EXPECT_TRUE(c.flagChanged);
}

TEST_F(cOxScintillaConfigurationTest, RecentFilesKeepOrderLengthAndUniqueness) {
  cOxScintillaConfiguration c;
  EXPECT_EQ(c.getRecentFile(0), "");
  c.updateRecentFiles((home / "missing.sp").string());
  // A path that does not exist is ignored, and so is an empty one; neither counts as a change.
  EXPECT_TRUE(c.recentFiles.empty());
  EXPECT_FALSE(c.flagChanged);
  c.updateRecentFiles("");
  EXPECT_FALSE(c.flagChanged);

  std::vector<std::string> files;
  // One file more than the limit of 30. The last, f30, ends at index 0, f1 at index 29, and f0
  // drops out; index 30 is past the end and gives an empty string.
  for (int i = 0; i < 31; ++i) files.push_back(existingFile("f" + std::to_string(i) + ".txt"));
  for (const std::string& file : files) c.updateRecentFiles(file);
  ASSERT_EQ(c.recentFiles.size(), 30u);
  EXPECT_EQ(c.getRecentFile(0), files[30]);
  EXPECT_EQ(c.getRecentFile(29), files[1]);
  EXPECT_EQ(c.getRecentFile(30), "");

  // The first again: order kept, yet changed; another one moves to the front.
  c.flagChanged = false;
  c.updateRecentFiles(files[30]);
  EXPECT_TRUE(c.flagChanged);
  EXPECT_EQ(c.getRecentFile(0), files[30]);
  c.updateRecentFiles(files[10]);
  EXPECT_EQ(c.getRecentFile(0), files[10]);
  EXPECT_EQ(c.getRecentFile(1), files[30]);
  // The file was moved and not inserted a second time, so the length stays at 30.
  EXPECT_EQ(std::count(c.recentFiles.begin(), c.recentFiles.end(), files[10]), 1);
  EXPECT_EQ(c.recentFiles.size(), 30u);
  EXPECT_EQ(c.currentDirectory, home.string());
}

TEST_F(cOxScintillaConfigurationTest, SmallQueries) {
  cOxScintillaConfiguration c;
  EXPECT_TRUE(c.checkIsSpiceExtension(".sp"));
  // Extensions are compared exactly, with case and with the leading dot.
  EXPECT_FALSE(c.checkIsSpiceExtension(".SP"));
  EXPECT_FALSE(c.checkIsSpiceExtension("sp"));

  // "x" stands twice, and one removal takes out both. A name that is not in the list returns false
  // and leaves flagChanged alone.
  c.favoriteFiles = {"x", "y", "x"};
  EXPECT_FALSE(c.removeFromFavorites("z"));
  EXPECT_FALSE(c.flagChanged);
  EXPECT_TRUE(c.removeFromFavorites("x"));
  EXPECT_EQ(c.favoriteFiles, std::list<std::string>{"y"});
  EXPECT_TRUE(c.flagChanged);

  oxScintillaConfiguration::cFindReplaceConfiguration& fr = c.findReplace;
  // Until a dialog position is set, no point counts as hidden, not even the origin.
  EXPECT_FALSE(fr.checkIsHiddenByDialog(0, 0));
  // Left 10, top 20, width 100 and height 50 cover x from 10 to 110 and y from 20 to 70. The edges
  // tested count as outside: x = 10, x = 110 and y = 70 are not hidden, while (11, 21) is.
  fr.setFindDialogPosition(10, 20, 100, 50);
  EXPECT_TRUE(fr.checkIsHiddenByDialog(11, 21));
  EXPECT_FALSE(fr.checkIsHiddenByDialog(10, 30));
  EXPECT_FALSE(fr.checkIsHiddenByDialog(110, 30));
  EXPECT_FALSE(fr.checkIsHiddenByDialog(50, 70));
  // One negative end is enough to leave the position undefined; both must be valid.
  fr.defineSearchStartPosition(5, -1);
  EXPECT_TRUE(fr.checkSearchStartPositionIsUndefined());
  fr.defineSearchStartPosition(5, 6);
  EXPECT_FALSE(fr.checkSearchStartPositionIsUndefined());
  fr.clearSearchPosition();
  EXPECT_TRUE(fr.checkSearchStartPositionIsUndefined());
}

}  // namespace
}  // namespace ox3::test
