/*
 * Checks the SQLite-backed record store by working on real files in a temporary directory and
 * comparing the stored rows, read through a separate SQL tool, with bytes spelled out in hex. Row
 * 2 of perm_data, or row 4 for a versioned table, holds the table of keys and types, and records
 * lie in rows from 100 up. The table is loaded on request, changed in memory and written back when
 * the interface is destroyed or reopened. Many tests therefore put the interface in an inner block
 * and look at the file after it ends. The interface is also its own serializer and buffer, so the
 * serializing flag and the buffer contents must be set before each use.
 */
#include "base/settings/cDataBaseInterface.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/cExceptions.h"
#include "base/cOxLoggerCallBack.h"
#include "tests/base/byteTextTestSupport.h"
#include "tests/base/settings/sqliteCliTestSupport.h"
#include "tests/support/oxTestTempDirectory.h"

namespace {

namespace fs = std::filesystem;
using namespace ox3::sqliteDataBaseInterface;
using namespace ox3::dataBaseContentsTypes;
using ox3::cDataBaseInterface;
using keys = std::vector<unsigned long long>;
using ox3test::hexCount;
using ox3test::hexU32;
using ox3test::hexU64;

// A table entry without texts, as the record format lays it out.
std::string entry(unsigned long long key, unsigned type) {
  // Yields hex text, so the result can be compared with hex(data) and also be pasted into an
  // X'...' literal.
  return hexU32(19) + hexU64(key) + hexU32(18) + hexU32(type) + hexU32(12) + hexCount(0) + hexU32(11);
}

// A record with one string field, as the system's persistent classes are.
struct note {
  std::string text;
  unsigned int getDbType() const { return dbEditorSettings; }
  // One method serves both directions, so the order of fields cannot drift apart; the caller must
  // set serializing first.
  void serializedeserialize(ox3::cDataBaseSerializer& s) {
    if (s.serializing)
      s.ser(text);
    else
      s.deser(text);
  }
};

class DataBaseInterface : public testing::Test {
 protected:
  // A fatal failure here keeps the test body from running without a directory.
  void SetUp() override { ASSERT_TRUE(temp.ok()); }

  // Goes around the class under test, so a mistake made alike in writing and reading still shows
  // up in the stored bytes.
  std::string cli(const std::string& sql) { return ox3test::runSqliteCli(file, dir, sql); }

  // The calling order of a user that saves a record.
  unsigned long long save(const std::string& text) {
    // Ends with the function, and its destruction writes the table, so a following load or cli
    // call finds the new entry in the file.
    cDataBaseInterface db(file, flagReadWriteMakePath);
    keys found;
    // A copy used for the lookup alone; the entry is added further down to the table inside db,
    // the one that gets written.
    ox3::cDataBaseContents table = *db.getDataBaseInterfaceContents();
    table.getEntriesForType(dbEditorSettings, found);
    // A record type found in the table keeps its key, so a second save replaces the row instead of
    // adding another.
    const unsigned long long key = found.empty() ? db.getNewPrimaryKey() : found.front();
    note n{text};
    db.serializing = true;
    // Anything left in the buffer would be stored in front of the text, because putToDb below
    // takes db itself as the buffer.
    db.emptyBuffer();
    n.serializedeserialize(db);
    db.putToDb(key, db, tablePermData);
    // For a key already listed with this type the call changes nothing, so it needs no check for a
    // first save.
    db.getDataBaseInterfaceContents()->addEntry(key, dbEditorSettings);
    return key;
  }

  // The calling order of a user that loads a record.
  bool load(std::string& text) {
    cDataBaseInterface db(file, flagReadOnly);
    keys found;
    db.getDataBaseInterfaceContents()->getEntriesForType(dbEditorSettings, found);
    if (found.empty()) return false;
    // Fills the buffer of db with the row; the flag must then be switched to reading before the
    // note takes its text from it.
    db.getDb(found.front(), tablePermData);
    note n;
    db.serializing = false;
    n.serializedeserialize(db);
    text = n.text;
    return true;
  }

