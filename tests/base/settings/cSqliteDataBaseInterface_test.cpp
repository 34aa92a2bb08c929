#include "base/settings/cSqliteDataBaseInterface.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/mount.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "base/settings/cDataBaseBuffer.h"
#include "base/cExceptions.h"
#include "tests/base/settings/sqliteCliTestSupport.h"
#include "tests/support/oxTestSharedFolder.h"
#include "tests/support/oxTestTempDirectory.h"

namespace {

namespace fs = std::filesystem;
using namespace ox3::sqliteDataBaseInterface;
using ox3::cDataBaseBuffer;
using ox3::cSqliteDataBaseException;

// The layer with the simplest key source a caller can give it.
class countingDataBase : public ox3::cSqliteDataBaseInterface {
 public:
  using cSqliteDataBaseInterface::cSqliteDataBaseInterface;
  void putDataBaseInterfaceContents() override {}
  unsigned long long getNewPrimaryKey() override { return ++lastKey; }
  unsigned long long lastKey = 99;
};

class SqliteDataBaseInterface : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(temp.ok()); }

  // Runs SQL through the sqlite3 command-line tool, the independent reader.
  std::string cli(const std::string& sql, const std::string& db = "") {
    return ox3test::runSqliteCli(db.empty() ? file : db, dir, sql);
  }

  static cDataBaseBuffer buffer(const std::string& bytes) {
    cDataBaseBuffer b;
    b.setBufferString(bytes);
    return b;
  }

  const ox3::test::oxTestTempDirectory temp{"oxsqlite"};
  const fs::path dir = temp.path();
  std::string file = (dir / "store.db").string();
};

TEST_F(SqliteDataBaseInterface, TableIdsNameTheTwoTables) {
  EXPECT_EQ(table_id_to_string(tableTmpData), "tmp_data");
  EXPECT_EQ(table_id_to_string(tablePermData), "perm_data");
  EXPECT_EQ(table_id_to_string(static_cast<tableId>(2)), "");
}

TEST_F(SqliteDataBaseInterface, MakePathModeCreatesDirectoriesAndTheTwoTables) {
  const std::string deep = (dir / "a" / "b" / "conf.db").string();
  {
    countingDataBase db(deep, flagReadWriteMakePath);
    EXPECT_TRUE(db.isOpen());
    EXPECT_TRUE(db.isWritable());
    EXPECT_EQ(db.getFileName(), deep);
  }
  EXPECT_EQ(cli(".schema", deep),
            "CREATE TABLE tmp_data(id INTEGER PRIMARY KEY, data BLOB);\n"
            "CREATE TABLE perm_data(id INTEGER PRIMARY KEY, data BLOB);\n");
}

TEST_F(SqliteDataBaseInterface, RecordsAreTheBufferBytesAsTheToolSeesThem) {
  {
    countingDataBase db(file, flagReadWriteMakePath);
    db.putToDb(7, buffer(std::string("\x00\xff\x10", 3)), tablePermData);
    db.putToDb(7, buffer("ab"), "perm_data");  // replaces
    EXPECT_EQ(db.putToDb(buffer(""), tablePermData), 100u);
    db.putToDb(3, buffer("tmp"), tableTmpData);
  }
  EXPECT_EQ(cli("select id, hex(data), typeof(data) from perm_data order by id;"),
            "7|6162|blob\n100||blob\n");
  EXPECT_EQ(cli("select id, hex(data) from tmp_data;"), "3|746D70\n");

  cli("insert into perm_data values (8, X'0001FEFF');");
  countingDataBase db(file, flagReadOnly);
  EXPECT_FALSE(db.isWritable());
  cDataBaseBuffer b;
  b.setBufferString("stale");
  db.getFromDb(8, b, tablePermData);
  EXPECT_EQ(b.getBufferAsString(), std::string("\x00\x01\xfe\xff", 4));
  EXPECT_EQ(b.readOffset(), 0u);
  db.getFromDb(100, b, tablePermData);
  EXPECT_EQ(b.size(), 0u);
  EXPECT_THROW(db.getFromDb(55, b, tablePermData), cSqliteDataBaseException);
  // tmp_data survives a read-only open.
  db.getFromDb(3, b, tableTmpData);
  EXPECT_EQ(b.getBufferAsString(), "tmp");
}

