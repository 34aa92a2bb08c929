#include "base/settings/settingsFileLayer.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/base/settings/sqliteCliTestSupport.h"
#include "tests/support/oxTestTempDirectory.h"

namespace {

namespace fs = std::filesystem;
namespace layer = ox3::settingsFileLayer;

mode_t modeOf(const fs::path& path) {
  struct stat status {};
  return ::lstat(path.c_str(), &status) == 0 ? status.st_mode & 07777 : 0;
}

// The folder the door walked to is swapped for a link to another folder
// before SQLite opens the file: the file, its journal and the mode set
// afterwards all stay in the folder walked to, and nothing reaches the
// link's target, whatever stands at the file's name by then.
TEST(SettingsFileLayer, SQLiteOpensTheFileFromTheFolderTheDoorWalkedTo) {
  const ox3::test::oxTestTempDirectory temp("oxlayer");
  ASSERT_TRUE(temp.ok());
  const fs::path walked = temp.path() / "settings";
  const fs::path moved = temp.path() / "moved";
  const fs::path other = temp.path() / "other";
  fs::create_directory(walked);
  fs::create_directory(other);
  const ox3::outputDoor::cPlace place = ox3::outputDoor::placeOf((walked / "conf.db").string());
  ASSERT_TRUE(place.isFound()) << place.reason();
  fs::rename(walked, moved);
  fs::create_directory_symlink(other, walked);

  const layer::cHeldFile held(place);
  ASSERT_TRUE(held.isHeld());
  EXPECT_EQ(held.setMode(0600), EBADF) << "no descriptor before SQLite opened the file";
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open_v2(held.name().c_str(), &db,
                            SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW, nullptr),
            SQLITE_OK)
      << sqlite3_errmsg(db);
  // The create and the insert each write through a journal beside the file.
  ASSERT_EQ(sqlite3_exec(db, "create table t(x); insert into t values (42);", nullptr, nullptr, nullptr), SQLITE_OK)
      << sqlite3_errmsg(db);
  EXPECT_EQ(modeOf(moved / "conf.db"), 0600u) << "a settings file is made readable by its owner only";

  // Another file takes the name: the mode goes to the file SQLite holds.
  const fs::path victim = temp.path() / "victim.txt";
  std::ofstream(victim) << "kept";
  ::chmod(victim.c_str(), 0644);
  fs::rename(moved / "conf.db", moved / "aside.db");
  fs::create_symlink(victim, moved / "conf.db");
  EXPECT_EQ(held.setMode(0640), 0);
  sqlite3_close(db);

  EXPECT_EQ(modeOf(moved / "aside.db"), 0640u);
  EXPECT_EQ(modeOf(victim), 0644u);
  EXPECT_TRUE(fs::is_empty(other));
  EXPECT_EQ(ox3test::runSqliteCli((moved / "aside.db").string(), temp.path(), "select x from t;"), "42\n");
  EXPECT_FALSE(fs::exists(moved / "conf.db-journal"));
}

// A file of the user's own gets a second name in a folder like /tmp
// between the door's walk and SQLite's open: the open to write is refused
// with the rule's reason, and so is the read-only open SQLite tries next,
// so that the user's file is neither written nor read.
TEST(SettingsFileLayer, AFileGivenASecondNameAfterTheWalkIsNotOpenedToReadInstead) {
  const ox3::test::oxTestTempDirectory temp("oxlayer");
  ASSERT_TRUE(temp.ok());
  const fs::path shared = temp.path() / "shared";
  fs::create_directory(shared);
  ASSERT_EQ(::chmod(shared.c_str(), 01777), 0);
  const fs::path mine = temp.path() / "mine.db";
  ASSERT_EQ(ox3test::runSqliteCli(mine.string(), temp.path(), "create table t(x); insert into t values (7);"), "");
  const ox3::outputDoor::cPlace place = ox3::outputDoor::placeOf((shared / "conf.db").string());
  ASSERT_TRUE(place.isFound()) << place.reason();
  fs::create_hard_link(mine, shared / "conf.db");

  const layer::cHeldFile held(place);
  ASSERT_TRUE(held.isHeld());
  layer::clearLastErrno();
  sqlite3* db = nullptr;
  const int opened = sqlite3_open_v2(held.name().c_str(), &db,
                                     SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW, nullptr);
  const bool readsIt = opened == SQLITE_OK &&
                       sqlite3_exec(db, "select count(*) from sqlite_master;", nullptr, nullptr, nullptr) == SQLITE_OK;
  EXPECT_NE(opened, SQLITE_OK) << "opened " << (sqlite3_db_readonly(db, "main") == 1 ? "read-only" : "to write");
  EXPECT_FALSE(readsIt) << "the user's file was read through its second name";
  sqlite3_close(db);
  EXPECT_NE(layer::lastRefusal().find("has more than one name (a hard link)"), std::string::npos)
      << layer::lastRefusal();
  EXPECT_EQ(ox3test::runSqliteCli(mine.string(), temp.path(), "select x from t;"), "7\n");
}

}  // namespace