  static unsigned occurrences(const std::string& text, const std::string& word) {
    unsigned n = 0;
    // Moves on by one character and not by the word length, so overlapping matches count too: "aa"
    // occurs twice in "aaa".
    for (auto pos = text.find(word); pos != std::string::npos; pos = text.find(word, pos + 1)) ++n;
    return n;
  }

  // Must stay declared before dir and file, which are initialized from it in order of declaration.
  // The cfg directory does not exist yet: a test either opens with flagReadWriteMakePath or
  // creates it first.
  const ox3::test::oxTestTempDirectory temp{"oxstore"};
  const fs::path dir = temp.path();
  std::string file = (dir / "cfg" / "conf.db").string();
};

TEST_F(DataBaseInterface, NewFileHandsOutKeysFrom100AndWritesTheTableOnDestruction) {
  {
    cDataBaseInterface db(file, flagReadWriteMakePath);
    const ox3::cDataBaseContents* table = db.getDataBaseInterfaceContents();
    EXPECT_TRUE(table->entries.empty());
    EXPECT_EQ(table->maxKey, 99u);
    // A new table starts with maxKey 99, and each call raises it by one and returns the result.
    EXPECT_EQ(db.getNewPrimaryKey(), 100u);
    EXPECT_EQ(db.getNewPrimaryKey(), 101u);
    db.contents.addEntry(100, dbViewerConfiguration);
    db.contents.addEntry(101, dbEditorSettings);
  }
  // Two keys were handed out and no record was stored, so row 2 is the single row: entries 100 and
  // 101, then the counter 101.
  EXPECT_EQ(cli("select id, hex(data) from perm_data;"),
            "2|" + hexU32(12) + hexCount(2) + hexU32(30) + entry(100, 3) + entry(101, 41) + hexCount(101) +
                "\n");
  cDataBaseInterface db(file, flagReadWriteMakePath);
  keys found;
  db.getDataBaseInterfaceContents()->getEntriesForType(dbEditorSettings, found);
  EXPECT_EQ(found, keys{101});
  // The counter came back from the file as 101, so keys go on without reusing any.
  EXPECT_EQ(db.getNewPrimaryKey(), 102u);
}

TEST_F(DataBaseInterface, SaveAndLoadARecordThroughTheContents) {
  std::string text;
  fs::create_directories(fs::path(file).parent_path());
  // Load opens read-only, so the file and its record table must exist beforehand; with no entry in
  // it load returns false.
  cli("create table perm_data(id INTEGER PRIMARY KEY, data BLOB);");
  EXPECT_FALSE(load(text));
  EXPECT_EQ(save("first"), 100u);
  EXPECT_EQ(save("second"), 100u);  // the same record is replaced
  ASSERT_TRUE(load(text));
  EXPECT_EQ(text, "second");
  // The six bytes 73 65 63 6F 6E 64 spell "second", stored behind their length.
  EXPECT_EQ(cli("select id, hex(data) from perm_data where id=100;"),
            "100|" + hexU32(11) + hexCount(6) + "7365636F6E64\n");
}

TEST_F(DataBaseInterface, TableWrittenByTheToolIsRead) {
  fs::create_directories(fs::path(file).parent_path());
  cli("create table perm_data(id INTEGER PRIMARY KEY, data BLOB);"
      "insert into perm_data values (2, X'" + hexU32(12) + hexCount(1) + hexU32(30) + entry(120, 101) +
      hexCount(130) + "');");
  cDataBaseInterface db(file, flagReadOnly);
  EXPECT_EQ(db.getDataBaseInterfaceContents()->getTypeForEntry(120), dbDeviceConfiguration);
  EXPECT_TRUE(db.contentsLoaded);
  EXPECT_FALSE(db.contents.contentsChanged);
  // The stored counter 130 decides, not the highest listed key 120.
  EXPECT_EQ(db.getNewPrimaryKey(), 131u);
  // A key taken by another record type is refused.
  EXPECT_THROW(db.getDataBaseInterfaceContents()->addEntry(120, dbSavedProfile),
               ox3::cSqliteDataBaseException);
}

TEST_F(DataBaseInterface, SetMaxKeyMovesTheCounterAndIsWrittenBack) {
  {
    cDataBaseInterface db(file, flagReadWriteMakePath);
    // The counter moves to 500, the next key is 501, and that last value is what destruction
    // writes, although no entry was added.
    db.setMaxPrimaryKey(500);
    EXPECT_EQ(db.getNewPrimaryKey(), 501u);
  }
  EXPECT_EQ(cli("select hex(data) from perm_data where id=2;"),
            hexU32(12) + hexCount(0) + hexU32(30) + hexCount(501) + "\n");
}

// A store without records is merely empty, and so is a file of 0 bytes;
// one whose header or pages are overwritten, or that is cut short, is
// damaged.
TEST_F(DataBaseInterface, ContentsUnreadableOnlyForADamagedFile) {
  fs::create_directories(fs::path(file).parent_path());
  // Opening for output creates the file, and the temporary closes it again at the end of the
  // statement with 0 bytes in it.
  std::ofstream(file, std::ios::binary).flush();
  {
    cDataBaseInterface zeroBytes(file, flagReadOnly);
    EXPECT_FALSE(zeroBytes.checkContentsUnreadable());
  }
  { cDataBaseInterface created(file, flagReadWriteMakePath); }
  {
    cDataBaseInterface empty(file, flagReadOnly);
    EXPECT_FALSE(empty.checkContentsUnreadable());
  }
  save("kept");
  {
    cDataBaseInterface whole(file, flagReadOnly);
    EXPECT_FALSE(whole.checkContentsUnreadable());
  }
  const std::string saved = (dir / "saved.db").string();
  // Each round of damage starts again from this intact copy, so the damages do not add up.
  fs::copy_file(file, saved);
  struct damage {
    const char* what;
    std::streamoff at;  // -1: cut after the first page
  };
  for (const damage& d : {damage{"header", 0}, damage{"cut", -1}}) {
    SCOPED_TRACE(d.what);
    fs::copy_file(saved, file, fs::copy_options::overwrite_existing);
    if (d.at < 0) {
      fs::resize_file(file, 4096);
    } else {
      // Opened for input and output together so that the file is not truncated; 100 bytes are
      // overwritten in place, which is the size of the SQLite file header.
      std::fstream bytes(file, std::ios::in | std::ios::out | std::ios::binary);
      bytes.seekp(d.at);
      const std::string garbage(100, '\xA5');
      bytes.write(garbage.data(), static_cast<std::streamsize>(garbage.size()));
    }
    // Damage may show at the open or at the first read of the contents; both outcomes pass, and an
    // undamaged verdict fails.
    try {
      cDataBaseInterface damaged(file, flagReadOnly);
      EXPECT_TRUE(damaged.checkContentsUnreadable());
    } catch (const ox3::cSqliteDataBaseException&) {
      // Refused at the open: damaged as well.
    }
  }
}

TEST_F(DataBaseInterface, ReadOnlyStoreWritesNothing) {
  { cDataBaseInterface create(file, flagReadWriteMakePath); }
  // Removes the table row but keeps the SQL tables, so the file opens normally and there is
  // nothing to load.
  cli("delete from perm_data;");
  {
    cDataBaseInterface db(file, flagReadOnly);
    EXPECT_TRUE(db.getDataBaseInterfaceContents()->entries.empty());
    EXPECT_FALSE(db.contentsLoaded);
    // The table in memory is marked as changed and a key is drawn as well, which in a writable
    // store would lead to a write at destruction. The row count of 0 shows that the open flag
    // prevents it.
    EXPECT_TRUE(db.contents.contentsChanged);
    db.getNewPrimaryKey();
  }
  EXPECT_EQ(cli("select count(*) from perm_data;"), "0\n");
}

TEST_F(DataBaseInterface, VersionedTableUnderKey4WinsOverKey2) {
  fs::create_directories(fs::path(file).parent_path());
  const std::string versioned = hexU32(12) + hexCount(0) + hexU32(30) + hexCount(150) + hexCount(9) + hexU32(12) +
                                hexCount(1) + hexU32(49) + entry(140, 102) + hexU32(19) + hexU64(3);
  // Both rows exist, with counter 99 under key 2 and 150 under key 4, so the values read tell
  // which one was used.
  cli("create table perm_data(id INTEGER PRIMARY KEY, data BLOB);"
      "insert into perm_data values (2, X'" + hexU32(12) + hexCount(0) + hexU32(30) + hexCount(99) + "');"
      "insert into perm_data values (4, X'" + versioned + "');");
  {
    cDataBaseInterface db(file, flagReadWrite);
    const ox3::cDataBaseContents* table = db.getDataBaseInterfaceContents();
    EXPECT_TRUE(table->versionized);
    EXPECT_EQ(table->contentsVersion, 9u);
    ASSERT_EQ(table->entriesWithVersion.size(), 1u);
    EXPECT_EQ(table->entriesWithVersion[0].entryVersion, 3u);
    // Added to a versionized table the entry gets version 0 and raises contentsVersion from 9 to
    // 10. The counter stays at 150, since adding an entry does not move it.
    db.contents.addEntry(151, dbSavedProfile);
  }
  EXPECT_EQ(cli("select hex(data) from perm_data where id=4;"),
            hexU32(12) + hexCount(0) + hexU32(30) + hexCount(150) + hexCount(10) + hexU32(12) + hexCount(2) + hexU32(49) +
                entry(140, 102) + hexU32(19) + hexU64(3) + entry(151, 102) + hexU32(19) + hexU64(0) + "\n");
}

TEST_F(DataBaseInterface, CutOffTableIsLoggedAndNewKeysNeverHitExistingRows) {
  fs::create_directories(fs::path(file).parent_path());
  // Entries 100 and 101 listed, the key counter cut off; rows up to 130 exist.
  const std::string table = hexU32(12) + hexCount(2) + hexU32(30) + entry(100, 41) + entry(101, 41) + "1300";
  // The table text ends in 1300, two bytes of a four-byte number, so reading breaks off after both
  // entries and before the counter.
  cli("create table perm_data(id INTEGER PRIMARY KEY, data BLOB);"
      "insert into perm_data values (2, X'" + table + "');"
      "insert into perm_data values (100, X'AA'), (101, X'BB'), (130, X'CC');");
  // Declared outside the block so that it outlives db, which is given a pointer to it.
  ox3::cOxStringLogger sink;
  {
    cDataBaseInterface db(file, flagReadWrite);
    // Replaces just the logger part of db; the open file and the table are left alone.
    static_cast<ox3::cOxLogger&>(db) = ox3::cOxLogger(7);
    db.setLoggerCallBack(&sink);
    const ox3::cDataBaseContents* contents = db.getDataBaseInterfaceContents();
    EXPECT_FALSE(db.contentsLoaded);
    EXPECT_EQ(contents->entries.size(), 2u);  // what was read before the cut
    const unsigned long long key = db.getNewPrimaryKey();
    // With no counter read, the highest existing row decides: 130 + 1 = 131. Counting on from the
    // listed keys would give 102 and later run into row 130.
    EXPECT_EQ(key, 131u);
    db.contents.addEntry(key, dbEditorSettings);
    db.getDataBaseInterfaceContents();
    // While contentsLoaded is false each access tries the load again: two calls for the contents
    // and one for a key make three messages.
    EXPECT_EQ(occurrences(sink.getBufferAsString(), "Failed to load db contents."), 3u);
    // A retry keeps what was changed in memory since.
    EXPECT_EQ(db.contents.getTypeForEntry(key), dbEditorSettings);
    EXPECT_EQ(db.getNewPrimaryKey(), 132u);
    db.setLoggerCallBack(nullptr);
  }
  EXPECT_EQ(cli("select hex(data) from perm_data where id=130;"), "CC\n");
  // The failed load does not stop the write: the two entries read before the cut are kept, 131 is
  // added and the counter is 132.
  EXPECT_EQ(cli("select hex(data) from perm_data where id=2;"),
            hexU32(12) + hexCount(3) + hexU32(30) + entry(100, 41) + entry(101, 41) + entry(131, 41) +
                hexCount(132) + "\n");
}

TEST_F(DataBaseInterface, KeyUnderAnotherRecordTypeFailsTheTableRead) {
  fs::create_directories(fs::path(file).parent_path());
  // The table record stored as a versioned element type under key 2.
  cli("create table perm_data(id INTEGER PRIMARY KEY, data BLOB);"
      "insert into perm_data values (2, X'" + hexU32(12) + hexCount(0) + hexU32(49) + hexCount(120) + "');"
      "insert into perm_data values (120, X'00');");
  cDataBaseInterface db(file, flagReadOnly);
  db.getDataBaseInterfaceContents();
  EXPECT_FALSE(db.contentsLoaded);
  // The counter 120 behind the wrong element type is not what this rests on alone: row 120 exists
  // as well, and either way the next key has to lie above it.
  EXPECT_EQ(db.getNewPrimaryKey(), 121u);
}

TEST_F(DataBaseInterface, TableListingTheLargestKeyHandsOutNoWrappedKey) {
  fs::create_directories(fs::path(file).parent_path());
  // A damaged table: an entry under the largest key, the counter below it.
  const unsigned long long largest = ~0ull;
  cli("create table perm_data(id INTEGER PRIMARY KEY, data BLOB);"
      "insert into perm_data values (2, X'" + hexU32(12) + hexCount(1) + hexU32(30) + entry(largest, 41) +
      hexCount(150) + "');");
  cDataBaseInterface db(file, flagReadOnly);
  ASSERT_EQ(db.getDataBaseInterfaceContents()->entries.size(), 1u);
  // The key after the largest would wrap to 0. The second call shows that a refusal leaves no
  // state behind from which a later call hands out a key.
  EXPECT_THROW(db.getNewPrimaryKey(), ox3::cSqliteDataBaseException);
  EXPECT_THROW(db.getNewPrimaryKey(), ox3::cSqliteDataBaseException);
}

TEST_F(DataBaseInterface, RawBuffersAndDeletion) {
  cDataBaseInterface db(file, flagReadWriteMakePath);
  db.setBufferString("0123456789");
  // Stores a row of the given size under a new key: the ten buffer bytes, then six zero bytes to
  // reach 16.
  const unsigned long long key = db.putDbBuffer(16, tablePermData);
  EXPECT_EQ(key, 100u);
  EXPECT_EQ(cli("select hex(data) from perm_data where id=100;"),
            "30313233343536373839000000000000\n");
  // Raw rows are not entered in the table; a caller who wants the key listed has to add it.
  EXPECT_EQ(db.contents.getEntry(key), nullptr);
  db.setBufferString("ab");
  // Overwrites part of the row at offset 14: two bytes fill positions 14 and 15, and the bytes
  // before them stay.
  db.putDbBuffer(key, 14, tablePermData);
  EXPECT_EQ(cli("select hex(data) from perm_data where id=100;"),
            "30313233343536373839000000006162\n");

  db.putToDb(7, db, tableTmpData);
  db.putToDb(key + 1, db, tablePermData);
  db.contents.addEntry(key + 1, dbLexer);
  // The call names no table: key 7 lies in the temporary one and key 101 in the permanent one, and
  // both are found. Deleting 101 also takes its entry out of the contents.
  EXPECT_TRUE(db.deleteDb(7));
  EXPECT_TRUE(db.deleteDb(key + 1));
  EXPECT_EQ(db.contents.getEntry(key + 1), nullptr);
  EXPECT_TRUE(db.deleteDb(key));
  EXPECT_FALSE(db.deleteDb(key));

  db.emptyBuffer();
  db.putToDb(9, db, tablePermData);
  // A row that exists but holds no bytes is refused just like key 10, which has no row.
  EXPECT_THROW(db.getDb(9, tablePermData), ox3::cSqliteDataBaseException);
  EXPECT_THROW(db.getDb(10, tablePermData), ox3::cSqliteDataBaseException);

  cDataBaseInterface closed;
  // Without an open file the result is 0, which is no key handed out by the store, whereas reading
  // throws.
  EXPECT_EQ(closed.putDbBuffer(16, tablePermData), 0u);
  EXPECT_THROW(closed.getDb(1, tablePermData), ox3::cSqliteDataBaseException);
  EXPECT_EQ(closed.getDataBaseInterfaceInfo().texts[11], "");
}

TEST_F(DataBaseInterface, UpdateFromFileMergesOnlyANewerVersionedTable) {
  cDataBaseInterface mine(file, flagReadWriteMakePath);
  EXPECT_FALSE(mine.updateContentsFromFile(true));  // no table in the file
  // Merging works between versionized tables, so the flag is set before the first entry is added.
  mine.contents.versionized = true;
  mine.contents.addEntry(mine.getNewPrimaryKey(), dbSavedProfile);
  // Written by hand because mine stays open, and the second interface must find key 100 in the
  // file.
  mine.putDataBaseInterfaceContents();
  {
    cDataBaseInterface other(file, flagReadWrite);
    // Draws 101 after the stored 100 and raises the table to version 2; the end of the block
    // writes it.
    other.getDataBaseInterfaceContents()->addEntry(other.getNewPrimaryKey(), dbSavedProfile);
  }
  // The file has version 2 and memory version 1, so key 101 is taken over. Afterwards both are at
  // 2, and the second update has nothing newer to merge.
  EXPECT_TRUE(mine.updateContentsFromFile(false));
  EXPECT_EQ(mine.contents.addedKeys, keys{101});
  EXPECT_EQ(mine.contents.contentsVersion, 2u);
  EXPECT_FALSE(mine.updateContentsFromFile(false));  // not newer any more
  EXPECT_EQ(mine.contents.entriesWithVersion.size(), 2u);
}

TEST_F(DataBaseInterface, ReopeningWritesTheOpenTableBackFirst) {
  const std::string second = (dir / "second.db").string();
  {
    cDataBaseInterface db(file, flagReadWriteMakePath);
    db.getDataBaseInterfaceContents()->addEntry(db.getNewPrimaryKey(), dbLexer);
    // Opening another file on the same object must first write the table to the old one, or entry
    // 100 would be lost or land in the second file.
    db.open(second, flagReadWriteMakePath);
    EXPECT_FALSE(db.contentsLoaded);
  }
  EXPECT_EQ(cli("select hex(data) from perm_data where id=2;"),
            hexU32(12) + hexCount(1) + hexU32(30) + entry(100, 45) + hexCount(100) + "\n");
}

// A file whose record table is not keyed by its id would take records by
// one key and give them back by another: it is unreadable from the start,
// before anything is written into it.
TEST_F(DataBaseInterface, ARecordTableOfAnotherLayoutIsUnreadable) {
  fs::create_directories(fs::path(file).parent_path());
  // In SQLite an INTEGER id without PRIMARY KEY is an ordinary column and not the row's own key.
  // The second table has the expected layout, so the verdict rests on perm_data.
  cli("CREATE TABLE perm_data(id INTEGER, data BLOB); CREATE TABLE tmp_data(id INTEGER PRIMARY KEY, data BLOB);");
  cDataBaseInterface db(file, flagReadOnly);
  EXPECT_TRUE(db.checkContentsUnreadable());
  db.close();
  // A save into it (the viewer's, which opens its file to write at the end)
  // is refused with the reason before the file changes by a byte.
  const auto bytes = [&] {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  const std::string before = bytes();
  // Built closed and opened separately: had a constructor thrown, there would be no object left to
  // ask for lastFailure.
  cDataBaseInterface writer;
  try {
    writer.open(file, flagReadWriteMakePath);
    ADD_FAILURE() << "the file opened to write";
  } catch (const std::exception&) {
  }
  EXPECT_NE(writer.lastFailure().find("is not keyed by its id"), std::string::npos) << writer.lastFailure();
  // Compares the whole file, so even a change to its header made during the open would be noticed.
  EXPECT_EQ(bytes(), before);
}

}  // namespace