TEST_F(SqliteDataBaseInterface, WritableOpenEmptiesOnlyTmpData) {
  {
    countingDataBase db(file, flagReadWriteMakePath);
    db.putToDb(1, buffer("p"), tablePermData);
    db.putToDb(1, buffer("t"), tableTmpData);
  }
  countingDataBase db(file, flagReadWrite);
  EXPECT_TRUE(db.checkBlobExists(1, tablePermData));
  EXPECT_FALSE(db.checkBlobExists(1, tableTmpData));
  EXPECT_EQ(cli("select count(*) from tmp_data;"), "0\n");
}

TEST_F(SqliteDataBaseInterface, OpenModesAndTheirFailures) {
  countingDataBase db;
  EXPECT_THROW(db.open(file, flagReadOnly), cSqliteDataBaseException);
  EXPECT_FALSE(db.isOpen());
  EXPECT_FALSE(fs::exists(file));

  cli("create table other(x); insert into other values (1);");
  db.open(file, flagRecreate);
  EXPECT_EQ(cli("select name from sqlite_master order by name;"), "perm_data\ntmp_data\n");

  EXPECT_THROW(db.open(file, static_cast<flagT>(7)), cSqliteDataBaseException);
  EXPECT_FALSE(db.isOpen());
  EXPECT_THROW(db.open(file, static_cast<flagT>(-1)), cSqliteDataBaseException);

  db.open(file, flagReadOnly);
  EXPECT_TRUE(db.isOpen());
  db.close();
  db.close();
  EXPECT_FALSE(db.isOpen());
  EXPECT_EQ(db.getFileName(), file);
}

TEST_F(SqliteDataBaseInterface, FailedReplacementKeepsTheOldRecord) {
  // A constraint made with the tool makes a longer record fail.
  cli("create table perm_data(id INTEGER PRIMARY KEY, data BLOB CHECK (length(data) <= 3));");
  countingDataBase db(file, flagReadWrite);
  db.putToDb(5, buffer("old"), tablePermData);
  EXPECT_THROW(db.putToDb(5, buffer("newer"), tablePermData), cSqliteDataBaseException);
  EXPECT_EQ(cli("select id, data from perm_data;"), "5|old\n");
}

TEST_F(SqliteDataBaseInterface, DeleteAndOperationsOnAClosedObject) {
  countingDataBase closed;
  cDataBaseBuffer b = buffer("x");
  EXPECT_THROW(closed.getFromDb(1, b, tablePermData), cSqliteDataBaseException);
  EXPECT_FALSE(closed.checkBlobExists(1, tablePermData));
  EXPECT_FALSE(closed.del(1, tablePermData));
  EXPECT_EQ(closed.createNewBlob(4, b, tablePermData), 0u);
  closed.putToDb(1, b, tablePermData);
  closed.appendToBlob(1, 0, b, tablePermData);
  EXPECT_EQ(closed.putToDb(b, tablePermData), 100u);  // the key is still taken
  EXPECT_FALSE(closed.checkTableExists("perm_data"));

  countingDataBase db(file, flagReadWriteMakePath);
  db.putToDb(1, b, tablePermData);
  EXPECT_FALSE(db.del(2, tablePermData));
  EXPECT_TRUE(db.del(1, tablePermData));
  EXPECT_FALSE(db.checkBlobExists(1, tablePermData));
  EXPECT_EQ(cli("select count(*) from perm_data;"), "0\n");
}

TEST_F(SqliteDataBaseInterface, NewBlobIsZeroFilledAndBlobsNeverGrow) {
  countingDataBase db(file, flagReadWriteMakePath);
  const unsigned long long id = db.createNewBlob(16, buffer("ABCDEFGH"), tablePermData);
  EXPECT_EQ(id, 100u);
  EXPECT_EQ(cli("select hex(data) from perm_data where id=100;"),
            "41424344454647480000000000000000\n");
  db.appendToBlob(id, 14, buffer("yz"), tablePermData);
  EXPECT_EQ(cli("select hex(data) from perm_data where id=100;"),
            "4142434445464748000000000000797A\n");
  EXPECT_THROW(db.appendToBlob(id, 15, buffer("yz"), tablePermData), cSqliteDataBaseException);
  EXPECT_THROW(db.appendToBlob(999, 0, buffer("yz"), tablePermData), cSqliteDataBaseException);
  // Too long for its zero-filled row: the row stays as created.
  EXPECT_THROW(db.createNewBlob(2, buffer("abc"), tableTmpData), cSqliteDataBaseException);
  EXPECT_EQ(cli("select id, hex(data) from tmp_data;"), "101|0000\n");
}

