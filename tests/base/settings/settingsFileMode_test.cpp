// Settings files made by the store are readable by their owner only, with
// whatever umask the program runs under; SQLite's journal follows the file.
// A file that is there keeps the mode its owner gave it.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "base/settings/cDataBaseBuffer.h"
#include "base/settings/cDataBaseInterface.h"
#include "tests/base/settings/sqliteCliTestSupport.h"
#include "tests/support/oxTestTempDirectory.h"

namespace settingsFileModeTest {

namespace db = ox3::sqliteDataBaseInterface;

unsigned modeOf(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 ? static_cast<unsigned>(info.st_mode & 0777) : 07777;
}

// The umask of the test for its scope.
class umaskScope {
 public:
  explicit umaskScope(mode_t mask) : old_(::umask(mask)) {}
  ~umaskScope() { ::umask(old_); }

 private:
  mode_t old_;
};

TEST(settingsFileMode, NewFilesAndTheirJournalAreOwnerOnly) {
  ox3::test::oxTestTempDirectory dir;
  umaskScope mask(022);
  for (const db::flagT mode : {db::flagReadWrite, db::flagRecreate, db::flagReadWriteMakePath}) {
    SCOPED_TRACE(static_cast<int>(mode));
    const std::string file = (dir / "sub" / ("conf" + std::to_string(mode) + ".db")).string();
    std::filesystem::create_directories(dir / "sub");
    ox3::cDataBaseInterface store(file, mode);
    store.executeQuery("BEGIN; INSERT INTO perm_data (id, data) VALUES (7, zeroblob(70000));");
    const std::string journal = file + "-journal";
    ASSERT_TRUE(std::filesystem::exists(journal));
    EXPECT_EQ(0600u, modeOf(journal));
    store.executeQuery("COMMIT;");
    store.close();
    EXPECT_EQ(0600u, modeOf(file));
    // What was written is a database the sqlite3 tool reads.
    EXPECT_EQ("1\n", ox3test::runSqliteCli(file, dir.string(), "SELECT count(*) FROM perm_data;"));
  }
}

TEST(settingsFileMode, AFileThatIsThereKeepsItsMode) {
  ox3::test::oxTestTempDirectory dir;
  const std::string file = (dir / "shared.db").string();
  { ox3::cDataBaseInterface store(file, db::flagReadWrite); }
  ASSERT_EQ(0, ::chmod(file.c_str(), 0640));
  { ox3::cDataBaseInterface store(file, db::flagReadWrite); }
  EXPECT_EQ(0640u, modeOf(file));
}

}  // namespace settingsFileModeTest