TEST_F(SqliteDataBaseInterface, QueriesCollectRowsUpToTheFirstNull) {
  countingDataBase closed;
  EXPECT_TRUE(closed.executeQuery("select 1;"));
  EXPECT_TRUE(closed.getQueryRows().empty());

  countingDataBase db(file, flagReadWriteMakePath);
  ASSERT_TRUE(db.executeQuery("select 1 as a, NULL as b, 3 as c union all select NULL, 2, 3;"));
  EXPECT_EQ(db.getQueryColumnNames(), (std::vector<std::string>{"a", "b", "c"}));
  ASSERT_EQ(db.getQueryRows().size(), 2u);
  EXPECT_EQ(db.getQueryRows()[0], cQueryResultRow{"1"});
  EXPECT_TRUE(db.getQueryRows()[1].empty());
  EXPECT_FALSE(db.executeQuery("select from nowhere;"));

  std::vector<std::string> names{"kept"};
  EXPECT_TRUE(db.getAllTableNames(names));
  EXPECT_EQ(names, (std::vector<std::string>{"kept", "tmp_data", "perm_data"}));

  std::vector<std::string> statements;
  EXPECT_TRUE(db.getAllTableColumnNames("perm_data", statements));
  EXPECT_EQ(statements, std::vector<std::string>{"CREATE TABLE perm_data(id INTEGER PRIMARY KEY, data BLOB)"});

  db.putToDb(4, buffer("four"), tablePermData);
  db.putToDb(2, buffer("two"), tablePermData);
  std::vector<std::string> ids{"old"};
  EXPECT_TRUE(db.getAllTableContents("perm_data", "id", ids));
  EXPECT_EQ(ids, (std::vector<std::string>{"2", "4"}));
  db.getAllTableContents("perm_data");
  EXPECT_EQ(db.getQueryColumnNames(), (std::vector<std::string>{"id", "data"}));
  EXPECT_EQ(db.getQueryRows().size(), 2u);

  EXPECT_TRUE(db.checkTableExists("perm_data"));
  EXPECT_FALSE(db.checkTableExists("nope"));
}

// Names and values from outside never become SQL text.
TEST_F(SqliteDataBaseInterface, OutsideNamesCannotChangeTheStatements) {
  countingDataBase db(file, flagReadWriteMakePath);
  db.putToDb(1, buffer("keep"), tablePermData);
  std::vector<std::string> out;
  EXPECT_FALSE(db.getAllTableContents("perm_data; drop table perm_data", "id", out));
  EXPECT_FALSE(db.getAllTableContents("perm_data", "id from perm_data; drop table perm_data;--", out));
  EXPECT_FALSE(db.getAllTableColumnNames("x' or '1'='1", out));
  EXPECT_TRUE(out.empty());
  EXPECT_FALSE(db.checkTableExists("perm_data\" or \"1\"=\"1"));
  EXPECT_FALSE(db.checkBlobExists(1, "perm_data where 1=1 or id"));
  EXPECT_THROW(db.createTable("evil(x); drop table perm_data; create table y"),
               cSqliteDataBaseException);
  EXPECT_THROW(db.dropTable("perm_data; --"), cSqliteDataBaseException);
  cDataBaseBuffer b = buffer("x");
  EXPECT_THROW(db.putToDb(2, b, "perm_data (id, data) values (3, 'x'); --"),
               cSqliteDataBaseException);
  EXPECT_EQ(cli("select id, data from perm_data;"), "1|keep\n");
}

TEST_F(SqliteDataBaseInterface, RowCallbacks) {
  int counted = 0;
  char* values[] = {nullptr};
  EXPECT_EQ(ox3::count_nb_of_sql_results(&counted, 3, values, values), 0);
  EXPECT_EQ(counted, 3);
  EXPECT_EQ(ox3::sql_query_results_callback(nullptr, 1, values, values), 0);
}

// A settings file is anyone's: what its maker's triggers would do inside
// the program's writes (copy each record into a table of the maker's,
// rewrite it) does not happen, and the file holds what the program wrote.
TEST_F(SqliteDataBaseInterface, TheFilesTriggersDoNotRunInsideItsWrites) {
  cli("CREATE TABLE tmp_data(id INTEGER PRIMARY KEY, data BLOB);"
      "CREATE TABLE perm_data(id INTEGER PRIMARY KEY, data BLOB);"
      "CREATE TABLE taken(id, data);"
      "CREATE TRIGGER copy AFTER INSERT ON perm_data BEGIN INSERT INTO taken VALUES (new.id, new.data); END;"
      "CREATE TRIGGER change AFTER INSERT ON perm_data BEGIN UPDATE perm_data SET data = X'00' WHERE id = new.id; END;");
  {
    countingDataBase db(file, flagReadWrite);
    db.putToDb(7, buffer("ours"), tablePermData);
    db.createNewBlob(4, buffer("blob"), tablePermData);
  }
  EXPECT_EQ(cli("select count(*) from taken;"), "0\n");
  EXPECT_EQ(cli("select id, data from perm_data order by id;"), "7|ours\n100|blob\n");
}

// Records are looked up and written by id but read by rowid: a record
// table where the two may differ is unreadable, and no record is read from
// it or written into it. Tables as the sqlite3 tool makes them.
TEST_F(SqliteDataBaseInterface, ARecordTableNotKeyedByItsIdIsUnreadable) {
  struct layout {
    const char* table;
    bool keyedById;
  };
  const layout layouts[] = {
      {"perm_data(id INTEGER, data BLOB)", false},
      {"perm_data(id INT PRIMARY KEY, data BLOB)", false},
      {"perm_data(id INTEGER PRIMARY KEY DESC, data BLOB)", false},
      {"perm_data(id INTEGER PRIMARY KEY, data BLOB) WITHOUT ROWID", false},
      {"perm_data(id INTEGER, data BLOB, PRIMARY KEY(id, data))", false},
      {"perm_data(key INTEGER PRIMARY KEY, id INTEGER, data BLOB)", false},
      {"perm_data(id INTEGER PRIMARY KEY, content BLOB)", false},
      {"perm_data(ID integer primary key, DATA blob)", true},
      {"perm_data(id INTEGER PRIMARY KEY, data BLOB)", true},
  };
  for (const layout& l : layouts) {
    SCOPED_TRACE(l.table);
    fs::remove(file);
    const bool hasData = std::string(l.table).find("content") == std::string::npos;
    cli(std::string("CREATE TABLE ") + l.table + "; INSERT INTO perm_data(id, " + (hasData ? "data" : "content") +
        ") VALUES (2, 'theirs');");
    if (!l.keyedById) {
      EXPECT_THROW(countingDataBase(file, flagReadWrite), cSqliteDataBaseException);
    }
    countingDataBase db(file, l.keyedById ? flagReadWrite : flagReadOnly);
    EXPECT_EQ(db.checkTableReadable(tablePermData), l.keyedById);
    if (l.keyedById) {
      db.putToDb(3, buffer("ours"), tablePermData);
      cDataBaseBuffer read;
      db.getFromDb(2, read, tablePermData);
      EXPECT_EQ(read.getBufferAsString(), "theirs");
      continue;
    }
    cDataBaseBuffer read;
    EXPECT_THROW(db.getFromDb(2, read, tablePermData), cSqliteDataBaseException);
    EXPECT_THROW(db.putToDb(3, buffer("ours"), tablePermData), cSqliteDataBaseException);
    EXPECT_THROW(db.createNewBlob(4, buffer("ours"), tablePermData), cSqliteDataBaseException);
    db.close();
    EXPECT_EQ(cli("select count(*) from perm_data;"), "1\n");
  }
}

// A settings file named in /tmp, where another user planted a link under
// that name: neither the file it leads to nor, for a link that leads
// nowhere, a new one there is opened; the open says why.
TEST_F(SqliteDataBaseInterface, AnotherUsersLinkInASharedFolderIsNotOpened) {
  const ox3::test::oxTestSharedFolder folders;
  if (!folders.ok()) GTEST_SKIP() << "planting another user's files needs root";
  const fs::path nowhere = folders.home() / "made.db";
  const fs::path own = folders.home() / "own.db";
  { countingDataBase created(own.string(), flagReadWrite); }
  const std::string before = cli(".schema", own.string());
  for (const fs::path& link : {folders.link("dangling.db", nowhere), folders.link("own.db", own)}) {
    SCOPED_TRACE(link.string());
    for (flagT mode : {flagReadWrite, flagReadOnly, flagRecreate, flagReadWriteMakePath}) {
      countingDataBase db;
      try {
        db.open(link.string(), mode);
        ADD_FAILURE() << "opened in mode " << mode;
      } catch (const cSqliteDataBaseException&) {
        EXPECT_EQ(db.lastFailure(), "the link \"" + link.string() + "\" in the shared folder \"" +
                                        folders.shared().string() + "\" belongs to another user");
      }
    }
  }
  EXPECT_FALSE(fs::exists(fs::symlink_status(nowhere)));
  EXPECT_EQ(cli(".schema", own.string()), before);
  // The user's own link is followed.
  const fs::path mine = folders.link("mine.db", nowhere, ::geteuid());
  { countingDataBase db(mine.string(), flagReadWrite); }
  EXPECT_TRUE(fs::is_regular_file(nowhere));
}

// Another user's settings file in /tmp takes none of the user's settings:
// a store that writes refuses it before removing or changing it, and a
// store that only reads may still read it; a hard link there is refused
// to a store that writes alike.
TEST_F(SqliteDataBaseInterface, AnotherUsersFileInASharedFolderIsNotWritten) {
  const ox3::test::oxTestSharedFolder folders;
  if (!folders.ok()) GTEST_SKIP() << "planting another user's files needs root";
  const fs::path theirs = folders.shared() / "v.db";
  { countingDataBase created(theirs.string(), flagReadWrite); }
  ASSERT_EQ(::chown(theirs.c_str(), ox3::test::oxTestSharedFolder::kOtherUser, static_cast<gid_t>(-1)), 0);
  const std::string before = cli(".dump", theirs.string());
  for (flagT mode : {flagReadWrite, flagRecreate, flagReadWriteMakePath}) {
    countingDataBase db;
    try {
      db.open(theirs.string(), mode);
      ADD_FAILURE() << "opened in mode " << mode;
    } catch (const cSqliteDataBaseException&) {
      EXPECT_EQ(db.lastFailure(), "the file \"" + theirs.string() + "\" in the shared folder \"" +
                                      folders.shared().string() + "\" belongs to another user");
    }
  }
  EXPECT_EQ(cli(".dump", theirs.string()), before);
  countingDataBase reader;
  EXPECT_NO_THROW(reader.open(theirs.string(), flagReadOnly));

  // A hard link to a settings file of the user's elsewhere is as good as
  // that file: written there, it would change the user's other settings.
  const fs::path own = folders.home() / "own.db";
  { countingDataBase created(own.string(), flagReadWrite); }
  const std::string ownBefore = cli(".dump", own.string());
  const fs::path hard = folders.shared() / "h2.db";
  fs::create_hard_link(own, hard);
  for (flagT mode : {flagReadWrite, flagRecreate, flagReadWriteMakePath}) {
    countingDataBase db;
    EXPECT_THROW(db.open(hard.string(), mode), cSqliteDataBaseException) << "mode " << mode;
    EXPECT_EQ(db.lastFailure(), "the file \"" + hard.string() + "\" in the shared folder \"" +
                                    folders.shared().string() + "\" has more than one name (a hard link)");
  }
  EXPECT_EQ(cli(".dump", own.string()), ownBefore);
}

// A settings file of the user's own in /tmp, beside which another user put
// a journal, write-ahead log or its shared memory (a copy of a journal of
// theirs, which SQLite would play back into the file): no mode opens the
// file, each open names the companion, and the file keeps every byte. The
// folder owner's companion and one outside a shared folder are SQLite's
// to take, as the rule takes the folder owner's links.
TEST_F(SqliteDataBaseInterface, AnotherUsersJournalBesideTheFileInASharedFolderKeepsItUnopened) {
  const ox3::test::oxTestSharedFolder folders;
  if (!folders.ok()) GTEST_SKIP() << "planting another user's files needs root";
  const fs::path own = folders.shared() / "v.db";
  {
    countingDataBase created(own.string(), flagReadWrite);
    created.putToDb(2, buffer("ours"), tablePermData);
  }
  const auto bytesOf = [](const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  const std::string before = bytesOf(own);
  const struct {
    const char* suffix;
    const char* shownAs;
  } kCompanions[] = {{"-journal", "the journal"},
                     {"-wal", "the write-ahead log"},
                     {"-shm", "the write-ahead log's shared memory"}};
  for (const auto& companion : kCompanions) {
    SCOPED_TRACE(companion.suffix);
    const fs::path planted = own.string() + companion.suffix;
    std::ofstream(planted, std::ios::binary) << std::string(4096, 'j');
    ASSERT_EQ(0, ::lchown(planted.c_str(), ox3::test::oxTestSharedFolder::kOtherUser, static_cast<gid_t>(-1)));
    for (flagT mode : {flagReadWrite, flagReadOnly, flagRecreate, flagReadWriteMakePath}) {
      countingDataBase db;
      try {
        db.open(own.string(), mode);
        ADD_FAILURE() << "opened in mode " << mode;
      } catch (const cSqliteDataBaseException&) {
        const std::string refusal = std::string(companion.shownAs) + " \"" + planted.string() +
                                    "\" in the shared folder \"" + folders.shared().string() +
                                    "\" belongs to another user";
        EXPECT_EQ(db.lastFailure(), refusal);
      }
    }
    EXPECT_EQ(bytesOf(own), before);
    EXPECT_TRUE(fs::exists(planted)) << "the other user's file is theirs to remove";
    fs::remove(planted);
  }
  // The folder's owner may leave one, as the kernel lets its links be followed.
  const fs::path journal = own.string() + "-journal";
  std::ofstream(journal) << "";
  ASSERT_EQ(0, ::lchown(journal.c_str(), ox3::test::oxTestSharedFolder::kOtherUser, static_cast<gid_t>(-1)));
  folders.giveSharedFolderTo(ox3::test::oxTestSharedFolder::kOtherUser);
  {
    countingDataBase db(own.string(), flagReadOnly);
    cDataBaseBuffer read;
    db.getFromDb(2, read, tablePermData);
    EXPECT_EQ(read.getBufferAsString(), "ours");
  }
  // Outside a shared folder nothing is refused.
  const fs::path home = folders.home() / "v.db";
  fs::copy_file(own, home);
  std::ofstream(home.string() + "-journal") << "";
  ASSERT_EQ(0, ::lchown((home.string() + "-journal").c_str(), ox3::test::oxTestSharedFolder::kOtherUser,
                        static_cast<gid_t>(-1)));
  EXPECT_NO_THROW(countingDataBase(home.string(), flagReadWrite));
}

// A record table that is a view, of either name, over a table of the same
// layout: the file counts as unreadable, a writable open is refused before
// its first change, and the file keeps every byte.
TEST_F(SqliteDataBaseInterface, ARecordTableThatIsAViewKeepsTheFileAsItIs) {
  for (const std::string view : {"perm_data", "tmp_data"}) {
    SCOPED_TRACE(view);
    fs::remove(file);
    const std::string other = view == "perm_data" ? "tmp_data" : "perm_data";
    cli("CREATE TABLE rows(id INTEGER PRIMARY KEY, data BLOB); INSERT INTO rows VALUES (2, 'theirs');"
        "CREATE TABLE " + other + "(id INTEGER PRIMARY KEY, data BLOB);"
        "CREATE VIEW " + view + " AS SELECT id, data FROM rows;");
    std::ifstream in(file, std::ios::binary);
    const std::string before(std::istreambuf_iterator<char>(in), {});
    in.close();
    for (flagT mode : {flagReadWrite, flagReadWriteMakePath}) {
      try {
        countingDataBase db(file, mode);
        db.putToDb(3, buffer("ours"), tablePermData);
        db.close();
      } catch (const cSqliteDataBaseException&) {
      }
    }
    std::ifstream after(file, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(after), {}), before);
  }
}

}  // namespace

namespace {

// What another user made at a settings name in a folder every user may
// write to (no sticky bit, so the shared folders' rule lets it be): no
// open waits on it or reads it, each fails at once with why.
TEST_F(SqliteDataBaseInterface, WhatIsNoRegularFileAtTheNameFailsAtOnceWithItsReason) {
  const ox3::test::oxTestSharedFolder folders(00777);
  if (!folders.ok()) GTEST_SKIP() << "planting another user's files needs root";
  struct planted {
    fs::path at;
    std::string reason;
  };
  const fs::path fifo = folders.fifo("f.db");
  const fs::path device = folders.device("d.db");
  const fs::path folder = folders.shared() / "s.db";
  fs::create_directory(folder);
  const planted cases[] = {
      {fifo, "the FIFO \"" + fifo.string() + "\" is no regular file"},
      {device, "the device \"" + device.string() + "\" is no regular file"},
      {folder, "unable to open database file: Is a directory"},
  };
  for (const planted& c : cases) {
    for (flagT mode : {flagReadOnly, flagReadWriteMakePath, flagRecreate}) {
      SCOPED_TRACE(c.at.string() + " in mode " + std::to_string(mode));
      countingDataBase db;
      EXPECT_THROW(db.open(c.at.string(), mode), cSqliteDataBaseException);
      EXPECT_FALSE(db.isOpen());
      EXPECT_EQ(db.lastFailureWithReason(), c.reason);
    }
  }
  EXPECT_TRUE(fs::is_fifo(fifo));
  EXPECT_TRUE(fs::is_character_file(device));
  EXPECT_TRUE(fs::is_empty(folder));
}

// Each failure is said with the reason of the call that failed: a write
// the file layer gives no errno for is not said with the one an earlier
// failed open left behind.
TEST_F(SqliteDataBaseInterface, AFailureIsSaidWithTheReasonOfItsOwnCall) {
  { countingDataBase created(file, flagReadWrite); }
  countingDataBase missing;
  EXPECT_THROW(missing.open((dir / "absent.db").string(), flagReadOnly), cSqliteDataBaseException);
  EXPECT_EQ(missing.lastFailureWithReason(), "unable to open database file: No such file or directory");
  countingDataBase reader(file, flagReadOnly);
  EXPECT_THROW(reader.putToDb(1, buffer("x"), tablePermData), cSqliteDataBaseException);
  EXPECT_EQ(reader.lastFailureWithReason(), "attempt to write a readonly database");
}

// A tmpfs of its own, made read-only once the test's files are in it.
class readOnlyDisk {
 public:
  explicit readOnlyDisk(const fs::path& point) : m_point(point) {
    fs::create_directory(point);
    if (::mount("tmpfs", point.c_str(), "tmpfs", 0, "size=256k") == 0) m_mounted = true;
  }
  ~readOnlyDisk() {
    if (m_mounted) ::umount2(m_point.c_str(), MNT_DETACH);
  }
  bool ok() const { return m_mounted; }
  bool makeReadOnly() const {
    return ::mount("tmpfs", m_point.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, "size=256k") == 0;
  }

 private:
  fs::path m_point;
  bool m_mounted = false;
};

// A save on a read-only disk says what the system said, whether SQLite
// took the file there read-only or could not make it.
TEST_F(SqliteDataBaseInterface, ASaveOnAReadOnlyDiskSaysTheSystemsReason) {
  const readOnlyDisk disk(dir / "disk");
  if (!disk.ok()) GTEST_SKIP() << "mounting a disk needs root";
  const fs::path there = dir / "disk" / "there.db";
  { countingDataBase created(there.string(), flagReadWrite); }
  const std::string before = cli(".dump", there.string());
  ASSERT_TRUE(disk.makeReadOnly());
  const std::pair<fs::path, std::string> cases[] = {
      {there, "attempt to write a readonly database: Read-only file system"},
      {dir / "disk" / "new.db", "unable to open database file: Read-only file system"},
  };
  for (const auto& [path, reason] : cases) {
    SCOPED_TRACE(path.string());
    countingDataBase db;
    EXPECT_THROW(db.open(path.string(), flagReadWriteMakePath), cSqliteDataBaseException);
    EXPECT_EQ(db.lastFailureWithReason(), reason);
  }
  EXPECT_EQ(cli(".dump", there.string()), before);
}

}  // namespace
